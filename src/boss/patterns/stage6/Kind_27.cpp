// Boss kind 27: bullets that change shape over their life (needles turning into stars and then arrows),
// seeders sowing resting bullets, seeds that burst, scissor beams anchored at the boss that spit short
// fast lasers, and a survival phase in which the boss sweeps through the field's edges ever faster.
#include <algorithm>

#include "boss/patterns/Pattern_kit.h"
#include "boss/patterns/stage6/Scissor_beams.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_3 = 9;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_hone_shot = 82;

// Every bullet of this kind is fired as graphic 1 and at once given the look it wants; the drawn
// colour pins its look, so the value colour never shows.
Bullet_rec& shot(Boss_control& b, int graphic, int pinned, int state) {
    // Only the look, the state, the grace and the draw mode are set here. Position, angle, speed
    // and value stay as Fire filled them, so a caller sets those afterwards, and one that wants
    // draw mode 1 has to write it after this call.
    Bullet_rec& r = Fire(b, 1).r;
    r.colour_override = pinned;
    r.state = state;
    r.graphic = graphic;
    r.grace = 0;
    r.draw_mode = 0.0f;
    return r;
}

// The seeder volleys of phases 0 and 8 pin a random colour of eight.
int random_colour() { return Rand_upto(8); }

}  // namespace

// There is no clock test, so L + 1 bullets leave on every call. The first has state 0 and is the
// sprayer that sows in the walk below; the others have state 1, which neither branch of the walk
// matches, so they just fly on.
void Boss_control::Pattern_27_0() {
    const int L = level;
    const Float_pair at = Boss_at(*this);
    for (int i = 0; i <= L; ++i) {
        Bullet_rec& r = Fire(*this, 1).r;
        r.colour = 0;
        r.state = i == 0 ? 0 : 1;
        // Drawn in two statements because C++ leaves the order of operands within one expression
        // open; this way x takes its random number before y.
        const int dx = Rand_sym_int(20);
        const int dy = Rand_sym_int(20);
        r.pos->x = at.x + static_cast<float>(dx);
        r.pos->y = at.y + static_cast<float>(dy);
        r.graphic = 18;
        const double g = Aim_from(*this, at.x, at.y);
        // The spread is taken about the direction away from the player, so what it does not reach
        // is a gap towards the player. At level 0 it is 26/30 of pi, 156 degrees either side,
        // leaving 24 degrees clear on each side of the aim; at level 3 it is 174 degrees, leaving
        // 6.
        const double spread = Rand_sym_double((L + 26) * 3.141592653589 / 30);
        r.angle = spread + g + Pi;
        const float s = Rand_sym_float(20.0f);
        r.speed = s + 35.0f;
        r.grace = 0;
        r.is_protected = 1;
        r.draw_mode = 0.0f;
        r.colour_override = 7;
        r.value = Random_bullet_value();
        Flash(r);
    }
    Sound(Sound_shot_1);
    Walk_bullets(*this, [&](int, Bullet_rec& j) {
        // The remainder 2 sets the age of the first seed and the divisor the spacing: ages 2, 19,
        // 36 at level 0 and 2, 10, 18 at level 3. The divisor stays positive for levels up to 5.
        if (j.state == 0 && j.frame % (17 - 3 * L) == 2) {
            // Sown near the sprayer's head: jittered up to 10 px either way, resting.
            const float x = j.pos->x, y = j.pos->y;
            Bullet_rec& r = Fire(*this, 1).r;
            r.graphic = 3;
            r.colour = 0;
            // State 2 sets the seed apart from its sprayer, so that it does not sow in turn and
            // instead waits for the second branch.
            r.state = 2;
            const int dx = Rand_sym_int(10);
            const int dy = Rand_sym_int(10);
            r.pos->x = x + static_cast<float>(dx);
            r.pos->y = y + static_cast<float>(dy);
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.grace = 0;
            r.draw_mode = 0.0f;
            r.colour_override = 7;
            r.value = Random_bullet_value();
            Flash(r);
        } else if (j.state == 2 && j.frame >= 20) {
            // Nothing caps this. A seed rests until age 20 and then gains 0.01 a frame, so after
            // 100 such frames it moves at 1 along the random angle it was sown with.
            j.speed += 0.01f;
        }
    });
}

// A ring leaves every 29, 26, 23 or 20 frames for levels 0 to 3, with 30 to 60 bullets. The parity
// of the index becomes the state, so neighbours in a ring later curl opposite ways.
void Boss_control::Pattern_27_1() {
    const int t = body1->t;
    const int L = level;
    if (t % (29 - 3 * L) == 0) {
        const int n = 10 * L + 30;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot(*this, 15, 7, i % 2);
            // The jitter spans a whole gap either way, 12 degrees with 30 bullets, so neighbours
            // can change places and the ring comes out ragged instead of even.
            const double jitter = Rand_sym_double(Two_pi / n);
            r.angle = jitter + Two_pi / n * i;
            r.speed = 22.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
        }
        Sound(Sound_shot_1);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        // This brake is matched to the launch speed of 22: one unit off at each age from 0 to 21
        // leaves exactly zero. If either number changes alone, the ring drifts on or runs
        // backwards until age 100 sets the speed anew.
        if (a < 22) r.speed -= 1.0f;
        // Seven eighths of a turn at age 100, then a slow curl; the two states turn opposite ways.
        const double sense = r.state == 0 ? 1.0 : -1.0;
        if (a == 100) {
            r.speed = 2.0f;
            // The added angle is 157.5 degrees, so the bullet turns back to within 22.5 degrees of
            // the way it came, on a side chosen by its state.
            r.angle += sense * 2.748893571890375;
            r.colour_override = 0;
        } else if (a > 100 && a < 300) {
            // 0.72 degrees a frame over ages 101 to 299 is 199 steps, about 143 degrees in all,
            // after which the path is straight.
            r.angle += sense * 0.012566370614356;
        }
    });
}

// Each cycle of 150 frames fires for its first 10L + 71 frames and then pauses. Each bullet goes
// through needle, resting star and aimed arrow by its own age, so arrows of one cycle set off in
// the order in which their needles were fired.
void Boss_control::Pattern_27_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 150;
    // The spacing runs on t and not on c, so it does not restart with the cycle: at level 0 the
    // second cycle begins at t = 150 but first fires at t = 152. A level of 4 would make the
    // divisor zero.
    if (c <= 10 * L + 70 && t % (4 - L) == 0) {
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < 5; ++i) {
            Bullet_rec& r = shot(*this, 27, 1, 0);
            const double g = Aim_from(*this, at.x, at.y);
            const double jitter = Rand_sym_double(0.15707963267945);
            // The index i does not enter the angle, so the five needles differ only by their
            // jitter of up to 9 degrees either way. The + 5 keeps the divisor above zero at t = 0.
            // The sine term is small and fades: at t = 4 it is pi / 405, under half a degree. The
            // two constants at the end add up to a fixed 1.2 degrees.
            r.angle = jitter + std::sin(t * 0.392699081698625) * 3.141592653589 / (100 * t + 5) + g -
                      0.026179938779908332 + 0.005235987755981666;
            // The needles stop at a fixed age, so their speed decides how far out they rest. It
            // climbs from 12 at c = 0 to 47 at c = 70, which places later stars further from the
            // boss.
            r.speed = static_cast<float>(c) * 0.5f + 12.0f;
            r.value = Random_bullet_value();
        }
        Sound(Sound_shot_1);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0) return;
        const int a = r.frame;
        if (a == 4) {
            r.colour_override = random_colour();
            r.graphic = 76;
        } else if (a == 5) {
            r.graphic = 76;
            // With the speed at zero this angle moves nothing; the aim taken at age 100 replaces
            // it.
            r.angle = Rand_sym_double(Two_pi);
            r.colour_override = 7;
            r.speed = 0.0f;
        } else if (a == 100) {
            r.graphic = 12;
            r.draw_mode = 1.0f;
            r.speed = static_cast<float>(L + 3);
            // The aim is asked for by the bullet's index, so it runs from the star's own resting
            // place and not from the boss. The jitter is again 9 degrees either way.
            const double aim = Angle_bullet_to_player(i);
            r.angle = aim + Rand_sym_double(0.15707963267945);
            r.colour_override = 0;
        }
    });
}

// Volleys leave on the even frames 0 to 50 of each cycle, 26 in all; 150 is even, so t and c agree
// on parity in every cycle. Age then drives every change of shape.
void Boss_control::Pattern_27_3() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 150;
    if (c <= 50 && t % 2 == 0) {
        const Float_pair at = Boss_at(*this);
        const int n = 5 * L + 17;
        for (int i = 0; i < n; ++i) {
            // Every fourth bullet gets state 0, which adds one more halt at age 120. With 17
            // bullets at level 0 these are indices 0, 4, 8, 12 and 16.
            Bullet_rec& r = shot(*this, 27, 1, i % 4 == 0 ? 0 : 1);
            r.colour = 1;
            const double g = Aim_from(*this, at.x, at.y);
            // The spread is 0.98 of pi about the direction away from the player, which leaves a
            // slit of 3.6 degrees on each side of the aim.
            const double spread = Rand_sym_double(3.07876080051722);
            r.angle = spread + g - Pi;
            const float s = Rand_sym_float(25.0f);
            r.speed = s + 42.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
        }
        Sound(Sound_shot_1);
    }
    // The ages tested are all different, so at most one step applies in a frame and each step
    // holds until the next one. The star rests from age 3 to age 100.
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0 && r.state != 1) return;
        const int a = r.frame;
        if (a == 2) {
            r.colour_override = random_colour();
            r.graphic = 76;
        }
        if (a == 3) {
            r.graphic = 76;
            r.colour_override = random_colour();
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
        }
        if (a == 100) {
            r.graphic = 12;
            r.speed = 6.0f;
            r.angle = Angle_bullet_to_player(i);
            r.colour_override = 7;
        }
        // After 20 frames of flight at speed 6, state 0 stops and turns to face the player from
        // where it now is. It stands there until age 250, while state 1 keeps its course.
        if (r.state == 0 && a == 120) {
            r.graphic = 3;
            r.speed = 0.0f;
            r.angle = Angle_bullet_to_player(i);
            r.colour_override = 0;
        }
        // Both states end the same way, with a random direction and a slow speed of 1.4 to 2.0, so
        // the last drift has no aim left in it.
        if (a == 250) {
            r.graphic = 12;
            r.speed = 0.2f * static_cast<float>(L) + 1.4f;
            r.angle = Rand_sym_double(Two_pi);
            r.colour_override = 0;
        }
    });
}

// Seeds leave one at a time, every 13 to 10 frames, anywhere in the half turn about straight down.
// Their speed of 15 to 75 matters for only the first few frames and so sets the depth at which
// each comes to rest.
void Boss_control::Pattern_27_4() {
    const int t = body1->t;
    const int L = level;
    if (t % (13 - L) == 0) {
        Bullet_rec& r = shot(*this, 27, 1, 0);
        const double spread = Rand_sym_double(Half_pi);
        r.angle = spread + Half_pi;
        const float s = Rand_sym_float(30.0f);
        r.speed = s + 45.0f;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(Sound_shot_1);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& j) {
        if (j.state != 0) return;
        const int a = j.frame;
        if (a == 2) {
            j.colour_override = 7;
            j.graphic = 10;
        }
        if (a == 3) {
            j.graphic = 10;
            j.colour_override = 7;
            j.speed = 0.0f;
        }
        // Each step is added to the position itself, so the shaking is a random walk and the seed
        // can wander from where it stopped.
        if (a >= 3) {
            // The seed trembles in place.
            j.pos->x += Rand_sym_float(2.0f);
            j.pos->y += Rand_sym_float(2.0f);
        }
        if (a == 100) {
            // The burst is centred where the trembling has carried the seed, so the position is
            // read after this frame's shake and before the seed is removed below.
            const float x = j.pos->x, y = j.pos->y;
            const int n = 3 * L + 11;
            for (int k = 0; k < n; ++k) {
                // The fragments carry state 1, which the test at the top of the walk turns away.
                // With state 0 they would turn into seeds and burst again.
                Bullet_rec& r = shot(*this, k % 2 == 0 ? 8 : 15, 7, 1);
                r.pos->x = x;
                r.pos->y = y;
                r.angle = Rand_sym_double(Two_pi);
                const float s = Rand_sym_float(1.0f);
                r.speed = s + 0.1f * static_cast<float>(L) + 1.7f;
                r.value = Random_bullet_value();
                if (k == 0) Flash(r);
            }
            // Removal comes last, after the seed's position has been used and its fragments fired;
            // nothing reads j after it.
            bullets->Remove(i);
            Sound(Sound_shot);
        }
    });
}

// The boss goes to the centre of the field while two things build up round it: a turning ring of
// bullets falling inwards and pairs of beams that close on the player. The boss's position is read
// anew on every call, since it is still moving in the early frames.
void Boss_control::Pattern_27_5() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) Start_body_move(W / 2.0f, H / 2.0f, 60, *body1);
    const Float_pair at = Boss_at(*this);
    if (t % 4 == 0 && t >= 50) {
        // On a turning circle of radius 300 about the boss, creeping inwards.
        const float f = static_cast<float>(Two_pi / (290 - 30 * L) * t);
        // Fired directly and not through the helper, because the index s.i is needed to ask for
        // the angle to the boss. The position has to be written before that question, as the angle
        // depends on where the bullet stands.
        Shot s = Fire(*this, 3);
        Bullet_rec& r = s.r;
        r.pos->x = at.x + 300.0f * std::cos(f);
        r.pos->y = at.y + 300.0f * std::sin(f);
        r.angle = Angle_bullet_to_point(at.x, at.y, s.i);
        r.speed = 0.5f;
        // Shots leave on multiples of 4, so this test alternates between the two looks.
        r.colour_override = t % 8 == 0 ? 0 : 7;
        r.state = 1;
        r.draw_mode = t % 8 == 0 ? 1.0f : 0.0f;
        r.grace = 300;
        r.is_protected = 0;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
        Flash(r);
    }
    // The spacing is 160, 140, 120 or 100 frames for levels 0 to 3, and the first pair comes at
    // that same frame, since the earlier multiple, t = 0, fails the first test.
    if (t >= 60 && t % (20 * (8 - L)) == 0) {
        // Square to the player's direction, one on each side, closing on it over 100 frames.
        const double g = Aim_from(*this, at.x, at.y);
        stage6_kit::Scissor_pair(*this, at, g, 300.0f, 2.0f, 1.0f);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        // From 0.5 this gain covers the 300 px to the centre in about 200 frames: 0.5 x 200 +
        // 0.005 x 200 x 200 = 300.
        r.speed += 0.01f;
        const Point_obj& c1 = *bullets->Make_hit_circle(i);
        // Centre and radius are copied out before the boss's circle is asked for, so they hold
        // even if both calls hand out the same object.
        const Float_pair p1 = *c1.centre;
        const float r1 = c1.r;
        const Point_obj& c2 = *Out_boss_Hit(1);
        const float d = std::hypot(p1.x - c2.centre->x, p1.y - c2.centre->y);
        // The bullet goes once the two circles touch, before it could cross the centre and fly out
        // on the far side.
        if (r1 + c2.r >= d) bullets->Remove(i);
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 1 || l.state == 2) {
            // 0.9 degrees a frame for ages 0 to 99 makes a quarter turn, which brings each beam
            // from square to the aim onto the aim as it was when the pair was made.
            if (a < 100) l.orbit_angle += l.state == 1 ? -0.015707963267945 : 0.015707963267945;
            if (a >= 150 && a <= 199) {
                // Along the turning beam itself.
                const double beam = l.orbit_angle;
                for (const int o : {0, 7})
                    stage6_kit::Scissor_spit(*this, at, beam, 0.10471975511963333, 0.0f, o);
            }
            if (a == 200) lasers->Remove(i);
        } else if (l.state == 3 && a < 10) {
            // Ages 0 to 9 add 50 each, so such a beam becomes 500 longer and then keeps its
            // length.
            l.length += 50.0f;
        }
    });
}

// A burst of 75 to 150 seeds leaves every 200 frames in every direction. They stop at age 5, so
// their speeds of 10 to 40 spread them over a disc, and at age 30 each becomes three arrows.
void Boss_control::Pattern_27_6() {
    const int t = body1->t;
    const int L = level;
    if (t % 200 == 0) {
        const Float_pair at = Boss_at(*this);
        const int n = 25 * L + 75;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = shot(*this, 10, 7, 0);
            const double g = Aim_from(*this, at.x, at.y);
            const double spread = Rand_sym_double(Two_pi);
            r.angle = spread + g;
            const float s = Rand_sym_float(15.0f);
            r.speed = s + 25.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
        }
        Sound(Sound_shot);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& j) {
        if (j.state == 0) {
            const int a = j.frame;
            if (a == 5) j.speed = 0.0f;
            if (a == 30) {
                // A trio backing upwards (a negative speed runs against the angle) before it falls.
                j.angle = Half_pi;
                j.colour_override = 7;
                j.graphic = 12;
                const float s = Rand_sym_float(2.0f);
                j.speed = -3.0f - s;
                // The age restarts with the state, so the climb below counts from the change, as
                // it does for the two new arrows. With the old age of 30 this arrow would gain
                // speed for fewer frames than they do.
                j.state = 1;
                j.frame = 0;
                const float x = j.pos->x, y = j.pos->y;
                for (int k = 0; k < 2; ++k) {
                    Bullet_rec& r = shot(*this, 12, 7, 1);
                    r.pos->x = x;
                    r.pos->y = y;
                    // The angles are 135 and 45 degrees. With negative speeds these two back away
                    // up to the right and up to the left, and later come down along their angles.
                    r.angle = 2.3561944901917498 - k * Half_pi;
                    const float d = Rand_sym_float(2.0f);
                    r.speed = -3.0f - d;
                    r.value = Random_bullet_value();
                }
                Sound(Sound_shot);
            }
        }
        // This is not an else branch, so an arrow changed just above gets its first step in the
        // same walk. At level 0 the 59 steps for ages 0 to 58 add 5.9, turning a start between -5
        // and -1 into a final speed between 0.9 and 4.9.
        if (j.state == 1 && j.frame <= 4 * L + 58) j.speed += 0.1f;
    });
}

void Boss_control::Pattern_27_7() {
    // The base angle of this cycle's streams and ring, drawn at the cycle's first frame.
    double& stream_base = kept.kind_27.stream_base;
    const int t = body1->t;
    const int L = level;
    const int e = t % (80 - 10 * L);
    // Drawn outside the t >= 200 test because volleys can begin in mid cycle. At level 2 the cycle
    // is 60 frames, so t = 200 falls on e = 20 and fires at once with the angle drawn at t = 180.
    if (e == 0) stream_base = Rand_sym_double(Two_pi);
    if (t >= 200) {
        auto volley = [&](int i, int graphic, double angle, float speed) -> Bullet_rec& {
            Bullet_rec& r = shot(*this, graphic, i % 2 == 1 ? 7 : 0, 2);
            r.angle = angle;
            r.speed = speed;
            r.draw_mode = i % 2 == 0 ? 1.0f : 0.0f;
            r.value = Random_bullet_value();
            return r;
        };
        // Ten streams stand 36 degrees apart. Three bullets at 0, 4.5 and 9 degrees fly between
        // the single ones of e = 0 and e = 20, which sit at 4.5, so each stream carries a small
        // diamond whose rows are ten frames of flight apart.
        if (e == 10) {
            for (int i = 0; i < 10; ++i) {
                for (int k = 0; k < 3; ++k) {
                    Bullet_rec& r =
                        volley(i, 10, i * 0.6283185307178 + stream_base + k * 0.078539816339725, 3.0f);
                    if (i == 0) Flash(r);
                }
            }
            Sound(Sound_shot);
        }
        if (e == 0 || e == 20) {
            for (int i = 0; i < 10; ++i) {
                Bullet_rec& r = volley(i, 10, i * 0.6283185307178 + 0.078539816339725 + stream_base, 3.0f);
                if (i == 0) Flash(r);
            }
            Sound(Sound_shot);
        }
        if (e == 10) {
            for (int i = 0; i < 30; ++i) {
                // The ring shares the streams' base angle but moves at a third of their speed, so
                // it falls behind them.
                Bullet_rec& r = volley(i, 3, i * 0.20943951023926666 + stream_base, 1.0f);
                if (i == 0) Flash(r);
            }
            Sound(Sound_shot);
        }
    }
    if (t % 200 <= 20 * L + 40) {
        const Float_pair at = Boss_at(*this);
        // Two five-way stars turning opposite ways with t.
        for (int star = 0; star < 2; ++star) {
            // 3.6 degrees a frame is two whole turns in the 200-frame cycle, so each window starts
            // with the stars at the same angles.
            const double turn = star == 0 ? t * 0.06283185307178 : -(t * 0.06283185307178);
            for (int i = 0; i < 5; ++i) {
                Laser_rec& l = Spawn_laser(*this).r;
                *l.pos = at;
                l.length = 50.0f;
                l.width = star == 0 ? 10.0f : 5.0f;
                l.angle = i * 1.2566370614356 + 0.3141592653589 + turn;
                l.speed = 10.0f;
                l.hits_on = 1;
                l.hit_ratio = 0.6f;
                l.state = 1;
                l.draw_mode = i % 2 == 0 ? 1.0f : 0.0f;
                l.colour_override = i % 2 == 0 ? 0 : 7;
                l.is_protected = 0;
                l.value = Random_bullet_value();
                Flash(l);
            }
            Sound(Sound_shot_1);
        }
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        // The short beams run out at speed 10, stand until age 50, and then each aims from its own
        // position, so the star breaks up into lines converging on the player.
        if (l.frame == 9) l.speed = 0.0f;
        if (l.frame == 50) {
            l.speed = static_cast<float>(2 * L + 9);
            l.angle = Aim_from(*this, l.pos->x, l.pos->y);
        }
    });
}

// Three seeders cross the field and leave resting stars behind them; each star sets off at its own
// age of 100, so the trail breaks up in the order in which it was laid.
void Boss_control::Pattern_27_8() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 300;
    const Float_pair at = Boss_at(*this);
    if (c == 0) {
        for (int k = 0; k < 3; ++k) {
            const int pinned = random_colour();
            Bullet_rec& r = shot(*this, 76, pinned, k);
            r.angle = Aim_from(*this, at.x, at.y);
            r.speed = 4.0f;
            r.value = Random_bullet_value();
            Flash(r);
        }
        Sound(Sound_shot);
    }
    // Within a cycle only c = 200 and c = 250 pass both tests. Level 0 skips these wheels
    // altogether.
    if (L >= 1 && c >= 170 && c % 50 == 0) {
        const int n = 5 * L + 15;
        const double g = Aim_from(*this, at.x, at.y);
        for (int i = 0; i < n; ++i) {
            for (int k = 0; k <= L + 2; ++k) {
                Bullet_rec& r = shot(*this, 3, 0, 4);
                // n / 2 is an integer division. At level 1, n is 20 and the offset is 36 degrees,
                // two of the wheel's 18-degree steps, so one spoke points straight at the player.
                r.angle = g + Two_pi / (n / 2) + Two_pi / n * i;
                // The L + 3 bullets of a spoke share one angle and differ only in speed, so the
                // spoke starts as a point and stretches as it flies.
                r.speed = static_cast<float>(k + 1);
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                r.is_protected = 1;
                if (i == 0) Flash(r);
            }
        }
        Sound(Sound_shot);
    }
    // The cone a star never flies into narrows with the level: pi (2L + 13) / (2L + 14) either side of away.
    static constexpr double Cone[4] = {2.9171931783326426, 2.9452431127396874, 2.967059728389611,
                                       2.9845130209095503};
    Walk_bullets(*this, [&](int, Bullet_rec& j) {
        const int a = j.frame;
        if (j.state >= 0 && j.state <= 2 && a % (4 - L) == 0) {
            // All 6 to 15 stars of one step are laid on the same spot and look like one until they
            // part at age 100. The seeder steers only up to age 80 and then keeps its last
            // heading.
            for (int m = 0; m < 3 * L + 6; ++m) {
                // The middle seeder heads for the player; the others cross its line of sight.
                if (a <= 80) j.angle = Aim_from(*this, j.pos->x, j.pos->y) - Half_pi + j.state * Half_pi;
                const float x = j.pos->x, y = j.pos->y;
                Bullet_rec& r = shot(*this, 76, 7, 3);
                r.pos->x = x;
                r.pos->y = y;
                r.angle = Rand_sym_double(Two_pi);
                r.speed = 0.0f;
                r.is_protected = 1;
                r.value = Random_bullet_value();
                Sound(Sound_shot_1);
            }
        } else if (j.state == 3 && a == 100) {
            const double g = Aim_from(*this, j.pos->x, j.pos->y);
            // The table has four entries, so the level must lie in 0 to 3. What the cone leaves
            // free lies towards the player: 12.9 degrees on each side at level 0 and 9 at level 3.
            const double spread = Rand_sym_double(Cone[L]);
            j.angle = spread + g + Pi;
            j.speed = static_cast<float>(3 * L + 3);
            Sound(Sound_shot);
        }
    });
}

// The boss dives and climbs through the field in the first half of a sweep cycle and crosses it
// both ways in the second. Each hop takes 5 frames and shots are dropped in the middle of it.
void Boss_control::Pattern_27_9() {
    // The sweep cycle's length and the frame within it; both start afresh at the phase's first frame.
    int& sweep_period = kept.kind_27.sweep_period;
    int& sweep_count = kept.kind_27.sweep_count;
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        Start_body_move(W / 2.0f, -100.0f, 60, *body1);
        sweep_period = 120;
        sweep_count = 0;
    } else if (t >= 60) {
        // The count rises before it is read, so the first cycle starts at 1 and has no dive at 0;
        // the boss is already above the field then. The first wrap comes at t = 179.
        sweep_count += 1;
        if (sweep_count >= sweep_period) {
            // Each cycle is 5 frames shorter, down to 20. The floor keeps the last shot, at h + 8
            // = 18, inside the cycle.
            sweep_period = std::max(sweep_period - 5, 20);
            sweep_count = 0;
        }
        const int r = sweep_count;
        const int h = sweep_period / 2;
        if (r == 0) {
            const float dx = Rand_sym_float(W / 2.0f);
            Start_body_move(W / 2.0f + dx, H + 100.0f, 5, *body1);
        }
        if (r == 5) {
            const float dx = Rand_sym_float(W / 2.0f);
            Start_body_move(W / 2.0f + dx, -100.0f, 5, *body1);
        }
        // A jump and not a move, made while the boss is outside the field. At the shortest cycle h
        // is 10 as well, so this has to come before the test for h, which then starts the crossing
        // from the left edge.
        if (r == 10) *body1->pos = Float_pair{-100.0f, H / 2.0f};
        if (r == h) {
            const float dy = Rand_sym_float(H / 2.0f);
            Start_body_move(W + 100.0f, H / 2.0f + dy, 5, *body1);
        }
        if (r == h + 5) {
            const float dy = Rand_sym_float(H / 2.0f);
            Start_body_move(-100.0f, H / 2.0f + dy, 5, *body1);
        }
        if (r == h + 10) *body1->pos = Float_pair{W / 2.0f, -100.0f};
        // With t = 59 + r in the first cycle, the first shots to pass t >= 120 come at r = 63, on
        // t = 122; those of the opening half are held back.
        if (t >= 120 && (r == 3 || r == 8 || r == h + 3 || r == h + 8)) {
            // A beam along the sweep and opposite pairs of slow bullets from the boss.
            const Float_pair at = Boss_at(*this);
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = at;
            l.length = 2000.0f;
            l.width = 2.0f;
            l.angle = Hop_direction(*this);
            l.speed = 0.0f;
            // The beam is a thin line that cannot hit until the walk below switches it on at age
            // 30, which gives the player time to leave it.
            l.hits_on = 0;
            l.hit_ratio = 0.6f;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 0;
            l.value = Random_bullet_value();
            Sound(Sound_hone_shot);
            const double a = Rand_sym_double(Two_pi);
            for (int i = 0; i <= L; ++i) {
                for (int k = 0; k < 2; ++k) {
                    Bullet_rec& p = Fire(*this, 1).r;
                    *p.pos = at;
                    p.state = 1;
                    p.graphic = 3;
                    // k adds half a turn for the opposite partner. The pairs fan out by 45 / (L +
                    // 2) degrees, 9 at level 3, from one random angle.
                    p.angle = 0.78539816339725 / (L + 2) * i + k * Pi + a;
                    p.speed = 0.0f;
                    p.draw_mode = 1.0f;
                    p.value = Random_bullet_value();
                    if (i == 0) Flash(p);
                }
            }
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        if (a >= 30 && a <= 39) {
            // Ten steps of 0.8 take the width from 2 to 10, and the matching ten from age 50 bring
            // it back. It can hit from age 30 to 49, so it is harmless again as soon as it starts
            // to thin.
            l.width += 0.8f;
            l.hits_on = 1;
            if (a == 30) {
                Sound(Sound_laser_3);
                return;
            }
        }
        if (a >= 50 && a <= 59) {
            l.width -= 0.8f;
            l.hits_on = 0;
        }
        if (a == 60) lasers->Remove(i);
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame < 30) return;
        // The bullets stand for 30 frames and then need 100 more to reach the cap of 1.
        r.speed += 0.01f;
        if (r.speed >= 1.0f) r.speed = 1.0f;
    });
}
