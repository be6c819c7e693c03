/*
 * Holds the ship values that the stage controller works with, filled from the player's upgrades at
 * construction and then changed through small setters. Update clears the one-frame marks, so a
 * life gained is seen only until the next Update.
 */
#include "play/Ship_port.h"

#include "data/Player_Upgrade.h"

Ship_port::Ship_port(Area_rect* rect, int, int pick2, int, int, int) : play_rect(rect) {
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    pos->x = (rect->right - rect->left) / 2.0f;
    pos->y = rect->bottom - rect->top;
    lives = up.Get_life_stock();
    max_hp = up.Value(up.max_hp);
    hp = max_hp;
    shield_stock = up.Get_start_stock();
    shield_max = up.Value(up.shield_gauge_max);
    shield_gauge = shield_max;
    const int start = up.Get_start_bombs(pick2) + up.Value(up.start_bomb_addend);
    // Bombs fill the slots from the front, limited by both the ten slots and the upgraded
    // capacity.
    for (int i = 0; i < start && i < 10; ++i)
        if (i < up.Value(up.bomb_capacity)) bombs[static_cast<std::size_t>(i)] = 1;
}

Ship_port::~Ship_port() = default;

void Ship_port::Update() {
    life_gained = 0;
    full_power = 0;
    ++frame;
    if (state == 5) state = 0;
}

void Ship_port::Reset_for_stage() {
    frame = 0;
    point_items = 0;
}

void Ship_port::Add_life() {
    ++lives;
    life_gained = 1;
}

void Ship_port::Add_shield_stock() { ++shield_stock; }

void Ship_port::Add_random_bomb() {}

void Ship_port::Refill() {
    hp = max_hp;
    shield_gauge = shield_max;
}

Point_obj* Ship_port::Hit_circle() {
    // The port owns the circle, and each call destroys the one returned before.
    work_circle = std::make_unique<Point_obj>(pos->x, pos->y, 2.0f);
    return work_circle.get();
}
