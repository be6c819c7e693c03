/*
 * Times 60 calls of Step and turns the mean milliseconds per call into a rate.
 */
#include "core/Fps_main.h"

#include "platform/Fnt.h"
#include "platform/Sys.h"

Fps_main::Fps_main() { Create_font(); }

void Fps_main::Create_font() {
    Sys_Delete_handle(font);
    font = Fnt_Create(L"MS UI Gothic", 16, 7, 3);
}

void Fps_main::Step() {
    if (frame_count == 0) start_ms = Sys_Get_ms();
    if (frame_count == 60) {
        if (averaging) {
            average = (previous + average) * 0.5f;
            previous = fps;
        }
        const std::int32_t now = Sys_Get_ms();
        const float per_frame = static_cast<float>(now - start_ms) / 60.0f;
        fps = per_frame > 0.0f ? 1000.0f / per_frame : 0.0f;
        start_ms = now;
        // The increment below still runs, so the next window opens at 1 and keeps the start_ms
        // just stored.
        frame_count = 0;
    }
    frame_count += 1;
}
