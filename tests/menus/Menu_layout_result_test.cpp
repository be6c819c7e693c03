// The result screen's table page: the fixed row marks, one entry's letters and digits on the page of
// its difficulty brought into view by the page mover, the difficulty headers and the help bar, from
// values worked out by hand. Letter tile n (the character n + 32) is the stand-in handle 10000 + n,
// difficulty picture j 10200 + j, the locked one 10210.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/Result_room.h"

namespace {

using test_control::Draw_call;

class Result_layout : public Menu_test {
protected:
    float strip_x = 1280.0f, strip_y = 0.0f;  // the table page in view
    static void Stand_ins(Result_room& r) {
        for (int n = 0; n < Result_room::Letter_tiles; ++n) r.letters[std::size_t(n)] = 10000 + n;
        for (int j = 0; j < 6; ++j) r.diff_pictures[std::size_t(j)] = 10200 + j;
        r.locked_diff = 10210;
    }
    static void Drop_stand_ins(Result_room& r) {
        r.letters.fill(-1);
        r.diff_pictures.fill(-1);
        r.locked_diff = -1;
    }
};

// The first draw of a picture at (x, y), or nullptr.
const Draw_call* At(const std::vector<Draw_call>& d, int img, double x, double y) {
    for (const auto& c : d)
        if (c.img == img && c.xy.size() >= 2 && std::abs(c.xy[0] - x) < 1e-3 && std::abs(c.xy[1] - y) < 1e-3) return &c;
    return nullptr;
}

TEST_F(Result_layout, TablePageMarksEntryAndHeaders) {
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
    rec.secret_seen = 0;  // difficulty 4 locked
    Score_entry& e =
        rec.score_tables[std::size_t(SAVE_dat::Score_table_index(0, 1, 2, 1))].entries[0];  // NORMAL, the top row
    e.name = {33, 34, 35, 0, 0, 0, 0, 0};  // "ABC     "
    e.score = 123456789;
    e.lv = 42;
    Result_room r(&strip_x, &strip_y);
    Stand_ins(r);
    r.step = Result_room::Table;
    r.page = 1;
    r.page_mover.x = 0;
    r.page_mover.y = 480;  // the NORMAL page in view
    const auto d = menu_layout::Recorded([&] { r.Draw_table(); });

    // Row marks of row 3 (y 250): digit 3 (tile 19) at (35, 250), "." (14) at (61, 253), ":" (26) at
    // (282, 253), "," (12) at scale 0.8 tinted (250, 150, 150) at (403, 255).
    const auto* digit = At(d, 10019, 35, 250);
    ASSERT_NE(digit, nullptr);
    EXPECT_EQ(digit->op, "rotated");
    EXPECT_EQ(digit->clip_y1, 145);
    EXPECT_EQ(digit->clip_x2, 620);
    EXPECT_EQ(digit->clip_y2, 455);
    ASSERT_NE(At(d, 10014, 61, 253), nullptr);
    ASSERT_NE(At(d, 10026, 282, 253), nullptr);
    ASSERT_NE(At(d, 10026, 525, 253), nullptr);
    const auto* comma = At(d, 10012, 463, 255);
    ASSERT_NE(comma, nullptr);
    EXPECT_NEAR(comma->scale, 0.8, 1e-9);
    EXPECT_EQ(comma->bright_g, 150);

    // The entry on row 0 of page 1 at y 140 + 480 - 480 = 140: its letters by their top-left corner,
    // tinted NORMAL's colour; "(" at scale 0.75 at (295, 165); the score's units 9 at (505, 159) and its
    // first digit 1 at (345, 159); the LV 0042's 2 at (600, 159) and its leading 0 at (540, 159).
    const auto* b = At(d, 10034, 75, 140);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->op, "image_f");
    EXPECT_EQ(b->bright_r, 100);
    EXPECT_EQ(b->bright_g, 236);
    EXPECT_EQ(b->bright_b, 241);
    const auto* open = At(d, 10008, 295, 165);
    ASSERT_NE(open, nullptr);
    EXPECT_NEAR(open->scale, 0.75, 1e-9);
    ASSERT_NE(At(d, 10016 + 9, 505, 159), nullptr);
    ASSERT_NE(At(d, 10016 + 5, 425, 159), nullptr);
    ASSERT_NE(At(d, 10016 + 1, 345, 159), nullptr);
    ASSERT_NE(At(d, 10016 + 2, 600, 159), nullptr);
    ASSERT_NE(At(d, 10016 + 0, 540, 159), nullptr);

    // The headers: NORMAL's at (500, 30), scale 1, clipped to (350, 10)-(625, 50); EASY's 480 below;
    // the locked EXTRA's at 30 + 480 - 1920 as the locked picture at scale 0.6.
    const auto* normal = At(d, 10201, 500, 30);
    ASSERT_NE(normal, nullptr);
    EXPECT_EQ(normal->scale, 1);
    EXPECT_EQ(normal->clip_x1, 350);
    EXPECT_EQ(normal->clip_y2, 50);
    ASSERT_NE(At(d, 10200, 500, 510), nullptr);
    const auto* locked = At(d, 10210, 500, -1410);
    ASSERT_NE(locked, nullptr);
    EXPECT_NEAR(locked->scale, 0.6, 1e-9);
    Drop_stand_ins(r);
}

}  // namespace
