#pragma once
// Each picture decoder gets its own fuzz target: the input is given the format's magic when it does
// not start with it, so the fuzzer spends its time inside that one decoder.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/detail/Raster.h"

namespace fuzz {

inline void Decode_picture(const std::uint8_t* data, std::size_t size, const std::uint8_t* magic,
                           std::size_t m) {
    std::vector<std::uint8_t> b;
    if (size < m || std::memcmp(data, magic, m) != 0) b.assign(magic, magic + m);
    b.insert(b.end(), data, data + size);
    std::string error;
    auto img = plat::decode_image_checked(b, error);
    if (img &&
        (img->w <= 0 || img->h <= 0 || img->w > plat::Image_side_max || img->h > plat::Image_side_max ||
         img->pixels->px.size() != static_cast<std::size_t>(img->w) * img->h))
        __builtin_trap();
    if (!img && error.empty()) __builtin_trap();
}

}  // namespace fuzz
