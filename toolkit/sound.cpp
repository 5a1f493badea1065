// SPDX-License-Identifier: GPL-3.0-or-later
#include "sound.h"

#include "platform/soundloader.h"
#include "platform/soundmodule.h"

#include <QFile>

#include <cstdio>
#include <iterator>

namespace toolkit {

namespace {
// Every sound with its clip, in the order the module is handed them.
struct Clip
{
    core::Sound sound;
    const char *resource;
};
constexpr Clip kClips[] = {
    {core::Sound::Right, ":/contarello/sound1.wav"},
    {core::Sound::Wrong, ":/contarello/sound2.wav"},
};
} // namespace

SoundPlayer::SoundPlayer(QObject *parent) : QObject(parent)
{
}

SoundPlayer::~SoundPlayer()
{
    // Runs before the members are destroyed, so the bytes in clips_ outlive the backend that was
    // given pointers to them.
    if (backend_)
        module_->destroy(backend_);
}

QString SoundPlayer::defaultModulePath()
{
    return platform::soundModulePath();
}

bool SoundPlayer::load(const QString &modulePath)
{
    if (loaded_)
        return backend_ != nullptr;
    // Set before the attempt, so a failure is not retried or reported again; a later call gets the
    // first outcome, whatever path it passes.
    loaded_ = true;
    QString why;
    if (const ContarelloSoundModule *module = platform::openSoundModule(modulePath, &why))
        return start(module);
    error_ = modulePath + QStringLiteral(": ") + why;
    std::fprintf(stderr, "contarello: modulo audio inutilizzabile, i suoni restano muti: %s\n",
        error_.toLocal8Bit().constData());
    return false;
}

bool SoundPlayer::start(const ContarelloSoundModule *module)
{
    std::vector<ContarelloSoundClip> clips;
    for (const Clip &clip : kClips) {
        QFile wav(QString::fromLatin1(clip.resource));
        // A clip that cannot be opened still takes its place, with size 0, so the later ones keep
        // their index.
        clips_.push_back(wav.open(QIODevice::ReadOnly) ? wav.readAll() : QByteArray());
        // Points into the array's own heap data, which stays put when clips_ grows and moves its
        // elements.
        clips.push_back({reinterpret_cast<const unsigned char *>(clips_.back().constData()),
            static_cast<std::size_t>(clips_.back().size())});
    }
    module_ = module;
    backend_ = module->create(clips.data(), static_cast<int>(clips.size()));
    return backend_ != nullptr;
}

void SoundPlayer::play(core::Sound sound) noexcept
{
    // Comes before loading, so listeners are told even when the module cannot be opened.
    emit playRequested(static_cast<int>(sound));
    try {
        load();
    } catch (...) {
        return; // no sound is worth more than the verdict it goes with
    }
    // The module knows a clip by its position in kClips: Wrong, the second entry, is played as 1.
    for (std::size_t i = 0; i < std::size(kClips); ++i)
        if (backend_ && kClips[i].sound == sound)
            module_->play(backend_, static_cast<int>(i));
}

} // namespace toolkit
