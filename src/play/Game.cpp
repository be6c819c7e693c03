/*
 * Runs one play scene by passing Update and Draw to the stage controller and turning the
 * controller's game_state into scene changes. The state is read before the controller is updated,
 * so one set during an update is acted on a frame later. Leaving holds the saves and requests the
 * next scene; the controller itself lives until Finalize, where its destructor does the end-of-run
 * work before the saves are released.
 */
#include "play/Game.h"

#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "play/STG_main.h"
#include "services/Sound_control.h"

Game::Game(ISceneChanger* changer) : BaseScene(changer), stg(std::make_unique<STG_main>()) {}

Game::~Game() = default;

void Game::Initialize() {
    frame_count = frame_count2 = work = 0;
    load_pics[0] = Gfx_Load_image(L"dat/img/etc/load_back_00.png", 0);
    load_pics[1] = Gfx_Load_image(L"text_img/etc/load_back_01.png", 0);
    load_pics[2] = Gfx_Load_image(L"text_img/etc/load_back_02.png", 0);
}

void Game::Finalize() {
    stg.reset();
    Singleton<SAVE_dat>::Get().Release_saves();  // what a replay's end held, or nothing
    for (int& h : load_pics) {
        if (h != -1) Sys_Delete_handle(h);
        h = -1;
    }
}

void Game::Update() {
    if (!stg) return;
    const int state = stg->game_state;
    int next = -1;
    switch (state) {
        case GAME_state::To_menu:
        case GAME_state::To_result:
        case GAME_state::To_menu_11: next = SCENE_MENU; break;
        case GAME_state::To_ending: next = SCENE_ED; break;
        case GAME_state::To_exit: next = SCENE_EXIT; break;
        case GAME_state::To_secret: next = SCENE_SECRET; break;
        default: break;
    }
    if (next != -1) {
        // Written once, when the stage controller goes with the scene (Finalize).
        SAVE_dat& save = Singleton<SAVE_dat>::Get();
        save.Hold_saves();
        save.Save();
        scene_changer->Request_scene(next);
        return;
    }
    if (state == GAME_state::Retry) {
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Update_se();
        sound.Update_bgm();
        // The old controller must be gone before the new one is built: its destructor unbinds the
        // shared item and effect objects that the constructor binds. A replay keeps its seed, and
        // the new run gets its first update in this same frame.
        stg.reset();
        STG_set& set = Singleton<STG_set>::Get();
        if (set.play_replay == 0) set.seed = STG_set::Date_time_seed();
        frame_count = frame_count2 = work = 0;
        stg = std::make_unique<STG_main>();
    }
    stg->Update();
    ++frame_count;
    ++frame_count2;
}

void Game::Draw() {
    if (stg) stg->Draw();
}
