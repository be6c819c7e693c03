// Boss kind 37, phases 1 to 5: the first volley of each phase pinned field by field (graphic, state,
// place after the pools' first move, speed, angle, value, colour override, grace, protection, draw mode,
// alpha, work values; the laser's length, width, hits and hit ratio), and each rule by age at its frame
// and the frame either side. The numbers a volley draws are foreseen by the generator's twin, or taken
// as 0 with loads pending. The boss stands at (200, 100) and the player at (200, 400); raw difficulty 5
// takes the full counts and periods, raw 4 the milder ones.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"

namespace {

using Kind37_rows = Pin_fight;
using boss_test::Expect_pins;
using boss_test::Want;
using Rows = Pin_fight::Rows;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;
constexpr double Spin = 0.3141592653589;  // pi / 10, the spinner's turn a frame
constexpr float Brighten = 5.1666665f;

// The aim from a point to a target, rounded through float as every aim of the game is.
double Aim(float x, float y, float tx, float ty) { return static_cast<float>(std::atan2(ty - y, tx - x)); }

// ---------------------------------------------------------------- phase 1

TEST_F(Kind37_rows, Phase1FirstRingsEveryField) {
    Check_frames(
        37,
        {
            // A ring of 40 at 2 pi/40 i: graphic 3, state 1, speed 2.5, mode 1, grace 500, random value
            // (one draw each), the fire's override -1, alpha 255 and can-hit 1; age 0 is in no window.
            {.what = "ring of 40", .phase = 1, .raw = 5, .t = 0, .made = 40, .draws = 40, .sounds = {39},
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     const int v0 = g.Sym_int(10000) + v;
                     g.Skip(9);
                     const int v10 = g.Sym_int(10000) + v;
                     g.Skip(28);
                     const int v39 = g.Sym_int(10000) + v;
                     const double a10 = Two_pi / 40 * 10, a39 = Two_pi / 40 * 39;
                     const Float_pair p10 = boss_test::Moved(200.0f, 100.0f, a10, 2.5f);
                     const Float_pair p39 = boss_test::Moved(200.0f, 100.0f, a39, 2.5f);
                     return Rows{{0, Want{.graphic = 3, .state = 1, .x = 202.5f, .y = 100.0f, .speed = 2.5f,
                                          .angle = 0.0, .value = v0, .colour_override = -1, .grace = 500,
                                          .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f}},
                                 {10, Want{.x = p10.x, .y = p10.y, .angle = a10, .value = v10}},
                                 {39, Want{.graphic = 3, .state = 1, .x = p39.x, .y = p39.y, .speed = 2.5f,
                                           .angle = a39, .value = v39, .grace = 500, .draw_mode = 1.0f}}};
                 },
             .flashes = 40, .flash_colour = 0},
            // Raw 4: 20, so bullet 1 leaves at 2 pi/20 (40 would put it at 2 pi/40).
            {.what = "ring of 20", .phase = 1, .raw = 4, .t = 0, .made = 20, .draws = 20, .sounds = {39},
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     g.Skip(1);
                     const int v1 = g.Sym_int(10000) + v;
                     const double a1 = Two_pi / 20;
                     const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, 2.5f);
                     return Rows{{1, Want{.graphic = 3, .state = 1, .x = p1.x, .y = p1.y, .speed = 2.5f,
                                          .angle = a1, .value = v1, .grace = 500, .draw_mode = 1.0f}}};
                 },
             .flashes = 20},
            // The next ring at t = 100 (100 mod 100 = 0), none at 99; the first ring, at age 99 and 100,
            // only fades and brightens.
            {.what = "t 99 no ring", .phase = 1, .raw = 5, .t = 99, .made = 0, .draws = 0},
            {.what = "t 100 second ring", .phase = 1, .raw = 5, .t = 100, .made = 40, .draws = 40, .sounds = {39},
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     const int v0 = g.Sym_int(10000) + v;
                     return Rows{{0, Want{.graphic = 3, .state = 1, .x = 202.5f, .y = 100.0f, .speed = 2.5f,
                                          .angle = 0.0, .value = v0, .grace = 500, .draw_mode = 1.0f,
                                          .alpha = 255.0f}}};
                 },
             .flashes = 40},
        });
}

// Ring bullet 0 set to an age, standing at (100, 300) with alpha 100, speed 2.5, angle 0 and graphic 3.
// Windows: alpha - 8.5 at 60..89, 180..209, 300..329; + 8.5 at 90..119, 210..239. At 90: graphic 10,
// speed 2, aimed at the player from (100, 300): atan2(100, 100) = pi/4. At 210: graphic 12, speed 1.5,
// towards body 1 at (200, 100): atan2(-200, 100). Sound 40 at both turns only.
TEST_F(Kind37_rows, Phase1TurnsAndFadesAtTheirAges) {
    struct Case {
        int age;
        int graphic;
        float speed;
        double angle;
        float alpha;
    };
    const double to_player = Aim(100.0f, 300.0f, 200.0f, 400.0f);
    const double to_boss = Aim(100.0f, 300.0f, 200.0f, 100.0f);
    const Case cases[] = {
        {59, 3, 2.5f, 0.0, 100.0f},         {60, 3, 2.5f, 0.0, 91.5f},          {89, 3, 2.5f, 0.0, 91.5f},
        {90, 10, 2.0f, to_player, 108.5f},  {91, 3, 2.5f, 0.0, 108.5f},         {119, 3, 2.5f, 0.0, 108.5f},
        {120, 3, 2.5f, 0.0, 100.0f},        {179, 3, 2.5f, 0.0, 100.0f},        {180, 3, 2.5f, 0.0, 91.5f},
        {209, 3, 2.5f, 0.0, 91.5f},         {210, 12, 1.5f, to_boss, 108.5f},   {211, 3, 2.5f, 0.0, 108.5f},
        {239, 3, 2.5f, 0.0, 108.5f},        {240, 3, 2.5f, 0.0, 100.0f},        {299, 3, 2.5f, 0.0, 100.0f},
        {300, 3, 2.5f, 0.0, 91.5f},         {329, 3, 2.5f, 0.0, 91.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.age);
        Start(37, 1, 5);
        Step();
        Bullet_rec& r = boss->bullets->Rec(0);
        *r.pos = Float_pair{100.0f, 300.0f};
        r.frame = c.age;
        r.alpha = 100.0f;
        r.speed = 2.5f;
        r.angle = 0.0;
        r.graphic = 3;
        Step();
        const Float_pair p = boss_test::Moved(100.0f, 300.0f, c.angle, c.speed);
        boss_test::Expect_fields(r, Want{.graphic = c.graphic, .state = 1, .x = p.x, .y = p.y, .speed = c.speed,
                                         .angle = c.angle, .alpha = c.alpha});
        EXPECT_EQ(Sounded(40), c.age == 90 || c.age == 210);
        EXPECT_EQ(Lasers(), 0);
    }

    // At 330 the bullet goes and a laser takes its place (100, 300), aimed at the player from there
    // (pi/4), then moves once at 2.5: type 3, 50 x 5, hits on, mode 1, state 1, the bullet's value, and
    // the spawn's hit ratio 0.5, grace 0, alpha 255, override -1, not protected. Sound 8.
    Start(37, 1, 5);
    Step();
    Bullet_rec& r = boss->bullets->Rec(0);
    *r.pos = Float_pair{100.0f, 300.0f};
    r.frame = 330;
    r.value = 54321;
    Step();
    EXPECT_EQ(r.active, 0);
    EXPECT_TRUE(Sounded(8));
    const std::vector<Laser_rec*> l = Live_lasers();
    ASSERT_EQ(l.size(), 1u);
    const Float_pair p = boss_test::Moved(100.0f, 300.0f, to_player, 2.5f);
    boss_test::Expect_fields(*l[0], Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = 2.5f,
                                         .length = 50.0f, .width = 5.0f, .hit_ratio = 0.5f, .angle = to_player,
                                         .value = 54321, .colour_override = -1, .grace = 0, .hits_on = 1,
                                         .is_protected = 0, .draw_mode = 1.0f, .alpha = 255.0f});
}

// ---------------------------------------------------------------- phase 2

TEST_F(Kind37_rows, Phase2FirstRingAndCopiesEveryField) {
    Check_frames(
        37,
        {
            // One unused draw, then a ring of 40 at 2 pi/40 i from base 0: graphic 12, state 1, speed 4.5,
            // mode 1, value v + 10000, grace 0, override -1, alpha 255. Draws 1.
            {.what = "ring of 40", .phase = 2, .raw = 5, .t = 0, .made = 40, .draws = 1, .sounds = {39},
             .want =
                 [](boss_test::Game_draws&, int v) {
                     const double a39 = Two_pi / 40 * 39;
                     const Float_pair p39 = boss_test::Moved(200.0f, 100.0f, a39, 4.5f);
                     return Rows{{0, Want{.graphic = 12, .state = 1, .x = 204.5f, .y = 100.0f, .speed = 4.5f,
                                          .angle = 0.0, .value = v + 10000, .colour_override = -1, .grace = 0,
                                          .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f}},
                                 {39, Want{.graphic = 12, .state = 1, .x = p39.x, .y = p39.y, .angle = a39,
                                           .value = v + 10000}}};
                 },
             .flashes = 40, .flash_colour = 0},
            {.what = "ring of 20", .phase = 2, .raw = 4, .t = 0, .made = 20, .draws = 1,
             .want =
                 [](boss_test::Game_draws&, int v) {
                     const double a1 = Two_pi / 20;
                     const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, 4.5f);
                     return Rows{{1, Want{.x = p1.x, .y = p1.y, .speed = 4.5f, .angle = a1, .value = v + 10000}}};
                 }},
            // Periods: 100 at raw 5, 200 at raw 4.
            {.what = "raw 5 t 100", .phase = 2, .raw = 5, .t = 100, .made = 40, .draws = 1},
            {.what = "raw 4 t 100", .phase = 2, .raw = 4, .t = 100, .made = 0, .draws = 0},
            {.what = "raw 4 t 200", .phase = 2, .raw = 4, .t = 200, .made = 20, .draws = 1},
            // Ring bullets drop at ages 10, 30 ... (a mod 20 = 10), not at 9 or 20. Bullet 0 has flown
            // 10 x 4.5 to (245, 100); its copy there is aimed at the player, atan2(300, -45), speed 0,
            // mode 1, plain value, and scanned in the same frame (a higher slot): alpha 100 + 5.1666665.
            {.what = "age 9 no copies", .phase = 2, .raw = 5, .t = 9, .made = 0},
            {.what = "age 10 copies", .phase = 2, .raw = 5, .t = 10, .made = 40, .draws = 0, .sounds = {62},
             .want =
                 [](boss_test::Game_draws&, int v) {
                     const double a10 = Two_pi / 40 * 10;
                     const Float_pair q = boss_test::Moved(200.0f, 100.0f, a10, 4.5f, 10);
                     return Rows{{0, Want{.graphic = 12, .state = 2, .x = 245.0f, .y = 100.0f, .speed = 0.0f,
                                          .angle = Aim(245.0f, 100.0f, 200.0f, 400.0f), .value = v,
                                          .colour_override = -1, .grace = 0, .is_protected = 0, .can_hit = 1,
                                          .draw_mode = 1.0f, .alpha = 100.0f + Brighten}},
                                 {10, Want{.state = 2, .x = q.x, .y = q.y, .angle = Aim(q.x, q.y, 200.0f, 400.0f)}}};
                 },
             .flashes = 0},
            {.what = "age 20 no copies", .phase = 2, .raw = 5, .t = 20, .made = 0},
            {.what = "age 30 copies", .phase = 2, .raw = 5, .t = 30, .made = 40, .sounds = {62}},
        });
}

// The copy of ring bullet 0 (slot 40, at (245, 100)) set to an age: below 60 it brightens by 5.1666665
// and rests; from 60 it speeds up by 0.03, set to 2.5 once the sum reaches it (2.48 + 0.03 = 2.51), and
// moves along its aim.
TEST_F(Kind37_rows, Phase2CopyBrightensThenSpeedsToItsCap) {
    struct Case {
        int age;
        float speed, want_speed, want_alpha;
    };
    const Case cases[] = {
        {59, 0.0f, 0.0f, 100.0f + Brighten},
        {60, 0.0f, 0.03f, 100.0f},
        {60, 2.4f, 2.43f, 100.0f},
        {60, 2.48f, 2.5f, 100.0f},
    };
    const double aim = Aim(245.0f, 100.0f, 200.0f, 400.0f);
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.age << " from " << c.speed);
        Start(37, 2, 5);
        Run(11);  // t = 0 ... 10: the ring, and its copies at age 10
        Bullet_rec& r = boss->bullets->Rec(40);
        ASSERT_EQ(r.state, 2);
        r.frame = c.age;
        r.speed = c.speed;
        r.alpha = 100.0f;
        Step();
        const Float_pair p = boss_test::Moved(245.0f, 100.0f, aim, c.want_speed);
        boss_test::Expect_fields(r, Want{.state = 2, .x = p.x, .y = p.y, .speed = c.want_speed, .angle = aim,
                                         .alpha = c.want_alpha});
    }
}

// ---------------------------------------------------------------- phase 3

TEST_F(Kind37_rows, Phase3FirstSpinnersAndCopiesEveryField) {
    Check_frames(
        37,
        {
            // Two spinners n = +1, -1 (slots 0, 1), each r1, r2, angle drawn in that order: vx = (r1 + 3) n,
            // vy = r2 - 3, then the scan at age 0 turns by n pi/10 and adds 0.05 to vy, and the pools move
            // each by its velocity alone (speed 0). Value v + 10000, work value 1 n, mode 1. Each drops a
            // copy at age 0 (slots 2, 3) at (200, 100): the turned angle, speed 0, mode 1, plain value,
            // scanned in the same frame: alpha 100 + 5.1666665. Draws 6; flashes for the spinners only.
            {.what = "spinners and their copies", .phase = 3, .raw = 5, .t = 0, .made = 4, .draws = 6,
             .sounds = {39, 62},
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     const float r1a = g.Sym_float(1.0f);
                     const float r2a = g.Sym_float(1.0f);
                     const double aa = g.Sym_double(Two_pi) + Spin;
                     const float r1b = g.Sym_float(1.0f);
                     const float r2b = g.Sym_float(1.0f);
                     const double ab = g.Sym_double(Two_pi) - Spin;
                     const float vxa = r1a + 3.0f, vya = (r2a - 3.0f) + 0.05f;
                     const float vxb = -(r1b + 3.0f), vyb = (r2b - 3.0f) + 0.05f;
                     return Rows{{0, Want{.graphic = 12, .state = 1, .x = 200.0f + vxa, .y = 100.0f + vya,
                                          .speed = 0.0f, .angle = aa, .value = v + 10000, .colour_override = -1,
                                          .grace = 0, .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                                          .alpha = 255.0f, .w3 = 1.0f, .vx = vxa, .vy = vya}},
                                 {1, Want{.graphic = 12, .state = 1, .x = 200.0f + vxb, .y = 100.0f + vyb,
                                          .speed = 0.0f, .angle = ab, .value = v + 10000, .w3 = -1.0f, .vx = vxb,
                                          .vy = vyb}},
                                 {2, Want{.graphic = 12, .state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                          .angle = aa, .value = v, .colour_override = -1, .grace = 0,
                                          .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f,
                                          .alpha = 100.0f + Brighten, .w3 = 0.0f, .vx = 0.0f, .vy = 0.0f}},
                                 {3, Want{.state = 2, .x = 200.0f, .y = 100.0f, .angle = ab, .value = v}}};
                 },
             .flashes = 2, .flash_colour = 0},
            // Loads pending (every draw 0): vx = +3 / -3, vy = -3 + 0.05 k. The spinners sow every 3 frames
            // at raw 5 (ages 3, 6 ...) and every 7 at raw 4. At age 3 spinner 0 stands at (200 + 3 x 3,
            // 100 - 2.95 - 2.9 - 2.85) = (209, 91.3) with four turns behind it (ages 0 to 3).
            {.what = "raw 5 age 2", .phase = 3, .raw = 5, .t = 2, .made = 0, .pending = true},
            {.what = "raw 5 age 3", .phase = 3, .raw = 5, .t = 3, .made = 2, .draws = 0, .sounds = {62},
             .want =
                 [](boss_test::Game_draws&, int v) {
                     return Rows{{0, Want{.graphic = 12, .state = 2, .x = 209.0f, .y = 91.3f, .speed = 0.0f,
                                          .angle = 4 * Spin, .value = v, .draw_mode = 1.0f,
                                          .alpha = 100.0f + Brighten}},
                                 {1, Want{.state = 2, .x = 191.0f, .y = 91.3f, .angle = -4 * Spin}}};
                 },
             .pending = true},
            {.what = "raw 4 age 3", .phase = 3, .raw = 4, .t = 3, .made = 0, .pending = true},
            {.what = "raw 4 age 6", .phase = 3, .raw = 4, .t = 6, .made = 0, .pending = true},
            {.what = "raw 4 age 7", .phase = 3, .raw = 4, .t = 7, .made = 2, .pending = true},
        });

    // Periods: a pair at t = 200 at raw 5, at 400 at raw 4, each from its own first frame (the clock
    // set to it, so no earlier pair is about).
    for (const auto& [raw, t, pairs] : {std::tuple{5, 199, 0}, std::tuple{5, 200, 2}, std::tuple{4, 200, 0},
                                        std::tuple{4, 400, 2}}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw << " t " << t);
        Start_from(37, 3, raw, 1, t);
        Set_pending(true);
        Step();
        EXPECT_EQ(static_cast<int>(boss_test::Fired_last_frame(*boss, 1).size()), pairs);
        EXPECT_EQ(static_cast<int>(flashes.size()), pairs);
    }
    Set_pending(false);
}

// Spinner 0 set to a place, velocity, sense and age (4: no sowing at raw 5) with angle 1. The turn
// (old sense) and the gravity come first, then x < 0 or x >= W bounces (x onto the wall, vx and sense
// reversed), y >= H lands: state 0, aimed at the player from where it stands, speed 1, velocity 0.
TEST_F(Kind37_rows, Phase3WallsAndFloor) {
    struct Case {
        const char* what;
        float x, y, vx, vy;
        // after
        float x1, y1, vx1, vy1, sense1;
        int state;
    };
    const double land_mid = Aim(100.0f, 440.0f, 200.0f, 400.0f);     // atan2(-40, 100)
    const double land_corner = Aim(400.0f, 440.0f, 200.0f, 400.0f);  // atan2(-40, -200)
    const Float_pair mid = boss_test::Moved(100.0f, 440.0f, land_mid, 1.0f);
    const Float_pair corner = boss_test::Moved(400.0f, 440.0f, land_corner, 1.0f);
    const Case cases[] = {
        // vy 1 + 0.05 = 1.05 moves y from 200 to 201.05.
        {"past the left wall", -0.5f, 200.0f, -2.0f, 1.0f, 0.0f + 2.0f, 201.05f, 2.0f, 1.05f, -1.0f, 1},
        {"on the left wall", 0.0f, 200.0f, -2.0f, 1.0f, 0.0f - 2.0f, 201.05f, -2.0f, 1.05f, 1.0f, 1},
        {"on the right wall", 400.0f, 200.0f, 2.0f, 1.0f, 400.0f - 2.0f, 201.05f, -2.0f, 1.05f, -1.0f, 1},
        {"short of the right wall", 399.5f, 200.0f, 2.0f, 1.0f, 399.5f + 2.0f, 201.05f, 2.0f, 1.05f, 1.0f, 1},
        {"short of the floor", 100.0f, 439.5f, 2.0f, 3.0f, 102.0f, 439.5f + 3.05f, 2.0f, 3.05f, 1.0f, 1},
        {"on the floor", 100.0f, 440.0f, 2.0f, 3.0f, mid.x, mid.y, 0.0f, 0.0f, 1.0f, 0},
        {"in the corner", 400.0f, 440.0f, 2.0f, 3.0f, corner.x, corner.y, 0.0f, 0.0f, -1.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Start(37, 3, 5);
        Step();
        Bullet_rec& s = boss->bullets->Rec(0);
        *s.pos = Float_pair{c.x, c.y};
        *s.vel = Float_pair{c.vx, c.vy};
        s.work3 = 1.0f;
        s.angle = 1.0;
        s.frame = 4;
        Step();
        const double angle = c.state == 0 ? (c.x == 400.0f ? land_corner : land_mid) : 1.0 + Spin;
        boss_test::Expect_fields(s, Want{.state = c.state, .x = c.x1, .y = c.y1,
                                         .speed = c.state == 0 ? 1.0f : 0.0f, .angle = angle, .w3 = c.sense1,
                                         .vx = c.vx1, .vy = c.vy1});
        EXPECT_TRUE(boss_test::Fired_last_frame(*boss, 2).empty());
    }

    // Landing at age 3, a sowing frame: the copy takes the aimed angle at (100, 440).
    Start(37, 3, 5);
    Step();
    Bullet_rec& s = boss->bullets->Rec(0);
    *s.pos = Float_pair{100.0f, 440.0f};
    s.frame = 3;
    Step();
    const std::vector<Bullet_rec*> c = boss_test::Fired_last_frame(*boss, 2);
    ASSERT_EQ(c.size(), 1u);
    boss_test::Expect_fields(*c[0], Want{.graphic = 12, .state = 2, .x = 100.0f, .y = 440.0f, .speed = 0.0f,
                                         .angle = land_mid, .value = Value(), .draw_mode = 1.0f,
                                         .alpha = 100.0f + Brighten});
    EXPECT_TRUE(Sounded(62));
}

// Spinner 0's copy (slot 2, resting at (200, 100)) set to a state, an age and a speed, angle 2, alpha
// 100. State 2 rests and brightens below 60, then speeds up by 0.05 with no cap and, when a mod 3 = 0,
// drops a state-3 copy on its own angle (sound 40); state 3 rests and brightens below 60, then slows by
// 0.05 with no floor, and never drops.
TEST_F(Kind37_rows, Phase3CopiesOfBothGenerations) {
    struct Case {
        int state, age;
        float speed, want_speed, want_alpha;
        int drops;
    };
    const Case cases[] = {
        {2, 57, 0.0f, 0.0f, 100.0f + Brighten, 0},  {2, 60, 2.5f, 2.55f, 100.0f, 1},
        {2, 61, 0.0f, 0.05f, 100.0f, 0},            {3, 59, 0.0f, 0.0f, 100.0f + Brighten, 0},
        {3, 60, 0.0f, -0.05f, 100.0f, 0},           {3, 61, -1.0f, -1.05f, 100.0f, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "state " << c.state << " age " << c.age);
        Start(37, 3, 5);
        Step();
        Bullet_rec& r = boss->bullets->Rec(2);
        ASSERT_EQ(r.state, 2);
        r.state = c.state;
        r.frame = c.age;
        r.speed = c.speed;
        r.angle = 2.0;
        r.alpha = 100.0f;
        Step();
        const Float_pair p = boss_test::Moved(200.0f, 100.0f, 2.0, c.want_speed);
        boss_test::Expect_fields(r, Want{.state = c.state, .x = p.x, .y = p.y, .speed = c.want_speed,
                                         .alpha = c.want_alpha});
        const std::vector<Bullet_rec*> made = boss_test::Fired_last_frame(*boss, 3);
        ASSERT_EQ(static_cast<int>(made.size()), c.drops);
        EXPECT_EQ(Sounded(40), c.drops == 1);
        if (c.drops == 1) {
            // At the parent's place before the move, scanned in the same frame (a higher slot).
            boss_test::Expect_fields(*made[0], Want{.graphic = 12, .state = 3, .x = 200.0f, .y = 100.0f,
                                                    .speed = 0.0f, .angle = 2.0, .value = Value(),
                                                    .colour_override = -1, .draw_mode = 1.0f,
                                                    .alpha = 100.0f + Brighten});
        }
    }
}

// ---------------------------------------------------------------- phase 4

TEST_F(Kind37_rows, Phase4FirstStreaksAndTheirCopiesEveryField) {
    Check_frames(
        37,
        {
            // base, then for each of 100 streaks its speed r(5) + 30 and its value: draws 1 + 200. Streak i
            // (slot i) at base + 2 pi/100 i: graphic 12, state 1, mode 1, alpha 155, can-hit 0, override 0,
            // grace 0. The scan at age 0 gives streak i its hidden copy (slot 100 + 2i) and then its trail
            // copy (101 + 2i), both at (200, 100) on its angle, speed 0, mode 1, can-hit 0, plain value: the
            // hidden copy alpha 0 and override -1, the trail alpha 105 - 5.25 (scanned the same frame) and
            // override 0.
            {.what = "streaks hidden and trail copies", .phase = 4, .raw = 5, .t = 0, .made = 300, .draws = 201,
             .sounds = {62},
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     const double base = g.Sym_double(Two_pi);
                     const float s0 = g.Sym_float(5.0f) + 30.0f;
                     const int v0 = g.Sym_int(10000) + v;
                     g.Skip(2 * 98);
                     const float s99 = g.Sym_float(5.0f) + 30.0f;
                     const int v99 = g.Sym_int(10000) + v;
                     const double a99 = base + Two_pi / 100 * 99;
                     const Float_pair p0 = boss_test::Moved(200.0f, 100.0f, base, s0);
                     const Float_pair p99 = boss_test::Moved(200.0f, 100.0f, a99, s99);
                     return Rows{{0, Want{.graphic = 12, .state = 1, .x = p0.x, .y = p0.y, .speed = s0, .angle = base,
                                          .value = v0, .colour_override = 0, .grace = 0, .is_protected = 0,
                                          .can_hit = 0, .draw_mode = 1.0f, .alpha = 155.0f}},
                                 {99, Want{.graphic = 12, .state = 1, .x = p99.x, .y = p99.y, .speed = s99,
                                           .angle = a99, .value = v99, .colour_override = 0, .can_hit = 0}},
                                 {100, Want{.graphic = 12, .state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                            .angle = base, .value = v, .colour_override = -1, .grace = 0,
                                            .is_protected = 0, .can_hit = 0, .draw_mode = 1.0f, .alpha = 0.0f}},
                                 {101, Want{.graphic = 12, .state = 3, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                            .angle = base, .value = v, .colour_override = 0, .grace = 0,
                                            .is_protected = 0, .can_hit = 0, .draw_mode = 1.0f,
                                            .alpha = 105.0f - 5.25f}},
                                 {298, Want{.state = 2, .angle = a99, .alpha = 0.0f}},
                                 {299, Want{.state = 3, .angle = a99, .alpha = 99.75f}}};
                 },
             .flashes = 100, .flash_colour = 0},
            // Raw 4: 50 streaks, so streak 1 at base + 2 pi/50; draws 1 + 100.
            {.what = "raw 4 streaks", .phase = 4, .raw = 4, .t = 0, .made = 150, .draws = 101,
             .want =
                 [](boss_test::Game_draws& g, int v) {
                     const double base = g.Sym_double(Two_pi);
                     g.Skip(2);
                     const float s1 = g.Sym_float(5.0f) + 30.0f;
                     const int v1 = g.Sym_int(10000) + v;
                     const double a1 = base + Two_pi / 50;
                     const Float_pair p1 = boss_test::Moved(200.0f, 100.0f, a1, s1);
                     return Rows{{1, Want{.state = 1, .x = p1.x, .y = p1.y, .speed = s1, .angle = a1, .value = v1}}};
                 },
             .flashes = 50},
            // Periods 40 (raw 5) and 80 (raw 4); by t = 40 the first streaks (25 a frame or more, at most
            // about 460 from a corner of the cull rectangle) have long gone, so only the new volley is made.
            {.what = "raw 5 t 40", .phase = 4, .raw = 5, .t = 40, .made = 300, .draws = 201},
            {.what = "raw 4 t 40", .phase = 4, .raw = 4, .t = 40, .made = 0, .draws = 0},
            {.what = "raw 4 t 80", .phase = 4, .raw = 4, .t = 80, .made = 150, .draws = 101},
        });
}

// The hidden copy of streak 0 (slot 100) rests unseen until its age 30, then takes a new speed r(5) + 30
// (one draw each, in slot order), alpha 255 and can-hit 1 (sound 39) and flies along the streak's angle;
// the trail copy of streak 0 (slot 101) loses 5.25 a frame to 0 at age 19 and goes at age 20.
TEST_F(Kind37_rows, Phase4HiddenCopyLaunchesAndTrailGoes) {
    Start(37, 4, 5);
    boss_test::Game_draws first = Reseed(21);
    Step();
    const double base = first.Sym_double(Two_pi);
    const Bullet_rec& hidden = boss->bullets->Rec(100);
    const Bullet_rec& trail = boss->bullets->Rec(101);
    Run(18);  // t = 1 ... 18: the trail at age 18 loses its 19th 5.25
    Expect_pins({{"trail alpha at 18", trail.alpha, 105.0 - 19 * 5.25, 1e-4}});
    Step();  // t = 19
    Expect_pins({{"trail alpha at 19", trail.alpha, 0.0, 1e-4}, {"trail live at 19", trail.active, 1, 0}});
    Step();  // t = 20
    Expect_pins({{"trail gone at 20", trail.active, 0, 0}});
    Run(9);  // t = 21 ... 29
    Expect_pins({{"hidden speed at 29", hidden.speed, 0.0, 0},
                 {"hidden alpha at 29", hidden.alpha, 0.0, 0},
                 {"hidden can-hit at 29", hidden.can_hit, 0, 0},
                 {"draws at 29", Draws(), 1 + 200, 0}});
    boss_test::Game_draws g = Reseed(22);
    Step();  // t = 30
    const float s = g.Sym_float(5.0f) + 30.0f;
    const Float_pair p = boss_test::Moved(200.0f, 100.0f, base, s);
    boss_test::Expect_fields(hidden, Want{.graphic = 12, .state = 2, .x = p.x, .y = p.y, .speed = s, .angle = base,
                                          .value = Value(), .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f});
    EXPECT_EQ(Draws(), 100u);
    EXPECT_TRUE(Sounded(39));
}

// ---------------------------------------------------------------- phase 5

// The five rings of the 250-frame cycle, each from its own first frame (the clock set to it, so no
// earlier ring is about): count N, graphic, speed spread + base, drop interval spread + base, sound,
// by raw 5 / raw 4. Each ring: base, then speed, value and w for each bullet: draws 1 + 3N. Bullet i at
// base + 2 pi/N i, state 1, mode 1, work value 1 = w; the fire's override -1, grace 0, alpha 255.
TEST_F(Kind37_rows, Phase5FirstRingOfEachBeatEveryField) {
    struct Ring {
        int t, raw, n, graphic;
        float spread, speed;
        int w_spread, w_base, sound;
    };
    const Ring rings[] = {
        {0, 5, 25, 12, 2.0f, 6.0f, 5, 10, 39},    {0, 4, 15, 12, 2.0f, 6.0f, 10, 20, 39},
        {50, 5, 20, 8, 1.5f, 5.0f, 7, 15, 40},    {50, 4, 10, 8, 1.5f, 5.0f, 15, 30, 40},
        {100, 5, 15, 3, 1.0f, 4.0f, 10, 20, 39},  {100, 4, 8, 3, 1.0f, 4.0f, 20, 40, 39},
        {150, 5, 8, 10, 0.5f, 3.0f, 12, 25, 40},  {150, 4, 4, 10, 0.5f, 3.0f, 25, 50, 40},
        {200, 5, 5, 19, 0.5f, 2.5f, 10, 30, 39},  {200, 4, 2, 19, 0.5f, 2.5f, 20, 60, 39},
        {250, 5, 25, 12, 2.0f, 6.0f, 5, 10, 39},
    };
    for (const Ring& ring : rings) {
        SCOPED_TRACE(::testing::Message() << "t " << ring.t << " raw " << ring.raw);
        Start_from(37, 5, ring.raw, 1, ring.t);
        boss_test::Game_draws g = Reseed(21);
        Step();
        const int v = Value();
        const std::vector<Bullet_rec*> got = boss_test::Fired_last_frame(*boss);
        ASSERT_EQ(static_cast<int>(got.size()), ring.n);
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(1 + 3 * ring.n));
        EXPECT_TRUE(Sounded(ring.sound));
        EXPECT_FALSE(Sounded(ring.sound == 39 ? 40 : 39));
        EXPECT_EQ(static_cast<int>(flashes.size()), ring.n);
        EXPECT_EQ(boss_test::flashes_in(flashes, 0), ring.n);
        const double base = g.Sym_double(Two_pi);
        int lo = 1000, hi = -1000;
        for (int i = 0; i < ring.n; ++i) {
            SCOPED_TRACE(i);
            const float s = g.Sym_float(ring.spread) + ring.speed;
            const int value = g.Sym_int(10000) + v;
            const int w = g.Sym_int(ring.w_spread) + ring.w_base;
            lo = std::min(lo, w);
            hi = std::max(hi, w);
            const double a = base + Two_pi / ring.n * i;
            const Float_pair p = boss_test::Moved(200.0f, 100.0f, a, s);
            boss_test::Expect_fields(*got[static_cast<std::size_t>(i)],
                                     Want{.graphic = ring.graphic, .state = 1, .x = p.x, .y = p.y, .speed = s,
                                          .angle = a, .value = value, .colour_override = -1, .grace = 0,
                                          .is_protected = 0, .can_hit = 1, .draw_mode = 1.0f, .alpha = 255.0f,
                                          .w3 = static_cast<float>(w)});
        }
        // Seed 21 draws both ends of the first ring's interval: 10 -/+ 5 and 20 -/+ 10.
        if (ring.t == 0) {
            EXPECT_EQ(lo, ring.w_base - ring.w_spread);
            EXPECT_EQ(hi, ring.w_base + ring.w_spread);
        }
    }
    // Between the beats nothing is fired.
    for (const int t : {49, 249}) {
        SCOPED_TRACE(t);
        Start_from(37, 5, 5, 1, t);
        Step();
        EXPECT_TRUE(boss_test::Fired_last_frame(*boss).empty());
        EXPECT_EQ(Draws(), 0u);
    }
}

// Ring bullet 0 set to a drop interval w and an age, at (100, 200) on angle 1 with graphic 19 and value
// 54321: it drops when a mod w = w / 2 in whole numbers (w = 15 at 7 and 22, not 6 or 8; w = 5 at 2 and
// 7). The copy takes its parent's graphic, place, angle and value, speed 0, mode 1, protected; scanned
// the frame it is dropped (a higher slot) it already loses 2.55 of alpha and can no longer hit.
TEST_F(Kind37_rows, Phase5DropsAtHalfTheIntervalAndPulses) {
    struct Case {
        int w, age, drops;
    };
    const Case cases[] = {{15, 6, 0}, {15, 7, 1}, {15, 8, 0}, {15, 22, 1}, {10, 5, 1},
                          {10, 10, 0}, {10, 15, 1}, {5, 2, 1}, {5, 3, 0}, {5, 7, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "w " << c.w << " age " << c.age);
        Start(37, 5, 5);
        Step();
        Bullet_rec& r = boss->bullets->Rec(0);
        *r.pos = Float_pair{100.0f, 200.0f};
        r.work3 = static_cast<float>(c.w);
        r.frame = c.age;
        r.angle = 1.0;
        r.graphic = 19;
        r.value = 54321;
        Step();
        const std::vector<Bullet_rec*> made = boss_test::Fired_last_frame(*boss, 2);
        ASSERT_EQ(static_cast<int>(made.size()), c.drops);
        EXPECT_EQ(Sounded(62), c.drops == 1);
        if (c.drops == 1) {
            boss_test::Expect_fields(*made[0], Want{.graphic = 19, .state = 2, .x = 100.0f, .y = 200.0f,
                                                    .speed = 0.0f, .angle = 1.0, .value = 54321,
                                                    .colour_override = -1, .grace = 0, .is_protected = 1,
                                                    .can_hit = 0, .draw_mode = 1.0f, .alpha = 255.0f - 2.55f});
        }
    }

    // A copy set to an age of its 300-frame pulse, alpha 100: below 100 - 2.55 and harmless, 100 to 199
    // + 2.55 and harmless, 200 to 299 harmful with its alpha kept; 300 begins again.
    struct Pulse {
        int age;
        float alpha;
        int can_hit_before, can_hit;
    };
    const Pulse pulses[] = {{99, 97.45f, 1, 0},   {100, 102.55f, 1, 0}, {199, 102.55f, 1, 0},
                            {200, 100.0f, 0, 1},  {299, 100.0f, 0, 1},  {300, 97.45f, 1, 0}};
    Start(37, 5, 5);
    Step();
    boss->bullets->Rec(0).work3 = 10.0f;
    boss->bullets->Rec(0).frame = 5;
    Step();
    const std::vector<Bullet_rec*> copy = boss_test::Fired_last_frame(*boss, 2);
    ASSERT_EQ(copy.size(), 1u);
    Bullet_rec& k = *copy[0];
    const Float_pair at = *k.pos;
    for (const Pulse& p : pulses) {
        SCOPED_TRACE(p.age);
        k.frame = p.age;
        k.alpha = 100.0f;
        k.can_hit = static_cast<std::uint8_t>(p.can_hit_before);
        Step();
        Expect_pins({{"alpha", k.alpha, p.alpha, 1e-4},
                     {"can-hit", k.can_hit, p.can_hit, 0},
                     {"protected", k.is_protected, 1, 0},
                     {"x", k.pos->x, at.x, 0},
                     {"y", k.pos->y, at.y, 0}});
    }
}

}  // namespace
