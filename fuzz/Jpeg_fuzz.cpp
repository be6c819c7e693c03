// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Jpeg_fuzz fuzz/corpus/Jpeg_fuzz
// The JPEG header walk and decoder against any bytes after the start-of-image marker.
#include "Picture_magic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t magic[] = {0xFF, 0xD8, 0xFF};
    fuzz::Decode_picture(data, size, magic, sizeof magic);
    return 0;
}
