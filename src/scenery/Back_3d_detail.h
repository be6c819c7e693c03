#pragma once
// What the scenery routines share inside the scenery folder.
#include <cmath>

namespace back3d {

// The game's angle arithmetic uses this pi, and in single precision where a routine does.
constexpr double kPi = 3.141592653589;
constexpr float kPi_f = static_cast<float>(kPi);

}  // namespace back3d
