// Boss kind 34, phases 12 to 16: fast aimed bullets laying crosses along their path, a swaying rain
// burst by tilted beams, a chain of crosses round the field's edges, pulsing emitters whose aimed
// children rebound from the edges laying crosses, and the survival card of the spinning blade core.
#include <algorithm>

#include "boss/patterns/stage7/Kind_34.h"

using namespace kind34;

namespace {

// The decimal fractions of pi these phases use.
constexpr double Quarter_pi = 0.78539816339725;
constexpr double Pi_100 = 0.03141592653589;
constexpr double Pi_10 = 0.3141592653589;

// ---------------------------------------------------------------- the cross

// Two hair lines laid across each other at a point, at beta -+ pi/4, that reach out to L + 2 by age 40.
void Lay_cross(Boss_control& b, float x, float y, double beta, float reach, int state) {
    // Both lines start as harmless stubs. The reach is only stored in Step_size and Step_cross
    // does the growing, so a phase that lays crosses must also pass lasers of this state to
    // Step_cross. With beta 0 the two angles are -pi/4 and pi/4.
    for (int k = 0; k < 2; ++k) {
        Laser_rec& r = Spawn_laser(b).r;
        *r.pos = Float_pair{x, y};
        r.length = 2.0f;
        r.width = 2.0f;
        r.angle = k * Half_pi + beta - Quarter_pi;
        r.speed = 0.0f;
        r.hits_on = 0;
        r.hit_ratio = 0.6f;
        r.state = state;
        r.draw_mode = 1.0f;
        r.is_protected = 1;
        r.value = b.Random_bullet_value();
        Step_size(r) = reach;
        Sound(Sound_laser_2);
    }
}

// Thickens to 2 + 5w, harmful on ages 45 .. 54 with its sound, thins back and goes at 60.
void Step_cross(Boss_control& b, int i, Laser_rec& r, float w, int sound) {
    const int a = r.frame;
    // Forty steps of a fortieth add the whole reach: 1000 grows by 25 a frame, from 2 to 1002.
    if (a < 40) r.length += Step_size(r) / 40.0f;
    // Five steps of w here and five back from age 55 must stay equal in number, or the line would
    // not return to 2. With w = 2 the width goes from 2 to 12 and back.
    if (a >= 40 && a <= 44) r.width += w;
    if (a >= 45 && a <= 54) {
        Sound(sound);
        r.hits_on = 1;
    }
    if (a >= 55 && a <= 59) {
        r.width -= w;
        r.hits_on = 0;
    }
    if (a == 60) b.lasers->Remove(i);
}

// The reach of a cross laid by a bullet of age n.
float Reach_by_age(int age) { return static_cast<float>(age * 40 + 20); }

// Which of phase 15's emitters a bullet is: 0 fires, 1 only keeps it company.
float& Emitter_kind(Bullet_rec& r) { return r.work3; }

}  // namespace

// Each bullet keeps the aim it gets at firing. The lasers are walked before the bullets, so a
// cross laid in this call takes its first step in the next one.
void Boss_control::Pattern_34_12() {
    const int t = body1->t;
    if (t % By_raw(*this, 100, 80) == 0) {
        Bullet_rec& r = Fire(*this, 12).r;
        r.angle = Aim_from_boss(*this);
        r.speed = 8.0f;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.is_protected = 1;
        r.value = Random_bullet_value();
        r.grace = 120;
        Flash(r);
        Sound(Sound_shot_2);
    }
    const float w = By_raw(*this, 2.0f, 1.0f);
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == 1) Step_cross(*this, i, r, w, Sound_laser_3);
    });
    const int Q = By_raw(*this, 7, 3);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // At speed 8 a Q of 7 sets the crosses 56 apart and a Q of 3 only 24. With Q = 7, ages 7,
        // 14 and 21 give reaches of 300, 580 and 860, so the crosses grow along the path.
        if (r.state != 1 || r.frame % Q != 0) return;
        Lay_cross(*this, r.pos->x, r.pos->y, r.angle, Reach_by_age(r.frame), 1);
    });
}

void Boss_control::Pattern_34_13() {
    const int t = body1->t;
    const float W = play_w;
    if (t % By_raw(*this, 5, 3) == 0) {
        for (int i = 0; i < 10; ++i) {
            // The slots lie W/10 apart and a bullet may shift by up to a whole slot either way, so
            // neighbours can bunch or swap places and the first can start left of the field.
            const float jitter = Rand_sym_float(W / 10.0f);
            Bullet_rec& r = Fire_at(*this, jitter + W / 10.0f * static_cast<float>(i), 0.0f, 3).r;
            // The fall of 0.75 to 1.25 a frame is carried by vel; speed stays 0, so the random
            // angle does not set the course.
            const float fall = Rand_sym_float(0.25f);
            r.vel->y = fall + 1.0f;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.grace = 240;
            // A start age from -100 to 100, so the rows sway out of step.
            r.frame = Rand_sym_int(100);
            Flash(r);
            Sound(Sound_shot_2);
        }
    }
    const int D = By_raw(*this, 100, 50);
    if (t % D == 0) {
        Laser_rec& r = Spawn_laser(*this).r;
        *r.pos = Float_pair{body1->pos->x, body1->pos->y + 50.0f};
        r.length = 20.0f;
        r.width = 2.0f;
        // The tilt of about 20 degrees changes sign from beam to beam: with D = 100 it is positive
        // at t = 0, 200 and 400 and negative at 100 and 300.
        r.angle = t % (2 * D) == 0 ? 0.3490658503987778 : -0.3490658503987778;
        r.speed = 0.0f;
        r.hits_on = 0;
        r.hit_ratio = 0.6f;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.is_protected = 1;
        r.value = Random_bullet_value();
        Sound(Sound_laser_2);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            // The push reverses every 100 frames, each half shifting vel.x by about 0.64. The
            // start age decides which way comes first: from age 0 the bullet leans to the right,
            // from 50 it swings evenly to both sides.
            r.vel->x += static_cast<float>(std::sin(r.frame * Pi_100) * 0.01f);
        } else if (r.state == 2) {
            r.vel->y += 0.01f;
            if (r.vel->y >= 3.0f) r.vel->y = 3.0f;
        }
    });
    const float K = By_raw(*this, 110.0f, 50.0f);
    const int fragments = By_raw(*this, 1, 5);
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int a = r.frame;
        // Sixty steps stretch the beam from 20 to 2020 before it turns harmful.
        if (a < 60) r.length += 33.333332f;
        // K is the width gained: with K = 110, five steps of 22 give 112, and twenty steps of 5.5
        // from age 70 bring it back to 2. Unlike a cross, the beam is harmful while still
        // widening.
        if (a >= 60 && a <= 64) r.width += K / 5.0f;
        if (a == 60) {
            Sound(Sound_bone);
            Sound(Sound_laser_1);
        }
        if (a >= 60 && a <= 69) r.hits_on = 1;
        if (a >= 70 && a <= 89) {
            r.width -= K / 20.0f;
            r.hits_on = 0;
        }
        // Returns at once so that the burst test is not run on a laser just removed.
        if (a == 90) {
            lasers->Remove(i);
            return;
        }
        Burst_test(*this, r, [&](float x, float y) {
            for (int k = 0; k < fragments; ++k) Upward_chip(*this, x, y);
        });
    });
}

void Boss_control::Pattern_34_14() {
    const int t = body1->t;
    const int b = t % 200;
    double& jitter = body1->work[0];
    const float W = play_w, H = play_h;
    // One edge's crosses are laid in different calls and share this offset, so it is kept in the
    // body's work. It is redrawn at b = 0, 50, 100 and 150, before its use below.
    if (b % 50 == 0) jitter = Rand_sym_float(W / 50.0f);
    // A period of 10 gives each edge five crosses, on the top edge W/5 apart. A period of 4 does
    // not divide 50, so the edges get 13, 12, 13 and 12.
    if (t % By_raw(*this, 10, 4) == 0) {
        // Clockwise round the edges, one edge every 50 frames, each with its own jitter.
        const float s = static_cast<float>(jitter);
        Float_pair p;
        if (b < 50)
            p = {W / 50.0f * static_cast<float>(b) + s, 0.0f};
        else if (b < 100)
            p = {W, static_cast<float>(b - 50) * H / 50.0f + s};
        else if (b < 150)
            p = {W - static_cast<float>(b - 100) * W / 50.0f + s, H};
        else
            p = {0.0f, H - static_cast<float>(b - 150) * H / 50.0f + s};
        Lay_cross(*this, p.x, p.y, 0.0, 1000.0f, 1);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == 1) Step_cross(*this, i, r, 2.0f, Sound_shot_2);
    });
}

// The bullet states form a chain: an emitter (1) fires a child (2), and the first edge it passes
// turns the child into a layer of crosses (3). State 3 has no edge test, so a child rebounds once.
void Boss_control::Pattern_34_15() {
    const int t = body1->t;
    const float W = play_w, H = play_h;
    if (t % By_raw(*this, 200, 150) == 0) {
        // Drawn once for the pair, so both fly the same path. Adding pi/2 turns the range of -pi/2
        // to pi/2 into 0 to pi, the downward half of the circle.
        const double heading = Rand_sym_double(Half_pi);
        for (int i = 0; i < 2; ++i) {
            Bullet_rec& r = Fire(*this, i == 0 ? 50 : 53).r;
            r.state = 1;
            // Travel follows move_angle, which leaves angle free to spin without bending the path.
            r.use_move_angle = 1;
            r.move_angle = heading + Half_pi;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 1.0f;
            r.draw_mode = 0.0f;
            r.scale = static_cast<double>(0.2f);
            r.colour_override = 0;
            r.can_hit = 0;
            r.value = Random_bullet_value();
            r.is_protected = 1;
            Emitter_kind(r) = static_cast<float>(i);
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const int C = By_raw(*this, 120, 80);
    const int Q = By_raw(*this, 7, 6);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        switch (r.state) {
            case 1:
                // A full turn every 15 frames, while the scale pulses between 0.1 and 0.3 over
                // 200.
                r.angle += 0.4188790204785333;
                r.scale = static_cast<float>(std::cos(r.frame * Pi_100) * 0.1f) + 0.2f;
                // With C = 120 the emitter fires at ages 60, 180 and 300, so the first child comes
                // after half a period.
                if (Emitter_kind(r) == 0.0f && r.frame % C == C / 2) {
                    const Shot c = Fire_at(*this, r.pos->x, r.pos->y, 12);
                    c.r.state = 2;
                    // The aim is worked out from the child's index, so the child must be spawned
                    // at the emitter before its angle can be set.
                    const double aim = Angle_bullet_to_player(c.i);
                    const double jitter = Rand_sym_double(Pi_10);
                    c.r.angle = aim + jitter;
                    c.r.speed = 0.0f;
                    c.r.draw_mode = 1.0f;
                    c.r.value = Random_bullet_value();
                    c.r.is_protected = 1;
                    Flash(c.r);
                    Sound(Sound_shot);
                }
                break;
            case 2: {
                // From rest the child reaches speed 5 after 100 frames. The rebound replaces that
                // with 6, and the aim with a course at right angles to the edge.
                r.speed += 0.05f;
                // Each edge test on its own: a bullet past two edges keeps the later one's direction.
                auto rebound = [&](double angle) {
                    r.angle = angle;
                    r.speed = 6.0f;
                    r.state = 3;
                };
                if (r.pos->x < 0.0f) rebound(0.0);
                if (r.pos->x >= W) rebound(Pi);
                if (r.pos->y < 0.0f) rebound(Half_pi);
                if (r.pos->y >= H) rebound(-Half_pi);
                break;
            }
            case 3:
                r.speed += 0.05f;
                // The age runs on from the firing, not the rebound: with Q = 7, a child that
                // turned at age 100 lays its first cross at 105, with a reach of 4220.
                if (r.frame % Q == 0) Lay_cross(*this, r.pos->x, r.pos->y, r.angle, Reach_by_age(r.frame), 1);
                break;
            default:
                break;
        }
    });
    const float w = By_raw(*this, 2.0f, 1.0f);
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == 1) Step_cross(*this, i, r, w, Sound_shot_2);
    });
}

// ---------------------------------------------------------------- phase 16's blades

namespace {

constexpr double Pi_20 = 0.15707963267945;
constexpr double Pi_50 = 0.06283185307178;
constexpr double Pi_200 = 0.015707963267945;

// These are laser states. The phase's bullets have their own: 1 speeds up, 2 lays crosses.
constexpr int Blade_core = 1;
constexpr int Blade_cross = 2;
constexpr int Blade_bolt = 3;

// A blade: graphic 9, always drawn in colour 0, harmful and never culled.
Laser_rec& Blade(Boss_control& b, float x, float y, double angle, int state) {
    // Harmful at once, with no warning growth. The caller still has to fill draw_mode, value,
    // Step_size and aux2; the last two mean different things for the core and for a bolt.
    Laser_rec& r = b.lasers->Get_laser(b.lasers->Spawn_graphic(9));
    *r.pos = Float_pair{x, y};
    r.length = 128.0f;
    r.width = 23.0f;
    r.angle = angle;
    r.speed = 0.0f;
    r.hits_on = 1;
    r.hit_ratio = 0.6f;
    r.state = state;
    r.is_protected = 1;
    return r;
}

// A bullet of the core's or a bolt's, at its position.
Bullet_rec& Blade_shot(Boss_control& b, const Laser_rec& from, int graphic) {
    return Fire_at(b, from.pos->x, from.pos->y, graphic).r;
}

// One axis of the chase: 0.05 a frame towards the player, never faster than 3.
void Chase(float& v, bool player_ahead) {
    // Being level with the player counts as not ahead. A full reversal from 3 to -3 takes 120
    // frames, so the core overshoots and swings back. Each axis has its own limit, so a diagonal
    // chase can reach about 4.2.
    if (player_ahead)
        v = std::min(v + 0.05f, 3.0f);
    else
        v = std::max(v - 0.05f, -3.0f);
}

// Everything is timed on the core's own age. It hunts the player to 1199, firing rings until 599
// and laying crosses from 600, shrinks and regrows at the centre by 1299, runs three kinds of
// volley in turn and sends out the bolts at 2400. After that it just spins.
void Step_core(Boss_control& b, Laser_rec& r) {
    const int u = r.frame;
    const float W = b.play_w, H = b.play_h;
    const bool raw4 = Raw4(b);
    r.angle += Pi_20;
    if (u < 1200) {
        const Float_pair p = Player_at(b);
        Chase(r.vel->x, p.x > r.pos->x);
        Chase(r.vel->y, p.y > r.pos->y);
    } else if (u <= 1249) {
        // Shrinks away on the velocity it had; being protected it may drift out unculled.
        r.length -= Step_size(r) / 50.0f;
        r.width -= r.aux2 / 50.0f;
    } else if (u <= 1299) {
        *r.vel = Float_pair{};
        *r.pos = Float_pair{W * 0.5f, H * 0.5f};
        // Fifty equal steps undo the shrinking. The chase ended at 1200, so the cleared velocity
        // stays zero and the core rests at the centre from here on.
        r.length += Step_size(r) / 50.0f;
        r.width += r.aux2 / 50.0f;
    }
    if (u <= 599 && u % (raw4 ? 30 : 15) == 0) {
        const double v = Rand_sym_double(Two_pi);
        const int n = raw4 ? 20 : 40;
        for (int l = 0; l < n; ++l) {
            Bullet_rec& s = Blade_shot(b, r, 8);
            // One v turns the whole ring, so its spacing stays even, 18 degrees with n = 20 and 9
            // with 40, while the gaps move from ring to ring.
            s.angle = Two_pi / n * l + v;
            const float jitter = Rand_sym_float(1.0f);
            s.speed = jitter + 2.0f;
            s.state = 1;
            s.draw_mode = 1.0f;
            s.grace = 120;
            s.value = b.Random_bullet_value();
            Sound(39);
        }
    }
    // The core turns 9 degrees a frame. Ten frames make a quarter turn, so crosses at that period
    // all have the same slant; at a period of 8 each is turned 72 degrees from the last.
    if (u >= 600 && u <= 1199 && u % (raw4 ? 10 : 8) == 0)
        Lay_cross(b, r.pos->x, r.pos->y, r.angle, 2000.0f, Blade_cross);
    if (u >= 1300 && u <= 1599) {
        const int k = raw4 ? 2 : 4;
        for (int l = 0; l < k; ++l) {
            Bullet_rec& s = Blade_shot(b, r, 8);
            const double jitter = Rand_sym_double(Pi_50);
            // The arms are half a turn apart, so l = 2 and 3 repeat the directions of 0 and 1 with
            // jitter of their own: k = 4 doubles the two arms rather than making four.
            s.angle = jitter + l * Pi + r.angle;
            s.speed = 0.0f;
            s.state = 1;
            s.draw_mode = 1.0f;
            s.value = b.Random_bullet_value();
            Sound(39);
        }
    }
    if (u >= 1600 && u <= 1899 && u % (raw4 ? 3 : 1) == 0) {
        for (const int graphic : {3, 8, 12, 10, 15}) {
            Bullet_rec& s = Blade_shot(b, r, graphic);
            s.angle = Rand_sym_double(Two_pi);
            const float jitter = Rand_sym_float(0.5f);
            s.speed = jitter + 0.5f;
            s.state = 1;
            s.draw_mode = 1.0f;
            s.value = b.Random_bullet_value();
            Sound(39);
        }
    }
    if (u >= 1900 && u <= 2399 && u % (raw4 ? 42 : 21) == 0) {
        // Shared by all four, which keeps them a quarter turn apart. Their state 2 makes
        // Pattern_34_16 lay crosses along their way.
        const double v = Rand_sym_double(Pi_10);
        for (int l = 0; l < 4; ++l) {
            Bullet_rec& s = Blade_shot(b, r, 12);
            s.angle = l * Half_pi + r.angle + v;
            s.speed = 4.0f;
            s.state = 2;
            s.draw_mode = 1.0f;
            s.value = b.Random_bullet_value();
            Sound(39);
        }
    }
    if (u == 2400) {
        const double angle = r.angle;
        for (int l = 0; l < 4; ++l) {
            Laser_rec& bolt = Blade(b, W * 0.5f, H * 0.5f, angle, Blade_bolt);
            bolt.draw_mode = 1.0f;
            bolt.value = b.Random_bullet_value();
            bolt.colour_override = 0;
            // For a bolt this is not a length but its number, 0 to 3, which sets its quarter of
            // the orbit; aux2 counts its progress round it.
            Step_size(bolt) = static_cast<float>(l);
            bolt.aux2 = 1.0f;
            Sound(Sound_laser_2);
        }
    }
}

// A bolt spirals out to 210 from the centre over 300 frames, circling once in 400, then ever faster.
void Step_bolt(Boss_control& b, Laser_rec& r) {
    const int a = r.frame;
    const bool raw4 = Raw4(b);
    r.angle += Pi_20;
    // The position is computed afresh from theta and radius, so velocity plays no part. Bolt 0
    // leaves the centre to the left and bolt 1 downwards.
    const double theta = r.aux2 * Pi_200 + Step_size(r) * Half_pi;
    const float radius = a < 300 ? static_cast<float>(a) * 0.7f : 210.0f;
    r.pos->x = static_cast<float>(b.play_w * 0.5f - std::cos(theta) * radius);
    r.pos->y = static_cast<float>(std::sin(theta) * radius + b.play_h * 0.5f);
    if (a < 600) {
        r.aux2 += 1.0f;
        if (a % (raw4 ? 5 : 3) == 0) {
            Bullet_rec& s = Blade_shot(b, r, 8);
            const double jitter = Rand_sym_double(Pi_50);
            s.angle = jitter + r.angle;
            s.speed = 0.0f;
            s.state = 1;
            s.draw_mode = 1.0f;
            s.value = b.Random_bullet_value();
            Sound(39);
        }
    } else {
        // The step grows by 0.01 a frame: 2 at age 700, a circle in 200 frames, and 5 at age 1000.
        // Summing the steps in aux2 keeps the orbit from jumping when the pace changes.
        r.aux2 += static_cast<float>(a - 600) / 100.0f + 1.0f;
        // Crosses replace the bullets from here. At a period of 10 each bolt's crosses keep one
        // slant; at 5 they alternate between two.
        if (a % (raw4 ? 10 : 5) == 0) Lay_cross(b, r.pos->x, r.pos->y, r.angle, 2000.0f, Blade_cross);
    }
}

}  // namespace

void Boss_control::Pattern_34_16() {
    const int t = body1->t;
    if (t == 0) {
        const Float_pair at = Boss_at(*this);
        const double angle = Rand_sym_double(Two_pi);
        Laser_rec& core = Blade(*this, at.x, at.y, angle, Blade_core);
        *core.vel = Float_pair{};
        core.draw_mode = 0.0f;
        core.value = Random_bullet_value();
        core.colour_override = 0;
        // These two must match the length and width that Blade sets, because Step_core shrinks and
        // regrows the core by them.
        Step_size(core) = 128.0f;
        core.aux2 = 23.0f;
        Sound(Sound_laser_2);
    }
    const int R = By_raw(*this, 15, 10);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1)
            r.speed += 0.02f;
        else if (r.state == 2 && r.frame % R == 0)
            Lay_cross(*this, r.pos->x, r.pos->y, r.angle, 2000.0f, Blade_cross);
    });
    Walk_lasers(*this, [&](int i, Laser_rec& r) {
        if (r.state == Blade_core)
            Step_core(*this, r);
        else if (r.state == Blade_cross)
            Step_cross(*this, i, r, 1.0f, Sound_shot_2);
        else if (r.state == Blade_bolt)
            Step_bolt(*this, r);
    });
}
