// Every stand-in text where its screen draws it: read from the generated file at its reader's
// buffer, formatted with the values the screen gives, drawn with the real font at the screen's place,
// its ink stays inside the box or panel it belongs to and clear of what the screen draws over it.
// The pictures that carry words are held the same way. One row per text; places are the screens' own
// (each screen at rest, strip offsets 0).
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "data/Boss_info.h"
#include "menus/Menu_common.h"
#include "menus/STAFF_main.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "platform/Test_control.h"
#include "platform/detail/Raster.h"
#include "play/Screen_text.h"

namespace {

namespace fs = std::filesystem;

struct Rect {
    int x0, y0, x1, y1;  // x0, y0 inclusive; x1, y1 exclusive, as the boxes are drawn
};

std::string Show(const Rect& r) {
    std::ostringstream s;
    s << "(" << r.x0 << ", " << r.y0 << ")-(" << r.x1 << ", " << r.y1 << ")";
    return s.str();
}

bool Meets(const Rect& a, const Rect& b) { return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1; }

// Not past the box's edge (a glyph's edge may lie on its outline).
bool Inside(const Rect& ink, const Rect& box) {
    return ink.x0 >= box.x0 && ink.y0 >= box.y0 && ink.x1 <= box.x1 && ink.y1 <= box.y1;
}

// The lines of a generated UTF-16 text file.
std::vector<std::wstring> Lines_of(const std::string& rel) {
    std::ifstream in(fs::path(GAME_STANDIN_DIR) / rel, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::wstring> lines(1);
    for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
        const wchar_t c =
            static_cast<wchar_t>(static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8));
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back().push_back(c);
    }
    return lines;
}

std::string Key(std::size_t kind) {
    std::string k;
    for (char16_t c : Singleton<Boss_info>::Get().bosses[kind].key)
        if (c != 0) k.push_back(static_cast<char>(c));
        else break;
    return k;
}

std::string Two(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

struct Font {
    const char* face;  // "" the face the game names in its font files; nullptr the default face
    int size, thickness, type;
};
constexpr Font Default_font{nullptr, -1, 0, 0};  // the font handle -1

// How a line's values are put in: by the menus' formatter, or by the board's.
enum class Fill { Menu, Board };

// Where (x, y) puts the text: its left end; its centre line (the run's menus, the cursor's line
// between brackets 15 pixels left and 10 right); its right end (the spell-card banner).
enum class Place { Left, Centred, Bracketed, Right };

struct Text_row {
    const char* what;
    std::string file;
    int line;
    int buffer;  // the reader's buffer: it keeps buffer - 1 characters
    Font font;
    int x, y;
    Rect box;
    std::vector<Rect> clear = {};  // what the screen draws over the text, or beside it in its own place
    std::vector<int> values = {};  // the values the screen formats into it (the widest it shows)
    Fill fill = Fill::Menu;
    Place place = Place::Left;
    std::wstring arg = L"";  // a text the screen puts in before the values
    int field = -1;          // a field of a comma-separated line (the talks), -1 the whole line
};

constexpr std::uint32_t Ground = 0xFF808080u;

// The ink of a text drawn at (x, y): every back-buffer pixel that is no longer the ground.
Rect Ink_of(const Font& f, int x, int y, const std::wstring& text, const std::wstring& face,
           Place place = Place::Left) {
    plat::draw_state() = plat::Draw_state{};
    auto& b = plat::back_buffer();
    std::fill(b.px.begin(), b.px.end(), Ground);
    int font = -1;
    if (f.size > 0) font = Fnt_Create(f.face == nullptr ? nullptr : face.c_str(), f.size, f.thickness, f.type);
    const int w = screen_text::Width(font, text);
    if (place == Place::Centred || place == Place::Bracketed) x -= w / 2;
    if (place == Place::Right) x -= w;
    // Drawn where the whole of it lands on the buffer and measured back at its own place: ink past
    // the screen's edge is clipped away, and a line cut there would seem to fit.
    const int left = place == Place::Bracketed ? x - 15 : x, right = place == Place::Bracketed ? x + w + 25 : x + w;
    const int dx = left < 20 ? 20 - left : (right > b.w - 20 ? b.w - 20 - right : 0);
    const int dy = y < 20 ? 20 - y : (y > b.h - 60 ? b.h - 60 - y : 0);
    Fnt_Draw_text(x + dx, y + dy, 0xFFFFFF, font, text.c_str());
    if (place == Place::Bracketed) {
        Fnt_Draw_text(x + dx - 15, y + dy, 0xFFFFFF, font, L"[");
        Fnt_Draw_text(x + dx + w + 10, y + dy, 0xFFFFFF, font, L"]");
    }
    if (font != -1) Sys_Delete_handle(font);
    const std::vector<std::uint32_t>& shown = test_control::Frame_pixels();  // after every queued draw
    Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int py = 0; py < b.h; ++py)
        for (int px = 0; px < b.w; ++px) {
            if (shown[static_cast<std::size_t>(py) * b.w + px] == Ground) continue;
            r.x0 = std::min(r.x0, px - dx);
            r.y0 = std::min(r.y0, py - dy);
            r.x1 = std::max(r.x1, px + 1 - dx);
            r.y1 = std::max(r.y1, py + 1 - dy);
        }
    std::fill(b.px.begin(), b.px.end(), 0xFF000000u);
    return r;
}

// The painted part of a picture drawn at (x, y): every pixel not fully transparent.
Rect Painted(const std::string& file, int x, int y, int* w = nullptr, int* h = nullptr) {
    SDL_Surface* loaded = IMG_Load((fs::path(GAME_STANDIN_DIR) / file).string().c_str());
    if (loaded == nullptr) return {0, 0, 0, 0};
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int py = 0; py < s->h; ++py)
        for (int px = 0; px < s->w; ++px) {
            const std::uint32_t p =
                reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + py * s->pitch)[px];
            if ((p >> 24) == 0) continue;
            r.x0 = std::min(r.x0, x + px);
            r.y0 = std::min(r.y0, y + py);
            r.x1 = std::max(r.x1, x + px + 1);
            r.y1 = std::max(r.y1, y + py + 1);
        }
    if (w != nullptr) *w = s->w;
    if (h != nullptr) *h = s->h;
    SDL_FreeSurface(s);
    return r;
}

bool Blank(const std::wstring& s) { return s.find_first_not_of(L' ') == std::wstring::npos; }

// Field n of a comma-separated line; -1 the whole line.
std::wstring Field(const std::wstring& line, int n) {
    if (n < 0) return line;
    std::size_t from = 0;
    for (int i = 0; i < n; ++i) {
        from = line.find(L',', from);
        if (from == std::wstring::npos) return L"";
        ++from;
    }
    return line.substr(from, line.find(L',', from) - from);
}

// Of the generated files of a folder whose names begin so, the one whose field is longest in any
// line (the widest a screen shows of them all).
std::pair<std::string, int> Longest(const std::string& folder, const std::string& begins, int field) {
    std::pair<std::string, int> best;
    std::size_t most = 0;
    for (const auto& e : fs::directory_iterator(fs::path(GAME_STANDIN_DIR) / folder)) {
        const std::string name = e.path().filename().string();
        if (name.rfind(begins, 0) != 0) continue;
        const std::vector<std::wstring> lines = Lines_of(folder + "/" + name);
        for (std::size_t i = 0; i < lines.size(); ++i)
            if (Field(lines[i], field).size() > most) {
                most = Field(lines[i], field).size();
                best = {folder + "/" + name, static_cast<int>(i)};
            }
    }
    return best;
}

// The outlines of the route map's cells with the map at rest (its scroll a whole number of cells):
// rows 25 pixels apart upwards from y 90, 1, 3, 5, 7, 9, 11 cells 25 apart centred on x 60, then one.
std::vector<Rect> Route_cell_outlines() {
    std::vector<Rect> out;
    for (int row = 0; row < 12; ++row) {
        const int cells = row < 6 ? 2 * row + 1 : 1, y = 90 - 25 * row;
        for (int c = 0; c < cells; ++c) {
            const int x = 50 + (c - cells / 2) * 25;
            out.push_back({x, y, x + 20, y + 1});
            out.push_back({x, y + 19, x + 20, y + 20});
            out.push_back({x, y, x + 1, y + 20});
            out.push_back({x + 19, y, x + 20, y + 20});
        }
    }
    return out;
}

std::vector<Text_row> Text_rows() {
    std::vector<Text_row> rows;
    const Font mode{"", 16, 1, 3}, ship_help{"", 12, 1, 3};
    // The mode page: the shown mode's name and what it does, in the help box under the rows.
    for (int m = 0; m < 4; ++m)
        for (int line = 0; line < 2; ++line)
            rows.push_back({"mode help", "text_dat/top_start/sel_mode_0" + std::to_string(m) + ".txt", line, 64, mode,
                            90, 380 + 20 * line, {70, 375, 570, 420}});
    // The ship page: the help line left of the ship panel, under the upgrade button's 80 x 24
    // picture centred on (45, 450), drawn after it; the six stat names over their bars; each ship's seven lines in
    // the text panel.
    int button_w = 0, button_h = 0;
    Painted("dat/img/op/upgrade_button.png", 0, 0, &button_w, &button_h);
    rows.push_back({"ship page help", "text_dat/jiki_select/text_etc.txt", 2, 64, ship_help, 7, 461, {0, 0, 250, 480},
                    {Painted("dat/img/op/upgrade_button.png", 45 - button_w / 2, 450 - button_h / 2)}});
    for (int r = 0; r < 6; ++r)
        rows.push_back({"stat name", "text_dat/jiki_select/capa_text.txt", r + 1, 64, mode, 260, 100 + 35 * r,
                        {250, 95, 630, 470}, {{270, 120 + 35 * r, 620, 127 + 35 * r}}});
    for (int k = 0; k < 7; ++k)
        rows.push_back({"ship text", "text_dat/jiki_select/jiki_Chara_00.txt", k, 64, mode, 260, 316 + 20 * k,
                        {260, 310, 620, 460}});
    // Each ship's own first line, its name and sub-name.
    for (int s = 1; s <= 14; ++s)
        rows.push_back({"ship name line", "text_dat/jiki_select/jiki_Chara_" + Two(s) + ".txt", 0, 64, mode, 260, 316,
                        {260, 310, 620, 460}});
    // The settings, page 1: the rows in their panel, each volume left of its bar (drawn after it);
    // "off" in place of an empty bar. Page 2: the pad rows, the heading, the help line.
    const Font row{"", 20, 2, 3}, help{"", 16, 5, 2};
    const std::string config = "text_dat/config/etc_text.txt";
    const Rect panel{30, 60, 610, 320};
    rows.push_back({"music volume", config, 0, 128, row, 100, 100, panel, {{270, 105, 470, 115}}, {100}});
    rows.push_back({"effect volume", config, 1, 128, row, 100, 130, panel, {{270, 140, 470, 150}}, {100}});
    for (int line : {2, 3, 4, 5, 6, 7})
        rows.push_back({"setting row", config, line, 128, row, 100, 160 + 30 * ((line - 2) / 2), panel});
    rows.push_back({"pad row", config, 8, 128, row, 100, 250, panel});
    rows.push_back({"save row", config, 17, 128, row, 100, 280, panel});
    rows.push_back({"volume off", config, 16, 128, row, 290, 100, panel});
    rows.push_back({"pad heading", config, 8, 128, row, 300, 45, {290, 40, 530, 70}});
    for (int i = 0; i < 4; ++i)
        rows.push_back({"pad button", config, 10 + i, 128, row, 200, 160 + 30 * i, {150, 130, 530, 350}, {}, {12}});
    rows.push_back({"pad reset", config, 14, 128, row, 200, 280, {150, 130, 530, 350}});
    rows.push_back({"pad back", config, 15, 128, row, 200, 310, {150, 130, 530, 350}});
    rows.push_back({"pad help", config, 9, 128, help, 120, 422, {100, 415, 620, 445}});
    // The music room: the status right in the list's cursor band, to the screen's right edge; a
    // track's title in the panel's title band and its lines 1-4 under it; the not-heard notice's
    // lines 0-4 in the same places.
    rows.push_back({"music status", "text_dat/music/bgm_text_etc.txt", 0, 64, Default_font, 500, 92, {0, 90, 640, 110}});
    rows.push_back({"music status", "text_dat/music/bgm_text_etc.txt", 2, 64, Default_font, 500, 92, {0, 90, 640, 110}});
    const Font title{"", 20, 2, 2}, music{"", 16, 5, 2};
    rows.push_back({"track title", "text_dat/music/bgm_text_STAGE_00.txt", 0, 128, title, 180, 140, {170, 130, 635, 170}});
    for (int j = 1; j <= 4; ++j)
        rows.push_back({"track text", "text_dat/music/bgm_text_STAGE_00.txt", j, 128, music, 180, 160 + 20 * j,
                        {170, 169, 635, 480}});
    for (int j = 0; j <= 4; ++j)
        rows.push_back({"not heard", "text_dat/music/bgm_text_lock.txt", j, 128, music, 180, 160 + 20 * j,
                        {170, 169, 635, 480}});
    // The replay room's save page: the question and its answers side by side, the slot heading, the
    // name entry's heading and its delete and finish cells side by side, the notice.
    const Font large{"", 26, 6, 3}, small{"", 16, 6, 3};
    const std::string replay = "text_dat/replay/replay_etc.txt";
    const Rect question{90, 90, 550, 200};
    rows.push_back({"save question", replay, 0, 64, large, 100, 100, question});
    rows.push_back({"overwrite question", replay, 4, 64, large, 120, 100, question});
    rows.push_back({"yes", replay, 1, 64, large, 200, 150, question, {{300, 150, 550, 180}}});
    rows.push_back({"no", replay, 2, 64, large, 300, 150, question});
    rows.push_back({"slot heading", replay, 3, 64, large, 20, 20, {0, 0, 640, 95}});
    rows.push_back({"name heading", replay, 5, 64, large, 20, 50, {20, 50, 600, 80}});
    rows.push_back({"delete cell", replay, 6, 64, small, 560, 210, {20, 150, 600, 250}, {{578, 210, 600, 240}}});
    rows.push_back({"finish cell", replay, 7, 64, small, 578, 210, {20, 150, 600, 250}});
    rows.push_back({"notice", replay, 8, 64, large, 50, 150, {20, 120, 620, 300}});
    rows.push_back({"notice", replay, 9, 64, large, 180, 190, {20, 120, 620, 300}});
    rows.push_back({"notice", replay, 10, 64, small, 200, 240, {20, 120, 620, 300}});
    // The upgrade page's information panel, (280, 180)-(630, 450), with its money band from y 430:
    // a kind's and a skill's line j at y 195 + 20 j (line 0, the title, stands above the panel's
    // rule), the locked notice's at 220 + 20 j.
    const Font info{"", 16, 5, 2};
    for (const auto& [file, first, y0] :
         {std::tuple{"text_dat/upgrade/upgrade_" + Key(0) + ".txt", 1, 195},
          std::tuple{"text_dat/upgrade/skill_" + Key(0) + "_00.txt", 1, 195},
          std::tuple{std::string("text_dat/upgrade/lock_skill.txt"), 0, 220}})
        for (int j = first; j < 20; ++j)
            rows.push_back({"upgrade panel", file, j, 128, info, 285, y0 + 20 * j, {280, 180, 630, 430}});
    // The board: the top strip's label left of the earned points (nine digits of num_04 at 0.8,
    // centred from x 627 leftwards 10 apart, a gap every three: the last centre 543); the route map's
    // format, with the widest values a run gives (stage 7, section 20), clear of the cells' outlines.
    const Font board_12{nullptr, 12, 6, 2}, board_14{nullptr, 14, 6, 2};
    rows.push_back({"earned label", "text_dat/game/osake_text.txt", 0, 128, board_12, 465, 4, {460, -1, 640, 18},
                    {{536, 0, 640, 18}}, {}, Fill::Board});
    rows.push_back({"route map stage", "text_dat/game/stage_text.txt", 0, 128, board_14, 12, 22, {10, 20, 110, 120},
                    Route_cell_outlines(), {7, 20}, Fill::Board});
    // The run's menus, centred in the play area (120, 20)-(520, 460) from y 140, 20 apart, in the
    // run's 18-pixel font; the choice under the cursor between brackets. The practice's end draws its
    // YES / NO row at (270, 192) under its two lines.
    const Font run_menu{"", 18, 4, 3};
    const Rect play{120, 20, 520, 460};
    struct Menu_file {
        const char* stem;
        std::vector<int> choices;
    };
    for (const Menu_file& m : std::vector<Menu_file>{{"stop_text_00", {0, 1, 2, 3}},
                                                     {"stop_text_01", {2, 3}},
                                                     {"stop_text_02", {4, 5}},
                                                     {"stop_text_03", {2, 3}},
                                                     {"gameover_text_00", {6, 7}},
                                                     {"gameover_text_01", {}},
                                                     {"gameover_text_02", {}},
                                                     {"gameover_text_03", {}},
                                                     {"gameover_text_04", {4, 5}},
                                                     {"gameover_text_05", {}},
                                                     {"gameover_text_06", {2, 3}},
                                                     {"end_stage_00", {}},
                                                     {"end_practice_00", {}},
                                                     {"replay_00", {}}})
        for (int k = 0; k < 12; ++k) {
            const bool choice = std::find(m.choices.begin(), m.choices.end(), k) != m.choices.end();
            Text_row r{"run menu", std::string("text_dat/game/") + m.stem + ".txt", k, 64, run_menu, 320, 140 + 20 * k,
                       play};
            if (std::string(m.stem) == "end_practice_00") r.clear = {{270, 192, 400, 212}};
            r.fill = Fill::Board;
            r.place = choice ? Place::Bracketed : Place::Centred;
            rows.push_back(r);
        }
    // A talk's board, (125, 370)-(515, 440) over the play area's foot: the speaker's name in its top
    // band to y 390, the two text lines under it. The longest name and lines of every talk.
    const Font talk_name{"", 14, 9, 3}, talk_text{"", 14, 6, 3};
    for (const auto& [field, font, y, top] : {std::tuple{1, talk_name, 372, 370}, std::tuple{3, talk_text, 397, 390},
                                              std::tuple{4, talk_text, 416, 390}}) {
        const auto [file, line] = Longest("text_dat/talk", "talk_", field);
        Text_row r{"talk", file, line, field == 1 ? 64 : 128, font, 128, y, {125, top, 515, top == 370 ? 390 : 440}};
        r.field = field;
        rows.push_back(r);
    }
    // A spell card's name at rest: in the 14-pixel font, ending at x 510, 7 above the banner
    // picture's centre line, inside that 256 x 32 picture at (400, 404) and the play area.
    const std::string spell = Longest("text_dat/spell_name", "", -1).first;
    for (int d = 0; d < 6; ++d) {
        Text_row r{"spell name", spell, d, 128, {"", 14, 9, 3}, 510, 397, {272, 388, 520, 420}};
        r.place = Place::Right;
        rows.push_back(r);
    }
    // The achievement room's lower panel, (5, 370)-(635, 475): the name, the goal, the unlocked line.
    const Font achi{"", 16, 5, 2};
    for (int i = 0; i < 30; ++i)
        for (int j = 0; j < 3; ++j)
            rows.push_back({"achievement", "text_dat/achi/achievement_" + Two(i) + ".txt", j, 128, achi, 15,
                            380 + 30 * j, {5, 370, 635, 475}});
    rows.push_back({"locked achievement", "text_dat/achi/achievement_etc.txt", 1, 128, achi, 15, 380, {5, 370, 635, 475}});
    // The practice pages. The hint box (20, 435)-(530, 460); the enemy list's two columns of rows
    // "label row" in the list panel, each in its half, right of its cursor arrow; the level window;
    // the ship windows' titles above their rule; the phase table's heads and its last row; the boss
    // page's labels left of the body panel; the foot help right of the upgrade button.
    const std::string prac = "text_dat/practice/";
    for (int line : {2, 3})
        rows.push_back({"practice hint", prac + "prac_etc_0" + std::to_string(line) + ".txt", 1, 64, Default_font, 25,
                        440, {20, 435, 530, 460}});
    for (int col = 0; col < 2; ++col) {
        const std::vector<std::wstring> label = Lines_of(prac + "enemy_0" + std::to_string(col) + ".txt");
        Text_row r{"enemy row", prac + "enemy_02.txt", 1, 64, Default_font, 150 + 200 * col, 400,
                   {120 + 200 * col + 26, 80, 320 + 200 * col, 430}, {}, {15}};
        r.arg = label.at(1);
        rows.push_back(r);
    }
    rows.push_back({"enemy level", prac + "enemy_06.txt", 1, 64, Default_font, 110, 110, {100, 100, 350, 130}});
    for (const auto& [file, x, y, box] :
         {std::tuple{"jiki_00.txt", 50, 60, Rect{45, 50, 145, 80}}, std::tuple{"jiki_01.txt", 150, 60, Rect{145, 50, 245, 80}},
          std::tuple{"jiki_01.txt", 250, 100, Rect{245, 90, 470, 120}},
          std::tuple{"jiki_02.txt", 250, 60, Rect{245, 50, 470, 80}}, std::tuple{"jiki_02.txt", 350, 150, Rect{345, 140, 570, 170}}})
        rows.push_back({"practice ship title", prac + file, 1, 64, Default_font, x, y, box});
    rows.push_back({"phase head", prac + "prac_etc_04.txt", 1, 64, Default_font, 17, 15, {10, 5, 110, 40}});
    rows.push_back({"captures head", prac + "prac_etc_06.txt", 1, 64, Default_font, 165, 15, {150, 5, 440, 40}});
    rows.push_back({"all phases", prac + "prac_etc_05.txt", 1, 64, {"", 16, 5, 2}, 35, 45, {10, 40, 150, 66}});
    for (const auto& [line, y] : {std::pair{0, 115}, std::pair{1, 155}})
        rows.push_back({"boss label", prac + "prac_etc_0" + std::to_string(line) + ".txt", 1, 64, Default_font, 15, y,
                        {10, 110, 250, 470}});
    rows.push_back({"practice foot help", prac + "prac_etc_07.txt", 1, 64, {"", 13, 5, 2}, 7, 461, {5, 459, 260, 479},
                    {Painted("dat/img/op/upgrade_button.png", 45 - button_w / 2, 450 - button_h / 2)}});
    // The boss page's head lines at x 15 (line 1 is not shown), its body in the 13-pixel font in
    // the body panel.
    for (int line : {0, 2, 3, 4})
        rows.push_back({"boss head", prac + "boss/boss_" + Key(0) + ".txt", line, 128, Default_font, 15,
                        line == 0 ? 45 : 135 + 20 * (line - 2) + (line > 2 ? 20 : 0),
                        line == 0 ? Rect{10, 40, 630, 63} : Rect{10, 110, 250, 470}});
    for (int j = 0; j < 15; ++j)
        rows.push_back({"boss body", prac + "boss/boss_" + Key(0) + ".txt", 5 + j, 128, {"", 13, 5, 2}, 255, 110 + 20 * j,
                        {250, 110, 630, 470}});
    // The score screen: the three ship panels' titles (225 wide from x 45, 195, 345, over each
    // other left to right; with groups the short panels at (245, 90) and (345, 140)); the table's
    // foot line; the name entry's line; the rank-out line.
    const std::string result = "text_dat/result/result_etc.txt";
    rows.push_back({"ship panel title", result, 0, 64, Default_font, 50, 60, {45, 50, 270, 80}, {{195, 50, 420, 410}}});
    rows.push_back({"ship panel title", result, 1, 64, Default_font, 200, 60, {195, 50, 420, 80}, {{345, 50, 570, 410}}});
    rows.push_back({"ship panel title", result, 2, 64, Default_font, 350, 60, {345, 50, 570, 80}});
    rows.push_back({"short panel title", result, 1, 64, Default_font, 250, 100, {245, 90, 470, 120}, {{345, 140, 570, 290}}});
    rows.push_back({"short panel title", result, 2, 64, Default_font, 350, 150, {345, 140, 570, 170}});
    rows.push_back({"score table help", result, 3, 64, Default_font, 20, 460, {15, 455, 625, 480}});
    rows.push_back({"name entry help", result, 4, 64, Default_font, 55, 440, {50, 435, 590, 460}});
    rows.push_back({"rank out", result, 5, 64, Default_font, 150, 400, {100, 395, 540, 420}});
    // The ship page's pick panels: each title above its rule, the second pick's clear of the third
    // pick's panel drawn over it (free pairing), or in the short panels of a group. The titles name
    // their page's keys: under the third pick's panel the second's keys are no longer the page's.
    const std::string picks = "text_dat/jiki_select/text_etc.txt";
    const Font f16{"", 16, 1, 3};
    rows.push_back({"pick title", picks, 0, 64, f16, 50, 20, {45, 10, 270, 40}});
    rows.push_back({"pick title", picks, 0, 64, f16, 50, 150, {45, 140, 270, 170}});
    rows.push_back({"pick title", picks, 1, 64, f16, 180, 20, {174, 10, 445, 40}});
    rows.push_back({"pick title", picks, 1, 64, f16, 180, 180, {174, 170, 450, 200}});
    // The pick lists' names (the ships' and the casts'), right of the star, in the short panel.
    for (const auto& [file, line] : {Longest("text_dat/jiki_name", "", -1)})
        rows.push_back({"pick name", file, line, 32, f16, 70, 190, {45, 140, 270, 290}});
    // The upgrade cards (250 x 420, title band to y 25) in their own picture: the titles, the level
    // card's lines from x 80, the skill card's two lines a skill from x 40 and 30; the information
    // panel's kind lines; the foot: the total left of the money label, the label left of the money,
    // and the help band (10, 450)-(630, 470).
    const std::string up = "text_dat/upgrade/";
    for (int j = 0; j < 3; ++j)
        rows.push_back({"card title", up + "etc_text.txt", j, 128, Default_font, 20, 5, {1, 1, 248, 25}});
    for (const auto& [j, y, v] : {std::tuple{0, 30, 100}, std::tuple{1, 50, 100}, std::tuple{2, 70, -1},
                                  std::tuple{3, 90, 100}, std::tuple{4, 90, -1}, std::tuple{5, 115, -1}}) {
        Text_row r{"level card", up + "explan_upgrade.txt", j, 128, Default_font, 80, y, {1, 25, 248, 418}};
        if (v >= 0) r.values = {v};
        rows.push_back(r);
    }
    rows.push_back({"skill head", up + "explan_skill.txt", 0, 128, Default_font, 40, 120, {1, 25, 248, 418}, {}, {2}});
    for (int j : {1, 2, 4})
        rows.push_back({"skill state", up + "explan_skill.txt", j, 128, Default_font, 40, 140, {1, 25, 248, 418}});
    rows.push_back({"skill price", up + "explan_skill.txt", 3, 128, Default_font, 30, 140, {1, 25, 248, 418}, {},
                    {999, 999, 999}});
    for (int j = 0; j < 4; ++j)
        rows.push_back({"kind line", up + "explan_char.txt", j, 128, info, 285, 215 + 20 * j, {280, 210, 630, 430}, {},
                        {j % 2 == 0 ? 100 : 3}});
    rows.push_back({"total level", up + "etc_text.txt", 3, 128, info, 290, 432, {280, 430, 630, 450}, {{455, 430, 630, 450}},
                    {1100}});
    rows.push_back({"money label", up + "etc_text.txt", 4, 128, info, 455, 432, {280, 430, 630, 450}, {{514, 430, 630, 450}}});
    for (int j = 0; j < 3; ++j)
        rows.push_back({"upgrade help", up + "explan_etc.txt", j, 128, info, 20, 452, {10, 450, 630, 470}});
    return rows;
}

class Standin_fit : public ::testing::Test {
protected:
    void TearDown() override { plat::draw_state() = plat::Draw_state{}; }
};

TEST_F(Standin_fit, EveryTextStaysInItsBoxAndClearOfWhatIsDrawnOverIt) {
    const std::vector<std::wstring> faces = Lines_of("text_dat/Font_name/common.txt");
    ASSERT_FALSE(faces.empty());
    const std::wstring face = faces[0];
    int checked = 0;
    for (const Text_row& r : Text_rows()) {
        SCOPED_TRACE(std::string(r.what) + ": " + r.file + " line " + std::to_string(r.line));
        const std::vector<std::wstring> lines = Lines_of(r.file);
        ASSERT_LT(static_cast<std::size_t>(r.line), lines.size());
        const std::wstring line = Field(lines[static_cast<std::size_t>(r.line)], r.field);
        // Cut at the buffer, a line would show less than it says.
        EXPECT_LE(static_cast<int>(line.size()), r.buffer - 1);
        if (Blank(line)) continue;
        std::wstring shown;
        const std::vector<int>& v = r.values;
        if (r.fill == Fill::Board) {
            shown = v.size() == 2 ? screen_text::Substitute(line.c_str(), {v[0], v[1]})
                                  : screen_text::Substitute(line.c_str(), {});
        } else if (!r.arg.empty()) {
            shown = menu::Format_line(line.c_str(), {r.arg.c_str(), v.at(0)});
        } else if (v.size() == 3) {
            shown = menu::Format_line(line.c_str(), {v[0], v[1], v[2]});
        } else if (v.size() == 1) {
            shown = menu::Format_line(line.c_str(), {v[0]});
        } else {
            shown = menu::Format_line(line.c_str(), {});
        }
        if (!r.values.empty()) {
            EXPECT_NE(shown, line) << "the screen's values find no place in the line";
        }
        const Rect ink = Ink_of(r.font, r.x, r.y, shown, face, r.place);
        ASSERT_LT(ink.x0, ink.x1) << "nothing drawn";
        EXPECT_TRUE(Inside(ink, r.box)) << "ink " << Show(ink) << " leaves " << Show(r.box);
        for (const Rect& c : r.clear) EXPECT_FALSE(Meets(ink, c)) << "ink " << Show(ink) << " meets " << Show(c);
        ++checked;
    }
    EXPECT_GT(checked, 60);
}

// A picture that carries words, drawn with its top-left corner at a place, or (scale above 0)
// centred on it at that scale.
struct Picture_row {
    const char* what;
    std::string file;
    int x, y;
    Rect box;
    std::vector<Rect> clear;
    double scale = 0.0;
};

// The painted part of a picture drawn at scale s centred on (x, y), each pixel's edge as far out as
// it reaches.
Rect Painted_centred(const std::string& file, int x, int y, double s) {
    int w = 0, h = 0;
    const Rect r = Painted(file, 0, 0, &w, &h);
    const auto at = [s](int c, int p, int size) { return c + (p - size / 2.0) * s; };
    return {static_cast<int>(std::floor(at(x, r.x0, w))), static_cast<int>(std::floor(at(y, r.y0, h))),
            static_cast<int>(std::ceil(at(x, r.x1, w))), static_cast<int>(std::ceil(at(y, r.y1, h)))};
}

std::vector<Picture_row> Picture_rows() {
    std::vector<Picture_row> rows;
    // The ship panel's header band, (250, 50)-(630, 95): the name at (270, 57), its sub-name 10
    // pixels after the name's width at y 75; the locked look's name at (270, 55).
    const Rect header{250, 50, 630, 95};
    for (int i = 0; i <= 12; ++i) {
        const std::string name = "text_img/sel_char/jiki_name_" + Two(i) + ".png";
        int w = 0;
        Painted(name, 0, 0, &w);
        rows.push_back({"ship name", name, 270, 57, header, {}});
        rows.push_back({"ship sub-name", "text_img/sel_char/jiki_name_" + Two(i) + "_sub.png", 280 + w, 75, header, {}});
    }
    rows.push_back({"locked ship name", "text_img/sel_char/jiki_name_13.png", 270, 55, header, {}});
    // The score room's header over its ship panels, centred on (320, 30): the heading and the
    // panels' keys in the band (20, 10)-(620, 50).
    {
        int w = 0, h = 0;
        Painted("text_img/result/result_00.png", 0, 0, &w, &h);
        rows.push_back({"score ship help", "text_img/result/result_00.png", 320 - w / 2, 30 - h / 2, {20, 10, 620, 50}, {}});
    }
    // The board's counters: each label over its counter's black rule (2 high, from 10 under the
    // label's top) and its digits (num_04, 20 high, centred 20 under the label's top).
    rows.push_back({"points label", "text_img/etc/moji_ten.png", 550, 90, {520, 18, 640, 200}, {{520, 100, 640, 120}}});
    rows.push_back({"graze label", "text_img/etc/moji_thrill.png", 540, 130, {520, 18, 640, 200}, {{520, 140, 640, 160}}});
    // The practice page's kinds: the heading centred in its band (90, 70)-(550, 130); the two rows
    // centred on x 320 in their box (200, 210)-(440, 340), clear of the 24 x 24 cursor marks
    // centred on x 220 and 420 at the chosen row.
    int w = 0, h = 0;
    Painted("text_img/sel_prac/prac_BorE_00.png", 0, 0, &w, &h);
    rows.push_back({"practice heading", "text_img/sel_prac/prac_BorE_00.png", 320 - w / 2, 100 - h / 2, {90, 70, 550, 130}, {}});
    for (int i = 1; i <= 2; ++i) {
        const std::string file = "text_img/sel_prac/prac_BorE_0" + std::to_string(i) + ".png";
        Painted(file, 0, 0, &w, &h);
        const int y = 200 + 50 * i;
        rows.push_back({"practice kind", file, 320 - w / 2, y - h / 2, {200, 210, 440, 340},
                        {{208, y - 12, 232, y + 12}, {408, y - 12, 432, y + 12}}});
    }
    // The stage-clear panel, (170, 110)-(470, 400): its tally's last line ends by y 312 (the 16-pixel
    // font at 130 + 160); the waiting picture, at 0.8 centred on (400, 400 + 10 sin), stays in the
    // panel under the tally and clear of its outline at both ends of its bob.
    for (int y : {390, 400, 410})
        rows.push_back({"stage-clear wait", "text_img/etc/load_back_01.png", 400, y, {171, 312, 470, 400}, {}, 0.8});
    // The staff roll: each credit centred at its place on the screen, clear of every other credit
    // shown while it is.
    const auto& table = STAFF_main::Timetable;
    const auto place = [&](std::size_t i) {
        const std::string file = "text_img/staff/moji_" + Two(static_cast<int>(i)) + ".png";
        int cw = 0, ch = 0;
        Painted(file, 0, 0, &cw, &ch);
        const int x = static_cast<int>(table[i].x) - cw / 2, y = static_cast<int>(table[i].y) - ch / 2;
        return std::tuple{file, x, y, Painted(file, x, y)};
    };
    for (std::size_t i = 0; i < table.size(); ++i) {
        const auto [file, x, y, paint] = place(i);
        std::vector<Rect> others;
        for (std::size_t j = 0; j < table.size(); ++j)
            if (j != i && table[j].start < table[i].start + table[i].duration &&
                table[i].start < table[j].start + table[j].duration)
                others.push_back(std::get<3>(place(j)));
        rows.push_back({"staff credit", file, x, y, {0, 0, 640, 480}, others});
    }
    return rows;
}

TEST_F(Standin_fit, EveryWordPictureStaysInItsBoxAndClearOfWhatIsDrawnOverIt) {
    for (const Picture_row& r : Picture_rows()) {
        SCOPED_TRACE(std::string(r.what) + ": " + r.file);
        const Rect ink = r.scale > 0.0 ? Painted_centred(r.file, r.x, r.y, r.scale) : Painted(r.file, r.x, r.y);
        ASSERT_LT(ink.x0, ink.x1) << "nothing painted";
        EXPECT_TRUE(Inside(ink, r.box)) << "paint " << Show(ink) << " leaves " << Show(r.box);
        for (const Rect& c : r.clear) EXPECT_FALSE(Meets(ink, c)) << "paint " << Show(ink) << " meets " << Show(c);
    }
}

// The ink of one cell of a picture, as the pixels' offsets from the cell's corner.
std::vector<std::pair<int, int>> Cell_ink(SDL_Surface* s, int x0, int y0, int w, int h) {
    std::vector<std::pair<int, int>> ink;
    const auto lit = [s](int x, int y) {
        if (x < 0 || y < 0 || x >= s->w || y >= s->h) return false;
        const std::uint32_t p =
            reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch)[x];
        return (p >> 24) != 0 && (p & 0xFFFFFF) != 0;
    };
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (lit(x, y)) ink.emplace_back(x - x0, y - y0);
    return ink;
}

SDL_Surface* Load_argb(const std::string& file) {
    SDL_Surface* loaded = IMG_Load((fs::path(GAME_STANDIN_DIR) / file).string().c_str());
    if (loaded == nullptr) return nullptr;
    SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    return s;
}

// The glyph of a cell, cut to its ink's box and brought to the font's grid (scale pixels a dot), so
// a character drawn at two scales compares equal.
std::vector<std::pair<int, int>> Glyph(const std::vector<std::pair<int, int>>& ink, int scale) {
    int x0 = INT_MAX, y0 = INT_MAX;
    for (const auto& [x, y] : ink) {
        x0 = std::min(x0, x);
        y0 = std::min(y0, y);
    }
    std::vector<std::pair<int, int>> dots;
    for (const auto& [x, y] : ink)
        if ((x - x0) % scale == 0 && (y - y0) % scale == 0) dots.emplace_back((x - x0) / scale, (y - y0) / scale);
    std::sort(dots.begin(), dots.end());
    return dots;
}

// The score name entry: cell (c, r) of its 3 x 32 grid appends code c + 32 r, shown as letter tile
// c + 32 r, the character 32 + c + 32 r; (30, 2) deletes and (31, 2) finishes. The grid's picture is
// drawn centred at (320, 380) with cell (c, r) centred at (69 + 16.08 c, 358 + 23 r): in the 532 x 88
// picture at (15 + 16.08 c, 22 + 23 r), 16 x 22 a cell. So the grid shows A (65) at (1, 1), a (97)
// at (1, 2), "0" (48) at (16, 0) and "~" (126) nowhere (its cell deletes); each character once.
TEST_F(Standin_fit, EachNameGridCellShowsTheCharacterItsCellWrites) {
    SDL_Surface* grid = Load_argb("dat/img/etc/name_moji_02.png");
    SDL_Surface* tiles = Load_argb("dat/img/etc/name_moji_01.png");
    ASSERT_NE(grid, nullptr);
    ASSERT_NE(tiles, nullptr);
    ASSERT_EQ(grid->w, 532);
    ASSERT_EQ(grid->h, 88);
    std::vector<std::vector<std::pair<int, int>>> cells(94), letters(94);
    for (int n = 0; n < 94; ++n) {
        SCOPED_TRACE("code " + std::to_string(n) + " '" + std::string(1, static_cast<char>(32 + n)) + "'");
        const int c = n % 32, r = n / 32;
        cells[static_cast<std::size_t>(n)] =
            Cell_ink(grid, static_cast<int>(15 + 16.08f * static_cast<float>(c)) - 8, 22 + 23 * r - 11, 16, 22);
        letters[static_cast<std::size_t>(n)] = Cell_ink(tiles, 40 * c, 42 * r, 40, 42);
        // Code 0 is the space: blank in both; every other code shows ink.
        EXPECT_EQ(cells[static_cast<std::size_t>(n)].empty(), n == 0);
        EXPECT_EQ(letters[static_cast<std::size_t>(n)].empty(), n == 0);
        if (n == 0) continue;
        // The grid (scale 2) shows the glyph the letter tile (scale 3) shows for the written code.
        EXPECT_EQ(Glyph(cells[static_cast<std::size_t>(n)], 2), Glyph(letters[static_cast<std::size_t>(n)], 3));
    }
    // No character twice: upper and lower case and the symbols each look their own.
    for (int a = 1; a < 94; ++a)
        for (int b = a + 1; b < 94; ++b) {
            EXPECT_NE(cells[static_cast<std::size_t>(a)], cells[static_cast<std::size_t>(b)])
                << "'" << static_cast<char>(32 + a) << "' and '" << static_cast<char>(32 + b) << "' look alike";
        }
    SDL_FreeSurface(grid);
    SDL_FreeSurface(tiles);
}

}  // namespace

namespace {

// The score rows' letter tiles (40 x 42 cells of the letter sheet, tile n the character 32 + n):
// the ink of any of `tiles` drawn at scale s centred on (x, y), or with its corner there (scale 0).
struct Mark {
    const char* what;
    std::vector<int> tiles;
    float x, y;
    double scale;
};

Rect Mark_ink(SDL_Surface* sheet, const Mark& m) {
    Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    const double s = m.scale > 0.0 ? m.scale : 1.0;
    const double cx = m.scale > 0.0 ? m.x - 20.0 * s : m.x, cy = m.scale > 0.0 ? m.y - 21.0 * s : m.y;
    for (int t : m.tiles)
        for (const auto& [px, py] : Cell_ink(sheet, 40 * (t % 32), 42 * (t / 32), 40, 42)) {
            r.x0 = std::min(r.x0, static_cast<int>(std::floor(cx + px * s)));
            r.y0 = std::min(r.y0, static_cast<int>(std::floor(cy + py * s)));
            r.x1 = std::max(r.x1, static_cast<int>(std::ceil(cx + (px + 1) * s)));
            r.y1 = std::max(r.y1, static_cast<int>(std::ceil(cy + (py + 1) * s)));
        }
    return r;
}

std::vector<int> Tile_range(int from, int to) {
    std::vector<int> v;
    for (int t = from; t <= to; ++t) v.push_back(t);
    return v;
}

// The marks between a score row's glyphs (brackets round the stage, the digit groups' commas, the
// colons, the rank's dot) stay clear of every glyph beside them, whatever the name, stage and
// digits: on the name entry's row, and on two rows of the score table one above the other.
TEST_F(Standin_fit, ScoreRowMarksStayClearOfTheGlyphsBesideThem) {
    SDL_Surface* sheet = Load_argb("dat/img/etc/name_moji_01.png");
    ASSERT_NE(sheet, nullptr);
    const std::vector<int> digits = Tile_range(16, 25), letters = Tile_range(1, 95);
    // The stage glyph: a digit, "A" (33), "C" (35) or "?" (31).
    std::vector<int> stage = digits;
    stage.insert(stage.end(), {31, 33, 35});
    constexpr int Dot = 14, Colon = 26, Comma = 12, Open = 8, Close = 9;
    // The name entry's row: rank at (85, 200) and "." at (111, 203); the name's letters and the
    // cursor's one with their corners at (100 + 25 i, 185), i 0-8; ":" at 332 and 380 (y 203); "(" and
    // ")" at 0.75 at 345 and 365 (y 205) round the stage at (355, 198); nine digits at 555 - 20 i
    // (y 199) with "," at 0.8 at 453 and 513 (y 205).
    std::vector<Mark> entry = {{"rank", digits, 85, 200, 1}, {"dot", {Dot}, 111, 203, 1},
                               {"colon", {Colon}, 332, 203, 1}, {"colon", {Colon}, 380, 203, 1},
                               {"open", {Open}, 345, 205, 0.75}, {"close", {Close}, 365, 205, 0.75},
                               {"stage", stage, 355, 198, 1}, {"comma", {Comma}, 453, 205, 0.8},
                               {"comma", {Comma}, 513, 205, 0.8}};
    for (int i = 0; i <= 8; ++i) entry.push_back({"letter", letters, 100 + 25.0f * i, 185, 0});
    for (int i = 0; i < 9; ++i) entry.push_back({"digit", digits, 555 - 20.0f * i, 199, 1});
    // The table's rows r = 0, 1: the fixed marks at y_r = 160 + 30 r (the row's digit at 35, "." at
    // 61, ":" at 282, 330 and 525, "," at 0.8 at 403 and 463, 5 lower), the entry at y = 140 + 30 r
    // (letters' corners at 50 + 25 k; "(" and ")" at 0.75 at 295 and 315, y + 25, round the stage at
    // (305, y + 18); nine score digits at 505 - 20 k and four LV digits at 600 - 20 k, y + 19).
    std::vector<Mark> table;
    for (int r = 0; r < 2; ++r) {
        const float yr = 160.0f + 30.0f * r, y = 140.0f + 30.0f * r;
        for (const Mark& m : std::vector<Mark>{
                 {"row digit", digits, 35, yr, 1}, {"dot", {Dot}, 61, yr + 3, 1}, {"colon", {Colon}, 282, yr + 3, 1},
                 {"colon", {Colon}, 330, yr + 3, 1}, {"colon", {Colon}, 525, yr + 3, 1},
                 {"comma", {Comma}, 403, yr + 5, 0.8}, {"comma", {Comma}, 463, yr + 5, 0.8},
                 {"open", {Open}, 295, y + 25, 0.75}, {"close", {Close}, 315, y + 25, 0.75},
                 {"stage", stage, 305, y + 18, 1}})
            table.push_back(m);
        for (int k = 0; k < 8; ++k) table.push_back({"letter", letters, 50 + 25.0f * k, y, 0});
        for (int k = 0; k < 9; ++k) table.push_back({"score digit", digits, 505 - 20.0f * k, y + 19, 1});
        for (int k = 0; k < 4; ++k) table.push_back({"LV digit", digits, 600 - 20.0f * k, y + 19, 1});
    }
    // The rank's "." reads with its digit ("4. H"), not with the name ("4 .H"): nearer the digit,
    // and a gap of 2 pixels or more to a first letter or digit of the name, on both pages.
    std::vector<int> alnum = digits;
    for (int t : Tile_range(33, 58)) alnum.push_back(t);
    for (int t : Tile_range(65, 90)) alnum.push_back(t);
    for (const auto& [page, digit, dot, letter] :
         {std::tuple{"name entry", entry[0], entry[1], Mark{"letter", alnum, 100, 185, 0}},
          std::tuple{"score table", table[0], table[1], Mark{"letter", alnum, 50, 140, 0}}}) {
        const Rect d = Mark_ink(sheet, digit), p = Mark_ink(sheet, dot), l = Mark_ink(sheet, letter);
        EXPECT_GE(l.x0 - p.x1, 2) << page << ": dot " << Show(p) << ", first letter " << Show(l);
        EXPECT_LT(p.x0 - d.x1, l.x0 - p.x1) << page << ": digit " << Show(d) << ", dot " << Show(p) << ", letter "
                                           << Show(l);
    }
    for (const auto& [page, marks] : {std::pair{"name entry", entry}, std::pair{"score table", table}})
        for (std::size_t a = 0; a < marks.size(); ++a)
            for (std::size_t b = a + 1; b < marks.size(); ++b) {
                const Rect ia = Mark_ink(sheet, marks[a]), ib = Mark_ink(sheet, marks[b]);
                // Glyphs of one kind side by side are the font's own spacing, not a mark's place.
                if (std::string(marks[a].what) == marks[b].what && marks[a].tiles.size() > 1) continue;
                EXPECT_FALSE(Meets(ia, ib)) << page << ": " << marks[a].what << " at (" << marks[a].x << ", "
                                            << marks[a].y << ") " << Show(ia) << " meets " << marks[b].what << " at ("
                                            << marks[b].x << ", " << marks[b].y << ") " << Show(ib);
            }
    SDL_FreeSurface(sheet);
}

}  // namespace

namespace {

// The titles a player reads on the upgrade panel, the boss practice page and a spell card's banner
// name a kind as the lists name it, never by the key its files are named by ("Chara_00 upgrade"
// was one).
TEST_F(Standin_fit, ShownTitlesNameNoFileKey) {
    const auto& bosses = Singleton<Boss_info>::Get().bosses;
    int checked = 0;
    for (std::size_t k = 0; k < bosses.size(); ++k) {
        const std::string key = Key(k);
        if (key.empty() || key == "Test") continue;
        for (const std::string& file :
             {"text_dat/upgrade/upgrade_" + key + ".txt", "text_dat/upgrade/skill_" + key + "_00.txt",
              "text_dat/practice/boss/boss_" + key + ".txt", "text_dat/spell_name/" + key + "_00.txt"}) {
            if (!fs::exists(fs::path(GAME_STANDIN_DIR) / file)) continue;
            SCOPED_TRACE(file);
            const std::vector<std::wstring> lines = Lines_of(file);
            ASSERT_FALSE(lines.empty());
            const std::wstring wkey(key.begin(), key.end());
            EXPECT_EQ(lines[0].find(wkey), std::wstring::npos);
            ++checked;
        }
    }
    EXPECT_GT(checked, 30);
}

// The pictures words are drawn over carry none of their own: the frames behind the stage events'
// words (inside each tile's outline one colour) and the spell card's band under its name.
TEST_F(Standin_fit, PicturesUnderWordsCarryNoWords) {
    for (int i = 0; i <= 2; ++i) {
        const std::string file = "text_img/cell_eff/sub_event_waku_" + Two(i) + ".png";
        SCOPED_TRACE(file);
        SDL_Surface* s = Load_argb(file);
        ASSERT_NE(s, nullptr);
        ASSERT_EQ(s->w, 300);  // four tiles of 300 x 50, one under the other
        ASSERT_EQ(s->h, 200);
        const auto at = [s](int x, int y) {
            const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
            return reinterpret_cast<const std::uint32_t*>(row)[x];
        };
        int odd = 0;
        for (int t = 0; t < 4; ++t)
            for (int y = 50 * t + 3; y < 50 * t + 47; ++y)
                for (int x = 3; x < 297; ++x) odd += at(x, y) != at(150, 50 * t + 25) ? 1 : 0;
        EXPECT_EQ(odd, 0);
        SDL_FreeSurface(s);
    }
    // The band a spell card's name is drawn on, and the plate under a stage's title and then its name
    // (all three centred on one place): no white letters of their own.
    for (const char* file : {"dat/img/eff/spell_000.png", "dat/img/eff/stage_title_0_1.png"}) {
        SCOPED_TRACE(file);
        SDL_Surface* band = Load_argb(file);
        ASSERT_NE(band, nullptr);
        int white = 0;
        for (int y = 0; y < band->h; ++y)
            for (int x = 0; x < band->w; ++x) {
                const auto* row = static_cast<const std::uint8_t*>(band->pixels) + y * band->pitch;
                white += reinterpret_cast<const std::uint32_t*>(row)[x] == 0xFFFFFFFFu ? 1 : 0;
            }
        EXPECT_EQ(white, 0);
        SDL_FreeSurface(band);
    }
}

// The keys a newcomer reads on the title: not on the backdrop, which lies under every menu page
// (there they stood behind the score table's rows), but on the dial's backing picture, which the
// title and the main menu draw turned a quarter left centred on (640, 350) and every page slides
// off the screen. So drawn, their white letters stand above the wheel drawn over them (640 x 480
// at 0.9 centred on (640, 350): its top at 350 - 0.9 x 240 = 134 at rest) and the dial's entries
// (boxes 40 high round points 150 from the centre: no higher than y 180), inside the screen; slid
// by a page's 640 they leave it.
TEST_F(Standin_fit, TitleKeysStandAboveTheDialAndLeaveWithIt) {
    test_control::Set_game_root(GAME_STANDIN_DIR);
    const int backdrop = Gfx_Load_image(L"dat/img/op/op_00.png", 0), dial = Gfx_Load_image(L"dat/img/op/op_03.png", 0);
    test_control::Set_game_root(".");
    ASSERT_NE(backdrop, -1);
    ASSERT_NE(dial, -1);
    const auto white_ink = [](int picture, float x, double angle) {
        plat::draw_state() = plat::Draw_state{};
        auto& b = plat::back_buffer();
        std::fill(b.px.begin(), b.px.end(), 0xFF000000u);
        Gfx_Draw_rotated_f(x, x == 320.0f ? 240.0f : 350.0f, 1.0, angle, picture, 1, 0);
        const std::vector<std::uint32_t>& shown = test_control::Frame_pixels();
        Rect r{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
        int n = 0;
        for (int py = 0; py < b.h; ++py)
            for (int px = 0; px < b.w; ++px) {
                if ((shown[static_cast<std::size_t>(py) * b.w + px] & 0xFFFFFF) != 0xFFFFFF) continue;
                ++n;
                r = {std::min(r.x0, px), std::min(r.y0, py), std::max(r.x1, px + 1), std::max(r.y1, py + 1)};
            }
        return std::pair{n, r};
    };
    constexpr double Quarter_left = -3.141592653589 / 2.0;
    const auto [letters, ink] = white_ink(dial, 640.0f, Quarter_left);
    ASSERT_GT(letters, 500) << "no keys on the dial's picture";
    EXPECT_TRUE(Inside(ink, {400, 30, 640, 134})) << "ink " << Show(ink);
    // Six lines that read across: wider than high, as the band of words is.
    EXPECT_GT(ink.x1 - ink.x0, ink.y1 - ink.y0);
    EXPECT_EQ(white_ink(dial, 0.0f, Quarter_left).first, 0) << "the keys stay on a page slid in";
    EXPECT_EQ(white_ink(backdrop, 320.0f, 0.0).first, 0) << "words on the backdrop show under every page";
    Sys_Delete_handle(backdrop);
    Sys_Delete_handle(dial);
}

}  // namespace
