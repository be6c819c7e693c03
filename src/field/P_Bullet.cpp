/*
 * Keeps a bullet pool and the firing of its two variants, one of which records an owner for each
 * bullet. Firing takes the lowest free slot and rewrites its handle and record; Update moves, ages
 * and culls live bullets; Draw shows them in two passes; other methods remove them or turn them
 * into items. Update and Draw stop at highest_used, so no live bullet may sit above it. A found
 * slot must be fired before the next search, because finding it does not mark it active.
 */
#include "field/P_Bullet.h"

#include <cmath>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "field/Fresh_record.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "field/Item_main.h"
#include "field/Pool_draw.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

constexpr double kPi = Pool_pi;
constexpr double kTwoPi = Pool_two_pi;

void reset_record(Bullet_rec& b, float x, float y, double angle, float speed, int graphic) {
    // New pos and vel objects replace the old ones, so a pointer kept to either from the slot's
    // last bullet dangles. The owner is not reset here.
    b.pos = std::make_unique<Float_pair>(Float_pair{x, y});
    b.vel = std::make_unique<Float_pair>();
    b.active = 1;
    b.frame = 0;
    b.draw_mode = 0.0f;
    b.alpha = 255.0f;
    b.angle = angle;
    b.speed = speed;
    b.scale = 1.0;
    b.radius = -1.0f;
    b.colour = 0;
    b.grace = 0;
    b.graphic = graphic;
    b.is_protected = 0;
    b.state = 0;
    b.kind = 0;
    b.value = 10000;
    b.move_angle = 0.0;
    b.use_move_angle = 0;
    b.work3 = b.work4 = b.work5 = 0.0f;
    b.grazed = 0;
    b.multi_graze = 0;
    b.hit_mark = 0;
    b.can_hit = 1;
    b.grazed_frames = 0;
    b.colour_override = -1;
    b.frozen = 0;
    b.frozen_colour = 0;
    b.spare[0] = b.spare[1] = b.spare[2] = 0;
    b.half_speed = 0;
}

}  // namespace

void Bullet_obj::Fire(float x, float y, double angle, float speed, int graphic) {
    reset_record(*rec, x, y, angle, speed, graphic);
    spare = 0;
    spin_mode = 0;
    spin_speed = 1.0f;
    spin_angle = 0.0;
    fixed_draw_angle = 0;
    draw_angle = 0.0;
}

void Bullet_obj::Reset_graphic(int graphic) { Fire(0.0f, 0.0f, 0.0, 0.0f, graphic); }

P_Bullet::P_Bullet(int cap, Area_rect* rect)
    : play_rect(rect),
      play_w(rect ? rect->right - rect->left : 0.0f),
      play_h(rect ? rect->bottom - rect->top : 0.0f),
      hit_circle(std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f)),
      capacity(cap) {
    // Bullets may go 50 px past each edge before Update removes them. With a null rectangle the
    // sizes are 0, and only 50 px about the origin remains.
    cull_rect = Area_rect(-50.0f, -50.0f, play_w + 50.0f, play_h + 50.0f, 0.0);
    for (int i = 0; i < cap; ++i) {
        auto b = std::make_unique<Bullet_obj>();
        b->Fire(0.0f, 0.0f, 0.0, 0.0f, 0);
        b->rec->active = 0;
        bullets.push_back(std::move(b));
    }
    // Graphics not listed below keep 3, such as graphic 2. A listed number must lie inside the
    // table, for the loop that fills it does not check.
    radius_table.fill(3.0f);
    struct Row {
        float r;
        std::initializer_list<int> graphics;
    };
    const Row rows[] = {
        {8.0f, {0, 1, 9, 10, 14}},
        {2.5f, {3, 12, 18, 33, 84, 85}},
        {4.0f, {4, 13, 16, 21}},
        {3.5f, {5, 17}},
        {20.0f, {6, 24, 25, 26, 27, 39, 41, 43, 44, 45, 46, 47, 48, 63, 70}},
        {1.5f, {7, 8, 15, 20}},
        {32.0f, {11, 66}},
        {17.0f, {19}},
        {40.0f, {22, 23, 36, 64, 67}},
        {34.0f, {29}},
        {0.0f, {35}},
        {5.0f, {49}},
        {100.0f, {50}},
        {175.0f, {54}},
        {30.0f, {58, 59, 60, 71, 75}},
        {25.0f, {65}},
        {50.0f, {73}},
        {15.0f, {74}},
        {2.0f, {82}},
    };
    for (const Row& row : rows)
        for (int g : row.graphics) radius_table[static_cast<std::size_t>(g)] = row.r;
}

P_Bullet::~P_Bullet() = default;

Bullet_obj& P_Bullet::Outside(int i) {
    Sys_Print_debug(L"P_Bullet::Get_bullet: slot %d is outside the pool of %d\n", i,
                    static_cast<int>(bullets.size()));
    // The handle's record keeps its address too: callers hold it through Rec.
    std::unique_ptr<Bullet_rec> rec = std::move(stand_in->rec);
    // Remaking the handle destroys whatever it owns, so the record is moved out first, put back
    // into the new handle, and then remade in its own place.
    Make_fresh(*stand_in).rec = std::move(rec);
    Make_fresh(*stand_in->rec);
    return *stand_in;
}

// Searches the whole pool, not just up to the mark, and grows it by one when full. Handles are
// held by pointer, so growth leaves references to them valid.
int P_Bullet::Find_free_slot() {
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        if (bullets[i]->rec->active == 0) {
            if (static_cast<int>(i) >= highest_used) highest_used = static_cast<int>(i);
            return static_cast<int>(i);
        }
    }
    auto b = std::make_unique<Bullet_obj>();
    b->Fire(0.0f, 0.0f, 0.0, 0.0f, 0);
    bullets.push_back(std::move(b));
    capacity += 1;
    highest_used = static_cast<int>(bullets.size()) - 1;
    return highest_used;
}

// Only removing the top bullet moves the mark. With slots 0, 2 and 5 live, removing 5 lowers it to
// 2, and removing 2 instead leaves it at 5; with none left it becomes -1.
void P_Bullet::Lower_highest(int removed) {
    if (removed != highest_used || !In_pool(removed)) return;
    int i = removed - 1;
    while (i >= 0 && bullets[static_cast<std::size_t>(i)]->rec->active == 0) --i;
    highest_used = i;
}

bool P_Bullet::Remove_unless_protected(int i) {
    Bullet_rec& b = Rec(i);
    if (!In_pool(i) || b.is_protected) return false;
    b.active = 0;
    Lower_highest(i);
    return true;
}

void P_Bullet::Remove(int i) {
    Rec(i).active = 0;
    Lower_highest(i);
}

void P_Bullet::Update() {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const bool regraze = up.Get_flag(40) != 0;
    for (int i = 0; i <= highest_used; ++i) {
        Bullet_obj& h = *bullets[static_cast<std::size_t>(i)];
        Bullet_rec& b = *h.rec;
        // A frozen bullet does not move, age or spin here, and is not culled.
        if (b.active != 1 || b.frozen) continue;
        Wrap_angle(b.angle);
        Wrap_angle(b.move_angle);
        const float k = b.half_speed == 1 ? 0.5f : 1.0f;
        const double a = b.use_move_angle == 1 ? b.move_angle : b.angle;
        b.pos->x += static_cast<float>(std::cos(a)) * b.speed * k;
        b.pos->y += static_cast<float>(std::sin(a)) * b.speed * k;
        b.pos->x += b.vel->x * k;
        b.pos->y += b.vel->y * k;
        if (h.spin_mode == 1) h.spin_angle += h.spin_speed * 0.12566370614356;
        if (h.spin_mode == 2) h.spin_angle -= h.spin_speed * 0.12566370614356;
        b.frame += 1;
        // With flag 40 on, the graze mark is cleared on the tenth update after it was set; without
        // the flag the mark stays and only the counter runs.
        if (b.grazed) {
            b.grazed_frames += 1;
            if (regraze && b.grazed_frames >= 10) {
                b.grazed = 0;
                b.grazed_frames = 0;
            }
        }
        // Grace lets a bullet start outside the rectangle, since it is not tested until frame
        // reaches that count.
        if (b.frame >= b.grace && !cull_rect.Contains(b.pos->x, b.pos->y)) Remove(i);
    }
}

// Tests run from high to low, so the first match is the highest step reached: 70000 gives 1, 69999
// gives 6, and the default 10000 gives 3. Laser_control uses the same steps.
int P_Bullet::Damage_colour(int value) {
    if (value >= 100000) return 0;
    if (value >= 80000) return 2;
    if (value >= 70000) return 1;
    if (value >= 60000) return 6;
    if (value >= 50000) return 5;
    if (value >= 40000) return 4;
    return 3;
}

void P_Bullet::Set_damage_colour(int i) {
    Bullet_rec& b = Rec(i);
    b.colour = Damage_colour(b.value);
}

// Leaves the bullet active; the callers remove it afterwards. The vanish effect gets the direction
// the bullet was moving in, by the same choice of angle as in Update.
void P_Bullet::Convert_effects(int i) {
    Bullet_rec& b = Rec(i);
    Singleton<Sound_control>::Get().Play_se(52, 255);
    const int kinds[1] = {6};
    Singleton<Item_main>::Get().Spawn(b.pos->x, b.pos->y, kinds, 1);
    Singleton<Effect_main>::Get().Enter_vanish(b.pos->x, b.pos->y, b.use_move_angle == 1 ? b.move_angle : b.angle,
                                               b.speed, 1.0f);
}

void P_Bullet::Convert_to_item(int i) {
    // No bullet there: a debug line, and no item or sound from nothing.
    if (!In_pool(i)) {
        Outside(i);
        return;
    }
    Convert_effects(i);
    Remove(i);
}

// Takes protected bullets too. Removing only clears flags and never shortens the vector, so the
// index stays valid.
void P_Bullet::Convert_all_to_items() {
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]->rec->active > 0) Convert_to_item(static_cast<int>(i));
}

bool P_Bullet::Convert_one_unprotected(int i) {
    if (!In_pool(i)) {
        Outside(i);
        return false;
    }
    // Protection is checked before the effects, or a bullet that stays would still leave an item
    // and a sound.
    if (Rec(i).is_protected) return false;
    Convert_effects(i);
    Remove_unless_protected(i);
    return true;
}

void P_Bullet::Convert_unprotected() {
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]->rec->active > 0) Convert_one_unprotected(static_cast<int>(i));
}

void P_Bullet::Remove_all() {
    for (std::size_t i = 0; i < bullets.size(); ++i)
        if (bullets[i]->rec->active > 0) Remove(static_cast<int>(i));
}

float P_Bullet::Radius_of_graphic(int graphic) const {
    if (graphic < 0 || graphic >= static_cast<int>(radius_table.size())) return 3.0f;
    return radius_table[static_cast<std::size_t>(graphic)];
}

// The radius has three sources. Graphics -100 and -200 use scale itself; a radius of -1 means
// scale times the table entry, so graphic 0 at scale 1.5 gives 12; otherwise it is scale times the
// bullet's own radius. Each call frees the circle returned before.
Point_obj* P_Bullet::Make_hit_circle(int i) {
    Bullet_rec& b = Rec(i);
    float r;
    if (b.graphic == -100 || b.graphic == -200)
        r = static_cast<float>(b.scale);
    else if (b.radius == -1.0f)
        r = static_cast<float>(b.scale * Radius_of_graphic(b.graphic));
    else
        r = static_cast<float>(b.scale * b.radius);
    hit_circle = std::make_unique<Point_obj>(b.pos->x, b.pos->y, r);
    return hit_circle.get();
}

void P_Bullet::Draw(std::uint8_t pass, std::uint8_t silhouette) {
    if (pass > 1) return;
    const float left = play_rect ? play_rect->left : 0.0f;
    const float top = play_rect ? play_rect->top : 0.0f;
    Pool_draw_begin(play_rect);
    const int white = Gfx_Make_color(255, 255, 255);
    const int black = Gfx_Make_color(0, 0, 0);
    for (int i = 0; i <= highest_used; ++i) {
        Bullet_obj& h = *bullets[static_cast<std::size_t>(i)];
        Bullet_rec& b = *h.rec;
        if (b.active <= 0) continue;
        // Pass 1 draws only graphic 11 and pass 0 all the others, so both passes are needed to
        // show every bullet.
        if ((pass == 1) != (b.graphic == 11)) continue;
        const float sx = b.pos->x + left, sy = b.pos->y + top;
        const int age = b.frame;
        if (b.graphic == -100) {
            const int r = static_cast<int>(b.scale);
            const int cx = static_cast<int>(sx), cy = static_cast<int>(sy);
            Gfx_Draw_circle(cx, cy, r, black, 1, 1);
            Gfx_Draw_circle(cx, cy, r, white, 0, 1);
            // The third circle is a ripple that grows and starts over: at scale 40 its radius
            // gains 4 px a frame up to 40, then wraps at 41 to 3. The test of m avoids a division
            // by zero, which a scale of -1 would cause.
            const int m = static_cast<int>(b.scale + 1.0);
            const int ripple = static_cast<int>(b.scale / 10.0 * age);
            Gfx_Draw_circle(cx, cy, m != 0 ? ripple % m : 0, white, 0, 1);
        } else if (b.graphic == -200) {
            const int r = static_cast<int>(b.scale);
            const int cx = static_cast<int>(sx), cy = static_cast<int>(sy);
            Gfx_Set_blend(GFX_BLEND_ALPHA, 180 + Rand_sym_int(30));
            Gfx_Draw_circle(cx, cy, r, black, 1, 1);
            Gfx_Set_blend(GFX_BLEND_ADD, 210 + Rand_sym_int(30));
            Gfx_Draw_circle(cx, cy, r, Gfx_Make_color(255, 55, 155), 0, 1);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        } else if (b.graphic == 50) {
            // The fade starts after frame 240 and takes 25 more each frame: at age 245 f is 125
            // and the last layer is at alpha 130.
            const int f = std::max(0, (age - 240) * 25);
            const int p50 = Bullet_picture(50, 0), p53 = Bullet_picture(53, 0), p54 = Bullet_picture(54, 0);
            for (int layer = 0; layer < 5; ++layer) {
                const double turn = Rand_sym_double(kTwoPi);
                const int j = Rand_sym_int(10);
                switch (layer) {
                    case 0:
                        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(50 * std::sin(age * kPi / 60) + 200) - f + j);
                        Gfx_Draw_rotated_f(sx, sy, b.scale, turn, p53, 1, 0);
                        break;
                    case 1:
                        Gfx_Set_blend(GFX_BLEND_ADD, j - static_cast<int>(50 * std::sin(age * 2 * kPi / 220) - 200) - f);
                        Gfx_Draw_rotated_f(sx, sy, -b.scale, turn, p53, 1, 0);
                        break;
                    case 2:
                        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(70 * std::sin(age * kPi / 20) + 180) - f + j);
                        Gfx_Draw_rotated_f(sx, sy, b.scale, turn, p50, 1, 0);
                        break;
                    case 3:
                        Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(150 * std::sin(age * kPi / 20) + 150) - f + j);
                        Gfx_Draw_rotated_f(sx, sy, b.scale, turn, p54, 1, 0);
                        break;
                    default:
                        Gfx_Set_blend(GFX_BLEND_ALPHA, 255 - f);
                        Gfx_Draw_rotated_f(sx, sy, b.scale, turn, p50, 1, 0);
                        break;
                }
            }
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        } else if (b.graphic == 11) {
            const int p = Bullet_picture(11, 0);
            Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(b.alpha));
            Gfx_Draw_rotated_f(sx, sy, b.scale, b.angle + age * kPi / 400, p, 1, 0);
            Gfx_Draw_rotated_f(sx, sy, b.scale, b.angle - age * kPi / 400, p, 1, 0);
            Gfx_Set_blend(GFX_BLEND_NONE, 0);
        } else {
            // Frozen wins over the override, and the override over the bullet's own colour, which
            // is left unchanged for later.
            const int colour = b.frozen ? b.frozen_colour : (b.colour_override != -1 ? b.colour_override : b.colour);
            const int pic = Bullet_picture(b.graphic, colour);
            // Normally the picture follows the heading plus a quarter turn, with draw_angle as an
            // extra offset; with fixed_draw_angle set, draw_angle alone counts and the heading is
            // ignored.
            const double angle = h.fixed_draw_angle == 1 ? h.draw_angle : b.angle + kPi / 2 + h.draw_angle;
            if (b.draw_mode == 1.0f) Gfx_Set_blend(GFX_BLEND_ADD, static_cast<int>(b.alpha));
            else if (b.draw_mode == 2.0f) Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(b.alpha));
            else if (b.draw_mode == 3.0f) {
                Gfx_Set_blend(GFX_BLEND_ADD, 150 + Rand_sym_int(105));
                Gfx_Draw_rotated_f(sx, sy, b.scale, angle, pic, 1, 0);
                Gfx_Set_blend(GFX_BLEND_ADD, 200);
            } else if (b.draw_mode == 4.0f) Gfx_Set_blend(GFX_BLEND_INVSRC_DEST, static_cast<int>(b.alpha));
            // This comes after the draw mode so that its alpha blend replaces the one just chosen.
            // Zero brightness blackens the picture until the reset to 255 after the draw.
            if (silhouette) {
                Gfx_Set_bright(0, 0, 0);
                Gfx_Set_blend(GFX_BLEND_ALPHA, static_cast<int>(b.alpha));
            }
            Gfx_Draw_rotated_f(sx, sy, b.scale, angle, pic, 1, 0);
            if (b.draw_mode != 0.0f) Gfx_Set_blend(GFX_BLEND_NONE, 0);
            Gfx_Set_bright(255, 255, 255);
        }
    }
    // The silhouette's alpha blend stays on after a bullet of draw mode 0; it must not leak into what is
    // drawn after the pool.
    if (silhouette) Gfx_Set_blend(GFX_BLEND_NONE, 0);
    Pool_draw_end();
}

// A negative count would become a huge size when cast, so it is turned into an empty table.
E_Bullet::E_Bullet(Area_rect* rect, int enemy_count)
    : P_Bullet(1000, rect), live_counts(static_cast<std::size_t>(enemy_count > 0 ? enemy_count : 0), 0) {}

bool E_Bullet::Remove_unless_protected(int i) {
    Bullet_rec& b = Rec(i);
    // No bullet there, so no owner's counter to lower.
    if (!In_pool(i) || b.is_protected) return false;
    b.active = 0;
    // The owner comes from a routine; an index outside the table has no counter to lower.
    if (b.owner >= 0 && static_cast<std::size_t>(b.owner) < live_counts.size())
        live_counts[static_cast<std::size_t>(b.owner)] -= 1;
    return true;
}

int E_Bullet::Fire_bullet(float x, float y, int graphic, int colour, int owner) {
    const int i = Find_free_slot();
    Bullet_obj& h = Get_bullet(i);
    // The reset leaves angle and speed at 0, so the bullet stays put until a speed or vel is set.
    // The owner is stored below, but live_counts is not raised here.
    h.Reset_graphic(graphic);
    h.rec->pos->x = x;
    h.rec->pos->y = y;
    h.rec->colour = colour;
    h.rec->owner = owner;
    h.rec->radius = -1.0f;
    return i;
}

// The bullet starts at speed 1 with angle 0, which is to the right, until the caller changes it.
int B_Bullet::Fire_bullet(float x, float y, int graphic) {
    const int i = Find_free_slot();
    Get_bullet(i).Fire(x, y, 0.0, 1.0f, graphic);
    return i;
}
