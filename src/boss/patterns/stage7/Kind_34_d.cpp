// Boss kind 34's last card: a contact circle on the boss, which sinks to the bottom edge and rises to
// the top while a long beam from it turns a full circle, leaving afterimages and rows of resting
// bullets; the rows cast flash lines, burst into shards that fly back to the boss, and what the
// circle catches falls to the bottom edge and casts a last line.
#include "boss/patterns/stage7/Kind_34.h"

using namespace kind34;

namespace {

constexpr double Pi_200 = 0.015707963267945;
constexpr double Quarter_pi = 0.78539816339725;

constexpr int Long_beam = 1;
constexpr int Afterimage = 2;
constexpr int Flash_line = 3;

// A bullet passes through these states in this order; they are separate from the laser states
// above.
constexpr int Row_bullet = 1;
constexpr int Shard = 2;
constexpr int Returning = 3;
constexpr int Caught = 4;

// A flash line: races out 150 a frame, harmful on its ages 60 .. 69, gone at 80.
void Spawn_flash_line(Boss_control& b, float x, float y, float length, double angle) {
    Laser_rec& r = Spawn_laser(b).r;
    *r.pos = Float_pair{x, y};
    r.length = length;
    r.width = 2.0f;
    r.angle = angle;
    r.speed = 0.0f;
    // The line is laid harmless; the laser walk of Pattern_34_17 grows, arms and removes it by its
    // state.
    r.hits_on = 0;
    r.hit_ratio = 0.6f;
    r.state = Flash_line;
    r.draw_mode = 1.0f;
    r.alpha = 255.0f;
    r.is_protected = 1;
    r.value = b.Random_bullet_value();
    Sound(Sound_laser_2);
}

// The beam hangs on the boss: its anchor is reset to the body's position on each step, so it
// travels along while orbit_angle turns it.
void Step_beam(Boss_control& b, Laser_rec& r, int i) {
    const int a = r.frame;
    const float W = b.play_w;
    // Sixty steps take the length from 20 to 1020. The beam's centre then lies 485 from the
    // anchor, with its ends 25 behind and 995 ahead.
    if (a < 60) r.length += 16.666666f;
    // From 25 behind the boss's centre to length - 25 ahead of it.
    r.anchor_x = b.body1->pos->x;
    r.anchor_y = b.body1->pos->y;
    r.orbit_radius = (r.length - 50.0f) * 0.5f;
    // Widens from 20 to 40 and stays harmful until it is removed; the frames from 550 to 599 take
    // it back to 20.
    if (a >= 60 && a <= 69) {
        r.hits_on = 1;
        r.width += 2.0f;
    }
    if (a >= 100 && a <= 549) {
        // The copy freezes the beam's pose at this moment. It has its own anchor, so it stays
        // behind when the boss moves on, and it does no harm while it fades.
        if (a % 7 == 0) {
            Laser_rec& g = Spawn_laser(b).r;
            g.orbit = 1;
            g.anchor_x = r.anchor_x;
            g.anchor_y = r.anchor_y;
            g.orbit_angle = r.orbit_angle;
            g.length = r.length;
            g.width = r.width;
            g.orbit_radius = r.orbit_radius;
            g.angle = 0.0;
            g.speed = 0.0f;
            g.hits_on = 0;
            g.hit_ratio = 0.6f;
            g.state = Afterimage;
            g.draw_mode = 1.0f;
            g.alpha = 255.0f;
            g.is_protected = 1;
            g.value = b.Random_bullet_value();
        }
        if (a % 4 == 0) {
            const float c = static_cast<float>(std::cos(r.orbit_angle));
            const float s = static_cast<float>(std::sin(r.orbit_angle));
            // Ten points on the beam's line, W/10 + 4 apart. With an orbit_radius of 485 and, say,
            // a W of 400, d runs from 32.5 to 428.5.
            for (int j = 0; j < 10; ++j) {
                const float d =
                    r.orbit_radius * 0.5f - (W + 20.0f) * 0.5f + (W + 40.0f) / 10.0f * static_cast<float>(j);
                Bullet_rec& q = Fire_at(b, r.anchor_x + c * d, r.anchor_y + s * d, 3).r;
                // Neighbours face opposite ways, so the row parts in two once its bullets start to
                // move at age 200.
                q.angle = j % 2 == 0 ? r.angle + Half_pi : r.angle - Half_pi;
                q.speed = 0.0f;
                q.state = Row_bullet;
                q.draw_mode = 1.0f;
                q.is_protected = 1;
                q.value = b.Random_bullet_value();
            }
            Sound(Sound_shot);
        }
    }
    if (a == 100 || a == 350) Sound(Sound_laser_1);
    // Two spells of 200 steps of pi/200 make one full turn. Between them the angle holds still,
    // while rows and afterimages keep coming.
    if ((a >= 100 && a <= 299) || (a >= 350 && a <= 549)) r.orbit_angle += Pi_200;
    if (a >= 550 && a <= 599) {
        r.hits_on = 1;
        r.width -= 0.4f;
    }
    if (a >= 600) b.lasers->Remove(i);
}

// The centres' distance from single-precision differences, its root in double.
bool Touches(const Point_obj& p, const Point_obj& q) {
    const float dx = p.centre->x - q.centre->x, dy = p.centre->y - q.centre->y;
    return std::sqrt(static_cast<double>(dx * dx + dy * dy)) <= static_cast<double>(p.r + q.r);
}

}  // namespace

// A cycle leaves room for everything the beam lays: the last rows come just before its age 550 and
// burst 460 frames later, well before the next beam at 1600.
void Boss_control::Pattern_34_17() {
    const int t = body1->t;
    const int m = t % 1600;
    const float W = play_w, H = play_h;
    if (t == 0) {
        contact_on = 1;
        Sound(Sound_laser_0);
    }
    // The radius grows only in the first 100 frames of the phase; later cycles keep 133.75.
    if (t <= 99) contact_circle.r = static_cast<float>(m) * 1.25f + 10.0f;
    *contact_circle.centre = *body1->pos;
    // Comes after the circle has been sized and centred for this frame; the test of returning
    // shards below reads the same circle.
    Contact_burst();
    // The first two moves set off with the beam's two half turns, at 100 and 350; the third comes
    // after the beam has gone.
    if (m == 100) Start_body_move(W * 0.5f, H, 200, *body1);
    if (m == 350) Start_body_move(W * 0.5f, 0.0f, 200, *body1);
    if (m == 700) Start_body_move(W * 0.5f, 100.0f, 200, *body1);
    if (m == 0) {
        Laser_rec& r = Spawn_laser(*this).r;
        r.orbit = 1;
        r.anchor_x = body1->pos->x;
        r.anchor_y = body1->pos->y;
        r.orbit_angle = 0.0;
        r.length = 20.0f;
        r.width = 20.0f;
        r.orbit_radius = r.length * 0.5f;
        r.speed = 0.0f;
        r.angle = 0.0;
        r.hits_on = 0;
        r.hit_ratio = 0.6f;
        r.state = Long_beam;
        r.draw_mode = 1.0f;
        r.is_protected = 1;
        r.value = Random_bullet_value();
        Sound(Sound_laser_2);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        const int a = r.frame;
        switch (r.state) {
            case Long_beam:
                Step_beam(*this, r, i);
                break;
            case Afterimage:
                // Fifty steps of 5.1 use up the alpha of 255.
                if (a < 50)
                    r.alpha -= 5.1f;
                else
                    lasers->Remove(i);
                break;
            case Flash_line:
                // Lengthens for as long as it lives, so it is already about 9000 long when it
                // turns harmful at 60. The width goes from 2 to 12 and back.
                r.length += 150.0f;
                if (a == 60) Sound(Sound_laser_3);
                if (a >= 60 && a <= 69) {
                    r.hits_on = 1;
                    r.width += 1.0f;
                }
                if (a >= 70 && a <= 79) {
                    r.hits_on = 0;
                    r.width -= 1.0f;
                }
                if (a >= 80) lasers->Remove(i);
                break;
            default:
                break;
        }
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int age = r.frame;
        switch (r.state) {
            case Row_bullet:
                // Reaches the limit of 1 after 100 frames and then coasts, drifting about 150 in
                // all before it stops at 400.
                if (age >= 200 && age <= 399) {
                    r.speed += 0.01f;
                    if (r.speed >= 1.0f) r.speed = 1.0f;
                }
                if (age == 400) {
                    r.speed = 0.0f;
                    // Laid across the bullet's course. The line turns harmful at its own age 60,
                    // about when the bullet bursts at 460.
                    Spawn_flash_line(*this, r.pos->x, r.pos->y, 10.0f, r.angle + Half_pi);
                } else if (age >= 460) {
                    const float x = r.pos->x, y = r.pos->y;
                    const int colour = r.colour;
                    Bullet_rec& s = Fire_at(*this, x, y, 7).r;
                    // The shard is tossed up at 0.5 to 1.5 and sideways at the same range of
                    // speeds; a draw of 0 counts as left.
                    const float side = Rand_sym_int(10) < 0 ? 1.0f : -1.0f;
                    const float hop = Rand_sym_float(0.5f);
                    s.vel->x = (hop + 1.0f) * side;
                    const float lift = Rand_sym_float(0.5f);
                    s.vel->y = lift - 1.0f;
                    s.angle = Rand_sym_double(Two_pi);
                    s.speed = 0.0f;
                    s.state = Shard;
                    s.draw_mode = 1.0f;
                    s.colour_override = 0;
                    s.value = Random_bullet_value();
                    s.is_protected = 1;
                    // The flash shows the row bullet's own colour, not the fresh shard's.
                    Flash(x, y, colour);
                    Sound(Sound_shot_2);
                    bullets->Remove(i);
                }
                break;
            case Shard: {
                // This pull turns the rise into a fall after 50 to 150 frames.
                r.vel->y += 0.01f;
                if (r.vel->y >= 1.0f) r.vel->y = 1.0f;
                const float x = r.pos->x, y = r.pos->y;
                // Shards are protected, so they can pass an edge and still be caught here. The
                // toss is cleared so that only the new course counts, and the aim is taken once: a
                // boss that moves later is not followed.
                if (x < 0.0f || x >= W || y < 0.0f || y >= H) {
                    r.graphic = 12;
                    r.state = Returning;
                    *r.vel = Float_pair{};
                    r.angle = static_cast<double>(Atan2_float(body1->pos->y - y, body1->pos->x - x));
                    r.speed = 0.0f;
                    Sound(Sound_shot_2);
                }
                break;
            }
            case Returning:
                r.speed += 0.02f;
                if (Touches(*bullets->Make_hit_circle(i), contact_circle)) {
                    r.graphic = 3;
                    r.state = Caught;
                }
                break;
            case Caught:
                // Keeps coasting on its old course as it slows, while vel, cleared when it turned
                // back, builds up the fall from zero.
                r.speed -= 0.005f;
                if (r.speed < 0.0f) r.speed = 0.0f;
                r.vel->y += 0.01f;
                if (r.pos->y >= H) {
                    // An angle of -pi/2 is straight up, so the line rises into the field within 45
                    // degrees of vertical.
                    const double tilt = Rand_sym_double(Quarter_pi);
                    Spawn_flash_line(*this, r.pos->x, r.pos->y, 0.0f, tilt - Half_pi);
                    bullets->Remove(i);
                }
                break;
            default:
                break;
        }
    });
}
