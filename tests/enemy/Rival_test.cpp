/*
 * Checks a rival encounter from start to exit, then its countdown arithmetic and the pixels it
 * draws. The fixture owns one control and drives it through a frame helper: until the body starts,
 * a frame just polls for the start; afterwards it steps the mover, updates the control and counts
 * the body's frame. Timing checks count those calls, so the order inside the helper decides the
 * expected totals. The drawing checks set the body's fields by hand, call the draw methods and
 * read pixels back, with play-area positions shifted by the rectangle's corner at 120, 20.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "Reset_singletons.h"
#include "enemy/Rival_control.h"
#include "platform/Gfx.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

namespace {

bool Requested(int slot) { return Singleton<Sound_control>::Get().se.at(slot).request != 0; }
void Clear_sounds() {
    for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
}

class Rival_test : public ::testing::Test {
protected:
    // Must be declared before rc: the control is given its address, and members are destroyed in
    // reverse order, so the rectangle outlives the control.
    Area_rect play_rect{120.0f, 20.0f, 520.0f, 460.0f, 0.0};
    std::unique_ptr<Rival_control> rc;

    void SetUp() override {
        test_support::Reset_singletons();
        Clear_sounds();
        rc = std::make_unique<Rival_control>(&play_rect, 2, 0, 1);
    }

    // One play frame as the stage controller runs it.
    void Frame(int state = 2) {
        // The old state must be saved before it is overwritten, or the two fields would match even
        // on the frame where a dialogue begins or ends.
        rc->prev_game_state = rc->game_state;
        rc->game_state = state;
        Rival_body& b = *rc->body;
        // The starting frame ends here without a move step, an update or a count, so waits are
        // measured from the frame after it.
        if (b.state < 1) {
            rc->Start_on_frame();
        } else {
            // The mover steps before the update, so a move that Update starts takes its first step
            // one frame later.
            if (b.mover->active)
                Step_rival_move(b);
            else
                b.anim_row = 0;
            rc->Update();
            b.frame += 1;
        }
    }
};

TEST_F(Rival_test, Construction_leaves_the_rival_out_until_its_frame) {
    const Rival_body& b = *rc->body;
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.hp, -1);
    EXPECT_EQ(b.pos->x, 20.0f);
    EXPECT_EQ(b.pos->y, -20.0f);
    EXPECT_EQ(rc->play_w, 400.0f);
    EXPECT_EQ(rc->game_state, 14);
    EXPECT_EQ(rc->circles[0]->centre->x, 100.0f);
    EXPECT_EQ(rc->circles[1]->centre->x, 300.0f);
    EXPECT_EQ(rc->circles[1]->centre->y, 150.0f);
    EXPECT_EQ(rc->circles[0]->r, 50.0f);

    // A clock that never meets 200 never starts it, and nothing is heard.
    for (int clock : {0, 199, 201, -200}) {
        // The neighbours 199 and 201 and the negative -200 show that the start needs an exact
        // match, not a threshold or a magnitude.
        rc->stage_clock = clock;
        for (int i = 0; i < 400; ++i) Frame();
        EXPECT_EQ(b.state, 0) << clock;
    }
    EXPECT_FALSE(Requested(52));
    EXPECT_FALSE(Requested(61));

    rc->stage_clock = 200;
    Frame();
    EXPECT_EQ(b.state, 1);
    EXPECT_EQ(b.phase_state, 1);
    EXPECT_EQ(b.hp, 10);
    EXPECT_EQ(b.max_hp, 10);
    EXPECT_EQ(b.entry_wait, 150);
    EXPECT_EQ(b.time_left, 1800);
    EXPECT_EQ(rc->body->mover->active, 1);
    EXPECT_EQ(rc->body->mover->target_x, 200.0f);
}

TEST_F(Rival_test, Move_runs_a_hundred_steps_and_stops_just_short) {
    Rival_body& b = *rc->body;
    b.pos->x = 20.0f;
    b.pos->y = -20.0f;
    Start_rival_move(200.0f, 100.0f, b);
    // The speed is twice the distance over 100 steps, with the sign of start minus target: 20 -
    // 200 = -180 gives -3.6. The division is done in single precision before widening, so a double
    // -3.6 would not match.
    EXPECT_DOUBLE_EQ(b.mover->speed_x, static_cast<double>(-360.0f / 100.0f));
    EXPECT_DOUBLE_EQ(b.mover->decel_y, static_cast<double>(-240.0f / 10000.0f));
    Step_rival_move(b);  // the first step leaves it in place
    EXPECT_EQ(b.pos->x, 20.0f);
    EXPECT_EQ(b.pos->y, -20.0f);
    EXPECT_EQ(b.anim_row, 0);
    Step_rival_move(b);
    EXPECT_EQ(b.anim_row, 1);  // moving right
    EXPECT_NEAR(b.pos->x, 20.0f + 3.6f - 0.018f, 1e-4);
    int steps = 2;
    while (b.mover->active) {
        Step_rival_move(b);
        ++steps;
    }
    EXPECT_EQ(steps, 100);
    // The first step counts as time 0, so the hundredth is at 99 of 100 and the remaining gap is
    // 180 x 0.01 squared = 0.018.
    EXPECT_NEAR(b.pos->x, 200.0f - 0.0001f * 180.0f, 1e-4);
    EXPECT_NEAR(b.pos->y, 100.0f - 0.0001f * 120.0f, 1e-4);

    // Only vertical, or to the left, shows row 2.
    struct Case {
        float tx, ty;
        int row;
    };
    for (const Case& c : {Case{200.0f, 300.0f, 2}, Case{100.0f, 100.0f, 2}, Case{300.0f, 100.0f, 1}}) {
        b.pos->x = 200.0f;
        b.pos->y = 100.0f;
        Start_rival_move(c.tx, c.ty, b);
        Step_rival_move(b);
        Step_rival_move(b);
        EXPECT_EQ(b.anim_row, c.row) << c.tx << "," << c.ty;
    }
}

TEST_F(Rival_test, Talk_frames_hold_the_wait_but_not_the_entry_move) {
    Rival_body& b = *rc->body;
    rc->stage_clock = 200;
    Frame();
    for (int i = 0; i < 100; ++i) Frame(3);  // a dialogue runs
    EXPECT_EQ(b.mover->active, 0);
    EXPECT_NEAR(b.pos->x, 200.0f, 0.1f);
    EXPECT_EQ(b.entry_wait, 150);
    for (int i = 0; i < 149; ++i) Frame();
    EXPECT_EQ(b.phase_state, 1);
    Frame();
    EXPECT_EQ(b.phase_state, 2);
    EXPECT_EQ(b.time_left, 1800);
}

TEST_F(Rival_test, Encounter_runs_out_its_time_then_leaves) {
    Rival_body& b = *rc->body;
    rc->stage_clock = 200;
    Frame();
    for (int i = 0; i < 150; ++i) Frame();
    ASSERT_EQ(b.phase_state, 2);
    // Time reaches 0 on the 1800th frame, but the phase changes on the following one, which finds
    // it already at 0.
    for (int i = 0; i < 1800; ++i) Frame();
    EXPECT_EQ(b.time_left, 0);
    EXPECT_EQ(b.phase_state, 2);
    EXPECT_EQ(b.hp, 10);
    EXPECT_FALSE(Requested(52));
    Frame();
    EXPECT_TRUE(Requested(52));
    EXPECT_EQ(b.phase_state, 4);
    EXPECT_EQ(b.frame, 1);  // reset to 0, then counted by the frame step

    // It rests for 100 frames, then flies up and to the left.
    const float x = b.pos->x, y = b.pos->y;
    for (int i = 0; i < 99; ++i) Frame();
    EXPECT_EQ(b.pos->x, x);
    EXPECT_EQ(b.pos->y, y);
    EXPECT_EQ(b.anim_row, 0);
    Frame();  // frame 100: the move starts
    Frame();
    Frame();
    EXPECT_EQ(b.anim_row, 2);
    EXPECT_EQ(b.mover->target_x, 70.0f);
    EXPECT_EQ(b.mover->target_y, -100.0f);
    // The body's frame stands at 103 here, so 97 more bring it to 200; the update that sees 200
    // ends the encounter.
    for (int i = 0; i < 97; ++i) Frame();
    EXPECT_EQ(b.state, 1);
    Frame();  // leave frame 200
    EXPECT_EQ(b.state, 0);
    EXPECT_EQ(b.phase_state, 1);

    // The clock has moved on, so it does not come back.
    rc->stage_clock = 201;
    Frame();
    EXPECT_EQ(b.state, 0);
}

TEST_F(Rival_test, Unknown_phase_state_does_nothing) {
    Rival_body& b = *rc->body;
    rc->Begin_encounter();
    b.phase_state = 3;
    b.time_left = 5;
    rc->Update();
    EXPECT_EQ(b.phase_state, 3);
    EXPECT_EQ(b.time_left, 5);
}

TEST(Rival_countdown, Shows_hundredths_plus_one) {
    struct Case {
        int time_left, shown;
    };
    // Frames convert at 60 a second with the fraction cut off: 599 x 100 / 60 = 998.33, which
    // becomes 998 and then 999. At 0 the display still reads 1.
    for (const Case& c : {Case{1800, 3001}, Case{600, 1001}, Case{599, 999}, Case{540, 901}, Case{1, 2},
                          Case{0, 1}, Case{6000, 10001}})
        EXPECT_EQ(Rival_countdown(c.time_left), c.shown) << c.time_left;
}

class Rival_draw : public Rival_test {
protected:
    static std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }
    static int Square(int w, int h, int r, int g, int b) {
        const int img = Gfx_Make_target(w, h, 1);
        Gfx_Set_target(img);
        Gfx_Draw_box(0, 0, w, h, Gfx_Make_color(r, g, b), 1);
        // Drawing goes to the new image until the target is put back; without this, later draws
        // would miss the back buffer.
        Gfx_Set_target(GFX_BACK_BUFFER);
        return img;
    }
    void SetUp() override {
        Rival_test::SetUp();
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Clear_screen();
    }
};

TEST_F(Rival_draw, Discs_and_bar_show_only_while_active) {
    const std::uint32_t back = rgb(5, 5);
    rc->Draw();
    rc->Draw_hud();
    EXPECT_EQ(rgb(120 + 100, 20 + 150), back);  // not started: nothing drawn

    rc->Begin_encounter();
    rc->body->phase_state = 2;
    rc->Draw();
    rc->Draw_hud();
    EXPECT_EQ(rgb(120 + 100, 20 + 150), 0xFF0000u);
    EXPECT_EQ(rgb(120 + 300, 20 + 150 + 40), 0xFF0000u);
    // The bar is full at 340 pixels, one shade per row.
    EXPECT_EQ(rgb(126, 25), 0xF5D2D2u);
    EXPECT_EQ(rgb(126, 28), 0xD22B2Bu);
    // The bar starts at x 125, so offset 339 is lit and offset 341 is already past its 340 pixels.
    EXPECT_EQ(rgb(120 + 5 + 339, 26), 0xECA9A9u);
    EXPECT_EQ(rgb(120 + 5 + 341, 26), back);
    // The clip is back to the whole screen.
    Gfx_Draw_box(0, 0, 4, 4, Gfx_Make_color(0, 255, 0), 1);
    EXPECT_EQ(rgb(1, 1), 0x00FF00u);

    Gfx_Clear_screen();
    rc->body->phase_state = 4;
    rc->Draw();
    rc->Draw_hud();
    EXPECT_EQ(rgb(120 + 100, 20 + 150), back);
    EXPECT_EQ(rgb(126, 25), back);
}

TEST_F(Rival_draw, Countdown_ticks_once_a_second_in_the_last_ten) {
    rc->Begin_encounter();
    rc->body->phase_state = 2;
    std::vector<int> ticks;
    for (int t = 1800; t >= 0; --t) {
        // Cleared for each value, so a request is credited to the time that made it. 600 and 0 are
        // multiples of 60 too, yet neither ticks.
        Clear_sounds();
        rc->body->time_left = t;
        rc->Draw_hud();
        if (Requested(61)) ticks.push_back(t);
    }
    const std::vector<int> want{540, 480, 420, 360, 300, 240, 180, 120, 60};
    EXPECT_EQ(ticks, want);
}

TEST_F(Rival_draw, Countdown_digits_read_seconds_and_hundredths) {
    // Digit d is a small square whose green and blue tell the digit.
    for (int d = 0; d < 10; ++d)
        rc->digit_cells[static_cast<std::size_t>(d)] = Square(15, 16, 255, 20 * d + 5, 20 * d + 5);
    rc->Begin_encounter();
    rc->body->phase_state = 2;
    // Multiplying by 0x101 copies the shade into green and blue: digit 3 gives 65, or 0x41, and so
    // 0x4141.
    const auto tone = [](int d) { return (20u * static_cast<unsigned>(d) + 5u) * 0x101u; };
    struct Case {
        int time_left;
        int thousands, hundreds, tens, units;
        bool red;
    };
    // 6000 frames would read 10001, more than four digits hold, so 9999 is shown. Red begins below
    // 600.
    for (const Case& c :
         {Case{1800, 3, 0, 0, 1, false}, Case{600, 1, 0, 0, 1, false}, Case{599, 0, 9, 9, 9, true},
          Case{0, 0, 0, 0, 1, true}, Case{6000, 9, 9, 9, 9, false}}) {
        Gfx_Clear_screen();
        rc->body->time_left = c.time_left;
        rc->Draw_hud();
        // For red times the comparison keeps just the red channel, where every digit image holds
        // 255.
        const std::uint32_t mask = c.red ? 0xFF0000u : 0xFFFFFFu;
        EXPECT_EQ(rgb(520 - 48, 30), (0xFF0000u | tone(c.thousands)) & mask) << c.time_left;
        EXPECT_EQ(rgb(520 - 35, 30), (0xFF0000u | tone(c.hundreds)) & mask) << c.time_left;
        EXPECT_EQ(rgb(520 - 17, 34), (0xFF0000u | tone(c.tens)) & mask) << c.time_left;
        EXPECT_EQ(rgb(520 - 7, 34), (0xFF0000u | tone(c.units)) & mask) << c.time_left;
    }
    Gfx_Draw_box(0, 0, 4, 4, Gfx_Make_color(255, 255, 255), 1);
    EXPECT_EQ(rgb(1, 1), 0xFFFFFFu);  // brightness is back to normal
}

TEST_F(Rival_draw, Sprite_cell_follows_frame_and_row_and_marker_stays_in_the_column) {
    const std::uint32_t back = rgb(5, 5);
    rc->dot_cells[6] = Square(20, 20, 0, 0, 255);  // row 1, third step
    rc->board_marker = Square(20, 20, 0, 255, 0);
    rc->Begin_encounter();
    // x 5 lands at screen x 125; a 20-pixel square centred there reaches back to 115, past the
    // play area's left edge at 120.
    rc->body->pos->x = 5.0f;
    rc->body->pos->y = 100.0f;
    rc->body->anim_row = 1;
    rc->body->frame = 70;
    rc->Draw();
    rc->Draw_marker();
    EXPECT_EQ(rgb(125, 120), 0x0000FFu);
    EXPECT_EQ(rgb(118, 120), back);  // clipped to the play area
    // y 468 is below the play area's bottom at 460, so the marker is limited by columns but not by
    // rows.
    EXPECT_EQ(rgb(125, 468), 0x00FF00u);
    EXPECT_EQ(rgb(118, 468), back);  // clipped to the play area's columns
    rc->body->frame = 105;           // the fourth step: another cell
    Gfx_Clear_screen();
    rc->Draw();
    EXPECT_EQ(rgb(125, 120), back);

    rc->body->state = 0;
    rc->body->frame = 70;
    rc->Draw();
    rc->Draw_marker();
    EXPECT_EQ(rgb(125, 120), back);
    EXPECT_EQ(rgb(125, 468), back);
}

}  // namespace
