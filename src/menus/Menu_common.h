#pragma once
// What every page of the menu shares: the slide request and the sub-screen contract, the cursor
// repeat rule, text files read into fixed lines, texts from files drawn as data, and the save.
#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

#include "core/Text_line_file.h"

// A page asks the menu to slide the strip: the menu starts its move in the same frame.
struct Slide_request {
    float x = 0.0f, y = 0.0f;
    int frames = 30;
    bool pending = false;

    void Ask(float tx, float ty) {
        x = tx;
        y = ty;
        pending = true;
    }
};

// The contract between the menu and each of its sub-screens. The menu owns the strip (one
// Smooth_move); a page placed at strip x P is drawn at P minus the strip's x.
class Sub_screen {
public:
    Sub_screen(const float* strip_x, const float* strip_y) : sx(strip_x), sy(strip_y) {}
    virtual ~Sub_screen() = default;
    Sub_screen(const Sub_screen&) = delete;
    Sub_screen& operator=(const Sub_screen&) = delete;

    // The enter operation the main menu calls when it opens the page; mode is the page's own
    // (the replay room's list or save mode), 0 elsewhere.
    virtual void Enter(int mode) = 0;
    virtual void Update() = 0;
    virtual void Draw() = 0;

    Slide_request slide;
    bool back = false;   // set: the menu goes back to the main menu
    bool start = false;  // set: the menu starts the run or the replay (start screens only)
    bool done = false;   // the result screen's end, in place of back

protected:
    float Strip_x() const { return *sx; }
    float Strip_y() const { return *sy; }

private:
    const float* sx;
    const float* sy;
};

namespace menu {

// A held cursor key acts in its first frame and then on every multiple of `every` above 20.
inline bool Repeats(int count, int every = 10) { return count == 1 || (count > 20 && count % every == 0); }
inline bool Pressed(int count) { return count == 1; }

// Press count of a logical button in the game's input set.
int Press(int logical);

// Reads up to targets.size() lines of a text file into the targets (read_width characters a line,
// a leading U+FEFF dropped). A missing or empty file logs error_line as it stands (not a format)
// and leaves the targets as they were. The opener is the file layer's unless a test sets one.
bool Read_lines(const wchar_t* path, std::span<const Text_line_file::Line> targets, int read_width,
                const wchar_t* error_line);
template <std::size_t W>
Text_line_file::Line Line_of(std::array<wchar_t, W>& a) {
    return Text_line_file::Line{a.data(), static_cast<int>(W)};
}
void Set_opener(const Line_opener* open);  // nullptr: the file layer

// A value a file line may show.
struct Arg {
    enum class Kind : unsigned char { Int, Text };
    Kind kind;
    long long i = 0;
    const wchar_t* s = L"";
    Arg(int v) : kind(Kind::Int), i(v) {}
    Arg(const wchar_t* v) : kind(Kind::Text), s(v != nullptr ? v : L"") {}
};

// Text from a file is data: it is shown as it stands unless its conversions are exactly the ones
// the screen passes, in order (%d or %i for a number, %s for a text, each with optional flags
// -+ 0# and a width below 100; %% for a percent sign). Anything else is shown literally.
std::wstring Format_line(const wchar_t* line, std::initializer_list<Arg> args);
// Draws a file line through Format_line with a font (-1 the default font).
void Draw_line(int x, int y, int colour, int font, const wchar_t* line, std::initializer_list<Arg> args = {});

// Writes the save file; a failure is logged by the save and the screen goes on. Tests may count it.
using Save_fn = bool (*)();
bool Save();
void Set_save(Save_fn fn);  // nullptr: the save record's own

// Puts the volumes the sound service plays at into the save record (each only when 0-255).
void Store_volumes();

// Releases a picture, model or font handle once: the handle becomes -1, so a second call does nothing.
void Release(int& handle);

// The path of a numbered picture series: exactly one %02d, the number, and no other conversion. A
// pattern that breaks that does not compile.
class Series_path {
public:
    consteval Series_path(const wchar_t* pattern) : text(pattern) {
        int numbers = 0;
        for (const wchar_t* p = pattern; *p != L'\0'; ++p) {
            if (*p != L'%') continue;
            if (p[1] != L'0' || p[2] != L'2' || p[3] != L'd') Bad_pattern();
            ++numbers;
            p += 3;
        }
        if (numbers != 1) Bad_pattern();
    }
    const wchar_t* Pattern() const { return text; }

private:
    static void Bad_pattern() {}  // not constexpr: reaching it in a consteval call is the error
    const wchar_t* text;
};

// Loads pictures 00, 01, ... of a series into the handles, one a handle and in that order.
void Load_series(std::span<int> handles, Series_path path);

// The line picture drawn over the panels, tinted.
void Draw_panel(float x1, float y1, float x2, float y2, int line_picture, int alpha, int r, int g, int b,
                bool outline);

}  // namespace menu
