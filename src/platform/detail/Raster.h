#pragma once
// The rasterizer's surfaces and draw state, shared by pictures, text and 3D models.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/detail/Core.h"

namespace plat {

// Pixels are 0xAARRGGBB. The back buffer's alpha is ignored and kept 0xFF.
struct Pixels {
    int w = 0, h = 0;
    std::vector<std::uint32_t> px;
    // Bumped by whoever rewrites pixels of a picture that is not a draw target (captures, blur), so
    // that prepared copies of it are rebuilt.
    std::uint32_t version = 0;
};

// A picture's texels prepared for fast sampling: premultiplied, with a one-texel border that
// repeats the edge. Built on first use; only for pictures that are not draw targets.
struct Prepared_texels {
    std::vector<std::uint32_t> px;
    const Pixels* source = nullptr;
    std::uint32_t version = 0;
    int x = 0, y = 0, w = 0, h = 0;
    // For bilinear sampling of small pictures: at each position (x, y), x and y from -1, the four
    // texels (x, y), (x, y + 1), (x + 1, y), (x + 1, y + 1), so a pixel's texels are one load.
    std::vector<std::uint32_t> quads;
};

// A picture or image: a window (x, y, w, h) into shared pixels, so derived images outlive their source.
struct Image : Resource {
    std::shared_ptr<Pixels> pixels;
    int x = 0, y = 0, w = 0, h = 0;
    bool has_alpha = true;  // images made with alpha (targets with alpha = 1, loaded PNGs)
    bool drawable = false;  // made by Gfx_Make_target
    mutable std::shared_ptr<Prepared_texels> prepared[2];  // [trans]
    std::uint32_t at(int u, int v) const { return pixels->px[(y + v) * pixels->w + (x + u)]; }
};

// The ready image of a handle, or null; no reference is taken (game thread; valid until released).
Image* image_at(int h);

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
// The back buffer, with every recorded draw carried out first (for whoever reads its pixels).
Pixels& back_buffer();

// Blends one pixel of colour rgb (0xRRGGBB, brightness not yet applied) with coverage 0-255 at
// (x, y) of the current surface, with the current blend mode, value, brightness and clip.
void blend_pixel(int x, int y, std::uint32_t rgb, int coverage);

// The largest picture side a file may declare; a larger one fails before anything is allocated.
inline constexpr int Image_side_max = 8192;
// The largest pictures the game reads are sheets and backgrounds of about 1024 x 1024 pixels;
// sixteen times that leaves room for any sheet an artist may make and keeps what a hostile header
// can make us allocate to 64 MB.
inline constexpr std::int64_t Image_pixels_max = std::int64_t{4096} * 4096;
// Decodes a PNG, JPEG or BMP file image (thread-safe; the loading worker calls it). Null on failure,
// with the reason in error: a damaged, cut or oversized file fails fast and never loops.
std::shared_ptr<Image> decode_image_checked(const std::vector<std::uint8_t>& bytes, std::string& error);
// The same, and a failure writes one debug line naming the file.
std::shared_ptr<Image> decode_image(const std::vector<std::uint8_t>& bytes, const std::wstring& name = L"");

// Draws the debug log over a copy of the frame that is about to be presented (the back buffer
// itself keeps what the game drew, for captures).
void draw_debug_overlay(Pixels& frame);

// Called by Gfx_Clear_screen so that 3D drawing starts each frame with an empty depth buffer.
void clear_depth();
// The back buffer's pixels, for telling it from other surfaces (what was recorded is not drawn).
const std::uint32_t* back_buffer_pixels();

// ---- Faster entry points for whole rows and shapes (same arithmetic as blend_pixel).

// Rounded x / 255 for x in 0 .. 255 * 255 (the blend arithmetic's only division).
inline std::uint32_t div255(std::uint32_t x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// The draw state folded into per-draw multipliers. The source (premultiplied colour p, alpha a)
// becomes s = p * mul_c / 255 and a' = a * mul_a / 255; then, per channel with destination D:
//   0, 1: s + D (1 - a')      2: min(1, D + s)      9: s (1 - D) + D (1 - a')
//   10: (a' - s) + D (1 - a')
struct Blend_setup {
    int mode = 0;       // 0, 1, 2, 9, 10
    bool none = false;  // an unknown mode: nothing is drawn
    std::uint32_t mul_c[3] = {255, 255, 255};
    std::uint32_t mul_a = 255;
};
// tint_* further multiply the colour (vertex colours); tint_a the alpha.
Blend_setup blend_setup(const Draw_state& st, int tint_r = 255, int tint_g = 255, int tint_b = 255,
                        int tint_a = 255);

// The clip of the current state intersected with the surface (x2, y2 excluded; may be empty).
struct Clip_rect {
    int x1, y1, x2, y2;
    bool empty() const { return x1 >= x2 || y1 >= y2; }
};
Clip_rect clip_rect(const Surface& s);

// Blends n pixels of one colour (0xRRGGBB) starting at (x, y), each with its own coverage
// (coverage null: all 255). Clipped to the current clip. For text and shapes.
void blend_row(int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage);

// A texture window: w x h texels at px with the given row stride.
struct Texture {
    const std::uint32_t* px = nullptr;
    int stride = 0, w = 0, h = 0;
    // Prepared textures only (may be null): the quads of position (0, 0), quad_stride quads a row.
    const std::uint32_t* quads = nullptr;
    int quad_stride = 0;
};

// value = ax * x + ay * y + c at the pixel centre (x + 0.5, y + 0.5).
struct Affine {
    double ax = 0, ay = 0, c = 0;
    double at(double x, double y) const { return ax * x + ay * y + c; }
};

// Draws a convex polygon (3 or 4 points, any winding) on the current surface, textured by the
// affine maps u and v (texel units). trans: use the texels' alpha. colours: null, or four maps
// (r, g, b, a; 0-255) that tint each pixel. Honours blend, brightness, clip and sampling.
// prepared: null, or the same texels as prepared_texture_of gives them (used where it is faster).
void draw_textured_polygon(const float* xs, const float* ys, int n, const Affine& u, const Affine& v,
                           const Texture& tex, bool trans, const Affine* colours = nullptr,
                           const Texture* prepared = nullptr);

// The texture of a picture, and its prepared form when it has one (not for draw targets):
// premultiplied (or made opaque without trans), the border repeating the edge texels.
Texture texture_of(const Image& img);
bool prepared_texture_of(const Image& img, bool trans, Texture& out);

// Fills a convex polygon with one colour (0xRRGGBB) under the current state.
void fill_polygon(const float* xs, const float* ys, int n, std::uint32_t rgb);

// The texel maps of the triangle (P0, P1, P2) carrying texel coordinates (T0, T1, T2);
// false when the triangle has no area.
bool affine_from_triangle(const float* xs, const float* ys, const float* tu, const float* tv, Affine& u,
                          Affine& v);

// Fills the rectangle (x1, y1)-(x2, y2) (x2, y2 excluded, x1 <= x2, y1 <= y2) with one colour under
// the current state: the same pixels as blend_row row by row, set up once.
void fill_rect(int x1, int y1, int x2, int y2, std::uint32_t rgb);
// Opaque black over the whole back buffer, whatever the state.
void clear_back_buffer();

// ---- Recording and the drawing workers.
// With more than one worker the drawing calls above record what to draw; the recorded work is
// carried out band by band on a fixed pool of threads, each band's draws in the order they were
// made, so every pixel is the pixel of drawing at once on one thread. Whatever reads or rewrites
// pixels carries the recorded work out first (raster_flush); a release keeps what the recorded
// work still reads alive until then.
void raster_flush();
// The draw target is about to change: what was recorded for the old one goes on being drawn by the
// helpers while the game thread records for the new one. Every draw is still carried out in the
// order it was made: the recording for the new target is drawn only once the old one is done (and
// whatever reads pixels waits for both through raster_flush).
void raster_switch();
// Whether recorded work is waiting or still being drawn.
bool raster_pending();
// Whether triangles of models are among what was recorded (they use the depth buffer).
bool raster_has_triangles();
// The drawing threads, the calling thread included. 0 = chosen from the CPUs this process may use
// (the start-up setting: workers_for_cpus(usable_cpus())); 1 = every draw at once on the calling
// thread.
void set_draw_workers(int n);
int draw_workers();
// The CPUs this process may run on: its affinity mask, cut to what a cgroup CPU quota allows.
int usable_cpus();
// The drawing threads for that many CPUs: the game thread and a helper for each other CPU (so one
// CPU draws everything on the game thread), at most eight.
int workers_for_cpus(int cpus);
// CPUs a quota of `quota` every `period` allows, rounded up (0: no quota, or nonsense); the same
// for the text of a cgroup's cpu.max ("max 100000": none).
int cpus_of_quota(long long quota, long long period);
int cpus_of_cpu_max(const std::string& text);
// Joins the pool's threads (Sys_End; also at process end). The next parallel flush starts them anew.
void raster_shutdown();
// Tests only: bands overlap by one row, so draws across a band edge blend twice there.
void raster_fault_band_overlap(bool on);

// The corners of a picture of w x h texels turned by angle and scaled about its centre (x, y),
// mirrored with flip: texel corners (0, 0), (w, 0), (w, h), (0, h) in that order.
void rotated_corners(double x, double y, double scale, double angle, int w, int h, bool flip, float* xs,
                     float* ys);
// The texel maps of a whole picture placed on the parallelogram xs, ys (corners as above); false
// when it has no area.
bool parallelogram_maps(const float* xs, const float* ys, int w, int h, Affine& u, Affine& v);
// While draws are recorded, records a rotated picture whose corners and maps the workers work out
// (as rotated_corners and parallelogram_maps) before they draw; false when drawing at once instead.
bool draw_sprite_later(double x, double y, double scale, double angle, int w, int h, bool flip,
                       const Texture& tex, const Texture* prepared, bool trans);

// Which inner loops run: the portable one, or the SIMD one chosen at start (the best the processor
// has; tests compare them). Avx512 is Avx2 with sixteen-pixel runs for rotated pictures.
enum class Simd_level { Scalar, Sse2, Avx2, Avx512 };
void set_simd_level(Simd_level level);  // clamped to what the processor has
Simd_level simd_level();

}  // namespace plat
