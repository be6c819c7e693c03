#pragma once
// Tables of worked-out values for the boss pattern tests: a row names one object of a frame and only the
// fields it checks; the run's generator rebuilt as an independent std::mt19937, so a row can name the
// numbers a volley draws.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <set>
#include <optional>
#include <random>
#include <sstream>
#include <utility>
#include <vector>

#include "Boss_fixture.h"
#include "Game_draws.h"

namespace value_pins {

// The fields a row checks; every other field is left alone.
struct Want {
    using I = std::optional<int>;
    using F = std::optional<float>;
    I graphic = {}, state = {}, grace = {}, colour_override = {}, is_protected = {}, hits_on = {}, value = {},
      age = {};
    F x = {}, y = {}, speed = {}, draw_mode = {}, vx = {}, vy = {}, length = {}, width = {}, alpha = {};
    std::optional<double> angle = {}, scale = {};
};

inline constexpr float Pos_tol = 1e-3f;
inline constexpr double Angle_tol = 1e-6;

inline double wrap(double a) {
    while (a < 0.0) a += pattern_kit::Two_pi;
    while (a >= pattern_kit::Two_pi) a -= pattern_kit::Two_pi;
    return a;
}
inline double turn(double a, double b) {
    const double d = wrap(a - b);
    return std::min(d, pattern_kit::Two_pi - d);
}

// Where an object made at (x, y) stands after the pools' move of its frame: one step along a at speed s.
inline Float_pair Moved(float x, float y, double a, float s, int steps = 1) {
    for (int k = 0; k < steps; ++k) {
        x += static_cast<float>(std::cos(a)) * s;
        y += static_cast<float>(std::sin(a)) * s;
    }
    return Float_pair{x, y};
}

template <class Rec>
void Expect(const Rec& r, const Want& w) {
    if (w.graphic) { EXPECT_EQ(r.graphic, *w.graphic) << "graphic"; }
    if (w.state) { EXPECT_EQ(r.state, *w.state) << "state"; }
    if (w.grace) { EXPECT_EQ(r.grace, *w.grace) << "grace"; }
    if (w.colour_override) { EXPECT_EQ(r.colour_override, *w.colour_override) << "colour_override"; }
    if (w.is_protected) { EXPECT_EQ(static_cast<int>(r.is_protected), *w.is_protected) << "is_protected"; }
    if (w.value) { EXPECT_EQ(r.value, *w.value) << "value"; }
    if (w.age) { EXPECT_EQ(r.frame, *w.age) << "age"; }
    if (w.x) { EXPECT_NEAR(r.pos->x, *w.x, Pos_tol) << "x"; }
    if (w.y) { EXPECT_NEAR(r.pos->y, *w.y, Pos_tol) << "y"; }
    if (w.speed) { EXPECT_NEAR(r.speed, *w.speed, 1e-5f) << "speed"; }
    if (w.draw_mode) { EXPECT_EQ(r.draw_mode, *w.draw_mode) << "draw_mode"; }
    if (w.vx) { EXPECT_NEAR(r.vel->x, *w.vx, 1e-5f) << "vel.x"; }
    if (w.vy) { EXPECT_NEAR(r.vel->y, *w.vy, 1e-5f) << "vel.y"; }
    if (w.alpha) { EXPECT_NEAR(r.alpha, *w.alpha, 1e-3f) << "alpha"; }
    if (w.angle) { EXPECT_NEAR(turn(r.angle, *w.angle), 0.0, Angle_tol) << "angle " << r.angle << " want " << *w.angle; }
    if (w.scale) { EXPECT_NEAR(r.scale, *w.scale, 1e-6) << "scale"; }
    if constexpr (requires { r.hits_on; r.length; r.width; }) {
        if (w.hits_on) { EXPECT_EQ(static_cast<int>(r.hits_on), *w.hits_on) << "hits_on"; }
        if (w.length) { EXPECT_NEAR(r.length, *w.length, 1e-3f) << "length"; }
        if (w.width) { EXPECT_NEAR(r.width, *w.width, 1e-3f) << "width"; }
    }
}

// The run's generator as an independent std::mt19937.
using Ref_rnd = boss_test::Game_draws;

}  // namespace value_pins

// A fight with the table helpers: run to a phase frame, then reseed so a row knows the frame's draws.
class Pinned_fight : public Boss_fight {
protected:
    // A fresh start as Boss_fight gives it, without what an earlier block of the same test left behind: loads
    // pending, or a player that a phase pushed (some phases move the aim target).
    Boss_control& Start(int kind, int phase, int raw, int seed = 1, bool whole = false,
                        Float_pair at = Float_pair{200.0f, 100.0f}) {
        Singleton<m_ASync>::Get().loads_pending = 0;
        player = Float_pair{200.0f, 400.0f};
        return Boss_fight::Start(kind, phase, raw, seed, whole, at);
    }
    // Steps until body 1's clock reads t (the next Step runs the routine at t).
    void Run_to(int t) {
        while (boss->body1->t < t) Step();
    }
    // The same seed in the game and in a test generator; the game's next draw is the generator's
    // first, and the draw count starts again.
    value_pins::Ref_rnd Reseed(int seed) {
        Rnd_Seed(seed);
        test_control::Reset_rnd_draws();
        return value_pins::Ref_rnd(seed);
    }
    int Value() const { return boss->Bullet_value(); }

public:
    // One frame of a phase: what it makes (new objects counted in slot order; a negative slot counts from
    // the last), how many numbers it draws and which sounds it requests. `want` gets the test generator,
    // seeded as the game is right before the frame, and the boss's bullet value.
    using Rows = std::vector<std::pair<int, value_pins::Want>>;
    struct Frame_rows {
        const char* what;
        int phase, raw, t;
        int made;
        int draws = -1;
        std::vector<int> sounds = {};
        std::function<Rows(value_pins::Ref_rnd&, int)> want = {};
        bool lasers = false;
        int seed = 21;
        int flashes = -1, flash_colour = -1;  // spawn flashes of the frame, and the first one's colour
        Float_pair at = {200.0f, 100.0f};     // where the boss stands at the phase's start
        bool pending = false;                 // loads pending: every draw gives 0
    };

protected:
    void Check_frames(int kind, std::initializer_list<Frame_rows> frames) {
        for (const Frame_rows& f : frames) {
            SCOPED_TRACE(::testing::Message() << kind << "_" << f.phase << " raw " << f.raw << " t " << f.t << ": "
                                              << f.what);
            // An earlier row may have moved the player (an aim target some phases push) or left loads pending.
            player = Float_pair{200.0f, 400.0f};
            Singleton<m_ASync>::Get().loads_pending = 0;
            Start(kind, f.phase, f.raw, 1, false, f.at);
            if (f.pending) Singleton<m_ASync>::Get().loads_pending = 1;
            Run_to(f.t);
            std::set<const void*> before;
            for (const Bullet_rec* r : Live_bullets()) before.insert(r);
            for (const Laser_rec* l : Live_lasers()) before.insert(l);
            value_pins::Ref_rnd g = Reseed(f.seed);
            Step();
            if (f.draws >= 0) {
                EXPECT_EQ(Draws(), static_cast<std::uint64_t>(f.draws)) << "draws";
            }
            for (int s : f.sounds) EXPECT_TRUE(Sounded(s)) << "sound " << s;
            if (f.flashes >= 0) {
                EXPECT_EQ(static_cast<int>(flashes.size()), f.flashes) << "flashes";
            }
            if (f.flash_colour >= 0 && !flashes.empty()) {
                EXPECT_EQ(flashes[0].colour, f.flash_colour) << "flash colour";
            }
            std::vector<const Move_obj*> made;
            if (f.lasers) {
                for (const Laser_rec* l : Live_lasers())
                    if (before.count(l) == 0) made.push_back(l);
            } else {
                for (const Bullet_rec* r : Live_bullets())
                    if (before.count(r) == 0) made.push_back(r);
            }
            ASSERT_EQ(static_cast<int>(made.size()), f.made);
            if (!f.want) continue;
            for (const auto& [slot, w] : f.want(g, Value())) {
                SCOPED_TRACE(::testing::Message() << "object " << slot);
                const int k = slot < 0 ? f.made + slot : slot;
                ASSERT_TRUE(k >= 0 && k < f.made);
                if (f.lasers) {
                    value_pins::Expect(*static_cast<const Laser_rec*>(made[static_cast<std::size_t>(k)]), w);
                } else {
                    value_pins::Expect(*static_cast<const Bullet_rec*>(made[static_cast<std::size_t>(k)]), w);
                }
            }
        }
    }
};
