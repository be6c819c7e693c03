/*
 * Shows the score tables for a trio of ships on six difficulty pages and, after a run, takes the
 * name for a new record. Update and Draw both switch on step: browsing goes through the three ship
 * picks to the table, while a run starts at name entry and then shows its table. The rows shown
 * and edited are a copy of the save record's tables, and a run's entry reaches the record when its
 * name is finished. Draw also advances the opening fade, and the name and table steps take no
 * input until that fade has ended, so drawing must go on for them to respond.
 */
#include "menus/Result_room.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/STG_set.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "services/Sound_control.h"

namespace {

constexpr int Menu_track = 51;
// Left edges of this room's pages on the strip, one 640-pixel screen apart. The slide requests and
// the drawing offsets use the same values, so moving a page means changing it here and nowhere
// else.
constexpr float Ship_page = 640.0f, Table_page = 1280.0f, Name_page = 1920.0f;
// Indexed by ship number 0 to 11; each value is an index into the Boss_info records that supply
// the row's name. Reordering it changes which name stands for which ship in the pick lists, but
// not the score table that ship selects.
constexpr int Row_kinds[12] = {26, 27, 30, 23, 13, 8, 31, 22, 12, 21, 16, 6};
constexpr int Extra_kind = 32;
// Red, green and blue for each difficulty, in the same order as the pages. The name letters are
// tinted with it in the table and in name entry.
constexpr int Diff_colour[6][3] = {{96, 239, 92},   {100, 236, 241}, {255, 0, 71},
                                   {255, 123, 255}, {218, 186, 81},  {240, 240, 240}};
// Left edges of the full-height panels. They are 150 apart but 225 wide, so each later panel
// covers the right 75 pixels of the one before it.
constexpr int Panel_x[3] = {45, 195, 345};
// Where the short panels of ships 2 and 3 stand on the page (slot 0 has none).
constexpr float Short_panel_x[3] = {0.0f, 245.0f, 345.0f}, Short_panel_y[3] = {0.0f, 90.0f, 140.0f};

// Letter tiles by the character they show.
constexpr int Tile_0 = 16, Tile_dot = 14, Tile_colon = 26, Tile_comma = 12, Tile_open = 8, Tile_close = 9;

Save_rec& Rec() { return Singleton<SAVE_dat>::Get().save_rec; }
bool Free_pairing() { return Rec().free_pick_unlock != 0; }
bool Extra_characters() { return Rec().second_unlock != 0; }

int Press(int b) { return menu::Press(b); }
bool Pressed(int b) { return menu::Pressed(Press(b)); }
void Se(int slot) { Singleton<Sound_control>::Get().Play_se(slot, 255); }

// Blend mode, clip and brightness are drawing state that lasts until it is set again, so the
// drawing methods put each back after use; a missed reset would carry over into whatever is drawn
// next.
void Blend(int alpha) { Gfx_Set_blend(GFX_BLEND_ALPHA, alpha); }
void No_blend() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }
void Full_clip() { Gfx_Set_clip(0, 0, 640, 480); }
void Clip(float x1, float y1, float x2, float y2) {
    Gfx_Set_clip(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2));
}
void Box(float x1, float y1, float x2, float y2, int colour, int fill) {
    Gfx_Draw_box(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2), static_cast<int>(y2),
                 colour, fill);
}

}  // namespace

Result_room::Result_room(const float* strip_x, const float* strip_y) : Sub_screen(strip_x, strip_y) {
    slide = Slide_request{};
    page_mover = Smooth_move{};
    done = false;
    letters.fill(-1);
    diff_pictures.fill(-1);
    name_pictures.fill(-1);
    // Enter has to run before the branch below, because it sets from_run from the show_result flag
    // and clears that flag. It comes after the resets of slide and page_mover, since in the run
    // case it fills both.
    Enter();
    // A working copy: Check_rank and the typing of a name change these tables, not the save
    // record. A name that was not finished is therefore never stored.
    tables.assign(Rec().score_tables.begin(), Rec().score_tables.end());
    if (from_run) {
        Singleton<Sound_control>::Get().Load_bgm(Menu_track);  // loads only when not loaded yet
        const STG_set& set = Singleton<STG_set>::Get();
        run_ship1 = set.result_ship;
        run_ship2 = set.result_pick2;
        run_ship3 = set.result_pick3;
        run_difficulty = set.result_difficulty;
        run_score = set.result_score;
        run_stage = set.result_stage;
        run_lv = Singleton<Player_Upgrade>::Get().Get_total_lv();
        // A practice run or a replay's playback never enters the score tables.
        const bool counts = set.practice == 0 && set.play_replay == 0;
        // Check_rank writes the run into the copied table as well as testing it, so the short
        // circuit matters: for a practice run or a playback it is not called and the copy stays as
        // it was.
        rank_in = counts && Check_rank();
    } else {
        rank_in = false;
    }

    for (auto& list : lists) {
        for (int i = 0; i < 12; ++i) list[static_cast<std::size_t>(i)] = Row_kinds[i];
        // Row 12 is the last row of the full lists. Rows 13 and 14 are read when a run used ship
        // 13 or 14, whose group starts at 12. A value of -1 makes the row show question marks and,
        // in the first list, refuses the decide.
        for (int i = 12; i < 15; ++i)
            list[static_cast<std::size_t>(i)] = Extra_characters() ? Extra_kind : -1;
    }

    wchar_t path[64];
    // The sheet is cut with the same columns and rows as the name-entry grid. This is what lets a
    // grid position, a stored name code and a tile index be one and the same number.
    Gfx_Load_tiles(L"dat/img/etc/name_moji_01.png", Letter_tiles, Grid_columns, Grid_rows, 40, 42,
                   letters.data());
    menu::Load_series(diff_pictures, L"dat/img/etc/img_diff_%02d.png");
    locked_diff = Gfx_Load_image(L"dat/img/etc/result_chr_03.png", 0);
    grid_picture = Gfx_Load_image(L"dat/img/etc/name_moji_02.png", 0);
    rank_out_picture = Gfx_Load_image(L"text_img/result/rank_out_00.png", 0);
    rank_in_picture = Gfx_Load_image(L"text_img/result/rank_in_00.png", 0);
    cursor_picture = Gfx_Load_image(L"dat/img/etc/result_cursor.png", 0);
    header_picture = Gfx_Load_image(L"text_img/result/result_00.png", 0);
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    // Ships 12, 13 and 14 share picture 12 through the min, yet each has a handle of its own, so
    // the drawing code can index by ship number directly.
    for (int i = 0; i < 15; ++i) {
        std::swprintf(path, 64, L"text_img/sel_char/jiki_name_%02d.png", std::min(i, 12));
        name_pictures[static_cast<std::size_t>(i)] = Gfx_Load_image(path, 0);
    }
    Load_text();
}

Result_room::~Result_room() {
    slide = Slide_request{};
    page_mover = Smooth_move{};
    Release_pictures();
    // The menu ends here, so every change its screens made to the save record reaches the file.
    menu::Save();
}

void Result_room::Release_pictures() {
    for (int& h : letters) menu::Release(h);
    for (int& h : diff_pictures) menu::Release(h);
    for (int& h : name_pictures) menu::Release(h);
    for (int* h : {&locked_diff, &grid_picture, &rank_out_picture, &rank_in_picture, &cursor_picture,
                   &header_picture, &line_picture})
        menu::Release(*h);
}

void Result_room::Load_text() {
    // Cleared first, so a line that gets no text stays an empty string. The order of the file's
    // lines fixes their use: 0 to 2 head the three pick panels, 3 is the table's footer, 4 the
    // name entry's footer and 5 the footer when no rank was reached.
    for (auto& t : texts) t.fill(0);
    std::array<Text_line_file::Line, 6> targets{};
    for (std::size_t i = 0; i < texts.size(); ++i) targets[i] = menu::Line_of(texts[i]);
    menu::Read_lines(L"text_dat/result/result_etc.txt", targets, 64, L"read_error:result_etc\n");
}

void Result_room::Enter() {
    STG_set& set = Singleton<STG_set>::Get();
    from_run = set.show_result != 0;
    // The flag is consumed here, so the next Enter opens the ship choice unless another run has
    // set it again.
    set.show_result = 0;
    if (from_run) {
        // State 0 is the running fade and 2 the finished one. Draw counts it over 120 drawn
        // frames, and until then Update_name returns at once.
        fade_state = 0;
        fade_length = 120;
        fade_counter = 0;
        page = std::clamp(set.result_difficulty, 0, 5);
        step = Name;
        slide.Ask(Name_page, 0.0f);
        choice1 = shown1 = set.result_ship;
        choice2 = shown2 = set.result_pick2;
        choice3 = shown3 = set.result_pick3;
        // Any count of 10 or more means a fully open panel. The picks were made by the run, so
        // their panels are not to grow when they come into view.
        panel_counter.fill(9999);
        // Each difficulty page is 480 high, so difficulty 3 puts the target at y 1440.
        page_mover.Start(0.0f, 480.0f * static_cast<float>(page), 30);
    } else {
        fade_state = 2;
        fade_length = 30;
        fade_counter = 0;
        page = 0;
        step = Ship1;
        choice1 = choice2 = choice3 = 0;
        shown1 = 0;
        // Until the picks for ships 2 and 3 have run, the trio is 0, 1, 2: three different ships
        // of the first group.
        shown2 = 1;
        shown3 = 2;
        panel_counter.fill(0);
        // The tables open on page 0, so the mover is put there too (a run may have left it elsewhere).
        page_mover = Smooth_move{};
    }
    done = false;
}

// Integer division rounds down to the first ship of the group of three: ship 7 gives 7 / 3 * 3 =
// 6, the group 6 to 8, and ship 12 gives 12. With free pairing the base is 0, so the later choices
// are ship numbers themselves.
int Result_room::Group_base() const { return Free_pairing() ? 0 : choice1 / 3 * 3; }

// Returns a pointer into the working copy, or null when the combination has no table; callers must
// test it. The pointer would dangle if tables were assigned again or resized while it is held.
Score_table* Result_room::Table_of(int ship1, int ship2, int ship3, int difficulty) {
    const int t = SAVE_dat::Score_table_index(ship1, ship2, ship3, difficulty);
    if (t < 0 || static_cast<std::size_t>(t) >= tables.size()) return nullptr;
    return &tables[static_cast<std::size_t>(t)];
}

// The run's own entry in the working copy, found again by rank on each call. It is null when the
// run did not rank, which is why the typing and the drawing both test it.
Score_entry* Result_room::Named_entry() {
    if (!rank_in) return nullptr;
    Score_table* t = Table_of(run_ship1, run_ship2, run_ship3, run_difficulty);
    if (t == nullptr || rank < 0 || rank > 9) return nullptr;
    return &t->entries[static_cast<std::size_t>(rank)];
}

// Stable, as the save record sorts its tables: equal scores keep their order (the new entry ends
// directly below an equal one), where the pairwise exchange could turn them round.
void Result_room::Sort_table(Score_table& t) {
    std::stable_sort(t.entries.begin(), t.entries.end(),
                     [](const Score_entry& a, const Score_entry& b) { return a.score > b.score; });
}

// Relies on the table being in descending order. The first strictly lower score marks the place,
// the last entry is overwritten with the run, and the stable sort carries it up to that place.
// With 900, 700, 500 and so on, a run of 700 finds index 2, and the sort puts it there, below the
// equal 700, so rank matches the entry's position.
bool Result_room::Check_rank() {
    Score_table* t = Table_of(run_ship1, run_ship2, run_ship3, run_difficulty);
    if (t == nullptr) return false;
    int found = -1;
    for (int i = 0; i < 10; ++i)
        if (t->entries[static_cast<std::size_t>(i)].score < run_score) {
            found = i;
            break;
        }
    if (found < 0) return false;
    Score_entry& e = t->entries[9];
    // Code 0 is the blank, so the new entry starts with an empty name for Update_name to fill.
    e.name.fill(0);
    e.score = run_score;
    e.stage = run_stage;
    e.lv = run_lv;
    rank = found;
    Sort_table(*t);
    return true;
}

void Result_room::Update() {
    // Taken before the handler, because a decide changes step inside it while that handler still
    // counts its own panel. Testing the new step instead would count that panel twice in the
    // frame.
    const int was = step;
    switch (step) {
        case Ship1:
            Update_ship1();
            break;
        case Ship2:
            Update_ship2();
            break;
        case Ship3:
            Update_ship3();
            break;
        case Table:
            Update_table();
            break;
        case Name:
            Update_name();
            break;
        default:
            break;
    }
    // A panel counts its frames from its opening whichever step is running, so a panel left by an
    // early decide still grows to its full size. Counted only within its own step, a ship-1 panel
    // decided on its third frame would stay a black box of 67.5 x 108 with its list clipped to it
    // behind the ship-2 and ship-3 panels and the table: a screen drawn cut short. Only the counts
    // below 10 go on, so an open panel draws as it did. The running step's own panel has counted
    // already.
    for (int i = Ship1; i <= Ship3; ++i) {
        int& c = panel_counter[static_cast<std::size_t>(i)];
        // The step values serve both as panel indices and as an order here, so the three ship
        // steps must stay consecutive and the table step must come after them.
        if (i != was && i < step && c < 10) ++c;
    }
    // Runs in every step, so a scroll started by a page change goes on even if the table is left
    // before it ends.
    page_mover.Update();
}

void Result_room::Update_ship1() {
    if (choice1 < 0 || choice1 > 12) choice1 = 0;  // a run's ship 13 or 14 is no row of the list
    if (menu::Repeats(Press(0))) {
        choice1 = (choice1 + 1) % 13;
        Se(0);
    }
    if (menu::Repeats(Press(3))) {
        // Adding 12 modulo 13 steps back by one without a negative operand: from 0 it gives 12,
        // from 5 it gives 4.
        choice1 = (choice1 + 12) % 13;
        Se(0);
    }
    shown1 = choice1;
    // A row of kind -1 can be highlighted but not decided; the press then does nothing and makes
    // no sound.
    if (Pressed(4) && lists[0][static_cast<std::size_t>(choice1)] != -1) {
        step = Ship2;
        // Restarts the growth of the next panel, also when ship 1 is decided again after going
        // back.
        panel_counter[1] = 0;
        Se(1);
    }
    if (Pressed(6) || Pressed(5)) {
        slide.Ask(0.0f, 0.0f);
        done = true;
        menu::Save();
        Se(2);
    }
    ++panel_counter[0];
}

void Result_room::Update_ship2() {
    // The number of rows to move through: the whole list with free pairing, otherwise the three
    // ships of ship 1's group, or one when ship 1 is 12, which is alone in its group.
    const int n = Free_pairing() ? 13 : (choice1 == 12 ? 1 : 3);
    if (menu::Repeats(Press(0))) {
        choice2 = (choice2 + 1) % n;
        Se(0);
    }
    if (menu::Repeats(Press(3))) {
        choice2 = (choice2 + n - 1) % n;
        Se(0);
    }
    // choice2 is a row within the panel and shown2 a ship number. With ship 1 at 7 the base is 6,
    // so row 2 stands for ship 8.
    shown2 = choice2 + Group_base();
    // Within a group the picks must differ. With ship 1 at 4, row 1 is ship 4 again and is
    // refused. Ship 12 has no partner in its group, so there the same ship has to be accepted or
    // the choice could not go on.
    const bool equal_ok = Free_pairing() || choice1 == 12;
    if (Pressed(4) && (equal_ok || shown2 != shown1)) {
        step = Ship3;
        panel_counter[2] = 0;
        Se(1);
    }
    if (Pressed(6) || Pressed(5)) {
        step = Ship1;
        Se(2);
    }
    ++panel_counter[1];
}

void Result_room::Update_ship3() {
    const int n = Free_pairing() ? 13 : (choice1 == 12 ? 1 : 3);
    if (menu::Repeats(Press(0))) {
        choice3 = (choice3 + 1) % n;
        Se(0);
    }
    if (menu::Repeats(Press(3))) {
        choice3 = (choice3 + n - 1) % n;
        Se(0);
    }
    shown3 = choice3 + Group_base();
    const bool equal_ok = Free_pairing() || choice1 == 12;
    // Must differ from both earlier picks, so in a group of three one ship is left: after 4 and 3
    // it is 5.
    if (Pressed(4) && (equal_ok || (shown3 != shown1 && shown3 != shown2))) {
        step = Table;
        Se(1);
        slide.Ask(Table_page, 0.0f);
    }
    if (Pressed(6) || Pressed(5)) {
        step = Ship2;
        Se(2);
    }
    ++panel_counter[2];
}

// Ends a run's result. Clearing from_run and rank_in stops the name page from being drawn and
// makes Named_entry return null, and Save writes out the record that a finished name was inserted
// into.
void Result_room::Leave_to_menu() {
    step = Ship1;
    slide.Ask(0.0f, 0.0f);
    done = true;
    menu::Save();
    Se(2);
    from_run = false;
    rank_in = false;
    Singleton<Sound_control>::Get().Play_bgm(Menu_track);
}

void Result_room::Update_table() {
    if (fade_state != 2) return;
    // The count is the number of frames the key has been held: a page turns on frame 1, then on
    // 45, 60, 75 and so on. This is slower than the name grid's repeat, as each turn starts a
    // scroll of a whole page.
    auto page_repeat = [](int count) { return count == 1 || (count > 30 && count % 15 == 0); };
    if (page_repeat(Press(3))) {
        page = (page + 5) % 6;
        // The wrap scrolls through the pages between: going back from page 0 to 5 sends the target
        // to y 2400.
        page_mover.Start(0.0f, 480.0f * static_cast<float>(page), 30);
        Se(0);
    }
    if (page_repeat(Press(0))) {
        page = (page + 1) % 6;
        page_mover.Start(0.0f, 480.0f * static_cast<float>(page), 30);
        Se(0);
    }
    // After a run there are no ship picks to go back to, so decide and both back keys all leave
    // the room. When browsing, back returns to the third pick and decide does nothing.
    if (from_run) {
        if (Pressed(6) || Pressed(5) || Pressed(4)) Leave_to_menu();
    } else if (Pressed(6) || Pressed(5)) {
        step = Ship3;
        slide.Ask(Ship_page, 0.0f);
        Se(2);
    }
}

void Result_room::Update_name() {
    if (fade_state != 2) return;
    // Without a rank there is nothing to type: the page waits for one press and goes on to the
    // table.
    if (!rank_in) {
        if (Pressed(4) || Pressed(5)) {
            rank = 0;
            name_length = 0;
            Se(2);
            step = Table;
            slide.Ask(Table_page, 0.0f);
        }
        return;
    }
    // Held keys move on frame 1, then on 21, 24, 27 and so on.
    auto grid_repeat = [](int count) { return count == 1 || (count > 20 && count % 3 == 0); };
    if (grid_repeat(Press(3))) {
        grid_r = (grid_r + 2) % Grid_rows;
        Se(0);
    }
    if (grid_repeat(Press(0))) {
        grid_r = (grid_r + 1) % Grid_rows;
        Se(0);
    }
    if (grid_repeat(Press(1))) {
        grid_c = (grid_c + Grid_columns - 1) % Grid_columns;
        Se(0);
    }
    if (grid_repeat(Press(2))) {
        grid_c = (grid_c + 1) % Grid_columns;
        Se(0);
    }
    // Placed after the moves so that it overrides them: once the name is full the cursor is held
    // on the finish cell each frame. A decide then ends the entry, and the back key can still take
    // letters off.
    if (name_length >= Name_length) {
        grid_c = Finish_column;
        grid_r = Grid_rows - 1;
    }
    Score_entry* e = Named_entry();
    if (Pressed(4)) {
        // The delete and finish cells lie in the last row and are tested before the letter case;
        // otherwise deciding on them would store their positions as characters.
        const bool last_row = grid_r == Grid_rows - 1;
        if (last_row && grid_c == Delete_column) {
            if (name_length > 0 && e != nullptr) {
                e->name[static_cast<std::size_t>(name_length - 1)] = 0;
                --name_length;
            }
        } else if (last_row && grid_c == Finish_column) {
            // The one place where the run enters the save record. The working copy needs no
            // further change, since the same entry was edited there while typing. The table step
            // of a run does not lead back here, so it is inserted once.
            if (e != nullptr)
                Singleton<SAVE_dat>::Get().Insert_score(run_ship1, run_ship2, run_ship3, run_difficulty, *e);
            step = Table;
            slide.Ask(Table_page, 0.0f);
        } else if (e != nullptr && name_length < Name_length) {
            // Column plus columns times row gives the character code, which is also the tile drawn
            // for it.
            e->name[static_cast<std::size_t>(name_length)] = grid_c + Grid_columns * grid_r;
            ++name_length;
        }
        Se(1);
    }
    // The back key rubs out the last letter. On an empty name it does nothing, so name entry ends
    // through the finish cell and not by backing out.
    if (Pressed(5) && name_length > 0) {
        if (e != nullptr) e->name[static_cast<std::size_t>(name_length - 1)] = 0;
        --name_length;
        Se(2);
    }
}

int Result_room::Letter_tile(int code) { return code >= 0 && code < Letter_tiles ? code : -1; }

// Turns a stored stage code into a letter tile. Ordinary codes show as their digit, so 3 gives
// tile 19, while 7 and 8 are mapped to the tiles of digits 0 and 1. The negative codes have tiles
// of their own, and anything outside the sheet falls back to Unknown_stage_tile, so the result of
// the general case can index the tiles.
int Result_room::Stage_tile(int code) {
    switch (code) {
        case -1:
        case -3:
            return 33;
        case -2:
            return 35;
        case 7:
            return 16;
        case 8:
            return 17;
        default:
            break;
    }
    const int t = Tile_0 + code;
    return t >= 0 && t < Letter_tiles ? t : Unknown_stage_tile;
}

// Drawing ---------------------------------------------------------------------------------------

void Result_room::Draw() {
    switch (step) {
        case Ship1:
            Draw_ship1();
            break;
        case Ship2:
            Draw_ship1();
            Draw_pick(1, choice2);
            break;
        case Ship3:
            Draw_ship1();
            Draw_pick(1, choice2);
            Draw_pick(2, choice3);
            // Going back from the table sets this step while the strip is still sliding, so the
            // table has to be drawn here too or it would vanish at once. The table step draws the
            // ship panels, and after a run the name page, for the same reason.
            Draw_table();
            break;
        case Table:
            Draw_ship1();
            Draw_pick(1, choice2);
            Draw_pick(2, choice3);
            Draw_table();
            if (from_run) Draw_name();
            break;
        case Name:
            Draw_table();
            Draw_name();
            break;
        default:
            break;
    }
    if (fade_state == 0) {
        // Keeps the division below from a length of zero. At frame 30 of 120 the black box has
        // alpha 255 - 63 = 192. It is drawn last, so it covers whatever the step has drawn.
        const int length = fade_length > 0 ? fade_length : 1;
        Blend(255 - 255 * fade_counter / length);
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
        No_blend();
        if (++fade_counter >= fade_length) {
            fade_counter = 0;
            fade_length = 0;
            fade_state = 2;
        }
    }
}

void Result_room::Draw_letter(int tile, float x, float y) {
    const int t = Letter_tile(tile);
    if (t < 0) return;
    Gfx_Draw_image_f(x, y, letters[static_cast<std::size_t>(t)], 1);
}

void Result_room::Draw_centred(int tile, float x, float y, double scale) {
    const int t = Letter_tile(tile);
    if (t < 0) return;
    Gfx_Draw_rotated_f(x, y, scale, 0.0, letters[static_cast<std::size_t>(t)], 1, 0);
}

// Draws from the last digit leftwards, 20 pixels apart, and always count digits: 1234 in nine
// places shows as 000001234. Higher digits that do not fit are dropped, and a negative value shows
// without its sign.
void Result_room::Draw_digits(long long value, int count, float right_x, float y) {
    long long v = value < 0 ? -value : value;
    for (int k = 0; k < count; ++k) {
        Draw_centred(Tile_0 + static_cast<int>(v % 10), right_x - 20.0f * static_cast<float>(k), y);
        v /= 10;
    }
}

// A panel's black box grows from its top-left corner over its first 10 frames; its text is clipped to it.
void Result_room::Draw_panel_box(int index, float x, float y, float w, float h) {
    const int c = panel_counter[static_cast<std::size_t>(index)];
    if (c < 10) {
        const float gw = w * static_cast<float>(c) / 10.0f, gh = h * static_cast<float>(c) / 10.0f;
        Blend(180);
        Box(x, y, x + gw, y + gh, Gfx_Make_color(0, 0, 0), 1);
        No_blend();
        // The clip stays set on return so that the caller's text is cut to the growing box. The
        // caller must call Full_clip after its rows, or later drawing would be cut as well.
        Clip(x, y, x + gw, y + gh);
    } else {
        menu::Draw_panel(x, y, x + w, y + h, line_picture, 180, 100, 100, 255, true);
    }
}

void Result_room::Draw_list_row(float x, float y, int kind, bool selected) {
    const int white = Gfx_Make_color(255, 255, 255), grey = Gfx_Make_color(155, 155, 155);
    // Catches the -1 of a locked row and any other number outside the records before it is used as
    // an index.
    if (kind < 0 || kind >= Boss_kind_count) {
        Fnt_Draw_text(static_cast<int>(x), static_cast<int>(y), selected ? Gfx_Make_color(255, 0, 0) : grey,
                      -1, L"？？？？？");
        return;
    }
    const Boss_rec& b = Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)];
    const std::wstring name =
        Rec().option_toggle_6 != 0 ? From_utf16(b.full_name) : From_utf16(b.display_name);
    Fnt_Draw_text(static_cast<int>(x), static_cast<int>(y), selected ? white : grey, -1, name.c_str());
}

void Result_room::Draw_ship1() {
    const float ox = Ox(Ship_page), oy = Oy();
    const int white = Gfx_Make_color(255, 255, 255);
    menu::Draw_panel(ox + 20, oy + 10, ox + 620, oy + 50, line_picture, 200, 100, 100, 255, false);
    Gfx_Draw_rotated_f(ox + 320, oy + 30, 1.0, 0.0, header_picture, 1, 0);

    const float px = ox + static_cast<float>(Panel_x[0]);
    Draw_panel_box(0, px, oy + 50, 225, 360);
    menu::Draw_line(static_cast<int>(px + 5), static_cast<int>(oy + 60), white, -1, texts[0].data());
    Fnt_Draw_text(static_cast<int>(px + 5), static_cast<int>(oy + 80), white, -1,
                  L"------------------------");
    // Thirteen rows of 22 pixels, the last starting at oy + 364, inside the panel that ends at oy
    // + 410. More rows would need a closer spacing or a taller panel.
    for (int i = 0; i < 13; ++i)
        Draw_list_row(ox + 70, oy + 100 + 22.0f * static_cast<float>(i),
                      lists[0][static_cast<std::size_t>(i)], i == choice1);
    Fnt_Draw_text(static_cast<int>(ox + 50), static_cast<int>(oy + 100 + 22 * choice1), white, -1, L"→");
    Full_clip();
}

// Without free pairing ships 2 and 3 come from ship 1's group: a short panel of its three rows
// (one for the last row, whose group is that ship alone).
void Result_room::Draw_short_panel(int index, float bx, float by, int rows, int choice) {
    const int white = Gfx_Make_color(255, 255, 255);
    Draw_panel_box(index, bx, by, 225, rows == 3 ? 150.0f : 90.0f);
    menu::Draw_line(static_cast<int>(bx + 5), static_cast<int>(by + 10), white, -1,
                    texts[static_cast<std::size_t>(index)].data());
    Fnt_Draw_text(static_cast<int>(bx + 5), static_cast<int>(by + 30), white, -1,
                  L"------------------------");
    const int base = Group_base();
    const auto& list = lists[static_cast<std::size_t>(index)];
    for (int r = 0; r < rows; ++r) {
        // Keeps the index inside the 15 entries of the list, whatever base and row add up to.
        const int row = std::clamp(base + r, 0, 14);
        Draw_list_row(bx + 25, by + 50 + 30.0f * static_cast<float>(r), list[static_cast<std::size_t>(row)],
                      r == choice);
    }
    Fnt_Draw_text(static_cast<int>(bx + 5), static_cast<int>(by + 50 + 30 * choice), white, -1, L"→");
}

// Ships 2 and 3 (slot 1 or 2) share one panel rule: the full list with free pairing, else the short
// panel of ship 1's group.
void Result_room::Draw_pick(int slot, int choice) {
    if (step < Ship1 + slot) return;
    const float ox = Ox(Ship_page), oy = Oy();
    const int white = Gfx_Make_color(255, 255, 255);
    const auto k = static_cast<std::size_t>(slot);
    // Dims the whole page before this panel is drawn, so the panels already there fall back and
    // the newest stands out. With both later panels open, ship 1's panel is dimmed twice.
    Blend(80);
    Box(ox, oy, ox + 640, oy + 480, Gfx_Make_color(30, 30, 100), 1);
    No_blend();
    if (Free_pairing()) {
        const float px = ox + static_cast<float>(Panel_x[k]);
        Draw_panel_box(slot, px, oy + 50, 225, 360);
        menu::Draw_line(static_cast<int>(px + 5), static_cast<int>(oy + 60), white, -1, texts[k].data());
        Fnt_Draw_text(static_cast<int>(px + 5), static_cast<int>(oy + 80), white, -1,
                      L"------------------------");
        for (int i = 0; i < 13; ++i)
            Draw_list_row(px + 25, oy + 100 + 22.0f * static_cast<float>(i),
                          lists[k][static_cast<std::size_t>(i)], i == choice);
        Fnt_Draw_text(static_cast<int>(px + 5), static_cast<int>(oy + 100 + 22 * choice), white, -1, L"→");
    } else {
        Draw_short_panel(slot, ox + Short_panel_x[k], oy + Short_panel_y[k], choice1 == 12 ? 1 : 3, choice);
    }
    Full_clip();
}

void Result_room::Draw_table() {
    const float ox = Ox(Table_page), oy = Oy();
    const int white = Gfx_Make_color(255, 255, 255);
    menu::Draw_panel(ox + 20, oy + 10, ox + 620, oy + 455, line_picture, 100, 100, 100, 255, false);
    Blend(200);
    Box(ox + 20, oy + 10, ox + 620, oy + 455, white, 0);
    No_blend();
    menu::Draw_panel(ox + 15, oy + 10, ox + 625, oy + 145, line_picture, 100, 100, 100, 255, true);

    // Holds the rows below the header while pages scroll through; without it, rows on their way up
    // would be drawn over the ship names.
    Clip(ox + 20, oy + 145, ox + 620, oy + 455);
    // Rank numbers and separators are drawn once and stay still; the pages of entries scroll
    // behind them. The commas stand 60 pixels apart, three digits of 20 pixels each, so they must
    // move along with the spacing in Draw_digits.
    for (int i = 0; i < 10; ++i) {
        const float y = oy + 160.0f + 30.0f * static_cast<float>(i);
        Draw_centred(Tile_0 + i, ox + 35, y);
        Draw_centred(Tile_dot, ox + 61, y + 3);
        Draw_centred(Tile_colon, ox + 282, y + 3);
        Draw_centred(Tile_colon, ox + 330, y + 3);
        Gfx_Set_bright(250, 150, 150);
        Draw_centred(Tile_comma, ox + 403, y + 5, 0.8);
        Draw_centred(Tile_comma, ox + 463, y + 5, 0.8);
        Gfx_Set_bright(255, 255, 255);
        Draw_centred(Tile_colon, ox + 525, y + 3);
    }
    const float mover_y = page_mover.y;
    for (int j = 0; j < 6; ++j) {
        // The page's offset from its resting place. At rest on page 2 the mover is at 960, so page
        // 2 has offset 0 and its neighbours -480 and 480, which are skipped. Halfway to page 3, at
        // 1200, pages 2 and 3 are both drawn, at -240 and 240.
        const float page_y = 480.0f * static_cast<float>(j) - mover_y;
        if (page_y <= -480.0f || page_y >= 480.0f) continue;  // wholly outside the clip
        const Score_table* t = Table_of(shown1, shown2, shown3, j);
        if (t == nullptr) continue;
        for (int i = 0; i < 10; ++i) {
            const Score_entry& e = t->entries[static_cast<std::size_t>(i)];
            const float y = oy + 140.0f + 30.0f * static_cast<float>(i) + page_y;
            Gfx_Set_bright(Diff_colour[j][0], Diff_colour[j][1], Diff_colour[j][2]);
            for (int k = 0; k < Name_length; ++k)
                Draw_letter(e.name[static_cast<std::size_t>(k)], ox + 50 + 25.0f * static_cast<float>(k), y);
            Gfx_Set_bright(250, 150, 150);
            Draw_centred(Tile_open, ox + 295, y + 25, 0.75);
            Draw_centred(Tile_close, ox + 315, y + 25, 0.75);
            Gfx_Set_bright(255, 255, 255);
            Draw_centred(Stage_tile(e.stage), ox + 305, y + 18);
            Draw_digits(e.score, 9, ox + 505, y + 19);
            Draw_digits(e.lv, 4, ox + 600, y + 19);
        }
    }
    Gfx_Set_bright(255, 255, 255);

    Clip(ox + 350, oy + 10, ox + 625, oy + 50);
    Box(ox + 350, oy + 10, ox + 625, oy + 50, white, 0);
    const double scale = page == 5 ? 0.75 : 1.0;
    for (int j = 0; j < 6; ++j) {
        // The sign is the reverse of the rows': as the mover grows, the difficulty titles travel
        // down while the rows travel up. The narrow clip above leaves just the title near oy + 30
        // visible.
        const float y = oy + 30.0f + mover_y - 480.0f * static_cast<float>(j);
        const bool open = (j != 4 || Rec().secret_seen != 0) && (j != 5 || Rec().secret_unlock != 0);
        if (open)
            Gfx_Draw_rotated_f(ox + 500, y, scale, 0.0, diff_pictures[static_cast<std::size_t>(j)], 1, 0);
        else
            Gfx_Draw_rotated_f(ox + 500, y, 0.6, 0.0, locked_diff, 1, 0);
    }
    Clip(ox + 15, oy + 20, ox + 625, oy + 145);
    const int ships[3] = {shown1, shown2, shown3};
    const float at[3][2] = {{170, 40}, {320, 80}, {470, 120}};
    for (int s = 0; s < 3; ++s) {
        // Keeps the ship number inside the 15 name pictures.
        if (ships[s] < 0 || ships[s] >= 15) continue;
        Gfx_Draw_rotated_f(ox + at[s][0], oy + at[s][1], 1.0, 0.0,
                           name_pictures[static_cast<std::size_t>(ships[s])], 1, 0);
    }
    Full_clip();
    menu::Draw_panel(ox + 15, oy + 455, ox + 625, oy + 480, line_picture, 200, 100, 100, 255, true);
    menu::Draw_line(static_cast<int>(ox + 20), static_cast<int>(oy + 460), white, -1, texts[3].data());
}

void Result_room::Draw_name() {
    if (!from_run) return;
    const float ox = Ox(Name_page), oy = Oy();
    const int white = Gfx_Make_color(255, 255, 255), black = Gfx_Make_color(0, 0, 0);
    if (!rank_in) {
        Blend(150);
        Box(ox + 10, oy + 20, ox + 630, oy + 350, black, 1);
        No_blend();
        Gfx_Draw_rotated_f(ox + 320, oy + 150, 1.0, 0.0, rank_out_picture, 1, 0);
        menu::Draw_panel(ox + 100, oy + 395, ox + 540, oy + 420, line_picture, 200, 100, 100, 255, true);
        menu::Draw_line(static_cast<int>(ox + 150), static_cast<int>(oy + 400), white, -1, texts[5].data());
        return;
    }
    Blend(150);
    Box(ox + 50, oy + 20, ox + 590, oy + 240, black, 1);
    Box(ox + 50, oy + 130, ox + 590, oy + 170, black, 1);
    Gfx_Set_bright(100, 100, 255);
    Gfx_Draw_stretched(ox + 50, oy + 20, ox + 590, oy + 250, line_picture, 1);
    Gfx_Set_bright(255, 255, 255);
    No_blend();
    Box(ox + 50, oy + 20, ox + 590, oy + 240, white, 0);
    Box(ox + 50, oy + 20, ox + 590, oy + 130, white, 0);
    Box(ox + 50, oy + 20, ox + 590, oy + 170, white, 0);
    Gfx_Draw_rotated_f(ox + 320, oy + 70, 1.0, 0.0, rank_in_picture, 1, 0);
    const int d = std::clamp(run_difficulty, 0, 5);
    Gfx_Draw_rotated_f(ox + 320, oy + 150, 1.0, 0.0, diff_pictures[static_cast<std::size_t>(d)], 1, 0);

    // The rank is shown counting from 0, like the row numbers of the table, so the first place
    // reads 0 in both.
    Draw_centred(Tile_0 + rank, ox + 85, oy + 200);
    Draw_centred(Tile_dot, ox + 111, oy + 203);
    if (const Score_entry* e = Named_entry()) {
        Gfx_Set_bright(Diff_colour[d][0], Diff_colour[d][1], Diff_colour[d][2]);
        for (int i = 0; i < Name_length; ++i)
            Draw_letter(e->name[static_cast<std::size_t>(i)], ox + 100 + 25.0f * static_cast<float>(i),
                        oy + 185);
        Gfx_Set_bright(255, 255, 255);
    }
    Draw_centred(Tile_colon, ox + 332, oy + 203);
    Draw_centred(Tile_colon, ox + 380, oy + 203);
    Gfx_Set_bright(250, 150, 150);
    Draw_centred(Tile_open, ox + 345, oy + 205, 0.75);
    Draw_centred(Tile_close, ox + 365, oy + 205, 0.75);
    Draw_centred(Tile_comma, ox + 453, oy + 205, 0.8);
    Draw_centred(Tile_comma, ox + 513, oy + 205, 0.8);
    Gfx_Set_bright(255, 255, 255);
    Draw_centred(Stage_tile(run_stage), ox + 355, oy + 198);
    Draw_digits(run_score, 9, ox + 555, oy + 199);
    // Previews the letter under the cursor at the next free place, in white, while the letters
    // already taken have the difficulty's colour. With three letters entered it stands at ox +
    // 175.
    Draw_letter(grid_c + Grid_columns * grid_r, ox + 100 + 25.0f * static_cast<float>(name_length), oy + 185);

    menu::Draw_panel(ox + 54, oy + 336, ox + 586, oy + 424, line_picture, 150, 100, 100, 255, true);
    Gfx_Draw_rotated_f(ox + 320, oy + 380, 1.0, 0.0, grid_picture, 1, 0);
    // The cursor steps by the cell size of the grid picture, 16.08 by 23 pixels, so column 10 lies
    // at ox + 229.8. Replacing the picture means matching these numbers to it.
    Gfx_Draw_rotated_f(ox + 69 + 16.08f * static_cast<float>(grid_c),
                       oy + 358 + 23.0f * static_cast<float>(grid_r), 1.0, 0.0, cursor_picture, 1, 0);
    menu::Draw_panel(ox + 50, oy + 435, ox + 590, oy + 460, line_picture, 200, 100, 100, 255, true);
    menu::Draw_line(static_cast<int>(ox + 55), static_cast<int>(oy + 440), white, -1, texts[4].data());
}
