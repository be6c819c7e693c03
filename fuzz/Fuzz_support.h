#pragma once
// What the file-reading fuzz targets share: a scratch game folder, made once per process, that is
// both the working folder (save and replay files) and the game root (data and text files).
#include <signal.h>
#include <unistd.h>

#include <cerrno>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Test_control.h"

namespace fuzz {

// The sanitizers' hook for a finding, taken weakly so that a build without them still links.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

inline std::string& Scratch_path() {
    static std::string path;
    return path;
}

// A fuzzer that stops on a finding leaves through _Exit, past atexit: the folder goes in the
// sanitizers' death callback, and a folder left by a process that no longer runs (a timeout, a
// kill) goes when the next fuzzer starts.
inline void Remove_stale_scratch(const std::filesystem::path& base) {
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(base, ec)) {
        const std::string name = e.path().filename().string();
        if (name.rfind("game_fuzz_", 0) != 0) continue;
        const long pid = std::strtol(name.c_str() + 10, nullptr, 10);
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            std::filesystem::remove_all(e.path(), ec);
    }
}

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        const char* shm = "/dev/shm";
        const std::string base = std::filesystem::exists(shm) ? std::string(shm) : std::string("/tmp");
        Remove_stale_scratch(base);
        std::string tmpl = base + "/game_fuzz_" + std::to_string(::getpid()) + "_XXXXXX";
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        std::filesystem::path p = tmpl;
        for (const char* sub : {"save_dat", "replay_dat", "dat/move_dat", "text_dat/talk"})
            std::filesystem::create_directories(p / sub);
        std::filesystem::current_path(p);
        test_control::Set_headless(true);
        test_control::Set_game_root(p.string());
        // The folder goes with the process, also when it stops on a finding.
        Scratch_path() = p.string();
        const auto remove = [] {
            std::error_code ec;
            std::filesystem::remove_all(Scratch_path(), ec);
        };
        std::atexit(remove);
        if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(remove);
        return p;
    }();
    return dir;
}

// Writes the bytes as the file at rel (relative to the scratch folder).
inline void Write(const char* rel, const std::uint8_t* data, std::size_t size) {
    Scratch();
    std::FILE* f = std::fopen(rel, "wb");
    if (f == nullptr) std::abort();
    if (size > 0 && std::fwrite(data, 1, size, f) != size) std::abort();
    std::fclose(f);
}

}  // namespace fuzz
