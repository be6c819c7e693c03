#include "menus/Menu.h"

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Inp.h"

void Menu::Update() {
    ++frame;
    char keys[256];
    Inp_Get_keys(keys);
    const int pad = Inp_Get_pad(1);
    if (frame < 30) return;  // let a key held from the previous scene go
    if (keys[KEY_INPUT_ESCAPE]) scene_changer->Request_scene(SCENE_EXIT);
    else if (keys[KEY_INPUT_Z] || (pad & 0x10)) scene_changer->Request_scene(SCENE_GAME);
}

void Menu::Draw() {
    const int white = Gfx_Make_color(255, 255, 255);
    Fnt_Draw_format(240, 220, white, L"Z : Start");
    Fnt_Draw_format(240, 250, white, L"Esc : Exit");
}
