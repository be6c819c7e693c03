// Talk files: one dialogue line per text line, "speaker,name,portrait,text 1,text 2".
#include <algorithm>
#include <climits>
#include <cwchar>
#include <string>

#include "boss/Talk_main.h"
#include "data/Boss_info.h"
#include "core/Finish_loading.h"
#include "core/m_ASync.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "core/Singleton.h"
#include "core/Text_line_file.h"

namespace {

constexpr int Field_count = 5;
constexpr int Field_width = 256;
constexpr int Read_width = 256;
// A file that keeps failing to read without reaching its end must not hold the game.
constexpr int Max_failed_reads = 1024;

// The leading number of a field, as the files write them ("-1", "99"); anything else reads 0 and
// values beyond the int range stop at its ends.
int Field_int(const wchar_t* s) {
    while (*s == L' ' || *s == L'\t') ++s;
    bool negative = false;
    if (*s == L'-' || *s == L'+') negative = *s++ == L'-';
    long long v = 0;
    for (; *s >= L'0' && *s <= L'9'; ++s) {
        v = v * 10 + (*s - L'0');
        if (v > static_cast<long long>(INT_MAX) + 1) break;
    }
    if (negative) v = -v;
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

template <std::size_t N>
bool Copy_field(std::array<wchar_t, N>& dst, const wchar_t* src) {
    Text_line_file::Copy_line(dst.data(), static_cast<int>(N), src);
    return std::wcslen(src) < N;
}

using Fields = std::array<std::array<wchar_t, Field_width>, Field_count>;

// Splits a line into the fields. A ',' followed by '@' stands for a ',' inside a field. Fields the
// line lacks keep what they held. A sixth field and beyond are dropped.
void Split_line(const wchar_t* text, Fields& fields) {
    int f = 0;
    int len = 0;
    auto end_field = [&] {
        if (f < Field_count) fields[static_cast<std::size_t>(f)][static_cast<std::size_t>(len)] = 0;
    };
    for (int i = 0; i < Read_width; ++i) {
        const wchar_t c = text[i];
        if (c == 0) break;
        if (c == L',' && i + 1 < Read_width && text[i + 1] == L'@') {
            ++i;
        } else if (c == L',') {
            end_field();
            ++f;
            len = 0;
            continue;
        }
        if (f < Field_count && len < Field_width - 1)
            fields[static_cast<std::size_t>(f)][static_cast<std::size_t>(len++)] = c;
    }
    end_field();
}

}  // namespace

const wchar_t* Talk_main::Group_key(int ship_type) {
    static constexpr const wchar_t* keys[5] = {L"Group_00", L"Group_03", L"Group_06", L"Group_09",
                                               L"Group_12"};
    if (ship_type < 0 || ship_type > 14) return nullptr;
    return keys[ship_type / 3];
}

std::wstring Talk_main::Talk_path(int boss_kind, int number, bool ending, const wchar_t* group,
                                  const wchar_t* boss) {
    wchar_t path[128];
    if (ending)
        std::swprintf(path, 128, L"text_dat/ed/ED_%ls_%02d.txt", group, number);
    else if (boss_kind == -1)
        std::swprintf(path, 128, L"text_dat/talk/talk_tutorial_%02d.txt", number);
    else
        std::swprintf(path, 128, L"text_dat/talk/talk_%ls_%ls_%d.txt", group, boss, number);
    return path;
}

void Talk_main::Set_talk_keys(int kind, int ship) {
    Boss_rec rec;
    Singleton<Boss_info>::Get().Copy_boss(&rec, kind);
    const std::wstring key = From_utf16(rec.key);
    Text_line_file::Copy_line(boss_key.data(), static_cast<int>(boss_key.size()), key.c_str());
    boss_kind = kind;
    if (const wchar_t* g = Group_key(ship))
        Text_line_file::Copy_line(group_key.data(), static_cast<int>(group_key.size()), g);
}

void Talk_main::Load_boss_portraits(int kind) {
    boss_kind = kind;
    // Each set replaces the one before: a set of another boss would otherwise be lost.
    Release_boss_portraits();
    Load_portrait_set(kind, boss_portraits);
    portraits_kind = kind;
}

void Talk_main::Load_portrait_set(int kind, std::array<int, Boss_pictures>& set) {
    const std::wstring key = Portrait_key(kind);
    for (int i = 0; i < Boss_pictures; ++i) set[static_cast<std::size_t>(i)] = Load_boss_portrait(key, i);
}

std::wstring Talk_main::Portrait_key(int kind) {
    Boss_rec rec;
    Singleton<Boss_info>::Get().Copy_boss(&rec, kind);
    return From_utf16(rec.key);
}

void Talk_main::Load_next_portraits(int kind) {
    Release_next_portraits();
    Load_portrait_set(kind, next_portraits);
    next_portraits_kind = kind;
}

int Talk_main::Load_boss_portrait(const std::wstring& key, int i) {
    wchar_t path[128];
    std::swprintf(path, 128, L"dat/img/talk/%ls_%02d.png", key.c_str(), i);
    return Gfx_Load_image(path, 0);
}

// The boss section loads its boss's set in the background while it is prepared, so that a talk
// starts without decoding 30 pictures on the game thread. Whatever is still loading is loaded again
// at once here, so the talk shows every picture from its first frame, as a set loaded now would.
void Talk_main::Finish_boss_portraits() {
    const std::wstring key = Portrait_key(portraits_kind);
    for (int i = 0; i < Boss_pictures; ++i)
        Finish_loading(boss_portraits[static_cast<std::size_t>(i)], [&] { return Load_boss_portrait(key, i); });
}

void Talk_main::Read_Talk_dat(int kind, int ship, int number, bool ending) {
    m_ASync& async = Singleton<m_ASync>::Get();
    const bool was_async = async.async_loading_on != 0;
    if (was_async) Sys_Set_async_load(0);

    boss_kind = kind;
    if (kind != -1) {
        if (portraits_kind != kind && next_portraits_kind == kind) {
            Release_boss_portraits();
            boss_portraits = next_portraits;
            portraits_kind = kind;
            next_portraits.fill(-1);
            next_portraits_kind = -1;
        }
        if (portraits_kind == kind)
            Finish_boss_portraits();
        else
            Load_boss_portraits(kind);
    }
    talk_number = number;
    Reset();
    if (kind != -1) Set_talk_keys(kind, ship);

    const std::wstring path = Talk_path(kind, number, ending, group_key.data(), boss_key.data());
    std::unique_ptr<Line_source> src = Open_text_file(path.c_str());
    if (!src) {
        Sys_Print_debug(L"Error:read-Talk_dat-[%s]\n", path.c_str());
    } else {
        Fields fields{};
        wchar_t buf[Read_width];
        int count = 0;
        int failures = 0;
        bool full_logged = false;
        while (!src->At_end() && failures < Max_failed_reads) {
            buf[0] = 0;
            if (src->Read_line(buf, Read_width) == -1) {
                ++failures;
                continue;
            }
            failures = 0;
            buf[Read_width - 1] = 0;
            if (buf[0] == L'/') continue;
            if (count >= Line_capacity) {
                if (!full_logged) Sys_Print_debug(L"Talk_main : 行数が多すぎます [%s]\n", path.c_str());
                full_logged = true;
                continue;
            }
            Split_line(buf, fields);
            if (count == 0 && fields[0][0] == 0xFEFF) Text_line_file::Drop_bom(fields[0].data(), Field_width);
            Talk_line& l = lines[static_cast<std::size_t>(count)];
            l.speaker = Field_int(fields[0].data());
            // Every field is copied even when an earlier one is too long, so each is its own statement.
            const bool name_fits = Copy_field(l.name, fields[1].data());
            const bool text1_fits = Copy_field(l.text1, fields[3].data());
            const bool text2_fits = Copy_field(l.text2, fields[4].data());
            if (!(name_fits && text1_fits && text2_fits))
                Sys_Print_debug(L"Talk_main : %d行目の文字列が長すぎます [%s]\n", count, path.c_str());
            l.portrait = Field_int(fields[2].data());
            const int pictures =
                l.speaker == 1 || l.speaker == 2 || l.speaker == 3 ? Boss_pictures : Player_pictures;
            if (l.portrait < 0 || l.portrait >= pictures)
                Sys_Print_debug(L"Talk_main : %d行目の立ち絵番号が範囲外です [%s]\n", count, path.c_str());
            ++count;
        }
        last_line = count - 1;
    }

    if (was_async) Sys_Set_async_load(1);
}
