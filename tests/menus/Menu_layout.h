#pragma once
// Helpers of the menu layout tests: a recorded draw, the texts drawn, and rows of expected texts.
#include <array>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "../Draw_table.h"

namespace menu_layout {

using test_control::Draw_call;

using draw_table::Recorded;

// The draw-th draw of a frame is the text want.
struct Text_row {
    int frame;
    int draw;
    const wchar_t* want;
};

inline void Expect_texts(const std::vector<Draw_call>& draws, int frame, const std::vector<Text_row>& rows,
                         const std::string& what = "") {
    for (const Text_row& r : rows) {
        if (r.frame != frame) continue;
        const std::string where = what + " frame " + std::to_string(frame) + " draw " + std::to_string(r.draw);
        if (r.draw < 0 || std::size_t(r.draw) >= draws.size()) {
            ADD_FAILURE() << where << ": only " << draws.size() << " draws";
            continue;
        }
        const Draw_call& d = draws[std::size_t(r.draw)];
        EXPECT_EQ(d.op, "text") << where << ": " << test_control::Describe(d);
        EXPECT_EQ(d.text, std::wstring(r.want)) << where << ": " << test_control::Describe(d);
    }
}

// Checks rows as draw_table::Expect_rows does; a field "op_NAME" checks that the draw is a NAME.
inline void Expect(const std::vector<Draw_call>& draws, int frame, const std::vector<draw_table::Row>& rows,
                   const std::string& what = "") {
    std::vector<draw_table::Row> rest;
    for (const draw_table::Row& r : rows) {
        const std::string_view f(r.field);
        if (r.frame != frame || f.substr(0, 3) != "op_") {
            rest.push_back(r);
            continue;
        }
        const std::string where = what + " frame " + std::to_string(frame) + " draw " + std::to_string(r.draw);
        if (r.draw < 0 || std::size_t(r.draw) >= draws.size())
            ADD_FAILURE() << where << ": only " << draws.size() << " draws";
        else
            EXPECT_EQ(draws[std::size_t(r.draw)].op, f.substr(3)) << where;
    }
    draw_table::Expect_rows(draws, frame, rest, what);
}

// The first text draw showing s, or nullptr.
inline const Draw_call* Text(const std::vector<Draw_call>& d, const std::wstring& s) {
    for (const auto& c : d)
        if (c.op == "text" && c.text == s) return &c;
    return nullptr;
}

// The draws of one operation, in order.
inline std::vector<Draw_call> Of_op(const std::vector<Draw_call>& d, const std::string& op) {
    std::vector<Draw_call> out;
    for (const auto& c : d)
        if (c.op == op) out.push_back(c);
    return out;
}

// A panel at draws k, k + 1, k + 2: the dark box, the white outline and the tinted line picture.
inline std::vector<draw_table::Row> Panel(int frame, int k, double x1, double y1, double x2, double y2, double alpha,
                                          double line_picture) {
    return {{frame, k, "x", x1},         {frame, k, "y", y1},           {frame, k, "x2", x2},
            {frame, k, "y2", y2},        {frame, k, "fill", 1},         {frame, k, "colour", 0},
            {frame, k, "alpha", alpha},  {frame, k, "blend", 1},        {frame, k + 1, "x", x1},
            {frame, k + 1, "y2", y2},    {frame, k + 1, "fill", 0},     {frame, k + 1, "colour", 0xFFFFFF},
            {frame, k + 2, "img", line_picture}, {frame, k + 2, "x", x1}, {frame, k + 2, "y", y1},
            {frame, k + 2, "x2", x2},    {frame, k + 2, "y2", y2},      {frame, k + 2, "alpha", alpha},
            {frame, k + 2, "bright_r", 100}, {frame, k + 2, "bright_g", 100}, {frame, k + 2, "bright_b", 255}};
}

// A name put into a fixed text field the way the game's tables hold it: cut to the field, ended by 0.
template <std::size_t N>
void Put(std::array<char16_t, N>& dst, const char16_t* s) {
    dst.fill(0);
    for (std::size_t i = 0; i + 1 < N && s[i]; ++i) dst[i] = s[i];
}

}  // namespace menu_layout
