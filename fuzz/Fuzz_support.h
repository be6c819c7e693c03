#pragma once
// What the file-reading fuzz targets share: a scratch game folder, made once per process, that is
// both the working folder (save and replay files) and the game root (data and text files).
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/Test_control.h"

namespace fuzz {

inline const std::filesystem::path& Scratch() {
    static const std::filesystem::path dir = [] {
        const char* shm = "/dev/shm";
        std::string tmpl =
            (std::filesystem::exists(shm) ? std::string(shm) : std::string("/tmp")) + "/game_fuzz_XXXXXX";
        if (::mkdtemp(tmpl.data()) == nullptr) std::abort();
        std::filesystem::path p = tmpl;
        for (const char* sub : {"save_dat", "replay_dat", "dat/move_dat", "text_dat/talk"})
            std::filesystem::create_directories(p / sub);
        std::filesystem::current_path(p);
        test_control::Set_headless(true);
        test_control::Set_game_root(p.string());
        // The folder goes with the process.
        static const std::string keep = p.string();
        std::atexit([] { std::filesystem::remove_all(keep); });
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
