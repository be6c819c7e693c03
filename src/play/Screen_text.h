#pragma once
// Texts that come from data files are never used as formats: the values they carry are put in
// here as plain text, and the result is drawn and measured with the plain text calls.
#include <initializer_list>
#include <string>

namespace screen_text {

// Puts the values, in order, in place of the integer conversions of line ("%d", or "%0Nd" with a
// width of up to two digits); "%%" becomes "%". Every other character, including any other "%",
// stays as it is; conversions beyond the values given stay as they are.
std::wstring Substitute(const wchar_t* line, std::initializer_list<long long> values);

// Draws text as it stands with a font (-1: the default font).
void Draw(int x, int y, int colour, int font, const std::wstring& text);
// The drawn width of text as it stands.
int Width(int font, const std::wstring& text);

}  // namespace screen_text
