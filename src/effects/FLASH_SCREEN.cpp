/*
 * Runs one screen flash at a time: each start method goes through Begin, which overwrites a flash
 * still running, then Update counts its frames and Draw paints the box on the matching layer with
 * the opacity from Alpha.
 */
#include "effects/FLASH_SCREEN.h"

#include "platform/Gfx.h"

FLASH_SCREEN::FLASH_SCREEN() : colour(Gfx_Make_color(255, 255, 255)) {}

void FLASH_SCREEN::Begin(int d, int in, int out, int l) {
    duration = d;
    fade_in = in;
    fade_out = out;
    layer = l;
    x1 = 0;
    y1 = 0;
    x2 = 640;
    y2 = 480;
    frame = 0;
    active = 1;
}

// Thirty frames give ten of fade-in, ten at full strength and ten of fade-out.
void FLASH_SCREEN::Start(int frames) { Begin(frames, frames / 3, frames / 3, 2); }

void FLASH_SCREEN::Start_colour(int frames, int c, int l) {
    colour = c;
    Begin(frames, 0, frames / 2, l);
}

void FLASH_SCREEN::Start_fade_colour(int in, int d, int out, int c) {
    colour = c;
    Begin(d, in, out, 2);
}

void FLASH_SCREEN::Start_fade_layer(int d, int in, int out, int l) { Begin(d, in, out, l); }

void FLASH_SCREEN::Update() {
    if (!active) return;
    frame += 1;
    if (frame >= duration) {
        frame = 0;
        duration = 0;
        active = 0;
        x1 = 0;
        y1 = 0;
        x2 = 640;
        y2 = 480;
        // Start and Start_fade_layer set no colour, so white must be restored for them here.
        colour = Gfx_Make_color(255, 255, 255);
    }
}

int FLASH_SCREEN::Alpha() const {
    // A fade of no length is skipped rather than divided by.
    if (frame < fade_in) return frame * (255 / fade_in);
    if (frame < duration - fade_out || fade_out <= 0) return 255;
    // With a duration of 30 and a fade-out of 10, frame 29 gives 255 - 9 * 25 = 30.
    return 255 - (frame + fade_out - duration) * (255 / fade_out);
}

void FLASH_SCREEN::Draw(int l) const {
    if (!active || l != layer) return;
    Gfx_Set_blend(GFX_BLEND_ALPHA, Alpha());
    Gfx_Draw_box(x1, y1, x2, y2, colour, 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}
