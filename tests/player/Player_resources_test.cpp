/*
 * Checks how the ship's stores change: HP, shield, power, score, items, special gauge and bombs.
 * The first two groups are tables whose rows set up a fresh ship, make one call to Take_damage or
 * Pick_up_item and compare the outcome. The later tests follow one ship over several calls,
 * because the refill delay, the chain value and the signal for a full gauge depend on what
 * happened before. Many start just short of a limit, so that one or two calls cross it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "Ship_harness.h"

using ship_test::Harness;

namespace {

struct Damage_case {
    const char* name;
    unsigned type;
    // Prepares the ship after it has reached the normal state; null leaves it as it is.
    std::function<void(Harness&)> set;
    int damage;
    std::uint8_t event_hit, kill;
    // What Take_damage returns: 0 when the ship's state made it ignore the hit, 1 otherwise, even
    // when upgrade 56 dodges it.
    std::uint8_t result;
    int state;
    // Looks at what the row's columns do not cover; null when the state and the result say enough.
    std::function<void(Harness&)> check;
};

}  // namespace

// Ship type 0 has 80000 HP and a 70000 gauge; type 8 keeps 100000 HP. Power starts at 20000.
TEST(Player_damage, Take_damage_cases) {
    // States expected after a hit: 3 when the shield took it, 2 when HP was lost, 1 when the hit
    // was fatal, 4 when the ship is invincible. The gauge is not clamped: 10 - 50000 leaves
    // -49990.
    const Damage_case cases[] = {
        {"invincible: nothing changes", 0, [](Harness& h) { h.ship().state = 4; }, 50000, 0, 0, 0, 4,
         [](Harness& h) {
             EXPECT_EQ(h.ship().shield_gauge, 70000);
             EXPECT_EQ(h.ship().power, 20000);
             EXPECT_EQ(h.ship().hurt, 0);
             EXPECT_FALSE(ship_test::Sound_requested(28));
         }},
        {"entering: nothing changes", 0, [](Harness& h) { h.ship().state = 5; }, 50000, 0, 1, 0, 5,
         [](Harness& h) { EXPECT_EQ(h.ship().hp, 80000); }},
        {"the shield takes the hit", 0, nullptr, 50000, 0, 0, 1, 3,
         [](Harness& h) {
             // 70000 - 50000 = 20000, and nothing reaches the HP.
             EXPECT_EQ(h.ship().shield_gauge, 20000);
             EXPECT_EQ(h.ship().hp, 80000);
             EXPECT_EQ(h.ship().hits_taken, 1);
             EXPECT_TRUE(ship_test::Sound_requested(28));
         }},
        {"a gauge of 10 goes below zero", 0, [](Harness& h) { h.ship().shield_gauge = 10; }, 50000, 0, 0, 1, 3,
         [](Harness& h) { EXPECT_EQ(h.ship().shield_gauge, -49990); }},
        {"an event hit costs power only", 0, nullptr, 50000, 1, 0, 1, 4,
         [](Harness& h) {
             EXPECT_EQ(h.ship().power, 20000 - 15000);
             EXPECT_EQ(h.ship().shield_gauge, 70000);
             EXPECT_EQ(h.ship().hp, 80000);
             EXPECT_EQ(h.pc->state_timer, 50);
         }},
        {"kill passes the shield", 0, nullptr, 10, 0, 1, 1, 1, [](Harness& h) { EXPECT_EQ(h.ship().hp, 0); }},
        {"event 14 passes the shield", 0, [](Harness& h) { h.pc->events = {-1, 14, -1, -1}; }, 30000, 0, 0, 1, 2,
         [](Harness& h) { EXPECT_EQ(h.ship().hp, 50000); }},
        {"option toggle 5 empties the HP", 0,
         [](Harness&) { Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 = 1; }, 10, 0, 0, 1, 1,
         [](Harness& h) { EXPECT_EQ(h.ship().shield_gauge, 70000); }},
        {"a replay's toggle 5 counts too", 0,
         [](Harness&) {
             Singleton<Replay_main>::Get().playing = 1;
             // During a replay the toggle comes from the header of the recorded run; the saved
             // option is not set here.
             Singleton<Replay_main>::Get().run_header.toggle5 = 1;
         },
         10, 0, 0, 1, 1, nullptr},
        {"HP hit without shield", 0,
         [](Harness& h) {
             // Gauge and stock are both emptied so that the hit reaches the HP. The rows below do
             // the same.
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         10000, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().hp, 70000); }},
        {"upgrade 36 takes 15 per cent less", 0,
         [](Harness& h) {
             // 15 per cent off 10000 leaves 8500, and 80000 - 8500 = 71500.
             ship_test::upgrades().flag[36] = 1;
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         10000, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().hp, 71500); }},
        {"damage factor scales the hit", 0,
         [](Harness& h) {
             ship_test::upgrades().damage_taken.up = 0.5f;
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         10000, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().hp, 75000); }},
        {"ship type 11 with upgrade 35 halves", 11,
         [](Harness& h) {
             // The odd damage shows the rounding: half of 10001 is taken as 5000. Ship type 11 has
             // 90000 HP.
             ship_test::upgrades().flag[35] = 1;
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         10001, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().hp, 90000 - 5000); }},
        {"upgrade 51 at 90000 HP or more leaves 1", 8,
         [](Harness& h) {
             // Type 8 is used for its 100000 HP, which is above the 90000 the upgrade asks for;
             // 200000 damage would otherwise be fatal.
             ship_test::upgrades().flag[51] = 1;
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         200000, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().hp, 1); }},
        {"a fatal hit starts the death delay", 0,
         [](Harness& h) {
             // The damage equals the HP exactly, so reaching 0 is already fatal.
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         80000, 0, 0, 1, 1,
         [](Harness& h) {
             EXPECT_EQ(h.ship().hp, 0);
             EXPECT_EQ(h.pc->death_timer, 0);
             EXPECT_EQ(h.ship().hits_taken, 0);  // counted when the life goes
         }},
        {"upgrade 44 brings the refill closer", 0,
         [](Harness& h) {
             // The count starts at half of the 4320 frame wait, so only 2160 frames remain before
             // the shield refills.
             ship_test::upgrades().flag[44] = 1;
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         100, 0, 0, 1, 2, [](Harness& h) { EXPECT_EQ(h.ship().since_damage, 4320 / 2); }},
        {"upgrade 56 dodges a hit without shield", 0,
         [](Harness& h) {
             ship_test::upgrades().flag[56] = 1;
             // A roll of 0 makes the dodge certain whatever the seed, so the test does not depend
             // on the generator.
             Singleton<m_ASync>::Get().loads_pending = 1;  // the roll answers 0
             h.ship().shield_gauge = 0;
             h.ship().shield_stock = 0;
         },
         100000, 0, 0, 1, 4,
         [](Harness& h) {
             EXPECT_EQ(h.ship().hp, 80000);
             // The dodge gives 25 frames in state 4, half of the 50 that an event hit gives.
             EXPECT_EQ(h.pc->state_timer, 25);
             EXPECT_TRUE(ship_test::Sound_requested(79));
         }},
    };
    for (const Damage_case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(c.type, 0, 0);
        h.Reach_normal_state();
        // Written before c.set, so that a row may still choose another power.
        h.ship().power = 20000;
        if (c.set) c.set(h);
        EXPECT_EQ(h.pc->Take_damage(c.damage, c.event_hit, c.kill), c.result);
        EXPECT_EQ(h.ship().state, c.state);
        if (c.check) c.check(h);
    }
}

namespace {

struct Item_case {
    const char* name;
    int kind;
    int power_before;
    int power_after;
    int score;
    int points;
    // Sounds that must be requested; those in silent must not be, which catches a threshold sound
    // played without its threshold being crossed.
    std::vector<int> sounds;
    std::vector<int> silent;
};

}  // namespace

TEST(Player_items, Pick_up_item_cases) {
    // Full power is 50000. Sound 32 marks the crossing of 10000 or more on the way up and 33 the
    // arrival at full: 9600 + 500 = 10100 gives only 32, 35000 to 50000 gives both. At full, a
    // power item turns into score and points instead.
    const Item_case cases[] = {
        {"power", 0, 1000, 1050, 0, 0, {46}, {32, 33}},
        {"power at full gives a point", 0, 50000, 50000, 100, 1, {46}, {32}},
        {"big power crossing 10000", 1, 9600, 10100, 0, 0, {46, 32}, {33}},
        {"big power at full", 1, 50000, 50000, 500, 5, {46}, {}},
        {"point", 2, 0, 0, 500, 1, {46}, {}},
        {"full power from 35000", 5, 35000, 50000, 10000, 0, {46, 32, 33}, {}},
        {"full power at full", 5, 50000, 50000, 10000, 0, {46}, {32, 33}},
        {"point x5", 7, 0, 0, 500, 5, {46}, {}},
        {"bomb", 3, 0, 0, 100000, 0, {64}, {46}},
        {"life", 4, 0, 0, 1000000, 0, {47}, {46}},
    };
    for (const Item_case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness h(0, 1, 0);  // second pick 1 starts with 2 bombs
        h.ship().power = c.power_before;
        h.pc->Pick_up_item(c.kind);
        EXPECT_EQ(h.ship().power, c.power_after);
        EXPECT_EQ(h.ship().score, c.score);
        EXPECT_EQ(h.ship().point_total, c.points);
        EXPECT_EQ(h.ship().point_stage, c.points);
        for (int s : c.sounds) EXPECT_TRUE(ship_test::Sound_requested(s)) << s;
        for (int s : c.silent) EXPECT_FALSE(ship_test::Sound_requested(s)) << s;
        // The flag belongs to the pickup that reaches full power: 35000 to 50000 sets it, 50000 to
        // 50000 does not.
        EXPECT_EQ(h.pc->full_power, c.power_before < 50000 && c.power_after == 50000 ? 1 : 0);
        if (c.kind == 3) {
            // The kind of the bomb is rolled, so the test only asks that slot 2, the first free
            // one, is filled.
            EXPECT_NE(h.ship().bomb[2], 0);
        }
        if (c.kind == 4) {
            EXPECT_EQ(h.ship().lives, ship_test::upgrades().Get_life_stock() + 1);
            EXPECT_EQ(h.pc->life_gained, 1);
        }
    }
}

TEST(Player_items, Chain_items_grow_to_1000_and_show_their_value) {
    Harness h(0, 0, 0);
    // An item pays the current chain value and then raises it by 5: 990, 995, 1000. The third
    // would raise it to 1005, but it stops at 1000.
    h.pc->chain = 990;
    h.pc->Pick_up_item(6);
    EXPECT_EQ(h.ship().score, 990);
    EXPECT_EQ(h.pc->chain, 995);
    h.pc->Pick_up_item(6);
    h.pc->Pick_up_item(6);
    EXPECT_EQ(h.pc->chain, 1000);
    EXPECT_EQ(h.ship().score, 990 + 995 + 1000);
    // An ASSERT, because the lines below index into popups.
    ASSERT_EQ(h.pc->popups.size(), 3u);
    EXPECT_FLOAT_EQ(h.pc->popups[0]->y, h.ship().pos->y + 20.0f);
    EXPECT_EQ(h.pc->popups[2]->value, 1000);
    // Pop-ups live 50 frames and their records are reused.
    for (int i = 0; i < 50; ++i) h.pc->Age_popups();
    EXPECT_EQ(h.pc->popups[0]->live, 0);
    h.pc->Add_popup(0, 0, 10);
    // The new pop-up took over the first dead record, so the list did not grow.
    EXPECT_EQ(h.pc->popups.size(), 3u);
    EXPECT_EQ(h.pc->popups[0]->live, 1);
}

TEST(Player_items, Unknown_kinds_change_nothing) {
    // Valid kinds run from 0 to 7, so -1 and 8 are the nearest values outside.
    for (int kind : {-1, 8, -7}) {
        SCOPED_TRACE(kind);
        Harness h(0, 0, 0);
        h.ship().power = 1234;
        h.pc->Pick_up_item(kind);
        EXPECT_EQ(h.ship().power, 1234);
        EXPECT_EQ(h.ship().score, 0);
        EXPECT_FALSE(ship_test::Sound_requested(46));
        const auto lines = test_control::Debug_lines();
        // back() on an empty container is undefined, so the test stops here if nothing was logged.
        ASSERT_FALSE(lines.empty());
        // Kind -1 has a message of its own in plain letters; the other unknown kinds share the
        // full-width one.
        EXPECT_EQ(lines.back(), kind == -1 ? L"ITEM_ERROR" : L"ＩＴＥＭ　ＥＲＲＯＲ");
    }
}

TEST(Player_items, Score_and_power_stay_in_range) {
    Harness h(0, 0, 0);
    h.ship().score = 999'999'000;
    // A life is worth 1000000, which would pass the limit, so the score stops at 999999999.
    h.pc->Pick_up_item(4);
    EXPECT_EQ(h.ship().score, 999'999'999);
    // The sum is about -1000000001, which still fits in 32 bits, and is then raised to 0.
    h.pc->Add_score(-2'000'000'000, 0);
    EXPECT_EQ(h.ship().score, 0);
    h.ship().power = 100;
    h.pc->Lose_power(6.0f);
    EXPECT_EQ(h.ship().power, 0);
}

TEST(Player_shield, Refill_waits_then_fills_and_draws_a_stock) {
    Harness h(0, 0, 0);  // delay 4320 frames, 100 a frame, gauge 70000
    Ship_rec& s = h.ship();
    h.Reach_normal_state();
    s.shield_gauge = 69850;
    s.shield_stock = 1;
    // One frame short of the delay: the first call only completes the wait, and the second starts
    // the refill and already adds 100.
    s.since_damage = 4319;
    h.pc->Refill_shield();
    EXPECT_EQ(s.refilling, 0);
    EXPECT_EQ(s.since_damage, 4320);
    h.pc->Refill_shield();
    EXPECT_EQ(s.refilling, 1);
    EXPECT_EQ(s.shield_gauge, 69950);
    h.pc->Refill_shield();
    // Full: it became a stock and the wait starts again.
    EXPECT_EQ(s.shield_stock, 2);
    EXPECT_EQ(s.shield_gauge, 0);
    EXPECT_EQ(s.refilling, 0);
    // The call that turned the gauge into a stock also counts the first frame of the new wait.
    EXPECT_EQ(s.since_damage, 1);
}

TEST(Player_shield, At_the_stock_limit_the_gauge_stays_full) {
    Harness h(0, 0, 0);
    Ship_rec& s = h.ship();
    s.shield_stock = 2;
    s.shield_gauge = 69990;
    s.refilling = 1;
    h.pc->Refill_shield();
    // 69990 + 100 would be 70090; the gauge is cut to its maximum and, with two stocks held, is
    // not turned into another.
    EXPECT_EQ(s.shield_gauge, 70000);
    EXPECT_EQ(s.shield_stock, 2);
}

TEST(Player_special, Gauge_fills_by_grazes_and_signals_once) {
    Harness h(0, 0, 0);
    // A graze gives 100, so 39 of them leave the gauge one short of the full 4000.
    for (int i = 0; i < 39; ++i) h.pc->Graze();
    EXPECT_EQ(h.ship().special_gauge, 3900);
    // Cleared so that sound 58 must come from the graze that fills the gauge, not from an earlier
    // one.
    ship_test::Clear_sounds();
    h.pc->Graze();
    EXPECT_EQ(h.ship().special_gauge, 4000);
    EXPECT_TRUE(ship_test::Sound_requested(58));
    EXPECT_EQ(h.ship().graze, 40);
    ship_test::Clear_sounds();
    h.pc->Graze();
    EXPECT_EQ(h.ship().special_gauge, 4000);
    EXPECT_FALSE(ship_test::Sound_requested(58));

    Harness quick(0, 9, 0);  // graze rate 1.6
    quick.pc->Graze();
    // 100 * 1.6 = 160.
    EXPECT_EQ(quick.ship().special_gauge, 160);
}

TEST(Player_special, Upgrade_55_quarters_the_gain) {
    ship_test::Reset_services();
    ship_test::upgrades().flag[55] = 1;
    Harness h(0, 0, 0, 1, false);
    h.pc->Add_special(100);
    EXPECT_EQ(h.ship().special_gauge, 25);
    h.pc->Add_special(2);
    // A quarter of 2 is less than 1, yet the gauge still gains 1, so small gains are not lost.
    EXPECT_EQ(h.ship().special_gauge, 26);
    // A value other than 0 lets the reset be seen. A quarter of 20000 is 5000, more than enough to
    // fill the gauge.
    h.pc->since_full = 600;
    h.pc->Add_special(20000);
    EXPECT_EQ(h.pc->gauge_full, 1);
    EXPECT_EQ(h.pc->since_full, 0);
}

TEST(Player_bombs, Add_bomb_fills_the_first_free_slot_below_the_capacity) {
    Harness h(0, 0, 0);  // three bombs, capacity 5
    EXPECT_EQ(h.pc->Get_bomb_count(), 3);
    EXPECT_EQ(h.pc->Add_bomb(4), 1);
    EXPECT_EQ(h.ship().bomb[3], 4);
    EXPECT_EQ(h.pc->Add_bomb(2), 1);
    // Five bombs are held now, so the call returns 0 and adds nothing. The array has a slot 5, but
    // the capacity keeps it empty.
    EXPECT_EQ(h.pc->Add_bomb(2), 0);
    EXPECT_EQ(h.ship().bomb[5], 0);
    EXPECT_EQ(h.pc->Get_bomb_count(), 5);
}
