/*
 * Gives the menu pages their common ground: button counts, lines read from files, texts filled
 * with values, saving, picture handles and tinted panels. Read_lines and Save go through two
 * replaceable pointers and fall back to the file layer and the save record while these are null.
 * Format_line is the core of the text path: Parse_conversion reads one conversion, Pad fits its
 * value to the width, and Draw_line draws the finished string.
 */
#include "menus/Menu_common.h"

#include <cwchar>

#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace menu {

namespace {

// Borrowed, not owned: the opener must stay alive while it is set, because Read_lines dereferences
// it at every read.
const Line_opener* test_opener = nullptr;
Save_fn save_fn = nullptr;

// '#' is accepted and skipped, but no Conversion field records it, so it changes nothing in the
// result.
bool Is_flag(wchar_t c) { return c == L'-' || c == L'+' || c == L' ' || c == L'0' || c == L'#'; }

// One conversion of a line: its flags, width and kind, parsed from just after the '%'.
struct Conversion {
    bool left = false, zero = false, plus = false, space = false;
    int width = 0;
    wchar_t conv = 0;
};

// Parses at p (just after '%'); returns the length consumed, 0 when it is no conversion we take.
std::size_t Parse_conversion(const wchar_t* p, Conversion& s) {
    std::size_t n = 0;
    // A leading 0 is taken here as a flag, so "%05d" gives zero fill and width 5, not a width of
    // two digits.
    while (Is_flag(p[n])) {
        if (p[n] == L'-') s.left = true;
        if (p[n] == L'0') s.zero = true;
        if (p[n] == L'+') s.plus = true;
        if (p[n] == L' ') s.space = true;
        ++n;
    }
    int digits = 0;
    while (p[n] >= L'0' && p[n] <= L'9') {
        // A third digit refuses the conversion: "%100d" returns 0 and the caller then shows the
        // whole line as it stands.
        if (++digits > 2) return 0;
        s.width = s.width * 10 + (p[n] - L'0');
        ++n;
    }
    if (p[n] == L'd' || p[n] == L'i' || p[n] == L's') {
        s.conv = p[n];
        return n + 1;
    }
    return 0;
}

// Fits a value to its width: "-5" at width 5 becomes "-0005" with the zero flag and "-5   " with
// the left flag, which wins over zero. Texts are filled with spaces even under the zero flag, and
// a body wider than the width is kept whole.
std::wstring Pad(std::wstring body, const Conversion& s, bool numeric) {
    const std::size_t w = static_cast<std::size_t>(s.width);
    if (body.size() >= w) return body;
    const std::size_t fill = w - body.size();
    if (s.left) return body + std::wstring(fill, L' ');
    if (numeric && s.zero) {
        const std::size_t sign =
            !body.empty() && (body[0] == L'-' || body[0] == L'+' || body[0] == L' ') ? 1 : 0;
        return body.substr(0, sign) + std::wstring(fill, L'0') + body.substr(sign);
    }
    return std::wstring(fill, L' ') + body;
}

}  // namespace

int Press(int logical) { return Singleton<Controller>::Get().Get_press(logical); }

bool Read_lines(const wchar_t* path, std::span<const Text_line_file::Line> targets, int read_width,
                const wchar_t* error_line) {
    const bool ok = test_opener != nullptr
                        ? Text_line_file::Read(path, targets, read_width, nullptr, *test_opener)
                        : Text_line_file::Read(path, targets, read_width, nullptr);
    if (!ok && error_line != nullptr) Sys_Print_debug(L"%s", error_line);
    return ok;
}

void Set_opener(const Line_opener* open) { test_opener = open; }

// Builds the text in out, but any mismatch returns the untouched line, so a half-filled text never
// shows. "LV %02d" with the number 7 gives "LV 07"; with a text value it stays "LV %02d".
std::wstring Format_line(const wchar_t* line, std::initializer_list<Arg> args) {
    if (line == nullptr) return {};
    std::wstring out;
    auto next = args.begin();
    for (const wchar_t* p = line; *p != 0; ++p) {
        if (*p != L'%') {
            out += *p;
            continue;
        }
        if (p[1] == L'%') {
            out += L'%';
            ++p;
            continue;
        }
        Conversion s;
        const std::size_t n = Parse_conversion(p + 1, s);
        if (n == 0 || next == args.end()) return line;
        const bool want_int = s.conv != L's';
        if (want_int != (next->kind == Arg::Kind::Int)) return line;
        if (want_int) {
            std::wstring body = std::to_wstring(next->i);
            // A negative number already has its '-' from to_wstring, so a sign or space is added
            // just from 0 up, and '+' wins over the space.
            if (next->i >= 0 && s.plus)
                body = L"+" + body;
            else if (next->i >= 0 && s.space)
                body = L" " + body;
            out += Pad(body, s, true);
        } else {
            out += Pad(next->s, s, false);
        }
        ++next;
        // This leaves p on the conversion letter, and the loop's own ++p then steps past it.
        p += n;
    }
    // Every value the screen gives must have its place; a line that shows fewer is not ours to guess.
    if (next != args.end()) return line;
    return out;
}

void Draw_line(int x, int y, int colour, int font, const wchar_t* line, std::initializer_list<Arg> args) {
    const std::wstring text = Format_line(line, args);
    Fnt_Draw_text(x, y, colour, font, text.c_str());
}

bool Save() { return save_fn != nullptr ? save_fn() : Singleton<SAVE_dat>::Get().Save(); }

void Set_save(Save_fn fn) { save_fn = fn; }

void Store_volumes() {
    const Sound_control& sound = Singleton<Sound_control>::Get();
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    if (sound.music_volume >= 0 && sound.music_volume <= 255) r.bgm_volume = sound.music_volume;
    if (sound.effect_volume >= 0 && sound.effect_volume <= 255) r.se_volume = sound.effect_volume;
}

void Release(int& handle) {
    // 0 counts as empty as well as -1: it is replaced by -1 with no delete call.
    if (handle != -1 && handle != 0) Sys_Delete_handle(handle);
    handle = -1;
}

void Load_series(std::span<int> handles, Series_path path) {
    wchar_t text[64];
    for (std::size_t i = 0; i < handles.size(); ++i) {
        std::swprintf(text, 64, path.Pattern(), static_cast<int>(i));
        handles[i] = Gfx_Load_image(text, 0);
    }
}

// Draws a black backing, then the opaque outline, then the tinted picture over both. Brightness
// and blending are global drawing state, so they are put back to full and none at the end; a
// caller's own blend mode does not survive this call.
void Draw_panel(float x1, float y1, float x2, float y2, int line_picture, int alpha, int r, int g, int b,
                bool outline) {
    const int ix1 = static_cast<int>(x1), iy1 = static_cast<int>(y1);
    const int ix2 = static_cast<int>(x2), iy2 = static_cast<int>(y2);
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Draw_box(ix1, iy1, ix2, iy2, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    if (outline) Gfx_Draw_box(ix1, iy1, ix2, iy2, Gfx_Make_color(255, 255, 255), 0);
    Gfx_Set_blend(GFX_BLEND_ALPHA, alpha);
    Gfx_Set_bright(r, g, b);
    Gfx_Draw_stretched(x1, y1, x2, y2, line_picture, 1);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}

}  // namespace menu
