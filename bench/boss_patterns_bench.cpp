// One boss frame, and that frame with the hit judgement of its pools, at the busiest moment of each
// boss phase. Each row fast-forwards its phase (untimed) to the frame where its pools hold the most
// objects, then times the frames that follow. Later boss kinds add their rows to the table.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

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
const Row rows[] = {
    {0, 0, 5, 500}, {0, 1, 5, 800}, {0, 2, 5, 550},  {0, 3, 5, 295},  {1, 0, 5, 550},  {1, 1, 5, 500},
    {1, 2, 5, 600}, {1, 3, 5, 750}, {2, 0, 5, 905},  {2, 1, 5, 400},  {2, 2, 5, 729},  {2, 3, 5, 580},
    {3, 0, 5, 592}, {3, 1, 5, 745}, {3, 2, 5, 1060}, {3, 3, 5, 1179}, {39, 0, 5, 660},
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
    for (const Row& r : rows) {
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
