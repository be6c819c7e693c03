// The upgrade screen's skill card in each skill state and its prices, and the information panel on
// each of the three panels, at rest and mid-slide. Values worked out by hand; kind 26 (first in the
// list) has skills 0, 1, 2 with thresholds 5, 10, 20 and prices 3,750,000, 5,000,000 and 2,500,000.
#include <cwchar>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Upgrade_room.h"

namespace {

using draw_table::Row;

class Upgrade_info_layout : public Menu_test {
protected:
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    void SetUp() override {
        Menu_test::SetUp();
        rec.boss_defeated.fill(0);
        rec.boss_defeated[26] = 1;
        rec.money = 12345678;
    }
    float strip_x = 640.0f, strip_y = 0.0f;
};

std::vector<Row> Text_at(int f, int d, double x, double y, double colour) {
    return {{f, d, "op_text", 0}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "colour", colour}};
}
std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill) {
    return {{f, d, "op_box", 0}, {f, d, "x", x1},        {f, d, "y", y1},      {f, d, "x2", x2},
            {f, d, "y2", y2},    {f, d, "colour", colour}, {f, d, "fill", fill}};
}

// The skill card, current: bought level 10, skill 0 bought and on (red header), skill 1 bought and off
// (white header), skill 2 below its threshold of 20 (grey header, the locked line); the arrow on
// skill 1. Then bought level 20 and nothing bought: three price lines at x 30 with each price's
// millions, thousands and units; the card not current, so its title and state lines grey.
TEST_F(Upgrade_info_layout, SkillCardStatesAndPrices) {
    Upgrade_room u(&strip_x, &strip_y);
    u.panel = 2;
    u.cursor = 0;
    u.skill_cursor = 1;
    u.line_picture = 9300;
    std::wcscpy(u.etc_text[2].data(), L"Skills");
    std::wcscpy(u.explan_skill[0].data(), L"Skill %d");
    std::wcscpy(u.explan_skill[1].data(), L"On");
    std::wcscpy(u.explan_skill[2].data(), L"Off");
    std::wcscpy(u.explan_skill[3].data(), L"%d,%03d,%03d");
    std::wcscpy(u.explan_skill[4].data(), L"Locked");
    rec.bought_level[26] = 10;
    rec.bought_flag[0] = rec.upgrade_flag[0] = 1;
    rec.bought_flag[1] = 1;
    rec.upgrade_flag[1] = 0;
    const auto d = menu_layout::Recorded([&] { u.Draw_skill(); });
    const std::vector<Row> rows =
        Box(0, 0, 0, 0, 250, 420, 0, 1) + std::vector<Row>{{0, 0, "alpha", 230}, {0, 1, "op_stretched", 0},
                                                           {0, 1, "img", 9300},  {0, 1, "x2", 250},
                                                           {0, 1, "y2", 420},    {0, 1, "bright_r", 100},
                                                           {0, 1, "bright_b", 250}} +
        Box(0, 2, 1, 1, 248, 418, 0xFFFFFF, 0) + Box(0, 3, 1, 1, 248, 25, 0xFFFFFF, 0) + Text_at(0, 4, 20, 5, 0xFFFFFF) +
        Text_at(0, 5, 40, 30, 0xFF0000) + Text_at(0, 6, 40, 50, 0xFFFFFF) + Text_at(0, 7, 40, 75, 0xFFFFFF) +
        Text_at(0, 8, 40, 95, 0xFFFFFF) + Text_at(0, 9, 40, 120, 0x969696) + Text_at(0, 10, 40, 140, 0xFFFFFF) +
        Text_at(0, 11, 15, 75, 0xFFFFFF) + std::vector<Row>{{0, -1, "count", 12}};
    menu_layout::Expect(d, 0, rows, "skill card");
    menu_layout::Expect_texts(d, 0,
                              {{0, 4, L"Skills"}, {0, 5, L"Skill 0"}, {0, 6, L"On"}, {0, 7, L"Skill 1"},
                               {0, 8, L"Off"}, {0, 9, L"Skill 2"}, {0, 10, L"Locked"}, {0, 11, L"→"}},
                              "skill card");

    rec.bought_level[26] = 20;
    rec.bought_flag[0] = rec.upgrade_flag[0] = rec.bought_flag[1] = 0;
    u.panel = 0;
    u.skill_cursor = 2;
    const auto prices = menu_layout::Recorded([&] { u.Draw_skill(); });
    const std::vector<Row> rows2 = Text_at(1, 4, 20, 5, 0x9B9B9B) + Text_at(1, 5, 40, 30, 0x969696) +
                                   Text_at(1, 6, 30, 50, 0x9B9B9B) + Text_at(1, 8, 30, 95, 0x9B9B9B) +
                                   Text_at(1, 9, 40, 120, 0x969696) + Text_at(1, 10, 30, 140, 0x9B9B9B) +
                                   Text_at(1, 11, 15, 120, 0x9B9B9B);
    menu_layout::Expect(prices, 1, rows2, "skill card prices");
    menu_layout::Expect_texts(prices, 1, {{1, 6, L"3,750,000"}, {1, 8, L"5,000,000"}, {1, 10, L"2,500,000"}},
                              "skill card prices");
    u.line_picture = -1;
}

// The panel's frame from draw 0, the page's left edge at x.
std::vector<Row> Info_frame(int f, double x) {
    return Box(f, 0, x + 280, 180, x + 630, 450, 0, 1) + std::vector<Row>{{f, 0, "alpha", 200}} +
           Box(f, 1, x + 280, 180, x + 630, 450, 0xFFFFFF, 0) + std::vector<Row>{{f, 1, "blend", 0}} +
           Box(f, 2, x + 280, 180, x + 630, 210, 0xFFFFFF, 0) + Box(f, 3, x + 280, 430, x + 630, 450, 0, 1) +
           std::vector<Row>{{f, 3, "alpha", 150}} + Box(f, 4, x + 280, 430, x + 630, 450, 0xFFFFFF, 0);
}
// The bottom band and the hint bar from draw k.
std::vector<Row> Info_bottom(int f, int k, double x) {
    return Text_at(f, k, x + 290, 432, 0xFFFFFF) + Text_at(f, k + 1, x + 455, 432, 0xFFFFFF) +
           Text_at(f, k + 2, x + 514, 432, 0xFFFFFF) + Text_at(f, k + 3, x + 542, 432, 0xFFFFFF) +
           Text_at(f, k + 4, x + 570, 432, 0xFFFFFF) + Box(f, k + 5, x + 10, 450, x + 630, 470, 0, 1) +
           std::vector<Row>{{f, k + 5, "blend", 0}} + Box(f, k + 6, x + 10, 450, x + 630, 470, 0xFFFFFF, 0) +
           Text_at(f, k + 7, x + 20, 452, 0xFFFFFF);
}

// Panel 0 at rest: kind 26's name, its level in use 7, one skill on, bought level 12, two skills
// bought; then mid-slide (strip 960: the page at -320) with kind 26 not available.
TEST_F(Upgrade_info_layout, InfoPanelOnTheList) {
    Upgrade_room u(&strip_x, &strip_y);
    u.panel = 0;
    u.cursor = 0;
    const char16_t name[] = u"Lantern";
    auto& b = Singleton<Boss_info>::Get().bosses[26];
    const auto kept = b.display_name;
    b.display_name.fill(0);
    for (std::size_t i = 0; name[i]; ++i) b.display_name[i] = name[i];
    rec.upgrade_level[26] = 7;
    rec.bought_level[26] = 12;
    rec.bought_flag[0] = rec.bought_flag[1] = 1;
    rec.upgrade_flag[1] = 1;
    std::wcscpy(u.explan_char[0].data(), L"Use %d");
    std::wcscpy(u.explan_char[1].data(), L"On %d");
    std::wcscpy(u.explan_char[2].data(), L"Bought %d");
    std::wcscpy(u.explan_char[3].data(), L"Skills %d");
    std::wcscpy(u.etc_text[4].data(), L"Money");
    std::wcscpy(u.explan_etc[0].data(), L"List hint");
    std::wcscpy(u.explan_etc[1].data(), L"Level hint");
    const auto d = menu_layout::Recorded([&] { u.Draw_info(); });
    const std::vector<Row> rows = Info_frame(2, 0) + Text_at(2, 5, 285, 185, 0xFFFFFF) +
                                  Text_at(2, 6, 285, 215, 0xFFFFFF) + Text_at(2, 7, 285, 235, 0xFFFFFF) +
                                  Text_at(2, 8, 285, 255, 0xFFFFFF) + Text_at(2, 9, 285, 275, 0xFFFFFF) +
                                  Info_bottom(2, 10, 0) + std::vector<Row>{{2, -1, "count", 18}};
    menu_layout::Expect(d, 2, rows, "info panel 0");
    menu_layout::Expect_texts(d, 2,
                              {{2, 5, L"Lantern"}, {2, 6, L"Use 7"}, {2, 7, L"On 1"}, {2, 8, L"Bought 12"},
                               {2, 9, L"Skills 2"}, {2, 11, L"Money"}, {2, 12, L"012,"}, {2, 13, L"345,"},
                               {2, 14, L"678 Gal"}, {2, 17, L"List hint"}},
                              "info panel 0");

    strip_x = 960.0f;
    rec.boss_defeated[26] = 0;
    const auto mid = menu_layout::Recorded([&] { u.Draw_info(); });
    menu_layout::Expect(mid, 3, Info_frame(3, -320) + Text_at(3, 5, -35, 185, 0xFFFFFF) + Info_bottom(3, 10, -320),
                        "info panel 0 mid-slide");
    menu_layout::Expect_texts(mid, 3, {{3, 5, L"?????"}}, "info panel 0 mid-slide");
    b.display_name = kept;
}

// Panel 1: the upgrade text's title, its effect line at 215 and lines 2-19 from 235 every 20; panel 2:
// the skill text's lines 1-19 from 215 every 20 when the skill is open, the 20 lock lines with the
// threshold from 220 when it is not (skill 2 needs 20, bought 10).
TEST_F(Upgrade_info_layout, InfoPanelOnTheLevelAndSkillCards) {
    Upgrade_room u(&strip_x, &strip_y);
    u.cursor = 0;
    rec.bought_level[26] = 10;
    u.panel = 1;
    std::wcscpy(u.upgrade_text.line[0].data(), L"Title");
    std::wcscpy(u.upgrade_text.line[1].data(), L"Effect");
    std::wcscpy(u.upgrade_text.line[2].data(), L"Line two");
    std::wcscpy(u.upgrade_text.line[19].data(), L"Line nineteen");
    std::wcscpy(u.explan_etc[1].data(), L"Level hint");
    const auto level = menu_layout::Recorded([&] { u.Draw_info(); });
    menu_layout::Expect(level, 4,
                        Text_at(4, 5, 285, 185, 0xFFFFFF) + Text_at(4, 6, 285, 215, 0xFFFFFF) +
                            Text_at(4, 7, 285, 235, 0xFFFFFF) + Text_at(4, 24, 285, 575, 0xFFFFFF) + Info_bottom(4, 25, 0) +
                            std::vector<Row>{{4, -1, "count", 33}},
                        "info panel 1");
    menu_layout::Expect_texts(level, 4,
                              {{4, 5, L"Title"}, {4, 6, L"Effect"}, {4, 7, L"Line two"}, {4, 24, L"Line nineteen"},
                               {4, 32, L"Level hint"}},
                              "info panel 1");

    u.panel = 2;
    u.skill_cursor = 0;
    std::wcscpy(u.skill_text.line[0].data(), L"Skill title");
    std::wcscpy(u.skill_text.line[1].data(), L"Skill one");
    std::wcscpy(u.skill_text.line[19].data(), L"Skill nineteen");
    std::wcscpy(u.lock_skill[0].data(), L"Needs LV %d");
    std::wcscpy(u.lock_skill[19].data(), L"Last %d");
    const auto open = menu_layout::Recorded([&] { u.Draw_info(); });
    menu_layout::Expect(open, 5,
                        Text_at(5, 5, 285, 185, 0xFFFFFF) + Text_at(5, 6, 285, 215, 0xFFFFFF) +
                            Text_at(5, 24, 285, 575, 0xFFFFFF) + std::vector<Row>{{5, -1, "count", 33}},
                        "info panel 2, open skill");
    menu_layout::Expect_texts(open, 5, {{5, 5, L"Skill title"}, {5, 6, L"Skill one"}, {5, 24, L"Skill nineteen"}},
                              "info panel 2, open skill");

    u.skill_cursor = 2;
    const auto locked = menu_layout::Recorded([&] { u.Draw_info(); });
    menu_layout::Expect(locked, 6,
                        Text_at(6, 5, 285, 185, 0xFFFFFF) + Text_at(6, 6, 285, 220, 0xFFFFFF) +
                            Text_at(6, 25, 285, 600, 0xFFFFFF) + std::vector<Row>{{6, -1, "count", 34}},
                        "info panel 2, locked skill");
    menu_layout::Expect_texts(locked, 6, {{6, 6, L"Needs LV 20"}, {6, 25, L"Last 20"}}, "info panel 2, locked skill");
}

}  // namespace
