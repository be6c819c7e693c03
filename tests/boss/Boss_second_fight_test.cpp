// What the pattern routines keep beyond a phase lives in the boss's own values, and a second fight on
// the same boss object (the second boss section of a stage) starts from their defaults.
#include "Boss_fixture.h"

namespace {

using Second_fight = Boss_fight;

// Kind 27 phase 9 keeps its sweep cycle in the boss: the count starts at t = 60 with 1, so at t it is
// t - 59; it reaches the period 120 at t = 179, where the period becomes 120 - 5 = 115 and the count 0;
// at t = 199 the count is 199 - 179 = 20. Then a second fight: every kept value is back at the value
// the routines start from (0, the sweep period 120, kind 18's dash gap and wait 50, the bar countdown of kind 31 100).
TEST_F(Second_fight, StartsFromTheDefaultsOfEveryKeptValue) {
    Start(27, 9, 0);
    Run(200);  // t = 0 .. 199
    Pattern_state& k = boss->kept;
    EXPECT_EQ(k.kind_27.sweep_period, 115);
    EXPECT_EQ(k.kind_27.sweep_count, 20);

    // What other fights of the stage could have left.
    k.kind_6.x_1 = 0.5f;
    k.kind_6.x_2 = 0.25f;
    k.kind_18.dash_gap = 6;
    k.kind_18.dash_wait = 3;
    k.kind_18.dash_corner = 2;
    k.kind_18.started = true;
    k.kind_21.Saved_boss_x = 1.0f;
    k.kind_21.Saved_boss_y = 2.0f;
    k.kind_22.Attack_pick = 3;
    k.kind_22.Marked_x = 4.0f;
    k.kind_22.Marked_y = 5.0f;
    k.kind_23.Afterimage_pos[0][7] = 6.0f;
    k.kind_23.Afterimage_pos[1][300] = 7.0f;
    k.kind_23.Afterimage_cell[0] = 8;
    k.kind_23.Satellite_x[6] = 9.0f;
    k.kind_23.Satellite_y[0] = 10.0f;
    k.kind_26.Ring_base_angle = 1.5;
    k.kind_26.Corridor_line_y = 11.0f;
    k.kind_27.stream_base = 2.5;
    k.kind_28.Gather_x = 12.0f;
    k.kind_28.Gather_y = 13.0f;
    k.kind_28.Ring_angle = 3.5;
    k.kind_28.Stage2_frames = 14.0;
    k.kind_28.Stage3_frames = 15.0;
    k.kind_29.stored_aim = 4.5;
    k.kind_30.spell_stage = 3;
    k.kind_31.row_on[2] = true;
    k.kind_31.row_laser[9][1] = 16;
    k.kind_31.spawn_wait = 17;

    // The stage's second boss comes in on the same object, as the last stage's second section does it.
    boss->Start_boss(28, 1, -1, 0);
    EXPECT_EQ(k.kind_6.x_1, 0.0f);
    EXPECT_EQ(k.kind_6.x_2, 0.0f);
    EXPECT_EQ(k.kind_18.dash_gap, 50);
    EXPECT_EQ(k.kind_18.dash_wait, 50);
    EXPECT_EQ(k.kind_18.dash_corner, 0);
    EXPECT_FALSE(k.kind_18.started);
    EXPECT_EQ(k.kind_21.Saved_boss_x, 0.0f);
    EXPECT_EQ(k.kind_21.Saved_boss_y, 0.0f);
    EXPECT_EQ(k.kind_22.Attack_pick, 0);
    EXPECT_EQ(k.kind_22.Marked_x, 0.0f);
    EXPECT_EQ(k.kind_22.Marked_y, 0.0f);
    EXPECT_EQ(k.kind_23.Afterimage_pos[0][7], 0.0f);
    EXPECT_EQ(k.kind_23.Afterimage_pos[1][300], 0.0f);
    EXPECT_EQ(k.kind_23.Afterimage_cell[0], 0);
    EXPECT_EQ(k.kind_23.Satellite_x[6], 0.0f);
    EXPECT_EQ(k.kind_23.Satellite_y[0], 0.0f);
    EXPECT_EQ(k.kind_26.Ring_base_angle, 0.0);
    EXPECT_EQ(k.kind_26.Corridor_line_y, 0.0f);
    EXPECT_EQ(k.kind_27.stream_base, 0.0);
    EXPECT_EQ(k.kind_27.sweep_period, 120);
    EXPECT_EQ(k.kind_27.sweep_count, 0);
    EXPECT_EQ(k.kind_28.Gather_x, 0.0f);
    EXPECT_EQ(k.kind_28.Gather_y, 0.0f);
    EXPECT_EQ(k.kind_28.Ring_angle, 0.0);
    EXPECT_EQ(k.kind_28.Stage2_frames, 0.0);
    EXPECT_EQ(k.kind_28.Stage3_frames, 0.0);
    EXPECT_EQ(k.kind_29.stored_aim, 0.0);
    EXPECT_EQ(k.kind_30.spell_stage, 0);
    EXPECT_FALSE(k.kind_31.row_on[2]);
    EXPECT_EQ(k.kind_31.row_laser[9][1], 0);
    EXPECT_EQ(k.kind_31.spawn_wait, 100);
}

// Each routine reads and writes its kept values in the boss, the player held at (200, 400) and the boss
// at (200, 100), from a phase's t = 0 for the given frames.
TEST_F(Second_fight, EachKindKeepsItsValuesInTheBoss) {
    const struct {
        const char* what;
        int kind, phase, frames;
        float (*read)(const Pattern_state&);
        float expected;
    } cases[] = {
        // The volley fired at t = 0 is 50 frames old at t = 50: the boss's place then.
        {"kind 21 saved x", 21, 7, 51, [](const Pattern_state& k) { return k.kind_21.Saved_boss_x; }, 200.0f},
        {"kind 21 saved y", 21, 7, 51, [](const Pattern_state& k) { return k.kind_21.Saved_boss_y; }, 100.0f},
        // The column is marked at f = 0, the row at f = 200.
        {"kind 22 marked x", 22, 5, 201, [](const Pattern_state& k) { return k.kind_22.Marked_x; }, 200.0f},
        {"kind 22 marked y", 22, 5, 201, [](const Pattern_state& k) { return k.kind_22.Marked_y; }, 400.0f},
        // Refilled with the boss's place at t = 0, the newest entry that place too.
        {"kind 23 oldest x", 23, 4, 1, [](const Pattern_state& k) { return k.kind_23.Afterimage_pos[0][0]; },
         200.0f},
        {"kind 23 newest y", 23, 4, 1,
         [](const Pattern_state& k) { return k.kind_23.Afterimage_pos[1][300]; }, 100.0f},
        // W / 2 + 140 - 50 sin((0 + 200) x 0.0078539816339725) = 200 + 140 - 50 sin(pi / 2) = 290.
        {"kind 26 corridor", 26, 7, 1, [](const Pattern_state& k) { return k.kind_26.Corridor_line_y; },
         290.0f},
        // Below u = 100 the gather point is the boss.
        {"kind 28 gather x", 28, 7, 1, [](const Pattern_state& k) { return k.kind_28.Gather_x; }, 200.0f},
        {"kind 28 gather y", 28, 7, 1, [](const Pattern_state& k) { return k.kind_28.Gather_y; }, 100.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.kind, c.phase, 0);
        Run(c.frames);
        EXPECT_FLOAT_EQ(c.read(boss->kept), c.expected);
    }
}

}  // namespace
