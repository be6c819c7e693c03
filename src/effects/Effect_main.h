#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "core/Area_rect.h"
#include "core/Move_obj.h"
#include "core/Singleton.h"

// One effect record. Only the fields that the start-up set-up touches exist so far.
struct Effect_obj {
    std::uint8_t active = 0;
    std::int32_t age = 0;
    std::int32_t kind = 109;  // none
};

// A 20-byte record: an inactive byte and four integers (the screen event and the sub-effects).
struct Screen_event_rec {
    std::uint8_t active = 0;
    std::int32_t values[4] = {0, 0, 0, 0};
};

// The effect pool. Effects themselves are drawn and stepped by the effects subsystem; until it exists,
// Update and Load_images do nothing.
class Effect_main : public Singleton<Effect_main> {
public:
    std::vector<std::unique_ptr<Effect_obj>> records;
    std::unique_ptr<Area_rect> screen_rect;
    Area_rect* play_area = nullptr;
    float play_w = 0.0f, play_h = 0.0f;
    std::unique_ptr<Area_rect> area_copy;
    Float_pair* player_pos = nullptr;
    Float_pair* boss_pos = nullptr;
    std::array<float, 38> portrait_dx{};
    std::array<float, 38> portrait_dy{};
    std::int32_t high_water = -1;
    std::vector<std::unique_ptr<Screen_event_rec>> bursts;
    std::int32_t burst_high_water = -1;
    std::unique_ptr<Screen_event_rec> screen_event;
    // The boss-break sequence (effect kind 13); the boss clears its active byte as it stops its spell
    // effects.
    std::unique_ptr<Screen_event_rec> break_seq = std::make_unique<Screen_event_rec>();
    std::uint8_t paused = 0;

    void Set_up();
    void Load_images();
    void Update();
    // The small burst left where a bullet was cancelled.
    void Enter_vanish(float x, float y, double angle, float speed, float scale);

    // Entry points of the stage controller; their effects are drawn by the effects subsystem.
    void Enter(int kind, float x, float y, double d1 = 0.0, double d2 = 0.0, double d3 = 0.0, double d4 = 0.0,
               double d5 = 0.0);
    void Stop_kind(int kind);
    bool Is_kind_active(int kind) const;
    // The age of the first live effect of kind 100, 0 when there is none.
    int Get_kind100_frame() const;
    void Reset();
    void Draw_kind(int kind, std::uint8_t clip, std::uint8_t unshake);
    void Draw_screen_event(int kind);
    // Binds the pool to a run's play rectangle, or back to the screen when null.
    void Set_play_area(Area_rect* rect);
    void Load_bomb_names(int unused1, int ship_type, int unused2);
    void Load_boss_images(int boss_kind);
    void Load_cell_eff(std::uint8_t is_boss, int a, int b, const int* events);
    void Load_replaced_event(int event_kind, int slot);
    void Load_removed_event(int event_kind);
};
