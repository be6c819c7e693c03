// The ending's picture by the lines its text has advanced: every group's and type's two turning
// points, and the picture drawn at (0, 0) under the bands. Values from the ending's table, worked out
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

TEST_F(Ending_layout, DrawnPictureFollowsTheLines) {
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
        ed.talk->line = c.lines;
        const auto d = menu_layout::Recorded([&] { ed.Draw(); });
        ASSERT_FALSE(d.empty());
        EXPECT_EQ(d.front().img, c.picture) << c.lines;
        EXPECT_EQ(d.front().op, "image") << c.lines;
        EXPECT_EQ(d.front().xy, (std::vector<float>{0, 0})) << c.lines;
    }
    ed.pictures = own;
    ed.Finalize();
}

}  // namespace
