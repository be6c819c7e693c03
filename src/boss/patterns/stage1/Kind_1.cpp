// Boss kind 1: curling bullet pairs, circles laid around the player and stars of radial lasers; it
// never aims and never moves.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The two-tone bullet: graphic 10 on even counters, 3 on odd ones.
Bullet_rec& fire_two_tone(Boss_control& b, int counter) {
    Bullet_rec& r = Fire(b, 3).r;
    if (counter % 2 == 0) r.graphic = 10;
    return r;
}

// A radial bar: circles the point where the boss stood and points outward along its orbit angle. It
// keeps the spawn position until the pool places it, later in the same frame.
Laser_rec& spawn_radial(Boss_control& b, int colour, float length, float width, double orbit_angle, int state,
                        int grace, int value) {
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 18;
    l.colour = colour;
    l.length = length;
    l.width = width;
    l.angle = 0.0;
    l.orbit = 1;
    l.anchor_x = at.x;
    l.anchor_y = at.y;
    l.orbit_radius = 0.0f;
    l.orbit_angle = orbit_angle;
    l.use_move_angle = 0;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.state = state;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = grace;
    l.value = value;
    return l;
}

// Widens every star by a pixel a frame; tag 1 turns forward, tag 2 backward.
void turn_stars(Boss_control& b, double turn) {
    Walk_lasers(b, [&](int, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        l.orbit_angle += l.state == 1 ? turn : -turn;
        l.orbit_radius += 1.0f;
    });
}

}  // namespace

void Boss_control::Pattern_1_0() {
    const int t = body1->t;
    const int L = level;
    const int n = 4 * L + 18;
    if (t % 50 == 0) {
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            for (int j = 1; j <= 2; ++j) {
                Bullet_rec& r = fire_two_tone(*this, i);
                r.angle = Ring_angle(base, i, n);
                r.state = j;
                r.speed = 0.33333334f * static_cast<float>(L) + 5.0f;
                r.colour = 0;
                r.draw_mode = 1.0f;
                r.value = Alt_value(*this, i);
                Flash(r);
                Sound(39);
            }
        }
    }
    // The two of a pair curl apart through half a turn (ages 0-49) while slowing by 3.
    const double step = Pi / 50;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if ((r.state != 1 && r.state != 2) || r.frame >= 50) return;
        r.angle += r.state == 1 ? step : -step;
        r.speed -= 0.06f;
    });
}

void Boss_control::Pattern_1_1() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 100;
    const int n = 3 * L + 11;
    const float v = 0.25f * static_cast<float>(L) + 2.5f;
    auto finish = [&](Bullet_rec& r) {
        Flash(r);
        Sound(39);
    };
    // Two rings one after the other, of `count` bullets spaced 2 pi / n: with count > n the ring runs
    // past a full turn and the second lap lies on the first.
    auto double_ring = [&](int count) {
        for (int ring = 0; ring < 2; ++ring) {
            const double base = Ring_base();
            for (int j = 0; j < count; ++j) {
                Bullet_rec& r = fire_two_tone(*this, j);
                r.colour = 1;
                r.angle = Ring_angle(base, j, n);
                r.state = 0;
                r.speed = v;
                r.draw_mode = 1.0f;
                r.value = Bullet_value();
                finish(r);
            }
        }
    };
    if (a == 0) {
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            for (int j = 1; j <= 2; ++j) {
                Bullet_rec& r = fire_two_tone(*this, i);
                r.colour = 3;
                r.angle = Ring_angle(base, i, n);
                r.state = j;
                r.speed = v;
                r.draw_mode = 1.0f;
                r.value = Bullet_value();
                finish(r);
            }
        }
        // Two circles of ten around the player, starting along the circle in opposite senses; they
        // are laid out wherever the player is, so they get a grace of 200 frames against the cull.
        const float radius = 100.0f - 10.0f * static_cast<float>(L);
        for (int k = 0; k < 2; ++k) {
            const double c = Rand_sym_double(Two_pi);
            for (int m = 0; m < 10; ++m) {
                const double theta = c + m * Pi / 5;
                const Float_pair p = Player_at(*this);
                Bullet_rec& r = fire_two_tone(*this, m);
                r.colour = 2;
                r.pos->x = p.x + radius * static_cast<float>(std::cos(theta));
                r.pos->y = p.y + radius * static_cast<float>(std::sin(theta));
                r.angle = k == 0 ? theta + Half_pi : theta - Half_pi;
                r.state = k + 3;
                r.speed = v;
                r.draw_mode = 3.0f;
                r.grace = 200;
                r.value = Bullet_value() + (m % 2 == 0 ? 20000 : 10000);
                finish(r);
            }
        }
    } else if (a == 50) {
        double_ring(n);
    } else if (a == 75) {
        double_ring(20);
    }
    const double curve = Two_pi / (300 - 50 * L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if ((r.state == 1 || r.state == 2) && r.frame == 30) {
            r.angle += r.state == 1 ? Half_pi : -Half_pi;  // the pair breaks apart at right angles
        } else if ((r.state == 3 || r.state == 4) && r.frame < 100) {
            r.angle += r.state == 3 ? curve : -curve;
        }
    });
}

void Boss_control::Pattern_1_2() {
    const int t = body1->t;
    const int L = level;
    const int n = L + 17;
    if (t % 150 == 0) {
        // Two bars per direction, on top of each other at first, opening like scissors.
        const double base = Ring_base();
        for (int i = 0; i < n; ++i)
            for (int j = 1; j <= 2; ++j)
                spawn_radial(*this, 3, 10.0f * static_cast<float>(L) + 60.0f, 8.0f, Ring_angle(base, i, n), j,
                             400, Alt_value(*this, i));
        Sound(39);
        Sound(40);
    }
    turn_stars(*this, Pi / (800 - 100 * L));
}

void Boss_control::Pattern_1_3() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 200;
    const int n = 3 * L + 11;
    // At a = 100 the star has 20 bars spaced 2 pi / n: below level 3 it runs past a full turn.
    if (a == 0 || a == 100) {
        const int count = a == 0 ? n : 20;
        const int colour = a == 0 ? 3 : 1;
        const int state = a == 0 ? 1 : 2;
        const double base = Ring_base();
        for (int i = 0; i < count; ++i) {
            const Float_pair at = Boss_at(*this);
            spawn_radial(*this, colour, 10.0f * static_cast<float>(L) + 120.0f, 12.0f, Ring_angle(base, i, n),
                         state, 500, Alt_value(*this, i));
            Flash(at.x, at.y, colour);
        }
        Sound(39);
        Sound(40);
    }
    if (t % 50 == 0) {
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = fire_two_tone(*this, i);
            const double jitter = Rand_sym_double(Pi / 10);
            r.angle = jitter + Two_pi * i / n;
            r.state = 0;
            const float dv = Rand_sym_float(0.5f);
            r.speed = dv + 1.5f;
            r.colour = 2;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    turn_stars(*this, Pi / (1000 - 100 * L));
}
