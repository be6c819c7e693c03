// Boss kind 33, phases 12 to 14: flowers sinking from the top edge, the slot machine paying out coins,
// and the flowers again with bouncing dice and falling bolts.
#include <algorithm>

#include "boss/patterns/stage7/Kind_33.h"

namespace kind33 {

namespace {

constexpr int Coin_graphic = 82;

// A flower bullet's index in its ring, its centre and its sense.
float& Place(Bullet_rec& r) { return r.work3; }
// The work slots hold the flower's own state. pos is computed afresh from them each frame, so
// moving a flower bullet means changing its centre, not its pos.
float& Centre_x(Bullet_rec& r) { return r.work4; }
float& Centre_y(Bullet_rec& r) { return r.work5; }
float& Sense(Bullet_rec& r) { return r.work6; }

// A flower at (x, 0): two crossed pairs of guide lines, an inner ring and an outer ring of 15.
void Flower(Boss_control& b, float x, float s, int inner, bool ring_sound) {
    for (const int state : {1, 3}) {
        for (int k = 0; k < 2; ++k) {
            Laser_rec& l = Line(b, x, 0.0f, k * Half_pi, 2.0f, state);
            l.is_protected = 0;
            l.grace = 600;
            l.aux3 = s;
        }
        if (state == 1) Sound(Sound_laser_0);
    }
    const int graphic[2] = {3, 10};
    // The inner count also sets the spacing in Flower_bullets, so a phase must pass the same
    // number to both, or the ring will overlap or leave a gap.
    const int count[2] = {inner, 15};
    for (int ring = 0; ring < 2; ++ring) {
        for (int i = 0; i < count[ring]; ++i) {
            const int j = b.bullets->Fire_bullet(x, 0.0f, graphic[ring]);
            Bullet_rec& r = b.bullets->Rec(j);
            r.angle = Rand_sym_double(Two_pi);
            r.draw_mode = 1.0f;
            r.speed = 0.0f;
            // Ring 0 becomes state 1 and ring 1 state 2, the numbers Flower_bullets tests.
            r.state = ring + 1;
            r.is_protected = 1;
            r.grace = 600;
            Place(r) = static_cast<float>(i);
            r.value = b.Random_bullet_value();
            Centre_x(r) = x;
            Centre_y(r) = 0.0f;
            Sense(r) = s;
        }
        if (ring == 0 && ring_sound) Sound(Sound_shot_2);
    }
}

void Flower_lasers(Laser_rec& l) {
    const int a = l.frame;
    if (l.state == 1) {
        l.angle += l.aux3 * Pi / 700;
        // This sinking rate must equal the one added to Centre_y in Flower_bullets, or lines and
        // rings drift apart.
        l.pos->y += 1.5f;
        if (a < 60) l.length += 5.0f;
        if (a == 120) Sound(Sound_laser_1);
        // The warning ends at age 120; ten frames then switch the hit on and widen the line by 13
        // px.
        if (a >= 120 && a <= 129) {
            l.hits_on = 1;
            l.width += 1.3f;
        }
    } else if (l.state == 3) {
        l.angle -= l.aux3 * Pi / 1000;
        l.pos->y += 1.5f;
        if (a < 60) l.length += 2.5f;
        if (a >= 120 && a <= 129) {
            l.hits_on = 1;
            l.width += 0.8f;
        }
    }
}

// The rings open about their sinking centre, the inner one way and the outer the other.
void Flower_bullets(Bullet_rec& r, int inner) {
    const int a = r.frame;
    const float af = static_cast<float>(a);
    if (r.state == 1) {
        Centre_y(r) += 1.5f;
        const double phi = Place(r) * Two_pi / inner + a * Pi / 800;
        // Both rings open at 5/3 px per frame and meet their final radius without a jump: 60 x 5/3
        // = 100 here, 90 x 5/3 = 150 for the outer ring.
        const float radius = a < 60 ? af * (5.0f / 3.0f) : 100.0f;
        r.pos->x = static_cast<float>(Centre_x(r) - radius * std::cos(phi) * Sense(r));
        r.pos->y = static_cast<float>(Centre_y(r) + radius * std::sin(phi));
    } else if (r.state == 2) {
        Centre_y(r) += 1.5f;
        const double phi = Place(r) * Two_pi / 15 + a * Pi / 600;
        const float radius = a < 90 ? af * (5.0f / 3.0f) : 150.0f;
        r.pos->x = static_cast<float>(Centre_x(r) + radius * std::cos(phi) * Sense(r));
        r.pos->y = static_cast<float>(Centre_y(r) + radius * std::sin(phi));
    }
}

// The drop point and sense of a flower, drawn every frame whether a flower starts or not.
struct Drop {
    float x, s;
};
Drop Draw_drop(const Boss_control& b) {
    const float x = b.play_w / 2.0f + Rand_sym_float(b.play_w / 2.0f);
    const float s = Rand_sym_int(100) < 0 ? 1.0f : -1.0f;
    return {x, s};
}

}  // namespace

// A coin popped from a reel: drift x, drift y, value, then a start age of -10 .. 10.
void Coin(Boss_control& b, const Laser_rec& reel, int grace) {
    const float x = reel.pos->x, y = reel.pos->y;
    Bullet_rec& r = Fire_onto(b, Coin_graphic, x, y);
    r.vel->x = Rand_sym_float(3.0f);
    // Between -4 and -2, so a coin goes up first and Coin_step then pulls it down.
    r.vel->y = Rand_sym_float(1.0f) - 3.0f;
    r.speed = 0.0f;
    r.state = 1;
    r.draw_mode = 3.0f;
    r.value = b.Random_bullet_value();
    r.grace = grace;
    r.colour_override = 0;
    r.frame = Rand_sym_int(10);
    r.is_protected = 1;
    Sound(87);
}

void Reel_stop(Laser_rec& l, bool r4, int jackpot) {
    const int r = Rand_upto(100);
    // The draw tops out at 100, so with the limit of 110 each reel takes the jackpot face; with
    // Raw4 the limit of 70 lets some reels miss. A miss draws its own face and can still match by
    // chance.
    if (r4 ? r < 70 : r < 110) {
        l.colour_override = jackpot;
        Sound(38);
    } else {
        l.colour_override = Rand_upto(9);
    }
    Sound(75);
}

void Coin_step(Bullet_rec& r) {
    // A coin thrown up at -3 turns after 60 frames and reaches the cap of 4.5 after 150.
    r.vel->y = std::min(r.vel->y + 0.05f, 4.5f);
    if (r.frame % 4 == 0) {
        r.angle = Rand_sym_double(Two_pi);
        // The start age can be negative, and % in C++ keeps the sign of the left side. For frame
        // -8 the remainder is -2, and adding 3 before the second % gives picture 1.
        r.colour_override = ((r.frame % 3) + 3) % 3;
    }
}

}  // namespace kind33

using namespace kind33;

void Boss_control::Pattern_33_12() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    const Drop d = Draw_drop(b);
    const int inner = r4 ? 25 : 30;
    const int period = r4 ? 150 : 50;
    if (t % period == 0) Flower(b, d.x, d.s, inner, true);
    Walk_lasers(b, [](int, Laser_rec& l) { Flower_lasers(l); });
    Walk_bullets(b, [inner](int, Bullet_rec& r) { Flower_bullets(r, inner); });
}

void Boss_control::Pattern_33_13() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    const int cycle = r4 ? 250 : 150;
    const int f = t % cycle;
    // With a cycle of 150 the reels spin from 15 to 59, stop at 60 and pay from 75 to the end;
    // with 250 the steps fall at 25, 100 and 125.
    const int q = cycle / 10;
    // Drawn before the walk so that the three reels stopping in the same frame share one jackpot
    // face.
    const int jackpot = Rand_upto(9);
    if (t == 0) {
        for (int k = 0; k < 3; ++k) {
            Reel_at(b, body1->pos->x - 50.0f + 50.0f * static_cast<float>(k), body1->pos->y - 50.0f, 1);
        }
    }
    const int pair_period = r4 ? 14 : 10;
    Walk_lasers(b, [&](int i, Laser_rec& l) {
        if (l.state != 1) return;
        if (t < 10) l.length += 6.4f;
        if (f == q) Sound(r4 ? 85 : 86);
        if (f >= q && f < 4 * cycle / 10 && t % 2 == 0) l.colour_override = Rand_upto(9);
        if (f == 4 * cycle / 10) Reel_stop(l, r4, jackpot);
        if (f >= cycle / 2) {
            const int face = l.colour_override;
            bool paid = false;
            for (int j = 0; j <= lasers->Get_top_index(); ++j) {
                if (j == i) continue;
                const Laser_rec& other = lasers->Get_laser(j);
                if (other.active != 1 || other.colour_override != face) continue;
                // Higher faces pay more often and more each time: without Raw4 a 7 pays every 3
                // frames, 7 / 2 + 2 = 5 coins for each matching reel. Three sevens thus give 3 x 2
                // x 5 = 30 coins at each payment.
                const int every = pair_period - face;
                if (every > 0 && t % every == 0) {
                    for (int c = 0; c < face / 2 + 2; ++c) Coin(b, l, 100);
                    paid = true;
                }
            }
            // At the hardest level with face 9 this period comes to 0; the pair rule then pays every
            // frame, so the single coin is never reached, and a period of 0 or less is skipped.
            const int single = 19 - 2 * difficulty - face;
            if (!paid && single > 0 && t % single == 0) Coin(b, l, 100);
        }
    });
    Walk_bullets(b, [](int, Bullet_rec& r) {
        if (r.state == 1) Coin_step(r);
    });
}

void Boss_control::Pattern_33_14() {
    Boss_control& b = *this;
    const int t = body1->t;
    const bool r4 = Raw4(b);
    const Drop d = Draw_drop(b);
    if (t % 50 == 0) Random_move(b, 20.0f, 50.0f, play_w - 20.0f, 150.0f, 100.0f, 50);
    if (t % (r4 ? 250 : 150) == 0) Flower(b, d.x, d.s, 25, false);
    if (t % (r4 ? 150 : 40) == 0) {
        // Rolling keeps the die out of states 1 and 3, which belong to the flower's lines in this
        // phase.
        Thrown_die(b, Rolling);
        Sound(Sound_shot);
    }
    if (t % (r4 ? 200 : 60) == 0) {
        for (int c = 0; c <= 200; c += 50) {
            Laser_rec& l =
                Face_bolt(b, body1->pos->x - 100.0f + static_cast<float>(c), body1->pos->y, Half_pi, 1.0f);
            // State 4 gives the bolt its own branch below, apart from the flower's lines.
            l.state = 4;
        }
        Sound(Sound_shot_2);
    }
    Walk_lasers(b, [&](int, Laser_rec& l) {
        if (l.state == 1 || l.state == 3) {
            Flower_lasers(l);
        } else if (l.state == 4) {
            l.speed += 0.02f;
            // The width passes through 0 every 50 frames and is negative in every second stretch,
            // from 51 to 99 for example.
            l.width = static_cast<float>(50.0 * std::sin(l.frame * Pi / 50));
        } else if (l.state == Rolling) {
            Falling_die(l, play_w, play_h);
        }
    });
    Walk_bullets(b, [](int, Bullet_rec& r) { Flower_bullets(r, 25); });
}
