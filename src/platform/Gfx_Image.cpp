// Pictures from files, captures, the blur filter and JPEG saving.
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <mutex>

#include "platform/Gfx.h"
#include "platform/detail/Draw_record.h"
#include "platform/detail/Raster.h"

using namespace plat;

namespace {
void init_image_codecs() {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_JPG); });
}
}  // namespace

namespace {

// Null when the handle yields no picture, so callers test it first; the shared pointer keeps the
// picture alive while they work on its pixels.
std::shared_ptr<Image> image_of(int h) { return handle_get_as<Image>(h, Kind::Image); }

// One file decoded once for all the tiles cut from it (the tiles' loads may run on the worker).
struct Tile_source {
    std::vector<std::uint8_t> bytes;
    std::wstring name;
    std::once_flag once;
    std::shared_ptr<Image> whole;
    std::shared_ptr<Image> get() {
        // The first tile to ask decodes while others wait, then all share the result. A failed
        // decode is remembered as null and not tried again, so `bytes` and `name` must be set
        // before the first call.
        std::call_once(once, [this] {
            whole = decode_image(bytes, name);
            bytes.clear();
            // clear() alone keeps the capacity; this asks for the encoded file's memory back while
            // the tiles live on.
            bytes.shrink_to_fit();
        });
        return whole;
    }
};

// Keeps a channel within 8 bits, so that it can't spill into its neighbour when the pixel is
// packed.
std::uint32_t clamp8(std::int64_t v) { return static_cast<std::uint32_t>(std::clamp<std::int64_t>(v, 0, 255)); }

// One pass of a separable Gaussian along a line of n pixels spaced `step` apart.
void blur_line(std::uint32_t* p, int n, int step, const std::vector<std::int32_t>& k, std::vector<std::uint32_t>& tmp) {
    const int r = static_cast<int>(k.size()) / 2;
    tmp.resize(static_cast<std::size_t>(n));
    // The line is copied first because the results overwrite `p`, and later pixels still need
    // their neighbours' old values.
    for (int i = 0; i < n; ++i) tmp[i] = p[static_cast<std::ptrdiff_t>(i) * step];
    for (int i = 0; i < n; ++i) {
        // Weights are 16.16 fixed point, so starting at half of 65536 makes the later shift round
        // to nearest instead of down.
        std::int64_t acc[4] = {32768, 32768, 32768, 32768};
        for (int j = -r; j <= r; ++j) {
            // Past either end the edge pixel is repeated, so the blur neither darkens the border
            // nor reads outside the line.
            const std::uint32_t t = tmp[std::clamp(i + j, 0, n - 1)];
            const std::int64_t w = k[j + r];
            acc[0] += w * (t >> 24);
            acc[1] += w * ((t >> 16) & 0xFF);
            acc[2] += w * ((t >> 8) & 0xFF);
            acc[3] += w * (t & 0xFF);
        }
        p[static_cast<std::ptrdiff_t>(i) * step] = (clamp8(acc[0] >> 16) << 24) | (clamp8(acc[1] >> 16) << 16) |
                                                  (clamp8(acc[2] >> 16) << 8) | clamp8(acc[3] >> 16);
    }
}

}  // namespace

int Gfx_Load_image(const wchar_t* path, int) {
    if (!path) return -1;
    std::vector<std::uint8_t> bytes;
    if (!read_data_file(path, bytes)) return -1;  // missing: -1 at once, even while loading in the background
    // The lambda owns the bytes and a copy of the name, since it may run after this call has
    // returned and `path` is gone.
    const int h = load_resource(
        Kind::Image, [bytes = std::move(bytes), name = std::wstring(path)]() -> std::shared_ptr<Resource> {
            return decode_image(bytes, name);
        });
    name_picture(h, path, -1);
    return h;
}

int Gfx_Load_tiles(const wchar_t* path, int count, int across, int down, int w, int h, int* out) {
    if (!out || count <= 0) return -1;
    // From here on each early return leaves the caller with -1 in every slot, not stale handles.
    std::fill(out, out + count, -1);
    if (!path || across <= 0 || down <= 0 || w <= 0 || h <= 0 || count > across * down) return -1;
    auto src = std::make_shared<Tile_source>();
    if (!read_data_file(path, src->bytes)) return -1;
    src->name = path;
    int result = 0;
    for (int i = 0; i < count; ++i) {
        // Tiles are numbered along the rows: with 4 across and 32 x 32 tiles, number 5 starts at
        // (32, 32).
        const int tx = (i % across) * w, ty = (i / across) * h;
        out[i] = load_resource(Kind::Image, [src, tx, ty, w, h]() -> std::shared_ptr<Resource> {
            auto whole = src->get();
            if (!whole || tx + w > whole->w || ty + h > whole->h) return nullptr;
            // Copies the picture's description but shares its pixels, so a tile is only a window
            // on the sheet, and writing through one tile changes the sheet itself.
            auto tile = std::make_shared<Image>(*whole);
            tile->x = tx;
            tile->y = ty;
            tile->w = w;
            tile->h = h;
            return tile;
        });
        if (out[i] == -1) result = -1;
        name_picture(out[i], path, i);
    }
    // All or nothing: one handle of -1 gives up the whole set, so the caller never holds part of
    // it.
    if (result == -1) {
        for (int i = 0; i < count; ++i) {
            handle_release(out[i]);
            out[i] = -1;
        }
    }
    return result;
}

int Gfx_Grab_screen(int x1, int y1, int x2, int y2, int h, int) {
    auto img = image_of(h);
    if (!img) return -1;
    raster_flush();  // the grab sees everything drawn so far
    const Surface s = current_surface();
    Pixels& p = *img->pixels;
    if (s.px == p.px.data() + img->y * p.w + img->x) return -1;  // grabbing an image into itself
    const int l = std::min(x1, x2), t = std::min(y1, y2);
    const int sx0 = std::max(l, 0), sy0 = std::max(t, 0);
    // The right and bottom edges are exclusive and stop at the rectangle, the surface or the
    // picture's size, whichever comes first. With l = -10, a right edge of 200 and a picture 100
    // wide, columns 0 to 89 are copied into picture columns 10 to 99; the rest keeps its old
    // pixels.
    const int sx1 = std::min({std::max(x1, x2), s.w, l + img->w}), sy1 = std::min({std::max(y1, y2), s.h, t + img->h});
    for (int y = sy0; y < sy1; ++y) {
        const std::uint32_t* from = s.px + static_cast<std::ptrdiff_t>(y) * s.stride;
        std::uint32_t* to = p.px.data() + static_cast<std::ptrdiff_t>(img->y + y - t) * p.w + img->x - l;
        for (int x = sx0; x < sx1; ++x) to[x] = from[x] | 0xFF000000u;  // captures are opaque
    }
    ++p.version;
    return 0;
}

int Gfx_Filter_image(int h, int type, int, int strength) {
    auto img = image_of(h);
    if (!img || type != 1) return -1;
    // Zero strength succeeds and changes nothing; it also keeps a zero sigma out of the division
    // below.
    if (strength <= 0) return 0;
    raster_flush();
    // The blur grows with the strength: 25 strength steps widen the kernel by one pixel of deviation.
    const double sigma = strength / 25.0;
    // Three deviations hold nearly all of the curve: strength 25 gives sigma 1, radius 3 and seven
    // weights. The cap at 64 limits the cost of large strengths.
    const int r = std::min(64, static_cast<int>(std::ceil(sigma * 3.0)));
    std::vector<double> wd(static_cast<std::size_t>(2 * r + 1));
    double sum = 0;
    for (int i = -r; i <= r; ++i) sum += wd[i + r] = std::exp(-(i * i) / (2.0 * sigma * sigma));
    std::vector<std::int32_t> k(wd.size());
    std::int32_t total = 0;
    for (std::size_t i = 0; i < wd.size(); ++i) total += k[i] = static_cast<std::int32_t>(std::lround(wd[i] / sum * 65536.0));
    // Rounding each weight can leave the sum a little off 65536; the centre takes the difference,
    // so a flat area keeps its exact colour.
    k[r] += 65536 - total;
    Pixels& p = *img->pixels;
    std::uint32_t* base = p.px.data() + static_cast<std::ptrdiff_t>(img->y) * p.w + img->x;
    std::vector<std::uint32_t> tmp;
    // Rows, then columns over their result: at radius 3 that is 14 samples a pixel instead of 49.
    // Both passes stay within the picture's own rectangle, so neighbouring tiles on a shared sheet
    // don't bleed in.
    for (int y = 0; y < img->h; ++y) blur_line(base + static_cast<std::ptrdiff_t>(y) * p.w, img->w, 1, k, tmp);
    for (int x = 0; x < img->w; ++x) blur_line(base + x, img->h, p.w, k, tmp);
    // The count belongs to the shared pixels, so a change made through one tile shows for every
    // picture using them.
    ++p.version;
    return 0;
}

int Gfx_Save_jpeg(int x1, int y1, int x2, int y2, const wchar_t* path, int quality) {
    if (!path) return -1;
    raster_flush();
    const Surface s = current_surface();
    // The corners may come in either order and are clipped to the surface; right and bottom are
    // exclusive, and an empty remainder fails before anything is allocated.
    const int l = std::max(std::min(x1, x2), 0), t = std::max(std::min(y1, y2), 0);
    const int r = std::min(std::max(x1, x2), s.w), b = std::min(std::max(y1, y2), s.h);
    if (l >= r || t >= b) return -1;
    init_image_codecs();
    SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, r - l, b - t, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!out) return -1;
    SDL_LockSurface(out);
    for (int y = t; y < b; ++y) {
        // `pitch` counts bytes, hence the step through a byte pointer, while `stride` below counts
        // pixels.
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(out->pixels) +
                                                    static_cast<std::ptrdiff_t>(y - t) * out->pitch);
        const std::uint32_t* from = s.px + static_cast<std::ptrdiff_t>(y) * s.stride;
        for (int x = l; x < r; ++x) row[x - l] = from[x] | 0xFF000000u;
    }
    SDL_UnlockSurface(out);
    const int rc = IMG_SaveJPG(out, to_utf8(path).c_str(), std::clamp(quality, 0, 100));
    SDL_FreeSurface(out);
    return rc == 0 ? 0 : -1;
}
