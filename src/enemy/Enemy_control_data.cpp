// The enemy tables: UTF-16 CSV files of one row of 21 fields per enemy.
#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <string>

#include "core/Load_Main.h"
#include "core/Random.h"
#include "core/m_ASync.h"
#include "enemy/Enemy_control.h"
#include "field/P_Bullet.h"
#include "platform/Fio.h"
#include "platform/Rnd.h"
#include "platform/Sys.h"

namespace {

constexpr int columns = 21;
constexpr std::size_t field_max = 63;  // a field buffer of 64 with its terminator
// A stage's table holds a few hundred enemies; every row is an object stepped each frame for the
// whole section, so a file of a hundred thousand rows would cost hundreds of megabytes and the
// frame rate. Reading stops here.
constexpr int rows_max = 4096;
constexpr int file_end = 0xFFFF;

bool is_space(char16_t c) { return c == u' ' || (c >= u'\t' && c <= u'\r'); }

// A bullet graphic is a row of the bullet sheets below the laser rows.
bool Bullet_graphic_ok(int graphic) {
    if (graphic < 0 || graphic >= 100) return false;
    for (const Bullet_sheet& sheet : Load_Main::Sheets())
        if (sheet.row == graphic) return true;
    return false;
}

int saturate(std::int64_t v) {
    return static_cast<int>(
        std::clamp<std::int64_t>(v, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

// Truncates toward zero, holding values beyond the int range at its ends.
int to_int(float v) {
    if (v >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (v <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

// Leading blanks, a sign and digits; reading stops at the first other character.
int read_int(const std::u16string& s) {
    std::size_t k = 0;
    while (k < s.size() && is_space(s[k])) ++k;
    bool negative = false;
    if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) negative = s[k++] == u'-';
    std::int64_t v = 0;
    for (; k < s.size() && s[k] >= u'0' && s[k] <= u'9'; ++k)
        v = std::min<std::int64_t>(v * 10 + (s[k] - u'0'), 1LL << 40);
    return saturate(negative ? -v : v);
}

// Leading blanks, a sign, digits with an optional point and exponent; anything else ends the number.
float read_real(const std::u16string& s) {
    std::size_t k = 0;
    while (k < s.size() && is_space(s[k])) ++k;
    bool negative = false;
    if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) negative = s[k++] == u'-';
    std::string text;
    const auto digits = [&] {
        bool any = false;
        for (; k < s.size() && s[k] >= u'0' && s[k] <= u'9'; ++k) {
            text.push_back(static_cast<char>(s[k]));
            any = true;
        }
        return any;
    };
    bool any = digits();
    if (k < s.size() && s[k] == u'.') {
        text.push_back('.');
        ++k;
        any = digits() || any;
    }
    if (!any) return 0.0f;
    if (k < s.size() && (s[k] == u'e' || s[k] == u'E')) {
        std::size_t back = k;
        std::string mark = "e";
        ++k;
        if (k < s.size() && (s[k] == u'+' || s[k] == u'-')) mark.push_back(static_cast<char>(s[k++]));
        if (k < s.size() && s[k] >= u'0' && s[k] <= u'9') {
            text += mark;
            digits();
        } else {
            k = back;
        }
    }
    double v = 0.0;
    const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
    if (r.ec != std::errc()) return 0.0f;
    constexpr double big = std::numeric_limits<float>::max();
    v = std::clamp(v, -big, big);
    return static_cast<float>(negative ? -v : v);
}

}  // namespace

void Enemy_control::Renew_bullets(int counters) { bullets = std::make_unique<E_Bullet>(play_rect, counters); }

bool Enemy_control::Load_Enemy_dat(int faction, int table_no, int offset, int stage, std::uint8_t unscaled) {
    m_ASync& async = Singleton<m_ASync>::Get();
    if (async.async_loading_on) Sys_Set_async_load(0);
    const auto restore = [&] {
        if (async.async_loading_on) Sys_Set_async_load(1);
    };
    const auto fail = [&](const wchar_t* message) {
        Sys_Print_debug(message);
        Renew_bullets(0);
        restore();
        return false;
    };

    // The offset is added to every level, and a level is a count of bullets: the same bound.
    level_offset = std::clamp(offset, -99, 99);
    if (level_offset != offset)
        Sys_Print_debug(L"Error:Load_Enemy_dat:level offset %d out of range\n", offset);
    bool random_shots = false, tougher = false, weaker = false, all_guarded = false;
    if (stage != -1) {
        random_shots = Has_event(6);
        tougher = Has_event(7);
        weaker = Has_event(8);
        all_guarded = Has_event(9);
        if (table_no > 15 || faction < 0 || faction > 2)
            return fail(L"Error:Load_Enemy_dat:敵データの派閥が異常です\n");
    }

    // No table of the game, the tutorial's included, is numbered below 0, and a negative number
    // would put a minus sign into the file name: it is refused as a missing table is, with the
    // same line and no file opened.
    if (table_no < 0) return fail(L"Error:Load_Enemy_dat\n");

    static constexpr const wchar_t* formats[3] = {L"dat/move_dat/e_move_kage_%02d.csv",
                                                  L"dat/move_dat/e_move_ten_%02d.csv",
                                                  L"dat/move_dat/e_move_solo_%02d.csv"};
    wchar_t path[64];
    std::swprintf(path, 64, stage == -1 ? L"dat/move_dat/e_move_tutorial_%02d.csv" : formats[faction],
                  table_no);
    const int h = Fio_Open(path, 0);
    if (h == 0 || h == -1) return fail(L"Error:Load_Enemy_dat\n");
    if (Fio_Size(path) == -1) {
        Sys_Close_handle(h);
        return fail(L"Error:Load_Enemy_dat\n");
    }
    for (int line = 0; line < 2; ++line) {
        for (int c = 0; c != u'\n';) {
            c = Fio_Read_char(h);
            if (c == file_end) {
                Sys_Close_handle(h);
                return fail(L"Error:Load_Enemy_dat\n");
            }
        }
    }

    const bool pending = async.loads_pending != 0;
    Enemy_rec* rec = nullptr;
    int column = 0;
    int row = 0;  // rows of this file, for the log
    bool overlong = false;
    std::u16string field;

    const auto fix = [&](const wchar_t* what) {
        Sys_Print_debug(L"Error:Load_Enemy_dat:row %d: %s out of range\n", row + 1, what);
    };
    const auto complete_row = [&] {
        Enemy_rec& e = *rec;
        // The table numbers come from the file: keep them within what the behaviour table and the
        // sprite sheets hold.
        const bool move_ok =
            (e.move_entry >= 0 && e.move_entry <= 120) || (e.move_entry >= 150 && e.move_entry <= 280);
        if (!move_ok) {
            fix(L"movement");
            e.move_entry = 116;
        }
        if (e.shot_type > 20) {
            fix(L"shot type");
            e.shot_type = -1;
        }
        if (e.sprite < 0 || e.sprite >= 12) {
            fix(L"sprite");
            e.sprite = 0;
        }
        // The bullet picture and colour index the bullet sheets: a graphic without a sheet takes one
        // of eight colours, a colour past the sheets' twelve the nearest one.
        if (!Bullet_graphic_ok(e.bullet_graphic)) {
            fix(L"bullet graphic");
            e.bullet_graphic = 3;
        }
        if (e.bullet_colour < 0 || e.bullet_colour >= Load_Main::Colours) {
            fix(L"bullet colour");
            e.bullet_colour = std::clamp(e.bullet_colour, 0, Load_Main::Colours - 1);
        }
        // A level is also a count of bullets in one volley.
        if (e.level < -99 || e.level > 99) {
            fix(L"level");
            e.level = std::clamp(e.level, -99, 99);
        }
        e.state = 0;
        e.shot_frame = 0;
        e.vel->x = e.vel->y = 0.0f;
        e.anim_row = 1;
        e.work_d2 = e.work_d3 = e.work_d4 = 0.0;
        e.frame = 0;
        e.drain = 0;
        e.no_shot = 0;
        e.max_hp = e.hp;
        e.self_index = Enemy_count() - 1;
        e.grace = 60;
        e.radius = radius_by_sprite[static_cast<std::size_t>(e.sprite)];
        rec = nullptr;
        ++row;
    };
    const auto scaled_hp = [&](int read) {
        int v = read;
        if (tougher)
            v = to_int(static_cast<float>(v) * 1.25f);
        else if (weaker)
            v = to_int(static_cast<float>(v) * 0.75f);
        v = saturate(static_cast<std::int64_t>(v) * 500);
        if (!unscaled) {
            if (stage == 7)
                v = to_int(static_cast<float>(v));
            else
                v = to_int(static_cast<float>(v) * (static_cast<float>(stage - 1) * 0.1f + 0.5f));
        }
        if (difficulty == 5) v = saturate(static_cast<std::int64_t>(v) * 2);
        return v;
    };
    const auto store = [&] {
        if (column == 0) {
            enemies.push_back(std::make_unique<Enemy_rec>());
            rec = enemies.back().get();
            rec->radius = 0.0f;
        }
        Enemy_rec& e = *rec;
        switch (column) {
            case 0:
                e.appear_frame = read_int(field);
                break;
            case 1:
                e.move_entry = read_int(field);
                break;
            case 2:
                e.sprite = read_int(field);
                break;
            case 3:
                e.pos->x =
                    field == u"\"RAND\"" ? Rand_sym_float(play_w / 2 - 50) + play_w / 2 : read_real(field);
                break;
            case 4:
                e.pos->y =
                    field == u"\"RAND\"" ? Rand_sym_float(play_h / 2 - 50) + play_h / 2 : read_real(field);
                break;
            case 5:
                e.hp = scaled_hp(read_int(field));
                break;
            case 6:
                e.speed = read_real(field);
                break;
            case 7:
                e.move_param = read_int(field);
                break;
            case 8:
                e.guarded = (all_guarded || field != u"FALSE") ? 1 : 0;
                break;
            case 9:
                if (random_shots)
                    e.shot_type = random_shot_types.at(static_cast<std::size_t>(pending ? 0 : Rnd_Get(10)));
                else
                    e.shot_type = read_int(field);
                break;
            case 10:
                e.level = read_int(field);
                break;
            case 11:
                e.shot_start = read_int(field);
                break;
            case 12:
                e.bullet_graphic = read_int(field);
                break;
            case 13:
                e.bullet_colour = read_int(field);
                break;
            case 14:
                e.spare_param = static_cast<float>(read_int(field));
                break;
            default:
                e.drops[static_cast<std::size_t>(column - 15)] = read_int(field);
                break;
        }
        if (column == columns - 1) complete_row();
        column = (column + 1) % columns;
        field.clear();
    };

    bool end_mark = false;
    bool capped = false;
    for (;;) {
        const int c = Fio_Read_char(h);
        if (c == file_end) break;
        if (c == u'@') {
            end_mark = true;
            break;
        }
        if (c == u'/') {
            // The rest of the line is a comment, and what the field held so far goes with it.
            field.clear();
            int k = 0;
            while (k != u'\n' && k != file_end) k = Fio_Read_char(h);
            if (k == file_end) break;
            continue;
        }
        if (c == u',' || c == u'\n') {
            if (column == 0 && row >= rows_max) {
                Sys_Print_debug(L"Error:Load_Enemy_dat:%s: more than %d rows, reading stopped at row %d\n", path,
                                rows_max, row + 1);
                capped = true;
                field.clear();
                break;
            }
            store();
            continue;
        }
        if (field.size() < field_max)
            field.push_back(static_cast<char16_t>(c));
        else
            overlong = true;
    }
    Sys_Close_handle(h);

    if (overlong) Sys_Print_debug(L"Error:Load_Enemy_dat:fields longer than 63 characters were cut short\n");
    // A row the end left unfinished would go live half made: it is dropped.
    if (rec != nullptr || !field.empty()) {
        Sys_Print_debug(L"Error:Load_Enemy_dat:row %d is incomplete and was dropped\n", row + 1);
        if (rec != nullptr) enemies.pop_back();
    }
    Renew_bullets(Enemy_count());
    restore();
    if (!end_mark) {
        if (!capped) Sys_Print_debug(L"Error:Load_Enemy_dat:the table has no end mark\n");
        return false;
    }
    return true;
}
