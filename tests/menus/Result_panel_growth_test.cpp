// The result screen's ship panels grow over their first 10 frames, also when the screen has moved on
// to the next panel before they were done: a panel that counted only within its own step would stay
// cut short behind the later ones (the reason is at Result_room::Update).
#include "menus/Result_room.h"

#include "Menu_fixture.h"

namespace {

float strip_x = 1920.0f, strip_y = 0.0f;

class Result_panels : public Menu_test {
protected:
    static void Frame(Result_room& r, std::initializer_list<int> held = {}) {
        Hold(held);
        r.Update();
        r.Draw();
    }
};

TEST_F(Result_panels, APanelLeftEarlyStillGrowsToItsFullSize) {
    Result_room r(&strip_x, &strip_y);  // from the main menu: the panels open at 0
    Frame(r, {4});                      // ship 1 decided on its panel's first frame
    ASSERT_EQ(r.step, Result_room::Ship2);
    EXPECT_EQ(r.panel_counter[0], 1);
    Frame(r);
    Frame(r, {0});  // ship 2 off ship 1's row, then decided on its panel's fourth frame
    Frame(r);
    Frame(r, {4});
    ASSERT_EQ(r.step, Result_room::Ship3);
    EXPECT_EQ(r.panel_counter[0], 5);
    EXPECT_EQ(r.panel_counter[1], 4);
    for (int f = 0; f < 12; ++f) Frame(r);
    EXPECT_EQ(r.panel_counter[0], 10);  // full from here on
    EXPECT_EQ(r.panel_counter[1], 10);
    EXPECT_EQ(r.panel_counter[2], 12);  // the running step's panel counts on as before
}

}  // namespace
