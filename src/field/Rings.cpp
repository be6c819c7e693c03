/*
 * Grows, fades and draws expanding rings of two sorts: a single ring restarted by Start, and a
 * pool of small ones filled by Add_ring. Both age by one per Grow call, spread quickly at first
 * and then slower, and end once their age has passed 60. Draw_ring serves both and takes centres
 * relative to the play rectangle, which Reset supplies. Pool slots are reused, and ring_count
 * bounds the walks over them.
 */
#include <cmath>

#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "field/Delete_en.h"
#include "field/Pool_draw.h"
#include "field/Rensa_en.h"

namespace {
constexpr double kPi = 3.141592653589;
}

void Draw_ring(const Point_obj& c, int age, int tint_r, int tint_g, int tint_b, int image, int blend_mode,
               const Area_rect* rect) {
    const float left = rect ? rect->left : 0.0f;
    const float top = rect ? rect->top : 0.0f;
    Clip_to(rect);
    // Opacity falls from 130 at age 0 to 8 at age 61, the highest age an active ring reaches, so
    // it stays above zero.
    Gfx_Set_blend(blend_mode, 130 - 2 * age);
    const float sx = c.centre->x + left, sy = c.centre->y + top;
    Gfx_Draw_circle(static_cast<int>(sx), static_cast<int>(sy), static_cast<int>(c.r), Gfx_Make_color(150, 150, 150),
                    1, 1);
    // Set after the disc so that only the two pictures take the tint. Brightness and blend outlast
    // this call, hence the resets below.
    Gfx_Set_bright(tint_r, tint_g, tint_b);
    const double scale = c.r / 60.0;
    Gfx_Draw_rotated_f(sx, sy, scale, age * kPi / 10, image, 1, 0);
    Gfx_Draw_rotated_f(sx, sy, scale, -age * kPi / 10, image, 1, 0);
    Gfx_Set_bright(255, 255, 255);
    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Clip_reset();
}

Delete_en::Delete_en()
    : circle(std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f)), image(Gfx_Load_image(L"dat/img/eff/del_en_01.png", 0)) {}

void Delete_en::Reset(Area_rect* rect) {
    play_rect = rect;
    circle = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);
    active = 0;
    age = 0;
}

void Delete_en::Start(float x, float y, int red, int blue) {
    circle = std::make_unique<Point_obj>(x, y, 0.0f);
    tint_r = red;
    tint_g = 0;
    tint_b = blue;
    active = 1;
    age = 0;
}

void Delete_en::Grow() {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const float f = up.Value(up.ring_growth);
    // Over a ring's life the steps add up to 67.5 times f: 10 x 3.5, 30 x 0.75 and 20 x 0.5.
    if (age <= 9) circle->r += 3.5f * f;
    else if (age <= 39) circle->r += 0.75f * f;
    else if (age <= 59) circle->r += 0.5f * f;
    if (age > 60) {
        active = 0;
        age = 0;
    }
    age += 1;
}

void Delete_en::Draw() const {
    if (!active) return;
    Draw_ring(*circle, age, tint_r, tint_g, tint_b, image, GFX_BLEND_ADD, play_rect);
}

Rensa_en::Rensa_en() : image(Gfx_Load_image(L"dat/img/eff/del_en_01.png", 0)) {}

void Rensa_en::Reset(Area_rect* rect) {
    rings.clear();
    ring_count = 0;
    play_rect = rect;
}

int Rensa_en::Find_free_slot() {
    int slot = -1;
    for (std::size_t i = 0; i < rings.size(); ++i) {
        if (!rings[i]->active) {
            slot = static_cast<int>(i);
            break;
        }
    }
    if (slot < 0) {
        rings.push_back(std::make_unique<Rensa_ring_rec>());
        slot = static_cast<int>(rings.size()) - 1;
    }
    // ring_count is one past the highest slot handed out since Reset. It does not shrink when
    // rings end, so Grow and Draw skip idle slots below it.
    if (ring_count <= slot) ring_count = slot + 1;
    return slot;
}

void Rensa_en::Add_ring(float x, float y) {
    // The radius is not set here: a new record starts at 0 and Remove_ring returns a used one to
    // 0, so a slot must be freed through Remove_ring.
    Rensa_ring_rec& r = *rings.at(static_cast<std::size_t>(Find_free_slot()));
    r.active = 1;
    r.circle->centre->x = x;
    r.circle->centre->y = y;
    r.age = 0;
    r.tint_r = r.tint_g = r.tint_b = 0;
}

void Rensa_en::Remove_ring(int i) {
    if (i < 0 || static_cast<std::size_t>(i) >= rings.size()) {
        Sys_Print_debug(L"Rensa_en::Remove_ring: slot %d is outside the pool of %d\n", i,
                        static_cast<int>(rings.size()));
        return;
    }
    Rensa_ring_rec& r = *rings[static_cast<std::size_t>(i)];
    r.active = 0;
    r.age = 0;
    r.circle->centre->x = r.circle->centre->y = 0.0f;
    r.circle->r = 0.0f;
    r.tint_r = r.tint_g = r.tint_b = 0;
}

void Rensa_en::Grow() {
    for (int i = 0; i < ring_count; ++i) {
        Rensa_ring_rec& r = *rings[static_cast<std::size_t>(i)];
        if (!r.active) continue;
        if (r.age <= 9) r.circle->r += 1.5f;
        else if (r.age <= 39) r.circle->r += 0.3f;
        else if (r.age <= 59) r.circle->r += 0.25f;
        if (r.age <= 60) r.age += 1;
        else Remove_ring(i);
    }
}

void Rensa_en::Draw() const {
    for (int i = 0; i < ring_count; ++i) {
        const Rensa_ring_rec& r = *rings[static_cast<std::size_t>(i)];
        if (!r.active) continue;
        Draw_ring(*r.circle, r.age, r.tint_r, r.tint_g, r.tint_b, image, GFX_BLEND_ALPHA, play_rect);
    }
}
