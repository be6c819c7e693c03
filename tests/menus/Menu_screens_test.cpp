/*
 * Drives the menu text helpers and the config, music and achievement screens frame by frame and
 * compares the results with values worked out by hand. A frame is one Hold of button numbers
 * followed by one update call, and a frame with nothing held ends a press, so that the next press
 * of the same button counts from hold frame 1. The screens work on the singletons for the save
 * record, sound and controller, which the tests set up beforehand and read back afterwards. Texts
 * and models that a screen reads must be in place before its constructor, Enter or Load_text runs.
 */
#include <array>
#include <filesystem>
#include <fstream>
#include <vector>

#include "Menu_fixture.h"
#include "data/Boss_info.h"
#include "menus/Achievement_room.h"
#include "menus/Config.h"
#include "menus/Music_room.h"
#include "platform/Mdl.h"
#include "platform/detail/Core.h"
#include "platform/detail/Model.h"

namespace {

// Every screen built below takes the addresses of these two, so they must outlive them all. The
// tests leave them at 640 and 0; one that moved the strip would have to put it back for those that
// run after it.
float strip_x = 640.0f, strip_y = 0.0f;

using Menu_text = Menu_test;

// The lines come from text files, so a conversion in them is filled only when it fits the values
// given in kind, order and number. Otherwise the whole line comes back unchanged, which keeps a
// mistyped file from reading arguments that are not there.
TEST_F(Menu_text, FileLinesAreDataNotFormats) {
    struct Case {
        const wchar_t* line;
        int value;
        const wchar_t* shown;
    };
    // Where the line fits, the usual printf rules hold: the width in %03d includes the sign, so -7
    // gives -07 and not -007.
    const Case cases[] = {
        {L"Music %d%%", 50, L"Music 50%"},
        {L"[%3d]", 7, L"[  7]"},
        {L"[%-3d]", 7, L"[7  ]"},
        {L"%03d", -7, L"-07"},
        {L"%+d", 7, L"+7"},
        {L"Volume", 50, L"Volume"},        // no place for the value: shown as it stands
        {L"%s here", 50, L"%s here"},      // a text where a number is given
        {L"%d and %d", 50, L"%d and %d"},  // two places for one value
        {L"%n%d", 50, L"%n%d"},            // a conversion we never take
        {L"%999d", 5, L"%999d"},           // a width out of reason
        {L"50%", 50, L"50%"},              // a lone percent sign at the end
    };
    for (const Case& c : cases) EXPECT_EQ(menu::Format_line(c.line, {c.value}), c.shown) << c.line;
    // With no value for its %d the line is refused as a whole, so even the doubled percent sign
    // stays doubled; the next line has no conversion left unfilled, and there %% shrinks to one
    // sign.
    EXPECT_EQ(menu::Format_line(L"100%% %d", {}), L"100%% %d");
    EXPECT_EQ(menu::Format_line(L"100%%", {}), L"100%");
    EXPECT_EQ(menu::Format_line(L"%02d:%s", {3, L"Title"}), L"03:Title");
    // The values are a number and then a text, so the same two conversions in the other order do
    // not match and the line is left alone.
    EXPECT_EQ(menu::Format_line(L"%s:%02d", {3, L"Title"}), L"%s:%02d");
}

// The argument is the hold frame. Frame 1 fires, then nothing up to and including 20, then the
// multiples of the step, which is 10 unless given: 20 is a multiple of both steps and is still
// left out, so step 5 begins at 25 and step 10 at 30.
TEST_F(Menu_text, RepeatRule) {
    std::vector<int> at10, at5;
    for (int c = 0; c <= 50; ++c) {
        if (menu::Repeats(c)) at10.push_back(c);
        if (menu::Repeats(c, 5)) at5.push_back(c);
    }
    EXPECT_EQ(at10, (std::vector<int>{1, 30, 40, 50}));
    EXPECT_EQ(at5, (std::vector<int>{1, 25, 30, 35, 40, 45, 50}));
}

// A numbered series is asked for from 00 up, one file a handle, and a missing picture leaves -1.
TEST_F(Menu_text, SeriesLoadsInNumberOrder) {
    test_control::Record_files(true);
    std::array<int, 12> handles;
    // Filled with a value that is neither a handle expected here nor -1, so the -1s checked at the
    // end must have been written by the loading.
    handles.fill(7);
    menu::Load_series(handles, L"dat/img/op/series_%02d.png");
    // The list is taken while recording is still on, before the next line switches it off.
    std::vector<std::wstring> asked = test_control::Missing_files();
    test_control::Record_files(false);
    std::vector<std::wstring> expected;
    for (const wchar_t* n :
         {L"00", L"01", L"02", L"03", L"04", L"05", L"06", L"07", L"08", L"09", L"10", L"11"})
        expected.push_back(std::wstring(L"dat/img/op/series_") + n + L".png");
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(handles, (std::array<int, 12>{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}));
}

using Config_screen = Menu_test;

TEST_F(Config_screen, VolumeRampsWhileHeldAndIsSavedOnLeaving) {
    // The byte order mark at the head of the file must not reach the first row; the text checked
    // below starts at the M.
    files.Add(L"text_dat/config/etc_text.txt", u"\uFEFFMusic %d%%\nEffects %d%%\n");
    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.music_volume = 200;
    sound.effect_volume = 0;
    Config c(&strip_x, &strip_y);
    c.Load_text();
    EXPECT_STREQ(c.text[0].data(), L"Music %d%%");
    // Integer division: 200 * 100 / 255 = 20000 / 255 = 78.4, shown as 78.
    EXPECT_EQ(menu::Format_line(c.text[0].data(), {sound.music_volume * 100 / 255}), L"Music 78%");
    // Drops sounds from before the loop, so that a tick noted at frame 1 belongs to frame 1.
    Clear_se();
    std::vector<int> volume, ticks;
    for (int f = 1; f <= 50; ++f) {
        Hold({2});
        c.Update_main();
        volume.push_back(sound.music_volume);
        if (Took_se(0)) ticks.push_back(f);
    }
    // +2 at hold frame 1, then every frame from 21 on, up to 255.
    EXPECT_EQ(volume[0], 202);
    // The index is the hold frame less one. Frame 20 still shows 202, frame 21 gives 204, and
    // frame n from there 204 + 2 * (n - 21): 252 at frame 45, 254 at frame 46. Frame 47 would
    // reach 256 and is held at 255.
    EXPECT_EQ(volume[19], 202);
    EXPECT_EQ(volume[20], 204);
    EXPECT_EQ(volume[44], 252);
    EXPECT_EQ(volume[45], 254);
    EXPECT_EQ(volume[46], 255);
    EXPECT_EQ(volume[49], 255);
    // The tick follows the hold and not the change of volume: every fourth frame from 21, and
    // still at 49, when the volume has been at 255 for two frames.
    EXPECT_EQ(ticks, (std::vector<int>{1, 21, 25, 29, 33, 37, 41, 45, 49}));
    // The effects row: left from 0 stays at 0.
    Hold();
    // An empty frame ends the long hold of right. Then 0 moves down to the effects row and 1 is
    // left; these are different buttons, so no empty frame is needed between them.
    c.Update_main();
    Hold({0});
    c.Update_main();
    Hold({1});
    c.Update_main();
    EXPECT_EQ(sound.effect_volume, 0);
    EXPECT_EQ(sound.music_volume, 255);

    // Cancel on another row goes to the leave row; a second one leaves with a save.
    Hold({5});
    c.Update_main();
    // The first cancel only moves the cursor, with neither the leave flag nor a save. The second
    // press uses button 6 in place of 5, so both count as cancel here.
    EXPECT_EQ(c.option_cursor, 6);
    EXPECT_FALSE(c.back);
    EXPECT_EQ(saves, 0);
    Hold();
    c.Update_main();
    Hold({6});
    c.Update_main();
    EXPECT_TRUE(c.back);
    EXPECT_TRUE(c.slide.pending);
    EXPECT_EQ(c.slide.x, 0.0f);
    EXPECT_EQ(saves, 1);
    const Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    // The ramp changed only the sound control's volumes; leaving is what carries them into the
    // save record.
    EXPECT_EQ(r.bgm_volume, 255);
    EXPECT_EQ(r.se_volume, 0);
}

TEST_F(Config_screen, OptionRowsFlipTheirBytes) {
    Config c(&strip_x, &strip_y);
    c.Load_text();
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    // Read before any press, so the test holds whatever the record starts with: zero must become 1
    // and anything else 0.
    const std::uint8_t a = r.option_toggle_5, b = r.option_toggle_7, cc = r.option_toggle_6;
    for (int row : {2, 3, 4}) {
        c.option_cursor = row;
        Hold({4});
        c.Update_main();
        Hold();
        c.Update_main();
    }
    EXPECT_EQ(r.option_toggle_5, a ? 0 : 1);   // option A
    EXPECT_EQ(r.option_toggle_7, b ? 0 : 1);   // option B
    EXPECT_EQ(r.option_toggle_6, cc ? 0 : 1);  // option C, the full-name toggle
    c.option_cursor = 5;
    Hold({4});
    c.Update_main();
    // Opening the pad page sets the slide to 1280, where leaving the screen sets it to 0. The
    // page's input is handled by Update_key, so the test calls that from here on in place of
    // Update_main.
    EXPECT_EQ(c.page, 1);
    EXPECT_EQ(c.slide.x, 1280.0f);
    Hold();
    c.Update_key();
    Hold({5});
    c.Update_key();  // cancel does nothing on the pad page
    EXPECT_EQ(c.page, 1);
    EXPECT_FALSE(c.back);
}

TEST_F(Config_screen, PadRowsTakeTheFirstButtonPressed) {
    struct Case {
        const char* name;
        int row, held_bits;
        std::array<std::int32_t, 8> map;  // logical 0-7 afterwards
        bool sound;
    };
    // Index is the logical button, value the physical one. The last two are crossed: logical 6
    // sits on button 7 and logical 7 on button 6.
    const std::array<std::int32_t, 8> defaults{0, 1, 2, 3, 4, 5, 7, 6};
    // Rows 0 to 3 stand for logical 4, 5, 7 and 6, and bit n of held_bits is physical button n.
    // Taking a button that another row owns swaps the two: bomb (logical 5, on 5) takes 4, so shot
    // gets 5. A free button such as 9 or 12 just replaces the old one, and the row's own button is
    // passed over in the search.
    const Case cases[] = {
        {"bomb takes the shot button", 1, 1 << 4, {0, 1, 2, 3, 5, 4, 7, 6}, true},
        {"shot keeps its own, takes the next", 0, (1 << 4) | (1 << 9), {0, 1, 2, 3, 9, 5, 7, 6}, true},
        {"slow takes a free button", 2, 1 << 12, {0, 1, 2, 3, 4, 5, 7, 12}, true},
        {"pause and slow swap", 3, 1 << 6, {0, 1, 2, 3, 4, 5, 6, 7}, true},
        {"directions never assign", 1, 0xF, defaults, false},
        {"a held own button is no change", 1, 1 << 5, defaults, false},
    };
    for (const Case& c : cases) {
        // The cases change both the saved map and the live one, so both go back to the defaults
        // before the next case.
        Singleton<SAVE_dat>::Get().Reset_pad();
        Singleton<Controller>::Get().Reset();
        Config cfg(&strip_x, &strip_y);
        cfg.Load_text();
        cfg.page = 1;
        cfg.button_cursor = c.row;
        Clear_se();
        test_control::Set_pad(c.held_bits);
        cfg.Update_key();
        const Controller& pad = Singleton<Controller>::Get();
        const Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        for (std::size_t l = 0; l < 8; ++l) {
            // The live map and the saved map must change together, or the new buttons would be
            // lost or come into force only later.
            EXPECT_EQ(pad.button_map[l], c.map[l]) << c.name << " logical " << l;
            EXPECT_EQ(r.pad_map[l], c.map[l]) << c.name << " saved " << l;
        }
        EXPECT_EQ(Took_se(1), c.sound) << c.name;
    }
    // Holding decide on the reset row resets on every frame of the hold.
    Config cfg(&strip_x, &strip_y);
    cfg.Load_text();
    cfg.page = 1;
    cfg.button_cursor = 4;
    Singleton<SAVE_dat>::Get().Set_pad(4, 9);
    Singleton<Controller>::Get().Reset();
    for (int f = 0; f < 3; ++f) {
        // Logical 5 is spoiled again on each pass; without that, frames 2 and 3 would pass on what
        // frame 1 had already reset.
        Singleton<SAVE_dat>::Get().Set_pad(5, 11);
        Hold({4});
        cfg.Update_key();
        EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.pad_map[5], 5) << f;
        EXPECT_EQ(Singleton<Controller>::Get().button_map[4], 4) << f;
        EXPECT_TRUE(Took_se(1)) << f;
    }
    test_control::Set_pad(0);
}

TEST_F(Config_screen, MissingTextLogsAndRowsStayEmpty) {
    Config c(&strip_x, &strip_y);
    c.Load_text();
    const auto lines = test_control::Debug_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::wstring(L"read_error:etc_text")), 1);
    EXPECT_EQ(c.text[0][0], 0);
    // Nothing is compared after this call: the point is that drawing copes with rows that are
    // empty strings.
    c.Draw();
}

using Music_room_screen = Menu_test;

// An unheard track needs two presses of decide, the first only arming it. Once heard, a single
// press starts or stops it. The texts are read in the constructor, so the file is added before the
// room is built.
TEST_F(Music_room_screen, UnheardTrackArmsThenPlays) {
    files.Add(L"text_dat/music/bgm_text_STAGE_03.txt", u"\uFEFFThird\nabout it\n");
    Sound_control& sound = Singleton<Sound_control>::Get();
    Music_room m(&strip_x, &strip_y);
    EXPECT_STREQ(m.texts[3][0].data(), L"Third");
    EXPECT_EQ(m.texts[3][1][0], 0);  // block line 1 stays empty
    EXPECT_STREQ(m.texts[3][2].data(), L"about it");
    EXPECT_EQ(m.heard[0], 1);
    EXPECT_EQ(m.heard[51], 1);
    EXPECT_EQ(m.heard[54], 1);
    EXPECT_EQ(m.heard[3], 0);
    m.Enter();
    m.cursor = 3;
    Hold({4});
    m.Update();
    EXPECT_TRUE(m.armed);
    EXPECT_EQ(m.shown, 3);
    EXPECT_FALSE(sound.Is_bgm_playing());
    Hold();
    m.Update();
    Hold({4});
    m.Update();
    EXPECT_FALSE(m.armed);
    EXPECT_EQ(m.heard[3], 1);
    // The mark enters the record as soon as the track plays, but no save is made then: the count
    // checked at the end is 1, from leaving.
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.music_heard[3], 1);
    EXPECT_TRUE(sound.Is_bgm_playing());
    EXPECT_EQ(sound.current_track, 3);
    // Decide on the playing track stops it; again starts it.
    Hold();
    m.Update();
    Hold({4});
    m.Update();
    EXPECT_FALSE(sound.Is_bgm_playing());
    Hold();
    m.Update();
    Hold({4});
    m.Update();
    EXPECT_TRUE(sound.Is_bgm_playing());
    // Bomb stops the music and stays; pause jumps to EXIT, and again leaves with a save.
    Hold({5});
    m.Update();
    EXPECT_FALSE(sound.Is_bgm_playing());
    EXPECT_FALSE(m.back);
    Hold({6});
    m.Update();
    EXPECT_EQ(m.cursor, Music_room::exit_entry);
    EXPECT_FALSE(m.back);
    Hold();
    m.Update();
    Hold({6});
    m.Update();
    EXPECT_TRUE(m.back);
    EXPECT_EQ(saves, 1);
}

TEST_F(Music_room_screen, ListStaysInsideTheTracks) {
    // The window runs from 5 entries above the cursor to 14 below, cut to 0 and 53. Cursor 20
    // gives 15 to 34; cursor 0 would give -5 and is cut to 0; cursor 54 would give 68 and is cut
    // to 53.
    EXPECT_EQ(Music_room::First_drawn(0), 0);
    EXPECT_EQ(Music_room::Last_drawn(0), 14);
    EXPECT_EQ(Music_room::First_drawn(54), 49);
    EXPECT_EQ(Music_room::Last_drawn(54), 53);
    EXPECT_EQ(Music_room::First_drawn(20), 15);
    EXPECT_EQ(Music_room::Last_drawn(20), 34);
    Music_room m(&strip_x, &strip_y);
    m.Enter();
    std::vector<int> moved_at;
    for (int f = 1; f <= 35; ++f) {
        const int before = m.cursor;
        Hold({3});
        m.Update();
        if (m.cursor != before) moved_at.push_back(f);
        m.Draw();
    }
    EXPECT_EQ(moved_at, (std::vector<int>{1, 25, 30, 35}));
    // Four moves: 0 to 54, which is EXIT, then 53, 52 and 51.
    EXPECT_EQ(m.cursor, 51);  // up from entry 0 wraps to EXIT first
}

using Achievement_screen = Menu_test;

TEST_F(Achievement_screen, ProgressFromOneSave) {
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    r.achi_flag.fill(0);
    for (int n : {3, 12, 14, 29}) r.achi_flag[static_cast<std::size_t>(n)] = 1;
    r.boss_flag_c.fill(0);
    // Kinds 0 and 37 are the two ends of the 38 counted, so a loop one short at either end would
    // show.
    r.boss_flag_c[0] = r.boss_flag_c[37] = r.boss_flag_c[5] = 1;
    for (auto& t : r.phase_stats)
        for (auto& k : t)
            for (auto& d : k) d.fill(0);
    // The indices are table, kind, difficulty and phase. This entry and the next are both phase 0
    // of kind 0, in other tables and difficulties, so they count as one; with phase 1 of kind 2
    // the total is 2.
    r.phase_stats[1][0][2][0] = 1;  // counted
    r.phase_stats[3][0][5][0] = 4;  // the same phase again: once
    r.phase_stats[5][2][3][1] = 1;  // counted
    r.phase_stats[0][4][2][0] = 1;  // table 0: not counted
    r.phase_stats[1][6][1][0] = 1;  // difficulty 1: not counted
    for (auto& t : r.boss_stats)
        for (auto& k : t) k.fill(0);
    // Here the indices are table, kind and difficulty. Table 5 does not count for these, though it
    // does for the phases above.
    r.boss_stats[1][7][4] = 2;
    r.boss_stats[3][8][2] = 1;
    r.boss_stats[5][9][2] = 1;   // table 5: not counted
    r.boss_stats[1][10][0] = 1;  // difficulty 0: not counted
    r.ending_seen.fill(0);
    r.ending_seen[3] = r.ending_seen[5] = 1;  // group 1: two of three
    r.bought_flag.fill(0);
    r.bought_flag[0] = r.bought_flag[62] = 1;
    r.money = 1234;
    r.kill_count = 77;
    // The goal is summed from the boss table, so this case follows a change in the number of
    // phases.
    int phases = 0;
    for (int k = 0; k < Saved_boss_kinds; ++k)
        phases += Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(k)].phase_count;

    struct Case {
        int n, goal, present;
    };
    // Each case is a number, its goal and the present count. Numbers outside the list, 30 and -1,
    // give 0 for both. Number 29 counts the four raised flags, its own among them.
    const Case cases[] = {
        {0, 1, 0},   {3, 1, 1},  {25, 1, 0}, {9, 38, 3},  {10, phases, 2},      {11, 38, 2},
        {12, 3, 0},  {13, 3, 2}, {17, 5, 2}, {26, 63, 2}, {27, 30000000, 1234}, {28, 100000, 77},
        {29, 29, 4}, {30, 0, 0}, {-1, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Achievement_room::Get_progress(c.n, false), c.goal) << c.n;
        EXPECT_EQ(Achievement_room::Get_progress(c.n, true), c.present) << c.n;
    }
}

TEST_F(Achievement_screen, GridWrapsAndCancelSaves) {
    files.Add(L"text_dat/achi/achievement_00.txt", u"\uFEFFFirst\nDo it\nDone\n");
    files.Add(L"text_dat/achi/achievement_etc.txt", u"x\n???\n");
    Sound_control& sound = Singleton<Sound_control>::Get();
    sound.music_volume = 100;
    Achievement_room a(&strip_x, &strip_y);
    a.Enter();
    EXPECT_STREQ(a.texts[0][0].data(), L"First");
    EXPECT_STREQ(a.text_etc[1].data(), L"???");
    // achievement_01 is missing: the reading stops there, once.
    const auto lines = test_control::Debug_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), std::wstring(L"read_error:achi_text")), 1);
    Hold({1});
    a.Update();
    // Left from column 0 wraps within the row, so the row stays 0. Up then wraps from row 0 to row
    // 4, and the selection is 4 * 6 + 5 = 29, the last of the grid.
    EXPECT_EQ(a.column, 5);
    EXPECT_EQ(a.row, 0);
    Hold();
    a.Update();
    Hold({3});
    a.Update();
    EXPECT_EQ(a.row, 4);
    EXPECT_EQ(a.Selected(), 29);
    Singleton<SAVE_dat>::Get().save_rec.achi_flag[29] = 1;
    a.Draw();
    Hold({5});
    a.Update();
    EXPECT_TRUE(a.back);
    EXPECT_EQ(saves, 1);
    // Leaving this screen also carries the music volume from the sound control into the record.
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.bgm_volume, 100);
}

}  // namespace

namespace {

// A coin of two materials; the second wears the picture.
constexpr const char* Coin_mqo =
    "Metasequoia Document\nFormat Text Ver 1.0\n\nMaterial 2 {\n"
    "\t\"rim\" col(1 1 1 1) dif(0) amb(0) emi(1)\n"
    "\t\"face\" col(1 1 1 1) dif(0) amb(0) emi(1) tex(\"coin.png\")\n}\n"
    "Object \"coin\" {\n\tvertex 4 {\n\t\t-50 50 0\n\t\t50 50 0\n\t\t50 -50 0\n\t\t-50 -50 0\n\t}\n"
    "\tface 1 {\n\t\t4 V(0 1 2 3) M(1) UV(0 0 1 0 1 1 0 1)\n\t}\n}\nEof\n";

TEST_F(Achievement_screen, CoinWearsThePictureOnlyWhenUnlocked) {
    std::filesystem::create_directories("dat/img/eff");
    // The stream is a temporary, closed at the end of this statement, so the model file is
    // complete before the room loads it.
    std::ofstream("dat/img/eff/achi_coin.mqo", std::ios::binary) << Coin_mqo;
    test_control::Set_game_root(dir.string());
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    r.achi_flag.fill(0);
    r.achi_flag[1] = 1;
    {
        // The room lives in its own block so that it is gone before the game root is put back.
        Achievement_room a(&strip_x, &strip_y);
        ASSERT_NE(a.coin, -1);
        // Material 1 is the face, the one with a texture; its texture index is what the override
        // table is read by.
        const int t = Mdl_Get_material_tex(a.coin, 1);
        ASSERT_GE(t, 0);
        const auto coin = plat::handle_get_as<plat::Model>(a.coin, plat::Kind::Model);
        a.Enter();
        EXPECT_EQ(coin->tex_override[static_cast<std::size_t>(t)], -1);  // achievement 0 is locked
        Hold({2});
        a.Update();
        // Only achievement 1 is unlocked, so moving right from 0 to 1 to 2 must put the picture on
        // and then take it off again; -1 means no override, and a picture left behind would show
        // on a locked entry.
        EXPECT_EQ(coin->tex_override[static_cast<std::size_t>(t)], a.coin_texture);
        Hold();
        a.Update();
        Hold({2});
        a.Update();
        EXPECT_EQ(coin->tex_override[static_cast<std::size_t>(t)], -1);
    }
    test_control::Set_game_root(".");
}

}  // namespace
