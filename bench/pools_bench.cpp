// The bullet, laser and item pools: a frame's update and its drawing. The pictures are loaded from a
// PNG the benchmark writes, cut into tiles as the game's bullet sheets are, so that drawing takes
// the path real pictures take.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "core/Load_Main.h"
#include "data/Player_Upgrade.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Raster.h"

namespace {

// A sheet of 8 x 2 soft-edged 16 x 16 discs in different colours, written as a PNG into a fresh
// folder that becomes the data folder.
std::string write_sheet() {
    char dir[] = "/tmp/pools_bench_XXXXXX";
    if (!mkdtemp(dir)) return "";
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 128, 32, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!s) return "";
    SDL_LockSurface(s);
    for (int y = 0; y < 32; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < 128; ++x) {
            const double dx = (x % 16) + 0.5 - 8, dy = (y % 16) + 0.5 - 8;
            const double a = std::clamp(7.5 - std::sqrt(dx * dx + dy * dy), 0.0, 1.0);
            const int tile = x / 16 + (y / 16) * 8;
            const std::uint32_t rgb = 0x808080u + static_cast<std::uint32_t>(tile) * 0x0A1428u;
            row[x] = (static_cast<std::uint32_t>(a * 255) << 24) | (rgb & 0xFFFFFFu);
        }
    }
    SDL_UnlockSurface(s);
    const std::string path = std::string(dir) + "/sheet.png";
    const int rc = IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    return rc == 0 ? std::string(dir) : "";
}

struct Scene {
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    B_Bullet boss{&rect};
    E_Bullet enemy{&rect, 50};
    Laser_control lasers{&rect};
    Float_pair ship{200.0f, 400.0f};

    Scene() {
        Rnd_Seed(1);
        // Loaded pictures: the sheet's tiles for every bullet kind and colour, and for the items.
        Load_Main& pictures = Singleton<Load_Main>::Get();
        const std::string dir = write_sheet();
        if (!dir.empty()) test_control::Set_game_root(dir);
        int tiles[16];
        Gfx_Load_tiles(L"sheet.png", 16, 8, 2, 16, 16, tiles);
        for (std::size_t r = 0; r < pictures.bullet_graph.size(); ++r)
            for (std::size_t c = 0; c < pictures.bullet_graph[r].size(); ++c)
                pictures.bullet_graph[r][c] = tiles[(r + c) % 16];
        Singleton<Player_Upgrade>::Get();
        Item_main& items = Singleton<Item_main>::Get();
        items.Set_up();
        for (std::size_t i = 0; i < items.images.size(); ++i) items.images[i] = tiles[i];
        items.ship_pos = &ship;
        // Spread over the play area as a busy frame is (not piled on one point).
        const auto at_x = [](int i) { return 130.0f + static_cast<float>((i * 37) % 380); };
        const auto at_y = [](int i) { return 30.0f + static_cast<float>((i * 53) % 420); };
        for (int i = 0; i < 2000; ++i) {
            int b = boss.Fire_bullet(at_x(i), at_y(i), i % 80);
            boss.Rec(b).angle = i * 0.01;
            boss.Rec(b).speed = 0.0001f;  // stays on screen for the whole run
        }
        for (int i = 0; i < 1000; ++i) {
            int b = enemy.Fire_bullet(at_x(i + 7), at_y(i + 3), i % 80, i % 12, i % 50);
            enemy.Rec(b).angle = i * 0.02;
            enemy.Rec(b).speed = 0.0001f;
        }
        for (int i = 0; i < 100; ++i) {
            int l = lasers.Spawn_at(200.0f, 200.0f, i * 0.06, 10.0f, 300.0f);
            lasers.Get_laser(l).is_protected = 1;
        }
        const int kinds[5] = {0, 1, 2, 3, 4};
        for (int i = 0; i < 100; ++i) items.Spawn(at_x(i + 11), 300.0f, kinds, 5);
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

// Argument: drawing workers (0 = the start-up choice, -1 = one per core). The frame is finished as
// Gfx_Present finishes it.
void BM_DrawPools(benchmark::State& state) {
    Scene s;
    Item_main& items = Singleton<Item_main>::Get();
    items.Bind(&s.rect);
    const int workers = static_cast<int>(state.range(0));
    plat::set_draw_workers(workers < 0 ? static_cast<int>(std::thread::hardware_concurrency()) : workers);
    state.counters["workers"] = plat::draw_workers();
    for (auto _ : state) {
        s.boss.Draw(1, 0);
        s.boss.Draw(0, 0);
        s.enemy.Draw(0, 0);
        s.lasers.Draw();
        items.Draw();
        plat::raster_flush();
        benchmark::ClobberMemory();
    }
    plat::set_draw_workers(0);
}
BENCHMARK(BM_DrawPools)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(0)->Arg(-1)->Unit(benchmark::kMicrosecond);

}  // namespace
