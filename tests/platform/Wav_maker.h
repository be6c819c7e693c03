/*
 * Encodes the samples first, so that their byte count is known when the two size fields ahead of
 * them are written; every number goes through put16 or put32, low byte first on any host.
 */
#pragma once
// PCM WAV files made in memory for the sound tests: interleaved channels of 8-bit (unsigned) or
// 16-bit samples.
#include <cstdint>
#include <vector>

namespace wav_maker {

inline void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v));
    b.push_back(static_cast<std::uint8_t>(v >> 8));
}
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

inline std::vector<std::uint8_t> make_wav(int rate, int channels, int bits, const std::vector<int>& samples) {
    std::vector<std::uint8_t> data;
    for (int s : samples) {
        // 8-bit samples are stored as given, so silence is 128, not 0.
        if (bits == 8)
            data.push_back(static_cast<std::uint8_t>(s));
        else
            put16(data, static_cast<std::uint16_t>(static_cast<std::int16_t>(s)));
    }
    std::vector<std::uint8_t> b = {'R', 'I', 'F', 'F'};
    // The 36 covers "WAVE" (4), the fmt chunk (8 + 16) and the data chunk's header (8).
    put32(b, static_cast<std::uint32_t>(36 + data.size()));
    b.insert(b.end(), {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '});
    put32(b, 16);
    put16(b, 1);
    put16(b, static_cast<std::uint32_t>(channels));
    put32(b, static_cast<std::uint32_t>(rate));
    // Bytes per second: 44100 Hz, 2 channels, 16 bits give 176400, in blocks of 4.
    put32(b, static_cast<std::uint32_t>(rate * channels * bits / 8));
    put16(b, static_cast<std::uint32_t>(channels * bits / 8));
    put16(b, static_cast<std::uint32_t>(bits));
    b.insert(b.end(), {'d', 'a', 't', 'a'});
    put32(b, static_cast<std::uint32_t>(data.size()));
    b.insert(b.end(), data.begin(), data.end());
    return b;
}

}  // namespace wav_maker
