#include "scenery/Back_3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

#include "platform/Rnd.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

constexpr double Pi = 3.141592653589;

// The four numbers after character are left, top, width and height, so the play area's centre is
// 120 + 400 / 2 = 320 and 20 + 440 / 2 = 240.
std::unique_ptr<Back_3d> make(int stage, int part, int character = 0, int practice = 0) {
    return std::make_unique<Back_3d>(stage, part, character, 120.0f, 20.0f, 400.0f, 440.0f, practice);
}

class Back_3d_scene : public Scenery {
protected:
    // Every model and layer 0 of the scenery on disk, so that placements can be read back.
    void Provide(const Back_3d& b, int part) {
        // The names come from an instance because they depend on stage, character and practice as
        // well as on the part.
        for (const std::wstring& n : b.Model_names(part)) Write_model(n);
        Write_picture(b.Layer_path(part, 0), 8, 8, 0xFFFFFFFFu);
        Write_model(L"dat/img/stage/super_haniwa.mqo");
    }
    std::unique_ptr<Back_3d> Loaded(int stage, int part, int character = 0, int practice = 0) {
        // The temporary is destroyed at the end of this statement. Its destructor, which resets
        // the shared 3D state, has therefore run before the returned instance exists.
        Provide(*make(stage, part, character, practice), part);
        return make(stage, part, character, practice);
    }
};

// Rounding down would turn -5.5 into -6, and a wrapped phase would give 1019 in place of -5. For
// 1030.75 the fraction goes first, then 1030 - 1024 leaves 6.
TEST(Back_3d_phase, TruncatesTowardZeroThenKeepsTheDividendsSign) {
    EXPECT_EQ(Back_3d::ph(-5.5f, 1024), -5);
    EXPECT_EQ(Back_3d::ph(-1.5f, 1024), -1);
    EXPECT_EQ(Back_3d::ph(1030.75f, 1024), 6);
    EXPECT_EQ(Back_3d::ph(-1030.75f, 1024), -6);
}

// A model that fails to load keeps its slot as -1, so later models stay at their own numbers.
// Layers have no such placeholder: with 04_02 absent the list ends after two, although 04_03
// exists.
TEST_F(Back_3d_scene, ModelListKeepsFailedLoadsAndLayersStopAtTheFirstGap) {
    Write_picture(L"dat/img/stage/04_00_2d.png", 4, 4, 0xFFFFFFFFu);
    Write_picture(L"dat/img/stage/04_01_2d.png", 4, 4, 0xFFFFFFFFu);
    Write_picture(L"dat/img/stage/04_03_2d.png", 4, 4, 0xFFFFFFFFu);  // after the gap: never read
    Write_model(L"dat/img/stage/02_01.mqo");
    auto b = make(1, 2);  // stage part 2: layer number 4
    EXPECT_EQ(b->layers.size(), 2u);
    ASSERT_EQ(b->models.size(), 3u);
    EXPECT_EQ(b->models[0], -1);
    EXPECT_EQ(b->models[2], -1);

    auto minus1 = make(1, -1);  // borrows part 1's middle model as its third
    ASSERT_EQ(minus1->models.size(), 3u);
    EXPECT_EQ(minus1->models[0], -1);
    EXPECT_GT(minus1->models[2], 0);
    EXPECT_TRUE(minus1->layers.empty());
}

TEST_F(Back_3d_scene, StageSixBossSceneriesDependOnCharacterAndPractice) {
    // The expected names below are built from these two records, so the asserts stop the test with
    // a clear cause if the boss table changes.
    const Boss_rec& b29 = Singleton<Boss_info>::Get().bosses[29];
    const Boss_rec& b30 = Singleton<Boss_info>::Get().bosses[30];
    ASSERT_EQ(b29.stage, 6);
    ASSERT_EQ(b29.stage_part, -1);
    ASSERT_EQ(b30.stage, 6);
    ASSERT_EQ(b30.stage_part, 1);
    const std::wstring k29 = L"dat/img/stage/" + key_of(29), k30 = L"dat/img/stage/" + key_of(30);
    struct Case {
        int part, character, practice;
        std::wstring first_model, layer;
        std::size_t count;
    } cases[] = {
        {-1, 0, 0, k29 + L"_00.mqo", k29 + L"_00_2d.png", 8},
        {-1, 7, 1, k29 + L"_00.mqo", k29 + L"_00_2d.png", 8},
        {1, 0, 0, L"dat/img/stage/02_00.mqo", L"dat/img/stage/02_00_2d.png", 3},
        {1, 2, 0, L"dat/img/stage/02_00.mqo", L"dat/img/stage/02_00_2d.png", 3},
        {1, 2, 1, k30 + L"_00.mqo", k30 + L"_00_2d.png", 5},
        {1, 3, 0, k30 + L"_00.mqo", k30 + L"_00_2d.png", 5},
    };
    // Part -1 takes the boss scenery in both of its rows. Part 1 takes it for character 3, but for
    // character 2 only in practice; otherwise it falls back to the three models of 02.
    for (const Case& c : cases) {
        auto b = make(6, c.part, c.character, c.practice);
        const auto names = b->Model_names(c.part);
        ASSERT_EQ(names.size(), c.count) << c.part << " " << c.character;
        EXPECT_EQ(names[0], c.first_model) << c.part << " " << c.character;
        EXPECT_EQ(b->Layer_path(c.part, 0), c.layer);
        EXPECT_EQ(b->models.size(), c.count);
    }
    EXPECT_EQ(make(6, 2, 9)->Model_names(2)[0], L"dat/img/stage/04_00.mqo");  // no boss of stage 6 there
}

// Stage 10 part 0 takes its model from set 12 but its layers from set 01, so the two numbers must
// be worked out separately. The other lines pin stages that replace the set for part 0, and part
// 9, which has an empty list.
TEST_F(Back_3d_scene, StaffRollInstanceLoadsTheStageTwelveModelAndLayersOne) {
    auto b = std::make_unique<Back_3d>(10, 0, 0, 0.0f, 0.0f, 640.0f, 480.0f, 0);
    ASSERT_EQ(b->Model_names(0).size(), 1u);
    EXPECT_EQ(b->Model_names(0)[0], L"dat/img/stage/12_00.mqo");
    EXPECT_EQ(b->Layer_path(0, 2), L"dat/img/stage/01_02_2d.png");
    EXPECT_EQ(make(3, 0)->Model_names(0)[0], L"dat/img/stage/01_00.mqo");
    EXPECT_EQ(make(7, 0)->Model_names(0)[0], L"dat/img/stage/13_00.mqo");
    EXPECT_EQ(make(8, 0)->Model_names(0)[0], L"dat/img/stage/14_00.mqo");
    EXPECT_EQ(make(1, -5)->Layer_path(-5, 4), L"dat/img/stage/11_04_2d.png");
    EXPECT_EQ(make(1, 6)->Model_names(6).size(), 5u);
    EXPECT_TRUE(make(1, 9)->Model_names(9).empty());
}

TEST_F(Back_3d_scene, BaseCameraAtTheRouteStartPerStagePart) {
    struct Case {
        int stage, part;
        float x, y, z, vertical;
    } cases[] = {
        {1, 1, 0, 1000, 600, static_cast<float>(0.3 * Pi)},
        {1, 2, 500, 1500, 1200, static_cast<float>(0.3 * Pi)},
        {1, 3, 0, 250, 100, static_cast<float>(Pi) / 10.0f},
        {1, 4, 0, 0, 600, 0},
        {8, 0, 0, 600, 100, static_cast<float>(Pi) / 5.0f},
        {1, 0, 0, 200, 100, static_cast<float>(Pi) / 5.0f},
        {1, -1, 0, 1000, 600, static_cast<float>(0.4 * Pi)},
        {10, 200, 0, 150, 100, static_cast<float>(Pi) / 5.0f},
    };
    for (const Case& c : cases) {
        auto b = make(c.stage, c.part);
        // No files were provided, so this also shows that the camera is set when models are
        // missing.
        b->Draw();
        const plat::State_3d& st = plat::state_3d();
        EXPECT_FLOAT_EQ(st.cam_pos.x, c.x) << c.part;
        EXPECT_FLOAT_EQ(st.cam_pos.y, c.y) << c.part;
        EXPECT_FLOAT_EQ(st.cam_pos.z, c.z) << c.part;
        EXPECT_FLOAT_EQ(st.cam_vertical, c.vertical) << c.part;
        // The projection centre is the middle of the play area, not a corner of it.
        EXPECT_FLOAT_EQ(st.centre_x, 320.0f);
        EXPECT_FLOAT_EQ(st.centre_y, 240.0f);
    }
}

TEST_F(Back_3d_scene, CameraFollowsTheRouteMoveAndShakesWithTheScreen) {
    auto b = make(1, 1);
    b->Start_route_move(-40, 4);  // far beyond the map's edge: the height stops at 150
    // Enough draws for the height to come down from its starting 1000 to the lower limit of 150.
    // The route column itself is not limited and stays at -40.
    for (int i = 0; i < 101; ++i) b->Draw();
    EXPECT_FLOAT_EQ(plat::state_3d().cam_pos.y, 150.0f);
    EXPECT_EQ(b->route_col, -40);
    EXPECT_EQ(b->route_moving, 1);
    Singleton<SCREEN_IMPACT>::Get().offset_x = 3;
    Singleton<SCREEN_IMPACT>::Get().offset_y = -2;
    b->Draw();
    // The shake is added to the projection centre, 320 + 3 and 240 - 2, and leaves the camera
    // position alone.
    EXPECT_FLOAT_EQ(plat::state_3d().centre_x, 323.0f);
    EXPECT_FLOAT_EQ(plat::state_3d().centre_y, 238.0f);
}

TEST_F(Back_3d_scene, StagePartTwoDraws460ModelsAFrame) {
    auto b = Loaded(1, 2);
    b->Draw();
    EXPECT_EQ(b->models_drawn, 460);
    auto m3 = make(1, -3);
    m3->Draw();
    // 25 plain slots, 5 slots with a grid and 5 x 20 posts make 130.
    EXPECT_EQ(m3->models_drawn, 30 - 5 + 5 + 5 * 20);  // 30 slots, five of them with a 20-post grid
}

TEST_F(Back_3d_scene, FigureSceneWaitsRisesSpinningThenRests) {
    Write_model(L"dat/img/stage/super_haniwa.mqo");
    auto b = make(1, 6);  // a part without scenery: only the figure is a model draw
    b->spell_value = 1;
    b->boss_kind = 22;
    b->boss_phase = 7;
    const auto fig = Model_of(b->figure_model);
    ASSERT_NE(fig, nullptr);
    // Frame 239 is the last one of the wait: this draw shows nothing and only moves the counter to
    // 240. The next draw places the figure at the bottom of its rise.
    b->figure_frame = 239;
    b->Draw();
    EXPECT_EQ(b->models_drawn, 0);
    EXPECT_EQ(b->figure_frame, 240);
    b->Draw();
    EXPECT_EQ(b->models_drawn, 1);
    EXPECT_FLOAT_EQ(fig->pos.y, -1000.0f);
    EXPECT_FLOAT_EQ(fig->pos.z, 340.0f);
    // Frame 299 is 59 steps into the rise: 59 x 16.666666 - 1000 is about -16.7. The turn of 59 x
    // Pi / 15 is one step short of two full turns, so resting at angle 0 on frame 300 continues
    // the motion without a jump.
    b->figure_frame = 299;
    b->Draw();
    EXPECT_NEAR(fig->pos.y, 59 * 16.666666 - 1000, 1e-3);
    EXPECT_NEAR(fig->rot.y, 59 * Pi / 15, 1e-5);
    b->Draw();
    EXPECT_FLOAT_EQ(fig->pos.y, 0.0f);
    EXPECT_FLOAT_EQ(fig->pos.z, 350.0f);
    EXPECT_FLOAT_EQ(fig->rot.y, 0.0f);
    EXPECT_FALSE(plat::state_3d().fog_on);  // the fog switch is put back
    // In another boss phase the counter must stand still, or the figure would come in early once
    // its phase begins.
    b->boss_phase = 6;
    b->figure_frame = 0;
    b->Draw();
    EXPECT_EQ(b->figure_frame, 0);
}

TEST_F(Back_3d_scene, DestructorRestoresTheDefault3dStateWhateverTheRoutineSet) {
    for (int part : {1, 5, 100}) {
        auto b = Loaded(6, part, 5);  // part 1 with character 5: the boss-30 scenery and its point light
        // Several frames are needed because set-up work runs on early frames; a light created on
        // each of them would show up as more than one below.
        for (int i = 0; i < 3; ++i) {
            b->Draw();
            ++b->frame;
        }
        if (part == 1) {
            EXPECT_EQ(plat::state_3d().point_lights.size(), 1u);  // one light across the set-up frames
            EXPECT_FALSE(plat::state_3d().light_on);
        }
        // Destroys the scenery now, so that the state read next is what the destructor left and
        // not what Draw set.
        b.reset();
        const plat::State_3d& st = plat::state_3d();
        EXPECT_TRUE(st.light_on);
        EXPECT_TRUE(st.point_lights.empty());
        EXPECT_FALSE(st.fog_on);
        // This is 60 degrees, and the light direction below is a unit vector with three equal
        // parts, 1 / sqrt(3).
        EXPECT_FLOAT_EQ(st.fov, 1.0472f);
        EXPECT_FLOAT_EQ(st.cam_pos.x, 0);
        EXPECT_FLOAT_EQ(st.cam_pos.y, 0);
        EXPECT_FLOAT_EQ(st.cam_pos.z, 0);
        EXPECT_FLOAT_EQ(st.cam_vertical, 0);
        EXPECT_FLOAT_EQ(st.cam_twist, 0);
        EXPECT_FLOAT_EQ(st.light_dir.x, 0.57735026f);
        EXPECT_FLOAT_EQ(st.light_dir.y, -0.57735026f);
        EXPECT_FLOAT_EQ(st.light_dir.z, 0.57735026f);
    }
}

TEST_F(Back_3d_scene, UnknownStagePartShowsTheErrorTextEveryFrame) {
    auto b = make(1, 6);
    EXPECT_EQ(b->models.size(), 5u);  // loaded all the same
    // Starts from black, so each lit pixel in the corner comes from this draw. The count proves
    // that some text is there without depending on its wording or font.
    Gfx_Clear_screen();
    b->Draw();
    int lit = 0;
    for (int y = 0; y < 20; ++y)
        for (int x = 0; x < 200; ++x) lit += Rgb(x, y) != 0;
    EXPECT_GT(lit, 20);
}

TEST_F(Back_3d_scene, PartMinusFiveFadesInPracticeAndDrawsNinetyNumbersOnEarlyFrames) {
    auto b = Loaded(1, -5, 0, 1);
    // Each draw adds one to work[4]. On the 199th the fog is 255 - 253.725 = 1.275, cut to 1, and
    // on the 200th it reaches 0.
    for (int i = 0; i < 199; ++i) {
        b->Draw();
        ++b->frame;
    }
    EXPECT_EQ(plat::state_3d().fog_r, 1);  // int(255 - 1.275 x 199)
    b->Draw();
    EXPECT_FLOAT_EQ(b->work[4], 200.0f);
    EXPECT_EQ(plat::state_3d().fog_r, 0);
    EXPECT_EQ(plat::state_3d().fog_g, 0);
    EXPECT_TRUE(plat::state_3d().fog_on);
    b->practice = 0;  // neither practice nor a boss: back to white at once
    b->Draw();
    EXPECT_FLOAT_EQ(b->work[4], 0.0f);
    EXPECT_EQ(plat::state_3d().fog_r, 255);

    // Not fading: white fog; frames -1 to 2 draw three numbers per point, later frames none.
    Rnd_Seed(77);
    // Skips what four frames of 90 numbers should use, which leaves the 361st as the expected next
    // value.
    for (int i = 0; i < 4 * 90; ++i) Rnd_Get(10000);
    const int expected = Rnd_Get(10000);
    Rnd_Seed(77);
    auto c = make(1, -5);
    // Frame 3 is included to show that it takes nothing. Since c is built after seeding, its
    // construction must not take numbers either, or the final comparison fails.
    for (int f = -1; f <= 3; ++f) {
        c->frame = f;
        c->Draw();
    }
    EXPECT_EQ(plat::state_3d().fog_r, 255);
    EXPECT_EQ(Rnd_Get(10000), expected);
}

TEST_F(Back_3d_scene, PartMinusFiveWithLoadsPendingLeavesTheFieldOnTheGrid) {
    auto b = Loaded(1, -5);
    // While loads are pending, the scattering on frames -1 to 2 is skipped, and it is not made up
    // for later.
    Singleton<m_ASync>::Get().loads_pending = 1;
    Rnd_Seed(5);
    for (int f = -1; f <= 2; ++f) {
        b->frame = f;
        b->Draw();
    }
    // The flag lives in a singleton, so it is put back before frame 3, which then shows that a
    // finished load does not restart the scattering.
    Singleton<m_ASync>::Get().loads_pending = 0;
    Rnd_Seed(5);
    const int first = Rnd_Get(10000);
    Rnd_Seed(5);
    b->frame = 3;
    b->Draw();  // no draws after frame 2 either
    EXPECT_EQ(Rnd_Get(10000), first);
    // The last field model placed: point 29 mirrored to the left, second copy.
    const auto field = Model_of(b->models[1]);
    ASSERT_NE(field, nullptr);
    // One model serves the whole field, so it keeps the last placement. With 64 x 29 = 1856, x is
    // -(4864 + 896) = -5760; y is 3712 + 128 = 3840.
    EXPECT_FLOAT_EQ(field->pos.x, -(3008.0f + 64 * 29 + (-960.0f + 64 * 29)));
    EXPECT_FLOAT_EQ(field->pos.y, 128.0f * 29 + 128.0f);
    EXPECT_FLOAT_EQ(field->pos.z, 14336.0f - 120.0f);
}

TEST_F(Back_3d_scene, BossSceneriesSwitchOnTheBlackFrameAndShowTheBossSceneInPractice) {
    for (int part : {-1, 1}) {
        auto b = Loaded(6, part, 5);
        // Moving to row route_len[stage] enters the boss section; the array is indexed by stage,
        // hence 6 here and 1 in the part 5 test.
        b->Start_route_move(0, b->route_len[6]);  // the boss section
        b->frame = 10;
        // One short of the switch. The next draw raises the counter to 200 but still shows the
        // approach, and the draw after it shows the boss scene, so the change falls on the fully
        // dark frame.
        b->work[5] = 199;
        b->Draw();
        EXPECT_FLOAT_EQ(plat::state_3d().cam_pos.y, 300.0f) << part;  // still the approach
        EXPECT_FLOAT_EQ(b->work[5], 200.0f);
        b->Draw();
        // Part 1 uses a height of 300 in both scenes, so only part -1 can show the switch by its
        // camera height.
        EXPECT_FLOAT_EQ(plat::state_3d().cam_pos.y, part == -1 ? 430.0f : 300.0f) << part;
        if (part == -1) {
            EXPECT_FLOAT_EQ(plat::state_3d().cam_horizontal, 0.0f);  // no sway on the first boss frame
            EXPECT_FLOAT_EQ(plat::state_3d().cam_twist, 0.0f);
        }
        auto p = Loaded(6, part, 5, 1);
        p->frame = 0;
        p->Draw();
        EXPECT_FLOAT_EQ(p->work[5], 0.0f) << part;  // no fade outside the boss section
        if (part == -1) {
            EXPECT_FLOAT_EQ(plat::state_3d().cam_pos.y, 430.0f);
        }
    }
}

TEST_F(Back_3d_scene, PartSevenEasesIntoItsBossSceneWithoutACameraJump) {
    auto b = Loaded(1, 7);
    b->frame = 5;
    // The camera here follows section_frame while frame stays fixed. At 11500 it still lies
    // exactly on the route's waves, with a height of about 214, so the easing starts without a
    // step.
    b->section_frame = 11500;
    b->Draw();
    // A reference to the live state, so the checks after later draws see new values without
    // fetching it again.
    const plat::State_3d& st = plat::state_3d();
    EXPECT_NEAR(st.cam_pos.y, 200 + 100 * std::cos(11500 * Pi / 1100), 1e-3);
    EXPECT_NEAR(st.cam_vertical, Pi / 8 + std::sin(11500 * Pi / 2200) * Pi / 20, 1e-6);
    EXPECT_NEAR(st.cam_twist, std::cos(11500 * Pi / 3000) * Pi / 10, 1e-6);
    const auto mark = Model_of(b->models[4]);
    EXPECT_FLOAT_EQ(mark->opacity, 0.0f);
    // Halfway from 11500 to 12500 the camera has settled at its boss position; the mark goes on
    // fading in and is fully opaque at 12500.
    b->section_frame = 12000;
    b->Draw();
    EXPECT_FLOAT_EQ(st.cam_pos.y, 200.0f);
    EXPECT_FLOAT_EQ(st.cam_twist, 0.0f);
    EXPECT_FLOAT_EQ(st.cam_vertical, static_cast<float>(Pi / 8));
    EXPECT_FLOAT_EQ(b->work[5], 0.5f);
    b->section_frame = 12500;
    b->Draw();
    EXPECT_FLOAT_EQ(mark->opacity, 1.0f);
    // The counter has dropped back, so the routine must leave the boss form and not hold its last
    // state.
    b->section_frame = 40;  // a new section: the route form again
    b->Draw();
    EXPECT_FLOAT_EQ(b->work[5], 2.0f);
}

TEST_F(Back_3d_scene, PartHundredScalesOnlyOnFrameOne) {
    // An instance whose first draw is on frame 2 has missed the scaling and keeps scale 1. A test
    // that needs the scaled models has to draw frame 1.
    auto late = Loaded(1, 100);
    late->frame = 2;
    late->Draw();
    EXPECT_FLOAT_EQ(Model_of(late->models[0])->scale.x, 1.0f);
    auto b = make(1, 100);
    b->frame = 1;
    b->Draw();
    EXPECT_FLOAT_EQ(Model_of(b->models[0])->scale.x, 4.0f);
    EXPECT_FLOAT_EQ(Model_of(b->models[4])->scale.x, 10.0f);
    EXPECT_FLOAT_EQ(Model_of(b->models[3])->scale.x, 1.0f);  // the file's own scale
}

TEST_F(Back_3d_scene, PartFiveRunsRouteSkyAndBossScenesAndBreaksTheStatue) {
    auto b = Loaded(1, 5);
    Write_picture(L"dat/img/stage/10_01_2d.png", 8, 8, 0xFFFFFFFFu);
    Write_picture(L"dat/img/stage/10_02_2d.png", 8, 8, 0xFFFFFFFFu);
    const plat::State_3d& st = plat::state_3d();
    b->frame = 0;
    b->Draw();
    // The field of view tells the three scenes apart: 108 degrees on the route, 60 in the sky, 45
    // at the boss.
    EXPECT_FLOAT_EQ(st.fov, 1.8849556f);  // the route scene
    b->Start_route_move(0, b->route_len[1]);
    b->frame = 10;
    // This draw brings work[5] to 200 and still shows the route. The 150 in work[4] is dropped
    // there, so the first sky draw counts from 0 to 1.
    b->work[5] = 199;
    b->work[4] = 150;  // counted on the route: thrown away at 200
    b->boss_present = 1;
    b->Draw();
    EXPECT_FLOAT_EQ(st.fov, 1.8849556f);
    b->Draw();
    EXPECT_FLOAT_EQ(st.fov, 1.0471976f);  // the sky scene
    EXPECT_FLOAT_EQ(b->work[4], 1.0f);
    b->talk_break = 1;
    b->Draw();
    // The scene draws before the flash counts the cue's frames, so the pieces start whole.
    const auto piece = Model_of(b->models[5]);
    EXPECT_FLOAT_EQ(piece->pos.y, 500.0f);
    EXPECT_FLOAT_EQ(b->work[3], 1.0f);
    b->Draw();
    b->Draw();
    // The three draws since the cue used counts 0, 1 and 2. The fall is 0.25 times the count
    // squared, so the piece is 1 lower, at 499.
    EXPECT_FLOAT_EQ(piece->pos.y, 500.0f - 0.25f * 4);
    // Skips the rest of the sky scene by setting its counter to the value at which the boss scene
    // takes over.
    b->work[4] = 100;
    b->Draw();
    EXPECT_FLOAT_EQ(st.fov, 0.7853982f);  // the boss scene
    auto p = Loaded(1, 5, 0, 1);
    p->frame = 0;
    p->Draw();
    EXPECT_FLOAT_EQ(st.fov, 0.7853982f);
}

}  // namespace

namespace {

// One frame of each scenery family with stand-in cubes, drawn as the holder draws it (clipped to the
// play area), against the same frame with every model missing: the models must show, and nothing
// may spill outside the play area.
TEST_F(Back_3d_scene, EverySceneryFamilyShowsItsModelsInsideThePlayArea) {
    struct Case {
        int stage, part, character, practice, frame;
    } cases[] = {
        {1, 0, 0, 0, 5}, {1, 2, 0, 0, 5}, {1, -1, 0, 0, 5},  {1, -5, 0, 0, 5}, {6, -1, 5, 1, 5},
        {6, 1, 5, 1, 5}, {1, 7, 0, 0, 5}, {1, 100, 0, 0, 1}, {1, 5, 0, 0, 5},  {10, 200, 0, 0, 5},
    };
    for (const Case& c : cases) {
        auto b = Loaded(c.stage, c.part, c.character, c.practice);
        auto bare = make(c.stage, c.part, c.character, c.practice);
        // Without handles nothing can be drawn for the models, while the camera, fog and layers
        // behave as in the full scenery. Sharing the layers on the next line leaves the models as
        // the only difference between the two pictures.
        for (int& m : bare->models) m = -1;
        bare->layers = b->layers;
        std::vector<std::uint32_t> with, without;
        for (Back_3d* s : {b.get(), bare.get()}) {
            // Both runs need the same seed, or a different scatter could change pixels for a
            // reason other than the missing models.
            Rnd_Seed(11);  // stage part -5 scatters its field by the run's generator
            Gfx_Clear_screen();
            Gfx_Set_clip(120, 20, 520, 460);
            // Runs up from -1 because some sceneries do their set-up on particular early frames;
            // starting at the last frame would skip it.
            for (int f = -1; f <= c.frame; ++f) {
                s->frame = f;
                s->Draw();
            }
            Gfx_Set_clip(0, 0, 640, 480);
            (s == b.get() ? with : without) = test_control::Frame_pixels();
        }
        bare->layers.clear();  // owned by b
        int differ = 0, outside = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 640; ++x) {
                // Pixels are stored row by row, 640 to a row. The area's right and bottom edges
                // are exclusive, as in the clip call, and the mask leaves the top byte out of the
                // comparison.
                const std::size_t i = static_cast<std::size_t>(y * 640 + x);
                const bool inside = x >= 120 && x < 520 && y >= 20 && y < 460;
                if (inside)
                    differ += (with[i] & 0xFFFFFF) != (without[i] & 0xFFFFFF);
                else
                    outside += (with[i] & 0xFFFFFF) != 0;
            }
        EXPECT_GT(differ, 50) << c.stage << " / " << c.part;
        EXPECT_EQ(outside, 0) << c.stage << " / " << c.part;
    }
}

// Stage part -1 under black fog: the far rows at the top of the play area are darker than the near
// rows at its bottom.
TEST_F(Back_3d_scene, FogDarkensTheFarRows) {
    auto b = Loaded(1, -1);
    // The flat layers would add their own brightness to both bands and hide the effect of the fog
    // on the models.
    b->layers.clear();
    Gfx_Clear_screen();
    Gfx_Set_clip(120, 20, 520, 460);
    b->frame = 10;
    b->Draw();
    Gfx_Set_clip(0, 0, 640, 480);
    // Averages red + green + blue over lit pixels only, so gaps between models do not count as
    // darkness. A band with no lit pixel gives 0.
    const auto brightness = [](int y0, int y1) {
        long sum = 0, n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = 120; x < 520; ++x) {
                const std::uint32_t p = Rgb(x, y);
                const int v = static_cast<int>((p >> 16 & 0xFF) + (p >> 8 & 0xFF) + (p & 0xFF));
                if (v > 0) sum += v, ++n;
            }
        return n ? static_cast<double>(sum) / static_cast<double>(n) : 0.0;
    };
    const double far = brightness(20, 170), near = brightness(310, 460);
    // If nothing were drawn both bands would be 0; this check makes sure that there are near rows
    // to compare with.
    EXPECT_GT(near, 0.0);
    EXPECT_LT(far, near);
}

}  // namespace
