// Ship types 5-14 with their own second picks through the stage controller: shooting, focused and
// not, a bomb, and an enemy in front of them, frame by frame as the game runs them.
#include <algorithm>
#include <string>

#include "enemy/Enemy_control.h"
#include "play/STG_main_test_support.h"
#include "player/Player_control.h"

namespace {

using WeaponsRun = Run_test;

TEST_F(WeaponsRun, Ship_types_5_to_14_shoot_and_bomb_in_a_run) {
    for (int type = 5; type < 15; ++type) {
        SCOPED_TRACE("ship type " + std::to_string(type));
        STG_set& set = Singleton<STG_set>::Get();
        set.ship1 = type;
        set.ship2 = type;
        set.ship3 = (type + 1) % 15;
        STG_main s;
        Player_control& p = *s.player;
        auto e = std::make_unique<Enemy_rec>();
        *e->pos = Float_pair{s.play_w / 2, 100.0f};
        e->hp = 1'000'000'000;
        s.enemy->enemies.push_back(std::move(e));
        const int shot = Bit(4), bomb = Bit(5), slow = Bit(7);
        int objects = 0, bomb_frames = 0;
        for (int f = 0; f < 900; ++f) {
            p.ship->power = 50000;
            int pad = f >= 200 ? shot : 0;
            if (f >= 450) pad |= slow;
            if (f == 600) pad |= bomb;
            Frame(s, pad);
            int live = 0;
            for (int i = 0; i < p.Get_shot_end(); ++i) live += p.shots->Rec(i).active > 0 ? 1 : 0;
            for (int i = 0; i <= p.Get_laser_top(); ++i) live += p.lasers->Get_laser(i).active == 1 ? 1 : 0;
            objects = std::max(objects, live);
            if (p.ship->state == 7) ++bomb_frames;
        }
        EXPECT_GT(objects, 0);
        EXPECT_GT(bomb_frames, 0);
        EXPECT_EQ(p.ship->frame, 900);
    }
}

}  // namespace
