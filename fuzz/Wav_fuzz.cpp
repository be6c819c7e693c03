// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Wav_fuzz fuzz/corpus/Wav_fuzz
// The WAV decoder against any bytes: the input is given "RIFF" and "WAVE" where it lacks them.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "platform/detail/Mixer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::vector<std::uint8_t> b(data, data + size);
    if (b.size() < 12) b.resize(12, 0);
    std::memcpy(b.data(), "RIFF", 4);
    std::memcpy(b.data() + 8, "WAVE", 4);
    auto pcm = plat::snd::decode_sound(b);
    if (pcm && pcm->samples.size() % 2 != 0) __builtin_trap();
    return 0;
}
