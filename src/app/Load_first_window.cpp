#include "app/Load_first_window.h"

#include "platform/Fio.h"
#include "platform/Sys.h"

First_window_text Load_first_window() {
    First_window_text t;
    std::array<wchar_t, 64>* lines[3] = {&t.caption, &t.question, &t.title_format};
    for (auto* l : lines) {
        l->fill(0);
        (*l)[0] = L' ';
    }
    const wchar_t* path = L"text_dat/first_window.txt";
    if (Fio_Size(path) < 0) return t;
    const int h = Fio_Open(path, 0);
    if (h == 0) return t;
    for (auto* l : lines) {
        if (Fio_Eof(h)) break;
        std::array<wchar_t, 64> buf{};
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

std::wstring Format_title(const wchar_t* format, const wchar_t* version) {
    std::wstring f = format ? format : L"";
    const std::size_t at = f.find(L"%s");
    if (at != std::wstring::npos) f.replace(at, 2, version);
    // The title buffer holds 64 wide characters with its terminator.
    if (f.size() > 63) f.resize(63);
    return f;
}
