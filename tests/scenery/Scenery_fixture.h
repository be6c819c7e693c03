/*
 * Gives each test its own folder as the game root and fills it with generated models and pictures.
 * SetUp remembers the old root and switches to the folder; TearDown switches back and deletes it,
 * so files must be written between the two, before the code under test loads them. Drawing state
 * outlives a single test, so it is reset at both ends. Results are read back as screen pixels or
 * as the model behind a handle.
 */
#pragma once
// A scratch game folder with small stand-in models and pictures, and a clean 2D and 3D state.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/Singleton.h"
#include "core/Text_line_file.h"
#include "core/m_ASync.h"
#include "data/Boss_info.h"
#include "effects/SCREEN_IMPACT.h"
#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Core.h"
#include "platform/detail/Model.h"
#include "platform/detail/Raster.h"

namespace scenery_test {

namespace fs = std::filesystem;

// A 200-unit cube in plain white: lit, fogged and depth-tested like any scenery model.
inline std::string cube_mqo() {
    return "Metasequoia Document\nFormat Text Ver 1.1\nMaterial 1 {\n\t\"m\" col(1 1 1 1) dif(0.8) amb(0.6) "
           "emi(0.4)\n}\nObject \"cube\" {\n\tvertex 8 {\n"
           "\t\t-100 -100 -100\n\t\t100 -100 -100\n\t\t100 100 -100\n\t\t-100 100 -100\n"
           "\t\t-100 -100 100\n\t\t100 -100 100\n\t\t100 100 100\n\t\t-100 100 100\n\t}\n"
           "\tface 6 {\n\t\t4 V(0 1 2 3) M(0)\n\t\t4 V(5 4 7 6) M(0)\n\t\t4 V(4 0 3 7) M(0)\n"
           "\t\t4 V(1 5 6 2) M(0)\n\t\t4 V(3 2 6 7) M(0)\n\t\t4 V(4 5 1 0) M(0)\n\t}\n}\nEof\n";
}

inline std::wstring key_of(int kind) { return From_utf16(Singleton<Boss_info>::Get().bosses[kind].key); }

// Cuts each wide character down to one char, so names must be plain ASCII to survive unchanged.
inline std::string narrow(const std::wstring& w) { return std::string(w.begin(), w.end()); }

class Scenery : public ::testing::Test {
protected:
    fs::path dir;
    std::string old_root;
    void SetUp() override {
        // The process id keeps test programs running at the same time out of each other's folders.
        dir = fs::temp_directory_path() / ("scenery_test_" + std::to_string(getpid()));
        fs::create_directories(dir);
        old_root = plat::game_root();
        test_control::Set_game_root(dir.string());
        Clean_state();
    }
    void TearDown() override {
        // These singletons outlive the test; values left in them would carry over into the next
        // one.
        Singleton<m_ASync>::Get().loads_pending = 0;
        Singleton<SCREEN_IMPACT>::Get().offset_x = Singleton<SCREEN_IMPACT>::Get().offset_y = 0;
        test_control::Set_game_root(old_root);
        fs::remove_all(dir);
        Clean_state();
    }
    static void Clean_state() {
        plat::reset_3d_state();
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Set_blend(0, 0);
        Gfx_Set_bright(255, 255, 255);
        Gfx_Set_clip(0, 0, 640, 480);
        Gfx_Set_sampling(0);
        Gfx_Clear_screen();
    }
    void Write_text(const std::wstring& rel, const std::string& body) {
        // The path must be relative: joining an absolute one would replace dir and write outside
        // the scratch folder.
        const fs::path p = dir / narrow(rel);
        fs::create_directories(p.parent_path());
        // Binary mode keeps line ends as written, and the temporary stream closes at the end of
        // this statement, so the file is complete on return.
        std::ofstream(p, std::ios::binary) << body;
    }
    void Write_model(const std::wstring& rel) { Write_text(rel, cube_mqo()); }
    // A w x h picture of one colour (0xAARRGGBB).
    void Write_picture(const std::wstring& rel, int w, int h, std::uint32_t colour) {
        const fs::path p = dir / narrow(rel);
        fs::create_directories(p.parent_path());
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        // A failed ASSERT returns from this helper only, which must therefore return void.
        ASSERT_NE(s, nullptr);
        // Rows are stepped by pitch, in bytes, since a surface row may be longer than w x 4.
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x)
                reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch)[x] =
                    colour;
        ASSERT_EQ(IMG_SavePNG(s, p.string().c_str()), 0) << SDL_GetError();
        SDL_FreeSurface(s);
    }
    // Drops the top byte, so 0xFF8CBEDC compares as 0x8CBEDC.
    static std::uint32_t Rgb(int x, int y) { return test_control::Pixel(x, y) & 0xFFFFFFu; }
    static std::shared_ptr<plat::Model> Model_of(int h) {
        return plat::handle_get_as<plat::Model>(h, plat::Kind::Model);
    }
};

}  // namespace scenery_test
