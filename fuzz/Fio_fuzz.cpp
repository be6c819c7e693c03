// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Fio_fuzz <corpus folder>
// Line and unit reading of UTF-16 text against any byte sequence. The first byte picks the line
// buffer size and whether lines and single units are mixed.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/detail/Text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const int max = data[0] & 0x7F;
    const bool mixed = (data[0] & 0x80) != 0;
    plat::Text_reader r(std::vector<std::uint8_t>(data + 1, data + size));
    std::vector<wchar_t> buf(static_cast<std::size_t>(max) + 1);
    // Every call moves on, so the end comes within one call per unit.
    for (std::size_t calls = 0; !r.eof(); ++calls) {
        if (calls > size) __builtin_trap();
        if (mixed && (calls & 1)) {
            r.read_char();
        } else {
            int n = r.read_line(max ? buf.data() : nullptr, max);
            if (n >= max && max > 0) __builtin_trap();
            if (n >= 0 && buf[static_cast<std::size_t>(n)] != 0) __builtin_trap();
        }
    }
    if (r.read_line(buf.data(), max) != -1 && max > 0) __builtin_trap();
    if (r.read_char() != 0xFFFF) __builtin_trap();
    return 0;
}
