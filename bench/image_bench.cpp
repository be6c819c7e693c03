// PNG decoding, ours (libspng with its checks) against the SDL2_image path it replaced, on pictures
// shaped like the game's: the 640 x 480 board frame with its transparent hole, a tall bullet sheet,
// a 500 x 500 single and a small sprite sheet, smooth shapes as drawn art has, and one noisy sheet.
#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/detail/Raster.h"

namespace {

// The name serves both as the temporary file's stem and as the benchmark label, so it has to stay
// unique and valid in a path.
struct Picture {
    const char* name;
    int w, h;
    bool noise;
};
// A benchmark's argument is an index into this table, so a new row is measured only once the
// DenseRange bounds below are widened as well.
const Picture pictures[] = {{"board_640x480", 640, 480, false},
                            {"sheet_236x640", 944, 1280, false},
                            {"single_500x500", 500, 500, false},
                            {"sprites_200x132", 200, 132, false},
                            {"noise_256x256", 256, 256, true}};

// Paints the picture into a surface, saves it as a PNG under /tmp and reads that file back, so
// both decoders get the same compressed bytes from memory and no disk access is timed.
std::vector<std::uint8_t> encode(const Picture& p) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, p.w, p.h, 32, SDL_PIXELFORMAT_ARGB8888);
    std::uint32_t seed = 7;
    for (int y = 0; y < p.h; ++y) {
        // The pitch counts bytes, hence the step through a byte pointer before the cast to 32-bit
        // pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < p.w; ++x) {
            std::uint32_t c;
            if (p.noise) {
                // A fixed seed gives the same noise on every run. The shift clears the top bit, so
                // alpha stays at 127 or below.
                seed = seed * 1103515245u + 12345u;
                c = seed >> 1;
            } else {
                // Each 64 x 64 cell holds one disc centred on (32, 32): opaque inside radius 28,
                // half clear up to 31, empty beyond. Pixel (32, 2) lies 30 away and gets alpha
                // 128.
                const double d = std::hypot(x % 64 - 32.0, y % 64 - 32.0);
                const std::uint32_t a = d < 28 ? 255 : (d < 31 ? 128 : 0);
                // Only the 640-wide board has the hole, 400 x 440 pixels in size.
                const bool hole = x >= 120 && x < 520 && y >= 20 && y < 460 && p.w == 640;
                c = ((hole ? 0 : a) << 24) | ((x * 255 / p.w) << 16) | ((y * 255 / p.h) << 8) |
                    ((x ^ y) & 0xC0);
            }
            row[x] = c;
        }
    }
    std::vector<std::uint8_t> out;
    const std::string path = std::string("/tmp/image_bench_") + p.name + ".png";
    IMG_SavePNG(s, path.c_str());
    SDL_FreeSurface(s);
    SDL_RWops* in = SDL_RWFromFile(path.c_str(), "rb");
    out.resize(static_cast<std::size_t>(SDL_RWsize(in)));
    SDL_RWread(in, out.data(), 1, out.size());
    SDL_RWclose(in);
    std::remove(path.c_str());
    return out;
}

// The pictures are encoded on the first call. Both benchmarks call this ahead of their loops,
// which keeps that work out of the timings.
const std::vector<std::uint8_t>& bytes(int i) {
    static std::vector<std::vector<std::uint8_t>> all = [] {
        std::vector<std::vector<std::uint8_t>> v;
        for (const Picture& p : pictures) v.push_back(encode(p));
        return v;
    }();
    return all[static_cast<std::size_t>(i)];
}

void Ours(benchmark::State& state) {
    const auto& b = bytes(static_cast<int>(state.range(0)));
    std::string error;
    for (auto _ : state) {
        auto img = plat::decode_image_checked(b, error);
        benchmark::DoNotOptimize(img);
    }
    state.SetLabel(pictures[state.range(0)].name);
    // Throughput counts decoded pixels at 4 bytes each, not PNG bytes: the board adds 640 * 480 *
    // 4 = 1,228,800 per iteration.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pictures[state.range(0)].w *
                            pictures[state.range(0)].h * 4);
}

// What decode_image did before: SDL2_image to a surface, converted to ARGB, copied row by row.
void Sdl_image(benchmark::State& state) {
    const auto& b = bytes(static_cast<int>(state.range(0)));
    IMG_Init(IMG_INIT_PNG);
    for (auto _ : state) {
        SDL_RWops* rw = SDL_RWFromConstMem(b.data(), static_cast<int>(b.size()));
        // The 1 makes the loader close rw, so the loop must not close it again.
        SDL_Surface* loaded = IMG_Load_RW(rw, 1);
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(argb->w) * argb->h);
        for (int y = 0; y < argb->h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(
                static_cast<const std::uint8_t*>(argb->pixels) + y * argb->pitch);
            // Surface rows may carry padding, so each is copied by its width to leave px tightly
            // packed.
            std::copy(row, row + argb->w, px.data() + static_cast<std::size_t>(y) * argb->w);
        }
        SDL_FreeSurface(argb);
        benchmark::DoNotOptimize(px);
    }
    state.SetLabel(pictures[state.range(0)].name);
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * pictures[state.range(0)].w *
                            pictures[state.range(0)].h * 4);
}

BENCHMARK(Ours)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);
BENCHMARK(Sdl_image)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
