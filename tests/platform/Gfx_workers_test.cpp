// Drawing on several threads against drawing at once on one: the same pixels, whatever the count.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

#include <sched.h>
#include <unistd.h>

#include "platform/Fnt.h"
#include "platform/Gfx_test_util.h"
#include "platform/Mdl.h"
#include "platform/Sys.h"
#include "platform/detail/Model.h"

using namespace gfx_test;

namespace {

struct Lcg {
    std::uint32_t s;
    std::uint32_t next() { return s = s * 1664525u + 1013904223u; }
    int below(int n) { return static_cast<int>((next() >> 8) % static_cast<std::uint32_t>(n)); }
    float unit() { return static_cast<float>((next() >> 8) / 16777216.0); }
};

std::vector<std::uint32_t> noise(Lcg& r, int n) {
    std::vector<std::uint32_t> px(static_cast<std::size_t>(n));
    for (auto& p : px) {
        p = r.next();
        if (r.below(4) == 0) p &= 0x00FFFFFFu;
        if (r.below(4) == 0) p |= 0xFF000000u;
    }
    return px;
}

// One random draw of any form under a random state, anywhere on the surface and off its edges.
void random_draw(Lcg& r, const std::vector<int>& pics, int w, int h) {
    static constexpr int kModes[] = {0, 1, 2, 9, 10, 5};  // 5: no such mode, draws nothing
    const int mode = kModes[r.below(6)];
    const int value = r.below(300) - 20;
    Gfx_Set_blend(mode, value);
    const int br = r.below(256), bg = r.below(256), bb = r.below(256);
    Gfx_Set_bright(r.below(3) == 0 ? 255 : br, r.below(3) == 0 ? 255 : bg, bb);
    Gfx_Set_sampling(r.below(3));
    if (r.below(10) == 0) {
        const int x1 = r.below(w), y1 = r.below(h), x2 = r.below(w + 20), y2 = r.below(h + 20);
        Gfx_Set_clip(x1, y1, x2, y2);
    } else if (r.below(6) == 0) {
        Gfx_Set_clip(0, 0, w, h);
    }
    const int img = pics[static_cast<std::size_t>(r.below(static_cast<int>(pics.size())))];
    const int trans = r.below(2);
    const float x = r.unit() * (w + 60) - 30, y = r.unit() * (h + 60) - 30;
    const int colour = static_cast<int>(r.next() & 0xFFFFFF);
    switch (r.below(12)) {
        case 0: {
            const double scale = r.unit() * 3 - 0.5, angle = r.unit() * 7;
            Gfx_Draw_rotated_f(x, y, scale, angle, img, trans, r.below(2));
            break;
        }
        case 1:
            Gfx_Draw_image(static_cast<int>(x), static_cast<int>(y), img, trans);
            break;
        case 2:
            Gfx_Draw_image_f(x, y, img, trans);
            break;
        case 3: {
            const float x2 = x + r.unit() * 300 - 150, y2 = y + r.unit() * 200 - 60;
            Gfx_Draw_stretched(x, y, x2, y2, img, trans);
            break;
        }
        case 4: {
            float p[8];
            for (float& c : p) c = r.unit() * 80 - 40;
            Gfx_Draw_quad(x + p[0], y + p[1], x + 60 + p[2], y + p[3], x + 60 + p[4], y + 60 + p[5], x + p[6],
                          y + 60 + p[7], img, trans);
            break;
        }
        case 5: {
            Vertex2d v[4];
            const bool flat = r.below(2) == 0;
            const std::uint32_t c0 = r.next();
            for (Vertex2d& t : v) {
                t.x = x + r.unit() * 120 - 60;
                t.y = y + r.unit() * 120 - 60;
                t.u = r.unit();
                t.v = r.unit();
                const std::uint32_t c = flat ? c0 : r.next();
                t.r = static_cast<std::uint8_t>(c), t.g = static_cast<std::uint8_t>(c >> 8);
                t.b = static_cast<std::uint8_t>(c >> 16), t.a = static_cast<std::uint8_t>(c >> 24);
            }
            Gfx_Draw_primitive(v, 4, 0, img, trans);
            break;
        }
        case 6: {
            const int x2 = static_cast<int>(x) + r.below(120) - 20,
                      y2 = static_cast<int>(y) + r.below(120) - 20;
            Gfx_Draw_box(static_cast<int>(x), static_cast<int>(y), x2, y2, colour, r.below(2));
            break;
        }
        case 7: {
            const int rad = r.below(40) - 2, fill = r.below(2), thick = r.below(6);
            Gfx_Draw_circle(static_cast<int>(x), static_cast<int>(y), rad, colour, fill, thick);
            break;
        }
        case 8: {
            const float rad = r.unit() * 40, thick = r.unit() * 5;
            Gfx_Draw_circle_aa(x, y, rad, 32, colour, r.below(2), thick);
            break;
        }
        case 9: {
            const int x2 = r.below(w + 40) - 20, y2 = r.below(h + 40) - 20, thick = r.below(5);
            Gfx_Draw_line(static_cast<int>(x), static_cast<int>(y), x2, y2, colour, thick);
            break;
        }
        case 10:
            Fnt_Draw_format(static_cast<int>(x), static_cast<int>(y), colour, L"%d hits", r.below(100000));
            break;
        default: {
            const int x2 = static_cast<int>(x) + r.below(300), y2 = static_cast<int>(y) + r.below(40);
            Gfx_Draw_box(static_cast<int>(x), static_cast<int>(y), x2, y2, colour, 1);
            break;
        }
    }
}

// A frame as the game makes them: a clear, random draws onto the screen, a drawable image drawn
// into (with and without alpha) and then used as a source, one drawable drawn into another, a
// grab of the frame so far drawn back, a blur, and the frame read at the end.
std::vector<std::uint32_t> frame(std::uint32_t seed) {
    reset_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int side : {1, 5, 16, 32, 70}) pics.push_back(picture(side, side, noise(r, side * side)));
    pics.push_back(picture(200, 3, noise(r, 600)));
    const int layer = Gfx_Make_target(96, 80, 1), card = Gfx_Make_target(64, 64, 0),
              grab = Gfx_Make_image(160, 120);
    for (int i = 0; i < 150; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_target(layer);
    for (int i = 0; i < 40; ++i) random_draw(r, pics, 96, 80);
    Gfx_Set_target(card);
    for (int i = 0; i < 20; ++i) random_draw(r, pics, 64, 64);
    Gfx_Set_blend(1, 200);
    Gfx_Draw_rotated_f(30, 30, 0.8, 0.5, layer, 1, 0);  // one drawable into another
    Gfx_Set_target(GFX_BACK_BUFFER);
    pics.push_back(layer);
    pics.push_back(card);
    for (int i = 0; i < 150; ++i) random_draw(r, pics, 640, 480);
    Gfx_Grab_screen(200, 150, 360, 270, grab, 1);
    Gfx_Filter_image(grab, 1, 8, 30);
    pics.push_back(grab);
    for (int i = 0; i < 150; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_blend(0, 0);
    Gfx_Draw_stretched(0, 0, 640, 480, grab, 0);  // a shrink-like pass over the whole frame
    for (int i = 0; i < 100; ++i) random_draw(r, pics, 640, 480);
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    for (int p : pics) Sys_Delete_handle(p);
    reset_state();
    return out;
}

std::size_t differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
    std::size_t n = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) n += a[i] != b[i];
    return n + (a.size() > b.size() ? a.size() - b.size() : b.size() - a.size());
}

TEST(Gfx_workers, EveryCountGivesTheOneThreadPixels) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = frame(seed);
        for (int workers : {2, 3, 16}) {
            test_control::Set_draw_workers(workers);
            EXPECT_EQ(differing(frame(seed), want), 0u) << "seed " << seed << ", " << workers << " workers";
        }
    }
}

// Many switches in one frame, each in the middle of a recording long enough to be drawn while it is
// made: the screen, then three images with and without alpha in turn, one drawn into again after
// it was drawn from, images drawn into each other and onto the screen, a switch with nothing drawn,
// an image released right after the screen drew it, and the last image placed where its pixels are
// known. Whatever waits a switch leaves out, no draw may see another's half-done pixels.
std::vector<std::uint32_t> switching_frame(std::uint32_t seed, std::uint32_t& known) {
    reset_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int side : {3, 16, 40}) pics.push_back(picture(side, side, noise(r, side * side)));
    const int a = Gfx_Make_target(120, 90, 1), b = Gfx_Make_target(90, 120, 0), c = Gfx_Make_target(50, 50, 1);
    for (int i = 0; i < 200; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_target(a);
    for (int i = 0; i < 40; ++i) random_draw(r, pics, 120, 90);
    Gfx_Set_target(GFX_BACK_BUFFER);
    for (int i = 0; i < 160; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_target(b);
    for (int i = 0; i < 30; ++i) random_draw(r, pics, 90, 120);
    Gfx_Set_blend(1, 180);
    Gfx_Draw_rotated_f(45, 60, 0.7, 0.3, a, 1, 0);  // b reads a
    Gfx_Set_target(c);  // nothing drawn here this time
    Gfx_Set_target(GFX_BACK_BUFFER);
    pics.push_back(a);
    pics.push_back(b);
    for (int i = 0; i < 160; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_target(a);  // drawn into again after the screen drew from it
    for (int i = 0; i < 30; ++i) random_draw(r, pics, 120, 90);
    Gfx_Set_target(c);
    for (int i = 0; i < 20; ++i) random_draw(r, pics, 50, 50);
    Gfx_Set_blend(2, 255);
    Gfx_Draw_stretched(0, 0, 50, 50, b, 1);  // c reads b
    Gfx_Set_target(GFX_BACK_BUFFER);
    pics.push_back(c);
    for (int i = 0; i < 160; ++i) random_draw(r, pics, 640, 480);
    Gfx_Set_blend(0, 0);
    Gfx_Draw_quad(10, 10, 200, 20, 190, 200, 20, 190, a, 1);
    pics.erase(std::find(pics.begin(), pics.end(), a));
    Sys_Delete_handle(a);  // released while the screen's recorded draw still reads it
    for (int i = 0; i < 160; ++i) random_draw(r, pics, 640, 480);
    // The last image once more, filled with a known colour after it was drawn from.
    Gfx_Set_target(c);
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_clip(0, 0, 50, 50);
    Gfx_Draw_box(0, 0, 50, 50, 0x3366CC, 1);
    Gfx_Set_target(GFX_BACK_BUFFER);
    Gfx_Set_clip(0, 0, 640, 480);
    Gfx_Set_sampling(0);
    Gfx_Draw_image(600, 440, c, 0);
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    known = rgb(625, 465);
    for (int p : pics) Sys_Delete_handle(p);
    reset_state();
    return out;
}

TEST(Gfx_workers, TargetsSwitchedWithinAFrameGiveTheOneThreadPixels) {
    for (std::uint32_t seed : {5u, 6u}) {
        std::uint32_t known = 0;
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = switching_frame(seed, known);
        EXPECT_EQ(known, 0x3366CCu);
        for (int workers : {2, 3, 16}) {
            test_control::Set_draw_workers(workers);
            EXPECT_EQ(differing(switching_frame(seed, known), want), 0u) << "seed " << seed << ", " << workers
                                                                         << " workers";
            EXPECT_EQ(known, 0x3366CCu) << workers << " workers";
        }
    }
}

// Targets drawn into in turn, each recording long enough that the switch away from it leaves its
// draws to the helpers (some drawn while they were recorded, some only once the switch came), and
// each drawn from by the next target before its draws can have ended: b reads a, a is drawn into
// again after b read it and reads b, c is a short recording between two long ones, d is released
// right after it was left, and the screen takes them all.
std::vector<std::uint32_t> interleaved_frame(std::uint32_t seed) {
    reset_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int side : {4, 16, 33}) pics.push_back(picture(side, side, noise(r, side * side)));
    const int a = Gfx_Make_target(200, 160, 1), b = Gfx_Make_target(180, 200, 0), c = Gfx_Make_target(40, 40, 1),
              d = Gfx_Make_target(150, 150, 1);
    const auto into = [&](int target, int w, int h, int draws, std::vector<int> sources) {
        Gfx_Set_target(target);
        for (int i = 0; i < draws; ++i) {
            if (i == draws / 2) Gfx_Set_target(target);  // the target it has: the clip is reset, nothing else
            random_draw(r, sources, w, h);
        }
        Gfx_Set_clip(0, 0, w, h);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_sampling(1);
        for (std::size_t i = pics.size(); i < sources.size(); ++i) {  // each target source once more, whole
            Gfx_Set_blend(1, 200);
            Gfx_Draw_rotated_f(w * 0.5f, h * 0.5f, 0.8, 0.4, sources[i], 1, 0);
            Gfx_Set_blend(0, 0);
            Gfx_Draw_quad(2, 3, w * 0.6f, 0, w * 0.5f, h * 0.7f, 0, h * 0.4f, sources[i], 0);
        }
    };
    const auto with = [&](std::initializer_list<int> targets) {
        std::vector<int> v = pics;
        v.insert(v.end(), targets);
        return v;
    };
    for (int i = 0; i < 120; ++i) random_draw(r, pics, 640, 480);
    into(a, 200, 160, 300, pics);
    into(b, 180, 200, 200, with({a}));
    into(c, 40, 40, 3, with({b}));
    into(a, 200, 160, 150, with({b, c}));
    into(d, 150, 150, 150, with({a}));
    Gfx_Set_target(GFX_BACK_BUFFER);
    Sys_Delete_handle(d);  // its draws may still be under way
    into(b, 180, 200, 40, with({a, c}));
    Gfx_Set_target(GFX_BACK_BUFFER);
    const std::vector<int> all = with({a, b, c});
    for (int i = 0; i < 150; ++i) random_draw(r, all, 640, 480);
    std::vector<std::uint32_t> out = test_control::Frame_pixels();
    for (int p : all) Sys_Delete_handle(p);
    reset_state();
    return out;
}

TEST(Gfx_workers, InterleavedTargetsDrawnFromEachOtherGiveTheOneThreadPixels) {
    for (std::uint32_t seed : {8u, 9u}) {
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = interleaved_frame(seed);
        for (int workers : {2, 3, 16}) {
            test_control::Set_draw_workers(workers);
            EXPECT_EQ(differing(interleaved_frame(seed), want), 0u) << "seed " << seed << ", " << workers
                                                                    << " workers";
        }
    }
}

// A switch does not wait for what was drawn into the old target: its draws are still pending after
// it (drawn in bands once the switch came, or already being drawn while they were recorded), the
// screen draws from the image in order after them, and the first read sees them whole.
TEST(Gfx_workers, ASwitchLeavesTheOldTargetsDrawsToTheHelpers) {
    const struct {
        bool whole;  // boxes over the whole image (enough to be drawn while recorded), else one a row
        int boxes;
        std::uint32_t row0, row3, row5;  // the image's pixels at the end
    } cases[] = {
        {false, 64, 0x010203u, 0x04080Cu, 0x020406u},  // box i on row i, colour 0x010203 x (i % 4 + 1)
        {true, 200, 0x00C700u, 0x00C700u, 0x00C700u},  // box i colour 0x000100 x i: the last one shows
    };
    test_control::Set_draw_workers(4);
    for (const auto& c : cases) {
        reset_state();
        const int img = Gfx_Make_target(64, 64, 0);
        Gfx_Set_target(img);
        for (int i = 0; i < c.boxes; ++i) {
            if (c.whole)
                Gfx_Draw_box(0, 0, 64, 64, 0x000100 * i, 1);
            else
                Gfx_Draw_box(0, i, 64, i + 1, 0x010203 * (i % 4 + 1), 1);
        }
        Gfx_Set_target(GFX_BACK_BUFFER);
        EXPECT_TRUE(plat::raster_pending()) << c.boxes;
        Gfx_Draw_image(100, 100, img, 0);
        EXPECT_TRUE(plat::raster_pending()) << c.boxes;
        EXPECT_EQ(rgb(163, 100), c.row0) << c.boxes;
        EXPECT_FALSE(plat::raster_pending()) << c.boxes;
        EXPECT_EQ(rgb(100, 103), c.row3) << c.boxes;
        EXPECT_EQ(rgb(130, 105), c.row5) << c.boxes;
        EXPECT_EQ(texel(img, 10, 5) & 0xFFFFFFu, c.row5) << c.boxes;
        Sys_Delete_handle(img);
    }
}

// The comparison above sees a fault in the band split: with the bands overlapping by a row, a
// sprite across a band edge is blended twice there. Two bands then write that row at once: a race
// made on purpose, which ThreadSanitizer would report (and every report after it would drown).
TEST(Gfx_workers, ABandSeamFaultShows) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "the seam fault races on purpose";
#endif
    test_control::Set_draw_workers(1);
    const std::vector<std::uint32_t> want = frame(4);
    test_control::Set_draw_workers(3);
    plat::raster_fault_band_overlap(true);
    const std::size_t bad = differing(frame(4), want);
    plat::raster_fault_band_overlap(false);
    EXPECT_GT(bad, 0u);
}

// Draws that read the pixels their own target writes. The parent is 160 x 200; its lower window
// (rows 80-199) is the target. Each case draws its source into the window after a fill and a run of
// draws there, at offsets that make row j of the window read row j + 30 of it: drawn in bands, a
// band would read those rows before the earlier draws reached them. Those sources are drawn whole,
// at once; sources that share no pixel with the window keep being recorded, to be drawn in bands.
enum class Source { Parent, Sibling_above, Window_above, Other_image };

struct Self_read_case {
    Source source;
    bool recorded;  // left to the bands (raster_pending right after the draw)
};

std::vector<std::uint32_t> self_read_frame(Source which, std::uint32_t seed, std::vector<bool>& recorded) {
    reset_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int side : {5, 16, 40}) pics.push_back(picture(side, side, noise(r, side * side)));
    const int parent = Gfx_Make_target(160, 200, 0), other = Gfx_Make_target(160, 200, 0);
    const int lower = Gfx_Derive_image(0, 80, 160, 120, parent);
    // Rows 0-159: overlaps the lower window on rows 80-159. Rows 0-79: ends where the window starts.
    const int sibling = Gfx_Derive_image(0, 0, 160, 160, parent), above = Gfx_Derive_image(0, 0, 160, 80, parent);
    for (int target : {parent, other}) {
        Gfx_Set_target(target);
        Gfx_Draw_stretched(0, 0, 160, 200, pics[2], 0);
        for (int i = 0; i < 20; ++i) random_draw(r, pics, 160, 200);
    }
    const int source = which == Source::Parent          ? parent
                       : which == Source::Sibling_above ? sibling
                       : which == Source::Window_above  ? above
                                                        : other;
    // The source's row 0 at window row -110: window row j shows source row j + 110, which for the
    // parent and the sibling (whose rows are the parent's) is window row j + 110 - 80 = j + 30.
    const float top = -110;
    Gfx_Set_target(lower);
    recorded.clear();
    for (int pass = 0; pass < 3; ++pass) {
        Gfx_Set_blend(1, 160);
        Gfx_Draw_box(0, 0, 160, 120, static_cast<int>(0x203040u * (pass + 1)), 1);  // every band's rows
        for (int i = 0; i < 30; ++i) random_draw(r, pics, 160, 120);
        Gfx_Set_clip(0, 0, 160, 120);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_sampling(0);
        Gfx_Set_blend(pass == 1 ? 2 : 1, 200);
        switch (pass) {
            case 0:  // pixel for pixel
                Gfx_Draw_image(0, static_cast<int>(top), source, 0);
                break;
            case 1:  // two triangles, mirrored left to right
                Gfx_Draw_quad(160, top, 0, top, 0, top + 200, 160, top + 200, source, 1);
                break;
            default: {  // a tinted primitive
                Vertex2d v[4] = {{0, top, 0, 0, 255, 200, 100, 255},
                                 {160, top, 1, 0, 100, 255, 200, 255},
                                 {0, top + 200, 0, 1, 200, 100, 255, 255},
                                 {160, top + 200, 1, 1, 255, 255, 255, 200}};
                Gfx_Draw_primitive(v, 4, 0, source, 1);
                break;
            }
        }
        recorded.push_back(plat::raster_pending());
    }
    plat::raster_flush();
    auto img = plat::handle_get_as<plat::Image>(parent, plat::Kind::Image);
    std::vector<std::uint32_t> out = img->pixels->px;
    for (int h : {lower, sibling, above, parent, other}) Sys_Delete_handle(h);
    for (int p : pics) Sys_Delete_handle(p);
    reset_state();
    return out;
}

TEST(Gfx_workers, ADrawReadingItsOwnTargetIsDrawnWholeAndGivesTheOneThreadPixels) {
    const Self_read_case cases[] = {
        {Source::Parent, false},         // the parent into its lower window
        {Source::Sibling_above, false},  // a sibling that starts higher, into the lower one
        {Source::Window_above, true},    // a sibling that ends where the window starts: no pixel shared
        {Source::Other_image, true},     // another image altogether
    };
    for (const auto& c : cases) {
        const int id = static_cast<int>(c.source);
        std::vector<bool> recorded;
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = self_read_frame(c.source, 11, recorded);
        for (int workers : {2, 4, 8}) {
            test_control::Set_draw_workers(workers);
            EXPECT_EQ(differing(self_read_frame(c.source, 11, recorded), want), 0u)
                << "source " << id << ", " << workers << " workers";
            EXPECT_EQ(recorded, std::vector<bool>(3, c.recorded)) << "source " << id << ", " << workers << " workers";
        }
    }
}

// A model textured with its own target: a square that covers the 160 x 160 image draws the image
// shrunk onto itself (its row j reads about row 0.77 j + 18, below j down to row 80), after a fill
// and a run of draws there. A model textured with another image stays recorded.
std::vector<std::uint32_t> self_textured_model_frame(bool own, std::uint32_t seed, bool& recorded) {
    reset_state();
    plat::reset_3d_state();
    Lcg r{seed};
    std::vector<int> pics;
    for (int side : {5, 16, 40}) pics.push_back(picture(side, side, noise(r, side * side)));
    const std::string mqo =
        "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"t\" col(1 1 1 1) dif(0) amb(0) emi(1) "
        "tex(\"none.png\")\n}\nObject \"q\" {\n\tvertex 4 {\n\t\t-50 50 0\n\t\t50 50 0\n\t\t50 -50 0\n"
        "\t\t-50 -50 0\n\t}\n\tface 1 {\n\t\t4 V(0 1 2 3) M(0) UV(0 0 1 0 1 1 0 1)\n\t}\n}\nEof\n";
    auto model = std::make_shared<plat::Model>();
    model->data = plat::parse_mqo(reinterpret_cast<const std::uint8_t*>(mqo.data()), mqo.size());
    model->tex_override.assign(model->data->texture_names.size(), -1);
    const int m = plat::handle_create(plat::Kind::Model, model);
    const int target = Gfx_Make_target(160, 160, 0), other = Gfx_Make_target(160, 160, 0);
    Gfx_Set_target(other);
    for (int i = 0; i < 20; ++i) random_draw(r, pics, 160, 160);
    Gfx_Set_target(target);
    Gfx_Set_blend(1, 160);
    Gfx_Draw_box(0, 0, 160, 160, 0x405060, 1);
    for (int i = 0; i < 40; ++i) random_draw(r, pics, 160, 160);
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_clip(0, 0, 160, 160);
    Gfx_Set_sampling(0);
    Mdl_Set_screen_center(80, 80);
    Mdl_Set_pos(m, {0, 0, 200});  // 100 units at a focal length of 240 / tan 30 deg: 208 pixels wide
    EXPECT_EQ(Mdl_Set_texture(m, 0, own ? target : other, 0), 0);
    Mdl_Draw(m);
    recorded = plat::raster_pending();
    plat::raster_flush();
    auto img = plat::handle_get_as<plat::Image>(target, plat::Kind::Image);
    std::vector<std::uint32_t> out = img->pixels->px;
    Mdl_Delete(m);
    for (int h : {target, other}) Sys_Delete_handle(h);
    for (int p : pics) Sys_Delete_handle(p);
    plat::reset_3d_state();
    reset_state();
    return out;
}

TEST(Gfx_workers, AModelTexturedWithItsOwnTargetIsDrawnWholeAndGivesTheOneThreadPixels) {
    for (const bool own : {true, false}) {
        bool recorded = false;
        test_control::Set_draw_workers(1);
        const std::vector<std::uint32_t> want = self_textured_model_frame(own, 12, recorded);
        for (int workers : {2, 4, 8}) {
            test_control::Set_draw_workers(workers);
            EXPECT_EQ(differing(self_textured_model_frame(own, 12, recorded), want), 0u)
                << (own ? "own" : "other") << " texture, " << workers << " workers";
            EXPECT_EQ(recorded, !own) << (own ? "own" : "other") << " texture, " << workers << " workers";
        }
    }
}

// Whatever reads the frame sees what was recorded before it, and a picture released right after it
// was drawn still draws.
TEST(Gfx_workers, ReadsAndReleasesSeeTheRecordedDraws) {
    test_control::Set_draw_workers(4);
    reset_state();
    for (int i = 0; i < 40; ++i)
        Gfx_Draw_box(i * 16, 0, i * 16 + 8, 480, 0x102030, 1);  // enough to go parallel
    const int pic = picture(2, 2, {0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u, 0xFFFF0000u});
    Gfx_Draw_image(300, 200, pic, 0);
    Sys_Delete_handle(pic);
    const int grab = Gfx_Make_image(4, 4);
    Gfx_Grab_screen(300, 200, 304, 204, grab, 1);
    EXPECT_EQ(texel(grab, 0, 0), 0xFFFF0000u);
    EXPECT_EQ(texel(grab, 2, 0), 0xFF000000u);
    EXPECT_EQ(rgb(0, 0), 0x102030u);
    EXPECT_EQ(rgb(301, 201), 0xFF0000u);
    Sys_Delete_handle(grab);
    EXPECT_GE(test_control::Draw_workers(), 1);
}

// A drawable image drawn scaled takes prepared texels: they follow what was drawn into it since,
// and what a grab put there, on one thread and on several.
TEST(Gfx_workers, ADrawableSourceShowsWhatWasLastDrawnIntoIt) {
    for (int workers : {1, 4}) {
        test_control::Set_draw_workers(workers);
        reset_state();
        const int layer = Gfx_Make_target(8, 8, 0), grab = Gfx_Make_image(8, 8);
        for (const std::uint32_t colour : {0xFF0000u, 0x00FF00u}) {
            Gfx_Set_target(layer);
            Gfx_Draw_box(0, 0, 8, 8, static_cast<int>(colour), 1);
            Gfx_Set_target(GFX_BACK_BUFFER);
            Gfx_Draw_stretched(0, 0, 16, 16, layer, 0);
            EXPECT_EQ(rgb(5, 5), colour) << workers << " workers";
        }
        for (const std::uint32_t colour : {0x0000FFu, 0xFFFF00u}) {
            Gfx_Draw_box(100, 100, 108, 108, static_cast<int>(colour), 1);
            Gfx_Grab_screen(100, 100, 108, 108, grab, 1);
            Gfx_Draw_rotated_f(50, 50, 2.0, 0.0, grab, 0, 0);
            EXPECT_EQ(rgb(50, 50), colour) << workers << " workers";
        }
        Sys_Delete_handle(layer);
        Sys_Delete_handle(grab);
    }
}

// The count follows the CPUs the process may use: quotas as the cgroup files spell them, one CPU
// drawing on the game thread alone, two drawing on two threads, and the pixels stay the pixels of
// one thread.
TEST(Gfx_workers, TheCountFollowsTheUsableCpus) {
    const struct {
        const char* cpu_max;
        int cpus;
    } quotas[] = {{"max 100000", 0}, {"50000 100000", 1}, {"100000 100000", 1}, {"100001 100000", 2},
                  {"150000 100000\n", 2}, {"400000 100000", 4}, {"", 0}, {"12x 100", 0}, {"100000 0", 0},
                  {"-5 100000", 0}};
    for (const auto& q : quotas) EXPECT_EQ(plat::cpus_of_cpu_max(q.cpu_max), q.cpus) << '"' << q.cpu_max << '"';
    EXPECT_EQ(plat::cpus_of_quota(-1, 100000), 0);  // the older files' "no quota"
    EXPECT_EQ(plat::cpus_of_quota(250000, 100000), 3);
    for (const auto& [cpus, threads] : {std::pair{1, 1}, {2, 2}, {4, 4}, {8, 8}, {15, 8}, {0, 1}})
        EXPECT_EQ(plat::workers_for_cpus(cpus), threads) << cpus << " CPUs";

    cpu_set_t all;
    ASSERT_EQ(sched_getaffinity(0, sizeof all, &all), 0);
    std::vector<int> ids;
    for (int c = 0; c < CPU_SETSIZE && ids.size() < 2; ++c)
        if (CPU_ISSET(c, &all)) ids.push_back(c);
    const int all_usable = plat::usable_cpus();  // a CPU quota of the machine caps every count below
    test_control::Set_draw_workers(1);
    const std::vector<std::uint32_t> want = frame(7);
    for (std::size_t n = 1; n <= ids.size(); ++n) {
        cpu_set_t some;
        CPU_ZERO(&some);
        for (std::size_t i = 0; i < n; ++i) CPU_SET(ids[i], &some);
        ASSERT_EQ(sched_setaffinity(0, sizeof some, &some), 0);
        test_control::Set_draw_workers(0);
        const int usable = std::min(static_cast<int>(n), all_usable);
        EXPECT_EQ(plat::usable_cpus(), usable);
        EXPECT_EQ(test_control::Draw_workers(), usable);
        EXPECT_EQ(differing(frame(7), want), 0u) << n << " CPUs";
        plat::raster_shutdown();  // the helpers started under this mask keep it: let them go
    }
    ASSERT_EQ(sched_setaffinity(0, sizeof all, &all), 0);
    test_control::Set_draw_workers(0);
    EXPECT_EQ(test_control::Draw_workers(), plat::workers_for_cpus(plat::usable_cpus()));
}

// A program that ends while a long frame is being drawn as it is recorded (nothing presented, no
// Sys_End) still ends: the workers waiting for the rest of the frame are let go.
TEST(Gfx_workers, AProgramEndingMidFrameEnds) {
    const std::string style = GTEST_FLAG_GET(death_test_style);
    GTEST_FLAG_SET(death_test_style, "threadsafe");  // a fresh process: the pool's threads are real
    EXPECT_EXIT(
        {
            alarm(30);  // a hang fails the test instead of holding up the run
            test_control::Set_draw_workers(4);
            for (int i = 0; i < 400; ++i)
                Gfx_Draw_box(i % 600, i % 440, i % 600 + 30, i % 440 + 30, 0x203040 + i, 1);
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), "");
    GTEST_FLAG_SET(death_test_style, style);
}

}  // namespace
