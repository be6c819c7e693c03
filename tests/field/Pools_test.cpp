/*
 * Drives the bullet, laser, item and ring pools frame by frame and checks which slot an object
 * takes, how it moves, when it is removed and what it leaves behind. A typical test spawns an
 * object, overwrites fields of its record, calls the pool's update and reads the same record
 * again, so fields must be set before the update that uses them. Bullet and laser pools are locals
 * built on a play area that the test also owns. Items, rings, upgrades and sounds live in
 * singletons shared by the whole process, so tests set up or reset them first, or put back what
 * they changed. The last tests cover slot indices that name no object.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "data/Player_Upgrade.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

namespace {

// Each test copies the result into a local, because the pools are given its address. That local
// has to be declared before the pool so that it outlives it.
Area_rect play_area() { return Area_rect(120.0f, 20.0f, 520.0f, 460.0f); }

// A fresh pool reports 0 and an emptied one -1, so the highest index alone does not tell whether
// slot 0 is in use. The used end is one past the highest index, 2 after two shots, and suits a
// loop bound.
TEST(BulletPool, HighestUsedIndexRule) {
    Area_rect r = play_area();
    B_Bullet pool(&r);
    EXPECT_EQ(pool.Highest_used(), 0);
    int a = pool.Fire_bullet(10, 10, 0);
    int b = pool.Fire_bullet(20, 10, 0);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(pool.Get_used_end(), 2);
    pool.Remove(0);
    EXPECT_EQ(pool.Highest_used(), 1);  // not the top: unchanged
    pool.Remove(1);
    // Removing the top slot moves the index down past every free slot below it. Slot 0 went first,
    // so it drops from 1 straight to -1.
    EXPECT_EQ(pool.Highest_used(), -1);
    pool.Update();  // nothing to do
    // After the index has been -1, firing starts again at slot 0 and brings it back to 0.
    EXPECT_EQ(pool.Fire_bullet(1, 1, 0), 0);
    EXPECT_EQ(pool.Highest_used(), 0);
}

TEST(BulletPool, FullPoolGrowsByOne) {
    Area_rect r = play_area();
    B_Bullet pool(&r);
    // Fills slots 0 to 1999, the whole starting capacity. The next shot finds no free slot, so the
    // pool adds exactly one, index 2000, instead of dropping the bullet.
    for (int i = 0; i < 2000; ++i) pool.Fire_bullet(100, 100, 0);
    EXPECT_EQ(pool.Fire_bullet(100, 100, 0), 2000);
    EXPECT_EQ(pool.Capacity(), 2001);
    EXPECT_EQ(pool.Highest_used(), 2000);
}

TEST(BulletPool, CullWithGraceAndEdges) {
    Area_rect r = play_area();
    B_Bullet pool(&r);
    int i = pool.Fire_bullet(-60.0f, 100.0f, 0);
    pool.Rec(i).speed = 0.0f;
    // At x -60 this bullet is already 10 px past the limit of -50, and only the grace keeps it.
    // Speed 0 holds it there, so its age alone decides when it goes.
    pool.Rec(i).grace = 120;
    int edge = pool.Fire_bullet(-50.0f, 100.0f, 0);  // exactly on the cull edge: inside
    pool.Rec(edge).speed = 0.0f;
    for (int f = 0; f < 119; ++f) pool.Update();
    EXPECT_EQ(pool.Rec(i).active, 1);
    pool.Update();  // age reaches 120 in this update
    EXPECT_EQ(pool.Rec(i).active, 0);
    // The edge bullet has been through the same 120 updates, which shows that the limit itself
    // counts as inside however long a bullet stays there.
    EXPECT_EQ(pool.Rec(edge).active, 1);
}

// Two motions add up here: the drift in vel and the speed along an angle. Half speed applies to
// both, so drift 2 moves x by 1 and speed 4 along the second angle, a quarter turn, moves y by 2:
// (100, 100) becomes (101, 102).
TEST(BulletPool, MotionHalfSpeedAndSecondAngle) {
    Area_rect r = play_area();
    B_Bullet pool(&r);
    int i = pool.Fire_bullet(100.0f, 100.0f, 0);
    Bullet_rec& b = pool.Rec(i);
    b.speed = 4.0f;
    b.angle = 0.0;
    b.move_angle = 3.141592653589 / 2;
    b.use_move_angle = 1;
    b.vel->x = 2.0f;
    b.half_speed = 1;
    pool.Update();
    EXPECT_NEAR(b.pos->x, 101.0f, 1e-4);  // drift halved
    EXPECT_NEAR(b.pos->y, 102.0f, 1e-4);  // along the second angle, halved
    EXPECT_EQ(b.angle, 0.0);
    // An update brings a negative angle back into one turn by adding 2 pi: -1.0 becomes about
    // 5.283. The picture angle is wrapped although the bullet moves along the other one.
    b.angle = -1.0;
    pool.Update();
    EXPECT_NEAR(b.angle, 6.283185307178 - 1.0, 1e-12);
}

// A grazed bullet counts its frames; with upgrade flag 40 (and upgrades on) it can be grazed again
// once the count reaches 10.
TEST(BulletPool, RegrazeAfterTenFrames) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    // The upgrades are a singleton that other tests read too, so the flags and the switch are
    // saved here and put back at the end.
    const auto saved_flags = up.flag;
    const auto saved_off = up.upgrades_off;
    struct Case {
        bool flag40, upgrades_on;
        int frames;
        std::uint8_t grazed;
        int grazed_frames;
    };
    // Columns: flag 40, upgrades on, updates run, then the expected grazed mark and count. At 9
    // nothing has happened yet; at 10 mark and count both go to 0; at 11 the count is still 0,
    // because an ungrazed bullet does not count. Without the flag, or with upgrades off, the count
    // simply runs on to 10.
    const Case cases[] = {
        {true, true, 9, 1, 9},    {true, true, 10, 0, 0},   {true, true, 11, 0, 0},
        {false, true, 10, 1, 10}, {true, false, 10, 1, 10},
    };
    Area_rect r = play_area();
    for (const Case& c : cases) {
        up.flag.fill(0);
        up.flag[40] = c.flag40 ? 1 : 0;
        up.upgrades_off = c.upgrades_on ? 0 : 1;
        // A new pool per case, so that no mark or count carries over from the one before.
        B_Bullet pool(&r);
        const int i = pool.Fire_bullet(100.0f, 100.0f, 0);
        pool.Rec(i).speed = 0.0f;
        pool.Rec(i).grazed = 1;
        for (int f = 0; f < c.frames; ++f) pool.Update();
        EXPECT_EQ(pool.Rec(i).grazed, c.grazed) << c.flag40 << c.upgrades_on << " after " << c.frames;
        EXPECT_EQ(pool.Rec(i).grazed_frames, c.grazed_frames)
            << c.flag40 << c.upgrades_on << " after " << c.frames;
    }
    up.flag = saved_flags;
    up.upgrades_off = saved_off;
}

TEST(BulletPool, ProtectionAndEnemyCounters) {
    Area_rect r = play_area();
    E_Bullet pool(&r, 3);
    int a = pool.Fire_bullet(10, 10, 0, 2, 1);
    int b = pool.Fire_bullet(10, 10, 0, 2, 1);
    // Set by hand after both shots, so that the checks below start from a known 2 for owner 1.
    pool.live_counts[1] = 2;
    pool.Rec(b).is_protected = 1;
    EXPECT_FALSE(pool.Remove_unless_protected(b));
    EXPECT_TRUE(pool.Remove_unless_protected(a));
    EXPECT_EQ(pool.live_counts[1], 1);
    // Remove does not look at protection: b is still protected and goes anyway, while the owner's
    // count stays at 1. Only the removal of a above lowered it.
    pool.Remove(b);  // slot 1 leaves the counter alone
    EXPECT_EQ(pool.live_counts[1], 1);
    // An owner of 99 must not be used as an index into the counters, yet the bullet is removed
    // like any other. Its colour can still be read afterwards, since removal leaves that field of
    // the record as it was.
    int c = pool.Fire_bullet(10, 10, 0, 2, 99);  // owner outside the table
    EXPECT_TRUE(pool.Remove_unless_protected(c));
    EXPECT_EQ(pool.Rec(c).colour, 2);
}

// Three ways to empty a pool: Convert_unprotected spares protected bullets, Convert_all_to_items
// takes them as well, and Remove_all clears protected bullets without converting them. A converted
// bullet leaves an item of kind 6.
TEST(BulletPool, ConversionRespectsProtection) {
    Area_rect r = play_area();
    Singleton<Item_main>::Get().Set_up();
    B_Bullet pool(&r);
    int a = pool.Fire_bullet(10, 10, 0);
    int b = pool.Fire_bullet(20, 10, 0);
    pool.Rec(b).is_protected = 1;
    pool.Convert_unprotected();
    EXPECT_EQ(pool.Rec(a).active, 0);
    EXPECT_EQ(pool.Rec(b).active, 1);
    EXPECT_EQ(Singleton<Item_main>::Get().Get_used_end(), 1);
    EXPECT_EQ(Singleton<Item_main>::Get().Get_kind(0), 6);
    pool.Convert_all_to_items();
    EXPECT_EQ(pool.Rec(b).active, 0);
    pool.Fire_bullet(1, 1, 0);
    pool.Rec(0).is_protected = 1;
    pool.Remove_all();
    EXPECT_EQ(pool.Rec(0).active, 0);
}

TEST(BulletPool, DamageColourBoundaries) {
    // Each band is tested at its lowest value and one below it: 80000 still gives 2, 79999 gives
    // 1. The colours do not follow the order of the values, and anything under 40000, negatives
    // included, falls into the last band, 3.
    const int cases[][2] = {{100000, 0}, {99999, 2}, {80000, 2}, {79999, 1}, {70000, 1}, {69999, 6},
                            {60000, 6}, {59999, 5}, {50000, 5}, {49999, 4}, {40000, 4}, {39999, 3}, {-5, 3}};
    for (const auto& c : cases) EXPECT_EQ(P_Bullet::Damage_colour(c[0]), c[1]) << c[0];
}

// The radius has three sources. With no radius set in the record it comes from the graphic, 20 for
// graphic 22 at scale 0.5. A radius in the record replaces that and is scaled, 3 x 0.5 = 1.5. For
// graphic -100 the scale itself is the radius: 12, not 3 x 12 = 36.
TEST(BulletPool, HitCircleRadius) {
    Area_rect r = play_area();
    B_Bullet pool(&r);
    int i = pool.Fire_bullet(5, 6, 22);
    pool.Rec(i).scale = 0.5;
    EXPECT_FLOAT_EQ(pool.Make_hit_circle(i)->r, 20.0f);
    pool.Rec(i).radius = 3.0f;
    EXPECT_FLOAT_EQ(pool.Make_hit_circle(i)->r, 1.5f);
    pool.Rec(i).graphic = -100;
    pool.Rec(i).scale = 12.0;
    EXPECT_FLOAT_EQ(pool.Make_hit_circle(i)->r, 12.0f);
    EXPECT_FLOAT_EQ(pool.Make_hit_circle(i)->centre->x, 5.0f);
}

TEST(LaserPool, WorkedExampleShapes) {
    Area_rect r = play_area();
    Laser_control lasers(&r);
    int i = lasers.Spawn_at(200.0f, 100.0f, 0.0, 200.0f, 400.0f);
    // Has to come before the update, which builds both shapes from the fields as they stand at
    // that moment.
    lasers.Get_laser(i).hit_ratio = 0.5f;
    lasers.Update();
    const Quad_shape& d = *lasers.Get_laser(i).draw_quad;
    const Quad_shape& h = *lasers.Get_laser(i).hit_quad;
    // Corners run back end, front end, front end, back end, the first two on the +y side. With
    // length 400 and width 200 about (200, 100), x is 200 -/+ 200 and y is 100 +/- 100. The hit
    // shape has the same centre and order with both sizes halved: x 100 to 300, y 50 to 150.
    const float draw[4][2] = {{0, 200}, {400, 200}, {400, 0}, {0, 0}};
    const float hit[4][2] = {{100, 150}, {300, 150}, {300, 50}, {100, 50}};
    for (int k = 0; k < 4; ++k) {
        EXPECT_NEAR(d.p[k].x, draw[k][0], 1e-3);
        EXPECT_NEAR(d.p[k].y, draw[k][1], 1e-3);
        EXPECT_NEAR(h.p[k].x, hit[k][0], 1e-3);
        EXPECT_NEAR(h.p[k].y, hit[k][1], 1e-3);
    }
}

// One negative size mirrors the quad and turns its corner order round, two negative sizes turn it
// back. The hit test must find the same inside in all four cases.
TEST(LaserPool, HitShapeIgnoresNegativeSizes) {
    Area_rect r = play_area();
    Laser_control lasers(&r);
    int i = lasers.Spawn_at(200.0f, 100.0f, 0.7, -40.0f, -300.0f);
    lasers.Update();
    Point_obj centre(200.0f, 100.0f, 1.0f);
    EXPECT_TRUE(Hit_circle_quad(*lasers.Get_laser(i).hit_quad, centre));

    // The shape itself, mirrored by one negative size, keeps its inside: at the centre, 100 px along the
    // axis, and not 30 px across it (half the width is 20).
    const double a = 0.7;
    const float ax = static_cast<float>(std::cos(a)), ay = static_cast<float>(std::sin(a));
    struct Size {
        float w, l;
    };
    struct Probe {
        float along, across;
        bool hit;
    };
    for (const Size z : {Size{40, 300}, Size{-40, 300}, Size{40, -300}, Size{-40, -300}}) {
        Quad_shape q;
        Laser_shape(q, 200.0f, 100.0f, a, z.w, z.l);
        for (const Probe p : {Probe{0, 0, true}, Probe{100, 0, true}, Probe{-100, 5, true}, Probe{0, 30, false}}) {
            // Turns a probe given along and across the beam into a point: along follows (cos,
            // sin), across follows (-sin, cos). Half the length is 150 and half the width 20, so
            // 100 along is inside, while 30 across misses even with the circle's radius of 1,
            // which reaches in only to 29.
            Point_obj c(200.0f + p.along * ax - p.across * ay, 100.0f + p.along * ay + p.across * ax, 1.0f);
            EXPECT_EQ(Hit_circle_quad(q, c), p.hit) << z.w << " x " << z.l << " at " << p.along << ", " << p.across;
        }
    }
}

// Five lasers share one update: one on the limit of -100, one half a pixel past it, one protected,
// one with a grace period and one tied to an anchor. Protection holds without a time limit, grace
// only for its number of frames.
TEST(LaserPool, CullEdgesProtectionAndAnchors) {
    Area_rect r = play_area();
    Laser_control lasers(&r);
    int edge = lasers.Spawn_at(-100.0f, 50.0f, 0.0, 1, 1);
    int out = lasers.Spawn_at(-100.5f, 50.0f, 0.0, 1, 1);
    int safe = lasers.Spawn_at(-900.0f, 50.0f, 0.0, 1, 1);
    lasers.Get_laser(safe).is_protected = 1;
    int late = lasers.Spawn_at(-900.0f, 50.0f, 0.0, 1, 1);
    lasers.Get_laser(late).grace = 600;
    int anchored = lasers.Spawn();
    Laser_rec& a = lasers.Get_laser(anchored);
    // An orbiting laser gets its position from the anchor, not from its own motion: (100, 100)
    // plus 50 at a quarter turn gives (100, 150). Its own angle is overwritten by the orbit angle,
    // so the 1.0 set below is lost.
    a.orbit = 1;
    a.anchor_x = 100.0f;
    a.anchor_y = 100.0f;
    a.orbit_angle = 3.141592653589 / 2;
    a.orbit_radius = 50.0f;
    a.angle = 1.0;
    lasers.Update();
    EXPECT_EQ(lasers.Get_laser(edge).active, 1);
    EXPECT_EQ(lasers.Get_laser(out).active, 0);
    EXPECT_EQ(lasers.Get_laser(out).frame, 1);  // age still advanced in the culling frame
    EXPECT_EQ(lasers.Get_laser(safe).active, 1);
    EXPECT_NEAR(a.pos->y, 150.0f, 1e-3);
    EXPECT_DOUBLE_EQ(a.angle, 3.141592653589 / 2);
    // With the update above this makes 600, and the laser with grace 600 is still there; the next
    // update takes it. That is one update later than for a bullet, which with grace 120 goes in
    // its 120th.
    for (int f = 1; f < 600; ++f) lasers.Update();
    EXPECT_EQ(lasers.Get_laser(late).active, 1);
    lasers.Update();
    EXPECT_EQ(lasers.Get_laser(late).active, 0);
}

TEST(Items, SpreadDependsOnListLengthAndFallIsCapped) {
    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    Float_pair ship{200.0f, 400.0f};
    items.ship_pos = &ship;
    const int kinds[6] = {-1, -1, 2, -1, -1, -1};
    // The launch angle has a random part, so a fixed seed makes the test give the same result on
    // each run.
    Rnd_Seed(3);
    items.Spawn(100.0f, 100.0f, kinds, 6);
    ASSERT_EQ(items.Get_used_end(), 1);
    // Entries of -1 spawn nothing but still count towards the length of the list. The single item
    // from this list of six is therefore launched with a spread, where a list of one would send it
    // straight up.
    EXPECT_NE(items.Get_item(0).launch_angle, -3.141592653589 / 2);
    const int bad[2] = {11, -7};
    items.Spawn(100.0f, 100.0f, bad, 2);  // kinds without a picture are ignored
    EXPECT_EQ(items.Get_used_end(), 1);
    float last_y = items.Get_item(0).y;
    for (int f = 0; f < 200; ++f) {
        items.Update();
        if (!items.Get_item(0).active) break;
        EXPECT_LE(items.Get_item(0).vy, 1.85f);
        last_y = items.Get_item(0).y;
    }
    (void)last_y;
}

TEST(Items, CancelledBulletItemHomesAfterAPause) {
    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    Float_pair ship{200.0f, 400.0f};
    items.ship_pos = &ship;
    const int kinds[1] = {6};
    items.Spawn(200.0f, 100.0f, kinds, 1);
    for (int f = 0; f < 40; ++f) items.Update();  // ages 0-39: rises and falls
    Item_rec& it = items.Get_item(0);
    EXPECT_EQ(it.attraction, 0);
    items.Update();  // age 40: homing from now on, but it stands still first
    EXPECT_EQ(it.attraction, 2);
    const float x = it.x, y = it.y;
    // Runs ages 41 to 49, during which the item must not move at all.
    for (int f = 41; f < 50; ++f) items.Update();
    EXPECT_FLOAT_EQ(it.x, x);
    EXPECT_FLOAT_EQ(it.y, y);
    items.Update();  // age 50: rushes in by 25 px
    // The item was launched straight up from x 200 and the ship is at x 200 too, so the whole step
    // of 25 is in y.
    EXPECT_NEAR(it.y - y, 25.0f, 1e-3);
    items.Remove(0);
    EXPECT_EQ(items.Get_used_end(), 0);
}

// The ring grows fast and then slowly: 35 px in the first 10 steps, only 32.5 more in the next 51.
// It is still active after 61 steps, ends on the 62nd, and a new start begins again from radius 0.
TEST(Rings, DeleteRingGrowthAndLife) {
    Delete_en& d = Singleton<Delete_en>::Get();
    Area_rect r = play_area();
    d.Reset(&r);
    d.Start(10.0f, 20.0f, 255, 0);
    for (int i = 0; i < 10; ++i) d.Grow();
    EXPECT_NEAR(d.Get_circle()->r, 35.0f, 1e-3);
    for (int i = 10; i < 61; ++i) d.Grow();
    EXPECT_NEAR(d.Get_circle()->r, 67.5f, 1e-3);
    EXPECT_TRUE(d.Is_active());
    EXPECT_EQ(d.age, 61);
    d.Grow();
    EXPECT_FALSE(d.Is_active());
    d.Start(1.0f, 2.0f, 0, 255);
    EXPECT_FLOAT_EQ(d.Get_circle()->r, 0.0f);
}

TEST(Rings, ChainRingsTakeSlotsAndEnd) {
    Rensa_en& r = Singleton<Rensa_en>::Get();
    Area_rect rect = play_area();
    r.Reset(&rect);
    r.Add_ring(5.0f, 5.0f);
    EXPECT_EQ(r.ring_count, 1);
    for (int i = 0; i < 61; ++i) r.Grow();
    EXPECT_NEAR(r.rings[0]->circle->r, 29.0f, 1e-3);
    EXPECT_TRUE(r.rings[0]->active);
    r.Grow();
    EXPECT_FALSE(r.rings[0]->active);
    // A ring that has ended keeps its slot: only its active mark is cleared, and the count stays
    // at 1.
    EXPECT_EQ(r.ring_count, 1);
}


TEST(BulletPool, ConversionRequestsTheDeletionSound) {
    Area_rect r = play_area();
    Singleton<Item_main>::Get().Set_up();
    Sound_control& sound = Singleton<Sound_control>::Get();
    // Cleared first so that a request found below can only come from this conversion, and cleared
    // again at the end so that none is left in the shared sound singleton.
    sound.se[52].request = 0;
    E_Bullet pool(&r, 2);
    const int i = pool.Fire_bullet(30.0f, 40.0f, 3, 0, 1);
    pool.live_counts[1] = 1;
    EXPECT_TRUE(pool.Convert_one_unprotected(i));
    EXPECT_EQ(sound.se[52].request, 1);
    EXPECT_EQ(sound.se[52].request_volume, 255);
    EXPECT_EQ(pool.live_counts[1], 0);  // removed through slot 0
    Item_rec& it = Singleton<Item_main>::Get().Get_item(0);
    EXPECT_EQ(it.kind, 6);
    EXPECT_FLOAT_EQ(it.x, 30.0f);
    EXPECT_DOUBLE_EQ(it.launch_angle, -3.141592653589 / 2);  // a list of one: straight up
    sound.se[52].request = 0;
}

TEST(LaserPool, SpawnKeepsSpeedAndTheLastTwoRoutineValues) {
    Area_rect r = play_area();
    Laser_control lasers(&r);
    const int i = lasers.Spawn();
    // The reference is taken before the removal and read after the next spawn. That works because
    // the spawn reuses slot i, so both lasers are the same record.
    Laser_rec& l = lasers.Get_laser(i);
    l.speed = 3.0f;
    l.aux1 = 1.0f;
    l.aux4 = 4.0f;
    l.aux5 = 5.0f;
    l.width = 9.0f;
    lasers.Remove(i);
    EXPECT_EQ(lasers.Get_top_index(), -1);
    EXPECT_EQ(lasers.Spawn_graphic(61), i);
    EXPECT_EQ(l.graphic, 61);
    EXPECT_FLOAT_EQ(l.speed, 3.0f);
    EXPECT_FLOAT_EQ(l.aux4, 4.0f);
    EXPECT_FLOAT_EQ(l.aux5, 5.0f);
    // The other routine value goes back to 0 and the width to 1, while speed, aux4 and aux5 come
    // through from the previous laser. Code that spawns a laser must set those three itself if it
    // depends on them.
    EXPECT_FLOAT_EQ(l.aux1, 0.0f);
    EXPECT_FLOAT_EQ(l.width, 1.0f);
    lasers.Deactivate_all();
    EXPECT_EQ(lasers.Get_top_index(), i);  // deactivating keeps the index
    lasers.Clear();
    EXPECT_EQ(lasers.Get_top_index(), -1);
    lasers.Update();  // a cleared pool has nothing left to scan
    lasers.Draw();
}

// Whatever the slot held, a spawn starts a laser at hit ratio 0.5 and Spawn_at at 0.6: a length-400,
// width-200 beam at (200, 100) hurts over 200 x 100 from the first, over 240 x 120 from the second.
TEST(LaserPool, EverySpawnSetsItsOwnHitRatio) {
    Area_rect r = play_area();
    Laser_control lasers(&r);
    struct Case {
        bool at;
        float ratio, half_length, half_width;
    };
    // The third case repeats the first on purpose. By then the slot has held a Spawn_at laser and
    // a ratio of 1.0, so 0.5 can only come from the spawn itself.
    for (const Case c : {Case{false, 0.5f, 100.0f, 50.0f}, Case{true, 0.6f, 120.0f, 60.0f},
                         Case{false, 0.5f, 100.0f, 50.0f}}) {
        const int i = c.at ? lasers.Spawn_at(200.0f, 100.0f, 0.0, 200.0f, 400.0f) : lasers.Spawn();
        ASSERT_EQ(i, 0);  // the same record each time
        Laser_rec& l = lasers.Get_laser(i);
        EXPECT_EQ(l.hit_ratio, c.ratio);
        *l.pos = Float_pair{200.0f, 100.0f};
        l.width = 200.0f;
        l.length = 400.0f;
        lasers.Update();
        // Corners 0 and 2 are diagonal, so their differences give the full hit size: 400 x 0.5 =
        // 200 long and 200 x 0.5 = 100 wide in the first case.
        EXPECT_NEAR(l.hit_quad->p[2].x - l.hit_quad->p[0].x, 2.0f * c.half_length, 1e-3);
        EXPECT_NEAR(l.hit_quad->p[0].y - l.hit_quad->p[2].y, 2.0f * c.half_width, 1e-3);
        l.hit_ratio = 1.0f;  // what the last laser of the slot leaves does not carry
        lasers.Remove(i);
    }
}

// Switches upgrade flags on for as long as the object lives. The destructor puts the whole set
// back, also when a failed ASSERT leaves the test early, so the object needs a name and a scope of
// its own.
struct Upgrade_flags {
    explicit Upgrade_flags(std::initializer_list<int> on) {
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        saved = up.flag;
        // Adds to the flags already set and clears none. The numbers must be valid indices: a
        // negative one would turn into a huge size here.
        for (int n : on) up.flag[static_cast<std::size_t>(n)] = 1;
    }
    ~Upgrade_flags() { Singleton<Player_Upgrade>::Get().flag = saved; }
    decltype(Player_Upgrade::flag) saved;
};

TEST(Items, FallHoverAndRemovalBelowTheBottom) {
    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    Area_rect r = play_area();
    items.Bind(&r);
    Float_pair ship{200.0f, 0.0f};
    items.ship_pos = &ship;
    const int kinds[1] = {0};
    // Plain fall: the speed is capped at 1.85 (factor 1.0), and the item goes 30 px below the bottom.
    items.Spawn(200.0f, 300.0f, kinds, 1);
    Item_rec& it = items.Get_item(0);
    it.launch_speed = 0.0f;
    int frames = 0;
    // The limit of 1000 ends the loop if the item is never removed. From y 300 it has 190 px to
    // fall, at least 103 frames at the cap of 1.85.
    while (it.active && frames < 1000) {
        items.Update();
        ++frames;
        ASSERT_LE(it.vy, 1.85f);
        if (it.active) {
            ASSERT_LE(it.y, r.bottom + 30.0f);
        }
    }
    EXPECT_GT(it.y, r.bottom + 30.0f);
    EXPECT_EQ(items.Get_used_end(), 0);
    // With upgrade 41 it waits 30 px above the bottom for 60 frames, then falls at the cap.
    {
        Upgrade_flags hover({41});
        // Starts at y 429, one pixel above the waiting height of 430. The pool is empty again, so
        // the item takes slot 0 and the reference from the plain fall still names it.
        items.Spawn(200.0f, r.bottom - 31.0f, kinds, 1);
        it.launch_speed = 0.0f;
        int still = 0;
        for (int f = 0; f < 80; ++f) {
            const float y = it.y;
            items.Update();
            // Adds 1 for each frame that leaves y unchanged. The exact comparison is intended: a
            // waiting item's y is not touched at all.
            still += it.y == y;
        }
        EXPECT_EQ(it.hover_frames, 60);
        EXPECT_EQ(still, 60);
        // The 20 moving frames at 0.07 each would add up to only 1.4, so a speed of 1.85 is not
        // built up in those frames alone.
        EXPECT_FLOAT_EQ(it.vy, 1.85f);
        EXPECT_TRUE(it.active);
    }
    // The item singleton outlives this test, so it must let go of the local play area before that
    // goes out of scope.
    items.Bind(nullptr);
}

// Attraction of an ordinary item can be switched on and off from outside. An item of kind 6
// ignores the call, and level 2, once reached, is not undone by a 0.
TEST(Items, AttractionRules) {
    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    const int kinds[3] = {1, 6, 2};
    items.Spawn(100.0f, 100.0f, kinds, 3);
    items.Set_attract(0, 1);
    EXPECT_EQ(items.Get_item(0).attraction, 1);
    items.Set_attract(0, 0);
    EXPECT_EQ(items.Get_item(0).attraction, 0);
    items.Set_attract(1, 1);  // kind 6 homes by itself
    EXPECT_EQ(items.Get_item(1).attraction, 0);
    items.Get_item(2).attraction = 2;
    items.Set_attract(2, 0);  // never downgraded
    EXPECT_EQ(items.Get_item(2).attraction, 2);
}

// A slot index outside a pool (a stale or a negative one) names no object: each accessor writes one
// debug line and hands back a record of no slot, inactive, and the pool itself is untouched.
TEST(PoolAccessors, AnIndexOutsideThePoolIsADebugLineAndNoObject) {
    auto lines = [] { return test_control::Debug_lines().size(); };
    auto last_names = [](const wchar_t* what) {
        const auto l = test_control::Debug_lines();
        return !l.empty() && l.back().find(what) != std::wstring::npos;
    };
    test_control::Clear_debug_log();
    Area_rect r = play_area();

    B_Bullet bullets(&r);
    const int b = bullets.Fire_bullet(10.0f, 10.0f, 0);
    // One below the first slot, one past the last of the 2000, and one far outside.
    for (const int i : {-1, 2000, 5000}) {
        // Counted just before Rec, because the further calls in this pass use the same bad index
        // and are not part of this check.
        const std::size_t before = lines();
        Bullet_rec& none = bullets.Rec(i);
        EXPECT_EQ(lines(), before + 1) << i;
        EXPECT_TRUE(last_names(L"P_Bullet::Get_bullet")) << i;
        EXPECT_EQ(none.active, 0) << i;
        none.active = 1;  // written by the caller, seen by no walk
        EXPECT_EQ(bullets.Get_bullet(i).rec->active, 0) << i;
        bullets.Remove(i);
        EXPECT_FALSE(bullets.Remove_unless_protected(i)) << i;
        EXPECT_FALSE(bullets.Convert_one_unprotected(i)) << i;
        bullets.Convert_to_item(i);
    }
    EXPECT_EQ(Singleton<Item_main>::Get().Get_used_end(), 0);  // no item from nothing
    EXPECT_EQ(bullets.Capacity(), 2000);
    EXPECT_EQ(bullets.Highest_used(), b);
    EXPECT_EQ(bullets.Rec(b).active, 1);

    Laser_control lasers(&r);
    EXPECT_NO_THROW({
        Laser_rec& none = lasers.Get_laser(0);  // nothing spawned yet
        EXPECT_EQ(none.active, 0);
        none.active = 1;
        EXPECT_EQ(lasers.Get_laser(7).active, 0);  // written by the caller, seen by no one
        lasers.Remove(3);
        lasers.Set_damage_colour(-2);
    });
    EXPECT_TRUE(last_names(L"Laser_control::Get_laser"));
    EXPECT_EQ(lasers.Get_top_index(), -1);
    // The bad indices above created nothing: the first real spawn still gets slot 0, and index 1
    // remains outside the pool.
    const int l = lasers.Spawn();
    EXPECT_EQ(l, 0);
    EXPECT_EQ(lasers.Get_laser(1).active, 0);
    EXPECT_EQ(lasers.Get_top_index(), 0);

    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    const std::size_t before = lines();
    Item_rec& none = items.Get_item(static_cast<int>(items.items.size()));
    EXPECT_EQ(lines(), before + 1);
    EXPECT_TRUE(last_names(L"Item_main::Get_item"));
    EXPECT_EQ(none.active, 0);
    none.kind = 6;
    EXPECT_EQ(items.Get_kind(-1), 0);  // a fresh record every time
    items.Remove(-1);
    EXPECT_EQ(items.Get_used_end(), 0);

    Rensa_en& rings = Singleton<Rensa_en>::Get();
    rings.Reset(&r);
    rings.Add_ring(5.0f, 5.0f);
    rings.Remove_ring(7);
    EXPECT_TRUE(last_names(L"Rensa_en::Remove_ring"));
    EXPECT_TRUE(rings.rings[0]->active);
}

// Each pool has one record for every bad index, kept at one address while the pool lives and made new
// at each bad index: a reference from an earlier bad index still points at a live record, and nothing
// written through it shows at the next one. One debug line per bad index.
TEST(PoolAccessors, OneStandInPerPoolMadeNewAtEveryBadIndex) {
    test_control::Clear_debug_log();
    // Keeps the line count from its previous call and is true only if exactly one line has been
    // added since. It has to be called after every bad access, or the next check sees two.
    auto one_more_line = [n = std::size_t{0}]() mutable {
        const std::size_t now = test_control::Debug_lines().size();
        const bool one = now == n + 1;
        n = now;
        return one;
    };
    // Sets the starting count; its result does not matter.
    one_more_line();
    Area_rect r = play_area();

    B_Bullet bullets(&r);
    Bullet_obj& b = bullets.Get_bullet(-1);
    EXPECT_TRUE(one_more_line());
    Bullet_rec& br = *b.rec;
    // The values written from here on all differ from those of a new bullet, so any field that is
    // not made new shows up in the checks below.
    br.value = 5;
    br.colour = 3;
    br.can_hit = 0;
    br.colour_override = 4;
    br.work1 = 7.0f;
    br.work6 = 8.0f;
    br.pos->x = 50.0f;
    br.state = 9;
    b.spin_mode = 2;
    b.spin_speed = 3.0f;
    b.draw_angle = 1.0;
    Bullet_obj& b2 = bullets.Get_bullet(2000);  // one past the last slot
    EXPECT_TRUE(one_more_line());
    EXPECT_EQ(&b2, &b);
    EXPECT_EQ(&bullets.Rec(5000), &br);  // the record behind the handle stays where it was
    EXPECT_TRUE(one_more_line());
    // A new bullet's values: value 10000, can hit 1, no colour override, the kept work values 0 as
    // when a record is first made, spin speed 1.0.
    EXPECT_EQ(br.value, 10000);
    EXPECT_EQ(br.colour, 0);
    EXPECT_EQ(br.can_hit, 1);
    EXPECT_EQ(br.colour_override, -1);
    EXPECT_EQ(br.work1, 0.0f);
    EXPECT_EQ(br.work6, 0.0f);
    EXPECT_EQ(br.pos->x, 0.0f);
    EXPECT_EQ(br.state, 0);
    EXPECT_EQ(b.spin_mode, 0);
    EXPECT_EQ(b.spin_speed, 1.0f);
    EXPECT_EQ(b.draw_angle, 0.0);

    Laser_control lasers(&r);
    Laser_rec& l = lasers.Get_laser(-1);
    EXPECT_TRUE(one_more_line());
    l.hit_ratio = 0.1f;
    l.aux4 = 9.0f;
    l.kind = 3;
    l.width = 8.0f;
    l.value = 5;
    l.draw_quad->p[0].x = 6.0f;
    Laser_rec& l2 = lasers.Get_laser(0);  // nothing spawned yet
    EXPECT_TRUE(one_more_line());
    EXPECT_EQ(&l2, &l);
    // A record as first made differs from one that has been spawned: ratio 0.6 and width 0 here,
    // where Spawn sets a ratio of 0.5 and Spawn_graphic a width of 1.
    EXPECT_EQ(l.hit_ratio, 0.6f);  // what a record holds when the pool makes it
    EXPECT_EQ(l.aux4, 0.0f);
    EXPECT_EQ(l.kind, 0);
    EXPECT_EQ(l.width, 0.0f);
    EXPECT_EQ(l.value, 10000);
    EXPECT_EQ(l.draw_quad->p[0].x, 0.0f);

    Item_main& items = Singleton<Item_main>::Get();
    items.Set_up();
    Item_rec& it = items.Get_item(-1);
    EXPECT_TRUE(one_more_line());
    it.kind = 6;
    it.age = 10;
    it.attraction = 2;
    Item_rec& it2 = items.Get_item(static_cast<int>(items.items.size()));
    EXPECT_TRUE(one_more_line());
    EXPECT_EQ(&it2, &it);
    EXPECT_EQ(it.kind, 0);
    EXPECT_EQ(it.age, 0);
    EXPECT_EQ(it.attraction, 0);
    EXPECT_EQ(items.Get_used_end(), 0);
}

}  // namespace
