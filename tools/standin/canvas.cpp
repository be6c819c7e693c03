/*
 * Draws into a row-major array of RGBA pixels and turns the result into PNG or JPEG bytes.
 * Rectangles, ellipses, rings, triangles and text all end in Put, which clips and blends; Line and
 * Clear_rect write pixels directly because they must replace what is there. Text is built from
 * small filled squares read from the glyph table. The PNG path filters the rows, compresses them
 * with zlib and frames the chunks itself, while the JPEG path copies the colours to an SDL surface
 * and lets SDL_image encode it.
 */
#include "canvas.h"

#include <SDL.h>
#include <SDL_image.h>
#include <zlib.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

namespace standin {

namespace {

// 5 x 7 glyphs, one string of 7 rows per character: every printable ASCII character has its own, so
// the name entry's letter grid shows each of them once.
struct Glyph {
    char c;
    // Seven rows from top to bottom, five characters each; '#' is a set pixel and anything else is
    // left untouched.
    const char* rows[7];
};
constexpr Glyph Font[] = {
    {'A', {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'B', {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."}},
    {'C', {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."}},
    {'D', {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."}},
    {'E', {"#####", "#....", "#....", "####.", "#....", "#....", "#####"}},
    {'F', {"#####", "#....", "#....", "####.", "#....", "#....", "#...."}},
    {'G', {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".####"}},
    {'H', {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}},
    {'I', {".###.", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'J', {"..###", "...#.", "...#.", "...#.", "...#.", "#..#.", ".##.."}},
    {'K', {"#...#", "#..#.", "#.#..", "##...", "#.#..", "#..#.", "#...#"}},
    {'L', {"#....", "#....", "#....", "#....", "#....", "#....", "#####"}},
    {'M', {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"}},
    {'N', {"#...#", "#...#", "##..#", "#.#.#", "#..##", "#...#", "#...#"}},
    {'O', {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'P', {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."}},
    {'Q', {".###.", "#...#", "#...#", "#...#", "#.#.#", "#..#.", ".##.#"}},
    {'R', {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"}},
    {'S', {".####", "#....", "#....", ".###.", "....#", "....#", "####."}},
    {'T', {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'U', {"#...#", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."}},
    {'V', {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'W', {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "#.#.#", ".#.#."}},
    {'X', {"#...#", "#...#", ".#.#.", "..#..", ".#.#.", "#...#", "#...#"}},
    {'Y', {"#...#", "#...#", ".#.#.", "..#..", "..#..", "..#..", "..#.."}},
    {'Z', {"#####", "....#", "...#.", "..#..", ".#...", "#....", "#####"}},
    {'0', {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."}},
    {'1', {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'2', {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"}},
    {'3', {"#####", "...#.", "..#..", "...#.", "....#", "#...#", ".###."}},
    {'4', {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."}},
    {'5', {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."}},
    {'6', {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."}},
    {'7', {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."}},
    {'8', {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."}},
    {'9', {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}},
    {'.', {".....", ".....", ".....", ".....", ".....", ".##..", ".##.."}},
    {',', {".....", ".....", ".....", ".....", ".##..", "..#..", ".#..."}},
    {':', {".....", ".##..", ".##..", ".....", ".##..", ".##..", "....."}},
    {'-', {".....", ".....", ".....", "#####", ".....", ".....", "....."}},
    {'_', {".....", ".....", ".....", ".....", ".....", ".....", "#####"}},
    {'+', {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."}},
    {'=', {".....", ".....", "#####", ".....", "#####", ".....", "....."}},
    {'/', {".....", "....#", "...#.", "..#..", ".#...", "#....", "....."}},
    {'%', {"##...", "##..#", "...#.", "..#..", ".#...", "#..##", "...##"}},
    {'(', {"...#.", "..#..", ".#...", ".#...", ".#...", "..#..", "...#."}},
    {')', {".#...", "..#..", "...#.", "...#.", "...#.", "..#..", ".#..."}},
    {'!', {"..#..", "..#..", "..#..", "..#..", "..#..", ".....", "..#.."}},
    {'?', {".###.", "#...#", "....#", "...#.", "..#..", ".....", "..#.."}},
    {'#', {".#.#.", ".#.#.", "#####", ".#.#.", "#####", ".#.#.", ".#.#."}},
    {'*', {".....", "..#..", "#.#.#", ".###.", "#.#.#", "..#..", "....."}},
    {'\'', {"..#..", "..#..", ".#...", ".....", ".....", ".....", "....."}},
    {'<', {"...#.", "..#..", ".#...", "#....", ".#...", "..#..", "...#."}},
    {'>', {".#...", "..#..", "...#.", "....#", "...#.", "..#..", ".#..."}},
    {'"', {".#.#.", ".#.#.", ".#.#.", ".....", ".....", ".....", "....."}},
    {'$', {"..#..", ".####", "#.#..", ".###.", "..#.#", "####.", "..#.."}},
    {'&', {".##..", "#..#.", "#.#..", ".#...", "#.#.#", "#..#.", ".##.#"}},
    {';', {".....", ".##..", ".##..", ".....", ".##..", "..#..", ".#..."}},
    {'@', {".###.", "#...#", "....#", ".##.#", "#.#.#", "#.#.#", ".###."}},
    {'[', {".###.", ".#...", ".#...", ".#...", ".#...", ".#...", ".###."}},
    {'\\', {".....", "#....", ".#...", "..#..", "...#.", "....#", "....."}},
    {']', {".###.", "...#.", "...#.", "...#.", "...#.", "...#.", ".###."}},
    {'^', {"..#..", ".#.#.", "#...#", ".....", ".....", ".....", "....."}},
    {'`', {".#...", "..#..", "...#.", ".....", ".....", ".....", "....."}},
    {'{', {"...#.", "..#..", "..#..", ".#...", "..#..", "..#..", "...#."}},
    {'|', {"..#..", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."}},
    {'}', {".#...", "..#..", "..#..", "...#.", "..#..", "..#..", ".#..."}},
    {'~', {".....", ".....", ".#...", "#.#.#", "...#.", ".....", "....."}},
    {'a', {".....", ".....", ".###.", "....#", ".####", "#...#", ".####"}},
    {'b', {"#....", "#....", "####.", "#...#", "#...#", "#...#", "####."}},
    {'c', {".....", ".....", ".###.", "#....", "#....", "#...#", ".###."}},
    {'d', {"....#", "....#", ".####", "#...#", "#...#", "#...#", ".####"}},
    {'e', {".....", ".....", ".###.", "#...#", "#####", "#....", ".###."}},
    {'f', {"..##.", ".#..#", ".#...", "###..", ".#...", ".#...", ".#..."}},
    {'g', {".....", ".####", "#...#", "#...#", ".####", "....#", ".###."}},
    {'h', {"#....", "#....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'i', {"..#..", ".....", ".##..", "..#..", "..#..", "..#..", ".###."}},
    {'j', {"...#.", ".....", "..##.", "...#.", "...#.", "#..#.", ".##.."}},
    {'k', {"#....", "#....", "#..#.", "#.#..", "##...", "#.#..", "#..#."}},
    {'l', {".##..", "..#..", "..#..", "..#..", "..#..", "..#..", ".###."}},
    {'m', {".....", ".....", "##.#.", "#.#.#", "#.#.#", "#...#", "#...#"}},
    {'n', {".....", ".....", "#.##.", "##..#", "#...#", "#...#", "#...#"}},
    {'o', {".....", ".....", ".###.", "#...#", "#...#", "#...#", ".###."}},
    {'p', {".....", ".....", "####.", "#...#", "####.", "#....", "#...."}},
    {'q', {".....", ".....", ".####", "#...#", ".####", "....#", "....#"}},
    {'r', {".....", ".....", "#.##.", "##..#", "#....", "#....", "#...."}},
    {'s', {".....", ".....", ".####", "#....", ".###.", "....#", "####."}},
    {'t', {".#...", ".#...", "###..", ".#...", ".#...", ".#..#", "..##."}},
    {'u', {".....", ".....", "#...#", "#...#", "#...#", "#..##", ".##.#"}},
    {'v', {".....", ".....", "#...#", "#...#", "#...#", ".#.#.", "..#.."}},
    {'w', {".....", ".....", "#...#", "#...#", "#.#.#", "#.#.#", ".#.#."}},
    {'x', {".....", ".....", "#...#", ".#.#.", "..#..", ".#.#.", "#...#"}},
    {'y', {".....", ".....", "#...#", "#...#", ".####", "....#", ".###."}},
    {'z', {".....", ".....", "#####", "...#.", "..#..", ".#...", "#####"}},
};

// Linear search by exact character. Null means there is no glyph, as for a space, and the caller
// then leaves the cell blank.
const Glyph* Find_glyph(char c) {
    for (const Glyph& g : Font)
        if (g.c == c) return &g;
    return nullptr;
}

// Weighted average with a from 0 to 255; adding 127 before the division rounds to nearest. With
// dst 100, src 200 and a 128 the sum is 38300 and the result 150.
std::uint8_t Blend(std::uint8_t dst, std::uint8_t src, int a) {
    return static_cast<std::uint8_t>((src * a + dst * (255 - a) + 127) / 255);
}

// PNG stores integers with the most significant byte first, so 258 becomes 00 00 01 02.
void Put_be32(std::string& s, std::uint32_t v) {
    s.push_back(static_cast<char>(v >> 24));
    s.push_back(static_cast<char>(v >> 16));
    s.push_back(static_cast<char>(v >> 8));
    s.push_back(static_cast<char>(v));
}

// Appends one PNG chunk: length, type, data, checksum. type must have at least four characters,
// since exactly four are read.
void Chunk(std::string& out, const char* type, const std::string& data) {
    // The length counts the data alone, whereas the checksum below also covers the type. An empty
    // chunk such as IEND therefore stores length 0 and still takes 12 bytes.
    Put_be32(out, static_cast<std::uint32_t>(data.size()));
    std::string body(type, 4);
    body += data;
    out += body;
    const uLong crc = crc32(0L, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()));
    Put_be32(out, static_cast<std::uint32_t>(crc));
}

}  // namespace

Rgba Palette(int index) {
    static constexpr Rgba hues[12] = {
        {235, 50, 50, 255},   {245, 140, 30, 255},  {240, 225, 40, 255}, {60, 200, 70, 255},
        {50, 215, 225, 255},  {50, 90, 240, 255},   {160, 70, 235, 255}, {245, 110, 190, 255},
        {245, 245, 245, 255}, {140, 140, 150, 255}, {150, 95, 50, 255},  {60, 60, 80, 255},
    };
    // The second step handles negative indices, because % keeps the sign in C++: -1 becomes 11,
    // and 12 wraps to 0.
    return hues[((index % 12) + 12) % 12];
}

Rgba With_alpha(Rgba c, int a) {
    // Clamped before narrowing, so 300 becomes 255 instead of wrapping to 44.
    c.a = static_cast<std::uint8_t>(std::clamp(a, 0, 255));
    return c;
}

// Interpolates the four channels, alpha included, from a at t = 0 to b at t = 1. t is expected to
// stay in that range, as the result is not clamped: 60 towards 200 at 0.25 gives 95.
Rgba Mix(Rgba a, Rgba b, float t) {
    auto m = [t](std::uint8_t x, std::uint8_t y) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(x) + (static_cast<float>(y) - x) * t));
    };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b), m(a.a, b.a)};
}

// Both sizes must be non-negative. They are widened before the multiplication so that the pixel
// count is not computed in int.
Canvas::Canvas(int w, int h, Rgba fill)
    : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

// Unlike Put, this does no bounds check; the caller must pass a position inside the canvas.
Rgba Canvas::At(int x, int y) const { return px[static_cast<std::size_t>(y) * width + x]; }

void Canvas::Put(int x, int y, Rgba c) {
    // Clipping here lets the shapes loop over areas that hang off the canvas. A fully transparent
    // colour changes nothing, so Put cannot erase; Clear_rect does that.
    if (x < 0 || y < 0 || x >= width || y >= height || c.a == 0) return;
    Rgba& d = px[static_cast<std::size_t>(y) * width + x];
    // An empty destination takes the colour as it is, because blending would mix in the
    // meaningless colour stored under alpha 0.
    if (c.a == 255 || d.a == 0) {
        d = c;
        return;
    }
    // Coverage adds up: alpha 128 over alpha 128 gives 128 + 63 = 191.
    const int out_a = c.a + d.a * (255 - c.a) / 255;
    d.r = Blend(d.r, c.r, c.a);
    d.g = Blend(d.g, c.g, c.a);
    d.b = Blend(d.b, c.b, c.a);
    d.a = static_cast<std::uint8_t>(std::min(out_a, 255));
}

void Canvas::Fill_rect(int x, int y, int w, int h, Rgba c) {
    // The loop limits are cut to the canvas first, so a rectangle far larger than the picture
    // costs no extra work. A zero or negative size draws nothing.
    for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, width); ++i) Put(i, j, c);
}

void Canvas::Clear_rect(int x, int y, int w, int h) {
    for (int j = std::max(y, 0); j < std::min(y + h, height); ++j)
        for (int i = std::max(x, 0); i < std::min(x + w, width); ++i)
            px[static_cast<std::size_t>(j) * width + i] = Rgba{0, 0, 0, 0};
}

void Canvas::Frame_rect(int x, int y, int w, int h, Rgba c, int thick) {
    Fill_rect(x, y, w, thick, c);
    Fill_rect(x, y + h - thick, w, thick, c);
    // The sides leave out the rows already drawn by the top and bottom bars. Otherwise a
    // translucent colour would be blended twice in the corners. For h = 10 and thick = 2 they
    // cover the 6 rows in between.
    Fill_rect(x, y + thick, thick, h - 2 * thick, c);
    Fill_rect(x + w - thick, y + thick, thick, h - 2 * thick, c);
}

void Canvas::Fill_ellipse(float cx, float cy, float rx, float ry, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry) + 1; ++j)
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx) + 1; ++i) {
            // Tests the pixel's centre, hence the 0.5. With cx = 8 and rx = 8 the widest row fills
            // pixels 0 to 15, evenly on both sides.
            const float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            if (dx * dx + dy * dy <= 1.0f) Put(i, j, c);
        }
}

void Canvas::Ring(float cx, float cy, float rx, float ry, float thick, Rgba c) {
    if (rx <= 0 || ry <= 0) return;
    for (int j = static_cast<int>(cy - ry); j <= static_cast<int>(cy + ry) + 1; ++j)
        for (int i = static_cast<int>(cx - rx); i <= static_cast<int>(cx + rx) + 1; ++i) {
            const float dx = (i + 0.5f - cx) / rx, dy = (j + 0.5f - cy) / ry;
            const float d = std::sqrt(dx * dx + dy * dy);
            // thick is converted to a fraction of the shorter radius, so on an ellipse the band is
            // wider along the longer axis: radii 20 and 10 with thick 2 give 0.8, a band 4 pixels
            // wide at the sides and 2 at top and bottom. Once thick reaches the shorter radius the
            // whole shape is filled.
            const float inner = 1.0f - thick / std::min(rx, ry);
            if (d <= 1.0f && d >= inner) Put(i, j, c);
        }
}

void Canvas::Fill_triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c) {
    const int lo_x = static_cast<int>(std::floor(std::min({x0, x1, x2})));
    const int hi_x = static_cast<int>(std::ceil(std::max({x0, x1, x2})));
    const int lo_y = static_cast<int>(std::floor(std::min({y0, y1, y2})));
    const int hi_y = static_cast<int>(std::ceil(std::max({y0, y1, y2})));
    // Twice the signed area of the triangle a, b, p; the sign tells on which side of the line from
    // a to b the point lies.
    auto edge = [](float ax, float ay, float bx, float by, float px_, float py_) {
        return (bx - ax) * (py_ - ay) - (by - ay) * (px_ - ax);
    };
    const float area = edge(x0, y0, x1, y1, x2, y2);
    // Corners on one line enclose nothing, and the divisions below would be by zero.
    if (area == 0) return;
    for (int j = lo_y; j <= hi_y; ++j)
        for (int i = lo_x; i <= hi_x; ++i) {
            const float px_ = i + 0.5f, py_ = j + 0.5f;
            // Dividing by the signed area cancels its sign, so the corners may come in either
            // winding order. A centre exactly on an edge counts as inside, so two triangles
            // sharing that edge both draw it.
            const float w0 = edge(x1, y1, x2, y2, px_, py_) / area;
            const float w1 = edge(x2, y2, x0, y0, px_, py_) / area;
            const float w2 = edge(x0, y0, x1, y1, px_, py_) / area;
            if (w0 >= 0 && w1 >= 0 && w2 >= 0) Put(i, j, c);
        }
}

void Canvas::Line(float x0, float y0, float x1, float y1, float thick, Rgba c) {
    const float len = std::hypot(x1 - x0, y1 - y0);
    // Two stamps per pixel of length leave no gaps. The minimum of 1 avoids dividing by zero
    // below, and a line of zero length still draws a dot.
    const int steps = std::max(1, static_cast<int>(len * 2));
    for (int s = 0; s <= steps; ++s) {
        const float t = static_cast<float>(s) / steps;
        const float x = x0 + (x1 - x0) * t, y = y0 + (y1 - y0) * t;
        // Both ends are included, so a stamp is usually a little wider than thick: at y = 10 with
        // thick 2 it covers rows 9 to 11.
        for (int j = static_cast<int>(y - thick / 2); j <= static_cast<int>(y + thick / 2); ++j)
            for (int i = static_cast<int>(x - thick / 2); i <= static_cast<int>(x + thick / 2); ++i) {
                // The clamped index keeps this reference valid even when i or j lies outside the
                // canvas; the test below then stops such a pixel from colouring the border.
                Rgba& d = px[static_cast<std::size_t>(std::clamp(j, 0, height - 1)) * width +
                             static_cast<std::size_t>(std::clamp(i, 0, width - 1))];
                // Overwrites without blending. Neighbouring stamps overlap, so blending a
                // translucent colour would build it up along the line; instead c replaces the
                // pixel, alpha included.
                if (i >= 0 && j >= 0 && i < width && j < height) d = c;
            }
    }
}

int Text_width(const std::string& s, int scale) {
    // A character takes a 6-wide cell, 5 for the glyph and 1 for the gap, and the gap after the
    // last is dropped: three characters at scale 2 give 36 - 2 = 34.
    return s.empty() ? 0 : static_cast<int>(s.size()) * 6 * scale - scale;
}

int Canvas::Text(int x, int y, const std::string& s, int scale, Rgba c) {
    int cx = x;
    for (char ch : s) {
        if (const Glyph* g = Find_glyph(ch))
            for (int r = 0; r < 7; ++r)
                for (int k = 0; k < 5; ++k)
                    if (g->rows[r][k] == '#') Fill_rect(cx + k * scale, y + r * scale, scale, scale, c);
        // Advances for unknown characters too, so they leave a blank cell and the text stays in
        // step with Text_width. The returned advance includes the final gap: 36 where Text_width
        // says 34.
        cx += 6 * scale;
    }
    return cx - x;
}

void Canvas::Text_centred(int x, int y, int w, int h, const std::string& s, int max_scale, Rgba c) {
    // Shrinks until both dimensions fit, but never below 1. Three characters in a 100 x 20 box
    // from scale 4 fail on height at 28 and 21, then fit at scale 2 with 34 x 14.
    int scale = std::max(1, max_scale);
    while (scale > 1 && (Text_width(s, scale) > w || 7 * scale > h)) --scale;
    // Text too large even at scale 1 makes these offsets negative and spills over both sides of
    // the box.
    Text(x + (w - Text_width(s, scale)) / 2, y + (h - 7 * scale) / 2, s, scale, c);
}

std::string Canvas::Png() const {
    // Every row filtered by its left neighbour ("Sub"): flat areas become runs of zeros, which
    // deflate packs faster than the raw pixels.
    std::string raw;
    raw.reserve(static_cast<std::size_t>(height) * (1 + 4 * static_cast<std::size_t>(width)));
    for (int y = 0; y < height; ++y) {
        // Each row begins with its filter type, and 1 is Sub. The left neighbour restarts at zero
        // for each row, as the format demands.
        raw.push_back(1);
        Rgba left{0, 0, 0, 0};
        for (int x = 0; x < width; ++x) {
            const Rgba& p = px[static_cast<std::size_t>(y) * width + x];
            // The difference is kept modulo 256 and the decoder adds it back the same way: 10
            // after 250 is stored as 16, and 250 + 16 wraps to 10.
            raw.push_back(static_cast<char>(static_cast<std::uint8_t>(p.r - left.r)));
            raw.push_back(static_cast<char>(static_cast<std::uint8_t>(p.g - left.g)));
            raw.push_back(static_cast<char>(static_cast<std::uint8_t>(p.b - left.b)));
            raw.push_back(static_cast<char>(static_cast<std::uint8_t>(p.a - left.a)));
            left = p;
        }
    }
    // Reserves zlib's worst case for this input, so one deflate call with Z_FINISH can write the
    // entire stream; the string is cut to the real length afterwards.
    std::string packed(compressBound(static_cast<uLong>(raw.size())), '\0');
    z_stream z{};
    deflateInit2(&z, 6, Z_DEFLATED, 15, 8, Z_DEFAULT_STRATEGY);
    z.next_in = reinterpret_cast<Bytef*>(raw.data());
    z.avail_in = static_cast<uInt>(raw.size());
    z.next_out = reinterpret_cast<Bytef*>(packed.data());
    z.avail_out = static_cast<uInt>(packed.size());
    deflate(&z, Z_FINISH);
    packed.resize(z.total_out);
    deflateEnd(&z);

    std::string out = "\x89PNG\r\n\x1a\n";
    std::string ihdr;
    Put_be32(ihdr, static_cast<std::uint32_t>(width));
    Put_be32(ihdr, static_cast<std::uint32_t>(height));
    // The explicit length is needed because the bytes contain zeros, which would end an ordinary
    // string literal early.
    ihdr += std::string("\x08\x06\x00\x00\x00", 5);  // 8 bits, RGBA, deflate, no filter set, no interlace
    Chunk(out, "IHDR", ihdr);
    Chunk(out, "IDAT", packed);
    Chunk(out, "IEND", "");
    return out;
}

std::string Canvas::Jpeg() const {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 24, SDL_PIXELFORMAT_RGB24);
    // An empty string means failure, here and when the encoder below reports an error.
    if (!s) return {};
    for (int y = 0; y < height; ++y) {
        // Rows are found through pitch because SDL may pad them beyond 3 * width bytes.
        auto* row = static_cast<std::uint8_t*>(s->pixels) + static_cast<std::ptrdiff_t>(y) * s->pitch;
        for (int x = 0; x < width; ++x) {
            const Rgba& p = px[static_cast<std::size_t>(y) * width + x];
            // Alpha is dropped without blending, so a transparent pixel shows its stored colour: a
            // canvas with the default fill comes out black.
            row[3 * x] = p.r;
            row[3 * x + 1] = p.g;
            row[3 * x + 2] = p.b;
        }
    }
    std::string out;
    // The memory stream cannot grow, so the buffer must hold the whole file from the start: raw
    // pixel size plus 64 KiB, which leaves room for headers on tiny pictures. It must also outlive
    // rw, which writes straight into it.
    std::vector<std::uint8_t> buf(static_cast<std::size_t>(width) * height * 3 + 65536);
    SDL_RWops* rw = SDL_RWFromMem(buf.data(), static_cast<int>(buf.size()));
    static std::mutex one_at_a_time;  // the JPEG writer is not documented as thread-safe
    {
        std::lock_guard<std::mutex> hold(one_at_a_time);
        // The 0 keeps rw open after saving, so its position can still be read as the file's
        // length; it is closed further down.
        if (rw && IMG_SaveJPG_RW(s, rw, 0, 80) == 0) {
            const Sint64 n = SDL_RWtell(rw);
            if (n > 0) out.assign(reinterpret_cast<const char*>(buf.data()), static_cast<std::size_t>(n));
        }
    }
    if (rw) SDL_RWclose(rw);
    SDL_FreeSurface(s);
    return out;
}

}  // namespace standin
