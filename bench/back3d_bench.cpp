// The heaviest scenery frame: stage part 2's 460 model draws (a ground row, two swaying sheets of
// 210 tiles and a far row) with its fog, background fill, layer pair and darkening, drawn into the
// play area at 640 x 480 with stand-in models of the sizes the scenery spaces them at.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Test_control.h"
#include "platform/detail/Model.h"
#include "scenery/Back_3d.h"

namespace {

// A 256 x 256 ground tile in the y = 0 plane, 4 x 4 quads in two materials (a checked grid).
std::string tile_mqo() {
    std::ostringstream o;
    o << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 2 {\n\t\"a\" col(0.5 0.7 0.4 1) dif(0.8) "
         "amb(0.6) "
         "emi(0)\n\t\"b\" col(0.4 0.6 0.3 1) dif(0.8) amb(0.6) emi(0)\n}\nObject \"tile\" {\n\tvertex 25 {\n";
    for (int j = 0; j <= 4; ++j)
        for (int i = 0; i <= 4; ++i) o << "\t\t" << (i * 64 - 128) << " 0 " << (j * 64 - 128) << "\n";
    o << "\t}\n\tface 16 {\n";
    for (int j = 0; j < 4; ++j)
        for (int i = 0; i < 4; ++i) {
            const int a = j * 5 + i;
            o << "\t\t4 V(" << a << ' ' << a + 1 << ' ' << a + 6 << ' ' << a + 5 << ") M(" << ((i + j) & 1)
              << ")\n";
        }
    o << "\t}\n}\nEof\n";
    return o.str();
}

struct Scene {
    std::string dir;
    std::unique_ptr<Back_3d> back;
    Scene() {
        char tmpl[] = "/tmp/back3d_bench_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        std::system(("mkdir -p '" + dir + "/dat/img/stage'").c_str());
        for (const char* n : {"04_00", "04_01", "04_02"})
            std::ofstream(dir + "/dat/img/stage/" + n + ".mqo") << tile_mqo();
        test_control::Set_game_root(dir);
        back = std::make_unique<Back_3d>(1, 2, 0, 120.0f, 20.0f, 400.0f, 440.0f, 0);
        // The layer over the models: a 200 x 120 picture, drawn twice at scale 2.
        auto img = std::make_shared<plat::Image>();
        img->pixels = std::make_shared<plat::Pixels>();
        img->pixels->w = img->w = 200;
        img->pixels->h = img->h = 120;
        img->pixels->px.assign(200 * 120, 0x80FFFFFFu);
        back->layers.push_back(plat::handle_create(plat::Kind::Image, img));
    }
    ~Scene() {
        back.reset();
        test_control::Set_game_root(".");
        std::system(("rm -rf '" + dir + "'").c_str());
    }
};

void Back3d_part2_frame(benchmark::State& state) {
    Scene scene;
    if (!scene.back || scene.back->models.size() != 3 || scene.back->models[0] <= 0) {
        state.SkipWithError("models did not load");
        return;
    }
    Gfx_Set_clip(120, 20, 520, 460);
    for (auto _ : state) {
        Gfx_Clear_screen();
        scene.back->Draw();
        ++scene.back->frame;
    }
    Gfx_Set_clip(0, 0, 640, 480);
    state.counters["models"] = scene.back->models_drawn;
    int lit = 0;
    for (std::uint32_t p : plat::back_buffer().px) lit += (p & 0xFFFFFF) != 0;
    state.counters["pixels"] = lit;
}
BENCHMARK(Back3d_part2_frame)->Unit(benchmark::kMillisecond);

}  // namespace
