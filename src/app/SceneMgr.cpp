#include "app/SceneMgr.h"

#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "app/Exit.h"
#include "app/First_Load.h"
#include "menus/ED_main.h"
#include "menus/Menu.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/Game.h"

void Empty_routine() {}

namespace {

// The draw state persists until changed, and a screen may end with its own still set (a blend, a
// dimmed brightness, a sampling, a clip, an off-screen target). Each scene starts from the state the
// program starts with, whichever screen came before it; the sampling is the configured one, which
// the main loop sets before every frame's drawing.
void Reset_draw_state() {
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
}

}  // namespace

SceneMgr::SceneMgr() : current(std::make_unique<First_Load>(this)) {}

SceneMgr::~SceneMgr() = default;

void SceneMgr::Initialize() {
    if (current) current->Initialize();
}

// Also the program's end: the scene's own Finalize runs, so what it keeps (the menu's save) is written.
void SceneMgr::Finalize() {
    if (current) current->Finalize();
    current.reset();
}

std::unique_ptr<Task> SceneMgr::Create(int id) {
    switch (id) {
        case SCENE_FIRST_LOAD: return std::make_unique<First_Load>(this);
        case SCENE_MENU: return std::make_unique<Menu>(this);
        case SCENE_GAME: return std::make_unique<Game>(this);
        case SCENE_ED: {
            const STG_set& set = Singleton<STG_set>::Get();
            return std::make_unique<ED_main>(this, set.ending_ship, set.ending_boss);
        }
        case SCENE_STAFF: return std::make_unique<STAFF_main>(this);
        case SCENE_SECRET: return std::make_unique<Secret_mode>(this);
        case SCENE_EXIT: return std::make_unique<Exit>(this);
        default: return nullptr;
    }
}

void SceneMgr::Update() {
    if (next_id != SCENE_NONE) {
        if (current) current->Finalize();
        current.reset();
        Reset_draw_state();
        const int id = next_id;
        current = Create(id);
        if (!current) Sys_Print_debug(L"ScenMgr : 予期せぬ画面変更です");
        if (current && id == SCENE_EXIT) exit_requested = 1;
        next_id = SCENE_NONE;
        if (current) current->Initialize();
    }
    // After an unknown id there is no scene until a valid one is requested.
    if (current) current->Update();
}

void SceneMgr::Draw() {
    if (current) current->Draw();
}
