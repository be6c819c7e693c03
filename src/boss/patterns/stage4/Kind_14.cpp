// Boss kind 14: mines that fade in, turn harmful and fade out, with rings, thrown bullets and guide
// lines that release bullets along themselves. The boss never moves.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// Alpha reaches 155 over the first 120 frames and falls again from 240.
constexpr float Mine_fade = 1.2916666f;
// The heading of a curling bullet turns by this much a frame, so 100 frames of it make half a turn
// and 60 frames make 108 degrees.
constexpr double Pi_100 = 0.03141592653589;
// This is 3.6 degrees, a hundredth of a full turn.
constexpr double Pi_50 = 0.06283185307178;

// A mine: a resting graphic-11 bullet at (x, y), invisible and harmless at first. Graphic 11 only
// exposes the ship while they touch, so a harmful mine kills by long contact.
Bullet_rec& lay_mine(Boss_control& b, float x, float y, double angle) {
    Bullet_rec& r = Fire_onto(b, 11, x, y);
    // State is how the bullet walk of each phase tells bullets apart. In this kind 1 is a mine in
    // every phase, while the meaning of 2 and 3 changes from phase to phase.
    r.state = 1;
    r.angle = angle;
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    r.alpha = 0.0f;
    // Harmless goes with the zero alpha above. The walk must raise alpha and then set this back to
    // 1, as nothing here does it later.
    r.can_hit = 0;
    r.colour_override = 0;
    r.is_protected = 1;
    r.value = b.Random_bullet_value();
    return r;
}

// One frame of a mine's life; a mine of phase 0 stays harmful until it goes, the others only up to 239.
void mine_step(Boss_control& b, int i, Bullet_rec& r, bool harmless_from_240) {
    // The 120 additions at ages 0 to 119 bring alpha from 0 to about 155, where it stays until age
    // 240.
    if (r.frame < 120) r.alpha += Mine_fade;
    if (r.frame == 120) {
        r.can_hit = 1;
        return;
    }
    if (r.frame >= 240) {
        // The age is tested for equality, so the switch happens once and relies on the mine being
        // stepped at every age.
        if (harmless_from_240 && r.frame == 240) r.can_hit = 0;
        r.alpha -= Mine_fade;
    }
    // The removal comes last because r is the record at index i. The callers do nothing more with
    // r after this returns.
    if (r.frame >= 360) b.bullets->Remove(i);
}

// A curling ring: two bullets turn one way, the next two the other.
void curl_ring(Boss_control& b, int n, int state, int grace) {
    // One base is drawn for the whole ring, which keeps the gaps between its bullets equal.
    const double a = Ring_base();
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, i % 2 == 1 ? 10 : 3).r;
        r.angle = Two_pi / n * i + a;
        r.speed = 1.0f;
        // The caller picks the state because phase 1 already uses 2 for the bullets of its guide
        // lines. It must match the state that the caller's walk curls.
        r.state = state;
        r.draw_mode = 1.0f;
        r.grace = grace;
        r.value = b.Random_bullet_value();
        // Indices 0 and 1 get +1, 2 and 3 get -1, and so on. The walk multiplies this sign by the
        // turn per frame. When n is not a multiple of 4 the last group is cut short: with 19
        // bullets, index 18 turns the other way alone.
        r.work3 = i % 4 < 2 ? 1.0f : -1.0f;
        Flash(r);
        Sound(40);
    }
}

// Star i of a ring of n about a: it keeps its speed v in work3, so the routine can halt it and send it
// on again.
Bullet_rec& halting_star(Boss_control& b, double a, int i, int n, float v, int grace) {
    Bullet_rec& r = Fire(b, 85).r;
    r.angle = Two_pi / n * i + a;
    r.speed = v;
    r.state = 2;
    r.draw_mode = 0.0f;
    r.grace = grace;
    r.is_protected = 1;
    r.colour_override = 0;
    r.value = b.Random_bullet_value();
    // Phase 4 sets speed to 0 and reads this copy to restore it. Phase 5 uses the same star but
    // never halts it, so there the copy goes unread.
    r.work3 = v;
    return r;
}

// A guide line: a harmless anchored laser from the boss along its beam angle, never culled, that the
// routine lengthens until it releases its bullets at age 100.
Laser_rec& spawn_guide(Boss_control& b, float width) {
    // The beam angle is not set here, so the caller must set orbit_angle on the returned record.
    const Float_pair at = Boss_at(b);
    Laser_rec& l = Spawn_laser(b).r;
    l.graphic = 1;
    *l.pos = at;
    l.anchor_x = at.x;
    l.anchor_y = at.y;
    l.orbit = 1;
    l.width = width;
    l.length = 10.0f;
    // A line centred half its length from the anchor has its near end on the anchor. Whoever
    // changes the length must set this again, as the walks of phases 1 and 6 do.
    l.orbit_radius = l.length / 2.0f;
    l.speed = 0.0f;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    Plain_beam(b, l, 1, 1);
    return l;
}

}  // namespace

// Mines gather in a band along the bottom while curling rings come from the boss. Three mines
// every 20 frames, each living 360, keep about 54 in play.
void Boss_control::Pattern_14_0() {
    const int t = body1->t;
    const int L = level;
    // The band is centred this far above the bottom edge and reaches as far either way, so it is
    // 80 px high at level 0 and 200 at level 3.
    const float band = 20.0f * static_cast<float>(L) + 40.0f;
    if (t % 20 == 0) {
        const double a = Ring_base();
        for (int k = 0; k < 3; ++k) {
            const float x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
            const float y = Rand_sym_float(band) + play_h - band;
            lay_mine(*this, x, y, a);
        }
    }
    if (t % 60 == 0) curl_ring(*this, 7 * L + 19, 2, 300);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            mine_step(*this, i, r, false);
        } else if (r.state == 2 && r.frame < 100) {
            // Turning stops at age 100, after about half a turn, and the bullet then flies
            // straight.
            r.angle += r.work3 * Pi_100;
        }
    });
}

// Mines fall over the upper two thirds of the field, and guide lines show where a fast fan is
// about to go. In the walk, state 2 is a fan bullet and state 3 a curling one.
void Boss_control::Pattern_14_1() {
    const int t = body1->t;
    const int L = level;
    if (t % 5 == 0) {
        const double a = Ring_base();
        const float x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        const float y = Rand_sym_float(play_h / 3.0f) + play_h / 3.0f;
        lay_mine(*this, x, y, a);
    }
    if (t % (95 - 15 * L) == 0) curl_ring(*this, 10 * L + 40, 3, 100);
    // The period drops from 90 frames at level 0 to 30 at level 3. A line waits until age 100, so
    // several can be growing at once.
    if (t % (90 - 20 * L) == 0) {
        Laser_rec& l = spawn_guide(*this, 4.0f);
        // The aim is taken once, when the line appears. The line does not follow the player, and
        // its bullets leave along this old direction.
        const double aim = Aim_from_boss(*this);
        const double spread = Rand_sym_double(Pi / 8);
        l.orbit_angle = aim + spread;
        Sound(8);
    }
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state != 1) return;
        l.length += 3.0f;
        l.orbit_radius = l.length / 2.0f;
        if (l.frame != 100) return;
        // Ten speeds from 3 to 30 in three directions a fiftieth of a turn apart.
        for (int s = 0; s < 30; s += 3) {
            for (int k = 0; k < 3; ++k) {
                Bullet_rec& r = Fire(*this, 85).r;
                r.state = 2;
                // k of 0, 1 and 2 gives one step before the line, the line itself and one step
                // after it.
                r.angle = l.orbit_angle - Pi_50 + k * Pi_50;
                // s runs 0, 3, up to 27, so the speeds are 3, 6, up to 30, and one line releases
                // 30 bullets.
                r.speed = static_cast<float>(s + 3);
                r.draw_mode = 0.0f;
                r.value = Random_bullet_value();
                r.colour_override = 0;
                r.is_protected = 1;
                Flash(r);
                Sound(39);
            }
        }
        // The line goes only after the loops, which still read its angle.
        lasers->Remove(j);
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            mine_step(*this, i, r, true);
        } else if (r.state == 2) {
            r.colour_override = (r.frame / 3) % 6;
        } else if (r.state == 3 && r.frame < 100) {
            r.angle += r.work3 * Pi_100;
        }
    });
}

// The left and right halves of the field fill with mines in turn. Those laid at 0 to 99 are
// harmful from about 120 to 338 of the 600-frame cycle, those laid at 300 to 399 from about 420 to
// 638, so the two halves are not deadly together.
void Boss_control::Pattern_14_2() {
    const int t = body1->t;
    const int L = level;
    // Despite its name, left is the middle of the x range. A quarter of the width covers the left
    // half, and three quarters covers the right half.
    auto field = [&](float left) {
        const double a = Ring_base();
        for (int k = 0; k < 5; ++k) {
            const float x = Rand_sym_float(play_w / 4.0f) + left;
            const float y = Rand_sym_float(play_h / 2.0f) + play_h / 2.0f;
            lay_mine(*this, x, y, a);
        }
    };
    if (t % 600 < 100 && t % 3 == 0) field(play_w / 4.0f);
    if (t % 600 >= 300 && t % 600 <= 399 && t % 3 == 0) field(3.0f * play_w / 4.0f);
    // Level must stay below 4 here, or the divisor reaches zero. At level 3 the throw happens
    // every frame.
    if (t % (4 - L) == 0) {
        for (int k = 0; k < 3; ++k) {
            Bullet_rec& r = Fire(*this, 85).r;
            r.vel->x = Rand_sym_float(3.0f);
            // The bullet starts upward at 1 to 3 px a frame. The walk adds 0.05 a frame, so a
            // start of -2 turns to falling after 40 frames.
            r.vel->y = Rand_sym_float(1.0f) - 2.0f;
            // The sprite points along the drift with x and y swapped, as the thrower has always drawn it.
            r.angle = std::atan2(static_cast<double>(r.vel->x), static_cast<double>(r.vel->y));
            // The motion is held in vel, so the speed along the angle is zero and the angle serves
            // the sprite.
            r.speed = 0.0f;
            r.state = 2;
            r.draw_mode = 0.0f;
            r.grace = 300;
            r.is_protected = 1;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(40);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            mine_step(*this, i, r, true);
        } else if (r.state == 2) {
            r.vel->y += 0.05f;
            // The angle is worked out again after the pull on y, with the same swapped arguments
            // as at the throw, so the sprite keeps turning with the fall.
            r.angle = std::atan2(static_cast<double>(r.vel->x), static_cast<double>(r.vel->y));
            r.colour_override = (r.frame / 6) % 6;
        }
    });
}

void Boss_control::Pattern_14_3() {
    const int t = body1->t;
    const int L = level;
    if (t % (60 - 10 * L) == 0) {
        // The bound is inclusive, which gives 6 bullets at level 0 and 12 at level 3.
        for (int i = 0; i <= 2 * L + 5; ++i) {
            Bullet_rec& r = Fire(*this, 85).r;
            r.state = 2;
            const double jitter = Rand_sym_double(Pi / 5);
            // The step is a tenth of a turn. Six bullets span half a circle before the jitter,
            // while twelve go past a full turn and overlap.
            r.angle = jitter + i * 0.6283185307178;
            const float v = Rand_sym_float(1.0f);
            // This comes to 3 plus the level, give or take 1: 2 to 4 at level 0, and 5 to 7 at
            // level 3.
            r.speed = (v + 6.0f) - 3.0f + static_cast<float>(L);
            r.draw_mode = 0.0f;
            r.value = Random_bullet_value();
            r.colour_override = 0;
            r.is_protected = 1;
            r.work3 = i % 2 == 1 ? -1.0f : 1.0f;
            Flash(r);
            Sound(39);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            mine_step(*this, i, r, true);
        } else if (r.state == 2) {
            r.colour_override = (r.frame / 3) % 6;
            if (r.frame < 60) r.angle += r.work3 * Pi_100;
            // A mine is dropped at ages 2, 9, 16 and so on for as long as the bullet lives, so it
            // leaves a trail.
            if (r.frame % 7 == 2) {
                // A small mine beside the bullet; it lies higher in the pool, so this walk steps it now.
                const double a = Ring_base();
                // The two offsets are drawn in separate statements to fix their order. C++ does
                // not set the order in which call arguments are evaluated, and a swap would change
                // the random sequence.
                const int dx = Rand_sym_int(10);
                const int dy = Rand_sym_int(10);
                Bullet_rec& m =
                    lay_mine(*this, r.pos->x + static_cast<float>(dx), r.pos->y + static_cast<float>(dy), a);
                m.scale = static_cast<double>(0.4f);
            }
        }
    });
}

void Boss_control::Pattern_14_4() {
    const int t = body1->t;
    const int L = level;
    if (t % (11 - 2 * L) == 0) {
        const double a = Ring_base();
        const float x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
        const float y = Rand_sym_float(play_h / 2.0f) + play_h / 2.0f;
        lay_mine(*this, x, y, a);
    }
    // Higher levels send smaller rings more often: 30 stars every 60 frames at level 0, but 15
    // every 15 frames at level 3, which doubles the rate.
    if (t % (60 - 15 * L) == 0) {
        const double a = Ring_base();
        // One speed is drawn for the whole ring, so its stars halt at the same distance and form a
        // circle.
        const float v = Rand_sym_float(10.0f) + 15.0f;
        const int n = 30 - 5 * L;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = halting_star(*this, a, i, n, v, 300);
            Flash(r);
            Sound(40);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            mine_step(*this, i, r, true);
        } else if (r.state == 2) {
            r.colour_override = (r.frame / 3) % 6;
            // The star hangs from age 10 to age 120, then goes on at its first speed. Its heading
            // is never touched, so the circle simply opens further.
            if (r.frame == 10) r.speed = 0.0f;
            if (r.frame == 120) r.speed = r.work3;
        }
    });
}

void Boss_control::Pattern_14_5() {
    const int t = body1->t;
    const int L = level;
    if (t % 400 < 100 && t % (4 - L) == 0) {
        for (int k = 0; k < 2; ++k) {
            const double d = Rand_sym_double(Pi / 2) + Half_pi;
            const float v = Rand_sym_float(0.5f) + 1.0f;
            // The starting age lies between -60 and 0. A negative age is a delay before the fade
            // begins, which spreads out the moments at which mines laid together turn harmful.
            const int a0 = Rand_sym_int(30) - 30;
            const Float_pair at = Boss_at(*this);
            Bullet_rec& r = Fire(*this, 11).r;
            *r.pos = at;
            r.state = 1;
            r.angle = Ring_base();
            // The heading of the drift is kept apart from the angle, which is a separate random
            // draw.
            r.use_move_angle = 1;
            r.move_angle = d;
            r.speed = v;
            r.draw_mode = 1.0f;
            r.alpha = 0.0f;
            r.can_hit = 0;
            r.colour_override = 0;
            r.is_protected = 1;
            r.value = Random_bullet_value();
            r.frame = a0;
        }
    }
    if (t % (50 - 10 * L) == 0) {
        const double a = Ring_base();
        const float v = Rand_sym_float(1.0f) + 3.0f;
        const int n = 3 * L + 9;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = halting_star(*this, a, i, n, v, 0);
            // Starting ages from 0 to 10 stagger the ring. Without them all its stars would reach
            // the mine-laying age below on the same frame.
            r.frame = Rand_sym_int(5) + 5;
            Flash(r);
            Sound(40);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            // The drifting mine: flung outward at 100, sliding to a halt, harmful from 120 to 179.
            if (r.frame == 100) r.speed += 5.0f;
            if (r.frame >= 100) {
                // After the push the speed is about 5.5 to 6.5, so the mine takes some 55 to 65
                // frames to stop and is still sliding when it turns harmful.
                r.speed -= 0.1f;
                // Without this floor the speed would go negative and the mine would slide
                // backwards.
                if (r.speed < 0.0f) r.speed = 0.0f;
            }
            // The lower bound matters because ages can start negative. Without it a mine starting
            // at -60 would gain 60 extra steps of alpha.
            if (r.frame >= 0 && r.frame <= 119) r.alpha += Mine_fade;
            if (r.frame == 120) r.can_hit = 1;
            if (r.frame == 180) r.can_hit = 0;
            if (r.frame >= 180) r.alpha -= Mine_fade;
            if (r.frame >= 300) bullets->Remove(i);
        } else if (r.state == 2) {
            r.colour_override = (r.frame / 3) % 6;
            if (r.frame % 10 == 5) {
                const double d = Ring_base();
                const Float_pair at = *r.pos;
                Bullet_rec& m = Fire(*this, 11).r;
                *m.pos = at;
                // A state of its own keeps the small mine out of the drifting mine's branch, whose
                // ages and push do not suit it.
                m.state = 3;
                m.angle = Ring_base();
                m.use_move_angle = 1;
                m.move_angle = d;
                m.speed = 0.1f;
                m.draw_mode = 1.0f;
                m.alpha = 0.0f;
                m.scale = static_cast<double>(0.2f);
                m.can_hit = 0;
                m.colour_override = 0;
                m.is_protected = 1;
                m.value = Random_bullet_value();
            }
        } else if (r.state == 3) {
            // The small mine lives twice as fast: harmful from 60 to 119, gone at 180.
            constexpr float fade = 2.5833332538604736f;
            // Sixty steps of this fade reach the same 155 as 120 steps of the slower one.
            if (r.frame <= 59) r.alpha += fade;
            if (r.frame == 60) r.can_hit = 1;
            if (r.frame == 120) r.can_hit = 0;
            if (r.frame >= 120) r.alpha -= fade;
            if (r.frame >= 180) bullets->Remove(i);
        }
    });
}

// Guide lines sweep round the boss and each releases one fast bullet. That bullet sticks to an
// edge, sends mines creeping inward, and finally bursts back into the field.
void Boss_control::Pattern_14_6() {
    const int t = body1->t;
    const int L = level;
    if (t % (21 - 2 * L) == 0) {
        const int n = L >= 2 ? 2 : 1;
        for (int k = 0; k < n; ++k) {
            Laser_rec& l = spawn_guide(*this, 2.0f);
            const double spread = Rand_sym_double(0.9424777960767001);
            // The base direction makes a full turn every 100 frames. At level 0 a line comes every
            // 21 frames, so each base is 75.6 degrees on from the last, before the spread of up to
            // 54 degrees.
            l.orbit_angle = spread + t * Pi_50;
            Sound(8);
        }
    }
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        if (l.state != 1) return;
        l.length += 2.0f;
        l.orbit_radius = l.length / 2.0f;
        if (l.frame != 100) return;
        Bullet_rec& r = Fire(*this, 85).r;
        r.state = 2;
        r.angle = l.orbit_angle;
        r.speed = 10.0f;
        r.draw_mode = 0.0f;
        r.value = Random_bullet_value();
        r.colour_override = 0;
        r.is_protected = 1;
        // Zero marks the bullet as still flying, and the walk tests the edges only while it holds.
        r.work3 = 0.0f;
        Flash(r);
        Sound(39);
        lasers->Remove(j);
    });
    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            // The creeping mine speeds up once it is fully shown.
            if (r.frame < 120) {
                r.alpha += Mine_fade;
            } else {
                // The mine rests while it fades in, then gains speed to about 7 by age 360. Unlike
                // the mines of mine_step, it is not made harmless during the fade out.
                r.speed += 0.03f;
            }
            if (r.frame == 120) {
                r.can_hit = 1;
                return;
            }
            if (r.frame >= 240) r.alpha -= Mine_fade;
            if (r.frame >= 360) bullets->Remove(i);
        } else if (r.state == 2) {
            // work3 is the edge the bullet stuck to: 1 left, 2 top, 3 right, 4 bottom. Only a bullet still
            // flying tests the edges: one resting on x = W or y = H would stick again every frame, its age
            // back at 0, and never lay its mines or burst.
            if (r.work3 == 0.0f) {
                r.colour_override = (r.frame / 2) % 6;
                auto stick = [&](float edge, int colour) {
                    r.speed = 0.0f;
                    r.work3 = edge;
                    // The age restarts so that the mines and the burst are timed from the landing,
                    // however long the flight took.
                    r.frame = 0;
                    r.colour_override = colour;
                };
                // The sides are tested before the top and bottom, so a bullet leaving through a
                // corner counts as stuck to a side.
                if (r.pos->x < 0.0f) {
                    r.pos->x = 0.0f;
                    stick(1.0f, 0);
                } else if (r.pos->x >= W) {
                    r.pos->x = W;
                    stick(3.0f, 0);
                } else if (r.pos->y < 0.0f) {
                    r.pos->y = 0.0f;
                    stick(2.0f, 0);
                } else if (r.pos->y >= H) {
                    r.pos->y = H;
                    stick(4.0f, 1);
                }
            }
            // The first multiple of 15 from 50 on is 60, so mines leave at 60, 75 and so on up to
            // 300, 17 in all. The last one is laid in the same step as the burst.
            if (r.work3 > 0.0f && r.frame >= 50 && r.frame % 15 == 0) {
                (void)Ring_base();  // drawn and never used
                const Float_pair at = *r.pos;
                const float edge = r.work3;
                Bullet_rec& m = Fire(*this, 11).r;
                *m.pos = at;
                m.state = 1;
                m.angle = Ring_base();
                m.use_move_angle = 1;
                // Edge 1, left, gives 0, which is rightward; 2, top, gives a quarter turn,
                // downward; 3 gives leftward and 4 upward. The edge numbers must keep this order.
                m.move_angle = (edge - 1.0f) * Half_pi;  // away from the edge
                m.speed = 0.0f;
                m.draw_mode = 1.0f;
                m.alpha = 0.0f;
                m.scale = 0.5;
                m.can_hit = 0;
                m.colour_override = 0;
                m.is_protected = 1;
                m.value = Random_bullet_value();
            }
            if (r.frame >= 300) {
                (void)Ring_base();  // drawn and never used
                const Float_pair at = *r.pos;
                // Sticking cleared the speed but not the angle, so this still points back along
                // the flight. The burst spreads up to a quarter turn to either side of it.
                const double back = r.angle + Pi;
                for (int k = 0; k <= 2 * L + 5; ++k) {
                    Bullet_rec& s = Fire(*this, 8).r;
                    *s.pos = at;
                    s.state = 3;
                    const double turn = Rand_sym_double(Pi / 2);
                    s.angle = turn + back;
                    s.speed = 5.0f;
                    s.draw_mode = 1.0f;
                    s.value = Random_bullet_value();
                }
                // The bullet is removed only once its burst is fired, and nothing reads it
                // afterwards.
                bullets->Remove(i);
            }
        } else if (r.state == 3) {
            // The burst leaves at speed 5 and drops to 1 at age 10, so it opens quickly and then
            // drifts.
            if (r.frame == 10) r.speed = 1.0f;
        }
    });
}
