#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Singleton.h"

struct Item_rec {
    float x = 0.0f, y = 0.0f;
    float vx = 0.0f;
    float vy = 0.0f;
    float launch_speed = 0.0f;
    float unused = 0.0f;
    double launch_angle = 0.0;
    double spin_angle = 0.0;
    double scale = 0.0;
    std::int32_t age = 0;
    std::int32_t kind = 0;
    std::int32_t attraction = 0;  // 0 none, 1 drawn to the ship at 4 px a frame, 2 at 8
    std::uint8_t active = 0;
    std::int32_t spare[2] = {0, 0};
    std::int32_t hover_frames = 0;
};

// The pick-ups: launched up, falling under capped gravity, drawn toward the ship.
class Item_main : public Singleton<Item_main> {
public:
    std::vector<std::unique_ptr<Item_rec>> items;
    Area_rect* bounds = nullptr;
    std::unique_ptr<Area_rect> screen_rect;
    Float_pair* ship_pos = nullptr;
    std::unique_ptr<Point_obj> hit_circle;
    int highest_used = -1;
    std::array<int, 11> images{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1};

    void Set_up();
    void Load_images();
    void Reset();
    // Points the pool at a run's play rectangle, or back at the screen when null.
    void Bind(Area_rect* play_rect);
    void Spawn(float x, float y, const int* kinds, int count);
    int Find_free_slot();
    void Remove(int i);
    void Update();
    void Draw();

    // An index outside the pool names no item: it writes a debug line and gives the pool's one record
    // of no slot, made new and inactive, so what its caller writes goes nowhere.
    Item_rec& Get_item(int i) {
        return i >= 0 && static_cast<std::size_t>(i) < items.size() ? *items[static_cast<std::size_t>(i)]
                                                                    : Outside(i);
    }
    int Get_used_end() const { return highest_used + 1; }
    int Get_kind(int i) { return Get_item(i).kind; }
    int Get_age(int i) { return Get_item(i).age; }
    Point_obj* Make_hit_circle(int i);
    void Set_attract(int i, int flag);

private:
    void Make_records();
    Item_rec stand_in;
    Item_rec& Outside(int i);
};
