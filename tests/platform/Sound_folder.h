/*
 * Points the game root at a separate directory for each test, so a relative name given to load is
 * written there and then looked up there by Snd_Load. A derived fixture calls the base SetUp
 * before writing files and the base TearDown after its own cleanup, since the base restores the
 * old root and deletes the directory.
 */
#pragma once
// A throw-away game folder for the sound layer's tests (se/ and bgm/ in it), the mixer stepped by
// hand, and every sound a test loads released after it.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Snd.h"
#include "platform/Snd_test_control.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"

namespace snd_fixture {

class Sound_folder : public ::testing::Test {
protected:
    std::filesystem::path root;
    std::string old_root;
    std::vector<int> handles;

    void SetUp() override {
        snd_test::Use_manual_mixer(true);
        Sys_Set_async_load(0);
        old_root = plat::game_root();
        // The process id keeps test processes that run side by side out of each other's files.
        root = std::filesystem::temp_directory_path() /
               ("snd_test_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(root / "se");
        std::filesystem::create_directories(root / "bgm");
        test_control::Set_game_root(root.string());
    }
    void TearDown() override {
        for (int h : handles) Sys_Delete_handle(h);
        handles.clear();
        Sys_Set_async_load(0);
        test_control::Set_game_root(old_root);
        // Given an error code, remove_all does not throw, so leftover files cannot fail a test.
        std::error_code ec;
        std::filesystem::remove_all(root, ec);
    }
    // The directory part of name must already exist, as an ofstream creates none.
    void write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
        std::ofstream f(root / name, std::ios::binary);
        f.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    }
    int load(const std::string& name, const std::vector<std::uint8_t>& bytes, int buffers = 3) {
        write(name, bytes);
        int h = Snd_Load(plat::from_utf8(name).c_str(), buffers, -1);
        // A failed load (-1) goes back to the test but is not kept for release.
        if (h > 0) handles.push_back(h);
        return h;
    }
};

}  // namespace snd_fixture
