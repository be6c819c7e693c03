// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Config_fuzz
// fuzz/corpus/Config_fuzz The configuration files against any bytes: odd first byte = the current file, even
// = the older one. Whatever the file holds, the modes come out inside their ranges.
#include <cstddef>
#include <cstdint>
#include <cstdio>

#include "Fuzz_support.h"
#include "data/SAVE_dat.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    fuzz::Scratch();
    std::remove(SAVE_dat::Config_path);
    std::remove(SAVE_dat::Config_old_path);
    fuzz::Write((data[0] & 1) ? SAVE_dat::Config_path : SAVE_dat::Config_old_path, data + 1, size - 1);
    SAVE_dat& s = Singleton<SAVE_dat>::Get();
    s.window_cfg = Window_cfg{2, 0, 0};
    s.Load_config();
    const Window_cfg& c = s.window_cfg;
    if (c.window_mode < 0 || c.window_mode > 2 || c.color_mode < 0 || c.color_mode > 1 ||
        c.display_mode < 0 || c.display_mode > 1)
        __builtin_trap();
    return 0;
}
