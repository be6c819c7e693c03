/*
 * Runs the sound service against a backend of plain functions that write plays, loop points,
 * volumes and stops into a shared list, so the tests can check calls, order and values without any
 * audio. Effects take two steps: Play_se stores a request in its slot, and Update_se turns it into
 * calls at the end of the frame. Music starts at once through Play_bgm, or after a countdown
 * through Request_bgm and Update_bgm. The list and the sounding handles are globals, since the
 * backend's functions have no object to keep them in, and the fixture empties them before each
 * test.
 */
#include "services/Sound_control.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "platform/Test_control.h"

namespace {

// What Sound_control asked of the library, in order.
struct Call {
    std::string op;
    int handle;
    // Depends on op: the from_start flag for a play, milliseconds for a loop point, the level for
    // a volume, 0 for a stop.
    int value;
};
std::vector<Call> calls;
std::vector<int> sounding;  // handles that answer "still playing"

// The handle is 100 plus the calls recorded so far, so it is never 0 and differs between two loads
// only if a call was recorded between them. The first load gives 100; after a loop point, a play
// and a volume the next gives at least 103.
int fake_load(const wchar_t*, int, int) { return 100 + static_cast<int>(calls.size()); }
// Mode 3 is music, split by from_start into a fresh loop and a resume; other modes count as a
// single play.
int fake_play(int h, int mode, int from_start) {
    calls.push_back({mode == 3 ? (from_start ? "loop" : "resume") : "once", h, from_start});
    return 0;
}
int fake_loop(int ms, int h) {
    calls.push_back({"loop_start", h, ms});
    return 0;
}
int fake_volume(int v, int h) {
    calls.push_back({"volume", h, v});
    return 0;
}
int fake_stop(int h) {
    calls.push_back({"stop", h, 0});
    return 0;
}
int fake_playing(int h) {
    for (int s : sounding)
        if (s == h) return 1;
    return 0;
}
// Filled by position: fake_loop and fake_volume share a signature, as do fake_stop and
// fake_playing, so a swapped pair would still compile.
const Sound_control::Backend fake = {fake_load, fake_play, fake_loop, fake_volume, fake_stop, fake_playing};

class SoundTest : public ::testing::Test {
protected:
    // The service takes the user's volumes from the save record when it is built.
    bool defaults_ = (Singleton<SAVE_dat>::Get().Set_defaults(), true);
    // Must stay declared below defaults_: members are built in declaration order, and this one
    // reads the save record as it is built.
    Sound_control snd;  // a fresh service for every test
    void SetUp() override {
        test_support::Reset_singletons();
        Sound_control::Set_backend(&fake);
        calls.clear();
        sounding.clear();
        for (int i = 0; i < Sound_control::se_count; ++i) snd.se[i].handle = 1000 + i;
        test_control::Clear_debug_log();
    }
    void TearDown() override { Sound_control::Set_backend(nullptr); }

    // Keeps the order within one kind of call only; a test that needs the order between kinds
    // reads calls itself.
    std::vector<Call> of(const std::string& op) const {
        std::vector<Call> out;
        for (const Call& c : calls)
            if (c.op == op) out.push_back(c);
        return out;
    }
};

TEST_F(SoundTest, RequestsOfAFramePlayOnceAtTheLastVolume) {
    snd.Play_se(3, 255);
    snd.Play_se(3, 100);
    // The last request wins, not the loudest: 155 x 230/255 x 51/255 = 27.96, rounded to 28, where
    // 255 would give 140.
    snd.Play_se(3, 51);
    EXPECT_TRUE(calls.empty());  // nothing plays before the end of the frame
    snd.Update_se();
    ASSERT_EQ(of("once").size(), 1u);
    EXPECT_EQ(of("once")[0].handle, 1003);
    // 255/255 x 155 x 255/255 x 230/255 x 51/255
    EXPECT_EQ(of("volume")[0].value, 28);
    calls.clear();
    snd.Update_se();
    EXPECT_TRUE(calls.empty());
}

// A request's volume is held to 0-255: 400 plays slot 0 as loud as 255 does (240 x 230/255), not
// louder.
TEST_F(SoundTest, RequestVolumesAreHeldToTheirScale) {
    snd.Play_se(0, 400);
    EXPECT_EQ(snd.se[0].request_volume, 255);
    snd.Update_se();
    ASSERT_EQ(of("volume").size(), 1u);
    EXPECT_EQ(of("volume")[0].value, 216);
    snd.Play_se(0, -20);
    EXPECT_EQ(snd.se[0].request_volume, 0);
}

TEST_F(SoundTest, VolumesBelowFullAreQuieterNotSilent) {
    struct Case {
        int effect_volume, slot, request, expected;
    };
    // Slot 4 has a base of 155. At effect volume 1 it comes to 0.55, which rounding lifts to 1
    // where truncation would make it silent; 254 twice gives 138.7, so 139.
    const Case cases[] = {
        {255, 0, 255, 216},  // 240 x 230/255
        {128, 0, 255, 109},
        {1, 4, 255, 1},
        {254, 4, 254, 139},
    };
    for (const Case& c : cases) {
        calls.clear();
        snd.effect_volume = c.effect_volume;
        snd.Play_se(c.slot, c.request);
        snd.Update_se();
        ASSERT_EQ(of("volume").size(), 1u);
        EXPECT_EQ(of("volume")[0].value, c.expected) << c.effect_volume << " " << c.slot;
    }

    snd.music_volume = 128;
    calls.clear();
    snd.Play_bgm(2);
    EXPECT_EQ(of("volume").back().value, 115);  // 230 x 128/255, rounded
    snd.Set_track_volume(2);
    EXPECT_EQ(of("volume").back().value, 115);
    // The fade multiplies the user's volume: 230 x 128/255 x 128/255 = 57.95, so 58.
    snd.Fade_bgm(128);
    EXPECT_EQ(of("volume").back().value, 58);
}

TEST_F(SoundTest, MutedEffectsDropRequests) {
    snd.effect_volume = 0;
    snd.Play_se(10, 255);
    snd.Update_se();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(snd.se[10].request, 0);
    // The muted request is gone, not kept back: raising the volume later must not play a stale
    // sound.
    snd.effect_volume = 255;
    snd.Update_se();
    EXPECT_TRUE(calls.empty());
}

TEST_F(SoundTest, DamageAndChargeSoundsRestartOthersOverlap) {
    for (int slot : {49, 50, 54, 48, 3}) {
        calls.clear();
        sounding = {1000 + slot};
        snd.Play_se(slot, 255);
        snd.Update_se();
        const bool restarts = slot == 49 || slot == 50 || slot == 54;
        ASSERT_EQ(of("stop").size(), restarts ? 1u : 0u) << slot;
        // The first call shows the order: the stop has to come before the new play, or it would
        // cut that one off.
        EXPECT_EQ(calls.front().op, restarts ? "stop" : "once") << slot;
    }
    // Not sounding: nothing to stop.
    calls.clear();
    sounding.clear();
    snd.Play_se(49, 255);
    snd.Update_se();
    EXPECT_TRUE(of("stop").empty());
}

TEST_F(SoundTest, PlayBgmLoopsFromTheTracksLoopPoint) {
    snd.Play_bgm(0);
    ASSERT_EQ(of("loop_start").size(), 1u);
    EXPECT_EQ(of("loop_start")[0].value, 14428);
    ASSERT_EQ(of("loop").size(), 1u);
    EXPECT_EQ(of("volume")[0].value, 230);
    EXPECT_EQ(snd.current_track, 0);
    EXPECT_TRUE(snd.Is_bgm_playing());
    // Kept now because the next Play_bgm sets this field to 0.
    const int first = snd.bgm[0].handle;
    // A new track stops the old one and releases it.
    snd.Play_bgm(5);
    EXPECT_EQ(of("stop").back().handle, first);
    EXPECT_EQ(snd.bgm[0].handle, 0);
    EXPECT_EQ(snd.bgm[0].playing, 0);
    EXPECT_EQ(of("volume").back().value, 250);
    EXPECT_EQ(snd.current_track, 5);
}

TEST_F(SoundTest, TrackNumbersOutsideTheTableAreRefused) {
    // 54 is the first number past the table, and -1 is also what Bgm_number answers for a
    // situation it does not know.
    for (int track : {54, -1, -100}) {
        test_control::Clear_debug_log();
        snd.Play_bgm(track);
        const auto lines = test_control::Debug_lines();
        ASSERT_EQ(lines.size(), 1u) << track;
        EXPECT_NE(lines[0].find(L"Sound_control:曲データの範囲オーバー"), std::wstring::npos);
    }
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(snd.current_track, -1);
}

TEST_F(SoundTest, DelayedStartRunsAfterItsDelay) {
    for (int d : {0, 1, 3}) {
        // Clears the previous round's track; calls is emptied after it, since a stop is recorded
        // too.
        snd.Stop_bgm();
        calls.clear();
        snd.Request_bgm(7, d);
        int started_at = 0;
        for (int n = 1; n <= 6 && started_at == 0; ++n) {
            snd.Update_bgm();
            if (!of("loop").empty()) started_at = n;
        }
        // The start falls on update d + 1: delay 0 starts on the first, delay 3 on the fourth. A
        // track that never starts leaves 0 and fails.
        EXPECT_EQ(started_at, d + 1) << "delay " << d;
        EXPECT_EQ(snd.bgm[7].start_requested, 0);
    }
}

TEST_F(SoundTest, FadePauseResumeAndStop) {
    snd.Play_bgm(3);
    snd.Fade_bgm(0);
    EXPECT_EQ(of("volume").back().value, 0);
    snd.Fade_bgm(-20);
    EXPECT_EQ(snd.fade, 0);
    snd.Play_bgm(4);  // a later track does not use the fade
    EXPECT_EQ(of("volume").back().value, 230);

    snd.Pause_bgm();
    EXPECT_FALSE(snd.Is_bgm_playing());
    EXPECT_NE(snd.bgm[4].handle, 0);  // kept loaded
    calls.clear();
    snd.Resume_bgm();
    ASSERT_EQ(of("resume").size(), 1u);  // from where it stopped
    EXPECT_TRUE(snd.Is_bgm_playing());

    snd.Stop_bgm();
    EXPECT_EQ(snd.current_track, -1);
    calls.clear();
    snd.Resume_bgm();
    EXPECT_TRUE(calls.empty());

    snd.Play_bgm(6);
    // Unlike Stop_bgm, unloading releases the handle but leaves the current track number.
    snd.Unload_bgm();
    EXPECT_EQ(snd.current_track, 6);
    EXPECT_EQ(snd.bgm[6].handle, 0);
}

TEST_F(SoundTest, MusicIsMarkedHeardOutsidePlaybackOnly) {
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    Replay_main& replay = Singleton<Replay_main>::Get();
    replay.playing = 1;
    snd.Play_bgm(20);
    EXPECT_EQ(rec.music_heard[20], 0);
    replay.playing = 0;
    // The delayed start must mark the track as Play_bgm does.
    snd.Request_bgm(20, 0);
    snd.Update_bgm();
    EXPECT_EQ(rec.music_heard[20], 1);
    EXPECT_EQ(rec.music_heard[19], 0);
}

TEST_F(SoundTest, UserVolumesComeFromTheSaveRecord) {
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    rec.bgm_volume = 100;
    rec.se_volume = 50;
    const Sound_control fresh;
    EXPECT_EQ(fresh.music_volume, 100);
    EXPECT_EQ(fresh.effect_volume, 50);
    Singleton<SAVE_dat>::Get().Set_defaults();
}

TEST_F(SoundTest, TrackTableAndSituationNumbers) {
    EXPECT_EQ(std::wstring(snd.bgm[3].path.data()), L"dat/bgm/STAGE_03.ogg");
    EXPECT_EQ(std::wstring(snd.bgm[52].path.data()), L"dat/bgm/ETC_01.ogg");
    EXPECT_EQ(std::wstring(snd.bgm[13].path.data()).rfind(L"dat/bgm/BOSS_", 0), 0u);
    // In row 0, n from 1 to 5 gives 2n - 1 and -n gives 2n, so 3 gives 5 and -3 gives 6; 11 and 12
    // stand for themselves. The other numbers tried fall back to 0, while rows 1 and 2 answer -1
    // outside their range.
    const int row0[][2] = {{1, 1}, {-1, 2}, {2, 3}, {-2, 4}, {3, 5}, {-3, 6}, {4, 7},
                           {-4, 8}, {5, 9}, {-5, 10}, {11, 11}, {12, 12}, {0, 0}, {6, 0}, {-6, 0}, {99, 0}};
    for (auto& r : row0) EXPECT_EQ(snd.Bgm_number(0, r[0]), r[1]) << r[0];
    EXPECT_EQ(snd.Bgm_number(1, 0), 13);
    EXPECT_EQ(snd.Bgm_number(1, 37), 50);
    EXPECT_EQ(snd.Bgm_number(2, 2), 53);
    EXPECT_EQ(snd.Bgm_number(1, 38), -1);
    EXPECT_EQ(snd.Bgm_number(2, -1), -1);
    EXPECT_EQ(snd.Bgm_number(3, 0), -1);
}

}  // namespace
