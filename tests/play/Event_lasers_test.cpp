// The event-laser stage event through the running stage controller: on which section frames the
// enemy manager is asked for a laser, by difficulty and by section.
#include <memory>
#include <vector>

#include "STG_main_test_support.h"
#include "enemy/Enemy_control.h"
#include "field/Laser_control.h"
#include "player/Player_control.h"

namespace {

using Event_lasers = Run_test;

// Event lasers made in the frame just run: a laser made by the event step has been moved once by
// the enemy manager's pool in the same frame.
int New_event_lasers(Laser_control& pool) {
    int n = 0;
    for (int i = 0; i <= pool.Get_top_index(); ++i) {
        const Laser_rec& r = pool.Get_laser(i);
        if (r.active != 0 && r.kind == 4 && r.owner == -1 && r.frame == 1) ++n;
    }
    return n;
}

// The first laser comes 100 frames after the event starts (part frame 200 in a stage's first
// section, 0 in a later one), and then one every m frames: m = 100 - 20 x difficulty, 60 at
// difficulty 4, 10 at 5.
TEST_F(Event_lasers, FirstAHundredFramesInThenEveryPeriod) {
    struct Case {
        int difficulty, section, last_frame;
        std::vector<int> frames;
    };
    const Case cases[] = {
        {0, 1, 420, {300, 400}},      {1, 1, 470, {300, 380, 460}}, {3, 1, 390, {300, 340, 380}},
        {5, 1, 325, {300, 310, 320}}, {2, 2, 230, {100, 160, 220}}, {4, 2, 170, {100, 160}},
    };
    for (const Case& c : cases) {
        Singleton<STG_set>::Get().difficulty = c.difficulty;
        auto s = std::make_unique<STG_main>();
        ASSERT_EQ(s->stage_kind, 0);
        s->part_no = c.section;
        s->stage_event = {5, -1, -1, -1};
        // One enemy that never comes in keeps the section open, and the ship has lives to spare for
        // the lasers that find it.
        s->enemy->enemies.clear();
        auto waiting = std::make_unique<Enemy_rec>();
        waiting->appear_frame = 1'000'000;
        s->enemy->enemies.push_back(std::move(waiting));
        s->player->ship->lives = 9;
        std::vector<int> fired;
        while (s->part_frame <= c.last_frame) {
            const int t = s->part_frame;
            Frame(*s);
            ASSERT_EQ(s->game_state, GAME_state::Play) << c.difficulty << " at " << t;
            for (int n = New_event_lasers(*s->enemy->lasers); n > 0; --n) fired.push_back(t);
        }
        EXPECT_EQ(fired, c.frames) << "difficulty " << c.difficulty << ", section " << c.section;
    }
}

}  // namespace
