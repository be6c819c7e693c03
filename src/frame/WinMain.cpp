#include "platform/Gfx.h"
#include "platform/Sys.h"

// Provisional entry: opens the window and runs an empty loop until the start-up sequence is built.
int WinMain() {
    Sys_Set_log_file(0);
    Sys_Set_screen_mode(640, 480, 32, 60);
    Sys_Set_title(L"shooter");
    Sys_Set_flip_wait(0);
    Sys_Init();
    Gfx_Set_target(GFX_BACK_BUFFER);
    while (Sys_Process_messages() == 0) {
        Gfx_Present();
        Sys_Wait_vsync(1);
        Gfx_Clear_screen();
    }
    Sys_End();
    return 0;
}
