// Boss kind 7: bullets that hang still where they appear and then drop, bullets that run round the
// play area and weave upwards, and laser bars that swing across it. It never moves and never fires
// from where it stands.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

float fl(int L) { return static_cast<float>(L); }

// The graphic of bullet i of a volley: large, middle, small in turn.
int graphic_by_index(int i) {
    static constexpr int graphics[3] = {10, 19, 3};
    return graphics[i % 3];
}

// A still bullet placed at a point; the caller gives it what differs.
Bullet_rec& still_bullet(Boss_control& b, int i, float x, float y) {
    Bullet_rec& r = Fire(b, graphic_by_index(i)).r;
    r.angle = Half_pi;
    r.pos->x = x;
    r.pos->y = y;
    r.speed = 0.0f;
    r.colour = 6;
    return r;
}

// The drop: a bullet hangs still for its first 50 frames, then falls from a random start speed and
// brakes to the floor, where its fall speed flickers between the floor and one brake below it.
void drop(Boss_control& b, float start, float spread, float floor, float brake) {
    Walk_bullets(b, [&](int, Bullet_rec& r) {
        if (r.frame == 50) {
            const float v = Rand_sym_float(spread);
            r.vel->y = start + v;
        }
        if (r.frame < 50) return;
        if (r.vel->y >= floor)
            r.vel->y -= brake;
        else
            r.vel->y = floor;
    });
}

}  // namespace

void Boss_control::Pattern_7_0() {
    const int t = body1->t;
    const int L = level;
    const int P = 30 * (7 - L);
    const int c = t % P;
    double& x0 = body1->work[0];
    double& y0 = body1->work[1];
    if (c == 0) {
        x0 = Player_at(*this).x;
        const float dy = Rand_sym_float(50.0f);
        y0 = 100.0f + dy;
    }
    if (c % 2 == 0 && c < 20) {
        // A box round a point above where the player stood at the cycle start.
        for (int i = 0; i < 10; ++i) {
            const int dx = Rand_sym_int(18 * L + 50);
            const int dy = Rand_sym_int(5 * L + 70);
            Bullet_rec& r = still_bullet(*this, i, static_cast<float>(x0) + static_cast<float>(dx),
                                         static_cast<float>(y0) + static_cast<float>(dy));
            r.draw_mode = 1.0f;
            r.grace = 150;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    drop(*this, 5.0f, 3.0f, 2.0f, 0.1f);
}

void Boss_control::Pattern_7_1() {
    const int t = body1->t;
    const int L = level;
    const int P = 380 - 60 * L;
    const int c = t % P;
    const float h = static_cast<float>(50 - 6 * L);
    if (c % 2 == 0 && c < 50) {
        for (int i = 0; i <= L + 2; ++i) {
            // Anywhere within 250 px of the player but never right on top of it. The redraws stop
            // after the kit's bound and keep the last point: while loads are pending every draw is 0
            // and the point would be the player itself for ever.
            float x = 0.0f, y = 0.0f;
            for (int tries = 0; tries < 1000; ++tries) {
                const Float_pair p = Player_at(*this);
                const int dx = Rand_sym_int(250);
                const int dy = Rand_sym_int(250);
                x = p.x + static_cast<float>(dx);
                y = p.y + static_cast<float>(dy);
                const bool in_hole = p.x - h <= x && x < p.x + h && p.y - h <= y && y < p.y + h;
                if (!in_hole) break;
            }
            Bullet_rec& r = still_bullet(*this, i, x, y);
            r.grace = 200;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    drop(*this, 6.0f, 2.0f, 1.5f + 0.5f * fl(L), 0.25f);
}

void Boss_control::Pattern_7_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 120;
    double& x0 = body1->work[0];
    double& y0 = body1->work[1];
    if (c == 0) {
        const float dy = Rand_sym_float(50.0f);
        y0 = 50.0f + dy;
    }
    // The point sweeps from x = 20 to the right edge in 20 frames and stays there.
    if (c <= 20) x0 = (play_w - 20.0f) / 20.0f * static_cast<float>(c) + 20.0f;
    if (c % 3 == 0 && c < 20) {
        for (int i = 0; i <= L + 2; ++i) {
            const int dx = Rand_sym_int(50);
            const int dy = Rand_sym_int(50);
            Bullet_rec& r = still_bullet(*this, i, static_cast<float>(x0) + static_cast<float>(dx),
                                         static_cast<float>(y0) + static_cast<float>(dy));
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    drop(*this, 6.0f, 2.0f, 3.0f, 0.25f);
}

void Boss_control::Pattern_7_3() {
    const int t = body1->t;
    const int L = level;
    const int P = 50 * (4 - L);
    const int c = t % P;
    const int G = P / 2;
    double& mean = body1->work[0];
    double& third_leg = body1->work[1];
    mean = -Half_pi;
    auto leave = [&](int state, double angle) {
        Bullet_rec& r = Fire(*this, 3).r;
        r.pos->x = play_w / 2.0f;
        r.pos->y = 20.0f;
        r.colour = 6;
        r.state = state;
        r.angle = angle;
        r.speed = 6.0f;
        r.draw_mode = 1.0f;
        r.work3 = static_cast<float>(third_leg);
        r.value = Random_bullet_value();
        Flash(r);
        Sound(39);
    };
    if (c == 0) {
        const float d = Rand_sym_float(25.0f);
        third_leg = 30.0f + d;
    }
    if (c < G && c % 3 == 0) leave(3, 0.0);
    // A second draw for the second half, which only the two longest cycles reach.
    if (c == 100) {
        const float d = Rand_sym_float(25.0f);
        third_leg = 30.0f + d;
    }
    if (c >= G && c % 3 == 0) leave(4, Pi);
    const float gravity = 0.030000001f + fl(L) * 0.0066666664f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1 || r.state == 2) {
            r.angle = mean + Half_pi * std::sin(a * Pi / 20);
            if (r.pos->y < 0.0f) {
                // Past the top edge it stops and falls back with a sideways drift.
                r.state = 5;
                r.speed = 0.0f;
                const float drift = Rand_sym_float(2.0f);
                r.vel->x = drift;
            }
        }
        if (r.state == 3 || r.state == 4) {
            // Along the top, down the whole height, back towards the middle, then up weaving.
            if (a == 32) r.angle = Half_pi;
            if (a == 102) r.angle = r.state == 3 ? Pi : 0.0;
            if (static_cast<float>(a) >= r.work3 + 102.0f) r.state = r.state == 3 ? 1 : 2;
        }
        if (r.state == 5) {
            r.vel->y += gravity;
            if (r.vel->y >= 2.5f) r.vel->y = 2.5f;
        }
    });
}

void Boss_control::Pattern_7_4() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t < 50) {
        // Two warning marks run in from the bottom and the right edge along the centre lines. Each
        // mark's two jitters are drawn just before it starts (it draws one of its own as it starts).
        Effect_main& fx = Singleton<Effect_main>::Get();
        const int r1 = Rand_sym_int(10);
        const int r2 = Rand_sym_int(10);
        fx.Enter(10, W / 2.0f + static_cast<float>(r2),
                 H + 20.0f - 20.0f * static_cast<float>(t) + static_cast<float>(r1), 1.0, 0.0);
        const int r3 = Rand_sym_int(10);
        const int r4 = Rand_sym_int(10);
        fx.Enter(10, W + 20.0f - 20.0f * static_cast<float>(t) + static_cast<float>(r4),
                 H / 2.0f + static_cast<float>(r3), 1.0, 0.0);
    }
    if (t >= 50 && t < 250 && t % 5 == 0) {
        // Four bars laid along the centre lines, further out each volley; being protected they stay
        // even where they are laid beyond the far edge.
        const float n = static_cast<float>((t - 50) / 5);
        struct Bar {
            float x, y, length;
            double angle;
            int state;
        };
        const Bar bars[4] = {{W / 2.0f + 10.0f, 24.0f * n, 25.0f, 0.0, 1},
                             {W / 2.0f - 10.0f, H - 12.0f * n + 3.0f, 20.0f, 0.0, 2},
                             {24.0f * n, H / 2.0f + 10.0f, 20.0f, Half_pi, 3},
                             {W - 12.0f * n - 6.0f, H / 2.0f - 10.0f, 20.0f, Half_pi, 4}};
        for (const Bar& bar : bars) {
            Laser_rec& l = Spawn_laser(*this).r;
            l.pos->x = bar.x;
            l.pos->y = bar.y;
            l.length = bar.length;
            l.angle = bar.angle;
            l.state = bar.state;
            l.width = 10.0f;
            l.speed = 0.0f;
            l.colour = 6;
            l.graphic = 15;
            l.is_protected = 1;
            l.draw_mode = 1.0f;
            const int wait = Rand_sym_int(50);
            l.aux1 = 250.0f + static_cast<float>(wait);
            const int half = Rand_sym_int(50);
            l.aux2 = 400.0f + static_cast<float>(half) - 60.0f * fl(L);
            l.value = Random_bullet_value();
            if (bar.state == 4) Flash(l);
        }
        Sound(39);
    }
    // After its wait each bar jumps onto its centre line and swings across the play area, its length
    // pulsing twice a swing.
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        const float age = static_cast<float>(l.frame);
        if (age < l.aux1) return;
        const float u = age - l.aux1;
        const float s = static_cast<float>(std::sin(u * (Pi / l.aux2)));
        switch (l.state) {
            case 1:
                l.pos->x = W / 2.0f + W / 2.0f * s;
                break;
            case 2:
                l.pos->x = W / 2.0f - W / 2.0f * s;
                break;
            case 3:
                l.pos->y = H / 2.0f + H / 2.0f * s;
                break;
            case 4:
                l.pos->y = H / 2.0f - H / 2.0f * s;
                break;
            default:
                break;
        }
        l.length = 25.0f + std::fabs(35.0f * s);
    });
}
