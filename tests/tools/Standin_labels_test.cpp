// The stand-in data says what each entry does and keeps its words apart: the labels are held against
// what the code does with the entries, and the board's pictures against the places the code draws
// them.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "../../tools/standin/labels.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "menus/Char_sel.h"
#include "menus/Menu.h"
#include "menus/Menu_fixture.h"

namespace {

namespace fs = std::filesystem;

class Standin_labels : public Menu_test {
protected:
    template <class Screen>
    static void Press(Screen& t, std::initializer_list<int> logical) {
        Hold(logical);
        t.Update();
        Hold();
        t.Update();
    }
    Recording_changer changer;
};

// What each sub-screen is, by its number (0 the title, 1 the main menu).
const char* const Screen_names[11] = {"",       "",       "START",  "EXTRA",       "PRACTICE", "UPGRADE",
                                      "REPLAY", "MUSIC",  "RESULT", "ACHIEVEMENT", "SETTINGS"};

TEST_F(Standin_labels, EachMainMenuLabelNamesTheScreenItsEntryOpens) {
    Singleton<SAVE_dat>::Get().save_rec.secret_seen = 1;  // the extra start is open
    for (int entry = 0; entry <= 8; ++entry) {
        SCOPED_TRACE(entry);
        Menu m(&changer);
        m.Initialize();
        m.sub_screen = Menu::Main_menu;
        m.cursor = entry;
        Hold({4});
        m.Update();
        Hold();
        ASSERT_GE(m.sub_screen, 2);
        ASSERT_LE(m.sub_screen, 10);
        EXPECT_STREQ(standin::labels::Main_menu[entry], Screen_names[m.sub_screen]);
        m.Finalize();
    }
    EXPECT_STREQ(standin::labels::Main_menu[9], "QUIT");
}

TEST_F(Standin_labels, EachModeRowSaysWhatItsDecideDoes) {
    float x = 640.0f, y = 0.0f;
    for (int mode = 0; mode < 4; ++mode) {
        SCOPED_TRACE(mode);
        Char_sel c(&x, &y);
        Singleton<STG_set>::Get().extra = 0;
        Singleton<STG_set>::Get().tutorial = 0;
        c.Load_jiki();
        c.mode = mode;
        Press(c, {4});
        const char* does = c.step == 1                                 ? "NORMAL GAME"
                           : Singleton<STG_set>::Get().tutorial != 0 ? "TUTORIAL"
                                                                      : "NOT AVAILABLE";
        EXPECT_STREQ(standin::labels::Modes[mode + 1], does);
    }
    Singleton<STG_set>::Get().tutorial = 0;
    Singleton<Player_Upgrade>::Get().upgrades_off = 0;
}

// The replay room's and the upgrade page's texts are rows of the fit table (Standin_fit_test.cpp).

// The board's frame is drawn first and the board's own parts over it: the route map's box, the
// score box, the counters and the difficulty box must find no words of the frame under them.
TEST_F(Standin_labels, TheBoardFrameKeepsItsWordsOutOfTheBoardsBoxes) {
    for (const char* file : {"dat/img/board/game_board.png", "dat/img/board/game_board_death.png"}) {
        SCOPED_TRACE(file);
        SDL_Surface* loaded = IMG_Load((fs::path(GAME_STANDIN_DIR) / file).string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 640);
        const auto at = [s](int x, int y) {
            return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
        };
        // Words are white; the frame's ground and rules are dark.
        const struct {
            const char* what;
            int x0, y0, x1, y1;
        } boxes[] = {{"route map", 10, 20, 110, 120},   {"difficulty", 10, 220, 110, 240},
                     {"scores", 520, 0, 640, 200},      {"event pictures", 0, 240, 120, 340},
                     {"level box", 5, 445, 115, 475}};
        for (const auto& b : boxes) {
            int white = 0;
            for (int y = b.y0; y < b.y1; ++y)
                for (int x = b.x0; x < b.x1; ++x) white += (at(x, y) & 0xFFFFFF) == 0xFFFFFF ? 1 : 0;
            EXPECT_EQ(white, 0) << b.what;
        }
        SDL_FreeSurface(s);
    }
}

// The stage-event pictures are also drawn at half size in the board's left column, centred on x 60:
// what they show must stay left of the play area, which begins at x 120.
TEST_F(Standin_labels, EventPicturesFitTheBoardColumnAtHalfSize) {
    int checked = 0;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_STANDIN_DIR) / "text_img/cell_eff")) {
        const std::string name = e.path().filename().string();
        if (name.rfind("event_", 0) != 0) continue;
        SCOPED_TRACE(name);
        SDL_Surface* loaded = IMG_Load(e.path().string().c_str());
        ASSERT_NE(loaded, nullptr);
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        ASSERT_NE(s, nullptr);
        int left = s->w, right = -1;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const std::uint32_t p =
                    reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
                if ((p >> 24) == 0) continue;
                left = std::min(left, x);
                right = std::max(right, x);
            }
        const int w = s->w;
        SDL_FreeSurface(s);
        ASSERT_GE(right, 0) << "nothing drawn";
        EXPECT_GE(60.0 + (left - w / 2.0) / 2.0, 0.0);
        EXPECT_LT(60.0 + (right + 1 - w / 2.0) / 2.0, 120.0);
        ++checked;
    }
    EXPECT_GT(checked, 30);
}

}  // namespace
