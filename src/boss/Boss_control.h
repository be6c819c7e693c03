#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "services/Area_rect.h"
#include "services/Move_obj.h"

class B_Bullet;
class Laser_control;
struct Bullet_rec;
struct Laser_rec;
struct Quad_shape;

// One boss body. Of the head: state 0 inactive, 1 on, 2 on in a survival phase.
struct Boss_body : Move_obj {
    std::int32_t phase = 0;
    std::int32_t appear_index = 0;
    std::int32_t phase_state = 1;  // 1 entering, 2 fighting, 4 leaving, 5 ended
    std::int32_t hp = -1;
    std::int32_t max_hp = 0;
    std::int32_t entry_wait = 0;
    std::int32_t time_left = 0;
    std::int32_t anim_row = 0;
    std::int32_t t = 0;
    std::uint8_t whole_fight = 0;
    std::uint8_t single_phase = 0;
    std::int32_t phase_count = 0;
    std::int32_t spell_total = 0;

    Boss_body();
    void Reset();
};

// The boss of a stage. The phases and their patterns are not built yet: a started boss never comes
// in, so its fight is over at once and the section ends on the stage frame alone.
class Boss_control {
public:
    Boss_control(Area_rect* play_rect, int stage, int stage_part, int ship_type, int pick2, int pick3,
                 int difficulty, int practice, int practice2);
    ~Boss_control();
    Boss_control(const Boss_control&) = delete;
    Boss_control& operator=(const Boss_control&) = delete;

    void Start_boss(int kind, int whole, int start_phase, int practice_flag);
    void Set_appear_frames();
    void Update();
    int Damage_body(int damage, int a, int b);
    void Restart_phase(int flag);
    void Stop_spell_effects();
    void End_fight();
    void Count_phase_result();
    void Convert_bullets();

    int Is_spell_phase() const;
    int Phase_state() const { return body1->phase_state; }
    Float_pair Body_position() const { return *body1->pos; }
    int Body_hp() const { return body1->hp; }
    int Body_max_hp() const { return body1->max_hp; }
    int Body_phase() const { return body1->phase; }
    int Phase_count() const { return body1->phase_count; }
    int Survival_flag(int phase) const;
    B_Bullet& Bullet_pool() { return *bullets; }
    Bullet_rec& Bullet_at(int i);
    Point_obj* Bullet_hit_circle(int i);
    int Laser_high_index() const;
    Laser_rec& Laser_at(int i);
    int Laser_collides(int i);
    const Quad_shape& Laser_hit_shape(int i);
    int Zone_active(int z) const { return zone_on.at(static_cast<std::size_t>(z)); }
    Point_obj Zone_circle(int z) const;
    void Resize_zones(int kind);
    // The base appear frame: the stage frame at which the boss would come in.
    int Base_appear_frame() const { return appear_frames[0]; }

    void Draw_bodies();
    void Draw_hp_ring();
    void Draw_zones();
    void Draw_spell_names();
    void Draw_hud();
    void Draw_bonus();
    void Draw_marker();

    Point_obj* Out_boss_Hit(int n);
    int Out_boss_flag(int n) const;

    std::unique_ptr<Boss_body> body1;
    std::unique_ptr<Boss_body> body2;
    std::unique_ptr<B_Bullet> bullets;
    std::unique_ptr<Laser_control> lasers;
    Float_pair* aim_target = nullptr;
    Point_obj* player_circle = nullptr;
    std::int32_t stage, stage_part, ship_type, pick_2, pick_3, difficulty, level;
    std::int32_t boss_knd = 2;
    std::int32_t stage_clock = 0;
    std::int32_t game_state = 14, prev_game_state = 14;
    std::uint8_t practice = 0;
    std::uint8_t sheet_switch = 0;  // the talk's boss-music flag
    std::int32_t bonus_award = 0;   // taken and cleared by the play step
    std::uint8_t bonus_won = 0;
    std::array<std::int32_t, 4> stage_events{-1, -1, -1, -1};
    std::array<std::uint8_t, 2> zone_on{};
    std::array<float, 2> zone_radius{};
    std::array<std::int32_t, 4> modifiers{};
    std::uint8_t player_flag = 0;
    std::int32_t ship_value = 0;
    std::int32_t talk_counter = 0;
    std::array<std::int32_t, 3> appear_frames{-999, -999, -999};
    std::uint8_t fight_whole = 0;

private:
    Area_rect* play_rect;
    std::unique_ptr<Point_obj> hit_slot;
};
