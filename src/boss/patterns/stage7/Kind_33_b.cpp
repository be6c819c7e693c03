// Boss kind 33, phases 6 to 11: rows and fans of face bolts, dice that rebound or bounce under gravity,
// guide lines and circling dice in the bottom corners, and bolts that fire the volley of their face.
#include "boss/patterns/stage7/Kind_33.h"

namespace kind33 {

namespace {

// One row of the face volley table: j x k bullets, the angle of line j, the speed of bullet k.
struct Volley_row {
    int graphic, lines, per_line;
    // What the line angles are measured from: Aim asks for the angle from the bolt to the player,
    // Fixed leaves it at 0, and Base draws one random angle for the whole volley.
    enum { Aim, Fixed, Base } from;
    // angle = from + first + j turn / parts, the last term worked out as (j x turn) / parts
    double first, turn;
    int parts;
    float speed0, speed_step;
};

// Indexed by face, 0 to 8. Face 1 gives lines at -Pi/20 and -Pi/20 + Pi/10 = +Pi/20, a pair
// straddling the player. In the Base rows lines x turn / parts makes a full circle, as in 6 x Pi /
// 3, so change lines and parts together.
const Volley_row Volleys[9] = {
    {12, 1, 1, Volley_row::Aim, 0.0, 0.0, 1, 5.0f, 0.0f},
    {8, 2, 10, Volley_row::Aim, -Pi / 20, Pi, 10, 1.0f, 0.2f},
    {15, 3, 8, Volley_row::Aim, -Pi / 20, Pi, 20, 1.0f, 0.3f},
    {19, 4, 1, Volley_row::Fixed, 0.0, Pi, 2, 2.0f, 0.0f},
    {10, 5, 2, Volley_row::Base, 0.0, Two_pi, 5, 2.0f, 0.5f},
    {13, 6, 3, Volley_row::Base, 0.0, Pi, 3, 2.0f, 0.5f},
    {15, 7, 4, Volley_row::Base, 0.0, Two_pi, 7, 2.0f, 0.5f},
    {19, 8, 5, Volley_row::Base, 0.0, Pi, 4, 2.0f, 0.2f},
    {10, 9, 6, Volley_row::Base, 0.0, Two_pi, 9, 2.0f, 0.3f},
};

// The bounce of phase 10's dice, with the dice sound for every side met.
void Bounce(Laser_rec& l, float w, float h) {
    // Each side both flips the velocity and puts the die back on the edge. Without the clamp a die
    // still outside on the next frame would be flipped again and held at the wall. In a corner
    // both axes are handled in the same call.
    if (l.pos->x < 0.0f) {
        l.vel->x = -l.vel->x;
        l.pos->x = 0.0f;
        Sound(Sound_dice);
    }
    if (l.pos->x > w) {
        l.vel->x = -l.vel->x;
        l.pos->x = w;
        Sound(Sound_dice);
    }
    if (l.pos->y < 0.0f) {
        l.vel->y = -l.vel->y;
        l.pos->y = 0.0f;
        Sound(Sound_dice);
    }
    if (l.pos->y > h) {
        l.vel->y = -l.vel->y;
        l.pos->y = h;
        Sound(Sound_dice);
    }
}

// A tile that tumbles every 6 frames: the rolling picture at 42 px, then a face at 32 px. The phases
// draw their own nudges before the tile's turn (phase 10's velocity) or after it (phase 8's course).
template <class Before, class After>
void Tumble(Laser_rec& l, Before&& before, After&& after) {
    const int a = l.frame;
    if (a % 6 == 0) {
        before();
        l.length = l.width = 42.0f;
        l.angle = Rand_sym_double(Two_pi);
        after();
        l.colour_override = Rand_sym_int(10) < 0 ? 6 : 7;
    } else if (a % 6 == 3) {
        before();
        l.length = l.width = 32.0f;
        l.angle = Rand_sym_double(Two_pi);
        after();
        l.colour_override = Rand_upto(5);
    }
}

}  // namespace

// Mirrors the heading in move_angle, where Bounce flips vel, so it suits dice that travel by speed
// and angle. Pi minus the angle negates the x part and keeps y: a heading of Pi/4 at the right
// edge becomes 3 Pi/4. Negating the angle does the same for y.
void Rebound(Laser_rec& l, float w, float h) {
    if (l.pos->x < 0.0f) {
        l.pos->x = 0.0f;
        l.move_angle = Pi - l.move_angle;
    }
    if (l.pos->x > w) {
        l.pos->x = w;
        l.move_angle = Pi - l.move_angle;
    }
    if (l.pos->y < 0.0f) {
        l.pos->y = 0.0f;
        l.move_angle = -l.move_angle;
    }
    if (l.pos->y > h) {
        l.pos->y = h;
        l.move_angle = -l.move_angle;
    }
}

void Face_volley(Boss_control& b, int i, const Laser_rec& bolt, int state) {
    const int face = bolt.colour_override;
    // Face 9 has no row here: the phases that show it send it to Face_ring. The test also keeps
    // the index inside the table.
    if (face < 0 || face > 8) return;
    const Volley_row& v = Volleys[face];
    double from = 0.0;
    if (v.from == Volley_row::Aim) from = b.Angle_laser_to_player(i);
    if (v.from == Volley_row::Base) from = Rand_sym_double(Two_pi);
    const float x = bolt.pos->x, y = bolt.pos->y;
    for (int j = 0; j < v.lines; ++j) {
        for (int k = 0; k < v.per_line; ++k) {
            Bullet_rec& r = Fire_onto(b, v.graphic, x, y);
            r.angle = from + v.first + j * v.turn / v.parts;
            r.speed = v.speed0 + v.speed_step * static_cast<float>(k);
            r.state = state;
            r.draw_mode = 1.0f;
            r.value = b.Random_bullet_value();
        }
    }
}

void Falling_die(Laser_rec& l, float w, float h) {
    l.vel->y += 0.1f;
    Tumble(
        l,
        [&l] {
            l.vel->x += Rand_sym_float(0.5f);
            l.vel->y += Rand_sym_float(0.5f);
        },
        [] {});
    // The walls hold for the first 200 frames only. After that the die is free to leave the field,
    // and gravity keeps pulling it down.
    if (l.frame < 200) Bounce(l, w, h);
}

Laser_rec& Thrown_die(Boss_control& b, int state) {
    const float vx = Rand_sym_float(3.0f);
    const float vy = Rand_sym_float(3.0f);
    Laser_rec& l = Spawn_laser(b).r;
    *l.pos = Boss_at(b);
    l.graphic = Die_graphic;
    l.vel->x = vx;
    l.vel->y = vy;
    l.length = 32.0f;
    l.width = 32.0f;
    l.angle = Rand_sym_double(Two_pi);
    l.speed = 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 0.6f;
    return Plain_beam(b, l, state);
}

// Ten bullets 36 degrees apart, the whole ring turned by 1.8 degrees per frame of the bolt's age.
// Rings 4 frames apart are therefore offset by 7.2 degrees, and rings 30 frames apart by 54, which
// puts each in the gaps of the last. The angle drawn first is dropped; the call only moves the
// random sequence on.
void Face_ring(Boss_control& b, const Laser_rec& bolt, int a, int state) {
    (void)Rand_sym_double(Two_pi);
    const float x = bolt.pos->x, y = bolt.pos->y;
    for (int j = 0; j < 10; ++j) {
        Bullet_rec& r = Fire_onto(b, 17, x, y);
        r.angle = Two_pi * j / 10 + a * Pi / 100;
        r.speed = 2.0f;
        r.state = state;
        r.draw_mode = 0.0f;
        r.value = b.Random_bullet_value();
    }
}

}  // namespace kind33

using namespace kind33;

void Boss_control::Pattern_33_6() {
    Boss_control& b = *this;
    const int t = body1->t;
    if (t % 200 == 0) Random_move(b, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 60);
    const int period = Raw4(b) ? 200 : 40;
    if (t % period == 0) {
        // The offsets are drawn once per row, so the ten bolts from 0 to 450 shift together and
        // keep their 50 px spacing.
        const float dx = Rand_sym_float(25.0f);
        const float dy = Rand_sym_float(32.0f);
        for (int c = 0; c <= 450; c += 50) {
            Face_bolt(b, static_cast<float>(c) + dx, dy, Half_pi, 1.0f);
            Sound(Sound_shot_2);
        }
    }
    Walk_lasers(b, [](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += 0.02f;
        Flip(l);
    });
}

void Boss_control::Pattern_33_7() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    // The corner pieces are made once and then run on their own age. Two angles, two corners and
    // two senses give eight lines; aux1 carries the sense and is read again in the laser walk.
    if (t == 0) {
        for (const double angle : {0.0, Half_pi}) {
            for (const float x : {50.0f, play_w - 50.0f}) {
                for (int k = 0; k < 2; ++k) {
                    Line(b, x, play_h - 50.0f, angle, 2.0f).aux1 = static_cast<float>(k);
                }
            }
        }
        Sound(Sound_laser_0);
        for (const int state : {2, 3}) {
            for (int k = 0; k < 2; ++k) {
                Laser_rec& l = Spawn_laser(b).r;
                l.graphic = Die_graphic;
                l.length = 10.0f;
                l.width = 10.0f;
                l.angle = Rand_sym_double(Two_pi);
                l.speed = 0.0f;
                l.hits_on = 1;
                l.hit_ratio = 0.8f;
                l.state = state;
                l.is_protected = 1;
                l.value = b.Random_bullet_value();
                l.colour_override = 0;
                l.aux1 = static_cast<float>(k);
            }
            if (state == 2) Sound(Sound_laser_2);
        }
    }
    // The one place this kind reads the raw level as a number: the ring slows with every level.
    const int ring_period = 10 * difficulty + 70;
    // The test for a positive period comes first because a remainder by 0 is undefined.
    if (ring_period > 0 && t % ring_period == 0) {
        const int n = r4 ? 60 : 100;
        for (int i = 0; i < n; ++i) {
            // Pictures run 10, 10, 3, 3 round the ring while Work runs 0, 1, 0, 1, so each pair of
            // like pictures has one straight and one curling bullet. Both counts, 60 and 100,
            // divide by 4, so the pattern closes without a seam.
            Bullet_rec& r = Fire(b, i % 4 <= 1 ? 10 : 3).r;
            r.angle = Two_pi * i / n;
            r.speed = 1.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.value = b.Random_bullet_value();
            Work(r) = static_cast<float>(i % 2);
        }
        Sound(Sound_shot);
    }
    Walk_lasers(b, [&](int, Laser_rec& l) {
        const int a = l.frame;
        const double s = 1.0 - 2.0 * l.aux1;
        const bool side0 = l.aux1 == 0.0f;
        if (l.state == 1) {
            l.angle += s * Pi / 900;
            const float grow = side0 ? (r4 ? 500.0f : 600.0f) : (r4 ? 200.0f : 300.0f);
            if (a < 60) l.length += grow / 60.0f;
            if (a == 120) Sound(Sound_laser_1);
            if (a >= 120 && a <= 129) {
                l.hits_on = 1;
                l.width += side0 ? 1.3f : 0.8f;
            }
        } else if (l.state == 2 || l.state == 3) {
            const bool large = l.state == 2;
            if (a < 60) {
                const float grow = large ? 0.8333333f : 0.5f;
                l.length += grow;
                l.width += grow;
            }
            if (large)
                l.angle += s * Pi / 60;
            else
                l.angle -= s * Pi / 30;
            const int q = large ? (r4 ? 900 : 450) : (r4 ? 500 : 250);
            // The quarter turn taken off starts the die straight above its corner point: at age 0
            // the cosine is 0 and the sine is -1.
            const double theta = Two_pi * a / q - Half_pi;
            const double corner = (play_w - 100.0f) * l.aux1 + 50.0f;
            // The negative radius sends the small die round the other way from the large one. Only
            // the x term keeps the sign; fabs in the y term leaves both starting above the corner.
            const double radius = large ? 200.0 : -100.0;
            l.pos->x = static_cast<float>(corner + radius * std::cos(theta) * s);
            l.pos->y = static_cast<float>(play_h - 50.0f + std::fabs(radius) * std::sin(theta));
        }
    });
    Walk_bullets(b, [](int, Bullet_rec& r) {
        // Bullets with Work 0 fly straight; those with 1 bend by just under half a turn over 200
        // frames.
        if (r.state == 1 && r.frame < 200) r.angle += Work(r) * Pi / 210;
    });
}

void Boss_control::Pattern_33_8() {
    Boss_control& b = *this;
    const int t = body1->t;
    if (t % 50 == 0) Random_move(b, 20.0f, 50.0f, play_w - 20.0f, 250.0f, 100.0f, 50);
    const int period = Raw4(b) ? 60 : 30;
    if (t % period == 0) {
        const double course = Rand_sym_double(Two_pi);
        const double tile = Rand_sym_double(Two_pi);
        Laser_rec& l = Die(b, course, tile, 3.5f, 0.6f);
        l.is_protected = 0;
    }
    Walk_lasers(b, [&](int, Laser_rec& l) {
        if (l.state != Rolling) return;
        const int a = l.frame;
        Tumble(
            l, [] {}, [&l] { l.move_angle += Rand_sym_double(Pi / 8); });
        if (a % 13 == 0) Sound(Sound_dice);
        // After 600 frames the die is no longer turned back and can roll out of the field.
        if (a < 600) Rebound(l, play_w, play_h);
    });
}

void Boss_control::Pattern_33_9() {
    Boss_control& b = *this;
    const int t = body1->t;
    const int period = Raw4(b) ? 35 : 15;
    if (t % period == 0) {
        const float x = play_w / 2.0f + Rand_sym_float(play_w / 2.0f);
        const float y = play_h / 2.0f + Rand_sym_float(play_h / 2.0f);
        Laser_rec& l = Face_bolt(b, x, y, Half_pi, 0.0f);
        l.hits_on = 0;
        l.is_protected = 1;
        Sound(Sound_shot);
    }
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // The width opens on a quarter sine: 0 at age 0, about 35 at 30, nearly 50 at 59. The hit
        // is switched on only once the bolt is open, at 60.
        if (a < 60) l.width = static_cast<float>(50.0 * std::sin(a * Pi / 120));
        if (a == 60) {
            l.hits_on = 1;
            return;
        }
        if (a >= 120) {
            l.width = static_cast<float>(50.0 - 50.0 * std::sin((a - 120) * Pi / 120));
            if (a == 120) {
                l.hits_on = 0;
                return;
            }
        }
        if (a == 180) {
            b.lasers->Remove(i);
            return;
        }
        if (a == 90 && l.colour_override != 9) {
            Face_volley(b, i, l, 1);
            Sound(Sound_shot_2);
        }
        // Ages 92 to 116 in steps of 4 give seven rings, each turned a little past the one before.
        if (a > 90 && a < 120 && a % 4 == 0 && l.colour_override == 9) {
            Face_ring(b, l, a, 1);
            Sound(Sound_shot);
        }
    });
}

void Boss_control::Pattern_33_10() {
    Boss_control& b = *this;
    const int t = body1->t;
    if (t % 50 == 0) Random_move(b, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 50);
    const int period = Raw4(b) ? 50 : 5;
    if (t % period == 0) {
        // Every other die of the kind shows the dice sheet; this one was once left on the spawn's bar
        // picture, which would draw colour cells in place of its faces.
        Thrown_die(b, 1);
        Sound(Sound_shot);
    }
    Walk_lasers(b, [&](int, Laser_rec& l) {
        if (l.state == 1) Falling_die(l, play_w, play_h);
    });
}

void Boss_control::Pattern_33_11() {
    Boss_control& b = *this;
    const int t = body1->t;
    const int period = Raw4(b) ? 150 : 70;
    if (t % period == 0) {
        for (int i = 0; i < 5; ++i) {
            Laser_rec& l = Face_bolt(b, body1->pos->x, body1->pos->y, Pi / 6 + i * Pi / 6, 4.0f);
            l.hits_on = 0;
        }
        Sound(Sound_shot_2);
    }
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // Sixty steps of 1/15 use up the starting speed of 4.0, so the bolt hangs still from 60 to
        // 119, fires at 90, and speeds up again from 120.
        if (a < 60) l.speed -= 0.06666667f;
        if (a >= 120) l.speed += 0.06666667f;
        if (a < 60) l.width = static_cast<float>(50.0 * std::sin(a * Pi / 120));
        if (a == 60) {
            l.hits_on = 1;
            return;
        }
        // From age 120 the width follows a sine with a period of 80 frames. It is 0 at 130 and
        // negative until 170, so code reading the width here must expect either sign.
        if (a >= 120) l.width = static_cast<float>(50.0 * std::sin((a - 90) * Pi / 40));
        if (a == 90 && l.colour_override != 9) {
            Face_volley(b, i, l, 1);
            if (l.colour_override != 0) Sound(Sound_shot);
        }
        // Unlike the single volley at 90, the rings go on every 30 frames as long as the bolt
        // lives.
        if (a >= 90 && a % 30 == 0 && l.colour_override == 9) {
            Face_ring(b, l, a, 1);
            Sound(Sound_shot_2);
        }
    });
}
