#pragma once
// The upgrade shop: money earned in play buys levels 1-100 of the 38 upgrade kinds (one per boss
// kind) and their skills. Three cards (the list of kinds, the level card, the skill card) and an
// information panel; the page lies at strip x 640. Leaving the shop writes the save file.
#include <array>
#include <cstdint>

#include "core/Smooth_move.h"
#include "menus/Menu_common.h"

// An upgrade or skill text: its title (line 0) and the lines of its explanation.
struct Upgrade_text {
    bool loaded = false;
    std::array<std::array<wchar_t, 128>, 20> line{};
};

class Upgrade_room : public Sub_screen {
public:
    static constexpr int kind_count = 38;
    static constexpr int level_max = 100;

    // The kinds in list order.
    static constexpr std::array<int, kind_count> display_order = {
        26, 27, 30, 23, 13, 8,  31, 22, 12, 21, 16, 6,  0,  1,  2,  3,  4,  5,  7,
        9,  10, 11, 14, 15, 17, 18, 19, 20, 24, 25, 28, 29, 32, 33, 34, 35, 36, 37};
    // Price of one level below 11 per level number; the levels above cost fixed multiples of it.
    static constexpr std::array<int, kind_count> base_price = {
        15200, 19000, 38000, 57000, 49400, 49400,  66500,  41800,  22800,  114000, 64600,  60800, 49400,
        26600, 95000, 34200, 57000, 76000, 104500, 76000,  114000, 28500,  53200,  76000,  76000, 95000,
        57000, 30400, 76000, 57000, 45600, 60800,  133000, 83600,  114000, 142500, 190000, 380000};
    // The bought level each skill slot needs; 999 marks a slot the kind does not have.
    static const std::array<std::array<int, 3>, kind_count> threshold;
    static const std::array<std::array<int, 3>, kind_count> skill_price;

    Upgrade_text upgrade_text;
    Upgrade_text skill_text;
    int font_text = -1;  // size 16
    int font_name = -1;  // size 20
    std::array<std::array<wchar_t, 128>, 20> lock_skill{};
    std::array<std::array<wchar_t, 64>, 4> explan_char{};
    std::array<std::array<wchar_t, 64>, 5> etc_text{};
    std::array<std::array<wchar_t, 64>, 6> explan_upgrade{};
    std::array<std::array<wchar_t, 64>, 5> explan_skill{};
    std::array<std::array<wchar_t, 128>, 3> explan_etc{};
    int frame = 0;
    int panel = 0;   // 0 list card, 1 level card, 2 skill card
    int cursor = 0;  // position in the display order
    int selected_level = 0;
    int skill_cursor = 0;
    int list_scroll = 0;
    // While set, the level card's selected level is the level in use of the kind under the cursor
    // (a price preview). The save record then holds no more than the bought level, so no save made
    // in the meantime can keep a level that was never paid for.
    bool previewing = false;
    std::array<Smooth_move, 3> card{};  // the skew offsets of the list, level and skill cards
    int gauge_picture = -1;
    int line_picture = -1;
    int secret_picture = -1;
    std::array<int, kind_count> portrait{};
    std::array<std::array<float, 2>, kind_count> portrait_offset{};

    Upgrade_room(const float* strip_x, const float* strip_y);
    ~Upgrade_room() override;

    void Enter(int) override { Enter(); }
    void Enter();
    void Update() override;
    void Draw() override;

    // Money needed to raise the kind's bought level to the target; 0 at or below the bought level.
    int Level_cost(int kind, int target) const;
    void Clamp_level();
    void Reset_level();
    void Show_upgrade_text(int kind);
    void Show_skill_text(int kind, int skill);
    void Load_upgrade_text(int kind);
    void Load_skill_text(int kind, int skill);
    void Load_texts();
    void Move_cards();
    void Draw_list();
    void Draw_level();
    void Draw_skill();
    void Draw_info();

    // The kind under the cursor.
    int Kind() const { return display_order[static_cast<std::size_t>(cursor)]; }
    // The level in use of a kind as the screen shows it (the preview included).
    int In_use(int kind) const;
    static bool Available(int kind);
    // The kind's skills from the cast table: their count (0-3) and upgrade flag ids.
    static int Skill_count(int kind);
    static int Skill_flag(int kind, int skill);

private:
    void Update_list();
    void Update_level();
    void Update_skill();
    void Leave();
    // The total LV as the shop shows it: the save record's levels and flags with the preview.
    void Recount();
    void Release_portraits();
};
