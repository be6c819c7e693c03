// The closing scenes and the result screen on the stand-in game folder: every file they open is
// there, and the pictures they cut into tiles have room for every tile.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "../menus/Menu_fixture.h"
#include "menus/ED_main.h"
#include "menus/Result_room.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"
#include "platform/detail/Core.h"

namespace {

namespace fs = std::filesystem;

class Standin_closing : public Menu_test {
protected:
    void SetUp() override {
        // The base fixture goes first, as the links below are made in its dir. Only the folders
        // read from are linked, so anything written to save_dat stays in that dir.
        Menu_test::SetUp();
        const fs::path data = GAME_STANDIN_DIR;
        ASSERT_TRUE(fs::exists(data / "standin-manifest.txt")) << "no stand-in data in " << data;
        for (const char* top : {"dat", "text_dat", "text_img", "images"})
            fs::create_directory_symlink(data / top, dir / top);
        menu::Set_opener(nullptr);  // the file layer, on the stand-in texts
        test_control::Set_game_root(dir.string());
        test_control::Record_files(true);
    }
    void TearDown() override {
        test_control::Record_files(false);
        test_control::Set_game_root(".");
        Menu_test::TearDown();
    }
    // Files under save_dat/ may be absent, since that folder is not linked. ADD_FAILURE does not
    // stop the test, so one run lists every missing file and logged error.
    static void Expect_all_found() {
        for (const std::wstring& f : test_control::Missing_files())
            if (f.rfind(L"save_dat/", 0) != 0) ADD_FAILURE() << "missing: " << plat::to_utf8(f);
        for (const std::wstring& l : test_control::Debug_lines())
            if (l.find(L"read_error") != std::wstring::npos || l.find(L"Error:") != std::wstring::npos)
                ADD_FAILURE() << plat::to_utf8(l);
    }
};

TEST_F(Standin_closing, EveryFileIsThere) {
    Recording_changer ch;
    for (int character : {0, 4, 7, 10, 13})
        for (int boss : {25, 24, 32, 5}) {
            ED_main ed(&ch, character, boss);
            ed.Initialize();
            for (int f = 0; f < 260; ++f) {
                // Key 4 is down on one frame in four, giving 65 separate presses in 260 frames; a
                // key held throughout would be one long press.
                Hold(f % 4 == 0 ? std::initializer_list<int>{4} : std::initializer_list<int>{});
                ed.Update();
                ed.Draw();
            }
            ed.Finalize();
        }
    {
        STAFF_main s(&ch);
        s.Initialize();
        EXPECT_NE(s.firefly_picture, -1);
        for (int h : s.spark_pictures) EXPECT_NE(h, -1);
        for (int m : s.models) EXPECT_NE(m, -1);
        for (int f = 0; f < 20; ++f) {
            Hold({4});
            s.Update();
            s.Draw();
        }
        s.Finalize();
    }
    {
        // Set before the page is built, so that it counts from the constructor on.
        Singleton<STG_set>::Get().secret_1 = 1;
        Secret_mode m(&ch);
        m.Initialize();
        m.Draw();
        m.Finalize();
    }
    {
        Singleton<STG_set>::Get().show_result = 1;
        // 1073741824, a ten-digit score that still fits an int.
        Singleton<STG_set>::Get().result_score = 1 << 30;
        float sx = 1920.0f, sy = 0.0f;
        Result_room r(&sx, &sy);
        for (int h : r.letters) EXPECT_NE(h, -1);
        for (int f = 0; f < 10; ++f) r.Draw();
        // Jumps straight to this step, so its drawing is covered without playing through the ones
        // before it.
        r.step = Result_room::Ship3;
        r.Draw();
    }
    // Checked once at the end, because the recording has run since SetUp and covers all the scenes
    // above.
    Expect_all_found();
}

}  // namespace
