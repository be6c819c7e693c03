#include "menus/Menu_stand_in.h"

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "services/Sound_control.h"

Stand_in_page::Stand_in_page(const float* strip_x, const float* strip_y, const wchar_t* name, Role role)
    : Sub_screen(strip_x, strip_y), name_(name), role_(role) {}

// The result screen writes the save file when the menu ends, so every change the menu made is kept.
Stand_in_page::~Stand_in_page() {
    if (role_ == Role::Result) menu::Save();
}

void Stand_in_page::Enter(int mode) {
    mode_ = mode;
    back = false;
    start = false;
    done = false;
}

void Stand_in_page::Update() {
    if (back || done || start) return;
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (role_ == Role::Start && menu::Pressed(menu::Press(4))) {
        sound.Play_se(1, 255);
        start = true;
        return;
    }
    const bool cancel = menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6));
    const bool decide = role_ == Role::Result && menu::Pressed(menu::Press(4));
    if (!cancel && !decide) return;
    sound.Play_se(2, 255);
    slide.Ask(0.0f, 0.0f);
    if (role_ == Role::Result)
        done = true;
    else
        back = true;
}

void Stand_in_page::Draw() {
    // The page may lie at any of the strip places its screen uses; the one in view shows.
    const int white = Gfx_Make_color(255, 255, 255);
    for (int page = 1; page <= 3; ++page) {
        const float x0 = 640.0f * page - Strip_x();
        if (x0 <= -640.0f || x0 >= 640.0f) continue;
        const int x = static_cast<int>(x0);
        const int y = static_cast<int>(Strip_y());
        Gfx_Set_blend(GFX_BLEND_ALPHA, 180);
        Gfx_Draw_box(x + 120, y + 180, x + 520, y + 300, Gfx_Make_color(0, 0, 0), 1);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Draw_box(x + 120, y + 180, x + 520, y + 300, white, 0);
        Fnt_Draw_text(x + 140, y + 200, white, -1, name_);
        Fnt_Draw_text(x + 140, y + 240, white, -1, role_ == Role::Start ? L"Z: start  X: back" : L"X: back");
    }
}
