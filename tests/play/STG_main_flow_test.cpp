// The stage controller's links to the ship and the board, and the run's closing sequences: what the
// board is handed, the stage-end tunnel, the all-clear fade, a talk's quiet field, single-phase
// practice, the replay header's version and the extra-life event.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "STG_main_test_support.h"
#include "boss/Talk_main.h"
#include "play/Screens_fixture.h"
#include "data/Game_constants.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/STG_set.h"
#include "enemy/Enemy_control.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "play/Board_main.h"
#include "scenery/Back_main.h"
#include "field/Item_main.h"
#include "field/P_Bullet.h"
#include "player/Player_control.h"

namespace {

using StageFlow = Run_test;

TEST_F(StageFlow, BoardIsHandedTheShipsCountersAndTheSectionClock) {
    STG_main s;
    Ship_rec& ship = *s.player->ship;
    ship.point_stage = 150;
    ship.point_total = 420;
    ship.bomb.fill(0);
    ship.bomb[0] = 1;
    ship.bomb[1] = 3;
    auto e = std::make_unique<Enemy_rec>();  // keeps the section open
    e->state = 1;
    e->hp = 1000;
    *e->pos = Float_pair{200.0f, 100.0f};
    s.enemy->enemies.push_back(std::move(e));
    s.part_frame = 3599;  // counts one more in the frame
    Frame(s);
    const Board_main::Values& v = s.board->values;
    EXPECT_EQ(v.point_value, 150);
    EXPECT_EQ(v.point_total, 420);
    EXPECT_EQ(v.bomb_stock, 2);
    EXPECT_EQ(v.timer, s.part_frame);
    EXPECT_EQ(v.timer, 3600);
    EXPECT_EQ(s.board->shown_point, 150);             // the board's own update took it into its counter
    EXPECT_EQ(s.player->stage_value, s.stage_frame);  // and the ship keeps the section frame
}

TEST_F(StageFlow, PickUpsReachTheBoardOnce) {
    STG_main s;
    const int popups = s.board->chain_popups;
    s.player->Pick_up_item(2);
    EXPECT_EQ(s.player->item_gained, 1);
    EXPECT_EQ(s.player->chain_bonus, 0);  // only a chain item pops the board's chain number
    s.player->Pick_up_item(6);
    EXPECT_EQ(s.player->chain_bonus, 1);
    Frame(s);
    EXPECT_EQ(s.board->values.item_gained, 1);
    EXPECT_EQ(s.board->chain_popups, popups + 1);
    EXPECT_EQ(s.player->item_gained, 0);
    EXPECT_EQ(s.player->chain_bonus, 0);
    Frame(s);
    EXPECT_EQ(s.board->values.item_gained, 0);
    EXPECT_EQ(s.board->chain_popups, popups + 1);

    s.player->Pick_up_item(9);  // no such item: nothing to show
    EXPECT_EQ(s.player->item_gained, 0);
}

TEST_F(StageFlow, StageEndTunnelRunsUpToTheTally) {
    auto s = At_stage_end();
    ASSERT_EQ(s->stage_end, 1);
    EXPECT_EQ(s->shrink_on, 1);
    EXPECT_EQ(s->shrink_stop, 0);
    EXPECT_EQ(s->shrink_count, 0);
    int w = 0, h = 0;
    ASSERT_NE(s->captures[5]->image, -1);  // the frame just drawn, to be shrunk by the next
    Gfx_Get_size(s->captures[5]->image, &w, &h);
    EXPECT_EQ(w, 640);
    EXPECT_EQ(h, 480);

    for (int f = 1; f < 100; ++f) {
        const int before = s->captures[5]->image;
        Frame(*s);
        EXPECT_NE(s->captures[5]->image, before) << f;  // grabbed anew every frame
    }
    EXPECT_EQ(s->shrink_count, 99);
    EXPECT_EQ(s->game_state, GAME_state::Play);
    Frame(*s);
    EXPECT_EQ(s->shrink_count, 100);
    EXPECT_EQ(s->game_state, GAME_state::Stage_clear);
}

TEST_F(StageFlow, GameOverStopsTheTunnel) {
    auto s = At_stage_end();
    Frame(*s);
    s->player->out = 1;
    Frame(*s);
    ASSERT_EQ(s->game_state, GAME_state::Game_over_menu);
    EXPECT_EQ(s->shrink_stop, 1);
    const int kept = s->captures[5]->image;
    Frame(*s);
    Frame(*s);
    EXPECT_EQ(s->captures[5]->image, kept);  // nothing more is drawn over the menu
}

TEST_F(StageFlow, AllClearFadesToBlackBeforeTheRunEnds) {
    STG_main s;
    s.all_clear = 1;
    s.end_step = 2;  // the tally has been confirmed
    s.end_count = 0;
    EXPECT_EQ(s.clear_fade_mode, 0);
    for (int f = 0; f <= 120; ++f) Frame(s);
    EXPECT_EQ(s.clear_fade_mode, 2);
    EXPECT_EQ(s.clear_fade, 120);

    // int(120 x 1.0625) = 127 over white leaves half grey. A stage part without scenery keeps the
    // background from covering the white.
    s.back->scenery->stage_part = 6;
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
    s.Draw();
    EXPECT_EQ(test_control::Pixel(300, 200) & 0xFFFFFFu, 0x808080u);

    for (int f = 121; f <= 260; ++f) Frame(s);
    EXPECT_EQ(s.clear_fade, 240);  // fully dark, and held there
    EXPECT_EQ(s.game_state, GAME_state::Play);
    for (int f = 261; f <= 301 && s.game_state == GAME_state::Play; ++f) Frame(s);
    EXPECT_EQ(s.game_state, GAME_state::To_ending);
}

TEST_F(StageFlow, TalkStartsOnAQuietField) {
    STG_main s;
    s.stage_kind = 1;
    s.talk_frames = {5, -999, -999};
    s.stage_frame = 4;  // the frame's timer step brings it to the talk frame
    E_Bullet& bullets = *s.enemy->bullets;
    bullets.Get_bullet(bullets.Find_free_slot()).Fire(100.0f, 100.0f, 0.0, 0.0f, 0);
    bullets.Get_bullet(bullets.Find_free_slot()).Fire(150.0f, 100.0f, 0.0, 0.0f, 0);
    const int laser = s.enemy->lasers->Spawn_at(200.0f, 100.0f, 0.0, 10.0f, 100.0f);
    s.enemy->lasers->Get_laser(laser).active = 1;
    auto e = std::make_unique<Enemy_rec>();
    e->state = 1;
    e->hp = 1000;
    s.enemy->enemies.push_back(std::move(e));
    Item_main& items = Singleton<Item_main>::Get();
    int items_before = 0;
    for (int i = 0; i < items.Get_used_end(); ++i) items_before += items.Get_item(i).active != 0;

    Frame(s);
    ASSERT_EQ(s.game_state, GAME_state::Talk);
    for (int i = 0; i < bullets.Get_used_end(); ++i) EXPECT_EQ(bullets.Rec(i).active, 0) << i;
    int items_after = 0;
    for (int i = 0; i < items.Get_used_end(); ++i) items_after += items.Get_item(i).active != 0;
    EXPECT_GE(items_after, items_before + 2);  // the bullets became items
    EXPECT_EQ(s.enemy->lasers->Get_laser(laser).active, 0);
    EXPECT_LT(s.enemy->enemies[0]->state, 0);
}

// Every boss's first talk portrait (4 pixels wide) and name banner (5 wide), in the working folder.
void Write_first_portraits() {
    std::filesystem::create_directories("dat/img/talk");
    std::filesystem::create_directories("text_img/boss_name");
    auto write = [](const std::string& path, int w) {
        const auto bmp = screens_test::solid_bmp(w, 2, 0xFFFFFF);
        std::ofstream f(path, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bmp.data()), static_cast<std::streamsize>(bmp.size()));
    };
    for (const Boss_rec& b : Singleton<Boss_info>::Get().bosses) {
        std::string key;
        for (char16_t c : b.key) {
            if (c == 0) break;
            key.push_back(static_cast<char>(c));
        }
        write("dat/img/talk/" + key + "_00.png", 4);
        write("text_img/boss_name/" + key + "_name.png", 5);
    }
}

// The last boss section loads its boss's portraits for the talks in the background, as the section
// change loads the rest; the talk start then keeps those handles and loads none of its own (a load
// gives a new number). Every boss has its first portrait here, whichever the section picks.
TEST_F(StageFlow, TheLastBossSectionLoadsTheTalkPortraits) {
    Write_first_portraits();
    STG_main s;
    s.stage_kind = 1;
    s.part_no = s.part_count[1];
    Sys_Set_async_load(1);
    s.Prepare_section(0, 0);
    Sys_Set_async_load(0);
    ASSERT_GE(s.boss_knd, 0);
    EXPECT_EQ(s.talk->portraits_kind, s.boss_knd);
    const auto prepared = s.talk->boss_portraits;
    EXPECT_EQ(Sys_Is_loading(prepared[0]), 1);  // in the background, not at once
    test_control::Finish_loads();
    s.talk_frames = {5, -999, -999};
    s.stage_frame = 4;  // the frame's timer step brings it to the talk frame
    Frame(s);
    ASSERT_EQ(s.game_state, GAME_state::Talk);
    EXPECT_EQ(s.talk->boss_kind, s.boss_knd);
    EXPECT_EQ(s.talk->boss_portraits, prepared);
    int w = 0, h = 0;
    EXPECT_EQ(Gfx_Get_size(s.talk->boss_portraits[0], &w, &h), 0);
    EXPECT_EQ(w, 4);
}

// The last stage brings its second boss in at the section's second talk, in the middle of play: its
// portraits and the effects' copy of them load with the section too, beside the first boss's, and
// that talk takes them over without reading a portrait file.
void Prepare_the_last_stages_boss_section(STG_main& s) {
    Write_first_portraits();
    s.stage = 8;
    s.Build_final_bosses();
    ASSERT_GE(s.second_boss, 0);
    ASSERT_LT(s.second_boss, Saved_boss_kinds);
    s.stage_kind = 1;
    s.part_no = s.part_count[1];
    Sys_Set_async_load(1);
    s.Prepare_section(0, 0);
    Sys_Set_async_load(0);
    ASSERT_NE(s.boss_knd, s.second_boss);
}

TEST_F(StageFlow, TheLastStagesSecondBossPicturesLoadWithTheSection) {
    STG_main s;
    ASSERT_NO_FATAL_FAILURE(Prepare_the_last_stages_boss_section(s));
    EXPECT_EQ(s.talk->next_portraits_kind, s.second_boss);
    const Effect_main& fx = Singleton<Effect_main>::Get();
    EXPECT_EQ(fx.next_boss_kind, s.second_boss);
    const auto next_talk = s.talk->next_portraits;
    const auto next_fx = fx.next_talk_images;
    EXPECT_EQ(Sys_Is_loading(next_talk[0]), 1);  // in the background, not at once
    EXPECT_EQ(Sys_Is_loading(next_fx[0]), 1);
    test_control::Finish_loads();
    s.talk_frames = {-999, 5, -999};
    s.stage_frame = 4;
    test_control::Record_files(true);
    Frame(s);
    std::size_t portrait_reads = 0;
    for (const std::wstring& f : test_control::Found_files()) portrait_reads += f.find(L"dat/img/talk/") != std::wstring::npos;
    test_control::Record_files(false);
    ASSERT_EQ(s.game_state, GAME_state::Talk);
    EXPECT_EQ(s.boss_knd, s.second_boss);
    EXPECT_EQ(s.talk->portraits_kind, s.second_boss);
    EXPECT_EQ(s.talk->boss_portraits, next_talk);
    EXPECT_EQ(fx.talk_images, next_fx);
    EXPECT_EQ(fx.next_boss_kind, -1);
    EXPECT_EQ(portrait_reads, 0u);
    int w = 0, h = 0;
    EXPECT_EQ(Gfx_Get_size(s.talk->boss_portraits[0], &w, &h), 0);
    EXPECT_EQ(w, 4);
}

// A run that ends before the last stage's second boss comes in (a miss, a quit) leaves no set loaded
// for it: the run's end lets the effects' set go and clears its mark, so the next run's last boss
// section cannot take over a set loaded for another run.
TEST_F(StageFlow, TheRunsEndReleasesTheSecondBossPicturesLoadedAhead) {
    auto s = std::make_unique<STG_main>();
    ASSERT_NO_FATAL_FAILURE(Prepare_the_last_stages_boss_section(*s));
    test_control::Finish_loads();
    const Effect_main& fx = Singleton<Effect_main>::Get();
    ASSERT_EQ(fx.next_boss_kind, s->second_boss);
    const auto ahead = fx.next_talk_images;
    int w = 0, h = 0;
    ASSERT_EQ(Gfx_Get_size(ahead[0], &w, &h), 0);
    ASSERT_EQ(w, 4);
    const int name = fx.next_boss_name_image;
    ASSERT_EQ(Gfx_Get_size(name, &w, &h), 0);
    ASSERT_EQ(w, 5);
    s.reset();
    for (int p : ahead) EXPECT_EQ(Gfx_Get_size(p, &w, &h), -1) << p;
    EXPECT_EQ(Gfx_Get_size(name, &w, &h), -1);
    for (int p : fx.next_talk_images) EXPECT_EQ(p, -1);
    EXPECT_EQ(fx.next_boss_name_image, -1);
    EXPECT_EQ(fx.next_boss_kind, -1);
}

TEST_F(StageFlow, PauseOnATalkFrameLetsTheTalkStart) {
    // The pause button held as the stage frame reaches the talk frame (4, + 1 in the frame's timer
    // step): the talk starts and the menu does not open. One frame later, off the talk frame, the
    // same button opens it.
    for (const int from : {4, 5}) {
        STG_main s;
        s.stage_kind = 1;
        s.talk_frames = {5, -999, -999};
        s.stage_frame = from;
        Frame(s, Bit(6));
        EXPECT_EQ(s.game_state, from == 4 ? GAME_state::Talk : GAME_state::Pause_menu) << from;
    }
}

TEST_F(StageFlow, SinglePhasePracticeIsMarkedAtTheStart) {
    struct Case {
        const char* what;
        std::uint8_t practice, all_phases;
        int boss, faction;
        std::uint8_t want;
    };
    const Case cases[] = {
        {"one phase of a boss", 1, 0, 5, -1, 1},
        {"a whole fight", 1, 1, 5, -1, 0},
        {"an enemy table", 1, 0, -1, 0, 0},
        {"no practice", 0, 0, -1, -1, 0},
    };
    for (const Case& c : cases) {
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = c.practice;
        set.all_phases = c.all_phases;
        set.practice_boss = c.boss;
        set.practice_faction = c.faction;
        set.practice_table = c.faction >= 0 ? 1 : -1;
        STG_main s;
        EXPECT_EQ(s.phase_practice, c.want) << c.what;
    }
}

TEST_F(StageFlow, ReplayHeaderCarriesTheGameVersion) {
    Replay_main& replay = Singleton<Replay_main>::Get();
    std::fill(std::begin(replay.run_header.version), std::end(replay.run_header.version), u'#');
    {
        STG_main s;
        s.result_ready = 1;
        s.game_state = GAME_state::To_result;
    }
    const std::u16string want = u"1.20f";
    std::u16string got;
    for (char16_t c : replay.run_header.version) {
        if (c == u'\0') break;
        got.push_back(c);
    }
    EXPECT_EQ(got, want);
    EXPECT_EQ(std::wstring(game_constants::Version_text), L"1.20f");
    for (std::size_t i = want.size(); i < std::size(replay.run_header.version); ++i)
        EXPECT_EQ(replay.run_header.version[i], u'\0') << i;  // no old bytes left in the record
}

// The header takes the selections the run started from, so that its playback sets up the same run:
// the practice target, and every upgrade flag and level as the run read them (none while the
// upgrades were off).
TEST_F(StageFlow, ReplayHeaderCarriesThePracticeAndTheUpgrades) {
    struct Case {
        const char* what;
        int boss, all_phases, phase, faction, table, level;
        std::uint8_t off;
    };
    const Case cases[] = {
        {"a boss's whole fight, upgrades on", 5, 1, 0, -1, -1, 1, 0},
        {"an enemy table at level 4, upgrades off", -1, 0, 0, 2, 3, 4, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        STG_set& set = Singleton<STG_set>::Get();
        set.practice = 1;
        set.practice_boss = c.boss;
        set.all_phases = static_cast<std::uint8_t>(c.all_phases);
        set.practice_phase = c.phase;
        set.practice_faction = c.faction;
        set.practice_table = c.table;
        set.practice_level = c.level;
        Replay_header& h = Singleton<Replay_main>::Get().run_header;
        h = Replay_header{};
        h.upgrades_off = 7;  // neither answer: the run's end must write it
        {
            STG_main s;
            Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
            up.flag.fill(0);
            up.level.fill(0);
            up.flag[3] = 1;
            up.flag[62] = 1;
            up.level[0] = 2;
            up.level[37] = 9;
            up.upgrades_off = c.off;
            s.result_ready = 1;
            s.game_state = GAME_state::To_result;
        }
        EXPECT_EQ(h.practice, 1);
        EXPECT_EQ(h.no_enemy_practice, c.faction == -1 ? 1 : 0);
        EXPECT_EQ(h.practice_boss, c.boss);
        EXPECT_EQ(h.all_phases, c.all_phases);
        EXPECT_EQ(h.practice_phase, c.phase);
        EXPECT_EQ(h.practice_faction, c.faction);
        EXPECT_EQ(h.practice_table, c.table);
        EXPECT_EQ(h.practice_level, c.level);
        EXPECT_EQ(h.upgrades_off, c.off);
        const int on = c.off != 0 ? 0 : 1;
        for (int i = 0; i < Player_Upgrade::flag_count; ++i)
            EXPECT_EQ(h.upgrade_flag[i], (i == 3 || i == 62) ? on : 0) << "flag " << i;
        for (int i = 0; i < Player_Upgrade::kind_count; ++i)
            EXPECT_EQ(h.upgrade_level[i], i == 0 ? 2 * on : (i == 37 ? 9 * on : 0)) << "level " << i;
    }
}

TEST_F(StageFlow, ExtraLifeEventPaysOncePerSectionLeft) {
    struct Case {
        const char* what;
        bool bombed;
        int transition;
        int lives_gained;
    };
    const Case cases[] = {
        {"moving on", false, 0, 1},
        {"moving on after bombing", true, 0, 1},
        {"the same section set up again", true, 1, 0},
    };
    for (const Case& c : cases) {
        STG_main s;
        s.stage_event = {27, -1, -1, -1};
        if (c.bombed) s.player->ship->state = 7;
        for (int t = 0; t < 300; ++t) {
            s.part_frame = t;
            s.Step_events();
        }
        const int lives = s.player->ship->lives;
        s.player->ship->state = 0;
        s.Prepare_section(c.transition, 0);
        EXPECT_EQ(s.player->ship->lives - lives, c.lives_gained) << c.what;
    }
}

}  // namespace
