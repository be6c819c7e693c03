/*
 * Puts a player over the shared singletons into a known state, so that a weapon test depends only
 * on what it sets itself. The Ship constructor resets the singletons first, then builds the
 * Player_control and clears the sounds. A test then sets power, frame or focus, calls a firing
 * routine and reads Sounds and the live counts. Sound requests belong to a singleton and not to
 * the Ship, so a test that looks at single frames has to clear them between calls.
 */
#pragma once
// A ship built the way the stage controller builds it, with the shared services put back to a plain
// run, and small readers of what its weapons did.
#include <memory>
#include <set>

#include "data/Player_Upgrade.h"
#include "core/m_ASync.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace weapons_test {

inline Player_Upgrade& upgrades() { return Singleton<Player_Upgrade>::Get(); }

inline void Clear_sounds() {
    for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
}

inline std::set<int> Sounds() {
    std::set<int> out;
    const auto& se = Singleton<Sound_control>::Get().se;
    for (int i = 0; i < Sound_control::se_count; ++i)
        if (se[static_cast<std::size_t>(i)].request != 0) out.insert(i);
    return out;
}

struct Ship {
    // Declared before pc because pc is given its address; members are destroyed in reverse order,
    // so the rectangle outlives the player.
    Area_rect play{120.0f, 20.0f, 520.0f, 460.0f};  // 400 x 440
    std::unique_ptr<Player_control> pc;

    explicit Ship(unsigned type = 0, unsigned pick2 = 0, int difficulty = 0) {
        Player_Upgrade& u = upgrades();
        u.upgrades_off = 0;
        u.Reset_stats(false);
        u.flag.fill(0);
        Singleton<m_ASync>::Get().loads_pending = 0;
        Controller& c = Singleton<Controller>::Get();
        for (int i = 0; i < Controller::button_count; ++i) c.button_map[static_cast<std::size_t>(i)] = i;
        c.Game_input = Controller::Counter_set{};
        Singleton<SCREEN_IMPACT>::Get().active = 0;
        Singleton<FLASH_SCREEN>::Get().active = 0;
        test_control::Clear_debug_log();
        Rnd_Seed(1234);
        pc = std::make_unique<Player_control>(&play, type, pick2, 0, difficulty, static_cast<int>(type));
        ship().state = 0;
        pc->state_timer = 0;
        // Comes last so that a request made while building the player is not taken for a shot.
        Clear_sounds();
    }

    Ship_rec& ship() { return *pc->ship; }

    int Live_shots() {
        int n = 0;
        for (int i = 0; i < pc->shots->Get_used_end(); ++i) n += pc->shots->Rec(i).active > 0 ? 1 : 0;
        return n;
    }
    int Live_lasers() {
        int n = 0;
        // The top index is inclusive here, while Get_used_end above is one past the last slot.
        for (int i = 0; i <= pc->lasers->Get_top_index(); ++i) n += pc->lasers->Get_laser(i).active == 1 ? 1 : 0;
        return n;
    }
    void Clear_pools() {
        pc->shots->Remove_all();
        pc->lasers->Deactivate_all();
    }
    // Holds or lets go of a logical button in the controller's counters.
    void Hold(int button, bool on) {
        // Counts calls while held: three calls with true give 1, 2, 3, and one with false returns
        // to 0.
        auto& p = Singleton<Controller>::Get().Game_input.press[static_cast<std::size_t>(button)];
        p = on ? p + 1 : 0;
    }
};

}  // namespace weapons_test
