#include "app/Load_first_window.h"

#include <cstdint>
#include <string>
#include <vector>

#include "platform/Fio.h"
#include "platform/Sys.h"

namespace {

using Line = std::array<wchar_t, 64>;

void Set_line(Line& l, const std::wstring& s) {
    l.fill(0);
    for (std::size_t i = 0; i < s.size() && i + 1 < l.size(); ++i) l[i] = s[i];
}

// The file's bytes as stored; the start-up text is three short lines, so 4 KiB is plenty.
std::vector<unsigned char> Raw_bytes(const wchar_t* path) {
    std::vector<unsigned char> b(4096);
    const long n = Fio_Read_bytes(path, b.data(), static_cast<long>(b.size()));
    b.resize(n > 0 ? static_cast<std::size_t>(n) : 0);
    return b;
}

// Text in UTF-8 rather than UTF-16: no UTF-16 mark, no zero byte (every UTF-16 line break has one)
// and well-formed UTF-8 throughout. Decodes it into lines; false when it is not UTF-8.
bool Utf8_lines(const std::vector<unsigned char>& b, std::vector<std::wstring>& lines) {
    if (b.size() >= 2 && b[0] == 0xFF && b[1] == 0xFE) return false;
    std::wstring cur;
    std::size_t i = 0;
    if (b.size() >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) i = 3;
    while (i < b.size()) {
        const unsigned c = b[i];
        if (c == 0) return false;
        std::uint32_t cp;
        int more;
        if (c < 0x80) {
            cp = c, more = 0;
        } else if ((c & 0xE0) == 0xC0 && c >= 0xC2) {
            cp = c & 0x1F, more = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F, more = 2;
        } else if ((c & 0xF8) == 0xF0 && c <= 0xF4) {
            cp = c & 0x07, more = 3;
        } else {
            return false;
        }
        if (i + static_cast<std::size_t>(more) >= b.size() && more > 0) {
            if (b.size() == 4096) break;  // cut by the read, not by the file
            return false;
        }
        for (int k = 1; k <= more; ++k) {
            const unsigned t = b[i + static_cast<std::size_t>(k)];
            if ((t & 0xC0) != 0x80) return false;
            cp = (cp << 6) | (t & 0x3F);
        }
        if ((more == 2 && cp < 0x800) || (more == 3 && (cp < 0x10000 || cp > 0x10FFFF)) ||
            (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        i += static_cast<std::size_t>(more) + 1;
        if (cp == L'\n') {
            if (!cur.empty() && cur.back() == L'\r') cur.pop_back();
            lines.push_back(cur);
            cur.clear();
        } else {
            cur += static_cast<wchar_t>(cp);
        }
    }
    if (!cur.empty()) lines.push_back(cur);
    return true;
}

bool Blank(const Line& l) {
    for (wchar_t c : l) {
        if (c == 0) break;
        if (c != L' ' && c != L'\t' && c != 0x3000 && c != 0xFEFF) return false;
    }
    return true;
}

}  // namespace

First_window_text Load_first_window() {
    First_window_text t;
    Line* lines[3] = {&t.caption, &t.question, &t.title_format};
    for (auto* l : lines) {
        l->fill(0);
        (*l)[0] = L' ';
    }
    const wchar_t* path = L"text_dat/first_window.txt";
    if (Fio_Size(path) < 0) return t;
    // A file saved as UTF-8 would read as nonsense through the UTF-16 reader: it is read as what
    // it is.
    std::vector<std::wstring> utf8;
    if (Utf8_lines(Raw_bytes(path), utf8)) {
        Sys_Print_debug(L"text_dat/first_window.txt is UTF-8, not UTF-16: read as UTF-8\n");
        for (std::size_t i = 0; i < 3 && i < utf8.size(); ++i) Set_line(*lines[i], utf8[i]);
        return t;
    }
    const int h = Fio_Open(path, 0);
    if (h == 0) return t;
    for (auto* l : lines) {
        if (Fio_Eof(h)) break;
        Line buf{};
        if (Fio_Read_line(buf.data(), static_cast<int>(buf.size()), h) == -1) break;
        buf.back() = 0;
        *l = buf;
    }
    Sys_Close_handle(h);
    if (t.caption[0] == 0xFEFF) {
        for (std::size_t i = 0; i + 1 < t.caption.size(); ++i) t.caption[i] = t.caption[i + 1];
        t.caption.back() = 0;
    }
    return t;
}

std::wstring First_window_caption(const First_window_text& t) {
    return Blank(t.caption) ? std::wstring(Builtin_caption) : std::wstring(t.caption.data());
}

std::wstring First_window_question(const First_window_text& t) {
    return Blank(t.question) ? std::wstring(Builtin_question) : std::wstring(t.question.data());
}

std::wstring Format_title(const wchar_t* format, const wchar_t* version) {
    std::wstring f = format ? format : L"";
    const std::size_t at = f.find(L"%s");
    if (at != std::wstring::npos) f.replace(at, 2, version);
    // The title buffer holds 64 wide characters with its terminator.
    if (f.size() > 63) f.resize(63);
    return f;
}
