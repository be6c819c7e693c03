#pragma once
// Puts every service of the game back to the state a fresh process starts with: each singleton is
// destroyed and built again in place, the run's generator gets its start-up seed, the debug log is
// emptied, the data folder is the working folder again and the test hooks are unset.
// tests/Reset_singletons.cpp calls it before and after every test, so the whole test binary passes as
// one process in any order; a fixture that sets singletons up calls it first, then changes what its
// cases need. A new singleton gets its line below.
#include <new>

#include "core/Check_spd.h"
#include "core/Fps_main.h"
#include "core/Game_spd.h"
#include "core/Load_Main.h"
#include "core/m_ASync.h"
#include "core/m_Font_name.h"
#include "core/m_LOAD_SCENE.h"
#include "core/m_MATH.h"
#include "core/m_SCREEN_SPD.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "field/Rensa_en.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "play/STG_main.h"
#include "services/Achievement.h"
#include "services/Controller.h"
#include "services/Keyboard.h"
#include "services/Sound_control.h"

namespace test_support {

// The same object, built anew: references and pointers to the service itself stay valid.
template <class T>
void Renew() {
    T& t = Singleton<T>::Get();
    t.~T();
    ::new (static_cast<void*>(&t)) T();
}

inline void Reset_singletons() {
    // Loads a test left in flight end here: on a busy machine they could still be pending in the
    // next test and count in its background-load figures.
    test_control::Hold_loads(false);
    test_control::Finish_loads();
    // Built in the order their constructors read each other: the pad binds itself to the replay,
    // the upgrade state reads the save record.
    Renew<SAVE_dat>();
    Renew<STG_set>();
    Renew<Replay_main>();
    Renew<Controller>();
    Renew<Keyboard>();
    Renew<Player_Upgrade>();
    Renew<Achievement>();
    Renew<Sound_control>();
    Renew<m_ASync>();
    Renew<Game_spd>();
    Renew<m_MATH>();
    Renew<Load_Main>();
    Renew<m_Font_name>();
    Renew<Boss_info>();
    Renew<Fps_main>();
    Renew<Check_spd>();
    Renew<m_LOAD_SCENE>();
    Renew<m_SCREEN_SPD>();
    Renew<Effect_main>();
    Renew<FLASH_SCREEN>();
    Renew<SCREEN_IMPACT>();
    Renew<Item_main>();
    Renew<Delete_en>();
    Renew<Rensa_en>();
    Achievement::Set_save(nullptr);
    STG_main::Set_trace(nullptr);
    STG_main::Set_draw_trace(nullptr);
    Sys_Set_async_load(0);
    test_control::Set_draw_workers(0);  // one drawing thread per core, as at start-up
    plat::pacing_reset_spin();
    test_control::Set_game_root(".");
    test_control::Record_draws(false);  // off and empty
    // The draw state a fresh process starts with: a test that drew leaves none of its own behind.
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Set_sampling(0);
    // Some constructors above draw numbers (the loading screen's snow): the seed comes last. 4357 is
    // the generator's own seed before anyone seeds it.
    Rnd_Seed(4357);
    test_control::Clear_debug_log();
}

}  // namespace test_support
