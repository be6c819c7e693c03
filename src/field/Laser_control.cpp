/*
 * Moves, culls and draws a pool of lasers, each a picture stretched over a turned rectangle. A
 * caller spawns a slot and then sets its record through Get_laser. Update places the centre,
 * either on a circle about an anchor or along a heading, and builds two quads from it, one to show
 * and one for hits. Draw reads the quad that the last Update built, so Update must run between a
 * spawn and Draw. Both loops stop at highest_used.
 */
#include "field/Laser_control.h"

#include <algorithm>
#include <cmath>

#include "core/m_ASync.h"
#include "field/Fresh_record.h"
#include "field/P_Bullet.h"
#include "field/Pool_draw.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"

namespace {

constexpr double kPi = Pool_pi;

}  // namespace

// Maps r from 0..10000 onto -155..155: 0 gives -155, 5000 gives 0, and 10000 would give 156, which
// the last line cuts to 155. While loads are pending it returns 0 and draws no number from the
// generator.
int Rand_sym_155() {
    if (Singleton<m_ASync>::Get().loads_pending) return 0;
    const int r = Rnd_Get(10000);
    int v = -155 + r * 311 / 10000;
    return v > 155 ? 155 : v;
}

// The point (cx, cy) is the centre, not the tail. At the origin with angle 0, w 2 and l 10, the
// corners are (-5, 1), (5, 1), (5, -1) and (-5, -1), and Draw relies on that order.
void Laser_shape(Quad_shape& q, float cx, float cy, double angle, float w, float l) {
    const double dx = std::cos(angle), dy = std::sin(angle);
    const double nx = std::cos(angle + kPi / 2), ny = std::sin(angle + kPi / 2);
    const double hw = w / 2.0, hl = l / 2.0;
    q.p[0] = {static_cast<float>(cx + hw * nx - hl * dx), static_cast<float>(cy + hw * ny - hl * dy)};
    q.p[1] = {static_cast<float>(cx + hw * nx + hl * dx), static_cast<float>(cy + hw * ny + hl * dy)};
    q.p[2] = {static_cast<float>(cx - hw * nx + hl * dx), static_cast<float>(cy - hw * ny + hl * dy)};
    q.p[3] = {static_cast<float>(cx - hw * nx - hl * dx), static_cast<float>(cy - hw * ny - hl * dy)};
}

Laser_control::Laser_control(Area_rect* rect)
    : play_rect(rect),
      play_w(rect ? rect->right - rect->left : 0.0f),
      play_h(rect ? rect->bottom - rect->top : 0.0f) {}

Laser_control::~Laser_control() = default;

Laser_rec& Laser_control::Outside(int i) {
    Sys_Print_debug(L"Laser_control::Get_laser: slot %d is outside the pool of %d\n", i,
                    static_cast<int>(lasers.size()));
    return Make_fresh(*stand_in);
}

int Laser_control::Find_free_slot() {
    for (std::size_t i = 0; i < lasers.size(); ++i) {
        if (lasers[i]->active == 0) {
            if (static_cast<int>(i) >= highest_used) highest_used = static_cast<int>(i);
            return static_cast<int>(i);
        }
    }
    lasers.push_back(std::make_unique<Laser_rec>());
    highest_used = static_cast<int>(lasers.size()) - 1;
    return highest_used;
}

// Clears what the last laser in the slot left behind. It does not write speed, angle2 or
// turn_divisor, so a caller that needs them must set them.
int Laser_control::Spawn() {
    const int i = Find_free_slot();
    Laser_rec& l = Get_laser(i);
    l.pos->x = l.pos->y = 0.0f;
    l.vel->x = l.vel->y = 0.0f;
    l.active = 1;
    l.frame = 0;
    l.draw_mode = 0.0f;
    l.alpha = 255.0f;
    l.angle = 0.0;
    l.colour = 0;
    l.grace = 0;
    l.graphic = 3;
    l.is_protected = 0;
    l.state = 0;
    l.hit_ratio = 0.5f;
    l.hits_on = 1;
    l.aux0 = 0;
    l.width = 1.0f;
    l.length = 1.0f;
    l.move_angle = 0.0;
    l.use_move_angle = 0;
    l.aux1 = l.aux2 = l.aux3 = 0;
    l.grazed = 0;
    l.orbit = 0;
    l.anchor_x = l.anchor_y = 0.0f;
    l.orbit_angle = 0.0;
    l.orbit_radius = 0.0f;
    l.value = 10000;
    l.burst_mark = 0;
    l.colour_override = -1;
    l.kind = 0;
    l.step = 0;
    return i;
}

int Laser_control::Spawn_graphic(int graphic) {
    const int i = Spawn();
    Get_laser(i).graphic = graphic;
    return i;
}

int Laser_control::Spawn_at(float x, float y, double angle, float width, float length) {
    const int i = Spawn();
    Laser_rec& l = Get_laser(i);
    l.pos->x = x;
    l.pos->y = y;
    l.angle = angle;
    l.width = width;
    l.length = length;
    l.hit_ratio = 0.6f;
    return i;
}

void Laser_control::Set_damage_colour(int i) {
    Laser_rec& l = Get_laser(i);
    l.colour = P_Bullet::Damage_colour(l.value);
}

// Keeps the records, so held references stay valid and the slots are reused, whereas Clear frees
// them.
void Laser_control::Deactivate_all() {
    for (auto& l : lasers) l->active = 0;
}

void Laser_control::Remove(int i) {
    Get_laser(i).active = 0;
    if (i != highest_used) return;
    int k = i - 1;
    while (k >= 0 && lasers[static_cast<std::size_t>(k)]->active == 0) --k;
    highest_used = k;
}

void Laser_control::Update() {
    for (int i = 0; i <= highest_used; ++i) {
        Laser_rec& l = *lasers[static_cast<std::size_t>(i)];
        if (l.active != 1) continue;
        Wrap_angle(l.angle);
        Wrap_angle(l.move_angle);
        Wrap_angle(l.orbit_angle);
        Wrap_angle(l.angle2);
        // An anchored laser ignores speed and vel: its centre sits on the circle, so anchor (100,
        // 100), radius 50 and angle 0 give (150, 100). Unless use_move_angle is set, it also
        // points outward.
        if (l.orbit) {
            l.pos->x = static_cast<float>(l.anchor_x + std::cos(l.orbit_angle) * l.orbit_radius);
            l.pos->y = static_cast<float>(l.anchor_y + std::sin(l.orbit_angle) * l.orbit_radius);
            if (!l.use_move_angle) l.angle = l.orbit_angle;
        } else {
            const double a = l.use_move_angle == 1 ? l.move_angle : l.angle;
            l.pos->x += static_cast<float>(std::cos(a) * l.speed);
            l.pos->y += static_cast<float>(std::sin(a) * l.speed);
            l.pos->x += l.vel->x;
            l.pos->y += l.vel->y;
        }
        Laser_shape(*l.draw_quad, l.pos->x, l.pos->y, l.angle, l.width, l.length);
        // Routines set negative widths and lengths; the drawn picture mirrors, but the hit test needs its
        // corners in one winding, so the hit shape is built from the magnitudes.
        Laser_shape(*l.hit_quad, l.pos->x, l.pos->y, l.angle, std::fabs(l.width * l.hit_ratio),
                    std::fabs(l.length * l.hit_ratio));
        // The test looks at the centre alone, whatever the laser's length. Remove clears only a
        // flag, so l stays usable below, and the loop rereads the mark that Remove may lower.
        if (l.frame >= l.grace && !l.is_protected) {
            const float x = l.pos->x, y = l.pos->y;
            if (x < -100.0f || y < -100.0f || x > play_w + 100.0f || y > play_h + 100.0f) Remove(i);
        }
        l.frame += 1;
    }
}

namespace {

// Routines let a laser's alpha run below 0 (a fade nothing stops) or above 255; the blend takes the
// nearest value it can show, and a far-off float never reaches the conversion to int.
int Blend_alpha(float alpha) { return static_cast<int>(std::clamp(alpha, 0.0f, 255.0f)); }

}  // namespace

void Laser_control::Draw() {
    const float left = play_rect ? play_rect->left : 0.0f;
    const float top = play_rect ? play_rect->top : 0.0f;
    Clip_to(play_rect);
    // Corner order decides how the picture lies: 0, 3, 2, 1 starts with the edge across the width,
    // and 0, 1, 2, 3 with the edge along the length.
    auto quad = [&](const Quad_shape& q, int a, int b, int c, int d, int pic) {
        Gfx_Draw_quad(q.p[a].x + left, q.p[a].y + top, q.p[b].x + left, q.p[b].y + top, q.p[c].x + left,
                      q.p[c].y + top, q.p[d].x + left, q.p[d].y + top, pic, 1);
    };
    for (int i = 0; i <= highest_used; ++i) {
        Laser_rec& l = *lasers[static_cast<std::size_t>(i)];
        if (l.active <= 0) continue;
        // The override is written into colour itself, so the earlier colour does not come back
        // when the override is later set to -1.
        if (l.colour_override != -1) l.colour = l.colour_override;
        const Quad_shape& q = *l.draw_quad;
        if (l.draw_mode == 1.0f)
            Gfx_Set_blend(GFX_BLEND_ADD, Blend_alpha(l.alpha));
        else if (l.draw_mode == 2.0f)
            Gfx_Set_blend(GFX_BLEND_ALPHA, Blend_alpha(l.alpha));
        else if (l.draw_mode == 3.0f) {
            // Mode 3 draws twice: an additive pass of random strength flickers under the normal
            // picture, which follows at alpha 200. Graphic 0 borrows picture 18 for the first
            // pass.
            Gfx_Set_blend(GFX_BLEND_ADD, 100 + Rand_sym_155());
            if (l.graphic == 0)
                quad(q, 0, 1, 2, 3, Bullet_picture(18, l.colour));
            else
                quad(q, 0, 3, 2, 1, Bullet_picture(l.graphic, l.colour));
            Gfx_Set_blend(GFX_BLEND_ALPHA, 200);
        } else if (l.draw_mode == 4.0f)
            Gfx_Set_blend(GFX_BLEND_INVSRC_DEST, Blend_alpha(l.alpha));
        // Graphic 61 sets its own blend here, whatever the draw mode chose above.
        if (l.graphic == 61) {
            Gfx_Set_blend(GFX_BLEND_INVSRC_DEST, 255);
            quad(q, 0, 1, 2, 3, Bullet_picture(61, l.colour));
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        } else {
            quad(q, 0, 3, 2, 1, Bullet_picture(l.graphic, l.colour));
        }
        if (l.draw_mode != 0.0f) Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }
    Clip_reset();
}

void Laser_control::Clear() {
    lasers.clear();
    highest_used = -1;  // nothing left to scan
}
