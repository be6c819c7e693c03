// An extra start after the tutorial: the tutorial's upgrades-off switch stays behind.
#include "menus/Char_sel.h"

#include "Menu_fixture.h"
#include "data/Player_Upgrade.h"

namespace {

float strip_x = 640.0f, strip_y = 0.0f;

class Char_sel_extra : public Menu_test {
protected:
    static void Press(Char_sel& c, std::initializer_list<int> logical) {
        Hold(logical);
        c.Update();
        Hold();
        c.Update();
    }
};

TEST_F(Char_sel_extra, AnExtraStartAfterTheTutorialHasTheUpgradesOn) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    STG_set& set = Singleton<STG_set>::Get();
    Char_sel c(&strip_x, &strip_y);
    set.extra = 0;
    c.Load_jiki();
    Press(c, {3});  // mode 3, the tutorial
    Press(c, {4});
    ASSERT_EQ(up.upgrades_off, 1);

    set.extra = 1;  // back in the menu, the extra start
    c.Load_jiki();
    EXPECT_EQ(c.step, 1);
    EXPECT_EQ(up.upgrades_off, 0);
    Press(c, {4});  // level, then the character page, where the switch is the player's again
    ASSERT_EQ(c.step, 2);
    Press(c, {7});
    EXPECT_EQ(up.upgrades_off, 1);
}

}  // namespace
