#pragma once

#include "core/Area_rect.h"

// The pools' pi, as their motion has always used it.
inline constexpr double Pool_pi = 3.141592653589;
inline constexpr double Pool_two_pi = 6.283185307178;

// Brings an angle into [0, 2 pi) by whole turns, as the pools do every frame.
inline void Wrap_angle(double& a) {
    while (a < 0.0) a += Pool_two_pi;
    while (a >= Pool_two_pi) a -= Pool_two_pi;
}

// What the pools share when they draw: the shared bullet pictures and the clip to the play area.
int Bullet_picture(int kind, int colour);
// Clips to the rectangle (edges truncated) and sets the pools' sampling.
void Pool_draw_begin(const Area_rect* rect);
// Sampling back to the configured one, clip back to the whole screen.
void Pool_draw_end();
void Clip_to(const Area_rect* rect);
void Clip_reset();
