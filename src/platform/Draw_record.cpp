// The record of drawing that tests read through the test control.
#include <cstdio>
#include <unordered_map>

#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Draw_record.h"
#include "platform/detail/Model.h"

namespace plat {

// The record functions below append without looking at this flag, so testing it is up to whoever
// calls them.
bool g_draw_recording = false;

namespace {

// Names are kept only in a process that uses the record (the tests turn it off and on around each
// test, before any picture is loaded): the game itself loads and derives pictures all along and
// would keep a name for each handle it ever made.
bool g_naming = false;

// What a handle was loaded from; tile stays -1 where there is none, as for models.
struct Name {
    std::wstring file;
    int tile = -1;
};

// Kept whether the record is on or not (once naming is on): pictures are loaded long before the
// frame a test records.
std::unordered_map<int, Name>& names() {
    static std::unordered_map<int, Name> n;
    return n;
}

// In the order drawn. The list grows until Record_draws or Clear_draws empties it.
std::vector<test_control::Draw_call>& calls() {
    static std::vector<test_control::Draw_call> c;
    return c;
}

// Appends a call and copies the draw state as it stands now, so later changes to blend,
// brightness, clip or target don't alter what was recorded. The reference lives inside the vector:
// fill it in before the next begin, which may move the elements.
test_control::Draw_call& begin(const char* op) {
    test_control::Draw_call& d = calls().emplace_back();
    d.op = op;
    const Draw_state& st = draw_state();
    d.blend_mode = st.blend_mode;
    d.blend_value = st.blend_value;
    d.bright_r = st.bright_r;
    d.bright_g = st.bright_g;
    d.bright_b = st.bright_b;
    d.clip_x1 = st.clip_x1;
    d.clip_y1 = st.clip_y1;
    d.clip_x2 = st.clip_x2;
    d.clip_y2 = st.clip_y2;
    d.sampling = st.sampling;
    d.target = st.target;
    return d;
}

// The name and the size are looked up separately: a handle that was never named still gets its
// size, and one with no image behind it keeps the default size but still gets its name.
void set_picture(test_control::Draw_call& d, int img) {
    d.img = img;
    const auto it = names().find(img);
    if (it != names().end()) {
        d.file = it->second.file;
        d.tile = it->second.tile;
    }
    if (const Image* i = image_at(img)) {
        d.w = i->w;
        d.h = i->h;
    }
}

}  // namespace

// Naming a handle again replaces the earlier name. Failed loads, with h at 0 or below, are passed
// over.
void name_picture(int h, const std::wstring& file, int tile) {
    if (g_naming && h > 0) names()[h] = Name{file, tile};
}
// The new picture takes a copy of its source's file and tile, so a chain of derived pictures still
// leads back to the first file. If the source has no name, h gets none either.
void name_derived_picture(int h, int src) {
    if (!g_naming) return;
    const auto it = names().find(src);
    if (h > 0 && it != names().end()) names()[h] = it->second;
}
void name_model(int h, const std::wstring& file) { name_picture(h, file, -1); }

// xy is stored just as given; how many numbers it holds and what they mean depends on op.
void record_picture(const char* op, int img, std::initializer_list<float> xy, double scale, double angle,
                    int trans, int flip) {
    test_control::Draw_call& d = begin(op);
    set_picture(d, img);
    d.xy.assign(xy.begin(), xy.end());
    d.scale = scale;
    d.angle = angle;
    d.trans = trans;
    d.flip = flip;
}

void record_primitive(const Vertex2d* v, int n, int img, int trans) {
    test_control::Draw_call& d = begin("primitive");
    set_picture(d, img);
    d.trans = trans;
    // A null v records the call without points. Each vertex is kept whole and its position is also
    // added to xy, so 3 vertices give 6 numbers there.
    for (int i = 0; v && i < n; ++i) {
        d.vertices.push_back(v[i]);
        d.xy.push_back(v[i].x);
        d.xy.push_back(v[i].y);
    }
}

void record_shape(const char* op, std::initializer_list<float> xy, double radius, int colour, int fill,
                  double thickness) {
    test_control::Draw_call& d = begin(op);
    d.xy.assign(xy.begin(), xy.end());
    d.radius = radius;
    d.colour = colour;
    d.fill = fill;
    d.thickness = thickness;
}

// The text is copied, as the view may not outlive the call.
void record_text(int x, int y, int colour, std::wstring_view text, const int (&ink)[4]) {
    test_control::Draw_call& d = begin("text");
    d.xy = {float(x), float(y)};
    d.colour = colour;
    d.text = text;
    d.ink = {ink[0], ink[1], ink[2], ink[3]};
}

void record_model(int m) {
    test_control::Draw_call& d = begin("model");
    d.img = m;
    // Models and pictures can share one name map because their handles are drawn from the same
    // counter.
    const auto it = names().find(m);
    if (it != names().end()) d.file = it->second.file;
    // handle_peek gives null for a number that is released, still loading or of another kind; the
    // pose then keeps its defaults, while fog and camera are recorded all the same.
    if (const auto* md = static_cast<const Model*>(handle_peek(m, Kind::Model))) {
        d.pos = md->pos;
        d.rot = md->rot;
        d.scale3 = md->scale;
        d.opacity = md->opacity;
    }
    const State_3d& st = state_3d();
    d.fog_on = st.fog_on;
    d.fog_r = st.fog_r;
    d.fog_g = st.fog_g;
    d.fog_b = st.fog_b;
    d.fog_start = st.fog_start;
    d.fog_end = st.fog_end;
    d.cam_pos = st.cam_pos;
    d.cam_vertical = st.cam_vertical;
    d.cam_horizontal = st.cam_horizontal;
    d.cam_twist = st.cam_twist;
    d.fov = st.fov;
    d.centre_x = st.centre_x;
    d.centre_y = st.centre_y;
}

}  // namespace plat

namespace test_control {

// Starts an empty record whether switched on or off, so calls to be examined must be read before
// switching off. Naming stays on from the first call, even with on false, so that pictures loaded
// between recordings are known later.
void Record_draws(bool on) {
    plat::g_naming = true;
    plat::g_draw_recording = on;
    plat::calls().clear();
}
bool Recording_draws() { return plat::g_draw_recording; }
// This is the live list, not a copy: further drawing adds to it, and clearing empties it under the
// caller.
const std::vector<Draw_call>& Draws() { return plat::calls(); }
void Clear_draws() { plat::calls().clear(); }

// Gives one line of text per call. With file "a.png", tile 2 and xy 10, 20 it runs: op, "
// a.png#2", " xy(10 20)", then scale, angle, blend, brightness and clip. A call with no file and
// img -1 leaves out the picture part.
std::string Describe(const Draw_call& d) {
    std::string s = d.op;
    if (!d.file.empty() || d.img != -1) s += " " + plat::to_utf8(d.file) + "#" + std::to_string(d.tile);
    s += " xy(";
    for (std::size_t i = 0; i < d.xy.size(); ++i) {
        char b[32];
        // %g keeps six significant digits, so positions that differ by less than that read the
        // same.
        std::snprintf(b, sizeof b, "%s%g", i ? " " : "", double(d.xy[i]));
        s += b;
    }
    char b[256];
    // The leading bracket closes the "xy(" opened above, also when xy is empty.
    std::snprintf(b, sizeof b, ") scale %g angle %g blend %d/%d bright %d,%d,%d clip %d,%d,%d,%d", d.scale,
                  d.angle, d.blend_mode, d.blend_value, d.bright_r, d.bright_g, d.bright_b, d.clip_x1, d.clip_y1,
                  d.clip_x2, d.clip_y2);
    s += b;
    if (d.op == "model") {
        std::snprintf(b, sizeof b, " pos %g,%g,%g rot %g,%g,%g opacity %g fog %d %g-%g cam %g,%g,%g",
                      double(d.pos.x), double(d.pos.y), double(d.pos.z), double(d.rot.x), double(d.rot.y),
                      double(d.rot.z), double(d.opacity), int(d.fog_on), double(d.fog_start), double(d.fog_end),
                      double(d.cam_pos.x), double(d.cam_pos.y), double(d.cam_pos.z));
        s += b;
    }
    if (!d.text.empty()) s += " \"" + plat::to_utf8(d.text) + "\"";
    return s;
}

}  // namespace test_control
