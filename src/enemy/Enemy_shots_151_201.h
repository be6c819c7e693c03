#pragma once
// What the shot patterns 151-201 share: firing one bullet from an enemy, its flash and the volley sound.
#include <algorithm>

#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace enemy_shots {

// Replays depend on these exact values; every fraction of pi is taken from them.
constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;
constexpr double half_pi = 1.5707963267945;

// A bullet from enemy i with its angle and speed; the caller sets the rest, then flashes it.
inline Bullet_rec& Shoot(Enemy_control& ec, unsigned i, double angle, float speed) {
    Bullet_rec& b = ec.bullets->Rec(ec.Fire_from_enemy(i));
    b.angle = angle;
    b.speed = speed;
    return b;
}

// The small flash that follows a fired bullet, in the colour the bullet was given.
inline void Flash(const Bullet_rec& b) {
    Singleton<Effect_main>::Get().Enter(11, b.pos->x, b.pos->y, 1.0, static_cast<double>(b.colour));
}

inline Bullet_rec& Shoot_flashed(Enemy_control& ec, unsigned i, double angle, float speed) {
    Bullet_rec& b = Shoot(ec, i, angle, speed);
    Flash(b);
    return b;
}

inline void Sound(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

inline int Diff(const Enemy_control& ec) { return std::clamp(ec.difficulty, 0, 5); }

// Difficulty 4 plays as 2 where a pattern has no harder form for it.
inline int Diff_4_as_2(const Enemy_control& ec) {
    const int d = Diff(ec);
    return d == 4 ? 2 : d;
}

inline float F(int n) { return static_cast<float>(n); }

}  // namespace enemy_shots
