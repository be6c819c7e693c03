#pragma once
// An enemy manager on the usual play rectangle, with enemies placed by hand and a way to see which
// behaviour-table entries ran.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "Reset_singletons.h"
#include "core/m_ASync.h"
#include "data/Player_Upgrade.h"
#include "enemy/Enemy_control.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Rnd.h"
#include "services/Sound_control.h"

namespace enemy_test {

// A manager whose entries can be replaced by recorders of (entry, index).
class Probe : public Enemy_control {
public:
    using Enemy_control::Enemy_control;
    std::vector<std::pair<int, unsigned>> calls;

    template <int N>
    void Mark(unsigned i) {
        calls.emplace_back(N, i);
    }

    // Every shot pattern 150-280 records its call instead of firing.
    void Record_patterns() { record<150>(std::make_integer_sequence<int, 131>{}); }

    std::vector<int> Entries_called() const {
        std::vector<int> out;
        for (const auto& c : calls) out.push_back(c.first);
        return out;
    }

private:
    template <int First, int... K>
    void record(std::integer_sequence<int, K...>) {
        ((table.at(First + K) = static_cast<Routine>(&Probe::Mark<First + K>)), ...);
    }
};

inline void Clear_sounds() {
    for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
}

inline bool Sound_requested(int slot) { return Singleton<Sound_control>::Get().se.at(slot).request != 0; }

// How many generator outputs f used.
template <class F>
int Draws_during(F&& f) {
    Rnd_Seed(77);
    f();
    const int next = Rnd_Get(1'000'000);
    for (int n = 0; n < 200; ++n) {
        Rnd_Seed(77);
        for (int i = 0; i < n; ++i) Rnd_Get(1'000'000);
        if (Rnd_Get(1'000'000) == next) return n;
    }
    return -1;
}

class Enemy_test : public ::testing::Test {
protected:
    Area_rect play_rect{120.0f, 20.0f, 520.0f, 460.0f, 0.0};
    Float_pair target{200.0f, 400.0f};
    std::unique_ptr<Probe> ec;

    void SetUp() override {
        test_support::Reset_singletons();
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<m_ASync>::Get().async_loading_on = 0;
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag.fill(0);
        up.upgrades_off = 0;
        Clear_sounds();
        Rnd_Seed(1);
        Make(0);
    }

    void Make(int difficulty) {
        ec = std::make_unique<Probe>(&play_rect, 1, difficulty);
        ec->aim_target = &target;
    }

    // A live enemy at (x, y), already past its grace and shot start, that never shoots.
    Enemy_rec& Add(float x, float y) {
        auto e = std::make_unique<Enemy_rec>();
        *e->pos = Float_pair{x, y};
        e->state = 1;
        e->hp = 100;
        e->max_hp = 100;
        e->grace = 60;
        e->radius = 5.0f;
        e->shot_type = -1;
        e->move_entry = 116;
        e->anim_row = 1;
        e->self_index = ec->Enemy_count();
        ec->enemies.push_back(std::move(e));
        return *ec->enemies.back();
    }

    Bullet_rec& Bullet(int n) { return ec->bullets->Rec(n); }
    Laser_rec& Laser(int n) { return ec->lasers->Get_laser(n); }
};

}  // namespace enemy_test
