#include "platform/Win.h"

#include <chrono>
#include <thread>

#include "platform/Sys.h"

// Provisional: the real question box comes with the life-cycle work.
int Win_Message_box_yes_no_cancel(const wchar_t*, const wchar_t*) {
    Sys_Print_debug(L"question box unavailable: answering No\n");
    return IDNO;
}
void Win_Sleep(int ms) {
    if (ms > 0) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}
int ChangeWindowMode(int) { return 0; }
