// The sound module: QSoundEffect per sound, loaded from the program's resources.

#include "soundbackend.h"

#include <QObject>
#include <QSoundEffect>
#include <QUrl>

#include <map>

namespace {

class EffectsBackend : public QObject, public platform::SoundBackend
{
public:
    explicit EffectsBackend(QObject *parent) : QObject(parent)
    {
        for (const int id : {1, 2}) {
            auto *effect = new QSoundEffect(this);
            effect->setSource(QUrl(QStringLiteral("qrc:/contarello/sound%1.wav").arg(id)));
            effects_[id] = effect;
        }
    }

    void play(int id) override
    {
        for (auto &[other, effect] : effects_)
            if (other != id)
                effect->stop();
        const auto it = effects_.find(id);
        if (it == effects_.end())
            return;
        it->second->stop();
        it->second->play();
    }

private:
    std::map<int, QSoundEffect *> effects_;
};

} // namespace

extern "C" Q_DECL_EXPORT platform::SoundBackend *contarello_create_sound_backend(QObject *parent)
{
    // Owned by parent through the QObject side.
    return new EffectsBackend(parent);
}
