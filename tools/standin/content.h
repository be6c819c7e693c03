#pragma once
// Texts, enemy tables and models for the stand-in data.
#include <string>
#include <vector>

namespace standin {

// UTF-16LE with a BOM, LF line ends (the game's readers take both LF and CRLF).
std::string Utf16_lines(const std::vector<std::string>& lines);

// A talk file: line 0 is data (a BOM before it never makes it a comment), speakers rotate through
// the player's three and the boss, each line says where it is.
std::string Talk_file(const std::string& title, int lines);

// Enemy table n (1-15) of faction 0 or 1; 0 and the solo tables copy the scheme; the tutorial
// tables are one wave each.
std::string Enemy_table(int faction, int n);
std::string Tutorial_table(int n);

// Untextured models in Metasequoia text: a ground with blocks, a box figure, a coin.
std::string Scenery_model(int seed);
std::string Figure_model();
std::string Coin_model();

}  // namespace standin
