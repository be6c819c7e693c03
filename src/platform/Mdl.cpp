// Models and the global 3D state, and the per-model part of the software 3D pipeline.
//
// Conventions (left-handed, y up, z forward; screen y grows downwards):
// - A model's vertices are scaled, then turned about x, then y, then z (each by the usual
//   right-hand-rule matrix), then moved to its position.
// - The camera looks along +z with y up when every angle is 0. The horizontal angle turns it
//   towards +x, a positive vertical angle tilts it down, and the twist turns the picture clockwise
//   on the screen (so a 2D layer turned by the twist with Gfx_Draw_rotated_f stays in step).
// - The field of view is vertical: it spans the height of the current draw target. It is held
//   within 0.01-3.1 radians. Depth runs from kNear to kFar; triangles are clipped against the near
//   plane; pixels beyond the far plane are dropped.
// - Lighting per vertex of each face, with the face normal turned towards the viewer (faces are
//   two-sided): colour = material col x (emi + sum over lights of light colour x attenuation x
//   (amb x 0.5 + dif x max(0, N.L))), saturating at 1. The default light is directional and
//   white; point lights attenuate by 1 / (att0 + att1 d + att2 d^2) and give nothing beyond their
//   range. Texels are multiplied by that colour, then by the brightness, then the fog mixes its
//   colour in by linear depth (the fog colour itself is not tinted).
// - Transparency: texel alpha x material alpha x model opacity; fully transparent texels leave
//   colour and depth alone, everything else writes depth. The 2D blend mode does not apply.
// - Depth: the back buffer's depth is cleared by Gfx_Clear_screen. Image targets share one more
//   depth buffer, cleared with every screen clear and whenever drawing moves to another image.
#include "platform/Mdl.h"

#include <algorithm>
#include <cmath>

#include "platform/Sys.h"
#include "platform/detail/Core.h"
#include "platform/detail/Draw_record.h"
#include "platform/detail/Model.h"

using namespace plat;

namespace plat {

State_3d& state_3d() {
    static State_3d s;
    return s;
}

void reset_3d_state() {
    Mdl_Delete_lights();
    state_3d() = State_3d{};
}

}  // namespace plat

namespace {

std::shared_ptr<Model> model(int m) { return handle_get_as<Model>(m, Kind::Model); }

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

struct Mat3 {
    float m[3][3];
    Vec3 operator*(Vec3 v) const {
        return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
                m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
    }
    Mat3 operator*(const Mat3& o) const {
        Mat3 r{};
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
        return r;
    }
};

Mat3 rot_x(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {{{1, 0, 0}, {0, c, -s}, {0, s, c}}};
}
Mat3 rot_y(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {{{c, 0, s}, {0, 1, 0}, {-s, 0, c}}};
}
Mat3 rot_z(float a) {
    const float c = std::cos(a), s = std::sin(a);
    return {{{c, -s, 0}, {s, c, 0}, {0, 0, 1}}};
}
Mat3 transpose(const Mat3& a) {
    Mat3 r{};
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) r.m[i][j] = a.m[j][i];
    return r;
}
Mat3 scale_columns(Mat3 a, Vec3 s) {
    for (int i = 0; i < 3; ++i) {
        a.m[i][0] *= s.x;
        a.m[i][1] *= s.y;
        a.m[i][2] *= s.z;
    }
    return a;
}
float dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 sub(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
Vec3 normalised(Vec3 v) {
    const float l = std::sqrt(dot(v, v));
    if (!(l > 1e-30f)) return {0, 0, 0};
    return {v.x / l, v.y / l, v.z / l};
}

// World to view rotation of the current camera.
Mat3 view_rotation(const State_3d& st) {
    const float c = std::cos(st.cam_twist), s = std::sin(st.cam_twist);
    const Mat3 twist{{{c, s, 0}, {-s, c, 0}, {0, 0, 1}}};
    return twist * transpose(rot_x(st.cam_vertical)) * transpose(rot_y(st.cam_horizontal));
}

constexpr float kLight_ambient = 0.5f;

struct View_light {
    bool directional;
    Vec3 v;  // directional: unit vector towards the light; point: position in view space
    float r, g, b;
    float range, att0, att1, att2;
};

struct Material_look {
    float cr, cg, cb;  // col x brightness
    float emi, amb, dif;
    int alpha;  // 0-256
    Texture_view tex;
};

struct Clip_vertex {
    Vec3 p;
    float u, t, r, g, b;
};

Clip_vertex lerp(const Clip_vertex& a, const Clip_vertex& b, float f) {
    return {{a.p.x + (b.p.x - a.p.x) * f, a.p.y + (b.p.y - a.p.y) * f, a.p.z + (b.p.z - a.p.z) * f},
            a.u + (b.u - a.u) * f,
            a.t + (b.t - a.t) * f,
            a.r + (b.r - a.r) * f,
            a.g + (b.g - a.g) * f,
            a.b + (b.b - a.b) * f};
}

void light_vertex(const Material_look& ml, const std::vector<View_light>& lights, Vec3 n, Vec3 p, float out[3]) {
    float sr = ml.emi, sg = ml.emi, sb = ml.emi;
    for (const View_light& l : lights) {
        Vec3 dir = l.v;
        float att = 1.0f;
        if (!l.directional) {
            const Vec3 d = sub(l.v, p);
            const float dist = std::sqrt(dot(d, d));
            if (!(dist <= l.range)) continue;
            const float den = l.att0 + l.att1 * dist + l.att2 * dist * dist;
            att = den > 1e-4f ? 1.0f / den : 1e4f;
            dir = dist > 1e-20f ? Vec3{d.x / dist, d.y / dist, d.z / dist} : Vec3{0, 0, 0};
        }
        const float k = att * (ml.amb * kLight_ambient + ml.dif * std::max(0.0f, dot(n, dir)));
        sr += l.r * k;
        sg += l.g * k;
        sb += l.b * k;
    }
    out[0] = ml.cr * sr;
    out[1] = ml.cg * sg;
    out[2] = ml.cb * sb;
}

Texture_view view_of(const Image* img) {
    Texture_view tv;
    if (!img || !img->pixels || img->w <= 0 || img->h <= 0) return tv;
    const Pixels& p = *img->pixels;
    if (img->x < 0 || img->y < 0 || img->x + img->w > p.w || img->y + img->h > p.h) return tv;
    tv.px = p.px.data() + static_cast<std::ptrdiff_t>(img->y) * p.w + img->x;
    tv.w = img->w;
    tv.h = img->h;
    tv.stride = p.w;
    return tv;
}

// Where a corner in front of the near plane lands on the target, as the triangle drawing gets it.
struct Screen_point {
    float x, y, iz;
};

// Whether every point of the model-space box lies beyond one plane of the view: behind the near
// plane, past the far plane, or off one side of the clip. The sides are the planes through the eye
// and the clip's edges moved out by a few pixels, and every test keeps a tolerance for the rounding
// of the corners and of each vertex, so that no vertex of a model culled here could have reached a
// pixel (the triangles of a clipped corner lie between their corners and keep to the same side).
bool box_out_of_view(const Mat3& a, Vec3 b, Vec3 lo, Vec3 hi, float focal, float cx, float cy,
                     const Raster_target& tg) {
    Vec3 c[8];
    float size = 0.0f;
    for (int i = 0; i < 8; ++i) {
        const Vec3 r = a * Vec3{(i & 1) ? hi.x : lo.x, (i & 2) ? hi.y : lo.y, (i & 4) ? hi.z : lo.z};
        c[i] = {r.x + b.x, r.y + b.y, r.z + b.z};
        size = std::max(size, std::fabs(c[i].x) + std::fabs(c[i].y) + std::fabs(c[i].z));
    }
    size = std::max(size, std::fabs(b.x) + std::fabs(b.y) + std::fabs(b.z));
    const float tol = size * 1e-5f + 1e-3f;  // far above float rounding of sums of that size
    if (!std::isfinite(tol) || !std::isfinite(focal)) return false;
    constexpr float margin = 4.0f;  // pixels
    const float kl = static_cast<float>(tg.x1) - margin - cx, kr = static_cast<float>(tg.x2) + margin - cx;
    const float kt = cy - static_cast<float>(tg.y1) + margin, kb = cy - static_cast<float>(tg.y2) - margin;
    unsigned all = 63;
    for (const Vec3& q : c) {
        unsigned code = 0;
        if (q.z < kNear - tol) code |= 1;
        if (q.z > kFar + tol) code |= 2;
        // On the screen x = cx + focal x / z and y = cy - focal y / z, so for z > 0 each edge is a
        // plane through the eye.
        if (focal * q.x - kl * q.z < -tol * (focal + std::fabs(kl))) code |= 4;
        if (focal * q.x - kr * q.z > tol * (focal + std::fabs(kr))) code |= 8;
        if (focal * q.y - kt * q.z > tol * (focal + std::fabs(kt))) code |= 16;
        if (focal * q.y - kb * q.z < -tol * (focal + std::fabs(kb))) code |= 32;
        all &= code;
    }
    return all != 0;
}

}  // namespace

int Mdl_Load(const wchar_t* path) {
    if (!path || !*path) return -1;
    std::wstring p(path);
    if (!data_file_exists(p)) return -1;  // a missing file fails at once, also while loading in the background
    const int h = load_resource(Kind::Model, [p]() -> std::shared_ptr<Resource> {
        std::vector<std::uint8_t> bytes;
        if (!read_data_file(p, bytes)) return nullptr;
        std::string why;
        std::shared_ptr<Model_data> d = parse_mqo(bytes.data(), bytes.size(), &why);
        if (!d) {
            Sys_Print_debug(L"model %s: %s\n", p.c_str(), from_utf8(why).c_str());
            return nullptr;
        }
        std::size_t cut = p.find_last_of(L"/\\");
        const std::wstring folder = cut == std::wstring::npos ? std::wstring() : p.substr(0, cut + 1);
        for (std::size_t i = 0; i < d->texture_names.size(); ++i) {
            std::vector<std::uint8_t> tex;
            // A texture that is missing or cannot be decoded leaves its faces untextured.
            if (read_data_file(folder + from_utf8(d->texture_names[i]), tex))
                d->textures[i] = decode_image(tex, folder + from_utf8(d->texture_names[i]));
        }
        auto m = std::make_shared<Model>();
        m->tex_override.assign(d->texture_names.size(), -1);
        m->data = std::move(d);
        return m;
    });
    name_model(h, p);
    return h;
}

int Mdl_Delete(int m) {
    // A model still loading is released too; its result is dropped when it arrives.
    if (!model(m) && !handle_is_pending(m)) return -1;
    return handle_release(m) ? 0 : -1;
}

int Mdl_Set_pos(int m, Vec3 p) {
    auto md = model(m);
    if (!md || !finite(p)) return -1;
    md->pos = p;
    return 0;
}
int Mdl_Set_rotation(int m, Vec3 r) {
    auto md = model(m);
    if (!md || !finite(r)) return -1;
    md->rot = r;
    return 0;
}
int Mdl_Set_scale(int m, Vec3 s) {
    auto md = model(m);
    if (!md || !finite(s)) return -1;
    md->scale = s;
    return 0;
}
int Mdl_Set_opacity(int m, float a) {
    auto md = model(m);
    if (!md) return -1;
    md->opacity = a >= 1.0f ? 1.0f : (a > 0.0f ? a : 0.0f);  // NaN counts as 0
    return 0;
}

int Mdl_Get_material_tex(int m, int material) {
    auto md = model(m);
    if (!md || material < 0 || static_cast<std::size_t>(material) >= md->data->materials.size()) return -1;
    return md->data->materials[static_cast<std::size_t>(material)].tex;
}

int Mdl_Set_texture(int m, int tex_index, int img, int) {
    auto md = model(m);
    if (!md || tex_index < 0 || static_cast<std::size_t>(tex_index) >= md->tex_override.size()) return -1;
    if (img != -1 && !handle_get_as<Image>(img, Kind::Image)) return -1;
    md->tex_override[static_cast<std::size_t>(tex_index)] = img;
    return 0;
}

int Mdl_Set_camera(Vec3 pos, float vertical, float horizontal, float twist) {
    if (!finite(pos) || !std::isfinite(vertical) || !std::isfinite(horizontal) || !std::isfinite(twist)) return -1;
    State_3d& st = state_3d();
    st.cam_pos = pos;
    st.cam_vertical = vertical;
    st.cam_horizontal = horizontal;
    st.cam_twist = twist;
    return 0;
}
float Mdl_Get_camera_twist() { return state_3d().cam_twist; }
int Mdl_Set_perspective(float fov) {
    if (!std::isfinite(fov)) return -1;
    state_3d().fov = std::clamp(fov, 0.01f, 3.1f);
    return 0;
}
int Mdl_Set_screen_center(float x, float y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return -1;
    state_3d().centre_x = x;
    state_3d().centre_y = y;
    return 0;
}
int Mdl_Set_fog_enable(int on) {
    state_3d().fog_on = on != 0;
    return 0;
}
int Mdl_Get_fog_enable() { return state_3d().fog_on ? 1 : 0; }
int Mdl_Set_fog_color(int r, int g, int b) {
    State_3d& st = state_3d();
    st.fog_r = std::clamp(r, 0, 255);
    st.fog_g = std::clamp(g, 0, 255);
    st.fog_b = std::clamp(b, 0, 255);
    return 0;
}
int Mdl_Set_fog_range(float start, float end) {
    if (!std::isfinite(start) || !std::isfinite(end)) return -1;
    state_3d().fog_start = start;
    state_3d().fog_end = end;
    return 0;
}
int Mdl_Enable_light(int on) {
    state_3d().light_on = on != 0;
    return 0;
}
int Mdl_Set_light_dir(Vec3 d) {
    if (!finite(d)) return -1;
    state_3d().light_dir = d;
    return 0;
}
int Mdl_Delete_lights() {
    State_3d& st = state_3d();
    for (int h : st.point_lights) handle_release(h);
    st.point_lights.clear();
    return 0;
}
int Mdl_Make_point_light(Vec3 pos, float range, float att0, float att1, float att2) {
    auto l = std::make_shared<Point_light>();
    l->pos = finite(pos) ? pos : Vec3{0, 0, 0};
    l->range = std::isfinite(range) ? range : 0.0f;
    l->att0 = std::isfinite(att0) ? att0 : 1.0f;
    l->att1 = std::isfinite(att1) ? att1 : 0.0f;
    l->att2 = std::isfinite(att2) ? att2 : 0.0f;
    int h = handle_create(Kind::Light, l);
    if (h > 0) state_3d().point_lights.push_back(h);
    return h;
}
int Mdl_Set_light_pos(int light, Vec3 p) {
    auto l = handle_get_as<Point_light>(light, Kind::Light);
    if (!l || !finite(p)) return -1;
    l->pos = p;
    return 0;
}
ColorF Mdl_Make_color_f(float r, float g, float b, float a) { return ColorF{r, g, b, a}; }
int Mdl_Set_light_color(int light, ColorF c) {
    auto l = handle_get_as<Point_light>(light, Kind::Light);
    if (!l || !std::isfinite(c.r) || !std::isfinite(c.g) || !std::isfinite(c.b)) return -1;
    l->colour = c;
    return 0;
}

int Mdl_Draw(int m) {
    if (draw_recording()) record_model(m);
    auto md = model(m);
    if (!md || !md->data) return -1;
    // Its triangles are drawn in order with whatever was drawn before them (recorded for the
    // drawing workers like the rest, or at once).
    const Model_data& data = *md->data;
    const Draw_state& ds = draw_state();
    const State_3d& st = state_3d();

    Raster_target tg;
    tg.s = current_surface();
    if (!tg.s.px || tg.s.w <= 0 || tg.s.h <= 0) return -1;
    tg.x1 = std::max(ds.clip_x1, 0);
    tg.y1 = std::max(ds.clip_y1, 0);
    tg.x2 = std::min(ds.clip_x2, tg.s.w);
    tg.y2 = std::min(ds.clip_y2, tg.s.h);
    if (tg.x1 >= tg.x2 || tg.y1 >= tg.y2 || md->opacity <= 0.0f) return 0;
    tg.depth = depth_for(tg.s, ds.target);
    if (!tg.depth) return -1;

    // Model to view: q = A p + b; normals through N (inverse scale, so non-uniform scales keep
    // normals upright).
    const Mat3 view = view_rotation(st);
    const Mat3 rot = rot_z(md->rot.z) * rot_y(md->rot.y) * rot_x(md->rot.x);
    const Mat3 a = view * scale_columns(rot, md->scale);
    auto inv = [](float s) { return std::fabs(s) > 1e-20f ? 1.0f / s : 0.0f; };
    const Mat3 nmat = view * scale_columns(rot, {inv(md->scale.x), inv(md->scale.y), inv(md->scale.z)});
    const Vec3 b = view * sub(md->pos, st.cam_pos);
    const float focal = static_cast<float>(tg.s.h) * 0.5f / std::tan(st.fov * 0.5f);
    const float cx = st.centre_x, cy = st.centre_y;
    if (data.has_bounds && box_out_of_view(a, b, data.lo, data.hi, focal, cx, cy, tg)) return 0;

    static thread_local std::vector<Vec3> q;
    static thread_local std::vector<Screen_point> sp;
    q.resize(data.vertices.size());
    sp.resize(data.vertices.size());
    for (std::size_t i = 0; i < data.vertices.size(); ++i) {
        const Vec3 r = a * data.vertices[i];
        q[i] = {r.x + b.x, r.y + b.y, r.z + b.z};
        if (q[i].z >= kNear) {
            const float iz = 1.0f / q[i].z;
            sp[i] = {cx + focal * q[i].x * iz, cy - focal * q[i].y * iz, iz};
        }
    }

    std::vector<View_light> lights;
    if (st.light_on) {
        const Vec3 toward = normalised(view * Vec3{-st.light_dir.x, -st.light_dir.y, -st.light_dir.z});
        lights.push_back({true, toward, 1, 1, 1, 0, 1, 0, 0});
    }
    bool point_lit = false;
    for (int h : st.point_lights) {
        auto l = handle_get_as<Point_light>(h, Kind::Light);
        if (!l || !(l->range > 0.0f)) continue;
        lights.push_back({false, view * sub(l->pos, st.cam_pos), l->colour.r, l->colour.g, l->colour.b, l->range,
                          l->att0, l->att1, l->att2});
        point_lit = true;
    }

    const float br = static_cast<float>(ds.bright_r) / 255.0f, bg = static_cast<float>(ds.bright_g) / 255.0f,
                bb = static_cast<float>(ds.bright_b) / 255.0f;
    std::vector<Texture_view> textures(data.textures.size());
    for (std::size_t i = 0; i < textures.size(); ++i) {
        std::shared_ptr<Image> img;
        if (int h = md->tex_override[i]; h != -1) img = handle_get_as<Image>(h, Kind::Image);
        if (!img) img = data.textures[i];
        textures[i] = view_of(img.get());
    }
    auto look_of = [&](const Mqo_material& mt) {
        Material_look ml;
        ml.cr = mt.r * br;
        ml.cg = mt.g * bg;
        ml.cb = mt.b * bb;
        ml.emi = mt.emi;
        ml.amb = mt.amb;
        ml.dif = mt.dif;
        ml.alpha = static_cast<int>(std::clamp(mt.a, 0.0f, 1.0f) * md->opacity * 256.0f + 0.5f);
        if (mt.tex >= 0 && static_cast<std::size_t>(mt.tex) < textures.size())
            ml.tex = textures[static_cast<std::size_t>(mt.tex)];
        return ml;
    };
    std::vector<Material_look> looks;
    looks.reserve(data.materials.size());
    for (const Mqo_material& mt : data.materials) looks.push_back(look_of(mt));
    const Material_look default_look = look_of(Mqo_material{});

    Triangle_style style;
    style.bilinear = ds.sampling == 1;
    style.gouraud = point_lit;
    if (st.fog_on) {
        style.fog = true;
        style.fog_end = st.fog_end;
        style.fog_scale = st.fog_end > st.fog_start ? 1.0f / (st.fog_end - st.fog_start) : 1e30f;
        style.fog_r = st.fog_r;
        style.fog_g = st.fog_g;
        style.fog_b = st.fog_b;
    }
    auto project = [&](const Clip_vertex& c) {
        const float iz = 1.0f / c.p.z;
        return Raster_vertex{cx + focal * c.p.x * iz, cy - focal * c.p.y * iz, iz, c.u, c.t, c.r, c.g, c.b};
    };

    for (const Mqo_triangle& tri : data.tris) {
        const Vec3& p0 = q[tri.v[0]];
        const Vec3& p1 = q[tri.v[1]];
        const Vec3& p2 = q[tri.v[2]];
        if (p0.z < kNear && p1.z < kNear && p2.z < kNear) continue;
        if (p0.z > kFar && p1.z > kFar && p2.z > kFar) continue;
        const Material_look& ml =
            tri.material >= 0 ? looks[static_cast<std::size_t>(tri.material)] : default_look;
        if (ml.alpha <= 0) continue;
        const bool in_front = p0.z >= kNear && p1.z >= kNear && p2.z >= kNear;
        if (in_front) {
            // Culled here only what the drawing itself would leave out: its lighting is saved.
            const Screen_point &s0 = sp[tri.v[0]], &s1 = sp[tri.v[1]], &s2 = sp[tri.v[2]];
            if (triangle_draws_nothing(tg, s0.x, s0.y, s1.x, s1.y, s2.x, s2.y)) continue;
        }

        Vec3 n = normalised(nmat * Vec3{tri.nx, tri.ny, tri.nz});
        if (dot(n, p0) > 0.0f) n = {-n.x, -n.y, -n.z};  // light the side that faces the viewer

        Clip_vertex cv[3];
        const Vec3* ps[3] = {&p0, &p1, &p2};
        for (int i = 0; i < 3; ++i) {
            cv[i].p = *ps[i];
            cv[i].u = tri.u[i];
            cv[i].t = tri.t[i];
        }
        float lit[3];
        light_vertex(ml, lights, n, p0, lit);
        cv[0].r = lit[0], cv[0].g = lit[1], cv[0].b = lit[2];
        for (int i = 1; i < 3; ++i) {
            if (point_lit) light_vertex(ml, lights, n, *ps[i], lit);
            cv[i].r = lit[0], cv[i].g = lit[1], cv[i].b = lit[2];
        }
        style.tex = ml.tex;
        style.alpha = ml.alpha;

        if (in_front) {
            Raster_vertex rv[3];
            for (int i = 0; i < 3; ++i) {
                const Screen_point& at = sp[tri.v[i]];
                rv[i] = {at.x, at.y, at.iz, cv[i].u, cv[i].t, cv[i].r, cv[i].g, cv[i].b};
            }
            draw_triangle(tg, rv, style);
            continue;
        }
        // Clip against the near plane: a triangle becomes one or two.
        Clip_vertex poly[4];
        int n_out = 0;
        for (int i = 0; i < 3; ++i) {
            const Clip_vertex& c = cv[i];
            const Clip_vertex& nx = cv[(i + 1) % 3];
            const bool in_c = c.p.z >= kNear, in_n = nx.p.z >= kNear;
            if (in_c) poly[n_out++] = c;
            if (in_c != in_n) poly[n_out++] = lerp(c, nx, (kNear - c.p.z) / (nx.p.z - c.p.z));
        }
        if (n_out < 3) continue;
        for (int i = 0; i < n_out; ++i) poly[i].p.z = std::max(poly[i].p.z, kNear);
        Raster_vertex rv[4];
        for (int i = 0; i < n_out; ++i) rv[i] = project(poly[i]);
        draw_triangle(tg, rv, style);
        if (n_out == 4) {
            const Raster_vertex second[3] = {rv[0], rv[2], rv[3]};
            draw_triangle(tg, second, style);
        }
    }
    return 0;
}
