// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Ogg_fuzz fuzz/corpus/Ogg_fuzz
// The Ogg Vorbis decoder against any bytes after "OggS".
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/detail/Mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> b;
    if (size < 4 || std::memcmp(data, "OggS", 4) != 0) b.assign({'O', 'g', 'g', 'S'});
    b.insert(b.end(), data, data + size);
    auto pcm = plat::snd::decode_sound(b);
    if (pcm && pcm->samples.size() % 2 != 0) __builtin_trap();
    return 0;
}
