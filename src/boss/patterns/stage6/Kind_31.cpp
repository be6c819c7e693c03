// Boss kind 31: harmless gate lasers that shape the field: a pair of squares that pass bullets from one
// to the other, an endless belt of bars down the sides, a dashed ring of bars; rows of falling bullets
// that turn back at the bottom; and two discs, the boss's and the player's, that pass bullets between
// them.
#include <algorithm>
#include <array>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_shot = 39;
constexpr int Gate_graphic = 61;

// A shot in colour c: the colour, the value, the sound and the flash, in that order.
void shot_done(Boss_control& b, Bullet_rec& r, int colour) {
    // The value is drawn before the sound and the flash. Patterns that write these steps out by
    // hand do so where they need something else, such as a random colour or no flash.
    r.colour = colour;
    r.value = b.Random_bullet_value();
    Sound(Sound_shot);
    Flash(r);
}

// For shots that start somewhere other than where a plain Fire puts them. The caller still has to
// set angle, speed and state.
Bullet_rec& bullet_at(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = Fire_onto(b, graphic, x, y);
    return r;
}

// A gate laser: harmless, never culled, drawn in its own way; the caller places it first.
template <class Fields>
int gate(Boss_control& b, Fields&& fields) {
    // The defaults are written first and the caller's fields run after them, so a caller may
    // override any of them, as the belt does with speed. Random draws made inside fields come
    // before the draw of the value, which fixes their order in the random sequence.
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
    // The slot index lets a pattern find this laser again on later frames; callers that drive
    // their lasers by state alone ignore it.
    return g.i;
}

}  // namespace

// Two squares are laid once, then rings of bullets are fired from the boss. The laser walk grows
// and turns the squares and carries bullets from entry to exit; the bullet walk bends the shots.
// Bullet states: 1 and 2 are fired, 3 has passed through, 4 is the slow companion left at the
// exit.
void Boss_control::Pattern_31_0() {
    const int t = body1->t;
    Pattern_state::Kind_31& own = kept.kind_31;
    const int L = level;
    const float W = play_w;
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        // Both indices are kept across frames: the entry's tells the walk which laser does the
        // passing, and the exit's is where bullets come out.
        own.entry_laser = gate(*this, [&](Laser_rec& l) {
            *l.pos = at;
            l.length = 2.0f;
            l.width = 2.0f;
            l.angle = 0.0;
            l.state = 1;
        });
        own.exit_laser = gate(*this, [&](Laser_rec& l) {
            *l.pos = Float_pair{W / 2.0f, at.y + 200.0f};
            l.length = 2.0f;
            l.width = 2.0f;
            l.angle = 0.0;
            l.state = 2;
        });
    }
    // The first ring comes at frame 50, which gives the squares half of their growth.
    if (t > 30 && t % 50 == 0) {
        const double b = Ring_base();
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            // Both bullets of a direction start together and part only because the bullet walk
            // turns state 1 one way and the other states the other way. At level 2 this makes 17
            // directions and 34 bullets.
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
        // One hundred steps of 1.98 on a start of 2 give a side of 200. Both squares grow in step,
        // so a place beside one matches a place beside the other.
        if ((l.state == 1 || l.state == 2) && l.frame < 100) {
            l.width += 1.98f;
            l.length += 1.98f;
        }
        // The passing loop runs once a frame, on the entry square's visit.
        if (i == own.entry_laser) {
            l.angle += Pi / 1000.0;
            const Laser_rec& out = lasers->Get_laser(own.exit_laser);
            // A bullet wholly out of the entry square comes out of the exit square at the same place
            // relative to its sides, heading away from it; only fired bullets pass, and only once.
            for (int j = 0; j <= bullets->Highest_used(); ++j) {
                Bullet_rec& r = bullets->Rec(j);
                if (r.active < 1 || (r.state != 1 && r.state != 2)) continue;
                // A bullet still overlapping the entry square is left alone until it is fully
                // clear of it.
                if (Hit_circle_quad(*l.hit_quad, *bullets->Make_hit_circle(j))) continue;
                const float dx = l.pos->x - r.pos->x, dy = l.pos->y - r.pos->y;
                const float d = std::sqrt(dx * dx + dy * dy);
                // The bearing from bullet to entry centre, measured from the square's own angle,
                // so it can be laid against the exit's angle. With both angles 0 and a bullet 100
                // to the right, dx is -100 and a is Pi; the new x is the exit's x + 100, and the
                // heading of 2 Pi points right, away from the square.
                const double a = static_cast<double>(Atan2_float(dy, dx)) - l.angle;
                r.pos->x = static_cast<float>(out.pos->x - std::cos(out.angle + a) * d);
                r.pos->y = static_cast<float>(out.pos->y - std::sin(out.angle + a) * d);
                r.angle = out.angle + a + Pi;
                // State 3 fails the test above, so the bullet cannot be passed a second time.
                r.state = 3;
                // A companion starts at the same point and heads the opposite way, into the exit
                // square, at speed 1. It lives until it leaves that square again.
                Bullet_rec& e = bullet_at(*this, 3, r.pos->x, r.pos->y);
                e.angle = r.angle + Pi;
                e.speed = 1.0f;
                e.state = 4;
                e.draw_mode = 1.0f;
                shot_done(*this, e, 6);
            }
        }
        if (l.state == 2) {
            // The exit sways 100 either side of the middle, once in 1000 frames, while it turns
            // against the entry's direction.
            l.pos->x = static_cast<float>(std::sin(l.frame * Pi / 500.0) * 100.0 + W / 2.0f);
            l.angle -= Pi / 800.0;
        }
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int k = r.frame;
        if (r.state >= 1 && r.state <= 3) {
            // Ten steps take the launch speed of 11 down to 1. The turn runs over 30 frames, 27
            // degrees in all, to opposite sides for states 1 and 2. State 3 shares the branch of
            // state 2, and its frame count is not restarted by the passage.
            if (k < 10) r.speed -= 1.0f;
            if (k < 30) r.angle += r.state == 1 ? Pi / 200.0 : -Pi / 200.0;
        } else if (r.state == 4 && k >= 10) {
            const Laser_rec& out = lasers->Get_laser(own.exit_laser);
            if (!Hit_circle_quad(*out.hit_quad, *bullets->Make_hit_circle(i))) bullets->Remove(i);
        }
    });
}

// Two sources, a falling figure of 70 bullets and rings from the boss, both use state 1, so the
// walk at the end turns either kind back at the bottom edge.
void Boss_control::Pattern_31_1() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    // At level 2 the figure comes every 80 frames. The level has to stay below 6 for this divisor
    // to be positive.
    if (t % (20 * (6 - L)) == 0) {
        // One offset is drawn for the whole figure, so its three parts keep their places relative
        // to each other.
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
        // The lower half of an ellipse, 80 wide and 60 deep on each side of x0: k = 0 is at the
        // right end, k = 9 at the left, and y grows downward.
        for (int k = 0; k < 10; ++k) drop(x0 + 80.0 * std::cos(k * Pi / 9.0), 60.0 * std::sin(k * Pi / 9.0));
        // A spiral of one and a half turns about a point 90 to the right of x0 and 90 above the
        // field. Its reach grows with k, up to 101.5 across and 87 down at k = 29.
        for (int k = 0; k < 30; ++k) {
            const double a = 3.0 * k * Pi / 29.0 - Half_pi;
            drop(x0 + 90.0f + 3.5 * k * std::cos(a), -90.0 + 3.0 * k * std::sin(a));
        }
        for (int k = 0; k < 30; ++k) {
            // Counting the angle the other way gives the same heights and opposite x offsets, so
            // this spiral mirrors the first about x0.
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
        // The frame count restarts here so that the lifetime below runs from the turn and not from
        // the shot. At level 2 the bullet climbs for 150 frames at 0.5, about 75 units, and is
        // then removed.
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

// Seven rows of two bars move down the sides. The bars carry themselves by speed and move_angle;
// this code fires from them and sends those that pass the bottom back to the top.
void Boss_control::Pattern_31_2() {
    const int t = body1->t;
    Pattern_state::Kind_31& own = kept.kind_31;
    const int L = level;
    const float W = play_w, H = play_h;
    // The spacing of the rows. They are laid from two steps above the field's top to four steps
    // below it.
    const float step = (H + 200.0f) / 4.0f;
    if (t == 0) {
        // The flags are cleared and then set for the rows laid below, since the firing loop runs
        // over the whole array and relies on them to skip unused entries.
        own.row_on.fill(false);
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 7; ++j) {
                own.row_laser[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] =
                    gate(*this, [&](Laser_rec& l) {
                        l.pos->x = static_cast<float>(k) * W;
                        l.pos->y = static_cast<float>(j) * step - 2.0f * step;
                        l.length = 100.0f;
                        l.width = 10.0f;
                        // The bars lean in mirrored directions, 135 degrees on the left and 45 on
                        // the right, while move_angle sends both straight down. use_move_angle
                        // keeps the lean apart from the travel.
                        l.angle = k == 0 ? 3.0 * Pi / 4.0 : Pi / 4.0;
                        l.speed = 1.0f;
                        l.use_move_angle = 1;
                        l.move_angle = Half_pi;
                        l.state = 1;
                    });
                own.row_on[static_cast<std::size_t>(j)] = true;
            }
        }
    }
    if (t % (4 * (7 - L)) == 0) {
        for (std::size_t j = 0; j < own.row_on.size(); ++j) {
            if (!own.row_on[j]) continue;
            for (std::size_t k = 0; k < 2; ++k) {
                // The bar may be gone; its slot still holds where it was.
                const Laser_rec& bar = lasers->Get_laser(own.row_laser[j][k]);
                Bullet_rec& r = bullet_at(*this, 3, bar.pos->x, bar.pos->y);
                // The shot takes the bar's downward speed as a separate y velocity, beside its own
                // angle and speed.
                r.vel->y = bar.speed;
                // At right angles to the bar, on the side that faces the field: 135 - 90 = 45
                // degrees on the left, 45 + 90 = 135 on the right. Both point down and inward.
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
        // Minus two steps, the height at which row 0 was laid, so a returning bar re-enters from
        // above the field.
        if (l.state == 1 && l.pos->y >= H) l.pos->y = -(H + 200.0f) / 2.0f;
    });
}

// The volleys follow a timetable of 1500 frames, held in m. All of them are fired in state 1, and
// the walk moves a bullet from the rim of the boss's disc, radius r1, to the rim of the player's,
// radius r2.
void Boss_control::Pattern_31_3() {
    const int t = body1->t;
    const int L = level;
    const int m = t % 1500;
    float r1, r2;
    if (t < 60) {
        // Both radii grow from 0 and meet the waves below without a jump: at frame 60 they are 250
        // and 150, which is what the formulas give for u = 0. After that r1 runs between 150 and
        // 350 and r2 between 50 and 150, a quarter period apart.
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
    // Entered again on each frame, because the centres and radii change. The same values are used
    // for the crossing test below, so the drawn discs and the rule agree.
    fx.Enter(75, at.x, at.y, r1, 150.0, 3.0, 0.0);
    fx.Enter(75, p.x, p.y, r2, 150.0, 2.0, 0.0);
    if (t == 0) Sound(Sound_laser_0);
    auto fire = [&](int graphic, double angle, float speed) {
        Bullet_rec& r = Fire(*this, graphic).r;
        r.angle = angle;
        r.speed = speed;
        r.state = 1;
        r.draw_mode = 1.0f;
        // The long grace holds while the bullet is in the boss's disc; the passage below replaces
        // it with 200.
        r.grace = 9999;
        r.is_protected = 0;
        shot_done(*this, r, 0);
    };
    const float fL = static_cast<float>(L);
    if (m <= 599 && t % (2 * (8 - L)) == 0) {
        (void)Rand_sym_double(Two_pi);  // drawn and never used; the sequence keeps it
        // A single arm that makes a full turn in 300 frames, then the same turn backward for the
        // next 300. At level 2 it fires every 12 frames.
        if (m <= 299)
            fire(12, t * Pi / 150.0, 0.3f * fL + 1.1f);
        else
            fire(12, -t * Pi / 150.0, 0.4f * fL + 0.8f);
    }
    // The direction is kept in the boss's record because the shots that use it come on later
    // frames. Each draw serves 50 frames.
    if (m == 700 || m == 750 || m == 800 || m == 850) body1->work[0] = Rand_sym_double(Two_pi);
    // The divisor 4 - L needs a level below 4. At level 2 this gives three bullets every second
    // frame, each with its own spread around the shared direction.
    if (m >= 700 && m <= 899 && m % (4 - L) == 0) {
        for (int i = 0; i <= L; ++i) {
            const double spread = Rand_sym_double(Pi / 10.0);
            fire(3, body1->work[0] + spread, 0.3f * fL + 1.1f);
        }
    }
    // The ring of 1000 keeps the step of a ring of L + 2, so its later bullets repeat directions.
    if (m == 1000) {
        const double b = Ring_base();
        // At level 2 the step is a quarter turn and seven bullets are fired, so bullets 4, 5 and 6
        // take the directions of 0, 1 and 2.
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
        // State 2 means already passed, which limits a bullet to one passage.
        if (r.state != 1) return;
        const Point_obj& c = *bullets->Make_hit_circle(i);
        const float dx = c.centre->x - at.x, dy = c.centre->y - at.y;
        // The bullet's whole hit circle must be outside the boss's disc; one that still touches
        // the rim stays.
        if (!(std::sqrt(dx * dx + dy * dy) > c.r + r1)) return;
        // The bearing from the boss is kept and the heading is reversed. A bullet leaving the
        // boss's disc on the right, heading right, appears on the right rim of the player's disc
        // heading left, across it.
        const double a = static_cast<double>(Atan2_float(r.pos->y - at.y, r.pos->x - at.x));
        r.pos->x = static_cast<float>(p.x + r2 * std::cos(a));
        r.pos->y = static_cast<float>(p.y + r2 * std::sin(a));
        r.state = 2;
        r.angle += Pi;
        r.frame = 0;
        r.grace = 200;
    });
}

// Twenty bars circle the middle of the field and shoot inward. The walk works out each bar's place
// from its number and its age alone, so nothing adds up from frame to frame.
void Boss_control::Pattern_31_4() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        for (int k = 0; k < 2; ++k) {
            for (int j = 0; j < 10; ++j) {
                // Numbers 0 to 19 at 18 degrees apart close the ring. The number is stored in aux1
                // for the walk, which then replaces the place and angle set here.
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
        // The bar's fixed share of the circle plus the common rotation, one lap in 300 frames.
        const double theta = l.aux1 * Pi / 10.0 + k * Pi / 150.0;
        // The ring opens from the middle at 2.5 a frame and stays at 250 from frame 100.
        const float r = k < 100 ? 2.5f * static_cast<float>(k) : 250.0f;
        l.pos->x = static_cast<float>(W / 2.0f + r * std::cos(theta));
        l.pos->y = static_cast<float>(H / 2.0f + r * std::sin(theta));
        // The direction to the middle plus a quarter turn lays the bar along the ring. Taking the
        // quarter turn off again, as the shot below does, aims at the middle.
        l.angle = static_cast<double>(Atan2_float(H / 2.0f - l.pos->y, W / 2.0f - l.pos->x)) + Half_pi;
        // The bars are laid together and share their age, so they fire on the same frames. At
        // level 2 the gap is 33, and the first shots come at frame 132.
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

namespace {

constexpr int Sound_laser_1 = 7;
constexpr int Sound_laser_3 = 9;

// The square a lattice bullet belongs to, kept as its slot index.
float& square_of(Bullet_rec& r) { return r.work3; }

// Circles that just meet count as touching.
bool touches(const Point_obj& a, float x, float y, float reach) {
    const float dx = a.centre->x - x, dy = a.centre->y - y;
    return std::sqrt(dx * dx + dy * dy) <= a.r + reach;
}

}  // namespace

// The boss is sent to the middle, then one square is laid there that swells and spins. It leaves
// bullets along its outline, which wait and then drift in toward its centre.
void Boss_control::Pattern_31_5() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) Start_body_move(W / 2.0f, H / 2.0f, 50, *body1);
    if (t == 50) {
        gate(*this, [&](Laser_rec& l) {
            *l.pos = Float_pair{W / 2.0f, H / 2.0f};
            l.length = 2.0f;
            l.width = 2.0f;
            l.angle = Pi / 4.0;
            l.speed = 0.0f;
            l.state = 1;
        });
    }
    const Float_pair p = Player_at(*this);
    // The margin shrinks as the level rises: 23 at level 2.
    const float keep_clear = static_cast<float>(29 - 3 * L);
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        const int k = l.frame;
        // One sine drives both size and angle. At frame 375 it is 1: the side is 450 and the
        // square has made two full turns. The size and angle given at the spawn are replaced here.
        const float s = static_cast<float>(std::sin(k * Pi / 750.0));
        l.width = l.length = 450.0f * s;
        l.angle = 4.0 * Pi * s;
        // The wait of 50 frames keeps shots from starting while the square is still small. At
        // level 2 the gap is 44, so the first set comes at frame 88.
        if (k < 50 || k % (50 - 3 * L) != 0) return;
        const double A = l.length, theta = l.angle;
        const float lx = l.pos->x, ly = l.pos->y;
        for (int c = 0; c < 4; ++c) {
            for (int i = 0; i <= L + 6; ++i) {
                const double alpha = theta + c * Half_pi;
                // Each side starts on a corner and stops one step short of the next, which the
                // neighbouring side supplies, so no corner gets two bullets. At level 2 that is 9
                // a side and 36 in all.
                const double q = A / 2.0 - i * A / (L + 7);
                const double x = lx + std::sin(alpha + Half_pi) * q + std::sin(alpha) * A / 2.0;
                const double y = ly + std::cos(alpha + Half_pi) * q + std::cos(alpha) * A / 2.0;
                // The index is kept because the hit circle and the removal both go by slot. The
                // position must be written before the hit circle is made, or the test would use
                // the old place.
                const int j = Fire(*this, 3).i;
                Bullet_rec& r = bullets->Rec(j);
                r.pos->x = static_cast<float>(x);
                r.pos->y = static_cast<float>(y);
                // No bullet is born on the player.
                if (touches(*bullets->Make_hit_circle(j), p.x, p.y, keep_clear)) {
                    // Leaving here skips the draws of colour and value, so the random sequence
                    // depends on where the player stands.
                    bullets->Remove(j);
                    continue;
                }
                // The heading is set while the bullet stands still; it takes effect when the walk
                // below starts to raise the speed.
                r.angle = static_cast<double>(Atan2_float(ly - r.pos->y, lx - r.pos->x));
                r.speed = 0.0f;
                r.colour = Rand_upto(6);
                r.state = 1;
                r.draw_mode = 1.0f;
                r.grace = 200;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
                Flash(r);
            }
        }
    });
    const float cap = 0.2f * static_cast<float>(L) + 0.9f;
    const Point_obj* body = Out_boss_Hit(1);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        // At level 2 the cap is 1.3, reached after 130 steps of 0.01.
        if (r.frame >= 50) r.speed = std::min(r.speed + 0.01f, cap);
        if (Hit_circle_circle(*bullets->Make_hit_circle(i), *body)) r.graphic = 15;
    });
}

// Pairs of squares fall while they grow and turn, each carrying a lattice of ten by ten bullets.
// The lasers are walked before the bullets, so the lattice follows its square's place on the same
// frame.
void Boss_control::Pattern_31_6() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t % (100 * (6 - L)) == 0) {
        for (int s = 1; s <= 2; ++s) {
            gate(*this, [&](Laser_rec& l) {
                l.pos->x = static_cast<float>(s) * W / 3.0f;
                l.pos->y = 0.0f;
                l.length = 10.0f;
                l.width = 10.0f;
                l.angle = Rand_sym_double(Two_pi);
                l.speed = 0.3f * static_cast<float>(L) + 1.1f;
                l.use_move_angle = 1;
                l.move_angle = Half_pi;
                l.state = s;
            });
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        const int k = l.frame;
        // One hundred steps of 3.9 on a start of 10 give a side of 400.
        if (k < 100) {
            l.length += 3.9f;
            l.width += 3.9f;
        }
        l.angle += l.state == 1 ? Pi / 1500.0 : -Pi / 1500.0;
        // The lattice is born on the square's first frame. The places given here run along one
        // line and are replaced by the bullet walk, which sets out rows and columns.
        if (k == 0) {
            const double c = std::cos(l.angle), s = std::sin(l.angle);
            for (int q = 0; q < 100; ++q) {
                const double reach = (l.length / 9.0f) * (q / 10) + (l.width / 9.0f) * (q % 10);
                Bullet_rec& r = bullet_at(*this, 3, static_cast<float>(l.pos->x + c * reach),
                                          static_cast<float>(l.pos->y + s * reach));
                r.angle = 0.0;
                r.speed = 0.0f;
                r.colour = 6;
                // The state doubles as the place in the lattice: the tens are the row and the
                // units the column. Values up to 99 are therefore places, not phases.
                r.state = q;
                r.draw_mode = 2.0f;
                r.grace = 99999;
                r.is_protected = 1;
                square_of(r) = static_cast<float>(i);
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        }
        // Half the diagonal is the farthest a corner can be from the centre, so at any angle the
        // square is wholly below the field before it goes. For a side of 400 that is about 283.
        if (l.pos->y >= H + std::sqrt(l.width * l.width + l.length * l.length) / 2.0f) lasers->Remove(i);
    });
    // Place 0 is state 0 and is left where it was born, as the lattice's rule skips it.
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state < 1) return;
        const int sq = static_cast<int>(square_of(r));
        // The range is tested before the slot is read, so the order of the conditions matters.
        // Once the square is gone its bullets go too; they would otherwise hang still, having no
        // speed.
        if (sq < 0 || sq > lasers->Get_top_index() || lasers->Get_laser(sq).active != 1) {
            bullets->Remove(i);
            return;
        }
        const Laser_rec& l = lasers->Get_laser(sq);
        const int row = r.state / 10, col = r.state % 10;
        // Index 0 is at one edge and 9 at the other. State 37 is row 3, column 7: with a side of
        // 400, a is about 66.7 along the square and b about -111.1 across it.
        const double a = l.length / 2.0f - static_cast<float>(row) * l.length / 9.0f;
        const double b = l.width / 2.0f - static_cast<float>(col) * l.width / 9.0f;
        r.pos->x = static_cast<float>(l.pos->x + std::cos(l.angle) * a + std::cos(l.angle + Half_pi) * b);
        r.pos->y = static_cast<float>(l.pos->y + std::sin(l.angle) * a + std::sin(l.angle + Half_pi) * b);
    });
}

// Two points 100 either side of the boss act as sources for swaying streams, laser rings and slow
// bullet rings. Bullet states 2 and 3 are the streams; state 1 covers the rings and the strays
// that streams leave behind.
void Boss_control::Pattern_31_8() {
    const int t = body1->t;
    Pattern_state::Kind_31& own = kept.kind_31;
    const int L = level;
    const int m = t % 250;
    const Float_pair at = Boss_at(*this);
    const Float_pair right{at.x + 100.0f, at.y}, left{at.x - 100.0f, at.y};
    if (t == 0) own.ring_wait = 0;
    if (t % 2 == 0) {
        for (int j = 0; j < 3; ++j) {
            // The aim swings once in 100 frames, and the three shots of a volley are 5 frames
            // apart in that swing. The two streams use w with opposite signs, so they sweep
            // against each other.
            const double w = std::sin((t + 5 * j) * Pi / 50.0);
            for (const Float_pair e : {right, left}) {
                auto stream = [&](int state, double angle) -> Bullet_rec& {
                    Bullet_rec& r = bullet_at(*this, 15, e.x, e.y);
                    r.colour_override = 0;
                    r.state = state;
                    r.angle = angle;
                    r.speed = 8.0f;
                    r.grace = 100;
                    r.draw_mode = 1.0f;
                    r.is_protected = 1;
                    r.value = Random_bullet_value();
                    return r;
                };
                stream(2, -67.0 * Pi / 72.0 - (3.0 * Pi / 4.0) * w);
                Bullet_rec& second = stream(3, (3.0 * Pi / 4.0) * w - Pi / 18.0);
                // One flash and one sound serve both streams, which start at the same point.
                Flash(second.pos->x, second.pos->y, 0);
                Sound(Sound_shot);
            }
        }
    }
    if (t >= 100) {
        if (own.ring_wait <= 0) {
            const int s = body1->frame / 60;
            // The gap shortens as the boss's frame count grows, then stays fixed. At level 2 it is
            // 200 at s = 0 and 160 at s = 20, and 70 from s = 70 on. The counter is lowered on
            // this same frame too, so the next ring comes exactly that many frames later.
            own.ring_wait = s < 10 * (9 - L) ? 2 * (100 - s) : 10 * (9 - L);
            const double b = Ring_base();
            const int n = 4 * L + 13;
            for (int i = 0; i < n; ++i) {
                for (const Float_pair e : {right, left}) {
                    Laser_rec& l = Spawn_laser(*this).r;
                    *l.pos = e;
                    l.angle = b + i * Two_pi / n;
                    l.length = 1500.0f;
                    l.width = 3.0f;
                    l.speed = 0.0f;
                    // The laser starts thin and harmless as a warning line; the walk switches the
                    // hit on at frame 50.
                    l.hits_on = 0;
                    l.state = 1;
                    l.draw_mode = 0.0f;
                    l.is_protected = 1;
                    l.graphic = 16;
                    l.colour_override = 7;
                    l.value = Random_bullet_value();
                    Sound(Sound_laser_0);
                }
            }
        }
        own.ring_wait -= 1;
    }
    // At level 2 a ring of 8 from each point every 12 frames, during the first 150 frames of each
    // 250.
    if (m % (2 * L + 8) == 0 && m < 150) {
        for (const Float_pair e : {left, right}) {
            const double b = Ring_base();
            const int n = 2 * L + 4;
            for (int i = 0; i < n; ++i) {
                Bullet_rec& r = bullet_at(*this, 3, e.x, e.y);
                r.angle = Ring_angle(b, i, n);
                r.speed = 1.5f;
                r.colour_override = 7;
                r.state = 1;
                r.draw_mode = 0.0f;
                r.grace = 0;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
                Flash(r);
            }
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int k = l.frame;
        if (k == 50) Sound(Sound_laser_1);
        // The width goes from 3 to 13 in ten steps and back to 3 from frame 190. It hits from
        // frame 50 up to 189, and the slot is given up at 200.
        if (k >= 50 && k <= 59) {
            l.hits_on = 1;
            l.width += 1.0f;
        }
        if (k == 100) {
            l.colour_override = 0;
            l.draw_mode = 1.0f;
            Sound(Sound_laser_3);
        }
        if (k >= 190 && k <= 199) {
            l.hits_on = 0;
            l.width -= 1.0f;
        }
        if (k == 200) lasers->Remove(i);
    });
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const int k = r.frame;
        // The change goes by the cycle's clock, not the bullet's age, so the state 1 bullets alive
        // at that moment switch together. Those fired later wait for the next cycle.
        if (r.state == 1 && m == 100) {
            r.colour_override = 0;
            r.draw_mode = 1.0f;
        }
        if (r.state != 2 && r.state != 3) return;
        // A turn that repeats every 32 frames, mirrored between the two streams.
        const double sway = std::sin((k + 20) * Pi / 16.0) * Pi / 12.0;
        r.angle += r.state == 2 ? -sway : sway;
        // Twenty frames one way and twenty the other, shifted by 10: lit up to frame 9, unlit from
        // 10 to 29, lit again from 30.
        const bool lit = (k + 10) % 40 < 20;
        r.colour_override = lit ? 0 : 7;
        r.draw_mode = lit ? 1.0f : 0.0f;
        // Choosing by slot number thins the strays without a random draw: at level 2 one slot in
        // 14 leaves one, on its frame 40. The divisor needs a level of 5 or less.
        if (k == 40 && j % (22 - 4 * L) == 0) {
            // The place is copied before the new shot is fired, so the parent's record is not read
            // afterwards.
            const float x = r.pos->x, y = r.pos->y;
            const Shot s = Fire(*this, 15);
            s.r.pos->x = x;
            s.r.pos->y = y;
            s.r.colour_override = s.i % 2 == 1 ? 7 : 0;
            s.r.state = 1;
            s.r.angle = Rand_sym_double(Two_pi);
            s.r.speed = Rand_sym_float(0.5f) + 1.2f;
            s.r.draw_mode = 0.0f;
            s.r.value = Random_bullet_value();
            Sound(Sound_shot);
        }
    });
}

// Bars start at the top edge aimed at the player, and at intervals stamp a grid of still bullets
// over their own area. The bullets then fade and are removed.
void Boss_control::Pattern_31_9() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t % (90 - 20 * L) == 0) {
        const int i = gate(*this, [&](Laser_rec& l) {
            l.pos->x = Rand_sym_float(W / 2.0f) + W / 2.0f;
            l.pos->y = 0.0f;
            l.length = 2.0f;
            l.width = Rand_sym_float(40.0f) + 50.0f;
            l.speed = 1.0f;
            l.state = 1;
        });
        Laser_rec& l = lasers->Get_laser(i);
        // The angle is set after the spawn because the aim is asked for by slot, and the laser
        // must already have its place.
        l.angle = Angle_laser_to_player(i);
        // The stamping interval, from 10 to 30 frames, drawn once for each bar.
        l.aux1 = static_cast<float>(Rand_sym_int(10) + 20);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        const int k = l.frame;
        // Over 100 frames the length grows by 400 and the speed from 1 to 9.
        if (k < 100) {
            l.length += 4.0f;
            l.speed += 0.08f;
        }
        const int P = static_cast<int>(l.aux1);
        // Stamps fall in the middle of each interval: with P = 20, at frames 10, 30, 50 and so on.
        // The test for P above 0 comes first because it guards the remainder.
        if (P > 0 && k % P == P / 2) {
            const double A = l.length, B = l.width, theta = l.angle;
            const int nx = Rand_sym_int((L + 3) / 2) + L + 3;
            const int ny = Rand_sym_int((L + 3) / 2) + L + 3;
            // Both counts are at least 2, so the grid's corners are the bar's.
            for (int a = 0; a < nx; ++a) {
                for (int b = 0; b < ny; ++b) {
                    // The offsets run from half the length down to minus half, and likewise across
                    // the width, then are turned by the bar's angle. The place is that of the bar
                    // on this frame; the bullets do not follow it afterwards.
                    const double u = A / 2.0 - a * A / (nx - 1), v = B / 2.0 - b * B / (ny - 1);
                    Bullet_rec& r = bullet_at(
                        *this, 3,
                        static_cast<float>(l.pos->x + std::cos(theta) * u + std::cos(theta + Half_pi) * v),
                        static_cast<float>(l.pos->y + std::sin(theta) * u + std::sin(theta + Half_pi) * v));
                    r.angle = 0.0;
                    r.speed = 0.0f;
                    r.colour = 6;
                    r.state = 1;
                    r.draw_mode = 1.0f;
                    r.is_protected = 0;
                    r.value = Random_bullet_value();
                    Sound(Sound_shot);
                }
            }
        }
        if (l.pos->y >= H + std::sqrt(l.width * l.width + l.length * l.length) / 2.0f) lasers->Remove(i);
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        // 120 steps of 2.125 take off 255 in all, and the bullet is removed on the frame after the
        // last step.
        if (r.frame >= 120 && r.frame <= 239) r.alpha -= 2.125f;
        if (r.frame == 240) bullets->Remove(i);
    });
}

namespace {

constexpr int Sound_flash = 26;
constexpr int Sound_arms = 34;
constexpr int Beam_graphic = 62;

// A beam: hurts, never culled, drawn in colour 0; stage A sounds its spawn with 39, the rest with 6.
template <class Fields>
void survival_beam(Boss_control& b, int sound, Fields&& fields) {
    // Built like a gate, with the defaults before the caller's fields, but the hit is on from the
    // start. No index is returned, since the walk steers these beams by their state.
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = Beam_graphic;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 1.0f;
    l.draw_mode = 0.0f;
    l.is_protected = 1;
    l.colour = 0;
    l.colour_override = 0;
    fields(l);
    l.value = b.Random_bullet_value();
    Sound(sound);
}

// The next gap of a stage that shortens as it goes: 100 less (10L + 60) over its 1200 frames.
int next_wait(int L, int since) {
    // At level 2 the wait is 100 at the start and 60 after 600 frames, with fractions cut off. It
    // must not fall below 0: callers fire when the counter equals 0 and otherwise count down, so a
    // negative wait would never fire.
    return static_cast<int>(100.0f - static_cast<float>(10 * L + 60) * static_cast<float>(since) / 1200.0f);
}

}  // namespace

// Stages of 1200 frames follow one another, and the last begins at 4800. Each lays beams in a
// state of its own, 1 to 5, and the single walk at the end moves them by state and clears a
// finished stage on the frame the next begins.
void Boss_control::Pattern_31_7() {
    const int t = body1->t;
    Pattern_state::Kind_31& own = kept.kind_31;
    const int L = level;
    const float W = play_w, H = play_h;
    // This comes before the ring below. Each stage starts on a multiple of 100, so the ring fired
    // on that same frame is not converted.
    if (t == 0 || t == 1200 || t == 2400 || t == 3600 || t == 4800) bullets->Convert_all_to_items();
    if (t == 0) own.spawn_wait = 100;
    if (t % 100 == 0) {
        const double b = Ring_base();
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet_at(*this, 3, W / 2.0f, H / 2.0f);
            r.angle = Ring_angle(b, i, n);
            r.speed = 0.3f * static_cast<float>(L) + 1.0f;
            r.colour = 0;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.grace = 0;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
            Flash(r);
        }
    }
    if (t < 1200) {
        // Three laps clockwise round the edges: 15 beams a side, then 10, then 5 wider ones.
        int start, length, across;
        float wide_x, wide_y;
        if (t < 600) {
            // start is the first frame of the side being drawn, found by integer division, and
            // length is a span of frames, not a size. At t = 470, start is 450, the side is 3 and
            // k is 2. The width equals the spacing here, so neighbouring beams meet edge to edge.
            start = t / 150 * 150, length = 150, across = 14, wide_x = W / 14.0f, wide_y = H / 14.0f;
        } else if (t < 1000) {
            start = 600 + (t - 600) / 100 * 100, length = 100, across = 9, wide_x = W / 9.0f,
            wide_y = H / 9.0f;
        } else {
            start = 1000 + (t - 1000) / 50 * 50, length = 50, across = 9, wide_x = W / 4.0f,
            wide_y = H / 4.0f;
        }
        const int side = (start - (t < 600 ? 0 : t < 1000 ? 600 : 1000)) / length;
        if ((t - start) % 10 == 0) {
            const int k = (t - start) / 10;
            const float fk = static_cast<float>(k);
            survival_beam(*this, Sound_shot, [&](Laser_rec& l) {
                switch (side) {
                    case 0:
                        *l.pos = Float_pair{fk * W / static_cast<float>(across), -10.0f};
                        break;
                    case 1:
                        *l.pos = Float_pair{W + 10.0f, fk * H / static_cast<float>(across)};
                        break;
                    case 2:
                        *l.pos = Float_pair{W - fk * W / static_cast<float>(across), H + 10.0f};
                        break;
                    default:
                        *l.pos = Float_pair{-10.0f, H - fk * H / static_cast<float>(across)};
                        break;
                }
                // Beams on the top and bottom stand upright and those on the sides lie flat, so
                // their width runs along the edge and their length reaches into the field.
                l.angle = side % 2 == 0 ? Half_pi : 0.0;
                l.width = side % 2 == 0 ? wide_x : wide_y;
                l.length = 10.0f;
                l.state = 1;
                l.aux1 = 550.0f + 50.0f * static_cast<float>(L);
            });
        }
    } else if (t == 1200) {
        for (int r = 0; r < 20; ++r) {
            for (int c = 0; c < 2; ++c) {
                survival_beam(*this, Sound_laser_0, [&](Laser_rec& l) {
                    *l.pos = Float_pair{static_cast<float>(c) * W, static_cast<float>(r) * H / 19.0f};
                    l.angle = 0.0;
                    l.length = 0.0f;
                    l.width = H / 19.0f;
                    l.state = 2;
                    // A negative frame is a delay, as the walk leaves the beam alone until 0. Rows
                    // open 5 frames apart from the top. The right side is 100 frames behind the
                    // left, so in any row one side grows while the other draws back.
                    l.frame = -5 * r - 100 * c;
                    l.aux1 = 450.0f + 50.0f * static_cast<float>(L);
                });
            }
        }
    } else if (t >= 2400 && t < 3600) {
        if (t == 2400) {
            own.bar_row = 0;
            // The count reaches 0 on frame 2499, so the first bars come at 2500. At level 2 the
            // wait is then set to 93, and the next bars come at 2594, one frame more than the
            // wait.
            own.spawn_wait = 99;
        } else if (own.spawn_wait == 0) {
            // Two rows half the set apart, so row 7 goes with row 2, each opened from both sides.
            for (const int row : {own.bar_row, (own.bar_row + 5) % 10}) {
                for (int c = 0; c < 2; ++c) {
                    survival_beam(*this, Sound_laser_0, [&](Laser_rec& l) {
                        *l.pos = Float_pair{static_cast<float>(c) * W, static_cast<float>(row) * H / 9.0f};
                        l.angle = 0.0;
                        l.length = 0.0f;
                        l.width = H / 9.0f;
                        l.state = 3;
                        l.aux1 = W;
                    });
                }
            }
            own.spawn_wait = next_wait(L, t - 2400);
            own.bar_row = (own.bar_row + 1) % 10;
        } else {
            own.spawn_wait -= 1;
        }
    } else if (t >= 3600 && t < 4800) {
        if (t == 3600) {
            own.spawn_wait = 99;
        } else if (own.spawn_wait == 0) {
            // Away from the player on at least one axis. While loads are pending every draw is 0 and the
            // point never moves, so the redraw stops after 1000 tries and keeps the last point.
            const Float_pair p = Player_at(*this);
            float x = 0.0f, y = 0.0f;
            for (int tries = 0; tries < 1000; ++tries) {
                // Keeps the point at least 25 inside each edge.
                x = Rand_sym_float(W / 2.0f - 25.0f) + W / 2.0f;
                y = Rand_sym_float(H / 2.0f - 25.0f) + H / 2.0f;
                // The draw is accepted once the point is 50 or more from the player in x or in y.
                if (!((x - p.x) * (x - p.x) < 2500.0f && (y - p.y) * (y - p.y) < 2500.0f)) break;
            }
            // Two beams at right angles through one point make a cross.
            for (int a = 0; a < 2; ++a) {
                survival_beam(*this, Sound_laser_0, [&](Laser_rec& l) {
                    *l.pos = Float_pair{x, y};
                    l.angle = a * Half_pi;
                    l.length = 0.0f;
                    l.width = 0.0f;
                    l.state = 4;
                    l.aux1 = 50.0f;
                });
            }
            own.spawn_wait = next_wait(L, t - 3600);
        } else {
            own.spawn_wait -= 1;
        }
    } else if (t == 4800) {
        // Forty bars at the step of thirty-nine: bar 39 lies on bar 0's line.
        for (int m = 0; m < 40; ++m) {
            const double a = m * Two_pi / 39.0;
            const float x = static_cast<float>(W / 2.0f + 600.0 * std::cos(a));
            const float y = static_cast<float>(H / 2.0f + 600.0 * std::sin(a));
            survival_beam(*this, Sound_laser_0, [&](Laser_rec& l) {
                *l.pos = Float_pair{x, y};
                l.angle = static_cast<double>(Atan2_float(H / 2.0f - y, W / 2.0f - x));
                l.length = 2.0f;
                l.width = 100.0f;
                l.state = 5;
                // The bars start 3 frames apart around the circle. Bar 39 starts at 117, just
                // before bar 0 begins its second cycle of 120, so the wave runs on without a
                // break.
                l.frame = -3 * m;
            });
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int k = l.frame;
        // The use of aux1 depends on the state: in 4 it is a number of frames, in the others the
        // length to be gained and given back.
        switch (l.state) {
            case 1:
                // The whole of aux1 is gained in ten frames, held, and given back in ten from
                // frame 100.
                if (k >= 0 && k <= 9) l.length += l.aux1 / 10.0f;
                if (k >= 100 && k <= 109) l.length -= l.aux1 / 10.0f;
                if (k == 110 || t == 1200) lasers->Remove(i);
                break;
            case 2:
                if (k >= 0) {
                    // A cycle of 200 frames, half out and half back, until the stage ends.
                    if (k % 200 < 100)
                        l.length += l.aux1 / 100.0f;
                    else
                        l.length -= l.aux1 / 100.0f;
                }
                if (t == 2400) lasers->Remove(i);
                break;
            case 3:
                // Out in ten frames and back in the next ten, with the sound at the turn. The bar
                // then waits at about zero length until the stage is cleared.
                if (k >= 0 && k < 10) l.length += l.aux1 / 10.0f;
                if (k == 10) Sound(Sound_flash);
                if (k >= 10 && k < 20) l.length -= l.aux1 / 10.0f;
                if (t == 3600) lasers->Remove(i);
                break;
            case 4: {
                const float fk = static_cast<float>(k);
                // Sixty frames of warning: a square grows to 50 a side and makes one full turn, so
                // it ends at the angle it began with.
                if (k < 60) {
                    l.length += 0.8333333f;
                    l.width += 0.8333333f;
                    l.angle += Pi / 30.0;
                }
                if (k == 100) Sound(Sound_arms);
                // The arms extend after frame 100 and draw back from 200. With aux1 at 50 each
                // phase ends within 50 frames, and the beam goes at frame 250.
                if (k > 100 && fk < l.aux1 + 100.0f) l.length += 1000.0f / l.aux1;
                if (k >= 200 && fk < l.aux1 + 200.0f) l.length -= 1050.0f / l.aux1;
                if (fk == l.aux1 + 200.0f || t == 4800) lasers->Remove(i);
                break;
            }
            case 5:
                if (k >= 0) {
                    const int kk = k % 120;
                    // The reach is chosen only at the start of a cycle, so the 30 steps out and
                    // the 20 steps back use the same aux1 and the bar returns to its starting
                    // length. At level 2 and t = 5160 it is 360 / 3.7 + 700, about 797; later
                    // cycles reach farther, up to 1100.
                    if (kk == 0) {
                        const float grown =
                            static_cast<float>(t - 4800) / (5.1f - 0.7f * static_cast<float>(L)) + 700.0f;
                        l.aux1 = std::min(grown, 1100.0f);
                        Sound(Sound_shot);
                    }
                    if (kk < 30) l.length += l.aux1 / 30.0f;
                    if (kk >= 80 && kk < 100) l.length -= l.aux1 / 20.0f;
                }
                if (k == 2000) lasers->Remove(i);
                break;
            default:
                break;
        }
    });
}
