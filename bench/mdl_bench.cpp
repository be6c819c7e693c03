// A scenery-sized frame: 100 textured tiles of 200 triangles each (20,000 triangles) seen from a
// camera looking down a long floor, with fog, at 640 x 480.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "platform/Test_control.h"
#include "platform/detail/Model.h"

namespace {

// A 512 x 512 tile in the y = 0 plane, cut into 10 x 10 quads, the picture repeated twice.
std::string tile_mqo() {
    std::ostringstream o;
    o << "Metasequoia Document\nFormat Text Ver 1.0\nMaterial 1 {\n\t\"t\" col(1 1 1 1) dif(0.8) amb(0.6) emi(0) "
         "tex(\"t.png\")\n}\nObject \"tile\" {\n\tvertex 121 {\n";
    // 11 x 11 points, 51.2 apart from -256 to 256, with x running fastest, so point (i, j) has
    // index j * 11 + i.
    for (int j = 0; j <= 10; ++j)
        for (int i = 0; i <= 10; ++i) o << "\t\t" << (i * 51.2 - 256) << " 0 " << (j * 51.2 - 256) << "\n";
    o << "\t}\n\tface 100 {\n";
    for (int j = 0; j < 10; ++j)
        for (int i = 0; i < 10; ++i) {
            // The four corners go round the quad: the first face is 0, 1, 12, 11. UVs grow by 0.2
            // per quad and reach 2.0 at the far edge, which repeats the picture twice.
            const int a = j * 11 + i;
            o << "\t\t4 V(" << a << ' ' << a + 1 << ' ' << a + 12 << ' ' << a + 11 << ") M(0) UV(" << i * 0.2 << ' '
              << j * 0.2 << ' ' << (i + 1) * 0.2 << ' ' << j * 0.2 << ' ' << (i + 1) * 0.2 << ' ' << (j + 1) * 0.2
              << ' ' << i * 0.2 << ' ' << (j + 1) * 0.2 << ")\n";
        }
    o << "\t}\n}\nEof\n";
    return o.str();
}

struct Scene {
    int model = -1;
    int texture = -1;
    std::string dir;
    // If no folder can be made, model keeps its -1 and Mdl_frame skips the run.
    Scene() {
        char tmpl[] = "/tmp/mdl_bench_XXXXXX";
        if (!mkdtemp(tmpl)) return;
        dir = tmpl;
        // The unnamed stream closes at the end of this statement, so the file is complete before
        // Mdl_Load reads it.
        std::ofstream(dir + "/tile.mqo") << tile_mqo();
        test_control::Set_game_root(dir);
        model = Mdl_Load(L"tile.mqo");
        auto img = std::make_shared<plat::Image>();
        img->pixels = std::make_shared<plat::Pixels>();
        img->pixels->w = img->pixels->h = img->w = img->h = 256;
        img->pixels->px.resize(256 * 256);
        // Red follows x, green follows y, and blue flips between 0 and 255 in 16-pixel checks: at
        // (16, 0) the check bit is 1, so blue is 255.
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x)
                img->pixels->px[y * 256 + x] =
                    0xFF000000u | static_cast<std::uint32_t>(x << 16 | y << 8 | (((x >> 4) ^ (y >> 4)) & 1) * 255);
        texture = plat::handle_create(plat::Kind::Image, img);
        Mdl_Set_texture(model, 0, texture, 0);
    }
    ~Scene() {
        Mdl_Delete(model);
        std::system(("rm -rf '" + dir + "'").c_str());
    }
    void frame() {
        Gfx_Clear_screen();
        Mdl_Set_screen_center(320, 240);
        Mdl_Set_camera({0, 300, 0}, 0.2f * 3.14159265f, 0, 0);
        Mdl_Set_fog_enable(1);
        Mdl_Set_fog_color(0, 0, 0);
        Mdl_Set_fog_range(1000, 6000);
        // 20 rows of 5 make the 100 tiles. The step of 512 equals a tile's width, so they meet
        // without gaps, with z going from 6000 down to -3728.
        for (int row = 0; row < 20; ++row)
            for (int col = -2; col <= 2; ++col) {
                Mdl_Set_pos(model, {col * 512.0f, 0, 6000.0f - row * 512.0f});  // far to near
                Mdl_Draw(model);
            }
    }
};

// The argument goes straight to Gfx_Set_sampling, which is put back to 0 at the end so that the
// setting does not leak into a later run.
void Mdl_frame(benchmark::State& state) {
    Scene scene;
    Gfx_Set_sampling(static_cast<int>(state.range(0)));
    if (scene.model <= 0) {
        state.SkipWithError("model did not load");
        return;
    }
    for (auto _ : state) scene.frame();
    // Counts the non-black pixels of the last frame, outside the timed loop. Alpha is masked off,
    // so opaque black does not count, and a total of 0 shows that the run drew nothing visible.
    int lit = 0;
    for (std::uint32_t p : plat::back_buffer().px) lit += (p & 0xFFFFFF) != 0;
    state.counters["pixels"] = lit;
    Gfx_Set_sampling(0);
    state.SetLabel(state.range(0) ? "bilinear" : "nearest");
}
BENCHMARK(Mdl_frame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
