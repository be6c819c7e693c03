#pragma once
// Sounds for the stand-in data: effects synthesised by the family of their name, music as short
// clean loops.
#include <cstdint>
#include <string>

namespace standin {

// A mono 16-bit 44,100 Hz WAV for the effect of this name (cursor blips, shot ticks, bombs...).
std::string Effect_wav(const std::string& name, std::uint32_t seed);
// An 8 s stereo Ogg Vorbis loop: 4 bars at 120 bpm; stage tracks major, boss tracks minor, the rest
// suspended. The track number picks the root.
std::string Music_ogg(int track, std::uint32_t seed);

}  // namespace standin
