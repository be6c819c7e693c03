// Boss kind 24: the thin-laser boss. A harmless line grows out of an anchor (the boss or a corner),
// shows where a volley will go and then fires fast shots along itself; later phases add rebounding and
// wall-turning shots, a black-out and a slowed ship.
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "platform/Gfx.h"

using namespace pattern_kit;

namespace {

constexpr int Laser_shot_graphic = 84;
constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;

// Bullet states of this kind.
constexpr int Wall = 0;
constexpr int Laser_shot = 1;
constexpr int Trail = 2;
constexpr int Ring = 3;

// A bullet's per-bullet count or sense (the rebounds, the curl), kept in its first cleared scratch value.
float& counter(Bullet_rec& r) { return r.work3; }

// The thin line: anchored at (ax, ay), pointing along orbit_angle, never hitting, never culled. The
// value is its only draw, taken after the angles, which callers draw first. Its starting position
// (where one is given) only lasts until the pool places it on its anchor.
Laser_rec& thin_laser(Boss_control& b, const Float_pair* at, float ax, float ay, double orbit_angle,
                      double angle, float width, int state = Laser_shot) {
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 1;
    if (at != nullptr) *l.pos = *at;
    l.length = 10.0f;
    l.width = width;
    l.orbit = 1;
    l.anchor_x = ax;
    l.anchor_y = ay;
    l.orbit_angle = orbit_angle;
    l.orbit_radius = l.length / 2.0f;
    l.angle = angle;
    l.speed = 0.0f;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    Plain_beam(b, l, state, 1);
    return l;
}

// A shot fired along a thin line: from the boss, or moved onto (x, y) when placed. Draws the value,
// then its starting age.
Bullet_rec& laser_shot(Boss_control& b, double angle, float speed, int flash_colour = -1, bool placed = false,
                       float x = 0.0f, float y = 0.0f) {
    Bullet_rec& r = Fire(b, Laser_shot_graphic).r;
    if (placed) {
        r.pos->x = x;
        r.pos->y = y;
    }
    r.state = Laser_shot;
    r.angle = angle;
    r.speed = speed;
    r.draw_mode = 0.0f;
    r.value = b.Random_bullet_value();
    r.colour_override = 0;
    const int age = Rand_sym_int(10);
    r.frame = 10 + age;
    counter(r) = 0.0f;
    r.is_protected = 1;
    Flash(r.pos->x, r.pos->y, flash_colour < 0 ? r.colour : flash_colour);
    Sound(Sound_shot);
    return r;
}

// A bullet of a wall: r pixels to the side of `at` across the heading a, moving along a, drawn in cell
// `anim` (-1: in its value colour).
void wall_shot(Boss_control& b, Float_pair at, double r, double a, float speed, int anim) {
    Bullet_rec& s = Fire(b, 3).r;
    s.pos->x = static_cast<float>(at.x + r * std::cos(a + Half_pi));
    s.pos->y = static_cast<float>(at.y + r * std::sin(a + Half_pi));
    s.state = Wall;
    s.angle = a;
    s.speed = speed;
    s.draw_mode = 1.0f;
    s.value = b.Random_bullet_value();
    s.colour_override = anim;
    Flash(s.pos->x, s.pos->y, 1);
    Sound(Sound_shot);
}

// The laser shots' picture runs through six cells, three frames each.
void animate_shot(Bullet_rec& r) {
    if (r.state == Laser_shot) r.colour_override = (r.frame / 3) % 6;
}

void animate_shots(Boss_control& b) {
    Walk_bullets(b, [](int, Bullet_rec& r) { animate_shot(r); });
}

// A laser scan steers this kind's own lines only.
template <class Step>
void walk_lines(Boss_control& b, Step&& step) {
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state == Laser_shot) step(i, l);
    });
}

}  // namespace

// The sprinkler: lines swing from the boss, then thicken and fire both ways along themselves.
void Boss_control::Pattern_24_0() {
    const int t = body1->t;
    if (t == 0) Sound(Sound_laser_0);
    if ((t % 200) % (10 - 3 * level) == 0) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = thin_laser(*this, &at, at.x, at.y, Half_pi, body1->work[0], 2.0f);
        l.aux1 = 200.0f + Rand_sym_float(100.0f);
    }
    walk_lines(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        const float life = l.aux1;
        const int lt = static_cast<int>(life);
        if (a < lt) {
            l.orbit_angle = Half_pi + Half_pi * std::sin(a * Pi / 100);
            l.orbit_radius = l.length / 2.0f;
            l.length += 100.0f / life;
        } else {
            l.length += 200.0f / life;
            l.width += 50.0f / life;
        }
        if (a == lt + 30) {
            const double along = l.orbit_angle;
            laser_shot(*this, along, 30.0f);
            laser_shot(*this, along + Pi, 30.0f);
            lasers->Remove(i);
        }
    });
    animate_shots(*this);
}

// The rebounding fan: a fan of lines from the boss, each firing twenty shots that rebound off the edges
// a few times.
void Boss_control::Pattern_24_1() {
    const int t = body1->t;
    if (t % 150 == 0) {
        body1->work[0] = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        for (int k = 0; k <= level; ++k) {
            thin_laser(*this, &at, at.x, at.y, body1->work[0] + Two_pi * k / (level + 1), body1->work[0],
                       2.0f);
            Sound(Sound_laser_2);
        }
    }
    walk_lines(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        l.length += 10.0f;
        l.orbit_radius = l.length / 2.0f;
        if (100 <= a && a <= 119) {
            const double spread = Rand_sym_double(Pi / 200);
            laser_shot(*this, l.orbit_angle + spread, 30.0f);
        }
        if (a == 120) lasers->Remove(i);
    });
    const float limit = level <= 1 ? 2.0f : 3.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != Laser_shot) return;
        animate_shot(r);
        // The limit is read once, so a shot meeting a corner rebounds off both edges in that frame.
        if (counter(r) >= limit) return;
        if (r.pos->x < 0.0f) {
            r.pos->x = 0.0f;
            r.angle = Pi - r.angle;
            counter(r) += 1.0f;
        }
        if (r.pos->x > play_w) {
            r.pos->x = play_w;
            r.angle = Pi - r.angle;
            counter(r) += 1.0f;
        }
        if (r.pos->y < 0.0f) {
            r.pos->y = 0.0f;
            r.angle = -r.angle;
            counter(r) += 1.0f;
        }
        if (r.pos->y > play_h) {
            r.pos->y = play_h;
            r.angle = -r.angle;
            counter(r) += 1.0f;
        }
    });
}

// The corner sweepers: four lines from the corners sweep about their diagonals for the whole phase and
// fire a short stream at the end of each of their own periods.
void Boss_control::Pattern_24_2() {
    const int t = body1->t;
    if (t == 0) {
        const float corner_x[4] = {0.0f, play_w, play_w, 0.0f};
        const float corner_y[4] = {0.0f, 0.0f, play_h, play_h};
        for (int k = 0; k < 4; ++k) {
            const double diagonal = Pi / 4 + k * Pi / 2;
            const Float_pair origin{0.0f, 0.0f};
            Laser_rec& l =
                thin_laser(*this, &origin, corner_x[k], corner_y[k], diagonal, body1->work[0], 2.0f);
            l.aux1 = static_cast<float>(diagonal);
            const float jitter = Rand_sym_float(static_cast<float>(45 - 5 * level));
            l.aux2 = static_cast<float>(90 - 10 * level) + jitter;
            l.aux3 = 0.0f;
            Sound(Sound_laser_2);
        }
    }
    walk_lines(*this, [&](int, Laser_rec& l) {
        const int a = l.frame;
        const auto period = [&l] { return static_cast<int>(l.aux2); };
        // The period is at least 30 frames with live draws and 60 while loads are pending.
        const int m = a % period();
        if (a < 30) {
            l.length += 5.0f;
            l.orbit_radius = l.length / 2.0f;
        }
        if (m < period() - 20) {
            l.orbit_angle = static_cast<float>(l.aux1 + Pi / 4 * std::cos(l.aux3 * Pi / 120));
            l.aux3 += 1.0f;
        }
        if (period() - 20 <= m && m < period() - 10) l.width += 2.0f;
        if (m >= period() - 10) l.width -= 2.0f;
        if (m == period() - 10) {
            for (int j = 0; j <= level + 1; ++j) {
                const double spread = Rand_sym_double(Pi / 100);
                laser_shot(*this, l.orbit_angle + spread, 10.0f + 5.0f * static_cast<float>(j), -1, true,
                           l.anchor_x, l.anchor_y);
            }
        }
    });
    animate_shots(*this);
}

// Laser rings between walls: rings of lines round the boss fire five-shot streams from their anchors,
// while walls of slow bullets cross the field.
void Boss_control::Pattern_24_3() {
    const int c = body1->t % 800;
    if (c % (60 - 10 * level) == 0) {
        const int n = 2 * level + 6;
        const double base = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        for (int k = 0; k < n; ++k) {
            const double jitter = Rand_sym_double(Two_pi / n);
            const double turn = Rand_sym_double(Two_pi / n);
            const double along = base + Two_pi * k / n;
            Laser_rec& l = thin_laser(*this, &at, at.x, at.y, along + jitter, along + turn, 4.0f);
            l.draw_mode = 2.0f;
            l.alpha = 200.0f;
            Sound(Sound_laser_2);
        }
    }
    if (c % (240 - 40 * level) == 0) {
        const double base = Rand_sym_double(Two_pi);
        for (int i = 0; i <= 15 - 2 * level; ++i) {
            const double a = base + Two_pi * i / 5;
            for (int j = 0; j < 10; ++j) {
                const Float_pair at = Boss_at(*this);
                const double r = (8 - level) * (4 * j - 20);
                wall_shot(*this, at, r, a, 1.0f, -1);
            }
        }
    }
    walk_lines(*this, [&](int i, Laser_rec& l) {
        l.length += 1.0f;
        l.orbit_radius = l.length / 2.0f;
        if (l.frame == 100) {
            for (int k = 0; k < 5; ++k)
                laser_shot(*this, l.orbit_angle, 10.0f + 5.0f * static_cast<float>(k), 1, true, l.anchor_x,
                           l.anchor_y);
            lasers->Remove(i);
        }
    });
    animate_shots(*this);
}

namespace {

// Two shots from the boss, straight up, curling apart in opposite senses.
void fire_curlers(Boss_control& b) {
    for (const float sense : {1.0f, -1.0f}) {
        Bullet_rec& r = Fire(b, Laser_shot_graphic).r;
        counter(r) = sense;
        r.state = Laser_shot;
        r.angle = -Half_pi;
        r.speed = 3.0f;
        r.draw_mode = 0.0f;
        r.value = b.Random_bullet_value();
        r.colour_override = 0;
        r.is_protected = 1;
        Flash(r);
        Sound(Sound_shot);
    }
}

// A curling shot curls for 100 frames, then aims at the player from a standstill and speeds up, dropping
// a trail bullet every second frame.
void step_curler(Boss_control& b, Bullet_rec& r, bool trail_hits) {
    const int a = r.frame;
    animate_shot(r);
    if (a < 100) {
        r.angle += counter(r) * Pi / 100;
        if (a % 6 == 0) Sound(Sound_shot);
    }
    if (a == 100) {
        r.speed = 0.0f;
        r.angle = Aim_from(b, r.pos->x, r.pos->y);
    }
    if (a >= 100) {
        r.speed += 0.5f;
        if (a % 3 == 0) Sound(Sound_shot_1);
    }
    if (a % 2 == 0) {
        Bullet_rec& d = Shed(b, Laser_shot_graphic, r).r;
        d.state = Trail;
        d.angle = r.angle;
        d.speed = 0.0f;
        d.can_hit = trail_hits ? 1 : 0;
        d.draw_mode = 1.0f;
        d.alpha = 205.0f;
        d.value = b.Random_bullet_value();
        d.colour_override = r.colour_override;
        d.is_protected = 1;
    }
}

// A trail fades out over 150 frames; protected against bombs, so it goes by the plain removal.
void step_trail(Boss_control& b, int i, Bullet_rec& r) {
    r.alpha -= 1.3666667f;
    if (r.frame >= 100) r.can_hit = 0;
    if (r.frame == 150) b.bullets->Remove(i);
}

}  // namespace

// Curling shots with trails: pairs of shots curl apart, stop, aim at the player and speed off leaving a
// fading trail, between slowly turning rings.
void Boss_control::Pattern_24_4() {
    const int t = body1->t;
    if (t % (180 - 40 * level) == 0) fire_curlers(*this);
    if (t % (30 + 10 * level) == 0) {
        const int n = 45 + 15 * level;
        const double base = Rand_sym_double(Two_pi);
        for (int j = 0; j < n; ++j) {
            Bullet_rec& r = Fire(*this, j % 4 <= 1 ? 3 : 13).r;
            r.state = Ring;
            r.angle = Ring_angle(base, j, n);
            r.speed = 1.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            counter(r) = j % 2 == 0 ? 1.0f : -1.0f;
            Flash(r.pos->x, r.pos->y, 0);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == Laser_shot)
            step_curler(*this, r, true);
        else if (r.state == Trail)
            step_trail(*this, i, r);
        else if (r.state == Ring && r.frame < 100)
            r.angle += counter(r) * Pi / 150;
    });
}

namespace {

constexpr int Sound_warning = 62;

// Phase 5's states of a line.
constexpr int Turning_beam = 1;
constexpr int Curtain = 2;
constexpr int Ring_line = 3;

// Five shots sprayed from near the boss: each is jittered up to 20 px either way, then spread about the
// heading. Draws per shot: the two offsets, the spread, the value, the age.
void spray(Boss_control& b, double heading, double spread_bound) {
    for (int k = 0; k < 5; ++k) {
        // The fire itself draws nothing, so the offsets may be drawn before it.
        const Float_pair at = Boss_at(b);
        const int dx = Rand_sym_int(20);
        const int dy = Rand_sym_int(20);
        const double spread = Rand_sym_double(spread_bound);
        laser_shot(b, heading + spread, 30.0f, 1, true, at.x + static_cast<float>(dx),
                   at.y + static_cast<float>(dy));
    }
}

// Five shots from a line's anchor along it, at 10 to 30.
void stream_from_anchor(Boss_control& b, const Laser_rec& l, int flash_colour) {
    for (int k = 0; k < 5; ++k)
        laser_shot(b, l.orbit_angle, 10.0f + 5.0f * static_cast<float>(k), flash_colour, true, l.anchor_x,
                   l.anchor_y);
}

void phase5_line(Laser_rec& l) {
    l.draw_mode = 2.0f;
    l.alpha = 200.0f;
}

// The ship is slowed in frames 1 to 59 of each cycle while the boss fights or ends the fight.
void black_out() {
    // No fade-in: the screen is black at once; it fades out over the last 5 of its 10 frames.
    Singleton<FLASH_SCREEN>::Get().Start_colour(10, Gfx_Make_color(0, 0, 0), 0);
    Sound(Sound_warning);
}

}  // namespace

// Turning beams and the curtain: two long beams turn a full circle each while they spray, a curtain of
// lines hangs from the top edge and rings of lines round the boss fire short streams.
void Boss_control::Pattern_24_5() {
    const int t = body1->t;
    const int c = t % 800;
    const Float_pair at = Boss_at(*this);
    if (c == 0) body1->work[0] = Rand_sym_double(Two_pi);
    if (c == 0 || c == 180) {
        Laser_rec& l = thin_laser(*this, &at, at.x, at.y, -Half_pi, body1->work[0], 4.0f, Turning_beam);
        phase5_line(l);
        l.aux1 = c == 0 ? 1.0f : -1.0f;
        Sound(Sound_laser_2);
    }
    if (540 <= c && c <= 639) {
        const float divisor = 100.0f - static_cast<float>(c - 600) * 0.96f;
        spray(*this, -Half_pi, Two_pi / divisor);
    }
    if (c == 560) {
        const float half_w = play_w / 2.0f;
        for (int k = 0; k < 30 + 10 * level; ++k) {
            const float x = half_w + Rand_sym_float(half_w);
            const float ax = half_w + Rand_sym_float(half_w);
            const double down = Half_pi + Rand_sym_double(Pi / 4);
            const Float_pair top{x, 0.0f};
            Laser_rec& l = thin_laser(*this, &top, ax, 0.0f, down, body1->work[0], 2.0f, Curtain);
            phase5_line(l);
            l.aux1 = static_cast<float>(200 + Rand_sym_int(150));
            Sound(Sound_laser_2);
        }
    }
    if (t % (180 - 40 * level) == 0) {
        const int n = 2 * level + 6;
        const double base = Rand_sym_double(Two_pi);
        for (int k = 0; k < n; ++k) {
            Laser_rec& l = thin_laser(*this, nullptr, at.x, at.y, Ring_angle(base, k, n), body1->work[0],
                                      2.0f, Ring_line);
            phase5_line(l);
            Sound(Sound_laser_2);
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == Turning_beam) {
            l.length += 10.0f;
            l.orbit_radius = l.length / 2.0f;
            if (60 <= a && a <= 359) {
                spray(*this, l.orbit_angle, Pi / 100);
                l.orbit_angle += l.aux1 * Pi / 150;
            }
            if (a == 360) lasers->Remove(i);
        } else if (l.state == Curtain) {
            l.length += 300.0f / l.aux1;
            l.orbit_radius = l.length / 2.0f;
            if (a == static_cast<int>(l.aux1)) {
                stream_from_anchor(*this, l, 1);
                lasers->Remove(i);
            }
        } else if (l.state == Ring_line) {
            l.length += 1.0f;
            l.orbit_radius = l.length / 2.0f;
            if (a == 60) {
                stream_from_anchor(*this, l, 1);
                lasers->Remove(i);
            }
        }
    });
    animate_shots(*this);
}

// Curling shots and sinking rings: phase 4's curlers (their trails harmless now) above rings that open
// and turn as their centre sinks from the top edge.
void Boss_control::Pattern_24_6() {
    const int t = body1->t;
    if (t % ((7 - level) * 30) == 0) fire_curlers(*this);
    const int n = 4 * level + 28;
    if (t % (190 - 30 * level) == 0) {
        // A draw nothing uses, kept for the replays.
        (void)Rand_sym_double(Two_pi);
        const float half_w = play_w / 2.0f;
        const float x = half_w + Rand_sym_float(half_w);
        for (int j = 0; j < n; ++j) {
            Bullet_rec& r = Fire(*this, j % 4 <= 1 ? 3 : 12).r;
            r.pos->x = x;
            r.pos->y = 0.0f;
            r.state = Ring;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.grace = 300;
            r.value = Random_bullet_value();
            counter(r) = j % 2 == 0 ? 1.0f : -1.0f;
            r.work4 = x;
            r.work5 = 0.0f;
            r.work6 = static_cast<float>(j);
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == Laser_shot) {
            step_curler(*this, r, false);
        } else if (r.state == Trail) {
            step_trail(*this, i, r);
        } else if (r.state == Ring) {
            r.work5 += 0.75f;
            const double theta = r.work6 * Two_pi / n + a * Pi / 950;
            const double radius = a < 100 ? 1.5 * a : 150.0;
            r.pos->x = static_cast<float>(r.work4 + counter(r) * radius * std::cos(theta));
            r.pos->y = static_cast<float>(r.work5 + radius * std::sin(theta));
            r.angle = counter(r) * theta;
        }
    });
}

// Shots that turn on the side walls: fans of lines fire single shots, which stop on a side wall, turn
// in place to the mirrored heading and fly on, between walls of slow bullets.
void Boss_control::Pattern_24_7() {
    const int t = body1->t;
    if (t % ((8 - level) * 40) == 0) {
        // A draw nothing uses, kept for the replays.
        (void)Rand_sym_double(Pi / 40);
        const Float_pair at = Boss_at(*this);
        for (const double base : {Pi / 4, 3 * Pi / 4}) {
            for (int k = 0; k < 2 * level + 3; ++k) {
                const double spread = Rand_sym_double(Pi / 9);
                thin_laser(*this, &at, at.x, at.y, base + spread, 0.0, 2.0f);
                Sound(Sound_laser_2);
            }
        }
    }
    if ((t % 200) % (190 - 30 * level) == 0) {
        const double base = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < 10; ++i) {
            const double a = base + i * Pi / 5;
            for (int j = 0; j <= 4 * level + 7; ++j) {
                const double r = 2 * (level + 2) * (j - 10);
                // Phase 7's bullets take the late phases' cell 0 like every bullet those phases fire
                // unless one says otherwise; the walls are said to be unprotected, nothing more.
                wall_shot(*this, at, r, a, 1.5f, 0);
            }
        }
    }
    walk_lines(*this, [&](int i, Laser_rec& l) {
        l.length += 1.0f;
        l.orbit_radius = l.length / 2.0f;
        if (l.frame == 100) {
            Bullet_rec& r = Fire(*this, Laser_shot_graphic).r;
            r.state = Laser_shot;
            r.angle = l.orbit_angle;
            r.speed = 30.0f;
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            r.colour_override = 0;
            r.work4 = r.speed;
            r.work5 = static_cast<float>(r.angle);
            r.is_protected = 1;
            Flash(r);
            Sound(Sound_shot);
            lasers->Remove(i);
        }
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == Laser_shot) {
            animate_shot(r);
            if (a >= 2 && counter(r) < 2.0f) {
                if (r.pos->x < 0.0f) {
                    r.pos->x = 0.0f;
                    r.state = 2;
                    r.frame = 0;
                    r.speed = 0.0f;
                    counter(r) = 1.0f;
                }
                if (r.pos->x > play_w) {
                    r.pos->x = play_w;
                    r.state = 2;
                    r.frame = 0;
                    r.speed = 0.0f;
                    counter(r) = -1.0f;
                }
            }
        } else if (r.state == 2) {
            r.colour_override = (a / 3) % 6;
            if (a <= 50) {
                // After a left-wall contact the doubling is done in float, otherwise in double.
                if (counter(r) == 1.0f)
                    r.angle += (Pi - static_cast<double>(2.0f * r.work5)) / 50;
                else
                    r.angle += (Pi - 2 * static_cast<double>(r.work5)) / 50;
            }
            if (a == 50) {
                r.speed = r.work4;
                r.state = Laser_shot;
                counter(r) = -counter(r);
                r.frame = 0;
                r.work5 = static_cast<float>(r.angle);
            }
        }
    });
}

// Black-out: twice a cycle the screen goes black; after the first, a ring closes on the player, crawling
// while the ship is slowed, then flying on; curling rings from the boss stop, wait and fly off.
void Boss_control::Pattern_24_8() {
    const int c = body1->t % 300;
    const bool fighting = body1->phase_state == 2 || body1->phase_state == 5;
    player_flag = fighting && 1 <= c && c <= 59 ? 1 : 0;
    if (c == 0) {
        black_out();
        const int n = 20 * level + 90;
        const Float_pair p = Player_at(*this);
        const Float_pair at = Boss_at(*this);
        const double heading = static_cast<double>(Atan2_float(p.y - at.y, p.x - at.x));
        for (int k = 0; k < n; ++k) {
            const float r1 = 250.0f + Rand_sym_float(200.0f);
            const float r2 = 250.0f + Rand_sym_float(200.0f);
            const double theta = Two_pi * k / n;
            Bullet_rec& r = Fire(*this, Laser_shot_graphic).r;
            r.pos->x = static_cast<float>(p.x + r1 * std::cos(theta));
            r.pos->y = static_cast<float>(p.y + r2 * std::sin(theta));
            r.state = 1;
            r.angle = heading;
            r.speed = 30.0f;
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            r.colour_override = 0;
            counter(r) = 30.0f;
            r.is_protected = 1;
            Flash(at.x, at.y, 1);
            Sound(Sound_shot);
        }
    }
    if (c == 100) {
        const double base = Rand_sym_double(Two_pi);
        const Float_pair at = Boss_at(*this);
        const int n = 3 * level + 11;
        for (int i = 0; i < n; ++i) {
            for (int j = 0; j <= level + 1; ++j) {
                Bullet_rec& r = Fire(*this, Laser_shot_graphic).r;
                r.state = 2;
                r.angle = Ring_angle(base, i, n);
                r.speed = 1.0f + 0.5f * static_cast<float>(j);
                r.draw_mode = 0.0f;
                r.value = Random_bullet_value();
                r.colour_override = 0;
                counter(r) = i % 2 == 0 ? 1.0f : -1.0f;
                r.is_protected = 1;
                Flash(at.x, at.y, 1);
                Sound(Sound_shot);
            }
        }
    }
    if (c == 190) black_out();
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            if (player_flag != 0) {
                r.colour_override = (a / 10) % 6;
                r.speed = counter(r) / 20.0f;
            } else {
                r.colour_override = (a / 3) % 6;
                r.speed = counter(r);
                if (a % 3 == 0) Sound(Sound_shot_1);
            }
        } else if (r.state == 2) {
            if (a < 89 || a > 148) r.colour_override = (a / 3) % 6;
            if (a < 89) r.angle += counter(r) * Pi / 200;
            if (a == 89) r.speed = 0.0f;
            if (a == 129) r.speed = 30.0f;
            if (a >= 130 && a % 3 == 0) Sound(Sound_shot_1);
        }
    });
}

// Shots that slow near the player and are thrown back: each edge a shot touches alternately throws it
// at the player and mirrors it, so the shots stay in play.
void Boss_control::Pattern_24_9() {
    player_flag = 0;
    const int t = body1->t;
    if (t % (220 - 40 * level) == 0) {
        const Float_pair p = Player_at(*this);
        const Float_pair at = Boss_at(*this);
        Bullet_rec& r = Fire(*this, Laser_shot_graphic).r;
        r.state = 1;
        r.angle = static_cast<double>(Atan2_float(p.y - at.y, p.x - at.x));
        r.speed = 30.0f;
        r.draw_mode = 0.0f;
        r.value = Random_bullet_value();
        r.colour_override = 0;
        r.is_protected = 1;
        counter(r) = 30.0f;
        r.work5 = 1.0f;
        Flash(at.x, at.y, 1);
        Sound(Sound_shot);
    }
    const m_MATH& math = Singleton<m_MATH>::Get();
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const int a = r.frame;
        const Float_pair p = Player_at(*this);
        const bool near =
            math.Hit_swept_circle(p.x, p.y, r.pos->x, r.pos->y, r.speed, 120.0 - 30 * level, 50.0, r.angle);
        if (near) {
            r.work4 += 1.0f;
            if (r.work4 < 60.0f) {
                r.colour_override = (a / 6) % 6;
                r.speed = counter(r) / static_cast<float>(30 - 5 * level);
            } else {
                r.colour_override = (a / 3) % 6;
                r.speed = counter(r);
            }
        } else {
            r.colour_override = (a / 3) % 6;
            r.speed = counter(r);
            r.work4 = 0.0f;
        }
        // The first edge throws the shot back at the player, the next mirrors it, and so on.
        const auto contact = [&](bool side) {
            if (r.work5 == 1.0f) {
                const double aim = Angle_bullet_to_player(i);
                const double spread = Rand_sym_double(Pi / 5);
                r.angle = aim + spread;
            } else {
                r.angle = side ? Pi - r.angle : -r.angle;
            }
            r.work5 = -r.work5;
        };
        if (r.pos->x < 0.0f) {
            r.pos->x = 0.0f;
            contact(true);
        }
        if (r.pos->x > play_w) {
            r.pos->x = play_w;
            contact(true);
        }
        if (r.pos->y < 0.0f) {
            r.pos->y = 0.0f;
            contact(false);
        }
        if (r.pos->y > play_h) {
            r.pos->y = play_h;
            contact(false);
        }
    });
}
