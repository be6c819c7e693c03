#pragma once
// Drives a Player_control the way the stage controller does: it writes the fields the play step owns,
// feeds logical buttons through Controller, and steps one frame at a time.
#include <array>
#include <memory>
#include <set>

#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "core/m_ASync.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace ship_test {

inline Player_Upgrade& upgrades() { return Singleton<Player_Upgrade>::Get(); }

// Every shared service back to a plain run: upgrades on with no flags, toggles off, no replay,
// no pending loads, identity button map, no sound requests.
inline void Reset_services() {
    Player_Upgrade& u = upgrades();
    u.upgrades_off = 0;
    u.Reset_stats(false);
    SAVE_dat& sd = Singleton<SAVE_dat>::Get();
    sd.save_rec.option_toggle_5 = 0;
    sd.save_rec.option_toggle_7 = 0;
    Replay_main& r = Singleton<Replay_main>::Get();
    r.playing = 0;
    r.run_header.toggle5 = 0;
    r.run_header.toggle7 = 0;
    Singleton<m_ASync>::Get().loads_pending = 0;
    Controller& c = Singleton<Controller>::Get();
    for (int i = 0; i < Controller::button_count; ++i) c.button_map[static_cast<std::size_t>(i)] = i;
    c.Game_input = Controller::Counter_set{};
    for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
    Singleton<Item_main>::Get().items.clear();
    Singleton<Item_main>::Get().highest_used = -1;  // the pool is empty again
    Singleton<Delete_en>::Get().active = 0;
    test_control::Clear_debug_log();
    Rnd_Seed(1234);
}

inline bool Sound_requested(int slot) { return Singleton<Sound_control>::Get().se[static_cast<std::size_t>(slot)].request != 0; }
inline void Clear_sounds() {
    for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
}

struct Harness {
    // On the heap so that a harness can be moved while the ship keeps pointing at its play area.
    std::unique_ptr<Area_rect> play = std::make_unique<Area_rect>(120.0f, 20.0f, 520.0f, 460.0f);
    std::unique_ptr<Player_control> pc;
    std::set<int> held;

    explicit Harness(unsigned type = 0, unsigned pick2 = 0, unsigned pick3 = 0, int difficulty = 1,
                     bool reset = true) {
        if (reset) Reset_services();
        Singleton<Item_main>::Get().Bind(play.get());
        pc = std::make_unique<Player_control>(play.get(), type, pick2, pick3, difficulty, static_cast<int>(type));
    }

    Ship_rec& ship() { return *pc->ship; }

    // Button counters as the controller keeps them: press counts frames held, release frames since.
    void Feed_buttons() {
        Controller& c = Singleton<Controller>::Get();
        for (int b = 0; b < Controller::button_count; ++b) {
            auto& p = c.Game_input.press[static_cast<std::size_t>(b)];
            auto& r = c.Game_input.release[static_cast<std::size_t>(b)];
            if (held.count(b)) {
                p += 1;
                r = 0;
            } else {
                if (p > 0) r = 0;
                p = 0;
                r += 1;
            }
        }
    }

    // One frame of play: the play step's fields, then the ship's update.
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Feed_buttons();
            pc->game_state = 2;
            pc->Update();
        }
    }

    void Hold(int b) { held.insert(b); }
    void Release(int b) { held.erase(b); }
    void Release_all() { held.clear(); }

    // Ends the entry and the invincibility after it.
    void Reach_normal_state() {
        ship().state = 0;
        pc->state_timer = 0;
    }
};

}  // namespace ship_test
