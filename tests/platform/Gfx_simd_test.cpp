/*
 * Renders the same pseudo-random drawings once with the portable scalar loops and once at each
 * SIMD level the machine offers, and requires identical pixels. Three scene builders take the Gfx
 * route and hand back pixels: two read the back buffer, the third reads an image with alpha. The
 * last test goes below Gfx and calls the kernel tables directly on small rows of texels. The SIMD
 * level, the worker count and the Gfx draw state are process-wide, so a test sets the level before
 * it renders, and puts the best level back when it is done. A scene depends only on its seed and
 * the state it sets, which is why builders start with reset_state.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "platform/Gfx_test_util.h"
#include "platform/Sys.h"
#include "platform/detail/Gfx_kernels.h"

using namespace gfx_test;

namespace {

// Small repeatable generator: the same seed gives the same draws, so two renders can be compared
// pixel by pixel. Some calls draw several numbers within one argument list, whose evaluation order
// C++ leaves open. Both renders run the same compiled code, so they still agree, but fixed
// expected pixels for a random scene could differ between compilers.
struct Lcg {
    std::uint32_t s;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    // The low bits of such a generator repeat after very few steps (the lowest one just
    // alternates), so the bottom 8 are dropped before the remainder is taken. The result is 0 to n
    // - 1, and n must be above 0.
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
    // The 24 bits left are divided by 2^24, so the result can be 0 but never reaches 1.
    double unit() { return (next() >> 8) / 16777216.0; }
};

// Draws a fixed mix of every form, mode, sampling and transparency on a busy background.
std::vector<std::uint32_t> render_scene() {
    reset_state();
    Lcg r{7};
    std::vector<int> pics;
    for (int size : {1, 3, 16, 33}) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
        for (auto& p : px) {
            p = r.next();
            if (r.below(4) == 0) p &= 0x00FFFFFFu;  // some fully transparent texels
            if (r.below(4) == 0) p |= 0xFF000000u;  // and some opaque ones
        }
        pics.push_back(picture(size, size, px));
    }
    // 64 stripes of 10 pixels cover the full 640 x 480, so that blending meets many different
    // background colours. They are drawn under the plain state that reset_state left.
    for (int i = 0; i < 64; ++i)
        Gfx_Draw_box(i * 10, 0, i * 10 + 10, 480, static_cast<int>(r.next() & 0xFFFFFF), 1);
    const int modes[] = {0, 1, 2, 9, 10};
    for (int i = 0; i < 600; ++i) {
        // The value runs from -20 to 279, so it also falls outside 0 to 255 and the levels must
        // agree on how that is handled.
        Gfx_Set_blend(modes[r.below(5)], r.below(300) - 20);
        Gfx_Set_bright(r.below(256), r.below(256), r.below(256));
        Gfx_Set_sampling(r.below(3));
        const int img = pics[r.below(4)];
        const int trans = r.below(2);
        // Positions reach 10 pixels past every screen edge, so that clipping is exercised too.
        const float x = static_cast<float>(r.unit() * 660 - 10), y = static_cast<float>(r.unit() * 500 - 10);
        switch (r.below(5)) {
            case 0:
                // The scale lies between -2 and 2, negative ones included, and the angle goes up
                // to 7 radians, a little over one full turn.
                Gfx_Draw_rotated_f(x, y, r.unit() * 4 - 2, r.unit() * 7, img, trans, r.below(2));
                break;
            case 1:
                Gfx_Draw_image(static_cast<int>(x), static_cast<int>(y), img, trans);
                break;
            case 2:
                // The right edge lies up to 100 pixels to either side of x, so some pictures are
                // given with their edges swapped.
                Gfx_Draw_stretched(x, y, x + static_cast<float>(r.unit() * 200 - 100), y + 40, img, trans);
                break;
            case 3:
                Gfx_Draw_box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + r.below(50),
                             static_cast<int>(y) + r.below(50), static_cast<int>(r.next() & 0xFFFFFF),
                             r.below(2));
                break;
            default:
                Gfx_Draw_circle_aa(x, y, static_cast<float>(r.unit() * 30), 64,
                                   static_cast<int>(r.next() & 0xFFFFFF), r.below(2), 2.0f);
                break;
        }
    }
    // The pixels must be taken before reset_state, which clears the screen.
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    reset_state();
    return out;
}

// Many small rotated pictures as bullets are drawn: sizes 8 to 48 (square or not), every blend
// mode, sampling and transparency, values and brightness at 255 (the loops' shortcut) or not, any
// angle, sub-pixel positions, a scale near 1; some across the screen's edges, under a clip, or into
// a small opaque drawable image (whose rows end inside the picture's row of texels).
std::vector<std::uint32_t> render_sprites(std::uint32_t seed) {
    reset_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int i = 0; i < 6; ++i) {
        const int w = 8 + r.below(41), h = r.below(2) == 0 ? w : 8 + r.below(41);
        std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
        for (auto& p : px) {
            p = r.next();
            if (r.below(4) == 0) p &= 0x00FFFFFFu;
            if (r.below(4) == 0) p |= 0xFF000000u;
        }
        pics.push_back(picture(w, h, px));
    }
    const int layer = Gfx_Make_target(93, 61, 0);
    Gfx_Set_target(layer);
    Gfx_Draw_box(0, 0, 93, 61, 0x405060, 1);
    Gfx_Set_target(GFX_BACK_BUFFER);
    for (int i = 0; i < 48; ++i)
        Gfx_Draw_box(0, i * 10, 640, i * 10 + 10, static_cast<int>(r.next() & 0xFFFFFF), 1);
    const int modes[] = {0, 1, 2, 9, 10};
    for (int i = 0; i < 1500; ++i) {
        const bool unit = r.below(3) == 0;
        Gfx_Set_blend(modes[r.below(5)], unit ? 255 : r.below(256));
        if (unit)
            Gfx_Set_bright(255, 255, 255);
        else
            Gfx_Set_bright(r.below(256), r.below(256), r.below(256));
        Gfx_Set_sampling(r.below(2));
        const int into = r.below(12);
        if (into == 0) Gfx_Set_target(layer);
        // The first corner stays below (320, 240) and the second starts there, so the clip always
        // keeps some area and the sprites under it are not all lost.
        if (into == 1) Gfx_Set_clip(r.below(320), r.below(240), 320 + r.below(320), 240 + r.below(240));
        const int w = into == 0 ? 93 : 640, h = into == 0 ? 61 : 480;
        float x = static_cast<float>(r.unit() * w), y = static_cast<float>(r.unit() * h);
        // One time in four the position is moved to within 20 pixels of the left or right edge of
        // the surface in use: for the screen, -20 to 20 or 620 to 660. The next line does the same
        // for top and bottom.
        if (r.below(4) == 0) x = static_cast<float>(r.below(2) * w + r.unit() * 40 - 20);  // across an edge
        if (r.below(4) == 0) y = static_cast<float>(r.below(2) * h + r.unit() * 40 - 20);
        const double scale = r.below(3) == 0 ? 1.0 : 0.6 + r.unit() * 1.4;
        Gfx_Draw_rotated_f(x, y, scale, r.unit() * 7, pics[static_cast<std::size_t>(r.below(6))],
                           r.below(4) != 0, r.below(2));
        // The target and the clip go back to the whole screen at once, so that they affect this
        // one sprite only. The layer is also drawn to the screen just below, and must not be the
        // target by then.
        if (into == 0) Gfx_Set_target(GFX_BACK_BUFFER);
        if (into == 1) Gfx_Set_clip(0, 0, 640, 480);
        // Only the screen is returned, so a wrong pixel in the layer would go unseen unless the
        // layer is shown there. This happens at i = 499, 999 and 1499, at x = 99, 199 and 299. The
        // layer is 93 wide, so the copies do not overlap, and the last one comes after every
        // sprite.
        if (i % 500 == 499) {
            Gfx_Set_blend(0, 0);
            Gfx_Set_bright(255, 255, 255);
            Gfx_Draw_image(i / 5, 7, layer, 0);
        }
    }
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    for (int p : pics) Sys_Delete_handle(p);
    Sys_Delete_handle(layer);
    reset_state();
    return out;
}

// The sprite loops against the portable ones, at every level and with any number of workers (the
// bands cut the sprites at different rows).
TEST(Gfx_simd, SmallRotatedSpritesGiveThePortablePixels) {
    for (std::uint32_t seed : {21u, 22u}) {
        // The reference is made by the scalar loops on one thread. Each later render changes only
        // the level and the worker count and keeps the seed.
        plat::set_simd_level(plat::Simd_level::Scalar);
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = render_sprites(seed);
        for (plat::Simd_level level : {plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
            plat::set_simd_level(level);
            // When simd_level() reports another level than the one asked for, that level did not
            // take effect and is skipped. On such a machine the test passes on the levels that
            // did.
            if (plat::simd_level() != level) continue;
            for (int workers : {1, 2, 3, 5, 16}) {
                test_control::Set_draw_workers(workers);
                const std::vector<std::uint32_t> got = render_sprites(seed);
                // Counting the differing pixels gives one short number on failure instead of a
                // dump of two whole frames.
                int differ = 0;
                for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
                EXPECT_EQ(differ, 0) << "seed " << seed << ", level " << static_cast<int>(level) << ", "
                                     << workers << " workers";
            }
        }
    }
    // 0 returns to the count worked out from the usable CPUs, so later tests do not run with the
    // 16 workers set last.
    test_control::Set_draw_workers(0);
    plat::set_simd_level(plat::Simd_level::Avx512);  // the start-up level: the best there is
}

TEST(Gfx_simd, EveryLevelGivesThePortablePixels) {
    // The worker count is left as it is for the reference and for the renders compared with it, so
    // the level is the only thing that changes between them.
    plat::set_simd_level(plat::Simd_level::Scalar);
    const std::vector<std::uint32_t> want = render_scene();
    for (plat::Simd_level level : {plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
        plat::set_simd_level(level);
        if (plat::simd_level() != level) continue;
        const std::vector<std::uint32_t> got = render_scene();
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0) << "level " << static_cast<int>(level);
    }
    plat::set_simd_level(plat::Simd_level::Avx512);  // the start-up level: the best there is
}

// Every form, mode and sampling drawn into an image with alpha, over texels of every alpha.
std::vector<std::uint32_t> render_into_alpha() {
    reset_state();
    Lcg r{11};
    std::vector<int> pics;
    for (int size : {1, 5, 16, 40}) {
        std::vector<std::uint32_t> px(static_cast<std::size_t>(size) * size);
        for (auto& p : px) {
            p = r.next();
            if (r.below(4) == 0) p &= 0x00FFFFFFu;
            if (r.below(4) == 0) p |= 0xFF000000u;
        }
        pics.push_back(picture(size, size, px));
    }
    const int w = 150, h = 110;
    // The last argument 1 asks for an image that keeps its own alpha, unlike the layer in
    // render_sprites.
    const int card = Gfx_Make_target(w, h, 1);
    Gfx_Set_target(card);
    for (int i = 0; i < 30; ++i) {  // a patchwork of alphas, some texels left clear
        // The random blend value gives each box its own alpha, and overlapping boxes build up
        // further ones. The corners are drawn independently, so a box may have them in either
        // order.
        Gfx_Set_blend(1, r.below(256));
        Gfx_Draw_box(r.below(w), r.below(h), r.below(w), r.below(h), static_cast<int>(r.next() & 0xFFFFFF), 1);
    }
    const int modes[] = {0, 1, 2, 9, 10};
    for (int i = 0; i < 400; ++i) {
        Gfx_Set_blend(modes[r.below(5)], r.below(300) - 20);
        Gfx_Set_bright(r.below(3) == 0 ? 255 : r.below(256), r.below(256), r.below(256));
        Gfx_Set_sampling(r.below(2));
        const int img = pics[static_cast<std::size_t>(r.below(4))];
        const int trans = r.below(2);
        const float x = static_cast<float>(r.unit() * (w + 20) - 10), y = static_cast<float>(r.unit() * (h + 20) - 10);
        const int colour = static_cast<int>(r.next() & 0xFFFFFF);
        switch (r.below(6)) {
            case 0:
                Gfx_Draw_rotated_f(x, y, r.unit() * 3, r.unit() * 7, img, trans, r.below(2));
                break;
            case 1:
                Gfx_Draw_image(static_cast<int>(x), static_cast<int>(y), img, trans);
                break;
            case 2:
                Gfx_Draw_stretched(x, y, x + static_cast<float>(r.unit() * 120 - 60), y + 30, img, trans);
                break;
            case 3:
                Gfx_Draw_box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + r.below(60),
                             static_cast<int>(y) + r.below(40), colour, r.below(2));
                break;
            case 4:
                Gfx_Draw_quad(x, y, x + 50, y + 5, x + 45, y + 40, x - 5, y + 35, img, trans);
                break;
            default:
                Gfx_Draw_circle_aa(x, y, static_cast<float>(r.unit() * 25), 64, colour, r.below(2), 2.0f);
                break;
        }
    }
    Gfx_Set_target(GFX_BACK_BUFFER);
    std::vector<std::uint32_t> out;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.push_back(texel(card, x, y));
    for (int p : pics) Sys_Delete_handle(p);
    Sys_Delete_handle(card);
    reset_state();
    return out;
}

// Drawing into an image with alpha: a half-alpha orange box over clear texels and again over
// itself, worked out by hand (the colour is stored straight, so it stays orange while the alpha
// grows), and a busy scene, at every level exactly as the portable loops draw it.
TEST(Gfx_simd, AlphaTargetsGiveThePortablePixels) {
    for (plat::Simd_level level :
         {plat::Simd_level::Scalar, plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
        plat::set_simd_level(level);
        if (plat::simd_level() != level) continue;
        reset_state();
        const int card = Gfx_Make_target(16, 4, 1);
        Gfx_Set_target(card);
        Gfx_Set_blend(1, 128);
        Gfx_Draw_box(0, 0, 12, 4, 0xFF8000, 1);
        // Over a clear texel the result takes the source's alpha, 128 or 0x80, and its colour
        // unchanged.
        EXPECT_EQ(texel(card, 5, 1), 0x80FF8000u) << "level " << static_cast<int>(level);
        Gfx_Draw_box(0, 0, 12, 4, 0xFF8000, 1);
        // The second box covers 128 / 255 of what was still uncovered: 128 + 128 * 127 / 255 =
        // 191.75, rounded to 192 or 0xC0.
        EXPECT_EQ(texel(card, 5, 1), 0xC0FF8000u) << "level " << static_cast<int>(level);
        // The box ends before x = 12, so texel 13 must still be clear.
        EXPECT_EQ(texel(card, 13, 1), 0x00000000u);
        Gfx_Set_target(GFX_BACK_BUFFER);
        Sys_Delete_handle(card);
    }
    plat::set_simd_level(plat::Simd_level::Scalar);
    const std::vector<std::uint32_t> want = render_into_alpha();
    for (plat::Simd_level level : {plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
        plat::set_simd_level(level);
        if (plat::simd_level() != level) continue;
        const std::vector<std::uint32_t> got = render_into_alpha();
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0) << "level " << static_cast<int>(level);
    }
    plat::set_simd_level(plat::Simd_level::Avx512);
}

// A flat vertex alpha fades the colour with the alpha: the premultiplied colour never exceeds the
// alpha, so no channel overflows into its neighbour, and every level agrees.
TEST(Gfx_simd, FlatVertexAlphaFadesColourAlike) {
    // With vertex alpha 100 over 128, mode 1 gives 100 + 128 * 155 / 255 = 177.8, so 0xB2. Mode 2
    // gives 128 + 100 = 228, so 0xE4. Mode 10 gives 128 * 155 / 255 = 77.8, so 0x4E. Mode 9 is
    // expected to leave the background at 0x80.
    struct Case {
        int mode;
        std::uint32_t want;  // white at vertex alpha 100 onto 0x808080
    };
    const Case cases[] = {{1, 0xB2B2B2u}, {2, 0xE4E4E4u}, {9, 0x808080u}, {10, 0x4E4E4Eu}};
    for (const Case& c : cases) {
        // Holds the frame of the first level that runs for this mode; the later levels are
        // compared with it.
        std::vector<std::uint32_t> first;
        for (plat::Simd_level level :
             {plat::Simd_level::Scalar, plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
            plat::set_simd_level(level);
            if (plat::simd_level() != level) continue;
            reset_state();
            Gfx_Draw_box(0, 0, 40, 20, 0x808080, 1);
            // A single opaque white texel makes the texture coordinates irrelevant to the colour,
            // and the blend value of 255 below adds no fading, so the vertex alpha alone decides
            // the result.
            const int px = picture(1, 1, {0xFFFFFFFFu});
            Gfx_Set_blend(c.mode, 255);
            Vertex2d v[4] = {{2, 2, 0, 0, 255, 255, 255, 100},
                             {2, 12, 0, 1, 255, 255, 255, 100},
                             {30, 2, 1, 0, 255, 255, 255, 100},
                             {30, 12, 1, 1, 255, 255, 255, 100}};
            ASSERT_EQ(Gfx_Draw_primitive(v, 4, 0, px, 1), 0);
            EXPECT_EQ(rgb(10, 5), c.want) << "mode " << c.mode;
            // The pixel checked above lies well inside the shape. Comparing the whole frame also
            // catches levels that disagree at its edges or write outside it.
            const std::vector<std::uint32_t> got = test_control::Frame_pixels();
            if (first.empty())
                first = got;
            else
                EXPECT_TRUE(got == first) << "mode " << c.mode << " level " << static_cast<int>(level);
        }
    }
    reset_state();
    plat::set_simd_level(plat::Simd_level::Avx512);  // the start-up level: the best there is
}

// The prepared-texel loops (rows, whole shapes, copies) against the portable loops on the raw
// texels: every mode, sampling and transparency, multipliers all 255 (the loops' shortcut) or not,
// pictures with quads and one too wide for them, rows of every length and positions off the edges.
TEST(Gfx_simd, PreparedLoopsGiveThePortablePixels) {
    Lcg r{11};
    const int sizes[][2] = {{1, 1}, {3, 2}, {16, 16}, {33, 7}, {4100, 2}};
    for (plat::Simd_level level : {plat::Simd_level::Sse2, plat::Simd_level::Avx2, plat::Simd_level::Avx512}) {
        plat::set_simd_level(level);
        if (plat::simd_level() != level) continue;
        // The table is fetched after the level is set, because kernels() follows the current
        // level. The scalar table is asked for by name and serves as the reference at each level.
        const plat::Kernels& k = plat::kernels();
        const plat::Kernels& scalar = plat::scalar_kernels();
        for (const auto& size : sizes) {
            const int w = size[0], h = size[1];
            std::vector<std::uint32_t> px(static_cast<std::size_t>(w) * h);
            for (auto& p : px) {
                p = r.next();
                if (r.below(4) == 0) p &= 0x00FFFFFFu;
                if (r.below(4) == 0) p |= 0xFF000000u;
            }
            auto img = plat::handle_get_as<plat::Image>(picture(w, h, px), plat::Kind::Image);
            const plat::Texture raw = plat::texture_of(*img);
            for (int trans = 0; trans < 2; ++trans) {
                plat::Texture pre;
                // Transparency is settled when the texels are prepared: the prepared loops have no
                // index for it, while the scalar ones take trans as an index on the raw texels. So
                // each value of trans needs its own prepared texture.
                ASSERT_TRUE(plat::prepared_texture_of(*img, trans != 0, pre));
                EXPECT_EQ(pre.quads != nullptr, w < 4096);
                for (int i = 0; i < 400; ++i) {
                    plat::Draw_state st;
                    st.blend_mode = std::array{0, 1, 2, 9, 10}[static_cast<std::size_t>(r.below(5))];
                    const bool unit = r.below(2) == 0;
                    st.blend_value = unit ? 255 : r.below(256);
                    st.bright_r = unit ? 255 : r.below(256);
                    st.bright_g = unit ? 255 : r.below(256);
                    st.bright_b = unit ? 255 : r.below(256);
                    const plat::Blend_setup b = plat::blend_setup(st);
                    const int mi = plat::mode_index(b.mode);
                    const int bil = r.below(2);
                    const int n = 1 + r.below(40);
                    // Start position in 16.16 fixed point, from 4 texels before the picture to
                    // just under 4 past its end. For a side of 16 the remainder covers 24 texels,
                    // so the result runs from -4 to just under 20.
                    const auto pos = [&](int side) {
                        return static_cast<std::int32_t>(r.next() % (65536u * (side + 8))) - 4 * 65536;
                    };
                    // A step per pixel from -2 to just under 2 texels, so rows are read backwards,
                    // magnified and shrunk.
                    const auto step = [&] { return static_cast<std::int32_t>(r.next() % 262144u) - 131072; };
                    // One spare pixel stands on each side of the n that are drawn. Whole buffers
                    // are compared, so a loop that changes a pixel before or after its row fails
                    // the test.
                    std::vector<std::uint32_t> dst(static_cast<std::size_t>(n) + 2);
                    for (auto& d : dst) d = r.next() | 0xFF000000u;
                    // One row in three has dv = 0, the unrotated case, which random steps would
                    // almost never produce.
                    const std::int32_t u = pos(w), v = pos(h), du = step(), dv = r.below(3) == 0 ? 0 : step();
                    std::vector<std::uint32_t> want = dst, row = dst, shape = dst;
                    scalar.texture[mi][bil][trans][0](want.data() + 1, n, u, v, du, dv, raw, b);
                    k.texture_prepared[mi][bil](row.data() + 1, n, u, v, du, dv, pre, b);
                    // This check has to come before the shape test, which draws a second row into
                    // want.
                    EXPECT_EQ(row, want)
                        << "level " << int(level) << " size " << w << " mode " << b.mode << " bil " << bil;
                    // A table may have no shape loop for a mode and sampling; such an entry is
                    // null and must not be called.
                    if (k.shape_prepared[mi][bil]) {
                        // Two rows of one shape, the second overlapping the first; the loops may
                        // or may not touch the pixels up to the buffer's end.
                        const bool room = r.below(2) == 0;
                        // The room is the number of pixels from a row's start to the end of the
                        // buffer. With n = 10 the buffer holds 12: the first row starts at 1 and
                        // has 11, the second starts at 6 and has 10 + 1 - 5 = 6. A room of 0 is
                        // the other case tried.
                        const int room0 = room ? n + 1 : 0, room1 = room ? n + 1 - n / 2 : 0;
                        const plat::Span spans[2] = {
                            {shape.data() + 1, n, u, v, room0},
                            {shape.data() + 1 + n / 2, n - n / 2, u + 3 * du, v + 65536, room1}};
                        k.shape_prepared[mi][bil](spans, 2, du, dv, pre, b);
                        // want already holds the first row from the call above, so this draws the
                        // second on top of it. In the shared pixels the order of blending shows,
                        // and the shape loop must give the same result as drawing its rows one
                        // after the other.
                        scalar.texture[mi][bil][trans][0](want.data() + 1 + n / 2, n - n / 2, u + 3 * du,
                                                          v + 65536, du, dv, raw, b);
                        EXPECT_EQ(shape, want)
                            << "shape, level " << int(level) << " size " << w << " mode " << b.mode;
                        // Unrotated rows of one width and start column, stepping down by less or
                        // more than a texel, or back up: a stretched picture's rows.
                        constexpr int kRows = 6;
                        const std::int32_t vstep = step() * 2;
                        // Each of the six rows is followed by one spare pixel, which shows whether
                        // a loop changes anything past a row's end.
                        std::vector<std::uint32_t> many((static_cast<std::size_t>(n) + 1) * kRows), many_want;
                        for (auto& d : many) d = r.next() | 0xFF000000u;
                        many_want = many;
                        plat::Span rows[kRows];
                        for (int j = 0; j < kRows; ++j) {
                            const std::int32_t vj = v + j * vstep;
                            // The room here counts through the following rows to the end of the
                            // buffer. With n = 4 a row takes 5 pixels, so row 0 has 30 and row 5
                            // has 5. A loop that uses the room must still leave the other rows
                            // with their right pixels.
                            rows[j] = {many.data() + j * (n + 1), n, u, vj, room ? (kRows - j) * (n + 1) : 0};
                            scalar.texture[mi][bil][trans][0](many_want.data() + j * (n + 1), n, u, vj, du, 0,
                                                              raw, b);
                        }
                        k.shape_prepared[mi][bil](rows, kRows, du, 0, pre, b);
                        EXPECT_EQ(many, many_want)
                            << "rows, level " << int(level) << " size " << w << " mode " << b.mode;
                    }
                    // A copy reads n neighbouring texels without any bounds to stop it at the
                    // row's end, so it is tried only when n fits the width, and x stays at or
                    // below w - n.
                    if (n <= w) {
                        const int x = r.below(w - n + 1), y = r.below(h);
                        // Fresh copies of dst are needed, because want and shape have been drawn
                        // into by now.
                        std::vector<std::uint32_t> cw = dst, cg = dst;
                        scalar.copy[mi][trans][0](cw.data() + 1, n, raw.px + y * raw.stride + x, b);
                        // The raw and the prepared texels each have their own stride, so the same
                        // x and y are turned into an offset separately for each.
                        k.copy_prepared[mi](cg.data() + 1, n, pre.px + y * pre.stride + x, b);
                        EXPECT_EQ(cg, cw)
                            << "copy, level " << int(level) << " size " << w << " mode " << b.mode;
                    }
                }
            }
        }
    }
    plat::set_simd_level(plat::Simd_level::Avx512);  // the start-up level: the best there is
}

}  // namespace
