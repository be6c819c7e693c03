#include "platform/Snd.h"

#include <algorithm>
#include <cstdint>

#include "platform/detail/Core.h"
#include "platform/detail/Mixer.h"
#include "platform/Snd_test_control.h"

namespace {

using plat::snd::Channel;
using plat::snd::Mixer;

// A sound handle's resource. The mixer only sees its channel between the first play and the
// destructor, so releasing a handle while it sounds is safe.
struct Sound : plat::Resource {
    Channel channel;
    Sound(std::shared_ptr<const plat::snd::Pcm> pcm, int voices) : channel(std::move(pcm), voices) {}
    ~Sound() override { Mixer::get().detach(channel); }
};

// A caller asking for more overlapping plays than this gets this many.
constexpr int kMaxVoices = 32;

std::shared_ptr<Sound> sound(int h) { return plat::handle_get_as<Sound>(h, plat::Kind::Sound); }

}  // namespace

int Snd_Load(const wchar_t* path, int buffers, int /*a3: always -1, no use here*/) {
    if (!path) return -1;
    Mixer::get().ensure_device();
    // Read now, so that a missing file gives -1 at once even while loading in the background.
    std::vector<std::uint8_t> bytes;
    if (!plat::read_data_file(path, bytes)) return -1;
    const int voices = std::clamp(buffers, 1, kMaxVoices);
    return plat::load_resource(plat::Kind::Sound, [bytes = std::move(bytes), voices]() -> std::shared_ptr<plat::Resource> {
        auto pcm = plat::snd::decode_sound(bytes);
        if (!pcm) return nullptr;
        return std::make_shared<Sound>(std::move(pcm), voices);
    });
}

// Every mode plays in the background: the game never waits for a sound to end.
int Snd_Play(int h, int mode, int from_start) {
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().ensure_device();
    Mixer::get().play(s->channel, mode == SND_PLAY_LOOP, from_start != 0);
    return 0;
}

// A point at or past the end of the data loops the whole sound.
int Snd_Set_loop_start(int ms, int h) {
    auto s = sound(h);
    if (!s) return -1;
    const std::int64_t frame = static_cast<std::int64_t>(std::max(ms, 0)) * plat::snd::kRate / 1000;
    const auto len = static_cast<std::int64_t>(s->channel.pcm->frames());
    Mixer::get().set_loop_start(s->channel, static_cast<std::size_t>(frame < len ? frame : 0));
    return 0;
}

int Snd_Set_volume(int volume, int h) {
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().set_gain(s->channel, plat::snd::volume_gain(volume));
    return 0;
}

int Snd_Stop(int h) {
    auto s = sound(h);
    if (!s) return -1;
    Mixer::get().stop(s->channel);
    return 0;
}

// 0 for -1, 0, pending and released handles: callers treat any non-zero as "still sounding".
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
    return s ? static_cast<long>(s->channel.pcm->frames()) : -1;
}

int Rate() { return plat::snd::kRate; }

bool Device_open() { return Mixer::get().device_open(); }

}  // namespace snd_test
