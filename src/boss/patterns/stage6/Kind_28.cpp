// Boss kind 28: rings and sprays paired with light that the routines follow with their own geometry:
// a rising line that lifts the bullets it passes, glowing bodies that brake, bend or steer the bullets
// crossing them, a point that gathers every bullet and the player, and a last spell whose stages follow
// the boss's health and the time left.
#include "boss/patterns/Pattern_kit.h"
#include "effects/SCREEN_IMPACT.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_burst_1 = 11;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_charge_2 = 56;

constexpr int Rising_line_kind = 67;
constexpr int Glow_body_kind = 68;
constexpr int Gather_kind = 69;

// A bullet fired as graphic 1 and at once given its look; its colour shows in the spawn flash only.
Bullet_rec& coloured(Boss_control& b, int graphic, int colour = 2, int state = 0) {
    Bullet_rec& r = Fire(b, 1).r;
    r.colour = colour;
    r.state = state;
    // The vertical velocity is separate from speed and angle, and the patterns add their falls and
    // lifts to it frame by frame. It is cleared so that each bullet starts that sum from zero.
    r.vel->y = 0.0f;
    r.graphic = graphic;
    return r;
}

// The speed a bullet was fired with, which the bodies brake it from and let it recover to.
float& s2(Bullet_rec& r) { return r.work3; }

// What d1 to d3 mean depends on the kind: the rising line passes a direction and a speed first,
// the glowing body a rotation, a scale and an opacity.
void effect(int kind, float x, float y, double d1, double d2, double d3) {
    Singleton<Effect_main>::Get().Enter(kind, x, y, d1, d2, d3, 0.0);
}

// The line rising from below the field.
void rising_line(const Boss_control& b, double speed) {
    // The start, 100 px below the field, is repeated as a number in lift, which works out where
    // the line is instead of asking the effect. The two must be changed together.
    effect(Rising_line_kind, b.play_w / 2.0f, b.play_h + 100.0f, -Half_pi, speed, 2.0);
}

// One frame's picture of a glowing body: a fresh random rotation each time, the scale growing in over the
// first 20 frames.
void glow(float x, float y, int t, float grow, float full, double opacity) {
    const double spin = Rand_sym_double(Two_pi);
    // For a smooth join, 20 times grow must equal full, as it does for 0.1 with 2 and for 0.5 with
    // 10; otherwise the body jumps in size at t = 20.
    const float s = t < 20 ? static_cast<float>(t) * grow : full;
    effect(Glow_body_kind, x, y, spin, s, opacity);
}

// Whether a body of radius r2 about (cx, cy) meets the bullet's move of this frame.
bool touched(double cx, double cy, const Bullet_rec& r, double r1, double r2) {
    // Only speed and angle describe the move here; the vertical velocity is not passed on.
    return Hit_swept_circle_d(cx, cy, r.pos->x, r.pos->y, r1, r2, r.speed, r.angle);
}

// Inside a body a bullet brakes to a share of its speed; outside it recovers.
void brake(Bullet_rec& r, float share) {
    // The test comes before the subtraction, so the speed can dip up to 0.15 below the floor and
    // is set back by the next call. A bullet fired at 4 with share 10 settles between 0.25 and
    // 0.4. The floor must not be under 0.15, or the dip would turn the bullet round.
    if (r.speed >= s2(r) / share)
        r.speed -= 0.15f;
    else
        r.speed = s2(r) / share;
}
void recover(Bullet_rec& r) {
    // Recovery is three times slower than braking: from 0.4 back to 4 takes about 72 frames. The
    // last step may pass the fired speed by less than 0.05, and the next call sets it exactly.
    if (s2(r) > r.speed)
        r.speed += 0.05f;
    else
        r.speed = s2(r);
}

// A bullet inside a body shows its own colour and brakes; outside it takes the value colour again and
// recovers.
void brake_inside(Bullet_rec& r, bool inside, float share) {
    if (inside) {
        r.colour_override = 0;
        brake(r, share);
    } else {
        r.colour_override = -1;
        recover(r);
    }
}

// The turn of a bullet about a centre: towards its side of the line to the centre, or the other way.
bool inside_turn(Boss_control& b, const Bullet_rec& r, int i, float cx, float cy) {
    const double a = static_cast<double>(Atan2_float(cy - r.pos->y, cx - r.pos->x));
    const double p = b.Angle_bullet_to_point(cx, cy, i);
    // The angles are compared as plain numbers. With the centre straight to the right, a and p are
    // both 0: a bullet at -0.5 gives true and one at 0.5 gives false. Callers that add to the
    // angle on true and subtract on false therefore turn it towards the centre. The lower bound
    // stops 1.8 degrees short of half a turn.
    return r.angle <= a && r.angle > p - 3.141592653589 + 0.03141592653589;
}

// The rising band that rides the line: with u the line's frames plus 50 it spans e - 70 <= y < e - 50.
void lift(Bullet_rec& r, float H, int u, float kick) {
    // The factor 10 is the line's speed, so this fits only a line started with speed 10 at u = 50.
    // At u = 60 the line has reached the bottom edge and the band covers the 20 px from H - 70 up
    // to H - 50.
    const float e = H + 100.0f - 10.0f * static_cast<float>(u - 50);
    if (e - 70.0f <= r.pos->y && r.pos->y < e - 50.0f) {
        // The band is 20 px deep and moves 10 px a frame, so a bullet that hardly moves is kicked
        // on two frames running.
        r.vel->y -= kick;
        r.graphic = 21;
    }
}

// A ring bullet of the last spell: it starts without a fall and remembers its speed for the body's
// brake.
void spell_ring_shot(Boss_control& b, int graphic, int state, double angle, float mode, bool flash) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.colour = 2;
    r.state = state;
    r.vel->y = 0.0f;
    r.angle = angle;
    r.speed = 4.0f;
    // Taken after the speed is set. Brake and recover both measure against this value, so a ring
    // bullet without it would be pulled to whatever the field held.
    s2(r) = r.speed;
    r.draw_mode = mode;
    r.grace = 200;
    r.value = b.Random_bullet_value();
    if (flash) Flash(r);
    Sound(Sound_shot);
}

}  // namespace

// Rings leave on the first L + 8 frames of every 100 and fall under a steady pull. The line starts
// at frame 50, the frame on which lift expects it, and throws back up the bullets its band meets.
void Boss_control::Pattern_28_0() {
    const int t = body1->t;
    const int L = level;
    const int b = t % 100;
    if (b == 50) rising_line(*this, 10.0);
    if (b <= L + 7) {
        const int n = 2 * L + 9;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = coloured(*this, 3);
            // 4L + 18 is twice the ring's count, so the jitter is half a gap either way and each
            // bullet keeps to its own sector: with 9 bullets, 20 degrees about steps of 40.
            const double jitter = Rand_sym_double(Two_pi / (4 * L + 18));
            r.angle = jitter + Two_pi / n * i;
            const float s = Rand_sym_float(1.0f);
            r.speed = s + 2.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const float kick = 0.2f * static_cast<float>(L) + 1.4f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        // State 0 bullets gain this on every frame and the kick is 1.4 to 2.0, so one kick undoes
        // 35 to 50 frames of falling.
        r.vel->y += 0.03999999910593033f;
        lift(r, play_h, b, kick);
    });
}

// Bullets thrown upwards fall back and split twice by age, while others rise from the bottom edge.
// The state is the generation: 0 splits into two of state 1, each of those into four of state 2,
// and state 3 is the risers.
void Boss_control::Pattern_28_1() {
    const int t = body1->t;
    const int L = level;
    const float H = play_h;
    if (t % 50 == 0) {
        rising_line(*this, 30.0);
        for (int i = 0; i < L + 4; ++i) {
            Bullet_rec& r = coloured(*this, 19);
            const double spread = Rand_sym_double(Pi / 8);
            r.angle = spread - Half_pi;
            const float s = Rand_sym_float(1.0f);
            r.speed = s + 4.0f;
            r.grace = 100;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // The inner remainder restarts the spacing every 50 frames, so at level 0 the risers come at
    // 0, 6, up to 48 and then again at 0. The t >= 100 test keeps the first two cycles free of
    // them.
    if ((t % 50) % (6 - L) == 0 && t >= 100) {
        Bullet_rec& r = coloured(*this, 15, 2, 3);
        const float x = Rand_sym_float(190.0f);
        // 190 either way about 190 spreads the risers over x from 0 to 380.
        r.pos->x = x + 190.0f;
        r.pos->y = H;
        r.angle = -Half_pi;
        r.speed = 1.0f;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
    }
    // The ship is pushed up unless it is within 8 px of the top.
    if (aim_target != nullptr && aim_target->y > 8.0f) aim_target->y -= 0.3f * static_cast<float>(L) + 0.6f;
    auto split = [&](const Bullet_rec& j, int count, int state, int graphic) {
        // The parent's motion is copied before any child is fired. The parent itself is left alone
        // here; the caller removes it once this returns.
        const float x = j.pos->x, y = j.pos->y, vy = j.vel->y, speed = j.speed;
        for (int k = 0; k < count; ++k) {
            Bullet_rec& r = coloured(*this, graphic, 2, state);
            r.pos->x = x;
            r.pos->y = y;
            // The children keep the fall already gathered and the parent's speed, but get a new
            // angle within 30 degrees of straight up, so they spread without a jump in their fall.
            r.vel->y = vy;
            r.angle = Rand_sym_double(Pi / 6) - Half_pi;
            r.speed = speed;
            r.grace = 100;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (count == 2) Sound(Sound_shot_1);
        }
        if (count != 2) Sound(Sound_shot_1);
    };
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        switch (r.state) {
            case 0:
                r.vel->y += 0.004f * static_cast<float>(L) + 0.033f;
                if (r.frame == 80) {
                    // The removal follows the split because the split reads the parent. The
                    // children count their own age, so the second split comes 80 frames after the
                    // first, and one bullet ends as eight.
                    split(r, 2, 1, 10);
                    bullets->Remove(i);
                }
                break;
            case 1:
                r.vel->y += 0.004f * static_cast<float>(L) + 0.023f;
                if (r.frame == 80) {
                    split(r, 4, 2, 3);
                    bullets->Remove(i);
                }
                break;
            case 2:
                // The last generation is pulled upwards, so its inherited fall slows, stops and
                // reverses.
                r.vel->y -= 0.03999999910593033f;
                break;
            case 3:
                r.speed += 0.05f;
                break;
            default:
                break;
        }
    });
}

// Rings of mixed shapes pass a body that swings from side to side. The centre is worked out once
// and used for both the braking test and the picture, so what is seen is what slows the bullets.
void Boss_control::Pattern_28_2() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if ((t % 100) % (8 - L) == 0) {
        const double a = Rand_sym_double(Two_pi);
        const int n = 10 * L + 20;
        for (int i = 0; i < n; ++i) {
            const int k = i % 10;
            // Ten bullets repeat the pattern of one 3, four 15, one 10 and four 8. The counts of
            // 20 to 50 are multiples of ten, so the pattern closes round the ring without a break.
            Bullet_rec& r = coloured(*this, k == 0 ? 3 : k <= 4 ? 15 : k == 5 ? 10 : 8);
            const double jitter = Rand_sym_double(Two_pi / n * 0.5);
            r.angle = jitter + (Two_pi / n * i + a);
            const float s = Rand_sym_float(1.5f);
            r.speed = s + 3.0f;
            // Speeds differ from bullet to bullet, from 1.5 to 4.5, so each has to remember its
            // own for the braking and the recovery.
            s2(r) = r.speed;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    // A full swing every 500 frames, from the centre to the left first.
    const double gx = 130 * std::sin((t + 250) * 0.012566370614356) + W / 2.0f;
    const double gy = H / 2.0f;
    // At low levels the braking zone is wider than the 50 px body, by 15 px at level 0, and at
    // level 3 it adds nothing. More bullets are slowed on the easier levels.
    const float grow = 15.0f - 5.0f * static_cast<float>(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        brake_inside(r, touched(gx, gy, r, r.radius + grow, 50.0), 10.0f);
    });
    if (t == 0) Sound(Sound_laser_0);
    glow(static_cast<float>(gx), static_cast<float>(gy), t, 0.1f, 2.0f, 155.0);
}

// The boss walks a closed path while firing turning crosses through five still bodies that slow
// what enters them. The shots start from the moving boss, but the bodies are placed from the
// field's centre.
void Boss_control::Pattern_28_3() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    // The diamond, walked by hand; the first cycle's first leg sinks less, so it ends 40 px higher.
    const int u = t % 1000;
    // The steps are added straight to the boss's position. A leg of 250 frames moves 130 px across
    // and, apart from the first, 150 px up or down, so the four later legs cancel and the path
    // does not drift.
    Float_pair& at = *body1->pos;
    if (u < 250) {
        at.x -= 0.5199999809265137f;
        at.y += t < 500 ? 0.4399999976158142f : 0.6f;
        body1->anim_row = 2;
    } else if (u < 500) {
        at.x += 0.52f;
        at.y += 0.6f;
        body1->anim_row = 1;
    } else if (u < 750) {
        at.x += 0.52f;
        at.y -= 0.6f;
        body1->anim_row = 1;
    } else {
        at.x -= 0.52f;
        at.y -= 0.6f;
        body1->anim_row = 2;
    }
    if (t % (9 - L) == 0) {
        // An aimed cross turning with t, a second a fifth of a turn on, and a third turning back.
        for (int set = 0; set < 3; ++set) {
            for (int i = 0; i < 4; ++i) {
                Bullet_rec& r = coloured(*this, 12, 1);
                // The aim is taken anew for every bullet from the place where Fire put it.
                const double p = Aim_from(*this, r.pos->x, r.pos->y);
                const double term = Rand_sym_double(0.0078539816339725);
                double angle;
                if (set == 0)
                    angle = term + ((i * 1.5707963267945 + p) + t * 0.015707963267945);
                else if (set == 1)
                    angle = term + ((i * 1.5707963267945 + p) + t * 0.015707963267945 + 0.6283185307178);
                else
                    angle = term + ((i * 1.5707963267945 + p) - t * 0.015707963267945);
                // Finite and at most t pi/200 away, so these loops end.
                while (angle >= Two_pi) angle -= Two_pi;
                while (angle < 0.0) angle += Two_pi;
                r.angle = angle;
                r.speed = 0.4f * static_cast<float>(L) + 2.3f;
                // One speed is shared by all the shots, 2.3 to 3.5 by level, but the braking
                // helpers read it from the bullet, so it still has to be stored.
                s2(r) = r.speed;
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot);
            }
        }
    }
    const double cx = W / 2.0f, cy = H / 2.0f;
    const double centre[5][2] = {{cx, cy},
                                 {cx + 130.0, cy + 180.0},
                                 {cx - 130.0, cy + 180.0},
                                 {cx + 130.0, cy - 180.0},
                                 {cx - 130.0, cy - 180.0}};
    const float grow = 15.0f - 5.0f * static_cast<float>(L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        bool hit = false;
        // The first body met ends the search, so a bullet is braked once a frame however many
        // bodies it touches. A miss is known only after all five have been tried.
        for (const auto& c : centre) {
            if (touched(c[0], c[1], r, r.radius + grow, 50.0)) {
                hit = true;
                break;
            }
        }
        // The share is 5, so the slowest speed is a fifth of the fired one: about 0.46 at level 0.
        brake_inside(r, hit, 5.0f);
    });
    if (t == 0) Sound(Sound_laser_0);
    for (const auto& c : centre)
        glow(static_cast<float>(c[0]), static_cast<float>(c[1]), t, 0.1f, 2.0f, 155.0);
}

// Every ten frames a ring leaves at a new random angle, and a body of radius 200 in the middle of
// the field bends whatever crosses it.
void Boss_control::Pattern_28_4() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    double& stored = body1->work[0];
    stored = Rand_sym_double(Two_pi);
    if (t == 0) Sound(Sound_laser_0);
    if (t % 10 == 0) {
        stored = Rand_sym_double(Two_pi);
        const int n = 3 * L + 6;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = coloured(*this, i % 2 == 1 ? 3 : 15);
            r.angle = Two_pi / n * i + stored;
            r.speed = 5.699999809265137f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const float cx = W / 2.0f, cy = H / 2.0f;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0) return;
        // Sixty steps of 0.06 bring the launch speed of 5.7 down to about 2.1. The body does not
        // brake here; it only steers.
        if (r.frame < 60) r.speed -= 0.05999999865889549f;
        if (!touched(cx, cy, r, r.radius, 200.0)) return;
        // 1.5 degrees a frame towards the centre. The side is judged again each frame, so a bullet
        // that swings past the line to the centre is turned back the other way.
        r.angle += inside_turn(*this, r, i, cx, cy) ? 0.026179938779908332 : -0.026179938779908332;
    });
    if (t == 0) Sound(Sound_laser_0);
    glow(cx, cy, t, 0.5f, 10.0f, 105.0);
}

void Boss_control::Pattern_28_5() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) Sound(Sound_laser_0);
    if (t % 100 == 0) Random_move(*this, 20.0f, 50.0f, W - 20.0f, 150.0f, 100.0f, 80);
    double& stored = body1->work[0];
    // Drawn once and kept in the boss's work slot from call to call. Drawing it more often would
    // break the streams that the rings form.
    if (t == 0) stored = Rand_sym_double(Two_pi);
    // Rings leave on the even frames of a window in every 40: five at level 0, frames 0 to 8, and
    // eleven at level 3, frames 0 to 20.
    if (t % 40 < 4 * L + 10 && t % 2 == 0) {
        // The angles never change, so the rings line up into straight streams.
        const int n = 5 * L + 15;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = coloured(*this, 15);
            r.angle = Two_pi / n * i + stored;
            r.speed = 0.5f * static_cast<float>(L) + 1.0f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            if (i == 0) Flash(r);
            Sound(Sound_shot);
        }
    }
    const double s = std::sin((t + 250) * 0.012566370614356);
    const double cx = W / 2.0f;
    // Neighbouring bodies swing in opposite directions. Their rows are 105 px apart and each
    // reaches 50 px, so the bodies themselves do not overlap even when they pass one another.
    const double centre[4][2] = {{cx - 130 * s, H / 2.0f - 160.0f},
                                 {cx + 130 * s, H / 2.0f - 55.0f},
                                 {cx - 130 * s, H / 2.0f + 50.0f},
                                 {cx + 130 * s, H / 2.0f + 155.0f}};
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 0) return;
        for (const auto& c : centre) {
            if (!touched(c[0], c[1], r, r.radius, 50.0)) continue;
            r.colour_override = 0;
            const bool in = inside_turn(*this, r, i, static_cast<float>(c[0]), static_cast<float>(c[1]));
            // 4.5 degrees a frame towards the body's centre, three times the turn of the previous
            // pattern. Leaving the walk at once means that one body steers a bullet in a frame,
            // and the colour reset below is reached only when none was touched.
            r.angle += in ? 0.078539816339725 : -0.078539816339725;
            return;
        }
        r.colour_override = -1;
    });
    if (t == 0) Sound(Sound_laser_0);
    for (const auto& c : centre)
        glow(static_cast<float>(c[0]), static_cast<float>(c[1]), t, 0.1f, 2.0f, 155.0);
}

void Boss_control::Pattern_28_6() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 200;
    // Four short bursts in each 200 frames, one every 50. The first covers frames 0 to 2L + 9, the
    // others start at 51, 101 and 151, and the window number selects the sense of rotation.
    int window = 0;
    if (u <= 2 * L + 9)
        window = 1;
    else if (u > 50 && u <= 2 * L + 59)
        window = 2;
    else if (u > 100 && u <= 2 * L + 109)
        window = 3;
    else if (u > 150 && u <= 2 * L + 159)
        window = 4;
    if (window != 0) {
        const int n = L + 7;
        const bool first_sense = window <= 2;
        for (int i = 0; i < n; ++i) {
            // The state carries the sense of the curl, so that bullets of both senses can be in
            // flight together and each keeps its own after the window has closed.
            Bullet_rec& r = coloured(*this, 15, 2, first_sense ? 0 : 1);
            r.angle =
                first_sense ? Two_pi / n * i + u * 0.03141592653589 : Two_pi / n * i - u * 0.03141592653589;
            r.speed = 4.0f;
            r.grace = 300;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // A hard curl at first that straightens out with age.
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The + 10 keeps the divisor above zero and limits the first turn to 18 degrees. At age 90
        // the turn is 1.8 degrees, and by then the bullet has come round by about 424 degrees.
        if (r.state == 0) r.angle += 3.141592653589 / (r.frame + 10);
        if (r.state == 1) r.angle -= 3.141592653589 / (r.frame + 10);
    });
}

void Boss_control::Pattern_28_7() {
    // The point every bullet and the ship are drawn to; written before it is read in every cycle.
    float& Gather_x = kept.kind_28.Gather_x;
    float& Gather_y = kept.kind_28.Gather_y;
    const int t = body1->t;
    const int L = level;
    const int u = t % 550;
    const Float_pair at = Boss_at(*this);
    // For 100 frames the point follows the boss, then it stays where the boss last was, so later
    // moves of the boss do not shift it.
    if (u <= 99) {
        Gather_x = at.x;
        Gather_y = at.y;
    }
    if (u == 210) Sound(Sound_charge_2);
    if (u == 549) Sound(Sound_burst_1);
    // From frame 200 to 549 the point sinks by 0.3 a frame, about 105 px in all, so the bullets
    // chase a moving goal.
    if (u >= 200) Gather_y += 0.30000001192092896f;
    if (u == 0) {
        // Four sprays; a whole number of radians drawn for every bullet scatters each at random.
        auto spray = [&](int n, int q, double m, int graphic, int grace, bool pinned, bool flash) {
            for (int i = 0; i < n; ++i) {
                Bullet_rec& r = Fire(*this, 1).r;
                r.graphic = graphic;
                const int k = Rand_sym_int(q);
                r.angle = k + Two_pi / m * i;
                const float s = Rand_sym_float(2.5f);
                r.speed = s + 3.0f;
                r.is_protected = 1;
                r.draw_mode = 1.0f;
                r.grace = grace;
                if (graphic == 3) r.colour = 2;
                if (pinned) r.colour_override = 0;
                r.value = Random_bullet_value();
                if (flash && i == 0) Flash(r);
                Sound(Sound_shot);
            }
        };
        // The four counts add up to 256 bullets at level 0 and 340 at level 3, all fired in this
        // one frame.
        const int a = 20 * L + 90;
        spray(a, a / 2, a, 3, 800, false, true);
        spray(130, (20 * L + 70) / 2, 16.66666603088379f * static_cast<float>(L) + 80.0f, 7, 550, true,
              false);
        spray(5 * L + 25, (5 * L + 25) / 2, 4 * L + 28, 15, 550, false, false);
        spray(3 * L + 11, (3 * L + 11) / 2, 3 * L + 11, 10, 550, false, false);
        // Leaving here skips nothing of this frame, since every step below needs u of 100 or more.
        return;
    }
    if (u >= 100 && u <= 199) {
        Walk_bullets(*this, [&](int, Bullet_rec& r) {
            r.speed -= 0.019999999552965164f;
            // The clamp matters because a hundred steps take off 2, while launch speeds go down to
            // 0.5; below zero a bullet would run backwards.
            if (r.speed < 0.0f) r.speed = 0.0f;
        });
    }
    if (u >= 200 && u <= 548) {
        const float gain = 0.01f * static_cast<float>(L) + 0.020000001415610313f;
        Walk_bullets(*this, [&](int, Bullet_rec& r) {
            // The test comes before the gain, so a speed ends just above 5 at most, unless it was
            // higher to begin with. The angle is set anew each frame, so bullets home on the
            // sinking point instead of flying past it.
            if (r.speed <= 5.0f) r.speed += gain;
            r.angle = static_cast<double>(Atan2_float(Gather_y - r.pos->y, Gather_x - r.pos->x));
        });
    }
    // Only the speed changes at the end. Each bullet keeps its last angle, so the crowd passes
    // through the point and opens out on the other side.
    if (u == 549) {
        const float base = 0.6666666865348816f * static_cast<float>(L) + 2.0f;
        Walk_bullets(*this, [&](int, Bullet_rec& r) {
            const float s = Rand_sym_float(1.0f);
            r.speed = s + base;
        });
    }
    if (u >= 200) {
        if (aim_target != nullptr) {
            // The ship moves a fixed share of the remaining distance, 1/300 a frame at level 0 and
            // 1/180 at level 3. The pull is strong far away and weak close by; towards a still
            // point, a ship that did nothing would cover about 69 percent of the way in the 350
            // frames at level 0.
            const float k = static_cast<float>(300 - 40 * L);
            aim_target->x += (Gather_x - aim_target->x) / k;
            aim_target->y += (Gather_y - aim_target->y) / k;
        }
        if (u == 200) {
            effect(Gather_kind, Gather_x, Gather_y, Half_pi, 0.0, 0.0);
            Singleton<SCREEN_IMPACT>::Get().Start(2.0f, 300);
        }
        if (u == 549) Singleton<SCREEN_IMPACT>::Get().Start(10.0f, 15);
    }
}

void Boss_control::Pattern_28_8() {
    // The rings' base angle and the frames spent in stages 2 and 3, all cleared at the phase's first frame.
    double& Ring_angle = kept.kind_28.Ring_angle;
    double& Stage2_frames = kept.kind_28.Stage2_frames;
    double& Stage3_frames = kept.kind_28.Stage3_frames;
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        Stage2_frames = 0.0;
        Stage3_frames = 0.0;
        // Stage 2 may be entered directly and fire its c = 30 rings before any c = 0 draw; they then take
        // this phase's start value, never an angle an earlier fight left.
        Ring_angle = 0.0;
    }
    // The ring clock runs on through the changes of stage, so a stage can begin at any c.
    const int c = t % 60;
    const int hp = body1->hp, m = body1->max_hp, w = body1->time_left;
    int stage = 3;
    // Both health and time must be above their marks to stay in a stage. With 3000 at most, 2500
    // health and 3000 left on the clock give stage 1; the same health with 2000 left gives stage
    // 2, and with 1000 left stage 3.
    if (hp > m / 3 && w > 1200) stage = hp > (2 * m) / 3 && w > 2400 ? 1 : 2;
    const float cx = W / 2.0f, cy = H / 2.0f - 20.0f;
    const double turn_sense[2] = {1.0, -1.0};
    if (stage == 1) {
        if (c == 0 || c == 30) {
            Ring_angle = Rand_sym_double(Two_pi);
            const int n = 4 * L + 8;
            for (int i = 0; i < n; ++i) {
                spell_ring_shot(*this, 21, c == 0 ? 0 : 1, Two_pi / n * i + Ring_angle, 0.0f, i == 0);
            }
        }
        Walk_bullets(*this, [&](int, Bullet_rec& r) {
            // The state indexes turn_sense, which has two entries, so anything but 0 and 1 must be
            // turned away first.
            if (r.state != 0 && r.state != 1) return;
            if (touched(cx, cy, r, r.radius, 50.0)) {
                r.colour_override = 0;
                brake(r, 10.0f);
            } else {
                r.colour_override = -1;
                // In this stage the curl is applied only outside the body, so a bullet crosses it
                // in a straight line while slowed. The next stage goes on curling inside.
                r.angle += turn_sense[r.state] * (3.141592653589 / (r.frame + 10));
                recover(r);
            }
        });
    } else if (stage == 2) {
        // The counter is tested before it is raised, so it marks the first frame of the stage and
        // the old bullets are converted once. Swapping these two lines would lose the conversion.
        if (Stage2_frames == 0.0) bullets->Convert_all_to_items();
        Stage2_frames += 1.0;
        // The stage starts with 26 frames of quiet at level 0 and 50 at level 3; a ring due in
        // that time is left out, not put off.
        const bool ready = Stage2_frames > 8 * L + 26;
        if (ready && (c == 0 || c == 30)) {
            // The ring at c = 30 takes the angle of the one before it, so the two opposite curls
            // start from the same arms.
            if (c == 0) Ring_angle = Rand_sym_double(Two_pi);
            for (int k = 0; k < 10; ++k) {
                for (int j = 0; j < L + 7; ++j) {
                    // Each of the L + 7 arms is a fan of ten bullets, 0.9 degrees apart and 8.1
                    // degrees wide, which makes 70 to 100 bullets a ring.
                    spell_ring_shot(*this, 3, c == 0 ? 0 : 1,
                                    Two_pi / (L + 7) * j + (k * 0.015707963267944998 + Ring_angle), 1.0f,
                                    k == 0);
                }
            }
        }
        Walk_bullets(*this, [&](int, Bullet_rec& r) {
            if (r.state != 0 && r.state != 1) return;
            if (touched(cx, cy, r, r.radius, 50.0)) {
                r.colour_override = 0;
                r.draw_mode = 0.0f;
                brake(r, 10.0f);
            } else {
                r.colour_override = -1;
                recover(r);
            }
            r.angle += turn_sense[r.state] * (3.141592653589 / (r.frame + 10));
        });
    } else {
        if (Stage3_frames == 0.0) bullets->Convert_all_to_items();
        Stage3_frames += 1.0;
        // N need not be whole. At level 1 it is 33.33, so the loop fires 34 bullets 10.8 degrees
        // apart and the last, at 356.4, stands only 3.6 degrees from the first.
        const float N = L == 3 ? 200.0f : 13.333333015441895f * static_cast<float>(L) + 20.0f;
        const int period = 20 * (6 - L);
        const int half = (120 - 20 * L) / 2;
        auto ring = [&](int state) {
            for (int i = 0; static_cast<float>(i) < N; ++i)
                spell_ring_shot(*this, 3, state, Two_pi / static_cast<double>(N) * i, 1.0f, i == 0);
        };
        if (Stage3_frames > 50) {
            // The two kinds of ring take turns half a period apart, at t = 0 and 60 of 120 for
            // level 0. They have no random base, so rings of one kind follow the same paths.
            if (t % period == 0) ring(0);
            if (t % (120 - 20 * L) == half) ring(1);
        }
        // Turned away from the centre; the reference point lies 20 px below the body's centre.
        const float rx = W / 2.0f, ry = H / 2.0f;
        Walk_bullets(*this, [&](int i, Bullet_rec& r) {
            if (r.state != 0 && r.state != 1) return;
            if (!touched(cx, cy, r, r.radius, 50.0)) {
                r.colour_override = -1;
            } else {
                r.colour_override = 0;
                const double a = static_cast<double>(Atan2_float(ry - r.pos->y, rx - r.pos->x));
                const double p = Angle_bullet_to_point(rx, ry, i);
                // The tests for the two states mirror each other, and both turn the bullet away
                // from the reference point by 4.5 degrees a frame. For state 0 this is the side
                // test used by the earlier bodies with its signs exchanged.
                if (r.state == 0)
                    r.angle += r.angle <= a && r.angle > p - 3.141592653589 + 0.03141592653589
                                   ? -0.078539816339725
                                   : 0.078539816339725;
                else
                    r.angle += r.angle >= a && r.angle < p + 3.141592653589 - 0.03141592653589
                                   ? 0.078539816339725
                                   : -0.078539816339725;
            }
            // The curl by age is added inside the body as well, on top of the push away from it.
            r.angle += turn_sense[r.state] * (3.141592653589 / (r.frame + 10));
        });
    }
    if (t == 0) Sound(Sound_laser_0);
    glow(cx, cy, t, 0.1f, 2.0f, 155.0);
}

void Boss_control::Pattern_28_9() {
    const int t = body1->t;
    const int L = level;
    const float H = play_h;
    double& stored = body1->work[0];
    // The sum of a sine gives a wheel that speeds up, slows and turns back. Scaled by pi / 1000
    // below, the largest step of 100 is 18 degrees a frame, reached at t = 500, and the sense
    // reverses after t = 1000. A start value other than zero would only rotate the wheel.
    stored += 100 * std::sin(t * 0.003141592653589);
    if (t % 2 == 0) {
        // A breathing, turning wheel of L + 1 spokes.
        const double radius = 50 * std::sin(t * 0.007662421106314634) + 50;
        // The radius breathes between 0 and 100 px with a period of 820 frames.
        const Float_pair at = Boss_at(*this);
        for (int i = 0; i <= L; ++i) {
            const double b = Two_pi / (L + 1) * i + stored * 0.003141592653589;
            Bullet_rec& r = Fire(*this, 3).r;
            r.pos->x = static_cast<float>(at.x + radius * std::cos(b));
            r.pos->y = static_cast<float>(at.y + radius * std::sin(b));
            r.colour = 2;
            r.state = 1;
            // The spoke's angle is also the flight angle, so each bullet moves straight out from
            // the boss and the turning shows only in where the next ones appear.
            r.angle = b;
            r.speed = 0.5f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot_1);
        }
    }
    // An eighth of the first pattern's kick, to suit the much weaker fall of 0.0025 a frame
    // against 0.04 there.
    const float kick = (0.2f * static_cast<float>(L) + 1.4f) * 0.125f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        r.vel->y += 0.0024999999441206455f;
        // The clock of 500 frames has to match the one that starts the line below, so that u = 50
        // is the line's first frame here too. Before that the band lies below the field and lifts
        // nothing inside it.
        lift(r, H, t % 500, kick);
    });
    if (t % 500 == 50) rising_line(*this, 10.0);
}
