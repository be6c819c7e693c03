// Boss kind 35, the first four phases: rings whose bullets brake and split in two, generation after
// generation; carriers that lay resting bullets behind them; a swaying fan over splitting rings; and
// rings from random points that bounce once off the sides and the top.
//
// Kind 35 is fought only at raw difficulty 4 or 5: each routine tests 4 for its milder branch and takes
// the other for any other value.
#include "boss/patterns/stage7/Kind_35.h"

using namespace pattern_kit;

namespace {

using kind35::brake_and_split;
using kind35::fired_speed;
using kind35::ring_clock;
using kind35::Sound_shot;
using kind35::splitting_ring;

// A ring carrier's turning sense, -1 or +1.
float& turn_sense(Bullet_rec& r) { return r.work3; }

// Phase 1: a resting bullet laid where its carrier is; it waits in a random direction. The angle is
// drawn before the value.
void lay_resting(Boss_control& b, const Bullet_rec& carrier, int graphic, float draw_mode) {
    Bullet_rec& r = Shed(b, graphic, carrier).r;
    r.state = 2;
    r.angle = Rand_sym_double(Two_pi);
    r.speed = 0.0f;
    r.draw_mode = draw_mode;
    r.value = b.Random_bullet_value();
    r.colour_override = 1;
    r.is_protected = 0;
    Flash(r);
    Sound(Sound_shot);
}

// Phase 1's carriers leave from the phase's start point, wherever the boss has gone since.
Bullet_rec& carrier(Boss_control& b, int state, double angle, float speed) {
    Bullet_rec& r = Fire(b, 19).r;
    r.pos->x = b.play_w / 2.0f;
    r.pos->y = 100.0f;
    r.angle = angle;
    r.state = state;
    r.speed = speed;
    r.draw_mode = 1.0f;
    r.value = b.Random_bullet_value();
    r.colour_override = 1;
    r.is_protected = 1;
    return r;
}

}  // namespace

void Boss_control::Pattern_35_0() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    if (t % 200 == 0) splitting_ring(*this, mild ? 10 : 20);
    const int split_age = mild ? 50 : 30;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) brake_and_split(*this, i, r, split_age);
    });
}

void Boss_control::Pattern_35_1() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    const int c = t % 960;
    if (c % 240 == 0) Random_move(*this, 20.0f, 20.0f, play_w - 20.0f, 200.0f, 100.0f, 60);
    if (c == 0) {
        // Groups of carriers, each member a little behind and faster than the one before.
        const double a = Rand_sym_double(Two_pi);
        const int n = mild ? 10 : 15;
        const int m = mild ? 4 : 5;
        for (int k = 0; k < n; ++k) {
            for (int s = 0; s < m; ++s) {
                const double angle = a + Two_pi * k / n - s * Pi / (2 * n);
                Bullet_rec& r = carrier(*this, 1, angle, 2.5f + 0.5f * static_cast<float>(s));
                Flash(r);
                Sound(Sound_shot);
            }
        }
    } else if (c % 240 == 0) {
        // Rings of turning carriers; the last of the cycle is faster.
        const int n = mild ? 15 : 20;
        const float speed = c == 720 ? 4.0f : 3.5f;
        const float sense = c == 480 ? 1.0f : -1.0f;
        const double a = Ring_base();
        for (int k = 0; k < n; ++k) {
            Bullet_rec& r = carrier(*this, 3, Ring_angle(a, k, n), speed);
            turn_sense(r) = sense;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int age = r.frame;
        if (r.state == 1) {
            if (mild) {
                if (age % 8 == 4) lay_resting(*this, r, 3, 0.0f);
            } else if (age % 6 == 3) {
                lay_resting(*this, r, age % 12 == 3 ? 17 : 3, 0.0f);
            }
        } else if (r.state == 2) {
            if (age >= 100) {
                r.speed += 0.01f;
                if (r.speed >= 1.0f) r.speed = 1.0f;
            }
        } else if (r.state == 3) {
            if (age < 50) r.angle += turn_sense(r) * Pi / 100;
            if (age % 8 == 4) {
                if (age % 16 == 4) {
                    lay_resting(*this, r, 17, 0.0f);
                } else {
                    lay_resting(*this, r, 3, 1.0f);
                }
            }
        }
    });
}

void Boss_control::Pattern_35_2() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    if (t % (mild ? 200 : 100) == 0) splitting_ring(*this, mild ? 5 : 10);
    if (t % (mild ? 5 : 3) == 0) {
        // A fan of three that sways from right through down to left and back every 240 frames.
        for (int s = 0; s < 3; ++s) {
            Bullet_rec& r = Fire(*this, 15).r;
            r.state = 2;
            r.angle = Half_pi + Half_pi * std::sin(t * Pi / 120) + (s - 1) * Pi / 10;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            fired_speed(r) = r.speed;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const float acceleration = mild ? 0.05f : 0.1f;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 2) {
            r.speed += acceleration;
        } else if (r.state == 1) {
            brake_and_split(*this, i, r, 50);
        }
    });
}

void Boss_control::Pattern_35_3() {
    const int t = body1->t;
    const bool mild = difficulty == 4;
    // work[0] counts the frames since the last ring, work[1] is the ring period.
    double& since = body1->work[0];
    double& period = body1->work[1];
    if (t == 0) {
        since = 0.0;
        period = 150.0;
    }
    if (since == 0.0) {
        const double a = Rand_sym_double(Two_pi);
        const float dx = Rand_sym_float(play_w / 2.0f - 100.0f);
        const float x = play_w / 2.0f + dx;
        const float dy = Rand_sym_float(play_h / 4.0f - 20.0f);
        const float y = play_h / 4.0f + dy;
        const int n = mild ? 40 : 60;
        for (int k = 0; k < n; ++k) {
            Bullet_rec& r = Fire_onto(*this, 17, x, y);
            r.state = 1;
            r.angle = Ring_angle(a, k, n);
            r.speed = mild ? 2.5f : 4.0f;
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            r.grace = 0;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // One bounce off the sides or the top; a bullet crossing a side and the top in one frame takes
    // both, and the bottom lets everything through.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        if (r.pos->x < 0.0f) {
            r.pos->x = 0.0f;
            r.angle = Pi - r.angle;
            r.state = 0;
        }
        if (r.pos->x > play_w) {
            r.pos->x = play_w;
            r.angle = Pi - r.angle;
            r.state = 0;
        }
        if (r.pos->y < 0.0f) {
            r.pos->y = 0.0f;
            r.angle = -r.angle;
            r.state = 0;
        }
    });
    // The period shrinks down to 60, and is only looked at again at a reset.
    ring_clock(*this, since, period, 60.0, 30.0);
}
