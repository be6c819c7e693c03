// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Enemy_table_fuzz
// fuzz/corpus/Enemy_table_fuzz An enemy table file against any bytes, read as the first table of the first
// faction and then played for a few frames: whatever the rows hold, reading and moving them stays in bounds.
// An input that starts with "REP" and two bytes n is a large table from a small input: its two header
// lines (up to the second line feed of the rest), then the rest after them n + 1 times, within 1 MB
// (enough to pass the row cap with rows of up to 128 characters).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "Fuzz_support.h"
#include "core/Area_rect.h"
#include "core/m_ASync.h"
#include "data/Player_Upgrade.h"
#include "enemy/Enemy_control.h"
#include "platform/Rnd.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    if (size >= 5 && std::memcmp(data, "REP", 3) == 0) {
        const std::size_t copies = (data[3] | (std::size_t{data[4]} << 8)) + 1u;
        const std::uint8_t* rest = data + 5;
        const std::size_t n = size - 5;
        // The header is the first two lines in UTF-16: up to the second U+000A.
        std::size_t head = 0;
        for (int lines = 0; head + 1 < n && lines < 2; head += 2)
            if (rest[head] == '\n' && rest[head + 1] == 0) ++lines;
        std::vector<std::uint8_t> table(rest, rest + head);
        const std::size_t body = n - head;
        for (std::size_t k = 0; body > 0 && k < copies && table.size() + body <= (1u << 20); ++k)
            table.insert(table.end(), rest + head, rest + n);
        fuzz::Write("dat/move_dat/e_move_kage_01.csv", table.data(), table.size());
    } else {
        fuzz::Write("dat/move_dat/e_move_kage_01.csv", data, size);
    }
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
