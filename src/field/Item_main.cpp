/*
 * Runs a pool of pick-ups in reused records: Spawn fills a free slot, Update moves the item by
 * launch, fall or pull toward the ship, and Draw shows it, usually over a turning glow. Update and
 * Draw stop at highest_used, so Spawn raises that mark and Remove lowers it, and no live item may
 * sit above it. The ship position and the bounds are borrowed pointers, and a null one has a fixed
 * fallback.
 */
#include "field/Item_main.h"

#include <algorithm>
#include <cmath>

#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "field/Fresh_record.h"
#include "field/Pool_draw.h"
#include "core/Random.h"

namespace {
constexpr double kPi = 3.141592653589;
constexpr double kTwoPi = 6.283185307178;
}  // namespace

// Frees the old records and hit circle, so references and pointers taken from them dangle after a
// Reset.
void Item_main::Make_records() {
    items.clear();
    for (int i = 0; i < 100; ++i) items.push_back(std::make_unique<Item_rec>());
    hit_circle = std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f);
    highest_used = -1;
}

void Item_main::Set_up() {
    Make_records();
    screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f, 0.0);
    bounds = screen_rect.get();
}

void Item_main::Load_images() {
    const wchar_t* paths[9] = {L"dat/img/etc/item_00.png", L"dat/img/etc/item_01.png", L"dat/img/etc/item_02.png",
                               L"dat/img/etc/item_03.png", L"dat/img/etc/item_04.png", L"dat/img/etc/item_05.png",
                               L"dat/img/etc/item_06.png", L"dat/img/etc/item_07.png", L"dat/img/etc/item_08.png"};
    for (int i = 0; i < 9; ++i) images[static_cast<std::size_t>(i)] = Gfx_Load_image(paths[i], 0);
    // Index 9 stays at -1. Index 10 belongs to no kind: it is the glow that Draw puts under each
    // item except kind 6.
    images[10] = Gfx_Load_image(L"dat/img/etc/item_10.png", 0);
}

void Item_main::Reset() { Make_records(); }

void Item_main::Bind(Area_rect* play_rect) {
    if (!screen_rect) screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f, 0.0);
    bounds = play_rect ? play_rect : screen_rect.get();
}

// Takes the lowest inactive slot but does not claim it, so two calls without setting active give
// the same index.
int Item_main::Find_free_slot() {
    for (std::size_t i = 0; i < items.size(); ++i)
        if (!items[i]->active) return static_cast<int>(i);
    items.push_back(std::make_unique<Item_rec>());
    return static_cast<int>(items.size()) - 1;
}

void Item_main::Spawn(float x, float y, const int* kinds, int count) {
    for (int n = 0; n < count; ++n) {
        const int kind = kinds[n];
        if (kind == -1) continue;
        // Only kinds with a picture exist; anything else from a table would be drawn from outside it.
        if (kind < 0 || kind > 8) continue;
        const int i = Find_free_slot();
        Item_rec& it = *items[static_cast<std::size_t>(i)];
        it.x = x;
        it.y = y;
        it.vx = 0.0f;
        it.vy = 0.0f;
        it.launch_speed = 5.0f + Rand_sym_float(1.0f);
        // With y growing downward, -pi/2 is straight up. The count includes skipped entries, so
        // {-1, 3} with a count of 2 still gives its one item a random tilt.
        it.launch_angle = count == 1 ? -kPi / 2 : -kPi / 2 + Rand_sym_double(kPi / 6);
        it.spin_angle = 0.0;
        it.scale = 1.0;
        it.age = 0;
        it.kind = kind;
        it.attraction = 0;
        it.active = 1;
        it.hover_frames = 0;
        if (i > highest_used) highest_used = i;
    }
}

Item_rec& Item_main::Outside(int i) {
    Sys_Print_debug(L"Item_main::Get_item: slot %d is outside the pool of %d\n", i, static_cast<int>(items.size()));
    return Make_fresh(stand_in);
}

// With slots 0, 3 and 7 live, removing 7 walks the mark down to 3, while removing 3 leaves it at 7
// and the loops skip the gap.
void Item_main::Remove(int i) {
    Get_item(i).active = 0;
    if (i != highest_used || i < 0) return;
    int k = i - 1;
    while (k >= 0 && !items[static_cast<std::size_t>(k)]->active) --k;
    highest_used = k;
}

Point_obj* Item_main::Make_hit_circle(int i) {
    Item_rec& it = Get_item(i);
    // Each call frees the circle the last one returned, so finish with one result before asking
    // for the next.
    hit_circle = std::make_unique<Point_obj>(it.x, it.y, 10.0f);
    return hit_circle.get();
}

void Item_main::Set_attract(int i, int flag) {
    Item_rec& it = Get_item(i);
    // State 2 is final, and kind 6 is left to Update, which sends it to the ship by age.
    if (it.attraction == 2 || it.kind == 6) return;
    it.attraction = flag ? 1 : 0;
}

void Item_main::Update() {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const float f = up.Value(up.item_speed);
    const bool slow_below_ship = up.Get_flag(42) != 0;
    const bool hover = up.Get_flag(41) != 0;
    const float ship_x = ship_pos ? ship_pos->x : 0.0f;
    const float ship_y = ship_pos ? ship_pos->y : 0.0f;
    const float bottom = bounds ? bounds->bottom : 480.0f;
    for (int i = 0; i <= highest_used; ++i) {
        Item_rec& it = *items[static_cast<std::size_t>(i)];
        if (!it.active) continue;
        it.vy += 0.07f;
        // With f at 1 the fall gains 0.07 a frame and reaches 1.85 on the 27th, while a launch
        // speed of 5 runs out after about 50 frames.
        if (it.vy >= 1.85f * f) it.vy = 1.85f * f;
        it.launch_speed = std::clamp(it.launch_speed - 0.1f, 0.0f, 10.0f);
        // A tenth of a turn a frame makes three whole turns at age 30, so the item comes to rest
        // upright.
        if (it.age <= 30) it.spin_angle = it.age * 0.6283185307178;
        if (it.kind == 6 && it.age >= 40) it.attraction = 2;
        if (slow_below_ship && it.y >= ship_y && it.vy >= 1.25f * f) it.vy = 1.25f * f;
        if (hover) {
            // Near the bottom an item may hang for 60 frames in all; otherwise the fall is set
            // straight to the cap, replacing the speed worked out above.
            if (it.y >= bottom - 30.0f && it.hover_frames < 60) {
                it.vy = 0.0f;
                it.hover_frames += 1;
            } else {
                it.vy = 1.85f * f;
            }
        }
        while (it.launch_angle > kTwoPi) it.launch_angle -= kTwoPi;
        while (it.launch_angle < 0.0) it.launch_angle += kTwoPi;
        // The launch arc plays for 30 frames even for an attracted item; after that the pull
        // replaces launch and fall.
        if (it.attraction == 0 || it.age < 30) {
            it.x += static_cast<float>(std::cos(it.launch_angle) * it.launch_speed);
            it.y += static_cast<float>(std::sin(it.launch_angle) * it.launch_speed);
            it.x += it.vx;
            it.y += it.vy;
        }
        if (it.age >= 30 && (it.attraction == 1 || it.attraction == 2)) {
            double a = std::atan2(ship_y - it.y, ship_x - it.x);
            if (it.kind == 6) {
                // From age 40 to 49 kind 6 stands still, since neither branch moves it; then its
                // step is half its age, 25 px at age 50 and growing.
                if (it.age >= 50) {
                    it.launch_angle = 0.0;
                    it.x += static_cast<float>(std::cos(a) * it.age * 0.5);
                    it.y += static_cast<float>(std::sin(a) * it.age * 0.5);
                }
            } else {
                while (a < 0.0) a += kTwoPi;
                while (a >= kTwoPi) a -= kTwoPi;
                const double s = it.attraction == 1 ? 4.0 : 8.0;
                it.x += static_cast<float>(std::cos(a) * s);
                it.y += static_cast<float>(std::sin(a) * s);
            }
        }
        if (it.y > bottom + 30.0f) Remove(i);
        it.age += 1;
    }
}

void Item_main::Draw() {
    const float left = bounds ? bounds->left : 0.0f;
    const float top = bounds ? bounds->top : 0.0f;
    Clip_to(bounds);
    for (int i = 0; i <= highest_used; ++i) {
        Item_rec& it = *items[static_cast<std::size_t>(i)];
        if (!it.active) continue;
        const bool bright_kind = it.kind == 3 || it.kind == 4 || it.kind == 5;
        const float sx = it.x + left, sy = it.y + top;
        Gfx_Set_blend(GFX_BLEND_ADD, bright_kind ? 200 : 150);
        if (it.kind != 6) {
            switch (it.kind) {
                case 0: case 1: Gfx_Set_bright(170, 40, 40); break;
                case 2: case 7: Gfx_Set_bright(40, 40, 160); break;
                case 3: Gfx_Set_bright(20, 100, 50); break;
                case 4: Gfx_Set_bright(150, 70, 150); break;
                case 5: Gfx_Set_bright(140, 140, 20); break;
                default: break;
            }
            const bool big = it.kind == 1 || it.kind == 3 || it.kind == 4 || it.kind == 5 || it.kind == 7;
            double scale = it.scale * (big ? 1.3 : 0.8);
            if (it.age < 30) scale *= it.age / 30.0;
            // The slot number offsets the angle so that neighbouring slots do not turn in step;
            // age adds a turn every 150 frames.
            const double angle = i * kPi / 5 + it.spin_angle + it.age * kPi / 75;
            Gfx_Draw_rotated_f(sx, sy, scale, angle, images[10], 1, 0);
            Gfx_Set_bright(255, 255, 255);
        }
        Gfx_Set_blend(GFX_BLEND_ALPHA, bright_kind ? 250 : 220);
        const int pic = it.kind >= 0 && it.kind < 11 ? images[static_cast<std::size_t>(it.kind)] : -1;
        Gfx_Draw_rotated_f(sx, sy, it.scale, it.spin_angle, pic, 1, 0);
        Gfx_Set_blend(GFX_BLEND_NONE, 0);
    }
    Clip_reset();
}
