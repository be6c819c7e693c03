// One boss frame, and that frame with the hit judgement of its pools, at the busiest moment of each
// boss phase. Each row fast-forwards its phase (untimed) to the frame where its pools hold the most
// objects, then times the frames that follow. Later boss kinds add their rows to the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "../tests/play/Hits_stage_fixture.h"
#include "core/GAME_state.h"
#include "effects/Effect_main.h"
#include "play/STG_main_hits.h"

namespace {

struct Row {
    int kind, phase, raw, frame;
};

// (kind, phase, raw difficulty, frame to reach): the frame is where the phase at raw difficulty 5 has
// the most live objects in its first 1,200 frames.
// Stage 3 (kinds 9-13, the last five lines): kind 13 phase 5 is the block against the full rain, one
// hit test per rain bullet per frame; 13 phase 3 the rosette of 80 emitters; 11 phase 0 and 12 phase 5
// are the busiest frames of their kinds.
const Row rows[] = {
    {0, 0, 5, 500}, {0, 1, 5, 800}, {0, 2, 5, 550},  {0, 3, 5, 295},  {1, 0, 5, 550},  {1, 1, 5, 500},
    {1, 2, 5, 600}, {1, 3, 5, 750}, {2, 0, 5, 905},  {2, 1, 5, 400},  {2, 2, 5, 729},  {2, 3, 5, 580},
    {3, 0, 5, 592}, {3, 1, 5, 745}, {3, 2, 5, 1060}, {3, 3, 5, 1179}, {39, 0, 5, 660},
    {9, 0, 5, 701}, {9, 1, 5, 631}, {9, 2, 5, 951}, {9, 3, 5, 881}, {9, 4, 5, 501}, {9, 5, 5, 452},
    {10, 0, 5, 721}, {10, 1, 5, 351}, {10, 2, 5, 1151}, {10, 3, 5, 818}, {10, 4, 5, 481}, {10, 5, 5, 835},
    {11, 0, 5, 250}, {11, 1, 5, 276}, {11, 2, 5, 871}, {11, 3, 5, 1001}, {11, 4, 5, 1086}, {11, 5, 5, 801},
    {12, 0, 5, 271}, {12, 1, 5, 682}, {12, 2, 5, 581}, {12, 3, 5, 351}, {12, 4, 5, 1151}, {12, 5, 5, 1021},
    {13, 0, 5, 271}, {13, 1, 5, 641}, {13, 2, 5, 130}, {13, 3, 5, 99}, {13, 4, 5, 466}, {13, 5, 5, 455},
};

// Stage 5: kind 19's markers every four frames with their bolts, kind 20's cross family at its largest
// (the cross, four children and eight grandchildren shedding rows), kind 22's seeds among the beams in
// their hitting frames, kind 23's six afterimages in their swaying volleys.
const Row stage5_rows[] = {
    {19, 7, 5, 600}, {19, 5, 5, 700}, {20, 5, 5, 400}, {22, 6, 5, 580}, {23, 4, 5, 449},
};

// A stage with the real ship, pools and a boss of the row's kind fighting its phase, the ship at the
// bottom of the play area as the boss's aim.
struct Fight {
    Test_stage s;

    explicit Fight(const Row& r) {
        // The effect pool as the program builds it and the stage binds it: the spawn flashes go there.
        Effect_main& fx = Singleton<Effect_main>::Get();
        fx.Build_pools();
        fx.Set_play_area(s.play_rect.get());
        s.boss = std::make_unique<Boss_control>(s.play_rect.get(), 1, 0, 0, 0, 0, r.raw, 0, 0);
        Boss_control& b = *s.boss;
        *s.Ship().pos = Float_pair{200.0f, 400.0f};
        b.aim_target = s.Ship().pos.get();
        b.game_state = b.prev_game_state = GAME_state::Play;
        b.Start_boss(r.kind, 0, r.phase, 1);
        b.stage_clock = b.appear_frames[0];
        for (int n = 0; b.Phase_state() != 2 && n < 1000; ++n) b.Update();
        *b.body1->pos = Float_pair{200.0f, 100.0f};
        b.body1->mover->active = 0;
        Rnd_Seed(1);
        for (int f = 0; f < r.frame; ++f) Frame();
    }

    // A frame with the effects stepped after it, as the main loop steps them; only the boss update
    // itself is timed.
    void Frame() {
        s.boss->Update();
        Singleton<Effect_main>::Get().Update();
    }

    int Bullets() const {
        int n = 0;
        for (int i = 0; i <= s.boss->bullets->Highest_used(); ++i)
            n += s.boss->bullets->Rec(i).active > 0 ? 1 : 0;
        return n;
    }
    int Lasers() const {
        int n = 0;
        for (int i = 0; i <= s.boss->lasers->Get_top_index(); ++i)
            n += s.boss->lasers->Get_laser(i).active == 1 ? 1 : 0;
        return n;
    }
};

// A second of play after the busiest frame: the pools stay near their peak.
constexpr int Timed_frames = 60;

void Boss_frame(benchmark::State& state, Row r) {
    Fight f(r);
    state.counters["bullets"] = f.Bullets();
    state.counters["lasers"] = f.Lasers();
    for (auto _ : state) {
        f.s.boss->Update();
        state.PauseTiming();
        Singleton<Effect_main>::Get().Update();
        state.ResumeTiming();
    }
}

void Boss_frame_and_hits(benchmark::State& state, Row r) {
    Fight f(r);
    state.counters["bullets"] = f.Bullets();
    state.counters["lasers"] = f.Lasers();
    for (auto _ : state) {
        f.s.boss->Update();
        Judge_frame(f.s);
        state.PauseTiming();
        Singleton<Effect_main>::Get().Update();
        f.s.Ship().state = 0;  // a hit ship comes back, so every frame judges a ship in play
        state.ResumeTiming();
    }
}

const bool registered = [] {
    std::vector<Row> all(std::begin(rows), std::end(rows));
    all.insert(all.end(), std::begin(stage5_rows), std::end(stage5_rows));
    for (const Row& r : all) {
        const std::string name = "kind " + std::to_string(r.kind) + " phase " + std::to_string(r.phase) +
                                 " raw " + std::to_string(r.raw) + " frame " + std::to_string(r.frame);
        benchmark::RegisterBenchmark(("Boss_frame/" + name).c_str(), Boss_frame, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
        benchmark::RegisterBenchmark(("Boss_frame_and_hits/" + name).c_str(), Boss_frame_and_hits, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
    }
    return true;
}();

// Stage 4 (raw difficulty 5): the swept bullet-against-bullet tests of kind 16, kind 14's stuck bullets on
// every edge with their creeping mines, and kind 18's survival phase in its densest run of corner dashes.
const Row stage4_rows[] = {
    {14, 6, 5, 1194}, {16, 2, 5, 1183}, {16, 4, 5, 784}, {16, 5, 5, 675}, {18, 5, 5, 3466},
};

const bool stage4_registered = [] {
    for (const Row& r : stage4_rows) {
        const std::string name = "kind " + std::to_string(r.kind) + " phase " + std::to_string(r.phase) +
                                 " raw " + std::to_string(r.raw) + " frame " + std::to_string(r.frame);
        benchmark::RegisterBenchmark(("Boss_frame/" + name).c_str(), Boss_frame, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
        benchmark::RegisterBenchmark(("Boss_frame_and_hits/" + name).c_str(), Boss_frame_and_hits, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
    }
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- stage 2 (kinds 4 to 8)
namespace {

// The busiest frame of each stage-2 phase at raw difficulty 5 in its first 1,200 frames.
const Row stage2_rows[] = {
    {4, 0, 5, 617},  {4, 1, 5, 1129}, {4, 2, 5, 1151}, {4, 3, 5, 561}, {4, 4, 5, 501},
    {5, 0, 5, 543},  {5, 1, 5, 281},  {5, 2, 5, 301},  {5, 3, 5, 301}, {5, 4, 5, 961},
    {6, 0, 5, 1151}, {6, 1, 5, 901},  {6, 2, 5, 854},  {6, 3, 5, 946}, {6, 4, 5, 1113},
    {7, 0, 5, 619},  {7, 1, 5, 49},   {7, 2, 5, 139},  {7, 3, 5, 963}, {7, 4, 5, 246},
    {8, 0, 5, 876},  {8, 1, 5, 791},  {8, 2, 5, 301},  {8, 3, 5, 451}, {8, 4, 5, 841},
};

// Kind 8 phase 3 at level 3 lays seven cages of 48 (336 bullets, each with its flash) in one frame;
// at t = 450 they come on top of the three volleys before. Only that one frame is timed: each
// iteration fights its way there again untimed.
constexpr Row cage_volley{8, 3, 5, 450};

void Volley_frame(benchmark::State& state, Row r, bool hits) {
    for (auto _ : state) {
        state.PauseTiming();
        auto f = std::make_unique<Fight>(r);
        state.counters["bullets_before"] = f->Bullets();
        state.ResumeTiming();
        f->s.boss->Update();
        if (hits) Judge_frame(f->s);
        state.PauseTiming();
        state.counters["bullets"] = f->Bullets();
        f.reset();
        Singleton<Effect_main>::Get().Reset();
        state.ResumeTiming();
    }
}

const bool stage2_registered = [] {
    for (const Row& r : stage2_rows) {
        const std::string name = "kind " + std::to_string(r.kind) + " phase " + std::to_string(r.phase) +
                                 " raw " + std::to_string(r.raw) + " frame " + std::to_string(r.frame);
        benchmark::RegisterBenchmark(("Boss_frame/" + name).c_str(), Boss_frame, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
        benchmark::RegisterBenchmark(("Boss_frame_and_hits/" + name).c_str(), Boss_frame_and_hits, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
    }
    benchmark::RegisterBenchmark("Boss_volley_frame/kind 8 phase 3 raw 5 frame 450", Volley_frame,
                                 cage_volley, false)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(15);
    benchmark::RegisterBenchmark("Boss_volley_frame_and_hits/kind 8 phase 3 raw 5 frame 450", Volley_frame,
                                 cage_volley, true)
        ->Unit(benchmark::kMicrosecond)
        ->Iterations(15);
    return true;
}();

}  // namespace

// ---------------------------------------------------------------- stage 7 (kind 35)
namespace {

// Kind 35 at raw difficulty 5: phase 11's 1,200 nodes just laid and again under the swept trigger
// tests, phase 12's 2,625 swinging bullets kept all phase, phase 15 as its first splinter chain ends,
// and phase 17's falling blocks (kept by their grace) and its last window in full swing.
const Row kind35_rows[] = {
    {35, 11, 5, 96},  {35, 11, 5, 320},  {35, 12, 5, 4161},
    {35, 15, 5, 160}, {35, 17, 5, 1096}, {35, 17, 5, 3590},
};

const bool kind35_registered = [] {
    for (const Row& r : kind35_rows) {
        const std::string name = "kind " + std::to_string(r.kind) + " phase " + std::to_string(r.phase) +
                                 " raw " + std::to_string(r.raw) + " frame " + std::to_string(r.frame);
        benchmark::RegisterBenchmark(("Boss_frame/" + name).c_str(), Boss_frame, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
        benchmark::RegisterBenchmark(("Boss_frame_and_hits/" + name).c_str(), Boss_frame_and_hits, r)
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(Timed_frames);
    }
    return true;
}();

}  // namespace
