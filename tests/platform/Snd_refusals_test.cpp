// What the sound calls turn away (handles that are not a ready sound, a null path) and how they
// keep volume and overlapping plays within range, each argument in turn, with the kept ends.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Snd.h"
#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Sound_folder.h"
#include "platform/Wav_maker.h"
#include "platform/detail/Core.h"

namespace {

namespace fs = std::filesystem;


// 16-bit stereo at 44100 Hz, every sample 16384 (half of full scale), so one mixed frame of a
// single play at gain g reads 0.5 g.
std::vector<std::uint8_t> flat_wav(int frames) {
    return wav_maker::make_wav(44100, 2, 16, std::vector<int>(static_cast<std::size_t>(frames) * 2, 16384));
}

class Snd_refusals : public snd_fixture::Sound_folder {
protected:
    void SetUp() override {
        Sound_folder::SetUp();
        write("se/flat.wav", flat_wav(2000));
    }
    void TearDown() override {
        for (int h : handles) Sys_Delete_handle(h);
        handles.clear();
        snd_test::Render(0);
        Sound_folder::TearDown();
    }
    int load(int buffers) { return Sound_folder::load("se/flat.wav", flat_wav(2000), buffers); }
};

TEST_F(Snd_refusals, HandlesThatAreNoReadySoundAreRefusedAndTheSoundingOneGoesOn) {
    // One sound sounding at half volume, 100 frames in; the refused calls must leave it so.
    const int s = load(3);
    ASSERT_GT(s, 0);
    ASSERT_EQ(Snd_Set_volume(128, s), 0);
    ASSERT_EQ(Snd_Set_loop_start(10, s), 0);
    ASSERT_EQ(Snd_Play(s, SND_PLAY_LOOP, 1), 0);
    snd_test::Render(100);
    const int stale = load(1);
    ASSERT_GT(stale, 0);
    Sys_Delete_handle(stale);
    const int other = plat::handle_create(plat::Kind::Model, std::make_shared<plat::Resource>());
    ASSERT_GT(other, 0);
    const std::pair<const char*, int> bad[] = {{"-1", -1}, {"0", 0}, {"released", stale}, {"other kind", other}};
    struct Call {
        const char* name;
        std::function<int(int)> call;
        int want;
    } calls[] = {
        {"play", [](int h) { return Snd_Play(h, SND_PLAY_NORMAL, 1); }, -1},
        {"resume", [](int h) { return Snd_Play(h, SND_PLAY_LOOP, 0); }, -1},
        {"loop start", [](int h) { return Snd_Set_loop_start(0, h); }, -1},
        {"volume", [](int h) { return Snd_Set_volume(255, h); }, -1},
        {"stop", [](int h) { return Snd_Stop(h); }, -1},
        {"is playing", [](int h) { return Snd_Is_playing(h); }, 0},
    };
    for (const Call& c : calls)
        for (const auto& [name, h] : bad) {
            SCOPED_TRACE(std::string(c.name) + " " + name);
            EXPECT_EQ(c.call(h), c.want);
            EXPECT_EQ(snd_test::Position(h), -1);
            EXPECT_EQ(snd_test::Active_voices(s), 1);
            EXPECT_EQ(snd_test::Position(s), 100);
        }
    // Still at volume 128 and still looping: (128 / 255)^2 x 0.5 = 0.125980; 2000 frames on
    // (past the end, back to the loop start) it still sounds.
    const std::vector<float> out = snd_test::Render(2000);
    EXPECT_NEAR(out[0], 0.125980f, 1e-4f);
    EXPECT_EQ(Snd_Is_playing(s), 1);
    EXPECT_NEAR(out.back(), 0.125980f, 1e-4f);
    plat::handle_release(other);

    EXPECT_EQ(Snd_Load(nullptr, 3, -1), -1);
    EXPECT_EQ(Snd_Load(L"se/missing.wav", 3, -1), -1);
}

// 0-255: below is silence, above is full volume; the kept ends sound as themselves.
TEST_F(Snd_refusals, VolumeIsClampedAtBothEnds) {
    struct Case {
        int volume;
        float sample;  // (clamped volume / 255)^2 x 0.5
    } cases[] = {{INT_MIN, 0.0f},     {-1, 0.0f},       {0, 0.0f},      {1, 7.689e-6f /* (1/255)^2 / 2 */},
                 {254, 0.496086f /* (254/255)^2 / 2 */}, {255, 0.5f}, {256, 0.5f}, {INT_MAX, 0.5f}};
    const int s = load(1);
    ASSERT_GT(s, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.volume);
        ASSERT_EQ(Snd_Set_volume(c.volume, s), 0);
        ASSERT_EQ(Snd_Play(s, SND_PLAY_NORMAL, 1), 0);
        const std::vector<float> out = snd_test::Render(1);
        EXPECT_NEAR(out[0], c.sample, 1e-6f);
        EXPECT_NEAR(out[1], c.sample, 1e-6f);
        Snd_Stop(s);
    }
}

// Overlapping plays: fewer than one is one, more than 32 is 32.
TEST_F(Snd_refusals, OverlappingPlaysAreKeptWithinOneTo32) {
    struct Case {
        int buffers, voices;
    } cases[] = {{INT_MIN, 1}, {-1, 1}, {0, 1}, {1, 1}, {2, 2}, {32, 32}, {33, 32}, {INT_MAX, 32}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.buffers);
        const int s = load(c.buffers);
        ASSERT_GT(s, 0);
        for (int i = 0; i < 40; ++i) ASSERT_EQ(Snd_Play(s, SND_PLAY_NORMAL, 1), 0);
        EXPECT_EQ(snd_test::Active_voices(s), c.voices);
        Snd_Stop(s);
    }
}

}  // namespace
