#pragma once
// Small pieces shared by the firing routines, volleys and shot behaviours of ship types 5-14 and
// second picks 4-11.
#include <cstdint>

#include "effects/Effect_main.h"
#include "player/Player_control.h"
#include "services/Sound_control.h"

namespace weapons2 {

inline void se(int slot, int volume = 255) { Singleton<Sound_control>::Get().Play_se(slot, volume); }

inline void effect(int kind, float x, float y) { Singleton<Effect_main>::Get().Enter(kind, x, y); }

inline Bullet_rec& new_shot(Player_control& pc) { return pc.shots->Rec(static_cast<int>(pc.Spawn_shot())); }

inline Laser_rec& new_laser(Player_control& pc) { return pc.lasers->Get_laser(pc.lasers->Spawn()); }

// Option k's current point; a ship with fewer options fires that one from the ship itself.
inline Float_pair option_point(const Player_control& pc, int k) {
    if (k >= 0 && static_cast<std::size_t>(k) < pc.options.size()) {
        const Smooth_move& o = *pc.options[static_cast<std::size_t>(k)];
        return Float_pair{o.x, o.y};
    }
    return *pc.ship->pos;
}

// Hangs a laser from (x, y): the pool places it the anchor distance along the beam angle.
inline void anchor_at(Laser_rec& l, float x, float y, double beam_angle, float distance) {
    l.orbit = 1;
    l.anchor_x = x;
    l.anchor_y = y;
    l.orbit_angle = beam_angle;
    l.orbit_radius = distance;
}

// A bomb or special value: D x B x k in single precision, left to right, truncated.
inline std::int32_t volley_value(float d, float b, float k) { return static_cast<std::int32_t>(d * b * k); }

// (a / b) % m that never goes negative, for colour cycles of objects that start at a negative age.
inline std::int32_t cycle(std::int32_t f, std::int32_t per, std::int32_t m) {
    const std::int32_t r = (f / per) % m;
    return r < 0 ? r + m : r;
}

}  // namespace weapons2
