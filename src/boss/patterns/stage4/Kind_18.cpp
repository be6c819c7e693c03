// Boss kind 18: weaving bullets, bullets that stop on an edge or a line and spray weavers, rows of
// marks that stretch into beams, turning rings of beams, and a survival phase of lunges and ever faster
// corner dashes whose beams burst into rows of bullets.
#include <algorithm>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// Start headings of weavers, used with either sign. Each lies about 54 degrees off straight up or
// down, on the side the weave then swings it back from.
constexpr double Pi_5 = 0.6283185307178;
constexpr double Four_pi_5 = 2.5132741228712;

// A weaving bullet swings by a sine of its age, a tenth of a half turn either side.
double weave(int age) {
    // Callers add this to a bullet's angle every frame, so it is a turn rate and not an offset.
    // Over ages 0 to 10 the turns sum to about 1.98 radians (114 degrees), and ages 10 to 20 take
    // them back. The heading thus swings between its start and 114 degrees to one side, and the
    // mean course lies about 57 degrees off the start angle. A bullet started at -4 pi/5 (-144
    // degrees) therefore travels at about -87 degrees, nearly straight up.
    const float w = static_cast<float>(std::sin(age * 0.3141592653589));
    return w * Pi / 10;
}

// A beam's life from its age: it widens by grow a frame over the ten frames before `on`, hurts from
// `on` (sounding then) to 200, then thins by shrink a frame, harmless, until it goes at `gone`.
void beam_life(Boss_control& b, int j, Laser_rec& l, int on, float grow, float shrink, int gone) {
    // The ages are fixed around 200, so `on` has to stay below 200 and `gone` above it. The width
    // returns to where it began when 10 * grow equals (gone - 200) * shrink: with 70, 3.0, 0.6 and
    // 250 a beam of width 2 grows to 32 and is back at 2 when it goes.
    const int a = l.frame;
    if (a >= on - 10 && a < on) l.width += grow;
    if (a >= on && a < 200) l.hits_on = 1;
    // The frame test is an equality, so the sound plays once per beam. Returning here skips
    // nothing, as the later ages cannot match when `on` is below 200.
    if (a == on) {
        Sound(7);
        return;
    }
    if (a >= 200 && a <= gone - 1) {
        l.width -= shrink;
        l.hits_on = 0;
    }
    if (a == gone) b.lasers->Remove(j);
}

}  // namespace

void Boss_control::Pattern_18_0() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 140;
    // Fires one bullet from the bottom edge, work[0] away from the middle of the field. Called
    // once a frame, it builds a stream of fifty bullets that follow each other along one path.
    auto column = [&](double angle, int state) {
        Bullet_rec& r = Fire(*this, 3).r;
        r.pos->x = static_cast<float>(body1->work[0]) + play_w / 2.0f;
        r.pos->y = play_h;
        r.angle = angle;
        r.speed = static_cast<float>(2 * L + 5);
        r.state = state;
        r.draw_mode = 1.0f;
        r.colour = 5;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(40);
    };
    // The offset is kept on the body because the whole stream must share it across frames. It has
    // to be drawn before the column call below, which already reads it in this same frame.
    if (c == 0) body1->work[0] = Rand_sym_float(play_w / 2.0f);
    if (c < 50) column(-Four_pi_5, 1);
    if (c == 70) body1->work[0] = Rand_sym_float(play_w / 2.0f);
    // The second stream is the mirror of the first: it starts at -36 degrees and weaves the other
    // way, so it too climbs nearly straight up. Frames 50 to 69 and 120 to 139 of the cycle fire
    // nothing.
    if (c >= 70 && c <= 119) column(-Pi_5, 2);
    const float fall = static_cast<float>(L) * 0.01f + 0.02f;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state == 1 || r.state == 2) {
            r.angle += r.state == 1 ? weave(r.frame) : -weave(r.frame);
            if (r.pos->y < 0.0f) {
                // Over the top it comes back down as a falling bullet.
                const Float_pair at = *r.pos;
                // Position and vertical speed are read from the rising bullet before its successor
                // is fired, and the old bullet is removed only after that.
                const float vy = r.vel->y;
                Bullet_rec& s = Fire(*this, 3).r;
                *s.pos = at;
                s.vel->y = vy;
                // The angle falls between 0 and pi, the downward half of the circle, and the speed
                // between 1.5 and 2.5.
                s.angle = Rand_sym_double(Half_pi) + Half_pi;
                s.speed = Rand_sym_float(0.5f) + 2.0f;
                // State 3 takes the bullet out of the test for the top edge. It starts above that
                // edge, so with state 1 or 2 it would be replaced again on the next frame.
                s.state = 3;
                s.draw_mode = 3.0f;
                s.colour = 0;
                s.value = Random_bullet_value();
                Sound(39);
                bullets->Remove(j);
            }
        } else if (r.state == 3) {
            // The pull is added to the vertical velocity and not to the speed, so the path bends
            // downward. At level 2 it is 0.04 a frame.
            r.vel->y += fall;
        }
    });
}

void Boss_control::Pattern_18_1() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 400;
    const int dirs = L + 4;
    // Each direction gets three bullets with the same start angle, told apart by state: 0 flies
    // straight, 1 weaves one way and 2 the other. They leave as one and open into three branches.
    auto fan = [&](double turn) {
        for (int j = 0; j < dirs; ++j) {
            for (int k = 0; k < 3; ++k) {
                Bullet_rec& r = Fire(*this, 8).r;
                r.angle = 6.283185307178 / dirs * j + turn + Half_pi;
                r.speed = 10.0f;
                r.state = k;
                r.draw_mode = 3.0f;
                r.colour = (c / 10) % 7;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(40);
            }
        }
    };
    if (c % 2 == 0 && c < 30 * L + 110) fan(0.0);
    // The second fan is turned by half the gap between directions and so fills the gaps of the
    // first. At level 2 there are six directions 60 degrees apart, and the turn is 30 degrees. Up
    // to level 3 the first fan has ended by frame 200.
    if (c % 2 == 0 && c >= 200 && c < 30 * L + 260) fan(6.283185307178 / dirs * 0.5);
    auto ring = [&](int graphic, int n, bool flash_all) {
        // One base angle is drawn per ring, outside the loop, which keeps the bullets evenly
        // spaced while the ring as a whole lands differently each time.
        const double a = Ring_base();
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, graphic).r;
            r.angle = 6.283185307178 / n * i + a;
            r.speed = 2.0f;
            r.state = 0;
            r.draw_mode = 3.0f;
            r.colour = Rand_upto(5) + 1;
            r.value = Random_bullet_value();
            if (flash_all || i == 0) Flash(r);
            Sound(39);
        }
    };
    // The intervals count from the start of each 400-frame cycle, so all three rings coincide at
    // frame 0 of later cycles. The tests on t hold them back at the start of the phase: at level 1
    // the second ring, due every 40 frames, skips frame 40 and first comes at 80. The last two
    // divisors reach zero at level 9, so the level must stay below that.
    if (c % (27 - 4 * L) == 0 && t > 0) ring(3, 5 * L + 15, false);
    if (c % (45 - 5 * L) == 0 && t > 50) ring(10, 3 * L + 9, false);
    if (c % (90 - 10 * L) == 0 && t > 100) ring(19, 2 * L + 2, true);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.angle += weave(r.frame);
        if (r.state == 2) r.angle -= weave(r.frame);
    });
}

void Boss_control::Pattern_18_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 200;
    auto ring = [&](int graphic, int n, float speed, int state, bool flash_all) {
        const double a = Ring_base();
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, graphic).r;
            r.angle = 6.283185307178 / n * i + a;
            r.speed = speed;
            r.state = state;
            r.draw_mode = 1.0f;
            r.colour = 5;
            r.value = Random_bullet_value();
            if (flash_all || i == 0) Flash(r);
            Sound(39);
        }
    };
    // State 1 marks the bullets that stop at an edge and spray. The ring fired at frame 100 has
    // state 0, which the walk below leaves alone.
    if (c == 0) ring(15, 2 * L + 4, 4.0f, 1, true);
    if (c == 100) ring(19, 3 * L + 11, 3.0f, 0, false);
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            // An edge bullet stops where it crossed (work3 keeps that age) and sprays back inward for 50
            // frames; beyond a corner both edges spray.
            const bool beyond[4] = {r.pos->x < 0.0f, r.pos->x >= W, r.pos->y < 0.0f, r.pos->y >= H};
            // Start angles for left, right, top and bottom, in the order of `beyond`. Each is set
            // about 57 degrees off the inward direction to allow for the weave: on the left edge
            // -54 degrees plus 57 gives a course close to 0, straight into the field.
            static constexpr double sprays[4] = {-0.9424777960767, 2.1991148575122996, Pi_5, -Four_pi_5};
            for (int k = 0; k < 4; ++k) {
                if (!beyond[k]) continue;
                // A speed of zero doubles as the mark that the bullet has already stopped, so the
                // age is stored once. Beyond a corner, the second edge finds the speed at zero and
                // shares the same clock.
                if (r.speed != 0.0f) {
                    r.work3 = static_cast<float>(a);
                    r.speed = 0.0f;
                }
                // A bullet that crosses at age 120 sprays at ages 120 to 169 and is removed at
                // 170.
                if (static_cast<float>(a) < r.work3 + 50.0f) {
                    const Float_pair at = *r.pos;
                    Bullet_rec& s = Fire(*this, 3).r;
                    *s.pos = at;
                    s.angle = sprays[k];
                    s.speed = static_cast<float>(L + 4);
                    s.state = 2;
                    s.draw_mode = 1.0f;
                    s.colour = 5;
                    s.value = Random_bullet_value();
                    Sound(40);
                } else {
                    bullets->Remove(j);
                }
            }
        } else if (r.state == 2) {
            r.angle += weave(a);
        }
    });
}

void Boss_control::Pattern_18_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 450;
    // Lays out the row from work[0] and work[1], which must be set first. Each beam copies its
    // position and angle, so drawing new values for the next row does not disturb beams still on
    // the field; the rows do overlap, as a beam lasts 250 frames and a new row comes every 225.
    auto mark_row = [&]() {
        // Eight marks on a line through (p0, 0) across the beam direction p1.
        static constexpr int colours[8] = {0, 1, 6, 5, 4, 3, 2, 0};
        const double p1 = body1->work[1];
        const float across_x = static_cast<float>(std::cos(p1 + Half_pi));
        const float across_y = static_cast<float>(std::sin(p1 + Half_pi));
        const float p0 = static_cast<float>(body1->work[0]);
        for (int j = 0; j < 8; ++j) {
            // Neighbours lie 3 * L + 12 apart, starting 90 to one side of the line's origin. At
            // level 2 the spacing is 18 and the offsets run from 90 down to -36.
            const float d = static_cast<float>(90 - (3 * L + 12) * j);
            Laser_rec& l = Spawn_laser(*this).r;
            l.pos->x = across_x * d + p0;
            l.pos->y = across_y * d;
            l.length = 10.0f;
            l.width = 2.0f;
            l.angle = p1;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.graphic = 86;
            l.colour_override = colours[j];
            l.value = Random_bullet_value();
        }
        Sound(6);
    };
    if (c == 0) {
        // The first row starts in the left half of the top edge and points between 54 and 90
        // degrees, down and to the right. The row at frame 225 mirrors it, from the right half at
        // 90 to 126 degrees.
        body1->work[0] = Rand_sym_float(play_w * 0.25f) + play_w * 0.25f;
        body1->work[1] = Rand_sym_double(0.3141592653589) + 1.2566370614356;
        mark_row();
    }
    if (c == 225) {
        body1->work[0] = Rand_sym_float(play_w * 0.25f) + play_w * 3.0f * 0.25f;
        body1->work[1] = Rand_sym_double(0.3141592653589) + 1.8849555921534;
        mark_row();
    }
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // The mark stretches by 40 a frame to about 2000 long and stands as a thin, harmless line
        // until it starts to widen at age 60.
        if (a < 50) l.length += 40.0f;
        beam_life(*this, j, l, 70, 3.0f, 0.6f, 250);
    });
    // The level must stay below 8, where this divisor becomes zero.
    if (c % (8 - L) == 0) {
        auto drop = [&](int graphic, int colour) {
            Bullet_rec& r = Fire(*this, graphic).r;
            r.pos->x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
            r.pos->y = 0.0f;
            r.angle = Half_pi;
            r.speed = 0.0f;
            r.state = 1;
            r.draw_mode = 3.0f;
            // A negative colour selects the override in place of a normal colour.
            if (colour >= 0) {
                r.colour = colour;
            } else {
                r.colour_override = 0;
            }
            // Used as an acceleration, in hundredths of speed per frame. At level 3 the level
            // factor is 1, so a drop gains 0.02 to 0.06 a frame and, having started at rest, moves
            // at 2 to 6 after 100 frames.
            r.work3 = (Rand_sym_float(2.0f) + 4.0f) * (0.1f * static_cast<float>(L) + 0.7f);
            r.value = Random_bullet_value();
            Flash(r);
            Sound(40);
        };
        drop(15, 3);
        drop(15, 4);
        drop(7, -1);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.speed += r.work3 * 0.01f;
    });
}

void Boss_control::Pattern_18_4() {
    const int t = body1->t;
    const int L = level;
    if (t % (51 - 7 * L) == 0) {
        const int n = 3 * L + 11;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 15).r;
            // The jitter reaches a full step either way, so neighbours can swap places or bunch
            // up. At level 3 there are 20 bullets with a step of 18 degrees.
            const double jitter = Rand_sym_double(6.283185307178 / n);
            r.angle = jitter + 6.283185307178 / n * i;
            r.speed = Rand_sym_float(1.0f) + 12.0f;
            // Even and odd bullets get different states, which later decide the side their spray
            // weaves to.
            r.state = i % 2 == 0 ? 1 : 2;
            r.draw_mode = 1.0f;
            r.colour = 3;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(39);
        }
    }
    // The stopping line lies 50 lower for each level, closer to the bottom of the field.
    const float line = 50.0f * static_cast<float>(L) + play_h * 0.5f;
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const int a = r.frame;
        const int st = r.state;
        if ((st == 1 || st == 2) && r.pos->y >= line) {
            if (r.speed != 0.0f) {
                r.work3 = static_cast<float>(a);
                r.speed = 0.0f;
            }
            // The age stored on stopping limits the spray to ten bullets, one a frame, before the
            // source is removed.
            if (static_cast<float>(a) < r.work3 + 10.0f) {
                const Float_pair at = *r.pos;
                Bullet_rec& s = Fire(*this, 3).r;
                *s.pos = at;
                // The two sprays mirror each other. One starts at 36 degrees and weaves forward,
                // the other at 144 and weaves back, so both head nearly straight down. State st +
                // 2 picks the matching weave and keeps the new bullets, which start on the line,
                // from stopping there.
                s.angle = st == 1 ? Pi_5 : Four_pi_5;
                s.speed = 4.0f;
                s.state = st + 2;
                s.draw_mode = 1.0f;
                s.colour = 5;
                s.value = Random_bullet_value();
                Sound(40);
            } else {
                bullets->Remove(j);
            }
        } else if (st == 3) {
            r.angle += weave(a);
        } else if (st == 4) {
            r.angle -= weave(a);
        }
    });
}

void Boss_control::Pattern_18_5() {
    const int t = body1->t;
    const int L = level;
    // The dash countdown lives in the kept state because it must survive from frame to frame.
    Pattern_state::Kind_18& dash = kept.kind_18;
    if (!dash.started) {
        dash.started = true;
        dash.dash_wait = dash.dash_gap;
    }
    // The rest of the method works from this local copy of the wait, so the reset at t == 0 has to
    // set both.
    int b = dash.dash_wait;
    if (t == 0) {
        dash.dash_gap = 50;
        dash.dash_wait = 50;
        b = 50;
        dash.dash_corner = 0;
    }
    const int u = t % 10000;
    const Float_pair at = Boss_at(*this);
    // Moves the boss `reach` towards where the player stands now, over 100 frames. Lunges start
    // every 120 frames, so each ends before the next; the last starts at 2400 and is over when the
    // move to the centre begins at 2500.
    auto lunge = [&](float reach) {
        const float g = Atan2_float(Player_at(*this).y - at.y, Player_at(*this).x - at.x);
        Start_body_move(at.x + reach * std::cos(g), at.y + reach * std::sin(g), 100, *body1);
    };
    if (u % 120 == 0 && u < 1000) lunge(150.0f);
    if (u % 120 == 0 && u >= 1000 && u <= 2499) lunge(80.0f);
    auto bullet_ring = [&](int n) {
        const double a = Ring_base();
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = 6.283185307178 / n * i + a;
            r.speed = 0.5f;
            r.state = 0;
            r.draw_mode = 1.0f;
            r.colour = 5;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(39);
        }
    };
    auto beam_ring = [&](int n, float slowing) {
        (void)Ring_base();  // drawn and never used
        for (int i = 0; i < n; ++i) {
            const double angle = 6.283185307178 / n * i;
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = at;
            l.length = 1000.0f;
            l.width = 2.0f;
            l.angle = angle;
            l.orbit = 1;
            l.anchor_x = at.x;
            l.anchor_y = at.y;
            l.orbit_angle = angle;
            l.orbit_radius = 250.0f;
            l.speed = 0.0f;
            l.hits_on = 0;
            // Rings fired on a multiple of 500 turn one way and those 250 frames later the other
            // way, so successive rings alternate.
            l.state = u % 500 == 0 ? 1 : 2;
            l.draw_mode = 1.0f;
            l.colour = 5;
            l.is_protected = 1;
            // Shortens the time for a full circle, so later rings turn faster: the ring fired at
            // 2250 carries 75 and would need 1425 frames, against 1500 for the one at 1500.
            l.aux1 = slowing;
            l.value = Random_bullet_value();
            Sound(6);
        }
    };
    if (u == 2500) {
        Start_body_move(play_w / 2.0f, play_h / 2.0f, 60, *body1);
    } else {
        if (u >= 2600) {
            if (b != 0) {
                // The count runs only from frame 2600, so the initial 50 puts the first dash at
                // frame 2650.
                dash.dash_wait = b - 1;
            } else {
                const float ry = Rand_sym_float(50.0f);
                const float rx = Rand_sym_float(50.0f);
                const float W = play_w, H = play_h;
                // The order is top left, bottom right, top right, bottom left, so dashes alternate
                // between a diagonal and a side of the field. The random shift keeps each target
                // within 100 of the walls.
                const Float_pair corners[4] = {{50.0f + rx, 50.0f + ry},
                                               {W - 50.0f + rx, H - 50.0f + ry},
                                               {W - 50.0f + rx, 50.0f + ry},
                                               {50.0f + rx, H - 50.0f + ry}};
                const Float_pair to = corners[dash.dash_corner];
                // This call has to come before the beam is built, because the beam takes its
                // target from the mover. The move lasts six frames, which is also the smallest gap
                // allowed below, so a dash has its full time before the next.
                Start_body_move(to.x, to.y, 6, *body1);
                dash.dash_corner = dash.dash_corner == 3 ? 0 : dash.dash_corner + 1;
                dash.dash_gap = std::max(dash.dash_gap - 3, 6);
                dash.dash_wait = dash.dash_gap;
                // The dash beam runs from where the body still is through its target and 200 beyond.
                const float tx = body1->mover->target_x, ty = body1->mover->target_y;
                const float dx = tx - at.x, dy = ty - at.y;
                Laser_rec& l = Spawn_laser(*this).r;
                *l.pos = at;
                l.length = std::sqrt(dx * dx + dy * dy) + 200.0f;
                l.width = 2.0f;
                const float g = Atan2_float(dy, dx);
                l.angle = g;
                l.orbit = 1;
                l.anchor_x = at.x;
                l.anchor_y = at.y;
                l.orbit_angle = g;
                // Half the length as radius puts the beam's middle that far from the anchor, so
                // its near end sits on the starting point.
                l.orbit_radius = l.length * 0.5f;
                l.speed = 0.0f;
                l.hits_on = 0;
                l.state = 3;
                l.draw_mode = 1.0f;
                l.colour = 5;
                l.is_protected = 1;
                l.value = Random_bullet_value();
                Sound(39);
                // This frame counts as part of the wait. The first dash sets the gap to 47 and
                // leaves 46, so the next one comes exactly 47 frames later.
                dash.dash_wait -= 1;
            }
        }
        if (u < 1000 && u % 20 == 0) bullet_ring(4 * L + 8);
        if (u >= 1000 && u < 1500 && u % 250 == 0) beam_ring(3 * L + 6, static_cast<float>((u - 1000) / 10));
        if (u >= 1500 && u < 2500) {
            if (u % 20 == 0) bullet_ring(2 * L + 4);
            if (u % 250 == 0) beam_ring(2 * L + 4, static_cast<float>((u - 1500) / 10));
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // State 1 belongs to the bullets shed by dash beams, which start at rest and gain 1 in 100
        // frames. Ring bullets have state 0 and keep their 0.5.
        if (r.state == 1) r.speed += 0.01f;
    });
    // The position is read again because the ring beams must follow the boss, while `at` is where
    // it stood when this frame's shots were placed. Dash beams keep the anchor they were given.
    const Float_pair now = Boss_at(*this);
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1 || l.state == 2) {
            // A ring beam turns about the boss, a full circle in 1500 - s0 frames.
            l.anchor_x = now.x;
            l.anchor_y = now.y;
            const double turn = 6.283185307178 / (1500.0f - l.aux1);
            l.orbit_angle += l.state == 1 ? turn : -turn;
            beam_life(*this, j, l, 100, 2.0f, 2.0f, 210);
        } else if (l.state == 3) {
            // A dash beam grows from 2 to 18, hurts from age 100 to 199 and shrinks back to 2. It
            // lives 210 frames, so about 35 stand at once when dashes come every six.
            if (a >= 90 && a < 100) l.width += 1.6f;
            if (a >= 100 && a < 200) l.hits_on = 1;
            if (a == 100) {
                Sound(9);
                // A double row along the beam, one bullet to each side of it.
                const float cx = static_cast<float>(std::cos(static_cast<float>(l.angle)));
                const float sy = static_cast<float>(std::sin(static_cast<float>(l.angle)));
                const Float_pair from = *l.pos;
                const double angle = l.angle;
                for (int k = 0; k < 20; ++k) {
                    // At level 3 the pairs stand 50 apart, from -250 to 700 along the beam.
                    const float d = static_cast<float>((71 - 7 * L) * k - 250);
                    for (int m = 0; m < 2; ++m) {
                        Bullet_rec& r = Fire(*this, 8).r;
                        r.pos->x = from.x + d * cx;
                        r.pos->y = from.y + d * sy;
                        r.angle = angle + Half_pi + m * Pi;
                        r.speed = 0.0f;
                        r.state = 1;
                        r.draw_mode = 3.0f;
                        r.colour = 5;
                        r.grace = 200;
                        r.value = Random_bullet_value();
                        Sound(40);
                    }
                }
                return;
            }
            if (a >= 200 && a <= 209) {
                l.width -= 1.6f;
                l.hits_on = 0;
            }
            if (a == 210) lasers->Remove(j);
        }
    });
}

void Boss_control::Pattern_18_6() {
    const int t = body1->t;
    const int L = level;
    // The boss travels to the middle of the top edge and the bullets rise from the bottom towards
    // it.
    if (t == 0) Start_body_move(play_w / 2.0f, 0.0f, 100, *body1);
    // The burst height sinks with time and with the damage done. A phase without a maximum HP has
    // nothing left to lose, so it counts as beaten (HP / max HP taken as 0, the deepest height from the
    // first frame) rather than dividing by zero.
    const float ratio =
        body1->max_hp > 0 ? static_cast<float>(body1->hp) / static_cast<float>(body1->max_hp) : 0.0f;
    // Height is measured down from the top edge, so a larger z means bursts lower on the field. At
    // level 2 with no HP left the damage term is 16/20 of the field height; the time term passes
    // 100 at frame 850. The larger of the two counts.
    const float z =
        std::max(static_cast<float>(t) / 8.5f, (1.0f - ratio) * static_cast<float>(L + 14) * play_h / 20.0f);
    // The level must stay below 5, where the divisor becomes zero.
    if ((t % 300) % (2 * (5 - L)) == 0) {
        for (int k = 0; k < 2; ++k) {
            Bullet_rec& r = Fire(*this, 15).r;
            r.pos->x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
            r.pos->y = play_h;
            r.angle = -Half_pi;
            r.speed = 0.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.colour = 3;
            r.work3 = Rand_sym_float(3.0f) + 5.0f;
            // Each bullet draws its burst height between 0 and z when fired, so later damage
            // changes only the bullets still to come.
            r.work4 = Rand_sym_float(z * 0.5f) + z * 0.5f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(40);
        }
    }
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state != 1) return;
        r.speed += r.work3 * 0.01f;
        if (!(r.work4 > r.pos->y)) return;
        const Float_pair at = *r.pos;
        // Both beams take over the value of the bullet that bursts, so it is read before they are
        // spawned and the bullet is removed last.
        const int value = r.value;
        for (int k = 0; k < 2; ++k) {
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = at;
            l.length = 1000.0f;
            l.width = 2.0f;
            // Within 12 degrees of horizontal, so the beams cut across the field.
            l.angle = Rand_sym_double(0.20943951023926666);
            l.speed = 0.0f;
            l.hits_on = 0;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.colour = 5;
            l.is_protected = 1;
            l.value = value;
        }
        Sound(39);
        bullets->Remove(j);
    });
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        // Five steps of 1.6 widen the beam by 8, from 2 to 10, and ten steps of 0.8 take the same
        // 8 away. It hurts only from age 10 to 39.
        if (a < 5) l.width += 1.6f;
        if (a >= 10 && a < 40) l.hits_on = 1;
        if (a >= 40 && a < 50) {
            l.width -= 0.8f;
            l.hits_on = 0;
        }
        if (a == 50) lasers->Remove(j);
    });
}
