#pragma once
// UTF-16LE text held in memory, read by line or by unit (the Fio_ family's inner part).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace plat {

class Text_reader {
public:
    explicit Text_reader(std::vector<std::uint8_t> bytes) : bytes_(std::move(bytes)) {}

    // True once no whole UTF-16 unit is left (an odd last byte does not count as one).
    bool eof() const { return bytes_.size() - pos_ < 2; }
    // Up to the next LF into buf: at most max - 1 characters and a terminating 0. The LF and a CR
    // right before it are not stored; the rest of a longer line is skipped up to its LF. A
    // surrogate pair becomes one character, a lone surrogate U+FFFD. Returns the number of
    // characters stored, or -1 when nothing was left to read.
    int read_line(wchar_t* buf, int max);
    // One UTF-16 unit as it stands (CR included), 0xFFFF at the end.
    int read_char();

private:
    int next_unit();  // -1 at the end; an odd last byte is consumed as the end
    int peek_unit() const;

    std::vector<std::uint8_t> bytes_;
    std::size_t pos_ = 0;
};

}  // namespace plat
