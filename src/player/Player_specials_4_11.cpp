// Special volleys of second picks 4 to 11, fired once as the special starts. Objects of value 0 do
// their harm through the special's own hit rules.
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "player/Player_weapons2.h"
#include "core/Random.h"

using weapons::pi;
using weapons::two_pi;
using weapons2::new_laser;
using weapons2::new_shot;
using weapons2::volley_value;

namespace {

// Converts first so that the volley formulas run in single precision.
float power_of(const Player_control& pc) { return static_cast<float>(pc.ship->power); }

// A random value the volley itself never uses; later draws, and so replays, depend on it being taken.
void discard_draw() { static_cast<void>(Rand_sym_double(pi / 4)); }

}  // namespace

// Places ten shots on a circle of radius 50, 36 degrees apart, beginning at the ship's right. They
// start at speed 0.
void Player_control::Special_volley4() {
    const Ship_rec& s = *ship;
    // The cut to an integer comes last, after the difficulty factor. Power 40000 with a factor of
    // 1 gives 100000 + 80000 = 180000.
    const auto value = static_cast<std::int32_t>((power_of(*this) * 2.5f + 80000.0f) * Difficulty_factor());
    for (int k = 0; k < 10; ++k) {
        Bullet_rec& b = new_shot(*this);
        b.pos->x = static_cast<float>(s.pos->x + 50 * std::cos(k * 0.6283185307178));
        b.pos->y = static_cast<float>(s.pos->y + 50 * std::sin(k * 0.6283185307178));
        b.angle = pi / 2;
        b.speed = 0.0f;
        b.graphic = 52;
        b.colour = 0;
        b.state = -1;
        b.draw_mode = 3.0f;
        b.is_protected = 1;
        // The circle's centre is copied at the start, and work3 holds the shot's number, which is
        // enough to work out its place on the circle again later.
        b.work1 = s.pos->x;
        b.work2 = s.pos->y;
        b.work3 = static_cast<float>(k);
        b.work4 = 0.0f;
        b.value = value;
    }
}

void Player_control::Special_volley5() {
    const Ship_rec& s = *ship;
    // One angle and one sense are drawn for the whole volley, before the loops, so that the four
    // arms keep the same shape.
    const double a = Rand_sym_double(two_pi);
    // A draw of 0 counts as -1, so sense is never 0 and the arms always curl.
    const int sense = Rand_sym_int(10000) < 0 ? 1 : -1;
    // Four arms curling 20 degrees a step; the outer circles go off first.
    for (int j = 0; j < 4; ++j) {
        for (int c = 0; c < 4; ++c) {
            const double r = 20 + 40 * c;
            // Arms stand 90 degrees apart. The radii are 20, 60, 100 and 140, and the outermost
            // shot is turned 60 degrees from the innermost.
            const double p = sense * c * 0.3490658503987778 + (j * pi / 2 + a);
            Bullet_rec& b = new_shot(*this);
            b.pos->x = static_cast<float>(s.pos->x + r * std::cos(p));
            b.pos->y = static_cast<float>(s.pos->y + r * std::sin(p));
            b.angle = 0.0;
            b.speed = 0.0f;
            b.graphic = -100;
            b.colour = 0;
            b.scale = 0.0;
            b.draw_mode = 0.0f;
            b.alpha = 255.0f;
            b.state = -100;
            b.is_protected = 1;
            // Gives 20, 15, 10 and 5 from the inner circle to the outer.
            b.work1 = static_cast<float>(20 - 5 * c);  // its start frame
            b.value = 0;
        }
    }
}

// Makes two lasers at the ship on one shared random angle, 50 and 100 long. The draw must stay
// outside the loop, or the two would no longer line up.
void Player_control::Special_volley6() {
    const double a = Rand_sym_double(two_pi);
    for (int k = 0; k < 2; ++k) {
        Laser_rec& l = new_laser(*this);
        l.pos->x = ship->pos->x;
        l.pos->y = ship->pos->y;
        l.angle = a;
        l.length = 50.0f + 50.0f * static_cast<float>(k);
        l.width = 5.0f;
        l.speed = 0.0f;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.state = -100;
        l.draw_mode = 0.0f;
        l.is_protected = 1;
        l.graphic = 61;
        // Tells the two lasers apart, since apart from this number and the length they are filled
        // in alike.
        l.aux1 = static_cast<float>(k);
        l.aux2 = 190.0f;
        // The sense is taken from the sign of the same angle, so no further draw is made and both
        // lasers get the same one.
        l.aux3 = a > 0 ? 1.0f : -1.0f;
        l.value = 0;
    }
}

// Launches a single shot straight up, leaving its position as new_shot set it.
void Player_control::Special_volley7() {
    Bullet_rec& b = new_shot(*this);
    b.angle = -pi / 2;
    b.speed = 10.0f;
    b.graphic = 67;
    b.colour = 0;
    b.state = -100;
    b.draw_mode = 0.0f;
    b.is_protected = 1;
    b.grace = 0;
    b.work1 = 10.0f;
    b.work2 = 0.0f;
    // Power 40000 passes 52000 + 22000 = 74000 as the base. The division by 4 is done on the
    // finished integer and drops any remainder.
    b.value = volley_value(Difficulty_factor(), power_of(*this) * 1.3f + 22000.0f, 2.5f) / 4;
}

void Player_control::Special_volley8() {
    // Must stay although the result is thrown away, as it moves the random sequence on by one
    // step.
    discard_draw();
    // Four long diagonals from the side edges crossing over the lower screen.
    for (int i = 0; i < 2; ++i) {
        for (int j = 0; j < 2; ++j) {
            Laser_rec& l = new_laser(*this);
            l.pos->x = static_cast<float>(j) * play_w;
            // The two heights are 300 and 500. On the left edge the angle is -45 degrees, on the
            // right edge 45.
            l.pos->y = static_cast<float>(300 + 200 * i);
            l.angle = j * pi / 2 - pi / 4;
            l.length = 10000.0f;
            l.width = 2.0f;
            l.speed = 0.0f;
            // Hits are off when the laser is created, so it does no harm until something switches
            // them on.
            l.hits_on = 0;
            l.hit_ratio = 0.4f;
            l.state = -101;
            l.draw_mode = 0.0f;
            l.is_protected = 1;
            l.graphic = 27;
            l.colour_override = 1;
            l.value = 0;
        }
    }
}

void Player_control::Special_volley8_up() {
    discard_draw();
    // Unlike the plain version of this volley, these twenty lasers carry a value of their own. It
    // is worked out once, so all rows get the same.
    const std::int32_t value = volley_value(Difficulty_factor(), power_of(*this) + 30000.0f, 1.0f);
    // A ladder of diagonals, row a starting 3a frames late; the last rows lie below the play area.
    for (int a = 0; a < 10; ++a) {
        for (int i = 0; i < 2; ++i) {
            Laser_rec& l = new_laser(*this);
            l.pos->x = static_cast<float>(i) * play_w;
            // Rows are two ninths of the play height apart, starting at 200. Row 9 lies at twice
            // the play height plus 200.
            l.pos->y = (play_h * 2.0f / 9.0f) * static_cast<float>(a) + 200.0f;
            l.angle = i * pi / 2 - pi / 4;
            l.length = 0.0f;
            l.width = 20.0f;
            l.speed = 0.0f;
            l.hits_on = 0;
            l.hit_ratio = 0.4f;
            l.state = -100;
            l.draw_mode = 0.0f;
            l.is_protected = 1;
            l.graphic = 57;
            l.colour_override = 0;
            // A negative age makes the delay: row 0 starts at 0, row 4 at -12 and row 9 at -27.
            l.frame = -3 * a;
            l.value = value;
        }
    }
}

void Player_control::Special_volley10() {
    discard_draw();
    for (int k = 0; k < 2; ++k) {
        Laser_rec& l = new_laser(*this);
        // The directions handed over are -45 degrees for k = 0 and -135 for k = 1, while the
        // laser's own angle is set to 0 afterwards.
        weapons2::anchor_at(l, ship->pos->x, ship->pos->y, -pi / 4 - k * pi / 2, 0.0f);
        l.length = 0.0f;
        l.width = 15.0f;
        l.angle = 0.0;
        l.speed = 0.0f;
        l.hits_on = 0;
        l.hit_ratio = 1.0f;
        l.state = -100;
        l.draw_mode = 1.0f;
        l.is_protected = 1;
        // Gives colours 1 and 4; the override below repeats the formula, so both need the same
        // change.
        l.colour = 1 + 3 * k;
        l.colour_override = 1 + 3 * k;
        l.aux1 = static_cast<float>(k);  // the sense it swings in
        l.value = 0;
    }
}

void Player_control::Special_volley11() {
    const Ship_rec& s = *ship;
    for (int k = 0; k < 2; ++k) {
        // Drawn inside the loop, so each bloom gets its own angle, unlike the shared angle of
        // volleys 5 and 6.
        const double a = Rand_sym_double(two_pi);
        Bullet_rec& b = new_shot(*this);
        // k = 0 puts the first bloom 100 to the right of the ship and k = 1 the second 100 below
        // it, a quarter turn apart.
        b.pos->x = static_cast<float>(s.pos->x + 100 * std::cos(k * pi / 2));
        b.pos->y = static_cast<float>(s.pos->y + 100 * std::sin(k * pi / 2));
        b.angle = a;
        b.speed = 0.0f;
        b.graphic = 73;
        b.colour = 0;
        b.draw_mode = 3.0f;
        b.scale = 0.5;
        b.state = -100;
        b.is_protected = 1;
        b.grace = 200;
        // Stores the ship's position at the start and the bloom's number, in the same fields as
        // volley 4 uses for its circle.
        b.work1 = s.pos->x;
        b.work2 = s.pos->y;
        b.work3 = static_cast<float>(k);
        b.value = 0;
    }
}
