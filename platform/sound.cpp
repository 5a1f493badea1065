#include "sound.h"

#include "soundbackend.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {

// Installed beside the program's libraries; in the build tree, where it was built.
QStringList modulePaths()
{
    return {QCoreApplication::applicationDirPath() + QStringLiteral("/" CONTARELLO_SOUND_MODULE_FROM_BINDIR),
        QStringLiteral(CONTARELLO_SOUND_MODULE_BUILT)};
}

} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
}

void SoundPlayer::load()
{
    if (loaded_)
        return;
    loaded_ = true;
    for (const QString &path : modulePaths()) {
        if (!QFileInfo::exists(path))
            continue;
        QLibrary module(path);
        const auto create
            = reinterpret_cast<ContarelloCreateSoundBackend>(module.resolve(CONTARELLO_SOUND_FACTORY));
        if (create) {
            backend_ = create(this);
            return;
        }
    }
}

void SoundPlayer::play(int id)
{
    load();
    emit playRequested(id);
    if (backend_)
        backend_->play(id);
}

} // namespace platform
