// The source folders are layers: a file may include its own folder and the folders listed before it
// in src/layers.txt, never one listed after it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Reads one folder name per line; a name's position in the result is its layer, lowest first. A
// file that cannot be opened gives an empty list, which the size check in IncludesPointDown turns
// into a failure.
std::vector<std::string> layer_order(const fs::path& file) {
    std::vector<std::string> order;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        // The empty test comes first, so line[0] is read only when there is a character. Leading
        // blanks are not trimmed, so a comment needs its # in the first column.
        if (line.empty() || line[0] == '#') continue;
        order.push_back(line);
    }
    return order;
}

// The quoted path of an include line, or "" when the line is none.
std::string included_path(const std::string& line) {
    // Blanks may stand before and after the #, so "  #  include" counts too.
    std::size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') return "";
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) return "";
    const std::size_t open = line.find('"', i + 7);
    if (open == std::string::npos) return "";
    const std::size_t close = line.find('"', open + 1);
    if (close == std::string::npos) return "";
    // For #include "low/A.h" the quotes are at 9 and 17, so 7 characters from 10 on are taken:
    // low/A.h.
    return line.substr(open + 1, close - open - 1);
}

// Every include of the tree that points to a later layer, as "file:line: include".
std::vector<std::string> upward_includes(const fs::path& src, const std::vector<std::string>& order) {
    std::map<std::string, std::size_t> rank;
    for (std::size_t i = 0; i < order.size(); ++i) rank[order[i]] = i;
    std::vector<std::string> found;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const std::string ext = entry.path().extension().string();
        if (ext != ".h" && ext != ".cpp" && ext != ".inc") continue;
        const fs::path rel = fs::relative(entry.path(), src);
        // The first part of the relative path is the layer folder. A source lying directly in src
        // has its own file name there, so it is reported unless that name is listed.
        const auto own = rank.find(rel.begin()->string());
        if (own == rank.end()) {
            found.push_back(rel.string() + ": its folder is not in layers.txt");
            continue;
        }
        std::ifstream in(entry.path());
        std::string line;
        for (int n = 1; std::getline(in, line); ++n) {
            const std::string inc = included_path(line);
            const std::size_t slash = inc.find('/');
            // Skips lines that are no quoted include as well as includes without a folder.
            if (slash == std::string::npos) continue;
            const auto target = rank.find(inc.substr(0, slash));
            // Equal ranks pass, so a folder may include itself; a first folder that is not listed
            // is ignored. With {low, high}, low/A.h including high/B.h gives 1 > 0 and is
            // reported.
            if (target != rank.end() && target->second > own->second)
                found.push_back(rel.string() + ":" + std::to_string(n) + ": " + inc);
        }
    }
    return found;
}

}  // namespace

TEST(Layers, IncludesPointDown) {
    const fs::path src = GAME_SOURCE_DIR;
    const std::vector<std::string> order = layer_order(src / "layers.txt");
    ASSERT_GE(order.size(), 2u);
    // Also catches an unlisted folder that holds no source files, which upward_includes would not
    // notice.
    for (const auto& entry : fs::directory_iterator(src)) {
        if (!entry.is_directory()) continue;
        EXPECT_NE(std::find(order.begin(), order.end(), entry.path().filename().string()), order.end())
            << entry.path().filename() << " is not in layers.txt";
    }
    for (const std::string& f : upward_includes(src, order)) ADD_FAILURE() << f;
}

// The check itself: a tree with one include that points up and one that points down.
TEST(Layers, CheckNamesTheFileAndTheInclude) {
    const fs::path root = fs::temp_directory_path() / "layers_check_test";
    // Clears what an interrupted earlier run may have left, since extra files would change the
    // count.
    fs::remove_all(root);
    fs::create_directories(root / "low");
    fs::create_directories(root / "high");
    // The temporary stream closes at the end of the statement, so the text is on disk before the
    // scan.
    std::ofstream(root / "low" / "A.h") << "#pragma once\n  #  include \"high/B.h\"\n";
    std::ofstream(root / "high" / "B.h") << "#include \"low/A.h\"\n#include <vector>\n";
    const auto found = upward_includes(root, {"low", "high"});
    // Removed before the checks, because a failing ASSERT_EQ leaves the test at once.
    fs::remove_all(root);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0], "low/A.h:2: high/B.h");
}
