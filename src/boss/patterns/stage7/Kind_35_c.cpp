// Boss kind 35, phases 8 to 10: bullets that orbit the boss at a distance equal to their age, and a
// turning hooked cross of anchored lasers with bullets on its bends.
#include "boss/patterns/stage7/Kind_35.h"

using namespace pattern_kit;

namespace {

using kind35::Sound_shot;

constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_1 = 7;

// An orbiting bullet's starting angle and its mirror sign.
float& start_angle(Bullet_rec& r) { return r.work3; }
float& mirror(Bullet_rec& r) { return r.work4; }
// A ray bullet's curl per frame.
float& curl(Bullet_rec& r) { return r.work3; }

// Phases 8 and 10: a bullet laid on the boss that keeps a distance from it equal to its age, its
// direction turning by pi / turn_divisor a frame; the picture faces the boss.
void lay_orbiter(Boss_control& b, int t, double angle, float draw_mode) {
    Bullet_rec& r = Fire(b, 17).r;
    r.state = 1;
    r.angle = angle;
    r.speed = 0.0f;
    r.draw_mode = draw_mode;
    r.value = b.Random_bullet_value();
    r.grace = 300;
    start_angle(r) = static_cast<float>(r.angle);
    mirror(r) = t % 200 < 100 ? 1.0f : -1.0f;
    Flash(r);
    Sound(Sound_shot);
}

void orbit(Boss_control& b, Bullet_rec& r, int turn_divisor) {
    const int a = r.frame;
    const Float_pair at = Boss_at(b);
    const double p = start_angle(r) + a * Pi / turn_divisor;
    r.pos->x = static_cast<float>(at.x + std::cos(p) * a * mirror(r));
    r.pos->y = static_cast<float>(at.y + std::sin(p) * a);
    r.angle = static_cast<double>(Atan2_float(at.y - r.pos->y, at.x - r.pos->x));
}

// Phase 9's point on a circle about the centre.
Float_pair on_circle(float cx, float cy, double radius, double angle) {
    return {static_cast<float>(cx + radius * std::cos(angle)),
            static_cast<float>(cy + radius * std::sin(angle))};
}

// Phase 9: one hooked cross of four arms, each an inner beam from the centre and an outer beam from the
// next inner beam's tip, both along the same beam angle.
void cross(Boss_control& b, float cx, float cy, float length, int first_state, int colour) {
    for (int k = 0; k < 4; ++k) {
        for (int j = 0; j < 2; ++j) {
            Laser_rec& l = b.lasers->Get_laser(b.lasers->Spawn_graphic(3));
            l.length = length;
            l.width = 2.0f;
            l.orbit = 1;
            l.orbit_radius = l.length / 2.0f;
            l.orbit_angle = k * Pi / 2;
            const Float_pair anchor =
                j == 0 ? Float_pair{cx, cy} : on_circle(cx, cy, length, l.orbit_angle + Pi / 2);
            l.anchor_x = anchor.x;
            l.anchor_y = anchor.y;
            l.angle = 0.0;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.6f;
            l.state = j + first_state;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.value = b.Random_bullet_value();
            l.colour_override = colour;
            Sound(Sound_laser_0);
            // Harmless and still for 100 frames before its first window.
            l.frame = -100;
        }
    }
}

// Phase 9: the four bullets on the bends of a cross, harmless and at half size until they grow in.
void bends(Boss_control& b, float cx, float cy, double radius, int state, int colour) {
    for (int l = 0; l < 4; ++l) {
        Bullet_rec& r = Fire(b, 10).r;
        r.state = state;
        r.angle = l * Pi / 2;
        *r.pos = on_circle(cx, cy, radius, r.angle);
        r.speed = 0.0f;
        r.draw_mode = 3.0f;
        r.value = b.Random_bullet_value();
        r.is_protected = 1;
        r.colour_override = colour;
        r.scale = 0.5;
        r.can_hit = 0;
        Flash(r);
        Sound(Sound_shot);
    }
}

// Phase 9: a cross's windows by laser age g (mod 600): warning, harmful, harmless again.
void cross_windows(Laser_rec& l, int g, int open) {
    if (g >= open && g < open + 10) {
        l.width += 0.8f;
        Sound(Sound_laser_0);
    }
    if (g >= open + 50 && g < open + 60) {
        l.hits_on = 1;
        l.width += 2.0f;
        Sound(Sound_laser_1);
    }
    if (g >= open + 290 && g < open + 300) {
        l.hits_on = 0;
        l.width -= 2.8f;
    }
}

}  // namespace

void Boss_control::Pattern_35_8() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const int P = mild ? 100 : 50;
    const int n = mild ? 4 : 6;
    if (t % P == 0) body1->work[0] = Rand_sym_double(Two_pi);
    if (t % P < 10) {
        for (int i = 0; i < n; ++i) lay_orbiter(*this, t, Two_pi * i / n + body1->work[0], 1.0f);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) orbit(*this, r, 50);
    });
}

void Boss_control::Pattern_35_9() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const float cx = play_w / 2.0f, cy = play_h / 2.0f;
    if (t == 0) {
        Bullet_rec& hub = Fire(*this, 10).r;
        hub.state = 0;
        hub.angle = Two_pi;
        hub.pos->x = cx;
        hub.pos->y = cy;
        hub.speed = 0.0f;
        hub.draw_mode = 3.0f;
        hub.value = Random_bullet_value();
        hub.is_protected = 1;
        hub.colour_override = 1;
        Flash(hub);
        Sound(Sound_shot);
        cross(*this, cx, cy, 210.0f, 1, 1);
        bends(*this, cx, cy, 210.0, 1, 1);
        cross(*this, cx, cy, 150.0f, 3, 3);
        bends(*this, cx, cy, 150.0, 2, 3);
    }
    if (t >= 100) {
        const int b = t - 100;
        if (b % 600 < 300 && b % (mild ? 10 : 5) == 0) {
            // Rays along the outer cross's arms (and half-way between them), curling three ways.
            const int m = mild ? 4 : 8;
            for (int i = 0; i < m; ++i) {
                for (const int d : {250, 200, 150}) {
                    Bullet_rec& r = Fire(*this, 17).r;
                    r.state = 3;
                    r.angle = Two_pi * i / m + t * Pi / 250;
                    r.speed = 3.0f;
                    r.draw_mode = 0.0f;
                    r.value = Random_bullet_value();
                    r.colour_override = 1;
                    curl(r) = static_cast<float>(Pi / d);
                    Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
        if (b % 600 >= 300 && b % (mild ? 15 : 4) == 0) {
            Bullet_rec& r = Fire(*this, 17).r;
            r.state = 4;
            r.angle = Rand_sym_double(Two_pi);
            const float s = Rand_sym_float(1.0f);
            r.speed = s + 2.0f;
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            r.colour_override = 3;
            r.scale = 1.5;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // The lasers turn first, then the bullets on their bends follow them.
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        // The sign of the age is kept, so the first 100 frames (negative ages) open no window.
        const int g = l.frame % 600;
        if (l.state == 1 || l.state == 2) {
            l.orbit_angle += Pi / 250;
            if (l.state == 2) {
                const Float_pair a = on_circle(cx, cy, 210.0, l.orbit_angle + Pi / 2);
                l.anchor_x = a.x;
                l.anchor_y = a.y;
            }
            cross_windows(l, g, 0);
        } else if (l.state == 3 || l.state == 4) {
            l.orbit_angle -= Pi / 400;
            if (l.state == 4) {
                const Float_pair a = on_circle(cx, cy, 150.0, l.orbit_angle + Pi / 2);
                l.anchor_x = a.x;
                l.anchor_y = a.y;
            }
            cross_windows(l, g, 300);
        }
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1 || r.state == 2) {
            const bool outer = r.state == 1;
            if (outer) {
                r.angle += Pi / 250;
            } else {
                r.angle -= Pi / 400;
            }
            *r.pos = on_circle(cx, cy, outer ? 210.0 : 150.0, r.angle);
            if (age >= 50 && age <= 79) {
                r.scale += static_cast<double>(1.0f / 60.0f);
                r.can_hit = 1;
            }
        } else if (r.state == 3) {
            if (age < 100) r.angle -= curl(r);
        } else if (r.state == 4) {
            // Slows, turns back through zero and flies backwards at 2.
            r.speed -= 0.01f;
            if (r.speed < -2.0f) r.speed = -2.0f;
        }
    });
}

void Boss_control::Pattern_35_10() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const int P = mild ? 15 : 5;
    const int n = mild ? 15 : 23;
    if (t % 100 == 0) body1->work[0] = Rand_sym_double(Two_pi);
    if (t % P == 0) {
        for (int i = 0; i < n; ++i)
            lay_orbiter(*this, t, Two_pi * i / n + t * Pi / 100 + body1->work[0], 0.0f);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) orbit(*this, r, 1000);
    });
}
