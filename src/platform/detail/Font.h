#pragma once
// The glyph engine behind the Fnt_ family: Windows face names resolved through fontconfig, faces opened
// once per file, glyph bitmaps cached per (face, size, thickness, type).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/detail/Raster.h"

namespace plat {

// The installed face a Windows face name resolves to (null or empty: the default gothic).
struct Face_choice {
    std::string family;
    std::string file;
    bool has_kana = false;
};
Face_choice choose_face(const wchar_t* name);

// One face at one pixel size and style, with its glyph cache.
struct Strike;

// size: cell height in pixels (<= 0: 16, capped at 512). thickness 7, 8, 9 embolden by em/72, em/36,
// em/24; lower values draw the face as designed. type: bit 0 one-pixel black edge, bit 1 anti-aliased;
// negative: anti-aliased without edge. Null when no face could be opened at all.
std::shared_ptr<Strike> make_strike(const wchar_t* face, int size, int thickness, int type);
// The default font: the gothic face at 16 px, anti-aliased, no edge.
std::shared_ptr<Strike> default_strike();

struct Font : Resource {
    std::shared_ptr<Strike> strike;
};

// Receives one row of n pixels of colour rgb starting at (x, y), each with its coverage, already cut
// to the clip given to draw_text.
using Row_fn = void (*)(void* ctx, int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage);

// The pixel width the text covers when drawn: every pixel lies in [x, x + width). Lines break at '\n';
// the width is that of the widest line.
int text_width(Strike& s, std::wstring_view text);
// Draws the text with its top-left at (x, y): the edge (black) first, then the glyphs in rgb.
void draw_text(Strike& s, int x, int y, std::uint32_t rgb, std::wstring_view text, const Clip_rect& clip,
               Row_fn row, void* ctx);

// Tests and benchmarks: number of cached strikes and the bytes their glyphs hold.
std::size_t font_cache_strikes();
std::size_t font_cache_bytes();

}  // namespace plat
