#pragma once
// Checks of recorded draws against tables worked out by hand: one row per (frame, draw, field).
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/Test_control.h"

namespace draw_table {

// The draw calls a drawing routine makes, recorded.
inline std::vector<test_control::Draw_call> Recorded(const std::function<void()>& draw) {
    test_control::Record_draws(true);
    draw();
    std::vector<test_control::Draw_call> d = test_control::Draws();
    test_control::Record_draws(false);
    return d;
}


using test_control::Draw_call;

struct Named {
    std::string_view name;
    double value;
    template <class T>
    Named(std::string_view n, T v) : name(n), value(static_cast<double>(v)) {}
};

// A field of a recorded draw by name; false when the draw has no such field.
inline bool Field(const Draw_call& d, std::string_view f, double& out) {
    const auto at = [&](std::size_t i) {
        if (i >= d.xy.size()) return false;
        out = d.xy[i];
        return true;
    };
    if (f == "x") return at(0);
    if (f == "y") return at(1);
    if (f == "x2") return at(2);
    if (f == "y2") return at(3);
    if (f.size() == 3 && f[0] == 'p' && f[1] >= '0' && f[1] <= '7') return at(std::size_t(f[1] - '0') * 2 + (f[2] == 'y'));
    const Named named[] = {
        {"img", d.img},              {"scale", d.scale},          {"angle", d.angle},
        {"trans", d.trans},          {"flip", d.flip},
        {"tile", d.tile},            {"w", d.w},
        {"h", d.h},                  {"colour", d.colour},
        {"fill", d.fill},            {"radius", d.radius},
        {"thickness", d.thickness},  {"blend", d.blend_mode},
        {"alpha", d.blend_value},    {"bright_r", d.bright_r},
        {"bright_g", d.bright_g},    {"bright_b", d.bright_b},
        {"clip_x1", d.clip_x1},      {"clip_y1", d.clip_y1},
        {"clip_x2", d.clip_x2},      {"clip_y2", d.clip_y2},
        {"sampling", d.sampling},    {"target", d.target},
        {"pos_x", d.pos.x},          {"pos_y", d.pos.y},
        {"pos_z", d.pos.z},          {"rot_x", d.rot.x},
        {"rot_y", d.rot.y},          {"rot_z", d.rot.z},
        {"scale_x", d.scale3.x},     {"scale_y", d.scale3.y},
        {"scale_z", d.scale3.z},     {"opacity", d.opacity},
        {"fog_on", d.fog_on},        {"fog_r", d.fog_r},
        {"fog_g", d.fog_g},          {"fog_b", d.fog_b},
        {"fog_start", d.fog_start},  {"fog_end", d.fog_end},
        {"cam_x", d.cam_pos.x},      {"cam_y", d.cam_pos.y},
        {"cam_z", d.cam_pos.z},      {"cam_vertical", d.cam_vertical},
        {"cam_horizontal", d.cam_horizontal}, {"cam_twist", d.cam_twist},
        {"fov", d.fov},              {"centre_x", d.centre_x},
        {"centre_y", d.centre_y},
    };
    for (const Named& n : named)
        if (n.name == f) {
            out = n.value;
            return true;
        }
    return false;
}

// One expected value: the field of the draw-th recorded draw (of those the test kept) of a frame; the
// field "count" checks how many draws the frame has.
struct Row {
    int frame;
    int draw;
    const char* field;
    double want;
    double tol = 1e-3;
};

inline void Expect_field(const Draw_call& d, const char* field, double want, double tol, const std::string& where) {
    double got = 0;
    if (!Field(d, field, got)) {
        ADD_FAILURE() << where << ": no field " << field << " in " << test_control::Describe(d);
        return;
    }
    EXPECT_LE(std::fabs(got - want), tol) << where << " " << field << ": got " << got << ", want " << want << "\n  "
                                          << test_control::Describe(d);
}

// Checks the rows of one frame against its draws.
inline void Expect_rows(const std::vector<Draw_call>& draws, int frame, const std::vector<Row>& rows,
                        const std::string& what = "") {
    for (const Row& r : rows) {
        if (r.frame != frame) continue;
        const std::string where = what + " frame " + std::to_string(frame) + " draw " + std::to_string(r.draw);
        if (std::string_view(r.field) == "count") {  // the number of draws of the frame
            EXPECT_EQ(double(draws.size()), r.want) << where;
            continue;
        }
        if (r.draw < 0 || std::size_t(r.draw) >= draws.size()) {
            ADD_FAILURE() << where << ": only " << draws.size() << " draws";
            continue;
        }
        Expect_field(draws[std::size_t(r.draw)], r.field, r.want, r.tol, where);
    }
}

// The draws recorded so far whose file ends with the given name (all draws for "").
inline std::vector<Draw_call> Of_file(const std::wstring& tail) {
    std::vector<Draw_call> out;
    for (const Draw_call& d : test_control::Draws())
        if (tail.empty() || (d.file.size() >= tail.size() && d.file.compare(d.file.size() - tail.size(), tail.size(), tail) == 0))
            out.push_back(d);
    return out;
}

// Two lists of rows as one, so a table can join the rows of its parts.
inline std::vector<Row> operator+(std::vector<Row> a, const std::vector<Row>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace draw_table
