// The upgrade-driven steps of the ship's frame that the other ship tests leave alone: the decoy, the
// type-9 flag, the boost, the guard lasers of a hurt ship, the zone markers and the drifting special
// point of second pick 4.
#include <gtest/gtest.h>

#include <cmath>

#include "Ship_harness.h"

using ship_test::Harness;

namespace {

void set_flag(int n) { ship_test::upgrades().flag[static_cast<std::size_t>(n)] = 1; }

}  // namespace

TEST(Player_upgrades, Decoy_stays_where_the_special_started_for_300_frames) {
    Harness h(0, 0);
    set_flag(38);
    h.Reach_normal_state();
    h.ship().special_gauge = Player_control::gauge_full_value;
    *h.ship().pos = Float_pair{150.0f, 300.0f};
    h.Hold(ship_button::bomb);
    h.Step();
    h.Release_all();
    ASSERT_EQ(h.ship().special_on, 1);
    EXPECT_EQ(h.pc->decoy_on, 1);
    EXPECT_FLOAT_EQ(h.pc->decoy_pos->x, 150.0f);
    EXPECT_FLOAT_EQ(h.pc->decoy_pos->y, 300.0f);
    EXPECT_EQ(h.pc->decoy_timer, 1);  // the frame it started counts
    h.Step(298);
    EXPECT_EQ(h.pc->decoy_on, 1);
    h.Step();
    EXPECT_EQ(h.pc->decoy_on, 0);
    EXPECT_EQ(h.pc->decoy_timer, 0);
}

TEST(Player_upgrades, Type_9_flag_needs_the_last_life_and_no_shield) {
    struct Case {
        const char* name;
        unsigned type;
        int lives, stock;
        bool toggle5;
        int want;
    };
    const Case cases[] = {
        {"last life, no stock", 9, 0, 0, false, 1},
        {"a stock left", 9, 0, 1, false, 0},
        {"a stock left but toggle 5", 9, 0, 1, true, 1},
        {"a life left", 9, 1, 0, false, 0},
        {"another ship type", 8, 0, 0, false, 0},
    };
    for (const Case& c : cases) {
        Harness h(c.type, 0);
        set_flag(29);
        Singleton<SAVE_dat>::Get().save_rec.option_toggle_5 = c.toggle5 ? 1 : 0;
        h.ship().lives = c.lives;
        h.ship().shield_stock = c.stock;
        h.Step();
        EXPECT_EQ(h.pc->type9, c.want) << c.name;
    }
}

TEST(Player_upgrades, Boost_lasts_while_its_timer_stays_above_zero_and_pauses_under_the_button_lock) {
    Harness h(0, 0);
    set_flag(57);
    h.pc->boost_timer = 3;
    h.Step();
    EXPECT_EQ(h.pc->boost_timer, 2);
    EXPECT_EQ(h.pc->boost, 1);
    h.pc->button_lock = 1;
    h.Step();
    EXPECT_EQ(h.pc->boost_timer, 2);
    h.pc->button_lock = 0;
    h.Step();
    EXPECT_EQ(h.pc->boost, 1);
    h.Step();
    EXPECT_EQ(h.pc->boost, 0);
    EXPECT_EQ(h.pc->boost_timer, 0);
    h.Step();
    EXPECT_EQ(h.pc->boost_timer, 0);  // it never runs below zero
}

TEST(Player_upgrades, A_hurt_ship_with_upgrade_45_puts_two_guard_lasers_on_itself) {
    Harness h(0, 0);
    set_flag(45);
    h.ship().power = 20000;
    h.ship().state = 2;
    ship_test::Clear_sounds();
    h.Step();
    EXPECT_EQ(h.ship().state, 4);
    EXPECT_TRUE(ship_test::Sound_requested(8));
    int found = 0;
    for (int i = 0; i <= h.pc->lasers->Get_top_index(); ++i) {
        const Laser_rec& l = h.pc->lasers->Get_laser(i);
        if (l.active != 1 || l.state != -111) continue;
        ++found;
        EXPECT_EQ(l.graphic, 18);
        EXPECT_EQ(l.hits_on, 1);
        EXPECT_FLOAT_EQ(l.alpha, 150.0f);
        EXPECT_EQ(l.value, (20000 - 2500) / 100 + 100);  // the power left after the hurt's loss
        EXPECT_TRUE(l.aux1 == 1.0f || l.aux1 == -1.0f);
    }
    EXPECT_EQ(found, 2);
}

TEST(Player_upgrades, Zone_markers_follow_the_aim_point_and_the_ship) {
    Harness h(2, 0);
    set_flag(6);
    set_flag(8);
    h.Reach_normal_state();
    Float_pair target{300.0f, 100.0f};
    h.pc->target1 = &target;
    *h.ship().pos = Float_pair{100.0f, 400.0f};
    h.Step(10);
    // Restarted every 10 frames over 10 frames, the first marker is within 1% of the aim point.
    EXPECT_NEAR(h.pc->zones[0]->x, 300.0f, 2.5f);
    EXPECT_NEAR(h.pc->zones[0]->y, 100.0f, 3.5f);
    EXPECT_FLOAT_EQ(h.pc->zones[2]->x, h.ship().pos->x);
    EXPECT_FLOAT_EQ(h.pc->zones[2]->y, h.ship().pos->y);
    // The second marker needs upgrade 7: without it, it stays where it began.
    EXPECT_FLOAT_EQ(h.pc->zones[1]->x, h.pc->half_w);
}

TEST(Player_upgrades, Second_pick_4_special_point_rises_ever_faster_for_80_frames) {
    Harness h(0, 4);
    h.Reach_normal_state();
    *h.ship().pos = Float_pair{200.0f, 400.0f};
    h.pc->Start_special(0);
    for (int i = 0; i < 80; ++i) h.pc->Step_special();
    ASSERT_EQ(h.ship().special_on, 1);
    EXPECT_EQ(h.ship().special_timer, 80);
    // The velocity drops by 0.25 after each move: the point has moved 0.25 x (0 + 1 + ... + 79).
    EXPECT_FLOAT_EQ(h.ship().special_pos->y, 400.0f - 0.25f * 3160.0f);
    EXPECT_FLOAT_EQ(h.ship().special_pos->x, 200.0f);
    h.pc->Step_special();
    EXPECT_EQ(h.ship().special_on, 0);
    EXPECT_EQ(h.ship().special_timer, 0);
}
