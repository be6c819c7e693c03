#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "Weapons_fixture.h"

using weapons_test::Ship;
using weapons_test::Sounds;

namespace {

constexpr double pi = 3.141592653589;

std::string where(unsigned type, int power, int frame, int focus) {
    return "type " + std::to_string(type) + " power " + std::to_string(power) + " frame " + std::to_string(frame) +
           " focus " + std::to_string(focus);
}

TEST(Fire_by_type, Shot_sounds_by_type_power_and_frame) {
    struct Case {
        unsigned type;
        int power, frame;
        std::set<int> want;
    };
    const Case cases[] = {
        {0, 0, 0, {3}},        {0, 10000, 3, {4}},     {0, 50000, 1, {}},
        {1, 29999, 0, {3}},    {1, 30000, 0, {}},      {1, 39999, 3, {}},    {1, 40000, 0, {4}},
        {2, 0, 0, {}},         {3, 9999, 0, {3}},      {4, 50000, 3, {4}},   {7, 29999, 0, {3}},
        {7, 30000, 0, {4}},    {8, 0, 1, {}},      {10, 0, 1, {}},
        // Type 9: slot 3 on frames 0, 2 and 4 of every 20; slot 4 on every call from 40000.
        {9, 0, 2, {3}},        {9, 0, 6, {}},          {9, 40000, 1, {4}},   {9, 40000, 24, {3, 4}},
        {11, 0, 5, {3}},       {11, 20000, 10, {3, 4}}, {11, 20000, 2, {4}}, {11, 19999, 2, {}},
        // Types 12-14 are silent below 10000.
        {12, 9999, 0, {}},     {13, 10000, 20, {3, 4}}, {14, 10000, 4, {3}}, {14, 10000, 10, {4}},
    };
    for (const Case& c : cases) {
        for (int focus = 0; focus < 2; ++focus) {
            Ship s(c.type, 0);
            s.ship().power = c.power;
            s.ship().frame = c.frame;
            s.pc->focus = static_cast<std::uint8_t>(focus);
            s.pc->Fire_by_type(0);
            EXPECT_EQ(Sounds(), c.want) << where(c.type, c.power, c.frame, focus);
        }
    }
}

TEST(Fire_by_type, Unknown_ship_type_fires_nothing_and_says_so) {
    Ship s(0, 0);
    s.pc->ship_type = 15;
    s.pc->Fire_by_type(0);
    EXPECT_EQ(s.Live_shots(), 0);
    EXPECT_TRUE(Sounds().empty());
    const auto lines = test_control::Debug_lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.back().find(L"自機の種類が異常です"), std::wstring::npos);
}

// Shots and lasers started by one call, at every power step, from the routines' own rows.
TEST(Fire_by_type, Counts_per_call_at_every_power_step) {
    struct Case {
        unsigned type;
        int focus, frame;
        int power[6];
        int shots[6];
        int lasers[6];
    };
    const int steps[6] = {0, 10000, 20000, 30000, 40000, 50000};
    const Case cases[] = {
        // Type 0 on frame 0: two, two, three, four, five weaving pairs; one then two aimed shots.
        {0, 0, 0, {}, {4, 5, 7, 8, 10, 12}, {0, 0, 0, 0, 0, 0}},
        {0, 1, 0, {}, {4, 5, 7, 8, 10, 12}, {0, 0, 0, 0, 0, 0}},
        {0, 0, 3, {}, {0, 1, 1, 2, 2, 2}, {0, 0, 0, 0, 0, 0}},  // odd: only the aimed shots
        {0, 0, 1, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Type 1: the straight shot below 30000, a laser from 30000, three or six option shots.
        {1, 0, 0, {}, {1, 4, 7, 0, 3, 6}, {0, 0, 0, 1, 1, 1}},
        {1, 1, 16, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1}},
        // Type 2: the shot every fifth frame, a laser every 25 / 25 / 20 / 15 / 10 / 5 frames.
        {2, 0, 0, {}, {1, 1, 1, 1, 1, 1}, {0, 1, 1, 1, 1, 1}},
        {2, 1, 5, {}, {1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 0, 1}},
        {2, 0, 20, {}, {1, 1, 1, 1, 1, 1}, {0, 0, 1, 0, 1, 1}},
        // Type 3: 1, 3, 5 from the ship, then 1, 3, 5 from each option from 30000.
        {3, 0, 0, {}, {1, 3, 5, 7, 11, 15}, {0, 0, 0, 0, 0, 0}},
        {3, 1, 5, {}, {1, 3, 5, 7, 11, 15}, {0, 0, 0, 0, 0, 0}},
        {3, 0, 4, {}, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 0, 0}},
        // Type 4: the ship's shots on every fifth frame, the option shots on every call.
        {4, 0, 0, {}, {1, 3, 3, 5, 9, 11}, {0, 0, 0, 0, 0, 0}},
        {4, 1, 1, {}, {0, 0, 2, 2, 6, 6}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            Ship s(c.type, 0);
            s.ship().power = steps[i];
            s.ship().frame = c.frame;
            s.pc->focus = static_cast<std::uint8_t>(c.focus);
            s.pc->Fire_by_type(0);
            EXPECT_EQ(s.Live_shots(), c.shots[i]) << where(c.type, steps[i], c.frame, c.focus);
            EXPECT_EQ(s.Live_lasers(), c.lasers[i]) << where(c.type, steps[i], c.frame, c.focus);
        }
        // One below each threshold the ship still fires as on the step beneath it (9999 is below 10000).
        for (int i = 1; i < 6; ++i) {
            Ship s(c.type, 0);
            s.ship().power = steps[i] - 1;
            s.ship().frame = c.frame;
            s.pc->focus = static_cast<std::uint8_t>(c.focus);
            s.pc->Fire_by_type(0);
            EXPECT_EQ(s.Live_shots(), c.shots[i - 1]) << where(c.type, steps[i] - 1, c.frame, c.focus);
            EXPECT_EQ(s.Live_lasers(), c.lasers[i - 1]) << where(c.type, steps[i] - 1, c.frame, c.focus);
        }
    }
}

TEST(Fire_by_type, Ship_type_1_switches_to_the_laser_at_30000) {
    Ship s(1, 0);
    s.ship().power = 29999;
    int fired = 0;
    for (int f = 0; f < 20; ++f) {
        s.ship().frame = f;
        const int before = s.Live_shots();
        s.pc->Fire_by_type(0);
        fired += s.Live_shots() - before > 0 ? 1 : 0;
    }
    // Straight shots on 0, 2 .. 14, option shots on every third frame: 3, 9, 15 and 18 add to those.
    EXPECT_EQ(fired, 12);
    s.Clear_pools();
    s.ship().power = 30000;
    s.ship().frame = 0;
    s.pc->Fire_by_type(0);
    ASSERT_EQ(s.Live_lasers(), 1);
    const Laser_rec& l = s.pc->lasers->Get_laser(0);
    EXPECT_EQ(l.value, 7250 / 3);
    EXPECT_EQ(l.state, 1);
    EXPECT_EQ(l.is_protected, 1);
    EXPECT_LE(std::fabs(l.pos->y - (s.ship().pos->y - 130.0f)), 20.0f);
}

TEST(Fire_by_type, Ship_type_0_aims_at_the_target_or_straight_up) {
    Ship s(0, 0);
    s.ship().power = 10000;
    s.ship().frame = 3;
    s.pc->Fire_by_type(0);
    ASSERT_EQ(s.Live_shots(), 1);
    EXPECT_DOUBLE_EQ(s.pc->shots->Rec(0).angle, -pi / 2);
    EXPECT_EQ(s.pc->shots->Rec(0).state, 1);
    EXPECT_EQ(s.pc->shots->Rec(0).value, 2205);

    Float_pair target{s.ship().pos->x, 0.0f};
    s.Clear_pools();
    s.pc->aim = &target;
    s.pc->focus = 1;
    s.pc->Fire_by_type(0);
    const Bullet_rec& b = s.pc->shots->Rec(0);
    EXPECT_NEAR(b.angle, std::atan2(0.0 - b.pos->y, target.x - b.pos->x), 1e-6);
    EXPECT_EQ(b.state, 0);  // the focused aimed shots carry no tag
    EXPECT_NEAR(b.pos->x, s.ship().pos->x + 25 * std::sin(3 * pi / 40), 1e-3);
}

// Each call of a running bomb goes to the volley of the second pick; picks without one fire nothing.
TEST(Fire_by_type, Bomb_argument_selects_the_volley_of_the_second_pick) {
    struct Case {
        unsigned pick2;
        int timer;
        bool flag5;
        int shots, lasers;
    };
    const Case cases[] = {
        {0, 200, false, 0, 0},   {1, 100, false, 0, 10}, {1, 200, true, 0, 2}, {2, 200, false, 0, 0},
        {3, 100, false, 0, 60},  {3, 200, false, 2, 0},  {4, 10, false, 20, 0}, {12, 50, false, 0, 0},
        {14, 50, false, 0, 0},   {20, 50, false, 0, 0},
    };
    for (const Case& c : cases) {
        Ship s(0, c.pick2);
        weapons_test::upgrades().flag[5] = c.flag5 ? 1 : 0;
        s.ship().power = 20000;
        s.ship().bomb_timer = c.timer;
        s.pc->Fire_by_type(1);
        EXPECT_EQ(s.Live_shots(), c.shots) << "pick " << c.pick2;
        EXPECT_EQ(s.Live_lasers(), c.lasers) << "pick " << c.pick2;
    }
    weapons_test::upgrades().flag[5] = 0;
}

// Ship types 0-4 holding the shot button for a second of ordinary play.
TEST(Fire_by_type, Ship_types_0_to_4_fire_in_play) {
    for (unsigned type = 0; type <= 4; ++type) {
        Ship s(type, 0);
        s.ship().power = 50000;
        int most = 0;
        bool sounded = false;
        for (int f = 0; f < 60; ++f) {
            s.Hold(4, true);
            weapons_test::Clear_sounds();
            s.pc->game_state = 2;
            s.pc->Update();
            most = std::max(most, s.Live_shots() + s.Live_lasers());
            sounded = sounded || !Sounds().empty();
        }
        EXPECT_GT(most, 5) << "type " << type;
        EXPECT_TRUE(sounded) << "type " << type;
        EXPECT_GT(s.ship().shot_held, 50) << "type " << type;
    }
}

}  // namespace
