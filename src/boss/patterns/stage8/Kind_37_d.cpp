// Boss kind 37, phase 10: the survival spell. The boss dashes at the player, spirals out of the middle
// and sweeps the area with a contact circle that hurts on touch, while rings lay fading copies and laser
// sets cross where the player stands; near the end the boss fades from sight, corner rings close in and a
// glow fills the field. Only raw difficulty 4 takes the milder numbers; the contact radius follows
// every raw difficulty.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_3 = 9;
constexpr int Sound_shot = 39;
constexpr int Sound_dash = 82;


constexpr int Set_laser = 1;
constexpr int Glow = 2;

bool mild(const Boss_control& b) { return b.difficulty == 4; }

void dash(Boss_control& b) {
    const double angle = Aim_from_boss(b);
    const double d = mild(b) ? 100.0 : 200.0;
    const Float_pair at = Boss_at(b);
    Start_body_move(static_cast<float>(at.x + d * std::cos(angle)),
                    static_cast<float>(at.y + d * std::sin(angle)), 100, Boss(b));
}

void plain_ring(Boss_control& b) {
    const double base = Rand_sym_double(Two_pi);
    const int n = mild(b) ? 10 : 20;
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 8).r;
        r.angle = base + Two_pi / n * i;
        r.state = 1;
        r.speed = 2.5f;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
}

// A laser of a set: thin, harmless and centred on the player; its full length kept for the shrink.
void set_laser(Boss_control& b, Laser_rec& l, const Float_pair& at, float length, double angle) {
    *l.pos = at;
    l.length = length;
    l.width = 2.0f;
    l.angle = angle;
    l.speed = 0.0f;
    l.hits_on = 0;
    l.hit_ratio = 1.0f;
    l.state = Set_laser;
    l.draw_mode = 1.0f;
    l.value = b.Random_bullet_value();
    l.aux1 = length;
}

void laser_set(Boss_control& b) {
    const double theta = Rand_sym_double(Two_pi);
    const Float_pair at = Player_at(b);
    set_laser(b, Spawn_laser(b).r, at, 15000.0f, theta);
    Sound(Sound_laser_0);
    for (int i = 0; i < 4; ++i) {
        const float reach = Rand_sym_float(100.0f);
        const double spread = Rand_sym_double(Pi / 4);
        const double angle = theta + Half_pi - Pi / 4 + i * 0.392699081698625 + spread;
        set_laser(b, Spawn_laser(b).r, at, reach + 200.0f, angle);
    }
}

void corner_rings(Boss_control& b, int n) {
    const float W = b.play_w, H = b.play_h;
    const Float_pair corners[4] = {{0.0f, 0.0f}, {W, 0.0f}, {0.0f, H}, {W, H}};
    for (const Float_pair& corner : corners) {
        const double base = Rand_sym_double(Two_pi);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(b, 3).r;
            *r.pos = corner;
            r.angle = base + Two_pi / n * i;
            r.state = 0;
            r.speed = 0.5f;
            r.draw_mode = 1.0f;
            r.value = b.Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
}

}  // namespace

void Boss_control::Pattern_37_10() {
    const float W = play_w, H = play_h;
    const int t = body1->t;
    Float_pair& at = *body1->pos;

    // The boss's course.
    if (t < 1200 && t % 120 == 0) dash(*this);
    if (t == 1200 || t == 2600) Start_body_move(W / 2, H / 2, 100, *body1);
    if (t >= 1400 && t < 2000) {
        const int f = t - 1400;
        const double phi = f * 0.06283185307178;
        at.x = static_cast<float>(W / 2 + std::cos(phi) * (W / 2) / 600 * f);
        at.y = static_cast<float>(H / 2 + std::sin(phi) * (W / 2) / 600 * f);
    }
    if (t >= 2000 && t < 2300) {
        at.x = static_cast<float>(W - W / 300 * (t - 2000));
        at.y = static_cast<float>(H / 2 + (H / 2) * std::cos((t - 2000) * 0.0465421133865037 - Half_pi));
    }
    if (t >= 2300 && t < 2600) {
        at.x = static_cast<float>(W / 2 - (W / 2) * std::sin((t - 1300) * 0.06283185307178 + Half_pi));
        at.y = static_cast<float>(H - (t - 2300) * H / 300);
    }
    if (t >= 2700 && t % 120 == 0) dash(*this);

    // The contact circle and how much of it, and of the boss, shows.
    if (t >= 2700 && t < 2900) {
        contact_alpha = static_cast<float>(70.0 - 0.35 * (t - 2700));
        body1->alpha -= 1.275f;
    }
    if (t >= 2900 && t < 3200) {
        const double s = std::sin((t - 2900) * 0.026179938779908332 - Half_pi);
        contact_alpha = static_cast<float>(20.0 * s);
        body1->alpha = static_cast<float>(50.0 * s);
    }
    if (t == 0) {
        contact_on = 1;
        Sound(Sound_laser_0);
    }
    if (t < 100) contact_circle.r = static_cast<float>((difficulty * 0.5 + 1) * 25 / 100 * t + 10);
    *contact_circle.centre = at;
    Contact_burst();

    // Volleys.
    if (t < 1200) {
        if (t % (mild(*this) ? 100 : 75) == 0) plain_ring(*this);
        if (t % (mild(*this) ? 150 : 75) == 0) laser_set(*this);
    } else if (t < 2600) {
        if (t % (mild(*this) ? 200 : 100) == 0) plain_ring(*this);
        if (t % (mild(*this) ? 300 : 150) == 0) laser_set(*this);
    } else {
        if (t % (mild(*this) ? 120 : 60) == 0) corner_rings(*this, mild(*this) ? 20 : 40);
    }
    if (t >= 3200) {
        const int p = mild(*this) ? 120 : 80;
        if (t % p == p / 2) corner_rings(*this, mild(*this) ? 20 : 25);
    }
    if (t == 3200) {
        // This draw is never used, but a replay counts on it.
        (void)Rand_sym_double(Two_pi);
        Laser_rec& g = Spawn_laser(*this).r;
        g.pos->x = W / 2;
        g.pos->y = H / 2;
        g.length = 2 * W;
        g.width = 2 * H;
        g.angle = 0.0;
        g.speed = 0.0f;
        g.hits_on = 0;
        g.hit_ratio = 1.0f;
        g.state = Glow;
        g.draw_mode = 2.0f;
        g.alpha = 0.0f;
        g.colour_override = 7;
        g.value = 0;
        Sound(Sound_laser_0);
    }

    // The lasers: the glow brightens; a set's laser turns harmful, hides, returns and shrinks away.
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int e = l.frame;
        if (l.state == Glow) {
            if (e < 450) l.alpha += 0.6375f;
        } else if (l.state == Set_laser) {
            if (e >= 60 && e <= 64) {
                l.width += 2.0f;
                l.hits_on = 1;
            }
            if (e == 60) Sound(Sound_laser_3);
            if (e >= 60 && e < 110) l.alpha -= 5.1f;
            if (e >= 110 && e < 210) l.hits_on = 0;
            if (e >= 210 && e < 260) {
                l.hits_on = 0;
                l.alpha += 5.1f;
            }
            if (e == 260) {
                l.hits_on = 1;
                Sound(Sound_dash);
            }
            if (e >= 270 && e <= 274) {
                l.width -= 1.2f;
                l.length -= l.aux1 / 10;
                l.hits_on = 0;
            }
            if (e == 275) lasers->Remove(i);
        }
    });

    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            if (r.frame % 10 == 0) {
                Bullet_rec& c = Shed(*this, r.graphic, r).r;
                c.state = 2;
                c.angle = r.angle;
                c.speed = 0.0f;
                c.draw_mode = 1.0f;
                c.alpha = 0.0f;
                c.value = r.value;
            }
        } else if (r.state == 2) {
            r.speed += 0.05f;
            r.alpha += 2.0f;
        }
    });
}
