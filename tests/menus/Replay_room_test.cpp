/*
 * Drives the replay room frame by frame with held keys and checks it against real files on disk.
 * Data runs from a Replay_header through Write_slot into a slot file, then Enter(0) lists it and
 * playback copies it into the STG_set singleton; the save dialog, opened by Enter(1), goes the
 * other way, from the replay service's header and records to a file. Keys 0 and 3 move down and
 * up, 1 and 2 left and right, 4 decides, 5 cancels, 6 pauses. Slot numbers in file names start at
 * 1, while the cursor and the room's arrays start at 0, so slot 7 is index 6.
 */
#include "menus/Replay_room.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "platform/detail/Core.h"

namespace fs = std::filesystem;

namespace {

// The rooms are given the addresses of these two, so they live at namespace scope and outlast each
// room.
float strip_x = 640.0f, strip_y = 0.0f;

class Replay_room_test : public Menu_test {
protected:
    Replay_main& replay = Singleton<Replay_main>::Get();
    STG_set& set = Singleton<STG_set>::Get();

    // The replay service is one object for the whole process: without the reset, the header and
    // records of one test would still be there in the next.
    void TearDown() override {
        replay.Reset();
        Menu_test::TearDown();
    }

    static Replay_header Story(int stage) {
        Replay_header h;
        h.stage = stage;
        return h;
    }
    // Codes are ASCII minus 32, so 'A' (65) is stored as 33 and '!' as 1. The sixteen codes are
    // zeroed first because 0 stands for a space and a short name leaves the rest untouched.
    static void Name(Replay_header& h, const char* letters) {
        for (int i = 0; i < 16; ++i) h.name[i] = 0;
        for (int i = 0; letters[i] != 0 && i < 16; ++i) h.name[i] = letters[i] - 32;
    }
    // A replay file in slot n with the header and a few records, written by the replay service.
    void Write_slot(int n, const Replay_header& h, int records = 2, int capture = -1) {
        replay.run_header = h;
        replay.records.assign(static_cast<std::size_t>(records), Replay_input{});
        replay.capture = capture;
        // A failed ASSERT returns from this helper only, so the calling test would carry on
        // without its file.
        ASSERT_TRUE(replay.Save(n));
        // The caller frees its picture after the call, so the handle must not stay behind in the
        // shared service.
        replay.capture = -1;
    }
    // A missing file gives an empty vector, so two missing files would compare equal; check that
    // the first copy is not empty where that matters.
    static std::vector<char> Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    // One frame with the keys down, then one with them up, so that the next Press of the same key
    // counts as a new press. The room is thus two updates further on afterwards.
    static void Press(Replay_room& r, std::initializer_list<int> logical) {
        Hold(logical);
        r.Update();
        Hold();
        r.Update();
    }
    // Opens the dialog of a run whose replay may be kept, with records waiting to be saved.
    void Open_dialog(Replay_room& r, int records = 3) {
        // With after_run at 1 the dialog offers to save; 2 brings up only a notice. It must be set
        // before Enter.
        set.after_run = 1;
        replay.run_header = Replay_header{};
        replay.records.assign(static_cast<std::size_t>(records), Replay_input{});
        r.Enter(1);
        // Drops the sounds of opening, so a later Took_se hears just the test's own presses.
        Clear_se();
    }
};

// The practice flag decides how a stage reads: stage 8 is " EX+a" in a story run but "   08" in
// practice. A story run that ended at 5 shows the range from 1, "01~05".
TEST_F(Replay_room_test, StageTexts) {
    struct Case {
        int practice, stage;
        const wchar_t* text;
    };
    const Case cases[] = {
        {0, -1, L"C-Story"}, {0, -2, L"C-EX"}, {0, -3, L"C-EX_a"}, {0, 7, L"   EX"},
        {0, 8, L" EX+a"},    {0, 5, L"01~05"}, {1, 3, L"   03"},   {1, 8, L"   08"},
    };
    for (const Case& c : cases) {
        Replay_header h = Story(c.stage);
        h.practice = static_cast<std::uint8_t>(c.practice);
        EXPECT_EQ(Replay_room::Stage_text(h), c.text) << c.practice << " " << c.stage;
    }
}

TEST_F(Replay_room_test, EnterListsTheSlotsOnDisk) {
    Replay_header a = Story(-1);
    Name(a, "ABC");
    a.difficulty = 2;
    a.score = 1'234'567;
    a.date[1] = 3;
    a.date[2] = 9;
    a.upgrade_level[0] = 10;
    a.upgrade_level[5] = 3;
    a.upgrade_flag[0] = a.upgrade_flag[62] = 1;
    Write_slot(1, a);

    Replay_header b = Story(4);
    b.practice = 1;
    b.practice_boss = 5;
    b.date[1] = 12;
    b.date[2] = 31;
    const int capture = Gfx_Make_target(32, 24, 0);
    // No records at all, yet the slot must still be listed as present. The picture's handle is
    // freed right after, so the thumbnail found later can come only from the disk.
    Write_slot(7, b, 0, capture);
    Sys_Delete_handle(capture);

    Replay_header c = Story(8);
    Name(c, "ZZZZZZZZZZZZZZZZ");
    c.difficulty = 5;
    c.score = 999'999'999;
    c.date[1] = 1;
    c.date[2] = 2;
    for (auto& l : c.upgrade_level) l = 100;
    for (auto& f : c.upgrade_flag) f = 1;
    Write_slot(20, c);

    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    // The live handle count must be the same after the second Enter: a higher one would mean that
    // the first visit's thumbnail was not released.
    const std::size_t open = plat::handle_live_count();
    r.Enter(0);  // a second visit replaces the pictures of the first
    EXPECT_EQ(plat::handle_live_count(), open);

    int present = 0;
    for (int i = 0; i < 20; ++i) {
        const bool here = i == 0 || i == 6 || i == 19;
        present += r.slot[static_cast<std::size_t>(i)] == Replay_room::Slot::Present ? 1 : 0;
        if (!here) {
            EXPECT_EQ(r.slot[static_cast<std::size_t>(i)], Replay_room::Slot::Empty) << i;
            EXPECT_EQ(r.lv[static_cast<std::size_t>(i)], 0) << i;
            EXPECT_EQ(r.thumbnail[static_cast<std::size_t>(i)], -1) << i;
        }
    }
    EXPECT_EQ(present, 3);
    // Levels count one each and flags 25 each: 10 + 3 + 2 * 25 = 63, shown as "0063" at the end of
    // the line.
    EXPECT_EQ(r.lv[0], 10 + 3 + 2 * 25);
    EXPECT_EQ(r.lv[6], 0);
    // The largest total, with 38 levels at 100 and 63 flags set: 3800 + 1575 = 5375, which still
    // fits the four digits.
    EXPECT_EQ(r.lv[19], 38 * 100 + 63 * 25);
    EXPECT_EQ(r.thumbnail[0], -1);
    EXPECT_NE(r.thumbnail[6], -1);

    // The name is always 16 letters, a blank code a space.
    EXPECT_EQ(r.Slot_line(0, false),
              L"01/ABC" + std::wstring(13, L' ') + L"/ H/C-Story/001234567/03-09/0063");
    EXPECT_EQ(r.Slot_line(6, false), L"07/" + std::wstring(16, L' ') + L"/ E/   04/000000000/12-31/0000");
    EXPECT_EQ(r.Slot_line(19, false), L"20/ZZZZZZZZZZZZZZZZ/AB/ EX+a/999999999/01-02/5375");
    EXPECT_EQ(r.Slot_line(1, false), L"02/------------/---/-----/---------/-----/----");
    // The second argument widens the dashes of the third column from three to six.
    EXPECT_EQ(r.Slot_line(1, true), L"02/------------/------/-----/---------/-----/----");

    // The details and the thumbnail for every entry, EXIT included.
    for (int i = 0; i <= 20; ++i) {
        r.cursor = i;
        r.Draw();
    }
}

TEST_F(Replay_room_test, PlaybackTakesItsSettingsFromTheHeaderOnFrameSixty) {
    // The fields up to level go into the header; those from start_stage on are what STG_set must
    // hold afterwards. A story run that ended at 4 starts at stage 1, one that ended at 7, 8, -2
    // or -3 starts at 7 with extra on, and practice starts at its own stage. With all set, phase 3
    // turns into phase 0.
    struct Case {
        const char* name;
        int practice, stage, boss, phase, all, faction, table, level;
        int start_stage, stage_part, extra, practice_phase, all_phases, practice_table, practice_level;
    };
    // Kind 5 fights at stage 2, in stage part -1.
    const Case cases[] = {
        {"story to stage 7", 0, 7, -1, -1, 0, -1, -1, 1, 7, 0, 1, -1, 0, -1, 1},
        {"stage 8", 0, 8, -1, -1, 0, -1, -1, 1, 7, 0, 1, -1, 0, -1, 1},
        {"extra cleared", 0, -2, -1, -1, 0, -1, -1, 1, 7, 0, 1, -1, 0, -1, 1},
        {"stage 8 cleared", 0, -3, -1, -1, 0, -1, -1, 1, 7, 0, 1, -1, 0, -1, 1},
        {"story to stage 4", 0, 4, -1, -1, 0, -1, -1, 1, 1, 0, 0, -1, 0, -1, 1},
        {"story cleared", 0, -1, -1, -1, 0, -1, -1, 1, 1, 0, 0, -1, 0, -1, 1},
        {"boss phase", 1, 2, 5, 3, 0, -1, -1, 1, 2, -1, 0, 3, 0, -1, 1},
        {"boss whole fight", 1, 2, 5, 3, 1, -1, -1, 1, 2, -1, 0, 0, 1, -1, 1},
        {"enemy table", 1, 1, -1, -1, 0, 1, 4, 6, 1, 0, 0, -1, 0, 4, 6},
    };
    for (const Case& c : cases) {
        Replay_header h = Story(c.stage);
        h.practice = static_cast<std::uint8_t>(c.practice);
        h.practice_boss = c.boss;
        h.practice_phase = c.phase;
        h.all_phases = static_cast<std::uint8_t>(c.all);
        h.practice_faction = c.faction;
        h.practice_table = c.table;
        h.practice_level = c.level;
        h.difficulty = 3;
        h.ship1 = 4;
        h.ship2 = 5;
        h.ship3 = 3;
        h.seed = 424242;
        h.upgrade_level[9] = 40;
        Write_slot(1, h);
        // Values that playback has to replace, so a setting it forgot would show: extra 9 must
        // become 0 or 1, and tutorial 1 must become 0. Seed 1 also tells whether the header was
        // applied too early.
        set.seed = 1;
        set.extra = 9;
        set.practice_phase = -1;
        set.all_phases = 0;
        set.tutorial = 1;

        Replay_room r(&strip_x, &strip_y);
        r.Enter(0);
        Hold({4});
        r.Update();
        ASSERT_TRUE(r.chosen) << c.name;
        Hold();
        // The frame of the press does not count. These are updates 1 to 59, which must neither
        // start the run nor touch the settings; the single update below is the sixtieth.
        for (int f = 1; f < 60; ++f) r.Update();
        EXPECT_FALSE(r.start) << c.name;
        EXPECT_EQ(set.seed, 1) << c.name;
        r.Update();
        ASSERT_TRUE(r.start) << c.name;
        EXPECT_EQ(set.seed, 424242) << c.name;
        EXPECT_EQ(set.difficulty, 3) << c.name;
        EXPECT_EQ(set.ship1, 4) << c.name;
        EXPECT_EQ(set.ship2, 5) << c.name;
        EXPECT_EQ(set.ship3, 3) << c.name;
        EXPECT_EQ(set.tutorial, 0) << c.name;
        EXPECT_EQ(set.practice, c.practice) << c.name;
        EXPECT_EQ(set.start_stage, c.start_stage) << c.name;
        EXPECT_EQ(set.stage_part, c.stage_part) << c.name;
        EXPECT_EQ(set.extra, c.extra) << c.name;
        // Boss and table practice exclude each other: a boss run leaves the faction at -1, and a
        // table run leaves the boss at -1. Story runs have neither, so nothing is checked for
        // them.
        if (c.boss >= 0) {
            EXPECT_EQ(set.practice_boss, c.boss) << c.name;
            EXPECT_EQ(set.practice_phase, c.practice_phase) << c.name;
            EXPECT_EQ(set.all_phases, c.all_phases) << c.name;
            EXPECT_EQ(set.practice_faction, -1) << c.name;
        } else if (c.practice != 0) {
            EXPECT_EQ(set.practice_boss, -1) << c.name;
            EXPECT_EQ(set.practice_table, c.practice_table) << c.name;
            EXPECT_EQ(set.practice_level, c.practice_level) << c.name;
        }
        const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        EXPECT_EQ(up.level[9], 40) << c.name;
        // The total equals the one level set in the header, so no upgrades from elsewhere are
        // mixed in.
        EXPECT_EQ(up.Get_total_lv(), 40) << c.name;
    }
}

// Step 0 asks whether to save, 1 picks the slot, 2 asks about overwriting and 3 takes the name.
// Step 2 comes up only for a slot that holds a replay. Nothing is saved in this test, so slot 2
// must keep its bytes.
TEST_F(Replay_room_test, SaveDialogSteps) {
    Replay_header old = Story(3);
    Name(old, "OLD");
    Write_slot(2, old);
    const std::vector<char> old_bytes = Bytes(Replay_main::Data_path(2));
    Replay_room r(&strip_x, &strip_y);

    // No, pause and cancel on the question leave at once; a practice run goes back to its page.
    for (const int practice : {0, 1}) {
        for (const int key : {4, 5, 6}) {
            set.practice = static_cast<std::uint8_t>(practice);
            Open_dialog(r);
            // Decide leaves only from "no", whereas cancel and pause leave with the answer still
            // on "yes".
            if (key == 4) Press(r, {2});  // to "no"
            Press(r, {key});
            EXPECT_TRUE(r.back) << key;
            EXPECT_EQ(set.after_run, 0) << key;
            EXPECT_EQ(r.slide.x, practice != 0 ? 1920.0f : 0.0f) << key;
            EXPECT_TRUE(Took_se(1)) << key;
        }
    }
    // The loop ended with practice at 1.
    set.practice = 0;

    Open_dialog(r);
    Press(r, {4});
    ASSERT_EQ(r.save_step, 1);
    Press(r, {0});  // slot 2, which holds a replay
    Press(r, {4});
    ASSERT_EQ(r.save_step, 2);
    Press(r, {1});  // to "no"
    Clear_se();
    Press(r, {4});
    EXPECT_EQ(r.save_step, 1);
    EXPECT_TRUE(Took_se(2));
    // The cursor is still on slot 2, so this opens the overwrite question again.
    Press(r, {4});
    Press(r, {6});  // pause on the overwrite question
    EXPECT_EQ(r.save_step, 1);
    EXPECT_EQ(Bytes(Replay_main::Data_path(2)), old_bytes);
    EXPECT_FALSE(r.back);

    // The slot cursor wraps within the twenty slots.
    Press(r, {3});
    // From index 1 the first press up gives 0 and the second wraps to 19. The list opened by
    // Enter(0) goes one further, to EXIT at 20.
    Press(r, {3});
    EXPECT_EQ(r.cursor, 19);
    Press(r, {0});
    EXPECT_EQ(r.cursor, 0);
    Press(r, {4});  // slot 1 is empty: straight to the name
    EXPECT_EQ(r.save_step, 3);
    Press(r, {5});  // cancel with no letters
    EXPECT_EQ(r.save_step, 1);
    Press(r, {5});
    EXPECT_EQ(r.save_step, 0);

    // A broken answer value is reported and changes nothing.
    test_control::Clear_debug_log();
    // Set directly, since the answers reached by the keys are just yes and no.
    r.save_answer = 5;
    Press(r, {4});
    EXPECT_EQ(r.save_step, 0);
    const auto lines = test_control::Debug_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"リプレイ保存フラグが異常です"), lines.end());
    // So is a broken step, when drawn.
    r.save_step = 7;
    test_control::Clear_debug_log();
    r.Draw();
    // The log was cleared just before Draw, so the one line is Draw's own.
    EXPECT_EQ(test_control::Debug_lines().size(), 1u);

    // A run whose replay cannot be kept only shows the notice.
    set.after_run = 2;
    r.Enter(1);
    r.Draw();
    // A move key does not close the notice; decide does, and clears after_run.
    Press(r, {0});
    EXPECT_FALSE(r.back);
    Press(r, {4});
    EXPECT_TRUE(r.back);
    EXPECT_EQ(set.after_run, 0);
    r.Draw();  // the notice stays while the page slides away

    // Nor is a tutorial's replay offered, even when the run left it saveable.
    set.after_run = 1;
    // The tutorial flag wins over after_run 1, which would otherwise open the question.
    set.tutorial = 1;
    r.Enter(1);
    EXPECT_TRUE(r.notice);
    Press(r, {4});
    EXPECT_TRUE(r.back);
    EXPECT_EQ(set.after_run, 0);
    EXPECT_EQ(r.save_step, 0);
}

TEST_F(Replay_room_test, NameStopsAtSixteenLetters) {
    Replay_room r(&strip_x, &strip_y);
    Open_dialog(r);
    Press(r, {4});
    Press(r, {4});  // slot 1, empty
    ASSERT_EQ(r.save_step, 3);
    Press(r, {2});  // the cell (1, 0): '!'
    for (int i = 0; i < 15; ++i) Press(r, {4});
    EXPECT_EQ(r.length, 15);
    // With letters entered, cancel removes the last one and stays on the name; it goes back to the
    // slots only when the name is empty.
    Press(r, {5});  // cancel takes one back
    EXPECT_EQ(r.length, 14);
    EXPECT_EQ(r.name[14], 0);
    Press(r, {4});
    Press(r, {4});
    EXPECT_EQ(r.length, 16);
    // A full name puts the cursor on the finish cell.
    EXPECT_EQ(r.grid_column, 31);
    EXPECT_EQ(r.grid_row, 2);
    // A move and decide in one frame: the move may not take the cursor to a letter.
    Hold({2, 4});
    r.Update();
    Hold();
    EXPECT_EQ(r.length, 16);
    EXPECT_TRUE(r.back);
    EXPECT_EQ(set.after_run, 0);
    // Loading replaces the header and records in memory, so the checks below look at what was
    // written to the file.
    ASSERT_TRUE(replay.Load(1));
    for (int i = 0; i < 16; ++i) EXPECT_EQ(replay.run_header.name[i], 1) << i;
    EXPECT_EQ(replay.run_header.slot, 1);
    EXPECT_EQ(replay.records.size(), 3u);

    // Pause clears the name and goes back to the slot choice.
    Open_dialog(r);
    Press(r, {4});
    Press(r, {0});
    Press(r, {4});  // slot 2, empty
    ASSERT_EQ(r.save_step, 3);
    Press(r, {2});
    Press(r, {4});
    Press(r, {4});
    EXPECT_EQ(r.length, 2);
    r.Draw();
    Press(r, {6});
    EXPECT_EQ(r.save_step, 1);
    EXPECT_EQ(r.length, 0);
    EXPECT_EQ(r.name[0], 0);
    EXPECT_EQ(r.grid_column, 0);
}

TEST_F(Replay_room_test, DamagedFilesAreListedAndNeverPlayed) {
    fs::create_directories("replay_dat");
    std::ofstream(Replay_main::Data_path(1), std::ios::binary) << std::string(100, 'x');  // short
    Write_slot(2, Story(3));
    std::ofstream(Replay_main::Data_path(2), std::ios::binary | std::ios::app) << 'x';  // count disagrees
    struct Bad {
        int slot;
        // A plain function pointer is enough, as the lambdas in the table capture nothing.
        void (*spoil)(Replay_header&);
    };
    const Bad bad[] = {
        {3, [](Replay_header& h) { h.difficulty = 9; }},
        {4, [](Replay_header& h) { h.ship1 = 20; }},
        {5,
         [](Replay_header& h) {
             h.practice = 1;
             h.practice_boss = 45;
         }},
        {6, [](Replay_header& h) { std::fill(std::begin(h.version), std::end(h.version), u'v'); }},
        {8, [](Replay_header& h) { h.name[3] = 400; }},
    };
    for (const Bad& b : bad) {
        Replay_header h = Story(3);
        b.spoil(h);
        // Save accepts these headers, so it is the reading side that has to find the bad values.
        Write_slot(b.slot, h);
    }
    Write_slot(7, Story(3));

    Replay_room r(&strip_x, &strip_y);
    r.Enter(0);
    // Indices, not slot numbers: 6 is left out because slot 7 is the good file.
    for (int i : {0, 1, 2, 3, 4, 5, 7}) {
        EXPECT_EQ(r.slot[static_cast<std::size_t>(i)], Replay_room::Slot::Damaged) << i;
        EXPECT_EQ(r.thumbnail[static_cast<std::size_t>(i)], -1) << i;
        r.cursor = i;
        r.Draw();
    }
    EXPECT_EQ(r.Slot_line(0, false), L"01/**** DAMAGED ****");
    EXPECT_EQ(r.slot[6], Replay_room::Slot::Present);

    // Decide on a damaged slot is refused.
    r.cursor = 0;
    Clear_se();
    Press(r, {4});
    EXPECT_FALSE(r.chosen);
    EXPECT_TRUE(Took_se(2));

    // A slot that goes away between the list and the playback is refused too.
    r.cursor = 6;
    set.seed = 1;
    // Press already runs one update after the choice, so the sixty below reach the frame on which
    // playback would start.
    Press(r, {4});
    ASSERT_TRUE(r.chosen);
    fs::remove(Replay_main::Data_path(7));
    Clear_se();
    for (int f = 0; f < 60; ++f) r.Update();
    EXPECT_FALSE(r.chosen);
    EXPECT_FALSE(r.start);
    EXPECT_TRUE(Took_se(2));
    // The refused slot is marked anew, so the list no longer offers it.
    EXPECT_EQ(r.slot[6], Replay_room::Slot::Empty);
    EXPECT_EQ(set.seed, 1);
}

TEST_F(Replay_room_test, FailedSaveKeepsTheReplayAndTheOldSlot) {
    Replay_header old = Story(5);
    Name(old, "KEEP");
    const int old_capture = Gfx_Make_target(16, 16, 0);
    Write_slot(3, old, 2, old_capture);
    Sys_Delete_handle(old_capture);
    const std::vector<char> old_data = Bytes(Replay_main::Data_path(3));
    const std::vector<char> old_image = Bytes(Replay_main::Image_path(3));
    // Without this, a picture that was never written would pass the comparison after the failed
    // save.
    ASSERT_FALSE(old_image.empty());

    // The folder becomes read-only; where that does not stop writing (a privileged user), the
    // file the save writes first is blocked instead.
    fs::permissions("replay_dat", fs::perms::owner_read | fs::perms::owner_exec);
    // Tries a real write, because permission bits do not bind a privileged user.
    const bool blocked = !std::ofstream("replay_dat/probe").good();
    if (!blocked) {
        fs::remove("replay_dat/probe");
        // A directory under the temporary file's name cannot be opened for writing, so the save
        // fails at its first file.
        fs::create_directory(Replay_main::Data_path(3) + ".tmp");
    }

    Replay_room r(&strip_x, &strip_y);
    // Four records against the two in the old file, so the count shows which replay a later Load
    // finds.
    Open_dialog(r, 4);
    replay.capture = Gfx_Make_target(16, 16, 0);
    Press(r, {4});
    Press(r, {0});
    Press(r, {0});
    Press(r, {4});  // slot 3
    ASSERT_EQ(r.save_step, 2);
    Press(r, {4});  // overwrite
    ASSERT_EQ(r.save_step, 3);
    // Up from row 0 wraps to row 2, then left from column 0 wraps to column 31.
    Press(r, {3});
    Press(r, {1});  // the finish cell (31, 2)
    Clear_se();
    Press(r, {4});
    EXPECT_TRUE(r.save_failed);
    EXPECT_EQ(r.save_step, 1);
    EXPECT_FALSE(r.back);
    EXPECT_TRUE(Took_se(2));
    // The run is still waiting to be saved and its records are intact, so the player can try again
    // or pick another slot.
    EXPECT_EQ(set.after_run, 1);
    EXPECT_EQ(replay.records.size(), 4u);
    r.Draw();

    fs::permissions("replay_dat", fs::perms::owner_all);
    EXPECT_EQ(Bytes(Replay_main::Data_path(3)), old_data);
    EXPECT_EQ(Bytes(Replay_main::Image_path(3)), old_image);
    // Takes away the blocking directory, which would make the next save fail too. If the folder
    // was really read-only there is none, and remove just returns false.
    fs::remove(Replay_main::Data_path(3) + ".tmp");
    EXPECT_FALSE(fs::exists(Replay_main::Image_path(3) + ".tmp"));

    // With the folder writable again the same choice saves.
    Press(r, {4});
    Press(r, {4});
    ASSERT_EQ(r.save_step, 3);
    Press(r, {4});
    EXPECT_TRUE(r.back);
    EXPECT_EQ(set.after_run, 0);
    EXPECT_NE(Bytes(Replay_main::Data_path(3)), old_data);
    ASSERT_TRUE(replay.Load(3));
    EXPECT_EQ(replay.records.size(), 4u);
    Sys_Delete_handle(replay.capture);
    // The test made this picture and has just freed it; -1 keeps the dead handle out of the shared
    // service.
    replay.capture = -1;
}

}  // namespace
