#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"

// One bullet. Of the head: frame is the bullet's age, graphic the picture kind
// (0-99; -100 and -200 are drawn shapes), state the pattern's own tag (0 when fired, never read by the
// pool); angle2 and work_i are kept and unused: nothing moves along angle2.
struct Bullet_rec : Move_obj {
    std::int32_t kind = 0;  // enemy-bullet behaviour run by the enemy manager
    std::int32_t value = 10000;
    // The direction of motion while use_move_angle is set (also called angle2 with use_angle2; the head's
    // own angle2 is a spare that nothing moves by); angle then only turns the sprite.
    double move_angle = 0.0;
    std::uint8_t use_move_angle = 0;
    // Scratch values of the routines. A fire clears work3, work4 and work5 (the memo values a pattern
    // keeps per bullet: memo_a, memo_b, memo_c), because a routine reads them before writing them on a
    // fresh bullet; work3 is also the hit points the player's shots wear down on a graphic-60 boss
    // bullet. work1, work2, work6 and work7 keep what the slot's last bullet left, so a routine that
    // uses them writes them before it reads them.
    float work1 = 0.0f, work2 = 0.0f;
    float work3 = 0.0f, work4 = 0.0f, work5 = 0.0f;
    float work6 = 0.0f, work7 = 0.0f;
    std::uint8_t grazed = 0;
    std::uint8_t multi_graze = 0;
    std::uint8_t hit_mark = 0;
    std::uint8_t can_hit = 1;
    std::int32_t grazed_frames = 0;
    std::int32_t colour_override = -1;  // drawn in this colour instead of colour while not -1
    std::uint8_t frozen = 0;
    std::int32_t frozen_colour = 0;
    std::int32_t spare[3] = {0, 0, 0};
    std::uint8_t half_speed = 0;
};

// The pooled handle of one bullet.
struct Bullet_obj {
    std::unique_ptr<Bullet_rec> rec = std::make_unique<Bullet_rec>();
    std::int32_t spare = 0;
    std::int32_t spin_mode = 0;  // 0 none, 1 turn forward, 2 turn backward
    float spin_speed = 1.0f;
    double spin_angle = 0.0;
    std::uint8_t fixed_draw_angle = 0;
    double draw_angle = 0.0;

    void Fire(float x, float y, double angle, float speed, int graphic);
    void Reset_graphic(int graphic);
};

// A bullet pool: a growable array with a highest used index that bounds every scan.
class P_Bullet {
public:
    P_Bullet(int capacity, Area_rect* play_rect);
    virtual ~P_Bullet();
    P_Bullet(const P_Bullet&) = delete;
    P_Bullet& operator=(const P_Bullet&) = delete;

    virtual bool Remove_unless_protected(int i);
    virtual void Remove(int i);

    int Find_free_slot();
    // An index outside the pool names no bullet: it writes a debug line and gives the stand-in (below).
    Bullet_obj& Get_bullet(int i) { return In_pool(i) ? *bullets[static_cast<std::size_t>(i)] : Outside(i); }
    bool In_pool(int i) const { return i >= 0 && static_cast<std::size_t>(i) < bullets.size(); }
    Bullet_rec& Rec(int i) { return *Get_bullet(i).rec; }
    int Get_used_end() const { return highest_used + 1; }
    int Highest_used() const { return highest_used; }
    int Capacity() const { return capacity; }

    void Update();
    void Update_pool() { Update(); }
    void Draw(std::uint8_t pass, std::uint8_t silhouette);
    void Set_damage_colour(int i);
    void Convert_to_item(int i);
    void Convert_all_to_items();
    bool Convert_one_unprotected(int i);
    void Convert_unprotected();
    void Remove_all();
    // The pool's scratch circle, replaced for one bullet at a time; use it at once.
    Point_obj* Make_hit_circle(int i);
    float Radius_of_graphic(int graphic) const;

    static int Damage_colour(int value);

protected:
    void Lower_highest(int removed);

    Area_rect* play_rect;
    Area_rect cull_rect;
    float play_w, play_h;
    std::unique_ptr<Point_obj> hit_circle;
    int capacity;
    int highest_used = 0;
    std::array<float, 100> radius_table{};
    std::vector<std::unique_ptr<Bullet_obj>> bullets;

private:
    void Convert_effects(int i);
    // A handle of no slot, made new with its bullet at every bad index: what its caller writes goes
    // nowhere and no walk of the pool reaches it.
    std::unique_ptr<Bullet_obj> stand_in = std::make_unique<Bullet_obj>();
    Bullet_obj& Outside(int i);
};

// The enemy manager's pool: one live-bullet counter per enemy.
class E_Bullet : public P_Bullet {
public:
    E_Bullet(Area_rect* play_rect, int enemy_count);
    bool Remove_unless_protected(int i) override;
    int Fire_bullet(float x, float y, int graphic, int colour, int owner);

    std::vector<int> live_counts;
};

// The boss's pool.
class B_Bullet : public P_Bullet {
public:
    explicit B_Bullet(Area_rect* play_rect) : P_Bullet(2000, play_rect) {}
    int Fire_bullet(float x, float y, int graphic);
};
