// Packs a data folder into one archive beside it: vxd_pack <folder> <key> [<output>]
// The output defaults to "<folder>.vxd". The key must be the one the game's start-up sets.
#include <cstdio>
#include <string>

#include "platform/detail/Archive.h"
#include "platform/detail/Core.h"

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s <folder> <key> [<output>]\n", argv[0]);
        return 2;
    }
    std::string folder = argv[1];
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    std::string out = argc == 4 ? argv[3] : folder + ".vxd";
    std::string error;
    if (!plat::arc::pack_folder(folder, plat::from_utf8(argv[2]), out, error)) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.c_str());
        return 1;
    }
    std::printf("%s\n", out.c_str());
    return 0;
}
