/*
 * Steps the stage events and the results of kills on a hand-built Test_stage and checks what
 * changes. The event tests put a kind into stage_event, set part_frame themselves and call
 * Step_stage_events once per frame; the moving box has a step of its own, driven by play_frames.
 * The kill tests hand an enemy to Enemy_hit_result_of and read score, money, HP, power and the
 * live items. Sounds, the screen flash, items and the save record are singletons that outlive a
 * test, so the tests prepare them before reading them.
 */
#include <gtest/gtest.h>

#include <string>

#include "Hits_stage_fixture.h"
#include "Reset_singletons.h"
#include "effects/FLASH_SCREEN.h"
#include "play/STG_main_events.h"
#include "services/Sound_control.h"

namespace {

// A request left by an earlier step would make Requested true again, so tests clear the slots
// before the steps they listen to.
void Clear_sounds() {
    for (auto& slot : Singleton<Sound_control>::Get().se) slot.request = 0;
}
bool Requested(int slot) { return Singleton<Sound_control>::Get().se[static_cast<std::size_t>(slot)].request != 0; }

// Runs the event step for part frames first..last and returns how many of them changed the watched value.
template <class Watch>
int Frames_acting(Test_stage& s, int first, int last, Watch watch) {
    int count = 0;
    for (int t = first; t <= last; ++t) {
        s.part_frame = t;
        // The watch runs twice a frame, before and after the step, so it may also reset what it
        // reads. A change counts once, whatever its size.
        const auto before = watch();
        Step_stage_events(s);
        if (watch() != before) ++count;
    }
    return count;
}

// The window first..last is inclusive, and acting is a count, not a list of frames. Neighbouring
// windows pin the start instead: kind 23 in the first section acts on 0 of the frames 0-199 and on
// 10 of the 30 frames 200-229.
struct Timing_case {
    const char* name;
    int kind, part_no, difficulty;
    int first, last;  // part frames stepped
    int acting;       // frames among them on which the event acted
};

class EventsTiming : public ::testing::TestWithParam<Timing_case> {};

TEST_P(EventsTiming, FramesOnWhichTheEventActs) {
    const Timing_case& c = GetParam();
    Test_stage s;
    s.part_no = c.part_no;
    s.difficulty = c.difficulty;
    s.stage_event[1] = c.kind;
    int acting = 0;
    switch (c.kind) {
    case 23:
        acting = Frames_acting(s, c.first, c.last, [&] { return s.money; });
        break;
    case 15:
        // HP starts far above the total loss of the window, so each poison frame shows as a change
        // and the floor at 1 is not reached.
        s.Ship().hp = 1000000;
        s.Ship().hp_max = 1000000;
        acting = Frames_acting(s, c.first, c.last, [&] { return s.Ship().hp; });
        break;
    case 0:
        // The shield stock goes at a + 100, putting the ship into its invincible state.
        acting = Frames_acting(s, c.first, c.last, [&] {
            // Reading puts the state back to 0, so the next frame starts from a ship without
            // invincibility and a second break in the window would be counted too.
            const int st = s.Ship().state;
            s.Ship().state = 0;
            return st;
        });
        break;
    case 31:
        acting = Frames_acting(s, c.first, c.last, [&] {
            // The counter is cleared on reading, so what is counted is each start of the counter
            // and not its later running.
            const int n = s.random_route_count;
            s.random_route_count = 0;
            return n;
        });
        break;
    }
    EXPECT_EQ(acting, c.acting) << c.name;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, EventsTiming,
    ::testing::Values(
        // Paying event: every third frame from a.
        Timing_case{"PaysEveryThirdFrame", 23, 2, 0, 0, 29, 10},
        Timing_case{"FirstSectionWaits200", 23, 1, 0, 0, 199, 0},
        Timing_case{"FirstSectionThenPays", 23, 1, 0, 200, 229, 10},
        // Poison: every frame from a.
        Timing_case{"PoisonEveryFrame", 15, 2, 1, 0, 9, 10},
        Timing_case{"PoisonWaitsInFirstSection", 15, 1, 1, 190, 209, 10},
        // Shield break once at a + 100.
        Timing_case{"ShieldBreakAtHundred", 0, 2, 0, 0, 150, 1},
        Timing_case{"ShieldBreakShifted", 0, 1, 0, 0, 299, 0},
        Timing_case{"ShieldBreakShiftedHits", 0, 1, 0, 300, 300, 1},
        // Random course starts its counter on frame 0 only, in any section.
        Timing_case{"RandomCourseFrameZero", 31, 1, 0, 0, 50, 1}),
    [](const ::testing::TestParamInfo<Timing_case>& i) { return std::string(i.param.name); });

// The HP loss is 2 d + 6 per frame, 12 at difficulty 3 and 16 at 5, but 10 at 4.
TEST(EventsStep, AmountsByDifficulty) {
    struct Case {
        int kind, difficulty, change;
    };
    // Money per third frame (23), HP per frame (15) and shield gauge per frame (4: 5 d + 15, 25 at d 4).
    const Case cases[] = {{23, 0, 1}, {23, 3, 4}, {23, 4, 6}, {23, 5, 11},
                          {15, 0, -6}, {15, 3, -12}, {15, 4, -10}, {15, 5, -16},
                          {4, 0, -15}, {4, 3, -30}, {4, 4, -25}, {4, 5, -40}};
    for (const Case& c : cases) {
        Test_stage s;
        s.difficulty = c.difficulty;
        s.stage_event[0] = c.kind;
        s.Ship().hp = s.Ship().hp_max = 100000;
        s.Ship().shield_gauge = 1000;
        s.Ship().shield_stock = 0;
        // Kind 23 pays only on every third frame and frame 3 is one of them, so a single step
        // shows the amount for all three kinds.
        s.part_frame = 3;
        Step_stage_events(s);
        const long long change = c.kind == 23   ? s.money
                                 : c.kind == 15 ? s.Ship().hp - 100000
                                                : s.Ship().shield_gauge - 1000;
        EXPECT_EQ(change, c.change) << c.kind << " at " << c.difficulty;
    }
}

// Poison at difficulty 5 takes 16 a frame: 20 HP falls to 4, the next step stops at 1 instead of
// going below zero, and the remaining frames leave it there.
TEST(EventsStep, PoisonNeverTakesTheLastPoint) {
    Test_stage s;
    s.difficulty = 5;
    s.stage_event[3] = 15;
    s.Ship().hp = 20;
    for (int t = 0; t < 10; ++t) {
        s.part_frame = t;
        Step_stage_events(s);
    }
    EXPECT_EQ(s.Ship().hp, 1);
}

TEST(EventsStep, LaserPeriodByDifficulty) {
    // The period is 100 - 20 d up to difficulty 3; 4 and 5 have values of their own, where the
    // formula would give 20 and 0.
    const int expected[6] = {100, 80, 60, 40, 60, 10};
    for (int d = 0; d < 6; ++d) EXPECT_EQ(Event_laser_period(d), expected[d]) << d;
}

TEST(EventsStep, ShieldBreakFlashSequence) {
    Test_stage s;
    s.part_no = 1;
    s.stage_event[0] = 2;
    Clear_sounds();
    Singleton<FLASH_SCREEN>::Get().active = 0;
    int steps_seen = 0;
    for (int t = 190; t <= 280; ++t) {
        s.part_frame = t;
        const int before = s.event_flash_step;
        Step_stage_events(s);
        if (s.event_flash_step != before) {
            ++steps_seen;
            // In the first section the event starts at part frame 200, so steps 1 to 4 fall on
            // frames 200, 225, 250 and 275. The loop runs from 190 to 280 to catch a step that
            // comes early as well as the last one.
            EXPECT_EQ(t, 200 + 25 * (s.event_flash_step - 1));
        }
        if (t == 200) {
            EXPECT_TRUE(Requested(69));
            EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().active, 1);
            EXPECT_EQ(Singleton<FLASH_SCREEN>::Get().layer, 2);
        }
    }
    EXPECT_EQ(steps_seen, 4);
}

// Frames 0 to 9 include frame 0, on which kind 31 would start its counter, and several paying
// frames of kind 23, so both zeros come from in_transition.
TEST(EventsStep, TransitionStopsTheEndingSensitiveEvents) {
    Test_stage s;
    s.stage_event = {23, 31, 27, -1};
    s.in_transition = 1;
    s.Ship().state = 7;
    for (int t = 0; t < 10; ++t) {
        s.part_frame = t;
        Step_stage_events(s);
    }
    EXPECT_EQ(s.money, 0);
    EXPECT_EQ(s.random_route_count, 0);
}

TEST(EventsStep, EventBoxStartsAtTheCentreAndDrifts) {
    Test_stage s;
    s.stage_event[0] = 29;
    s.part_frame = 0;
    Step_stage_events(s);
    // Part frame 0 only collapses the box to the point (200, 220). Its size appears with the first
    // Step_stage_event_box, which places the sides from play_frames.
    EXPECT_EQ(s.event_rect, (std::array<float, 6>{200.0f, 220.0f, 200.0f, 220.0f, 0.0f, 0.0f}));
    s.play_frames = 0;
    Step_stage_event_box(s);
    EXPECT_FLOAT_EQ(s.event_rect[0], 100.0f);
    EXPECT_FLOAT_EQ(s.event_rect[1], 220.0f);
    EXPECT_FLOAT_EQ(s.event_rect[2], 300.0f);
    EXPECT_FLOAT_EQ(s.event_rect[3], 440.0f);
    s.play_frames = 105;  // a quarter wave of the left side
    Step_stage_event_box(s);
    EXPECT_NEAR(s.event_rect[0], 200.0f, 1e-3);
    s.stage_event[0] = -1;
    // At play frame 0 a moving box would have its left side back at 100, so 200 shows that the
    // step left it alone.
    s.play_frames = 0;
    Step_stage_event_box(s);
    EXPECT_NEAR(s.event_rect[0], 200.0f, 1e-3);  // without the event the box stays put
}

// --- kill rewards

class EventsKill : public ::testing::Test {
protected:
    void SetUp() override {
        test_support::Reset_singletons();
        Singleton<Replay_main>::Get().playing = 0;
        Singleton<SAVE_dat>::Get().save_rec.kill_count = 0;
    }
    // Playback is switched off again here because a test may have turned it on, and the singleton
    // would carry it into tests outside this fixture.
    void TearDown() override { Singleton<Replay_main>::Get().playing = 0; }
    static int Live_items() {
        auto& items = Singleton<Item_main>::Get();
        int n = 0;
        for (int i = 0; i < items.Get_used_end(); ++i) n += items.Get_item(i).active;
        return n;
    }
    // HP -1 makes the enemy dead, and the drop list holds three items, kinds 0, 0 and 2, with -1
    // for no item. The list is written to enemies[0], so call this on a stage that has no enemy
    // yet.
    static int Dead_enemy(Test_stage& s) {
        const int i = s.Add_enemy(100.0f, 100.0f, 10.0f, -1);
        s.enemy->enemies[0]->state = -1;
        s.enemy->enemies[0]->drops = {0, 0, 2, -1, -1, -1};
        return i;
    }
};

TEST_F(EventsKill, RewardOfAKill) {
    Test_stage s;
    s.difficulty = 2;
    const int i = Dead_enemy(s);
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(s.Ship().score, 100);
    EXPECT_EQ(s.money, 150);  // (2 x 0.5 + 0.5) x 100
    EXPECT_EQ(Live_items(), 3);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.kill_count, 1);
}

// Money of a kill: (d x 0.5 + 0.5) x 100, so the extra modes pay most.
TEST_F(EventsKill, MoneyOfAKillByDifficulty) {
    const int money[6] = {50, 100, 150, 200, 250, 300};
    for (int d : {0, 3, 4, 5}) {
        Test_stage s;
        s.difficulty = d;
        const int i = Dead_enemy(s);
        Enemy_hit_result_of(s, i, 0);
        EXPECT_EQ(s.money, money[d]) << d;
    }
}

TEST_F(EventsKill, KillHealIsAFractionOfTheMaximumHp) {
    Test_stage s;
    const int i = Dead_enemy(s);
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.upgrades_off = 0;
    // The heal is 0.0015 x 100000 = 150 HP. The second call pays for the same dead enemy again:
    // 99950 + 150 would be 100100 and is cut to the maximum.
    up.kill_heal.up = 0.0015f;  // kill-heal level 10
    s.Ship().hp_max = 100000;
    s.Ship().hp = 50000;
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(s.Ship().hp, 50150);
    // Never past the maximum.
    s.Ship().hp = 99950;
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(s.Ship().hp, 100000);
}

TEST_F(EventsKill, DropsTwiceWithTheItemEventAndOnceMoreForTheExtraDrop) {
    Test_stage s;
    s.stage_event[3] = 22;
    const int i = Dead_enemy(s);
    Enemy_hit_result_of(s, i, 1);
    // One extra drop, asked for by the last argument, plus the list of three dropped twice under
    // event 22. Whichever drop fills the first slot, its kind must be one from the list.
    EXPECT_EQ(Live_items(), 1 + 3 + 3);
    auto& first = Singleton<Item_main>::Get().Get_item(0);
    EXPECT_TRUE(first.kind == 0 || first.kind == 2);
}

TEST_F(EventsKill, KillCountStopsAtItsCapAndIsLeftAloneInPlayback) {
    Test_stage s;
    const int i = Dead_enemy(s);
    auto& kills = Singleton<SAVE_dat>::Get().save_rec.kill_count;
    kills = 9'999'999;
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(kills, 9'999'999);
    kills = 5;
    Singleton<Replay_main>::Get().playing = 1;
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(kills, 5);
}

// One kill costs 166 power, 200 to 34; the second would go below zero and is held at 0.
TEST_F(EventsKill, PowerLossEventTakesPowerAndStopsAtZero) {
    Test_stage s;
    s.stage_event[0] = 41;
    const int i = Dead_enemy(s);
    s.Ship().power = 200;
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(s.Ship().power, 34);
    Enemy_hit_result_of(s, i, 0);
    EXPECT_EQ(s.Ship().power, 0);
}

TEST_F(EventsKill, HitSoundAtMostOnceEveryFiveCalls) {
    Test_stage s;
    const int i = s.Add_enemy(100.0f, 100.0f, 10.0f, 0);  // HP 0 still stands
    int sounds = 0;
    for (int call = 0; call < 12; ++call) {
        // Cleared before each call, so that Requested tells whether this very call asked for the
        // sound.
        Clear_sounds();
        Enemy_hit_result_of(s, i, 0);
        sounds += Requested(49) ? 1 : 0;
    }
    EXPECT_EQ(sounds, 3);  // calls 1, 6 and 11
    // An enemy at HP 0 is hit but not killed, so twelve calls bring the sound and no score, items
    // or kill count.
    EXPECT_EQ(s.Ship().score, 0);
    EXPECT_EQ(Live_items(), 0);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.kill_count, 0);
}

}  // namespace
