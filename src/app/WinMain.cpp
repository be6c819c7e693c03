/*
 * Runs the whole program: start-up files, window settings, singletons, then one loop pass per
 * frame until the window closes or an exit is requested. Each pass presents the previous picture
 * and waits, reads input, updates the scene and effects, draws, then steps sound, achievements and
 * counters. The settings come from the save data, so Start_up_files has to run first.
 */
#include <array>
#include <string>

#include "services/Achievement.h"
#include "data/Game_constants.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "core/Fps_main.h"
#include "core/Game_spd.h"
#include "app/Load_first_window.h"
#include "app/SceneMgr.h"
#include "app/Start_up.h"
#include "core/m_ASync.h"
#include "core/m_SCREEN_SPD.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Win.h"
#include "field/Item_main.h"
#include "services/Controller.h"
#include "services/Sound_control.h"


int WinMain() {
    Start_up_files();
    SAVE_dat& save = Singleton<SAVE_dat>::Get();

    Sys_Set_log_file(0);
    First_window_text text = Load_first_window();
    int window_mode = save.window_cfg.window_mode;
    const int color_mode = save.window_cfg.color_mode;
    const int display_mode = save.window_cfg.display_mode;
    // Mode 2 asks at each start: Yes gives 0, No gives 1. The answer stays in this local and is
    // not written to the save. Cancel leaves before Sys_Init, so there is nothing to end.
    if (window_mode == 2) {
        const int answer = Win_Message_box_yes_no_cancel(First_window_question(text).c_str(),
                                                         First_window_caption(text).c_str());
        if (answer == IDCANCEL) return 0;
        window_mode = answer == IDYES ? 0 : 1;
    }
    // The colour depth follows from color_mode: 0 gives 32 bits, 1 gives 16.
    Sys_Set_screen_mode(640, 480, (2 - color_mode) * 16, 60);
    Sys_Set_icon(101);
    Sys_Set_title(Format_title(text.title_format.data(), game_constants::Version_text).c_str());
    Sys_Set_flip_wait(0);
    if (display_mode == 1) Sys_Set_fullscreen_mode(1);
    ChangeWindowMode(window_mode);
    Sys_Init();
    Gfx_Set_target(GFX_BACK_BUFFER);

    SceneMgr scenes;
    scenes.Initialize();
    Singleton<Effect_main>::Get().Build_pools();
    Singleton<Item_main>::Get().Set_up();
    Singleton<Achievement>::Get().Load_images();
    Controller& controller = Singleton<Controller>::Get();
    controller.playback_frames = 0;
    controller.playback_index = 0;
    controller.Reset();
    Singleton<Replay_main>::Get().Reset();

    m_ASync& async = Singleton<m_ASync>::Get();
    Game_spd& slow = Singleton<Game_spd>::Get();
    while (Sys_Process_messages() == 0) {
        Replay_main& replay = Singleton<Replay_main>::Get();
        m_SCREEN_SPD& spd = Singleton<m_SCREEN_SPD>::Get();
        spd.playing = replay.playing;
        spd.Present_and_pace();
        // Counted before the scene update, so loads that the scene starts in this frame show up
        // here only in the next one.
        async.loads_pending = Sys_Async_count() != 0 ? 1 : 0;
        controller.Update();
        scenes.Update();
        // Effects stand still on frames the slowdown skips and while loads are pending; the scene
        // update above runs regardless.
        if (slow.Runs_this_frame() && async.loads_pending == 0) Singleton<Effect_main>::Get().Update();
        Gfx_Set_sampling(color_mode == 0 ? 1 : 0);
        if (save.clear_screen_flag) {
            Gfx_Clear_screen();
            save.clear_screen_flag = 1;
        }
        // A scene change to an unknown id leaves no scene: there is nothing to draw then.
        if (Task* scene = scenes.Current()) scene->Draw();
        // Checked after drawing, so the last frame is drawn in full but its sound and counter
        // steps are skipped.
        if (scenes.Exit_requested()) break;
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Update_se();
        sound.Update_bgm();
        Achievement& achievements = Singleton<Achievement>::Get();
        achievements.Update();
        achievements.Draw_popup();
        slow.Count_down();
        Singleton<Fps_main>::Get().Step();
    }
    // Closing the window or the exit scene: the current scene finalizes as at any scene change.
    scenes.Finalize();
    Sys_End();
    return 0;
}
