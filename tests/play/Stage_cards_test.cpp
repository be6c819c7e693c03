// The effects the stage set-up and the board share: the bomb-type icon on the board, the marks of
// cancelled and replaced events, and the event cards' rows and flags.
#include <gtest/gtest.h>

#include <array>
#include <deque>
#include <memory>
#include <numeric>
#include <vector>

#include "Hits_stage_fixture.h"
#include "STG_main_test_support.h"
#include "Screens_fixture.h"
#include "effects/Effect_main.h"
#include "play/Board_main.h"
#include "play/STG_main_events.h"

namespace {

Effect_main& fx() { return Singleton<Effect_main>::Get(); }

std::vector<Effect_obj*> Live(int kind) {
    std::vector<Effect_obj*> out;
    for (auto& r : fx().records)
        if (r->active != 0 && r->kind == kind) out.push_back(r.get());
    return out;
}

class Stage_cards : public screens_test::Game_folder {
protected:
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    void SetUp() override {
        Game_folder::SetUp();
        fx().Build_pools();
        fx().Set_play_area(&rect);
    }
};

// The bomb-type icon is entered in screen coordinates at the board's bomb cage, right of the play
// area: the board draws it with the clip off, at the point it was given.
TEST_F(Stage_cards, BoardDrawsTheBombTypeIconOutsideThePlayArea) {
    picture("dat/img/board/bom_power.png", 8, 8, 0xFFFFFF);
    fx().board_bomb_images[2] = Gfx_Load_image(L"dat/img/board/bom_power.png", 0);
    ASSERT_NE(fx().board_bomb_images[2], -1);
    Board_main board(&rect, 0, 1, 2, 1, 1, 0);
    fx().Enter(83, 570.0f, 444.0f, 3.0, 0.0);  // bomb type 3: the power bomb's picture
    ASSERT_EQ(Live(83).size(), 1u);
    EXPECT_FLOAT_EQ(Live(83)[0]->x, 450.0f);  // kept relative to the play area
    EXPECT_FLOAT_EQ(Live(83)[0]->y, 424.0f);
    Gfx_Set_clip(120, 20, 520, 460);  // what the playfield left set
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
    Gfx_Set_clip(0, 0, 640, 480);
    board.Draw();
    // Scale 1 at its first draw: the 8-pixel picture covers x 566-573 around (570, 444), added twice
    // (the flicker pass and the picture itself) over black.
    EXPECT_EQ(rgb(567, 444), 0xFFFFFFu);
    EXPECT_EQ(rgb(572, 446), 0xFFFFFFu);
    EXPECT_EQ(rgb(563, 444), 0u);
    EXPECT_EQ(rgb(577, 444), 0u);
    Sys_Delete_handle(fx().board_bomb_images[2]);
}

// One bad event kind of a section is reported once, by the board, though the section's cards load
// the same four kinds.
TEST_F(Stage_cards, ABadEventKindIsReportedOnce) {
    Board_main board(&rect, 0, 1, 2, 1, 1, 0);
    const std::int32_t kinds[4] = {14, 42, -1, -1};
    board.Load_event_pictures(kinds);
    fx().Load_cell_eff(0, 3, 105, kinds);
    EXPECT_EQ(count_lines(L"Effect_main::Load_cell_eff()>サブイベントの種類が異常です\n"), 1);
    EXPECT_EQ(fx().event_images[1], -1);
    EXPECT_EQ(board.events[1].kind, -1);
}

// Draws taken from a script, as the event set-up asks for them.
class Scripted : public Event_draws {
public:
    std::deque<int> upto;
    std::deque<float> sym;
    int Upto(int n) override {
        if (upto.empty()) return n;
        const int v = upto.front();
        upto.pop_front();
        return v;
    }
    float Sym_forced(float a) override {
        if (sym.empty()) return a;
        const float v = sym.front();
        sym.pop_front();
        return v;
    }
    void Slot(int difficulty, int kind) {
        const auto w = Event_weights_for(difficulty);
        sym.push_back(0.0f);
        upto.push_back(0);
        upto.push_back(std::accumulate(w.begin(), w.begin() + kind, 0));
    }
    void Empty_slot() { sym.push_back(1.0f); }
};

// Upgrade 52 cancels slot 0, then upgrade 27 swaps slot 1 (now the first set event) for event 23:
// each mark stands in its own card row, the replaced one with the banner loaded for slot 1.
TEST_F(Stage_cards, CancelledAndReplacedMarksStandInTheirOwnRows) {
    picture("text_img/cell_eff/event_drunk.png", 8, 8, 0x00FF00);
    picture("text_img/cell_eff/event_pene.png", 8, 8, 0xFF0000);
    Test_stage s(9);
    fx().Set_play_area(s.play_rect.get());
    s.difficulty = 2;
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.upgrades_off = 0;
    up.flag[52] = 1;
    up.flag[27] = 1;
    Scripted rng;
    rng.Slot(2, 14);
    rng.Slot(2, 26);
    rng.Empty_slot();
    rng.Empty_slot();
    rng.upto.push_back(29);  // below 30: slot 0 is cancelled
    rng.upto.push_back(9);   // below 10: slot 1 becomes event 23
    Draw_stage_events(s, rng);
    EXPECT_EQ(s.stage_event, (std::array<int, 4>{-1, 23, -1, -1}));
    EXPECT_EQ(s.event_removed, (std::array<std::uint8_t, 4>{1, 0, 0, 0}));
    EXPECT_EQ(s.event_replaced, (std::array<std::uint8_t, 4>{0, 1, 0, 0}));

    // Row k stands at (200 - 150 + 6k, 50k + 210) and waits 30k frames.
    ASSERT_EQ(Live(104).size(), 1u);
    const Effect_obj& cancel = *Live(104)[0];
    EXPECT_FLOAT_EQ(cancel.x, 50.0f);
    EXPECT_FLOAT_EQ(cancel.y, 210.0f);
    EXPECT_EQ(cancel.age, 0);
    EXPECT_EQ(cancel.life, 0);
    ASSERT_EQ(Live(103).size(), 1u);
    const Effect_obj& swap = *Live(103)[0];
    EXPECT_FLOAT_EQ(swap.x, 56.0f);
    EXPECT_FLOAT_EQ(swap.y, 260.0f);
    EXPECT_EQ(swap.age, -30);
    EXPECT_EQ(swap.life, -30);
    EXPECT_NE(swap.image, -1);
    EXPECT_EQ(swap.image, fx().replaced_event_images[1]);
    int w = 0, h = 0;
    Gfx_Get_size(swap.image, &w, &h);
    EXPECT_EQ(w, 8);
}

using Stage_event_cards = Run_test;

// The cards get a row for each slot that holds or held an event, and the replaced flags as their
// four values: the swapped row's banner starts hidden and turns over; the others start shown.
TEST_F(Stage_event_cards, RowsAndFlagsFollowTheSlots) {
    STG_main s;
    fx().Reset();
    fx().Set_play_area(s.play_rect.get());
    s.stage_event = {-1, 23, 14, -1};
    s.event_removed = {1, 0, 0, 0};
    s.event_replaced = {0, 1, 0, 0};
    s.Enter_event_cards(2);
    const auto frames = Live(87), banners = Live(90);
    ASSERT_EQ(frames.size(), 3u);
    ASSERT_EQ(banners.size(), 3u);
    const int index[3] = {0, 1, 0};
    const float alpha[3] = {255.0f, 0.0f, 255.0f};
    for (int k = 0; k < 3; ++k) {
        EXPECT_EQ(banners[static_cast<std::size_t>(k)]->index, index[k]) << k;
        EXPECT_FLOAT_EQ(banners[static_cast<std::size_t>(k)]->alpha, alpha[k]) << k;
        EXPECT_FLOAT_EQ(banners[static_cast<std::size_t>(k)]->y, 50.0f * static_cast<float>(k) + 210.0f) << k;
        EXPECT_EQ(banners[static_cast<std::size_t>(k)]->age, -30 * k) << k;
    }
    // The name frame takes the frame colour's sheet.
    ASSERT_EQ(Live(85).size(), 1u);
    EXPECT_EQ(Live(85)[0]->image, fx().enemy_name_frames[2]);

    // With nothing cancelled only the set events get rows.
    fx().Reset();
    s.stage_event = {7, 14, -1, -1};
    s.event_removed = {0, 0, 0, 0};
    s.event_replaced = {0, 0, 0, 0};
    s.Enter_event_cards(0);
    EXPECT_EQ(Live(90).size(), 2u);
}

}  // namespace
