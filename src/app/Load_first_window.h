#pragma once
#include <array>
#include <string>

// The start-up text: the window-mode question's caption and text, and the window-title format.
struct First_window_text {
    std::array<wchar_t, 64> caption{};
    std::array<wchar_t, 64> question{};
    std::array<wchar_t, 64> title_format{};
};

// Reads "text_dat/first_window.txt"; a missing file leaves single blanks, silently. A file in UTF-8
// instead of UTF-16 is read as UTF-8, with one debug line.
First_window_text Load_first_window();

// What the start-up question shows: the file's caption and question, or the built-in ones when the
// file gives none (a blank line), so the three buttons always say what they do.
inline constexpr const wchar_t* Builtin_caption = L"Start-up";
inline constexpr const wchar_t* Builtin_question =
    L"Play in full screen?\nYes: full screen   No: in a window   Cancel: quit";
std::wstring First_window_caption(const First_window_text& t);
std::wstring First_window_question(const First_window_text& t);

// The title line is data: its first "%s" takes the version as plain text, and nothing else in it is
// read as a format.
std::wstring Format_title(const wchar_t* format, const wchar_t* version);
