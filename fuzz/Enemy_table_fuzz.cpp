// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Enemy_table_fuzz
// fuzz/corpus/Enemy_table_fuzz An enemy table file against any bytes, read as the first table of the first
// faction and then played for a few frames: whatever the rows hold, reading and moving them stays in bounds.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Fuzz_support.h"
#include "core/Area_rect.h"
#include "core/m_ASync.h"
#include "data/Player_Upgrade.h"
#include "enemy/Enemy_control.h"
#include "platform/Rnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    fuzz::Write("dat/move_dat/e_move_kage_01.csv", data, size);
    Singleton<m_ASync>::Get().loads_pending = 0;
    Singleton<m_ASync>::Get().async_loading_on = 0;
    Rnd_Seed(1);
    static Area_rect play_rect{120.0f, 20.0f, 520.0f, 460.0f, 0.0};
    Float_pair target{320.0f, 400.0f};
    auto ec = std::make_unique<Enemy_control>(&play_rect, 1, size % 6);
    ec->aim_target = &target;
    ec->Load_Enemy_dat(0, 1, 0, 1, 0);
    for (int f = 0; f < 30; ++f) ec->Update();
    return 0;
}
