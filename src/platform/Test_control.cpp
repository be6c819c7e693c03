/*
 * Forwards the tests' calls to plat, which holds the state they change; only the headless switch
 * and the single-pixel read do work of their own.
 */
#include "platform/Test_control.h"

#include <cstdlib>

#include "platform/detail/Core.h"
#include "platform/detail/Raster.h"

namespace test_control {

// Call it before Sys_Init, since SDL reads these variables when it starts video or audio. Values
// already set are replaced; false does not undo an earlier true.
void Set_headless(bool on) {
    if (on) {
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }
}
void Set_game_root(const std::string& dir) { plat::set_game_root(dir); }
void Record_files(bool on) { plat::record_files(on); }
std::vector<std::wstring> Missing_files() { return plat::missing_files(); }
std::vector<std::wstring> Found_files() { return plat::found_files(); }
void Set_pad(int bits) { plat::input_script_pad(bits); }
void Set_key(int code, bool down) { plat::input_script_key(code, down); }
void Clear_keys() { plat::input_script_clear_keys(); }
void Release_input() { plat::input_script_release(); }
void Use_manual_clock(bool on) { plat::clock_use_manual(on); }
// Does nothing unless the manual clock is on and us is above 0.
void Advance_clock_us(std::int64_t us) { plat::clock_advance_us(us); }
std::int64_t Clock_us() { return plat::clock_us(); }
std::uint64_t Rnd_draws() { return plat::rnd_output_count(); }
void Reset_rnd_draws() { plat::rnd_reset_output_count(); }
void Hold_loads(bool hold) { plat::async_hold(hold); }
void Finish_loads() { plat::async_finish_all(); }
void Set_draw_workers(int n) { plat::set_draw_workers(n); }
int Draw_workers() { return plat::draw_workers(); }
const std::vector<std::uint32_t>& Frame_pixels() { return plat::back_buffer().px; }
// Outside the buffer the result is 0, which a pixel inside may also hold. At width 640, (3, 2)
// reads index 2 * 640 + 3 = 1283.
std::uint32_t Pixel(int x, int y) {
    const plat::Pixels& b = plat::back_buffer();
    if (x < 0 || y < 0 || x >= b.w || y >= b.h) return 0;
    return b.px[y * b.w + x];
}
std::vector<std::wstring> Debug_lines() { return plat::debug_log_lines(); }
void Clear_debug_log() { plat::debug_log_clear(); }
std::size_t Handle_count() { return plat::handle_live_count(); }

}  // namespace test_control
