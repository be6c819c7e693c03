#pragma once
// Stand-ins for the few operating-system calls the game makes.

enum { IDYES = 6, IDNO = 7, IDCANCEL = 2 };

// Yes/No/Cancel question with a question icon; works before the window exists.
// When no box can be shown the answer is IDNO.
int Win_Message_box_yes_no_cancel(const wchar_t* text, const wchar_t* caption);
void Win_Sleep(int ms);
int ChangeWindowMode(int windowed);  // 1 window, 0 full screen; before Sys_Init
