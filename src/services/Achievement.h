#pragma once
#include <array>
#include <cstdint>

#include "core/Singleton.h"

struct Save_rec;

// The thirty achievements: unlocked from the save record's statistics or at the end of a cleared
// run, saved at once, and announced one after another by a pop-up drawn over every scene.
class Achievement : public Singleton<Achievement> {
public:
    static constexpr int count = 30;
    static constexpr int popup_frames = 360;
    static constexpr int check_interval = 120;

    std::int32_t frame_counter = 0;
    std::array<std::uint8_t, count> unlocked{};
    std::array<std::uint8_t, count> queued{};
    std::uint8_t showing = 0;
    std::int32_t current = 0;
    std::int32_t popup_frame = 0;
    std::array<std::array<wchar_t, 128>, 3> lines{};
    std::array<std::array<wchar_t, 128>, 2> header{};
    std::array<int, count + 1> pictures;  // 0-29 the achievements, 30 the pop-up's panel

    // Saving is the save record's; tests may count or fail it.
    using Save_fn = bool (*)();
    static void Set_save(Save_fn fn);  // nullptr: the save record's own save

    Achievement();
    ~Achievement();

    void Load_images();
    // Takes the unlock flags from the save record and clears the pop-up queue.
    void Take_flags();
    bool Unlock(int n);
    void Check_unlocks();

    // How far a save record has come towards achievement 9 (bosses with flag C), 10 (boss phases
    // passed) or 11 (bosses whose whole fight was practised to its end): what is done and the goal;
    // {0, 0} for any other n. The unlock check and the achievement room both count with it, so what
    // the room shows and what unlocks cannot differ: the achievement unlocks when done reaches goal.
    struct Progress {
        int done = 0;
        int goal = 0;
    };
    static Progress Boss_progress(int n, const Save_rec& r);
    void Update();
    void Draw_popup();
    void Read_text(int n);
    void Read_header();

    // Left edge of the pop-up: slides in over 30 frames and out over the last 30.
    static int Popup_x(int frame);
};
