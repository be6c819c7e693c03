// Long sounds decoded while they play: they must sound exactly as the whole decode does, start
// when a background load ends, and hold little decoded audio.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Ogg_maker.h"
#include "platform/Snd.h"
#include "platform/Snd_test_control.h"
#include "platform/Sound_folder.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Wav_maker.h"
#include "platform/detail/Core.h"
#include "platform/detail/Mixer.h"

namespace {

namespace fs = std::filesystem;

constexpr long kRate = 44100;

// A 6-second stereo track at the mixer's rate, made once for the whole suite.
const std::vector<std::uint8_t>& track() {
    static const std::vector<std::uint8_t> t = ogg_maker::encode(ogg_maker::music(6.0, 2, kRate), 2, kRate);
    return t;
}

// The whole decode of the same bytes: what the track sounded like before it was streamed.
const plat::snd::Pcm& reference() {
    static const std::shared_ptr<const plat::snd::Pcm> p = plat::snd::decode_sound(track());
    return *p;
}

// The mixer's output for source frame f at full volume.
float ref(std::size_t f, int side) {
    return reference().samples[f * 2 + static_cast<std::size_t>(side)] / 32768.0f;
}

// Compares out (from output frame `at` on) with the reference frames first..first + n; returns
// the number of frames that differ, so that a failure says how much went wrong, not 600 000 times.
long mismatches(const std::vector<float>& out, std::size_t at, std::size_t first, std::size_t n) {
    long bad = 0;
    for (std::size_t i = 0; i < n; ++i)
        if (out[(at + i) * 2] != ref(first + i, 0) || out[(at + i) * 2 + 1] != ref(first + i, 1)) ++bad;
    return bad;
}

bool silent(const std::vector<float>& out, std::size_t at, std::size_t n) {
    for (std::size_t i = at * 2; i < (at + n) * 2; ++i)
        if (out[i] != 0.0f) return false;
    return true;
}

class SoundStream : public snd_fixture::Sound_folder {
protected:
    void SetUp() override {
        Sound_folder::SetUp();
        ASSERT_GT(track().size(), 10000u);
        ASSERT_GT(reference().frames(), 5u * kRate);
    }
    void TearDown() override {
        for (int h : handles) Sys_Delete_handle(h);
        handles.clear();
        snd_test::Render(1);  // lets the worker drop the silenced voices' buffers
        test_control::Hold_loads(false);
        test_control::Finish_loads();
        test_control::Clear_debug_log();
        Sound_folder::TearDown();
    }
};

TEST_F(SoundStream, ALoopedTrackGivesTheWholeDecodesSamplesOverThreeTurns) {
    const long long held_before = snd_test::Decoded_bytes_held();
    int h = load("bgm/track.ogg", track());
    ASSERT_GT(h, 0);
    EXPECT_TRUE(snd_test::Is_streamed(h));
    const auto len = static_cast<std::size_t>(snd_test::Length(h));
    ASSERT_EQ(len, reference().frames());
    EXPECT_EQ(snd_test::Decoded_bytes_held(), held_before);  // loaded, nothing decoded

    // 2.5 s = frame 110250: a loop start in the middle of a block and of an Ogg page.
    ASSERT_EQ(Snd_Set_loop_start(2500, h), 0);
    const std::size_t loop = 110250;
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 1), 0);
    const std::size_t turn = len - loop;
    std::vector<float> out = snd_test::Render(static_cast<int>(len + 2 * turn + 1000));
    EXPECT_EQ(mismatches(out, 0, 0, len), 0);
    EXPECT_EQ(mismatches(out, len, loop, turn), 0);
    EXPECT_EQ(mismatches(out, len + turn, loop, turn), 0);
    EXPECT_EQ(mismatches(out, len + 2 * turn, loop, 1000), 0);
    EXPECT_EQ(Snd_Is_playing(h), 1);

    // While it plays it holds a small buffer, far from the 1 MB the whole decode of 6 s takes.
    const long long held = snd_test::Decoded_bytes_held() - held_before;
    EXPECT_GT(held, 0);
    EXPECT_LE(held, 256 * 1024);
    // The volume curve is the whole decode's.
    Snd_Set_volume(128, h);
    out = snd_test::Render(1);
    EXPECT_FLOAT_EQ(out[0], ref(loop + 1000, 0) * plat::snd::volume_gain(128));
    // Silent again, it holds nothing.
    Snd_Stop(h);
    snd_test::Render(1);
    EXPECT_EQ(snd_test::Decoded_bytes_held(), held_before);
}

TEST_F(SoundStream, OtherFormatsStreamAsTheWholeDecodeConvertsThem) {
    // Converted run by run, with the resampler lined up on the whole conversion's frames: the
    // same frames, also at the loop seam and in a last unit cut short (6.003 s at 48 kHz ends
    // 144 frames into a unit of 160).
    struct Case {
        long rate;
        int channels;
    } cases[] = {{44100, 1}, {22050, 1}, {48000, 2}, {32000, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::vector<std::uint8_t> bytes =
            ogg_maker::encode(ogg_maker::music(6.003, c.channels, c.rate), c.channels, c.rate);
        const std::shared_ptr<const plat::snd::Pcm> whole = plat::snd::decode_sound(bytes);
        ASSERT_TRUE(whole);
        int h = load("bgm/other.ogg", bytes);
        ASSERT_TRUE(snd_test::Is_streamed(h));
        const auto len = static_cast<std::size_t>(snd_test::Length(h));
        EXPECT_NEAR(static_cast<double>(len), static_cast<double>(whole->frames()), 2.0);
        const std::size_t loop = 88200;
        Snd_Set_loop_start(2000, h);
        Snd_Play(h, SND_PLAY_LOOP, 1);
        const std::size_t n = std::min(len, whole->frames());
        std::vector<float> out = snd_test::Render(static_cast<int>(len + 44100));
        long bad = 0;
        auto compare = [&](std::size_t at, std::size_t first, std::size_t count) {
            for (std::size_t i = 0; i < count * 2; ++i)
                if (out[at * 2 + i] != whole->samples[first * 2 + i] / 32768.0f) ++bad;
        };
        compare(0, 0, n);
        compare(len, loop, 44100);
        EXPECT_EQ(bad, 0);
        Sys_Delete_handle(h);
        handles.pop_back();
    }
}

// A PCM WAV file of `seconds` of the test music, in 8-bit (unsigned) or 16-bit samples.
std::vector<std::uint8_t> music_wav(double seconds, long rate, int channels, int bits) {
    const std::vector<std::int16_t> s = ogg_maker::music(seconds, channels, rate);
    std::vector<int> samples;
    samples.reserve(s.size());
    for (std::int16_t v : s) samples.push_back(bits == 8 ? (v >> 8) + 128 : v);
    return wav_maker::make_wav(static_cast<int>(rate), channels, bits, samples);
}

TEST_F(SoundStream, LongWavsStreamWithTheWholeDecodesFrames) {
    struct Case {
        long rate;
        int channels;
        int bits;
    } cases[] = {{44100, 2, 16}, {22050, 1, 8}, {48000, 2, 16}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::vector<std::uint8_t> bytes = music_wav(6.003, c.rate, c.channels, c.bits);
        const std::shared_ptr<const plat::snd::Pcm> whole = plat::snd::decode_sound(bytes);
        ASSERT_TRUE(whole);
        int h = load("bgm/long.wav", bytes);
        ASSERT_TRUE(snd_test::Is_streamed(h));
        const auto len = static_cast<std::size_t>(snd_test::Length(h));
        EXPECT_NEAR(static_cast<double>(len), static_cast<double>(whole->frames()), 2.0);
        Snd_Set_loop_start(2000, h);
        Snd_Play(h, SND_PLAY_LOOP, 1);
        const std::size_t n = std::min(len, whole->frames());
        std::vector<float> out = snd_test::Render(static_cast<int>(len + 44100));
        long bad = 0;
        for (std::size_t i = 0; i < n * 2; ++i)
            if (out[i] != whole->samples[i] / 32768.0f) ++bad;
        for (std::size_t i = 0; i < 44100 * 2; ++i)
            if (out[len * 2 + i] != whole->samples[88200 * 2 + i] / 32768.0f) ++bad;
        EXPECT_EQ(bad, 0);
        Sys_Delete_handle(h);
        handles.pop_back();
    }
}

TEST_F(SoundStream, ALoopStartMovedWhilePlayingAppliesAtTheNextTurnWithoutAGap) {
    int h = load("bgm/track.ogg", track());
    const auto len = static_cast<std::size_t>(snd_test::Length(h));
    Snd_Play(h, SND_PLAY_LOOP, 1);
    // Near the end the worker has already gone round to the old loop start, 0.
    snd_test::Render(static_cast<int>(len - 10000));
    Snd_Set_loop_start(2500, h);
    std::vector<float> out = snd_test::Render(20000);
    EXPECT_EQ(mismatches(out, 0, len - 10000, 10000), 0);
    EXPECT_EQ(mismatches(out, 10000, 110250, 10000), 0);
}

TEST_F(SoundStream, StopAndResumeContinueTheStream) {
    int h = load("bgm/track.ogg", track());
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 1), 0);
    std::vector<float> out = snd_test::Render(100001);
    ASSERT_EQ(Snd_Stop(h), 0);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    out = snd_test::Render(5000);
    EXPECT_TRUE(silent(out, 0, 5000));
    ASSERT_EQ(Snd_Play(h, SND_PLAY_LOOP, 0), 0);
    out = snd_test::Render(50000);
    EXPECT_EQ(mismatches(out, 0, 100001, 50000), 0);
    // A restart ignores the stop point, and a second restart overlaps the first.
    Snd_Stop(h);
    Snd_Play(h, SND_PLAY_LOOP, 1);
    out = snd_test::Render(20000);
    EXPECT_EQ(mismatches(out, 0, 0, 20000), 0);
    Snd_Play(h, SND_PLAY_BACK, 1);
    out = snd_test::Render(1);
    EXPECT_FLOAT_EQ(out[0], ref(20000, 0) + ref(0, 0));
    EXPECT_EQ(snd_test::Active_voices(h), 2);
    // A play that does not loop ends after its last frame.
    Snd_Stop(h);
    Snd_Play(h, SND_PLAY_BACK, 1);
    const auto len = static_cast<std::size_t>(snd_test::Length(h));
    out = snd_test::Render(static_cast<int>(len - 10));
    EXPECT_EQ(Snd_Is_playing(h), 1);
    out = snd_test::Render(20);
    EXPECT_EQ(mismatches(out, 0, len - 10, 10), 0);
    EXPECT_TRUE(silent(out, 10, 10));
    EXPECT_EQ(Snd_Is_playing(h), 0);
}

TEST_F(SoundStream, WithoutADeviceAStreamedPlayEndsAfterItsLength) {
    snd_test::Use_manual_mixer(false);
    snd_test::Use_no_device_clock(true);
    int h = load("bgm/track.ogg", track());  // 6 s
    Snd_Play(h, SND_PLAY_BACK, 1);
    snd_test::Advance_no_device_clock_us(5990000);
    EXPECT_EQ(Snd_Is_playing(h), 1);
    EXPECT_EQ(snd_test::Position(h), 264159);  // 5.99 s x 44100
    snd_test::Advance_no_device_clock_us(20000);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    snd_test::Use_no_device_clock(false);
    snd_test::Use_manual_mixer(true);
}

TEST_F(SoundStream, APlayAskedForDuringTheLoadStartsWhenItIsReady) {
    write("bgm/track.ogg", track());
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    const int h = Snd_Load(L"bgm/track.ogg", 3, -1);
    const int stopped = Snd_Load(L"bgm/track.ogg", 3, -1);
    Sys_Set_async_load(0);
    ASSERT_GT(h, 0);
    ASSERT_GT(stopped, 0);
    handles.insert(handles.end(), {h, stopped});
    ASSERT_EQ(Sys_Is_loading(h), 1);
    // As the music service starts a track: loop point, play, volume, all while pending.
    EXPECT_EQ(Snd_Set_loop_start(2500, h), 0);
    EXPECT_EQ(Snd_Play(h, SND_PLAY_LOOP, 1), 0);
    EXPECT_EQ(Snd_Set_volume(255, h), 0);
    EXPECT_EQ(Snd_Is_playing(h), 0);
    // A stop before the load ends takes the play back; the resume after it starts at 0.
    EXPECT_EQ(Snd_Play(stopped, SND_PLAY_LOOP, 1), 0);
    EXPECT_EQ(Snd_Stop(stopped), 0);
    std::vector<float> out = snd_test::Render(1000);
    EXPECT_TRUE(silent(out, 0, 1000));

    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Sys_Is_loading(h), 0);
    EXPECT_EQ(Snd_Is_playing(h), 1);
    EXPECT_EQ(Snd_Is_playing(stopped), 0);
    const auto len = static_cast<std::size_t>(snd_test::Length(h));
    out = snd_test::Render(static_cast<int>(len + 100));
    EXPECT_EQ(mismatches(out, 0, 0, len), 0);  // from its start, not from where time had gone on
    EXPECT_EQ(mismatches(out, len, 110250, 100), 0);
    Snd_Play(stopped, SND_PLAY_BACK, 0);
    out = snd_test::Render(1);
    EXPECT_FLOAT_EQ(out[0], ref(110250 + 100, 0) + ref(0, 0));

    // A handle released while it loads takes nothing with it.
    test_control::Hold_loads(true);
    Sys_Set_async_load(1);
    const int gone = Snd_Load(L"bgm/track.ogg", 3, -1);
    Sys_Set_async_load(0);
    Snd_Play(gone, SND_PLAY_LOOP, 1);
    EXPECT_EQ(Sys_Delete_handle(gone), 0);
    EXPECT_EQ(Snd_Play(gone, SND_PLAY_LOOP, 1), -1);
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    EXPECT_EQ(Snd_Is_playing(gone), 0);
}

TEST_F(SoundStream, DamageMidStreamGivesSilenceAndOneMessage) {
    // Spoil the body of a page in the middle: its check sum fails and the page is lost.
    std::vector<std::uint8_t> bytes = track();
    const std::vector<std::size_t> pages = ogg_maker::page_offsets(bytes);
    ASSERT_GE(pages.size(), 6u);
    const std::size_t page = pages[pages.size() / 2];
    for (std::size_t i = 60; i < 90; ++i) bytes[page + i] ^= 0x5A;
    test_control::Clear_debug_log();
    int h = load("bgm/damaged.ogg", bytes);
    ASSERT_GT(h, 0);
    ASSERT_TRUE(snd_test::Is_streamed(h));
    const auto len = static_cast<std::size_t>(snd_test::Length(h));
    Snd_Play(h, SND_PLAY_LOOP, 1);
    std::vector<float> out = snd_test::Render(static_cast<int>(2 * len));
    // The first quarter is intact; the last quarter is silent; the loop brings the start back.
    EXPECT_EQ(mismatches(out, 0, 0, len / 4), 0);
    EXPECT_TRUE(silent(out, len - len / 4, len / 4));
    EXPECT_EQ(mismatches(out, len, 0, len / 4), 0);
    EXPECT_EQ(Snd_Is_playing(h), 1);
    // One line for the sound, however often the loop meets the damage.
    const std::vector<std::wstring> lines = test_control::Debug_lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find(L"damaged"), std::wstring::npos);
}

TEST_F(SoundStream, FiftyFourLoadedTracksHoldNoDecodedAudio) {
    const long long before = snd_test::Decoded_bytes_held();
    write("bgm/track.ogg", track());
    for (int i = 0; i < 54; ++i) {
        int h = Snd_Load(L"bgm/track.ogg", 3, -1);
        ASSERT_GT(h, 0);
        handles.push_back(h);
    }
    EXPECT_EQ(snd_test::Decoded_bytes_held(), before);
    for (int h : handles) Snd_Play(h, SND_PLAY_LOOP, 1);
    snd_test::Render(10000);
    // Even all playing at once: 54 small buffers, under 10 MB (the whole decode: 57 MB).
    EXPECT_LT(snd_test::Decoded_bytes_held() - before, 10LL * 1024 * 1024);
    // Short sounds are still decoded whole.
    const std::vector<std::uint8_t> shortish = ogg_maker::encode(ogg_maker::music(1.0, 2, kRate), 2, kRate);
    int s = load("bgm/short.ogg", shortish);
    ASSERT_GT(s, 0);
    EXPECT_FALSE(snd_test::Is_streamed(s));
}

}  // namespace

// A loop start inside a conversion unit (in_unit frames of the file giving out_unit at the mixer's
// rate): the turn starts at that frame of the whole conversion, not at the unit's first. 2010 ms is
// frame 2010 x 44100 / 1000 = 88641 (odd: one frame into a unit of 2 at 22050 Hz); 2003 ms is
// frame 88332 = 147 x 600 + 132 (48 kHz: units of 147) = 441 x 200 + 132 (32 kHz: units of 441).
TEST_F(SoundStream, ALoopStartInsideAConversionUnitStartsAtItsOwnFrame) {
    struct Case {
        long rate;
        int channels;
        int loop_ms;
        std::size_t loop_frame;
    } cases[] = {{22050, 1, 2010, 88641}, {48000, 2, 2003, 88332}, {32000, 2, 2003, 88332}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.rate);
        const std::vector<std::uint8_t> bytes =
            ogg_maker::encode(ogg_maker::music(6.0, c.channels, c.rate), c.channels, c.rate);
        const std::shared_ptr<const plat::snd::Pcm> whole = plat::snd::decode_sound(bytes);
        ASSERT_TRUE(whole);
        int h = load("bgm/unit.ogg", bytes);
        ASSERT_TRUE(snd_test::Is_streamed(h));
        const auto len = static_cast<std::size_t>(snd_test::Length(h));
        ASSERT_GT(len, c.loop_frame + 22050);
        Snd_Set_loop_start(c.loop_ms, h);
        Snd_Play(h, SND_PLAY_LOOP, 1);
        std::vector<float> out = snd_test::Render(static_cast<int>(len + 22050));
        long bad = 0;
        for (std::size_t i = 0; i < 22050 * 2; ++i)
            if (out[len * 2 + i] != whole->samples[c.loop_frame * 2 + i] / 32768.0f) ++bad;
        EXPECT_EQ(bad, 0);
        Sys_Delete_handle(h);
        handles.pop_back();
    }
}
