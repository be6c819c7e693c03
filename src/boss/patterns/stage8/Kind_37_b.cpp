// Boss kind 37, phases 1 to 5: rings with three turns that end as lasers, faint resting copies that
// brighten and set off, bouncing spinners that sow copies, harmless streaks whose hidden copies follow
// them, and pulsing protected copies that pile up. Only raw difficulty 4 takes the milder numbers.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser = 8;
constexpr int Sound_shot = 39;
constexpr int Sound_turn = 40;
constexpr int Sound_warning = 62;


// The spinner turns 18 degrees per frame, a full turn in 20 frames.
constexpr double Spin_step = 0.3141592653589;  // pi / 10
// Thirty steps add 155, so a copy that starts at alpha 100 is fully opaque halfway through its
// 60-frame rest.
constexpr float Brighten = 5.1666665f;

bool mild(const Boss_control& b) { return b.difficulty == 4; }

// The spinner's turn sense (phase 3) and the drop interval (phase 5) live in the first work value.
float& sense(Bullet_rec& r) { return r.work3; }
float& interval(Bullet_rec& r) { return r.work3; }

// A copy fired at the boss and moved at once onto its parent.
Shot copy_of(Boss_control& b, int graphic, const Bullet_rec& parent) { return Shed(b, graphic, parent); }

// A faint resting copy of the kind phases 2 and 3 sow: it takes the listed angle, rests, and brightens.
Bullet_rec& resting(Boss_control& b, const Bullet_rec& parent, int state) {
    // The angle is left to the caller, who writes it through the returned reference. The state
    // passed in decides what the copy does once it has rested.
    Bullet_rec& c = copy_of(b, 12, parent).r;
    c.state = state;
    c.speed = 0.0f;
    c.draw_mode = 1.0f;
    c.alpha = 100.0f;
    c.value = b.Bullet_value();
    return c;
}

}  // namespace

// Every bullet follows one timetable by its own age: it fades out, changes speed, graphic and
// heading while unseen, and fades in again, at 90 towards the player and at 210 towards the boss.
// After a last fade it is replaced by a laser at 330.
void Boss_control::Pattern_37_1() {
    if (body1->t % 100 == 0) {
        const int n = mild(*this) ? 20 : 40;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = Two_pi / n * i;
            r.state = 1;
            r.speed = 2.5f;
            r.draw_mode = 1.0f;
            r.grace = 500;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state != 1) return;
        const int a = r.frame;
        // Thirty steps of 8.5 make 255, so the fade ends at 89, just before the change at 90. The
        // fade-in adds the same amount back; the ranges and the step have to be changed together.
        if (a >= 60 && a <= 89) r.alpha -= 8.5f;
        if (a == 90) {
            r.speed = 2.0f;
            r.graphic = 10;
            r.angle = Angle_bullet_to_player(i);
            Sound(Sound_turn);
        }
        if (a >= 90 && a <= 119) r.alpha += 8.5f;
        if (a >= 180 && a <= 209) r.alpha -= 8.5f;
        if (a == 210) {
            r.speed = 1.5f;
            r.graphic = 12;
            // The heading is taken from where the boss is now, so bullets return to it even if it
            // has moved since firing them.
            r.angle = static_cast<double>(Atan2_float(body1->pos->y - r.pos->y, body1->pos->x - r.pos->x));
            Sound(Sound_turn);
        }
        if (a >= 210 && a <= 239) r.alpha += 8.5f;
        if (a >= 300 && a <= 329) r.alpha -= 8.5f;
        if (a == 330) {
            Laser_rec& l = Spawn_laser(*this).r;
            l.graphic = 3;
            *l.pos = *r.pos;
            l.length = 50.0f;
            l.width = 5.0f;
            const Float_pair p = Player_at(*this);
            l.angle = static_cast<double>(Atan2_float(p.y - l.pos->y, p.x - l.pos->x));
            l.speed = 2.5f;
            l.hits_on = 1;
            l.draw_mode = 1.0f;
            l.state = 1;
            l.value = r.value;
            Sound(Sound_laser);
            // The removal comes last because the laser takes its position and value from this
            // bullet.
            bullets->Remove(i);
        }
    });
}

void Boss_control::Pattern_37_2() {
    if (body1->t % (mild(*this) ? 200 : 100) == 0) {
        // The ring's base stays 0, but a replay counts on this draw.
        (void)Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 20 : 40;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.angle = Two_pi / n * i;
            r.state = 1;
            r.speed = 4.5f;
            r.draw_mode = 1.0f;
            r.value = Bullet_value() + 10000;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            // Sowing at ages 10, 30, 50 and so on keeps the first copy away from the boss.
            if (a % 20 == 10) {
                const Shot c = copy_of(*this, 12, r);
                c.r.state = 2;
                // The copy already lies on its parent when it is aimed, so the angle is right for
                // that spot. It is not aimed again, so the copy later heads for where the player
                // was when it was sown.
                c.r.angle = Angle_bullet_to_player(c.i);
                c.r.speed = 0.0f;
                c.r.draw_mode = 1.0f;
                c.r.alpha = 100.0f;
                c.r.value = Bullet_value();
                Sound(Sound_warning);
            }
        } else if (r.state == 2) {
            // Past 255 the blend clamps it; the sum keeps rising on purpose.
            if (a < 60) {
                r.alpha += Brighten;
            } else {
                // The speed reaches its limit after 84 steps, at an age of about 143.
                r.speed += 0.03f;
                if (r.speed >= 2.5f) r.speed = 2.5f;
            }
        }
    });
}

// Three generations hang together here: a spinner (state 1) sows resting copies (state 2), which
// sow copies of their own (state 3) once they move. State 3 sows nothing, which ends the chain. A
// landed spinner takes state 0, which no branch handles, so it just flies on.
void Boss_control::Pattern_37_3() {
    const float W = play_w, H = play_h;
    if (body1->t % (mild(*this) ? 400 : 200) == 0) {
        for (const float n : {1.0f, -1.0f}) {
            Bullet_rec& r = Fire(*this, 12).r;
            const float r1 = Rand_sym_float(1.0f);
            const float r2 = Rand_sym_float(1.0f);
            // Speed stays 0, so vel alone moves the spinner: 2 to 4 sideways and 2 to 4 upwards.
            // The walk adds 0.05 downwards per frame, so a start at -3 reaches its highest point
            // after 60 frames.
            r.vel->x = (r1 + 3.0f) * n;
            r.vel->y = r2 - 3.0f;
            r.state = 1;
            r.angle = Rand_sym_double(Two_pi);
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.value = Bullet_value() + 10000;
            sense(r) = n;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    const int m = mild(*this) ? 7 : 3;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            r.angle += sense(r) * Spin_step;
            r.vel->y += 0.05f;
            if (r.pos->x < 0.0f) {
                // Putting the bullet back on the edge before it turns means the next step leads
                // inwards; left outside, it could turn again on the next frame and stick to the
                // wall.
                r.pos->x = 0.0f;
                r.vel->x = -r.vel->x;
                sense(r) = -sense(r);
            }
            if (r.pos->x >= W) {
                r.pos->x = W;
                r.vel->x = -r.vel->x;
                sense(r) = -sense(r);
            }
            if (r.pos->y >= H) {
                // From here angle and speed carry the bullet, so vel is cleared as well; otherwise
                // the fall would go on underneath the aimed flight.
                r.state = 0;
                r.angle = Angle_bullet_to_player(i);
                r.speed = 1.0f;
                *r.vel = Float_pair{0.0f, 0.0f};
            }
            // The frame it lands still sows, with the aimed angle.
            if (a % m == 0) {
                resting(*this, r, 2).angle = r.angle;
                Sound(Sound_warning);
            }
        } else if (r.state == 2) {
            if (a < 60) {
                r.alpha += Brighten;
            } else {
                r.speed += 0.05f;
                // The sowing starts only after the rest, at age 60, or 63 on mild, where the step
                // is 7.
                if (a % m == 0) {
                    resting(*this, r, 3).angle = r.angle;
                    Sound(Sound_turn);
                }
            }
        } else if (r.state == 3) {
            // After the rest the speed goes below zero, so these copies back away against the
            // heading they inherited.
            if (a < 60)
                r.alpha += Brighten;
            else
                r.speed -= 0.05f;
        }
    });
}

// A streak (state 1) shows the line, a hidden copy (state 2) later flies along it and can hit, and
// trail pieces (state 3) mark the path. The copies have states of their own, so they leave no
// trails or further copies.
void Boss_control::Pattern_37_4() {
    if (body1->t % (mild(*this) ? 80 : 40) == 0) {
        const double base = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 50 : 100;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.angle = base + Two_pi / n * i;
            const float kick = Rand_sym_float(5.0f);
            r.speed = kick + 30.0f;
            r.value = Random_bullet_value();
            r.state = 1;
            r.draw_mode = 1.0f;
            r.alpha = 155.0f;
            r.can_hit = 0;
            r.colour_override = 0;
            Flash(r);
            Sound(Sound_warning);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            // The hidden copy has to be left at age 0, while the streak is still at its start, so
            // that it covers the whole line.
            if (a == 0) {
                Bullet_rec& h = copy_of(*this, 12, r).r;
                h.state = 2;
                h.angle = r.angle;
                h.speed = 0.0f;
                h.draw_mode = 1.0f;
                h.alpha = 0.0f;
                h.can_hit = 0;
                h.value = Bullet_value();
            }
            Bullet_rec& c = copy_of(*this, 12, r).r;
            c.state = 3;
            c.angle = r.angle;
            c.speed = 0.0f;
            c.draw_mode = 1.0f;
            c.alpha = 105.0f;
            c.can_hit = 0;
            c.colour_override = 0;
            c.value = Bullet_value();
        } else if (r.state == 2) {
            // The streak gives 30 frames of warning. The copy draws a fresh speed between 25 and
            // 35, so it follows the same line but not exactly the same pace.
            if (a == 30) {
                const float kick = Rand_sym_float(5.0f);
                r.speed = kick + 30.0f;
                r.alpha = 255.0f;
                r.can_hit = 1;
                Sound(Sound_shot);
            }
        } else if (r.state == 3) {
            // Twenty steps of 5.25 use up the starting alpha of 105, so the piece is invisible
            // when it is removed.
            if (a < 20) r.alpha -= 5.25f;
            if (a == 20) bullets->Remove(i);
        }
    });
}

namespace {

// Phase 5's five rings of a 250-frame cycle.
struct Ring_row {
    int at;
    int n_mild, n;
    int graphic;
    float speed_spread, speed_base;
    // The drop interval of a bullet is base plus or minus spread, the mild pair first. In the
    // first row that is 10 to 30 on mild and 5 to 15 otherwise. Keep each spread below its base,
    // or the interval can fall to zero.
    int w_spread_mild, w_base_mild, w_spread, w_base;
    int sound;
};
// From row to row the rings get fewer and slower bullets that drop at longer intervals. The start
// frames must stay below 250, as the cycle counter never reaches it.
constexpr Ring_row Phase5_rings[] = {
    {0, 15, 25, 12, 2.0f, 6.0f, 10, 20, 5, 10, Sound_shot},
    {50, 10, 20, 8, 1.5f, 5.0f, 15, 30, 7, 15, Sound_turn},
    {100, 8, 15, 3, 1.0f, 4.0f, 20, 40, 10, 20, Sound_shot},
    {150, 4, 8, 10, 0.5f, 3.0f, 25, 50, 12, 25, Sound_turn},
    {200, 2, 5, 19, 0.5f, 2.5f, 20, 60, 10, 30, Sound_shot},
};

}  // namespace

void Boss_control::Pattern_37_5() {
    const int c = body1->t % 250;
    for (const Ring_row& row : Phase5_rings) {
        if (c != row.at) continue;
        const bool m = mild(*this);
        const double base = Rand_sym_double(Two_pi);
        const int n = m ? row.n_mild : row.n;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, row.graphic).r;
            r.angle = base + Two_pi / n * i;
            const float kick = Rand_sym_float(row.speed_spread);
            r.speed = kick + row.speed_base;
            r.value = Random_bullet_value();
            // The interval is drawn once per bullet and stored with it, so bullets of one ring
            // drop at different rhythms.
            const int spread = Rand_sym_int(m ? row.w_spread_mild : row.w_spread);
            const int w = spread + (m ? row.w_base_mild : row.w_base);
            r.state = 1;
            r.draw_mode = 1.0f;
            interval(r) = static_cast<float>(w);
            Flash(r);
            Sound(row.sound);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            // Every interval the table can give is at least 5; a bad one drops nothing.
            const int w = static_cast<int>(interval(r));
            // The first drop comes half an interval after firing: an interval of 10 gives ages 5,
            // 15 and 25. Nothing is dropped on the boss at age 0.
            if (w > 0 && a % w == w / 2) {
                Bullet_rec& c2 = copy_of(*this, r.graphic, r).r;
                // State 2 makes the copy pulse below instead of dropping copies itself.
                c2.state = 2;
                c2.angle = r.angle;
                c2.speed = 0.0f;
                c2.draw_mode = 1.0f;
                c2.alpha = 255.0f;
                c2.value = r.value;
                c2.is_protected = 1;
                Sound(Sound_warning);
            }
        } else if (r.state == 2) {
            const int c2 = a % 300;
            // The copy fades out for 100 frames, returns for 100 and stays solid for 100, with
            // 2.55 * 100 = 255 each way. It can hit only in the solid part, so a new copy is
            // harmless for its first 200 frames.
            if (c2 < 100) {
                r.alpha -= 2.55f;
                r.can_hit = 0;
            } else if (c2 < 200) {
                r.alpha += 2.55f;
                r.can_hit = 0;
            } else {
                r.can_hit = 1;
            }
        }
    });
}
