// The result screen's ship-select page (the ship-1 panel opening and open, the short group panels of
// ships 2 and 3, the full lists with free pairing, mid-slide) and its run-result page after a rank-in
// and after a rank-out. Values worked out by hand. Letter tile n is the stand-in handle 10000 + n,
// difficulty picture j 10200 + j, the rank-in picture 10220, rank-out 10221, the letter grid 10222,
// the cursor 10223, the header 10224, the band 9300.
#include <cwchar>
#include <string>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Boss_info.h"
#include "menus/Result_room.h"

namespace {

using draw_table::Row;
using test_control::Draw_call;
using menu_layout::Put;

class Result_pages_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        Boss_info& info = Singleton<Boss_info>::Get();
        kept = {info.bosses[26], info.bosses[23], info.bosses[13], info.bosses[8]};
        // List rows 0, 3, 4, 5 name cast kinds 26, 23, 13, 8.
        Put(info.bosses[26].display_name, u"Zed");
        Put(info.bosses[23].display_name, u"Ann");
        Put(info.bosses[13].display_name, u"Bea");
        Put(info.bosses[8].display_name, u"Cid");
    }
    void TearDown() override {
        Boss_info& info = Singleton<Boss_info>::Get();
        info.bosses[26] = kept[0];
        info.bosses[23] = kept[1];
        info.bosses[13] = kept[2];
        info.bosses[8] = kept[3];
        Menu_test::TearDown();
    }
    static void Stand_ins(Result_room& r) {
        for (int n = 0; n < Result_room::Letter_tiles; ++n) r.letters[std::size_t(n)] = 10000 + n;
        for (int j = 0; j < 6; ++j) r.diff_pictures[std::size_t(j)] = 10200 + j;
        r.rank_in_picture = 10220;
        r.rank_out_picture = 10221;
        r.grid_picture = 10222;
        r.cursor_picture = 10223;
        r.header_picture = 10224;
        r.line_picture = 9300;
        std::wcscpy(r.texts[0].data(), L"First");
        std::wcscpy(r.texts[1].data(), L"Second");
        std::wcscpy(r.texts[2].data(), L"Third");
        std::wcscpy(r.texts[4].data(), L"Name help");
        std::wcscpy(r.texts[5].data(), L"Out help");
    }
    static void Drop_stand_ins(Result_room& r) {
        r.letters.fill(-1);
        r.diff_pictures.fill(-1);
        r.rank_in_picture = r.rank_out_picture = r.grid_picture = r.cursor_picture = r.header_picture = -1;
        r.line_picture = -1;
    }
    // The run's table (ships 0, 1, 2 on HARD) holds 1000, 900, ... 100 from the top.
    static void After_run(int score) {
        Score_table& t = Singleton<SAVE_dat>::Get()
                             .save_rec.score_tables[std::size_t(SAVE_dat::Score_table_index(0, 1, 2, 2))];
        for (int i = 0; i < 10; ++i) t.entries[std::size_t(i)].score = 1000 - 100 * i;
        STG_set& set = Singleton<STG_set>::Get();
        set.show_result = 1;
        set.result_ship = 0;
        set.result_pick2 = 1;
        set.result_pick3 = 2;
        set.result_difficulty = 2;
        set.result_score = score;
        set.result_stage = 8;
    }
    std::array<Boss_rec, 4> kept;
    float strip_x = 640.0f, strip_y = 0.0f;
};

std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill) {
    return {{f, d, "op_box", 0}, {f, d, "x", x1},        {f, d, "y", y1},      {f, d, "x2", x2},
            {f, d, "y2", y2},    {f, d, "colour", colour}, {f, d, "fill", fill}};
}
std::vector<Row> Text_at(int f, int d, double x, double y, double colour) {
    return {{f, d, "op_text", 0}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "colour", colour}};
}
std::vector<Row> Pic(int f, int d, const char* op, double img, double x, double y, double scale = 1) {
    return {{f, d, op[0] == 'r' ? "op_rotated" : "op_image_f", 0},
            {f, d, "img", img},
            {f, d, "x", x},
            {f, d, "y", y},
            {f, d, "scale", scale}};
}
std::vector<Row> Clip(int f, int d, double x1, double y1, double x2, double y2) {
    return {{f, d, "clip_x1", x1}, {f, d, "clip_y1", y1}, {f, d, "clip_x2", x2}, {f, d, "clip_y2", y2}};
}
// A whole panel from draw k: the black box at alpha a, its white outline and the band in
// (100, 100, 255).
std::vector<Row> Panel(int f, int k, double x1, double y1, double x2, double y2, double a) {
    return menu_layout::Panel(f, k, x1, y1, x2, y2, a, 9300);
}

// Step 0: the header, and the ship-1 panel at frame 5 (a bare black box to (45 + 112.5, 50 + 180),
// its text cut to it); then open, with the cursor on the locked row 12 (red).
TEST_F(Result_pages_layout, ShipOnePanelOpeningAndOpen) {
    Result_room r(&strip_x, &strip_y);
    Stand_ins(r);
    r.panel_counter[0] = 5;
    r.choice1 = 3;
    const auto d = menu_layout::Recorded([&] { r.Draw_ship1(); });
    std::vector<Row> rows = Box(0, 0, 20, 10, 620, 50, 0, 1) + std::vector<Row>{{0, 0, "alpha", 200}} +
                            std::vector<Row>{{0, 1, "op_stretched", 0}, {0, 1, "x", 20}, {0, 1, "y2", 50},
                                             {0, 1, "alpha", 200},      {0, 1, "bright_r", 100}, {0, 1, "bright_b", 255}} +
                            Pic(0, 2, "rotated", 10224, 320, 30) + Box(0, 3, 45, 50, 157, 230, 0, 1) +
                            std::vector<Row>{{0, 3, "alpha", 180}} + Text_at(0, 4, 50, 60, 0xFFFFFF) +
                            Clip(0, 4, 45, 50, 157, 230) + Text_at(0, 5, 50, 80, 0xFFFFFF);
    for (int i = 0; i < 13; ++i) rows = rows + Text_at(0, 6 + i, 70, 100 + 22 * i, i == 3 ? 0xFFFFFF : 0x9B9B9B);
    rows = rows + Text_at(0, 19, 50, 166, 0xFFFFFF) + Clip(0, 19, 45, 50, 157, 230) +
           std::vector<Row>{{0, -1, "count", 20}};
    menu_layout::Expect(d, 0, rows, "ship-1 panel opening");
    menu_layout::Expect_texts(d, 0, {{0, 4, L"First"}, {0, 6, L"Zed"}, {0, 9, L"Ann"}, {0, 18, L"？？？？？"}, {0, 19, L"→"}},
                              "ship-1 panel opening");

    r.panel_counter[0] = 10;
    r.choice1 = 12;
    const auto open = menu_layout::Recorded([&] { r.Draw_ship1(); });
    menu_layout::Expect(open, 1,
                        Panel(1, 3, 45, 50, 270, 410, 180) + Text_at(1, 6, 50, 60, 0xFFFFFF) + Clip(1, 6, 0, 0, 640, 480) +
                            Text_at(1, 8, 70, 100, 0x9B9B9B) + Text_at(1, 20, 70, 364, 0xFF0000) +
                            Text_at(1, 21, 50, 364, 0xFFFFFF) + std::vector<Row>{{1, -1, "count", 22}},
                        "ship-1 panel open");
    Drop_stand_ins(r);
}

// Step 2 in groups, ship 1 Bea (row 4): the veil and ship 2's short panel open (Ann under the cursor),
// ship 3's at frame 4 (a bare box to (345 + 90, 140 + 60)); then the strip half-way to the table page
// (page at -320); then ship 1 on row 12, whose group is one row: ship 2's box ends at y 180.
TEST_F(Result_pages_layout, ShortPanelsInGroups) {
    Result_room r(&strip_x, &strip_y);
    Stand_ins(r);
    r.step = Result_room::Ship3;
    r.choice1 = 4;
    r.choice2 = 0;
    r.choice3 = 2;
    r.panel_counter[1] = 12;
    r.panel_counter[2] = 4;
    const auto two = menu_layout::Recorded([&] { r.Draw_pick(1, r.choice2); });
    const std::vector<Row> rows2 =
        Box(2, 0, 0, 0, 640, 480, 0x1E1E64, 1) + std::vector<Row>{{2, 0, "alpha", 80}} +
        Panel(2, 1, 245, 90, 470, 240, 180) + Text_at(2, 4, 250, 100, 0xFFFFFF) + Text_at(2, 5, 250, 120, 0xFFFFFF) +
        Text_at(2, 6, 270, 140, 0xFFFFFF) + Text_at(2, 7, 270, 170, 0x9B9B9B) + Text_at(2, 8, 270, 200, 0x9B9B9B) +
        Text_at(2, 9, 250, 140, 0xFFFFFF) + std::vector<Row>{{2, -1, "count", 10}};
    menu_layout::Expect(two, 2, rows2, "ship-2 short panel");
    menu_layout::Expect_texts(two, 2, {{2, 4, L"Second"}, {2, 6, L"Ann"}, {2, 7, L"Bea"}, {2, 8, L"Cid"}},
                              "ship-2 short panel");

    const auto three = menu_layout::Recorded([&] { r.Draw_pick(2, r.choice3); });
    const std::vector<Row> rows3 = Box(3, 1, 345, 140, 435, 200, 0, 1) + std::vector<Row>{{3, 1, "alpha", 180}} +
                                   Text_at(3, 2, 350, 150, 0xFFFFFF) + Clip(3, 2, 345, 140, 435, 200) +
                                   Text_at(3, 3, 350, 170, 0xFFFFFF) + Text_at(3, 4, 370, 190, 0x9B9B9B) +
                                   Text_at(3, 6, 370, 250, 0xFFFFFF) + Text_at(3, 7, 350, 250, 0xFFFFFF) +
                                   std::vector<Row>{{3, -1, "count", 8}};
    menu_layout::Expect(three, 3, rows3, "ship-3 short panel opening");

    strip_x = 960.0f;
    const auto mid = menu_layout::Recorded([&] { r.Draw_pick(1, r.choice2); });
    menu_layout::Expect(mid, 4,
                        Box(4, 0, -320, 0, 320, 480, 0x1E1E64, 1) + Panel(4, 1, -75, 90, 150, 240, 180) +
                            Text_at(4, 6, -50, 140, 0xFFFFFF) + Text_at(4, 9, -70, 140, 0xFFFFFF),
                        "ship-2 short panel mid-slide");
    strip_x = 640.0f;

    r.choice1 = 12;
    const auto one = menu_layout::Recorded([&] { r.Draw_pick(1, 0); });
    menu_layout::Expect(one, 5, Panel(5, 1, 245, 90, 470, 180, 180) + std::vector<Row>{{5, -1, "count", 8}},
                        "ship-2 panel of one row");
    menu_layout::Expect_texts(one, 5, {{5, 6, L"？？？？？"}}, "ship-2 panel of one row");

    // Before its step a panel is not drawn at all.
    r.step = Result_room::Ship2;
    EXPECT_TRUE(menu_layout::Recorded([&] { r.Draw_pick(2, 0); }).empty());
    Drop_stand_ins(r);
}

// With free pairing ship 2's panel lists all 13 rows at x 195 like the ship-1 panel.
TEST_F(Result_pages_layout, FullListWithFreePairing) {
    Singleton<SAVE_dat>::Get().save_rec.free_pick_unlock = 1;
    Result_room r(&strip_x, &strip_y);
    Stand_ins(r);
    r.step = Result_room::Ship2;
    r.choice1 = 0;
    r.choice2 = 5;
    r.panel_counter[1] = 10;
    const auto d = menu_layout::Recorded([&] { r.Draw_pick(1, r.choice2); });
    menu_layout::Expect(d, 6,
                        Panel(6, 1, 195, 50, 420, 410, 180) + Text_at(6, 4, 200, 60, 0xFFFFFF) +
                            Text_at(6, 5, 200, 80, 0xFFFFFF) + Text_at(6, 6, 220, 100, 0x9B9B9B) +
                            Text_at(6, 11, 220, 210, 0xFFFFFF) + Text_at(6, 18, 220, 364, 0x9B9B9B) +
                            Text_at(6, 19, 200, 210, 0xFFFFFF) + std::vector<Row>{{6, -1, "count", 20}},
                        "ship-2 full list");
    menu_layout::Expect_texts(d, 6, {{6, 11, L"Cid"}}, "ship-2 full list");
    Drop_stand_ins(r);
}

// A rank-in after a HARD run of 950 at stage 8 (rank 1, the glyph "1" of tile 17), "AB" typed and the
// grid cursor on column 3, row 1 (tile 35, the cursor at (69 + 16.08 x 3, 358 + 23)); then the page
// mid-slide with the strip at 1600 (page at 320).
TEST_F(Result_pages_layout, RankInPage) {
    After_run(950);
    strip_x = 1920.0f;
    Result_room r(&strip_x, &strip_y);
    ASSERT_TRUE(r.rank_in);
    ASSERT_EQ(r.rank, 1);
    Stand_ins(r);
    Score_entry* e = r.Named_entry();
    ASSERT_NE(e, nullptr);
    e->name = {33, 34, 0, 0, 0, 0, 0, 0};
    r.name_length = 2;
    r.grid_c = 3;
    r.grid_r = 1;
    const auto d = menu_layout::Recorded([&] { r.Draw_name(); });
    std::vector<Row> rows = Box(7, 0, 50, 20, 590, 240, 0, 1) + std::vector<Row>{{7, 0, "alpha", 150}} +
                            Box(7, 1, 50, 130, 590, 170, 0, 1) +
                            std::vector<Row>{{7, 2, "op_stretched", 0}, {7, 2, "x", 50}, {7, 2, "y", 20},
                                             {7, 2, "x2", 590},         {7, 2, "y2", 250}, {7, 2, "alpha", 150},
                                             {7, 2, "bright_r", 100},   {7, 2, "bright_b", 255}} +
                            Box(7, 3, 50, 20, 590, 240, 0xFFFFFF, 0) + std::vector<Row>{{7, 3, "blend", 0}} +
                            Box(7, 4, 50, 20, 590, 130, 0xFFFFFF, 0) + Box(7, 5, 50, 20, 590, 170, 0xFFFFFF, 0) +
                            Pic(7, 6, "rotated", 10220, 320, 70) + Pic(7, 7, "rotated", 10202, 320, 150) +
                            Pic(7, 8, "rotated", 10017, 85, 200) + Pic(7, 9, "rotated", 10014, 111, 203);
    for (int i = 0; i < 8; ++i)
        rows = rows + Pic(7, 10 + i, "image_f", i == 0 ? 10033 : i == 1 ? 10034 : 10000, 100 + 25 * i, 185) +
               std::vector<Row>{{7, 10 + i, "bright_r", 255}, {7, 10 + i, "bright_g", 0}, {7, 10 + i, "bright_b", 71}};
    rows = rows + Pic(7, 18, "rotated", 10026, 332, 203) + Pic(7, 19, "rotated", 10026, 380, 203) +
           Pic(7, 20, "rotated", 10008, 345, 205, 0.75) + std::vector<Row>{{7, 20, "bright_g", 150}} +
           Pic(7, 21, "rotated", 10009, 365, 205, 0.75) + Pic(7, 22, "rotated", 10012, 453, 205, 0.8) +
           Pic(7, 23, "rotated", 10012, 513, 205, 0.8) + std::vector<Row>{{7, 23, "bright_r", 250}} +
           Pic(7, 24, "rotated", 10017, 355, 198) + std::vector<Row>{{7, 24, "bright_g", 255}};
    // 950 as nine digits from the units at x 555: 0, 5, 9, then zeros.
    const int digits[9] = {0, 5, 9, 0, 0, 0, 0, 0, 0};
    for (int k = 0; k < 9; ++k) rows = rows + Pic(7, 25 + k, "rotated", 10016 + digits[k], 555 - 20 * k, 199);
    rows = rows + Pic(7, 34, "image_f", 10035, 150, 185) + std::vector<Row>{{7, 34, "bright_g", 255}} +
           Panel(7, 35, 54, 336, 586, 424, 150) + Pic(7, 38, "rotated", 10222, 320, 380) +
           Pic(7, 39, "rotated", 10223, 117.24, 381) + Panel(7, 40, 50, 435, 590, 460, 200) +
           Text_at(7, 43, 55, 440, 0xFFFFFF) + std::vector<Row>{{7, -1, "count", 44}};
    menu_layout::Expect(d, 7, rows, "rank in");
    menu_layout::Expect_texts(d, 7, {{7, 43, L"Name help"}}, "rank in");

    strip_x = 1600.0f;
    const auto mid = menu_layout::Recorded([&] { r.Draw_name(); });
    menu_layout::Expect(mid, 8,
                        Box(8, 0, 370, 20, 910, 240, 0, 1) + Pic(8, 11, "image_f", 10034, 445, 185) +
                            Pic(8, 39, "rotated", 10223, 437.24, 381) + Text_at(8, 43, 375, 440, 0xFFFFFF),
                        "rank in mid-slide");
    Drop_stand_ins(r);
}

// A rank-out: the dark box, the rank-out picture and the help bar.
TEST_F(Result_pages_layout, RankOutPage) {
    After_run(100);
    strip_x = 1920.0f;
    Result_room r(&strip_x, &strip_y);
    ASSERT_FALSE(r.rank_in);
    Stand_ins(r);
    const auto d = menu_layout::Recorded([&] { r.Draw_name(); });
    menu_layout::Expect(d, 9,
                        Box(9, 0, 10, 20, 630, 350, 0, 1) + std::vector<Row>{{9, 0, "alpha", 150}} +
                            Pic(9, 1, "rotated", 10221, 320, 150) + std::vector<Row>{{9, 1, "blend", 0}} +
                            Panel(9, 2, 100, 395, 540, 420, 200) + Text_at(9, 5, 150, 400, 0xFFFFFF) +
                            std::vector<Row>{{9, -1, "count", 6}},
                        "rank out");
    menu_layout::Expect_texts(d, 9, {{9, 5, L"Out help"}}, "rank out");
    Drop_stand_ins(r);
}

// What each step draws, in order: s the ship-select page, p a pick panel (its veil), t the table page
// (its help bar), n the run-result page (its help bar), f the fade.
TEST_F(Result_pages_layout, PagesEachStepDraws) {
    After_run(950);
    Result_room r(&strip_x, &strip_y);
    Stand_ins(r);
    std::wcscpy(r.texts[3].data(), L"Table help");
    const auto marks = [&] {
        std::string out;
        for (const Draw_call& c : menu_layout::Recorded([&] { r.Draw(); })) {
            std::string m;
            if (c.op == "rotated" && c.img == 10224) m = "s";
            if (c.op == "box" && c.colour == 0x1E1E64) m = "p";
            if (c.op == "text" && c.text == L"Table help") m = "t";
            if (c.op == "text" && c.text == L"Name help") m = "n";
            if (c.op == "box" && c.xy == std::vector<float>{0, 0, 640, 480} && c.colour == 0) m = "f";
            if (!m.empty()) out += (out.empty() ? "" : " ") + m;
        }
        return out;
    };
    // From the run: step 4 while the fade runs, then without it.
    ASSERT_EQ(r.step, Result_room::Name);
    EXPECT_EQ(marks(), "t n f");
    r.fade_state = 2;
    EXPECT_EQ(marks(), "t n");
    const struct {
        int step;
        bool from_run;
        const char* want;
    } cases[] = {{Result_room::Ship1, false, "s"},
                 {Result_room::Ship2, false, "s p"},
                 {Result_room::Ship3, false, "s p p t"},
                 {Result_room::Table, false, "s p p t"},
                 {Result_room::Table, true, "s p p t n"}};
    for (const auto& c : cases) {
        r.step = c.step;
        r.from_run = c.from_run;
        EXPECT_EQ(marks(), c.want) << "step " << c.step << (c.from_run ? " from a run" : "");
    }
    r.from_run = false;
    Drop_stand_ins(r);
}

}  // namespace
