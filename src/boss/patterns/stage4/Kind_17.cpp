// Boss kind 17: bullets that brake, fall, bounce and split on the walls, closing warning lines that
// flare into beams, orbiters circling the player and bullets that re-aim each time they leave.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr double Spread = 0.6283185307178;  // pi/5, the random spread of a wall split's copies

// What a wall split needs of its parent, taken before the first copy is fired: the copies take the
// first free slots, and once the parent is removed one of them may reuse its record.
struct Parent {
    Float_pair pos;
    float vy, speed;
    double angle;
};
Parent parent_of(const Bullet_rec& r) { return Parent{*r.pos, r.vel->y, r.speed, r.angle}; }

// Replaces a bullet by n copies at its position: each copy draws its spread first, takes its angle from
// the parent's and the spread, gets its own fields and then its value.
template <class Angle, class Fields>
void split(Boss_control& b, const Parent& p, int n, int graphic, Angle&& angle_of, Fields&& fields) {
    for (int k = 0; k < n; ++k) {
        const double spread = Rand_sym_double(Spread);
        Bullet_rec& c = Fire(b, graphic).r;
        *c.pos = p.pos;
        c.angle = angle_of(p.angle, spread);
        c.speed = p.speed;
        fields(c);
        c.value = b.Random_bullet_value();
    }
}

bool off_the_sides(const Boss_control& b, const Bullet_rec& r) {
    return r.pos->x >= b.play_w || r.pos->x < 0.0f;
}

}  // namespace

void Boss_control::Pattern_17_0() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 400;
    // The shared mover: its first step (frame e + 1) leaves the boss in place and its last, in frame
    // e + 60, stops it 1/3600 of the way short, so the boss is at rest in the frame whose line pair is
    // anchored on it. Kept as the mover does it for every boss rather than a step more for this kind.
    if (e == 0) Start_body_move(play_w * 0.25f, play_h / 5.0f, 60, *body1);
    if (e == 200) Start_body_move(play_w * 3.0f * 0.25f, play_h / 5.0f, 60, *body1);
    if (e % 10 == 0 && e % 200 >= 60 && e % 200 < 20 * L + 100) {
        // Two lines a third of a turn either side of the aim close on it over 50 frames, then flare.
        for (int k = 0; k < 2; ++k) {
            const Float_pair at = Boss_at(*this);
            const double aim = Aim_from_boss(*this);
            Laser_rec& l = Spawn_laser(*this).r;
            l.graphic = 86;
            l.orbit = 1;
            l.anchor_x = at.x;
            l.anchor_y = at.y;
            l.orbit_radius = 250.0f;
            l.length = 500.0f;
            l.width = 2.0f;
            l.speed = 0.0f;
            l.draw_mode = 1.0f;
            l.hits_on = 0;
            l.is_protected = 1;
            l.state = k + 1;
            l.orbit_angle = k == 0 ? aim + 4.188790204785334 : aim - 4.188790204785334;
            l.value = Random_bullet_value();
            Sound(6);
            if (k == 0) {
                const int value = l.value;
                Bullet_rec& m = Fire(*this, 1).r;
                m.graphic = 3;
                m.state = 2;
                m.angle = Half_pi;
                m.speed = 0.0f;
                m.grace = 0;
                m.is_protected = 1;
                m.draw_mode = 3.0f;
                m.value = value;
                Flash(m);
            }
        }
    }
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state <= 0) return;
        const int a = l.frame;
        const int arm = 10 * L + 100;
        if (a < 50) l.orbit_angle += l.state == 1 ? -0.08377580409570667 : 0.08377580409570667;
        if (a >= arm && a < arm + 10) l.width += 1.0f;
        if (a == arm + 10) {
            l.hits_on = 1;
            Sound(9);
        }
        if (a >= arm + 40 && a < arm + 50) {
            l.hits_on = 0;
            l.width -= 1.0f;
        }
        if (a == arm + 50) lasers->Remove(j);
    });
    auto ring = [&](int first, float side) {
        const double a = Ring_base();
        const int n = 8 * L + 16;
        const double phi = ((e - first) / 10) * 0.3141592653589;
        const Float_pair at = Boss_at(*this);
        const float x = at.x + side * (150.0f * static_cast<float>(std::cos(phi)));
        const float y = at.y + 150.0f * static_cast<float>(std::sin(phi));
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire_onto(*this, 3, x, y);
            r.angle = 6.283185307178 / n * i + a;
            r.speed = 12.5f;
            r.state = 1;
            r.colour = 3;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(39);
        }
    };
    if (e >= 60 && e <= 109 && e % 10 == 0) ring(60, 1.0f);
    if (e >= 260 && e <= 309 && e % 10 == 0) ring(260, -1.0f);
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state == 1 && r.frame < 10) r.speed -= 1.0f;
        if (r.state == 2 && r.frame >= 10 * L + 150) bullets->Remove(j);
    });
}

void Boss_control::Pattern_17_1() {
    const int t = body1->t;
    const int L = level;
    const Float_pair player = Player_at(*this);
    // A point circling the player, its radius breathing by its own parameter.
    auto orbit = [&](int u_angle, int u_radius) {
        const double ang = u_angle * 0.06283185307178;
        const double rad = (10 * L + 30) * std::sin(u_radius * 0.010134169850287096) + 150;
        return Float_pair{player.x + static_cast<float>(rad * std::cos(ang)),
                          player.y + static_cast<float>(rad * std::sin(ang))};
    };
    if (t == 0 || t == 25 || t == 50 || t == 75) {
        const Float_pair at = orbit(t, t % 400);
        Bullet_rec& r = Fire(*this, 13).r;
        *r.pos = at;
        r.angle = Pi;
        r.speed = 0.0f;
        r.colour = 6;
        r.state = 1;
        r.is_protected = 1;
        r.grace = 9999999;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(39);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            *r.pos = orbit(a, a);
            r.angle = a * 0.06283185307178 + Pi;
            const int s = Rand_sym_int(50);
            const Float_pair at = *r.pos;
            const double angle = r.angle;
            if (a % 50 == s) {
                const int n = 3 * L + 9;
                for (int i = 0; i < n; ++i) {
                    Bullet_rec& c = Fire(*this, 20).r;
                    *c.pos = at;
                    c.angle = angle + (i - 1) * 6.283185307178 / n;
                    c.speed = 11.5f;
                    c.state = 2;
                    c.grace = 200;
                    c.draw_mode = 0.0f;
                    c.value = Random_bullet_value();
                    Sound(40);
                }
            }
            if (a % 2 == 0) {
                Bullet_rec& c = Fire(*this, 20).r;
                *c.pos = at;
                c.angle = angle;
                c.speed = 2.5f;
                c.state = 2;
                c.draw_mode = 0.0f;
                c.value = Random_bullet_value();
                Sound(40);
            }
        } else if (r.state == 2 && a < 10) {
            // Rings brake from 11.5 to 1.5; the trail runs through 0 and backs away from the player.
            r.speed -= 1.0f;
        }
    });
}

void Boss_control::Pattern_17_2() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 200;
    auto throw_four = [&](bool mirrored) {
        for (int i = 0; i < 4; ++i) {
            Bullet_rec& r = Fire(*this, 7).r;
            const double spread = Rand_sym_double(Spread);
            r.angle = mirrored ? spread + 3.92699081698625 - i * 0.392699081698625
                               : spread + i * 0.392699081698625 - 0.78539816339725;
            r.speed = 4.5f;
            r.state = 1;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Flash(r);
        }
        Sound(39);
    };
    if (e == 0 || e == 20) throw_four(false);
    if (e == 100 || e == 120) throw_four(true);
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        r.vel->y += 0.03f;
        const int st = r.state;
        if (st == 3 || !off_the_sides(*this, r)) return;
        // The second generation may split only from age 20: copies start on the wall they came from.
        if (st == 2 && r.frame < 20) return;
        if (st != 1 && st != 2) return;
        const Parent p = parent_of(r);
        split(
            *this, p, L + 1, st == 1 ? 3 : 10, [](double a, double s) { return Pi - a + s; },
            [&](Bullet_rec& c) {
                c.state = st + 1;
                c.colour = 3;
                c.vel->y = p.vy;
                Flash(c);
            });
        Sound(40);
        bullets->Remove(j);
    });
}

void Boss_control::Pattern_17_3() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 400;
    const int n = 10 * L + 30;
    if (e == 0 || e == 200) {
        const double a = Ring_base();
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = 6.283185307178 / n * i + a;
            r.speed = e == 0 ? 0.5f : 1.5f;
            r.state = e == 0 ? 1 : 2;
            r.colour = 0;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
        }
        Sound(39);
    }
    const int c = L >= 2 ? 3 : 2;
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        if (r.frame < 100) r.angle += r.state == 1 ? 0.015707963267945 : -0.015707963267945;
        // All four edge tests run on the parent as it was, so one leaving across a corner splits twice;
        // it is removed once, after its last split.
        const Parent p = parent_of(r);
        auto copy_fields = [](Bullet_rec& k) {
            k.state = 0;
            k.colour = 3;
            k.draw_mode = 0.0f;
        };
        auto sideways = [](double a, double s) { return Pi - a + s; };
        auto upright = [](double a, double s) { return s - a; };
        bool split_any = false;
        if (p.pos.x >= W) {
            split(*this, p, c, 21, sideways, copy_fields);
            Sound(40);
            split_any = true;
        }
        if (p.pos.x < 0.0f) {
            split(*this, p, c, 21, sideways, copy_fields);
            Sound(40);
            split_any = true;
        }
        if (p.pos.y >= H) {
            split(*this, p, c, 21, upright, copy_fields);
            Sound(40);
            split_any = true;
        }
        if (p.pos.y < 0.0f) {
            split(*this, p, c, 21, upright, copy_fields);
            Sound(40);
            split_any = true;
        }
        if (split_any) bullets->Remove(j);
    });
}

void Boss_control::Pattern_17_4() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 400;
    if (e % 200 == 0) {
        for (int i = 0; i < L + 2; ++i) {
            Bullet_rec& r = Fire(*this, 7).r;
            r.angle = Rand_sym_double(1.0471975511963334) - Half_pi;
            r.speed = 2.5f;
            r.state = 1;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    const float W = play_w, H = play_h;
    const float pull = static_cast<float>(L) * 0.003f + 0.041f;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.pos->x > W) r.angle = Pi - r.angle;
        if (r.pos->x < 0.0f) r.angle = Pi - r.angle;
        const int st = r.state;
        if (st < 1 || st > 3) return;
        r.vel->y += pull;
        if (r.frame < 10 || r.pos->y < H) return;
        // A bounce off the floor: the copies rise as fast as the parent fell.
        static constexpr int next_graphic[4] = {0, 3, 10, 19};
        const Parent p = parent_of(r);
        split(
            *this, p, st == 1 ? L + 1 : 1, 3, [](double a, double s) { return s - a; },
            [&](Bullet_rec& c) {
                c.vel->y = -p.vy;
                c.colour = 6;
                c.draw_mode = 1.0f;
                c.state = st == 3 ? 0 : st + 1;
                c.graphic = next_graphic[st];
            });
        Sound(40);
        bullets->Remove(j);
    });
}

void Boss_control::Pattern_17_5() {
    const int t = body1->t;
    const int L = level;
    const int e = t % 400;
    if (e % 200 == 0) {
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            const int k = Fire(*this, 7).i;
            Bullet_rec& r = bullets->Rec(k);
            r.angle = 6.283185307178 / n * i + Angle_bullet_to_player(k);
            r.speed = 1.5f;
            r.state = L + 1;
            r.colour = 0;
            r.is_protected = 1;
            r.grace = 9999999;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state <= 0) return;
        const Float_pair& p = *r.pos;
        if (!(p.x > W || p.x < 0.0f || p.y > H || p.y < 0.0f)) return;
        // Once a frame however many edges it lies beyond; the state counts the re-aims left.
        r.angle = Angle_bullet_to_player(j);
        Sound(40);
        r.speed += 0.4f;
        r.state -= 1;
        r.draw_mode = 1.0f;
        if (r.graphic == 7) {
            r.graphic = 3;
            r.colour_override = -1;
        } else if (r.graphic == 3) {
            r.graphic = 10;
        } else if (r.graphic == 10) {
            r.graphic = 19;
        }
    });
}

void Boss_control::Pattern_17_6() {
    const int t = body1->t;
    const int L = level;
    if (t == 0) {
        const int rows = 4 * L + 14;
        const float d = play_h / static_cast<float>(4 * L + 13);
        for (int i = 0; i < rows; ++i) {
            for (int k = 0; k < 2; ++k) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.pos->x = static_cast<float>(k) * play_w;
                r.pos->y = d * static_cast<float>(i) + d * 0.5f * static_cast<float>(k);
                r.angle = k * Pi;
                r.speed = 1.5f;
                r.state = 1;
                r.is_protected = 1;
                r.value = Random_bullet_value();
                if (i == 0) Flash(r);
            }
        }
    }
    const int c = L >= 2 ? 2 : 1;
    const float W = play_w;
    auto shed = [&](const Bullet_rec& r, double base) {
        const Float_pair at = *r.pos;
        const float speed = r.speed - 0.5f;
        for (int k = 0; k < c; ++k) {
            Bullet_rec& s = Fire(*this, 7).r;
            *s.pos = at;
            s.angle = Rand_sym_double(Spread) + base;
            s.speed = speed;
            s.state = 0;
            s.colour_override = 0;
            s.value = Random_bullet_value();
        }
        Sound(39);
    };
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        if (r.pos->x > W) {
            r.speed += 0.2f;
            r.angle += Pi;
            shed(r, Pi);
        }
        if (r.pos->x < 0.0f) {
            r.angle += Pi;
            r.speed += 0.2f;
            shed(r, 0.0);
        }
    });
}
