// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Replay_fuzz
// fuzz/corpus/Replay_fuzz A replay slot's file against any bytes: it is refused, or taken with a header
// inside its ranges and exactly the records the file counts.
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "Fuzz_support.h"
#include "data/Replay_main.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    fuzz::Write("replay_dat/rep_dat_01.vxd", data, size);
    Replay_main& r = Singleton<Replay_main>::Get();
    r.records.clear();
    if (!r.Load(1)) return 0;
    if (!Replay_main::Header_in_range(r.run_header)) __builtin_trap();
    std::int32_t count = 0;
    std::memcpy(&count, data + sizeof(Replay_header), 4);
    if (count < 0 || r.records.size() != static_cast<std::size_t>(count)) __builtin_trap();
    return 0;
}
