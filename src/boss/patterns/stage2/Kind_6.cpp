// Boss kind 6: weaving pairs beside a stored aim, curling spirals from the centre, sweeping sprays,
// and curtains of swaying bullets that fall from above the play area.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// The short hop: 80 px to a point in the upper band.
void short_hop(Boss_control& b, int frames) {
    Random_move(b, 30.0f, 50.0f, b.play_w - 30.0f, 120.0f, 80.0f, frames);
}

// A bullet at the boss with the random value drawn after its other fields.
Bullet_rec& shot(Boss_control& b, int graphic, int colour, int state, double angle, float speed, int grace,
                 float draw_mode) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.colour = colour;
    r.state = state;
    r.angle = angle;
    r.speed = speed;
    r.grace = grace;
    r.draw_mode = draw_mode;
    r.value = b.Random_bullet_value();
    return r;
}

// The weave: a turn every frame by a sine of the age, so the bullet snakes about its mean direction.
double weave_turn(int age, double f) { return std::sin((age + 20) * f) * Pi / 15; }

// The sway and fall of a bullet that has no speed of its own: it moves itself sideways by a sine of
// its age and down by the fall, and its sprite rocks as in the weave.
void sway_and_fall(Bullet_rec& r, float sway, bool right, float fall) {
    const float s = static_cast<float>(std::sin((r.frame + 10) * Pi / 20));
    if (right)
        r.pos->x += sway * s;
    else
        r.pos->x -= sway * s;
    r.pos->y += fall;
    const double rock = weave_turn(r.frame, Pi / 20);
    r.angle += right ? -rock : rock;
}

// A curtain of four columns 30 px apart, starting above the play area, the later ones higher up.
void curtain(Boss_control& b, float x, int s) {
    struct Place {
        float dx, y0, dy;
        int state;
        double angle;
        int grace;
    };
    const Place places[4] = {{-15.0f, 0.0f, -4.0f, 0, 0.0, 500},
                             {15.0f, 0.0f, -3.0f, 1, Pi, 100},
                             {15.0f, -100.0f, -2.0f, 0, 0.0, 500},
                             {-15.0f, -60.0f, -3.0f, 1, Pi, 100}};
    for (const Place& p : places) {
        Bullet_rec& r = Fire(b, 10).r;
        r.pos->x = x + p.dx;
        r.pos->y = p.y0 + p.dy * static_cast<float>(s);
        r.colour = 4;
        r.state = p.state;
        r.angle = p.angle;
        r.speed = 0.0f;
        r.grace = p.grace;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        if (&p == &places[3]) Flash(r);
    }
    Sound(39);
}

// A stream of three falling from above a curtain, faster the later in its run.
void stream(Boss_control& b, float x, int s, int graphic) {
    for (int i = 0; i < 3; ++i) {
        Bullet_rec& r = Fire(b, graphic).r;
        const int tint = Rand_upto(2);
        r.colour = 3 + tint;
        r.state = 3;
        r.pos->x = x - 4.0f + 10.0f * static_cast<float>(i);
        r.pos->y = i == 1 ? -10.0f : -20.0f;
        r.angle = Half_pi;
        r.speed = 3.0f + static_cast<float>(s) * 0.125f;
        r.grace = 100;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Flash(r);
    }
    Sound(40);
}

}  // namespace

void Boss_control::Pattern_6_0() {
    const int t = body1->t;
    const int L = level;
    const int s = t % 150;
    const int n = 4 * L + 8;
    double& aim = body1->work[0];
    if (s == 80) short_hop(*this, 80);
    if (s == 0) aim = Aim_from_boss(*this);
    if (t % 50 == 0) {
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j < 3; ++j) {
                Bullet_rec& r =
                    shot(*this, 12, 5, 2, Two_pi * i / n, 2.0f + 0.5f * static_cast<float>(j), 100, 1.0f);
                if (i == 0) Flash(r);
            }
        }
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.colour = 5;
            r.state = 2;
            r.angle = Two_pi * i / n + Pi / 20;
            r.speed = 2.5f;
            r.grace = 100;
            r.draw_mode = 1.0f;
            r.value = Alt_value(*this, i);
            if (i == 0) Flash(r);
        }
        Sound(39);
    }
    if (t % 5 == 0) {
        // The pairs leave on both sides of the stored aim, each leaning towards it; a level opens one
        // more window of faster pairs.
        struct Window {
            int level, from, to;
            float first, second;
        };
        static constexpr Window windows[4] = {{0, 0, 49, 4.0f, 6.0f},
                                              {1, 30, 79, 7.0f, 9.0f},
                                              {2, 60, 109, 10.0f, 12.0f},
                                              {3, 70, 119, 13.0f, 15.0f}};
        for (const Window& w : windows) {
            if (L < w.level || s < w.from || s > w.to) continue;
            shot(*this, 15, 4, 0, aim - Pi / 2 + Pi / 13, w.first, 100, 1.0f);
            Bullet_rec& r = shot(*this, 15, 4, 1, aim + Pi / 2 - Pi / 13, w.second, 100, 1.0f);
            Sound(40);
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) r.angle -= weave_turn(r.frame, Pi / 20);
        if (r.state == 1) r.angle += weave_turn(r.frame, Pi / 20);
    });
}

void Boss_control::Pattern_6_1() {
    const int t = body1->t;
    const int L = level;
    const int h = t % 1200;
    if (t == 0) *body1->pos = Float_pair{play_w / 2.0f, play_h / 2.0f};
    // One five-armed spiral per level, each turning at its own rate, one way for 600 frames and back
    // for the next 600.
    static constexpr double rates[4] = {Pi / 1000, Pi / 750, Pi / 500, Pi / 400};
    const bool first_half = h < 600;
    const int sense = first_half ? 1 : -1;
    for (int k = 0; k <= L; ++k) {
        const bool sparse = t % 15 == 0 && t % 200 >= 100;
        const bool dense = t % 5 == 0 && t % 200 < 100;
        if (!sparse && !dense) continue;
        const bool flash = first_half || (k == 0 && sparse);
        for (int i = 0; i < 5; ++i) {
            Bullet_rec& r =
                shot(*this, 3, 3, first_half ? 0 : 1, Two_pi * i / 5 + sense * t * rates[k], 3.0f, 0, 3.0f);
            if (flash) Flash(r);
        }
        Sound(sparse ? 39 : 40);
    }
    // A sharp curl one way for 50 frames, then a gentler one back, speeding up all the while.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0 && r.state != 1) return;
        const double dir = r.state == 0 ? 1.0 : -1.0;
        r.speed += 0.02f;
        if (r.frame < 50)
            r.angle += dir * (Pi / 50);
        else
            r.angle -= dir * (Pi / 75);
        if (r.frame > 70) r.graphic = 10;
    });
}

void Boss_control::Pattern_6_2() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 500;
    double& aim = body1->work[0];
    if (u == 80) short_hop(*this, 80);
    if (u == 180) short_hop(*this, 20);
    if (u == 250) short_hop(*this, 30);
    if (u == 130 || u == 200) aim = Aim_from_boss(*this);
    if (u < 100 && t % 10 == 0) {
        const int n = 10 * (L + 1);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, i % 3 == 0 ? 10 : 3).r;
            const int tint = Rand_upto(1);
            r.colour = 3 + tint;
            r.state = 2;
            const double jitter = Rand_sym_double(Pi / 30);
            r.angle = jitter + Two_pi * i / n + t * Pi / 300;
            r.speed = 3.0f;
            r.grace = 0;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
        }
        Sound(39);
    }
    // Rings of ten on both sides of the stored aim; count 20 doubles every direction.
    auto offset_rings = [&](int count, bool with_d) {
        for (int i = 0; i < count; ++i) {
            Bullet_rec& r = shot(*this, 8, 4, 0, aim - Pi / 2 + Pi / 13 + i * Pi / 5, 6.0f, 0, 1.0f);
            if (i == 0) Flash(r);
        }
        if (with_d) {
            for (int i = 0; i < count; ++i) {
                Bullet_rec& r = shot(*this, 8, 4, 1, aim + Pi / 2 - Pi / 13 + i * Pi / 5, 6.0f, 0, 1.0f);
                if (i == 0) Flash(r);
            }
        }
        Sound(40);
    };
    if (u >= 130 && u <= 179 && t % 5 == 0) offset_rings(10, L >= 1);
    if (L >= 2 && u >= 200 && u <= 249 && t % 5 == 0) offset_rings(20, true);
    const int sweep = 750 - 100 * L;
    if (u >= 280 && u <= 479) {
        // Ten ways turning one way for 100 frames and back for the next 100.
        for (int i = 0; i < 10; ++i) {
            const double angle = u < 380
                                     ? aim + i * Pi / 5 + (u - 280) * Two_pi / sweep
                                     : aim + i * Pi / 5 + 100 * Two_pi / sweep - (u - 380) * Two_pi / sweep;
            Flash(shot(*this, 10, 4, 2, angle, 6.0f, 0, 1.0f));
        }
        Sound(40);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) r.angle -= weave_turn(r.frame, Pi / 20);
        if (r.state == 1) r.angle += weave_turn(r.frame, Pi / 15);
    });
}

void Boss_control::Pattern_6_3() {
    Pattern_state::Kind_6& curtains = kept.kind_6;
    const int t = body1->t;
    const int L = level;
    const int P = 80 * (6 - L);
    const int s = t % P;
    const int G = P / 2;
    const int s2 = s - G;
    if (t == 0) {
        curtains.x_1 = 0.0f;
        curtains.x_2 = 0.0f;
    }
    // Each curtain takes the player's x at the start of its half cycle, before anything reads it.
    if (s == 0) curtains.x_1 = Player_at(*this).x - 5.0f;
    if (s == G) curtains.x_2 = Player_at(*this).x - 5.0f;
    if (t % 3 == 0 && s >= 26 && s <= 149) curtain(*this, curtains.x_1, s);
    if (s < 120) stream(*this, curtains.x_1, s, 10);
    if (t % 3 == 0 && s >= 266 - 40 * L && s <= 389 - 40 * L) curtain(*this, curtains.x_2, s2);
    if (s >= G && s < G + 120) stream(*this, curtains.x_2, s2, 19);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) sway_and_fall(r, 10.0f, true, 8.0f);
        if (r.state == 1) sway_and_fall(r, 5.0f, false, 8.0f);
        if (r.state == 3) r.speed += 0.1f;
    });
    if (t <= 100) return;
    const int Q = 10 * (10 - L);
    const double alpha = Aim_from_boss(*this);
    if (t % Q == 0) {
        const int n = 3 * (L + 2);
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < 3; ++i) {
                Bullet_rec& r = shot(*this, 19, 3 + i, 2, alpha + Two_pi * j / n - Pi / 100 + i * Pi / 100,
                                     2.0f, 0, 1.0f);
                if (j == 0) Flash(r);
            }
        }
        Sound(39);
    } else if (t % Q == Q / 2) {
        // Half a step off the aim line.
        const int n = 4 * L + 8;
        for (int j = 0; j < n; ++j) {
            for (int i = 0; i < 3; ++i) {
                Bullet_rec& r = shot(*this, 10, i == 1 ? 2 : 0, 2,
                                     alpha + Two_pi * (j + 0.5) / n - Pi / 100 + i * Pi / 100, 2.0f, 0, 1.0f);
                if (j == 0) Flash(r);
            }
        }
        Sound(39);
    }
}

void Boss_control::Pattern_6_4() {
    const int t = body1->t;
    const int L = level;
    const int m = t % 120;
    if (t % 4 == 0) {
        // Rows from fixed columns above the play area, each starting higher through the cycle; the
        // middle columns join once the first rows are under way.
        struct Row_bullet {
            float x, y0;
            int state;
            double angle;
            int grace;
            float draw_mode;
            bool late;
        };
        static constexpr Row_bullet row[8] = {
            {38.0f, -20.0f, 7, 0.0, 500, 1.0f, false}, {28.0f, -20.0f, 4, Pi, 100, 1.0f, false},
            {118.0f, -60.0f, 1, Pi, 100, 3.0f, true},  {118.0f, -20.0f, 0, Pi, 100, 3.0f, true},
            {260.0f, -60.0f, 0, 0.0, 100, 3.0f, true}, {260.0f, -20.0f, 1, 0.0, 100, 3.0f, true},
            {340.0f, -20.0f, 6, Pi, 100, 1.0f, false}, {350.0f, -20.0f, 5, 0.0, 500, 1.0f, false}};
        Bullet_rec* last = nullptr;
        for (const Row_bullet& p : row) {
            if (p.late && t < 20) continue;
            Bullet_rec& r = Fire(*this, 10).r;
            r.pos->x = p.x;
            r.pos->y = p.y0 - static_cast<float>(m);
            r.colour = 4;
            r.state = p.state;
            r.angle = p.angle;
            r.speed = 0.0f;
            r.grace = p.grace;
            r.draw_mode = p.draw_mode;
            r.value = Random_bullet_value();
            last = &r;
        }
        Sound(40);
        Flash(*last);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        switch (r.state) {
            case 0:
                sway_and_fall(r, 5.0f, true, 2.0f);
                break;
            case 1:
                sway_and_fall(r, 5.0f, false, 2.0f);
                break;
            case 4:
                sway_and_fall(r, 10.0f, false, 3.0f);
                break;
            case 5:
                sway_and_fall(r, 10.0f, true, 3.0f);
                break;
            case 6:
                sway_and_fall(r, 5.0f, false, 3.0f);
                break;
            case 7:
                sway_and_fall(r, 5.0f, true, 3.0f);
                break;
            case 3:
                r.vel->y += 0.05f;
                if (r.vel->y >= 6.0f) r.vel->y = 6.0f;
                break;
            default:
                break;
        }
    });
    if (t < 100) return;
    if (t % (L + 1) == 0) {
        // From above, always slanting towards the middle.
        Bullet_rec& r = Fire(*this, 12).r;
        const float dx = Rand_sym_float(200.0f);
        r.pos->x = play_w / 2.0f + dx;
        r.pos->y = -20.0f;
        r.colour = t % 8 == 0 ? 3 : 4;
        r.state = 2;
        r.graphic = 12;
        r.angle = r.pos->x < play_w / 2.0f ? Pi / 4 : 3 * Pi / 4;
        const float dv = Rand_sym_float(1.0f);
        r.speed = 2.5f + dv;
        r.grace = 0;
        r.draw_mode = 3.0f;
        r.value = Random_bullet_value();
        Sound(40);
        Flash(r);
    }
    if (t >= 200 && t % 100 == 0) {
        const double alpha = Aim_from_boss(*this);
        for (int j = 0; j < 12; ++j) {
            for (int i = 0; i <= L + 1; ++i) {
                Bullet_rec& r = shot(*this, 10, 5, 2, alpha + j * Pi / 6 - (L + 2) * Pi / 100 + i * Pi / 50,
                                     2.0f, 0, 3.0f);
                if (j == 0) Flash(r);
            }
        }
        Sound(39);
    }
    if (t % (11 - L) == 0) {
        // The fountain: up within pi/10 of the vertical; the walk's gravity brings it down from the
        // next frame on.
        Bullet_rec& r = Fire(*this, 3).r;
        r.colour = t % 10 == 0 ? 0 : 2;
        r.state = 3;
        r.vel->x = 0.0f;
        r.vel->y = 0.0f;
        const double tilt = Rand_sym_double(Pi / 10);
        r.angle = tilt - Pi / 2;
        r.speed = 3.0f;
        r.grace = 0;
        r.draw_mode = 3.0f;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(40);
    }
}
