// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module in a web page: Web Audio, through the browser's
// JavaScript. Each clip, the whole WAV file, is decoded once by the browser;
// a new sound stops the one still playing, which is the program's rule.
// A browser starts sound only after the child has touched the page: the
// audio context is made at once and resumed at each play, which comes from a
// tap or a key. Where it cannot start, the page stays silent and says so
// once on the console.

#include "soundmodule.h"

#include <emscripten.h>

#include <new>

namespace {

// clang-format off
EM_JS(int, webAudioCreate, (const ContarelloSoundClip *clips, int count), {
    const Context = globalThis.AudioContext || globalThis.webkitAudioContext;
    const sound = { context: null, buffers: [], playing: null, told: false };
    sound.quiet = (why) => {
        if (!sound.told)
            console.warn('contarello: ' + why + ': i suoni restano muti');
        sound.told = true;
    };
    if (!Context) {
        sound.quiet('il browser non ha Web Audio');
    } else {
        try {
            sound.context = new Context();
        } catch (e) {
            sound.quiet('Web Audio non parte (' + e + ')');
        }
    }
    for (let i = 0; i < count; ++i) {
        const wav = HEAPU32[(clips >> 2) + 2 * i];
        const size = HEAPU32[(clips >> 2) + 2 * i + 1];
        sound.buffers.push(null);
        if (!sound.context || !wav)
            continue;
        const bytes = HEAPU8.slice(wav, wav + size).buffer;
        sound.buffers[i] = sound.context.decodeAudioData(bytes).catch((e) => {
            sound.quiet('un suono non si decodifica (' + e + ')');
            return null;
        });
    }
    Module.contarelloSounds = Module.contarelloSounds || [];
    Module.contarelloSounds.push(sound);
    return Module.contarelloSounds.length;
});

EM_JS(void, webAudioPlay, (int handle, int index), {
    const sound = Module.contarelloSounds[handle - 1];
    if (!sound || !sound.context || !sound.buffers[index])
        return;
    if (sound.playing) {
        try { sound.playing.stop(); } catch (e) {}
        sound.playing = null;
    }
    const context = sound.context;
    // Resumed within the tap or key that asked for the sound.
    const resumed = context.state === 'running' ? Promise.resolve() : context.resume();
    const ticket = {};
    sound.ticket = ticket;
    Promise.all([resumed, sound.buffers[index]]).then(([, buffer]) => {
        if (!buffer || sound.ticket !== ticket)
            return; // no clip, or a newer sound came first
        if (context.state !== 'running')
            return sound.quiet('il browser non lascia partire l\'audio');
        const source = context.createBufferSource();
        source.buffer = buffer;
        source.connect(context.destination);
        source.start();
        sound.playing = source;
    }, (e) => sound.quiet('il browser non lascia partire l\'audio (' + e + ')'));
});

EM_JS(void, webAudioDestroy, (int handle), {
    const sound = Module.contarelloSounds[handle - 1];
    if (!sound)
        return;
    if (sound.playing) {
        try { sound.playing.stop(); } catch (e) {}
    }
    if (sound.context)
        sound.context.close();
    Module.contarelloSounds[handle - 1] = null;
});
// clang-format on

struct Backend
{
    int handle;
};

void *create(const ContarelloSoundClip *clips, int count)
{
    static_assert(sizeof(ContarelloSoundClip) == 8, "two 32-bit words, as the page reads them");
    return new (std::nothrow) Backend{webAudioCreate(clips, count)};
}

void play(void *self, int index) noexcept
{
    webAudioPlay(static_cast<Backend *>(self)->handle, index);
}

void destroy(void *self) noexcept
{
    auto *backend = static_cast<Backend *>(self);
    webAudioDestroy(backend->handle);
    delete backend;
}

constexpr ContarelloSoundModule kModule{CONTARELLO_SOUND_INTERFACE, &create, &play, &destroy};

} // namespace

extern "C" CONTARELLO_SOUND_EXPORT const ContarelloSoundModule *contarello_sound_module()
{
    return &kModule;
}
