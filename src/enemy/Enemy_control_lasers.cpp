// Laser behaviours: beams held by their enemy, turning beams, the stage event's strike and a growing shot.
#include <algorithm>
#include <cmath>

#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

constexpr double pi = 3.141592653589;
constexpr double half_pi = 1.5707963267945;
constexpr double pi_100 = 0.03141592653589;

struct Run {
    int count;
    float first;  // offset of bullet 0 along the beam
    float gap;    // the next bullet lies this much further back
};

}  // namespace

// Kind 0: a beam that ends with its enemy.
void Enemy_control::Laser_400(unsigned l) {
    Laser_rec& r = lasers->Get_laser(static_cast<int>(l));
    if (Rec(static_cast<unsigned>(r.owner)).state != 1) lasers->Remove(static_cast<int>(l));
}

// Kind 1: a turning beam anchored on its enemy; when the enemy is gone it breaks into a row of bullets.
void Enemy_control::Laser_401(unsigned l) {
    Laser_rec& r = lasers->Get_laser(static_cast<int>(l));
    const unsigned owner = static_cast<unsigned>(r.owner);
    const Enemy_rec& e = Rec(owner);
    if (e.state == 1) {
        r.anchor_x = e.pos->x;
        r.anchor_y = e.pos->y;
        r.orbit_angle = pi / r.turn_divisor * r.frame + r.step * half_pi;
        return;
    }
    const float L = r.length;
    const int d = std::clamp(difficulty, 0, 5);
    Run runs[2] = {};
    int run_count = 1;
    float speed = 2.5f;
    if (d <= 3) {
        const int n = d + 5;
        runs[0] = {n, L / 2 / static_cast<float>(n / 2), L / static_cast<float>(n)};
    } else if (d == 4) {
        runs[0] = {6, L / 2 / 3, L / 6};
        runs[1] = {9, L / 2 * 0.25f, L / 7};
        run_count = 2;
    } else {
        runs[0] = {15, L / 2 / 7, L / 15};
        speed = 5.5f;
    }
    for (int k = 0; k < run_count; ++k) {
        for (int j = 0; j < runs[k].count; ++j) {
            const float offset = runs[k].first - runs[k].gap * static_cast<float>(j);
            const int n =
                Fire_bullet(e.pos->x, e.pos->y, e.bullet_graphic, e.bullet_colour, static_cast<int>(owner));
            // Firing may grow the pool; the laser record stays where it is.
            Bullet_rec& b = bullets->Rec(n);
            b.pos->x = r.pos->x + static_cast<float>(std::cos(r.angle)) * offset;
            b.pos->y = r.pos->y + static_cast<float>(std::sin(r.angle)) * offset;
            b.angle = r.angle + half_pi;
            b.speed = speed;
            b.draw_mode = 1.0f;
            b.kind = 0;
            b.grace = 200;
            b.state = 0;
            b.colour = r.colour;
            b.value = Rand_sym_10000() + Bullet_value();
            Singleton<Effect_main>::Get().Enter(11, b.pos->x, b.pos->y, 1.0, b.colour);
        }
    }
    lasers->Remove(static_cast<int>(l));
}

// Kind 2: a beam that turns with its enemy, from the enemy itself (steps 0-3) or from a circle of
// radius 100 round it (steps 4-7).
void Enemy_control::Laser_402(unsigned l) {
    Laser_rec& r = lasers->Get_laser(static_cast<int>(l));
    const Enemy_rec& e = Rec(static_cast<unsigned>(r.owner));
    if (e.state != 1) {
        lasers->Remove(static_cast<int>(l));
        return;
    }
    const int t = r.frame, k = r.step;
    if (k < 4) {
        r.orbit_angle = k * half_pi + t * pi_100;
    } else {
        const double a = (k - 4) * half_pi + t * pi_100;
        r.anchor_x = e.pos->x + 100.0f * static_cast<float>(std::cos(a));
        r.anchor_y = e.pos->y + 100.0f * static_cast<float>(std::sin(a));
        r.orbit_angle = k * half_pi + half_pi + t * pi_100;
    }
}

// Kind 4: a harmless warning line for 100 frames, then ten deadly frames while it widens.
void Enemy_control::Laser_404(unsigned l) {
    Laser_rec& r = lasers->Get_laser(static_cast<int>(l));
    const int f = r.frame;
    if (f == 100) Singleton<Sound_control>::Get().Play_se(9, 120);
    if (f >= 100 && f < 110) {
        r.width += 2.0f;
        r.hits_on = 1;
    } else if (f >= 110 && f < 120) {
        r.width -= 2.0f;
        r.hits_on = 0;
    } else if (f >= 120) {
        lasers->Remove(static_cast<int>(l));
    }
}

// Kind 5: a shot that lengthens for a second.
void Enemy_control::Laser_405(unsigned l) {
    Laser_rec& r = lasers->Get_laser(static_cast<int>(l));
    if (r.frame < 60) r.length += r.speed * 0.5f;
    if (r.frame >= 1000) lasers->Remove(static_cast<int>(l));
}
