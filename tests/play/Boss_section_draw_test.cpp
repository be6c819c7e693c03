// A boss section dealt the black-bullets event (33) at its set-up draws the boss's bullets as black
// silhouettes, as an enemy section draws the enemies' bullets; without the event they keep their
// colours. Run through the stage controller: the section set-up, the boss's own patterns and the
// playfield drawing.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "Event_draws_script.h"
#include "STG_main_test_support.h"
#include "boss/Boss_control.h"
#include "field/P_Bullet.h"
#include "platform/Test_control.h"
#include "player/Player_control.h"

namespace {

// Where each drawing step began in the frame's draw record.
std::vector<std::pair<std::string, std::size_t>>& marks() {
    static std::vector<std::pair<std::string, std::size_t>> m;
    return m;
}
void mark(const char* step) { marks().emplace_back(step, test_control::Draws().size()); }

class Boss_section_draw : public Run_test {
protected:
    void TearDown() override {
        Use_event_draws(nullptr);
        STG_main::Set_draw_trace(nullptr);
        test_control::Record_draws(false);
        Run_test::TearDown();
    }
};

// A boss bullet of the ordinary picture path (pass 0) live in the pool.
bool Ordinary(const Bullet_rec& b) {
    return b.active > 0 && b.graphic != 11 && b.graphic != 50 && b.graphic != -100 && b.graphic != -200;
}

TEST_F(Boss_section_draw, BlackBulletsEventDrawsTheBossBulletsBlack) {
    struct Case {
        const char* what;
        std::array<int, 4> dealt;
        int first_event, bright;
    };
    // Set events move to the front of the four slots; the boss takes them as they are.
    const Case cases[] = {{"black bullets in slot 2", {-1, 33, -1, -1}, 33, 0},
                          {"no event", {-1, -1, -1, -1}, -1, 255}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The middle of stage 2 brings a boss of stage 1 met before (kinds 0-3), at a random phase:
        // the run plays on until one fights with bullets out.
        Singleton<STG_set>::Get().start_stage = 2;
        Singleton<SAVE_dat>::Get().save_rec.boss_flag_a.fill(0);
        for (int k = 0; k <= 3; ++k) Singleton<SAVE_dat>::Get().save_rec.boss_flag_a[std::size_t(k)] = 1;
        STG_main s;
        s.player->ship->lives = 99;  // the ship stays in the run however often it is hit
        // Every section the run sets up is dealt the same four events.
        Scripted_draws rng;
        for (int section = 0; section < 20; ++section)
            for (int k : c.dealt) rng.Slot(s.difficulty, k);
        Use_event_draws(&rng);
        // Play until the boss's pattern has bullets of the ordinary kind out.
        auto firing = [&] {
            for (int i = 0; i < s.boss->bullets->Get_used_end(); ++i)
                if (Ordinary(s.boss->bullets->Rec(i))) return true;
            return false;
        };
        int f = 0;
        auto fighting = [&] {
            return s.stage_kind == 1 && s.boss->body1->state != 0 && s.boss->Phase_state() == 2;
        };
        for (; f < 8000 && !(fighting() && firing()); ++f) Frame(s, f % 40 == 39 ? Bit(4) : 0);
        Use_event_draws(nullptr);  // the script ends with this case
        ASSERT_TRUE(fighting() && firing()) << "no boss bullets after " << f << " frames";
        EXPECT_EQ(s.boss->stage_events, (std::array<std::int32_t, 4>{c.first_event, -1, -1, -1}));

        // One frame drawn on record: each ordinary boss bullet is drawn in the upper boss pass at its
        // place in the play area, black under the event, in its colours without.
        marks().clear();
        STG_main::Set_draw_trace(mark);
        test_control::Record_draws(true);
        Frame(s);
        const std::vector<test_control::Draw_call> draws = test_control::Draws();
        test_control::Record_draws(false);
        STG_main::Set_draw_trace(nullptr);
        P_Bullet& pool = *s.boss->bullets;
        std::size_t from = 0, to = 0;
        for (std::size_t m = 0; m < marks().size(); ++m)
            if (marks()[m].first == "boss.bullets") {
                from = marks()[m].second;
                to = m + 1 < marks().size() ? marks()[m + 1].second : draws.size();
            }
        ASSERT_LT(from, to);
        int checked = 0;
        for (int i = 0; i < pool.Get_used_end(); ++i) {
            const Bullet_rec& b = pool.Rec(i);
            if (!Ordinary(b)) continue;
            // The last picture drawn there: a flickering bullet lays an added copy under it first.
            const float x = b.pos->x + 120.0f, y = b.pos->y + 20.0f;
            const test_control::Draw_call* at = nullptr;
            for (std::size_t d = from; d < to; ++d) {
                const auto& call = draws[d];
                if (call.op == "rotated" && std::fabs(call.xy[0] - x) < 1e-3f && std::fabs(call.xy[1] - y) < 1e-3f)
                    at = &call;
            }
            ASSERT_NE(at, nullptr) << "bullet " << i;
            EXPECT_EQ(at->bright_r, c.bright) << "bullet " << i;
            EXPECT_EQ(at->bright_g, c.bright) << "bullet " << i;
            EXPECT_EQ(at->bright_b, c.bright) << "bullet " << i;
            ++checked;
        }
        EXPECT_GT(checked, 0);
    }
}

}  // namespace
