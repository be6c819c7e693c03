// Firing routines of ship types 0, 1 and 2, normal and focused.
#include <array>
#include <cmath>

#include "player/Player_control.h"
#include "player/Player_weapons.h"
#include "core/Random.h"
#include "services/Sound_control.h"

using weapons::pi;
using weapons::two_pi;
using weapons::Value_kind;

namespace {

// Ship type 0's weaving pairs: the width of each fan and the phase offset of the normal form, and the
// power from which the pair joins.
struct Weave_row {
    // The largest angle to either side of straight up, reached when the wave is at 1 or -1.
    double width;
    // Counted in frames. The normal wave repeats every 400, so steps of 80 spread the five rows
    // evenly over one cycle.
    double phase;
    std::int32_t from_power;
};

// clang-format off
constexpr std::array<Weave_row, 5> weave_rows{{
    {two_pi / 80, 0.0,   0},
    {two_pi / 35, 80.0,  0},
    {two_pi / 12, 160.0, 20000},
    {two_pi / 7,  240.0, 40000},
    {two_pi / 5,  320.0, 50000},
}};
// clang-format on

}  // namespace

namespace {

// Fires two independent groups: mirrored weaving pairs on even frames, and aimed shots on every
// third frame. Both forms share the code; focused changes the values, the wave and the reach.
void type0(Player_control& pc, bool focused) {
    Ship_rec& s = *pc.ship;
    const std::int32_t f = s.frame, p = s.power;
    const float x = s.pos->x, y = s.pos->y;
    const std::int32_t weave =
        weapons::shot_value(focused ? Value_kind::type0_focus_weave : Value_kind::type0_weave, p);
    const std::int32_t aimed =
        weapons::shot_value(focused ? Value_kind::type0_focus_aimed : Value_kind::type0_aimed, p);

    if (f % 2 == 0) {
        for (const Weave_row& w : weave_rows) {
            // Pairs join as power grows: at 20000 three rows fire, making six bullets.
            if (p < w.from_power) continue;
            // Focused drops the phase, so all fans open and close together every 300 frames.
            const double wave = focused ? std::sin(f * pi / 150) : std::sin((f + w.phase) * pi / 200);
            for (int s_sign : {1, -1}) {
                Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
                // Straight up is -pi / 2 because y grows downwards. In normal form at f = 100 the
                // first row's wave is 1, giving 4.5 degrees to each side.
                b.angle = -pi / 2 + s_sign * w.width * wave;
                b.speed = 32.0f;
                b.graphic = 22;
                b.draw_mode = 2.0f;
                b.alpha = 200.0f;
                b.value = weave;
            }
        }
    }
    if (f % 3 == 0) {
        const double reach = focused ? 25.0 : 35.0;
        // Periods of 80 and 60 frames differ, so the start points trace a looping figure. The
        // second side uses the opposite offset.
        const double ox = reach * std::sin(f * pi / 40), oy = reach * std::cos(f * pi / 30);
        for (int side = 0; side < 2; ++side) {
            // The first side joins at 10000 power and the second at 30000.
            if (p < (side == 0 ? 10000 : 30000)) continue;
            const float sx = static_cast<float>(side == 0 ? x + ox : x - ox);
            const float sy = static_cast<float>(side == 0 ? y + oy : y - oy);
            Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
            b.pos->x = sx;
            b.pos->y = sy;
            // Measured from the bullet's own start point, so both sides converge on the target.
            // Without one they fly straight up.
            b.angle = pc.aim != nullptr ? Atan2_float(pc.aim->y - sy, pc.aim->x - sx) : -pi / 2;
            b.speed = 80.0f;
            b.graphic = 36;
            b.state = focused ? 0 : 1;
            b.value = aimed;
        }
    }
}

void type1(Player_control& pc, bool focused) {
    Ship_rec& s = *pc.ship;
    const std::int32_t f = s.frame, p = s.power;
    const int step = weapons::power_step(p);
    const float x = s.pos->x, y = s.pos->y;
    const std::int32_t main = weapons::shot_value(Value_kind::type1_main, p);
    const std::int32_t option = weapons::shot_value(Value_kind::type1_option, p);

    // Fires on even frames among the first 16 of every 20: eight shots, then a short gap.
    if (p < 30000 && f % 2 == 0 && f % 20 < 16) {
        Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
        b.speed = 48.0f;
        b.graphic = 24;
        b.value = main;
    }
    // From 30000 the laser replaces the bullet and is spawned on every frame, each carrying a
    // third of the main value.
    if (p >= 30000) {
        const int r = Rand_sym_int(20);
        Laser_rec& l = pc.lasers->Get_laser(pc.lasers->Spawn());
        l.pos->x = x;
        l.pos->y = y - 130.0f + static_cast<float>(r);
        l.angle = -pi / 2;
        l.speed = 60.0f;
        l.graphic = 34;
        l.length = 340.0f;
        l.width = 12.0f;
        l.colour_override = 0;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.state = 1;
        l.draw_mode = 1.0f;
        l.alpha = 150.0f;
        l.is_protected = 1;
        l.value = main / 3;
    }
    if (f % 3 == 0) {
        // Steps other than 1, 2, 4 and 5 leave the count at 0, so no option shots appear.
        int count = 0, spread = 0;
        if (step == 1 || step == 4) count = 3, spread = 20;
        if (step == 2 || step == 5) count = 6, spread = 10;
        const double rx = focused ? 25.0 : 65.0;
        for (int k = 0; k < count; ++k) {
            Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
            // 3 times 20 and 6 times 10 both make 60, the period of this cosine, so the shots
            // share the horizontal cycle evenly. Focus narrows only this axis.
            b.pos->x = static_cast<float>(x + rx * std::cos((f + spread * k) * pi / 30));
            b.pos->y = static_cast<float>(y + 15 + 20 * std::sin((f + 12 * k) * pi / 36));
            b.speed = 28.0f;
            b.graphic = 25;
            b.value = option;
        }
    }
}

void type2(Player_control& pc, bool focused) {
    Ship_rec& s = *pc.ship;
    const std::int32_t f = s.frame, p = s.power;
    const int step = weapons::power_step(p);
    // Frames between lasers, indexed by power step, which must stay within 0 to 5. Step 3 fires
    // every 15 frames and step 5 every 5.
    constexpr std::array<int, 6> laser_period{25, 25, 20, 15, 10, 5};

    if (f % 5 == 0) {
        Bullet_rec& b = pc.shots->Rec(static_cast<int>(pc.Spawn_shot()));
        b.speed = 30.0f;
        b.graphic = 45;
        b.draw_mode = 1.0f;
        b.alpha = 100.0f;
        b.value = weapons::shot_value(Value_kind::type2_shot, p);
    }
    if (p >= 10000 && f % laser_period[static_cast<std::size_t>(step)] == 0) {
        // A random tilt around straight up; focus halves its range.
        const double a = Rand_sym_double(focused ? pi / 6 : pi / 3);
        Laser_rec& l = pc.lasers->Get_laser(pc.lasers->Spawn());
        l.pos->x = s.pos->x;
        l.pos->y = s.pos->y;
        l.angle = -pi / 2 + a;
        l.speed = 25.0f;
        l.graphic = 4;
        l.length = 70.0f;
        l.width = 10.0f;
        l.colour_override = 2;
        l.hits_on = 1;
        l.hit_ratio = 1.0f;
        l.state = 1;
        l.draw_mode = 1.0f;
        l.alpha = 100.0f;
        l.is_protected = 0;
        l.value = weapons::shot_value(Value_kind::type2_laser, p);
        Singleton<Sound_control>::Get().Play_se(4, 255);
    }
}

}  // namespace

// The normal and focused members differ only in the flag, so a change to a routine above affects
// both forms.
void Player_control::Shot_type0() { type0(*this, false); }
void Player_control::Shot_type0_focus() { type0(*this, true); }
void Player_control::Shot_type1() { type1(*this, false); }
void Player_control::Shot_type1_focus() { type1(*this, true); }
void Player_control::Shot_type2() { type2(*this, false); }
void Player_control::Shot_type2_focus() { type2(*this, true); }
