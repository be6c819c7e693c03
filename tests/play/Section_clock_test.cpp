// The scenery's section clock is the section's play-frame count, which runs on through a boss fight
// while the stage frame stands still.
#include <gtest/gtest.h>

#include "STG_main_test_support.h"
#include "scenery/Back_main.h"

namespace {

using Section_clock = Run_test;

TEST_F(Section_clock, RunsOnThroughABossFight) {
    STG_set& set = Singleton<STG_set>::Get();
    set.practice = 1;
    set.practice_boss = 0;
    set.practice_phase = 0;
    set.all_phases = 1;
    STG_main s;
    ASSERT_EQ(s.stage_kind, 1);
    auto fighting = [&] { return s.boss->body1->state != 0 && s.boss->Phase_state() != 4; };
    int f = 0;
    for (; f < 3000 && !fighting(); ++f) {
        Frame(s);
        ASSERT_EQ(s.back->scenery->section_frame, s.part_frame) << f;
    }
    ASSERT_TRUE(fighting());
    const int stage_frame = s.stage_frame, part_frame = s.part_frame;
    for (int k = 0; k < 30; ++k) Frame(s);
    ASSERT_TRUE(fighting());
    EXPECT_EQ(s.stage_frame, stage_frame);
    EXPECT_EQ(s.part_frame, part_frame + 30);
    EXPECT_EQ(s.back->scenery->section_frame, part_frame + 30);
}

}  // namespace
