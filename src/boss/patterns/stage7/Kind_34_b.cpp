// Boss kind 34, phases 6 to 11: lances falling at the player, turning stars and polygons of beams,
// lances bursting a weaving stream, spinners laying trails, lances sweeping a falling row and lines
// laid across the aim that shed rows of sideways bullets.
#include "boss/patterns/stage7/Kind_34.h"

using namespace kind34;

namespace {

// A striking line's life to its end at 100: it lengthens by `reach` a frame up to 60, sounds, strikes
// out across the field for ten frames while widening by `widen`, then thins, harmless.
void Strike(Laser_rec& r, float reach, float widen) {
    const int a = r.frame;
    // Growth depends on the caller's starting length. In phase 7 a line starts at 10 and gains 60
    // steps of 3.1666667, so it is about 200 long when it strikes. Phase 11 goes from 20 to about
    // 120.
    if (a < 60) r.length += reach;
    if (a == 60) Sound(Sound_laser_3);
    if (a >= 60 && a <= 69) {
        r.hits_on = 1;
        // Ten steps of 200 add 2000 to the length while the line is harmful, far more than the
        // whole warning stage gave it.
        r.length += 200.0f;
        r.width += widen;
    }
    if (a >= 70 && a <= 99) {
        // Written on every frame of the fade, so the line stops hitting at 70 although it stays
        // visible while it thins. Removal at 100 is left to the caller.
        r.hits_on = 0;
        r.width -= 0.33333334f;
    }
}

// ---------------------------------------------------------------- the lance

// A lance: a thin harmless guide that travels and lengthens for 60 frames, widens into a fast harmful
// beam for ten, thins away by 89 and is gone at 90.
Laser_rec& Spawn_lance(Boss_control& b, float x, float y, double angle) {
    Laser_rec& r = Spawn_laser(b).r;
    *r.pos = Float_pair{x, y};
    r.angle = angle;
    // The speed has to be written here because a spawned slot keeps its last one. Step_lance later
    // multiplies this value, so it also sets how fast the armed beam flies.
    r.speed = 5.0f;
    r.is_protected = 1;
    r.length = 20.0f;
    r.width = 2.0f;
    r.hits_on = 0;
    r.hit_ratio = 0.6f;
    r.state = 1;
    r.draw_mode = 1.0f;
    r.value = b.Random_bullet_value();
    return r;
}

// The two sound flags are independent: one repeats for the ten armed frames, the other plays once
// at age 60.
struct Lance_kind {
    float K;                 // the beam's extra width
    bool sound_while_armed;  // laser_3 on each armed frame
    bool sound_on_arming;    // e_shot_01 as it turns harmful
};

// Steps are keyed to exact ages, so this must run once per frame for each lance. Skipping age 60
// would lose the speed-up, and skipping 90 would leave the lance in the pool.
void Step_lance(Boss_control& b, int i, Laser_rec& r, const Lance_kind& k) {
    const int a = r.frame;
    if (a < 60) r.length += 16.666666f;
    if (a >= 60) {
        // The width K is added in five steps (ages 60 to 64) and taken off in twenty (70 to 89),
        // so the two always balance. With K = 13 the width goes from 2 to 15 by 2.6 a frame, then
        // back to 2 by 0.65 a frame.
        if (a < 65) r.width += k.K / 5.0f;
        if (a <= 69) {
            r.hits_on = 1;
            if (k.sound_while_armed) Sound(Sound_laser_3);
        }
    }
    if (a == 60) {
        // Happens once, taking the lance from 5 to 50. The early return skips nothing, since the
        // tests below need an age of 70 or more.
        r.speed *= 10.0f;
        if (k.sound_on_arming) Sound(Sound_shot_2);
        return;
    }
    if (a >= 70 && a <= 89) {
        r.width -= k.K / 20.0f;
        r.hits_on = 0;
    }
    // Hits have been off since 70, which matters because phases 8 and 10 pass the same record to
    // Burst_test straight after this step.
    if (a == 90) b.lasers->Remove(i);
}

// ---------------------------------------------------------------- phase 7's figures

constexpr int Figure_star = 1;
constexpr int Figure_polygon = 2;

// A polygon line sits on its circle at right angles to its own axis, so the lines are tangents.
void Place_on_circle(Laser_rec& r) {
    const double a = r.angle + Half_pi;
    r.pos->x = static_cast<float>(r.anchor_x + r.orbit_radius * std::cos(a));
    r.pos->y = static_cast<float>(r.anchor_y + r.orbit_radius * std::sin(a));
}

// Spawns n lines evenly spread over a full turn around one random centre, up to 150 either side of
// the middle and 0 to 200 down. With n = 3 the angles are 120 degrees apart. All lines share one
// base angle, so the figure holds its shape as it turns.
void Figure(Boss_control& b, int n, int state, float radius) {
    double& turn_base = b.body1->work[0];
    turn_base = Rand_sym_double(Two_pi);
    const float px = Rand_sym_float(150.0f);
    const float py = Rand_sym_float(100.0f);
    const float cx = b.play_w / 2.0f + px, cy = py + 100.0f;
    for (int k = 0; k < n; ++k) {
        Laser_rec& r = Spawn_laser(b).r;
        r.length = 10.0f;
        r.width = 2.0f;
        r.speed = 0.0f;
        r.hits_on = 0;
        r.hit_ratio = 0.6f;
        r.draw_mode = 1.0f;
        r.is_protected = 1;
        r.value = b.Random_bullet_value();
        // Here the dash step field holds a turning direction instead, taken from the sign of the
        // base angle. Each line keeps its own copy, so the next figure may overwrite work[0]
        // freely.
        Step_size(r) = turn_base < 0.0 ? 1.0f : -1.0f;
        r.state = state;
        r.angle = k * Two_pi / n + turn_base;
        // The two figures fall by different means: star lines share one point and carry a drift of
        // 3, while polygon lines are recomputed from an anchor that the phase moves down itself.
        if (state == Figure_star) {
            *r.pos = Float_pair{cx, cy};
            *r.vel = Float_pair{0.0f, 3.0f};
        } else {
            r.anchor_x = cx;
            r.anchor_y = cy;
            r.orbit_radius = radius;
            Place_on_circle(r);
        }
        Sound(Sound_laser_2);
    }
}

}  // namespace

void Boss_control::Pattern_34_6() {
    const int t = body1->t;
    if (t % By_raw(*this, 10, 5) == 0) {
        for (const float x : {play_w / 2.0f - 100.0f, play_w / 2.0f + 100.0f}) {
            // Each lance is aimed from its own starting point, so the pair converges on the player
            // instead of flying parallel.
            Spawn_lance(*this, x, -50.0f, Aim_from(*this, x, -50.0f));
            Sound(Sound_laser_2);
        }
    }
    const Lance_kind lance{By_raw(*this, 13.0f, 8.0f), true, false};
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == 1 || r.state == 2) Step_lance(*this, i, r, lance);
    });
}

void Boss_control::Pattern_34_7() {
    const int t = body1->t;
    // C must stay divisible by 4 for even spacing: the figures come at 0, 70, 140 and 210, or at
    // 0, 25, 50 and 75 on raw level 4. Lines live to age 100, so successive figures overlap.
    const int C = By_raw(*this, 280, 100);
    const int b = t % C;
    // Frames per half turn. Over its 100 frames a line turns about 60 degrees, or 120 on raw level
    // 4.
    const double D = By_raw(*this, 300.0, 150.0);
    if (b == 0) Figure(*this, 3, Figure_star, 0.0f);
    if (b == C / 4) Figure(*this, 4, Figure_polygon, 30.0f);
    if (b == C / 2) Figure(*this, 3, Figure_polygon, 20.0f);
    if (b == 3 * C / 4) Figure(*this, 5, Figure_polygon, 20.0f);
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == Figure_star) {
            r.angle += Pi / D * Step_size(r);
        } else if (r.state == Figure_polygon) {
            r.anchor_y += 2.0f;
            // Placed before this frame's turn is added, so the position follows the angle of the
            // frame before.
            Place_on_circle(r);
            r.angle += Pi / D * Step_size(r);
        } else {
            return;
        }
        // The width ends a hair below zero; the hits are off by then and the picture just mirrors.
        Strike(r, 3.1666667f, 0.6666667f);
        // Strike never removes anything, so this is what ends the line.
        if (r.frame == 100) lasers->Remove(i);
    });
}

void Boss_control::Pattern_34_8() {
    const int t = body1->t;
    const int P = By_raw(*this, 100, 60);
    double& column = body1->work[0];
    if (t % P == 0) {
        const float x = Rand_sym_float(play_w / 2.0f);
        column = x + play_w / 2.0f;
    }
    // Leaves a gap of 39 frames in every 100. On raw level 4 the period is 60, so the test always
    // holds and the stream never pauses, only changing column.
    if (t % P <= 60) {
        Bullet_rec& r = Fire_at(*this, static_cast<float>(column), 0.0f, 15).r;
        const float sign = t % 200 < 100 ? 1.0f : -1.0f;
        Turn_sign(r) = sign;
        // Starts 54 degrees off straight down, at 36 or 144 degrees. The weave below swings it
        // about 114 degrees across in ten frames and back in the next ten, so the stream heads
        // downwards on average.
        r.angle = Half_pi - sign * 0.9424777960767;
        r.speed = 6.0f;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.grace = 100;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(Sound_shot_2);
    }
    if (t % By_raw(*this, 100, 50) == 0) {
        for (const float x : {0.0f, play_w}) {
            Spawn_lance(*this, x, -50.0f, Aim_from(*this, x, -50.0f));
            Sound(Sound_laser_2);
        }
    }
    // Raw level 0 throws one fragment per burst, raw level 5 six.
    const int fragments = difficulty + 1;
    const Lance_kind lance{13.0f, true, false};
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        // Stepped before the burst test, so a lance bursts bullets from the very frame it turns
        // harmful.
        Step_lance(*this, i, r, lance);
        Burst_test(*this, r, [&](float x, float y) {
            for (int k = 0; k < fragments; ++k) Upward_chip(*this, x, y);
        });
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1)
            r.angle += static_cast<float>(std::sin(r.frame * Pi / 10) * Pi / 10 * Turn_sign(r));
        else if (r.state == 2)
            r.vel->y += 0.04f;
    });
}

void Boss_control::Pattern_34_9() {
    const int t = body1->t;
    if (t % By_raw(*this, 100, 50) == 0) {
        const int n = By_raw(*this, 2, 4);
        for (int k = 0; k < n; ++k) {
            const float side = k % 2 == 0 ? 1.0f : -1.0f;
            Bullet_rec& r = Thrown_spinner(*this, side, 2.0f);
            // Unlike in phase 0, the turning direction is drawn separately from the side thrown
            // to.
            Turn_sign(r) = Sign_below_zero(Rand_sym_int(100));
            r.grace = 180;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            r.angle += Turn_sign(r) * (Pi / 10);
            r.vel->y += 0.1f;
            // The spinner turns 18 degrees a frame, so chips laid every second frame are 36
            // degrees apart, ten to a revolution, each 20 out from its centre.
            if (r.frame % 2 == 0) {
                const double heading = r.angle;
                const float x = static_cast<float>(r.pos->x + 20.0 * std::cos(heading));
                const float y = static_cast<float>(r.pos->y + 20.0 * std::sin(heading));
                Bullet_rec& c = Chip(*this, x, y);
                c.state = 2;
                c.angle = heading;
                c.speed = 0.0f;
                c.scale = 0.5;
                c.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        } else if (r.state == 2 && r.frame == 120) {
            // The chip has rested since it was laid. It now leaves along its stored angle, the
            // heading the spinner had at that moment.
            Flash(r);
            r.graphic = 12;
            r.scale = 1.0;
            r.speed = 1.5f;
        }
    });
}

void Boss_control::Pattern_34_10() {
    const int t = body1->t;
    const int C = By_raw(*this, 200, 100);
    const int F = C / 2;
    const int b = t % C;
    const float W = play_w;
    // The gate runs on t, not b. With a cycle of 100 and a gate of 3, the raw level 4 lances land
    // on different columns each cycle.
    if (t % By_raw(*this, 5, 3) == 0) {
        // Two lances on one spot, sweeping in from the left edge to the middle, then from the right.
        const float x = b < F ? W / 2.0f / static_cast<float>(F - 1) * static_cast<float>(b)
                              : W - W / 2.0f / static_cast<float>(F - 1) * static_cast<float>(b - F);
        for (int k = 0; k < 2; ++k) {
            Spawn_lance(*this, x, 0.0f, Half_pi);
            Sound(Sound_laser_2);
        }
    }
    // Integer division makes this true for b = 0 and b = 1, so two rows of 50 fall one frame
    // apart.
    if (b / 2 == 0) {
        for (int k = 0; k < 50; ++k) {
            // Dividing by 49 puts the first bullet on the left edge and the last on the right.
            Bullet_rec& r = Fire_at(*this, W / 49.0f * static_cast<float>(k), 0.0f, 3).r;
            r.angle = Half_pi;
            r.speed = 1.5f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot_2);
        }
    }
    const Lance_kind lance{13.0f, false, true};
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        Step_lance(*this, i, r, lance);
        Burst_test(*this, r, [&](float x, float y) {
            Bullet_rec& f = Chip(*this, x, y);
            const float s = Sign_below_zero(Rand_sym_int(100));
            const float hop = Rand_sym_float(1.0f);
            // Sideways drift is 0 to 2 either way and the vertical drift starts between -3 and 0,
            // so fragments hop up before falling.
            f.vel->x = (hop + 1.0f) * s;
            const float lift = Rand_sym_float(1.5f);
            f.vel->y = lift - 1.5f;
            f.angle = Rand_sym_double(Two_pi);
            f.speed = 0.0f;
            f.state = 2;
            f.value = Random_bullet_value();
        });
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 2) return;
        r.vel->y += 0.05f;
        // Caps the fall. The fastest riser, at -3, needs about 100 frames to reach it.
        if (r.vel->y >= 2.0f) r.vel->y = 2.0f;
    });
}

void Boss_control::Pattern_34_11() {
    const int t = body1->t;
    const int a = t % By_raw(*this, 200, 100);
    double& line = body1->work[0];
    // The aim is fixed for the whole cycle, so later lines keep to the same axis even if the
    // player moves.
    if (a == 0) line = Aim_from_boss(*this);
    if (a % By_raw(*this, 6, 3) == 0) {
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i < 2; ++i) {
            const double dir = line + i * Pi;
            Laser_rec& r = Spawn_laser(*this).r;
            // Lines spread both ways from the boss by 5 per frame of the cycle: 30 apart, or 15 on
            // raw level 4. At a = 0 both lie on the boss.
            r.pos->x = static_cast<float>(at.x + 5.0 * a * std::cos(dir));
            r.pos->y = static_cast<float>(at.y + 5.0 * a * std::sin(dir));
            r.length = 20.0f;
            r.width = 2.0f;
            const double tilt = Rand_sym_double(Pi / 10);
            // Square to the aim, give or take 18 degrees.
            r.angle = tilt + line + Half_pi;
            r.speed = 0.0f;
            r.hits_on = 0;
            r.hit_ratio = 0.6f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.is_protected = 0;
            r.value = Random_bullet_value();
            // Lines laid above or below the field stay silent; the pool culls them at once.
            if (r.pos->y >= 0.0f && r.pos->y < play_h) Sound(Sound_laser_2);
        }
    }
    const float W = play_w;
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state != 1) return;
        const int age = r.frame;
        Strike(r, 1.6666666f, 0.33333334f);
        // Halfway through the armed frames, the line sheds its bullets once.
        if (age == 65) {
            const float x = r.pos->x, y = r.pos->y;
            const double along = r.angle;
            for (int k = 0; k < 10; ++k) {
                // Spaces ten bullets along the line, roughly centred on it. With W = 400 the
                // offsets run from -210 to 186 in steps of 44.
                const float offset = (W + 40.0f) / 10.0f * static_cast<float>(k) - (W + 20.0f) / 2.0f;
                Bullet_rec& c = Fire_at(*this, static_cast<float>(x + std::cos(along) * offset),
                                        static_cast<float>(y + std::sin(along) * offset), 7)
                                    .r;
                // Neighbours leave on opposite sides of the line.
                c.angle = k % 2 == 0 ? along + Half_pi : along - Half_pi;
                c.speed = 0.0f;
                c.state = 1;
                c.draw_mode = 1.0f;
                c.colour_override = 0;
                c.value = Random_bullet_value();
            }
        }
        if (age == 100) lasers->Remove(i);
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        r.speed += 0.01f;
        // Starting from rest, a bullet reaches this cap after about 100 frames.
        if (r.speed >= 1.0f) r.speed = 1.0f;
    });
}
