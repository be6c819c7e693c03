/*
 * Draws each placeholder picture from simple shapes and text on a new Canvas and returns it by
 * value. The sheet functions share one layout: the canvas is across * w by down * h pixels, and
 * tile i sits at column i % across, row i / across. So across must not be zero, and count should
 * not exceed across * down. Within a picture later calls paint over earlier ones, so bodies come
 * first and labels or marks last. The functions share nothing but constants.
 */
#include "pictures.h"

#include <algorithm>
#include <cmath>

namespace standin {

namespace {

constexpr Rgba White{255, 255, 255, 255};
constexpr Rgba Ink{20, 20, 30, 255};

// The remainder of a negative number is negative in C++, so 100 is added before the second
// remainder: -3 gives "97" and 107 gives "07". Numbers 100 apart therefore get the same text.
std::string Two(int n) {
    const int v = ((n % 100) + 100) % 100;
    return std::string(1, static_cast<char>('0' + v / 10)) + static_cast<char>('0' + v % 10);
}

Rgba Pale(Rgba c) { return Mix(c, White, 0.55f); }

}  // namespace

Canvas Bullet_sheet(const Grid& g) {
    Canvas c(g.across * g.w, g.down * g.h);
    for (int i = 0; i < g.count; ++i) {
        const int x0 = (i % g.across) * g.w, y0 = (i / g.across) * g.h;
        const Rgba hue = Palette(i);
        const float cx = x0 + g.w / 2.0f, cy = y0 + g.h / 2.0f;
        // One pixel less than half the cell keeps the shape off the neighbouring tiles.
        const float rx = g.w / 2.0f - 1, ry = g.h / 2.0f - 1;
        // The size test comes first, so a 32x64 cell is an outline although it is also long. A
        // 16x32 cell is too narrow for that and becomes a capsule; 16x16 becomes a dot.
        if (g.w >= 24 && g.h >= 24) {
            // Big cells (the ship's shots among them): an outline and a faint fill, or they hide
            // everything else on screen.
            c.Fill_ellipse(cx, cy, rx, ry, With_alpha(hue, 60));
            // The ring is a sixth of the smaller radius but at least 2: a 24x24 cell has radius
            // 11, and 11 / 6 is raised to 2.
            c.Ring(cx, cy, rx, ry, std::max(2.0f, std::min(rx, ry) / 6), hue);
            if (g.h >= 2 * g.w) c.Line(cx, y0 + 4.0f, cx, y0 + g.h - 5.0f, 1, With_alpha(White, 160));
        } else if (g.h >= 2 * g.w || g.w >= 2 * g.h) {
            c.Fill_ellipse(cx, cy, rx, ry, hue);
            if (g.h >= 2 * g.w)
                c.Line(cx, y0 + 2.0f, cx, y0 + g.h - 3.0f, std::max(1.0f, g.w / 6.0f), White);
            else
                c.Line(x0 + 2.0f, cy, x0 + g.w - 3.0f, cy, std::max(1.0f, g.h / 6.0f), White);
        } else {
            c.Fill_ellipse(cx, cy, rx, ry, hue);
            c.Fill_ellipse(cx, cy, rx * 0.5f, ry * 0.5f, White);
        }
    }
    return c;
}

Canvas Enemy_sheet(const Grid& g, int kind) {
    Canvas c(g.across * g.w, g.down * g.h);
    // One hue for the whole sheet, taken from the kind, where Bullet_sheet changes hue with each
    // tile.
    const Rgba hue = Palette(kind);
    for (int i = 0; i < g.count; ++i) {
        const int col = i % g.across, row = i / g.across;
        const float x0 = static_cast<float>(col * g.w), y0 = static_cast<float>(row * g.h);
        const float w = static_cast<float>(g.w), h = static_cast<float>(g.h);
        // Nose down (toward the player); rows 0 and 2 lean to the left and right.
        const float lean = row == 0 ? -0.2f * w : row == 2 ? 0.2f * w : 0.0f;
        // Only the tip moves with the lean. In a cell 50 wide it is at x 25 when upright, 15 in
        // row 0 and 35 in row 2.
        c.Fill_triangle(x0 + 0.1f * w, y0 + 0.15f * h, x0 + 0.9f * w, y0 + 0.15f * h, x0 + 0.5f * w + lean,
                        y0 + 0.95f * h, hue);
        // The stroke drops 0.15 of the cell height per column, from 0.2 in column 0 to 0.95 in
        // column 5; a seventh column would put it below its own cell.
        const float wing = y0 + (0.2f + 0.15f * static_cast<float>(col)) * h;
        c.Line(x0 + 0.05f * w, wing, x0 + 0.95f * w, wing, 2, Pale(hue));
    }
    return c;
}

Canvas Ship_sheet(const Grid& g, int type) {
    Canvas c(g.across * g.w, g.down * g.h);
    const Rgba body{225, 235, 250, 255};
    for (int i = 0; i < g.count; ++i) {
        const int col = i % g.across, row = i / g.across;
        const float x0 = static_cast<float>(col * g.w), y0 = static_cast<float>(row * g.h);
        const float w = static_cast<float>(g.w), h = static_cast<float>(g.h);
        // Columns 0-3 lean in step by step, 4-7 hold the lean.
        const float step = static_cast<float>(std::min(col, 3) + 1) / 4.0f;
        // For a cell 40 wide, row 1 moves the tip by -2, -4, -6 and -8 in columns 0-3 and stays at
        // -8 after that.
        const float lean = row == 1 ? -0.2f * w * step : row == 2 ? 0.2f * w * step : 0.0f;
        c.Fill_triangle(x0 + 0.5f * w + lean, y0 + 0.05f * h, x0 + 0.05f * w, y0 + 0.9f * h, x0 + 0.95f * w,
                        y0 + 0.9f * h, body);
        // The inner triangle uses the same lean as the body, so the two tips stay in line.
        c.Fill_triangle(x0 + 0.5f * w + lean, y0 + 0.3f * h, x0 + 0.3f * w, y0 + 0.8f * h, x0 + 0.7f * w,
                        y0 + 0.8f * h, Palette(type));
        // The dot ignores the lean and stays at the cell's centre in every frame.
        c.Fill_ellipse(x0 + w / 2, y0 + h / 2, 2, 2, Palette(0));
        c.Text_centred(static_cast<int>(x0), static_cast<int>(y0 + 0.82f * h), g.w, 8, "S" + Two(type), 1,
                       Ink);
    }
    return c;
}

Canvas Orb_sheet(const Grid& g, Rgba colour) {
    Canvas c(g.across * g.w, g.down * g.h);
    for (int i = 0; i < g.count; ++i) {
        const int x0 = (i % g.across) * g.w, y0 = (i / g.across) * g.h;
        c.Fill_ellipse(x0 + g.w / 2.0f, y0 + g.h / 2.0f, g.w / 2.0f - 1, g.h / 2.0f - 1, colour);
        c.Text_centred(x0, y0, g.w, g.h, std::to_string(i), 1, Ink);
    }
    return c;
}

Canvas Boss_sheet(const Grid& g, Rgba colour, const std::string& label) {
    Canvas c(g.across * g.w, g.down * g.h);
    for (int i = 0; i < g.count; ++i) {
        const int col = i % g.across;
        const float x0 = static_cast<float>(col * g.w), y0 = static_cast<float>((i / g.across) * g.h);
        const float w = static_cast<float>(g.w), h = static_cast<float>(g.h);
        // Two triangles sharing the diagonal from top left to bottom right make the trapezoid.
        c.Fill_triangle(x0 + 0.3f * w, y0 + 0.35f * h, x0 + 0.7f * w, y0 + 0.35f * h, x0 + 0.95f * w,
                        y0 + 0.98f * h, colour);
        c.Fill_triangle(x0 + 0.3f * w, y0 + 0.35f * h, x0 + 0.05f * w, y0 + 0.98f * h, x0 + 0.95f * w,
                        y0 + 0.98f * h, colour);
        c.Fill_ellipse(x0 + w / 2, y0 + 0.2f * h, 0.18f * w, 0.16f * h, Pale(colour));
        // The height repeats every four columns: 0.45, 0.53, 0.61, 0.69, then 0.45 again.
        const float arm = y0 + (0.45f + 0.08f * static_cast<float>(col % 4)) * h;
        c.Line(x0 + 0.1f * w, arm, x0 + 0.9f * w, arm, 2, Pale(colour));
        c.Text_centred(static_cast<int>(x0), static_cast<int>(y0 + 0.6f * h), g.w, 12, label, 2, Ink);
    }
    return c;
}

Canvas Portrait(int w, int h, Rgba colour, const std::string& key, int expression) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Centred on the bottom edge, so only the upper half shows; its top, at 0.58 of the height,
    // just meets the chin.
    c.Fill_ellipse(fw / 2, fh * 1.0f, fw * 0.48f, fh * 0.42f, colour);
    c.Fill_ellipse(fw / 2, fh * 0.38f, fw * 0.26f, fh * 0.2f, Pale(colour));
    c.Ring(fw / 2, fh * 0.38f, fw * 0.26f, fh * 0.2f, 3, colour);
    c.Text_centred(0, static_cast<int>(fh * 0.3f), w, static_cast<int>(fh * 0.16f), Two(expression), 6, Ink);
    c.Text_centred(0, static_cast<int>(fh * 0.75f), w, static_cast<int>(fh * 0.1f), key, 3, White);
    return c;
}

Canvas Panel(int w, int h, Rgba colour, const std::string& label) {
    Canvas c(w, h, Mix(colour, Ink, 0.6f));
    c.Frame_rect(0, 0, w, h, colour, std::max(1, std::min(w, h) / 16));
    c.Text_centred(2, 2, w - 4, h - 4, label, 3, White);
    return c;
}

Canvas Banner(int w, int h, Rgba colour, const std::string& words) {
    Canvas c(w, h);
    c.Fill_rect(0, h / 8, w, h - h / 4, With_alpha(Ink, 150));
    c.Fill_rect(0, h / 8, w, std::max(1, h / 16), colour);
    // Mirrors the upper rule inside the band: at height 32 the band covers rows 4-27 and the rules
    // take rows 4-5 and 26-27.
    c.Fill_rect(0, h - h / 8 - std::max(1, h / 16), w, std::max(1, h / 16), colour);
    c.Text_centred(2, 0, w - 4, h, words, 2, White);
    return c;
}

Canvas Caption(int w, int h, Rgba colour, const std::string& words) {
    Canvas c(w, h);
    c.Fill_rect(0, h - 2, w, 1, colour);
    const int tw = Text_width(words, 1);
    // Six extra pixels give the words a margin of 3 on both sides. The backing ends just above the
    // rule, and the picture needs a height of at least 12 to hold it.
    c.Fill_rect(0, h - 12, std::min(w, tw + 6), 10, With_alpha(Ink, 150));
    c.Text(3, h - 11, words, 1, White);
    return c;
}

Canvas Digit_sheet(const Grid& g, const std::string& extras, Rgba colour) {
    Canvas c(g.across * g.w, g.down * g.h);
    for (int i = 0; i < g.count; ++i) {
        const int x0 = (i % g.across) * g.w, y0 = (i / g.across) * g.h;
        // Tile 10 shows the first character of extras. With two extras, tile 12 and later show
        // '?'.
        std::string s = i < 10 ? std::string(1, static_cast<char>('0' + i))
                               : std::string(1, i - 10 < static_cast<int>(extras.size())
                                                    ? extras[static_cast<std::size_t>(i - 10)]
                                                    : '?');
        c.Text_centred(x0, y0, g.w, g.h, s, 3, colour);
    }
    return c;
}

Canvas Label_sheet(const Grid& g, Rgba colour, const std::string& label, int max_scale) {
    Canvas c(g.across * g.w, g.down * g.h);
    for (int i = 0; i < g.count; ++i) {
        const int x0 = (i % g.across) * g.w, y0 = (i / g.across) * g.h;
        // With max_scale 1 the fill is much fainter, so more shows through the cell.
        c.Fill_rect(x0 + 1, y0 + 1, g.w - 2, g.h - 2, With_alpha(Mix(colour, Ink, 0.5f), max_scale > 1 ? 200 : 90));
        c.Frame_rect(x0, y0, g.w, g.h, colour);
        c.Text_centred(x0 + 1, y0 + 1, g.w - 2, g.h - 2, label + " " + std::to_string(i), max_scale, White);
    }
    return c;
}

Canvas Board_frame(bool dark) {
    const Rgba base = dark ? Rgba{40, 10, 10, 255} : Rgba{24, 28, 48, 255};
    Canvas c(640, 480, base);
    for (int y = 0; y < 480; y += 8) c.Fill_rect(0, y, 640, 1, Mix(base, White, 0.06f));
    c.Frame_rect(116, 16, 408, 448, Rgba{120, 130, 170, 255}, 4);
    // Must follow the base and the lines, which cover the whole canvas. The border, 4 thick from
    // (116, 16), ends exactly where this hole begins.
    c.Clear_rect(120, 20, 400, 440);
    // No words on the frame: the board draws its route map, scores and gauges over it, and the
    // score lines name themselves (hi_score_line, score_line).
    return c;
}

Canvas Stripes(int w, int h, Rgba colour, const std::string& label, int label_scale) {
    Canvas c(w, h);
    const Rgba a = Mix(colour, Ink, 0.55f), b = Mix(colour, Ink, 0.75f);
    // Bands are 32 pixels wide along a row or a column: (31, 0) gets the first tone, (20, 12) the
    // second.
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) c.Put(x, y, ((x + y) / 32) % 2 == 0 ? a : b);
    if (label_scale <= 1)
        c.Text(4, h - 11, label, 1, Mix(colour, White, 0.3f));  // a caption in the bottom corner
    else
        c.Text_centred(0, 0, w, h / 4, label, label_scale, Mix(colour, White, 0.3f));
    return c;
}

Canvas Gem(int w, int h, Rgba colour, const std::string& letter) {
    Canvas c(w, h);
    const float fw = static_cast<float>(w), fh = static_cast<float>(h);
    // Two triangles meeting at half height form the diamond; an empty letter leaves it plain.
    c.Fill_triangle(fw / 2, 0, 0, fh / 2, fw, fh / 2, colour);
    c.Fill_triangle(0, fh / 2, fw, fh / 2, fw / 2, fh, colour);
    if (!letter.empty()) c.Text_centred(0, 0, w, h, letter, 1, Ink);
    return c;
}

Canvas Glow(int w, int h, Rgba colour) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Sampling at pixel centres keeps the glow symmetrical: a width of 4 gives -0.75,
            // -0.25, 0.25 and 0.75.
            const float dx = (x + 0.5f) / w * 2 - 1, dy = (y + 0.5f) / h * 2 - 1;
            const float d = std::sqrt(dx * dx + dy * dy);
            // Opacity falls with the square, about 63 at half radius. Without the test the square
            // would rise again past the rim and tint the corners.
            if (d < 1) c.Put(x, y, With_alpha(colour, static_cast<int>((1 - d) * (1 - d) * 255)));
        }
    return c;
}

Canvas Bar(int w, int h, Rgba colour) {
    Canvas c(w, h);
    c.Fill_rect(0, 0, w, h, With_alpha(colour, 170));
    c.Frame_rect(0, 0, w, h, Pale(colour));
    return c;
}

}  // namespace standin
