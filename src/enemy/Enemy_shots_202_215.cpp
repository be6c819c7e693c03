// Shot patterns 202-215: formations laid around the enemy, mostly at rest, which the bullets' own
// behaviours later set moving; also the swaying beams of 203 and the turning laser cross of 212.
// c below is the enemy's shot_frame and d the raw difficulty. None of these patterns draws a random
// number.
#include <cmath>

#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Enemy_shots_late.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "services/Sound_control.h"

using namespace enemy_shots_late;

namespace {

// The two resting columns of 203 and 204: 42 px to either side of the enemy across the aim line,
// running back away from the player in steps of 5 px.
void resting_columns(Enemy_control& ec, unsigned i, int n) {
    const Enemy_rec& e = *ec.enemies.at(i);
    const double A = ec.Angle_enemy_to_player(i);
    for (int s = 0; s < 2; ++s) {
        const double g = s == 0 ? 1.0 : -1.0;
        const double turn = s == 0 ? 0.0 : pi;
        for (int j = 0; j < n; ++j) {
            Bullet_rec& b = ec.bullets->Rec(ec.Fire_from_enemy(i));
            const double across = -42.0 * g, back = -5.0 * j * g;
            place(b, e, across * std::cos(A + pi / 2) + back * std::cos(turn + A),
                  across * std::sin(A + pi / 2) + back * std::sin(turn + A));
            b.angle = A;
            b.speed = 0.0f;
            b.kind = 14 + s;
            b.draw_mode = 1.0f;
            flash(b);
        }
    }
    sound(39);
}

}  // namespace

// An aimed half ring whose bullets brake hard after they leave.
void Enemy_control::Shot_202(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 100 != 10) return;
    const int d = difficulty;
    const int n = by_difficulty(d, 20, 10, 30, 100);
    const float speed = static_cast<float>(by_difficulty(d, 11, 1, 12, 19));
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        // The places step by pi/50 whatever the count; the headings share half a turn.
        const double p = A - pi / 2 + k * (pi / 50);
        place(b, e, 30.0 * std::cos(p), 30.0 * std::sin(p));
        b.angle = A - pi / 2 + k * (pi / n);
        b.speed = speed;
        b.kind = 2;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// Resting columns for 200 shot frames, then pairs of swaying beams on either side of the aim.
void Enemy_control::Shot_203(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int d = difficulty;
    if (c < 200) {
        // Negative at the top difficulty: the remainder test then fires on every multiple of 4.
        const int period = 31 - 7 * d;
        if (period != 0 && c % period == 0) resting_columns(*this, i, 4 * d + 8);
        return;
    }
    if (c % 3 != 0) return;
    const double A = Angle_enemy_to_player(i);
    const double swing = 5 * pi / (28 - 2 * d);
    for (int s = 0; s < 2; ++s) {
        for (int j = 0; j < 2; ++j) {
            const int n = lasers->Spawn();
            Laser_rec& l = lasers->Get_laser(n);
            l.pos->x = e.pos->x;
            l.pos->y = e.pos->y;
            l.length = 200.0f;
            l.width = 10.0f;
            l.angle = A + pi / 4 - s * (pi / 2) + std::sin((c + 60 * j) * (pi / 60)) * swing;
            l.speed = 10.0f;
            l.hits_on = 1;
            l.hit_ratio = 0.6f;
            l.step = 0;
            l.draw_mode = 1.0f;
            l.owner = static_cast<int>(i);
            if (s == 0) flash(e.pos->x, e.pos->y, l.colour);
        }
    }
    sound(39);
}

// The columns of 203, longer, every 100 shot frames.
void Enemy_control::Shot_204(unsigned i) {
    if (Rec(i).shot_frame % 100 != 0) return;
    resting_columns(*this, i, by_difficulty(difficulty, 11, 3, 26, 41));
}

// Three quick aimed three-way fans at the start of every 200 shot frames.
void Enemy_control::Shot_205(unsigned i) {
    const int m = Rec(i).shot_frame % 200;
    if (m > 25 || m % 10 != 0) return;
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < 3; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = A - pi / 5 + k * (pi / 5);
        b.speed = 5.0f;
        b.state = 0;
        flash(b);
    }
    sound(39);
}

// A turning circle of resting bullets that later turn on the player.
void Enemy_control::Shot_206(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c % 2 != 0 || c % 100 >= 80 || c >= 450) return;
    const int gap = difficulty >= 5 ? 10 : 20;
    for (int o = 0; o < 80; o += gap) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        const double t = (c / 2 + o) * (pi / 40);
        // Sine to x, cosine to y: the places run round the other way from the headings.
        place(b, e, 50.0 * std::sin(t), 50.0 * std::cos(t));
        b.angle = t;
        b.speed = 0.0f;
        b.kind = 16;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// Turning circles laid in turn below, right of, above and left of the enemy.
void Enemy_control::Shot_207(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c % 2 != 0 || c >= 850) return;
    const int m = c % 180;
    int window = -1;
    if (m <= 39)
        window = 0;
    else if (m >= 45 && m <= 84)
        window = 1;
    else if (m >= 90 && m <= 129)
        window = 2;
    else if (m >= 135 && m <= 174)
        window = 3;
    if (window < 0) return;
    const double f = window * (pi / 2);
    const float cx = static_cast<float>(e.pos->x + 100.0 * std::sin(f));
    const float cy = static_cast<float>(e.pos->y + 100.0 * std::cos(f));
    const int n = difficulty >= 5 ? 6 : 3;
    const int q1 = 40 / n, q2 = 80 / n;
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        const double t = (c / 2 + q1 * k) * (pi / 20);
        const double u = (c / 2 + q2 * k) * (pi / 15);
        b.pos->x = static_cast<float>(cx + 50.0 * std::sin(t));
        b.pos->y = static_cast<float>(cy + 50.0 * std::cos(t));
        b.angle = u;
        b.speed = 0.0f;
        b.kind = 16;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// A ring that drifts towards where the player was while it spins and speeds up.
void Enemy_control::Shot_208(unsigned i) {
    if (Rec(i).shot_frame % 60 != 0) return;
    const int n = by_difficulty(difficulty, 5, 3, 11, 35);
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        b.angle = k * (two_pi / n);
        b.speed = 0.0f;
        b.work1 = 0.9f;
        b.work2 = static_cast<float>(A);
        b.state = 0;
        b.kind = 17;
        b.grace = 500;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// An arc of radius 100 facing the player whose bullets, once they move, cross the aim line.
void Enemy_control::Shot_209(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 60 != 0) return;
    const int n = by_difficulty(difficulty, 6, 3, 12, 36);
    const double h = two_pi / 3 / n;
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < n; ++k) {
        Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
        const double s = k * h;
        place(b, e, 100.0 * std::cos(A + s - pi / 3), 100.0 * std::sin(A + s - pi / 3));
        b.angle = A - s + pi / 3;
        b.speed = 0.0f;
        b.state = 0;
        b.kind = 18;
        b.grace = 500;
        b.work1 = 50.0f;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// Two emitters swaying in mirror image at either side drop three-way fans down the screen.
void Enemy_control::Shot_210(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c % 5 != 0) return;
    const double spread = pi / (2 * difficulty + 4);
    for (int s = 0; s < 2; ++s) {
        const double dx = s == 0 ? 100.0 : -100.0;
        const double dy = s == 0 ? 50.0 * std::sin(c * (pi / 170)) : 50.0 * std::sin(pi + c * (pi / 170));
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
            place(b, e, dx, dy);
            b.angle = pi / 2 - spread + j * spread;
            b.speed = 0.0f;
            b.kind = 18;
            b.grace = 0;
            b.work1 = 0.0f;
            b.draw_mode = 1.0f;
            flash(b);
        }
    }
    sound(39);
}

// Up to three rings of ten that orbit the enemy (behaviour 19 puts them on their circles at once).
void Enemy_control::Shot_211(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame != 0) return;
    const int d = difficulty;
    const float R = static_cast<float>(by_difficulty(d, 20, 40, 100, 220));
    const int rings = d >= 3 && d != 4 ? 3 : d >= 2 ? 2 : 1;
    const double A = Angle_enemy_to_player(i);
    for (int ring = 0; ring < rings; ++ring) {
        const double S = R * (1.0 + 0.5 * ring);
        const float Q = R / static_cast<float>(ring + 1);
        for (int k = 0; k < 10; ++k) {
            Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
            const double p = A + k * (pi / 15) - pi / 3;
            place(b, e, S * std::cos(p), S * std::sin(p));
            b.angle = 0.0;
            b.speed = 0.0f;
            b.draw_mode = 1.0f;
            b.kind = 19;
            b.grace = 500;
            b.state = k;
            b.work1 = static_cast<float>(i);
            b.work2 = Q;
            flash(b);
        }
    }
    sound(39);
}

// A cross of four beams anchored on the enemy that turns with it and breaks into bullets when the
// enemy is gone.
void Enemy_control::Shot_212(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame != 0) return;
    const float L = static_cast<float>(by_difficulty(difficulty, 90, 30, 170, 250));
    for (int k = 0; k < 4; ++k) {
        Laser_rec& l = lasers->Get_laser(lasers->Spawn_at(e.pos->x, e.pos->y, 0.0, 10.0f, 10.0f));
        l.pos->x = e.pos->x;
        l.pos->y = e.pos->y;
        l.length = L;
        l.width = 10.0f;
        l.angle = k * (pi / 2);
        l.speed = 10.0f;
        l.orbit = 1;
        l.anchor_x = e.pos->x;
        l.anchor_y = e.pos->y;
        l.orbit_angle = k * (pi / 2);
        l.orbit_radius = L / 2;
        l.hits_on = 1;
        l.hit_ratio = 0.6f;
        l.step = k;
        l.draw_mode = 1.0f;
        l.kind = 1;
        l.is_protected = 1;
        l.graphic = e.bullet_graphic;
        l.colour = e.bullet_colour;
        l.owner = static_cast<int>(i);
        l.turn_divisor = 100.0f - 8.0f * static_cast<float>(level_offset);
        l.value = Bullet_value() + (k % 2 == 0 ? 10000 : 0);
        if (k == 0) sound(8);
    }
}

// A four-armed windmill of bullets that slide sideways off their arms.
void Enemy_control::Shot_213(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    if (c % 5 != 0) return;
    const int n = by_difficulty(difficulty, 2, 1, 4, 12);
    for (int a = 0; a < 4; ++a) {
        const double T = a * (pi / 2) + c * (pi / 50) - c * (pi / 425);
        for (int j = 0; j < n; ++j) {
            Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
            const double r = 50.0 * j + 10.0;
            place(b, e, r * std::cos(T), r * std::sin(T));
            b.angle = T + pi / 2;
            b.speed = 1.5f;
            b.kind = 0;
            b.grace = 0;
            b.draw_mode = 1.0f;
            flash(b);
        }
    }
    sound(39);
}

// A wall across the aim line whose bullets each aim at the player from their own place and leave
// together at age 60.
void Enemy_control::Shot_214(unsigned i) {
    const Enemy_rec& e = Rec(i);
    if (e.shot_frame % 100 != 0) return;
    const int d = difficulty;
    // The half width in tens of pixels: d 4 builds the wall of d 2, d 5 one of its own.
    const int h = by_difficulty(d, 3, 1, 5, 13);
    float launch = 0.6666667f * static_cast<float>(d) + 3.0f;
    if (d == 4) launch = 4.3333335f;
    if (d >= 5) launch = 9.666667f;
    const double A = Angle_enemy_to_player(i);
    for (int k = 0; k < 10 * h; ++k) {
        const int n = Fire_from_enemy(i);
        Bullet_rec& b = bullets->Rec(n);
        const double o = 50.0 * h - 10.0 * k;
        place(b, e, o * std::cos(A + pi / 2), o * std::sin(A + pi / 2));
        b.angle = Angle_bullet_to_player(static_cast<unsigned>(n));
        b.speed = 0.0f;
        b.kind = 20;
        b.grace = 200;
        b.work1 = launch;
        b.draw_mode = 1.0f;
        flash(b);
    }
    sound(39);
}

// A bullet a frame on an outward spiral, then after a pause on the reverse spiral.
void Enemy_control::Shot_215(unsigned i) {
    const Enemy_rec& e = Rec(i);
    const int c = e.shot_frame;
    const int m = c % 400;
    const bool outward = m < 100;
    if (!outward && (m < 200 || m >= 300)) return;
    const int d = difficulty;
    const int t = c % 200;
    const double p = outward ? t * (pi / 25) : -t * (pi / 25);
    float grow = 0.5f * static_cast<float>(d) + 0.5f;
    if (d == 4) grow = 1.5f;
    if (d >= 5) grow = 5.5f;
    const float r = grow * static_cast<float>(t) + 20.0f;
    Bullet_rec& b = bullets->Rec(Fire_from_enemy(i));
    place(b, e, r * std::cos(p), r * std::sin(p));
    b.angle = Angle_enemy_to_player(i);
    b.speed = 0.0f;
    b.kind = 20;
    b.grace = 200;
    // Below d 2 the launch speed is negative: those bullets back away from the point they aim at.
    b.work1 = static_cast<float>(d) + 2.0f - 4.0f;
    b.draw_mode = 1.0f;
    flash(b);
    sound(39);
}
