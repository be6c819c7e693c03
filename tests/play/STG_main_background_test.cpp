// What the stage controller hands down to its background every play frame: the holder's frame and
// boss fields, and the scenery's counters, flags and the dialogue's scenery switch.
#include <gtest/gtest.h>

#include "STG_main_test_support.h"
#include "boss/Talk_main.h"
#include "scenery/Back_main.h"

namespace {

using StageBackground = Run_test;

TEST_F(StageBackground, PlayFrameRefreshesTheHolderAndTheScenery) {
    STG_main s;
    Back_main& back = *s.back;
    Back_3d& scenery = *back.scenery;
    EXPECT_EQ(back.frame, 0);
    EXPECT_EQ(scenery.frame, -1);
    scenery.figure_frame = 77;
    s.talk->scenery_switch = 1;
    Frame(s);
    EXPECT_EQ(back.frame, 1);
    EXPECT_EQ(scenery.frame, 0);
    EXPECT_EQ(scenery.talk_break, 1);  // the dialogue's breaking cue reaches the scenery
    EXPECT_EQ(back.game_state, s.game_state);
    EXPECT_EQ(back.boss_present, 0);
    EXPECT_EQ(scenery.boss_present, 0);
    EXPECT_EQ(back.spell_value, 0);
    EXPECT_EQ(scenery.figure_frame, 0);  // no spell card: the figure scene starts over
}

}  // namespace
