// Runs the whole program headless with random input for a given time, one session after another,
// and reports what they do to it: frames, peak and sampled memory, and the live handles.
// Usage: soak <minutes> <game folder> [seed]. The game folder is also the working folder, so the
// save and replay files land there. scripts/soak prepares the folder and runs this.
#include <SDL.h>
#include <sys/resource.h>
#include <sys/wait.h>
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

// What one session (one start of the program, from start-up to its exit) reports to the soak.
struct Session_result {
    long long frames = 0;
    std::uint64_t handles_max = 0;
    std::uint64_t handles_end = 0;
    std::int32_t failed = 0;
    std::int32_t out_of_time = 0;
};

// One start of the program in this process, with its own input seed, until it exits or the soak's
// time is up. Minute lines go on counting from the soak's start.
Session_result Run_session(std::uint64_t seed, std::chrono::steady_clock::time_point start,
                           std::chrono::steady_clock::time_point end, long long frames_before) {
    using Clock = std::chrono::steady_clock;
    Session_result r;
    Player player{Rng{seed | 1}};
    bool stop = false;
    std::size_t next_minute =
        static_cast<std::size_t>(std::chrono::duration<double>(Clock::now() - start).count() / 60.0) + 1;
    test_control::Set_frame_script([&](int) {
        ++r.frames;
        player.frame();
        if (r.frames % 64 != 0) return;
        r.handles_max = std::max<std::uint64_t>(r.handles_max, test_control::Handle_count());
        const auto now = Clock::now();
        const auto minute =
            static_cast<std::size_t>(std::chrono::duration<double>(now - start).count() / 60.0);
        if (minute >= next_minute) {
            next_minute = minute + 1;
            std::fprintf(stderr, "soak: minute %zu: %lld frames, RSS %ld kB, %zu handles\n", minute,
                         frames_before + r.frames, Status_kb("VmRSS:"), test_control::Handle_count());
        }
        if (now >= end && !stop) {
            stop = true;
            r.out_of_time = 1;
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
        }
    });
    r.failed = WinMain() != 0 ? 1 : 0;
    test_control::Set_frame_script({});
    r.handles_end = test_control::Handle_count();
    return r;
}

}  // namespace

// Every session runs in a child process of its own, as a player starts the game anew: the program
// is built to start once in a process, so what one session leaves is the exit's business, and what
// a session keeps while it runs shows in its own figures.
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
    long long frames = 0;
    std::uint64_t handles_max = 0;
    long peak_kb = 0;
    std::vector<long> peak_by_session;
    std::vector<std::uint64_t> handles_end_by_session;
    int sessions = 0;
    bool out_of_time = false;
    while (!out_of_time && Clock::now() < end) {
        ++sessions;
        int fds[2];
        if (pipe(fds) != 0) {
            std::perror("soak: pipe");
            return 1;
        }
        const pid_t child = fork();
        if (child < 0) {
            std::perror("soak: fork");
            return 1;
        }
        if (child == 0) {
            close(fds[0]);
            const Session_result r = Run_session(seed + static_cast<std::uint64_t>(sessions), start, end, frames);
            const bool written = write(fds[1], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
            close(fds[1]);
            // A normal exit, so that the leak check of the sanitizer build looks at this session.
            std::exit(written ? 0 : 1);
        }
        close(fds[1]);
        Session_result r;
        const bool got = read(fds[0], &r, sizeof r) == static_cast<ssize_t>(sizeof r);
        close(fds[0]);
        int status = 0;
        rusage usage{};
        wait4(child, &status, 0, &usage);
        if (!got || !WIFEXITED(status) || WEXITSTATUS(status) != 0 || r.failed != 0) {
            std::fprintf(stderr, "soak: session %d failed (status %d)\n", sessions, status);
            return 1;
        }
        frames += r.frames;
        handles_max = std::max(handles_max, r.handles_max);
        peak_kb = std::max(peak_kb, usage.ru_maxrss);
        peak_by_session.push_back(usage.ru_maxrss);
        handles_end_by_session.push_back(r.handles_end);
        out_of_time = r.out_of_time != 0;
    }
    const double secs = std::chrono::duration<double>(Clock::now() - start).count();
    std::printf("soak: %.1f minutes, %lld frames (%.0f a second), %d sessions\n", secs / 60.0, frames,
                frames / std::max(secs, 1e-9), sessions);
    std::printf("soak: peak memory %ld kB; peak by session (kB):", peak_kb);
    for (long v : peak_by_session) std::printf(" %ld", v);
    std::printf("\nsoak: handles at most %llu; alive at each session's end:",
                static_cast<unsigned long long>(handles_max));
    for (std::uint64_t v : handles_end_by_session) std::printf(" %llu", static_cast<unsigned long long>(v));
    std::printf("\n");
    return 0;
}
