#include <gtest/gtest.h>

#include <string>

#include "Ship_harness.h"

using ship_test::Harness;

// Every ship type, with its own second pick, through a stretch of play driven as the stage controller
// drives it: it enters, moves under scripted input while shooting, is drawn every frame, and is hit.
TEST(Player_run, Every_ship_type_enters_moves_and_can_be_hit) {
    for (unsigned type = 0; type < 15; ++type) {
        SCOPED_TRACE("ship type " + std::to_string(type));
        Harness h(type, type, (type + 1) % 15);
        Ship_rec& s = h.ship();
        s.power = 50000;
        auto frame = [&h] {
            h.Step();
            h.pc->Draw_zones();
            h.pc->Draw();
            h.pc->Draw_special();
        };
        // 50 frames of entry, then 101 of invincibility.
        for (int i = 0; i < 152; ++i) frame();
        ASSERT_EQ(s.state, 0);
        EXPECT_FLOAT_EQ(s.pos->y, 340.0f);

        h.Hold(ship_button::shot);
        h.Hold(ship_button::left);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_LT(s.pos->x, 200.0f - 19.0f * 3.0f * 0.99f);
        EXPECT_EQ(h.pc->move_dir, 1);
        EXPECT_EQ(s.shot_held, 20);
        h.Release(ship_button::left);
        h.Hold(ship_button::up);
        h.Hold(ship_button::slow);
        const float y0 = s.pos->y;
        for (int i = 0; i < 10; ++i) frame();
        EXPECT_NEAR(s.pos->y, y0 - 10.0f * h.pc->speed_row[type] * 0.5f, 1e-3);
        EXPECT_EQ(h.pc->focus, 1);

        // A bullet on the ship: the shield takes it, then the ship is invincible for a while.
        Point_obj bullet(s.pos->x, s.pos->y, 3.0f);
        ASSERT_TRUE(Hit_circle_circle(*h.pc->Make_hit_circle(), bullet));
        EXPECT_EQ(h.pc->Take_damage(40000, 0, 0), 1);
        EXPECT_EQ(s.state, 3);
        frame();
        EXPECT_EQ(s.state, 4);
        EXPECT_EQ(h.pc->Take_damage(40000, 0, 0), 0);
        h.Release_all();
        for (int i = 0; i < 60; ++i) frame();
        EXPECT_EQ(s.state, 0);
        // Without shield the HP goes, and a fatal hit ends in the loss of a life.
        s.shield_gauge = 0;
        s.shield_stock = 0;
        const int lives = s.lives;
        EXPECT_EQ(h.pc->Take_damage(1'000'000, 0, 0), 1);
        EXPECT_EQ(s.state, 1);
        for (int i = 0; i < 20; ++i) frame();
        EXPECT_EQ(s.lives, lives - 1);
        EXPECT_EQ(s.state, 4);
    }
}
