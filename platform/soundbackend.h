#pragma once

// The boundary between the program and its sound module. The module links Qt
// Multimedia (and through it the sound server's client and its codecs), which
// takes longer to load than the whole first frame; it is opened only once
// the window shows, so start-up does not pay for it.

class QObject;

namespace platform {

class SoundBackend
{
public:
    virtual ~SoundBackend() = default;
    // Starts sound id without waiting, cutting off any sound still playing.
    virtual void play(int id) = 0;
};

} // namespace platform

// Exported by the module: a backend with every sound already loading.
extern "C" {
using ContarelloCreateSoundBackend = platform::SoundBackend *(*)(QObject *parent);
}
#define CONTARELLO_SOUND_FACTORY "contarello_create_sound_backend"
