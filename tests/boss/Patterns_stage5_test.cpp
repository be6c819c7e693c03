// The stage-5 bosses fought headless through the real boss update, with the stage's drawing of the
// boss pools after every frame. The boss stands at (200, 100) and the player at (200, 400) unless a
// test moves them.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"

namespace {

using Stage5 = Boss_fight;
using boss_test::Game_draws;
using boss_test::Fired_last_frame;
using boss_test::Spawned_last_frame;
using boss_test::Expect_fields;
using boss_test::Want;
using boss_test::flashes_in;
using boss_test::turn_between;
using boss_test::Pi;
using boss_test::Half_pi;

constexpr double Two_pi = pattern_kit::Two_pi;

float dist(const Float_pair& p, const Float_pair& q) { return std::hypot(p.x - q.x, p.y - q.y); }
bool same(const Float_pair& p, const Float_pair& q) { return p.x == q.x && p.y == q.y; }

// A bullet put straight into the boss pool, as if a routine had fired it there.
Bullet_rec& plant(Boss_control& b, float x, float y, int graphic, int state, double angle, float speed) {
    const int i = b.bullets->Fire_bullet(x, y, graphic);
    Bullet_rec& r = b.bullets->Rec(i);
    r.state = state;
    r.angle = angle;
    r.speed = speed;
    return r;
}

// ---------------------------------------------------------------- kind 19

// A marker's life by its countdown C: the reload sound, the blink between ages C-50 and C-20, the scope shot
// at C, four recoil frames of 20 px, the fade of 17 a frame from C+6 to C+19 and the removal at C+20. Phase 0
// lays its marker on the player with the reload sound; phase 2 leaves it on the boss, silent until 50 frames
// before its shot, and it homes in.
TEST_F(Stage5, Kind19MarkerLifeByCountdown) {
    struct Case {
        int phase, countdown, reload_age;
        Float_pair at;
    };
    for (const Case c : {Case{0, 50, 0, {200.0f, 400.0f}}, Case{2, 250, 200, {200.0f, 100.0f}}}) {
        SCOPED_TRACE(c.phase);
        Start(19, c.phase, 0);
        Step();
        // The 30-bullet ring (its angle and 30 values) and the marker's value.
        EXPECT_EQ(Draws(), 32u);
        ASSERT_EQ(Bullets(1), 1);
        Bullet_rec* m = nullptr;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 1) m = r;
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->work3, static_cast<float>(c.countdown));
        EXPECT_EQ(m->can_hit, 0);
        EXPECT_EQ(m->is_protected, 1);
        EXPECT_EQ(m->colour_override, 0);
        EXPECT_EQ(m->grace, 999);
        // Age 0 opens phase 0's blink window at a multiple of 6; phase 2's window is far off.
        EXPECT_EQ(m->draw_mode, c.countdown == 50 ? 1.0f : 2.0f);
        EXPECT_EQ(Sounded(78), c.reload_age == 0);
        if (c.phase == 0) {
            EXPECT_TRUE(same(*m->pos, c.at));
        } else {
            // Homing: the drift turns towards the player by 0.2 on each axis (left, as px is not greater).
            EXPECT_FLOAT_EQ(m->vel->x, -0.2f);
            EXPECT_FLOAT_EQ(m->vel->y, 0.2f);
        }
        float last_y = m->pos->y;
        for (int age = 1; age <= c.countdown + 20; ++age) {
            Step();
            const int C = c.countdown;
            EXPECT_EQ(Sounded(77), age == C) << age;
            if (age >= 1 && age != c.reload_age && c.phase == 2) {
                EXPECT_FALSE(Sounded(78)) << age;
            }
            if (age == c.reload_age) {
                EXPECT_TRUE(Sounded(78));
            }
            if (age == C + 20) {
                EXPECT_EQ(m->active, 0);
                break;
            }
            ASSERT_EQ(m->active, 1) << age;
            // In the window the mode turns 1 at ages that are multiples of 6 and back to 2 three later;
            // phase 2's window opens at 200, two past a multiple, so it shows 2 until 204.
            if (age >= C - 50 && age < C - 20) {
                const bool lit = age % 6 < 3 && age - age % 6 >= C - 50;
                EXPECT_EQ(m->draw_mode, lit ? 1.0f : 2.0f) << age;
            } else {
                EXPECT_EQ(m->draw_mode, 2.0f) << age;
            }
            if (age == C) {
                // The scope shot on the marker's spot, twice a bullet's value, already one step smaller.
                Bullet_rec* s = nullptr;
                for (Bullet_rec* r : Live_bullets())
                    if (r->state == 2) s = r;
                ASSERT_NE(s, nullptr);
                EXPECT_TRUE(same(*s->pos, *m->pos));
                EXPECT_EQ(s->graphic, 19);
                EXPECT_EQ(s->value % 2, 0);
                EXPECT_GE(s->value, 2 * 20000);
                EXPECT_LE(s->value, 2 * 40000);
                // The walk reaches a shot fired into a higher slot than its marker's in the same frame.
                int s_slot = -1, m_slot = -1;
                for (int i = 0; i <= boss->bullets->Highest_used(); ++i) {
                    if (&boss->bullets->Rec(i) == s) s_slot = i;
                    if (&boss->bullets->Rec(i) == m) m_slot = i;
                }
                EXPECT_NEAR(s->scale, s_slot > m_slot ? 1.4 : 1.5, 1e-8);
                EXPECT_TRUE(same(*m->vel, Float_pair{0.0f, 0.0f}));
            }
            if (age > C) {
                EXPECT_FLOAT_EQ(m->pos->y - last_y, age <= C + 4 ? -20.0f : 0.0f) << age;
            }
            if (age == C + 9) {
                EXPECT_EQ(Bullets(2), 1);
            }  // the shot shrinks to 0.5 ...
            if (age == C + 10) {
                EXPECT_EQ(Bullets(2), 0);
            }  // ... and goes at its age 10
            if (age == C + 19) {
                EXPECT_FLOAT_EQ(m->alpha, 255.0f - 17.0f * 14.0f);
            }
            last_y = m->pos->y;
        }
    }
}

// Phase 1's first line runs down from the boss at 10 px a step towards the player below it: the
// markers beyond the cull rectangle (50 px outside the play area, from y = 500 on) vanish in the frame
// they are laid and never shoot, so only c = 0 ... 35 give shots, 50 frames later.
TEST_F(Stage5, Kind19Phase1MarkersBeyondTheCullRectangleVanishUnfired) {
    Start(19, 1, 0);
    std::vector<int> shots;
    for (int t = 0; t < 200; ++t) {
        Step();
        if (Sounded(77)) shots.push_back(t);
        if (t == 45) {
            EXPECT_EQ(Bullets(1), 8);
        }
    }
    EXPECT_EQ(shots, (std::vector<int>{50, 55, 60, 65, 70, 75, 80, 85}));
}

// Phase 3's release at level 0: 19 bullets of graphic 15 from the boss through the marker, each 0.3
// faster than the last, and six resting bullets on a circle of 20 round it that wake at age 60.
TEST_F(Stage5, Kind19Phase3LineThroughTheMarkerAndRestingRing) {
    Start(19, 3, 0);
    for (int t = 0; t < 50; ++t) Step();
    EXPECT_EQ(Bullets(3), 0);
    Step();  // t = 50: the first marker (laid at t = 0) shoots
    std::vector<Bullet_rec*> line, rest;
    Bullet_rec* marker = nullptr;
    for (Bullet_rec* r : Live_bullets()) {
        if (r->graphic == 15) line.push_back(r);
        if (r->state == 3) rest.push_back(r);
        if (r->state == 1 && r->frame == 51) marker = r;
    }
    ASSERT_NE(marker, nullptr);
    ASSERT_EQ(line.size(), 19u);
    ASSERT_EQ(rest.size(), 6u);
    for (std::size_t k = 0; k < line.size(); ++k) EXPECT_FLOAT_EQ(line[k]->speed, 1.0f + 0.3f * k);
    for (Bullet_rec* r : rest) {
        EXPECT_NEAR(dist(*r->pos, *marker->pos), 20.0f, 1e-3f);
        EXPECT_EQ(r->speed, 0.0f);
    }
    for (int t = 51; t < 110; ++t) Step();
    EXPECT_EQ(rest[0]->speed, 0.0f);  // age 59
    Step();
    EXPECT_FLOAT_EQ(rest[0]->speed, 0.02f);  // age 60
    for (int t = 111; t < 200; ++t) Step();
    EXPECT_EQ(rest[0]->speed, 1.5f);
}

// Phase 5's four lines test c % m of c itself (m = 11 at level 0), so each starts at the first
// multiple of 11 in its window; the rings round the boss come at c % 200 = 150.
TEST_F(Stage5, Kind19Phase5LinesStartAtTheFirstMultipleInTheirWindow) {
    Start(19, 5, 0);
    std::set<int> reloads;
    for (int t = 0; t < 800; ++t) {
        Step();
        if (Sounded(78)) reloads.insert(t);
        if (t == 150) {
            EXPECT_EQ(Bullets(4), 11);
        }
    }
    const std::set<int> expected = {0,   11,  22,  33,  44,  150, 209, 220, 231, 242, 350,
                                    407, 418, 429, 440, 550, 605, 616, 627, 638, 649, 750};
    EXPECT_EQ(reloads, expected);
}

// Phase 6 at level 0: four markers 130 px round the player, ages 0, -10, -20, -30. A marker with a
// negative age is unseen and inert; awake, it fades at 238 (set solid, then 17 off) while it shrinks.
TEST_F(Stage5, Kind19Phase6MarkersWakeTenFramesApartAndFadeAt238) {
    Start(19, 6, 0);
    Step();
    std::vector<Bullet_rec*> markers;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 1) markers.push_back(r);
    ASSERT_EQ(markers.size(), 4u);
    EXPECT_EQ(markers[1]->frame, -9);
    EXPECT_EQ(markers[1]->alpha, 0.0f);
    const Float_pair second = *markers[1]->pos;  // (200, 530), below the player
    EXPECT_NEAR(second.x, 200.0f, 1e-3f);
    EXPECT_NEAR(second.y, 530.0f, 1e-3f);
    for (int t = 1; t < 10; ++t) Step();
    EXPECT_TRUE(same(*markers[1]->pos, second));
    EXPECT_EQ(markers[1]->alpha, 0.0f);
    Step();  // t = 10: it wakes and starts homing, up and to the left
    EXPECT_EQ(markers[1]->alpha, 255.0f);
    EXPECT_FLOAT_EQ(markers[1]->vel->x, -0.2f);
    EXPECT_FLOAT_EQ(markers[1]->vel->y, -0.2f);
    for (int t = 11; t <= 56; ++t) Step();  // the first marker at age 56
    EXPECT_EQ(markers[0]->alpha, 238.0f);
    EXPECT_NEAR(markers[0]->scale, 1.0 - 0.06666667014360428, 1e-12);
    for (int t = 57; t <= 69; ++t) Step();
    EXPECT_EQ(markers[0]->alpha, 238.0f);
    EXPECT_NEAR(markers[0]->scale, 1.0 - 14 * 0.06666667014360428, 1e-9);
    EXPECT_EQ(Bullets(1), 4);
    Step();  // the first marker goes at age 70 (and the third one's shot may take its slot at once)
    EXPECT_EQ(Bullets(1), 3);
}

// Phase 7 while loads are pending draws nothing: every marker sits a quarter width right of the boss,
// and each shot sends four bolts along the x axis at speeds 1 to 4, growing 6 a frame to 70.
TEST_F(Stage5, Kind19Phase7LoadsPendingMarkersSitAQuarterWidthOffAndBoltsGrowTo70) {
    Start(19, 7, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(1), 1);
    EXPECT_TRUE(same(*Live_bullets()[0]->pos, Float_pair{300.0f, 100.0f}));
    for (int t = 1; t <= 50; ++t) Step();
    ASSERT_EQ(Lasers(1), 4);
    EXPECT_TRUE(Sounded(8));
    std::vector<Laser_rec*> bolts = Live_lasers();
    for (std::size_t j = 0; j < bolts.size(); ++j) {
        EXPECT_EQ(bolts[j]->length, 16.0f);
        EXPECT_EQ(bolts[j]->angle, 0.0);
        EXPECT_FLOAT_EQ(bolts[j]->pos->x, 200.0f + static_cast<float>(j + 1));
        EXPECT_EQ(bolts[j]->hit_ratio, 0.5f);
    }
    for (int t = 51; t <= 60; ++t) Step();
    for (std::size_t j = 0; j < 4; ++j) {
        EXPECT_EQ(bolts[j]->length, 70.0f);
        EXPECT_FLOAT_EQ(bolts[j]->pos->x, 200.0f + 11.0f * static_cast<float>(j + 1));
    }
    EXPECT_EQ(Draws(), 0u);
}

TEST_F(Stage5, Kind19Phase4TurningRingAndChasingMarkersAroundThePlayer) {
    Start(19, 4, 0);
    Rnd_Seed(17);
    Game_draws m(17);
    // t = 0, L = 0: the ring (its angle, then 30 values), then three markers (a value each).
    const double a = m.Sym_double(Two_pi);
    int rv[30];
    for (int& v : rv) v = 30000 + m.Sym_int(10000);
    int mv[3];
    for (int& v : mv) v = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 34u);
    EXPECT_EQ(flashes.size(), 30u);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(78));
    const double d = 0.020943951023926665;
    struct Ring_row {
        int i, graphic;
        float sign;
    };
    for (const Ring_row w : {Ring_row{0, 19, 1.0f}, Ring_row{29, 10, -1.0f}}) {
        const double ai = Two_pi / 30 * w.i + a + w.sign * d;  // turned once at age 0
        Expect_fields(boss->bullets->Rec(w.i),
                      {.row = w.i == 0 ? "19_4 ring first" : "19_4 ring last", .graphic = w.graphic, .state = 3,
                       .x = 200.0f + static_cast<float>(std::cos(ai)) * 1.5f,
                       .y = 100.0f + static_cast<float>(std::sin(ai)) * 1.5f, .speed = 1.5f, .angle = ai,
                       .value = rv[w.i], .draw_mode = 1.0f, .w3 = w.sign});
    }
    EXPECT_EQ(boss->bullets->Rec(2).graphic, 3);  // i even, not a multiple of 4
    // Markers 100 px round the player at 2 pi / 3 steps; each chases the player by 0.2 a frame.
    struct Marker_row {
        int k;
        float x, y, vx, vy;
    };
    const Marker_row marks[] = {
        {0, 300.0f, 400.0f, -0.2f, -0.2f},  // py is not above the marker's y: minus
        {2, static_cast<float>(200.0 + 100.0 * std::cos(Two_pi / 3 * 2)),
         static_cast<float>(400.0 + 100.0 * std::sin(Two_pi / 3 * 2)), 0.2f, 0.2f},
    };
    for (const Marker_row& w : marks) {
        Expect_fields(boss->bullets->Rec(30 + w.k),
                      {.row = "19_4 marker", .graphic = 6, .state = 1, .x = w.x + w.vx, .y = w.y + w.vy,
                       .speed = 0.0f, .angle = 0.0, .value = mv[w.k], .colour_override = 0, .grace = 999,
                       .is_protected = 1, .can_hit = 0, .draw_mode = 1.0f, .w3 = 50.0f, .vx = w.vx, .vy = w.vy});
    }
    // Marker 0's chase to age 49 by the rule, then its shot at 50 stops it where it is.
    Bullet_rec& mk = boss->bullets->Rec(30);
    float x = 300.0f, y = 400.0f, vx = 0.0f, vy = 0.0f;
    for (int g = 0; g < 50; ++g) {
        vx += 200.0f > x ? 0.2f : -0.2f;
        vy += 400.0f > y ? 0.2f : -0.2f;
        vx = vx >= 2.0f ? 2.0f : vx < -2.0f ? -2.0f : vx;
        vy = vy >= 2.0f ? 2.0f : vy < -2.0f ? -2.0f : vy;
        x += vx;
        y += vy;
    }
    Run(49);
    EXPECT_NEAR(mk.pos->x, x, 1e-3);
    EXPECT_NEAR(mk.pos->y, y, 1e-3);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();  // age 50: the shot
    EXPECT_TRUE(Sounded(77));
    EXPECT_EQ(mk.vel->x, 0.0f);
    EXPECT_EQ(mk.vel->y, 0.0f);
    EXPECT_NEAR(mk.pos->x, x, 1e-3);
    Bullet_rec* shot = nullptr;
    for (Bullet_rec* b : Live_bullets())
        if (b->state == 2 && shot == nullptr) shot = b;
    ASSERT_NE(shot, nullptr);
    Expect_fields(*shot, {.row = "19_4 scope shot", .graphic = 19, .state = 2, .x = x, .y = y, .speed = 0.0f,
                          .angle = 0.0, .value = 2 * 30000, .draw_mode = 1.0f, .scale = 1.5 - 0.10000000149011612});
    // The ring turns for ages 0 to 149, then flies straight.
    Run(100);  // ring bullet 0 seen at age 150
    double want = Two_pi / 30 * 0 + a + 150 * d;
    EXPECT_NEAR(turn_between(boss->bullets->Rec(0).angle, want), 0.0, 1e-9);
    // Level 3 (raw 5): rings of 60 every 80 frames, 2L + 3 = 9 markers every 200 (gone at age 70).
    Start(19, 4, 5);
    Step();
    EXPECT_EQ(Bullets(3), 60);
    EXPECT_EQ(Bullets(1), 9);
    Run(69);
    EXPECT_EQ(Bullets(1), 9);  // age 69
    Step();
    EXPECT_EQ(Bullets(1), 0);
    Run(9);
    Step();  // t = 80
    EXPECT_EQ(Bullets(3), 120);
}

TEST_F(Stage5, Kind19FirstVolleysOfPhases012356) {
    const float aimf = Atan2_float(300.0f, 0.0f);
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 0 at t = 0: the three-graphic ring of 30 (19, then 10 and 3 in turn), and a marker on the
    // player that does not chase.
    Start(19, 0, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "19_0 ring first", .graphic = 19, .state = 0, .x = 201.5f, .y = 100.0f,
                                          .speed = 1.5f, .angle = 0.0, .value = 30000, .draw_mode = 1.0f});
    Expect_fields(boss->bullets->Rec(29), {.row = "19_0 ring last", .graphic = 10, .state = 0, .angle = Two_pi / 30 * 29});
    Expect_fields(boss->bullets->Rec(30),
                  {.row = "19_0 marker", .graphic = 6, .state = 1, .x = 200.0f, .y = 400.0f, .speed = 0.0f, .angle = 0.0,
                   .value = 30000, .colour_override = 0, .grace = 999, .is_protected = 1, .can_hit = 0,
                   .draw_mode = 1.0f, .w3 = 50.0f, .vx = 0.0f, .vy = 0.0f});
    EXPECT_TRUE(Sounded(78));
    EXPECT_TRUE(Sounded(39));
    // Phase 1: markers along the aim from the boss, 50 px apart every 5 frames, grace 0; at age 50 the
    // shot and the release of 2L + 2 = 2 bullets of graphic 10 on the marker.
    Start(19, 1, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "19_1 marker 0", .graphic = 6, .state = 1, .x = 200.0f, .y = 100.0f,
                                          .grace = 0, .w3 = 50.0f});
    Run(5);  // t = 5
    Expect_fields(boss->bullets->Rec(1),
                  {.row = "19_1 marker 1", .graphic = 6, .state = 1,
                   .x = static_cast<float>(200.0 + 50.0 * std::cos(static_cast<double>(aimf))),
                   .y = static_cast<float>(100.0 + 50.0 * std::sin(static_cast<double>(aimf))), .grace = 0});
    Run(45);  // t = 50: marker 0 at age 50
    EXPECT_TRUE(Sounded(77));
    std::vector<const Bullet_rec*> released;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 0 && b->frame == 1) released.push_back(b);
    ASSERT_EQ(released.size(), 2u);
    Expect_fields(*released[0], {.row = "19_1 release first", .graphic = 10, .state = 0, .x = 201.0f, .y = 100.0f,
                                 .speed = 1.0f, .angle = 0.0, .value = 30000, .draw_mode = 1.0f});
    Expect_fields(*released[1], {.row = "19_1 release last", .graphic = 10, .x = 199.0f, .speed = 1.0f, .angle = Pi});
    // Phase 2: the marker is left on the boss with the long countdown and no sound; it chases at once.
    Start(19, 2, 0);
    loads_pending();
    Step();
    EXPECT_FALSE(Sounded(78));
    Expect_fields(boss->bullets->Rec(30),
                  {.row = "19_2 marker", .graphic = 6, .state = 1, .x = 199.8f, .y = 100.2f, .grace = 999,
                   .draw_mode = 2.0f, .w3 = 250.0f, .vx = -0.2f, .vy = 0.2f});
    // Phase 3: a marker 100 px along the aim; its release at age 50: 19 bullets from the boss towards
    // it at 1 + 0.3 i, and 2L + 6 = 6 still ones 20 px round it.
    Start(19, 3, 0);
    loads_pending();
    Step();
    const float mx = static_cast<float>(200.0 + 100.0 * std::cos(static_cast<double>(aimf)));
    const float my = static_cast<float>(100.0 + 100.0 * std::sin(static_cast<double>(aimf)));
    Expect_fields(boss->bullets->Rec(0), {.row = "19_3 marker", .graphic = 6, .state = 1, .x = mx, .y = my,
                                          .grace = 999, .w3 = 50.0f});
    Run(50);  // t = 50
    std::vector<const Bullet_rec*> line, around;
    for (const Bullet_rec* b : Live_bullets()) {
        if (b->frame != 1) continue;
        if (b->graphic == 15) line.push_back(b);
        if (b->state == 3) around.push_back(b);
    }
    ASSERT_EQ(line.size(), 19u);
    ASSERT_EQ(around.size(), 6u);
    const double to_marker = static_cast<double>(Atan2_float(my - 100.0f, mx - 200.0f));
    const float s18 = 1.0f + 0.30000001192092896f * 18;
    Expect_fields(*line[18], {.row = "19_3 line last", .state = 0,
                              .x = 200.0f + s18 * static_cast<float>(std::cos(to_marker)),
                              .y = 100.0f + s18 * static_cast<float>(std::sin(to_marker)), .speed = s18,
                              .angle = to_marker, .value = 30000, .draw_mode = 1.0f});
    Expect_fields(*around[5], {.row = "19_3 around last", .graphic = 8, .state = 3,
                               .x = mx + 20.0f * static_cast<float>(std::cos(Two_pi / 6 * 5)),
                               .y = my + 20.0f * static_cast<float>(std::sin(Two_pi / 6 * 5)), .speed = 0.0f,
                               .angle = Two_pi / 6 * 5});
    // Phase 5: the column from the top edge at x = W/2 (every 11 frames, H/50 c down).
    Start(19, 5, 0);
    loads_pending();
    Run(12);  // t = 0 and 11
    std::vector<const Bullet_rec*> col;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 1) col.push_back(b);
    ASSERT_EQ(col.size(), 2u);
    Expect_fields(*col[1], {.row = "19_5 column second", .graphic = 6, .x = 200.0f, .y = 440.0f / 50.0f * 11, .grace = 999});
    // Phase 6: its ring (10, 8, 3 by i) and four markers 130 px round the player, waking 10 frames apart.
    Start(19, 6, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "19_6 ring first", .graphic = 10, .state = 3,
                                          .angle = 0.020943951023926665, .w3 = 1.0f});
    Expect_fields(boss->bullets->Rec(1), {.row = "19_6 ring odd", .graphic = 8, .state = 3, .w3 = -1.0f});
    Expect_fields(boss->bullets->Rec(30), {.row = "19_6 marker 0", .graphic = 6, .state = 1, .x = 329.8f, .y = 399.8f,
                                           .alpha = 255.0f, .vx = -0.2f, .vy = -0.2f});
    Expect_fields(boss->bullets->Rec(33), {.row = "19_6 marker 3 asleep", .graphic = 6, .state = 1, .x = 200.0f,
                                           .y = static_cast<float>(400.0 + 130.0 * std::sin(Two_pi / 4 * 3)),
                                           .age = -29, .alpha = 0.0f, .vx = 0.0f, .vy = 0.0f});
}

// Kind 19's phase 0 at level 3 (raw 3), loads pending: the ring of 10 L + 30 = 60 every 80 - 10 L = 50
// frames, the marker on the player (200, 400) every 220 - 40 L = 100; the marker's shot at age 50 (worth
// twice the value), its recoil of 20 at ages 51 to 54, its fade of 17 at ages 56 to 69, its removal at 70.
using Stage5_rows = Pin_fight;

TEST_F(Stage5_rows, Kind19Phase0MarkerWindowsAtLevelThree) {
    static const boss_test::Row rows[] = {
        {"t0 ring", 0, 3, 1, 'b', 0, 0, F::Count, 60},
        {"t0 ring graphic i = 2", 0, 3, 1, 'b', 0, 2, F::Graphic, 3, 0},
        {"t0 ring graphic i = 4", 0, 3, 1, 'b', 0, 4, F::Graphic, 19, 0},
        {"t0 ring graphic i = 59", 0, 3, 1, 'b', 0, 59, F::Graphic, 10, 0},
        {"t0 ring angle i = 1", 0, 3, 1, 'b', 0, 1, F::Angle, Two_pi / 60, 1e-9},
        {"t0 marker", 0, 3, 1, 'b', 1, 0, F::Count, 1},
        {"t49 one ring", 0, 3, 50, 'b', 0, 0, F::Count, 60},
        {"t49 no shot", 0, 3, 50, 'b', 2, 0, F::Count, 0},
        {"t50 second ring", 0, 3, 51, 'b', 0, 0, F::Count, 120},
        {"t50 shot", 0, 3, 51, 'b', 2, 0, F::Count, 1},
        {"t50 shot value", 0, 3, 51, 'b', 2, 0, F::Value, 2 * (79998 + 0), 0},
        {"t50 marker not yet recoiling", 0, 3, 51, 'b', 1, 0, F::Y, 400.0, 1e-4},
        {"t54 four recoils", 0, 3, 55, 'b', 1, 0, F::Y, 400.0 - 4 * 20.0, 1e-4},
        {"t55 no fifth", 0, 3, 56, 'b', 1, 0, F::Y, 400.0 - 4 * 20.0, 1e-4},
        {"t55 not yet fading", 0, 3, 56, 'b', 1, 0, F::Alpha, 255.0, 1e-4},
        {"t69 faded 14 times", 0, 3, 70, 'b', 1, 0, F::Alpha, 255.0 - 14 * 17.0, 1e-3},
        {"t69 still there", 0, 3, 70, 'b', 1, 0, F::Count, 1},
        {"t70 removed", 0, 3, 71, 'b', 1, 0, F::Count, 0},
        {"t99 none", 0, 3, 100, 'b', 1, 0, F::Count, 0},
        {"t100 second marker", 0, 3, 101, 'b', 1, 0, F::Count, 1},
    };
    Expect_rows(19, rows);
}

// ---------------------------------------------------------------- kind 20

// The brake-and-aim bullet of each phase, with loads pending so that every draw is 0: it flies out at
// its speed (angle 0, or the ring's), brakes to rest before its turn age A, turns once onto the player
// at A and creeps after it, gaining its acceleration a frame up to its top speed. Phase 4's are the
// ring of a seed bursting at age 100; all of them lie in slots after the seed's and brake once already
// in the frame of their birth.
TEST_F(Stage5, Kind20BrakeAndAimByPhase) {
    struct Case {
        int phase, born;
        float fired, brake;
        int turn_age;
        float acceleration, top;
        int born_together;
    };
    const Case cases[] = {
        {0, 0, 10.0f, 0.5f, 60, 0.1f, 1.0f, 1},
        {1, 0, 10.0f, 1.0f, 30, 0.1f, 0.5f, 1},
        {2, 0, 5.0f, 0.5f, 60, 0.1f, 0.5f, 1},
        {4, 100, 10.0f, 1.0f, 30, 0.3f, 2.5f, 15},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.phase);
        Start(20, c.phase, 0, 1, false, Float_pair{200.0f, 220.0f});
        Singleton<m_ASync>::Get().loads_pending = 1;
        for (int t = 0; t <= c.born; ++t) Step();
        std::vector<Bullet_rec*> born;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 1 && r->frame == 1) born.push_back(r);
        ASSERT_EQ(static_cast<int>(born.size()), c.born_together);
        for (Bullet_rec* r : born) EXPECT_FLOAT_EQ(r->speed, c.fired - c.brake);
        Bullet_rec& b = *born[0];
        for (int age = 1; age < c.turn_age; ++age) {
            Step();
            EXPECT_FLOAT_EQ(b.speed, std::max(0.0f, c.fired - c.brake * static_cast<float>(age + 1))) << age;
        }
        EXPECT_EQ(b.speed, 0.0f);
        const Float_pair rest = *b.pos;
        Step();  // age A: the one aim, from where it rests, with no jitter while loads are pending
        const double aim = static_cast<double>(Atan2_float(400.0f - rest.y, 200.0f - rest.x));
        EXPECT_NEAR(b.angle, aim < 0.0 ? aim + Two_pi : aim, 1e-12);
        EXPECT_FLOAT_EQ(b.speed, c.acceleration);
        const double turned = b.angle;
        for (int k = 0; k < 30; ++k) Step();
        EXPECT_EQ(b.angle, turned);
        EXPECT_EQ(b.speed, c.top);
        EXPECT_EQ(Draws(), 0u);
    }
}

// The spot search of phase 2 ends with loads pending (every draw is the centre, on the player's own
// column here): the bullet takes the last spot. With live draws no spot lies within 20 px of the
// player on either axis.
TEST_F(Stage5, Kind20Phase2SpotSearchEndsAndKeepsItsDistance) {
    Start(20, 2, 0);
    player = Float_pair{200.0f, 220.0f};
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].x, 200.0f);
    EXPECT_EQ(flashes[0].y, 220.0f);
    EXPECT_EQ(Draws(), 0u);

    Singleton<m_ASync>::Get().loads_pending = 0;
    path = [](int f) {
        return Float_pair{60.0f + static_cast<float>((7 * f) % 280),
                          80.0f + static_cast<float>((3 * f) % 300)};
    };
    Start(20, 2, 5);
    int spots = 0;
    for (int f = 0; f < 300; ++f) {
        Step();
        for (const auto& fl : flashes) {
            ++spots;
            EXPECT_GE(std::fabs(fl.x - player.x), 20.0f) << f;
            EXPECT_GE(std::fabs(fl.y - player.y), 20.0f) << f;
        }
    }
    EXPECT_EQ(spots, 300);  // one a frame at level 3
}

// Phase 5 at level 0 with the boss in the middle: the cross at t = 0, two children across each bar at
// its age 150 (born into later slots, they grow in that frame already), two grandchildren from each
// child at its age 150, and the removals at ages 610, 440 and 270.
TEST_F(Stage5, Kind20Phase5CrossFamilyLivesAndDies) {
    Start(20, 5, 0, 3, false, Float_pair{200.0f, 220.0f});
    std::vector<int> counts;
    const std::vector<int> at = {149, 150, 299, 300, 569, 570, 589, 590, 609, 610, 649, 650};
    for (int t = 0; t <= 650; ++t) {
        Step();
        if (t == 100) {
            EXPECT_TRUE(Sounded(82));
        }
        if (t == 150) {
            EXPECT_TRUE(Sounded(8));
            std::vector<Laser_rec*> l = Live_lasers();
            ASSERT_EQ(l.size(), 6u);
            // A bar reaches 20 + 1.5 H = 680 by age 110; its children take that as their reach.
            EXPECT_NEAR(l[0]->length, 680.0f, 0.01f);
            for (std::size_t k = 2; k < 6; ++k) {
                EXPECT_EQ(l[k]->state, 2);
                EXPECT_NEAR(l[k]->aux1, 680.0f, 0.01f);
                EXPECT_NEAR(l[k]->length, 20.0f + 680.0f / 500.0f, 1e-3f);
            }
        }
        if (t == 200) {
            EXPECT_EQ(flashes.size(), 24u);  // two rows of six to each side of both bars
        }
        if (std::find(at.begin(), at.end(), t) != at.end()) counts.push_back(Lasers());
    }
    EXPECT_EQ(counts, (std::vector<int>{2, 6, 6, 14, 14, 6, 6, 2, 2, 0, 0, 2}));
}

// Phase 7's crosses take their length from the raw difficulty, not the level.
TEST_F(Stage5, Kind20Phase7CrossLengthByRawDifficulty) {
    struct Case {
        int raw;
        float length;
    };
    for (const Case c : {Case{0, 100.0f}, Case{4, 300.0f}, Case{5, 350.0f}}) {
        Start(20, 7, c.raw);
        Step();
        ASSERT_EQ(Lasers(1), 2) << c.raw;
        for (const Laser_rec* l : Live_lasers()) {
            EXPECT_EQ(l->length, c.length);
            EXPECT_EQ(l->is_protected, 1);
            EXPECT_EQ(l->use_move_angle, 1);
        }
    }
}

TEST_F(Stage5, Kind20Phase3SinkingCrossesAndFallingColumns) {
    Start(20, 3, 0);
    Rnd_Seed(18);
    Game_draws m(18);
    // The cross: x, y, the sense draw, then a value per bar; the column: x0, then a colour and a value
    // per bullet.
    const float x = m.Sym_float(200.0f) + 200.0f;
    const float y = m.Sym_float(100.0f) + 100.0f;
    const float sense = m.Sym_int(10) < 0 ? 1.0f : -1.0f;
    const int bar_v0 = 30000 + m.Sym_int(10000);
    const int bar_v1 = 30000 + m.Sym_int(10000);
    const float x0 = m.Sym_float(200.0f) + 200.0f;
    int col[30], val[30];
    for (int i = 0; i < 30; ++i) {
        col[i] = m.Get(7);
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 3u + 2u + 1u + 60u);
    EXPECT_TRUE(Sounded(8));
    EXPECT_TRUE(Sounded(39));
    ASSERT_EQ(Lasers(1), 2);
    const double turn = sense * Pi / (40 * 6);
    for (int i : {0, 1}) {
        Expect_fields(boss->lasers->Get_laser(i),
                      {.row = i == 0 ? "20_3 bar 0" : "20_3 bar 1", .graphic = 5, .state = 1, .x = x, .y = y + 1.0f,
                       .speed = 0.0f, .length = 20.0f, .width = 20.0f, .hit_ratio = 1.0f,
                       .angle = Half_pi + i * Half_pi + turn, .value = i == 0 ? bar_v0 : bar_v1, .colour_override = 0,
                       .hits_on = 1, .draw_mode = 0.0f, .a1 = sense});
    }
    ASSERT_EQ(flashes.size(), 30u);
    EXPECT_EQ(flashes[0].colour, col[0]);
    EXPECT_EQ(flashes[29].colour, col[29]);
    EXPECT_EQ(flashes[29].y, -290.0f);
    for (int i : {0, 29}) {
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "20_3 column first" : "20_3 column last", .graphic = 3, .state = 0, .x = x0,
                       .y = -10.0f * i + 2.0f, .speed = 2.0f, .angle = Half_pi, .value = val[i], .grace = 300,
                       .draw_mode = 1.0f});
    }
    // The bars sink a pixel a frame, turn by pi / 240 and grow 16 a frame over ages 100 to 109.
    Laser_rec& bar = boss->lasers->Get_laser(0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(99);  // age 99
    EXPECT_EQ(bar.length, 20.0f);
    Step();  // age 100
    EXPECT_FLOAT_EQ(bar.length, 36.0f);
    Run(9);  // age 109
    EXPECT_FLOAT_EQ(bar.length, 180.0f);
    Step();
    EXPECT_FLOAT_EQ(bar.length, 180.0f);
    EXPECT_NEAR(bar.pos->y, y + 111.0f, 1e-3);
    EXPECT_NEAR(turn_between(bar.angle, Half_pi + 111 * turn), 0.0, 1e-9);
    // t = 200: the move, at loads pending the first try (d = 70, straight right) fits the box; after the
    // steps n = 0 .. 9 the boss stands at 9 v - a 81 / 2 with v = 140 / 60, a = 140 / 3600.
    Run(89);
    Step();  // t = 200
    EXPECT_EQ(boss->body1->mover->target_x, 270.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 100.0f);
    Run(10);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f + (9 * (140.0f / 60.0f) - (140.0f / 3600.0f) * 81 / 2), 1e-3);
    // Level 3 (raw 5): crosses every 90 frames, columns every 30, bars grow to 240.
    Start(20, 3, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_NEAR(turn_between(boss->lasers->Get_laser(0).angle, Half_pi - Pi / 120), 0.0, 1e-9);
    Run(29);
    Step();  // t = 30
    EXPECT_EQ(Bullets(0), 60);
    Run(59);
    Step();  // t = 90
    EXPECT_EQ(Lasers(1), 4);
    EXPECT_FLOAT_EQ(boss->lasers->Get_laser(0).length, 20.0f);
    Run(19);
    EXPECT_FLOAT_EQ(boss->lasers->Get_laser(0).length, 240.0f);
}

TEST_F(Stage5, Kind20Phase6CarriersBurstAt30AndTheDriftsBendToThePlayer) {
    Start(20, 6, 0);
    Rnd_Seed(19);
    Game_draws m(19);
    const double a = m.Sym_double(Two_pi);
    int v[6];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 7u);
    ASSERT_EQ(flashes.size(), 6u);
    EXPECT_EQ(flashes_in(flashes, 0), 6);
    EXPECT_TRUE(Sounded(39));
    for (int i : {0, 5}) {
        const double ai = Two_pi / 6 * i + a;
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "20_6 carrier first" : "20_6 carrier last", .graphic = 10, .state = 2,
                       .x = 200.0f + static_cast<float>(std::cos(ai)) * 4.0f,
                       .y = 100.0f + static_cast<float>(std::sin(ai)) * 4.0f, .speed = 4.0f, .angle = ai, .value = v[i],
                       .colour_override = 0, .grace = 200, .draw_mode = 1.0f});
    }
    Run(29);
    // Age 30: carrier 0 bursts into six drifting bullets in slots 6 to 11: its angle, then a colour and
    // a value each; the later carriers follow in the same walk.
    float cx = 200.0f, cy = 100.0f;
    for (int g = 0; g < 30; ++g) {
        cx += static_cast<float>(std::cos(a)) * 4.0f;
        cy += static_cast<float>(std::sin(a)) * 4.0f;
    }
    const double b = m.Sym_double(Two_pi);
    int col[6], kv[6];
    for (int k = 0; k < 6; ++k) {
        col[k] = m.Get(7);
        kv[k] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Bullets(2), 0);
    ASSERT_EQ(Bullets(3), 36);
    EXPECT_EQ(flashes.size(), 36u);
    EXPECT_EQ(flashes[0].colour, col[0]);
    EXPECT_EQ(flashes[5].colour, col[5]);
    for (int k : {0, 5}) {
        const double dk = Two_pi / 6 * k + b;
        const float vx = 2.0f * static_cast<float>(std::cos(dk)), vy = 2.0f * static_cast<float>(std::sin(dk));
        Expect_fields(boss->bullets->Rec(6 + k),
                      {.row = k == 0 ? "20_6 drift first" : "20_6 drift last", .graphic = 7, .state = 3, .x = cx + vx,
                       .y = cy + vy, .speed = 0.0f, .angle = b + 0.6283185307178 * k, .value = kv[k],
                       .colour_override = 0, .grace = 200, .draw_mode = 1.0f, .vx = vx, .vy = vy, .pos_tol = 2e-3f});
    }
    // The drift from its own age 30: loads pending, carrier 0 heads right and its bullet k = 0 drifts
    // (2, 0) to x = 320 + 60 by then; then 0.02 a frame back towards the player's x and 0.02 down.
    Start(20, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(31);
    Bullet_rec& r = boss->bullets->Rec(6);
    ASSERT_EQ(r.state, 3);
    EXPECT_NEAR(r.pos->x, 322.0f, 1e-3);
    Run(29);  // its age 29
    EXPECT_NEAR(r.pos->x, 380.0f, 1e-3);
    EXPECT_EQ(r.vel->x, 2.0f);
    Run(10);  // ages 30 to 39
    EXPECT_NEAR(r.vel->x, 2.0f - 10 * 0.02f, 1e-5);
    EXPECT_NEAR(r.vel->y, 10 * 0.02f, 1e-5);
    EXPECT_NEAR(r.pos->x, 380.0f + 20.0f - 0.02f * 55, 1e-3);
    EXPECT_NEAR(r.pos->y, 100.0f + 0.02f * 55, 1e-3);
    // The fall is capped at 1.5 (75 frames of 0.02).
    Run(80);
    EXPECT_EQ(r.vel->y, 1.5f);
}

TEST_F(Stage5, Kind20FirstVolleysOfPhases01457) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 0: one brake-and-aim bullet at speed 10, braked once by 0.5 in its first frame.
    Start(20, 0, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(1), 1);
    Expect_fields(boss->bullets->Rec(0), {.row = "20_0 first", .graphic = 7, .state = 1, .x = 209.5f, .y = 100.0f,
                                          .speed = 9.5f, .angle = 0.0, .value = 30000, .colour_override = 0,
                                          .draw_mode = 1.0f});
    EXPECT_EQ(flashes.size(), 1u);
    // Phase 1: one 30 px from the player flying away from it (no flash), and the falling row of 15 from
    // x0 - 75, 10 px apart.
    Start(20, 1, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "20_1 near the player", .graphic = 7, .state = 1, .x = 239.0f,
                                          .y = 400.0f, .speed = 9.0f, .angle = 0.0, .value = 30000,
                                          .colour_override = 0, .grace = 200, .draw_mode = 1.0f});
    Expect_fields(boss->bullets->Rec(1), {.row = "20_1 row first", .graphic = 3, .state = 0, .x = 125.0f, .y = 1.5f,
                                          .speed = 1.5f, .angle = Half_pi, .value = 30000, .draw_mode = 1.0f});
    Expect_fields(boss->bullets->Rec(15), {.row = "20_1 row last", .graphic = 3, .state = 0, .x = 265.0f, .y = 1.5f});
    EXPECT_EQ(flashes.size(), 15u);
    // Phase 4: the seed thrown up at (0, -1.5), falling back 0.05 a frame; at age 100 it bursts into
    // 5L + 15 = 15 at speed 10, braked once in the same walk (they lie above it).
    Start(20, 4, 0);
    loads_pending();
    Step();
    Expect_fields(boss->bullets->Rec(0), {.row = "20_4 seed", .graphic = 10, .state = 2, .x = 200.0f, .y = 98.55f,
                                          .speed = 0.0f, .angle = 0.0, .value = 30000, .colour_override = 0,
                                          .draw_mode = 1.0f, .vx = 0.0f, .vy = -1.45f});
    float y = 100.0f, vy = -1.5f;
    for (int g = 0; g < 100; ++g) {
        vy += 0.05f;
        y += vy;
    }
    Run(100);  // t = 100: seed 0 at age 100; the seeds of t = 45 and 90 are in slots 1 and 2
    EXPECT_EQ(boss->bullets->Rec(0).active, 0);
    for (int k : {0, 14}) {
        const double a = Two_pi / 15 * k;
        Expect_fields(boss->bullets->Rec(3 + k),
                      {.row = k == 0 ? "20_4 burst first" : "20_4 burst last", .graphic = 7, .state = 1,
                       .x = 200.0f + 9.0f * static_cast<float>(std::cos(a)), .y = y + 9.0f * static_cast<float>(std::sin(a)),
                       .speed = 9.0f, .angle = a, .value = 30000, .colour_override = 0, .draw_mode = 1.0f,
                       .pos_tol = 2e-3f});
    }
    // Phase 5: the cross at the boss, each bar a fifth of its reach 1.5 H over 100 frames.
    Start(20, 5, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Lasers(1), 2);
    for (int i : {0, 1}) {
        Expect_fields(boss->lasers->Get_laser(i),
                      {.row = i == 0 ? "20_5 bar 0" : "20_5 bar 1", .graphic = 5, .state = 1, .x = 200.0f, .y = 100.0f,
                       .speed = 0.0f, .length = 20.0f + 660.0f / 5.0f / 100.0f, .width = 20.0f, .hit_ratio = 1.0f,
                       .angle = Half_pi + i * Half_pi, .value = 30000, .colour_override = 0, .hits_on = 1,
                       .draw_mode = 0.0f, .a1 = 660.0f});
    }
    EXPECT_TRUE(Sounded(8));
    // Phase 7: the cross H away to the right of the boss, moving back through it, turning -pi/100 a frame
    // (the sense draw 0), fading from age 100; and the ring of 19 with fade age 100.
    Start(20, 7, 0);
    loads_pending();
    Step();
    const double back = static_cast<double>(Atan2_float(0.0f, -440.0f));
    for (int i : {0, 1}) {
        Expect_fields(boss->lasers->Get_laser(i),
                      {.row = i == 0 ? "20_7 bar 0" : "20_7 bar 1", .graphic = 5, .state = 1,
                       .x = 640.0f - 0.05f, .y = 100.0f, .speed = 0.05f, .length = 100.0f, .width = 20.0f,
                       .hit_ratio = 1.0f, .angle = Half_pi + i * Half_pi - 0.03141592653589, .value = 30000,
                       .colour_override = 0, .hits_on = 1, .is_protected = 1, .draw_mode = 1.0f,
                       .use_move_angle = 1, .move_angle = back, .a1 = -1.0f});
        EXPECT_EQ(boss->lasers->Get_laser(i).aux2, 100.0f);
    }
    Expect_fields(boss->bullets->Rec(18),
                  {.row = "20_7 ring last", .graphic = 3, .state = 1,
                   .x = 200.0f + static_cast<float>(std::cos(Two_pi / 19 * 18)),
                   .y = 100.0f + static_cast<float>(std::sin(Two_pi / 19 * 18)), .speed = 1.0f, .angle = Two_pi / 19 * 18,
                   .value = 30000, .colour_override = 0, .draw_mode = 1.0f, .w4 = 100.0f});
    // Raw 5: 350 long (50 D + 100).
    Start(20, 7, 5);
    loads_pending();
    Step();
    EXPECT_EQ(boss->lasers->Get_laser(0).length, 350.0f);
}

// ---------------------------------------------------------------- kind 21

double wrapped(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}

// The bounce of phase 0 by where a bullet stands: the right edge is a fixed 380 (a bullet on it
// bounces), the left and top edges bounce only what is past them, and a bullet past two edges takes
// both bounces in the same frame.
TEST_F(Stage5, Kind21BouncesAtTheEdgesByPosition) {
    struct Case {
        float x, y;
        double angle;
        int state;
    };
    const double a = 0.3, pi = pattern_kit::Pi;
    const Case cases[] = {
        {380.0f, 200.0f, pi - a, 1}, {379.5f, 200.0f, a, 0},    {0.0f, 0.0f, a, 0},
        {200.0f, -1.0f, -a, 1},      {-1.0f, -1.0f, pi + a, 1}, {390.0f, -1.0f, a - pi, 1},
    };
    Start(21, 0, 0);
    std::vector<Bullet_rec*> placed;
    for (const Case& c : cases) {
        Bullet_rec& r = boss->bullets->Rec(boss->bullets->Fire_bullet(c.x, c.y, 3));
        r.angle = a;
        r.speed = 0.0f;
        placed.push_back(&r);
    }
    Step();
    for (std::size_t k = 0; k < std::size(cases); ++k) {
        EXPECT_NEAR(placed[k]->angle, wrapped(cases[k].angle), 1e-12) << k;
        EXPECT_EQ(placed[k]->state, cases[k].state) << k;
    }
}

// Phase 1's first glide: a ring bullet halts at f = 150 and glides for g = 120 - 25L frames by
// (y - H/2) / (g / 2) a frame. At level 0 it lands on its mirror image across y = H/2; at level 1
// (g = 95, steps of a 47th) it goes 95/47 of the way. It flies on at its old speed at f = g + 149.
TEST_F(Stage5, Kind21Phase1GlideLandsOnTheMirrorOrJustBeyond) {
    struct Case {
        int raw, glide, half;
    };
    for (const Case c : {Case{0, 120, 60}, Case{1, 95, 47}}) {
        SCOPED_TRACE(c.raw);
        Start(21, 1, c.raw, 4, false, Float_pair{200.0f, 220.0f});
        for (int t = 0; t < 150; ++t) Step();
        Bullet_rec* b = nullptr;
        for (Bullet_rec* r : Live_bullets())
            if (r->state == 1 && std::fabs(r->pos->y - 220.0f) > 40.0f) b = r;
        ASSERT_NE(b, nullptr);
        const float y0 = b->pos->y;
        const float speed = b->speed;
        Step();  // f = 150
        EXPECT_TRUE(Sounded(62));
        EXPECT_EQ(b->speed, 0.0f);
        EXPECT_EQ(b->colour_override, 0);
        for (int f = 151; f < c.glide + 149; ++f) Step();
        Step();  // f = g + 149: the last glide step, then the old speed (and one move at it)
        EXPECT_TRUE(Sounded(62));
        EXPECT_EQ(b->speed, speed);
        EXPECT_EQ(b->colour_override, -1);
        const float moved = static_cast<float>(speed * std::sin(b->angle));
        const float expected = y0 - static_cast<float>(c.glide) * (y0 - 220.0f) / static_cast<float>(c.half);
        EXPECT_NEAR(b->pos->y - moved, expected, 0.01f);
        if (c.raw == 0) {
            EXPECT_NEAR(b->pos->y - moved, 440.0f - y0, 0.01f);
        }
    }
}

// Phase 5 at level 0: a stream bullet halts at f = 100, glides 50 frames through the field's centre to
// its point mirror image, and leaves at f = 149 at speed 0.6 in state 2.
TEST_F(Stage5, Kind21Phase5GlideToThePointMirror) {
    Start(21, 5, 0, 2, false, Float_pair{200.0f, 220.0f});
    for (int t = 0; t <= 60; ++t) Step();
    Bullet_rec* b = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->frame == 1 && r->state == 0) b = r;
    ASSERT_NE(b, nullptr);
    for (int t = 61; t < 100; ++t) Step();
    const Float_pair p0 = *b->pos;
    for (int t = 100; t < 150; ++t) Step();
    EXPECT_EQ(b->state, 2);
    EXPECT_FLOAT_EQ(b->speed, 0.6f);
    EXPECT_NEAR(b->pos->x - 0.6f * static_cast<float>(std::cos(b->angle)), 400.0f - p0.x, 0.02f);
    EXPECT_NEAR(b->pos->y - 0.6f * static_cast<float>(std::sin(b->angle)), 440.0f - p0.y, 0.02f);
}

// Phase 7: 50 frames after the volley its bullets turn about; in the next frame the ship is put where
// the boss stood and the boss where the ship stood, kept 10 px inside the sides and 5 inside the top
// and bottom; once a volley.
TEST_F(Stage5, Kind21Phase7ExchangesBossAndPlayerOncePerVolley) {
    Start(21, 7, 0);
    player = Float_pair{395.0f, 438.0f};
    for (int t = 0; t <= 50; ++t) Step();
    EXPECT_TRUE(Sounded(62));
    EXPECT_TRUE(same(player, Float_pair{395.0f, 438.0f}));
    EXPECT_TRUE(same(*boss->body1->pos, Float_pair{200.0f, 100.0f}));
    Step();  // t = 51
    EXPECT_TRUE(same(player, Float_pair{200.0f, 100.0f}));
    EXPECT_TRUE(same(*boss->body1->pos, Float_pair{390.0f, 435.0f}));
    player = Float_pair{50.0f, 60.0f};
    for (int t = 52; t < 250; ++t) Step();
    EXPECT_TRUE(same(player, Float_pair{50.0f, 60.0f}));
    EXPECT_TRUE(same(*boss->body1->pos, Float_pair{390.0f, 435.0f}));
    // From age 120 the bullets come back: speed -1, then 0.1 more every frame.
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_NEAR(r->speed, -1.0f + 0.1f * (250 - 120), 1e-3f);
    }
}

// Phase 3's aimed stream fires in every frame from f = g = 150 at level 0 to the cycle's end.
TEST_F(Stage5, Kind21Phase3StreamFillsTheCycleTail) {
    Start(21, 3, 0);
    std::vector<int> frames;
    for (int t = 0; t < 200; ++t) {
        Step();
        if (!flashes.empty() && t != 100) frames.push_back(t);
    }
    ASSERT_EQ(frames.size(), 50u);
    EXPECT_EQ(frames.front(), 150);
    EXPECT_EQ(frames.back(), 199);
}

TEST_F(Stage5, Kind21Phase2StreamsFromTheHopAndTheGappedRing) {
    Start(21, 2, 0);
    Rnd_Seed(22);
    Game_draws m(22);
    // f = 0: the hop's tries until a point 150 away lies in 20..380 x 50..150, then 10 x 2 values.
    int tries = 0;
    double th = 0.0;
    do {
        th = m.Sym_double(Pi);
        ++tries;
    } while (!(100.0 + 150.0 * std::sin(th) >= 50.0 && 100.0 + 150.0 * std::sin(th) <= 150.0 &&
               200.0 + 150.0 * std::cos(th) >= 20.0 && 200.0 + 150.0 * std::cos(th) <= 380.0) &&
             tries < 1000);
    int v[20];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), static_cast<unsigned>(tries) + 20u);
    EXPECT_NEAR(boss->body1->mover->target_x, static_cast<float>(200.0 + 150.0 * std::cos(th)), 1e-3);
    EXPECT_NEAR(boss->body1->mover->target_y, static_cast<float>(100.0 + 150.0 * std::sin(th)), 1e-3);
    ASSERT_EQ(Bullets(0), 20);
    ASSERT_EQ(flashes.size(), 2u);  // stream j = 0 only, in colour 1
    EXPECT_EQ(flashes_in(flashes, 1), 2);
    EXPECT_TRUE(Sounded(39));
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    struct Row {
        int slot, j, i;
    };
    for (const Row w : {Row{0, 0, 0}, Row{19, 9, 1}}) {
        const double a = aim - w.j * (Pi / 5);
        const float s = 3.5f + static_cast<float>(w.i);
        Expect_fields(boss->bullets->Rec(w.slot),
                      {.row = w.slot == 0 ? "21_2 stream first" : "21_2 stream last", .graphic = 15, .state = 0,
                       .x = 200.0f + static_cast<float>(std::cos(a)) * s, .y = 100.0f + static_cast<float>(std::sin(a)) * s,
                       .speed = s, .angle = a, .value = v[w.slot], .draw_mode = 1.0f});
    }
    // The gapped ring at f >= 50, t % 7 = 0 (t = 56 first): loads pending, the hop went straight
    // right to (350, 100); after its steps n = 0 .. 55 the boss is 55 x 3.75 - 0.046875 x 55^2 / 2 on.
    Start(21, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(16);
    EXPECT_EQ(Bullets(0), 20);
    Step();
    EXPECT_EQ(Bullets(0), 40);  // t = 16, the next 2 (8 - L)
    Run(39);  // t = 17 .. 55
    Step();  // t = 56
    const float bx = 200.0f + (55 * 3.75f - 0.046875f * 55 * 55 / 2);
    EXPECT_NEAR(boss->body1->pos->x, bx, 1e-3);
    const double g = static_cast<double>(Atan2_float(300.0f, 200.0f - bx));
    std::vector<const Bullet_rec*> ring;
    for (const Bullet_rec* b : Live_bullets())
        if (b->graphic == 3) ring.push_back(b);
    ASSERT_EQ(ring.size(), 5u);
    ASSERT_EQ(flashes.size(), 1u);
    EXPECT_EQ(flashes[0].colour, 3);
    for (int i : {0, 4}) {
        const double a = g - i * (Two_pi / 5) + Pi / 5;
        Expect_fields(*ring[static_cast<std::size_t>(i)],
                      {.row = i == 0 ? "21_2 ring first" : "21_2 ring last", .graphic = 3, .state = 0,
                       .x = bx + static_cast<float>(std::cos(a)) * 2.5f, .y = 100.0f + static_cast<float>(std::sin(a)) * 2.5f,
                       .speed = 2.5f, .angle = a, .value = 30000, .draw_mode = 1.0f});
    }
    // Level 3 (raw 5): streams of five every 10 frames, the ring of 20 every 4 at speed 4.5.
    Start(21, 2, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(0), 50);
    Run(9);
    Step();  // t = 10
    EXPECT_EQ(Bullets(0), 100);
    boss->body1->t = 52;
    Step();
    std::vector<const Bullet_rec*> fast;
    for (const Bullet_rec* b : Live_bullets())
        if (b->graphic == 3) fast.push_back(b);
    ASSERT_EQ(fast.size(), 20u);
    EXPECT_FLOAT_EQ(fast[0]->speed, 2.5f + 0.6666667f * 3.0f);
}

TEST_F(Stage5, Kind21Phase4MirroredPairsAndTheirBounces) {
    Start(21, 4, 0);
    Rnd_Seed(23);
    Game_draws m(23);
    int v[4];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 4u);
    EXPECT_EQ(flashes.size(), 4u);
    EXPECT_EQ(flashes_in(flashes, 1), 4);
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    const double rows[4] = {aim, aim - Pi / 10, aim + Pi, aim + Pi - Pi / 10};
    for (int k : {0, 1, 2, 3}) {
        Expect_fields(boss->bullets->Rec(k),
                      {.row = "21_4 t0", .graphic = 15, .state = 0,
                       .x = 200.0f + static_cast<float>(std::cos(rows[k])),
                       .y = 100.0f + static_cast<float>(std::sin(rows[k])), .speed = 1.0f, .angle = rows[k],
                       .value = v[k], .draw_mode = 1.0f});
    }
    // Every even t with f < 7, turned on by t pi / 100; none at f = 8.
    Step();
    EXPECT_EQ(Bullets(), 4);
    Step();  // t = 2
    ASSERT_EQ(Bullets(), 8);
    Expect_fields(boss->bullets->Rec(4), {.row = "21_4 t2", .angle = aim + 2 * (Pi / 100)});
    Expect_fields(boss->bullets->Rec(7), {.row = "21_4 t2 mirror last", .angle = aim + Pi - Pi / 10 + 2 * (Pi / 100)});
    Run(4);
    EXPECT_EQ(Bullets(), 16);  // t = 4, 6
    Run(2);
    EXPECT_EQ(Bullets(), 16);  // t = 8 is past L + 7
    // The f = 15 hop: 25 px within the box; loads pending, straight right.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(7);  // t = 15
    EXPECT_EQ(boss->body1->mover->target_x, 225.0f);

    // Bounces: the top (y < 0), the left (x < 0) and the right from x = 380; a corner takes two.
    struct Case {
        int raw;
        float x, y;
        int state;
        double angle, angle_after;
        int state_after;
    };
    const Case cases[] = {
        {0, 100.0f, -0.5f, 0, 1.0, -1.0, 1},          {0, -0.5f, 200.0f, 0, 2.0, Pi - 2.0, 1},
        {0, 380.0f, 200.0f, 0, 0.5, Pi - 0.5, 1},     {0, 379.9f, 200.0f, 0, 0.5, 0.5, 0},
        {0, -0.5f, -0.5f, 0, 4.0, Pi + 4.0, 2},       {0, 100.0f, -0.5f, 1, 1.0, 1.0, 1},
        {5, 100.0f, -0.5f, 1, 1.0, -1.0, 2},          {5, 100.0f, -0.5f, 2, 1.0, 1.0, 2},
    };
    for (const Case& c : cases) {
        Start(21, 4, c.raw);
        boss->body1->t = 9;  // no volley
        Bullet_rec& r = plant(*boss, c.x, c.y, 15, c.state, c.angle, 0.0f);
        Step();
        EXPECT_NEAR(turn_between(r.angle, c.angle_after), 0.0, 1e-9) << c.raw << " " << c.x << " " << c.y;
        EXPECT_EQ(r.state, c.state_after) << c.raw << " " << c.x << " " << c.y;
    }
}

TEST_F(Stage5, Kind21Phase6ArrowsRestThenSpeedUpAndBounceOnce) {
    Start(21, 6, 0);
    Rnd_Seed(24);
    Game_draws m(24);
    const double a = m.Sym_double(Two_pi);
    int v[6];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    // Six values, then one draw for each of the 60 bullets drawn in draw mode 3.
    EXPECT_EQ(Draws(), 1u + 6u + 60u);
    EXPECT_EQ(flashes.size(), 10u);  // the first arrow's
    EXPECT_TRUE(Sounded(39));
    const double g0 = a, g5 = 5 * Two_pi / 6 + a;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "21_6 chevron tip-side first",
                   .graphic = 3, .state = 1,
                   .x = static_cast<float>(200.0 + 30 * std::cos(g0) + 40 * std::cos(g0 + Pi / 2)),
                   .y = static_cast<float>(100.0 + 30 * std::sin(g0) + 40 * std::sin(g0 + Pi / 2)), .speed = 0.0f,
                   .angle = g0, .value = v[0], .grace = 200, .draw_mode = 3.0f});
    EXPECT_EQ(boss->bullets->Rec(9).value, v[0]);  // one value for the arrow's ten
    Expect_fields(boss->bullets->Rec(59),
                  {.row = "21_6 shaft last", .graphic = 3, .state = 1,
                   .x = static_cast<float>(200.0 - 20 * std::cos(g5)), .y = static_cast<float>(100.0 - 20 * std::sin(g5)),
                   .speed = 0.0f, .angle = g5, .value = v[5], .grace = 200, .draw_mode = 3.0f});
    // The tip of the chevron and the first shaft bullet on one point.
    EXPECT_NEAR(boss->bullets->Rec(2).pos->x, boss->bullets->Rec(5).pos->x, 1e-4);
    EXPECT_NEAR(boss->bullets->Rec(2).pos->y, boss->bullets->Rec(5).pos->y, 1e-4);
    // Resting to age 59; from 60, 0.02 more a frame.
    Bullet_rec& r = boss->bullets->Rec(7);
    const Float_pair at = *r.pos;
    Run(59);
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_EQ(r.pos->x, at.x);
    Run(10);  // ages 60 to 69
    float s = 0.0f, x = at.x;
    for (int k = 0; k < 10; ++k) {
        s += 0.02f;
        x += static_cast<float>(std::cos(g0)) * s;
    }
    EXPECT_FLOAT_EQ(r.speed, s);
    EXPECT_NEAR(r.pos->x, x, 1e-3);
    // The edges: right from 380, the top, the left; once only; frozen bullets still speed up.
    struct Case {
        float x, y;
        int state;
        double angle_after;
        int state_after;
    };
    const Case cases[] = {
        {380.0f, 200.0f, 1, Pi - 0.5, 2}, {379.9f, 200.0f, 1, 0.5, 1}, {100.0f, -0.5f, 1, -0.5, 2},
        {-0.5f, 200.0f, 1, Pi - 0.5, 2},  {380.0f, 200.0f, 2, 0.5, 2},
    };
    for (const Case& c : cases) {
        Start(21, 6, 0);
        boss->body1->t = 1;
        Bullet_rec& p = plant(*boss, c.x, c.y, 3, c.state, 0.5, 0.0f);
        Step();
        EXPECT_NEAR(turn_between(p.angle, c.angle_after), 0.0, 1e-9) << c.x << " " << c.y;
        EXPECT_EQ(p.state, c.state_after) << c.x << " " << c.y;
    }
    Start(21, 6, 0);
    boss->body1->t = 1;
    Bullet_rec& f = plant(*boss, 100.0f, 200.0f, 3, 1, 0.5, 0.0f);
    f.frame = 60;
    f.frozen = 1;
    Step();
    EXPECT_FLOAT_EQ(f.speed, 0.02f);
    EXPECT_EQ(f.pos->x, 100.0f);  // the pool does not move it
}

TEST_F(Stage5, Kind21FirstVolleysOfPhases01357) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    const double aim = static_cast<double>(Atan2_float(300.0f, 0.0f));
    struct Row {
        int phase, t;
        bool newest;  // the last bullet fired in that frame, else slot `slot`
        int slot;
        Want want;
    };
    const double m6 = Pi / 6;
    const Row rows[] = {
        // Phase 0, e = 0: the swinging fan of 6 about straight up, i m - (k m + pi/2) with k = 3.
        {0, 0, false, 0, {.row = "21_0 fan first", .graphic = 15, .state = 0, .x = 198.0f, .y = 100.0f, .speed = 2.0f,
                          .angle = -(3 * m6 + Half_pi), .value = 30000, .grace = 100, .draw_mode = 1.0f}},
        {0, 0, false, 5, {.row = "21_0 fan last", .graphic = 15, .speed = 2.0f, .angle = 5 * m6 - (3 * m6 + Half_pi)}},
        // e = 200 (t % 5 = 0): the three-way to the right, k pi/10 + pi/40.
        {0, 200, true, 0, {.row = "21_0 right three-way last", .graphic = 12, .state = 0, .speed = 2.0f,
                           .angle = 2 * (Pi / 10) + Pi / 40, .grace = 100}},
        {0, 275, true, 0, {.row = "21_0 left three-way last", .graphic = 12, .angle = 2 * (Pi / 10) + 2.434734306531475}},
        {0, 325, true, 0, {.row = "21_0 upward three-way last", .graphic = 12, .angle = 2 * (Pi / 10) - 1.8849555921534}},
        // e = 351 (t % 9 = 0): one loose shot straight up at speed 0.5 L + 1.
        {0, 351, true, 0, {.row = "21_0 loose shot", .graphic = 10, .state = 0, .speed = 1.0f, .angle = -Half_pi,
                           .grace = 100}},
        // Phase 1: the ring of 80, pi/40 apart, speed 1.5.
        {1, 0, false, 79, {.row = "21_1 ring last", .graphic = 3, .state = 1,
                           .x = 200.0f + 1.5f * static_cast<float>(std::cos(79 * (Pi / 40))),
                           .y = 100.0f + 1.5f * static_cast<float>(std::sin(79 * (Pi / 40))), .speed = 1.5f,
                           .angle = 79 * (Pi / 40), .value = 30000, .is_protected = 0, .draw_mode = 1.0f}},
        // Phase 5: two streams away from the player, weaving by sin(20 pi / 12) pi / 9 in opposite senses.
        {5, 0, false, 0, {.row = "21_5 stream 0", .graphic = 15, .state = 0, .speed = 8.0f,
                          .angle = aim - Pi - Pi / 8 + Pi / 160 - std::sin(20 * Pi / 12) * (Pi / 9), .grace = 100,
                          .draw_mode = 1.0f}},
        {5, 0, false, 1, {.row = "21_5 stream 1", .graphic = 15, .state = 1, .speed = 8.0f,
                          .angle = aim - Pi + Pi / 8 + Pi / 160 + std::sin(20 * Pi / 12) * (Pi / 9)}},
        // Phase 7: ten spiral arms of six, i pi/5 + j pi/12 at 2 + 0.5 j.
        {7, 0, false, 0, {.row = "21_7 arm first", .graphic = 12, .state = 0, .x = 202.0f, .y = 100.0f, .speed = 2.0f,
                          .angle = 0.0, .value = 30000, .grace = 300, .draw_mode = 1.0f}},
        {7, 0, false, 59, {.row = "21_7 arm last", .graphic = 12, .speed = 4.5f, .angle = 9 * (Pi / 5) + 5 * (Pi / 12)}},
    };
    for (const Row& r : rows) {
        Start(21, r.phase, 0);
        loads_pending();
        boss->body1->t = r.t;
        Step();
        const Bullet_rec* b = nullptr;
        if (r.newest) {
            for (const Bullet_rec* x : Live_bullets())
                if (x->frame == 1) b = x;
        } else {
            b = &boss->bullets->Rec(r.slot);
        }
        ASSERT_NE(b, nullptr) << r.want.row;
        Expect_fields(*b, r.want);
    }
    // The flashes: phase 0's fan in colour 1, the three-way in colour 3; phase 1 flashes every fifth.
    Start(21, 1, 0);
    loads_pending();
    Step();
    EXPECT_EQ(flashes.size(), 16u);
    EXPECT_EQ(flashes_in(flashes, 1), 16);
    // Phase 3 at f = 100: the ring of 45 at speed 2 from where the hop of f = 0 brought the boss (the first
    // try, 100 px right, fits the box): after its steps n = 0 .. 79, 79 x 2.5 - 0.03125 x 79^2 / 2 on.
    Start(21, 3, 0);
    loads_pending();
    Run(101);
    const float bx = 200.0f + (79 * 2.5f - 0.03125f * 79 * 79 / 2);
    EXPECT_NEAR(boss->body1->pos->x, bx, 1e-3);
    std::vector<const Bullet_rec*> ring;
    for (const Bullet_rec* x : Live_bullets())
        if (x->graphic == 3 && x->frame == 1) ring.push_back(x);
    ASSERT_EQ(ring.size(), 45u);
    Expect_fields(*ring[44], {.row = "21_3 ring last", .graphic = 3, .state = 0,
                              .x = bx + 2.0f * static_cast<float>(std::cos(44 * (Two_pi / 45))),
                              .y = 100.0f + 2.0f * static_cast<float>(std::sin(44 * (Two_pi / 45))), .speed = 2.0f,
                              .angle = 44 * (Two_pi / 45), .value = 30000, .is_protected = 1, .draw_mode = 1.0f,
                              .pos_tol = 2e-3f});
}

// ---------------------------------------------------------------- kind 22

// Phase 3 keeps its pick across phases, so it clears it at t = 0: at level 0 the frame t = 100
// (i = 20 of the 80-frame cycle) fires pick 0's curling ring from body 1 before any pick is drawn,
// also when an earlier fight left another pick. At level 3 (a 50-frame cycle) t = 100 draws at once.
TEST_F(Stage5, Kind22Phase3PickStartsAtZeroAndIsFirstDrawnAtTheFirstCycleStart) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start(22, 3, 0, 5 + run);
        for (int t = 0; t < 100; ++t) Step();
        EXPECT_EQ(boss->body2->state, 1);
        const std::uint64_t before = Draws();
        Step();                            // t = 100
        EXPECT_EQ(Draws() - before, 19u);  // the ring's values, no pick
        EXPECT_EQ(Bullets(2), 19);         // body 1's ring, turning backward
        EXPECT_EQ(Bullets(1), 0);
        for (int t = 101; t < 400; ++t) Step();  // picks drawn at 160, 240, 320
    }
    Start(22, 3, 3);
    for (int t = 0; t < 100; ++t) Step();
    const std::uint64_t before = Draws();
    Step();
    EXPECT_GE(Draws() - before, 1u);
}

// Phase 5: the warning marks (two a frame, each with its own offset draw and the mark's own turn) and
// the first huge laser, which comes in from 300 px below at 34 px a frame, rests 493 px on, withdraws
// from age 230 and goes at age 270.
TEST_F(Stage5, Kind22Phase5MarksAndTheHugeLaserRestsThenWithdraws) {
    Start(22, 5, 0);
    Step();
    EXPECT_EQ(Draws(), 4u);
    for (int t = 1; t < 100; ++t) Step();
    Step();  // t = 100
    ASSERT_EQ(Lasers(1), 1);
    Laser_rec* l = Live_lasers()[0];
    EXPECT_EQ(l->pos->x, 200.0f);  // the column marked at t = 0
    EXPECT_EQ(l->graphic, 30);
    EXPECT_TRUE(Sounded(34));
    for (int t = 101; t < 130; ++t) Step();
    EXPECT_NEAR(l->pos->y, 740.0f - 493.0f, 0.05f);
    for (int t = 130; t < 330; ++t) Step();
    EXPECT_NEAR(l->pos->y, 740.0f - 493.0f, 0.05f);  // at rest, shedding bullets
    for (int t = 330; t < 370; ++t) Step();
    EXPECT_EQ(l->active, 1);
    EXPECT_GT(l->pos->y, 740.0f - 493.0f);  // on its way back down
    Step();                                 // age 270
    EXPECT_EQ(l->active, 0);
}

// Phase 6: a seed lying on two hitting beams splits at each (four cross flashes, four sparks) and goes;
// a cross flash hits only at ages 5 to 9.
TEST_F(Stage5, Kind22Phase6SeedOnTwoBeamsSplitsTwice) {
    Start(22, 6, 0);
    for (double angle : {0.0, pattern_kit::Half_pi}) {
        const int i = boss->lasers->Spawn();
        Laser_rec& c = boss->lasers->Get_laser(i);
        *c.pos = Float_pair{100.0f, 300.0f};
        c.angle = angle;
        c.length = 1500.0f;
        c.width = 10.0f;
        c.speed = 0.0f;
        c.state = 1;
        c.hits_on = 1;
        c.hit_ratio = 1.0f;
        c.frame = 56;
    }
    boss->lasers->Update();  // their hit shapes
    Bullet_rec& seed = boss->bullets->Rec(boss->bullets->Fire_bullet(100.0f, 300.0f, 59));
    seed.state = 1;
    seed.speed = 0.0f;
    Step();
    EXPECT_EQ(seed.active, 0);
    EXPECT_EQ(Lasers(0), 4);
    EXPECT_EQ(Lasers(6), 4);  // the seed was in slot 0, an even one
    std::vector<Laser_rec*> crosses;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 0) crosses.push_back(l);
    ASSERT_EQ(crosses.size(), 4u);
    Laser_rec& x = *crosses[0];
    for (int age = 0; age < 15; ++age) {
        if (age > 0) Step();
        EXPECT_EQ(x.hits_on, age >= 5 && age <= 9 ? 1 : 0) << age;
    }
    Step();
    EXPECT_EQ(Lasers(0), 0);
}

// Phase 7's long beams, 150 frames after they appear: a shake of 15 for 30 frames, a 40-frame flash,
// the burst sound, and hits only at ages 150 to 159.
TEST_F(Stage5, Kind22Phase7LongBeamsStrikeAtAge150ForTenFrames) {
    Start(22, 7, 0);
    for (int t = 0; t < 300; ++t) Step();
    EXPECT_EQ(Lasers(10) + Lasers(11) + Lasers(12), 3);
    Step();  // t = 300, age 150
    const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    EXPECT_EQ(shake.active, 1);
    EXPECT_EQ(shake.frames_left, 30);
    EXPECT_EQ(shake.amp_x, 15.0f);
    const FLASH_SCREEN& flash = Singleton<FLASH_SCREEN>::Get();
    EXPECT_EQ(flash.active, 1);
    EXPECT_EQ(flash.duration, 40);
    EXPECT_TRUE(Sounded(10));
    Laser_rec* beam = nullptr;
    for (Laser_rec* l : Live_lasers())
        if (l->state == 10) beam = l;
    ASSERT_NE(beam, nullptr);
    for (int age = 150; age <= 160; ++age) {
        if (age > 150) Step();
        EXPECT_EQ(beam->hits_on, age < 160 ? 1 : 0) << age;
    }
    EXPECT_NEAR(beam->width, 302.0f - 10.0f / 3.0f, 1e-3f);
}

TEST_F(Stage5, Kind22Phase0FountainsFallBackAndBurstAt60) {
    Start(22, 0, 0);
    Rnd_Seed(25);
    Game_draws m(25);
    // L = 0: six fountain bullets, each its second angle, its speed, its value.
    double ma[6];
    float sp[6];
    int v[6];
    for (int i = 0; i < 6; ++i) {
        ma[i] = m.Sym_double(0.78539816339725) - Half_pi;
        sp[i] = m.Sym_float(3.0f) + 4.0f;
        v[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 18u);
    EXPECT_EQ(flashes.size(), 6u);
    EXPECT_EQ(flashes_in(flashes, 0), 6);
    EXPECT_TRUE(Sounded(39));
    const float gravity = 0.08f;
    for (int i : {0, 5}) {
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "22_0 fountain first" : "22_0 fountain last", .graphic = 3, .state = 1,
                       .x = 200.0f + static_cast<float>(std::cos(ma[i])) * sp[i],
                       .y = 100.0f + static_cast<float>(std::sin(ma[i])) * sp[i] + gravity, .speed = sp[i],
                       .angle = -Half_pi, .value = v[i], .grace = 100, .draw_mode = 1.0f, .vy = gravity,
                       .use_move_angle = 1, .move_angle = ma[i]});
    }
    // Fountain 0 by the pool's own steps: along its second angle plus the gravity drift.
    float x = 200.0f, y = 100.0f, vy = 0.0f;
    for (int g = 0; g < 60; ++g) {
        vy += gravity;
        x += static_cast<float>(std::cos(ma[0])) * sp[0];
        y += static_cast<float>(std::sin(ma[0])) * sp[0];
        y += vy;
    }
    Run(59);
    EXPECT_NEAR(boss->bullets->Rec(0).pos->x, x, 1e-3);
    EXPECT_NEAR(boss->bullets->Rec(0).pos->y, y, 1e-3);
    // Age 60: its gravity step, then three fragments (second angle, value) and three sparks (angle,
    // speed, value) on it, and it goes; the fragments lie above it and fall once in the same walk.
    vy += gravity;
    double fa[3];
    int fv[3];
    for (int k = 0; k < 3; ++k) {
        fa[k] = 1.5 * Pi + m.Sym_double(0.78539816339725);  // the fountain's angle -pi/2, kept in range
        fv[k] = 30000 + m.Sym_int(10000);
    }
    double sa[3];
    float ss[3];
    int sv[3];
    for (int k = 0; k < 3; ++k) {
        sa[k] = m.Sym_double(Half_pi) - Half_pi;
        ss[k] = m.Sym_float(3.0f) + 10.0f;
        sv[k] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_TRUE(Sounded(40));
    EXPECT_TRUE(flashes.empty());
    for (int k : {0, 2}) {
        const float fvy = vy + gravity;
        Expect_fields(boss->bullets->Rec(6 + k),
                      {.row = "22_0 fragment", .graphic = 8, .state = 2,
                       .x = x + static_cast<float>(std::cos(fa[k])) * sp[0],
                       .y = y + static_cast<float>(std::sin(fa[k])) * sp[0] + fvy, .speed = sp[0], .angle = Half_pi,
                       .value = fv[k], .draw_mode = 1.0f, .vy = fvy, .use_move_angle = 1, .move_angle = fa[k]});
        Expect_fields(boss->bullets->Rec(9 + k),
                      {.row = "22_0 spark", .graphic = 7, .state = 0, .x = x + static_cast<float>(std::cos(sa[k])) * ss[k],
                       .y = y + static_cast<float>(std::sin(sa[k])) * ss[k], .speed = ss[k], .angle = sa[k],
                       .value = sv[k], .draw_mode = 1.0f, .vy = 0.0f});
    }
    // Level 3 (raw 5): 18 fountains, bursting into 6 and 6.
    Start(22, 0, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(1), 18);
    Run(60);
    EXPECT_EQ(Bullets(1), 0);
    EXPECT_EQ(Bullets(2) + Bullets(0), 18 * 12);
}

TEST_F(Stage5, Kind22Phase1WallsAndGuardsSlideInAndStop) {
    Start(22, 1, 0);
    Rnd_Seed(26);
    Game_draws m(26);
    int v[8];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 8u);
    EXPECT_TRUE(Sounded(34));
    ASSERT_EQ(Lasers(0), 2);
    const float step1 = 17.0f - 0.28333333f;
    for (int k : {0, 1}) {
        const float x0 = k == 0 ? -180.0f : 580.0f;
        Expect_fields(boss->lasers->Get_laser(k),
                      {.row = k == 0 ? "22_1 wall left" : "22_1 wall right", .graphic = 31, .state = 0,
                       .x = x0 + (k == 0 ? step1 : -step1), .y = 50.0f, .speed = step1, .length = 110.0f,
                       .width = 162.0f, .hit_ratio = 0.9f, .angle = Half_pi, .value = v[k],
                       .colour_override = 0, .hits_on = 1, .is_protected = 1, .use_move_angle = 1,
                       .move_angle = k * Pi, .pos_tol = 2e-4f});
    }
    // Guards in firing order: (-175, 100), (575, 100), then (-225, 100), (625, 100), (-115, 100), (515, 100).
    const float gx[6] = {-175.0f, 575.0f, -225.0f, 625.0f, -115.0f, 515.0f};
    for (int k : {0, 5}) {
        const double aim = static_cast<double>(Atan2_float(300.0f, 200.0f - gx[k]));
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "22_1 guard first" : "22_1 guard last", .graphic = 37, .state = 2,
                       .x = gx[k] + (k % 2 == 0 ? step1 : -step1), .y = 100.0f, .speed = step1, .angle = aim,
                       .value = v[2 + k], .colour_override = 0, .grace = 500, .is_protected = 1,
                       .use_move_angle = 1, .move_angle = (k % 2) * Pi, .pos_tol = 2e-4f});
    }
    // Each slows by 17/60 for ages 0 to 59 and stops at 60: 17 x 60 - 0.28333333 x 1830 = 501.5 on.
    Run(60);
    EXPECT_EQ(boss->lasers->Get_laser(0).speed, 0.0f);
    EXPECT_NEAR(boss->lasers->Get_laser(0).pos->x, -180.0f + 501.5f, 2e-3);
    EXPECT_NEAR(boss->lasers->Get_laser(1).pos->x, 580.0f - 501.5f, 2e-3);
    const float rest[6] = {326.5f, 73.5f, 276.5f, 123.5f, 386.5f, 13.5f};
    for (int k = 0; k < 6; ++k) {
        EXPECT_EQ(boss->bullets->Rec(k).speed, 0.0f) << k;
        EXPECT_NEAR(boss->bullets->Rec(k).pos->x, rest[k], 2e-3) << k;
    }
    // t = 100: the swaying half rings from (125, 90) and (275, 90), moved 30 px towards the player.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(39);
    Step();  // t = 100
    const double s = std::sin(100 * 0.013659098493865218) * Pi / 2;
    float hx = 125.0f;
    hx += static_cast<float>(30.0 * std::cos(static_cast<double>(Atan2_float(400.0f - 90.0f, 200.0f - hx))));
    float hy = 90.0f;
    hy += static_cast<float>(30.0 * std::sin(static_cast<double>(Atan2_float(400.0f - hy, 200.0f - hx))));
    const double g = static_cast<double>(Atan2_float(400.0f - hy, 200.0f - hx));
    std::vector<const Bullet_rec*> half;
    for (const Bullet_rec* b : Live_bullets())
        if (b->graphic == 15) half.push_back(b);
    ASSERT_EQ(half.size(), 12u);
    for (int i : {0, 5}) {
        const double a = g - Half_pi + s + i * (Pi / 5);
        Expect_fields(*half[static_cast<std::size_t>(i)],
                      {.row = i == 0 ? "22_1 half ring first" : "22_1 half ring last", .state = 0,
                       .x = hx + static_cast<float>(std::cos(a)), .y = hy + static_cast<float>(std::sin(a)),
                       .speed = 1.0f, .angle = a, .value = 30000, .draw_mode = 1.0f, .pos_tol = 2e-3f,
                       .angle_tol = 1e-5});
    }
    // t = 180 (t % 180 = 0 from t = 100): two bolts from (70, 100) and (330, 100), moved 20 px in.
    Run(79);
    Step();  // t = 180
    EXPECT_TRUE(Sounded(9));
    ASSERT_EQ(Lasers(1), 2);
    float lx = 70.0f;
    lx += static_cast<float>(20.0 * std::cos(static_cast<double>(Atan2_float(300.0f, 200.0f - lx))));
    float ly = 100.0f;
    ly += static_cast<float>(20.0 * std::sin(static_cast<double>(Atan2_float(400.0f - ly, 200.0f - lx))));
    const double la = static_cast<double>(Atan2_float(400.0f - ly, 200.0f - lx));
    Expect_fields(boss->lasers->Get_laser(2),
                  {.row = "22_1 bolt", .graphic = 3, .state = 1, .x = lx + 5.0f * static_cast<float>(std::cos(la)),
                   .y = ly + 5.0f * static_cast<float>(std::sin(la)), .speed = 5.0f, .length = 6.6666665f,
                   .width = 10.0f, .hit_ratio = 0.5f, .angle = la, .value = 30000, .hits_on = 1, .is_protected = 1,
                   .draw_mode = 1.0f, .pos_tol = 2e-3f, .angle_tol = 1e-5});
    Run(29);
    EXPECT_NEAR(boss->lasers->Get_laser(2).length, 200.0f, 1e-3);
    Step();
    EXPECT_NEAR(boss->lasers->Get_laser(2).length, 200.0f, 1e-3);
}

TEST_F(Stage5, Kind22Phase2CarriersLayLinesEvery22FramesOfAge) {
    Start(22, 2, 0);
    Rnd_Seed(27);
    Game_draws m(27);
    int age[2], v[2];
    for (int k = 0; k < 2; ++k) {
        age[k] = m.Sym_int(30);
        v[k] = 30000 + m.Sym_int(10000);
    }
    Step();
    int lines = 0;
    for (int k = 0; k < 2; ++k) lines += age[k] % 22 == 0 ? 1 : 0;
    EXPECT_EQ(Draws(), 4u + 30u * static_cast<unsigned>(lines));
    EXPECT_EQ(flashes.size(), 2u);
    EXPECT_TRUE(Sounded(39));
    for (int k : {0, 1}) {
        const double a = k * Pi + 0.78539816339725;
        Expect_fields(boss->bullets->Rec(k),
                      {.row = k == 0 ? "22_2 carrier first" : "22_2 carrier last", .graphic = 3, .state = 1,
                       .x = 200.0f + static_cast<float>(std::cos(a)) * 3.5f,
                       .y = 100.0f + static_cast<float>(std::sin(a)) * 3.5f, .speed = 3.5f, .angle = a,
                       .value = v[k], .age = age[k] + 1, .draw_mode = 1.0f});
    }
    // Loads pending: both drawn ages 0, so both lay their lines at once, 15 a side, speeds 1 + 0.2 i.
    Start(22, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Bullets(0), 60);
    EXPECT_TRUE(Sounded(40));
    const double a0 = 0.78539816339725;
    Expect_fields(boss->bullets->Rec(2),
                  {.row = "22_2 line first", .graphic = 3, .state = 0, .x = 200.0f + static_cast<float>(std::cos(a0 - Half_pi)),
                   .y = 100.0f + static_cast<float>(std::sin(a0 - Half_pi)), .speed = 1.0f, .angle = a0 - Half_pi,
                   .value = 30000, .draw_mode = 1.0f});
    Expect_fields(boss->bullets->Rec(31),
                  {.row = "22_2 line last", .graphic = 3, .state = 0,
                   .x = 200.0f + static_cast<float>(std::cos(Pi + a0 - Half_pi)) * (0.2f * 14 + 1.0f),
                   .y = 100.0f + static_cast<float>(std::sin(Pi + a0 - Half_pi)) * (0.2f * 14 + 1.0f),
                   .speed = 0.2f * 14 + 1.0f, .angle = Pi + a0 - Half_pi, .draw_mode = 1.0f});
    Run(21);
    EXPECT_EQ(Bullets(1), 2);
    const int before = Bullets(0);
    Step();  // carrier age 22: the next pair of lines, from 22 steps along its path
    EXPECT_EQ(Bullets(0), before + 60);
    // f = 100: the other diagonal.
    Run(77);
    Step();  // t = 100
    std::vector<const Bullet_rec*> carriers;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 1 && b->frame == 1) carriers.push_back(b);
    ASSERT_EQ(carriers.size(), 2u);
    EXPECT_NEAR(turn_between(carriers[0]->angle, 2.3561944901917498), 0.0, 1e-12);
    EXPECT_NEAR(turn_between(carriers[1]->angle, Pi + 2.3561944901917498), 0.0, 1e-12);
    // Level 3 (raw 5): every 10 frames of age, lines of 30 a side.
    Start(22, 2, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(0), 2 * 60);
    Run(9);
    Step();
    EXPECT_EQ(Bullets(0), 4 * 60);
}

TEST_F(Stage5, Kind22Phase4GuardsOrbitInsideSpinningCrossesAndShoot) {
    Start(22, 4, 0);
    Rnd_Seed(28);
    Game_draws m(28);
    // The hop's distance, then its tries; eight arm values, two guard values.
    const float d = m.Sym_float(50.0f) + 100.0f;
    int tries = 0;
    double th = 0.0;
    bool fits = false;
    while (!fits && tries < 1000) {
        th = m.Sym_double(Pi);
        ++tries;
        const double x = 200.0 + d * std::cos(th), y = 100.0 + d * std::sin(th);
        fits = x >= 20.0 && x <= 380.0 && y >= 50.0 && y <= 100.0;
    }
    int v[10];
    for (int& x : v) x = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u + static_cast<unsigned>(tries) + 10u);
    EXPECT_NEAR(boss->body1->mover->target_x, static_cast<float>(200.0 + d * std::cos(th)), 1e-3);
    EXPECT_TRUE(Sounded(6));
    ASSERT_EQ(flashes.size(), 2u);
    const double q2 = 115 * 0.027318196987730435;  // state 2's start, opposite state 1's
    const Float_pair o1{300.0f, 100.0f};
    const Float_pair o2{static_cast<float>(200.0 + 100.0 * std::cos(q2)), static_cast<float>(100.0 + 100.0 * std::sin(q2))};
    struct Arm {
        int slot;
        Float_pair anchor;
        double beam;
        int state;
    };
    for (const Arm& w : {Arm{0, o1, 0.0 + 0.15707963267945, 1}, Arm{7, o2, 3 * Half_pi + 0.15707963267945, 2}}) {
        Expect_fields(boss->lasers->Get_laser(w.slot),
                      {.row = w.slot == 0 ? "22_4 arm first" : "22_4 arm last", .state = w.state,
                       .x = w.anchor.x + 20.0f * static_cast<float>(std::cos(w.beam)),
                       .y = w.anchor.y + 20.0f * static_cast<float>(std::sin(w.beam)), .speed = 0.0f, .length = 50.0f,
                       .width = 10.0f, .hit_ratio = 0.6f, .angle = w.beam, .value = v[w.slot], .colour_override = 0,
                       .hits_on = 0, .is_protected = 1, .orbit = 1, .draw_mode = 1.0f, .anchor_x = w.anchor.x,
                       .anchor_y = w.anchor.y, .orbit_radius = 20.0f, .orbit_angle = w.beam});
    }
    for (int s : {1, 2}) {
        const Float_pair o = s == 1 ? o1 : o2;
        Expect_fields(boss->bullets->Rec(s - 1),
                      {.row = s == 1 ? "22_4 guard 1" : "22_4 guard 2", .graphic = 37, .state = s, .x = o.x, .y = o.y,
                       .speed = 0.0f, .angle = static_cast<double>(Atan2_float(400.0f - o.y, 200.0f - o.x)),
                       .value = v[8 + s - 1], .colour_override = 0, .grace = 9999999, .is_protected = 1});
    }
    // Loads pending from here: the hops go straight right as far as the box allows.
    Start(22, 4, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(160);  // guard age 159
    Step();    // age 160: a bolt from each guard, along its aim
    ASSERT_EQ(Lasers(0), 2);
    EXPECT_TRUE(Sounded(9));
    const Bullet_rec& g1 = boss->bullets->Rec(0);
    const Laser_rec& bolt = *Live_lasers()[8];
    EXPECT_NEAR(turn_between(bolt.angle, g1.angle), 0.0, 1e-9);
    EXPECT_FLOAT_EQ(bolt.length, 6.6666665f);
    EXPECT_EQ(bolt.width, 16.0f);
    EXPECT_FLOAT_EQ(bolt.speed, 2.2f);
    // From age 80 the orbit turns with t: at t = 160 guard 1 stands at q = (160 - 195 + 115) pi / 115
    // from the boss.
    const double q = (160 - 195 + 115) * 0.027318196987730435;
    EXPECT_NEAR(g1.pos->x - boss->body1->pos->x, 100.0 * std::cos(q), 2e-3);
    EXPECT_NEAR(g1.pos->y - boss->body1->pos->y, 100.0 * std::sin(q), 2e-3);
    // Age 210: five fans of four from each guard.
    Run(49);
    EXPECT_EQ(Bullets(0), 0);
    Step();
    ASSERT_EQ(Bullets(0), 40);
    EXPECT_TRUE(Sounded(39));
    std::vector<const Bullet_rec*> fan;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 0) fan.push_back(b);
    const double g = static_cast<double>(Atan2_float(400.0f - g1.pos->y, 200.0f - g1.pos->x));
    Expect_fields(*fan[0], {.row = "22_4 fan first", .graphic = 15, .speed = 1.0f, .angle = g - Pi / 5, .value = 30000,
                            .draw_mode = 1.0f, .angle_tol = 1e-5});
    Expect_fields(*fan[19], {.row = "22_4 fan last of guard 1", .speed = 3.0f / 3.0f + 1.0f,  // i = 3: i / 3 + 1
                             .angle = g - Pi / 5 + 4 * (Pi / 4), .angle_tol = 1e-5});
}

TEST_F(Stage5, Kind22FirstVolleysOfPhases3567) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 3 at L = 0: body 1 goes to (W/2 - 130, 50) in 50 frames; at t = 100 (i = 20) pick 0, still
    // the one set at t = 0, fires body 1's ring of 19 curling back by pi/100.
    Start(22, 3, 0);
    loads_pending();
    Step();
    EXPECT_EQ(boss->body1->mover->target_x, 70.0f);
    EXPECT_EQ(boss->body1->mover->target_y, 50.0f);
    EXPECT_EQ(Bullets(), 0);
    Run(100);  // t = 100
    // After the steps n = 0 .. 49: 49 v - a 49^2 / 2 with v = 2d / 50 and a = 2d / 2500 per axis.
    const float b1x = 200.0f - (49 * 5.2f - 0.104f * 49 * 49 / 2);
    const float b1y = 100.0f - (49 * 2.0f - 0.04f * 49 * 49 / 2);
    EXPECT_NEAR(boss->body1->pos->x, b1x, 1e-3);
    EXPECT_NEAR(boss->body1->pos->y, b1y, 1e-3);
    ASSERT_EQ(Bullets(2), 19);
    const double g = static_cast<double>(Atan2_float(400.0f - b1y, 200.0f - b1x));
    for (int j : {0, 18}) {
        const double a = g + j * (Two_pi / 19) - 0.03141592653589;
        Expect_fields(boss->bullets->Rec(j),
                      {.row = j == 0 ? "22_3 pick 0 first" : "22_3 pick 0 last", .graphic = 10, .state = 2,
                       .x = b1x + 1.5f * static_cast<float>(std::cos(a)), .y = b1y + 1.5f * static_cast<float>(std::sin(a)),
                       .speed = 1.5f, .angle = a, .value = 30000, .grace = 500, .draw_mode = 1.0f, .pos_tol = 2e-3f,
                       .angle_tol = 1e-5});
    }
    EXPECT_EQ(flashes_in(flashes, 1), 19);
    // Phase 5 at f = 100: the huge laser up the marked column (x = px at f = 0) from H + 300.
    Start(22, 5, 0);
    loads_pending();
    Run(101);
    ASSERT_EQ(Lasers(1), 1);
    const float v1 = 34.0f - 1.1333333f;
    Expect_fields(*Live_lasers()[0],
                  {.row = "22_5 huge laser", .graphic = 30, .state = 1, .x = 200.0f, .y = 740.0f - v1,
                   .speed = v1, .length = 422.0f, .width = 101.0f, .hit_ratio = 0.9f, .angle = Half_pi,
                   .value = 30000, .colour_override = 0, .hits_on = 1, .is_protected = 1, .draw_mode = 0.0f,
                   .use_move_angle = 1, .move_angle = -Half_pi, .pos_tol = 2e-3f});
    EXPECT_TRUE(Sounded(34));
    // Phase 6 at t = 0: body 2 at (W/2, 100); four seeds from it, 59 then 58, right then left, braked by
    // 0.1; state 1 spins its sprite back by pi/10.
    Start(22, 6, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(1) + Bullets(2), 4);
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "22_6 seed first", .graphic = 59, .state = 1, .x = 204.9f, .y = 100.0f, .speed = 4.9f,
                   .angle = -Half_pi - 0.3141592653589, .value = 30000, .colour_override = 0, .grace = 100,
                   .is_protected = 1, .draw_mode = 0.0f, .use_move_angle = 1, .move_angle = 0.0});
    Expect_fields(boss->bullets->Rec(3),
                  {.row = "22_6 seed last", .graphic = 58, .state = 2, .x = 195.1f, .y = 100.0f, .speed = 4.9f,
                   .angle = -Half_pi, .grace = 100, .is_protected = 1, .use_move_angle = 1, .move_angle = Pi});
    EXPECT_EQ(flashes_in(flashes, 0), 4);
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(boss->body1->mover->target_y, 150.0f);
    EXPECT_EQ(boss->body2->mover->target_y, 50.0f);
    // Phase 7 at t = 0: the two orbs, 128 square, with their rest points in s0 and s1.
    Start(22, 7, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    for (int k : {0, 1}) {
        const Laser_rec& o = boss->lasers->Get_laser(k);
        Expect_fields(o, {.row = k == 0 ? "22_7 orb 1" : "22_7 orb 2", .graphic = 77, .state = k + 1, .speed = 0.0f,
                          .length = 128.0f, .width = 128.0f, .hit_ratio = 0.8f, .value = 30000, .colour_override = 0,
                          .hits_on = 1, .is_protected = 1, .orbit = 1, .orbit_radius = 50.0f,
                          .a1 = 30.0f + k * 340.0f});
        EXPECT_EQ(o.aux2, 180.0f);
    }
    EXPECT_TRUE(Sounded(34));
    // t = 150: three long beams hanging from (W/2, 50), and three bolts from the boss.
    Run(150);
    EXPECT_EQ(Lasers(10) + Lasers(11) + Lasers(12), 3);
    ASSERT_EQ(Lasers(3), 3);
    EXPECT_TRUE(Sounded(6));
    EXPECT_TRUE(Sounded(9));
}

// ---------------------------------------------------------------- kind 23

// Phase 0 only starts its move at t = 0; its first closing ring comes at the first t >= 50 that is a
// multiple of 60 - 10L.
TEST_F(Stage5, Kind23Phase0FirstRingByLevel) {
    for (const auto& [raw, first] :
         {std::pair{0, 60}, std::pair{1, 50}, std::pair{2, 80}, std::pair{3, 60}}) {
        Start(23, 0, raw);
        int seen = -1;
        for (int t = 0; t <= 80 && seen < 0; ++t) {
            Step();
            if (Sounded(39)) seen = t;
        }
        EXPECT_EQ(seen, first) << raw;
    }
}

// Phase 4's six afterimages fire from where the boss stood 300, 240, ..., 0 frames ago; at the start
// of the phase (also of a second fight) the whole trail stands where the boss stands.
TEST_F(Stage5, Kind23Phase4TrailLagsUpTo300FramesAndRefillsAtTheStart) {
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start(23, 4, 0, 3 + run);
        std::vector<Float_pair> at;
        for (int t = 0; t <= 550; ++t) {
            Step();
            at.push_back(*boss->body1->pos);
            if (t == 50 || t == 550) {
                ASSERT_GE(flashes.size(), 6u) << t;  // the first aimed shot of each afterimage, c = 0 to 5
                for (int c = 0; c < 6; ++c) {
                    const int when = std::max(0, t - 300 + 60 * c);
                    EXPECT_EQ(flashes[static_cast<std::size_t>(c)].x, at[static_cast<std::size_t>(when)].x)
                        << t << " " << c;
                    EXPECT_EQ(flashes[static_cast<std::size_t>(c)].y, at[static_cast<std::size_t>(when)].y)
                        << t << " " << c;
                }
            }
        }
    }
}

// Phase 5 at level 2: seven satellites of graphic 60 with (0.5L + 1) x (max HP / 6) hit points each
// (the draw that is not used comes first), out to radius 150 by t = 150; one the player has shot
// down (turned into an item, as the hit judgement does) fires no more.
TEST_F(Stage5, Kind23Phase5SatellitesAndASilencedOne) {
    Start(23, 5, 2);
    Step();
    EXPECT_EQ(Draws(), 1u + 7u + 1u + 25u);
    std::vector<Bullet_rec*> sats;
    for (Bullet_rec* r : Live_bullets())
        if (r->graphic == 60) sats.push_back(r);
    ASSERT_EQ(sats.size(), 7u);
    for (const Bullet_rec* r : sats) EXPECT_EQ(r->work3, 2.0f * static_cast<float>(boss->body1->max_hp / 6));
    for (int t = 1; t <= 150; ++t) Step();
    const Float_pair centre = *boss->body1->pos;
    for (const Bullet_rec* r : sats) EXPECT_NEAR(dist(*r->pos, centre), 150.0f, 0.01f);
    for (int t = 151; t < 200; ++t) Step();
    for (int i = 0; i <= boss->bullets->Highest_used(); ++i)
        if (boss->bullets->Rec(i).active > 0 && boss->bullets->Rec(i).state == 6)
            boss->bullets->Convert_to_item(i);
    int from_six = 0, from_seven = 0;
    for (int t = 200; t < 260; ++t) {
        Step();
        for (const Bullet_rec* r : Live_bullets()) {
            from_six += r->graphic == 4 ? 1 : 0;
            from_seven += r->graphic == 21 && r->frame == 1 ? 1 : 0;
        }
    }
    EXPECT_EQ(from_six, 0);
    EXPECT_EQ(from_seven, 10);  // every 6 frames from t = 200
}

// Phase 7's red circle: radius 4t + 10 while it swells, 410 at t = 100, closing by (40L + 150) over
// 2600 frames to 250 - 40L + 10. A bullet the circle lets go turns into a fast large bullet and forks
// once, and still takes its turn in that frame.
TEST_F(Stage5, Kind23Phase7CircleScheduleAndOneForkPerBulletLetGo) {
    Start(23, 7, 0);
    Bullet_rec& b = boss->bullets->Rec(boss->bullets->Fire_bullet(300.0f, 100.0f, 3));
    b.state = 1;
    b.speed = 0.0f;
    b.angle = 1.0;
    Step();
    EXPECT_EQ(boss->contact_on, 1);
    EXPECT_TRUE(Sounded(6));
    EXPECT_EQ(boss->contact_circle.r, 10.0f);
    EXPECT_EQ(Bullets(3), 2);
    EXPECT_EQ(b.graphic, 19);
    EXPECT_EQ(b.speed, 2.0f);
    EXPECT_NEAR(b.angle, 1.0 + pattern_kit::Pi / 100, 1e-12);
    Step();
    EXPECT_EQ(Bullets(3), 2);
    EXPECT_EQ(boss->contact_circle.r, 14.0f);
    for (int t = 2; t <= 100; ++t) Step();
    EXPECT_EQ(boss->contact_circle.r, 410.0f);
    boss->body1->t = 1400;
    Step();
    EXPECT_FLOAT_EQ(boss->contact_circle.r, 400.0f - 150.0f * 1300.0f / 2600.0f + 10.0f);
    boss->body1->t = 2700;
    Step();
    EXPECT_EQ(boss->contact_circle.r, 260.0f);
}

TEST_F(Stage5, Kind23Phase1FallingRowRingAAndTheReaimCircle) {
    Start(23, 1, 0);
    Rnd_Seed(29);
    Game_draws m(29);
    // t = 0: the hop (every point 50 away fits the box, so one try), the row (its offset, 21 values),
    // ring A (its angle, 40 values).
    const double th = m.Sym_double(Pi);
    const float o = m.Sym_float(10.0f);
    int rv[21];
    for (int& v : rv) v = 30000 + m.Sym_int(10000);
    const double a = m.Sym_double(Two_pi);
    int av[40];
    for (int& v : av) v = 30000 + m.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u + 22u + 41u);
    EXPECT_NEAR(boss->body1->mover->target_x, static_cast<float>(200.0 + 50.0 * std::cos(th)), 1e-3);
    EXPECT_NEAR(boss->body1->mover->target_y, static_cast<float>(100.0 + 50.0 * std::sin(th)), 1e-3);
    ASSERT_EQ(flashes.size(), 61u);
    EXPECT_EQ(flashes[0].colour, 2);
    EXPECT_EQ(flashes[0].x, o);
    EXPECT_EQ(flashes[20].x, 20.0f * 20 + o);
    EXPECT_EQ(flashes[21].colour, 3);
    EXPECT_TRUE(Sounded(39));
    for (int i : {0, 20}) {
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "23_1 row first" : "23_1 row last", .graphic = 10, .state = 1,
                       .x = 20.0f * static_cast<float>(i) + o, .y = 1.5f, .speed = 1.5f, .angle = Half_pi,
                       .value = rv[i], .grace = 0, .is_protected = 0, .draw_mode = 1.0f});
    }
    const double turn = Pi / 80;
    for (int i : {0, 39}) {
        const double ai = i * (Two_pi / 40) + a + (i % 2 == 0 ? turn : -turn);
        Expect_fields(boss->bullets->Rec(21 + i),
                      {.row = i == 0 ? "23_1 ring A first" : "23_1 ring A last", .graphic = i % 2 == 0 ? 3 : 10,
                       .state = i % 2 == 0 ? 3 : 4, .x = 200.0f + static_cast<float>(std::cos(ai)),
                       .y = 100.0f + static_cast<float>(std::sin(ai)), .speed = 1.0f, .angle = ai, .value = av[i],
                       .grace = 100, .is_protected = 0, .draw_mode = 1.0f});
    }
    // The ring turns for ages 0 to 249 only.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(250);
    EXPECT_NEAR(turn_between(boss->bullets->Rec(21).angle, a + 250 * turn), 0.0, 1e-9);
    // Ring B at t % 320 = 160: the graphics swapped, the states not.
    Start(23, 1, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 160;
    Step();
    ASSERT_EQ(Bullets(3) + Bullets(4), 40);
    std::vector<const Bullet_rec*> ring;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state >= 3) ring.push_back(b);
    Expect_fields(*ring.front(), {.row = "23_1 ring B first", .graphic = 10, .state = 3});
    Expect_fields(*ring.back(), {.row = "23_1 ring B last", .graphic = 3, .state = 4});
    // The circle: a falling bullet within 50 - 5L of the boss (plus its own radius) is re-aimed from
    // itself, keeping its speed; one just outside is not.
    const float r10 = boss->bullets->Radius_of_graphic(10);
    for (const float gap : {-0.1f, 0.1f}) {
        Start(23, 1, 0);
        boss->body1->t = 1;
        Bullet_rec& b = plant(*boss, 200.0f, 100.0f + 50.0f + r10 + gap, 10, 1, Half_pi, 1.5f);
        const Float_pair at = *b.pos;
        player = Float_pair{260.0f, 400.0f};  // off the line, so the aim from the bullet differs
        Step();
        player = Float_pair{200.0f, 400.0f};
        if (gap < 0.0f) {
            const double aim = static_cast<double>(Atan2_float(400.0f - at.y, 260.0f - at.x));
            Expect_fields(b, {.row = "23_1 re-aimed", .state = 2, .speed = 1.5f, .angle = aim});
            EXPECT_TRUE(Sounded(62));
        } else {
            Expect_fields(b, {.row = "23_1 outside", .state = 1, .angle = Half_pi});
        }
    }
}

TEST_F(Stage5, Kind23Phase2BurstStopsTurnsDownAndFalls) {
    Start(23, 2, 0);
    Rnd_Seed(30);
    Game_draws m(30);
    const double a = m.Sym_double(Two_pi);
    double ang[16];
    float sp[16];
    int col[16], val[16];
    for (int i = 0; i < 16; ++i) {
        ang[i] = m.Sym_double(Two_pi / 16) + i * (Two_pi / 16) + a;
        sp[i] = m.Sym_float(1.0f) + 4.5f;
        col[i] = m.Get(6);
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 1u + 64u + 16u);  // and one a bullet for drawing it in draw mode 3
    ASSERT_EQ(flashes.size(), 16u);
    EXPECT_EQ(flashes[0].colour, col[0]);
    EXPECT_EQ(flashes[15].colour, col[15]);
    for (int i : {0, 15}) {
        const float s = sp[i] - 0.05f;
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "23_2 first" : "23_2 last", .graphic = i % 10 == 0 ? 10 : 21, .state = 1,
                       .x = 200.0f + static_cast<float>(std::cos(ang[i])) * s,
                       .y = 100.0f + static_cast<float>(std::sin(ang[i])) * s, .speed = s, .angle = ang[i],
                       .value = val[i], .grace = 200, .is_protected = 0, .draw_mode = 3.0f});
    }
    EXPECT_EQ(boss->bullets->Rec(10).graphic, 10);
    // Loads pending: speed 4.5 less 0.05 a frame until it would pass below 0, then it points down and
    // falls, 0.05 faster a frame up to 1.5.
    Start(23, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    float s = 4.5f;
    int stop = 0;
    for (int g = 0;; ++g) {
        s -= 0.05f;
        if (s < 0.0f) {
            stop = g;
            break;
        }
    }
    Run(stop);  // ages 0 .. stop - 1
    Bullet_rec& r = boss->bullets->Rec(0);
    EXPECT_EQ(r.state, 1);
    EXPECT_GE(r.speed, 0.0f);
    Step();  // age stop
    Expect_fields(r, {.row = "23_2 stopped", .state = 2, .speed = 0.0f, .angle = Half_pi});
    Run(40);
    Expect_fields(r, {.row = "23_2 falling", .state = 2, .speed = 1.5f, .angle = Half_pi});
    // Level 3 (raw 5): every 30 frames, 40 bullets.
    Start(23, 2, 5);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    EXPECT_EQ(Bullets(1), 40);
    Run(29);
    Step();
    EXPECT_EQ(Bullets(1), 80);
}

TEST_F(Stage5, Kind23Phase3FountainsTurnAsTheyFallAndTheCurtainHitsFrom70To99) {
    Start(23, 3, 0);
    Rnd_Seed(31);
    Game_draws m(31);
    // The left fountain: x, y, vy, colour, state, value; the right one the same six draws; then seven
    // laser base points and values.
    const float lx = m.Sym_float(4.0f) + 0.0f;
    const int ly = m.Sym_int(30);
    const float lvy = m.Sym_float(1.0f) - 3.0f;
    const int lc = m.Get(6);
    const int ls = m.Get(1) + 1;
    const int lv = 30000 + m.Sym_int(10000);
    m.Skip(1);  // the right fountain's x (its formula is being settled elsewhere)
    const int ry = m.Sym_int(30);
    const float rvy = m.Sym_float(1.0f) - 3.0f;
    const int rc = m.Get(6);
    const int rs = m.Get(1) + 1;
    const int rv = 30000 + m.Sym_int(10000);
    float bx[7];
    int bv[7];
    for (int i = 0; i < 7; ++i) {
        bx[i] = m.Sym_float(400.0f / 7.0f) + 400.0f / 7.0f * static_cast<float>(i);
        bv[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    const std::uint64_t volley_draws = 6u + 6u + 14u;
    EXPECT_GE(Draws(), volley_draws);
    EXPECT_TRUE(Sounded(39));
    EXPECT_TRUE(Sounded(8));
    ASSERT_EQ(flashes.size(), 2u);
    EXPECT_EQ(flashes[0].colour, lc);
    EXPECT_EQ(flashes[1].colour, rc);
    const float vy1 = lvy + 0.05f;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "23_3 left fountain", .graphic = 12, .state = ls, .x = lx,
                   .y = 220.0f + static_cast<float>(ly) + vy1, .speed = 0.0f, .angle = -Half_pi, .value = lv,
                   .grace = 100, .is_protected = 0, .draw_mode = 1.0f, .w3 = -1.0f, .vy = vy1});
    Expect_fields(boss->bullets->Rec(1),
                  {.row = "23_3 right fountain", .graphic = 12, .state = rs,
                   .y = 20.0f + static_cast<float>(ry) + rvy + 0.05f, .speed = 0.0f, .angle = -Half_pi, .value = rv,
                   .grace = 100, .draw_mode = 1.0f, .w3 = -1.0f, .vy = rvy + 0.05f});
    ASSERT_EQ(Lasers(2), 7);
    for (int i : {0, 6}) {
        Expect_fields(boss->lasers->Get_laser(i),
                      {.row = i == 0 ? "23_3 curtain first" : "23_3 curtain last", .state = 2, .x = bx[i], .y = 0.0f,
                       .speed = 0.0f, .length = 33.333332f, .width = 2.0f, .angle = Half_pi, .value = bv[i],
                       .hits_on = 0, .is_protected = 1, .draw_mode = 3.0f});
    }
    // The curtain: 2000 long at 60, 22 wide at 70, hitting for ages 70 to 99, shrinking to 2 by 149.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Laser_rec& l = boss->lasers->Get_laser(0);
    std::vector<int> hitting;
    int sound_at = -1;
    for (int age = 1; age <= 150; ++age) {
        Step();
        if (l.active != 1) break;
        if (l.hits_on == 1) hitting.push_back(age);
        if (age == 59) {
            EXPECT_NEAR(l.length, 60 * 33.333332f, 1e-2);
        }
        if (age == 69) {
            EXPECT_FLOAT_EQ(l.width, 22.0f);
        }
        if (Sounded(7) && sound_at < 0) sound_at = age;
    }
    EXPECT_EQ(l.active, 0);
    EXPECT_EQ(sound_at, 70);
    std::vector<int> want;
    for (int age = 70; age <= 99; ++age) want.push_back(age);
    EXPECT_EQ(hitting, want);
    // A fountain bullet rises by vy + 0.05 a frame; from the first frame with vy >= 0 it turns pi/20 a
    // frame for 20 frames (state 1), then falls at up to 3.
    Start(23, 3, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    float vy = -3.0f;
    int turn_from = -1;
    for (int g = 0; turn_from < 0; ++g) {
        vy += 0.05f;
        if (vy >= 0.0f) turn_from = g;
    }
    Bullet_rec& f = boss->bullets->Rec(0);
    Run(turn_from);
    EXPECT_EQ(f.work3, -1.0f);
    EXPECT_NEAR(turn_between(f.angle, -Half_pi), 0.0, 1e-9);
    Step();
    EXPECT_EQ(f.work3, static_cast<float>(turn_from));
    Run(25);
    EXPECT_NEAR(turn_between(f.angle, -Half_pi + 20 * (Pi / 20)), 0.0, 1e-9);
    Run(40);
    EXPECT_FLOAT_EQ(f.vel->y, 3.0f);
}

TEST_F(Stage5, Kind23Phase6WaveringFountainsAndRingsThatSwellTwice) {
    Start(23, 6, 0);
    Rnd_Seed(32);
    Game_draws m(32);
    // The left fountain (x, vy, colour, value), the right one (the same four), the ring (its angle, then
    // a colour and a value per bullet); the draw pass takes one for each ring bullet (draw mode 3).
    const float lx = m.Sym_float(4.0f);
    const float lvy = m.Sym_float(1.0f) - 3.0f;
    const int lc = m.Get(6);
    const int lv = 30000 + m.Sym_int(10000);
    m.Skip(1);  // the right fountain's x (its formula is being settled elsewhere)
    const float rvy = m.Sym_float(1.0f) - 3.0f;
    const int rc = m.Get(6);
    const int rv = 30000 + m.Sym_int(10000);
    const double a = m.Sym_double(Two_pi);
    int col[15], val[15];
    for (int i = 0; i < 15; ++i) {
        col[i] = m.Get(6);
        val[i] = 30000 + m.Sym_int(10000);
    }
    Step();
    EXPECT_EQ(Draws(), 4u + 4u + 1u + 30u + 15u);
    ASSERT_EQ(flashes.size(), 17u);
    EXPECT_EQ(flashes[0].colour, lc);
    EXPECT_EQ(flashes[1].colour, rc);
    EXPECT_EQ(flashes[2].colour, col[0]);
    EXPECT_EQ(flashes[16].colour, col[14]);
    const float h = static_cast<float>(std::sin(0 * Pi / 120)) * 50.0f;
    Expect_fields(boss->bullets->Rec(0),
                  {.row = "23_6 left fountain", .graphic = 8, .state = 1, .x = lx, .y = 120.0f + h + lvy + 0.05f,
                   .speed = 0.0f, .angle = -Half_pi, .value = lv, .grace = 100, .draw_mode = 1.0f, .vy = lvy + 0.05f});
    Expect_fields(boss->bullets->Rec(1),
                  {.row = "23_6 right fountain", .graphic = 8, .state = 1, .y = 20.0f + h + rvy + 0.05f,
                   .speed = 0.0f, .angle = -Half_pi, .value = rv, .grace = 100, .draw_mode = 1.0f, .vy = rvy + 0.05f});
    for (int i : {0, 14}) {
        const double ai = i * (Two_pi / 15) + a;
        Expect_fields(boss->bullets->Rec(2 + i),
                      {.row = i == 0 ? "23_6 ring first" : "23_6 ring last", .graphic = 3, .state = 2,
                       .x = 200.0f + 2.0f * static_cast<float>(std::cos(ai)),
                       .y = 100.0f + 2.0f * static_cast<float>(std::sin(ai)), .speed = 2.0f, .angle = ai,
                       .value = val[i], .grace = 100, .draw_mode = 3.0f});
    }
    // The fountains waver with t: at t = 8 the left one starts at 120 + 50 sin(8 pi / 120), x from 8 x 4.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(7);
    Step();  // t = 8
    std::vector<const Bullet_rec*> fresh;
    for (const Bullet_rec* b : Live_bullets())
        if (b->state == 1 && b->frame == 1) fresh.push_back(b);
    ASSERT_EQ(fresh.size(), 2u);
    const Bullet_rec& left8 = *fresh[0];
    EXPECT_NEAR(left8.pos->x, 8 * 4.0f, 1e-4);
    EXPECT_NEAR(left8.pos->y, 120.0f + static_cast<float>(std::sin(8 * Pi / 120)) * 50.0f - 3.0f + 0.05f, 1e-4);
    // Their fall: 0.05 a frame up to 1.6 (from -3, 92 frames).
    Run(91);
    EXPECT_LT(left8.vel->y, 1.6f);
    Run(2);
    ASSERT_EQ(left8.active, 1);
    EXPECT_FLOAT_EQ(left8.vel->y, 1.6f);
    // A ring bullet: graphic 10 at age 80, 19 and state 3 at 150, each time with a flash and e_shot_01.
    Start(23, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    Bullet_rec& ring0 = boss->bullets->Rec(2 + 4);  // i = 4 heads down and stays in the field
    Run(79);
    EXPECT_EQ(ring0.graphic, 3);
    Step();  // age 80
    EXPECT_EQ(ring0.graphic, 10);
    EXPECT_TRUE(Sounded(40));
    Run(69);
    EXPECT_EQ(ring0.state, 2);
    Step();  // age 150
    EXPECT_EQ(ring0.graphic, 19);
    EXPECT_EQ(ring0.state, 3);
}

TEST_F(Stage5, Kind23FirstVolleysOfPhases057) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Phase 0: the move to (W/2, 150) at t = 0 and nothing fired; the first ring at t = 60, 400 px out
    // and closing in, 0.01 faster in its first frame.
    Start(23, 0, 0);
    loads_pending();
    Step();
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(boss->body1->mover->target_y, 150.0f);
    Run(60);  // t = 60
    const float by = 100.0f + (49 * 2.0f - 0.04f * 49 * 49 / 2);  // the steps n = 0 .. 49
    EXPECT_NEAR(boss->body1->pos->y, by, 1e-3);
    ASSERT_EQ(Bullets(1), 11);
    for (int i : {0, 10}) {
        const double g = i * (Two_pi / 11);
        const float x = 200.0f + static_cast<float>(400.0 * std::cos(g));
        const float y = by + static_cast<float>(400.0 * std::sin(g));
        const double in = static_cast<double>(Atan2_float(by - y, 200.0f - x));
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "23_0 ring first" : "23_0 ring last", .graphic = 3, .state = 1,
                       .x = x + 1.01f * static_cast<float>(std::cos(in)), .y = y + 1.01f * static_cast<float>(std::sin(in)),
                       .speed = 1.01f, .angle = in, .value = 30000, .grace = 200, .is_protected = 0, .draw_mode = 1.0f,
                       .pos_tol = 2e-3f, .angle_tol = 1e-5});
    }
    EXPECT_EQ(flashes_in(flashes, 3), 11);
    // Phase 5 at t = 0: seven satellites on the boss (radius t = 0) with hit points (0.5 L + 1) x max HP / 6,
    // and the twisting ring of 15 (s2 = i % 2).
    Start(23, 5, 0);
    loads_pending();
    Step();
    ASSERT_EQ(Bullets(8), 15);
    const int hp6 = boss->body1->max_hp / 6;
    for (int i : {0, 6}) {
        Expect_fields(boss->bullets->Rec(i),
                      {.row = i == 0 ? "23_5 satellite 1" : "23_5 satellite 7", .graphic = 60, .state = i + 1,
                       .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = -Half_pi, .value = 30000, .colour_override = 0,
                       .grace = 999999, .is_protected = 1, .draw_mode = 0.0f, .w3 = static_cast<float>(hp6)});
    }
    for (int i : {0, 14}) {
        const double a = i * (Two_pi / 15) + 0.03141592653589;  // s2 = 0: turning forwards
        Expect_fields(boss->bullets->Rec(7 + i),
                      {.row = i == 0 ? "23_5 ring first" : "23_5 ring last", .graphic = 8, .state = 8,
                       .x = 200.0f + 2.0f * static_cast<float>(std::cos(a)), .y = 100.0f + 2.0f * static_cast<float>(std::sin(a)),
                       .speed = 2.0f, .angle = a, .value = 30000, .grace = 200, .draw_mode = 1.0f, .w3 = 0.0f});
    }
    EXPECT_EQ(boss->bullets->Rec(8).work3, 1.0f);
    EXPECT_TRUE(Sounded(6));
    EXPECT_EQ(flashes.size(), 15u);
    // t = 10: the satellites 10 px out, the ring of them turned by t pi / 500.
    Run(10);
    const double g6 = 6 * (Two_pi / 7) + 10 * Pi / 500;
    EXPECT_NEAR(boss->bullets->Rec(6).pos->x, 200.0f + static_cast<float>(std::cos(g6)) * 10.0f, 1e-4);
    EXPECT_NEAR(boss->bullets->Rec(6).pos->y, 100.0f + static_cast<float>(std::sin(g6)) * 10.0f, 1e-4);
    // Phase 7 at t = 120: the ring of 25 in 6 directions at 0.5, twisting either way by state.
    Start(23, 7, 0);
    loads_pending();
    Run(121);
    ASSERT_EQ(Bullets(1) + Bullets(2), 25);
    Expect_fields(boss->bullets->Rec(0), {.row = "23_7 ring first", .graphic = 3, .state = 1, .speed = 0.5f,
                                          .angle = 0.03141592653589, .value = 30000, .grace = 0, .draw_mode = 3.0f});
    Expect_fields(boss->bullets->Rec(1), {.row = "23_7 ring second", .graphic = 3, .state = 2, .speed = 0.5f,
                                          .angle = Two_pi / 6 - 0.03141592653589});
    Expect_fields(boss->bullets->Rec(24), {.row = "23_7 ring last", .graphic = 3, .state = 1,
                                           .angle = 24 * (Two_pi / 6) + 0.03141592653589});
}

// Kind 23's phase 7 at level 3 (raw 3), loads pending (a = 0): from t = 100 a ring every 24 - 3 L = 15
// frames (first at t = 105), of 5 L + 25 = 40 bullets at i x 2 pi / (3 L + 6), tag 1 for even i and 2 for
// odd, at 0.1 L + 0.5 = 0.8, each turned pi/100 by its tag at age 0 (well inside the circle).
TEST_F(Stage5_rows, Kind23Phase7RingsAtLevelThree) {
    static const boss_test::Row rows[] = {
        {"t104 none yet", 7, 3, 105, 'b', 1, 0, F::Count, 0},
        {"t105 ring even", 7, 3, 106, 'b', 1, 0, F::Count, 20},
        {"t105 ring odd", 7, 3, 106, 'b', 2, 0, F::Count, 20},
        {"t105 i = 2", 7, 3, 106, 'b', 1, 1, F::Angle, 2 * Two_pi / 15 + Pi / 100, 1e-9},
        {"t105 i = 1", 7, 3, 106, 'b', 2, 0, F::Angle, Two_pi / 15 - Pi / 100, 1e-9},
        {"t105 i = 16 on i = 1's line", 7, 3, 106, 'b', 1, 8, F::Angle, 16 * Two_pi / 15 + Pi / 100, 1e-9},
        {"t105 speed", 7, 3, 106, 'b', 1, 0, F::Speed, 0.8, 1e-6},
        {"t119 one ring", 7, 3, 120, 'b', 1, 0, F::Count, 20},
        {"t120 second ring", 7, 3, 121, 'b', 1, 0, F::Count, 40},
    };
    Expect_rows(23, rows);
}

// ---------------------------------------------------------------- steering and draws, loads done

// Kind 19 phase 5 at t = 0: the random move's tries (distance 300 in (20, 20)-(W - 20, H - 20)), the
// column's x, then the marker's value; nothing else draws.
TEST_F(Stage5, Kind19Phase5FirstFrameDrawsTheMoveTheColumnAndTheMarker) {
    Start(19, 5, 0);
    boss_test::Game_draws d = boss_test::Reseed(141);
    const boss_test::Hop hop = boss_test::Foresee_hop(d, 200.0f, 100.0f, 20.0, 20.0, 380.0, 420.0, 300.0);
    const float column = 200.0f + d.Sym_float(200.0f);
    const int value = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(hop.tries) + 2u);
    ASSERT_EQ(Bullets(1), 1);
    Expect_fields(*Live_bullets()[0], {.row = "19_5 column marker", .graphic = 6, .state = 1, .x = column, .y = 0.0f,
                                       .speed = 0.0f, .value = value, .colour_override = 0, .can_hit = 0,
                                       .w3 = 50.0f});
    EXPECT_FLOAT_EQ(boss->body1->mover->target_x, hop.x);
    EXPECT_FLOAT_EQ(boss->body1->mover->target_y, hop.y);
}

// Kind 19 phase 5: the marker on (W/2, 0) shoots at age 50 and releases 40 line bullets from the boss
// aimed through it at 1 + 0.3 i, and a ring of L + 3 round it that rests for 60 frames, then gains
// 0.02 a frame (loads pending: the column stands at W/2 and the ring starts at angle 0).
TEST_F(Stage5, Kind19Phase5ReleaseLineAndRestingRing) {
    Start(19, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(51);  // t = 50
    const double up = static_cast<double>(Atan2_float(-100.0f, 0.0f));
    std::vector<Bullet_rec*> line = Fired_last_frame(*boss, 0);
    ASSERT_EQ(line.size(), 40u);
    Expect_fields(*line[0], {.row = "19_5 line first", .graphic = 15, .x = 200.0f, .y = 99.0f, .speed = 1.0f,
                             .angle = up, .value = 30000, .grace = 200, .draw_mode = 1.0f});
    Expect_fields(*line[39], {.row = "19_5 line last", .graphic = 15, .x = 200.0f, .y = 100.0f - (1.0f + 0.3f * 39),
                              .speed = 1.0f + 0.3f * 39, .angle = up, .grace = 200});
    std::vector<Bullet_rec*> ring = Fired_last_frame(*boss, 3);
    ASSERT_EQ(ring.size(), 3u);
    Bullet_rec& r0 = *ring[0];
    Bullet_rec& r2 = *ring[2];
    const double a2 = Two_pi / 3 * 2;
    Expect_fields(r0, {.row = "19_5 ring first", .graphic = 8, .x = 220.0f, .y = 0.0f, .speed = 0.0f, .angle = 0.0,
                       .value = 30000, .draw_mode = 1.0f});
    Expect_fields(r2, {.row = "19_5 ring last", .graphic = 8, .x = 200.0f + 20.0f * static_cast<float>(std::cos(a2)),
                       .y = 20.0f * static_cast<float>(std::sin(a2)), .speed = 0.0f, .angle = a2});
    Run(59);  // age 59: still resting
    EXPECT_EQ(r0.speed, 0.0f);
    EXPECT_NEAR(r0.pos->x, 220.0f, 1e-4);
    Run(11);  // ages 60 to 70: eleven gains, each moved at once
    float speed = 0.0f, x = 220.0f;
    for (int k = 0; k < 11; ++k) {
        speed += 0.019999999552965164f;
        x += speed;
    }
    Expect_fields(r0, {.row = "19_5 ring age 70", .state = 3, .x = x, .y = 0.0f, .speed = speed, .angle = 0.0});
}

// Kind 19 phase 7 with the loads done: the marker of t = 0 lies at its two drawn radii along its drawn
// angle; at t = 50 the new marker draws first, then the shot's angle and value, then the L + 4 bolts'
// values; the bolts fly from the boss towards the old marker at speeds i + 1 and grow 6 a frame to 70.
TEST_F(Stage5, Kind19Phase7BoltsFlyAtTheDrawnMarker) {
    Start(19, 7, 0);
    boss_test::Game_draws d = boss_test::Reseed(142);
    const double a = d.Sym_double(Two_pi);
    const float rx = 100.0f + d.Sym_float(400.0f / 6.0f), ry = 110.0f + d.Sym_float(440.0f / 6.0f);
    const int marker_value = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 4u);
    const Float_pair m{static_cast<float>(200.0f + rx * std::cos(a)), static_cast<float>(100.0f + ry * std::sin(a))};
    Bullet_rec& marker = boss->bullets->Rec(0);
    Expect_fields(marker, {.row = "19_7 marker", .graphic = 6, .state = 1, .x = m.x, .y = m.y, .value = marker_value});
    Run(49);  // t = 49
    boss_test::Game_draws e = boss_test::Reseed(143);
    e.Skip(4);  // the marker of t = 50
    const double shot_angle = e.Sym_double(Two_pi);
    const int shot_value = 2 * (30000 + e.Sym_int(10000));
    int bolt_value[4];
    for (int& v : bolt_value) v = 30000 + e.Sym_int(10000);
    Step();  // t = 50
    EXPECT_EQ(Draws(), 4u + 2u + 4u);
    const std::vector<Bullet_rec*> shots = Fired_last_frame(*boss, 2);
    ASSERT_EQ(shots.size(), 1u);
    Expect_fields(*shots[0], {.row = "19_7 scope shot", .graphic = 19, .x = m.x, .y = m.y, .speed = 0.0f,
                              .angle = shot_angle, .value = shot_value, .scale = 1.5 - 0.10000000149011612});
    const double to = static_cast<double>(Atan2_float(m.y - 100.0f, m.x - 200.0f));
    std::vector<Laser_rec*> bolts = Spawned_last_frame(*boss, 1);
    ASSERT_EQ(bolts.size(), 4u);
    Run(9);  // age 9: ten growths and ten steps
    for (int i : {0, 3}) {
        const float s = static_cast<float>(i + 1);
        Expect_fields(*bolts[static_cast<std::size_t>(i)],
                      {.row = "19_7 bolt age 9", .graphic = 4, .state = 1,
                       .x = 200.0f + 10.0f * s * static_cast<float>(std::cos(to)),
                       .y = 100.0f + 10.0f * s * static_cast<float>(std::sin(to)), .speed = s, .length = 70.0f,
                       .width = 10.0f, .hit_ratio = 0.5f, .angle = to, .value = bolt_value[i], .pos_tol = 2e-3f});
    }
}

// Kind 20 phase 5: the cross's bars grow a fifth of their reach 1.5 H over 100 frames and the rest over
// 10; at age 150 each sprouts two children across it, r = s0/8 off its centre (loads pending), whose
// reach is the parent's length and which grow at once in the same walk.
TEST_F(Stage5, Kind20Phase5ChildBarsStandAcrossTheirParentAndGrow) {
    Start(20, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(151);  // t = 150
    float parent = 20.0f;
    const float reach = 1.5f * 440.0f;
    for (int g = 0; g < 110; ++g) parent += g < 100 ? reach / 5.0f / 100.0f : reach * 4.0f / 5.0f / 10.0f;
    EXPECT_EQ(boss->lasers->Get_laser(0).length, parent);
    std::vector<Laser_rec*> kids = Spawned_last_frame(*boss, 2);
    ASSERT_EQ(kids.size(), 4u);
    // Bar 0 points along pi/2: its children stand at (x, y +- 82.5), across it along pi.
    const float r = reach / 8.0f;
    const double theta = 1.5707963267945;
    Run(9);  // child age 9: ten growths of s0 / 5 / 100
    float length = 20.0f;
    for (int g = 0; g < 10; ++g) length += parent / 5.0f / 100.0f;
    for (int k : {0, 1}) {
        Expect_fields(*kids[static_cast<std::size_t>(k)],
                      {.row = k == 0 ? "20_5 child 0" : "20_5 child 1", .graphic = 5, .state = 2,
                       .x = 200.0f + r * static_cast<float>(std::cos(theta + k * Pi)),
                       .y = 100.0f + r * static_cast<float>(std::sin(theta + k * Pi)), .speed = 0.0f, .length = length,
                       .width = 20.0f, .hit_ratio = 1.0f, .angle = theta + Half_pi, .value = 30000,
                       .colour_override = 0, .a1 = parent});
    }
}

// Kind 20 phase 5's draws with the loads done: the cross's angle and its two values at t = 0; at age 150
// each bar draws, per child, its distance and then its value.
TEST_F(Stage5, Kind20Phase5CrossAndChildDrawsInOrder) {
    Start(20, 5, 0);
    boss_test::Game_draws d = boss_test::Reseed(144);
    const double a = d.Sym_double(Two_pi);
    const int v0 = 30000 + d.Sym_int(10000), v1 = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 3u);
    Expect_fields(boss->lasers->Get_laser(0), {.row = "20_5 bar 0", .angle = a + 1.5707963267945, .value = v0});
    Expect_fields(boss->lasers->Get_laser(1), {.row = "20_5 bar 1", .angle = a + 2 * 1.5707963267945, .value = v1});
    Run(149);
    boss_test::Game_draws e = boss_test::Reseed(145);
    float r[4];
    int v[4];
    for (int k = 0; k < 4; ++k) {
        r[k] = e.Sym_float(660.0f / 8.0f) + 660.0f / 8.0f;
        v[k] = 30000 + e.Sym_int(10000);
    }
    Step();  // t = 150
    EXPECT_EQ(Draws(), 8u);
    std::vector<Laser_rec*> kids = Spawned_last_frame(*boss, 2);
    ASSERT_EQ(kids.size(), 4u);
    const double th1 = a + 2 * 1.5707963267945;  // bar 1, its second child on the far side
    Expect_fields(*kids[3], {.row = "20_5 last child", .x = 200.0f + r[3] * static_cast<float>(std::cos(th1 + Pi)),
                             .y = 100.0f + r[3] * static_cast<float>(std::sin(th1 + Pi)), .angle = th1 + Half_pi,
                             .value = v[3]});
    EXPECT_EQ(kids[0]->value, v[0]);
}

// Kind 21's glides, worked with every draw 0: a bullet planted where the glide finds it, its place part
// way and after the glide, and the speed it leaves with.
TEST_F(Stage5, Kind21GlideRows) {
    struct Row {
        const char* row;
        int phase, t0, state, age;
        float x, y;
        double angle;
        float speed;
        int frames;  // from t0
        Want want;
    };
    const float s1 = (300.0f - 220.0f) / 60.0f;  // phase 1 at L = 0: h = 60
    float y1 = 300.0f;
    for (int k = 0; k < 30; ++k) y1 -= s1;
    float y1_end = 300.0f;
    for (int k = 0; k < 120; ++k) y1_end -= s1;
    const Row rows[] = {
        // Phase 1: halted at f = 150, 30 steps of (y - H/2)/60 up.
        {"21_1 mid glide", 1, 150, 1, 100, 100.0f, 300.0f, 0.3, 2.0f, 30,
         {.state = 1, .x = 100.0f, .y = y1, .speed = 0.0f, .angle = 0.3, .colour_override = 0, .w3 = 2.0f}},
        // ... and at f = 269 the 120th step, then the old speed and one move at it.
        {"21_1 glide end", 1, 150, 1, 100, 100.0f, 300.0f, 0.3, 2.0f, 120,
         {.state = 1, .x = 100.0f + 2.0f * static_cast<float>(std::cos(0.3)),
          .y = y1_end + 2.0f * static_cast<float>(std::sin(0.3)), .speed = 2.0f, .angle = 0.3, .colour_override = -1}},
        // Phase 3 at L = 0 (g = 150, h = 75): from x = 50 by 2 a frame; mirrored at f = 75.
        {"21_3 before the turn", 3, 0, 0, 5, 50.0f, 300.0f, 0.3, 2.0f, 75,
         {.state = 1, .x = 200.0f, .y = 300.0f, .speed = 0.0f, .angle = 0.3, .colour_override = 0, .w3 = 2.0f}},
        {"21_3 after the turn", 3, 0, 0, 5, 50.0f, 300.0f, 0.3, 2.0f, 76,
         {.state = 1, .x = 202.0f, .y = 300.0f, .speed = 0.0f, .angle = Pi - 0.3}},
        {"21_3 glide end", 3, 0, 0, 5, 50.0f, 300.0f, 0.3, 2.0f, 150,
         {.state = 0, .x = 350.0f + 2.0f * static_cast<float>(std::cos(Pi - 0.3)),
          .y = 300.0f + 2.0f * static_cast<float>(std::sin(Pi - 0.3)), .speed = 2.0f, .angle = Pi - 0.3,
          .colour_override = -1}},
        // Phase 5: from (100, 120) by (4, 4) a frame through the centre; mirrored at f = 125; away at
        // f = 149 in state 2 at 0.6.
        {"21_5 at the centre", 5, 100, 1, 5, 100.0f, 120.0f, 0.5, 8.0f, 25,
         {.state = 1, .x = 200.0f, .y = 220.0f, .speed = 0.0f, .angle = 0.5, .colour_override = 0}},
        {"21_5 mirrored", 5, 100, 1, 5, 100.0f, 120.0f, 0.5, 8.0f, 26,
         {.state = 1, .x = 204.0f, .y = 224.0f, .speed = 0.0f, .angle = -0.5}},
        {"21_5 glide end", 5, 100, 1, 5, 100.0f, 120.0f, 0.5, 8.0f, 50,
         {.state = 2, .x = 300.0f + 0.6f * static_cast<float>(std::cos(-0.5)),
          .y = 320.0f + 0.6f * static_cast<float>(std::sin(-0.5)), .speed = 0.6f, .angle = -0.5,
          .colour_override = -1}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.row);
        Start(21, r.phase, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        boss->body1->t = r.t0;
        Bullet_rec& b = plant(*boss, r.x, r.y, 3, r.state, r.angle, r.speed);
        b.frame = r.age;
        Run(r.frames);
        Want w = r.want;
        w.row = r.row;
        Expect_fields(b, w);
    }
    // Phase 0's single loose shot at L = 0 leaves straight up at speed 1, bounces off the top at
    // y = -1 (age 101; y = 0 does not) and comes down in state 1.
    Start(21, 0, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 351;  // e = 351, t % 9 = 0
    Step();
    std::vector<Bullet_rec*> shot = Fired_last_frame(*boss);
    ASSERT_EQ(shot.size(), 1u);
    Bullet_rec& b = *shot[0];
    Expect_fields(b, {.row = "21_0 loose shot", .graphic = 10, .state = 0, .x = 200.0f, .y = 99.0f, .speed = 1.0f,
                      .angle = Half_pi - Pi, .grace = 100});
    Run(100);  // age 100: at y = 0, not yet bounced
    Expect_fields(b, {.row = "21_0 at the top", .state = 0, .y = -1.0f, .angle = Half_pi - Pi});
    Step();  // age 101 at y = -1
    Expect_fields(b, {.row = "21_0 bounced", .state = 1, .x = 200.0f, .y = 0.0f, .angle = Pi - Half_pi});
    Run(49);
    Expect_fields(b, {.row = "21_0 falling", .state = 1, .x = 200.0f, .y = 49.0f, .speed = 1.0f, .angle = Half_pi});
}

// Kind 22 phase 3, with every draw 0: pick 0's rings curl by pi/100 a frame while younger than 150 (state 1
// one way, state 2 the other), the fast bullets of picks 1 to 3 lose 1 a frame for five frames, and the
// short lasers of pick 4 grow by 6.6666665 for 30 frames.
TEST_F(Stage5, Kind22Phase3PickSteering) {
    Start(22, 3, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Bullet_rec& one = plant(*boss, 100.0f, 300.0f, 10, 1, 0.5, 1.5f);
    Bullet_rec& two = plant(*boss, 300.0f, 300.0f, 10, 2, 0.5, 1.5f);
    Bullet_rec& late = plant(*boss, 100.0f, 200.0f, 10, 1, 0.5, 1.5f);
    late.frame = 148;
    Bullet_rec& fast = plant(*boss, 200.0f, 200.0f, 21, 3, 0.0, 6.5f);
    Laser_rec& bolt = boss->lasers->Get_laser(boss->lasers->Spawn());
    *bolt.pos = Float_pair{200.0f, 300.0f};
    bolt.length = 10.0f;
    bolt.width = 10.0f;
    bolt.speed = 0.0f;
    bolt.state = 0;
    Run(20);  // t = 19: no attack before t = 100
    const double pi100 = 0.03141592653589;
    float x1 = 100.0f, y1 = 300.0f, x2 = 300.0f, y2 = 300.0f;
    for (int g = 1; g <= 20; ++g) {
        x1 += 1.5f * static_cast<float>(std::cos(0.5 + g * pi100));
        y1 += 1.5f * static_cast<float>(std::sin(0.5 + g * pi100));
        x2 += 1.5f * static_cast<float>(std::cos(0.5 - g * pi100));
        y2 += 1.5f * static_cast<float>(std::sin(0.5 - g * pi100));
    }
    Expect_fields(one, {.row = "22_3 curl state 1", .x = x1, .y = y1, .speed = 1.5f, .angle = 0.5 + 20 * pi100,
                        .angle_tol = 1e-9});
    Expect_fields(two, {.row = "22_3 curl state 2", .x = x2, .y = y2, .speed = 1.5f, .angle = 0.5 - 20 * pi100,
                        .angle_tol = 1e-9});
    Expect_fields(late, {.row = "22_3 curl stops at 150", .angle = 0.5 + 2 * pi100, .angle_tol = 1e-9});
    // 6.5 - 5 after ages 0 to 4, moved 5.5 + 4.5 + 3.5 + 2.5 + 1.5 + 15 x 1.5.
    Expect_fields(fast, {.row = "22_3 fast bullet", .x = 200.0f + 17.5f + 15 * 1.5f, .y = 200.0f, .speed = 1.5f});
    float length = 10.0f;
    for (int g = 0; g < 20; ++g) length += 6.6666665f;
    EXPECT_EQ(bolt.length, length);
    Run(15);  // ages 20 to 34: ten more growths, then none
    for (int g = 20; g < 30; ++g) length += 6.6666665f;
    EXPECT_EQ(bolt.length, length);
    EXPECT_NEAR(length, 210.0f, 1e-3);
}

// Kind 22 phase 3 at L = 0 with the loads done from t = 160 (i = 0): one Rand_upto(5) for the pick, then
// the picked attack's draws.
TEST_F(Stage5, Kind22Phase3PickDrawnThenItsAttack) {
    for (const int seed : {155, 151, 152, 171, 161, 153}) {  // picks 0 to 5 in turn
        SCOPED_TRACE(seed);
        Start(22, 3, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(160);  // t = 159
        Singleton<m_ASync>::Get().loads_pending = 0;
        boss_test::Game_draws d = boss_test::Reseed(seed);
        const int pick = d.Get(5);
        // Values only, except pick 3's angle and speed per bullet: 19, 3 x 4, 9 x 4, 23 x 3, 15, 3.
        const int draws[6] = {19, 12, 36, 69, 15, 3};
        const int first_value = 30000 + (pick == 3 ? (d.Skip(2), d.Sym_int(10000)) : d.Sym_int(10000));
        Step();
        EXPECT_EQ(Draws(), 1u + static_cast<std::uint64_t>(draws[pick])) << pick;
        if (pick == 4) {
            std::vector<Laser_rec*> l = Spawned_last_frame(*boss, 0);
            ASSERT_EQ(l.size(), 15u);
            EXPECT_EQ(l[0]->value, first_value);
        } else {
            const int graphic[6] = {10, 21, 21, 12, 0, 19};
            std::vector<Bullet_rec*> b = Fired_last_frame(*boss);
            ASSERT_FALSE(b.empty());
            EXPECT_EQ(b[0]->graphic, graphic[pick]) << pick;
            EXPECT_EQ(b[0]->value, first_value) << pick;
        }
    }
}

// Kind 22 phase 5: the beam of f = 100 comes to rest 493 px up from H + 300; at its age 100 (t = 200)
// it sheds two bullets (x, y, angle, speed, value each) and then its ring of 2L + 12 (one base angle,
// then the values), after the frame's two marks (an offset and the mark's own turn each).
TEST_F(Stage5, Kind22Phase5ShedRingLeavesTheRestingBeam) {
    Start(22, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(200);  // t = 199
    Singleton<m_ASync>::Get().loads_pending = 0;
    boss_test::Game_draws d = boss_test::Reseed(154);
    d.Skip(4);
    int shed_dx[2], shed_dy[2];
    double shed_angle[2];
    float shed_speed[2];
    for (int k = 0; k < 2; ++k) {
        shed_dx[k] = d.Sym_int(50);
        shed_dy[k] = d.Sym_int(50);
        shed_angle[k] = d.Sym_double(Two_pi);
        shed_speed[k] = d.Sym_float(0.5f) + 1.5f;
        d.Skip(1);
    }
    const double r0 = d.Sym_double(Two_pi);
    d.Skip(11);
    const int last_value = 30000 + d.Sym_int(10000);
    Step();  // t = 200
    EXPECT_EQ(Draws(), 4u + 10u + 13u);
    float speed = 34.0f, y = 740.0f;
    for (int a = 0; a < 30; ++a) {
        speed -= 1.1333333f;
        y -= speed;
    }
    ASSERT_EQ(Lasers(1), 1);
    EXPECT_NEAR(Live_lasers()[0]->pos->y, y, 1e-3);
    EXPECT_NEAR(y, 247.0f, 1e-2);
    std::vector<Bullet_rec*> shed = Fired_last_frame(*boss);
    ASSERT_EQ(shed.size(), 14u);
    Expect_fields(*shed[1], {.row = "22_5 shed 1", .graphic = 3, .state = 0,
                             .x = 200.0f + shed_dx[1] + shed_speed[1] * static_cast<float>(std::cos(shed_angle[1])),
                             .y = y + shed_dy[1] + shed_speed[1] * static_cast<float>(std::sin(shed_angle[1])),
                             .speed = shed_speed[1], .angle = shed_angle[1], .draw_mode = 1.0f});
    Bullet_rec& last = *shed[13];
    const double a11 = Two_pi / 12 * 11 + r0;
    Expect_fields(last, {.row = "22_5 ring last", .graphic = 10, .state = 0,
                         .x = 200.0f + 1.6f * static_cast<float>(std::cos(a11)),
                         .y = y + 1.6f * static_cast<float>(std::sin(a11)), .speed = 1.6f, .angle = a11,
                         .value = last_value, .draw_mode = 1.0f});
    Run(10);  // not steered: eleven steps in a straight line
    Expect_fields(last, {.row = "22_5 ring last flies on", .x = 200.0f + 11 * 1.6f * static_cast<float>(std::cos(a11)),
                         .y = y + 11 * 1.6f * static_cast<float>(std::sin(a11)), .speed = 1.6f, .angle = a11,
                         .pos_tol = 2e-3f});
}

// Kind 22 phase 6: a seed on one hitting beam (angle 0) splits into two cross flashes, which widen by 1.6
// for five frames, hit from 5 to 9 and narrow from 10, and two sparks that fly along pi/8 and 5pi/8 at 2
// (every draw 0), falling by 0.025 more each frame and spinning pi/20 a frame.
TEST_F(Stage5, Kind22Phase6SplitCrossAndSparksSteered) {
    Start(22, 6, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 1;  // no seeds, no beams
    const int i = boss->lasers->Spawn();
    Laser_rec& c = boss->lasers->Get_laser(i);
    *c.pos = Float_pair{100.0f, 300.0f};
    c.angle = 0.0;
    c.length = 1500.0f;
    c.width = 10.0f;
    c.speed = 0.0f;
    c.state = 1;
    c.hits_on = 1;
    c.hit_ratio = 1.0f;
    c.frame = 56;
    c.aux1 = 0.0f;
    boss->lasers->Update();
    Bullet_rec& seed = boss->bullets->Rec(boss->bullets->Fire_bullet(100.0f, 300.0f, 59));
    seed.state = 2;
    seed.speed = 0.0f;
    Step();
    EXPECT_EQ(seed.active, 0);
    std::vector<Laser_rec*> cross = Spawned_last_frame(*boss, 0), sparks = Spawned_last_frame(*boss, 6);
    ASSERT_EQ(cross.size(), 2u);
    ASSERT_EQ(sparks.size(), 2u);
    Expect_fields(*cross[1], {.row = "22_6 cross 1", .x = 100.0f, .y = 300.0f, .speed = 0.0f, .length = 120.0f,
                              .width = 2.0f + 1.6f, .angle = Half_pi, .colour_override = 0, .hits_on = 0});
    const double s0 = 0.392699081698625, s1 = 1.963495408493625;
    Float_pair at0{100.0f + 12.5f * static_cast<float>(std::cos(0.78539816339725)),
                   300.0f + 12.5f * static_cast<float>(std::sin(0.78539816339725))};
    Run(9);  // sparks at age 9: ten steps of 2 along their second angles, ten gains of gravity
    float vy = 0.0f, y = at0.y;
    for (int k = 0; k < 10; ++k) {
        vy += 0.02499999850988388f;
        y += 2.0f * static_cast<float>(std::sin(s0)) + vy;
    }
    Expect_fields(*sparks[0], {.row = "22_6 spark 0 age 9", .graphic = 26, .state = 6,
                               .x = at0.x + 10 * 2.0f * static_cast<float>(std::cos(s0)), .y = y,
                               .speed = 2.0f, .length = 25.0f, .width = 25.0f, .angle = 10 * 0.15707963267945,
                               .colour_override = 0, .use_move_angle = 1, .move_angle = s0, .pos_tol = 2e-3f});
    EXPECT_NEAR(sparks[1]->move_angle, s1, 1e-12);
    Expect_fields(*cross[0], {.row = "22_6 cross at age 9", .width = 10.0f, .angle = 0.0, .hits_on = 1});
    Step();  // age 10: hits off, narrowing
    Expect_fields(*cross[0], {.row = "22_6 cross at age 10", .width = 10.0f - 1.6f, .hits_on = 0});
}

// Kind 22 phase 7 (every draw 0): the left orb comes in to its rest point (30, 180) by age 150, aims at
// the player until v = 249, then with its aim frozen shoots out 50 px a frame for ten frames and back.
TEST_F(Stage5, Kind22Phase7OrbLungesAlongItsFrozenAim) {
    Start(22, 7, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    Laser_rec& orb = boss->lasers->Get_laser(0);
    ASSERT_EQ(orb.state, 1);
    const double aim = static_cast<double>(Atan2_float(400.0f - 180.0f, 200.0f - 30.0f));
    Run(509);  // age 509: v = 359, ten lunges
    Expect_fields(orb, {.row = "22_7 lunge out", .graphic = 77, .x = 30.0f + 550.0f * static_cast<float>(std::cos(aim)),
                        .y = 180.0f + 550.0f * static_cast<float>(std::sin(aim)), .anchor_x = 30.0f, .anchor_y = 180.0f,
                        .orbit_radius = 550.0f, .orbit_angle = aim, .pos_tol = 2e-3f, .angle_tol = 1e-6});
    player = Float_pair{100.0f, 300.0f};  // the aim stays frozen
    Run(10);  // v = 369: back to 50
    Expect_fields(orb, {.row = "22_7 lunge back", .orbit_radius = 50.0f, .orbit_angle = aim});
    Step();  // v = 370: it aims again
    Expect_fields(orb, {.row = "22_7 aims again", .orbit_angle = static_cast<double>(Atan2_float(120.0f, 70.0f))});
}

// Kind 23 phase 4 with the loads done: at t = 0 only the move's tries draw; at t = 50 the L + 3 by six
// aimed shots come from the trail points, the five old ones still on the boss's start and the newest on
// the boss after 50 steps of its 150-frame move; one value draw each.
TEST_F(Stage5, Kind23Phase4VolleyFromTheTrailPoints) {
    Start(23, 4, 0);
    boss_test::Game_draws d = boss_test::Reseed(155);
    const boss_test::Hop h = boss_test::Foresee_hop(d, 200.0f, 100.0f, 20.0, 20.0, 380.0, 200.0, 200.0);
    Step();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries));
    Run(49);  // t = 49
    boss_test::Game_draws e = boss_test::Reseed(156);
    int v[18];
    for (int& x : v) x = 30000 + e.Sym_int(10000);
    Step();  // t = 50
    EXPECT_EQ(Draws(), 18u);
    const Float_pair b{boss_test::Move_at(200.0f, h.x, 150, 49), boss_test::Move_at(100.0f, h.y, 150, 49)};
    EXPECT_NEAR(boss->body1->pos->x, b.x, 1e-3);
    std::vector<Bullet_rec*> shots = Fired_last_frame(*boss);
    ASSERT_EQ(shots.size(), 18u);
    const double a0 = static_cast<double>(Atan2_float(300.0f, 0.0f));
    const double a5 = static_cast<double>(Atan2_float(400.0f - b.y, 200.0f - b.x));
    // j = 0, c = 0 first; j = 2, c = 5 last.
    Expect_fields(*shots[0], {.row = "23_4 oldest point", .graphic = 10, .state = 0, .x = 200.0f, .y = 101.5f,
                              .speed = 1.5f, .angle = a0, .value = v[0], .grace = 0, .draw_mode = 1.0f});
    Expect_fields(*shots[17], {.row = "23_4 newest point", .graphic = 10, .x = b.x + 3.5f * static_cast<float>(std::cos(a5)),
                               .y = b.y + 3.5f * static_cast<float>(std::sin(a5)), .speed = 3.5f, .angle = a5,
                               .value = v[17], .pos_tol = 2e-3f});
    EXPECT_EQ(flashes_in(flashes, 5), 3);
}

// Kind 23 phase 5 (every draw 0): the satellites ride out from the boss at 1 px a frame on a ring that turns
// pi/500 a frame, with their drawn colour cycling every 35 frames; satellite 7's shots fall ever faster.
TEST_F(Stage5, Kind23Phase5SatelliteRideAndFallingShot) {
    Start(23, 5, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(101);  // t = 100
    const double g3 = 3 * Two_pi / 7 + 100 * 3.141592653589 / 500;
    Bullet_rec* sat = nullptr;
    for (Bullet_rec* r : Live_bullets())
        if (r->state == 4) sat = r;
    ASSERT_NE(sat, nullptr);
    Expect_fields(*sat, {.row = "23_5 satellite 4 at t 100", .graphic = 60,
                         .x = 200.0f + static_cast<float>(std::cos(g3)) * 100.0f,
                         .y = 100.0f + static_cast<float>(std::sin(g3)) * 100.0f, .speed = 0.0f, .colour_override = 2});
    // The ring of t = 100 (state 8, sense 0 for even i) turns pi/100 a frame.
    std::vector<Bullet_rec*> ring = Fired_last_frame(*boss, 8);
    ASSERT_EQ(ring.size(), 15u);
    Expect_fields(*ring[0], {.row = "23_5 ring first", .graphic = 8, .speed = 2.0f, .angle = 0.03141592653589,
                             .grace = 200, .w3 = 0.0f});
    Expect_fields(*ring[1], {.row = "23_5 ring second", .angle = Two_pi / 15 - 0.03141592653589, .w3 = 1.0f});
    Run(100);  // t = 200: satellite 7 (age 200, 200 % 8 = 0) drops its first shot
    Bullet_rec* drop = nullptr;
    for (Bullet_rec* r : Fired_last_frame(*boss, 9)) drop = r;
    ASSERT_NE(drop, nullptr);
    const double g6 = 6 * Two_pi / 7 + 200 * 3.141592653589 / 500;
    const Float_pair p7{200.0f + static_cast<float>(std::cos(g6)) * 150.0f,
                        100.0f + static_cast<float>(std::sin(g6)) * 150.0f};
    Run(9);  // age 9
    float vy = 0.0f, y = p7.y;
    for (int k = 0; k < 10; ++k) {
        vy += 0.01f;
        y += 1.5f * static_cast<float>(std::sin(-Half_pi)) + vy;
    }
    Expect_fields(*drop, {.row = "23_5 falling shot", .graphic = 21, .state = 9, .x = p7.x, .y = y, .speed = 1.5f,
                          .angle = -Half_pi, .draw_mode = 0.0f, .vy = vy, .pos_tol = 2e-3f});
}

// Kind 23 phase 5's first frame with the loads done: the unused draw, the seven satellites' values, then
// the ring's base angle and its values.
TEST_F(Stage5, Kind23Phase5FirstFrameDraws) {
    Start(23, 5, 0);
    boss_test::Game_draws d = boss_test::Reseed(157);
    d.Skip(1);
    int sat[7];
    for (int& v : sat) v = 30000 + d.Sym_int(10000);
    const double a = d.Sym_double(Two_pi);
    d.Skip(14);
    const int last = 30000 + d.Sym_int(10000);
    Step();
    EXPECT_EQ(Draws(), 1u + 7u + 1u + 15u);
    std::vector<Bullet_rec*> s = Fired_last_frame(*boss);
    ASSERT_EQ(s.size(), 22u);
    Expect_fields(*s[0], {.row = "23_5 satellite 1", .graphic = 60, .state = 1, .value = sat[0]});
    Expect_fields(*s[6], {.row = "23_5 satellite 7", .graphic = 60, .state = 7, .value = sat[6]});
    // i = 14, sense 0: already turned once by the walk of its frame.
    Expect_fields(*s[21], {.row = "23_5 ring last", .graphic = 8, .state = 8, .angle = 14 * Two_pi / 15 + a + 0.03141592653589,
                           .value = last});
}

// Kind 23 phase 7 at t = 5 (circle radius 4 x 5 + 10 = 30), every draw 0: a ring bullet 40 px out is let go:
// it becomes a graphic-19 bullet of state 3 at speed 2, still takes its turn of the frame, and forks one
// bullet at its angle + pi/6; one 15 px out stays and turns the other way. At t = 120 with the loads done the
// first ring draws its base, then a colour and a value per bullet, and each of its 25 bullets one more as
// it is drawn in mode 3.
TEST_F(Stage5, Kind23Phase7TransformAndFork) {
    Start(23, 7, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    boss->body1->t = 5;
    Bullet_rec& out = plant(*boss, 240.0f, 100.0f, 3, 1, 0.3, 0.5f);
    Bullet_rec& in = plant(*boss, 215.0f, 100.0f, 3, 2, 0.3, 0.5f);
    Step();
    const double pi100 = 0.03141592653589, pi6 = 3.141592653589 / 6;
    Expect_fields(out, {.row = "23_7 let go", .graphic = 19, .state = 3,
                        .x = 240.0f + 2.0f * static_cast<float>(std::cos(0.3 + pi100)),
                        .y = 100.0f + 2.0f * static_cast<float>(std::sin(0.3 + pi100)), .speed = 2.0f, .angle = 0.3 + pi100});
    Expect_fields(in, {.row = "23_7 held", .graphic = 3, .state = 2, .speed = 0.5f, .angle = 0.3 - pi100});
    std::vector<Bullet_rec*> fork = Fired_last_frame(*boss, 3);
    ASSERT_EQ(fork.size(), 2u);
    Expect_fields(*fork[1], {.row = "23_7 fork", .graphic = 19, .x = 240.0f + 2.0f * static_cast<float>(std::cos(0.3 + pi6)),
                             .y = 100.0f + 2.0f * static_cast<float>(std::sin(0.3 + pi6)), .speed = 2.0f, .angle = 0.3 + pi6,
                             .grace = 0, .draw_mode = 3.0f});
    Run(10);  // state 3 is not steered: straight on
    Expect_fields(out, {.row = "23_7 let go flies on", .x = 240.0f + 11 * 2.0f * static_cast<float>(std::cos(0.3 + pi100)),
                        .angle = 0.3 + pi100, .pos_tol = 2e-3f});
    Start(23, 7, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run(120);  // t = 119
    Singleton<m_ASync>::Get().loads_pending = 0;
    boss_test::Game_draws d = boss_test::Reseed(158);
    const double a = d.Sym_double(Two_pi);
    int colour[25], value[25];
    for (int i = 0; i < 25; ++i) {
        colour[i] = d.Get(6);
        value[i] = 30000 + d.Sym_int(10000);
    }
    Step();  // t = 120, the first multiple of 24 from 100
    EXPECT_EQ(Draws(), 1u + 50u + 25u);
    std::vector<Bullet_rec*> ring = Fired_last_frame(*boss);
    ASSERT_EQ(ring.size(), 25u);
    ASSERT_EQ(flashes.size(), 25u);
    EXPECT_EQ(flashes[0].colour, colour[0]);
    EXPECT_EQ(flashes[24].colour, colour[24]);
    Expect_fields(*ring[24], {.row = "23_7 ring last", .state = 1, .speed = 0.5f, .angle = 24 * Two_pi / 6 + a + pi100,
                              .value = value[24], .draw_mode = 3.0f});
}

// The first frames of kinds 19 to 21 and 23 with the loads done: how many numbers each phase draws, in
// which order, and what the first objects take from them.
TEST_F(Stage5, FirstFrameDrawsOfKinds19To21And23) {
    using boss_test::Foresee_hop;
    using boss_test::Game_draws;
    using boss_test::Reseed;
    // Kind 19: the three-graphic ring (base, then 30 values) and then the markers' values.
    struct Ring_row {
        int phase;
        unsigned markers;
        double turn;  // the turning ring's first step (phase 4)
    };
    for (const Ring_row r : {Ring_row{0, 1, 0.0}, Ring_row{2, 1, 0.0}, Ring_row{4, 3, 0.020943951023926665}}) {
        SCOPED_TRACE(r.phase);
        Start(19, r.phase, 0);
        Game_draws d = Reseed(201 + r.phase);
        const double a = d.Sym_double(Two_pi);
        const int v0 = 30000 + d.Sym_int(10000);
        d.Skip(29);
        const int marker = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 31u + r.markers);
        Expect_fields(boss->bullets->Rec(0), {.row = "19 ring 0", .graphic = 19, .speed = 1.5f, .angle = a + r.turn, .value = v0});
        EXPECT_EQ(boss->bullets->Rec(30).value, marker);
        EXPECT_EQ(boss->bullets->Rec(30).state, 1);
    }
    {  // 19_3: the move's tries (distance 300), then the marker's value
        Start(19, 3, 0);
        Game_draws d = Reseed(205);
        const boss_test::Hop h = Foresee_hop(d, 200.0f, 100.0f, 20.0, 20.0, 380.0, 420.0, 300.0);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries) + 1u);
    }
    {  // 19_6: the ring (base, 30 values), then four markers' values
        Start(19, 6, 0);
        Reseed(206);
        Step();
        EXPECT_EQ(Draws(), 31u + 4u);
    }
    {  // 20_0: one bullet: angle, speed, colour, value; it brakes by 0.5 in its first walk
        Start(20, 0, 0);
        Game_draws d = Reseed(207);
        const double a = d.Sym_double(Two_pi);
        const float s = d.Sym_float(5.0f) + 10.0f;
        const int colour = d.Get(7);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "20_0 bullet", .graphic = 7, .state = 1, .speed = s - 0.5f, .angle = a,
                                              .value = v, .colour_override = 0});
        ASSERT_EQ(flashes.size(), 1u);
        EXPECT_EQ(flashes[0].colour, colour);
    }
    {  // 20_1: the bullet round the player (angle, colour, value), then the row (x, and colour and value each)
        Start(20, 1, 0);
        Game_draws d = Reseed(208);
        const double a = d.Sym_double(Two_pi);
        d.Skip(2);
        const float x0 = d.Sym_float(200.0f) + 200.0f;
        Step();
        EXPECT_EQ(Draws(), 3u + 1u + 15u * 2u);
        Expect_fields(boss->bullets->Rec(0),
                      {.row = "20_1 bullet", .x = 200.0f + static_cast<float>(30.0 * std::cos(a)) + 9.0f * static_cast<float>(std::cos(a)),
                       .y = 400.0f + static_cast<float>(30.0 * std::sin(a)) + 9.0f * static_cast<float>(std::sin(a)),
                       .speed = 9.0f, .angle = a, .pos_tol = 2e-3f});
        // Row bullet 7 (slot 8), 10 px apart from x0 - 25 (L + 3); the row's ends may already be culled.
        Expect_fields(boss->bullets->Rec(8), {.row = "20_1 row 7", .graphic = 3, .state = 0, .x = x0 - 75.0f + 70.0f, .y = 1.5f});
    }
    {  // 20_2: the point redrawn (x, y) while it lies within 20 of the player on either axis, then
       // angle, colour and value
        Start(20, 2, 0);
        Game_draws d = Reseed(209);
        float x = 0.0f, y = 0.0f;
        int pairs = 0;
        do {
            x = d.Sym_float(200.0f) + 200.0f;
            y = d.Sym_float(220.0f) + 220.0f;
            ++pairs;
        } while (std::fabs(x - 200.0f) < 20.0f || std::fabs(y - 400.0f) < 20.0f);
        const double a = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 2u * static_cast<unsigned>(pairs) + 3u);
        Expect_fields(boss->bullets->Rec(0), {.row = "20_2 bullet", .x = x + 4.5f * static_cast<float>(std::cos(a)),
                                              .y = y + 4.5f * static_cast<float>(std::sin(a)), .speed = 4.5f, .angle = a});
    }
    {  // 20_3: the cross's x, y and sense, its two values, then the column's x and 30 colours and values
        Start(20, 3, 0);
        Game_draws d = Reseed(210);
        const float x = d.Sym_float(200.0f) + 200.0f;
        const float y = d.Sym_float(100.0f) + 100.0f;
        const int r = d.Sym_int(10);
        Step();
        EXPECT_EQ(Draws(), 3u + 2u + 1u + 60u);
        Expect_fields(boss->lasers->Get_laser(0), {.row = "20_3 bar 0", .x = x, .y = y + 1.0f,
                                                   .angle = 1.5707963267945 + (r < 0 ? 1.0 : -1.0) * 3.141592653589 / 240});
    }
    {  // 20_4: the seed's drift (x, y), angle and value
        Start(20, 4, 0);
        Game_draws d = Reseed(211);
        const float vx = d.Sym_float(3.0f);
        const float vy = d.Sym_float(1.5f) - 1.5f + 0.05f;
        const double a = d.Sym_double(Two_pi);
        Step();
        EXPECT_EQ(Draws(), 4u);
        Expect_fields(boss->bullets->Rec(0), {.row = "20_4 seed", .graphic = 10, .state = 2, .x = 200.0f + vx,
                                              .y = 100.0f + vy, .speed = 0.0f, .angle = a, .vx = vx, .vy = vy});
    }
    // Kind 21: values and jitters per bullet, and the moves' tries.
    {  // 21_0: the swinging fan, per bullet its jitter then its value
        Start(21, 0, 0);
        Game_draws d = Reseed(212);
        const double m = 3.141592653589 / 6;
        const double a = d.Sym_double(m) - (3 * m + 1.5707963267945);  // sin(0) = 0
        Step();
        EXPECT_EQ(Draws(), 12u);
        Expect_fields(boss->bullets->Rec(0), {.row = "21_0 fan 0", .graphic = 15, .speed = 2.0f, .angle = a});
    }
    {  // 21_1: 80 bullets of angle, speed and value
        Start(21, 1, 0);
        Game_draws d = Reseed(213);
        const double a = d.Sym_double(3.141592653589 / 80);
        const float s = d.Sym_float(1.0f) + 1.5f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 240u);
        Expect_fields(boss->bullets->Rec(0), {.row = "21_1 ring 0", .state = 1, .speed = s, .angle = a, .value = v});
    }
    {  // 21_2 and 21_3: the moves' tries, then (21_2) ten streams of two values
        Start(21, 2, 0);
        Game_draws d = Reseed(214);
        const boss_test::Hop h = Foresee_hop(d, 200.0f, 100.0f, 20.0, 50.0, 380.0, 150.0, 150.0);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(h.tries) + 20u);
        Start(21, 3, 0);
        Game_draws e = Reseed(215);
        const boss_test::Hop g = Foresee_hop(e, 200.0f, 100.0f, 20.0, 50.0, 380.0, 100.0, 100.0);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(g.tries));
    }
    {  // 21_4, 21_5, 21_7: values only (2 + 2, 2, 10 x 6); 21_6: the arrows' base, one value per arrow,
       // and one draw for each of its 60 bullets drawn in mode 3
        const struct {
            int phase;
            unsigned draws;
        } rows[] = {{4, 4u}, {5, 2u}, {6, 1u + 6u + 60u}, {7, 60u}};
        for (const auto& r : rows) {
            Start(21, r.phase, 0);
            Reseed(216 + r.phase);
            Step();
            EXPECT_EQ(Draws(), r.draws) << r.phase;
        }
    }
    {  // 23_6: two fountain bullets (x, drift, colour, value each), then the ring's base and 15 colours and
       // values, and 15 more as the ring is drawn in mode 3
        Start(23, 6, 0);
        Game_draws d = Reseed(223);
        const float x = d.Sym_float(4.0f);
        const float vy = d.Sym_float(1.0f) - 3.0f + 0.05f;
        Step();
        EXPECT_EQ(Draws(), 8u + 31u + 15u);
        Expect_fields(boss->bullets->Rec(0), {.row = "23_6 fountain 0", .graphic = 8, .state = 1, .x = x, .y = 120.0f + vy,
                                              .speed = 0.0f, .vy = vy});
    }
}

// Kind 22's first frames with the loads done.
TEST_F(Stage5, Kind22FirstFrameDrawsInOrder) {
    using boss_test::Game_draws;
    using boss_test::Reseed;
    {  // 22_0: per fountain bullet its course (within pi/4 of up), its speed, its value
        Start(22, 0, 0);
        Game_draws d = Reseed(241);
        const double up = d.Sym_double(0.78539816339725) - 1.5707963267945;
        const float s = d.Sym_float(3.0f) + 4.0f;
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 6u * 3u);
        const float vy = 0.07999999821186066f;
        Expect_fields(boss->bullets->Rec(0), {.row = "22_0 fountain 0", .graphic = 3, .state = 1,
                                              .x = 200.0f + s * static_cast<float>(std::cos(up)),
                                              .y = 100.0f + s * static_cast<float>(std::sin(up)) + vy, .speed = s,
                                              .angle = -1.5707963267945, .value = v, .grace = 100, .vy = vy,
                                              .use_move_angle = 1, .move_angle = up});
    }
    {  // 22_1: the two walls' values, then the six guards' (two before the laser walk, four after it)
        Start(22, 1, 0);
        Reseed(242);
        Step();
        EXPECT_EQ(Draws(), 8u);
    }
    {  // 22_2: per carrier its age, then its value; a carrier whose drawn age is a multiple of 22 lays its
       // two lines of 15 values at once
        Start(22, 2, 0);
        Game_draws d = Reseed(243);
        int lines = 0;
        for (int k = 0; k < 2; ++k) {
            lines += d.Sym_int(30) % 22 == 0 ? 1 : 0;
            d.Skip(1);
        }
        Step();
        EXPECT_EQ(Draws(), 4u + 30u * static_cast<unsigned>(lines));
    }
    {  // 22_4: the move's reach and tries, then eight arms' values and two guards'
        Start(22, 4, 0);
        Game_draws d = Reseed(244);
        const float reach = d.Sym_float(50.0f) + 100.0f;
        const boss_test::Hop h = boss_test::Foresee_hop(d, 200.0f, 100.0f, 20.0, 50.0, 380.0, 100.0, static_cast<double>(reach));
        Step();
        EXPECT_EQ(Draws(), 1u + static_cast<std::uint64_t>(h.tries) + 8u + 2u);
        EXPECT_EQ(boss->body1->mover->target_x, h.x);
    }
}

// Kind 23's other first volleys with the loads done.
TEST_F(Stage5, Kind23Phases0To3FirstVolleyDraws) {
    using boss_test::Game_draws;
    using boss_test::Reseed;
    {  // 23_0 at t = 60: the ring's offset once, then 11 values
        Start(23, 0, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(60);
        Singleton<m_ASync>::Get().loads_pending = 0;
        Reseed(251);
        Step();
        EXPECT_EQ(Draws(), 1u + 11u);
    }
    {  // 23_1: the move (distance 50: its first try always fits), the falling row's offset and 21 values,
       // then ring A's base and 40 values
        Start(23, 1, 0);
        Game_draws d = Reseed(252);
        const boss_test::Hop h = boss_test::Foresee_hop(d, 200.0f, 100.0f, 20.0, 20.0, 380.0, 200.0, 50.0);
        const float o = d.Sym_float(10.0f);
        const int row_value = 30000 + d.Sym_int(10000);
        d.Skip(20);
        const double a = d.Sym_double(Two_pi);
        const int ring_value = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(h.tries, 1);
        EXPECT_EQ(Draws(), 1u + 22u + 41u);
        Expect_fields(boss->bullets->Rec(0), {.row = "23_1 row 0", .graphic = 10, .state = 1, .x = o, .y = 1.5f,
                                              .speed = 1.5f, .value = row_value, .grace = 0});
        Expect_fields(boss->bullets->Rec(21), {.row = "23_1 ring A 0", .graphic = 3, .state = 3, .speed = 1.0f,
                                               .angle = a + 3.141592653589 / 80, .value = ring_value, .grace = 100});
    }
    {  // 23_2: the burst's base, then per bullet angle, speed, colour, value; and one draw for each of the
       // 16 as it is drawn in mode 3
        Start(23, 2, 0);
        Game_draws d = Reseed(253);
        const double a = d.Sym_double(Two_pi);
        const double ang = d.Sym_double(Two_pi / 16) + a;
        const float s = d.Sym_float(1.0f) + 4.5f;
        const int colour = d.Get(6);
        const int v = 30000 + d.Sym_int(10000);
        Step();
        EXPECT_EQ(Draws(), 1u + 64u + 16u);
        Expect_fields(boss->bullets->Rec(0), {.row = "23_2 burst 0", .graphic = 10, .state = 1, .speed = s - 0.05f,
                                              .angle = ang, .value = v, .draw_mode = 3.0f});
        ASSERT_EQ(flashes.size(), 16u);
        EXPECT_EQ(flashes[0].colour, colour);
    }
    {  // 23_3: the two fountains (x, y, drift, colour, state, value each), then the curtain's 7 lasers (x
       // and value each), each laser drawn in mode 3 taking one more
        Start(23, 3, 0);
        Game_draws d = Reseed(254);
        const float x = d.Sym_float(4.0f);
        const int dy = d.Sym_int(30);
        const float vy = d.Sym_float(1.0f) - 3.0f + 0.05f;
        d.Skip(1);
        const int state = d.Get(1) + 1;
        Step();
        EXPECT_EQ(Draws(), 6u + 6u + 14u + 7u);
        Expect_fields(boss->bullets->Rec(0), {.row = "23_3 left fountain", .graphic = 12, .state = state, .x = x,
                                              .y = 220.0f + static_cast<float>(dy) + vy, .speed = 0.0f, .vy = vy});
    }
}

// More first frames with the loads done: 19_1's marker on the boss, 20_6's carrier ring, 20_7's cross
// (sense, then direction, then the bars' values) and ring, 22_6's four seeds and 22_7's two orbs.
TEST_F(Stage5, FirstFrameDrawsOfKinds19To22Spells) {
    using boss_test::Game_draws;
    using boss_test::Reseed;
    const struct {
        int kind, phase;
        unsigned draws;
    } counts[] = {{19, 1, 1u}, {20, 6, 7u}, {22, 6, 4u}, {22, 7, 2u}};
    for (const auto& c : counts) {
        Start(c.kind, c.phase, 0);
        Reseed(270 + c.kind + c.phase);
        Step();
        EXPECT_EQ(Draws(), c.draws) << c.kind << "_" << c.phase;
    }
    Start(20, 7, 0);
    Game_draws d = Reseed(271);
    const int r = d.Sym_int(10);
    const double a = d.Sym_double(Two_pi);
    const int v0 = 30000 + d.Sym_int(10000);
    d.Skip(1);
    const double b = d.Sym_double(Two_pi);
    Step();
    EXPECT_EQ(Draws(), 4u + 20u);
    const double sense = r < 0 ? 1.0 : -1.0;
    Expect_fields(boss->lasers->Get_laser(0),
                  {.row = "20_7 bar 0", .graphic = 5, .state = 1, .angle = 1.5707963267945 + sense * 0.03141592653589,
                   .value = v0});
    const float x = static_cast<float>(200.0 + 440.0 * std::cos(a)), y = static_cast<float>(100.0 + 440.0 * std::sin(a));
    EXPECT_NEAR(boss->lasers->Get_laser(0).move_angle, boss_test::wrap(static_cast<double>(Atan2_float(100.0f - y, 200.0f - x))), 1e-6);
    Expect_fields(boss->bullets->Rec(0), {.row = "20_7 ring 0", .graphic = 3, .state = 1, .speed = 1.0f, .angle = b});
    // A sense draw of 0 (loads pending) is not below 0: the cross turns the negative way. It starts H to the
    // right of the boss and takes its first 0.05 of speed towards it at once.
    Start(20, 7, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    Expect_fields(boss->lasers->Get_laser(0), {.row = "20_7 bar 0, draws 0", .x = 200.0f + 440.0f - 0.05f, .y = 100.0f,
                                               .speed = 0.05f, .angle = 1.5707963267945 - 0.03141592653589});
}

// How the other phases steer what they fired, worked out from their rules with every draw 0.
TEST_F(Stage5, SteeringOfTheOtherPhases) {
    auto loads_pending = [] { Singleton<m_ASync>::Get().loads_pending = 1; };
    // Kind 20 phase 7: a cross bar gains 0.05 a frame up to 1.5 and turns by -pi/100 (sense -1).
    Start(20, 7, 0);
    loads_pending();
    Run(11);  // ages 0 to 10
    const Laser_rec& bar = boss->lasers->Get_laser(0);
    EXPECT_NEAR(bar.speed, 11 * 0.05f, 1e-5);
    EXPECT_NEAR(turn_between(bar.angle, Half_pi - 11 * 0.03141592653589), 0.0, 1e-9);
    Run(30);
    EXPECT_EQ(bar.speed, 1.5f);
    // Kind 23 phase 5: the twisting ring turns by pi/100 either way by s2 for ages 0 to 99; the
    // satellites' drawn colour steps every 35 frames of age.
    Start(23, 5, 0);
    loads_pending();
    Run(100);
    EXPECT_NEAR(turn_between(boss->bullets->Rec(7).angle, 100 * 0.03141592653589), 0.0, 1e-9);
    EXPECT_NEAR(turn_between(boss->bullets->Rec(8).angle, Two_pi / 15 - 100 * 0.03141592653589), 0.0, 1e-9);
    Run(10);
    EXPECT_NEAR(turn_between(boss->bullets->Rec(8).angle, Two_pi / 15 - 100 * 0.03141592653589), 0.0, 1e-9);
    EXPECT_EQ(boss->bullets->Rec(0).colour_override, (109 / 35) % 4);
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {19, 0, 300}, {19, 1, 400}, {19, 2, 300}, {19, 3, 300}, {19, 4, 300}, {19, 5, 400},
    {19, 6, 250}, {19, 7, 200}, {20, 0, 150}, {20, 1, 250}, {20, 2, 150}, {20, 3, 250},
    {20, 4, 200}, {20, 5, 350}, {20, 6, 300}, {20, 7, 250}, {21, 0, 300}, {21, 1, 300},
    {21, 2, 200}, {21, 3, 250}, {21, 4, 150}, {21, 5, 300}, {21, 6, 200}, {21, 7, 250},
    {22, 0, 200}, {22, 1, 300}, {22, 2, 250}, {22, 3, 300}, {22, 4, 300}, {22, 5, 300},
    {22, 6, 300}, {22, 7, 300}, {23, 0, 200}, {23, 1, 250}, {23, 2, 150}, {23, 3, 200},
    {23, 4, 350}, {23, 5, 300}, {23, 6, 200}, {23, 7, 300},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the kinds with statics keep nothing between fights that they read before writing).
TEST_F(Stage5, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Stage5, RobustnessSweepKeepsEveryObjectFinite) { Expect_sound_sweep(every_phase); }

}  // namespace
