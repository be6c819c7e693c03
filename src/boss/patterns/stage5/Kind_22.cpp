// Boss kind 22: fountains that fall back and burst, side walls with guards that watch the player,
// carriers laying lines, two bodies taking turns, guards in spinning crosses, marked lines swept by
// huge lasers, beams that split what they touch, and orbs that lunge at the player.
#include "boss/patterns/Pattern_kit.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_laser_0 = 6;
constexpr int Sound_laser_2 = 8;
constexpr int Sound_laser_3 = 9;
constexpr int Sound_burst_00 = 10;
constexpr int Sound_burst_01 = 11;
constexpr int Sound_haniwa = 34;
constexpr int Sound_shot = 39;
constexpr int Sound_shot_1 = 40;
constexpr int Sound_charge_1 = 55;

constexpr int Warning_mark_kind = 10;

// A laser's own values: a beam's turn per frame, an orb's rest point.
float& laser_s0(Laser_rec& l) { return l.aux1; }
// Phase 6 uses only the first of the two values, for a beam's turn. Phase 7 uses both for an orb:
// the rest x in laser_s0 and the rest y here. The two phases give the same field different
// meanings, so read it only after checking the laser's state.
float& laser_s1(Laser_rec& l) { return l.aux2; }

// A bullet with the common volley fields; the caller writes the rest and then the value.
Bullet_rec& shot(Boss_control& b, int graphic, double angle, float speed, int state, int colour, float mode) {
    // The position is not touched here, so the bullet starts at the boss where Fire puts it. A
    // caller that wants another origin must write pos itself, as the walls' volleys and the
    // guards' fans do.
    Bullet_rec& r = Fire(b, graphic).r;
    r.angle = angle;
    r.speed = speed;
    r.state = state;
    r.colour = colour;
    r.draw_mode = mode;
    return r;
}

// A point moved 30 px towards the player: first x along the aim from the point, then y along the aim
// from the point with its new x.
Float_pair towards_player(const Boss_control& b, float x, float y) {
    // The order matters, because the second aim is taken from the shifted x. From (0, 0) with the
    // player at (100, 100), x becomes 21.2. The aim from there is steeper, so y becomes about 23.6
    // rather than 21.2, and the point lands 31.7 px away.
    x += static_cast<float>(30.0 * std::cos(Aim_from(b, x, y)));
    y += static_cast<float>(30.0 * std::sin(Aim_from(b, x, y)));
    return {x, y};
}

// The two guards of phase 4 and their crosses go round the boss on one orbit: opposite each other at
// first, then once round every 230 frames from age 80 without a jump.
Float_pair orbit_point(const Boss_control& b, int state, int age) {
    // Before age 80 the angle is 0 for state 1 and pi for state 2. Afterwards it follows the
    // boss's clock: at t = 80 state 1 gives 80 - 195 + 115 = 0 and state 2 gives 115 steps of pi /
    // 115, which is pi. The two halves join only if age equals t, so whatever uses this must be
    // created at t = 0.
    const double q =
        age < 80 ? (115 * (state - 1)) * (Pi / 115) : (b.body1->t - 195 + 115 * state) * (Pi / 115);
    // The centre is read afresh on each call, so the orbit moves along with the boss.
    const Float_pair at = Boss_at(b);
    return {static_cast<float>(at.x + 100.0 * std::cos(q)), static_cast<float>(at.y + 100.0 * std::sin(q))};
}

}  // namespace

// Bullet states split the work here: 1 is a fountain bullet that falls and bursts, 2 a fragment
// that only falls, and 0 a spark that flies straight. A volley of 4L + 6 fountain bullets leaves
// every 100 frames and bursts at age 60, so one volley is gone before the next starts.
void Boss_control::Pattern_22_0() {
    const int t = body1->t;
    const int L = level;
    if (t % 100 == 0) {
        const int n = 4 * L + 6;
        for (int i = 0; i < n; ++i) {
            // The sprite faces up while the bullet climbs along its own direction.
            Bullet_rec& r = Fire(*this, 3).r;
            r.angle = -Pi / 2;
            r.use_move_angle = 1;
            // The climb lies within 45 degrees of straight up, at a speed from 1 to 7, so the
            // volley spreads out in height as well as in width.
            r.move_angle = Rand_sym_double(Pi / 4) - Pi / 2;
            r.speed = Rand_sym_float(3.0f) + 4.0f;
            r.state = 1;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        // The fall builds up in vel, apart from speed and move_angle, by 0.08 per frame. After 60
        // frames it is about 4.8 px per frame downwards, so the slower bullets are already sinking
        // when they burst while the fastest still rise.
        if (r.state != 0) r.vel->y += 0.08f;
        // Only state 1 passes this test. Fragments carry state 2, and with state 1 they would
        // burst again at their own age of 60 and multiply.
        if (r.state != 1 || a != 60) return;
        // The fountain bursts: falling fragments that keep its climb, then sparks to the upper half.
        const Float_pair at = *r.pos;
        for (int k = 0; k < L + 3; ++k) {
            Bullet_rec& f = Fire(*this, 8).r;
            *f.pos = at;
            // The fragment takes over the fall its parent has built up and goes on gaining from
            // there, since state 2 also passes the gravity line above.
            f.vel->y = r.vel->y;
            f.angle = Pi / 2;
            f.use_move_angle = 1;
            // r.angle is the parent's sprite angle, still -pi / 2, and not its climbing direction.
            // The fragments therefore scatter within 45 degrees of straight up whichever way the
            // parent was leaning, while their own sprites face down.
            f.move_angle = r.angle + Rand_sym_double(Pi / 4);
            f.speed = r.speed;
            f.state = 2;
            f.colour = 6;
            f.draw_mode = 1.0f;
            f.value = Random_bullet_value();
            Sound(Sound_shot_1);
        }
        for (int k = 0; k < L + 3; ++k) {
            Bullet_rec& s = Fire(*this, 7).r;
            *s.pos = at;
            s.angle = Rand_sym_double(Pi / 2) - Pi / 2;
            s.speed = Rand_sym_float(3.0f) + 10.0f;
            s.state = 0;
            s.colour = 0;
            s.draw_mode = 1.0f;
            s.value = Random_bullet_value();
            Sound(Sound_shot_1);
        }
        bullets->Remove(i);
    });
}

// The walls and guards ride in over ages 0 to 60, and the shooting starts at t = 100. Laser state
// 0 is a wall and state 1 a bolt. Bullet state 2 is a guard, state 1 belongs to the boss's fan,
// and state 0 flies on untouched.
void Boss_control::Pattern_22_1() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w;
    // A guard rides in beside the walls, stops at age 60 and keeps facing the player.
    auto guard = [&](int k, float x) {
        Bullet_rec& r = Fire(*this, 37).r;
        r.pos->x = x;
        r.pos->y = 100.0f;
        r.angle = Aim_from(*this, x, 100.0f);
        r.speed = 17.0f;
        // The ride needs a direction of its own, because angle is turned to the player on every
        // frame. With k = 0 the guard moves right from the left side, with k = 1 left from the
        // right side.
        r.use_move_angle = 1;
        r.move_angle = k * Pi;
        r.state = 2;
        r.is_protected = 1;
        r.grace = 500;
        r.colour_override = 0;
        r.value = Random_bullet_value();
    };
    if (t == 0) {
        // The side walls slide in from beyond both edges and stop 501.5 px on.
        for (int k = 0; k < 2; ++k) {
            Laser_rec& l = Spawn_laser(*this).r;
            l.graphic = 31;
            l.length = 110.0f;
            l.width = 162.0f;
            l.angle = Pi / 2;
            l.hits_on = 1;
            l.hit_ratio = 0.9f;
            l.state = 0;
            l.is_protected = 1;
            l.colour_override = 0;
            l.use_move_angle = 1;
            l.move_angle = k * Pi;
            l.pos->x = (W + 360.0f) * static_cast<float>(k) - 180.0f;
            l.pos->y = 50.0f;
            l.speed = 17.0f;
            l.value = Random_bullet_value();
            Sound(Sound_haniwa);
        }
        for (int k = 0; k < 2; ++k) guard(k, (W + 350.0f) * static_cast<float>(k) - 175.0f);
    } else if (t >= 100 && t % (20 * (9 - L)) == 0) {
        // The interval counts from t = 0 and not from the start of the shooting. At L = 0 it is
        // 180 frames, so the first pair comes at t = 180; at L = 3 it is 120 and the first pair
        // comes at t = 120.
        for (int k = 0; k < 2; ++k) {
            // A bolt starts 20 px on from its post towards the player.
            Laser_rec& l = Spawn_laser(*this).r;
            float x = (W - 140.0f) * static_cast<float>(k) + 70.0f;
            float y = 100.0f;
            x += static_cast<float>(20.0 * std::cos(Aim_from(*this, x, y)));
            y += static_cast<float>(20.0 * std::sin(Aim_from(*this, x, y)));
            l.pos->x = x;
            l.pos->y = y;
            l.length = 0.0f;
            l.width = 10.0f;
            // The aim is taken once more from the shifted point, so the bolt points at the player
            // from where it really starts.
            l.angle = Aim_from(*this, x, y);
            // The bolts get slower as the level rises, from 5 at L = 0 to 3 at L = 3, while the
            // interval between them gets shorter.
            l.speed = 5.0f - 0.6666667f * static_cast<float>(L);
            l.hits_on = 1;
            l.state = 1;
            l.is_protected = 1;
            l.draw_mode = 1.0f;
            l.colour = 3;
            l.value = Random_bullet_value();
            Flash(l);
            Sound(Sound_laser_3);
        }
    }
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 0) {
            // 17 / 60 is 0.28333333, so sixty steps bring the speed to zero. The assignment at age
            // 60 clears the rounding left over, which would otherwise let the wall creep on. The
            // guards brake with the same numbers, so they keep their distance from the walls.
            if (a < 60) l.speed -= 0.28333333f;
            if (a == 60) l.speed = 0.0f;
        } else if (l.state == 1) {
            // Thirty steps of 6.6666665 draw the bolt out from nothing to 200 px.
            if (a < 30) l.length += 6.6666665f;
        }
    });
    // With the pair at 175 px this makes three guards on each side, starting 115, 175 and 225 px
    // beyond the edge. All brake alike, so they come to rest with the same gaps of 60 and 50 px.
    if (t == 0) {
        for (int k = 0; k < 2; ++k) guard(k, (W + 450.0f) * static_cast<float>(k) - 225.0f);
        for (int k = 0; k < 2; ++k) guard(k, (W + 230.0f) * static_cast<float>(k) - 115.0f);
    }
    const int u = t % 400;
    if (t >= 100) {
        // The first 5(L + 3) frames of each hundred carry an aimed stream with a shot from both
        // sides on every third frame. At L = 3 that means frames 0 to 30, and at L = 0 frames 0 to
        // 15.
        if (u % 100 <= 5 * (L + 3) && u % 3 == 0) {
            for (int k = 0; k < 2; ++k) {
                const Float_pair p =
                    towards_player(*this, (W - 30.0f) * static_cast<float>(k) + 15.0f, 90.0f);
                Bullet_rec& r = shot(*this, 3, Aim_from(*this, p.x, p.y), 2.0f, 0, 6, 1.0f);
                *r.pos = p;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot);
            }
        }
        if (u % 50 == 0) {
            // Half rings of 2L + 6 spanning pi, centred on the player and swayed by s.
            const double s = std::sin(u * 0.013659098493865218) * Pi / (L + 2);
            for (int k = 0; k < 2; ++k) {
                // The loop makes 2L + 6 bullets with 2L + 5 gaps between them, so the divisor is
                // one less than the count and the outer two lie exactly pi apart. At L = 0 that is
                // six bullets 36 degrees apart. The bound and the divisor must change together.
                for (int i = 0; i <= 2 * L + 5; ++i) {
                    const Float_pair p =
                        towards_player(*this, (W - 250.0f) * static_cast<float>(k) + 125.0f, 90.0f);
                    const double angle = Aim_from(*this, p.x, p.y) - Pi / 2 + s + i * Pi / (2 * L + 5);
                    Bullet_rec& r = shot(*this, 15, angle, 1.0f, 0, 0, 1.0f);
                    *r.pos = p;
                    r.value = Random_bullet_value();
                    Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
        if (u % (8 - L) == 0) {
            // The boss's own fan from 0 to pi, rocking by up to pi / 10.
            for (int i = 0; i <= L + 2; ++i) {
                // The rocking repeats every 200 frames. The L + 3 bullets cover the lower half
                // from right to left; at L = 3 there are six, 36 degrees apart, leaving every 5
                // frames.
                const double angle = std::sin(u * Pi / 100) * Pi / 10 + i * Pi / (L + 2);
                Bullet_rec& r = shot(*this, 3, angle, 1.5f, 1, 6, 1.0f);
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot_1);
            }
        }
    }
    Walk_bullets(*this, [&](int i, Bullet_rec& r) {
        const int a = r.frame;
        // A fan bullet bends once, at age 80, by up to a quarter turn. The bend uses the present u
        // and not the one at firing. All bullets of one fan share an age, so they bend by the same
        // angle and keep their spacing; the new colour shows that it has happened.
        if (r.state == 1 && a == 80) {
            r.angle += std::sin(u * Pi / 100) * Pi * 0.5;
            r.colour = 1;
        } else if (r.state == 2) {
            if (a < 60) r.speed -= 0.28333333f;
            if (a == 60) r.speed = 0.0f;
            // The guard goes on turning after it has stopped. This changes only where it faces,
            // since its motion follows move_angle.
            r.angle = Angle_bullet_to_player(i);
        }
    });
}

void Boss_control::Pattern_22_2() {
    const int t = body1->t;
    const int L = level;
    const int f = t % 200;
    if (f == 0 || f == 100) {
        // Two carriers the opposite ways, each with an age of its own from -30 to 30.
        const double turn = f == 0 ? Pi / 4 : 2.3561944901917498;
        // The turn is 45 degrees at f = 0 and 135 degrees at f = 100, so the pairs leave along one
        // diagonal and then the other. Adding k * pi sends the second carrier straight away from
        // the first.
        for (int k = 0; k < 2; ++k) {
            Bullet_rec& r = shot(*this, 3, k * Pi + turn, 3.5f, 1, 0, 1.0f);
            // The age decides when lines are laid, so a random start makes the two carriers lay
            // theirs at different moments and distances. The remainder test in the walk also holds
            // at zero and at negative multiples of the period.
            r.frame = Rand_sym_int(30);
            r.value = Random_bullet_value();
            Flash(r);
            Sound(Sound_shot);
        }
    }
    // A carrier lays a pair of lines every 22 frames at L = 0 and every 10 at L = 3. The value is
    // used as a divisor, so it must stay above zero.
    const int period = 22 - 4 * L;
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 || r.frame % period != 0) return;
        // A line of rising speed to each side, across the carrier's path.
        const Float_pair at = *r.pos;
        const double across = r.angle - Pi / 2;
        for (int k = 0; k < 2; ++k) {
            // The bullets leave one point together and the differing speeds stretch them into a
            // line. At L = 0 there are 15, from 1.0 to 3.8, so after 100 frames they reach from
            // 100 to 380 px out. They carry state 0 and lay no lines themselves.
            for (int i = 0; i < 5 * (L + 3); ++i) {
                Bullet_rec& s =
                    shot(*this, 3, k * Pi + across, 0.2f * static_cast<float>(i) + 1.0f, 0, 0, 1.0f);
                *s.pos = at;
                s.value = Random_bullet_value();
                Sound(Sound_shot_1);
            }
        }
    });
}

void Boss_control::Pattern_22_3() {
    // The attack drawn last; the phase sets it afresh at its start.
    int& Attack_pick = kept.kind_22.Attack_pick;
    const int t = body1->t;
    const int L = level;
    // One attack fills a turn of P frames: 80 at L = 0 and 50 at L = 3. Here i is the frame within
    // the turn and h its middle. Attack 0 fires again at i = 20, so P must stay above 20 for that
    // second ring to appear.
    const int P = 10 * (8 - L);
    const int i = t % P;
    const int h = P / 2;
    const float W = play_w;
    if (t == 0) {
        body2->state = 1;
        *body2->pos = *body1->pos;
        Attack_pick = 0;
        Start_body_move(W / 2.0f - 130.0f, 50.0f, 50, *body1);
    }
    // Body 2 waits on body 1's starting point and sets off to the right at t = 50, after body 1
    // has been sent to the left. The attacks start at t = 100.
    if (t == 50) Start_body_move(W / 2.0f + 130.0f, 50.0f, 50, *body2);
    if (t >= 200) {
        // Body 1 moves at the start of a turn and body 2 at its middle. An entry is null on frames
        // when that body has nothing to do, and most frames give two nulls. So the body that
        // starts to move is not the one chosen below as the source of the attack.
        for (Boss_body* body : {i == 0 ? body1.get() : nullptr, i == h ? body2.get() : nullptr}) {
            if (body == nullptr) continue;
            const float d = Rand_sym_float(30.0f) + 100.0f;
            Start_random_move(20.0f, 50.0f, W - 20.0f, 100.0f, d, 30, *body);
        }
    }
    if (t >= 100) {
        // The pick must outlive the call, because attacks 0 and 3 fire a second time later in the
        // same turn. Until the first draw it is still 0: at L = 0, t = 100 falls on i = 20, so the
        // second ring of attack 0 comes from body 1 before anything has been drawn.
        if (i == 0) Attack_pick = Rand_upto(5);
        // At i = 0 the attack comes from body 2 (fired at the boss, then moved there), else from body 1.
        const bool from_2 = i == 0;
        const Float_pair from = from_2 ? *body2->pos : *body1->pos;
        const double g = Aim_from(*this, from.x, from.y);
        auto fire = [&](int graphic, double angle, float speed, int state, int colour,
                        float mode) -> Bullet_rec& {
            Bullet_rec& r = shot(*this, graphic, angle, speed, state, colour, mode);
            if (from_2) *r.pos = from;
            return r;
        };
        switch (Attack_pick) {
            case 0:
                // Body 2 sends the first ring and body 1 the second, 20 frames later. Their states
                // 1 and 2 make the rings curl in opposite directions. One bullet of each starts
                // out along the aim at the player.
                if (i == 0 || i == 20) {
                    const int n = 7 * L + 19;
                    for (int j = 0; j < n; ++j) {
                        Bullet_rec& r = fire(10, g + j * Two_pi / n, 1.5f, i == 0 ? 1 : 2, 1, 1.0f);
                        r.grace = 500;
                        r.value = Random_bullet_value();
                        Flash(r);
                        Sound(Sound_shot);
                    }
                }
                break;
            case 1:
            case 2:
                if (i == 0) {
                    // Attack 1 gives three streams 6 degrees apart and attack 2 gives nine streams
                    // 9 degrees apart. The first offset is half of the whole spread, so the middle
                    // stream, j = 1 or j = 4, runs exactly along the aim.
                    const int streams = Attack_pick == 1 ? 3 : 9;
                    for (int j = 0; j < streams; ++j) {
                        const double angle = Attack_pick == 1
                                                 ? g + 0.10471975511963333 - j * 0.10471975511963333
                                                 : g + 0.6283185307178 - j * 0.15707963267945;
                        for (int k = 0; k <= 2 * L + 3; ++k) {
                            // State 3 loses 1 px per frame at ages 0 to 4, so the shots burst out
                            // and settle 5 slower, at 1.5 + 0.3k. The rising speed then draws each
                            // stream out into a line.
                            Bullet_rec& r = fire(21, angle, 6.5f + 0.3f * static_cast<float>(k), 3, 6, 0.0f);
                            r.value = Random_bullet_value();
                            Flash(r);
                            Sound(Sound_shot);
                        }
                    }
                }
                break;
            case 3:
                // Body 2 fires the first ring and body 1 the second, half a turn later. The jitter
                // reaches a full gap to either side, so neighbours can swap places and the ring
                // looks ragged. State 3 brings the speeds down to between 0.5 and 2.5.
                if (i == 0 || i == h) {
                    const int n = 9 * L + 23;
                    for (int j = 0; j < n; ++j) {
                        const double jitter = Rand_sym_double(Two_pi / n);
                        const float speed = Rand_sym_float(1.0f) + 6.5f;
                        Bullet_rec& r = fire(12, jitter + j * Two_pi / n + g, speed, 3, 6, 1.0f);
                        r.value = Random_bullet_value();
                        Flash(r);
                        Sound(Sound_shot_1);
                    }
                }
                break;
            case 4:
                if (i == 0) {
                    // Short lasers from body 1, whatever the frame.
                    const int n = 5 * (L + 3);
                    for (int j = 0; j < n; ++j) {
                        Laser_rec& l = Spawn_laser(*this).r;
                        *l.pos = *body1->pos;
                        l.length = 10.0f;
                        l.width = 10.0f;
                        l.angle = j * Two_pi / n;
                        l.speed = 2.0f + 0.6666667f * static_cast<float>(L);
                        l.hits_on = 1;
                        l.hit_ratio = 0.6f;
                        l.draw_mode = 1.0f;
                        l.state = 0;
                        l.colour = 2;
                        l.value = Random_bullet_value();
                        Sound(Sound_laser_3);
                    }
                }
                break;
            case 5:
                if (i == 0) {
                    const int n = L <= 1 ? 3 : 5;
                    for (int j = 0; j < n; ++j) {
                        // (n - 1) / 2 is a whole-number division that gives 1 for three shots and
                        // 2 for five, so the middle shot flies at the player and the others lie 18
                        // degrees apart. An even n would put the fan off centre.
                        Bullet_rec& r = fire(19, g + (n - 1) / 2 * Pi / 10 - j * Pi / 10, 1.5f, 0, 6, 1.0f);
                        r.value = Random_bullet_value();
                        Flash(r);
                        Sound(Sound_shot);
                    }
                }
                break;
            default:
                break;
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        // The turn is pi / 100, or 1.8 degrees per frame. Over 150 frames it adds up to 270
        // degrees, so a ring bullet at speed 1.5 runs three quarters of a circle of about 48 px
        // radius and then flies straight on.
        if (r.state == 1 && a < 150) r.angle += 0.03141592653589;
        if (r.state == 2 && a < 150) r.angle -= 0.03141592653589;
        if (r.state == 3 && a < 5) r.speed -= 1.0f;
    });
    Walk_lasers(*this, [&](int, Laser_rec& l) {
        if (l.state == 0 && l.frame < 30) l.length += 6.6666665f;
    });
}

// Guards and cross arms share the states 1 and 2, which pick their place on the orbit. State 0
// marks the guards' bolts among the lasers and the fan bullets among the bullets, and the bullet
// walk passes those by.
void Boss_control::Pattern_22_4() {
    const int t = body1->t;
    const int L = level;
    if (t % 100 == 0) {
        const float d = Rand_sym_float(50.0f) + 100.0f;
        Random_move(*this, 20.0f, 50.0f, play_w - 20.0f, 100.0f, d, 60);
    }
    if (t == 0) {
        // A cross of four harmless arms round each guard.
        for (int s = 1; s <= 2; ++s) {
            for (int m = 0; m < 4; ++m) {
                Laser_rec& l = Spawn_laser(*this).r;
                const Float_pair p = orbit_point(*this, s, 0);
                l.orbit = 1;
                l.anchor_x = p.x;
                l.anchor_y = p.y;
                l.orbit_radius = 20.0f;
                l.orbit_angle = m * Pi / 2;
                l.angle = m * Pi / 2;
                l.length = 50.0f;
                l.width = 10.0f;
                l.speed = 0.0f;
                l.hits_on = 0;
                l.hit_ratio = 0.6f;
                l.state = s;
                l.is_protected = 1;
                l.draw_mode = 1.0f;
                l.colour = 6;
                l.colour_override = 0;
                l.value = Random_bullet_value();
                Sound(Sound_laser_0);
            }
        }
        for (int s = 1; s <= 2; ++s) {
            Bullet_rec& r = shot(*this, 37, Pi / 2, 0.0f, s, 0, 0.0f);
            *r.pos = orbit_point(*this, s, 0);
            r.is_protected = 1;
            r.grace = 9999999;
            r.colour_override = 0;
            r.value = Random_bullet_value();
            Flash(r);
        }
    }
    // A guard's bolts come at multiples of this period and its fans 50 frames later, both from age
    // 100. At L = 3 the period is 100, giving a bolt at 100 and fans at 150. At L = 0 it is 160,
    // giving 160 and 210. It must stay above 50 or the fans never come.
    const int period = 20 * (8 - L);
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1 && r.state != 2) return;
        const int a = r.frame;
        r.angle = Aim_from(*this, r.pos->x, r.pos->y);
        *r.pos = orbit_point(*this, r.state, a);
        if (a >= 100 && a % period == 0) {
            Laser_rec& l = Spawn_laser(*this).r;
            *l.pos = *r.pos;
            l.length = 0.0f;
            l.width = 16.0f;
            l.angle = r.angle;
            l.speed = 0.6f * static_cast<float>(L) + 2.2f;
            l.hits_on = 1;
            l.state = 0;
            l.is_protected = 1;
            l.draw_mode = 1.0f;
            l.colour = 3;
            l.value = Random_bullet_value();
            Sound(Sound_laser_3);
        }
        if (a >= 100 && a % period == 50) {
            // Five fans from the aim minus pi/5, opening towards larger angles below level 3.
            const double g = Aim_from(*this, r.pos->x, r.pos->y);
            const Float_pair at = *r.pos;
            for (int k = 0; k < 5; ++k) {
                for (int i = 0; i <= 2 * L + 3; ++i) {
                    Bullet_rec& s = shot(*this, 15, g - Pi / 5 + k * Pi / (2 * L + 4),
                                         static_cast<float>(i) / 3.0f + 1.0f, 0, 6, 1.0f);
                    *s.pos = at;
                    s.value = Random_bullet_value();
                    Flash(s);
                    Sound(Sound_shot);
                }
            }
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        if (l.state == 0) {
            if (a < 30) l.length += 6.6666665f;
            if (a == 200) lasers->Remove(i);
        } else if (l.state == 1 || l.state == 2) {
            // The arms were made on the same frame as the guards, so their ages agree and both get
            // the same orbit point. That keeps the cross centred on its guard while the guard
            // circles and the boss moves.
            const Float_pair p = orbit_point(*this, l.state, a);
            l.anchor_x = p.x;
            l.anchor_y = p.y;
            // Pi / 20 per frame turns the cross once round in 40 frames.
            l.orbit_angle += 0.15707963267945;
        }
    });
}

void Boss_control::Pattern_22_5() {
    // The marked column and row; the phase clears them at its start and marks before it reads.
    float& Marked_x = kept.kind_22.Marked_x;
    float& Marked_y = kept.kind_22.Marked_y;
    const int t = body1->t;
    const int L = level;
    // The cycle has four quarters of 200 frames. Each notes the player's x or y, runs warnings for
    // 50 frames and sends a laser at its frame 100. A laser lives for 270 frames, so the next one
    // arrives before it has gone.
    const int f = t % 800;
    const float W = play_w, H = play_h;
    if (t == 0) {
        Marked_x = 0.0f;
        Marked_y = 0.0f;
    }
    const Float_pair p = Player_at(*this);
    if (f == 0 || f == 400) Marked_x = p.x;
    if (f == 200 || f == 600) Marked_y = p.y;
    // Warning marks run along the marked line for 50 frames; each mark sounds by itself.
    auto marks = [&](auto&& where) {
        for (int k = 0; k < 2; ++k) {
            const int r = Rand_sym_int(40);
            const Float_pair at = where(static_cast<float>(r));
            Singleton<Effect_main>::Get().Enter(Warning_mark_kind, at.x, at.y, 1.0, 0.0, 0.0, 0.0);
        }
    };
    // The marks start at the edge the laser will come from and run the way it will move: upwards,
    // rightwards, downwards, then leftwards. An edge changed here must also be changed where the
    // laser is placed.
    if (f < 50)
        marks([&](float r) { return Float_pair{Marked_x + r, H - H / 50.0f * static_cast<float>(f)}; });
    if (f >= 200 && f < 250)
        marks([&](float r) { return Float_pair{W / 50.0f * static_cast<float>(f - 200), Marked_y + r}; });
    if (f >= 400 && f < 450)
        marks([&](float r) { return Float_pair{Marked_x + r, H / 50.0f * static_cast<float>(f - 400)}; });
    if (f >= 600 && f < 650)
        marks([&](float r) { return Float_pair{W - W / 50.0f * static_cast<float>(f - 600), Marked_y + r}; });
    if (f == 100 || f == 300 || f == 500 || f == 700) {
        // A huge laser lying along the marked line comes in from 300 px beyond the edge.
        Laser_rec& l = Spawn_laser(*this).r;
        l.length = 422.0f;
        l.width = 101.0f;
        l.speed = 34.0f;
        l.hits_on = 1;
        l.hit_ratio = 0.9f;
        l.state = 1;
        l.is_protected = 1;
        l.draw_mode = 0.0f;
        l.graphic = 30;
        l.colour_override = 0;
        l.value = Random_bullet_value();
        l.use_move_angle = 1;
        // In all four cases angle points back to the edge the laser came from while move_angle
        // points into the field. The two are opposite, which is why the laser needs a separate
        // direction of motion.
        if (f == 100) {
            *l.pos = Float_pair{Marked_x, H + 300.0f};
            l.angle = Pi / 2;
            l.move_angle = -Pi / 2;
        } else if (f == 300) {
            *l.pos = Float_pair{-300.0f, Marked_y};
            l.angle = Pi;
            l.move_angle = 0.0;
        } else if (f == 500) {
            *l.pos = Float_pair{Marked_x, -300.0f};
            l.angle = -Pi / 2;
            l.move_angle = Pi / 2;
        } else {
            *l.pos = Float_pair{W + 300.0f, Marked_y};
            l.angle = 0.0;
            l.move_angle = Pi;
        }
        Sound(Sound_haniwa);
    }
    Walk_lasers(*this, [&](int i, Laser_rec& l) {
        const int a = l.frame;
        // 34 / 30 is 1.1333333, so thirty steps stop the laser. It covers 493 px on the way;
        // starting 300 px outside, it comes to rest 193 px inside the edge.
        if (a < 30) l.speed -= 1.1333333f;
        if (a == 30) l.speed = 0.0f;
        // Taking the same step from a speed of zero makes it negative, so the laser backs out the
        // way it came, faster and faster, and is removed at age 270.
        if (a >= 230) {
            l.speed -= 1.1333333f;
            if (a == 270) {
                lasers->Remove(i);
                return;
            }
        }
        // While the laser rests it sheds two slow bullets every 5 frames at L = 0 and every 2 at L
        // = 3. The level must stay below 5, because at 5 the divisor would be zero.
        if (a >= 30 && a < 230 && a % (5 - L) == 0) {
            for (int k = 0; k < 2; ++k) {
                const int dx = Rand_sym_int(50);
                const int dy = Rand_sym_int(50);
                const double angle = Rand_sym_double(Two_pi);
                const float speed = Rand_sym_float(0.5f) + 1.5f;
                Bullet_rec& r = shot(*this, 3, angle, speed, 0, 6, 1.0f);
                r.pos->x = l.pos->x + static_cast<float>(dx);
                r.pos->y = l.pos->y + static_cast<float>(dy);
                r.value = Random_bullet_value();
            }
            Sound(Sound_shot_1);
        }
        // Within these bounds only ages 100 and 200 pass, so a resting laser gives two full rings,
        // each turned by its own random angle.
        if (a >= 30 && a <= 229 && a % 100 == 0) {
            const double r0 = Rand_sym_double(Two_pi);
            const int n = 2 * L + 12;
            for (int k = 0; k < n; ++k) {
                Bullet_rec& r =
                    shot(*this, 10, k * Two_pi / n + r0, 0.3f * static_cast<float>(L) + 1.6f, 0, 1, 1.0f);
                *r.pos = *l.pos;
                r.value = Random_bullet_value();
            }
            Sound(Sound_shot);
        }
    });
}

// Body 2 drops seeds and beams cross the field. The bullet walk runs before the main laser walk,
// so the seeds meet the beams with the hits_on left by the previous frame. Bullet states 1 and 2
// are seeds and 3 is the row a beam leaves; laser state 0 is a cross flash, 1 and 2 are beams, 6
// and 7 are sparks.
void Boss_control::Pattern_22_6() {
    const int t = body1->t;
    const int L = level;
    const float W = play_w, H = play_h;
    if (t == 0) {
        body2->state = 1;
        *body2->pos = Float_pair{W / 2.0f, 100.0f};
        Start_body_move(W / 2.0f, 150.0f, 60, *body1);
        Start_body_move(W / 2.0f, 50.0f, 60, *body2);
    }
    if (t % (20 * (7 - L)) == 0) {
        // Seeds from body 2, right and left, that stop, ring and home.
        for (int k = 0; k < 2; ++k) {
            // Four seeds leave together: k picks the graphic and the state, i picks right or left.
            // They move along move_angle, so spinning the sprite in state 1 does not bend the
            // path.
            for (int i = 0; i < 2; ++i) {
                Bullet_rec& r = shot(*this, 59 - k, -Pi / 2, 5.0f, k + 1, 0, 0.0f);
                *r.pos = *body2->pos;
                r.use_move_angle = 1;
                r.move_angle = i * Pi;
                r.grace = 100;
                r.is_protected = 1;
                r.colour_override = 0;
                r.value = Random_bullet_value();
                Flash(r);
                Sound(Sound_shot_1);
            }
        }
    }
    // The beams appear in the middle of this cycle and the seeds use the same length for their
    // rings. It is 210 frames at L = 0, with the first beams at t = 105, and 150 at L = 3, with
    // the first at t = 75.
    const int cycle = 210 - 20 * L;
    if (t % cycle == cycle / 2) {
        // Thin beams that turn once in 4500 to 5500 frames.
        for (int j = 0; j <= L + 2; ++j) {
            const float turn = static_cast<float>(Two_pi / (Rand_sym_int(500) + 5000));
            Laser_rec& l = Spawn_laser(*this).r;
            const int dx = Rand_sym_int(50);
            const int dy = Rand_sym_int(50);
            l.pos->x = W / 2.0f + static_cast<float>(dx);
            l.pos->y = H / 3.0f + static_cast<float>(dy);
            const float vx = Rand_sym_float(0.5f);
            const float vy = Rand_sym_float(0.5f);
            *l.vel = Float_pair{vx, vy};
            l.length = 1500.0f;
            l.width = 2.0f;
            l.angle = Rand_sym_double(Two_pi);
            l.speed = 0.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.6f;
            // The state decides which way the beam turns, and also whether it can split seeds,
            // since the test in the bullet walk accepts state 1 alone. Even j therefore gives the
            // splitting beams.
            l.state = j % 2 == 0 ? 1 : 2;
            l.draw_mode = 1.0f;
            l.colour = 5;
            l.is_protected = 1;
            laser_s0(l) = turn;
            l.value = Random_bullet_value();
            Sound(Sound_laser_2);
        }
    }
    Walk_bullets(*this, [&](int j, Bullet_rec& r) {
        const int a = r.frame;
        const int s = r.state;
        if (s == 1 || s == 2) {
            if (s == 1) r.angle -= 0.3141592653589;
            // Fifty steps of 0.1 use up the starting speed of 5. The seed then rests, and the
            // homing window opens at the next multiple of 130, so ages 100 to 129 still rest and
            // the first approach lasts from 130 to 179. During an approach the direction is
            // renewed on each frame.
            if (a < 50) {
                r.speed -= 0.1f;
            } else if (a < 100) {
                r.speed = 0.0f;
            } else if (a % 130 < 50) {
                r.move_angle = Angle_bullet_to_player(j);
                r.speed = 0.3f * static_cast<float>(L) + 1.0f;
            } else {
                r.speed = 0.0f;
            }
            // The first ring comes at age 50, just as the seed stops, and later ones a full cycle
            // apart: at L = 3 that is ages 50, 200 and 350.
            if (a % cycle == 50) {
                const double r0 = Rand_sym_double(Two_pi);
                const Float_pair at = *r.pos;
                for (int i = 0; i <= L + 2; ++i) {
                    Bullet_rec& b = shot(*this, 3, i * Two_pi / (L + 3) + r0, 1.0f, 0, 6, 3.0f);
                    *b.pos = at;
                    b.value = Random_bullet_value();
                    Flash(b);
                    Sound(Sound_shot_1);
                }
            }
            // A hitting beam splits the seed into a cross flash and two falling sparks; the walk goes on
            // over the other beams, so a seed on two beams splits at each.
            Walk_lasers(*this, [&](int, Laser_rec& c) {
                if (c.state != 1 || c.hits_on == 0) return;
                if (!Hit_circle_quad(*c.hit_quad, *bullets->Make_hit_circle(j))) return;
                const Float_pair at = *r.pos;
                const double beam = c.angle;
                for (int k = 0; k < 2; ++k) {
                    Laser_rec& x = Spawn_laser(*this).r;
                    *x.pos = at;
                    x.length = 120.0f;
                    x.width = 2.0f;
                    // The two strips lie along the beam and at right angles to it. Together they
                    // make the cross.
                    x.angle = beam + k * Pi / 2;
                    x.speed = 0.0f;
                    x.hits_on = 0;
                    x.hit_ratio = 0.6f;
                    x.state = 0;
                    x.draw_mode = 1.0f;
                    x.colour = 5;
                    x.colour_override = 0;
                    x.value = Random_bullet_value();
                }
                for (int k = 0; k < 2; ++k) {
                    Laser_rec& sp = Spawn_laser(*this).r;
                    // The sparks start 12.5 px out on opposite sides of the seed, placed by the
                    // beam's angle. Their directions do not depend on the beam: 22.5 and 112.5
                    // degrees, one down to the right and one down to the left.
                    sp.pos->x = static_cast<float>(at.x + 12.5 * std::cos(beam + Pi / 4 + k * Pi));
                    sp.pos->y = static_cast<float>(at.y + 12.5 * std::sin(beam + Pi / 4 + k * Pi));
                    sp.length = 25.0f;
                    sp.width = 25.0f;
                    sp.angle = beam;
                    sp.use_move_angle = 1;
                    sp.move_angle = 0.392699081698625 + k * Pi / 2;
                    sp.speed = Rand_sym_float(1.0f) + 2.0f;
                    sp.hits_on = 1;
                    sp.hit_ratio = 0.9f;
                    sp.state = j % 2 == 0 ? 6 : 7;
                    sp.draw_mode = 0.0f;
                    sp.grace = 100;
                    sp.graphic = 26;
                    sp.colour_override = 0;
                    sp.value = Random_bullet_value();
                }
                Sound(Sound_shot_1);
                bullets->Remove(j);
            });
        } else if (s == 3 && a >= 100) {
            bullets->Remove(j);
            Flash(r);
            Sound(Sound_shot_1);
        }
    });
    Walk_lasers(*this, [&](int i, Laser_rec& c) {
        const int a = c.frame;
        if (c.state == 0) {
            // A cross flash hits only at ages 5 to 9, at its widest.
            if (a < 5) c.width += 1.6f;
            if (a == 5) c.hits_on = 1;
            if (a == 10) c.hits_on = 0;
            if (a >= 10) c.width -= 1.6f;
            if (a == 15) lasers->Remove(i);
        } else if (c.state == 1 || c.state == 2) {
            // For 50 frames the beam is a harmless thin line that shows where it will strike. It
            // then swells from 2 to 10 just before hits_on is set.
            if (a >= 50 && a <= 54) c.width += 1.6f;
            if (a == 55) {
                // The beam strikes for five frames and leaves a row of bullets along its length.
                Sound(Sound_laser_3);
                c.hits_on = 1;
                const int n = 6 * L + 22;
                const float ca = static_cast<float>(std::cos(c.angle));
                const float sa = static_cast<float>(std::sin(c.angle));
                const Float_pair at = *c.pos;
                const double angle = c.angle;
                for (int k = 0; k < n; ++k) {
                    // The row starts at one end of the beam and stops one gap short of the other.
                    // At L = 3 there are 40 bullets 37.5 px apart, from 750 down to -712.5 along
                    // the beam. They have no speed and vanish in a flash at age 100.
                    const float d =
                        c.length / 2.0f - c.length / static_cast<float>(n) * static_cast<float>(k);
                    Bullet_rec& b = shot(*this, 8, angle, 0.0f, 3, 5, 1.0f);
                    b.pos->x = at.x + d * ca;
                    b.pos->y = at.y + d * sa;
                    b.value = Random_bullet_value();
                    Sound(Sound_shot);
                }
            }
            if (a == 60) c.hits_on = 0;
            if (a >= 60) c.width -= 1.6f;
            if (a == 65) lasers->Remove(i);
            // The turn runs through the beam's whole life, warning included. At the middle value
            // of 5000 frames per turn, 65 frames add up to less than 5 degrees.
            if (c.state == 1) c.angle -= laser_s0(c);
            if (c.state == 2) c.angle += laser_s0(c);
        } else if (c.state == 6 || c.state == 7) {
            // The sparks gain downward speed through vel, faster at higher levels, and spin once
            // in 40 frames. The state, picked from the seed's index, sets which way they spin.
            c.vel->y += 0.005f * static_cast<float>(L) + 0.025f;
            c.angle += c.state == 6 ? 0.15707963267945 : -0.15707963267945;
        }
    });
}

// The orbs are made at t = 0 and run on their age, while the beams and rings use t - 150; both
// count in cycles of 400 frames, so they stay in step. Laser states 1 and 2 are the orbs, 3 an
// aimed laser, and 10 to 12 the three beams.
void Boss_control::Pattern_22_7() {
    const int t = body1->t;
    const float W = play_w;
    if (t == 0) {
        // Two orbs at the sides, each 50 px from its anchor on the side of the player.
        for (int k = 0; k < 2; ++k) {
            Laser_rec& l = Spawn_laser(*this).r;
            l.orbit = 1;
            l.anchor_x = (W + 240.0f) * static_cast<float>(k) - 120.0f;
            l.anchor_y = 180.0f;
            l.orbit_radius = 50.0f;
            l.graphic = 77;
            l.length = 128.0f;
            l.width = 128.0f;
            l.angle = 0.0;
            l.speed = 0.0f;
            l.hits_on = 1;
            l.hit_ratio = 0.8f;
            l.state = k + 1;
            l.is_protected = 1;
            l.colour_override = 0;
            l.value = Random_bullet_value();
            // The rest x is 30 for the left orb and W - 30 for the right one. It must match the
            // ride in the walk: 50 frames of 3 px take the left anchor from -120 to 30 and the
            // right one from W + 120 to W - 30.
            laser_s0(l) = 30.0f + static_cast<float>(k) * (W - 60.0f);
            laser_s1(l) = 180.0f;
            Sound(Sound_haniwa);
        }
    }
    if (t >= 150) {
        const int u = (t - 150) % 400;
        if (u == 0) {
            // Three long beams hanging from the top edge.
            for (int i = 0; i < 3; ++i) {
                Laser_rec& l = Spawn_laser(*this).r;
                l.orbit = 1;
                l.anchor_x = W / 2.0f;
                // The beam's middle lies 350 px below this anchor, at y = 400, and half of its 800
                // px reaches back to y = 0. Because it swings about the anchor, the three fan out
                // from a point near the top.
                l.anchor_y = 50.0f;
                l.orbit_radius = 350.0f;
                l.orbit_angle = Pi / 2;
                l.length = 800.0f;
                l.width = 2.0f;
                l.angle = Pi / 2;
                l.speed = 0.0f;
                l.hits_on = 0;
                l.draw_mode = 1.0f;
                l.state = 10 + i;
                l.colour = 1;
                l.is_protected = 1;
                l.value = Random_bullet_value();
                Sound(Sound_laser_0);
            }
        }
        if (u >= 150 && u < 390) {
            struct Ring {
                int phase, graphic, n;
                double step;
                float speed;
            };
            // The count times the step is a full circle in each row, so the two must change
            // together. The phases 0, 20 and 40 let one ring out every 20 frames, in turn.
            constexpr Ring rings[3] = {{0, 19, 10, Pi / 5, 1.0f},
                                       {20, 10, 20, Pi / 10, 1.5f},
                                       {40, 3, 30, 0.20943951023926666, 1.5f}};
            for (const Ring& ring : rings) {
                if (t % 60 != ring.phase) continue;
                const double r0 = Rand_sym_double(Two_pi);
                for (int i = 0; i < ring.n; ++i) {
                    Bullet_rec& r = shot(*this, ring.graphic, i * ring.step + r0, ring.speed, 1, 0, 1.0f);
                    *r.pos = Float_pair{W / 2.0f, 80.0f};
                    r.value = Random_bullet_value();
                    Flash(r);
                    Sound(Sound_shot);
                }
            }
        }
        if (t % 150 == 0) {
            for (int i = 0; i < 3; ++i) {
                Laser_rec& l = Spawn_laser(*this).r;
                *l.pos = *body1->pos;
                l.length = 10.0f;
                l.width = 10.0f;
                // Three lasers lie 3.6 degrees apart with the middle one on the player. They keep
                // growing by 1 px per frame for as long as they live.
                l.angle = Aim_from_boss(*this) - 0.06283185307178 + i * 0.06283185307178;
                l.speed = 2.0f;
                l.hits_on = 1;
                l.hit_ratio = 0.6f;
                l.draw_mode = 1.0f;
                l.state = 3;
                l.value = Random_bullet_value();
                Sound(Sound_laser_3);
            }
        }
    }
    Walk_lasers(*this, [&](int i, Laser_rec& c) {
        const int a = c.frame;
        const int s = c.state;
        if (s == 1 || s == 2) {
            if (a >= 100 && a < 150) c.anchor_x += s == 1 ? 3.0f : -3.0f;
            if (a < 150) {
                c.orbit_angle = Aim_from(*this, c.anchor_x, c.anchor_y);
            } else {
                // The orb trembles with its aim frozen, charges, lunges out to 550 px and comes back.
                const int v = (a - 150) % 400;
                // The aim is held from v = 250 to 369, so the lunge goes straight through the
                // direction the player had just before the trembling started, and the orb turns
                // again only once it is back at 50 px.
                if (v < 250 || v >= 370) c.orbit_angle = Aim_from(*this, c.anchor_x, c.anchor_y);
                if (v >= 250 && v < 340) {
                    const int dx = Rand_sym_int(10);
                    const int dy = Rand_sym_int(10);
                    // The shake is added to the stored rest point and not to the anchor itself, so
                    // it cannot wander off. The last shake, at v = 339, stays in place for the
                    // lunge and until the next trembling.
                    c.anchor_x = laser_s0(c) + static_cast<float>(dx);
                    c.anchor_y = laser_s1(c) + static_cast<float>(dy);
                }
                if (v >= 300) Sound(Sound_charge_1);
                if (v == 350) Sound(Sound_burst_01);
                // Ten steps of 50 px take the radius from 50 to 550, and the next ten bring it
                // back. The two ranges must stay equally long, or the orb would drift outwards or
                // inwards with each cycle.
                if (v >= 350 && v < 360) c.orbit_radius += 50.0f;
                if (v >= 360 && v < 370) c.orbit_radius -= 50.0f;
            }
        } else if (s == 3) {
            c.length += 1.0f;
        } else if (s >= 10) {
            // The beams fan out pi/10 apart, then strike for ten frames 150 frames after they appear.
            if (a < 50) {
                // Fifty steps of pi / 500 make pi / 10. State 10 is not turned and stays upright
                // between the other two.
                if (s == 11) c.orbit_angle += 0.006283185307177999;
                if (s == 12) c.orbit_angle -= 0.006283185307177999;
            }
            if (a == 100) {
                Sound(Sound_charge_1);
                return;
            }
            if (a == 50) Singleton<SCREEN_IMPACT>::Get().Start(1.0f, 100);
            if (a == 150) {
                Singleton<SCREEN_IMPACT>::Get().Start(15.0f, 30);
                Singleton<FLASH_SCREEN>::Get().Start(40);
                Sound(Sound_burst_00);
            }
            // Ten steps of 30 widen the beam from 2 to 302 px while it can hit. From age 160 it is
            // harmless and ninety steps of 3.3333333 thin it back to 2 before it is removed at
            // 250.
            if (a >= 150 && a < 160) {
                c.hits_on = 1;
                c.width += 30.0f;
            }
            if (a >= 160 && a < 250) {
                c.hits_on = 0;
                c.width -= 3.3333333f;
            }
            if (a >= 250) lasers->Remove(i);
        }
    });
}
