// Plays a scripted run through every stage on a game folder (the stand-in data) and measures each
// frame: the update, the draw (the scene's drawing and the drawing workers finishing it) and the
// present, printed per stage and per boss fight as median, 99th percentile and worst, with the ten
// worst frames and what was on screen then. An update that waits for loads draws the loading screen
// meanwhile; the ten longest waits for a new picture count its pictures as frames of their own.
// Usage: frame_profile <game folder> [frames a stage, default 14400] [first stage] [last stage]
// Headless unless PROFILE_WINDOW=1 is set (then run it under a display, e.g. xvfb-run). The frames
// follow one another as fast as they go, unless PROFILE_REALTIME=1 paces them at 60 a second as the
// game does (each stage then also says how much of one core the whole process took while playing).
// PROFILE_WORKERS=n sets the drawing threads (0 or unset: the start-up choice). Each stage is a
// start of the program of its own, in a child process, one after another.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "../tests/Menu_script.h"
#include "app/Load_first_window.h"
#include "app/SceneMgr.h"
#include "app/Start_up.h"
#include "boss/Boss_control.h"
#include "core/Fps_main.h"
#include "core/Game_spd.h"
#include "core/m_ASync.h"
#include "core/m_SCREEN_SPD.h"
#include "data/Game_constants.h"
#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "effects/Effect_main.h"
#include "enemy/Enemy_control.h"
#include "field/Item_main.h"
#include "field/P_Bullet.h"
#include "platform/Gfx.h"
#include "platform/Inp.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/Win.h"
#include "platform/detail/Raster.h"
#include "play/Game.h"
#include "play/STG_main.h"
#include "services/Achievement.h"
#include "services/Controller.h"
#include "services/Sound_control.h"

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// One frame of play, as the child sends it.
struct Frame_rec {
    std::int32_t stage = 0;      // 0: the menus
    std::int32_t boss = -1;      // the boss kind while a boss fight is on, else -1
    std::int32_t phase = -1;
    std::int32_t bullets = 0;    // live enemy and boss bullets
    std::int32_t frame = 0;      // the program's frame count
    std::int32_t loads = 0;      // pictures and sounds loading in the background after the update
    // An update that waits for loads shows the loading screen meanwhile, a picture a turn of its
    // own message loop: how many it showed, and the longest stretch of the update without one (what
    // the player sees as a stall; the whole update when it showed none).
    std::int32_t loading_frames = 0;
    float update_ms = 0, draw_ms = 0, present_ms = 0, stall_ms = 0;
};

double cpu_seconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

double ms_since(Clock::time_point t) { return std::chrono::duration<double, std::milli>(Clock::now() - t).count(); }

int live(P_Bullet* pool) {
    if (!pool) return 0;
    int n = 0;
    for (int i = 0; i < pool->Get_used_end(); ++i) n += pool->Rec(i).active != 0;
    return n;
}

bool Contains(const std::wstring& s, const wchar_t* part) { return s.find(part) != std::wstring::npos; }
int Reads_of(const wchar_t* part) {
    int n = 0;
    for (const std::wstring& f : test_control::Found_files()) n += Contains(f, part) ? 1 : 0;
    return n;
}

void Quit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

// The script of one stage: through the menus into a run that starts at `stage` (as the stand-in
// tours do it), then shooting and swaying with a ship that takes no damage and hits hard, until
// the next stage begins (or the run ends) and a second more, or the budget is spent.
struct Script {
    int stage, budget;
    int menu_f = -1, run_start = -1, left_at = -1;
    bool title_seen = false;
    const STG_main* st = nullptr;  // set by the loop before every frame

    void operator()(int frame) {
        if (run_start < 0) {
            if (!title_seen && Reads_of(L"dat/img/op/op_00.png") > 0) title_seen = true, menu_f = 0;
            const bool taken = menu_f >= 0 && Sys_Async_count() == 0;
            if (taken) ++menu_f;
            test_control::Set_key(KEY_INPUT_Z, taken && menu_script::Decide_held(menu_f));
            test_control::Set_key(KEY_INPUT_DOWN, taken && menu_script::Down_held(menu_f));
            STG_set::Get().start_stage = stage;
            if (st) run_start = frame;
            if (frame > 60 * 60) Quit();  // a minute in the menus: the run never started
            return;
        }
        test_control::Set_key(KEY_INPUT_Z, frame % 8 != 0);
        test_control::Set_key(KEY_INPUT_LEFT, frame % 240 < 40);
        test_control::Set_key(KEY_INPUT_RIGHT, frame % 240 >= 120 && frame % 240 < 160);
        Player_Upgrade& up = Player_Upgrade::Get();
        up.damage_taken.base = up.damage_taken.up = 0.0f;
        up.shot_damage.base = up.shot_damage.up = 4.0f;
        if (left_at < 0 && (!st || st->stage != stage)) left_at = frame;
        if ((left_at >= 0 && frame > left_at + 60) || frame > run_start + budget) Quit();
    }
};

// The program's own main loop with clocks around its parts (the same steps in the same order).
std::vector<Frame_rec> Play(int stage, int budget) {
    Start_up_files();
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    Sys_Set_log_file(0);
    First_window_text text = Load_first_window();
    const int color_mode = save.window_cfg.color_mode;
    Sys_Set_screen_mode(640, 480, (2 - color_mode) * 16, 60);
    Sys_Set_title(Format_title(text.title_format.data(), game_constants::Version_text).c_str());
    Sys_Set_flip_wait(0);
    ChangeWindowMode(1);
    Sys_Init();
    Gfx_Set_target(GFX_BACK_BUFFER);
    if (const char* workers = std::getenv("PROFILE_WORKERS")) test_control::Set_draw_workers(std::atoi(workers));

    SceneMgr scenes;
    scenes.Initialize();
    Singleton<Effect_main>::Get().Build_pools();
    Singleton<Item_main>::Get().Set_up();
    Singleton<Achievement>::Get().Load_images();
    Controller& controller = Singleton<Controller>::Get();
    controller.playback_frames = 0;
    controller.playback_index = 0;
    controller.Reset();
    Singleton<Replay_main>::Get().Reset();

    Script script{stage, budget};
    const auto stage_of = [&]() -> STG_main* {
        auto* game = dynamic_cast<Game*>(scenes.Current());
        return game ? game->Stage() : nullptr;
    };
    // The message loop's turns inside an update are the loading screen's.
    bool in_update = false;
    int loading_frames = 0;
    double stall = 0;
    Clock::time_point mark;
    test_control::Set_frame_script([&](int frame) {
        if (in_update) {
            stall = std::max(stall, ms_since(mark));
            mark = Clock::now();
            ++loading_frames;
        }
        script(frame);
    });

    std::vector<Frame_rec> out;
    m_ASync& async = Singleton<m_ASync>::Get();
    Game_spd& slow = Singleton<Game_spd>::Get();
    int frame = 0;
    double cpu_at_run = -1;
    Clock::time_point run_at;
    for (;;) {
        script.st = stage_of();
        if (Sys_Process_messages() != 0) break;
        // The last frame's present (the drawing was finished before its draw time ended).
        auto t = Clock::now();
        Gfx_Present();
        if (!out.empty()) out.back().present_ms = static_cast<float>(ms_since(t));
        Sys_Wait_vsync(1);
        t = Clock::now();
        mark = t;
        in_update = true;
        loading_frames = 0;
        stall = 0;
        async.loads_pending = Sys_Async_count() != 0 ? 1 : 0;
        controller.Update();
        scenes.Update();
        if (slow.Runs_this_frame() && async.loads_pending == 0) Singleton<Effect_main>::Get().Update();
        in_update = false;
        Frame_rec r;
        r.update_ms = static_cast<float>(ms_since(t));
        r.stall_ms = static_cast<float>(std::max(stall, ms_since(mark)));
        r.loading_frames = loading_frames;
        r.loads = Sys_Async_count();
        t = Clock::now();
        Gfx_Set_sampling(color_mode == 0 ? 1 : 0);
        if (save.clear_screen_flag) Gfx_Clear_screen();
        if (Task* scene = scenes.Current()) scene->Draw();
        if (scenes.Exit_requested()) break;
        Achievement& achievements = Singleton<Achievement>::Get();
        achievements.Draw_popup();
        plat::raster_flush();
        r.draw_ms = static_cast<float>(ms_since(t));
        Sound_control& sound = Singleton<Sound_control>::Get();
        sound.Update_se();
        sound.Update_bgm();
        achievements.Update();
        slow.Count_down();
        Singleton<Fps_main>::Get().Step();
        r.frame = frame++;
        if (STG_main* st = stage_of()) {
            if (cpu_at_run < 0) {
                cpu_at_run = cpu_seconds();
                run_at = Clock::now();
            }
            r.stage = st->stage;
            if (st->boss && st->boss_knd >= 0 && st->boss->Body_hp() > 0) {
                r.boss = st->boss_knd;
                r.phase = st->boss->Body_phase();
            }
            r.bullets = live(st->enemy ? st->enemy->bullets.get() : nullptr) +
                        live(st->boss ? st->boss->bullets.get() : nullptr) +
                        live(st->boss ? &st->boss->Bullet_pool() : nullptr);
        }
        out.push_back(r);
    }
    test_control::Set_frame_script({});
    if (cpu_at_run >= 0) {
        const double wall = ms_since(run_at) / 1000.0;
        std::fprintf(stderr, "frame_profile: stage %d: the process used %.0f%% of one core over %.1f s of play\n",
                     stage, 100.0 * (cpu_seconds() - cpu_at_run) / std::max(wall, 1e-9), wall);
    }
    scenes.Finalize();
    Sys_End();
    return out;
}

struct Stats {
    double med, p99, worst;
};
Stats stats_of(std::vector<float> v) {
    if (v.empty()) return {0, 0, 0};
    std::sort(v.begin(), v.end());
    const auto at = [&](double q) { return v[std::min(v.size() - 1, static_cast<std::size_t>(q * (v.size() - 1) + 0.5))]; };
    return {at(0.5), at(0.99), v.back()};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <game folder> [frames a stage] [first stage] [last stage]\n", argv[0]);
        return 2;
    }
    const fs::path data = fs::absolute(argv[1]);
    const int budget = argc > 2 ? std::max(60, std::atoi(argv[2])) : 14400;
    const int first = argc > 3 ? std::clamp(std::atoi(argv[3]), 1, 8) : 1;
    const int last = argc > 4 ? std::clamp(std::atoi(argv[4]), first, 8) : 8;
    if (!fs::exists(data / "dat")) {
        std::fprintf(stderr, "%s: no game data in %s\n", argv[0], data.c_str());
        return 2;
    }
    // A folder of its own, the data linked in, so that the saves land there.
    const fs::path dir = fs::temp_directory_path() / ("frame_profile_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    for (const char* top : {"dat", "text_dat", "text_img", "images"})
        if (fs::exists(data / top)) fs::create_directory_symlink(data / top, dir / top);
    fs::current_path(dir);
    const char* window = std::getenv("PROFILE_WINDOW");
    test_control::Set_headless(!(window && window[0] == '1'));
    test_control::Set_game_root(dir.string());
    const char* realtime = std::getenv("PROFILE_REALTIME");
    test_control::Use_manual_clock(!(realtime && realtime[0] == '1'));
    test_control::Set_question_answer(IDNO);
    static constexpr int date[6] = {2026, 12, 31, 12, 0, 0};
    test_control::Fix_date_time(date);

    std::vector<Frame_rec> all;
    int failed_runs = 0;
    for (int stage = first; stage <= last; ++stage) {
        int fds[2];
        if (pipe(fds) != 0) return 1;
        const pid_t child = fork();
        if (child < 0) return 1;
        if (child == 0) {
            close(fds[0]);
            test_control::Record_files(true);
            const std::vector<Frame_rec> recs = Play(stage, budget);
            const std::size_t bytes = recs.size() * sizeof(Frame_rec);
            const char* p = reinterpret_cast<const char*>(recs.data());
            for (std::size_t done = 0; done < bytes;) {
                const ssize_t n = write(fds[1], p + done, bytes - done);
                if (n <= 0) std::_Exit(1);
                done += static_cast<std::size_t>(n);
            }
            close(fds[1]);
            std::_Exit(0);
        }
        close(fds[1]);
        std::vector<char> got;
        char buf[1 << 16];
        for (ssize_t n; (n = read(fds[0], buf, sizeof buf)) > 0;) got.insert(got.end(), buf, buf + n);
        close(fds[0]);
        int status = 0;
        waitpid(child, &status, 0);
        const std::size_t count = got.size() / sizeof(Frame_rec);
        std::vector<Frame_rec> recs(count);
        if (count) std::memcpy(recs.data(), got.data(), count * sizeof(Frame_rec));
        const bool ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!ran) ++failed_runs;
        std::fprintf(stderr, "frame_profile: stage %d: %zu frames%s\n", stage, count, ran ? "" : " (the run failed)");
        all.insert(all.end(), recs.begin(), recs.end());
    }
    fs::current_path(fs::temp_directory_path());
    fs::remove_all(dir);

    // Per stage (its frames outside boss fights) and per boss fight.
    std::map<std::pair<int, int>, std::vector<const Frame_rec*>> groups;
    for (const Frame_rec& r : all)
        if (r.stage > 0) groups[{r.stage, r.boss}].push_back(&r);
    std::printf("%-18s %7s | %-23s | %-23s | %-23s\n", "ms", "frames", "update med/p99/worst", "draw med/p99/worst",
                "present med/p99/worst");
    for (const auto& [key, frames] : groups) {
        std::vector<float> u, d, p;
        for (const Frame_rec* r : frames) {
            u.push_back(r->update_ms);
            d.push_back(r->draw_ms);
            p.push_back(r->present_ms);
        }
        const Stats su = stats_of(u), sd = stats_of(d), sp = stats_of(p);
        char name[32];
        if (key.second < 0)
            std::snprintf(name, sizeof name, "stage %d", key.first);
        else
            std::snprintf(name, sizeof name, "stage %d boss %d", key.first, key.second);
        std::printf("%-18s %7zu | %6.2f %6.2f %8.2f | %6.2f %6.2f %8.2f | %6.2f %6.2f %8.2f\n", name, frames.size(),
                    su.med, su.p99, su.worst, sd.med, sd.p99, sd.worst, sp.med, sp.p99, sp.worst);
    }
    std::vector<const Frame_rec*> worst;
    for (const Frame_rec& r : all)
        if (r.stage > 0) worst.push_back(&r);
    const auto total = [](const Frame_rec* r) { return r->update_ms + r->draw_ms + r->present_ms; };
    std::sort(worst.begin(), worst.end(), [&](const Frame_rec* a, const Frame_rec* b) { return total(a) > total(b); });
    std::printf("\nten worst frames (update + draw + present, ms):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, worst.size()); ++i) {
        const Frame_rec& r = *worst[i];
        std::printf("  %7.2f  stage %d  frame %6d  %s%3d  phase %3d  bullets %5d  loads %3d  (update %.2f, draw %.2f, "
                    "present %.2f)",
                    total(&r), r.stage, r.frame, r.boss >= 0 ? "boss " : "no boss ", r.boss, r.phase, r.bullets,
                    r.loads, r.update_ms, r.draw_ms, r.present_ms);
        if (r.loading_frames > 0)
            std::printf("  loading screen: %d pictures, longest %.2f ms without one", r.loading_frames, r.stall_ms);
        std::printf("\n");
    }
    // Frames counted as the player sees them: a loading screen's pictures are frames of their own,
    // so what stalls the screen is the longest stretch of an update without one, plus its draw and
    // present.
    std::vector<const Frame_rec*> stalls = worst;
    const auto seen = [](const Frame_rec* r) { return r->stall_ms + r->draw_ms + r->present_ms; };
    std::sort(stalls.begin(), stalls.end(), [&](const Frame_rec* a, const Frame_rec* b) { return seen(a) > seen(b); });
    std::printf("\nten longest waits for a new picture (longest stretch of the update without one + draw + present, "
                "ms):\n");
    for (std::size_t i = 0; i < std::min<std::size_t>(10, stalls.size()); ++i) {
        const Frame_rec& r = *stalls[i];
        std::printf("  %7.2f  stage %d  frame %6d  %s%3d  phase %3d  bullets %5d  (update %.2f of which the longest "
                    "stretch %.2f, loading pictures %d, draw %.2f, present %.2f)\n",
                    seen(&r), r.stage, r.frame, r.boss >= 0 ? "boss " : "no boss ", r.boss, r.phase, r.bullets,
                    r.update_ms, r.stall_ms, r.loading_frames, r.draw_ms, r.present_ms);
    }
    // The figures of the stages that ran are still printed, but a script that reads them must not
    // take a failed run for a whole profile.
    if (failed_runs > 0) {
        std::fprintf(stderr, "frame_profile: %d of %d stage runs failed\n", failed_runs, last - first + 1);
        return 1;
    }
    return 0;
}
