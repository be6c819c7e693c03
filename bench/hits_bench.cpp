#include <benchmark/benchmark.h>

#include <vector>

#include "../tests/play/Hits_stage_fixture.h"
#include "play/STG_main_hits.h"

namespace {

// A busy boss-and-wave frame: 2,000 boss bullets, 1,000 enemy bullets, 200 player shots going up at
// speed 20 and 50 enemies, spread over the play area with the ship at the bottom.
struct Busy_frame {
    Test_stage s;
    std::vector<Float_pair> shot_at;

    Busy_frame() {
        Rnd_Seed(7);
        *s.Ship().pos = Float_pair{200.0f, 420.0f};
        for (int k = 0; k < 50; ++k)
            s.Add_enemy(20.0f + static_cast<float>(k % 10) * 40.0f, 40.0f + static_cast<float>(k / 10) * 30.0f, 12.0f,
                        1 << 30);
        // x before y, in named steps: an argument list leaves the order of its draws to the compiler.
        for (int i = 0; i < 2000; ++i) {
            const float x = static_cast<float>(Rnd_Get(400));
            const float y = static_cast<float>(Rnd_Get(360));
            s.Add_boss_bullet(x, y, 4.0f);
        }
        for (int i = 0; i < 1000; ++i) {
            const float x = static_cast<float>(Rnd_Get(400));
            const float y = static_cast<float>(Rnd_Get(360));
            s.Add_enemy_bullet(x, y, 3.0f);
        }
        for (int j = 0; j < 200; ++j) {
            const Float_pair at{static_cast<float>(Rnd_Get(400)), static_cast<float>(Rnd_Get(440))};
            shot_at.push_back(at);
            s.Add_shot(at.x, at.y, 4.0f, 20.0f, -1.5707963267945);
        }
        s.Boss_fighting(200.0f, 80.0f, 25.0f, 1 << 30);
    }

    // Shots that struck something come back, so that every frame judges the same scene.
    void Refill_shots() {
        P_Bullet& pool = *s.player->shots;
        for (std::size_t j = 0; j < shot_at.size(); ++j) {
            if (pool.Rec(static_cast<int>(j)).active > 0) continue;
            const int k = pool.Find_free_slot();
            pool.Get_bullet(k).Fire(shot_at[j].x, shot_at[j].y, -1.5707963267945, 20.0f, 0);
            Bullet_rec& b = pool.Rec(k);
            b.radius = 4.0f;
            b.scale = 1.0;
            b.value = 100;
        }
    }
};

void BM_Judge_hits_busy_frame(benchmark::State& state) {
    Busy_frame f;
    for (auto _ : state) {
        state.PauseTiming();
        f.Refill_shots();
        state.ResumeTiming();
        Judge_frame(f.s);
    }
}
BENCHMARK(BM_Judge_hits_busy_frame)->Unit(benchmark::kMicrosecond);

}  // namespace
