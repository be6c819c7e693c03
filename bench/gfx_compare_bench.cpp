// The reference frame of gfx_bench drawn by other CPU renderers, for the ratio: SDL2's software
// renderer always, pixman when it was found at configure time.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <vector>

#ifdef GAME_BENCH_PIXMAN
#include <pixman.h>
#endif

namespace {

struct Placement {
    float x, y;
    double angle;
};

// The same placements and texels as gfx_bench's reference frame.
std::vector<Placement> placements(int n) {
    std::vector<Placement> v(static_cast<std::size_t>(n));
    std::uint32_t s = 12345;
    // Unsigned wrap-around is the generator's modulus. The upper 24 bits over 2^24 give a value
    // from 0 up to but not including 1, and the fixed seed repeats the same sequence on every
    // call.
    const auto next = [&] {
        s = s * 1664525u + 1013904223u;
        return (s >> 8) / 16777216.0;
    };
    // Braces evaluate left to right, so each placement takes x, y and angle from the sequence in
    // that order. The angle is in radians.
    for (Placement& p : v) p = {static_cast<float>(next() * 640), static_cast<float>(next() * 480), next() * 6.283};
    return v;
}

// Returns ARGB texels with straight colour for SDL's blend modes, or with colour multiplied by
// alpha, which pixman's operators expect.
std::vector<std::uint32_t> texels(int w, int h, bool soft_edge, bool premultiply) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const double dx = (x + 0.5) / w - 0.5, dy = (y + 0.5) / h - 0.5;
            // Distance from the centre, 1 at the middle of a side.
            const double d = std::sqrt(dx * dx + dy * dy) * 2;
            // Opaque up to d = 0.2, then falling to nothing at 1.2. In a 16 x 16 picture, texel
            // (0, 8) has d = 0.94 and alpha 66; corner (0, 0) has d = 1.33, clamped to 0.
            const std::uint32_t a = soft_edge ? static_cast<std::uint32_t>(std::clamp(1.2 - d, 0.0, 1.0) * 255) : 255;
            std::uint32_t r = static_cast<std::uint32_t>(x * 37) & 0xFF, g = static_cast<std::uint32_t>(y * 53) & 0xFF,
                          b = 0x80;
            if (premultiply) {
                r = r * a / 255;
                g = g * a / 255;
                b = b * a / 255;
            }
            px[static_cast<std::size_t>(y) * w + x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    return px;
}

void BM_reference_frame_sdl_software(benchmark::State& state) {
    // SDL reads this hint when a texture is created, so it must come before the texture calls
    // below; "1" is linear filtering.
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
    SDL_Surface* screen = SDL_CreateRGBSurfaceWithFormat(0, 640, 480, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* r = screen ? SDL_CreateSoftwareRenderer(screen) : nullptr;
    if (!r) {
        state.SkipWithError("no software renderer");
        return;
    }
    std::vector<std::vector<std::uint32_t>> keep;
    const auto texture = [&](int w, int h, bool soft, SDL_BlendMode mode) {
        keep.push_back(texels(w, h, soft, false));
        // The surface borrows the texels without copying them, so they must outlive it; keep holds
        // them. The texture has its own copy.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(keep.back().data(), w, h, 32, w * 4, SDL_PIXELFORMAT_ARGB8888);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
        SDL_FreeSurface(s);
        SDL_SetTextureBlendMode(t, mode);
        return t;
    };
    SDL_Texture* bullet = texture(16, 16, true, SDL_BLENDMODE_BLEND);
    SDL_Texture* effect = texture(32, 32, true, SDL_BLENDMODE_ADD);
    SDL_Texture* layer = texture(640, 480, false, SDL_BLENDMODE_BLEND);
    SDL_Texture* small = texture(320, 240, false, SDL_BLENDMODE_NONE);
    // The layer's texels are opaque, so this alone makes it half transparent.
    SDL_SetTextureAlphaMod(layer, 128);
    const auto b = placements(4000), e = placements(1000);
    for (auto _ : state) {
        SDL_SetRenderDrawColor(r, 0, 0, 0, 255);
        SDL_RenderClear(r);
        SDL_RenderCopy(r, small, nullptr, nullptr);
        SDL_RenderCopy(r, layer, nullptr, nullptr);
        for (const Placement& p : b) {
            // SDL places by the top left corner, so half the size comes off: a bullet at x = 100
            // covers 92 to 108. The null centre turns it about its middle, by an angle in degrees.
            const SDL_FRect d{p.x - 8, p.y - 8, 16, 16};
            SDL_RenderCopyExF(r, bullet, nullptr, &d, p.angle * 57.29577951308232, nullptr, SDL_FLIP_NONE);
        }
        for (const Placement& p : e) {
            const SDL_FRect d{p.x - 16, p.y - 16, 32, 32};
            SDL_RenderCopyExF(r, effect, nullptr, &d, p.angle * 57.29577951308232, nullptr, SDL_FLIP_NONE);
        }
        // SDL may queue render commands; flushing here keeps their drawing inside the timed
        // iteration.
        SDL_RenderFlush(r);
        benchmark::ClobberMemory();
    }
    // Textures belong to the renderer and the renderer draws into the surface, so they go in this
    // order.
    for (SDL_Texture* t : {bullet, effect, layer, small}) SDL_DestroyTexture(t);
    SDL_DestroyRenderer(r);
    SDL_FreeSurface(screen);
}
BENCHMARK(BM_reference_frame_sdl_software)->Unit(benchmark::kMillisecond);

#ifdef GAME_BENCH_PIXMAN
void BM_reference_frame_pixman(benchmark::State& state) {
    std::vector<std::uint32_t> screen(640 * 480);
    pixman_image_t* dst = pixman_image_create_bits(PIXMAN_x8r8g8b8, 640, 480, screen.data(), 640 * 4);
    // The images made below point into these texels, so keep must outlive them. Growing the outer
    // vector moves the inner ones without moving their texels.
    std::vector<std::vector<std::uint32_t>> keep;
    const auto image = [&](int w, int h, bool soft) {
        keep.push_back(texels(w, h, soft, true));
        pixman_image_t* i = pixman_image_create_bits(PIXMAN_a8r8g8b8, w, h, keep.back().data(), w * 4);
        pixman_image_set_filter(i, PIXMAN_FILTER_BILINEAR, nullptr, 0);
        return i;
    };
    pixman_image_t* bullet = image(16, 16, true);
    pixman_image_t* effect = image(32, 32, true);
    pixman_image_t* layer = image(640, 480, false);
    pixman_image_t* small = image(320, 240, false);
    // Channels have 16 bits: 0x8080 is 128 x 257, the same 128/255 as the SDL layer's alpha.
    const pixman_color_t half{0, 0, 0, 0x8080};
    pixman_image_t* half_mask = pixman_image_create_solid_fill(&half);
    pixman_transform_t scale;
    // Transforms map destination to source, so 0.5 doubles the picture: screen x = 320 reads texel
    // position 160.
    pixman_transform_init_scale(&scale, pixman_double_to_fixed(0.5), pixman_double_to_fixed(0.5));
    pixman_image_set_transform(small, &scale);
    // Bilinear samples at the border reach past the picture; padding repeats the edge texels there
    // instead of blending in transparency.
    pixman_image_set_repeat(small, PIXMAN_REPEAT_PAD);
    const auto b = placements(4000), e = placements(1000);
    // The sprite's centre at p, turned by the angle: the transform maps screen to texels.
    const auto sprite = [&](pixman_op_t op, pixman_image_t* src, int size, const Placement& p) {
        const double c = std::cos(p.angle), s = std::sin(p.angle), h = size / 2.0;
        pixman_f_transform_t f;
        // The last column makes p land on the texture's centre: at screen (p.x, p.y) the c and s
        // terms cancel and h remains, 8 for a bullet.
        f.m[0][0] = c, f.m[0][1] = s, f.m[0][2] = h - c * p.x - s * p.y;
        f.m[1][0] = -s, f.m[1][1] = c, f.m[1][2] = h + s * p.x - c * p.y;
        f.m[2][0] = 0, f.m[2][1] = 0, f.m[2][2] = 1;
        pixman_transform_t t;
        pixman_transform_from_pixman_f_transform(&t, &f);
        pixman_image_set_transform(src, &t);
        // Half the side of the turned square's bounding box. At 45 degrees a bullet reaches 11.31
        // pixels, so side is 23 + 1 = 24; the extra pixel covers what flooring the corner gives
        // away.
        const double reach = h * (std::fabs(c) + std::fabs(s));
        const int x0 = static_cast<int>(std::floor(p.x - reach)), y0 = static_cast<int>(std::floor(p.y - reach));
        const int side = static_cast<int>(std::ceil(2 * reach)) + 1;
        // The source offset equals the destination corner because the transform takes absolute
        // screen coordinates. Box pixels outside the turned sprite read as transparent and leave
        // the screen unchanged.
        pixman_image_composite32(op, src, nullptr, dst, x0, y0, 0, 0, x0, y0, side, side);
    };
    for (auto _ : state) {
        std::fill(screen.begin(), screen.end(), 0xFF000000u);
        pixman_image_composite32(PIXMAN_OP_SRC, small, nullptr, dst, 0, 0, 0, 0, 0, 0, 640, 480);
        pixman_image_composite32(PIXMAN_OP_OVER, layer, half_mask, dst, 0, 0, 0, 0, 0, 0, 640, 480);
        for (const Placement& p : b) sprite(PIXMAN_OP_OVER, bullet, 16, p);
        for (const Placement& p : e) sprite(PIXMAN_OP_ADD, effect, 32, p);
        benchmark::ClobberMemory();
    }
    for (pixman_image_t* i : {bullet, effect, layer, small, half_mask, dst}) pixman_image_unref(i);
}
BENCHMARK(BM_reference_frame_pixman)->Unit(benchmark::kMillisecond);
#else
// Without pixman the ratio would silently rest on SDL alone: say so where the figures are read.
void BM_reference_frame_pixman(benchmark::State& state) {
    // A static initializer runs once per process, so the notice is not repeated if the benchmark
    // function is called again.
    static const bool told = [] {
        std::fprintf(stderr,
                     "\n*** pixman is not installed: no comparison with it. scripts/deps installs "
                     "libpixman-1-dev; then configure the bench preset again. ***\n\n");
        return true;
    }();
    (void)told;
    state.SkipWithError("pixman is not installed (scripts/deps installs libpixman-1-dev)");
    for (auto _ : state) {
    }
}
BENCHMARK(BM_reference_frame_pixman);
#endif

}  // namespace
