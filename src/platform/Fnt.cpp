#include "platform/Fnt.h"

#include <algorithm>
#include <cstdarg>
#include <string>
#include <vector>

#include "platform/detail/Draw_record.h"
#include "platform/detail/Font.h"
#include "platform/detail/Format.h"
#include "platform/detail/Raster.h"

namespace {

// Fonts are made at once even while background loading is on: a face is opened once and a font is
// only a view of it, cheap enough for a banner that re-makes its font every frame.
std::shared_ptr<plat::Strike> strike_of(int font) {
    auto f = plat::handle_get_as<plat::Font>(font, plat::Kind::Font);
    return f ? f->strike : nullptr;
}

// For the calls whose font -1 means the default font.
std::shared_ptr<plat::Strike> strike_or_default(int font) {
    return font == -1 ? plat::default_strike() : strike_of(font);
}

void row_current(void*, int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage) {
    plat::blend_row(x, y, n, rgb, coverage);
}

// Widens the box in ctx (x1, y1, x2, y2) by every row of a glyph that has any coverage.
void row_bounds(void* ctx, int x, int y, int n, std::uint32_t, const std::uint8_t* coverage) {
    int* box = static_cast<int*>(ctx);
    int first = 0, last = n - 1;
    if (coverage != nullptr) {
        while (first < n && coverage[first] == 0) ++first;
        while (last >= first && coverage[last] == 0) --last;
    }
    if (first > last) return;
    const bool empty = box[0] >= box[2];
    box[0] = empty ? x + first : std::min(box[0], x + first);
    box[1] = empty ? y : std::min(box[1], y);
    box[2] = empty ? x + last + 1 : std::max(box[2], x + last + 1);
    box[3] = empty ? y + 1 : std::max(box[3], y + 1);
}

// Through the rasterizer: blend mode and value, brightness, clip and target apply to text.
int draw(int x, int y, int colour, const std::shared_ptr<plat::Strike>& s, std::wstring_view text) {
    if (!s) return -1;
    if (plat::draw_recording()) {
        // The record keeps where the text's ink lies, clip aside, so a test can tell a text drawn
        // past its box from one that fits.
        int ink[4] = {0, 0, 0, 0};
        constexpr int far = 1 << 20;
        plat::draw_text(*s, x, y, 0xFFFFFF, text, plat::Clip_rect{-far, -far, far, far}, row_bounds, ink);
        plat::record_text(x, y, colour, text, ink);
    }
    const plat::Clip_rect clip = plat::clip_rect(plat::current_surface());
    if (!clip.empty())
        plat::draw_text(*s, x, y, static_cast<std::uint32_t>(colour) & 0xFFFFFFu, text, clip, row_current,
                        nullptr);
    return 0;
}

int width(const std::shared_ptr<plat::Strike>& s, std::wstring_view text) {
    return s ? plat::text_width(*s, text) : 0;
}

std::wstring bounded(const wchar_t* text, std::size_t limit) {
    std::wstring t;
    if (!text) return t;
    for (std::size_t i = 0; i < limit && text[i]; ++i) t += text[i];
    return t;
}

// The measured text formatted with no arguments, as the draw of the same text with none formats it.
int format_width(const std::shared_ptr<plat::Strike>& s, const wchar_t* text, int n) {
    if (!s || !text) return 0;
    std::wstring t = bounded(text, n > 0 ? static_cast<std::size_t>(n) : plat::kMaxOutput);
    return width(s, plat::format_args(t.c_str(), nullptr, 0));
}

}  // namespace

int Fnt_Create(const wchar_t* face, int size, int thickness, int type, int, int, int, int) {
    auto strike = plat::make_strike(face, size, thickness, type);
    if (!strike) return -1;
    auto font = std::make_shared<plat::Font>();
    font->strike = std::move(strike);
    return plat::handle_create(plat::Kind::Font, std::move(font));
}

int Fnt_Draw_format(int x, int y, int colour, const wchar_t* fmt, ...) {
    if (!fmt) return -1;
    va_list ap;
    va_start(ap, fmt);
    std::wstring text = plat::format_va(fmt, ap);
    va_end(ap);
    return draw(x, y, colour, plat::default_strike(), text);
}

int Fnt_Draw_format_font(int x, int y, int colour, int font, const wchar_t* fmt, ...) {
    auto s = strike_of(font);
    if (!s || !fmt) return -1;  // no font: the arguments are not even read
    va_list ap;
    va_start(ap, fmt);
    std::wstring text = plat::format_va(fmt, ap);
    va_end(ap);
    return draw(x, y, colour, s, text);
}

int Fnt_Format_width_font(int font, const wchar_t* text, int n) {
    return format_width(strike_of(font), text, n);
}

int Fnt_Format_width(const wchar_t* text, int n) { return format_width(plat::default_strike(), text, n); }

int Fnt_Draw_text(int x, int y, int colour, int font, const wchar_t* text) {
    if (!text) return -1;
    return draw(x, y, colour, strike_or_default(font), bounded(text, plat::kMaxOutput));
}

int Fnt_Text_width(int font, const wchar_t* text) {
    return text ? width(strike_or_default(font), bounded(text, plat::kMaxOutput)) : 0;
}

int Fnt_Draw_format_args(int x, int y, int colour, int font, const wchar_t* fmt,
                         std::initializer_list<Fnt_arg> args) {
    if (!fmt) return -1;
    return draw(x, y, colour, strike_or_default(font), plat::format_args(fmt, args.begin(), args.size()));
}

int Fnt_Format_args_width(int font, const wchar_t* fmt, std::initializer_list<Fnt_arg> args) {
    if (!fmt) return 0;
    return width(strike_or_default(font), plat::format_args(fmt, args.begin(), args.size()));
}

namespace plat {

namespace {

struct Frame_ctx {
    Pixels* frame;
};

// Straight coverage blend into the presented copy: the game's blend, brightness, clip and target are
// not the overlay's business.
void row_frame(void* ctx, int x, int y, int n, std::uint32_t rgb, const std::uint8_t* coverage) {
    Pixels& f = *static_cast<Frame_ctx*>(ctx)->frame;
    std::uint32_t* d = &f.px[static_cast<std::size_t>(y) * f.w + x];
    for (int i = 0; i < n; ++i) {
        const std::uint32_t c = coverage[i];
        std::uint32_t out = 0xFF000000u;
        for (int shift = 0; shift <= 16; shift += 8) {
            const std::uint32_t s = (rgb >> shift) & 0xFF, t = (d[i] >> shift) & 0xFF;
            out |= div255(s * c + t * (255 - c)) << shift;
        }
        d[i] = out;
    }
}

constexpr int kOverlaySize = 14;
constexpr int kOverlayPitch = 16;
constexpr std::size_t kOverlayLines = 24;

}  // namespace

void draw_debug_overlay(Pixels& frame) {
    std::vector<std::wstring> lines = debug_log_lines();
    if (lines.empty() || frame.w <= 0 || frame.h <= 0 ||
        frame.px.size() < static_cast<std::size_t>(frame.w) * frame.h)
        return;
    static std::shared_ptr<Strike> font = make_strike(nullptr, kOverlaySize, 6, 3);  // white on a black edge
    if (!font) return;
    std::size_t first = lines.size() > kOverlayLines ? lines.size() - kOverlayLines : 0;
    Frame_ctx ctx{&frame};
    const Clip_rect clip{0, 0, frame.w, frame.h};
    int y = 2;
    for (std::size_t i = first; i < lines.size(); ++i, y += kOverlayPitch) {
        std::wstring line = lines[i];
        std::replace(line.begin(), line.end(), L'\n', L' ');
        draw_text(*font, 2, y, 0xFFFFFF, line, clip, row_frame, &ctx);
    }
}

}  // namespace plat
