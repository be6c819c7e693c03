#pragma once
// Life cycle, window, frame pacing, handles, background loading and the on-screen debug log.

// Settings made before Sys_Init; Sys_Init applies them.
void Sys_Set_log_file(int on);
void Sys_Set_screen_mode(int w, int h, int bits, int hz);
void Sys_Set_icon(int resource_id);
void Sys_Set_title(const wchar_t* text);
void Sys_Set_flip_wait(int on);
void Sys_Set_fullscreen_mode(int mode);

int Sys_Init();
int Sys_Process_messages();  // 0 = go on, -1 once the window is closed
void Sys_End();
void Sys_Set_always_run(int on);
int Sys_Wait_vsync(int n);
int Sys_Get_ms();
void Sys_Get_date_time(int out[6]);  // year, month, day, hour, minute, second

void Sys_Set_async_load(int on);
int Sys_Async_count();
int Sys_Is_loading(int h);
int Sys_Close_handle(int h);
int Sys_Delete_handle(int h);

// printf-style with the wide meaning of %s and %c.
void Sys_Print_debug(const wchar_t* fmt, ...);
