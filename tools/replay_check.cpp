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
// Any of them may end in "+pause<F>": the recording pauses once at play frame F as a player does (Escape
// held a few frames, the menu's wait, Z on Resume and held on), and "+pause<F>x" also holds X from the
// middle of the pause to 20 frames after it. The pause menu's frames are not in the replay, so the
// recording counts F and the frame total in play frames, and leaves the pause frames out of its digests.
// The recording also writes a digest of every frame; the playback compares its own frames with it
// and names the first frame that differs, so a difference shows where it starts, not only at the end.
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
};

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

void Set_up_run(bool playback, const Scenario& sc) {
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
    Singleton<Controller>::Get().Reset();
    Singleton<m_ASync>::Get().loads_pending = 0;
    Game_spd& spd = Singleton<Game_spd>::Get();
    spd.on = 0;
    spd.counter = 0;
    spd.divisor = 3;
    Singleton<Player_Upgrade>::Get().Set_up(set.ship1, set.ship2, set.ship3);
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

// What a frame left, read without drawing a number: the clocks, the ship, the boss's body and phase,
// every live bullet and laser, and how many numbers the run has drawn so far.
std::uint64_t Frame_digest(const STG_main& s) {
    Digest d;
    const Ship_rec& ship = *s.player->ship;
    for (std::int64_t v : {std::int64_t(s.run_frame), std::int64_t(s.stage), std::int64_t(s.part_no),
                           std::int64_t(s.stage_frame), std::int64_t(s.part_frame), std::int64_t(s.game_state),
                           std::int64_t(ship.score), std::int64_t(ship.hp), std::int64_t(ship.state),
                           std::int64_t(test_control::Rnd_draws())})
        d.Add(v);
    d.Add(ship.pos->x);
    d.Add(ship.pos->y);
    const Boss_body& body = *s.boss->body1;
    d.Add(body.state);
    d.Add(body.phase);
    d.Add(body.hp);
    d.Add(body.pos->x);
    d.Add(body.pos->y);
    for (P_Bullet* pool : {static_cast<P_Bullet*>(s.enemy->bullets.get()),
                           static_cast<P_Bullet*>(s.boss->bullets.get())})
        for (int i = 0; i < pool->Get_used_end(); ++i) {
            const Bullet_rec& b = pool->Rec(i);
            if (b.active <= 0) continue;
            d.Add(i);
            d.Add(b.pos->x);
            d.Add(b.pos->y);
            d.Add(b.angle);
            d.Add(b.speed);
        }
    for (Laser_control* pool : {s.enemy->lasers.get(), s.boss->lasers.get()})
        for (int i = 0; i <= pool->Get_top_index(); ++i) {
            const Laser_rec& l = pool->Get_laser(i);
            if (l.active == 0) continue;
            d.Add(i);
            d.Add(l.pos->x);
            d.Add(l.pos->y);
            d.Add(l.angle);
        }
    return d.h;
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
    std::vector<std::uint64_t> recorded;
    if (playback) {
        std::ifstream in(root / "frame_digests.bin", std::ios::binary);
        std::uint64_t v = 0;
        while (in.read(reinterpret_cast<char*>(&v), sizeof v)) recorded.push_back(v);
    }
    Set_up_run(playback, sc);

    // The confirm button is held while the run starts, as it is when the menu starts it.
    Singleton<m_ASync>::Get().loads_pending = 0;
    const char keys[256] = {};
    Singleton<Controller>::Get().Update_from(Bit(4), keys, true, false);
    auto s = std::make_unique<STG_main>();
    s->Update();
    s->Draw();

    std::uint32_t script = 12345u;
    std::vector<std::uint64_t> digests;
    digests.reserve(static_cast<std::size_t>(frames > 0 ? frames : 0));
    int first_difference = -1;
    // The fights the run went through: boss kind, first and last frame, highest phase reached.
    struct Fight {
        int kind, from, to, phase;
    };
    std::vector<Fight> fights;
    int pause_frames = 0;
    for (int f = 0; f < frames;) {
        if (sc.fights) Sturdy_ship();
        // A frame whose work is the pause menu: the replay has no such frame.
        const bool in_pause = s->game_state == GAME_state::Pause_menu;
        int pad = 0;
        char keys[256] = {};
        if (!playback) {
            if (!in_pause) pad = sc.fights ? Fight_pad(f, *s, script) : Scripted_pad(f, script);
            Pause_keys(sc, f, in_pause, pause_frames, keys);
        }
        Frame(*s, pad, keys);
        if (in_pause) {
            // The replay goes from the frame that opened the pause to the first after it: what the run
            // holds once the menu has closed is what that frame leaves in the replay.
            if (!digests.empty()) digests.back() = Frame_digest(*s);
            if (++pause_frames > 1000) {
                std::fprintf(stderr, "replay_check: the pause menu did not resume\n");
                return 1;
            }
            continue;
        }
        const std::uint64_t fd = Frame_digest(*s);
        digests.push_back(fd);
        const Boss_body& fighter = *s->boss->body1;
        if (s->stage_kind == 1 && fighter.state != 0) {
            if (fights.empty() || fights.back().to != f - 1 || fights.back().kind != s->boss_knd)
                fights.push_back({s->boss_knd, f, f, fighter.phase});
            fights.back().to = f;
            fights.back().phase = std::max(fights.back().phase, fighter.phase);
        }
        if (playback && first_difference < 0 &&
            (static_cast<std::size_t>(f) >= recorded.size() || recorded[static_cast<std::size_t>(f)] != fd))
            first_difference = f;
        ++f;
    }
    if (sc.pause_at >= 0 && !playback) {
        if (pause_frames == 0) {
            std::fprintf(stderr, "replay_check: the run did not pause at frame %d\n", sc.pause_at);
            return 1;
        }
        std::printf("paused at frame %d for %d frames\n", sc.pause_at, pause_frames);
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
        const STG_set& set = Singleton<STG_set>::Get();
        h.seed = seed;
        h.difficulty = set.difficulty;
        h.ship1 = set.ship1;
        h.ship2 = set.ship2;
        h.ship3 = set.ship3;
        if (!replay.Save(1)) {
            std::fprintf(stderr, "replay_check: the replay could not be saved\n");
            return 1;
        }
        std::ofstream out(root / "frame_digests.bin", std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(digests.data()),
                  static_cast<std::streamsize>(digests.size() * sizeof(std::uint64_t)));
        if (!out) {
            std::fprintf(stderr, "replay_check: the frame digests could not be written\n");
            return 1;
        }
    }
    return 0;
}
