// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Save_fuzz fuzz/corpus/Save_fuzz
// The save record's load checks against any bytes. The first byte picks the form: even = the rest
// is tiled over the whole record (a damaged or foreign file of the right size); odd = the next three
// bytes give an offset and the rest is written there over the defaults. Then the record must hold
// only values inside their ranges, and the ship built from it must have sane numbers.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "Fuzz_support.h"
#include "data/Player_Upgrade.h"
#include "data/SAVE_dat.h"

namespace {
void Require(bool ok) {
    if (!ok) __builtin_trap();
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    fuzz::Scratch();
    SAVE_dat& s = Singleton<SAVE_dat>::Get();
    const std::size_t n = sizeof(Save_rec);
    auto* rec = reinterpret_cast<std::uint8_t*>(&s.save_rec);
    // The defaults once, then copied: writing them field by field each time would be most of a run.
    static const std::vector<std::uint8_t> defaults = [&] {
        s.Set_defaults();
        return std::vector<std::uint8_t>(rec, rec + n);
    }();
    std::memcpy(rec, defaults.data(), n);
    if ((data[0] & 1) == 0) {
        const std::uint8_t* src = data + 1;
        const std::size_t len = size - 1;
        for (std::size_t at = 0; at < n; at += len) std::memcpy(rec + at, src, std::min(len, n - at));
    } else {
        if (size < 5) return 0;
        const std::size_t at =
            (data[1] | (data[2] << 8) | (static_cast<std::size_t>(data[3]) << 16)) * 1u % n;
        std::memcpy(rec + at, data + 4, std::min(size - 4, n - at));
    }
    s.Check_loaded_values();
    const Save_rec& r = s.save_rec;
    Require(r.bgm_volume >= 0 && r.bgm_volume <= 255 && r.se_volume >= 0 && r.se_volume <= 255);
    Require(r.money >= 0 && r.money <= Money_max && r.kill_count >= 0 && r.kill_count <= 9'999'999);
    for (auto v : r.upgrade_level) Require(v <= 100);
    for (auto v : r.music_heard) Require(v <= 1);
    for (auto v : r.achi_flag) Require(v <= 1);
    for (std::size_t i = 0; i < 8; ++i) Require(r.pad_map[i] >= 0 && r.pad_map[i] < 16);
    for (const auto& t : r.score_tables)
        for (const auto& e : t.entries)
            for (auto c : e.name) Require(c >= 0 && c < 96);
    s.Update_clear_flags();
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.Reset_stats(false);
    up.Apply_levels();
    up.Apply_flags(data[0] % 15, (data[0] / 15) % 15, 3);
    up.Calc_total_lv(false);
    Require(up.max_hp.up > 0 && up.max_hp.up < 1'000'000);
    return 0;
}
