// Shot patterns 216-244: curling and bursting rings, hanging arrows, walls and laser crosses (216-225),
// the level ladder of gates 501-503 (226-235) and the patterns of gates 504-514, which thicken with the
// tables' level offset (236-244). c below is the enemy's shot_frame, d the raw difficulty, o the level
// offset. The order of the random draws is part of the behaviour: replays repeat it.
#include <cmath>

#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Enemy_shots_late.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"
#include "services/Sound_control.h"

using namespace enemy_shots_late;

namespace {

constexpr double half_pi = 1.5707963267945;
constexpr double pi_5 = 0.6283185307178;
constexpr double pi_10 = 0.3141592653589;
constexpr double pi_13 = 0.241660973353;

// The difficulty the later patterns scale with: 4 plays as 2.
int scale_of(int d) { return d == 4 ? 2 : d; }

// The arrowhead of 219 and 221: tip 50 ahead of the enemy towards the player.
constexpr double arrow_side[5] = {40, 20, 0, -20, -40};
constexpr double arrow_ahead[5] = {30, 40, 50, 40, 30};

}  // namespace

// Fast rings at a random turn that brake and curl into two spirals.
void Enemy_control::Shot_216(unsigned i) {
    const int m = Rec(i).shot_frame % 80;
    if (m != 0 && m != 10) return;
    const double r = Rand_sym_double(two_pi);
    const int n = by_difficulty(difficulty, 45, 15, 75, 195);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = k * (two_pi / n) + r;
        b.speed = 17.0f;
        b.kind = 12;
        b.state = m == 0 ? 1 : 2;
        b.grace = 200;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// A slow ring at a random turn whose bullets burst into three at age 60.
void Enemy_control::Shot_217(unsigned i) {
    if (Rec(i).shot_frame % 60 != 0) return;
    const double r = Rand_sym_double(two_pi);
    const int n = by_difficulty(difficulty, 29, 7, 36, 99);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = k * (two_pi / n) + r;
        b.speed = 3.0f;
        b.kind = 21;
        b.state = 0;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// Two crosses of anchored beams turning round the enemy: one from the enemy itself, one from a circle
// of radius 100 round it.
void Enemy_control::Shot_218(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame != 0) return;
    for (int group = 0; group < 2; ++group) {
        for (int k = 0; k < 4; ++k) {
            Laser_rec& l = lasers->Get_laser(lasers->Spawn());
            l.pos->x = e.pos->x;
            l.pos->y = e.pos->y;
            l.length = 100.0f;
            l.width = 10.0f;
            l.speed = 10.0f;
            l.orbit = 1;
            l.orbit_radius = 50.0f;
            l.hits_on = 1;
            l.hit_ratio = 0.6f;
            l.draw_mode = 1.0f;
            l.kind = 2;
            l.is_protected = 1;
            l.owner = static_cast<int>(i);
            const double q = k * (pi / 2);
            l.orbit_angle = q;
            if (group == 0) {
                l.angle = q;
                l.anchor_x = e.pos->x;
                l.anchor_y = e.pos->y;
                l.step = k;
            } else {
                l.angle = q + pi / 2;
                l.anchor_x = static_cast<float>(e.pos->x + 100.0 * std::cos(q));
                l.anchor_y = static_cast<float>(e.pos->y + 100.0 * std::sin(q));
                l.step = k + 4;
            }
            if (k == 0) flash(e.pos->x, e.pos->y, l.colour);
        }
    }
    sound(39);
}

// An arrowhead pointing at the player that drifts and then speeds up.
void Enemy_control::Shot_219(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 60 != 0) return;
    // Drawn and thrown away; replays depend on the draw.
    (void)Rand_sym_double(two_pi);
    const double A = Angle_enemy_to_player(i);
    for (int j = 0; j < 5; ++j) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        place(b, e, arrow_ahead[j] * std::cos(A) + arrow_side[j] * std::cos(A + pi / 2),
              arrow_ahead[j] * std::sin(A) + arrow_side[j] * std::sin(A + pi / 2));
        b.angle = A;
        b.speed = 1.0f;
        b.kind = 18;
        b.state = 0;
        b.work1 = 0.0f;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// A half circle in front of the enemy flying at the player, fast at its ends and slow in its middle.
void Enemy_control::Shot_220(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 60 != 0) return;
    const int n = by_difficulty(difficulty, 7, 3, 13, 37);
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        const double p = A - pi / 2 + k * (pi / n);
        place(b, e, 100.0 * std::cos(p), 100.0 * std::sin(p));
        b.angle = A;
        b.speed = 2.0f + std::cos(static_cast<float>(k * (two_pi / n)));
        b.kind = 0;
        b.state = 0;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// A resting arrow, head and shaft, that accelerates at the player from age 60.
void Enemy_control::Shot_221(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 60 != 0) return;
    const float top = static_cast<float>(by_difficulty(difficulty, 3, 1, 5, 13));
    const double A = Angle_enemy_to_player(i);
    constexpr double shaft[5] = {50, 30, 10, -10, -30};
    for (int j = 0; j < 10; ++j) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        if (j < 5)
            place(b, e, arrow_ahead[j] * std::cos(A) + arrow_side[j] * std::cos(A + pi / 2),
                  arrow_ahead[j] * std::sin(A) + arrow_side[j] * std::sin(A + pi / 2));
        else
            place(b, e, shaft[j - 5] * std::cos(A), shaft[j - 5] * std::sin(A));
        b.angle = A;
        b.speed = 0.0f;
        b.kind = 22;
        b.state = 0;
        b.work1 = top;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// Sideways pairs that drift upwards.
void Enemy_control::Shot_222(unsigned i) {
    if (Rec(i).shot_frame % (3 * (8 - difficulty)) != 0) return;
    for (int k = 0; k < 2; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = k * pi;
        b.speed = 1.9f + 0.2f * static_cast<float>(difficulty);
        b.vel->x = 0.0f;
        b.vel->y = -1.0f;
        b.kind = 0;
        b.state = 0;
        b.grace = 200;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// A small resting ring at a random turn every five shot frames; it speeds up from age 60.
void Enemy_control::Shot_223(unsigned i) {
    if (Rec(i).shot_frame % 5 != 0) return;
    const double r = Rand_sym_double(two_pi);
    const int n = difficulty + 2;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = k * (two_pi / n) + r;
        b.speed = 0.0f;
        b.kind = 22;
        b.state = 0;
        b.work1 = 1.0f;
        b.draw_mode = 1.0f;
        flash(b);
        sound(39);
    }
}

// Resting columns for 200 shot frames (only from d 3 up), then pairs of swinging beams.
void Enemy_control::Shot_224(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int d = difficulty;
    const double A = Angle_enemy_to_player(i);
    if (c < 200) {
        if (c % (59 - 7 * d) != 0) return;
        const int n = 4 * d - 8;
        const float ax = static_cast<float>(std::cos(A + pi / 2)),
                    ay = static_cast<float>(std::sin(A + pi / 2));
        for (int s = 0; s < 2; ++s) {
            const float k = s == 0 ? 1.0f : -1.0f;
            const double g = s == 0 ? 0.0 : pi;
            const float bx = static_cast<float>(std::cos(g + A)), by = static_cast<float>(std::sin(g + A));
            for (int j = 0; j < n; ++j) {
                Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
                const float back = 5.0f * static_cast<float>(j) * k;
                b.pos->x = e.pos->x - 42.0f * k * ax - back * bx;
                b.pos->y = e.pos->y - 42.0f * k * ay - back * by;
                b.angle = A;
                b.speed = 0.0f;
                b.kind = 23 + s;
                b.draw_mode = 1.0f;
                flash(b);
            }
        }
        sound(39);
        return;
    }
    if (c % 3 != 0) return;
    const double swing = 5 * pi / (2 * (18 - d));
    for (int s = 0; s < 2; ++s) {
        for (int j = 0; j < 2; ++j) {
            Laser_rec& l = lasers->Get_laser(lasers->Spawn());
            l.pos->x = e.pos->x;
            l.pos->y = e.pos->y;
            l.length = 200.0f;
            l.width = 10.0f;
            l.angle = A + pi / 4 - s * (pi / 2) + std::sin((c + 60 * j) * (pi / 60)) * swing;
            l.speed = 10.0f;
            l.hits_on = 1;
            l.hit_ratio = 0.6f;
            l.step = 0;
            l.draw_mode = 0.0f;
            l.kind = 3;
            l.owner = static_cast<int>(i);
            l.is_protected = 0;
            if (s == 0) flash(e.pos->x, e.pos->y, l.colour);
        }
    }
    sound(39);
}

// A wall of three rows across the player's path; the outer rows aim to either side of the player.
void Enemy_control::Shot_225(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 100 != 0) return;
    const int d = difficulty;
    int first = 50 * d + 150, count = 10 * d + 30;
    float W = 250.0f - 50.0f * static_cast<float>(d);
    float V = 3.0f + 0.6666667f * static_cast<float>(d);
    if (d == 4) {
        first = 250, count = 50, W = 150.0f, V = 4.3333335f;
    } else if (d >= 5) {
        first = 650, count = 130, W = 20.0f, V = 9.666667f;
    }
    const double A = Angle_enemy_to_player(i);
    const float ux = static_cast<float>(std::cos(A)), uy = static_cast<float>(std::sin(A));
    const float nx = static_cast<float>(std::cos(A + pi / 2)), ny = static_cast<float>(std::sin(A + pi / 2));
    const Float_pair t = aim_target ? *aim_target : Float_pair{};
    for (int k = 0; k < count; ++k) {
        const float L = static_cast<float>(first - 10 * k);
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
            const float ahead = static_cast<float>(50 * j - 50);
            b.pos->x = e.pos->x + (L * nx + ahead * ux);
            b.pos->y = e.pos->y + (L * ny + ahead * uy);
            const float tx = j == 0 ? t.x - W : j == 2 ? t.x + W : t.x;
            b.angle = static_cast<float>(
                std::atan2(static_cast<double>(t.y - b.pos->y), static_cast<double>(tx - b.pos->x)));
            b.speed = 0.0f;
            b.kind = 20;
            b.grace = 200;
            b.work1 = V;
            b.draw_mode = 1.0f;
            flash(b);
        }
    }
    sound(39);
}

namespace {

// The cycle of 226-235: b + 1 volleys, five shot frames apart, at the start of every 20(6 - b) shot
// frames (every five at d 5). cycle_start tells the volley that opens a cycle.
bool ladder_volley(int c, int b, bool& cycle_start) {
    const int q = c % (20 * (6 - b));
    cycle_start = q == 0;
    return q <= 5 * b && c % 5 == 0;
}

// The ladder's bullets: fast, braking to a floor speed, valued with a random spread. Aimed fans flash
// on every bullet; fans round a held direction flash once at the enemy.
void ladder_fan(Enemy_control& ec, unsigned i, int n, double first, double gap, bool aimed) {
    const Enemy_rec& e = *ec.enemies.at(i);
    const int b = scale_of(ec.difficulty);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = ec.bullets->Rec(ec.Fire_from_enemy(i));
        r.angle = first + gap * k;
        r.speed = 10.0f + 0.2f * static_cast<float>(b);
        r.kind = 1;
        r.value = Rand_sym_10000() + ec.Bullet_value();
        if (aimed) flash(r);
    }
    if (aimed) {
        sound(39);
    } else {
        flash(e.pos->x, e.pos->y, e.bullet_colour, -1.0);
        sound(40);
    }
}

// Aimed fans of an even count n with gap g, laid symmetrically round the aim.
void ladder_aimed(Enemy_control& ec, unsigned i, int n, double g) {
    bool start = false;
    if (!ladder_volley(ec.enemies.at(i)->shot_frame, scale_of(ec.difficulty), start)) return;
    const double A = ec.Angle_enemy_to_player(i);
    ladder_fan(ec, i, n, A - (n / 2 - 1) * g - 0.5 * g, g, true);
}

// Fans of an odd count round the direction the player had at the start of the cycle (work_d2).
void ladder_held(Enemy_control& ec, unsigned i, int n, double first_offset, double gap) {
    Enemy_rec& e = *ec.enemies.at(i);
    bool start = false;
    if (!ladder_volley(e.shot_frame, scale_of(ec.difficulty), start)) return;
    if (start) e.work_d2 = ec.Angle_enemy_to_player(i);
    ladder_fan(ec, i, n, first_offset + e.work_d2, -gap, false);
}

}  // namespace

void Enemy_control::Shot_226(unsigned i) {
    const int b = scale_of(difficulty);
    bool start = false;
    if (!ladder_volley(Rec(i).shot_frame, b, start)) return;
    const double A = Angle_enemy_to_player(i);
    ladder_fan(*this, i, 2, A - pi / (2 * (b + 7)), pi / (b + 7), true);
}

void Enemy_control::Shot_227(unsigned i) {
    const int b = scale_of(difficulty);
    // Not centred on the held direction: the first bullet is a third of a step off.
    ladder_held(*this, i, 3, two_pi / (3 * (b + 3)), two_pi / (3 * b + 10));
}

void Enemy_control::Shot_228(unsigned i) { ladder_aimed(*this, i, 4, pi / (scale_of(difficulty) + 9)); }

void Enemy_control::Shot_229(unsigned i) {
    const double x = two_pi / (3 * (scale_of(difficulty) + 3));
    ladder_held(*this, i, 5, 2 * x, x);
}

void Enemy_control::Shot_230(unsigned i) { ladder_aimed(*this, i, 6, pi / (3 * (scale_of(difficulty) + 4))); }

void Enemy_control::Shot_231(unsigned i) {
    const double x = two_pi / (3 * (scale_of(difficulty) + 3));
    ladder_held(*this, i, 7, 3 * x, x);
}

void Enemy_control::Shot_232(unsigned i) { ladder_aimed(*this, i, 8, pi / (3 * (scale_of(difficulty) + 4))); }

void Enemy_control::Shot_233(unsigned i) {
    const double x = two_pi / (3 * (scale_of(difficulty) + 3));
    ladder_held(*this, i, 9, 4 * x, x);
}

// A ring of L bullets round the held direction with a random turn; alternate bullets hit harder.
void Enemy_control::Shot_234(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int b = scale_of(difficulty);
    bool start = false;
    if (!ladder_volley(e.shot_frame, b, start)) return;
    if (start) {
        const double A = Angle_enemy_to_player(i);
        e.work_d2 = A + Rand_sym_double(pi / 4);
    }
    const int n = e.level + level_offset;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = (two_pi / n) * k + e.work_d2;
        r.speed = 10.0f + 0.2f * static_cast<float>(b);
        r.kind = 1;
        r.value = Bullet_value() + (k % 2 == 0 ? 10000 : 0);
    }
    flash(e.pos->x, e.pos->y, e.bullet_colour, -1.0);
    sound(40);
}

// A ring of L bullets at a new random turn every volley, each jittered within half its slot.
void Enemy_control::Shot_235(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int b = scale_of(difficulty);
    bool start = false;
    if (!ladder_volley(e.shot_frame, b, start)) return;
    e.work_d2 = Rand_sym_double(two_pi);
    const int n = e.level + level_offset;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        const double jitter = Rand_sym_double((two_pi / n) * 0.5);
        r.angle = (two_pi / n) * k + e.work_d2 + jitter;
        r.speed = 10.0f + 0.2f * static_cast<float>(b);
        r.kind = 1;
        r.value = Rand_sym_10000() + Bullet_value();
    }
    flash(e.pos->x, e.pos->y, e.bullet_colour, -1.0);
    sound(40);
}

namespace {

// The alternating value: the bullets of even counter hit harder; no draw.
int paired_value(int base, int counter) { return base + (counter % 2 == 0 ? 10000 : 0); }

}  // namespace

// A scatter thrown back away from the player with two weaving streams to its sides.
void Enemy_control::Shot_236(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int b = scale_of(difficulty);
    const int q = c % 150;
    if (q == 0) e.work_d2 = Angle_enemy_to_player(i);
    if (q > 20 * (b + 2) || c % 5 != 0) return;
    const int n = level_offset + 1;
    const double W = e.work_d2;
    for (int j = 0; j < n; ++j) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = W - pi - Rand_sym_double(half_pi);
        // Regraded from the value before it is drawn; the draw keeps its place all the same.
        r.colour = 3 + Rand_upto(1);
        r.speed = 4.0f;
        r.draw_mode = 1.0f;
        r.value = paired_value(Bullet_value(), j);
        r.kind = 0;
        r.state = 0;
    }
    for (int j = 0; j < n; ++j) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = W - half_pi + pi_13;
        r.speed = static_cast<float>(j) + 4.0f;
        r.draw_mode = 1.0f;
        r.value = paired_value(Bullet_value(), j);
        r.kind = 3;
        r.state = 0;
    }
    for (int j = 0; j < n; ++j) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = W + half_pi - pi_13;
        r.speed = static_cast<float>(j) + 4.0f;
        r.draw_mode = 1.0f;
        r.value = paired_value(Bullet_value(), j);
        r.kind = 3;
        r.state = 1;
        flash(r);
    }
    sound(39);
    sound(40);
}

// Double rings that brake and open into two spirals, o of them at the start of every 180 shot frames.
void Enemy_control::Shot_237(unsigned i) {
    Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c % 180 >= 10 * level_offset || c % 10 != 0) return;
    e.work_d2 = Rand_sym_double(two_pi);
    const int n = 6 * (scale_of(difficulty) + 3);
    for (int k = 0; k < n; ++k) {
        for (int j = 0; j < 2; ++j) {
            Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
            r.angle = (two_pi / n) * k + e.work_d2;
            r.speed = 15.0f;
            r.state = j + 1;
            r.kind = 12;
            r.grace = 200;
            r.draw_mode = 1.0f;
            r.value = paired_value(Bullet_value(), j);
            flash(r);
        }
    }
    sound(39);
}

// An upward scatter that falls back.
void Enemy_control::Shot_238(unsigned i) {
    const int c = Rec(i).shot_frame;
    if (c % 180 >= 10 * level_offset || c % 10 != 0) return;
    const int n = 2 * scale_of(difficulty) + 6;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = Rand_sym_double(half_pi) - half_pi;
        r.speed = Rand_sym_float(1.0f) + 1.5f;
        r.value = Rand_sym_10000() + Bullet_value();
        r.kind = 13;
        if (k == 0) flash(r);
    }
    sound(39);
}

// An aimed fan of 2o bullets filling [A - G, A + G].
void Enemy_control::Shot_239(unsigned i) {
    const int b = scale_of(difficulty);
    const int c = Rec(i).shot_frame;
    if (c % 120 > 3 * b || c % 3 != 0) return;
    const int n = 2 * level_offset;
    const double A = Angle_enemy_to_player(i);
    const double G = pi / (static_cast<float>(b) * 0.33333334f + 3.0f);
    for (int k = 0; k < n; ++k) {
        const double h = 2 * G / (2 * level_offset);
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = A - G + 0.5 * h + h * k;
        r.speed = 10.0f + 0.15f * static_cast<float>(b);
        r.kind = 1;
        r.value = Rand_sym_10000() + Bullet_value();
        flash(r);
    }
    sound(39);
}

// An aimed fan of 2o - 1 bullets from A - G to A + G, one of them on A.
void Enemy_control::Shot_240(unsigned i) {
    const int b = scale_of(difficulty);
    const int c = Rec(i).shot_frame;
    if (c % 120 > 3 * b || c % 3 != 0) return;
    const int o = level_offset;
    const int n = 2 * o - 1;
    const double A = Angle_enemy_to_player(i);
    const double G = pi / (static_cast<float>(b) * 0.33333334f + 3.0f);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.angle = o == 1 ? A : (2 * G / (2 * o - 2)) * k + (A - G);
        r.speed = 10.0f + 0.15f * static_cast<float>(b);
        r.kind = 1;
        r.value = Rand_sym_10000() + Bullet_value();
        flash(r);
    }
    sound(39);
}

// Rings thrown sideways off a circle round the enemy, clockwise and then half a period later the other
// way; the period shortens with o.
void Enemy_control::Shot_241(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int period = 200 - 15 * level_offset;
    const int b = scale_of(difficulty);
    const int n = 10 * b + 30;
    for (int ring = 0; ring < 2; ++ring) {
        const int when = ring == 0 ? 0 : period / 2;
        if (c % period != when) continue;
        const double A = Angle_enemy_to_player(i);
        const double side = ring == 0 ? A + pi / 2 : A - pi / 2;
        for (int k = 0; k < n; ++k) {
            Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
            const double t = (two_pi / n) * k;
            r.pos->x = e.pos->x + 50.0f * static_cast<float>(std::sin(t));
            r.pos->y = e.pos->y + 50.0f * static_cast<float>(std::cos(t));
            r.angle = side + t;
            r.speed = 2.5f + 0.5f * static_cast<float>(b);
            r.state = 0;
            r.value = paired_value(Bullet_value(), k);
            flash(r);
        }
        sound(ring == 0 ? 39 : 40);
    }
}

// Sideways fans, wider with o.
void Enemy_control::Shot_242(unsigned i) {
    const int b = scale_of(difficulty);
    if (Rec(i).shot_frame % (21 - 2 * b) != 0) return;
    const int o = level_offset;
    int per_side = 0;
    double first = 0.0, gap = 0.0;
    if (o >= 1 && o <= 3) {
        per_side = 1;
    } else if (o >= 4 && o <= 6) {
        per_side = 2, first = pi_10, gap = pi_5;
    } else if (o >= 7 && o <= 9) {
        per_side = 3, first = pi_10, gap = pi_10;
    }
    for (int m = 0; m < 2; ++m) {
        for (int j = 0; j < per_side; ++j) {
            Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
            r.angle = per_side == 1 ? m * pi : m * pi + first - j * gap;
            r.speed = 3.0f + 0.25f * static_cast<float>(b);
            r.state = 0;
            r.value = Rand_sym_10000() + Bullet_value();
            flash(r);
        }
    }
    sound(39);
}

// An aimed beam that grows for a second as it flies.
void Enemy_control::Shot_243(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int b = scale_of(difficulty);
    const int c = e.shot_frame;
    if (c % 120 > 30 * b || c % 30 != 0) return;
    Laser_rec& l = lasers->Get_laser(lasers->Spawn());
    l.pos->x = e.pos->x;
    l.pos->y = e.pos->y;
    l.length = 10.0f;
    l.width = 10.0f + 2.0f * static_cast<float>(level_offset);
    l.angle = Angle_enemy_to_player(i);
    l.speed = 4.0f + 1.5f * static_cast<float>(b);
    l.hits_on = 1;
    l.hit_ratio = 0.6f;
    l.step = 0;
    l.draw_mode = 1.0f;
    l.graphic = 18;
    l.kind = 5;
    l.is_protected = 0;
    l.grace = 500;
    l.owner = static_cast<int>(i);
    l.value = Rand_sym_10000() + Bullet_value();
    sound(9);
    flash(e.pos->x, e.pos->y, l.colour);
}

// A fountain thrown upwards every frame, widening over the first 60 shot frames to 0.975 pi either side
// of straight up.
void Enemy_control::Shot_244(unsigned i) {
    const int c = Rec(i).shot_frame;
    const double w = c < 60 ? 0.051050880620821255 * c : 3.063052837249275;
    for (int k = 0; k < 10; ++k) {
        Bullet_rec& r = bullets->Rec(Fire_from_enemy(i));
        r.graphic = 4;
        r.angle = Rand_sym_double(w) - half_pi;
        r.speed = 10.0f;
        r.state = 0;
        r.draw_mode = 1.0f;
        r.value = Rand_sym_10000() + Bullet_value();
        flash(r);
        sound(39);
    }
}
