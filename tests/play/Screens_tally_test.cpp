/*
 * Checks the score tally at two levels: the text lines built from a hand-filled Tally_input, and
 * Draw_tally of STG_main, seen through screen pixels and the values it stores. Both levels share
 * one order of five values: stage, power, graze, stage points, lives. Draw_tally copies them from
 * the ship at tally_count 0, and later frames work from that copy.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "STG_main_test_support.h"
#include "Screens_fixture.h"
#include "core/m_LOAD_SCENE.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"
#include "play/Tally_lines.h"

namespace {

bool has(const std::wstring& line, const wchar_t* part) { return line.find(part) != std::wstring::npos; }

// Power counts in steps of 500: 25,000 / 500 = 50, times 10,000 gives 500,000. Points become a
// factor, 150 / 100 = 1.50.
TEST(Tally_lines, WorkedStageClear) {
    Tally_input in;
    in.values = {3, 25'000, 120, 150, 2};
    in.difficulty = 2;
    in.total = 4'344'000;
    const auto l = Stage_clear_lines(in);
    ASSERT_EQ(l.size(), 7u);
    EXPECT_EQ(l[0], L"Stage Clear!");
    EXPECT_EQ(l[1], L"Stage  * 1000000 = +3000000");
    EXPECT_EQ(l[2], L"Power  *   10000 = +500000");
    EXPECT_EQ(l[3], L"Thrill *    1000 = +120000");
    EXPECT_EQ(l[4], L"Point  /     100 = *1.50");
    EXPECT_EQ(l[5], L"------difficulty = *1.2");
    EXPECT_EQ(l[6], L"Total            = 4344000");

    in.extra = true;  // an extra run counts one stage whatever the stage
    EXPECT_TRUE(has(Stage_clear_lines(in)[1], L"= +1000000"));
}

// The fifth value, 3 lives, makes the HP row: 3 x 10,000,000. Power 50,000 gives 100 steps of
// 10,000.
TEST(Tally_lines, AllClearLivesAndLevel) {
    Tally_input in;
    in.values = {8, 50'000, 0, 100, 3};
    in.difficulty = 0;
    const auto l = All_clear_lines(in);
    ASSERT_EQ(l.size(), 9u);
    EXPECT_EQ(l[0], L"GAME ALL Clear!");
    EXPECT_EQ(l[1], L"Stage  *  1000000 = +8000000");
    EXPECT_EQ(l[2], L"Power  *    10000 = +1000000");
    EXPECT_EQ(l[6], L"HP     * 10000000 = +30000000");
    EXPECT_EQ(l[7], L"Level  *   500000 = -0");  // a total of 0
    in.level_total = 12;
    EXPECT_EQ(All_clear_lines(in)[7], L"Level  *   500000 = -600000");  // the total times 50,000
}

class Screens_tally : public Run_test {};

TEST_F(Screens_tally, LoadingPictureHiddenWhileLoadsArePending) {
    {
        const auto data = screens_test::solid_bmp(50, 50, 0xFFFFFF);
        std::filesystem::create_directories(dir / "pics");
        // The inner block closes the stream, so the whole picture is on disk before it is loaded.
        std::ofstream f(dir / "pics/load.bmp", std::ios::binary);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    STG_main s;
    m_LOAD_SCENE& load = Singleton<m_LOAD_SCENE>::Get();
    // The scene object is a singleton, so its own handle is kept and put back at the end, after
    // the test picture is deleted.
    const int kept = load.load_back_01;
    load.load_back_01 = Gfx_Load_image(L"pics/load.bmp", 0);
    ASSERT_NE(load.load_back_01, -1);
    s.game_state = GAME_state::Stage_clear;
    s.tally_count = 20;  // the wave at its height: centred on (400, 410)
    for (std::uint8_t pending : {1, 0}) {
        // Wipes the previous round's drawing, so a white pixel can only come from this round's
        // Draw_tally.
        Gfx_Clear_screen();
        Singleton<m_ASync>::Get().loads_pending = pending;
        s.Draw_tally();
        // The 50-pixel white picture centred on (400, 410) covers this point; the mask drops the
        // top byte and compares colour alone.
        EXPECT_EQ(test_control::Pixel(400, 420) & 0xFFFFFFu, pending != 0 ? 0u : 0xFFFFFFu);
    }
    Singleton<m_ASync>::Get().loads_pending = 0;
    Sys_Delete_handle(load.load_back_01);
    load.load_back_01 = kept;
}

TEST_F(Screens_tally, ValuesAreTakenOnTheTallysFirstFrame) {
    STG_main s;
    s.game_state = GAME_state::Stage_clear;
    s.stage = 3;
    s.player->ship->power = 25'000;
    s.player->ship->graze = 120;
    s.player->ship->point_stage = 150;
    s.player->ship->lives = 2;
    s.tally_count = 0;
    s.Draw_tally();
    EXPECT_EQ(s.tally, (std::array<std::int32_t, 5>{3, 25'000, 120, 150, 2}));
    // A graze changed after frame 0 must not reach the tally: the stored 120 stays, not 999.
    s.player->ship->graze = 999;
    s.tally_count = 1;
    s.Draw_tally();
    EXPECT_EQ(s.tally[2], 120);
}

}  // namespace
