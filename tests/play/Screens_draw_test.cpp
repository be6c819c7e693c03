#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "STG_main_test_support.h"
#include "Screens_fixture.h"
#include "boss/Boss_control.h"
#include "data/Replay_main.h"
#include "enemy/Enemy_control.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "scenery/Back_main.h"
#include "play/Board_main.h"
#include "field/P_Bullet.h"
#include "player/Player_control.h"

namespace {

std::vector<std::string>& steps() {
    static std::vector<std::string> s;
    return s;
}
void record(const char* step) { steps().push_back(step); }
bool saw(const char* step) { return std::find(steps().begin(), steps().end(), step) != steps().end(); }

std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }

void clean_screen(int colour = 0) {
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Clear_screen();
    if (colour != 0) Gfx_Draw_box(0, 0, 640, 480, colour, 1);
}

class Screens_draw : public Run_test {
protected:
    void SetUp() override {
        Run_test::SetUp();
        steps().clear();
        STG_main::Set_draw_trace(record);
        test_control::Clear_debug_log();
        clean_screen();
    }
    void TearDown() override {
        STG_main::Set_draw_trace(nullptr);
        clean_screen();
        Run_test::TearDown();
    }
    void write(const std::string& rel, const std::vector<std::uint8_t>& data) {
        const std::filesystem::path p = dir / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
};

TEST_F(Screens_draw, DrawingFollowsThePreviousFramesState) {
    STG_main s;
    s.all_frames = 20;
    s.Draw();
    EXPECT_TRUE(saw("back"));

    // A state set during an update is first drawn by its own drawing in the frame after.
    s.game_state = GAME_state::Retry;
    steps().clear();
    s.Draw();
    EXPECT_TRUE(saw("back"));
    EXPECT_EQ(s.last_state, GAME_state::Retry);
    steps().clear();
    s.Draw();
    EXPECT_FALSE(saw("back"));
    for (const char* kept : {"board", "frame", "fps"}) EXPECT_TRUE(saw(kept)) << kept;

    // An unknown state is reported and draws no playfield, the rest as usual.
    s.last_state = 4;
    s.game_state = 4;
    steps().clear();
    s.Draw();
    EXPECT_FALSE(saw("back"));
    EXPECT_TRUE(saw("board"));
    const auto lines = test_control::Debug_lines();
    EXPECT_EQ(std::count(lines.begin(), lines.end(), L"STG_main : GAME_stateの値が以上です"), 1);
}

TEST_F(Screens_draw, PlayfieldLayersInOrder) {
    STG_main s;
    s.all_frames = 20;
    s.stage_kind = 1;  // a boss section: both boss bullet passes
    s.Draw();
    // The ship's special lies under the rings and items; its zones, shots, lasers and body over the
    // boss's lower bullet pass and under the boss and the upper pass.
    const std::vector<std::string> want = {"back",         "events.under",   "player.special", "rings",
                                           "items",        "boss.bullets.under", "player.zones", "player.shots",
                                           "player.lasers", "player",        "boss.bodies",    "boss.bullets",
                                           "boss.hud",     "board",          "frame",          "fps"};
    std::vector<std::string> got;
    for (const auto& st : steps())
        if (std::find(want.begin(), want.end(), st) != want.end()) got.push_back(st);
    EXPECT_EQ(got, want);
}

TEST_F(Screens_draw, SkippedSlowMotionFrameShowsOnlyTheStoredPicture) {
    STG_main s;
    s.all_frames = 5;
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 1;
    spd.divisor = 3;
    spd.mode = 0;
    spd.counter = 4;  // not a multiple of 3: skipped
    s.game_state = GAME_state::Retry;
    s.captures[0]->taken = 1;
    s.Draw();
    EXPECT_EQ(steps(), std::vector<std::string>{"slow.picture"});
    EXPECT_EQ(s.last_state, GAME_state::Play);
    EXPECT_EQ(s.captures[0]->taken, 1);  // captures wait for a drawn frame
    EXPECT_EQ(rgb(300, 200), 0u);        // the start fade still lies over it
    spd.counter = 3;
    s.Draw();
    EXPECT_EQ(s.last_state, GAME_state::Retry);
    EXPECT_EQ(s.captures[0]->taken, 0);
    EXPECT_NE(s.captures[2]->image, -1);  // refreshed while slow motion is on
    spd.on = 0;
}

TEST_F(Screens_draw, FadesAtTheirFrames) {
    STG_main s;
    s.back->scenery->stage_part = 6;  // no scenery: these pixels are read against a clear screen
    const int white = Gfx_Make_color(255, 255, 255);
    struct Case {
        int all_frames;
        std::uint8_t stage_end;
        int fade_count;
        std::uint32_t want;  // grey level left of white at (300, 200), inside the play area
    };
    const Case cases[] = {
        {0, 0, 0, 0x00},    // the start fade: 255 at frame 0
        {9, 0, 0, 0xE6},    // 25 at frame 9
        {10, 0, 0, 0xFF},   // gone from frame 10
        {20, 1, 100, 0x00},  // the stage-end darkening peaks at 100
        {20, 1, 50, 0x80},
        {20, 1, 200, 0xFF},  // and has cleared by 200
    };
    for (const Case& c : cases) {
        clean_screen(white);
        s.all_frames = c.all_frames;
        s.stage_end = c.stage_end;
        s.fade_count = c.fade_count;
        s.game_state = s.last_state = GAME_state::Play;
        s.Draw();
        EXPECT_EQ(rgb(300, 200), c.want * 0x010101u) << c.all_frames << " " << c.fade_count;
    }
}

TEST_F(Screens_draw, ThumbnailIsClampedToThePlayArea) {
    STG_main s;
    s.all_frames = 20;
    struct Case {
        float ship_x, ship_y, left;
        int want_x, want_y;
    };
    const Case cases[] = {
        {0.0f, 100.0f, 120.0f, 120, 20},   // the left edge and the top
        {300.0f, 300.0f, 120.0f, 120, 60},  // right - 400 and bottom - 400
        {210.0f, 210.0f, 120.0f, 120, 30},  // centred on the ship
        {0.0f, 0.0f, 125.0f, 125, 20},      // the shaken play area
    };
    for (const Case& c : cases) {
        s.play_rect->left = c.left;
        s.play_rect->right = c.left + 400.0f;
        s.player->ship->pos->x = c.ship_x;
        s.player->ship->pos->y = c.ship_y;
        s.captures[4]->taken = 1;
        s.game_state = GAME_state::Talk;  // no cadence decision: only the flag
        s.Draw();
        EXPECT_EQ(s.captures[4]->x, c.want_x) << c.ship_x;
        EXPECT_EQ(s.captures[4]->y, c.want_y) << c.ship_y;
        EXPECT_EQ(s.captures[4]->taken, 0);
    }
}

TEST_F(Screens_draw, ThumbnailCadence) {
    STG_main s;
    Replay_main& replay = Singleton<Replay_main>::Get();
    ASSERT_EQ(replay.capture, -1);
    s.all_frames = 31;
    s.Draw();  // none yet: taken at once
    const int first = replay.capture;
    EXPECT_NE(first, -1);

    // Seeds whose next draw of 100 is 90 or more, and below.
    int hit = -1, miss = -1;
    for (int seed = 1; seed < 1000 && (hit < 0 || miss < 0); ++seed) {
        Rnd_Seed(seed);
        (Rnd_Get(100) >= 90 ? hit : miss) = seed;
    }
    ASSERT_GE(hit, 0);
    ASSERT_GE(miss, 0);

    // The chance comes every 60 frames of the run (play_frames), whatever the screen's frame count;
    // a chance won while the pause picture is drawn (the frame that closes the menu) is grabbed at
    // the next frame that draws the playfield.
    struct Case {
        int play_frames, all_frames, seed;
        std::uint8_t pending;
        int drawn;  // last_state: what the frame draws
        bool taken;
    };
    constexpr int play = GAME_state::Play, pause = GAME_state::Pause_menu;
    const Case cases[] = {{61, 120, hit, 0, play, false},  {120, 61, miss, 0, play, false},
                          {120, 61, hit, 1, play, false},  {120, 61, hit, 0, play, true},
                          {180, 180, hit, 0, pause, false}, {181, 181, miss, 0, play, true}};
    for (const Case& c : cases) {
        const int before = replay.capture;
        Rnd_Seed(c.seed);
        s.play_frames = c.play_frames;
        s.all_frames = c.all_frames;
        s.game_state = GAME_state::Play;
        s.last_state = c.drawn;
        Singleton<m_ASync>::Get().loads_pending = c.pending;
        s.Draw();
        Singleton<m_ASync>::Get().loads_pending = 0;
        EXPECT_EQ(replay.capture != before, c.taken) << c.play_frames << " " << c.seed << " " << c.drawn;
    }
}

// A practice run ends with its "try again?" panel over the playfield while the state is still play:
// the replay's picture is one of the play before it. The cadence's draw is still made under the
// panels, so the random sequence does not change.
TEST_F(Screens_draw, ThumbnailIsNotTakenUnderTheClosingPanels) {
    STG_main s;
    Replay_main& replay = Singleton<Replay_main>::Get();
    s.all_frames = 31;
    s.Draw();  // the run's first picture
    ASSERT_NE(replay.capture, -1);
    int hit = -1;
    for (int seed = 1; seed < 1000 && hit < 0; ++seed) {
        Rnd_Seed(seed);
        if (Rnd_Get(100) >= 90) hit = seed;
    }
    ASSERT_GE(hit, 0);
    struct Case {
        const char* what;
        std::uint8_t stage_end, all_clear;
        bool taken;
    };
    const Case cases[] = {{"play", 0, 0, true}, {"stage tally", 1, 0, false}, {"practice or run end", 0, 1, false}};
    for (const Case& c : cases) {
        const int before = replay.capture;
        Rnd_Seed(hit);
        test_control::Reset_rnd_draws();
        s.all_frames = 120;  // a multiple of 60, no load pending, no bullets: 0 >= 0 / 2
        s.stage_end = c.stage_end;
        s.all_clear = c.all_clear;
        s.game_state = s.last_state = GAME_state::Play;
        s.Draw();
        EXPECT_EQ(replay.capture != before, c.taken) << c.what;
        EXPECT_EQ(test_control::Rnd_draws(), 1u) << c.what;
    }
    s.stage_end = s.all_clear = 0;
}

TEST_F(Screens_draw, FlaggedCapturesAreTakenAtTheEndOfTheFrame) {
    STG_main s;
    s.all_frames = 20;
    s.captures[1]->taken = 1;
    s.Draw();
    EXPECT_EQ(s.captures[1]->taken, 0);
    int w = 0, h = 0;
    ASSERT_NE(s.captures[1]->image, -1);
    Gfx_Get_size(s.captures[1]->image, &w, &h);
    EXPECT_EQ(w, 400);
    EXPECT_EQ(h, 440);
    EXPECT_EQ(s.captures[3]->image, -1);  // not flagged, not taken
}

// The ship's own picture appears at its place in the play area, clipped to it.
TEST_F(Screens_draw, ShipIsDrawnInThePlayfield) {
    write("dat/img/char/jiki_00.png", screens_test::solid_bmp(256, 162, 0xE02020));  // 24 tiles of 32 x 54
    STG_main s;
    s.back->scenery->stage_part = 6;  // no scenery: these pixels are read against a clear screen
    s.all_frames = 20;
    s.player->ship->state = 0;  // untinted
    s.player->ship->pos->x = 100.0f;
    s.player->ship->pos->y = 430.0f;
    clean_screen();
    s.Draw();
    EXPECT_EQ(rgb(220, 450), 0xE02020u);  // play (100, 430) is screen (220, 450)
    EXPECT_EQ(rgb(220, 470), 0x000000u);  // the ship's lower half lies below the play area
    EXPECT_EQ(rgb(250, 450), 0x000000u);  // 30 pixels right: past the 32-pixel tile's half
}

// A whole play frame with pictures made here: the board picture with a hole over the play area,
// the frame round it, and a box of the playfield (the event-29 inversion box) inside it.
TEST_F(Screens_draw, PlayFrameScreenshot) {
    write("dat/img/board/game_board.png", screens_test::holed_bmp(640, 480, 0x203080, 120, 20, 520, 460));
    write("dat/img/board/board_diff.png", screens_test::solid_bmp(660, 20, 0xC0C000));
    write("dat/img/etc/num_lv.png", screens_test::solid_bmp(325, 25, 0x00C000));
    STG_main s;
    s.all_frames = 20;
    s.stage_event = {29, -1, -1, -1};
    s.event_rect = {50.0f, 50.0f, 150.0f, 150.0f, 0.0f, 0.0f};
    s.back->scenery->stage_part = 6;  // no scenery: these pixels are read against a clear screen
    clean_screen();
    s.Draw();
    Gfx_Save_jpeg(0, 0, 640, 480, L"play_frame.jpg", 80);

    EXPECT_EQ(rgb(60, 300), 0x203080u);   // the board left of the play area
    EXPECT_EQ(rgb(600, 400), 0x203080u);  // and right of it
    EXPECT_EQ(rgb(300, 300), 0x000000u);  // the play area through the hole
    EXPECT_EQ(rgb(200, 100), 0xFFFFFFu);  // the playfield's box at (170, 70)-(270, 170)
    EXPECT_EQ(rgb(280, 100), 0x000000u);
    EXPECT_EQ(rgb(120, 240), 0x646464u);  // the frame round the play area
    EXPECT_EQ(rgb(300, 20), 0x646464u);
    EXPECT_EQ(rgb(60, 230), 0xC0C000u);   // the difficulty tile, centred on (60, 230)
    EXPECT_EQ(rgb(60, 215), 0x203080u);
    EXPECT_EQ(rgb(102, 460), 0x00C000u);  // a level digit
}

}  // namespace
