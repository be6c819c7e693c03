// The boss patterns' marks and beams (most live one frame and are entered again every frame), the
// enemy-entry warning, the cards announcing a stage section and its events, the effects of the stage
// events, and the cue effects: the boss charge, the noise flash and the boss barrier.
#include <algorithm>
#include <cmath>

#include "core/Random.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "services/Sound_control.h"

namespace {

using effect_kinds::entry;
using effect_kinds::pi;
using effect_kinds::sound;
using effect_kinds::two_pi;

// The cards have pictures for four event rows; a section never has more events than that.
constexpr int Card_rows = 4;

// One entry of the small colour tables in Enter_marks, where a number outside a table gives black.
struct Colour {
    int r, g, b;
};

// The slide of a card part: in from its start, slowing for 50 frames, and out the other way from age
// `out`. A row still waiting (negative age) does not move.
void slide(Effect_obj& e, int a, int out) {
    // The speed falls from 4.904 at age 0 to 0.2 at age 49. That remainder stays, so a part drifts
    // slowly until `out`, and from there the speed grows by 0.16 a step.
    if (a == 0) e.speed = 5.0f - 0.096f;
    if (a > 0 && a < 50) e.speed -= 0.096f;
    if (a >= out) e.speed += 0.16f;
}

}  // namespace

// Starts the records of one kind and returns false if the kind is not handled here. What x, y and
// d1-d4 mean depends on the kind: for some, x is a colour or a row number and not a place.
bool Effect_main::Enter_marks(int kind, float x, float y, double d1, double d2, double d3, double d4) {
    const float c = play_w / 2.0f;
    // A part of a stage-section card: moving along `direction` once its slide starts, faded in by its step.
    const auto part = [&](int record_kind, float px, float py, double direction, int image) -> Effect_obj& {
        Effect_obj& e = Start_at(record_kind, px, py);
        e.use_move_angle = 1;
        e.move_angle = direction;
        e.blend = 1;
        e.alpha = 0.0f;
        e.image = image;
        return e;
    };
    // An event row of a card (row 0 at the top); each row comes in 30 frames after the one above it.
    const auto row = [&](int record_kind, int k, float dy, int image) -> Effect_obj& {
        // Each row sits 6 pixels further right and 50 lower than the one above.
        Effect_obj& e = part(record_kind, c - 150.0f + 6.0f * static_cast<float>(k),
                             50.0f * static_cast<float>(k) + dy, 0.0, image);
        // The negative age is the wait, and life keeps a copy of it as the row's offset. Row 2
        // starts at -60, so its slide out at life + 350 falls at its own age 290, which is 350
        // frames after entry, as for row 0. The rows come in one by one but leave together.
        e.age = e.life = -30 * k;
        return e;
    };
    switch (kind) {
        case 67: {
            Effect_obj& e = Start_at(67, x, y);
            e.use_move_angle = 1;
            e.move_angle = d1;
            // The picture is turned a quarter from the line it moves along.
            e.angle = d1 + pi / 2.0;
            e.speed = static_cast<float>(d2);
            e.blend = 2;
            // The tag picks the colour. Alpha is left to the step, which sets a new flickering
            // value each frame.
            e.tag = static_cast<int>(d3);
            const Colour colours[3] = {{255, 55, 55}, {55, 55, 255}, {255, 55, 255}};
            const Colour t = e.tag >= 0 && e.tag < 3 ? colours[e.tag] : Colour{0, 0, 0};
            e.tinted = 1;
            e.tint_r = t.r;
            e.tint_g = t.g;
            e.tint_b = t.b;
            e.image = neppa_line_image;
            return true;
        }
        case 68: {
            Effect_obj& e = Start_at(68, x, y);
            e.angle = d1;
            e.scale = static_cast<float>(d2);
            e.blend = 1;
            e.alpha = static_cast<float>(d3);
            e.image = grav_image_0;
            return true;
        }
        case 69: {
            Effect_obj& e = Start_at(69, x, y);
            e.angle = d1;
            // Starts huge and unseen; Calc_marks shrinks it and fades it in over 200 frames.
            e.scale = 50.0f;
            e.blend = 1;
            e.alpha = 0.0f;
            e.speed = 0.3f;
            e.image = grav_image_1;
            return true;
        }
        case 73: {
            Effect_obj& e = Start_at(73, x, y);
            e.blend = 3;
            e.alpha = 105.0f;
            e.image = entry(shadow_tiles, static_cast<int>(d1));
            return true;
        }
        case 74: {
            Effect_obj& e = Start_at(74, x, y);
            e.angle = d1;
            e.scale = 1.5f;
            e.blend = 1;
            e.alpha = 255.0f;
            e.image = jiga_image;
            return true;
        }
        case 75: {
            Effect_obj& e = Start_at(75, x, y);
            e.scale = static_cast<float>(d1);
            e.blend = 1;
            e.alpha = static_cast<float>(d2);
            // Draw_marks paints this mark as a circle, so it has no image: scale is the radius in
            // pixels.
            const Colour colours[5] = {
                {255, 55, 55}, {55, 255, 55}, {55, 55, 255}, {205, 58, 0}, {150, 150, 150}};
            const int n = static_cast<int>(d3);
            const Colour t = n >= 0 && n < 5 ? colours[n] : Colour{0, 0, 0};
            // The colour of the spot, not a tint.
            e.tint_r = t.r;
            e.tint_g = t.g;
            e.tint_b = t.b;
            return true;
        }
        case 77: {
            // Stands before the loop so that the five records started here share one sound.
            sound(54);
            const double base = Rand_sym_double(two_pi);
            for (int j = 0; j < 4; ++j) {
                Effect_obj& e = Start_at(77, x, y);
                const double d = j * pi / 2.0 + base;
                e.x = x + static_cast<float>(200.0 * std::cos(d));
                e.y = y + static_cast<float>(200.0 * std::sin(d));
                e.angle = j * pi / 2.0 + 3.0 * pi / 2.0;
                e.blend = 2;
                e.speed = 1.0f;
                // Tags 0-3 are the circling pictures and also give their quarter of the circle;
                // tag 4 is the glow in the middle, which the step treats apart.
                e.tag = j;
                // The centre is kept here because the step rewrites x and y from it as the picture
                // spirals in.
                e.value1 = x;
                e.value2 = y;
                e.image = enemy_enter_image;
            }
            Effect_obj& e = Start_at(77, x, y);
            e.angle = 0.0;
            // Fifty steps of -0.3 bring this scale down to 0 just as the circling pictures arrive.
            e.scale = 15.0f;
            e.blend = 2;
            e.alpha = 0.0f;
            e.speed = 0.1f;
            e.tag = 4;
            e.image = delete_image;
            return true;
        }
        case 84: {
            // x is the frame colour 0-2, y the number of event rows, d1-d4 the rows' swap flags.
            const int colour = static_cast<int>(x);
            // Keeps the row number inside the four flags and picture entries below: 6 becomes 4,
            // and -1 becomes no rows.
            const int rows = std::clamp(static_cast<int>(y), 0, Card_rows);
            // -1 stands for no frame when the colour is out of range; the test in the loop then
            // keeps it from being used as an index.
            const int frame_sheet = colour >= 0 && colour < 3 ? colour : -1;
            // The name and its frame come from the left heading right, the section caption and its
            // frame from the right heading left. A frame and its text share a direction and slide
            // times, so they stay together.
            part(85, c - 150.0f, 135.0f, 0.0, entry(enemy_name_frames, frame_sheet));
            part(88, c - 150.0f, 145.0f, 0.0, name_card_images[0]);
            part(86, c + 150.0f, 83.0f, pi, entry(enemy_sect_frames, frame_sheet));
            part(89, c + 150.0f, 83.0f, pi, name_card_images[1]);
            const double flags[Card_rows] = {d1, d2, d3, d4};
            for (int k = 0; k < rows; ++k) {
                const int frame_tile = frame_sheet >= 0
                                           ? event_frame_tiles[static_cast<std::size_t>(frame_sheet)]
                                                              [static_cast<std::size_t>(k)]
                                           : -1;
                // The frame and the banner of a row get the same k, so they share their wait and
                // move as one.
                Effect_obj& f = row(87, k, 205.0f, frame_tile);
                // Undoes the zero alpha set by `part`: the step of a row does not fade it in, as
                // the clip in Draw_marks reveals it.
                f.alpha = 255.0f;
                // On a frame, index is the row number and picks its sound; on a banner it is the
                // swap flag.
                f.index = k;
                Effect_obj& b = row(90, k, 210.0f, event_images[static_cast<std::size_t>(k)]);
                const bool swapped = flags[k] != 0.0;
                b.index = swapped ? 1 : 0;
                // A swapped banner stays unseen until its age 120, the age at which the replaced
                // event's picture, kind 103, hides itself.
                b.alpha = swapped ? 0.0f : 255.0f;
            }
            return true;
        }
        case 91:
            // Kind 91 is a request only; the record it starts is of kind 92. Its step fades it in
            // and does not end it.
            part(92, x, y, 0.0, name_card_images[0]).scale = 0.4f;
            return true;
        case 93: {
            Effect_obj& e = Start_at(93, x, y);
            e.scale = static_cast<float>(d1);
            e.angle = d2;
            e.blend = 1;
            e.alpha = 0.0f;
            e.image = low_visibility_image;
            return true;
        }
        case 94: {
            Effect_obj& e = Start_at(94, x, y);
            e.angle = d1;
            e.scale = static_cast<float>(d2);
            e.blend = 2;
            e.speed = Rand_sym_float(1.0f);
            e.image = barrier_diff_image;
            return true;
        }
        case 95: {
            // Drawn once, ahead of the loop, so both halves of the pair move at the same speed.
            const float r = Rand_sym_float(0.5f);
            for (int sense : {1, -1}) {
                Effect_obj& e = Start_at(95, x, y);
                e.use_move_angle = 1;
                e.blend = 2;
                e.alpha = 0.0f;
                e.speed = r;
                e.angle = e.move_angle = sense * d1;
                e.scale = static_cast<float>(sense * d2);
                // Not a duration here but the turning sense, 1 or -1, which the step multiplies
                // into its rotation and growth.
                e.life = sense;
                e.image = poison_image;
            }
            return true;
        }
        case 100: {
            Effect_obj& e = Start_at(100, x, y);
            // The colour is the record's whole content; Draw_marks builds the picture from it and
            // the age, at a fixed place.
            e.tint_r = static_cast<int>(d1);
            e.tint_g = static_cast<int>(d2);
            e.tint_b = static_cast<int>(d3);
            return true;
        }
        case 101: {
            Effect_obj& e = Start_at(101, x, y);
            // The passed place is replaced by the middle of the play field, around which the step
            // shakes the picture.
            e.x = play_w / 2.0f;
            e.y = play_h / 2.0f;
            e.angle = pi;
            e.scale = 2.0f + Rand_sym_float(1.0f);
            e.blend = 0;
            e.alpha = 255.0f;
            e.image = noise_image;
            return true;
        }
        case 103:
        case 104: {
            const int slot = static_cast<int>(x);
            // x is a row number. The same 210 offset and wait as a banner of kind 90 put this
            // picture exactly over that row's banner.
            Effect_obj& e = row(kind, slot, 210.0f,
                                kind == 103 ? entry(replaced_event_images, slot) : event_cancel_image);
            e.alpha = kind == 103 ? 255.0f : 0.0f;
            return true;
        }
        case 107:
            Enter_counter_pair(107, x, y, 0.2f, 255.0f, boss_barrier_image);
            return true;
        default:
            return false;
    }
}

// Advances a record of these kinds and returns true, also when it has just ended it. False means
// the kind is not handled here.
bool Effect_main::Calc_marks(Effect_obj& e, int index, int a) {
    switch (e.kind) {
        case 67:
            e.alpha = 80.0f + Rand_sym_float(80.0f);
            if (a >= 100) End_effect(index);
            return true;
        case 68:
        case 73:
        case 74:
        case 75:
            // One-frame marks: drawn once, after their first step.
            if (a >= 1) End_effect(index);
            return true;
        case 69:
            if (a <= 199) {
                // By age 199 the scale is down to about 1.05 and alpha up to 248.75. Both then
                // hold until the record ends at age 350.
                e.scale = static_cast<float>(50.0 - 0.246 * a);
                e.alpha = static_cast<float>(1.25 * a);
            }
            if (a > 349) End_effect(index);
            return true;
        case 77:
            if (e.tag < 4) {
                // The spread grows with the age, so the flicker starts from nothing: at age 25 it
                // varies around 75 by up to 50.
                const int spark = Rand_sym_int(2 * a);
                e.alpha = static_cast<float>(3 * a + spark);
                e.scale = 0.5f + Rand_sym_float(0.25f);
                // One full turn in 50 frames while the radius drops from 200 to 0. At age 25, tag
                // 0 is half way round at radius 100, straight left of the centre.
                const double d = e.tag * pi / 2.0 + 0.04 * pi * a;
                const double r = 4.0 * (50 - a);
                e.x = static_cast<float>(e.value1 + r * std::cos(d));
                e.y = static_cast<float>(e.value2 + r * std::sin(d));
                if (a >= 50) End_effect(index);
            } else {
                if (a < 50) {
                    e.angle += 0.2 * pi;
                    e.scale -= 0.3f;
                    e.alpha += 2.0f;
                }
                // Fixes the start of the burst: twenty steps of -5 then reach 0 at age 69, one
                // frame before the end.
                if (a == 50) e.alpha = 100.0f;
                if (a >= 50) {
                    e.angle -= 0.4 * pi;
                    e.scale += 0.5f;
                    e.alpha -= 5.0f;
                }
                if (a >= 70) End_effect(index);
            }
            return true;
        case 85:
        case 88:
        case 86:
        case 89: {
            // The section caption and its frame leave 15 frames after the name. Both fades take 50
            // steps, so they are done well before the common end at age 400.
            const int out = e.kind == 85 || e.kind == 88 ? 310 : 325;
            slide(e, a, out);
            if (a < 50)
                e.alpha += 5.1f;
            else if (a < out)
                e.alpha = 255.0f;
            else
                e.alpha -= 5.1f;
            if (a >= 400) End_effect(index);
            return true;
        }
        case 87:
        case 90:
            if (e.kind == 90 && e.index == 1) {
                // A swapped event turns over and shows itself.
                slide(e, a, e.life + 350);
                // Twenty steps make one whole turn, in time with the turn of kind 103 on the same
                // row, so the two look like one card turning over.
                if (a >= 100 && a < 120) e.angle += pi / 10.0;
                if (a >= 120) e.alpha = 255.0f;
            } else if (a == 50) {
                // Only the frame sounds, or a row would be heard twice. Leaving out the slide at
                // this age changes nothing, since slide does nothing between age 49 and `out`.
                if (e.kind == 87) sound(35 + e.index);
            } else {
                slide(e, a, e.life + 350);
            }
            // life is the row's negative offset, so the rows end together 400 frames after entry:
            // row 3 ends at its own age 310.
            if (a >= e.life + 400) End_effect(index);
            return true;
        case 92:
            if (a < 50) e.alpha += 5.1f;
            return true;
        case 93:
            // Rises by 51 a frame to 255 at age 5 and falls back to 0 at age 10, where the record
            // ends.
            e.alpha = static_cast<float>(a <= 4 ? 51 * a : 255 - 51 * (a - 5));
            if (a >= 10) End_effect(index);
            return true;
        case 94:
            e.alpha = static_cast<float>(255.0 - 25.5 * a);
            if (a >= 10) End_effect(index);
            return true;
        case 95:
            // Climbs to 80 at age 200 and is back at 0 at age 400.
            e.alpha = static_cast<float>(a < 200 ? 0.4 * a : 80.0 - 0.4 * (a - 200));
            e.angle += e.life * pi / 1000.0;
            // The sign in life matches the sign of the scale given on entry for a positive d2, so
            // both halves grow in size while turning opposite ways.
            e.scale += static_cast<float>(e.life) * 0.001f;
            if (a >= 400) End_effect(index);
            return true;
        case 100:
            // The charge's sounds belong to its step, so that a pause cannot repeat them; each sounds
            // in the frame its picture reaches that age.
            if (a == 0) {
                sound(67);
                sound(56);
            }
            // The last frame of the dark phase; Draw_marks switches to the white flash at age 200.
            if (a == 199) sound(58);
            if (a >= 250) End_effect(index);
            return true;
        case 101: {
            if (a > 9) {
                End_effect(index);
                return true;
            }
            const int dx = Rand_sym_int(50);
            // Measured from the middle each time and not from the last place, so the shaking does
            // not wander off.
            e.x = play_w / 2.0f + static_cast<float>(dx);
            const int dy = Rand_sym_int(50);
            e.y = play_h / 2.0f + static_cast<float>(dy);
            e.scale = 1.75f + Rand_sym_float(0.75f);
            return true;
        }
        case 103:
            slide(e, a, e.life + 350);
            if (a == 100) sound(73);
            if (a >= 100 && a < 120) e.angle += pi / 10.0;
            // Hides the old event at the end of its turn, as the swapped banner below it appears.
            if (a >= 120) e.alpha = 0.0f;
            if (a >= e.life + 400) End_effect(index);
            return true;
        case 104:
            slide(e, a, e.life + 350);
            if (a == 50) e.alpha = 255.0f;
            // From age 50 the cancel picture flips its sign at random on nine frames of ten. From
            // age 150 it may also turn upside down, at ages ending in 5.
            if (a >= 50 && a % 10 != 0) e.scale = Rand_sym_int(10) < 0 ? 1.0f : -1.0f;
            if (a >= 150 && a % 10 == 5) e.angle = Rand_sym_int(10) < 0 ? 0.0 : pi;
            if (a >= e.life + 400) End_effect(index);
            return true;
        case 107:
            // Ten steps of 25.5 use up the 255 given on entry, just before the record ends.
            if (a < 10) e.alpha -= 25.5f;
            e.scale += Rand_sym_float(0.05f);
            e.angle = Rand_sym_double(two_pi);
            if (a >= 10) End_effect(index);
            return true;
        default:
            return false;
    }
}

// Draws the kinds that need more than the common drawing. False tells the caller that nothing was
// drawn here.
bool Effect_main::Draw_marks(const Effect_obj& e, std::uint8_t unshake) {
    const float left = play_area->left, top = play_area->top;
    switch (e.kind) {
        case 75: {
            const int cx = static_cast<int>(e.x) + static_cast<int>(left);
            const int cy = static_cast<int>(e.y) + static_cast<int>(top);
            const int r = static_cast<int>(e.scale);
            Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(e.alpha));
            Gfx_Draw_circle(cx, cy, r, Gfx_Make_color(e.tint_r, e.tint_g, e.tint_b), 1, 1);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
            // The white outline goes on after the blend is switched off, so it stays solid however
            // faint the filled spot is.
            Gfx_Draw_circle(cx, cy, r, Gfx_Make_color(255, 255, 255), 0, 1);
            return true;
        }
        case 87:
        case 90:
        case 103:
        case 104: {
            const int a = e.age;
            Gfx_Set_sampling(1);
            // Revealed from the top as the row comes in, wiped upwards as it leaves.
            if (a < 100)
                Gfx_Set_clip(0, 0, 640, static_cast<int>(4.0f * static_cast<float>(a) + e.y - 150.0f));
            // The edge starts at 480, the full height, and rises 5 pixels a frame. With life -30
            // that start is age 220, so the rows are wiped in the same frames.
            if (a >= e.life + 250) Gfx_Set_clip(0, 0, 640, (e.life - a + 346) * 5);
            if (e.kind == 104) {
                float px = e.x + left, py = e.y + top;
                if (unshake != 0) {
                    const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
                    px -= shake.offset_x;
                    py -= shake.offset_y;
                }
                // The removed event's banner goes below the cancel picture that Draw_common adds
                // next. It is drawn directly, so the shake has to be taken out by hand above.
                Gfx_Draw_rotated_f(px, py, 1.0, 0.0, removed_event_image, 1, 0);
            }
            Draw_common(e, unshake);
            // Opens the clip to the full screen again, or the row's edge would cut off whatever is
            // drawn next.
            Gfx_Set_clip(0, 0, 640, 480);
            return true;
        }
        case 92: {
            // The score board's card: nearest sampling and always clear of the shake.
            Gfx_Set_sampling(0);
            const SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
            // The record is const, so the shake is taken out of a copy. The 0 passed on keeps it
            // from being asked for a second time.
            Effect_obj still = e;
            still.x -= shake.offset_x;
            still.y -= shake.offset_y;
            Draw_common(still, 0);
            return true;
        }
        case 100: {
            const int a = e.age;
            if (a < 200) {
                // Darkens the screen up to alpha 253 at age 199.
                Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(1.275 * a));
                Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
                Gfx_Set_blend(GFX_BLEND_NONE, 0);
                const int kx = static_cast<int>(play_w / 2.0f + left);
                const int ky = static_cast<int>(top + 100.0f);
                Gfx_Set_blend(GFX_BLEND_ALPHA, a);
                // The disc shrinks from radius 250 to 51 while its alpha follows the age.
                Gfx_Draw_circle(kx, ky, 250 - a, Gfx_Make_color(e.tint_r, e.tint_g, e.tint_b), 1, 1);
                Gfx_Draw_circle(kx, ky, 250 - a, Gfx_Make_color(0, 0, 0), 0, 1);
                Gfx_Set_blend(GFX_BLEND_NONE, 0);
                // Remainders keep the sign of a - n: the late rings start unseen.
                for (int n : {0, 20, 40, 50}) {
                    // A ring closes from radius 600 to 10 in 60 frames and starts over. At age 70
                    // the ring with n = 20 has t = 50: radius 100 and alpha 212.
                    const int t = (a - n) % 60;
                    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(4.25 * t));
                    Gfx_Draw_circle(kx, ky, 600 - 10 * t, Gfx_Make_color(255, 255, 255), 0, 1);
                }
                Gfx_Set_blend(GFX_BLEND_NONE, 0);
            } else {
                // The flash fades from full white at age 200 to nothing at age 250, the age at
                // which the step ends the record.
                Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(255.0 - 5.1 * (a - 200)));
                Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(255, 255, 255), 1);
                Gfx_Set_blend(GFX_BLEND_NONE, 0);
            }
            return true;
        }
        default:
            return false;
    }
}
