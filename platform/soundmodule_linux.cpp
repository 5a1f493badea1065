// SPDX-License-Identifier: GPL-3.0-or-later
// The sound module: plays through the sound server's own client library
// (libpulse, which PipeWire serves as well). Each sound is a stream of its
// own, written whole and drained, so it is heard to its last sample; a new
// sound disconnects the one playing; a server that went away is connected
// again at the next sound. All of it runs on libpulse's own thread: play()
// only queues the work and never waits for the server.

#include "soundmodule.h"
#include "wav.h"

#include <pulse/pulseaudio.h>

#include <cstdio>
#include <optional>
#include <vector>

namespace {

class Lock
{
public:
    explicit Lock(pa_threaded_mainloop *loop) : loop_(loop) { pa_threaded_mainloop_lock(loop_); }
    ~Lock() { pa_threaded_mainloop_unlock(loop_); }
    Lock(const Lock &) = delete;
    Lock &operator=(const Lock &) = delete;

private:
    pa_threaded_mainloop *loop_;
};

class PulseBackend
{
public:
    PulseBackend(const ContarelloSoundClip *clips, int count)
    {
        for (int i = 0; i < count; ++i)
            clips_.push_back(platform::readWav(clips[i].wav, clips[i].size));
        loop_ = pa_threaded_mainloop_new();
        if (loop_ && pa_threaded_mainloop_start(loop_) < 0) {
            pa_threaded_mainloop_free(loop_);
            loop_ = nullptr;
        }
        if (!loop_)
            return;
        Lock lock(loop_);
        connect();
    }

    ~PulseBackend()
    {
        if (!loop_)
            return;
        {
            Lock lock(loop_);
            dropStream();
            dropContext();
        }
        pa_threaded_mainloop_stop(loop_);
        pa_threaded_mainloop_free(loop_);
    }

    PulseBackend(const PulseBackend &) = delete;
    PulseBackend &operator=(const PulseBackend &) = delete;

    void play(int index)
    {
        if (!loop_)
            return;
        Lock lock(loop_);
        dropStream();
        pending_ = index;
        const pa_context_state_t state = context_ ? pa_context_get_state(context_) : PA_CONTEXT_FAILED;
        if (state == PA_CONTEXT_READY) {
            startPending();
        } else if (!PA_CONTEXT_IS_GOOD(state)) {
            // Gone (the server stopped or restarted) or never there: try again now.
            dropContext();
            connect();
        } // else still connecting: the sound starts once connected
    }

private:
    void connect()
    {
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_APPLICATION_NAME, "Contarello");
        pa_proplist_sets(props, PA_PROP_APPLICATION_ID, CONTARELLO_APP_ID);
        pa_proplist_sets(props, PA_PROP_APPLICATION_ICON_NAME, CONTARELLO_APP_ID);
        context_ = pa_context_new_with_proplist(pa_threaded_mainloop_get_api(loop_), "Contarello", props);
        pa_proplist_free(props);
        if (!context_)
            return;
        contextWasReady_ = false;
        pa_context_set_state_callback(context_, &PulseBackend::onContextState, this);
        // A drill has no business starting a sound server of its own.
        if (pa_context_connect(context_, nullptr, PA_CONTEXT_NOAUTOSPAWN, nullptr) < 0)
            connectionFailed();
    }

    void dropContext()
    {
        if (!context_)
            return;
        pa_context_set_state_callback(context_, nullptr, nullptr);
        pa_context_disconnect(context_);
        pa_context_unref(context_);
        context_ = nullptr;
    }

    static void onContextState(pa_context *context, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        if (context != b->context_)
            return;
        switch (pa_context_get_state(context)) {
        case PA_CONTEXT_READY:
            b->contextWasReady_ = true;
            b->told_ = false;
            b->startPending();
            break;
        case PA_CONTEXT_FAILED:
            b->pending_ = -1;
            if (!b->contextWasReady_)
                b->connectionFailed();
            break;
        default:
            break;
        }
    }

    // Said once until a server answers again, however many verdicts go unheard.
    void connectionFailed()
    {
        pending_ = -1;
        if (told_)
            return;
        told_ = true;
        std::fprintf(stderr, "contarello: nessun server audio raggiungibile (%s): i suoni restano muti\n",
            pa_strerror(pa_context_errno(context_)));
    }

    void startPending()
    {
        const int index = pending_;
        pending_ = -1;
        if (index < 0 || index >= static_cast<int>(clips_.size()) || !clips_[index])
            return;
        const platform::WavClip &clip = *clips_[index];
        pa_sample_spec spec{};
        spec.format = clip.bits == 8 ? PA_SAMPLE_U8 : PA_SAMPLE_S16LE;
        spec.rate = clip.rate;
        spec.channels = static_cast<uint8_t>(clip.channels);
        if (!pa_sample_spec_valid(&spec))
            return;
        pa_proplist *props = pa_proplist_new();
        pa_proplist_sets(props, PA_PROP_MEDIA_ROLE, "event");
        stream_ = pa_stream_new_with_proplist(context_, "verdetto", &spec, nullptr, props);
        pa_proplist_free(props);
        if (!stream_)
            return;
        playing_ = &clip;
        pa_stream_set_state_callback(stream_, &PulseBackend::onStreamState, this);
        if (pa_stream_connect_playback(stream_, nullptr, nullptr, PA_STREAM_NOFLAGS, nullptr, nullptr) < 0)
            dropStream();
    }

    static void onStreamState(pa_stream *stream, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        if (stream != b->stream_)
            return;
        switch (pa_stream_get_state(stream)) {
        case PA_STREAM_READY:
            // The whole sound at once (the server holds far more than a verdict's
            // second); draining then starts it even below the prebuffer mark.
            if (pa_stream_write(stream, b->playing_->samples, b->playing_->size, nullptr, 0, PA_SEEK_RELATIVE)
                == 0)
                b->drain_ = pa_stream_drain(stream, &PulseBackend::onDrained, b);
            break;
        case PA_STREAM_FAILED:
        case PA_STREAM_TERMINATED:
            b->dropStream();
            break;
        default:
            break;
        }
    }

    static void onDrained(pa_stream *stream, int, void *self)
    {
        auto *b = static_cast<PulseBackend *>(self);
        if (stream != b->stream_)
            return;
        // Done: only let go of the finished operation, never cancel it from
        // within its own callback.
        pa_operation_unref(b->drain_);
        b->drain_ = nullptr;
        b->dropStream();
    }

    void dropStream()
    {
        if (drain_) {
            pa_operation_cancel(drain_);
            pa_operation_unref(drain_);
            drain_ = nullptr;
        }
        if (!stream_)
            return;
        pa_stream_set_state_callback(stream_, nullptr, nullptr);
        pa_stream_disconnect(stream_);
        pa_stream_unref(stream_);
        stream_ = nullptr;
        playing_ = nullptr;
    }

    std::vector<std::optional<platform::WavClip>> clips_;
    pa_threaded_mainloop *loop_ = nullptr;
    pa_context *context_ = nullptr;
    pa_stream *stream_ = nullptr;
    pa_operation *drain_ = nullptr;
    const platform::WavClip *playing_ = nullptr;
    int pending_ = -1;
    bool contextWasReady_ = false;
    bool told_ = false;
};

void *create(const ContarelloSoundClip *clips, int count)
{
    return new PulseBackend(clips, count);
}

void play(void *backend, int index) noexcept
{
    static_cast<PulseBackend *>(backend)->play(index);
}

void destroy(void *backend) noexcept
{
    delete static_cast<PulseBackend *>(backend);
}

constexpr ContarelloSoundModule kModule{CONTARELLO_SOUND_INTERFACE, &create, &play, &destroy};

} // namespace

extern "C" CONTARELLO_SOUND_EXPORT const ContarelloSoundModule *contarello_sound_module()
{
    return &kModule;
}
