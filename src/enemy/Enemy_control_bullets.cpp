// Enemy-bullet behaviours: per-frame steering rules a shot pattern gives a bullet through its kind.
// Each sees the bullet before the pool moves it; "age" is the bullet's frame at the call.
#include <algorithm>
#include <cmath>

#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "services/Sound_control.h"

namespace {

constexpr double pi = 3.141592653589;
constexpr double pi_2 = pi / 2;
constexpr double pi_3 = pi / 3;
constexpr double pi_5 = pi / 5;
constexpr double pi_15 = pi / 15;
constexpr double pi_20 = pi / 20;
constexpr double pi_25 = pi / 25;
constexpr double pi_80 = pi / 80;
constexpr double pi_100 = pi / 100;
constexpr double pi_120 = pi / 120;

// A value by difficulty: the line a + b d for 0-3, then its own values at 4 and 5.
float by_difficulty(int d, float a, float b, float at4, float at5) {
    if (d == 4) return at4;
    if (d >= 5) return at5;
    return a + b * static_cast<float>(d);
}

// The weave of kinds 3 and 4 (and of 5 and 10 in their first two states).
void weave(Bullet_rec& b) {
    const double s = std::sin((b.frame + 20) * pi_20) * pi_15;
    if (b.state == 0) b.angle -= s;
    if (b.state == 1) b.angle += s;
}

// Kinds 6 and 8: turn to one side for 70 frames while gaining speed.
void curl(Bullet_rec& b, float gain) {
    if (b.frame >= 70 || (b.state != 1 && b.state != 2)) return;
    b.angle += b.state == 1 ? pi_25 : -pi_25;
    b.speed += gain;
}

// Ten frames of push along the heading's left normal from age 70, ten frames back from age 90; sense -1
// pushes to the other side.
void push(Bullet_rec& b, float sense) {
    float k = 0.0f;
    if (b.frame >= 70 && b.frame <= 79) k = 0.4f * sense;
    if (b.frame >= 90 && b.frame <= 99) k = -0.4f * sense;
    if (k == 0.0f) return;
    b.vel->x += k * static_cast<float>(std::cos(b.angle + pi_2));
    b.vel->y += k * static_cast<float>(std::sin(b.angle + pi_2));
}

}  // namespace

// Kind 1: brakes to a floor speed and holds it.
void Enemy_control::Bullet_301(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    const float floor = by_difficulty(difficulty, 3.0f, 1.0f, 5.0f, 11.0f);
    if (b.speed > floor)
        b.speed -= 0.5f;
    else
        b.speed = floor;
}

// Kinds 2 and 9: a hard brake over the first ten frames.
void Enemy_control::Bullet_302(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame < 10) b.speed -= 1.0f;
}

// Kinds 3 and 4.
void Enemy_control::Bullet_303(unsigned i) { weave(bullets->Rec(static_cast<int>(i))); }

// Kinds 5 and 10: the weave, or in state 2 the brake of kind 2.
void Enemy_control::Bullet_305(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    weave(b);
    if (b.state == 2 && b.frame < 10) b.speed -= 1.0f;
}

void Enemy_control::Bullet_306(unsigned i) {
    curl(bullets->Rec(static_cast<int>(i)), (0.4f * static_cast<float>(difficulty) + 1.3f) / 70.0f);
}

// Kinds 7 and 11.
void Enemy_control::Bullet_307(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame < 10) b.speed -= 1.4f;
}

void Enemy_control::Bullet_308(unsigned i) { curl(bullets->Rec(static_cast<int>(i)), 1.0f / 28.0f); }

// Kind 12: brakes past zero, waits, then speeds up to a cruise while curving for 100 frames.
void Enemy_control::Bullet_312(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    const int age = b.frame;
    if (age < 10) b.speed -= 1.5f;
    if (age >= 50) {
        const float cruise = 0.3f * static_cast<float>(difficulty) + 0.9f;
        if (b.speed < cruise)
            b.speed += 0.1f;
        else
            b.speed = cruise;
    }
    if (age >= 50 && age < 150) {
        if (b.state == 1) b.angle += pi_100;
        if (b.state == 2) b.angle -= pi_100;
    }
}

// Kind 13: falls.
void Enemy_control::Bullet_313(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    float g;
    if (difficulty == 4)
        g = 0.026666665f;
    else if (difficulty >= 5)
        g = 0.08666666f;
    else
        g = static_cast<float>(difficulty) / 150.0f + 0.02f;
    b.vel->y += g;
}

// Kinds 14 and 15: speed up from age 50 and step aside and back, to either side.
void Enemy_control::Bullet_314(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame >= 50) b.speed += by_difficulty(difficulty, 0.02f, 0.04f, 0.1f, 0.42f);
    push(b, 1.0f);
}

void Enemy_control::Bullet_315(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame >= 50) b.speed += by_difficulty(difficulty, 0.02f, 0.04f, 0.1f, 0.42f);
    push(b, -1.0f);
}

// Kind 16: at age 100 it turns on the player with a new picture and speed.
void Enemy_control::Bullet_316(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame != 100) return;
    b.speed = by_difficulty(difficulty, 8.0f, 1.0f, 10.0f, 14.0f);
    b.angle = Angle_bullet_to_player(i);
    b.graphic = 15;
}

// Kind 17: a drift given by the pattern (distance w1 along angle w2 per frame) and a slow curve.
void Enemy_control::Bullet_317(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    b.pos->x += b.work1 * static_cast<float>(std::cos(b.work2));
    b.pos->y += b.work1 * static_cast<float>(std::sin(b.work2));
    b.speed += 0.003f;
    b.angle += pi_120;
}

// Kind 18: accelerates from the age in its first work value.
void Enemy_control::Bullet_318(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (static_cast<float>(b.frame) >= b.work1)
        b.speed += by_difficulty(difficulty, 0.01f, 0.005f, 0.02f, 0.06f);
}

// Kind 19: circles the enemy whose index is its first work value at the radius in its second, in the
// ring slot of its state; once that enemy is gone it flies off along its last heading.
void Enemy_control::Bullet_319(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    const Enemy_rec& e = Rec(static_cast<unsigned>(static_cast<int>(b.work1)));
    if (e.state == 1) {
        const double phi = b.state * pi_5 + b.frame * pi_80;
        const float r = b.work2;
        b.pos->x = e.pos->x + r * static_cast<float>(std::cos(phi));
        b.pos->y = e.pos->y + r * static_cast<float>(std::sin(phi));
        b.angle = b.state * pi_5 + b.frame * pi_100 - pi_2;
    } else {
        b.speed = by_difficulty(difficulty, 1.0f, 1.0f, 2.0f, 11.0f);
    }
}

// Kind 20: takes the speed in its first work value at age 60.
void Enemy_control::Bullet_320(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame == 60) b.speed = b.work1;
}

// Kind 21: at age 60 it splits into three slow plain bullets pi/3 apart.
void Enemy_control::Bullet_321(unsigned i) {
    if (bullets->Rec(static_cast<int>(i)).frame != 60) return;
    for (int k = 0; k < 3; ++k) {
        const int n = Fire_bullet(0.0f, 0.0f, 0, 0, 0);
        // Firing may grow the pool: the parent is looked up again each time.
        const Bullet_rec& p = bullets->Rec(static_cast<int>(i));
        Bullet_rec& c = bullets->Rec(n);
        c.pos->x = p.pos->x;
        c.pos->y = p.pos->y;
        c.graphic = 3;
        c.colour = p.colour;
        c.angle = p.angle - pi_3 + k * pi_3;
        c.speed = 1.0f;
        c.draw_mode = 1.0f;
        c.kind = 0;
        c.state = 0;
        Singleton<Effect_main>::Get().Enter(11, c.pos->x, c.pos->y, 1.0, p.colour);
        Singleton<Sound_control>::Get().Play_se(39, 255);
    }
    bullets->Remove_unless_protected(static_cast<int>(i));
}

// Kind 22: from age 60 it eases up to the speed in its first work value, or drops to it at once.
void Enemy_control::Bullet_322(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame < 60) return;
    if (b.work1 > b.speed)
        b.speed += 0.1f;
    else
        b.speed = b.work1;
}

// Kinds 23 and 24: the side steps of 14 and 15 with a gentler acceleration.
void Enemy_control::Bullet_323(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame >= 50) b.speed += 0.07f + 0.02f * static_cast<float>(difficulty - 3);
    push(b, 1.0f);
}

void Enemy_control::Bullet_324(unsigned i) {
    Bullet_rec& b = bullets->Rec(static_cast<int>(i));
    if (b.frame >= 50) b.speed += 0.07f + 0.02f * static_cast<float>(difficulty - 3);
    push(b, -1.0f);
}
