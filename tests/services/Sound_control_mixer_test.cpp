// The service's volumes heard through the real mixer: a user volume below full is quieter, never
// silent, and the music fade reaches silence.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "data/SAVE_dat.h"
#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Wav_maker.h"
#include "services/Sound_control.h"

namespace {

namespace fs = std::filesystem;

using wav_maker::put16;
using wav_maker::put32;

// A mono 16-bit square wave of constant amplitude at the mixer's rate.
std::vector<std::uint8_t> square_wav(int frames, int amplitude) {
    std::vector<std::uint8_t> data;
    // The sign flips every 8 frames, so one cycle lasts 16 and even a short render meets both
    // extremes. Each sample takes two bytes: 400 frames give 800 bytes.
    for (int i = 0; i < frames; ++i) put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>((i / 8) % 2 ? amplitude : -amplitude)));
    const auto rate = static_cast<std::uint32_t>(snd_test::Rate());
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
    // A RIFF size leaves out the file's first 8 bytes; 36 more bytes of header follow them, so 800
    // data bytes give 836.
    put32(b, static_cast<std::uint32_t>(36 + data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);
    put16(b, 1);
    put32(b, rate);
    // Bytes per second for one channel of two bytes a frame; it must agree with the block size of
    // 2 and the 16 bits written next.
    put32(b, rate * 2);
    put16(b, 2);
    put16(b, 16);
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

float peak(const std::vector<float>& out) {
    float p = 0.0f;
    // The wave swings both ways, so the magnitude counts. An empty or silent buffer gives exactly
    // 0, which lets the tests compare silence with EXPECT_EQ.
    for (float v : out) p = std::max(p, std::fabs(v));
    return p;
}

class SoundMixer : public ::testing::Test {
protected:
    fs::path root;

    // Background loading is off so that a load has ended when its call returns. The save record
    // gets its defaults here because each test builds its Sound_control afterwards, and that reads
    // its volumes from the record.
    void SetUp() override {
        test_support::Reset_singletons();
        snd_test::Use_manual_mixer(true);
        Sys_Set_async_load(0);
        Sound_control::Set_backend(nullptr);
        root = fs::temp_directory_path() / ("sound_mixer_" + std::to_string(::getpid()));
        fs::create_directories(root / "dat/se");
        fs::create_directories(root / "dat/bgm");
        write("dat/se/cursor_00.wav", square_wav(400, 16000));
        // WAV bytes under an .ogg name: the tests need a loader that goes by the content, not the
        // extension.
        write("dat/bgm/STAGE_02.ogg", square_wav(20000, 16000));
        test_control::Set_game_root(root.string());
        Singleton<SAVE_dat>::Get().Set_defaults();
    }
    void TearDown() override {
        test_control::Set_game_root(".");
        std::error_code ec;
        fs::remove_all(root, ec);
    }
    void write(const std::string& rel, const std::vector<std::uint8_t>& bytes) {
        std::ofstream f(root / rel, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
};

TEST_F(SoundMixer, EffectVolumesBelowFullAreHeardQuieter) {
    Sound_control snd;
    snd.Load_se();
    ASSERT_GT(snd.se[0].handle, 0);
    // The 300 + 400 rendered frames outlast the 400-frame effect, so no tail of one play is
    // measured in the next, least of all in the final heard(0).
    auto heard = [&](int effect_volume) {
        snd.effect_volume = effect_volume;
        snd.Play_se(0, 255);
        snd.Update_se();
        const float p = peak(snd_test::Render(300));
        snd_test::Render(400);  // the play runs out
        return p;
    };
    const float full = heard(255);
    const float half = heard(128);
    const float low = heard(16);
    EXPECT_GT(full, 0.05f);
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, full);
    EXPECT_GT(low, 0.0f);
    EXPECT_LT(low, half);
    EXPECT_EQ(heard(0), 0.0f);
}

TEST_F(SoundMixer, MusicVolumeBelowFullIsHeardAndTheFadeSilencesIt) {
    Sound_control snd;
    snd.music_volume = 255;
    snd.Play_bgm(2);
    ASSERT_GT(snd.bgm[2].handle, 0);
    const float full = peak(snd_test::Render(500));
    snd.music_volume = 100;
    snd.Set_track_volume(2);
    const float lower = peak(snd_test::Render(500));
    EXPECT_GT(full, 0.05f);
    EXPECT_GT(lower, 0.0f);
    EXPECT_LT(lower, full);
    // The track is not stopped yet, so the silence comes from its volume of 0.
    snd.Fade_bgm(0);
    EXPECT_EQ(peak(snd_test::Render(500)), 0.0f);
    snd.Stop_bgm();
}

// The music room starts a track with background loading on: the track must be heard once its
// load ends, not stay silent because the play came while it was still loading.
TEST_F(SoundMixer, ATrackStartedWhileItLoadsIsHeardOnceLoaded) {
    Sound_control snd;
    snd.music_volume = 255;
    // Holding comes before the play, so the load cannot end early; switching background loading
    // off again just after leaves this load pending, as Sys_Is_loading shows.
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    snd.Play_bgm(2);
    Sys_Set_async_load(0);
    ASSERT_GT(snd.bgm[2].handle, 0);
    EXPECT_EQ(Sys_Is_loading(snd.bgm[2].handle), 1);
    EXPECT_EQ(peak(snd_test::Render(500)), 0.0f);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_GT(peak(snd_test::Render(500)), 0.05f);
    snd.Stop_bgm();
    EXPECT_EQ(peak(snd_test::Render(500)), 0.0f);
}

}  // namespace
