#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "platform/Snd.h"
#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Wav_maker.h"
#include "platform/Sound_folder.h"
#include "platform/detail/Core.h"

namespace {

namespace fs = std::filesystem;

using wav_maker::make_wav;


// Stereo at the mixer's own rate, so frames map one to one: frame i holds (k(i), -k(i)) with
// k(i) = 8 (i + 1). Reading a mixed frame back tells which source frame (or sum of frames) sounded.
constexpr int kStep = 8;
std::vector<std::uint8_t> ramp_wav(int frames) {
    std::vector<int> s;
    for (int i = 0; i < frames; ++i) {
        s.push_back(kStep * (i + 1));
        s.push_back(-kStep * (i + 1));
    }
    return make_wav(44100, 2, 16, s);
}

// The sum of (source frame + 1) over the voices that made this output frame; 0 for silence.
long ramp_index_sum(const std::vector<float>& out, std::size_t frame) {
    return std::lround(out[frame * 2] * 32768.0 / kStep);
}

std::vector<std::uint8_t> read_file(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

using Sound = snd_fixture::Sound_folder;

TEST_F(Sound, LoopGoesBackToTheLoopStartAtTheEnd) {
    // 1000 frames; 10 ms = 441 frames.
    struct Case {
        int loop_ms;
        long first_after_end;  // source frame heard right after the last one
    } cases[] = {{10, 441}, {0, 0}, {-50, 0}, {22, 970}, {23, 0} /* 1014: past the end loops all */};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.loop_ms);
        int h = load("se/loop.wav", ramp_wav(1000));
        ASSERT_GT(h, 0);
        EXPECT_EQ(Snd_Set_loop_start(c.loop_ms, h), 0);
        ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 1), 0);
        std::vector<float> out = snd_test::Render(1000 + 3 * 1000);
        EXPECT_EQ(ramp_index_sum(out, 999), 1000);
        EXPECT_EQ(ramp_index_sum(out, 1000), c.first_after_end + 1);
        EXPECT_EQ(ramp_index_sum(out, 1001), c.first_after_end + 2);
        // Still going after several turns, and every turn ends on the last frame.
        const long turn = 1000 - c.first_after_end;
        EXPECT_EQ(ramp_index_sum(out, static_cast<std::size_t>(999 + turn)), 1000);
        EXPECT_EQ(Snd_Is_playing(h), 1);
        Sys_Delete_handle(h);
    }
}

TEST_F(Sound, LoopStartMovedWhilePlayingAppliesAtTheNextTurn) {
    int h = load("se/loop.wav", ramp_wav(1000));
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 1), 0);
    snd_test::Render(500);
    Snd_Set_loop_start(20, h);  // frame 882
    std::vector<float> out = snd_test::Render(600);
    EXPECT_EQ(ramp_index_sum(out, 500), 883);
}

TEST_F(Sound, OncePlayEndsAfterItsLastFrame) {
    int h = load("se/once.wav", ramp_wav(300));
    ASSERT_EQ(Snd_Play(h, SND_PLAY_BACK, 1), 0);
    std::vector<float> out = snd_test::Render(299);
    EXPECT_EQ(ramp_index_sum(out, 0), 1);
    EXPECT_FLOAT_EQ(out[1], -out[0]);  // left and right stay apart
    EXPECT_EQ(Snd_Is_playing(h), 1);
    out = snd_test::Render(10);
    EXPECT_EQ(ramp_index_sum(out, 0), 300);
    EXPECT_EQ(ramp_index_sum(out, 1), 0);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    // Normal mode does not wait for the end either.
    ASSERT_EQ(Snd_Play(h, SND_PLAY_NORMAL, 1), 0);
    EXPECT_EQ(Snd_Is_playing(h), 1);
}

TEST_F(Sound, ThreePlaysOverlapAndAFourthTakesOverTheOldest) {
    int h = load("se/hit.wav", ramp_wav(1000));
    Snd_Play(h, SND_PLAY_BACK, 1);  // voice A
    snd_test::Render(100);
    Snd_Play(h, SND_PLAY_BACK, 1);  // B
    snd_test::Render(100);
    Snd_Play(h, SND_PLAY_BACK, 1);  // C
    std::vector<float> out = snd_test::Render(10);
    // A at 200, B at 100, C at 0: their values add up.
    EXPECT_EQ(ramp_index_sum(out, 0), (200 + 1) + (100 + 1) + (0 + 1));
    EXPECT_EQ(snd_test::Active_voices(h), 3);
    Snd_Play(h, SND_PLAY_BACK, 1);  // D replaces A (now at 210), not B (110) or C (10)
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), (110 + 1) + (10 + 1) + (0 + 1));
    EXPECT_EQ(snd_test::Active_voices(h), 3);
    // Voices end one by one; a voice freed by its end is used before any playing one.
    snd_test::Render(1000 - 111);  // B has ended
    EXPECT_EQ(snd_test::Active_voices(h), 2);
    Snd_Play(h, SND_PLAY_BACK, 1);
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), (900 + 1) + (890 + 1) + (0 + 1));
}

TEST_F(Sound, OneBufferRestartsInsteadOfOverlapping) {
    int h = load("se/dmg.wav", ramp_wav(1000), 1);
    Snd_Play(h, SND_PLAY_BACK, 1);
    snd_test::Render(100);
    Snd_Play(h, SND_PLAY_BACK, 1);
    std::vector<float> out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 1);
    EXPECT_EQ(snd_test::Active_voices(h), 1);
}

TEST_F(Sound, StopKeepsThePositionForAResume) {
    int h = load("bgm.wav", ramp_wav(1000));
    // Resuming a handle that never played starts at the beginning.
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 0), 0);
    snd_test::Render(300);
    EXPECT_EQ(Snd_Stop(h), 0);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    std::vector<float> out = snd_test::Render(50);
    EXPECT_EQ(ramp_index_sum(out, 0), 0);
    EXPECT_EQ(Snd_Stop(h), 0);  // a second stop keeps the point
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 0), 0);
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 301);
    // Resuming while it sounds changes nothing.
    Snd_Play(h, SND_PLAY_LOOP, 0);
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 302);
    EXPECT_EQ(snd_test::Active_voices(h), 1);
    // A restart ignores the stop point.
    Snd_Stop(h);
    Snd_Play(h, SND_PLAY_LOOP, 1);
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 1);
}

TEST_F(Sound, ResumeAfterAPlayRanToItsEndStartsOver) {
    int h = load("se/a.wav", ramp_wav(100));
    Snd_Play(h, SND_PLAY_BACK, 1);
    snd_test::Render(40);
    Snd_Stop(h);
    Snd_Play(h, SND_PLAY_BACK, 0);  // from 40 to the end
    snd_test::Render(100);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    Snd_Play(h, SND_PLAY_BACK, 0);
    std::vector<float> out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 1);
}

TEST_F(Sound, VolumeIsClampedAndFollowsACurve) {
    int h = load("se/v.wav", ramp_wav(1000));
    auto level = [&](int volume) {
        Snd_Play(h, SND_PLAY_BACK, 1);
        EXPECT_EQ(Snd_Set_volume(volume, h), 0);
        std::vector<float> out = snd_test::Render(1);
        Snd_Stop(h);
        return out[0] * 32768.0f / kStep;  // frame 0 holds 1 step at full volume
    };
    const float full = level(255);
    EXPECT_FLOAT_EQ(full, 1.0f);
    EXPECT_FLOAT_EQ(level(300), full);
    EXPECT_FLOAT_EQ(level(0), 0.0f);
    EXPECT_FLOAT_EQ(level(-5), 0.0f);
    const float half = level(128);
    EXPECT_GT(half, 0.15f);  // clearly audible
    EXPECT_LT(half, 0.5f);   // yet clearly quieter
    EXPECT_LT(level(64), half);

    // A silent play still runs its course; volume set while sounding applies at once.
    Snd_Play(h, SND_PLAY_BACK, 1);
    Snd_Set_volume(0, h);
    std::vector<float> out = snd_test::Render(500);
    for (float v : out) ASSERT_EQ(v, 0.0f);
    EXPECT_EQ(Snd_Is_playing(h), 1);
    Snd_Set_volume(255, h);
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 501);
}

TEST_F(Sound, LoudOverlapsClipInsteadOfWrapping) {
    std::vector<int> s(200, 30000);
    int h = load("se/loud.wav", make_wav(44100, 2, 16, s));
    for (int i = 0; i < 3; ++i) Snd_Play(h, SND_PLAY_BACK, 1);
    std::vector<float> out = snd_test::Render(10);
    EXPECT_FLOAT_EQ(out[0], 1.0f);
}

TEST_F(Sound, OtherFormatsAreConvertedToTheMixerFormat) {
    // 8-bit mono at half the rate: twice the frames, the same on both sides.
    std::vector<int> s;
    for (int i = 0; i < 1000; ++i) s.push_back(128 + 100);
    int h = load("se/mono8.wav", make_wav(22050, 1, 8, s));
    ASSERT_GT(h, 0);
    EXPECT_NEAR(snd_test::Length(h), 2000, 4);
    Snd_Play(h, SND_PLAY_BACK, 1);
    std::vector<float> out = snd_test::Render(1000);
    EXPECT_NEAR(out[1000], 100.0f / 128.0f, 0.02f);
    EXPECT_EQ(out[1000], out[1001]);

    // Ogg Vorbis: a quarter second of a 441 Hz tone, mono 22050 Hz, peak about 0.5.
    int g = load("bgm/tone.ogg", read_file(fs::path(GAME_FIXTURES) / "sound/tone_441hz_mono_22050.ogg"));
    ASSERT_GT(g, 0);
    EXPECT_NEAR(snd_test::Length(g), 11025, 300);
    Snd_Stop(h);
    Snd_Play(g, SND_PLAY_BACK, 1);
    out = snd_test::Render(4000);
    float peak = 0.0f;
    for (std::size_t i = 1000; i < 4000; ++i) {
        peak = std::max(peak, std::fabs(out[i * 2]));
        ASSERT_NEAR(out[i * 2], out[i * 2 + 1], 1e-6f);
    }
    EXPECT_NEAR(peak, 0.5f, 0.1f);
}

TEST_F(Sound, BrokenFilesFailWithoutACrash) {
    const std::vector<std::uint8_t> wav = ramp_wav(500);
    const std::vector<std::uint8_t> ogg = read_file(fs::path(GAME_FIXTURES) / "sound/tone_441hz_mono_22050.ogg");
    ASSERT_GT(ogg.size(), 1000u);
    std::vector<std::uint8_t> garbage(400);
    for (std::size_t i = 0; i < garbage.size(); ++i) garbage[i] = static_cast<std::uint8_t>(i * 37 + 11);
    auto with_head = [&](const std::string& head, std::size_t size) {
        std::vector<std::uint8_t> b = garbage;
        b.resize(size);
        for (std::size_t i = 0; i < head.size(); ++i) b[i] = static_cast<std::uint8_t>(head[i]);
        return b;
    };
    auto cut = [](const std::vector<std::uint8_t>& b, std::size_t n) {
        return std::vector<std::uint8_t>(b.begin(), b.begin() + static_cast<long>(n));
    };
    std::vector<int> no_frames;
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"empty", {}},
        {"garbage", garbage},
        {"RIFF header only", cut(wav, 12)},
        {"WAV cut in the format chunk", cut(wav, 30)},
        {"WAV cut in the data chunk header", cut(wav, 40)},
        {"WAV without frames", make_wav(44100, 2, 16, no_frames)},
        {"RIFF WAVE then garbage", with_head(std::string("RIFF\x10\x01\0\0WAVEfmt ", 16), 300)},
        {"OggS then garbage", with_head("OggS", 300)},
        {"Ogg cut in its first page", cut(ogg, 40)},
        {"Ogg cut in its setup header", cut(ogg, 1000)},
        // The fixture's pages: headers up to 3424, then one page of audio.
        {"Ogg headers without audio", cut(ogg, 3424)},
        {"Ogg cut inside its audio page", cut(ogg, 3424 + 200)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(load("se/bad.wav", c.bytes), -1);
    }
    // A WAV cut in the middle of its samples plays what is there, as most players do.
    int h = load("se/short.wav", cut(wav, 44 + 4 * 200));
    ASSERT_GT(h, 0);
    EXPECT_EQ(snd_test::Length(h), 200);
    // A missing file fails too.
    EXPECT_EQ(Snd_Load(L"se/none.wav", 3, -1), -1);
    EXPECT_EQ(Snd_Load(nullptr, 3, -1), -1);
}

TEST_F(Sound, InvalidHandlesDoNothing) {
    int stale = load("se/s.wav", ramp_wav(100));
    ASSERT_GT(stale, 0);
    Sys_Delete_handle(stale);
    struct Other : plat::Resource {};
    int image = plat::handle_create(plat::Kind::Image, std::make_shared<Other>());
    for (int h : {-1, 0, stale, image, 999999}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(Snd_Play(h, SND_PLAY_BACK, 1), -1);
        EXPECT_EQ(Snd_Play(h, SND_PLAY_LOOP, 0), -1);
        EXPECT_EQ(Snd_Set_loop_start(100, h), -1);
        EXPECT_EQ(Snd_Set_volume(100, h), -1);
        EXPECT_EQ(Snd_Stop(h), -1);
        EXPECT_EQ(Snd_Is_playing(h), 0);
    }
    plat::handle_release(image);
    std::vector<float> out = snd_test::Render(50);
    for (float v : out) ASSERT_EQ(v, 0.0f);
}

TEST_F(Sound, ReleasingASoundingHandleSilencesIt) {
    int a = load("se/a.wav", ramp_wav(1000));
    int b = load("se/b.wav", ramp_wav(1000));
    Snd_Play(a, SND_PLAY_LOOP, 1);
    Snd_Play(a, SND_PLAY_LOOP, 1);
    Snd_Play(b, SND_PLAY_BACK, 1);
    snd_test::Render(10);
    EXPECT_EQ(Sys_Delete_handle(a), 0);
    EXPECT_EQ(Sys_Delete_handle(a), -1);
    std::vector<float> out = snd_test::Render(10);
    EXPECT_EQ(ramp_index_sum(out, 0), 11);  // only b is left
    EXPECT_EQ(Snd_Is_playing(a), 0);
    Sys_Delete_handle(b);
    out = snd_test::Render(10);
    EXPECT_EQ(ramp_index_sum(out, 0), 0);
}

TEST_F(Sound, BackgroundLoadsPlayOnceReady) {
    write("se/bg.wav", ramp_wav(100));
    write("se/bad.wav", std::vector<std::uint8_t>(64, 0x55));
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    int h = Snd_Load(L"se/bg.wav", 3, -1);
    int bad = Snd_Load(L"se/bad.wav", 3, -1);
    EXPECT_EQ(Snd_Load(L"se/missing.wav", 3, -1), -1);  // at once
    Sys_Set_async_load(0);
    ASSERT_GT(h, 0);
    ASSERT_GT(bad, 0);
    handles.insert(handles.end(), {h, bad});
    EXPECT_EQ(Sys_Is_loading(h), 1);
    // A pending handle sounds nothing yet, but keeps the play for when it is ready.
    EXPECT_EQ(Snd_Play(h, SND_PLAY_BACK, 1), 0);
    EXPECT_EQ(Snd_Play(bad, SND_PLAY_BACK, 1), 0);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    std::vector<float> out = snd_test::Render(10);
    EXPECT_EQ(ramp_index_sum(out, 9), 0);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(Sys_Is_loading(bad), 0);
    EXPECT_EQ(Snd_Is_playing(h), 1);
    EXPECT_EQ(Snd_Play(bad, SND_PLAY_BACK, 1), -1);  // the failed load dropped its play
    out = snd_test::Render(1);
    EXPECT_EQ(ramp_index_sum(out, 0), 1);
}

TEST_F(Sound, WithoutADevicePositionsFollowTheClock) {
    snd_test::Use_manual_mixer(false);
    snd_test::Use_no_device_clock(true);
    EXPECT_FALSE(snd_test::Device_open());
    int once = load("se/once.wav", ramp_wav(4410));  // 100 ms
    int loop = load("bgm.wav", ramp_wav(4410));
    Snd_Set_loop_start(50, loop);  // a 50 ms turn
    Snd_Play(once, SND_PLAY_BACK, 1);
    Snd_Play(loop, SND_PLAY_LOOP, 1);
    snd_test::Advance_no_device_clock_us(60000);
    EXPECT_EQ(Snd_Is_playing(once), 1);
    EXPECT_EQ(snd_test::Position(once), 2646);
    snd_test::Advance_no_device_clock_us(40000);
    EXPECT_EQ(Snd_Is_playing(once), 0);
    // Ten seconds later the loop is where whole turns put it.
    snd_test::Advance_no_device_clock_us(10000000);
    EXPECT_EQ(snd_test::Position(loop), 2205 + (10100 - 100) % 50 * 441 / 10);
    EXPECT_EQ(Snd_Is_playing(loop), 1);
    // Stop and resume work on the clock's position as well.
    snd_test::Advance_no_device_clock_us(10000);
    Snd_Stop(loop);
    snd_test::Advance_no_device_clock_us(500000);
    Snd_Play(loop, SND_PLAY_LOOP, 0);
    EXPECT_EQ(snd_test::Position(loop), 2205 + 441);
    snd_test::Use_no_device_clock(false);
    snd_test::Use_manual_mixer(true);
}

}  // namespace
