// What ship types 5-14 fire per call, and every ship type, bomb and special firing in play.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "Weapons_fixture.h"

using weapons_test::Ship;
using weapons_test::Sounds;

namespace {

constexpr int steps[6] = {0, 10000, 20000, 30000, 40000, 50000};

std::string where(unsigned type, int power, int frame, int focus) {
    return "type " + std::to_string(type) + " power " + std::to_string(power) + " frame " + std::to_string(frame) +
           " focus " + std::to_string(focus);
}

TEST(Weapons2_fire, Counts_per_call_at_every_power_step) {
    struct Case {
        unsigned type;
        int focus, frame;
        int shots[6];
        int lasers[6];
    };
    const Case cases[] = {
        // Type 5: periods 5 / 4 / 3 / 2 / 3 / 2, two shots from 40000.
        {5, 0, 0, {1, 1, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0}},
        {5, 1, 6, {0, 0, 1, 1, 2, 2}, {0, 0, 0, 0, 0, 0}},
        {5, 0, 4, {0, 1, 0, 1, 0, 2}, {0, 0, 0, 0, 0, 0}},
        // Type 6: missiles on even frames, lasers from 20000 from 1 to 4 options on every call.
        {6, 0, 0, {1, 2, 2, 2, 2, 3}, {0, 0, 1, 2, 3, 4}},
        {6, 1, 1, {0, 0, 0, 0, 0, 0}, {0, 0, 1, 2, 3, 4}},
        // Type 7: one or two centre shots every third frame, 2 then 4 option shots on even frames.
        {7, 0, 0, {1, 2, 3, 4, 5, 6}, {0, 0, 0, 0, 0, 0}},
        {7, 1, 3, {1, 2, 1, 2, 1, 2}, {0, 0, 0, 0, 0, 0}},
        // Type 8 is all lasers: sparks always, darts from 10000, the beam from 30000.
        {8, 0, 0, {0, 0, 0, 0, 0, 0}, {1, 3, 3, 4, 4, 4}},
        {8, 1, 30, {0, 0, 0, 0, 0, 0}, {1, 2, 0, 3, 2, 4}},
        // Type 9: no centre shot at 50000; beams replace the option shots from 30000 and 40000.
        {9, 0, 0, {1, 3, 5, 3, 1, 0}, {0, 0, 0, 2, 4, 6}},
        {9, 0, 1, {0, 0, 0, 0, 0, 0}, {0, 0, 0, 2, 4, 6}},
        // Type 10: missiles from 10000, a ring of 2 / 2 / 4 / 6 / 8 / 10 lasers; focused rows of 1-5.
        {10, 0, 0, {0, 1, 1, 1, 1, 1}, {2, 2, 4, 6, 8, 10}},
        {10, 0, 30, {0, 1, 0, 1, 0, 1}, {2, 2, 0, 0, 0, 0}},
        {10, 1, 0, {0, 1, 1, 1, 1, 1}, {1, 1, 2, 3, 4, 5}},
        // Type 11: one bloom; from 20000 pairs from 2 or 4 options, 1 / 2 / 1 / 3 deep.
        {11, 0, 0, {1, 1, 5, 9, 9, 25}, {0, 0, 0, 0, 0, 0}},
        {11, 0, 8, {0, 0, 4, 8, 8, 24}, {0, 0, 0, 0, 0, 0}},
        // Types 12-14 on frame 0 with the button held 10 frames: one ring shot and option 0.
        {12, 0, 0, {1, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0}},
        {13, 0, 14, {1, 2, 2, 2, 2, 2}, {0, 0, 0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < 6; ++i) {
            Ship s(c.type, 0);
            s.ship().power = steps[i];
            s.ship().frame = c.frame;
            s.ship().shot_held = 10;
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
            s.ship().shot_held = 10;
            s.pc->focus = static_cast<std::uint8_t>(c.focus);
            s.pc->Fire_by_type(0);
            EXPECT_EQ(s.Live_shots(), c.shots[i - 1]) << where(c.type, steps[i] - 1, c.frame, c.focus);
            EXPECT_EQ(s.Live_lasers(), c.lasers[i - 1]) << where(c.type, steps[i] - 1, c.frame, c.focus);
        }
    }
}

TEST(Weapons2_fire, Ship_types_12_to_14_sound_the_charge_once_per_ring) {
    struct Case {
        int held;
        bool sound;
    };
    for (Case c : {Case{10, true}, Case{15, false}, Case{60, true}, Case{111, true}, Case{110, false},
                   Case{160, true}, Case{210, true}, Case{260, true}}) {
        Ship s(12, 0);
        s.ship().power = 50000;
        s.ship().frame = 1;  // no option shots, no shot sounds
        s.ship().shot_held = c.held;
        s.pc->Fire_by_type(0);
        EXPECT_EQ(Sounds().count(54) == 1, c.sound) << "held " << c.held;
    }
}

TEST(Weapons2_fire, Aimed_shots_of_types_5_and_6) {
    Ship s(5, 0);
    Float_pair target{s.ship().pos->x + 100.0f, s.ship().pos->y - 100.0f};
    s.pc->aim = &target;
    s.pc->focus = 1;
    s.ship().frame = 0;
    s.pc->Fire_by_type(0);
    const double dir = std::atan2(-100.0, 100.0);
    EXPECT_NEAR(s.pc->shots->Rec(0).angle, dir, 3.141592653589 / 10 + 1e-6);

    Ship m(6, 0);
    m.pc->aim = &target;
    target = Float_pair{m.ship().pos->x + 100.0f, m.ship().pos->y - 100.0f};
    m.ship().frame = 0;
    m.pc->Fire_by_type(0);
    EXPECT_DOUBLE_EQ(m.pc->shots->Rec(0).angle, static_cast<double>(std::atan2(-100.0f, 100.0f)));
}

// Every ship type, normal and focused, holding the shot button through the play step.
TEST(Weapons2_fire, Every_ship_type_fires_in_play) {
    for (unsigned type = 0; type < 15; ++type) {
        for (int power : {0, 50000}) {
            for (int focus = 0; focus < 2; ++focus) {
                Ship s(type, 0);
                s.ship().power = power;
                bool fired = false;
                for (int f = 0; f < 120; ++f) {
                    s.Hold(4, true);
                    s.Hold(7, focus == 1);
                    s.pc->game_state = 2;
                    s.pc->Update();
                    fired = fired || s.Live_shots() + s.Live_lasers() > 0;
                }
                EXPECT_TRUE(fired) << where(type, power, 0, focus);
                EXPECT_EQ(s.pc->focus, focus) << where(type, power, 0, focus);
            }
        }
    }
}

// Each second pick's bomb through the bomb step, from its start to its end.
TEST(Weapons2_fire, Bombs_of_second_picks_5_to_11_fire_their_volleys) {
    for (unsigned pick = 5; pick <= 11; ++pick) {
        Ship s(0, pick);
        s.ship().power = 30000;
        s.ship().bomb[0] = 1;
        s.pc->Start_bomb(0);
        int most = 0;
        for (int f = 0; f < 500 && s.ship().bomb_timer > 0; ++f) {
            s.pc->Step_bomb();
            s.pc->Update_shots();
            most = std::max(most, s.Live_shots() + s.Live_lasers());
        }
        EXPECT_GT(most, 0) << "pick " << pick;
    }
}

TEST(Weapons2_fire, Specials_of_second_picks_4_to_11) {
    struct Case {
        unsigned pick;
        int upgrade;  // -1 none
        int shots, lasers;
    };
    const Case cases[] = {
        {4, -1, 0, 0},  {4, 12, 10, 0}, {5, -1, 16, 0}, {6, -1, 0, 2},  {7, -1, 0, 0},
        {7, 23, 1, 0},  {8, -1, 0, 4},  {8, 25, 0, 20}, {9, -1, 0, 0},  {10, -1, 0, 2},
        {10, 31, 0, 0}, {11, -1, 2, 0},
    };
    for (const Case& c : cases) {
        Ship s(0, c.pick);
        if (c.upgrade >= 0) weapons_test::upgrades().flag[static_cast<std::size_t>(c.upgrade)] = 1;
        s.pc->Start_special(0);
        EXPECT_EQ(s.Live_shots(), c.shots) << "pick " << c.pick << " upgrade " << c.upgrade;
        EXPECT_EQ(s.Live_lasers(), c.lasers) << "pick " << c.pick << " upgrade " << c.upgrade;
        // Every special object lives a while and then goes of itself.
        for (int f = 0; f < 600; ++f) s.pc->Update_shots();
        EXPECT_EQ(s.Live_shots() + s.Live_lasers(), 0) << "pick " << c.pick;
        weapons_test::upgrades().flag.fill(0);
    }
}

}  // namespace
