// What each effect kind draws at a few ages, and the sounds it asks for, from tables worked out by
// hand. Frame f is the picture after the f-th update: a record entered before the first update has
// been stepped at ages 0 to f - 1 and moved after each step. The play area is (120, 20)-(520, 460), so
// a record at (x, y) is drawn at (x + 120, y + 20).
#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "../Draw_table.h"
#include "Effect_fixture.h"
#include "core/Game_spd.h"
#include "core/Random.h"
#include "effects/FLASH_SCREEN.h"

namespace {

using draw_table::Row;
// Expected angles are multiples of this value and are mostly compared within 1e-6 or 1e-9, so it
// carries full double precision.
constexpr double pi = 3.14159265358979323846;

// Stand-in handles for the pictures, so that a draw names the picture it uses.
void Fake_pictures(Effect_main& f) {
    // Each handle here is a plain number that the expected rows repeat under "img". When a handle
    // is changed, the rows that name it must change with it, for example 7001 in the hit spark,
    // the enemy-entry warning and the kill burst.
    f.delete_image = 7001;
    f.boss_burst_image = 7002;
    f.spell_card_image = 7003;
    f.music_name_images[0] = 7004;
    // The four tiles are numbered in a row so that a change of tile shows as a step of one: the
    // bullet vanish case expects 7010 at frames 1 and 10, 7011 at 11, 7012 at 21 and 7013 at 31.
    f.shot_delete_tiles = {7010, 7011, 7012, 7013};
    f.stage_title_images[0] = 7020;
    f.bomb_name_image = 7030;
    f.bomb_frame_image = 7031;
    f.flash_name_image = 7032;
    f.flash_frame_image = 7033;
    f.flash_bomb_image = 7034;
    f.bomb9_image = 7035;
    f.hp_hit_image = 7036;
    f.bomb_power_image = 7040;
    f.bomb_barrier_image = 7041;
    f.bomb_special_image = 7042;
    f.full_power_image = 7050;
    f.extend_image = 7051;
    f.item_line_image = 7052;
    f.smoke_image = 7053;
    f.neppa_line_image = 7054;
    f.grav_image_0 = 7055;
    f.grav_image_1 = 7056;
    f.jiga_image = 7057;
    f.enemy_enter_image = 7058;
    f.low_visibility_image = 7059;
    f.barrier_diff_image = 7060;
    f.poison_image = 7061;
    f.haniwa_fire_image = 7062;
    f.noise_image = 7063;
    f.scope_image = 7064;
    f.revival_image = 7065;
    f.boss_barrier_image = 7066;
    f.warning_image = 7067;
    f.bomb_effect_image_1 = 7068;
    f.bomb_effect_image_2 = 7069;
    f.zanki_seal_image = 7070;
    f.bom_seal_image = 7071;
    f.barrier_images = {7080, 7081, 7082, 7083};
    // Base plus index lets a row name the tile directly: the shadow tile case enters kind 73 with
    // 5 and expects 7090 + 5 = 7095.
    for (int i = 0; i < 12; ++i) f.shadow_tiles[std::size_t(i)] = 7090 + i;
    f.boss_name_frames = {7100, 7101};
    f.boss_name_image = 7102;
    for (int i = 0; i < 5; ++i) f.leaf_tiles[std::size_t(i)] = 7110 + i;
    // The kill burst test relies on this numbering, since it computes the tile index from the
    // generator and expects 7120 plus that index.
    for (int i = 0; i < 6; ++i) f.delete_tiles[std::size_t(i)] = 7120 + i;
    // The last two digits are the index of the spell image, so the declaration rows 7201, 7208 and
    // 7215 stand for elements 1, 8 and 15.
    for (int i = 0; i < 16; ++i) f.spell_images[std::size_t(i)] = 7200 + i;
    f.talk_images[0] = 7300;
}

// Sound requests since the last call, as "slot@volume", in slot order; the requests are cleared.
std::string Take_sounds() {
    // Reading is destructive, so a caller gets exactly what was asked for between two calls.
    // Callers also use it with the result dropped, to throw away requests left over from set-up or
    // from an earlier case. With no request pending it returns an empty string, which the callers
    // take as a silent frame and do not store.
    Sound_control& snd = Singleton<Sound_control>::Get();
    std::string s;
    // Going through the slots in ascending order makes the text independent of the order in which
    // an effect asks for its sounds, so the expected strings must list slots in ascending order
    // too. A slot asked for twice between two calls still gives one entry.
    for (int i = 0; i < snd.se_count; ++i)
        if (snd.se[i].request != 0) {
            s += (s.empty() ? "" : " ") + std::to_string(i) + "@" + std::to_string(snd.se[i].request_volume);
            snd.se[i].request = 0;
        }
    // Slots 39 and 40 at full volume come out as "39@255 40@255", with one space between entries
    // and none at the ends.
    return s;
}

// One row of the table that Run works through. The entered kind and the drawn kind are kept apart
// because one Enter can put up records of several kinds: entering 3 is looked at as 5, 6 and 3 in
// three cases, entering 17 as 31 and 32, and entering 38 as 51 and 52.
struct Kind_case {
    const char* name;
    // A callable and not a ready-made record, because Run must first rebuild the pools and put the
    // player back; a case can then also change the fixture just before it enters its effect.
    std::function<void(Effect_main&)> enter;
    int layer;        // the kind drawn
    std::uint8_t clip;
    // Must reach the highest frame named in the rows, because Run compares nothing after this
    // update and a later row would pass unseen.
    int frames;       // updates to run
    // A row gives the frame, the index of the draw within that frame, the field, the expected
    // value and, where rounding matters, a tolerance. Index -1 goes with "count", the number of
    // draws in the frame.
    std::vector<Row> rows;
    // The list is compared as a whole, so leaving it empty is itself a check: the case then fails
    // if the effect asks for any sound during the updates that are run.
    std::vector<std::pair<int, std::string>> sounds = {};  // (frame, sounds of that frame); frame 0 is the Enter
};

// Adds the fake picture handles and the case runner to the common fixture. The tests that do not
// use Run repeat its preparation by hand: rebuild the pools, set the play area, attach the
// positions they need, write the handles and drop old sounds.
class EffectDraws : public Effect_test {
protected:
    void SetUp() override {
        Effect_test::SetUp();
        Fake_pictures(fx());
        Take_sounds();
    }
    // Enters one effect on fresh pools, then steps and draws it frame by frame, checking the draws
    // of each frame at once and collecting the sounds for one comparison at the end.
    void Run(const Kind_case& c) {
        // Puts the name of the case on each failure reported from here on, which the sound
        // comparison at the end needs because it prints no name of its own.
        SCOPED_TRACE(c.name);
        // A case may stop while its records are still alive, as the stage-title plate does after
        // two updates. The pools are rebuilt first so that the "count" rows see nothing but the
        // records of this case.
        fx().Build_pools();
        fx().Set_play_area(&rect);
        Fake_pictures(fx());
        // Written for each case because an enter callable may move the player, as the low-ship
        // case does. Effects tied to the player depend on it: (200, 300) is drawn at (320, 320),
        // which is what the shield aura rows expect.
        player = {200.0f, 300.0f};
        fx().player_pos = &player;
        fx().boss_pos = &boss;
        // A fixed seed makes the random numbers of a case the same whichever cases ran before it.
        Rnd_Seed(11);
        // Must come just before the Enter, so that what is heard as frame 0 was asked for by the
        // Enter alone.
        Take_sounds();
        c.enter(fx());
        std::vector<std::pair<int, std::string>> heard;
        // Some effects ask for their sound on entry and not in an update: the warning mark expects
        // "62@255" at frame 0, while the lives seal expects its sounds at frame 1. Taking the
        // sounds here keeps the two apart.
        if (std::string s = Take_sounds(); !s.empty()) heard.emplace_back(0, s);
        for (int f = 1; f <= c.frames; ++f) {
            // The step comes before the picture, so frame 1 already shows the first step: the item
            // line is expected with alpha 4 at frame 1, not 0.
            fx().Update();
            test_control::Record_draws(true);
            // The clip flag shows in the rows: with 1 the hit spark is expected with a lower clip
            // edge of 460, the edge of the play area, while with 0 the lives seal is expected with
            // 480.
            fx().Draw_kind(c.layer, c.clip, 0);
            // Copied while recording is still on, so the comparison below works on this frame's
            // draws whatever happens to the recorder afterwards.
            const std::vector<test_control::Draw_call> draws = test_control::Draws();
            test_control::Record_draws(false);
            // The whole table is handed over each time together with the frame number, which
            // selects the rows that apply. Frames without rows in the table are still stepped and
            // still checked for sounds.
            draw_table::Expect_rows(draws, f, c.rows, c.name);
            if (std::string s = Take_sounds(); !s.empty()) heard.emplace_back(f, s);
        }
        // Compares frames and texts together, so a missing sound, an extra one, a wrong volume and
        // a sound one frame early all fail here.
        EXPECT_EQ(heard, c.sounds);
    }
};

// The general kinds and the banners, captions and marks that draw by the common rule.
TEST_F(EffectDraws, CommonRuleKindsOverTheirLives) {
    // Builds the enter callable for the plain cases, all at (100, 200), which is drawn at (220,
    // 220). Rows with another position, such as x 320 for the shield aura, show that the kind
    // places itself elsewhere. The inner lambda copies the arguments, since it is called long
    // after this one has returned.
    const auto at = [](int kind, double d1 = 0, double d2 = 0, double d3 = 0) {
        return [=](Effect_main& f) { f.Enter(kind, 100.0f, 200.0f, d1, d2, d3); };
    };
    // Rows are placed where a rule starts, changes or ends. In the hit spark the scale goes 0.8,
    // 1.7, 2.3 at frames 1, 4 and 6, which is 0.3 per update, while alpha is 255, 225, 165, so the
    // fade begins only after frame 3. The length of a life is pinned by two counts next to each
    // other: the spawn flash still has 1 draw at frame 10 and 0 at frame 11, so a life one frame
    // too long or too short fails.
    const Kind_case cases[] = {
        {"hit spark", at(15), 15, 1, 6,
         {{1, 0, "x", 220}, {1, 0, "y", 220}, {1, 0, "img", 7001}, {1, 0, "scale", 0.8, 1e-5}, {1, 0, "alpha", 255},
          {1, 0, "blend", 1}, {1, 0, "clip_x1", 120}, {1, 0, "clip_y2", 460}, {4, 0, "alpha", 225},
          {4, 0, "scale", 1.7, 1e-5}, {6, 0, "alpha", 165}, {6, 0, "scale", 2.3, 1e-5}, {6, -1, "count", 1}}},
        {"music caption", at(8, 0), 8, 1, 51,
         {{1, 0, "x", 220}, {1, 0, "y", 220}, {1, 0, "img", 7004}, {1, 0, "scale", 0.85, 1e-6}, {1, 0, "alpha", 0},
          {1, 0, "blend", 1}, {6, 0, "alpha", 25}, {50, 0, "alpha", 249}, {51, 0, "alpha", 249}}},
        {"music caption fading", at(8, 0), 8, 1, 302,
         {{256, 0, "alpha", 229}, {301, -1, "count", 1}, {301, 0, "alpha", 0, 1}, {302, -1, "count", 0}}},
        {"warning mark", at(10, 1.0), 10, 1, 51,
         {{1, 0, "img", 7067}, {1, 0, "blend", 2}, {1, 0, "scale", 3.1, 1e-5}, {10, 0, "scale", 4.0, 1e-5},
          {11, 0, "scale", 1.0, 1e-5}, {12, 0, "scale", 1.0 + std::sin(4.4 * pi) / 100, 1e-5},
          {19, 0, "scale", 1.0 + std::sin(7.2 * pi) / 5, 1e-5}, {20, 0, "scale", 1.0 + std::sin(7.6 * pi) / 5, 1e-5},
          {21, 0, "scale", 1.0 + std::sin(8.0 * pi) / 100, 1e-5}, {50, 0, "x", 220}, {51, -1, "count", 0}},
         {{0, "62@255"}}},
        {"spawn flash", at(11, 1, 3), 11, 1, 11,
         {{1, 0, "alpha", 65}, {1, 0, "scale", 3.7, 1e-5}, {1, 0, "blend", 1}, {1, 0, "x", 220},
          {5, 0, "alpha", 125}, {5, 0, "scale", 2.5, 1e-5}, {10, -1, "count", 1}, {11, -1, "count", 0}}},
        {"bullet vanish", [](Effect_main& f) { f.Enter_vanish(100.0f, 200.0f, 0.0, 2.0f, 0.5f); }, 9, 1, 41,
         {{1, 0, "x", 222}, {1, 0, "y", 220}, {1, 0, "alpha", 200}, {1, 0, "blend", 2}, {1, 0, "scale", 0.5},
          {1, 0, "img", 7010}, {10, 0, "img", 7010}, {11, 0, "img", 7011}, {11, 0, "x", 242}, {21, 0, "img", 7012},
          {31, 0, "img", 7013}, {40, -1, "count", 1}, {41, -1, "count", 0}}},
        {"spell-card stars", at(2, 2, 1), 2, 1, 152,
         {{1, 0, "x", 320}, {1, 0, "y", 190}, {1, 0, "angle", pi, 1e-6}, {1, 0, "scale", 0.75}, {1, 0, "alpha", 200},
          {1, 0, "img", 7003}, {1, 0, "bright_r", 255}, {1, 0, "bright_g", 100}, {1, 0, "bright_b", 100},
          {1, 1, "bright_g", 255}, {1, 1, "x", 320},
          {152, 0, "x", 320 - 70 * std::sin(pi / 50), 1e-3}, {152, 0, "y", 120 + 70 * std::cos(pi / 50), 1e-3},
          {152, 0, "angle", 1.22 * pi, 1e-6}, {152, 1, "y", 190}, {152, 1, "angle", pi, 1e-6}}},
        {"stage-title plate", at(3, 1, 2), 5, 1, 2,
         {{1, 0, "x", 320}, {1, 0, "y", 40}, {1, 0, "img", 7020}, {1, 0, "alpha", 6}, {1, 0, "scale", 1},
          {1, 0, "bright_r", 200}, {1, 0, "bright_g", 138}, {1, 0, "bright_b", 200}, {2, 0, "alpha", 13}}},
        {"stage title", at(3, 1, 2), 6, 1, 31,
         {{1, 0, "x", 320}, {1, 0, "y", 40}, {1, 0, "alpha", 7}, {1, 0, "scale", 0.5}, {1, 0, "bright_r", 255},
          {31, 0, "alpha", 230}}},
        {"stage subtitle", at(3, 1, 2), 3, 1, 151,
         {{120, 0, "alpha", 0}, {121, 0, "alpha", 7}, {121, 0, "scale", 0.5}, {151, 0, "alpha", 230}}},
        {"flash bomb", at(16), 16, 1, 61,
         {{1, 0, "img", 7034}, {1, 0, "blend", 0}, {1, 0, "scale", 1}, {1, 0, "x", 220}, {50, 0, "scale", 1},
          {51, 0, "scale", 0.9, 1e-5}, {60, 0, "scale", 0.0, 1e-5}, {61, -1, "count", 0}}},
        {"flash-bomb caption", at(17), 31, 1, 101,
         {{1, 0, "img", 7032}, {1, 0, "x", 320}, {1, 0, "y", 430}, {1, 0, "blend", 1}, {5, 0, "alpha", 102},
          {51, 0, "alpha", 255}, {81, 0, "alpha", 170}, {100, 0, "alpha", 8}, {101, -1, "count", 0}}},
        {"flash-bomb frame", at(17), 32, 1, 1, {{1, 0, "img", 7033}, {1, 0, "x", 320}, {1, 0, "y", 430}}},
        {"flash-bomb caption over a low ship",
         [](Effect_main& f) {
             // Has to happen inside the callable, since Run has just put the player at 300. Both
             // caption cases expect alpha 102 at frame 5, but at frame 51 the caption reaches 255
             // with the player at 300 and stays at 130 with the player at 385.
             f.player_pos->y = 385.0f;
             f.Enter(17, 0.0f, 0.0f);
         },
         31, 1, 51, {{5, 0, "alpha", 102}, {51, 0, "alpha", 130}}},
        {"bomb caption", at(38, 100), 51, 1, 101,
         {{1, 0, "img", 7030}, {1, 0, "x", 390}, {1, 0, "y", 425}, {1, 0, "scale", 20 - 0.6333333, 1e-4},
          {1, 0, "alpha", 5}, {30, 0, "scale", 1.0, 1e-4}, {30, 0, "alpha", 153, 1}, {50, 0, "alpha", 255, 1},
          {60, 0, "alpha", 204, 1}, {60, 0, "scale", 1.0, 1e-4}, {100, -1, "count", 1}, {101, -1, "count", 0}}},
        {"bomb frame", at(38, 100), 52, 1, 1, {{1, 0, "img", 7031}, {1, 0, "x", 390}, {1, 0, "y", 425}}},
        {"petal burst", at(37), 37, 1, 11,
         {{1, 0, "img", 7069}, {1, 0, "scale", 0.6, 1e-5}, {1, 0, "alpha", 255}, {1, 0, "angle", 0},
          {6, 0, "scale", 3.1, 1e-5}, {6, 0, "alpha", 229}, {10, -1, "count", 1}, {11, -1, "count", 0}}},
        {"hp-hit spark", at(53, 10), 53, 1, 11,
         {{1, 0, "img", 7036}, {1, 0, "blend", 2}, {1, 0, "alpha", 139}, {5, 0, "alpha", 77},
          {10, -1, "count", 1}, {11, -1, "count", 0}}},
        {"red shield shards", at(54), 54, 1, 51,
         {{1, -1, "count", 20}, {1, 0, "img", 7082}, {1, 1, "img", 7083}, {1, 0, "alpha", 252}, {1, 0, "blend", 1},
          {1, 0, "bright_r", 255}, {1, 0, "bright_g", 55}, {1, 0, "bright_b", 55}, {11, 5, "alpha", 222},
          {50, -1, "count", 20}, {51, -1, "count", 0}}},
        {"shield shards", at(56), 56, 1, 1, {{1, -1, "count", 20}, {1, 19, "bright_g", 255}, {1, 19, "img", 7083}}},
        {"shield aura", at(55, 30, 1), 55, 1, 30,
         {{1, 0, "x", 320}, {1, 0, "y", 320}, {1, 0, "img", 7081}, {1, 0, "blend", 2}, {1, 0, "alpha", 200},
          {30, -1, "count", 1}}},
        {"shield-stock flash", at(57, 2), 57, 1, 21,
         {{1, 0, "x", 320}, {1, 0, "y", 320}, {1, 0, "img", 7082}, {1, 0, "scale", 0.1, 1e-5}, {1, 0, "alpha", 107},
          {1, 0, "angle", 0.2 * pi, 1e-6}, {10, 0, "scale", 1.0, 1e-5}, {10, 0, "alpha", 175},
          {10, 0, "angle", 2 * pi, 1e-6}, {20, -1, "count", 1}, {21, -1, "count", 0}},
         {{17, "30@255"}}},
        {"full-power caption", at(58), 58, 1, 151,
         {{1, 0, "img", 7050}, {1, 0, "x", 40}, {1, 0, "y", 120}, {1, 0, "blend", 0}, {14, 0, "x", 300},
          {15, 0, "x", 300}, {64, 0, "x", 300}, {65, 0, "x", 320}, {150, -1, "count", 1}, {151, -1, "count", 0}}},
        {"extend caption", at(59), 59, 1, 1, {{1, 0, "img", 7051}, {1, 0, "x", 50}, {1, 0, "y", 120}}},
        {"item line", at(60), 60, 1, 301,
         {{1, 0, "img", 7052}, {1, 0, "alpha", 4}, {1, 0, "blend", 1}, {50, 0, "alpha", 200}, {51, 0, "alpha", 196},
          {101, 0, "alpha", 4}, {300, -1, "count", 1}, {301, -1, "count", 0}}},
        {"smoke pair", at(61, 0.5), 61, 1, 76,
         {{1, -1, "count", 2}, {1, 0, "img", 7053}, {1, 0, "alpha", 148}, {1, 1, "scale", 0.21, 1e-5},
          {11, 0, "alpha", 128}, {11, 0, "scale", 0.31, 1e-5}, {11, 0, "x", 220}, {75, -1, "count", 2},
          {76, -1, "count", 0}}},
        {"small smoke pair", at(64), 64, 1, 26,
         {{1, 0, "alpha", 48}, {1, 0, "scale", 0.104, 1e-5}, {25, -1, "count", 2}, {26, -1, "count", 0}}},
        {"lives seal", at(81), 81, 0, 2,
         {{1, 0, "img", 7070}, {1, 0, "x", 320}, {1, 0, "y", 710 - 4.945, 1e-3}, {1, 0, "blend", 0},
          {1, 0, "clip_y2", 480}, {2, 0, "y", 710 - 4.945 - 4.89, 1e-3}},
         {{1, "67@255 68@255"}}},
        {"bomb seal", at(82), 82, 0, 2,
         {{1, 0, "img", 7071}, {1, 0, "x", 220}, {1, 0, "y", 220 - 4.94, 1e-3}, {2, 0, "y", 220 - 4.94 - 4.88, 1e-3}},
         {{1, "68@255"}}},
        {"power bomb picture", at(96), 96, 1, 201,
         {{1, 0, "img", 7040}, {1, 0, "alpha", 0}, {1, 0, "scale", 9.85, 1e-4}, {1, 0, "angle", pi / 30, 1e-6},
          {31, 0, "alpha", 77}, {31, 0, "scale", 5.35, 1e-4}, {31, 0, "angle", 31 * pi / 30, 1e-6},
          {151, 0, "alpha", 112}, {151, 0, "scale", 1.0, 1e-4}, {200, -1, "count", 1}, {201, -1, "count", 0}}},
        {"barrier bomb picture", at(97), 97, 1, 1, {{1, 0, "img", 7041}, {1, 0, "angle", pi / 15, 1e-6}}},
        {"special bomb picture", at(98), 98, 1, 1, {{1, 0, "img", 7042}, {1, 0, "angle", pi / 15, 1e-6}}},
        {"fire ring", at(99), 99, 1, 61,
         {{1, 0, "img", 7062}, {1, 0, "alpha", 155}, {1, 0, "blend", 2}, {1, 0, "scale", 2 - 1.0 / 60, 1e-5},
          {31, 0, "alpha", 77}, {31, 0, "scale", 2 - 31.0 / 60, 1e-4}, {60, -1, "count", 1}, {61, -1, "count", 0}}},
        {"scope shot", at(102), 102, 1, 31,
         {{1, 0, "img", 7064}, {1, 0, "y", 212}, {1, 0, "scale", 0.75}, {5, 0, "y", 180}, {20, 0, "alpha", 255},
          {21, 0, "alpha", 230}, {30, 0, "alpha", 5}, {31, -1, "count", 0}},
         {{1, "77@200"}, {31, "78@200"}}},
        {"critical-hit spark", at(105), 105, 1, 16,
         {{1, 0, "img", 7001}, {1, 0, "alpha", 15}, {1, 0, "scale", 0.11, 1e-5}, {1, 0, "bright_r", 255},
          {1, 0, "bright_g", 0}, {10, 0, "alpha", 155}, {10, 0, "scale", 1.01, 1e-4}, {15, -1, "count", 1},
          {16, -1, "count", 0}}},
        {"revival pair", at(106), 106, 1, 61,
         {{1, -1, "count", 4}, {1, 1, "img", 7065}, {1, 1, "alpha", 15}, {1, 1, "blend", 2},
          {1, 1, "scale", 0.03, 1e-5}, {1, 3, "scale", 0.01 + 0.013333333, 1e-5}, {20, 1, "scale", 0.23, 1e-4},
          {20, 3, "scale", 0.01 + 10 * 0.013333333 + 10 * 0.0013333334, 1e-4}, {60, -1, "count", 4},
          {61, -1, "count", 0}}},
        {"heat-wave line", at(67, 0, 2, 1), 67, 1, 101,
         {{1, 0, "img", 7054}, {1, 0, "x", 222}, {1, 0, "y", 220}, {1, 0, "angle", pi / 2, 1e-6},
          {1, 0, "blend", 2}, {1, 0, "bright_r", 55}, {1, 0, "bright_g", 55}, {1, 0, "bright_b", 255},
          {3, 0, "x", 226}, {100, -1, "count", 1}, {101, -1, "count", 0}}},
        {"beam", at(68, 0.5, 2, 100), 68, 1, 2,
         {{1, 0, "img", 7055}, {1, 0, "angle", 0.5}, {1, 0, "scale", 2}, {1, 0, "alpha", 100}, {1, 0, "blend", 1},
          {2, -1, "count", 0}}},
        {"gravity ring", at(69, 0), 69, 1, 300,
         {{1, 0, "img", 7056}, {1, 0, "scale", 50}, {1, 0, "alpha", 0}, {1, 0, "x", 220.3, 1e-4},
          {101, 0, "scale", 25.4, 1e-4}, {101, 0, "alpha", 125}, {101, 0, "x", 250.3, 1e-3},
          {300, 0, "scale", 50 - 0.246 * 199, 1e-4}, {300, 0, "alpha", 248}}},
        {"shadow tile", at(73, 5), 73, 1, 2,
         {{1, -1, "count", 2}, {1, 1, "img", 7095}, {1, 1, "alpha", 105}, {1, 1, "blend", 2}, {1, 0, "blend", 2},
          {2, -1, "count", 0}}},
        {"spike mark", at(74, 1.0), 74, 1, 2,
         {{1, 0, "img", 7057}, {1, 0, "angle", 1.0}, {1, 0, "scale", 1.5}, {1, 0, "alpha", 255}, {1, 0, "blend", 1},
          {2, -1, "count", 0}}},
        {"coloured spot", at(75, 30, 128, 3), 75, 1, 2,
         {{1, -1, "count", 2}, {1, 0, "x", 220}, {1, 0, "y", 220}, {1, 0, "radius", 30}, {1, 0, "fill", 1},
          {1, 0, "colour", 0xCD3A00}, {1, 0, "alpha", 128}, {1, 0, "blend", 1}, {1, 1, "fill", 0},
          {1, 1, "colour", 0xFFFFFF}, {1, 1, "blend", 0}, {1, 1, "radius", 30}, {2, -1, "count", 0}}},
        {"enemy-entry warning", at(77), 77, 1, 71,
         {{1, -1, "count", 5}, {1, 0, "img", 7058}, {1, 0, "x", 420, 1e-3}, {1, 0, "y", 219, 1e-3},
          {1, 1, "x", 221, 1e-3}, {1, 1, "y", 420, 1e-3}, {1, 0, "blend", 2}, {1, 4, "img", 7001},
          {1, 4, "scale", 14.7, 1e-4}, {1, 4, "alpha", 2}, {1, 4, "x", 220 + 0.1 * std::cos(0.2 * pi), 1e-4},
          {26, 0, "x", 120, 1e-3}, {26, 0, "y", 219, 1e-3}, {26, 4, "scale", 7.2, 1e-4}, {26, 4, "alpha", 52},
          {50, -1, "count", 5}, {51, -1, "count", 1}, {70, -1, "count", 1}, {71, -1, "count", 0}},
         {{0, "54@255"}}},
        {"low-visibility flash", at(93, 2, 0.5), 93, 1, 11,
         {{1, 0, "img", 7059}, {1, 0, "scale", 2}, {1, 0, "angle", 0.5}, {1, 0, "alpha", 0}, {5, 0, "alpha", 204},
          {6, 0, "alpha", 255}, {7, 0, "alpha", 204}, {10, -1, "count", 1}, {11, -1, "count", 0}}},
        {"barrier-difference flash", at(94, 0.3, 1.5), 94, 1, 11,
         {{1, 0, "img", 7060}, {1, 0, "angle", 0.3}, {1, 0, "scale", 1.5}, {1, 0, "blend", 2}, {1, 0, "alpha", 255},
          {3, 0, "alpha", 204}, {10, -1, "count", 1}, {11, -1, "count", 0}}},
        {"poison pair", at(95, 0.4, 1.2), 95, 1, 101,
         {{1, -1, "count", 2}, {1, 0, "img", 7061}, {1, 0, "angle", 0.4 + pi / 1000, 1e-6},
          {1, 0, "scale", 1.201, 1e-5}, {1, 0, "alpha", 0}, {1, 0, "blend", 2}, {1, 1, "angle", -0.4 - pi / 1000, 1e-6},
          {1, 1, "scale", -1.201, 1e-5}, {101, 0, "alpha", 40}, {101, 0, "angle", 0.4 + 101 * pi / 1000, 1e-5},
          {101, 0, "scale", 1.301, 1e-4}}},
        {"boss charge", at(100, 255, 0, 0), 100, 1, 251,
         {{1, -1, "count", 7},         {1, 0, "alpha", 1},
          {1, 0, "colour", 0},         {1, 1, "x", 320},            {1, 1, "y", 120},
          {1, 1, "radius", 249},       {1, 1, "colour", 0xFF0000},  {1, 1, "fill", 1},
          {1, 1, "alpha", 1},          {1, 2, "fill", 0},           {1, 2, "colour", 0},
          {1, 3, "radius", 590},       {1, 3, "alpha", 4},          {1, 3, "colour", 0xFFFFFF},
          {1, 4, "radius", 790},       {1, 4, "alpha", 0},          {1, 5, "radius", 990},
          {1, 6, "radius", 1090},      {10, 0, "alpha", 12},        {10, 1, "radius", 240},
          {10, 3, "alpha", 42},        {10, 4, "radius", 700},      {70, 3, "radius", 500},
          {70, 4, "radius", 100},      {70, 4, "alpha", 212},       {70, 5, "alpha", 127},
          {70, 6, "radius", 400},      {200, -1, "count", 1},       {200, 0, "alpha", 255},
          {200, 0, "colour", 0xFFFFFF}, {201, 0, "alpha", 249},     {250, -1, "count", 1},
          {251, -1, "count", 0}},
         {{1, "56@255 67@255"}, {200, "58@255"}}},
        {"noise flash", at(101), 101, 1, 11,
         {{1, 0, "img", 7063}, {1, 0, "angle", pi, 1e-6}, {1, 0, "blend", 0}, {10, -1, "count", 1},
          {11, -1, "count", 0}}},
        {"boss barrier pair", at(107), 107, 1, 11,
         {{1, -1, "count", 4}, {1, 1, "img", 7066}, {1, 1, "alpha", 229}, {1, 1, "blend", 2}, {10, -1, "count", 4},
          {11, -1, "count", 0}}},
        {"spell-card declaration", at(1, 3, 0), 1, 1, 201,
         {{1, -1, "count", 15},      {1, 0, "img", 7201},         {1, 0, "x", 320},
          {1, 0, "y", 240},          {1, 0, "scale", 5 - 0.27666667, 1e-5}, {1, 0, "alpha", 0},
          {1, 0, "blend", 1},        {1, 7, "img", 7208},         {11, 3, "alpha", 102, 1},
          {11, 3, "scale", 5 - 11 * 0.27666667, 1e-4}, {16, 5, "scale", 0.85, 1e-4},
          {1, 8, "img", 7209},       {1, 8, "blend", 2},          {1, 8, "scale", 1},
          {1, 8, "angle", 0.75 * pi, 1e-6}, {1, 8, "x", 120 - 100 + 4 * std::cos(pi / 4) + 0.8 * std::cos(0.75 * pi), 1e-3},
          {1, 8, "y", 20 - 200 + 4 * std::sin(pi / 4) - 0.8 * std::sin(0.75 * pi), 1e-3},
          {1, 9, "scale", 1.2, 1e-6}, {11, 8, "alpha", 102, 1},   {1, 12, "img", 7215},
          {1, 12, "x", 324.93, 1e-3}, {1, 12, "scale", 0.51, 1e-6}, {1, 13, "img", 7210},
          {1, 13, "x", 315.07, 1e-3}, {7, 12, "img", 7213},        {7, 13, "img", 7212},
          {11, 12, "alpha", 62, 1},  {1, 14, "img", 7300},        {1, 14, "blend", 1},
          {11, 14, "alpha", 82, 1},  {31, 4, "scale", 0.85 + 6 * 0.008, 1e-4}, {31, 4, "angle", 0},
          {31, 5, "angle", 0.6 * pi, 1e-5}, {31, 5, "scale", 0.85 - 6 * 0.0014, 1e-4},
          {31, 6, "angle", -0.4 * pi, 1e-5}, {31, 6, "scale", 0.85 + 6 * 0.006, 1e-4}, {200, -1, "count", 15},
          {201, -1, "count", 0}}},
        {"boss-name banner", at(0, 100, 150, 200), 0, 1, 481,
         {{1, -1, "count", 4},        {1, 0, "img", 7100},        {1, 0, "x", 515},
          {1, 0, "y", 370},           {1, 0, "alpha", 17},        {1, 0, "blend", 1},
          {1, 0, "sampling", 0},      {1, 0, "clip_y1", 369},     {1, 0, "clip_y2", 371},
          {1, 0, "clip_x1", 120},     {1, 0, "clip_x2", 520},     {1, 1, "img", 7101},
          {1, 1, "bright_r", 100},    {1, 1, "bright_g", 150},    {1, 1, "bright_b", 200},
          {1, 2, "img", 7100},        {1, 2, "alpha", 5},         {1, 2, "bright_r", 255},
          {1, 3, "img", 7102},        {1, 3, "alpha", 17},        {20, 0, "alpha", 255},
          {20, 0, "clip_y1", 350},    {20, 0, "clip_y2", 390},    {20, 2, "alpha", 85},
          {100, 0, "clip_y1", 20},    {100, 0, "clip_y2", 460},   {470, 0, "alpha", 255 - 5 * 17},
          {470, 0, "clip_y1", 360},   {470, 0, "clip_y2", 380},   {480, -1, "count", 4},
          {481, -1, "count", 0}}},
    };
    for (const Kind_case& c : cases) Run(c);
}


// What a screen event starts in the frame t: sounds (in slot order), a shake and a flash.
std::string Screen_event_starts() {
    // Treats an active shake or flash as one that has just started, which holds only because each
    // call switches both off again at the end. A shake of 100 frames is thus reported once, in its
    // first frame, and a second one that follows while the first would still be running is
    // reported as well. The text is always sounds, then shake, then flash, and the expected
    // strings must keep that order.
    std::string s = Take_sounds();
    SCREEN_IMPACT& shake = Singleton<SCREEN_IMPACT>::Get();
    FLASH_SCREEN& flash = Singleton<FLASH_SCREEN>::Get();
    // Wide enough for the longest text with 32-bit numbers: a flash takes at most 63 characters
    // and the terminator.
    char b[96];
    if (shake.active != 0) {
        // The first %s is the separator, which is empty when nothing stands before it. %g drops
        // needless decimals, so an amplitude of 15.0 for 50 frames reads "shake 15 50".
        std::snprintf(b, sizeof b, "%sshake %g %d", s.empty() ? "" : " ", double(shake.amp_x), shake.frames_left);
        s += b;
    }
    if (flash.active != 0) {
        // The colour is printed as unsigned hexadecimal, so -1 reads "ffffffff" and stays distinct
        // from the white 0xFFFFFF, which reads "ffffff". The timelines use both.
        std::snprintf(b, sizeof b, "%sflash %d %d %d %d %x", s.empty() ? "" : " ", flash.duration, flash.fade_in,
                      flash.fade_out, flash.layer, unsigned(flash.colour));
        s += b;
    }
    // Switching these off by hand is what makes the next call see new starts only. Without it, a
    // shake from frame 50 would be reported again in the frames after it.
    shake.active = 0;
    shake.frames_left = 0;
    flash.active = 0;
    // Put back to -1 so that the colour of one flash cannot show up in the text of a later one
    // that sets none.
    flash.colour = -1;
    return s;
}

using Timeline = std::map<int, std::string>;

// Every sound (at its volume), shake and flash of each screen event over its whole life; nothing
// after its end frame.
TEST_F(EffectDraws, ScreenEventTimelines) {
    // Writes expected sounds in the format of Take_sounds. The slots must be given in ascending
    // order, and one volume applies to the whole list, so sounds of different volumes in one frame
    // cannot come from a single call.
    const auto snd = [](std::initializer_list<int> slots, int volume = 255) {
        std::string s;
        for (int v : slots) s += (s.empty() ? "" : " ") + std::to_string(v) + "@" + std::to_string(volume);
        return s;
    };
    Timeline k39 = {{0, snd({14, 57})}, {120, snd({7, 11, 25})}};
    // From 121 to 129 the two slots take turns: odd frames expect 26 and even frames 25, so 121
    // gives "26@255" and 122 gives "25@255".
    for (int t = 121; t <= 129; ++t) k39[t] = snd({t % 2 == 0 ? 25 : 26});
    Timeline k40 = {{0, snd({14, 20, 24})}, {30, snd({22})}};
    // Both ends are included, so the pair of sounds is expected in eleven frames in a row, the
    // last of them being the end frame of the event.
    for (int t = 390; t <= 400; ++t) k40[t] = snd({41, 52});
    // The shake at 80 falls between the sound frames 75 and 90, so the loop below adds entries
    // around it without overwriting it.
    Timeline k42 = {{0, snd({6, 14}) + " shake 2 80"}, {80, "shake 5 70"}};
    // Every fifteenth frame from 30 to 150 has the three sounds 39, 40 and 52, and the multiples
    // of 30 have slot 7 as well: 45 gives three entries, 60 gives four.
    for (int t = 30; t <= 150; t += 15) k42[t] = t % 30 == 0 ? snd({7, 39, 40, 52}) : snd({39, 40, 52});
    // Has to follow the loop, which assigns the entry for 150 and would wipe out text added
    // before. The result is the four sounds of a multiple of 30 followed by " shake 1 80".
    k42[150] += " shake 1 80";
    // A frame that is not listed is expected to start nothing, so these tables state the silent
    // frames as well. The end is the last frame in which the event may still start something, and
    // several events do so in that very frame, such as the "shake 1 20" at 300.
    const struct {
        int kind, end;
        Timeline starts;
    } cases[] = {
        {33, 350, {{0, snd({14})}, {30, snd({15})}}},
        {34, 350, {{0, snd({14})}, {30, snd({16})}, {90, snd({17})}, {120, snd({17})}, {140, snd({18})}}},
        {35, 350, {{0, snd({14})}, {10, snd({16})}, {20, snd({40})}, {70, snd({40})}, {140, snd({18})}}},
        {38, 300,
         {{0, snd({14})}, {30, snd({67})}, {50, "shake 1 100"}, {60, snd({21})}, {150, "shake 2 50"},
          {200, "shake 3 50"}, {250, "shake 2 50"}, {260, "flash 60 20 20 2 ffffffff"}, {300, "shake 1 20"}}},
        {39, 220, k39},
        {40, 400, k40},
        {41, 300, {{0, snd({14, 23})}}},
        {42, 220, k42},
        {43, 470, {{0, snd({14}) + " shake 1 440"}, {440, "shake 10 5"}, {450, "shake 20 10"}}},
        {44, 250,
         {{0, snd({14, 15}) + " shake 1 100 flash 100 100 0 2 0"},
          {100, snd({13}) + " shake 4 100 flash 200 0 100 2 ffffff"},
          {200, "shake 2 50"}}},
        {45, 250,
         {{0, snd({14, 20}) + " shake 1 100 flash 150 100 0 2 0"},
          {60, snd({57}, 180)},
          {150, "shake 10 40 flash 60 0 30 2 ffffff"},
          {190, "shake 2 50"}}},
        {46, 300,
         {{0, snd({14})}, {50, snd({20}) + " shake 1 100"}, {150, snd({19}) + " shake 2 50"}, {200, "shake 3 50"},
          {250, "shake 2 50"}, {260, "flash 60 20 20 2 ffffffff"}, {300, "shake 1 20"}}},
        {47, 240,
         {{0, snd({14, 15, 24}) + " flash 180 100 0 2 0"},
          {50, snd({57}, 100)},
          {100, snd({8})},
          {110, "shake 30 5"},
          // Asked for at 500: a sound request is held to 0-255.
          {180, snd({13}, 255) + " shake 40 10 flash 60 0 60 2 ffffff"},
          {190, "shake 2 200"}}},
        {48, 300,
         {{0, snd({14}, 250) + " flash 30 10 10 2 ffffffff"}, {10, snd({22}, 150)}, {50, "shake 1 100"},
          {100, snd({21}, 255)} /* asked for at 400 */, {150, "shake 2 50"}, {200, "shake 3 50"}, {250, "shake 2 50"},
          {260, "flash 120 40 40 2 ffffffff"}, {300, "shake 1 20"}}},
        {50, 220, {{0, snd({14})}, {50, snd({20}) + " shake 1 100"}, {150, "shake 2 50"}, {200, "shake 3 50"}}},
    };
    for (const auto& c : cases) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        Fake_pictures(fx());
        // Clears shakes and flashes as well as sounds, so that nothing started by the previous
        // event is counted in frame 0 of this one. What the Enter below starts is counted there,
        // together with the first update and draw.
        Screen_event_starts();
        fx().Enter(c.kind, 200.0f, 300.0f, 0.0);
        Timeline got;
        // Runs one frame past the end. A start in that extra frame would add an entry and fail the
        // comparison, and by then the event must also have switched itself off.
        for (int t = 0; t <= c.end + 1; ++t) {
            fx().Update();  // the ring marks of one frame end before the next
            fx().Draw_screen_event(c.kind);
            if (std::string s = Screen_event_starts(); !s.empty()) got[t] = s;
        }
        // Comparing the two maps catches a start that is missing, one that is extra and one that
        // comes in the wrong frame.
        EXPECT_EQ(got, c.starts) << "screen event " << c.kind;
        EXPECT_EQ(fx().screen_event->active, 0) << c.kind;
    }
}

// What screen events draw at chosen frames of their lives (the event starts at (200, 300), the
// player stands at (200, 300): both are drawn at (320, 320)).
TEST_F(EffectDraws, ScreenEventDraws) {
    const unsigned white = 0xFFFFFF;
    // Each case takes a single picture, so the rows all carry frame 0 and the moment is given by
    // t. Neighbouring moments pin sudden changes: kind 35 has radius 685 at 19 and 10000 at 20,
    // and kind 34 still draws a circle of radius 14 at 118 but drops from four draws to two at
    // 119. Kinds 40 and 41 are probed at equal distances from their ends, 400 and 300, and expect
    // the same alpha there: 180 forty frames before and 127 five frames before.
    const struct {
        int kind, t;
        std::vector<Row> rows;
    } cases[] = {
        {33, 100, {{0, -1, "count", 22}, {0, 0, "x", 320}, {0, 0, "y", 320}, {0, 0, "radius", 600},
                   {0, 0, "fill", 1}, {0, 0, "colour", white}, {0, 0, "alpha", 117}, {0, 0, "blend", 1},
                   {0, 0, "bright_r", 226}, {0, 0, "bright_g", 212}, {0, 0, "bright_b", 183},
                   {0, 1, "fill", 0}, {0, 1, "radius", 600}, {0, 1, "alpha", 205}, {0, 1, "bright_r", 255},
                   {0, 2, "y", 500}, {0, 2, "y2", 501}, {0, 2, "x2", 640}, {0, 2, "alpha", 150},
                   {0, 2, "bright_r", 26}, {0, 2, "bright_g", 12}, {0, 2, "bright_b", 0},
                   {0, 5, "y", 350}, {0, 5, "y2", 354}, {0, 11, "y", 50}, {0, 11, "y2", 60},
                   {0, 12, "x", 320}, {0, 12, "y", 320}, {0, 12, "colour", 0}, {0, 12, "blend", 0},
                   {0, 12, "bright_r", 255}, {0, 21, "thickness", 1}}},
        {33, 300, {{0, -1, "count", 1}, {0, 0, "alpha", 170}, {0, 0, "x2", 640}, {0, 0, "y2", 480},
                   {0, 0, "colour", white}}},
        {34, 100, {{0, -1, "count", 4}, {0, 0, "radius", 900}, {0, 0, "alpha", 127}, {0, 0, "fill", 1},
                   {0, 0, "colour", white}, {0, 0, "x", 320}, {0, 0, "y", 320}, {0, 1, "radius", 900},
                   {0, 1, "fill", 0}, {0, 1, "blend", 0}, {0, 1, "colour", 0}, {0, 2, "radius", 400},
                   {0, 2, "colour", 0}, {0, 2, "alpha", 255, 1}, {0, 3, "colour", white}, {0, 3, "fill", 0}}},
        {34, 118, {{0, -1, "count", 4}, {0, 2, "radius", 14}}},
        {34, 119, {{0, -1, "count", 2}}},
        {35, 10, {{0, -1, "count", 1}, {0, 0, "radius", 100}, {0, 0, "blend", 0}, {0, 0, "fill", 1}}},
        {35, 19, {{0, 0, "radius", 685}}},
        {35, 20, {{0, 0, "radius", 10000}, {0, 0, "blend", 0}}},
        {35, 310, {{0, 0, "radius", 10000}, {0, 0, "blend", 1}, {0, 0, "alpha", 204, 1}}},
        {38, 100, {{0, -1, "count", 1}, {0, 0, "x", 120}, {0, 0, "y", 20}, {0, 0, "x2", 520}, {0, 0, "y2", 460},
                   {0, 0, "colour", 0}, {0, 0, "alpha", 50}, {0, 0, "fill", 1}}},
        {39, 150, {{0, -1, "count", 1}, {0, 0, "colour", 0xFF0000}, {0, 0, "alpha", 178}, {0, 0, "x", 120}}},
        {39, 100, {{0, -1, "count", 0}}},
        {40, 100, {{0, 0, "alpha", 44}, {0, 0, "colour", white}, {0, 0, "y2", 460}}},
        {40, 360, {{0, 0, "alpha", 180}}},
        {40, 395, {{0, 0, "alpha", 127}}},
        {41, 260, {{0, 0, "alpha", 180}}},
        {41, 295, {{0, 0, "alpha", 127}}},
        {43, 439, {{0, 0, "alpha", 154}}},
        {43, 440, {{0, 0, "alpha", 155}}},
        {43, 455, {{0, 0, "alpha", 127}}},
        {46, 25, {{0, -1, "count", 39}, {0, 0, "img", 7035}, {0, 0, "x", 320}, {0, 0, "y", 240},
                  {0, 0, "scale", 1}, {0, 0, "angle", 0}, {0, 0, "blend", 2}, {0, 0, "alpha", 205},
                  {0, 1, "scale", -1}, {0, 1, "alpha", 105}, {0, 2, "x", 320}, {0, 2, "y", 320},
                  {0, 2, "thickness", 2}, {0, 2, "colour", 0xFF3232}, {0, 2, "alpha", 255}, {0, 3, "thickness", 2},
                  {0, 4, "thickness", 1}, {0, 5, "thickness", 1}, {0, 14, "colour", 0x32FF32},
                  {0, 26, "colour", 0x3232FF}, {0, 38, "colour", 0x370000}, {0, 38, "alpha", 150, 1},
                  {0, 38, "blend", 2}, {0, 38, "x", 120}}},
    };
    for (const auto& c : cases) {
        fx().Build_pools();
        fx().Set_play_area(&rect);
        fx().player_pos = &player;
        Fake_pictures(fx());
        player = {200.0f, 300.0f};
        fx().Enter(c.kind, 200.0f, 300.0f, 0.0);
        // Jumps straight to the wanted moment without playing the frames before it. The picture
        // therefore holds what the event draws from its frame number, and no marks or sounds that
        // earlier frames would have added. It must follow the Enter, which starts the event being
        // changed here.
        fx().screen_event->frame = c.t;
        test_control::Record_draws(true);
        fx().Draw_screen_event(c.kind);
        const std::vector<test_control::Draw_call> draws = test_control::Draws();
        test_control::Record_draws(false);
        // The 0 matches the frame written in the rows; the real moment goes into the label so that
        // a failure can be traced to its case.
        draw_table::Expect_rows(draws, 0, c.rows, "screen event " + std::to_string(c.kind) + " t " + std::to_string(c.t));
    }
}

// The break sequence's explosions and leaves, with every random number taken in the order the
// sequence draws them (computed here from the generator directly).
TEST_F(EffectDraws, BreakSequenceDrawsAndTheOrderOfItsRandomNumbers) {
    // Draws the present state without stepping it, so it can be called between updates. It returns
    // a copy, so pictures of different frames can be held side by side.
    const auto frame_draws = [&](int kind) {
        test_control::Record_draws(true);
        fx().Draw_kind(kind, 1, 0);
        std::vector<test_control::Draw_call> d = test_control::Draws();
        test_control::Record_draws(false);
        return d;
    };
    // Phase 0: a burst every five frames, shots every ten.
    Rnd_Seed(5);
    // The order of these calls is the expectation itself: picture angle, direction of flight, then
    // speed. Declarators in one declaration are evaluated from left to right, so the first two
    // numbers cannot change places as they could in a list of function arguments.
    const double a0 = Rand_sym_double(2 * pi), m0 = Rand_sym_double(pi / 2);
    const float s0 = 6 + Rand_sym_float(2);
    // The fourth number belongs to the second burst, five frames later. The check on it therefore
    // also shows that the frames between the two bursts draw no random numbers.
    const double a1 = Rand_sym_double(2 * pi);
    // The same seed makes the sequence see the numbers just computed. Nothing between this line
    // and the first burst may draw a number, or all the expected values shift.
    Rnd_Seed(5);
    Take_sounds();
    fx().Enter(13, 0.0f, 0.0f, 0.0);
    std::vector<std::pair<int, std::string>> heard;
    // Eleven updates run the sequence's frames 0 to 10, so the bursts come at updates 1, 6 and 11
    // and the sounds at 1 and 11.
    for (int f = 1; f <= 11; ++f) {
        fx().Update();
        const auto d = frame_draws(13);
        if (std::string s = Take_sounds(); !s.empty()) heard.emplace_back(f, s);
        // The burst appears on the boss at (200, 100) and is drawn there at frame 1; it first
        // flies in the update after. The position at frame 2 is therefore one step of s0 along m0,
        // before the offset of the play area is added.
        const float x2 = 200.0f + float(std::cos(m0)) * s0, y2 = 100.0f + float(std::sin(m0)) * s0;
        draw_table::Expect_rows(d, f,
                                {{1, -1, "count", 1}, {1, 0, "x", 320}, {1, 0, "y", 120}, {1, 0, "angle", a0, 1e-9},
                                 {1, 0, "scale", 0.5}, {1, 0, "alpha", 255}, {1, 0, "blend", 2}, {1, 0, "img", 7002},
                                 {2, 0, "x", x2 + 120, 1e-3}, {2, 0, "y", y2 + 20, 1e-3}, {2, 0, "scale", 0.7, 1e-5},
                                 {6, -1, "count", 2}, {6, 0, "scale", 1.5, 1e-5}, {6, 0, "alpha", 255},
                                 {6, 1, "angle", a1, 1e-9}, {6, 1, "x", 320}, {8, 0, "alpha", 240}},
                                "phase 0");
    }
    EXPECT_EQ(heard, (std::vector<std::pair<int, std::string>>{{1, "39@255 40@255"}, {11, "39@255 40@255"}}));

    // Phase 1, first frame: the white flash, a burst and ten leaves, in that order.
    fx().Build_pools();
    fx().Set_play_area(&rect);
    fx().boss_pos = &boss;
    Fake_pictures(fx());
    Rnd_Seed(9);
    // The index follows the order of creation: 0 is the white flash, 1 the burst and 2 to 11 the
    // ten leaves, twelve draws in all. The remaining rows are added while the random numbers are
    // taken, so the order of the Rand calls below must stay that of the sequence: one for the
    // flash, three for the burst and seven for each leaf, 1 + 3 + 70 = 74.
    std::vector<Row> rows = {{1, -1, "count", 12}, {1, 0, "img", 7001}, {1, 0, "scale", 4}, {1, 0, "x", 320},
                             {1, 0, "blend", 2},   {1, 0, "alpha", 255}, {1, 1, "img", 7002}, {1, 1, "scale", 0.5}};
    rows.push_back({1, 0, "angle", Rand_sym_double(2 * pi), 1e-9});
    const double burst_angle = Rand_sym_double(2 * pi);
    rows.push_back({1, 1, "angle", burst_angle, 1e-9});
    const double burst_move = Rand_sym_double(pi / 2);
    // The base speed is 5 here, while the bursts of phase 0 use 6.
    const float burst_speed = 5 + Rand_sym_float(2);
    // Frame 2: each record stepped once; the white flash grows, the burst flies, the leaves turn
    // (the odd ones the other way), speed up, grow and fade.
    rows.push_back({2, 0, "scale", 4.2, 1e-5});
    rows.push_back({2, 0, "x", 320});
    rows.push_back({2, 1, "scale", 0.7, 1e-5});
    rows.push_back({2, 1, "x", 320 + float(std::cos(burst_move)) * burst_speed, 1e-3});
    rows.push_back({2, 1, "y", 120 + float(std::sin(burst_move)) * burst_speed, 1e-3});
    // The angle is checked again after a step to show that a burst, unlike a leaf, keeps the angle
    // it was given.
    rows.push_back({2, 1, "angle", burst_angle, 1e-9});
    for (int i = 0; i < 10; ++i) {
        // Each number has a statement of its own, because the order in which function arguments
        // are evaluated is not fixed and would mix up the values if the calls stood inside the
        // rows.
        const int dx = Rand_sym_int(10);
        const int dy = Rand_sym_int(10);
        const double angle = Rand_sym_double(2 * pi);
        const double move = Rand_sym_double(2 * pi);
        const float speed = 6 + Rand_sym_float(3);
        const float scale = Rand_sym_float(3);
        const int tile = Rand_upto(4);
        rows.push_back({1, 2 + i, "x", 320.0 + dx});
        rows.push_back({1, 2 + i, "y", 120.0 + dy});
        rows.push_back({1, 2 + i, "angle", angle, 1e-9});
        rows.push_back({1, 2 + i, "scale", scale, 1e-6});
        rows.push_back({1, 2 + i, "img", 7110.0 + tile});
        rows.push_back({1, 2 + i, "alpha", 155});
        // The direction of the turn follows the leaf's own index and not the draw index, which is
        // two higher: leaf 0, at draw 2, turns by +0.04 pi and leaf 1 by -0.04 pi.
        rows.push_back({2, 2 + i, "angle", angle + (i % 2 == 0 ? 0.04 : -0.04) * pi, 1e-6});
        // The leaf gains 0.1 of speed before it moves, so already its first step is speed + 0.1
        // long.
        rows.push_back({2, 2 + i, "x", 320.0 + dx + float(std::cos(move)) * (speed + 0.1f), 1e-3});
        rows.push_back({2, 2 + i, "y", 120.0 + dy + float(std::sin(move)) * (speed + 0.1f), 1e-3});
        rows.push_back({2, 2 + i, "scale", scale + 0.03, 1e-5});
        // A leaf loses 155 / 45 = 3.444 of alpha per step, which leaves 151.56; the draw carries
        // the whole number 151.
        rows.push_back({2, 2 + i, "alpha", 151});
    }
    // Building the table has used up the numbers, so the seed is set again to make the sequence
    // draw the same ones.
    Rnd_Seed(9);
    Take_sounds();
    fx().Enter(13, 0.0f, 0.0f, 1.0);
    fx().Update();
    draw_table::Expect_rows(frame_draws(13), 1, rows, "phase 1");
    // Taken before the second update, so that the text holds the sounds of the first frame alone.
    const std::string phase1_sounds = Take_sounds();
    fx().Update();
    const auto second = frame_draws(13);
    // The rows for frame 2 have no count, so the number of draws is checked here. It is still
    // twelve, because that update runs frame 1 of the phase, while leaves come every third frame
    // and explosions on even ones. A mismatch ends the test before the rows are compared by index.
    ASSERT_EQ(second.size(), 12u);
    draw_table::Expect_rows(second, 2, rows, "phase 1");
    EXPECT_EQ(phase1_sounds, "40@255 44@255 45@255");
    EXPECT_EQ(Singleton<Game_spd>::Get().on, 1);
    // Fifty times the divisor, read from the object so that the check does not depend on its
    // setting; a divisor of 3 gives 150. This holds only if slow motion was off before, since one
    // already running keeps its own countdown.
    EXPECT_EQ(Singleton<Game_spd>::Get().counter, Singleton<Game_spd>::Get().divisor * 50);

    // Phase 2: the big shake at once, a hundred leaves and the last flash at its sixth frame.
    fx().Build_pools();
    fx().Set_play_area(&rect);
    fx().boss_pos = &boss;
    Fake_pictures(fx());
    // Drops any shake, flash or sound left by the phases above, which would otherwise be read as
    // started by phase 2.
    Screen_event_starts();
    fx().Enter(13, 0.0f, 0.0f, 2.0);
    fx().Update();
    EXPECT_EQ(Screen_event_starts(), "45@255 shake 15 50");
    // Brings the total to six updates. The sixth runs frame 5 of the phase, where the leaves and
    // the flash are made, so they are seen before their first step with alpha 155 and 255.
    for (int f = 2; f <= 6; ++f) fx().Update();
    const auto d = frame_draws(13);
    ASSERT_EQ(d.size(), 101u);
    // The flash is made after the hundred leaves, which take the indexes 0 to 99, and so it is the
    // last draw, number 100.
    draw_table::Expect_rows(d, 6, {{6, 100, "img", 7001}, {6, 100, "scale", 2}, {6, 100, "alpha", 255}, {6, 0, "alpha", 155}},
                            "phase 2");
}

// An enemy-kill burst (a lone one runs at once): its spark and first shard, then a shard every other
// frame.
TEST_F(EffectDraws, KillBurstSparkAndShards) {
    fx().Enter(14, 50.0f, 60.0f);
    // The burst is entered before the seed is set, and the seed is set once more before the
    // update, so numbers drawn by the Enter would not disturb the expected values.
    Rnd_Seed(3);
    const double spark = Rand_sym_double(pi);
    const double shard = Rand_sym_double(pi);
    const int tile = Rnd_Get(5);
    const float speed = 6 + Rand_sym_float(3);
    // The value is not needed, but the call is: the first shard takes one more number here, and
    // without this line the angle of the second shard would be computed from the wrong one.
    Rand_sym_double(pi / 6);
    const double shard2 = Rand_sym_double(pi);
    Rnd_Seed(3);
    fx().Update();
    test_control::Record_draws(true);
    // The spark's kind is drawn first, which makes the spark draw 0 and the shard draw 1 in the
    // rows below, although the two belong to different kinds.
    fx().Draw_kind(15, 1, 0);
    fx().Draw_kind(14, 1, 0);
    auto d = test_control::Draws();
    test_control::Record_draws(false);
    draw_table::Expect_rows(d, 1,
                            {{1, -1, "count", 2}, {1, 0, "x", 170}, {1, 0, "y", 80}, {1, 0, "angle", spark, 1e-9},
                             {1, 0, "img", 7001}, {1, 0, "scale", 0.5}, {1, 0, "alpha", 255}, {1, 0, "blend", 1},
                             {1, 1, "angle", shard, 1e-9}, {1, 1, "img", 7120.0 + tile}, {1, 1, "alpha", 250},
                             {1, 1, "blend", 2}, {1, 1, "x", 170}, {1, 1, "scale", 1}},
                            "burst");
    // The second of these two updates, the third in all, throws the second shard; the one before
    // it throws none.
    fx().Update();
    fx().Update();
    test_control::Record_draws(true);
    // The spark's kind is left out this time, so draw 0 is the first shard and draw 1 the second.
    // The first has grown by 0.1 in each of two steps, from 1 to 1.2.
    fx().Draw_kind(14, 1, 0);
    d = test_control::Draws();
    test_control::Record_draws(false);
    // The first shard has flown two steps along its angle and grown; the second starts at the spot.
    draw_table::Expect_rows(d, 3,
                            {{3, -1, "count", 2}, {3, 0, "x", 170 + 2 * float(std::cos(shard)) * speed, 1e-3},
                             {3, 0, "y", 80 + 2 * float(std::sin(shard)) * speed, 1e-3}, {3, 0, "scale", 1.2, 1e-5},
                             {3, 1, "x", 170}, {3, 1, "angle", shard2, 1e-9}},
                            "burst");
}

}  // namespace
