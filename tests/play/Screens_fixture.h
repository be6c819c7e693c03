/*
 * Builds BMP and text files byte by byte in memory, then writes them under a temporary root that
 * the game reads from. The picture and text builders append through the same little-endian helpers
 * and return plain byte vectors, so a test can also use them without the fixture. The fixture
 * creates the root before each test, points the game at it and deletes it afterwards. A test
 * writes its files first, runs the drawing code, then checks pixels and log lines.
 */
#pragma once
// A throw-away game folder for the screen tests: solid pictures (as BMP files under the names the
// game asks for) and UTF-16 text files, and a clean draw state.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "Reset_singletons.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"

namespace screens_test {

inline void put16(std::vector<std::uint8_t>& b, std::uint32_t v) {
    b.push_back(static_cast<std::uint8_t>(v & 0xFF));
    b.push_back(static_cast<std::uint8_t>((v >> 8) & 0xFF));
}
inline void put32(std::vector<std::uint8_t>& b, std::uint32_t v) {
    // The low half goes first, so 0x11223344 is stored as 44 33 22 11.
    put16(b, v & 0xFFFF);
    put16(b, v >> 16);
}

// A w x h picture of one colour (0xRRGGBB), 24-bit BMP.
inline std::vector<std::uint8_t> solid_bmp(int w, int h, std::uint32_t rgb) {
    // BMP rows are padded to a multiple of 4 bytes: a width of 325 needs 975 bytes and gets 976,
    // while 256 needs 768 and gets no padding.
    const int row = (w * 3 + 3) / 4 * 4;
    std::vector<std::uint8_t> b;
    b.push_back('B');
    b.push_back('M');
    // 54 is the 14-byte file header plus the 40-byte info header, and so also the offset of the
    // pixels.
    put32(b, static_cast<std::uint32_t>(54 + row * h));
    put32(b, 0);
    put32(b, 54);
    put32(b, 40);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));
    put16(b, 1);
    put16(b, 24);
    put32(b, 0);
    put32(b, static_cast<std::uint32_t>(row * h));
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            // 24-bit pixels are stored blue, green, red.
            b.push_back(static_cast<std::uint8_t>(rgb & 0xFF));
            b.push_back(static_cast<std::uint8_t>((rgb >> 8) & 0xFF));
            b.push_back(static_cast<std::uint8_t>((rgb >> 16) & 0xFF));
        }
        for (int p = w * 3; p < row; ++p) b.push_back(0);
    }
    return b;
}

// A w x h picture of one colour with a fully transparent hole (x1, y1)-(x2, y2): a 32-bit BMP with
// an alpha mask.
inline std::vector<std::uint8_t> holed_bmp(int w, int h, std::uint32_t rgb, int x1, int y1, int x2, int y2) {
    std::vector<std::uint8_t> b;
    const std::uint32_t data = static_cast<std::uint32_t>(w * h * 4);
    b.push_back('B');
    b.push_back('M');
    put32(b, 14 + 108 + data);
    put32(b, 0);
    put32(b, 14 + 108);
    put32(b, 108);
    put32(b, static_cast<std::uint32_t>(w));
    put32(b, static_cast<std::uint32_t>(h));
    put16(b, 1);
    put16(b, 32);
    put32(b, 3);  // bit fields
    put32(b, data);
    put32(b, 2835);
    put32(b, 2835);
    put32(b, 0);
    put32(b, 0);
    // Red, green, blue and alpha masks, matching the 0xAARRGGBB value written for each pixel
    // below.
    put32(b, 0x00FF0000u);
    put32(b, 0x0000FF00u);
    put32(b, 0x000000FFu);
    put32(b, 0xFF000000u);
    put32(b, 0x73524742u);  // sRGB
    // These 48 zero bytes fill the colour-space fields and bring the info header to its declared
    // 108 bytes.
    for (int i = 0; i < 12; ++i) put32(b, 0);
    // A positive height means the bottom row is stored first, so counting y down keeps the hole's
    // coordinates measured from the top. Four-byte pixels need no row padding.
    for (int y = h - 1; y >= 0; --y)
        for (int x = 0; x < w; ++x) {
            // The right and bottom edges are exclusive: a hole from 120 to 520 clears columns 120
            // to 519.
            const bool hole = x >= x1 && x < x2 && y >= y1 && y < y2;
            put32(b, hole ? 0u : (0xFF000000u | rgb));
        }
    return b;
}

// UTF-16 little-endian with a leading U+FEFF, lines ended by CR LF.
inline std::vector<std::uint8_t> utf16_lines(const std::vector<std::u16string>& lines) {
    std::vector<std::uint8_t> b;
    std::u16string all = u"\uFEFF";
    for (const auto& l : lines) all += l + u"\r\n";
    for (char16_t c : all) put16(b, c);
    return b;
}

class Game_folder : public ::testing::Test {
protected:
    std::string root;

    void SetUp() override {
        test_support::Reset_singletons();
        // A writable array, because mkdtemp replaces the X's in place.
        char tmpl[] = "/tmp/screens_test_XXXXXX";
        const char* made = mkdtemp(tmpl);
        ASSERT_NE(made, nullptr);
        root = made;
        test_control::Set_game_root(root);
        test_control::Clear_debug_log();
        clean_state();
    }
    void TearDown() override {
        clean_state();
        // The game is pointed away from the folder before it is deleted.
        test_control::Set_game_root(".");
        std::filesystem::remove_all(root);
    }

    static void clean_state() {
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(0, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Clear_screen();
    }

    void write(const std::string& rel, const std::vector<std::uint8_t>& data) const {
        // rel must be a relative path, since joining an absolute one would discard root.
        const std::filesystem::path p = std::filesystem::path(root) / rel;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream f(p, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
    void picture(const std::string& rel, int w, int h, std::uint32_t rgb) const { write(rel, solid_bmp(w, h, rgb)); }
    void text(const std::string& rel, const std::vector<std::u16string>& lines) const {
        write(rel, utf16_lines(lines));
    }

    static std::uint32_t rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }
    // The log keeps its lines without their line end.
    static int count_lines(std::wstring line) {
        // Drops one trailing newline so that callers may pass the text as it was logged; the rest
        // must match a whole line exactly.
        if (!line.empty() && line.back() == L'\n') line.pop_back();
        int n = 0;
        for (const auto& l : test_control::Debug_lines())
            if (l == line) ++n;
        return n;
    }
};

}  // namespace screens_test
