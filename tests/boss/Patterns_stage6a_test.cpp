// The first stage-6 bosses fought headless through the real boss update, with the stage's drawing of
// the boss pools after every frame. The boss stands at (200, 100) and the player at (200, 400) unless a
// test moves them; the field is 400 x 440.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

#include "Boss_fixture.h"
#include "Pattern_rows.h"
#include "boss/patterns/Pattern_kit.h"
#include "effects/SCREEN_IMPACT.h"

namespace {

using Stage6a = Boss_fight;
using Stage6a_pin = Pin_fight;
using boss_test::Moved;
using boss_test::Expect_fields;
using boss_test::Want;
using Rows = Pin_fight::Rows;

constexpr double Pi = pattern_kit::Pi;
constexpr double Two_pi = pattern_kit::Two_pi;

// Empties both boss pools, so a test can follow objects of its own.
void clear_pools(Boss_control& b) {
    for (int i = 0; i <= b.bullets->Highest_used(); ++i)
        if (b.bullets->Rec(i).active > 0) b.bullets->Remove(i);
    for (int i = 0; i <= b.lasers->Get_top_index(); ++i)
        if (b.lasers->Get_laser(i).active > 0) b.lasers->Remove(i);
}

// A bullet of the boss pool placed by hand.
Bullet_rec& place(Boss_control& b, float x, float y, int state, int age, double angle = 0.0,
                  float speed = 0.0f) {
    const int i = b.bullets->Fire_bullet(x, y, 3);
    Bullet_rec& r = b.bullets->Rec(i);
    r.pos->x = x;
    r.pos->y = y;
    r.state = state;
    r.frame = age;
    r.angle = angle;
    r.speed = speed;
    r.value = 12345;
    return r;
}

float dist(const Float_pair& p, const Float_pair& q) { return std::hypot(p.x - q.x, p.y - q.y); }

Bullet_rec* at(const std::vector<Bullet_rec*>& all, float x, float y) {
    for (Bullet_rec* r : all)
        if (std::fabs(r->pos->x - x) < 1e-3f && std::fabs(r->pos->y - y) < 1e-3f) return r;
    return nullptr;
}

// ---------------------------------------------------------------- kind 26

// A chain grows from a rested bullet: the head moves 7 px down a frame, and each link goes 25 frames after
// it placed its successor, so 26 links stand once the tail dissolves. Each link draws its value and
// requests the shot sound.
TEST_F(Stage6a, Kind26ChainHeadAdvancesSevenAndTailDissolves) {
    Start(26, 0, 0);
    Step();  // t = 0: the fan
    clear_pools(*boss);
    place(*boss, 100.0f, 200.0f, 1, 1);
    for (int k = 0; k <= 40; ++k) {
        const std::uint64_t before = Draws();
        Step();
        EXPECT_EQ(Draws() - before, 1u) << k;
        EXPECT_TRUE(Sounded(39)) << k;
        // After step k the head stands 7 (k + 1) px below the first link; links j <= k - 25 are gone.
        const auto all = Live_bullets();
        const int first = std::max(0, k - 24);
        EXPECT_EQ(static_cast<int>(all.size()), k + 2 - first) << k;
        Bullet_rec* head = at(all, 100.0f, 200.0f + 7.0f * static_cast<float>(k + 1));
        ASSERT_NE(head, nullptr) << k;
        EXPECT_EQ(head->state, 1);
        EXPECT_EQ(head->frame, 1);
        EXPECT_EQ(head->speed, 0.0f);
        EXPECT_EQ(head->draw_mode, 1.0f);
        EXPECT_NE(at(all, 100.0f, 200.0f + 7.0f * static_cast<float>(first)), nullptr) << k;
        if (first > 0) {
            EXPECT_EQ(at(all, 100.0f, 200.0f + 7.0f * static_cast<float>(first - 1)), nullptr) << k;
        }
    }
}

// A rested bullet of phase 1 grows a cross of four chains that copy its value (no draws, one sound for the
// four and none for the links), d = 3 + 2L/3 px a link; the fan comes every 160 - L frames.
TEST_F(Stage6a, Kind26CrossOfFourChainsAndFanPeriod) {
    struct Case {
        int raw;
        float d;
        int period, fan_draws;
    };
    for (const Case c : {Case{0, 3.0f, 160, 3 * 8}, Case{3, 5.0f, 157, 3 * 20}}) {
        SCOPED_TRACE(c.raw);
        Start(26, 1, c.raw);
        Step();
        clear_pools(*boss);
        place(*boss, 200.0f, 200.0f, 1, 1);
        const std::uint64_t before = Draws();
        Step();
        EXPECT_TRUE(Sounded(39));
        EXPECT_EQ(Bullets(3), 1);
        for (int s = 4; s <= 7; ++s) EXPECT_EQ(Bullets(s), 1);
        for (int k = 1; k <= 10; ++k) {
            Step();
            EXPECT_FALSE(Sounded(39)) << k;
        }
        EXPECT_EQ(Draws(), before);
        // After ten more frames each arm reaches 10 d from the centre: 11 links an arm and the centre.
        const auto all = Live_bullets();
        EXPECT_EQ(all.size(), 4u * 11u + 1u);
        const float far = 10.0f * c.d;
        const Float_pair tips[4] = {
            {200.0f + far, 200.0f}, {200.0f - far, 200.0f}, {200.0f, 200.0f + far}, {200.0f, 200.0f - far}};
        for (int s = 0; s < 4; ++s) {
            Bullet_rec* tip = nullptr;
            for (Bullet_rec* r : all)
                if (r->state == 4 + s && std::fabs(r->pos->x - tips[s].x) < 1e-3f &&
                    std::fabs(r->pos->y - tips[s].y) < 1e-3f)
                    tip = r;
            ASSERT_NE(tip, nullptr) << s;
            EXPECT_EQ(tip->value, 12345);
            EXPECT_EQ(tip->angle, Pi / 2);
        }
        // The centre and links go at age 30; the fan comes again at the period.
        while (boss->body1->t < c.period - 1) Step();
        const std::uint64_t quiet = Draws();
        Step();  // t = period - 1
        EXPECT_EQ(Draws(), quiet);
        Step();  // t = period
        EXPECT_EQ(Draws() - quiet, static_cast<std::uint64_t>(c.fan_draws));
    }
}

// Phase 5's emitters wrap across the field until age 100 and leave for good at their first step
// outside after that, each leaving a resting trail bullet a frame.
TEST_F(Stage6a, Kind26EmittersWrapBeforeAgeHundredAndGoAfter) {
    Start(26, 5, 0);
    Step();
    clear_pools(*boss);
    Bullet_rec& young = place(*boss, 398.0f, 200.0f, 0, 50, 0.0, 5.0f);
    Bullet_rec& old = place(*boss, 398.0f, 300.0f, 1, 100, 0.0, 5.0f);
    Step();
    // Both still inside at the test; the move carries them past x = 400.
    EXPECT_GT(young.pos->x, 400.0f);
    EXPECT_GT(old.pos->x, 400.0f);
    EXPECT_EQ(Bullets(2), 2);
    Step();
    EXPECT_EQ(old.active, 0);
    ASSERT_EQ(young.active, 1);
    // 403 - 400 = 3, then about 5 px on.
    EXPECT_GT(young.pos->x, 7.0f);
    EXPECT_LT(young.pos->x, 9.0f);
    EXPECT_EQ(Bullets(2), 4);  // the old one laid its trail before it went
    // The trail bullet lies still and goes at age 100.
    Bullet_rec* trail = at(Live_bullets(), 398.0f, 300.0f);
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->state, 2);
    EXPECT_EQ(trail->angle, Pi / 2);
    for (int k = 0; k < 98; ++k) Step();
    EXPECT_EQ(trail->active, 1);
    Step();
    EXPECT_EQ(trail->active, 0);
}

// Phase 7: the first 200 frames fire only the four stream bullets a frame (one unused draw, then a speed
// and a value each). A fired bullet crossing the upper line jumps exactly 120 px and leaves a one-frame
// flash covering the corridor below its crossing point.
TEST_F(Stage6a, Kind26CorridorJumpOfOneHundredTwentyWithOneFrameFlash) {
    Start(26, 7, 0);
    Step();
    EXPECT_EQ(Draws(), 9u);
    EXPECT_EQ(Bullets(0), 4);
    const Bullet_rec* stream = Live_bullets()[0];
    EXPECT_EQ(stream->graphic, 16);
    EXPECT_EQ(stream->is_protected, 1);
    EXPECT_EQ(stream->colour_override, 0);
    // Line at t = 0: 200 + 140 - 50 sin(200 pi/400) = 290; the first two at 290, the next at 170.
    EXPECT_NEAR(Live_bullets()[0]->pos->y, 290.0f, 1e-3f);
    EXPECT_NEAR(Live_bullets()[2]->pos->y, 170.0f, 1e-3f);
    clear_pools(*boss);
    // t = 1: upper line 170 + 50 (1 - sin(201 pi/400)) = 170.0015 is below 169: no jump; the bullet falls
    // to 171. t = 2: upper line 170.006 <= 171: the jump.
    Bullet_rec& r = place(*boss, 100.0f, 169.0f, 1, 5, Pi / 2, 2.0f);
    r.value = 77777;
    Step();
    EXPECT_EQ(Lasers(), 0);
    EXPECT_EQ(r.state, 1);
    EXPECT_NEAR(r.pos->y, 171.0f, 1e-4f);
    const std::uint64_t before = Draws();
    Step();
    EXPECT_EQ(Draws() - before, 9u);  // the flash copies the value
    EXPECT_EQ(r.state, 2);
    EXPECT_NEAR(r.pos->y, 171.0f + 120.0f + 2.0f, 1e-4f);
    const auto flash = Live_lasers();
    ASSERT_EQ(flash.size(), 1u);
    EXPECT_EQ(flash[0]->pos->x, 100.0f);
    EXPECT_EQ(flash[0]->pos->y, 231.0f);
    EXPECT_EQ(flash[0]->length, 120.0f);
    EXPECT_EQ(flash[0]->width, 10.0f);
    EXPECT_EQ(flash[0]->angle, Pi / 2);
    EXPECT_EQ(flash[0]->hits_on, 1);
    EXPECT_EQ(flash[0]->is_protected, 1);
    EXPECT_EQ(flash[0]->value, 77777);
    EXPECT_TRUE(Sounded(39));
    EXPECT_FALSE(Sounded(6));
    Step();
    EXPECT_EQ(Lasers(), 0);
    EXPECT_EQ(r.state, 2);  // a jumped bullet never jumps again
}

// Phase 8's squares stand on the player, growing by g/120 a frame for 120 frames (g = 210 - 20L, 190 - 20L)
// while turning opposite ways by pi/60; the corner crosses come from t = 152 at L = 0, the bullets on the
// square's edge (exactly 100 px off) showing plain.
TEST_F(Stage6a, Kind26SquaresFollowThePlayerAndCornerCrosses) {
    path = [](int f) { return Float_pair{200.0f + static_cast<float>(f % 7), 400.0f}; };
    Start(26, 8, 0);
    Step();
    EXPECT_TRUE(Sounded(6));
    auto squares = Live_lasers();
    ASSERT_EQ(squares.size(), 2u);
    EXPECT_EQ(squares[0]->graphic, 61);
    EXPECT_EQ(squares[0]->state, 1);
    EXPECT_EQ(squares[0]->draw_mode, 0.0f);
    EXPECT_EQ(squares[1]->state, 2);
    EXPECT_EQ(squares[1]->draw_mode, 1.0f);
    EXPECT_EQ(squares[1]->alpha, 150.0f);
    EXPECT_EQ(squares[0]->hits_on, 0);
    EXPECT_NEAR(squares[0]->length, 1.75f, 1e-6f);
    EXPECT_NEAR(squares[1]->width, 190.0f / 120.0f, 1e-6f);
    EXPECT_NEAR(squares[0]->angle, Pi / 2 - Pi / 60, 1e-9);
    Run(130);
    EXPECT_NEAR(squares[0]->length, 210.0f, 1e-3f);
    EXPECT_NEAR(squares[1]->length, 190.0f, 1e-3f);
    // 120 turns of pi/60 are a whole turn either way.
    EXPECT_NEAR(squares[0]->angle, Pi / 2, 1e-6);
    EXPECT_NEAR(squares[1]->angle, Pi / 2, 1e-6);
    EXPECT_EQ(squares[0]->pos->x, 200.0f + static_cast<float>(130 % 7));
    while (boss->body1->t < 152) Step();
    path = nullptr;
    player = Float_pair{200.0f, 400.0f};
    const int before = Bullets(0);
    Step();  // t = 152
    const auto all = Live_bullets();
    EXPECT_EQ(Bullets(0) - before, 16);
    Bullet_rec* c = nullptr;
    for (Bullet_rec* r : all)
        if (r->state == 0 && r->frame == 1 && r->angle < 1.0 &&
            dist(*r->pos, Float_pair{100.0f, 300.0f}) < 2.0f)
            c = r;
    ASSERT_NE(c, nullptr);
    // Corner (-100, -100), cross arm j = 0: angle 152 pi/750.
    EXPECT_NEAR(c->angle, 152 * 0.004188790204785333, 1e-12);
    EXPECT_EQ(c->colour_override, 7);
    EXPECT_EQ(c->draw_mode, 0.0f);
    EXPECT_EQ(c->grace, 300);
}

// Phase 9 lays a grid of (2L + 7)^2 tiles with one delay draw each; with every draw 0 while loads are
// pending, all start at age -300, fade in from t = 300, change their look at 450 and burst at 500 into
// L + 2 bullets each, 2pi/5 apart.
TEST_F(Stage6a, Kind26GridOfTilesFadesAndBursts) {
    Start(26, 9, 5);
    Step();
    EXPECT_EQ(Lasers(1), 169);
    EXPECT_EQ(Draws(), 169u);
    EXPECT_TRUE(Sounded(6));
    Start(26, 9, 3);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    ASSERT_EQ(Lasers(1), 169);
    Laser_rec& first = *Live_lasers()[0];
    // Tile (0, 0): 400/13 and 440/13 wide, centred half a tile in.
    EXPECT_NEAR(first.pos->x, 400.0f / 13.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(first.pos->y, 440.0f / 13.0f * 0.5f, 1e-4f);
    EXPECT_NEAR(first.length, 400.0f / 13.0f, 1e-4f);
    EXPECT_NEAR(first.width, 440.0f / 13.0f, 1e-4f);
    EXPECT_EQ(first.graphic, 62);
    EXPECT_EQ(first.draw_mode, 2.0f);
    EXPECT_EQ(first.hits_on, 0);
    EXPECT_EQ(first.frame, -299);
    while (boss->body1->t <= 310) Step();
    EXPECT_NEAR(first.alpha, 10.0f * 2.55f, 1e-4f);  // walked at age 10
    while (boss->body1->t <= 450) Step();
    EXPECT_EQ(first.graphic, 61);
    while (boss->body1->t < 500) Step();
    EXPECT_EQ(Bullets(), 0);
    Step();  // t = 500
    EXPECT_EQ(Lasers(), 0);
    EXPECT_EQ(Bullets(1), 169 * 5);
    EXPECT_TRUE(Sounded(39));
    const auto burst = Live_bullets();
    // The first bullet of tile (0, 0): angle 0, speed 1, moved one step.
    EXPECT_NEAR(burst[0]->pos->x, 400.0f / 13.0f * 0.5f + 1.0f, 1e-4f);
    EXPECT_EQ(burst[0]->speed, 1.0f);
    EXPECT_NEAR(burst[1]->angle, 1.2566370614356, 1e-12);
    EXPECT_EQ(Draws(), 0u);
}

// The first volley of every phase (phase 8's ring, phase 7's first ring at t = 200), the first and the last
// bullet made in the frame, after the pools' move. The fans: bullet i of n at j + (2pi/3)/n i - 5pi/6 with j
// drawn within (2pi/3)/n, then the speed, then the value; a fan bullet slows in the same frame and gains a
// fall of 0.1.
TEST_F(Stage6a_pin, Kind26FirstVolleysByPhase) {
    constexpr double Fan = 2.094395102392667, Fan_start = 2.617993877990833;
    Check_frames(
        26,
        {
            {"fan of 15", 0, 0, 0, 15, 45, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 15; ++i) {
                     const double a = g.Sym_double(Fan / 15) + Fan / 15 * i - Fan_start;
                     const float s = g.Sym_float(1.0f) + 7.0f - 0.1f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 14)
                         out.push_back({i, Want{.graphic = 3, .state = 0, .x = p.x, .y = p.y + 0.1f,
                                                .speed = s, .angle = a, .value = value, .grace = 50,
                                                .draw_mode = 0.0f, .vx = 0.0f, .vy = 0.1f}});
                 }
                 return out;
             }},
            // L = 3: 20 bullets, speed 6 + r(4) less 0.065, draw mode 1, grace 100.
            {"fan of 20", 1, 3, 0, 20, 60, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 20; ++i) {
                     const double a = g.Sym_double(Fan / 20) + Fan / 20 * i - Fan_start;
                     const float s = g.Sym_float(4.0f) + 6.0f - 0.065f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 19)
                         out.push_back({i, Want{.graphic = 3, .state = 0, .x = p.x, .y = p.y + 0.1f,
                                                .speed = s, .angle = a, .value = value, .grace = 100,
                                                .draw_mode = 1.0f, .vy = 0.1f}});
                 }
                 return out;
             }},
            // Two thick-line emitters (state 2) right and left at 7, each laying one resting bullet (L + 1).
            {"thick emitters", 2, 0, 0, 4, 4, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int v3 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 2, .x = 207.0f, .y = 100.0f, .speed = 7.0f,
                                      .angle = 0.0, .value = v0, .grace = 50, .draw_mode = 1.0f}},
                             {1, Want{.state = 2, .x = 193.0f, .y = 100.0f, .angle = Pi}},
                             {-1, Want{.state = 3, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = 0.0,
                                       .value = v3, .grace = 0, .draw_mode = 1.0f}}};
             }},
            // At 200 the thin-line emitters (state 0) lay bullets aimed at the player below: pi/2.
            {"thin emitters", 2, 0, 200, 4, 4, {39}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 0, .x = 207.0f, .y = 100.0f, .speed = 7.0f}},
                             {-1, Want{.state = 1, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = Pi / 2}}};
             }},
            // Falling pair from (100, 0) and (300, 17.5) at 3 (L = 0), each laying a pair across its path at
            // age 0: angles pi/2 - pi/2 + m pi.
            {"falling pair", 3, 0, 0, 6, 6, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const int v5 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 3, .state = 0, .x = 100.0f, .y = 3.0f, .speed = 3.0f,
                                      .angle = Pi / 2, .value = v0, .grace = 0, .draw_mode = 0.0f}},
                             {2, Want{.state = 1, .x = 100.0f, .y = 0.0f, .speed = 0.0f, .angle = 0.0,
                                      .draw_mode = 1.0f}},
                             {-1, Want{.state = 1, .x = 300.0f, .y = 17.5f, .speed = 0.0f, .angle = Pi,
                                       .value = v5}}};
             }},
            // L = 3: 0.6666667 x 3 + 3 = 5.
            {"falling pair L3", 3, 3, 0, 6, 6, {}, [](boss_test::Game_draws&, int) {
                 return Rows{{1, Want{.x = 300.0f, .y = 17.5f + 5.0f, .speed = 5.0f}}};
             }},
            // Rising pair from (50, H + 17.5) and (350, H) at 5, grace 50; its pairs at -pi and 0.
            {"rising pair", 3, 0, 200, 6, 6, {39}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 0, .x = 50.0f, .y = 452.5f, .speed = 5.0f, .angle = -Pi / 2,
                                      .grace = 50}},
                             {2, Want{.state = 1, .x = 50.0f, .y = 457.5f, .angle = Pi}},
                             {-1, Want{.state = 1, .x = 350.0f, .y = 440.0f, .angle = 0.0}}};
             }},
            // Diagonal pair from the top corners (0, 0) and (W, -17.5): pi/4 and 3pi/4.
            {"diagonal pair", 3, 0, 400, 6, 6, {39}, [](boss_test::Game_draws&, int) {
                 const Float_pair a = Moved(0.0f, 0.0f, 0.78539816339725, 5.0f);
                 const Float_pair b = Moved(400.0f, -17.5f, 0.78539816339725 + Pi / 2, 5.0f);
                 return Rows{{0, Want{.x = a.x, .y = a.y, .angle = 0.78539816339725}},
                             {1, Want{.x = b.x, .y = b.y, .angle = 0.78539816339725 + Pi / 2}},
                             {-1, Want{.x = 400.0f, .y = -17.5f, .angle = 0.78539816339725 + Pi / 2 + Pi / 2}}};
             }},
            // Four emitters 130 px right (down, up) and left (down, up) at 7 - L; each lays L + 2 bullets at
            // r(pi/2) (+ pi on the left), and at age 0 the single one (pi on the right, 0 on the left).
            {"band emitters", 4, 0, 0, 16, 24, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(3);
                 const double a4 = g.Sym_double(Pi / 2);
                 const int v4 = g.Sym_int(10000) + v;
                 g.Skip(13);
                 const double a19 = g.Sym_double(Pi / 2);  // the left-up emitter's first of two
                 g.Skip(3);
                 const int v23 = g.Sym_int(10000) + v;
                 return Rows{
                     {0, Want{.state = 0, .x = 330.0f, .y = 107.0f, .speed = 7.0f, .angle = Pi / 2,
                              .value = v0, .draw_mode = 1.0f}},
                     {3, Want{.state = 1, .x = 70.0f, .y = 93.0f, .speed = 7.0f, .angle = Pi / 2 + Pi}},
                     {4, Want{.state = 2, .x = 330.0f, .y = 100.0f, .speed = 0.0f, .angle = a4, .value = v4}},
                     {6, Want{.state = 3, .x = 330.0f, .y = 100.0f, .angle = Pi}},
                     {13, Want{.state = 2, .x = 70.0f, .y = 100.0f, .angle = a19 + Pi}},
                     {-1, Want{.state = 3, .x = 70.0f, .y = 100.0f, .speed = 0.0f, .angle = 0.0, .value = v23,
                               .draw_mode = 1.0f}}};
             }},
            // L = 3: 4 px a frame, five laid a frame; the single every frame (4 - L = 1).
            {"band emitters L3", 4, 3, 0, 4 + 4 * 6, 4 + 4 * 11, {39}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.x = 330.0f, .y = 104.0f, .speed = 4.0f}}};
             }},
            // The ring of 2L + 4 emitters after its base, turned once by pi/150, each laying a resting trail.
            {"curving ring", 5, 0, 0, 8, 9, {39}, [](boss_test::Game_draws& g, int v) {
                 const double base = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(6);
                 const int v7 = g.Sym_int(10000) + v;
                 const double a0 = Two_pi / 4 * 0 + base + 0.020943951023926665;
                 const double a3 = Two_pi / 4 * 3 + base + 0.020943951023926665;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 3.0f);
                 const Float_pair p3 = Moved(200.0f, 100.0f, a3, 3.0f);
                 return Rows{{0, Want{.state = 0, .x = p0.x, .y = p0.y, .speed = 3.0f, .angle = a0,
                                      .value = v0, .draw_mode = 0.0f}},
                             {3, Want{.state = 0, .x = p3.x, .y = p3.y, .angle = a3}},
                             {-1, Want{.state = 2, .x = 200.0f, .y = 100.0f, .speed = 0.0f, .angle = Pi / 2,
                                       .value = v7, .draw_mode = 1.0f}}};
             }},
            // At 200 the ring turns the other way (state 1); L = 3: ten at 5.
            {"curving ring back", 5, 3, 200, 20, 21, {39}, [](boss_test::Game_draws& g, int) {
                 const double base = g.Sym_double(Two_pi);
                 const double a = base - 0.020943951023926665;
                 const Float_pair p = Moved(200.0f, 100.0f, a, 5.0f);
                 return Rows{{0, Want{.state = 1, .x = p.x, .y = p.y, .speed = 5.0f, .angle = a}}};
             }},
            // The right emitter at (bx + 150 cos 0, by) moving 7 right; two laid at r(pi/2) + 0, one facing
            // the boss (pi).
            {"orbiting emitter", 6, 0, 0, 4, 6, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const double a1 = g.Sym_double(Pi / 2);
                 g.Skip(3);
                 const int v3 = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.state = 0, .x = 357.0f, .y = 100.0f, .speed = 7.0f, .angle = 0.0,
                                      .value = v0, .grace = 50, .draw_mode = 1.0f}},
                             {1, Want{.state = 2, .x = 350.0f, .y = 100.0f, .speed = 0.0f, .angle = a1}},
                             {-1, Want{.state = 2, .x = 350.0f, .y = 100.0f, .angle = Pi, .value = v3}}};
             }},
            // The left one at 200 (s = -1): at (bx - 150, by); its single bullet at pi - 0 + pi. The three
            // laid at t = 100 by the right one at its last age start moving: three speed draws more.
            {"orbiting emitter left", 6, 0, 200, 4, 6 + 3, {}, [](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 1, .x = 57.0f, .y = 100.0f}},
                             {-1, Want{.state = 2, .x = 50.0f, .y = 100.0f, .angle = 2 * Pi}}};
             }},
            // t = 200 (u = 200): the ring of 4L + 8 at 0.5L + 2.5 after the unused draw and its base; then the
            // four stream bullets on the lines 340 and 220 (sin(400 pi/400) is 0), speed r(2) + 5.5 + 0.1.
            {"corridor ring", 7, 0, 200, 12, 18, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(7);
                 const float s8 = g.Sym_float(2.0f) + 5.5f + 0.10000002f;
                 const int v8 = g.Sym_int(10000) + v;
                 g.Skip(4);
                 const float s11 = g.Sym_float(2.0f) + 5.5f + 0.10000002f;
                 const Float_pair p = Moved(200.0f, 100.0f, a, 2.5f);
                 return Rows{{0, Want{.graphic = 15, .state = 1, .x = p.x, .y = p.y, .speed = 2.5f,
                                      .angle = a, .value = v0, .draw_mode = 1.0f}},
                             {8, Want{.graphic = 16, .state = 0, .x = s8, .y = 340.0f, .speed = s8,
                                      .angle = 0.0, .value = v8, .colour_override = 0, .grace = 50,
                                      .is_protected = 1, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 16, .x = s11, .y = 220.0f, .speed = s11}}};
             }},
            // t = 0: the ring of 5L + 15 at speed 1 (the squares draw nothing).
            {"ring on the squares", 8, 0, 0, 15, 16, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a14 = Two_pi / 15 * 14 + a;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a, 1.0f);
                 const Float_pair p14 = Moved(200.0f, 100.0f, a14, 1.0f);
                 return Rows{{0, Want{.graphic = 15, .state = 1, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = a, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 15, .state = 1, .x = p14.x, .y = p14.y, .angle = a14}}};
             }},
        });
}

// How the laid bullets and emitters move, by phase; while loads are pending every draw gives 0.
TEST_F(Stage6a_pin, Kind26SteeringByPhase) {
    {
        SCOPED_TRACE("phase 2: a thick-line bullet at age 50 turns at the player within pi/2 and takes 2 + r(1)");
        Start(26, 2, 0);
        Run_to(50);
        boss_test::Game_draws g = Reseed(3);
        Step();
        EXPECT_EQ(Draws(), 4u);  // the two bullets laid at t = 0: angle and speed each
        const double a = static_cast<double>(static_cast<float>(Pi / 2)) + g.Sym_double(Pi / 2);
        const float s = g.Sym_float(1.0f) + 2.0f;
        const Float_pair p = Moved(200.0f, 100.0f, a, s);
        Expect_fields(boss->bullets->Rec(2), Want{.state = 3, .x = p.x, .y = p.y, .speed = s, .angle = a});
    }
    {
        SCOPED_TRACE("phase 3: a laid bullet gains 0.02 a frame from age 100");
        Start(26, 3, 0);
        Run_to(109);
        Step();
        // Ten gains by t = 109: 0.02 x 10; it has moved 0.02 (1 + ... + 10) = 1.1 along 0.
        Expect_fields(boss->bullets->Rec(2), Want{.state = 1, .x = 101.1f, .y = 0.0f, .speed = 0.2f, .angle = 0.0});
    }
    {
        SCOPED_TRACE("phase 4: the band's bullets move off at age 100: 2 + r(1) and the singles 1 + r(0.5)");
        Start(26, 4, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(100);
        Step();
        Expect_fields(boss->bullets->Rec(4), Want{.state = 2, .x = 332.0f, .y = 100.0f, .speed = 2.0f, .angle = 0.0});
        Expect_fields(boss->bullets->Rec(6), Want{.state = 3, .x = 329.0f, .y = 100.0f, .speed = 1.0f, .angle = Pi});
    }
    {
        SCOPED_TRACE("phase 5: an emitter turns pi/150 a frame");
        Start(26, 5, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(10);
        Float_pair p{200.0f, 100.0f};
        for (int k = 1; k <= 10; ++k) p = Moved(p.x, p.y, k * 0.020943951023926665, 3.0f);
        Expect_fields(boss->bullets->Rec(0), Want{.state = 0, .x = p.x, .y = p.y, .angle = 10 * 0.020943951023926665});
    }
    {
        SCOPED_TRACE("phase 6: the emitter on its half circle; laid bullets move off at 0.2 L + 0.4");
        for (const int raw : {0, 3}) {
            Start(26, 6, raw);
            Singleton<m_ASync>::Get().loads_pending = 1;
            Run_to(10);
            Step();
            const double c = 10 * 0.03141592653589;
            Expect_fields(boss->bullets->Rec(0),
                   Want{.state = 0,
                        .x = 200.0f + 150.0f * static_cast<float>(std::cos(c)) + 7.0f,
                        .y = 100.0f + 150.0f * static_cast<float>(std::sin(c))});
            Run_to(100);
            Step();
            const float s = raw == 0 ? 0.39999998f : 0.6f + 0.39999998f;
            Expect_fields(boss->bullets->Rec(1), Want{.state = 2, .x = 350.0f + s, .y = 100.0f, .speed = s, .angle = 0.0});
        }
    }
    {
        SCOPED_TRACE("phase 7: the stream bullets gain 0.3 L + 0.1 a frame");
        Start(26, 7, 3);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run(5);
        // Line at t = 0: 340 - 50 sin(pi/2) = 290; speeds 6.5 .. 10.5 after the walks.
        Expect_fields(boss->bullets->Rec(0),
               Want{.graphic = 16, .state = 0, .x = 42.5f, .y = 290.0f, .speed = 10.5f, .angle = 0.0});
    }
}

// Phase 2: a line bullet of state 3 at age 50 takes the aim from where it stands plus r(pi/2), then r(1) + 2, the
// two draws in this order and nothing else drawn in a frame without a volley (t = 1).
TEST_F(Stage6a_pin, Kind26LineBulletsScatterWithTwoDraws) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(26, 2, raw);
        boss->body1->t = 1;
        Bullet_rec& r = place(*boss, 100.0f, 300.0f, 3, 50);
        r.grace = 1000;
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 2u);
        const double a = static_cast<double>(static_cast<float>(std::atan2(400.0f - 300.0f, 200.0f - 100.0f))) +
                         g.Sym_double(Pi / 2);
        const float s = g.Sym_float(1.0f) + 2.0f;
        const Float_pair p = Moved(100.0f, 300.0f, a, s);
        Expect_fields(r, Want{.state = 3, .x = p.x, .y = p.y, .speed = s, .angle = a});
    }
}

// The speeds drawn at age 100, one draw per bullet in slot order, in frames without a volley (t = 1): phase 4's
// band bullets r(1) + 2 (state 2) and r(0.5) + 1 (state 3); phase 6's trail bullets r(0.5) + 0.2L + 0.39999998.
TEST_F(Stage6a_pin, Kind26SpeedsDrawnAtAgeHundred) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(26, 4, raw);
        boss->body1->t = 1;
        Bullet_rec& band = place(*boss, 100.0f, 300.0f, 2, 100, 0.5);
        Bullet_rec& single = place(*boss, 300.0f, 300.0f, 3, 100, Pi);
        Bullet_rec& young = place(*boss, 300.0f, 200.0f, 2, 99, 0.5);
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 2u);
        const float s2 = g.Sym_float(1.0f) + 2.0f, s3 = g.Sym_float(0.5f) + 1.0f;
        const Float_pair p2 = Moved(100.0f, 300.0f, 0.5, s2), p3 = Moved(300.0f, 300.0f, Pi, s3);
        Expect_fields(band, Want{.state = 2, .x = p2.x, .y = p2.y, .speed = s2, .angle = 0.5});
        Expect_fields(single, Want{.state = 3, .x = p3.x, .y = p3.y, .speed = s3, .angle = Pi});
        Expect_fields(young, Want{.x = 300.0f, .y = 200.0f, .speed = 0.0f});

        Start(26, 6, raw);
        boss->body1->t = 1;
        Bullet_rec& trail = place(*boss, 100.0f, 300.0f, 2, 100, 1.0);
        g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 1u);
        const float s = g.Sym_float(0.5f) + 0.2f * static_cast<float>(raw) + 0.39999998f;
        const Float_pair p = Moved(100.0f, 300.0f, 1.0, s);
        Expect_fields(trail, Want{.state = 2, .x = p.x, .y = p.y, .speed = s, .angle = 1.0});
    }
}

// ---------------------------------------------------------------- kind 27

// The sweep cycles by hand: the count starts at 1 at t = 60, so the first cycle (period 120) has its
// count 0 at t = 59 and later cycles start where the count comes back to 0; the periods run 120, 115, ...,
// 20 and stay there. A beam lies along each sweep at counts 3, 8, h + 3 and h + 8 (h = period div 2), from
// t = 120 on.
std::vector<int> beam_frames(int until) {
    std::vector<int> out;
    int start = 59, period = 120;
    while (start < until) {
        const int h = period / 2;
        for (const int r : {3, 8, h + 3, h + 8})
            if (start + r >= 120 && start + r < until && r < period) out.push_back(start + r);
        start += period;
        period = std::max(period - 5, 20);
    }
    std::sort(out.begin(), out.end());
    return out;
}

TEST_F(Stage6a, Kind27SweepPeriodsShrinkToTwentyAndRestartAfresh) {
    // Cycle starts: 59, 179 (period 115), 294 (110), ...; the period-20 cycles start at
    // 59 + (120 + 115 + ... + 25) = 59 + 2400 - 950 = 1509.
    const int until = 1600;
    const std::vector<int> expected = beam_frames(until);
    ASSERT_EQ(expected[0], 122);  // 59 + 63
    ASSERT_EQ(expected[2], 182);  // 179 + 3 (59 + 3 and 59 + 8 come before t = 120)
    for (int run = 0; run < 2; ++run) {
        SCOPED_TRACE(run);
        Start(27, 9, 0, 3 + run);
        std::vector<int> beams;
        int jumps_left = 0, jumps_top = 0, late_jumps_top = 0;
        for (int t = 0; t < (run == 0 ? until : 400); ++t) {
            Step();
            if (Sounded(82)) {
                beams.push_back(t);
                // One beam laid this frame (a beam 60 frames old may go in the same frame).
                int fresh = 0;
                for (const Laser_rec* l : Live_lasers()) fresh += l->frame == 1 ? 1 : 0;
                EXPECT_EQ(fresh, 1) << t;
            }
            const Float_pair p = *boss->body1->pos;
            if (p.x == -100.0f && p.y == 220.0f) ++jumps_left;
            if (p.x == 200.0f && p.y == -100.0f && t >= 60 && boss->body1->mover->active == 0)
                ++(t < 1509 ? jumps_top : late_jumps_top);
            // In a period-20 cycle the jump to the left edge and the sweep right share count 10, the jump
            // first (the sweep starts from the edge); h + 10 = 20 never comes.
            if (t >= 1509 && (t - 1509) % 20 == 10) {
                const Body_mover_rec& m = *boss->body1->mover;
                EXPECT_EQ(m.active, 1) << t;
                EXPECT_EQ(m.start_x, -100.0) << t;
                EXPECT_EQ(m.start_y, 220.0) << t;
                EXPECT_EQ(m.target_x, 500.0f) << t;
            }
        }
        std::vector<int> want = expected;
        if (run == 1)
            want.erase(std::remove_if(want.begin(), want.end(), [](int t) { return t >= 400; }), want.end());
        EXPECT_EQ(beams, want);
        EXPECT_GT(jumps_left, 0);
        EXPECT_GT(jumps_top, 0);
        EXPECT_EQ(late_jumps_top, 0);
    }
}

// The beam at count h + 3 of the first cycle lies along the sweep right, from (-100, H/2) towards the
// right edge, so it points back to the left (within atan(220/600) of pi); it widens by 0.8 from age 30 and
// hits from then, narrows from 50 and goes at 60. The pairs are opposite.
TEST_F(Stage6a, Kind27SweepBeamLiesAlongTheSweepAndPairsAreOpposite) {
    Start(27, 9, 0);
    while (boss->body1->t < 122) Step();
    Step();  // t = 122: count 63 = h + 3
    ASSERT_TRUE(Sounded(82));
    const auto beams = Live_lasers();
    ASSERT_EQ(beams.size(), 1u);
    Laser_rec& l = *beams[0];
    EXPECT_NEAR(l.angle, Pi, 0.36);
    EXPECT_EQ(l.length, 2000.0f);
    EXPECT_EQ(l.hits_on, 0);
    const auto pair = Live_bullets();
    ASSERT_EQ(pair.size(), 2u);
    double d = std::fabs(pair[0]->angle - pair[1]->angle);
    EXPECT_NEAR(d, Pi, 1e-9);
    EXPECT_EQ(pair[0]->speed, 0.0f);
    for (int a = 1; a <= 60; ++a) {
        Step();
        if (a <= 29) {
            EXPECT_EQ(l.hits_on, 0) << a;
        }
        if (a == 30) {
            EXPECT_TRUE(Sounded(9));
        }
        if (a == 39) {
            EXPECT_NEAR(l.width, 2.0f + 8.0f, 1e-4f);
            EXPECT_EQ(l.hits_on, 1);
        }
        if (a == 59) {
            EXPECT_NEAR(l.width, 2.0f, 1e-4f);
            EXPECT_EQ(l.hits_on, 0);
        }
    }
    EXPECT_EQ(l.active, 0);
    // The pair bullets creep from age 30 at 0.01 a frame, never past 1.
    EXPECT_NEAR(pair[0]->speed, 0.01f * 31, 1e-4f);
}

// The first sweep right (count h = 60 at t = 119) aims at (W + 100, H/2 + r(H/2)) from the left edge; the beam
// of count h + 3 (t = 122) lies along it, atan2(sy - ty, sx - tx), and the pair after it is opposite about a.
TEST_F(Stage6a_pin, Kind27SweepBeamAlongTheMoveWithItsPair) {
    Start(27, 9, 0);
    Run_to(119);
    boss_test::Game_draws g = Reseed(5);
    Step();
    const double ty = 220.0f + g.Sym_float(220.0f);
    Run_to(122);
    Step();
    const int v = g.Sym_int(10000) + Value();
    const double a = g.Sym_double(Two_pi);
    const int v1 = g.Sym_int(10000) + Value();
    const Float_pair b = *boss->body1->pos;
    ASSERT_EQ(Lasers(1), 1);
    Expect_fields(*Live_lasers()[0], Want{.state = 1, .x = b.x, .y = b.y, .speed = 0.0f, .length = 2000.0f,
                                          .width = 2.0f, .angle = std::atan2(220.0 - ty, -100.0 - 500.0),
                                          .value = v, .hits_on = 0, .draw_mode = 1.0f});
    const auto pair = Live_bullets();
    ASSERT_EQ(pair.size(), 2u);
    Expect_fields(*pair[0], Want{.graphic = 3, .state = 1, .x = b.x, .y = b.y, .speed = 0.0f, .angle = a,
                                 .value = v1, .draw_mode = 1.0f});
    Expect_fields(*pair[1], Want{.angle = Pi + a});
}

// Phase 2's needles: graphic 27 in drawn colour 1 at speed 12 (c = 0), a random colour of eight and
// graphic 76 at age 4 (0 and no draw while loads are pending), stopped in colour 7 at age 5, and at age 100
// arrows of graphic 12 at L + 3 towards the player.
TEST_F(Stage6a, Kind27NeedlesBecomeStarsThenArrows) {
    Start(27, 2, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Step();
    auto all = Live_bullets();
    ASSERT_EQ(all.size(), 5u);
    Bullet_rec& r = *all[0];
    EXPECT_EQ(r.graphic, 27);
    EXPECT_EQ(r.colour_override, 1);
    EXPECT_EQ(r.speed, 12.0f);
    // Aimed straight down with no jitter: pi/2 + sin(0) pi/5 - pi/120 + pi/600.
    EXPECT_NEAR(r.angle, Pi / 2 - 0.026179938779908332 + 0.005235987755981666, 1e-6);
    EXPECT_TRUE(Sounded(40));
    Run(3);
    EXPECT_EQ(r.graphic, 27);
    Step();  // age 4
    EXPECT_EQ(r.graphic, 76);
    EXPECT_EQ(r.colour_override, 0);
    Step();  // age 5
    EXPECT_EQ(r.colour_override, 7);
    EXPECT_EQ(r.speed, 0.0f);
    EXPECT_EQ(r.angle, 0.0);
    const Float_pair rest = *r.pos;
    while (r.frame < 100) Step();
    EXPECT_EQ(r.pos->x, rest.x);
    EXPECT_EQ(r.graphic, 76);
    Step();  // age 100
    EXPECT_EQ(r.graphic, 12);
    EXPECT_EQ(r.colour_override, 0);
    EXPECT_EQ(r.draw_mode, 1.0f);
    EXPECT_EQ(r.speed, 3.0f);
    EXPECT_NEAR(r.angle, std::atan2(400.0 - rest.y, 200.0 - rest.x), 1e-5);
    EXPECT_EQ(Draws(), 0u);
}

// Phase 5: a circle bullet that touches the boss goes; the scissor beams, square to the aim on either side,
// close on it in 100 frames (L = 0: at t = 160), spit two short lasers a frame at ages 150-199 and go at 200.
TEST_F(Stage6a, Kind27ScissorBeamsMeetTheAimLine) {
    Start(27, 5, 0);
    while (boss->body1->t < 60) Step();
    const Float_pair b = *boss->body1->pos;
    EXPECT_NEAR(b.x, 200.0f, 0.5f);
    EXPECT_NEAR(b.y, 220.0f, 0.5f);
    clear_pools(*boss);
    Bullet_rec& on = place(*boss, b.x, b.y, 1, 10, 0.0, 0.5f);
    Bullet_rec& off = place(*boss, b.x + 150.0f, b.y, 1, 10, 0.0, 0.0f);
    Step();
    EXPECT_EQ(on.active, 0);
    EXPECT_EQ(off.active, 1);
    EXPECT_NEAR(off.speed, 0.01f, 1e-7f);
    while (boss->body1->t < 160) Step();
    Step();  // t = 160
    const Float_pair anchor = *boss->body1->pos;
    EXPECT_TRUE(Sounded(8));
    ASSERT_EQ(Lasers(1), 1);
    ASSERT_EQ(Lasers(2), 1);
    Laser_rec* s1 = nullptr;
    Laser_rec* s2 = nullptr;
    for (Laser_rec* l : Live_lasers()) (l->state == 1 ? s1 : s2) = l;
    // The aim is straight down (pi/2); the beams start at pi and 0 and have turned once.
    // (The aim is a float angle, within 1e-7 of pi/2.)
    EXPECT_NEAR(s1->orbit_angle, Pi - 0.015707963267945, 1e-6);
    EXPECT_NEAR(s2->orbit_angle, 0.015707963267945, 1e-6);
    EXPECT_EQ(s1->orbit_radius, 150.0f);
    Run(99);  // ages 1-99
    for (Laser_rec* l : {s1, s2}) {
        EXPECT_NEAR(l->orbit_angle, Pi / 2, 1e-6);
        EXPECT_NEAR(l->angle, Pi / 2, 1e-6);
        EXPECT_NEAR(l->pos->x, anchor.x, 1e-2f);
        EXPECT_NEAR(l->pos->y, anchor.y + 150.0f, 1e-2f);
    }
    while (s1->frame < 150) Step();
    Step();
    EXPECT_EQ(Lasers(3), 4);
    EXPECT_TRUE(Sounded(9));
    while (s1->frame < 200) Step();
    Step();
    EXPECT_EQ(s1->active, 0);
    EXPECT_EQ(s2->active, 0);
}

// Phase 6: a burst bullet at age 30 becomes a trio of arrows with a negative speed (-3 while loads are
// pending), so they back upwards against their angles, gaining 0.1 a frame for ages 0 to 58 (59 gains, the
// first in the same walk), and fall at 2.9 from then on.
TEST_F(Stage6a, Kind27TriosRiseThenFall) {
    Start(27, 6, 0);
    Step();
    clear_pools(*boss);
    Singleton<m_ASync>::Get().loads_pending = 1;
    const std::uint64_t drawn = Draws();
    Bullet_rec& j = place(*boss, 200.0f, 200.0f, 0, 30, 0.3, 0.0f);
    Step();
    EXPECT_EQ(Bullets(1), 3);
    EXPECT_EQ(j.graphic, 12);
    EXPECT_EQ(j.angle, Pi / 2);
    EXPECT_NEAR(j.speed, -2.9f, 1e-5f);
    EXPECT_NEAR(j.pos->y, 200.0f - 2.9f, 1e-4f);
    std::vector<double> angles;
    for (const Bullet_rec* r : Live_bullets()) angles.push_back(r->angle);
    std::sort(angles.begin(), angles.end());
    EXPECT_NEAR(angles[0], Pi / 4, 1e-9);
    EXPECT_NEAR(angles[2], 3 * Pi / 4, 1e-9);
    float lowest = j.pos->y;
    for (int k = 0; k < 70; ++k) {
        Step();
        lowest = std::min(lowest, j.pos->y);
    }
    EXPECT_NEAR(j.speed, 2.9f, 1e-4f);
    EXPECT_LT(lowest, 160.0f);    // about 44 px up
    EXPECT_GT(j.pos->y, lowest);  // and falling again
    EXPECT_EQ(Draws(), drawn);
}

// Phase 3's needles at their later ages: arrows of graphic 12 at speed 6 towards the player at age 100,
// every fourth (state 0) stopped again as graphic 3 at age 120, and all drifting off at 0.2L + 1.4 at 250.
TEST_F(Stage6a, Kind27ThrownNeedlesShootStopAndDrift) {
    Start(27, 3, 0);
    Step();
    clear_pools(*boss);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Bullet_rec& stopper = place(*boss, 200.0f, 200.0f, 0, 99);
    Bullet_rec& runner = place(*boss, 100.0f, 300.0f, 1, 99);
    Step();  // age 99 -> the walk sees 99: nothing yet
    EXPECT_EQ(stopper.speed, 0.0f);
    Step();  // age 100
    for (Bullet_rec* r : {&stopper, &runner}) {
        EXPECT_EQ(r->graphic, 12);
        EXPECT_EQ(r->speed, 6.0f);
        EXPECT_EQ(r->colour_override, 7);
    }
    EXPECT_NEAR(stopper.angle, Pi / 2, 1e-6);                   // (200, 200) to (200, 400)
    EXPECT_NEAR(runner.angle, std::atan2(100.0, 100.0), 1e-6);  // (100, 300) to (200, 400)
    while (stopper.frame < 120) Step();
    Step();  // age 120
    EXPECT_EQ(stopper.graphic, 3);
    EXPECT_EQ(stopper.speed, 0.0f);
    EXPECT_EQ(stopper.colour_override, 0);
    EXPECT_EQ(runner.speed, 6.0f);
    while (stopper.frame < 250) Step();
    Step();  // age 250
    EXPECT_EQ(stopper.graphic, 12);
    EXPECT_NEAR(stopper.speed, 1.4f, 1e-6f);
    EXPECT_EQ(stopper.angle, 0.0);  // the random direction falls on 0 while loads are pending
}

// The survival phase ends by time alone: the boss takes no damage and the phase runs out its limit.
TEST_F(Stage6a, Kind27SurvivalEndsByTimeWithHpUntouched) {
    Start(27, 9, 2);
    Boss_body& b = *boss->body1;
    EXPECT_EQ(b.state, 2);
    const int hp = b.hp, limit = b.time_left;
    EXPECT_EQ(limit, 2400);
    int ran = 0;
    while (b.phase == 9 && b.state == 2 && ran < limit + 10) {
        EXPECT_EQ(b.hp, hp);
        Step();
        ++ran;
    }
    EXPECT_NEAR(ran, limit, 1);
}

// The first volley of every phase but the sweeps of phase 9, first and last object after the pools' move;
// g is the aim from the boss at (200, 100) to the player at (200, 400), pi/2 in float.
TEST_F(Stage6a_pin, Kind27FirstVolleysByPhase) {
    constexpr double G = static_cast<float>(1.5707963267945);
    Check_frames(
        27,
        {
            // One bullet at L = 0: x, y jitter, the spread about g + pi, the speed, the value.
            {"spray", 0, 0, 0, 1, 5, {40}, [](boss_test::Game_draws& g, int v) {
                 const int dx = g.Sym_int(20), dy = g.Sym_int(20);
                 const double a = g.Sym_double((0 + 26) * 3.141592653589 / 30) + G + 3.141592653589;
                 const float s = g.Sym_float(20.0f) + 35.0f;
                 const int value = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f + dx, 100.0f + dy, a, s);
                 return Rows{{0, Want{.graphic = 18, .state = 0, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                      .value = value, .colour_override = 7, .grace = 0, .is_protected = 1,
                                      .draw_mode = 0.0f}}};
             }, false, 21, 1, 0},
            // L = 3: four, the first the seeder (state 0), the spread 29 pi/30.
            {"spray L3", 0, 3, 0, 4, 20, {40}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(15);
                 const int dx = g.Sym_int(20), dy = g.Sym_int(20);
                 const double a = g.Sym_double(29 * 3.141592653589 / 30) + G + 3.141592653589;
                 const float s = g.Sym_float(20.0f) + 35.0f;
                 const int value = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f + dx, 100.0f + dy, a, s);
                 return Rows{{-1, Want{.graphic = 18, .state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                       .value = value}}};
             }, false, 21, 4, 0},
            // 10L + 30 at 22, slowed once; state i % 2; the flash on the first only.
            {"braking ring", 1, 0, 0, 30, 60, {40}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 30; ++i) {
                     const double a = g.Sym_double(Two_pi / 30) + Two_pi / 30 * i;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, 21.0f);
                     if (i == 0 || i == 29)
                         out.push_back({i, Want{.graphic = 15, .state = i % 2, .x = p.x, .y = p.y,
                                                .speed = 21.0f, .angle = a, .value = value,
                                                .colour_override = 7, .grace = 0, .draw_mode = 0.0f}});
                 }
                 return out;
             }, false, 21, 1, 0},
            // Five needles at 0.5 c + 12, aimed with sin(0) = 0 of weave: g - pi/120 + pi/600 + r(pi/20).
            {"needles", 2, 0, 0, 5, 10, {40}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 5; ++i) {
                     const double a = g.Sym_double(0.15707963267945) + 0.0 + G - 0.026179938779908332 +
                                      0.005235987755981666;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, 12.0f);
                     if (i == 0 || i == 4)
                         out.push_back({i, Want{.graphic = 27, .state = 0, .x = p.x, .y = p.y, .speed = 12.0f,
                                                .angle = a, .value = value, .colour_override = 1,
                                                .draw_mode = 0.0f}});
                 }
                 return out;
             }, false, 21, 0},
            // c = 4 (t % 4 = 0 at L = 0): speed 14, weave sin(pi/2) pi/405; then the five of t = 0 draw
            // their star colours (age 4).
            {"needles at c = 4", 2, 0, 4, 5, 10 + 5, {40}, [](boss_test::Game_draws& g, int) {
                 const double a = g.Sym_double(0.15707963267945) + std::sin(4 * 0.392699081698625) * 3.141592653589 /
                                  (100 * 4 + 5) + G - 0.026179938779908332 + 0.005235987755981666;
                 const Float_pair p = Moved(200.0f, 100.0f, a, 14.0f);
                 return Rows{{0, Want{.x = p.x, .y = p.y, .speed = 14.0f, .angle = a}}};
             }},
            // 5L + 17 needles away from the player: r(0.98 pi) + g - pi, speed r(25) + 42; state 0 on every fourth.
            {"thrown needles", 3, 0, 0, 17, 51, {40}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 17; ++i) {
                     const double a = g.Sym_double(3.07876080051722) + G - 3.141592653589;
                     const float s = g.Sym_float(25.0f) + 42.0f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 1 || i == 16)
                         out.push_back({i, Want{.graphic = 27, .state = i % 4 == 0 ? 0 : 1, .x = p.x,
                                                .y = p.y, .speed = s, .angle = a, .value = value,
                                                .colour_override = 1, .grace = 0}});
                 }
                 return out;
             }, false, 21, 1, 1},
            // One needle into the lower half-turn at r(30) + 45.
            {"flung needle", 4, 0, 0, 1, 3, {40}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(1.5707963267945) + 1.5707963267945;
                 const float s = g.Sym_float(30.0f) + 45.0f;
                 const int value = g.Sym_int(10000) + v;
                 const Float_pair p = Moved(200.0f, 100.0f, a, s);
                 return Rows{{0, Want{.graphic = 27, .state = 0, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                      .value = value, .colour_override = 1}}};
             }, false, 21, 1, 0},
            // 25L + 75 at r(2pi) + g, speed r(15) + 25; one flash, one sound.
            {"burst", 6, 0, 0, 75, 225, {39}, [](boss_test::Game_draws& g, int v) {
                 const double a = g.Sym_double(6.283185307178) + G;
                 const float s = g.Sym_float(15.0f) + 25.0f;
                 const int value = g.Sym_int(10000) + v;
                 g.Skip(3 * 73);
                 const double a74 = g.Sym_double(6.283185307178) + G;
                 const float s74 = g.Sym_float(15.0f) + 25.0f;
                 const Float_pair p = Moved(200.0f, 100.0f, a, s);
                 const Float_pair p74 = Moved(200.0f, 100.0f, a74, s74);
                 return Rows{{0, Want{.graphic = 10, .state = 0, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                      .value = value, .colour_override = 7, .draw_mode = 0.0f}},
                             {-1, Want{.graphic = 10, .x = p74.x, .y = p74.y, .speed = s74, .angle = a74}}};
             }, false, 21, 1, 0},
            // Two stars of five lasers at 10, 2pi/5 apart from pi/10 (t = 0); the second 5 wide. The stream
            // base is drawn first (e = 0).
            {"laser stars", 7, 0, 0, 10, 1 + 10, {40}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const int v9 = g.Sym_int(10000) + v;
                 const double a0 = 0.3141592653589, a9 = 4 * 1.2566370614356 + 0.3141592653589;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 10.0f), p9 = Moved(200.0f, 100.0f, a9, 10.0f);
                 return Rows{{0, Want{.state = 1, .x = p0.x, .y = p0.y, .speed = 10.0f, .length = 50.0f,
                                      .width = 10.0f, .angle = a0, .value = v0, .colour_override = 0,
                                      .hits_on = 1, .draw_mode = 1.0f}},
                             {1, Want{.angle = a0 + 1.2566370614356, .colour_override = 7, .draw_mode = 0.0f}},
                             {-1, Want{.state = 1, .x = p9.x, .y = p9.y, .width = 5.0f, .angle = a9,
                                       .value = v9, .colour_override = 0, .draw_mode = 1.0f}}};
             }, true, 21, 10},
            // Three seeders at g, 4 a frame, each sowing 3L + 6 stars at age 0 after turning to the player's
            // line -pi/2 + state pi/2.
            {"seeders", 8, 0, 0, 21, 42, {39, 40}, [](boss_test::Game_draws& g, int v) {
                 const int c0 = g.Get(8);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(2);
                 const int c2 = g.Get(8);
                 g.Skip(1);
                 const double star = g.Sym_double(6.283185307178);
                 const int vs = g.Sym_int(10000) + v;
                 g.Skip(33);
                 const int v_last = g.Sym_int(10000) + v;
                 return Rows{{0, Want{.graphic = 76, .state = 0, .x = 204.0f, .y = 100.0f, .speed = 4.0f,
                                      .angle = G - 1.5707963267945, .value = v0, .colour_override = c0}},
                             {1, Want{.state = 1, .x = 200.0f, .y = 104.0f, .angle = G}},
                             {2, Want{.state = 2, .x = 196.0f, .y = 100.0f, .angle = G + 1.5707963267945,
                                      .colour_override = c2}},
                             {3, Want{.graphic = 76, .state = 3, .x = 200.0f, .y = 100.0f, .speed = 0.0f,
                                      .angle = star, .value = vs, .colour_override = 7, .is_protected = 1}},
                             {-1, Want{.state = 3, .value = v_last}}};
             }},
        });
}

// Kind 27's steering, with every draw 0 while loads are pending unless a row reseeds.
TEST_F(Stage6a_pin, Kind27SteeringByPhase) {
    {
        SCOPED_TRACE("phase 1: rest at 200 + 231 (21 + 20 + ... + 1), at age 100 speed 2 and 7pi/8, then pi/250 a frame");
        Start(27, 1, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(101);
        Step();
        Float_pair p = Moved(431.0f, 100.0f, 2.748893571890375, 2.0f);
        p = Moved(p.x, p.y, 2.748893571890375 + 0.012566370614356, 2.0f);
        Expect_fields(boss->bullets->Rec(0), Want{.state = 0, .x = p.x, .y = p.y, .speed = 2.0f,
                                                  .angle = 2.748893571890375 + 0.012566370614356,
                                                  .colour_override = 0});
        // State 1 turns the other way.
        EXPECT_NEAR(boss_test::turn_between(boss->bullets->Rec(1).angle,
                              Two_pi / 30 - 2.748893571890375 - 0.012566370614356),
                    0.0, 1e-9);
    }
    {
        SCOPED_TRACE("phase 4: the seed stops at age 3 and bursts at age 100 into 3L + 11");
        Start(27, 4, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(100);
        // Straight down at 45 for ages 0 to 2: y = 100 + 135.
        const Bullet_rec& seed = boss->bullets->Rec(0);
        EXPECT_EQ(seed.graphic, 10);
        EXPECT_EQ(seed.colour_override, 7);
        EXPECT_NEAR(seed.pos->y, 235.0f, 1e-3f);
        Step();
        EXPECT_TRUE(Sounded(39));
        ASSERT_EQ(Bullets(1), 11);
        std::vector<const Bullet_rec*> burst;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1) burst.push_back(r);
        Expect_fields(*burst[0], Want{.graphic = 8, .x = 201.7f, .y = 235.0f, .speed = 1.7f, .angle = 0.0,
                                      .colour_override = 7});
        Expect_fields(*burst[9], Want{.graphic = 15});
        Expect_fields(*burst[10], Want{.graphic = 8, .x = 201.7f, .y = 235.0f});
    }
    {
        SCOPED_TRACE("phase 5: circle bullets on radius 300 about the boss, towards it at 0.5 + 0.01");
        for (const int t : {100, 104}) {
            Start(27, 5, 0);
            Run_to(t);
            Step();
            const Float_pair b = *boss->body1->pos;
            const double f = 6.283185307178 / 290 * t;
            const float x = b.x + 300.0f * std::cos(static_cast<float>(f));
            const float y = b.y + 300.0f * std::sin(static_cast<float>(f));
            const double a = std::atan2(static_cast<float>(b.y - y), static_cast<float>(b.x - x));
            const Float_pair p = Moved(x, y, static_cast<float>(a), 0.51f);
            Bullet_rec* r = nullptr;
            for (Bullet_rec* c : Live_bullets())
                if (c->frame == 1) r = c;
            ASSERT_NE(r, nullptr);
            Expect_fields(*r, Want{.graphic = 3, .state = 1, .x = p.x, .y = p.y, .speed = 0.51f,
                                   .angle = static_cast<float>(a), .colour_override = t % 8 == 0 ? 0 : 7,
                                   .grace = 300, .is_protected = 0, .draw_mode = t % 8 == 0 ? 1.0f : 0.0f});
        }
    }
    {
        SCOPED_TRACE("phase 7: a star laser stops at age 9 and at 50 flies at the player at 2L + 9");
        for (const int raw : {0, 3}) {
            Start(27, 7, raw);
            Run_to(50);
            Step();
            const Float_pair rest = Moved(200.0f, 100.0f, 0.3141592653589, 10.0f, 9);
            const double a = std::atan2(static_cast<float>(400.0f - rest.y), static_cast<float>(200.0f - rest.x));
            const float s = 2.0f * static_cast<float>(raw) + 9.0f;
            const Float_pair p = Moved(rest.x, rest.y, static_cast<float>(a), s);
            Expect_fields(boss->lasers->Get_laser(0),
                   Want{.state = 1, .x = p.x, .y = p.y, .speed = s, .angle = static_cast<float>(a)});
        }
    }
}

// Phase 0 with every draw 0: the seeder of t = 0 flies straight up at 35 and at age 2 (t = 2) sows a resting
// bullet at (200, 30); that one gains 0.01 a frame from age 20.
TEST_F(Stage6a_pin, Kind27SownBulletsDriftFromAgeTwenty) {
    Start(27, 0, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(2);
    Step();
    const Bullet_rec& sown = boss->bullets->Rec(3);
    Expect_fields(sown, Want{.graphic = 3, .state = 2, .x = 200.0f, .y = 30.0f, .speed = 0.0f, .angle = 0.0,
                             .colour_override = 7});
    Run_to(31);
    Step();
    // Ten gains at ages 20 to 29: 0.01 (1 + ... + 10) = 0.55 along 0.
    Expect_fields(sown, Want{.state = 2, .x = 200.55f, .y = 30.0f, .speed = 0.1f});
}

// Phase 0's sowing by level, with every draw 0 and the boss at (200, 390) just above the player, so the spray
// flies straight up at 35 and stays inside the culling rectangle for 12 moves. A seeder sows when its age
// mod (17 - 3L) is 2: at L = 3 at ages 2 and 10, at L = 0 at age 2 and then only at 19 (gone by then).
TEST_F(Stage6a_pin, Kind27SeedersSowByLevel) {
    const double up = static_cast<double>(static_cast<float>(Pi / 2)) + 3.141592653589;  // g + pi, g = pi/2
    const Float_pair seeder2 = Moved(200.0f, 390.0f, up, 35.0f, 2);    // a seeder of age 2: y = 390 - 70
    const Float_pair seeder10 = Moved(200.0f, 390.0f, up, 35.0f, 10);  // of age 10: y = 390 - 350
    const Want spray{.graphic = 18, .state = 1, .x = Moved(200.0f, 390.0f, up, 35.0f).x, .y = 390.0f - 35.0f,
                     .speed = 35.0f, .angle = up, .colour_override = 7, .grace = 0, .is_protected = 1,
                     .draw_mode = 0.0f};
    auto sown = [](const Float_pair& at) {
        return Want{.graphic = 3, .state = 2, .x = at.x, .y = at.y, .speed = 0.0f, .angle = 0.0,
                    .colour_override = 7, .grace = 0, .is_protected = 0, .draw_mode = 0.0f};
    };
    Check_frames(
        27,
        {
            // t = 9 at L = 3: the four of the spray (the last of state 1), then the sowing of the t = 7 seeder
            // only (the t = 0 one is 9 old).
            {.what = "L3 t9", .phase = 0, .raw = 3, .t = 9, .made = 4 + 1, .draws = 0, .sounds = {40},
             .want = [&](boss_test::Game_draws&, int) {
                 return Rows{{3, spray}, {-1, sown(seeder2)}};
             },
             .flashes = 5, .flash_colour = 0, .at = {200.0f, 390.0f}, .pending = true},
            // t = 10: the t = 0 seeder (lower slot) sows at age 10, then the t = 8 one at age 2.
            {.what = "L3 t10", .phase = 0, .raw = 3, .t = 10, .made = 4 + 2, .draws = 0, .sounds = {40},
             .want = [&](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 0}}, {4, sown(seeder10)}, {5, sown(seeder2)}};
             },
             .flashes = 6, .at = {200.0f, 390.0f}, .pending = true},
            // t = 11 at L = 3: from t = 10 on two seeders sow every frame, the t = 1 one (age 10) and the t = 9 one.
            {.what = "L3 t11", .phase = 0, .raw = 3, .t = 11, .made = 4 + 2, .draws = 0,
             .want = [&](boss_test::Game_draws&, int) { return Rows{{4, sown(seeder10)}, {-1, sown(seeder2)}}; },
             .at = {200.0f, 390.0f}, .pending = true},
            // t = 10 at L = 0: one bullet, the seeder, and the sowing of the t = 8 seeder; age 10 does not sow.
            {.what = "L0 t10", .phase = 0, .raw = 0, .t = 10, .made = 1 + 1, .draws = 0,
             .want = [&](boss_test::Game_draws&, int) {
                 return Rows{{0, Want{.state = 0, .speed = 35.0f, .is_protected = 1}}, {1, sown(seeder2)}};
             },
             .flashes = 2, .at = {200.0f, 390.0f}, .pending = true},
        });
}

// The draws of phase 2's stars from a reseed right before t = 0 (L = 0, volleys when t % 4 = 0): t = 0 fires five
// needles (spread, value each); at t = 4 five more (ten draws), then the five of t = 0, now 4 old, each draw a
// colour Rnd_Get(8) in slot order and turn graphic 76; at t = 5 (no volley) each of them draws its resting angle
// and stops where its five moves at 12 took it.
TEST_F(Stage6a_pin, Kind27StarsDrawColourThenAngle) {
    constexpr double G = static_cast<float>(1.5707963267945);
    Start(27, 2, 0);
    boss_test::Game_draws g = Reseed(21);
    std::vector<double> needle;
    for (int i = 0; i < 5; ++i) {
        needle.push_back(g.Sym_double(0.15707963267945) + G - 0.026179938779908332 + 0.005235987755981666);
        (void)g.Sym_int(10000);
    }
    Step();
    Run(3);
    EXPECT_EQ(Draws(), 10u);
    Step();  // t = 4
    EXPECT_EQ(Draws(), 10u + 10u + 5u);
    g.Skip(10);
    std::vector<int> colour;
    for (int i = 0; i < 5; ++i) colour.push_back(g.Get(8));
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        Expect_fields(boss->bullets->Rec(i), Want{.graphic = 76, .state = 0, .speed = 12.0f,
                                                  .angle = needle[static_cast<std::size_t>(i)],
                                                  .colour_override = colour[i]});
    }
    Step();  // t = 5
    EXPECT_EQ(Draws(), 25u + 5u);
    for (int i = 0; i < 5; ++i) {
        SCOPED_TRACE(i);
        const double a = g.Sym_double(6.283185307178);
        const Float_pair p = Moved(200.0f, 100.0f, needle[static_cast<std::size_t>(i)], 12.0f, 5);
        Expect_fields(boss->bullets->Rec(i), Want{.graphic = 76, .x = p.x, .y = p.y, .speed = 0.0f,
                                                  .angle = a, .colour_override = 7});
    }
}

// Phase 4's seed from a reseed before t = 0: it is flung along r(pi/2) + pi/2 at r(30) + 45 (then its value), stops
// at age 3 and from then trembles by r(2) across and then r(2) down every frame: two draws a frame.
TEST_F(Stage6a_pin, Kind27SeedTremblesWithTwoDrawsAFrame) {
    Start(27, 4, 0);
    boss_test::Game_draws g = Reseed(21);
    const double a = g.Sym_double(1.5707963267945) + 1.5707963267945;
    const float s = g.Sym_float(30.0f) + 45.0f;
    (void)g.Sym_int(10000);
    Run(3);
    EXPECT_EQ(Draws(), 3u);
    Step();  // t = 3, age 3
    EXPECT_EQ(Draws(), 5u);
    const float dx = g.Sym_float(2.0f), dy = g.Sym_float(2.0f);
    const Float_pair p = Moved(200.0f, 100.0f, a, s, 3);
    const Bullet_rec& seed = boss->bullets->Rec(0);
    Expect_fields(seed, Want{.graphic = 10, .x = p.x + dx, .y = p.y + dy, .speed = 0.0f, .colour_override = 7});
    Step();
    EXPECT_EQ(Draws(), 7u);
    const float dx2 = g.Sym_float(2.0f), dy2 = g.Sym_float(2.0f);
    Expect_fields(seed, Want{.x = p.x + dx + dx2, .y = p.y + dy + dy2});
}

// Phase 3's needles by age, in a frame without a volley (t = 1), one bullet of each age in slot order: age 2 draws
// its colour and turns 76; age 3 draws a colour, then its resting angle; age 100 aims at the player at 6 (graphic
// 12, colour 7); a state-0 one at 120 stops aimed at the player (graphic 3, colour 0); age 250 drifts off along
// r(2 pi) at 0.2L + 1.4. Five draws in all.
TEST_F(Stage6a_pin, Kind27NeedlesByAgeDrawInSlotOrder) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        Start(27, 3, raw);
        boss->body1->t = 1;
        Bullet_rec& a2 = place(*boss, 100.0f, 200.0f, 1, 2, 0.0, 0.0f);
        Bullet_rec& a3 = place(*boss, 150.0f, 200.0f, 1, 3, 0.0, 5.0f);
        Bullet_rec& a100 = place(*boss, 300.0f, 300.0f, 1, 100);
        Bullet_rec& a120 = place(*boss, 100.0f, 300.0f, 0, 120, 0.0, 6.0f);
        Bullet_rec& a250 = place(*boss, 200.0f, 200.0f, 1, 250);
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 4u);
        const int c2 = g.Get(8), c3 = g.Get(8);
        const double rest = g.Sym_double(6.283185307178), off = g.Sym_double(6.283185307178);
        Expect_fields(a2, Want{.graphic = 76, .colour_override = c2});
        Expect_fields(a3, Want{.graphic = 76, .x = 150.0f, .y = 200.0f, .speed = 0.0f, .angle = rest,
                               .colour_override = c3});
        const double to_player_100 = static_cast<float>(std::atan2(400.0f - 300.0f, 200.0f - 300.0f));
        const Float_pair p100 = Moved(300.0f, 300.0f, to_player_100, 6.0f);
        Expect_fields(a100, Want{.graphic = 12, .x = p100.x, .y = p100.y, .speed = 6.0f,
                                 .angle = to_player_100, .colour_override = 7});
        Expect_fields(a120, Want{.graphic = 3, .x = 100.0f, .y = 300.0f, .speed = 0.0f,
                                 .angle = static_cast<float>(std::atan2(400.0f - 300.0f, 200.0f - 100.0f)),
                                 .colour_override = 0});
        const float drift = 0.2f * static_cast<float>(raw) + 1.4f;
        const Float_pair p250 = Moved(200.0f, 200.0f, off, drift);
        Expect_fields(a250, Want{.graphic = 12, .x = p250.x, .y = p250.y, .speed = drift, .angle = off,
                                 .colour_override = 0});
    }
}

// Phase 8's star at age 100 (t = 1, no seeder or ring): r(m) + the aim from it + pi at 3L + 3, one draw, with m =
// pi (2L + 13)/(2L + 14).
TEST_F(Stage6a_pin, Kind27StarTurnsFromThePlayerWithOneDraw) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(::testing::Message() << "raw " << raw);
        const double m = raw == 0 ? 2.9171931783326426 : 2.9845130209095503;
        Start(27, 8, raw);
        boss->body1->t = 1;
        Bullet_rec& star = place(*boss, 100.0f, 300.0f, 3, 100);
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), 1u);
        EXPECT_TRUE(Sounded(39));
        const double a = g.Sym_double(m) +
                         static_cast<double>(static_cast<float>(std::atan2(400.0f - 300.0f, 200.0f - 100.0f))) +
                         3.141592653589;
        const float s = 3.0f * static_cast<float>(raw) + 3.0f;
        const Float_pair p = Moved(100.0f, 300.0f, a, s);
        Expect_fields(star, Want{.state = 3, .x = p.x, .y = p.y, .speed = s, .angle = a});
    }
}

// Phase 8's stars, with every draw 0: sown at the boss at t = 0, at age 100 they fly away from the player
// (the aim pi/2 + pi) at 3L + 3, none inside the narrow cone towards it.
TEST_F(Stage6a_pin, Kind27StarsFlyOffAtAgeHundred) {
    Start(27, 8, 0);
    Singleton<m_ASync>::Get().loads_pending = 1;
    Run_to(100);
    Step();
    EXPECT_TRUE(Sounded(39));
    int stars = 0;
    for (const Bullet_rec* r : Live_bullets()) {
        if (r->state != 3 || r->frame != 101) continue;
        ++stars;
        Expect_fields(*r, Want{.graphic = 76, .x = 200.0f, .y = 97.0f, .speed = 3.0f,
                        .angle = static_cast<float>(Pi / 2) + 3.141592653589});
    }
    EXPECT_EQ(stars, 3 * 6);  // six from each seeder at age 0
}

// Phase 8 at level 3 (raw 3), loads pending: the seeders sow 3 L + 6 = 15 stars each on every age
// (a % (4 - L) = 0 always), the t = 0 star in slot 3 sets off at age 100 (not 99) at 3 L + 3 = 12, and
// from c = 200 rings of n = 5 L + 15 = 30 directions of L + 3 = 6 speeds k + 1 (none at c = 199).
TEST_F(Stage6a_pin, Kind27Phase8SowingAndRingsAtLevelThree) {
    static const boss_test::Row rows[] = {
        {"t0 seeders", 8, 3, 1, 'b', 1, 0, F::Count, 1},
        {"t0 stars", 8, 3, 1, 'b', 3, 0, F::Count, 3 * 15},
        {"t1 stars", 8, 3, 2, 'b', 3, 0, F::Count, 2 * 3 * 15},
        {"t99 the first star rests", 8, 3, 100, 'B', 0, 3, F::Speed, 0.0, 0},
        {"t100 the first star sets off", 8, 3, 101, 'B', 0, 3, F::Speed, 12.0, 0},
        {"t199 no ring", 8, 3, 200, 'b', 4, 0, F::Count, 0},
        {"t200 ring", 8, 3, 201, 'b', 4, 0, F::Count, 30 * 6},
        {"t200 ring i0 k5", 8, 3, 201, 'b', 4, 5, F::Speed, 6.0, 0},
        {"t200 ring i1 k0", 8, 3, 201, 'b', 4, 6, F::Speed, 1.0, 0},
    };
    Expect_rows(27, rows);
}

// ---------------------------------------------------------------- kind 28

// A fight that counts the effects started in the last frame by kind.
class Stage6a_fx : public Boss_fight {
protected:
    int Fx_count(int kind) const {
        return static_cast<int>(
            std::count_if(effects.begin(), effects.end(), [&](const Fx_seen& f) { return f.kind == kind; }));
    }
};

// Phase 0's band rides the rising line: at b = t % 100 it spans e - 70 <= y < e - 50 with
// e = H + 100 - 10 (b - 50); the line (effect 67) starts at b = 50. At b = 54, e = 500: a bullet at y = 440
// is lifted by 0.2L + 1.4 after its fall of 0.04 and turns graphic 21; one at 455 only falls.
TEST_F(Stage6a_fx, Kind28RisingBandLiftsTheBulletsItPasses) {
    Start(28, 0, 0);
    int lines = 0;
    while (boss->body1->t < 54) {
        const int t = boss->body1->t;
        Step();
        lines += Fx_count(67);
        if (t == 50) {
            EXPECT_EQ(Fx_count(67), 1);
        }
    }
    EXPECT_EQ(lines, 1);
    clear_pools(*boss);
    Bullet_rec& in = place(*boss, 200.0f, 440.0f, 0, 5);
    Bullet_rec& below = place(*boss, 300.0f, 455.0f, 0, 5);
    Step();
    EXPECT_NEAR(in.vel->y, 0.04f - 1.4f, 1e-6f);
    EXPECT_EQ(in.graphic, 21);
    EXPECT_NEAR(below.vel->y, 0.04f, 1e-7f);
    EXPECT_EQ(below.graphic, 3);
}

// The glowing bodies are drawn by a fresh effect 68 at each centre every frame: phase 3's five in their
// fixed order, phase 8's one 20 px above the middle.
TEST_F(Stage6a_fx, Kind28BodiesDrawnEveryFrame) {
    Start(28, 3, 0);
    for (int f = 0; f < 3; ++f) {
        Step();
        std::vector<Fx_seen> bodies;
        for (const Fx_seen& e : effects)
            if (e.kind == 68) bodies.push_back(e);
        ASSERT_EQ(bodies.size(), 5u);
        const float want[5][2] = {{200, 220}, {330, 400}, {70, 400}, {330, 40}, {70, 40}};
        for (int k = 0; k < 5; ++k) {
            EXPECT_EQ(bodies[static_cast<std::size_t>(k)].x, want[k][0]);
            EXPECT_EQ(bodies[static_cast<std::size_t>(k)].y, want[k][1]);
        }
    }
    Start(28, 8, 0);
    Step();
    ASSERT_EQ(Fx_count(68), 1);
    for (const Fx_seen& e : effects)
        if (e.kind == 68) {
            EXPECT_EQ(e.x, 200.0f);
            EXPECT_EQ(e.y, 200.0f);
        }
}

// Phase 1 pushes the ship up by 0.3L + 0.6 a frame while it is lower than y = 8, and not at all from there.
TEST_F(Stage6a, Kind28PushUpStopsEightPixelsFromTheTop) {
    struct Case {
        int raw;
        float from, step;
        int frames;
    };
    for (const Case c : {Case{0, 400.0f, 0.6f, 10}, Case{3, 400.0f, 1.5f, 10}, Case{0, 8.0f, 0.0f, 5},
                         Case{0, 8.5f, 0.6f, 1}}) {
        SCOPED_TRACE(c.raw);
        Start(28, 1, c.raw);
        player = Float_pair{200.0f, c.from};
        Run(c.frames);
        EXPECT_NEAR(player.y, c.from - c.step * static_cast<float>(c.frames), 1e-3f);
        if (c.from == 8.5f) {
            Run(3);
            EXPECT_NEAR(player.y, 7.9f, 1e-5f);  // at or above y = 8 it stays
        }
    }
}

// Phase 7: the gather point follows the boss until u = 99 and sinks 0.3 a frame from u = 200; from then
// the ship is drawn a (300 - 40L)-th of the way to it each frame, and at u = 200 the point's effect starts
// with a long small shake.
TEST_F(Stage6a_fx, Kind28PullTowardsTheSinkingGatherPoint) {
    Start(28, 7, 0);
    Step();
    // Four sprays at u = 0: 90 + 130 + 25 + 11 bullets.
    EXPECT_EQ(Bullets(), 256);
    EXPECT_EQ(Fx_count(11), 1);
    while (boss->body1->t < 200) Step();
    EXPECT_EQ(player.y, 400.0f);
    Step();  // u = 200: the point (200, 100 + 0.3)
    EXPECT_NEAR(player.y, 400.0f + (100.3f - 400.0f) / 300.0f, 1e-4f);
    EXPECT_EQ(player.x, 200.0f);
    ASSERT_EQ(Fx_count(69), 1);
    for (const Fx_seen& f : effects)
        if (f.kind == 69) {
            EXPECT_EQ(f.x, 200.0f);
            EXPECT_NEAR(f.y, 100.3f, 1e-5f);
        }
    EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().active, 1);
    // Every bullet heads for the point.
    for (const Bullet_rec* r : Live_bullets()) {
        EXPECT_NEAR(std::cos(r->angle) * (100.3 - r->pos->y) - std::sin(r->angle) * (200.0 - r->pos->x), 0.0,
                    std::hypot(100.3 - r->pos->y, 200.0 - r->pos->x) * 0.05 + 5.0);
    }
    // By u = 548 the ship has been drawn most of the way; the point has sunk 0.3 for u = 200 .. 548.
    while (boss->body1->t < 549) Step();
    EXPECT_LT(player.y, 400.0f - 0.6f * (400.0f - 200.0f));
}

// Phase 8's stages from HP and time left: stage 1 needs more than two thirds of the HP and more than 2400
// frames, stage 2 more than a third and 1200; each entered stage turns the bullets into items once and waits
// 8L + 26 (stage 2) or 50 (stage 3) frames before it fires. A halved limit (2970 frames) leaves stage 1 after
// 570 frames even at full HP.
TEST_F(Stage6a, Kind28StageTableConvertsOncePerEnteredStage) {
    Start(28, 8, 0);
    Boss_body& b = *boss->body1;
    const int m = b.max_hp;
    b.hp = m;
    // The upgrade event halves a spell card's limit; phase 8 is a spell card, so it starts at 2970.
    boss->stage_events[0] = 9;
    b.time_left = boss->Phase_time_limit(8);
    ASSERT_EQ(b.time_left, 5940 / 2);
    Step();  // t = 0, stage 1: a ring of 8 graphic-21 bullets in state 0
    EXPECT_EQ(Bullets(0), 8);
    for (const Bullet_rec* r : Live_bullets()) EXPECT_EQ(r->graphic, 21);
    // Stage 1 lasts while more than 2400 frames remain: 570 frames.
    int first_empty = -1;
    while (boss->body1->t < 600 && first_empty < 0) {
        const int t = boss->body1->t;
        Step();
        if (Bullets() == 0) first_empty = t;
    }
    EXPECT_NEAR(first_empty, 570, 1);
    // No new bullets for 26 frames of stage 2, then the ten rings of 7 at c = 0.
    const int entered = first_empty;
    place(*boss, 100.0f, 100.0f, 5, 0);  // a bullet laid after the conversion stays
    while (boss->body1->t < entered + 26) Step();
    EXPECT_EQ(Bullets(), 1);
    while (boss->body1->t % 60 != 0) Step();
    Step();
    EXPECT_EQ(Bullets(0), 70);
    // Stage 3 at a third of the HP: one more conversion, then 50 quiet frames.
    b.hp = m / 3;
    Step();
    EXPECT_EQ(Bullets(), 0);
    place(*boss, 100.0f, 100.0f, 5, 0);
    for (int k = 0; k < 45; ++k) Step();
    EXPECT_EQ(Bullets(), 1);

    // A stage entered directly (stage 1 and 2 skipped) still converts once and waits its 50 frames.
    Start(28, 8, 0);
    boss->body1->hp = boss->body1->max_hp / 3;
    place(*boss, 100.0f, 100.0f, 5, 0);
    Step();
    EXPECT_EQ(Bullets(), 0);
    for (int k = 0; k < 50; ++k) {
        Step();
        EXPECT_EQ(Bullets(), 0) << k;
    }
}

// Phase 2: inside the swinging body a bullet brakes by 0.15 a frame to a tenth of its speed, outside it
// recovers by 0.05; the test covers the bullet's move of the frame, so a fast one crossing the body counts.
// The body's centre at t: (130 sin((t + 250) 2pi/500) + 200, 220); R = own radius -1 + 15 + 50 = 64.
TEST_F(Stage6a, Kind28BodyBrakesAndSweptTouch) {
    Start(28, 2, 0);
    Step();
    clear_pools(*boss);
    const float gx = static_cast<float>(130 * std::sin(251 * 0.012566370614356) + 200.0);
    Bullet_rec& in = place(*boss, gx, 220.0f, 0, 5, Pi / 2, 0.5f);
    in.work3 = 4.0f;
    Bullet_rec& out = place(*boss, gx + 150.0f, 50.0f, 0, 5, 0.0, 1.0f);
    out.work3 = 4.0f;
    Bullet_rec& fast = place(*boss, gx - 150.0f, 220.0f, 0, 5, 0.0, 300.0f);
    fast.work3 = 300.0f;
    Bullet_rec& near = place(*boss, gx, 220.0f - 63.0f, 0, 5, 0.0, 0.0f);
    Bullet_rec& far = place(*boss, gx, 220.0f - 65.0f, 0, 5, 0.0, 0.0f);
    Step();  // t = 1
    EXPECT_NEAR(in.speed, 0.35f, 1e-6f);
    EXPECT_EQ(in.colour_override, 0);
    EXPECT_NEAR(out.speed, 1.05f, 1e-6f);
    EXPECT_EQ(out.colour_override, -1);
    EXPECT_NEAR(fast.speed, 299.85f, 1e-3f);
    EXPECT_EQ(fast.colour_override, 0);
    EXPECT_EQ(near.colour_override, 0);
    EXPECT_EQ(far.colour_override, -1);
    Step();  // still inside, below s2/10 = 0.4: set to it
    EXPECT_EQ(in.speed, 0.4f);
}

// Phase 3: the boss walks a diamond by hand; the first cycle ends 40 px higher than it began (its first leg
// sinks 0.44 a frame instead of 0.6), later cycles close exactly.
TEST_F(Stage6a, Kind28DiamondFirstCycleFortyHigher) {
    Start(28, 3, 3);
    Step();
    EXPECT_EQ(boss->body1->anim_row, 2);
    Run(249);  // end of the first leg
    EXPECT_NEAR(boss->body1->pos->x, 200.0f - 130.0f, 0.05f);
    EXPECT_NEAR(boss->body1->pos->y, 100.0f + 110.0f, 0.05f);
    Step();
    EXPECT_EQ(boss->body1->anim_row, 1);
    Run(749);
    EXPECT_NEAR(boss->body1->pos->x, 200.0f, 0.1f);
    EXPECT_NEAR(boss->body1->pos->y, 60.0f, 0.1f);
    Run(500);  // the second cycle's lowest corner
    EXPECT_NEAR(boss->body1->pos->y, 60.0f + 300.0f, 0.1f);
    Run(500);
    EXPECT_NEAR(boss->body1->pos->y, 60.0f, 0.1f);
}

// The first volley of every phase, first and last bullet after the pools' move; the rings' colour 2 shows in
// their flashes. The aim from (200, 100) to the player at (200, 400) is pi/2 in float.
TEST_F(Stage6a_pin, Kind28FirstVolleysByPhase) {
    Check_frames(
        28,
        {
            // 2L + 9 at r(2pi/18) + 2pi/9 i, speed r(1) + 2, falling 0.04 from the first walk.
            {"falling ring", 0, 0, 0, 9, 27, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 9; ++i) {
                     const double a = g.Sym_double(Two_pi / 18) + Two_pi / 9 * i;
                     const float s = g.Sym_float(1.0f) + 2.0f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 8)
                         out.push_back({i, Want{.graphic = 3, .state = 0, .x = p.x, .y = p.y + 0.04f,
                                                .speed = s, .angle = a, .value = value, .draw_mode = 1.0f,
                                                .vy = 0.04f}});
                 }
                 return out;
             }, false, 21, 9, 2},
            // L + 4 thrown up within pi/8 at r(1) + 4, grace 100, falling 0.033 a frame.
            {"thrown up", 1, 0, 0, 4, 12, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 for (int i = 0; i < 4; ++i) {
                     const double a = g.Sym_double(Pi / 8) - 1.5707963267945;
                     const float s = g.Sym_float(1.0f) + 4.0f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     if (i == 0 || i == 3)
                         out.push_back({i, Want{.graphic = 19, .state = 0, .x = p.x, .y = p.y + 0.033f,
                                                .speed = s, .angle = a, .value = value, .grace = 100,
                                                .draw_mode = 1.0f, .vy = 0.033f}});
                 }
                 return out;
             }, false, 21, 4, 2},
            // t = 100: after the thrown volley, one from the bottom at x = r(190) + 190, rising at 1 + 0.05.
            {"from the bottom", 1, 0, 100, 5, 14, {39}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(12);
                 const float x = g.Sym_float(190.0f) + 190.0f;
                 const int value = g.Sym_int(10000) + v;
                 return Rows{{-1, Want{.graphic = 15, .state = 3, .x = x, .y = 440.0f - 1.05f, .speed = 1.05f,
                                       .angle = -Pi / 2, .value = value, .draw_mode = 1.0f}}};
             }, false, 21, 4},
            // 10L + 20 about a: r(pi/20) + (2pi/20 i + a), speed r(1.5) + 3; graphics by i % 10; the body's
            // rotation draw after the walk.
            {"swinging body ring", 2, 0, 0, 20, 62, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const double base = g.Sym_double(Two_pi);
                 Rows out;
                 for (int i = 0; i < 20; ++i) {
                     const double a = g.Sym_double(Two_pi / 20 * 0.5) + (Two_pi / 20 * i + base);
                     const float s = g.Sym_float(1.5f) + 3.0f;
                     const int value = g.Sym_int(10000) + v;
                     const Float_pair p = Moved(200.0f, 100.0f, a, s);
                     const int graphics[10] = {3, 15, 15, 15, 15, 10, 8, 8, 8, 8};
                     if (i == 0 || i == 1 || i == 5 || i == 19)
                         out.push_back({i, Want{.graphic = graphics[i % 10], .state = 0, .x = p.x, .y = p.y,
                                                .speed = s, .angle = a, .value = value, .colour_override = -1,
                                                .draw_mode = 1.0f}});
                 }
                 return out;
             }, false, 21, 1, 2},
            // The boss steps first (199.48, 100.44); three aimed crosses of 4 at 0.4L + 2.3, each angle with its
            // own r(pi/400): set A + 0, set B + pi/5, set C - 0 (t = 0). Five body draws after the walk.
            {"turning crosses", 3, 0, 0, 12, 29, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const float bx = 200.0f - 0.5199999809265137f, by = 100.0f + 0.4399999976158142f;
                 const double p = std::atan2(400.0f - by, 200.0f - bx);
                 const double p_f = static_cast<float>(p);
                 const double a0 = g.Sym_double(0.0078539816339725) + ((0 * 1.5707963267945 + p_f) + 0.0);
                 const int v0 = g.Sym_int(10000) + v;
                 g.Skip(8);
                 const double b1 = g.Sym_double(0.0078539816339725) + ((1 * 1.5707963267945 + p_f) + 0.0 + 0.6283185307178);
                 g.Skip(11);
                 const double c3 = g.Sym_double(0.0078539816339725) + ((3 * 1.5707963267945 + p_f) - 0.0);
                 const int v11 = g.Sym_int(10000) + v;
                 const Float_pair q0 = Moved(bx, by, a0, 2.3f), q5 = Moved(bx, by, b1, 2.3f), q11 = Moved(bx, by, c3, 2.3f);
                 return Rows{{0, Want{.graphic = 12, .state = 0, .x = q0.x, .y = q0.y, .speed = 2.3f,
                                      .angle = a0, .value = v0, .colour_override = -1, .draw_mode = 1.0f}},
                             {5, Want{.x = q5.x, .y = q5.y, .angle = b1}},
                             {-1, Want{.graphic = 12, .x = q11.x, .y = q11.y, .angle = c3, .value = v11}}};
             }, false, 21, 12, 1},
            // At the centre: the frame's draw, then the ring's base; 3L + 6 at 5.7 less 0.06, turned pi/120 at
            // once by the large body (the aim from the centre onto itself is 0).
            {"bent ring", 4, 0, 0, 6, 9, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 g.Skip(1);
                 const double base = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 auto bent = [](double a) {
                     return a <= 0.0 && a > 0.0 - 3.141592653589 + 0.03141592653589 ? a + 0.026179938779908332
                                                                                   : a - 0.026179938779908332;
                 };
                 const double a0 = bent(base), a5 = bent(Two_pi / 6 * 5 + base);
                 const float s = 5.7f - 0.06f;
                 const Float_pair p0 = Moved(200.0f, 220.0f, a0, s), p5 = Moved(200.0f, 220.0f, a5, s);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = s,
                                      .angle = a0, .value = v0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 3, .x = p5.x, .y = p5.y, .angle = a5}}};
             }, false, 21, 6, 2, {200.0f, 220.0f}},
            // Loads pending: the move tries angle 0 (300, 100) and takes it, the stored angle is 0; 5L + 15 in
            // streams at 0.5L + 1, all inside B1 = (200, 60) and bent away by pi/40 (angle > the aim -pi/2).
            {"streams", 5, 0, 0, 15, 0, {39, 6}, [](boss_test::Game_draws&, int v) {
                 const double a0 = -0.078539816339725, a14 = Two_pi / 15 * 14 - 0.078539816339725;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 1.0f), p14 = Moved(200.0f, 100.0f, a14, 1.0f);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = 1.0f,
                                      .angle = a0, .value = v, .colour_override = 0, .draw_mode = 1.0f}},
                             {-1, Want{.graphic = 15, .x = p14.x, .y = p14.y, .angle = a14,
                                       .colour_override = 0}}};
             }, false, 21, 1, 2, {200.0f, 100.0f}, true},
            // Window 1: L + 7 at 2pi/7 i + 0 and 4, curled pi/10 in the first walk.
            {"curling ring", 6, 0, 0, 7, 7, {39}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = Pi / 10, a6 = Two_pi / 7 * 6 + Pi / 10;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 4.0f), p6 = Moved(200.0f, 100.0f, a6, 4.0f);
                 return Rows{{0, Want{.graphic = 15, .state = 0, .x = p0.x, .y = p0.y, .speed = 4.0f,
                                      .angle = a0, .value = v0, .grace = 300, .draw_mode = 1.0f}},
                             {-1, Want{.state = 0, .x = p6.x, .y = p6.y, .angle = a6}}};
             }, false, 21, 7, 2},
            // Window 3 at u = 101: state 1, 2pi/7 i - 101 pi/100, curled back.
            {"curling ring back", 6, 0, 101, 7, 7, {39}, [](boss_test::Game_draws&, int) {
                 const double a0 = -101 * 0.03141592653589 - Pi / 10;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 4.0f);
                 return Rows{{0, Want{.state = 1, .x = p0.x, .y = p0.y, .angle = a0}}};
             }},
            // Four sprays, each bullet a whole number of radians k = r(q) then its speed r(2.5) + 3 and value:
            // A 90 (q 45, m 90), B 130 (q 35, m 80), C 25 (q 12, m 28), D 11 (q 5, m 11).
            {"four sprays", 7, 0, 0, 256, 768, {39}, [](boss_test::Game_draws& g, int v) {
                 Rows out;
                 const struct {
                     int n, q;
                     double m;
                     int graphic, grace, co;
                 } sprays[4] = {{90, 45, 90.0, 3, 800, -1}, {130, 35, 80.0, 7, 550, 0}, {25, 12, 28.0, 15, 550, -1},
                                {11, 5, 11.0, 10, 550, -1}};
                 int k = 0;
                 for (const auto& sp : sprays)
                     for (int i = 0; i < sp.n; ++i, ++k) {
                         const double a = g.Sym_int(sp.q) + Two_pi / sp.m * i;
                         const float s = g.Sym_float(2.5f) + 3.0f;
                         const int value = g.Sym_int(10000) + v;
                         if (i == 0 || i == sp.n - 1) {
                             const Float_pair p = Moved(200.0f, 100.0f, a, s);
                             Want w{.graphic = sp.graphic, .x = p.x, .y = p.y, .speed = s, .angle = a,
                                    .value = value, .grace = sp.grace, .is_protected = 1, .draw_mode = 1.0f};
                             if (sp.co == 0) w.colour_override = 0;
                             out.push_back({k, w});
                         }
                     }
                 return out;
             }, false, 21, 1, 2},
            // Stage 1 at c = 0: the ring angle, 4L + 8 of graphic 21 at 4, turned pi/10 untouched; the body's draw.
            {"stage 1 ring", 8, 0, 0, 8, 10, {39, 6}, [](boss_test::Game_draws& g, int v) {
                 const double base = g.Sym_double(Two_pi);
                 const int v0 = g.Sym_int(10000) + v;
                 const double a0 = base + Pi / 10, a7 = Two_pi / 8 * 7 + base + Pi / 10;
                 const Float_pair p0 = Moved(200.0f, 100.0f, a0, 4.0f), p7 = Moved(200.0f, 100.0f, a7, 4.0f);
                 return Rows{{0, Want{.graphic = 21, .state = 0, .x = p0.x, .y = p0.y, .speed = 4.0f,
                                      .angle = a0, .value = v0, .colour_override = -1, .grace = 200,
                                      .draw_mode = 0.0f}},
                             {-1, Want{.graphic = 21, .x = p7.x, .y = p7.y, .angle = a7}}};
             }, false, 21, 1, 2},
            // From (200, H/3): r = 50 at t = 0, one bullet 50 to the right at 0.5, falling 0.0025.
            {"wheel", 9, 0, 0, 1, 1, {40}, [](boss_test::Game_draws& g, int v) {
                 const int v0 = g.Sym_int(10000) + v;
                 const float by = 440.0f / 3.0f;
                 return Rows{{0, Want{.graphic = 3, .state = 1, .x = 250.5f, .y = by + 0.0025f, .speed = 0.5f,
                                      .angle = 0.0, .value = v0, .draw_mode = 1.0f, .vy = 0.0025f}}};
             }, false, 21, 1, 2, {200.0f, 440.0f / 3.0f}},
            // L = 3 at t = 2: the stored angle 100 sin(pi/1000) + 100 sin(2pi/1000); r = 50 sin(2 pi/410) + 50;
            // four spokes 2pi/4 apart.
            {"wheel L3", 9, 3, 2, 4, 4, {40}, [](boss_test::Game_draws&, int) {
                 const double w = 100 * std::sin(1 * 0.003141592653589) + 100 * std::sin(2 * 0.003141592653589);
                 const double r = 50 * std::sin(2 * 0.007662421106314634) + 50;
                 const double b3 = Two_pi / 4 * 3 + w * 0.003141592653589;
                 const float by = 440.0f / 3.0f;
                 const Float_pair p = Moved(static_cast<float>(200.0f + r * std::cos(b3)),
                                            static_cast<float>(by + r * std::sin(b3)), b3, 0.5f);
                 return Rows{{-1, Want{.state = 1, .x = p.x, .y = p.y + 0.0025f, .angle = b3}}};
             }, false, 21, -1, -1, {200.0f, 440.0f / 3.0f}},
        });
}

// Kind 28's steering beyond the bodies' touches tested above.
TEST_F(Stage6a_pin, Kind28SteeringByPhase) {
    {
        SCOPED_TRACE("phase 6: a ring bullet curls pi/(age + 10) a frame");
        Start(28, 6, 0);
        Run(3);
        Float_pair p{200.0f, 100.0f};
        double a = 0.0;
        for (int age = 0; age < 3; ++age) {
            a += Pi / (age + 10);
            p = Moved(p.x, p.y, a, 4.0f);
        }
        Expect_fields(boss->bullets->Rec(0), Want{.x = p.x, .y = p.y, .angle = a});
    }
    {
        SCOPED_TRACE("phase 4: the ring slows 0.06 a frame for 60 frames, 5.7 to 2.1");
        Start(28, 4, 0, 1, false, Float_pair{200.0f, 220.0f});
        Run(61);
        EXPECT_NEAR(boss->bullets->Rec(0).speed, 5.7f - 60 * 0.06f, 1e-4f);
    }
    {
        SCOPED_TRACE("phase 1: a thrown bullet splits in two at age 80, each at r(pi/6) - pi/2 with its speed");
        Start(28, 1, 0);
        Singleton<m_ASync>::Get().loads_pending = 1;
        Run_to(80);
        const Bullet_rec& parent = boss->bullets->Rec(0);
        const Float_pair at = *parent.pos;
        const float vy = parent.vel->y + 0.033f;
        Step();
        EXPECT_EQ(Bullets(0), 4);  // those of t = 50; the four of t = 0 are gone (they flew alike)
        EXPECT_TRUE(Sounded(40));
        std::vector<const Bullet_rec*> split;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1) split.push_back(r);
        ASSERT_EQ(split.size(), 8u);  // two from each of the four
        const Float_pair p = Moved(at.x, at.y, -1.5707963267945, 4.0f);
        Expect_fields(*split[0], Want{.graphic = 10, .x = p.x, .y = p.y + vy, .speed = 4.0f,
                                      .angle = -1.5707963267945, .grace = 100, .vy = vy});
    }
}

// Phase 1's thrown bullets of t = 0 split at age 80 (t = 80, no volley; the second volley came at t = 50): each
// into two graphic-10 bullets of state 1 along r(pi/6) - pi/2 (then a value), keeping its speed; four splits at
// L = 0, sixteen draws.
TEST_F(Stage6a_pin, Kind28ThrownBulletsSplitAtEighty) {
    Start(28, 1, 0);
    boss_test::Game_draws g = Reseed(21);
    struct Thrown {
        double a;
        float s;
    };
    std::vector<Thrown> thrown;
    for (int i = 0; i < 4; ++i) {
        const double a = g.Sym_double(Pi / 8) - 1.5707963267945;
        const float s = g.Sym_float(1.0f) + 4.0f;
        (void)g.Sym_int(10000);
        thrown.push_back({a, s});
    }
    Run_to(80);
    const std::uint64_t before = Draws();
    EXPECT_EQ(before, 24u);
    Step();
    EXPECT_EQ(Draws() - before, 16u);
    EXPECT_TRUE(Sounded(40));
    EXPECT_EQ(Bullets(0), 4);  // the volley of t = 50
    ASSERT_EQ(Bullets(1), 8);
    g.Skip(12);
    for (std::size_t k = 0; k < 8; ++k) {
        SCOPED_TRACE(k);
        const Thrown& t = thrown[k / 2];
        // The parent's x after its 80 moves (its drift is vertical only), then the child's first move.
        float x = 200.0f;
        for (int f = 0; f < 80; ++f) x += static_cast<float>(std::cos(t.a)) * t.s;
        const double a = g.Sym_double(Pi / 6) - 1.5707963267945;
        const int value = g.Sym_int(10000) + Value();
        x += static_cast<float>(std::cos(a)) * t.s;
        const Bullet_rec* kid = nullptr;
        for (const Bullet_rec* r : Live_bullets())
            if (r->state == 1 && boss_test::turn_between(r->angle, a) < 1e-9) kid = r;
        ASSERT_NE(kid, nullptr);
        Expect_fields(*kid, Want{.graphic = 10, .state = 1, .x = x, .speed = t.s, .angle = a, .value = value,
                                 .grace = 100, .draw_mode = 1.0f});
    }
}

// Schedules that follow the level, at two levels: phase 27_1's period 29 - 3L with its ring of 10L + 30, 27_4's
// period 13 - L (the new needle's three draws before the old seed's two trembles), 27_6's burst of 25L + 75, and
// 28_0's window of the first L + 8 frames of every 100 with rings of 2L + 9.
TEST_F(Stage6a_pin, SchedulesByLevel) {
    constexpr double G = static_cast<float>(1.5707963267945);
    auto braking = [](int n) {
        return [n](boss_test::Game_draws& g, int v) {
            const double a = g.Sym_double(Two_pi / n);
            const int value = g.Sym_int(10000) + v;
            const Float_pair p = Moved(200.0f, 100.0f, a, 21.0f);
            return Rows{{0, Want{.graphic = 15, .state = 0, .x = p.x, .y = p.y, .speed = 21.0f, .angle = a,
                                 .value = value}}};
        };
    };
    auto flung = [](boss_test::Game_draws& g, int v) {
        const double a = g.Sym_double(1.5707963267945) + 1.5707963267945;
        const float s = g.Sym_float(30.0f) + 45.0f;
        const int value = g.Sym_int(10000) + v;
        const Float_pair p = Moved(200.0f, 100.0f, a, s);
        return Rows{{0, Want{.graphic = 27, .state = 0, .x = p.x, .y = p.y, .speed = s, .angle = a,
                             .value = value}}};
    };
    auto falling = [](int L) {
        return [L](boss_test::Game_draws& g, int v) {
            const double a = g.Sym_double(Two_pi / (4 * L + 18));
            const float s = g.Sym_float(1.0f) + 2.0f;
            const int value = g.Sym_int(10000) + v;
            const Float_pair p = Moved(200.0f, 100.0f, a, s);
            return Rows{{0, Want{.graphic = 3, .state = 0, .x = p.x, .y = p.y + 0.04f, .speed = s, .angle = a,
                                 .value = value, .vy = 0.04f}}};
        };
    };
    Check_frames(27, {
                         {"27_1 second ring L0", 1, 0, 29, 30, 60, {40}, braking(30)},
                         {"27_1 none at 28 L0", 1, 0, 28, 0, 0},
                         {"27_1 second ring L3", 1, 3, 20, 60, 120, {40}, braking(60)},
                         {"27_1 none at 19 L3", 1, 3, 19, 0, 0},
                         {"27_4 second needle L0", 4, 0, 13, 1, 3 + 2, {40}, flung},
                         {"27_4 none at 12 L0", 4, 0, 12, 0, 2},
                         {"27_4 second needle L3", 4, 3, 10, 1, 3 + 2, {40}, flung},
                         {"27_6 burst L3", 6, 3, 0, 150, 450, {39}, [](boss_test::Game_draws& g, int v) {
                              g.Skip(3 * 149);
                              const double a = g.Sym_double(6.283185307178) + G;
                              const float s = g.Sym_float(15.0f) + 25.0f;
                              const int value = g.Sym_int(10000) + v;
                              const Float_pair p = Moved(200.0f, 100.0f, a, s);
                              return Rows{{-1, Want{.graphic = 10, .state = 0, .x = p.x, .y = p.y, .speed = s,
                                                    .angle = a, .value = value}}};
                          }},
                     });
    Check_frames(28, {
                         {"28_0 last of the window L0", 0, 0, 7, 9, 27, {39}, falling(0)},
                         {"28_0 window closed L0", 0, 0, 8, 0, 0},
                         {"28_0 last of the window L3", 0, 3, 10, 15, 45, {39}, falling(3)},
                         {"28_0 window closed L3", 0, 3, 11, 0, 0},
                         {"28_0 next window L0", 0, 0, 100, 9, 27, {39}, falling(0)},
                     });
}

// The second fan of 26_1 comes at t = 160 - L (160 at L = 0, 157 at L = 3), none the frame before; with the
// pool emptied first, the frame makes only the fan: 4L + 8 bullets, each its jitter, its speed and its value.
TEST_F(Stage6a_pin, Kind26SecondFanAtOneSixtyLessTheLevel) {
    constexpr double Fan = 2.094395102392667, Fan_start = 2.617993877990833;
    struct Case {
        int raw, period, n;
    };
    for (const Case c : {Case{0, 160, 8}, Case{3, 157, 20}}) {
        SCOPED_TRACE(c.raw);
        Start(26, 1, c.raw);
        Run_to(c.period - 1);
        clear_pools(*boss);
        Reseed(21);
        Step();
        EXPECT_EQ(Bullets(), 0);
        EXPECT_EQ(Draws(), 0u);
        boss_test::Game_draws g = Reseed(21);
        Step();
        EXPECT_EQ(Draws(), static_cast<std::uint64_t>(3 * c.n));
        EXPECT_TRUE(Sounded(39));
        const auto fan = Live_bullets();
        ASSERT_EQ(static_cast<int>(fan.size()), c.n);
        for (int i = 0; i < c.n; ++i) {
            const double a = g.Sym_double(Fan / c.n) + Fan / c.n * i - Fan_start;
            const float s = g.Sym_float(4.0f) + 6.0f - 0.065f;
            const int value = g.Sym_int(10000) + Value();
            if (i != 0 && i != c.n - 1) continue;
            SCOPED_TRACE(i);
            const Float_pair p = Moved(200.0f, 100.0f, a, s);
            Expect_fields(*fan[static_cast<std::size_t>(i)],
                          Want{.state = 0, .x = p.x, .y = p.y + 0.1f, .speed = s, .angle = a, .value = value,
                               .grace = 100, .draw_mode = 1.0f, .vy = 0.1f});
        }
    }
}

// 26_9's tiles with live draws: tile k (column a, row b in that order) starts at age r(300) - 300 and bursts at
// age 200, so the tiles of the greatest start burst first, at t = 200 - that age; each into L + 2 bullets
// drawing angle, speed and value in turn, in tile order. Nothing is drawn between the grid and the burst.
TEST_F(Stage6a_pin, Kind26TilesBurstByTheirDrawnStart) {
    Start(26, 9, 0);
    boss_test::Game_draws g = Reseed(21);
    Step();
    ASSERT_EQ(Draws(), 49u);
    std::vector<int> start;
    for (int k = 0; k < 49; ++k) start.push_back(g.Sym_int(300) - 300);
    const int first = *std::max_element(start.begin(), start.end());
    const int t_burst = 200 - first;
    ASSERT_LT(t_burst, 600);  // before the next grid
    std::vector<int> bursting;
    for (int k = 0; k < 49; ++k)
        if (start[static_cast<std::size_t>(k)] == first) bursting.push_back(k);
    Run_to(t_burst);
    EXPECT_EQ(Bullets(), 0);
    EXPECT_EQ(Draws(), 49u);
    Step();
    EXPECT_EQ(Draws(), 49u + 3u * 2u * bursting.size());
    EXPECT_EQ(Lasers(1), static_cast<int>(49 - bursting.size()));
    const auto made = Live_bullets();
    ASSERT_EQ(made.size(), 2u * bursting.size());
    const float w = 400.0f / 7.0f, h = 440.0f / 7.0f;
    for (std::size_t j = 0; j < bursting.size(); ++j) {
        const int k = bursting[j];
        const float tx = w * static_cast<float>(k / 7) + w * 0.5f, ty = h * static_cast<float>(k % 7) + h * 0.5f;
        for (int b = 0; b < 2; ++b) {
            SCOPED_TRACE(::testing::Message() << "tile " << k << " bullet " << b);
            const double a = g.Sym_double(1.2566370614356) + b * 1.2566370614356;
            const float s = g.Sym_float(0.5f) + 1.0f;
            const int value = g.Sym_int(10000) + Value();
            const Float_pair p = Moved(tx, ty, a, s);
            Expect_fields(*made[2 * j + static_cast<std::size_t>(b)],
                          Want{.state = 1, .x = p.x, .y = p.y, .speed = s, .angle = a, .value = value,
                               .draw_mode = 1.0f});
        }
    }
}

// 27_9's sweeps with live draws (the same at every level): the cycle of period 115 starts at t = 179 (count 0)
// with the move down from (W/2, -100) to (W/2 + r(W/2), H + 100), one draw; its beam at count 3 (t = 182) lies
// along that move and draws its value, then the pairs' angle a, then a value per bullet: 2 (L + 1) of them,
// pi/4/(L + 2) i + m pi + a.
TEST_F(Stage6a_pin, Kind27SweepDrawsTheMoveThenTheBeamAndPairs) {
    for (const int raw : {0, 3}) {
        SCOPED_TRACE(raw);
        const int L = raw;
        Start(27, 9, raw);
        Run_to(179);
        boss_test::Game_draws g = Reseed(13);
        Step();
        EXPECT_EQ(Draws(), 1u);
        const float tx = 200.0f + g.Sym_float(200.0f);
        const Body_mover_rec& m = *boss->body1->mover;
        EXPECT_EQ(m.active, 1);
        EXPECT_EQ(m.steps, 5);
        EXPECT_EQ(m.start_x, 200.0f);
        EXPECT_EQ(m.start_y, -100.0f);
        EXPECT_NEAR(m.target_x, tx, 1e-4f);
        EXPECT_EQ(m.target_y, 540.0f);
        Step();
        Step();
        EXPECT_EQ(Draws(), 1u);
        const auto standing = Live_bullets();
        const std::set<const void*> old_bullets(standing.begin(), standing.end());
        Step();  // t = 182, count 3
        EXPECT_EQ(Draws(), 1u + 2u + 2u * static_cast<std::uint64_t>(L + 1));
        EXPECT_TRUE(Sounded(82));
        const int v = g.Sym_int(10000) + Value();
        const double a = g.Sym_double(6.283185307178);
        Laser_rec* beam = nullptr;
        for (Laser_rec* l : Live_lasers())
            if (l->frame == 1) beam = l;
        ASSERT_NE(beam, nullptr);
        Expect_fields(*beam, Want{.state = 1, .speed = 0.0f, .length = 2000.0f, .width = 2.0f,
                                  .angle = std::atan2(-100.0 - 540.0, 200.0 - static_cast<double>(tx)),
                                  .value = v, .hits_on = 0, .draw_mode = 1.0f});
        std::vector<const Bullet_rec*> pairs;
        for (const Bullet_rec* r : Live_bullets())
            if (old_bullets.count(r) == 0) pairs.push_back(r);
        ASSERT_EQ(static_cast<int>(pairs.size()), 2 * (L + 1));
        const int v0 = g.Sym_int(10000) + Value();
        g.Skip(2 * (L + 1) - 2);
        const int v_last = g.Sym_int(10000) + Value();
        Expect_fields(*pairs.front(), Want{.graphic = 3, .state = 1, .x = beam->pos->x, .y = beam->pos->y,
                                           .speed = 0.0f, .angle = a, .value = v0, .draw_mode = 1.0f});
        Expect_fields(*pairs.back(),
                      Want{.graphic = 3, .state = 1, .x = beam->pos->x, .y = beam->pos->y,
                           .angle = 0.78539816339725 / (L + 2) * L + 3.141592653589 + a, .value = v_last});
    }
}

// 27_5's scissor beams of t = 160 (L = 0) spit from age 150 (t = 310, no circle bullet then, t % 4 = 2): each beam
// in slot order spits two short lasers, every one drawing its x offset r(2), its y offset r(2), its turn
// r(pi/30) and then its value; sixteen draws in the routine. The beams have closed on the aim g by then, so a spit
// flies at 30 along g plus its turn, 2 + 50 long after its first walk, in colours 0 and 7.
TEST_F(Stage6a_pin, Kind27ScissorSpitsDrawOffsetsTurnAndValue) {
    Start(27, 5, 0);
    Run_to(310);
    const Float_pair b = *boss->body1->pos;
    const double g_aim = static_cast<float>(std::atan2(400.0f - b.y, 200.0f - b.x));
    const auto standing = Live_lasers();
    ASSERT_EQ(Lasers(1) + Lasers(2), 2);
    const std::set<const void*> before(standing.begin(), standing.end());
    boss_test::Game_draws g = Reseed(19);
    Frame(*boss);  // the routine's draws alone, before the pools are drawn
    EXPECT_EQ(Draws(), 16u);
    std::vector<const Laser_rec*> spits;
    for (const Laser_rec* l : Live_lasers())
        if (before.count(l) == 0) spits.push_back(l);
    ASSERT_EQ(spits.size(), 4u);
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const int dx = g.Sym_int(2), dy = g.Sym_int(2);
        const double turn = g.Sym_double(0.10471975511963333);
        const int value = g.Sym_int(10000) + Value();
        const Float_pair p = Moved(b.x + static_cast<float>(dx), b.y + static_cast<float>(dy), g_aim + turn, 30.0f);
        Expect_fields(*spits[static_cast<std::size_t>(k)],
                      Want{.graphic = 16, .state = 3, .x = p.x, .y = p.y, .speed = 30.0f, .length = 52.0f,
                           .width = 10.0f, .angle = g_aim + turn, .value = value,
                           .colour_override = k % 2 == 0 ? 0 : 7, .hits_on = 1, .draw_mode = 0.0f});
    }
}

// 28_5 at t = 0 with live draws: the move's tries (each r(pi), the first point 100 away inside x 20..380,
// y 50..150 taken), then the stored angle r(2pi), then the ring's values, then the bodies' four rotations. Every
// ring bullet starts inside B1 = (200, 60) (40 from it, within 49): turned by pi/40 towards it when its fresh angle
// lies in (-pi/2 - pi + pi/100, -pi/2], else away.
TEST_F(Stage6a_pin, Kind28StreamsAfterTheMoveAndTheStoredAngle) {
    Start(28, 5, 0);
    boss_test::Game_draws g = Reseed(21);
    Step();
    int tries = 0;
    double tx = 0.0, ty = 0.0;
    for (;;) {
        ++tries;
        const double th = g.Sym_double(Pi);
        tx = 200.0f + 100.0 * std::cos(th);
        ty = 100.0f + 100.0 * std::sin(th);
        if (tx >= 20.0 && tx <= 380.0 && ty >= 50.0 && ty <= 150.0) break;
    }
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(tries + 1 + 15 + 4));
    const Body_mover_rec& m = *boss->body1->mover;
    EXPECT_NEAR(m.target_x, tx, 1e-4);
    EXPECT_NEAR(m.target_y, ty, 1e-4);
    EXPECT_EQ(m.steps, 80);
    const double stored = g.Sym_double(Two_pi);
    EXPECT_NEAR(boss->body1->work[0], stored, 1e-12);
    const auto ring = Live_bullets();
    ASSERT_EQ(ring.size(), 15u);
    const float up = static_cast<float>(-1.5707963267945);
    auto bent = [up](double a) {
        return a <= up && a > up - 3.141592653589 + 0.03141592653589 ? a + 0.078539816339725
                                                                     : a - 0.078539816339725;
    };
    for (int i = 0; i < 15; ++i) {
        const int value = g.Sym_int(10000) + Value();
        if (i != 0 && i != 14) continue;
        SCOPED_TRACE(i);
        const double a = bent(Two_pi / 15 * i + stored);
        const Float_pair p = Moved(200.0f, 100.0f, a, 1.0f);
        Expect_fields(*ring[static_cast<std::size_t>(i)],
                      Want{.graphic = 15, .state = 0, .x = p.x, .y = p.y, .speed = 1.0f, .angle = a,
                           .value = value, .colour_override = 0, .draw_mode = 1.0f});
    }
}

// 28_5's move box by its edges, with loads pending (every try draws angle 0, so it tries (bx + 100, by) a thousand
// times): a point exactly on the box's right edge x = W - 20 or its bottom y = 150 is taken; half a pixel past
// either, no try fits and the boss stays.
TEST_F(Stage6a_pin, Kind28MoveBoxTakesItsEdges) {
    struct Case {
        float bx, by;
        bool moves;
    };
    for (const Case c : {Case{280.0f, 100.0f, true}, Case{280.5f, 100.0f, false}, Case{200.0f, 150.0f, true},
                         Case{200.0f, 150.5f, false}}) {
        SCOPED_TRACE(::testing::Message() << c.bx << ", " << c.by);
        Start(28, 5, 0, 1, false, Float_pair{c.bx, c.by});
        Singleton<m_ASync>::Get().loads_pending = 1;
        Step();
        const Body_mover_rec& m = *boss->body1->mover;
        EXPECT_EQ(m.active, c.moves ? 1 : 0);
        if (c.moves) {
            EXPECT_EQ(m.target_x, c.bx + 100.0f);
            EXPECT_EQ(m.target_y, c.by);
        } else {
            EXPECT_EQ(boss->body1->pos->x, c.bx);
            EXPECT_EQ(boss->body1->pos->y, c.by);
        }
    }
}

// 28_7's burst at u = 549 (L = 3): every live bullet, in slot order, draws its speed r(1) + (2/3 L + 2) = r(1) + 4
// and keeps the angle it homed on at u = 548; one draw a bullet and nothing else, with burst_01.
TEST_F(Stage6a_pin, Kind28BurstDrawsASpeedForEveryBullet) {
    Start(28, 7, 3);
    Run_to(549);
    struct Was {
        const Bullet_rec* r;
        Float_pair at;
        double angle;
    };
    std::vector<Was> was;
    for (const Bullet_rec* r : Live_bullets()) was.push_back({r, *r->pos, r->angle});
    ASSERT_GT(was.size(), 2u);
    boss_test::Game_draws g = Reseed(21);
    Step();
    EXPECT_EQ(Draws(), static_cast<std::uint64_t>(was.size()));
    EXPECT_TRUE(Sounded(11));
    const float base = 0.6666666865348816f * 3.0f + 2.0f;
    for (std::size_t k = 0; k < was.size(); ++k) {
        const float s = g.Sym_float(1.0f) + base;
        if (k != 0 && k + 1 != was.size()) continue;
        SCOPED_TRACE(k);
        const Float_pair p = Moved(was[k].at.x, was[k].at.y, was[k].angle, s);
        Expect_fields(*was[k].r, Want{.x = p.x, .y = p.y, .speed = s, .angle = was[k].angle});
    }
}

// ---------------------------------------------------------------- every phase

const Fight_phase every_phase[] = {
    {26, 0, 200}, {26, 1, 200}, {26, 2, 300}, {26, 3, 250}, {26, 4, 200}, {26, 5, 250}, {26, 6, 250},
    {26, 7, 300}, {26, 8, 250}, {26, 9, 250}, {27, 0, 150}, {27, 1, 200}, {27, 2, 200}, {27, 3, 300},
    {27, 4, 200}, {27, 5, 400}, {27, 6, 250}, {27, 7, 300}, {27, 8, 250}, {27, 9, 300}, {28, 0, 200},
    {28, 1, 250}, {28, 2, 200}, {28, 3, 200}, {28, 4, 200}, {28, 5, 200}, {28, 6, 250}, {28, 7, 560},
    {28, 8, 200}, {28, 9, 200},
};

// The same seed gives the same frames, and a phase fought after another gives the trace of a fresh
// fight (the statics carry nothing between phases).
TEST_F(Stage6a, SameSeedSameFramesAfterAnotherPhaseToo) { Expect_same_frames_after_another(every_phase); }

TEST_F(Stage6a, RobustnessSweepKeepsEveryObjectFinite) {
    Expect_sound_sweep(every_phase, 150, {.bullet_slots = 6000, .laser_slots = 2000});
}

}  // namespace
