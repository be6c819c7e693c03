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

// The pause fade of an object paused at age 0: out over 30 frames, 10000 more value at 60, back in from
// 60; true at 90, the frame of its release.
template <class Rec>
bool pause_fade(Rec& r) {
    const int d = r.frame;
    if (d < 30) r.alpha -= 8.5f;
    if (d >= 60) r.alpha += 8.5f;
    if (d == 60) r.value += 10000;
    if (d != 90) return false;
    r.alpha = 255.0f;
    return true;
}

// A bullet's pause: it keeps its speed for the release, stops and turns harmless, with a warning.
void pause_bullet(Bullet_rec& r, int state) {
    r.state = state;
    first(r) = r.speed;
    r.speed = 0.0f;
    r.frame = 0;
    r.can_hit = 0;
    Sound(Sound_warning);
}

// The release at the pause's end: on with the speed it kept, hurting again.
void resume_bullet(Bullet_rec& r, int state) {
    r.state = state;
    r.speed = first(r);
    r.can_hit = 1;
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
        Bullet_rec& r = Fire_onto(*this, 12, static_cast<float>(body1->work[1] + 200 * std::cos(a)),
                                  static_cast<float>(body1->work[2] + 200 * std::sin(a)));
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
            if (a == wait + static_cast<int>(third(r))) pause_bullet(r, 2);
        } else if (r.state == 2) {
            if (pause_fade(r)) resume_bullet(r, 0);
        }
    });
}

namespace {

constexpr int Sound_laser_2 = 8;
constexpr int Sound_heart = 83;

// A faint resting copy of a flying bullet (phases 6 and 7): it hurts from the start.
void faint_copy(Boss_control& b, const Bullet_rec& p, float alpha) {
    const Float_pair at = *p.pos;
    Bullet_rec& r = Fire(b, 12).r;
    *r.pos = at;
    r.state = 1;
    r.angle = p.angle;
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    r.alpha = alpha;
    r.value = b.Bullet_value();
}

}  // namespace

// Closing rows: a row on the top edge and one on the bottom accelerate towards each other, stop together
// for a pause and go on with the speed they had.
void Boss_control::Pattern_32_5() {
    const int t = body1->t;
    if (t % (66 - 7 * level) == 0) {
        body1->work[0] = Rand_sym_float(play_w / 2) + play_w / 2;
        body1->work[1] = Rand_sym_int(20) + (12 - level) * 5;
        for (int k = 0; k <= 3 * level + 5; ++k) {
            for (int j = 0; j < 2; ++j) {
                Bullet_rec& r = Fire(*this, 12).r;
                r.state = j + 1;
                r.pos->x = static_cast<float>(body1->work[0] - 15 * (level + 2) + 10 * k);
                r.pos->y = static_cast<float>(j) * play_h;
                r.angle = j * Pi + Half_pi;
                r.speed = 0.0f;
                r.draw_mode = 1.0f;
                r.alpha = 255.0f;
                r.value = Bullet_value();
                r.grace = 300;
                first(r) = static_cast<float>(body1->work[1]);
                announce(r);
            }
        }
    }
    // A fresh acceleration for every use.
    const auto accel = [&] { return Rand_sym_float(0.01f) + 0.1f + 0.03f * static_cast<float>(level); };
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int s = r.state;
        if (s == 1 || s == 2) {
            const float a = accel();
            r.vel->y += s == 1 ? a : -a;
            if (r.frame == static_cast<int>(first(r))) {
                third(r) = r.vel->y;
                r.vel->y = 0.0f;
                pause_bullet(r, s + 2);
            }
        } else if (s == 3 || s == 4) {
            if (pause_fade(r)) {
                r.vel->y = third(r);
                resume_bullet(r, s + 2);
            }
        } else if (s == 5 || s == 6) {
            const float a = accel();
            r.vel->y += s == 5 ? a : -a;
        }
    });
}

// Spinners sprayed from the boss fall away turning, leaving faint copies that fade in and then fly off
// the way the spinner pointed.
void Boss_control::Pattern_32_6() {
    const int t = body1->t;
    if (t % 200 == 0) {
        for (int i = 0; i <= 3 * level + 10; ++i) {
            const float vx = Rand_sym_float(3.0f);
            const float vy = Rand_sym_float(1.0f) - 2.0f;
            const double angle = Rand_sym_double(Two_pi);
            Bullet_rec& r = Fire(*this, 12).r;
            r.state = 2;
            r.vel->x = vx;
            r.vel->y = vy;
            r.angle = angle;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.value = Bullet_value() + 10000;
            r.work4 = i % 2 == 0 ? 1.0f : -1.0f;
            announce(r);
        }
    }
    const int every = 36 - 8 * level;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 2) {
            r.angle += r.work4 * (Pi / 20);
            r.vel->y += 0.05f;
            if (r.vel->y > 3.0f) r.vel->y = 3.0f;
            if (r.frame % every == 0) faint_copy(*this, r, 50.0f);
        } else if (r.state == 1) {
            if (r.frame < 60) r.alpha += 3.4166667f;
            if (r.frame == 60) r.speed = 2.0f;
        }
    });
}

// A 750-frame script of rings and a rising fan, all leaving faint copies that aim at the player and
// follow slowly.
void Boss_control::Pattern_32_7() {
    const int c = body1->t % 750;
    const auto shot = [&](int state, double angle, float speed) -> Bullet_rec& {
        Bullet_rec& r = Fire(*this, 12).r;
        r.state = state;
        r.angle = angle;
        r.speed = speed;
        r.draw_mode = 1.0f;
        r.value = Bullet_value() + 10000;
        return r;
    };
    const int ring = 2 * level + 6;
    if (c == 0 || c == 150 || c == 300) {
        const int state = c / 150 + 2;
        for (int i = 0; i < ring; ++i) announce(shot(state, Ring_angle(0.0, i, ring), c == 0 ? 8.0f : 3.0f));
    }
    if (c == 450) {
        for (int i = 0; i < level + 3; ++i) {
            announce(shot(3, Ring_angle(0.0, i, level + 3), 3.0f));
            announce(shot(4, Ring_angle(0.0, i, level + 3), 3.0f));
        }
    }
    if (c == 600) {
        for (int i = 0; i <= 3 * level + 10; ++i) {
            const double heading = Rand_sym_double(Pi / 4) - Half_pi;
            const double angle = Rand_sym_double(Two_pi);
            const float speed = Rand_sym_float(2.0f) + 2.0f;
            Bullet_rec& r = shot(5, angle, speed);
            r.use_move_angle = 1;
            r.move_angle = heading;
            r.work4 = i % 2 == 0 ? 1.0f : -1.0f;
            announce(r);
        }
    }
    const int ring_every = 3 * (7 - level);
    const int turn_every = 4 * (8 - level);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        switch (r.state) {
            case 1:
                if (a < 60) r.alpha -= 2.1666667f;
                if (60 <= a && a < 120) r.alpha += 3.9166667f;
                if (a == 60) r.angle = Aim_from(*this, r.pos->x, r.pos->y);
                if (a == 120) r.speed = 1.5f;
                break;
            case 2:
                if (a % ring_every == 0) faint_copy(*this, r, 150.0f);
                break;
            case 3:
            case 4:
                if (a < 120) r.angle += r.state == 3 ? Pi / 100 : -Pi / 100;
                if (a % turn_every == 0) faint_copy(*this, r, 150.0f);
                break;
            case 5:
                r.angle += r.work4 * (Pi / 20);
                r.vel->y += 0.05f;
                if (a % turn_every == 0) faint_copy(*this, r, 150.0f);
                break;
            default:
                break;
        }
    });
}

namespace {

// Phase 8's lasers: the cross bars, the stream and the spiral share these fields.
Laser_rec& survival_bar(Boss_control& b, int graphic, double angle, float x, float y, float width,
                        int state) {
    Laser_rec& l = Spawn_laser(b).r;
    if (graphic >= 0) l.graphic = graphic;
    l.colour = 1;
    l.angle = angle;
    l.pos->x = x;
    l.pos->y = y;
    l.length = 25.0f * static_cast<float>(b.level) + 75.0f;
    l.width = width;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.state = state;
    l.draw_mode = 1.0f;
    l.is_protected = 0;
    l.grace = 300;
    l.value = b.Bullet_value();
    return l;
}

void announce_laser(const Laser_rec& l) {
    Flash(l);
    Sound(Sound_laser_2);
}

// A bullet from the centre of the field that pauses at a random age, base - spread to base + spread,
// drawn after its value (stages 5 to 7).
void centre_shot(Boss_control& b, int graphic, double angle, float speed, int spread, int base) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.pos->x = b.play_w / 2;
    r.pos->y = b.play_h / 2;
    r.state = 1;
    r.angle = angle;
    r.speed = speed;
    r.draw_mode = 1.0f;
    r.alpha = 255.0f;
    r.value = b.Bullet_value();
    r.grace = 0;
    first(r) = static_cast<float>(Rand_sym_int(spread) + base);
    announce(r);
}

// A laser's pause: it stops where it is and stops hurting until pause_fade lets it go.
void pause_laser(Laser_rec& l, int state) {
    l.state = state;
    l.speed = 0.0f;
    l.frame = 0;
    l.hits_on = 0;
}

// A falling laser's pause keeps its fall in `kept`; the release gives it back.
void pause_fall(Laser_rec& l, int state, float& kept) {
    kept = l.vel->y;
    l.vel->y = 0.0f;
    pause_laser(l, state);
}
void release_fall(Laser_rec& l, int state, float kept) {
    if (!pause_fade(l)) return;
    l.state = state;
    l.vel->y = kept;
    l.hits_on = 1;
}

}  // namespace

// The survival phase: six stages by t alone (0-999, 1000-1999, ..., 5000 on), every object pausing once
// on its way.
void Boss_control::Pattern_32_8() {
    const int t = body1->t;
    const float lv = static_cast<float>(level);
    if (t == 0) *body1->pos = Float_pair{play_w / 2, play_h / 2};
    if (t < 1000 && t % 150 == 0) {
        const int n = 10 * level + 30;
        const double base = Ring_base();
        const Float_pair p = Player_at(*this);
        for (int j = 0; j < n; ++j) {
            const double a = Ring_angle(base, j, n);
            Bullet_rec& r = Fire(*this, 12).r;
            r.pos->x = static_cast<float>(p.x + 300 * std::cos(a));
            r.pos->y = static_cast<float>(p.y + 300 * std::sin(a));
            r.state = 1;
            r.angle = a - Pi;
            r.speed = 3.0f;
            r.draw_mode = 1.0f;
            r.alpha = 255.0f;
            r.value = Bullet_value();
            r.grace = 300;
            first(r) = static_cast<float>(45 - 5 * level + j);
            announce(r);
        }
    }
    if (1000 <= t && t < 2000 && t % (30 - 5 * level) == 0) {
        // A draw of 0 turns the cross the negative way.
        const float s = Rand_sym_int(10) < 0 ? 1.0f : -1.0f;
        const float o = Rand_sym_float(play_w / 2);
        const int w = Rand_sym_int(60) + 120;
        for (int j = 0; j < 2; ++j) {
            Laser_rec& l = survival_bar(*this, -1, j * Half_pi, play_w / 2 + o, 0.0f, 12.0f, 1);
            l.aux1 = s;
            l.aux2 = static_cast<float>(w);
            announce_laser(l);
        }
    }
    if (2000 <= t && t < 3000) {
        const float x = static_cast<float>(play_w / 2 + play_w / 2 * std::sin((t - 2000) * Pi / 100));
        for (int j = 0; j < 2; ++j) {
            Laser_rec& l = survival_bar(*this, 18, Half_pi, x, 0.0f, 12.0f, 4);
            l.aux2 = static_cast<float>(10 * std::sin(t * Pi / ((6 - level) * 100)) + 85 - 15 * level);
            announce_laser(l);
        }
        if (t % (6 - level) == 0) {
            const float x0 = Rand_sym_float(play_w / 2) + play_w / 2;
            const float vx = Rand_sym_float(2.0f);
            Bullet_rec& r = Fire(*this, 3).r;
            r.state = 3;
            r.pos->x = x0;
            r.pos->y = 0.0f;
            r.vel->x = vx;
            r.angle = 0.0;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.alpha = 255.0f;
            r.value = Bullet_value();
            r.grace = 300;
            second(r) = static_cast<float>(Rand_sym_int(30) + 60);
            announce(r);
        }
    }
    if (3000 <= t && t < 4000) {
        if (t < 3500 || t % (4 - level) == 0) {
            const double turn = (t - 3000) * Pi / (190 - 30 * level);
            const double angle = t < 3500 ? turn : -turn;
            Laser_rec& l = survival_bar(*this, 18, angle, 0.0f, 0.0f, 24.0f, 7);
            l.orbit = 1;
            l.orbit_radius = l.length / 2 - 10;
            l.orbit_angle = angle;
            l.anchor_x = play_w / 2;
            l.anchor_y = play_h / 2;
            l.aux1 = static_cast<float>(20 - 5 * level);
            Flash(l.anchor_x, l.anchor_y, l.colour);
            Sound(Sound_laser_2);
        }
        if (t % (6 - level) == 0) {
            const double angle = Rand_sym_double(Two_pi);
            const float speed = Rand_sym_float(1.0f) + 2.0f;
            centre_shot(*this, 3, angle, speed, 30, 60);
        }
    }
    if (4000 <= t && t < 5000 && t % (110 - 20 * level) == 0) {
        const int n = 14 * level + 42;
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            const float speed = Rand_sym_float(1.0f) + 2.0f + 0.25f * lv;
            centre_shot(*this, 12, Ring_angle(base, i, n), speed, 40, 40);
        }
    }
    if (5000 <= t && t % (6 - level) == 0) {
        for (int k = 0; k <= level; ++k) {
            const int graphic = Rand_sym_int(10) < 0 ? 3 : 10;
            const double angle = Rand_sym_double(Two_pi);
            const float speed = Rand_sym_float(1.0f) + 2.0f + 0.25f * lv;
            centre_shot(*this, graphic, angle, speed, 40, 40);
        }
    }
    const float rain_pull = 0.015f + 0.01f * lv;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        switch (r.state) {
            case 1:
                if (r.frame == static_cast<int>(first(r))) pause_bullet(r, 2);
                break;
            case 2:
                if (pause_fade(r)) resume_bullet(r, 0);
                break;
            case 3:
                r.vel->y += rain_pull;
                if (r.frame == static_cast<int>(second(r))) {
                    r.state = 4;
                    first(r) = r.vel->y;
                    third(r) = r.vel->x;
                    *r.vel = Float_pair{0.0f, 0.0f};
                    r.frame = 0;
                    r.can_hit = 0;
                    Sound(Sound_warning);
                }
                break;
            case 4:
                if (pause_fade(r)) {
                    r.state = 5;
                    *r.vel = Float_pair{third(r), first(r)};
                    r.can_hit = 1;
                }
                break;
            case 5:
                r.vel->y += rain_pull;
                break;
            default:
                break;
        }
    });
    const float stream_pull = 0.05f + 0.025f * lv;
    const float outward = 1.5f + 0.25f * lv;
    for (int i = 0; i <= lasers->Get_top_index(); ++i) {
        Laser_rec& l = lasers->Get_laser(i);
        if (l.active != 1) continue;
        switch (l.state) {
            case 1:
            case 3:
                l.vel->y += 0.025f;
                l.angle += l.aux1 * (Pi / 60);
                if (l.state == 1 && l.frame == static_cast<int>(l.aux2)) {
                    pause_fall(l, 2, l.aux3);
                    Sound(Sound_warning);
                }
                break;
            case 2:
                release_fall(l, 3, l.aux3);
                break;
            case 4:
                l.vel->y += stream_pull;
                if (l.frame == static_cast<int>(l.aux2)) pause_fall(l, 5, l.aux1);
                break;
            case 5:
                release_fall(l, 6, l.aux1);
                break;
            case 6:
                l.vel->y += stream_pull;
                break;
            case 7:
                l.orbit_radius += outward;
                if (l.frame == static_cast<int>(l.aux1)) pause_laser(l, 8);
                break;
            case 8:
                l.orbit_radius += outward;
                if (pause_fade(l)) {
                    l.state = 9;
                    l.hits_on = 1;
                }
                break;
            case 9:
                l.orbit_radius += outward;
                // Counted from the pause start: the release keeps the age running.
                if (l.frame == 400) lasers->Remove(i);
                break;
            default:
                break;
        }
    }
}

// Rings that accelerate and every 100 frames jerk backwards together, faint and harmless, for 25 frames.
void Boss_control::Pattern_32_9() {
    const int t = body1->t;
    const int c = t % 500, u = t % 100;
    if (u == 0) {
        const int graphics[5] = {12, 3, 8, 10, 19};
        const int counts[5] = {8 * level + 26, 7 * level + 19, 5 * level + 15, 3 * level + 11, 2 * level + 4};
        const int row = c / 100;
        const int n = counts[row];
        const double base = Ring_base();
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, graphics[row]).r;
            r.angle = Ring_angle(base, i, n);
            r.state = 1;
            r.speed = 1.0f;
            r.draw_mode = 1.0f;
            r.alpha = 255.0f;
            r.value = Bullet_value();
            r.grace = 500;
            r.is_protected = 1;
            announce(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.speed += 0.02f;
            if (u == 74) {
                r.speed *= -2.5f;
                r.alpha = 100.0f;
                r.colour_override = 0;
                r.can_hit = 0;
                r.state = 2;
                Sound(Sound_heart);
            }
        } else if (r.state == 2) {
            if (u == 99) {
                r.speed /= -2.5f;
                r.alpha = 255.0f;
                r.colour_override = -1;
                r.can_hit = 1;
                r.state = 1;
            }
        }
    });
}
