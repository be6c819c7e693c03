/*
 * Sets up one play rectangle with a ship, an enemy manager and a boss, so that a test can place
 * targets, run the judgement and read what changed. The constructor first returns the shared
 * singletons and the random generator to a known start, then builds the objects on top. After that
 * the Add functions and Boss_fighting write records that are ready to be hit, while the small
 * callbacks only count or store what is reported to them. Since the singletons are shared,
 * building a second stage resets them for the first as well, so use one at a time.
 */
#pragma once
// A small stand-in for the stage controller: the real ship, enemy manager, boss and pools, and the
// run values and counters that the hit judgement and the stage events read and change.
#include <array>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "boss/Boss_control.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "enemy/Enemy_control.h"
#include "core/m_ASync.h"
#include "field/Delete_en.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "field/Rensa_en.h"
#include "platform/Rnd.h"
#include "player/Player_control.h"

struct Test_stage {
    // Declared before the objects that get its raw pointer, so it is destroyed after them.
    std::unique_ptr<Area_rect> play_rect = std::make_unique<Area_rect>(120.0f, 20.0f, 520.0f, 460.0f);
    // Same size as play_rect: 520 - 120 = 400 and 460 - 20 = 440. Positions in the tests are
    // relative to the play area, not the screen.
    float play_w = 400.0f, play_h = 440.0f;
    std::int32_t difficulty = 0, ship_type = 0, pick2 = 0, pick3 = 0, stage = 1, stage_kind = 0;
    std::unique_ptr<Player_control> player;
    std::unique_ptr<Enemy_control> enemy;
    std::unique_ptr<Boss_control> boss;

    std::array<std::int32_t, 4> stage_event{-1, -1, -1, -1};
    std::array<std::uint8_t, 4> event_removed{}, event_replaced{};
    std::array<std::int32_t, 42> event_weights{};
    std::array<float, 6> event_rect{};
    std::uint8_t practice = 0, phase_practice = 0;
    // Starts true, so a test about an earlier section has to clear it.
    bool last_section = true;
    std::int32_t hit_sound_count = 0;
    std::uint8_t ship_hit = 0;
    std::int64_t money = 0;
    std::int32_t random_route_count = 0;
    std::int32_t part_no = 2, part_frame = 0, play_frames = 0;
    std::uint8_t in_transition = 0, special_transition = 0;
    std::int32_t event_flash_step = 0;
    std::int32_t kill_sound_calls = 0;
    std::int32_t bomb_items_noted = 0;
    std::vector<std::pair<int, int>> hit_results;  // (enemy, extra drop) of each Enemy_hit_result

    // Ship type 0 in the middle of the play area, in its normal state, with no upgrades.
    explicit Test_stage(int type = 0, int second = 0, int third = 0) : ship_type(type), pick2(second), pick3(third) {
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag.fill(0);
        up.upgrades_off = 1;
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<Item_main>::Get().Reset();
        Singleton<Delete_en>::Get().Reset(play_rect.get());
        Singleton<Rensa_en>::Get().Reset(play_rect.get());
        // Seeded before the objects are built, so numbers drawn during construction repeat from
        // run to run too.
        Rnd_Seed(1);
        player = std::make_unique<Player_control>(play_rect.get(), static_cast<std::uint32_t>(type),
                                                  static_cast<std::uint32_t>(second),
                                                  static_cast<std::uint32_t>(third), difficulty, type);
        // With x at 200, half of play_w, the mirror image at play_w - x falls on the ship itself.
        // A test of the mirror has to move the ship first.
        player->ship->state = 0;
        *player->ship->pos = Float_pair{200.0f, 300.0f};
        enemy = std::make_unique<Enemy_control>(play_rect.get(), stage, difficulty);
        // The enemy pool is put in here with 64 slots, while the boss keeps the pool its own
        // constructor made.
        enemy->bullets = std::make_unique<E_Bullet>(play_rect.get(), 64);
        boss = std::make_unique<Boss_control>(play_rect.get(), stage, 0, type, second, third, difficulty, 0, 0);
    }

    bool Last_section() const { return last_section; }
    void Add_money(std::int64_t points) { money += points; }
    void Enemy_hit_result(int i, int extra) { hit_results.emplace_back(i, extra); }
    void Note_bomb_item() { ++bomb_items_noted; }

    // --- placing things

    int Add_enemy(float x, float y, float radius, int hp) {
        auto e = std::make_unique<Enemy_rec>();
        *e->pos = Float_pair{x, y};
        e->radius = radius;
        e->hp = hp;
        e->state = 1;
        enemy->enemies.push_back(std::move(e));
        // The first enemy gets index 0, the owner that Add_bullet writes into its bullets.
        return enemy->Enemy_count() - 1;
    }

    // A player shot of radius r (scale 1) at (x, y) moving along angle at speed.
    int Add_shot(float x, float y, float r, float speed = 0.0f, double angle = 0.0, int value = 100) {
        P_Bullet& pool = *player->shots;
        const int j = pool.Find_free_slot();
        Bullet_obj& h = pool.Get_bullet(j);
        // Fire runs before the hit fields are written, so the radius, scale and value given here
        // are the ones that stand. Speed matters even for a shot that is never stepped: the
        // judgement walks a fast one back along its angle, and at speed 0 only the given spot
        // counts.
        h.Fire(x, y, angle, speed, 0);
        Bullet_rec& b = *h.rec;
        b.radius = r;
        b.scale = 1.0;
        b.value = value;
        b.can_hit = 1;
        return j;
    }

    static int Add_bullet(P_Bullet& pool, float x, float y, float r, int value = 1000) {
        const int i = pool.Find_free_slot();
        Bullet_obj& h = pool.Get_bullet(i);
        h.Fire(x, y, 0.0, 0.0f, 0);
        Bullet_rec& b = *h.rec;
        b.radius = r;
        b.scale = 1.0;
        b.value = value;
        b.can_hit = 1;
        // Ties the bullet to enemy 0, so a test that follows the owner must add that enemy itself.
        b.owner = 0;
        return i;
    }
    int Add_enemy_bullet(float x, float y, float r, int value = 1000) { return Add_bullet(*enemy->bullets, x, y, r, value); }
    int Add_boss_bullet(float x, float y, float r, int value = 1000) { return Add_bullet(*boss->bullets, x, y, r, value); }

    // Body 1 (or 2) fighting at (x, y) with the given radius and HP.
    void Boss_fighting(float x, float y, float radius, int hp, int body = 1) {
        // Any number other than 1 picks body 2.
        Boss_body& b = body == 1 ? *boss->body1 : *boss->body2;
        *b.pos = Float_pair{x, y};
        b.radius = radius;
        b.state = 1;
        b.hp = hp;
        // Equal to hp, so the body starts at full health whatever amount is passed.
        b.max_hp = hp;
        // Set on body 1 even when body 2 was placed. The phase number and phase count are left
        // alone, so a test may set them before or after this call.
        boss->body1->phase_state = 2;
    }

    // Takes the slot number that Add_shot returned and gives the record itself, so writes through
    // it change the shot.
    Bullet_rec& Shot(int j) { return player->shots->Rec(j); }
    Ship_rec& Ship() { return *player->ship; }
};
