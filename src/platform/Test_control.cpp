#include "platform/Test_control.h"

#include <cstdlib>

#include "platform/detail/Raster.h"

// Provisional pieces are marked; the input and clock controls come with the life-cycle work.
namespace test_control {

void Set_headless(bool on) {
    if (on) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}
void Set_game_root(const std::string& dir) { plat::set_game_root(dir); }
void Set_pad(int) {}
void Set_key(int, bool) {}
void Clear_keys() {}
void Use_manual_clock(bool) {}
void Advance_clock_us(std::int64_t) {}
std::int64_t Clock_us() { return 0; }
void Hold_loads(bool hold) { plat::async_hold(hold); }
void Finish_loads() { plat::async_finish_all(); }
const std::vector<std::uint32_t>& Frame_pixels() { return plat::back_buffer().px; }
std::uint32_t Pixel(int x, int y) {
    const plat::Pixels& b = plat::back_buffer();
    if (x < 0 || y < 0 || x >= b.w || y >= b.h) return 0;
    return b.px[y * b.w + x];
}
std::vector<std::wstring> Debug_lines() { return plat::debug_log_lines(); }
void Clear_debug_log() { plat::debug_log_clear(); }

}  // namespace test_control
