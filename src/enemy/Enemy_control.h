#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "services/Area_rect.h"
#include "services/Move_obj.h"

class E_Bullet;
class Laser_control;
struct Bullet_rec;

// One enemy of a section. Of the head: state above 0 live, -1 culled or killed, -2 finished.
struct Enemy_rec : Move_obj {
    std::int32_t hp = 0;
    std::uint8_t col8 = 0;  // takes damage only while an upgrade allows it
    std::array<std::int32_t, 6> drops{-1, -1, -1, -1, -1, -1};
    std::int32_t appear_frame = 0;
};

// The enemies of a section with their bullets and lasers. The table reader and the behaviour
// routines are not built yet: a section loads no enemies, so it ends at once.
class Enemy_control {
public:
    Enemy_control(Area_rect* play_rect, int stage, int difficulty, int unused = 0);
    ~Enemy_control();
    Enemy_control(const Enemy_control&) = delete;
    Enemy_control& operator=(const Enemy_control&) = delete;

    void Load_Enemy_dat(int faction, int table, int level, int stage, int practice);
    void Spawn_by_frame();
    void Update();
    void Update_bullets();
    void Draw();
    void Delete_enemies();
    void Stop_lasers();
    void Kill_all(bool silent);
    void Spawn_event_laser();

    int Damage_enemy(int i, int damage);
    int Enemy_state(int i) const;
    Float_pair Enemy_position(int i) const;
    Point_obj* Enemy_hit_circle(int i);
    const std::int32_t* Enemy_drops(int i) const;
    Bullet_rec& Bullet_at(int i);
    int Enemy_count() const { return static_cast<int>(enemies.size()); }
    // True when no enemy is waiting or live: the section is over.
    bool All_gone() const;

    std::unique_ptr<E_Bullet> bullets;
    std::unique_ptr<Laser_control> lasers;
    std::int32_t stage_frame = -1;
    Float_pair* aim_target = nullptr;
    std::array<std::int32_t, 4> modifiers{};
    std::vector<std::unique_ptr<Enemy_rec>> enemies;

private:
    Area_rect* play_rect;
    Area_rect cull_rect;
    int stage;
    int difficulty;
    std::unique_ptr<Point_obj> hit_circle;
};
