#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

// Sixteen logical buttons read once per frame into press and release counters. The play reads
// Game_input, which a replay feeds during playback; Live_input always follows the real pad and keys.
// A mapped button's counters step from one held value: its pad bit or the key merged into it.
class Controller : public Singleton<Controller> {
public:
    static constexpr int button_count = 16;

    struct Counter_set {
        std::array<std::int32_t, button_count> press{};    // by physical button
        std::array<std::int32_t, button_count> release{};  // by physical button
    };

    std::array<std::uint8_t, button_count> playback_state{};  // by logical button
    Counter_set Game_input;
    Counter_set Live_input;
    std::array<std::int32_t, button_count> button_map;  // logical -> physical, -1 unmapped
    std::int32_t playback_frames = 0;  // frames since the last replay record was applied
    std::int32_t playback_index = 0;   // next replay record

    // The counters that Hold_game_input kept, and whether the next update steps from them.
    struct Held_input {
        Counter_set game;
        std::array<std::int32_t, 256> key_press{}, key_release{};
    };
    Held_input held_input;
    std::uint8_t resume_pending = 0;

    Controller();

    // Clears Game_input and takes the map from the save record's pad map (entries 0-7).
    void Reset();
    void Reset_from(const std::int32_t pad_map[16]);

    // Once per main-loop frame, after the frame's pending-load flag is set.
    void Update();
    // The same with the raw device state, the slow-motion gate and the pending-load flag handed in.
    void Update_from(int pad_bits, const char keys[256], bool runs_this_frame, bool loads_pending);

    // Key configuration (entries 0-7): takes the first held non-direction pad button that differs from the
    // entry's current one; entries 4-7 holding it get the entry's old button.
    bool Assign_button(int entry);
    bool Assign_button_from(int entry, int pad_bits);

    // A playback run starts: nothing held, first record next.
    void Start_playback();

    // The pause menu's frames are not frames of the run and a replay does not hold them: the run keeps
    // the play's counters (and the keyboard's set that moves with them) as the pause found them. Hold
    // takes them when the pause opens; the menu goes on reading counters that move. After Resume, the next
    // update steps the held counters by that frame's buttons instead of the moved ones, so the first
    // play frame counts as the replay counts it from the recorded states. Reset drops a hold.
    void Hold_game_input();
    void Resume_game_input();

    // Physical index of a logical button, -1 when unmapped or out of range.
    int Physical(int logical) const;
    // Counters of a logical button; an unmapped one reads 0 in both.
    std::int32_t Get_press(int logical) const;
    std::int32_t Get_release(int logical) const;
    std::int32_t Get_live_press(int logical) const;
    std::int32_t Get_live_release(int logical) const;

private:
    std::array<bool, button_count> held_now(int pad_bits, const char keys[256]) const;
    void update_live(int pad_bits, const char keys[256], bool runs_this_frame);
};
