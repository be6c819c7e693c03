#include "services/Controller.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

#include "Reset_singletons.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "platform/Inp.h"
#include "services/Keyboard.h"

namespace {

constexpr std::int32_t default_map[16] = {0, 1, 2, 3, 4, 5, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};

class ControllerTest : public ::testing::Test {
protected:
    Controller& pad = Singleton<Controller>::Get();
    Keyboard& kb = Singleton<Keyboard>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();

    void SetUp() override {
        test_support::Reset_singletons();
        kb.Clear();
        replay.Reset();
        pad.Live_input = Controller::Counter_set{};
        pad.Start_playback();
        pad.Reset_from(default_map);
    }
    void TearDown() override { replay.Reset(); }

    void frame(int bits, std::initializer_list<int> keys = {}, bool runs = true, bool pending = false) {
        char k[256];
        std::memset(k, 0, sizeof k);
        for (int code : keys) k[code] = 1;
        pad.Update_from(bits, k, runs, pending);
    }
};

TEST_F(ControllerTest, CountersCountHeldAndReleasedFrames) {
    frame(1 << 4);
    EXPECT_EQ(pad.Get_press(4), 1);
    EXPECT_EQ(pad.Get_release(4), 0);
    frame(1 << 4);
    frame(1 << 4);
    EXPECT_EQ(pad.Get_press(4), 3);
    frame(0);
    frame(0);
    EXPECT_EQ(pad.Get_press(4), 0);
    EXPECT_EQ(pad.Get_release(4), 2);
    EXPECT_EQ(pad.Get_live_press(4), 0);
    EXPECT_EQ(pad.Get_live_release(4), 2);
}

// One frame of input and the counters of one logical button after it, in the play's set and the live one.
struct Held_step {
    int bits;
    std::initializer_list<int> keys;
    bool runs, pending;
    int press, release, live_press, live_release;
};

struct Held_row {
    const char* name;
    int logical;
    std::initializer_list<Held_step> steps;
};

// The pad bit and the merged key of a button are one held value: both counters step from it, on the
// frames that run, in the play's set and the live one alike.
TEST_F(ControllerTest, PadAndKeyStepOneHeldValue) {
    const int Z = KEY_INPUT_Z, X = KEY_INPUT_X;
    const Held_row rows[] = {
        // Z for two frames, pad button 1 (the same logical button) joins, Z lets go, then the pad: one
        // hold of four frames, then a release counted from its first frame.
        {"key and pad overlap",
         4,
         {{0, {Z}, true, false, 1, 0, 1, 0},
          {0, {Z}, true, false, 2, 0, 2, 0},
          {1 << 4, {Z}, true, false, 3, 0, 3, 0},
          {1 << 4, {}, true, false, 4, 0, 4, 0},
          {0, {}, true, false, 0, 1, 0, 1},
          {0, {}, true, false, 0, 2, 0, 2},
          {0, {Z}, true, false, 1, 0, 1, 0}}},
        // X let go on the keyboard: the release counter counts it from 1, whatever the pad did before.
        {"key release",
         5,
         {{0, {}, true, false, 0, 1, 0, 1},
          {0, {X}, true, false, 1, 0, 1, 0},
          {0, {X}, true, false, 2, 0, 2, 0},
          {0, {}, true, false, 0, 1, 0, 1},
          {0, {}, true, false, 0, 2, 0, 2}}},
        // Pad button 2 hands over to X on one frame, and back: never a fresh press.
        {"hand-over",
         5,
         {{1 << 5, {}, true, false, 1, 0, 1, 0},
          {0, {X}, true, false, 2, 0, 2, 0},
          {0, {X}, true, false, 3, 0, 3, 0},
          {1 << 5, {}, true, false, 4, 0, 4, 0}}},
        // Z goes down on a frame that does not run: nothing counts until one runs, and that is its first.
        {"skipped frames",
         4,
         {{0, {Z}, false, false, 0, 0, 0, 0},
          {0, {Z}, false, false, 0, 0, 0, 0},
          {0, {Z}, true, false, 1, 0, 1, 0},
          {0, {Z}, false, false, 1, 0, 1, 0},
          {0, {}, false, false, 1, 0, 1, 0},
          {0, {}, true, false, 0, 1, 0, 1}}},
        // Z held through pending loads: the play sees it released, then pressed afresh; the live set
        // counts on.
        {"pending loads",
         4,
         {{0, {Z}, true, false, 1, 0, 1, 0},
          {0, {Z}, true, true, 0, 0, 2, 0},
          {0, {Z}, true, true, 0, 0, 3, 0},
          {0, {Z}, true, false, 1, 0, 4, 0}}},
    };
    for (const Held_row& row : rows) {
        SetUp();
        int f = 0;
        for (const Held_step& st : row.steps) {
            frame(st.bits, st.keys, st.runs, st.pending);
            SCOPED_TRACE(testing::Message() << row.name << ", frame " << f++);
            EXPECT_EQ(pad.Get_press(row.logical), st.press);
            EXPECT_EQ(pad.Get_release(row.logical), st.release);
            EXPECT_EQ(pad.Get_live_press(row.logical), st.live_press);
            EXPECT_EQ(pad.Get_live_release(row.logical), st.live_release);
        }
    }

    // Every merged key reaches its logical button.
    const int keys[8] = {KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_RIGHT, KEY_INPUT_UP,
                         KEY_INPUT_Z,    KEY_INPUT_X,    KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT};
    for (int k = 0; k < 8; ++k) {
        SetUp();
        frame(0, {keys[k]});
        for (int j = 0; j < 8; ++j) EXPECT_EQ(pad.Get_press(j) > 0, j == k) << "key " << k << " button " << j;
    }

    // A pad button no logical button maps to steps from its bit alone, and no key reaches it.
    SetUp();
    frame(1 << 9, {Z, X, KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT});
    frame(1 << 9, {Z, X, KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT});
    frame(0, {Z, X, KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT});
    EXPECT_EQ(pad.Game_input.press[9], 0);
    EXPECT_EQ(pad.Game_input.release[9], 1);
    EXPECT_EQ(pad.Live_input.release[9], 1);
    for (int b = 8; b < 16; ++b) EXPECT_EQ(pad.Game_input.press[b], 0) << b;
}

// What the replay records on a frame is the held value the play stepped from, and playback steps the
// same counters from it: the key, its release and a pad-to-key hand-over come back count for count.
TEST_F(ControllerTest, PlaybackRebuildsTheCountersTheRunRead) {
    const int X = KEY_INPUT_X;
    struct Step {
        int bits;
        std::initializer_list<int> keys;
    };
    const Step run[] = {{0, {}}, {0, {X}}, {0, {X}}, {1 << 5, {}}, {1 << 5, {X}}, {0, {X}}, {0, {}}, {0, {}},
                        {0, {X}}, {0, {}}};
    std::vector<std::pair<int, int>> live;
    replay.recording = 1;
    for (const Step& st : run) {
        frame(st.bits, st.keys);
        replay.Record_frame();
        live.emplace_back(pad.Get_press(5), pad.Get_release(5));
    }
    replay.End_recording();
    const std::vector<std::pair<int, int>> expected = {{0, 1}, {1, 0}, {2, 0}, {3, 0}, {4, 0},
                                                       {5, 0}, {0, 1}, {0, 2}, {1, 0}, {0, 1}};
    EXPECT_EQ(live, expected);

    replay.recording = 0;
    replay.playing = 1;
    pad.Reset_from(default_map);
    pad.Start_playback();
    std::vector<std::pair<int, int>> played;
    for (std::size_t f = 0; f < live.size(); ++f) {
        frame(0);
        played.emplace_back(pad.Get_press(5), pad.Get_release(5));
    }
    EXPECT_EQ(played, expected);
}

// A damaged map that puts two logical buttons on one pad button: the button steps once a frame in
// playback as it did in the run.
TEST_F(ControllerTest, PlaybackStepsASharedButtonOnce) {
    const std::int32_t shared[16] = {0, 1, 2, 3, 4, 4, 7, 6, -1, -1, -1, -1, -1, -1, -1, -1};
    pad.Reset_from(shared);
    Replay_input both{};
    both.state[4] = both.state[5] = 1;
    Replay_input none{};
    none.frames = 5;
    replay.records = {both, none};
    replay.playing = 1;
    frame(0);
    frame(0);
    EXPECT_EQ(pad.Get_press(4), 2);
    EXPECT_EQ(pad.Get_press(5), 2);
}

TEST_F(ControllerTest, PendingLoadsReleaseEverythingAndSkippedFramesFreeze) {
    frame(1 << 0);
    frame(1 << 0);
    frame(1 << 0, {}, true, true);
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(pad.Get_press(k), 0);
        EXPECT_EQ(pad.Get_release(k), 0);
    }
    frame(1 << 0);
    EXPECT_EQ(pad.Get_press(0), 1);
    frame(1 << 0, {}, false);
    frame(1 << 0, {}, false);
    EXPECT_EQ(pad.Get_press(0), 1);
    EXPECT_EQ(pad.Get_live_press(0), 4);  // the live set is not cleared by pending loads
    frame(1 << 0);
    EXPECT_EQ(pad.Get_press(0), 2);
}

TEST_F(ControllerTest, PlaybackDrivesGameInputWhileLiveFollowsThePad) {
    Replay_input hold_down{};
    hold_down.state[0] = 1;
    hold_down.state[6] = 1;  // pause is never taken from a replay
    hold_down.frames = 2;
    Replay_input release_all{};
    release_all.frames = 3;
    replay.records = {hold_down, release_all};
    replay.playing = 1;

    const int expected_press[] = {0, 0, 1, 2, 3, 0, 0, 0};
    for (int f = 0; f < 8; ++f) {
        frame(1 << 3, {KEY_INPUT_ESCAPE});  // the player pushes up and pause on the live pad
        EXPECT_EQ(pad.Get_press(0), expected_press[f]) << "frame " << f;
        EXPECT_EQ(pad.Get_press(3), 0);
        EXPECT_EQ(pad.Get_press(6), 0);
        EXPECT_EQ(pad.Get_live_press(3), f + 1);
        EXPECT_EQ(pad.Get_live_press(6), f + 1);
    }
    EXPECT_EQ(pad.playback_index, 2);
}

TEST_F(ControllerTest, PlaybackPastTheLastRecordReleasesAll) {
    Replay_input held{};
    held.state[4] = 1;
    held.frames = 0;
    replay.records = {held};
    replay.playing = 1;
    frame(0);
    EXPECT_EQ(pad.Get_press(4), 1);
    frame(0);
    EXPECT_EQ(pad.Get_press(4), 0);
    EXPECT_EQ(pad.Get_release(4), 1);
}

TEST_F(ControllerTest, UnmappedAndOutOfRangeButtonsReadReleased) {
    // A damaged pad map: -1, a number past the pad and a negative one.
    const std::int32_t bad_map[16] = {0, -1, 99, -7, 4, 5, 7, 6, 3, 3, 3, 3, 3, 3, 3, 3};
    pad.Reset_from(bad_map);
    for (int k = 8; k < 16; ++k) EXPECT_EQ(pad.button_map[k], -1);
    for (int f = 0; f < 3; ++f) frame(0xFFFF, {KEY_INPUT_LEFT, KEY_INPUT_RIGHT, KEY_INPUT_UP});
    for (int k : {1, 2, 3}) {
        EXPECT_EQ(pad.Physical(k), -1);
        EXPECT_EQ(pad.Get_press(k), 0);
        EXPECT_EQ(pad.Get_live_press(k), 0);
    }
    EXPECT_EQ(pad.Get_press(0), 3);
    EXPECT_EQ(pad.Get_press(-1), 0);
    EXPECT_EQ(pad.Get_press(16), 0);

    replay.recording = 1;
    replay.Record_frame();
    EXPECT_EQ(replay.last_state[0], 1);
    for (int k : {1, 2, 3}) EXPECT_EQ(replay.last_state[k], 0);
}

TEST_F(ControllerTest, HeldCountersResumeAsIfThePauseFramesHadNotBeen) {
    // Logical 5 on the pad for three frames, logical 4 released for two: the pause opens there.
    frame(0);
    frame(0);
    frame(1 << 5);
    frame(1 << 5);
    frame(1 << 5);
    pad.Hold_game_input();
    // The pause's frames: the menu reads counters that move (Z pressed once, then held), and the pad
    // button goes on being held.
    for (int f = 0; f < 10; ++f) frame(1 << 5, {KEY_INPUT_Z});
    EXPECT_EQ(pad.Get_press(4), 10);
    EXPECT_EQ(pad.Get_press(5), 13);
    pad.Resume_game_input();
    // The first frame after, both still down: logical 5 goes on from the held 3 (3 + 1), not from 13.
    // Z went down in the pause, so logical 4 counts from the held 0 (0 + 1), its release counter back to
    // 0; the keyboard's own counter of Z does the same.
    frame(1 << 5, {KEY_INPUT_Z});
    EXPECT_EQ(pad.Get_press(5), 4);
    EXPECT_EQ(pad.Get_release(5), 0);
    EXPECT_EQ(pad.Get_press(4), 1);
    EXPECT_EQ(pad.Get_release(4), 0);
    EXPECT_EQ(kb.Get_press(KEY_INPUT_Z), 1);
    // Once: the frame after steps on from there.
    frame(1 << 5, {KEY_INPUT_Z});
    EXPECT_EQ(pad.Get_press(5), 5);
    EXPECT_EQ(pad.Get_press(4), 2);

    // A pause left without resuming (retry, quit) leaves nothing behind: the run's reset drops it.
    pad.Hold_game_input();
    frame(0);
    pad.Resume_game_input();
    pad.Reset_from(default_map);
    frame(1 << 5);
    EXPECT_EQ(pad.Get_press(5), 1);  // from the reset's 0, not from the held 5
}

TEST_F(ControllerTest, ResetTakesTheSaveRecordsMap) {
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    save.Set_defaults();
    save.save_rec.pad_map[4] = 9;
    save.save_rec.pad_map[9] = 3;  // entries past 7 are never taken
    frame(1 << 4);
    pad.Reset();
    EXPECT_EQ(pad.button_map[4], 9);
    EXPECT_EQ(pad.button_map[6], 7);
    EXPECT_EQ(pad.button_map[9], -1);
    EXPECT_EQ(pad.Game_input.press[4], 0);
    save.Set_defaults();
}

TEST_F(ControllerTest, AssignButtonTakesANewButtonAndSwapsFunctionButtons) {
    // Already assigned and only that one held: nothing to take.
    EXPECT_FALSE(pad.Assign_button_from(4, 1 << 4));
    // Directions never qualify.
    EXPECT_FALSE(pad.Assign_button_from(4, 0xF));
    // Button 7 (logical 6's) for logical 4: logical 6 gets logical 4's old button.
    EXPECT_TRUE(pad.Assign_button_from(4, (1 << 4) | (1 << 7)));
    EXPECT_EQ(pad.button_map[4], 7);
    EXPECT_EQ(pad.button_map[6], 4);
    // A button no entry holds: a plain assignment.
    EXPECT_TRUE(pad.Assign_button_from(5, 1 << 12));
    EXPECT_EQ(pad.button_map[5], 12);
    EXPECT_EQ(pad.button_map[4], 7);
    EXPECT_EQ(pad.button_map[6], 4);
    EXPECT_FALSE(pad.Assign_button_from(8, 1 << 9));
    EXPECT_EQ(pad.button_map[8], -1);
    EXPECT_FALSE(pad.Assign_button_from(16, 1 << 9));
    EXPECT_FALSE(pad.Assign_button_from(-1, 1 << 9));
}

}  // namespace
