#include <gtest/gtest.h>

#include <cmath>

#include "platform/Gfx_test_util.h"

using namespace gfx_test;

namespace {

struct Lcg {
    std::uint32_t s;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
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
    for (int i = 0; i < 64; ++i) Gfx_Draw_box(i * 10, 0, i * 10 + 10, 480, static_cast<int>(r.next() & 0xFFFFFF), 1);
    const int modes[] = {0, 1, 2, 9, 10};
    for (int i = 0; i < 600; ++i) {
        Gfx_Set_blend(modes[r.below(5)], r.below(300) - 20);
        Gfx_Set_bright(r.below(256), r.below(256), r.below(256));
        Gfx_Set_sampling(r.below(3));
        const int img = pics[r.below(4)];
        const int trans = r.below(2);
        const float x = static_cast<float>(r.unit() * 660 - 10), y = static_cast<float>(r.unit() * 500 - 10);
        switch (r.below(5)) {
            case 0: Gfx_Draw_rotated_f(x, y, r.unit() * 4 - 2, r.unit() * 7, img, trans, r.below(2)); break;
            case 1: Gfx_Draw_image(static_cast<int>(x), static_cast<int>(y), img, trans); break;
            case 2: Gfx_Draw_stretched(x, y, x + static_cast<float>(r.unit() * 200 - 100), y + 40, img, trans); break;
            case 3: Gfx_Draw_box(static_cast<int>(x), static_cast<int>(y), static_cast<int>(x) + r.below(50),
                                 static_cast<int>(y) + r.below(50), static_cast<int>(r.next() & 0xFFFFFF), r.below(2));
                    break;
            default: Gfx_Draw_circle_aa(x, y, static_cast<float>(r.unit() * 30), 64, static_cast<int>(r.next() & 0xFFFFFF),
                                        r.below(2), 2.0f);
                    break;
        }
    }
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    reset_state();
    return out;
}

TEST(Gfx_simd, EveryLevelGivesThePortablePixels) {
    plat::set_simd_level(plat::Simd_level::Scalar);
    const std::vector<std::uint32_t> want = render_scene();
    for (plat::Simd_level level : {plat::Simd_level::Sse2, plat::Simd_level::Avx2}) {
        plat::set_simd_level(level);
        if (plat::simd_level() != level) continue;
        const std::vector<std::uint32_t> got = render_scene();
        int differ = 0;
        for (std::size_t i = 0; i < want.size(); ++i) differ += want[i] != got[i];
        EXPECT_EQ(differ, 0) << "level " << static_cast<int>(level);
    }
    plat::set_simd_level(plat::Simd_level::Avx2);
}

}  // namespace
