// What the stage controller hands its parts when it sets a stage up: the enemy clock of a stage's
// first frame, the objects rebuilt for the next stage, the boss that closes stage 7, and the music of
// the first section when a pause opens on the frame it starts.
#include <memory>

#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "enemy/Rival_control.h"
#include "player/Player_control.h"

namespace {

using Stage_setup = Run_test;

// A waiting enemy that holds the section open and never shoots.
Enemy_rec& Add_waiting_enemy(STG_main& s, int appear_frame, int sprite) {
    auto e = std::make_unique<Enemy_rec>();
    e->appear_frame = appear_frame;
    e->sprite = sprite;
    e->shot_type = -1;
    e->hp = 1000;
    *e->pos = Float_pair{200.0f, 100.0f};
    s.enemy->enemies.push_back(std::move(e));
    return *s.enemy->enemies.back();
}

// On a stage's first frame the manager reads the set-up's clock, -201, not the -1 it is built with:
// an enemy of appear frame -1 comes in when the first section's clock (stage frame - 400) reaches -1,
// in the frame after stage frame 399, i.e. the 400th; a warning mark due at -1 (appear frame 49 of a
// sprite-10 enemy) shows only then.
TEST_F(Stage_setup, FirstFrameOfAStageReadsTheSetUpClock) {
    STG_main s;
    ASSERT_EQ(s.stage_kind, 0);
    EXPECT_EQ(s.enemy->stage_clock, -201);
    Enemy_rec& early = Add_waiting_enemy(s, -1, 0);
    Add_waiting_enemy(s, 49, 10);
    Effect_main& fx = Singleton<Effect_main>::Get();

    Frame(s);
    EXPECT_EQ(early.state, 0);
    EXPECT_FALSE(fx.Is_kind_active(77));
    for (int f = 2; f < 400; ++f) Frame(s);
    EXPECT_EQ(s.stage_frame, 399);
    EXPECT_EQ(s.enemy->stage_clock, -1);
    EXPECT_EQ(early.state, 0);
    EXPECT_FALSE(fx.Is_kind_active(77));
    Frame(s);
    EXPECT_EQ(early.state, 1);
    EXPECT_TRUE(fx.Is_kind_active(77));
}

// The next stage builds its rival anew, for stage 2, as it does the enemy manager, whose clock the
// set-up puts at -201.
TEST_F(Stage_setup, NextStageRebuildsTheRivalAndSetsTheEnemyClock) {
    auto s = At_stage_end();
    ASSERT_EQ(s->rival->stage, 1);
    s->rival->stage_clock = 77;
    s->rival->body->state = 1;
    for (int f = 0; f < 300 && s->game_state != GAME_state::Stage_clear; ++f) Frame(*s);
    ASSERT_EQ(s->game_state, GAME_state::Stage_clear);
    Frame(*s);  // the first tally frame builds stage 2
    ASSERT_EQ(s->stage, 2);
    EXPECT_EQ(s->rival->stage, 2);
    EXPECT_EQ(s->rival->stage_clock, 0);
    EXPECT_EQ(s->rival->body->state, 0);
    ASSERT_EQ(s->stage_kind, 0);
    EXPECT_EQ(s->enemy->stage_clock, -201);
}

// Stage 7 closes with the boss that the route steers to: the column after the last step at or past
// the lower edge of the stage's range (-2 at column 0 of the map) gives kind 34, at or past the upper
// edge (2) kind 35, anything between kind 33.
TEST_F(Stage_setup, StageSevenBossFollowsTheRoute) {
    STG_set& set = Singleton<STG_set>::Get();
    set.extra = 1;
    set.difficulty = 4;
    set.start_stage = 7;
    set.stage_part = 0;
    struct Case {
        int column, lean, step, kind;
    };
    const Case cases[] = {
        {-2, -60000, -1, 34},  // past the lower edge
        {-2, 0, 0, 34},        // at it
        {-1, -60000, -1, 34},  // brought to it by the last step
        {-2, 60000, 1, 33},    // taken off it by the last step
        {-1, 0, 0, 33},        // between
        {0, 0, 0, 33},         // straight on through the middle
        {1, 0, 0, 33},         // between
        {1, 60000, 1, 35},     // brought to the upper edge
        {2, 0, 0, 35},         // at it
        {2, 60000, 1, 35},     // past it
        {2, -60000, -1, 33},   // taken off it
    };
    for (const Case& c : cases) {
        STG_main s;
        ASSERT_EQ(s.stage, 7);
        ASSERT_EQ(s.part_range[0], -2);
        ASSERT_EQ(s.part_range[1], 2);
        s.stage_event.fill(-1);  // no random route
        s.part_no = s.part_count[7] - 1;
        s.column = c.column;
        s.route_bias = c.lean;
        for (int f = 0; f < 10 && s.stage_kind != 1; ++f) Frame(s);
        ASSERT_EQ(s.stage_kind, 1) << c.column << " " << c.lean;
        EXPECT_EQ(s.route_step, c.step) << c.column << " " << c.lean;
        EXPECT_EQ(s.boss_knd, c.kind) << c.column << " " << c.lean;
        EXPECT_EQ(s.boss->boss_knd, c.kind) << c.column << " " << c.lean;
    }
}

// A menu opened on part frame 100 of the first section, the frame the stage music starts, holds the
// music with the rest of the play: nothing sounds under the pause menu (or the game-over menu), and
// the stage track starts on resume (or continue).
TEST_F(Stage_setup, MenuOnTheMusicFrameHoldsTheMusicUntilPlayGoesOn) {
    Sound_control& sound = Singleton<Sound_control>::Get();
    const int track = sound.Bgm_number(0, 0);
    struct Case {
        bool game_over;
        int menu_state, wait;
    };
    const Case cases[] = {{false, GAME_state::Pause_menu, 25}, {true, GAME_state::Game_over_menu, 80}};
    for (const Case& c : cases) {
        STG_main s;
        Add_waiting_enemy(s, 10000, 0);
        for (int f = 1; f < 100; ++f) Frame(s);
        ASSERT_EQ(s.part_frame, 99);
        EXPECT_FALSE(sound.Is_bgm_playing());

        if (c.game_over) s.player->out = 1;
        Frame(s, c.game_over ? 0 : Bit(6));
        ASSERT_EQ(s.game_state, c.menu_state);
        EXPECT_EQ(s.part_frame, 100);
        EXPECT_FALSE(sound.Is_bgm_playing()) << c.game_over;
        EXPECT_EQ(sound.current_track, track);
        for (int f = 0; f < c.wait; ++f) Frame(s);
        EXPECT_FALSE(sound.Is_bgm_playing()) << c.game_over;

        Frame(s, Bit(4));  // resume, or continue
        ASSERT_EQ(s.game_state, GAME_state::Play) << c.game_over;
        EXPECT_EQ(sound.current_track, track);
        EXPECT_EQ(sound.bgm[static_cast<std::size_t>(track)].playing, 1) << c.game_over;
        EXPECT_EQ(s.part_frame, 100);  // play goes on from the frame the menu held
        Frame(s);
        EXPECT_EQ(s.part_frame, 101);
        EXPECT_EQ(sound.bgm[static_cast<std::size_t>(track)].playing, 1) << c.game_over;
        sound.Stop_bgm();
    }
}

}  // namespace
