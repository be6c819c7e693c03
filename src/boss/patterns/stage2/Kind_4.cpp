// Boss kind 4: short hops with rings whose partners are thrown back along the hop line or ahead of
// it, sweeping streams, spiral arms, accelerating fans and rows of bolts across the hop line.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The small graphic at the ends of an arm or fan, the largest in the middle.
constexpr int arm_graphic[5] = {3, 10, 19, 10, 3};

// A ring bullet and its partner on the hop line: even partners fly back the way the boss came, odd
// ones ahead of it, each scattered a little.
void ring_with_partners(Boss_control& b, int n, int colour_a, int colour_b, float speed_a, float speed_b) {
    const double base = Ring_base();
    const double beta = Hop_direction(b);
    for (int i = 0; i < n; ++i) {
        Bullet_rec& a = Fire(b, 8).r;
        a.colour = colour_a;
        a.state = 0;
        a.angle = Ring_angle(base, i, n);
        a.speed = speed_a;
        a.draw_mode = 1.0f;
        a.value = Alt_value(b, i);
        Bullet_rec& p = Fire(b, 12).r;
        p.colour = colour_b;
        p.state = 0;
        const double scatter = Rand_sym_double(Pi / 50);
        p.angle = i % 2 == 0 ? scatter + beta : scatter + beta + Pi;
        p.speed = speed_b;
        p.draw_mode = 1.0f;
        p.value = Alt_value(b, i);
        if (i == 0) Flash(p);
    }
    Sound(39);
}

// A plain ring about a random base angle, the first bullet flashing.
void ring(Boss_control& b, int graphic, int n, float speed) {
    const double base = Ring_base();
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, graphic).r;
        r.colour = 3;
        r.state = 0;
        r.angle = Ring_angle(base, i, n);
        r.speed = speed;
        r.draw_mode = 1.0f;
        r.value = Alt_value(b, i);
        if (i == 0) Flash(r);
    }
    Sound(39);
}

// A bolt of phase 4 at a point, with the fields both its rows and its side streams share.
Laser_rec& bolt(Boss_control& b, float x, float y, double angle, float speed, int value) {
    const int L = b.level;
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 4;
    l.colour = 1;
    l.pos->x = x;
    l.pos->y = y;
    l.length = 20.0f + 10.0f * static_cast<float>(L);
    l.width = 12.0f;
    l.angle = angle;
    l.speed = speed;
    l.hits_on = 1;
    l.state = 1;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = 300;
    l.value = value;
    Flash(l);
    return l;
}

}  // namespace

void Boss_control::Pattern_4_0() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 60;
    if (a == 0) Hop(*this, 200.0f, 20.0f, 30.0f, play_w - 20.0f, 250.0f, 20);
    if (a >= 20) return;
    // The hop is still under way through all five rings, so they share its line.
    if (a % 4 == 0) ring_with_partners(*this, 7 * L + 9, 6, 6, 2.0f + 0.25f * static_cast<float>(L), 3.5f);
}

void Boss_control::Pattern_4_1() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 350;
    if (c < 80 && c % 10 == 0) Hop(*this, 150.0f, 20.0f, 30.0f, play_w - 20.0f, 250.0f, 10);
    if (c < 80 && c % 3 == 0) {
        const float fl = static_cast<float>(L);
        ring_with_partners(*this, 2 * L + 6, 3, 4, 1.5f + 0.5f * fl, 2.5f + 0.5f * fl);
    }
    if (c >= 120 && c <= 199 && c % 2 == 0) {
        // Two streams that start pointing away from the player and swing towards the aim line in
        // opposite senses.
        const double aim = Aim_from_boss(*this);
        for (int k = 0; k < 2; ++k) {
            const int s = k == 0 ? 1 : -1;
            for (int j = 0; j <= L + 2; ++j) {
                Bullet_rec& r = Fire(*this, 15).r;
                r.colour = 3;
                r.state = 0;
                r.angle = aim - Pi + s * (c - 120) * Pi / 80;
                r.speed = Stream_speed(3.5f, j, 0.5f);
                r.draw_mode = 1.0f;
                r.value = Bullet_value() + (k == 0 ? 10000 : 0);
                if (k == 0) Flash(r);
            }
        }
        Sound(39);
    }
    if (c >= 230 && c <= 299 && c % 10 == 0) {
        const double aim = Aim_from_boss(*this);
        for (int j = 0; j <= L + 1; ++j) {
            Bullet_rec& r = Fire(*this, 10).r;
            r.colour = 3;
            r.state = 0;
            const double scatter = Rand_sym_double(Pi / 10);
            r.angle = aim + scatter;
            r.speed = Stream_speed(3.5f, j, 0.5f);
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, j);
            if (j == 0) Flash(r);
        }
        Sound(39);
    }
}

void Boss_control::Pattern_4_2() {
    const int t = body1->t;
    const int L = level;
    // One hop straight after the other: the boss never stops drifting.
    if (t % 200 == 0) Hop(*this, 200.0f, 20.0f, 30.0f, play_w - 20.0f, 250.0f, 200);
    const int P = 95 - 15 * L;
    if ((t % 350) % P == 0) {
        const double base = Ring_base();
        const int n = 2 * L + 6;
        for (int i = 0; i < n; ++i) {
            for (int s = 0; s < 5; ++s) {
                Bullet_rec& r = Fire(*this, 19).r;
                r.graphic = arm_graphic[s];
                r.colour = 3;
                r.state = 0;
                r.angle = Ring_angle(base, i, n) + s * Pi / 20;
                r.speed = 2.0f + 0.25f * static_cast<float>(L);
                r.draw_mode = 1.0f;
                r.value = Alt_value(*this, i);
                if (i == 0) Flash(r);
            }
        }
        Sound(39);
    }
}

void Boss_control::Pattern_4_3() {
    const int t = body1->t;
    const int L = level;
    if (t % 200 == 0) Hop(*this, 200.0f, 20.0f, 30.0f, play_w - 20.0f, 200.0f, 200);
    if (t % ((6 - L) * 30) <= 10 * L && t % 10 == 0) {
        const double aim = Aim_from_boss(*this);
        for (int s = 0; s < 5; ++s) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.graphic = arm_graphic[s];
            r.colour = 3;
            r.state = 1;
            r.angle = aim - Pi / 10 + s * Pi / 20;
            r.speed = 1.0f;
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, s);
            if (s == 0) Flash(r);
        }
        Sound(39);
    }
    if (t % 40 == 0) {
        const double base = Ring_base();
        const int n = 7 * L + 15;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 8).r;
            r.colour = 3;
            r.state = 0;
            r.angle = Ring_angle(base, i, n);
            const float jitter = Rand_sym_float(0.5f);
            r.speed = 1.5f + jitter;
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, i);
            if (i == 0) Flash(r);
        }
        Sound(39);
    }
    // The fans never stop speeding up; the cull takes them once they are off the screen.
    const float gain = 0.025f + 0.02f * static_cast<float>(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.speed += gain;
    });
}

void Boss_control::Pattern_4_4() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 100;
    if (c == 30) Hop(*this, 110.0f + 30.0f * static_cast<float>(L), 20.0f, 20.0f, play_w - 20.0f, 300.0f, 30);
    if (c >= 30 && c <= 59 && c % (11 - 2 * L) == 0) {
        // A draw that sets nothing, kept so the sequence of draws stays as it always was.
        (void)Rand_sym_double(Two_pi);
        const double beta = Hop_direction(*this);
        const Float_pair at = Boss_at(*this);
        const float step = static_cast<float>(L + 4);
        // Two rows across the hop line through the boss, flying apart along it.
        for (int k = 0; k < 10; ++k) {
            for (int r = 0; r < 2; ++r) {
                const double angle = beta - r * Pi;
                const float d = step * static_cast<float>(10 - 2 * k);
                const float x = at.x + d * static_cast<float>(std::cos(angle + Half_pi));
                const float y = at.y + d * static_cast<float>(std::sin(angle + Half_pi));
                bolt(*this, x, y, angle, 1.0f, Bullet_value() + (r == 0 ? 10000 : 0));
            }
        }
        // And two streams out to the sides.
        for (int k = 0; k < 2; ++k) {
            const double angle = k == 0 ? beta + Half_pi : beta - Half_pi;
            for (int j = 0; j < 5; ++j)
                bolt(*this, at.x, at.y, angle, Stream_speed(1.0f, j, 0.5f), Alt_value(*this, j));
        }
        Sound(39);
    }
    if (c == 0 || c == 60) ring(*this, 10, 4 * L + 8, 1.0f + 0.25f * static_cast<float>(L));
    const float faster = 0.07f + 0.01f * static_cast<float>(L);
    const float longer = 0.7f + 0.1f * static_cast<float>(L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += faster;
        l.length += longer;
    });
}
