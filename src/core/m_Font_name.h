#pragma once
// The font face names that the text-drawing parts pass to Fnt_Create, read once on first use.
#include <array>

#include "core/Singleton.h"
#include "core/Text_line_file.h"

class m_Font_name : public Singleton<m_Font_name> {
public:
    using Name = std::array<wchar_t, 64>;
    Name common{};           // general text
    Name music_text{};       // music-room text
    Name talk{};             // dialogue
    Name upgrade_name{};     // upgrade names
    Name spell_name{};       // spell-card names
    Name spell_name_prac{};  // spell-card names in practice

    m_Font_name();
    explicit m_Font_name(const Line_opener& open);
    void Load_names(const Line_opener& open = Open_text_file);
};
