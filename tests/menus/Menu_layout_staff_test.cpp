// The staff roll's random draws in their order: a firefly's speed, scale, angle and glow base; a
// burst spark's turn and then its kind, and the spark picture each kind draws. The expected values
// are taken from the generator in that order from the same seed; the spark pictures are stand-in
// handles 9950 + kind.
#include <cmath>

#include "Menu_fixture.h"
#include "Menu_layout.h"
#include "core/Random.h"
#include "menus/STAFF_main.h"
#include "platform/Rnd.h"

namespace {

class Staff_layout : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        s.Initialize();
        test_control::Finish_loads();
        for (auto& f : s.fireflies) f.active = 0;
        for (auto& p : s.sparks) p.active = 0;
    }
    void TearDown() override {
        s.Finalize();
        Menu_test::TearDown();
    }
    Recording_changer ch;
    STAFF_main s{&ch};
};

TEST_F(Staff_layout, FireflyDrawsSpeedScaleAngleThenGlow) {
    Rnd_Seed(5);
    s.Start_fireflies(true);
    Rnd_Seed(5);
    int k = 0;
    for (const auto& f : s.fireflies) {
        if (f.active == 0) continue;
        SCOPED_TRACE(k);
        const float speed = 1.0f + Rand_sym_float(0.3f);
        const float scale = 1.0f + Rand_sym_float(0.5f);
        const double angle = Rand_sym_double(2.0 * 3.14159265358979);
        const float base = 100.0f + Rand_sym_float(50.0f);
        EXPECT_FLOAT_EQ(f.speed, speed);
        EXPECT_FLOAT_EQ(f.scale, scale);
        EXPECT_NEAR(f.angle, angle, 1e-9);
        EXPECT_FLOAT_EQ(f.glow_base, base);
        EXPECT_EQ(f.x, float((k / 2) % 2 * 640));
        EXPECT_EQ(f.y, float(k % 2 * 480));
        ++k;
    }
    EXPECT_EQ(k, 5);
}

TEST_F(Staff_layout, BurstSparksTurnThenKind) {
    for (int n = 0; n < 5; ++n) s.spark_pictures[std::size_t(n)] = 9950 + n;
    s.point_x = 300;
    s.point_y = 200;
    Rnd_Seed(9);
    s.Burst();
    const auto d = menu_layout::Recorded([&] { s.Draw(); });
    std::vector<test_control::Draw_call> sparks;
    for (const auto& c : d)
        if (c.op == "rotated" && c.img >= 9950 && c.img < 9955) sparks.push_back(c);
    ASSERT_EQ(sparks.size(), 20u);
    Rnd_Seed(9);
    for (int j = 0; j < 20; ++j) {
        SCOPED_TRACE(j);
        const double turn = Rand_sym_double(0.314159);
        const int kind = Rnd_Get(4);
        const auto& c = sparks[std::size_t(j)];
        EXPECT_EQ(c.img, 9950 + kind);
        EXPECT_NEAR(c.angle, turn + 0.314159 * j, 1e-9);
        EXPECT_EQ(c.xy, (std::vector<float>{300, 200}));
        EXPECT_EQ(c.blend_mode, GFX_BLEND_ADD);
        EXPECT_EQ(c.blend_value, 200);
        EXPECT_EQ(c.scale, 1);
    }
    s.spark_pictures.fill(-1);
}

}  // namespace
