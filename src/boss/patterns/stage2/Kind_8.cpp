// Boss kind 8: a swaying, circling, spinning boss whose sprite tilts with it; fountains, turning
// rings, U-shaped volleys and cages round the player, and rings that spiral in onto the boss and burst.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

float fl(int L) { return static_cast<float>(L); }

// A bullet at rest, laid at a point and pointing along the angle it will leave by.
Bullet_rec& resting(Boss_control& b, float x, float y, double angle) {
    Bullet_rec& r = Fire_onto(b, 3, x, y);
    r.angle = angle;
    r.speed = 0.0f;
    r.colour = 0;
    r.state = 1;
    r.draw_mode = 1.0f;
    return r;
}

// A U about a centre: a half circle of 20 on the side of `facing`, then two straight sides of 14,
// 5 px apart, running back from the arc's ends. `each` finishes every bullet (its age, its value,
// its flash) in firing order.
template <class Each>
void lay_u(Boss_control& b, float cx, float cy, float radius, double facing, Each&& each) {
    for (int i = 0; i < 20; ++i) {
        const double a = i * Pi / 19 + facing - Pi / 2;
        each(resting(b, cx + radius * static_cast<float>(std::cos(a)),
                     cy + radius * static_cast<float>(std::sin(a)), facing));
    }
    for (int k = 0; k < 2; ++k) {
        const float sigma = k == 0 ? 1.0f : -1.0f;
        const double c = k == 0 ? 0.0 : Pi;
        const float ex = static_cast<float>(std::cos(facing + Pi / 2));
        const float ey = static_cast<float>(std::sin(facing + Pi / 2));
        const float dx = static_cast<float>(std::cos(facing + c));
        const float dy = static_cast<float>(std::sin(facing + c));
        for (int m = 1; m <= 14; ++m) {
            const float step = 5.0f * static_cast<float>(m) * sigma;
            each(resting(b, (cx - radius * sigma * ex) - step * dx, (cy - radius * sigma * ey) - step * dy,
                         facing));
        }
    }
}

}  // namespace

void Boss_control::Pattern_8_0() {
    const int t = body1->t;
    const int L = level;
    // The boss swings 150 px either side of the centre line, its sprite tilting with it.
    const float s = static_cast<float>(std::sin(t * Pi / 100));
    body1->pos->x = play_w * 0.5f + s * 150.0f;
    body1->angle = static_cast<double>(s) * Pi * 0.5;
    if (t % 35 == 0) {
        const int n = 5 * L + 15;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            const double tilt = Rand_sym_double(Pi / 10);
            r.angle = tilt - Pi / 2;
            const float dv = Rand_sym_float(1.0f);
            r.speed = dv + 3.0f;
            r.colour = 6;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
        }
        Sound(40);
    }
    const float gravity = 0.01f * fl(L) + 0.02f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.vel->y += gravity;
    });
}

void Boss_control::Pattern_8_1() {
    const int t = body1->t;
    const int L = level;
    double& phase = body1->work[0];
    double& rate = body1->work[1];
    if (t == 0) {
        phase = 1.0;
        rate = 0.0;
    }
    // The circling speeds up through four steps of every 1000 frames and never slows again.
    const int u = t % 1000;
    if (u < 200)
        rate += 0.03f;
    else if (u < 400)
        rate += 0.06f;
    else if (u < 600)
        rate += 0.09f;
    else if (u < 800)
        rate += 0.12f;
    phase += rate;
    const double phi = phase * Pi / 600;
    body1->pos->x = play_w * 0.5f - 120.0f * static_cast<float>(std::cos(phi));
    body1->pos->y = play_h * 0.5f - 120.0f * static_cast<float>(std::sin(phi));
    body1->angle = phi;
    if (t % (8 - L) == 0) {
        for (int i = 0; i < 12; ++i) {
            Bullet_rec& r = Fire(*this, 15).r;
            r.angle = t * Pi / 100 + i * Pi / 6;
            r.speed = 1.0f;
            r.colour = 6;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
        }
        Sound(40);
    }
}

void Boss_control::Pattern_8_2() {
    const int t = body1->t;
    const int L = level;
    const int P = 46 - 7 * L;
    if (t % P == 0) {
        const double aim = Aim_from_boss(*this);
        const double jitter = Rand_sym_double(Pi / 5);
        const double alpha = aim + jitter;
        const Float_pair at = Boss_at(*this);
        // The U about the boss, its curved end towards the player.
        lay_u(*this, at.x, at.y, 50.0f, alpha, [&](Bullet_rec& r) { r.value = Random_bullet_value(); });
        Sound(40);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1 && r.frame >= 0) r.speed += 0.1f;
    });
}

void Boss_control::Pattern_8_3() {
    const int t = body1->t;
    const int L = level;
    const int P = 270 - 40 * L;
    if (t % P == 0) {
        const int n = L + 4;
        const float R = 5.0f * static_cast<float>(12 - L);
        const double beta = Rand_sym_double(Two_pi);
        const Float_pair p = Player_at(*this);
        for (int j = 0; j < n; ++j) {
            // Cage j starts its life 5 j frames late, so the cages peel off one after the other; a
            // negative age also keeps the pool from culling it before it has begun.
            const double theta = Two_pi / n * j;
            const int start_age = -5 * j;
            lay_u(*this, p.x, p.y, R, theta + beta, [&](Bullet_rec& r) {
                r.frame = start_age;
                r.value = Random_bullet_value();
                Flash(r);
            });
        }
        Sound(40);
    }
    const float cap = fl(L) + 1.0f;
    auto speed_up = [&](Bullet_rec& r) {
        if (r.frame >= 30) r.speed += 0.1f;
        if (r.speed >= cap) r.speed = cap;
    };
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            speed_up(r);
            // Every edge is tested, so one beyond a corner is reflected twice. A bullet that
            // rebounds in this frame has had its speed-up already and gets no second one.
            if (r.pos->x >= play_w) {
                r.angle = Pi - r.angle;
                r.state = 2;
            }
            if (r.pos->y >= play_h) {
                r.angle = -r.angle;
                r.state = 2;
            }
            if (r.pos->y < 0.0f) {
                r.angle = -r.angle;
                r.state = 2;
            }
            if (r.pos->x < 0.0f) {
                r.angle = Pi - r.angle;
                r.state = 2;
            }
        } else if (r.state == 2) {
            speed_up(r);
        }
    });
}

void Boss_control::Pattern_8_4() {
    const int t = body1->t;
    const int L = level;
    const int P = 20 * (10 - L);
    const int Q = 410 - 80 * L;
    const int n = 2 * L + 9;
    const int K = Q / n;
    if (t == 0) Start_body_move(play_w * 0.5f, play_h * 0.5f, 30, *body1);
    if (t >= 30) body1->angle += Pi / 100;
    if (t >= 50 && (t % P == 0 || t % P == P / 2)) {
        // Volley B mirrors volley A, so its rings turn the other way about the boss.
        const float mirror = t % P == 0 ? 1.0f : -1.0f;
        const double beta = Rand_sym_double(Two_pi);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = Two_pi / n * i + beta;
            r.speed = 0.0f;
            r.colour = 6;
            r.state = 10 + i;
            r.draw_mode = 1.0f;
            r.grace = 500;
            r.work3 = static_cast<float>(beta);
            r.work4 = mirror;
            r.value = Random_bullet_value();
        }
        Sound(40);
    }
    const Float_pair at = Boss_at(*this);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const bool released = r.state == 1;
        if (r.state >= 10) {
            // A spiral in onto the boss: half a pixel closer each frame, a step round every two.
            const int h = r.frame / 2;
            const float radius = 300.0f - 0.5f * static_cast<float>(r.frame);
            const double phi = (K * r.state + h) * Two_pi / Q + r.work3;
            r.pos->x = static_cast<float>(at.x + std::cos(phi) * radius * r.work4);
            r.pos->y = static_cast<float>(at.y + std::sin(phi) * radius);
            if (h >= 300) {
                r.state = 1;
                r.graphic = 10;
                r.colour = 1;
            }
        }
        // Released on the boss, it bursts outwards from the next frame.
        if (released) r.speed = 2.0f;
    });
}
