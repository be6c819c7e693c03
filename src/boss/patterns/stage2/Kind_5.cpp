// Boss kind 5: laser bolts that speed up and lengthen, bolts tossed up that arc down and shrink
// through nothing, bullets that wait at the walls, curtains from the top edge and a steering fan.
#include <limits>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

float fl(int L) { return static_cast<float>(L); }

// A bolt at the boss with the fields every bolt of this kind shares; each gets its own flash once the
// caller has placed and aimed it.
Laser_rec& bolt(Boss_control& b, int colour) {
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 4;
    l.colour = colour;
    *l.pos = at;
    l.length = 20.0f + 10.0f * fl(b.level);
    l.width = 12.0f;
    l.speed = 1.0f;
    l.hits_on = 1;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = 300;
    return l;
}

// A bolt that moves by its velocity alone points where it goes.
void face_velocity(Laser_rec& l) { l.angle = static_cast<double>(Atan2_float(l.vel->y, l.vel->x)); }

// A bolt tossed upwards with a random sideways push; it falls back under the steering's gravity.
Laser_rec& tossed_bolt(Boss_control& b, float push) {
    Laser_rec& l = bolt(b, 4);
    const float vx = Rand_sym_float(push);
    l.vel->x = vx;
    l.vel->y = -4.0f;
    face_velocity(l);
    l.speed = 0.0f;
    l.state = 2;
    return l;
}

// A ring of bullets about a random base angle, the first flashing.
void bullet_ring(Boss_control& b, int graphic, int n, int state, float speed, float draw_mode) {
    const double base = Ring_base();
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, graphic).r;
        r.colour = 3;
        r.state = state;
        r.angle = Ring_angle(base, i, n);
        r.speed = speed;
        r.draw_mode = draw_mode;
        r.value = Alt_value(b, i);
        if (i == 0) Flash(r);
    }
    Sound(39);
}

// A spray: a draw that sets nothing (the sequence has always had it), then each bullet its own angle.
void spray(Boss_control& b, int graphic, int n, float speed) {
    (void)Rand_sym_double(Two_pi);
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, graphic).r;
        const double angle = Rand_sym_double(Two_pi);
        r.angle = angle;
        r.colour = 3;
        r.state = 0;
        r.speed = speed;
        r.draw_mode = 3.0f;
        r.value = Alt_value(b, i);
        if (i == 0) Flash(r);
    }
    Sound(39);
}

// A shower: bullets tossed upwards, roughly up, that fall back by their velocity.
void shower(Boss_control& b, int n) {
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 3).r;
        const float vx = Rand_sym_float(4.0f);
        const float vy = Rand_sym_float(1.5f);
        r.vel->x = vx;
        r.vel->y = vy - 3.0f;
        r.colour = 3;
        r.state = 1;
        const double tilt = Rand_sym_double(Pi / 10);
        r.angle = tilt - Pi / 2;
        r.speed = 0.0f;
        r.draw_mode = 1.0f;
        r.value = Alt_value(b, i);
        if (i == 0) Flash(r);
    }
    Sound(39);
}

// The sideways pull towards the player's column and the fall of a tossed bolt; it shrinks to nothing
// at the top of its arc and grows again, mirrored, as it falls. The fall speed stops growing at the cap.
void fall_towards_player(const Boss_control& b, Laser_rec& l, float pull,
                         float fall_cap = std::numeric_limits<float>::infinity()) {
    const int L = b.level;
    if (l.pos->x < Player_at(b).x)
        l.vel->x += pull;
    else
        l.vel->x -= pull;
    l.vel->y += (2.0f + (2.0f / 3.0f) * fl(L)) / 30.0f;
    if (l.vel->y >= fall_cap) l.vel->y = fall_cap;
    face_velocity(l);
    l.length -= (20.0f + 10.0f * fl(L)) / 30.0f;
}

}  // namespace

void Boss_control::Pattern_5_0() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 600;
    double& base = body1->work[0];
    double& sense = body1->work[1];
    if (c == 0) base = Rand_sym_double(Two_pi);
    if (t == 0) sense = 1.0;
    // Each cycle turns the other way, the first backwards.
    if (c == 0) sense = -sense;
    if (c < 300 && c % (11 - 2 * L) == 0) {
        // Four arms whose turn grows by ever larger steps (600 - c stays far from 0: the spiral stops
        // at c = 299).
        for (int q = 0; q < 4; ++q) {
            Laser_rec& l = bolt(*this, 5);
            l.angle = Two_pi * c / (600 - c) * sense + q * Pi / 2 + base;
            l.speed = 1.0f;
            l.state = 1;
            l.value = Alt_value(*this, q);
            Flash(l);
        }
        Sound(39);
    }
    if (c >= 300 && c < 550 && c % (8 - 2 * L) == 0) {
        for (int q = 0; q < 2; ++q) {
            Laser_rec& l = tossed_bolt(*this, 4.0f);
            l.value = Alt_value(*this, q);
            Flash(l);
        }
        Sound(39);
    }
    if (c % 60 == 0) bullet_ring(*this, 3, 3 * L + 11, 0, 1.0f + fl(L), 0.0f);
    const float faster = 0.075f + (1.0f / 120.0f) * fl(L);
    const float longer = 0.75f + (1.0f / 12.0f) * fl(L);
    const float shorter = (20.0f + 10.0f * fl(L)) / 30.0f;
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1) {
            l.speed += faster;
            l.length += longer;
        } else if (l.state == 2) {
            // Rises for 30 frames, then falls; the length goes through 0 at the top and on below it.
            l.vel->y += 2.0f / 15.0f;
            face_velocity(l);
            l.length -= shorter;
        }
    });
}

void Boss_control::Pattern_5_1() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 500;
    if (c == 0) Hop(*this, 150.0f, 20.0f, 30.0f, play_w - 20.0f, 350.0f, 300);
    if (c < 300 && c % 30 == 0) {
        const double base = Ring_base();
        const int n = 2 * L + 4;
        for (int i = 0; i < n; ++i) {
            Laser_rec& l = bolt(*this, 5);
            l.angle = Ring_angle(base, i, n);
            l.speed = 1.0f;
            l.state = 1;
            l.value = Alt_value(*this, i);
            Flash(l);
        }
        Sound(39);
    }
    // Three interleaved rings of bullets that speed up until they meet a wall.
    if (c % 60 == 0) bullet_ring(*this, 19, 2 * L + 4, 1, 1.0f, 1.0f);
    if (c % 40 == 0) bullet_ring(*this, 10, 2 * L + 4, 1, 1.0f, 1.0f);
    if (c % 20 == 0) bullet_ring(*this, 3, 2 * L + 4, 1, 1.0f, 1.0f);
    const float faster = 0.05f + (1.0f / 120.0f) * fl(L);
    const float longer = 0.5f + (1.0f / 12.0f) * fl(L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += faster;
        l.length += longer;
    });
    const float wait = static_cast<float>(50 + 10 * L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            r.speed += 0.01f;
            const float rad = bullets->Radius_of_graphic(r.graphic);
            // Each wall touched stops it; in a corner the second stop remembers the speed 0 of the
            // first, so the bullet stays there after its wait.
            const bool walls[4] = {r.pos->x >= play_w - rad, r.pos->x < rad, r.pos->y >= play_h - rad,
                                   r.pos->y < rad};
            for (const bool hit : walls) {
                if (!hit) continue;
                r.work3 = r.speed;
                r.work4 = static_cast<float>(age);
                r.speed = 0.0f;
                r.state = 2;
            }
        }
        if (r.state == 2 && static_cast<float>(age) >= r.work4 + wait) {
            r.speed = r.work3;
            r.state = 3;
        }
    });
}

void Boss_control::Pattern_5_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 300;
    if (c < 180 && c % ((5 - L) * 3) == 0) {
        Laser_rec& l = tossed_bolt(*this, 4.0f);
        l.value = Random_bullet_value();
        Flash(l);
        Sound(39);
    }
    if (c % 60 == 0) spray(*this, 12, 4 * L + 8, 2.0f);
    if (c >= 200 && c % 30 == 0) shower(*this, 7 * L + 19);
    const float pull = 0.05f + (1.0f / 60.0f) * fl(L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 2) fall_towards_player(*this, l, pull);
    });
    const float gravity = 0.05f + (1.0f / 60.0f) * fl(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.vel->y += gravity;
    });
}

void Boss_control::Pattern_5_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 300;
    if (t % ((9 - L) * 20) < 20 && t % ((4 - L) * 5) == 0) {
        Laser_rec& l = tossed_bolt(*this, 2.0f);
        l.width = 50.0f;
        l.value = Random_bullet_value();
        Flash(l);
        Sound(39);
    }
    // The curtain keeps the raw difficulty's own period: at raw 4 and 5 it falls more often than the
    // wide bolts come.
    const int P = (9 - difficulty) * 20;
    if (t % P == P / 2) {
        const int n = 2 * L + 5;
        for (int i = 0; i <= n; ++i) {
            Laser_rec& l = bolt(*this, 4);
            l.width = 20.0f;
            l.pos->x = play_w / static_cast<float>(n) * static_cast<float>(i);
            l.pos->y = 0.0f;
            l.angle = Half_pi;
            l.speed = 0.0f;
            l.state = 1;
            l.value = Alt_value(*this, i);
            Flash(l);
        }
        Sound(39);
    }
    if (c % 60 == 0) spray(*this, 10, 3 * L + 11, 1.5f + 0.5f * fl(L));
    if (c % 100 == 0) shower(*this, 7 * L + 19);
    const float faster = 0.075f + (1.0f / 120.0f) * fl(L);
    const float longer = 0.75f + (1.0f / 12.0f) * fl(L);
    const float pull = 0.025f + (1.0f / 120.0f) * fl(L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1) {
            l.speed += faster;
            l.length += longer;
        } else if (l.state == 2) {
            fall_towards_player(*this, l, pull, 3.5f);
        }
    });
    const float gravity = 0.05f + (1.0f / 60.0f) * fl(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        r.vel->y += gravity;
        if (r.vel->y >= 3.0f) r.vel->y = 3.0f;
    });
}

void Boss_control::Pattern_5_4() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 300;
    if (c < 60 && t % (9 - 2 * L) == 0) {
        // The fan's direction turns once round over the 60-frame window.
        Laser_rec& l = bolt(*this, 4);
        l.width = 25.0f;
        l.grace = 500;
        const double dir = c * Pi / 30;
        l.vel->x = 2.0f * static_cast<float>(std::cos(dir));
        l.vel->y = 2.0f * static_cast<float>(std::sin(dir));
        face_velocity(l);
        l.speed = 0.0f;
        l.state = 1;
        l.value = Random_bullet_value();
        Flash(l);
        Sound(39);
    }
    if (t % ((9 - L) * 10) == 0) {
        const double base = Ring_base();
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            if (i % 2 == 0) r.graphic = 12;
            r.colour = 3;
            r.state = 0;
            r.angle = Ring_angle(base, i, n);
            r.speed = 2.0f;
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, i);
            if (i == 0) Flash(r);
        }
        Sound(39);
    }
    const float a = 0.01f + (1.0f / 300.0f) * fl(L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        if (l.frame < 500) {
            // Level with the player on an axis counts as past it: the push is towards the negative side.
            const Float_pair p = Player_at(*this);
            l.vel->x += l.pos->x < p.x ? a : -a;
            l.vel->y += l.pos->y < p.y ? a : -a;
        } else {
            l.speed += a;
        }
        face_velocity(l);
        l.length = 20.0f * std::sqrt(l.vel->x * l.vel->x + l.vel->y * l.vel->y);
    });
}
