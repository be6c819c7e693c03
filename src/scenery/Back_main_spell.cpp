// The spell-card backgrounds: one animation per boss kind 0-37, built from the boss's 20 pictures
// (frame 0 is the boss's emblem). Every animation runs on the holder's play-frame counter.
#include <cmath>

#include "platform/Gfx.h"
#include "scenery/Back_3d_detail.h"
#include "scenery/Back_main.h"

using back3d::kPi;

namespace {

// One sprite's flight for Flying_sprites. The k26 and s26 pair serves kinds 26 and 27, and kind 36
// borrows s26 but draws picture 1 throughout. The fields ending in 35 serve kind 35, which alone
// turns its sprites by a35.
struct Flyer {
    int mult, add, y;
    int k26;
    double s26;
    double s35, a35;
    int k35;
};

// Sprites flying left, then right: m = mult x t + add; the kind-36 scales equal those of 26 and 27.
constexpr double P = kPi;
// Flying_sprites places these at x = 600 - m, with m wrapped at 700, so they cross from 600 down
// to -99. The first entry has m = 480 at frame 0 and stands at x = 120. At frame 54 it is at -96,
// and at frame 55 m wraps to 0 and it starts again from 600.
constexpr Flyer flyers_left[15] = {
    {4, 480, 0, 1, -0.6, -0.6, 0, 1},    {5, 1550, 50, 2, -0.7, -0.7, P, 1},
    {3, 480, 130, 3, -0.5, -0.5, 0, 1},  {4, 840, 190, 4, -0.7, -0.7, P, 1},
    {5, 1300, 240, 5, -0.6, -0.6, 0, 1}, {3, 300, 300, 1, -0.5, -0.5, P, 1},
    {4, 1600, 370, 2, -0.7, -0.7, 0, 1}, {5, 1050, 430, 3, -0.6, -0.6, P, 1},
    {3, 1260, 470, 4, -0.5, 0.5, 0, 1},  {5, 100, 140, 5, -0.7, 0.7, P, 1},
    {3, 900, 120, 1, -0.6, 0.6, 0, 1},   {4, 800, 450, 2, -0.7, 0.7, P, 1},
    {5, 2050, 410, 3, -0.5, 0.5, 0, 1},  {3, 660, 350, 4, -0.6, 0.6, P, 1},
    {5, 1100, 320, 5, -0.5, 0.5, 0, 1},
};
// These fly the other way, at x = m - 150, from -150 up to 549. They are drawn after the emblem
// and so pass in front of it, while the left-flying ones pass behind.
constexpr Flyer flyers_right[15] = {
    {3, 360, 0, 1, 0.9, -0.9, P, 1},    {5, 1550, 50, 2, 1, -1, 0, 1},    {4, 640, 130, 3, 1.1, -1.1, P, 1},
    {3, 630, 190, 4, 0.9, -0.9, 0, 1},  {5, 1300, 240, 5, 1, -1, P, 1},   {4, 400, 300, 1, 1.1, -1.1, 0, 1},
    {3, 1200, 370, 2, 0.9, -0.9, P, 1}, {5, 1050, 430, 3, 1, 1, 0, 1},    {4, 1680, 470, 4, 1.1, 1.1, P, 1},
    {3, 60, 140, 5, 0.9, 0.9, 0, 1},    {4, 800, 200, 1, 1.1, 1.1, P, 1}, {3, 900, 470, 2, 0.8, 0.8, 0, 1},
    {5, 550, 330, 3, 1.1, 1.1, P, 1},   {4, 1280, 370, 4, 1, 1, 0, 1},    {3, 360, 440, 5, 0.8, 0.8, 0, 5},
};

}  // namespace

// Each case paints its layers back to front, with positions, sizes and strengths computed from the
// frame count alone, so nothing is stored between calls and the same frame gives the same picture.
// Blend and tint stay in force from one draw to the next, which makes the order of the setting
// calls matter as much as the order of the pictures.
void Back_main::Draw_spell_back() {
    if (spell_kind < 0 || spell_kind > 37) return;
    // The integer count is for the modulo scrolls and the double for the sines and angles.
    const int t = frame;
    const double td = t;
    const float W = play_w, H = play_h, CX = W / 2, CY = H / 2;
    // A full swing of sn(n) or cs(n) takes 2n frames. sn(300) is 0 at frame 0, 1 at frame 150, 0
    // at 300 and -1 at 450. cs(n) runs a quarter swing ahead, which the cases use to keep two
    // layers out of step.
    const auto sn = [&](double n) { return std::sin(td * kPi / n); };
    const auto cs = [&](double n) { return std::cos(td * kPi / n); };
    const auto f = [](double v) { return static_cast<float>(v); };
    const auto R = [&](int k, double x, double y, double s, double a) {
        Draw_rotated_at(f(x), f(y), Frame_image(k), s, a);
    };
    const auto T = [&](int k, double x, double y) { Draw_at(f(x), f(y), Frame_image(k)); };
    const auto S = [&](int k, double x1, double y1, double x2, double y2) {
        Draw_stretched_at(f(x1), f(y1), f(x2), f(y2), Frame_image(k));
    };
    // Strengths are cut to whole numbers here, so callers may pass a plain sine expression.
    const auto alpha = [](double v) { Gfx_Set_blend(1, static_cast<int>(v)); };
    const auto add = [](double v) { Gfx_Set_blend(2, static_cast<int>(v)); };
    const auto none = [] { Gfx_Set_blend(0, 0); };
    const auto tint = [](int r, int g, int b) { Gfx_Set_bright(r, g, b); };
    const auto white = [] { Gfx_Set_bright(255, 255, 255); };
    // Boxes take screen coordinates, so the play area's corner is added here, unlike the picture
    // helpers above, whose positions start from that corner.
    const auto play_box = [&](int r, int g, int b) {
        Gfx_Draw_box(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                     static_cast<int>(play_y + play_h), Gfx_Make_color(r, g, b), 1);
    };
    // Darkens what has been drawn so far and leaves the blend at none. Called last it dims the
    // emblem too. Kinds 10 and 22 call it before the emblem, which then keeps its full brightness.
    const auto veil = [&](double v) {
        alpha(v);
        play_box(0, 0, 0);
        none();
    };
    // This and centre_a set the blend but not the tint, so a case that has tinted its layers calls
    // white() first unless the emblem is meant to be coloured.
    const auto centre = [&](double s) {
        none();
        R(0, CX, CY, s, 0);
    };
    const auto centre_a = [&](double s, double v) {
        alpha(v);
        R(0, CX, CY, s, 0);
    };
    // Two copies p apart make an endless downward scroll for a picture p tall at scale s. With p =
    // 512, frame 511 has them at CY + 511 and CY - 1, and frame 512 at CY and CY - 512. The upper
    // copy has moved on by one pixel and become the lower one, so no jump shows.
    const auto pair_down = [&](int k, int p, double s) {
        R(k, CX, CY + t % p, s, 0);
        R(k, CX, CY + t % p - p, s, 0);
    };
    // The same scroll upwards. Kinds 14, 16 and 20 use p = 1024 with scale -2, doubling the wrap
    // distance along with the picture size.
    const auto pair_up = [&](int k, int p, double s) {
        R(k, CX, CY + p - t % p, s, 0);
        R(k, CX, CY - t % p, s, 0);
    };
    // The orbiting pair that opens kinds 2, 3 and 12.
    const auto orbit_pair = [&](int r, int g, int b, double amp) {
        // The added 2000 frames start the orbit part-way round: at frame 0 the first copy is
        // already about 98 pixels left of centre instead of on the centre line. The second copy
        // swaps sine and cosine, which puts it elsewhere on the path. The pair leaves its tint and
        // a strength of 100 behind, so the caller must set its own next.
        const double u = (td + 2000.0) * kPi;
        alpha(255);
        tint(r, g, b);
        R(2, CX + 150 * std::sin(u / 530), CY + amp * std::cos(u / 1050), 1, 0);
        alpha(100);
        R(2, CX + 150 * std::cos(u / 530), CY + amp * std::sin(u / 1050), 1, kPi);
    };
    // Shared by kinds 18 and 29, which differ just in two scales. The two copies of picture 1 turn
    // opposite ways and trade places: their strengths add up to 310, and one grows towards 1.5
    // while the other shrinks towards 0.5. The first veil darkens the scenery alone, the last one
    // everything.
    const auto kind_18 = [&](double frame2_scale, double centre_scale) {
        veil(100);
        add(255);
        R(2, CX, CY, frame2_scale, -td * kPi / 2600);
        alpha(155 + 100 * sn(610));
        R(1, CX, CY, 1 + 0.5 * sn(430), td * kPi / 720);
        alpha(155 - 100 * sn(610));
        R(1, CX, CY, 0.5 * sn(430) - 1, -td * kPi / 720);
        centre_a(centre_scale, 205);
        veil(100);
    };
    const int m512 = t % 512;

    switch (spell_kind) {
        case 0:
            add(50);
            // Four copies in a two by two grid, d % 2 choosing the column and d / 2 the row. The
            // column wraps at 512 and the row at 502, so at frame 510 the copies stand at CX + 510
            // or CX - 2, and at CY + 8 or CY - 494.
            for (int d = 0; d < 4; ++d) R(1, CX + m512 - (d % 2) * 512, CY + t % 502 - (d / 2) * 502, 1, 0);
            centre(0.9);
            veil(100);
            break;
        case 1:
            alpha(150 + 100 * sn(1200));
            // The scale stays between 1 and 3, and that of the second copy between -3 and -1, so
            // neither layer shrinks to nothing.
            R(1, CX, CY, 2 + sn(800), td * kPi / 300);
            alpha(150 + 100 * cs(1200));
            R(1, CX, CY, cs(800) - 2, -td * kPi / 300);
            centre(0.9);
            veil(100);
            break;
        case 2:
            orbit_pair(100, 0, 100, 200);
            tint(150, 150, 0);
            alpha(100);
            T(1, 0, m512);
            T(1, 0, m512 - 512);
            // Without this the emblem would take the yellow tint of the scrolling layer.
            white();
            centre_a(1, 255);
            break;
        case 3:
        case 12:
            if (spell_kind == 3)
                orbit_pair(156, 179, 182, 150);
            else
                orbit_pair(152, 184, 147, 150);
            // The strength swings between 5 and 105, so the layer fades almost away but does not
            // vanish.
            alpha(55 - static_cast<int>(50 * sn(310)));
            if (spell_kind == 3)
                tint(201, 204, 221);
            else
                tint(147, 159, 184);
            R(1, CX, CY, 2 + 1.3 * sn(610), -td * kPi / 230);
            white();
            if (spell_kind == 3)
                centre_a(1, 155);
            else
                centre_a(0.9, 205);
            break;
        case 4: {
            // The product is cut to a whole number before the modulo, giving a scroll of 1.5
            // pixels a frame on average: frame 341 gives 511, and frame 342 gives 513, which wraps
            // to 1.
            const int m = static_cast<int>(1.5 * td) % 512;
            alpha(150 + 100 * sn(1200));
            // This layer scrolls down and the next one up, each with two copies 512 apart. Their
            // strengths are a quarter swing out of step, so one is bright while the other is
            // fading.
            for (int dy = 0; dy <= 512; dy += 512) R(1, CX, CY + m - dy, 1, 0);
            alpha(150 + 100 * cs(1200));
            for (int dy = 0; dy <= 512; dy += 512) R(1, CX, CY - m + dy, 1, 0);
            centre(0.9);
            break;
        }
        case 5:
            alpha(150);
            // The grid of kind 0 with the horizontal direction reversed, so the columns are offset
            // by plus 512 instead of minus.
            for (int d = 0; d < 4; ++d) R(1, CX - m512 + (d % 2) * 512, CY + t % 502 - (d / 2) * 502, 1, 0);
            centre(0.9);
            break;
        case 6: {
            // Strength and size run on the same sine in opposite directions: the glow is faintest,
            // 5, at its largest scale of 3.3, and strongest, 205, at its smallest of 0.7.
            add(105 - 100 * sn(310));
            tint(0, 150, 100);
            R(0, CX, CY, 2 + 1.3 * sn(310), -td * kPi / 190);
            white();
            alpha(155);
            R(4, CX, CY, 1, 0);
            alpha(205 + 150 * sn(400));
            tint(100, 50, 50);
            R(1, CX + 300 * sn(123), CY + 300 * cs(405), 2, 0);
            alpha(170 + 80 * cs(400));
            R(2, CX + 150 * cs(123), CY + 150 * sn(405), 1, kPi);
            white();
            none();
            add(255);
            // A grey level between 5 and 255 makes the picture pulse through its tint while the
            // additive strength stays fixed.
            const int g = 130 + static_cast<int>(125 * sn(300));
            tint(g, g, g);
            // Both copies are centred 30 pixels above the top edge, so just their lower parts
            // reach into the play area. They turn against each other at different speeds.
            R(3, CX - 10, -30, 4, td * kPi / 1500);
            R(3, CX - 10, -30, 3, -td * kPi / 800);
            break;
        }
        case 7:
        case 8: {
            if (spell_kind == 7)
                tint(151, 145, 138);
            else
                tint(221, 196, 123);
            alpha(250);
            // At strength 250 a later strip nearly hides an earlier one, so the order picks the
            // visible direction: kind 7 ends with the downward pair, kind 8 with the upward pair.
            // The second pass covers what still showed through.
            for (int pass = 0; pass < 2; ++pass) {
                if (spell_kind == 7) {
                    T(1, 0, -m512);
                    T(1, 0, 512 - m512);
                    T(1, 0, m512);
                    T(1, 0, m512 - 512);
                } else {
                    T(1, 0, m512);
                    T(1, 0, m512 - 512);
                    T(1, 0, -m512);
                    T(1, 0, 512 - m512);
                }
            }
            white();
            if (spell_kind == 7) {
                centre_a(1, 205);
            } else {
                centre_a(0.75, 205);
                veil(100);
            }
            break;
        }
        case 9:
            alpha(105);
            // The two axes swing with different periods, so the picture wanders over a slowly
            // changing path instead of circling.
            R(1, CX + 100 * cs(530), CY + 100 * sn(310), 1, td * kPi / 1100);
            centre_a(1, 205);
            veil(100);
            break;
        case 10: {
            // This scroll moves 1.2 pixels a frame and wraps at 621, the distance between the two
            // copies below. Frame 517 gives 620 and frame 518 gives 621, which wraps to 0.
            const int m = static_cast<int>(1.2 * td) % 621;
            alpha(150);
            for (int dx = 0; dx <= 621; dx += 621) R(1, CX + m - dx, CY + 100 * sn(500), 1, 0);
            veil(100);
            centre_a(1, 205);
            break;
        }
        case 11:
            alpha(255);
            R(1, CX + 100 * sn(430), CY + 100 * cs(610), 1, td * kPi / 1000);
            centre_a(1, 205);
            veil(100);
            break;
        case 13:
            alpha(255);
            R(1, CX - 100 * sn(430), CY - 100 * cs(610), 1.5, td * kPi / 1000);
            centre_a(0.9, 205);
            veil(100);
            break;
        case 14:
            alpha(100);
            // The strength set above holds for all four layers and just the tint changes. Blue and
            // green fall in the same places, and red and yellow rise in the same places, so the
            // colours mix within each pair.
            tint(0, 0, 200);
            pair_down(1, 512, 1);
            tint(200, 0, 0);
            pair_up(1, 1024, -2);
            tint(0, 200, 0);
            pair_down(1, 512, 1);
            tint(200, 200, 0);
            pair_up(1, 1024, -2);
            white();
            centre(0.85);
            veil(100);
            break;
        case 15:
            alpha(255);
            // The two scales add up to 1.6. They start at 1.0 and 0.6 and meet at 0.8 on frame
            // 115.
            R(1, CX, CY, 0.8 + 0.2 * cs(230), -td * kPi / 600);
            R(1, CX, CY, 0.8 - 0.2 * cs(230), td * kPi / 900);
            centre(0.85);
            veil(100);
            break;
        case 16:
            alpha(100);
            tint(0, 0, 200);
            pair_down(1, 512, 1);
            // Twice the size goes with twice the wrap distance, so this layer falls at the same
            // pixel a frame as the one before.
            pair_down(1, 1024, 2);
            tint(200, 0, 0);
            // These two are placed from the screen's corner, not the play area's.
            Gfx_Draw_rotated_f(CX, CY + 512 - m512, -1, 0, Frame_image(1), 1, 0);
            Gfx_Draw_rotated_f(CX, CY - m512, -1, 0, Frame_image(1), 1, 0);
            pair_up(1, 1024, -2);
            white();
            centre(0.85);
            veil(100);
            break;
        case 17:
            alpha(255);
            T(1, 0, -m512);
            T(1, 0, 512 - m512);
            T(1, 0, m512);
            T(1, 0, m512 - 512);
            // Additive from here, so picture 2 brightens the strips below it instead of covering
            // them.
            add(255);
            R(2, CX, CY, 1, -td * kPi / 2600);
            centre_a(0.7, 205);
            veil(100);
            break;
        case 18:
            kind_18(1.2, 0.8);
            break;
        case 29:
            kind_18(1.0, 0.9);
            break;
        case 19: {
            // x is the centre line, n the half-period of the width swing, v the fall speed, e the
            // amount taken off each end of the height, and o the start offset. The last four
            // repeat the first four half a loop later.
            struct Column {
                double x, n, v, e, o;
            };
            constexpr Column columns[8] = {{150, 150, 1, 0, 0},       {150, 250, 1.25, 40, 0},
                                           {350, 350, 1.5, 100, 0},   {50, 450, 2, 140, 0},
                                           {200, 150, 1, 0, 500},     {300, 250, 1.25, 40, 500},
                                           {100, 350, 1.5, 100, 500}, {250, 450, 2, 140, 500}};
            add(255);
            for (const Column& c : columns) {
                // Each column falls through a 1000-pixel loop: with v = 2 it takes 500 frames. At
                // y = 0 its lower edge is at -56 - e, so it enters from above the play area.
                const double y = static_cast<int>(c.v * td + c.o) % 1000;
                // The height is 400 - 2e, so 400 for e = 0 and 120 for e = 140. The left and right
                // edges change places whenever the sine changes sign, which makes the column seem
                // to spin about its upright axis.
                S(1, c.x - 64 * sn(c.n), y - 56 - c.e, c.x + 64 * sn(c.n), y - 456 + c.e);
            }
            add(200);
            S(2, CX + 256 * sn(150), CY - 252, CX - 256 * sn(150), CY + 252);
            R(2, CX, CY, 1, td * kPi / 300);
            R(2, CX, CY, 0.75, -td * kPi / 700);
            centre_a(0.85, 205);
            veil(150);
            break;
        }
        case 20:
            alpha(100);
            tint(200, 0, 200);
            pair_down(2, 512, 1);
            tint(200, 200, 0);
            pair_up(2, 1024, -2);
            tint(0, 200, 200);
            pair_down(2, 512, 1);
            tint(0, 200, 0);
            pair_up(2, 1024, -2);
            // Rising_sprites sets its own blend but no tint, so the last green must be cleared
            // before it runs.
            white();
            none();
            add(200);
            Rising_sprites();
            centre_a(0.9, 205);
            veil(100);
            break;
        case 21:
            alpha(150 + static_cast<int>(100 * sn(400)));
            tint(50, 50, 50);
            // Two pixels a frame with a wrap at 750, so a loop lasts 375 frames. Picture 2 below
            // moves at half that speed. Its strength is shifted by 400 frames, half a swing, so
            // the two strengths add up to about 300.
            for (int dy = 0; dy <= 750; dy += 750) R(1, CX, CY + (2 * t) % 750 - dy, 1, 0);
            alpha(150 + static_cast<int>(100 * std::sin((td + 400) * kPi / 400)));
            tint(250, 150, 250);
            for (int dy = 0; dy <= 750; dy += 750) R(2, CX, CY + 100 + t % 750 - dy, 1, 0);
            // The emblem takes this layer's blend and tint.
            centre_a(0.75, 150 + 100 * sn(830));
            white();
            veil(150);
            break;
        case 22:
            // Placed first, this darkens the scenery and none of the spell layers.
            veil(100);
            alpha(155 + 100 * sn(610));
            R(1, CX + 50 * sn(430), CY + 50 * cs(610), 1, td * kPi / 1000);
            alpha(155 - 100 * sn(610));
            R(1, CX - 50 * sn(430), CY - 50 * cs(610), -1, -td * kPi / 1000);
            centre_a(0.8, 205);
            break;
        case 23:
            alpha(155);
            R(1, CX - 100 * sn(430), CY - 100 * cs(610), 1.5, td * kPi / 1000);
            centre_a(0.9, 205);
            veil(100);
            break;
        case 24: {
            alpha(200);
            R(1, CX, CY, 0.9, 0);
            alpha(50);
            tint(100, 100, 0);
            // Ten pixels a frame to the left. The modulo keeps the remainder, so there is no hitch
            // on wrapping: frame 102 has a copy at CX + 4, and frame 103 has one at CX - 6.
            for (int dx = 0; dx <= 1024; dx += 1024) R(3, CX + 1024 - (10 * t) % 1024 - dx, CY, -2, 0);
            alpha(100);
            tint(200, 0, 0);
            for (int dx = 0; dx <= 512; dx += 512) R(3, CX + (10 * t) % 512 - dx, CY, 1, 0);
            white();
            alpha(150);
            R(2, CX - 100 * sn(430), CY - 100 * cs(610), 0.75, -td * kPi / 1000);
            // Four copies 1024 apart in both directions drift two pixels right and one down each
            // frame, still at the strength of 150 set above.
            for (int d = 0; d < 4; ++d)
                R(2, CX + (2 * t) % 1024 - (d % 2) * 1024, CY + t % 1024 - (d / 2) * 1024, 1, 0);
            centre_a(0.9, 200);
            veil(150);
            break;
        }
        case 25:
            alpha(155);
            // Position and size share one sine: when this copy is 100 pixels left of centre it is
            // at scale 2, while its partner is 100 to the right at scale 1.
            R(2, CX - 100 * sn(430), CY - 100 * cs(610), 1.5 + 0.5 * sn(430), td * kPi / 1100);
            R(2, CX + 100 * sn(430), CY + 100 * cs(610), 1.5 - 0.5 * sn(430), -td * kPi / 300);
            add(200);
            R(1, CX, CY, 0.9, 0);
            alpha(255);
            R(3, CX, CY, 1 + 0.25 * sn(325), td * kPi / 700);
            centre_a(0.9, 200);
            veil(100);
            break;
        case 26:
        case 27:
        case 35:
        case 36:
            Flying_sprites(spell_kind);
            break;
        case 28:
            alpha(100 + static_cast<int>(50 * sn(730)));
            R(1, CX, CY, 1.2 + 0.25 * sn(520), -td * kPi / 500);
            // Adding 365 frames to a half-period of 730 is a quarter swing, as is 260 to 520
            // below, so this copy follows the first one's changes a quarter swing ahead.
            alpha(100 + static_cast<int>(50 * std::sin((td + 365) * kPi / 730)));
            R(1, CX, CY, 1.2 + 0.25 * std::sin((td + 260) * kPi / 520), td * kPi / 500);
            centre_a(0.9, 200 - static_cast<int>(50 * sn(340)));
            break;
        case 30:
            add(255);
            R(1, CX - 100 * cs(510), CY - 100 * sn(410), 1, -td * kPi / 1000);
            centre_a(0.85, 255);
            veil(100);
            break;
        case 31:
            add(255);
            R(1, CX, CY, 2.5 + sn(1330), -td * kPi / 600);
            add(255);
            R(2, CX - 150 * sn(310), CY - 200 * cs(610), 1, td * kPi / 400);
            centre_a(0.9, 200 - 55 * cs(520));
            alpha(130);
            // A grey veil instead of a black one: it pulls the whole picture towards one dark
            // grey. The strength stays set until the reset after the switch.
            play_box(55, 55, 55);
            break;
        case 32:
            add(100);
            R(1, CX - 100 * sn(230), CY - 100 * cs(110), 1, td * kPi / 250);
            // Rising_columns sets no blend of its own, so this call decides how the columns are
            // drawn.
            add(200);
            Rising_columns();
            centre_a(0.9, 205);
            veil(100);
            break;
        case 33:
            add(255);
            // Centred on the top-left corner and, in the next call, on the bottom-right one, so a
            // quarter of each turning picture lies inside the play area.
            R(1, 0, 0, 1.5, -td * kPi / 600);
            R(1, W, H, 1.5, -td * kPi / 600);
            // Drifting_sprites draws with whatever blend is set, so the additive mode of the
            // corner pictures has to end here.
            alpha(255);
            Drifting_sprites();
            Gfx_Set_blend(10, 150);
            // This scale passes through zero at frame 135 and goes negative, so the picture
            // shrinks away and comes back. The other copy stays between 1 and 2.
            R(6, CX - 150 * sn(310), CY - 200 * cs(610), 0.5 * cs(270), td * kPi / 310);
            R(6, CX + 150 * sn(740), CY + 200 * cs(310), 1.5 + 0.5 * cs(270), -td * kPi / 410);
            centre_a(0.9, 225 - 25 * cs(520));
            veil(180);
            break;
        case 34:
            alpha(255);
            R(5, CX + 150 * sn(710), CY + 200 * cs(310), 0.5 * cs(270), td * kPi / 610);
            add(255);
            Border_sprites();
            centre_a(0.9, 225 - 25 * cs(520));
            veil(180);
            break;
        case 37:
            add(150);
            R(1, CX - 100 * sn(730), CY - 100 * cs(510), 1, td * kPi / 450);
            R(1, CX + 100 * sn(730), CY + 100 * cs(510), -1, -td * kPi / 450);
            add(200);
            Rising_columns();
            centre_a(0.9, 205);
            veil(150);
            break;
        // Not reached, as the range test at the top lets through just the kinds listed here.
        default:
            break;
    }
    // Many cases end with a blend still set, and kind 6 with a tint as well. This common reset
    // keeps them from colouring whatever is drawn next.
    none();
    white();
}

// Draws picture 1 sixteen times, rising and swaying. It sets its own additive blend and leaves it
// on for the caller to replace.
void Back_main::Rising_sprites() {
    struct Sprite {
        // x is the middle of the sway, a its width to either side, n its half-period, v the rise
        // per frame, o the start offset and s the scale.
        double x, a, n, v, o, s, turn;  // turn: the angle is t x pi / turn
    };
    constexpr Sprite sprites[8] = {
        {100, 20, 150, 1, 0, 1, 100},        {200, 25, 170, 1.3, 70, 0.75, -130},
        {250, 30, 190, 1.6, 140, 1.25, 160}, {150, 45, 210, 1.9, 210, 0.3, -190},
        {50, 20, 140, 1, 280, 0.5, 220},     {150, 25, 160, 1.25, 350, 1.5, -250},
        {350, 30, 180, 1.5, 420, 1.3, 280},  {300, 45, 200, 1.75, 490, 0.6, -310},
    };
    const double t = frame;
    Gfx_Set_blend(2, 200);
    // The second pass repeats the eight sprites half a loop further on, and its extra half turn of
    // the sine mirrors their sway.
    for (int p = 0; p < 2; ++p)
        for (const Sprite& s : sprites) {
            const double x = s.x - s.a * std::sin(t * kPi / s.n + p * kPi);
            // The climb starts 200 below the bottom edge and restarts after 1000 pixels. The first
            // sprite is level with the bottom edge at frame 200, and its second copy is then 500
            // above it.
            const double y = play_h + 200.0 - static_cast<int>(s.v * t + s.o + 500.0 * p) % 1000;
            Draw_rotated_at(static_cast<float>(x), static_cast<float>(y), Frame_image(1), s.s,
                            t * kPi / s.turn);
        }
}

// Stretches picture 2 into eight rising columns, using the blend and tint that the caller has set.
void Back_main::Rising_columns() {
    struct Column {
        // Here a is both the largest half-width and the fixed half-height. Where n1 and n2 differ,
        // the two sides swing at different rates and the column's middle shifts as well.
        double x, a, n1, n2, v, o;
    };
    constexpr Column columns[8] = {{100, 100, 150, 150, 1, 0},    {200, 80, 250, 250, 1.25, 0},
                                   {250, 50, 350, 350, 1.5, 0},   {150, 30, 450, 350, 2, 0},
                                   {300, 100, 150, 150, 1, 500},  {350, 80, 250, 250, 1.25, 500},
                                   {150, 50, 350, 350, 1.5, 500}, {50, 30, 450, 350, 2, 500}};
    const double t = frame;
    const double base = play_h + 200.0;
    for (const Column& c : columns) {
        // With v = 1.25 and no offset, frame 400 gives 500, and the column's middle is at play_h -
        // 300. Its partner with offset 500 has just reached 1000 there and starts again 200 below
        // the edge.
        const double y = static_cast<int>(c.v * t + c.o) % 1000;
        Draw_stretched_at(static_cast<float>(c.x - c.a * std::sin(t * kPi / c.n1)),
                          static_cast<float>(base - c.a - y),
                          static_cast<float>(c.x + c.a * std::sin(t * kPi / c.n2)),
                          static_cast<float>(base + c.a - y), Frame_image(2));
    }
}

// A hundred falling, spinning sprites in two halves: the first fifty drift right, the others left
// with the opposite spin. The blend is the caller's.
void Back_main::Drifting_sprites() {
    constexpr int X[10] = {50, 100, 150, 200, 250, 300, 350, 400, 450, 500};
    const double t = frame;
    const int wide = static_cast<int>(play_w + 200.0f), high = static_cast<int>(play_h + 200.0f);
    for (int i = 0; i < 100; ++i) {
        // Both halves share the speeds taken from j: 1 to 5.9 pixels a frame down and 0.5 to 2.95
        // sideways. Sprite 12 at frame 100 has u = 820 and v = 260.
        const int j = i % 50;
        const int u = static_cast<int>((0.1 * j + 1.0) * t + 50.0 * i);
        const int v = static_cast<int>((0.05 * j + 0.5) * t + X[i % 10]);
        // The wrap length is the play area plus 100 on either side, so sprites leave and return
        // outside the visible part.
        const float y = static_cast<float>(u % high - 100);
        // A half turn takes 10 frames for j = 0 and 108 for j = 49, and the divisor cannot be
        // zero.
        const double turn = t * kPi / (2.0 * j + 10.0);
        if (i < 50)
            Draw_rotated_at(static_cast<float>(v % wide - 100), y, Frame_image(2 + i % 4), 1, turn);
        else
            Draw_rotated_at(play_w + 100.0f - static_cast<float>(v % wide), y, Frame_image(2 + i % 4), 1,
                            -turn);
    }
}

// Ten sprites on each of the four sides move one pixel a frame, clockwise around the play area:
// right along the top, down the right side, left along the bottom and up the left side. The
// picture for each side is turned by a further quarter.
void Back_main::Border_sprites() {
    const double t = frame;
    // The spacing is a tenth of the wrap length, so the gap between the last sprite and the first
    // matches the others.
    const double d = (play_w + 200.0) / 10.0, e = (play_h + 200.0) / 10.0;
    const int wide = static_cast<int>(play_w + 200.0f), high = static_cast<int>(play_h + 200.0f);
    for (int i = 0; i < 10; ++i) {
        const int across = static_cast<int>(d * i + t) % wide, down = static_cast<int>(e * i + t) % high;
        Draw_rotated_at(play_w + 100.0f - static_cast<float>(across), play_h - 50.0f, Frame_image(1), 1, 0);
        Draw_rotated_at(50.0f, play_h + 100.0f - static_cast<float>(down), Frame_image(2), 1, kPi / 2);
        Draw_rotated_at(static_cast<float>(across - 100), 50.0f, Frame_image(3), 1, kPi);
        Draw_rotated_at(play_w - 50.0f, static_cast<float>(down - 100), Frame_image(4), 1, 3 * kPi / 2);
    }
}

// Draws the whole background for kinds 26, 27, 35 and 36: left flight, two wandering pictures,
// emblem, right flight, then the veil over all of them.
void Back_main::Flying_sprites(int kind) {
    const int t = frame;
    const double td = t;
    const float CX = play_w / 2, CY = play_h / 2;
    const bool k35 = kind == 35, k36 = kind == 36;
    const auto sprite = [&](const Flyer& fl, bool leftward) {
        const int m = (fl.mult * t + fl.add) % 700;
        const float x = static_cast<float>(leftward ? 600 - m : m - 150);
        const int k = k35 ? fl.k35 : (k36 ? 1 : fl.k26);
        const double s = k35 ? fl.s35 : fl.s26;
        const double a = k35 ? fl.a35 : 0.0;
        Draw_rotated_at(x, static_cast<float>(fl.y), Frame_image(k), s, a);
    };
    // The blend stays as the scenery left it (none) for the leftward flight.
    for (const Flyer& fl : flyers_left) sprite(fl, true);
    // Kinds 26 and 27 use pictures 1 to 5 for their flyers, so their wandering pair comes from 6
    // and 7.
    const int mid1 = kind <= 27 ? 6 : 2, mid2 = kind <= 27 ? 7 : 3;
    Gfx_Set_blend(1, 155 + static_cast<int>(150 * std::sin(td * kPi / 400)));
    Gfx_Set_bright(250, 250, 250);
    Draw_rotated_at(static_cast<float>(CX + 300 * std::sin(td * kPi / 630)),
                    static_cast<float>(CY + 300 * std::cos(td * kPi / 2050)), Frame_image(mid1), 2, 0);
    Gfx_Set_blend(1, 90 + static_cast<int>(80 * std::cos(td * kPi / 400)));
    Draw_rotated_at(static_cast<float>(CX + 150 * std::cos(td * kPi / 630)),
                    static_cast<float>(CY + 150 * std::sin(td * kPi / 2050)), Frame_image(mid2), 1, kPi);
    Gfx_Set_bright(255, 255, 255);
    // Also needed for the right flight below, which sets no blend and would otherwise be half
    // transparent.
    Gfx_Set_blend(0, 0);
    Draw_rotated_at(CX, CY, Frame_image(0), kind <= 27 ? 0.8 : 0.9, 0);
    for (const Flyer& fl : flyers_right) sprite(fl, false);
    Gfx_Set_blend(1, 100);
    // The box has the size of the screen and leans on the clip to the play area to stay inside it.
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(100, 100, 100), 1);
    // In this phase black and white veils pulse in opposition over a 400-frame cycle: black peaks
    // at frame 100, white at frame 300.
    if (k36 && boss_phase == 5) {
        const double s = std::sin(td * kPi / 200);
        Gfx_Set_blend(1, static_cast<int>(125 + 130 * s));
        Gfx_Draw_box(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                     static_cast<int>(play_y + play_h), Gfx_Make_color(0, 0, 0), 1);
        Gfx_Set_blend(1, static_cast<int>(125 - 130 * s));
        Gfx_Draw_box(static_cast<int>(play_x), static_cast<int>(play_y), static_cast<int>(play_x + play_w),
                     static_cast<int>(play_y + play_h), Gfx_Make_color(255, 255, 255), 1);
    }
    Gfx_Set_blend(0, 0);
}
