#pragma once
// What the pattern tests pin a fired object against: an independent copy of the game's random sequence
// (a std::mt19937 whose state is laid out by the generator's own seeding, the 69069 recurrence of the
// 1998 code, with the scalings of the game's random helpers written out again), and rows of the fields a
// volley must give its first and last objects, each field checked only where the row names it.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "Boss_fixture.h"
#include "Game_draws.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Rnd.h"

namespace boss_test {

// The shared mirror that also seeds the game's generator alike.
class Draw_mirror : public Game_draws {
public:
    explicit Draw_mirror(int seed) : Game_draws(seed) { Rnd_Seed(seed); }
};

inline constexpr float No_f = std::numeric_limits<float>::quiet_NaN();
inline constexpr double No_d = std::numeric_limits<double>::quiet_NaN();
inline constexpr int No_i = -12345;

// The fields a row expects of one bullet; a field left at its No_ value is not checked. Angles are
// compared after bringing both into [0, 2 pi).
struct Shot_want {
    const char* row = "";
    int graphic = No_i, state = No_i;
    float x = No_f, y = No_f, speed = No_f;
    double angle = No_d;
    int value = No_i, colour = No_i, colour_override = No_i, grace = No_i, is_protected = No_i,
        can_hit = No_i, age = No_i;
    float draw_mode = No_f, alpha = No_f;
    double scale = No_d;
    float w3 = No_f, w4 = No_f, w5 = No_f, w6 = No_f, w7 = No_f;
    float vx = No_f, vy = No_f;
    int use_move_angle = No_i;
    double move_angle = No_d;
    float pos_tol = 1e-3f;
    double angle_tol = 1e-6;
};

// One field of a row against the object, skipped where the row leaves it at its No_ value; angles
// the short way round the circle.
struct Field_check {
    double angle_tol;
    void f(float want, float got, float tol, const char* name) const {
        if (!std::isnan(want)) {
            EXPECT_NEAR(got, want, tol) << name;
        }
    }
    void i(int want, int got, const char* name) const {
        if (want != No_i) {
            EXPECT_EQ(got, want) << name;
        }
    }
    void a(double want, double got, const char* name) const {
        if (std::isnan(want)) return;
        double d = std::fabs(wrap(want) - wrap(got));
        d = std::fmin(d, Two_pi - d);
        EXPECT_LE(d, angle_tol) << name << " want " << wrap(want) << " got " << got;
    }
};

inline void Expect_shot(const Bullet_rec& r, const Shot_want& w) {
    SCOPED_TRACE(w.row);
    const Field_check c{w.angle_tol};
    EXPECT_GT(r.active, 0);
    c.i(w.graphic, r.graphic, "graphic");
    c.i(w.state, r.state, "state");
    c.f(w.x, r.pos->x, w.pos_tol, "x");
    c.f(w.y, r.pos->y, w.pos_tol, "y");
    c.f(w.speed, r.speed, 1e-5f, "speed");
    c.a(w.angle, r.angle, "angle");
    c.i(w.value, r.value, "value");
    c.i(w.colour, r.colour, "colour");
    c.i(w.colour_override, r.colour_override, "colour_override");
    c.i(w.grace, r.grace, "grace");
    c.i(w.is_protected, r.is_protected, "is_protected");
    c.i(w.can_hit, r.can_hit, "can_hit");
    c.i(w.age, r.frame, "age");
    c.f(w.draw_mode, r.draw_mode, 0.0f, "draw_mode");
    c.f(w.alpha, r.alpha, 1e-3f, "alpha");
    if (!std::isnan(w.scale)) {
        EXPECT_NEAR(r.scale, w.scale, 1e-6) << "scale";
    }
    c.f(w.w3, r.work3, 1e-4f, "work3");
    c.f(w.w4, r.work4, 1e-3f, "work4");
    c.f(w.w5, r.work5, 1e-3f, "work5");
    c.f(w.w6, r.work6, 1e-4f, "work6");
    c.f(w.w7, r.work7, 1e-4f, "work7");
    c.f(w.vx, r.vel->x, 1e-4f, "vx");
    c.f(w.vy, r.vel->y, 1e-4f, "vy");
    c.i(w.use_move_angle, r.use_move_angle, "use_move_angle");
    c.a(w.move_angle, r.move_angle, "move_angle");
}

// The same for a laser.
struct Beam_want {
    const char* row = "";
    int graphic = No_i, state = No_i;
    float x = No_f, y = No_f, speed = No_f, length = No_f, width = No_f, hit_ratio = No_f;
    double angle = No_d;
    int value = No_i, colour = No_i, colour_override = No_i, hits_on = No_i, is_protected = No_i, age = No_i,
        orbit = No_i;
    float draw_mode = No_f;
    float anchor_x = No_f, anchor_y = No_f, orbit_radius = No_f;
    double orbit_angle = No_d, move_angle = No_d;
    int use_move_angle = No_i;
    float a1 = No_f;
    float pos_tol = 1e-3f;
    double angle_tol = 1e-6;
};

inline void Expect_beam(const Laser_rec& l, const Beam_want& w) {
    SCOPED_TRACE(w.row);
    const Field_check c{w.angle_tol};
    EXPECT_EQ(l.active, 1);
    c.i(w.graphic, l.graphic, "graphic");
    c.i(w.state, l.state, "state");
    c.f(w.x, l.pos->x, w.pos_tol, "x");
    c.f(w.y, l.pos->y, w.pos_tol, "y");
    c.f(w.speed, l.speed, 1e-5f, "speed");
    c.f(w.length, l.length, 1e-3f, "length");
    c.f(w.width, l.width, 1e-4f, "width");
    c.f(w.hit_ratio, l.hit_ratio, 0.0f, "hit_ratio");
    c.a(w.angle, l.angle, "angle");
    c.i(w.value, l.value, "value");
    c.i(w.colour, l.colour, "colour");
    c.i(w.colour_override, l.colour_override, "colour_override");
    c.i(w.hits_on, l.hits_on, "hits_on");
    c.i(w.is_protected, l.is_protected, "is_protected");
    c.i(w.age, l.frame, "age");
    c.i(w.orbit, l.orbit, "orbit");
    c.f(w.draw_mode, l.draw_mode, 0.0f, "draw_mode");
    c.f(w.anchor_x, l.anchor_x, 1e-3f, "anchor_x");
    c.f(w.anchor_y, l.anchor_y, 1e-3f, "anchor_y");
    c.f(w.orbit_radius, l.orbit_radius, 1e-3f, "orbit_radius");
    c.a(w.orbit_angle, l.orbit_angle, "orbit_angle");
    c.a(w.move_angle, l.move_angle, "move_angle");
    c.i(w.use_move_angle, l.use_move_angle, "use_move_angle");
    c.f(w.a1, l.aux1, 1e-4f, "aux1");
}

}  // namespace boss_test
