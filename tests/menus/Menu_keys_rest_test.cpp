// Every key of the screens whose keys no other table presses one by one: the settings screen's
// options page, the replay room's list and its save dialog's slot choice, overwrite question and
// name, the upgrade screen's three cards, the music room, the achievement room and the score name
// entry. Each row starts a screen in one state, presses one key for a frame and releases it, and
// names what the press leaves: the cursor, value, page or step, the way out it asks for, the save
// and the one sound slot it asks for. A key the screen does not take is pressed too, where dropping
// or mixing up a key would otherwise pass. Last, the held keys of the lists no other test holds.
#include <string>
#include <utility>
#include <vector>

#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"
#include "menus/Achievement_room.h"
#include "menus/Config.h"
#include "menus/Music_room.h"
#include "menus/Replay_room.h"
#include "menus/Result_room.h"
#include "menus/Upgrade_room.h"

namespace {

enum Key { Down = 0, Left = 1, Right = 2, Up = 3, Decide = 4, Cancel = 5, Pause = 6, Slow = 7 };
constexpr int None = -1;  // no sound, or a value not looked at

class Menu_keys_rest : public Menu_test {
protected:
    // The one effect slot asked for since the last call: -1 none, -2 more than one. Clears them.
    static int Sound() {
        int found = None;
        const auto slots = static_cast<int>(Singleton<Sound_control>::Get().se.size());
        for (int s = 0; s < slots; ++s)
            if (Took_se(s)) found = found == None ? s : -2;
        return found;
    }
    // Where a Smooth_move was last started towards.
    static float Target_y(const Smooth_move& m) { return static_cast<float>(m.start_y - m.dist_y); }

    // A screen that leaves asks the strip back to x 0, sets its back flag and writes the save file
    // once; one that stays does none of these. Then the one sound it made.
    template <class Screen>
    void Expect_leaves(const Screen& screen, bool leaves, int sound) const {
        EXPECT_EQ(screen.back, leaves);
        EXPECT_EQ(screen.slide.pending, leaves);
        if (leaves) {
            EXPECT_EQ(screen.slide.x, 0.0f);
        }
        EXPECT_EQ(saves, leaves ? 1 : 0);
        EXPECT_EQ(Sound(), sound);
    }

    float strip_x = 640.0f, strip_y = 0.0f;
};

// The options page: up and down wrap over the seven rows; left and right move a volume by 2 within
// 0-255 on rows 0 and 1 only, with the tick of the first hold frame at a bound too; decide flips
// option A, B or C on rows 2-4, opens the pad page on row 5 and leaves on row 6, and does nothing on
// the volume rows; cancel and pause jump to row 6 and leave from it. Leaving slides to (0, 0), puts
// the volumes into the save record and writes the file; nothing else touches the record's volumes.
TEST_F(Menu_keys_rest, SettingsOptionsPageEveryKey) {
    struct Case {
        const char* name;
        int row, music, effect;  // before
        int key;
        int row_after, music_after, effect_after;
        char flipped;  // the option byte the press flips: 'A', 'B', 'C' or 0
        int page;
        bool leaves;
        int sound;
    };
    const Case cases[] = {
        {"row 0 down", 0, 100, 100, Down, 1, 100, 100, 0, 0, false, 0},
        {"row 0 up wraps to row 6", 0, 100, 100, Up, 6, 100, 100, 0, 0, false, 0},
        {"row 6 down wraps to row 0", 6, 100, 100, Down, 0, 100, 100, 0, 0, false, 0},
        {"row 6 up", 6, 100, 100, Up, 5, 100, 100, 0, 0, false, 0},
        // Music: 100 + 2, 100 - 2; 254 + 2 = 256 held at 255; 1 - 2 = -1 held at 0.
        {"music right", 0, 100, 100, Right, 0, 102, 100, 0, 0, false, 0},
        {"music left", 0, 100, 100, Left, 0, 98, 100, 0, 0, false, 0},
        {"music right to the top", 0, 254, 100, Right, 0, 255, 100, 0, 0, false, 0},
        {"music right at the top", 0, 255, 100, Right, 0, 255, 100, 0, 0, false, 0},
        {"music left to the bottom", 0, 1, 100, Left, 0, 0, 100, 0, 0, false, 0},
        {"music left at the bottom", 0, 0, 100, Left, 0, 0, 100, 0, 0, false, 0},
        // Effects: the same steps and bounds, the music left alone.
        {"effects right", 1, 100, 100, Right, 1, 100, 102, 0, 0, false, 0},
        {"effects left", 1, 100, 100, Left, 1, 100, 98, 0, 0, false, 0},
        {"effects right to the top", 1, 100, 254, Right, 1, 100, 255, 0, 0, false, 0},
        {"effects left at the bottom", 1, 100, 0, Left, 1, 100, 0, 0, 0, false, 0},
        // Left and right are no keys of the other rows, and decide none of the volume rows.
        {"option A right", 2, 100, 100, Right, 2, 100, 100, 0, 0, false, None},
        {"option B left", 3, 100, 100, Left, 3, 100, 100, 0, 0, false, None},
        {"pad row right", 5, 100, 100, Right, 5, 100, 100, 0, 0, false, None},
        {"leave row left", 6, 100, 100, Left, 6, 100, 100, 0, 0, false, None},
        {"music decide", 0, 100, 100, Decide, 0, 100, 100, 0, 0, false, None},
        {"effects decide", 1, 100, 100, Decide, 1, 100, 100, 0, 0, false, None},
        {"option A decide", 2, 100, 100, Decide, 2, 100, 100, 'A', 0, false, 1},
        {"option B decide", 3, 100, 100, Decide, 3, 100, 100, 'B', 0, false, 1},
        {"option C decide", 4, 100, 100, Decide, 4, 100, 100, 'C', 0, false, 1},
        {"pad row decide", 5, 100, 100, Decide, 5, 100, 100, 0, 1, false, 1},
        {"leave row decide", 6, 120, 60, Decide, 6, 120, 60, 0, 0, true, 1},
        // Cancel and pause: to the leave row from any other, and out from it, each with sound 2.
        {"music cancel", 0, 100, 100, Cancel, 6, 100, 100, 0, 0, false, 2},
        {"effects pause", 1, 100, 100, Pause, 6, 100, 100, 0, 0, false, 2},
        {"option B cancel", 3, 100, 100, Cancel, 6, 100, 100, 0, 0, false, 2},
        {"pad row pause", 5, 100, 100, Pause, 6, 100, 100, 0, 0, false, 2},
        {"leave row cancel", 6, 120, 60, Cancel, 6, 120, 60, 0, 0, true, 2},
        {"leave row pause", 6, 120, 60, Pause, 6, 120, 60, 0, 0, true, 2},
        // Slow is no key of the page.
        {"option A slow", 2, 100, 100, Slow, 2, 100, 100, 0, 0, false, None},
        {"leave row slow", 6, 100, 100, Slow, 6, 100, 100, 0, 0, false, None},
    };
    Sound_control& sound = Singleton<Sound_control>::Get();
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound.music_volume = c.music;
        sound.effect_volume = c.effect;
        r.bgm_volume = 7;
        r.se_volume = 9;
        r.option_toggle_5 = 0;  // A
        r.option_toggle_7 = 1;  // B
        r.option_toggle_6 = 0;  // C
        saves = 0;
        Config cfg(&strip_x, &strip_y);
        cfg.Load_text();
        cfg.option_cursor = c.row;
        Clear_se();
        Press(cfg, {c.key});
        EXPECT_EQ(cfg.option_cursor, c.row_after);
        EXPECT_EQ(sound.music_volume, c.music_after);
        EXPECT_EQ(sound.effect_volume, c.effect_after);
        EXPECT_EQ(r.option_toggle_5, c.flipped == 'A' ? 1 : 0);
        EXPECT_EQ(r.option_toggle_7, c.flipped == 'B' ? 0 : 1);
        EXPECT_EQ(r.option_toggle_6, c.flipped == 'C' ? 1 : 0);
        EXPECT_EQ(cfg.page, c.page);
        EXPECT_EQ(cfg.back, c.leaves);
        EXPECT_EQ(cfg.slide.pending, c.leaves || c.page == 1);
        if (cfg.slide.pending) {
            EXPECT_EQ(cfg.slide.x, c.page == 1 ? 1280.0f : 0.0f);
            EXPECT_EQ(cfg.slide.y, 0.0f);
        }
        EXPECT_EQ(saves, c.leaves ? 1 : 0);
        EXPECT_EQ(r.bgm_volume, c.leaves ? c.music_after : 7);
        EXPECT_EQ(r.se_volume, c.leaves ? c.effect_after : 9);
        EXPECT_EQ(Sound(), c.sound);
    }
}

class Replay_keys : public Menu_keys_rest {
protected:
    Replay_main& replay = Singleton<Replay_main>::Get();
    STG_set& set = Singleton<STG_set>::Get();

    void SetUp() override {
        Menu_keys_rest::SetUp();
        // Slot 1 holds a replay; slots 2-20 are empty.
        replay.run_header = Replay_header{};
        replay.run_header.stage = 3;
        replay.records.assign(2, Replay_input{});
        replay.capture = -1;
        ASSERT_TRUE(replay.Save(1));
    }
    void TearDown() override {
        replay.Reset();
        Menu_keys_rest::TearDown();
    }
};

// The list: up and down over slots 1-20 and EXIT (entry 20), wrapping, the list scrolled towards
// 25 x cursor over 10 frames; cancel and pause jump to EXIT, scrolled to 500 over 20 frames; decide
// chooses a present slot (the flash starts), does nothing on an empty one, and on EXIT decide, cancel
// and pause all leave to (0, 0). While a choice flashes no key acts. Left, right and slow are no keys.
TEST_F(Replay_keys, ListEveryKey) {
    enum State { Slot1, Slot2, Slot20, Exit, Chosen };
    struct Case {
        const char* name;
        State state;
        int key;
        int cursor;
        float target;  // the list's scroll target and its frames after the press
        int frames;
        bool chosen, leaves;
        int sound;
    };
    const Case cases[] = {
        // Before each press the scroll is bound for 25 x cursor over 10 frames (the entry's or the
        // key's that brought the cursor there), so a key that moves nothing leaves that.
        {"slot 1 up wraps to EXIT", Slot1, Up, 20, 500, 10, false, false, 0},
        {"slot 1 down", Slot1, Down, 1, 25, 10, false, false, 0},
        {"slot 1 left", Slot1, Left, 0, 0, 10, false, false, None},
        {"slot 1 right", Slot1, Right, 0, 0, 10, false, false, None},
        {"slot 1 slow", Slot1, Slow, 0, 0, 10, false, false, None},
        {"present slot decide", Slot1, Decide, 0, 0, 10, true, false, 1},
        {"slot 1 cancel", Slot1, Cancel, 20, 500, 20, false, false, 2},
        {"slot 1 pause", Slot1, Pause, 20, 500, 20, false, false, 2},
        {"empty slot decide", Slot2, Decide, 1, 25, 10, false, false, None},
        {"empty slot cancel", Slot2, Cancel, 20, 500, 20, false, false, 2},
        {"slot 20 down to EXIT", Slot20, Down, 20, 500, 10, false, false, 0},
        {"slot 20 up", Slot20, Up, 18, 450, 10, false, false, 0},
        {"slot 20 pause", Slot20, Pause, 20, 500, 20, false, false, 2},
        {"EXIT down wraps to slot 1", Exit, Down, 0, 0, 10, false, false, 0},
        {"EXIT up", Exit, Up, 19, 475, 10, false, false, 0},
        {"EXIT left", Exit, Left, 20, 500, 10, false, false, None},
        {"EXIT decide", Exit, Decide, 20, 500, 10, false, true, 2},
        {"EXIT cancel", Exit, Cancel, 20, 500, 10, false, true, 2},
        {"EXIT pause", Exit, Pause, 20, 500, 10, false, true, 2},
        {"flashing cancel", Chosen, Cancel, 0, 0, 10, true, false, None},
        {"flashing pause", Chosen, Pause, 0, 0, 10, true, false, None},
        {"flashing down", Chosen, Down, 0, 0, 10, true, false, None},
        {"flashing decide", Chosen, Decide, 0, 0, 10, true, false, None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Replay_room r(&strip_x, &strip_y);
        r.Enter(0);
        ASSERT_EQ(r.slot[0], Replay_room::Slot::Present);
        ASSERT_EQ(r.slot[1], Replay_room::Slot::Empty);
        switch (c.state) {
            case Slot1:
                break;
            case Slot2:
                Press(r, {Down});
                break;
            case Slot20:
                Press(r, {Up});
                Press(r, {Up});
                break;
            case Exit:
                Press(r, {Up});
                break;
            case Chosen:
                Press(r, {Decide});
                ASSERT_TRUE(r.chosen);
                break;
        }
        Clear_se();
        Press(r, {c.key});
        EXPECT_EQ(r.cursor, c.cursor);
        EXPECT_EQ(Target_y(r.mover), c.target);
        EXPECT_EQ(r.mover.n, c.frames);
        EXPECT_EQ(r.chosen, c.chosen);
        EXPECT_EQ(r.back, c.leaves);
        EXPECT_EQ(r.slide.pending, c.leaves);
        if (c.leaves) {
            EXPECT_EQ(r.slide.x, 0.0f);
        }
        EXPECT_FALSE(r.start);
        EXPECT_EQ(Sound(), c.sound);
    }
}

// The save dialog after a run: the question's up and down do nothing and left toggles the answer; on
// the slot choice up and down wrap within the twenty slots (never to EXIT), scrolled towards
// 25 x cursor over 20 frames, decide goes on to the overwrite question (a slot with a replay) or the
// name (an empty one), and cancel and pause go back to the question without a sound; on the
// overwrite question left and right toggle the answer, decide on yes goes on to the name, and cancel
// and pause go back to the slot choice with sound 2. No key of these leaves the dialog.
TEST_F(Replay_keys, SaveDialogSlotChoiceAndOverwriteEveryKey) {
    enum State { Question, Slot1, Slot2, Slot20, Overwrite };
    struct Case {
        const char* name;
        State state;
        int key;
        int step, cursor;
        float target;  // -1: the scroll not looked at
        int frames;
        int answer;  // the question's answer on step 0, the overwrite answer on step 2
        int sound;
    };
    const Case cases[] = {
        {"question up", Question, Up, 0, 0, -1, 0, 0, None},
        {"question down", Question, Down, 0, 0, -1, 0, 0, None},
        {"question left", Question, Left, 0, 0, -1, 0, 1, 0},
        {"question slow", Question, Slow, 0, 0, -1, 0, 0, None},
        // The slot choice opens bound for 25 x cursor: the entry's (0, 10 frames) or the move's.
        {"slot 1 up wraps to slot 20", Slot1, Up, 1, 19, 475, 20, 0, 0},
        {"slot 1 down", Slot1, Down, 1, 1, 25, 20, 0, 0},
        {"slot 20 down wraps to slot 1", Slot20, Down, 1, 0, 0, 20, 0, 0},
        {"slot 20 up", Slot20, Up, 1, 18, 450, 20, 0, 0},
        {"slot 1 left", Slot1, Left, 1, 0, 0, 10, 0, None},
        {"slot 1 right", Slot1, Right, 1, 0, 0, 10, 0, None},
        {"slot 1 slow", Slot1, Slow, 1, 0, 0, 10, 0, None},
        {"slot with a replay decide", Slot1, Decide, 2, 0, 0, 10, 0, 1},
        {"empty slot decide", Slot2, Decide, 3, 1, 25, 20, 0, 1},
        {"slot 1 cancel", Slot1, Cancel, 0, 0, 0, 10, 0, None},
        {"slot 1 pause", Slot1, Pause, 0, 0, 0, 10, 0, None},
        {"slot 2 cancel", Slot2, Cancel, 0, 1, 25, 20, 0, None},
        {"overwrite left", Overwrite, Left, 2, 0, -1, 0, 1, 0},
        {"overwrite right", Overwrite, Right, 2, 0, -1, 0, 1, 0},
        {"overwrite up", Overwrite, Up, 2, 0, -1, 0, 0, None},
        {"overwrite yes", Overwrite, Decide, 3, 0, -1, 0, 0, 1},
        {"overwrite cancel", Overwrite, Cancel, 1, 0, -1, 0, 0, 2},
        {"overwrite pause", Overwrite, Pause, 1, 0, -1, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.after_run = 1;
        replay.run_header = Replay_header{};
        replay.records.assign(3, Replay_input{});
        Replay_room r(&strip_x, &strip_y);
        r.Enter(1);
        ASSERT_FALSE(r.notice);
        if (c.state != Question) Press(r, {Decide});  // yes
        if (c.state == Slot2) Press(r, {Down});
        if (c.state == Slot20) Press(r, {Up});
        if (c.state == Overwrite) Press(r, {Decide});  // slot 1, which holds a replay
        ASSERT_EQ(r.save_step, c.state == Question ? 0 : c.state == Overwrite ? 2 : 1);
        Clear_se();
        Press(r, {c.key});
        EXPECT_EQ(r.save_step, c.step);
        EXPECT_EQ(r.cursor, c.cursor);
        if (c.target >= 0) {
            EXPECT_EQ(Target_y(r.mover), c.target);
            EXPECT_EQ(r.mover.n, c.frames);
        }
        EXPECT_EQ(c.state == Overwrite ? r.overwrite_answer : r.save_answer, c.answer);
        EXPECT_FALSE(r.back);
        EXPECT_FALSE(r.slide.pending);
        EXPECT_EQ(set.after_run, 1);
        EXPECT_EQ(Sound(), c.sound);
    }
}

// The save dialog's name, typed on a 32 x 3 grid: each direction wraps with sound 0; decide types
// the letter c + 32 r (sound 1), deletes on (30, 2), also with nothing to delete (sound 1 either way);
// cancel takes the last letter back, or with none goes back to the slot choice (sound 2); pause goes
// back to the slot choice with the name and the grid cursor cleared (sound 2). Slow is no key.
TEST_F(Replay_keys, SaveDialogNameEveryKey) {
    enum State { Empty_name, Two_letters, Delete_empty };
    struct Case {
        const char* name;
        State state;
        int key;
        int step, column, row, length;
        int last;  // the last letter's code - 32, -1 none
        int sound;
    };
    const Case cases[] = {
        {"up wraps to row 2", Empty_name, Up, 3, 0, 2, 0, None, 0},
        {"down", Empty_name, Down, 3, 0, 1, 0, None, 0},
        {"left wraps to column 31", Empty_name, Left, 3, 31, 0, 0, None, 0},
        {"right", Empty_name, Right, 3, 1, 0, 0, None, 0},
        {"slow", Empty_name, Slow, 3, 0, 0, 0, None, None},
        {"cancel with no letters", Empty_name, Cancel, 1, 0, 0, 0, None, 2},
        {"delete with no letters", Delete_empty, Decide, 3, 30, 2, 0, None, 1},
        // Two letters typed at (5, 1): 5 + 32 = 37.
        {"decide types", Two_letters, Decide, 3, 5, 1, 3, 37, 1},
        {"cancel takes one back", Two_letters, Cancel, 3, 5, 1, 1, 37, 2},
        {"pause clears the name", Two_letters, Pause, 1, 0, 0, 0, None, 2},
        {"down from row 1", Two_letters, Down, 3, 5, 2, 2, 37, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set.after_run = 1;
        replay.run_header = Replay_header{};
        replay.records.assign(3, Replay_input{});
        Replay_room r(&strip_x, &strip_y);
        r.Enter(1);
        Press(r, {Decide});  // yes
        Press(r, {Down});
        Press(r, {Decide});  // slot 2, empty
        ASSERT_EQ(r.save_step, 3);
        if (c.state == Two_letters) {
            r.grid_column = 5;
            r.grid_row = 1;
            Press(r, {Decide});
            Press(r, {Decide});
            ASSERT_EQ(r.length, 2);
        }
        if (c.state == Delete_empty) {
            r.grid_column = 30;
            r.grid_row = 2;
        }
        Clear_se();
        Press(r, {c.key});
        EXPECT_EQ(r.save_step, c.step);
        EXPECT_EQ(r.cursor, 1);
        EXPECT_EQ(r.grid_column, c.column);
        EXPECT_EQ(r.grid_row, c.row);
        EXPECT_EQ(r.length, c.length);
        if (c.length > 0) {
            EXPECT_EQ(r.name[static_cast<std::size_t>(c.length - 1)], c.last);
        }
        EXPECT_EQ(r.name[static_cast<std::size_t>(c.length)], 0);
        EXPECT_FALSE(r.back);
        EXPECT_EQ(set.after_run, 1);
        EXPECT_EQ(Sound(), c.sound);
    }
}

class Upgrade_keys : public Menu_keys_rest {
protected:
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
};

// The upgrade screen's cards, on kind 8 (open: bought level 12 in use, its first skill, flag 15,
// bought and on; skills 16 and 17 at thresholds 10 and 20 not bought, no money) and on kind 26 (first
// in the list, never defeated). Right and left turn the cards on an open kind only; up and down move
// within the card; decide switches the kind, buys a level or toggles a skill, or is refused; cancel
// and pause leave from every card.
TEST_F(Upgrade_keys, EveryKeyOfEachCard) {
    enum State { List8, List26, Level8, Skill8, Skill8_second };
    struct Case {
        const char* name;
        State state;
        int key;
        int panel, cursor, level, skill;  // level: the selected level
        int in_use;                       // kind 8's level in use in the record, -1 not looked at
        int flag15;                       // kind 8's first skill switched on
        bool leaves;
        int sound;
    };
    // Kind 8 is 6th in the list (place 5), between kind 13 (4) and kind 31 (6), neither bought.
    const Case cases[] = {
        {"list right", List8, Right, 1, 5, 12, 0, 12, 1, false, 0},
        {"list left", List8, Left, 2, 5, 12, 0, 12, 1, false, 0},
        {"list down", List8, Down, 0, 6, 0, 0, 12, 1, false, 0},
        {"list up", List8, Up, 0, 4, 0, 0, 12, 1, false, 0},
        // Everything of the kind is on: decide switches it all off.
        {"list decide", List8, Decide, 0, 5, 12, 0, 0, 0, false, 1},
        {"list cancel", List8, Cancel, 0, 5, 12, 0, 12, 1, true, 2},
        {"list pause", List8, Pause, 0, 5, 12, 0, 12, 1, true, 2},
        {"list slow", List8, Slow, 0, 5, 12, 0, 12, 1, false, None},
        // A closed kind turns no card, silently; decide does not ask whether the kind is open.
        {"closed kind right", List26, Right, 0, 0, 0, 0, 12, 1, false, None},
        {"closed kind left", List26, Left, 0, 0, 0, 0, 12, 1, false, None},
        {"closed kind decide", List26, Decide, 0, 0, 0, 0, 12, 1, false, 1},
        {"closed kind cancel", List26, Cancel, 0, 0, 0, 0, 12, 1, true, 2},
        // The level card: 12 + 1, 12 - 1; decide on the bought level itself buys nothing.
        {"level down", Level8, Down, 1, 5, 13, 0, None, 1, false, 0},
        {"level up", Level8, Up, 1, 5, 11, 0, None, 1, false, 0},
        {"level right", Level8, Right, 2, 5, 12, 0, 12, 1, false, 0},
        {"level left", Level8, Left, 0, 5, 12, 0, 12, 1, false, 0},
        {"level decide on the bought level", Level8, Decide, 1, 5, 12, 0, 12, 1, false, 2},
        {"level cancel", Level8, Cancel, 1, 5, 12, 0, 12, 1, true, 2},
        {"level pause", Level8, Pause, 1, 5, 12, 0, 12, 1, true, 2},
        // The skill card: three skills, wrapping.
        {"skill down", Skill8, Down, 2, 5, 12, 1, 12, 1, false, 0},
        {"skill up wraps to the third", Skill8, Up, 2, 5, 12, 2, 12, 1, false, 0},
        {"skill right", Skill8, Right, 0, 5, 12, 0, 12, 1, false, 0},
        {"skill left", Skill8, Left, 1, 5, 12, 0, 12, 1, false, 0},
        {"bought skill decide toggles it", Skill8, Decide, 2, 5, 12, 0, 12, 0, false, 1},
        {"skill pause", Skill8, Pause, 2, 5, 12, 0, 12, 1, true, 2},
        // The second skill is open (12 >= 10) but costs 3,750,000 with no money: refused.
        {"unpaid skill decide", Skill8_second, Decide, 2, 5, 12, 1, 12, 1, false, 2},
        // Leaving puts the skill cursor back on the first skill.
        {"second skill cancel", Skill8_second, Cancel, 2, 5, 12, 0, 12, 1, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Singleton<SAVE_dat>::Get().Set_defaults();
        rec.money = 0;
        rec.boss_defeated.fill(0);
        rec.boss_defeated[8] = 1;
        rec.bought_level[8] = 12;
        rec.upgrade_level[8] = 12;
        rec.bought_flag[15] = rec.upgrade_flag[15] = 1;
        saves = 0;
        Upgrade_room u(&strip_x, &strip_y);
        u.Enter();
        if (c.state != List26) {
            u.cursor = 5;
            u.Reset_level();
            ASSERT_EQ(u.Kind(), 8);
        }
        if (c.state == Level8) Press(u, {Right});
        if (c.state == Skill8 || c.state == Skill8_second) Press(u, {Left});
        if (c.state == Skill8_second) Press(u, {Down});
        Clear_se();
        Press(u, {c.key});
        EXPECT_EQ(u.panel, c.panel);
        EXPECT_EQ(u.cursor, c.cursor);
        EXPECT_EQ(u.selected_level, c.level);
        EXPECT_EQ(u.skill_cursor, c.skill);
        if (c.in_use >= 0) {
            EXPECT_EQ(rec.upgrade_level[8], c.in_use);
        }
        EXPECT_EQ(rec.bought_level[8], 12);
        EXPECT_EQ(rec.upgrade_flag[15], c.flag15);
        EXPECT_EQ(rec.money, 0);
        Expect_leaves(u, c.leaves, c.sound);
    }
}

// The music room: up and down wrap over the 54 tracks and EXIT, the list scrolled towards
// 30 x cursor over 10 frames, sound 0; decide plays a heard track (the info panel dropped in from 130
// towards 80), stops the playing one (the panel sent back to 130), arms an unheard one and plays it
// on the second decide, and leaves on EXIT; every decide but the stop starts the info fade again
// from 0. Bomb stops the music, sends the panel to 130 and disarms, and never leaves; pause jumps to
// EXIT (scrolled to 1620) and leaves from it. Decide and bomb on a track make no sound of their own;
// leaving makes sound 2, saves, and the music plays on.
TEST_F(Menu_keys_rest, MusicRoomEveryKey) {
    enum State { Track0, Track0_playing, Unheard3, Armed3, Exit, Exit_playing };
    struct Case {
        const char* name;
        State state;
        int key;
        int cursor;
        float target;  // the list scroll's target, -1 not looked at
        int playing;   // the track playing after the press, -1 none
        bool armed, heard3, leaves;
        int fade;     // the info fade, 200 before the press
        float panel;  // the info panel's target, -1 not looked at
        int sound;
    };
    const Case cases[] = {
        {"track 1 up wraps to EXIT", Track0, Up, 54, 1620, None, false, false, false, 200, -1, 0},
        {"track 1 down", Track0, Down, 1, 30, None, false, false, false, 200, -1, 0},
        {"track 1 left", Track0, Left, 0, -1, None, false, false, false, 200, -1, None},
        {"track 1 right", Track0, Right, 0, -1, None, false, false, false, 200, -1, None},
        {"heard track decide plays it", Track0, Decide, 0, -1, 0, false, false, false, 0, 80, None},
        {"silent track bomb", Track0, Cancel, 0, -1, None, false, false, false, 200, 130, None},
        {"track 1 pause jumps to EXIT", Track0, Pause, 54, 1620, None, false, false, false, 200, -1, 2},
        {"playing track decide stops it", Track0_playing, Decide, 0, -1, None, false, false, false, 200, 130,
         None},
        {"playing track bomb stops it", Track0_playing, Cancel, 0, -1, None, false, false, false, 200, 130,
         None},
        {"playing track down plays on", Track0_playing, Down, 1, 30, 0, false, false, false, 200, -1, 0},
        {"unheard track decide arms it", Unheard3, Decide, 3, -1, None, true, false, false, 0, 80, None},
        {"armed track decide plays it", Armed3, Decide, 3, -1, 3, false, true, false, 0, 80, None},
        {"armed track bomb disarms", Armed3, Cancel, 3, -1, None, false, false, false, 200, 130, None},
        {"EXIT down wraps to track 1", Exit, Down, 0, 0, None, false, false, false, 200, -1, 0},
        {"EXIT up", Exit, Up, 53, 1590, None, false, false, false, 200, -1, 0},
        {"EXIT decide", Exit, Decide, 54, -1, None, false, false, true, 0, -1, 2},
        {"EXIT pause", Exit, Pause, 54, -1, None, false, false, true, 200, -1, 2},
        {"EXIT bomb stays", Exit, Cancel, 54, -1, None, false, false, false, 200, 130, None},
        {"EXIT slow", Exit, Slow, 54, -1, None, false, false, false, 200, -1, None},
        {"leaving keeps the music", Exit_playing, Decide, 54, -1, 0, false, false, true, 0, -1, 2},
    };
    Sound_control& sound = Singleton<Sound_control>::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sound.Stop_bgm();
        Singleton<SAVE_dat>::Get().save_rec.music_heard.fill(0);
        saves = 0;
        Music_room m(&strip_x, &strip_y);
        m.Enter();
        ASSERT_EQ(m.heard[3], 0);
        if (c.state == Track0_playing || c.state == Exit_playing) Press(m, {Decide});
        if (c.state == Unheard3 || c.state == Armed3) m.cursor = 3;
        if (c.state == Armed3) Press(m, {Decide});
        if (c.state == Exit || c.state == Exit_playing) Press(m, {Up});
        ASSERT_EQ(m.armed, c.state == Armed3);
        m.info_fade = 200;
        Clear_se();
        Press(m, {c.key});
        EXPECT_EQ(m.cursor, c.cursor);
        if (c.target >= 0) {
            EXPECT_EQ(Target_y(m.scroll), c.target);
            EXPECT_EQ(m.scroll.n, 10);
        }
        EXPECT_EQ(sound.Is_bgm_playing(), c.playing != None);
        if (c.playing != None) {
            EXPECT_EQ(sound.current_track, c.playing);
        }
        EXPECT_EQ(m.armed, c.armed);
        EXPECT_EQ(m.heard[3] != 0, c.heard3);
        EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.music_heard[3] != 0, c.heard3);
        EXPECT_EQ(m.info_fade, c.fade);
        if (c.panel >= 0) {
            EXPECT_EQ(Target_y(m.panel), c.panel);
            EXPECT_EQ(m.panel.n, 10);
        }
        if (c.panel == 80) {
            EXPECT_EQ(m.panel.start_y, 130.0);  // placed at 130 first
        }
        Expect_leaves(m, c.leaves, c.sound);
    }
    sound.Stop_bgm();
}

// The achievement grid, 6 columns by 5 rows: each direction wraps within its row or column with
// sound 0; cancel and pause leave with a save and sound 2; decide and slow are no keys.
TEST_F(Menu_keys_rest, AchievementRoomEveryKey) {
    struct Case {
        const char* name;
        int column, row, key;
        int column_after, row_after;
        bool leaves;
        int sound;
    };
    const Case cases[] = {
        {"first up wraps to row 4", 0, 0, Up, 0, 4, false, 0},
        {"first down", 0, 0, Down, 0, 1, false, 0},
        {"first left wraps to column 5", 0, 0, Left, 5, 0, false, 0},
        {"first right", 0, 0, Right, 1, 0, false, 0},
        {"last down wraps to row 0", 5, 4, Down, 5, 0, false, 0},
        {"last right wraps to column 0", 5, 4, Right, 0, 4, false, 0},
        {"last up", 5, 4, Up, 5, 3, false, 0},
        {"last left", 5, 4, Left, 4, 4, false, 0},
        {"decide", 2, 3, Decide, 2, 3, false, None},
        {"slow", 2, 3, Slow, 2, 3, false, None},
        {"cancel", 2, 3, Cancel, 2, 3, true, 2},
        {"pause", 2, 3, Pause, 2, 3, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        saves = 0;
        Achievement_room a(&strip_x, &strip_y);
        a.Enter();
        a.column = c.column;
        a.row = c.row;
        Clear_se();
        Press(a, {c.key});
        EXPECT_EQ(a.column, c.column_after);
        EXPECT_EQ(a.row, c.row_after);
        Expect_leaves(a, c.leaves, c.sound);
    }
}

// The run's page after the fade: on a rank-in the letter grid (32 columns, 3 rows) wraps each way
// with sound 0; decide types the letter c + 32 r, deletes on (30, 2) and finishes on (31, 2), each
// with sound 1; cancel takes the last letter back with sound 2; pause is no key of it. On a rank-out
// decide and cancel go on to the table page (1280) with sound 2, and pause does nothing. The names
// are typed into the run's entry of the screen's table copy, which the run (950) enters at place 1.
TEST_F(Menu_keys_rest, ScoreNameEntryEveryKey) {
    enum State { Origin, Letters, Delete_cell, Finish_cell, Rank_out };
    struct Case {
        const char* name;
        State state;
        int key;
        int step, column, row, length;
        int last;  // the code of the last letter typed, -1 none
        int sound;
    };
    const int Name = Result_room::Name, Table = Result_room::Table;
    const Case cases[] = {
        {"origin up wraps to row 2", Origin, Up, Name, 0, 2, 0, None, 0},
        {"origin down", Origin, Down, Name, 0, 1, 0, None, 0},
        {"origin left wraps to column 31", Origin, Left, Name, 31, 0, 0, None, 0},
        {"origin right", Origin, Right, Name, 1, 0, 0, None, 0},
        {"origin pause", Origin, Pause, Name, 0, 0, 0, None, None},
        {"origin slow", Origin, Slow, Name, 0, 0, 0, None, None},
        {"no letter to cancel", Origin, Cancel, Name, 0, 0, 0, None, None},
        // Two letters typed at (5, 1): code 5 + 32 = 37.
        {"letter decide", Letters, Decide, Name, 5, 1, 3, 37, 1},
        {"letter cancel", Letters, Cancel, Name, 5, 1, 1, 37, 2},
        {"letter pause", Letters, Pause, Name, 5, 1, 2, 37, None},
        {"delete decide", Delete_cell, Decide, Name, 30, 2, 1, 37, 1},
        {"finish right wraps to column 0", Finish_cell, Right, Name, 0, 2, 2, 37, 0},
        {"finish down wraps to row 0", Finish_cell, Down, Name, 31, 0, 2, 37, 0},
        {"finish decide", Finish_cell, Decide, Table, 31, 2, 2, 37, 1},
        {"finish pause", Finish_cell, Pause, Name, 31, 2, 2, 37, None},
        {"rank out decide", Rank_out, Decide, Table, 0, 0, 0, None, 2},
        {"rank out cancel", Rank_out, Cancel, Table, 0, 0, 0, None, 2},
        {"rank out pause", Rank_out, Pause, Name, 0, 0, 0, None, None},
        {"rank out up", Rank_out, Up, Name, 0, 0, 0, None, None},
        {"rank out left", Rank_out, Left, Name, 0, 0, 0, None, None},
    };
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    auto& table = rec.score_tables[static_cast<std::size_t>(SAVE_dat::Score_table_index(0, 1, 2, 0))];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (int i = 0; i < 10; ++i) table.entries[static_cast<std::size_t>(i)].score = 1000 - 100 * i;
        Set_run_result(c.state == Rank_out ? 100 : 950);  // 100 ties the last entry: out
        strip_x = 1920.0f;
        Result_room r(&strip_x, &strip_y);
        ASSERT_EQ(r.rank_in, c.state != Rank_out);
        Idle(r, 121);  // the fade from the run
        ASSERT_EQ(r.fade_state, 2);
        if (c.state != Origin && c.state != Rank_out) {
            r.grid_c = 5;
            r.grid_r = 1;
            Press(r, {Decide});
            Press(r, {Decide});
            ASSERT_EQ(r.name_length, 2);
        }
        if (c.state == Delete_cell || c.state == Finish_cell) {
            r.grid_c = c.state == Delete_cell ? 30 : 31;
            r.grid_r = 2;
        }
        Clear_se();
        r.slide.pending = false;
        Press(r, {c.key});
        EXPECT_EQ(r.step, c.step);
        if (c.state != Rank_out) {
            EXPECT_EQ(r.grid_c, c.column);
            EXPECT_EQ(r.grid_r, c.row);
        }
        EXPECT_EQ(r.name_length, c.length);
        if (r.rank_in) {
            ASSERT_EQ(r.rank, 1);
            const auto& name = r.Named_entry()->name;
            if (c.length > 0) {
                EXPECT_EQ(name[static_cast<std::size_t>(c.length - 1)], c.last);
            }
            EXPECT_EQ(name[static_cast<std::size_t>(c.length)], 0);  // the letter taken back is blank
        }
        EXPECT_EQ(r.slide.pending, c.step == Table);
        if (c.step == Table) {
            EXPECT_EQ(r.slide.x, 1280.0f);
        }
        EXPECT_FALSE(r.done);
        EXPECT_EQ(Sound(), c.sound);
    }
}

// Held keys: the hold frames at which each list moves, from its rule (the first frame, then above 20
// on the rule's multiple): the upgrade screen's cards and skill card every fifth (25, 30, 35), the
// music room's list every fifth, down from EXIT wrapping to track 1, the achievement grid every tenth
// (30, 40).
TEST_F(Menu_keys_rest, HeldKeysRepeat) {
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    rec.boss_defeated[8] = 1;
    // (hold frame, value after that frame's update) for each frame on which the value changed.
    using Moves = std::vector<std::pair<int, int>>;
    auto hold = [](int key, int frames, auto update, auto value) {
        Moves moves;
        Hold();
        update();
        for (int f = 1; f <= frames; ++f) {
            const int before = value();
            Hold({key});
            update();
            if (value() != before) moves.emplace_back(f, value());
        }
        Hold();
        update();
        return moves;
    };
    {
        SCOPED_TRACE("upgrade cards, right on kind 8");
        Upgrade_room u(&strip_x, &strip_y);
        u.Enter();
        u.cursor = 5;
        u.Reset_level();
        const auto moves = hold(
            Right, 35, [&] { u.Update(); }, [&] { return u.panel; });
        EXPECT_EQ(moves, (Moves{{1, 1}, {25, 2}, {30, 0}, {35, 1}}));
        SCOPED_TRACE("upgrade skill card, down over kind 8's three skills");
        u.panel = 2;
        const auto skills = hold(
            Down, 35, [&] { u.Update(); }, [&] { return u.skill_cursor; });
        EXPECT_EQ(skills, (Moves{{1, 1}, {25, 2}, {30, 0}, {35, 1}}));
    }
    {
        SCOPED_TRACE("music room, down from EXIT");
        Music_room m(&strip_x, &strip_y);
        m.Enter();
        m.cursor = Music_room::exit_entry;
        const auto moves = hold(
            Down, 35, [&] { m.Update(); }, [&] { return m.cursor; });
        EXPECT_EQ(moves, (Moves{{1, 0}, {25, 1}, {30, 2}, {35, 3}}));
    }
    {
        SCOPED_TRACE("achievement grid, down and right");
        Achievement_room a(&strip_x, &strip_y);
        a.Enter();
        const auto rows = hold(
            Down, 40, [&] { a.Update(); }, [&] { return a.row; });
        EXPECT_EQ(rows, (Moves{{1, 1}, {30, 2}, {40, 3}}));
        a.column = 4;
        const auto columns = hold(
            Right, 40, [&] { a.Update(); }, [&] { return a.column; });
        EXPECT_EQ(columns, (Moves{{1, 5}, {30, 0}, {40, 1}}));
    }
}

}  // namespace
