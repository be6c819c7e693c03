#pragma once
// The path table of the stand-in data: every file of the game folder with the code that makes it.
// Paths, grids, keys and counts come from the game's own tables wherever the game has one; the rows
// for files no code reads yet carry the ranges chosen here (see the comments at each row).
#include <functional>
#include <string>
#include <vector>

namespace standin {

struct Job {
    std::string path;  // relative to the game folder, '/'-separated
    std::function<std::string()> make;
};

std::vector<Job> Inventory();
// The texts the game's cast service reads (names and spell-card names): the generator lets the
// service read them before it runs the game code that asks the cast for keys.
std::vector<Job> Cast_texts();

}  // namespace standin
