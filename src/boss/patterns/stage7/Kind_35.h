#pragma once
// What the routines of boss kind 35 share: the rings of braking bullets that split in two, generation
// after generation, of phases 0, 2, 4 and 6.
#include "boss/patterns/Pattern_kit.h"

namespace kind35 {

inline constexpr int Sound_shot = 39;

// The speed a splitting bullet was given when fired; its children leave 0.5 faster.
inline float& fired_speed(Bullet_rec& r) { return r.work3; }

// A ring of n braking bullets of speed 2.
inline void splitting_ring(Boss_control& b, int n) {
    using namespace pattern_kit;
    const double a = Ring_base();
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = Fire(b, 17).r;
        r.state = 1;
        r.angle = Ring_angle(a, k, n);
        r.speed = 2.0f;
        r.draw_mode = 0.0f;
        r.value = b.Random_bullet_value();
        fired_speed(r) = r.speed;
        Flash(r);
        Sound(Sound_shot);
    }
}

// A braking bullet slows to rest and at split_age gives way to two children pi/3 apart, 0.5 faster
// than it was fired, sharing its value so the family keeps one colour.
inline void brake_and_split(Boss_control& b, int i, Bullet_rec& r, int split_age) {
    using namespace pattern_kit;
    const int age = r.frame;
    r.speed -= 0.05f;
    if (r.speed < 0.0f) r.speed = 0.0f;
    if (age != split_age) return;
    for (int k = 0; k < 2; ++k) {
        Bullet_rec& c = Shed(b, 17, r).r;
        c.state = 1;
        c.angle = r.angle - Pi / 6 + k * Pi / 3;
        c.speed = fired_speed(r) + 0.5f;
        c.draw_mode = 0.0f;
        c.value = r.value;
        fired_speed(c) = c.speed;
        Sound(Sound_shot);
    }
    b.bullets->Remove(i);
}

}  // namespace kind35
