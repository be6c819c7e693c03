#pragma once

#include "services/Area_rect.h"

// What the pools share when they draw: the shared bullet pictures and the clip to the play area.
int Bullet_picture(int kind, int colour);
// Clips to the rectangle (edges truncated) and sets the pools' sampling.
void Pool_draw_begin(const Area_rect* rect);
// Sampling back to the configured one, clip back to the whole screen.
void Pool_draw_end();
void Clip_to(const Area_rect* rect);
void Clip_reset();
