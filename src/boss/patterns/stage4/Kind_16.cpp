// Boss kind 16: spirals whose turn grows with the square of the frame, bullets that halt and set off
// again, and resting bullets that other bullets sweep up and set off as new volleys.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr double Pi_5 = 0.6283185307178;
constexpr double Pi_10 = 0.3141592653589;
constexpr double Pi_80 = 0.0392699081698625;

// The puff of smoke where a bullet halts or breaks; the routine draws its direction.
void halt_flash(float x, float y) {
    const double a = Rand_sym_double(Two_pi);
    Singleton<Effect_main>::Get().Enter(61, x, y, a, 0.0, 0.0, 0.0, 0.0);
}

// Whether bullet j, on its path of one frame (back from its position over its speed), passes within
// reach of bullet k. The reach adds c to the radius fields as stored (-1 for the pool's own), so a
// reach of c - 2 for these bullets.
struct Path {
    // These are copies taken when the walk reaches the bullet, so a hit test made later in the
    // same step still uses that path even if the bullet has since been removed or its slot
    // refilled.
    float x, y, radius, speed;
    double angle;
};
Path path_of(const Bullet_rec& j) { return Path{j.pos->x, j.pos->y, j.radius, j.speed, j.angle}; }
bool swept_touch(const Path& j, const Bullet_rec& k, double c) {
    // With c at 30 and both stored radii at -1, the two radius arguments are 29 and -1, a combined
    // reach of 28 pixels.
    return Hit_swept_circle_d(j.x, j.y, k.pos->x, k.pos->y, static_cast<double>(j.radius) + c, k.radius,
                              j.speed, j.angle);
}

// The bullets that a walk of j can meet: live ones of one state (frozen or not).
template <class Step>
void for_state(Boss_control& b, int state, Step&& step) {
    // The highest slot is asked for again on each pass, so bullets that the step itself fires into
    // higher slots are visited too. The steps below give new bullets a state other than the one
    // searched for, which keeps a burst from feeding itself.
    for (int k = 0; k <= b.bullets->Highest_used(); ++k) {
        Bullet_rec& r = b.bullets->Rec(k);
        if (r.active > 0 && r.state == state) step(k, r);
    }
}

}  // namespace

// State 0 bullets form the spiral and are never steered again. State 1 bullets, fired in the first
// 100 frames of each half cycle, stop at age 40 and leave for the player at age 220.
void Boss_control::Pattern_16_0() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 800;
    // The level must stay below 4 here, or the remainder below would divide by zero. Level 1 fires
    // every third frame and level 3 every frame.
    const int p = 4 - L;
    if (a % p == 0) {
        // The spiral winds up with the square of the frame, each quarter of the cycle afresh; the second
        // half mirrors the first.
        Bullet_rec& r = Fire(*this, 3).r;
        r.colour = 3;
        r.state = 0;
        r.speed = 2.0f;
        r.grace = 0;
        r.is_protected = 1;
        r.draw_mode = 1.0f;
        const int e = a % 200;
        // The cast comes before the division, so no fraction is lost. At e = 100 the wind is 10000
        // / 50 * 0.0418879, about 8.38 radians or one and a third turns, and the gap between
        // neighbouring shots keeps widening until e starts again at 200.
        const double wind = static_cast<double>(e * e) / 50 * 0.04188790204785333;
        r.angle = a < 400 ? wind : Pi - wind;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(39);
        if (a < 100 || (a >= 401 && a <= 500)) {
            Bullet_rec& s = Fire(*this, 8).r;
            s.colour = 4;
            s.state = 1;
            s.grace = 0;
            s.is_protected = 1;
            s.draw_mode = 1.0f;
            // The ramp counts from 0 in the first half and from 1 in the second, since frame 400
            // is left out. At e2 = 50 the curl is about 8.38 radians and the speed is 5.5; later
            // shots are faster, so they travel further in the 40 frames before they stop.
            const int e2 = a < 100 ? a : a - 400;
            const double curl = static_cast<double>(e2 * e2) / 25 * 0.08377580409570666;
            s.angle = a < 100 ? Pi - curl : curl;
            s.speed = static_cast<float>(e2) / 20.0f + 3.0f;
            s.value = Random_bullet_value();
            Sound(39);
        }
    }
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state != 1) return;
        if (r.frame == 40) {
            halt_flash(r.pos->x, r.pos->y);
            r.colour_override = 0;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            Sound(40);
        }
        if (r.frame == 220) {
            halt_flash(r.pos->x, r.pos->y);
            r.colour_override = -1;
            r.angle = Angle_bullet_to_player(j);
            r.speed = 0.5f * static_cast<float>(L) + 2.5f;
            r.draw_mode = 1.0f;
            Sound(40);
        }
    });
}

// State 0 bullets brake to a halt, change colour at age 270 as notice and burst at age 300. The
// fragments are state 1, which the walk skips, so they neither brake nor burst in turn.
void Boss_control::Pattern_16_1() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 1200;
    if (a % (7 - L) == 0) {
        const double g = Aim_from_boss(*this);
        Bullet_rec& r = Fire(*this, 10).r;
        r.colour = 4;
        r.state = 0;
        r.grace = 0;
        r.draw_mode = 1.0f;
        r.is_protected = 0;
        // The spray swings one way, then back, through six sixths of the cycle at three speeds.
        const int sixth = a / 200;
        // The swing is a full turn every 200 frames, so each sixth begins where the last one
        // ended, pointing directly away from the aim. At a = 250 the sixth is 1, the swing 2.5 pi
        // and the angle g - 1.5 pi, the same heading as g + pi / 2.
        const double swing = a * 0.03141592653589;
        r.angle = sixth % 2 == 0 ? g + Pi + swing : g + Pi - swing;
        static constexpr float speeds[3] = {3.5f, 5.0f, 6.5f};
        r.speed = speeds[sixth % 3];
        r.value = Random_bullet_value();
        Flash(r);
        Sound(39);
    }
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state != 0) return;
        // Braking by 0.07 a frame stops the three launch speeds after about 50, 72 and 93 frames,
        // all inside this window, so the faster sprays come to rest further out. After the stop
        // each further frame dips below zero and is put back to zero.
        if (r.frame <= 100) {
            r.speed -= 0.07f;
            if (r.speed < 0.0f) {
                r.speed = 0.0f;
                r.colour_override = 3;
            }
        }
        if (r.frame == 270) r.colour_override = 1;
        if (r.frame == 300) {
            halt_flash(r.pos->x, r.pos->y);
            const int n = L + 6;
            for (int i = 0; i < n; ++i) {
                const float x = r.pos->x, y = r.pos->y;
                Bullet_rec& s = Fire(*this, 3).r;
                s.state = 1;
                // The offsets are drawn into locals one after the other, which fixes the order in
                // which the random numbers are used.
                const int dx = Rand_sym_int(10);
                const int dy = Rand_sym_int(10);
                s.pos->x = x + static_cast<float>(dx);
                s.pos->y = y + static_cast<float>(dy);
                // The jitter is at most half the gap between fragments, so neighbours can meet but
                // not change places. At level 2 there are 8 fragments pi / 4 apart, each moved by
                // up to pi / 8.
                const double jitter = Rand_sym_double(Two_pi / (2 * L + 12));
                s.angle = jitter + Two_pi / n * i;
                s.speed = Rand_sym_float(0.5f) + 1.5f;
                s.grace = 0;
                s.draw_mode = 1.0f;
                s.value = Random_bullet_value();
                Flash(s);
                Sound(40);
            }
            // The bullet goes only after the loop, because every fragment reads its position.
            bullets->Remove(j);
        }
    });
}

// Drifting bullets are state 2. A sweeper (state 0) freezes those it passes into state 3, and an
// igniter (state 1), sent 200 frames later, replaces each frozen one in its path with a volley of
// state 4 bullets that nothing here touches again. An igniter passes through drifting bullets
// without effect.
void Boss_control::Pattern_16_2() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 400;
    if (a == 100 || a == 300) {
        // Three sweepers (then three igniters) fanned about the aim.
        const double g = Aim_from_boss(*this);
        for (int i = 0; i < 3; ++i) {
            Bullet_rec& r = Fire(*this, a == 100 ? 19 : 10).r;
            r.state = a == 100 ? 0 : 1;
            // The fan points at g - pi / 5, g and g + pi / 5.
            r.angle = g - Pi_5 + i * Pi_5;
            r.speed = 4.0f;
            r.grace = 0;
            r.is_protected = 1;
            r.draw_mode = 1.0f;
            r.colour_override = a == 100 ? 3 : 1;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    // The drifting spray pauses around both launches, from frame 90 to 119 and from 290 to 320.
    if (a % 2 == 0 && !(a >= 90 && a <= 119) && !(a >= 290 && a <= 320)) {
        const int n = L + 1;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 15).r;
            r.state = 2;
            // The bound is half the spacing of the n bullets: at level 2 three bullets stand 2 pi
            // / 3 apart and each strays by up to pi / 3.
            const double jitter = Rand_sym_double(Two_pi / (2 * L + 2));
            r.angle = jitter + Two_pi / n * i;
            r.speed = 1.5f;
            r.grace = 0;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.is_protected = 0;
            Flash(r);
            Sound(39);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) {
            const Path p = path_of(r);
            for_state(*this, 2, [&](int, Bullet_rec& k) {
                if (!swept_touch(p, k, 30.0)) return;
                k.draw_mode = 1.0f;
                k.graphic = 3;
                k.speed = 0.0f;
                k.state = 3;
                k.colour_override = 0;
                Sound(40);
            });
        } else if (r.state == 1) {
            const Path p = path_of(r);
            const int age = r.frame;
            for_state(*this, 3, [&](int, Bullet_rec& k) {
                if (!swept_touch(p, k, 30.0)) return;
                // The puff appears at the igniter and not at the struck bullet, and only on one
                // frame in six of the igniter's age, which thins the smoke when many bullets are
                // hit.
                if (age % 6 == 3) halt_flash(p.x, p.y);
                const Float_pair at = *k.pos;
                for (int i = 0; i <= L; ++i) {
                    Bullet_rec& s = Fire_onto(*this, 8, at.x, at.y);
                    s.state = 4;
                    s.angle = Ring_base();
                    s.speed = 2.5f;
                    s.grace = 0;
                    s.draw_mode = 1.0f;
                    s.value = Random_bullet_value();
                }
                Sound(40);
                // Cleared after the volley is out, so the struck bullet still holds its slot while
                // the new ones are placed. From here on the search skips it, and another igniter
                // in the same walk cannot set it off twice.
                k.active = 0;
            });
        }
    });
}

// Falling bullets are state 1. A sweeper (state 0) freezes those in its path into state 2, and 100
// frames later they fall on as state 1, so a later sweeper can freeze them again.
void Boss_control::Pattern_16_3() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 150;
    if (a == 100) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 100.0f, 100.0f, 80);
    if (a == 105) {
        const double g = Aim_from_boss(*this);
        for (int k = 0; k < 3; ++k) {
            Bullet_rec& r = Fire(*this, 19).r;
            r.colour_override = 3;
            r.state = 0;
            r.angle = g;
            r.speed = 7.0f;
            r.grace = 0;
            r.is_protected = 1;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(40);
        }
    }
    // Sixteen rows fall in each cycle, at frames 0, 5 and so on up to 75.
    if (a <= 75 && a % 5 == 0) {
        const int n = 8 * L + 6;
        const float lane = play_w / static_cast<float>(n);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.colour_override = i % 2 == 0 ? 4 : 3;
            r.state = 1;
            // Each bullet strays by up to a whole lane either way, so neighbours can overlap or
            // swap places and the row shows no regular gaps. The first can start left of the
            // field's edge.
            r.pos->x = Rand_sym_float(lane) + lane * static_cast<float>(i);
            r.pos->y = 0.0f;
            r.angle = Half_pi;
            r.speed = 2.5f;
            r.grace = 0;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.is_protected = 0;
            if (i == 0) Flash(r);
            Sound(39);
        }
    }
    // The sweep narrows as the level rises, leaving more bullets falling: c is 38 at level 1 and
    // 34 at level 3.
    const double c = 40.0 - 2.0 * L;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) {
            const Path p = path_of(r);
            const int age = r.frame;
            for_state(*this, 1, [&](int, Bullet_rec& k) {
                if (!swept_touch(p, k, c)) return;
                if (age % 3 == 0) {
                    const double dir = Rand_sym_double(Two_pi);
                    const int dy = Rand_sym_int(10);
                    Singleton<Effect_main>::Get().Enter(61, p.x, p.y + static_cast<float>(dy), dir, 0.0, 0.0,
                                                        0.0, 0.0);
                }
                k.draw_mode = 1.0f;
                k.graphic = 3;
                k.speed = 0.0f;
                k.state = 2;
                k.colour_override = 0;
                // The age must restart here, because the release below tests for exactly 100. A
                // bullet frozen at a greater age would otherwise never move again.
                k.frame = 0;
                Sound(40);
            });
        } else if (r.state == 2 && r.frame == 100) {
            r.state = 1;
            // Released bullets fall faster than the 2.5 they were fired with: 3.7 at level 2.
            r.speed = 0.3f * static_cast<float>(L) + 3.1f;
            r.colour_override = -1;
            r.draw_mode = 1.0f;
            r.angle = Half_pi;
            Sound(40);
        }
    });
}

// The boss moves and scan lines run on a cycle of 400 frames and the volleys on one of 500, so the
// two line up again only every 2000 frames. A volley bullet is state 0 until the first band halts
// it as state 1; the second band then breaks it into state 2 fragments, which both bands ignore.
void Boss_control::Pattern_16_4() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 400;
    const int b = t % 500;
    if (a == 150 || a == 350) Random_move(*this, 30.0f, 50.0f, play_w - 30.0f, 120.0f, 100.0f, 80);
    // The two scan lines run down the field at 10 pixels a frame; the bands below follow them.
    if (a == 150)
        Singleton<Effect_main>::Get().Enter(67, play_w / 2.0f, -110.0f, Half_pi, 10.0, 1.0, 0.0, 0.0);
    if (a == 350)
        Singleton<Effect_main>::Get().Enter(67, play_w / 2.0f, -110.0f, Half_pi, 10.0, 0.0, 0.0, 0.0);
    auto volley = [&](int count, auto graphic_of, auto angle_of, float speed, int sound) {
        for (int i = 0; i < count; ++i) {
            Bullet_rec& r = Fire(*this, graphic_of(i)).r;
            r.state = 0;
            r.grace = 0;
            r.draw_mode = 1.0f;
            r.colour = 0;
            r.is_protected = 0;
            // The angle callback runs once for each bullet, after the bullet is fired and before
            // its value is drawn. Several callbacks draw random numbers, so moving this line
            // changes which draw goes where.
            r.angle = angle_of(i);
            r.speed = speed;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(sound);
        }
    };
    auto two_tone = [](int i) { return i % 2 == 0 ? 10 : 3; };
    auto plain = [](int g) { return [g](int) { return g; }; };
    if (b < 250 && t % (24 - 4 * L) == 0) {
        const double g = Aim_from_boss(*this);
        volley(
            10, two_tone, [&](int i) { return Rand_sym_double(Pi_10) + g + Pi_10 + i * Pi_5; }, 3.0f, 39);
    }
    if (b >= 100 && b < 10 * L + 120 && t % 3 == 0) {
        const double g = Aim_from_boss(*this);
        volley(
            3, plain(3), [&](int i) { return g - Pi_80 + i * Pi_80; }, 5.0f, 40);
    }
    if (b >= 250 && t % (50 - 10 * L) == 0) {
        const double g = Aim_from_boss(*this);
        volley(
            10, two_tone, [&](int i) { return Rand_sym_double(Pi_10) + g + i * Pi_5; }, 3.0f, 39);
    }
    if (b >= 200 && b < 10 * L + 270 && t % (6 - L) == 0) {
        const double g = Aim_from_boss(*this);
        // The extra 0.0196 is pi / 160, half a step, and it centres an even number of shots on the
        // aim: the four lie 1.5 and 0.5 steps of pi / 80 to either side, with none straight at the
        // player.
        volley(
            4, plain(15), [&](int i) { return g - 0.01963495408493125 - Pi_80 + i * Pi_80; }, 5.0f, 40);
    }
    if (b >= 300 && b < 450 && t % (2 * L + 10) == 0) {
        volley(
            4, plain(15),
            [&](int i) {
                // This stream ignores the player. Its heading turns by pi / 25 a frame, a full
                // turn in 50 frames, so a volley at b = 320 is turned 0.8 pi from the one at 300.
                // The four shots stand pi / 120 apart.
                return (b - 300) * 0.12566370614356 - 0.013089969389954166 - 0.052359877559816664 +
                       i * 0.026179938779908332;
            },
            4.0f, 39);
    }
    // Each band is 10 pixels high and moves down 10 a frame, open at its upper edge and closed at
    // its lower one, so a resting bullet falls in it on exactly one frame. At a = 160 the halt
    // band is 85 < y <= 95 and at 161 it is 95 < y <= 105. The break band runs 2000 pixels behind,
    // so a bullet cannot halt and break in the same step.
    const float halt_lo = static_cast<float>(10 * a - 1515), halt_hi = static_cast<float>(10 * a - 1505);
    const float break_lo = static_cast<float>(10 * a - 3515), break_hi = static_cast<float>(10 * a - 3505);
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const float y = r.pos->y;
        if (r.state == 0 && halt_lo < y && y <= halt_hi) {
            r.draw_mode = 1.0f;
            r.speed = 0.0f;
            r.colour_override = 0;
            r.state = 1;
            Sound(40);
        }
        if (r.state == 1 && break_lo < y && y <= break_hi) {
            if (r.frame % 3 == 2) halt_flash(r.pos->x, y);
            const bool wide = r.graphic == 10;
            const int n = wide ? L + 2 : 2;
            const Float_pair at = *r.pos;
            for (int i = 0; i < n; ++i) {
                Bullet_rec& s = Fire_onto(*this, 8, at.x, at.y);
                s.colour_override = -1;
                s.state = 2;
                // A wide bullet's fragments take sectors of a fifth of the circle, each strayed by
                // up to half a sector. At level 1 three of the five are filled and at level 3 all
                // five. Other bullets break into two, half a turn apart before the jitter of up to
                // a quarter turn.
                s.angle = wide ? Rand_sym_double(Pi_5) + i * Two_pi / 5 : Rand_sym_double(Half_pi) + i * Pi;
                s.speed = 1.5f;
                s.grace = 0;
                s.draw_mode = 1.0f;
                s.value = Random_bullet_value();
                Sound(40);
            }
            bullets->Remove(j);
        }
    });
}

// Breakers (state 0) are overtaken by targets (state 1), and each meeting scatters sparks (state
// 2). A spark halts as state 3, rests, and is replaced by one or two state 4 bullets that fly on
// unsteered.
void Boss_control::Pattern_16_5() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 1100;
    struct Pair {
        double base;
        float speed;
    };
    auto emit = [&](Pair first, Pair second, int state, int colour) {
        for (const Pair p : {first, second}) {
            // Each base angle is fired both ways, so two pairs make a cross of four: upright for
            // the bases at the start of the cycle, diagonal for those from frame 550.
            for (int i = 0; i < 2; ++i) {
                Bullet_rec& r = Fire(*this, 10).r;
                r.angle = p.base + i * Pi;
                r.speed = p.speed;
                r.grace = 0;
                r.is_protected = 1;
                r.draw_mode = 3.0f;
                r.state = state;
                r.colour_override = colour;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(39);
            }
        }
    };
    // The targets follow the breakers 39 frames later on the same lines, faster, and catch them up.
    if (c == 1) emit({Half_pi, 2.0f}, {0.0, 1.5f}, 0, 3);
    // If the boss stays put, the vertical breaker leads by 39 * 2 = 78 pixels and the target gains
    // 1 a frame, so they come within the reach of 18 after about 60 frames. The horizontal ones
    // start 58.5 apart and close by 0.5 a frame, which takes about 81.
    if (c == 40) emit({Half_pi, 3.0f}, {0.0, 2.0f}, 1, 1);
    if (c == 550) emit({2.3561944901917498, 2.0f}, {0.78539816339725, 1.5f}, 0, 3);
    // Here the targets leave 40 frames behind, for leads of 80 and 60 pixels.
    if (c == 590) emit({2.3561944901917498, 3.0f}, {0.78539816339725, 2.0f}, 1, 1);
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        if (r.state == 0) {
            // A breaker bursts every target its path meets this frame, tested against the path it had
            // when the walk reached it. It goes with each target it bursts, so a second burst's sparks
            // may take its slot, and that burst's removal of the breaker then takes one of them out;
            // which slot each spark (and so each random speed) lands in follows from this order. What
            // fills the slot is a new bullet and waits for the next walk, as any bullet fired below the
            // walk does.
            const Path p = path_of(r);
            for_state(*this, 1, [&](int k, Bullet_rec& target) {
                if (!swept_touch(p, target, 20.0)) return;
                const int n = 20 * L + 30;
                for (int i = 0; i < n; ++i) {
                    if (i % 10 == 0) halt_flash(p.x, p.y);
                    Bullet_rec& s = Fire(*this, 3).r;
                    s.colour = 1;
                    s.state = 2;
                    const int dx = Rand_sym_int(10);
                    const int dy = Rand_sym_int(10);
                    s.pos->x = p.x + static_cast<float>(dx);
                    s.pos->y = p.y + static_cast<float>(dy);
                    const double jitter = Rand_sym_double(Two_pi / 50);
                    // Every 25 sparks make one full turn, and the jitter is at most half a step.
                    // Level 1 fires 50 sparks, two complete rings, and level 2 fires 70, or 2.8
                    // turns.
                    s.angle = jitter + i * Two_pi / 25;
                    s.speed = Rand_sym_float(0.8f) + 1.0f;
                    s.grace = 0;
                    s.draw_mode = 3.0f;
                    s.value = Random_bullet_value();
                }
                Sound(40);
                bullets->Remove(j);
                bullets->Remove(k);
            });
            // The slot may hold a new spark by now, so the spark tests below must not run on it in
            // this step.
            return;
        }
        // A spark halts by its height: (age / 10)^2 passes a high one sooner.
        const double rise = (r.frame / 10.0) * (r.frame / 10.0);
        // A spark near y = 100 halts just after age 100 and one near y = 400 just after age 200.
        // One above the top edge has a negative y and halts at once.
        if (r.state == 2 && rise > r.pos->y) {
            halt_flash(r.pos->x, r.pos->y);
            r.colour_override = 0;
            r.speed = 0.0f;
            r.state = 3;
            r.draw_mode = 0.0f;
            // The rest below is timed from the halt. It is computed after this reset, so a spark
            // that has just stopped starts from -400 and does not burst in the same step.
            r.frame = 0;
            Sound(40);
        }
        // A spark at the top edge rests until age 201, and one at y = 100 until age 224, when 22.4
        // squared less 400 first exceeds 100. The burst therefore runs down the field as a wave.
        const double wait = (r.frame / 10.0) * (r.frame / 10.0) - 400;
        if (r.state == 3 && wait > r.pos->y) {
            halt_flash(r.pos->x, r.pos->y);
            const int m = L > 1 ? 2 : 1;
            const Float_pair at = *r.pos;
            for (int i = 0; i < m; ++i) {
                Bullet_rec& s = Fire_onto(*this, 15, at.x, at.y);
                s.colour_override = -1;
                s.state = 4;
                // The first bullet goes straight down and the second, fired above level 1 only,
                // straight up. Their speeds lie between 1 and 4.
                s.angle = i * Pi + Half_pi;
                s.speed = Rand_sym_float(1.5f) + 2.5f;
                s.grace = 0;
                s.draw_mode = 3.0f;
                s.value = Random_bullet_value();
                Sound(40);
            }
            bullets->Remove(j);
        }
    });
}

// One cycle runs three overlapping parts. Rings close on the boss while a flat bar grows above it,
// spinning bars take over at frame 500, and they end as two orbs that throw bullets. Ring bullets
// are state 2 until they touch the boss and state 3 afterwards; orbs are state 1 and their shots
// state 4.
void Boss_control::Pattern_16_6() {
    const int t = body1->t;
    const int L = level;
    const int d = t % 1250;
    const int q = 61 - 7 * L;
    if (t % q == 0 && d < 300) {
        // Five copies of a ring far out, closing on the boss one after another.
        const double a0 = Ring_base();
        const int n = 3 * L + 11;
        for (int r = 0; r < 5; ++r) {
            for (int i = 0; i < n; ++i) {
                const Float_pair at = Boss_at(*this);
                const double o = Two_pi / n * i + a0;
                const float x = at.x + 400.0f * static_cast<float>(std::cos(o));
                const float y = at.y + 400.0f * static_cast<float>(std::sin(o));
                Bullet_rec& s = Fire_onto(*this, i % 2 == 0 ? 10 : 3, x, y);
                s.angle = Atan2_float(at.y - y, at.x - x);
                s.speed = 0.0f;
                s.state = 2;
                s.draw_mode = 1.0f;
                s.alpha = 150.0f;
                s.colour = 5;
                // A negative age holds a copy back, since ring bullets gain speed only from age 0.
                // The five copies therefore start 5 frames apart, the last one 20 frames after the
                // first.
                s.frame = -5 * r;
                s.is_protected = 1;
                s.grace = 1000;
                s.value = Random_bullet_value();
                if (r == 0) Flash(s);
                Sound(39);
            }
        }
    }
    // Sets what both kinds of bar share. The caller still has to give the angle, speed and value.
    auto bar = [&](float x, float y, int state) -> Laser_rec& {
        Laser_rec& l = Spawn_laser(*this).r;
        l.pos->x = x;
        l.pos->y = y;
        l.graphic = 78;
        l.length = 2.0f;
        l.width = 20.0f;
        l.hits_on = 1;
        l.hit_ratio = 0.6f;
        l.state = state;
        l.draw_mode = 1.0f;
        l.is_protected = 1;
        l.colour_override = 0;
        return l;
    };
    if (d == 0) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = bar(at.x, at.y - 50.0f, 2);
        l.angle = 0.0;
        l.speed = 0.0f;
        l.value = Random_bullet_value();
        Sound(34);
    }
    if (d == 500) {
        for (int k = 0; k < 2; ++k) {
            const Float_pair at = Boss_at(*this);
            Laser_rec& l = bar(at.x, at.y, 1);
            // Travel follows the move angle, straight down, so the bar can spin through its drawn
            // angle without changing course.
            l.use_move_angle = 1;
            l.move_angle = Half_pi;
            l.angle = Half_pi;
            l.speed = 5.0f;
            l.value = Random_bullet_value();
            Sound(34);
        }
    }
    Walk_lasers(*this, [&](int j, Laser_rec& l) {
        const int A = l.frame;
        if (l.state == 1) {
            if (A < 60) {
                l.length += 0.8f;
                // Sixty steps take the speed from 5 to about 0. The assignment at age 60 clears
                // what rounding leaves, so the bar does not creep while it spins.
                l.speed -= 0.0833333358168602f;
                return;
            }
            if (A == 60) l.speed = 0.0f;
            if (A < 250) {
                // The spin quickens from pi / 200 a frame at age 60 to pi / 11 at age 249, then
                // holds at pi / 10. The age test keeps the divisor at 11 or more.
                l.angle += Pi / (260 - A);
            } else {
                l.angle += Pi / 10;
            }
            if (A < 120) l.length += 0.8333333134651184f;
            // The length has grown from 2 to about 100 by age 120: 48 while moving and 50 after.
            // These 60 steps add 80 to the width of 20, so the bar is roughly a 100 by 100 square
            // when the orbs replace it.
            if (A >= 350 && A <= 409) l.width += 1.3333333730697632f;
            if (A == 350) Sound(55);
            if (A == 410) {
                const Float_pair at = *l.pos;
                for (int i = 0; i < 2; ++i) {
                    Bullet_rec& o = Fire_onto(*this, 54, at.x, at.y);
                    o.colour_override = 0;
                    o.draw_mode = 3.0f;
                    o.alpha = 100.0f;
                    o.angle = Ring_base();
                    o.speed = 0.0f;
                    o.state = 1;
                    o.scale = static_cast<double>(0.1f);
                    o.frame = 0;
                    o.is_protected = 1;
                    o.grace = 999;
                    // The two orbs get 1 and -1, which the walk below uses as their direction of
                    // spin.
                    o.work3 = static_cast<float>(1 - 2 * i);
                }
                Sound(12);
                lasers->Remove(j);
            }
        } else if (l.state == 2) {
            // These 440 steps add about 250 to the length. The last ten also take off 25 each, so
            // the bar shrinks back to about 2 while it drops 50 pixels, the height above the boss
            // at which it was placed.
            if (A >= 60 && A <= 499) l.length += 0.5681818127632141f;
            if (A >= 490 && A <= 499) {
                l.length -= 25.0f;
                l.pos->y += 5.0f;
            }
            if (A == 500) lasers->Remove(j);
        }
    });
    const Point_obj* boss_circle = nullptr;  // made once a frame, when a ring bullet first asks
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const int A = r.frame;
        if (r.state == 1) {
            r.angle += r.work3 * (Pi / 10);
            r.scale += Rand_sym_float(0.01f);
            if (A < 190) {
                r.alpha = Rand_sym_float(50.0f) + 200.0f;
                if (A >= 20 && A % 5 == 0) {
                    const double a = Rand_sym_double(Pi_10);
                    for (int i = 0; i < 10; ++i) {
                        // The horizontal and vertical distances are drawn separately, each from 0
                        // to 200, so the puffs scatter around the orb and do not lie on a circle.
                        const int rx = Rand_sym_int(100) + 100;
                        const float x = static_cast<float>(r.pos->x + std::cos(i * Pi_5 + a) * rx);
                        const int ry = Rand_sym_int(100) + 100;
                        const float y = static_cast<float>(r.pos->y + std::sin(i * Pi_5 + a) * ry);
                        Singleton<Effect_main>::Get().Enter(99, x, y, 0.0, 0.0, 0.0, 0.0, 0.0);
                    }
                }
                if (A % 10 == 0) {
                    const int turn = Rand_sym_int(2 * L + 3);  // whole radians
                    const int n = 4 * L + 6;
                    const Float_pair at = *r.pos;
                    for (int i = 0; i < n; ++i) {
                        Bullet_rec& s = Fire_onto(*this, 49, at.x, at.y);
                        s.use_move_angle = 1;
                        // The ring is turned by pi / 40 more with every volley, ten frames apart,
                        // plus a random whole number of radians. At A = 100 the steady part is pi
                        // / 4.
                        s.move_angle = Two_pi / n * i + A * Pi / 400 + turn;
                        s.speed = 2.0f;
                        s.state = 4;
                        s.draw_mode = 2.0f;
                        s.colour_override = 0;
                        Sound(39);
                        Sound(40);
                    }
                }
            }
            if (A < 20) r.scale += 0.0375;
            if (A >= 10) r.scale += 0.005f * static_cast<float>(std::sin(A * Pi / 100));
            if (A >= 190) {
                r.draw_mode = 2.0f;
                r.alpha -= 12.0f;
            }
            if (A >= 220) bullets->Remove(j);
        } else if (r.state == 2) {
            // Starting from rest, a bullet covers about 0.01 * A * A pixels, so the 400 to the
            // boss's centre would take some 200 frames and contact comes sooner.
            if (A >= 0) r.speed += 0.02f;
            // Waiting copies (negative age) are tested too.
            const Point_obj* c = bullets->Make_hit_circle(j);
            if (boss_circle == nullptr) boss_circle = Out_boss_Hit(1);
            const float dx = c->centre->x - boss_circle->centre->x;
            const float dy = c->centre->y - boss_circle->centre->y;
            const float reach = c->r + boss_circle->r;
            // Squared lengths are compared, which needs no root. Circles that just touch count as
            // a hit.
            if (dx * dx + dy * dy > reach * reach) return;
            Singleton<Effect_main>::Get().Enter(11, r.pos->x, r.pos->y, 1.0, 2.0, 0.0, 0.0, 0.0);
            if (r.graphic == 3) {
                r.graphic = 7;
            } else if (r.graphic == 10) {
                r.graphic = 3;
            }
            r.colour_override = 0;
            r.draw_mode = 2.0f;
            r.alpha = 255.0f;
            r.state = 3;
            // The heading is kept apart from a stray of up to pi / 10, so the bullet flies on
            // through the boss and does not bounce off.
            r.angle += Rand_sym_double(Pi_10);
            r.speed += Rand_sym_float(1.0f);
            // State 3 fades and ends by this age, so it must count from the contact.
            r.frame = 0;
            Sound(63);
        } else if (r.state == 3) {
            r.speed -= 0.03f;
            // Clamping to exactly zero is what lets the equality test below start the fall. The
            // fall then gains 0.01 a frame and reaches its limit of 1.5 after about 150 frames.
            if (r.speed < 0.0f) r.speed = 0.0f;
            if (r.speed == 0.0f) {
                r.vel->y += 0.01f;
                if (r.vel->y >= 1.5f) r.vel->y = 1.5f;
            }
            // The fade ends near 50 at age 499, so the bullet is still faintly visible when it is
            // removed.
            if (A < 500) r.alpha = 255.0f - 0.41f * static_cast<float>(A);
            if (A == 500) bullets->Remove(j);
        } else if (r.state == 4) {
            // Only the picture tumbles: these shots travel by their move angle, so a new random
            // angle each frame leaves the path straight.
            r.angle += Rand_sym_double(Two_pi);
        }
    });
}
