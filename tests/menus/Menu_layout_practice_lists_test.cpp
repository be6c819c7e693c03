// The start select screen's boss page (at rest, mid-slide, the name carousel's ring and its slide),
// the phase window opening and open, and the second and third character windows in both pairing
// modes. Values worked out by hand. Pictures are stand-in handles: portraits 9700 + k, the unknown
// portrait 9740, the boss page title 9741, the bar picture 9300, the upgrade button 9640.
#include <cwchar>
#include <string>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "data/Boss_info.h"
#include "data/Player_Upgrade.h"
#include "menus/Prac_sel.h"

namespace {

using draw_table::Row;
using test_control::Draw_call;
using menu_layout::Put;

class Practice_lists_layout : public Menu_test {
protected:
    static constexpr int kind = 20;  // portrait offset (20, -20)
    void SetUp() override {
        Menu_test::SetUp();
        Boss_info& info = Singleton<Boss_info>::Get();
        kept = info.bosses[kind];
        for (int k : {23, 13, 8}) kept_names[std::size_t(k == 23 ? 0 : k == 13 ? 1 : 2)] = info.bosses[std::size_t(k)];
        Boss_rec& b = info.bosses[kind];
        Put(b.display_name, u"Wisp");
        Put(b.full_name, u"Wisp of the Marsh");
        b.colour = {10, 20, 30};
        b.stage = 3;
        b.phase_count = 3;
        Put(b.spell_names[2][0], u"First");
        Put(b.spell_names[2][2], u"Third");
        Put(info.bosses[23].display_name, u"Ann");
        Put(info.bosses[13].display_name, u"Bea");
        Put(info.bosses[8].display_name, u"Cid");
        upgrades_off = Singleton<Player_Upgrade>::Get().upgrades_off;
    }
    void TearDown() override {
        Boss_info& info = Singleton<Boss_info>::Get();
        info.bosses[kind] = kept;
        info.bosses[23] = kept_names[0];
        info.bosses[13] = kept_names[1];
        info.bosses[8] = kept_names[2];
        Singleton<Player_Upgrade>::Get().upgrades_off = upgrades_off;
        Menu_test::TearDown();
    }
    static void Stand_ins(Prac_sel& p) {
        for (int k = 0; k < Prac_sel::kinds; ++k) p.portraits[std::size_t(k)] = 9700 + k;
        p.secret_picture = 9740;
        p.boss_title = 9741;
        p.line_picture = 9300;
        p.upgrade_button = 9640;
    }
    static void Drop_stand_ins(Prac_sel& p) {
        p.portraits.fill(-1);
        p.secret_picture = p.boss_title = p.line_picture = p.upgrade_button = -1;
    }
    Boss_rec kept;
    std::array<Boss_rec, 3> kept_names;
    int upgrades_off = 0;
    float strip_x = 1920.0f, strip_y = 0.0f;
};

std::vector<Row> Box(int f, int d, double x1, double y1, double x2, double y2, double colour, double fill) {
    return {{f, d, "op_box", 0}, {f, d, "x", x1},        {f, d, "y", y1},      {f, d, "x2", x2},
            {f, d, "y2", y2},    {f, d, "colour", colour}, {f, d, "fill", fill}};
}
std::vector<Row> Bar(int f, int d, double x1, double y1, double x2, double y2, double alpha, double r, double g,
                     double b) {
    return {{f, d, "op_stretched", 0}, {f, d, "img", 9300}, {f, d, "x", x1},      {f, d, "y", y1},
            {f, d, "x2", x2},          {f, d, "y2", y2},    {f, d, "alpha", alpha}, {f, d, "bright_r", r},
            {f, d, "bright_g", g},     {f, d, "bright_b", b}};
}
std::vector<Row> Text_at(int f, int d, double x, double y, double colour) {
    return {{f, d, "op_text", 0}, {f, d, "x", x}, {f, d, "y", y}, {f, d, "colour", colour}};
}
std::vector<Row> Clip(int f, int d, double x1, double y1, double x2, double y2) {
    return {{f, d, "clip_x1", x1}, {f, d, "clip_y1", y1}, {f, d, "clip_x2", x2}, {f, d, "clip_y2", y2}};
}

// The boss page's panels from draw k, the page's left edge at x, in the boss colour (10, 20, 30).
std::vector<Row> Boss_panels(int f, int k, double x) {
    return Box(f, k, x + 10, 10, x + 630, 470, 0, 1) + std::vector<Row>{{f, k, "alpha", 150}} +
           Bar(f, k + 1, x + 10, 10, x + 630, 470, 150, 10, 20, 30) + Box(f, k + 2, x + 10, 10, x + 630, 470, 0xFFFFFF, 0) +
           std::vector<Row>{{f, k + 2, "blend", 0}} + Box(f, k + 3, x + 10, 40, x + 630, 110, 0, 1) +
           std::vector<Row>{{f, k + 3, "alpha", 200}} + Box(f, k + 4, x + 10, 40, x + 630, 110, 0xFFFFFF, 0) +
           Box(f, k + 5, x + 10, 63, x + 630, 88, 0, 1) + std::vector<Row>{{f, k + 5, "alpha", 250}} +
           Bar(f, k + 6, x + 10, 63, x + 630, 88, 250, 10, 20, 30) + Box(f, k + 7, x + 10, 63, x + 630, 88, 0xFFFFFF, 0) +
           Box(f, k + 8, x + 250, 110, x + 630, 470, 0, 1) + std::vector<Row>{{f, k + 8, "alpha", 100}} +
           Bar(f, k + 9, x + 250, 110, x + 630, 470, 150, 10, 20, 30) +
           Box(f, k + 10, x + 250, 110, x + 630, 470, 0xFFFFFF, 0) +
           std::vector<Row>{{f, k + 11, "op_rotated", 0}, {f, k + 11, "img", 9741}, {f, k + 11, "x", x + 140},
                            {f, k + 11, "y", 26}, {f, k + 11, "scale", 0.75}, {f, k + 11, "blend", 0}};
}

// Step 2 at rest on boss 20 (seen): the dimmed portrait placed by its offsets and clipped to the page,
// the panels, the carousel (kind 20's name at x 15, kind 21's 640 to the right), the head panel and
// the scrolled body cut to its panel.
TEST_F(Practice_lists_layout, BossPageAtRest) {
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.step = 2;
    p.boss_cursor = kind;
    p.seen.fill(false);
    p.seen[kind] = true;
    p.carousel.x = 20 * 640.0f;
    std::wcscpy(p.boss_head[0].data(), L"Head zero");
    std::wcscpy(p.boss_head[2].data(), L"Head two");
    std::wcscpy(p.boss_head[4].data(), L"Head four");
    std::wcscpy(p.prac_text[10].data(), L"Ten");
    std::wcscpy(p.boss_body[1].data(), L"Body one");
    std::wcscpy(p.boss_body[18].data(), L"Body eighteen");
    p.text_scroll = 25;
    const auto d = menu_layout::Recorded([&] { p.Draw_boss(); });
    std::vector<Row> rows = {{0, 0, "op_rotated", 0}, {0, 0, "img", 9720}, {0, 0, "x", 170}, {0, 0, "y", 280},
                             {0, 0, "scale", 1},      {0, 0, "bright_r", 50}, {0, 0, "bright_g", 50},
                             {0, 0, "bright_b", 50}};
    rows = rows + Clip(0, 0, 10, 10, 630, 470) + Clip(0, 1, 0, 0, 640, 480) + Boss_panels(0, 1, 0);
    // Carousel: draw 13 + 3 n + j, j the copy at X, X - 24320, X + 24320; X = 640 n - 12800 + 15.
    rows = rows + Text_at(0, 13 + 3 * 20, 15, 66, 0xFFFFFF) + Text_at(0, 13 + 3 * 20 + 1, 15 - 24320, 66, 0xFFFFFF) +
           Text_at(0, 13 + 3 * 21, 655, 66, 0xFFFFFF) + Text_at(0, 13 + 3 * 19 + 2, -625 + 24320, 66, 0xFFFFFF) +
           Text_at(0, 13, -12785, 66, 0xFFFFFF) + Clip(0, 13, 10, 10, 630, 470);
    // Head panel from draw 13 + 114 = 127, at x 15.
    const double head_y[] = {45, 90, 115, 135, 155, 175, 195};
    for (int i = 0; i < 7; ++i) rows = rows + Text_at(0, 127 + i, 15, head_y[i], 0xFFFFFF) + Clip(0, 127 + i, 0, 0, 640, 480);
    menu_layout::Expect(d, 0, rows, "boss page");
    menu_layout::Expect_texts(d, 0,
                              {{0, 13 + 3 * 20, L"Wisp"}, {0, 13 + 3 * 21, L"?????"}, {0, 127, L"Head zero"},
                               {0, 128, L"Wisp of the Marsh"}, {0, 129, L"Ten"}, {0, 130, L"Head two"},
                               {0, 133, L"Head four"}},
                              "boss page");
    // The body: line j at (255, 110 + 20 j - 25), cut to (10, 110)-(630, 470).
    for (const auto& [text, y] : {std::pair{L"Body one", 105.0f}, std::pair{L"Body eighteen", 445.0f}}) {
        const Draw_call* c = menu_layout::Text(d, text);
        ASSERT_NE(c, nullptr);
        EXPECT_EQ(c->xy, (std::vector<float>{255, y}));
        EXPECT_EQ(c->clip_y1, 110);
        EXPECT_EQ(c->clip_x2, 630);
        EXPECT_EQ(c->clip_y2, 470);
    }

    // Not seen: the unknown portrait, unmoved and at three quarters, the head panel's question marks
    // and no body.
    p.seen[kind] = false;
    const auto unseen = menu_layout::Recorded([&] { p.Draw_boss(); });
    const std::vector<Row> secret = {{1, 0, "img", 9740},     {1, 0, "x", 150},       {1, 0, "y", 300},
                                     {1, 0, "scale", 0.75},   {1, 0, "bright_r", 50}, {1, 127, "y", 45},
                                     {1, 128, "y", 90},       {1, 130, "y", 135},     {1, 132, "y", 175},
                                     {1, -1, "count", 133}};
    menu_layout::Expect(unseen, 1, secret, "unseen boss");
    menu_layout::Expect_texts(unseen, 1,
                              {{1, 13 + 3 * 20, L"?????"}, {1, 127, L"????"}, {1, 128, L"?????"}, {1, 130, L"???"},
                               {1, 132, L"???"}},
                              "unseen boss");
    Drop_stand_ins(p);
}

// Step 1 with the boss page being left: the strip at 1600 puts the page's left edge at 320; no
// portrait and no body.
TEST_F(Practice_lists_layout, BossPageMidSlide) {
    strip_x = 1600.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.step = 1;
    p.left_step = 2;
    p.boss_cursor = kind;
    p.seen.fill(false);
    p.seen[kind] = true;
    p.carousel.x = 20 * 640.0f;
    std::wcscpy(p.boss_body[0].data(), L"Body zero");
    const auto d = menu_layout::Recorded([&] { p.Draw_boss(); });
    std::vector<Row> rows = Boss_panels(2, 0, 320) + Text_at(2, 12 + 3 * 20, 335, 66, 0xFFFFFF) +
                            Text_at(2, 12 + 3 * 21, 975, 66, 0xFFFFFF) + Text_at(2, 12 + 3 * 19, 15 - 640 + 320, 66, 0xFFFFFF);
    const double head_y[] = {45, 90, 115, 135, 155, 175, 195};
    for (int i = 0; i < 7; ++i) rows = rows + Text_at(2, 126 + i, 335, head_y[i], 0xFFFFFF);
    rows = rows + std::vector<Row>{{2, -1, "count", 133}};
    menu_layout::Expect(d, 2, rows, "boss page mid-slide");
    EXPECT_EQ(menu_layout::Text(d, L"Body zero"), nullptr);
    Drop_stand_ins(p);
}

// Right from boss 19 starts the carousel from 12160 to 12800 over 30 frames: 15 steps after the first
// (which stays put) it is three quarters of the way, at 12640, so kind 20's name is at
// 12800 - 12640 + 15 = 175 and kind 19's at 12160 - 12640 + 15 = -465.
TEST_F(Practice_lists_layout, CarouselSlidesToTheNextBoss) {
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.step = 2;
    p.boss_cursor = 19;
    p.seen.fill(true);
    p.carousel.x = 19 * 640.0f;
    p.carousel_target = 19 * 640;
    Hold({2});
    p.Update();
    EXPECT_EQ(p.boss_cursor, 20);
    EXPECT_EQ(p.carousel.x, 12160.0f);
    Hold();
    for (int i = 0; i < 15; ++i) p.Update();
    EXPECT_FLOAT_EQ(p.carousel.x, 12640.0f);
    const auto d = menu_layout::Recorded([&] { p.Draw_boss(); });
    menu_layout::Expect(d, 3, Text_at(3, 13 + 3 * 20, 175, 66, 0xFFFFFF) + Text_at(3, 13 + 3 * 19, -465, 66, 0xFFFFFF),
                        "carousel mid-slide");
    Drop_stand_ins(p);
}

// The ring closes between kinds 37 and 0: after right from 37 the carousel rests at 24320 (s 0) and
// kind 0's name is at 15; after left from 0 it rests at -640 (s -640) and kind 37's second copy,
// 23680 + 640 + 15 - 24320, is at 15.
TEST_F(Practice_lists_layout, CarouselRingCloses) {
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.step = 2;
    p.seen.fill(true);
    const struct {
        float carousel;
        int on_screen, copy;
        double kind_0_x;
    } cases[] = {{24320.0f, 0, 0, 15}, {-640.0f, 37, 1, 655}};
    int f = 4;
    for (const auto& c : cases) {
        p.carousel.x = c.carousel;
        p.boss_cursor = c.on_screen;
        const auto d = menu_layout::Recorded([&] { p.Draw_boss(); });
        menu_layout::Expect(d, f,
                            Text_at(f, 13 + 3 * c.on_screen + c.copy, 15, 66, 0xFFFFFF) +
                                Text_at(f, 13, c.kind_0_x, 66, 0xFFFFFF),
                            "ring");
        ++f;
    }
    Drop_stand_ins(p);
}

// The phase window of boss 20 at HARD with name width 200 and three phases (phase 1 never reached),
// at window frame 4: clipped to (10, 5)-(int(530 / 10 x 4 + 10), int(60 / 10 x 4 + 65)) = (222, 89);
// the name box to (250, 126), the statistics box from (250, 40), four separators from x 30 to 230,
// the header, the rows with the cursor on the red row 1, the all-phases row dark red, and the arrow.
TEST_F(Practice_lists_layout, PhaseWindowOpeningAndOpen) {
    strip_x = 1920.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    r.phase_seen[kind][2][0] = 1;
    r.phase_seen[kind][2][2] = 1;
    for (int t = 0; t < 6; ++t) r.phase_stats[std::size_t(t)][kind][2][0] = t + 1;
    for (int t = 0; t < 4; ++t) r.boss_stats[std::size_t(t)][kind][2] = 7 + t;
    p.boss_cursor = kind;
    p.diff_cursor = 2;
    p.all_seen[kind][2] = false;
    p.name_width = 200;
    p.phase_count = 3;
    p.phase_cursor = 1;
    p.phase_counter = 4;
    std::wcscpy(p.prac_text[14].data(), L"Names");
    std::wcscpy(p.prac_text[15].data(), L"All");
    std::wcscpy(p.prac_text[16].data(), L"Stats");
    const auto d = menu_layout::Recorded([&] { p.Draw_phase(); });
    std::vector<Row> rows = Box(6, 0, 0, 0, 640, 480, 0, 1) + std::vector<Row>{{6, 0, "alpha", 180}} +
                            Clip(6, 0, 0, 0, 640, 480) + Box(6, 1, 10, 5, 250, 126, 0, 1) +
                            std::vector<Row>{{6, 1, "alpha", 200}} + Clip(6, 1, 10, 5, 222, 89) +
                            Bar(6, 2, 10, 5, 250, 126, 200, 255, 0, 71) + Box(6, 3, 250, 40, 540, 126, 0, 1) +
                            Box(6, 4, 10, 5, 250, 126, 0xFFFFFF, 0) + std::vector<Row>{{6, 4, "blend", 0}} +
                            Box(6, 5, 250, 40, 540, 126, 0xFFFFFF, 0);
    for (int i = 0; i < 4; ++i)
        rows = rows + std::vector<Row>{{6, 6 + i, "op_line", 0}, {6, 6 + i, "x", 30},        {6, 6 + i, "y", 62.0 + 20 * i},
                                       {6, 6 + i, "x2", 230},    {6, 6 + i, "y2", 62.0 + 20 * i}, {6, 6 + i, "colour", 0x969696}};
    rows = rows + Box(6, 10, 250, 5, 540, 40, 0, 1) + Box(6, 11, 250, 5, 540, 40, 0xFFFFFF, 0) +
           Box(6, 12, 10, 5, 250, 40, 0xFFFFFF, 0) + Text_at(6, 13, 17, 15, 0xFFFFFF) + Text_at(6, 14, 265, 15, 0xFFFFFF) +
           Text_at(6, 15, 35, 45, 0x646464) + Text_at(6, 16, 265, 45, 0x646464) + Text_at(6, 17, 35, 65, 0xFF0000) +
           Text_at(6, 18, 265, 65, 0xFF0000) + Text_at(6, 19, 35, 85, 0x646464) + Text_at(6, 20, 265, 85, 0x646464) +
           Text_at(6, 21, 35, 105, 0x640000) + Text_at(6, 22, 265, 105, 0x646464) + Text_at(6, 23, 15, 65, 0xFFFFFF) +
           Clip(6, 23, 10, 5, 222, 89) + std::vector<Row>{{6, -1, "count", 24}};
    menu_layout::Expect(d, 6, rows, "phase window opening");
    menu_layout::Expect_texts(d, 6,
                              {{6, 13, L"Names"},
                               {6, 14, L"Stats"},
                               {6, 15, L"First"},
                               {6, 16, L"   2/   1:   4/   3:   6/   5"},
                               {6, 17, L"?????"},
                               {6, 18, L"----/----:----/----:----/----"},
                               {6, 19, L"Third"},
                               {6, 20, L"   0/   0:   0/   0:   0/   0"},
                               {6, 21, L"All"},
                               {6, 22, L"   8/   7:  10/   9:----/----"},
                               {6, 23, L"→"}},
                              "phase window opening");

    // Open (frame 10 on): clipped to (10, 5)-(540, 126); every phase reached, cursor on the
    // all-phases row, now white.
    p.phase_counter = 10;
    p.phase_cursor = 3;
    p.all_seen[kind][2] = true;
    const auto open = menu_layout::Recorded([&] { p.Draw_phase(); });
    menu_layout::Expect(open, 7,
                        Clip(7, 1, 10, 5, 540, 126) + Text_at(7, 15, 35, 45, 0x646464) + Text_at(7, 21, 35, 105, 0xFFFFFF) +
                            Text_at(7, 22, 265, 105, 0xFFFFFF) + Text_at(7, 23, 15, 105, 0xFFFFFF) +
                            Clip(7, 23, 10, 5, 540, 126),
                        "phase window open");
    Drop_stand_ins(p);
}

// The hint bar under every character window, from draw k: the box, its outline, the text in the
// size-13 font and the upgrade button, black while the upgrades are off.
std::vector<Row> Hint(int f, int k, bool upgrades) {
    return Box(f, k, 5, 459, 260, 479, 0, 1) + Clip(f, k, 0, 0, 640, 480) + Box(f, k + 1, 5, 459, 260, 479, 0xFFFFFF, 0) +
           Text_at(f, k + 2, 7, 461, 0xFFFFFF) +
           std::vector<Row>{{f, k + 3, "op_rotated", 0}, {f, k + 3, "img", 9640},  {f, k + 3, "x", 45},
                            {f, k + 3, "y", 450},        {f, k + 3, "scale", 1},    {f, k + 3, "bright_r", upgrades ? 255.0 : 0.0},
                            {f, k + 3, "bright_b", upgrades ? 255.0 : 0.0}};
}

// The pick-2 and pick-3 windows in groups (pick 1 is entry 4, Bea of the group Ann, Bea, Cid): pick 2
// at window frame 4, box to (245 + 90, 140 + 36) and clip to (335, 90 + 44); pick 3 open with pick 2
// on Cid and pick 3 on Bea. A member already taken is red, on the cursor's row too.
TEST_F(Practice_lists_layout, SecondAndThirdWindowsInGroups) {
    strip_x = 1920.0f;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_cursor = 1;
    p.pick1 = 4;
    p.pick2 = 0;
    p.pick_counter[1] = 4;
    std::wcscpy(p.prac_text[8].data(), L"Second");
    std::wcscpy(p.prac_text[9].data(), L"Third");
    const auto d = menu_layout::Recorded([&] { p.Draw_pick2(); });
    const std::vector<Row> rows =
        Box(8, 0, 0, 0, 640, 480, 0x1E1E64, 1) + std::vector<Row>{{8, 0, "alpha", 80}} + Box(8, 1, 245, 90, 335, 176, 0, 1) +
        std::vector<Row>{{8, 1, "alpha", 180}} + Clip(8, 1, 245, 90, 335, 134) +
        Bar(8, 2, 245, 90, 335, 176, 180, 100, 236, 241) + Box(8, 3, 245, 90, 335, 176, 0xFFFFFF, 0) +
        Text_at(8, 4, 250, 100, 0xFFFFFF) + Text_at(8, 5, 250, 120, 0xFFFFFF) + Text_at(8, 6, 270, 140, 0xFFFFFF) +
        Text_at(8, 7, 270, 170, 0xFF0000) + Text_at(8, 8, 270, 200, 0x9B9B9B) + Text_at(8, 9, 250, 140, 0xFFFFFF) +
        Clip(8, 9, 245, 90, 335, 134) + Hint(8, 10, true) + std::vector<Row>{{8, -1, "count", 14}};
    menu_layout::Expect(d, 8, rows, "pick-2 window");
    menu_layout::Expect_texts(d, 8,
                              {{8, 4, L"Second"}, {8, 5, L"------------------------"}, {8, 6, L"Ann"}, {8, 7, L"Bea"},
                               {8, 8, L"Cid"}, {8, 9, L"→"}},
                              "pick-2 window");

    p.pick2 = 2;
    p.pick3 = 1;  // on Bea, pick 1's member
    p.pick_counter[2] = 12;
    Singleton<Player_Upgrade>::Get().upgrades_off = 1;
    const auto third = menu_layout::Recorded([&] { p.Draw_pick3(); });
    const std::vector<Row> rows3 =
        Box(9, 1, 345, 140, 570, 290, 0, 1) + Clip(9, 1, 0, 0, 640, 480) + Bar(9, 2, 345, 140, 570, 290, 180, 100, 236, 241) +
        Text_at(9, 4, 350, 150, 0xFFFFFF) + Text_at(9, 5, 350, 170, 0xFFFFFF) + Text_at(9, 6, 370, 190, 0x9B9B9B) +
        Text_at(9, 7, 370, 220, 0xFF0000) + Text_at(9, 8, 370, 250, 0xFF0000) + Text_at(9, 9, 350, 220, 0xFFFFFF) +
        Hint(9, 10, false) + std::vector<Row>{{9, -1, "count", 14}};
    menu_layout::Expect(third, 9, rows3, "pick-3 window");
    menu_layout::Expect_texts(third, 9, {{9, 4, L"Third"}, {9, 6, L"Ann"}, {9, 8, L"Cid"}}, "pick-3 window");
    Drop_stand_ins(p);
}

// With free pairing the pick-2 and pick-3 windows list all 13 entries (entry 12 locked without the
// extra characters): pick 3 at window frame 4, box to (245 + 90, 50 + 144) and clipped there; pick 2
// open.
TEST_F(Practice_lists_layout, SecondAndThirdWindowsWithFreePairing) {
    strip_x = 1920.0f;
    Singleton<SAVE_dat>::Get().save_rec.free_pick_unlock = 1;
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_cursor = 3;
    p.pick1 = 0;
    p.pick2 = 12;
    p.pick3 = 5;
    p.pick_counter[1] = 10;
    p.pick_counter[2] = 4;
    const auto d = menu_layout::Recorded([&] { p.Draw_pick3(); });
    const std::vector<Row> rows =
        Box(10, 1, 245, 50, 335, 194, 0, 1) + Clip(10, 1, 245, 50, 335, 194) +
        Bar(10, 2, 245, 50, 335, 194, 180, 255, 123, 255) + Text_at(10, 4, 250, 60, 0xFFFFFF) +
        Text_at(10, 5, 250, 80, 0xFFFFFF) + Text_at(10, 6, 270, 100, 0x9B9B9B) + Text_at(10, 9, 270, 166, 0x9B9B9B) +
        Text_at(10, 11, 270, 210, 0xFFFFFF) + Text_at(10, 18, 270, 364, 0x9B9B9B) + Text_at(10, 19, 250, 210, 0xFFFFFF) +
        Clip(10, 19, 245, 50, 335, 194) + Hint(10, 20, true) + std::vector<Row>{{10, -1, "count", 24}};
    menu_layout::Expect(d, 10, rows, "free pick-3 window");
    menu_layout::Expect_texts(d, 10, {{10, 9, L"Ann"}, {10, 11, L"Cid"}, {10, 18, L"？？？？？"}}, "free pick-3 window");

    const auto second = menu_layout::Recorded([&] { p.Draw_pick2(); });
    const std::vector<Row> rows2 = Box(11, 1, 145, 50, 370, 410, 0, 1) + Text_at(11, 4, 150, 60, 0xFFFFFF) +
                                   Text_at(11, 5, 150, 80, 0xFFFFFF) + Text_at(11, 6, 170, 100, 0x9B9B9B) +
                                   Text_at(11, 18, 170, 364, 0xFF0000) + Text_at(11, 19, 150, 364, 0xFFFFFF) +
                                   std::vector<Row>{{11, -1, "count", 24}};
    menu_layout::Expect(second, 11, rows2, "free pick-2 window");
    Drop_stand_ins(p);
}

// What each step draws, in order: d the difficulty page, k the boss-or-enemy page, b the boss page, e
// the enemy page, p the phase window, l the level window, h12 / h13 / h the hint bar with practice
// text line 12, 13 or none, w a character window.
TEST_F(Practice_lists_layout, PagesEachStepDraws) {
    Prac_sel p(&strip_x, &strip_y);
    Stand_ins(p);
    p.diff_text[0] = 9600;
    p.kind_pictures[0] = 9620;
    p.enemy_titles[0] = 9650;
    std::wcscpy(p.prac_text[12].data(), L"Hint 12");
    std::wcscpy(p.prac_text[13].data(), L"Hint 13");
    const auto marks = [&] {
        std::string out;
        const auto d = menu_layout::Recorded([&] { p.Draw(); });
        for (std::size_t i = 0; i < d.size(); ++i) {
            const Draw_call& c = d[i];
            std::string m;
            if (c.op == "rotated" && c.img == 9600) m = "d";
            if (c.op == "rotated" && c.img == 9620) m = "k";
            if (c.op == "rotated" && c.img == 9741) m = "b";
            if (c.op == "rotated" && c.img == 9650) m = "e";
            if (c.op == "box" && c.xy == std::vector<float>{0, 0, 640, 480} && c.colour == 0 && c.blend_value == 180) m = "p";
            if (c.op == "text" && c.text == L"LV:01") m = "l";
            if (c.op == "box" && c.xy == std::vector<float>{20, 435, 530, 460} && c.colour == 0 && c.fill == 1) {
                m = "h";
                if (i + 1 < d.size() && d[i + 1].op == "text" && d[i + 1].xy == std::vector<float>{25, 440})
                    m += d[i + 1].text == L"Hint 12" ? "12" : d[i + 1].text == L"Hint 13" ? "13" : "?";
            }
            if (c.op == "box" && c.colour == 0x1E1E64) m = "w";
            if (!m.empty()) out += (out.empty() ? "" : " ") + m;
        }
        return out;
    };
    const struct {
        int step, left_step, target;
        const char* want;
    } cases[] = {{0, 0, 0, "d k"},       {1, 2, 1, "d k b"},        {1, 4, 0, "d k e"},      {2, 1, 1, "k b h12"},
                 {3, 2, 1, "b p h13"},   {4, 1, 0, "k e"},          {5, 4, 0, "e l"},        {6, 3, 1, "b p h w"},
                 {7, 6, 0, "e l w w"},   {8, 7, 1, "b p h w w w"}};
    for (const auto& c : cases) {
        p.step = c.step;
        p.left_step = c.left_step;
        p.target_kind = c.target;
        EXPECT_EQ(marks(), c.want) << "step " << c.step << ", left " << c.left_step;
    }
    p.diff_text.fill(-1);
    p.kind_pictures.fill(-1);
    p.enemy_titles.fill(-1);
    Drop_stand_ins(p);
}

}  // namespace
