// Two live records of the kinds that set draw state of their own (a clip, a blend, a tint, the
// sampling), drawn one after the other: what the first sets must not reach the second. Records are
// placed in index order, younger first or older first, by holding the low indices with item lines
// while the older record is entered and freeing them before the younger one. The play area is
// (120, 20)-(520, 460).
#include <functional>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "Effect_fixture.h"
#include "platform/Gfx_test_util.h"

namespace {

using draw_table::Row;
using test_control::Draw_call;

void steps(int n) {
    for (int i = 0; i < n; ++i) Singleton<Effect_main>::Get().Update();
}

class EffectStatePairs : public Effect_test {
protected:
    // The picture fields the tests set, kept aside and put back.
    std::vector<int*> fields;
    std::vector<int> kept;

    void SetUp() override {
        Effect_test::SetUp();
        Effect_main& f = fx();
        fields = {&f.event_images[0], &f.replaced_event_images[0], &f.event_cancel_image, &f.removed_event_image,
                  &f.event_frame_tiles[0][0], &f.flash_name_image, &f.flash_bomb_image, &f.boss_barrier_image,
                  &f.full_power_image, &f.jiga_image, &f.barrier_images[2], &f.barrier_images[3],
                  &f.music_name_images[0], &f.name_card_images[0], &f.item_line_image, &f.noise_image,
                  &f.stage_title_images[0], &f.stage_title_images[31]};
        for (int* p : fields) kept.push_back(*p);
    }
    void TearDown() override {
        for (std::size_t i = 0; i < fields.size(); ++i) *fields[i] = kept[i];
        Effect_test::TearDown();
    }

    // The older group entered and stepped, then the younger; with `young_first` the younger takes
    // the lower indices, freed for it by `held` item lines.
    void Pair(bool young_first, int held, const std::function<void()>& enter, int old_steps, int young_steps) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        if (young_first)
            for (int i = 0; i < held; ++i) fx().Enter(60, 0.0f, 0.0f);
        enter();
        steps(old_steps);
        fx().Stop_kind(60);
        enter();
        steps(young_steps);
    }

    static std::vector<Draw_call> Drawn(int kind, std::uint8_t clip) {
        test_control::Record_draws(true);
        fx().Draw_kind(kind, clip, 0);
        std::vector<Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        return d;
    }

    static void Expect_state_put_back() {
        const plat::Draw_state& st = plat::draw_state();
        EXPECT_EQ(st.clip_x1, 0);
        EXPECT_EQ(st.clip_y1, 0);
        EXPECT_EQ(st.clip_x2, 640);
        EXPECT_EQ(st.clip_y2, 480);
        EXPECT_EQ(st.sampling, 1);
    }
};

// Two boss-name banners, one opening (age 5: the band of rows 360 +- 5) and one open (age 105). The
// frame picture is 420 x 20, so the banner is centred on x = 400 - 5 - 210 = 185, y = 440 - 90 - 10 =
// 340, on screen (305, 360): columns 95-514, rows 350-369. The open banner must show all its rows,
// clipped at the play area's left edge 120 when the layer clips and not clipped when it does not,
// whichever of the two is drawn first.
TEST_F(EffectStatePairs, TwoBossNameBanners) {
    const int pic = gfx_test::picture(420, 20, std::vector<std::uint32_t>(420 * 20, 0xFFFFFFFFu));
    fx().boss_name_frames = {pic, -1};
    fx().boss_name_image = -1;
    const struct {
        bool young_first;
        std::uint8_t clip;
    } cases[] = {{true, 1}, {false, 1}, {true, 0}, {false, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.young_first ? "young first" : "old first") + (c.clip ? ", clipped" : ", open"));
        Pair(c.young_first, 1, [] { fx().Enter(0, 0.0f, 0.0f, 255.0, 255.0, 255.0); }, 100, 5);
        Gfx_Clear_screen();
        const std::vector<Draw_call> d = Drawn(0, c.clip);
        std::vector<Draw_call> young, old;
        for (const Draw_call& x : d)
            if (x.img == pic) (young.size() + old.size() < 2) == c.young_first ? young.push_back(x) : old.push_back(x);
        ASSERT_EQ(young.size(), 2u);
        ASSERT_EQ(old.size(), 2u);
        const int area[4] = {120, 20, 520, 460}, screen[4] = {0, 0, 640, 480};
        const int* open = c.clip ? area : screen;
        for (const Draw_call& x : young) {
            EXPECT_EQ(x.clip_x1, 120);
            EXPECT_EQ(x.clip_y1, 355);
            EXPECT_EQ(x.clip_x2, 520);
            EXPECT_EQ(x.clip_y2, 365);
        }
        for (const Draw_call& x : old) {
            EXPECT_EQ(x.clip_x1, open[0]);
            EXPECT_EQ(x.clip_y1, open[1]);
            EXPECT_EQ(x.clip_x2, open[2]);
            EXPECT_EQ(x.clip_y2, open[3]);
        }
        EXPECT_EQ(old[0].blend_value, 255);
        EXPECT_EQ(old[1].blend_value, 85);  // 255 / 3
        // The open banner's first and last rows, and the rows beyond them.
        EXPECT_EQ(gfx_test::rgb(305, 350), 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(305, 369), 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(305, 349), 0u);
        EXPECT_EQ(gfx_test::rgb(305, 370), 0u);
        EXPECT_EQ(gfx_test::rgb(200, 351), 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(514, 360), 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(515, 360), 0u);
        EXPECT_EQ(gfx_test::rgb(120, 360), 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(119, 360), c.clip ? 0u : 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(95, 360), c.clip ? 0u : 0xFFFFFFu);
        EXPECT_EQ(gfx_test::rgb(94, 360), 0u);
        Expect_state_put_back();
    }
    Sys_Delete_handle(pic);
}

// Two records of each card kind. A row is revealed from the top while A < 100 (the clip down to
// 4A + y - 150) and wiped upwards from A = 250 (down to (346 - A) x 5); in between it sets no clip,
// and after each record the clip is the whole screen. The first draw of the layer is under the play
// area's clip. The younger record is 10 or 150 frames old, the older 110 frames more.
TEST_F(EffectStatePairs, CardRowsRevealAndWipeEachTheirOwn) {
    Effect_main& f = fx();
    f.event_frame_tiles[0][0] = 9001;
    f.event_images[0] = 9002;
    f.replaced_event_images[0] = 9003;
    f.event_cancel_image = 9004;
    f.removed_event_image = 9005;
    const struct {
        const char* name;
        int kind;
        int held;    // records one entry makes
        float y;     // the row's height in the play area
        int draws;   // per record
    } kinds[] = {{"event frame", 87, 6, 205, 1}, {"event banner", 90, 6, 210, 1}, {"replaced event", 103, 1, 210, 1},
                 {"cancelled event", 104, 1, 210, 2}};
    const struct {
        bool young_first;
        int young_steps;
        int first_y2, second_y2;  // -1: 4 x 10 + y - 150, the younger's reveal
    } orders[] = {
        {true, 10, -1, 480},   // revealing (A = 10), then open (A = 120)
        {false, 10, 460, -1},  // open under the layer's clip, then revealing
        {false, 150, 430, 480},  // wiping (A = 260: (346 - 260) x 5), then open (A = 150)
        {true, 150, 460, 430},   // open, then wiping
    };
    for (const auto& k : kinds)
        for (const auto& o : orders) {
            SCOPED_TRACE(std::string(k.name) + (o.young_first ? ", young first " : ", old first ") +
                         std::to_string(o.young_steps));
            const int kind = k.kind;
            Pair(o.young_first, k.held,
                 [kind] {
                     if (kind == 87 || kind == 90) fx().Enter(84, 0.0f, 1.0f);
                     else fx().Enter(kind, 0.0f, 0.0f);
                 },
                 110, o.young_steps);
            const std::vector<Draw_call> d = Drawn(kind, 1);
            ASSERT_EQ(d.size(), std::size_t(2 * k.draws));
            const int reveal = static_cast<int>(40.0f + k.y - 150.0f);
            const int want[2] = {o.first_y2 < 0 ? reveal : o.first_y2, o.second_y2 < 0 ? reveal : o.second_y2};
            for (int r = 0; r < 2; ++r)
                for (int i = 0; i < k.draws; ++i) {
                    const Draw_call& x = d[std::size_t(r * k.draws + i)];
                    const bool area = want[r] == 460;
                    EXPECT_EQ(x.clip_x1, area ? 120 : 0) << r;
                    EXPECT_EQ(x.clip_y1, area ? 20 : 0) << r;
                    EXPECT_EQ(x.clip_x2, area ? 520 : 640) << r;
                    EXPECT_EQ(x.clip_y2, want[r]) << r;
                    EXPECT_EQ(x.sampling, 1) << r;
                }
            Expect_state_put_back();
        }
}

// A layer drawn after one that tinted, blended or switched the sampling draws with its own state only.
TEST_F(EffectStatePairs, ALayerAfterATintedOrBlendedOne) {
    Effect_main& f = fx();
    f.flash_name_image = 9011;
    f.flash_bomb_image = 9012;
    f.boss_barrier_image = 9013;
    f.full_power_image = 9014;
    f.jiga_image = 9015;
    f.barrier_images[2] = f.barrier_images[3] = 9016;
    f.music_name_images[0] = 9017;
    f.name_card_images[0] = 9018;
    f.item_line_image = 9019;
    f.noise_image = 9020;
    f.delete_image = 9021;
    f.stage_title_images[0] = 9022;
    f.stage_title_images[31] = 9023;  // subtitle picture 11, under the black plate
    f.boss_name_frames = {9024, 9025};
    f.boss_name_image = 9026;
    const auto at = [](int kind, double d1 = 0, double d2 = 0, double d3 = 0) {
        return [=] { fx().Enter(kind, 100.0f, 200.0f, d1, d2, d3); };
    };
    struct Case {
        const char* name;
        std::vector<std::function<void()>> enter;
        std::vector<int> before;  // the layers drawn first
        int layer;
        int img, blend, alpha;  // the last layer's first draw, with brightness 255 and bilinear sampling
    };
    const Case cases[] = {
        // After one step: shards at 255 - 3, the hit spark at 255, the subtitle still at 0.
        {"shards after red shards", {at(54), at(56)}, {54}, 56, 9016, 1, 252},
        {"hit spark after a critical spark", {at(105), at(15)}, {105}, 15, 9021, 1, 255},
        {"subtitle after the tinted plate", {at(3, 1, 11)}, {5}, 3, 9023, 1, 0},
        {"flash after its caption", {at(16)}, {31}, 16, 9012, 0, 0},
        {"caption after the flickering barrier", {at(107), at(58)}, {107}, 58, 9014, 0, 0},
        {"spike after a coloured spot", {at(75, 20, 100, 0), at(74, 0.5)}, {75}, 74, 9015, 1, 255},
        {"music caption after a boss name", {at(0, 10, 20, 30), at(8, 0)}, {0}, 8, 9017, 1, 0},
        {"item line after the name card", {at(91), at(60)}, {92}, 60, 9019, 1, 4},
        {"noise after the boss charge", {at(100, 255, 0, 0), at(101)}, {100}, 101, 9020, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fx().Build_pools();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        fx().boss_pos = &boss;
        for (const auto& e : c.enter) e();
        steps(1);
        Clean_draw_state();
        for (int layer : c.before) fx().Draw_kind(layer, 1, 0);
        const std::vector<Draw_call> d = Drawn(c.layer, 1);
        ASSERT_FALSE(d.empty());
        draw_table::Expect_rows(d, 1,
                                {{1, 0, "img", double(c.img)}, {1, 0, "blend", double(c.blend)},
                                 {1, 0, "alpha", double(c.alpha)}, {1, 0, "bright_r", 255}, {1, 0, "bright_g", 255},
                                 {1, 0, "bright_b", 255}, {1, 0, "sampling", 1}, {1, 0, "clip_x1", 120},
                                 {1, 0, "clip_y2", 460}},
                                c.name);
    }
}

}  // namespace
