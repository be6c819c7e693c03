#include "effects/Effect_main.h"

void Effect_main::Set_up() {
    paused = 0;
    screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f);
    play_area = screen_rect.get();
    play_w = 640.0f;
    play_h = 480.0f;
    records.clear();
    for (int i = 0; i < 10; ++i) records.push_back(std::make_unique<Effect_obj>());
    high_water = -1;
    area_copy = std::make_unique<Area_rect>();
    screen_event = std::make_unique<Screen_event_rec>();
    bursts.clear();
    for (int i = 0; i < 10; ++i) bursts.push_back(std::make_unique<Screen_event_rec>());
    burst_high_water = -1;
    portrait_dx.fill(0.0f);
    portrait_dy.fill(0.0f);
    portrait_dy[5] = -20.0f;
    portrait_dy[32] = 20.0f;
}

void Effect_main::Load_images() {}

void Effect_main::Update() {
    if (paused) return;
}

void Effect_main::Enter_vanish(float, float, double, float, float) {}

void Effect_main::Enter(int, float, float, double, double, double, double, double) {}

void Effect_main::Stop_kind(int kind) {
    for (int i = 0; i <= high_water && i < static_cast<int>(records.size()); ++i)
        if (records[static_cast<std::size_t>(i)]->active != 0 && records[static_cast<std::size_t>(i)]->kind == kind)
            records[static_cast<std::size_t>(i)]->active = 0;
}

bool Effect_main::Is_kind_active(int kind) const {
    for (int i = 0; i <= high_water && i < static_cast<int>(records.size()); ++i)
        if (records[static_cast<std::size_t>(i)]->active != 0 && records[static_cast<std::size_t>(i)]->kind == kind)
            return true;
    return false;
}

int Effect_main::Get_kind100_frame() const {
    for (int i = 0; i <= high_water && i < static_cast<int>(records.size()); ++i)
        if (records[static_cast<std::size_t>(i)]->active != 0 && records[static_cast<std::size_t>(i)]->kind == 100)
            return records[static_cast<std::size_t>(i)]->age;
    return 0;
}

void Effect_main::Reset() {
    records.clear();
    bursts.clear();
    if (screen_event) screen_event->active = 0;
    paused = 0;
    for (int i = 0; i < 10; ++i) records.push_back(std::make_unique<Effect_obj>());
    for (int i = 0; i < 10; ++i) bursts.push_back(std::make_unique<Screen_event_rec>());
    high_water = -1;
    burst_high_water = -1;
}

void Effect_main::Draw_kind(int, std::uint8_t, std::uint8_t) {}

void Effect_main::Draw_screen_event(int) {}

void Effect_main::Set_play_area(Area_rect* rect) {
    if (!screen_rect) screen_rect = std::make_unique<Area_rect>(0.0f, 0.0f, 640.0f, 480.0f);
    play_area = rect != nullptr ? rect : screen_rect.get();
    play_w = play_area->right - play_area->left;
    play_h = play_area->bottom - play_area->top;
    area_copy = std::make_unique<Area_rect>(play_area->left, play_area->top, play_area->right, play_area->bottom);
}

void Effect_main::Load_bomb_names(int, int, int) {}

void Effect_main::Load_boss_images(int) {}

void Effect_main::Load_cell_eff(std::uint8_t, int, int, const int*) {}

void Effect_main::Load_replaced_event(int, int) {}

void Effect_main::Load_removed_event(int) {}
