// The random fields of the effect kinds that draw them: which numbers each kind takes, in what order,
// and the positions, angles, scales and speeds that follow, foreseen with an independent generator
// seeded as the game's. Frame f is the picture after the f-th update; the play area is
// (120, 20)-(520, 460), so a record at (x, y) is drawn at (x + 120, y + 20).
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "../boss/Game_draws.h"
#include "Effect_fixture.h"

namespace {

using boss_test::Game_draws;
using draw_table::Row;
constexpr double pi = 3.14159265358979323846;
constexpr int seed = 29;

class EffectRandomFields : public Effect_test {
protected:
    std::array<int, 4> kept_barriers{};
    std::array<int, 7> kept{};

    int* Pictures(std::size_t i) {
        int* p[] = {&fx().bomb_effect_image_1, &fx().bomb_effect_image_2, &fx().haniwa_fire_image,
                    &fx().barrier_diff_image,  &fx().noise_image,          &fx().boss_barrier_image,
                    &fx().revival_image};
        return p[i];
    }
    void SetUp() override {
        Effect_test::SetUp();
        kept_barriers = fx().barrier_images;
        for (std::size_t i = 0; i < kept.size(); ++i) kept[i] = *Pictures(i);
        fx().barrier_images = {7080, 7081, 7082, 7083};
        fx().bomb_effect_image_1 = 7068;
        fx().bomb_effect_image_2 = 7069;
        fx().haniwa_fire_image = 7062;
        fx().barrier_diff_image = 7060;
        fx().noise_image = 7063;
        fx().boss_barrier_image = 7066;
        player = {200.0f, 300.0f};
    }
    void TearDown() override {
        fx().barrier_images = kept_barriers;
        for (std::size_t i = 0; i < kept.size(); ++i) *Pictures(i) = kept[i];
        Effect_test::TearDown();
        Rnd_Seed(4357);  // the generator's own seed before anyone seeds it
    }

    // Seeds the game's generator, enters the effect, then updates and draws the kind frame by frame,
    // checking each frame's rows and, at the end, how many numbers the whole run took.
    void Run(const char* name, int kind, const std::function<void()>& enter, int frames, const std::vector<Row>& rows,
             std::uint64_t numbers) {
        SCOPED_TRACE(name);
        Rnd_Seed(seed);
        test_control::Reset_rnd_draws();
        enter();
        for (int f = 1; f <= frames; ++f) {
            fx().Update();
            test_control::Record_draws(true);
            fx().Draw_kind(kind, 1, 0);
            const std::vector<test_control::Draw_call> draws = test_control::Draws();
            test_control::Record_draws(false);
            draw_table::Expect_rows(draws, f, rows, name);
        }
        EXPECT_EQ(test_control::Rnd_draws(), numbers);
    }
};

// A falling petal as its rule tells, stepped in single precision where its fields are floats.
struct Petal {
    float x, y, speed, scale, vy = 0, alpha = 255;
    double move, angle, turn;
    int tag = 1, age = 0;

    Petal(Game_draws& g, bool odd) {
        x = 200.0f + g.Sym_float(25.0f);
        y = 390.0f + g.Sym_float(50.0f);
        move = g.Sym_double(pi / 2) - pi / 2;
        angle = g.Sym_double(2 * pi);
        speed = 10.0f + g.Sym_float(5.0f);
        scale = (odd ? -1.0f : 1.0f) * (0.5f + g.Sym_float(0.25f));
        turn = g.Sym_int(10) < 0 ? 1.0 : -1.0;
    }
    void Step() {
        const int a = age;
        if (tag == 1) {
            speed -= 0.1f;
            angle += pi / (a / 2 + 10) * turn;
            if (speed < 0.0f) {
                speed = 0.0f;
                tag = 2;
            }
        }
        if (tag == 2) {
            vy += 0.1f;
            angle += std::sin(a * 0.005 * pi) * turn * 0.02 * pi;
            if (vy >= std::fabs(scale)) vy = std::fabs(scale);
        }
        if (a >= 180) alpha -= 12.75f;
        x += static_cast<float>(std::cos(move)) * speed;
        y += static_cast<float>(std::sin(move)) * speed;
        y += vy;
        ++age;
    }
    void Rows(std::vector<Row>& rows, int frame, int draw) const {
        rows.push_back({frame, draw, "x", x + 120.0, 1e-3});
        rows.push_back({frame, draw, "y", y + 20.0, 1e-3});
        rows.push_back({frame, draw, "angle", angle, 1e-9});
        rows.push_back({frame, draw, "scale", scale, 1e-6});
        rows.push_back({frame, draw, "alpha", std::trunc(alpha)});
    }
};

// Two petals: the numbers of the first, then of the second, in the rule's order; the second sits in
// an odd record and is mirrored. Both spin out while they slow, then sway as they fall.
TEST_F(EffectRandomFields, FallingPetals) {
    Game_draws g(seed);
    Petal p[2] = {Petal(g, false), Petal(g, true)};
    // The frame at whose step the slower petal stops and starts to fall, and a few after it.
    int stop = 0;
    for (float s = std::min(p[0].speed, p[1].speed); s >= 0.0f; s -= 0.1f) ++stop;
    const int checked[] = {1, 2, 3, stop, stop + 1, stop + 2, 185};
    std::vector<Row> rows = {{1, -1, "count", 2}, {1, 0, "img", 7068}, {1, 0, "blend", 1}, {1, 1, "img", 7068}};
    for (int f = 1; f <= 185; ++f) {
        for (Petal& q : p) q.Step();
        for (int c : checked)
            if (c == f)
                for (int i = 0; i < 2; ++i) p[i].Rows(rows, f, i);
    }
    ASSERT_LT(stop + 2, 180);
    ASSERT_EQ(p[0].tag + p[1].tag, 4);
    Run("falling petals", 36,
        [] {
            fx().Enter(36, 0.0f, 0.0f);
            fx().Enter(36, 0.0f, 0.0f);
        },
        185, rows, 14);  // seven numbers a petal, none in the steps
}

// Screen event 35 throws ten petals a frame in two spells and two bursts a frame in a third, each
// burst placed by its y drawn first and its x second.
TEST_F(EffectRandomFields, PetalEventCountsAndBurstPlaces) {
    const struct {
        int t, petals, bursts;
    } frames[] = {{0, 0, 0},   {19, 0, 0},  {20, 10, 0},  {39, 10, 0},  {40, 0, 0},   {69, 0, 0},  {70, 10, 0},
                  {89, 10, 0}, {90, 0, 0},  {150, 0, 0},  {151, 0, 2},  {200, 0, 2},  {249, 0, 2}, {250, 0, 0},
                  {349, 0, 0}};
    for (const auto& c : frames) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        fx().Enter(35, 200.0f, 300.0f, 0.0);
        fx().Update();  // the banner pair of no duration ends
        fx().screen_event->frame = c.t;
        fx().Draw_screen_event(35);
        EXPECT_EQ(Live(36).size(), std::size_t(c.petals)) << c.t;
        EXPECT_EQ(Live(37).size(), std::size_t(c.bursts)) << c.t;
    }

    // The bursts of frame 151, and how they grow and fade.
    fx().Build_pools();
    fx().Set_play_area(&rect);
    fx().player_pos = &player;
    fx().bomb_effect_image_2 = 7069;
    fx().Enter(35, 200.0f, 300.0f, 0.0);
    fx().Update();
    fx().screen_event->frame = 151;
    Rnd_Seed(seed);
    fx().Draw_screen_event(35);
    Game_draws g(seed);
    std::vector<Row> rows = {{1, -1, "count", 2}, {1, 0, "img", 7069}, {1, 0, "blend", 1}, {1, 0, "angle", 0},
                             {1, 0, "scale", 0.6, 1e-6}, {1, 0, "alpha", 255}, {6, 0, "scale", 3.1, 1e-5},
                             {6, 0, "alpha", 229}, {6, 1, "alpha", 229}, {10, -1, "count", 2}, {11, -1, "count", 0}};
    for (int i = 0; i < 2; ++i) {
        const float y = g.Sym_float(110.0f) + 330.0f;
        const float x = g.Sym_float(200.0f) + 200.0f;
        rows.push_back({1, i, "x", x + 120.0, 1e-3});
        rows.push_back({1, i, "y", y + 20.0, 1e-3});
        rows.push_back({10, i, "x", x + 120.0, 1e-3});
    }
    for (int f = 1; f <= 11; ++f) {
        fx().Update();
        test_control::Record_draws(true);
        fx().Draw_kind(37, 1, 0);
        const auto draws = test_control::Draws();
        test_control::Record_draws(false);
        draw_table::Expect_rows(draws, f, rows, "bursts");
    }
}

// The twenty shards: per shard its motion, then its angle, its scale and its life, in that order; the
// life's parity turns the shard one way or the other.
TEST_F(EffectRandomFields, ShieldShards) {
    for (int kind : {54, 56}) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        Game_draws g(seed);
        std::vector<Row> rows = {{1, -1, "count", 20}, {2, -1, "count", 20}};
        for (int j = 0; j < 20; ++j) {
            double move = j * pi / 10 + g.Sym_double(pi / 10);
            double angle = j * pi / 10 + g.Sym_double(pi / 10);
            float scale = 1.0f + g.Sym_float(0.2f);
            const int life = g.Sym_int(10);
            const double turn = life % 2 == 0 ? 1 : -1;
            float x = 100.0f, y = 200.0f;
            for (int f = 1; f <= 2; ++f) {
                angle += turn * pi / 50;
                move -= turn * pi / 150;
                scale -= 0.012f;
                x += static_cast<float>(std::cos(move)) * 3.0f;
                y += static_cast<float>(std::sin(move)) * 3.0f;
                rows.push_back({f, j, "x", x + 120.0, 1e-3});
                rows.push_back({f, j, "y", y + 20.0, 1e-3});
                rows.push_back({f, j, "angle", angle, 1e-9});
                rows.push_back({f, j, "scale", scale, 1e-6});
                rows.push_back({f, j, "alpha", 255.0 - 3 * f});
                rows.push_back({f, j, "img", j % 2 == 0 ? 7082.0 : 7083.0});
                rows.push_back({f, j, "bright_g", kind == 54 ? 55.0 : 255.0});
            }
        }
        Run(kind == 54 ? "red shards" : "shards", kind, [kind] { fx().Enter(kind, 100.0f, 200.0f); }, 2, rows,
            80);
    }
}

// The aura at the ship takes a turn and a scale on even ages only.
TEST_F(EffectRandomFields, ShieldAura) {
    Game_draws g(seed);
    const double a1 = 0.1 * pi + g.Sym_double(0.05 * pi);
    const float s1 = 1.5f + g.Sym_float(0.5f);
    const double a3 = a1 + 0.1 * pi + g.Sym_double(0.05 * pi);
    const float s3 = 1.5f + g.Sym_float(0.5f);
    Run("aura", 55, [] { fx().Enter(55, 0.0f, 0.0f, 30.0, 3.0); }, 3,
        {{1, 0, "x", 320}, {1, 0, "y", 320}, {1, 0, "img", 7083}, {1, 0, "angle", a1, 1e-9},
         {1, 0, "scale", s1, 1e-6}, {2, 0, "angle", a1, 1e-9}, {2, 0, "scale", s1, 1e-6},
         {3, 0, "angle", a3, 1e-9}, {3, 0, "scale", s3, 1e-6}, {3, 0, "x", 320}},
        4);
}

// The barrier-difference flash drifts along its given angle at a random speed.
TEST_F(EffectRandomFields, BarrierDifferenceFlash) {
    Game_draws g(seed);
    const float speed = g.Sym_float(1.0f);
    const float cx = static_cast<float>(std::cos(0.3)) * speed, cy = static_cast<float>(std::sin(0.3)) * speed;
    Run("barrier difference", 94, [] { fx().Enter(94, 100.0f, 200.0f, 0.3, 1.5); }, 3,
        {{1, 0, "x", 220.0 + cx, 1e-4}, {1, 0, "y", 220.0 + cy, 1e-4}, {1, 0, "angle", 0.3},
         {3, 0, "x", 220.0 + 3 * cx, 1e-3}, {3, 0, "y", 220.0 + 3 * cy, 1e-3}, {3, 0, "alpha", 204}},
        1);
}

// The fire ring: its motion, its angle, its speed, then its sense of turning.
TEST_F(EffectRandomFields, FireRing) {
    for (int s : {seed, 4}) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        Game_draws g(s);
        const double move = g.Sym_double(pi / 2);
        const double angle = g.Sym_double(pi / 2);
        const float speed = g.Sym_float(1.0f);
        const double turn = g.Sym_int(100) < 0 ? 1 : -1;
        const float cx = static_cast<float>(std::cos(move)) * speed, cy = static_cast<float>(std::sin(move)) * speed;
        SCOPED_TRACE(turn);
        Rnd_Seed(s);
        test_control::Reset_rnd_draws();
        fx().Enter(99, 100.0f, 200.0f);
        const std::vector<Row> rows = {{1, 0, "x", 220.0 + cx, 1e-4},
                                       {1, 0, "y", 220.0 + cy, 1e-4},
                                       {1, 0, "angle", angle + turn * pi / 120, 1e-9},
                                       {2, 0, "x", 220.0 + 2 * cx, 1e-4},
                                       {2, 0, "y", 220.0 + 2 * cy, 1e-4},
                                       {2, 0, "angle", angle + 2 * turn * pi / 120, 1e-9},
                                       {2, 0, "scale", 2 - 2.0 / 60, 1e-5},
                                       {2, 0, "alpha", 152}};
        for (int f = 1; f <= 2; ++f) {
            fx().Update();
            test_control::Record_draws(true);
            fx().Draw_kind(99, 1, 0);
            const auto draws = test_control::Draws();
            test_control::Record_draws(false);
            draw_table::Expect_rows(draws, f, rows, "fire ring");
        }
        EXPECT_EQ(test_control::Rnd_draws(), 4u);  // its steps take none
    }
}

// The noise flash's own scale is never seen: every step takes x, then y, then the scale anew.
TEST_F(EffectRandomFields, NoiseFlash) {
    Game_draws g(seed);
    g.Skip(1);
    std::vector<Row> rows = {{10, -1, "count", 1}, {11, -1, "count", 0}};
    for (int f = 1; f <= 10; ++f) {
        const int dx = g.Sym_int(50);
        const int dy = g.Sym_int(50);
        const float scale = 1.75f + g.Sym_float(0.75f);
        if (f == 1 || f == 2 || f == 10) {
            rows.push_back({f, 0, "x", 320.0 + dx});
            rows.push_back({f, 0, "y", 240.0 + dy});
            rows.push_back({f, 0, "scale", scale, 1e-6});
        }
    }
    Run("noise", 101, [] { fx().Enter(101, 0.0f, 0.0f); }, 11, rows, 31);  // the ending step takes none
}

// The boss barrier pair: an angle each at the start; each step a growth and a new angle per record,
// then the draw pass's flicker strength per record.
TEST_F(EffectRandomFields, BossBarrierPair) {
    Game_draws g(seed);
    g.Skip(2);
    float scale[2] = {0.2f, 0.2f};
    std::vector<Row> rows = {{1, -1, "count", 4}};
    for (int f = 1; f <= 3; ++f) {
        double angle[2];
        for (int r = 0; r < 2; ++r) {
            scale[r] += g.Sym_float(0.05f);
            angle[r] = g.Sym_double(2 * pi);
        }
        for (int r = 0; r < 2; ++r) {
            const int flicker = 150 + g.Sym_int(105);
            for (int pass = 0; pass < 2; ++pass) {
                const int d = 2 * r + pass;
                rows.push_back({f, d, "x", 220});
                rows.push_back({f, d, "angle", angle[r], 1e-9});
                rows.push_back({f, d, "scale", scale[r], 1e-6});
                rows.push_back({f, d, "blend", 2});
                rows.push_back({f, d, "img", 7066});
                rows.push_back({f, d, "alpha", pass == 0 ? double(flicker) : double(int(255 - 25.5 * f))});
            }
        }
    }
    Run("boss barrier", 107, [] { fx().Enter(107, 100.0f, 200.0f); }, 3, rows, 2 + 3 * 6);
}

// The tiles of the first ship's bomb: thrown right at their random speed, pulled left and down,
// fading by int(speed x 3 / 4) a frame (the strength drawn is held to 0-255); drawn 190 times.
TEST_F(EffectRandomFields, BombTilesFlyAndFade) {
    fx().Enter(33, 200.0f, 300.0f, 0.0);
    fx().Update();
    fx().screen_event->frame = 160;
    Rnd_Seed(seed);
    fx().Draw_screen_event(33);
    Game_draws g(seed);
    g.Skip(20);  // the frame's ten lines
    struct Tile {
        int j, k;
        double speed;
    };
    std::vector<Tile> tiles;
    for (int j = 0; j < 20; ++j)
        for (int k = 0; k < 23; ++k) {
            g.Skip(1);
            const int v2 = g.Sym_int(3) + 4;
            if ((j == 0 && k == 0) || (j == 7 && k == 11) || (j == 19 && k == 3)) tiles.push_back({j, k, double(v2)});
        }
    const auto draws_of = [](int image) {
        for (const auto& d : test_control::Draws())
            if (d.img == image) return std::vector<test_control::Draw_call>{d};
        return std::vector<test_control::Draw_call>{};
    };
    std::vector<int> images;
    for (const Tile& t : tiles) images.push_back(fx().tile_images[std::size_t(t.j)][std::size_t(t.k)]);
    for (int image : images) ASSERT_NE(image, -1);
    for (int f = 1; f <= 191; ++f) {
        fx().Update();
        if (f != 1 && f != 2 && f != 40 && f != 190 && f != 191) continue;
        test_control::Record_draws(true);
        fx().Draw_kind(33, 1, 0);
        for (std::size_t i = 0; i < tiles.size(); ++i) {
            const Tile& t = tiles[i];
            const auto d = draws_of(images[i]);
            SCOPED_TRACE(std::to_string(t.j) + "," + std::to_string(t.k) + " frame " + std::to_string(f));
            if (f == 191) {
                EXPECT_TRUE(d.empty());
                continue;
            }
            ASSERT_EQ(d.size(), 1u);
            // After n steps the drift has added -0.13 and 0.1 times 1 + 2 + ... + n.
            const double n = f, drift = n * (n + 1) / 2;
            const double x0 = t.j == 19 ? 434 : 20 * t.j + 10;
            const int fade = int(t.speed * 3 * 0.25);
            draw_table::Expect_rows(d, f,
                                    {{f, 0, "x", x0 + n * t.speed - 0.13 * drift + 120, 2e-3 * n},
                                     {f, 0, "y", 20 * t.k + 10 + 0.1 * drift + 20, 2e-3 * n},
                                     {f, 0, "angle", 0},
                                     {f, 0, "blend", 1},
                                     {f, 0, "alpha", std::max(0.0, 255.0 - fade * f)}},
                                    "tile");
        }
        test_control::Record_draws(false);
    }
}

}  // namespace
