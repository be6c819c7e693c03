/*
 * Runs a stage's ordinary enemies from their appearance to their removal. The constructor fills
 * the behaviour table and loads the sprite sheets; Spawn_by_frame then turns waiting records live
 * when the stage clock reaches their frame. Update moves the live ones, lets them shoot and
 * applies their drain, while Update_bullets runs the routines of bullets and lasers before their
 * pools advance. Damage_enemy and the drain both end in Check_kill. A dead enemy is only marked by
 * its state and keeps its place, so indexes held elsewhere stay valid until Delete_enemies clears
 * the list.
 */
#include "enemy/Enemy_control.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Player_Upgrade.h"
#include "effects/Effect_main.h"
#include "core/m_ASync.h"
#include "platform/Gfx.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "field/Fresh_record.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "core/Random.h"
#include "services/Sound_control.h"

namespace {

// Sprite sheets by kind: the four animation steps of one anim_row per sheet row.
constexpr Enemy_control::Sprite_sheet sheets[Enemy_control::sprite_kinds] = {
    {12, 4, 3, 50, 44}, {12, 4, 3, 47, 40}, {12, 4, 3, 47, 40}, {12, 4, 3, 50, 44},
    {12, 4, 3, 47, 40}, {12, 4, 3, 47, 40}, {12, 4, 3, 65, 50}, {12, 4, 3, 50, 44},
    {12, 4, 3, 47, 40}, {12, 4, 3, 47, 40}, {4, 4, 1, 50, 46},  {12, 4, 3, 50, 44},
};

}  // namespace

std::span<const Enemy_control::Sprite_sheet> Enemy_control::Sprite_sheets() { return sheets; }

// Keeps the rectangle's pointer without owning it, so the rectangle must outlive the manager. The
// culling area is a copy widened by 100 on each side.
Enemy_control::Enemy_control(Area_rect* rect, int, int diff, int)
    : difficulty(diff),
      play_rect(rect),
      cull_rect(rect->left - 100.0f, rect->top - 100.0f, rect->right + 100.0f, rect->bottom + 100.0f, 0.0),
      hit_slot(std::make_unique<Point_obj>(0.0f, 0.0f, 0.0f)) {
    play_w = rect->right - rect->left;
    play_h = rect->bottom - rect->top;
    radius_by_sprite.fill(5.0f);
    // Every slot holds a routine, so an entry that no group fills is harmless rather than a null call.
    table.fill(&Enemy_control::No_behaviour);
    // These must follow the fill above, which would otherwise wipe out their entries.
    Init_move_table();
    Init_shot_table();
    Init_gate_table();
    Init_bullet_table();
    Init_laser_table();
    bullets = std::make_unique<E_Bullet>(play_rect, 0);
    lasers = std::make_unique<Laser_control>(play_rect);
    // -1 marks an empty cell. The sheet of kind 10 has four tiles, so its other eight cells keep
    // the mark and the destructor passes over them.
    for (auto& row : sprites) row.fill(-1);
    for (int k = 0; k < sprite_kinds; ++k) {
        wchar_t path[64];
        std::swprintf(path, 64, L"dat/img/enemy/e_%02d.png", k);
        const Sprite_sheet& s = sheets[k];
        Gfx_Load_tiles(path, s.count, s.across, s.down, s.w, s.h,
                       sprites[static_cast<std::size_t>(k)].data());
    }
}

Enemy_control::~Enemy_control() {
    // A manager is built for every stage; its sheets go with it.
    for (auto& row : sprites)
        for (int h : row)
            if (h != -1) Sys_Delete_handle(h);
    if (lasers) lasers->Clear();
}

bool Enemy_control::Has_event(int id) const {
    return std::find(stage_events.begin(), stage_events.end(), id) != stage_events.end();
}

void Enemy_control::Spawn_by_frame() {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    for (std::size_t i = 0; i < enemies.size(); ++i) {
        Enemy_rec& e = *enemies[i];
        // Sprite 10 is announced 50 clock steps ahead: with an appear frame of 300, the effect
        // starts at 250.
        if (e.appear_frame - 50 == stage_clock && e.sprite == 10)
            Singleton<Effect_main>::Get().Enter(77, e.pos->x, e.pos->y);
        // Only a waiting enemy is made live: the clock stands still on frames with loads pending, and a
        // killed enemy must not come back on the second frame at its appear frame.
        if (e.appear_frame == stage_clock && e.state == 0) {
            e.state = 1;
            // The absolute value lies between 0 and 1, so the upgrade's value works as a chance
            // and 0 never disarms anyone. The draw is made for each enemy whatever the upgrade,
            // which keeps the random sequence independent of it.
            const float a = std::fabs(Rand_sym_float(1.0f));
            if (up.Value(up.no_shot) > a) e.no_shot = 1;
        }
    }
}

void Enemy_control::Update() {
    // The count is fixed first, so enemies that a routine appends wait for the next update. A
    // routine must not shorten the list during this loop.
    const std::size_t n = enemies.size();
    for (std::size_t k = 0; k < n; ++k) {
        Enemy_rec& e = *enemies[k];
        if (e.state <= 0) continue;
        const auto i = static_cast<unsigned>(k);
        // The routine goes first, so a new angle, speed or velocity already counts in this frame's
        // movement.
        Call_entry(e.move_entry, i);
        e.pos->x += static_cast<float>(std::cos(e.angle)) * e.speed;
        e.pos->y += static_cast<float>(std::sin(e.angle)) * e.speed;
        e.pos->x += e.vel->x;
        e.pos->y += e.vel->y;
        // The grace period lets an enemy start outside the culling area. That area is in screen
        // coordinates, hence the added offsets. Leaving it ends the enemy without the sound and
        // effect of a kill.
        if (e.frame >= e.grace && !cull_rect.Contains(e.pos->x + play_rect->left, e.pos->y + play_rect->top))
            e.state = -1;
        if (e.shot_type >= 0 && e.no_shot == 0 && e.frame >= e.shot_start) {
            Call_entry(500 + e.shot_type, i);
            e.shot_frame += 1;
        }
        // A negative drain heals, and the cap stops that at max_hp.
        if (e.drain != 0) {
            e.hp -= e.drain;
            if (e.hp >= e.max_hp) e.hp = e.max_hp;
            Check_kill(static_cast<int>(k));
        }
        e.frame += 1;
    }
}

void Enemy_control::Update_bullets() {
    // The highest index is asked for again on every turn, so the loop follows a pool that grows
    // while routines run.
    for (int b = 0; b <= bullets->Highest_used(); ++b) {
        Bullet_rec& r = bullets->Rec(b);
        if (r.active <= 0) continue;
        Call_entry(300 + r.kind, static_cast<unsigned>(b));
        bullets->Set_damage_colour(b);
    }
    for (int l = 0; l <= lasers->Get_top_index(); ++l) {
        Laser_rec& r = lasers->Get_laser(l);
        if (r.active != 1) continue;
        Call_entry(400 + r.kind, static_cast<unsigned>(l));
        lasers->Set_damage_colour(l);
    }
    bullets->Update();
    lasers->Update();
}

// The state test makes repeated calls harmless: a second hit on a dead enemy brings no second
// sound or effect.
void Enemy_control::Check_kill(int i) {
    Enemy_rec& e = Rec(static_cast<unsigned>(i));
    if (e.hp > 0 || e.state <= 0) return;
    e.state = -1;
    Singleton<Sound_control>::Get().Play_se(41, 255);
    Singleton<Effect_main>::Get().Enter(14, e.pos->x, e.pos->y);
}

bool Enemy_control::Damage_enemy(int i, int damage) {
    // No enemy takes the damage, so the caller must not count a hit.
    if (i < 0 || static_cast<std::size_t>(i) >= enemies.size()) {
        Outside(static_cast<std::size_t>(i));
        return false;
    }
    Enemy_rec& e = Rec(static_cast<unsigned>(i));
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const bool lighter = up.Get_flag(43) != 0;
    // With a factor of 0.5, a hit of 100 takes 50 points, or 45 when flag 43 is set. A factor of
    // zero means no damage and no counted hit.
    if (e.guarded) {
        // The guard factor is the upgrade that also lets homing shots pick guarded enemies.
        const float g = up.Value(up.homing);
        if (g <= 0.0f) return false;
        if (lighter)
            e.hp += static_cast<int>(static_cast<float>(damage) * -0.9f * g);
        else
            e.hp -= static_cast<int>(static_cast<float>(damage) * g);
    } else if (lighter) {
        // Rounds towards zero, so a hit of 100 takes 90 points and a hit of 1 takes none, though
        // it still counts as a hit.
        e.hp += static_cast<int>(static_cast<float>(damage) * -0.9f);
    } else {
        e.hp -= damage;
    }
    // Each hit adds to the lasting drain in whole steps of 300 unreduced damage: 299 adds nothing,
    // 900 adds 3 points a frame.
    if (up.Get_flag(46) != 0) e.drain += damage / 300;
    Check_kill(i);
    return true;
}

Point_obj* Enemy_control::Enemy_hit_circle(int i) {
    const Enemy_rec& e = Rec(static_cast<unsigned>(i));
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    hit_slot = std::make_unique<Point_obj>(e.pos->x, e.pos->y, e.radius * up.Value(up.target_radius));
    return hit_slot.get();
}

Enemy_rec& Enemy_control::Outside(std::size_t i) {
    // The signed cast makes a wrapped index such as -1 show as -1 in the message.
    Sys_Print_debug(L"Enemy_control: enemy %d is outside the list of %d\n",
                    static_cast<int>(static_cast<std::ptrdiff_t>(i)), static_cast<int>(enemies.size()));
    Make_fresh(*stand_in).state = -1;
    return *stand_in;
}

int Enemy_control::Enemy_state(int i) { return At(static_cast<std::size_t>(i)).state; }

Float_pair Enemy_control::Enemy_position(int i) { return *At(static_cast<std::size_t>(i)).pos; }

const std::int32_t* Enemy_control::Enemy_drops(int i) { return At(static_cast<std::size_t>(i)).drops.data(); }

Bullet_rec& Enemy_control::Bullet_at(int i) { return bullets->Rec(i); }

// An empty list counts as over.
bool Enemy_control::All_gone() const {
    for (const auto& e : enemies)
        if (e->state != -1 && e->state != -2) return false;
    return true;
}

void Enemy_control::Kill_all(bool silent) {
    bullets->Convert_all_to_items();
    lasers->Deactivate_all();
    for (auto& p : enemies) {
        Enemy_rec& e = *p;
        // Waiting enemies are left alone and can still appear, so All_gone may stay false after a
        // sweep.
        if (e.state <= 0) continue;
        e.state = -2;
        e.hp = -1;
        if (silent) continue;
        Singleton<Sound_control>::Get().Play_se(41, 255);
        Singleton<Effect_main>::Get().Enter(14, e.pos->x, e.pos->y);
    }
}

void Enemy_control::Stop_lasers() { lasers->Deactivate_all(); }

// Ends every reference to an enemy or to the old laser pool; the bullet pool stays.
void Enemy_control::Delete_enemies() {
    enemies.clear();
    lasers->Clear();
    lasers = std::make_unique<Laser_control>(play_rect);
}

void Enemy_control::Spawn_event_laser() {
    const int l = lasers->Spawn();
    const bool pending = Singleton<m_ASync>::Get().loads_pending != 0;
    const auto offset = [pending](float half) {
        // While loads are pending no number is drawn and the laser sits at the centre.
        if (pending) return 0.0f;
        // With a half-width of 200, a draw of 2500 gives 0.25 * 400 - 200 = -100.
        const double r = Rnd_Get(10000) / 10000.0 * (2.0 * half) - half;
        return static_cast<float>(std::clamp(r, -static_cast<double>(half), static_cast<double>(half)));
    };
    Laser_rec& r = lasers->Get_laser(l);
    r.pos->x = play_w / 2 + offset(play_w / 2);
    r.pos->y = play_h / 2 + offset(play_h / 2);
    r.length = 2000.0f;
    r.width = 2.0f;
    r.angle = Rand_sym_double(6.283185307178);
    r.speed = 0.0f;
    r.hits_on = 0;
    r.hit_ratio = 0.6f;
    r.state = 0;
    r.draw_mode = 1.0f;
    // Kind 4 makes Update_bullets run table entry 404 for this laser; the owner of -1 below ties
    // it to no enemy.
    r.kind = 4;
    r.is_protected = 1;
    r.owner = -1;
    r.value = 30000 + 20000 * difficulty;
    Singleton<Sound_control>::Get().Play_se(8, 200);
}

void Enemy_control::Draw() {
    const bool silhouette = Has_event(9);
    const float left = play_rect->left, top = play_rect->top;
    Gfx_Set_clip(static_cast<int>(play_rect->left), static_cast<int>(play_rect->top),
                 static_cast<int>(play_rect->right), static_cast<int>(play_rect->bottom));
    for (const auto& p : enemies) {
        const Enemy_rec& e = *p;
        if (e.state <= 0) continue;
        if (e.sprite < 0 || e.sprite >= 12) continue;
        int cell;
        double scale;
        if (e.sprite == 6) {
            // Frame 47 in row 2 gives step 3 and cell 3 + 8 = 11, the last of the sheet.
            cell = (e.frame / 15) % 4 + 4 * e.anim_row;
            scale = 0.9;
        } else if (e.sprite == 10) {
            // This sheet has a single row, so anim_row is ignored.
            cell = (e.frame / 10) % 4;
            scale = 1.0;
        } else {
            cell = (e.frame / 10) % 4 + 4 * e.anim_row;
            scale = 1.15;
        }
        // A routine may leave anim_row past the sheet; such a cell has no picture.
        if (cell < 0 || cell >= 12) continue;
        const int pic = sprites[static_cast<std::size_t>(e.sprite)][static_cast<std::size_t>(cell)];
        const float x = e.pos->x + left, y = e.pos->y + top;
        if (e.no_shot) Gfx_Set_bright(155, 0, 155);
        Gfx_Draw_rotated_f(x, y, scale, 0.0, pic, 1, 0);
        // Brightness is a global drawing setting; without this reset the purple of a disarmed
        // enemy would spread to what is drawn next.
        Gfx_Set_bright(255, 255, 255);
        if (silhouette) {
            Gfx_Set_bright(0, 0, 0);
            Gfx_Draw_rotated_f(x, y, scale, e.sprite == 5 ? e.angle : 0.0, pic, 1, 0);
            Gfx_Set_bright(255, 255, 255);
        }
    }
    Gfx_Set_clip(0, 0, 640, 480);
}
