#pragma once
// The placeholder pictures, each kind drawn so that it reads on screen for what it stands for.
#include <string>

#include "canvas.h"

namespace standin {

struct Grid {
    int count, across, down, w, h;
};

// Bullet cells: one hue per colour index (= tile index), shaped by the cell (ring, capsule,
// ellipse; big cells as outlines so they hide nothing), without words.
Canvas Bullet_sheet(const Grid& g);
// Enemy craft: rows point left, down, right; the columns move a wing stroke; label "E07".
Canvas Enemy_sheet(const Grid& g, int kind);
// The ship: a pale pointed craft with its hit dot; rows idle, left, right; label "S03".
Canvas Ship_sheet(const Grid& g, int type);
// Small orbs numbered by tile.
Canvas Orb_sheet(const Grid& g, Rgba colour);
// A boss: head over a trapezoid body in its cast colour, the animation step as a stroke.
Canvas Boss_sheet(const Grid& g, Rgba colour, const std::string& label);
// Head-and-shoulders in the cast colour with the key and the expression number.
Canvas Portrait(int w, int h, Rgba colour, const std::string& key, int expression);
// Any other picture: a framed panel with its label.
Canvas Panel(int w, int h, Rgba colour, const std::string& label);
// Words on a translucent band (captions, titles, banners).
Canvas Banner(int w, int h, Rgba colour, const std::string& words);
// A caption for pictures drawn over the play (section titles, name cards, track names): a thin rule
// and the words small in its bottom-left corner, the rest see-through.
Canvas Caption(int w, int h, Rgba colour, const std::string& words);
// Digits 0-9 and the extra labels after them, one per cell.
Canvas Digit_sheet(const Grid& g, const std::string& extras, Rgba colour);
// Labelled cells of any sheet.
Canvas Label_sheet(const Grid& g, Rgba colour, const std::string& label, int max_scale = 2);
// The board: an opaque frame around the transparent play area (120, 20)-(520, 460).
Canvas Board_frame(bool dark);
// Diagonal two-tone stripes (backgrounds, spell backs), with the label large in the top quarter, or
// at scale 1 as a small caption in the bottom corner (for pictures that lie over the play).
Canvas Stripes(int w, int h, Rgba colour, const std::string& label, int label_scale = 3);
// A gem with a letter (items).
Canvas Gem(int w, int h, Rgba colour, const std::string& letter);
// A soft round glow.
Canvas Glow(int w, int h, Rgba colour);
// A bar outlined in its colour (gauges).
Canvas Bar(int w, int h, Rgba colour);

}  // namespace standin
