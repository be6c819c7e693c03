#include "services/Controller.h"

#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "platform/Inp.h"
#include "services/Keyboard.h"

namespace {

// The key merged into each of the first eight logical buttons.
constexpr int merged_key[8] = {
    KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_RIGHT, KEY_INPUT_UP,
    KEY_INPUT_Z,    KEY_INPUT_X,    KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT,
};

bool valid_physical(int b) { return b >= 0 && b < Controller::button_count; }

void step_counter(std::int32_t& press, std::int32_t& release, bool held) {
    if (held) {
        ++press;
        release = 0;
    } else {
        press = 0;
        ++release;
    }
}

}  // namespace

Controller::Controller() {
    button_map.fill(-1);
    // On a frame that runs, a press count above 0 is the held value the counters stepped from: the
    // replay records what the play read.
    Singleton<Replay_main>::Get().Bind_held_source(
        [](int logical) { return Singleton<Controller>::Get().Get_press(logical) > 0; });
}

void Controller::Reset() { Reset_from(Singleton<SAVE_dat>::Get().save_rec.pad_map.data()); }

void Controller::Reset_from(const std::int32_t pad_map[16]) {
    Game_input = Counter_set{};
    resume_pending = 0;
    button_map.fill(-1);
    // A damaged save file may hold anything here; what is not a pad button stays unmapped.
    for (int k = 0; k < 8; ++k) button_map[k] = valid_physical(pad_map[k]) ? pad_map[k] : -1;
}

int Controller::Physical(int logical) const {
    if (logical < 0 || logical >= button_count) return -1;
    const int b = button_map[logical];
    return valid_physical(b) ? b : -1;
}

std::int32_t Controller::Get_press(int logical) const {
    const int b = Physical(logical);
    return b < 0 ? 0 : Game_input.press[b];
}
std::int32_t Controller::Get_release(int logical) const {
    const int b = Physical(logical);
    return b < 0 ? 0 : Game_input.release[b];
}
std::int32_t Controller::Get_live_press(int logical) const {
    const int b = Physical(logical);
    return b < 0 ? 0 : Live_input.press[b];
}
std::int32_t Controller::Get_live_release(int logical) const {
    const int b = Physical(logical);
    return b < 0 ? 0 : Live_input.release[b];
}

void Controller::Update() {
    // Both reads of a frame are polls of the same state, so one read serves the live and the
    // play part alike.
    char keys[256];
    Inp_Get_keys(keys);
    Update_from(Inp_Get_pad(1), keys, Singleton<Game_spd>::Get().Runs_this_frame(),
                Singleton<m_ASync>::Get().loads_pending != 0);
}

// One held value per physical button this frame: the pad bit, or'd with the key merged into each
// logical button that maps to it. Both counter sets step from it, press and release alike, and so does
// playback from the states the replay recorded (Get_press > 0 is this value on every frame that runs),
// so a run and its replay read one state. Keeping the keys' own counters and taking the larger press
// count, with the release counters left to the pad, gives the play what its replay cannot rebuild: key
// counts that move on frames that do not run, a hold handed from pad to key on one button read as a
// fresh press, and a release made on the keyboard that never reaches the play (so a charged special
// that fires on a release count of 1 could not be used from the keyboard at all).
std::array<bool, Controller::button_count> Controller::held_now(int pad_bits, const char keys[256]) const {
    std::array<bool, button_count> held{};
    for (int b = 0; b < button_count; ++b) held[static_cast<std::size_t>(b)] = ((pad_bits >> b) & 1) != 0;
    for (int k = 0; k < 8; ++k) {
        const int b = Physical(k);
        if (b >= 0 && keys[merged_key[k]] != 0) held[static_cast<std::size_t>(b)] = true;
    }
    return held;
}

void Controller::update_live(int pad_bits, const char keys[256], bool runs_this_frame) {
    Singleton<Keyboard>::Get().Update_live_from(keys);
    if (!runs_this_frame) return;
    const std::array<bool, button_count> held = held_now(pad_bits, keys);
    for (int b = 0; b < button_count; ++b)
        step_counter(Live_input.press[b], Live_input.release[b], held[static_cast<std::size_t>(b)]);
}

void Controller::Update_from(int pad_bits, const char keys[256], bool runs_this_frame,
                             bool loads_pending) {
    update_live(pad_bits, keys, runs_this_frame);

    Keyboard& kb = Singleton<Keyboard>::Get();
    if (resume_pending != 0) {
        resume_pending = 0;
        Game_input = held_input.game;
        kb.press = held_input.key_press;
        kb.release = held_input.key_release;
    }
    kb.Update_from(keys);

    if (loads_pending) {
        for (int k = 0; k < button_count; ++k) {
            const int b = Physical(k);
            if (b < 0) continue;
            Game_input.press[b] = 0;
            Game_input.release[b] = 0;
        }
        return;
    }

    Replay_main& replay = Singleton<Replay_main>::Get();
    if (replay.playing) {
        if (!runs_this_frame) return;
        const int count = static_cast<int>(replay.records.size());
        if (playback_index >= 0 && playback_index < count) {
            const Replay_input& rec = replay.records[static_cast<std::size_t>(playback_index)];
            if (playback_frames >= rec.frames) {
                // Pause is never taken from a replay: the live pause button ends playback instead.
                for (int k = 0; k < button_count; ++k)
                    if (k != 6) playback_state[k] = rec.state[k] != 0 ? 1 : 0;
                ++playback_index;
                playback_frames = 0;
            }
        } else {
            playback_state.fill(0);
        }
        // Each mapped button steps once, held when any logical button on it is: a damaged map that
        // puts two logical buttons on one pad button counts as the run counted it.
        std::array<bool, button_count> mapped{}, held{};
        for (int k = 0; k < button_count; ++k) {
            const int b = Physical(k);
            if (b < 0) continue;
            mapped[static_cast<std::size_t>(b)] = true;
            if (playback_state[k] != 0) held[static_cast<std::size_t>(b)] = true;
        }
        for (int b = 0; b < button_count; ++b)
            if (mapped[static_cast<std::size_t>(b)])
                step_counter(Game_input.press[b], Game_input.release[b], held[static_cast<std::size_t>(b)]);
        ++playback_frames;
        return;
    }

    if (!runs_this_frame) return;
    const std::array<bool, button_count> held = held_now(pad_bits, keys);
    for (int b = 0; b < button_count; ++b)
        step_counter(Game_input.press[b], Game_input.release[b], held[static_cast<std::size_t>(b)]);
}

bool Controller::Assign_button(int entry) { return Assign_button_from(entry, Inp_Get_pad(1)); }

bool Controller::Assign_button_from(int entry, int pad_bits) {
    // Only the eight buttons the game reads are mapped; entries 8-15 stay unmapped.
    if (entry < 0 || entry >= 8) return false;
    for (int b = 4; b < button_count; ++b) {
        if (((pad_bits >> b) & 1) == 0 || b == button_map[entry]) continue;
        const std::int32_t old = button_map[entry];
        for (int e = 4; e <= 7; ++e)
            if (button_map[e] == b) button_map[e] = old;
        button_map[entry] = b;
        return true;
    }
    return false;
}

void Controller::Hold_game_input() {
    const Keyboard& kb = Singleton<Keyboard>::Get();
    held_input = {Game_input, kb.press, kb.release};
    resume_pending = 0;
}

void Controller::Resume_game_input() { resume_pending = 1; }

void Controller::Start_playback() {
    playback_state.fill(0);
    playback_frames = 0;
    playback_index = 0;
}
