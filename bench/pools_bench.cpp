#include <benchmark/benchmark.h>

#include <cmath>

#include "data/Player_Upgrade.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "core/Load_Main.h"

namespace {

struct Scene {
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    B_Bullet boss{&rect};
    E_Bullet enemy{&rect, 50};
    Laser_control lasers{&rect};
    Float_pair ship{200.0f, 400.0f};

    Scene() {
        Rnd_Seed(1);
        // Stand-in pictures: a 16 x 16 disc for every bullet kind and colour.
        Load_Main& pictures = Singleton<Load_Main>::Get();
        const int disc = Gfx_Make_target(16, 16, 1);
        Gfx_Set_target(disc);
        Gfx_Draw_circle(8, 8, 7, Gfx_Make_color(255, 200, 100), 1, 1);
        Gfx_Set_target(GFX_BACK_BUFFER);
        for (auto& row : pictures.bullet_graph) row.fill(disc);
        Singleton<Player_Upgrade>::Get();
        Item_main& items = Singleton<Item_main>::Get();
        items.Set_up();
        items.ship_pos = &ship;
        for (int i = 0; i < 2000; ++i) {
            int b = boss.Fire_bullet(200.0f, 200.0f, i % 80);
            boss.Rec(b).angle = i * 0.01;
            boss.Rec(b).speed = 0.0001f;  // stays on screen for the whole run
        }
        for (int i = 0; i < 1000; ++i) {
            int b = enemy.Fire_bullet(100.0f, 100.0f, i % 80, i % 12, i % 50);
            enemy.Rec(b).angle = i * 0.02;
            enemy.Rec(b).speed = 0.0001f;
        }
        for (int i = 0; i < 100; ++i) {
            int l = lasers.Spawn_at(200.0f, 200.0f, i * 0.06, 10.0f, 300.0f);
            lasers.Get_laser(l).is_protected = 1;
        }
        const int kinds[5] = {0, 1, 2, 3, 4};
        for (int i = 0; i < 100; ++i) items.Spawn(200.0f, 300.0f, kinds, 5);
    }
};

void BM_UpdatePools(benchmark::State& state) {
    Scene s;
    Item_main& items = Singleton<Item_main>::Get();
    for (auto _ : state) {
        s.boss.Update();
        for (int i = 0; i < s.boss.Get_used_end(); ++i) s.boss.Set_damage_colour(i);
        s.enemy.Update();
        s.lasers.Update();
        items.Update();
        // Keep the items alive so every iteration does the same work.
        for (int i = 0; i < items.Get_used_end(); ++i) {
            Item_rec& it = items.Get_item(i);
            it.y = 300.0f;
            it.age = 10;
        }
        benchmark::ClobberMemory();
    }
    state.counters["boss_bullets"] = s.boss.Get_used_end();
}
BENCHMARK(BM_UpdatePools)->Unit(benchmark::kMicrosecond);

void BM_DrawPools(benchmark::State& state) {
    Scene s;
    Item_main& items = Singleton<Item_main>::Get();
    items.Bind(&s.rect);
    for (auto _ : state) {
        s.boss.Draw(1, 0);
        s.boss.Draw(0, 0);
        s.enemy.Draw(0, 0);
        s.lasers.Draw();
        items.Draw();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DrawPools)->Unit(benchmark::kMicrosecond);

}  // namespace
