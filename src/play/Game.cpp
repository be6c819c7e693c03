#include "play/Game.h"

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Inp.h"

void Game::Update() {
    ++frame;
    char keys[256];
    Inp_Get_keys(keys);
    if (frame >= 30 && keys[KEY_INPUT_ESCAPE]) scene_changer->Request_scene(SCENE_MENU);
}

void Game::Draw() {
    Gfx_Draw_box(120, 20, 520, 460, Gfx_Make_color(0, 0, 64), 1);
    Fnt_Draw_format(130, 30, Gfx_Make_color(255, 255, 255), L"Esc : Menu");
}
