/*
 * Fills a stage by hand, judges it for one or more frames and checks what the collisions leave:
 * HP, score, money, graze, and which shots, lasers, bullets and items stay active. Each test
 * places its objects on a Test_stage, sets the event slots or states it needs, calls Judge_frame
 * and reads the same records back. HP, score, money and graze run on from frame to frame within a
 * test, so later expectations include earlier frames. The upgrade record, the item pool and the
 * random generator lie outside the stage, so tests that change upgrades hold a guard.
 */
#include <gtest/gtest.h>

#include "Hits_stage_fixture.h"
#include "play/STG_main_hits.h"
#include "services/Sound_control.h"

namespace {

// Restores the upgrade state that a test changed.
struct Upgrade_guard {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    // Members initialize in declaration order, so this must stay below the reference it reads
    // through.
    float drain = up.drain.base;
    ~Upgrade_guard() {
        up.drain.base = drain;
        // Only the drain goes back to its saved value. The flags and upgrades_off get fixed
        // values, so a guard leaves upgrades off whatever they were before.
        up.flag.fill(0);
        up.upgrades_off = 1;
    }
};

// A square quad of side 2h about (x, y).
void Square(Laser_rec& l, float x, float y, float h) {
    // The corners follow the outline, so neighbouring points share an edge; swapping two would
    // cross the quad over itself.
    l.hit_quad->p[0] = Float_pair{x - h, y - h};
    l.hit_quad->p[1] = Float_pair{x + h, y - h};
    l.hit_quad->p[2] = Float_pair{x + h, y + h};
    l.hit_quad->p[3] = Float_pair{x - h, y + h};
    l.active = 1;
    l.hits_on = 1;
}

// The returned reference points into the pool, so it is good only while the stage owning that pool
// lives. The value is the damage of one hit: 100 takes an enemy from 150 HP to 50.
Laser_rec& Add_laser(Laser_control& pool, float x, float y, float h, int value = 1000) {
    Laser_rec& l = pool.Get_laser(pool.Spawn());
    Square(l, x, y, h);
    l.value = value;
    return l;
}

// Between the ship's hit and graze circles, straight to its right.
float Graze_x(Test_stage& s) {
    // The added 1 matches the radius of the bullets placed here. With radii 4 and 20, say, the
    // offset is 13: beyond 4 + 1, so no hit, and within 20 + 1, so a graze. It uses the radii at
    // index 0, while the test on Test_stage s(1) reads index 1.
    const float hr = s.player->hit_r[0], gr = s.player->graze_r[0];
    return s.Ship().pos->x + (hr + gr) / 2.0f + 1.0f;
}

TEST(HitsOrder, EnemyKilledByAShotIsNotHitAgainThatFrame) {
    Upgrade_guard g;
    g.up.drain.base = 0.5f;  // the drain hits every live enemy
    Test_stage s;
    s.Add_enemy(100.0f, 100.0f, 10.0f, 50);
    s.Add_shot(100.0f, 100.0f, 3.0f, 0.0f, 0.0, 100);
    s.Add_shot(100.0f, 100.0f, 3.0f, 0.0f, 0.0, 100);
    Add_laser(*s.player->lasers, 100.0f, 100.0f, 20.0f);
    s.player->bomb_hurting = 1;
    Judge_frame(s);
    // The first shot kills: one result, its HP untouched by the second shot, the laser, the bomb or the
    // drain; the second shot flies on.
    ASSERT_EQ(s.hit_results.size(), 1u);
    // 50 HP less one shot of 100. A second shot would have left -150, and the laser's default 1000
    // far less.
    EXPECT_EQ(s.enemy->enemies[0]->hp, -50);
    EXPECT_EQ(s.Shot(0).active, 0);
    EXPECT_GT(s.Shot(1).active, 0);
    EXPECT_EQ(s.Ship().score, 10);
}

TEST(HitsOrder, MoneyPerHitPaysForEveryEnemyHit) {
    Test_stage s;
    s.Add_enemy(100.0f, 100.0f, 10.0f, 500);
    // The slot decides which hits pay: 0 here for shots on enemies, 3 in the laser test, 1 in the
    // body-one test.
    s.stage_event[0] = 9;
    s.Add_shot(100.0f, 100.0f, 3.0f);
    Judge_frame(s);
    EXPECT_EQ(s.Ship().score, 10);
    EXPECT_EQ(s.money, 10);
    EXPECT_EQ(s.Shot(0).active, 0);
}

TEST(HitsOrder, LaserHurtsPaysAndKillsButStays) {
    Test_stage s;
    s.difficulty = 1;
    s.stage_event[3] = 9;
    s.Add_enemy(100.0f, 100.0f, 10.0f, 150);
    const int guarded = s.Add_enemy(300.0f, 100.0f, 10.0f, 150);
    s.enemy->enemies[static_cast<std::size_t>(guarded)]->guarded = 1;  // refuses the damage without homing
    Laser_rec& first = Add_laser(*s.player->lasers, 100.0f, 100.0f, 5.0f, 100);
    Laser_rec& last = Add_laser(*s.player->lasers, 300.0f, 100.0f, 5.0f, 100);
    // The top is the last index, not the count: 1 for two lasers. The guarded enemy's pay below
    // depends on the laser at that index being judged too.
    ASSERT_EQ(s.player->Get_laser_top(), 1);
    Judge_frame(s);
    // A hit: score 10 and 10 + 10 x difficulty; a refused one pays the money alone.
    EXPECT_EQ(s.enemy->enemies[0]->hp, 50);
    EXPECT_EQ(s.enemy->enemies[1]->hp, 150);
    EXPECT_EQ(s.Ship().score, 10);
    EXPECT_EQ(s.money, 2 * 20);
    ASSERT_EQ(s.hit_results.size(), 1u);
    EXPECT_EQ(s.hit_results[0], std::make_pair(0, 0));
    Judge_frame(s);
    EXPECT_EQ(s.enemy->enemies[0]->hp, -50);
    EXPECT_LT(s.enemy->Enemy_state(0), 0);
    EXPECT_EQ(s.Ship().score, 20);
    // Two payments a frame so far, the killing hit included. The third frame adds only the guarded
    // enemy's, which makes five. The refused hits add no score and no entry to hit_results.
    EXPECT_EQ(s.money, 4 * 20);
    EXPECT_EQ(s.hit_results.size(), 2u);
    // The dead enemy is passed over; the lasers stay.
    Judge_frame(s);
    EXPECT_EQ(s.Ship().score, 20);
    EXPECT_EQ(s.money, 5 * 20);
    EXPECT_EQ(first.active, 1);
    EXPECT_EQ(last.active, 1);
}

struct Graze_case {
    const char* name;
    int source;  // 0 enemy bullet, 1 boss bullet, 2 boss bullet with multi-graze, 3 enemy laser, 4 boss laser
    int grazes_after_two_frames;
};

class HitsGraze : public ::testing::TestWithParam<Graze_case> {};

TEST_P(HitsGraze, OnceOrEveryFrame) {
    const Graze_case& c = GetParam();
    Test_stage s;
    const float x = Graze_x(s), y = s.Ship().pos->y;
    switch (c.source) {
    case 0: s.Add_enemy_bullet(x, y, 1.0f); break;
    case 1: s.Add_boss_bullet(x, y, 1.0f); break;
    case 2: s.boss->bullets->Rec(s.Add_boss_bullet(x, y, 1.0f)).multi_graze = 1; break;
    case 3: Add_laser(*s.enemy->lasers, x, y, 0.5f); break;
    case 4: Add_laser(*s.boss->lasers, x, y, 0.5f); break;
    }
    // The same object is judged twice from the same spot, so a total of 1 means that it grazes
    // once and 2 that it grazes in each frame.
    Judge_frame(s);
    Judge_frame(s);
    EXPECT_EQ(s.Ship().graze, c.grazes_after_two_frames) << c.name;
    EXPECT_EQ(s.ship_hit, 0) << c.name;
}

INSTANTIATE_TEST_SUITE_P(Sources, HitsGraze,
                         ::testing::Values(Graze_case{"EnemyBullet", 0, 1}, Graze_case{"BossBullet", 1, 1},
                                           Graze_case{"BossBulletMultiGraze", 2, 2},
                                           Graze_case{"EnemyLaser", 3, 2}, Graze_case{"BossLaser", 4, 1}),
                         [](const ::testing::TestParamInfo<Graze_case>& i) { return std::string(i.param.name); });

TEST(HitsOrder, BulletOnTheShipHurtsOnceAndIsRemoved) {
    Test_stage s;
    const Float_pair at = *s.Ship().pos;
    const int plain = s.Add_enemy_bullet(at.x, at.y, 2.0f, 5000);
    Judge_frame(s);
    EXPECT_EQ(s.enemy->bullets->Rec(plain).active, 0);
    EXPECT_EQ(s.ship_hit, 1);
    // The bullet lies inside the graze circle as well, but a bullet that hits gives no graze.
    EXPECT_EQ(s.Ship().graze, 0);
}

TEST(HitsOrder, FrozenBulletIsRemovedWithoutDamage) {
    Test_stage s;
    const Float_pair at = *s.Ship().pos;
    const int hp = s.Ship().hp;
    const int i = s.Add_enemy_bullet(at.x, at.y, 2.0f, 5000);
    s.enemy->bullets->Rec(i).frozen = 1;
    Judge_frame(s);
    EXPECT_EQ(s.enemy->bullets->Rec(i).active, 0);
    EXPECT_EQ(s.ship_hit, 0);
    EXPECT_EQ(s.Ship().hp, hp);
    EXPECT_EQ(s.Ship().state, 0);
}

TEST(HitsOrder, ProtectedBulletHurtsAndStays) {
    Test_stage s;
    const Float_pair at = *s.Ship().pos;
    const int i = s.Add_enemy_bullet(at.x, at.y, 2.0f, 5000);
    s.enemy->bullets->Rec(i).is_protected = 1;
    s.Ship().state = 7;  // a running bomb converts bullets, but not a protected one
    Judge_frame(s);
    EXPECT_GT(s.enemy->bullets->Rec(i).active, 0);
    // With the bomb over, the bullet that was passed over in the last frame is tested against the
    // ship.
    s.Ship().state = 0;
    Judge_frame(s);
    EXPECT_EQ(s.ship_hit, 1);
    EXPECT_GT(s.enemy->bullets->Rec(i).active, 0);
}

TEST(HitsOrder, DodgedBulletStaysAndDealsNothing) {
    Upgrade_guard g;
    Test_stage s(1);
    g.up.upgrades_off = 0;
    g.up.flag[4] = 1;
    // A seed whose first draw lets the evasive ship try its dodge.
    int seed = 1;
    // The loop has no upper bound; it ends at the first seed whose draw is 40 or more.
    for (;; ++seed) {
        Rnd_Seed(seed);
        if (Rnd_Get(100) > 39) break;
    }
    // A copy, because the dodge moves the position that pos points to.
    const Float_pair at = *s.Ship().pos;
    const int hp = s.Ship().hp;
    const int i = s.Add_enemy_bullet(at.x, at.y, 2.0f, 5000);
    // The search used up the first draw, so the seed is set again. Any draw added between here and
    // the judging would shift the sequence and could lose the dodge.
    Rnd_Seed(seed);
    Judge_frame(s);
    EXPECT_GT(s.enemy->bullets->Rec(i).active, 0);
    EXPECT_EQ(s.ship_hit, 0);
    EXPECT_EQ(s.Ship().hp, hp);
    EXPECT_TRUE(s.Ship().pos->x != at.x || s.Ship().pos->y != at.y);
    // The graze is judged against where the ship landed.
    const float dx = s.Ship().pos->x - at.x, dy = s.Ship().pos->y - at.y;
    // The 2 is the bullet's radius: a graze needs the two circles to touch.
    const bool near = std::sqrt(dx * dx + dy * dy) <= s.player->graze_r[1] + 2.0f;
    EXPECT_EQ(s.Ship().graze, near ? 1 : 0);
}

TEST(HitsOrder, SlowBoxSetsAndClearsHalfSpeed) {
    Test_stage s;
    const int inside = s.Add_boss_bullet(50.0f, 50.0f, 2.0f);
    const int guarded = s.Add_boss_bullet(50.0f, 50.0f, 2.0f);
    const int outside = s.Add_enemy_bullet(300.0f, 50.0f, 2.0f);
    s.boss->bullets->Rec(guarded).is_protected = 1;
    // Starts slowed, so the 0 expected below shows that being outside the box clears the flag.
    s.enemy->bullets->Rec(outside).half_speed = 1;
    // The first four values are the left, top, right and bottom edges: x 50 is inside, x 300 is
    // not.
    s.event_rect = {0.0f, 0.0f, 100.0f, 100.0f, 0.0f, 0.0f};
    s.stage_event[2] = 29;
    Judge_frame(s);
    EXPECT_EQ(s.boss->bullets->Rec(inside).half_speed, 1);
    EXPECT_EQ(s.boss->bullets->Rec(guarded).half_speed, 0);
    EXPECT_EQ(s.enemy->bullets->Rec(outside).half_speed, 0);
    EXPECT_EQ(s.Ship().event_box, 0);
    // With the event off no bullet counts as inside, so the one slowed in the last frame gets its
    // speed back.
    s.stage_event[2] = -1;
    Judge_frame(s);
    EXPECT_EQ(s.boss->bullets->Rec(inside).half_speed, 0);
}

TEST(HitsOrder, SlowBoxComesLastAndOnlyForBulletsThatCanHit) {
    Test_stage s;
    const int idle = s.Add_enemy_bullet(50.0f, 50.0f, 2.0f);
    const int boss_idle = s.Add_boss_bullet(60.0f, 50.0f, 2.0f);
    s.enemy->bullets->Rec(idle).can_hit = 0;
    s.boss->bullets->Rec(boss_idle).can_hit = 0;
    s.boss->bullets->Rec(boss_idle).half_speed = 1;
    s.event_rect = {0.0f, 0.0f, 100.0f, 100.0f, 0.0f, 0.0f};
    s.stage_event[2] = 29;
    Judge_frame(s);
    // Bullets that cannot hit are passed over whole: the box neither slows nor frees them.
    EXPECT_EQ(s.enemy->bullets->Rec(idle).half_speed, 0);
    EXPECT_EQ(s.boss->bullets->Rec(boss_idle).half_speed, 1);
}

TEST(HitsOrder, ProtectedBulletDuringABombGoesToTheNextBullet) {
    for (const bool boss_pool : {false, true}) {
        // Made inside the loop, so the upgrades are put back before the second pool's turn.
        Upgrade_guard g;
        Test_stage s(1);
        g.up.upgrades_off = 0;
        g.up.flag[4] = 1;  // the evasive ship dodges what reaches its hit circle
        int seed = 1;
        for (;; ++seed) {
            Rnd_Seed(seed);
            if (Rnd_Get(100) > 39) break;
        }
        s.Ship().state = 7;
        const Float_pair at = *s.Ship().pos;
        const int i = boss_pool ? s.Add_boss_bullet(at.x, at.y, 2.0f) : s.Add_enemy_bullet(at.x, at.y, 2.0f);
        // The cast gives both branches the common base type, so the reference binds to the real
        // pool whichever is chosen.
        P_Bullet& pool = boss_pool ? static_cast<P_Bullet&>(*s.boss->bullets) : *s.enemy->bullets;
        pool.Rec(i).is_protected = 1;
        pool.Rec(i).half_speed = 1;
        s.event_rect = {at.x - 10.0f, at.y - 10.0f, at.x + 10.0f, at.y + 10.0f, 0.0f, 0.0f};
        s.stage_event[2] = 29;
        Rnd_Seed(seed);
        Judge_frame(s);
        // Still there, and never tested against the ship (no dodge) nor against the box.
        EXPECT_GT(pool.Rec(i).active, 0) << boss_pool;
        EXPECT_EQ(s.Ship().pos->x, at.x) << boss_pool;
        EXPECT_EQ(s.Ship().pos->y, at.y) << boss_pool;
        EXPECT_EQ(pool.Rec(i).half_speed, 1) << boss_pool;
    }
}

TEST(HitsOrder, ShootableBulletBecomesAnItemOnlyBelowZero) {
    for (const bool guarded : {false, true}) {
        Test_stage s;
        const int exact = s.Add_boss_bullet(50.0f, 50.0f, 5.0f);
        const int below = s.Add_boss_bullet(150.0f, 50.0f, 5.0f);
        for (int i : {exact, below}) {
            Bullet_rec& b = s.boss->bullets->Rec(i);
            b.graphic = 60;
            b.is_protected = guarded ? 1 : 0;
        }
        // Here work3 is what the bullet can still take. A shot of 100 brings 100 to 0, which
        // leaves it active, and 99 to -1, which removes it; protection changes neither result.
        s.boss->bullets->Rec(exact).work3 = 100.0f;
        s.boss->bullets->Rec(below).work3 = 99.0f;
        s.Add_shot(50.0f, 50.0f, 2.0f, 0.0f, 0.0, 100);
        s.Add_shot(150.0f, 50.0f, 2.0f, 0.0f, 0.0, 100);
        // Starts above 0, so the final check shows that a hit reset it.
        s.hit_sound_count = 5;
        Judge_frame(s);
        EXPECT_GT(s.boss->bullets->Rec(exact).active, 0) << guarded;
        EXPECT_FLOAT_EQ(s.boss->bullets->Rec(exact).work3, 0.0f);
        EXPECT_EQ(s.boss->bullets->Rec(below).active, 0) << guarded;
        EXPECT_EQ(s.Shot(0).active, 0);
        EXPECT_EQ(s.hit_sound_count, 0);  // the second hit came before the counter rose again
    }
}

TEST(HitsOrder, OldPointItemIsCollectedAnywhere) {
    Test_stage s;
    Item_main& items = Singleton<Item_main>::Get();
    const int kinds[2] = {6, 0};
    // The pool is a singleton, and indices 0 and 1 below are right only if it is empty at this
    // point.
    items.Spawn(10.0f, 10.0f, kinds, 2);
    items.Get_item(0).age = 149;
    items.Get_item(1).age = 500;
    Judge_frame(s);
    EXPECT_EQ(items.Get_item(0).active, 1);
    EXPECT_EQ(items.Get_item(1).active, 1);  // only the point kind is called in
    // 150 is the first age at which kind 6 is called in: at 149 it stayed, while kind 0 stays even
    // at 500.
    items.Get_item(0).age = 150;
    Judge_frame(s);
    EXPECT_EQ(items.Get_item(0).active, 0);
}

TEST(HitsOrder, MoneyPerHitMakesBodyOneImmuneWhileTouchesPay) {
    Upgrade_guard g;
    g.up.drain.base = 0.5f;
    Test_stage s;
    s.difficulty = 2;
    s.stage_event[1] = 9;
    const Float_pair at = *s.Ship().pos;
    s.Boss_fighting(at.x, at.y, 20.0f, 100000);  // on the ship: contact
    s.Add_shot(at.x, at.y, 3.0f);
    Add_laser(*s.player->lasers, at.x, at.y, 5.0f);
    // Shot, laser, bomb, drain and contact now all reach the body in one frame. None may hurt it,
    // and only the shot and the laser pay.
    s.player->bomb_hurting = 1;
    Judge_frame(s);
    EXPECT_EQ(s.boss->body1->hp, 100000);
    EXPECT_EQ(s.ship_hit, 0);
    // The factor is difficulty x 0.5 + 0.5, so difficulty 1 would give 20, the same as a laser hit
    // on an enemy.
    EXPECT_EQ(s.money, 2 * 30);  // a shot and a laser at (2 x 0.5 + 0.5) x 20
    // Without the event the same frame hurts both sides.
    s.stage_event[1] = -1;
    Judge_frame(s);
    EXPECT_LT(s.boss->body1->hp, 100000);
    EXPECT_EQ(s.ship_hit, 1);
}

}  // namespace
