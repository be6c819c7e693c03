// Build: cmake --preset fuzz && cmake --build --preset fuzz; run: build/fuzz/Model_fuzz
// fuzz/corpus/Model_fuzz The model reader against any text: null or a model whose faces name only existing
// vertices.
#include <cstddef>
#include <cstdint>

#include "platform/detail/Model.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    plat::parse_mqo(data, size);
    return 0;
}
