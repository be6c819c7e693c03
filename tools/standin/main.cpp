// Writes the stand-in game folder: every file the game opens, made by code, the same bytes every
// run. Usage: standin_data <game-folder> [--threads N]
//
// The files are made in <game-folder>.new and then moved into the game folder one top folder at a
// time; save_dat/ and replay_dat/, which the game writes there, are never touched.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "data/Boss_info.h"
#include "inventory.h"
#include "platform/Test_control.h"

namespace fs = std::filesystem;

namespace {

// Bumped whenever the look of the data changes in a way the manifest alone would not tell.
constexpr const char* Generator_version = "standin 1";

std::uint64_t Fnv1a64(const std::string& bytes) {
    std::uint64_t h = 14695981039346656037ull;
    for (char c : bytes) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 1099511628211ull;
    }
    return h;
}

bool Write_file(const fs::path& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace

// The game code linked here asks the cast service for keys, and the service reads its texts when it
// is first used: it reads them from a scratch folder of just those texts, so that generating says
// nothing but its summary (no read error for a folder that is not made yet).
static void Prepare_cast() {
    const fs::path scratch = fs::temp_directory_path() / ("standin_cast_" + std::to_string(::getpid()));
    std::error_code ec;
    fs::remove_all(scratch, ec);
    for (const standin::Job& j : standin::Cast_texts()) {
        const fs::path p = scratch / j.path;
        fs::create_directories(p.parent_path());
        const std::string bytes = j.make();
        std::ofstream(p, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    }
    test_control::Set_game_root(scratch.string());
    (void)Singleton<Boss_info>::Get();
    test_control::Set_game_root(".");
    fs::remove_all(scratch, ec);
}

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s <game-folder> [--threads N]\n", argv[0]);
        return 2;
    }
    const fs::path out = fs::absolute(argv[1]).lexically_normal();
    unsigned threads = 4;
    for (int i = 2; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], "--threads") == 0)
            threads = static_cast<unsigned>(std::max(1, std::atoi(argv[i + 1])));
    const auto started = std::chrono::steady_clock::now();  // for the summary line only

    IMG_Init(IMG_INIT_JPG);
    Prepare_cast();
    const std::vector<standin::Job> jobs = standin::Inventory();

    fs::path staging = out;
    staging += ".new";
    std::error_code ec;
    fs::remove_all(staging, ec);
    fs::create_directories(staging);
    std::set<fs::path> folders;
    for (const standin::Job& j : jobs) folders.insert((staging / j.path).parent_path());
    for (const fs::path& f : folders) fs::create_directories(f);

    std::vector<std::string> lines(jobs.size());
    std::vector<std::uint64_t> sizes(jobs.size());
    std::atomic<std::size_t> next{0};
    std::atomic<bool> failed{false};
    auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++) {
            const std::string bytes = jobs[i].make();
            if (bytes.empty() || !Write_file(staging / jobs[i].path, bytes)) {
                std::fprintf(stderr, "standin_data: could not make %s\n", jobs[i].path.c_str());
                failed = true;
                continue;
            }
            char line[64];
            std::snprintf(line, sizeof line, " %zu %016llx", bytes.size(),
                          static_cast<unsigned long long>(Fnv1a64(bytes)));
            lines[i] = jobs[i].path + line;
            sizes[i] = bytes.size();
        }
    };
    std::vector<std::thread> pool;
    for (unsigned t = 0; t < threads; ++t) pool.emplace_back(work);
    for (std::thread& t : pool) t.join();
    if (failed) {
        fs::remove_all(staging, ec);
        return 1;
    }

    // The manifest: one line per file (path, size, FNV-1a 64), sorted by path.
    std::string manifest;
    std::uint64_t total = 0;
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        manifest += lines[i] + "\n";
        total += sizes[i];
    }
    if (!Write_file(staging / "standin-manifest.txt", manifest)) return 1;

    // Into place: the folders the generator owns, replaced whole; everything else stays.
    fs::create_directories(out);
    std::set<std::string> tops;
    for (const standin::Job& j : jobs) tops.insert(j.path.substr(0, j.path.find('/')));
    tops.insert("standin-manifest.txt");
    for (const std::string& top : tops) {
        if (top == "save_dat" || top == "replay_dat") continue;  // never ours
        fs::remove_all(out / top, ec);
        fs::rename(staging / top, out / top, ec);
        if (ec) {
            std::fprintf(stderr, "standin_data: could not move %s into place: %s\n", top.c_str(),
                         ec.message().c_str());
            return 1;
        }
    }
    fs::remove_all(staging, ec);
    char stamp[128];
    std::snprintf(stamp, sizeof stamp, "%s %016llx\n", Generator_version,
                  static_cast<unsigned long long>(Fnv1a64(manifest)));
    if (!Write_file(out / "standin.stamp", stamp)) return 1;

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("standin_data: %zu files, %.1f MB, in %s, %.1f s\n", jobs.size(),
                static_cast<double>(total) / 1e6, out.c_str(), seconds);
    IMG_Quit();
    return 0;
}
