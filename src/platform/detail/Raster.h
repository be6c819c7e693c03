#pragma once
// The rasterizer's surfaces and draw state, shared by pictures, text and 3D models.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/detail/Core.h"

namespace plat {

// Pixels are 0xAARRGGBB. The back buffer's alpha is ignored and kept 0xFF.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
};

// A picture or image: a window (x, y, w, h) into shared pixels, so derived images outlive their source.
struct Image : Resource {
    std::shared_ptr<Pixels> pixels;
    int x = 0, y = 0, w = 0, h = 0;
    bool has_alpha = true;  // images made with alpha (targets with alpha = 1, loaded PNGs)
    bool drawable = false;  // made by Gfx_Make_target
    std::uint32_t at(int u, int v) const { return pixels->px[(y + v) * pixels->w + (x + u)]; }
};

struct Draw_state {
    int blend_mode = 0;
    int blend_value = 0;  // 0-255
    int bright_r = 255, bright_g = 255, bright_b = 255;
    int clip_x1 = 0, clip_y1 = 0, clip_x2 = 640, clip_y2 = 480;
    int sampling = 0;
    int target = -2;
};

Draw_state& draw_state();

// The current draw target as a surface: the back buffer, or a drawable image.
struct Surface {
    std::uint32_t* px = nullptr;
    int w = 0, h = 0, stride = 0;
    bool has_alpha = false;  // drawing into an image with alpha also writes coverage there
};
Surface current_surface();
Pixels& back_buffer();

// Blends one pixel of colour rgb (0xRRGGBB, brightness not yet applied) with coverage 0-255 at
// (x, y) of the current surface, with the current blend mode, value, brightness and clip.
void blend_pixel(int x, int y, std::uint32_t rgb, int coverage);

// Decodes a PNG, JPEG or BMP file image (thread-safe; the loading worker calls it). Null on failure.
std::shared_ptr<Image> decode_image(const std::vector<std::uint8_t>& bytes);

// Draws the debug log over a copy of the frame that is about to be presented (the back buffer
// itself keeps what the game drew, for captures).
void draw_debug_overlay(Pixels& frame);

// Called by Gfx_Clear_screen so that 3D drawing starts each frame with an empty depth buffer.
void clear_depth();

}  // namespace plat
