#include "Effect_fixture.h"
#include "core/Game_spd.h"

namespace {

using BreakAndBursts = Effect_test;

int count_kind13(int variant) {
    int n = 0;
    for (auto& r : Singleton<Effect_main>::Get().records)
        n += r->active != 0 && r->kind == 13 && r->variant == variant ? 1 : 0;
    return n;
}

// Phase 0 runs its frames 0-100 and switches at 100, phase 1 its frames 0-50, phase 2 its frames
// 0-200; the explosions, leaves and sounds of each come at their frames.
TEST_F(BreakAndBursts, BreakSequencePhasesSoundsAndLeaves) {
    Sound_control& snd = Singleton<Sound_control>::Get();
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 0;
    spd.divisor = 3;
    fx().Enter(13, 0.0f, 0.0f, 0.0);
    EXPECT_EQ(Live_count(), 0);  // arming makes no record
    Emitter_rec& s = *fx().break_seq;
    ASSERT_EQ(s.active, 1);

    int shots = 0;
    for (int f = 0; f < 101; ++f) {
        snd.se[39].request = snd.se[40].request = 0;
        ASSERT_EQ(s.mode, 0) << f;
        fx().Update_break_seq();
        shots += snd.se[39].request != 0 && snd.se[40].request != 0 ? 1 : 0;
    }
    EXPECT_EQ(s.mode, 1);
    EXPECT_EQ(s.frame, 0);
    EXPECT_EQ(count_kind13(0), 21);  // every fifth frame, 100 included
    EXPECT_EQ(shots, 11);
    EXPECT_EQ(Live(13).at(0)->image, fx().boss_burst_image);
    EXPECT_FLOAT_EQ(Live(13).at(0)->x, boss.x);

    fx().Reset();
    fx().Set_play_area(&rect);
    fx().boss_pos = &boss;
    s.active = 1;
    s.mode = 1;
    s.frame = 0;
    std::vector<int> spell_sounds, drum;
    for (int f = 0; f < 51; ++f) {
        snd.se[44].request = snd.se[45].request = snd.se[40].request = 0;
        ASSERT_EQ(s.mode, 1) << f;
        fx().Update_break_seq();
        if (snd.se[44].request != 0 && snd.se[45].request != 0) spell_sounds.push_back(f);
        if (snd.se[40].request != 0) drum.push_back(f);
    }
    EXPECT_EQ(s.mode, 2);
    EXPECT_EQ(spell_sounds, (std::vector<int>{0, 20}));
    EXPECT_EQ(drum, (std::vector<int>{0, 10, 20, 30, 40}));
    EXPECT_EQ(count_kind13(2), 170);     // ten leaves every third frame, 0-48
    EXPECT_EQ(count_kind13(0), 3 + 26);  // the large flashes and the even-frame explosions
    EXPECT_EQ(spd.on, 1);
    EXPECT_EQ(spd.counter, 150);

    fx().Reset();
    fx().Set_play_area(&rect);
    fx().boss_pos = &boss;
    s.active = 1;
    s.mode = 2;
    s.frame = 0;
    snd.se[45].request = 0;
    fx().Update_break_seq();
    EXPECT_EQ(snd.se[45].request, 1);
    EXPECT_FLOAT_EQ(Singleton<SCREEN_IMPACT>::Get().amp_x, 15.0f);
    EXPECT_EQ(Singleton<SCREEN_IMPACT>::Get().frames_left, 50);
    for (int f = 1; f < 5; ++f) fx().Update_break_seq();
    EXPECT_EQ(Live_count(), 0);
    test_control::Reset_rnd_draws();
    fx().Update_break_seq();  // frame 5: a hundred leaves of seven draws and one flash of two
    EXPECT_EQ(test_control::Rnd_draws(), 702u);
    EXPECT_EQ(count_kind13(2), 100);
    EXPECT_EQ(count_kind13(1), 1);
    for (int f = 6; f < 200; ++f) fx().Update_break_seq();
    EXPECT_EQ(s.active, 1);
    fx().Update_break_seq();
    EXPECT_EQ(s.active, 0);
}

// Slow motion already running keeps its countdown.
TEST_F(BreakAndBursts, BreakLeavesRunningSlowMotionAlone) {
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 1;
    spd.counter = 7;
    spd.mode = 1;
    fx().Enter(13, 0.0f, 0.0f, 1.0);
    fx().Update_break_seq();
    EXPECT_EQ(spd.counter, 7);
    EXPECT_EQ(spd.mode, 1);
}

// The steps of the explosion records: the bursts grow and fade out in 30 frames, the large flash in
// 100, the leaves turn by their flag and fade in 45.
TEST_F(BreakAndBursts, ExplosionAndLeafSteps) {
    fx().Enter(13, 0.0f, 0.0f, 2.0);
    for (int f = 0; f < 6; ++f) fx().Update_break_seq();
    std::vector<int> leaves;
    for (int i = 0; i < static_cast<int>(fx().records.size()); ++i) {
        const Effect_obj& r = *fx().records[static_cast<std::size_t>(i)];
        if (r.active != 0 && r.kind == 13 && r.variant == 2) leaves.push_back(i);
    }
    ASSERT_EQ(leaves.size(), 100u);
    Effect_obj& even = *fx().Record(leaves[0]);
    Effect_obj& odd = *fx().Record(leaves[1]);
    EXPECT_EQ(even.value1, 0.0);
    EXPECT_EQ(odd.value1, 1.0);
    const double a0 = even.angle, a1 = odd.angle;
    fx().Calc(leaves[0], 13);
    fx().Calc(leaves[1], 13);
    EXPECT_NEAR(even.angle - a0, 0.04 * 3.141592653589, 1e-12);
    EXPECT_NEAR(odd.angle - a1, -0.04 * 3.141592653589, 1e-12);
    EXPECT_NEAR(even.alpha, 155.0f - 3.4444444f, 1e-4);
    // The leaves fade out in 45 frames, the large flash in 100.
    int leaf_frames = 1, flash_frames = 0;
    Effect_obj* flash = Live(13).back();
    for (int f = 0; f < 200; ++f) {
        fx().Update();
        if (even.active != 0) ++leaf_frames;
        if (flash->active != 0) ++flash_frames;
    }
    EXPECT_EQ(leaf_frames, 45);
    EXPECT_EQ(flash_frames, 100);
}

// A lone burst throws its spark and its first shard in its first update, a shard every other frame
// and ends at its fourteenth update; it does not wait for a second kill to raise the high-water mark.
TEST_F(BreakAndBursts, LoneBurstThrowsASparkAndSevenShards) {
    fx().delete_image = 50;
    fx().delete_tiles = {60, 61, 62, 63, 64, 65};
    fx().Enter(14, 30.0f, 40.0f);
    EXPECT_EQ(fx().burst_high_water, 0);
    fx().Update_bursts();
    ASSERT_EQ(Live(15).size(), 1u);
    ASSERT_EQ(Live(14).size(), 1u);
    const Effect_obj& spark = *Live(15)[0];
    EXPECT_EQ(spark.image, 50);
    EXPECT_FLOAT_EQ(spark.scale, 0.5f);
    EXPECT_FLOAT_EQ(spark.x, 30.0f);
    const Effect_obj& shard = *Live(14)[0];
    EXPECT_FLOAT_EQ(shard.alpha, 250.0f);
    EXPECT_GE(shard.image, 60);
    EXPECT_LE(shard.image, 65);
    EXPECT_EQ(shard.use_move_angle, 0);
    for (int f = 1; f < 13; ++f) fx().Update_bursts();
    EXPECT_EQ(fx().bursts[0]->active, 1);
    fx().Update_bursts();
    EXPECT_EQ(fx().bursts[0]->active, 0);
    EXPECT_EQ(fx().burst_high_water, -1);
    EXPECT_EQ(Live(15).size(), 1u);
    EXPECT_EQ(Live(14).size(), 7u);

    // The spark grows as a hit spark, the shards by a third of that; both age two frames a step.
    Effect_obj& s = *Live(15)[0];
    Effect_obj& d = *Live(14)[0];
    const float s0 = s.scale, d0 = d.scale;
    fx().Update();
    EXPECT_NEAR(s.scale - s0, 0.3f, 1e-6);
    EXPECT_NEAR(d.scale - d0, 0.1f, 1e-6);
    EXPECT_EQ(s.age, 2);
    EXPECT_EQ(d.age, 2);
}

// Two bursts started together run together.
TEST_F(BreakAndBursts, BurstsRunSideBySide) {
    fx().Enter(14, 0.0f, 0.0f);
    fx().Enter(14, 10.0f, 10.0f);
    EXPECT_EQ(fx().burst_high_water, 1);
    fx().Update_bursts();
    EXPECT_EQ(fx().bursts[0]->frame, 1);
    EXPECT_EQ(fx().bursts[1]->frame, 1);
    EXPECT_EQ(Live(15).size(), 2u);
}

// While loads are pending every draw gives 0 without drawing and every shard takes the first tile.
TEST_F(BreakAndBursts, PendingLoadsGiveTheFirstTileAndDrawNothing) {
    fx().delete_tiles = {60, 61, 62, 63, 64, 65};
    Singleton<m_ASync>::Get().loads_pending = 1;
    fx().Enter(14, 0.0f, 0.0f);
    test_control::Reset_rnd_draws();
    for (int f = 0; f < 14; ++f) fx().Update_bursts();
    EXPECT_EQ(test_control::Rnd_draws(), 0u);
    for (const Effect_obj* e : Live(14)) EXPECT_EQ(e->image, 60);
    Singleton<m_ASync>::Get().loads_pending = 0;
}

}  // namespace
