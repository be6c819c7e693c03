// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Bmp_fuzz fuzz/corpus/Bmp_fuzz
// The BMP header check and decoder against any bytes after "BM".
#include "Picture_magic.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::uint8_t magic[] = {'B', 'M'};
    fuzz::Decode_picture(data, size, magic, sizeof magic);
    return 0;
}
