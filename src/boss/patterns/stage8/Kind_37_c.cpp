// Boss kind 37, phases 6 to 9 and 11: spinning bursts that stop and lay invisible copies, rings whose resting
// copies replay their parent's curl, rings that blink on a 100-frame beat, and volleys that go and
// stop on a 200-frame beat, and the last phase whose bullets show only while the player holds still. Only raw
// difficulty 4 takes the milder numbers.
#include <algorithm>

#include "boss/patterns/Pattern_kit.h"

using namespace pattern_kit;

namespace {

constexpr int Sound_shot = 39;
constexpr int Sound_turn = 40;

bool mild(const Boss_control& b) { return b.difficulty == 4; }

// A copy fired at the boss and moved at once onto its parent, with the parent's graphic.
Shot copy_of(Boss_control& b, const Bullet_rec& parent) { return Shed(b, parent.graphic, parent); }

// Phase 7's copy: what its parent was at the drop, and the age at which it relaunches.
float& drop_age(Bullet_rec& r) { return r.work3; }
// A state 1 parent keeps its curl sign in this slot too. work3 differs: it is the drop interval on
// a parent and the drop age on a copy.
float& curl(Bullet_rec& r) { return r.work4; }
float& drop_speed(Bullet_rec& r) { return r.work5; }
float& relaunch_age(Bullet_rec& r) { return r.work6; }

}  // namespace

// Bullets are thrown upward spinning, halt at age 50, lay copies from then on and accelerate away
// from age 100. Parents and copies share one walk; state 2 is what keeps a copy from laying copies
// of its own.
void Boss_control::Pattern_37_6() {
    if (body1->t % (mild(*this) ? 100 : 80) == 0) {
        const int n = mild(*this) ? 30 : 40;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.vel->x = Rand_sym_float(5.0f);
            // Gives vy from -5 to 0. The 0.05 added on each frame before age 50 sums to about 2.5,
            // so a bullet drawn at -5 is still rising when it is stopped. Keep the draws in this
            // order, since a replay depends on the random sequence.
            const float up = Rand_sym_float(2.5f);
            r.vel->y = up - 2.5f;
            r.value = Random_bullet_value();
            r.state = 1;
            r.angle = Half_pi;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            r.work3 = i % 2 == 0 ? 1.0f : -1.0f;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            if (a < 50) {
                r.vel->y += 0.05f;
                r.angle += r.work3 * 0.50265482457424;
            }
            if (a == 50) *r.vel = Float_pair{0.0f, 0.0f};
            // Every second frame with no upper age: ages 50 to 98 lay 25 copies at the resting
            // spot, and from 100 the moving parent strings them along its path.
            if (a >= 50 && a % 2 == 0) {
                Bullet_rec& c = copy_of(*this, r).r;
                c.state = 2;
                c.angle = r.angle;
                c.speed = 0.0f;
                c.draw_mode = 1.0f;
                c.alpha = 0.0f;
                c.value = r.value;
                Sound(Sound_turn);
            }
            if (a >= 100) r.speed += 0.8f;
        } else if (r.state == 2) {
            r.speed += 0.2f;
            r.alpha += 2.0f;
        }
    });
}

// Each ring bullet drops resting copies along its path and hands each its age, curl sign and speed
// in the work slots, so a copy can fly the rest of that path without looking at its parent again.
void Boss_control::Pattern_37_7() {
    if (body1->t % (mild(*this) ? 100 : 50) == 0) {
        const double base = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 20 : 30;
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(*this, 12).r;
            r.angle = base + Two_pi / n * i;
            r.value = Random_bullet_value();
            const int spread = Rand_sym_int(5);
            const int w = spread + 10;
            r.state = 1;
            r.speed = 3.0f;
            r.draw_mode = 1.0f;
            r.grace = 100;
            r.work3 = static_cast<float>(w);
            r.work4 = i % 2 == 0 ? 1.0f : -1.0f;
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        const int a = r.frame;
        if (r.state == 1) {
            if (a < 100) r.angle += r.work4 * 0.03141592653589;
            r.speed += 0.015f;
            // The drawn interval is 5 to 15; a bad one drops nothing.
            const int w = static_cast<int>(r.work3);
            // The w > 0 test has to come first, as a % 0 is undefined. The remainder w / 2 puts
            // the first drop half an interval in: w = 10 drops at ages 5, 15 and 25.
            if (w > 0 && a % w == w / 2) {
                Bullet_rec& c = copy_of(*this, r).r;
                c.state = 2;
                c.angle = r.angle;
                c.speed = 0.0f;
                c.draw_mode = 1.0f;
                c.alpha = 255.0f;
                c.value = r.value;
                c.grace = 200;
                drop_age(c) = static_cast<float>(a);
                curl(c) = r.work4;
                drop_speed(c) = r.speed;
                // Spreads the wait over ages 100 to 300. Floats hold these whole numbers exactly,
                // so the == test in the state 2 branch can match.
                const int wait = Rand_sym_int(100);
                relaunch_age(c) = static_cast<float>(wait + 200);
                Sound(Sound_shot);
            }
        } else if (r.state == 2) {
            const float e = static_cast<float>(a);
            if (e > relaunch_age(r)) {
                // Turns only as often as the parent had left. A copy dropped at age 40 that
                // relaunches at 200 turns on ages 201 to 259, 59 times, like the parent on ages 41
                // to 99. One dropped at 99 or later flies straight.
                if (relaunch_age(r) + 100.0f > drop_age(r) + e) r.angle += curl(r) * Pi / 100;
                r.speed += 0.015f;
            }
            if (e == relaunch_age(r)) {
                r.speed = drop_speed(r);
                Sound(Sound_turn);
            }
        }
    });
}

namespace {

// One row per ring. n times step must make a full circle, as in 200 x pi/100, so change the two
// together.
struct Beat_ring {
    int fifth;  // the ring fires at c = fifth x P / 5
    int n, graphic;
    double step;
};
constexpr Beat_ring Phase8_rings[] = {
    {0, 200, 3, 0.03141592653589}, {1, 100, 10, 0.06283185307178}, {2, 50, 19, 0.12566370614356},
    {3, 200, 8, 0.03141592653589}, {4, 200, 13, 0.03141592653589},
};

}  // namespace

void Boss_control::Pattern_37_8() {
    const int p = mild(*this) ? 500 : 300;
    const int c = body1->t % p;
    for (const Beat_ring& ring : Phase8_rings) {
        if (c != ring.fifth * p / 5) continue;
        const double base = Rand_sym_double(Two_pi);
        // Drawn once per ring, so its bullets blink together while rings differ. w runs from 0 to
        // 100; a negative one could make the remainder in the walk negative.
        const int offset = Rand_sym_int(50);
        const int w = offset + 50;
        for (int k = 0; k < ring.n; ++k) {
            Bullet_rec& r = Fire(*this, ring.graphic).r;
            r.angle = base + k * ring.step;
            r.state = 1;
            r.speed = 1.5f;
            r.draw_mode = 1.0f;
            r.value = Random_bullet_value();
            r.work3 = static_cast<float>(w);
            Flash(r);
            Sound(Sound_shot);
        }
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        // Harmful for 50 frames, then 25 frames fading out by 255 in all and 25 fading back.
        // can_hit stays 0 through the return and is set again only when b wraps to 0.
        const int b = (static_cast<int>(r.work3) + r.frame) % 100;
        if (b < 50) {
            r.can_hit = 1;
        } else if (b < 75) {
            r.can_hit = 0;
            r.alpha -= 10.2f;
            // A ring can start anywhere in the beat: with w = 70 it fades for at most five frames,
            // then gains 255 over the next 25, so the way up needs its limit as well.
            if (r.alpha < 0.0f) r.alpha = 0.0f;
        } else {
            r.alpha += 10.2f;
            if (r.alpha > 255.0f) r.alpha = 255.0f;
        }
    });
}

namespace {

// A bullet of phase 9 that remembers the speed it travels at between its stops.
void beat_bullet(Boss_control& b, int graphic, double angle, float speed) {
    Bullet_rec& r = Fire(b, graphic).r;
    r.angle = angle;
    r.speed = speed;
    r.state = 1;
    r.draw_mode = 1.0f;
    r.value = b.Random_bullet_value();
    // The walk zeroes speed at a stop and restores it from here each moving frame, so a lasting
    // change of pace has to be made in work3.
    r.work3 = speed;
    Flash(r);
    Sound(Sound_shot);
}

}  // namespace

// Four volleys a cycle, at its quarters in integer division: 0, 37, 75 and 112 when p is 150.
void Boss_control::Pattern_37_9() {
    const int p = mild(*this) ? 300 : 150;
    const int c = body1->t % p;
    const int m = mild(*this) ? 20 : 30;
    if (c == 0) {
        const double base = Rand_sym_double(Two_pi);
        // Here the step stands as the fraction pi/100, not phase 8's decimal: (k pi)/100, to the last bit.
        for (int k = 0; k < 200; ++k) beat_bullet(*this, 3, base + k * Pi / 100, 1.5f);
    } else if (c == p / 4) {
        // Three arms at -45, 0 and 45 degrees from the aim. Speed grows with k, so the bullets
        // string out along each arm, from 0.5 up to 4.85 when m is 30.
        for (int j = 0; j < 3; ++j)
            for (int k = 0; k < m; ++k)
                beat_bullet(*this, 12, Aim_from_boss(*this) - 0.78539816339725 + j * 0.78539816339725,
                            0.5f + 0.15f * static_cast<float>(k));
    } else if (c == p / 2) {
        for (int j = 0; j < 5; ++j)
            for (int k = 0; k < m; ++k)
                beat_bullet(*this, 8, Aim_from_boss(*this) - 0.0392699081698625 + j * 0.01963495408493125,
                            0.5f + 0.15f * static_cast<float>(k));
    } else if (c == 3 * p / 4) {
        const double base = Rand_sym_double(Two_pi);
        const int n = mild(*this) ? 10 : 20;
        for (int i = 0; i < n; ++i) beat_bullet(*this, 19, base + Two_pi / n * i, 1.5f);
    }
    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        if (r.state != 1) return;
        // Counted from the bullet's own age, so volleys stop at different times and each beat
        // starts whole: 100 frames of travel, 50 steps of 5.1 that take off 255, and 50 that put
        // it back.
        const int a2 = r.frame % 200;
        if (a2 < 100) {
            r.speed = r.work3;
            r.can_hit = 1;
        } else if (a2 < 150) {
            r.can_hit = 0;
            r.speed = 0.0f;
            r.alpha -= 5.1f;
        } else {
            r.speed = 0.0f;
            r.alpha += 5.1f;
        }
    });
}

namespace {

// Phase 11's six volleys of a cycle, at c = sixth x P / 6.
enum class Volley { ring, falling, streams };
struct Still_row {
    int sixth;
    Volley kind;
    int n_mild, n;
    int graphic, odd_graphic;
    // Chooses the motion in the phase's walk; a number with no case there, such as 1, flies on
    // unchanged.
    int state;
    float speed;
    bool sense;
    int sound;
};
constexpr Still_row Phase11_rows[] = {
    {0, Volley::ring, 20, 40, 12, 12, 1, 2.0f, false, Sound_shot},
    {1, Volley::ring, 60, 100, 15, 15, 2, 1.5f, true, Sound_turn},
    {2, Volley::ring, 15, 30, 10, 19, 1, 1.0f, false, Sound_shot},
    {3, Volley::ring, 8, 18, 13, 13, 3, 2.0f, true, Sound_turn},
    {4, Volley::falling, 40, 80, 7, 7, 5, 0.0f, false, Sound_shot},
    {5, Volley::streams, 15, 30, 8, 8, 1, 0.0f, false, Sound_turn},
};

void still_volley(Boss_control& b, const Still_row& row) {
    const int n = mild(b) ? row.n_mild : row.n;
    if (row.kind == Volley::ring) {
        const double base = Rand_sym_double(Two_pi);
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(b, i % 2 == 0 ? row.graphic : row.odd_graphic).r;
            r.angle = base + Two_pi / n * i;
            r.state = row.state;
            r.speed = row.speed;
            r.draw_mode = 1.0f;
            r.value = b.Random_bullet_value();
            if (row.sense) r.work3 = i % 2 == 0 ? 1.0f : -1.0f;
            Flash(r);
            Sound(row.sound);
        }
    } else if (row.kind == Volley::falling) {
        for (int i = 0; i < n; ++i) {
            Bullet_rec& r = Fire(b, row.graphic).r;
            r.vel->x = Rand_sym_float(3.0f);
            const float drop = Rand_sym_float(1.5f);
            // vy from -3 to 0. State 5 adds 0.01 a frame up to 2, so a bullet starting at -3 turns
            // downward after about 300 frames.
            r.vel->y = drop - 1.5f;
            r.angle = Rand_sym_double(Two_pi);
            r.value = b.Random_bullet_value();
            r.colour_override = 0;
            r.state = row.state;
            r.speed = 0.0f;
            r.draw_mode = 1.0f;
            Flash(r);
            Sound(row.sound);
        }
    } else {
        for (int j = 0; j < 5; ++j) {
            for (int k = 0; k < n; ++k) {
                Bullet_rec& r = Fire(b, row.graphic).r;
                r.angle = Aim_from_boss(b) - Pi / 100 + j * Pi / 200;
                r.state = row.state;
                r.speed = 1.0f + static_cast<float>(k) * 0.1666666716337204f;
                r.draw_mode = 1.0f;
                r.value = b.Random_bullet_value();
                Flash(r);
                Sound(row.sound);
            }
        }
    }
}

}  // namespace

void Boss_control::Pattern_37_11() {
    const int t = body1->t;
    // The stillness meter: fills while the player holds still, empties fast while they move.
    if (t == 0) body1->work[2] = 0.0;
    const Float_pair p = Player_at(*this);
    // An exact comparison with the last stored position, so the slightest change counts as a move.
    // It must run before the two stores that follow.
    const bool moved = body1->work[0] != p.x || body1->work[1] != p.y;
    body1->work[0] = p.x;
    body1->work[1] = p.y;
    // Full to empty takes 10 moving frames and empty to full 30 still ones, so one frame of
    // movement costs three of stillness.
    if (moved)
        body1->work[2] = std::max(0.0, body1->work[2] - 25.5);
    else
        body1->work[2] = std::min(255.0, body1->work[2] + 8.5);

    const int period = mild(*this) ? 300 : 150;
    const int c = t % period;
    for (const Still_row& row : Phase11_rows)
        if (c == row.sixth * period / 6) still_volley(*this, row);

    Walk_bullets(*this, [&](int, Bullet_rec& r) {
        // Every bullet shows the meter; its harm does not change.
        r.alpha = static_cast<float>(body1->work[2]);
        const int a = r.frame;
        switch (r.state) {
            case 2:
                if (a < 100) r.angle += r.work3 * 0.03490658503987778;
                break;
            case 3:
                if (a < 100) r.angle += r.work3 * 0.026179938779908332;
                // Drops a pair at ages 0, 20, 40 and on, one to each side of the heading. State 4
                // holds them at rest until age 100, then brings them to speed 1 in about 100
                // frames.
                if (a % 20 == 0) {
                    for (int j = 0; j < 2; ++j) {
                        Bullet_rec& s = Shed(*this, 3, r).r;
                        s.state = 4;
                        s.angle = r.angle + Half_pi + j * Pi;
                        s.speed = 0.0f;
                        s.draw_mode = 1.0f;
                        s.value = Random_bullet_value();
                        Sound(Sound_turn);
                    }
                }
                break;
            case 4:
                if (a >= 100) r.speed = std::min(1.0f, r.speed + 0.01f);
                break;
            case 5:
                r.vel->y = std::min(2.0f, r.vel->y + 0.01f);
                break;
            default:
                break;
        }
    });
}
