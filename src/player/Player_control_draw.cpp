/*
 * Paints the player's ship and what surrounds it from the state held in Player_control and its
 * Ship_rec. Draw works from back to front inside a clip set to the play area: pop-ups, mark, decoy
 * and wing first, then, for an active ship, Draw_parts(1), the ship tile with its tints and
 * copies, and Draw_parts(0) on top. Draw_special and Draw_zones are separate entry points that
 * Draw does not call, and they set no clip. Positions are relative to the play area, so its left
 * and top are added at every call. Blend and brightness are global drawing state, so each step
 * that changes them has to put them back before the next.
 */
#include <cmath>

#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "player/Player_control.h"
#include "core/Random.h"

namespace {

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }
bool flag(int n) { return up().Get_flag(n) != 0; }

// An index outside 0-23 gives -1, the same value a picture has after a failed load. The test for
// negative values must come before the cast, which would turn them into huge indices.
int tile_at(const std::array<int, 24>& tiles, int i) {
    return i >= 0 && i < 24 ? tiles[static_cast<std::size_t>(i)] : -1;
}

// Option tile of the 8-tile strips, changing every 10 frames.
int t8(const std::array<int, 24>& tiles, int n) { return tile_at(tiles, (n / 10) % 8); }

int white() { return Gfx_Make_color(255, 255, 255); }
int black() { return Gfx_Make_color(0, 0, 0); }

}  // namespace

// Each direction owns a row of eight tiles: the first four play once over 20 frames as the lean,
// the last four loop at 15 frames each. For d = 1, c = 12 gives 8 + 2 = 10 and c = 47 gives 12 + 3
// = 15. Direction 0 has no lean and goes straight to tiles 4-7. The loop is not restarted after
// the lean: at c = 20 it begins on its second tile, 13.
int Player_control::Anim_tile(int d, int c) {
    if (d != 0 && c / 5 < 4) return 8 * d + (c / 5) % 4;
    return 8 * d + 4 + (c / 15) % 4;
}

// The rows of directions 1 and 2 swapped; row 0 stays.
int Player_control::Mirror_tile(int d, int c) {
    // Swapping the rows makes the reflected ship lean the opposite way: d = 1, c = 12 gives 16 + 2
    // = 18, where Anim_tile gives 10. The steady loop below follows suit, with 28 - 8 * d being 20
    // for d = 1 and 12 for d = 2.
    if (d != 0 && c / 5 < 4) return 8 * (3 - d) + (c / 5) % 4;
    if (d == 0) return 4 + (c / 15) % 4;
    return 28 - 8 * d + (c / 15) % 4;
}

// Picks the sheet for the ship tile. The second pick's pictures show in states 7 and 9 and while
// the special timer is between 1 and k - 1; a factor of 3 would give k = 60, so frames 1 to 59.
// Draw_parts repeats this window to hide the options, so a change to one needs the same change in
// the other.
const std::array<int, 24>& Player_control::sheet() const {
    const Ship_rec& s = *ship;
    const int k = static_cast<int>(up().Get_special_invincibility_factor() * 20.0f);
    if (s.state == 7 || s.state == 9 || (s.special_timer >= 1 && s.special_timer < k)) return pick_tiles;
    return ship_tiles;
}

void Player_control::draw_ship_tile(const std::array<int, 24>& tiles, int tile, float x, float y) const {
    Gfx_Draw_rotated_f(play_rect->left + x, play_rect->top + y, 1.0, 0.0, tile_at(tiles, tile), 1, 0);
}

void Player_control::Draw() {
    const Ship_rec& s = *ship;
    const float L = play_rect->left, T = play_rect->top;
    const int f = s.frame;
    const float x = s.pos->x, y = s.pos->y;
    // 1.
    Gfx_Set_clip(static_cast<int>(L), static_cast<int>(T), static_cast<int>(L + play_w), static_cast<int>(T + play_h));
    // 2.
    Draw_popups();
    // 3. Mark.
    if (flag(54) && mark_on) {
        // The angle is drawn afresh on each call, so the mark jitters instead of turning evenly.
        Gfx_Set_blend(1, 205);
        const double a = Rand_sym_double(6.283185307178);
        Gfx_Draw_rotated_f(L + mark_pos->x, T + mark_pos->y, 0.5, a, grav_img, 1, 0);
        Gfx_Set_blend(0, 0);
    }
    // 4. Decoy.
    if (decoy_on) {
        // The decoy stays on the level tiles 4-7 whatever the move direction. The second pass, at
        // brightness 0, lays a black copy over the first at the same place and size.
        const int tile = 4 + (dir_frames / 15) % 4;
        Gfx_Draw_rotated_f(L + decoy_pos->x, T + decoy_pos->y, 1.1, 0.0, tile_at(ship_tiles, tile), 1, 0);
        Gfx_Set_bright(0, 0, 0);
        Gfx_Draw_rotated_f(L + decoy_pos->x, T + decoy_pos->y, 1.1, 0.0, tile_at(ship_tiles, tile), 1, 0);
        Gfx_Set_bright(255, 255, 255);
    }
    // 5. Wing.
    if (ship_type == 10 && flag(32)) {
        const double phase = f * 0.0241660973353;
        // The wing picture shrinks from scale 10 at frame 0 to 0.1 at frame 99, then pulses
        // between 0.1 and 0.2, so the change of formula at frame 100 shows no visible jump in
        // size.
        if (f < 100) {
            Gfx_Set_blend(2, static_cast<int>(160.0 + 130.0 * std::sin(phase)));
            const float scale = 10.0f - 0.1f * static_cast<float>(f);
            Gfx_Draw_rotated_f(L + x, T + y, scale, f * 0.3141592653589, wing_img, 1, 0);
        } else {
            Gfx_Set_blend(2, static_cast<int>(70.0 + 70.0 * std::sin(phase)));
            const double scale = 0.15 + 0.05 * std::sin(f * 0.04487989505127143);
            Gfx_Draw_rotated_f(L + x, T + y, scale, f * 0.3141592653589, wing_img, 1, 0);
        }
        Gfx_Set_blend(0, 0);
    }
    // 6.
    if (s.active) {
        Draw_parts(1);
        const int e = s.exposure;
        // Red and blue fall with exposure while green stays full: 240 gives 127, and 480 gives 0.
        // With no exposure it leaves the current brightness alone.
        auto exposure_tint = [e] {
            if (e > 0) {
                const int v = static_cast<int>(255.0 - 0.53125 * e);
                Gfx_Set_bright(v, 255, v);
            }
        };
        // Sets only the tint or blend that the ship tile below is drawn with. States without a
        // case keep the current settings, and the flickering ones are tinted for 5 frames out of
        // every 10.
        switch (s.state) {
        case 0:
            Gfx_Set_bright(255, 255, 255);
            break;
        case 1:
        case 2:
        case 3:
            Gfx_Set_bright(0, 0, 0);
            break;
        case 4:
            if (gauge_shield) {
                Gfx_Set_blend(1, 100);
            } else if (f % 10 < 5) {
                Gfx_Set_bright(255, 170, 170);
            }
            break;
        case 5:
        case 7:
            if (f % 10 < 5) Gfx_Set_bright(170, 170, 170);
            break;
        case 8:
            Gfx_Set_bright(255, 0, 0);
            break;
        default:
            break;
        }
        // Must follow the switch: for an exposed ship it replaces the brightness chosen by the
        // state, while a blend set there stays in force.
        exposure_tint();
        const auto& tiles = sheet();
        // Second picks 12-14 lean in faster during their special.
        const int c = (pick2 >= 12 && pick2 <= 14 && s.special_timer >= 1) ? dir_frames * 5 : dir_frames;
        draw_ship_tile(tiles, Anim_tile(move_dir, c), x, y);
        // Ten faint copies of the ship, 36 degrees apart and up to 3 pixels off on each axis, make
        // the glow. The x and y phases advance at different speeds, so the ring keeps changing
        // shape. type9 wins over boost when both are set.
        if (type9 || boost) {
            if (type9) {
                Gfx_Set_blend(2, 50);
                Gfx_Set_bright(255, 0, 0);
            } else {
                Gfx_Set_blend(2, 30);
                Gfx_Set_bright(255, 255, 0);
            }
            // Needed again because the glow colour has just overwritten the exposure tint.
            exposure_tint();
            const int tile = Anim_tile(move_dir, dir_frames);
            for (int i = 0; i < 10; ++i) {
                const float ox = static_cast<float>(3.0 * std::cos(f * 0.03141592653589 + i * 0.6283185307178));
                const float oy = static_cast<float>(3.0 * std::sin(f * 0.012566370614356 + i * 0.6283185307178));
                draw_ship_tile(tiles, tile, x + ox, y + oy);
            }
            Gfx_Set_bright(255, 255, 255);
            Gfx_Set_blend(0, 0);
        }
        // The reflection is taken across the vertical middle of the play area: at a width of 400,
        // x = 100 is mirrored to 300. The grey replaces the state's tint, but a blend set by the
        // state still applies unless the glow has already reset it.
        if (mirror) {
            Gfx_Set_bright(200, 200, 200);
            draw_ship_tile(tiles, Mirror_tile(move_dir, dir_frames), play_w - x, y);
        }
        // Clears the ship's tint and blend before the front parts; otherwise they and the hit mark
        // would inherit them.
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_blend(0, 0);
        Draw_parts(0);
        if (focus && !script_on) Gfx_Draw_rotated_f(L + x, T + y, 0.9, f * 0.03141592653589, hit_mark_img, 1, 0);
        if (s.state == 9) {
            Gfx_Draw_circle(static_cast<int>(L + x), static_cast<int>(T + y), static_cast<int>(s.charge * 0.025),
                            Gfx_Make_color(255, 0, 0), 0, 1);
            Gfx_Set_blend(2, 200);
            // The circle grows by 0.025 per unit of charge and the ring of shields by 0.02 from a
            // base of 20. At charge 1000 they are at 25 and 40, and at 4000 both reach 100. The
            // three shields sit 120 degrees apart, each turned a quarter circle from its own
            // direction.
            const float r = 20.0f + 0.02f * static_cast<float>(s.charge);
            for (int i = 0; i < 3; ++i) {
                const double t = f * 0.06283185307178 + i * 2.094395102392667;
                Gfx_Draw_rotated_f(static_cast<float>(L + x + r * std::cos(t)), static_cast<float>(T + y + r * std::sin(t)),
                                   1.0, t + 1.5707963267945, shield_img, 1, 0);
            }
            Gfx_Set_blend(0, 0);
        }
    }
    // 7.
    Gfx_Set_clip(0, 0, 640, 480);
}

// Called twice per frame, with 1 before the ship tile and 0 after it. Types 0 and 1 split their
// orbiting parts between the two passes; the other option types draw theirs only in the pass
// behind. What appears depends on power thresholds.
void Player_control::Draw_parts(std::uint8_t behind) {
    const Ship_rec& s = *ship;
    const float L = play_rect->left, T = play_rect->top;
    const int f = s.frame;
    const int P = s.power;
    const float x = s.pos->x, y = s.pos->y;
    const bool fo = focus != 0;
    // 1.
    if (ship_type != pick2) {
        const int k = static_cast<int>(up().Get_special_invincibility_factor() * 20.0f);
        if (s.state == 7 || (s.special_timer >= 1 && s.special_timer < k)) return;
    }
    // An index past the end of options gives null and draw_option then skips it, so the counts
    // derived from power may exceed the number of options present.
    auto at = [&](std::size_t i) -> const Smooth_move* { return i < options.size() ? options[i].get() : nullptr; };
    auto draw_option = [&](std::size_t i, double scale, double angle, int img) {
        if (const Smooth_move* o = at(i)) Gfx_Draw_rotated_f(L + o->x, T + o->y, scale, angle, img, 1, 0);
    };
    switch (ship_type) {
    case 0: {
        Gfx_Set_blend(1, 100);
        const float R = fo ? 25.0f : 35.0f;
        const double a = f * 0.10471975511963333, b = f * 0.078539816339725;
        // Both orbs change sides every 30 frames, half of the 60-frame vertical cycle: they are
        // behind while the first rises and in front while it falls. The horizontal cycle takes 80
        // frames, so the path is no plain circle.
        const bool back_now = f % 60 < 30;
        if (back_now == (behind != 0)) {
            const double ang = f * 0.6283185307178;
            const int img = t8(option_tiles, f);
            if (P >= 10000) {
                Gfx_Draw_rotated_f(static_cast<float>(L + x + R * std::sin(b)), static_cast<float>(T + y + R * std::cos(a)),
                                   1.0, ang, img, 1, 0);
            }
            if (P >= 30000) {
                Gfx_Draw_rotated_f(static_cast<float>(L + x - R * std::sin(b)), static_cast<float>(T + y - R * std::cos(a)),
                                   1.0, ang, img, 1, 0);
            }
        }
        break;
    }
    case 1: {
        Gfx_Set_blend(1, 100);
        const float R = fo ? 25.0f : 65.0f;
        int n = 0;
        // The count does not simply rise with power: 3 from 10000, 6 from 20000, none from 30000,
        // 3 again from 40000 and 6 from 50000.
        if ((P >= 10000 && P < 20000) || (P >= 40000 && P < 50000)) n = 3;
        if ((P >= 20000 && P < 30000) || P >= 50000) n = 6;
        for (int k = 0; k < n; ++k) {
            const bool back_now = (f + 10 * k) % 120 < 60;
            if (back_now != (behind != 0)) continue;
            // One orbit takes 60 frames, so a step of 20 frames spaces three parts 120 degrees
            // apart and a step of 10 spaces six by 60. Unfocused at f = 0 with n = 3, part 1 sits
            // at x - 32.5 and about y + 22.3.
            const int fc = n == 3 ? f + 20 * k : f + 10 * k;
            const double px = x + R * std::cos(fc * 0.10471975511963333);
            const double py = y + 5.0 + 20.0 * std::sin((f + 12 * k) * 0.08726646259969445);
            Gfx_Draw_rotated_f(static_cast<float>(L + px), static_cast<float>(T + py), 1.0, 0.0,
                               t8(option_tiles, f + k), 1, 0);
        }
        break;
    }
    case 3:
        Gfx_Set_blend(1, 120);
        if (behind && P >= 30000) {
            draw_option(0, 0.8, 0.0, t8(option_tiles, f));
            draw_option(1, 0.8, 0.0, t8(option_tiles, f));
        }
        break;
    case 4:
        Gfx_Set_blend(1, 100);
        if (behind && P >= 20000) {
            draw_option(0, 0.8, 0.0, t8(option_tiles, f));
            draw_option(1, 0.8, 0.0, t8(option_tiles, f));
        }
        Gfx_Set_blend(0, 0);
        // The satellite does not test behind, so it is drawn in both passes, once under the ship
        // and once over it. Its angle combines a slow steady turn with a swing of 22.5 degrees
        // either way.
        if (flag(13)) {
            Gfx_Set_blend(2, f % 200 < 100 ? 80 : 20);
            const double ang = std::sin(f * 0.10471975511963333) * 3.141592653589 * 0.125 + f * 0.0241660973353 +
                               2.3561944901917498;
            Gfx_Draw_rotated_f(L + sat_pos->x, T + sat_pos->y, 1.2, ang, skill_img, 1, 0);
        }
        break;
    case 6: {
        Gfx_Set_blend(2, 150);
        // Leaving by break rather than return matters here and in the cases below, because the
        // blend has already been set and is reset after the switch.
        if (!behind) break;
        const int n = P >= 50000 ? 4 : P >= 40000 ? 3 : P >= 30000 ? 2 : P >= 20000 ? 1 : 0;
        const int img = option_tiles[0];
        for (int j = 0; j < n; ++j) {
            const std::size_t i = static_cast<std::size_t>(j);
            // Four layers of one picture turn at different speeds and pulse in size, two of them
            // with negative scale.
            draw_option(i, 0.75 + 0.1 * std::sin(f * 0.03141592653589), f * 0.03141592653589, img);
            draw_option(i, -0.75 - 0.1 * std::sin(f * 0.0392699081698625), -0.04188790204785333 * f, img);
            draw_option(i, 0.5 + 0.2 * std::cos(f * 0.052359877559816664), -0.12566370614356 * f, img);
            draw_option(i, -0.5 - 0.2 * std::cos(f * 0.078539816339725), -0.06283185307178 * f, img);
        }
        break;
    }
    case 7: {
        Gfx_Set_blend(1, 255);
        if (!behind) break;
        constexpr double tilt = 0.26179938779908335;
        constexpr double first_angle[4] = {-tilt, tilt, 0.0, 2.0 * tilt};
        const int count = P >= 40000 ? 4 : P >= 20000 ? 2 : 0;
        for (int j = 0; j < count; ++j) {
            const std::size_t i = static_cast<std::size_t>(j);
            // The spinning tile goes down first and the fixed one on top of it. The fixed angles
            // are -15, 15, 0 and 30 degrees for options 0 to 3.
            draw_option(i, 1.0, f * 0.15707963267945, option_tiles[1]);
            draw_option(i, 1.0, first_angle[j], option_tiles[0]);
        }
        break;
    }
    case 9: {
        Gfx_Set_blend(1, 100);
        if (!behind) break;
        // Swings 60 degrees either way over 2 * D frames: sw(200) peaks at f = 100, turning option
        // 0 to 60 + 45 = 105 degrees. The four different values of D keep the options out of step.
        // While focused, all stand at angle 0.
        auto sw = [f](double D) {
            return static_cast<double>(static_cast<float>(std::sin(3.141592653589 * f / D) * 3.141592653589 / 3.0));
        };
        if (P >= 10000) {
            draw_option(0, 1.0, fo ? 0.0 : sw(200) + 0.78539816339725, t8(option_tiles, f));
            draw_option(1, 1.0, fo ? 0.0 : -sw(230) - 0.78539816339725, t8(option_tiles, f));
        }
        if (P >= 20000) {
            draw_option(2, 1.0, fo ? 0.0 : 1.5707963267945 - sw(260), t8(option_tiles, f + 6));
            draw_option(3, 1.0, fo ? 0.0 : sw(290) + 3.141592653589 + 1.5707963267945, t8(option_tiles, f + 6));
        }
        break;
    }
    case 11: {
        Gfx_Set_blend(2, 155);
        if (!behind) break;
        const int count = P >= 40000 ? 4 : P >= 20000 ? 2 : 0;
        // The two scales always add up to 1, so one layer grows as the other shrinks: at f = 100
        // they are 0.7 and 0.3. The layers also turn in opposite directions.
        const float s1 = static_cast<float>(0.5 + 0.2 * std::sin(f * 0.015707963267945));
        const float s2 = static_cast<float>(0.5 - 0.2 * std::sin(f * 0.015707963267945));
        for (int j = 0; j < count; ++j) {
            const std::size_t i = static_cast<std::size_t>(j);
            draw_option(i, s1, f * 0.06283185307178, option_tiles[0]);
            draw_option(i, s2, -0.06283185307178 * f, option_tiles[0]);
        }
        break;
    }
    case 12:
    case 13:
    case 14: {
        Gfx_Set_blend(1, 200);
        if (!behind) break;
        const int n = P >= 40000 ? 8 : P >= 30000 ? 6 : P >= 20000 ? 4 : P >= 10000 ? 2 : 0;
        for (int j = 0; j < n; ++j) {
            const Smooth_move* o = at(static_cast<std::size_t>(j));
            if (o == nullptr) continue;
            // Direction 2 takes the row at 12 and any other non-zero direction the row at 20, the
            // reverse of Anim_tile. Each option animates by its own ticks, not by the ship's
            // frame.
            const int base = o->direction == 0 ? 4 : o->direction == 2 ? 12 : 20;
            Gfx_Draw_rotated_f(L + o->x, T + o->y, 0.5, 0.0, tile_at(option_tiles, base + (o->ticks / 15) % 4), 1, 0);
        }
        break;
    }
    default:
        // Types 2, 5, 8 and 10 have no parts and leave the blend alone.
        return;
    }
    Gfx_Set_blend(0, 0);
}

void Player_control::Draw_special() {
    const Ship_rec& s = *ship;
    if (s.special_on != 1) return;
    const float L = play_rect->left, T = play_rect->top;
    const float sx = s.special_pos->x, sy = s.special_pos->y;
    const int t = s.special_timer;
    const int X = static_cast<int>(L + sx), Y = static_cast<int>(T + sy);
    // The inset is applied after rounding to whole pixels and moves all four edges inwards; with 2
    // the outline lies just inside the filled box.
    auto box = [&](const Area_rect& r, int inset, int colour, int fill) {
        Gfx_Draw_box(static_cast<int>(L + r.left) + inset, static_cast<int>(T + r.top) + inset,
                     static_cast<int>(L + r.right) - inset, static_cast<int>(T + r.bottom) - inset, colour, fill);
    };
    switch (pick2) {
    case 0:
        if (t < 60) {
            Gfx_Draw_circle(X, Y, 50, black(), 1, 1);
            Gfx_Draw_circle(X, Y, 50, white(), 0, 1);
        }
        break;
    case 1:
        if (t < 60) {
            const bool faded = flag(3);
            if (faded) Gfx_Set_blend(1, 125);
            // Each rectangle is copied before the next call, so the first does not depend on what
            // the returned pointer refers to later. Both fills come before both outlines, so where
            // the beams overlap no outline is painted over.
            const Area_rect a = *Make_beam_rect(0);
            const Area_rect b = *Make_beam_rect(1);
            box(a, 0, black(), 1);
            box(b, 0, black(), 1);
            box(a, 2, white(), 0);
            box(b, 2, white(), 0);
            if (faded) Gfx_Set_blend(0, 0);
        }
        break;
    case 4: {
        const bool big = flag(12);
        if (t < 60) {
            Gfx_Draw_circle(X, Y, big ? 50 : 30, black(), 1, 1);
            Gfx_Draw_circle(X, Y, big ? 50 : 30, white(), 0, 1);
        }
        const int Lr = big ? 50 : 30;
        for (int k = 0; k < 2; ++k) {
            // These lines go on for as long as the special is on, while the circle stops at 60
            // frames. Taking the random values into locals fixes the order in which they are
            // drawn; as call arguments their order would be unspecified.
            const double a = Rand_sym_double(6.283185307178);
            const double b = Rand_sym_double(6.283185307178);
            const int thickness = 3 + Rand_sym_int(2);
            const int ry = Rand_sym_int(Lr);
            const int rx = Rand_sym_int(Lr);
            Gfx_Draw_line(X, Y, static_cast<int>(L + static_cast<float>(sx + rx * std::cos(b))),
                          static_cast<int>(T + static_cast<float>(sy + ry * std::sin(a))), white(), thickness);
        }
        break;
    }
    case 7:
        if (!flag(23) && t < 50) {
            Gfx_Set_blend(9, 150);
            Gfx_Draw_circle(X, Y, 200, white(), 1, 1);
            Gfx_Draw_circle(X, Y, 133, white(), 1, 1);
            Gfx_Set_blend(0, 0);
        }
        break;
    case 9: {
        if (t < 60) {
            const Area_rect r = *Make_front_rect();
            box(r, 0, black(), 1);
            box(r, 0, white(), 0);
        }
        for (int k = 0; k < 5; ++k) {
            // Five nested boxes grow outwards from a point 175 above the special's position and
            // start again after size 7. At t = 6 the sizes are 6, 7, 0, 1 and 2, and size 7
            // reaches 84 sideways and 105 up and down.
            const int m = (t + k) % 8;
            Gfx_Draw_box(static_cast<int>(L + (sx - 12.0f * m)), static_cast<int>(T + (sy - 175.0f - 15.0f * m)),
                         static_cast<int>(L + (sx + 12.0f * m)), static_cast<int>(T + (sy - 175.0f + 15.0f * m)), white(), 0);
        }
        break;
    }
    default:
        break;
    }
    Gfx_Set_blend(0, 0);
    Gfx_Set_bright(255, 255, 255);
}

// Each zone has its own upgrade flag and its own rule for which picks count: ship type or second
// pick, any of the three, or ship type alone. The zone object is dereferenced without a test, so
// it must exist whenever its condition holds.
void Player_control::Draw_zones() {
    const float L = play_rect->left, T = play_rect->top;
    const int f = ship->frame;
    auto zone = [&](const Smooth_move& z, int r, int fill_colour) {
        const int X = static_cast<int>(L + z.x), Y = static_cast<int>(T + z.y);
        // A fresh random strength for the fill and another for the rim make the zone flicker from
        // draw to draw.
        Gfx_Set_blend(2, 15 + Rand_sym_int(10));
        Gfx_Draw_circle(X, Y, r, fill_colour, 1, 1);
        Gfx_Set_blend(2, 30 + Rand_sym_int(10));
        Gfx_Draw_circle(X, Y, r, white(), 0, 1);
        Gfx_Set_blend(0, 0);
    };
    if (Type_or_pick2(2) && flag(6)) zone(*zones[0], 20, Gfx_Make_color(210, 131, 219));
    if (Any_pick(2) && flag(7)) zone(*zones[1], 80, Gfx_Make_color(131, 210, 219));
    if (ship_type == 2 && flag(8)) {
        const Smooth_move& z = *zones[2];
        Gfx_Set_blend(2, 25 + Rand_sym_int(25));
        Gfx_Draw_circle(static_cast<int>(L + z.x), static_cast<int>(T + z.y),
                        static_cast<int>(40.0 + 40.0 * std::cos(f * 0.00943421217293994)), Gfx_Make_color(0, 255, 0), 0, 1);
        Gfx_Set_blend(0, 0);
    }
}
