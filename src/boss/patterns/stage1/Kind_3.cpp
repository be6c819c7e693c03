// Boss kind 3: protected orbs (graphic 28) that the walk steers and flickers, shedding bullets and
// lasers.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// What an orb sheds leaves 5 px above it.
constexpr float Shed_dy = -5.0f;

// Sets just the fields the orbs of phases 0, 1 and 3 share; angle, speed and value are left to the
// caller. The state is how the walks later pick an orb out and tell one from another, so it has to
// match the numbers they test.
Bullet_rec& fire_orb(Boss_control& b, int state) {
    Bullet_rec& r = Fire(b, 28).r;
    r.state = state;
    r.is_protected = 1;
    return r;
}

}  // namespace

void Boss_control::Pattern_3_0() {
    const int t = body1->t;
    const int L = level;
    // The gap between orbs shrinks with the level: 170 frames at level 0, 130 at level 2. Older
    // orbs may still be in flight, which is why the drift is kept in the orb's own work3.
    if (t % (170 - 20 * L) == 0) {
        Bullet_rec& r = fire_orb(*this, 1);
        r.angle = -Half_pi;
        r.speed = 0.0f;
        r.colour_override = 0;
        r.work3 = Rand_sym_float(0.02f);  // its own sideways drift
        r.value = Bullet_value();
        Flash(r);
        Sound(39);
    }
    // The orb falls for 30 frames, then rises ever faster, drifting; from age 92 it sprinkles embers
    // that fall under a jittered gravity.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) {
            if (r.frame < 30) {
                r.vel->y += 0.15f;
            } else {
                // Thirty steps of 0.15 build a downward speed of 4.5, and this pull needs 45 steps
                // to cancel it. The orb therefore sinks until about age 74 and is rising at about
                // 1.8 when the embers start at 92.
                r.vel->y -= 0.1f;
                r.vel->x += r.work3;
            }
            Flicker(r, 30);
            if (r.frame >= 92 && r.frame % 2 == 0) {
                for (int k = 0; k <= L + 1; ++k) {
                    Bullet_rec& e = Shed(*this, 3, r, Shed_dy).r;
                    // The ember moves by its velocity alone, since its speed is 0: a random
                    // sideways push and no vertical part until the state 2 branch adds some.
                    e.vel->x = Rand_sym_float(2.0f);
                    e.vel->y = 0.0f;
                    const double jitter = Rand_sym_double(Half_pi);
                    e.angle = jitter + (r.angle + Pi);
                    e.draw_mode = 0.0f;
                    e.speed = 0.0f;
                    e.colour = k % 2 == 0 ? 3 : 4;
                    e.state = 2;
                    e.value = Alt_value(*this, k);
                    Sound(40);
                }
            }
        } else if (r.state == 2) {
            // Drawn afresh for each ember on each frame. The jitter is smaller than the constant,
            // so the pull stays between 0.025 and 0.075 and never turns upwards.
            const float g = Rand_sym_float(0.025f);
            r.vel->y += g + 0.05f;
        }
    });
}

void Boss_control::Pattern_3_1() {
    const int t = body1->t;
    const int L = level;
    // The orbs are fired on this one frame and not replaced later. Their states 1 and 2 set the
    // side they fly to and the phase of their swing.
    if (t == 0) {
        for (int i = 0; i < 2; ++i) {
            Bullet_rec& r = fire_orb(*this, i + 1);
            r.pos->x = play_w / 2.0f;
            r.pos->y = play_h / 2.0f;
            r.angle = i * Pi;
            r.speed = 3.0f;
            r.colour = 0;
            r.value = Bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    // The two orbs fly apart from the centre, stop, then swing up and down in opposite phase while
    // spraying back towards the middle.
    const int group = L >= 2 ? 3 : 2;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int age = r.frame;
        // The state gives the sign: +0.15 for state 1, 0.15 - 0.3 = -0.15 for state 2.
        if (age < 30) r.vel->x += 0.15f - 0.3f * static_cast<float>(r.state - 1);
        // Both parts of the motion, velocity and speed, have to be cleared; otherwise the orb
        // would go on drifting while the swing sets its height.
        if (age == 30) {
            r.vel->x = 0.0f;
            r.speed = 0.0f;
        }
        Flicker(r, 30);
        if (age < 92) return;
        // At age 92 the sine's argument is 0 for state 1 and pi for state 2, so both orbs start
        // from mid height without a jump and then part. A full swing takes 500 frames.
        const float swing = static_cast<float>(std::sin((250 * r.state + age - 342) * Pi / 250));
        r.pos->y = play_h / 2.0f + swing * (play_w / 2.0f - 20.0f);
        if (age % (8 - L) != 0) return;
        for (int k = 0; k < group; ++k) {
            Bullet_rec& s = Shed(*this, 15, r, Shed_dy).r;
            const double jitter = Rand_sym_double(4 * Pi / 5);
            s.angle = jitter + (r.angle + Pi);
            s.speed = 1.5f;
            s.draw_mode = 0.0f;
            s.colour = Rand_upto(5) + 1;
            s.value = Alt_value(*this, k);
        }
        Sound(40);
        // One faster bullet goes straight back along the orb's line, on top of the scattered
        // group.
        Bullet_rec& s = Shed(*this, 15, r, Shed_dy).r;
        s.angle = r.angle + Pi;
        s.speed = 2.5f;
        s.draw_mode = 1.0f;
        s.colour = Rand_upto(5) + 1;
        s.value = Bullet_value();
    });
}

void Boss_control::Pattern_3_2() {
    const int t = body1->t;
    const int L = level;
    const int c = t % 1000;
    // The two orbs rise along a second angle while the sprite faces away from the player.
    auto orb = [&](float drift, int state) {
        // The shot is kept whole because the aim needs the slot number as well as the record.
        const Shot s = Fire(*this, 28);
        Bullet_rec& r = s.r;
        r.use_move_angle = 1;
        r.move_angle = -Half_pi;
        r.angle = Angle_bullet_to_player(s.i) + Pi;
        r.vel->x = drift;
        r.state = state;
        r.speed = 3.0f;
        r.colour = 0;
        r.is_protected = 1;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(39);
    };
    if (t == 0) {
        orb(2.0f, 1);
    } else if (t == 25) {
        // This orb is 25 frames younger than the first, and as the walk goes by age, its stop and
        // its lasers come 25 frames later too.
        orb(-2.0f, 2);
    } else if (t >= 80 && c % 30 == 0) {
        // Rings start at t = 90. As 1000 is not a multiple of 30, the ring at c = 990 is followed
        // by another only 10 frames later, when c returns to 0.
        const int n = 5 * L + 15;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            // The jitter reaches a whole gap between neighbours either way, so bullets can bunch
            // up or change places.
            const double jitter = Rand_sym_double(Two_pi / n);
            r.angle = jitter + Two_pi * i / n;
            r.state = 0;
            r.speed = 2.5f;
            r.colour = i % 2 == 0 ? 4 : 5;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    const int lasers_per = L >= 2 ? 3 : 1;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        r.angle = Angle_bullet_to_player(i) + Pi;
        const int age = r.frame;
        if (age < 20) r.vel->x += 0.3f - 0.6f * static_cast<float>(r.state - 1);
        if (age == 20) {
            r.vel->x = 0.0f;
            r.vel->y = 0.0f;
            r.speed = 0.0f;
        }
        Flicker(r, 20);
        // At level 0 this passes at ages 74, 148 and so on. Age 74 only stores the aim, because of
        // the check for 82 below; the first lasers leave at 148, with the aim stored anew on that
        // frame.
        if (age < 32 || age % (74 - 8 * L) != 0) return;
        r.work3 = static_cast<float>(r.angle);  // the aim kept for the lasers
        if (age < 82) return;
        for (int k = 0; k < lasers_per; ++k) {
            const double spread = lasers_per == 1 ? 0.0 : k * Pi / 6 - Pi / 6;
            const Float_pair at = *r.pos;
            Laser_rec& l = Spawn_laser(*this).r;
            l.graphic = 18;
            l.colour = 3;
            *l.pos = at;
            l.length = 1.0f;
            l.width = 12.0f;
            // The orb faces away from the player, so adding pi turns the laser towards the player.
            // With three lasers the spread is -pi/6, 0 and pi/6.
            l.angle = r.work3 + Pi + spread;
            l.speed = static_cast<float>(L + 2);
            l.hits_on = 1;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 0;
            l.grace = 500;
            l.value = Bullet_value();
            Flash(l);
            Sound(7);
        }
    });
    // The lasers lengthen as they travel.
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 1) l.length += l.speed * 0.5f;
    });
}

void Boss_control::Pattern_3_3() {
    const int t = body1->t;
    const int L = level;
    const Float_pair boss = Boss_at(*this);
    if (t == 0) {
        for (int i = 0; i < 4; ++i) {
            Bullet_rec& r = fire_orb(*this, i + 1);
            r.angle = i * Half_pi;
            r.speed = 0.0f;
            r.colour = 0;
            r.grace = 999999999;  // never culled, however far the boss takes them
            r.value = Bullet_value();
            Flash(r);
            Sound(39);
        }
    }
    const Float_pair p = Player_at(*this);
    const double dx = static_cast<double>(boss.x) - p.x, dy = static_cast<double>(boss.y) - p.y;
    if (dx * dx + dy * dy < 10000.0 && t % 5 == 0) {
        // The player within 100 px of the boss (strictly): a ring of fast bullets.
        for (int k = 0; k < 10; ++k) {
            // Fired without fire_orb and with state 0, so these bullets share the orbs' graphic
            // but are not marked protected, and the orbit walk passes them by.
            Bullet_rec& r = Fire(*this, 28).r;
            const double jitter = Rand_sym_double(Pi / 5);
            r.angle = jitter + k * Pi / 5;
            r.state = 0;
            r.speed = 10.0f;
            r.colour = 0;
            r.value = Alt_value(*this, k);
            Flash(r);
            Sound(39);
        }
    }
    // The orbs keep their orbit in their own memo values: radius, angular speed and angle parameter.
    const int shots = L >= 1 ? 2 : 1;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state < 1 || r.state > 4) return;
        Flicker(r, 30);
        const int age = r.frame;
        float& radius = r.work3;
        float& spin = r.work4;
        float& phase = r.work5;
        // The three values build up from frame to frame, so they must start from zero on the orb's
        // first walk.
        if (age == 0) radius = spin = phase = 0.0f;
        // After these 100 frames the radius is 60 and the spin 2, which is one turn in 200 frames.
        if (age < 100) {
            radius += 0.6f;
            spin += 0.02f;
        } else {
            radius += 0.4f * static_cast<float>(std::sin(age * Pi / 1000));
            // The spin falls until age 400, passing through 0 to about -6.7, then climbs again, so
            // the orbs reverse their orbit. The radius grows until age 1000 and shrinks after it.
            spin -= 0.04f * static_cast<float>(std::sin(age * Pi / 400));
        }
        phase += spin;
        // A full turn is 400 units of phase, so 100 per state sets the four orbs a quarter turn
        // apart. They share one age, and so keep that spacing.
        const double theta = (phase - 100.0f * static_cast<float>(r.state)) * Pi / 200;
        r.pos->x = boss.x + static_cast<float>(std::sin(theta)) * radius;
        r.pos->y = boss.y + static_cast<float>(std::cos(theta)) * radius;
        // Points outwards from the boss; the shots below add pi and so head inwards.
        r.angle = static_cast<double>(Atan2_float(boss.y - r.pos->y, boss.x - r.pos->x)) + Pi;
        if (age < 92 || age % (6 - L) != 0) return;
        for (int k = 0; k < shots; ++k) {
            // Level 0 fires one shot straight at the boss's position; higher levels fire two,
            // turned off that line by pi/6 and pi/2.
            const double side = L == 0 ? 0.0 : k * Pi / 3 + Pi / 6;
            Bullet_rec& s = Shed(*this, 15, r, Shed_dy).r;
            s.angle = r.angle + Pi - side;
            s.speed = 2.0f;
            s.draw_mode = 0.0f;
            s.grace = 300;
            s.value = Alt_value(*this, k);
            Sound(40);
        }
    });
}
