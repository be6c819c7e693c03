// Runs the whole program headless with random input for a given time and reports what a long session
// does to it: frames, peak and sampled memory, and the handle table's size.
// Usage: soak <minutes> <game folder> [seed]. The game folder is also the working folder, so the
// save and replay files land there. scripts/soak prepares the folder and runs this.
#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Inp.h"
#include "platform/Test_control.h"
#include "platform/Win.h"

int WinMain();

namespace {

// Kilobytes of a line of /proc/self/status ("VmRSS", "VmHWM").
long Status_kb(const char* key) {
    std::ifstream in("/proc/self/status");
    std::string line;
    while (std::getline(in, line))
        if (line.rfind(key, 0) == 0)
            return std::strtol(line.c_str() + std::char_traits<char>::length(key) + 1, nullptr, 10);
    return -1;
}

struct Rng {
    std::uint64_t s;
    std::uint32_t next() {
        s ^= s << 13;
        s ^= s >> 7;
        s ^= s << 17;
        return static_cast<std::uint32_t>(s >> 11);
    }
    bool one_in(std::uint32_t n) { return next() % n == 0; }
};

// What a restless player does: directions that change every few frames, the shot held most of the
// time, the slow button now and then, a bomb from time to time and, rarely, the pause key (which in
// the menu leaves the program, and the session starts again).
struct Player {
    Rng rng;
    int dir_left = 0, dirs = 0, bomb_left = 0, pause_left = 0;
    bool shot = true, slow = false;
    void frame() {
        if (--dir_left <= 0) {
            dirs = static_cast<int>(rng.next() % 16);
            dir_left = 5 + static_cast<int>(rng.next() % 40);
        }
        if (rng.one_in(90)) shot = !shot || rng.one_in(5);
        if (rng.one_in(200)) slow = !slow;
        if (bomb_left > 0)
            --bomb_left;
        else if (rng.one_in(400))
            bomb_left = 4;
        if (pause_left > 0)
            --pause_left;
        else if (rng.one_in(2500))
            pause_left = 3;
        test_control::Set_key(KEY_INPUT_DOWN, dirs & 1);
        test_control::Set_key(KEY_INPUT_LEFT, dirs & 2);
        test_control::Set_key(KEY_INPUT_RIGHT, (dirs & 4) && !(dirs & 2));
        test_control::Set_key(KEY_INPUT_UP, (dirs & 8) && !(dirs & 1));
        test_control::Set_key(KEY_INPUT_Z, shot);
        test_control::Set_key(KEY_INPUT_X, bomb_left > 0);
        test_control::Set_key(KEY_INPUT_LSHIFT, slow);
        test_control::Set_key(KEY_INPUT_ESCAPE, pause_left > 0);
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <minutes> <game folder> [seed]\n", argv[0]);
        return 2;
    }
    const double minutes = std::atof(argv[1]);
    if (chdir(argv[2]) != 0) {
        std::fprintf(stderr, "%s: no such folder: %s\n", argv[0], argv[2]);
        return 2;
    }
    const std::uint64_t seed = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 20261231u;
    test_control::Set_headless(true);
    test_control::Set_game_root(".");
    test_control::Use_manual_clock(true);
    test_control::Set_question_answer(IDNO);

    using Clock = std::chrono::steady_clock;
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(minutes * 60.0));
    Player player{Rng{seed | 1}};
    long long frames = 0;
    std::size_t handles_max = 0;
    std::vector<long> rss_by_minute;
    std::vector<std::size_t> handles_by_minute;
    bool stop = false;
    int sessions = 0;
    test_control::Set_frame_script([&](int) {
        ++frames;
        player.frame();
        if (frames % 64 == 0) {
            handles_max = std::max(handles_max, test_control::Handle_count());
            const auto now = Clock::now();
            const auto minute =
                static_cast<std::size_t>(std::chrono::duration<double>(now - start).count() / 60.0);
            if (minute >= rss_by_minute.size()) {
                rss_by_minute.push_back(Status_kb("VmRSS:"));
                handles_by_minute.push_back(test_control::Handle_count());
                std::fprintf(stderr, "soak: minute %zu: %lld frames, RSS %ld kB, %zu handles\n", minute,
                             frames, rss_by_minute.back(), handles_by_minute.back());
            }
            if (now >= end && !stop) {
                stop = true;
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
            }
        }
    });
    while (!stop) {
        ++sessions;
        if (WinMain() != 0) {
            std::fprintf(stderr, "soak: the program failed\n");
            return 1;
        }
    }
    test_control::Set_frame_script({});
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("soak: %.1f minutes, %lld frames (%.0f a second), %d sessions\n", secs / 60.0, frames,
                frames / std::max(secs, 1e-9), sessions);
    std::printf("soak: peak memory %ld kB; RSS by minute (kB):", Status_kb("VmHWM:"));
    for (long v : rss_by_minute) std::printf(" %ld", v);
    std::printf("\nsoak: handles at most %zu; by minute:", handles_max);
    for (std::size_t v : handles_by_minute) std::printf(" %zu", v);
    std::printf("\nsoak: handles alive at the end %zu\n", test_control::Handle_count());
    return 0;
}
