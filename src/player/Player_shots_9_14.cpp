// Firing routines of ship types 9, 10 and 11, and the shared routine of ship types 12-14.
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

// Converts a step for array indexing without checking it; the tables have six entries, so 0 to 5
// is the valid range.
std::size_t at(int step) { return static_cast<std::size_t>(step); }

// --- ship type 9: straight shots, swinging option streams and beams renewed every frame

// The option swings: the sine is taken in double and the swing rounded to single precision, then the
// centre of the swing added in double.
double swing0(int k, std::int32_t frame) {
    // Swings 60 degrees either side of -45 for option 0 and of -135 for option 1, in opposite
    // senses. A full swing takes 400 and 460 frames. Option 0 at frame 100 has a sine of 1, giving
    // 60 - 45 = 15 degrees. The float rounding affects the angle slightly, so the types are part
    // of the result.
    const float s = static_cast<float>(std::sin(pi / (200 + 30 * k) * frame) * pi / 3);
    return (k == 0 ? 1.0 : -1.0) * s - (k * pi / 2 + pi / 4);
}

double swing2(int k, std::int32_t frame) {
    // Here the centres are 0 and 180 degrees and the full swings 520 and 580 frames. Both options
    // first swing upward: at frame 130 option 0 points at -60 degrees, and at frame 145 option 1
    // points at 240, the same as -120.
    const float s = static_cast<float>(std::sin(pi / (260 + 30 * k) * frame) * pi / 3);
    return (k == 0 ? -1.0 : 1.0) * s + (k == 0 ? 0.0 : pi);
}

// Rising power turns shots into beams group by group: options 0 and 1 at 30000, options 2 and 3 at
// 40000, the ship at 50000. Between 30000 and 39999 the first pair has beams while the second
// still fires shots.
void ship9(Player_control& pc, bool focused) {
    const Value_row centre_row{{36000, 34800, 33600, 28800, 33600, 48000}, focused ? 1.2f : 1.5f};
    const Value_row beam_row = focused ? Value_row{{0, 10800, 9900, 18000, 19800, 18000}, 1.05f}
                                       : Value_row{{0, 10800, 10800, 18000, 19800, 18000}, 1.3f};
    const Ship_rec& s = *pc.ship;
    const std::int32_t p = s.power, f = s.frame;
    const int step = weapons::power_step(p);
    // d is the full value for shots and L for beams. Each weapon below takes a quarter or an
    // eighth of one of them, by integer division.
    const std::int32_t d = weapons::scaled_value(centre_row, step);
    const std::int32_t L = weapons::scaled_value(beam_row, step);
    const float x = s.pos->x, y = s.pos->y;

    auto shot = [&](float sx, float sy, double angle, int graphic, std::int32_t value) {
        Bullet_rec& b = new_shot(pc);
        b.pos->x = sx;
        b.pos->y = sy;
        b.angle = angle;
        b.speed = 38.0f;
        b.graphic = graphic;
        b.value = value;
    };
    // The start point and direction of the beam go to anchor_at, while the laser's own position
    // and angle are first set to the ship and straight up. The random length, 1000 to 3000, must
    // be set before that call, because half of it is passed on.
    auto beam = [&](float ax, float ay, double beam_angle, float width, std::int32_t value) {
        Laser_rec& l = new_laser(pc);
        l.pos->x = x;
        l.pos->y = y;
        l.angle = -pi / 2;
        l.speed = 0.0f;
        l.graphic = 40;
        l.length = 2000.0f + Rand_sym_float(1000.0f);
        weapons2::anchor_at(l, ax, ay, beam_angle, l.length * 0.5f);
        l.width = width;
        l.colour_override = 0;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.state = 1;
        l.draw_mode = 1.0f;
        l.alpha = 100.0f;
        l.is_protected = 1;
        l.value = value;
    };
    // Fires in bursts: of the first 60 frames it picks 0, 3, 6, then 21, 24, 27, then 42, 45, 48.
    // The ship's own stream has a limit of 12 instead of 9 and so gets a fourth shot in each
    // burst.
    const bool stream = f % 3 == 0 && f % 20 < 9;

    if (p < 50000 && f % 3 == 0 && f % 20 < 12) shot(x, y, -pi / 2, 39, d);
    // With no frame test, two beams are made on each call, 10 either side of the ship, each worth
    // a quarter of L.
    if (p >= 50000)
        for (int k = 0; k < 2; ++k) beam(x - 10.0f + 20.0f * static_cast<float>(k), y, -pi / 2, 20.0f, L / 4);
    // Options 0 and 1: shots below 30000, beams from 30000.
    if (p >= 10000 && p < 30000 && stream) {
        // The division comes first and drops its remainder: d = 1003 gives 250 focused, and 250 x
        // 1.5 x 2 = 750 otherwise.
        const std::int32_t v =
            focused ? d / 4 : static_cast<std::int32_t>(static_cast<float>(d / 4) * 1.5f * 2.0f);
        for (int k = 0; k < 2; ++k) {
            const Float_pair o = weapons2::option_point(pc, k);
            shot(o.x, o.y, focused ? -pi / 2 : swing0(k, f), 41, v);
        }
    }
    // Unfocused, the quarter is taken before doubling, so L = 1003 gives 500 and not the 501 of L
    // / 2. Focused, the beams are narrower, point straight up and get an eighth.
    if (p >= 30000) {
        for (int k = 0; k < 2; ++k) {
            const Float_pair o = weapons2::option_point(pc, k);
            if (focused)
                beam(o.x, o.y, -pi / 2, 12.0f, L / 8);
            else
                beam(o.x, o.y, swing0(k, f), 30.0f, (L / 4) * 2);
        }
    }
    // Options 2 and 3: shots for 20000-39999, beams from 40000.
    if (p >= 20000 && p < 40000 && stream) {
        // Same scheme as for the first pair, but starting from an eighth of d.
        const std::int32_t v =
            focused ? d / 8 : static_cast<std::int32_t>(static_cast<float>(d / 8) * 1.5f * 2.0f);
        for (int k = 0; k < 2; ++k) {
            const Float_pair o = weapons2::option_point(pc, k + 2);
            shot(o.x, o.y, focused ? -pi / 2 : swing2(k, f), 41, v);
        }
    }
    // k runs over 0 and 1 for the swing, while the option index is k + 2; the two must not be
    // mixed up.
    if (p >= 40000) {
        for (int k = 0; k < 2; ++k) {
            const Float_pair o = weapons2::option_point(pc, k + 2);
            if (focused)
                beam(o.x, o.y, -pi / 2, 12.0f, L / 8);
            else
                beam(o.x, o.y, swing2(k, f), 30.0f, (L / 4) * 2);
        }
    }
}

// --- ship type 10: missiles that burst on a hit, and rings (rows when focused) of short lasers

void ship10(Player_control& pc, bool focused) {
    // Entry 0 of both missile tables is 0 and serves no firing step, as missiles start at 10000
    // power. The ring and row counts have no zero, because lasers fire at any power and a ring
    // divides the circle by its count.
    constexpr Steps missile_period{0, 10, 8, 6, 4, 2};
    constexpr Steps focus_missile_period{0, 5, 4, 3, 2, 1};
    constexpr Steps ring_count{2, 2, 4, 6, 8, 10};
    constexpr Steps row_count{1, 1, 2, 3, 4, 5};
    const Value_row missile_row{{0, 850, 800, 800, 750, 500}, 4.0f, 3.0f, focused ? 1.9f : 1.6f};
    const Value_row laser_row = focused ? Value_row{{2500, 2750, 2250, 1750, 1500, 1375}, 4.0f, 3.0f, 0.7f}
                                        : Value_row{{1500, 1375, 1500, 1125, 1000, 750}, 4.0f, 3.0f, 1.1f};
    const Ship_rec& s = *pc.ship;
    const std::int32_t p = s.power, f = s.frame;
    const int step = weapons::power_step(p);
    const float x = s.pos->x, y = s.pos->y;

    // The power test comes first so that && skips the modulo when the period is 0.
    if (p >= 10000 && f % (focused ? focus_missile_period : missile_period)[at(step)] == 0) {
        // The unfocused mode draws x then y, the focused mode y then the angle. Moving a draw
        // would shift the random numbers for whatever follows.
        const float mx = focused ? x : x + Rand_sym_float(20.0f);
        const float my = (y + 10.0f) + Rand_sym_float(10.0f);
        // Focused missiles start in a random direction, the others straight up.
        const double a = focused ? Rand_sym_double(two_pi) : -pi / 2;
        const auto value = static_cast<std::int32_t>(static_cast<float>(weapons::scaled_value(missile_row, step)) * 0.8f);
        Bullet_rec& b = new_shot(pc);
        b.pos->x = mx;
        b.pos->y = my;
        b.angle = a;
        b.speed = 20.0f;
        b.graphic = 70;
        b.colour = 0;
        b.draw_mode = 3.0f;
        b.state = 1;
        b.frame = Rand_sym_int(2);  // a start age of -2 to 2 staggers the colour cycle
        b.is_protected = 1;
        b.value = value;
        weapons2::se(3);
    }

    // Worked out on each call, though it is used only on frames when lasers fire. The multiplier
    // is applied to the already truncated integer, so the result is an exact multiple of 8 or 20.
    const std::int32_t laser_value = weapons::scaled_value(laser_row, step) * (focused ? 8 : 20);
    auto laser = [&](float lx, float ly, double angle) {
        Laser_rec& l = new_laser(pc);
        l.pos->x = lx;
        l.pos->y = ly;
        l.angle = angle;
        l.speed = 0.0f;
        l.graphic = 69;
        l.length = 20.0f;
        l.width = 20.0f;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.state = 1;
        l.draw_mode = 2.0f;
        l.alpha = 100.0f;
        l.colour = 1;
        l.is_protected = 0;
        l.value = laser_value;
    };
    if (!focused) {
        // More power means a longer wait between rings but more lasers in each: 2 every 30 frames
        // at first, up to 10 every 50.
        const int q = p < 20000 ? 30 : p < 30000 ? 40 : 50;
        if (f % q == 0) {
            const int n = ring_count[at(step)];
            // The first laser points straight up and the rest divide the circle evenly; with n = 4
            // they stand at -90, 0, 90 and 180 degrees.
            for (int k = 0; k < n; ++k) laser(x, y, two_pi / n * k - pi / 2);
            weapons2::se(4);
        }
    } else if (f % (p < 20000 ? 10 : 15) == 0) {
        // This draw aims nothing; replays count on it all the same.
        static_cast<void>(Rand_sym_double(pi / 5));
        const int n = row_count[at(step)];
        // Centres the row on the ship with 10 between neighbours: n = 3 gives offsets -10, 0 and
        // 10, and n = 1 gives 0.
        for (int k = 0; k < n; ++k)
            laser(x - 5.0f * static_cast<float>(n - 1) + 10.0f * static_cast<float>(k), y - 10.0f, -pi / 2);
        weapons2::se(4);
    }
}

}  // namespace

void Player_control::Shot_type9() { ship9(*this, false); }
void Player_control::Shot_type9_focus() { ship9(*this, true); }
void Player_control::Shot_type10() { ship10(*this, false); }
void Player_control::Shot_type10_focus() { ship10(*this, true); }

// Ship type 11, both modes: rising blooms and, from 20000, wave shots from the options.
void Player_control::Shot_type11() {
    // The leading 0 must not reach the modulo below. Under 10000 power the blooms use a fixed
    // period of 5 instead.
    constexpr Steps bloom_period{0, 12, 11, 9, 7, 5};
    // Pairs of wave shots per option. With two options below 40000 and four from there, a volley
    // holds 4 shots at step 2, 8 at steps 3 and 4, and 24 at step 5.
    constexpr Steps pairs{0, 0, 1, 2, 1, 3};
    const Value_row bloom_row{{40000, 129999, 87500, 70000, 60000, 42500}, 0.85f};
    const Value_row wave_row{{0, 0, 6750, 5000, 4250, 2125}, 1.9f};
    const Ship_rec& s = *ship;
    const std::int32_t p = s.power, f = s.frame;
    const int step = weapons::power_step(p);
    const std::int32_t bloom = weapons::scaled_value(bloom_row, step);

    // A bloom climbs along its second angle and is drawn turned to its first.
    auto bloom_shot = [&](float x, float y, double scale, float speed, int tag) {
        const double a = Rand_sym_double(two_pi);
        Bullet_rec& b = new_shot(*this);
        b.pos->x = x;
        b.pos->y = y;
        b.angle = a;
        b.speed = speed;
        b.graphic = 73;
        b.colour = 0;
        b.draw_mode = 2.0f;
        b.alpha = 100.0f;
        b.scale = scale;
        b.use_move_angle = 1;
        b.move_angle = -pi / 2;
        b.state = tag;
        b.value = bloom;
    };
    // Low power gives blooms of fixed size that start at speed 8 with tag 0. From 10000 they start
    // at rest with tag 1, and size and place vary.
    if (p < 10000 && f % 5 == 0) bloom_shot(s.pos->x, s.pos->y, 0.5, 8.0f, 0);
    if (p >= 10000 && f % bloom_period[at(step)] == 0) {
        // Scale falls between 0.05 and 0.55, and the start lies 10 to 30 above the ship.
        const float scale = 0.3f + Rand_sym_float(0.25f);
        const float x = s.pos->x + Rand_sym_float(30.0f);
        const float y = (s.pos->y - 20.0f) + Rand_sym_float(10.0f);
        bloom_shot(x, y, scale, 0.0f, 1);
    }
    if (p >= 20000 && f % 8 == 0) {
        const std::int32_t wave = weapons::scaled_value(wave_row, step);
        const int m = p < 40000 ? 2 : 4;
        for (int k = 0; k < m; ++k) {
            const Float_pair o = weapons2::option_point(*this, k);
            for (int j = 0; j < pairs[at(step)]; ++j) {
                for (int e = 0; e < 2; ++e) {
                    Bullet_rec& b = new_shot(*this);
                    b.pos->x = o.x;
                    b.pos->y = o.y;
                    // These are -54 and -126 degrees, 36 either side of straight up. Each further
                    // pair along the same lines is 8 faster: 8, 16, 24.
                    b.angle = e == 0 ? -0.9424777960767 : -2.1991148575123;
                    b.speed = static_cast<float>(8 * j + 8);
                    b.graphic = 74;
                    b.colour = 0;
                    b.draw_mode = 2.0f;
                    b.alpha = 50.0f;
                    // Tag 2 goes with the right-hand shot and tag 3 with the left-hand one, so tag
                    // and angle have to change together.
                    b.state = 2 + e;
                    b.grace = 80;
                    b.value = wave;
                }
            }
        }
    }
}

// Ship types 12-14, both modes: rings of shots built up while the button is held (h the frames held)
// and, from 10000, option shots in turn.
void Player_control::Shot_type12_14() {
    // One stage of the charge. It covers held frames above from up to and including to, so the
    // windows do not overlap and one frame matches at most one ring. The first ring fires at 5, 10
    // and so on to 50, ten shots in all; the second at 52, 56 and so on to 100, thirteen.
    struct Ring {
        std::int32_t from, to, every, power;
        float rx, ry;
        // sound_at is compared with the held frames modulo 50 and must fall on a firing frame to
        // be heard. The third ring fires on multiples of 3, so it uses 11: frame 111 fires, frame
        // 110 does not.
        int tag, sound_at;
    };
    constexpr Ring rings[] = {
        {0, 50, 5, 0, 30, 30, 1, 10},           {50, 100, 4, 10000, 45, 45, 3, 10},
        {100, 150, 3, 20000, 60, 60, 5, 11},    {150, 200, 2, 30000, 120, 70, 6, 10},
        {200, 250, 1, 40000, 130, 130, 7, 10},  {250, 300, 1, 50000, 140, 190, 8, 10},
    };
    // Steps 4 and 5 both use eight options; step 0 has none, so the loop below does not run.
    constexpr Steps option_count{0, 2, 4, 6, 8, 8};
    const Value_row orbit_row{{2000, 950, 560, 560, 580, 600}, 1.5f, 1.0f, 0.5f};
    const Value_row option_row{{2500, 1500, 890, 590, 470, 500}, 8.0f};
    const Ship_rec& s = *ship;
    const std::int32_t p = s.power, f = s.frame, h = s.shot_held;
    const int step = weapons::power_step(p);

    // Hands back the new record so that the ring code can add its grace, which option shots do not
    // set. The held frames are stored in work1, which records when in the charge each shot was
    // made.
    auto charge_shot = [&](float x, float y, float speed, float alpha, int tag, std::int32_t value) {
        Bullet_rec& b = new_shot(*this);
        b.pos->x = x;
        b.pos->y = y;
        b.graphic = 75;
        b.colour = 0;
        b.draw_mode = 2.0f;
        b.alpha = alpha;
        b.scale = 1.0;
        b.angle = -pi / 2;
        b.speed = speed;
        b.state = tag;
        b.is_protected = 1;
        b.work1 = static_cast<float>(h);
        b.value = value;
        return &b;
    };
    for (const Ring& r : rings) {
        // A ring whose power is not reached is skipped without delaying the count, so its window
        // simply passes. Beyond 300 held frames no window matches and no more ring shots are made.
        if (h <= r.from || h > r.to || h % r.every != 0 || p < r.power) continue;
        // At -pi/2 the cosine is practically 0 and the sine -1, so a shot starts directly above
        // the ship by ry, 30 for the first ring.
        const float x = static_cast<float>(s.pos->x + r.rx * std::cos(-pi / 2));
        const float y = static_cast<float>(s.pos->y + r.ry * std::sin(-pi / 2));
        charge_shot(x, y, 0.0f, 70.0f, r.tag, weapons::scaled_value(orbit_row, step))->grace = 99999;
        if (h % 50 == r.sound_at) weapons2::se(54, 150);
    }
    const std::int32_t option_value = weapons::scaled_value(option_row, step);
    for (int k = 0; k < option_count[at(step)]; ++k) {
        // The 2k shift spreads the options over a 16-frame cycle. Option 7 fires at frame 2,
        // option 6 at frame 4, and so on to option 0 at frame 16, so eight options give one shot
        // every second frame.
        if ((f + 2 * k) % 16 != 0) continue;
        const Float_pair o = weapons2::option_point(*this, k);
        charge_shot(o.x, o.y, 20.0f, 80.0f, 0, option_value);
    }
}
