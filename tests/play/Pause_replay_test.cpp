// A run that pauses replays exactly: recorded with a pause in it (Escape, the menu's wait, Z on
// Resume), saved to a slot, loaded and played back, every play frame of the playback leaves what the
// same frame of the run left. The playback has no pause frames at all, so the frames are matched by
// play frame, the pause menu's own frames skipped.
#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "STG_main_test_support.h"
#include "core/GAME_state.h"
#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "platform/Inp.h"
#include "platform/Test_control.h"
#include "play/Board_main.h"
#include "player/Player_control.h"

namespace {

constexpr int shot = 4, bomb = 5, slow = 7;
constexpr int pause_at = 700;  // the play frame whose step opens the pause; enemies come from 400
constexpr int resume_at = 30;  // the pause frame on which Z picks Resume (the menu waits 20)
constexpr int play_frames = 900;

// What one play frame left: clocks, the ship, the board's falling icons, every live enemy and boss
// bullet, and how many numbers the run's generator has given (its state, the seed being the same).
struct Frame_state {
    int run_frame, stage_frame, part_no, state, score, hp, bombs, ship_state, hit_sound, play_frames;
    float x, y;
    unsigned long long draws;
    std::vector<float> icons, bullets;
    bool operator==(const Frame_state&) const = default;
};

std::string Describe(const Frame_state& f) {
    std::ostringstream o;
    o << "run_frame " << f.run_frame << " stage_frame " << f.stage_frame << " state " << f.state << " score "
      << f.score << " hp " << f.hp << " bombs " << f.bombs << " ship state " << f.ship_state << " hit sound "
      << f.hit_sound << " play_frames " << f.play_frames << " at " << f.x << "," << f.y << " draws "
      << f.draws << " bullets " << f.bullets.size() / 2 << " icons at";
    for (float y : f.icons) o << " " << y;
    return o.str();
}

Frame_state State_of(const STG_main& s) {
    const Ship_rec& ship = *s.player->ship;
    Frame_state f{s.run_frame,
                  s.stage_frame,
                  s.part_no,
                  s.game_state,
                  ship.score,
                  ship.hp,
                  s.player->Get_bomb_count(),
                  ship.state,
                  s.hit_sound_count,
                  s.play_frames,
                  ship.pos->x,
                  ship.pos->y,
                  test_control::Rnd_draws(),
                  {},
                  {}};
    for (const Board_main::Icon& ic : s.board->icons) f.icons.push_back(ic.y);
    for (P_Bullet* pool :
         {static_cast<P_Bullet*>(s.enemy->bullets.get()), static_cast<P_Bullet*>(s.boss->bullets.get())})
        for (int i = 0; i < pool->Get_used_end(); ++i) {
            const Bullet_rec& b = pool->Rec(i);
            if (b.active <= 0) continue;
            f.bullets.push_back(b.pos->x);
            f.bullets.push_back(b.pos->y);
        }
    return f;
}

// The three pauses: a plain one; X pressed in the pause and held through Resume, with the slow button
// on, so that the ship bombs as the pause ends; a bomb three frames before the pause, whose icons are
// still falling on the board when it opens.
enum class Pause_kind { Plain, Bomb_through, Bomb_before };

struct Paused_run : Standin_run_test, ::testing::WithParamInterface<Pause_kind> {
    // One main-loop frame with the pad and the keys held; background loads are finished first, so
    // that no frame depends on how fast a loading thread was.
    static void Frame_with_keys(STG_main& s, int pad, const std::vector<int>& keys) {
        test_control::Finish_loads();
        char k[256] = {};
        for (int code : keys) k[code] = 1;
        const bool pending = Sys_Async_count() > 0;
        Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
        Singleton<Controller>::Get().Update_from(pad, k, true, pending);
        s.Update();
        s.Draw();
    }

    // The recorded buttons at play frame f: the shot held (let go one frame in 37) and sweeps to both
    // sides; per kind the slow button and X as described above.
    static int Pad(Pause_kind kind, int f) {
        int b = f % 37 != 36 ? Bit(shot) : 0;
        b |= (f / 90) % 2 == 0 ? Bit(1) : Bit(2);
        if (kind == Pause_kind::Bomb_through && f > pause_at && f <= pause_at + 30) b |= Bit(slow);
        if (kind == Pause_kind::Bomb_before && f >= pause_at - 6 && f <= pause_at - 3) b |= Bit(slow);
        if (kind == Pause_kind::Bomb_before && f == pause_at - 3) b |= Bit(bomb);
        return b;
    }

    // The run with its pause: the play frames' states in order, the draws of each pause frame, and
    // what the frame that opened the pause left before the menu's frames ran.
    std::vector<Frame_state> Record(Pause_kind kind, std::vector<unsigned long long>& pause_draws,
                                    int& bombs_before_pause, Frame_state& opening) {
        std::vector<Frame_state> states;
        test_control::Reset_rnd_draws();
        auto s = Start_in_frame(Bit(shot));
        int k = 0;  // pause frames so far
        for (int f = 0; f < play_frames;) {
            if (s->game_state == GAME_state::Pause_menu) {
                const unsigned long long before = test_control::Rnd_draws();
                std::vector<int> keys;
                if (k < 5) keys.push_back(KEY_INPUT_ESCAPE);
                if (k == resume_at) keys.push_back(KEY_INPUT_Z);
                if (kind == Pause_kind::Bomb_through && k >= 5) keys.push_back(KEY_INPUT_X);
                Frame_with_keys(*s, 0, keys);
                pause_draws.push_back(test_control::Rnd_draws() - before);
                // The replay goes from the frame that opened the pause to the first after it: what the
                // run holds when the menu has closed is what that frame left in the replay. (The
                // opening frame's counters catch up on the closing one, and its thumbnail chance is
                // taken there.)
                if (k == 1) opening = states.back();
                states.back() = State_of(*s);
                if (++k > 100) {
                    ADD_FAILURE() << "the pause menu did not resume";
                    return states;
                }
                continue;
            }
            std::vector<int> keys;
            if (f == pause_at) keys.push_back(KEY_INPUT_ESCAPE);
            if (f > pause_at && f <= pause_at + 10) keys.push_back(KEY_INPUT_Z);  // Z stays down a while
            if (kind == Pause_kind::Bomb_through && f > pause_at && f <= pause_at + 20)
                keys.push_back(KEY_INPUT_X);
            if (f == pause_at) bombs_before_pause = s->player->Get_bomb_count();
            Frame_with_keys(*s, Pad(kind, f), keys);
            states.push_back(State_of(*s));
            ++f;
        }
        return states;
    }

    std::vector<Frame_state> Play_back() {
        std::vector<Frame_state> states;
        test_control::Reset_rnd_draws();
        auto s = Start_in_frame(Bit(shot));
        for (int f = 0; f < play_frames; ++f) {
            Frame_with_keys(*s, 0, {});
            EXPECT_NE(s->game_state, GAME_state::Pause_menu);
            states.push_back(State_of(*s));
        }
        return states;
    }
};

TEST_P(Paused_run, PlaysBackFrameByFrameAsItRan) {
    const Pause_kind kind = GetParam();
    std::vector<unsigned long long> pause_draws;
    int bombs_before = -1;
    Frame_state opening{};
    const std::vector<Frame_state> live = Record(kind, pause_draws, bombs_before, opening);
    ASSERT_EQ(live.size(), static_cast<std::size_t>(play_frames));

    // The menu was shown for its wait and the frame with Z: pause frames 0 to 30 are 31 frames.
    ASSERT_EQ(pause_draws.size(), static_cast<std::size_t>(resume_at + 1));
    // None of them but the last, which closes the menu and may take the thumbnail's chance in the
    // place of the opening frame, takes a number.
    EXPECT_EQ(std::count(pause_draws.begin(), pause_draws.end() - 1, 0ull), resume_at);
    EXPECT_LE(pause_draws.back(), 1u);
    // The board stood still through the pause: its icons are where the opening frame left them
    // when the first frame after it steps them.
    EXPECT_EQ(live[pause_at].icons, opening.icons);
    if (kind == Pause_kind::Bomb_before) {
        EXPECT_NE(opening.icons, live[pause_at - 1].icons);  // and they were falling
    }
    if (kind == Pause_kind::Bomb_through) {
        // X went down in the pause: its first play frame counts it as pressed once (0 when the
        // pause opened, + 1), so the ship bombs right there.
        EXPECT_EQ(live[pause_at + 1].bombs, bombs_before - 1);
        EXPECT_EQ(live[pause_at].bombs, bombs_before);
    }

    // Saved, loaded, played back.
    Replay_main& replay = Singleton<Replay_main>::Get();
    replay.recording = 0;
    ASSERT_TRUE(replay.Save(4));
    replay.Reset();
    ASSERT_TRUE(replay.Load(4));
    ASSERT_FALSE(replay.records.empty());
    STG_set& set = Singleton<STG_set>::Get();
    set.play_replay = 1;
    set.record = 0;
    const std::vector<Frame_state> played = Play_back();
    ASSERT_EQ(played.size(), live.size());
    const auto diff = std::mismatch(live.begin(), live.end(), played.begin());
    if (diff.first != live.end()) {
        const auto at = diff.first - live.begin();
        ADD_FAILURE() << "play frame " << at << " differs (paused at " << pause_at
                      << ")\n  run:      " << Describe(*diff.first)
                      << "\n  playback: " << Describe(*diff.second);
    }
}

INSTANTIATE_TEST_SUITE_P(Pauses, Paused_run,
                         ::testing::Values(Pause_kind::Plain, Pause_kind::Bomb_through,
                                           Pause_kind::Bomb_before),
                         [](const ::testing::TestParamInfo<Pause_kind>& info) {
                             switch (info.param) {
                                 case Pause_kind::Plain:
                                     return std::string("Plain");
                                 case Pause_kind::Bomb_through:
                                     return std::string("XHeldThroughThePause");
                                 default:
                                     return std::string("BombJustBefore");
                             }
                         });

}  // namespace
