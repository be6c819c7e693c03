// What the play reads from the keyboard, the pad or both is what its replay rebuilds: each row is
// played as a player plays it, through the stage controller, frame by frame as the main loop runs them
// (slow motion, pending loads), then saved, loaded and played back; every main-loop frame of the
// playback leaves what the same frame of the run left, and the run does what the row's player meant.
#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "STG_main_test_support.h"
#include "boss/Talk_main.h"
#include "core/GAME_state.h"
#include "effects/Effect_main.h"
#include "platform/Inp.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"

namespace {

constexpr int bomb = 5, slow = 7;

// What one main-loop frame left: clocks, the ship, its gauge, charge and bombs, the talk's line, the
// counters of logical buttons 0-7 the play read, and how many numbers the generator has given.
struct Frame_state {
    int run_frame, stage_frame, state, ship_state, hp, bombs, gauge, charge, charge_flag, talk_line;
    float x, y;
    unsigned long long draws;
    std::vector<int> press, release;
    bool operator==(const Frame_state&) const = default;
};

std::string Describe(const Frame_state& f) {
    std::ostringstream o;
    o << "run_frame " << f.run_frame << " stage_frame " << f.stage_frame << " state " << f.state
      << " ship state " << f.ship_state << " hp " << f.hp << " bombs " << f.bombs << " gauge " << f.gauge
      << " charge " << f.charge << "/" << f.charge_flag << " talk line " << f.talk_line << " at " << f.x
      << "," << f.y << " draws " << f.draws << " press/release";
    for (std::size_t k = 0; k < f.press.size(); ++k) o << " " << f.press[k] << "/" << f.release[k];
    return o.str();
}

Frame_state State_of(const STG_main& s) {
    const Ship_rec& ship = *s.player->ship;
    const Controller& pad = Singleton<Controller>::Get();
    Frame_state f{s.run_frame,
                  s.stage_frame,
                  s.game_state,
                  ship.state,
                  ship.hp,
                  s.player->Get_bomb_count(),
                  ship.special_gauge,
                  ship.charge,
                  ship.charge_flag,
                  s.talk->line,
                  ship.pos->x,
                  ship.pos->y,
                  test_control::Rnd_draws(),
                  {},
                  {}};
    for (int k = 0; k < 8; ++k) {
        f.press.push_back(pad.Get_press(k));
        f.release.push_back(pad.Get_release(k));
    }
    return f;
}

// In [from, to].
bool In(int f, int from, int to) { return f >= from && f <= to; }

struct Span {
    int from = -1, to = -1;
};

// What the player holds, as the frames from-to of each, in this order: the bomb button on the pad, and
// X, left Shift (the slow button) and Z on the keyboard.
struct Held {
    Span pad_bomb, key_x, key_shift, key_z;
};

struct Input {
    int pad = 0;
    std::vector<int> keys;
};

Input Input_at(const Held& h, int f) {
    Input in{In(f, h.pad_bomb.from, h.pad_bomb.to) ? Run_test::Bit(bomb) : 0, {}};
    if (In(f, h.key_x.from, h.key_x.to)) in.keys.push_back(KEY_INPUT_X);
    if (In(f, h.key_shift.from, h.key_shift.to)) in.keys.push_back(KEY_INPUT_LSHIFT);
    if (In(f, h.key_z.from, h.key_z.to)) in.keys.push_back(KEY_INPUT_Z);
    return in;
}

struct Row {
    const char* name;
    bool tutorial;  // the tutorial's stage talks from stage frame 150
    int frames;
    Held held;
    int slow_from = -1;  // slow motion starts with this frame, as a shot effect starts it
    int pending_from = -1, pending_to = -1;
    std::function<void(STG_main&, int f)> before;  // before frame f, in the run and its playback alike
    std::function<void(const std::vector<Frame_state>&)> check;
};

// The ship of second pick 3 with its gauge full from frame 190 on: its bomb button charges the special
// while held (200 a frame up to the gauge, so full on the 20th frame) and fires it on the frame whose
// release count is 1: state 9, gauge 0, the charge flag set; the frame after, the charge loses 10.
void Fill_gauge(STG_main& s, int f) {
    if (f == 190) s.player->ship->special_gauge = 4000;
}
void Check_charged_special(const std::vector<Frame_state>& run) {
    EXPECT_EQ(run[199].ship_state, 0);
    EXPECT_EQ(run[200].charge, 200);
    EXPECT_EQ(run[218].charge, 3800);
    EXPECT_EQ(run[219].charge, 4000);
    EXPECT_EQ(run[229].charge, 4000);
    EXPECT_EQ(run[229].ship_state, 0);
    EXPECT_EQ(run[230].release[bomb], 1);
    EXPECT_EQ(run[230].ship_state, 9);
    EXPECT_EQ(run[230].gauge, 0);
    EXPECT_EQ(run[230].charge_flag, 1);
    EXPECT_EQ(run[231].charge, 3990);
}

// A hold of the bomb button from frame 100 (the ship still invincible, so it does nothing) handed over
// between pad and key at frame 200, focused all along: one press, so no bomb when the ship is back in
// state 0 (from frame 151) and the press count runs on through the hand-over.
void Check_one_hold(const std::vector<Frame_state>& run) {
    EXPECT_EQ(run[100].ship_state, 4);
    for (int f = 100; f <= 259; ++f) ASSERT_EQ(run[f].press[bomb], f - 99) << "frame " << f;
    for (int f = 151; f <= 260; ++f) {
        ASSERT_EQ(run[f].ship_state, 0) << "frame " << f;
        ASSERT_EQ(run[f].bombs, 3) << "frame " << f;
    }
}

const Row rows[] = {
    {"KeyboardChargedSpecial",
     false,
     240,
     {{}, {200, 229}, {}, {}},
     -1,
     -1,
     -1,
     Fill_gauge,
     Check_charged_special},
    {"PadChargedSpecial",
     false,
     240,
     {{200, 229}, {}, {}, {}},
     -1,
     -1,
     -1,
     Fill_gauge,
     Check_charged_special},
    // Slow motion from frame 250: frames 250, 253, 256 ... run. X goes down on 254, which does not run,
    // with the slow button held: the first frame that runs after it, 256, is its first press, and the
    // ship bombs there.
    {"KeyOnASkippedSlowMotionFrame",
     false,
     262,
     {{}, {254, 261}, {240, 261}, {}},
     250,
     -1,
     -1,
     nullptr,
     [](const std::vector<Frame_state>& run) {
         EXPECT_EQ(run[253].ship_state, 0);
         EXPECT_EQ(run[255].press[bomb], 0);
         EXPECT_EQ(run[255].bombs, 3);
         EXPECT_EQ(run[256].press[bomb], 1);
         EXPECT_EQ(run[256].ship_state, 7);
         EXPECT_EQ(run[256].bombs, 2);
         EXPECT_EQ(run[259].press[bomb], 2);
     }},
    {"HoldHandedFromPadToKey",
     false,
     262,
     {{100, 199}, {200, 259}, {90, 261}, {}},
     -1,
     -1,
     -1,
     nullptr,
     Check_one_hold},
    {"HoldHandedFromKeyToPad",
     false,
     262,
     {{200, 259}, {100, 199}, {90, 261}, {}},
     -1,
     -1,
     -1,
     nullptr,
     Check_one_hold},
    // X and the slow key held from frame 100 through loads pending in frames 200-209: the play sees
    // every button released there, and the first frame after is a fresh press of both: the ship bombs.
    {"KeyHeldThroughPendingLoads",
     false,
     214,
     {{}, {100, 213}, {90, 213}, {}},
     -1,
     200,
     209,
     nullptr,
     [](const std::vector<Frame_state>& run) {
         EXPECT_EQ(run[199].press[bomb], 100);
         EXPECT_EQ(run[199].bombs, 3);
         for (int f = 200; f <= 209; ++f) {
             EXPECT_EQ(run[f].press[bomb], 0) << f;
             EXPECT_EQ(run[f].release[bomb], 0) << f;
             EXPECT_EQ(run[f].press[slow], 0) << f;
         }
         EXPECT_EQ(run[209].bombs, 3);
         EXPECT_EQ(run[210].press[bomb], 1);
         EXPECT_EQ(run[210].ship_state, 7);
         EXPECT_EQ(run[210].bombs, 2);
     }},
    // The tutorial's talk runs from frame 150. Slow motion from 160 (160, 163, 166 ... run, to 310); Z
    // goes down on 161, which does not run, and is held to 330: the talk moves on one line, on 163, and
    // no further while Z is held through slow motion and after it; the key's release counts from 1.
    {"ZHeldThroughSlowMotionInATalk",
     true,
     334,
     {{}, {}, {}, {161, 330}},
     160,
     -1,
     -1,
     nullptr,
     [](const std::vector<Frame_state>& run) {
         EXPECT_EQ(run[150].state, GAME_state::Talk);
         EXPECT_EQ(run[162].talk_line, 0);
         EXPECT_EQ(run[163].press[4], 1);
         EXPECT_EQ(run[163].talk_line, 1);
         EXPECT_EQ(run[310].press[4], 50);
         EXPECT_EQ(run[330].press[4], 70);
         EXPECT_EQ(run[330].talk_line, 1);
         EXPECT_EQ(run[331].release[4], 1);
         EXPECT_EQ(run[333].talk_line, 1);
     }},
};

void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

class Held_input_replay : public Standin_run_test, public ::testing::WithParamInterface<Row> {
protected:
    // One main-loop frame: background loads are finished first (or held pending for the row's
    // stretch), then the input, the controller's update, the effects and the drawing, and the
    // slow-motion countdown, in the loop's order.
    static void Loop_frame(STG_main& s, const Input& in, bool pending) {
        test_control::Finish_loads();
        char k[256] = {};
        for (int code : in.keys) k[code] = 1;
        Game_spd& spd = Singleton<Game_spd>::Get();
        const bool runs = spd.Runs_this_frame();
        Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
        Singleton<Controller>::Get().Update_from(in.pad, k, runs, pending);
        s.Update();
        if (runs && !pending) Singleton<Effect_main>::Get().Update();
        s.Draw();
        spd.Count_down();
    }

    // The row's frames, live or in playback (no input then): the state each left.
    static std::vector<Frame_state> Play(const Row& row, bool live) {
        Game_spd& spd = Singleton<Game_spd>::Get();
        spd.on = 0;
        spd.counter = 0;
        spd.divisor = 3;
        test_control::Reset_rnd_draws();
        auto s = Start_in_frame();
        std::vector<Frame_state> states{State_of(*s)};
        for (int f = 1; f < row.frames; ++f) {
            if (f == row.slow_from) spd.Start();
            if (row.before) row.before(*s, f);
            Loop_frame(*s, live ? Input_at(row.held, f) : Input{}, In(f, row.pending_from, row.pending_to));
            states.push_back(State_of(*s));
        }
        return states;
    }
};

TEST_P(Held_input_replay, PlaysBackFrameByFrameAsItRan) {
    const Row& row = GetParam();
    STG_set& set = Singleton<STG_set>::Get();
    set.ship2 = 3;
    set.tutorial = row.tutorial ? 1 : 0;
    Singleton<Player_Upgrade>::Get().Set_up(0, 3, 2);
    const std::vector<Frame_state> live = Play(row, true);
    ASSERT_EQ(live.size(), static_cast<std::size_t>(row.frames));
    {
        SCOPED_TRACE("the run");
        row.check(live);
    }

    Replay_main& replay = Singleton<Replay_main>::Get();
    replay.recording = 0;
    ASSERT_TRUE(replay.Save(5));
    replay.Reset();
    ASSERT_TRUE(replay.Load(5));
    set.play_replay = 1;
    set.record = 0;
    const std::vector<Frame_state> played = Play(row, false);
    ASSERT_EQ(played.size(), live.size());
    {
        SCOPED_TRACE("the playback");
        row.check(played);
    }
    const auto diff = std::mismatch(live.begin(), live.end(), played.begin());
    if (diff.first != live.end())
        ADD_FAILURE() << "frame " << diff.first - live.begin()
                      << " differs\n  run:      " << Describe(*diff.first)
                      << "\n  playback: " << Describe(*diff.second);
}

INSTANTIATE_TEST_SUITE_P(Rows, Held_input_replay, ::testing::ValuesIn(rows),
                         [](const ::testing::TestParamInfo<Row>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
