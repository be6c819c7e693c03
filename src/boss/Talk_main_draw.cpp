// Drawing of the dialogue: portraits with the speaker in front, the board, the name band and texts.
#include "boss/Talk_main.h"
#include "data/Boss_info.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "core/Singleton.h"

namespace {

std::array<int, 3> Rgb(const std::array<std::int32_t, 3>& c) { return {c[0], c[1], c[2]}; }

// Kinds outside the table, such as -1 in a talk without a boss, get a neutral grey instead of
// being used as an index.
std::array<int, 3> Boss_colour(int kind) {
    if (kind < 0 || kind >= Boss_kind_count) return {200, 200, 200};
    return Rgb(Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(kind)].colour);
}

}  // namespace

// Draw paints the list in order, so the last entry ends up on top. The boss is listed only for
// kinds that have an entry in boss_offsets, and Draw relies on this when it indexes that array
// without a check of its own.
std::vector<Talk_main::Portrait_draw> Talk_main::Portrait_order() const {
    const bool mirror = members[0] == 12;
    const bool boss_known = boss_kind >= 0 && boss_kind < static_cast<int>(boss_offsets.size());
    std::vector<Portrait_draw> out;
    auto boss = [&](bool bright) {
        if (boss_known) out.push_back({Boss, 0, bright, false});
    };
    // A player speaker comes last, at depth 0 and bright, with the other two dimmed behind. For -3
    // the order is boss, B at depth 2, A at 1, C at 0.
    switch (Current().speaker) {
        case -1:
            boss(false);
            out.insert(out.end(), {{C, 2, false, mirror}, {B, 1, false, mirror}, {A, 0, true, mirror}});
            break;
        case -2:
            boss(false);
            out.insert(out.end(), {{C, 2, false, mirror}, {A, 1, false, mirror}, {B, 0, true, mirror}});
            break;
        case -3:
            boss(false);
            out.insert(out.end(), {{B, 2, false, mirror}, {A, 1, false, mirror}, {C, 0, true, mirror}});
            break;
        case 1:
        case 2:
        case 3:
        case 10:
            out.insert(out.end(), {{C, 2, false, mirror}, {B, 1, false, mirror}, {A, 0, false, mirror}});
            // The boss is painted over the players. Code 10 keeps even the boss dimmed, so nobody
            // is lit.
            boss(Current().speaker != 10);
            break;
        // Boss and A speak together: both are bright, B and C are left out, and A is not mirrored
        // even for group 12.
        case 99:
            boss(true);
            out.push_back({A, 0, true, false});
            break;
        // Also reached by speaker 0, the default of a Talk_line.
        default:
            out.push_back({A, 0, false, mirror});
            boss(false);
            break;
    }
    return out;
}

std::array<int, 3> Talk_main::Band_colour() const {
    const int code = Current().speaker;
    if (code == -1 || code == -2 || code == -3) {
        // Codes -1, -2 and -3 become members 0, 1 and 2: -(-2) - 1 = 1. The ship type found there
        // is checked as well before it picks a colour.
        const int t = members[static_cast<std::size_t>(-code - 1)];
        if (t < 0 || t >= Ship_type_count) return {200, 200, 200};
        return Rgb(Singleton<Boss_info>::Get().ships[static_cast<std::size_t>(t)].colour);
    }
    // Codes 2 and 3 borrow the colours of kinds 10 and 5 whatever boss is present; all remaining
    // codes use the current boss's.
    if (code == 2) return Boss_colour(10);
    if (code == 3) return Boss_colour(5);
    return Boss_colour(boss_kind);
}

std::array<std::array<int, 3>, 2> Talk_main::Text_colours() const {
    auto both = [](std::array<int, 3> c) { return std::array<std::array<int, 3>, 2>{c, c}; };
    switch (Current().speaker) {
        case -1:
            return both({155, 189, 187});
        case -2:
            return both({125, 189, 187});
        case -3:
            return both({95, 189, 187});
        case 1:
            return both({209, 125, 112});
        case 2:
            return both({209, 115, 102});
        case 3:
            return both({209, 105, 92});
        case 10:
            return both({185, 185, 91});
        case 99:
            // The one case with two different rows: the first takes the colour of code 1, the
            // second that of code -1, as both speak at once.
            return {{{209, 125, 112}, {155, 189, 187}}};
        default:
            return both({200, 200, 200});
    }
}

// Paints portraits, board and band, then the texts on top. The ending skips all but the texts.
// Clip, brightness, blend and sampling are shared drawing state, so each is set back before it can
// affect what follows.
void Talk_main::Draw() {
    const float L = area->left, T = area->top, R = area->right, Bt = area->bottom;
    // Portraits slide in from beyond the sides, so they are cut at the area's edges.
    Gfx_Set_clip(static_cast<int>(L), static_cast<int>(T), static_cast<int>(R), static_cast<int>(Bt));
    Gfx_Set_sampling(0);

    const Talk_line& cur = Current();
    if (stage != Ending_stage) {
        for (const Portrait_draw& d : Portrait_order()) {
            const int bright = d.bright ? 255 : 55;
            Gfx_Set_bright(bright, bright, bright);
            const std::size_t p = static_cast<std::size_t>(d.portrait);
            const int pic = expression[p];
            if (d.portrait == Boss) {
                // A picture index the file gave out of range shows nothing.
                if (pic < 0 || pic >= Boss_pictures) continue;
                const Float_pair off = boss_offsets[static_cast<std::size_t>(boss_kind)];
                // The boss hangs from the right edge and the players from the left, with slide.x
                // of opposite sign, so a positive slide moves either outward. A slide of 50 puts
                // the boss at R - 50 and a player at L + 50, before offsets.
                const float x = R - 100.0f + slide[p].x + side_shift[0] + off.x;
                const float y = Bt - 80.0f + slide[p].y - side_shift[1] + off.y;
                const int h = boss_portraits[static_cast<std::size_t>(pic)];
                if (h != -1) Gfx_Draw_rotated_f(x, y, 1.0, 0.0, h, 1, 0);
            } else {
                if (pic < 0 || pic >= Player_pictures) continue;
                // A ship type without an entry is still drawn, only without an offset.
                const int t = members[p];
                const Float_pair off = t >= 0 && t < static_cast<int>(player_offsets.size())
                                           ? player_offsets[static_cast<std::size_t>(t)]
                                           : Float_pair{};
                // Each step back moves a portrait 20 pixels left and 10 up: depth 2 gives -40 and
                // -20.
                const float dx = -20.0f * static_cast<float>(d.depth),
                            dy = -10.0f * static_cast<float>(d.depth);
                const float x = L + 100.0f - slide[p].x + off.x + dx;
                const float y = Bt - 80.0f + slide[p].y + off.y + dy;
                const int h = portraits[p][static_cast<std::size_t>(pic)];
                if (h != -1) Gfx_Draw_rotated_f(x, y, 1.0, 0.0, h, 1, d.mirror ? 1 : 0);
            }
        }
    }
    // The last portrait may have left the brightness at 55, which would darken the texts.
    Gfx_Set_bright(255, 255, 255);

    if (stage != Ending_stage) {
        Gfx_Set_blend(GFX_BLEND_ALPHA, 200);
        const int code = cur.speaker;
        if (code == -1 || code == -2 || code == -3)
            Gfx_Set_bright(155, 189, 187);
        else if (code == 1)
            Gfx_Set_bright(209, 125, 112);
        else
            Gfx_Set_bright(200, 200, 200);
        if (talk_board != -1) Gfx_Draw_image_f(L + 5.0f, Bt - 90.0f, talk_board, 1);
        Gfx_Set_bright(255, 255, 255);
        // The panel sits 5 pixels in from the sides, from 90 to 20 pixels above the bottom; its
        // top 20 pixels form the name band.
        const int l = static_cast<int>(L + 5.0f), r = static_cast<int>(R - 5.0f);
        const int b90 = static_cast<int>(Bt - 90.0f), b70 = static_cast<int>(Bt - 70.0f),
                  b20 = static_cast<int>(Bt - 20.0f);
        Gfx_Set_blend(GFX_BLEND_ALPHA, 150);
        Gfx_Draw_box(l, b90, r, b20, Gfx_Make_color(0, 0, 0), 1);
        Gfx_Set_blend(GFX_BLEND_ALPHA, 100);
        // Laid over the black box at low opacity, so the colour appears as a dark tint.
        const std::array<int, 3> band = Band_colour();
        Gfx_Draw_box(l, b90, r, b70, Gfx_Make_color(band[0], band[1], band[2]), 1);
        Gfx_Set_blend(GFX_BLEND_ALPHA, 50);
        Gfx_Draw_line(l, b70, r, b70, Gfx_Make_color(255, 255, 255), 2);
        Gfx_Set_blend(GFX_BLEND_ALPHA, 100);
        Gfx_Draw_box(l, b90, r, b20, Gfx_Make_color(255, 255, 255), 0);
        // Otherwise the texts would be drawn with the frame's opacity of 100.
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }
    Gfx_Set_clip(0, 0, 640, 480);

    const int x = static_cast<int>(L + 8.0f);
    // The same name one pixel right and down in another colour makes a shadow, so it has to be
    // drawn before the name itself.
    Fnt_Draw_text(static_cast<int>(L + 9.0f), static_cast<int>(Bt - 87.0f), talk_colours[7], name_font,
                  cur.name.data());
    Fnt_Draw_text(x, static_cast<int>(Bt - 88.0f), talk_colours[6], name_font, cur.name.data());
    const auto colours = Text_colours();
    // Draws shown_text, the part revealed so far, not the full text of the line.
    Fnt_Draw_text(x, static_cast<int>(Bt - 63.0f),
                  Gfx_Make_color(colours[0][0], colours[0][1], colours[0][2]), text_font,
                  shown_text[0].data());
    Fnt_Draw_text(x, static_cast<int>(Bt - 44.0f),
                  Gfx_Make_color(colours[1][0], colours[1][1], colours[1][2]), text_font,
                  shown_text[1].data());

    Gfx_Set_clip(0, 0, 640, 480);
    // Portraits were drawn with sampling 0; this returns to the mode that follows from the saved
    // colour setting.
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
}
