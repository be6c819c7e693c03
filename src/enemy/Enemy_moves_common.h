#pragma once
// What the movement routines share: their pi values (pi as 3.141592653589, divided as each routine
// writes it), the frame-window test and the mirrored sprite row.

namespace enemy_moves {

inline constexpr double pi = 3.141592653589;
inline constexpr double pi_2 = pi / 2.0;
inline constexpr double pi_4 = pi / 4.0;
inline constexpr double pi3_4 = 3.0 * pi / 4.0;
inline constexpr double pi_8 = pi / 8.0;
inline constexpr double pi7_8 = 7.0 * pi / 8.0;
inline constexpr double pi_40 = pi / 40.0;
inline constexpr double pi_55 = pi / 55.0;
inline constexpr double pi_60 = pi / 60.0;
inline constexpr double pi_75 = pi / 75.0;
inline constexpr double pi_100 = pi / 100.0;
inline constexpr double pi_200 = pi / 200.0;
inline constexpr double two_pi_100 = (2.0 * pi) / 100.0;

// f within [lo, hi).
inline bool in(int f, int lo, int hi) { return f >= lo && f < hi; }

// Row 0 faces left and 2 right; a mirrored move swaps them and keeps 1 (facing forward).
inline int side_row(int row, float m) { return m > 0.0f ? row : 2 - row; }

}  // namespace enemy_moves
