// The order in which the corridors draw their side rows: where translucent rows overlap, it decides
// what shows.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "scenery/Back_3d.h"
#include "scenery/Scenery_fixture.h"

using namespace scenery_test;

namespace {

// At file scope because the watch is a plain function that receives only the handle. It keeps
// growing, so each test clears it just before Draw.
std::vector<std::pair<int, float>> drawn;  // (model handle, x) of each draw

void Watch(int m) {
    // Reads the position at the moment of the draw, since one model is moved and drawn again for
    // each row. A handle without a model is still recorded, at x 0.
    const auto model = plat::handle_get_as<plat::Model>(m, plat::Kind::Model);
    drawn.emplace_back(m, model ? model->pos.x : 0.0f);
}

class Back_3d_order : public Scenery {
protected:
    // The probe only supplies the file names. The second instance is built once the files exist,
    // so its models load.
    std::unique_ptr<Back_3d> Loaded(int part) {
        auto probe = std::make_unique<Back_3d>(1, part, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        for (const std::wstring& n : probe->Model_names(part)) Write_model(n);
        return std::make_unique<Back_3d>(1, part, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
    }
    // The x of every draw of the given model numbers, in order.
    static std::vector<float> Xs(const Back_3d& b, std::initializer_list<int> numbers) {
        // Compares handles, so several model numbers can be followed as one sequence in draw
        // order.
        std::vector<float> out;
        for (const auto& [m, x] : drawn)
            for (int n : numbers)
                if (b.models[static_cast<std::size_t>(n)] == m) out.push_back(x);
        return out;
    }
    static std::vector<float> Runs(std::initializer_list<std::pair<float, int>> runs) {
        std::vector<float> out;
        for (const auto& [x, n] : runs) out.insert(out.end(), static_cast<std::size_t>(n), x);
        return out;
    }
    // Rows counts pairs: 15 rows give 30 entries.
    static std::vector<float> Alternating(float a, float b, int rows) {
        std::vector<float> out;
        for (int k = 0; k < rows; ++k) {
            out.push_back(a);
            out.push_back(b);
        }
        return out;
    }
};

TEST_F(Back_3d_order, CorridorWallsSideBySideColonnadesRowByRow) {
    auto b = Loaded(7);
    b->draw_watch = Watch;
    drawn.clear();
    b->Draw();
    // All ten walls of one side come before the other side, while the colonnades swap sides on
    // every row. Part 100 below does the reverse.
    EXPECT_EQ(Xs(*b, {1}), Runs({{1024.0f, 10}, {-1024.0f, 10}}));
    EXPECT_EQ(Xs(*b, {2, 3}), Alternating(824.0f, -824.0f, 15));
}

TEST_F(Back_3d_order, PartHundredWallsRowByRowColonnadesOneAfterAnother) {
    auto b = Loaded(100);
    b->draw_watch = Watch;
    drawn.clear();
    b->Draw();
    EXPECT_EQ(Xs(*b, {1}), Alternating(1024.0f, -1024.0f, 10));
    EXPECT_EQ(Xs(*b, {2, 3}), Runs({{506.0f, 15}, {-506.0f, 15}, {256.0f, 15}, {-256.0f, 15}}));
}

}  // namespace
