// Boss kind 23: circles about the boss that re-aim or transform the bullets touching or leaving them,
// fountains that rise and fall back, a trail of afterimages firing in the boss's stead, seven
// satellites the player can shoot down, and curtains of thin vertical lasers.
#include <array>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_1 = 7;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_warning = 62;

constexpr int Shadow_tile_kind = 73;

// A fountain bullet's age when it began to fall (-1 before); a satellite's hit points, worn down by the
// player's shots; a ring bullet's turning sense.
float& s2(Bullet_rec& r) { return r.work3; }

// A bullet with the common fields of this kind's volleys, at (x, y); the caller draws and writes the
// value last.
Bullet_rec& shot_at(Boss_control& b, int graphic, float x, float y, double angle, float speed, int colour,
                    int state, float mode) {
    // The sprite is placed first and the common fields are filled in afterwards. Grace, protection
    // and value are left to the caller through the returned reference.
    Bullet_rec& r = Fire_onto(b, graphic, x, y);
    r.angle = angle;
    r.speed = speed;
    r.colour = colour;
    r.state = state;
    r.draw_mode = mode;
    return r;
}

// Whether bullet i's hit circle touches the circle of radius r about c.
bool touches(Boss_control& b, int i, Float_pair c, float r) {
    // The hit circle is asked for by pool index, so i must be the index of a live bullet and not
    // its count in a volley.
    const Point_obj& h = *b.bullets->Make_hit_circle(i);
    const float d = std::hypot(h.centre->x - c.x, h.centre->y - c.y);
    // Exact contact counts as touching: a bullet circle of radius 4 against a circle of radius 25
    // touches up to and including a distance of 29.
    return h.r + r >= d;
}

// The boss sprite's animation cell, kept with each trail entry.
int boss_cell(const Boss_body& body) { return (body.frame / 35) % 4 + 4 * body.anim_row; }

// Phases 3 and 6: a fountain bullet thrown up from (x, y).
void fountain(Boss_control& b, int graphic, float x, float y, int state, float vy, int colour) {
    // The speed is zero because the vertical motion is kept in vel->y, which the walks of phases 3
    // and 6 change frame by frame. The angle of -Pi / 2 starts the picture pointing up.
    Bullet_rec& r = shot_at(b, graphic, x, y, -Pi / 2, 0.0f, colour, state, 1.0f);
    r.vel->y = vy;
    r.grace = 100;
    r.is_protected = 0;
    // No age is negative, so -1 can stand for a bullet that is still rising. Phase 3 replaces it
    // once with the age at which the fall begins.
    s2(r) = -1.0f;
    r.value = b.Random_bullet_value();
    Sound(Sound_shot);
    Flash(r);
}

}  // namespace

// State 1 is a bullet closing in and gathering speed, state 2 one that the circle has already
// thrown at the player. The change of state makes the throw happen once per bullet, even though it
// is still inside the circle on the next frame.
void Boss_control::Pattern_23_0() {
    const int t = body1->t;
    const int L = level;
    if (t == 0) Start_body_move(play_w / 2.0f, 150.0f, 50, *body1);
    // The gate and the period work together: at level 0 the first ring comes at frame 60, at level
    // 1 at frame 50 and at level 2 at frame 80. The level must stay below 6 or the divisor reaches
    // zero.
    if (t >= 50 && t % (60 - 10 * L) == 0) {
        // A ring far outside the field that closes in on the boss.
        const int n = 3 * L + 11;
        const double a = Rand_sym_double(Two_pi / n);
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < n; ++i) {
            const double g = i * Two_pi / n + a;
            const float x = static_cast<float>(at.x + 400.0 * std::cos(g));
            const float y = static_cast<float>(at.y + 400.0 * std::sin(g));
            // The heading points from the bullet's place to where the boss is now. It is not
            // corrected afterwards, so a boss that moves away is no longer at the centre of the
            // ring.
            Bullet_rec& r = shot_at(*this, 3, x, y, static_cast<double>(Atan2_float(at.y - y, at.x - x)),
                                    1.0f, 3, 1, 1.0f);
            // The bullets start 400 px from the boss, usually outside the field, and need the
            // grace to survive the way in. At speed 1 plus 0.01 a frame they cover about 400 px in
            // 200 frames, so it lasts roughly the whole approach.
            r.grace = 200;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    // Frozen bullets speed up too.
    const Float_pair at = Boss_at(*this);
    const float radius = 25.0f + 5.0f * static_cast<float>(L);
    // This loop goes over the pool slots itself, so it has to skip the empty ones, which a slot's
    // active value of zero or less marks.
    for (int i = 0; i <= bullets->Highest_used(); ++i) {
        Bullet_rec& r = bullets->Rec(i);
        if (r.active <= 0 || r.state != 1) continue;
        r.speed += 0.01f;
        if (touches(*this, i, at, radius)) {
            // The new heading is the one from the boss to the player, not from the bullet. Bullets
            // touching on different sides in the same frame therefore leave on parallel paths.
            r.angle = Aim_from_boss(*this);
            // The speed gathered on the way in is dropped, and state 2 keeps the walk from adding
            // to it again.
            r.speed = 1.5f;
            r.state = 2;
            r.colour = 5;
            Sound(Sound_warning);
        }
    }
}

// Two families share the pool: falling rows in state 1, which the boss's circle can re-aim, and
// curling rings in states 3 and 4. The rings are born at the circle's centre, so they need states
// of their own to be left out of the touch test.
void Boss_control::Pattern_23_1() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w;
    if (t % 120 == 0) Random_move(*this, 20.0f, 20.0f, W - 20.0f, 200.0f, 50.0f, 60);
    if (t % (70 - 10 * L) == 0) {
        // A row of 21 falling from the top edge; gone as soon as it leaves the field.
        const float o = Rand_sym_float(W / 40.0f);
        for (int i = 0; i <= 20; ++i) {
            Bullet_rec& r = shot_at(*this, L <= 1 ? 10 : 19, W / 20.0f * static_cast<float>(i) + o, 0.0f,
                                    Pi / 2, 0.3f * static_cast<float>(L) + 1.5f, 2, 1, 1.0f);
            r.grace = 0;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    const int period = 320 - 40 * L;
    // The two kinds of ring alternate half a period apart. At level 2 the period is 240 frames,
    // with the first kind at 0 and the second at 120.
    const bool ring_a = t % period == 0;
    const bool ring_b = t % period == 160 - 20 * L;
    if (ring_a || ring_b) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 20 * L + 40;
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < n; ++i) {
            // Parity sets both the picture and the turning sense, so neighbours curl opposite
            // ways. The second kind of ring swaps the two pictures but keeps the senses.
            const bool even = i % 2 == 0;
            const int graphic = ring_a ? (even ? 3 : 10) : (even ? 10 : 3);
            Bullet_rec& r = shot_at(*this, graphic, at.x, at.y, i * Two_pi / n + a,
                                    0.2f * static_cast<float>(L) + 1.0f, 3, even ? 3 : 4, 1.0f);
            r.grace = 100;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    const Float_pair at = Boss_at(*this);
    // The circle shrinks as the level rises, from 50 at level 0 to 40 at level 2, the reverse of
    // phase 0.
    const float radius = 50.0f - 5.0f * static_cast<float>(L);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            // Re-aimed from where the bullet is, at the speed it has.
            if (touches(*this, i, at, radius)) {
                r.angle = Aim_from(*this, r.pos->x, r.pos->y);
                // Leaving state 1 makes the re-aim happen once; otherwise the bullet would home on
                // the player for as long as it touched the circle.
                r.state = 2;
                r.colour = 5;
                Sound(Sound_warning);
            }
        } else if (r.state == 3 && r.frame < 250) {
            // A full circle takes 160 frames, so a bullet makes about one and a half loops by age
            // 250 and then flies straight on its last heading.
            r.angle += Pi / 80;
        } else if (r.state == 4 && r.frame < 250) {
            r.angle -= Pi / 80;
        }
    });
}

// State 1 is the outward flight that slows down and state 2 the fall. The walk takes a bullet from
// one to the other when its speed runs out.
void Boss_control::Pattern_23_2() {
    const int t = body1->t;
    const int L = level;
    if (t % (60 - 10 * L) == 0) {
        // A burst that stops, turns downwards and falls.
        const double a = Rand_sym_double(Two_pi);
        const int n = 8 * L + 16;
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < n; ++i) {
            // The draws are put in locals to fix their order, since C++ leaves the order in which
            // arguments are evaluated open. Jitter of up to a whole spacing breaks the ring into
            // an uneven burst.
            const double jitter = Rand_sym_double(Two_pi / n);
            const float speed = Rand_sym_float(1.0f) + 4.5f;
            const int colour = Rand_upto(6);
            Bullet_rec& r = shot_at(*this, i % 10 == 0 ? 10 : 21, at.x, at.y, jitter + i * Two_pi / n + a,
                                    speed, colour, 1, 3.0f);
            // Starting speeds of 3.5 to 5.5 take about 70 to 110 frames to run out, so a bullet
            // that crosses an edge on the way out still has grace left to fall back in.
            r.grace = 200;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    // Each bullet goes by the state it has when its turn comes: one that stops this frame starts to
    // fall in the next.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.speed -= 0.05f;
            // The speed is cut to zero before the turn. A negative speed would carry the bullet
            // backwards, and turning at a standstill leaves no sideways motion in the fall.
            if (r.speed < 0.0f) {
                r.speed = 0.0f;
                r.angle = Pi / 2;
                r.state = 2;
            }
        } else if (r.state == 2) {
            r.speed += 0.05f;
            // The fall reaches its limit after 30 frames and stays there.
            if (r.speed >= 1.5f) r.speed = 1.5f;
        }
    });
}

// Both sources throw through one helper, and the walk below moves all their bullets alike. State 1
// or 2 decides only which way the picture turns over; the guide lines live in the laser pool and
// run on their own age.
void Boss_control::Pattern_23_3() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 100;
    const float W = play_w, H = play_h;
    // Two sources sweep across the field in opposite directions once every 100 frames.
    // The right source's x is (jitter + W) - u W / 100, worked out in that order.
    auto throw_one = [&](bool right, float y_base) {
        const float jitter = Rand_sym_float(W / 100.0f);
        // At u = 25 the left source stands near W / 4 and the right one near 3W / 4; they pass
        // each other in the middle at u = 50.
        const float x = right ? jitter + W - static_cast<float>(u) * W / 100.0f
                              : jitter + static_cast<float>(u) * W / 100.0f;
        const int dy = Rand_sym_int(30);
        const float vy = Rand_sym_float(1.0f) - 3.0f;
        const int colour = Rand_upto(6);
        const int state = Rand_upto(1) + 1;
        fountain(*this, 12, x, y_base + static_cast<float>(dy), state, vy, colour);
    };
    // Only the left source quickens with the level, from every 7 frames at level 0 to every 5 at
    // level 2. The level must stay below 7 here.
    if (t % (7 - L) == 0) throw_one(false, H / 2.0f);
    if (t % 4 == 0) throw_one(true, H / 2.0f - 200.0f);
    if (t % (160 - 20 * L) == 0) {
        // Thin guide lines down the field, hitting only from age 70 to 99.
        const float span = W / static_cast<float>(L + 7);
        for (int i = 0; i <= L + 6; ++i) {
            const float x = Rand_sym_float(span) + span * static_cast<float>(i);
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = Float_pair{x, 0.0f};
            l.angle = Pi / 2;
            l.length = 0.0f;
            l.width = 2.0f;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.state = 2;
            l.draw_mode = 3.0f;
            l.is_protected = 1;
            l.colour = 2;
            l.value = Random_bullet_value();
            Sound(Sound_laser_2);
        }
    }
    const float top = 0.6666667f * static_cast<float>(L) + 3.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        // The limit is tested before the step, so the speed may pass it by less than one step and
        // is set back on the next frame. A bullet thrown at -3 stops rising after about 60 frames.
        if (r.vel->y <= top)
            r.vel->y += 0.05f;
        else
            r.vel->y = top;
        // From the frame it starts to fall the picture turns half a turn over 20 frames.
        if (r.vel->y >= 0.0f) {
            // The age is stored once, at the first frame without upward speed, so later frames
            // measure the turn from a fixed start.
            if (s2(r) < 0.0f) s2(r) = static_cast<float>(r.frame);
            // For a fall begun at age 60 the test holds for ages 60 to 79, which makes 20 steps of
            // Pi / 20. Either sense takes the picture from pointing up to pointing down.
            if (s2(r) + 20.0f > static_cast<float>(r.frame)) r.angle += r.state == 1 ? Pi / 20 : -Pi / 20;
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state < 1 || l.state > 7) return;
        const int a = l.frame;
        if (a < 60) {
            // The line grows to about 2000 px while it is still thin and harmless, which gives the
            // player time to leave its path.
            l.length += 33.333332f;
        } else if (a < 70) {
            // Ten steps widen the line from 2 to 22 before it starts to hit; the fifty steps of
            // 0.4 later bring it back to 2.
            l.width += 2.0f;
        } else if (a < 100) {
            l.hits_on = 1;
            if (a == 70) Sound(Sound_laser_1);
        } else if (a <= 149) {
            l.width -= 0.4f;
            // The hit flag must be cleared here, because the line is still on screen for 50 more
            // frames while it narrows.
            l.hits_on = 0;
        } else if (a == 150) {
            lasers->Remove(i);
        }
    });
}

// The trail is brought up to date before anything reads it, and then the afterimages and the
// volleys take their places from the same six points. A cycle of 500 frames runs through an aimed
// burst, rings, a loose spray and a swaying double stream.
void Boss_control::Pattern_23_4() {
    // The boss's last 301 places and sprite cells, newest last. Refilled at the phase's start, so what
    // an earlier fight left is never shown.
    auto& Afterimage_pos = kept.kind_23.Afterimage_pos;
    auto& Afterimage_cell = kept.kind_23.Afterimage_cell;
    const int t = body1->t;
    const int L = level;
    const int f = t % 500;
    const Float_pair at = Boss_at(*this);
    const int cell = boss_cell(*body1);
    // Filling the whole history with the present place gives every point a valid position at once.
    // At frame 50 five of the six points still stand on the starting place, as the second newest
    // looks 60 frames back.
    if (t == 0) {
        Afterimage_pos[0].fill(at.x);
        Afterimage_pos[1].fill(at.y);
        Afterimage_cell.fill(cell);
        Sound(Sound_laser_0);
    }
    // The shift must run upwards, so that each entry is read before it is overwritten. It stops at
    // 299 because entry 300 is the last one and is written afresh below.
    for (int k = 0; k < 300; ++k) {
        Afterimage_pos[0][static_cast<std::size_t>(k)] = Afterimage_pos[0][static_cast<std::size_t>(k + 1)];
        Afterimage_pos[1][static_cast<std::size_t>(k)] = Afterimage_pos[1][static_cast<std::size_t>(k + 1)];
        Afterimage_cell[static_cast<std::size_t>(k)] = Afterimage_cell[static_cast<std::size_t>(k + 1)];
    }
    Afterimage_pos[0][300] = at.x;
    Afterimage_pos[1][300] = at.y;
    Afterimage_cell[300] = cell;
    if (t % 200 == 0) Random_move(*this, 20.0f, 20.0f, play_w - 20.0f, 200.0f, 200.0f, 150);
    // The six trail points: the boss as it stood 300, 240, ..., 0 frames ago.
    auto point = [&](int c) {
        // The index rises with c, so c = 0 reads the oldest entry and c = 5 reads entry 300, the
        // boss's present place.
        const auto k = static_cast<std::size_t>(60 * c);
        return Float_pair{Afterimage_pos[0][k], Afterimage_pos[1][k]};
    };
    for (int c = 0; c < 6; ++c) {
        const Float_pair p = point(c);
        Singleton<Effect_main>::Get().Enter(
            Shadow_tile_kind, p.x, p.y,
            static_cast<double>(Afterimage_cell[static_cast<std::size_t>(60 * c)]), 0.0, 0.0, 0.0);
    }
    // The bullet passed in is already built, so its value is drawn after the angle and speed draws
    // of the same shot.
    auto fired = [&](Bullet_rec& r) {
        r.grace = 0;
        r.is_protected = 0;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
        Flash(r);
    };
    if (f == 50) {
        for (int j = 0; j <= L + 2; ++j) {
            for (int c = 0; c < 6; ++c) {
                const Float_pair p = point(c);
                fired(shot_at(*this, 10, p.x, p.y, Aim_from(*this, p.x, p.y), static_cast<float>(j) + 1.5f, c,
                              0, 1.0f));
            }
        }
    }
    if (f == 150) {
        // Every point draws its own turn, so rings from points that still coincide do not lie
        // exactly on each other.
        for (int c = 0; c < 6; ++c) {
            const double a = Rand_sym_double(Two_pi);
            const int n = 5 * L + 15;
            const Float_pair p = point(c);
            for (int i = 0; i < n; ++i)
                fired(shot_at(*this, 3, p.x, p.y, i * Two_pi / n + a, 0.3f * static_cast<float>(L) + 1.1f, c,
                              0, 1.0f));
        }
    }
    // The window goes by the cycle but the rhythm by the phase's own clock. At level 2 the step is
    // 7 frames, which does not divide 500, so the firing frames shift from cycle to cycle.
    if (f >= 200 && f <= 299 && t % (9 - L) == 0) {
        for (int c = 0; c < 6; ++c) {
            const Float_pair p = point(c);
            for (int i = 0; i <= L; ++i) {
                const double jitter = Rand_sym_double(Pi / 3);
                const float speed = Rand_sym_float(1.0f) + 1.5f;
                fired(shot_at(*this, 15, p.x, p.y, Aim_from(*this, p.x, p.y) + jitter, speed, c, 0, 1.0f));
            }
        }
    }
    if (f >= 350 && f <= 449 && t % (9 - L) == 0) {
        // The sway runs through one full sine in the 100 frames and reaches 20.25 degrees, while
        // the two streams stand 22.5 degrees either side of the aim. At f = 375 they lie at +42.75
        // and -2.25 degrees, so neither stream crosses the line to the player.
        const double sway = std::sin((f - 350) * Pi / 50) * (9 * Pi / 80);
        for (int s = 0; s < 2; ++s) {
            for (int c = 0; c < 6; ++c) {
                const Float_pair p = point(c);
                const double angle = Aim_from(*this, p.x, p.y) + sway + (s == 0 ? Pi / 8 : -Pi / 8);
                fired(shot_at(*this, 8, p.x, p.y, angle, 0.4f * static_cast<float>(L) + 1.3f, c, 0, 1.0f));
            }
        }
    }
}

// The satellites are bullets in states 1 to 7, and each one fires during its own turn in the walk,
// so a satellite that is gone fires no more. State 0 is their straight shots, 8 the boss's curling
// ring and 9 the shots that rise and fall.
void Boss_control::Pattern_23_5() {
    // Where the seven satellites stand this frame; written before anything reads it.
    auto& Satellite_x = kept.kind_23.Satellite_x;
    auto& Satellite_y = kept.kind_23.Satellite_y;
    const int t = body1->t;
    const int L = level;
    const Float_pair at = Boss_at(*this);
    for (int i = 0; i < 7; ++i) {
        // The seven stand evenly spaced and go round once in 1000 frames.
        const double g = i * Two_pi / 7 + t * Pi / 500;
        // The orbit opens by one pixel a frame up to 150, so the satellites emerge from the boss.
        const float r = static_cast<float>(t < 150 ? t : 150);
        Satellite_x[static_cast<std::size_t>(i)] = at.x + static_cast<float>(std::cos(g)) * r;
        Satellite_y[static_cast<std::size_t>(i)] = at.y + static_cast<float>(std::sin(g)) * r;
    }
    if (t == 0) {
        (void)Rand_sym_double(Pi / 2);  // drawn and not used; the sequence after it depends on the draw
        for (int i = 0; i < 7; ++i) {
            // The state is the satellite's index plus one, and the walk subtracts it again to find
            // the place. Both have to change together.
            Bullet_rec& r = shot_at(*this, 60, Satellite_x[static_cast<std::size_t>(i)],
                                    Satellite_y[static_cast<std::size_t>(i)], -Pi / 2, 0.0f, 0, i + 1, 0.0f);
            r.grace = 999999;
            r.is_protected = 1;
            // A satellite holds about a sixth of the boss's full hit points at level 0 and a third
            // at level 2.
            s2(r) = (0.5f * static_cast<float>(L) + 1.0f) * static_cast<float>(body1->max_hp / 6);
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Sound(Sound_laser_0);
        }
    }
    if (t % 50 == 0) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 5 * L + 15;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot_at(*this, 8, at.x, at.y, i * Two_pi / n + a, 2.0f, 0, 8, 1.0f);
            r.grace = 200;
            // Here the scratch value is the turning sense, 0 or 1, not hit points; the state tells
            // which meaning applies.
            s2(r) = static_cast<float>(i % 2);
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int s = r.state;
        const int age = r.frame;
        if (s >= 1 && s <= 7) {
            const Float_pair p{Satellite_x[static_cast<std::size_t>(s - 1)],
                               Satellite_y[static_cast<std::size_t>(s - 1)]};
            *r.pos = p;
            r.colour_override = (age / 35) % 4;
            // The return ends this bullet's turn, not the walk. Until frame 200 the satellites are
            // moved and animated but hold their fire.
            if (t < 200) return;
            auto fire = [&](int graphic, double angle, float speed, int colour) -> Bullet_rec& {
                return shot_at(*this, graphic, p.x, p.y, angle, speed, colour, 0, 1.0f);
            };
            auto done = [&](Bullet_rec& b, int sound = Sound_shot) {
                b.grace = 0;
                b.value = Random_bullet_value();
                Sound(sound);
                Flash(b);
            };
            const double aim = Aim_from(*this, p.x, p.y);
            switch (s) {
                case 1:
                    if (age % 70 == 0) {
                        const double a = Rand_sym_double(Pi / 2);
                        const int n = 2 * L + 6;
                        for (int i = 0; i < n; ++i) done(fire(3, i * Two_pi / n + a, 1.5f, 4));
                    }
                    break;
                case 2:
                    // These shots share one heading and differ in speed by 0.3, so they set out
                    // together and stretch into a line towards the player.
                    if (age % 80 == 0)
                        for (int i = 0; i <= L + 5; ++i)
                            done(fire(12, aim, 1.5f + 0.3f * static_cast<float>(i), 2));
                    break;
                case 3:
                    if (age % (90 - 10 * L) == 0)
                        for (int i = 0; i < 3; ++i) done(fire(15, aim - Pi / 10 + i * Pi / 10, 1.5f, 1));
                    break;
                case 4:
                    // Two headings 22.5 degrees either side of the player each carry a slow and a
                    // fast shot, leaving the direct line open.
                    if (age % (45 - 5 * L) == 0)
                        for (int m = 0; m < 2; ++m)
                            for (int k = 0; k < 2; ++k)
                                done(fire(15, aim - Pi / 8 + m * Pi / 4, 1.5f + 0.5f * static_cast<float>(k),
                                          3));
                    break;
                case 5:
                    if (age % 80 == 0) {
                        const int n = 2 * L + 9;
                        for (int i = 0; i < n; ++i) {
                            const double jitter = Rand_sym_double(Two_pi / n);
                            const float speed = Rand_sym_float(0.5f) + 1.0f;
                            done(fire(10, aim - i * Two_pi / n + jitter, speed, 6));
                        }
                    }
                    break;
                case 6:
                    // The heading swings a quarter turn either side of straight down and back over
                    // 1200 frames; at age 300 it points level to the left.
                    if (age % (14 - 2 * L) == 0)
                        done(fire(4, Pi / 2 + std::sin(age * Pi / 600) * Pi / 2, 2.5f, 0), Sound_shot_1);
                    break;
                case 7:
                    if (age % (8 - L) == 0) {
                        const double angle = Rand_sym_double(Pi / 4) - Pi / 2;
                        const int colour = Rand_upto(6);
                        Bullet_rec& b = fire(21, angle, 1.5f, colour);
                        // The helper gave the shot state 0, which the walk leaves alone. State 9
                        // hands it to the branch that pulls it down.
                        b.state = 9;
                        b.draw_mode = 0.0f;
                        done(b);
                    }
                    break;
                default:
                    break;
            }
        } else if (s == 8) {
            // The ring's bullets turn half a circle in 100 frames, neighbours in opposite senses,
            // and then fly straight.
            if (age < 100) r.angle += s2(r) == 0.0f ? Pi / 100 : -Pi / 100;
        } else if (s == 9) {
            // A shot sent straight up at 1.5 loses its rise after about 150 frames and then
            // gathers speed downwards.
            if (r.vel->y < 4.0f)
                r.vel->y += 0.01f;
            else
                r.vel->y = 4.0f;
        }
    });
}

// State 1 is a fountain bullet, moved by its vertical speed, and state 2 a ring bullet that grows
// as it ages. Reaching state 3 ends the changes.
void Boss_control::Pattern_23_6() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 100;
    const float W = play_w, H = play_h;
    // Both sources ride on the same wave, 50 px up and down over 240 frames, so they stay 100 px
    // apart in height.
    const float h = static_cast<float>(std::sin(t * Pi / 120) * 50);
    if (t % (8 - L) == 0) {
        // Two wavering fountains sweeping across the field the opposite ways.
        for (int k = 0; k < 2; ++k) {
            const float y = k == 0 ? H / 2.0f - 100.0f + h : H / 2.0f - 200.0f + h;
            // As in phase 3: the right source's x is (jitter + W) - u W / 100.
            const float jitter = Rand_sym_float(W / 100.0f);
            const float x = k == 0 ? jitter + static_cast<float>(u) * W / 100.0f
                                   : jitter + W - static_cast<float>(u) * W / 100.0f;
            const float vy = Rand_sym_float(1.0f) - 3.0f;
            const int colour = Rand_upto(6);
            fountain(*this, 8, x, y, 1, vy, colour);
        }
    }
    if (t % (95 - 15 * L) == 0) {
        // Rings whose bullets swell in two steps.
        const double a = Rand_sym_double(Two_pi);
        const int n = 5 * L + 15;
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < n; ++i) {
            const int colour = Rand_upto(6);
            Bullet_rec& r = shot_at(*this, 3, at.x, at.y, i * Two_pi / n + a, 2.0f, colour, 2, 3.0f);
            r.grace = 100;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    const float fall = 0.3f * static_cast<float>(L) + 1.6f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.vel->y += 0.05f;
            // The limit is applied after the step, so the falling speed does not pass it, unlike
            // in phase 3. At level 2 the limit is 2.2.
            if (r.vel->y >= fall) r.vel->y = fall;
        } else if (r.state == 2) {
            // At speed 2 the first change comes about 160 px from where the bullet was fired and
            // the second about 300 px out.
            if (r.frame == 80) {
                r.graphic = 10;
                Sound(Sound_shot_1);
                Flash(r);
            }
            if (r.frame == 150) {
                r.graphic = 19;
                r.state = 3;
                Sound(Sound_shot_1);
                Flash(r);
            }
        }
    });
}

// The circle is placed and sized before the walk, so bullets are judged against this frame's
// circle. States 1 and 2 are the curling bullets inside it, and state 3 marks those it has let go.
void Boss_control::Pattern_23_7() {
    const int t = body1->t;
    const int L = level;
    // The red circle swells to fill the field, then closes in over 2600 frames.
    float r;
    // The three parts meet without a jump: the swelling ends at 400 and the closing at 250 - 40L.
    // At level 2 the radius is 285 at frame 1400 and 170 from frame 2700 on.
    if (t < 100)
        r = 4.0f * static_cast<float>(t);
    else if (t < 2700)
        r = 400.0f - (40.0f * static_cast<float>(L) + 150.0f) * static_cast<float>(t - 100) / 2600.0f;
    else
        r = 250.0f - 40.0f * static_cast<float>(L);
    const Float_pair at = Boss_at(*this);
    *contact_circle.centre = at;
    // The margin of 10 goes into the stored circle, and the release test below reads that same
    // radius, so the two agree.
    contact_circle.r = r + 10.0f;
    if (t == 0) {
        contact_on = 1;
        Sound(Sound_laser_0);
    }
    // Firing waits until the circle is full size, because a bullet outside it is released at once.
    if (t >= 100 && t % (24 - 3 * L) == 0) {
        // More bullets than directions: several share each of the 3L + 6 directions.
        const double a = Rand_sym_double(Two_pi);
        // At level 2 there are 35 bullets for 12 directions, so 0, 12 and 24 share heading and
        // sense and travel together. At level 1 there are 9 directions, and bullets 0 and 9 share
        // a heading but curl apart.
        for (int i = 0; i <= 5 * L + 24; ++i) {
            const int colour = Rand_upto(6);
            Bullet_rec& b = shot_at(*this, 3, at.x, at.y, i * Two_pi / (3 * L + 6) + a,
                                    0.1f * static_cast<float>(L) + 0.5f, colour, i % 2 == 0 ? 1 : 2, 3.0f);
            b.grace = 0;
            b.is_protected = 0;
            b.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(b);
        }
    }
    const Float_pair c = *contact_circle.centre;
    const float radius = contact_circle.r;
    Walk_bullets(*this, [&](int i, Bullet_rec& b) {
        const int s = b.state;
        // State 3 is passed over, which keeps released bullets and their forks from forking again
        // on later frames outside the circle.
        if (s != 1 && s != 2) return;
        // Let go by the circle: a large fast bullet that forks once.
        if (!touches(*this, i, c, radius)) {
            b.graphic = 19;
            b.state = 3;
            b.speed = 2.0f;
            const int colour = Rand_upto(6);
            Bullet_rec& fork =
                shot_at(*this, 19, b.pos->x, b.pos->y, b.angle + Pi / 6, 2.0f, colour, 3, 3.0f);
            fork.grace = 0;
            fork.is_protected = 0;
            fork.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(fork);
        }
        // The test uses the state read at the start of the turn, so a bullet let go this frame
        // while under age 100 still makes this step, after its fork has taken the old heading.
        if (b.frame < 100) b.angle += s == 1 ? Pi / 100 : -Pi / 100;
    });
}
