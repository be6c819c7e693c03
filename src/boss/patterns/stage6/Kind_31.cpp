// Boss kind 31: harmless gate lasers that shape the field: a pair of squares that pass bullets from one
// to the other, an endless belt of bars down the sides, a dashed ring of bars; rows of falling bullets
// that turn back at the bottom; and two discs, the boss's and the player's, that pass bullets between
// them.
#include <array>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_shot = 39;
constexpr int Gate_graphic = 61;

// Phase 0's squares and phase 2's belt, set at their phase's t = 0 before any use.
int entry_laser = 0;
int exit_laser = 0;
std::array<bool, 10> row_on{};
std::array<std::array<int, 2>, 10> row_laser{};

// A shot in colour c: the colour, the value, the sound and the flash, in that order.
void shot_done(Boss_control& b, Bullet_rec& r, int colour) {
    r.colour = colour;
    r.value = b.Random_bullet_value();
    Sound(Sound_shot);
    Flash(r);
}

Bullet_rec& bullet_at(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.pos->x = x;
    r.pos->y = y;
    return r;
}

// A gate laser: harmless, never culled, drawn in its own way; the caller places it first.
template <class Fields>
int gate(Boss_control& b, Fields&& fields) {
    const Beam g = Spawn_laser(b);
    Laser_rec& l = g.r;
    l.graphic = Gate_graphic;
    l.speed = 0.0f;
    l.hits_on = 0;
    l.hit_ratio = 1.0f;
    l.draw_mode = 0.0f;
    l.is_protected = 1;
    l.colour_override = 0;
    fields(l);
    l.value = b.Random_bullet_value();
    Sound(Sound_laser_0);
    return g.i;
}

}  // namespace

void Boss_control::Pattern_31_0() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w;
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        entry_laser = gate(*this, [&](Laser_rec& l) {
            *l.pos = at;
            l.length = 2.0f;
            l.width = 2.0f;
            l.angle = 0.0;
            l.state = 1;
        });
        exit_laser = gate(*this, [&](Laser_rec& l) {
            *l.pos = Float_pair{W / 2.0f, at.y + 200.0f};
            l.length = 2.0f;
            l.width = 2.0f;
            l.angle = 0.0;
            l.state = 2;
        });
    }
    if (t > 30 && t % 50 == 0) {
        const double b = Ring_base();
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            for (int s = 1; s <= 2; ++s) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.angle = Ring_angle(b, i, n);
                r.speed = 11.0f;
                r.state = s;
                r.draw_mode = 1.0f;
                shot_done(*this, r, 6);
            }
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if ((l.state == 1 || l.state == 2) && l.frame < 100) {
            l.width += 1.98f;
            l.length += 1.98f;
        }
        if (i == entry_laser) {
            l.angle += Pi / 1000.0;
            const Laser_rec& out = lasers->Get_laser(exit_laser);
            // A bullet wholly out of the entry square comes out of the exit square at the same place
            // relative to its sides, heading away from it; only fired bullets pass, and only once.
            for (int j = 0; j <= bullets->Highest_used(); ++j) {
                Bullet_rec& r = bullets->Rec(j);
                if (r.active < 1 || (r.state != 1 && r.state != 2)) continue;
                if (Hit_circle_quad(*l.hit_quad, *bullets->Make_hit_circle(j))) continue;
                const float dx = l.pos->x - r.pos->x, dy = l.pos->y - r.pos->y;
                const float d = std::sqrt(dx * dx + dy * dy);
                const double a = static_cast<double>(Atan2_float(dy, dx)) - l.angle;
                r.pos->x = static_cast<float>(out.pos->x - std::cos(out.angle + a) * d);
                r.pos->y = static_cast<float>(out.pos->y - std::sin(out.angle + a) * d);
                r.angle = out.angle + a + Pi;
                r.state = 3;
                Bullet_rec& e = bullet_at(*this, 3, r.pos->x, r.pos->y);
                e.angle = r.angle + Pi;
                e.speed = 1.0f;
                e.state = 4;
                e.draw_mode = 1.0f;
                shot_done(*this, e, 6);
            }
        }
        if (l.state == 2) {
            l.pos->x = static_cast<float>(std::sin(l.frame * Pi / 500.0) * 100.0 + W / 2.0f);
            l.angle -= Pi / 800.0;
        }
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int k = r.frame;
        if (r.state >= 1 && r.state <= 3) {
            if (k < 10) r.speed -= 1.0f;
            if (k < 30) r.angle += r.state == 1 ? Pi / 200.0 : -Pi / 200.0;
        } else if (r.state == 4 && k >= 10) {
            const Laser_rec& out = lasers->Get_laser(exit_laser);
            if (!Hit_circle_quad(*out.hit_quad, *bullets->Make_hit_circle(i))) bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_31_1() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t % (20 * (6 - L)) == 0) {
        const float c = Rand_sym_float(200.0f);
        const float x0 = W / 2.0f + c;
        auto drop = [&](double x, double y) {
            Bullet_rec& r = bullet_at(*this, 3, static_cast<float>(x), static_cast<float>(y));
            r.angle = Half_pi;
            r.speed = 1.5f;
            r.state = 1;
            r.draw_mode = 2.0f;
            r.grace = 100;
            shot_done(*this, r, 0);
        };
        for (int k = 0; k < 10; ++k) drop(x0 + 80.0 * std::cos(k * Pi / 9.0), 60.0 * std::sin(k * Pi / 9.0));
        for (int k = 0; k < 30; ++k) {
            const double a = 3.0 * k * Pi / 29.0 - Half_pi;
            drop(x0 + 90.0f + 3.5 * k * std::cos(a), -90.0 + 3.0 * k * std::sin(a));
        }
        for (int k = 0; k < 30; ++k) {
            const double a = -Half_pi - 3.0 * k * Pi / 29.0;
            drop(x0 - 90.0f + 3.5 * k * std::cos(a), -90.0 + 3.0 * k * std::sin(a));
        }
    }
    if (t % (10 * (8 - L)) == 0) {
        const double b = Ring_base();
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 10).r;
            r.angle = Ring_angle(b, i, n);
            r.speed = 1.5f;
            r.state = 1;
            r.draw_mode = 2.0f;
            r.grace = 0;
            shot_done(*this, r, 1);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1 && r.pos->y >= H) {
            r.angle = -Half_pi;
            r.speed = 0.5f;
            r.draw_mode = 3.0f;
            r.frame = 0;
            r.state = 2;
        } else if (r.state == 2 && r.frame == 20 * L + 110) {
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_31_2() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    const float step = (H + 200.0f) / 4.0f;
    if (t == 0) {
        row_on.fill(false);
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 7; ++j) {
                row_laser[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                    gate(*this, [&](Laser_rec& l) {
                        l.pos->x = static_cast<float>(k) * W;
                        l.pos->y = static_cast<float>(j) * step - 2.0f * step;
                        l.length = 100.0f;
                        l.width = 10.0f;
                        l.angle = k == 0 ? 3.0 * Pi / 4.0 : Pi / 4.0;
                        l.speed = 1.0f;
                        l.use_move_angle = 1;
                        l.move_angle = Half_pi;
                        l.state = 1;
                    });
                row_on[static_cast<std::size_t>(j)] = true;
            }
        }
    }
    if (t % (4 * (7 - L)) == 0) {
        for (std::size_t j = 0; j < row_on.size(); ++j) {
            if (!row_on[j]) continue;
            for (std::size_t k = 0; k < 2; ++k) {
                // The bar may be gone; its slot still holds where it was.
                const Laser_rec& bar = lasers->Get_laser(row_laser[j][k]);
                Bullet_rec& r = bullet_at(*this, 3, bar.pos->x, bar.pos->y);
                r.vel->y = bar.speed;
                r.angle = k == 0 ? bar.angle - Half_pi : bar.angle + Half_pi;
                r.speed = 1.5f;
                r.state = j % 2 == 0 ? 1 : 2;
                r.draw_mode = 2.0f;
                r.grace = 300;
                r.is_protected = 0;
                shot_done(*this, r, 6);
            }
        }
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1 && l.pos->y >= H) l.pos->y = -(H + 200.0f) / 2.0f;
    });
}

void Boss_control::Pattern_31_3() {
    const int t = body1->t;
    const int L = level;
    const int m = t % 1500;
    float r1, r2;
    if (t < 60) {
        r1 = static_cast<float>(t) * 4.1666665f;
        r2 = 2.5f * static_cast<float>(t);
    } else {
        const double u = (t - 60) * Pi / 750.0;
        r1 = static_cast<float>(100.0 * std::sin(u) + 250.0);
        r2 = static_cast<float>(50.0 * std::cos(u) + 100.0);
    }
    const Float_pair at = Boss_at(*this);
    const Float_pair p = Player_at(*this);
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Enter(75, at.x, at.y, r1, 150.0, 3.0, 0.0);
    fx.Enter(75, p.x, p.y, r2, 150.0, 2.0, 0.0);
    if (t == 0) Sound(Sound_laser_0);
    auto fire = [&](int graphic, double angle, float speed) {
        Bullet_rec& r = Fire(*this, graphic).r;
        r.angle = angle;
        r.speed = speed;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.grace = 9999;
        r.is_protected = 0;
        shot_done(*this, r, 0);
    };
    const float fL = static_cast<float>(L);
    if (m <= 599 && t % (2 * (8 - L)) == 0) {
        (void)Rand_sym_double(Two_pi);  // drawn and never used; the sequence keeps it
        if (m <= 299)
            fire(12, t * Pi / 150.0, 0.3f * fL + 1.1f);
        else
            fire(12, -t * Pi / 150.0, 0.4f * fL + 0.8f);
    }
    if (m == 700 || m == 750 || m == 800 || m == 850) body1->work[0] = Rand_sym_double(Two_pi);
    if (m >= 700 && m <= 899 && m % (4 - L) == 0) {
        for (int i = 0; i <= L; ++i) {
            const double spread = Rand_sym_double(Pi / 10.0);
            fire(3, body1->work[0] + spread, 0.3f * fL + 1.1f);
        }
    }
    // The ring of 1000 keeps the step of a ring of L + 2, so its later bullets repeat directions.
    if (m == 1000) {
        const double b = Ring_base();
        for (int i = 0; i < 2 * L + 3; ++i) fire(15, b + i * Two_pi / (L + 2), 0.2f * fL + 1.4f);
    }
    if (m >= 1100 && m <= 1299 && m % (6 - L) == 0) {
        const double angle = Rand_sym_double(Two_pi);
        fire(3, angle, 0.2f * fL + 0.9f);
    }
    if (m == 1400) {
        const double b = Ring_base();
        for (int i = 0; i < L + 2; ++i) fire(10, Ring_angle(b, i, L + 2), 0.2f * fL + 1.4f);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const Point_obj& c = *bullets->Make_hit_circle(i);
        const float dx = c.centre->x - at.x, dy = c.centre->y - at.y;
        if (!(std::sqrt(dx * dx + dy * dy) > c.r + r1)) return;
        const double a = static_cast<double>(Atan2_float(r.pos->y - at.y, r.pos->x - at.x));
        r.pos->x = static_cast<float>(p.x + r2 * std::cos(a));
        r.pos->y = static_cast<float>(p.y + r2 * std::sin(a));
        r.state = 2;
        r.angle += Pi;
        r.frame = 0;
        r.grace = 200;
    });
}

void Boss_control::Pattern_31_4() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 10; ++j) {
                const int n = 10 * k + j;
                gate(*this, [&](Laser_rec& l) {
                    l.pos->x = static_cast<float>(W / 2.0f + 200.0 * std::cos(n * Pi / 10.0));
                    l.pos->y = static_cast<float>(H / 2.0f + 200.0 * std::sin(n * Pi / 10.0));
                    l.length = 50.0f;
                    l.width = 10.0f;
                    l.angle = n * Pi / 10.0;
                    l.state = 1;
                    l.aux1 = static_cast<float>(n);
                });
            }
        }
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        const int k = l.frame;
        const double theta = l.aux1 * Pi / 10.0 + k * Pi / 150.0;
        const float r = k < 100 ? 2.5f * static_cast<float>(k) : 250.0f;
        l.pos->x = static_cast<float>(W / 2.0f + r * std::cos(theta));
        l.pos->y = static_cast<float>(H / 2.0f + r * std::sin(theta));
        l.angle = static_cast<double>(Atan2_float(H / 2.0f - l.pos->y, W / 2.0f - l.pos->x)) + Half_pi;
        if (k >= 100 && k % (53 - 10 * L) == 0) {
            Bullet_rec& b = bullet_at(*this, 3, l.pos->x, l.pos->y);
            b.angle = l.angle - Half_pi;
            b.speed = 0.1f * static_cast<float>(L) + 0.7f;
            b.state = 1;
            b.draw_mode = 2.0f;
            b.grace = 100;
            b.is_protected = 0;
            shot_done(*this, b, 6);
        }
    });
}
