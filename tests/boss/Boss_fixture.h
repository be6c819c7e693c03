#pragma once
// A boss on the usual play area with a stand-in player, no upgrades, no replay and fresh save data.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>
#include <vector>

#include "Reset_singletons.h"
#include "boss/Boss_control.h"
#include "boss/patterns/Pattern_kit.h"
#include "core/GAME_state.h"
#include "core/Load_Main.h"
#include "core/m_ASync.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Rnd.h"
#include "platform/Test_control.h"
#include "services/Sound_control.h"

// Small measures the pattern tests share; a test file takes them with `using namespace boss_test;`.
namespace boss_test {

inline constexpr double Pi = pattern_kit::Pi;
inline constexpr double Two_pi = pattern_kit::Two_pi;
inline constexpr double Half_pi = pattern_kit::Half_pi;

// An angle brought into [0, 2 pi).
inline double wrap(double a) {
    while (a < 0.0) a += Two_pi;
    while (a >= Two_pi) a -= Two_pi;
    return a;
}

// The smallest turn between two angles, either way.
inline double turn_between(double a, double b) {
    const double d = wrap(a - b);
    return std::min(d, Two_pi - d);
}

inline float dist(const Float_pair& p, float x, float y) { return std::hypot(p.x - x, p.y - y); }

// How many of the frame's spawn flashes are in a colour.
template <class Flashes>
int flashes_in(const Flashes& f, int colour) {
    int n = 0;
    for (const auto& e : f) n += e.colour == colour ? 1 : 0;
    return n;
}

}  // namespace boss_test

// One phase of a boss kind as the whole-phase tests fight it: for `frames` frames from body 1's frame
// `from` (0, or a late window of a long card).
struct Fight_phase {
    int kind, phase, frames, from = 0;
};

// How hard a robustness sweep presses: the raw difficulties it fights, how far the pools may grow (the
// highest slots in use stay below these), and whether the bullets' scale must stay finite too.
struct Sweep_rules {
    std::vector<int> raws{0, 1, 2, 3, 4, 5};
    int bullet_slots = 8000, laser_slots = 3000;
    bool scale = false;
};

class Boss_test : public ::testing::Test {
protected:
    Area_rect rect{120.0f, 20.0f, 520.0f, 460.0f};
    Float_pair player{200.0f, 400.0f};
    Point_obj player_circle{200.0f, 400.0f, 3.0f};

    void SetUp() override {
        test_support::Reset_singletons();
        Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
        up.flag.fill(0);
        up.upgrades_off = 1;
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<Replay_main>::Get().playing = 0;
        Singleton<STG_set>::Get().all_phases = 0;
        Singleton<SAVE_dat>::Get().Set_defaults();
        Singleton<Item_main>::Get().Reset();
        // The effect pool as the program builds it before its main loop: the spell-card start reads it.
        Singleton<Effect_main>::Get().Build_pools();
        (void)Singleton<Boss_info>::Get();
        Rnd_Seed(7);
        test_control::Clear_debug_log();
    }

    // A boss of the given stage and raw difficulty (ship type 6 has no HP factors).
    std::unique_ptr<Boss_control> Make(int stage = 2, int difficulty = 0, int practice = 0, int ship = 6,
                                       int part = 0) {
        auto b =
            std::make_unique<Boss_control>(&rect, stage, part, ship, 0, 0, difficulty, practice, practice);
        b->aim_target = &player;
        b->player_circle = &player_circle;
        b->game_state = b->prev_game_state = GAME_state::Play;
        return b;
    }

    // One play frame as the stage controller gives it.
    static void Frame(Boss_control& b, int state = GAME_state::Play) {
        b.prev_game_state = b.game_state;
        b.game_state = state;
        b.Update();
    }

    // Brings the boss in at its first appear frame.
    static void Enter(Boss_control& b, int state = GAME_state::Play) {
        b.stage_clock = b.appear_frames[0];
        Frame(b, state);
    }

    // Runs frames until body 1 fights (phase state 2).
    static int Until_fighting(Boss_control& b, int limit = 1000) {
        int n = 0;
        while (b.Phase_state() != 2 && n < limit) {
            Frame(b);
            ++n;
        }
        return n;
    }

    static int Active_items() {
        Item_main& items = Singleton<Item_main>::Get();
        int n = 0;
        for (const auto& it : items.items) n += it->active != 0 ? 1 : 0;
        return n;
    }

    static bool Logged(const std::wstring& line) {
        for (const std::wstring& l : test_control::Debug_lines())
            if (l.find(line) != std::wstring::npos) return true;
        return false;
    }
};

// A boss of one kind fought frame by frame exactly as the stage runs it: the play step writes the
// player's position, the boss update runs its phase, then the stage draws the boss pools (the bullets'
// own pass, the lasers, the bullets), since drawing takes random draws too. After each frame the
// requested sounds are taken and cleared, as the main loop plays and clears them.
class Boss_fight : public Boss_test {
protected:
    std::unique_ptr<Boss_control> boss;
    // Where the player stands in each fighting frame (0 for the first); fixed unless a test sets it.
    std::function<Float_pair(int)> path;
    int frames_run = 0;
    std::vector<int> sounds;  // requested in the last frame
    // A spawn flash started in the last frame: where, and in which colour (read back from its picture).
    struct Flash_seen {
        float x, y;
        int colour;
    };
    std::vector<Flash_seen> flashes;
    // Every effect started in the last frame: its kind and where.
    struct Fx_seen {
        int kind;
        float x, y;
    };
    std::vector<Fx_seen> effects;
    // Picture handles standing for the flash pictures: graphic 33 in colour c is 1000 + c.
    static constexpr int Flash_picture_base = 1000;
    decltype(Load_Main::bullet_graph) saved_pictures{};

    void SetUp() override {
        Boss_test::SetUp();
        Clear_sounds();
        Load_Main& pictures = Singleton<Load_Main>::Get();
        saved_pictures = pictures.bullet_graph;
        for (std::size_t c = 0; c < pictures.bullet_graph[33].size(); ++c)
            pictures.bullet_graph[33][c] = Flash_picture_base + static_cast<int>(c);
        Singleton<Effect_main>::Get().Reset();
    }
    void TearDown() override {
        Clear_sounds();
        Singleton<Load_Main>::Get().bullet_graph = saved_pictures;
        Singleton<Effect_main>::Get().Reset();
        Singleton<m_ASync>::Get().loads_pending = 0;
        boss.reset();
    }

    static void Clear_sounds() {
        for (auto& s : Singleton<Sound_control>::Get().se) s.request = 0;
    }

    // Builds the boss at a phase (the whole fight from there when whole is set), brings it in, and
    // stops right before its first fighting frame with the boss at `at`, not moving, and the draw count
    // at 0. The seed is set before the boss comes in.
    Boss_control& Start(int kind, int phase, int raw, int seed = 1, bool whole = false,
                        Float_pair at = Float_pair{200.0f, 100.0f}) {
        Rnd_Seed(seed);
        boss = Make(1, raw);
        boss->Start_boss(kind, whole ? 1 : 0, phase, whole ? 0 : 1);
        Enter(*boss);
        Until_fighting(*boss);
        *boss->body1->pos = at;
        boss->body1->mover->active = 0;
        frames_run = 0;
        Clear_sounds();
        test_control::Reset_rnd_draws();
        return *boss;
    }

    void Step() {
        if (path) player = path(frames_run);
        Frame(*boss);
        boss->bullets->Draw(1, 0);
        boss->lasers->Draw();
        boss->bullets->Draw(0, 0);
        // The effects started in this frame; the pool is emptied so the next frame counts its own.
        Effect_main& fx = Singleton<Effect_main>::Get();
        flashes.clear();
        effects.clear();
        for (const auto& e : fx.records) {
            if (e->active == 0 || e->age != 0) continue;
            effects.push_back(Fx_seen{e->kind, e->x, e->y});
            if (e->kind == 11) flashes.push_back(Flash_seen{e->x, e->y, e->image - Flash_picture_base});
        }
        fx.Reset();
        sounds.clear();
        auto& se = Singleton<Sound_control>::Get().se;
        for (std::size_t i = 0; i < se.size(); ++i)
            if (se[i].request != 0) sounds.push_back(static_cast<int>(i));
        Clear_sounds();
        ++frames_run;
    }

    void Run(int n) {
        for (int k = 0; k < n; ++k) Step();
    }

    static std::uint64_t Draws() { return test_control::Rnd_draws(); }

    // Live bullets (active, not frozen) and lasers, optionally of one tag.
    int Bullets(int state = -1) const {
        int n = 0;
        for (int i = 0; i <= boss->bullets->Highest_used(); ++i) {
            const Bullet_rec& r = boss->bullets->Rec(i);
            n += r.active > 0 && (state < 0 || r.state == state) ? 1 : 0;
        }
        return n;
    }
    int Lasers(int state = -1) const {
        int n = 0;
        for (int i = 0; i <= boss->lasers->Get_top_index(); ++i) {
            const Laser_rec& l = boss->lasers->Get_laser(i);
            n += l.active == 1 && (state < 0 || l.state == state) ? 1 : 0;
        }
        return n;
    }
    // The live objects in slot order.
    std::vector<Bullet_rec*> Live_bullets() const {
        std::vector<Bullet_rec*> out;
        for (int i = 0; i <= boss->bullets->Highest_used(); ++i)
            if (boss->bullets->Rec(i).active > 0) out.push_back(&boss->bullets->Rec(i));
        return out;
    }
    std::vector<Laser_rec*> Live_lasers() const {
        std::vector<Laser_rec*> out;
        for (int i = 0; i <= boss->lasers->Get_top_index(); ++i)
            if (boss->lasers->Get_laser(i).active == 1) out.push_back(&boss->lasers->Get_laser(i));
        return out;
    }
    bool Sounded(int slot) const { return std::find(sounds.begin(), sounds.end(), slot) != sounds.end(); }

    // A fingerprint of the frame just run: every live object's place, direction, speed, size, tag, age,
    // value and colour, the draws taken so far, the boss's place and tilt and its hold on the player's
    // speed. Two runs that differ in anything a player could see or feel differ here.
    std::uint64_t Frame_digest() const {
        std::uint64_t h = 1469598103934665603ull;
        auto mix = [&h](std::uint64_t v) { h = (h ^ v) * 1099511628211ull; };
        auto bits = [](auto v) {
            std::uint64_t out = 0;
            std::memcpy(&out, &v, sizeof v);
            return out;
        };
        for (const Bullet_rec* r : Live_bullets()) {
            for (std::uint64_t v : {bits(r->pos->x), bits(r->pos->y), bits(r->angle), bits(r->speed)}) mix(v);
            for (int v : {r->state, r->frame, r->value}) mix(static_cast<std::uint64_t>(v));
        }
        for (const Laser_rec* l : Live_lasers()) {
            for (std::uint64_t v :
                 {bits(l->pos->x), bits(l->pos->y), bits(l->angle), bits(l->length), bits(l->width)})
                mix(v);
            for (int v : {l->value, l->colour_override}) mix(static_cast<std::uint64_t>(v));
        }
        mix(Draws());
        for (std::uint64_t v :
             {bits(boss->body1->pos->x), bits(boss->body1->pos->y), bits(boss->body1->angle)})
            mix(v);
        mix(boss->player_flag);
        return h;
    }

    // Start, then body 1's clock moved on to `from` (a late window of a long card); Start leaves it at 0.
    Boss_control& Start_from(int kind, int phase, int raw, int seed, int from) {
        Start(kind, phase, raw, seed);
        if (from != 0) boss->body1->t = from;
        return *boss;
    }

    // The fingerprints of a phase's first frames (from its frame `from`) from a fresh start.
    std::vector<std::uint64_t> Digests(int kind, int phase, int raw, int seed, int frames, int from = 0) {
        std::vector<std::uint64_t> out;
        Start_from(kind, phase, raw, seed, from);
        for (int f = 0; f < frames; ++f) {
            Step();
            out.push_back(Frame_digest());
        }
        return out;
    }

    // The player sways along the bottom, so that aimed patterns aim somewhere new each frame.
    static Float_pair Swaying(int f) {
        return Float_pair{200.0f + 100.0f * static_cast<float>(std::sin(f * 0.02)), 380.0f};
    }

    // Each phase entered from the one before it after that one has run a while (phase 0 restarted
    // after itself), in the same boss: nothing the earlier phase left may change what this one does.
    void Expect_restarted_phases_run_fresh(std::span<const Fight_phase> phases) {
        auto trace = [&](int frames) {
            std::vector<std::uint64_t> out;
            for (int f = 0; f < frames; ++f) {
                Step();
                out.push_back(Frame_digest());
            }
            return out;
        };
        for (const Fight_phase& p : phases) {
            const int frames = std::min(p.frames, 200);
            Start(p.kind, p.phase, 3, 21);
            Rnd_Seed(21);  // both runs draw the same sequence from their first fighting frame
            const auto fresh = trace(frames);
            Start(p.kind, p.phase == 0 ? 0 : p.phase - 1, 3, 22, true);
            Run(150);
            boss->Restart_phase(p.phase == 0 ? 0 : 1);
            Until_fighting(*boss);
            ASSERT_EQ(boss->Body_phase(), p.phase);
            *boss->body1->pos = Float_pair{200.0f, 100.0f};
            boss->body1->mover->active = 0;
            Singleton<Effect_main>::Get().Reset();
            Rnd_Seed(21);
            test_control::Reset_rnd_draws();
            frames_run = 0;
            EXPECT_EQ(fresh, trace(frames)) << p.kind << "_" << p.phase;
        }
    }

    // Each phase at each raw difficulty from seed 11, then the next phase of the list (the first after
    // the last) from seed 5, then the first again from seed 11, the player swaying: the two traces of the
    // phase match, so nothing a fight leaves behind reaches a later one.
    void Expect_same_frames_after_another(std::span<const Fight_phase> phases,
                                          const std::vector<int>& raws = {2}) {
        path = Swaying;
        for (std::size_t k = 0; k < phases.size(); ++k) {
            const Fight_phase& p = phases[k];
            const Fight_phase& other = phases[(k + 1) % phases.size()];
            for (const int raw : raws) {
                const auto first = Digests(p.kind, p.phase, raw, 11, p.frames, p.from);
                Digests(other.kind, other.phase, raw, 5, other.frames, other.from);
                EXPECT_EQ(first, Digests(p.kind, p.phase, raw, 11, p.frames, p.from))
                    << p.kind << "_" << p.phase << " from " << p.from << " raw " << raw;
            }
        }
        path = nullptr;
    }

    // Every live object finite with its angle kept in [0, 2 pi) (frozen bullets aside), the boss
    // finite, and the pools within bounds.
    bool Pools_sound(const Sweep_rules& rules = {}) const {
        constexpr double two_pi = 6.283185307178;
        for (const Bullet_rec* r : Live_bullets()) {
            if (!std::isfinite(r->pos->x) || !std::isfinite(r->pos->y) || !std::isfinite(r->speed) ||
                !std::isfinite(r->alpha))
                return false;
            if (rules.scale && !std::isfinite(r->scale)) return false;
            if (!r->frozen && (r->angle < 0.0 || r->angle >= two_pi)) return false;
        }
        for (const Laser_rec* l : Live_lasers()) {
            if (!std::isfinite(l->pos->x) || !std::isfinite(l->pos->y) || !std::isfinite(l->length) ||
                !std::isfinite(l->width))
                return false;
            if (l->angle < 0.0 || l->angle >= two_pi) return false;
        }
        return std::isfinite(boss->body1->pos->x) && std::isfinite(boss->body1->pos->y) &&
               boss->bullets->Highest_used() < rules.bullet_slots &&
               boss->lasers->Get_top_index() < rules.laser_slots;
    }

    // Whole fights at raw level 4 with the spell cards: each phase is beaten 30 frames into its fight and
    // the last one's pattern runs on until the boss leaves, within `most` frames; every phase up to
    // `last_phase` is seen.
    void Expect_whole_fights(std::initializer_list<int> kinds, int last_phase, int most) {
        for (int kind : kinds) {
            Start(kind, 0, 4, 5, true);
            int seen_phase = 0, guard = 0;
            while (boss->body1->state != 0 && guard < most) {
                if (boss->Phase_state() == 2 && boss->body1->t == 30) boss->body1->hp = 0;
                seen_phase = std::max(seen_phase, boss->Body_phase());
                Step();
                ++guard;
            }
            EXPECT_EQ(seen_phase, last_phase) << kind;
            EXPECT_EQ(boss->body1->state, 0) << kind;
            EXPECT_LT(guard, most) << kind;
        }
    }

    // A sweep's frame count that runs each phase for its own frames.
    static constexpr int Own_frames = -1;

    // Each phase at every raw difficulty of the rules for its first frames (from its frame `from`), the
    // player in a corner or wandering: the pools stay sound.
    void Expect_sound_sweep(std::span<const Fight_phase> phases, int frames = 150,
                            const Sweep_rules& rules = {}) {
        const std::function<Float_pair(int)> paths[] = {
            [](int) {
                return Float_pair{0.0f, 440.0f};
            },
            [](int f) {
                return Float_pair{static_cast<float>(f % 400), 200.0f + static_cast<float>(f % 240)};
            },
        };
        for (const Fight_phase& p : phases) {
            const int run = frames == Own_frames ? p.frames : frames;
            for (const int raw : rules.raws) {
                path = paths[static_cast<std::size_t>(raw % 2)];
                Start_from(p.kind, p.phase, raw, raw + 1, p.from);
                bool ok = true;
                for (int f = 0; f < run && ok; ++f) {
                    Step();
                    ok = Pools_sound(rules);
                }
                EXPECT_TRUE(ok) << p.kind << "_" << p.phase << " from " << p.from << " raw " << raw;
            }
        }
        path = nullptr;
    }
};
