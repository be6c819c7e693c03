#include "platform/Fnt.h"

#include "platform/detail/Raster.h"

// Provisional: glyphs come with the text work.
int Fnt_Create(const wchar_t*, int, int, int, int, int, int, int) { return -1; }
int Fnt_Draw_format(int, int, int, const wchar_t*, ...) { return -1; }
int Fnt_Draw_format_font(int, int, int, int, const wchar_t*, ...) { return -1; }
int Fnt_Format_width_font(int, const wchar_t*, int) { return 0; }
int Fnt_Format_width(const wchar_t*, int) { return 0; }

namespace plat {
void draw_debug_overlay(Pixels&) {}
}  // namespace plat
