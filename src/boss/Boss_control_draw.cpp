/*
 * Draws the boss and what belongs to it on screen, and steps the two animated pieces, the spell
 * name banners and the hp ring. The phase code starts, updates and ends those pieces, and the
 * drawing methods read the records left behind, so vertices and text widths must be computed by an
 * update before they can show. Positions are relative to the play area and are shifted by
 * play_rect when drawn. Clip, blend, brightness and sampling outlast a call, so a method that
 * changes one sets it back before it returns.
 */
#include <algorithm>
#include <cmath>

#include "boss/Boss_control.h"
#include "boss/Boss_control_detail.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"
#include "core/m_Font_name.h"

using boss_detail::Cast;
using boss_detail::Pi;

namespace {

// Given to Gfx_Draw_primitive as the primitive type. As a strip, the ring's 100 vertices make 98
// triangles, neighbours sharing an edge.
constexpr int Triangle_strip = 5;

int rgb(int r, int g, int b) { return Gfx_Make_color(r, g, b); }

void full_clip() { Gfx_Set_clip(0, 0, 640, 480); }

// Puts back the sampling mode from the settings, 1 when color_mode is 0 and otherwise 0.
// Draw_body1 needs this because it forces mode 0 for its sprite.
void configured_sampling() { Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0); }

// An index outside the 12 cells gives -1 instead of reading past the array, so an unexpected
// anim_row cannot index out of bounds.
int cell(const std::array<int, 12>& cells, int i) { return (i >= 0 && i < 12) ? cells[static_cast<std::size_t>(i)] : -1; }

}  // namespace

void Hp_ring_rec::Reset_vertices() {
    for (int i = 0; i < 100; ++i) {
        Vertex2d& v = vertices[static_cast<std::size_t>(i)];
        v.u = static_cast<float>((i / 2) % 5) * 0.25f;
        v.v = static_cast<float>(i % 2);
        v.r = v.g = v.b = v.a = 255;
    }
}

// --- banners

void Boss_control::Release_banner_font(Spell_banner_rec& b) {
    Sys_Delete_handle(b.font);
    b.font = -1;
}

// The old font goes first so that its handle is not lost. The width is measured again because the
// name is drawn right-aligned and its width changes with the size.
void Boss_control::Remake_banner_font(Spell_banner_rec& b, int size) {
    Release_banner_font(b);
    b.font = Fnt_Create(Singleton<m_Font_name>::Get().spell_name.data(), size, 9, 3);
    b.width = Fnt_Text_width(b.font, b.name.data());
}

// A slot out of range is ignored. The width is not measured here but in the first update, which is
// why Draw_spell_names holds the text back at frame 0. The angle of -Pi / 2 makes the later rise
// go straight up.
void Boss_control::Start_spell_name_at(float x, float y, int slot) {
    if (slot < 0 || slot >= Phase_slots) return;
    Spell_banner_rec& b = banners[static_cast<std::size_t>(slot)];
    b.on = 1;
    b.frame = 0;
    b.size = 155.0f;
    b.x = x;
    b.y = y;
    b.rise = 0.0f;
    b.angle = -Pi / 2.0;
    Release_banner_font(b);
    b.font = Fnt_Create(Singleton<m_Font_name>::Get().spell_name.data(), 155, 9, 3);
}

// The start lies two play widths left of the resting place, which the 50 slide steps in
// Update_spell_names cover exactly, from -1.25 to 0.75 of play_w.
void Boss_control::Start_spell_name(int slot) { Start_spell_name_at(play_w * 3.0f / 4.0f - 2.0f * play_w, 404.0f, slot); }

void Boss_control::End_spell_name(int slot) {
    if (slot < 0 || slot >= Phase_slots) return;
    // For kind 30, ending slot 8 ends slots 10 to 13 as well. The recursion goes one level deep,
    // since none of those is slot 8.
    if (boss_knd == 30 && slot == 8)
        for (int s = 10; s <= 13; ++s) End_spell_name(s);
    Spell_banner_rec& b = banners[static_cast<std::size_t>(slot)];
    b.on = 0;
    b.frame = 0;
    Release_banner_font(b);
}

void Boss_control::Update_spell_names() {
    for (Spell_banner_rec& b : banners) {
        if (b.on == 0) continue;
        const int f = b.frame;
        b.y += static_cast<float>(std::sin(b.angle) * b.rise);
        // The slide in: the size falls by 3.1 a frame, from 155 to 3.1 at frame 49, and the font
        // is remade to follow it. Frame 50 then settles it at 14.
        if (f < 50) {
            b.size = 155.0f - 3.1f * static_cast<float>(f);
            b.x += 2.0f * play_w / 50.0f;
            b.y += static_cast<float>(std::cos(b.angle + Pi) * b.rise);
            Remake_banner_font(b, static_cast<int>(b.size));
        }
        // The speed climbs for 15 frames to 16.8 and falls over the next 30 back to about 0, so
        // the banner comes to rest without a target position. The steps add up to 378, which takes
        // it from y 404 to about 26.
        if (f >= 100 && f < 115)
            b.rise += 1.12f;
        else if (f >= 115 && f < 145)
            b.rise -= 0.56f;
        if (f == 50) {
            b.size = 14.0f;
            Remake_banner_font(b, 14);
        }
        b.frame += 1;
    }
}

// --- ring

void Boss_control::Start_hp_ring() {
    // Mode 1 grows the ring around the boss and then ties it to his hp. The radii must restart
    // from 0 because Update_hp_ring builds them by adding.
    Hp_ring_rec& r = *hp_ring;
    r.on = 1;
    r.mode = 1;
    r.frame = 0;
    r.angle = 0.0;
    r.inner = r.outer = 0.0f;
    r.wobble = 30;
    r.full_radius = 250.0f;
    r.thickness = 105.0f;
    r.Reset_vertices();
}

void Boss_control::Burst_hp_ring() {
    Singleton<Effect_main>::Get().Stop_kind(2);
    Hp_ring_rec& r = *hp_ring;
    // The centre is copied because the boss may move on while the burst plays. The on flag and
    // full_radius are not set here; they stay as Start_hp_ring left them.
    r.centre_x = body1->pos->x;
    r.centre_y = body1->pos->y;
    r.mode = 2;
    r.frame = 0;
    r.inner = r.outer = 0.0f;
    r.angle = 0.0;
    r.thickness = 155.0f;
    r.wobble = 100;
    r.Reset_vertices();
}

void Boss_control::Update_hp_ring() {
    Hp_ring_rec& r = *hp_ring;
    if (r.mode == 1 || r.mode == 2) {
        float cx = 0.0f, cy = 0.0f;
        if (r.mode == 1) {
            cx = body1->pos->x;
            cy = body1->pos->y;
        } else if (r.frame < 50 || aim_target == nullptr) {
            // The burst opens where the boss was and from frame 50 closes in on the aim target.
            // Without a target it stays at the recorded centre.
            cx = r.centre_x;
            cy = r.centre_y;
        } else {
            cx = aim_target->x;
            cy = aim_target->y;
        }
        cx += play_rect->left;
        cy += play_rect->top;
        for (int i = 0; i < 100; ++i) {
            const double s = std::sin(i * Pi / 9.0);
            const double radius = r.wobble * s + ((i % 4 == 1 || i % 4 == 3) ? r.outer : r.inner);
            // The 50 pairs are 1/49 of a turn apart, so pair 49 falls on the angle of pair 0 and
            // closes the ring.
            const double a = r.angle + (i / 2) * 2.0 * Pi / 49.0;
            // Odd vertices lie nearer the centre by the thickness. While the radius is the smaller
            // of the two, the distance is negative and the vertex lands across the centre: 10 -
            // 105 gives -95.
            const double d = radius - r.thickness * (i % 2);
            Vertex2d& v = r.vertices[static_cast<std::size_t>(i)];
            v.x = static_cast<float>(std::cos(a) * d + cx);
            v.y = static_cast<float>(std::sin(a) * d + cy);
        }
    }
    if (r.mode == 1) {
        // In steps of five frames the wobble is gone at frame 45 and the thickness reaches its
        // floor of 40 at frame 105.
        if (r.frame % 5 == 0) {
            r.wobble = std::max(r.wobble - 3, 0);
            r.thickness = std::max(r.thickness - 3.0f, 40.0f);
        }
        if (r.frame < 220) {
            // The spin slows while the ring grows, from 36 degrees a frame at the start to about 3
            // at frame 219.
            r.angle += 2.0 * Pi / (r.frame * 2 * 0.25 + 10.0);
            r.inner += r.full_radius / 220.0f;
            r.outer += r.full_radius / 220.0f;
        } else {
            r.angle += Pi / 30.0;
            // A max_hp of 0 is replaced by 1 to avoid dividing by zero. With 5000 of 10000 hp left
            // the radius is 125.
            const float full = body1->max_hp > 0 ? static_cast<float>(body1->max_hp) : 1.0f;
            r.inner = r.outer = static_cast<float>(body1->hp) * r.full_radius / full;
        }
    } else if (r.mode == 2) {
        if (r.frame >= 100) {
            r.mode = 0;
            r.on = 0;
        } else if (r.frame < 50) {
            if (r.frame % 5 == 0) {
                r.wobble = std::max(r.wobble - 12, 0);
                r.thickness = std::max(r.thickness - 12.0f, 0.0f);
            }
            r.angle += 2.0 * Pi / (2 * r.frame * 0.25 + 10.0);
            // With a full_radius of 250 this adds 10 a frame, so the radius is 500 after frame 49.
            // The second half takes off the same amount and is back at 0 when frame 100 switches
            // the ring off.
            r.inner += r.full_radius / 25.0f;
            r.outer += r.full_radius / 25.0f;
        } else {
            if (r.frame % 5 == 0) {
                if (r.frame < 75) {
                    r.wobble = std::min(r.wobble + 6, 30);
                    r.thickness += 6.0f;
                    // The step at frame 50 lifts the thickness from 35 to 41, which snaps it to
                    // 105. The following steps also end at 105, until the thinning starts at frame
                    // 75.
                    if (r.thickness >= 40.0f) r.thickness = 105.0f;
                } else {
                    r.wobble = std::max(r.wobble - 15, 0);
                    r.thickness = std::max(r.thickness - 15.0f, 0.0f);
                }
            }
            r.angle += 2.0 * Pi / 35.0;
            r.inner -= r.full_radius / 25.0f;
            r.outer -= r.full_radius / 25.0f;
        }
    }
    r.frame += 1;
}

// --- drawing

void Boss_control::Draw_bodies() {
    // Under event 9 a body is drawn again in black over itself. Body 2 comes first, so body 1 lies
    // on top where they overlap.
    const bool dark = Has_event(9);
    const int l = static_cast<int>(play_rect->left), t = static_cast<int>(play_rect->top);
    const int rt = static_cast<int>(play_rect->right), b = static_cast<int>(play_rect->bottom);
    if (body2->state == 1) {
        Gfx_Set_clip(l, t, rt, b);
        Draw_body2();
        if (dark) {
            Gfx_Set_bright(0, 0, 0);
            Draw_body2();
            Gfx_Set_bright(255, 255, 255);
        }
        full_clip();
    }
    if (body1->state == 1 || body1->state == 2) {
        Gfx_Set_clip(l, t, rt, b);
        if (contact_on == 1) {
            const int cx = static_cast<int>(contact_circle.centre->x + play_rect->left);
            const int cy = static_cast<int>(contact_circle.centre->y + play_rect->top);
            const int r = static_cast<int>(contact_circle.r);
            Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(contact_alpha));
            Gfx_Draw_circle(cx, cy, r, rgb(255, 0, 0), 1, 1);
            Gfx_Draw_circle(cx, cy, r, rgb(255, 255, 255), 0, 1);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        }
        Draw_body1();
        if (dark) {
            Gfx_Set_bright(0, 0, 0);
            Draw_body1(true);
            Gfx_Set_bright(255, 255, 255);
        }
        full_clip();
    }
    // Update_phase sets state 2 for a survival phase, and the body then shows as a black shape.
    if (body1->state == 2) {
        Gfx_Set_bright(0, 0, 0);
        Draw_body1(true);
        Gfx_Set_bright(255, 255, 255);
    }
}

void Boss_control::Draw_body1(bool dark_pass) {
    const Boss_body& b = *body1;
    Gfx_Set_sampling(0);
    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(b.alpha));
    const float x = play_rect->left + b.pos->x;
    const float y = play_rect->top + b.pos->y;
    // The sheet holds three rows of four cells, and the column advances after 35 frames. Row 2 at
    // frame 80 gives 8 + 2, cell 10.
    const int sprite = b.anim_row * 4 + (b.frame / 35) % 4;
    if (boss_knd == 8) {
        // Kind 8 has one cycle of eight cells, so its row picks a tilt instead of a sprite row.
        const double tilt = b.anim_row == 1 ? Pi / 8.0 : b.anim_row == 2 ? -Pi / 8.0 : b.angle;
        Gfx_Draw_rotated_f(x, y, 1.0, tilt, cell(dot_cells, (b.frame / 5) % 8), 1, 0);
    } else if (boss_knd == 37 && practice == 0) {
        Effect_main& fx = Singleton<Effect_main>::Get();
        const bool k100 = fx.Is_kind_active(100);
        const int f100 = fx.Get_kind100_frame();
        if (sheet_switch != 0 && (!k100 || f100 >= 200)) {
            Gfx_Draw_rotated_f(x, y, 1.0, 0.0, cell(dot_cells, sprite), 1, 0);
        } else if (k100 && !dark_pass) {
            // Darkens with the effect's age: frame 100 gives 153. The dark pass must not come
            // here, because the brightness reset below would undo the caller's black.
            const int grey = std::clamp(static_cast<int>(255 - 1.02 * f100), 0, 255);
            Gfx_Set_bright(grey, grey, grey);
            Gfx_Draw_rotated_f(x, y, 1.0, 0.0, cell(dot_cells_2, sprite), 1, 0);
            Gfx_Set_bright(255, 255, 255);
        } else {
            Gfx_Draw_rotated_f(x, y, 1.0, 0.0, cell(dot_cells_2, sprite), 1, 0);
        }
    } else {
        Gfx_Draw_rotated_f(x, y, 1.0, 0.0, cell(dot_cells, sprite), 1, 0);
    }
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    configured_sampling();
}

void Boss_control::Draw_body2() {
    const Boss_body& b = *body2;
    Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(b.alpha));
    Gfx_Draw_rotated_f(play_rect->left + b.pos->x, play_rect->top + b.pos->y, 1.0, 0.0,
                       cell(dot_cells_2, b.anim_row * 4 + (b.frame / 35) % 4), 1, 0);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
}

void Boss_control::Draw_zones() {
    if (body1->state != 1) return;
    for (std::size_t z = 0; z < 2; ++z) {
        if (zone_on[z] != 1) continue;
        const Point_obj& c = zone_circle[z];
        const int cx = static_cast<int>(c.centre->x + play_rect->left);
        const int cy = static_cast<int>(c.centre->y + play_rect->top);
        const int r = static_cast<int>(c.r);
        Gfx_Set_blend(GFX_BLEND_ADD, zone_alpha[z]);
        Gfx_Draw_circle(cx, cy, r, z == 0 ? rgb(131, 210, 219) : rgb(210, 131, 219), 1, 1);
        Gfx_Draw_circle(cx, cy, r, rgb(255, 255, 255), 0, 1);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }
}

void Boss_control::Draw_hp_ring() {
    // State 0 is allowed because Update goes on stepping the ring while body 1 is not up. In a
    // survival phase, state 2, the ring stays hidden.
    if (hp_ring->on == 0 || (body1->state != 0 && body1->state != 1)) return;
    Gfx_Set_clip(static_cast<int>(play_rect->left), static_cast<int>(play_rect->top), static_cast<int>(play_rect->right),
                 static_cast<int>(play_rect->bottom));
    const auto& c = Cast(boss_knd).colour;
    Gfx_Set_bright(c[0], c[1], c[2]);
    Gfx_Draw_primitive(hp_ring->vertices.data(), 100, Triangle_strip, ring_texture, 1);
    Gfx_Set_bright(255, 255, 255);
    full_clip();
}

void Boss_control::Draw_spell_names() {
    const auto& c = Cast(boss_knd).colour;
    for (const Spell_banner_rec& b : banners) {
        if (b.on == 0) continue;
        // The banner fades in and gives way to a player near the top of the play area.
        int a = std::min(static_cast<int>(b.frame * 5.1), 255);
        int text_alpha = 255;
        const float py = aim_target != nullptr ? aim_target->y : 440.0f;
        if (py < 100.0f) {
            // The cap falls from 255 at y 100 to 0 at y 30; at y 65 it is 127. It limits the plate
            // and the text alike, but the fade-in applies to the plate alone.
            const int cap = py < 30.0f ? 0 : static_cast<int>(255 - (100.0f - py) * 3.642857);
            a = std::min(a, cap);
            text_alpha = cap;
        }
        Gfx_Set_bright(c[0], c[1], c[2]);
        Gfx_Set_blend(GFX_BLEND_ALPHA, a);
        // The size doubles as the plate's scale: the resting size of 14 gives 1.0.
        Gfx_Draw_rotated_f(play_rect->left + play_w - 120.0f, play_rect->top + b.y, b.size - 13.0f, 0.0, banner_image, 1,
                           0);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
        Gfx_Set_bright(255, 255, 255);
        if (b.frame >= 1) {
            Gfx_Set_blend(GFX_BLEND_ALPHA, text_alpha);
            // The name is data: drawn as it stands, never read as a format.
            Fnt_Draw_text(static_cast<int>(play_rect->left + b.x + 90.0f - static_cast<float>(b.width)),
                          static_cast<int>(play_rect->top + b.y - 7.0f), rgb(220, 220, 220), b.font, b.name.data());
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        }
    }
}

void Boss_control::Draw_hud() {
    const Boss_body& b = *body1;
    // The bar and timer show while the phase runs (2) and during the ending sequence (5), but not
    // during the entry wait.
    if ((b.phase_state != 2 && b.phase_state != 5) || b.state <= 0) return;
    const float left = play_rect->left, top = play_rect->top, right = play_rect->right;
    const float L = play_w - 140.0f;
    const int x0 = static_cast<int>(left + 70.0f);
    const int x1 = static_cast<int>(left + 70.0f + L);
    const int ty = static_cast<int>(top);
    Gfx_Draw_box(x0, ty + 5, x1, ty + 9, rgb(0, 0, 0), 1);
    Gfx_Draw_box(x0, ty + 5, x1, ty + 9, rgb(155, 155, 155), 0);
    const float share = b.max_hp > 0 ? static_cast<float>(std::max(b.hp, 0)) / static_cast<float>(b.max_hp) : 0.0f;
    const int end = static_cast<int>(left + 70.0f + L * share);
    const int shades[4] = {rgb(255, 210, 210), rgb(246, 169, 169), rgb(235, 121, 121), rgb(220, 43, 43)};
    for (int k = 0; k < 4; ++k) Gfx_Draw_line(x0, ty + 5 + k, end, ty + 5 + k, shades[k], 1);
    Gfx_Draw_box(x0, ty + 5, end, ty + 9, rgb(255, 0, 0), 0);

    // Frames become hundredths of a second at 60 frames a second, plus one. 4200 frames give 7001,
    // shown as 70.01, and four digits stop at 99.99.
    const int c = b.time_left * 100 / 60 + 1;
    const int shown = std::min(c, 9999);
    // The warning sounds at whole seconds from 9 down to 1: 540 frames give 901 and pass, while
    // 600 give 1001 and do not. From here on the digits are red, as k is 0.
    if (c >= 2 && c <= 1000 && b.time_left % 60 == 0) Singleton<Sound_control>::Get().Play_se(61, 255);
    const int k = c <= 1000 ? 0 : 255;
    struct Digit {
        float x, y;
        double scale;
        int value;
    };
    const Digit digits[4] = {
        {right - 7.0f, top + 14.0f, 0.6, shown % 10},
        {right - 17.0f, top + 14.0f, 0.6, shown / 10 % 10},
        {right - 35.0f, top + 10.0f, 0.9, shown / 100 % 10},
        {right - 48.0f, top + 10.0f, 0.9, shown / 1000 % 10},
    };
    for (const Digit& d : digits) {
        const int img = digit_cells[static_cast<std::size_t>(d.value)];
        Gfx_Set_bright(0, 0, 0);
        Gfx_Draw_rotated_f(d.x, d.y, d.scale, 0.0, img, 1, 0);
        Gfx_Set_bright(255, k, k);
        Gfx_Draw_rotated_f(d.x, d.y, d.scale, 0.0, img, 1, 0);
    }
    Gfx_Set_bright(255, 255, 255);
    Fnt_Draw_format(static_cast<int>(right - 29.0f), ty + 5, rgb(0, 0, 0), L".");
    Fnt_Draw_format(static_cast<int>(right - 29.0f), ty + 5, rgb(255, k, k), L".");

    if (Is_spell_phase() > 0)
        Fnt_Draw_format_font(static_cast<int>(left + 5.0f), ty + 2, rgb(255, 255, 255), counter_font, L"[%02d/%02d]",
                             spell_count + 1, b.spell_total);
}

void Boss_control::Draw_bonus() {
    if (bonus_show == 0) return;
    const int img = bonus_show_kind == 1 ? bonus_images[0] : bonus_images[1];
    Gfx_Draw_rotated_f(play_rect->left + play_w / 2.0f, play_rect->top + 40.0f, 1.0, 0.0, img, 1, 0);
    Fnt_Draw_format_font(static_cast<int>(play_rect->left + 120.0f), static_cast<int>(play_rect->top + 60.0f),
                         rgb(255, 255, 255), bonus_font, L"＋%d", bonus_show_amount);
    // The display counts its own draws and switches itself off after 200 of them. Award_bonus
    // starts it again from 0.
    bonus_show_frame += 1;
    if (bonus_show_frame >= 200) {
        bonus_show = 0;
        bonus_show_frame = 0;
    }
}

void Boss_control::Draw_marker() {
    for (const Boss_body* b : {body1.get(), body2.get()}) {
        if (b->state != 1) continue;
        // The clip is open down to the screen's bottom, because the marker sits on the lower edge
        // of the play area and may reach below it.
        Gfx_Set_clip(static_cast<int>(play_rect->left), 0, static_cast<int>(play_rect->right), 480);
        Gfx_Draw_rotated_f(play_rect->left + b->pos->x, play_rect->bottom, 1.0, 0.0, marker_image, 1, 0);
        full_clip();
    }
}
