#pragma once
#include <array>
#include <string>

// The start-up text: the window-mode question's caption and text, and the window-title format.
struct First_window_text {
    std::array<wchar_t, 64> caption{};
    std::array<wchar_t, 64> question{};
    std::array<wchar_t, 64> title_format{};
};

// Reads "text_dat/first_window.txt"; a missing file leaves single blanks, silently.
First_window_text Load_first_window();

// The title line is data: its first "%s" takes the version as plain text, and nothing else in it is
// read as a format.
std::wstring Format_title(const wchar_t* format, const wchar_t* version);
