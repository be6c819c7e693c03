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

// The sense, 1 or -1, in which a bullet of a curling ring turns.
inline float& curl_sense(Bullet_rec& r) { return r.work3; }

// A ring of n bullets flying along their angle, neighbours curling in opposite senses (phases 6 and
// 16; each turns them its own way).
inline void curling_ring(Boss_control& b, int n, int state, float speed) {
    using namespace pattern_kit;
    const double a = Ring_base();
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = Fire(b, 17).r;
        r.state = state;
        r.angle = Ring_angle(a, k, n);
        r.use_move_angle = 1;
        r.move_angle = Ring_angle(a, k, n);
        r.speed = speed;
        r.draw_mode = 0.0f;
        r.value = b.Random_bullet_value();
        curl_sense(r) = k % 2 == 0 ? 1.0f : -1.0f;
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

// The clock of the rings that come ever faster (phases 3 and 16): a ring is due whenever `since` is
// back at 0. The period shrinks by 7.5% a ring down to `floor`, drops to it once a quarter of the
// health is left, and is `hardest` at raw level 5.
inline void ring_clock(const Boss_control& b, double& since, double& period, double floor, double hardest) {
    since += 1.0;
    if (since >= period) {
        since = 0.0;
        period = period - period * 0.07500000298023224;
        if (period < floor) period = floor;
        if (b.body1->hp <= b.body1->max_hp / 4) period = floor;
        if (b.difficulty == 5) period = hardest;
    }
}

}  // namespace kind35
