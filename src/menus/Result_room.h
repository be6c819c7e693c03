#pragma once
// The result screen: after a run the run's rank and, on a rank-in, its name entry on the letter
// grid; from the main menu the score tables of any ship trio, one page per difficulty. Its pages
// lie at strip x 640 (ship choice), 1280 (table) and 1920 (run result). Leaving the screen and its
// teardown write the save file.
#include <array>
#include <cstdint>
#include <vector>

#include "core/Smooth_move.h"
#include "data/SAVE_dat.h"
#include "menus/Menu_common.h"

class Result_room : public Sub_screen {
public:
    static constexpr int Letter_tiles = 96;        // tile n shows the character with code n + 32
    static constexpr int Unknown_stage_tile = 31;  // '?'
    static constexpr int Name_length = 8;
    static constexpr int Grid_columns = 32, Grid_rows = 3;
    static constexpr int Delete_column = 30, Finish_column = 31;  // on the last row

    enum Step { Ship1 = 0, Ship2 = 1, Ship3 = 2, Table = 3, Name = 4 };

    Smooth_move page_mover;  // y: 480 x the difficulty page in view; x stays 0
    int step = Ship1;
    std::vector<Score_table> tables;             // the screen's copy of the save record's score tables
    std::array<std::array<int, 15>, 3> lists{};  // per ship slot: cast kinds by row, -1 locked
    int shown1 = 0, shown2 = 1, shown3 = 2;
    int choice1 = 0, choice2 = 0, choice3 = 0;

    std::array<int, Letter_tiles> letters{};
    std::array<int, 6> diff_pictures{};
    int locked_diff = -1, grid_picture = -1, rank_out_picture = -1, rank_in_picture = -1;
    int cursor_picture = -1, header_picture = -1, line_picture = -1;
    std::array<int, 15> name_pictures{};
    std::array<std::array<wchar_t, 64>, 6> texts{};

    int grid_c = 0, grid_r = 0;
    int rank = 0;         // where the run's entry landed in its table
    int name_length = 0;  // letters typed so far
    int page = 0;         // the difficulty page in view
    bool from_run = false;
    bool rank_in = false;

    // The run being ranked.
    int run_ship1 = 0, run_ship2 = 1, run_ship3 = 2, run_difficulty = 0, run_score = 0, run_stage = 0;
    int run_lv = 0;

    int fade_state = 2;  // 0 fading in, 2 none
    int fade_length = 30;
    int fade_counter = 0;
    std::array<int, 3> panel_counter{};

    Result_room(const float* strip_x, const float* strip_y);
    ~Result_room() override;

    void Enter(int) override { Enter(); }
    void Enter();
    void Update() override;
    void Draw() override;

    void Update_ship1();
    void Update_ship2();
    void Update_ship3();
    void Update_table();
    void Update_name();
    // Puts the run into entry 9 of its table in the copy and sorts it; false on a rank-out.
    bool Check_rank();
    // Best first; equal scores keep their order, so a new entry lands below the equal older ones.
    static void Sort_table(Score_table& t);
    void Load_text();

    void Draw_ship1();
    // The panel of ship slot 1 or 2 (ships 2 and 3) with its cursor row at `choice`.
    void Draw_pick(int slot, int choice);
    void Draw_table();
    void Draw_name();

    // The table of the copy for a trio and difficulty; null outside the tables.
    Score_table* Table_of(int ship1, int ship2, int ship3, int difficulty);
    // The entry being named after a rank-in; null otherwise.
    Score_entry* Named_entry();
    // The group base of ships 2 and 3: 0 with free pairing, else the first ship of ship 1's group.
    int Group_base() const;

    // The letter tile of a name code from the save file, -1 (drawn blank) for an unknown code.
    static int Letter_tile(int code);
    // The tile between "(" and ")" for a stage code; '?' for a code the sheet has no tile for.
    static int Stage_tile(int code);

private:
    void Leave_to_menu();
    void Draw_letter(int tile, float x, float y);
    void Draw_centred(int tile, float x, float y, double scale = 1.0);
    void Draw_digits(long long value, int count, float right_x, float y);
    void Draw_panel_box(int index, float x, float y, float w, float h);
    void Draw_list_row(float x, float y, int kind, bool selected);
    void Draw_short_panel(int index, float box_x, float box_y, int rows, int choice);
    void Release_pictures();
    float Ox(float page_x) const { return page_x - Strip_x(); }
    float Oy() const { return -Strip_y(); }
};
