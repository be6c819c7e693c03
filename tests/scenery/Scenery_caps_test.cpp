// Fades and tints at their caps: stage part 5's counters (the section's fade, the break flash, the
// sky's darkening and the boss scene's clearing) at the frame they reach an end and the frame
// before, the holder's screen tint of boss kinds 27 and 30 each with its own colour, and kind 36's
// pulsing boxes at the top and bottom of their swing; then the closing scenes: the secret scene's
// fades and the staff roll's tunnel rows across their wraps. Blend values are cut to integers and
// then held at 0-255 by the library. Stage 1 has five route rows, so route row 5 is its boss section; the play
// area is (120, 20), 400 x 440.
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "../Draw_table.h"
#include "../menus/Menu_fixture.h"
#include "core/GAME_state.h"
#include "menus/STAFF_main.h"
#include "menus/Secret_mode.h"
#include "scenery/Back_3d.h"
#include "scenery/Back_main.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

struct Box {
    unsigned colour;
    int blend, alpha;
    bool operator==(const Box&) const = default;
};

std::ostream& operator<<(std::ostream& o, const Box& b) {
    return o << "{colour " << std::hex << b.colour << std::dec << ", blend " << b.blend << ", alpha " << b.alpha
             << "}";
}

// The boxes among the recorded draws, in order.
std::vector<Box> Boxes_of(const std::vector<test_control::Draw_call>& d) {
    std::vector<Box> out;
    for (const auto& c : d)
        if (c.op == "box") out.push_back({static_cast<unsigned>(c.colour), c.blend_mode, c.blend_value});
    return out;
}

using draw_table::Recorded;

class Scenery_caps : public Scenery {};

constexpr unsigned kWhite = 0xFFFFFF;
const Box kFill{0, 0, 0};  // the background fill, drawn with no blend

// Stage part 5, one frame at frame 100 from the counters given; the boxes it draws, in order, and
// the counters after it. Values:
// - the section's fade: 1.275 x 199 = 253.725, cut to 253; from 200 on 255 - (work[5] - 200): 255,
//   then 1 at 454, 0 at 455 and -1 at 456, held at 0;
// - the break flash: 255 - 8.5 work[3] with work[3] counted first: 246.5 -> 246 at 1, 8.5 -> 8 at
//   29, none at 30;
// - the sky's darkening 2.55 work[4]: 252.45 -> 252 at 99, the last sky frame before the boss scene;
// - the boss scene's 255 - 2.55 (work[4] - 100): 255 at 100, 2.55 -> 2 at 199, none at 200; in
//   practice at 99 it is 257.55 -> 257, held at 255.
TEST_F(Scenery_caps, PartFiveFadesAtTheirEnds) {
    {
        Back_3d names(1, 5, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        for (const std::wstring& n : names.Model_names(5)) Write_model(n);
        for (int i = 0; i < 3; ++i) Write_picture(names.Layer_path(5, i), 8, 8, 0xFFFFFFFFu);
    }
    Write_model(L"dat/img/stage/super_haniwa.mqo");
    struct Case {
        const char* name;
        int practice, row, boss, talk_break;
        float w3, w4, w5;
        std::vector<Box> boxes;
        float w3_after, w4_after, w5_after;
    };
    const Case cases[] = {
        {"route, the fade's last step", 0, 5, 0, 0, 0, 0, 199, {kFill, {0, 1, 253}}, 0, 0, 200},
        {"sky, the fade at its turn", 0, 5, 0, 0, 0, 0, 200, {{0, 1, 255}}, 0, 0, 201},
        {"sky, the fade at 454", 0, 5, 0, 0, 0, 0, 454, {{0, 1, 1}}, 0, 0, 455},
        {"sky, the fade at 455", 0, 5, 0, 0, 0, 0, 455, {{0, 1, 0}}, 0, 0, 456},
        {"sky, the fade held at 0", 0, 5, 0, 0, 0, 0, 456, {{0, 1, 0}}, 0, 0, 457},
        {"route, the flash's first frame", 0, 0, 0, 1, 0, 0, 0, {kFill, {kWhite, 1, 246}}, 1, 0, 0},
        {"route, the flash's last frame", 0, 0, 0, 1, 28, 0, 0, {kFill, {kWhite, 1, 8}}, 29, 0, 0},
        {"route, the flash over", 0, 0, 0, 1, 29, 0, 0, {kFill}, 30, 0, 0},
        {"sky, its last darkening", 0, 5, 1, 0, 0, 99, 300, {{0, 1, 252}, {0, 1, 155}}, 0, 100, 301},
        {"boss scene, its first frame", 0, 5, 1, 0, 0, 100, 300, {kFill, {0, 1, 255}, {0, 1, 155}}, 0, 101, 301},
        {"boss scene, its last clearing", 0, 5, 1, 0, 0, 199, 300, {kFill, {0, 1, 2}, {0, 1, 155}}, 0, 200, 301},
        {"boss scene, clear", 0, 5, 1, 0, 0, 200, 300, {kFill, {0, 1, 155}}, 0, 201, 301},
        {"practice, the boss just come", 1, 0, 1, 0, 0, 99, 0, {kFill, {0, 1, 255}}, 0, 100, 0},
        {"practice, no boss", 1, 0, 0, 0, 0, 50, 0, {kFill}, 0, 51, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Back_3d b(1, 5, 0, 120.0f, 20.0f, 400.0f, 440.0f, c.practice);
        b.frame = 100;
        b.route_row = c.row;
        b.boss_present = std::uint8_t(c.boss);
        b.talk_break = std::uint8_t(c.talk_break);
        b.work[3] = c.w3;
        b.work[4] = c.w4;
        b.work[5] = c.w5;
        EXPECT_EQ(Boxes_of(Recorded([&] { b.Draw(); })), c.boxes);
        EXPECT_FLOAT_EQ(b.work[3], c.w3_after);
        EXPECT_FLOAT_EQ(b.work[4], c.w4_after);
        EXPECT_FLOAT_EQ(b.work[5], c.w5_after);
    }
}

// The screen tint over the whole screen while the boss is present: fade_frame / 2 (cut) while below
// 100, then 50; white for kind 27, black for kind 30. 98 -> 49, 99 -> 49.5 -> 49, 100 and on -> 50.
TEST_F(Scenery_caps, ScreenTintOfKindsTwentySevenAndThirty) {
    for (const auto& [kind, colour] : {std::pair{27, kWhite}, std::pair{30, 0u}}) {
        auto h = std::make_unique<Back_main>(1, 6, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        h->Load_spell_back(kind);
        h->boss_present = 1;
        h->game_state = GAME_state::Play;
        for (const auto& [fade, alpha] : {std::pair{0, 0}, {98, 49}, {99, 49}, {100, 50}, {101, 50}, {5000, 50}}) {
            SCOPED_TRACE("kind " + std::to_string(kind) + ", fade_frame " + std::to_string(fade));
            h->fade_frame = fade;
            const auto d = Recorded([&] { h->Draw(); });
            std::vector<Box> whole;
            for (const auto& c : d)
                if (c.op == "box" && c.xy == std::vector<float>{0, 0, 640, 480})
                    whole.push_back({static_cast<unsigned>(c.colour), c.blend_mode, c.blend_value});
            EXPECT_EQ(whole, (std::vector<Box>{{colour, 1, alpha}}));
            EXPECT_EQ(h->fade_frame, fade + 1);
        }
    }
}

// Kind 36 in phase 5: after the grey screen box (alpha 100), a black play-area box under 125 + 130
// sin(t pi/200) and a white one under 125 - 130 sin(t pi/200), each cut and held at 0-255:
// t 80: 248.64, 1.36 -> 248, 1; t 81: 249.25, 0.75 -> 249, 0; t 99: 254.98, -4.98 -> 254, 0 (held);
// t 100: 255, -5 -> 255, 0 (held); t 300: -5, 255 -> 0 (held), 255.
TEST_F(Scenery_caps, KindThirtySixBoxesAtTheEndsOfTheirSwing) {
    auto h = std::make_unique<Back_main>(1, 6, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
    for (int k = 0; k < 20; ++k) h->spell_frames[std::size_t(k)] = 9000 + k;  // stand-in handles
    h->spell_kind = 36;
    h->boss_phase = 5;
    const Box grey{0x646464, 1, 100};
    for (const auto& [t, black, white] :
         {std::tuple{80, 248, 1}, {81, 249, 0}, {99, 254, 0}, {100, 255, 0}, {300, 0, 255}}) {
        SCOPED_TRACE(t);
        h->frame = t;
        EXPECT_EQ(Boxes_of(Recorded([&] { h->Draw_spell_back(); })),
                  (std::vector<Box>{grey, {0, 1, black}, {kWhite, 1, white}}));
    }
    h->spell_frames.fill(-1);  // the stand-ins are no pictures of ours to release
}

}  // namespace

// The closing scenes' fades and the staff roll's tunnel at a wrap.
namespace {

using Closing_caps = Menu_test;

// The secret scene's black over the whole screen, by fade mode and counter: closing 2.125 c (252.875
// -> 252 at 119, 255 at 120, then past 255 and held there); opening 255 - 1.275 c (253.725 -> 253 at
// 1, 1.275 -> 1 at 199); cross-fade 2.55 c up to 100 (252.45 -> 252 at 99, 255 at 100) and
// 255 - 2.55 (c - 100) after (252 at 101, 2.55 -> 2 at 199).
TEST_F(Closing_caps, SecretSceneFadesAtTheirEnds) {
    Recording_changer ch;
    Secret_mode m(&ch);
    m.page = 0;
    m.fading = 1;
    const struct {
        int mode, counter, alpha;
    } rows[] = {
        {Secret_mode::Fade_out, 0, 0},     {Secret_mode::Fade_out, 119, 252}, {Secret_mode::Fade_out, 120, 255},
        {Secret_mode::Fade_out, 121, 255}, {Secret_mode::Fade_out, 130, 255}, {Secret_mode::Fade_in, 0, 255},
        {Secret_mode::Fade_in, 1, 253},    {Secret_mode::Fade_in, 199, 1},    {Secret_mode::Cross_fade, 99, 252},
        {Secret_mode::Cross_fade, 100, 255}, {Secret_mode::Cross_fade, 101, 252}, {Secret_mode::Cross_fade, 199, 2},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE("mode " + std::to_string(r.mode) + ", counter " + std::to_string(r.counter));
        m.fade_mode = r.mode;
        m.fade_counter = r.counter;
        std::vector<Box> black;
        for (const auto& c : Recorded([&] { m.Draw(); }))
            if (c.op == "box" && c.xy == std::vector<float>{0, 0, 640, 480})
                black.push_back({static_cast<unsigned>(c.colour), c.blend_mode, c.blend_value});
        EXPECT_EQ(black, (std::vector<Box>{{0, 1, r.alpha}}));
    }
}

// The tunnel's three rows each wrap on their own period of t / 4 (whole numbers): at t 1023, q = 255:
// 3500 - 255, 700 - 255 mod 64 = 637, 1500 - 255; at 1024, q = 256: the rings and tiles wrap (3500,
// 700), the far pieces do not (1500 - 256).
TEST_F(Closing_caps, StaffRollTunnelRowsWrapOnTheirOwnPeriods) {
    std::filesystem::create_directories(dir / "dat/img/staff");
    for (const char* name : {"00_00", "01_00", "02_00"})
        std::ofstream(dir / "dat/img/staff" / (std::string(name) + ".mqo")) << scenery_test::cube_mqo();
    Recording_changer ch;
    STAFF_main s(&ch);
    s.Initialize();
    s.play = 0;
    Hold();
    for (const auto& [t, ring, tile, far] : {std::tuple{1023, 3245, 637, 1245}, {1024, 3500, 700, 1244}}) {
        SCOPED_TRACE(t);
        s.t = t;
        std::vector<test_control::Draw_call> models;
        for (const auto& c : Recorded([&] { s.Draw(); }))
            if (c.op == "model") models.push_back(c);
        ASSERT_EQ(models.size(), 96u);  // three groups of 15 + 15 + 2
        for (int g = 0; g < 3; ++g) {
            const std::size_t o = std::size_t(32 * g);
            EXPECT_FLOAT_EQ(models[o].pos.z, float(ring)) << g;
            EXPECT_FLOAT_EQ(models[o + 14].pos.z, float(ring - 256 * 14)) << g;
            EXPECT_FLOAT_EQ(models[o + 15].pos.z, float(tile)) << g;
            EXPECT_FLOAT_EQ(models[o + 29].pos.z, float(tile - 64 * 14)) << g;
            EXPECT_FLOAT_EQ(models[o + 30].pos.z, float(far)) << g;
            EXPECT_FLOAT_EQ(models[o + 31].pos.z, float(far - 1024)) << g;
        }
    }
    s.Finalize();
}

}  // namespace
