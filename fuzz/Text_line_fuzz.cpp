// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Text_line_fuzz
// fuzz/corpus/Text_line_fuzz The text_dat reading convention against any file: the first byte gives the read
// width and the number of target lines; every target stays terminated within its buffer.
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "Fuzz_support.h"
#include "core/Text_line_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch();
    fuzz::Write("text_dat/fuzz.txt", data + 1, size - 1);
    const int read_width = 1 + (data[0] & 0x7F);
    const std::size_t count = 1 + (data[0] >> 5);
    std::vector<std::array<wchar_t, 32>> buffers(count);
    std::vector<Text_line_file::Line> lines;
    for (auto& b : buffers) {
        b.fill(L'#');
        b.back() = 0;
        lines.push_back({b.data(), static_cast<int>(b.size())});
    }
    Text_line_file::Read(L"text_dat/fuzz.txt", lines, read_width, nullptr);
    for (const auto& b : buffers) {
        bool terminated = false;
        for (wchar_t c : b) terminated = terminated || c == 0;
        if (!terminated) __builtin_trap();
    }
    std::array<wchar_t, 64> first{};
    Text_line_file::Read_first_line(L"text_dat/fuzz.txt", first);
    return 0;
}
