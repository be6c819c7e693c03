/*
 * Drives the enemy manager with hand-placed enemies and checks spawning, movement, culling,
 * damage, bullets, lasers, aiming, drawing and bad indexes. Most tests add records through Add,
 * set the fields that matter, call one manager method and read back the record, the sound requests
 * or the draw count. Upgrades and sounds sit in singletons shared by all managers, so loops over
 * cases call SetUp again to reset them. Enemy positions are relative to the play rectangle, whose
 * corner at (120, 20) is added for screen pixels.
 */
#include <cmath>
#include <string>

#include "Enemy_fixture.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"

namespace {

using enemy_test::Clear_sounds;
using enemy_test::Draws_during;
using enemy_test::Enemy_test;
using enemy_test::Sound_requested;

TEST_F(Enemy_test, Enemies_go_live_on_their_frame_and_first_move_the_next) {
    // Records are held by unique_ptr, so this reference stays valid when later Add calls make the
    // list grow.
    Enemy_rec& e = Add(100.0f, 100.0f);
    e.state = 0;
    e.appear_frame = 10;
    e.speed = 2.0f;
    Enemy_rec& early = Add(100.0f, 100.0f);
    early.state = 0;
    early.appear_frame = -300;  // below the clock's first value

    ec->stage_clock = -201;
    // Each frame runs Update before Spawn_by_frame, so an enemy made live on a frame does not move
    // until the next one.
    for (int clock = -201; clock < 10; ++clock) {
        ec->stage_clock = clock;
        ec->Update();
        ec->Spawn_by_frame();
    }
    EXPECT_EQ(e.state, 0);
    ec->Update();  // the frame of the appearance: the update comes first
    ec->stage_clock = 10;
    ec->Spawn_by_frame();
    EXPECT_EQ(e.state, 1);
    EXPECT_EQ(e.frame, 0);
    EXPECT_FLOAT_EQ(e.pos->x, 100.0f);
    ec->stage_clock = 11;
    ec->Update();
    EXPECT_EQ(e.frame, 1);
    // One update at speed 2 takes x from 100 to 102.
    EXPECT_FLOAT_EQ(e.pos->x, 102.0f);
    // An enemy goes live when the clock equals its appear frame. A frame of -300 is passed over
    // because the clock starts at -201, and it is not caught up later.
    EXPECT_EQ(early.state, 0);
}

// One draw for each enemy made live, whatever the no-shot chance; a killed enemy stays gone when the
// clock stands still on its appear frame.
TEST_F(Enemy_test, Spawning_draws_once_per_enemy_and_never_revives) {
    for (int k = 0; k < 3; ++k) {
        Enemy_rec& e = Add(100.0f, 100.0f);
        e.state = 0;
        e.appear_frame = k < 2 ? 5 : 6;
    }
    ec->stage_clock = 5;
    // Two enemies wait for frame 5 and the third for frame 6, so two draws are spent.
    EXPECT_EQ(Draws_during([&] { ec->Spawn_by_frame(); }), 2);
    ec->enemies[0]->state = -1;
    // The clock still reads 5, but neither enemy is in the waiting state 0 any more: one is killed
    // and the other already live.
    EXPECT_EQ(Draws_during([&] { ec->Spawn_by_frame(); }), 0);
    EXPECT_EQ(ec->enemies[0]->state, -1);
    EXPECT_EQ(ec->enemies[2]->state, 0);

    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.no_shot.up = 1.5f;  // more than any draw
    ec->stage_clock = 6;
    ec->Spawn_by_frame();
    EXPECT_EQ(ec->enemies[2]->no_shot, 1);
    // The chance is applied at the moment of spawning, so an enemy that went live earlier keeps
    // its 0.
    EXPECT_EQ(ec->enemies[1]->no_shot, 0);
    up.upgrades_off = 1;  // the base chance, 0
    Enemy_rec& late = Add(0.0f, 0.0f);
    late.state = 0;
    late.appear_frame = 7;
    ec->stage_clock = 7;
    ec->Spawn_by_frame();
    EXPECT_EQ(late.no_shot, 0);
}

TEST_F(Enemy_test, Cull_waits_for_the_grace_and_the_shot_still_goes) {
    // The patterns are replaced by recorders before the first update, so the shot shows up in
    // calls and fires nothing.
    ec->Record_patterns();
    Enemy_rec& e = Add(-150.0f, 200.0f);  // beyond the cull rectangle, 100 outside the play area
    e.frame = 55;
    e.shot_type = 14;
    e.shot_start = 60;
    // Five updates bring the frame from 55 to 60 with neither a cull nor a shot. The sixth does
    // both at once, and shot type 14 runs entry 244.
    for (int f = 55; f < 60; ++f) ec->Update();
    EXPECT_EQ(e.state, 1);
    EXPECT_TRUE(ec->calls.empty());
    ec->Update();
    EXPECT_EQ(e.state, -1);
    EXPECT_EQ(ec->Entries_called(), (std::vector<int>{244}));
    // Leaving the area is not a kill, so the kill sound in slot 41 stays silent.
    EXPECT_FALSE(Sound_requested(41));
    ec->Update();
    EXPECT_EQ(ec->calls.size(), 1u);

    // The edge itself is inside.
    Enemy_rec& edge = Add(-100.0f, 540.0f);
    edge.frame = 60;
    ec->Update();
    EXPECT_EQ(edge.state, 1);
}

TEST_F(Enemy_test, Damage_follows_the_upgrades_and_the_guard) {
    // Fractions are dropped: with flag 43 a hit of 15 takes 13, and 6 when the guard halves it
    // too. With flag 46 a drain of 2 for 600 damage and 0 for 299 fits one point for each full
    // 300. A guarded enemy with factor 0 loses nothing and the call returns false.
    struct Case {
        const char* what;
        bool guarded, flag43, flag46;
        float guard;
        int damage;
        bool result;
        int hp_lost, drain;
    } cases[] = {
        {"plain", false, false, false, 0.0f, 15, true, 15, 0},
        {"flag 43", false, true, false, 0.0f, 15, true, 13, 0},
        {"flag 46", false, false, true, 0.0f, 600, true, 600, 2},
        {"flag 46 small hit", false, false, true, 0.0f, 299, true, 299, 0},
        {"guarded without factor", true, false, false, 0.0f, 100, false, 0, 0},
        {"guarded at half", true, false, false, 0.5f, 100, true, 50, 0},
        {"guarded at half with flag 43", true, true, false, 0.5f, 15, true, 6, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Gives each case a new manager and cleared flags, so the enemy added below has index 0.
        SetUp();
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag[43] = c.flag43;
        up.flag[46] = c.flag46;
        // The damage factor for guarded enemies is read from homing.up.
        up.homing.up = c.guard;
        Enemy_rec& e = Add(10.0f, 10.0f);
        e.hp = e.max_hp = 10000;
        e.guarded = c.guarded;
        EXPECT_EQ(ec->Damage_enemy(0, c.damage), c.result);
        EXPECT_EQ(10000 - e.hp, c.hp_lost);
        EXPECT_EQ(e.drain, c.drain);
    }
}

// A drain keeps taking hit points and kills with the kill sound; hit points never climb past the start.
TEST_F(Enemy_test, Drain_kills_with_the_kill_sound) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.flag[46] = 1;
    Enemy_rec& e = Add(10.0f, 10.0f);
    e.hp = e.max_hp = 1205;
    ec->Damage_enemy(0, 600);  // 605 left, drain 2
    // 302 updates at 2 points each take 604 of the 605, leaving 1. The next one brings the total
    // below zero and kills.
    for (int f = 0; f < 302; ++f) ec->Update();
    EXPECT_EQ(e.hp, 1);
    EXPECT_EQ(e.state, 1);
    EXPECT_FALSE(Sound_requested(41));
    ec->Update();
    EXPECT_EQ(e.state, -1);
    EXPECT_TRUE(Sound_requested(41));

    Enemy_rec& healed = Add(10.0f, 10.0f);
    // A negative drain gives points back: 98 + 5 would be 103, which is held at max_hp.
    healed.drain = -5;
    healed.hp = 98;
    ec->Update();
    EXPECT_EQ(healed.hp, 100);
}

TEST_F(Enemy_test, Kill_all_sweeps_enemies_bullets_and_lasers) {
    for (bool silent : {true, false}) {
        SCOPED_TRACE(silent ? "silent" : "loud");
        SetUp();
        Add(10.0f, 10.0f);
        Enemy_rec& waiting = Add(10.0f, 10.0f);
        waiting.state = 0;
        const int b = ec->Fire_from_enemy(0);
        // Protection does not spare a bullet from the sweep.
        Bullet(b).is_protected = 1;
        const int l = ec->lasers->Spawn();
        // Cleared after the firing and the laser, so a request found below comes from Kill_all
        // alone.
        Clear_sounds();
        ec->Kill_all(silent);
        // Swept enemies end in state -2, apart from the -1 of a cull or an ordinary kill. One
        // still waiting in state 0 is left as it is.
        EXPECT_EQ(ec->enemies[0]->state, -2);
        EXPECT_EQ(ec->enemies[0]->hp, -1);
        EXPECT_EQ(waiting.state, 0);
        EXPECT_EQ(Bullet(b).active, 0);
        EXPECT_EQ(Laser(l).active, 0);
        EXPECT_EQ(Sound_requested(41), !silent);
    }
}

TEST_F(Enemy_test, Delete_enemies_empties_the_list_and_renews_the_lasers) {
    Add(10.0f, 10.0f);
    ec->lasers->Spawn();
    ec->Delete_enemies();
    EXPECT_EQ(ec->Enemy_count(), 0);
    EXPECT_EQ(ec->lasers->Get_top_index(), -1);
    EXPECT_TRUE(ec->All_gone());
}

TEST_F(Enemy_test, Hit_circle_scales_with_the_upgrade) {
    Enemy_rec& e = Add(30.0f, 40.0f);
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.target_radius.up = 1.5f;
    const Point_obj* c = ec->Enemy_hit_circle(0);
    // The radius of 5 times 1.5 gives 7.5. With upgrades off the factor is ignored and the plain 5
    // comes back.
    EXPECT_FLOAT_EQ(c->r, 7.5f);
    EXPECT_FLOAT_EQ(c->centre->x, 30.0f);
    e.pos->y = 50.0f;
    up.upgrades_off = 1;
    c = ec->Enemy_hit_circle(0);
    EXPECT_FLOAT_EQ(c->r, 5.0f);
    EXPECT_FLOAT_EQ(c->centre->y, 50.0f);
}

TEST_F(Enemy_test, Event_laser_starts_harmless_somewhere_in_the_play_area) {
    for (int d : {0, 3, 5}) {
        SCOPED_TRACE(d);
        SetUp();
        // SetUp builds a manager of difficulty 0, so the wanted difficulty is set after it.
        Make(d);
        int l = -1;
        EXPECT_EQ(Draws_during([&] {
                      ec->Spawn_event_laser();
                      l = ec->lasers->Get_top_index();
                  }),
                  3);
        const Laser_rec& r = Laser(l);
        EXPECT_GE(r.pos->x, 0.0f);
        EXPECT_LE(r.pos->x, 400.0f);
        EXPECT_GE(r.pos->y, 0.0f);
        EXPECT_LE(r.pos->y, 440.0f);
        EXPECT_EQ(r.kind, 4);
        EXPECT_EQ(r.hits_on, 0);
        EXPECT_EQ(r.owner, -1);
        EXPECT_EQ(r.is_protected, 1);
        EXPECT_FLOAT_EQ(r.length, 2000.0f);
        EXPECT_FLOAT_EQ(r.width, 2.0f);
        EXPECT_EQ(r.value, 30000 + 20000 * d);
        EXPECT_TRUE(Sound_requested(8));
    }
    // While a load is pending no numbers are drawn and the laser goes to the centre of the 400 by
    // 440 area, (200, 220).
    Singleton<m_ASync>::Get().loads_pending = 1;
    int l = -1;
    EXPECT_EQ(Draws_during([&] {
                  ec->Spawn_event_laser();
                  l = ec->lasers->Get_top_index();
              }),
              0);
    EXPECT_FLOAT_EQ(Laser(l).pos->x, 200.0f);
    EXPECT_FLOAT_EQ(Laser(l).pos->y, 220.0f);
}

// --- firing

TEST_F(Enemy_test, Bullet_value_by_difficulty_and_stage_events) {
    // The values are 30000 plus steps of 16666: none, one, two and three steps for difficulties 0
    // to 3, two again for 4 and six for 5.
    const int base[] = {30000, 46666, 63332, 79998, 63332, 129996};
    for (int d = 0; d < 6; ++d) {
        Make(d);
        EXPECT_EQ(ec->Bullet_value(), base[d]) << d;
    }
    Make(4);
    // The events add to the base of difficulty 4. These checks fix the two totals, 50000 and
    // 70000, not the share of each event.
    ec->stage_events = {10, 13, -1, 9};
    EXPECT_EQ(ec->Bullet_value(), 63332 + 50000);
    ec->stage_events = {11, 11, 12, 7};
    EXPECT_EQ(ec->Bullet_value(), 63332 + 70000);
}

TEST_F(Enemy_test, Fired_bullets_carry_the_enemy_and_grow_the_pool) {
    Enemy_rec& e = Add(30.0f, 40.0f);
    e.bullet_graphic = 7;
    e.bullet_colour = 4;
    const int b = ec->Fire_from_enemy(0);
    EXPECT_EQ(b, 0);
    EXPECT_EQ(Bullet(b).owner, 0);
    EXPECT_EQ(Bullet(b).graphic, 7);
    EXPECT_EQ(Bullet(b).colour, 4);
    EXPECT_FLOAT_EQ(Bullet(b).pos->x, 30.0f);
    EXPECT_EQ(Bullet(b).value, 10000);

    // A reused slot starts with clear work values.
    Bullet(b).work1 = 5.0f;
    ec->bullets->Remove(b);
    EXPECT_EQ(ec->Fire_from_enemy(0), b);
    EXPECT_EQ(Bullet(b).work1, 0.0f);

    // Slot 0 is in use, so 999 more shots fill slots up to 999. The following one must get 1000,
    // which a pool that stopped at 1000 bullets could not give.
    for (int k = 1; k < 1000; ++k) ec->Fire_from_enemy(0);
    EXPECT_EQ(ec->Fire_from_enemy(0), 1000);
}

TEST_F(Enemy_test, Aim_angles_point_at_the_target) {
    Enemy_rec& e = Add(200.0f, 300.0f);
    // The target lies 100 further along y, which gives a quarter turn, about 1.5708. The expected
    // value passes through float because the manager's angle has float precision, and a pure
    // double would not compare equal.
    EXPECT_DOUBLE_EQ(ec->Angle_enemy_to_player(0),
                     static_cast<double>(static_cast<float>(std::atan2(100.0, 0.0))));
    *e.pos = target;
    // With the enemy exactly on the target there is no direction, and the angle is 0.
    EXPECT_EQ(ec->Angle_enemy_to_player(0), 0.0);
    const int b = ec->Fire_from_enemy(0);
    Bullet(b).pos->x = 100.0f;
    Bullet(b).pos->y = 300.0f;
    EXPECT_DOUBLE_EQ(ec->Angle_bullet_to_player(b),
                     static_cast<double>(static_cast<float>(std::atan2(100.0, 100.0))));
}

// --- drawing

class Enemy_draw : public Enemy_test {
protected:
    // Makes a filled 10 by 10 image to serve as a sprite. The draw target is switched back to the
    // back buffer before returning, otherwise later drawing would land in the image.
    int Square(int r, int g, int b) {
        const int img = Gfx_Make_target(10, 10, 1);
        Gfx_Set_target(img);
        Gfx_Draw_box(0, 0, 10, 10, Gfx_Make_color(r, g, b), 1);
        Gfx_Set_target(GFX_BACK_BUFFER);
        return img;
    }
    // Drops the top byte so that the colours compare as plain RGB.
    static std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }
    void SetUp() override {
        Enemy_test::SetUp();
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Clear_screen();
    }
};

TEST_F(Enemy_draw, Enemies_are_drawn_tinted_silhouetted_and_clipped) {
    // The background colour is sampled before anything is drawn, from a point outside the play
    // area.
    const std::uint32_t back = rgb(5, 5);
    // The cell index is the row times 4 plus the step: row 1 with step 0 is 4. At frame 10 the
    // animation is on step 1, hence cell 5 for the turning enemy.
    ec->sprites[0][4] = Square(255, 255, 255);  // row 1, first step
    ec->sprites[5][5] = Square(255, 255, 255);
    Enemy_rec& plain = Add(100.0f, 100.0f);
    Enemy_rec& held = Add(200.0f, 100.0f);
    held.no_shot = 1;
    Enemy_rec& edge = Add(-2.0f, 200.0f);  // half outside the play area's left edge
    Enemy_rec& gone = Add(300.0f, 100.0f);
    gone.state = -1;
    Enemy_rec& turning = Add(300.0f, 300.0f);
    turning.sprite = 5;
    turning.frame = 10;  // second step
    (void)plain;
    (void)edge;
    ec->Draw();
    // (100, 100) plus the corner (120, 20) is pixel (220, 120).
    EXPECT_EQ(rgb(220, 120), 0xFFFFFFu);
    EXPECT_EQ(rgb(320, 120), 0x9B009Bu);
    // The edge enemy is centred on screen x 118 and 10 wide. Pixel 121 lies inside the play area
    // and is painted; 118 lies left of 120 and is clipped away.
    EXPECT_EQ(rgb(121, 220), 0xFFFFFFu);
    EXPECT_EQ(rgb(118, 220), back);
    EXPECT_EQ(rgb(420, 120), back);
    EXPECT_EQ(rgb(420, 320), 0xFFFFFFu);

    // A silhouette over every enemy with stage event 9.
    ec->stage_events = {-1, 9, -1, -1};
    ec->Draw();
    EXPECT_EQ(rgb(220, 120), 0x000000u);
    EXPECT_EQ(rgb(320, 120), 0x000000u);
    EXPECT_EQ(rgb(420, 320), 0x000000u);
    EXPECT_EQ(rgb(118, 220), back);

    // The clip goes back to the whole screen, with or without enemies.
    ec->enemies.clear();
    ec->Draw();
    // This box is outside the play rectangle, so it would not appear if Draw left its clip in
    // place.
    Gfx_Draw_box(0, 0, 4, 4, Gfx_Make_color(0, 255, 0), 1);
    EXPECT_EQ(rgb(1, 1), 0x00FF00u);
}

// A stale or damaged index finds no enemy: one debug line, a gone record, never an exception.
TEST_F(Enemy_test, An_index_outside_the_list_is_no_enemy) {
    Make(1);
    Add(100.0f, 50.0f);
    // Covers one past the end, a negative index and one far beyond the list.
    for (const int i : {1, -1, 1000}) {
        SCOPED_TRACE(i);
        test_control::Clear_debug_log();
        EXPECT_EQ(ec->Enemy_state(i), -1);
        const Float_pair p = ec->Enemy_position(i);
        EXPECT_EQ(p.x, 0.0f);
        EXPECT_EQ(p.y, 0.0f);
        EXPECT_EQ(ec->Enemy_drops(i)[0], -1);  // drops nothing
        const auto lines = test_control::Debug_lines();
        // Three lookups give three lines, one for each call.
        ASSERT_EQ(lines.size(), 3u);
        EXPECT_EQ(lines[0], L"Enemy_control: enemy " + std::to_wstring(i) + L" is outside the list of 1");
    }
    EXPECT_EQ(ec->Enemy_position(0).x, 100.0f);  // the real one is untouched
}

// The record for a bad index is the manager's one stand-in: what an earlier bad call handed out stays
// readable, nothing written through a bad index carries over, and damage to no enemy is refused with one
// line, so no hit is counted.
TEST_F(Enemy_test, A_bad_index_has_one_stand_in_and_damage_to_it_fails) {
    Make(1);
    Add(100.0f, 50.0f);
    test_control::Clear_debug_log();
    const std::int32_t* drops = ec->Enemy_drops(-1);
    ec->Move_53(7);  // swings the stand-in to x = 180 sin(0) + 400 / 2 = 200
    EXPECT_EQ(ec->Enemy_position(7).x, 0.0f);
    // Compares the addresses: both bad indexes lead to the same record, so the earlier pointer can
    // still be read.
    EXPECT_EQ(ec->Enemy_drops(1000), drops);
    EXPECT_EQ(drops[0], -1);
    // Two calls for drops, one move and one position lookup make four lines.
    EXPECT_EQ(test_control::Debug_lines().size(), 4u);

    for (const int i : {1, -1}) {
        SCOPED_TRACE(i);
        test_control::Clear_debug_log();
        Clear_sounds();
        EXPECT_FALSE(ec->Damage_enemy(i, 500));
        const auto lines = test_control::Debug_lines();
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0], L"Enemy_control: enemy " + std::to_wstring(i) + L" is outside the list of 1");
        EXPECT_FALSE(Sound_requested(41));
    }
    EXPECT_EQ(ec->enemies[0]->hp, 100);
}

}  // namespace
