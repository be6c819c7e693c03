/*
 * Fills the integer slots of a text line by scanning it once from left to right, taking one value
 * per matched conversion. The finished string can then go to Draw and Width, which pass it on
 * unchanged.
 */
#include "play/Screen_text.h"

#include "platform/Fnt.h"

namespace screen_text {

std::wstring Substitute(const wchar_t* line, std::initializer_list<long long> values) {
    std::wstring out;
    if (line == nullptr) return out;
    const long long* next = values.begin();
    for (const wchar_t* p = line; *p != L'\0';) {
        if (p[0] != L'%') {
            out += *p++;
            continue;
        }
        if (p[1] == L'%') {
            out += L'%';
            p += 2;
            continue;
        }
        // %d, %Nd, %0Nd with at most two width digits.
        const wchar_t* q = p + 1;
        // The 0 flag is not one of the two width digits: %012d means zero padding to width 12.
        const bool zero = *q == L'0';
        if (zero) ++q;
        int width = 0, digits = 0;
        while (digits < 2 && *q >= L'0' && *q <= L'9') {
            width = width * 10 + (*q - L'0');
            ++q;
            ++digits;
        }
        // On a failed match only the % is copied and the scan resumes right behind it, so a % at
        // the end of the line stops at the terminator.
        if (*q != L'd' || next == values.end()) {
            out += *p++;
            continue;
        }
        std::wstring num = std::to_wstring(*next++);
        const bool negative = !num.empty() && num[0] == L'-';
        while (static_cast<int>(num.size()) < width) {
            // Zeros go behind the sign, spaces before it: -42 gives -0042 for %05d.
            if (zero)
                num.insert(negative ? 1u : 0u, 1, L'0');
            else
                num.insert(0, 1, L' ');
        }
        out += num;
        p = q + 1;
    }
    return out;
}

void Draw(int x, int y, int colour, int font, const std::wstring& text) {
    Fnt_Draw_text(x, y, colour, font, text.c_str());
}

int Width(int font, const std::wstring& text) { return Fnt_Text_width(font, text.c_str()); }

}  // namespace screen_text
