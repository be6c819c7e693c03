// Pictures from file images: PNG through libspng, JPEG and BMP through SDL after their headers have
// been read and checked here. Every damaged file is a failed load, decided before any large
// allocation: the declared size is at most Image_side_max a side and Image_pixels_max in all, a
// PNG's chunks are bounded and checked by their CRC, and a file cut short fails instead of being
// padded out. The picture's pixels are allocated once, and decoded or converted straight into them.
#include <SDL.h>
#include <SDL_image.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <string>

#include "platform/Sys.h"
#include "platform/detail/Raster.h"

namespace plat {

namespace {

constexpr std::uint8_t Png_magic[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
// The most a PNG may keep of its ancillary chunks once inflated (text, ICC profiles); no chunk can
// be longer than the file, so that is the chunk limit; the picture data is bounded by the side limit.
constexpr std::size_t Png_cache_max = 16u << 20;
// A progressive JPEG is a few scans; thousands of them are an attack on the decoder's time.
constexpr int Jpeg_scans_max = 64;

std::uint32_t be16(const std::uint8_t* p) { return (std::uint32_t{p[0]} << 8) | p[1]; }
std::uint32_t le16(const std::uint8_t* p) { return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8); }
std::uint32_t le32(const std::uint8_t* p) {
    return std::uint32_t{p[0]} | (std::uint32_t{p[1]} << 8) | (std::uint32_t{p[2]} << 16) |
           (std::uint32_t{p[3]} << 24);
}

bool side_ok(std::int64_t w, std::int64_t h) {
    return w > 0 && h > 0 && w <= Image_side_max && h <= Image_side_max && w * h <= Image_pixels_max;
}

std::shared_ptr<Image> make_image(int w, int h, bool alpha) {
    auto px = std::make_shared<Pixels>();
    px->w = w;
    px->h = h;
    px->px.resize(static_cast<std::size_t>(w) * static_cast<std::size_t>(h));
    auto img = std::make_shared<Image>();
    img->w = w;
    img->h = h;
    img->pixels = std::move(px);
    img->has_alpha = alpha;
    return img;
}

std::shared_ptr<Image> decode_png(const std::vector<std::uint8_t>& bytes, std::string& error) {
    std::unique_ptr<spng_ctx, void (*)(spng_ctx*)> ctx(spng_ctx_new(0), spng_ctx_free);
    if (!ctx) {
        error = "PNG: no decoder";
        return nullptr;
    }
    spng_ctx* c = ctx.get();
    spng_set_image_limits(c, Image_side_max, Image_side_max);
    spng_set_chunk_limits(c, bytes.size(), Png_cache_max);
    spng_set_crc_action(c, SPNG_CRC_ERROR, SPNG_CRC_ERROR);
    spng_set_png_buffer(c, bytes.data(), bytes.size());
    auto fail = [&](const char* step, int rc) {
        error = std::string("PNG ") + step + ": " + spng_strerror(rc);
        return nullptr;
    };
    spng_ihdr ihdr{};
    if (int rc = spng_get_ihdr(c, &ihdr)) return fail("header", rc);
    if (!side_ok(ihdr.width, ihdr.height)) {  // spng checks the sides too, not zero or the pixel count
        error = "PNG: size " + std::to_string(ihdr.width) + " x " + std::to_string(ihdr.height) + " refused";
        return nullptr;
    }
    std::size_t size = 0;
    if (int rc = spng_decoded_image_size(c, SPNG_FMT_RGBA8, &size)) return fail("size", rc);
    if (size != static_cast<std::size_t>(ihdr.width) * ihdr.height * 4) {
        error = "PNG: unexpected decoded size";
        return nullptr;
    }
    auto img = make_image(static_cast<int>(ihdr.width), static_cast<int>(ihdr.height), false);
    auto* out = reinterpret_cast<std::uint8_t*>(img->pixels->px.data());
    if (int rc = spng_decode_image(c, out, size, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) return fail("data", rc);
    // The chunks after the picture up to IEND: a file cut after its data is cut all the same.
    if (int rc = spng_decode_chunks(c)) return fail("end", rc);
    static constexpr std::uint8_t Iend[12] = {0, 0, 0, 0, 'I', 'E', 'N', 'D', 0xAE, 0x42, 0x60, 0x82};
    if (bytes.size() < 8 + 25 + 12 || std::memcmp(bytes.data() + bytes.size() - 12, Iend, 12) != 0) {
        error = "PNG: cut short (no whole IEND chunk at the end)";
        return nullptr;
    }
    spng_trns trns{};
    img->has_alpha = ihdr.color_type == SPNG_COLOR_TYPE_GRAYSCALE_ALPHA ||
                     ihdr.color_type == SPNG_COLOR_TYPE_TRUECOLOR_ALPHA || spng_get_trns(c, &trns) == 0;
    // RGBA bytes (a little-endian 0xAABBGGRR word) to 0xAARRGGBB in place: red and blue swap.
    const std::uint32_t opaque = img->has_alpha ? 0u : 0xFF000000u;
    for (std::uint32_t& p : img->pixels->px)
        p = (p & 0xFF00FF00u) | ((p & 0xFFu) << 16) | ((p >> 16) & 0xFFu) | opaque;
    return img;
}

// Walks the JPEG's markers: the frame header gives the size, and the entropy-coded data must end
// in the end-of-image marker (a file cut short has none).
bool check_jpeg(const std::vector<std::uint8_t>& b, std::string& error) {
    const std::size_t n = b.size();
    std::size_t i = 2;
    bool frame = false;
    int scans = 0;
    while (i + 4 <= n) {
        if (b[i] != 0xFF) {
            error = "JPEG: marker expected";
            return false;
        }
        const std::uint8_t m = b[i + 1];
        if (m == 0xFF) {  // fill byte
            ++i;
            continue;
        }
        if (m == 0xD9) break;
        if (m == 0x01 || (m >= 0xD0 && m <= 0xD7)) {  // markers without a length
            i += 2;
            continue;
        }
        const std::size_t len = be16(&b[i + 2]);
        if (len < 2 || i + 2 + len > n) {
            error = "JPEG: segment runs past the end";
            return false;
        }
        const bool sof = m >= 0xC0 && m <= 0xCF && m != 0xC4 && m != 0xC8 && m != 0xCC;
        if (sof) {
            if (len < 8) {
                error = "JPEG: short frame header";
                return false;
            }
            const std::uint32_t h = be16(&b[i + 5]), w = be16(&b[i + 7]);
            if (!side_ok(w, h)) {
                error = "JPEG: size " + std::to_string(w) + " x " + std::to_string(h) + " refused";
                return false;
            }
            frame = true;
        }
        i += 2 + len;
        if (m != 0xDA) continue;
        if (!frame) {
            error = "JPEG: scan before the frame header";
            return false;
        }
        if (++scans > Jpeg_scans_max) {
            error = "JPEG: too many scans";
            return false;
        }
        // Entropy-coded data up to the next marker that is not a stuffed byte or a restart.
        while (i + 1 < n && !(b[i] == 0xFF && b[i + 1] != 0x00 && !(b[i + 1] >= 0xD0 && b[i + 1] <= 0xD7)))
            ++i;
        if (i + 1 < n && b[i + 1] == 0xD9) {
            i += 2;
            return true;
        }
    }
    if (i + 2 <= n && b[i] == 0xFF && b[i + 1] == 0xD9 && frame && scans > 0) return true;
    error = frame ? "JPEG: cut short (no end marker)" : "JPEG: no frame header";
    return false;
}

// The BMP's info header: the declared size and, for the plain layouts, room for every row.
bool check_bmp(const std::vector<std::uint8_t>& b, std::string& error) {
    if (b.size() < 26) {
        error = "BMP: cut short in its header";
        return false;
    }
    const std::uint32_t offset = le32(&b[10]), info = le32(&b[14]);
    std::int64_t w, h;
    std::uint32_t bits, compression = 0;
    if (info == 12) {
        w = le16(&b[18]);
        h = le16(&b[20]);
        bits = le16(&b[24]);
    } else if (info >= 40 && info <= 124 && b.size() >= 34) {
        w = static_cast<std::int32_t>(le32(&b[18]));
        h = static_cast<std::int32_t>(le32(&b[22]));
        bits = le16(&b[28]);
        compression = le32(&b[30]);
    } else {
        error = "BMP: unknown header";
        return false;
    }
    if (h < 0) h = -h;
    if (!side_ok(w, h)) {
        error = "BMP: size " + std::to_string(w) + " x " + std::to_string(h) + " refused";
        return false;
    }
    if (bits != 1 && bits != 4 && bits != 8 && bits != 16 && bits != 24 && bits != 32) {
        error = "BMP: unknown depth";
        return false;
    }
    // Uncompressed (or bit-field) rows must all be in the file; run-length data is bounded by the
    // size check and decoded into the declared size only.
    if (compression == 0 || compression == 3) {
        const std::uint64_t row = ((static_cast<std::uint64_t>(w) * bits + 31) / 32) * 4;
        if (offset > b.size() || row * static_cast<std::uint64_t>(h) > b.size() - offset) {
            error = "BMP: cut short in its rows";
            return false;
        }
    }
    return true;
}

std::shared_ptr<Image> decode_with_sdl(const std::vector<std::uint8_t>& bytes, bool jpeg,
                                       std::string& error) {
    static std::once_flag once;
    std::call_once(once, [] { IMG_Init(IMG_INIT_JPG); });
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    if (!rw) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_Surface* loaded = jpeg ? IMG_LoadJPG_RW(rw) : SDL_LoadBMP_RW(rw, 0);
    SDL_RWclose(rw);
    if (!loaded) {
        error = std::string(jpeg ? "JPEG: " : "BMP: ") + SDL_GetError();
        return nullptr;
    }
    std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> decoded(loaded, SDL_FreeSurface);
    if (!side_ok(loaded->w, loaded->h)) {  // the headers were checked; the decoder has the last word
        error = std::string(jpeg ? "JPEG" : "BMP") + ": decoded size refused";
        return nullptr;
    }
    // A colour key becomes alpha only through a conversion, which costs a copy; the decoders used
    // here set none, but should one do so, its keyed pixels turn transparent as before.
    if (SDL_HasColorKey(loaded)) {
        SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        if (!argb) {
            error = SDL_GetError();
            return nullptr;
        }
        decoded.reset(argb);
        loaded = argb;
    }
    const bool alpha = loaded->format->Amask != 0;
    // Converted straight into the picture's own pixels: no full-size copy between.
    auto img = make_image(loaded->w, loaded->h, alpha);
    SDL_Surface* into = SDL_CreateRGBSurfaceWithFormatFrom(img->pixels->px.data(), loaded->w, loaded->h, 32,
                                                           loaded->w * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!into) {
        error = SDL_GetError();
        return nullptr;
    }
    SDL_SetSurfaceBlendMode(loaded, SDL_BLENDMODE_NONE);
    SDL_SetColorKey(loaded, SDL_FALSE, 0);  // a key is in the alpha by now
    const int rc = SDL_BlitSurface(loaded, nullptr, into, nullptr);
    SDL_FreeSurface(into);
    if (rc != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (!alpha)
        for (std::uint32_t& p : img->pixels->px) p |= 0xFF000000u;
    return img;
}

}  // namespace

std::shared_ptr<Image> decode_image_checked(const std::vector<std::uint8_t>& bytes, std::string& error) {
    error.clear();
    if (bytes.empty()) {
        error = "empty file";
        return nullptr;
    }
    if (bytes.size() > 0x7FFFFFFF) {
        error = "file too large";
        return nullptr;
    }
    if (bytes.size() >= 8 && std::memcmp(bytes.data(), Png_magic, 8) == 0) return decode_png(bytes, error);
    if (bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF) {
        if (!check_jpeg(bytes, error)) return nullptr;
        return decode_with_sdl(bytes, true, error);
    }
    if (bytes.size() >= 2 && bytes[0] == 'B' && bytes[1] == 'M') {
        if (!check_bmp(bytes, error)) return nullptr;
        return decode_with_sdl(bytes, false, error);
    }
    error = "not a PNG, JPEG or BMP file";
    return nullptr;
}

std::shared_ptr<Image> decode_image(const std::vector<std::uint8_t>& bytes, const std::wstring& name) {
    std::string error;
    auto img = decode_image_checked(bytes, error);
    if (!img)
        Sys_Print_debug(L"picture %s: %s\n", name.empty() ? L"(in memory)" : name.c_str(),
                        from_utf8(error).c_str());
    return img;
}

}  // namespace plat
