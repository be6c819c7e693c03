#pragma once
// Stage events: the draw of a section's four events, their per-frame actions, the moving box of
// event 29, and the reward of an enemy kill. Written against the stage controller's shape, like the
// hit judgement, so that tests run the same code on a small stand-in stage.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "effects/Effect_main.h"
#include "effects/FLASH_SCREEN.h"
#include "field/Item_main.h"
#include "field/Rensa_en.h"
#include "platform/Rnd.h"
#include "player/Player_control.h"
#include "core/Random.h"
#include "services/Sound_control.h"

constexpr int Event_kind_count = 42;

// The draw weight of each event kind at a difficulty (0-5).
std::array<int, Event_kind_count> Event_weights_for(int difficulty);

// The random draws of the event set-up. The game uses the run's generator; tests script them.
class Event_draws {
public:
    virtual ~Event_draws() = default;
    virtual int Upto(int n) = 0;            // 0..n
    virtual float Sym_forced(float a) = 0;  // [-a, a], drawn even while loads are pending
};

class Live_event_draws : public Event_draws {
public:
    int Upto(int n) override { return Rnd_Get(n); }
    float Sym_forced(float a) override { return Rand_sym_float_forced(true, a); }
};

// The draws the stage controller's section set-up takes: the run's generator unless a test has put
// a script in (nullptr puts the generator back).
void Use_event_draws(Event_draws* draws);

namespace events_detail {

inline bool In(int k, int lo, int hi) { return k >= lo && k <= hi; }

// Kinds that exclude each other: one event of a group per section.
inline int Group_of(int k) {
    static constexpr std::array<std::array<int, 2>, 8> groups{
        {{0, 3}, {7, 9}, {10, 13}, {16, 18}, {19, 21}, {24, 25}, {34, 35}, {36, 37}}};
    for (std::size_t g = 0; g < groups.size(); ++g)
        if (In(k, groups[g][0], groups[g][1])) return static_cast<int>(g);
    return -1;
}

constexpr double pi = 3.141592653589;

}  // namespace events_detail

// Frames between two event lasers of event 5.
inline int Event_laser_period(int difficulty) {
    return difficulty == 4 ? 60 : difficulty == 5 ? 10 : 100 - 20 * difficulty;
}

// The four events of a new section (the stage set-up calls it for enemy and boss sections).
template <class Stage>
void Draw_stage_events(Stage& s, Event_draws& rng) {
    using events_detail::Group_of;
    auto& ev = s.stage_event;
    ev.fill(-1);
    s.event_removed.fill(0);
    s.event_replaced.fill(0);
    s.event_weights = Event_weights_for(s.difficulty);

    // 1. The pool holds each kind as many times as its weight.
    std::vector<int> pool;
    for (int k = 0; k < Event_kind_count; ++k)
        pool.insert(pool.end(), static_cast<std::size_t>(std::max(0, s.event_weights[static_cast<std::size_t>(k)])), k);

    // 2. Each slot by chance.
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const int d = s.difficulty;
    const int chance = d == 4 ? 50 : d == 5 ? 100 : 20 * d + 5 * s.stage + 10;
    const float event_value = up.Value(up.event_value);
    for (int& e : ev) {
        if (std::fabs(rng.Sym_forced(1.0f)) < event_value && rng.Upto(100) <= chance && !pool.empty())
            e = std::min(pool[static_cast<std::size_t>(rng.Upto(static_cast<int>(pool.size()) - 1))], 41);
        else
            e = -1;
    }

    // 3. Exclusions, each slot against the slots before it that were kept.
    const bool boss_section = s.stage_kind == 1;
    for (std::size_t i = 0; i < ev.size(); ++i) {
        const int k = ev[i];
        if (k < 0) continue;
        auto beside = [&](int other) {
            for (std::size_t j = 0; j < i; ++j)
                if (ev[j] == other) return true;
            return false;
        };
        bool out = beside(k);
        for (std::size_t j = 0; j < i && !out; ++j)
            if (ev[j] >= 0 && Group_of(k) >= 0 && Group_of(ev[j]) == Group_of(k)) out = true;
        if (k == 39 && !boss_section) out = true;
        if (boss_section && (k == 5 || k == 6 || k == 29 || k == 38)) out = true;
        if (boss_section && k == 9 && d != 3 && d != 5) out = true;
        if (k == 30 && (s.stage == 6 || beside(31))) out = true;
        if (k == 31 && (s.random_route_count > 0 || s.stage == 6 || beside(30))) out = true;
        if (k == 38 && d == 5) out = true;
        if (out) ev[i] = -1;
    }

    // 4. Set events first.
    std::stable_partition(ev.begin(), ev.end(), [](int e) { return e >= 0; });

    // 5.
    if (s.practice != 0 || s.stage == 8) ev.fill(-1);

    auto first_set = [&]() {
        for (std::size_t i = 0; i < ev.size(); ++i)
            if (ev[i] >= 0) return static_cast<int>(i);
        return -1;
    };
    auto& fx = Singleton<Effect_main>::Get();

    // 6. An upgrade may cancel the first event.
    if (up.Get_flag(52) != 0) {
        const int i = first_set();
        if (i >= 0 && rng.Upto(100) < 30) {
            fx.Load_removed_event(ev[static_cast<std::size_t>(i)]);
            // The marks read their slot (their card row) from x. No test can tell this slot from 0:
            // step 4 moved the set events to the front, so the first set one is always slot 0.
            fx.Enter(104, static_cast<float>(i), 0.0f);
            ev[static_cast<std::size_t>(i)] = -1;
            s.event_removed[static_cast<std::size_t>(i)] = 1;
        }
    }

    // 7. Another may swap it for the paying event.
    const bool has_23 = std::find(ev.begin(), ev.end(), 23) != ev.end();
    if (!has_23 && up.Get_flag(27) != 0 && (s.ship_type == 9 || s.pick2 == 9)) {
        const int i = first_set();
        if (i >= 0 && rng.Upto(100) < 10) {
            ev[static_cast<std::size_t>(i)] = 23;
            fx.Load_replaced_event(23, i);
            fx.Enter(103, static_cast<float>(i), 0.0f);
            s.event_replaced[static_cast<std::size_t>(i)] = 1;
        }
    }
}

// The per-frame actions of the events that act in the stage controller.
template <class Stage>
void Step_stage_events(Stage& s) {
    Player_control& P = *s.player;
    auto& fx = Singleton<Effect_main>::Get();
    auto& snd = Singleton<Sound_control>::Get();
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const int a = s.part_no == 1 ? 200 : 0;
    const int t = s.part_frame;
    const int d = s.difficulty;
    const bool ending = s.in_transition != 0 || s.special_transition != 0;
    const float cx = s.play_w / 2.0f, cy = s.play_h / 2.0f;

    for (const int kind : s.stage_event) {
        switch (kind) {
        case 0:
        case 1:
        case 2:
        case 3:
            if (t == a + 100) P.Drain_shield_stock(kind + 1);
            if (t == a) {
                Singleton<FLASH_SCREEN>::Get().Start_fade_layer(120, 100, 20, 2);
                snd.Play_se(69, 255);
            }
            for (int k = 0; k < 4; ++k)
                if (t == a + 25 * k) s.event_flash_step = k + 1;
            break;
        case 4:
            if (t >= a && t <= a + 14 && (t - a) % 3 == 0) {
                const double angle = Rand_sym_double(events_detail::pi);
                const double size = 1.5 + Rand_sym_double(0.5);
                fx.Enter(94, cx, cy, angle, size);
            }
            if (t == a) snd.Play_se(70, 255);
            if (t >= a) P.Drain_shield_gauge(d == 4 ? 25 : 5 * d + 15);
            break;
        case 5: {
            // The lasers count from the event's 100th frame: the first comes then, and one every m
            // frames after it. They are not keyed to section frames that are multiples of m, which
            // would hold the first one back by up to 60 frames wherever a + 100 is not such a
            // multiple (difficulties 1 and 3 in a stage's first section, 1 to 4 in later ones).
            const int m = Event_laser_period(d);
            if (!ending && t >= a + 100 && m > 0 && (t - a - 100) % m == 0) s.enemy->Spawn_event_laser();
            break;
        }
        case 15:
            if (t >= a) {
                P.Drain_hp(d == 4 ? 10 : d == 5 ? 16 : 2 * d + 6, 0);
                if ((t - a) % 50 == 0) {
                    const float x = static_cast<float>(Rand_upto(static_cast<int>(s.play_w)));
                    const float y = static_cast<float>(Rand_upto(static_cast<int>(s.play_h)));
                    const double angle = Rand_sym_double(events_detail::pi);
                    const double size = 1.0 + Rand_sym_double(0.5);
                    fx.Enter(95, x, y, angle, size);
                }
            }
            break;
        case 19:
        case 20:
        case 21:
            if (!ending && t >= a) {
                static constexpr double rate[3] = {0.025, 0.05, 0.065};
                static constexpr double last[3] = {7.5, 5.0, 3.5};
                const std::size_t n = static_cast<std::size_t>(kind - 19);
                const double size = t <= a + 100 ? 10.0 - (t - a) * rate[n] : last[n];
                fx.Enter(93, P.ship->pos->x, P.ship->pos->y, size, Rand_sym_double(events_detail::pi));
            }
            break;
        case 23:
            if (!ending && t >= a && (t - a) % 3 == 0) s.Add_money(d == 4 ? 6 : d == 5 ? 11 : d + 1);
            break;
        case 24:
        case 25:
            if (t >= a && (t - a) % 120 == 0) {
                const bool down = kind == 24;
                fx.Enter(67, P.ship->pos->x, down ? 0.0f : s.play_h,
                         down ? events_detail::pi / 2.0 : -events_detail::pi / 2.0, 30.0, 2.0);
            }
            break;
        // 27 has nothing to do here: the next section's set-up gives its life (see Prepare_section).
        case 28:
            // The upgrade state has no bomb-seal value of its own: nothing defines one, so the mark
            // takes the height the item-line marker uses (item line x 100), the one height the
            // upgrade state gives for a line across the play area.
            if (t == a) fx.Enter(82, 450.0f, up.Value(up.item_line) * 100.0f);
            break;
        case 29:
            if (!ending && t == 0) s.event_rect = {cx, cy, cx, cy, 0.0f, 0.0f};
            break;
        case 31:
            if (!ending && t == 0) s.random_route_count = 3;
            break;
        case 32:
            if (!ending && t == a) fx.Enter(81, 0.0f, 0.0f);
            break;
        default:
            break;
        }
    }
}

// Event 29's box drifts over the play area on four slow waves.
template <class Stage>
void Step_stage_event_box(Stage& s) {
    if (std::find(s.stage_event.begin(), s.stage_event.end(), 29) == s.stage_event.end()) return;
    const double f = s.play_frames;
    const double qw = s.play_w / 4.0, qh = s.play_h / 4.0;
    s.event_rect[0] = static_cast<float>(qw * std::sin(f * events_detail::pi / 210.0) + qw);
    s.event_rect[1] = static_cast<float>(qh * std::cos(f * events_detail::pi / 230.0) + qh);
    s.event_rect[2] = static_cast<float>(qw * std::sin(f * events_detail::pi / 260.0) + 3.0 * qw);
    s.event_rect[3] = static_cast<float>(qh * std::cos(f * events_detail::pi / 300.0) + 3.0 * qh);
}

// After a hit on enemy i: the hit sound while it lives, or its kill reward. extra_drop adds one item
// first (the drain's kills).
template <class Stage>
void Enemy_hit_result_of(Stage& s, int i, int extra_drop) {
    auto& E = *s.enemy;
    Player_control& P = *s.player;
    const Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const auto& rec = *E.enemies.at(static_cast<std::size_t>(i));
    // 1. Still standing: a hit sound, not more often than every fifth call.
    if (rec.hp >= 0) {
        if (s.kill_sound_calls == 0) Singleton<Sound_control>::Get().Play_se(49, 255);
        s.kill_sound_calls = (s.kill_sound_calls + 1) % 5;
        return;
    }
    // 2. Drops.
    const Float_pair at = E.Enemy_position(i);
    auto& items = Singleton<Item_main>::Get();
    if (extra_drop != 0) {
        const int kind = Rnd_Get(10000) < 5000 ? 0 : 2;
        items.Spawn(at.x, at.y, &kind, 1);
    }
    items.Spawn(at.x, at.y, E.Enemy_drops(i), 6);
    const auto has = [&](int k) { return std::find(s.stage_event.begin(), s.stage_event.end(), k) != s.stage_event.end(); };
    if (has(22)) items.Spawn(at.x, at.y, E.Enemy_drops(i), 6);
    // 3. Score, heal, power and money.
    P.Add_score(100, 0);
    // The kill-heal value is a fraction of the maximum HP (0.00015 a level, so 0.0015 at level 10,
    // 150 HP of 100000); added as HP it would round to nothing.
    P.Add_hp(static_cast<int>(up.Value(up.kill_heal) * static_cast<float>(P.ship->hp_max)));
    if (has(41)) P.ship->power = std::clamp(P.ship->power - 166, 0, Player_control::power_full);
    s.Add_money(static_cast<int>((s.difficulty * 0.5 + 0.5) * 100.0));
    // 4. Upgrades.
    if (P.Any_pick(8) && up.Get_flag(24) != 0) P.Add_special(60);
    if (up.Get_flag(53) != 0 && Rnd_Get(100) < 20) Singleton<Rensa_en>::Get().Add_ring(at.x, at.y);
    // 5. One a kill, ring or no ring (see Save_rec::kill_count).
    if (Singleton<Replay_main>::Get().playing == 0) {
        auto& kills = Singleton<SAVE_dat>::Get().save_rec.kill_count;
        kills = std::min(kills + 1, 9'999'999);
    }
}
