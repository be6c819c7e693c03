#pragma once
// The start-game selection (sub-screens 2 and 3): play mode, level, main character and two
// partners in five steps; the last decide fades out and hands the choice to the run settings.
// Its pages lie on the menu strip at x 640 (play mode), 1280 (level) and 1920 (character, with
// the two pick panels over it).
#include <array>

#include "core/Smooth_move.h"
#include "menus/Menu_common.h"

class Char_sel : public Sub_screen {
public:
    static constexpr int ship_count = 15;
    using Line = std::array<wchar_t, 64>;

    // The cast kind whose key names each character's text file and whose names the group lists show.
    static constexpr std::array<int, ship_count> cast_of = {26, 27, 30, 23, 13, 8,  31, 22,
                                                            12, 21, 16, 6,  32, 32, 32};

    struct Jiki {
        int portrait = -1;
        int name = -1;
        int sub_name = -1;
        float px = 0.0f, py = 0.0f;  // place on the carousel
        float ox = 0.0f, oy = 0.0f;  // portrait offset
    };

    std::array<Line, 7> jiki_text{};  // the current character's description
    std::array<Line, 7> capa_text{};  // lines 1-6 label the stat rows
    std::array<float, 6> stat_shown{};
    std::array<std::array<Line, 2>, 4> mode_text{};
    std::array<Line, 3> help_text{};  // heads of the two pick lists, the character page's help
    int char_count = 12;              // 15 with the extra-characters unlock
    int font_12 = -1;
    int font_16 = -1;

    std::array<int, 2> op_pictures{};  // dat/img/op/char_sel_00-01 (01 the star)
    int line_picture = -1;
    std::array<int, 4> text_pictures{};  // text_img/sel_char/char_sel_00-03
    std::array<int, 7> mode_pictures{};
    std::array<int, 2> cursor_pictures{};
    std::array<int, 6> diff_pictures{};
    std::array<int, 7> diff_text{};
    int upgrade_button = -1;
    std::array<Jiki, ship_count> jiki{};

    Smooth_move camera;  // the carousel's
    bool fading = false;
    int fade = 0;
    int step = 0;  // 0 mode, 1 level, 2 character, 3 second pick, 4 third pick
    int pick2_counter = 0;
    int pick3_counter = 0;
    int mode = 0;   // 0 story, 1 and 2 closed, 3 the tutorial
    int level = 0;  // cursor on the level page
    int pick1 = 0;
    int pick2 = 1;
    int pick3 = 2;
    int level_count = 4;

    Char_sel(const float* strip_x, const float* strip_y);
    ~Char_sel() override;

    void Enter(int) override { Load_jiki(); }
    void Update() override;
    void Draw() override;

    void Load_jiki();
    void Load_text();
    void Load_jiki_text(int c);
    void Update_mode();
    void Update_level();
    void Update_jiki();
    void Update_pick2();
    void Update_pick3();
    void Draw_mode();
    void Draw_level();
    void Draw_jiki();
    void Draw_pick2();
    void Draw_pick3();
    void Draw_jiki_text();
    // The line picture over a rectangle of the screen, tinted by the colour or, with none, by the
    // level under the cursor; drawn with the blend the caller set.
    void Draw_bar(float x1, float y1, float x2, float y2, const int* rgb = nullptr);
    void Step_stat_bars();

    // Whether the character under pick 1 may be chosen now.
    bool Selectable(int c) const;

private:
    void Release_pictures();
    void Release_jiki();
    void Start_fade();
    void Hand_over();
};
