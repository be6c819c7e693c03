// Bomb volleys of second picks 5 to 11. t is the bomb timer, counting down; the bomb step decides on
// which of its frames each volley is called.
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "player/Player_weapons2.h"
#include "core/Random.h"

using weapons::pi;
using weapons::two_pi;
using weapons2::effect;
using weapons2::new_laser;
using weapons2::new_shot;
using weapons2::se;
using weapons2::volley_value;

namespace {

float power_of(const Player_control& pc) { return static_cast<float>(pc.ship->power); }

// Returns a reference to the new laser, so callers finish the record in place. Length, width,
// state and value are left to them.
Laser_rec& still_laser(Player_control& pc, float x, float y, double angle) {
    Laser_rec& l = new_laser(pc);
    l.pos->x = x;
    l.pos->y = y;
    l.angle = angle;
    l.speed = 0.0f;
    l.hit_ratio = 1.0f;
    return l;
}

}  // namespace

// The division is done in integers: power 35000 gives 500 + 600 = 1100. This volley passes the
// ship's bomb power as the factor, where volleys 6 to 11 pass a fixed 2.5.
void Player_control::Bomb_volley5() {
    const float b = static_cast<float>(ship->power / 70 + 600);
    const std::int32_t value = volley_value(Difficulty_factor(), b, ship->bomb_power);
    for (int k = 0; k < 3; ++k) {
        Bullet_rec& s = new_shot(*this);
        s.angle = -pi / 2 + Rand_sym_double(0.6283185307178);
        s.colour = 1 + Rand_upto(5);
        s.speed = 5.0f;
        s.graphic = 3;
        s.draw_mode = 1.0f;
        s.alpha = 250.0f;
        // Volley 4 uses -10 as well, but Update_shots applies that sway under second pick 4 alone.
        // A tag has to be read together with the pick.
        s.state = -10;
        s.is_protected = 1;
        s.value = value;
    }
    se(3);
    se(4);
}

// Works on two kinds of frame: every fifth one down to t = 10 lays rows of beams, and t = 10 adds
// a closing pair on top of its rows.
void Player_control::Bomb_volley6() {
    const std::int32_t t = ship->bomb_timer;
    const float w = play_w, h = play_h;
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) / 2.5f + 9000.0f, 2.5f);
    // Beams start with no length and carry the play width in aux1 as their target. The caller
    // gives the start edge, x = 0 or x = w, and the tag that tells rows (-2) from the closing pair
    // (-3).
    auto beam = [&](float x, float y, float width, int tag) {
        Laser_rec& l = still_laser(*this, x, y, 0.0);
        l.length = 0.0f;
        l.width = width;
        l.hits_on = 1;
        l.state = tag;
        l.draw_mode = 0.0f;
        l.is_protected = 1;
        l.graphic = 62;
        l.colour = 0;
        l.frame = 0;
        l.aux1 = w;  // the length it grows to
        l.colour_override = 0;
        l.value = value;
    };
    // Two rows half a screen apart step down the play area in ninths of its height.
    if (t >= 10 && t % 5 == 0) {
        // The row index wraps after ten steps, or 50 frames. At t = 50 the rows lie at 0 and 5/9
        // of the height, at t = 45 at the full height and 4/9. A beam is as wide as the distance
        // between rows.
        for (int r : {0, 5}) {
            const float y = static_cast<float>((t / 5 + r) % 10) * (h / 9.0f);
            for (int k = 0; k < 2; ++k) beam(static_cast<float>(k) * w, y, h / 9.0f, -2);
        }
    }
    if (t == 10)
        for (int k = 0; k < 2; ++k) beam(static_cast<float>(k) * w, h * 0.5f, h, -3);
}

// The value is halved after volley_value has made it an integer, so an odd result loses its half.
void Player_control::Bomb_volley7() {
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) * 0.5f + 8000.0f, 2.5f) / 2;
    const double a = Rand_sym_double(two_pi);
    for (int k = 0; k < 8; ++k) {
        Bullet_rec& b = new_shot(*this);
        b.angle = Rand_sym_double(two_pi);
        b.speed = 7.0f;
        b.graphic = 49;
        b.use_move_angle = 1;
        // One random turn a is shared by the eight shots, which keeps the ring evenly spaced at
        // pi/4. angle is drawn afresh for each shot and does not affect that spacing.
        b.move_angle = k * pi / 4 + a;
        b.state = -2;
        b.draw_mode = 3.0f;
        b.is_protected = 1;
        b.grace = 9999;
        b.value = value;
    }
}

// The set-up at t = 332 happens once, while the part below runs on each call down to t = 213. Both
// build on the ship's position at the time of the call.
void Player_control::Bomb_volley8() {
    Ship_rec& s = *ship;
    const std::int32_t t = s.bomb_timer;
    const float x = s.pos->x, y = s.pos->y;
    // The explicit reference return type is needed: without it the lambda would return a copy, and
    // the fields set by the callers would not reach the pool.
    auto hung = [&](double angle, double beam_angle) -> Laser_rec& {
        Laser_rec& l = still_laser(*this, x, y, angle);
        weapons2::anchor_at(l, x, y, beam_angle, 0.0f);
        l.draw_mode = 2.0f;
        l.is_protected = 1;
        return l;
    };
    if (t == 332) {
        // Six beams on fixed points beside the play area, each 3 frames after the one before.
        for (int k = 0; k < 6; ++k) {
            Laser_rec& l = hung(0.0, 0.0);
            // Each beam gets a tag of its own, -200 to -205 here and -210 to -214 for the second
            // group, so that later steps can tell them apart.
            l.state = -200 - k;
            l.length = 0.0f;
            l.width = 10.0f;
            l.hits_on = 1;
            l.alpha = 200.0f;
            l.graphic = 69;
            // A negative age is the delay: the sixth beam starts at -15 and reaches frame 0
            // fifteen steps after the first.
            l.frame = -3 * k;
            l.aux1 = k < 3 ? play_w + 50.0f : -50.0f;
            // The first three beams take the right side and the last three the left, at heights
            // 250, 350 and 450. Beam 4, for example, gets x = -50 and y = 350.
            l.aux2 = static_cast<float>(250 + 100 * (k % 3));
            l.value = 1000;
        }
        const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) / 1.35f + 17000.0f, 2.5f) / 2;
        for (int k = 0; k < 5; ++k) {
            Laser_rec& l = hung(pi / 2, -pi / 2);
            l.state = -210 - k;
            l.length = 0.0f;
            l.width = 2.0f;
            l.graphic = 38;
            l.colour = 0;
            l.hits_on = 0;
            l.value = value;
        }
    }
    if (t >= 213) {
        const double r = Rand_sym_double(pi / 4);
        Laser_rec& l = hung(pi / 2, r - pi / 2);
        l.state = -220;
        l.length = 100.0f + Rand_sym_float(100.0f);
        l.width = 0.0f;
        l.orbit_radius = 300.0f + Rand_sym_float(200.0f);
        l.aux1 = 4.0f + Rand_sym_float(2.0f);  // the width it swells to
        l.graphic = 23;
        l.colour = 0;
        l.hits_on = 0;
        l.value = 0;
        se(8, 200);
        if (t % 2 == 0) {
            // The spread grows as the timer falls, from 3 at t = 332 to 357 at t = 214, and also
            // lifts the centre of the effects above the ship. It relies on t staying below 333.
            const int spread = 3 * (333 - t);
            // The offsets are drawn in separate statements because C++ does not fix the order in
            // which call arguments are evaluated; the random sequence stays the same this way.
            const int dy = Rand_sym_int(spread);
            const int dx = Rand_sym_int(100);
            effect(15, x + static_cast<float>(dx), y - static_cast<float>(spread) + static_cast<float>(dy));
        }
    }
}

// The two lasers differ in their tag alone; position, size and value are the same.
void Player_control::Bomb_volley9() {
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) / 5.5f + 5000.0f, 2.5f);
    for (int tag : {-2, -3}) {
        Laser_rec& l = still_laser(*this, ship->pos->x, ship->pos->y, -pi / 2);
        l.length = 10.0f;
        l.width = 10.0f;
        l.hits_on = 1;
        l.draw_mode = 0.0f;
        l.is_protected = 0;
        l.graphic = 42;
        l.colour = 0;
        l.state = tag;
        l.value = value;
    }
}

// The laser starts 40 above the ship with no length or width, while aux1 keeps the ship's own
// height. The effects below scatter around the laser's start, not around the ship.
void Player_control::Bomb_volley10() {
    const Ship_rec& s = *ship;
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) * 0.25f + 15000.0f, 2.5f) / 2;
    Laser_rec& l = still_laser(*this, s.pos->x, s.pos->y - 40.0f, -pi / 2);
    l.length = 0.0f;
    l.width = 0.0f;
    l.hits_on = 1;
    l.state = -200;
    l.draw_mode = 3.0f;
    l.alpha = 255.0f;
    l.colour = 0;
    l.is_protected = 0;
    l.graphic = 54;
    l.grace = 300;
    l.aux1 = s.pos->y;  // the height its sparks climb from
    l.value = value;
    for (int k = 0; k < 5; ++k) {
        const int dy = Rand_sym_int(10);
        const int dx = Rand_sym_int(10);
        effect(99, l.pos->x + static_cast<float>(dx), l.pos->y + static_cast<float>(dy));
    }
}

// Adds one shot per call at the top centre of the play area, whatever the ship's position.
void Player_control::Bomb_volley11() {
    const Ship_rec& s = *ship;
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) / 2.25f + 14000.0f, 2.5f) / 2;
    Bullet_rec& b = new_shot(*this);
    b.pos->x = play_w * 0.5f;
    b.pos->y = 0.0f;
    b.angle = Rand_sym_double(two_pi);
    b.speed = 0.0f;
    b.graphic = 73;
    b.colour = 0;
    b.draw_mode = 3.0f;
    b.scale = 0.5;
    b.state = -200;
    b.is_protected = 0;
    b.grace = 100;
    // Shots fired on different frames get different phases, because the ship's frame counter is
    // stored at the moment of firing.
    b.work1 = static_cast<float>(s.frame);  // the phase of its spiral
    b.value = value;
    if (s.frame % 2 == 0) {
        se(3);
        se(4);
        se(40);
    }
}
