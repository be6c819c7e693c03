// Boss kind 37, the second stage-8 boss, opening survival phase: the boss leaves the screen and jumps
// about a wide ellipse, firing faint harmless streaks that mark a course with fading trails; a hidden
// copy left at each start runs the same course 60 frames later, solid. Eight sections by time change
// the streaks' form. Only raw difficulty 4 takes the milder numbers.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_warning = 62;


constexpr int Hidden = 1;
constexpr int Trail = 2;
constexpr int Straight = 3;
constexpr int Weaving = 4;
constexpr int Zigzag = 5;
constexpr int Curling = 6;

// The bullet's first value holds a weave or curl sense; the fourth the state a hidden copy takes on
// launch; the fifth tells a solid bullet (1) from a streak (0).
float& sense(Bullet_rec& r) { return r.work3; }
float& launch_speed(Bullet_rec& r) { return r.work5; }
float& launch_state(Bullet_rec& r) { return r.work6; }
float& solid(Bullet_rec& r) { return r.work7; }

bool mild(const Boss_control& b) { return b.difficulty == 4; }

// A faint harmless streak drawn in column 0; the volley writes its course.
Bullet_rec& streak(Boss_control& b, int graphic) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.draw_mode = 2.0f;
    r.alpha = 105.0f;
    r.can_hit = 0;
    r.colour_override = 0;
    solid(r) = 0.0f;
    return r;
}

// What every streak gets after its course: its value, the flash, and the sound when asked.
void finish(Boss_control& b, Bullet_rec& r, bool warn) {
    r.value = b.Random_bullet_value();
    Flash(r);
    if (warn) Sound(Sound_warning);
}

// One aimed streak of the fast kinds, its speed drawn after its angle.
void fast_streak(Boss_control& b, int state, double angle) {
    Bullet_rec& r = streak(b, 12);
    r.state = state;
    r.angle = angle;
    const float kick = Rand_sym_float(5.0f);
    r.speed = 30.0f + kick;
    r.grace = 100;
    finish(b, r, true);
}

void volley(Boss_control& b, int t) {
    const float W = b.play_w, H = b.play_h;
    const bool m = mild(b);
    if (t >= 100 && t < 500) {
        if (t % (m ? 50 : 10) == 0) fast_streak(b, Straight, Aim_from_boss(b));
    } else if (t >= 500 && t < 900) {
        const int p = m ? 50 : 20;
        if (t % p < 5) {
            const float s = t % 80 < 40 ? 1.0f : -1.0f;
            Bullet_rec& r = streak(b, 15);
            sense(r) = s;
            r.angle = Aim_from_boss(b) - s * 0.9424777960767;
            r.speed = 10.0f;
            r.state = Weaving;
            r.grace = 100;
            finish(b, r, t % p == 0);
        }
    } else if (t >= 900 && t < 1200) {
        if (t % (m ? 50 : 30) == 0)
            for (int j = 0; j < 3; ++j) fast_streak(b, Straight, Aim_from_boss(b) - Pi / 50 + j * Pi / 50);
    } else if (t >= 1200 && t < 1500) {
        if (t % (m ? 40 : 20) == 0) fast_streak(b, Zigzag, Aim_from_boss(b) - Pi / 4);
    } else if (t >= 1500 && t < 1800) {
        if (t % (m ? 60 : 20) == 0) {
            for (int j = 0; j < 10; ++j) {
                const double spread = Rand_sym_double(m ? Pi / 40 : Pi / 20);
                fast_streak(b, Straight, Aim_from_boss(b) + spread);
            }
        }
    } else if (t >= 1800 && t < 2250) {
        if (t % (m ? 60 : 40) == 0) {
            const double d = Rand_sym_double(Two_pi);
            const float dx = Rand_sym_float(W / 2);
            const float cx = W / 2 + dx;
            const float dy = Rand_sym_float(H / 2);
            const float cy = H / 2 + dy;
            const int n = m ? 20 : 40;
            for (int i = 0; i < n; ++i) {
                Bullet_rec& r = streak(b, 8);
                r.pos->x = cx;
                r.pos->y = cy;
                r.angle = d + Two_pi / n * i;
                r.speed = 20.0f;
                r.state = Straight;
                finish(b, r, true);
            }
        }
    } else if (t >= 2250 && t < 2700) {
        if (t % 75 == 0) {
            // This draw is never used, but a replay counts on it.
            (void)Rand_sym_double(Two_pi);
            const float g = m ? 40.0f : 25.0f;
            const float e = Rand_sym_float(g);
            for (int j = 0; j < 20; ++j) {
                for (int k = 0; k < 2; ++k) {
                    Bullet_rec& r = streak(b, 12);
                    const float along = static_cast<float>(j) * g + e;
                    r.pos->x = k == 0 ? along : 0.0f;
                    r.pos->y = k == 0 ? 0.0f : along;
                    r.angle = k == 0 ? Half_pi : 0.0;
                    r.speed = 20.0f;
                    r.state = Straight;
                    finish(b, r, true);
                }
            }
        }
    } else if (t >= 2700) {
        if (t % (m ? 50 : 30) == 0) {
            const double d = Rand_sym_double(Two_pi);
            const int n = m ? 50 : 70;
            for (int i = 0; i < n; ++i) {
                Bullet_rec& r = streak(b, 12);
                r.angle = d + Two_pi / n * i;
                r.speed = 20.0f;
                r.state = Curling;
                sense(r) = i % 2 == 0 ? 1.0f : -1.0f;
                r.grace = 100;
                finish(b, r, true);
            }
        }
    }
}

}  // namespace

void Boss_control::Pattern_37_0() {
    const float W = play_w, H = play_h;
    const int t = body1->t;
    if (t == 0) Start_body_move(W / 2, -H, 100, *body1);
    if (t >= 100 && t % (mild(*this) ? 40 : 10) == 0) {
        const double a = Rand_sym_double(Two_pi);
        body1->pos->x = static_cast<float>(W / 2 + W * std::cos(a));
        body1->pos->y = static_cast<float>(H / 2 + H * std::sin(a));
    }
    volley(*this, t);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        switch (r.state) {
            case Hidden:
                if (a == 60) {
                    r.speed = launch_speed(r);
                    r.alpha = 255.0f;
                    r.can_hit = 1;
                    r.state = static_cast<int>(launch_state(r));
                    r.frame = 0;
                    Sound(Sound_shot);
                }
                return;
            case Trail:
                if (a < 20) r.alpha -= 5.25f;
                if (a == 20) bullets->Remove(i);
                return;
            case Straight:
                break;
            case Weaving:
                r.angle += static_cast<float>(std::sin(a * Pi / 10) * Pi / 10 * sense(r));
                break;
            case Zigzag:
                if (a % 10 == 0) r.angle += Half_pi;
                if (a % 10 == 5) r.angle -= Half_pi;
                break;
            case Curling:
                if (a < 40) r.angle += sense(r) * Pi / 50;
                break;
            default:
                return;
        }
        if (solid(r) != 0.0f) return;
        const float x = r.pos->x, y = r.pos->y;
        if (a == 0) {
            Bullet_rec& c = Fire_onto(*this, r.graphic, x, y);
            c.state = Hidden;
            c.angle = r.angle;
            c.speed = 0.0f;
            c.draw_mode = 1.0f;
            c.alpha = 0.0f;
            c.can_hit = 0;
            c.value = Random_bullet_value();
            solid(c) = 1.0f;
            launch_state(c) = static_cast<float>(r.state);
            launch_speed(c) = r.speed;
            c.work4 = r.work4;
            sense(c) = sense(r);
            c.grace = 100;
        }
        if (x >= 0.0f && x < W && y >= 0.0f && y < H) {
            Bullet_rec& c = Fire_onto(*this, r.graphic, x, y);
            c.state = Trail;
            c.angle = r.angle;
            c.speed = 0.0f;
            c.draw_mode = 2.0f;
            c.alpha = 105.0f;
            c.can_hit = 0;
            c.value = Bullet_value();
            c.colour_override = 0;
        }
    });
}
