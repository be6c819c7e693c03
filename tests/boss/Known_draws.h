#pragma once
// Expected random numbers worked out apart from the game: a std::mt19937 given the generator's old
// seeding (two 69069 steps per state word, top halves), read through the helpers' scalings. A test
// seeds the run's generator and one of these with the same number right before the frames it checks.
// Also a table check: rows of (what, got, want, tolerance) with the row named in a failure.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <random>
#include <sstream>
#include <vector>

#include "boss/Boss_control.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "Game_draws.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"

namespace boss_test {

class Known_draws : public Game_draws {
public:
    using Game_draws::Game_draws;
    int upto(int n) { return Get(n); }
    double sym_double(double a) { return Sym_double(a); }
    float sym_float(float a) { return Sym_float(a); }
    int sym_int(int a) { return Sym_int(a); }
    void skip(int n) { Skip(n); }
};

// The run's generator seeded afresh with its draw count at 0, and its twin to foresee it.
inline Known_draws Reseed(int seed) {
    Rnd_Seed(seed);
    test_control::Reset_rnd_draws();
    return Known_draws(seed);
}

// The random-point move foreseen from (x, y): tries of one sym_double(pi) each until a point at
// distance D lies in the box (bounds inclusive); the point as the move's float target, and the tries.
struct Hop {
    float x, y;
    int tries;
};
inline Hop Foresee_hop(Known_draws& d, float x, float y, double x0, double y0, double x1, double y1, double D) {
    for (int k = 1; k <= 1000; ++k) {
        const double th = d.sym_double(3.141592653589);
        const double px = x + D * std::cos(th), py = y + D * std::sin(th);
        if (px >= x0 && px <= x1 && py >= y0 && py <= y1) return {static_cast<float>(px), static_cast<float>(py), k};
    }
    return {x, y, 1000};
}

// Where a decelerating move of N frames from `from` to `to` has the body after its step n (0 first):
// from - (n v - a n^2 / 2) with v = 2d / N and a = 2d / N^2, d = from - to.
inline float Move_at(float from, float to, int N, int n) {
    const float d2 = 2.0f * (from - to);
    const float v = d2 / static_cast<float>(N), a = d2 / static_cast<float>(N * N);
    return static_cast<float>(from - (n * static_cast<double>(v) - a * 0.5 * n * n));
}

// The bullets and lasers the last frame fired (age 1 now), in slot order, optionally of one tag.
inline std::vector<Bullet_rec*> Fired_last_frame(Boss_control& b, int state = -1) {
    std::vector<Bullet_rec*> out;
    for (int i = 0; i <= b.bullets->Highest_used(); ++i) {
        Bullet_rec& r = b.bullets->Rec(i);
        if (r.active > 0 && r.frame == 1 && (state < 0 || r.state == state)) out.push_back(&r);
    }
    return out;
}
inline std::vector<Laser_rec*> Spawned_last_frame(Boss_control& b, int state = -1) {
    std::vector<Laser_rec*> out;
    for (int i = 0; i <= b.lasers->Get_top_index(); ++i) {
        Laser_rec& l = b.lasers->Get_laser(i);
        if (l.active == 1 && l.frame == 1 && (state < 0 || l.state == state)) out.push_back(&l);
    }
    return out;
}

// One row: what is checked, the value found, the value worked out, how far they may differ (0: exactly).
struct Pin {
    const char* what;
    double got, want, tol;
    template <class G, class W>
    Pin(const char* w, G g, W v, double t) : what(w), got(static_cast<double>(g)), want(static_cast<double>(v)), tol(t) {}
};

inline void Expect_pins(std::initializer_list<Pin> rows) {
    for (const Pin& p : rows) {
        SCOPED_TRACE(p.what);
        EXPECT_NEAR(p.got, p.want, p.tol);
    }
}

}  // namespace boss_test
