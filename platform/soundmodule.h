// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The boundary between the program and its sound module, a plain C interface
// whose first field is its version: a module built from other sources is
// refused before anything else of it is called. The module is opened only
// once the window shows, so start-up never waits for the sound libraries.

#include <cstddef>

#define CONTARELLO_SOUND_INTERFACE 2
#define CONTARELLO_SOUND_ENTRY "contarello_sound_module"

// How a module shows its entry (and nothing else) to the program.
#ifdef _WIN32
#define CONTARELLO_SOUND_EXPORT __declspec(dllexport)
#else
#define CONTARELLO_SOUND_EXPORT __attribute__((visibility("default")))
#endif

extern "C" {

// One sound: a whole WAV file, kept alive by the program for as long as the
// backend lives.
struct ContarelloSoundClip
{
    const unsigned char *wav;
    std::size_t size;
};

struct ContarelloSoundModule
{
    int interfaceVersion; // CONTARELLO_SOUND_INTERFACE
    // A backend for clips[0..count), or null. Never blocks on the sound server.
    void *(*create)(const ContarelloSoundClip *clips, int count);
    // Starts clip index without waiting, cutting off any sound still playing.
    void (*play)(void *backend, int index) noexcept;
    void (*destroy)(void *backend) noexcept;
};

using ContarelloSoundEntry = const ContarelloSoundModule *(*)();
}
