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
