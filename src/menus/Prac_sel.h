#pragma once
// The start select screen (sub-screen 4): a difficulty, then a boss and one of its phases (or all
// of them) or an enemy table at a level, then three characters, and a practice run starts. Its
// pages lie on the menu strip: difficulty at x 640, boss or enemy at 1280, the boss and the enemy
// lists at 1920; the phase, level and character windows open over the lists.
#include <array>

#include "core/Smooth_move.h"
#include "data/Boss_info.h"
#include "menus/Menu_common.h"

class Prac_sel : public Sub_screen {
public:
    static constexpr int kinds = Saved_boss_kinds;  // the bosses that can be practised, 0-37
    using Line = std::array<wchar_t, 64>;

    int step = 0;          // 0 difficulty, 1 boss or enemy, 2 boss list, 3 phase window, 4 enemy list,
                           // 5 enemy level window, 6-8 the three character windows
    int left_step = 0;     // the step most recently left
    Smooth_move carousel;  // its x scrolls the boss name carousel
    int target_kind = 0;   // 1 boss practice, 0 enemy practice
    int diff_cursor = 1;   // 0-3, EASY to UNREAL
    // The cast kind whose names each character entry shows; -1 a locked entry.
    std::array<int, 15> char_table{};
    std::array<bool, kinds> seen{};
    std::array<std::array<bool, Difficulty_count>, kinds> all_seen{};
    bool flash = false;  // the start flash
    int start_counter = 0;
    int boss_cursor = 0;
    int carousel_target = 0;
    int text_scroll = 0;
    std::array<float, kinds> offset_x{};
    std::array<float, kinds> offset_y{};
    int phase_cursor = 0;  // the phase count is the all-phases row
    int phase_counter = 0;
    int enemy_column = 0;  // the practice faction
    int enemy_row = 0;     // the practice table - 1
    int level_cursor = 0;  // the practice level - 1
    int level_counter = 0;
    int pick1 = 0, pick2 = 0, pick3 = 0;
    std::array<int, 3> pick_counter{};
    int name_width = 0;
    int phase_count = 0;

    std::array<int, kinds> portraits{};
    int secret_picture = -1;
    int line_picture = -1;
    std::array<int, 6> diff_pictures{};
    std::array<int, 7> diff_text{};
    std::array<int, 3> kind_pictures{};  // prac_BorE 0-2
    std::array<int, 2> cursor_pictures{};
    int boss_title = -1;
    std::array<int, 3> enemy_titles{};
    int upgrade_button = -1;

    static constexpr int head_lines = 5;
    static constexpr int body_lines = 256;
    std::array<Line, head_lines> boss_head{};
    std::array<std::array<wchar_t, 128>, body_lines> boss_body{};
    int boss_lines = 0;  // lines read of the boss text

    int font_20 = -1, font_13 = -1, font_16 = -1;
    std::array<Line, 18> prac_text{};

    Prac_sel(const float* strip_x, const float* strip_y);
    ~Prac_sel() override;

    void Enter(int) override { Enter(); }
    void Enter();
    void Update() override;
    void Draw() override;

    void Update_level();
    void Update_kind();
    void Update_boss();
    void Update_phase();
    void Update_enemy();
    void Update_enemy_level();
    void Update_pick1();
    void Update_pick2();
    void Update_pick3();
    void Draw_level();
    void Draw_kind();
    void Draw_boss();
    void Draw_phase();
    void Draw_enemy();
    void Draw_enemy_level();
    void Draw_pick1();
    void Draw_pick2();
    void Draw_pick3();
    // The line picture over a rectangle tinted by the difficulty cursor; page coordinates of the page
    // at strip x `page`, or screen coordinates with page -1. Drawn with the blend the caller set.
    void Draw_bar(float x1, float y1, float x2, float y2, float page = -1.0f);
    void Load_text();
    void Load_boss_text(int kind);

    // The difficulty the boss under the cursor is practised at: the bosses of stages 7 and 8 only
    // fight at EXTRA or AB_EX.
    int Practice_difficulty() const;
    // The name of phase i at the practice difficulty.
    const char16_t* Phase_name(int i) const;
    // The largest scroll of the boss text body.
    int Max_scroll() const;
    // The seen tables from the save record's phases reached.
    void Build_seen();

private:
    void Release_portraits();
    void Release_pictures();
    void Commit();
    void Draw_character_window(int which);
    void Draw_hint(int line);
    bool Same_as_taken(int which, int pick) const;
};
