#include <gtest/gtest.h>

#include <vector>

#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Win.h"
#include "platform/detail/Core.h"

namespace {

class Pacing : public ::testing::Test {
protected:
    void SetUp() override { test_control::Use_manual_clock(true); }
    void TearDown() override { test_control::Use_manual_clock(false); }

    // Clock time that one Sys_Wait_vsync(1) took.
    static std::int64_t frame() {
        std::int64_t t0 = test_control::Clock_us();
        Sys_Wait_vsync(1);
        return test_control::Clock_us() - t0;
    }
};

TEST_F(Pacing, SixHundredFramesTakeTenSecondsWithoutDrift) {
    std::int64_t t0 = test_control::Clock_us();
    for (int i = 0; i < 600; ++i) Sys_Wait_vsync(1);
    EXPECT_EQ(test_control::Clock_us() - t0, 10'000'000);
    // No frame is a rounded 16666 or 16667 us throughout: the deadlines come from the start.
    for (int i = 0; i < 3600; ++i) Sys_Wait_vsync(1);
    EXPECT_EQ(test_control::Clock_us() - t0, 70'000'000);
}

TEST_F(Pacing, WorkDuringAFrameIsPartOfIt) {
    Sys_Wait_vsync(1);
    std::int64_t t0 = test_control::Clock_us();
    for (int i = 0; i < 60; ++i) {
        test_control::Advance_clock_us(9000);  // the frame's own work
        Sys_Wait_vsync(1);
    }
    EXPECT_EQ(test_control::Clock_us() - t0, 1'000'000);
}

TEST_F(Pacing, ASlightlyLateFrameIsMadeUpButAStallStartsAfresh) {
    Sys_Wait_vsync(1);
    // 25 ms of work: late by less than the allowance, so the next frame is short and the
    // schedule holds.
    std::int64_t t0 = test_control::Clock_us();
    test_control::Advance_clock_us(25'000);
    Sys_Wait_vsync(1);
    Sys_Wait_vsync(1);
    EXPECT_EQ(test_control::Clock_us() - t0, 33'334);  // frames 1 to 3 of the schedule

    // A one-second stall: no burst of unpaced frames afterwards, every frame is a full one.
    test_control::Advance_clock_us(1'000'000);
    EXPECT_EQ(frame(), 0);  // the late frame ends at once
    std::vector<std::int64_t> after;
    for (int i = 0; i < 5; ++i) after.push_back(frame());
    for (std::int64_t d : after) {
        EXPECT_GE(d, 16'666);
        EXPECT_LE(d, 16'667);
    }
}

TEST_F(Pacing, MillisecondsAndSleepFollowTheSameClock) {
    int ms0 = Sys_Get_ms();
    for (int i = 0; i < 60; ++i) Sys_Wait_vsync(1);
    int ms1 = Sys_Get_ms();
    EXPECT_GE(ms1 - ms0, 999);
    EXPECT_LE(ms1 - ms0, 1001);
    std::int64_t t0 = test_control::Clock_us();
    Win_Sleep(4);
    EXPECT_EQ(test_control::Clock_us() - t0, 4000);
    Sys_Wait_vsync(0);  // no frame asked for: no wait
    EXPECT_EQ(test_control::Clock_us() - t0, 4000);
}

}  // namespace

namespace {

// The spun stretch follows the sleeps' overshoot: precise sleeps bring it down to its floor, coarse
// ones back up to 1.5 ms, and a single stray sleep moves it only a little.
TEST(Pacing_spin, FollowsHowFarSleepsOvershoot) {
    plat::pacing_reset_spin();
    EXPECT_EQ(plat::pacing_spin_us(), 1500);
    for (int i = 0; i < 200; ++i) plat::pacing_note_sleep_overshoot(60);
    EXPECT_EQ(plat::pacing_spin_us(), 2 * 60 + 150);
    for (int i = 0; i < 200; ++i) plat::pacing_note_sleep_overshoot(0);
    EXPECT_EQ(plat::pacing_spin_us(), 250);
    plat::pacing_note_sleep_overshoot(20000);  // one preempted sleep
    EXPECT_LE(plat::pacing_spin_us(), 250 + 2 * 3000 / 16 + 1);
    for (int i = 0; i < 200; ++i) plat::pacing_note_sleep_overshoot(1000);
    EXPECT_EQ(plat::pacing_spin_us(), 1500);
    for (int i = 0; i < 200; ++i) plat::pacing_note_sleep_overshoot(-50);  // an early wake counts as none
    EXPECT_EQ(plat::pacing_spin_us(), 250);
    plat::pacing_reset_spin();
}

}  // namespace
