// What the drawing calls turn away: bad handles, sizes and rectangles, null pointers and
// coordinates that are not numbers, each argument in turn, with the values at the ends of a kept
// range beside them. A refused call leaves the draw state, the pixels and the images as they were.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include <unistd.h>

#include "Gfx_test_util.h"
#include "platform/Sys.h"
#include "platform/detail/Core.h"

namespace {

using namespace gfx_test;

constexpr float kNan = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

struct Snapshot {
    int mode, value, r, g, b, cx1, cy1, cx2, cy2, sampling, target;
    std::vector<std::uint32_t> back, target_px, picture_px;
    bool operator==(const Snapshot&) const = default;
};

class Gfx_refusals : public ::testing::Test {
protected:
    int target = -1;   // 16 x 16 drawable image with a pattern, the draw target during the rows
    int pic = -1;      // 4 x 3 picture
    int stale = -1;    // a released drawable image
    int other = -1;    // a handle of another kind
    void SetUp() override {
        reset_state();
        target = Gfx_Make_target(16, 16, 0);
        std::vector<std::uint32_t> px;
        for (std::uint32_t i = 0; i < 12; ++i) px.push_back(0xFF000000u | (i * 0x101010u));
        pic = picture(4, 3, px);
        stale = Gfx_Make_image(8, 8);
        Sys_Delete_handle(stale);
        other = plat::handle_create(plat::Kind::Sound, std::make_shared<plat::Resource>());
        ASSERT_TRUE(target > 0 && pic > 0 && other > 0);
        auto t = plat::handle_get_as<plat::Image>(target, plat::Kind::Image);
        for (std::size_t i = 0; i < t->pixels->px.size(); ++i) t->pixels->px[i] = 0xFF000000u | std::uint32_t(i * 977u);
        for (int i = 0; i < 480; i += 7) Gfx_Draw_box(0, i, 640, i + 3, 0x405060, 1);
        // A state far from start-up's, so a refused setter that reset anything shows.
        ASSERT_EQ(Gfx_Set_target(target), 0);
        Gfx_Set_blend(GFX_BLEND_ALPHA, 200);
        Gfx_Set_bright(10, 20, 30);
        Gfx_Set_clip(1, 2, 15, 14);
        Gfx_Set_sampling(1);
    }
    void TearDown() override {
        reset_state();
        for (int h : {target, pic, other}) Sys_Delete_handle(h);
    }
    Snapshot snap() const {
        const plat::Draw_state& s = plat::draw_state();
        Snapshot out{s.blend_mode, s.blend_value, s.bright_r, s.bright_g, s.bright_b, s.clip_x1, s.clip_y1,
                     s.clip_x2, s.clip_y2, s.sampling, s.target, {}, {}, {}};
        plat::raster_flush();
        out.back = plat::back_buffer().px;
        out.target_px = plat::handle_get_as<plat::Image>(target, plat::Kind::Image)->pixels->px;
        out.picture_px = plat::handle_get_as<plat::Image>(pic, plat::Kind::Image)->pixels->px;
        return out;
    }
    struct Row {
        std::string what;
        std::function<int()> call;
        int want;
    };
    void expect_refused(const std::vector<Row>& rows) {
        for (const Row& r : rows) {
            SCOPED_TRACE(r.what);
            const Snapshot before = snap();
            const std::size_t live = plat::handle_live_count();
            EXPECT_EQ(r.call(), r.want);
            EXPECT_TRUE(snap() == before) << "the state changed";
            EXPECT_EQ(plat::handle_live_count(), live) << "a handle was made";
        }
    }
    std::vector<std::pair<std::string, int>> bad_handles() const {
        return {{"-1", -1}, {"0", 0}, {"released", stale}, {"other kind", other}};
    }
};

TEST_F(Gfx_refusals, BadHandlesAreRefusedByEveryCallThatTakesAnImage) {
    std::vector<Row> rows;
    const Vertex2d tri[3] = {{2, 2, 0, 0, 255, 255, 255, 255}, {12, 2, 1, 0, 255, 255, 255, 255},
                             {2, 12, 0, 1, 255, 255, 255, 255}};
    for (const auto& [name, h] : bad_handles()) {
        rows.push_back({"image " + name, [h] { return Gfx_Draw_image(2, 2, h, 0); }, -1});
        rows.push_back({"image_f " + name, [h] { return Gfx_Draw_image_f(2, 2, h, 0); }, -1});
        rows.push_back({"rotated " + name, [h] { return Gfx_Draw_rotated_f(8, 8, 1, 0, h, 0, 0); }, -1});
        rows.push_back({"stretched " + name, [h] { return Gfx_Draw_stretched(2, 2, 12, 12, h, 0); }, -1});
        rows.push_back({"quad " + name, [h] { return Gfx_Draw_quad(2, 2, 12, 2, 12, 12, 2, 12, h, 0); }, -1});
        rows.push_back({"primitive " + name, [h, &tri] { return Gfx_Draw_primitive(tri, 3, 0, h, 0); }, -1});
        rows.push_back({"target " + name, [h] { return Gfx_Set_target(h); }, -1});
        rows.push_back({"grab " + name, [h] { return Gfx_Grab_screen(0, 0, 4, 4, h, 1); }, -1});
        rows.push_back({"filter " + name, [h] { return Gfx_Filter_image(h, 1, 8, 20); }, -1});
        rows.push_back({"derive " + name, [h] { return Gfx_Derive_image(0, 0, 1, 1, h); }, -1});
        rows.push_back({"size " + name, [h] {
                            int w = 7, hh = 7;
                            const int rc = Gfx_Get_size(h, &w, &hh);
                            return w == 0 && hh == 0 ? rc : -100;  // the sizes read 0
                        },
                        -1});
    }
    // A picture cannot be drawn into, nor an image grabbed into itself (the current target).
    rows.push_back({"target picture", [this] { return Gfx_Set_target(pic); }, -1});
    rows.push_back({"grab into the target", [this] { return Gfx_Grab_screen(0, 0, 4, 4, target, 1); }, -1});
    // Blur is the only filter; a strength of 0 or below blurs nothing and is no fault.
    for (int type : {0, 2, -1}) rows.push_back({"filter type " + std::to_string(type), [this, type] {
                                                     return Gfx_Filter_image(target, type, 8, 20);
                                                 },
                                                 -1});
    for (int s : {0, -5}) rows.push_back({"filter strength " + std::to_string(s), [this, s] {
                                              return Gfx_Filter_image(target, 1, 8, s);
                                          },
                                          0});
    // A primitive needs a list and at least one triangle.
    rows.push_back({"primitive null list", [this] { return Gfx_Draw_primitive(nullptr, 3, 0, pic, 0); }, -1});
    for (int n : {2, 0, -1}) rows.push_back({"primitive n " + std::to_string(n), [this, n, &tri] {
                                                 return Gfx_Draw_primitive(tri, n, 0, pic, 0);
                                             },
                                             -1});
    expect_refused(rows);
    // The size query with a good handle and no place to write to.
    EXPECT_EQ(Gfx_Get_size(pic, nullptr, nullptr), 0);
}

// A coordinate, scale, angle, radius or width that is not a number draws nothing: no pixel of the
// target changes (the raster would otherwise turn it into some integer position).
TEST_F(Gfx_refusals, NonFiniteCoordinatesDrawNothing) {
    using Args = std::vector<float>;
    struct Family {
        const char* name;
        std::function<int(const Args&)> call;
        Args good;
    };
    const Family families[] = {
        {"image_f", [this](const Args& a) { return Gfx_Draw_image_f(a[0], a[1], pic, 0); }, {3, 4}},
        {"rotated", [this](const Args& a) { return Gfx_Draw_rotated_f(a[0], a[1], a[2], a[3], pic, 0, 0); },
         {8, 8, 2, 0.5f}},
        {"stretched", [this](const Args& a) { return Gfx_Draw_stretched(a[0], a[1], a[2], a[3], pic, 0); },
         {2, 3, 13, 12}},
        {"quad", [this](const Args& a) {
             return Gfx_Draw_quad(a[0], a[1], a[2], a[3], a[4], a[5], a[6], a[7], pic, 0);
         },
         {2, 2, 13, 3, 12, 13, 3, 12}},
        {"primitive", [this](const Args& a) {
             Vertex2d v[3] = {{a[0], a[1], a[2], a[3], 255, 255, 255, 255}, {13, 2, 1, 0, 255, 255, 255, 255},
                              {2, 13, 0, 1, 255, 255, 255, 255}};
             return Gfx_Draw_primitive(v, 3, 0, pic, 0);
         },
         {2, 2, 0, 0}},
        {"circle_aa", [](const Args& a) { return Gfx_Draw_circle_aa(a[0], a[1], a[2], 16, 0xFFFFFF, 0, a[3]); },
         {8, 8, 5, 2}},
    };
    for (const Family& f : families) {
        SCOPED_TRACE(f.name);
        // The good arguments draw, so the rows below are not refused for another reason.
        const Snapshot start = snap();
        ASSERT_EQ(f.call(f.good), 0);
        ASSERT_FALSE(snap() == start) << "the good call drew nothing";
        std::vector<Row> rows;
        for (std::size_t i = 0; i < f.good.size(); ++i)
            for (float b : {kNan, kInf, -kInf}) {
                Args a = f.good;
                a[i] = b;
                rows.push_back({"argument " + std::to_string(i) + " = " + std::to_string(b),
                                [&f, a] { return f.call(a); }, 0});
            }
        expect_refused(rows);
    }
}

TEST_F(Gfx_refusals, ImageSizesOutsideOneTo8192AreRefused) {
    std::vector<Row> rows;
    for (int bad : {0, -1, 8193, INT_MIN, INT_MAX}) {
        const std::string v = std::to_string(bad);
        rows.push_back({"image w " + v, [bad] { return Gfx_Make_image(bad, 4); }, -1});
        rows.push_back({"image h " + v, [bad] { return Gfx_Make_image(4, bad); }, -1});
        rows.push_back({"target w " + v, [bad] { return Gfx_Make_target(bad, 4, 1); }, -1});
        rows.push_back({"target h " + v, [bad] { return Gfx_Make_target(4, bad, 0); }, -1});
    }
    expect_refused(rows);
    // The ends that are kept: 1 and 8192 on either side.
    struct Kept {
        int w, h;
    } kept[] = {{1, 1}, {8192, 1}, {1, 8192}};
    for (const Kept& k : kept)
        for (int drawable : {0, 1}) {
            SCOPED_TRACE(std::to_string(k.w) + " x " + std::to_string(k.h) + (drawable ? " target" : " image"));
            const int h = drawable ? Gfx_Make_target(k.w, k.h, 1) : Gfx_Make_image(k.w, k.h);
            ASSERT_GT(h, 0);
            int w = 0, hh = 0;
            EXPECT_EQ(Gfx_Get_size(h, &w, &hh), 0);
            EXPECT_EQ(w, k.w);
            EXPECT_EQ(hh, k.h);
            Sys_Delete_handle(h);
        }
}

// The 4 x 3 picture: a derived rectangle must lie inside it and be at least one pixel.
TEST_F(Gfx_refusals, DerivedRectanglesOutsideTheSourceAreRefused) {
    struct Rect {
        int x, y, w, h;
    };
    const Rect bad[] = {
        {-1, 0, 1, 1}, {0, -1, 1, 1},    // before the first column, row
        {0, 0, 0, 1},  {0, 0, 1, 0},     // empty
        {0, 0, -1, 1}, {0, 0, 1, -1},    // negative
        {0, 0, 5, 1},  {0, 0, 1, 4},     // wider, taller than the source
        {4, 0, 1, 1},  {0, 3, 1, 1},     // starts one past the last column, row
        {1, 0, 4, 1},  {0, 1, 1, 3},     // ends one past
        {INT_MAX, 0, 1, 1}, {0, 0, INT_MAX, 1}, {1, 0, INT_MAX, 1}, {INT_MIN, 0, 1, 1},
    };
    std::vector<Row> rows;
    for (const Rect& r : bad)
        rows.push_back({"(" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.w) + ", " +
                            std::to_string(r.h) + ")",
                        [this, r] { return Gfx_Derive_image(r.x, r.y, r.w, r.h, pic); }, -1});
    expect_refused(rows);
    // Kept at the ends: the whole picture, and its last pixel (texel 3 + 2 x 4 = 11 of the ramp).
    const Rect kept[] = {{0, 0, 4, 3}, {3, 2, 1, 1}};
    for (const Rect& r : kept) {
        SCOPED_TRACE(std::to_string(r.x) + ", " + std::to_string(r.y));
        const int d = Gfx_Derive_image(r.x, r.y, r.w, r.h, pic);
        ASSERT_GT(d, 0);
        int w = 0, h = 0;
        EXPECT_EQ(Gfx_Get_size(d, &w, &h), 0);
        EXPECT_EQ(w, r.w);
        EXPECT_EQ(h, r.h);
        EXPECT_EQ(texel(d, r.w - 1, r.h - 1), 0xFF000000u | (11u * 0x101010u));
        Sys_Delete_handle(d);
    }
}

TEST_F(Gfx_refusals, FilesAndPathsThatCannotBeUsedAreRefused) {
    namespace fs = std::filesystem;
    const fs::path dir = fs::temp_directory_path() / ("gfx_refusals_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path jpg = dir / "out.jpg";
    const std::wstring wjpg = jpg.wstring();
    std::vector<Row> rows = {
        {"load null path", [] { return Gfx_Load_image(nullptr, 0); }, -1},
        {"load missing", [] { return Gfx_Load_image(L"no/such/picture.png", 0); }, -1},
        {"save null path", [] { return Gfx_Save_jpeg(0, 0, 4, 4, nullptr, 80); }, -1},
        // The area is cut to the target (16 x 16); nothing left of it saves nothing.
        {"save empty width", [&] { return Gfx_Save_jpeg(3, 0, 3, 4, wjpg.c_str(), 80); }, -1},
        {"save empty height", [&] { return Gfx_Save_jpeg(0, 5, 4, 5, wjpg.c_str(), 80); }, -1},
        {"save right of the target", [&] { return Gfx_Save_jpeg(16, 0, 20, 4, wjpg.c_str(), 80); }, -1},
        {"save below the target", [&] { return Gfx_Save_jpeg(0, 16, 4, 20, wjpg.c_str(), 80); }, -1},
        {"save left of the target", [&] { return Gfx_Save_jpeg(-4, 0, 0, 4, wjpg.c_str(), 80); }, -1},
    };
    expect_refused(rows);
    EXPECT_FALSE(fs::exists(jpg));
    // The last column and row of the target are inside.
    EXPECT_EQ(Gfx_Save_jpeg(15, 15, 16, 16, wjpg.c_str(), 80), 0);
    EXPECT_TRUE(fs::exists(jpg));

    // Tiles: with no list nothing is written; with one, every entry reads -1 on refusal.
    expect_refused({{"tiles null list", [] { return Gfx_Load_tiles(L"a.png", 1, 1, 1, 4, 4, nullptr); }, -1}});
    struct Tiles {
        const char* what;
        const wchar_t* path;
        int count, across, down, w, h;
        int entries_set;  // how many entries are written (-1 each)
    } tiles[] = {
        {"count 0", L"a.png", 0, 1, 1, 4, 4, 0},
        {"count -1", L"a.png", -1, 1, 1, 4, 4, 0},
        {"null path", nullptr, 2, 2, 1, 4, 4, 2},
        {"across 0", L"a.png", 2, 0, 1, 4, 4, 2},
        {"down 0", L"a.png", 2, 2, 0, 4, 4, 2},
        {"across -1", L"a.png", 2, -1, 1, 4, 4, 2},
        {"w 0", L"a.png", 2, 2, 1, 0, 4, 2},
        {"h 0", L"a.png", 2, 2, 1, 4, 0, 2},
        {"w -1", L"a.png", 2, 2, 1, -1, 4, 2},
        {"count over across x down", L"a.png", 3, 2, 1, 4, 4, 3},
        {"missing file", L"no/such/tiles.png", 2, 2, 1, 4, 4, 2},
    };
    for (const Tiles& t : tiles) {
        int out[4] = {77, 77, 77, 77};
        expect_refused({{t.what, [&] { return Gfx_Load_tiles(t.path, t.count, t.across, t.down, t.w, t.h, out); }, -1}});
        for (int i = 0; i < 4; ++i) EXPECT_EQ(out[i], i < t.entries_set ? -1 : 77) << t.what << " entry " << i;
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// Blend value and each brightness channel are kept within 0-255; every other value is taken as
// the nearer end. The blend mode and the sampling are stored as given.
TEST_F(Gfx_refusals, BlendValueAndBrightnessAreClampedAtBothEnds) {
    struct Case {
        int given, kept;
    } cases[] = {{-1, 0}, {0, 0}, {1, 1}, {254, 254}, {255, 255}, {256, 255}, {INT_MIN, 0}, {INT_MAX, 255}};
    const plat::Draw_state& s = plat::draw_state();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.given);
        EXPECT_EQ(Gfx_Set_blend(GFX_BLEND_ADD, c.given), 0);
        EXPECT_EQ(s.blend_mode, GFX_BLEND_ADD);
        EXPECT_EQ(s.blend_value, c.kept);
        // Each channel in turn, the others at values of their own.
        EXPECT_EQ(Gfx_Set_bright(c.given, 40, 50), 0);
        EXPECT_EQ(s.bright_r, c.kept);
        EXPECT_EQ(s.bright_g, 40);
        EXPECT_EQ(s.bright_b, 50);
        EXPECT_EQ(Gfx_Set_bright(30, c.given, 50), 0);
        EXPECT_EQ(s.bright_r, 30);
        EXPECT_EQ(s.bright_g, c.kept);
        EXPECT_EQ(s.bright_b, 50);
        EXPECT_EQ(Gfx_Set_bright(30, 40, c.given), 0);
        EXPECT_EQ(s.bright_r, 30);
        EXPECT_EQ(s.bright_g, 40);
        EXPECT_EQ(s.bright_b, c.kept);
        // Colours clamp their channels the same way: 0x1E = 30, 0x28 = 40.
        const std::uint32_t k = static_cast<std::uint32_t>(c.kept);
        EXPECT_EQ(Gfx_Make_color(c.given, 30, 40), int(k << 16 | 0x1E28u));
        EXPECT_EQ(Gfx_Make_color(30, c.given, 40), int(0x1E0028u | k << 8));
        EXPECT_EQ(Gfx_Make_color(30, 40, c.given), int(0x1E2800u | k));
    }
}

}  // namespace
