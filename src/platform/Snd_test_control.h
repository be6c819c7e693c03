#pragma once
// Views into the sound mixer for tests and tools only; the game never includes this.
#include <cstdint>
#include <vector>

namespace snd_test {

// No device; positions move only through Render. Set before the first sound loads.
void Use_manual_mixer(bool on);
// Behave as without a sound card: no device, positions follow a clock moved by the test.
void Use_no_device_clock(bool on);
void Advance_no_device_clock_us(std::int64_t us);

// Mixes the next `frames` stereo frames (interleaved left, right; -1..1) and advances every play.
std::vector<float> Render(int frames);

long Position(int h);     // frame of the newest playing voice of h, -1 when h is silent or invalid
int Active_voices(int h);
long Length(int h);       // frames of audio, -1 for an invalid handle
bool Is_streamed(int h);  // decoded while it plays rather than at load time
int Rate();               // frames a second
// Decoded audio in memory: whole-decoded sounds and the buffers of playing streamed voices.
long long Decoded_bytes_held();
bool Device_open();

}  // namespace snd_test
