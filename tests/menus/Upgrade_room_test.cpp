#include "menus/Upgrade_room.h"

#include <algorithm>
#include <filesystem>

#include "Menu_fixture.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "platform/Gfx.h"
#include "platform/detail/Core.h"

namespace {

float strip_x = 640.0f, strip_y = 0.0f;

// A small picture at a data path (the loader reads it by its content, whatever the name says).
void Write_picture(const std::wstring& path) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    const int image = Gfx_Make_target(8, 8, 0);
    Gfx_Set_target(image);
    Gfx_Save_jpeg(0, 0, 8, 8, path.c_str(), 80);
    Gfx_Set_target(GFX_BACK_BUFFER);
    Sys_Delete_handle(image);
}

class Upgrade_shop : public Menu_test {
protected:
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();

    static void Press(Upgrade_room& u, std::initializer_list<int> logical) {
        Hold(logical);
        u.Update();
        Hold();
        u.Update();
    }
    // The list cursor on a kind (its place in the display order), as the list keys leave it.
    static void Point_at(Upgrade_room& u, int kind) {
        const auto& order = Upgrade_room::display_order;
        u.cursor = static_cast<int>(std::find(order.begin(), order.end(), kind) - order.begin());
        u.Reset_level();
    }
    void Open_level_card(Upgrade_room& u, int kind) {
        rec.boss_defeated[static_cast<std::size_t>(kind)] = 1;
        u.Enter();
        Point_at(u, kind);
        Press(u, {2});
        ASSERT_EQ(u.panel, 1);
        Clear_se();
    }
};

TEST_F(Upgrade_shop, LevelPrices) {
    Upgrade_room u(&strip_x, &strip_y);
    struct Case {
        int kind, bought, target, cost;
    };
    const Case cases[] = {
        {0, 0, 1, 15'200},          // level 1: 1 x the base
        {0, 0, 10, 836'000},        // levels 1-10: 55 x the base
        {0, 10, 11, 121'600},       // level 11: 8 x the base
        {0, 99, 100, 4'560'000},    // level 100: 300 x the base
        {37, 0, 100, 405'460'000},  // (55 + 89 x 8 + 300) x 380,000
        {0, 10, 10, 0},             // at the bought level
        {0, 10, 4, 0},              // below it
    };
    for (const Case& c : cases) {
        rec.bought_level[static_cast<std::size_t>(c.kind)] = static_cast<std::uint16_t>(c.bought);
        EXPECT_EQ(u.Level_cost(c.kind, c.target), c.cost) << c.kind << " " << c.bought << "->" << c.target;
    }
}

TEST_F(Upgrade_shop, BuyingLevelsAtTheExactPriceAndOneShort) {
    for (const int money : {836'000, 835'999}) {
        rec.money = money;
        rec.bought_level[0] = rec.upgrade_level[0] = 0;
        Upgrade_room u(&strip_x, &strip_y);
        Open_level_card(u, 0);
        // Level 0 buys nothing.
        Press(u, {4});
        EXPECT_TRUE(Took_se(2)) << money;
        for (int i = 0; i < 10; ++i) Press(u, {0});
        EXPECT_EQ(u.selected_level, 10);
        Clear_se();
        Press(u, {4});
        if (money == 836'000) {
            EXPECT_TRUE(Took_se(75));
            EXPECT_EQ(rec.money, 0);
            EXPECT_EQ(rec.bought_level[0], 10);
            EXPECT_EQ(rec.upgrade_level[0], 10);
        } else {
            EXPECT_TRUE(Took_se(2));
            EXPECT_FALSE(Took_se(75));
            EXPECT_EQ(rec.money, 835'999);
            EXPECT_EQ(rec.bought_level[0], 0);
        }
    }
}

TEST_F(Upgrade_shop, PreviewIsNeverPaidForNorSaved) {
    menu::Set_save(nullptr);  // the real save file, in this test's folder
    SAVE_dat& save = Singleton<SAVE_dat>::Get();
    rec.money = 1'000'000;
    rec.bought_level[0] = rec.upgrade_level[0] = 2;
    Upgrade_room u(&strip_x, &strip_y);
    Open_level_card(u, 0);
    EXPECT_EQ(u.selected_level, 2);
    for (int i = 0; i < 3; ++i) Press(u, {0});
    // The card and the total show level 5 while the record keeps what was paid for.
    EXPECT_EQ(u.selected_level, 5);
    EXPECT_EQ(u.In_use(0), 5);
    EXPECT_EQ(up.level[0], 5);
    EXPECT_EQ(rec.upgrade_level[0], 2);
    // A save in the middle of the preview (an achievement, say) keeps the paid level.
    ASSERT_TRUE(save.Save());
    save.Set_defaults();
    ASSERT_TRUE(save.Load());
    EXPECT_EQ(rec.upgrade_level[0], 2);
    EXPECT_EQ(rec.bought_level[0], 2);

    // Down from 100 wraps to 0 and up from 0 to 100.
    Press(u, {3});
    EXPECT_EQ(u.selected_level, 4);
    for (int i = 0; i < 5; ++i) Press(u, {3});
    EXPECT_EQ(u.selected_level, 100);
    Press(u, {0});
    EXPECT_EQ(u.selected_level, 0);
    Press(u, {3});
    EXPECT_EQ(u.selected_level, 100);

    // Leaving the card brings the level in use back to the bought level; the money stays.
    Press(u, {1});
    EXPECT_EQ(u.panel, 0);
    EXPECT_EQ(u.In_use(0), 2);
    EXPECT_EQ(u.selected_level, 2);
    EXPECT_EQ(rec.upgrade_level[0], 2);
    EXPECT_EQ(up.level[0], 2);
    EXPECT_EQ(rec.money, 1'000'000);

    // A level below the bought one is a real choice of the level in use.
    Press(u, {2});
    Press(u, {3});
    Press(u, {1});
    EXPECT_EQ(rec.upgrade_level[0], 1);

    // Leaving the shop straight from a preview keeps nothing of it either.
    Press(u, {2});
    Press(u, {0});
    Press(u, {0});
    Press(u, {0});
    EXPECT_EQ(up.level[0], 4);
    Press(u, {5});
    EXPECT_TRUE(u.back);
    EXPECT_EQ(rec.upgrade_level[0], 2);
    EXPECT_EQ(up.level[0], 2);
    EXPECT_EQ(rec.money, 1'000'000);
}

TEST_F(Upgrade_shop, SkillsNeedTheirThreshold) {
    // Kind 6 has the skills 33, 34 and 35 at levels 5, 10 and 20.
    rec.boss_defeated[6] = 1;
    rec.bought_level[6] = rec.upgrade_level[6] = 7;
    rec.money = 6'250'000;
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    Point_at(u, 6);
    Press(u, {2});
    Press(u, {2});
    ASSERT_EQ(u.panel, 2);
    Clear_se();

    // The second skill is locked at level 7: refused, and the total is not recounted.
    Press(u, {0});
    EXPECT_EQ(u.skill_cursor, 1);
    up.total_lv.up = 9999;
    Clear_se();
    Press(u, {4});
    EXPECT_TRUE(Took_se(2));
    EXPECT_EQ(up.total_lv.up, 9999);
    EXPECT_EQ(rec.bought_flag[34], 0);
    EXPECT_EQ(rec.money, 6'250'000);

    // The first is open: bought at exactly its price and switched on.
    Press(u, {3});
    Clear_se();
    Press(u, {4});
    EXPECT_TRUE(Took_se(75));
    EXPECT_EQ(rec.money, 0);
    EXPECT_EQ(rec.bought_flag[33], 1);
    EXPECT_EQ(rec.upgrade_flag[33], 1);
    EXPECT_EQ(up.total_lv.up, 7 + 25);
    // Bought, decide switches it off and on.
    Press(u, {4});
    EXPECT_TRUE(Took_se(1));
    EXPECT_EQ(rec.upgrade_flag[33], 0);
    Press(u, {4});
    EXPECT_EQ(rec.upgrade_flag[33], 1);

    // With the level at 10 the second opens, but one short of its price is refused.
    rec.bought_level[6] = 10;
    rec.money = 4'249'999;
    Press(u, {0});
    Clear_se();
    Press(u, {4});
    EXPECT_TRUE(Took_se(2));
    EXPECT_EQ(rec.bought_flag[34], 0);
    EXPECT_EQ(rec.money, 4'249'999);
    // The cursor wraps within the kind's three skills.
    Press(u, {0});
    Press(u, {0});
    EXPECT_EQ(u.skill_cursor, 0);
}

TEST_F(Upgrade_shop, ListDecideSwitchesTheWholeKind) {
    rec.bought_level[8] = 12;
    rec.upgrade_level[8] = 12;
    rec.bought_flag[15] = rec.upgrade_flag[15] = 1;  // kind 8's first skill; 16 and 17 not bought
    Upgrade_room u(&strip_x, &strip_y);
    u.Enter();
    Point_at(u, 8);
    Press(u, {4});
    EXPECT_TRUE(Took_se(1));
    EXPECT_EQ(rec.upgrade_level[8], 0);
    EXPECT_EQ(rec.upgrade_flag[15], 0);
    EXPECT_EQ(up.total_lv.up, 0);
    Press(u, {4});
    EXPECT_EQ(rec.upgrade_level[8], 12);
    EXPECT_EQ(rec.upgrade_flag[15], 1);
    EXPECT_EQ(rec.upgrade_flag[16], 0);
    EXPECT_EQ(up.total_lv.up, 12 + 25);
    // With a skill switched off on its own, decide first switches everything back on.
    rec.upgrade_flag[15] = 0;
    Press(u, {4});
    EXPECT_EQ(rec.upgrade_level[8], 12);
    EXPECT_EQ(rec.upgrade_flag[15], 1);

    // A kind with nothing bought stays at level 0.
    Point_at(u, 0);
    Press(u, {4});
    EXPECT_EQ(rec.upgrade_level[0], 0);
    Press(u, {4});
    EXPECT_EQ(rec.upgrade_level[0], 0);
}

TEST_F(Upgrade_shop, OnlyDefeatedBossesOpenTheirCards) {
    struct Case {
        int kind;
        int defeated, extra_characters;
        bool open;
    };
    const Case cases[] = {
        {0, 0, 1, false}, {0, 1, 0, true}, {37, 1, 0, false}, {37, 0, 1, false}, {37, 1, 1, true},
    };
    for (const Case& c : cases) {
        rec.boss_defeated.fill(0);
        rec.boss_defeated[static_cast<std::size_t>(c.kind)] = static_cast<std::uint8_t>(c.defeated);
        rec.second_unlock = static_cast<std::uint8_t>(c.extra_characters);
        EXPECT_EQ(Upgrade_room::Available(c.kind), c.open) << c.kind;
        Upgrade_room u(&strip_x, &strip_y);
        u.Enter();
        Point_at(u, c.kind);
        up.total_lv.up = 9999;
        Press(u, {2});
        EXPECT_EQ(u.panel, c.open ? 1 : 0) << c.kind;
        EXPECT_EQ(up.total_lv.up, 0) << c.kind;  // recounted either way
        u.Draw();
    }
}

TEST_F(Upgrade_shop, LeavingSavesAndEveryVisitReplacesItsPictures) {
    Write_picture(L"dat/img/op/b_line_00.png");
    Write_picture(L"dat/img/op/upgrade_gauge.png");
    Write_picture(L"dat/img/char_stand/Secret.png");
    const auto key = [](int k) {
        return From_utf16(Singleton<Boss_info>::Get().bosses[static_cast<std::size_t>(k)].key);
    };
    for (int k : {0, 26, 37}) Write_picture(L"dat/img/char_stand/" + key(k) + L".png");
    // Kinds that share a character's key share its picture file, each with a handle of its own.
    std::size_t portraits = 0;
    for (int k = 0; k < Upgrade_room::kind_count; ++k)
        portraits += key(k) == key(0) || key(k) == key(26) || key(k) == key(37) ? 1 : 0;
    const std::size_t before = plat::handle_live_count();
    {
        Upgrade_room u(&strip_x, &strip_y);
        const std::size_t built = plat::handle_live_count();
        u.Enter();
        const std::size_t open = plat::handle_live_count();
        EXPECT_EQ(open, built + 1 + portraits);  // the stranger and the portraits
        u.Enter();
        EXPECT_EQ(plat::handle_live_count(), open);
        Press(u, {5});
        EXPECT_TRUE(u.back);
        EXPECT_TRUE(u.slide.pending);
        EXPECT_EQ(u.slide.x, 0.0f);
        EXPECT_TRUE(Took_se(2));
        EXPECT_EQ(saves, 1);
        // The portraits go with the visit; the stranger's picture stays until the next one.
        EXPECT_EQ(plat::handle_live_count(), built + 1);
        u.Enter();
    }
    EXPECT_EQ(plat::handle_live_count(), before);
}

TEST_F(Upgrade_shop, MissingUpgradeTextKeepsTheLastTitle) {
    files.Add(L"text_dat/upgrade/upgrade_" + From_utf16(Singleton<Boss_info>::Get().bosses[26].key) + L".txt",
              u"\uFEFFFirst title\nLine one\n");
    Upgrade_room u(&strip_x, &strip_y);
    EXPECT_STREQ(u.upgrade_text.line[0].data(), L"First title");
    EXPECT_STREQ(u.upgrade_text.line[1].data(), L"Line one");
    test_control::Clear_debug_log();
    u.Load_upgrade_text(0);
    EXPECT_STREQ(u.upgrade_text.line[0].data(), L"First title");
    EXPECT_STREQ(u.upgrade_text.line[1].data(), L" ");
    EXPECT_FALSE(u.upgrade_text.loaded);
    const auto lines = test_control::Debug_lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), L"read_error:upgrade_text"), lines.end());
}

}  // namespace
