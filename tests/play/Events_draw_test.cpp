/*
 * Checks which stage events Draw_stage_events writes into the four slots of stage_event when its
 * random draws come from a script. A slot's script is a value tested against 1.0, then a chance
 * roll, then a position in the pool of weights; a slot that fails one test takes no further draw,
 * and an upgrade roll follows the four slots. The position is a running total of the weights from
 * Event_weights_for, so a script must be built for the stage's own difficulty.
 */
#include <gtest/gtest.h>

#include <deque>
#include <numeric>
#include <string>
#include <vector>

#include "Event_draws_script.h"
#include "Hits_stage_fixture.h"
#include "play/STG_main_events.h"

namespace {

// drawn is the kind scripted for each slot, -1 for none. In expected the kept kinds move to the
// front in their drawn order and -1 fills the rest: {-1, 14, -1, 26} becomes {14, 26, -1, -1}.
struct Draw_case {
    const char* name;
    std::array<int, 4> drawn;
    int stage_kind, difficulty, stage, route_count;
    std::array<int, 4> expected;
};

class EventsDraw : public ::testing::TestWithParam<Draw_case> {};

TEST_P(EventsDraw, ExclusionsAndOrder) {
    const Draw_case& c = GetParam();
    Test_stage s;
    s.stage_kind = c.stage_kind;
    s.difficulty = c.difficulty;
    s.stage = c.stage;
    s.random_route_count = c.route_count;
    Scripted_draws rng;
    // Slot insists on a weight above 0 at this difficulty, so a kind missing from the result was
    // dropped by a rule and not because the pool lacks it.
    for (int k : c.drawn) rng.Slot(c.difficulty, k);
    Draw_stage_events(s, rng);
    EXPECT_EQ(s.stage_event, c.expected) << c.name;
    // The script must be used up: a dropped kind still spends its slot's draws and is not replaced
    // by a new one.
    EXPECT_TRUE(rng.upto.empty() && rng.sym.empty()) << c.name;
}

// Stage kind 1 is a boss section, 0 an ordinary one. Of two kinds that exclude each other the
// first drawn stays: {30, 31} keeps 30, {31, 30} keeps 31. In a boss section kind 9 survives at
// difficulties 3 and 5 but not at 2 or 4.
INSTANTIATE_TEST_SUITE_P(
    Cases, EventsDraw,
    ::testing::Values(
        Draw_case{"SetEventsComeFirst", {-1, 14, -1, 26}, 0, 2, 3, 0, {14, 26, -1, -1}},
        Draw_case{"NoKindTwice", {14, 14, 26, 14}, 0, 2, 3, 0, {14, 26, -1, -1}},
        Draw_case{"OneOfEachGroup", {0, 3, 10, 13}, 0, 2, 3, 0, {0, 10, -1, -1}},
        Draw_case{"MoreGroups", {16, 18, 24, 25}, 0, 2, 3, 0, {16, 24, -1, -1}},
        Draw_case{"BossBarrierOnlyForBosses", {39, 14, -1, -1}, 0, 2, 3, 0, {14, -1, -1, -1}},
        Draw_case{"BossSectionDropsEnemyKinds", {5, 6, 29, 38}, 1, 2, 3, 0, {-1, -1, -1, -1}},
        Draw_case{"BossKeepsBarrier", {39, 9, -1, -1}, 1, 2, 3, 0, {39, -1, -1, -1}},
        Draw_case{"MoneyPerHitOnBossAtThree", {9, -1, -1, -1}, 1, 3, 3, 0, {9, -1, -1, -1}},
        Draw_case{"GropeBesideRandomCourse", {30, 31, 14, -1}, 0, 2, 3, 0, {30, 14, -1, -1}},
        Draw_case{"RandomCourseFirst", {31, 30, -1, -1}, 0, 2, 3, 0, {31, -1, -1, -1}},
        Draw_case{"RandomCourseStillRunning", {31, 14, -1, -1}, 0, 2, 3, 2, {14, -1, -1, -1}},
        Draw_case{"StageSix", {30, 31, 14, -1}, 0, 2, 6, 0, {14, -1, -1, -1}},
        Draw_case{"LevelUpNotAtFive", {38, 14, -1, -1}, 0, 5, 3, 0, {14, -1, -1, -1}},
        Draw_case{"LevelUpAtFour", {38, 14, -1, -1}, 0, 4, 3, 0, {38, 14, -1, -1}},
        Draw_case{"MoneyPerHitOnBossAtFive", {9, 14, -1, -1}, 1, 5, 3, 0, {9, 14, -1, -1}},
        Draw_case{"NoMoneyPerHitOnBossAtFour", {9, 14, -1, -1}, 1, 4, 3, 0, {14, -1, -1, -1}}),
    [](const ::testing::TestParamInfo<Draw_case>& i) { return std::string(i.param.name); });

// Variant 0 is stage 8 outside practice, variant 1 stage 3 in practice, so each condition alone
// must leave the slots at -1 although four kinds are on offer.
TEST(EventsDrawRules, NothingInPracticeOrAtStageEight) {
    for (int variant = 0; variant < 2; ++variant) {
        Test_stage s;
        s.difficulty = 2;
        s.stage = variant == 0 ? 8 : 3;
        s.practice = variant == 0 ? 0 : 1;
        Scripted_draws rng;
        for (int k : {14, 26, 40, 22}) rng.Slot(2, k);
        Draw_stage_events(s, rng);
        EXPECT_EQ(s.stage_event, (std::array<int, 4>{-1, -1, -1, -1})) << variant;
    }
}

TEST(EventsDrawRules, ChanceAndPoolDraws) {
    Test_stage s;
    s.difficulty = 1;
    s.stage = 2;  // chance 20 + 10 + 10 = 40
    Scripted_draws rng;
    // All four values are below 1.0, so each slot reaches its chance roll. The second slot's 41 is
    // above the chance of 40 and takes no pool draw; the fourth draws kind 0 again and loses it as
    // a repeat.
    rng.sym = {0.99f, -0.5f, 0.0f, 0.0f};
    const auto w = Event_weights_for(1);
    const int pool = std::accumulate(w.begin(), w.end(), 0);
    rng.upto = {40, pool - 1,  // at the chance: the last pool entry, kind 41
                41,            // above it: none
                0, 0,          // kind 0
                0, 0};
    Draw_stage_events(s, rng);
    EXPECT_EQ(s.stage_event, (std::array<int, 4>{41, 0, -1, -1}));
    EXPECT_EQ(s.event_weights, w);
}

// The chance of a slot, at its edge: 20 d + 5 stage + 10, but 50 at difficulty 4 and 100 at 5.
TEST(EventsDrawRules, ChanceAtItsEdgeByDifficulty) {
    struct Case {
        int difficulty, stage, chance;
    } const cases[] = {{0, 1, 15}, {3, 2, 80}, {4, 2, 50}, {5, 1, 100}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.difficulty);
        Test_stage s;
        s.difficulty = c.difficulty;
        s.stage = c.stage;
        const auto w = Event_weights_for(c.difficulty);
        ASSERT_GT(w[14], 0);
        Scripted_draws rng;
        rng.sym = {0.0f, 0.0f, 1.0f, 1.0f};
        // At the chance: kind 14; one above it: nothing. At 5 no draw of 0..100 is above the chance, so
        // the second slot draws kind 14 again and drops it as a repeat.
        const int k14 = std::accumulate(w.begin(), w.begin() + 14, 0);
        rng.upto = {c.chance, k14, c.chance + 1};
        if (c.chance == 100) rng.upto = {100, k14, 100, k14};
        Draw_stage_events(s, rng);
        EXPECT_EQ(s.stage_event, (std::array<int, 4>{14, -1, -1, -1}));
        EXPECT_TRUE(rng.upto.empty());
    }
}

// The upgrade roll comes after the slots are filled. Flag 52 removes the first event on a 29 but
// not on a 30; flag 27 with ship type 9 turns it into kind 23 on a 9 but not on a 10. A removed
// event leaves a gap, so 26 stays in the second slot.
TEST(EventsDrawRules, UpgradesRemoveOrReplaceTheFirstEvent) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    struct Case {
        int flag, ship_type, roll;
        std::array<int, 4> events;
        std::array<std::uint8_t, 4> removed, replaced;
    };
    const Case cases[] = {
        {52, 0, 29, {-1, 26, -1, -1}, {1, 0, 0, 0}, {0, 0, 0, 0}},
        {52, 0, 30, {14, 26, -1, -1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
        {27, 9, 9, {23, 26, -1, -1}, {0, 0, 0, 0}, {1, 0, 0, 0}},
        {27, 9, 10, {14, 26, -1, -1}, {0, 0, 0, 0}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        Test_stage s(c.ship_type);
        s.difficulty = 2;
        up.upgrades_off = 0;
        up.flag[static_cast<std::size_t>(c.flag)] = 1;
        Scripted_draws rng;
        for (int k : {14, 26, -1, -1}) rng.Slot(2, k);
        rng.upto.push_back(c.roll);
        Draw_stage_events(s, rng);
        EXPECT_EQ(s.stage_event, c.events) << c.flag << " " << c.roll;
        EXPECT_EQ(s.event_removed, c.removed) << c.flag << " " << c.roll;
        EXPECT_EQ(s.event_replaced, c.replaced) << c.flag << " " << c.roll;
        EXPECT_TRUE(rng.upto.empty());
    }
    // An event 23 already drawn is not drawn for again.
    Test_stage s(9);
    up.upgrades_off = 0;
    up.flag[27] = 1;
    Scripted_draws rng;
    // No upgrade roll is scripted, so an attempt at one would find upto empty and fail the test.
    for (int k : {14, 23, -1, -1}) rng.Slot(2, k);
    s.difficulty = 2;
    Draw_stage_events(s, rng);
    EXPECT_EQ(s.stage_event, (std::array<int, 4>{14, 23, -1, -1}));
    // The upgrades are a singleton that outlives this test, so the flags are cleared for whatever
    // runs next.
    up.flag.fill(0);
    up.upgrades_off = 1;
}

// A kind of weight 0 takes no room in the pool and cannot be drawn, like kind 2 at difficulty 0.
// Weights need not rise with difficulty: kind 10 falls from 50 to 25.
TEST(EventsDrawRules, WeightsByDifficulty) {
    const auto easy = Event_weights_for(0), hard = Event_weights_for(3);
    EXPECT_EQ(easy[0], 10);
    EXPECT_EQ(hard[0], 40);
    EXPECT_EQ(easy[2], 0);
    EXPECT_EQ(Event_weights_for(1)[3], 0);
    EXPECT_EQ(easy[24], 20);
    EXPECT_EQ(hard[41], 80);
    EXPECT_EQ(easy[15], 50);
    EXPECT_EQ(easy[10], 50);
    EXPECT_EQ(hard[10], 25);
    EXPECT_EQ(Event_weights_for(5)[10], 25);
    EXPECT_EQ(easy[14], 100);
}

}  // namespace
