/*
 * Checks what a boss shows on screen by setting its fields by hand and calling single update and
 * draw methods, then reading the records back. Banners and the HP ring are started first and then
 * updated an exact number of times, because the expected values belong to particular updates. The
 * timer is tested through the sound request that drawing the HUD leaves behind.
 */
#include "Boss_fixture.h"

namespace {

using BossDraw = Boss_test;

TEST_F(BossDraw, TimerTicksOnceASecondInTheLastTen) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    auto b = Make();
    b->Start_boss(0, 1, 0, 1);
    b->body1->state = 1;
    b->body1->phase_state = 2;
    b->body1->max_hp = b->body1->hp = 1000;
    int ticks = 0;
    for (int left = 4200; left >= 0; --left) {
        b->body1->time_left = left;
        // Cleared before each draw, so a request seen afterwards comes from this value of the
        // timer alone.
        snd.se[61].request = 0;
        b->Draw_hud();
        if (snd.se[61].request != 0) {
            ++ticks;
            EXPECT_EQ(left % 60, 0);
            EXPECT_LE(left, 540);
            EXPECT_GE(left, 60);
        }
    }
    // The ticks fall at 540, 480 and so on down to 60; 600 and 0 stay silent.
    EXPECT_EQ(ticks, 9);
    b->body1->max_hp = 0;  // a phase without HP draws an empty bar
    b->Draw_hud();
}

TEST_F(BossDraw, BannerFliesInShrinksAndRises) {
    auto b = Make();
    b->Start_spell_name(3);
    const Spell_banner_rec& s = b->banners[3];
    EXPECT_FLOAT_EQ(s.x, -500.0f);
    EXPECT_FLOAT_EQ(s.y, 404.0f);
    for (int f = 0; f < 50; ++f) b->Update_spell_names();
    EXPECT_NEAR(s.x, 300.0f, 1e-3);
    b->Update_spell_names();
    EXPECT_FLOAT_EQ(s.size, 14.0f);
    // With the 51 updates before it, this loop brings the banner to 200 updates in all.
    for (int f = 51; f < 200; ++f) b->Update_spell_names();
    EXPECT_NEAR(s.y, 26.0f, 0.01);
    EXPECT_NEAR(s.rise, 0.0f, 1e-4);
    b->End_spell_name(3);
    EXPECT_EQ(s.on, 0);
    EXPECT_EQ(s.font, -1);
    b->Start_spell_name(3);
    EXPECT_FLOAT_EQ(s.x, -500.0f);
}

TEST_F(BossDraw, KindThirtyEndsItsExtraBannersWithSlotEight) {
    auto b = Make();
    b->Start_boss(30, 1, 8, 1);
    b->Start_spell_name(8);
    // Each banner starts at x = 10 x slot, which puts slot 12 at 120.
    for (int slot = 10; slot <= 13; ++slot) b->Start_spell_name_at(10.0f * slot, 50.0f, slot);
    EXPECT_FLOAT_EQ(b->banners[12].x, 120.0f);
    b->End_spell_name(8);
    for (int slot = 10; slot <= 13; ++slot) EXPECT_EQ(b->banners[static_cast<std::size_t>(slot)].on, 0);
}

TEST_F(BossDraw, RingGrowsWithTheCardAndBurstsOntoThePlayer) {
    auto b = Make();
    b->Start_boss(0, 1, 1, 1);
    b->body1->max_hp = 1000;
    b->body1->hp = 500;
    b->Start_hp_ring();
    // The ring grows to its full 250 even though the HP is at half; the next update scales it to
    // 250 x 500 / 1000 = 125.
    for (int f = 0; f < 220; ++f) b->Update_hp_ring();
    EXPECT_NEAR(b->hp_ring->outer, 250.0f, 0.01);
    b->Update_hp_ring();
    EXPECT_FLOAT_EQ(b->hp_ring->outer, 125.0f);  // follows the HP from frame 220
    b->Burst_hp_ring();
    for (int f = 0; f < 100; ++f) b->Update_hp_ring();
    EXPECT_EQ(b->hp_ring->mode, 2);
    EXPECT_NEAR(b->hp_ring->outer, 0.0f, 0.01);
    // After 100 updates the ring has shrunk to nothing but is still in mode 2; it takes one more
    // to switch it off.
    b->Update_hp_ring();
    EXPECT_EQ(b->hp_ring->mode, 0);
    EXPECT_EQ(b->hp_ring->on, 0);
}

// Drawing with no pictures loaded must not fail, in every body state.
TEST_F(BossDraw, EveryDrawRunsWithoutPictures) {
    // Nothing is compared here: the test passes when every draw call returns.
    for (int kind : {0, 8, 22, 37}) {
        auto b = Make();
        b->Start_boss(kind, 1, 0, 1);
        Enter(*b);
        b->contact_on = 1;
        b->zone_on = {1, 1};
        b->stage_events[3] = 9;
        b->body1->anim_row = 17;  // a routine's own row: no cell, nothing drawn
        b->body2->state = 1;
        b->bonus_show = 1;
        b->Start_spell_name(0);
        b->Draw_hp_ring();
        b->Draw_bodies();
        b->Draw_zones();
        b->Draw_spell_names();
        b->Draw_hud();
        b->Draw_bonus();
        b->Draw_marker();
        b->body1->state = 2;
        b->Draw_bodies();
    }
}

}  // namespace
