// The closing scenes: the ending's choice of text, pictures and seen flag and its timing, the staff
// roll's timetable, reward and play, and the secret scene's grants, pages and fades.
#include <array>

#include "Menu_fixture.h"
#include "menus/ED_main.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"
#include "platform/detail/Core.h"
#include "services/Achievement.h"

namespace {

using Ending = Menu_test;

// Bosses 10 and -1 have no ending of their own: type 0, seen index -1. A continue changes nothing
// for boss 25, but it turns boss 32 from type 3 with seen index 2 into type 4 with no index.
TEST_F(Ending, TypeAndSeenIndexByLastBoss) {
    struct Case {
        int boss;
        bool continued;
        int type, seen;
    };
    const Case cases[] = {
        {25, false, 1, 0}, {25, true, 1, 0},   {24, false, 2, 1},  {32, false, 3, 2},
        {32, true, 4, -1}, {10, false, 0, -1}, {-1, false, 0, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ED_main::Ending_type(c.boss, c.continued), c.type) << c.boss << c.continued;
        EXPECT_EQ(ED_main::Seen_index(c.boss, c.continued), c.seen) << c.boss << c.continued;
    }
    // The picture follows the lines read: group 1's first ending turns at 4 and at 27.
    struct Turn {
        int group, type, lines, picture;
    };
    // The turning points depend on group and type together. Neighbouring line counts such as 3 and
    // 4, or 8 and 9, sit on either side of a turn, so a threshold off by one fails; 100 lines
    // checks that the last picture stays.
    const Turn turns[] = {
        {1, 1, 3, 0}, {1, 1, 4, 1}, {1, 1, 26, 1}, {1, 1, 27, 2}, {0, 2, 2, 0},  {0, 2, 18, 2},
        {3, 3, 5, 0}, {3, 3, 6, 1}, {4, 3, 8, 1},  {4, 3, 9, 2},  {4, 1, 14, 1}, {2, 2, 100, 2},
    };
    for (const Turn& t : turns)
        EXPECT_EQ(ED_main::Picture_for(t.group, t.type, t.lines), t.picture) << t.group << t.type << t.lines;
}

// Without its text file the ending still ends, 21 frames after its text would have started, and
// marks its ending seen; characters 12-14 with the last boss 32 and no continue set flag 14.
TEST_F(Ending, MissingTextStillReachesTheStaffRoll) {
    Recording_changer ch;
    // Taken before the scene exists and compared after Finalize, so a handle the ending keeps
    // makes the test fail.
    const std::size_t handles = plat::handle_live_count();
    Singleton<STG_set>::Get().used_continue = 0;
    // Character 13 is in group 4, and boss 32 without a continue has seen index 2; flag 14 fits
    // group x 3 + index, 4 x 3 + 2, the last of the 15 flags.
    ED_main ed(&ch, 13, 32);
    ed.Initialize();
    EXPECT_EQ(ed.type, 3);
    EXPECT_EQ(ed.group, 4);
    const Sound_control& sound = Singleton<Sound_control>::Get();
    // At the top of the body f updates have been made. The 50th update starts track 52, and the
    // 221st, with f = 220, makes the first request.
    for (int f = 0; f < 221; ++f) {
        if (f == 49) {
            EXPECT_NE(sound.current_track, 52);
        }
        if (f == 50) {
            EXPECT_EQ(sound.current_track, 52);
        }
        ed.Update();
        ed.Draw();
        if (f < 200) {
            EXPECT_EQ(ed.talk->line_frames, 0) << f;  // the text waits for frame 200
        }
        if (f < 220) {
            ASSERT_EQ(ch.requests, 0) << f;
        }
    }
    EXPECT_EQ(ch.requested, SCENE_STAFF);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.ending_seen[14], 1);
    EXPECT_EQ(saves, 0);  // the ending writes no file itself
    ed.Finalize();
    EXPECT_EQ(plat::handle_live_count(), handles);

    // A continue: the last boss 32 gives the single picture and no seen flag.
    Singleton<SAVE_dat>::Get().save_rec.ending_seen.fill(0);
    Singleton<STG_set>::Get().used_continue = 1;
    ED_main again(&ch, 0, 32);
    again.Initialize();
    EXPECT_EQ(again.type, 4);
    EXPECT_EQ(again.pictures[1], -1);
    for (int f = 0; f < 221; ++f) again.Update();
    // The flags were cleared before this run because the first one had set flag 14; all zeros here
    // show that type 4 marks nothing.
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.ending_seen, (std::array<std::uint8_t, 15>{}));
    again.Finalize();
}

// Run plays the roll frame by frame until a scene change is requested. It keeps in reward_at and
// request_at the roll's time t at which the two events fell; -1 means that the event did not
// happen.
class Staff_roll : public Menu_test {
protected:
    void Run(STAFF_main& s, std::initializer_list<int> held, bool no_fireflies) {
        // The cap ends a roll that makes no request; request_at then stays -1 and the caller's
        // check fails instead of the loop hanging.
        for (int n = 0; n < 8000 && ch.requests == 0; ++n) {
            Hold(held);
            // t and staff_seen are read first because Update moves them on. The recorded times are
            // thus the t the update started from.
            const int t = s.t;
            const std::uint8_t before = Singleton<SAVE_dat>::Get().save_rec.staff_seen;
            s.Update();
            if (before == 0 && Singleton<SAVE_dat>::Get().save_rec.staff_seen != 0) reward_at = t;
            if (ch.requests != 0) request_at = t;
            // A firefly that appears in one update is switched off before the next can test it
            // against the point.
            if (no_fireflies)
                for (auto& f : s.fireflies) f.active = 0;
            s.Draw();
        }
    }
    Recording_changer ch;
    int reward_at = -1, request_at = -1;
};

TEST_F(Staff_roll, UntouchedItReachesTheRewardAndTheLastCredits) {
    const std::size_t handles = plat::handle_live_count();
    STAFF_main s(&ch);
    s.Initialize();
    Run(s, {}, true);
    EXPECT_EQ(reward_at, 5600);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.achi_flag[8], 1);
    EXPECT_EQ(request_at, 6500);
    EXPECT_EQ(ch.requests, 1);
    EXPECT_EQ(ch.requested, SCENE_SECRET);
    EXPECT_EQ(s.play, 1);
    EXPECT_EQ(s.shown_lines, 13);
    EXPECT_EQ(Singleton<STG_set>::Get().show_result, 1);
    const Sound_control& sound = Singleton<Sound_control>::Get();
    EXPECT_EQ(sound.current_track, 53);
    EXPECT_FALSE(sound.Is_bgm_playing());  // paused
    EXPECT_EQ(sound.fade, 255);
    s.Finalize();
    EXPECT_EQ(plat::handle_live_count(), handles);
}

TEST_F(Staff_roll, DecideHeldEndsThePlayAndRunsThirtyTimesFaster) {
    STAFF_main s(&ch);
    s.Initialize();
    Hold({4});
    s.Update();
    s.Draw();
    EXPECT_EQ(s.play, 0);
    int sparks = 0;
    for (const auto& k : s.sparks) sparks += k.active;
    EXPECT_EQ(sparks, 21);  // the point's own and the burst's twenty
    EXPECT_EQ(s.t, 30);
    Run(s, {4}, false);
    // Held, key 4 moves t in steps of 30, so 6500 is not hit exactly: 216 x 30 = 6480 is too
    // early, and the request comes at 217 x 30 = 6510.
    EXPECT_EQ(request_at, 6510);
    EXPECT_EQ(s.shown_lines, 11);  // lines 11 and 12 belong to the play
    // The play was over long before t reached 5600, so passing that time grants nothing.
    EXPECT_EQ(reward_at, -1);
    EXPECT_EQ(Singleton<SAVE_dat>::Get().save_rec.achi_flag[8], 0);
}

TEST_F(Staff_roll, TouchingAFireflyEndsThePlay) {
    STAFF_main s(&ch);
    s.Initialize();
    for (int i = 0; i < 10; ++i) {
        Hold();
        s.Update();
        s.Draw();
    }
    // If the play had already ended, the 0 expected below would say nothing about the touch.
    ASSERT_EQ(s.play, 1);
    auto& f = s.fireflies[0];
    // A fresh Firefly drops whatever the slot held after ten frames. At scale 1 the reach is 5.8,
    // so the offset of 5 leaves 0.8 for the point's own movement during the update.
    f = STAFF_main::Firefly{};
    f.active = 1;
    f.scale = 1.0f;
    f.x = s.point_x + 5.0f;  // within 5 + 0.8 x scale, once the frame has moved the point on
    f.y = s.point_y;
    s.Update();
    EXPECT_EQ(s.play, 0);
}

using Secret_scene = Menu_test;

TEST_F(Secret_scene, GrantsAsTheRunEarnedThem) {
    struct Case {
        const char* name;
        bool a, b;
        // Three ships make a group: 0, 4, 8 and 9 cover groups 0 to 3 and open page 2. Ships 12 to
        // 14 are group 4, which opens page 3 by itself but does not fill in for group 3.
        std::array<int, 5> ships;                      // ships with an extra clear, -1 none
        bool extra_mode, second, characters, pairing;  // unlocks already set
        std::array<int, 4> pages;                      // pending after Initialize
        // The lowest pending page, or 5 when nothing is pending.
        int first;
        bool story_flag;
    };
    const Case cases[] = {
        {"story clear", true, false, {-1, -1, -1, -1, -1}, false, false, false, false, {1, 0, 0, 0}, 0, true},
        {"a second story clear",
         true,
         false,
         {-1, -1, -1, -1, -1},
         true,
         false,
         false,
         false,
         {0, 0, 0, 0},
         5,
         true},
        {"unreal clear", true, true, {-1, -1, -1, -1, -1}, true, false, false, false, {0, 1, 0, 0}, 1, true},
        {"extra clears of all four groups",
         false,
         false,
         {0, 4, 8, 9, -1},
         false,
         false,
         false,
         false,
         {0, 0, 1, 0},
         2,
         false},
        {"a group short",
         false,
         false,
         {0, 4, 8, 12, -1},
         false,
         false,
         false,
         false,
         {0, 0, 0, 1},
         3,
         false},
        {"pairing already open",
         false,
         false,
         {13, -1, -1, -1, -1},
         false,
         false,
         false,
         true,
         {0, 0, 0, 0},
         5,
         false},
        {"all four", true, true, {2, 5, 6, 10, 14}, false, false, false, false, {1, 1, 1, 1}, 0, true},
        {"characters already open",
         false,
         false,
         {0, 4, 8, 9, -1},
         false,
         false,
         true,
         false,
         {0, 0, 0, 0},
         5,
         false},
    };
    for (const Case& c : cases) {
        // The save singleton outlives a case; without the defaults, unlocks and ship clears from
        // one case would leak into the next.
        Singleton<SAVE_dat>::Get().Set_defaults();
        Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
        STG_set& set = Singleton<STG_set>::Get();
        set.secret_1 = c.a ? 1 : 0;
        set.secret_2 = c.b ? 1 : 0;
        set.ship1 = 7;
        for (int s : c.ships)
            if (s >= 0) r.ship_stage8[static_cast<std::size_t>(s)] = 1;
        // The case names do not follow the field names: second goes to secret_unlock, and
        // characters to second_unlock.
        r.secret_seen = c.extra_mode ? 1 : 0;
        r.secret_unlock = c.second ? 1 : 0;
        r.second_unlock = c.characters ? 1 : 0;
        r.free_pick_unlock = c.pairing ? 1 : 0;
        Recording_changer ch;
        Secret_mode m(&ch);
        m.Initialize();
        for (int p = 0; p < 4; ++p)
            EXPECT_EQ(m.pending[static_cast<std::size_t>(p)], c.pages[p]) << c.name << p;
        EXPECT_EQ(m.page, c.first) << c.name;
        // A flag ends up set if it was set before or its page is pending, so the grant happens in
        // Initialize, before the page has been shown.
        EXPECT_EQ(r.secret_seen, c.extra_mode || c.pages[0] ? 1 : 0) << c.name;
        EXPECT_EQ(r.secret_unlock, c.second || c.pages[1] ? 1 : 0) << c.name;
        EXPECT_EQ(r.second_unlock, c.characters || c.pages[2] ? 1 : 0) << c.name;
        EXPECT_EQ(r.free_pick_unlock, c.pairing || c.pages[3] ? 1 : 0) << c.name;
        // Only a story clear without continues (flag A) marks the ship's story clear.
        EXPECT_EQ(r.ship_secret[7], c.story_flag ? 1 : 0) << c.name;
        EXPECT_EQ(m.fading, c.first != Secret_mode::No_page ? 1 : 0) << c.name;
        if (c.first == Secret_mode::No_page) {
            m.Update();
            EXPECT_EQ(ch.requested, SCENE_MENU) << c.name;
        }
        // Zeroed so that the count covers Finalize, which saves once even when nothing was
        // granted.
        saves = 0;
        m.Finalize();
        EXPECT_EQ(saves, 1) << c.name;
    }
}

TEST_F(Secret_scene, PagesInOrderWithTheirFades) {
    const std::size_t handles = plat::handle_live_count();
    STG_set& set = Singleton<STG_set>::Get();
    set.secret_1 = 1;
    // secret_1 makes page 0 pending and ship 12 makes page 3 pending, so the scene has to skip 1
    // and 2.
    Singleton<SAVE_dat>::Get().save_rec.ship_stage8[12] = 1;
    Recording_changer ch;
    Secret_mode m(&ch);
    m.Initialize();
    ASSERT_EQ(m.page, 0);
    auto frame = [&](std::initializer_list<int> held = {}) {
        Hold(held);
        m.Update();
        m.Draw();
    };
    // The fade in lasts 200 frames; decide during it does nothing.
    for (int i = 0; i < 199; ++i)
        frame(i % 2 == 0 ? std::initializer_list<int>{4} : std::initializer_list<int>{});
    EXPECT_EQ(m.fading, 1);
    EXPECT_EQ(m.fade_mode, Secret_mode::Fade_in);
    frame();
    EXPECT_EQ(m.fading, 0);
    // Earlier sounds are dropped so that sound 2 must come from the next press. The bare frame
    // before this released key 4, which makes that press a new one.
    Clear_se();
    frame({4});
    EXPECT_EQ(m.fade_mode, Secret_mode::Cross_fade);  // page 3 is still to come
    EXPECT_TRUE(Took_se(2));
    for (int i = 0; i < 99; ++i) frame();
    EXPECT_EQ(m.page, 0);
    frame();  // the counter reaches 100: black, and the page changes
    EXPECT_EQ(m.page, 3);
    // The page changes half-way: 100 frames to black and 100 back, 200 in all.
    for (int i = 0; i < 100; ++i) frame();
    EXPECT_EQ(m.fading, 0);
    frame({4});
    EXPECT_EQ(m.fade_mode, Secret_mode::Fade_out);
    // No page is left after 3, so this fade leads out; its 130th frame requests the menu.
    for (int i = 0; i < 129; ++i) frame();
    EXPECT_EQ(ch.requests, 0);
    frame();
    EXPECT_EQ(ch.requested, SCENE_MENU);
    EXPECT_EQ(set.show_result, 1);
    m.Finalize();
    // saves is not cleared in this test, so the single write stands for the whole scene, page
    // turns included.
    EXPECT_EQ(saves, 1);
    EXPECT_EQ(plat::handle_live_count(), handles);
}

}  // namespace
