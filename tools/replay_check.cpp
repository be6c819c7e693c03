// Records a headless run into a replay and plays a replay back, printing a digest of the run's end
// state either way. A replay recorded by one build and played back by another (another compiler, other
// flags) must end in the same digest: scripts/replay_across_builds does that in both directions.
//
//   replay_check record <work folder> <frames> [scenario [data folder]]   plays scripted input,
//                                                                         saves replay slot 1
//   replay_check play <work folder> <frames> [scenario [data folder]]     plays replay slot 1 back
//
// Scenarios:
//   plain (the default)  an empty game folder: the stage runs without enemies or bosses
//   tables               the work folder first gets small enemy tables, so that enemies move, shoot
//                        and die
//   story                a story run from stage 1 on the data folder (the stand-in data), with a
//                        ship that shoots, takes no damage and hits hard, so that it reaches stage 1's
//                        boss, fights it and goes on
//   boss<K>              a practice of all phases of boss kind K on the data folder, with that ship
//   random<N>            random play from seed N on the data folder: the ship and picks, the mode
//                        (story, extra, an enemy table's practice, a boss practice) and difficulty,
//                        and input on the keyboard, the pad or both (moves, shot and focus held or
//                        tapped, the bomb tapped or held long, sources handed over within a hold),
//                        with up to four pauses that press keys and end on Resume; the run is played
//                        as the main loop plays it (slow motion, effects) until the frames are done,
//                        the run is lost (the game-over menu) or it is cleared
// Any of the others may end in "+pause<F>": the recording pauses once at play frame F as a player does
// (Escape held a few frames, the menu's wait, Z on Resume and held on), and "+pause<F>x" also holds X
// from the middle of the pause to 20 frames after it. The pause menu's frames are not in the replay, so the
// recording counts F and the frame total in play frames, and leaves the pause frames out of its digests.
// The recording also writes the values of every frame (clocks, ship, gauges, boss, a digest of the
// bullets and lasers, the counters the play read); the playback compares its own frames with them and
// names the first frame that differs and its fields, so a difference shows where it starts, not only
// at the end. When the counters differ first, it also names the first frame whose play state differs.
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "boss/Boss_control.h"
#include "core/GAME_state.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "core/m_LOAD_SCENE.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/Item_main.h"
#include "field/Laser_control.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Inp.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "play/STG_main.h"
#include "player/Player_control.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace {

namespace fs = std::filesystem;

// FNV-1a over the bytes of each value, in the order given.
struct Digest {
    std::uint64_t h = 1469598103934665603ull;
    template <class T>
    void Add(const T& v) {
        unsigned char b[sizeof(T)];
        std::memcpy(b, &v, sizeof(T));
        for (unsigned char c : b) h = (h ^ c) * 1099511628211ull;
    }
};

void Write_utf16(const fs::path& p, const std::u16string& text) {
    fs::create_directories(p.parent_path());
    std::ofstream f(p, std::ios::binary | std::ios::trunc);
    for (char16_t c : text) {
        f.put(static_cast<char>(c & 0xFF));
        f.put(static_cast<char>(c >> 8));
    }
}

// Every table of both factions: a wave of enemies every 40 frames across the top, each with its own
// movement and shot, so that the run draws numbers, fires, takes hits and drops items.
void Write_tables(const fs::path& root) {
    std::u16string text =
        u"\uFEFFappear,move,sprite,x,y,hp,speed,param,guard,shot,level,start,graphic,colour,spare,"
        u"d0,d1,d2,d3,d4,d5\nrows\n";
    for (int k = 0; k < 60; ++k) {
        const int move = k % 12;
        const int shot = 1 + k % 13;
        const std::string row =
            std::to_string(40 * k) + "," + std::to_string(move) + "," + std::to_string(k % 12) + "," +
            (k % 5 == 0 ? std::string("\"RAND\"") : std::to_string(60 + (k * 53) % 280)) + ",-20,2,2," +
            std::to_string(k % 4) + ",FALSE," + std::to_string(shot) + "," + std::to_string(k % 3) + ",30," +
            std::to_string(3 + k % 5) + "," + std::to_string(k % 8) + ",0,0,2,-1,-1,-1,-1";
        text += std::u16string(row.begin(), row.end()) + u"\n";
    }
    text += u"@";
    for (const char* faction : {"kage", "ten", "solo"})
        for (int t = 0; t <= 15; ++t) {
            char name[64];
            std::snprintf(name, sizeof name, "e_move_%s_%02d.csv", faction, t);
            Write_utf16(root / "dat/move_dat" / name, text);
        }
}

// The settings of the checked run; playback takes the seed and the picks from the replay's header.
struct Scenario {
    bool tables = false;
    bool fights = false;     // the sturdy ship and the fighting script
    int practice_boss = -1;  // a boss practice of that kind, all phases
    int pause_at = -1;       // the play frame at which the recording pauses; -1: no pause
    bool pause_bomb = false; // X held from the middle of the pause on
    bool random = false;     // random play, planned from random_seed
    std::uint32_t random_seed = 0;
};

// The random play's own generator (splitmix64): planning the input must draw nothing from the run's
// generator, whose draws are the run's behaviour, and one seed plans the same run on every build.
class Plan_random {
public:
    explicit Plan_random(std::uint64_t seed) : state(seed) {}
    std::uint64_t Next() {
        std::uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
    int Range(int lo, int hi) { return lo + Below(hi - lo + 1); }

private:
    std::uint64_t state;
};

// What a random seed plays: the selections a player makes in the menus, the devices, and where the
// pauses are asked for.
struct Random_plan {
    int mode = 0;  // 0 story, 1 extra, 2 an enemy table's practice, 3 a boss practice
    bool free_pick = false;
    int first = 0, chosen2 = 0, chosen3 = 1;  // as the selection hands them to STG_set::Store_picks
    int difficulty = 0;
    std::int32_t run_seed = 0;
    int boss = -1, phase = -1;  // a boss practice; phase -1: all phases
    int faction = -1, table = -1, level = 1;
    int device = 0;  // 0 keyboard, 1 pad, 2 both
    bool sturdy = false;
    std::vector<int> pauses;  // play frames from which a pause is asked for, rising
};

constexpr const char* Mode_names[4] = {"story", "extra", "enemy practice", "boss practice"};
constexpr const char* Device_names[3] = {"keyboard", "pad", "keyboard and pad"};

Random_plan Make_plan(std::uint32_t seed, int frames) {
    Plan_random r(seed);
    Random_plan p;
    p.mode = r.Below(4);
    p.free_pick = r.Below(2) == 0;
    p.first = r.Below(15);
    p.chosen2 = p.free_pick ? r.Below(15) : r.Below(3);
    p.chosen3 = p.free_pick ? r.Below(15) : r.Below(3);
    p.run_seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(r.Next()));
    const int level = r.Below(4);  // the difficulty's cursor
    p.difficulty = level;
    if (p.mode == 1) {
        p.difficulty = 4 + r.Below(2);
    } else if (p.mode == 2) {
        p.faction = r.Below(2);
        p.table = r.Range(1, 15);
        p.level = r.Range(1, 9);
    } else if (p.mode == 3) {
        p.boss = r.Below(38);
        Boss_rec rec;
        const Boss_rec* b = Singleton<Boss_info>::Get().Copy_boss(&rec, p.boss);
        const int phase = r.Below(std::max(b->phase_count, 0) + 1);
        p.phase = phase < b->phase_count ? phase : -1;
        // As the practice selection maps the cursor for the bosses of stages 7 and 8 (the harder
        // one taken as unlocked).
        if (b->stage == 7 || b->stage == 8) p.difficulty = level <= 1 ? 4 : 5;
    }
    p.device = r.Below(3);
    p.sturdy = r.Below(3) != 0;
    const int pauses = r.Below(5);
    // Early enough that a practice, which many seeds clear in 1100 frames or more, still pauses.
    for (int i = 0; i < pauses; ++i) p.pauses.push_back(r.Range(30, std::clamp(frames - 100, 31, 1100)));
    std::sort(p.pauses.begin(), p.pauses.end());
    return p;
}

bool Parse_scenario(const char* name, Scenario& out) {
    std::string n = name;
    if (const std::size_t at = n.find("+pause"); at != std::string::npos) {
        std::string frame = n.substr(at + 6);
        if (!frame.empty() && frame.back() == 'x') {
            out.pause_bomb = true;
            frame.pop_back();
        }
        if (frame.empty() || frame.find_first_not_of("0123456789") != std::string::npos) return false;
        out.pause_at = std::atoi(frame.c_str());
        n.resize(at);
    }
    if (n.rfind("random", 0) == 0 && out.pause_at < 0) {
        const std::string digits = n.substr(6);
        if (digits.empty() || digits.size() > 9 ||
            digits.find_first_not_of("0123456789") != std::string::npos)
            return false;
        out.random = true;
        out.random_seed = static_cast<std::uint32_t>(std::stoul(digits));
        return true;
    }
    if (n == "plain") return true;
    if (n == "tables") {
        out.tables = true;
        return true;
    }
    if (n == "story") {
        out.fights = true;
        return true;
    }
    if (n.rfind("boss", 0) == 0 && n.size() > 4) {
        const int k = std::atoi(n.c_str() + 4);
        if (k < 0 || k > 37) return false;
        out.fights = true;
        out.practice_boss = k;
        return true;
    }
    return false;
}

// The selections of a random plan as the menus hand them to the run.
void Select_random_run(const Random_plan& p) {
    STG_set& set = Singleton<STG_set>::Get();
    set.Store_picks(p.first, p.chosen2, p.chosen3, p.free_pick);
    set.difficulty = p.difficulty;
    set.seed = p.run_seed;
    set.extra = p.mode == 1 ? 1 : 0;
    set.start_stage = p.mode == 1 ? 7 : 1;
    set.stage_part = 0;
    set.practice = p.mode >= 2 ? 1 : 0;
    if (p.mode == 2) {
        set.practice_faction = p.faction;
        set.practice_table = p.table;
        set.practice_level = p.level;
    } else if (p.mode == 3) {
        Boss_rec rec;
        const Boss_rec* b = Singleton<Boss_info>::Get().Copy_boss(&rec, p.boss);
        set.start_stage = b->stage;
        set.stage_part = b->stage_part;
        set.practice_boss = p.boss;
        set.practice_phase = p.phase < 0 ? 0 : p.phase;
        set.all_phases = p.phase < 0 ? 1 : 0;
    }
}

// The header's run: the seed and the settings the playback takes.
void Fill_header(Replay_header& h, std::int32_t seed, bool whole) {
    const STG_set& set = Singleton<STG_set>::Get();
    h.seed = seed;
    h.difficulty = set.difficulty;
    h.ship1 = set.ship1;
    h.ship2 = set.ship2;
    h.ship3 = set.ship3;
    if (!whole) return;
    // As the run's end writes them, so that a random run's playback starts as the replay room starts
    // it (STG_set::Start_replay).
    h.stage = set.start_stage;
    Replay_main::Take_run_settings(h, set, Singleton<Player_Upgrade>::Get());
    const Save_rec& save = Singleton<SAVE_dat>::Get().save_rec;
    h.toggle5 = save.option_toggle_5;
    h.toggle7 = save.option_toggle_7;
}

void Set_up_run(bool playback, const Scenario& sc, const Random_plan& plan) {
    STG_set& set = Singleton<STG_set>::Get();
    const Replay_header& h = Singleton<Replay_main>::Get().run_header;
    set.difficulty = playback ? h.difficulty : 2;
    set.ship1 = playback ? h.ship1 : 0;
    set.ship2 = playback ? h.ship2 : 1;
    set.ship3 = playback ? h.ship3 : 2;
    set.seed = playback ? h.seed : 20261231;
    set.start_stage = 1;
    set.stage_part = 0;
    set.extra = set.practice = set.all_phases = set.tutorial = 0;
    set.play_replay = playback ? 1 : 0;
    set.record = playback ? 0 : 1;
    set.practice_boss = set.practice_faction = set.practice_table = set.practice_phase = -1;
    set.practice_level = 1;
    if (sc.practice_boss >= 0) {
        // As the replay start maps a practised boss: its stage and stage part, all phases from 0.
        Boss_rec rec;
        const Boss_rec* b = Singleton<Boss_info>::Get().Copy_boss(&rec, sc.practice_boss);
        set.practice = 1;
        set.all_phases = 1;
        set.practice_boss = sc.practice_boss;
        set.practice_phase = 0;
        set.start_stage = b->stage;
        set.stage_part = b->stage_part;
    }
    Singleton<SAVE_dat>::Get().Set_defaults();
    if (sc.random) {
        if (playback) {
            if (!set.Start_replay(h))
                std::fprintf(stderr, "replay_check: the replay's header is out of range\n");
            set.play_replay = 1;
            set.record = 0;
        } else {
            Select_random_run(plan);
        }
    }
    Singleton<Controller>::Get().Reset();
    Singleton<m_ASync>::Get().loads_pending = 0;
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 0;
    spd.counter = 0;
    spd.divisor = 3;
    if (!(sc.random && playback)) Singleton<Player_Upgrade>::Get().Set_up(set.ship1, set.ship2, set.ship3);
    if (sc.random) {
        // Start-up builds these in the game; the random play steps the effects as the main loop does.
        Singleton<Effect_main>::Get().Build_pools();
        Singleton<Item_main>::Get().Set_up();
    }
    // Built at start-up in the game, before any run draws from the generator.
    (void)Singleton<m_LOAD_SCENE>::Get();
    (void)Singleton<Boss_info>::Get();
    (void)Singleton<Sound_control>::Get();
}

// One main-loop frame: input, then the run's update and drawing. Background loads are finished first,
// so that no frame depends on how fast a worker thread was.
void Frame(STG_main& s, int pad, const char keys[256]) {
    test_control::Finish_loads();
    const bool pending = Sys_Async_count() > 0;
    Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
    Singleton<Controller>::Get().Update_from(pad, keys, true, pending);
    s.Update();
    s.Draw();
}

int Bit(int logical) {
    const int b = Singleton<Controller>::Get().Physical(logical);
    return b < 0 ? 0 : 1 << b;
}

// One frame as the main loop runs it: the last frame presented (which also finishes its drawing, so
// that a frame's drawing work does not pile up), the input and the play step only on the frames that
// slow motion lets run, the effects stepped after the scene, the screen cleared before the drawing, and
// the slow-motion timer counted down after it.
void Main_loop_frame(STG_main& s, int pad, const char keys[256]) {
    Gfx_Present();
    test_control::Finish_loads();
    const bool pending = Sys_Async_count() > 0;
    Singleton<m_ASync>::Get().loads_pending = pending ? 1 : 0;
    Game_spd& slow = Singleton<Game_spd>::Get();
    Singleton<Controller>::Get().Update_from(pad, keys, slow.Runs_this_frame(), pending);
    s.Update();
    if (slow.Runs_this_frame() && !pending) Singleton<Effect_main>::Get().Update();
    if (Singleton<SAVE_dat>::Get().clear_screen_flag) Gfx_Clear_screen();
    s.Draw();
    slow.Count_down();
}

// The random play's hands: for each button the game reads, stretches held and let go, each from the
// keyboard, the pad or both, and the pauses with their keys. It is asked once a frame, before the
// frame, also on the pause menu's frames, and plans from its own generator.
class Random_player {
public:
    Random_player(const Random_plan& p, std::uint32_t seed) : plan(p), r(seed ^ 0xA5A5A5A5u) {
        // The first stretch of each button is a press or a rest alike.
        for (Hold& h : holds) h.held = r.Below(2) == 0;
    }

    void Next(const STG_main& s, int f, int& pad, char keys[256]) {
        pad = 0;
        std::fill(keys, keys + 256, 0);
        if (s.game_state == GAME_state::Pause_menu) {
            In_pause(s, pad, keys);
            return;
        }
        if (menu_frames > 0) {  // the pause has closed
            menu_frames = 0;
            ++next_pause;
        }
        for (int k : {0, 1, 2, 3, 4, 5, 7}) {
            Hold& h = holds[static_cast<std::size_t>(k)];
            if (h.left <= 0) Plan_hold(k, h);
            --h.left;
            if (h.held && h.left == h.hand_over_at) h.source = Other_source(h.source);
            if (h.held) Press(k, h.source, pad, keys);
        }
        while (next_pause < plan.pauses.size() && f - plan.pauses[next_pause] >= 300)
            ++next_pause;  // never opened
        if (next_pause < plan.pauses.size() && f >= plan.pauses[next_pause]) {
            if (pause_source == 0) pause_source = Source();
            Press(6, pause_source, pad, keys);
        }
    }

private:
    struct Hold {
        bool held = false;
        int left = 0;           // frames until the next stretch
        int source = 1;         // 1 key, 2 pad, 3 both
        int hand_over_at = -1;  // the held button goes to the other device when left reaches it
    };

    static constexpr int Keys[8] = {KEY_INPUT_DOWN, KEY_INPUT_LEFT, KEY_INPUT_RIGHT,  KEY_INPUT_UP,
                                    KEY_INPUT_Z,    KEY_INPUT_X,    KEY_INPUT_ESCAPE, KEY_INPUT_LSHIFT};

    int Source() {
        if (plan.device == 0) return 1;
        if (plan.device == 1) return 2;
        return 1 + r.Below(3);
    }
    int Other_source(int source) {
        const int others[3][2] = {{2, 3}, {1, 3}, {1, 2}};
        return others[source - 1][r.Below(2)];
    }
    static void Press(int k, int source, int& pad, char keys[256]) {
        if (source & 1) keys[Keys[k]] = 1;
        if (source & 2) pad |= Bit(k);
    }

    // The next stretch of button k: a press of its own kind of length, or a rest.
    void Plan_hold(int k, Hold& h) {
        h.held = !h.held;
        h.hand_over_at = -1;
        const int roll = r.Below(100);
        if (!h.held) {
            h.left = k == 5   ? r.Range(60, 500)
                     : k == 7 ? r.Range(20, 300)
                     : k == 4 ? r.Range(1, 40)
                              : r.Range(1, 60);
            return;
        }
        if (k == 5)  // the bomb: tapped, or held long for a charge
            h.left = roll < 50 ? r.Range(1, 4) : r.Range(60, 240);
        else if (k == 4)  // the shot: mostly held long
            h.left = roll < 30 ? r.Range(1, 5) : r.Range(60, 900);
        else if (k == 7)  // focus
            h.left = roll < 30 ? r.Range(1, 5) : r.Range(10, 300);
        else  // the moves
            h.left = roll < 30 ? r.Range(1, 4) : roll < 70 ? r.Range(5, 40) : r.Range(41, 200);
        h.source = Source();
        if (plan.device == 2 && h.left > 2 && r.Below(3) == 0) h.hand_over_at = r.Range(1, h.left - 1);
    }

    // A frame of the pause menu: the pause button let go after a few frames; moves, the bomb and
    // focus held at random; the shot, held into the pause, let go at some point and never pressed
    // again before the end; then back to Resume and the shot pressed on it.
    void In_pause(const STG_main& s, int& pad, char keys[256]) {
        if (menu_frames == 0) {
            release_pause_at = r.Range(1, 8);
            wander_until = r.Range(25, 150);
            shot_until = holds[4].held ? r.Range(1, wander_until) : 0;
            for (int k : {0, 1, 2, 3, 5, 7}) pause_holds[static_cast<std::size_t>(k)] = {};
            nav_step = 0;
            confirm_source = Source();
        }
        if (menu_frames == 0) {
            menu_pause_source = pause_source;
            pause_source = 0;
        }
        const int m = menu_frames++;
        if (m < release_pause_at) Press(6, menu_pause_source, pad, keys);
        for (int k : {0, 1, 2, 3, 5, 7}) {
            Hold& h = pause_holds[static_cast<std::size_t>(k)];
            if (h.left <= 0) {
                h.held = !h.held;
                h.left = h.held ? r.Range(1, 30) : r.Range(1, 40);
                h.source = Source();
            }
            --h.left;
            // The moves that steer the menu rest once the wandering ends; the others may be held on.
            const bool steers = k == 0 || k == 3;
            if (h.held && !(steers && m >= wander_until)) Press(k, h.source, pad, keys);
        }
        if (m < shot_until) Press(4, holds[4].source, pad, keys);
        if (m < wander_until || m < shot_until || s.pause_fade < 20) return;
        // Up tapped, a frame on and a frame off, until the cursor is on Resume, then the shot.
        const int step = nav_step++;
        if (s.pause_cursor != 0) {
            if (step % 2 == 0) Press(3, confirm_source, pad, keys);
        } else if (step >= 1) {
            Press(4, confirm_source, pad, keys);
        }
    }

    const Random_plan& plan;
    Plan_random r;
    std::array<Hold, 8> holds{};
    std::array<Hold, 8> pause_holds{};
    std::size_t next_pause = 0;
    int pause_source = 0;       // the device that asks for the pending pause
    int menu_pause_source = 0;  // the one that opened the menu
    int menu_frames = 0;        // frames of the open pause menu so far
    int release_pause_at = 0, wander_until = 0, shot_until = 0, nav_step = 0, confirm_source = 1;
};

// The fights' ship takes no damage and hits hard, so that a few thousand frames get through stage 1
// and through a boss's phases. A run's start sets the upgrade values up again, so this is done every
// frame, in recording and playback alike.
void Sturdy_ship() {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    up.damage_taken.base = up.damage_taken.up = 0.0f;
    up.shot_damage.base = up.shot_damage.up = 12.0f;
}

// The fights' input: the shot held, let go one frame in twenty (a fresh press moves a dialogue on),
// moves that change every few frames and keep the ship in the lower half, under a fighting boss, and
// a bomb now and then.
int Fight_pad(int frame, const STG_main& s, std::uint32_t& state) {
    static int moves = 0;
    if (frame % 8 == 0) {
        state = state * 1664525u + 1013904223u;
        moves = 0;
        const Float_pair ship = *s.player->ship->pos;
        const Boss_body& boss = *s.boss->body1;
        if (s.stage_kind == 1 && boss.state != 0 && std::fabs(boss.pos->x - ship.x) > 12.0f)
            moves |= Bit(boss.pos->x < ship.x ? 1 : 2);  // towards the boss
        else if ((state >> 9) & 1u)
            moves |= Bit((state >> 10) & 1u ? 1 : 2);  // left or right
        if (ship.y < 300.0f)
            moves |= Bit(0);  // back down
        else if (ship.y > 400.0f || ((state >> 11) & 3u) == 0)
            moves |= Bit(3);  // up
    }
    int held = moves;
    if (frame % 20 != 19) held |= Bit(4);
    if (frame % 900 == 450) held |= Bit(5);
    return held;
}

// Held buttons that change every few frames, from a generator of the script's own (the run's generator
// must only see the run). Pause (logical 6) is never pressed.
int Scripted_pad(int frame, std::uint32_t& state) {
    static int held = 0;
    if (frame % 6 == 0) {
        state = state * 1664525u + 1013904223u;
        held = 0;
        for (int logical : {0, 1, 2, 3, 5, 12, 13, 14, 15})
            if ((state >> (8 + logical)) & 1u) held |= Bit(logical);
        if (frame % 180 >= 150) held &= ~Bit(1);  // rests for the bomb button now and then
    }
    return held;
}

// The keys of a recording that pauses, at play frame f (in_pause: a frame of the pause menu, the k-th):
// Escape for six frames from the pause frame, Z for one frame when the menu takes input and on for ten
// play frames after, and in the bomb variant X from the fifth pause frame to 20 play frames after.
void Pause_keys(const Scenario& sc, int f, bool in_pause, int k, char keys[256]) {
    std::fill(keys, keys + 256, 0);
    if (sc.pause_at < 0) return;
    const int wait = 30;  // the menu ignores input for its first 20 frames
    if (in_pause) {
        keys[KEY_INPUT_ESCAPE] = k < 5 ? 1 : 0;
        keys[KEY_INPUT_Z] = k == wait ? 1 : 0;
        keys[KEY_INPUT_X] = sc.pause_bomb && k >= 5 ? 1 : 0;
        return;
    }
    keys[KEY_INPUT_ESCAPE] = f == sc.pause_at ? 1 : 0;
    keys[KEY_INPUT_Z] = f > sc.pause_at && f <= sc.pause_at + 10 ? 1 : 0;
    keys[KEY_INPUT_X] = sc.pause_bomb && f > sc.pause_at && f <= sc.pause_at + 20 ? 1 : 0;
}

// The values one frame left, by name, each kept as 64 bits (a float as its own bits), so that a
// playback names the fields in which its frame differs from the recording's.
struct Frame_fields {
    enum Kind : char { Whole, Real, Hash, Counter };
    std::vector<std::uint64_t> bits;
    std::vector<const char*> names;
    std::vector<Kind> kinds;

    template <class T>
    void Add(const char* name, T v) {
        names.push_back(name);
        if constexpr (std::is_floating_point_v<T>) {
            const float f = static_cast<float>(v);
            std::uint32_t b = 0;
            std::memcpy(&b, &f, sizeof b);
            bits.push_back(b);
            kinds.push_back(Real);
        } else {
            bits.push_back(static_cast<std::uint64_t>(static_cast<std::int64_t>(v)));
            kinds.push_back(Whole);
        }
    }
    void Add_hash(const char* name, std::uint64_t h) {
        names.push_back(name);
        bits.push_back(h);
        kinds.push_back(Hash);
    }
    void Add_counter(const char* name, std::int32_t v) {
        Add(name, v);
        kinds.back() = Counter;
    }
    std::string Show(std::size_t i, std::uint64_t b) const {
        char text[32];
        if (kinds[i] == Real) {
            float f = 0;
            const auto b32 = static_cast<std::uint32_t>(b);
            std::memcpy(&f, &b32, sizeof f);
            std::snprintf(text, sizeof text, "%.9g", static_cast<double>(f));
        } else if (kinds[i] == Hash) {
            std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(b));
        } else {
            std::snprintf(text, sizeof text, "%lld", static_cast<long long>(static_cast<std::int64_t>(b)));
        }
        return text;
    }
};

// What a frame left, read without drawing a number: the clocks, the ship with its gauges, charge and
// bombs, the boss's body and phase, every live bullet and laser (as digests), how many numbers the
// run has drawn so far, and the counters the play read for the buttons a replay holds.
Frame_fields Frame_values(const STG_main& s) {
    Frame_fields out;
    const Ship_rec& ship = *s.player->ship;
    out.Add("run frame", s.run_frame);
    out.Add("stage", s.stage);
    out.Add("section", s.part_no);
    out.Add("stage frame", s.stage_frame);
    out.Add("section frame", s.part_frame);
    out.Add("game state", s.game_state);
    out.Add("score", ship.score);
    out.Add("lives", ship.lives);
    out.Add("hp", ship.hp);
    out.Add("power", ship.power);
    out.Add("graze", ship.graze);
    out.Add("ship state", ship.state);
    out.Add("ship x", ship.pos->x);
    out.Add("ship y", ship.pos->y);
    out.Add("first bomb", ship.bomb[0]);
    out.Add("bomb timer", ship.bomb_timer);
    out.Add("special on", ship.special_on);
    out.Add("special gauge", ship.special_gauge);
    out.Add("special timer", ship.special_timer);
    out.Add("shield gauge", ship.shield_gauge);
    out.Add("charge flag", ship.charge_flag);
    out.Add("charge", ship.charge);
    out.Add("shot held", ship.shot_held);
    out.Add("random draws", test_control::Rnd_draws());
    const Boss_body& body = *s.boss->body1;
    out.Add("boss state", body.state);
    out.Add("boss phase", body.phase);
    out.Add("boss hp", body.hp);
    out.Add("boss x", body.pos->x);
    out.Add("boss y", body.pos->y);
    Digest bullets;
    for (P_Bullet* pool : {static_cast<P_Bullet*>(s.enemy->bullets.get()),
                           static_cast<P_Bullet*>(s.boss->bullets.get())})
        for (int i = 0; i < pool->Get_used_end(); ++i) {
            const Bullet_rec& b = pool->Rec(i);
            if (b.active <= 0) continue;
            bullets.Add(i);
            bullets.Add(b.pos->x);
            bullets.Add(b.pos->y);
            bullets.Add(b.angle);
            bullets.Add(b.speed);
        }
    out.Add_hash("bullets", bullets.h);
    Digest lasers;
    for (Laser_control* pool : {s.enemy->lasers.get(), s.boss->lasers.get()})
        for (int i = 0; i <= pool->Get_top_index(); ++i) {
            const Laser_rec& l = pool->Get_laser(i);
            if (l.active == 0) continue;
            lasers.Add(i);
            lasers.Add(l.pos->x);
            lasers.Add(l.pos->y);
            lasers.Add(l.angle);
        }
    out.Add_hash("lasers", lasers.h);
    // Pause (logical 6) is never taken from a replay.
    static constexpr const char* press_names[8] = {
        "press down", "press left", "press right", "press up", "press shot", "press bomb", "", "press focus"};
    static constexpr const char* release_names[8] = {
        "release down", "release left", "release right", "release up", "release shot", "release bomb", "",
        "release focus"};
    const Controller& pad = Singleton<Controller>::Get();
    for (int k : {0, 1, 2, 3, 4, 5, 7}) {
        out.Add_counter(press_names[k], pad.Get_press(k));
        out.Add_counter(release_names[k], pad.Get_release(k));
    }
    return out;
}

std::uint64_t End_digest(STG_main& s) {
    Digest d;
    const Ship_rec& ship = *s.player->ship;
    // play_frames and not update_count: the pause menu's frames count in the latter, and a replay has none.
    for (std::int64_t v :
         {std::int64_t(s.run_frame), std::int64_t(s.play_frames), std::int64_t(s.stage),
          std::int64_t(s.part_no), std::int64_t(s.stage_frame), std::int64_t(s.game_state),
          std::int64_t(ship.score), std::int64_t(ship.lives), std::int64_t(ship.hp), std::int64_t(ship.power),
          std::int64_t(ship.graze), std::int64_t(ship.state), std::int64_t(s.earned)})
        d.Add(v);
    d.Add(ship.pos->x);
    d.Add(ship.pos->y);
    for (const auto& e : s.enemy->enemies) {
        d.Add(e->hp);
        d.Add(e->state);
        d.Add(e->pos->x);
        d.Add(e->pos->y);
    }
    for (P_Bullet* pool : {static_cast<P_Bullet*>(s.enemy->bullets.get()),
                           static_cast<P_Bullet*>(s.boss->bullets.get()), s.player->shots.get()})
        for (int i = 0; i < pool->Get_used_end(); ++i) {
            Bullet_rec& b = pool->Rec(i);
            d.Add(b.active);
            if (b.active <= 0) continue;
            d.Add(b.pos->x);
            d.Add(b.pos->y);
            d.Add(b.angle);
        }
    Item_main& items = Singleton<Item_main>::Get();
    for (int i = 0; i < items.Get_used_end(); ++i) {
        const auto& it = items.Get_item(i);
        d.Add(it.active);
        if (it.active != 0) d.Add(it.kind);
    }
    // Effects take drawn numbers too (angles, sizes) and will steer what is shown.
    for (const auto& r : Singleton<Effect_main>::Get().records) {
        d.Add(r->active);
        if (r->active == 0) continue;
        d.Add(r->kind);
        d.Add(r->age);
    }
    // Where the run's generator stands.
    d.Add(Rnd_Get(1 << 30));
    std::printf("frames %d state %d enemies %d score %lld lives %d hp %d\n", s.run_frame, s.game_state,
                s.enemy->Enemy_count(), static_cast<long long>(ship.score), ship.lives, ship.hp);
    return d.h;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4 || (std::strcmp(argv[1], "record") != 0 && std::strcmp(argv[1], "play") != 0)) {
        std::fprintf(stderr, "usage: replay_check record|play <work folder> <frames> [scenario [data folder]]\n");
        return 2;
    }
    const bool playback = std::strcmp(argv[1], "play") == 0;
    const fs::path root = fs::absolute(argv[2]);
    const int frames = std::atoi(argv[3]);
    Scenario sc;
    if (argc > 4 && !Parse_scenario(argv[4], sc)) {
        std::fprintf(stderr, "replay_check: unknown scenario %s\n", argv[4]);
        return 2;
    }
    // The game's data: the work folder itself, or a data folder given after the scenario. The
    // replay, the frame digests and the save stay in the work folder.
    const fs::path data = argc > 5 ? fs::absolute(argv[5]) : root;
    fs::create_directories(root / "save_dat");
    fs::create_directories(root / "replay_dat");
    if (!playback && sc.tables) Write_tables(root);
    fs::current_path(root);
    test_control::Set_headless(true);
    test_control::Set_game_root(data.string());

    Replay_main& replay = Singleton<Replay_main>::Get();
    if (playback && !replay.Load(1)) {
        std::fprintf(stderr, "replay_check: no replay in slot 1 under %s\n", root.string().c_str());
        return 1;
    }
    // The recording's frames: a field count, then that many values a frame.
    std::vector<std::vector<std::uint64_t>> recorded;
    const fs::path values_file = root / "frame_values.bin";
    if (playback) {
        std::ifstream in(values_file, std::ios::binary);
        std::int32_t count = 0;
        if (in.read(reinterpret_cast<char*>(&count), sizeof count) && count > 0 && count <= 1000) {
            std::vector<std::uint64_t> frame(static_cast<std::size_t>(count));
            while (in.read(reinterpret_cast<char*>(frame.data()),
                           static_cast<std::streamsize>(frame.size() * sizeof(std::uint64_t))))
                recorded.push_back(frame);
        }
    }
    const Random_plan plan = sc.random ? Make_plan(sc.random_seed, frames) : Random_plan{};
    Set_up_run(playback, sc, plan);
    if (sc.random) {
        const STG_set& set = Singleton<STG_set>::Get();
        std::printf("random %u: %s, difficulty %d, ships %d %d %d, %s%s, %zu pauses asked for",
                    sc.random_seed, Mode_names[plan.mode], set.difficulty, set.ship1, set.ship2, set.ship3,
                    Device_names[plan.device], plan.sturdy ? ", sturdy" : "", plan.pauses.size());
        for (int p : plan.pauses) std::printf(" %d", p);
        if (plan.mode == 3) std::printf(", boss %d phase %d", plan.boss, plan.phase);
        if (plan.mode == 2) std::printf(", table %d/%d level %d", plan.faction, plan.table, plan.level);
        std::printf("\n");
    }

    // The confirm button is held while the run starts, as it is when the menu starts it.
    Singleton<m_ASync>::Get().loads_pending = 0;
    {
        char keys[256] = {};
        const bool by_key = sc.random && !playback && plan.device == 0;
        if (by_key) keys[KEY_INPUT_Z] = 1;
        Singleton<Controller>::Get().Update_from(by_key ? 0 : Bit(4), keys, true, false);
    }
    auto s = std::make_unique<STG_main>();
    s->Update();
    s->Draw();

    std::uint32_t script = 12345u;
    Random_player player(plan, sc.random_seed);
    std::vector<Frame_fields> values;
    values.reserve(static_cast<std::size_t>(frames > 0 ? frames : 0));
    // The fights the run went through: boss kind, first and last frame, highest phase reached.
    struct Fight {
        int kind, from, to, phase;
    };
    std::vector<Fight> fights;
    int pause_frames = 0, pauses = 0, f = 0, slow_frames = 0;
    for (; f < frames;) {
        if (sc.fights || (sc.random && plan.sturdy)) Sturdy_ship();
        // A frame whose work is the pause menu: the replay has no such frame.
        const bool in_pause = s->game_state == GAME_state::Pause_menu;
        int pad = 0;
        char keys[256] = {};
        if (!playback) {
            if (sc.random) {
                player.Next(*s, f, pad, keys);
            } else {
                if (!in_pause) pad = sc.fights ? Fight_pad(f, *s, script) : Scripted_pad(f, script);
                Pause_keys(sc, f, in_pause, pause_frames, keys);
            }
        }
        if (sc.random)
            Main_loop_frame(*s, pad, keys);
        else
            Frame(*s, pad, keys);
        if (in_pause) {
            // The replay goes from the frame that opened the pause to the first after it: what the run
            // holds once the menu has closed is what that frame leaves in the replay. The counters are
            // the exception: the menu moves them and the next play frame steps the ones the pause
            // held, so the opening frame's stay.
            if (!values.empty()) {
                const Frame_fields now = Frame_values(*s);
                Frame_fields& last = values.back();
                for (std::size_t i = 0; i < now.bits.size(); ++i)
                    if (now.kinds[i] != Frame_fields::Counter) last.bits[i] = now.bits[i];
            }
            if (s->game_state != GAME_state::Pause_menu) ++pauses;
            if (++pause_frames > 1000) {
                std::fprintf(stderr, "replay_check: the pause menu did not resume\n");
                return 1;
            }
            continue;
        }
        values.push_back(Frame_values(*s));
        if (Singleton<Game_spd>::Get().on != 0) ++slow_frames;
        const Boss_body& fighter = *s->boss->body1;
        if (s->stage_kind == 1 && fighter.state != 0) {
            if (fights.empty() || fights.back().to != f - 1 || fights.back().kind != s->boss_knd)
                fights.push_back({s->boss_knd, f, f, fighter.phase});
            fights.back().to = f;
            fights.back().phase = std::max(fights.back().phase, fighter.phase);
        }
        ++f;
        // Random play may lose the run or clear it. Past that the replay has nothing to hold: a game-over
        // menu is not recorded, and the end of a cleared run is a menu of its own in playback.
        const int st = s->game_state;
        if (sc.random && st != GAME_state::Play && st != GAME_state::Talk && st != GAME_state::Stage_clear &&
            st != GAME_state::Pause_menu) {
            std::printf("the run left the play at frame %d (state %d)\n", f - 1, st);
            break;
        }
        if (sc.random && s->all_clear != 0) {
            std::printf("the run was cleared at frame %d\n", f - 1);
            break;
        }
    }
    if (sc.pause_at >= 0 && !playback) {
        if (pause_frames == 0) {
            std::fprintf(stderr, "replay_check: the run did not pause at frame %d\n", sc.pause_at);
            return 1;
        }
        std::printf("paused at frame %d for %d frames\n", sc.pause_at, pause_frames);
    }
    if (sc.random && !playback)
        std::printf("paused %d times for %d frames, %d frames in slow motion\n", pauses, pause_frames,
                    slow_frames);

    // The first frame that differs from the recording and its fields, and when only the counters
    // differ there, the first frame whose play state differs.
    int first_difference = -1;
    if (playback) {
        const auto differences = [&](std::size_t frame, bool state_only) {
            std::string text;
            const Frame_fields& v = values[frame];
            if (frame >= recorded.size()) return std::string(" the recording has no such frame");
            const std::vector<std::uint64_t>& rec = recorded[frame];
            if (rec.size() != v.bits.size()) return std::string(" the recording keeps other fields");
            for (std::size_t i = 0; i < v.bits.size(); ++i) {
                if (rec[i] == v.bits[i] || (state_only && v.kinds[i] == Frame_fields::Counter)) continue;
                text += std::string(" ") + v.names[i] + " " + v.Show(i, rec[i]) + " -> " +
                        v.Show(i, v.bits[i]) + ",";
            }
            if (!text.empty()) text.pop_back();
            return text;
        };
        int first_state = -1;
        std::string first_text, state_text;
        for (std::size_t i = 0; i < values.size() && first_state < 0; ++i) {
            if (first_difference < 0) {
                first_text = differences(i, false);
                if (!first_text.empty()) first_difference = static_cast<int>(i);
            }
            if (first_difference >= 0) {
                state_text = differences(i, true);
                if (!state_text.empty()) first_state = static_cast<int>(i);
            }
        }
        if (first_difference < 0 && recorded.size() != values.size()) {
            first_difference = first_state = static_cast<int>(std::min(recorded.size(), values.size()));
            std::printf("the recording has %zu frames, the playback %zu\n", recorded.size(), values.size());
        }
        if (first_difference >= 0 && !first_text.empty()) {
            std::printf("frame %d differs (recorded -> played):%s\n", first_difference, first_text.c_str());
            if (first_state > first_difference)
                std::printf("the play's state first differs at frame %d:%s\n", first_state,
                            state_text.c_str());
            else if (first_state < 0)
                std::printf("only the counters differ; the play's state does not\n");
        }
    }
    const std::uint64_t digest = End_digest(*s);
    std::printf("stage %d section %d\n", s->stage, s->part_no);
    for (const Fight& fight : fights)
        std::printf("fought boss kind %d from frame %d to %d, up to phase %d\n", fight.kind, fight.from, fight.to,
                    fight.phase);
    if (first_difference >= 0)
        std::printf("differs from frame %d: digest %016llx\n", first_difference,
                    static_cast<unsigned long long>(digest));
    else
        std::printf("digest %016llx\n", static_cast<unsigned long long>(digest));

    if (!playback) {
        const int seed = s->seed;
        s.reset();  // stops the recording
        Replay_header& h = replay.run_header;
        Fill_header(h, seed, sc.random);
        if (!replay.Save(1)) {
            std::fprintf(stderr, "replay_check: the replay could not be saved\n");
            return 1;
        }
        std::ofstream out(values_file, std::ios::binary | std::ios::trunc);
        const auto count = static_cast<std::int32_t>(values.empty() ? 0 : values.front().bits.size());
        out.write(reinterpret_cast<const char*>(&count), sizeof count);
        for (const Frame_fields& v : values)
            out.write(reinterpret_cast<const char*>(v.bits.data()),
                      static_cast<std::streamsize>(v.bits.size() * sizeof(std::uint64_t)));
        if (!out) {
            std::fprintf(stderr, "replay_check: the frame values could not be written\n");
            return 1;
        }
    }
    return 0;
}
