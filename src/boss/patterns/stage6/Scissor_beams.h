#pragma once
// The scissor beams of kinds 27 and 30: a pair of harmless beams anchored at the boss, square to the aim
// on either side, that the routine turns to close on the aim line, and the short fast lasers they spit
// from the boss meanwhile. The kinds give them their own sizes, looks and spread.
#include "boss/patterns/Pattern_kit.h"

namespace stage6_kit {

inline constexpr int Sound_scissor = 8;
inline constexpr int Sound_spit = 9;

// The pair at `at` about the aim: state 1 on the aim's left, state 2 on its right. One value draw and
// the sound for each beam.
inline void Scissor_pair(Boss_control& b, Float_pair at, double aim, float length, float width,
                         float draw_mode) {
    for (int k = 0; k < 2; ++k) {
        Laser_rec& l = pattern_kit::Spawn_laser(b).r;
        *l.pos = at;
        l.length = length;
        l.width = width;
        l.angle = aim;
        l.orbit = 1;
        l.anchor_x = at.x;
        l.anchor_y = at.y;
        l.orbit_angle = aim + pattern_kit::Half_pi - k * pattern_kit::Pi;
        l.orbit_radius = l.length * 0.5f;
        l.speed = 0.0f;
        l.hits_on = 0;
        l.state = k + 1;
        l.draw_mode = draw_mode;
        l.is_protected = 1;
        l.colour_override = 1;
        l.value = b.Random_bullet_value();
        pattern_kit::Sound(Sound_scissor);
    }
}

// One spit (state 3) from up to 2 px off `at` along the guide, turned by up to `spread` either way: the
// two offsets and the turn are drawn first, then the value.
inline void Scissor_spit(Boss_control& b, Float_pair at, double guide, double spread, float draw_mode,
                         int colour) {
    const int dx = Rand_sym_int(2);
    const int dy = Rand_sym_int(2);
    const double turn = Rand_sym_double(spread);
    Laser_rec& s = pattern_kit::Spawn_laser(b).r;
    s.pos->x = at.x + static_cast<float>(dx);
    s.pos->y = at.y + static_cast<float>(dy);
    s.length = 2.0f;
    s.width = 10.0f;
    s.angle = guide + turn;
    s.speed = 30.0f;
    s.hits_on = 1;
    s.state = 3;
    s.draw_mode = draw_mode;
    s.is_protected = 0;
    s.graphic = 16;
    s.colour_override = colour;
    s.value = b.Random_bullet_value();
    pattern_kit::Sound(Sound_spit);
}

}  // namespace stage6_kit
