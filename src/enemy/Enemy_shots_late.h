#pragma once
// What the shot patterns 202-244 share: their pi values, the firing flash and sound, placing a bullet
// beside its enemy, and counts by difficulty.
#include "enemy/Enemy_shots_151_201.h"

namespace enemy_shots_late {

using enemy_shots::pi;
using enemy_shots::two_pi;

inline void flash(float x, float y, int colour, double d3 = 0.0) {
    Singleton<Effect_main>::Get().Enter(11, x, y, 1.0, colour, d3);
}
inline void flash(const Bullet_rec& b) { enemy_shots::Flash(b); }
inline void sound(int slot) { enemy_shots::Sound(slot); }

// Places a fresh bullet at the enemy's position plus (dx, dy).
inline void place(Bullet_rec& b, const Enemy_rec& e, double dx, double dy) {
    b.pos->x = static_cast<float>(e.pos->x + dx);
    b.pos->y = static_cast<float>(e.pos->y + dy);
}

// A count by difficulty: the line a + k d for 0-3, then its own values at 4 and 5.
inline int by_difficulty(int d, int a, int k, int at4, int at5) {
    if (d == 4) return at4;
    if (d >= 5) return at5;
    return a + k * d;
}

}  // namespace enemy_shots_late
