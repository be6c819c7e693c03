// Boss kind 0: rings of orbiting laser bars and bolts; it never aims and never moves.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// A bar: a laser that circles the point where the boss stood, keeping its own angle (horizontal or
// vertical) while its circle widens and turns.
Laser_rec& spawn_bar(Boss_control& b, int colour, float length, double angle, double orbit_angle, int state,
                     int value) {
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 18;
    l.colour = colour;
    *l.pos = at;
    l.anchor_x = at.x;
    l.anchor_y = at.y;
    l.length = length;
    l.width = 12.0f;
    l.angle = angle;
    l.orbit = 1;
    l.orbit_radius = 0.0f;
    l.orbit_angle = orbit_angle;
    l.use_move_angle = 1;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.state = state;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = 500;
    l.value = value;
    return l;
}

}  // namespace

void Boss_control::Pattern_0_0() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 400;
    const int n = 3 * L + 16;
    if (a % 100 == 0) {
        // The four rings of a cycle: horizontal, vertical, horizontal, vertical; tags 1 and 4 turn
        // forward, 2 and 3 backward.
        const int ring = a / 100;
        const int colour = ring % 2 == 0 ? 1 : 3;
        const double angle = ring % 2 == 0 ? 0.0 : Half_pi;
        const double base = Ring_base();
        for (int j = 0; j < n; ++j) {
            const Laser_rec& l = spawn_bar(*this, colour, 20.0f * static_cast<float>(L) + 90.0f, angle,
                                           Ring_angle(base, j, n), ring + 1, Alt_value(*this, j));
            Flash(l);
        }
        Sound(39);
        Sound(40);
    }
    const double turn = Pi / (710 - 70 * L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state < 1 || l.state > 4) return;
        l.orbit_angle += (l.state == 1 || l.state == 4) ? turn : -turn;
        l.orbit_radius += 1.0f;
    });
}

void Boss_control::Pattern_0_1() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 200;
    const int n = 3 * L + 11;
    if (a == 0 || a == 100) {
        // A ring of crosses; the two bars of a cross turn in opposite senses, swapped every other ring.
        const int across_tag = a == 0 ? 1 : 2;
        const int upright_tag = 3 - across_tag;
        const float length = 5.0f * static_cast<float>(L) + 85.0f;
        const double base = Ring_base();
        for (int j = 0; j < n; ++j) {
            const double o = Ring_angle(base, j, n);
            Flash(spawn_bar(*this, 6, length, 0.0, o, across_tag, Alt_value(*this, j)));
            Flash(spawn_bar(*this, 6, length, Half_pi, o, upright_tag, Alt_value(*this, j)));
        }
        Sound(39);
        Sound(40);
    }
    if (t % 80 == 0) {
        const int m = 5 * L + 5;
        for (int i = 0; i < m; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            const double jitter = Rand_sym_double(Two_pi / m);
            r.angle = jitter + Two_pi * i / m;
            r.state = 0;
            r.speed = 0.5f * static_cast<float>(L) + 1.0f;
            r.colour = 0;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    const double turn = Pi / (910 - 70 * L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        l.orbit_angle += l.state == 1 ? turn : -turn;
        l.orbit_radius += 1.0f;
    });
}

void Boss_control::Pattern_0_2() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 100;
    const int n = 5 * L + 15;
    if (a == 0 || a == 50) {
        const int s = a == 0 ? 1 : 2;
        const double base = Ring_base();
        const float v = 0.6666667f * static_cast<float>(L) + 4.5f;
        for (int i = 0; i < n; ++i) {
            const double theta = Ring_angle(base, i, n);
            Bullet_rec& r = Fire(*this, 8).r;
            r.angle = theta;
            r.state = s;
            r.speed = v;
            r.colour = 3;
            r.value = Alt_value(*this, i);
            Flash(r);
            Sound(39);
            // The bolt beside it curls the other way.
            const Float_pair at = Boss_at(*this);
            Laser_rec& l = Spawn_laser(*this).r;
            l.graphic = 4;
            l.colour = 3;
            *l.pos = at;
            l.length = 10.0f * static_cast<float>(L) + 50.0f;
            l.width = 12.0f;
            l.angle = theta;
            l.speed = v;
            l.hits_on = 1;
            l.state = 3 - s;
            l.draw_mode = 1.0f;
            l.is_protected = 0;
            l.grace = 500;
            l.value = Alt_value(*this, i);
        }
    }
    // Half a turn in fifty steps (ages 0-49, the volley is walked in its own frame), slowing by 3.
    const double step = Pi / 50;
    auto curl = [&](int state, int age, double& angle, float& speed) {
        if ((state != 1 && state != 2) || age >= 50) return;
        angle += state == 1 ? step : -step;
        speed -= 0.06f;
    };
    Walk_bullets(*this, [&](int, Bullet_rec& r) { curl(r.state, r.frame, r.angle, r.speed); });
    Walk_lasers(*this, [&](int, Laser_rec& l) { curl(l.state, l.frame, l.angle, l.speed); });
}

void Boss_control::Pattern_0_3() {
    const int t = body1->t;
    const int L = level;
    const int d = t % 600;
    const int n = 2 * L + 4;
    if (d % (8 - L) != 0) return;
    const double base = Ring_base();
    // The spawn point runs out from the boss on a spiral, two turns per half cycle; the second half
    // mirrors the first about the boss's vertical.
    const Float_pair at = Boss_at(*this);
    const int e = d < 300 ? d : d - 300;
    const double phi = e * Two_pi / 150;
    const float r = 0.75f * static_cast<float>(e) + 1.0f;
    const float c = static_cast<float>(std::cos(phi));
    const float s = static_cast<float>(std::sin(phi));
    const float x = d < 300 ? at.x + r * c : at.x - r * c;
    const float y = at.y - r * s;
    for (int i = 0; i < n; ++i) {
        Laser_rec& l = Spawn_laser(*this).r;
        l.graphic = 4;
        l.colour = Rand_upto(2) + 3;
        l.pos->x = x;
        l.pos->y = y;
        l.length = 10.0f * static_cast<float>(L) + 50.0f;
        l.width = 12.0f;
        l.angle = Ring_angle(base, i, n) + Pi / 5;
        l.speed = 1.1666666f * static_cast<float>(L) + 2.0f;
        l.hits_on = 1;
        l.state = 0;
        l.draw_mode = 1.0f;
        l.is_protected = 0;
        l.grace = 300;
        l.value = Alt_value(*this, i);
        Flash(x, y, l.colour);
        Sound(39);
    }
}
