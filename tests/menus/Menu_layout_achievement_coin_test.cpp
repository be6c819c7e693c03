// The achievement room's coin: it turns by pi / 100 for every update (a whole turn in 200), and a move
// onto an unlocked achievement paints that achievement's picture into the coin's texture. Values
// worked out by hand; achievement a's picture is the stand-in handle 9400 + a.
#include <filesystem>
#include <fstream>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Achievement_room.h"
#include "services/Achievement.h"

namespace {

using draw_table::Row;
constexpr double Pi = 3.141592653589;

class Achievement_coin_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        std::filesystem::create_directories(dir / "dat/img/eff");
        std::ofstream(dir / "dat/img/eff/achi_coin.mqo")
            << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"w\" col(1 1 1 1)\n}\n"
               "Object \"t\" {\n\tvertex 3 {\n\t\t0 0 0\n\t\t10 0 0\n\t\t0 10 0\n\t}\n"
               "\tface 1 {\n\t\t3 V(0 1 2) M(0)\n\t}\n}\nEof\n";
        Achievement& a = Singleton<Achievement>::Get();
        pictures = a.pictures;
        for (int n = 0; n < 30; ++n) a.pictures[std::size_t(n)] = 9400 + n;
        Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        r.achi_flag.fill(0);
        r.achi_flag[0] = r.achi_flag[1] = 1;
    }
    void TearDown() override {
        Singleton<Achievement>::Get().pictures = pictures;
        Menu_test::TearDown();
    }
    std::array<int, Achievement::count + 1> pictures{};
    float strip_x = 640.0f, strip_y = 0.0f;
};

// The model draw of a frame, with its turn.
std::vector<test_control::Draw_call> Models(Achievement_room& a) {
    return menu_layout::Of_op(menu_layout::Recorded([&] { a.Draw(); }), "model");
}

TEST_F(Achievement_coin_layout, TurnsAHundredthOfAHalfTurnAnUpdate) {
    Achievement_room a(&strip_x, &strip_y);
    a.Enter();
    ASSERT_EQ(a.frame, 0);
    menu_layout::Expect(Models(a), 0, {{0, 0, "rot_y", 0, 1e-6}, {0, 0, "rot_x", 0}, {0, 0, "rot_z", 0}, {0, -1, "count", 1}},
                        "coin");
    const struct {
        int updates;  // in all, since entering
        double turn;
    } rows[] = {{1, Pi / 100}, {50, Pi / 2}, {150, 1.5 * Pi}, {200, 2 * Pi}};
    int done = 0;
    Hold();
    for (const auto& r : rows) {
        while (done < r.updates) {
            a.Update();
            ++done;
        }
        menu_layout::Expect(Models(a), r.updates, {{r.updates, 0, "rot_y", r.turn, 1e-5}, {r.updates, 0, "pos_z", 300}},
                            "coin");
    }
}

// Right from achievement 0 onto 1 (unlocked) draws picture 9401 at (0, 0) into the coin's own
// 128 x 128 texture, not on the screen; right again onto 2 (locked) draws nothing.
TEST_F(Achievement_coin_layout, TextureFollowsTheSelection) {
    Achievement_room a(&strip_x, &strip_y);
    a.Enter();
    Hold();
    a.Update();
    const auto onto_unlocked = menu_layout::Recorded([&] {
        Hold({2});
        a.Update();
    });
    ASSERT_EQ(a.column, 1);
    menu_layout::Expect(onto_unlocked, 1,
                        {{1, 0, "op_image", 0}, {1, 0, "img", 9401}, {1, 0, "x", 0}, {1, 0, "y", 0}, {1, -1, "count", 1}},
                        "coin texture");
    ASSERT_EQ(onto_unlocked.size(), 1u);
    EXPECT_NE(onto_unlocked[0].target, GFX_BACK_BUFFER);
    EXPECT_EQ(onto_unlocked[0].target, a.coin_texture);
    Hold();
    a.Update();
    const auto onto_locked = menu_layout::Recorded([&] {
        Hold({2});
        a.Update();
    });
    ASSERT_EQ(a.column, 2);
    EXPECT_TRUE(onto_locked.empty());
}

}  // namespace
