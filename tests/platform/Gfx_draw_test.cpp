/*
 * Each test puts the drawing state in a known condition, sets what it needs, draws small pictures
 * or shapes whose result can be worked out by hand, and reads single pixels back. Blend mode,
 * brightness, sampling, clip area and target are shared state that a setter changes for the draws
 * after it, so the setter has to come before the draw, and a reset separates the cases inside a
 * loop. Pixels of the frame are read as 24-bit colours, texels of a picture or target with their
 * alpha in the top byte. The geometry tests mostly check which pixels are covered, often with an
 * additive blend at half value, so that a pixel drawn twice looks different from one drawn once.
 * The last test expects no pixels at all: it only has to run to its end.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>

#include "platform/Gfx_test_util.h"

using namespace gfx_test;

namespace {

// The reset runs on both sides of a test, so a test may leave blend, brightness, clip or target
// changed without affecting the next one, and may take a black frame and plain opaque drawing for
// granted at its start.
class Gfx_draw : public ::testing::Test {
protected:
    void SetUp() override { reset_state(); }
    void TearDown() override { reset_state(); }
};

constexpr std::uint32_t kRed = 0xFFFF0000u, kGreen = 0xFF00FF00u, kBlue = 0xFF0000FFu, kWhite = 0xFFFFFFFFu;

// One row of the blend table. Value and brightness are passed on exactly as written, including
// out-of-range numbers such as 300 and -5, because the clamping is part of what is tested.
struct Blend_case {
    int mode, value;
    std::uint32_t src;  // texel, 0xAARRGGBB, drawn with transparency
    std::uint32_t dst;  // 0xRRGGBB already on screen
    int br, bg, bb;     // brightness as passed
    std::uint32_t want;
};

TEST_F(Gfx_draw, BlendArithmeticTable) {
    // The results follow from weights in 255ths, rounded. For texel 0x80FF0000 over blue the
    // weight is 128/255, so red becomes 128 (0x80) and the blue that stays is 127 (0x7F). For the
    // additive row at value 128, red 0xC8 is 200 * 128/255 = 100, plus the 10 on screen gives 110
    // (0x6E). In the last row brightness comes first: 64 * 128/255 = 32, plus 16 gives 48 (0x30).
    const Blend_case cases[] = {
        {0, 0, 0xFF808080, 0x204060, 255, 255, 255, 0x808080},    // none: opaque source replaces
        {0, 0, 0x80FF0000, 0x0000FF, 255, 255, 255, 0x80007F},    // none still weighs the texel alpha
        {1, 128, kWhite, 0x000000, 255, 255, 255, 0x808080},      // alpha 128 on black
        {1, 128, kWhite, 0xFFFFFF, 255, 255, 255, 0xFFFFFF},      // ... on white
        {1, 300, 0xFF102030, 0xFFFFFF, 255, 255, 255, 0x102030},  // value clamped to 255
        {1, -5, 0xFF102030, 0x445566, 255, 255, 255, 0x445566},   // value clamped to 0
        {1, 255, 0x80FFFFFF, 0x000000, 255, 0, 255, 0x800080},    // texel alpha with brightness
        {2, 255, 0xFF801010, 0x909090, 255, 255, 255, 0xFFA0A0},  // additive saturates
        {2, 128, 0xFFC86400, 0x0A0A0A, 255, 255, 255, 0x6E3C0A},  // additive at half value
        {9, 255, kWhite, 0x204060, 255, 255, 255, 0xDFBF9F},      // white inverts the destination
        {9, 128, kWhite, 0x00FF00, 255, 255, 255, 0x807F80},      // ... halfway
        {10, 255, 0xFF204060, 0x123456, 255, 255, 255, 0xDFBF9F}, // inverted source
        {10, 128, 0xFF000000, 0x000000, 255, 255, 255, 0x808080}, // inverted black at half value
        {0, 0, kWhite, 0x000000, 128, 255, 0, 0x80FF00},          // brightness per channel
        {0, 0, kWhite, 0x000000, 300, -5, 255, 0xFF00FF},         // brightness clamped
        {2, 255, 0xFF404040, 0x101010, 128, 128, 128, 0x303030},  // brightness before adding
    };
    // One picture serves all rows: its handle stays valid across the resets in the loop, and only
    // its single texel is rewritten.
    const int px = picture(1, 1, {0});
    auto img = plat::handle_get_as<plat::Image>(px, plat::Kind::Image);
    for (const Blend_case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " value " << c.value << " src " << std::hex
                                          << c.src << " dst " << c.dst);
        reset_state();
        Gfx_Draw_box(0, 0, 1, 1, static_cast<int>(c.dst), 1);
        img->pixels->px[0] = c.src;
        // The texel is written directly and not through a Gfx call, so the version has to go up
        // with it to mark the pixels as changed.
        ++img->pixels->version;
        Gfx_Set_bright(c.br, c.bg, c.bb);
        Gfx_Set_blend(c.mode, c.value);
        EXPECT_EQ(Gfx_Draw_image(0, 0, px, 1), 0);
        EXPECT_EQ(rgb(0, 0), c.want);
        // The picture is one pixel wide, so its right neighbour has to stay black whatever the
        // mode does.
        EXPECT_EQ(rgb(1, 0), 0u);
    }
}

TEST_F(Gfx_draw, TransparentTexelLeavesDestinationInEveryMode) {
    // The texel is white although its alpha is 0, so a mode that used the colour without weighing
    // it by the alpha would visibly change the 0x336699 underneath.
    const int px = picture(1, 1, {0x00FFFFFF});
    for (int mode : {0, 1, 2, 9, 10}) {
        for (int value : {128, 255}) {
            reset_state();
            Gfx_Draw_box(0, 0, 1, 1, 0x336699, 1);
            Gfx_Set_blend(mode, value);
            Gfx_Draw_image(0, 0, px, 1);
            EXPECT_EQ(rgb(0, 0), 0x336699u) << "mode " << mode << " value " << value;
        }
    }
    // Without transparency the texel's alpha is ignored.
    reset_state();
    Gfx_Draw_image(0, 0, px, 0);
    EXPECT_EQ(rgb(0, 0), 0xFFFFFFu);
}

TEST_F(Gfx_draw, ShapesTakeBrightnessAndBlend) {
    // White takes on the brightness itself, one channel at a time: 0, 128 and 255 give 0x0080FF.
    Gfx_Set_bright(0, 128, 255);
    Gfx_Draw_box(0, 0, 2, 2, 0xFFFFFF, 1);
    EXPECT_EQ(rgb(1, 1), 0x0080FFu);
    reset_state();
    Gfx_Set_blend(1, 128);
    // Radius 0 and a line from x 20 to 21 both come down to one pixel. White at 128 over black
    // then gives 0x80 in each channel.
    Gfx_Draw_circle(10, 10, 0, 0xFFFFFF, 1, 1);
    Gfx_Draw_line(20, 20, 21, 20, 0xFFFFFF, 1);
    EXPECT_EQ(rgb(10, 10), 0x808080u);
    EXPECT_EQ(rgb(20, 20), 0x808080u);
}

// Drawing into a transparent image at some alpha, then drawing that image, matches drawing directly.
TEST_F(Gfx_draw, TransparentTargetKeepsStraightColourAndCoverage) {
    // The last argument 1 makes a target that starts fully see-through, with all texels 0, which
    // the next checks rely on.
    const int card = Gfx_Make_target(2, 1, 1);
    ASSERT_GT(card, 0);
    EXPECT_EQ(texel(card, 0, 0), 0x00000000u);
    const int src = picture(1, 1, {0xFF3070B0});
    ASSERT_EQ(Gfx_Set_target(card), 0);
    Gfx_Set_blend(1, 230);
    Gfx_Draw_image(0, 0, src, 1);
    // Back to no blending before the card is drawn. With 230 still set, the coverage stored in the
    // card would be weighed a second time, to about 0.81 instead of 0.9.
    Gfx_Set_blend(0, 0);
    // The stored alpha is 230 (0xE6) and the colour is still 3070B0. A colour already multiplied
    // by its alpha would have red 0x2B here, and drawing the card would then darken it twice.
    EXPECT_EQ(texel(card, 0, 0), 0xE63070B0u);
    EXPECT_EQ(texel(card, 1, 0), 0x00000000u);
    Gfx_Set_target(GFX_BACK_BUFFER);
    // The backdrop is four pixels wide: columns 0 and 1 take the card, and column 2 takes the same
    // sprite drawn directly for comparison.
    Gfx_Draw_box(0, 0, 4, 1, 0x204020, 1);
    Gfx_Draw_image(0, 0, card, 1);
    Gfx_Set_blend(1, 230);
    Gfx_Draw_image(2, 0, src, 1);
    // The way through the card rounds to 8 bits once more than the direct way, so one step of
    // difference is allowed.
    EXPECT_LE(channel_diff(rgb(0, 0), rgb(2, 0)), 1);
    EXPECT_EQ(rgb(1, 0), 0x204020u);  // the untouched part stays see-through
}

// Adds a four-colour picture, whose orientation can be read from any 2 x 2 block, and two helpers
// that compare blocks and covered areas with the frame.
class Gfx_geometry : public Gfx_draw {
protected:
    // This initialiser runs when the fixture is built, before SetUp resets the state, so the tests
    // depend on picture handles outliving a reset.
    int quad4 = picture(2, 2, {kRed, kGreen, kBlue, kWhite});  // TL, TR / BL, BR
    void expect_block(int x, int y, std::uint32_t tl, std::uint32_t tr, std::uint32_t bl, std::uint32_t br) {
        // The colour constants carry an alpha byte and the frame's pixels do not, hence the mask.
        EXPECT_EQ(rgb(x, y), tl & 0xFFFFFF);
        EXPECT_EQ(rgb(x + 1, y), tr & 0xFFFFFF);
        EXPECT_EQ(rgb(x, y + 1), bl & 0xFFFFFF);
        EXPECT_EQ(rgb(x + 1, y + 1), br & 0xFFFFFF);
    }
    // Every pixel is either untouched (black) or drawn once: exactly those whose centres are inside.
    template <class Inside>
    void expect_exact_cover(Inside inside, int x0, int y0, int x1, int y1) {
        // The expected 0x808080 holds only if the caller has set blend mode 2 with value 128 and
        // draws white on black: one pass gives 128, a second one would saturate to 0xFF. The
        // scanned area should reach past the shape on each side, so that stray pixels are noticed
        // too.
        int drawn = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) {
                const std::uint32_t want = inside(x + 0.5, y + 0.5) ? 0x808080u : 0u;
                EXPECT_EQ(rgb(x, y), want) << x << "," << y;
                drawn += want != 0;
            }
        // Without this, a predicate that is false everywhere would match an empty frame and the
        // test would pass without checking a shape.
        EXPECT_GT(drawn, 0);
    }
};

TEST_F(Gfx_geometry, PlainRotatedStretchedAndQuadPlacement) {
    struct Case {
        const char* name;
        void (*draw)(int img);
        std::uint32_t tl, tr, bl, br;
    };
    // All forms aim at the block from (10, 10) to (11, 11). The rotated ones are given its centre
    // (11, 11), the others its corners, with the right and bottom edge at 12. Quad corners take
    // the picture's corners in the order top left, top right, bottom right, bottom left. "quad
    // 0321" therefore puts top right at the lower left, which swaps green and blue and leaves red
    // and white in place. The lambdas capture nothing, as conversion to a plain function pointer
    // requires.
    const Case cases[] = {
        {"plain", [](int i) { Gfx_Draw_image(10, 10, i, 1); }, kRed, kGreen, kBlue, kWhite},
        {"plain float", [](int i) { Gfx_Draw_image_f(10.0f, 10.0f, i, 1); }, kRed, kGreen, kBlue, kWhite},
        {"rotated 0", [](int i) { Gfx_Draw_rotated_f(11, 11, 1.0, 0.0, i, 1, 0); }, kRed, kGreen, kBlue, kWhite},
        {"negative scale", [](int i) { Gfx_Draw_rotated_f(11, 11, -1.0, 0.0, i, 1, 0); }, kWhite, kBlue, kGreen, kRed},
        {"half turn", [](int i) { Gfx_Draw_rotated_f(11, 11, 1.0, std::numbers::pi, i, 1, 0); }, kWhite, kBlue, kGreen, kRed},
        {"quarter turn clockwise", [](int i) { Gfx_Draw_rotated_f(11, 11, 1.0, std::numbers::pi / 2, i, 1, 0); },
         kBlue, kRed, kWhite, kGreen},
        {"flip", [](int i) { Gfx_Draw_rotated_f(11, 11, 1.0, 0.0, i, 1, 1); }, kGreen, kRed, kWhite, kBlue},
        {"stretched", [](int i) { Gfx_Draw_stretched(10, 10, 12, 12, i, 1); }, kRed, kGreen, kBlue, kWhite},
        {"stretched mirror x", [](int i) { Gfx_Draw_stretched(12, 10, 10, 12, i, 1); }, kGreen, kRed, kWhite, kBlue},
        {"stretched mirror y", [](int i) { Gfx_Draw_stretched(10, 12, 12, 10, i, 1); }, kBlue, kWhite, kRed, kGreen},
        {"stretched both", [](int i) { Gfx_Draw_stretched(12, 12, 10, 10, i, 1); }, kWhite, kBlue, kGreen, kRed},
        {"quad 0123", [](int i) { Gfx_Draw_quad(10, 10, 12, 10, 12, 12, 10, 12, i, 1); }, kRed, kGreen, kBlue, kWhite},
        {"quad mirrored", [](int i) { Gfx_Draw_quad(12, 10, 10, 10, 10, 12, 12, 12, i, 1); }, kGreen, kRed, kWhite, kBlue},
        {"quad 0321", [](int i) { Gfx_Draw_quad(10, 10, 10, 12, 12, 12, 12, 10, i, 1); }, kRed, kBlue, kGreen, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        reset_state();
        c.draw(quad4);
        expect_block(10, 10, c.tl, c.tr, c.bl, c.br);
        // Running i from 9 to 12 along rows 9 and 12 and along columns 9 and 12 visits the full
        // ring of pixels around the block.
        for (int i = 9; i <= 12; ++i) {  // nothing outside the 2 x 2 block
            EXPECT_EQ(rgb(i, 9), 0u);
            EXPECT_EQ(rgb(i, 12), 0u);
            EXPECT_EQ(rgb(9, i), 0u);
            EXPECT_EQ(rgb(12, i), 0u);
        }
    }
}

TEST_F(Gfx_geometry, ScaledSpriteCoversTwiceTheSide) {
    // Two texels at scale 2 make 4 pixels a side, centred on 11, so columns and rows 9 to 12 are
    // covered and each texel fills a 2 x 2 block.
    Gfx_Draw_rotated_f(11, 11, 2.0, 0.0, quad4, 1, 0);
    expect_block(9, 9, kRed, kRed, kRed, kRed);
    expect_block(11, 11, kWhite, kWhite, kWhite, kWhite);
    EXPECT_EQ(rgb(8, 9), 0u);
    EXPECT_EQ(rgb(13, 12), 0u);
}

TEST_F(Gfx_geometry, RotatedSpriteCoversExactlyThePixelsInside) {
    const int white = picture(8, 8, std::vector<std::uint32_t>(64, kWhite));
    Gfx_Set_blend(2, 128);  // a pixel drawn twice would show as 0xFF
    // The centre lies off the pixel grid and the angle is no simple fraction of a turn, so no
    // pixel centre falls exactly on an edge, where the answer would depend on the fill rule.
    const double cx = 20.3, cy = 20.7, a = 0.4, c = std::cos(a), s = std::sin(a);
    Gfx_Draw_rotated_f(float(cx), float(cy), 1.0, a, white, 1, 0);
    expect_exact_cover(
        [&](double x, double y) {
            // Turns the pixel's offset back by the angle into the sprite's own axes, where the 8 x
            // 8 sprite is simply everything within 4 of its centre. Pixel (20, 20) has offset
            // (0.2, -0.2), which becomes about (0.11, -0.26) and is inside. The half diagonal is
            // 5.7, so the scan from 10 to 30 leaves a margin all round.
            const double dx = x - cx, dy = y - cy, u = dx * c + dy * s, v = -dx * s + dy * c;
            return std::fabs(u) < 4 && std::fabs(v) < 4;
        },
        10, 10, 31, 31);
}

TEST_F(Gfx_geometry, QuadHalvesMeetWithoutGapOrOverlap) {
    const int white = picture(1, 1, {kWhite});
    Gfx_Set_blend(2, 128);
    // The corners go clockwise on the screen, with y pointing down. The inside test below needs
    // that direction, as it takes a negative cross product for outside.
    const double X[4] = {3.3, 17.8, 15.1, 1.7}, Y[4] = {2.1, 4.2, 18.6, 14.4};
    Gfx_Draw_quad(float(X[0]), float(Y[0]), float(X[1]), float(Y[1]), float(X[2]), float(Y[2]), float(X[3]),
                  float(Y[3]), white, 1);
    expect_exact_cover(
        [&](double x, double y) {
            for (int i = 0; i < 4; ++i) {
                const int j = (i + 1) % 4;
                // The sign tells on which side of the edge from i to j the point lies. For the
                // first edge (14.5, 2.1) and the point (10, 10) it is 14.5 * 7.9 - 2.1 * 6.7,
                // about 100, so inside. A point has to pass all four edges, which is enough
                // because the quad is convex.
                if ((X[j] - X[i]) * (y - Y[i]) - (Y[j] - Y[i]) * (x - X[i]) < 0) return false;
            }
            return true;
        },
        0, 0, 20, 20);
    reset_state();
    Gfx_Draw_quad(5, 5, 5, 5, 5, 5, 5, 5, white, 1);  // collapsed to a point: nothing
    EXPECT_EQ(rgb(4, 4), 0u);
    EXPECT_EQ(rgb(5, 5), 0u);
}

// Corners exactly on pixel centres: where edges begin and end on a row, the top and left sides
// are in and the bottom and right ones out, and the two halves cover each pixel once.
TEST_F(Gfx_geometry, CornersOnPixelCentresKeepTheFillRule) {
    const int white = picture(1, 1, {kWhite});
    Gfx_Set_blend(2, 128);
    // A diamond with its corners 6 pixels from the centre (10.5, 8.5).
    Gfx_Draw_quad(10.5f, 2.5f, 16.5f, 8.5f, 10.5f, 14.5f, 4.5f, 8.5f, white, 1);
    for (int y = 0; y < 18; ++y) {
        const int d = std::abs(y - 8);  // row y's centre is d from the middle row's
        for (int x = 0; x < 22; ++x) {
            // Row 3 has d = 5, so its pixels are 9 and 10: the left edge passes through the centre
            // of pixel 9, which is in, and the right edge through that of pixel 11, which is out.
            // The middle row has 4 to 15. Rows 2 and 14 only touch a corner, where the width is
            // zero, and stay empty.
            const bool in = y >= 3 && y <= 13 && x >= 4 + d && x < 16 - d;
            EXPECT_EQ(rgb(x, y), in ? 0x808080u : 0u) << x << "," << y;
        }
    }
}

TEST_F(Gfx_geometry, SubPixelPositionsAreHonouredWithBilinearSampling) {
    const int ramp = picture(2, 1, {0xFF000000, kWhite});
    Gfx_Set_sampling(1);
    Gfx_Draw_image_f(10.0f, 0.0f, ramp, 1);
    Gfx_Draw_image_f(10.5f, 2.0f, ramp, 1);
    Gfx_Draw_image_f(11.0f, 4.0f, ramp, 1);
    EXPECT_EQ(rgb(11, 0), 0xFFFFFFu);
    // At 10.5 the centre of pixel 11 lies 1.0 into the picture, midway between the texel centres
    // at 0.5 and 1.5, so black and white mix to 0x80. The centre of pixel 12 is then exactly on
    // the right edge and stays out.
    EXPECT_EQ(rgb(11, 2), 0x808080u);
    EXPECT_EQ(rgb(12, 2), 0u);
    EXPECT_EQ(rgb(12, 4), 0xFFFFFFu);
    // Bilinear samples stay inside a tile: a tile's neighbour in the sheet never bleeds in.
    const int sheet = picture(3, 1, {kRed, kRed, kBlue});
    const int tile = Gfx_Derive_image(0, 0, 2, 1, sheet);
    // Two texels at scale 3 span 18.3 to 24.3, which covers the centres of pixels 18 to 23. Pixel
    // 23 samples at (23.5 - 18.3) / 3 = 1.73, beyond the last red texel centre at 1.5, so
    // unlimited filtering would mix in some of the blue column.
    Gfx_Draw_rotated_f(21.3f, 10.5f, 3.0, 0.0, tile, 1, 0);
    for (int x = 18; x < 24; ++x) EXPECT_EQ(rgb(x, 10), 0xFF0000u) << x;
    EXPECT_EQ(rgb(24, 10), 0u);
}

TEST_F(Gfx_geometry, PrimitiveStripIsTexturedAndTinted) {
    const int px = picture(2, 1, {kWhite, 0xFF808080});
    // Each vertex holds position, texture coordinates from 0 to 1, then red, green, blue and
    // alpha. The order is top left, bottom left, top right, bottom right, so that both triangles
    // of the strip share the diagonal. Over a width of 4, pixel 10 samples at u = 0.125, the white
    // texel, and pixel 13 at 0.875, the grey one.
    Vertex2d v[4] = {{10, 10, 0, 0, 255, 255, 255, 255}, {10, 12, 0, 1, 255, 255, 255, 255},
                     {14, 10, 1, 0, 255, 255, 255, 255}, {14, 12, 1, 1, 255, 255, 255, 255}};
    EXPECT_EQ(Gfx_Draw_primitive(v, 4, 0, px, 1), 0);
    EXPECT_EQ(rgb(10, 10), 0xFFFFFFu);
    EXPECT_EQ(rgb(13, 11), 0x808080u);
    EXPECT_EQ(rgb(14, 11), 0u);
    reset_state();
    // Only red is left in the vertices, so brightness 128 shows as 0x80 in red, while the full
    // brightness of green and blue has nothing to act on.
    for (Vertex2d& e : v) e.g = e.b = 0;
    Gfx_Set_bright(128, 255, 255);
    Gfx_Draw_primitive(v, 4, 0, px, 1);
    EXPECT_EQ(rgb(10, 10), 0x800000u);
    // Colours that vary across the strip shade each pixel.
    reset_state();
    v[0].r = v[1].r = 0;
    Gfx_Draw_primitive(v, 4, 0, px, 1);
    // Red now rises from 0 on the left to 255 on the right. Both pixels take the white texel (u is
    // 0.125 and 0.375), so the difference can only come from the vertex colours.
    EXPECT_LT(rgb(10, 11) >> 16, rgb(11, 11) >> 16);
}

TEST_F(Gfx_geometry, BoxesCirclesAndLines) {
    Gfx_Draw_box(5, 5, 8, 6, 0xFFFFFF, 1);  // one pixel high, x2 and y2 left out
    EXPECT_EQ(rgb(5, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(7, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(8, 5), 0u);
    EXPECT_EQ(rgb(5, 6), 0u);
    Gfx_Draw_box(20, 20, 24, 24, 0xFFFFFF, 0);
    EXPECT_EQ(rgb(20, 20), 0xFFFFFFu);
    EXPECT_EQ(rgb(23, 23), 0xFFFFFFu);
    EXPECT_EQ(rgb(21, 21), 0u);
    EXPECT_EQ(rgb(24, 24), 0u);
    Gfx_Set_blend(2, 128);  // each outline pixel once, corners included
    Gfx_Draw_box(30, 30, 34, 34, 0xFFFFFF, 0);
    EXPECT_EQ(rgb(30, 30), 0x808080u);
    EXPECT_EQ(rgb(33, 31), 0x808080u);
    // The shapes below expect full white, which the half-value additive blend would not give.
    Gfx_Set_blend(0, 0);

    Gfx_Draw_circle(50, 50, -1, 0xFFFFFF, 1, 1);
    EXPECT_EQ(rgb(50, 50), 0u);
    Gfx_Draw_circle(50, 50, 0, 0xFFFFFF, 1, 1);
    EXPECT_EQ(rgb(50, 50), 0xFFFFFFu);
    EXPECT_EQ(rgb(51, 50), 0u);
    // A filled circle includes the pixels at exactly its radius, so radius 10 reaches from 90 to
    // 110. Pixel (108, 108) is 11.3 away and stays out.
    Gfx_Draw_circle(100, 100, 10, 0xFFFFFF, 1, 1);
    EXPECT_EQ(rgb(100, 100), 0xFFFFFFu);
    EXPECT_EQ(rgb(110, 100), 0xFFFFFFu);
    EXPECT_EQ(rgb(100, 90), 0xFFFFFFu);
    EXPECT_EQ(rgb(111, 100), 0u);
    EXPECT_EQ(rgb(108, 108), 0u);
    Gfx_Draw_circle(200, 100, 10, 0xFFFFFF, 0, 1);
    EXPECT_EQ(rgb(210, 100), 0xFFFFFFu);
    EXPECT_EQ(rgb(200, 90), 0xFFFFFFu);
    EXPECT_EQ(rgb(209, 100), 0u);
    EXPECT_EQ(rgb(200, 100), 0u);

    Gfx_Draw_line(300, 5, 310, 5, 0xFFFFFF, 1);
    EXPECT_EQ(rgb(300, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(309, 5), 0xFFFFFFu);
    EXPECT_EQ(rgb(300, 4), 0u);
    // Thickness 3 is centred on the given row: 19, 20 and 21.
    Gfx_Draw_line(300, 20, 310, 20, 0xFFFFFF, 3);
    for (int y : {19, 20, 21}) EXPECT_EQ(rgb(305, y), 0xFFFFFFu) << y;
    EXPECT_EQ(rgb(305, 18), 0u);
    EXPECT_EQ(rgb(305, 22), 0u);
    Gfx_Draw_line(400, 400, 420, 410, 0xFFFFFF, 1);  // a slope reaches its far end
    EXPECT_EQ(rgb(400, 400), 0xFFFFFFu);
    // The line's last column may fall on row 409 or 410, so either one counts.
    EXPECT_EQ(rgb(419, 409) | rgb(419, 410), 0xFFFFFFu);
}

TEST_F(Gfx_geometry, AntiAliasedCircleFadesAtItsEdge) {
    Gfx_Draw_circle_aa(100.0f, 100.0f, 20.0f, 100, 0xFFFFFF, 0, 1.0f);
    EXPECT_EQ(rgb(100, 100), 0u);
    int across = 0;  // a one-pixel ring shares its coverage between the pixels it crosses
    // Row 99 has its centre at 99.5, half a pixel above the circle's centre. Pixels 119 and 120
    // are about 19.51 and 20.51 away from it, with coverages 0.506 and 0.494, which are 129 and
    // 126 and add up to 255.
    for (int x = 115; x < 126; ++x) across += static_cast<int>(rgb(x, 99) & 0xFF);
    EXPECT_NEAR(across, 255, 20);
    EXPECT_EQ(rgb(123, 99), 0u);
    int partial = 0;
    // Row 110 crosses the ring at a slant on both sides, so some pixels there have to be neither
    // black nor white.
    for (int x = 80; x < 120; ++x) {
        const std::uint32_t c = rgb(x, 110) & 0xFF;
        partial += c > 0 && c < 0xFF;
    }
    EXPECT_GT(partial, 0);
    reset_state();
    Gfx_Draw_circle_aa(50.0f, 50.0f, 10.0f, 100, 0xFFFFFF, 1, 1.0f);
    EXPECT_EQ(rgb(50, 50), 0xFFFFFFu);
    EXPECT_EQ(rgb(62, 50), 0u);
}

// Every pixel's coverage is its distance's, also those that are plainly inside or outside: white
// on black gives the coverage itself, a disc's r + 0.5 - d and a ring's half + 0.5 - |d - r| with
// half = thickness / 2, rounded from 0-1 to 0-255. Centres on and off pixel centres, radii a
// pixel's edge apart from rows, rings thinner and thicker than a pixel and one over the centre.
TEST_F(Gfx_geometry, AntiAliasedCircleCoverageIsTheDistancesEverywhere) {
    const struct {
        float x, y, r;
        int fill;
        float thickness;
    } circles[] = {{60.5f, 60.5f, 12.0f, 1, 1.0f}, {160.25f, 60.7f, 9.5f, 1, 1.0f}, {260.0f, 60.0f, 0.4f, 1, 1.0f},
                   {60.5f, 180.0f, 15.5f, 0, 1.0f}, {160.3f, 180.6f, 12.0f, 0, 4.0f},
                   {260.0f, 180.0f, 3.0f, 0, 9.0f}, {360.5f, 180.5f, 20.0f, 0, 0.0f}};
    for (const auto& c : circles) {
        reset_state();
        Gfx_Draw_circle_aa(c.x, c.y, c.r, 64, 0xFFFFFF, c.fill, c.thickness);
        // A filled disc has no thickness, and half is then not used for its coverage.
        const double half = c.fill ? 0.0 : c.thickness / 2.0;
        // Mismatches are counted and reported once for each circle, so that one wrong radius does
        // not print thousands of lines.
        int wrong = 0;
        for (int py = static_cast<int>(c.y) - 30; py < static_cast<int>(c.y) + 30; ++py)
            for (int px = static_cast<int>(c.x) - 30; px < static_cast<int>(c.x) + 30; ++px) {
                const double d = std::hypot(px + 0.5 - c.x, py + 0.5 - c.y);
                // For the first disc, pixel (72, 60) has d = 12 and coverage 12 + 0.5 - 12 = 0.5,
                // which is 127.5 and rounds to 128. For the ring with r 3 and thickness 9, the
                // centre has 4.5 + 0.5 - 3 = 2, clamped to 1, so its hole is closed. With
                // thickness 0 the ring still reaches 0.5 at d = r.
                const double cov = c.fill ? c.r + 0.5 - d : half + 0.5 - std::fabs(d - c.r);
                const auto v = static_cast<std::uint32_t>(std::lround(std::clamp(cov, 0.0, 1.0) * 255.0));
                wrong += rgb(px, py) != (v << 16 | v << 8 | v);
            }
        EXPECT_EQ(wrong, 0) << c.x << "," << c.y << " r " << c.r << " fill " << c.fill;
    }
}

TEST_F(Gfx_geometry, ClipCutsEveryFormAndTargetChangeResetsIt) {
    // The right and bottom sides of the clip are left out, so only columns and rows 3 and 4 can be
    // drawn.
    Gfx_Set_clip(3, 3, 5, 5);
    Gfx_Draw_box(0, 0, 10, 10, 0xFFFFFF, 1);
    Gfx_Draw_stretched(0, 20, 10, 30, quad4, 1);
    Gfx_Set_clip(3, 20, 5, 22);
    Gfx_Draw_stretched(0, 20, 10, 30, quad4, 1);
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) EXPECT_EQ(rgb(x, y) != 0, x >= 3 && x < 5 && y >= 3 && y < 5) << x << "," << y;
    EXPECT_NE(rgb(4, 21), 0u);
    EXPECT_EQ(rgb(5, 21), 0u);
    EXPECT_EQ(rgb(4, 22), 0u);
    // Three clips without area: negative height, zero width, and left beyond right. Each has to
    // shut out everything. Pixel (45, 55) would be drawn if the corners of the last one were
    // swapped into order.
    for (auto clip : {std::array<int, 4>{0, 0, 640, -10}, std::array<int, 4>{5, 5, 5, 10},
                      std::array<int, 4>{50, 50, 40, 60}}) {
        reset_state();
        Gfx_Set_clip(clip[0], clip[1], clip[2], clip[3]);
        Gfx_Draw_box(0, 0, 640, 480, 0xFFFFFF, 1);
        Gfx_Draw_rotated_f(45, 55, 4.0, 0.3, quad4, 1, 0);
        EXPECT_EQ(rgb(45, 55), 0u);
        EXPECT_EQ(rgb(5, 5), 0u);
    }
    reset_state();
    const int t = Gfx_Make_target(8, 8, 0);
    // The tiny clip is set for the back buffer and must not carry over to the new target. The same
    // is then tried in the other direction, with the far corner of the 640 x 480 frame as witness.
    Gfx_Set_clip(0, 0, 1, 1);
    ASSERT_EQ(Gfx_Set_target(t), 0);
    Gfx_Draw_box(0, 0, 8, 8, 0xFFFFFF, 1);
    EXPECT_EQ(texel(t, 7, 7), 0xFFFFFFFFu);
    Gfx_Set_clip(0, 0, 1, 1);
    ASSERT_EQ(Gfx_Set_target(GFX_BACK_BUFFER), 0);
    Gfx_Draw_box(0, 0, 640, 480, 0xFFFFFF, 1);
    EXPECT_EQ(rgb(639, 479), 0xFFFFFFu);
}

TEST_F(Gfx_draw, BadHandlesDrawNothing) {
    // A number that was once a valid handle and has been released, to go with -1 and 0, which
    // never name a picture here.
    const int stale = picture(1, 1, {kWhite});
    plat::handle_release(stale);
    const int not_drawable = picture(1, 1, {kWhite});
    const Vertex2d v[3] = {{0, 0, 0, 0, 255, 255, 255, 255}, {9, 0, 1, 0, 255, 255, 255, 255},
                           {0, 9, 0, 1, 255, 255, 255, 255}};
    for (int h : {-1, 0, stale}) {
        SCOPED_TRACE(h);
        EXPECT_EQ(Gfx_Draw_image(0, 0, h, 1), -1);
        EXPECT_EQ(Gfx_Draw_image_f(0, 0, h, 1), -1);
        EXPECT_EQ(Gfx_Draw_rotated_f(5, 5, 1, 0, h, 1, 0), -1);
        EXPECT_EQ(Gfx_Draw_stretched(0, 0, 9, 9, h, 1), -1);
        EXPECT_EQ(Gfx_Draw_quad(0, 0, 9, 0, 9, 9, 0, 9, h, 1), -1);
        EXPECT_EQ(Gfx_Draw_primitive(v, 3, 0, h, 1), -1);
        EXPECT_EQ(Gfx_Set_target(h), -1);
        EXPECT_EQ(Gfx_Grab_screen(0, 0, 1, 1, h, 1), -1);
        EXPECT_EQ(Gfx_Filter_image(h, 1, 8, 10), -1);
        EXPECT_EQ(Gfx_Derive_image(0, 0, 1, 1, h), -1);
        // Filled with 7 first, so the zeros below prove that the failing call writes both sizes.
        int w = 7, hh = 7;
        EXPECT_EQ(Gfx_Get_size(h, &w, &hh), -1);
        EXPECT_EQ(w, 0);
        EXPECT_EQ(hh, 0);
    }
    EXPECT_EQ(Gfx_Set_target(not_drawable), -1);  // a picture is not a target; the target stays
    EXPECT_EQ(plat::draw_state().target, GFX_BACK_BUFFER);
    // The scanned area is where the calls above would have drawn, had one of them accepted the
    // handle.
    for (int y = 0; y < 10; ++y)
        for (int x = 0; x < 10; ++x) ASSERT_EQ(rgb(x, y), 0u);
}

}  // namespace

namespace {

// Coordinates from game arithmetic can be anything: nothing may crash or write outside the frame.
TEST(Gfx_extremes, WildCoordinatesAndScalesAreSafe) {
    // This test has no fixture, so it resets the state itself here and at its end.
    reset_state();
    const int px = picture(4, 4, std::vector<std::uint32_t>(16, 0xFFFFFFFFu));
    const float nan = std::nanf(""), inf = INFINITY;
    for (int sampling : {0, 1}) {
        Gfx_Set_sampling(sampling);
        // 3e9 matters besides the infinities: it is finite but above 2147483647, so it does not
        // fit a 32-bit int.
        for (float c : {nan, inf, -inf, 1e30f, -1e30f, 3e9f}) {
            Gfx_Draw_rotated_f(c, 10, 1.0, 0.5, px, 1, 0);
            Gfx_Draw_rotated_f(10, c, 1.0, 0.5, px, 1, 0);
            Gfx_Draw_stretched(0, 0, c, c, px, 1);
            Gfx_Draw_quad(0, 0, c, 0, c, c, 0, c, px, 1);
            Gfx_Draw_image_f(c, c, px, 1);
            Gfx_Draw_circle_aa(c, 10, 5, 32, 0xFFFFFF, 1, 1);
            Gfx_Draw_circle_aa(10, 10, c, 32, 0xFFFFFF, 0, 1);
        }
        for (double scale : {1e9, -1e9, 1e-9, 0.0}) Gfx_Draw_rotated_f(320, 240, scale, 0.3, px, 1, 0);
        Gfx_Draw_rotated_f(320, 240, 1.0, std::nan(""), px, 1, 0);
    }
    // The box is 4000000000 wide, more than an int can hold, although each of its coordinates
    // fits.
    Gfx_Draw_box(-2000000000, -2000000000, 2000000000, 2000000000, 0x102030, 0);
    Gfx_Draw_circle(320, 240, 100000, 0x102030, 1, 1);
    Gfx_Draw_line(-100000, -5, 100000, 5, 0x102030, 5);
    reset_state();
}

}  // namespace
