#pragma once

// The states of a run. The stage controller keeps the current one as a plain int.
namespace GAME_state {
inline constexpr int Pause_menu = 1;
inline constexpr int Play = 2;
inline constexpr int Talk = 3;
inline constexpr int Stage_clear = 5;
inline constexpr int Retry = 6;
inline constexpr int Game_over_menu = 7;
inline constexpr int To_ending = 8;
inline constexpr int To_menu = 9;
inline constexpr int To_result = 10;
inline constexpr int To_menu_11 = 11;
inline constexpr int To_exit = 12;
inline constexpr int To_secret = 13;
}  // namespace GAME_state
