#pragma once
// Shared by the boss's own source files only.
#include "data/Boss_info.h"

namespace boss_detail {

inline constexpr double Pi = 3.141592653589;

// The cast record of a kind; a kind outside the table reads as an empty record.
const Boss_rec& Cast(int kind);

}  // namespace boss_detail
