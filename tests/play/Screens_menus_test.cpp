/*
 * Drives the pause and game-over menus one update at a time, without playing a stage. Each test
 * puts an STG_main straight into a menu state, sets the held keys with Hold, calls Update_pause or
 * Update_game_over, and reads the cursor, page and game state back. Key 0 moves down, 3 up and 4
 * confirms; a count given to Hold stays as it is until the next Hold. Both menus ignore keys while
 * they open, so a test must either run those updates or set the fade by hand. Sound, settings and
 * save data are singletons that outlive each STG_main.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "STG_main_test_support.h"
#include "Screens_fixture.h"
#include "data/Player_Upgrade.h"
#include "core/m_SCREEN_SPD.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"
#include "services/Sound_control.h"

namespace {

class Screens_menus : public Run_test {
protected:
    void SetUp() override {
        Run_test::SetUp();
        // Comes after the base set-up, so that a later count of log lines takes in only what the
        // test itself caused.
        test_control::Clear_debug_log();
    }
    static void Open_pause(STG_main& s) {
        s.saved_state = GAME_state::Play;
        s.game_state = GAME_state::Pause_menu;
        s.pause_fade = 0;
        s.pause_page = 0;
    }
    // Leaves menu_page, menu_count and menu_cursor alone, so a second call on the same STG_main
    // shows whether the menu resets them itself.
    static void Open_game_over(STG_main& s) {
        s.saved_state = GAME_state::Play;
        s.game_state = GAME_state::Game_over_menu;
        s.player->out = 1;
    }
    void write_text(const std::string& rel, const std::vector<std::u16string>& lines) {
        const std::filesystem::path p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        const auto data = screens_test::utf16_lines(lines);
        // Binary mode matters: newline translation would put single bytes into the UTF-16 data and
        // shift everything after them.
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
};

TEST_F(Screens_menus, PauseWaitsForItsFadeThenRepeatsHeldKeys) {
    STG_main s;
    Open_pause(s);
    s.pause_cursor = 0;
    Hold({{0, 1}});
    // The key counts as freshly pressed in all twenty updates, yet the cursor stays: input is read
    // only once the fade has reached 20.
    for (int i = 0; i < 20; ++i) s.Update_pause();
    EXPECT_EQ(s.pause_cursor, 0);
    EXPECT_EQ(s.pause_fade, 20);

    // A press, then every tenth frame once held past twenty.
    struct Case {
        int count;
        bool moves;
    };
    // Counts 10 and 20 are multiples of ten but not past twenty, so they must not move the cursor;
    // 30 is the first repeat.
    const Case cases[] = {{1, true},  {2, false},  {10, false}, {20, false},
                          {21, false}, {30, true}, {35, false}, {40, true}};
    for (const Case& c : cases) {
        const int before = s.pause_cursor;
        Hold({{0, c.count}});
        s.Update_pause();
        EXPECT_EQ(s.pause_cursor != before, c.moves) << c.count;
    }
    // Up wraps from the first choice to the last.
    s.pause_cursor = 0;
    Hold({{3, 1}});
    s.Update_pause();
    EXPECT_EQ(s.pause_cursor, 3);
}

TEST_F(Screens_menus, ResumeStartsTheMusicOnlyOnceItWouldHaveStarted) {
    Sound_control& sound = Singleton<Sound_control>::Get();
    struct Case {
        int part_no, stage_frame;
        bool resumes;
    };
    // In part 1 the music is due from stage frame 100, so 99 stays silent and 100 plays; in part 2
    // it is due even at frame 0.
    const Case cases[] = {{1, 99, false}, {1, 100, true}, {2, 0, true}};
    for (const Case& c : cases) {
        STG_main s;
        Open_pause(s);
        s.pause_fade = 20;
        s.pause_cursor = 0;
        s.part_no = c.part_no;
        s.stage_frame = c.stage_frame;
        sound.current_track = 0;
        // The track is selected but silent, so a playing flag found afterwards was set by the
        // resume.
        sound.bgm[0].playing = 0;
        Hold({{4, 1}});
        s.Update_pause();
        EXPECT_EQ(s.game_state, GAME_state::Play);
        EXPECT_EQ(s.pause_fade, 0);
        EXPECT_EQ(sound.bgm[0].playing != 0, c.resumes) << c.part_no << " " << c.stage_frame;
    }
    sound.current_track = -1;
}

TEST_F(Screens_menus, PauseConfirmations) {
    STG_set& set = Singleton<STG_set>::Get();
    struct Case {
        int choice;
        int want_state;
    };
    const Case cases[] = {{1, GAME_state::Retry}, {2, GAME_state::To_menu}, {3, GAME_state::To_exit}};
    for (const Case& c : cases) {
        STG_main s;
        Open_pause(s);
        s.pause_fade = 20;
        s.pause_cursor = c.choice;
        // All three flags start at 1 so that a clear can be seen. Only choice 2, the way back to
        // the menu, may zero them; retry and exit must leave them.
        set.show_result = set.after_run = set.record = 1;
        Hold({{4, 1}});
        s.Update_pause();
        ASSERT_EQ(s.pause_page, 1);
        EXPECT_EQ(s.confirm_cursor, 1);  // "no" first
        EXPECT_EQ(s.pause_fade, 0);
        // The confirmation page restarts the fade and waits its own 20 frames. Key 4 is still held
        // here, and would answer "no" if it were read early.
        for (int i = 0; i < 20; ++i) s.Update_pause();
        Hold({{0, 1}});
        s.Update_pause();
        EXPECT_EQ(s.confirm_cursor, 0);
        Hold({{4, 1}});
        s.Update_pause();
        EXPECT_EQ(s.game_state, c.want_state) << c.choice;
        const bool cleared = c.choice == 2;
        EXPECT_EQ(set.show_result == 0 && set.after_run == 0 && set.record == 0, cleared) << c.choice;
    }
    set.record = 1;

    // "No" goes back to the list.
    STG_main s;
    Open_pause(s);
    s.pause_fade = 20;
    s.pause_cursor = 1;
    Hold({{4, 1}});
    s.Update_pause();
    // The press that opened the page is never released: it is ignored for 20 updates, then taken
    // on the next one as "no", where the cursor starts.
    for (int i = 0; i < 20; ++i) s.Update_pause();
    s.Update_pause();
    EXPECT_EQ(s.pause_page, 0);
    EXPECT_EQ(s.game_state, GAME_state::Pause_menu);
}

TEST_F(Screens_menus, GameOverIgnoresInputForSeventyFramesThenContinues) {
    STG_main s;
    Open_game_over(s);
    s.player->ship->continues = 2;
    s.earned = 1000;
    Singleton<m_SCREEN_SPD>::Get().speed_mode = 2;
    Hold({{4, 1}});
    for (int i = 0; i < 70; ++i) s.Update_game_over();
    EXPECT_EQ(s.game_state, GAME_state::Game_over_menu);
    // The speed mode returns to 0 during the wait, before any choice is made.
    EXPECT_EQ(Singleton<m_SCREEN_SPD>::Get().speed_mode, 0);

    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    // Reads the kept share from the upgrade instead of fixing a number: a share of 0.5 would leave
    // 500 of the 1000 earned.
    const float kept = up.Value(up.kept_earnings);
    s.Update_game_over();  // frame 71: continue (the first choice)
    EXPECT_EQ(s.game_state, GAME_state::Play);
    EXPECT_EQ(s.player->out, 0);
    EXPECT_EQ(s.player->ship->continues, 1);
    EXPECT_EQ(s.continued, 1);
    EXPECT_EQ(s.earned, static_cast<int>(1000.0f * kept));

    // The next game over opens on its first page again, with its counter from 0.
    Open_game_over(s);
    // Releases the confirm key, so the single update below can only open the menu and count its
    // first frame.
    Hold({});
    s.Update_game_over();
    EXPECT_EQ(s.menu_page, 0);
    EXPECT_EQ(s.menu_count, 1);
    EXPECT_EQ(s.menu_cursor, 0);
}

TEST_F(Screens_menus, GameOverQuitAsksFirst) {
    STG_main s;
    Open_game_over(s);
    s.player->ship->continues = 1;
    s.earned = 500;
    Hold({});
    for (int i = 0; i < 70; ++i) s.Update_game_over();
    Hold({{0, 1}});
    s.Update_game_over();
    ASSERT_EQ(s.menu_cursor, 1);
    Hold({{4, 1}});
    s.Update_game_over();
    EXPECT_EQ(s.menu_page, 1);
    // Opening the second page sets the counter back to 0, which is why the held confirm key does
    // nothing for another 70 updates.
    EXPECT_EQ(s.menu_count, 0);
    EXPECT_EQ(s.game_state, GAME_state::Game_over_menu);
    for (int i = 0; i < 70; ++i) s.Update_game_over();
    EXPECT_EQ(s.game_state, GAME_state::Game_over_menu);  // the page waits again
    Hold({{3, 1}});
    s.Update_game_over();
    ASSERT_EQ(s.menu_cursor, 0);
    // Taken just before the quit is confirmed, since the save record is shared. The quit pays in
    // all 500 earned, with no kept share applied.
    const std::int32_t money = Singleton<SAVE_dat>::Get().save_rec.money;
    Hold({{4, 1}});
    s.Update_game_over();
    EXPECT_EQ(s.game_state, GAME_state::To_result);
    EXPECT_EQ(s.result_ready, 1);
    EXPECT_EQ(Singleton<STG_set>::Get().after_run, 1);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.money, money + 500);
}

// The files must exist before STG_main is built, as its constructor reads them. File 02 is absent,
// so pages 0 and 1 are filled while page 3 keeps its blank " ", and the error is logged once.
TEST_F(Screens_menus, MissingTextFileStopsTheReading) {
    write_text("text_dat/game/stop_text_00.txt", {u"Resume", u"Retry", u"Title", u"Quit"});
    write_text("text_dat/game/stop_text_01.txt", {u"Retry?"});
    write_text("text_dat/game/stop_text_03.txt", {u"Quit?"});  // after the missing one: not read
    STG_main s;
    EXPECT_STREQ(s.texts[0][1].data(), L"Retry");
    EXPECT_STREQ(s.texts[0][4].data(), L" ");
    EXPECT_STREQ(s.texts[1][0].data(), L"Retry?");
    EXPECT_STREQ(s.texts[3][0].data(), L" ");
    const auto lines = test_control::Debug_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"game_text:read_error"), 1);
}

}  // namespace
