// Boss kind 36, later phases: darts that drop rings, layered bursts, splitting rings, weaving streams
// with bolt rings, the 900-frame cycle, the survival spray of long lasers, and the hunting bolts of
// the last phase. Only raw difficulty 4 takes the milder numbers.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser = 9;
constexpr int Sound_shot = 39;
constexpr int Sound_burst = 40;
constexpr int Sound_dash = 82;

// The left stream of phase 7 swings around this heading, -167.5 degrees; its partner swings around
// -10.
constexpr double Stream_left = -2.9234264970897637;  // -67 pi / 72

bool mild(const Boss_control& b) { return b.difficulty == 4; }

// A fresh bullet of the kind's usual make: graphic, colour override, state, draw mode, random value.
Bullet_rec& bullet(Boss_control& b, int graphic, int colour_override, int state, float draw_mode) {
    // The caller still has to set angle, speed and value. Where those use random draws, keep the
    // order in which they are written: swapping two draws hands each one the other's number.
    Bullet_rec& r = Fire(b, graphic).r;
    r.colour_override = colour_override;
    r.state = state;
    r.draw_mode = draw_mode;
    return r;
}

// A copy dropped by an object: fired at the boss, then moved onto the dropper.
Bullet_rec& copy_at(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = Fire_onto(b, graphic, x, y);
    return r;
}

// Phase 4's rings: each direction jittered by up to half a step, then its speed, then its value.
void jittered_ring(Boss_control& b, Bullet_rec& r, int i, int n, float base_speed, float speed_spread) {
    // With n = 20 the directions stand 18 degrees apart and the jitter reaches 9 either way, so
    // neighbours can touch but not change places, and the widest gap is 36 degrees.
    const double jitter = Rand_sym_double(Pi / n);
    r.angle = jitter + Two_pi / n * i;
    const float kick = Rand_sym_float(speed_spread);
    r.speed = base_speed + kick;
    r.value = b.Random_bullet_value();
}

}  // namespace

// State tells the two kinds of bullet apart: 0 is a dart that drops rings, 1 is a plain ring
// bullet that the walk skips. The boss's own rings and the darts run on separate timers, 30 and 70
// frames (50 and 100 on mild), and both fire at t = 0.
void Boss_control::Pattern_36_4() {
    const int t = body1->t;
    if (t % (mild(*this) ? 50 : 30) == 0) {
        const int n = mild(*this) ? 10 : 20;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 8).r;
            r.colour = 7;
            r.state = 1;
            jittered_ring(*this, r, i, n, 2.0f, 1.0f);
            r.draw_mode = 1.0f;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    if (t % (mild(*this) ? 100 : 70) == 0) {
        for (int j = 0; j < 5; ++j) {
            Bullet_rec& r = Fire(*this, 18).r;
            r.colour = 7;
            r.state = 0;
            // The offsets from the aimed direction come to +36, +108, 180, -108 and -36 degrees
            // for j = 0 to 4. The five darts are thus evenly spread with the aimed line in the
            // middle of a gap, so no dart flies straight along it.
            r.angle = Aim_from_boss(*this) - Pi - 0.8 * Pi + j * 0.4 * Pi;
            r.speed = 45.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const int m = mild(*this) ? 8 : 15;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The test uses the dart's own age, so a dart lays one ring every second frame. At speed
        // 45 the ring centres lie 90 apart.
        if (r.state != 0 || r.frame % 2 != 0) return;
        const float x = r.pos->x, y = r.pos->y;
        for (int k = 0; k < m; ++k) {
            Bullet_rec& s = copy_at(*this, 8, x, y);
            s.colour = 7;
            // State 1 keeps a dropped bullet out of this walk; with state 0 it would drop rings of
            // its own and the number of bullets would run away.
            s.state = 1;
            const double jitter = Rand_sym_double(Pi / m);
            s.angle = jitter + Two_pi / m * k;
            const float kick = Rand_sym_float(0.5f);
            s.speed = 1.0f + kick;
            s.draw_mode = 1.0f;
            s.value = Random_bullet_value();
            Sound(Sound_shot);
        }
    });
}

void Boss_control::Pattern_36_5() {
    const int c = body1->t % 20;
    // The base angle is drawn once per 20-frame cycle and kept in work[0], because the rings of
    // the later frames must line up with the first one.
    if (c == 0) body1->work[0] = Rand_sym_double(Two_pi);
    if (c % 3 == 0) {
        const int n = mild(*this) ? 12 : 24;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet(*this, 15, 0, 0, 1.0f);
            r.angle = body1->work[0] + Two_pi / n * i;
            // Rings leave at c = 0, 3, 6, 9, 12, 15 and 18 with speeds from 3.5 to 5.3. They share
            // their directions and each is faster than the one before, so the later rings catch up
            // with the earlier ones.
            r.speed = 3.5f + 0.1f * static_cast<float>(c);
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    if (c % 10 == 0) {
        // This runs at c = 0 and c = 10, with a base angle separate from work[0] so that the
        // aligned rings are not disturbed.
        body1->work[1] = Rand_sym_double(Two_pi);
        const int m = mild(*this) ? 6 : 12;
        for (int k = 0; k < m; ++k) {
            // One speed offset is drawn for a whole group of three, before its inner loop. The
            // three bullets, 3.6 degrees apart, therefore stay side by side, while the groups
            // drift apart at speeds between 1 and 3.
            body1->work[2] = Rand_sym_float(1.0f);
            for (int s = 0; s < 3; ++s) {
                Bullet_rec& r = bullet(*this, 3, 7, 0, 0.0f);
                r.angle = Two_pi / m * k + body1->work[1] + s * Pi / 50;
                r.speed = static_cast<float>(body1->work[2]) + 2.0f;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot);
            }
        }
    }
}

void Boss_control::Pattern_36_6() {
    const int t = body1->t;
    if (t % (mild(*this) ? 20 : 10) == 0) {
        const int n = mild(*this) ? 10 : 20;
        // The ring's base swings between -90 and +90 degrees and takes 2000 frames for a full
        // swing: it is 0 at t = 0 and +90 degrees at t = 500.
        const double base = Half_pi * std::sin(t * Pi / 1000);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet(*this, 17, 7, 0, 0.0f);
            r.angle = base + Two_pi / n * i;
            r.speed = 3.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        // The equality makes each bullet split once, at age 40.
        if (r.state != 0 || r.frame != 40) return;
        const float x = r.pos->x, y = r.pos->y;
        const double angle = r.angle;
        for (int j = 0; j < 2; ++j) {
            Bullet_rec& s = copy_at(*this, 17, x, y);
            s.colour_override = 7;
            // The children keep state 0, so they split again at their own age 40. One bullet
            // becomes 2 after 40 frames, 4 after 80 and 8 after 120, which is why a small change
            // to the ring size or the delay has a large effect on the count.
            s.state = 0;
            // The two children leave about 25.7 degrees to either side of the parent's heading.
            s.angle = angle - Pi / 7 + j * Two_pi / 7;
            s.speed = 3.0f;
            s.draw_mode = 0.0f;
            s.value = Random_bullet_value();
        }
        bullets->Remove(i);
        Sound(Sound_shot);
    });
}

void Boss_control::Pattern_36_7() {
    const int t = body1->t;
    const int c = t % (mild(*this) ? 200 : 100);
    // The usual cycle has only 100 frames, so c never passes 99 and the streams run without a
    // break. On mild the cycle has 200 frames and the streams rest for the last 50.
    if (c <= 149 && t % 3 == 0) {
        for (int k = 0; k < 15; ++k) {
            // One volley lays out 15 successive phases of the sweep at once, so it comes out as a
            // fan. Volleys come every 3 frames, so their phases overlap: t = 0 covers 0 to 14 and
            // t = 3 covers 3 to 17. The sweep reaches 135 degrees either way and repeats every 100
            // frames.
            const int u = t + k;
            const double s = 0.75 * Pi * std::sin(u * Pi / 50);
            for (int side = 0; side < 2; ++side) {
                // The side doubles as the state, and the walk below reads it to turn the two
                // streams in opposite senses.
                Bullet_rec& r = bullet(*this, 15, 0, side, 1.0f);
                r.angle = side == 0 ? Stream_left - s : s - Pi / 18;
                r.speed = 8.0f;
                r.grace = 100;
                r.is_protected = 1;
                r.value = Random_bullet_value();
                if (side == 1) Flash(r);
            }
            Sound(Sound_shot);
        }
    }
    if (c == 0) {
        const int n = mild(*this) ? 100 : 130;
        for (int L = 0; L < 2; ++L) {
            for (int i = 0; i < n; ++i) {
                Laser_rec& l = Spawn_laser(*this).r;
                l.pos->x = body1->pos->x + (L == 0 ? 250.0f : -250.0f);
                l.pos->y = 0.0f;
                l.length = 10.0f;
                l.width = 10.0f;
                l.colour_override = L == 0 ? 0 : 7;
                l.angle = Two_pi / n * i;
                l.speed = mild(*this) ? 3.0f : 5.0f;
                l.hits_on = 1;
                l.draw_mode = L == 0 ? 1.0f : 0.0f;
                l.state = 0;
                l.is_protected = 0;
                l.value = Random_bullet_value();
                Sound(Sound_shot);
                Sound(Sound_laser);
            }
        }
    }
    const int scatter = mild(*this) ? 4 : 8;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0 && r.state != 1) return;
        const int a = r.frame;
        // This is a turn per frame of up to 15 degrees, not an offset. It adds up to zero over its
        // 32-frame period, so a bullet weaves around its first heading instead of curling away.
        // The 20 shifts the phase so that a new bullet starts turning at once, by about 10.6
        // degrees in its first step.
        const double weave = std::sin((a + 20) * Pi / 16) * Pi / 12;
        if (r.state == 0)
            r.angle -= weave;
        else
            r.angle += weave;
        // Colour and draw mode switch together every 20 frames: ages 0 to 9 have colour 0, 10 to
        // 29 colour 7, 30 to 49 colour 0 again.
        if ((a + 10) % 40 < 20) {
            r.colour_override = 0;
            r.draw_mode = 1.0f;
        } else {
            r.colour_override = 7;
            r.draw_mode = 0.0f;
        }
        // Which bullets scatter, and the scatter's colours, follow the pool's slots.
        if (a == 40 && i % 10 == 0) {
            const float x = r.pos->x, y = r.pos->y;
            for (int k = 0; k < scatter; ++k) {
                const Shot s = Fire(*this, 15);
                s.r.pos->x = x;
                s.r.pos->y = y;
                s.r.colour_override = s.i % 2 == 1 ? 7 : 0;
                // State 2 fails the walk's first test, so a scattered bullet flies straight, keeps
                // the colour of its slot and does not scatter again.
                s.r.state = 2;
                s.r.angle = Rand_sym_double(Two_pi);
                const float kick = Rand_sym_float(0.5f);
                s.r.speed = 1.2f + kick;
                s.r.draw_mode = 0.0f;
                s.r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        }
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 0) return;
        // The length climbs from 10 to about 510 by age 100 and then falls at the same rate.
        if (l.frame < 100)
            l.length += 5.0f;
        else
            l.length -= 5.0f;
    });
}

// One cycle runs through three attacks: random-speed rings during short hops (50 to 149), a spiral
// (250 to 499) and four layered bursts (600 to 750). The moves are handled first, so a change to
// an attack's frames needs the matching change up here.
void Boss_control::Pattern_36_8() {
    const int c = body1->t % 900;
    if (c >= 50 && c <= 149 && c % 5 == 0) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 2);
    if (c == 300 || c == 400) Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 100);
    // Each of these moves starts 10 frames after a burst; with a length of 40 it ends as the next
    // burst is due, such as 610 + 40 = 650.
    if (c == 610 || c == 660 || c == 710 || c == 760) {
        // Nothing fires in these frames, whether a point fits or not.
        for (int k = 0; k < 1000; ++k) {
            // Directions are drawn until a point 100 away falls in the strip between y = 30 and
            // 50. From y = 40 the sine must lie within 0.1 of zero, so the boss steps almost
            // sideways. If no try fits, it stays where it is.
            const double a = Rand_sym_double(Pi);
            const double x = body1->pos->x + 100.0 * std::cos(a);
            const double y = body1->pos->y + 100.0 * std::sin(a);
            if (x >= 20.0 && x <= play_w - 20.0 && y >= 30.0 && y <= 50.0) {
                Start_body_move(static_cast<float>(x), static_cast<float>(y), 40, *body1);
                break;
            }
        }
    }
    if (c >= 50 && c < 150 && c % 5 == 0) {
        body1->work[0] = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 20 : 40;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet(*this, 17, 7, 0, 0.0f);
            r.angle = body1->work[0] + Two_pi / n * i;
            // Speeds run from 1 to 4, so each ring spreads into a broad band.
            const float kick = Rand_sym_float(1.5f);
            r.speed = 2.5f + kick;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    if (c >= 250 && c < 500) {
        const int u = c - 250;
        const int n = mild(*this) ? 5 : 10;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet(*this, 17, i % 2 == 1 ? 7 : 1, 0, 0.0f);
            // The square makes the spiral turn faster and faster: the step from u to u + 1 is (2u
            // + 1) * pi / 1000. It is 0.18 degrees at first and 35.8 at u = 99, where ten arms 36
            // degrees apart seem to stand almost still before appearing to turn the other way.
            r.angle = u * u * Pi / 1000 + Two_pi / n * i;
            r.speed = static_cast<float>(u) / 500.0f + 3.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    if (c == 600 || c == 650 || c == 700 || c == 750) {
        const int m = mild(*this) ? 30 : 60;
        const float step = mild(*this) ? 0.5f : 0.9f;
        for (int j = 0; j < m; ++j) {
            for (int i = 0; i < 10; ++i) {
                Bullet_rec& r = bullet(*this, 17, i == 9 ? 1 : 7, 0, 0.0f);
                r.angle = Aim_from_boss(*this) + Two_pi / m * j;
                // The ten layers share their directions, so each direction becomes a line that
                // stretches as it flies. Speeds go from 1 to 9.1, or to 5.5 on mild, and the
                // fastest layer has its own colour.
                r.speed = 1.0f + static_cast<float>(i) * step;
                r.value = Random_bullet_value();
                if (j == 0 && i == 0) Flash(r);
                Sound(Sound_shot);
            }
        }
    }
}

void Boss_control::Pattern_36_9() {
    const int t = body1->t;
    if (t == 0) {
        // work[0] is the heading of the sweep and work[1] the number of frames one full turn
        // takes. Both must be set before the division below runs for the first time.
        body1->work[0] = -Half_pi;
        body1->work[1] = 700.0;
    }
    // The turn shortens by a quarter frame per frame, from 700 to 600 by t = 480, so the sweep
    // speeds up.
    if (t >= 81) body1->work[1] -= 0.25;
    body1->work[0] += Two_pi / body1->work[1];
    for (int k = 0; k < 3; ++k) {
        Laser_rec& l = Spawn_laser(*this).r;
        const int dx = Rand_sym_int(20);
        l.pos->x = body1->pos->x + static_cast<float>(dx);
        const int dy = Rand_sym_int(20);
        l.pos->y = body1->pos->y + static_cast<float>(dy);
        l.length = 200.0f;
        l.width = 10.0f;
        l.graphic = 16;
        l.colour_override = 7;
        const double spread = Rand_sym_double(Pi / 20);
        l.angle = body1->work[0] + spread;
        const float kick = Rand_sym_float(20.0f);
        l.speed = 35.0f + kick;
        l.hits_on = 1;
        l.draw_mode = 0.0f;
        // Only state 1 lasers drop bullets; all three lasers of every third frame, or sixth on
        // mild, get it.
        l.state = t % (mild(*this) ? 6 : 3) == 0 ? 1 : 0;
        l.is_protected = 0;
        l.value = Random_bullet_value();
        // A starting age between 0 and 20 spreads out the drops, which depend on the age. Without
        // it the three lasers of a frame would drop in step.
        const int age = Rand_sym_int(10);
        l.frame = 10 + age;
        Flash(body1->pos->x, body1->pos->y, 7);
        Sound(Sound_shot);
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1 || l.frame % 10 != 2) return;
        Bullet_rec& r = copy_at(*this, 3, l.pos->x, l.pos->y);
        r.colour_override = 7;
        r.state = 2;
        r.angle = l.angle;
        r.speed = 0.0f;
        r.draw_mode = 0.0f;
        r.is_protected = 1;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
    });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // Dropped bullets lie still until their age comes within 100 frames of a full turn, so at
        // work[1] = 600 they start after 500 frames. The limit is shared and keeps falling, so
        // bullets laid later wait less, and one that has started goes on gaining speed.
        if (r.state == 2 && r.frame > body1->work[1] - 100.0) r.speed += 0.01f;
    });
}

void Boss_control::Pattern_36_10() {
    const int t = body1->t;
    if (t % (mild(*this) ? 320 : 160) == 0) {
        for (int k = 0; k < 2; ++k) {
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = *body1->pos;
            l.length = 50.0f;
            l.width = 50.0f;
            l.graphic = 76;
            l.colour_override = Rand_upto(7);
            l.angle = Rand_sym_double(Two_pi);
            // The drawn angle and the direction of travel are kept apart, so the laser can spin
            // while it glides. The first pair sets out to the right and to the left.
            l.use_move_angle = 1;
            l.move_angle = k * Pi;
            l.speed = 1.5f;
            l.hits_on = 1;
            l.draw_mode = 0.0f;
            l.state = 1;
            l.is_protected = 1;
            l.value = Random_bullet_value();
            Flash(body1->pos->x, body1->pos->y, l.colour_override);
            Sound(Sound_burst);
        }
    }
    if (t % (mild(*this) ? 80 : 40) == 0) {
        const double d = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 20 : 50;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = bullet(*this, 3, 0, 0, 1.0f);
            r.angle = d + Two_pi / n * i;
            r.speed = 1.0f;
            r.is_protected = 1;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1) return;
        const int a = l.frame;
        const int m = a % 300;
        // In these frames the course is frozen and the laser lies along it. The lock comes at 90
        // and the dash at 100, which leaves 10 frames to see where it will go.
        const bool dashing = m >= 90 && m < 125;
        l.angle += Pi / 50;
        if (a % 5 == 0) l.colour_override = Rand_upto(7);
        // The first 50 frames test the full age, not the cycle, so only a new laser keeps its
        // sideways course; in later cycles it tracks the player there too.
        if (a < 50 || dashing) {
            l.angle = l.move_angle;
        } else {
            const Float_pair p = Player_at(*this);
            l.move_angle = static_cast<double>(Atan2_float(p.y - l.pos->y, p.x - l.pos->x));
        }
        if (m == 50) l.speed = 0.0f;
        if (m == 100) Sound(Sound_dash);
        // Five steps take the width from 50 to 10 and the length from 50 to 450. The steps at 120
        // to 124 must undo exactly this, or each dash would leave the laser thinner and longer.
        if (m >= 100 && m <= 104) {
            l.speed = 30.0f;
            l.width -= 8.0f;
            l.length += 80.0f;
        }
        if (m >= 120 && m <= 124) {
            l.speed = 0.0f;
            l.width += 8.0f;
            l.length -= 80.0f;
        }
        if (m == 130) l.speed = 1.5f;
        if (!dashing) {
            const int dx = Rand_sym_int(10);
            const int dy = Rand_sym_int(10);
            Bullet_rec& s =
                copy_at(*this, 76, l.pos->x + static_cast<float>(dx), l.pos->y + static_cast<float>(dy));
            s.colour_override = Rand_upto(7);
            s.state = 2;
            s.angle = Rand_sym_double(Two_pi);
            s.scale = 0.75;
            s.speed = 0.0f;
            s.draw_mode = 0.0f;
            s.is_protected = 1;
            s.value = Random_bullet_value();
            if (a % 5 == 0) Sound(Sound_shot);
        }
    });
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 2) return;
        const int age = r.frame;
        if (age < 60) {
            r.angle += Pi / 50;
            // Scale and alpha both reach zero at age 60, as 0.0125 * 60 = 0.75 and 4.25 * 60 =
            // 255, so the removal there is not visible.
            r.scale = 0.75 - 0.0125 * age;
            r.alpha = static_cast<float>(255.0 - 4.25 * age);
        } else if (age == 60) {
            bullets->Remove(i);
        }
    });
}
