// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Save_fuzz fuzz/corpus/Save_fuzz
// The save record's load checks, and the conversions of the two older files, against any bytes. The
// record is 10.8 MB, so each input changes a window of it and only that window is checked and put
// back: a whole copy and check per input would leave the fuzzer a few runs a second.
// The first byte picks the form, the next three give an offset:
//   0: the rest is written once at the offset of the current record;
//   1: the rest is tiled over a window of up to 64 KB at that offset;
//   2, 3: the rest is written at the offset (within the regions that are carried over) of a 10a or
//         00a file, which is then converted.
// Then the record must hold only values inside their ranges, and the ship built from it must have
// sane numbers.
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

constexpr std::size_t Window_max = 64u << 10;
// What the older files carry over lies between these (both conversions).
constexpr std::size_t Carried_from = offsetof(Save_rec, bgm_volume);
constexpr std::size_t Carried_to = offsetof(Save_rec, phase_stats);
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 5) return 0;
    fuzz::Scratch();
    SAVE_dat& s = Singleton<SAVE_dat>::Get();
    const std::size_t n = sizeof(Save_rec);
    auto* rec = reinterpret_cast<std::uint8_t*>(&s.save_rec);
    static const std::vector<std::uint8_t> defaults = [&] {
        s.Set_defaults();
        return std::vector<std::uint8_t>(rec, rec + n);
    }();
    const int form = data[0] % 4;
    const std::size_t offset = data[1] | (data[2] << 8) | (static_cast<std::size_t>(data[3]) << 16);
    const std::uint8_t* src = data + 4;
    const std::size_t len = size - 4;

    // The bytes of the record this input may change, from `from` to `to`.
    std::size_t from = 0, to = 0;
    if (form == 0 || form == 1) {
        from = offset % n;
        to = form == 0 ? std::min(n, from + len) : std::min(n, from + std::max(len, Window_max));
        for (std::size_t at = from; at < to; at += len) std::memcpy(rec + at, src, std::min(len, to - at));
    } else {
        const bool is_10a = form == 2;
        static std::vector<std::uint8_t> old_10a(SAVE_dat::Size_10a, 0), old_00a(SAVE_dat::Size_00a, 0);
        std::vector<std::uint8_t>& old = is_10a ? old_10a : old_00a;
        // Where the carried regions sit in the older file: they start 810,000 bytes earlier.
        const std::size_t old_from = Carried_from - 810'000;
        const std::size_t span = std::min(Carried_to - Carried_from, old.size() - old_from);
        const std::size_t at = old_from + offset % span;
        const std::size_t k = std::min(len, old.size() - at);
        std::memcpy(old.data() + at, src, k);
        // A file cut short after the window: its bytes read say how far the conversion may take.
        const std::size_t bytes_read = (data[0] & 4) != 0 ? at + k : old.size();
        if (is_10a)
            s.Convert_10a(old, bytes_read);
        else
            s.Convert_00a(old, bytes_read);
        std::fill(old.begin() + static_cast<std::ptrdiff_t>(at), old.begin() + static_cast<std::ptrdiff_t>(at + k), 0);
        from = Carried_from;
        to = Carried_to;
    }

    const int first_table = static_cast<int>(std::min(from / sizeof(Score_table), std::size_t{Score_table_count}));
    const int end_table =
        static_cast<int>(std::min((to + sizeof(Score_table) - 1) / sizeof(Score_table), std::size_t{Score_table_count}));
    s.Check_loaded_values(first_table, end_table);
    const Save_rec& r = s.save_rec;
    Require(r.bgm_volume >= 0 && r.bgm_volume <= 255 && r.se_volume >= 0 && r.se_volume <= 255);
    Require(r.money >= 0 && r.money <= Money_max && r.kill_count >= 0 && r.kill_count <= 9'999'999);
    for (auto v : r.upgrade_level) Require(v <= 100);
    for (auto v : r.music_heard) Require(v <= 1);
    for (auto v : r.achi_flag) Require(v <= 1);
    for (std::size_t i = 0; i < 8; ++i) Require(r.pad_map[i] >= 0 && r.pad_map[i] < 16);
    for (int t = first_table; t < end_table; ++t)
        for (const auto& e : r.score_tables[static_cast<std::size_t>(t)].entries)
            for (auto c : e.name) Require(c >= 0 && c < 96);
    s.Update_clear_flags();
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.Reset_stats(false);
    up.Apply_levels();
    up.Apply_flags(data[0] % 15, (data[0] / 15) % 15, 3);
    up.Calc_total_lv(false);
    Require(up.max_hp.up > 0 && up.max_hp.up < 1'000'000);

    // Back to the defaults where this input wrote, and where the checks may have changed values
    // outside the window (the small fields and the statistics are checked whole each time).
    const std::size_t back_from = std::min(from, first_table * sizeof(Score_table));
    const std::size_t back_to = std::max(to, end_table * sizeof(Score_table));
    std::memcpy(rec + back_from, defaults.data() + back_from, back_to - back_from);
    std::memcpy(rec + Carried_from, defaults.data() + Carried_from, n - Carried_from);
    return 0;
}
