#pragma once
// The stand-in game data, linked into a test's scratch folder so that a run finds every file the game
// opens while what it writes stays in the scratch folder.
#include <gtest/gtest.h>

#include <filesystem>

namespace test_support {

inline ::testing::AssertionResult Link_standin_data(const std::filesystem::path& dir) {
    const std::filesystem::path data = GAME_STANDIN_DIR;
    if (!std::filesystem::exists(data / "standin-manifest.txt"))
        return ::testing::AssertionFailure() << "no stand-in data in " << data;
    for (const char* top : {"dat", "text_dat", "text_img", "images"})
        std::filesystem::create_directory_symlink(data / top, dir / top);
    return ::testing::AssertionSuccess();
}

}  // namespace test_support
