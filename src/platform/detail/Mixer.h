#pragma once
// Our own software mixer: PCM in the device format, a few voices per sound handle, mixed in the
// audio callback. Short sounds are decoded whole at load time; long ones (music) stay as the
// file has them and a streaming worker decodes each playing voice a little ahead of the mixer.
// Everything the callback reads is guarded by one mutex that other threads only ever hold for a
// handful of assignments.
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/detail/Core.h"

namespace plat::snd {

// The one format every sound is converted to, and the device format.
constexpr int kRate = 44100;
constexpr int kChannels = 2;

// Sounds at least this long are streamed rather than decoded whole: every music track, and no
// effect the game ships.
constexpr std::size_t kStreamMinFrames = 5 * static_cast<std::size_t>(kRate);

// Decoded audio currently held in memory, in bytes: whole-decoded sounds plus the buffers of
// playing streamed voices.
std::int64_t decoded_bytes_held();
void count_decoded_bytes(std::int64_t delta);

struct Pcm {
    std::vector<std::int16_t> samples;  // interleaved stereo at kRate
    std::size_t frames() const { return samples.size() / kChannels; }

    Pcm() = default;
    Pcm(const Pcm&) = delete;
    Pcm& operator=(const Pcm&) = delete;
    ~Pcm() { count_decoded_bytes(-counted); }
    std::int64_t counted = 0;  // what this sound added to decoded_bytes_held
};

// WAV (anything SDL reads) or Ogg Vorbis bytes to PCM in the mixer's format, decoded whole; null
// when the bytes are not a sound or hold no audio. Safe to call from any thread.
std::shared_ptr<const Pcm> decode_sound(const std::vector<std::uint8_t>& bytes);

// A long sound decoded while it plays: an Ogg Vorbis file kept compressed, or the samples of a
// WAV file kept in their own format and converted while they play.
struct Stream_source {
    std::vector<std::uint8_t> bytes;  // the whole Ogg file, or the WAV's samples
    bool wav = false;
    std::uint16_t format = 0;  // the WAV samples' SDL format
    std::size_t frame_bytes = 0;
    int channels = 0;
    long rate = 0;
    std::size_t source_frames = 0;  // at the file's own rate
    std::size_t frames = 0;  // at kRate: the whole decode's length (within a frame or two when resampled)
    mutable std::atomic<bool> damage_reported{false};
    std::int64_t counted = 0;  // WAV samples: what they add to decoded_bytes_held
    ~Stream_source() { count_decoded_bytes(-counted); }
};

// What a sound file loads as: exactly one of the two is set.
struct Sound_data {
    std::shared_ptr<const Pcm> pcm;
    std::shared_ptr<const Stream_source> stream;
};
// Sounds at least `stream_from` frames long open as streams: Ogg Vorbis of one format throughout
// (only its headers and last page are read) and WAV (its samples are read, not converted);
// every other sound is decoded whole. Both null when
// the bytes are not a playable sound; `why`, when given, then says what is wrong with them. Safe to
// call from any thread. (A fuzz target passes 0 to stream every Ogg file, then reads and seeks with
// a Stream_decoder.)
Sound_data open_sound(std::vector<std::uint8_t> bytes, std::size_t stream_from = kStreamMinFrames,
                      std::string* why = nullptr);

// Decodes a stream source into the mixer's format from any frame on. Each playing voice has one,
// used by one thread at a time.
class Stream_decoder {
public:
    explicit Stream_decoder(std::shared_ptr<const Stream_source> src);
    ~Stream_decoder();
    Stream_decoder(const Stream_decoder&) = delete;
    Stream_decoder& operator=(const Stream_decoder&) = delete;

    // The next read starts at this frame (at kRate; clamped to the length).
    void seek(std::size_t frame);
    // Up to n frames into out (interleaved stereo), never past the end of the sound; 0 at the
    // end. Data that cannot be decoded (a damaged or missing page) turns the rest of the pass,
    // up to the next seek, into silence, and the first such damage is reported to the debug log.
    std::size_t read(std::int16_t* out, std::size_t n);
    std::size_t position() const;
    bool damaged() const;  // this pass has met damage

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// 0-255 volume to a linear gain. Squared, so that equal steps sound roughly equal:
// 255 -> 1, 128 -> about a quarter (-12 dB), 0 -> silence. Out-of-range values clamp.
float volume_gain(int volume);

// The decoded frames of one streamed voice (defined with the mixer).
struct Stream_voice;

// The playback state of one sound handle. Created with the handle's resource, possibly on the
// loading worker; the mixer sees it from the first play until detach, and touches it only
// under its lock.
struct Channel {
    struct Voice {
        bool active = false;
        bool loop = false;
        std::size_t pos = 0;                   // next frame to play
        std::uint64_t order = 0;               // start order, to find the oldest and the newest
        std::shared_ptr<Stream_voice> stream;  // streamed sounds only
    };
    std::shared_ptr<const Pcm> pcm;               // a whole-decoded sound, or
    std::shared_ptr<const Stream_source> stream;  // a streamed one
    std::size_t length = 0;                       // frames
    std::vector<Voice> voices;                    // sized once; the callback never resizes anything
    float gain = 1.0f;
    std::size_t loop_start = 0;  // frame where a looped play goes back to
    std::size_t resume = 0;      // where a play that does not restart begins
    bool attached = false;

    Channel(Sound_data data, int voice_count);
    ~Channel();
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
    // voice; with out null it only advances. Tests and tools: streamed voices are decoded
    // up front, slice by slice, so that nothing underruns.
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
