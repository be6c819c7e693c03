#pragma once
// Our own software mixer: decoded PCM in the device format, a few voices per sound handle,
// mixed in the audio callback. Everything the callback reads is guarded by one mutex that the
// main thread only ever holds for a handful of assignments.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/detail/Core.h"

namespace plat::snd {

// The one format every sound is converted to at load time, and the device format.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

struct Pcm {
    std::vector<std::int16_t> samples;  // interleaved stereo at kRate
    std::size_t frames() const { return samples.size() / kChannels; }
};

// WAV (anything SDL reads) or Ogg Vorbis bytes to PCM in the mixer's format; null when the
// bytes are not a sound or hold no audio. Safe to call from the loading worker.
std::shared_ptr<const Pcm> decode_sound(const std::vector<std::uint8_t>& bytes);

// 0-255 volume to a linear gain. Squared, so that equal steps sound roughly equal:
// 255 -> 1, 128 -> about a quarter (-12 dB), 0 -> silence. Out-of-range values clamp.
float volume_gain(int volume);

// The playback state of one sound handle. Created with the handle's resource, possibly on the
// loading worker; the mixer sees it from the first play until detach, and touches it only
// under its lock.
struct Channel {
    struct Voice {
        bool active = false;
        bool loop = false;
        std::size_t pos = 0;      // next frame to play
        std::uint64_t order = 0;  // start order, to find the oldest and the newest
    };
    std::shared_ptr<const Pcm> pcm;
    std::vector<Voice> voices;  // sized once; the callback never resizes anything
    float gain = 1.0f;
    std::size_t loop_start = 0;  // frame where a looped play goes back to
    std::size_t resume = 0;      // where a play that does not restart begins
    bool attached = false;

    Channel(std::shared_ptr<const Pcm> p, int voice_count);
};

class Mixer {
public:
    static Mixer& get();

    // Opens the audio device unless it is open, failed before or tests render by hand.
    void ensure_device();

    // from_start: a new voice at the start (a free one, else the oldest is taken over).
    // Otherwise: nothing while any voice plays, else one voice continues from the stop point.
    void play(Channel& ch, bool loop, bool from_start);
    // Silences every voice and remembers where the newest one was.
    void stop(Channel& ch);
    bool playing(Channel& ch);
    void set_gain(Channel& ch, float gain);
    void set_loop_start(Channel& ch, std::size_t frame);
    // Called by the owner before the channel is destroyed; after it returns the callback
    // no longer sees the channel.
    void detach(Channel& ch);

    // Test views.
    long position(Channel& ch);  // newest playing voice's frame, -1 when silent
    int active_voices(Channel& ch);

    // Mixes `frames` stereo frames into out (interleaved float, overwritten) and advances every
    // voice; with out null it only advances. Called by the device callback.
    void render(float* out, std::size_t frames);

    // Test modes. Manual: no device, positions move only through render().
    // No-device clock: behave as without a sound card, positions follow a clock the test moves.
    void set_manual(bool on);
    void set_test_clock(bool on);
    void advance_test_clock_us(std::int64_t us);
    bool device_open() const;

    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

private:
    Mixer() = default;
    struct Impl;
    Impl* impl_ = nullptr;
};

}  // namespace plat::snd
