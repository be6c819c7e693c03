// The smallest forms of the ship's weapons: a bomb that uses its slot and runs for its time, a special
// that runs for its time, and shots that only move. The volleys, effects and sounds come with the shot
// routines.
#include <algorithm>

#include "data/Player_Upgrade.h"
#include "player/Player_control.h"

namespace {

const Player_Upgrade& up() { return Singleton<Player_Upgrade>::Get(); }

// Bomb timer by second pick.
constexpr int bomb_frames[15] = {350, 250, 300, 220, 400, 300, 450, 250, 333, 300, 400, 333, 100, 100, 100};

// Length of the special by second pick; 0: its shot routine ends it.
constexpr int special_frames[15] = {50, 30, 210, 0, 80, 0, 210, 50, 0, 20, 240, 180, 0, 0, 0};

}  // namespace

unsigned Player_control::Spawn_shot() {
    const int i = shots->Find_free_slot();
    Bullet_obj& h = shots->Get_bullet(i);
    h.Fire(ship->pos->x, ship->pos->y, -3.141592653589 / 2.0, 15.0f, 0);
    h.rec->owner = 0;
    h.rec->colour = 0;
    h.rec->draw_mode = 0.0f;
    h.rec->value = 10;
    return static_cast<unsigned>(i);
}

void Player_control::Fire_by_type(std::uint8_t) {}

void Player_control::Update_shots() {
    shots->Update_pool();
    lasers->Update();
}

void Player_control::Start_bomb(std::uint8_t automatic) {
    Ship_rec& s = *ship;
    const int capacity = std::min(up().Value(up().bomb_capacity), Ship_rec::bomb_slot_count);
    s.state = 7;
    const int kind = s.bomb[0];
    s.bomb_power = (kind == 2 || kind == 3) ? 1.5f : 1.0f;
    if (kind == 2 || kind == 3) s.power = power_full;
    const int used = automatic ? 2 : 1;
    for (int u = 0; u < used; ++u) {
        for (int i = 0; i + 1 < capacity; ++i) s.bomb[static_cast<std::size_t>(i)] = s.bomb[static_cast<std::size_t>(i + 1)];
        if (capacity > 0) s.bomb[static_cast<std::size_t>(capacity - 1)] = 0;
    }
    death_timer = 0;
    s.special_timer = 0;
    s.special_on = 0;
    bomb_started = 1;
    if (pick2 < type_count) s.bomb_timer = bomb_frames[pick2];
    if (pick2 == 8) s.bomb_move = 1;
}

void Player_control::Step_bomb() {
    Ship_rec& s = *ship;
    if (pick2 == 8 && s.bomb_timer == 30) s.bomb_move = 0;
    s.bomb_timer -= 1;
}

void Player_control::Start_special(std::uint8_t kept) {
    Ship_rec& s = *ship;
    if (!kept) s.state = 4;
    s.special_on = 1;
    if (!kept && !(pick2 >= 12 && pick2 <= 14)) s.special_gauge = 0;
    s.special_timer = 0;
    death_timer = 0;
    *s.special_pos = *s.pos;
    if (!kept && pick2 != 3 && pick2 < type_count) {
        state_timer = pick2 >= 12 ? 1 : static_cast<int>(up().Get_special_invincibility_factor() * 20.0f);
    }
}

void Player_control::Step_special() {
    Ship_rec& s = *ship;
    if (s.special_on != 1) return;
    const int length = pick2 < type_count ? special_frames[pick2] : 0;
    if (length == 0) {
        s.special_pos->x += s.special_vel->x;
        s.special_pos->y += s.special_vel->y;
        s.special_timer += 1;
        // Without their shot routines the open-ended specials stop after a short while.
        if (s.special_timer >= 60) {
            s.special_timer = 0;
            s.special_on = 0;
        }
        return;
    }
    if (s.special_timer < length) {
        s.special_pos->x += s.special_vel->x;
        s.special_pos->y += s.special_vel->y;
        s.special_timer += 1;
    } else {
        s.special_timer = 0;
        s.special_on = 0;
    }
}

Area_rect* Player_control::Make_beam_rect(int i) {
    const Ship_rec& s = *ship;
    const float t = static_cast<float>(s.special_timer);
    const float sx = s.special_pos->x, sy = s.special_pos->y;
    Area_rect& r = *work_rect;
    if (!up().Get_flag(3)) {
        if (i == 0) r = Area_rect(sx - 15.0f + 0.46666667f * t, -10.0f, sx + 15.0f - 0.46666667f * t, play_h + 10.0f);
        if (i == 1) r = Area_rect(-10.0f, sy - 15.0f + 0.46666667f * t, play_w + 10.0f, sy + 15.0f - 0.46666667f * t);
    } else if (i == 0 || i == 1) {
        const float c = i == 0 ? 50.0f : 150.0f;
        const float d = i == 0 ? 1.6666666f : 5.0f;
        const float bottom = play_rect->top + s.pos->y - 10.0f;
        r = Area_rect(s.pos->x - c + d * t, bottom - 100.0f * t, s.pos->x + c - d * t, bottom);
    }
    return &r;
}

Area_rect* Player_control::Make_front_rect() {
    const Float_pair& p = *ship->special_pos;
    *work_rect = Area_rect(p.x - 100.0f, p.y - 300.0f, p.x + 100.0f, p.y - 50.0f);
    return work_rect.get();
}
