#pragma once
// Inner workings of the 3D family: the model reader, the global 3D state and the triangle
// rasterizer. The game never includes this.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/Mdl.h"
#include "platform/detail/Raster.h"

namespace plat {

// ---- Models as read from .mqo text.

// Limits that keep a hostile or broken file from exhausting memory; real sceneries are far below.
constexpr std::size_t kMqo_max_bytes = 64u << 20;
constexpr std::size_t kMqo_max_vertices = 1u << 21;
constexpr std::size_t kMqo_max_triangles = 1u << 21;
constexpr std::size_t kMqo_max_materials = 4096;
constexpr std::size_t kMqo_max_objects = 4096;

struct Mqo_material {
    float r = 1, g = 1, b = 1, a = 1;       // col(...)
    float dif = 0.8f, amb = 0.6f, emi = 0;  // dif(), amb(), emi(); specular is not used
    int tex = -1;                           // index into Model_data::texture_names, -1 untextured
};

struct Mqo_triangle {
    std::uint32_t v[3];
    float u[3], t[3];    // texture coordinates; t = 0 is the top row of the picture
    float nx, ny, nz;    // face normal in model space (not normalised)
    std::int32_t material;  // -1: the default white material
};

struct Model_data {
    std::vector<Vec3> vertices;  // the vertices of every visible object, one list
    std::vector<Mqo_triangle> tris;
    std::vector<Mqo_material> materials;
    std::vector<std::string> texture_names;         // as written in the file, '/'-separated
    std::vector<std::shared_ptr<Image>> textures;   // decoded; null when missing or undecodable
    // The box around every vertex; only kept when all of them are finite numbers.
    bool has_bounds = false;
    Vec3 lo{0, 0, 0}, hi{0, 0, 0};
};

// Parses a .mqo text document. Null when it is malformed, truncated, over the limits or refers to
// vertices or materials that do not exist; `why`, when given, then says what refused it.
std::shared_ptr<Model_data> parse_mqo(const std::uint8_t* data, std::size_t size, std::string* why = nullptr);

struct Model : Resource {
    std::shared_ptr<Model_data> data;
    Vec3 pos{0, 0, 0}, rot{0, 0, 0}, scale{1, 1, 1};
    float opacity = 1;
    std::vector<int> tex_override;  // per texture: an image handle, or -1 for the model's own
};

// ---- Global 3D state.

struct Point_light : Resource {
    Vec3 pos{0, 0, 0};
    float range = 0, att0 = 1, att1 = 0, att2 = 0;
    ColorF colour{1, 1, 1, 1};
};

struct State_3d {
    Vec3 cam_pos{0, 0, 0};
    float cam_vertical = 0, cam_horizontal = 0, cam_twist = 0;
    float fov = 1.0472f;
    float centre_x = 320, centre_y = 240;
    bool fog_on = false;
    int fog_r = 0, fog_g = 0, fog_b = 0;
    float fog_start = 0, fog_end = 1000;
    bool light_on = true;
    Vec3 light_dir{0.57735026f, -0.57735026f, 0.57735026f};
    std::vector<int> point_lights;  // handles of Kind::Light
};
State_3d& state_3d();
// Back to the start-up state (also releases every point light).
void reset_3d_state();

// Near and far planes in view-space depth. Sceneries place models up to z 76800 from the camera.
constexpr float kNear = 1.0f;
constexpr float kFar = 200000.0f;

// ---- Rasterizer.

// One corner after projection. Attributes are plain values; the rasterizer interpolates them
// perspective-correctly.
struct Raster_vertex {
    float x, y;    // target pixels
    float iz;      // 1 / view depth
    float u, t;    // texture coordinates
    float r, g, b; // light x brightness, 0-1 (values above 1 saturate)
};

struct Texture_view {
    const std::uint32_t* px = nullptr;  // null: untextured white
    int w = 0, h = 0, stride = 0;
};

struct Raster_target {
    Surface s;
    float* depth = nullptr;  // s.w x s.h, larger = nearer (1 / depth)
    int x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // clip, already inside the surface
};

struct Triangle_style {
    Texture_view tex;
    bool bilinear = false;
    bool gouraud = true;  // false: the colour of corner 0 for the whole triangle
    int alpha = 256;      // material alpha x opacity, 0-256
    bool fog = false;
    float fog_end = 0, fog_scale = 0;  // fog weight = clamp((fog_end - depth) * fog_scale, 0, 1)
    int fog_r = 0, fog_g = 0, fog_b = 0;
};

// Whether a triangle with corners at these points leaves every pixel of the target alone: no area
// (or not a number), or a box wholly outside the clip. The drawing's own first test, so that a
// caller can drop such a triangle before its lighting.
bool triangle_draws_nothing(const Raster_target& t, float x0, float y0, float x1, float y1, float x2, float y2);

// Draws a triangle: recorded for the drawing workers, in order with the other draws, where draws
// are recorded (the depth buffer and the texels it reads stay as they are until it is drawn), else
// at once.
void draw_triangle(const Raster_target& t, const Raster_vertex v[3], const Triangle_style& st);
// The same at once, on the calling thread; the workers draw a band's rows of it so.
void draw_triangle_now(const Raster_target& t, const Raster_vertex v[3], const Triangle_style& st);
// Records the triangle (true), or leaves it to be drawn at once (false) after drawing what was
// recorded before it.
bool draw_triangle_later(const Raster_target& t, const Raster_vertex v[3], const Triangle_style& st);

// The depth buffer that belongs to the current surface (the back buffer's, or the one kept for
// image targets), cleared as needed.
float* depth_for(const Surface& s, int target_handle);

}  // namespace plat
