/*
 * Gives drawing code plain calls in which a picture is an int handle and -1 reports failure. The
 * loaders hand out handles that the grab and filter calls look up again, and a handle that finds
 * no picture makes those calls return -1. Grabbing and saving read the current drawing surface
 * after queued drawing has been flushed, so they belong after the draws they are meant to show.
 */
#pragma once
#include <cstdint>
// Pictures, off-screen images and 2D drawing into the 640 x 480 frame.

struct Vertex2d {
    float x, y, u, v;
    std::uint8_t r, g, b, a;
};
// Four floats take 16 bytes and the colour bytes the other 4, leaving no padding; a field added or
// widened stops the build here.
static_assert(sizeof(Vertex2d) == 20);

enum { GFX_BACK_BUFFER = -2 };
enum { GFX_BLEND_NONE = 0, GFX_BLEND_ALPHA = 1, GFX_BLEND_ADD = 2, GFX_BLEND_INVSRC_DEST = 9, GFX_BLEND_INVERT = 10 };

int Gfx_Load_image(const wchar_t* path, int flags);
// `out` needs room for `count` handles, as it is filled with -1 before loading starts.
int Gfx_Load_tiles(const wchar_t* path, int count, int across, int down, int w, int h, int* out);
int Gfx_Make_image(int w, int h);
int Gfx_Make_target(int w, int h, int alpha);
int Gfx_Derive_image(int x, int y, int w, int h, int src);
int Gfx_Get_size(int img, int* w, int* h);
int Gfx_Grab_screen(int x1, int y1, int x2, int y2, int img, int flag);
int Gfx_Filter_image(int img, int type, int size, int strength);
int Gfx_Save_jpeg(int x1, int y1, int x2, int y2, const wchar_t* path, int quality);
int Gfx_Set_target(int t);
int Gfx_Clear_screen();
int Gfx_Present();

int Gfx_Set_blend(int mode, int value);
int Gfx_Set_bright(int r, int g, int b);
int Gfx_Set_clip(int x1, int y1, int x2, int y2);
int Gfx_Set_sampling(int mode);
int Gfx_Make_color(int r, int g, int b);

int Gfx_Draw_image(int x, int y, int img, int trans);
int Gfx_Draw_image_f(float x, float y, int img, int trans);
int Gfx_Draw_rotated_f(float x, float y, double scale, double angle, int img, int trans, int flip);
int Gfx_Draw_stretched(float x1, float y1, float x2, float y2, int img, int trans);
int Gfx_Draw_quad(float x0, float y0, float x1, float y1, float x2, float y2, float x3, float y3, int img,
                  int trans);
int Gfx_Draw_primitive(const Vertex2d* v, int n, int kind, int img, int trans);
int Gfx_Draw_box(int x1, int y1, int x2, int y2, int colour, int fill);
int Gfx_Draw_circle(int x, int y, int r, int colour, int fill, int thickness);
int Gfx_Draw_line(int x1, int y1, int x2, int y2, int colour, int thickness);
int Gfx_Draw_circle_aa(float x, float y, float r, int vertices, int colour, int fill, float thickness);
