#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <mutex>

#include "platform/detail/Mixer.h"

namespace plat::snd {

float volume_gain(int volume) {
    float v = static_cast<float>(std::clamp(volume, 0, 255)) / 255.0f;
    return v * v;
}

Channel::Channel(std::shared_ptr<const Pcm> p, int voice_count)
    : pcm(std::move(p)), voices(static_cast<std::size_t>(std::max(voice_count, 1))) {}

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
            const Pcm& pcm = *ch->pcm;
            const std::size_t len = pcm.frames();
            if (len == 0) continue;
            const std::size_t loop_start = ch->loop_start < len ? ch->loop_start : 0;
            const float scale = ch->gain / 32768.0f;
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
        pos = ch.resume < ch.pcm->frames() ? ch.resume : 0;
    }
    ch.resume = 0;
    target->active = true;
    target->loop = loop;
    target->pos = pos;
    target->order = s.next_order++;
}

void Mixer::stop(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    s.catch_up();
    const Channel::Voice* newest = nullptr;
    for (Channel::Voice& v : ch.voices)
        if (v.active && (!newest || v.order > newest->order)) newest = &v;
    if (newest) ch.resume = newest->pos;  // stopping a silent handle keeps the earlier point
    for (Channel::Voice& v : ch.voices) v.active = false;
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
    std::lock_guard lock(impl_->mutex);
    ch.loop_start = frame;
}

void Mixer::detach(Channel& ch) {
    Impl& s = *impl_;
    std::lock_guard lock(s.mutex);
    if (!ch.attached) return;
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
    std::lock_guard lock(impl_->mutex);
    impl_->mix(out, frames);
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
