// Boss kind 30: disc bullets that turn the bullets they sweep over into other pictures, the two circle
// zones beside the boss that the player's shots resize, and two huge areas that steer bullets.
#include <algorithm>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_shot = 39;
constexpr int Disc_graphic = -200;

// A shot's fields come first, then its value, its sound and its flash in the colour it was given.
template <class Fields>
Bullet_rec& shot(Boss_control& b, int graphic, int sound, Fields&& fields) {
    Bullet_rec& r = Fire(b, graphic).r;
    fields(r);
    r.value = b.Random_bullet_value();
    Sound(sound);
    Flash(r);
    return r;
}

// The disc sweeps over the bullets older than 60: an untouched one becomes graphic 3, a touched one
// graphic 7 drawn in colour 0. The age restarts at each change, so a bullet changes at most once a
// frame and waits 60 frames for the next.
void convert_pass(Boss_control& b, const Bullet_rec& disc) {
    for (int j = 0; j <= b.bullets->Highest_used(); ++j) {
        Bullet_rec& r = b.bullets->Rec(j);
        if (r.active <= 0 || r.frozen == 1 || r.frame < 60) continue;
        if (r.state != 2 && r.state != 3) continue;
        const bool swept =
            Hit_swept_circle_d(disc.pos->x, disc.pos->y, r.pos->x, r.pos->y, disc.scale,
                               b.bullets->Radius_of_graphic(r.graphic), disc.speed, disc.angle);
        if (!swept) continue;
        if (r.state == 2) {
            r.graphic = 3;
            r.state = 3;
        } else {
            r.graphic = 7;
            r.draw_mode = 0.0f;
            r.colour_override = 0;
            r.state = 4;
        }
        r.frame = 0;
    }
}

// A disc bullet of the given radius, speed and angle.
void disc(Boss_control& b, double scale, double angle, float speed, bool kept) {
    shot(b, Disc_graphic, Sound_laser_0, [&](Bullet_rec& r) {
        r.scale = scale;
        r.angle = angle;
        r.speed = speed;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.is_protected = kept ? 1 : 0;
    });
}

}  // namespace

void Boss_control::Pattern_30_0() {
    const int t = body1->t;
    const int L = level;
    if (t % ((6 - L) * 20) == 0) {
        const double o = Rand_sym_double(Two_pi);
        const int n = 20 * L + 40;
        for (int j = 0; j < n; ++j) {
            shot(*this, 10, Sound_shot, [&](Bullet_rec& r) {
                r.angle = Ring_angle(o, j, n);
                r.speed = 1.0f;
                r.state = 2;
                r.draw_mode = 1.0f;
            });
        }
    }
    if (t % 100 == 50) disc(*this, 50.0, Aim_from_boss(*this), 3.0f, false);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        r.scale -= static_cast<double>(0.1f);
        convert_pass(*this, r);
    });
}

void Boss_control::Pattern_30_1() {
    const int t = body1->t;
    const int L = level;
    if (t == 0) {
        zone_on[0] = 1;
        zone_on[1] = 1;
        Sound(Sound_laser_0);
        zone_circle[0].r = 200.0f;
        zone_circle[1].r = 200.0f;
    }
    const Float_pair at = Boss_at(*this);
    *zone_circle[0].centre = Float_pair{at.x + 200.0f, at.y};
    *zone_circle[1].centre = Float_pair{at.x - 200.0f, at.y};
    const int P = 190 - 30 * L;
    // A ring keeps its spacing along the zone's rim, so its count follows the zone's radius; the last
    // bullet comes while j is still below a count that is not whole.
    auto rings = [&](float spacing, int graphic, double offset, int state) {
        for (const Point_obj& z : zone_circle) {
            const Float_pair c = *z.centre;
            const float r = z.r;
            const float n = r / spacing * 5.0f;
            for (int j = 0; static_cast<float>(j) < n; ++j) {
                const double a = Two_pi * j / static_cast<double>(n);
                shot(*this, graphic, Sound_shot, [&](Bullet_rec& s) {
                    s.pos->x = static_cast<float>(c.x + r * std::cos(a));
                    s.pos->y = static_cast<float>(c.y + r * std::sin(a));
                    s.angle = a + offset;
                    s.speed = 1.0f;
                    s.colour = 2;
                    s.state = state;
                    s.draw_mode = 1.0f;
                    s.grace = 200;
                });
            }
        }
    };
    if (t >= 100 && t % P == 0) {
        const double o = Rand_sym_double(Pi / 50.0);
        rings(static_cast<float>(2 * L + 6), 3, o, 1);
    }
    if (t >= 100 && t % P == P / 2) {
        const double o = Rand_sym_double(Pi / 50.0);
        rings(static_cast<float>(6 * L + 18), 10, o + Pi, 0);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1 && r.frame < 100) r.angle += Pi / 200.0;
    });
}

void Boss_control::Pattern_30_2() {
    const int t = body1->t;
    const int L = level;
    if (t % (190 - 30 * L) == 0) {
        for (int k = 0; k < 15 * L + 45; ++k) {
            shot(*this, 10, Sound_shot, [&](Bullet_rec& r) {
                r.angle = Rand_sym_double(Half_pi) - Half_pi;
                r.speed = Rand_sym_float(2.0f) + 6.0f;
                r.state = 2;
                r.draw_mode = 3.0f;
                r.grace = 200;
            });
        }
    }
    if (t % ((6 - L) * 20) == 0) {
        const double aim = Aim_from_boss(*this);
        for (int k = 0; k < 3; ++k) disc(*this, 50.0, aim - Pi / 4.0 + k * Pi / 4.0, 3.0f, false);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.scale = std::max(r.scale - static_cast<double>(0.1f), 5.0);
            convert_pass(*this, r);
        } else if (r.state >= 2 && r.state <= 4) {
            r.speed = std::max(r.speed - 0.1f, 0.0f);
            r.vel->y = std::min(r.vel->y + 0.01f, 1.5f);
        }
    });
}

void Boss_control::Pattern_30_3() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    const double a = t * Pi / 750.0 - Half_pi;
    const double a2 = (t + 750) * Pi / 750.0 - Half_pi;
    const Float_pair R{W / 2.0f + 500.0f * static_cast<float>(std::cos(a)),
                       H / 2.0f + 500.0f * static_cast<float>(std::sin(a))};
    const Float_pair B{W / 2.0f + 500.0f * static_cast<float>(std::cos(a2)),
                       H / 2.0f + 500.0f * static_cast<float>(std::sin(a2))};
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Enter(75, R.x, R.y, 400.0, 150.0, 0.0, 0.0);
    fx.Enter(75, B.x, B.y, 550.0, 150.0, 2.0, 0.0);
    if (t == 0) {
        Start_body_move(W / 2.0f, H / 2.0f, 60, *body1);
        Sound(Sound_laser_0);
    }
    auto on_rim = [&](int n, int j, Bullet_rec& r) {
        const double d = Two_pi * j / n;
        r.pos->x = static_cast<float>(R.x + 400.0 * std::cos(d));
        r.pos->y = static_cast<float>(R.y + 400.0 * std::sin(d));
        return d;
    };
    if (t >= 100 && t % 100 == 50) {
        const double o = Rand_sym_double(Pi / 15.0);
        const int n = 5 * L + 15;
        for (int j = 0; j < n; ++j) {
            shot(*this, 12, Sound_shot, [&](Bullet_rec& r) {
                r.angle = Ring_angle(o, j, n);
                r.speed = 1.0f;
                r.colour = 0;
                r.state = 0;
                r.draw_mode = 1.0f;
                r.grace = 0;
            });
        }
    }
    if (t >= 100 && t % 100 == 0) {
        const double o = Rand_sym_double(Pi / 100.0);
        const int n = 40 * L + 80;
        for (int j = 0; j < n; ++j) {
            shot(*this, 3, Sound_shot, [&](Bullet_rec& r) {
                r.angle = on_rim(n, j, r) + o;
                r.speed = 1.5f;
                r.colour = 2;
                r.state = 1;
                r.draw_mode = 1.0f;
                r.grace = 0;
            });
        }
    }
    if (t >= 100 && t % 100 == 50) {
        const double o = Rand_sym_double(Pi / 50.0);
        const int n = 20 * L + 40;
        for (int j = 0; j < n; ++j) {
            shot(*this, 3, Sound_shot, [&](Bullet_rec& r) {
                r.angle = on_rim(n, j, r) + o + Pi;
                r.speed = 2.0f;
                r.colour = 1;
                r.state = 0;
                r.draw_mode = 0.0f;
                r.grace = 0;
            });
        }
    }
    const float push = 0.01f * static_cast<float>(L) + 0.03f;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const Point_obj& c = *bullets->Make_hit_circle(i);
        const float x = c.centre->x, y = c.centre->y;
        if (c.r + 400.0f >= std::sqrt((x - R.x) * (x - R.x) + (y - R.y) * (y - R.y)))
            r.angle = static_cast<double>(Atan2_float(R.y - y, R.x - x)) + Pi;
        if (c.r + 550.0f >= std::sqrt((x - B.x) * (x - B.x) + (y - B.y) * (y - B.y))) {
            r.angle = static_cast<double>(Atan2_float(B.y - y, B.x - x));
            r.speed += push;
        }
    });
}

void Boss_control::Pattern_30_4() {
    const int t = body1->t;
    const int L = level;
    if (t % 100 == 0) {
        const int n = 5 * L + 15;
        for (int j = 0; j < n; ++j) {
            shot(*this, 10, Sound_shot, [&](Bullet_rec& r) {
                r.angle = Ring_angle(0.0, j, n);
                r.speed = Rand_sym_float(0.5f) + 1.0f;
                r.state = 2;
                r.draw_mode = 1.0f;
            });
        }
    }
    if (t == 0) disc(*this, 20.0, Aim_from_boss(*this), 0.2f * static_cast<float>(L) + 0.9f, true);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        const int g = r.frame;
        r.angle = Aim_from(*this, r.pos->x, r.pos->y);
        r.scale += 0.75 * std::sin(g * Pi / 100.0);
        convert_pass(*this, r);
    });
}
