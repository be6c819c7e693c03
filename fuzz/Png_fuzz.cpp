// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Png_fuzz fuzz/corpus/Png_fuzz
// The PNG decoder against any bytes after the PNG signature.
#include "Picture_magic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t magic[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    fuzz::Decode_picture(data, size, magic, sizeof magic);
    return 0;
}
