#pragma once
// The reading convention of every file under "text_dat/": UTF-16 lines read into fixed, always
// terminated buffers; a leading U+FEFF on the first line is dropped; a missing file keeps the defaults.
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

// Where lines come from. The game reads them through the archive-aware file layer; tests feed
// them from memory.
class Line_source {
public:
    virtual ~Line_source() = default;
    virtual bool At_end() = 0;
    // Reads the next line (without its line end) into buf, terminated, at most max - 1 units.
    // Returns -1 when nothing could be read.
    virtual int Read_line(wchar_t* buf, int max) = 0;
};

// A text file opened through the file layer; closed when destroyed.
class Fio_line_source : public Line_source {
public:
    explicit Fio_line_source(int handle) : handle_(handle) {}
    ~Fio_line_source() override;
    Fio_line_source(const Fio_line_source&) = delete;
    Fio_line_source& operator=(const Fio_line_source&) = delete;
    bool At_end() override;
    int Read_line(wchar_t* buf, int max) override;

private:
    int handle_;
};

// Opens a text file: null when it does not open or its size cannot be taken (any handle is closed).
using Line_opener = std::function<std::unique_ptr<Line_source>(const wchar_t* path)>;
std::unique_ptr<Line_source> Open_text_file(const wchar_t* path);

class Text_line_file {
public:
    // One target line: a buffer of `width` wide characters.
    struct Line {
        wchar_t* text;
        int width;
    };

    static constexpr const wchar_t* Default_error = L"read_error:%s\n";

    // Reads up to lines.size() lines of path into the targets, each line through a local buffer of
    // read_width characters; surplus lines are not read. On failure writes error_format (with the
    // path for its %s) to the debug log, unless it is null, and leaves the targets as they were.
    // Returns whether the file was read.
    static bool Read(const wchar_t* path, std::span<const Line> lines, int read_width,
                     const wchar_t* error_format = Default_error, const Line_opener& open = Open_text_file);

    // The same for a block of equal buffers.
    template <std::size_t W, std::size_t E>
    static bool Read(const wchar_t* path, std::span<std::array<wchar_t, W>, E> lines, int read_width,
                     const wchar_t* error_format = Default_error, const Line_opener& open = Open_text_file) {
        std::vector<Line> targets;
        targets.reserve(lines.size());
        for (auto& l : lines) targets.push_back(Line{l.data(), static_cast<int>(W)});
        return Read(path, std::span<const Line>(targets), read_width, error_format, open);
    }

    // The core of Read on an open source: fills the targets in order and drops the first line's BOM.
    // Returns the number of lines filled.
    static int Fill_lines(Line_source& src, std::span<const Line> lines, int read_width);

    // Reads lines until the first one that reads, into a 64-character line; drops a leading U+FEFF.
    // On failure writes "read_error:%s\n" with the path and leaves out unchanged.
    static bool Read_first_line(const wchar_t* path, std::array<wchar_t, 64>& out,
                                const Line_opener& open = Open_text_file);

    // Copies src into dst of `width` characters, cut to width - 1 and terminated.
    static void Copy_line(wchar_t* dst, int width, const wchar_t* src);
    // Drops one leading U+FEFF from a line of `width` characters.
    static void Drop_bom(wchar_t* line, int width);
};

// Text inside file records is UTF-16; the game draws wide text. Conversion at that edge:
// Copy_to_utf16 cuts to the buffer (never splitting a surrogate pair) and terminates.
void Copy_to_utf16(char16_t* dst, std::size_t width, const wchar_t* src);
std::wstring From_utf16(const char16_t* src, std::size_t width);

template <std::size_t N>
void Copy_to_utf16(std::array<char16_t, N>& dst, const wchar_t* src) {
    Copy_to_utf16(dst.data(), N, src);
}
template <std::size_t N>
std::wstring From_utf16(const std::array<char16_t, N>& src) {
    return From_utf16(src.data(), N);
}
