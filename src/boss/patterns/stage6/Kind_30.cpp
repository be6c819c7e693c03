// Boss kind 30: disc bullets that turn the bullets they sweep over into other pictures, the two circle
// zones beside the boss that the player's shots resize, and two huge areas that steer bullets.
#include <algorithm>

#include "boss/patterns/Pattern_kit.h"
#include "boss/patterns/stage6/Scissor_beams.h"

using namespace pattern_kit;

namespace {

// Runs ten attack phases, each driven by the frame counter body1->t: a phase first spawns what is
// due on that frame, then walks the live bullets, and in some phases the lasers, to apply the
// behaviour of each one. The state number written at spawn ties the two halves together, and its
// meaning is local to the phase: 1 is a disc in one phase and a curving ring bullet in another.
// Discs make a nested pass over the same bullet pool from inside the walk, and change or remove
// what they touch. Spawns go mostly through shot and beam, which fix the order in which a record
// is filled.
constexpr int Sound_laser_0 = 6;
constexpr int Sound_shot = 39;
constexpr int Disc_graphic = -200;

// A shot's fields come first, then its value, its sound and its flash in the colour it was given.
template <class Fields>
Bullet_rec& shot(Boss_control& b, int graphic, int sound, Fields&& fields) {
    Bullet_rec& r = Fire(b, graphic).r;
    // The callback runs first, so a random draw made inside it, such as the speed in throw_volley,
    // comes before the call for the value; swapping the two would change the order of the calls.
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
        // A disc has state 1 and so never converts itself or another disc; state 4 is the end of
        // the chain and is left alone.
        if (r.state != 2 && r.state != 3) continue;
        // The bullet's radius comes from its current graphic, so the test has to run before the
        // graphic is changed below.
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
        // With the age at 0, a second disc walked on the same frame fails the age test above and
        // cannot push the bullet two steps at once.
        r.frame = 0;
    }
}

// A disc bullet of the given radius, speed and angle.
void disc(Boss_control& b, double scale, double angle, float speed, bool kept) {
    // State 1 is what the phases' walks look for to run a disc's pass. No position is written
    // here, so the disc starts where Fire places it.
    shot(b, Disc_graphic, Sound_laser_0, [&](Bullet_rec& r) {
        r.scale = scale;
        r.angle = angle;
        r.speed = speed;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.is_protected = kept ? 1 : 0;
    });
}

// The bullets thrown upwards (phases 2 and 6), before the discs sweep over them.
void throw_volley(Boss_control& b, int count) {
    for (int k = 0; k < count; ++k) {
        shot(b, 10, Sound_shot, [&](Bullet_rec& r) {
            // The draw is centred on -Half_pi, which is straight up because y grows downwards.
            r.angle = Rand_sym_double(Half_pi) - Half_pi;
            r.speed = Rand_sym_float(2.0f) + 6.0f;
            // State 2 marks the bullet as untouched for the disc passes and also selects
            // slow_and_fall in the phases that throw volleys.
            r.state = 2;
            r.draw_mode = 3.0f;
            r.grace = 200;
        });
    }
}

// The thrown bullets slow to rest while a downward drift builds up to 1.5.
void slow_and_fall(Bullet_rec& r) {
    // A bullet thrown at 6.0 stops after about 60 frames, the same age at which a disc may first
    // convert it. The drift is kept in vel, apart from speed, and needs 150 frames to grow from 0
    // to 1.5.
    r.speed = std::max(r.speed - 0.1f, 0.0f);
    r.vel->y = std::min(r.vel->y + 0.01f, 1.5f);
}

}  // namespace

void Boss_control::Pattern_30_0() {
    const int t = body1->t;
    const int L = level;
    // Higher levels bring rings closer together and fuller: level 1 gives 60 bullets every 100
    // frames, level 3 gives 100 bullets every 60. The level has to stay below 6 for the interval
    // to be positive.
    if (t % ((6 - L) * 20) == 0) {
        // One offset is drawn for the whole ring, so the ring turns at random while its gaps stay
        // even.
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
        // The step is the single-precision 0.1 widened to double, which differs slightly from a
        // double 0.1 and adds up over a disc's life. The radius shrinks before the pass, so the
        // pass uses this frame's size.
        r.scale -= static_cast<double>(0.1f);
        convert_pass(*this, r);
    });
}

void Boss_control::Pattern_30_1() {
    const int t = body1->t;
    const int L = level;
    // The radii are set only on the first frame, so later changes to them persist; the rings below
    // read whatever size the zones have by then.
    if (t == 0) {
        zone_on[0] = 1;
        zone_on[1] = 1;
        Sound(Sound_laser_0);
        zone_circle[0].r = 200.0f;
        zone_circle[1].r = 200.0f;
    }
    // The centres are rewritten on every call so that the zones follow the boss. At the starting
    // radius of 200 the two circles touch each other at the boss's position.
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
            // At level 2 the first ring has spacing 10, so a radius of 200 gives 200 / 10 * 5 =
            // 100 bullets. The second has spacing 30 and n = 33.33, so j runs from 0 to 33: 34
            // bullets with a narrower last gap. A radius of 0 gives n = 0 and the loop body, with
            // its division by n, never runs.
            const float n = r / spacing * 5.0f;
            for (int j = 0; static_cast<float>(j) < n; ++j) {
                const double a = Two_pi * j / static_cast<double>(n);
                shot(*this, graphic, Sound_shot, [&](Bullet_rec& s) {
                    s.pos->x = static_cast<float>(c.x + r * std::cos(a));
                    s.pos->y = static_cast<float>(c.y + r * std::sin(a));
                    // The heading is the bullet's own direction from the zone's centre plus the
                    // offset: near 0 it leaves the zone, near Pi it crosses it.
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
    // The two kinds of ring share the period P and lie half a period apart. At level 1, P is 160,
    // so the outward ring first comes at 160 and the inward one at 240.
    if (t >= 100 && t % P == 0) {
        const double o = Rand_sym_double(Pi / 50.0);
        rings(static_cast<float>(2 * L + 6), 3, o, 1);
    }
    if (t >= 100 && t % P == P / 2) {
        const double o = Rand_sym_double(Pi / 50.0);
        rings(static_cast<float>(6 * L + 18), 10, o + Pi, 0);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The steps add up to a quarter turn by age 100. The inward rings carry state 0 and keep a
        // straight course.
        if (r.state == 1 && r.frame < 100) r.angle += Pi / 200.0;
    });
}

void Boss_control::Pattern_30_2() {
    const int t = body1->t;
    const int L = level;
    if (t % (190 - 30 * L) == 0) throw_volley(*this, 15 * L + 45);
    if (t % ((6 - L) * 20) == 0) {
        const double aim = Aim_from_boss(*this);
        // k = 0, 1 and 2 give the aim minus 45 degrees, the aim itself and the aim plus 45
        // degrees.
        for (int k = 0; k < 3; ++k) disc(*this, 50.0, aim - Pi / 4.0 + k * Pi / 4.0, 3.0f, false);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            // The radius falls from 50 to its floor of 5 in about 450 frames, after which the disc
            // goes on converting at that size.
            r.scale = std::max(r.scale - static_cast<double>(0.1f), 5.0);
            convert_pass(*this, r);
        } else if (r.state >= 2 && r.state <= 4) {
            slow_and_fall(r);
        }
    });
}

void Boss_control::Pattern_30_3() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    // Both areas circle the middle of the field at distance 500, one turn in 1500 frames. The 750
    // added in a2 is half a turn, which keeps them opposite each other; R starts above the middle
    // and B below it.
    const double a = t * Pi / 750.0 - Half_pi;
    const double a2 = (t + 750) * Pi / 750.0 - Half_pi;
    const Float_pair R{W / 2.0f + 500.0f * static_cast<float>(std::cos(a)),
                       H / 2.0f + 500.0f * static_cast<float>(std::sin(a))};
    const Float_pair B{W / 2.0f + 500.0f * static_cast<float>(std::cos(a2)),
                       H / 2.0f + 500.0f * static_cast<float>(std::sin(a2))};
    Effect_main& fx = Singleton<Effect_main>::Get();
    // The effects are entered anew on every call at the areas' current centres. Their 400 and 550
    // match the radii in the steering tests below and the rim in rim_ring, so these numbers must
    // change together.
    fx.Enter(75, R.x, R.y, 400.0, 150.0, 0.0, 0.0);
    fx.Enter(75, B.x, B.y, 550.0, 150.0, 2.0, 0.0);
    if (t == 0) {
        Start_body_move(W / 2.0f, H / 2.0f, 60, *body1);
        Sound(Sound_laser_0);
    }
    // A ring of n on the rim of the repelling area, each bullet heading out along its radius (or back in)
    // turned by the ring's draw.
    auto rim_ring = [&](double spread, int n, bool back, float speed, int colour, int state, float mode) {
        // Drawn once per ring, so all its bullets lean the same way from their radius.
        const double o = Rand_sym_double(spread);
        for (int j = 0; j < n; ++j) {
            shot(*this, 3, Sound_shot, [&](Bullet_rec& r) {
                const double d = Two_pi * j / n;
                r.pos->x = static_cast<float>(R.x + 400.0 * std::cos(d));
                r.pos->y = static_cast<float>(R.y + 400.0 * std::sin(d));
                r.angle = back ? d + o + Pi : d + o;
                r.speed = speed;
                r.colour = colour;
                r.state = state;
                r.draw_mode = mode;
                r.grace = 0;
            });
        }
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
    // Only this outward ring gets state 1 and is steered by the areas; the boss's ring and the
    // inward ring have state 0 and fly through them unaffected.
    if (t >= 100 && t % 100 == 0) rim_ring(Pi / 100.0, 40 * L + 80, false, 1.5f, 2, 1, 1.0f);
    if (t >= 100 && t % 100 == 50) rim_ring(Pi / 50.0, 20 * L + 40, true, 2.0f, 1, 0, 0.0f);
    const float push = 0.01f * static_cast<float>(L) + 0.03f;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const Point_obj& c = *bullets->Make_hit_circle(i);
        const float x = c.centre->x, y = c.centre->y;
        // The test is circle against circle, so a bullet is caught as soon as its edge reaches the
        // area. Its heading is then reset on each frame to point straight away from R.
        if (c.r + 400.0f >= std::sqrt((x - R.x) * (x - R.x) + (y - R.y) * (y - R.y)))
            r.angle = static_cast<double>(Atan2_float(R.y - y, R.x - x)) + Pi;
        // This comes second, so B would win if both tests held. The centres are 1000 apart and the
        // radii add up to 950, so only a bullet with a radius of 25 or more could meet both at
        // once.
        if (c.r + 550.0f >= std::sqrt((x - B.x) * (x - B.x) + (y - B.y) * (y - B.y))) {
            r.angle = static_cast<double>(Atan2_float(B.y - y, B.x - x));
            // The gain repeats on every frame of contact: at level 1 it is 0.04, so 25 frames
            // inside add 1.0 to the speed.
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
                // The offset is fixed at 0, so each ring uses the same directions; the speed drawn
                // per bullet is what breaks up its outline.
                r.angle = Ring_angle(0.0, j, n);
                r.speed = Rand_sym_float(0.5f) + 1.0f;
                r.state = 2;
                r.draw_mode = 1.0f;
            });
        }
    }
    // A single disc serves the whole phase. It is spawned only at t == 0 and marked protected, and
    // no later frame makes another.
    if (t == 0) disc(*this, 20.0, Aim_from_boss(*this), 0.2f * static_cast<float>(L) + 0.9f, true);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        const int g = r.frame;
        // Re-aimed before the pass, because convert_pass uses the disc's angle in its sweep test.
        r.angle = Aim_from(*this, r.pos->x, r.pos->y);
        // The sine adds to the radius for 100 frames and takes it back over the next 100. From 20
        // the radius rises by 0.75 * 200 / Pi, about 48, to roughly 68, then returns to 20.
        r.scale += 0.75 * std::sin(g * Pi / 100.0);
        convert_pass(*this, r);
    });
}

namespace {

constexpr int Sound_laser_1 = 7;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_laser_3 = 9;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_spell = 44;
constexpr int Sound_warning = 62;

// The turn sense of a ring bullet (its index's parity) and whether it has been sent back.
float& parity(Bullet_rec& r) { return r.work3; }
// Both flags live in general work slots, so the spawning code has to write them before a walk
// reads them. They hold exactly 0.0f or 1.0f, which makes the == tests on floats exact.
float& sent_back(Bullet_rec& r) { return r.work4; }

// The field is half open: 0 counts as inside, while play_w and play_h count as outside. Only the
// centre point is tested, not the bullet's radius.
bool outside(const Boss_control& b, const Float_pair& p) {
    return p.x < 0.0f || p.x >= b.play_w || p.y < 0.0f || p.y >= b.play_h;
}

// A laser of these phases: spawned, its fields written, then its value and its sound.
template <class Fields>
Laser_rec& beam(Boss_control& b, int sound, Fields&& fields) {
    // Follows the same order as shot, fields before value, but gives no flash.
    Laser_rec& l = Spawn_laser(b).r;
    fields(l);
    l.value = b.Random_bullet_value();
    Sound(sound);
    return l;
}

// The still line of phases 5 and 8 that warns before it swells and hits.
void warning_line(Boss_control& b, Float_pair at, double angle, float length) {
    beam(b, Sound_laser_2, [&](Laser_rec& l) {
        *l.pos = at;
        l.angle = angle;
        l.length = length;
        l.width = 4.0f;
        l.speed = 0.0f;
        // The line starts harmless; the laser walks of its phases switch hits_on as the line ages
        // and finally remove it.
        l.hits_on = 0;
        l.state = 1;
        l.draw_mode = 3.0f;
        l.is_protected = 1;
        l.colour = 2;
    });
}

}  // namespace

void Boss_control::Pattern_30_5() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    // Frame 300 of each 500 is also a multiple of 100, so this case has to come first; otherwise
    // the random move would replace the one towards the player.
    if (t % 500 == 300) {
        const Float_pair p = Player_at(*this);
        Start_body_move(p.x, p.y, 100, *body1);
    } else if (t % 100 == 0) {
        Random_move(*this, 20.0f, 20.0f, W - 20.0f, 2.0f * H / 3.0f, 200.0f, 60);
    }
    // Lines are laid during the first 60 frames of each 100, the length of a random move. At level
    // 1 the step is 18 frames.
    if (t % 100 <= 60 && t % (22 - 4 * L) == 0) {
        const Float_pair at = Boss_at(*this);
        // The target is read after the moves above have been started, so a line laid on the
        // starting frame already belongs to the new move. The added Half_pi sets the line across
        // the boss's path.
        const Body_mover_rec& m = *body1->mover;
        warning_line(*this, at,
                     static_cast<double>(Atan2_float(m.target_y - at.y, m.target_x - at.x)) + Half_pi, 0.0f);
    }
    const float cap = 2.0f + 0.6666667f * static_cast<float>(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        // The bullets left along a line rest for 100 frames and then speed up. At level 3 the cap
        // is 4.0, reached after about 134 further frames.
        if (r.frame >= 100) r.speed += 0.03f;
        if (r.speed >= cap) r.speed = cap;
    });
    // Integer division gives the gap between spawn points along the line: at level 3 it is 500 /
    // 10 = 50, so n from 0 to 9 covers -250 to 200 from the middle.
    const int S = (740 - 80 * L) / (L + 7);
    Walk_lasers(*this, [&](int k, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // The line's life by age: it grows by 25 a frame to 1500, widens from 4 to 24 over ten
        // frames, hits from 70 to 99, then narrows by 0.4 for 50 frames back to 4 and is removed
        // at 150.
        if (a < 60) l.length += 25.0f;
        if (a >= 60 && a < 70) l.width += 2.0f;
        if (a >= 70 && a < 100) {
            l.hits_on = 1;
            if (a == 70) {
                Sound(Sound_laser_1);
                return;
            }
        }
        if (a >= 100 && a <= 149) {
            l.width -= 0.4f;
            l.hits_on = 0;
        }
        if (a == 100) {
            const double c = std::cos(l.angle), s = std::sin(l.angle);
            for (int n = 0; n <= L + 6; ++n) {
                const int reach = n * S - 250;
                // Two bullets leave each point in opposite directions at right angles to the line.
                // They start on the same spot, so only the first one flashes.
                for (int m = 0; m < 2; ++m) {
                    Bullet_rec& r = Fire(*this, 3).r;
                    r.pos->x = static_cast<float>(l.pos->x + reach * c);
                    r.pos->y = static_cast<float>(l.pos->y + reach * s);
                    r.angle = l.angle + Half_pi + m * Pi;
                    r.speed = 0.0f;
                    r.state = 1;
                    r.draw_mode = 3.0f;
                    r.colour = l.colour;
                    r.grace = 300;
                    r.value = Random_bullet_value();
                    Sound(Sound_shot_1);
                    if (m == 0) Flash(r);
                }
            }
        }
        if (a == 150) lasers->Remove(k);
    });
}

void Boss_control::Pattern_30_6() {
    const int t = body1->t;
    const int L = level;
    if (t >= 100 && t % 100 == 0) throw_volley(*this, 15 * L + 55);
    auto falling_disc = [&](float x) {
        shot(*this, Disc_graphic, Sound_laser_0, [&](Bullet_rec& r) {
            r.pos->x = x;
            // With a radius of 150 the disc's lower edge starts 50 above the top of the field, so
            // it drifts into view.
            r.pos->y = -200.0f;
            r.scale = 150.0;
            r.angle = Half_pi;
            r.speed = 1.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.is_protected = 1;
            r.grace = 1000;
        });
    };
    // Discs alternate between the left and right edges every 150 frames, starting on the left.
    if (t % 300 == 0) falling_disc(0.0f);
    if (t % 300 == 150) falling_disc(play_w);
    Walk_bullets(*this, [&](int, Bullet_rec& d) {
        if (d.state == 1) {
            // The radius swells for 300 frames by about 95, from 150 to roughly 245, then shrinks
            // back over the next 300.
            d.scale += 0.5 * std::sin(d.frame * Pi / 300.0);
            // Three touches, each from age 60, take a thrown bullet to graphic 7; the first keeps its
            // picture.
            for (int j = 0; j <= bullets->Highest_used(); ++j) {
                Bullet_rec& r = bullets->Rec(j);
                if (r.active <= 0 || r.frozen == 1 || r.frame < 60) continue;
                // A separate pass from convert_pass, since the chain here is one step longer: 2,
                // 3, 4 and then 5, which no disc touches again.
                if (r.state < 2 || r.state > 4) continue;
                if (!Hit_swept_circle_d(d.pos->x, d.pos->y, r.pos->x, r.pos->y, d.scale,
                                        bullets->Radius_of_graphic(r.graphic), d.speed, d.angle))
                    continue;
                if (r.state == 2) {
                    r.graphic = 10;
                } else if (r.state == 3) {
                    r.graphic = 3;
                } else {
                    r.graphic = 7;
                    r.draw_mode = 1.0f;
                    r.colour_override = 0;
                }
                // Raised only after the picture was chosen from the old state. The new state is
                // still within 2 to 5, so the bullet keeps falling.
                r.state += 1;
                r.frame = 0;
            }
        } else if (d.state >= 2 && d.state <= 5) {
            slow_and_fall(d);
        }
    });
}

void Boss_control::Pattern_30_7() {
    const int t = body1->t;
    const int L = level;
    const Float_pair at = Boss_at(*this);
    // The half axes of the drawn ellipse shrink by 0.3 a frame for 1000 frames, from 700 by 600 to
    // 400 by 300, and then stay there.
    const float A = t < 1000 ? 700.0f - 0.3f * static_cast<float>(t) : 400.0f;
    const float B = t < 1000 ? 600.0f - 0.3f * static_cast<float>(t) : 300.0f;
    Effect_main& fx = Singleton<Effect_main>::Get();
    // Sixty effects mark the ellipse on every call, 6 degrees apart with a random shift each. They
    // are only drawn; the fading of bullets is decided by the circle C below.
    for (int i = 0; i < 60; ++i) {
        const double f = i * Pi / 30.0 + Rand_sym_double(Pi / 30.0);
        fx.Enter(74, static_cast<float>(at.x + A * std::cos(f)), static_cast<float>(at.y + B * std::sin(f)),
                 f - Half_pi, 0.0, 0.0, 0.0);
    }
    if (t % 50 == 0) {
        const float speed = 1.5f - 0.2f * static_cast<float>(L);
        auto ring = [&](int n, int graphic, int colour, int state) {
            const double o = Rand_sym_double(Pi / 10.0);
            for (int j = 0; j < n; ++j) {
                shot(*this, graphic, Sound_shot, [&](Bullet_rec& r) {
                    r.angle = Ring_angle(o, j, n);
                    r.speed = speed;
                    r.colour = colour;
                    r.state = state;
                    r.draw_mode = 2.0f;
                    r.alpha = 255.0f;
                    r.grace = 0;
                    // Neighbouring bullets get opposite parity, so turn bends them in opposite
                    // directions and the ring splits in two.
                    parity(r) = static_cast<float>(j % 2);
                });
            }
        };
        ring(7 * L + 19, 3, 2, 1);
        ring(3 * L + 3, 10, 4, 2);
    }
    // Shrinks at the same rate as the ellipse, from 350 to 50, so bullets begin to fade ever
    // closer to the boss.
    const float C = t < 1000 ? 350.0f - 0.3f * static_cast<float>(t) : 50.0f;
    const float faded = static_cast<float>(60 - 10 * L);
    auto turn = [](Bullet_rec& r) { r.angle += parity(r) == 0.0f ? Pi / 100.0 : -Pi / 100.0; };
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int g = r.frame, s = r.state;
        if (s == 1 || s == 2) {
            const Point_obj& c = *bullets->Make_hit_circle(i);
            const float dx = c.centre->x - at.x, dy = c.centre->y - at.y;
            if (c.r + C < std::sqrt(dx * dx + dy * dy)) {
                // From 255, level 1 has a floor of 50: 20 steps leave 55, and the 21st falls below
                // and switches the bullet to state 10. No line here switches it back.
                r.alpha -= 10.0f;
                if (r.alpha < faded) {
                    r.alpha = faded;
                    r.state = 10;
                }
            }
            if (s == 1 && g < 100) turn(r);
        } else if (s == 10) {
            if (g < 100) turn(r);
            // The pulse runs on the phase's clock, not the bullet's age, so all faded bullets
            // brighten and dim together every 100 frames. At level 1 the alpha swings between 0
            // and 100.
            r.alpha = static_cast<float>(50.0 * std::sin(t * Pi / 50.0) + faded);
        }
    });
}

void Boss_control::Pattern_30_8() {
    const int t = body1->t;
    Pattern_state::Kind_30& own = kept.kind_30;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        // The stage outlives a single call in kept, so it has to be cleared when the phase begins.
        own.spell_stage = 0;
        Start_body_move(W / 2.0f, H / 2.0f, 60, *body1);
    }
    // The stage follows whichever of damage and time is further on; the time is measured against the
    // limit as the table stores it.
    const float M = static_cast<float>(body1->max_hp), P = static_cast<float>(body1->hp);
    const float Lt = static_cast<float>(phase_time[static_cast<std::size_t>(body1->phase)]);
    const float T = static_cast<float>(body1->time_left);
    int k = 0;
    // Searched from the last stage down, so the furthest one reached wins. With 500 of 1000 health
    // and most of the time left, q = 4 and 3 fail (200 and 400 are not above 500) and q = 2 holds
    // with 600. Exactly four fifths is still stage 0, because the test is strict.
    for (int q = 4; q >= 1; --q) {
        const float part = static_cast<float>(5 - q);
        if (part * M / 5.0f > P || part * Lt / 5.0f > T) {
            k = q;
            break;
        }
    }
    // Compared with the stored stage before it is overwritten, so a name appears once per change.
    // A jump over a stage shows only the name of the one reached.
    if (k >= 1 && k != own.spell_stage) {
        Start_spell_name_at(3.0f * W * 0.25f - 2.0f * W, static_cast<float>(404 + 25 * k), 9 + k);
        Sound(Sound_spell);
    }
    own.spell_stage = k;
    if (t >= 100 && t % 100 == 0) {
        const int n = 6 * L + 22;
        const double o = Rand_sym_double(Two_pi / n);
        for (int j = 0; j < n; ++j) {
            shot(*this, 3, Sound_shot, [&](Bullet_rec& r) {
                r.angle = Ring_angle(o, j, n);
                r.speed = 1.0f;
                r.colour = own.spell_stage < 2 ? 3 : 1;
                // The bullet keeps the stage it was born in as its state, so the rules below
                // depend on when it was fired, even after the phase has moved on.
                r.state = own.spell_stage;
                r.draw_mode = 1.0f;
                r.grace = 100;
                r.is_protected = 1;
                parity(r) = static_cast<float>(j % 2);
                sent_back(r) = 0.0f;
            });
        }
    }
    const Float_pair at = Boss_at(*this);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int s = r.state;
        // The stages add up: from 1 a bullet curves by up to a quarter turn, from 2 it is also
        // sent back, from 3 it also changes its picture.
        if (s >= 1 && r.frame < 100 && sent_back(r) == 0.0f)
            r.angle += parity(r) == 0.0f ? Pi / 200.0 : -Pi / 200.0;
        // The flag allows one return per bullet and stops further curving. Resetting the age makes
        // the 150 frames below count from the return.
        if (s >= 2 && sent_back(r) == 0.0f && outside(*this, *r.pos)) {
            r.angle = Angle_bullet_to_point(at.x, at.y, i);
            r.frame = 0;
            r.colour = 2;
            sent_back(r) = 1.0f;
            Sound(Sound_warning);
        }
        if (s >= 3 && sent_back(r) == 1.0f && r.frame == 150) {
            r.graphic = 12;
            Flash(r);
        }
        // This looks at the current stage, not the bullet's own, so bullets sent back before stage
        // 4 also turn into lines once it is reached. The position and angle are read before the
        // bullet is removed.
        if (own.spell_stage >= 4 && sent_back(r) == 1.0f && r.frame >= 150 && outside(*this, *r.pos)) {
            warning_line(*this, *r.pos, r.angle, static_cast<float>(30 * L + 60));
            Flash(r);
            bullets->Remove(i);
        }
    });
    // Walked after the bullets, so a line created just above is already in the pool. These lines
    // keep their length; their width goes from 4 to 14, they hit from age 70 to 79, and they
    // narrow back to 4 before removal at 130.
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        if (a >= 60 && a < 70) l.width += 1.0f;
        if (a >= 70 && a < 80) {
            l.hits_on = 1;
            if (a == 70) {
                Sound(Sound_laser_3);
                return;
            }
        }
        if (a >= 80 && a <= 129) {
            l.width -= 0.2f;
            l.hits_on = 0;
        }
        if (a == 130) lasers->Remove(i);
    });
}

void Boss_control::Pattern_30_9() {
    const int t = body1->t;
    const int L = level;
    if (t % (9 - 2 * L) == 0) {
        const Float_pair p = Player_at(*this);
        // The same angle gives the place on a circle of radius 40 around the player and the
        // heading, so each bullet flies away from the player. At level 3 one comes every 3 frames.
        const double c = Rand_sym_double(Two_pi);
        shot(*this, 7, Sound_shot, [&](Bullet_rec& r) {
            r.pos->x = static_cast<float>(p.x + 40.0 * std::cos(c));
            r.pos->y = static_cast<float>(p.y + 40.0 * std::sin(c));
            r.angle = c;
            r.speed = Rand_sym_float(3.0f) + 6.0f;
            r.state = 2;
            r.draw_mode = 3.0f;
            r.colour_override = 0;
        });
    }
    if (t % 300 == 0) {
        const double aim = Aim_from_boss(*this);
        for (int k = 0; k < 10; ++k) {
            shot(*this, Disc_graphic, Sound_shot, [&](Bullet_rec& r) {
                r.scale = 10.0;
                // Ten discs 36 degrees apart, the first on the line to the player.
                r.angle = aim + k * Pi / 5.0;
                r.speed = 1.0f;
                r.state = 1;
                r.draw_mode = 1.0f;
                r.is_protected = 1;
            });
        }
    }
    if (t % ((8 - L) * 30) == 0) {
        const Float_pair at = Boss_at(*this);
        const double aim = Aim_from_boss(*this);
        stage6_kit::Scissor_pair(*this, at, aim, 1300.0f, 4.0f, 3.0f);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame, s = l.state;
        if (s == 1 || s == 2) {
            // States 1 and 2 turn in opposite senses, up to a quarter turn each by age 100. Only
            // orbit_angle changes, which leaves angle at the direction the spitting below needs.
            if (a < 100) l.orbit_angle += s == 1 ? -Pi / 200.0 : Pi / 200.0;
            if (a >= 150 && a <= 199) {
                const Float_pair at = Boss_at(*this);
                // Along the aim the pair was made on, not along the turning beam.
                const double guide = l.angle;
                // Two calls per beam on each of 50 frames, differing only in the last argument.
                // The divisor 80 - 20 * L has to stay positive, so the level must be below 4;
                // level 3 gives Pi / 20.
                for (int q = 0; q < 2; ++q)
                    stage6_kit::Scissor_spit(*this, at, guide, Pi / (80 - 20 * L), 3.0f, q == 0 ? 2 : 4);
            }
            if (a == 200) lasers->Remove(i);
        } else if (s == 3 && a < 10) {
            l.length += 50.0f;
        }
    });
    Walk_bullets(*this, [&](int, Bullet_rec& d) {
        if (d.state == 1) {
            // A pulse of 60 frames: from 10 the radius rises by about 9.5 and falls back, on top
            // of what the disc has swallowed.
            d.scale += 0.5 * std::sin(d.frame * Pi / 30.0);
            // A disc swallows the resting bullets it sweeps over, whatever their age.
            for (int j = 0; j <= bullets->Highest_used(); ++j) {
                Bullet_rec& r = bullets->Rec(j);
                // Only state 2 is eaten, so discs do not swallow one another.
                if (r.active <= 0 || r.frozen == 1 || r.state != 2) continue;
                if (!Hit_swept_circle_d(d.pos->x, d.pos->y, r.pos->x, r.pos->y, d.scale,
                                        bullets->Radius_of_graphic(r.graphic), d.speed, d.angle))
                    continue;
                // Each bullet adds 1 to the radius up to 100, and the larger radius already counts
                // for the remaining bullets of this pass.
                d.scale = std::min(d.scale + 1.0, 100.0);
                bullets->Remove_unless_protected(j);
            }
        }
        // The thrown bullets brake quickly: one fired at 6.0 stands still after 12 frames.
        if (d.state == 2) d.speed = std::max(d.speed - 0.5f, 0.0f);
    });
}
