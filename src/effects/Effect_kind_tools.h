#pragma once
// What the files of the effect kinds share: the game's pi and its double, picture-table lookups that
// give no picture outside the table, and the effect sound at full or a given volume.
#include <array>
#include <cstddef>

#include "effects/Effect_main.h"
#include "services/Sound_control.h"

namespace effect_kinds {

inline constexpr double pi = Effect_pi;
inline constexpr double two_pi = 2.0 * Effect_pi;

// The entry at i, -1 (no picture) outside the table.
template <std::size_t N>
int entry(const std::array<int, N>& table, int i) {
    return i >= 0 && i < static_cast<int>(N) ? table[static_cast<std::size_t>(i)] : -1;
}

inline void sound(int slot, int volume = 255) { Singleton<Sound_control>::Get().Play_se(slot, volume); }

}  // namespace effect_kinds
