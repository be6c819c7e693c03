#include "platform/Snd.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/detail/Core.h"
#include "platform/detail/Mixer.h"

namespace {

using plat::snd::Channel;
using plat::snd::Mixer;

// A sound handle's resource. The mixer only sees its channel between the first play and the
// destructor, so releasing a handle while it sounds is safe.
struct Sound : plat::Resource {
    Channel channel;
    Sound(plat::snd::Sound_data data, int voices) : channel(std::move(data), voices) {}
    ~Sound() override { Mixer::get().detach(channel); }
};

// A caller asking for more overlapping plays than this gets this many.
constexpr int kMaxVoices = 32;

std::shared_ptr<Sound> sound(int h) { return plat::handle_get_as<Sound>(h, plat::Kind::Sound); }

// What was asked of a sound while it loaded in the background, done in order once it is ready:
// the music is started on demand and must not stay silent because its load was still running.
struct Deferred {
    bool has_loop = false;
    int loop_ms = 0;
    bool has_volume = false;
    int volume = 0;
    std::vector<std::pair<int, int>> plays;  // (mode, from_start) since the last stop
};
std::unordered_map<int, Deferred>& deferred() {
    static std::unordered_map<int, Deferred> d;
    return d;
}
Deferred* deferred_of(int h) {
    if (!plat::handle_is_pending(h)) return nullptr;  // released while loading: nothing to keep
    auto it = deferred().find(h);
    return it == deferred().end() ? nullptr : &it->second;
}

void apply_deferred(int h, bool ready) {
    auto it = deferred().find(h);
    if (it == deferred().end()) return;
    const Deferred d = std::move(it->second);
    deferred().erase(it);
    if (!ready) return;
    if (d.has_loop) Snd_Set_loop_start(d.loop_ms, h);
    for (const auto& [mode, from_start] : d.plays) Snd_Play(h, mode, from_start);
    if (d.has_volume) Snd_Set_volume(d.volume, h);
}

}  // namespace

int Snd_Load(const wchar_t* path, int buffers, int /*a3: always -1, no use here*/) {
    if (!path) return -1;
    Mixer::get().ensure_device();
    // Read now, so that a missing file gives -1 at once even while loading in the background.
    std::vector<std::uint8_t> bytes;
    if (!plat::read_data_file(path, bytes)) return -1;
    const int voices = std::clamp(buffers, 1, kMaxVoices);
    // Long sounds only open here (milliseconds); they decode while they play.
    const int h = plat::load_resource(
        plat::Kind::Sound,
        [bytes = std::move(bytes), voices, name = std::wstring(path)]() mutable -> std::shared_ptr<plat::Resource> {
            std::string why;
            plat::snd::Sound_data data = plat::snd::open_sound(std::move(bytes), plat::snd::kStreamMinFrames, &why);
            if (!data.pcm && !data.stream) {
                Sys_Print_debug(L"sound %s: %s\n", name.c_str(), plat::from_utf8(why).c_str());
                return nullptr;
            }
            return std::make_shared<Sound>(std::move(data), voices);
        });
    if (plat::handle_is_pending(h)) {
        static const bool hooked = (plat::set_ready_hook(plat::Kind::Sound, apply_deferred), true);
        (void)hooked;
        deferred()[h] = Deferred{};
    }
    return h;
}

// Every mode plays in the background: the game never waits for a sound to end.
int Snd_Play(int h, int mode, int from_start) {
    if (Deferred* d = deferred_of(h)) {
        if (d->plays.size() >= static_cast<std::size_t>(kMaxVoices)) d->plays.erase(d->plays.begin());
        d->plays.emplace_back(mode, from_start);
        return 0;
    }
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().ensure_device();
    Mixer::get().play(s->channel, mode == SND_PLAY_LOOP, from_start != 0);
    return 0;
}

// A point at or past the end of the data loops the whole sound.
int Snd_Set_loop_start(int ms, int h) {
    if (Deferred* d = deferred_of(h)) {
        d->has_loop = true;
        d->loop_ms = ms;
        return 0;
    }
    auto s = sound(h);
    if (!s) return -1;
    const std::int64_t frame = static_cast<std::int64_t>(std::max(ms, 0)) * plat::snd::kRate / 1000;
    const auto len = static_cast<std::int64_t>(s->channel.length);
    Mixer::get().set_loop_start(s->channel, static_cast<std::size_t>(frame < len ? frame : 0));
    return 0;
}

int Snd_Set_volume(int volume, int h) {
    if (Deferred* d = deferred_of(h)) {
        d->has_volume = true;
        d->volume = volume;
        return 0;
    }
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().set_gain(s->channel, plat::snd::volume_gain(volume));
    return 0;
}

int Snd_Stop(int h) {
    if (Deferred* d = deferred_of(h)) {
        d->plays.clear();
        return 0;
    }
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().stop(s->channel);
    return 0;
}

// 0 for -1, 0, pending and released handles (also with a play waiting for the load): callers
// treat any non-zero as "still sounding".
int Snd_Is_playing(int h) {
    auto s = sound(h);
    if (!s) return 0;
    return Mixer::get().playing(s->channel) ? 1 : 0;
}

// ---- Test views.

namespace snd_test {

void Use_manual_mixer(bool on) { Mixer::get().set_manual(on); }
void Use_no_device_clock(bool on) { Mixer::get().set_test_clock(on); }
void Advance_no_device_clock_us(std::int64_t us) { Mixer::get().advance_test_clock_us(us); }

std::vector<float> Render(int frames) {
    std::vector<float> out(static_cast<std::size_t>(std::max(frames, 0)) * plat::snd::kChannels);
    Mixer::get().render(out.data(), static_cast<std::size_t>(std::max(frames, 0)));
    return out;
}

long Position(int h) {
    auto s = sound(h);
    return s ? Mixer::get().position(s->channel) : -1;
}

int Active_voices(int h) {
    auto s = sound(h);
    return s ? Mixer::get().active_voices(s->channel) : 0;
}

long Length(int h) {
    auto s = sound(h);
    return s ? static_cast<long>(s->channel.length) : -1;
}

bool Is_streamed(int h) {
    auto s = sound(h);
    return s && s->channel.stream != nullptr;
}

long long Decoded_bytes_held() { return plat::snd::decoded_bytes_held(); }

int Rate() { return plat::snd::kRate; }

bool Device_open() { return Mixer::get().device_open(); }

}  // namespace snd_test
