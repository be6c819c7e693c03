// The screen events: the full-screen part of each ship's bomb, a timeline that draws over the play
// area or the whole screen, shatters a capture of the play area into falling tiles, throws rings of
// marks and times shakes, flashes and sounds. The playfield draw calls Draw_screen_event once a frame
// for every kind in a fixed order; only the call naming the running kind does anything, and it also
// advances the event's clock, so the draw pass must run exactly once per play frame.
#include <cmath>

#include "core/Random.h"
#include "effects/Effect_kind_tools.h"
#include "effects/Effect_main.h"
#include "effects/FLASH_SCREEN.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

using effect_kinds::pi;
using effect_kinds::sound;

// Cut_tiles indexes tile_images with both counts and packs a tile's place as column * Tile_rows +
// row, so changing either number also changes the array size needed and the meaning of each tile's
// index.
constexpr int Tile_columns = 20;
constexpr int Tile_rows = 23;  // the last row lies below the 440-pixel capture and has no pictures

void shake(float strength, int frames) { Singleton<SCREEN_IMPACT>::Get().Start(strength, frames); }
void flash(int frames) { Singleton<FLASH_SCREEN>::Get().Start(frames); }
void flash_colour(int frames, int colour) { Singleton<FLASH_SCREEN>::Get().Start_colour(frames, colour, 2); }
void flash_fade(int in, int frames, int out, int colour) {
    Singleton<FLASH_SCREEN>::Get().Start_fade_colour(in, frames, out, colour);
}

int white() { return Gfx_Make_color(255, 255, 255); }
int black() { return Gfx_Make_color(0, 0, 0); }

// The value is truncated towards zero and not clamped, so the fade formulas may hand over numbers
// outside 0 to 255: kind 34 at frame 0 passes (0 - 50) * 2.55 = -127.5, which arrives as -127.
void blend(int mode, double value) { Gfx_Set_blend(mode, static_cast<int>(value)); }

// The end frame of each kind; kind 49 draws nothing and never ends, it waits to be replaced.
int end_frame(int kind) {
    // Draw_screen_event tests the result after drawing, so the end frame itself is still played:
    // kind 33 runs frames 0 to 350, which is 351 calls. A negative result means the event has no
    // end of its own.
    switch (kind) {
        case 33:
        case 34:
        case 35:
            return 350;
        case 38:
        case 41:
        case 46:
        case 48:
            return 300;
        case 39:
        case 42:
        case 50:
            return 220;
        case 40:
            return 400;
        case 43:
            return 470;
        case 44:
        case 45:
            return 250;
        case 47:
            return 240;
        default:
            return -1;
    }
}

// The white rise of kinds 40, 41 and 43: a slow climb to 155, a fast one to 255 and a quick fade.
struct Rise {
    // Alpha is t * slow before t1, then 155 + (t - t1) * fast before t2, then 255 falling by 25.5
    // a frame. The slopes must fit the frames or the cover jumps: for kind 41, 250 * 0.62 = 155
    // and 155 + 40 * 2.5 = 255 at frame 290.
    int kind;
    double slow;
    int t1;
    double fast;
    int t2;
};
constexpr Rise Rises[] = {
    {40, 0.44285715, 350, 2.5, 390},
    {41, 0.62, 250, 2.5, 290},
    {43, 0.35227272, 440, 2.0, 450},
};

}  // namespace

// Works from the frame number alone: it draws and cues whatever belongs to frame t, puts the
// drawing state back, then closes the event or steps its clock. A kind without a case here still
// has its clock advanced.
void Effect_main::Draw_screen_event(int kind) {
    // Returning before the clock is touched freezes the event during a pause, so a cue due on the
    // next frame is neither lost nor repeated.
    if (paused != 0 || !screen_event) return;
    Screen_event_rec& ev = *screen_event;
    if (ev.active == 0 || ev.kind != kind) return;
    const int t = ev.frame;
    const float left = play_area->left, top = play_area->top;
    const float right = play_area->right, bottom = play_area->bottom;
    // The event's point is kept in play-area coordinates; adding left and top gives the screen
    // point the Gfx calls need. Kind 33 opens from this point, while the circles of kinds 34 and
    // 35 are centred on px and py and so follow the ship.
    const float ox = left + ev.x, oy = top + ev.y;
    // The ship's point, read anew every call; the event's own point while no stage hands it down.
    const float px = left + (player_pos != nullptr ? player_pos->x : ev.x);
    const float py = top + (player_pos != nullptr ? player_pos->y : ev.y);
    const auto play_box = [&](int colour) {
        Gfx_Draw_box(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                     static_cast<int>(bottom), colour, 1);
    };

    // Cues compare t with exact numbers and rely on the clock rising by one per drawn frame; a
    // larger step would jump over sounds, shakes and the tile cut.
    switch (kind) {
        case 33: {
            if (t == 0) sound(14);
            if (t == 30) sound(15);
            if (t < 170) {
                // The cube makes the circle open slowly and then rush outwards: the radius is 0.6
                // at frame 10, 600 at frame 100 and about 2896 at frame 169. The limit of 170 also
                // keeps the cube near 4.8 million, well inside an int.
                const int cube = t * t * t;
                const int r = static_cast<int>(0.0006 * cube);
                const int cx = static_cast<int>(ox), cy = static_cast<int>(oy);
                blend(1, t * 1.1764706);
                Gfx_Set_bright(226, 212, 183);
                Gfx_Draw_circle(cx, cy, r, white(), 1, 1);
                blend(1, 205);
                Gfx_Set_bright(255, 255, 255);
                Gfx_Draw_circle(cx, cy, r, white(), 0, 1);
                blend(0, 0);
                blend(1, 150);
                Gfx_Set_bright(226 - 2 * t, 212 - 2 * t, 183 - 2 * t);
                for (int j = 0; j < 10; ++j) {
                    // Ten bars sweep down at different speeds, the thin ones fastest: bar 0 moves
                    // 5 pixels a frame and bar 9 half a pixel. At frame 100 bar 0 is at 500, past
                    // the 480-line screen, while bar 9 is at 50.
                    const int y = t * (10 - j) / 2;
                    Gfx_Draw_box(0, y, 640, y + j + 1, white(), 1);
                }
                blend(0, 0);
                Gfx_Set_bright(255, 255, 255);
                // t / 5 is a whole-number division, so the reach of the lines exceeds the circle's
                // radius by a step that grows every fifth frame: at frame 100 it is 20 + 600 = 620
                // on each axis.
                const double a = t / 5 + 0.0006 * cube;
                for (int i = 0; i < 10; ++i) {
                    // The two draws are separate statements so that their order is fixed. Inside
                    // one argument list C++ would leave the order open, and the same random
                    // sequence could give different lines.
                    const double dy = Rand_sym_double(a);
                    const double dx = Rand_sym_double(a);
                    Gfx_Draw_line(cx, cy, static_cast<int>(ox + dx), static_cast<int>(oy + dy), black(), 1);
                }
            }
            // The cut comes after this frame's circles and lines but before the white cover below,
            // so the tiles carry the former and not the latter. Moving it below the cover would
            // put the white into the captured pictures.
            if (t == 160)
                Cut_tiles(static_cast<int>(left), static_cast<int>(top), static_cast<int>(right),
                          static_cast<int>(bottom));
            if (t >= 160) {
                // The formula gives 408 at frame 160 and drops under 255 only after frame 250,
                // which delays the visible part of the fade. At the end frame, 350, it is still
                // 85, so the cover goes from there to nothing in one step.
                blend(1, 255.0 - (t - 250) * 1.7);
                Gfx_Draw_box(0, 0, 640, 480, white(), 1);
                blend(0, 0);
            }
            break;
        }
        case 34: {
            if (t == 0) sound(14);
            if (t == 30) sound(16);
            if (t == 90 || t == 120) sound(17);
            if (t == 140) sound(18);
            if (t < 170) {
                const int cx = static_cast<int>(px), cy = static_cast<int>(py);
                // Both radii lose the same amount, so the circles stay 500 pixels apart while they
                // close in. The inner one is last drawn at frame 118 with radius 14, the outer one
                // at frame 135 with radius 23.
                const double shrink = 0.0006 * (t * t * t);
                const int outer = static_cast<int>(1500.0 - shrink);
                const int inner = static_cast<int>(1000.0 - shrink);
                // A circle that has shrunk below nothing is not drawn.
                if (outer >= 0) {
                    blend(1, (t - 50) * 2.55);
                    Gfx_Draw_circle(cx, cy, outer, white(), 1, 1);
                    blend(0, 0);
                    Gfx_Draw_circle(cx, cy, outer, black(), 0, 1);
                }
                // Drawn after the white disc so that the black one covers its middle and leaves a
                // white ring. In the other order the larger white disc would lie over it.
                if (inner >= 0) {
                    blend(1, t * 2.55);
                    Gfx_Draw_circle(cx, cy, inner, black(), 1, 1);
                    blend(0, 0);
                    Gfx_Draw_circle(cx, cy, inner, white(), 0, 1);
                }
            }
            break;
        }
        case 35: {
            if (t == 0) sound(14);
            if (t == 10) sound(16);
            if (t == 20 || t == 70) sound(40);
            if (t == 140) sound(18);
            const int cx = static_cast<int>(px), cy = static_cast<int>(py);
            if (t < 20) {
                // Grows with the cube of the frame, reaching 6859 / 10 = 685 at frame 19; from
                // frame 20 a radius of 10000 stands in for a full cover wherever the ship is.
                Gfx_Draw_circle(cx, cy, t * t * t / 10, white(), 1, 1);
            } else if (t < 300) {
                Gfx_Draw_circle(cx, cy, 10000, white(), 1, 1);
            } else {
                // Loses 5.1 a frame from frame 300, so it reaches 0 exactly at the end frame, 350.
                blend(1, 255.0 - (t - 300) * 5.1);
                Gfx_Draw_circle(cx, cy, 10000, white(), 1, 1);
                blend(0, 0);
            }
            // Two bursts of 20 frames each, 20 to 39 and 70 to 89, with ten effects a frame: 400
            // in all. They start at the event's own point, in play-area coordinates, and not at
            // the ship's.
            if ((t >= 20 && t < 40) || (t >= 70 && t <= 89))
                for (int i = 0; i < 10; ++i) Enter(36, ev.x, ev.y);
            if (t >= 151 && t <= 249)
                for (int i = 0; i < 2; ++i) {
                    // The points are spread around three quarters of the height, which is the
                    // lower half of the area: with a height of 440 they lie about 330, up to 110
                    // either way. y is drawn before x, and swapping them changes the sequence.
                    const float y = Rand_sym_float(play_h / 4.0f) + 3.0f * play_h / 4.0f;
                    const float x = Rand_sym_float(play_w / 2.0f) + play_w / 2.0f;
                    Enter(37, x, y);
                }
            break;
        }
        case 38: {
            if (t == 0) sound(14);
            if (t == 30) sound(67);
            if (t == 60) sound(21);
            if (t == 50) shake(1.0f, 100);
            if (t == 150) shake(2.0f, 50);
            if (t == 200) shake(3.0f, 50);
            if (t == 250) shake(2.0f, 50);
            // This cue falls on the end frame and still plays, because the event is closed only
            // after the switch. The shake outlasts the event and is counted by its own object.
            if (t == 300) shake(1.0f, 20);
            if (t == 260) flash(60);
            // A ring of spikes closing on the ship, then holding.
            const double r = t < 150 ? 750.0 - 2.0 * t : 450.0;
            // Enter takes play-area coordinates, so the screen offset added to px and py above is
            // taken off again.
            const float sx = px - left, sy = py - top;
            // The 60 places are pi / 30 apart, six degrees, and each is shifted by up to one such
            // step, so neighbours can swap places. The same shifted angle sets both position and
            // heading, keeping every spike a quarter turn off its own radius.
            for (int i = 0; i < 60; ++i) {
                const double a = i * pi / 30.0 + Rand_sym_double(pi / 30.0);
                Enter(74, static_cast<float>(sx + r * std::cos(a)), static_cast<float>(sy + r * std::sin(a)),
                      a - pi / 2.0);
            }
            if (t < 300) {
                // The whole-number division darkens one step every second frame, up to 149 at
                // frame 299.
                blend(1, t / 2);
                play_box(black());
                blend(0, 0);
            }
            break;
        }
        case 39: {
            if (t == 0) {
                sound(14);
                sound(57);
            }
            if (t == 120) {
                sound(11);
                sound(7);
            }
            // Ten frames in a row sound, 25 on even and 26 on odd frames, five times each.
            if (t >= 120 && t <= 129) sound(t % 2 == 0 ? 25 : 26);
            if (t >= 120 && t < 220) {
                blend(1, 255.0 - (t - 120) * 2.55);
                play_box(Gfx_Make_color(255, 0, 0));
                blend(0, 0);
            }
            break;
        }
        case 40:
        case 41:
        case 43: {
            if (t == 0) sound(14);
            if (kind == 40) {
                if (t == 0) {
                    sound(20);
                    sound(24);
                }
                if (t == 30) sound(22);
                // The range includes the end frame, so the pair is started on eleven frames, 390
                // to 400.
                if (t >= 390 && t <= 400) {
                    sound(41);
                    sound(52);
                }
            }
            if (kind == 41 && t == 0) sound(23);
            if (kind == 43) {
                // The three lengths join up: 440 frames bring it to the shake at 440, which asks
                // for 5. Moving one cue means adjusting the length before it.
                if (t == 0) shake(1.0f, 440);
                if (t == 440) shake(10.0f, 5);
                if (t == 450) shake(20.0f, 10);
            }
            const int e = end_frame(kind);
            for (const Rise& rise : Rises) {
                // Picks the one row of the running kind. The end frame gets no cover, so the white
                // is already gone when the event closes.
                if (rise.kind != kind || t >= e) continue;
                // For kind 40, frame 350 gives 155, frame 380 gives 155 + 30 * 2.5 = 230 and frame
                // 395 gives 255 - 5 * 25.5 = 127.5, cut to 127.
                const double alpha = t < rise.t1   ? t * rise.slow
                                     : t < rise.t2 ? (t - rise.t1) * rise.fast + 155.0
                                                   : 255.0 - (t - rise.t2) * 25.5;
                blend(1, alpha);
                play_box(white());
                blend(0, 0);
            }
            break;
        }
        case 44:
            if (t == 0) {
                sound(14);
                sound(15);
                shake(1.0f, 100);
                // The second number equals the frame of the white flash below. Kinds 45 and 47
                // pair their black and white in the same way, at 150 and 180, so the two numbers
                // have to be changed together.
                flash_fade(100, 100, 0, black());
            }
            if (t == 100) {
                sound(13);
                shake(4.0f, 100);
                flash_colour(200, white());
            }
            if (t == 200) shake(2.0f, 50);
            break;
        case 45:
            if (t == 0) {
                sound(14);
                sound(20);
                shake(1.0f, 100);
                flash_fade(100, 150, 0, black());
            }
            if (t == 60) sound(57, 180);
            if (t == 150) {
                shake(10.0f, 40);
                flash_colour(60, white());
            }
            if (t == 190) shake(2.0f, 50);
            break;
        case 46: {
            if (t == 0) sound(14);
            if (t == 50) {
                sound(20);
                shake(1.0f, 100);
            }
            if (t == 150) {
                sound(19);
                shake(2.0f, 50);
            }
            if (t == 200) shake(3.0f, 50);
            if (t == 250) shake(2.0f, 50);
            if (t == 300) shake(1.0f, 20);
            if (t == 260) flash(60);
            if (t < 270) {
                // One cycle takes 100 frames. The sine and cosine keep the two pictures a quarter
                // cycle apart, and 100 * s + 105 stays between 5 and 205, so neither disappears
                // fully nor leaves the blend range.
                const double a = t * pi / 50.0;
                const float cx = left + play_w / 2.0f, cy = top + play_h / 2.0f;
                blend(2, 100.0 * std::sin(a) + 105.0);
                Gfx_Draw_rotated_f(cx, cy, 1.0, 0.0, bomb9_image, 1, 0);
                blend(2, 100.0 * std::cos(a) + 105.0);
                Gfx_Draw_rotated_f(cx, cy, -1.0, 0.0, bomb9_image, 1, 0);
                blend(0, 0);
                for (int i = 0; i < 9; ++i) {
                    float bx[4], by[4];
                    // Each bolt is a chain of four segments whose largest step per axis grows with
                    // time and towards the tip. At frame 240 the limits are 24, 30, 40 and 60, a
                    // reach of 154; before frame 4 all are 0 and the bolt is a single point.
                    const int steps[4] = {t / 10, t / 8, t / 6, t / 4};
                    float from = ev.x;
                    for (int k = 0; k < 4; ++k) {
                        const int d = Rand_sym_int(steps[k]);
                        bx[k] = from + static_cast<float>(d);
                        from = bx[k];
                    }
                    from = ev.y;
                    // The four x values are drawn before the four y values; merging the loops
                    // would reorder the random numbers and change the bolts.
                    for (int k = 0; k < 4; ++k) {
                        const int d = Rand_sym_int(steps[k]);
                        by[k] = from + static_cast<float>(d);
                        from = by[k];
                    }
                    const int colour = i < 3   ? Gfx_Make_color(255, 50, 50)
                                       : i < 6 ? Gfx_Make_color(50, 255, 50)
                                               : Gfx_Make_color(50, 50, 255);
                    const auto sx = [&](float v) { return static_cast<int>(v + left); };
                    const auto sy = [&](float v) { return static_cast<int>(v + top); };
                    blend(2, 255);
                    Gfx_Draw_line(static_cast<int>(ox), static_cast<int>(oy), sx(bx[0]), sy(by[0]), colour,
                                  2);
                    Gfx_Draw_line(sx(bx[0]), sy(by[0]), sx(bx[1]), sy(by[1]), colour, 2);
                    Gfx_Draw_line(sx(bx[1]), sy(by[1]), sx(bx[2]), sy(by[2]), colour, 1);
                    Gfx_Draw_line(sx(bx[2]), sy(by[2]), sx(bx[3]), sy(by[3]), colour, 1);
                    blend(0, 0);
                }
            }
            // Comes after the pictures and bolts so that the dark red lies over them too. The
            // strength swings from 100 up to 200 at frame 75 and down to 0 at frame 225, then
            // rises slightly until it stops.
            if (t < 250) {
                blend(2, 100.0 * std::sin(t * pi / 150.0) + 100.0);
                play_box(Gfx_Make_color(55, 0, 0));
                blend(0, 0);
            }
            // The white curtain of the last 50 frames would rise from the play area's bottom edge
            // downwards, below the play area; it is left out, as nothing of it could show.
            break;
        }
        case 47:
            if (t == 0) {
                sound(14);
                sound(15);
                sound(24);
                flash_fade(100, 180, 0, black());
            }
            if (t == 50) sound(57, 100);
            if (t == 100) sound(8);
            if (t == 110) shake(30.0f, 5);
            if (t == 180) {
                sound(13, 500);
                shake(40.0f, 10);
                flash_fade(0, 60, 60, white());
            }
            // 200 frames from here run past the end at 240; the event never stops a shake, so this
            // one fades out on its own count.
            if (t == 190) shake(2.0f, 200);
            break;
        case 48:
            if (t == 0) {
                sound(14, 250);
                flash(30);
            }
            if (t == 10) sound(22, 150);
            if (t == 50) shake(1.0f, 100);
            if (t == 100) sound(21, 400);
            if (t == 150) shake(2.0f, 50);
            if (t == 200) shake(3.0f, 50);
            if (t == 250) shake(2.0f, 50);
            if (t == 260) flash(120);
            if (t == 300) shake(1.0f, 20);
            break;
        case 42:
            if (t == 0) {
                sound(6);
                sound(14);
                shake(2.0f, 80);
            }
            // Sounds five times, at 30, 60, 90, 120 and 150. The group below sounds nine times,
            // every 15 frames, and so joins it on each of these.
            if (t >= 30 && t <= 150 && t % 30 == 0) sound(7);
            if (t >= 30 && t <= 150 && t % 15 == 0) {
                sound(39);
                sound(40);
                sound(52);
            }
            if (t == 80) shake(5.0f, 70);
            if (t == 150) shake(1.0f, 80);
            break;
        case 50:
            if (t == 0) sound(14);
            if (t == 50) {
                sound(20);
                shake(1.0f, 100);
            }
            if (t == 150) shake(2.0f, 50);
            if (t == 200) shake(3.0f, 50);
            break;
        default:
            break;
    }
    // Blend and brightness are global drawing state. Resetting them here, whatever the case did,
    // keeps this event's settings from reaching the next thing drawn.
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Gfx_Set_bright(255, 255, 255);

    const int e = end_frame(kind);
    // Closing sets the frame to 0 and the increment below then makes it 1, so whoever starts the
    // next event must set the frame itself or the cues of frame 0 are missed.
    if (e >= 0 && t >= e) {
        ev.active = 0;
        ev.frame = 0;
    }
    ev.frame += 1;
}

// Screen event 33 at its frame 160: the play area as drawn so far this frame, cut into 20 x 20
// pieces that fall as tiles. The pieces share the capture's pixels, so its own handle goes at once.
void Effect_main::Cut_tiles(int left, int top, int right, int bottom) {
    const int capture = Gfx_Make_image(static_cast<int>(play_w), static_cast<int>(play_h));
    if (capture != -1) Gfx_Grab_screen(left, top, right, bottom, capture, 1);
    // The set keeps its own list of the handles, because tile_images is overwritten by the next
    // cut while tiles of this one may still be falling. The number, copied into each tile's tag,
    // ties a tile to its set.
    Tile_set set;
    set.number = ++tile_set_count;
    for (int j = 0; j < Tile_columns; ++j)
        for (int k = 0; k < Tile_rows; ++k) {
            const int h = Gfx_Derive_image(20 * j, 20 * k, 20, 20, capture);
            tile_images[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)] = h;
            // A piece that could not be made is left out of the list, so the set holds real
            // handles only; its tile is still created, with -1 as picture.
            if (h != -1) set.handles.push_back(h);
        }
    if (capture != -1) Sys_Delete_handle(capture);
    tile_sets.push_back(std::move(set));

    for (int j = 0; j < Tile_columns; ++j)
        for (int k = 0; k < Tile_rows; ++k) {
            const int i = Find_free();
            Init_effect(i, 33);
            Effect_obj& e = *Record(i);
            // The last column and the last row are placed off their grid.
            e.x = j == Tile_columns - 1 ? (play_area->right - 360.0f) / 2.0f + 354.0f
                                        : static_cast<float>(20 * j + 10);
            e.y = k == Tile_rows - 1 ? (play_area->bottom - 420.0f) / 2.0f + 422.0f
                                     : static_cast<float>(20 * k + 10);
            e.angle = 0.0;
            e.move_angle = 0.0;
            e.scale = 1.0f;
            e.speed = 0.0f;
            e.alpha = 255.0f;
            e.blend = 1;
            e.image = tile_images[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
            e.tag = set.number;
            // Column first: column 3, row 5 gives 3 * 23 + 5 = 74. The values run from 0 to 459
            // without repeats.
            e.index = j * Tile_rows + k;
            // The spread of pi / 7 is smaller than the offset of pi / 5, so the result is negative
            // for every tile. Likewise value2 is 4 with a spread of 3 and stays between 1 and 7,
            // never 0.
            e.value1 = Rand_sym_double(pi / 7.0) - pi / 5.0;
            e.value2 = Rand_sym_int(3) + 4;
        }
}
