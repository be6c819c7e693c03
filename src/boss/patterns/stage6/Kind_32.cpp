// Boss kind 32: reversals and copies. Bullet pairs curl in opposite senses and reverse their motion; a
// flying bullet leaves a resting copy behind that fades out, turns harmless and invisible, fades back in
// and then flies on.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_warning = 62;

// The per-bullet values: phase 0's curl sense and reversal age; phase 1's reversal age; phases 2-4 the
// speed a copy or paused bullet starts with, the copy age (phase 4: the cycle frame it was placed at) and
// the curl sense (phase 4: the pause delay).
float& first(Bullet_rec& r) { return r.work3; }
float& second(Bullet_rec& r) { return r.work4; }
float& third(Bullet_rec& r) { return r.work5; }

// After a bullet's fields are set: its spawn flash and the shot sound.
void announce(Bullet_rec& r) {
    Flash(r);
    Sound(Sound_shot);
}

// A resting copy of p that starts harmless; the long fade brings it back.
void drop_copy(Boss_control& b, Bullet_rec& p) {
    const Float_pair at = *p.pos;
    Bullet_rec& r = Fire(b, p.graphic).r;
    *r.pos = at;
    r.state = 2;
    r.angle = p.angle;
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    r.alpha = 255.0f;
    r.value = p.value;
    r.grace = 0;
    r.can_hit = 0;
    first(r) = p.speed;
    Sound(Sound_warning);
}

// Out over 60 frames, 10000 more value (a colour band further) at 60, back in from 120 and released at
// 180 with the speed it kept.
void long_fade(Bullet_rec& r, int release_state) {
    const int d = r.frame;
    if (d < 60) r.alpha -= 4.25f;
    if (d == 60) r.value += 10000;
    if (d >= 120) r.alpha += 4.25f;
    if (d == 180) {
        r.state = release_state;
        r.speed = first(r);
        r.alpha = 255.0f;
        r.can_hit = 1;
    }
}

float curl_sign(float sense) { return sense == 0.0f ? 1.0f : -1.0f; }

// Phases 2 and 3: a ring of curling pairs; the speed is drawn before each value.
void copying_ring(Boss_control& b, float base_speed, float spread, float copy_age) {
    const int n = 4 * b.level + 12;
    const double base = Ring_base();
    for (int i = 0; i < n; ++i) {
        for (int j = 0; j < 2; ++j) {
            const float speed = Rand_sym_float(spread) + base_speed;
            Bullet_rec& r = Fire(b, 12).r;
            r.state = 1;
            r.angle = Ring_angle(base, i, n);
            r.speed = speed;
            r.draw_mode = 1.0f;
            r.alpha = 255.0f;
            r.value = b.Random_bullet_value();
            first(r) = speed;
            second(r) = copy_age;
            third(r) = static_cast<float>(j);
            r.grace = 0;
            announce(r);
        }
    }
}

}  // namespace

// Curling pairs that run backwards along their own curl, then fly straight on.
void Boss_control::Pattern_32_0() {
    const int t = body1->t;
    if (t % ((6 - level) * 20) == 0) {
        const int n = 4 * level + 12;
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < 2; ++j) {
                Bullet_rec& r = Fire(*this, 12).r;
                r.state = 1;
                r.angle = Ring_angle(base, i, n);
                r.speed = 2.0f + 0.5f * static_cast<float>(level);
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                first(r) = static_cast<float>(j);
                second(r) = static_cast<float>(250 - 40 * level);
                r.grace = 600;
                announce(r);
            }
        }
    }
    const double turn = Pi / (20 * level + 140);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        const double s = curl_sign(first(r));
        const int reverse_age = static_cast<int>(second(r));
        if (r.state == 1) {
            if (a < 100) r.angle += s * turn;
            if (a == reverse_age) {
                r.state = 2;
                r.speed = -r.speed;
                r.colour_override = 0;
                r.frame = 0;
                Sound(Sound_warning);
            }
        } else if (r.state == 2) {
            if (a >= reverse_age - 100) r.angle -= s * turn;
            if (a == reverse_age) {
                r.state = 3;
                r.speed = -r.speed;
                r.colour_override = -1;
                r.frame = 0;
                r.value += 10000;
            }
        }
    });
}

// Bullets thrown up and sideways that fall, reverse their velocity twice and finally fall away.
void Boss_control::Pattern_32_1() {
    const int t = body1->t;
    if ((t % 120) % ((6 - level) * 10) == 0) {
        for (int i = 0; i <= 4 * level + 11; ++i) {
            const float vx = Rand_sym_float(3.0f);
            const float vy = Rand_sym_float(2.0f) - 3.0f;
            Bullet_rec& r = Fire(*this, 12).r;
            r.vel->x = vx;
            r.vel->y = vy;
            r.state = 1;
            r.angle = Half_pi;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.grace = 300;
            first(r) = static_cast<float>(160 - 10 * level);
            announce(r);
        }
    }
    const float g = 0.07f + 0.01f * static_cast<float>(level);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        const int reverse_age = static_cast<int>(first(r));
        if (r.state == 1 || r.state == 2) {
            r.vel->y += g;
            if (a == reverse_age) {
                const bool first_turn = r.state == 1;
                r.state = first_turn ? 2 : 3;
                r.vel->x = -r.vel->x;
                r.vel->y = -r.vel->y;
                r.colour_override = first_turn ? 0 : -1;
                r.frame = 0;
                if (first_turn)
                    Sound(Sound_warning);
                else
                    r.value += 10000;
            }
        } else if (r.state == 3) {
            r.vel->y += 0.1f;
        }
    });
}

// Curling pairs that each leave one copy behind at age 60.
void Boss_control::Pattern_32_2() {
    if (body1->t % ((6 - level) * 20) == 0)
        copying_ring(*this, 0.5f * static_cast<float>(level) + 5.0f, 1.0f, 60.0f);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            if (r.frame < 30) r.angle += curl_sign(third(r)) * (Pi / 30);
            if (r.frame == static_cast<int>(second(r))) drop_copy(*this, r);
        } else if (r.state == 2) {
            long_fade(r, 3);
        }
    });
}

// Curling pairs leaving a copy every 30 frames, and aimed threes leaving one every 10.
void Boss_control::Pattern_32_3() {
    const int t = body1->t;
    const int period = (6 - level) * 40;
    if (t % period == 0) copying_ring(*this, 4.0f, 1.5f, 30.0f);
    if (t % period == period / 2) {
        const double aim = Aim_from_boss(*this);
        for (int k = 0; k < 3; ++k) {
            Bullet_rec& r = Fire(*this, 8).r;
            r.state = 3;
            r.angle = aim + Pi / 12 - k * Pi / 12;
            r.speed = 4.0f + 0.25f * static_cast<float>(level);
            r.draw_mode = 1.0f;
            r.alpha = 255.0f;
            r.value = Random_bullet_value();
            second(r) = 10.0f;
            r.grace = 0;
            announce(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int every = static_cast<int>(second(r));
        const bool copy_due = every > 0 && r.frame % every == static_cast<int>(second(r) - 1);
        if (r.state == 1) {
            if (r.frame < 30) r.angle += curl_sign(third(r)) * (Pi / 30);
            if (copy_due) drop_copy(*this, r);
        } else if (r.state == 2) {
            long_fade(r, 0);
        } else if (r.state == 3) {
            if (copy_due) drop_copy(*this, r);
        }
    });
}

// A circle closing round the player: placed one bullet a frame, it starts inwards all at once, pauses
// harmless in a short fade, then flies on through its centre; plain rings between.
void Boss_control::Pattern_32_4() {
    const int t = body1->t;
    const int c = t % ((12 - level) * 20);
    if (c == 0) {
        const Float_pair p = Player_at(*this);
        body1->work[0] = Rand_sym_double(Two_pi);
        body1->work[1] = p.x;
        body1->work[2] = p.y;
    }
    if (c <= 60) {
        const double a = body1->work[0] + c * Pi / 30;
        Bullet_rec& r = Fire(*this, 12).r;
        r.pos->x = static_cast<float>(body1->work[1] + 200 * std::cos(a));
        r.pos->y = static_cast<float>(body1->work[2] + 200 * std::sin(a));
        r.state = 1;
        r.angle = a - Pi;
        r.speed = 0.0f;
        r.draw_mode = 1.0f;
        r.alpha = 255.0f;
        r.value = Random_bullet_value();
        first(r) = 0.0f;
        second(r) = static_cast<float>(c);
        third(r) = static_cast<float>(60 - 10 * level);
        r.grace = 300;
        announce(r);
    }
    if (t % ((9 - level) * 20) == 0) {
        const int n = 4 * level + 12;
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            const float speed = Rand_sym_float(1.0f) + 2.0f + 0.25f * static_cast<float>(level);
            Bullet_rec& r = Fire(*this, 3).r;
            r.state = 0;
            r.angle = Ring_angle(base, i, n);
            r.speed = speed;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.grace = 0;
            announce(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            const int wait = 60 - static_cast<int>(second(r));
            if (a >= wait) r.speed = 2.0f + 0.5f * static_cast<float>(level);
            if (a == wait + static_cast<int>(third(r))) {
                r.state = 2;
                first(r) = r.speed;
                r.speed = 0.0f;
                r.frame = 0;
                r.can_hit = 0;
                Sound(Sound_warning);
            }
        } else if (r.state == 2) {
            if (a < 30) r.alpha -= 8.5f;
            if (a >= 60) r.alpha += 8.5f;
            if (a == 60) r.value += 10000;
            if (a == 90) {
                r.state = 0;
                r.speed = first(r);
                r.alpha = 255.0f;
                r.can_hit = 1;
            }
        }
    });
}
