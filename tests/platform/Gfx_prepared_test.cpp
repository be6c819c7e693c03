// A picture drawn scaled or turned is drawn from texels prepared once and kept: whatever changes
// the pixels underneath (drawing into it as a target, a grab, a blur) must show at its next draw,
// through every form that takes the prepared texels, and through a window cut from it.
#include <gtest/gtest.h>

#include <cstdint>

#include "platform/Gfx_test_util.h"
#include "platform/Sys.h"

using namespace gfx_test;

namespace {

enum class Change { Target, Grab, Blur };
enum class Form { Stretched, StretchedTrans, RotatedTrans, Window };

// Puts `colour` into the 8 x 8 layer by the given change. A blur of one colour leaves that colour,
// so the blur case blurs a layer whose left half is `colour` and right half black.
void change_layer(int layer, Change how, std::uint32_t colour) {
    switch (how) {
        case Change::Target:
            Gfx_Set_target(layer);
            Gfx_Draw_box(0, 0, 8, 8, static_cast<int>(colour), 1);
            Gfx_Set_target(GFX_BACK_BUFFER);
            break;
        case Change::Grab:
            Gfx_Draw_box(600, 400, 608, 408, static_cast<int>(colour), 1);
            Gfx_Grab_screen(600, 400, 608, 408, layer, 1);
            break;
        case Change::Blur:
            Gfx_Set_target(layer);
            Gfx_Draw_box(0, 0, 8, 8, 0, 1);
            Gfx_Draw_box(0, 0, 4, 8, static_cast<int>(colour), 1);
            Gfx_Set_target(GFX_BACK_BUFFER);
            break;
    }
}

// Draws the layer (or its right-hand window) twice the size with its top-left at (0, 0); with
// nearest sampling, screen (5, 5) shows texel (2, 2) of what was drawn, screen (7, 5) texel (3, 2).
void draw_layer(int layer, int window, Form form) {
    switch (form) {
        case Form::Stretched: Gfx_Draw_stretched(0, 0, 16, 16, layer, 0); break;
        case Form::StretchedTrans: Gfx_Draw_stretched(0, 0, 16, 16, layer, 1); break;
        case Form::RotatedTrans: Gfx_Draw_rotated_f(8, 8, 2.0, 0.0, layer, 1, 0); break;
        case Form::Window: Gfx_Draw_stretched(0, 0, 8, 16, window, 0); break;
    }
}

}  // namespace

TEST(Gfx_prepared, EveryChangeToAPicturesPixelsShowsAtItsNextScaledDraw) {
    for (int workers : {1, 4}) {
        test_control::Set_draw_workers(workers);
        for (Change how : {Change::Target, Change::Grab, Change::Blur})
            for (Form form : {Form::Stretched, Form::StretchedTrans, Form::RotatedTrans, Form::Window}) {
                SCOPED_TRACE(testing::Message() << workers << " workers, change " << static_cast<int>(how)
                                                << ", form " << static_cast<int>(form));
                reset_state();
                const int layer = Gfx_Make_target(8, 8, 0);
                // The window is the layer's columns 4-7; drawn 8 x 16 from x 0 it is not scaled
                // across, so screen (2, 5) shows window texel (2, 2), the layer's (6, 2).
                const int window = Gfx_Derive_image(4, 0, 4, 8, layer);
                ASSERT_GE(window, 0);
                for (const std::uint32_t colour : {0xFF0000u, 0x00FF00u, 0x0000FFu}) {
                    if (form == Form::Window && how == Change::Blur) {
                        // The window sees the layer's black right half and the blur's spill into it.
                        change_layer(layer, how, colour);
                        Gfx_Filter_image(layer, 1, 0, 50);
                        draw_layer(layer, window, form);
                        EXPECT_EQ(rgb(0, 5), texel(layer, 4, 2) & 0xFFFFFFu);
                        EXPECT_NE(texel(layer, 4, 2) & 0xFFFFFFu, 0u);  // the spill reached it
                        continue;
                    }
                    if (how == Change::Blur) {
                        change_layer(layer, how, colour);
                        draw_layer(layer, window, form);
                        const std::uint32_t sharp = rgb(7, 5);  // texel (3, 2): the last coloured column
                        EXPECT_EQ(sharp, colour);
                        Gfx_Filter_image(layer, 1, 0, 50);  // sigma 2: column 3 takes black from 4-9
                        draw_layer(layer, window, form);
                        EXPECT_EQ(rgb(7, 5), texel(layer, 3, 2) & 0xFFFFFFu);
                        EXPECT_NE(rgb(7, 5), sharp);
                        continue;
                    }
                    change_layer(layer, how, colour);
                    draw_layer(layer, window, form);
                    EXPECT_EQ(rgb(form == Form::Window ? 2 : 5, 5), colour) << std::hex << colour;
                }
                Sys_Delete_handle(window);
                Sys_Delete_handle(layer);
            }
    }
}
