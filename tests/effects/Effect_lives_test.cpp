// Every effect kind the board, the ship and the stage start, stepped over its life to its end: the
// fields of its records (position, speed, scale, alpha, angle) after a given number of updates, at
// the first step, at each switch and the step before it, at the last living step and at the end.
// Random fields are foreseen with the independent generator, seeded as the game's. After n updates a
// record entered before them has been stepped at ages 0 to n - 1; the play area is (120, 20)-(520,
// 460), so play_w is 400 and play_h 440.
#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "../boss/Game_draws.h"
#include "Effect_fixture.h"

namespace {

using boss_test::Game_draws;
constexpr double pi = 3.141592653589;  // the game's own
constexpr int seed = 23;

double Field(const Effect_obj& e, std::string_view f) {
    if (f == "x") return e.x;
    if (f == "y") return e.y;
    if (f == "speed") return e.speed;
    if (f == "scale") return e.scale;
    if (f == "alpha") return e.alpha;
    if (f == "angle") return e.angle;
    if (f == "move_angle") return e.move_angle;
    if (f == "active") return e.active;
    if (f == "age") return e.age;
    if (f == "value1") return e.value1;
    ADD_FAILURE() << "no field " << f;
    return 0;
}

// One expected value: the field of record `rec` after `steps` updates.
struct Life_row {
    int steps;
    int rec;
    const char* field;
    double want;
    double tol = 1e-4;
};

struct Life_case {
    const char* name;
    std::function<void()> enter;
    std::vector<Life_row> rows;
};

// The same rows for several records.
void For_records(std::vector<Life_row>& rows, std::initializer_list<int> recs, std::initializer_list<Life_row> each) {
    for (int r : recs)
        for (Life_row row : each) {
            row.rec = r;
            rows.push_back(row);
        }
}

class EffectLives : public Effect_test {
protected:
    void TearDown() override {
        Effect_test::TearDown();
        Rnd_Seed(4357);  // the generator's own seed before anyone seeds it
    }

    void Run(const Life_case& c) {
        SCOPED_TRACE(c.name);
        fx().Build_pools();
        fx().Set_play_area(&rect);
        player = {200.0f, 300.0f};
        boss = {200.0f, 100.0f};
        fx().player_pos = &player;
        fx().boss_pos = &boss;
        Rnd_Seed(seed);
        c.enter();
        int last = 0;
        for (const Life_row& r : c.rows) last = std::max(last, r.steps);
        for (int n = 0; n <= last; ++n) {
            if (n > 0) fx().Update();
            for (const Life_row& r : c.rows) {
                if (r.steps != n) continue;
                ASSERT_LT(std::size_t(r.rec), fx().records.size()) << n;
                const double got = Field(*fx().records[std::size_t(r.rec)], r.field);
                EXPECT_NEAR(got, r.want, r.tol) << "after " << n << " steps, record " << r.rec << " " << r.field;
            }
        }
    }
};

Life_case Flash_bomb() {
    // Record 0 is the flash, 1 the caption and 2 the frame; the flash takes a new angle every step.
    Game_draws g(seed);
    std::vector<double> a(61);
    for (int n = 1; n <= 60; ++n) a[std::size_t(n)] = g.Sym_double(2 * pi);
    std::vector<Life_row> rows = {
        {0, 0, "scale", 1},          {1, 0, "angle", a[1], 1e-9},   {2, 0, "angle", a[2], 1e-9},
        {50, 0, "scale", 1.0, 1e-5},  // A = 49: not yet shrinking
        {50, 0, "angle", a[50], 1e-9}, {51, 0, "scale", 0.9, 1e-5}, {60, 0, "scale", 0.0, 1e-5},
        {60, 0, "angle", a[60], 1e-9}, {60, 0, "x", 30},            {60, 0, "y", 40},
        {60, 0, "active", 1},        {61, 0, "active", 0},
    };
    // The caption and frame at (400 / 2, 440 - 30), life 100: in by 25.5 a frame for 10 frames, out
    // by 8.5 a frame from A = 70.
    For_records(rows, {1, 2},
                {{0, 0, "x", 200}, {0, 0, "y", 410}, {1, 0, "alpha", 0}, {2, 0, "alpha", 25.5},
                 {10, 0, "alpha", 229.5},  // A = 9: 25.5 x 9
                 {11, 0, "alpha", 255},    {70, 0, "alpha", 255}, {71, 0, "alpha", 255},
                 {72, 0, "alpha", 246.5},  // A = 71: 255 - 1 x 8.5
                 {100, 0, "alpha", 8.5},   // A = 99: 255 - 29 x 8.5
                 {100, 0, "x", 200},       {100, 0, "active", 1}, {101, 0, "active", 0}});
    return {"flash bomb, caption and frame", [] { Singleton<Effect_main>::Get().Enter(16, 30.0f, 40.0f); }, rows};
}

TEST_F(EffectLives, BombBannersAndTheFlash) {
    std::vector<Life_row> bomb, short_bomb;
    // At (520 - 250, 460 - 55), scale 20 down by 0.6333333 for 30 frames, alpha up by 5.1 for 50, and
    // down by 5.1 over the last 50 of its life of 200.
    For_records(bomb, {0, 1},
                {{0, 0, "x", 270}, {0, 0, "y", 405}, {0, 0, "scale", 20}, {1, 0, "scale", 19.3666667, 1e-5},
                 {1, 0, "alpha", 5.1}, {29, 0, "scale", 20 - 29 * 0.6333333, 1e-4}, {30, 0, "scale", 1.0, 1e-4},
                 {31, 0, "scale", 1.0, 1e-4}, {49, 0, "alpha", 249.9, 1e-3}, {50, 0, "alpha", 255, 1e-3},
                 {51, 0, "alpha", 255, 1e-3}, {150, 0, "alpha", 255, 1e-3},
                 {151, 0, "alpha", 249.9, 1e-3},  // A = 150 = life - 50
                 {200, 0, "alpha", 0, 2e-3}, {200, 0, "active", 1}, {201, 0, "active", 0}});
    // A life of 60: from A = 10 the fade-out runs beside the fade-in.
    For_records(short_bomb, {0, 1},
                {{10, 0, "alpha", 51, 1e-3},   // A = 0-9: 10 x 5.1
                 {11, 0, "alpha", 51, 1e-3},   // A = 10: + 5.1 - 5.1
                 {50, 0, "alpha", 51, 1e-3},   // 50 x 5.1 - 40 x 5.1
                 {60, 0, "alpha", 0, 1e-3},    // A = 50-59: - 10 x 5.1
                 {60, 0, "active", 1}, {61, 0, "active", 0}});
    const Life_case cases[] = {
        Flash_bomb(),
        {"bomb caption and frame", [] { Singleton<Effect_main>::Get().Enter(38, 0.0f, 0.0f, 200.0); }, bomb},
        {"short bomb banner", [] { Singleton<Effect_main>::Get().Enter(39, 0.0f, 0.0f, 60.0); }, short_bomb},
    };
    for (const Life_case& c : cases) Run(c);
}

std::vector<Life_case> Ship_cases() {
    std::vector<Life_case> out;
    const auto enter = [](int kind, float x, float y, double d1 = 0, double d2 = 0) {
        return [=] { Singleton<Effect_main>::Get().Enter(kind, x, y, d1, d2); };
    };
    {
        // The HP-hit spark: the quarter number first, then its x and y offsets; life 10.
        Game_draws g(seed);
        const int r = g.Sym_int(100);
        const int dx = g.Sym_int(50);
        const int dy = g.Sym_int(50);
        const double angle = r < -50 ? 0.0 : r < 0 ? pi / 2 : r < 50 ? -pi / 2 : pi;
        out.push_back({"hp-hit spark", enter(53, 100, 200, 10),
                       {{0, 0, "x", 100.0 + dx}, {0, 0, "y", 200.0 + dy}, {0, 0, "angle", angle, 1e-12},
                        {1, 0, "alpha", 139.5}, {9, 0, "alpha", 15.5}, {10, 0, "alpha", 0},
                        {10, 0, "active", 1}, {11, 0, "active", 0}}});
    }
    {
        // Shards: per shard its motion, angle, scale and life; the life's parity turns it.
        Game_draws g(seed);
        std::vector<Life_row> rows;
        for (int j = 0; j < 20; ++j) {
            const double m = j * pi / 10 + g.Sym_double(pi / 10);
            const double a = j * pi / 10 + g.Sym_double(pi / 10);
            const float s = 1.0f + g.Sym_float(0.2f);
            const int life = g.Sym_int(10);
            const double turn = life % 2 == 0 ? 1 : -1;
            if (j != 0 && j != 19) continue;
            For_records(rows, {j},
                        {{49, 0, "alpha", 108, 1e-3}, {50, 0, "alpha", 105, 1e-3},
                         {50, 0, "scale", s - 0.6, 1e-4},  // 50 x 0.012
                         {50, 0, "angle", a + turn * pi, 1e-9}, {50, 0, "move_angle", m - turn * pi / 3, 1e-9},
                         {50, 0, "active", 1}, {51, 0, "active", 0}});
        }
        out.push_back({"shield shards", enter(56, 100, 200), rows});
    }
    {
        // The aura takes a turn and a scale at every even age, life 30.
        Game_draws g(seed);
        std::vector<double> angle(32, 0.0);
        std::vector<double> scale(32, 2.0);
        for (int a = 0; a <= 30; ++a) {
            angle[std::size_t(a + 1)] = angle[std::size_t(a)];
            scale[std::size_t(a + 1)] = scale[std::size_t(a)];
            if (a % 2 == 0) {
                angle[std::size_t(a + 1)] += 0.1 * pi + g.Sym_double(0.05 * pi);
                scale[std::size_t(a + 1)] = 1.5f + g.Sym_float(0.5f);
            }
        }
        out.push_back({"shield aura", enter(55, 0, 0, 30, 1),
                       {{0, 0, "x", 200}, {0, 0, "y", 300}, {1, 0, "angle", angle[1], 1e-9},
                        {1, 0, "scale", scale[1], 1e-6}, {2, 0, "angle", angle[1], 1e-9},
                        {2, 0, "scale", scale[1], 1e-6}, {3, 0, "angle", angle[3], 1e-9},
                        {30, 0, "angle", angle[30], 1e-9}, {30, 0, "scale", scale[30], 1e-6},
                        {30, 0, "active", 1}, {31, 0, "active", 0}}});
    }
    // The extend caption: 20 a frame from -90, stopped at A = 14, off again at A = 64.
    out.push_back({"extend caption", enter(59, 0, 0),
                   {{0, 0, "x", -90}, {14, 0, "x", 190}, {14, 0, "speed", 20}, {15, 0, "x", 190},
                    {15, 0, "speed", 0}, {64, 0, "x", 190}, {64, 0, "speed", 0}, {65, 0, "x", 210},
                    {65, 0, "speed", 20}, {150, 0, "x", 190 + 86 * 20}, {150, 0, "active", 1},
                    {151, 0, "active", 0}}});
    // The item line's three blinks of 4 a frame.
    out.push_back({"item line", enter(60, 100, 200),
                   {{1, 0, "alpha", 4}, {50, 0, "alpha", 200, 1e-3}, {51, 0, "alpha", 196, 1e-3},
                    {100, 0, "alpha", 0, 1e-3}, {101, 0, "alpha", 4, 1e-3}, {150, 0, "alpha", 200, 1e-3},
                    {151, 0, "alpha", 196, 1e-3}, {200, 0, "alpha", 0, 1e-3}, {250, 0, "alpha", 200, 1e-3},
                    {300, 0, "alpha", 0, 1e-3}, {300, 0, "active", 1}, {301, 0, "active", 0}}});
    {
        // The smoke pairs: an angle each; record 0 turns by +pi/100 a frame, record 1 by -pi/100.
        for (int kind : {61, 64}) {
            Game_draws g(seed);
            const double a0 = g.Sym_double(2 * pi);
            const double a1 = g.Sym_double(2 * pi);
            const int end = kind == 61 ? 75 : 25;
            const double grown = kind == 61 ? 0.2 + 75 * 0.01 : 0.1 + 25 * 0.004;
            const double alpha = kind == 61 ? 150 - 2 * 75 : 50 - 2 * 25;
            out.push_back({kind == 61 ? "smoke pair" : "small smoke pair", enter(kind, 100, 200, 0.5),
                           {{1, 0, "angle", a0 + pi / 100, 1e-9},
                            {1, 1, "angle", a1 - pi / 100, 1e-9},
                            {end, 0, "angle", a0 + end * pi / 100, 1e-9},
                            {end, 1, "angle", a1 - end * pi / 100, 1e-9},
                            {end, 0, "scale", grown, 1e-4},
                            {end, 1, "scale", grown, 1e-4},
                            {end, 0, "alpha", alpha, 1e-3},
                            {end, 0, "x", 100},
                            {end, 0, "active", 1},
                            {end, 1, "active", 1},
                            {end + 1, 0, "active", 0},
                            {end + 1, 1, "active", 0}}});
            if (kind == 61) out.back().rows.push_back({1, 0, "move_angle", 0.5, 1e-12});
        }
    }
    // The white wipe from the play area's right edge 520, 104 a frame.
    out.push_back({"white wipe", enter(78, 0, 0),
                   {{1, 0, "x", 520}, {1, 0, "alpha", 252.45}, {2, 0, "x", 416}, {5, 0, "x", 104}, {6, 0, "x", 0},
                    {7, 0, "x", -104}, {100, 0, "x", 520 - 104 * 99, 1e-2}, {100, 0, "alpha", 0, 1e-3},
                    {100, 0, "active", 1}, {101, 0, "active", 0}}});
    // The seals rise at 5 less 0.055 (lives) or 0.06 (bombs) a frame for 100 frames, then stand; the
    // rise over those frames is 500 - 0.055 x 5050 and 500 - 0.06 x 5050.
    out.push_back({"lives seal", enter(81, 0, 0),
                   {{0, 0, "x", 200}, {0, 0, "y", 690}, {1, 0, "speed", 4.945, 1e-5}, {1, 0, "y", 685.055},
                    {99, 0, "speed", 5 - 99 * 0.055, 1e-4}, {100, 0, "speed", -0.5, 1e-4}, {101, 0, "speed", 0},
                    {101, 0, "y", 690 - 222.25, 1e-2}, {102, 0, "y", 690 - 222.25, 1e-2}, {400, 0, "active", 1}}});
    out.push_back({"bomb seal", enter(82, 10, 20),
                   {{0, 0, "x", 10}, {1, 0, "speed", 4.94, 1e-5}, {99, 0, "speed", 5 - 99 * 0.06, 1e-4},
                    {100, 0, "speed", -1.0, 1e-4}, {101, 0, "speed", 0}, {101, 0, "y", 20 - 197, 1e-2},
                    {400, 0, "y", 20 - 197, 1e-2}, {400, 0, "active", 1}}});
    out.push_back({"bomb icon", enter(83, 570, 444, 3, 0.5),
                   {{0, 0, "x", 450}, {0, 0, "y", 424}, {1, 0, "scale", 0.95, 1e-6}, {19, 0, "scale", 0.05, 1e-5},
                    {20, 0, "scale", 0, 1e-5}, {20, 0, "angle", 0.5}, {20, 0, "active", 1},
                    {21, 0, "active", 0}}});
    // The barrier bomb's picture: in for 60 frames turning by pi/15, held, out by 4.25 from A = 140.
    out.push_back({"barrier bomb picture", enter(97, 100, 200),
                   {{1, 0, "alpha", 0}, {1, 0, "scale", 9.85, 1e-5}, {1, 0, "angle", pi / 15, 1e-9},
                    {59, 0, "alpha", 2.5833333 * 58, 1e-3}, {60, 0, "alpha", 2.5833333 * 59, 1e-3},
                    {60, 0, "scale", 1.0, 1e-4}, {60, 0, "angle", 4 * pi, 1e-9},
                    {61, 0, "alpha", 2.5833333 * 59, 1e-3}, {61, 0, "scale", 1.0, 1e-4},
                    {61, 0, "angle", 4 * pi, 1e-9}, {140, 0, "alpha", 2.5833333 * 59, 1e-3},
                    {141, 0, "alpha", 155}, {142, 0, "alpha", 150.75}, {200, 0, "alpha", 155 - 59 * 4.25},
                    {200, 0, "active", 1}, {201, 0, "active", 0}}});
    {
        // The fire ring: its motion, angle, speed, then its sense of turning.
        Game_draws g(seed);
        const double m = g.Sym_double(pi / 2);
        const double a = g.Sym_double(pi / 2);
        const float s = g.Sym_float(1.0f);
        const double turn = g.Sym_int(100) < 0 ? 1 : -1;
        const float cx = static_cast<float>(std::cos(m)) * s, cy = static_cast<float>(std::sin(m)) * s;
        out.push_back({"fire ring", enter(99, 100, 200),
                       {{1, 0, "alpha", 155}, {1, 0, "scale", 2 - 1.0 / 60, 1e-5},
                        {1, 0, "angle", a + turn * pi / 120, 1e-9}, {60, 0, "alpha", 155 - 2.5833333 * 59, 1e-4},
                        {60, 0, "scale", 1.0, 1e-4}, {60, 0, "angle", a + turn * pi / 2, 1e-9},
                        {60, 0, "x", 100 + 60 * cx, 2e-3}, {60, 0, "y", 200 + 60 * cy, 2e-3},
                        {60, 0, "active", 1}, {61, 0, "active", 0}}});
    }
    {
        // The scope shot: up 8 a frame with a jitter of one pixel for 5 frames, then a tenth of one.
        Game_draws g(seed);
        std::vector<float> x(31);
        float at = 100.0f;
        for (int a = 0; a < 30; ++a) {
            if (a < 5) at += static_cast<float>(g.Sym_int(1));
            else at += g.Sym_float(0.1f);
            x[std::size_t(a + 1)] = at;
        }
        out.push_back({"scope shot", enter(102, 100, 200),
                       {{1, 0, "x", x[1]}, {1, 0, "y", 192}, {5, 0, "x", x[5]}, {5, 0, "y", 160}, {6, 0, "x", x[6]},
                        {6, 0, "y", 160}, {20, 0, "alpha", 255}, {21, 0, "alpha", 230}, {30, 0, "alpha", 5},
                        {30, 0, "x", x[30]}, {30, 0, "active", 1}, {31, 0, "active", 0}}});
    }
    {
        Game_draws g(seed);
        const double a = g.Sym_double(2 * pi);
        out.push_back({"critical-hit spark", enter(105, 100, 200),
                       {{0, 0, "angle", a, 1e-12}, {14, 0, "alpha", 217}, {15, 0, "alpha", 232.5},
                        {15, 0, "scale", 1.51, 1e-4}, {15, 0, "angle", a, 1e-12}, {15, 0, "active", 1},
                        {16, 0, "active", 0}}});
    }
    {
        // The revival pair: record 0 (life 1) grows 0.02 then 0.002 and turns by +pi/8; record 1
        // (life -1) grows 0.013333333 then 0.0013333334 and turns by -pi/8.
        Game_draws g(seed);
        const double a0 = g.Sym_double(2 * pi);
        const double a1 = g.Sym_double(2 * pi);
        out.push_back({"revival pair", enter(106, 100, 200),
                       {{10, 0, "alpha", 155}, {11, 0, "alpha", 155}, {10, 0, "scale", 0.21, 1e-5},
                        {11, 0, "scale", 0.212, 1e-5}, {10, 1, "scale", 0.14333333, 1e-5},
                        {11, 1, "scale", 0.14466667, 1e-5}, {10, 0, "angle", a0 + 10 * pi / 8, 1e-9},
                        {10, 1, "angle", a1 - 10 * pi / 8, 1e-9}, {60, 0, "scale", 0.31, 1e-4},
                        {60, 1, "scale", 0.21, 1e-4}, {60, 0, "angle", a0 + 60 * pi / 8, 1e-9},
                        {60, 1, "angle", a1 - 60 * pi / 8, 1e-9}, {60, 0, "active", 1}, {60, 1, "active", 1},
                        {61, 0, "active", 0}, {61, 1, "active", 0}}});
    }
    return out;
}

TEST_F(EffectLives, ShipHitAndItemEffects) {
    for (const Life_case& c : Ship_cases()) Run(c);
}

std::vector<Life_case> Mark_cases() {
    std::vector<Life_case> out;
    const auto enter = [](int kind, float x, float y, double d1 = 0, double d2 = 0, double d3 = 0, double d4 = 0) {
        return [=] { Singleton<Effect_main>::Get().Enter(kind, x, y, d1, d2, d3, d4); };
    };
    {
        // The heat-wave line: a new alpha of 80 +- 80 every frame, moving 2 a frame along 0.
        Game_draws g(seed);
        std::vector<double> alpha(101);
        for (int n = 1; n <= 100; ++n) alpha[std::size_t(n)] = 80.0f + g.Sym_float(80.0f);
        out.push_back({"heat-wave line", enter(67, 100, 200, 0, 2, 1),
                       {{1, 0, "alpha", alpha[1]}, {2, 0, "alpha", alpha[2]}, {100, 0, "alpha", alpha[100]},
                        {100, 0, "x", 300, 1e-3}, {100, 0, "y", 200}, {100, 0, "angle", pi / 2, 1e-12},
                        {100, 0, "active", 1}, {101, 0, "active", 0}}});
    }
    // The gravity ring: shrinking and fading in until A = 199, drifting 0.3 a frame along 0.5.
    out.push_back({"gravity ring", enter(69, 100, 200, 0.5),
                   {{1, 0, "scale", 50}, {1, 0, "alpha", 0}, {2, 0, "scale", 49.754, 1e-4}, {2, 0, "alpha", 1.25},
                    {200, 0, "scale", 50 - 0.246 * 199, 1e-4}, {200, 0, "alpha", 248.75, 1e-3},
                    {201, 0, "scale", 50 - 0.246 * 199, 1e-4}, {201, 0, "alpha", 248.75, 1e-3},
                    {350, 0, "x", 100 + 350 * 0.3 * std::cos(0.5), 2e-2},
                    {350, 0, "y", 200 + 350 * 0.3 * std::sin(0.5), 2e-2}, {350, 0, "active", 1},
                    {351, 0, "active", 0}}});
    {
        // The entry warning: a base angle, then per step and corner a spark of 2A and a scale. The
        // corners sit on the circle of 4(50 - A) turned by 0.04 pi A and then move 1 along their angle;
        // the centre turns 0.2 pi a frame for 50 frames and -0.4 pi for 20, moving 0.1 along its angle,
        // whole turns both times, so it is back on (150, 160) at A = 49 and 69.
        Game_draws g(seed);
        g.Skip(1);
        std::vector<Life_row> rows;
        for (int a = 0; a < 50; ++a)
            for (int j = 0; j < 4; ++j) {
                const int spark = g.Sym_int(2 * a);
                const float scale = 0.5f + g.Sym_float(0.25f);
                if (a != 0 && a != 1 && a != 49) continue;
                const double d = j * pi / 2 + 0.04 * pi * a, r = 4.0 * (50 - a), own = j * pi / 2 + 1.5 * pi;
                rows.push_back({a + 1, j, "alpha", 3.0 * a + spark});
                rows.push_back({a + 1, j, "scale", scale, 1e-6});
                rows.push_back({a + 1, j, "x", 150 + r * std::cos(d) + std::cos(own), 1e-3});
                rows.push_back({a + 1, j, "y", 160 + r * std::sin(d) + std::sin(own), 1e-3});
            }
        For_records(rows, {0, 1, 2, 3}, {{50, 0, "active", 1}, {51, 0, "active", 0}});
        For_records(rows, {4},
                    {{1, 0, "x", 150 + 0.1 * std::cos(0.2 * pi)}, {1, 0, "y", 160 + 0.1 * std::sin(0.2 * pi)},
                     {1, 0, "alpha", 2}, {1, 0, "scale", 14.7, 1e-5}, {50, 0, "alpha", 100},
                     {50, 0, "scale", 0, 1e-4}, {50, 0, "angle", 10 * pi, 1e-9}, {50, 0, "x", 150, 1e-3},
                     {50, 0, "y", 160, 1e-3}, {51, 0, "alpha", 95}, {51, 0, "scale", 0.5, 1e-4},
                     {51, 0, "angle", 9.6 * pi, 1e-9}, {70, 0, "alpha", 0}, {70, 0, "scale", 10, 1e-4},
                     {70, 0, "angle", 2 * pi, 1e-9}, {70, 0, "x", 150, 1e-3}, {70, 0, "y", 160, 1e-3},
                     {70, 0, "active", 1}, {71, 0, "active", 0}});
        out.push_back({"entry warning", enter(77, 150, 160), rows});
    }
    {
        // The card's name parts at c = 200: 85 and 88 from (50, 135) and (50, 145) to the right, out
        // from A = 310; 86 and 89 from (350, 83) to the left, out from A = 325. The slide: 4.904 at
        // A = 0, 0.096 less each frame to 0.2 at A = 49, so 5n - 0.048 n(n + 1) in n frames (127.6 in
        // 50); 0.2 a frame until the way out, then 0.16 more each frame.
        std::vector<Life_row> rows = {
            {1, 0, "x", 54.904}, {1, 0, "speed", 4.904, 1e-5}, {49, 0, "speed", 0.296, 1e-4},
            {50, 0, "speed", 0.2, 1e-4}, {50, 0, "x", 177.6, 2e-3}, {51, 0, "speed", 0.2, 1e-4},
            {51, 0, "x", 177.8, 2e-3}, {310, 0, "speed", 0.2, 1e-4}, {310, 0, "x", 177.6 + 260 * 0.2, 5e-3},
            {311, 0, "speed", 0.36, 1e-4}, {311, 0, "x", 229.96, 5e-3}, {1, 2, "x", 345.096},
            {50, 2, "x", 222.4, 2e-3}, {325, 2, "speed", 0.2, 1e-4}, {326, 2, "speed", 0.36, 1e-4},
            {1, 1, "y", 145}, {1, 3, "y", 83},
        };
        For_records(rows, {0, 1},
                    {{1, 0, "alpha", 5.1}, {50, 0, "alpha", 255, 1e-3}, {310, 0, "alpha", 255},
                     {311, 0, "alpha", 249.9, 1e-3}, {400, 0, "alpha", 255 - 90 * 5.1, 5e-3}});
        For_records(rows, {2, 3},
                    {{325, 0, "alpha", 255}, {326, 0, "alpha", 249.9, 1e-3}, {400, 0, "alpha", 255 - 75 * 5.1, 5e-3}});
        For_records(rows, {0, 1, 2, 3}, {{400, 0, "active", 1}, {401, 0, "active", 0}});
        out.push_back({"card name parts", enter(84, 0, 0), rows});
    }
    {
        // Two event rows, the second swapped: records 4 and 5 are row 0's frame and banner (life 0,
        // out from A = 350), 6 and 7 row 1's (age and life -30, from (56, 255) and (56, 260), out
        // from A = 320, gone at A = 370). The swapped banner turns over at A = 100-119 and shows at 120.
        std::vector<Life_row> rows = {
            {50, 4, "x", 177.6, 2e-3}, {51, 4, "x", 177.8, 2e-3}, {51, 4, "speed", 0.2, 1e-4},
            {350, 4, "speed", 0.2, 1e-4}, {351, 4, "speed", 0.36, 1e-4}, {351, 4, "x", 237.96, 5e-3},
            {351, 5, "speed", 0.36, 1e-4}, {400, 4, "alpha", 255}, {0, 6, "age", -30},
            {30, 6, "x", 56}, {30, 6, "speed", 0}, {31, 6, "speed", 4.904, 1e-5}, {31, 6, "x", 60.904},
            {80, 6, "x", 183.6, 2e-3}, {350, 6, "speed", 0.2, 1e-4}, {351, 6, "speed", 0.36, 1e-4},
            {130, 7, "angle", 0}, {131, 7, "angle", pi / 10, 1e-9}, {150, 7, "angle", 2 * pi, 1e-9},
            {151, 7, "angle", 2 * pi, 1e-9}, {150, 7, "alpha", 0}, {151, 7, "alpha", 255},
            {351, 7, "speed", 0.36, 1e-4},
        };
        For_records(rows, {4, 5, 6, 7}, {{400, 0, "active", 1}, {401, 0, "active", 0}});
        out.push_back({"card event rows", enter(84, 0, 2, 0, 1), rows});
    }
    out.push_back({"replaced event", enter(103, 1, 0),
                   {{0, 0, "x", 56}, {0, 0, "y", 260}, {30, 0, "x", 56}, {31, 0, "x", 60.904},
                    {130, 0, "angle", 0}, {131, 0, "angle", pi / 10, 1e-9}, {150, 0, "angle", 2 * pi, 1e-9},
                    {151, 0, "angle", 2 * pi, 1e-9}, {150, 0, "alpha", 255}, {151, 0, "alpha", 0},
                    {350, 0, "speed", 0.2, 1e-4}, {351, 0, "speed", 0.36, 1e-4}, {400, 0, "active", 1},
                    {401, 0, "active", 0}}});
    {
        // The cancelled event: a mirror drawn on the ages from 50 not ending in 0, a turn drawn on the
        // ages from 150 ending in 5, after the mirror.
        Game_draws g(seed);
        std::vector<double> scale(402, 1.0), angle(402, 0.0);
        for (int a = 0; a <= 400; ++a) {
            scale[std::size_t(a + 1)] = scale[std::size_t(a)];
            angle[std::size_t(a + 1)] = angle[std::size_t(a)];
            if (a >= 50 && a % 10 != 0) scale[std::size_t(a + 1)] = g.Sym_int(10) < 0 ? 1 : -1;
            if (a >= 150 && a % 10 == 5) angle[std::size_t(a + 1)] = g.Sym_int(10) < 0 ? 0 : pi;
        }
        out.push_back({"cancelled event", enter(104, 0, 0),
                       {{0, 0, "x", 50}, {0, 0, "y", 210}, {50, 0, "alpha", 0}, {51, 0, "alpha", 255},
                        {51, 0, "scale", 1}, {52, 0, "scale", scale[52]}, {53, 0, "scale", scale[53]},
                        {60, 0, "scale", scale[60]}, {61, 0, "scale", scale[60]}, {62, 0, "scale", scale[62]},
                        {155, 0, "angle", 0}, {156, 0, "angle", angle[156], 1e-12},
                        {166, 0, "angle", angle[166], 1e-12}, {400, 0, "scale", scale[400]},
                        {351, 0, "speed", 0.36, 1e-4}, {400, 0, "active", 1}, {401, 0, "active", 0}}});
    }
    out.push_back({"stage name card", enter(91, 100, 100),
                   {{0, 0, "scale", 0.4, 1e-6}, {1, 0, "alpha", 5.1}, {49, 0, "alpha", 249.9, 1e-3},
                    {50, 0, "alpha", 255, 1e-3}, {51, 0, "alpha", 255, 1e-3}, {600, 0, "alpha", 255, 1e-3},
                    {600, 0, "x", 100}, {600, 0, "active", 1}}});
    {
        // The poison pair: one speed for both, along 0.4 and -0.4; in by 0.4 a frame for 200 frames.
        Game_draws g(seed);
        const float r = g.Sym_float(0.5f);
        const double c = std::cos(0.4), s = std::sin(0.4);
        out.push_back({"poison pair", enter(95, 100, 200, 0.4, 1.2),
                       {{1, 0, "alpha", 0}, {2, 0, "alpha", 0.4}, {200, 0, "alpha", 79.6}, {201, 0, "alpha", 80},
                        {202, 0, "alpha", 79.6}, {400, 0, "alpha", 0.4}, {400, 0, "angle", 0.4 + 0.4 * pi, 1e-9},
                        {400, 0, "scale", 1.6, 1e-3}, {400, 1, "angle", -0.4 - 0.4 * pi, 1e-9},
                        {400, 1, "scale", -1.6, 1e-3}, {400, 0, "x", 100 + 400 * c * r, 2e-2},
                        {400, 0, "y", 200 + 400 * s * r, 2e-2}, {400, 1, "y", 200 - 400 * s * r, 2e-2},
                        {400, 0, "active", 1}, {401, 0, "active", 0}, {401, 1, "active", 0}}});
    }
    {
        // The boss barrier pair: an angle each, then per step and record a growth and a new angle.
        Game_draws g(seed);
        g.Skip(2);
        double scale[2] = {0.2f, 0.2f}, angle[2][11] = {};
        for (int n = 1; n <= 10; ++n)
            for (int r = 0; r < 2; ++r) {
                scale[r] = static_cast<float>(scale[r]) + g.Sym_float(0.05f);
                angle[r][n] = g.Sym_double(2 * pi);
            }
        out.push_back({"boss barrier pair", enter(107, 100, 200),
                       {{1, 0, "alpha", 229.5}, {1, 1, "angle", angle[1][1], 1e-12}, {9, 0, "alpha", 25.5},
                        {10, 0, "alpha", 0, 1e-3}, {10, 1, "alpha", 0, 1e-3}, {10, 0, "scale", scale[0], 1e-5},
                        {10, 1, "scale", scale[1], 1e-5}, {10, 0, "angle", angle[0][10], 1e-12},
                        {10, 1, "angle", angle[1][10], 1e-12}, {10, 0, "active", 1}, {11, 0, "active", 0},
                        {11, 1, "active", 0}}});
    }
    return out;
}

TEST_F(EffectLives, MarksCardsAndCues) {
    for (const Life_case& c : Mark_cases()) Run(c);
}

// The boss break's records: a first-phase burst (made after the steps of its update, so first stepped
// one update later), the large flash and the leaves of the last phase.
TEST_F(EffectLives, BreakExplosionsAndLeaves) {
    std::vector<Life_case> cases;
    {
        Game_draws g(seed);
        const double a = g.Sym_double(2 * pi);
        const double m = g.Sym_double(pi / 2);
        const float s = 6.0f + g.Sym_float(2.0f);
        const float cx = static_cast<float>(std::cos(m)) * s, cy = static_cast<float>(std::sin(m)) * s;
        cases.push_back({"first-phase burst", [] { Singleton<Effect_main>::Get().Enter(13, 0.0f, 0.0f, 0.0); },
                         {{1, 0, "x", 200}, {1, 0, "y", 100}, {1, 0, "scale", 0.5}, {1, 0, "alpha", 255},
                          {1, 0, "angle", a, 1e-12}, {1, 0, "move_angle", m, 1e-12}, {1, 0, "speed", s, 1e-6},
                          {7, 0, "alpha", 255}, {7, 0, "scale", 1.7, 1e-5},  // A = 0-5 stepped
                          {8, 0, "alpha", 240}, {8, 0, "scale", 1.9, 1e-5},  // A = 6: the fade starts
                          {31, 0, "alpha", 255 - 24 * 15}, {31, 0, "scale", 6.5, 1e-4},
                          {31, 0, "x", 200 + 30 * cx, 2e-3}, {31, 0, "y", 100 + 30 * cy, 2e-3},
                          {31, 0, "active", 1}, {32, 0, "active", 0}}});
    }
    {
        // Phase 2 at its frame 5 (the sixth update): 100 leaves of seven numbers each, then the flash's
        // angle and motion.
        Game_draws g(seed);
        std::vector<Life_row> rows;
        for (int i = 0; i < 100; ++i) {
            const int dx = g.Sym_int(10);
            const int dy = g.Sym_int(10);
            const double a = g.Sym_double(2 * pi);
            g.Skip(1);
            const float s = 6.0f + g.Sym_float(4.0f);
            const float sc = g.Sym_float(3.0f);
            g.Skip(1);
            if (i > 1) continue;
            const double turn = i == 0 ? 1 : -1;
            rows.insert(rows.end(), {{6, i, "x", 200.0 + dx}, {6, i, "y", 100.0 + dy}, {6, i, "angle", a, 1e-12},
                                     {6, i, "speed", s, 1e-6}, {6, i, "scale", sc, 1e-6}, {6, i, "alpha", 155},
                                     {51, i, "angle", a + turn * 45 * 0.04 * pi, 1e-9},
                                     {51, i, "speed", s + 4.5, 1e-4}, {51, i, "scale", sc + 1.35, 1e-4},
                                     {51, i, "alpha", 155 - 45 * 3.4444444, 1e-3}, {51, i, "active", 1},
                                     {52, i, "active", 0}});
        }
        const double a = g.Sym_double(2 * pi);
        const double m = g.Sym_double(2 * pi);
        rows.insert(rows.end(), {{6, 100, "scale", 2}, {6, 100, "alpha", 255}, {6, 100, "angle", a, 1e-12},
                                 {6, 100, "move_angle", m, 1e-12}, {6, 100, "speed", 0}, {7, 100, "scale", 3},
                                 {7, 100, "alpha", 253}, {106, 100, "scale", 102, 1e-3}, {106, 100, "alpha", 55, 1e-3},
                                 {106, 100, "x", 200}, {106, 100, "y", 100}, {106, 100, "active", 1},
                                 {107, 100, "active", 0}});
        cases.push_back({"last-phase flash and leaves",
                         [] { Singleton<Effect_main>::Get().Enter(13, 0.0f, 0.0f, 2.0); }, rows});
    }
    for (const Life_case& c : cases) Run(c);
}

// Where a kind splits on the sign or the quarter of a random integer, the numbers at each edge of
// the split: the game's generator is moved on until the split's draw gives the wanted number.
TEST_F(EffectLives, RandomSplitsAtTheirEdges) {
    struct Case {
        const char* name;
        int kind;
        int draw;   // the split's number among the numbers the entry and its steps take, from 1
        int bound;  // the symmetric bound of that draw
        int r;
        int steps;
        const char* field;
        double want;
    };
    const Case cases[] = {
        // The HP-hit spark's quarter, its first number.
        {"hp-hit spark", 53, 1, 100, -100, 0, "angle", 0},     {"hp-hit spark", 53, 1, 100, -51, 0, "angle", 0},
        {"hp-hit spark", 53, 1, 100, -50, 0, "angle", pi / 2}, {"hp-hit spark", 53, 1, 100, -1, 0, "angle", pi / 2},
        {"hp-hit spark", 53, 1, 100, 0, 0, "angle", -pi / 2},  {"hp-hit spark", 53, 1, 100, 49, 0, "angle", -pi / 2},
        {"hp-hit spark", 53, 1, 100, 50, 0, "angle", pi},      {"hp-hit spark", 53, 1, 100, 100, 0, "angle", pi},
        // A petal's sense of turning, its seventh number.
        {"petal", 36, 7, 10, -10, 0, "value1", 1},             {"petal", 36, 7, 10, -1, 0, "value1", 1},
        {"petal", 36, 7, 10, 0, 0, "value1", -1},              {"petal", 36, 7, 10, 10, 0, "value1", -1},
        // The fire ring's, its fourth.
        {"fire ring", 99, 4, 100, -1, 0, "value1", 1},         {"fire ring", 99, 4, 100, 0, 0, "value1", -1},
        // The cancelled event's first mirror, at A = 51: the first number it takes.
        {"cancelled event", 104, 1, 10, -1, 52, "scale", 1},   {"cancelled event", 104, 1, 10, 0, 52, "scale", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " r = " + std::to_string(c.r));
        Game_draws g(seed);
        int skip = -1;
        for (int i = 0; i < 20000 && skip < 0; ++i)
            if (g.Sym_int(c.bound) == c.r && i >= c.draw - 1) skip = i - (c.draw - 1);
        ASSERT_GE(skip, 0);
        fx().Build_pools();
        fx().Set_play_area(&rect);
        Rnd_Seed(seed);
        for (int i = 0; i < skip; ++i) Rnd_Get(10000);
        fx().Enter(c.kind, 0.0f, 0.0f);  // x is the cancelled event's slot
        for (int n = 0; n < c.steps; ++n) fx().Update();
        EXPECT_NEAR(Field(*fx().records[0], c.field), c.want, 1e-12);
    }
}

}  // namespace
