// Boss kind 29: hair-line lasers that swell, hit and shrink away; bullets thrown up that fall back; fans
// whose arms sweep across the field; bullets that halt at the edge and come back at the player; corner
// lasers that turn what they cross into falling bullets; and a contact circle around the boss.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

// These numbers go straight to Sound(); Sound_bullet_del, declared further down, belongs to the
// same set.
constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_laser_3 = 9;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;

// The speed and vertical drift a halted bullet keeps for its restart.
float& saved_speed(Bullet_rec& r) { return r.work3; }
// Both accessors are plain views of work3 and work4, so those two fields must not be reused while
// a bullet is between its halt and its restart, or it would set off again with the wrong motion.
float& saved_vy(Bullet_rec& r) { return r.work4; }

// A bullet fired at the boss and moved at once onto (x, y).
Bullet_rec& shot_at(Boss_control& b, int graphic, float x, float y) {
    Bullet_rec& r = Fire_onto(b, graphic, x, y);
    return r;
}

// A laser at (x, y) that stands still and is drawn additively; the caller sets the rest.
Laser_rec& beam_at(Boss_control& b, float x, float y) {
    Laser_rec& l = Spawn_laser(b).r;
    l.pos->x = x;
    l.pos->y = y;
    l.speed = 0.0f;
    l.draw_mode = 1.0f;
    return l;
}

// A fan of n from the boss in colour 5, angle_of(i) giving bullet i's heading; the first flashes. A
// negative alpha leaves the bullets as fired.
template <class Angle>
void fan(Boss_control& b, int n, float speed, int state, Angle&& angle_of, float alpha = -1.0f) {
    // angle_of(i) is called once per bullet, before that bullet's value is drawn, so an angle_of
    // that drew random numbers would shift the sequence for the bullets after it. With n of 0
    // nothing is fired or played.
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 3).r;
        r.angle = angle_of(i);
        r.speed = speed;
        r.state = state;
        r.draw_mode = 1.0f;
        if (alpha >= 0.0f) r.alpha = alpha;
        r.colour = 5;
        r.value = b.Random_bullet_value();
        if (i == 0) Flash(r);
        Sound(Sound_shot);
    }
}

// A grey bullet of graphic 7 drawn in colour 0 at (x, y): what the lasers and the contact circle turn
// bullets into.
void grey_shot(Boss_control& b, float x, float y, double angle, float speed, int state) {
    // The state decides the bullet's later life in the pattern that made it. It must differ from 1
    // where convert_touched is in use, since that converts state 1 bullets and would convert this
    // one again.
    Bullet_rec& n = shot_at(b, 7, x, y);
    n.angle = angle;
    n.speed = speed;
    n.state = state;
    n.draw_mode = 0.0f;
    n.colour = 0;
    n.colour_override = 0;
    n.value = b.Random_bullet_value();
}

// A long hair line from (x, y) that turns harmful only while swell_line says so.
Laser_rec& hair_line(Boss_control& b, float x, float y, double angle, int state) {
    // The line starts 2 wide with hits_on at 0, which is the state swell_line expects: it adds to
    // and takes from this width rather than setting it, so a different start carries through to
    // the end.
    Laser_rec& l = beam_at(b, x, y);
    l.length = 1500.0f;
    l.width = 2.0f;
    l.angle = angle;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    l.state = state;
    l.is_protected = 1;
    l.value = b.Random_bullet_value();
    return l;
}

// A hair line's life from the age `start`: it swells for 5 frames, hurts for 20 (bursting as it
// begins), thins away for 20 and goes at start + 45.
template <class Burst>
void swell_line(Boss_control& b, int i, Laser_rec& l, int start, float thin, Burst&& burst) {
    // The width is changed step by step, so every age must be run once. From 2 it grows by 5 × 2.6
    // to 15; a thin of 0.65 over 20 frames takes off 13 and ends at 2 again, while 0.43333334
    // takes off about 8.7 and ends near 6.3.
    const int k = l.frame;
    if (k >= start && k <= start + 4) l.width += 2.6f;
    if (k >= start + 5 && k <= start + 24) {
        l.hits_on = 1;
        Sound(Sound_shot_1);
    }
    // The burst runs 40 frames before the line is removed, so it may still read the line's
    // position.
    if (k == start + 5) burst();
    if (k >= start + 25 && k <= start + 44) l.width -= thin;
    if (k == start + 45) b.lasers->Remove(i);
}

// A short still line at a random angle, a spark where a bullet breaks (phases 4 and 6); the angle is
// drawn before the value.
void spark(Boss_control& b, float x, float y, float length, float width) {
    // State 0 is what the laser walks of phases 4 and 6 hand to spark_life; a spark with another
    // state would not be thinned or removed there.
    Laser_rec& l = beam_at(b, x, y);
    l.length = length;
    l.width = width;
    l.angle = Rand_sym_double(Two_pi);
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    l.state = 0;
    l.is_protected = 0;
    l.value = b.Random_bullet_value();
}

// A spark's life: it hurts while it widens for 10 frames, and thins away from 15 to 20.
void spark_life(Boss_control& b, int i, Laser_rec& l) {
    // The width gains 10 × 0.5 and loses 5 × 1.0, so a spark ends as wide as it began: 0 to 5 to 0
    // in phase 4, 2 to 7 to 2 in phase 6. hits_on stays set between the two steps, so it covers
    // ages 0 to 14.
    const int k = l.frame;
    if (k <= 9) {
        l.width += 0.5f;
        l.hits_on = 1;
    }
    if (k >= 15 && k <= 19) {
        l.hits_on = 0;
        l.width -= 1.0f;
    }
    if (k == 20) b.lasers->Remove(i);
}

// The contact circle on the boss: it opens over the first 100 frames, then the player's touch sets off
// the bursts.
void contact(Boss_control& b, float radius) {
    const int t = b.body1->t;
    if (t == 0) {
        b.contact_on = 1;
        Sound(Sound_laser_0);
    }
    // Callers pass a radius that goes on growing with t, and this test freezes it at its value for
    // t = 99; a radius of t + 10 stays at 109 from then on. The circle is moved onto the boss
    // before Contact_burst runs, so the burst works with this frame's place.
    if (t <= 99) b.contact_circle.r = radius;
    *b.contact_circle.centre = Boss_at(b);
    b.Contact_burst();
}

// A stream bullet a hitting laser touches is replaced by one of graphic 7 drawn in colour 0; the touched
// bullet goes at once, so a second laser in the same frame cannot touch it again.
template <class Replace>
void convert_touched(Boss_control& b, const Laser_rec& l, Replace&& replace) {
    // The upper bound is read again on every pass, so bullets made by replace can come up in this
    // same loop. They are passed over because they carry a state other than 1; giving them state 1
    // would let one laser convert its own output over and over.
    for (int j = 0; j <= b.bullets->Highest_used(); ++j) {
        Bullet_rec& r = b.bullets->Rec(j);
        if (r.active < 1 || r.state != 1) continue;
        if (!Hit_circle_quad(*l.hit_quad, *b.bullets->Make_hit_circle(j))) continue;
        // The position is handed over by value and the old bullet removed last, so the replacement
        // is made while the touched bullet still holds its slot.
        replace(r.pos->x, r.pos->y);
        Sound(Sound_shot_1);
        b.bullets->Remove(j);
    }
}

}  // namespace

// Every 200 frames a column of hair lines is laid down around one random centre. Each line drifts
// and turns slowly, and when it swells it throws bullets upwards that gravity brings back.
void Boss_control::Pattern_29_0() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 200;
    const float W = play_w, H = play_h;
    if (a == 0) {
        // The second bound is negative (-6 on this field) and the ordered clamp turns it into +6.
        body1->work[0] = Rand_sym_float(W / 2.0f - 50.0f);
        body1->work[1] = Rand_sym_float(H / 10.0f - 50.0f);
    }
    // One line is laid every second frame while a is at most 9 * L + 23. At level 3 that is a = 0
    // to 50, which makes 26 lines; at level 0 it is a = 0 to 22, which makes 12.
    if (a % 2 == 0 && a <= 9 * L + 23) {
        // The draws go into named locals because their order fixes what each later draw returns.
        // Moved into an argument list they would be evaluated in an unspecified order.
        const int K = Rand_sym_int(500);
        const int jx = Rand_sym_int(50);
        const int jy = Rand_sym_int(50);
        const float vx = Rand_sym_float(0.5f);
        const float vy = Rand_sym_float(0.5f);
        const double angle = Rand_sym_double(Two_pi);
        const double x = jx + (body1->work[0] + W / 2.0f);
        const double y = jy + (body1->work[1] + H / 10.0f) + 7 * a;
        Laser_rec& l =
            hair_line(*this, static_cast<float>(x), static_cast<float>(y), angle, a % 4 == 0 ? 2 : 1);
        l.vel->x = vx;
        l.vel->y = vy;
        // This is the turn per frame. With K = 0 it is a full circle in 5000 frames, or about 10
        // degrees over the 140 frames a line lives. K varies it from line to line, and the 5000
        // keeps the divisor well above zero.
        l.aux1 = static_cast<float>(Two_pi / (K + 5000));
        Sound(Sound_laser_2);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 1) r.vel->y += 0.04f;
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        swell_line(*this, i, l, 95, 0.65f, [&] {
            (void)Rand_sym_double(Two_pi);  // drawn and never used; the sequence keeps it
            for (int n = 0; n < L + 3; ++n) {
                // The heading is centred on -Half_pi, which points up because y grows downwards,
                // so the bullets leave into the upper half and the pull on vel->y brings them
                // down.
                const double angle = Rand_sym_double(Half_pi) - Half_pi;
                const float speed = Rand_sym_float(1.0f) + 3.0f;
                Bullet_rec& r = shot_at(*this, 3, l.pos->x, l.pos->y);
                r.angle = angle;
                r.speed = speed;
                r.state = 1;
                r.draw_mode = 1.0f;
                r.grace = 200;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        });
        if (l.state == 1)
            l.angle -= l.aux1;
        else
            l.angle += l.aux1;
    });
}

// A cycle of 1100 frames: a fan at the player, a sweep that opens and then holds, and the mirror
// image of both. All the bullets weave, and those of the aimed fans stop at the edge, wait 50
// frames and fly at the player again.
void Boss_control::Pattern_29_1() {
    const int t = body1->t;
    const int L = level;
    const int m = t % 1100;
    // Taken at the start of each half cycle before it is read, so a restart cannot see an old one;
    // for the same reason no test can tell a kept aim from a fresh one: every read follows a set.
    if (m == 0 || m == 600) kept.kind_29.stored_aim = Aim_from_boss(*this);
    // R is the sweep per frame and rises with the level. At level 3 it is 1.25 × Pi / 100, or 2.25
    // degrees, so a sweep of 100 frames covers 225 degrees.
    const double R = (5.0 * Pi / 4.0) / (130 - 10 * L);
    const double S = kept.kind_29.stored_aim;
    auto volley = [&](auto&& angle_of, float speed, int state) {
        fan(*this, 7, speed, state, angle_of, 150.0f);
    };
    // The arms start almost together and spread by i * Pi / 700 a frame. After 100 frames the
    // formula gives -Pi / 60 - 100 * R - i * Pi / 7, exactly the heading held from m = 400, so the
    // fan passes from sweeping to standing without a jump. Changing one formula means changing the
    // other.
    if (m >= 301 && m <= 399)
        volley([&](int i) { return -Pi / 60.0 - (m - 300) * (R + i * Pi / 700.0); }, 7.0f, 1);
    if (m >= 400 && m <= 499) volley([&](int i) { return -Pi / 60.0 - 100.0 * R - i * Pi / 7.0; }, 7.0f, 1);
    // This mirrors the first sweep left to right: -3 degrees becomes 183 and the signs of the turn
    // and the spread flip. State 2 makes the bullets weave the opposite way too.
    if (m >= 800 && m <= 899)
        volley([&](int i) { return 61.0 * Pi / 60.0 + (m - 800) * (R + i * Pi / 700.0); }, 7.0f, 2);
    if (m >= 900 && m <= 999)
        volley([&](int i) { return 61.0 * Pi / 60.0 + 100.0 * R + i * Pi / 7.0; }, 7.0f, 2);
    const float aimed_speed = static_cast<float>(L + 4);
    // The arms are about 25.7 degrees apart and the first is 24 degrees off the stored aim, so the
    // second passes within 2 degrees of it. At level 3 the volley lasts 100 frames at speed 7, at
    // level 0 it lasts 40 at speed 4.
    if (m <= 20 * L + 39) volley([&](int i) { return S + 2.0 * Pi / 15.0 - i * Pi / 7.0; }, aimed_speed, 3);
    if (m >= 600 && m <= 20 * L + 639)
        volley([&](int i) { return S - 2.0 * Pi / 15.0 + i * Pi / 7.0; }, aimed_speed, 4);

    const float W = play_w, H = play_h;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int s = r.state;
        // The turn has a period of 20 frames. Over ten frames it adds up to about 114 degrees and
        // the next ten take it back, so a bullet weaves but keeps its mean course.
        const double w = static_cast<float>(std::sin(r.frame * Pi / 10.0)) * Pi / 10.0;
        if (s == 1 || s == 3) r.angle += w;
        if (s == 2 || s == 4) r.angle -= w;
        if (s == 3 || s == 4) {
            const Float_pair p = *r.pos;
            // s was read before this change, so the new state counts from the next walk. Setting
            // frame to 0 makes the test for 50 below measure time since the halt. States 5 and 6
            // neither weave nor meet this edge test, so a restarted bullet is not stopped a second
            // time.
            if (p.x >= W || p.x < 0.0f || p.y >= H || p.y < 0.0f) {
                r.graphic = 10;
                r.speed = 0.0f;
                r.state = s + 2;
                r.frame = 0;
            }
        } else if ((s == 5 || s == 6) && r.frame == 50) {
            const double aim = Aim_from(*this, r.pos->x, r.pos->y);
            // The scatter bound widens with the level: Pi / 110, about 1.6 degrees, at level 0 and
            // Pi / 20, or 9 degrees, at level 3. The aim is taken now, from the halted bullet to
            // the player, not from the heading it was fired with.
            const double scatter = Rand_sym_double(Pi / (110 - 30 * L));
            r.graphic = 15;
            r.alpha = 255.0f;
            r.angle = aim + scatter;
            r.speed = 2.5f;
            Sound(Sound_shot_1);
        }
    });
}

// Hair lines are dropped on the player's current place at random angles and stay there, so the
// player has to move on before they swell. Each one gives off a ring of bullets as it turns
// harmful.
void Boss_control::Pattern_29_2() {
    const int t = body1->t;
    const int L = level;
    const int a = t % 200;
    const int d = 7 * L;
    // A line every fifth frame gives 4 * L + 9 of them per 200 frames, which is 21 at level 3.
    if (a % 5 == 0 && a <= 20 * L + 40) {
        const Float_pair p = Player_at(*this);
        const double angle = Rand_sym_double(Pi);
        hair_line(*this, p.x, p.y, angle, 1);
        Sound(Sound_shot);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        // A higher level shortens the warning. Lines turn harmful at age 71 - 7 * L, so after 71
        // frames at level 0 and 50 at level 3.
        swell_line(*this, i, l, 66 - d, 0.43333334f, [&] {
            const int n = L + 2;
            const double base = Ring_base();
            for (int j = 0; j < n; ++j) {
                const float speed = Rand_sym_float(1.0f) + 2.0f;
                Bullet_rec& r = shot_at(*this, 3, l.pos->x, l.pos->y);
                r.angle = Ring_angle(base, j, n);
                r.speed = speed;
                r.state = 0;
                r.draw_mode = 1.0f;
                r.colour = 1;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        });
    });
}

// Fans sweep in from alternate sides, and twice in each 600 frames a set of lasers from a top
// corner turns the stream bullets they cross into falling ones. Stream bullets are in state 1,
// converted ones in state 0.
void Boss_control::Pattern_29_3() {
    const int t = body1->t;
    const int L = level;
    contact(*this, static_cast<float>(t + 10));
    const int m = t % 600;
    // The arms leave together at 27 degrees and part by i * Pi / 700 a frame, so by m = 149
    // neighbours are about 38 degrees apart. The fan at m = 300 mirrors this from 153 degrees.
    if (m <= 149)
        fan(*this, L + 4, 2.0f, 1, [&](int i) { return 3.0 * Pi / 20.0 - m * (Pi / 80.0 + i * Pi / 700.0); });
    if (m >= 300 && m <= 449)
        fan(*this, L + 4, 2.0f, 1,
            [&](int i) { return 17.0 * Pi / 20.0 + (m - 300) * (Pi / 80.0 + i * Pi / 700.0); });
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) r.vel->y += 0.03f;
    });
    if (m == 100 || m == 400) {
        const float ax = m == 100 ? play_w : 0.0f;
        const double first = m == 100 ? Pi : Half_pi;
        for (int j = 0; j < 7; ++j) {
            Laser_rec& l = beam_at(*this, ax, 0.0f);
            l.orbit = 1;
            l.anchor_x = ax;
            l.anchor_y = 0.0f;
            l.orbit_radius = 200.0f;
            // Seven beams cut the quarter circle facing into the field into eight gaps of 11.25
            // degrees. From the right corner they point at 168.75 down to 101.25 degrees, from the
            // left corner at 78.75 down to 11.25.
            l.orbit_angle = first - (j + 1) * Pi / 16.0;
            l.length = 1500.0f;
            l.width = 2.0f;
            l.hits_on = 0;
            // Worked out in double and stored: only the values said to be single precision are
            // computed in float (0.8 at level 3, not 0.79999995).
            l.hit_ratio = static_cast<float>(1.01 - 0.07 * L);
            l.state = 0;
            l.is_protected = 1;
            l.value = Random_bullet_value();
            Sound(Sound_laser_0);
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 0) return;
        const int k = l.frame;
        if (k >= 90 && k <= 94) l.width += 2.6f;
        if (k == 95) {
            l.hits_on = 1;
            Sound(Sound_laser_3);
        }
        if (k >= 105 && k <= 114) {
            l.hits_on = 0;
            l.width -= 1.3f;
        }
        if (k == 115) lasers->Remove(i);
        // hits_on is set at age 95 and cleared at 105 before this test is reached, so bullets are
        // converted on ages 95 to 104 and on no others.
        if (l.hits_on != 1) return;
        // Frozen bullets are converted too; what a conversion makes is in state 0 and stays as it is.
        convert_touched(*this, l, [&](float x, float y) {
            const double angle = Rand_sym_double(Half_pi) - Half_pi;
            const float speed = Rand_sym_float(1.0f) + 2.0f;
            grey_shot(*this, x, y, angle, speed, 0);
        });
    });
}

// Bullets are thrown up in volleys and all break at the same moment into a spark and two slower
// bullets. From level 2 these halt in mid-fall, grow a cross of two lasers and then go on falling.
void Boss_control::Pattern_29_4() {
    const int t = body1->t;
    const int L = level;
    contact(*this, 0.625f * static_cast<float>(t) + 10.0f);
    const int m = t % 350;
    // Ten volleys, at m = 200, 205 and so on to 245, with 3 * (L + 2) bullets in each; at level 3
    // that is 15 a volley and 150 in all.
    if (m >= 200 && m <= 245 && m % 5 == 0) {
        for (int n = 0; n < 3 * (L + 2); ++n) {
            const double angle = Rand_sym_double(Half_pi) - Half_pi;
            const float speed = Rand_sym_float(1.0f) + 3.0f;
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = angle;
            r.speed = speed;
            r.state = 1;
            r.grace = 200;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int k = r.frame;
        if (r.state == 1) {
            r.vel->y += 0.05f;
            // The break is tied to the cycle and not to the bullet's age, so at m = 320 the first
            // volley is about 120 frames old and the last about 75, and they go off at different
            // heights.
            if (m != 320) return;
            const float x = r.pos->x, y = r.pos->y;
            spark(*this, x, y, 200.0f, 0.0f);
            for (int c = 0; c < 2; ++c) {
                const double angle = Rand_sym_double(Pi / 3.0) - Half_pi;
                const float speed = Rand_sym_float(1.0f) + 2.0f;
                Bullet_rec& n = shot_at(*this, 7, x, y);
                n.angle = angle;
                n.speed = speed;
                n.state = L >= 2 ? 2 : 3;
                n.colour_override = 0;
                n.draw_mode = 0.0f;
            }
            Sound(Sound_shot_1);
            bullets->Remove(i);
        } else if (r.state == 2) {
            // The fall is left out for ages 200 to 299, so the value saved at 200 is the one the
            // bullet had after age 199 and nothing builds up while it hangs.
            if (k < 200 || k >= 300) r.vel->y += 0.03f;
            if (k == 200) {
                saved_speed(r) = r.speed;
                saved_vy(r) = r.vel->y;
                r.speed = 0.0f;
                r.vel->y = 0.0f;
                const double base = Rand_sym_double(Two_pi);
                for (int c = 0; c < 2; ++c) {
                    Laser_rec& l = beam_at(*this, r.pos->x, r.pos->y);
                    // Two lasers a quarter turn apart from one random base make the cross.
                    l.angle = base + c * Half_pi;
                    l.length = static_cast<float>(10 * L + 150);
                    l.width = 1.0f;
                    l.hits_on = 0;
                    l.hit_ratio = 0.6f;
                    l.state = 1;
                    l.colour_override = 0;
                    l.value = Random_bullet_value();
                    Sound(Sound_laser_0);
                }
            }
            if (k == 300) {
                r.speed = saved_speed(r);
                // The stored fall replaces what was added at the top of this branch on the same
                // frame, so the bullet goes on exactly as it was when it stopped.
                r.vel->y = saved_vy(r);
            }
        } else if (r.state == 3) {
            r.vel->y += 0.05f;
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int k = l.frame;
        if (l.state == 0) {
            spark_life(*this, i, l);
        } else if (l.state == 1) {
            // The cross widens from 1 to 7, hits from age 50 to 89 and is back at 1 before it is
            // removed at 95, shortly before the bullet at its centre starts to move again at age
            // 300.
            if (k >= 40 && k <= 49) l.width += 0.6f;
            if (k == 50) {
                l.hits_on = 1;
                Sound(Sound_shot_1);
            }
            if (k >= 90 && k <= 94) {
                l.hits_on = 0;
                l.width -= 1.2f;
            }
            if (k == 95) lasers->Remove(i);
        }
    });
}

namespace {

constexpr int Sound_bullet_del = 52;
constexpr int Block_graphic = 26;

// A falling block's look by its state: size, spin a frame, fall a frame and the age it splits at (-1:
// it never splits). States 6 and 7 are the eighths at levels 2 and 3 and the last quarters below.
struct Block_kind {
    float length, width;
    double spin;
    float fall;
    int split_age;
};

// States run 1, then 2 and 3, then 4 and 5 from level 2 on, then 6 and 7, then 8 and 9. Even
// states spin one way and odd ones the other. At level 3 one block becomes 2, 4, 16 and at last 64
// pieces; at level 2 it stops at 16 and below that at 4.
Block_kind block_kind(int state, int L) {
    const float slow = 0.007f + 0.001f * static_cast<float>(L);
    const float fast = 0.025f + 0.005f * static_cast<float>(L);
    const double sense = state % 2 == 0 ? 1.0 : -1.0;
    switch (state) {
        case 1:
            return {100.0f, 100.0f, Pi / 100.0, slow, 80};
        case 2:
        case 3:
            return {100.0f, 50.0f, sense * (Pi / 60.0), slow, 50};
        case 4:
        case 5:
            return {50.0f, 50.0f, sense * (Pi / 30.0), slow, 25};
        case 6:
        case 7:
            // split_block skips states 4 and 5 below level 2, so there 6 and 7 are the quarters of
            // 50 by 50. A split age of -1 does not match a frame counted up from 0.
            if (L >= 2) return {25.0f, 25.0f, sense * (Pi / 20.0), fast, L == 3 ? 25 : -1};
            return {50.0f, 50.0f, sense * (Pi / 20.0), fast, -1};
        default:
            return {12.0f, 12.0f, sense * (Pi / 20.0), fast, -1};
    }
}

// A block of a state at (x, y): the look every block keeps, its size from the table, and its value.
Laser_rec& block_at(Boss_control& b, float x, float y, int state) {
    // The value is not set here; both callers draw it after their own random numbers, and a new
    // caller has to do the same. With use_move_angle on, angle can spin the block while move_angle
    // keeps its course.
    const Block_kind k = block_kind(state, b.level);
    Laser_rec& l = beam_at(b, x, y);
    l.length = k.length;
    l.width = k.width;
    l.use_move_angle = 1;
    l.hits_on = 1;
    l.hit_ratio = 0.9f;
    l.state = state;
    l.draw_mode = 0.0f;
    l.is_protected = 0;
    l.grace = 100;
    l.graphic = Block_graphic;
    l.colour_override = 0;
    return l;
}

// A flashing cut line where a block splits.
void cut_line(Boss_control& b, float x, float y, double angle, float length) {
    Laser_rec& l = beam_at(b, x, y);
    l.angle = angle;
    l.length = length;
    l.width = 2.0f;
    l.hits_on = 0;
    l.hit_ratio = 0.6f;
    l.state = 0;
    l.is_protected = 0;
    l.value = b.Random_bullet_value();
}

// Splits block i: its cut lines, its children (which keep its angle and its fall), one sound, and the
// block goes.
void split_block(Boss_control& b, int i, Laser_rec& parent) {
    // Everything the children need is copied out first and the parent is removed last, so nothing
    // is read from it after its slot is given up.
    const int L = b.level;
    const float px = parent.pos->x, py = parent.pos->y;
    const double A = parent.angle, M = parent.move_angle;
    const float V = parent.vel->y;
    const int s = parent.state;
    auto child = [&](double place, double reach, double move_angle, float speed, int state) {
        const float x = static_cast<float>(px + reach * std::cos(place));
        const float y = static_cast<float>(py + reach * std::sin(place));
        Laser_rec& c = block_at(b, x, y, state);
        c.angle = A;
        c.move_angle = move_angle;
        c.speed = speed;
        c.vel->x = 0.0f;
        c.vel->y = V;
        c.value = b.Random_bullet_value();
    };
    if (s == 1) {
        cut_line(b, px, py, A, 400.0f);
        for (int k = 0; k < 2; ++k) {
            const float speed = Rand_sym_float(1.0f) + 2.0f;
            // The offset of 25 is half a child's width of 50, so the two halves of 100 by 50 fill
            // the parent's square of 100 by 100. They part in opposite directions, as k * Pi turns
            // both the place and the course.
            child(A + Half_pi + k * Pi, 25.0, M + k * Pi, speed, 2 + k);
        }
    } else if (s == 2 || s == 3) {
        cut_line(b, px, py, A + Half_pi, 200.0f);
        for (int k = 0; k < 2; ++k) {
            const float speed = Rand_sym_float(2.0f);
            // Here the cut runs across the length: the two pieces sit 25 either side of the centre
            // along the parent's angle, and both take the reversed course. Below level 2 they go
            // straight to states 6 and 7, which do not split again there.
            child(A + k * Pi, 25.0, M - Pi, speed, (L >= 2 ? 4 : 6) + k);
        }
    } else {
        // The four children all spin one way, chosen by the parent's slot.
        cut_line(b, px, py, A, 120.0f);
        cut_line(b, px, py, A + Half_pi, 120.0f);
        const int state = (s <= 5 ? 6 : 8) + (i % 2 == 0 ? 0 : 1);
        for (int k = 0; k < 4; ++k) {
            const float speed = Rand_sym_float(1.0f) + 2.0f;
            // The children sit on the parent's diagonals and their courses fan out at 22.5, 67.5,
            // 112.5 and 157.5 degrees from the parent's own.
            child(A + Pi / 4.0 + k * Pi / 2.0, 12.5, M + Pi / 8.0 + k * Pi / 4.0, speed, state);
        }
    }
    Sound(Sound_shot_1);
    b.lasers->Remove(i);
}

}  // namespace

// From frame 200 a large block enters every 50 frames, from the left and right top corners in
// turn. The laser walk spins it, speeds up its fall and splits it by age, while state 0 marks the
// cut lines the splits leave.
void Boss_control::Pattern_29_5() {
    const int t = body1->t;
    const int L = level;
    contact(*this, 1.125f * static_cast<float>(t) + 10.0f);
    const int a = t % 100;
    if (t >= 200 && (a == 0 || a == 50)) {
        const bool left = a == 0;
        // The speed is drawn for the left corner alone, so the two sides use up different amounts
        // of the random sequence.
        const float speed = left ? Rand_sym_float(1.0f) + 2.0f : 2.0f;
        const double angle = Rand_sym_double(Two_pi);
        Laser_rec& l = block_at(*this, left ? 0.0f : play_w, 0.0f, 1);
        l.move_angle = left ? 0.0 : Pi;
        l.speed = speed;
        l.angle = angle;
        l.value = Random_bullet_value();
        Sound(Sound_shot);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int k = l.frame;
        if (l.state == 0) {
            // A cut line grows from 2 to 10, hits on ages 5 to 9 and shrinks back to 2 by age 14.
            // It returns before the block code, which would otherwise look up a block kind for it.
            if (k <= 4) l.width += 1.6f;
            if (k == 5) l.hits_on = 1;
            if (k == 10) l.hits_on = 0;
            if (k >= 10) l.width -= 1.6f;
            if (k == 15) lasers->Remove(i);
            return;
        }
        if (l.state < 1 || l.state > 9) return;
        const Block_kind kind = block_kind(l.state, L);
        l.angle += kind.spin;
        l.vel->y += kind.fall;
        // This stays the last step, because split_block removes the laser that l refers to.
        if (k == kind.split_age) split_block(*this, i, l);
    });
}

// The boss goes to the top centre and its contact circle opens to about half the field's width.
// Bullets rise from below the field, and those that meet the circle burst into a spark and grey
// bullets that fall back.
void Boss_control::Pattern_29_6() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) Start_body_move(W / 2.0f, 0.0f, 50, *body1);
    contact(*this, W / 200.0f * static_cast<float>(t) + 10.0f);
    // The gap between bullets is 6 - L frames, so one comes every 3 frames at level 3 and every 6
    // at level 0.
    if (t >= 150 && t % (6 - L) == 0) {
        const float x = Rand_sym_float(W / 2.0f) + W / 2.0f;
        Bullet_rec& r = shot_at(*this, 3, x, H + 10.0f);
        r.angle = -Half_pi;
        r.speed = 0.0f;
        r.state = 1;
        r.draw_mode = 1.0f;
        r.colour = 2;
        r.value = Random_bullet_value();
        Flash(r);
        Sound(Sound_shot);
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 1) {
            r.speed += 0.03f;
            // The test uses the circle that contact() set earlier in this call, so contact() has
            // to run before this walk. The pieces are in state 2 and skip the test; in state 1
            // they would burst again at once inside the circle.
            if (!Hit_circle_circle(*bullets->Make_hit_circle(i), contact_circle)) return;
            const float x = r.pos->x, y = r.pos->y;
            spark(*this, x, y, static_cast<float>(30 * L + 110), 2.0f);
            for (int n = 0; n < 2 * L + 2; ++n) {
                const double angle = Rand_sym_double(Half_pi) - Half_pi;
                grey_shot(*this, x, y, angle, 2.0f, 2);
            }
            Sound(Sound_shot_1);
            bullets->Remove(i);
        } else if (r.state == 2) {
            r.vel->y += 0.01f;
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state == 0) spark_life(*this, i, l);
    });
}

// Columns of bullets start outside all four edges and are drawn into the boss, which removes them
// on touch.
void Boss_control::Pattern_29_7() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    contact(*this, static_cast<float>((0.5 * L + 1.0) * 62.5 / 100.0 * t + 10.0));
    // The four edges share one period through whole-number division. At level 3, P is 6 and they
    // fire at m = 0, 3, 1 and 4; at level 0, P is 18 and they fire at 0, 9, 4 and 13. The four
    // values must stay distinct, or the chain below would drop an edge.
    const int P = 18 - 4 * L;
    const int m = t % P;
    if (t >= 150 && (m == 0 || m == P / 2 || m == P / 4 || m == 3 * P / 4)) {
        float x, y;
        if (m == 0) {
            x = Rand_sym_float(W / 2.0f) + W / 2.0f;
            y = -20.0f;
        } else if (m == P / 2) {
            x = Rand_sym_float(W / 2.0f) + W / 2.0f;
            y = H + 20.0f;
        } else if (m == P / 4) {
            x = -20.0f;
            y = Rand_sym_float(H / 2.0f) + H / 2.0f;
        } else {
            x = W + 20.0f;
            y = Rand_sym_float(H / 2.0f) + H / 2.0f;
        }
        const Float_pair boss_at = Boss_at(*this);
        for (int i = 0; i < 20; ++i) {
            Bullet_rec& r = shot_at(*this, i % 2 == 0 ? 10 : 3, x, y);
            // The heading is fixed when the volley is made, so a column flies to where the boss
            // was then.
            r.angle = static_cast<double>(Atan2_float(boss_at.y - y, boss_at.x - x));
            r.speed = 0.0f;
            r.state = 0;
            r.draw_mode = 1.0f;
            r.alpha = 150.0f;
            r.colour = 5;
            r.frame = i;  // the volley sets off one bullet a frame, the last first
            r.is_protected = 1;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    // The boss swallows what reaches it, protected or not; its circle is the same for every bullet.
    const Point_obj* body = Out_boss_Hit(1);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        // All twenty start on one spot at rest. Bullet 19 reaches age 20 first and bullet 0 last,
        // and as they gain speed at the same rate the column draws out into a line.
        if (r.state == 0 && r.frame >= 20) r.speed += 0.1f;
        if (!Hit_circle_circle(*bullets->Make_hit_circle(i), *body)) return;
        Flash(r.pos->x, r.pos->y, 2);
        Sound(Sound_shot_1);
        bullets->Remove(i);
    });
}

// Fifty overlapping beams open into one broad blade on the boss, swing round with it and leave
// rows of resting bullets behind. Four such blades come in 1300 frames, the last two while the
// boss crosses the field.
void Boss_control::Pattern_29_8() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    const int m = t % 1300;
    switch (m) {
        case 0:
            Start_body_move(W / 2.0f, H / 2.0f, 30, *body1);
            break;
        case 600:
            Start_body_move(W / 2.0f - 150.0f, H / 2.0f - 100.0f, 30, *body1);
            break;
        case 700:
            Start_body_move(W / 2.0f + 150.0f, H / 2.0f, 150, *body1);
            break;
        case 900:
            Start_body_move(W / 2.0f + 150.0f, H / 2.0f - 100.0f, 30, *body1);
            break;
        case 1000:
            Start_body_move(W / 2.0f - 150.0f, H / 2.0f, 150, *body1);
            break;
        default:
            break;
    }
    auto beam = [&](double orbit_angle, int state, float hit_ratio, bool first) {
        const Float_pair at = Boss_at(*this);
        Laser_rec& l = beam_at(*this, at.x, at.y);
        l.orbit = 1;
        l.anchor_x = at.x;
        l.anchor_y = at.y;
        l.orbit_radius = 350.0f;
        l.orbit_angle = orbit_angle;
        l.length = 800.0f;
        l.width = 2.0f;
        l.hits_on = 0;
        l.hit_ratio = hit_ratio;
        l.alpha = 155.0f;
        l.state = state;
        l.is_protected = 1;
        l.value = Random_bullet_value();
        // One beam in fifty is marked through aux1. It alone lays the bullets and plays the
        // repeated sounds, which would otherwise come fifty times over.
        if (first) {
            l.aux1 = 1.0f;
            Sound(Sound_laser_0);
        }
    };
    // One beam a frame steps from -99 to about -81 degrees, centred on straight up. State 2 covers
    // the same arc from the other end and later turns the other way.
    if (m <= 49) beam(m * Pi / 500.0 - 11.0 * Pi / 20.0, 1, 0.6f, m == 0);
    if (m >= 300 && m <= 349) beam(-9.0 * Pi / 20.0 - (m - 300) * Pi / 500.0, 2, 0.6f, m == 300);
    if (m >= 600 && m <= 649) beam((m - 600) * Pi / 500.0 - 11.0 * Pi / 20.0, 1, 0.8f, m == 600);
    if (m >= 900 && m <= 949) beam(-9.0 * Pi / 20.0 - (m - 900) * Pi / 500.0, 2, 0.6f, m == 900);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The rows hang still for 200 frames and then gather speed, which leaves the sweep time to
        // finish before they move.
        if (r.state == 1 && r.frame > 200) r.speed += 0.03f;
    });
    // grow runs for 20 frames and shrink for 50, and both come to (L + 2) * 50, so the width
    // returns to 2. At level 3 that is 12.5 a frame up to 252, then 5 a frame down.
    const float grow = static_cast<float>(L + 2) * 50.0f / 20.0f;
    const float shrink = static_cast<float>(L + 2) * 50.0f / 50.0f;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        const int k = l.frame;
        const Float_pair at = Boss_at(*this);
        // The anchor is set again on every frame so that the beams stay on the boss while it
        // moves.
        l.anchor_x = at.x;
        l.anchor_y = at.y;
        if (k >= 40 && k <= 59) {
            l.hits_on = 1;
            l.width += grow;
        }
        // A hundred steps of Pi / 80 make 225 degrees. Beams born from m = 600 reach age 100 from
        // m = 700, just when the boss starts its slow crossing.
        if (k >= 100 && k <= 199) l.orbit_angle += l.state == 1 ? -Pi / 80.0 : Pi / 80.0;
        if (k >= 200 && k <= 249) {
            l.hits_on = 0;
            l.width -= shrink;
        }
        if (k == 250) lasers->Remove(i);
        if (l.aux1 != 1.0f) return;
        // A row is laid every 9 - 2 * L frames, so every 3 at level 3 and every 9 at level 0. Its
        // 20 bullets are 76 - 12 * L apart, which at level 3 is 40 units and reaches 760 from the
        // boss.
        if (k >= 100 && k <= 199 && k % (9 - 2 * L) == 0) {
            const double c = std::cos(l.orbit_angle), s = std::sin(l.orbit_angle);
            for (int n = 0; n < 20; ++n) {
                const int reach = (76 - 12 * L) * n;
                Bullet_rec& r = shot_at(*this, 3, static_cast<float>(l.anchor_x + reach * c),
                                        static_cast<float>(l.anchor_y + reach * s));
                // The heading is square to the beam and against its turn, so the rows later move
                // back over the ground the blade has swept.
                r.angle = l.state == 1 ? l.orbit_angle + Half_pi : l.orbit_angle - Half_pi;
                r.speed = 0.0f;
                r.state = 1;
                r.draw_mode = 1.0f;
                r.colour = 5;
                r.value = Random_bullet_value();
            }
        }
        if (k >= 70 && k <= 219 && k % 2 == 0) {
            Sound(Sound_shot);
            Sound(Sound_shot_1);
            Sound(Sound_bullet_del);
        }
    });
}

// Two mirrored fans stream without a break while branching lines strike at the player's place and
// scatter the stream bullets they touch.
void Boss_control::Pattern_29_9() {
    const int t = body1->t;
    const int L = level;
    contact(*this, static_cast<float>(t + 10));
    const int m = t % 300;
    // The level must stay below 4, as this divisor would reach zero. At level 3 the fans fire on
    // every frame, at level 0 on every fourth.
    if (m % (4 - L) == 0) {
        auto triple = [&](double base, double sense) {
            // Arms part by Pi / 900 for each step of m, so they leave as one at m = 0, stand about
            // 60 degrees apart at m = 299 and close up again when the cycle restarts.
            fan(*this, 3, 1.0f, 1, [&](int i) { return base + sense * (m * (Pi / 80.0 + i * Pi / 900.0)); });
        };
        triple(3.0 * Pi / 20.0, -1.0);
        triple(17.0 * Pi / 20.0, 1.0);
    }
    // A set comes every 60 frames at level 3 and every 120 at level 0. Each lives 75 frames, so at
    // level 3 two sets overlap.
    if (t % (20 * (6 - L)) == 0) {
        const Float_pair p = Player_at(*this);
        const double b = Rand_sym_double(Two_pi);
        Laser_rec& line = beam_at(*this, p.x, p.y);
        line.length = 15000.0f;
        line.width = 2.0f;
        line.angle = b;
        line.hits_on = 0;
        line.hit_ratio = 1.0f;
        line.state = 1;
        line.value = Random_bullet_value();
        Sound(Sound_laser_0);
        for (int k = 0; k < 4; ++k) {
            const float length = Rand_sym_float(100.0f) + 200.0f;
            const double turn = Rand_sym_double(Pi / 4.0);
            Laser_rec& l = beam_at(*this, p.x, p.y);
            l.length = length;
            l.width = 2.0f;
            // The four branches start from the long line's own angle b plus 45 degrees, step by
            // 22.5 and are then turned by a random amount, so they cross the line at the player's
            // place.
            l.angle = turn + k * Pi / 8.0 + b + Pi / 4.0;
            l.hits_on = 0;
            l.hit_ratio = 1.0f;
            l.state = 1;
            l.value = Random_bullet_value();
        }
    }
    const float scatter_speed = 0.3f * static_cast<float>(L) + 1.1f;
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        const int k = l.frame;
        if (k >= 60 && k <= 64) {
            l.width += 2.0f;
            l.hits_on = 1;
        }
        if (k == 60) Sound(Sound_laser_3);
        if (k >= 70 && k <= 74) {
            l.width -= 1.0f;
            l.hits_on = 0;
        }
        if (k == 75) lasers->Remove(i);
        // hits_on is set from age 60 and cleared at 70 above this test, so conversion runs for ten
        // frames. The grey bullets are in state 3, which convert_touched skips, so they stay as
        // made. Their speed is 1.1 at level 0 and 2.0 at level 3.
        if (l.hits_on != 1) return;
        convert_touched(*this, l, [&](float x, float y) {
            const double angle = Rand_sym_double(Two_pi);
            grey_shot(*this, x, y, angle, scatter_speed, 3);
        });
    });
}
