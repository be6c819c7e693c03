// How the lists of the start select screen, the ship selection's pick panels, the replay room's save
// dialog and the result screen repeat while a key is held: the hold frames at which each moves,
// worked out by hand from each list's rule (first frame, then above its start and a multiple of its
// step).
#include <functional>
#include <initializer_list>
#include <vector>

#include "Menu_fixture.h"
#include "data/SAVE_dat.h"
#include "menus/Char_sel.h"
#include "menus/Prac_sel.h"
#include "menus/Replay_room.h"
#include "menus/Result_room.h"

namespace {

class List_repeats : public Menu_test {
protected:
    // Holds the logical button for `frames` frames from a released start and lists the hold frames
    // on which value() changed.
    static std::vector<int> Moves(int button, int frames, const std::function<void()>& update,
                                  const std::function<int()>& value) {
        Hold();
        update();
        std::vector<int> at;
        for (int f = 1; f <= frames; ++f) {
            const int before = value();
            Hold({button});
            update();
            if (value() != before) at.push_back(f);
        }
        Hold();
        update();
        return at;
    }
    float strip_x = 1920.0f, strip_y = 0.0f;
};

// Count 1, or above 20 and a multiple of 10: the boss list (right), the phase window (down) and the
// second character window (down).
TEST_F(List_repeats, StartSelectLists) {
    Prac_sel p(&strip_x, &strip_y);
    p.step = 2;
    EXPECT_EQ(Moves(2, 40, [&] { p.Update(); }, [&] { return p.boss_cursor; }), (std::vector<int>{1, 30, 40}));
    EXPECT_EQ(p.boss_cursor, 3);
    EXPECT_EQ(p.carousel_target, 3 * 640);

    p.step = 3;
    p.phase_count = 3;
    p.phase_cursor = 0;
    EXPECT_EQ(Moves(0, 40, [&] { p.Update(); }, [&] { return p.phase_cursor; }), (std::vector<int>{1, 30, 40}));
    EXPECT_EQ(p.phase_cursor, 3);  // the all-phases row

    p.step = 7;
    p.pick1 = 0;
    p.pick2 = 0;
    EXPECT_EQ(Moves(0, 50, [&] { p.Update(); }, [&] { return p.pick2; }), (std::vector<int>{1, 30, 40, 50}));
    EXPECT_EQ(p.pick2, 1);  // four moves among three members
}

// The ship selection's second pick panel, the same rule.
TEST_F(List_repeats, ShipSelectionPickPanel) {
    Char_sel c(&strip_x, &strip_y);
    c.step = 3;
    c.pick1 = 0;
    c.pick2 = 0;
    EXPECT_EQ(Moves(0, 40, [&] { c.Update(); }, [&] { return c.pick2; }), (std::vector<int>{1, 30, 40}));
}

// The save dialog: the slot cursor every fourth frame from 21 (24, 28, 32), the yes/no answer every
// sixth (24, 30, 36), the letter grid every third (21, 24, 27); up from slot 1 wraps to slot 20,
// never to EXIT.
TEST_F(List_repeats, ReplaySaveDialog) {
    Singleton<STG_set>::Get().after_run = 1;
    strip_x = 640.0f;
    Replay_room r(&strip_x, &strip_y);
    r.Enter(1);
    EXPECT_EQ(Moves(2, 36, [&] { r.Update(); }, [&] { return r.save_answer; }), (std::vector<int>{1, 24, 30, 36}));
    r.save_step = 1;
    EXPECT_EQ(Moves(0, 32, [&] { r.Update(); }, [&] { return r.cursor; }), (std::vector<int>{1, 24, 28, 32}));
    EXPECT_EQ(r.cursor, 4);
    r.cursor = 0;
    Moves(3, 1, [&] { r.Update(); }, [&] { return r.cursor; });
    EXPECT_EQ(r.cursor, 19);
    r.save_step = 3;
    EXPECT_EQ(Moves(2, 27, [&] { r.Update(); }, [&] { return r.grid_column; }), (std::vector<int>{1, 21, 24, 27}));
}

// The result screen: the ship-1 list every tenth frame from 30, the difficulty pages every fifteenth
// from 45, the name grid every third from 21.
TEST_F(List_repeats, ResultScreen) {
    strip_x = 640.0f;
    Result_room r(&strip_x, &strip_y);
    EXPECT_EQ(Moves(0, 40, [&] { r.Update(); }, [&] { return r.choice1; }), (std::vector<int>{1, 30, 40}));

    r.step = Result_room::Table;
    r.fade_state = 2;
    EXPECT_EQ(Moves(0, 60, [&] { r.Update(); }, [&] { return r.page; }), (std::vector<int>{1, 45, 60}));
    EXPECT_EQ(r.page, 3);

    r.step = Result_room::Name;
    r.from_run = true;
    r.rank_in = true;
    EXPECT_EQ(Moves(2, 24, [&] { r.Update(); }, [&] { return r.grid_c; }), (std::vector<int>{1, 21, 24}));
    r.from_run = r.rank_in = false;
}

}  // namespace
