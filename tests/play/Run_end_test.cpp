// The ends of a run: the stage-clear total, the end of a practice run live and played back, the
// replay-end menu's fade, and the sounds of the run's menus.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "STG_main_test_support.h"
#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"
#include "services/Sound_control.h"

namespace {

class Run_end : public Run_test {
protected:
    void TearDown() override {
        test_control::Record_draws(false);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Run_test::TearDown();
    }
    // A run built as a live run or as a replay being played.
    static std::unique_ptr<STG_main> Run(bool playing) {
        STG_set& set = Singleton<STG_set>::Get();
        set.play_replay = playing ? 1 : 0;
        set.record = playing ? 0 : 1;
        return std::make_unique<STG_main>();
    }
    // Frames until the run-end step 0 has paid its bonus (121 frames: it waits 120).
    static void To_end_menu(STG_main& s) {
        s.all_clear = 1;
        for (int f = 0; f < 200 && s.end_step == 0; ++f) Frame(s);
        ASSERT_EQ(s.end_step, 1);
    }
    static void Clear_requests() {
        for (auto& slot : Singleton<Sound_control>::Get().se) slot.request = 0;
    }
    // The slots requested since the last clear, as a set of numbers 0-2 (others: "x").
    static std::string Requested() {
        std::string out;
        const auto& se = Singleton<Sound_control>::Get().se;
        for (std::size_t k = 0; k < se.size(); ++k)
            if (se[k].request != 0) out += k < 3 ? std::to_string(k) : "x";
        return out;
    }
};

const test_control::Draw_call* find_box(int x1, int y1, int x2, int y2) {
    for (const auto& d : test_control::Draws())
        if (d.op == "box" && d.fill == 1 && d.xy.size() == 4 && d.xy[0] == x1 && d.xy[1] == y1 && d.xy[2] == x2 &&
            d.xy[3] == y2)
            return &d;
    return nullptr;
}
const test_control::Draw_call* find_text(const std::wstring& text) {
    for (const auto& d : test_control::Draws())
        if (d.op == "text" && d.text == text) return &d;
    return nullptr;
}

// Stage 3 at difficulty 2 with power 25,000, graze 120 and point value 150:
// P = 25000 / 50000 x 100 x 10000 = 500,000; S = 3 x 1,000,000; graze 120 x 1000 = 120,000;
// G = 150 / 100 = 1.5; D = 2 x 0.2 + 0.8 = 1.2; total = 3,620,000 x 1.5 x 1.2 = 6,516,000.
TEST_F(Run_end, StageClearPanelShowsTheTotalItAdded) {
    STG_main s;
    s.stage = 3;
    s.difficulty = 2;
    Ship_rec& ship = *s.player->ship;
    ship.power = 25'000;
    ship.graze = 120;
    ship.point_stage = 150;
    ship.score = 1000;
    s.game_state = GAME_state::Stage_clear;
    s.next_stage_started = 0;
    s.tally_count = 0;
    test_control::Record_draws(true);
    s.Draw_tally();  // the frame the tally opens, before its work
    EXPECT_NE(find_text(L"Total            = 6516000"), nullptr);

    s.Next_stage();  // adds the bonus and builds stage 4 (its ship values start again)
    EXPECT_EQ(ship.score, 1000 + 6'516'000);
    EXPECT_EQ(ship.point_stage, 0);
    test_control::Clear_draws();
    s.Draw_tally();
    EXPECT_NE(find_text(L"Total            = 6516000"), nullptr);
    EXPECT_EQ(find_text(L"Total            = 0"), nullptr);
}

// A practice ship at stage 1, difficulty 0, power 50,000, graze 10, point value 100:
// P = 1,000,000; S = 1,000,000; graze 10,000; G = 1.0; D = 0.8;
// practice bonus = 2,010,000 x 0.8 = 1,608,000, and no money. The clear bonus would add
// 999 x 10,000,000 for the lives and take 10 x 50,000 for ten levels.
TEST_F(Run_end, APracticeReplayEndsAsItsRunEnded) {
    struct Case {
        const char* name;
        int lives, levels;
    };
    const Case cases[] = {{"one phase, 999 lives", 999, 0}, {"whole fight, upgraded ship", 0, 10}};
    for (const Case& c : cases) {
        for (bool playing : {false, true}) {
            Singleton<Player_Upgrade>::Get().total_lv.up = static_cast<std::int16_t>(c.levels);
            auto s = Run(playing);
            s->practice = 1;
            s->stage = 1;
            s->difficulty = 0;
            Ship_rec& ship = *s->player->ship;
            ship.power = 50'000;
            ship.graze = 10;
            ship.point_stage = 100;
            ship.lives = c.lives;
            ship.score = 2640;
            s->earned = 2640;
            To_end_menu(*s);
            EXPECT_EQ(ship.score, 2640 + 1'608'000) << c.name << (playing ? " played back" : " live");
            EXPECT_EQ(s->earned, 2640) << c.name << (playing ? " played back" : " live");
            EXPECT_EQ(s->tally, (std::array<std::int32_t, 5>{1, 0, 10, 100, 0})) << c.name;
        }
    }
    Singleton<Player_Upgrade>::Get().total_lv.up = 0;
}

// The replay-end menu fades in from its first frame: the panel at int(n x 2.142857) up to 150, its
// words at int(n x 3.642857) up to 255, n the frames since the menu opened.
TEST_F(Run_end, ReplayEndMenuFadesInWhileAReplayPlays) {
    auto s = Run(true);
    s->practice = 1;
    To_end_menu(*s);
    std::wcscpy(s->texts[10][2].data(), L"Again");
    struct Step {
        int frame, panel, words;
    };
    // 1: 2.14 and 3.64; 2: 4.29 and 7.29; 3: 6.43 and 10.93; 70: 149.99 and 254.99;
    // 71: 152.1 -> 150 and 258.6 -> 255.
    const Step steps[] = {{1, 2, 3}, {2, 4, 7}, {3, 6, 10}, {70, 149, 254}, {71, 150, 255}};
    int frame = 0;
    test_control::Record_draws(true);
    for (const Step& st : steps) {
        while (frame < st.frame) {
            test_control::Clear_draws();
            Frame(*s);
            ++frame;
        }
        // The panel from (120, 120) to (520, 360): play_y + 100 and play_y + play_h - 100.
        const auto* box = find_box(120, 120, 520, 360);
        ASSERT_NE(box, nullptr) << st.frame;
        EXPECT_EQ(box->blend_mode, GFX_BLEND_ALPHA);
        EXPECT_EQ(box->blend_value, st.panel) << st.frame;
        const auto* words = find_text(L"Again");
        ASSERT_NE(words, nullptr) << st.frame;
        EXPECT_EQ(words->blend_value, st.words) << st.frame;
    }
    EXPECT_EQ(s->end_step, 1);
    EXPECT_EQ(s->game_state, GAME_state::Play);
}

// Every menu of a run: what moving its cursor and deciding request. The run's menus play slot 0
// for the cursor and slot 1 for a choice; the pause confirmation moves without a sound, and the
// game-over questions of practice, of a run with no continue and of a replay move or decide
// silently where they do.
TEST_F(Run_end, EveryMenuOfARunSoundsItsCursorAndChoice) {
    enum Menu { Pause_list, Pause_confirm, Over_continue, Over_quit, Over_none, Over_practice, Over_replay,
                Practice_end, Replay_end };
    struct Case {
        const char* name;
        Menu menu;
        int cursor_key;  // logical button that moves the cursor; -1: none
        const char *cursor_sound, *choice_sound;
    };
    const Case cases[] = {
        {"pause list", Pause_list, 3, "0", "1"},
        {"pause confirmation", Pause_confirm, 0, "", "1"},
        {"game over, continues left", Over_continue, 3, "0", "1"},
        {"game over, quit confirmation", Over_quit, 0, "0", "1"},
        {"game over, no continue", Over_none, -1, "", ""},
        {"game over in practice", Over_practice, 1, "", ""},
        {"game over in a replay", Over_replay, 3, "", "1"},
        {"practice end", Practice_end, 1, "0", "1"},
        {"replay end", Replay_end, 3, "0", "1"},
    };
    for (const Case& c : cases) {
        const bool playing = c.menu == Over_replay || c.menu == Replay_end;
        auto s = Run(playing);
        auto step = [&] {
            switch (c.menu) {
                case Pause_list:
                case Pause_confirm: s->Update_pause(); break;
                case Practice_end:
                case Replay_end: s->Update(); break;
                default: s->Update_game_over(); break;
            }
        };
        switch (c.menu) {
            case Pause_list:
            case Pause_confirm:
                s->saved_state = GAME_state::Play;
                s->game_state = GAME_state::Pause_menu;
                s->pause_fade = 20;
                s->pause_page = c.menu == Pause_confirm ? 1 : 0;
                s->pause_cursor = 1;
                break;
            case Practice_end:
            case Replay_end:
                s->practice = c.menu == Practice_end ? 1 : 0;
                To_end_menu(*s);
                break;
            default:
                s->saved_state = GAME_state::Play;
                s->game_state = GAME_state::Game_over_menu;
                s->player->out = 1;
                s->practice = c.menu == Over_practice ? 1 : 0;
                s->player->ship->continues = c.menu == Over_none ? 0 : 2;
                Hold({});
                for (int f = 0; f < 70; ++f) s->Update_game_over();  // input from its 71st frame
                if (c.menu == Over_quit) {
                    s->menu_page = 1;
                    s->menu_cursor = 1;
                }
                break;
        }
        if (c.cursor_key >= 0) {
            Hold({{c.cursor_key, 1}});
            Clear_requests();
            step();
            EXPECT_EQ(Requested(), c.cursor_sound) << c.name << ": cursor";
        }
        Hold({{4, 1}});
        Clear_requests();
        step();
        EXPECT_EQ(Requested(), c.choice_sound) << c.name << ": choice";
        Hold({});
    }
}

}  // namespace
