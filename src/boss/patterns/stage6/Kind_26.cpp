// Boss kind 26: emitters that lay resting bullets which start to move at a fixed age, chains that grow
// out of bullets come to rest, a swaying corridor that fired bullets jump across, two turning squares
// hung on the player and a field of fading tiles that burst.
#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_shot = 39;

// The upward fan of phases 0 and 1 spans 120 degrees, from -150 to -30.
constexpr double Fan_span = 2.094395102392667;
// Held as a positive 150 degrees and subtracted, so the first slot points up and to the left; y
// grows downwards here. With n = 15 a slot is 8 degrees wide, and before jitter the bullets run
// from -150 to -38 degrees.
constexpr double Fan_start = 2.617993877990833;

// A resting bullet laid at (x, y): angle, state and draw mode 1 set here, the value drawn last. No
// sound: the callers request it where the volley does.
Bullet_rec& lay(Boss_control& b, float x, float y, double angle, int state) {
    Bullet_rec& r = Fire_onto(b, 3, x, y);
    r.angle = angle;
    r.speed = 0.0f;
    r.state = state;
    r.draw_mode = 1.0f;
    r.value = b.Random_bullet_value();
    return r;
}

// A resting bullet on a parent's spot, with its own value and the shot sound.
void lay_on(Boss_control& b, const Bullet_rec& parent, double angle, int state) {
    const float x = parent.pos->x, y = parent.pos->y;
    lay(b, x, y, angle, state);
    Sound(Sound_shot);
}

// A resting bullet of the rested bullets' chains: on (x, y), copying the parent's value, no draw.
void link(Boss_control& b, float x, float y, int state, int value) {
    Bullet_rec& r = Fire_onto(b, 3, x, y);
    r.state = state;
    r.angle = Half_pi;
    r.speed = 0.0f;
    r.draw_mode = 1.0f;
    r.value = value;
}

// The upward fan of the chain phases: n bullets, each jittered within its share of the span.
void fan(Boss_control& b, int n, float speed_spread, float speed_base, int grace, bool mode) {
    for (int i = 0; i < n; ++i) {
        // The angle jitter is drawn first, the speed second and the value last. Reordering these
        // calls would hand the random numbers to different properties.
        const double jitter = Rand_sym_double(Fan_span / n);
        const float spread = Rand_sym_float(speed_spread);
        Bullet_rec& r = Fire(b, 3).r;
        r.state = 0;
        r.angle = jitter + Fan_span / n * i - Fan_start;
        r.speed = spread + speed_base;
        r.grace = grace;
        if (mode) r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Sound(Sound_shot);
    }
}

// A fan bullet slows along its angle while it gains a fall; at rest (state 1, age 0) it keeps that fall
// one more move.
void slow_to_rest(Bullet_rec& r, float decel) {
    r.speed -= decel;
    if (r.speed < 0.0f) {
        r.speed = 0.0f;
        r.state = 1;
        r.frame = 0;
        r.draw_mode = 1.0f;
    } else {
        r.vel->y += 0.1f;
    }
}

// A ring of graphic-15 bullets about a random base angle.
void ring(Boss_control& b, int n, float speed, int state) {
    const double a = Rand_sym_double(Two_pi);
    for (int i = 0; i < n; ++i) {
        Bullet_rec& r = Fire(b, 15).r;
        r.state = state;
        r.angle = Two_pi / n * i + a;
        r.speed = speed;
        r.draw_mode = 1.0f;
        r.value = b.Random_bullet_value();
        Sound(Sound_shot);
    }
}

// A laser of the squares and tiles: still, harmless, never culled, worth nothing.
Laser_rec& still_laser(Boss_control& b, int graphic, float x, float y, float length, float width, int state,
                       float mode) {
    Laser_rec& l = Still_laser(b, graphic, x, y, length, width);
    l.hit_ratio = 0.6f;
    l.state = state;
    l.draw_mode = mode;
    l.colour_override = 0;
    l.is_protected = 1;
    l.value = 0;
    return l;
}

}  // namespace

// Fan bullets fly in state 0 and come to rest in state 1, and every link laid below them also
// starts in state 1. Each link therefore lays the next one by the same code, and the chain grows
// downwards without a counter of its own length.
void Boss_control::Pattern_26_0() {
    const int t = body1->t;
    const int L = level;
    if (t % 100 == 0) fan(*this, 5 * L + 15, 1.0f, 7.0f, 50, false);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 0) {
            slow_to_rest(r, 0.1f);
        }
        // Waiting for age 1 gives one link per frame. Moving to state 2 lets each bullet lay just
        // one successor, and the age reset makes the 25 frames until its removal count from that
        // moment.
        if (r.state == 1 && r.frame == 1) {
            r.state = 2;
            r.frame = 0;
            r.vel->y = 0.0f;
            // Each link sits 7 px below the one before. With a link per frame and a life of about
            // 25 frames, the visible chain is a strip of roughly 175 px that runs down the field.
            const float x = r.pos->x, y = r.pos->y + 7.0f;
            lay(*this, x, y, Half_pi, 1);
            Sound(Sound_shot);
        }
        if (r.state == 2 && r.frame == 25) bullets->Remove(i);
    });
}

// State 0 is the flying fan bullet, 1 the moment of rest and 3 the spent centre of a cross; 4 to 7
// are its arms to the right, left, down and up. An arm passes its own state on to the next link,
// which is how the direction is kept.
void Boss_control::Pattern_26_1() {
    const int t = body1->t;
    const int L = level;
    if (t % (160 - L) == 0) fan(*this, 4 * L + 8, 4.0f, 6.0f, 100, true);
    // Extra length of an arm's step: a link lies 3 px from the last at level 0 and 5 px at level
    // 3.
    const float reach = 0.6666667f * static_cast<float>(L);
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        switch (r.state) {
            case 0:
                slow_to_rest(r, 0.065f);
                break;
            case 1:
                if (r.frame == 1) {
                    r.frame = 0;
                    r.vel->y = 0.0f;
                    r.speed = 0.0f;
                    const float x = r.pos->x, y = r.pos->y;
                    const int value = r.value;
                    // All four arms start on the centre itself; they part one frame later, when
                    // each first link lays its successor.
                    for (int k = 0; k < 4; ++k) link(*this, x, y, 4 + k, value);
                    Sound(Sound_shot);
                    // Leaving state 1 is what stops the seeding: the age was just set back to 0,
                    // so a bullet still in state 1 would start four more arms on the next frame.
                    // The write also relies on r staying valid after new bullets are fired.
                    r.state = 3;
                }
                break;
            case 3:
                if (r.frame == 30) bullets->Remove(i);
                break;
            case 4:
            case 5:
            case 6:
            case 7:
                // Age 1 extends the arm and age 30 removes the link, so the arm moves outwards as
                // a strip of about 30 links: some 90 px at level 0 and 150 px at level 3.
                if (r.frame == 1) {
                    // One link a frame, right, left, down or up.
                    float x = r.pos->x, y = r.pos->y;
                    if (r.state == 4) x = x + 5.0f - 2.0f + reach;
                    if (r.state == 5) x = x - 5.0f + 2.0f - reach;
                    if (r.state == 6) y = y + 5.0f - 2.0f + reach;
                    if (r.state == 7) y = y - 5.0f + 2.0f - reach;
                    link(*this, x, y, r.state, r.value);
                } else if (r.frame == 30) {
                    bullets->Remove(i);
                }
                break;
            default:
                break;
        }
    });
}

void Boss_control::Pattern_26_2() {
    const int t = body1->t;
    const int L = level;
    const int u = t % 400;
    // Each volley sends one emitter to the right and one to the left. The one at 0 lays the
    // scattered bullets of state 3, the three later ones the aimed bullets of state 1.
    if (u == 0 || u == 200 || u == 250 || u == 300) {
        for (int i = 0; i < 2; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = i * Pi;
            r.speed = 7.0f;
            r.grace = 50;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.state = u == 0 ? 2 : 0;
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The aim is taken when the bullet is laid, while it leaves 50 frames later. The row
        // therefore heads for where the player was as the emitter passed.
        if (r.state == 0) lay_on(*this, r, Aim_from(*this, r.pos->x, r.pos->y), 1);
        if (r.state == 1 && r.frame == 50) r.speed = static_cast<float>(L + 4);
        if (r.state == 2)
            for (int k = 0; k < L + 1; ++k) lay_on(*this, r, 0.0, 3);
        // Here the aim is taken on release instead, which is why these bullets are laid with a
        // placeholder angle of 0. The random turn then scatters them around the player's
        // direction.
        if (r.state == 3 && r.frame == 50) {
            const double spread = Rand_sym_double(Half_pi);
            r.angle = Aim_from(*this, r.pos->x, r.pos->y) + spread;
            const float s = Rand_sym_float(1.0f);
            r.speed = s + 2.0f;
        }
    });
}

// Three pairs of emitters take turns in a cycle of 600 frames: down from the top on both sides of
// the boss, up from the bottom, then diagonally inwards from the two upper corners. The 17.5 px
// offset keeps the two of a pair out of step.
void Boss_control::Pattern_26_3() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    const Float_pair at = Boss_at(*this);
    const int u = t % 600;
    auto emitter = [&](float x, float y, double angle, float speed, int grace) {
        Bullet_rec& r = Fire_onto(*this, 3, x, y);
        r.state = 0;
        r.angle = angle;
        r.speed = speed;
        r.grace = grace;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
    };
    for (int k = 0; k < 2; ++k) {
        const float fk = static_cast<float>(k);
        if (u == 0) emitter(at.x - 100.0f + 200.0f * fk, 17.5f * fk, Half_pi, 0.6666667f * L + 3.0f, 0);
        if (u == 200) emitter(at.x - 150.0f + 300.0f * fk, H + 17.5f - 17.5f * fk, -Half_pi, 5.0f, 50);
        if (u == 400) emitter(W * fk, -17.5f * fk, 0.78539816339725 + k * Pi / 2, 5.0f, 50);
    }
    // Frames between two drops: 10 at level 0 and 4 at level 3. It is used as a divisor, so the
    // level has to stay below 5.
    const int every = 2 * (5 - L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // The two bullets face 90 degrees to either side of the emitter's path, so a vertical
        // emitter leaves horizontal pairs behind.
        if (r.state == 0 && r.frame % every == 0)
            for (int m = 0; m < 2; ++m) lay_on(*this, r, r.angle - Half_pi + m * Pi, 1);
        // From age 100 the speed grows on every frame, with no upper limit here: by 0.02 at level
        // 0, which makes 1 px per frame after 50 frames.
        if (r.state == 1 && r.frame >= 100) r.speed += 0.0099999998f * static_cast<float>(L) + 0.020000001f;
    });
}

// Every 200 frames four emitters start, one upwards and one downwards at 130 px on each side of
// the boss. State 0 marks the right column and 1 the left. They move slower at higher levels (7 -
// L), so what they lay lies closer together.
void Boss_control::Pattern_26_4() {
    const int t = body1->t;
    const int L = level;
    const Float_pair at = Boss_at(*this);
    if (t % 200 == 0) {
        for (int state = 0; state < 2; ++state) {
            for (int i = 0; i < 2; ++i) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.state = state;
                r.pos->x = at.x + (state == 0 ? 130.0f : -130.0f);
                r.pos->y = at.y;
                r.angle = Half_pi + i * Pi;
                r.speed = static_cast<float>(7 - L);
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0 || r.state == 1) {
            // A band spraying outward, and now and then one bullet facing back across.
            const double away = r.state == 0 ? 0.0 : Pi;
            const double back = r.state == 0 ? Pi : 0.0;
            for (int k = 0; k < L + 2; ++k) {
                const double spread = Rand_sym_double(Half_pi);
                lay_on(*this, r, spread + away, 2);
            }
            // Every 4 frames at level 0 and every frame at level 3. The level must stay below 4,
            // since 4 - L is the divisor. These bullets are given state 3 so that they are
            // released more slowly than the spray.
            if (r.frame % (4 - L) == 0) lay_on(*this, r, back, 3);
        } else if (r.state == 2 && r.frame == 100) {
            const float s = Rand_sym_float(1.0f);
            r.speed = s + 2.0f;
        } else if (r.state == 3 && r.frame == 100) {
            const float s = Rand_sym_float(0.5f);
            r.speed = s + 1.0f;
        }
    });
}

void Boss_control::Pattern_26_5() {
    // The base angle of the ring being fired, drawn right before it.
    double& Ring_base_angle = kept.kind_26.Ring_base_angle;
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t % 400 == 0 || t % 400 == 200) {
        // Drawn once per ring and before the loop, so all emitters of a ring share it and stay
        // evenly spaced.
        Ring_base_angle = Rand_sym_double(Two_pi);
        const int n = 2 * L + 4;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 3).r;
            r.state = t % 400 == 0 ? 0 : 1;
            r.angle = Two_pi / n * i + Ring_base_angle;
            r.speed = 0.6666667f * L + 3.0f;
            r.value = Random_bullet_value();
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 0 || r.state == 1) {
            // A turn of 1.2 degrees per frame bends the path into a circle that would close after
            // 300 frames. Rings of state 0 and state 1 curl in opposite directions.
            r.angle += r.state == 0 ? 0.020943951023926665 : -0.020943951023926665;
            // Laid before the edge tests below, so the trail bullet marks the position the emitter
            // reached this frame, even when the emitter is then wrapped or removed. Trail bullets
            // never get any speed; they vanish at age 100.
            lay_on(*this, r, Half_pi, 2);
            Float_pair& p = *r.pos;
            if (r.frame >= 100) {
                // Old emitters leave for good; the four tests of the edges remove at most once.
                if (p.x > W || p.x < 0.0f || p.y < 0.0f || p.y > H) bullets->Remove(i);
            } else {
                // Wrapping shifts by a full width or height instead of setting the edge, so the
                // overshoot is kept: an emitter at x = -3 goes on at W - 3.
                if (p.x > W) p.x -= W;
                if (p.x < 0.0f) p.x += W;
                if (p.y < 0.0f) p.y += H;
                if (p.y > H) p.y -= H;
            }
        } else if (r.state == 2 && r.frame == 100) {
            bullets->Remove(i);
        }
    });
}

// Emitters do not fly here but are placed on a half circle of 150 px around the boss each frame,
// using its current position, so the arc follows the boss. State 0 sweeps from the right through
// below to the left in 100 frames, state 1 the other way.
void Boss_control::Pattern_26_6() {
    const int t = body1->t;
    const int L = level;
    const Float_pair at = Boss_at(*this);
    if (t % 400 == 0 || t % 400 == 200) {
        Bullet_rec& r = Fire(*this, 3).r;
        r.state = t % 400 == 0 ? 0 : 1;
        r.pos->x = at.x + (r.state == 0 ? 150.0f : -150.0f);
        r.pos->y = at.y;
        r.angle = 0.0;
        r.speed = 7.0f;
        r.grace = 50;
        r.draw_mode = 1.0f;
        r.value = Random_bullet_value();
        Sound(Sound_shot);
    }
    const int every = L <= 1 ? 2 : 1;
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        if (r.state == 0 || r.state == 1) {
            const float s = r.state == 0 ? 1.0f : -1.0f;
            const double c = r.frame * 0.03141592653589;
            // The point on the half circle; the emitter's own speed still carries it 7 px to the right.
            r.pos->x = at.x + s * 150.0f * static_cast<float>(std::cos(c));
            r.pos->y = at.y + 150.0f * static_cast<float>(std::sin(c));
            // The outward direction at the emitter's place on the arc. State 1 mirrors x, so its
            // angle is Pi - c: at age 0 it faces left, at age 50 both states face straight down.
            // Adding Pi below gives the bullet that faces back to the centre.
            const double facing = r.state == 0 ? c : Pi - c;
            if (r.frame % every == 0) {
                for (int k = 0; k < L + 2; ++k) {
                    const double spread = Rand_sym_double(Half_pi);
                    lay_on(*this, r, spread + facing, 2);
                }
            }
            if (r.frame % (4 - L) == 0) lay_on(*this, r, facing + Pi, 2);
            // Comes last because the lines above still read the emitter, which lays its final
            // bullets at age 100 before it goes.
            if (r.frame == 100) bullets->Remove(i);
        } else if (r.state == 2 && r.frame == 100) {
            const float d = Rand_sym_float(0.5f);
            r.speed = d + 0.2f * static_cast<float>(L) + 0.3999999761581421f;
        }
    });
}

void Boss_control::Pattern_26_7() {
    // The corridor's lower line, worked out afresh every frame.
    float& Corridor_line_y = kept.kind_26.Corridor_line_y;
    const int t = body1->t;
    const int L = level;
    const float W = play_w;
    // Dropping this draw would shift all later numbers taken from the same generator.
    Rand_sym_double(Two_pi);  // drawn every frame and never used
    // The sine repeats every 800 frames, the same length as the cycle of attacks below. The line
    // sways between W / 2 + 90, where it stands at t = 0, and W / 2 + 190.
    Corridor_line_y =
        W / 2.0f + 140.0f - 50.0f * static_cast<float>(std::sin((t + 200) * 0.0078539816339725));
    const int u = t % 800;
    if (t >= 200) {
        // This local fan hides the file's function of the same name for the rest of the block.
        // Each arm is 0.3 faster than the one before, and the turn of 1.8 degrees per frame winds
        // the arms into spirals.
        auto fan = [&](int count, double step, double turn) {
            for (int i = 0; i < count; ++i) {
                const double jitter = Rand_sym_double(0.03141592653589);
                Bullet_rec& r = Fire(*this, 15).r;
                r.state = 1;
                r.angle = jitter + step * i + turn;
                r.speed = 0.3f * i + 3.0f - 1.5f + 0.5f * L;
                r.value = Random_bullet_value();
                r.draw_mode = 1.0f;
                Sound(Sound_shot);
            }
        };
        // Four slots of 200 frames alternate turning arms and rings. As nothing is fired before t
        // = 200, the first pass opens with the rings of the second slot, and this slot first comes
        // up at t = 800.
        if (u < 200 && t % (7 - L) == 0) fan(L + 4, Two_pi / (L + 4), t * 0.03141592653589);
        if (u >= 200 && u < 400 && t % 25 == 0) ring(*this, 4 * L + 8, 0.5f * L + 2.5f, 1);
        if (u >= 400 && u < 600 && t % (7 - L) == 0) fan(4, Pi / 2, -(t * 0.03141592653589));
        if (u >= 600 && t % 25 == 0) ring(*this, 5 * L + 15, 0.5f * L + 2.5f, 1);
    }
    // Both edges of the corridor are redrawn each frame by two protected bullets per line that
    // start at the left edge and speed up to the right. Their state 0 keeps them out of the jump
    // test below.
    for (const float y : {Corridor_line_y, Corridor_line_y - 120.0f}) {
        for (int k = 0; k < 2; ++k) {
            const float s = Rand_sym_float(2.0f);
            Bullet_rec& r = Fire(*this, 16).r;
            r.colour_override = 0;
            r.state = 0;
            r.pos->x = 0.0f;
            r.pos->y = y;
            r.angle = 0.0;
            r.speed = s + 5.5f;
            r.grace = 50;
            r.is_protected = 1;
            r.value = Random_bullet_value();
            r.draw_mode = 1.0f;
            Sound(Sound_shot);
        }
    }
    const float upper = Corridor_line_y - 120.0f;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state == 0) r.speed += 0.3f * static_cast<float>(L) + 0.10000002384185791f;
        // The test is for at or past the upper line, since a moving bullet seldom lands on it
        // exactly. State 2 then makes the jump happen once per bullet. With the line at 300 and a
        // bullet at 302, the flash is centred on 362, covers 302 to 422, and the bullet goes on
        // from 422.
        if (r.state == 1 && r.pos->y >= upper) {
            // The flash covers the corridor from the crossing point down; the bullet comes out below it.
            const float x = r.pos->x, y = r.pos->y;
            Laser_rec& l = Spawn_laser(*this).r;
            l.pos->x = x;
            l.pos->y = y + 60.0f;
            l.length = 120.0f;
            l.width = 10.0f;
            l.angle = Half_pi;
            l.speed = 0.0f;
            l.hits_on = 1;
            l.hit_ratio = 0.6f;
            l.state = 1;
            l.draw_mode = 1.0f;
            l.is_protected = 1;
            l.value = r.value;
            Sound(Sound_shot);
            r.pos->y += 120.0f;
            r.state = 2;
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        // The flash lasts a single frame, yet it does hit: hits_on is set when it is spawned.
        if (l.state == 1 && l.frame == 1) lasers->Remove(i);
    });
}

// The two squares are created only at t = 0 and are not removed here, so the phase depends on
// starting its clock at 0. Everything else is placed around the player's position as read at the
// start of the call.
void Boss_control::Pattern_26_8() {
    const int t = body1->t;
    const int L = level;
    const Float_pair p = Player_at(*this);
    if (t == 0) {
        Laser_rec& a = still_laser(*this, 61, p.x, p.y, 0.0f, 0.0f, 1, 0.0f);
        a.angle = Half_pi;
        Sound(Sound_laser_0);
        Laser_rec& c = still_laser(*this, 61, p.x, p.y, 0.0f, 0.0f, 2, 1.0f);
        c.angle = Half_pi;
        c.alpha = 150.0f;
        Sound(Sound_laser_0);
    }
    // Bursts fill the first part of every 50 frames: the first 9 at level 0 and the first 30 at
    // level 3, with a shot every 8 or 5 frames.
    if (t > 150 && t % (8 - L) == 0 && t % 50 < 7 * L + 9) {
        // Distance of the corners from the player along each axis: 100 px at level 0, 70 px at
        // level 3.
        const float d = static_cast<float>(10 * (10 - L));
        const Float_pair corner[4] = {{-d, -d}, {d, -d}, {d, d}, {-d, d}};
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) {
                Bullet_rec& r = Fire(*this, 3).r;
                r.state = 0;
                r.pos->x = p.x + corner[i].x;
                r.pos->y = p.y + corner[i].y;
                // Every corner fires the same four directions at right angles; i only changes
                // their order. The whole cross turns by 0.24 degrees per frame.
                r.angle = (i + j) * Pi / 2 + t * 0.004188790204785333;
                r.speed = 1.0f;
                r.grace = 300;
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
        }
    }
    if (t % 60 == 0) ring(*this, 5 * L + 15, 1.0f, 1);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 0) return;
        const float x = r.pos->x, y = r.pos->y;
        // Checked afresh each frame, so a bullet changes its look whenever it enters or leaves the
        // box of 200 px around the player. The bounds are strict: a bullet exactly 100 px away
        // counts as outside. Ring bullets have state 1 and keep their look.
        if (p.x - 100.0f < x && x < p.x + 100.0f && p.y - 100.0f < y && y < p.y + 100.0f) {
            r.colour_override = -1;
            r.draw_mode = 1.0f;
        } else {
            r.colour_override = 7;
            r.draw_mode = 0.0f;
        }
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state != 1 && l.state != 2) return;
        *l.pos = p;
        // Growth is spread over 120 steps, to a side of 210 or 190 px at level 0 and 150 or 130 px
        // at level 3. At 3 degrees per step the squares make one full turn in opposite directions
        // and stop as upright as they began.
        if (l.frame < 120) {
            const float g = static_cast<float>(l.state == 1 ? 210 - 20 * L : 190 - 20 * L);
            l.length += g / 120.0f;
            l.width += g / 120.0f;
            l.angle += l.state == 1 ? -0.052359877559816664 : 0.052359877559816664;
        }
    });
}

void Boss_control::Pattern_26_9() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t % 600 == 0) {
        // Tiles per side: 7 at level 0 (49 tiles) and 13 at level 3 (169). Each is centred in its
        // cell and has the cell's size, so together they cover the field without gaps.
        const int m = 2 * L + 7;
        const float w = W / static_cast<float>(m), h = H / static_cast<float>(m);
        for (int a = 0; a < m; ++a) {
            for (int b = 0; b < m; ++b) {
                Laser_rec& l = still_laser(*this, 62, w * static_cast<float>(a) + w * 0.5f,
                                           h * static_cast<float>(b) + h * 0.5f, w, h, 1, 2.0f);
                l.alpha = 0.0f;
                // A start delay of 0 to 600 frames.
                l.frame = Rand_sym_int(300) - 300;
                Sound(Sound_laser_0);
            }
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        // The age starts at or below 0, and none of the steps below applies until it reaches 0. A
        // tile with the longest delay bursts about 800 frames after it was laid, so late tiles of
        // one field overlap with the next.
        const int age = l.frame;
        // Fades in from 0 to about 252 at age 99 and then holds. The change of graphic at age 150
        // comes 50 frames ahead of the burst.
        if (age >= 0 && age <= 99) l.alpha = static_cast<float>(age) * 2.549999952316284f;
        if (age >= 150) l.graphic = 61;
        if (age == 200) {
            const float x = l.pos->x, y = l.pos->y;
            // L + 2 bullets at steps of 72 degrees, each turned at random: two at level 0, while
            // the five of level 3 go all the way round.
            for (int k = 0; k <= L + 1; ++k) {
                const double spread = Rand_sym_double(1.2566370614356);
                const float s = Rand_sym_float(0.5f);
                Bullet_rec& r = Fire_onto(*this, 3, x, y);
                r.angle = spread + k * 1.2566370614356;
                r.state = 1;
                r.speed = s + 1.0f;
                r.draw_mode = 1.0f;
                r.value = Random_bullet_value();
                Sound(Sound_shot);
            }
            // Removed only after the loop, and nothing reads the tile afterwards.
            lasers->Remove(i);
        }
    });
}
