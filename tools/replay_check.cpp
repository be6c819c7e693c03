// Records a headless run into a replay and plays a replay back, printing a digest of the run's end
// state either way. A replay recorded by one build and played back by another (another compiler, other
// flags) must end in the same digest: scripts/replay_across_builds does that in both directions.
//
//   replay_check record <game folder> <frames> [tables]   plays scripted input, saves replay slot 1
//   replay_check play <game folder> <frames>              plays replay slot 1 back
//
// With "tables" the folder first gets small enemy tables, so that enemies move, shoot and die.
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "boss/Boss_control.h"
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
#include "field/P_Bullet.h"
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
void Set_up_run(bool playback) {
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
void Frame(STG_main& s, int pad) {
    test_control::Finish_loads();
    const char keys[256] = {};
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

std::uint64_t End_digest(STG_main& s) {
    Digest d;
    const Ship_rec& ship = *s.player->ship;
    for (std::int64_t v :
         {std::int64_t(s.run_frame), std::int64_t(s.update_count), std::int64_t(s.stage),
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
        std::fprintf(stderr, "usage: replay_check record|play <game folder> <frames> [tables]\n");
        return 2;
    }
    const bool playback = std::strcmp(argv[1], "play") == 0;
    const fs::path root = fs::absolute(argv[2]);
    const int frames = std::atoi(argv[3]);
    fs::create_directories(root / "save_dat");
    fs::create_directories(root / "replay_dat");
    if (!playback && argc > 4 && std::strcmp(argv[4], "tables") == 0) Write_tables(root);
    fs::current_path(root);
    test_control::Set_headless(true);
    test_control::Set_game_root(root.string());

    Replay_main& replay = Singleton<Replay_main>::Get();
    if (playback && !replay.Load(1)) {
        std::fprintf(stderr, "replay_check: no replay in slot 1 under %s\n", root.string().c_str());
        return 1;
    }
    Set_up_run(playback);

    // The confirm button is held while the run starts, as it is when the menu starts it.
    Singleton<m_ASync>::Get().loads_pending = 0;
    const char keys[256] = {};
    Singleton<Controller>::Get().Update_from(Bit(4), keys, true, false);
    auto s = std::make_unique<STG_main>();
    s->Update();
    s->Draw();

    std::uint32_t script = 12345u;
    for (int f = 0; f < frames; ++f) Frame(*s, playback ? 0 : Scripted_pad(f, script));
    const std::uint64_t digest = End_digest(*s);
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
    }
    return 0;
}
