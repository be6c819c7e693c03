/*
 * Reads text files line by line into fixed buffers and converts text between wide characters and
 * UTF-16. An opener supplies a Line_source, the reading loops pull lines from it through a local
 * buffer, and Copy_line cuts each one to its target. The byte order mark is dropped last, from the
 * first target only. The source is closed when its unique_ptr goes out of scope, on the early
 * returns too.
 */
#include "core/Text_line_file.h"

#include <vector>

#include "platform/Fio.h"
#include "platform/Sys.h"

namespace {
// A source that fails to read without reaching its end would otherwise hold the game in the loop.
constexpr int Max_failed_reads = 1024;
}  // namespace

Fio_line_source::~Fio_line_source() {
    if (handle_ != 0) Sys_Close_handle(handle_);
}

bool Fio_line_source::At_end() { return Fio_Eof(handle_) != 0; }

int Fio_line_source::Read_line(wchar_t* buf, int max) {
    int r = Fio_Read_line(buf, max, handle_);
    if (max > 0) buf[max - 1] = 0;  // whatever the layer did, the buffer ends terminated
    return r;
}

std::unique_ptr<Line_source> Open_text_file(const wchar_t* path) {
    int h = Fio_Open(path, 0);
    if (h == 0) return nullptr;
    auto src = std::make_unique<Fio_line_source>(h);
    if (Fio_Size(path) == -1) return nullptr;  // closes the handle
    return src;
}

// A width of 4 keeps three characters and the terminator. A null target or a width below 1 is
// skipped.
void Text_line_file::Copy_line(wchar_t* dst, int width, const wchar_t* src) {
    if (dst == nullptr || width <= 0) return;
    int i = 0;
    for (; i < width - 1 && src[i] != 0; ++i) dst[i] = src[i];
    dst[i] = 0;
}

void Text_line_file::Drop_bom(wchar_t* line, int width) {
    if (line == nullptr || width <= 0 || line[0] != 0xFEFF) return;
    for (int i = 0; i + 1 < width; ++i) line[i] = line[i + 1];
    line[width - 1] = 0;
}

int Text_line_file::Fill_lines(Line_source& src, std::span<const Line> lines, int read_width) {
    // Two is the least that holds one character and its terminator.
    if (read_width < 2) read_width = 2;
    std::vector<wchar_t> buf(static_cast<std::size_t>(read_width), 0);
    std::size_t next = 0;
    int failures = 0;
    // Only failures in a row count towards the limit, since a good read sets the counter back to
    // 0. A failed read is tried again for the same target, so no target is skipped.
    while (next < lines.size() && !src.At_end() && failures < Max_failed_reads) {
        buf[0] = 0;
        if (src.Read_line(buf.data(), read_width) != -1) {
            buf[static_cast<std::size_t>(read_width) - 1] = 0;
            Copy_line(lines[next].text, lines[next].width, buf.data());
            ++next;
            failures = 0;
        } else {
            ++failures;
        }
    }
    if (!lines.empty()) Drop_bom(lines[0].text, lines[0].width);
    return static_cast<int>(next);
}

bool Text_line_file::Read(const wchar_t* path, std::span<const Line> lines, int read_width,
                          const wchar_t* error_format, const Line_opener& open) {
    std::unique_ptr<Line_source> src = open(path);
    if (!src) {
        if (error_format != nullptr) Sys_Print_debug(error_format, path);
        return false;
    }
    Fill_lines(*src, lines, read_width);
    return true;
}

bool Text_line_file::Read_first_line(const wchar_t* path, std::array<wchar_t, 64>& out, const Line_opener& open) {
    std::unique_ptr<Line_source> src = open(path);
    if (!src) {
        Sys_Print_debug(Default_error, path);
        return false;
    }
    std::array<wchar_t, 64> buf{};
    // An empty line that reads successfully also ends the search.
    for (int failures = 0; !src->At_end() && failures < Max_failed_reads; ++failures) {
        buf[0] = 0;
        if (src->Read_line(buf.data(), 64) != -1) {
            buf[63] = 0;
            Copy_line(out.data(), 64, buf.data());
            break;
        }
    }
    // Closes the file before the text is tidied; nothing below needs it.
    src.reset();
    Drop_bom(out.data(), 64);
    return true;
}

void Copy_to_utf16(char16_t* dst, std::size_t width, const wchar_t* src) {
    if (dst == nullptr || width == 0) return;
    std::size_t o = 0;
    for (std::size_t i = 0; src != nullptr && src[i] != 0; ++i) {
        auto c = static_cast<char32_t>(src[i]);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) c = 0xFFFD;
        if (c >= 0x10000) {
            // Both halves must fit before the terminator. With width 4 and o = 2, 4 > 3 stops the
            // copy and the pair is left out whole.
            if (o + 2 > width - 1) break;
            c -= 0x10000;
            // U+1F600 leaves 0xF600 after the subtraction, which gives 0xD83D and 0xDE00.
            dst[o++] = static_cast<char16_t>(0xD800 + (c >> 10));
            dst[o++] = static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            if (o + 1 > width - 1) break;
            dst[o++] = static_cast<char16_t>(c);
        }
    }
    // At least one unit is always left here for the terminator. The whole tail is cleared, so no
    // old text stays in the record, and a null src gives an all-zero buffer.
    for (std::size_t i = o; i < width; ++i) dst[i] = 0;
}

// Stops at width even without a terminator, so a completely full field can be read.
std::wstring From_utf16(const char16_t* src, std::size_t width) {
    std::wstring out;
    for (std::size_t i = 0; i < width && src[i] != 0; ++i) {
        char32_t c = src[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < width && src[i + 1] >= 0xDC00 && src[i + 1] <= 0xDFFF) {
            c = 0x10000 + ((c - 0xD800) << 10) + (static_cast<char32_t>(src[i + 1]) - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;
        }
        out.push_back(static_cast<wchar_t>(c));
    }
    return out;
}
