// Boss kind 33, phases 0 to 5, and the dice, face bolts and orbs that the whole kind shares.
#include "boss/patterns/stage7/Kind_33.h"

namespace kind33 {

namespace {

// The course draw of a tumbling die: which of its two draws comes first is the phase's.
void Course_draw(Laser_rec& l, const Die_rules& k) {
    // The order is kept because both calls pull from the shared random sequence: swapping them
    // would give tile and course each other's numbers and change the play. The tile angle is
    // replaced outright, while the course is only bent from where it was.
    if (k.angle_first) {
        l.angle = Rand_sym_double(Two_pi);
        l.move_angle += Rand_sym_double(k.course_spread);
    } else {
        l.move_angle += Rand_sym_double(k.course_spread);
        l.angle = Rand_sym_double(Two_pi);
    }
}

// Tumbles for 100 frames, rests until 160, then becomes an attack. aux1 is the length of the
// current tumble cycle and aux2 the place in it. Cycles last 2, 3, 4 ... steps, so the die visibly
// slows: those of 2 to 13 steps fill 90 steps, and the one of 14 is cut short at frame 100.
void Roll(Laser_rec& l, const Die_rules& k) {
    const int a = l.frame;
    if (a < 100) {
        const int p = static_cast<int>(l.aux1);
        const int q = static_cast<int>(l.aux2);
        l.speed -= k.speed_loss;
        // A cycle opens on the larger in-between picture, 6 or 7. Half way through, the tile drops
        // back to 32 px and shows a face from 0 to 5. With p = 5 the change comes at q = 0 and q =
        // 2.
        if (q == 0) {
            l.length = l.width = 42.0f;
            Course_draw(l, k);
            l.colour_override = Rand_sym_int(10) < 0 ? 6 : 7;
        }
        if (q == p / 2) {
            l.length = l.width = 32.0f;
            Course_draw(l, k);
            l.colour_override = Rand_upto(5);
            Sound(Sound_dice);
        }
        l.aux2 += 1.0f;
        if (l.aux2 >= l.aux1) {
            l.aux2 = 0.0f;
            l.aux1 += 1.0f;
        }
    }
    // The speed loss has used up the launch speed by now (4.0 at 0.04 a frame, or 3.0 at 0.03);
    // setting zero clears the rounding left over. The size is reset too, as the tumble may have
    // been cut off on a 42 px picture.
    if (a == 100) {
        l.speed = 0.0f;
        l.length = l.width = 32.0f;
        l.colour_override = k.rest_from_aux3 ? static_cast<int>(l.aux3) : Rand_upto(5);
    }
    // The resting face picks the attack, and the frame restarts because each attack times itself
    // from its own age. Face 3 gives state 4, which Die_attack maps back to case 3 by subtracting
    // first_attack, so this + 1 relies on first_attack being 1.
    if (a == 160) {
        l.frame = 0;
        l.state = l.colour_override + 1;
    }
}

// Face 0: the die spins up, swells into a glow and leaves two orbs spinning opposite ways.
void Burst(Boss_control& b, int i, Laser_rec& l, const Die_rules& rules) {
    const int a = l.frame;
    // The turn per frame grows from pi/70 to pi/11 at age 59, so the steady pi/10 that follows
    // continues it without a jump.
    if (a < 60) {
        l.angle += Pi / (70 - a);
        l.length += 1.0f / 3.0f;
    } else {
        l.angle += Pi / 10;
    }
    if (a == 60) Sound(Sound_charge);
    if (a >= 60 && a <= 89) l.width += 2.0f / 3.0f;
    // The tile is swapped for the glow picture here. Colour goes to 0 as it held the die's face
    // until now, which is no longer needed once the state is chosen.
    if (a == 90) {
        l.graphic = 78;
        l.length = l.width = 70.0f;
        l.draw_mode = 1.0f;
        l.colour_override = 0;
    }
    if (a == 120) {
        for (int k = 0; k < 2; ++k) {
            Bullet_rec& r = Fire_onto(b, Orb_graphic, l.pos->x, l.pos->y);
            r.colour_override = 0;
            r.draw_mode = 3.0f;
            r.alpha = 100.0f;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.state = rules.orb_state;
            r.scale = 0.01;
            r.frame = 0;
            r.is_protected = 1;
            r.grace = 999;
            // Gives +1 for the first orb and -1 for the second; Orb_step multiplies its turn by
            // this, which is what makes them spin opposite ways.
            Work(r) = static_cast<float>(1 - 2 * k);
            r.value = b.Random_bullet_value();
            Sound(Sound_burst);
        }
        b.lasers->Remove(i);
    }
}

// Face 1: two streams out of opposite sides of the turning die.
void Twin_streams(Boss_control& b, int i, Laser_rec& l, const Die_rules& k) {
    const int a = l.frame;
    // Both forms speed up for 60 frames and then hold. The phase 5 form goes from pi/133 to pi/15
    // and settles at pi/13; the other goes from pi/130 to pi/12 and settles at pi/10.
    if (k.phase5_turn)
        l.angle += a < 60 ? Pi / (133 - 2 * a) : Pi / 13;
    else
        l.angle += a < 60 ? Pi / (2 * (65 - a)) : Pi / 10;
    if (a % k.pair_every == 0) {
        for (int j = 0; j < 2; ++j) {
            Bullet_rec& r = Fire_onto(b, 3, l.pos->x, l.pos->y);
            r.angle = l.angle + j * Pi;
            // Later pairs fly faster: under the phase 1 rules from 1.0 up to 3.0 at age 300, under
            // those of phase 5 from 0.5 up to 1.5. The last pair still leaves on the frame the die
            // is removed.
            r.speed = k.pair_speed0 + static_cast<float>(a) * k.pair_speed_rate;
            r.state = 0;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.value = b.Random_bullet_value();
            // Thins the sound out: with a pair every 3 frames every second pair is heard, with one
            // every 4 frames every third.
            if (a % 6 == 0) Sound(Sound_shot_2);
        }
    }
    if (a == 300) b.lasers->Remove(i);
}

// Face 2: triples at where the player stood when the attack began.
void Aimed_triples(Boss_control& b, int i, Laser_rec& l) {
    const int a = l.frame;
    l.angle -= a < 60 ? Pi / (2 * (65 - a)) : Pi / 10;
    // The aim is taken once and kept in aux4, so every later triple uses it however the player
    // moves. It has to be stored before the volley at age 10. l.angle can't hold it, since that is
    // busy spinning the tile.
    if (a == 1) l.aux4 = static_cast<float>(b.Angle_laser_to_player(i));
    if (a % 10 == 0) {
        for (int j = 0; j < 3; ++j) {
            Bullet_rec& r = Fire_onto(b, 15, l.pos->x, l.pos->y);
            // The three shots leave 18 degrees before the aim, on it and 18 degrees past it. Speed
            // climbs from 1.2 at age 10 to 4.0 at age 150.
            r.angle = l.aux4 - Pi / 10 + j * Pi / 10;
            r.speed = 1.0f + 0.02f * static_cast<float>(a);
            r.state = 0;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.value = b.Random_bullet_value();
            Sound(Sound_shot);
        }
    }
    if (a == 150) b.lasers->Remove(i);
}

// Face 3: the die pulses, then casts two crossed beams that lengthen and thin out.
void Cross(Boss_control& b, int i, Laser_rec& l, const Die_rules& rules) {
    const int a = l.frame;
    // The squash and stretch cancel out: with ten steps in each stretch, a width of 32 goes to 12,
    // 52, 12 and back to 32, and the length mirrors it. Changing one stretch alone would leave the
    // tile misshapen and alter the width handed to the beams.
    if (a < 10) {
        l.width -= 2.0f;
        l.length += 2.0f;
    } else if (a < 20) {
        l.width += 4.0f;
        l.length -= 4.0f;
    } else if (a < 30) {
        l.width -= 4.0f;
        l.length += 4.0f;
    } else if (a < 40) {
        l.width += 2.0f;
        l.length -= 2.0f;
    }
    if (a == 60) {
        // The pose is copied before the loop, so both beams share it and nothing is read through l
        // once new lasers are being spawned.
        const float x = l.pos->x, y = l.pos->y, w = l.width;
        const double angle = l.angle;
        for (int k = 0; k < 2; ++k) {
            Laser_rec& s = Spawn_laser(b).r;
            s.pos->x = x;
            s.pos->y = y;
            s.length = 2.0f;
            s.width = w;
            s.angle = angle + k * Half_pi;
            s.speed = 0.0f;
            s.hits_on = 1;
            s.hit_ratio = 0.6f;
            s.state = rules.beam_state;
            s.draw_mode = 1.0f;
            s.value = b.Random_bullet_value();
            // Beam needs the starting width to know how much to take off per frame, as width
            // itself shrinks meanwhile.
            s.aux1 = w;
            Sound(Sound_laser_1);
        }
    }
    if (a == 150) b.lasers->Remove(i);
}

// Lengthens by 30 px a frame throughout and, from age 30 to 59, loses a thirtieth of its first
// width each frame. A 32 px beam thus reaches zero just before it is removed at 60, well before
// the die that cast it goes at 150.
void Beam(Boss_control& b, int i, Laser_rec& l) {
    const int a = l.frame;
    l.length += 30.0f;
    if (a >= 30 && a <= 59) l.width -= l.aux1 / 30.0f;
    if (a == 60) b.lasers->Remove(i);
}

// Face 4: the die drifts towards where the player stood and draws an ellipse of short-lived bullets
// round itself, redrawn every frame.
void Homing_ellipse(Boss_control& b, int i, Laser_rec& l) {
    const int a = l.frame;
    if (a == 1) l.move_angle = b.Angle_laser_to_player(i);
    l.angle += Pi / 13;
    l.speed = 1.0f;
    const float af = static_cast<float>(a);
    // The radii grow in step, 2/3 px and 1/2 px a frame, for example 40 by 30 at age 60, and meet
    // the fixed 80 by 60 at age 120 without a jump.
    const float rx = a < 120 ? af * (1.0f / 120.0f) * 80.0f : 80.0f;
    const float ry = a < 120 ? af * (1.0f / 160.0f) * 80.0f : 60.0f;
    for (int k = 0; k < 5; ++k) {
        // Five points 72 degrees apart, going once round in 160 frames. The course only sets where
        // on the ellipse they start; the ellipse itself stays level with the screen. New bullets
        // come every frame, and Orb_scan clears them from age 2, so a phase using this attack must
        // run that scan too or they pile up.
        const double phi = l.move_angle + Two_pi * k / 5 + a * Pi / 80;
        const float x = static_cast<float>(l.pos->x + rx * std::cos(phi));
        const float y = static_cast<float>(l.pos->y + ry * std::sin(phi));
        Bullet_rec& r = Fire_onto(b, 10, x, y);
        r.angle = Rand_sym_double(Two_pi);
        r.speed = 0.0f;
        r.state = Ellipse_state;
        r.draw_mode = 1.0f;
        r.grace = 100;
        r.is_protected = 1;
        r.value = b.Random_bullet_value();
        if (a % 5 == 0) Sound(Sound_shot_2);
    }
    if (a == 600) b.lasers->Remove(i);
}

// Face 5: from the two points 20 px either side of the still die, shots at right angles to its axis.
void Side_shots(Boss_control& b, int i, Laser_rec& l, const Die_rules& k) {
    const int a = l.frame;
    if (a % 10 == 0) {
        // The ramp reaches the late speed exactly at age 300: 0.5 + 3.5 = 4.0 under the phase 1
        // rules, 1.0 + 4.0 = 5.0 under those of phase 5. Only the final volley, fired as the die
        // goes, takes the late value.
        const float speed =
            a < 300 ? k.side_speed0 + static_cast<float>(a) * k.side_speed_rate : k.side_speed_late;
        for (int j = 0; j < 4; ++j) {
            // The odd or even j picks the end of the axis and j / 2 picks the side, so the four
            // shots cover both sides from both ends. For j = 2 the extra full turn leads back to
            // the first end.
            const double along = l.angle + j * Pi;
            const float x = static_cast<float>(l.pos->x + 20.0 * std::cos(along));
            const float y = static_cast<float>(l.pos->y + 20.0 * std::sin(along));
            Bullet_rec& r = Fire_onto(b, 8, x, y);
            r.angle = l.angle + Half_pi + (j / 2) * Pi;
            r.speed = speed;
            r.state = 0;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.value = b.Random_bullet_value();
            Sound(Sound_shot);
        }
    }
    if (a == 300) b.lasers->Remove(i);
}

// The random move at the start of each 200-frame cycle of the normal attacks.
void Cycle_move(Boss_control& b, int t, float y0, float y1, float distance) {
    if (t % 200 == 0) Random_move(b, 20.0f, y0, b.play_w - 20.0f, y1, distance, 60);
}

// A ring of n bullets at the boss; graphic_of(i), the per-bullet finish, and the sound after each
// bullet (each_sound) or after the ring.
template <class Graphic, class Finish>
void Ring(Boss_control& b, int n, Graphic&& graphic_of, Finish&& finish, bool each_sound, int sound) {
    // The base angle is drawn once for the whole ring, and each bullet's value comes after its
    // finish, so a finish that drew random numbers would take them ahead of the value.
    const double base = Ring_base();
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, graphic_of(i)).r;
        r.angle = Ring_angle(base, i, n);
        finish(i, r);
        r.value = b.Random_bullet_value();
        if (each_sound) Sound(sound);
    }
    if (!each_sound) Sound(sound);
}

// The plain two-graphic ring and the curling ring of phases 2 and 4.
void Plain_ring(Boss_control& b, int n, bool each_sound, int sound) {
    Ring(
        b, n, [](int i) { return i % 2 == 0 ? 3 : 10; },
        [](int, Bullet_rec& r) {
            // State 0 keeps these bullets out of Curl_scan, which works on state 1, so they fly
            // straight beside the curling ring.
            r.speed = 2.0f;
            r.state = 0;
            r.draw_mode = 1.0f;
        },
        each_sound, sound);
}
void Curl_ring(Boss_control& b, int n, bool each_sound, int sound) {
    // The value is the last field written, after the curl flag; neither draws.
    Ring(
        b, n, [](int) { return 15; },
        [](int i, Bullet_rec& r) {
            r.speed = 1.5f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.grace = 200;
            // Even bullets get 0 and fly straight, odd ones get 1 and bend. All of them speed up.
            Work(r) = static_cast<float>(i % 2);
        },
        each_sound, sound);
}

// Acts on state 1 below age 100. Run once a frame, as in phase 2, it takes the speed from 1.5 to
// about 2.5 and turns an odd bullet by half a circle in total. Orb_state is also 1, so a phase
// can't run this scan and Orb_scan over the same bullets.
void Curl_scan(Boss_control& b) {
    Walk_bullets(b, [](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame >= 100) return;
        r.speed += 0.01f;
        r.angle += Work(r) * Pi / 100;
    });
}

// Moves the bolts of state 1 along: speed rises by gain on each pass, and the width is computed
// afresh from the age, so the 2 px a bolt is spawned with lasts only until its first pass. State 1
// is also a die's face-0 attack under the default rules, hence bolts and dice need different
// states if they share a phase.
void Bolt_scan(Boss_control& b, float gain) {
    Walk_lasers(b, [gain](int, Laser_rec& l) {
        if (l.state != 1) return;
        l.speed += gain;
        Flip(l);
    });
}

}  // namespace

Laser_rec& Face_bolt(Boss_control& b, float x, float y, double angle, float speed) {
    Laser_rec& l = Spawn_laser(b).r;
    l.pos->x = x;
    l.pos->y = y;
    l.graphic = Bolt_graphic;
    l.length = 64.0f;
    l.width = 2.0f;
    l.angle = angle;
    l.speed = speed;
    l.hits_on = 1;
    l.hit_ratio = 1.0f;
    l.state = 1;
    l.draw_mode = 0.0f;
    l.is_protected = 0;
    l.value = b.Random_bullet_value();
    l.colour_override = Face();
    return l;
}

Laser_rec& Line(Boss_control& b, float x, float y, double angle, float width, int state) {
    Laser_rec& l = Spawn_laser(b).r;
    l.pos->x = x;
    l.pos->y = y;
    l.length = 2.0f;
    l.width = width;
    l.angle = angle;
    l.speed = 0.0f;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    l.state = state;
    l.draw_mode = 1.0f;
    l.is_protected = 1;
    l.value = b.Random_bullet_value();
    l.colour_override = 0;
    return l;
}

Laser_rec& Reel_at(Boss_control& b, float x, float y, int state) {
    Laser_rec& l = Spawn_laser(b).r;
    l.pos->x = x;
    l.pos->y = y;
    l.graphic = Bolt_graphic;
    l.length = 0.0f;
    // 50 is the peak of the sine in Flip, so the reel begins fully open.
    l.width = 50.0f;
    l.angle = Half_pi;
    l.speed = 0.0f;
    l.hits_on = 1;
    l.hit_ratio = 1.0f;
    return Plain_beam(b, l, state);
}

// The values are matched to the fields of Die_rules by position, and neighbouring floats swapped
// by mistake would still compile. The three trailing state fields keep their defaults. A speed
// loss of 0.04 suits the launch speed of 4.0, which it uses up in the 100 frames of Roll.
Die_rules Phase1_dice() {
    return Die_rules{0.04f, true, Pi / 8, false, false, 3, 1.0f, 1.0f / 150.0f, 0.5f, 7.0f / 600.0f, 4.0f};
}

// The loss of 0.03 goes with a launch speed of 3.0, again 100 frames. These dice rest on the face
// stored in aux3, so the caller has to fill it in after Die returns.
Die_rules Phase5_dice() {
    return Die_rules{0.03f, false, Pi / 10, true, true, 4, 0.5f, 1.0f / 300.0f, 1.0f, 1.0f / 75.0f, 5.0f};
}

Laser_rec& Die(Boss_control& b, double course, double tile_angle, float speed, float hit_ratio) {
    Laser_rec& l = Spawn_laser(b).r;
    *l.pos = Boss_at(b);
    l.graphic = Die_graphic;
    l.length = 32.0f;
    l.width = 32.0f;
    // With a course of its own, the die can have its tile spun through angle without changing its
    // direction of travel.
    l.use_move_angle = 1;
    l.move_angle = course;
    l.angle = tile_angle;
    l.speed = speed;
    l.hits_on = 1;
    l.hit_ratio = hit_ratio;
    Plain_beam(b, l, Rolling, 1);
    // Primes Roll's first tumble cycle. It must be at least 2: with 1, half the cycle would round
    // down to 0 and both picture changes would fall on the same frame.
    l.aux1 = 2.0f;
    l.aux2 = 0.0f;
    return l;
}

bool Die_attack(Boss_control& b, int i, Laser_rec& l, const Die_rules& k) {
    // Beams are matched by their own state before the attack number is worked out. The rest is
    // relative to first_attack, so a phase that already uses the low states can shift the whole
    // set; a laser matching nothing is left untouched and reported as false.
    if (l.state == k.beam_state) {
        Beam(b, i, l);
        return true;
    }
    switch (l.state - k.first_attack) {
        case 0:
            Burst(b, i, l, k);
            return true;
        case 1:
            Twin_streams(b, i, l, k);
            return true;
        case 2:
            Aimed_triples(b, i, l);
            return true;
        case 3:
            Cross(b, i, l, k);
            return true;
        case 4:
            Homing_ellipse(b, i, l);
            return true;
        case 5:
            Side_shots(b, i, l, k);
            return true;
        default:
            return false;
    }
}

// A die is either rolled or run through its attack in one pass, never both, so the frame on which
// Roll picks the attack does not yet play it.
void Die_scan(Boss_control& b, const Die_rules& k) {
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state == Rolling)
            Roll(l, k);
        else
            Die_attack(b, i, l, k);
    });
}

void Orb_step(Boss_control& b, int i, Bullet_rec& r, bool turn_last) {
    const int a = r.frame;
    r.angle += Work(r) * Pi / 10;
    // The jitter adds up from frame to frame instead of being replaced, so the two orbs of a pair
    // drift apart in size.
    r.scale += Rand_sym_float(0.01f);
    if (a < 190) {
        r.alpha = 200.0f + Rand_sym_float(50.0f);
        // A ring of ten sparks every 5 frames from age 20 to 185. They stand 36 degrees apart and
        // the base turns by up to 18 either way, enough to cover the whole gap.
        if (a >= 20 && a % 5 == 0) {
            const double base = Rand_sym_double(Pi / 10);
            const float x = r.pos->x, y = r.pos->y;
            for (int m = 0; m < 10; ++m) {
                // Both forms give the same direction on paper, but they add in a different order
                // and can round differently, which is why the caller chooses.
                const double dir = turn_last ? Two_pi * m / 10 + base : base + m * Pi / 5;
                const int ox = Rand_sym_int(10) + 10;
                const int oy = Rand_sym_int(10) + 10;
                const float sx = static_cast<float>(x + ox * std::cos(dir));
                const float sy = static_cast<float>(y + oy * std::sin(dir));
                Singleton<Effect_main>::Get().Enter(Spark_kind, sx, sy, 0.0, 0.0, 0.0, 0.0, 0.0);
            }
        }
    }
    // Growth comes in two overlapping parts. The first 20 frames add 0.45 to the starting 0.01;
    // the sine swells the orb until age 100, then shrinks it again until 200. From 190 on the
    // alpha is no longer reset each frame, so it fades from its last flicker value.
    if (a < 20) r.scale += 0.0225;
    if (a >= 10) r.scale += 0.005f * static_cast<float>(std::sin(a * Pi / 100));
    if (a >= 190) {
        r.draw_mode = 2.0f;
        r.alpha -= 12.0f;
    }
    if (a >= 220) b.bullets->Remove(i);
}

void Orb_scan(Boss_control& b) {
    Walk_bullets(b, [&](int i, Bullet_rec& r) {
        if (r.state == Orb_state)
            Orb_step(b, i, r, false);
        else if (r.state == Ellipse_state && r.frame >= 2)
            b.bullets->Remove(i);
    });
}

}  // namespace kind33

using namespace kind33;

void Boss_control::Pattern_33_0() {
    Boss_control& b = *this;
    const int t = body1->t;
    Cycle_move(b, t, 50.0f, 150.0f, 100.0f);
    const bool r4 = Raw4(b);
    const int period = r4 ? 90 : 30;
    if (t % period == 0) {
        const int n = r4 ? 5 : 13;
        // Splits 120 degrees into n slots and puts a bolt in the middle of each. With 13 the step
        // is about 9.2 degrees and the fan spans 55.4 to either side; with 5 it is 24 and 48. An
        // odd n puts the middle bolt right on the aim.
        const double s = (Two_pi / 3) / n;
        for (int i = 0; i < n; ++i) {
            const double aim = Aim_from_boss(b);
            Face_bolt(b, body1->pos->x, body1->pos->y, aim - Pi / 3 + s / 2 + i * s, 1.0f);
            Sound(Sound_shot_2);
        }
    }
    Bolt_scan(b, 0.1f);
}

void Boss_control::Pattern_33_1() {
    Boss_control& b = *this;
    const int t = body1->t;
    // Both counters live in the body's work slots because they must survive between frames: gap is
    // the wait between dice, since the frames passed after the last throw.
    double& gap = body1->work[0];
    double& since = body1->work[1];
    const bool r4 = Raw4(b);
    if (t == 0) {
        gap = 150.0;
        since = 0.0;
    }
    if (since == 0.0) {
        // The two draws are separate statements because C++ leaves the order of evaluating
        // arguments open; written inside the call, they could come out swapped. The course lies
        // within 60 degrees of Half_pi.
        const double course = Half_pi - Rand_sym_double(Pi / 3);
        const double tile = Rand_sym_double(Two_pi);
        Die(b, course, tile, 4.0f, 0.6f);
        Sound(Sound_dice);
    }
    since += 1.0;
    // Each throw shortens the next wait: 150, 120, 90, 60, 30, then 20 for good, or on difficulty
    // 4 down by 10 at a time to 40. Setting since back to 0 is what triggers the next throw.
    if (since >= gap) {
        since = 0.0;
        gap -= r4 ? 10.0 : 30.0;
        const double floor = r4 ? 40.0 : 20.0;
        if (gap < floor) gap = floor;
    }
    Die_scan(b, Phase1_dice());
    Orb_scan(b);
}

void Boss_control::Pattern_33_2() {
    Boss_control& b = *this;
    const int t = body1->t;
    Cycle_move(b, t, 0.0f, 50.0f, 50.0f);
    const bool r4 = Raw4(b);
    const int p1 = r4 ? 150 : 50;
    if (t % p1 == 0) {
        const int n = r4 ? 5 : 7;
        const float o = r4 ? -100.0f : -150.0f;
        // A row spaced 50 px and centred on the boss: seven bolts from -150 to 150, or five from
        // -100 to 100.
        for (int k = 0; k < n; ++k) {
            Face_bolt(b, body1->pos->x + o + 50.0f * static_cast<float>(k), body1->pos->y, Half_pi, 1.0f);
            Sound(Sound_shot);
        }
    }
    const int p2 = r4 ? 100 : 30;
    if (t % p2 == 0) Plain_ring(b, r4 ? 30 : 60, true, Sound_shot_2);
    // Falls half a period after the plain ring, so the two kinds alternate, for example at 0 and
    // 15 with a period of 30.
    if (t % p2 == p2 / 2) Curl_ring(b, r4 ? 60 : 120, true, Sound_shot_2);
    Bolt_scan(b, 0.1f);
    Curl_scan(b);
}

void Boss_control::Pattern_33_3() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    // Used twice: as the number of bullets spawned at t = 0 and, every frame after, as the divisor
    // that spaces them. The two uses must agree or the rings would show gaps or overlaps.
    const int ring_n[3] = {r4 ? 25 : 30, r4 ? 15 : 20, r4 ? 10 : 15};
    // Everything lasting in this phase is made once here and then steered by state in the walks
    // below. The die gets no position at this point because its walk sets one from its age.
    if (t == 0) {
        Laser_rec& die = Spawn_laser(b).r;
        die.graphic = Die_graphic;
        die.length = 10.0f;
        die.width = 10.0f;
        die.angle = Rand_sym_double(Two_pi);
        die.speed = 0.0f;
        die.hits_on = 1;
        die.hit_ratio = 0.8f;
        die.state = 2;
        die.is_protected = 1;
        die.value = b.Random_bullet_value();
        die.colour_override = 0;
        Sound(Sound_laser_2);
        for (const int state : {1, 3}) {
            for (int k = 0; k < 2; ++k) {
                const Float_pair at = Boss_at(b);
                Line(b, at.x, at.y, k * Half_pi, 2.0f, state);
                Sound(Sound_laser_0);
            }
        }
        const int graphic[3] = {3, 10, 19};
        for (int ring = 0; ring < 3; ++ring) {
            for (int i = 0; i < ring_n[ring]; ++i) {
                Bullet_rec& r = Fire(b, graphic[ring]).r;
                r.angle = Rand_sym_double(Two_pi);
                r.draw_mode = 1.0f;
                r.speed = 0.0f;
                r.state = ring + 1;
                r.is_protected = 1;
                r.grace = 999999;
                // The bullet's slot in its ring, from which its place is worked out each frame.
                Work(r) = static_cast<float>(i);
                r.value = b.Random_bullet_value();
            }
        }
    }
    const int period = r4 ? 200 : 100;
    // The first ring comes at 150, or at 100 on difficulty 4. Its bullets start 300 px from the
    // centre of the field and head inwards; state 0 keeps the orbiting walk from moving them.
    if (t >= 100 && t % period == period / 2) {
        const double base = Ring_base();
        const int m = r4 ? 15 : 30;
        const float cx = play_w / 2.0f, cy = play_h / 2.0f;
        for (int i = 0; i < m; ++i) {
            const double dir = Ring_angle(base, i, m);
            const float x = static_cast<float>(cx + 300.0 * std::cos(dir));
            const float y = static_cast<float>(cy + 300.0 * std::sin(dir));
            Bullet_rec& r = Fire_onto(b, 15, x, y);
            r.angle = static_cast<double>(Atan2_float(cy - y, cx - x));
            r.draw_mode = 1.0f;
            r.speed = 0.5f;
            r.state = 0;
            r.is_protected = 0;
            r.grace = 300;
            r.value = b.Random_bullet_value();
            Sound(Sound_shot);
        }
    }
    Walk_lasers(b, [&](int, Laser_rec& l) {
        const int a = l.frame;
        // The two crosses turn against each other, state 1 growing by 400 px and state 3 by 250 in
        // their first 60 frames. They are thin, harmless guides until 120, when hits are switched
        // on and ten frames of widening bring them to 15 and 10 px.
        if (l.state == 1) {
            l.angle += Pi / 700;
            if (a < 60) l.length += 20.0f / 3.0f;
            if (a == 120) Sound(Sound_laser_1);
            if (a >= 120 && a <= 129) {
                l.hits_on = 1;
                l.width += 1.3f;
            }
        } else if (l.state == 3) {
            l.angle -= r4 ? Pi / 1000 : Pi / 500;
            if (a < 60) l.length += 250.0f / 60.0f;
            if (a == 120) Sound(Sound_laser_1);
            if (a >= 120 && a <= 129) {
                l.hits_on = 1;
                l.width += 0.8f;
            }
        } else if (l.state == 2) {
            if (a < 60) {
                l.length += 7.0f / 3.0f;
                l.width += 7.0f / 3.0f;
            }
            l.angle += r4 ? Pi / 200 : Pi / 100;
            const int q = r4 ? 900 : 300;
            // The die circles the field centre at 200 px, starting straight above it, once every
            // 300 frames or 900 on difficulty 4.
            const double theta = Two_pi * a / q - Half_pi;
            l.pos->x = static_cast<float>(play_w / 2.0f - 200.0 * std::cos(theta));
            l.pos->y = static_cast<float>(play_h / 2.0f + 200.0 * std::sin(theta));
        }
    });
    const Float_pair at = Boss_at(b);
    // Places are computed from age and slot, not added up, so the rings can't drift and stay
    // centred on the boss wherever it is. Each radius grows to its full 100, 150 or 250 without a
    // jump.
    Walk_bullets(b, [&](int, Bullet_rec& r) {
        if (r.state < 1 || r.state > 3) return;
        const int a = r.frame;
        const float af = static_cast<float>(a);
        const int n = ring_n[r.state - 1];
        int turn;
        float radius;
        if (r.state == 1) {
            turn = r4 ? 800 : 400;
            radius = a < 60 ? af * (5.0f / 3.0f) : 100.0f;
        } else if (r.state == 2) {
            turn = r4 ? 600 : 300;
            radius = a < 90 ? af * (5.0f / 3.0f) : 150.0f;
        } else {
            turn = r4 ? 400 : 200;
            radius = a < 120 ? af * (250.0f / 120.0f) : 250.0f;
        }
        // A full circle takes twice turn frames, for example 800 when turn is 400. The slot term
        // spreads the ring evenly.
        const double ang = a * Pi / turn + Work(r) * Two_pi / n;
        // The middle ring turns the other way.
        const double side = r.state == 2 ? 1.0 : -1.0;
        r.pos->x = static_cast<float>(at.x + side * radius * std::cos(ang));
        r.pos->y = static_cast<float>(at.y + radius * std::sin(ang));
    });
}

void Boss_control::Pattern_33_4() {
    Boss_control& b = *this;
    const int t = body1->t;
    Cycle_move(b, t, 0.0f, 150.0f, 50.0f);
    const bool r4 = Raw4(b);
    const int p1 = r4 ? 50 : 20;
    if (t % p1 == p1 / 2) {
        for (int k = 0; k < 2; ++k) {
            // y runs from -play_h / 2 to play_h / 2, so a bolt may start above the field. The left
            // one flies at 45 degrees and the right one at 135, so both cross inwards and their
            // paths can meet.
            const float y = Rand_sym_float(play_h / 2.0f);
            Laser_rec& l = Face_bolt(b, static_cast<float>(k) * play_w, y, Pi / 4 + k * Half_pi, 2.0f);
            l.grace = 200;
        }
        Sound(Sound_shot_2);
    }
    const int p2 = r4 ? 100 : 50;
    if (t % p2 == 0) Plain_ring(b, r4 ? 30 : 50, false, Sound_shot);
    if (t % p2 == p2 / 2) Curl_ring(b, r4 ? 60 : 120, false, Sound_shot);
    Curl_scan(b);
    Bolt_scan(b, 0.05f);
    Curl_scan(b);
}

void Boss_control::Pattern_33_5() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    const int period = r4 ? 300 : 150;
    if (t % period == 0) {
        // One face is drawn for the whole volley, before the ring's base angle. Stored in aux3, it
        // makes all the dice come to rest alike and play the same attack together, whatever faces
        // they showed while tumbling.
        const int face = Rand_upto(5);
        const double base = Ring_base();
        const int n = r4 ? 5 : 8;
        for (int i = 0; i < n; ++i) {
            const double tile = Rand_sym_double(Two_pi);
            Laser_rec& l = Die(b, Ring_angle(base, i, n), tile, 3.0f, 0.8f);
            l.aux3 = static_cast<float>(face);
        }
    }
    // Dice take 160 frames to roll and settle, so with a volley every 150 the next one is already
    // rolling when this one starts its attack. The scan copes because each die carries its own
    // state and age.
    Die_scan(b, Phase5_dice());
    Orb_scan(b);
}
