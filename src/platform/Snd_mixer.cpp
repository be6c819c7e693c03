#include <SDL.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "platform/detail/Mixer.h"

namespace plat::snd {

float volume_gain(int volume) {
    float v = static_cast<float>(std::clamp(volume, 0, 255)) / 255.0f;
    return v * v;
}

// A streamed voice keeps this many frames decoded ahead of the mixer: 8 x 4096 frames, about
// 0.74 s and 128 KB, while it plays, and nothing while it is silent. The device asks for 1024
// frames at a time, and a block decodes in well under a millisecond.
constexpr std::size_t kBlockFrames = 4096;
constexpr std::size_t kBlocks = 8;

struct Block {
    std::size_t start = 0;  // the sound's frame that the block's first frame is
    std::size_t count = 0;
    std::array<std::int16_t, kBlockFrames * kChannels> samples;
};
struct Ring {
    std::array<Block, kBlocks> blocks;
    Ring() { count_decoded_bytes(static_cast<std::int64_t>(sizeof(Ring))); }
    ~Ring() { count_decoded_bytes(-static_cast<std::int64_t>(sizeof(Ring))); }
    Ring(const Ring&) = delete;
    Ring& operator=(const Ring&) = delete;
};

// The streaming side of one voice. The mixer consumes blocks from the head of the ring and
// asks for a new generation whenever what lies decoded ahead no longer follows (a new play, a
// stop, a loop start moved after the worker had gone round). The worker fills the slot after the
// filled ones outside the lock and publishes it under the lock if the generation still holds;
// only the worker frees the ring, so a block it is writing never goes away under it.
struct Stream_voice {
    // Under the mixer's lock.
    bool want = false;  // the voice plays and wants frames
    std::uint64_t generation = 0;
    std::size_t from = 0;  // where this generation's frames begin
    bool loop = false;
    std::size_t loop_start = 0;
    std::unique_ptr<Ring> ring;
    std::size_t head = 0, filled = 0, read_off = 0;

    // The worker's own (a test render decodes in the worker's place, never at the same time).
    std::shared_ptr<const Stream_source> src;
    std::unique_ptr<Stream_decoder> decoder;
    std::uint64_t decoded_generation = 0;
    bool ended = false;  // a play that does not loop has been decoded to its end

    explicit Stream_voice(std::shared_ptr<const Stream_source> s) : src(std::move(s)) {}
};

Channel::Channel(Sound_data data, int voice_count)
    : pcm(std::move(data.pcm)),
      stream(std::move(data.stream)),
      length(pcm ? pcm->frames() : (stream ? stream->frames : 0)),
      voices(static_cast<std::size_t>(std::max(voice_count, 1))) {
    if (stream)
        for (Voice& v : voices) v.stream = std::make_shared<Stream_voice>(stream);
}
Channel::~Channel() = default;

// Positions follow real time in every case, so that a play ends (and Snd_Is_playing turns 0)
// after its own length whether or not a sound card is there: the device's callback moves them
// when a device is open; without one, every call from the game first catches up with the wall
// clock. The two differ by at most one device buffer.
struct Mixer::Impl {
    std::mutex mutex;
    std::vector<Channel*> live;  // channels that have played at least once
    std::uint64_t next_order = 1;

    SDL_AudioDeviceID device = 0;
    bool device_tried = false;
    bool device_lost = false;
    bool manual = false;

    bool test_clock = false;
    std::int64_t test_clock_us = 0;
    bool clock_started = false;
    std::int64_t clock_base_us = 0;
    std::uint64_t clock_frames_done = 0;

    std::int64_t now_us() const {
        if (test_clock) return test_clock_us;
        using namespace std::chrono;
        return duration_cast<microseconds>(steady_clock::now().time_since_epoch()).count();
    }

    // Caller holds the lock.
    void mix(float* out, std::size_t frames) {
        if (out) std::fill(out, out + frames * kChannels, 0.0f);
        for (Channel* ch : live) {
            const std::size_t len = ch->length;
            if (len == 0) continue;
            const std::size_t loop_start = ch->loop_start < len ? ch->loop_start : 0;
            const float scale = ch->gain / 32768.0f;
            if (ch->stream) {
                for (Channel::Voice& v : ch->voices) mix_streamed(v, out, frames, len, loop_start, scale);
                continue;
            }
            const Pcm& pcm = *ch->pcm;
            for (Channel::Voice& v : ch->voices) {
                std::size_t left = frames;
                float* dst = out;
                while (v.active && left > 0) {
                    if (v.pos >= len) {
                        if (!v.loop) {
                            v.active = false;
                            break;
                        }
                        v.pos = loop_start;
                        if (!out) left %= len - loop_start;  // whole turns of the loop change nothing
                        continue;
                    }
                    const std::size_t span = std::min(left, len - v.pos);
                    if (out && scale != 0.0f) {
                        const std::int16_t* src = pcm.samples.data() + v.pos * kChannels;
                        for (std::size_t i = 0; i < span * kChannels; ++i) dst[i] += src[i] * scale;
                    }
                    if (dst) dst += span * kChannels;
                    v.pos += span;
                    left -= span;
                }
                // A play that has just sounded its last frame is over now, not one buffer later.
                if (v.active && v.pos >= len) {
                    if (v.loop)
                        v.pos = loop_start;
                    else
                        v.active = false;
                }
            }
        }
        if (out)
            for (std::size_t i = 0; i < frames * kChannels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
    }

    // A streamed voice plays what the worker has decoded for it; with nothing decoded yet it
    // waits (silent, its position held) instead of skipping ahead. Caller holds the lock.
    void mix_streamed(Channel::Voice& v, float* out, std::size_t frames, std::size_t len,
                      std::size_t loop_start, float scale) {
        Stream_voice& sv = *v.stream;
        std::size_t left = frames;
        float* dst = out;
        while (v.active && left > 0) {
            if (v.pos >= len) {
                if (!v.loop) {
                    end_voice(v);
                    break;
                }
                v.pos = loop_start;
                if (!out) left %= len - loop_start;
                continue;
            }
            if (!out) {  // only moving on: what was decoded ahead gets replaced at the next real mix
                const std::size_t span = std::min(left, len - v.pos);
                v.pos += span;
                left -= span;
                continue;
            }
            if (sv.filled == 0 || !sv.ring) break;
            const Block& b = sv.ring->blocks[sv.head];
            if (b.start + sv.read_off != v.pos || sv.read_off >= b.count) {
                restart_stream(sv, v.pos);
                break;
            }
            const std::size_t n = std::min({left, len - v.pos, b.count - sv.read_off});
            if (scale != 0.0f) {
                const std::int16_t* src = b.samples.data() + sv.read_off * kChannels;
                for (std::size_t i = 0; i < n * kChannels; ++i) dst[i] += src[i] * scale;
            }
            dst += n * kChannels;
            sv.read_off += n;
            v.pos += n;
            left -= n;
            if (sv.read_off == b.count) {
                sv.head = (sv.head + 1) % kBlocks;
                --sv.filled;
                sv.read_off = 0;
                wake_streaming();
            }
        }
        if (v.active && v.pos >= len) {
            if (v.loop)
                v.pos = loop_start;
            else
                end_voice(v);
        }
    }

    void end_voice(Channel::Voice& v) {
        v.active = false;
        if (v.stream) {
            v.stream->want = false;
            wake_streaming();
        }
    }

    // Drops what was decoded ahead and asks for frames from `pos` on. Caller holds the lock.
    void restart_stream(Stream_voice& sv, std::size_t pos) {
        sv.head = sv.filled = sv.read_off = 0;
        ++sv.generation;
        sv.from = pos;
        wake_streaming();
    }

    // ---- The streaming worker.
    std::vector<std::weak_ptr<Stream_voice>> streams;  // under `mutex`
    std::mutex work_mutex;                             // one decoding pass at a time
    std::mutex wake_mutex;
    std::condition_variable wake_cv;
    bool wake_flag = false;
    bool worker_started = false;

    void wake_streaming() {
        {
            std::lock_guard lock(wake_mutex);
            wake_flag = true;
        }
        wake_cv.notify_one();
    }

    // Caller holds the lock.
    void start_worker() {
        if (worker_started) return;
        worker_started = true;
        // Never joined, like the mixer itself: it sleeps on its condition at exit.
        std::thread([this] {
            for (;;) {
                {
                    std::unique_lock lock(wake_mutex);
                    // The timeout only bounds a wake-up lost between the check and the wait.
                    wake_cv.wait_for(lock, std::chrono::milliseconds(20), [this] { return wake_flag; });
                    wake_flag = false;
                }
                decode_ahead();
            }
        }).detach();
    }

    // Fills every playing streamed voice's ring. Never called with `mutex` held.
    void decode_ahead() {
        std::lock_guard work(work_mutex);
        for (;;) {
            std::vector<std::shared_ptr<Stream_voice>> list;
            {
                std::lock_guard lock(mutex);
                std::erase_if(streams, [](const std::weak_ptr<Stream_voice>& w) { return w.expired(); });
                for (const auto& w : streams)
                    if (auto sv = w.lock()) list.push_back(std::move(sv));
            }
            bool worked = false;
            for (const auto& sv : list) worked = decode_block(*sv) || worked;
            if (!worked) return;
        }
    }

    // Decodes one block for the voice if it wants one; true when it did. Caller holds work_mutex.
    bool decode_block(Stream_voice& sv) {
        std::unique_ptr<Ring> unused;
        Ring* ring = nullptr;
        std::size_t slot = 0, from = 0, loop_start = 0;
        std::uint64_t generation = 0;
        bool restart = false, loop = false;
        {
            std::lock_guard lock(mutex);
            if (!sv.want) {
                unused = std::move(sv.ring);  // freed below, off the lock
                sv.head = sv.filled = sv.read_off = 0;
            } else {
                if (!sv.ring) return false;
                restart = sv.decoded_generation != sv.generation;
                if (!restart && (sv.ended || sv.filled == kBlocks)) return false;
                sv.decoded_generation = sv.generation;
                generation = sv.generation;
                from = sv.from;
                loop = sv.loop;
                loop_start = sv.loop_start;
                ring = sv.ring.get();
                slot = (sv.head + sv.filled) % kBlocks;
            }
        }
        if (!ring) {
            unused.reset();
            sv.decoder.reset();  // a silent voice holds neither frames nor decoder state
            return false;
        }
        if (!sv.decoder) {
            try {
                sv.decoder = std::make_unique<Stream_decoder>(sv.src);
            } catch (...) {  // out of memory: this play stays silent rather than ending the worker
                sv.ended = true;
                return false;
            }
            if (from != 0) sv.decoder->seek(from);
        } else if (restart) {
            sv.decoder->seek(from);
        }
        if (restart) sv.ended = false;
        if (sv.decoder->position() >= sv.src->frames) {
            if (!loop) {
                sv.ended = true;
                return false;
            }
            sv.decoder->seek(loop_start);
        }
        Block& b = ring->blocks[slot];
        b.start = sv.decoder->position();
        b.count = sv.decoder->read(b.samples.data(), kBlockFrames);
        std::lock_guard lock(mutex);
        if (sv.generation == generation && sv.want) ++sv.filled;
        return true;
    }

    // Without a device, positions catch up with the clock. Caller holds the lock.
    void catch_up() {
        if (manual) return;
        if (device != 0 && !device_lost) {
            // A device that went away (unplugged) no longer calls back: carry on by the clock.
            if (SDL_GetAudioDeviceStatus(device) != SDL_AUDIO_STOPPED) return;
            device_lost = true;
            clock_started = false;
        }
        const std::int64_t now = now_us();
        if (!clock_started) {
            clock_started = true;
            clock_base_us = now;
            clock_frames_done = 0;
            return;
        }
        const std::int64_t elapsed = now - clock_base_us;
        if (elapsed <= 0) return;
        const auto target = static_cast<std::uint64_t>(elapsed) * kRate / 1000000u;
        if (target > clock_frames_done) {
            mix(nullptr, static_cast<std::size_t>(target - clock_frames_done));
            clock_frames_done = target;
        }
    }

    void attach(Channel& ch) {
        if (ch.attached) return;
        live.push_back(&ch);
        ch.attached = true;
        if (ch.stream) {
            for (Channel::Voice& v : ch.voices) streams.push_back(v.stream);
            start_worker();
        }
    }

    // Mixed in short slices, each under the lock on its own, so that a game call waits for one
    // slice at most (a few microseconds), never for a whole device buffer.
    static constexpr std::size_t kSlice = 64;

    static void callback(void* self, Uint8* stream, int len) {
        auto* impl = static_cast<Impl*>(self);
        auto* out = reinterpret_cast<float*>(stream);
        const std::size_t frames = static_cast<std::size_t>(len) / (sizeof(float) * kChannels);
        for (std::size_t at = 0; at < frames; at += kSlice) {
            const std::size_t n = std::min(kSlice, frames - at);
            float* dst = out + at * kChannels;
            std::lock_guard lock(impl->mutex);
            if (impl->manual || impl->test_clock || impl->device_lost)
                std::fill(dst, dst + n * kChannels, 0.0f);  // someone else moves the positions
            else
                impl->mix(dst, n);
        }
    }
};

Mixer& Mixer::get() {
    // Never destroyed: sound handles may be released by the handle table's own teardown at exit.
    static Mixer* m = [] {
        auto* p = new Mixer;
        p->impl_ = new Impl;
        return p;
    }();
    return *m;
}

void Mixer::ensure_device() {
    Impl& s = *impl_;
    {
        std::lock_guard lock(s.mutex);
        if (s.device_tried || s.manual || s.test_clock) return;
        s.device_tried = true;
    }
    // Opened outside the lock: the callback may start at once and takes the lock itself.
    SDL_AudioDeviceID dev = 0;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) {
        SDL_AudioSpec want{};
        want.freq = kRate;
        want.format = AUDIO_F32SYS;
        want.channels = kChannels;
        want.samples = 1024;
        want.callback = &Impl::callback;
        want.userdata = impl_;
        SDL_AudioSpec have{};
        dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);  // SDL converts to the card's format
    }
    {
        std::lock_guard lock(s.mutex);
        s.device = dev;
        s.clock_started = false;
    }
    if (dev != 0) SDL_PauseAudioDevice(dev, 0);
}

void Mixer::play(Channel& ch, bool loop, bool from_start) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    s.attach(ch);
    Channel::Voice* target = nullptr;
    std::size_t pos = 0;
    if (from_start) {
        for (Channel::Voice& v : ch.voices)
            if (!v.active) {
                target = &v;
                break;
            }
        if (!target) {
            target = &ch.voices.front();
            for (Channel::Voice& v : ch.voices)
                if (v.order < target->order) target = &v;
        }
    } else {
        for (Channel::Voice& v : ch.voices)
            if (v.active) return;  // already sounding: it simply goes on
        target = &ch.voices.front();
        pos = ch.resume < ch.length ? ch.resume : 0;
    }
    ch.resume = 0;
    target->active = true;
    target->loop = loop;
    target->pos = pos;
    target->order = s.next_order++;
    if (Stream_voice* sv = target->stream.get()) {
        if (!sv->ring) sv->ring = std::make_unique<Ring>();
        sv->want = true;
        sv->loop = loop;
        sv->loop_start = ch.loop_start < ch.length ? ch.loop_start : 0;
        s.restart_stream(*sv, pos);
    }
}

void Mixer::stop(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    const Channel::Voice* newest = nullptr;
    for (Channel::Voice& v : ch.voices)
        if (v.active && (!newest || v.order > newest->order)) newest = &v;
    if (newest) ch.resume = newest->pos;  // stopping a silent handle keeps the earlier point
    for (Channel::Voice& v : ch.voices)
        if (v.active) s.end_voice(v);
}

bool Mixer::playing(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    for (const Channel::Voice& v : ch.voices)
        if (v.active) return true;
    return false;
}

void Mixer::set_gain(Channel& ch, float gain) {
    std::lock_guard lock(impl_->mutex);
    ch.gain = gain;
}

void Mixer::set_loop_start(Channel& ch, std::size_t frame) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    ch.loop_start = frame;
    for (Channel::Voice& v : ch.voices) {
        if (!v.stream) continue;
        Stream_voice& sv = *v.stream;
        sv.loop_start = frame < ch.length ? frame : 0;
        if (!v.active || !sv.ring) continue;
        // What the worker decoded beyond its turn at the end went back to the old loop start:
        // keep the frames before the turn and have it go on from there, so the new point applies
        // at the next turn without a gap.
        std::size_t keep = std::min<std::size_t>(sv.filled, 1);
        for (; keep < sv.filled; ++keep) {
            const Block& prev = sv.ring->blocks[(sv.head + keep - 1) % kBlocks];
            if (sv.ring->blocks[(sv.head + keep) % kBlocks].start != prev.start + prev.count) break;
        }
        if (keep == 0) {
            s.restart_stream(sv, v.pos);
            continue;
        }
        const Block& last = sv.ring->blocks[(sv.head + keep - 1) % kBlocks];
        sv.filled = keep;
        ++sv.generation;  // also voids a block the worker is decoding now
        sv.from = last.start + last.count;
        s.wake_streaming();
    }
}

void Mixer::detach(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    if (!ch.attached) return;
    for (Channel::Voice& v : ch.voices)
        if (v.active) s.end_voice(v);
    auto it = std::find(s.live.begin(), s.live.end(), &ch);
    if (it != s.live.end()) {
        *it = s.live.back();
        s.live.pop_back();
    }
    ch.attached = false;
}

long Mixer::position(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    const Channel::Voice* newest = nullptr;
    for (const Channel::Voice& v : ch.voices)
        if (v.active && (!newest || v.order > newest->order)) newest = &v;
    return newest ? static_cast<long>(newest->pos) : -1;
}

int Mixer::active_voices(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    int n = 0;
    for (const Channel::Voice& v : ch.voices) n += v.active ? 1 : 0;
    return n;
}

void Mixer::render(float* out, std::size_t frames) {
    // Slices well inside a ring, each decoded for in full before it is mixed.
    constexpr std::size_t kRenderSlice = kBlockFrames;
    for (std::size_t at = 0; at < frames; at += kRenderSlice) {
        const std::size_t n = std::min(kRenderSlice, frames - at);
        impl_->decode_ahead();
        std::lock_guard lock(impl_->mutex);
        impl_->mix(out ? out + at * kChannels : nullptr, n);
    }
}

void Mixer::set_manual(bool on) {
    Impl& s = *impl_;
    SDL_AudioDeviceID dev = 0;
    {
        std::lock_guard lock(s.mutex);
        s.manual = on;
        if (on) {
            dev = s.device;
            s.device = 0;
        }
        s.clock_started = false;
    }
    if (dev != 0) SDL_CloseAudioDevice(dev);  // outside the lock: closing waits for the callback
}

void Mixer::set_test_clock(bool on) {
    Impl& s = *impl_;
    SDL_AudioDeviceID dev = 0;
    {
        std::lock_guard lock(s.mutex);
        s.test_clock = on;
        if (on) {
            dev = s.device;
            s.device = 0;
        }
        s.clock_started = false;
    }
    if (dev != 0) SDL_CloseAudioDevice(dev);
}

void Mixer::advance_test_clock_us(std::int64_t us) {
    std::lock_guard lock(impl_->mutex);
    impl_->test_clock_us += us;
}

bool Mixer::device_open() const {
    std::lock_guard lock(impl_->mutex);
    return impl_->device != 0 && !impl_->device_lost;
}

}  // namespace plat::snd
