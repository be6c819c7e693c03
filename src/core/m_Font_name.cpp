/*
 * Fills each font name from its own text file while the object is being built, so the names are
 * ready as soon as the singleton is first reached. The names are independent: one that cannot be
 * opened stays as it was.
 */
#include "core/m_Font_name.h"

m_Font_name::m_Font_name() : m_Font_name(Line_opener(Open_text_file)) {}

m_Font_name::m_Font_name(const Line_opener& open) { Load_names(open); }

void m_Font_name::Load_names(const Line_opener& open) {
    Text_line_file::Read_first_line(L"text_dat/Font_name/common.txt", common, open);
    Text_line_file::Read_first_line(L"text_dat/Font_name/music_text.txt", music_text, open);
    Text_line_file::Read_first_line(L"text_dat/Font_name/talk.txt", talk, open);
    Text_line_file::Read_first_line(L"text_dat/Font_name/upgrade_name.txt", upgrade_name, open);
    Text_line_file::Read_first_line(L"text_dat/Font_name/spell_name.txt", spell_name, open);
    Text_line_file::Read_first_line(L"text_dat/Font_name/spell_name_prac.txt", spell_name_prac, open);
}
