// Firing routines of ship types 5, 6, 7 and 8, normal and focused.
#include <array>
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "player/Player_weapons2.h"
#include "core/Random.h"

using weapons::pi;
using weapons::two_pi;
using weapons::Value_row;
using weapons2::new_laser;
using weapons2::new_shot;

namespace {

using Steps = std::array<int, 6>;

// The step indexes the six-entry tables below, so it has to lie between 0 and 5.
int step_of(const Player_control& pc) { return weapons::power_step(pc.ship->power); }

// Only converts the type for indexing. A negative step would turn into a huge index, and
// operator[] does not check it.
std::size_t at(int step) { return static_cast<std::size_t>(step); }

// base x m1, truncated, then x m2 and truncated again (both products in single precision).
std::int32_t twice_truncated(const std::array<float, 6>& base, int step, float m1, float m2) {
    // Step 0 of the missile table: 9000 x 1.1 gives 9900, then x 1.2 gives 11880. The cut between
    // the products can lose a fraction that the second factor would have magnified, so merging the
    // factors may change the result.
    const auto first = static_cast<std::int32_t>(base[at(step)] * m1);
    return static_cast<std::int32_t>(static_cast<float>(first) * m2);
}

// --- ship type 5: bouncing shots, aimed when focused

void ship5(Player_control& pc, bool focused) {
    // Frames between shots by step. Step 4 waits 3 frames where step 3 waits 2, but from 40000
    // power two shots leave together. No entry may be 0, as it is used as a divisor.
    constexpr Steps period{5, 4, 3, 2, 3, 2};
    constexpr Value_row damage{{83000, 65000, 50000, 38000, 28000, 17100}, 0.55f};
    const Ship_rec& s = *pc.ship;
    const int step = step_of(pc);
    if (s.frame % period[at(step)] != 0) return;
    const int count = s.power >= 40000 ? 2 : 1;
    const std::int32_t value = weapons::scaled_value(damage, step);
    for (int k = 0; k < count; ++k) {
        Bullet_rec& b = new_shot(pc);
        // Without a target the focused mode falls back to a random direction, like the normal one.
        // With one, the shot scatters up to 18 degrees either side of the line to it. The shot
        // must exist before this point because the aim is measured from its own position.
        if (focused && pc.aim != nullptr) {
            const float dir = weapons::Atan2_float(pc.aim->y - b.pos->y, pc.aim->x - b.pos->x);
            b.angle = dir + Rand_sym_double(pi / 10);
        } else {
            b.angle = Rand_sym_double(two_pi);
        }
        b.speed = 5.0f;
        b.graphic = 65;
        b.draw_mode = 1.0f;
        b.alpha = 35.0f;
        b.state = 1;
        b.value = value;
    }
}

// --- ship type 6: homing missiles and option lasers

void ship6(Player_control& pc, bool focused) {
    // Missiles fire on even frames at any power, while the lasers need 20000. The zeros in the two
    // laser tables belong to steps 0 and 1, which that power test keeps out.
    constexpr std::array<float, 6> missile_base{9000, 6000, 5000, 5000, 5000, 3500};
    constexpr std::array<float, 6> laser_base{0, 0, 3000, 2500, 2250, 2000};
    constexpr std::array<float, 6> focus_laser_base{0, 0, 4500, 3750, 3375, 3000};
    const Ship_rec& s = *pc.ship;
    const int step = step_of(pc);

    if (s.frame % 2 == 0) {
        const std::int32_t value = twice_truncated(missile_base, step, 1.1f, 1.2f);
        // Starting velocities: one straight up, a pair, or a fan of three; focused, the outer ones
        // start downward and the steering brings them round.
        struct Vel {
            float x, y;
        };
        // Only the first n entries are filled and read; n must not exceed the array's three.
        std::array<Vel, 3> vels{};
        int n = 1;
        if (step == 0) {
            vels[0] = {0.0f, -10.0f};
        } else if (step < 5) {
            n = 2;
            vels[0] = focused ? Vel{-10.0f, 10.0f} : Vel{-5.0f, -10.0f};
            vels[1] = focused ? Vel{10.0f, 10.0f} : Vel{5.0f, -10.0f};
        } else {
            n = 3;
            vels[0] = focused ? Vel{-10.0f, 10.0f} : Vel{-5.0f, -10.0f};
            vels[1] = {0.0f, -10.0f};
            vels[2] = focused ? Vel{10.0f, 10.0f} : Vel{5.0f, -10.0f};
        }
        for (int k = 0; k < n; ++k) {
            Bullet_rec& b = new_shot(pc);
            // The heading is taken towards the target, or straight up when there is none. Speed is
            // 0, so the starting motion comes from the velocity pair and not from this angle.
            b.angle = pc.aim != nullptr ? weapons::Atan2_float(pc.aim->y - b.pos->y, pc.aim->x - b.pos->x) : -pi / 2;
            b.speed = 0.0f;
            b.graphic = 66;
            b.vel->x = vels[at(k)].x;
            b.vel->y = vels[at(k)].y;
            // Gives sizes from 0.3 to 1.0.
            b.scale = 0.65 + Rand_sym_double(0.35);
            b.state = 1;
            b.work1 = Rand_sym_int(10) < 0 ? 1.0f : -1.0f;  // the sense it spins in
            b.draw_mode = 2.0f;
            b.alpha = 35.0f;
            b.value = value;
        }
    }

    // There is no frame test here, so a new set of lasers is made on each call. Their length,
    // width and alpha are drawn afresh each time, which makes the beams flicker.
    if (s.power >= 20000) {
        const int n = step - 1;  // 1 / 2 / 3 / 4 options
        // The power test must come before this lookup and the count above, since step 0 would give
        // n = -1 and a value of 0. Focused at step 5, 3000 x 1.2 gives 3600.
        const std::int32_t value = static_cast<std::int32_t>((focused ? focus_laser_base : laser_base)[at(step)] * 1.2f);
        for (int k = 0; k < n; ++k) {
            const Float_pair o = weapons2::option_point(pc, k);
            Laser_rec& l = new_laser(pc);
            l.pos->x = o.x;
            l.pos->y = o.y;
            // Focused lasers are created at angle 0, the others pointing straight up.
            l.angle = focused ? 0.0 : -pi / 2;
            l.speed = 0.0f;
            l.graphic = 40;
            // Length falls between 500 and 1500, width between 5 and 15, and alpha between 50 and
            // 150.
            l.length = 1000.0f + Rand_sym_float(500.0f);
            l.width = 10.0f + Rand_sym_float(5.0f);
            l.colour_override = 1;
            l.hits_on = 1;
            l.hit_ratio = 1.0f;
            l.state = 1;
            l.draw_mode = 2.0f;
            l.alpha = 100.0f + Rand_sym_float(50.0f);
            l.is_protected = 1;
            l.value = value;
        }
    }
}

// --- ship type 7: a fast centre stream and option streams spreading out

void ship7(Player_control& pc, bool focused) {
    // Focus affects this type through the last factor alone, 1.35 against 1.15; the pattern and
    // the rhythm are the same in both modes.
    const Value_row v_row{{12500, 6500, 7000, 6000, 5100, 5000}, 4.0f, 3.0f, focused ? 1.35f : 1.15f};
    const Ship_rec& s = *pc.ship;
    const int step = step_of(pc);
    const std::int32_t v = weapons::scaled_value(v_row, step);
    // A centre shot is worth 1.2 times an option shot, with the fraction dropped.
    const auto main = static_cast<std::int32_t>(static_cast<float>(v) * 1.2f);
    auto shot = [&](float x, float y, double angle, std::int32_t value) {
        Bullet_rec& b = new_shot(pc);
        b.pos->x = x;
        b.pos->y = y;
        b.angle = angle;
        b.speed = 48.0f;
        b.graphic = 46;
        b.value = value;
    };
    const float x = s.pos->x, y = s.pos->y;
    // Odd steps fire two shots, at x - 10 and x + 10, and even steps one from the middle. This
    // stream runs on multiples of 3 and the option streams on multiples of 2, so they coincide
    // every 6 frames.
    if (s.frame % 3 == 0) {
        if (step % 2 == 0) {
            shot(x, y, -pi / 2, main);
        } else {
            for (int k = 0; k < 2; ++k) shot(x - 10.0f + 20.0f * static_cast<float>(k), y, -pi / 2, main);
        }
    }
    if (s.frame % 2 == 0) {
        // Fires from options first and first + 1, the first turned left of vertical by out and the
        // second right by the same angle.
        auto pair = [&](int first, double out) {
            for (int k = 0; k < 2; ++k) {
                const Float_pair o = weapons2::option_point(pc, first + k);
                shot(o.x, o.y, k == 0 ? -pi / 2 - out : -pi / 2 + out, v);
            }
        };
        // Turned by 15 degrees, these go out at -105 and -75 degrees; the second pair below uses
        // 30, for -120 and -60.
        if (s.power >= 20000) pair(0, 0.26179938779908335);
        if (s.power >= 40000) pair(2, 0.5235987755981667);
    }
}

// --- ship type 8: a beam from the ship, darts and sparks, all lasers

void ship8(Player_control& pc, bool focused) {
    // The three weapons run on separate clocks and power limits: the beam from 30000, darts from
    // 10000, sparks at any power. Table entries below a weapon's limit are not used.
    constexpr std::array<float, 6> beam_base{3700, 3300, 3100, 9570, 7260, 6600};
    constexpr std::array<float, 6> focus_beam_base{3700, 3300, 3100, 9570, 8580, 7920};
    constexpr std::array<float, 6> dart_base{4200, 4200, 5000, 4750, 4000, 3500};
    constexpr std::array<float, 6> focus_dart_base{20000, 20000, 20000, 19750, 14500, 9500};
    constexpr std::array<float, 6> spark_base{7350, 6720, 7140, 7350, 6510, 6930};
    constexpr std::array<float, 6> focus_spark_base{6930, 6510, 7140, 7350, 6930, 5250};
    // A 0 marks a step at which the weapon does not fire. Taking a frame modulo 0 is undefined, so
    // the power test has to come before each use of these tables.
    constexpr Steps beam_period{0, 0, 0, 25, 20, 15};
    constexpr Steps focus_beam_period{0, 0, 0, 6, 4, 2};
    constexpr Steps dart_period{0, 5, 4, 3, 2, 1};
    constexpr Steps spark_period{10, 9, 8, 7, 6, 5};
    constexpr Steps focus_spark_period{15, 14, 13, 12, 11, 10};

    const Ship_rec& s = *pc.ship;
    const int step = step_of(pc);
    const std::int32_t f = s.frame;
    const float x = s.pos->x, y = s.pos->y;

    // Sets what the three kinds of laser share. Angle, size, graphic, state, alpha, protection and
    // value are left to the caller.
    auto laser_at_ship = [&]() -> Laser_rec& {
        Laser_rec& l = new_laser(pc);
        l.pos->x = x;
        l.pos->y = y;
        l.speed = 0.0f;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.draw_mode = 2.0f;
        return l;
    };

    if (s.power >= 30000) {
        const int p = (focused ? focus_beam_period : beam_period)[at(step)];
        if (f % p == 0) {
            // Focused, the beam turns a quarter turn with every period: up, right, down, left.
            const int k = f / p;
            // At step 3 the focused period is 6, so frame 6 gives k = 1 and angle 0, and frame 18
            // gives k = 3 and angle pi. Keeping k modulo 4 holds the angle between -pi/2 and pi.
            const double a = focused ? (k % 4) * pi / 2 - pi / 2 : -pi / 2;
            Laser_rec& l = laser_at_ship();
            weapons2::anchor_at(l, x, y, a, 0.0f);
            l.angle = a;
            l.length = 0.0f;
            l.width = 15.0f;
            l.graphic = 69;
            l.state = focused ? 5 : 1;
            l.alpha = 170.0f;
            l.is_protected = 1;
            // At step 3 unfocused, 9570 x 0.65 is about 6220.5, cut to 6220, and x 8 gives 49760.
            // One product without the cut would come to about 49764.
            l.value = focused ? twice_truncated(focus_beam_base, step, 1.35f, 6.0f)
                              : twice_truncated(beam_base, step, 0.65f, 8.0f);
            weapons2::se(focused ? 3 : 4);
        }
    }
    // The order of the two tests matters: && stops at the power test, so the 0 in the first table
    // entry is never a divisor.
    if (s.power >= 10000 && f % dart_period[at(step)] == 0) {
        const double spread = focused ? 0.15707963267945 : pi / 6;
        // At step 3 unfocused, 4750 x 0.9 gives 4275, and each dart gets 4275 / 2 = 2137, the odd
        // half being lost.
        const auto base = static_cast<std::int32_t>((focused ? focus_dart_base : dart_base)[at(step)] * 0.9f);
        for (int k = 0; k < 2; ++k) {
            const double side = Rand_sym_double(two_pi);
            // The sign of side picks the centre, -45 degrees for the right or -135 for the left.
            // The dart strays from it by up to 9 degrees focused or 30 otherwise. Each dart draws
            // its own side, so both can go the same way.
            const double a = Rand_sym_double(spread) - (side > 0 ? pi / 4 : 3 * pi / 4);
            Laser_rec& l = laser_at_ship();
            l.angle = a;
            l.speed = 2.0f;
            l.length = 10.0f;
            l.width = 10.0f;
            l.graphic = 69;
            l.state = 3;
            l.alpha = 100.0f;
            l.is_protected = 0;
            // Has to use the same test on side as the angle above, so that the stored sign matches
            // the direction taken.
            l.aux1 = side > 0 ? 1.0f : -1.0f;
            l.value = base / 2;
        }
        // Outside the loop, so a pair of darts makes one sound request.
        weapons2::se(focused ? 4 : 3);
    }
    if (f % (focused ? focus_spark_period : spark_period)[at(step)] == 0) {
        // The three draws stand in separate statements to fix their order, since the random
        // sequence is shared and another order would give different sparks.
        const double side = Rand_sym_double(two_pi);
        const float vx = Rand_sym_float(focused ? 1.0f : 7.5f);
        // Lies between -7.5 and -2.5, so a spark starts out moving upward, while vx may go either
        // way.
        const float vy = Rand_sym_float(2.5f) - 5.0f;
        Laser_rec& l = laser_at_ship();
        l.angle = side;
        l.vel->x = vx;
        l.vel->y = vy;
        l.length = 50.0f;
        l.width = 10.0f;
        l.graphic = 68;
        l.state = focused ? 4 : 2;
        l.alpha = 110.0f;
        l.is_protected = 0;
        l.grace = 120;
        l.aux1 = side > 0 ? 1.0f : -1.0f;
        // Focused at step 5, 5250 x 1.2 gives 6300, and x 2 gives 12600.
        l.value = twice_truncated(focused ? focus_spark_base : spark_base, step, 1.2f, 2.0f);
        weapons2::se(4);
    }
}

}  // namespace

void Player_control::Shot_type5() { ship5(*this, false); }
void Player_control::Shot_type5_focus() { ship5(*this, true); }
void Player_control::Shot_type6() { ship6(*this, false); }
void Player_control::Shot_type6_focus() { ship6(*this, true); }
void Player_control::Shot_type7() { ship7(*this, false); }
void Player_control::Shot_type7_focus() { ship7(*this, true); }
void Player_control::Shot_type8() { ship8(*this, false); }
void Player_control::Shot_type8_focus() { ship8(*this, true); }
