/*
 * Requests the shared images, fonts and sound effects with asynchronous loading switched on, then
 * asks for the menu once no loads remain pending.
 */
#include "app/First_Load.h"

#include "effects/Effect_main.h"
#include "core/Check_spd.h"
#include "core/Fps_main.h"
#include "core/m_ASync.h"
#include "core/m_LOAD_SCENE.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "field/Item_main.h"
#include "core/Load_Main.h"
#include "services/Sound_control.h"

void First_Load::Initialize() {
    step = 0;
    Singleton<Sound_control>::Get().Stop_bgm();
}

void First_Load::Finalize() { Singleton<Sound_control>::Get().Stop_bgm(); }

void First_Load::Update() {
    m_ASync& async = Singleton<m_ASync>::Get();
    if (step == 0) {
        async.async_loading_on = 1;
        Sys_Set_async_load(1);
        Singleton<Load_Main>::Get().Load_bullet_graphs();
        Singleton<Effect_main>::Get().Load_images();
        Singleton<Item_main>::Get().Load_images();
        Singleton<Fps_main>::Get().Create_font();
        Singleton<Check_spd>::Get().Create_font();
        Singleton<Sound_control>::Get().Load_se();
        // Both switches go off again before the loading scene runs, so the asynchronous mode
        // covers just the requests above.
        async.async_loading_on = 0;
        Sys_Set_async_load(0);
        Singleton<m_LOAD_SCENE>::Get().Run();
    }
    // Asking for the menu while the count is above zero would enter it with resources still
    // loading.
    if (async.loads_pending == 0 && step >= 0) scene_changer->Request_scene(SCENE_MENU);
}

void First_Load::Draw() { Gfx_Draw_image(0, 0, image, 1); }
