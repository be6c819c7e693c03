#pragma once
// What the routines of boss kind 34 share: the one difficulty test they make (raw level 4 against the
// rest, so raw level 5 plays the lighter values), the names of the per-bullet values and the steps of
// the lasers that several phases reuse.
#include "boss/patterns/Pattern_kit.h"

namespace kind34 {

using namespace pattern_kit;

// The sound slots the kind plays.
inline constexpr int Sound_laser_0 = 6;
inline constexpr int Sound_laser_1 = 7;
inline constexpr int Sound_laser_2 = 8;
inline constexpr int Sound_laser_3 = 9;
inline constexpr int Sound_shot = 39;
inline constexpr int Sound_shot_2 = 40;
inline constexpr int Sound_bone = 82;

// Raw level 4 takes its own values; every other raw level, 5 included, takes the common ones.
inline bool Raw4(const Boss_control& b) { return b.difficulty == 4; }
template <class T>
T By_raw(const Boss_control& b, T at_raw4, T otherwise) {
    return Raw4(b) ? at_raw4 : otherwise;
}

// A bullet's turning sign (+1 or -1) and, for the ellipse runners, the age at which they let go. Both
// live in the values a fire clears, so a fresh bullet never sees its slot's last owner.
inline float& Turn_sign(Bullet_rec& r) { return r.work3; }
inline float& Release_age(Bullet_rec& r) { return r.work4; }

// A laser's dash step.
inline float& Step_size(Laser_rec& r) { return r.aux1; }

// A bullet fired straight onto a point (its flash and sound are the caller's).
inline Shot Fire_at(Boss_control& b, float x, float y, int graphic) {
    const int i = b.bullets->Fire_bullet(x, y, graphic);
    return {i, b.bullets->Rec(i)};
}

// A laser at body 1's position with the speed written (a spawn keeps the slot's last speed).
inline Beam Laser_at_boss(Boss_control& b) {
    Beam l = Spawn_laser(b);
    *l.r.pos = Boss_at(b);
    l.r.speed = 0.0f;
    return l;
}

// A spinner thrown from body 1 to one side (side +1 or -1), rising by lift less up to 1: its drift drawn
// x first, then its spin angle and its value; the turn sign and the release are the caller's.
inline Bullet_rec& Thrown_spinner(Boss_control& b, float side, float lift) {
    Bullet_rec& r = Fire(b, 12).r;
    const float throw_x = Rand_sym_float(1.0f);
    r.vel->x = (throw_x + 2.0f) * side;
    const float throw_y = Rand_sym_float(1.0f);
    r.vel->y = throw_y - lift;
    r.state = 1;
    r.angle = Rand_sym_double(Two_pi);
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    r.value = b.Random_bullet_value();
    return r;
}

// +1 when the draw came out below 0, else -1 (a draw of 0 turns the -1 way).
inline float Sign_below_zero(int draw) { return draw < 0 ? 1.0f : -1.0f; }

// Every bullet of state 1 that an armed laser touches bursts: `burst` fires its fragments at the
// bullet's position, then the bullet goes. The quad is the one the last pool update built, so this
// frame's width step is not in it yet. Fragments carry another state and are never tested again, and
// a bullet burst by one lance is no longer live for the next.
template <class Burst>
void Burst_test(Boss_control& b, const Laser_rec& laser, Burst&& burst) {
    if (laser.hits_on != 1) return;
    for (int j = 0; j <= b.bullets->Highest_used(); ++j) {
        Bullet_rec& r = b.bullets->Rec(j);
        if (r.active <= 0 || r.state != 1) continue;
        if (!Hit_circle_quad(*laser.hit_quad, *b.bullets->Make_hit_circle(j))) continue;
        const float x = r.pos->x, y = r.pos->y;
        burst(x, y);
        Sound(40);  // e_shot_01
        b.bullets->Remove(j);
    }
}

// A fragment or trail bullet: always drawn in colour 0, whatever its value.
inline Bullet_rec& Chip(Boss_control& b, float x, float y) {
    Bullet_rec& r = Fire_at(b, x, y, 7).r;
    r.draw_mode = 0.0f;
    r.colour = 0;
    r.colour_override = 0;
    return r;
}

// A fragment thrown upwards from a burst: its heading drawn first, then its speed and its value.
inline void Upward_chip(Boss_control& b, float x, float y) {
    Bullet_rec& f = Chip(b, x, y);
    const double up = Rand_sym_double(Half_pi);
    f.angle = up - Half_pi;
    const float jitter = Rand_sym_float(1.0f);
    f.speed = jitter + 2.0f;
    f.state = 2;
    f.value = b.Random_bullet_value();
}

}  // namespace kind34
