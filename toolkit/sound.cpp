// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "platform/modulecheck.h"
#include "platform/soundmodule.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibrary>

#ifdef CONTARELLO_SOUND_BUILT_IN
// Turns a sound identifier into a call on a C-style module, either linked in or opened at run
// time. The first play() triggers load(), which finds the module's function table and hands it to
// start(); that reads the clips from Qt resources and creates the backend. From then on a non-null
// backend_ is the one sign that sound works, and the destructor and play() both test it before
// using module_.
extern "C" const ContarelloSoundModule *contarello_sound_module();
#endif

#include <cstdio>

namespace toolkit {

namespace {
constexpr int kSounds = 2; // identifiers 1 and 2
} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    if (backend_)
        module_->destroy(backend_);
}

QString SoundPlayer::defaultModulePath()
{
#ifdef CONTARELLO_SOUND_BUILT_IN
    return {}; // linked in: no file to find
#else
    // Only ever next to the program: no absolute path is compiled in, so an
    // installed program never reaches into the folder it was built in.
    return QCoreApplication::applicationDirPath() + QLatin1Char('/')
        + QStringLiteral(CONTARELLO_SOUND_MODULE_FROM_BINDIR);
#endif
}

bool SoundPlayer::load(const QString &modulePath)
{
    if (loaded_)
        return backend_ != nullptr;
    // Set before the attempt, so a failure is final: later calls return false at once, whatever
    // path they pass, and stderr gets no repeat.
    loaded_ = true;
#ifdef CONTARELLO_SOUND_BUILT_IN
    Q_UNUSED(modulePath);
    return start(contarello_sound_module());
#else
    const auto refuse = [&](const QString &why) {
        error_ = modulePath + QStringLiteral(": ") + why;
        std::fprintf(stderr, "contarello: modulo audio inutilizzabile, i suoni restano muti: %s\n",
            error_.toLocal8Bit().constData());
        return false;
    };
    if (!QFile::exists(modulePath))
        return refuse(QStringLiteral("not found"));
    std::string why;
    if (!platform::sharedObjectIsWhole(modulePath, &why))
        return refuse(QString::fromStdString(why));
    // Leaving scope does not unload a QLibrary, so the function table stays valid after load()
    // returns.
    QLibrary library(modulePath);
    if (!library.load())
        return refuse(library.errorString());
    const auto entry = reinterpret_cast<ContarelloSoundEntry>(library.resolve(CONTARELLO_SOUND_ENTRY));
    if (!entry)
        return refuse(QStringLiteral("no symbol " CONTARELLO_SOUND_ENTRY));
    const ContarelloSoundModule *module = entry();
    // The version is compared before any function in the table is called; a null table is reported
    // as version 0.
    if (!module || module->interfaceVersion != CONTARELLO_SOUND_INTERFACE) {
        const int version = module ? module->interfaceVersion : 0;
        return refuse(
            QStringLiteral("interface version %1, %2 expected").arg(version).arg(CONTARELLO_SOUND_INTERFACE));
    }
    return start(module);
#endif
}

bool SoundPlayer::start(const ContarelloSoundModule *module)
{
    std::vector<ContarelloSoundClip> clips;
    for (int id = 1; id <= kSounds; ++id) {
        QFile wav(QStringLiteral(":/contarello/sound%1.wav").arg(id));
        // A clip that cannot be opened still takes its place, with size 0, so identifier 2 stays
        // at index 1. The bytes stay in clips_ because the module receives bare pointers to them.
        clips_.push_back(wav.open(QIODevice::ReadOnly) ? wav.readAll() : QByteArray());
        clips.push_back({reinterpret_cast<const unsigned char *>(clips_.back().constData()),
            static_cast<std::size_t>(clips_.back().size())});
    }
    module_ = module;
    backend_ = module->create(clips.data(), static_cast<int>(clips.size()));
    return backend_ != nullptr;
}

void SoundPlayer::play(int id) noexcept
{
    // Emitted even when there is no sound to play.
    emit playRequested(id);
    try {
        load();
    } catch (...) {
        return; // no sound is worth more than the verdict it goes with
    }
    if (backend_)
        module_->play(backend_, id - 1);
}

} // namespace toolkit
