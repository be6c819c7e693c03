// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Talk_fuzz fuzz/corpus/Talk_fuzz
// A talk file against any bytes: the dialogue reads it into its fixed lines, whatever their fields.
#include <cstddef>
#include <cstdint>
#include <memory>

#include "Fuzz_support.h"
#include "boss/Talk_main.h"
#include "core/Area_rect.h"
#include "core/m_ASync.h"
#include "services/Sound_control.h"

namespace {
int Fake_load(const wchar_t*, int, int) { return 7; }
int Fake_ok2(int, int) { return 0; }
int Fake_play(int, int, int) { return 0; }
int Fake_ok1(int) { return 0; }
const Sound_control::Backend Quiet = {Fake_load, Fake_play, Fake_ok2, Fake_ok2, Fake_ok1, Fake_ok1};
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Scratch();
    fuzz::Write("text_dat/talk/talk_tutorial_00.txt", data, size);
    Singleton<m_ASync>::Get().async_loading_on = 0;
    Sound_control::Set_backend(&Quiet);
    static Area_rect play_rect{120.0f, 20.0f, 520.0f, 460.0f, 0.0};
    auto talk = std::make_unique<Talk_main>(1, 0, &play_rect);
    talk->Read_Talk_dat(-1, 0, 0, false);
    if (talk->last_line < -1 || talk->last_line >= Talk_main::Line_capacity) __builtin_trap();
    return 0;
}
