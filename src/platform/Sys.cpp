#include "platform/Sys.h"

#include <chrono>
#include <ctime>

#include "platform/detail/Core.h"

// Provisional: the window, pacing and event handling come with the life-cycle work.
void Sys_Set_log_file(int) {}
void Sys_Set_screen_mode(int, int, int, int) {}
void Sys_Set_icon(int) {}
void Sys_Set_title(const wchar_t*) {}
void Sys_Set_flip_wait(int) {}
void Sys_Set_fullscreen_mode(int) {}
int Sys_Init() { return 0; }
int Sys_Process_messages() {
    plat::async_collect();
    return 0;
}
void Sys_End() { plat::async_shutdown(); }
void Sys_Set_always_run(int) {}
int Sys_Wait_vsync(int) { return 0; }
int Sys_Get_ms() {
    using namespace std::chrono;
    return static_cast<int>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
void Sys_Get_date_time(int out[6]) {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    out[0] = tm.tm_year + 1900;
    out[1] = tm.tm_mon + 1;
    out[2] = tm.tm_mday;
    out[3] = tm.tm_hour;
    out[4] = tm.tm_min;
    out[5] = tm.tm_sec;
}
void Sys_Set_async_load(int on) { plat::set_async_enabled(on != 0); }
int Sys_Async_count() { return plat::async_pending_count(); }
int Sys_Is_loading(int h) { return plat::handle_is_pending(h) ? 1 : 0; }
int Sys_Close_handle(int h) { return plat::handle_release(h) ? 0 : -1; }
int Sys_Delete_handle(int h) { return plat::handle_release(h) ? 0 : -1; }
void Sys_Print_debug(const wchar_t* fmt, ...) {
    va_list ap;
    va_start(ap, fmt);
    std::wstring line = plat::format_wide(fmt, ap);
    va_end(ap);
    plat::debug_log_add(line);
}

namespace plat {
void present_frame(const std::uint32_t*, int, int) {}
}  // namespace plat
