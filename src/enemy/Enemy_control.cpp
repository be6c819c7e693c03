#include "enemy/Enemy_control.h"

#include "play/Laser_control.h"
#include "play/P_Bullet.h"

Enemy_control::Enemy_control(Area_rect* rect, int stage_no, int diff, int)
    : play_rect(rect),
      cull_rect(rect->left - 100.0f, rect->top - 100.0f, rect->right + 100.0f, rect->bottom + 100.0f),
      stage(stage_no),
      difficulty(diff) {
    bullets = std::make_unique<E_Bullet>(play_rect, 0);
    lasers = std::make_unique<Laser_control>(play_rect);
}

Enemy_control::~Enemy_control() = default;

void Enemy_control::Load_Enemy_dat(int, int, int, int, int) {
    // No table is read yet; the pool is rebuilt for the (empty) list as a real load does.
    bullets = std::make_unique<E_Bullet>(play_rect, Enemy_count());
}

void Enemy_control::Spawn_by_frame() {
    for (auto& e : enemies)
        if (e->state == 0 && e->appear_frame == stage_frame) e->state = 1;
}

void Enemy_control::Update() {}

void Enemy_control::Update_bullets() {
    bullets->Update();
    lasers->Update();
}

void Enemy_control::Draw() {}

void Enemy_control::Delete_enemies() {
    enemies.clear();
    lasers = std::make_unique<Laser_control>(play_rect);
}

void Enemy_control::Stop_lasers() {
    for (int i = 0; i <= lasers->Get_top_index(); ++i) lasers->Get_laser(i).active = 0;
}

void Enemy_control::Kill_all(bool) {
    bullets->Convert_all_to_items();
    Stop_lasers();
    for (auto& e : enemies) {
        if (e->state > 0) {
            e->state = -2;
            e->hp = -1;
        }
    }
}

void Enemy_control::Spawn_event_laser() {}

int Enemy_control::Damage_enemy(int i, int damage) {
    Enemy_rec& e = *enemies.at(static_cast<std::size_t>(i));
    e.hp -= damage;
    if (e.hp <= 0 && e.state > 0) e.state = -1;
    return 1;
}

int Enemy_control::Enemy_state(int i) const { return enemies.at(static_cast<std::size_t>(i))->state; }

Float_pair Enemy_control::Enemy_position(int i) const { return *enemies.at(static_cast<std::size_t>(i))->pos; }

Point_obj* Enemy_control::Enemy_hit_circle(int i) {
    const Enemy_rec& e = *enemies.at(static_cast<std::size_t>(i));
    hit_circle = std::make_unique<Point_obj>(e.pos->x, e.pos->y, e.radius);
    return hit_circle.get();
}

const std::int32_t* Enemy_control::Enemy_drops(int i) const {
    return enemies.at(static_cast<std::size_t>(i))->drops.data();
}

Bullet_rec& Enemy_control::Bullet_at(int i) { return bullets->Rec(i); }

bool Enemy_control::All_gone() const {
    for (const auto& e : enemies)
        if (e->state != -1 && e->state != -2) return false;
    return true;
}
