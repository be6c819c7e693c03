/*
 * Checks the per-phase arrays that Start_boss fills (hp, bonus, place, time, survival flag,
 * routine) by calling it and reading them straight back, without running a frame. Several tests
 * start one kind after another on the same boss object, so they also rely on each call replacing
 * what the previous kind left. Pattern_none marks a phase without a routine, which is how the last
 * two tests tell filled entries from empty ones.
 */
#include "Boss_fixture.h"

namespace {

using BossTable = Boss_test;

TEST_F(BossTable, HpChainShipDifficultyStageAndEvents) {
    struct Case {
        int ship, kind, phase, raw, stage, practice, event_a, event_b, hp;
    };
    // First row traced: 10000 x 1100 = 11000000, x 0.73333 = 8066667, x 0.85 = 6856667 after
    // rounding. The last three rows fit 7820000 times 1.5, 2.25 and 0.75, so a repeated event
    // multiplies again instead of counting once.
    const Case cases[] = {
        {6, 0, 0, 1, 1, 1, -1, -1, 6856667},   // x1100, x(1/30 + 0.7), x0.85
        {6, 0, 0, 1, 1, 0, -1, -1, 4799667},   // stage 1 outside practice: x0.7 more
        {6, 0, 0, 3, 6, 0, -1, -1, 10710000},  // x1400, x0.9, x0.85
        {6, 0, 0, 5, 8, 0, -1, -1, 16433334},  // x2000, x(8/30 + 0.7), x0.85
        {1, 5, 1, 0, 2, 0, -1, -1, 4105500},   // 9000 x0.7 = 6300 before the difficulty
        {6, 0, 0, 2, 2, 0, 7, -1, 11730000},
        {6, 0, 0, 2, 2, 0, 7, 7, 17595000},    // each event 7 applies
        {6, 0, 0, 2, 2, 0, 8, -1, 5865000},
    };
    for (const Case& c : cases) {
        auto b = Make(c.stage, c.raw, c.practice, c.ship);
        b->stage_events = {c.event_a, c.event_b, -1, -1};
        // The events have to be in place before this call, because the hp is read right after it
        // and no later step would bring them in.
        b->Start_boss(c.kind, 1, -1, 0);
        EXPECT_EQ(b->phase_hp[static_cast<std::size_t>(c.phase)], c.hp)
            << "ship " << c.ship << " kind " << c.kind << " raw " << c.raw << " stage " << c.stage;
    }
}

TEST_F(BossTable, BonusesPositionsTimesAndRoutines) {
    auto b = Make();
    b->Start_boss(0, 1, -1, 0);
    EXPECT_EQ(b->phase_bonus[0], 500000);
    EXPECT_EQ(b->phase_bonus[3], 1250000);
    EXPECT_EQ(b->phase_pattern[0], &Boss_control::Pattern_0_0);
    EXPECT_EQ(b->phase_pattern[3], &Boss_control::Pattern_0_3);
    EXPECT_EQ(b->phase_pattern[4], &Boss_control::Pattern_none);  // past the kind's phases

    b->Start_boss(33, 1, -1, 0);
    EXPECT_EQ(b->phase_bonus[7], 450000 * 5);
    EXPECT_EQ(b->phase_bonus[8], 600000 * 5);
    EXPECT_EQ(b->phase_bonus[17], 1050000 * 5);
    EXPECT_EQ(b->phase_time[15], 3600);
    EXPECT_EQ(b->phase_survival[16], 1);
    EXPECT_EQ(b->phase_survival[14], 0);
    EXPECT_EQ(b->phase_pattern[17], &Boss_control::Pattern_33_17);

    b->Start_boss(32, 1, -1, 0);
    EXPECT_EQ(b->phase_time[8], 5940);
    EXPECT_EQ(b->phase_survival[8], 1);
    EXPECT_FLOAT_EQ(b->phase_x[8], 200.0f);
    EXPECT_FLOAT_EQ(b->phase_y[8], 220.0f);
    EXPECT_FLOAT_EQ(b->phase_y[7], 100.0f);

    b->Start_boss(22, 1, -1, 0);
    EXPECT_FLOAT_EQ(b->phase_x[7], 320.0f);
    EXPECT_FLOAT_EQ(b->phase_y[7], 50.0f);
    b->Start_boss(28, 1, -1, 0);
    EXPECT_FLOAT_EQ(b->phase_y[9], 440.0f / 3.0f);
    b->Start_boss(8, 1, -1, 0);
    EXPECT_FLOAT_EQ(b->phase_x[1], 80.0f);

    b->Start_boss(39, 1, -1, 0);
    // All four phases share one routine, so the routine pointer alone cannot tell these phases
    // apart.
    for (int p = 0; p < 4; ++p) EXPECT_EQ(b->phase_pattern[static_cast<std::size_t>(p)], &Boss_control::Pattern_39);
    EXPECT_EQ(b->phase_bonus[2], 500);
}

// Both bosses come from the same Make(), so the same hp factors apply and the scaled values can be
// compared without writing them out.
TEST_F(BossTable, KindThirtyEightKeepsTheDefaults) {
    auto b = Make();
    b->Start_boss(38, 1, -1, 0);
    auto same = Make();
    same->Start_boss(0, 1, -1, 0);  // kind 0's phase 0 is 10000 too
    for (std::size_t p = 0; p < 30; ++p) {
        EXPECT_EQ(b->phase_pattern[p], &Boss_control::Pattern_none);
        EXPECT_EQ(b->phase_hp[p], same->phase_hp[0]);
        EXPECT_EQ(b->phase_time[p], 4200);
        EXPECT_EQ(b->phase_bonus[p], 500000);
    }
}

// Every kind's routines fill exactly its phases of the cast table.
TEST_F(BossTable, RoutinesMatchTheCastPhaseCounts) {
    // One object serves all kinds on purpose: a routine left over from a longer kind would show up
    // as a filled phase past the end of a shorter one.
    auto b = Make();
    const Boss_info& cast = Singleton<Boss_info>::Get();
    // Stops before 38, which has no routines of its own and is covered by the test above.
    for (int k = 0; k < 38; ++k) {
        b->Start_boss(k, 1, -1, 0);
        const int n = cast.bosses[static_cast<std::size_t>(k)].phase_count;
        for (int p = 0; p < 30; ++p) {
            const bool own = b->phase_pattern[static_cast<std::size_t>(p)] != &Boss_control::Pattern_none;
            EXPECT_EQ(own, p < n) << "kind " << k << " phase " << p;
        }
    }
}

}  // namespace
