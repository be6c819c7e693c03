#pragma once
// Every help line the stand-in data writes: the screen that draws it, the file and line it is read
// from, and each key it names with what that key does there. The generator writes the lines from
// this table, and a test drives each screen through its own code with these keys, so a screen whose
// keys change fails that test until its line says so.
#include <string>

namespace standin::help {

// The logical buttons as the controller merges the keyboard into them, and any pad button not yet
// given to a function (the pad page's assignment).
enum Button : unsigned {
    Down = 1u << 0,
    Left = 1u << 1,
    Right = 1u << 2,
    Up = 1u << 3,
    Z = 1u << 4,
    X = 1u << 5,
    Esc = 1u << 6,
    Left_shift = 1u << 7,
    Pad_button = 1u << 8,
};
inline constexpr unsigned Arrows = Down | Left | Right | Up;

// What a key does on its screen, in the terms the test checks.
enum class Does {
    Move,           // moves the screen's cursor
    Play,           // starts the track under the cursor
    Play_or_stop,   // starts it, or stops it when it is the one playing
    Stop,           // stops the music
    To_exit,        // puts the cursor on EXIT; on EXIT it leaves
    Leave,          // leaves the screen
    Change_card,    // shows the next or the previous card
    Switch_kind,    // switches the whole kind on or off
    Buy,            // buys up to the chosen level
    Buy_or_switch,  // buys the skill, or switches a bought one on or off
    Back,           // goes back one page
    Leave_after_run,  // after a run: leaves the screen
    Write,          // writes the letter under the cursor
    Erase,          // takes the last letter back
    Finish,         // ends the name
    Go_on,          // goes on to the next page
    Set_button,     // the pressed pad button becomes the row's function
    Reset_buttons,  // puts the default buttons back
    Resume,         // closes the pause menu, back to play
    Confirm,        // takes the choice under the cursor
    Next_stage,     // closes the stage-clear panel
    Answer,         // answers the question: No goes back to the menu before it
    Choose,         // takes the entry under the cursor, on to the next page
    Scroll,         // scrolls the text
    Switch_upgrades,  // the run starts with the upgrades, or without them
    Back_or_leave,  // goes back a panel; on the first panel it leaves the screen
    Next_line,      // shows the talk's next line
    Answer_no,      // answers No, whichever answer the cursor is on
    Speed,          // steps the replay's speed
};

enum class Screen {
    Music,
    Upgrade_list,
    Upgrade_level,
    Upgrade_skill,
    Score_table,
    Score_name,
    Score_rank_out,
    Score_ships,
    Replay_notice,
    Replay_question,
    Replay_name,
    Talk,
    Pad_page,
    Pause,
    Achievements,
    Stage_clear,
    Pause_confirm,
    Ship_page,
    Practice_boss,
    Practice_phase,
    Practice_ships,
    Game_over,       // with continues left
    Game_over_end,   // no continue left, the extra stage, the tutorial
    Give_up,
    Practice_over,   // a practice run's game over
    Replay_end,      // a replay's game over, and its last clear
    Replay_playback, // a replay as it plays
    Pick_second,     // the ship page's second pick
    Pick_third,      // and its third
    Mode_page,       // the play mode page of the start
    Level_page,      // the level page of the start (the practice's looks the same)
    Practice_kind,   // the practice's first page: enemies or a boss
};

struct Key {
    const char* name;  // as the line shows it
    unsigned buttons;  // the buttons that name stands for
    const char* words;
    Does does;
};

inline constexpr int Max_keys = 4;

// Where the screen, at rest, draws a line: every pixel of its ink (or of a picture's paint) stays
// inside (x0, y0)-(x1, y1), x1 and y1 exclusive. The upgrade cards' lines are in their card's own
// picture.
struct Box {
    int x0, y0, x1, y1;
};

struct Line {
    Screen screen;
    const char* where;  // when the screen shows this line
    const char* file;   // "%s" stands for each file of a series (the generator fills it in)
    int line;           // the line of the file that holds it
    int width;          // the reader's buffer, terminator included; 0 for a picture
    const char* lead;   // words before the keys
    Key keys[Max_keys];
    Box box;
    bool scrolls = false;  // scrolls through its box, clipped to it: only its height must fit
};

// The line left of the ship panel has room for three keys: the upgrade button, which the screen
// dims while the upgrades are off, names the fourth. The line stays under the pick pages drawn over
// the ship page, whose lists move with Up/Down where the ship moves with Left/Right: it names the
// arrows alone, and each page's row gives the arrows that page takes.
constexpr Line Ship_line(Screen screen, const char* where, unsigned arrows) {
    return {screen, where, "text_dat/jiki_select/text_etc.txt", 2, 64, "",
            {{"Arrows", arrows, "choose", Does::Move}, {"Z", Z, "pick", Does::Choose}, {"X/Esc", X | Esc, "back", Does::Back}},
            {0, 455, 250, 480}};
}
constexpr Line Pick_title(Screen screen, const char* where, int line, Box box) {
    return {screen, where, "text_dat/jiki_select/text_etc.txt", line, 64, "",
            {{"Up/Down", Up | Down, "", Does::Move}, {"Z", Z, "ok", Does::Choose}, {"X/Esc", X | Esc, "back", Does::Back}},
            box};
}
// The ship page's and the practice ship windows' upgrade button, in sight on the pages over them.
constexpr Line Upgrade_button(Screen screen) {
    return {screen, "the upgrade button", "dat/img/op/upgrade_button.png", 0, 0, "UPGRADES",
            {{"L-Shift", Left_shift, "on/off", Does::Switch_upgrades}}, {0, 436, 92, 464}};
}

inline constexpr Line Lines[] = {
    // The corner of the list's cursor band holds one key from x 500 to the screen's edge: the way
    // out is named in every panel beneath it.
    {Screen::Music, "while a track plays", "text_dat/music/bgm_text_etc.txt", 0, 64, "",
     {{"X", X, "stop", Does::Stop}}, {0, 90, 640, 110}},
    {Screen::Music, "while none plays", "text_dat/music/bgm_text_etc.txt", 2, 64, "",
     {{"Z", Z, "play", Does::Play}}, {0, 90, 640, 110}},
    {Screen::Music, "in a track's panel", "text_dat/music/bgm_text_%s.txt", 3, 128, "",
     {{"Up/Down", Up | Down, "track", Does::Move},
      {"Z", Z, "play or stop", Does::Play_or_stop},
      {"X", X, "stop", Does::Stop}}, {170, 169, 635, 480}},
    {Screen::Music, "in a track's panel", "text_dat/music/bgm_text_%s.txt", 4, 128, "",
     {{"Esc", Esc, "to EXIT, again: leave", Does::To_exit}, {"Z on EXIT", Z, "leave", Does::Leave}}, {170, 169, 635, 480}},
    {Screen::Music, "in an unheard track's panel", "text_dat/music/bgm_text_lock.txt", 2, 128, "",
     {{"Z again", Z, "play it now", Does::Play}}, {170, 169, 635, 480}},
    {Screen::Music, "in an unheard track's panel", "text_dat/music/bgm_text_lock.txt", 3, 128, "",
     {{"Esc", Esc, "to EXIT, again: leave", Does::To_exit}, {"Z on EXIT", Z, "leave", Does::Leave}}, {170, 169, 635, 480}},

    {Screen::Upgrade_list, "the list card", "text_dat/upgrade/explan_etc.txt", 0, 128, "",
     {{"Up/Down", Up | Down, "kind", Does::Move},
      {"Left/Right", Left | Right, "card", Does::Change_card},
      {"Z", Z, "all on/off", Does::Switch_kind},
      {"X/Esc", X | Esc, "leave", Does::Leave}}, {10, 450, 630, 470}},
    {Screen::Upgrade_level, "the level card", "text_dat/upgrade/explan_etc.txt", 1, 128, "",
     {{"Up/Down", Up | Down, "level", Does::Move},
      {"Left/Right", Left | Right, "card", Does::Change_card},
      {"Z", Z, "buy", Does::Buy},
      {"X/Esc", X | Esc, "leave", Does::Leave}}, {10, 450, 630, 470}},
    {Screen::Upgrade_skill, "the skill card", "text_dat/upgrade/explan_etc.txt", 2, 128, "",
     {{"Up/Down", Up | Down, "skill", Does::Move},
      {"Left/Right", Left | Right, "card", Does::Change_card},
      {"Z", Z, "buy or on/off", Does::Buy_or_switch},
      {"X/Esc", X | Esc, "leave", Does::Leave}}, {10, 450, 630, 470}},
    {Screen::Upgrade_level, "on the level card", "text_dat/upgrade/explan_upgrade.txt", 2, 64, "",
     {{"Up/Down", Up | Down, "level", Does::Move}}, {1, 25, 248, 418}},
    {Screen::Upgrade_level, "on the level card", "text_dat/upgrade/explan_upgrade.txt", 5, 64, "",
     {{"Z", Z, "buy up to it", Does::Buy}}, {1, 25, 248, 418}},

    {Screen::Score_table, "the score table", "text_dat/result/result_etc.txt", 3, 64, "",
     {{"Up/Down", Up | Down, "level", Does::Move},
      {"X/Esc", X | Esc, "back", Does::Back},
      {"Z", Z, "back after a run", Does::Leave_after_run}}, {15, 455, 625, 480}},
    {Screen::Score_name, "naming a ranked run", "text_dat/result/result_etc.txt", 4, 64, "",
     {{"Arrows", Arrows, "letter", Does::Move},
      {"Z", Z, "write", Does::Write},
      {"X", X, "erase", Does::Erase},
      {"Z on the last cell", Z, "done", Does::Finish}}, {50, 435, 590, 460}},
    {Screen::Score_rank_out, "a run not ranked", "text_dat/result/result_etc.txt", 5, 64, "Not ranked",
     {{"Z/X", Z | X, "go on", Does::Go_on}}, {100, 395, 540, 420}},

    // The ship panels before the table: the header picture over them, (20, 10)-(620, 50). Back from
    // the first panel is back to the main menu.
    {Screen::Score_ships, "the ship panels", "text_img/result/result_00.png", 0, 0, "RESULT",
     {{"Up/Down", Up | Down, "ship", Does::Move},
      {"Z", Z, "pick", Does::Choose},
      {"X/Esc", X | Esc, "back", Does::Back_or_leave}}, {20, 10, 620, 50}},

    // After a run whose replay cannot be kept, the replay room shows only its notice.
    {Screen::Replay_notice, "the notice after a run", "text_dat/replay/replay_etc.txt", 10, 64, "",
     {{"Z/X/Esc", Z | X | Esc, "go on", Does::Go_on}}, {20, 235, 620, 265}},
    // The save page's two questions share a panel, (90, 90)-(550, 200), with Yes and No under them:
    // each question names the answer keys, the No label the keys that answer No at once.
    {Screen::Replay_question, "the save question", "text_dat/replay/replay_etc.txt", 0, 64, "Save it?",
     {{"Left/Right", Left | Right, "Y/N", Does::Move}, {"Z", Z, "ok", Does::Answer}}, {90, 90, 550, 200}},
    {Screen::Replay_question, "the overwrite question", "text_dat/replay/replay_etc.txt", 4, 64, "Replace?",
     {{"Left/Right", Left | Right, "Y/N", Does::Move}, {"Z", Z, "ok", Does::Answer}}, {90, 90, 550, 200}},
    {Screen::Replay_question, "the No answer", "text_dat/replay/replay_etc.txt", 2, 64, "No",
     {{"X/Esc", X | Esc, "No", Does::Answer_no}}, {90, 90, 550, 200}},
    // The name page's heading band, (20, 50)-(600, 80). The slot choice's heading has no room for
    // its keys: it must end before the failed-save line at x 360.
    {Screen::Replay_name, "naming the replay", "text_dat/replay/replay_etc.txt", 5, 64, "",
     {{"Arrows", Arrows, "cell", Does::Move},
      {"Z", Z, "write", Does::Write},
      {"X", X, "erase", Does::Erase},
      {"Esc", Esc, "slots", Does::Back}}, {20, 50, 600, 80}},
    // Every talk line's second text, in brackets after the line itself: a CSV field, not a line of
    // its own, so the row names no line (-1).
    {Screen::Talk, "every talk line", "text_dat/talk/talk_%s.txt", -1, 128, "",
     {{"Z/X", Z | X, "next", Does::Next_line}}, {125, 390, 515, 440}},

    {Screen::Pad_page, "the pad page", "text_dat/config/etc_text.txt", 9, 128, "",
     {{"Up/Down", Up | Down, "row", Does::Move},
      {"a pad button", Pad_button, "set the row", Does::Set_button},
      {"Z on Back", Z, "return", Does::Back}}, {100, 415, 620, 445}},
    {Screen::Pad_page, "the pad page's reset row", "text_dat/config/etc_text.txt", 14, 128, "Default buttons",
     {{"Z", Z, "reset", Does::Reset_buttons}}, {150, 275, 530, 305}},

    {Screen::Pause, "the pause menu", "text_dat/game/stop_text_00.txt", 5, 64, "",
     {{"Up/Down", Up | Down, "choose", Does::Move}, {"Z", Z, "confirm", Does::Confirm}}, {120, 240, 520, 263}},
    {Screen::Pause, "the pause menu", "text_dat/game/stop_text_00.txt", 6, 64, "",
     {{"Z on Resume", Z, "back to play", Does::Resume}}, {120, 260, 520, 283}},
    // Under each question of the pause menu, below its Yes and No.
    {Screen::Pause_confirm, "the retry question", "text_dat/game/stop_text_01.txt", 5, 64, "",
     {{"Up/Down", Up | Down, "Yes or No", Does::Move}, {"Z", Z, "answer", Does::Answer}}, {120, 240, 520, 263}},
    {Screen::Pause_confirm, "the title question", "text_dat/game/stop_text_02.txt", 7, 64, "",
     {{"Up/Down", Up | Down, "Yes or No", Does::Move}, {"Z", Z, "answer", Does::Answer}}, {120, 280, 520, 303}},
    {Screen::Pause_confirm, "the quit question", "text_dat/game/stop_text_03.txt", 5, 64, "",
     {{"Up/Down", Up | Down, "Yes or No", Does::Move}, {"Z", Z, "answer", Does::Answer}}, {120, 240, 520, 263}},

    // The run's game-over pages, a line under their words and choices.
    {Screen::Game_over, "the game-over menu", "text_dat/game/gameover_text_00.txt", 9, 64, "",
     {{"Up/Down", Up | Down, "choose", Does::Move}, {"Z", Z, "confirm", Does::Confirm}}, {120, 320, 520, 343}},
    {Screen::Game_over_end, "the game over, no continue left", "text_dat/game/gameover_text_03.txt", 2, 64, "",
     {{"Z", Z, "go on", Does::Go_on}}, {120, 180, 520, 203}},
    {Screen::Game_over_end, "the extra stage's game over", "text_dat/game/gameover_text_01.txt", 2, 64, "",
     {{"Z", Z, "go on", Does::Go_on}}, {120, 180, 520, 203}},
    {Screen::Game_over_end, "the tutorial's game over", "text_dat/game/gameover_text_02.txt", 2, 64, "",
     {{"Z", Z, "go on", Does::Go_on}}, {120, 180, 520, 203}},
    {Screen::Give_up, "the give-up question", "text_dat/game/gameover_text_04.txt", 7, 64, "",
     {{"Up/Down", Up | Down, "Yes or No", Does::Move}, {"Z", Z, "answer", Does::Answer}}, {120, 280, 520, 303}},
    {Screen::Replay_end, "the end of a replay", "text_dat/game/gameover_text_06.txt", 5, 64, "",
     {{"Up/Down", Up | Down, "choose", Does::Move}, {"Z", Z, "confirm", Does::Confirm}}, {120, 240, 520, 263}},
    // A practice run's end, by its clear or its game over: its clear draws only lines 0 and 1 over
    // the YES / NO row (at (200, 150)), its game over every line centred (line 1 at y 160).
    {Screen::Practice_over, "a practice run's end", "text_dat/game/end_practice_00.txt", 1, 64, "",
     {{"Left/Right", Left | Right, "Yes or No", Does::Move}, {"Z", Z, "answer", Does::Answer}},
     {170, 150, 470, 183}},

    Ship_line(Screen::Ship_page, "the ship page", Left | Right),
    Upgrade_button(Screen::Ship_page),
    // The pick pages' titles over their lists (the group lists here; the free pairing's stand higher
    // at (50, 20) and (180, 20)), 27 characters in the second's 220 pixels: the keys alone, the list
    // under them says what is picked. The ship page's help line and upgrade button stay under them:
    // there the line's arrows are Up/Down, its Z and X/Esc as on the ship page.
    Pick_title(Screen::Pick_second, "the second pick's list", 0, {45, 140, 270, 170}),
    Ship_line(Screen::Pick_second, "the ship page's line", Up | Down),
    Upgrade_button(Screen::Pick_second),
    Pick_title(Screen::Pick_third, "the third pick's list", 1, {174, 170, 450, 200}),
    Ship_line(Screen::Pick_third, "the ship page's line", Up | Down),
    Upgrade_button(Screen::Pick_third),
    // The play mode page's help box, (70, 375)-(570, 420): the keys above what the mode does.
    {Screen::Mode_page, "the play mode page", "text_dat/top_start/sel_mode_%s.txt", 0, 64, "",
     {{"Up/Down", Up | Down, "mode", Does::Move}, {"Z", Z, "choose", Does::Choose}, {"X/Esc", X | Esc, "back", Does::Leave}},
     {70, 375, 570, 420}},
    // The level page (the start's and the practice's): its heading picture, centred in the band
    // (120, 20)-(520, 70) on the start's page.
    {Screen::Level_page, "the level page", "text_img/sel_diff/diff_text_00.png", 0, 0, "SELECT LEVEL",
     {{"UP/DOWN", Up | Down, "LEVEL", Does::Move}, {"Z", Z, "OK", Does::Choose}, {"X/ESC", X | Esc, "BACK", Does::Back}},
     {120, 20, 520, 70}},
    // The practice kind page (enemies or a boss): its heading picture, centred in its band (90, 70)-(550, 130).
    {Screen::Practice_kind, "the practice kind page", "text_img/sel_prac/prac_BorE_00.png", 0, 0, "PRACTICE",
     {{"UP/DOWN", Up | Down, "KIND", Does::Move}, {"Z", Z, "OK", Does::Choose}, {"X/ESC", X | Esc, "BACK", Does::Back}},
     {90, 70, 550, 130}},

    // The practice pages: the boss page's and the phase table's hint, the ship windows' foot line.
    // Z opens the phase table of a boss met in a run; on one not met yet it is refused.
    {Screen::Practice_boss, "the boss page", "text_dat/practice/prac_etc_02.txt", 1, 64, "",
     {{"Left/Right", Left | Right, "boss", Does::Move},
      {"Up/Down", Up | Down, "text", Does::Scroll},
      {"Z", Z, "phases if met", Does::Choose},
      {"X/Esc", X | Esc, "back", Does::Back}}, {20, 435, 530, 460}},
    {Screen::Practice_phase, "the phase table", "text_dat/practice/prac_etc_03.txt", 1, 64, "",
     {{"Up/Down", Up | Down, "phase", Does::Move},
      {"Z", Z, "practise it", Does::Choose},
      {"X/Esc", X | Esc, "back", Does::Back}}, {20, 435, 530, 460}},
    {Screen::Practice_ships, "the ship windows", "text_dat/practice/prac_etc_07.txt", 1, 64, "",
     {{"Up/Down", Up | Down, "ship", Does::Move},
      {"Z", Z, "pick", Does::Choose},
      {"X/Esc", X | Esc, "back", Does::Back}}, {5, 459, 260, 479}},
    Upgrade_button(Screen::Practice_ships),

    {Screen::Achievements, "a locked achievement's name", "text_dat/achi/achievement_etc.txt", 1, 128,
     "Locked achievement",
     {{"Arrows", Arrows, "choose", Does::Move}, {"X/Esc", X | Esc, "back", Does::Leave}}, {5, 370, 635, 475}},
    // An unlocked achievement's third line, which only the room shows: its name, line 0, is also
    // the caption of the pop-up that announces it wherever the player is.
    {Screen::Achievements, "an unlocked achievement's third line", "text_dat/achi/achievement_%s.txt", 2, 128,
     "Unlocked",
     {{"Arrows", Arrows, "choose", Does::Move}, {"X/Esc", X | Esc, "back", Does::Leave}}, {5, 370, 635, 475}},

    // During playback, left of the play area: the notice scrolls through its box (5, 360)-(115, 380);
    // under it the speed indicator's three pictures, each at 0.75 centred in its box, slowest first
    // (the current one lit).
    {Screen::Replay_playback, "the replay notice", "text_dat/game/replay_00.txt", 0, 64, "Replay",
     {{"Z", Z, "speed", Does::Speed}, {"Esc", Esc, "leave", Does::Leave}}, {5, 360, 115, 380}, true},
    {Screen::Replay_playback, "the normal speed", "dat/img/etc/replay_img_00.png", 0, 0, "1x", {}, {5, 385, 41, 415}},
    {Screen::Replay_playback, "the fast speed", "dat/img/etc/replay_img_01.png", 0, 0, "FAST", {}, {41, 385, 78, 415}},
    {Screen::Replay_playback, "the fastest speed", "dat/img/etc/replay_img_02.png", 0, 0, "MAX", {}, {78, 385, 115, 415}},
};

// The line as written: the lead, then each key and its words, two spaces apart. `fill` stands for
// "%s" in the lead (a series' own name).
inline std::string Keys(const Line& l) {
    std::string out;
    for (const Key& k : l.keys) {
        if (k.name == nullptr) break;
        if (!out.empty()) out += "  ";
        out += std::string(k.name) + (*k.words != 0 ? std::string(": ") + k.words : "");
    }
    return out;
}

inline std::string Text(const Line& l, const std::string& fill = "");

// The talks' second text: the keys in brackets.
inline std::string Talk_hint() {
    for (const Line& l : Lines)
        if (l.screen == Screen::Talk) return "(" + Text(l) + ")";
    return "";
}

inline std::string Text(const Line& l, const std::string& fill) {
    std::string out = l.lead;
    if (const auto at = out.find("%s"); at != std::string::npos) out.replace(at, 2, fill);
    const std::string keys = Keys(l);
    if (!out.empty() && !keys.empty()) out += "  ";
    return out + keys;
}

// The row of the table for this file and line (the first, for a picture two screens share).
inline const Line* Line_of(const std::string& file, int line) {
    for (const Line& l : Lines)
        if (file == l.file && line == l.line) return &l;
    return nullptr;
}

// The line of the table read from this file and line (the table's own "%s" form for a series).
inline std::string Text_of(const std::string& file, int line, const std::string& fill = "") {
    for (const Line& l : Lines)
        if (file == l.file && line == l.line) return Text(l, fill);
    return "(no help line)";
}

}  // namespace standin::help
