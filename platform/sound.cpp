#include "sound.h"

#include <QSoundEffect>
#include <QUrl>

namespace platform {

namespace {
constexpr int kSoundIds[] = {1, 2};
}

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
}

void SoundPlayer::load()
{
    if (!effects_.empty())
        return;
    for (const int id : kSoundIds) {
        auto *effect = new QSoundEffect(this);
        effect->setSource(QUrl(QStringLiteral("qrc:/contarello/sound%1.wav").arg(id)));
        effects_[id] = effect;
    }
}

void SoundPlayer::play(int id)
{
    load();
    emit playRequested(id);
    for (auto &[other, effect] : effects_)
        if (other != id)
            effect->stop();
    const auto it = effects_.find(id);
    if (it == effects_.end())
        return;
    it->second->stop();
    it->second->play();
}

} // namespace platform
