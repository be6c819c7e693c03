// The ending's picture by the line of its text on show: every group's and type's two turning points,
// the picture drawn at (0, 0) under the bands, and the text run by the player across an empty line. Values from the ending's table, worked out
// by hand; the pictures are stand-in handles 9900 + n.
#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "menus/ED_main.h"
#include "boss/Talk_main.h"

namespace {

using Ending_layout = Menu_test;

TEST_F(Ending_layout, PictureTurnsAtEachGroupsThresholds) {
    // {first, second} turning line counts by group (rows) and ending type 1-3 (columns).
    const int turns[5][3][2] = {{{3, 15}, {3, 18}, {3, 18}},
                                {{4, 27}, {4, 24}, {3, 16}},
                                {{4, 15}, {4, 18}, {3, 13}},
                                {{4, 17}, {4, 19}, {6, 16}},
                                {{8, 15}, {4, 12}, {4, 9}}};
    for (int g = 0; g < 5; ++g)
        for (int t = 1; t <= 3; ++t) {
            const int a = turns[g][t - 1][0], b = turns[g][t - 1][1];
            SCOPED_TRACE("group " + std::to_string(g) + " type " + std::to_string(t));
            EXPECT_EQ(ED_main::Picture_for(g, t, a - 1), 0);
            EXPECT_EQ(ED_main::Picture_for(g, t, a), 1);
            EXPECT_EQ(ED_main::Picture_for(g, t, b - 1), 1);
            EXPECT_EQ(ED_main::Picture_for(g, t, b), 2);
        }
    // Types 0 and 4 keep their one picture.
    EXPECT_EQ(ED_main::Picture_for(2, 0, 50), 0);
    EXPECT_EQ(ED_main::Picture_for(2, 4, 50), 0);
}

TEST_F(Ending_layout, DrawnPictureFollowsTheLineOnShow) {
    Recording_changer ch;
    Singleton<STG_set>::Get().used_continue = 0;
    ED_main ed(&ch, 4, 24);  // group 1, type 2: turns at 4 and 24
    ed.Initialize();
    std::array<int, 5> own = ed.pictures;
    for (int n = 0; n < 5; ++n) ed.pictures[std::size_t(n)] = 9900 + n;
    const struct {
        int lines, picture;
    } cases[] = {{0, 9900}, {3, 9900}, {4, 9901}, {23, 9901}, {24, 9902}, {40, 9902}};
    for (const auto& c : cases) {
        ed.talk->text_line = c.lines;
        const auto d = menu_layout::Recorded([&] { ed.Draw(); });
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(d.front().img, c.picture) << c.lines;
        EXPECT_EQ(d.front().op, "image") << c.lines;
        EXPECT_EQ(d.front().xy, (std::vector<float>{0, 0})) << c.lines;
    }
    ed.pictures = own;
    ed.Finalize();
}

// The player reads character 4's ending after boss 24 (group 1, type 2: pictures turn at 4 and 24)
// with line 24's text empty. Once that empty line has been on show for more than 20 frames, the
// dialogue shows its texts from line 0 again while its advance count stays at 24: the picture goes
// back to the first with the text, and four lines on it is the second (shown line 4, advance 28).
TEST_F(Ending_layout, PictureFollowsTheTextBackToTheStartAfterAnEmptyLine) {
    std::vector<std::u16string> text;
    for (int i = 0; i < 30; ++i) text.push_back(i == 24 ? u"99,N,0,," : u"99,N,0,line,");
    Write_utf16("text_dat/ed/ED_Group_03_02.txt", text);
    Recording_changer ch;
    Singleton<STG_set>::Get().used_continue = 0;
    ED_main ed(&ch, 4, 24);
    ed.Initialize();
    ASSERT_EQ(ed.talk->last_line, 29);
    std::array<int, 5> own = ed.pictures;
    for (int n = 0; n < 5; ++n) ed.pictures[std::size_t(n)] = 9900 + n;
    auto drawn = [&] {
        const auto d = menu_layout::Recorded([&] { ed.Draw(); });
        return d.empty() ? -1 : d.front().img;
    };
    auto advance = [&](int times) {
        for (int k = 0; k < times; ++k) {
            Hold({4});  // a tap of decide
            ed.Update();
            Hold();
            ed.Update();
        }
    };
    Hold();
    for (int f = 0; f < 201; ++f) ed.Update();  // the text starts at frame 200
    advance(24);
    ASSERT_EQ(ed.talk->line, 24);
    // Advanced on the first update of the last tap, the empty line has been on show once since.
    for (int f = 1; f < 21; ++f) ed.Update();
    EXPECT_EQ(drawn(), 9902) << "21 frames of the empty line";
    ed.Update();
    EXPECT_EQ(ed.talk->line, 24);
    EXPECT_EQ(drawn(), 9900) << "the texts from line 0 again";
    advance(4);
    EXPECT_EQ(ed.talk->line, 28);
    EXPECT_EQ(drawn(), 9901);
    ed.pictures = own;
    ed.Finalize();
}

}  // namespace
