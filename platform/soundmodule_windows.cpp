// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module on Windows: the system's own PlaySound, each clip played
// from memory and asynchronously. PlaySound plays on a thread of its own, so
// play() never waits, and a new sound stops the one still playing, which is
// the program's rule.

#include "soundmodule.h"

#include <windows.h>

#include <mmsystem.h>

#include <cstdio>
#include <new>
#include <vector>

namespace {

struct Backend
{
    std::vector<ContarelloSoundClip> clips;
    bool told = false;
};

void quiet(Backend *backend, const char *why)
{
    if (backend && backend->told)
        return;
    if (backend)
        backend->told = true;
    std::fprintf(stderr, "contarello: %s: i suoni restano muti\n", why);
}

void *create(const ContarelloSoundClip *clips, int count)
{
    Backend *backend = nullptr;
    try {
        backend = new Backend{{clips, clips + count}};
    } catch (const std::bad_alloc &) {
        return nullptr;
    }
    // Said at once, and once; a device plugged in later plays all the same.
    if (waveOutGetNumDevs() == 0)
        quiet(backend, "nessun dispositivo audio");
    return backend;
}

void play(void *self, int index) noexcept
{
    auto *backend = static_cast<Backend *>(self);
    if (index < 0 || index >= static_cast<int>(backend->clips.size()) || !backend->clips[index].wav)
        return;
    // The clip is the whole WAV file, which the program keeps for as long as
    // the backend lives, as PlaySound needs with SND_ASYNC.
    const auto *wav = reinterpret_cast<LPCWSTR>(backend->clips[index].wav);
    if (!PlaySoundW(wav, nullptr, SND_MEMORY | SND_ASYNC | SND_NODEFAULT))
        quiet(backend, "il suono non parte");
}

void destroy(void *self) noexcept
{
    // Stopped before the clips it reads from go away.
    PlaySoundW(nullptr, nullptr, 0);
    delete static_cast<Backend *>(self);
}

constexpr ContarelloSoundModule kModule{CONTARELLO_SOUND_INTERFACE, &create, &play, &destroy};

} // namespace

extern "C" CONTARELLO_SOUND_EXPORT const ContarelloSoundModule *contarello_sound_module()
{
    return &kModule;
}
