/*
 * Checks how STG_set prepares a run: its seed, its default choices, the three ships picked in the
 * menu and the start of a replay. Start_replay does most of the work. It checks the Replay_header,
 * then copies ships, difficulty and seed, derives the starting point from the stage code or the
 * practice fields, and passes the upgrades on to the shared Player_Upgrade. Some tests therefore
 * touch singletons as well as their own STG_set.
 */
#include <gtest/gtest.h>

#include <functional>

#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/STG_set.h"
#include "core/m_ASync.h"

namespace {

// The seed is the product of the six date and time fields, squared, keeping the low 32 bits as a
// signed number. For 2025-1-1 1:01:01 that is 2025 x 2025 = 4100625. The arithmetic has to be
// unsigned, since signed overflow is undefined in C++. A zero hour, minute or second makes the
// whole seed 0.
TEST(STGSet, DateTimeSeedWrapsAsUnsigned32Bit) {
    struct Case {
        int dt[6];
        std::int32_t seed;
    };
    const Case cases[] = {
        {{2025, 1, 1, 1, 1, 1}, 4100625},
        {{2024, 5, 6, 7, 8, 9}, 1465532416},       // 30,602,880 squared, modulo 2^32
        {{2024, 12, 31, 23, 59, 59}, -234732544},  // the product already wraps
        {{2026, 6, 15, 12, 30, 45}, 52741120},     // product above 2^31
        {{2026, 6, 15, 0, 30, 45}, 0},
        {{2026, 6, 15, 12, 0, 45}, 0},
        {{2026, 6, 15, 12, 30, 0}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(STG_set::Date_time_seed(c.dt), c.seed);
}

TEST(STGSet, ConstructorDefaults) {
    m_ASync& a = Singleton<m_ASync>::Get();
    // Makes the seed predictable for this one construction. The singleton is shared by the whole
    // process, so the value is put back to 0 straight afterwards.
    a.loads_pending = 1;  // the random helpers answer 0 while loading
    const STG_set s;
    a.loads_pending = 0;
    EXPECT_EQ(s.seed, 0);
    EXPECT_EQ(s.ship2, 1);
    EXPECT_EQ(s.ship3, 2);
    EXPECT_EQ(s.record, 1);
    EXPECT_EQ(s.practice_boss, -1);
    EXPECT_EQ(s.ending_boss, -1);
    EXPECT_EQ(s.practice_phase, -1);
    EXPECT_EQ(s.practice_level, 1);
    EXPECT_EQ(s.menu_difficulty, 1);
    EXPECT_EQ(s.result_pick3, 2);
    EXPECT_EQ(s.start_stage, 1);
}

// Without free pick, c2 and c3 are positions within the first ship's group of three: ship 4
// belongs to 3-5, so positions 0 and 2 give ships 3 and 5. With free pick they are ship numbers.
// Either way, numbers above 12 become 12, and a first ship of 12 or more fills all three places
// when the pick is not free.
TEST(STGSet, PickRule) {
    struct Case {
        int first, c2, c3;
        bool free_pick;
        int ship1, ship2, ship3;
    };
    const Case cases[] = {
        {4, 0, 2, false, 4, 3, 5},
        {0, 1, 2, false, 0, 1, 2},
        {11, 0, 1, false, 11, 9, 10},
        {12, 0, 1, false, 12, 12, 12},
        {13, 1, 2, false, 12, 12, 12},
        {14, 0, 0, false, 12, 12, 12},
        {4, 9, 14, true, 4, 9, 12},
        {13, 13, 0, true, 12, 12, 0},
        {12, 3, 7, true, 12, 3, 7},
    };
    for (const Case& c : cases) {
        STG_set s;
        s.Store_picks(c.first, c.c2, c.c3, c.free_pick);
        EXPECT_EQ(s.ship1, c.ship1) << c.first << "," << c.c2 << "," << c.c3;
        EXPECT_EQ(s.ship2, c.ship2) << c.first << "," << c.c2 << "," << c.c3;
        EXPECT_EQ(s.ship3, c.ship3) << c.first << "," << c.c2 << "," << c.c3;
    }
}

// A full run restarts at the beginning of its route, whatever stage it reached: codes 1 to 6 and
// -1 start at 1, while 7, 8, -2 and -3 start at 7 with extra set. Only practice starts at the
// recorded stage.
TEST(STGSet, ReplayStartMapsTheHeader) {
    struct Expect {
        int start_stage, stage_part, practice, extra;
    };
    struct Case {
        const char* what;
        std::function<void(Replay_header&)> fill;
        Expect e;
    };
    const Case cases[] = {
        {"stage 1", [](Replay_header& h) { h.stage = 1; }, {1, 0, 0, 0}},
        {"stage 6", [](Replay_header& h) { h.stage = 6; }, {1, 0, 0, 0}},
        {"cleared at 6", [](Replay_header& h) { h.stage = -1; }, {1, 0, 0, 0}},
        {"stage 7", [](Replay_header& h) { h.stage = 7; }, {7, 0, 0, 1}},
        {"stage 8", [](Replay_header& h) { h.stage = 8; }, {7, 0, 0, 1}},
        {"cleared at 7", [](Replay_header& h) { h.stage = -2; }, {7, 0, 0, 1}},
        {"cleared at 8", [](Replay_header& h) { h.stage = -3; }, {7, 0, 0, 1}},
        // Stage code 0 leaves the start of the previous run (here: 5, part 3, practice, extra).
        {"stage 0", [](Replay_header& h) { h.stage = 0; }, {5, 3, 1, 1}},
        {"practice enemy table",
         [](Replay_header& h) {
             h.practice = 1;
             h.stage = 4;
             h.practice_faction = 2;
             h.practice_table = 9;
             h.practice_level = 7;
         },
         {4, 0, 1, 0}},
    };
    for (const Case& c : cases) {
        STG_set s;
        // Leftovers of an earlier run, chosen to differ from the expected results so that a field
        // Start_replay fails to reset shows up.
        s.start_stage = 5;
        s.stage_part = 3;
        s.practice = 1;
        s.extra = 1;
        s.tutorial = 1;
        Replay_header h;
        h.difficulty = 3;
        h.ship1 = 9;
        h.ship2 = 10;
        h.ship3 = 11;
        h.seed = -12345;
        // Runs after the common fields are set, so a case can override them.
        c.fill(h);
        ASSERT_TRUE(s.Start_replay(h)) << c.what;
        EXPECT_EQ(s.start_stage, c.e.start_stage) << c.what;
        EXPECT_EQ(s.stage_part, c.e.stage_part) << c.what;
        EXPECT_EQ(s.practice, c.e.practice) << c.what;
        EXPECT_EQ(s.extra, c.e.extra) << c.what;
        EXPECT_EQ(s.difficulty, 3);
        EXPECT_EQ(s.menu_difficulty, 3);
        EXPECT_EQ(s.ship3, 11);
        EXPECT_EQ(s.seed, -12345);
        EXPECT_EQ(s.tutorial, 0);
        if (h.practice != 0) {
            EXPECT_EQ(s.practice_faction, 2);
            EXPECT_EQ(s.practice_table, 9);
            EXPECT_EQ(s.practice_level, 7);
            EXPECT_EQ(s.practice_boss, -1);
        }
    }
}

// A boss in the header takes precedence over the enemy table, so the faction 1 given here comes
// out as -1. With all_phases set, practice starts at phase 0 and the recorded phase 4 is ignored.
TEST(STGSet, ReplayStartOfABossPractice) {
    for (int all : {0, 1}) {
        STG_set s;
        Replay_header h;
        h.practice = 1;
        h.stage = 3;
        h.practice_boss = 7;
        h.practice_phase = 4;
        h.all_phases = static_cast<std::uint8_t>(all);
        h.practice_faction = 1;
        ASSERT_TRUE(s.Start_replay(h));
        EXPECT_EQ(s.practice_boss, 7);
        EXPECT_EQ(s.practice_faction, -1);
        EXPECT_EQ(s.start_stage, 3);
        EXPECT_EQ(s.practice_phase, all ? 0 : 4);
        EXPECT_EQ(s.all_phases, all);
    }
}

// The stage part comes from the boss kind, not from the header or the previous run. Starting twice
// on the same object shows that neither the 3 nor the -5 is carried over.
TEST(STGSet, ReplayStartOfABossPracticeTakesTheKindsStagePart) {
    STG_set s;
    s.stage_part = 3;
    Replay_header h;
    h.practice = 1;
    h.stage = 6;
    h.practice_boss = 25;  // a stage-6 kind on the far left of its stage
    ASSERT_TRUE(s.Start_replay(h));
    EXPECT_EQ(s.stage_part, -5);
    h.practice_boss = 39;  // the test boss
    h.stage = 1;
    ASSERT_TRUE(s.Start_replay(h));
    EXPECT_EQ(s.stage_part, 0);
}

// The header is checked before anything is stored, so a refused replay leaves ship1 at 4. Ship 1
// is made valid again before the second call, leaving the difficulty as the only reason to refuse.
TEST(STGSet, ReplayStartRefusesValuesThatWouldIndexPastTables) {
    STG_set s;
    s.ship1 = 4;
    Replay_header h;
    h.stage = 1;
    h.ship1 = 15;
    EXPECT_FALSE(s.Start_replay(h));
    EXPECT_EQ(s.ship1, 4);
    h.ship1 = 0;
    h.difficulty = -1;
    EXPECT_FALSE(s.Start_replay(h));
}

// The upgrades go into the Player_Upgrade singleton rather than into s, so the checks read them
// there. Two equal ships in the header are accepted.
TEST(STGSet, ReplayStartTakesTheHeadersUpgrades) {
    STG_set s;
    Replay_header h;
    h.stage = 2;
    h.ship1 = 11;
    h.ship2 = 11;
    h.ship3 = 9;
    h.upgrade_flag[33] = 1;
    h.upgrade_level[0] = 1;
    h.toggle5 = 1;
    ASSERT_TRUE(s.Start_replay(h));
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    EXPECT_EQ(up.Get_life_stock(), 5);
    EXPECT_EQ(up.Value(up.max_hp), 102500);
    EXPECT_EQ(up.Get_total_lv(), 26);
}

}  // namespace
