// A 3-minute stereo music track: what loading it costs, how long until its first frames can
// sound, and how much decoded audio a playing track holds, whole-decoded against streamed.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/Ogg_maker.h"
#include "platform/Snd.h"
#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Mixer.h"

namespace {

const std::vector<std::uint8_t>& three_minutes() {
    static const std::vector<std::uint8_t> t =
        ogg_maker::encode(ogg_maker::music(180.0, 2, 44100, 0.05), 2, 44100, 0.4f);
    return t;
}

// Before: the whole track decoded at load time; the first frame can sound only after that.
void BM_track_whole_decode(benchmark::State& state) {
    const auto& bytes = three_minutes();
    std::size_t held = 0;
    for (auto _ : state) {
        auto pcm = plat::snd::decode_sound(bytes);
        held = pcm->samples.size() * sizeof(std::int16_t);
        benchmark::DoNotOptimize(pcm);
    }
    state.counters["file_bytes"] = static_cast<double>(bytes.size());
    state.counters["decoded_bytes_held"] = static_cast<double>(held);
}
BENCHMARK(BM_track_whole_decode)->Unit(benchmark::kMillisecond);

// After: loading opens the file only.
void BM_track_stream_open(benchmark::State& state) {
    const auto& bytes = three_minutes();
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> copy = bytes;  // Snd_Load hands its own copy over
        state.ResumeTiming();
        auto data = plat::snd::open_sound(std::move(copy));
        benchmark::DoNotOptimize(data.stream);
    }
}
BENCHMARK(BM_track_stream_open)->Unit(benchmark::kMillisecond);

// After: the first frames can sound once the worker has decoded the first block of 4096.
void BM_track_stream_first_sound(benchmark::State& state) {
    const auto& bytes = three_minutes();
    std::vector<std::int16_t> block(4096 * 2);
    for (auto _ : state) {
        state.PauseTiming();
        std::vector<std::uint8_t> copy = bytes;
        state.ResumeTiming();
        auto data = plat::snd::open_sound(std::move(copy));
        plat::snd::Stream_decoder dec(data.stream);
        benchmark::DoNotOptimize(dec.read(block.data(), 4096));
    }
}
BENCHMARK(BM_track_stream_first_sound)->Unit(benchmark::kMillisecond);

// After, through the library as the game calls it: load from a file, play, mix the first device
// buffer (here the whole read-ahead of one voice is decoded first), and what the voice holds.
void BM_track_stream_load_play(benchmark::State& state) {
    namespace fs = std::filesystem;
    const fs::path root = fs::temp_directory_path() / ("snd_bench_" + std::to_string(::getpid()));
    fs::create_directories(root);
    {
        std::ofstream f(root / "track.ogg", std::ios::binary);
        f.write(reinterpret_cast<const char*>(three_minutes().data()),
                static_cast<std::streamsize>(three_minutes().size()));
    }
    test_control::Set_game_root(root.string());
    snd_test::Use_manual_mixer(true);
    long long held = 0;
    for (auto _ : state) {
        const long long before = snd_test::Decoded_bytes_held();
        int h = Snd_Load(L"track.ogg", 3, -1);
        Snd_Play(h, SND_PLAY_LOOP, 1);
        benchmark::DoNotOptimize(snd_test::Render(1024));
        held = snd_test::Decoded_bytes_held() - before;
        state.PauseTiming();
        Sys_Delete_handle(h);
        snd_test::Render(1);
        state.ResumeTiming();
    }
    state.counters["decoded_bytes_held"] = static_cast<double>(held);
    test_control::Set_game_root(".");
    std::error_code ec;
    fs::remove_all(root, ec);
}
BENCHMARK(BM_track_stream_load_play)->Unit(benchmark::kMillisecond);

// Keeping up: decoding one second of the track ahead, as the worker does while it plays.
void BM_track_stream_decode_one_second(benchmark::State& state) {
    auto data = plat::snd::open_sound(three_minutes());
    plat::snd::Stream_decoder dec(data.stream);
    std::vector<std::int16_t> buf(44100 * 2);
    for (auto _ : state) {
        if (dec.position() + 44100 > data.stream->frames) dec.seek(0);
        benchmark::DoNotOptimize(dec.read(buf.data(), 44100));
    }
}
BENCHMARK(BM_track_stream_decode_one_second)->Unit(benchmark::kMillisecond);

}  // namespace
