#include <string>
#include <vector>

#include "Files_fixture.h"
#include "platform/Fio.h"
#include "platform/detail/Core.h"

namespace {

using files_test::bytes;

class Paths : public files_test::Game_folder {};

std::string read_text(const std::wstring& path) {
    std::vector<std::uint8_t> out;
    if (!plat::read_data_file(path, out)) return "<missing>";
    return {out.begin(), out.end()};
}

TEST_F(Paths, CaseAndSeparatorsAreForgiven) {
    write("Text_Dat/Font_Name/Common.TXT", bytes("plain"));
    write("dat.vxd", pack({{"Img/Title.PNG", bytes("packed")}}));
    for (const wchar_t* p : {L"text_dat/font_name/common.txt", L"TEXT_DAT/FONT_NAME/COMMON.txt",
                             L"text_dat\\Font_name\\common.txt", L"./text_dat//font_name/common.txt"})
        EXPECT_EQ(read_text(p), "plain") << plat::to_utf8(p);
    for (const wchar_t* p : {L"dat/img/title.png", L"DAT/IMG/TITLE.png", L"dat\\Img\\Title.PNG"})
        EXPECT_EQ(read_text(p), "packed") << plat::to_utf8(p);
    EXPECT_EQ(Fio_Size(L"dat/IMG/title.png"), 6);
}

TEST_F(Paths, EscapingPathsAreRefusedEverywhere) {
    // A file beside the game folder, one inside it, and the same inside an archive.
    const std::string outside = root + "_outside.txt";
    {
        std::ofstream f(outside);
        f << "secret";
    }
    write("dat/a.txt", bytes("inside"));
    write("text_dat.vxd", pack({{"b.txt", bytes("packed")}}));
    const std::string base = std::filesystem::path(root).filename().string();
    const std::vector<std::string> refused = {
        "../" + base + "_outside.txt",
        "dat/../../" + base + "_outside.txt",
        "..\\" + base + "_outside.txt",
        outside,
        root + "/dat/a.txt",
        "dat/../dat/a.txt",
        "text_dat/../text_dat/b.txt",
        "text_dat/..",
        "..",
        "",
        "/",
    };
    for (const std::string& p : refused) {
        std::wstring w = plat::from_utf8(p);
        EXPECT_EQ(read_text(w), "<missing>") << p;
        EXPECT_FALSE(plat::data_file_exists(w)) << p;
        EXPECT_EQ(Fio_Size(w.c_str()), -1) << p;
        EXPECT_EQ(Fio_Open(w.c_str(), 0), 0) << p;
    }
    EXPECT_EQ(read_text(L"dat/a.txt"), "inside");
    EXPECT_EQ(read_text(L"text_dat/b.txt"), "packed");
    std::filesystem::remove(outside);
}

}  // namespace
