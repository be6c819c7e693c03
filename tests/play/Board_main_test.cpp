#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "play/Board_main.h"
#include "play/Screen_text.h"
#include "platform/Rnd.h"
#include "Screens_fixture.h"

namespace {

using screens_test::Game_folder;

// The upgrade state's slot count decides how many icons the board shows.
struct Capacity_scope {
    Player_Upgrade& u = Player_Upgrade::Get();
    std::uint8_t off = u.upgrades_off;
    std::int32_t base = u.bomb_capacity.base;
    explicit Capacity_scope(int n) {
        SAVE_dat::Get();  // built first: building them later would set the upgrade state up again
        STG_set::Get();
        u.upgrades_off = 1;
        u.bomb_capacity.base = n;
    }
    ~Capacity_scope() {
        u.upgrades_off = off;
        u.bomb_capacity.base = base;
    }
};

class Board : public Game_folder {
protected:
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    std::unique_ptr<Board_main> make(int practice = 0) {
        return std::make_unique<Board_main>(&rect, 0, 1, 2, 1, 1, practice);
    }
};

TEST_F(Board, ScoreRollsUpInDecadeSteps) {
    auto b = make();
    b->values.score = 123'456'789;
    int updates = 0;
    while (b->shown_score != 123'456'789 && updates < 10000) {
        b->Update();
        ++updates;
        ASSERT_LE(b->shown_score, 123'456'789);
    }
    EXPECT_EQ(updates, 524);

    // A lower target is taken at once, and small gaps close one at a time.
    b->values.score = 5;
    b->Update();
    EXPECT_EQ(b->shown_score, 5);
    b->values.score = 7;
    b->Update();
    EXPECT_EQ(b->shown_score, 6);
    b->values.score = 1'006;  // a gap of exactly 1,000 takes the 111 step
    b->Update();
    EXPECT_EQ(b->shown_score, 6 + 111 + 11 + 1);
}

TEST_F(Board, IconsRestLiftAndFallBack) {
    Capacity_scope cap(3);
    auto b = make();
    ASSERT_EQ(b->Capacity(), 3);
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(b->icons[static_cast<std::size_t>(i)].y, 444.0f - 29.0f * i);

    b->Lift_empty_icons();
    for (int i = 0; i < 3; ++i) EXPECT_FLOAT_EQ(b->icons[static_cast<std::size_t>(i)].y, 359.0f);

    // Each falls from its lift to its own rest, and stays there.
    int frames = 0;
    while ((b->icons[0].y != 444.0f || b->icons[2].falling != 0 || b->icons[2].y != 386.0f) && frames < 500) {
        b->Update();
        ++frames;
    }
    ASSERT_LT(frames, 500);
    EXPECT_FLOAT_EQ(b->icons[1].y, 415.0f);
    EXPECT_EQ(b->icons[0].falling, 0);
    EXPECT_EQ(b->icons[0].speed, 0.0f);
    b->Update();
    EXPECT_FLOAT_EQ(b->icons[0].y, 444.0f);

    b->Stack_icons();  // icons 0 and 1 above the cage, icon 2 untouched
    EXPECT_FLOAT_EQ(b->icons[0].y, 373.0f);
    EXPECT_FLOAT_EQ(b->icons[1].y, 344.0f);
    EXPECT_FLOAT_EQ(b->icons[2].y, 386.0f);
}

TEST_F(Board, SlotsAndShiftWhenABombIsUsed) {
    Capacity_scope cap(3);
    auto b = make();
    const std::int32_t full[10] = {1, 2, -4, 0, 0, 0, 0, 0, 0, 0};
    b->Set_slots(full);
    EXPECT_EQ(b->slots[2], 0);  // negatives are stored as 0
    b->values.bomb_count = 2;
    Rnd_Seed(5);
    const int next = Rnd_Get(1000);
    Rnd_Seed(5);
    b->Update();
    EXPECT_FLOAT_EQ(b->icons[0].y, 444.0f);  // resting icons stay, and draw no random number
    EXPECT_EQ(Rnd_Get(1000), next);

    // Lift icon 1 and start it falling, then use the bomb in slot 0: icon 0 takes icon 1's fall.
    b->icons[1].y = 300.0f;
    b->Update();
    ASSERT_EQ(b->icons[1].falling, 1);
    const std::int32_t used[10] = {2, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    b->Set_slots(used);
    b->values.bomb_count = 1;
    b->Update();
    EXPECT_EQ(b->icons[0].falling, 1);
    EXPECT_LT(b->icons[0].y, 444.0f);
    EXPECT_EQ(b->shift_request, 0);
}

TEST_F(Board, EventPicturesLoadByKindAndRevealInTurn) {
    picture("text_img/cell_eff/event_kekkai.png", 8, 8, 0xFF0000);
    auto b = make();
    const std::int32_t kinds[4] = {4, 42, -1, -7};
    b->Load_event_pictures(kinds);
    EXPECT_NE(b->events[0].image, -1);
    EXPECT_EQ(b->events[1].image, -1);
    EXPECT_EQ(b->events[1].kind, -1);  // shows no picture
    EXPECT_EQ(b->events[2].image, -1);
    EXPECT_EQ(b->events[3].kind, -1);
    EXPECT_EQ(count_lines(L"Effect_main::Load_cell_eff()>サブイベントの種類が異常です\n"), 2);
    EXPECT_EQ(b->events[0].counter, 0);

    // The reveal grows while the game runs and holds while paused.
    for (int i = 0; i < 5; ++i) b->Draw();
    EXPECT_EQ(b->events[0].counter, 5);
    b->paused = 1;
    b->Draw();
    EXPECT_EQ(b->events[0].counter, 5);
    b->paused = 0;
    for (int i = 0; i < 200; ++i) b->Draw();
    EXPECT_EQ(b->events[0].counter, 100);
    // Fully revealed: the 8 x 8 red picture at half size, centred on (60, 250).
    EXPECT_EQ(rgb(60, 250), 0xFF0000u);
}

// The barrier event makes the filled part of the shield strip pulse white.
TEST_F(Board, ShieldStripPulsesWhileTheBarrierEventRuns) {
    picture("dat/img/board/barrier_bar0.png", 8, 8, 0x0000FF);
    for (const bool barrier : {false, true}) {
        auto b = make();
        const std::int32_t kinds[4] = {barrier ? 4 : 7, -1, -1, -1};
        b->Load_event_pictures(kinds);
        b->values.shield_gauge = 75'000;  // half the first tier: 150 pixels left of x 520
        b->values.shield_max = 150'000;
        for (int i = 0; i < 25; ++i) b->Update();
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
        b->Draw();
        if (barrier)
            EXPECT_NE(rgb(450, 465), 0x0000FFu);
        else
            EXPECT_EQ(rgb(450, 465), 0x0000FFu);
    }
}

TEST_F(Board, TextsReadTheirFirstLinesAndStopAtAMissingFile) {
    text("text_dat/game/osake_text.txt", {u"EARNED", u"ignored"});
    text("text_dat/game/stage_text.txt", {u"Stage %d-%d %s %n"});
    auto b = make();
    b->Load_texts();
    EXPECT_STREQ(b->top_text.data(), L"EARNED");
    EXPECT_STREQ(b->stage_text.data(), L"Stage %d-%d %s %n");
    EXPECT_EQ(count_lines(L"board_text:read_error\n"), 0);

    std::filesystem::remove(std::filesystem::path(root) / "text_dat/game/osake_text.txt");
    auto c = make();
    c->Load_texts();
    EXPECT_EQ(count_lines(L"board_text:read_error\n"), 1);
    EXPECT_STREQ(c->top_text.data(), L" ");
    EXPECT_STREQ(c->stage_text.data(), L" ");  // the reading stopped at the first file
}

TEST_F(Board, HighScoreIsTheTableTopOrTheShownScore) {
    SAVE_dat& s = SAVE_dat::Get();
    const int index = SAVE_dat::Score_table_index(0, 1, 2, 1);
    ASSERT_GE(index, 0);
    auto& top = s.save_rec.score_tables[static_cast<std::size_t>(index)].entries[0].score;
    const std::int32_t was = top;
    top = 5000;
    auto b = make();
    EXPECT_EQ(b->High_score(), 5000);
    b->shown_score = 7000;
    EXPECT_EQ(b->High_score(), 7000);
    EXPECT_EQ(make(1)->High_score(), 0);  // practice
    top = was;
}

// Over the board, unclipped, the falling bomb-type icon (kind 83) comes before the stage name card
// (kind 92), so the card is drawn over the icon where they meet.
TEST_F(Board, BombIconIsDrawnBeforeTheNameCard) {
    auto b = make();
    Effect_main& fx = Singleton<Effect_main>::Get();
    fx.Build_pools();
    fx.Set_play_area(&rect);
    const int icon = Gfx_Make_image(8, 8), card = Gfx_Make_image(16, 8);
    fx.board_bomb_images[0] = icon;
    fx.name_card_images[0] = card;
    fx.Enter(91, 60.0f, 410.0f, 0, 0);          // the card's part is a kind 92 record
    fx.Enter(83, 570.0f, 444.0f, 1.0, 0.0);    // bomb type 1
    Float_pair ship{200.0f, 400.0f}, boss{200.0f, 100.0f};
    fx.player_pos = &ship;
    fx.boss_pos = &boss;
    for (int f = 0; f < 5; ++f) fx.Update();  // the card fades in from alpha 0; the icon lives 20 frames
    test_control::Record_draws(true);
    b->Draw();
    std::vector<int> order;
    for (const auto& d : test_control::Draws())
        if ((d.img == icon || d.img == card) && (order.empty() || order.back() != d.img)) order.push_back(d.img);
    test_control::Record_draws(false);
    EXPECT_EQ(order, (std::vector<int>{icon, card}));  // every draw of the icon, then the card's
    test_support::Renew<Effect_main>();
    Sys_Delete_handle(icon);
    Sys_Delete_handle(card);
}

TEST(Screen_text, SubstitutesValuesAsPlainText) {
    struct Case {
        const wchar_t* line;
        std::wstring want;
    };
    const Case cases[] = {
        {L"Stage %d-%d", L"Stage 3-2"},
        {L"Continue %d", L"Continue 3"},
        {L"%02d:%3d", L"03:  2"},
        {L"100%% %s %n %ls %x", L"100% %s %n %ls %x"},  // nothing but the integers is a conversion
        {L"%d %d %d", L"3 2 %d"},                        // no value left: the text stays
        {L"%", L"%"},
        {L"", L""},
    };
    for (const Case& c : cases) EXPECT_EQ(screen_text::Substitute(c.line, {3, 2}), c.want) << c.line;
    EXPECT_EQ(screen_text::Substitute(L"%03d", {-5}), L"-05");
}

}  // namespace
