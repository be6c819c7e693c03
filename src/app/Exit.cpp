/*
 * Loads a picture on entry, draws it under a line of text, and releases its handle when the scene
 * ends.
 */
#include "app/Exit.h"

#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"

void Exit::Initialize() { image = Gfx_Load_image(L"images/Scene_Exit.png", 0); }

void Exit::Finalize() {
    Sys_Delete_handle(image);
    image = -1;
}

void Exit::Update() { Empty_routine(); }

void Exit::Draw() {
    Gfx_Draw_image(0, 0, image, 0);
    Fnt_Draw_format(0, 40, Gfx_Make_color(255, 255, 255), L"ゲームを終了します");
}
