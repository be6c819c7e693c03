#include "platform/Win.h"

#include <string>

#include "platform/Test_control.h"

#include <SDL.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/Sys.h"
#include "platform/detail/Core.h"

// SDL's message box needs no initialised library and no window of ours, so the start-up question
// can be asked before the game window opens. It has no question icon; the information one is the
// nearest.
namespace {
int g_scripted_answer = 0;
std::wstring g_last_text, g_last_caption;
}  // namespace

namespace test_control {
void Set_question_answer(int answer) { g_scripted_answer = answer; }
std::wstring Last_question() { return g_last_text; }
std::wstring Last_question_caption() { return g_last_caption; }
}  // namespace test_control

int Win_Message_box_yes_no_cancel(const wchar_t* text, const wchar_t* caption) {
    g_last_text = text ? text : L"";
    g_last_caption = caption ? caption : L"";
    if (g_scripted_answer != 0) return g_scripted_answer;
    if (plat::headless_video()) {
        Sys_Print_debug(L"question box unavailable (no display): answering No\n");
        return IDNO;
    }
    std::string body = plat::to_utf8(text ? text : L"");
    std::string title = plat::to_utf8(caption ? caption : L"");
    const SDL_MessageBoxButtonData buttons[] = {
        {SDL_MESSAGEBOX_BUTTON_RETURNKEY_DEFAULT, IDYES, "Yes"},
        {0, IDNO, "No"},
        {SDL_MESSAGEBOX_BUTTON_ESCAPEKEY_DEFAULT, IDCANCEL, "Cancel"},
    };
    SDL_MessageBoxData box{};
    box.flags = SDL_MESSAGEBOX_INFORMATION | SDL_MESSAGEBOX_BUTTONS_LEFT_TO_RIGHT;
    box.window = nullptr;
    box.title = title.c_str();
    box.message = body.c_str();
    box.numbuttons = 3;
    box.buttons = buttons;
    int answer = -1;
    if (SDL_ShowMessageBox(&box, &answer) != 0) {
        Sys_Print_debug(L"question box unavailable (%S): answering No\n", SDL_GetError());
        return IDNO;
    }
    // Closing the box without a choice is a cancel, as with the classic box.
    if (answer != IDYES && answer != IDNO) return IDCANCEL;
    return answer;
}

void Win_Sleep(int ms) {
    if (ms <= 0) return;
    if (plat::clock_is_manual()) {
        plat::clock_advance_us(static_cast<std::int64_t>(ms) * 1000);
        return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
}

int ChangeWindowMode(int windowed) {
    plat::set_windowed(windowed != 0);
    return 0;
}
