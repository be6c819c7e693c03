#pragma once
// Pictures for the stand-in data: an RGBA canvas with a few shapes, a built-in bitmap font (so no
// installed face changes the output) and the PNG and JPEG writers.
#include <cstdint>
#include <string>
#include <vector>

namespace standin {

struct Rgba {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
};

// Twelve well-separated hues, one per bullet colour index, so a table's colour column is visible.
Rgba Palette(int index);
Rgba With_alpha(Rgba c, int a);
Rgba Mix(Rgba a, Rgba b, float t);

class Canvas {
public:
    Canvas(int w, int h, Rgba fill = {0, 0, 0, 0});
    int w() const { return width; }
    int h() const { return height; }
    Rgba At(int x, int y) const;

    void Put(int x, int y, Rgba c);  // alpha-blended, clipped
    void Fill_rect(int x, int y, int w, int h, Rgba c);
    void Clear_rect(int x, int y, int w, int h);  // fully transparent
    void Frame_rect(int x, int y, int w, int h, Rgba c, int thick = 1);
    void Fill_ellipse(float cx, float cy, float rx, float ry, Rgba c);
    void Ring(float cx, float cy, float rx, float ry, float thick, Rgba c);
    void Fill_triangle(float x0, float y0, float x1, float y1, float x2, float y2, Rgba c);
    void Line(float x0, float y0, float x1, float y1, float thick, Rgba c);
    // Text in the 5 x 7 font at whole-number scale; returns the width drawn.
    int Text(int x, int y, const std::string& s, int scale, Rgba c);
    // The text centred in the box, at the largest scale up to max_scale that fits (at least 1).
    void Text_centred(int x, int y, int w, int h, const std::string& s, int max_scale, Rgba c);

    std::string Png() const;
    std::string Jpeg() const;  // opaque, quality 80

private:
    int width, height;
    std::vector<Rgba> px;
};

int Text_width(const std::string& s, int scale);

}  // namespace standin
