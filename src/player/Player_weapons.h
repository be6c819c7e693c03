#pragma once
#include <array>
#include <cmath>
#include <cstdint>

#include "core/m_MATH.h"

// Numbers shared by the ship's firing routines, bombs and specials.
namespace weapons {

// The shot and pool code keeps these digits; rhythms and spreads depend on them.
constexpr double pi = 3.141592653589;
constexpr double two_pi = 6.283185307178;

// Power steps: below 10000, 10000-19999, 20000-29999, 30000-39999, 40000-49999, 50000.
constexpr int power_step(std::int32_t power) {
    if (power >= 50000) return 5;
    if (power < 10000) return 0;
    return power / 10000;
}

// A shot value: base x m1 / d x m2 x m3, each step rounded to single precision, then truncated.
// Doing this in double gives other numbers (2500 x 1.05 is 2625 here, 2624 in double).
struct Value_row {
    std::array<float, 6> base;
    float m1 = 1.0f, d = 1.0f, m2 = 1.0f, m3 = 1.0f;
};

inline std::int32_t scaled_value(const Value_row& row, int step) {
    float v = row.base.at(static_cast<std::size_t>(step));
    v = v * row.m1;
    v = v / row.d;
    v = v * row.m2;
    v = v * row.m3;
    return static_cast<std::int32_t>(v);
}

// The value rows of ship types 0-4, by power step.
enum class Value_kind {
    type0_weave,
    type0_aimed,
    type0_focus_weave,
    type0_focus_aimed,
    type1_main,
    type1_option,
    type2_shot,
    type2_laser,
    type3_ship,
    type3_option,
    type4_ship,
    type4_option,
};

// clang-format off
inline constexpr std::array<Value_row, 12> value_rows{{
    {{3700, 3300, 3100, 3300, 2500, 2200}, 1.05f},                 // type 0 weave
    {{2100, 2100, 2300, 2100, 2300, 2500}, 1.05f},                 // type 0 aimed
    {{4200, 3800, 3600, 3800, 3000, 2700}, 1.05f},                 // type 0 focused weave
    {{2600, 2600, 2800, 2600, 2800, 3000}, 1.05f},                 // type 0 focused aimed
    {{24000, 13000, 10000, 7500, 5500, 6000}, 2.0f, 3.0f, 1.45f},  // type 1 main
    {{0, 5500, 4000, 0, 8000, 5300}, 2.0f, 3.0f, 1.45f},           // type 1 option
    {{33600, 15000, 16000, 17000, 18000, 19000}},                  // type 2 shot
    {{0, 50000, 35000, 30000, 17000, 10000}},                      // type 2 laser
    {{30000, 11000, 10000, 7000, 4000, 4000}, 2.05f},              // type 3 ship
    {{0, 0, 0, 7000, 4000, 5000}, 2.05f},                          // type 3 option
    {{45000, 30000, 20000, 12000, 14000, 8000}, 0.85f, 1.0f, 0.9f},// type 4 ship
    {{0, 0, 2000, 2200, 800, 1000}, 2.6f, 1.0f, 0.9f},             // type 4 option
}};
// clang-format on

inline std::int32_t shot_value(Value_kind kind, std::int32_t power) {
    return scaled_value(value_rows.at(static_cast<std::size_t>(kind)), power_step(power));
}

// Damage of a bomb object of base b at difficulty d with the bomb power factor m, in single precision:
// the difficulty factor 1 - d / 6 for 0-3, two thirds for 4 and 5.
inline std::int32_t bomb_value(float b, std::int32_t difficulty, float m) {
    if (difficulty >= 4) return static_cast<std::int32_t>(b * 0.6666666f * m);
    const float f = 1.0f - static_cast<float>(difficulty) * 0.16666667f;
    return static_cast<std::int32_t>(f * b * m);
}

// The aimed shots take their heading from the game's one aim function.
using ::Atan2_float;

}  // namespace weapons
