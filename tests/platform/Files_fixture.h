#pragma once
// A throw-away game folder for the file-layer tests, with helpers to write UTF-16 text and archives.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/Arc.h"
#include "platform/Test_control.h"
#include "platform/detail/Archive.h"

namespace files_test {

inline std::vector<std::uint8_t> utf16(const std::u16string& s) {
    std::vector<std::uint8_t> b;
    for (char16_t c : s) {
        b.push_back(static_cast<std::uint8_t>(c & 0xFF));
        b.push_back(static_cast<std::uint8_t>(c >> 8));
    }
    return b;
}

inline std::vector<std::uint8_t> bytes(const std::string& s) { return {s.begin(), s.end()}; }

class Game_folder : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override {
        char tmpl[] = "/tmp/files_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        root = made;
        Arc_Set_use(1);
        Arc_Set_extension(L"vxd");
        Arc_Set_key(L"test key");
        test_control::Set_game_root(root);
        test_control::Clear_debug_log();
    }
    void TearDown() override {
        test_control::Set_game_root(".");
        Arc_Set_use(0);
        std::filesystem::remove_all(root);
    }

    void write(const std::string& rel, const std::vector<std::uint8_t>& data) const {
        std::filesystem::path p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }

    static std::vector<std::uint8_t> pack(const std::vector<plat::arc::Pack_item>& items,
                                          const std::wstring& key = L"test key") {
        std::vector<std::uint8_t> out;
        std::string error;
        EXPECT_TRUE(plat::arc::pack(items, plat::arc::key_bytes(key), out, error)) << error;
        return out;
    }
};

}  // namespace files_test
