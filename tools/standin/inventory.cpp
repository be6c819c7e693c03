#include "inventory.h"
#include "help_keys.h"
#include "labels.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <set>

#include "audio.h"
#include "boss/Boss_control.h"
#include "boss/Talk_main.h"
#include "canvas.h"
#include "content.h"
#include "core/Load_Main.h"
#include "data/Boss_info.h"
#include "enemy/Enemy_control.h"
#include "pictures.h"
#include "play/Board_main.h"
#include "player/Player_control.h"
#include "services/Achievement.h"
#include "services/Sound_control.h"

namespace standin {

namespace {

std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s.push_back(c < 128 ? static_cast<char>(c) : '?');
    return s;
}
std::string Narrow16(const char16_t* w) {
    std::string s;
    for (; *w; ++w) s.push_back(*w < 128 ? static_cast<char>(*w) : '?');
    return s;
}

// FNV-1a: every file's seed comes from its path, so no run differs from another.
std::uint32_t Seed_of(const std::string& path) {
    std::uint32_t h = 2166136261u;
    for (char c : path) {
        h ^= static_cast<std::uint8_t>(c);
        h *= 16777619u;
    }
    return h;
}

// The music paths as the sound service builds them.
const std::vector<std::string>& Music_paths() {
    static const std::vector<std::string> paths = [] {
        auto sound = std::make_unique<Sound_control>();
        std::vector<std::string> out;
        for (int track = 0; track < Sound_control::bgm_count; ++track)
            out.push_back(Narrow(sound->bgm[static_cast<std::size_t>(track)].path.data()));
        return out;
    }();
    return paths;
}

std::string Two(int n) {
    char b[16];
    std::snprintf(b, sizeof b, "%02d", n);
    return b;
}

std::string Stem(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    std::string s = path.substr(slash == std::string::npos ? 0 : slash + 1);
    const std::size_t dot = s.rfind('.');
    return dot == std::string::npos ? s : s.substr(0, dot);
}

Rgba Colour_of(const std::array<std::int32_t, 3>& c) {
    return {static_cast<std::uint8_t>(std::clamp(c[0], 0, 255)),
            static_cast<std::uint8_t>(std::clamp(c[1], 0, 255)),
            static_cast<std::uint8_t>(std::clamp(c[2], 0, 255)), 255};
}

// The cast as the game builds it: keys and colours are fixed in the code; names are not needed.
struct Cast {
    std::vector<std::string> boss_keys;  // kinds 0-37, then 39 ("Test")
    std::vector<Rgba> boss_colours;
    std::vector<int> boss_phases;
    std::vector<std::string> ship_keys;  // ship types 0-14
    std::vector<Rgba> ship_colours;

    // The ship type of a key, or -1: a boss form of a playable character shares the ship's key.
    int Ship_of(const std::string& key) const {
        for (std::size_t s = 0; s < ship_keys.size(); ++s)
            if (ship_keys[s] == key) return static_cast<int>(s);
        return -1;
    }
    // The name a player reads for a key ("Ship 1", "Boss 07"), never the key the files are named by.
    std::string Name_of(const std::string& key) const {
        if (const int s = Ship_of(key); s >= 0) return labels::Ship_names[s];
        if (key.rfind("Group_12_", 0) == 0) return labels::Ship_names[12];
        if (key.rfind("Boss_", 0) == 0) return "Boss " + key.substr(5);
        return key;
    }
    // The line under that name.
    std::string Sub_name_of(const std::string& key) const {
        const int s = Ship_of(key);
        if (s >= 0) return labels::Ship_sub_names[std::min(s, 12)];
        return "Stand-in boss";
    }
};

// Every text the cast asks for reads as one empty line: the generator needs only what the code
// fixes (keys, colours, phase counts), and a cast built on files that are not there yet would log
// a read error for each of them, so that a first build would look broken.
class Empty_text : public Line_source {
public:
    bool At_end() override { return done; }
    int Read_line(wchar_t* buf, int max) override {
        if (done || max < 1) return -1;
        buf[0] = 0;
        done = true;
        return 0;
    }

private:
    bool done = false;
};

Cast Read_cast() {
    const auto empty = [](const wchar_t*) -> std::unique_ptr<Line_source> { return std::make_unique<Empty_text>(); };
    auto info = std::make_unique<Boss_info>(empty);
    Cast c;
    for (int k = 0; k < Boss_kind_count; ++k) {
        if (k == 38) continue;  // an unused slot: no files
        const Boss_rec& b = info->bosses[static_cast<std::size_t>(k)];
        c.boss_keys.push_back(Narrow16(b.key.data()));
        c.boss_colours.push_back(Colour_of(b.colour));
        c.boss_phases.push_back(k < Saved_boss_kinds ? b.phase_count + (k == 30 ? 4 : 0) : 0);
    }
    for (int s = 0; s < Ship_type_count; ++s) {
        const Jiki_rec& j = info->ships[static_cast<std::size_t>(s)];
        c.ship_keys.push_back(Narrow(j.key.data()));
        c.ship_colours.push_back(Colour_of(j.colour));
    }
    return c;
}

class Table {
public:
    std::vector<Job> jobs;
    std::set<std::string> seen;

    void Add(const std::string& path, std::function<std::string()> make) {
        if (!seen.insert(path).second) return;  // the first row that names a file makes it
        jobs.push_back({path, std::move(make)});
    }
    void Picture(const std::string& path, std::function<Canvas()> draw) {
        Add(path, [draw] { return draw().Png(); });
    }
    void Panel(const std::string& path, int w, int h, Rgba colour, const std::string& label = "") {
        const std::string l = label.empty() ? Stem(path) : label;
        Picture(path, [=] { return standin::Panel(w, h, colour, l); });
    }
    void Banner(const std::string& path, int w, int h, Rgba colour, const std::string& words) {
        Picture(path, [=] { return standin::Banner(w, h, colour, words); });
    }
    void Caption(const std::string& path, int w, int h, Rgba colour, const std::string& words) {
        Picture(path, [=] { return standin::Caption(w, h, colour, words); });
    }
    void Text(const std::string& path, const std::vector<std::string>& lines) {
        Add(path, [lines] { return Utf16_lines(lines); });
    }
};

constexpr Rgba Grey{150, 150, 165, 255};
constexpr Rgba Gold{230, 190, 60, 255};
constexpr Rgba Sky{90, 170, 240, 255};

void Add_bullets(Table& t) {
    // Several rows may cut one sheet: it is made big enough for each of them.
    std::map<std::string, Grid> sheets;
    for (const ::Bullet_sheet& s : Load_Main::Sheets()) {
        const std::string path = Narrow(s.path);
        auto it = sheets.find(path);
        if (it == sheets.end()) {
            sheets[path] = {s.count, s.across, s.down, s.w, s.h};
        } else {
            Grid& g = it->second;
            g.count = std::max(g.count, s.count);
            g.across = std::max(g.across, s.across);
            g.down = std::max(g.down, s.down);
            g.w = std::max(g.w, s.w);
            g.h = std::max(g.h, s.h);
        }
    }
    // Told apart by shape and colour alone: no words inside a bullet.
    for (const auto& [path, grid] : sheets) {
        const Grid g = grid;
        t.Picture(path, [g] { return Bullet_sheet(g); });
    }
    t.Picture("dat/img/bullet/test_b_00.png", [] { return Gem(16, 16, Palette(8), "T"); });
}

void Add_craft(Table& t, const Cast& cast) {
    const auto sprite_sheets = Enemy_control::Sprite_sheets();
    for (int k = 0; k < static_cast<int>(sprite_sheets.size()); ++k) {
        const auto& s = sprite_sheets[static_cast<std::size_t>(k)];
        const Grid g{s.count, s.across, s.down, s.w, s.h};
        t.Picture("dat/img/enemy/e_" + Two(k) + ".png", [g, k] { return Enemy_sheet(g, k); });
    }
    const auto ships = Player_control::Ship_picture_table();
    for (int type = 0; type < static_cast<int>(ships.size()); ++type) {
        const auto& p = ships[static_cast<std::size_t>(type)];
        const Grid g{24, 8, 3, p.w, p.h};
        t.Picture(Narrow(p.ship), [g, type] { return Ship_sheet(g, type); });
        if (type == static_cast<int>(ships.size()) - 1)
            t.Picture("dat/img/char/jiki_12_bom.png", [g, type] { return Ship_sheet(g, type); });
        if (p.option != nullptr) {
            const Grid og{p.option_count, p.option_across, p.option_down, p.option_w, p.option_h};
            const Rgba c = cast.ship_colours[static_cast<std::size_t>(type)];
            t.Picture(Narrow(p.option), [og, c] { return Orb_sheet(og, c); });
        }
    }
    t.Picture("dat/img/etc/jiki_option_03_00.png", [] { return Orb_sheet({1, 1, 1, 20, 20}, Palette(4)); });
    t.Picture("dat/img/etc/jiki_option_03_01.png", [] { return Orb_sheet({1, 1, 1, 20, 20}, Palette(6)); });
    t.Picture("dat/img/char/atari.png", [] {
        Canvas c(12, 12);
        c.Fill_ellipse(6, 6, 5.5f, 5.5f, Rgba{255, 255, 255, 255});
        c.Ring(6, 6, 5.5f, 5.5f, 1.5f, Palette(0));
        return c;
    });
    t.Picture("dat/img/etc/soukou_00.png", [] {
        Canvas c(64, 64);
        c.Ring(32, 32, 31, 31, 3, With_alpha(Palette(4), 200));
        return c;
    });
    t.Picture("dat/img/eff/wing_00.png", [] { return Glow(96, 32, Palette(4)); });
    t.Picture("dat/img/eff/grav_00.png", [] {
        Canvas c(128, 128);
        c.Ring(64, 64, 63, 63, 2, With_alpha(Palette(6), 160));
        return c;
    });
    t.Picture("dat/img/eff/satellite_00.png", [] { return Orb_sheet({1, 1, 1, 24, 24}, Palette(2)); });

    // Boss dot sheets, from the loader's own list of files per kind.
    for (int k = 0; k < Boss_kind_count; ++k) {
        for (const Boss_control::Dot_file& f : Boss_control::Dot_files(k)) {
            const std::string path = Narrow(f.path);
            const Grid g{f.count, f.across, f.down, f.w, f.h};
            const int colour_kind = k == 38 ? 5 : k;
            const std::size_t i = static_cast<std::size_t>(colour_kind > 38 ? colour_kind - 1 : colour_kind);
            const Rgba c = cast.boss_colours[std::min(i, cast.boss_colours.size() - 1)];
            // Labelled with the boss's name as a player reads it, not the file's key.
            const std::string label = cast.Name_of(cast.boss_keys[std::min(i, cast.boss_keys.size() - 1)]);
            t.Picture(path, [g, c, label] { return Boss_sheet(g, c, label); });
        }
    }
}

// What each stage event does to the player, in plain words (shown on its card and in the board's
// column).
std::string Event_words(int kind) {
    static const char* words[Board_main::Event_kinds] = {
        "Shield drain 1",        "Shield drain 2",        "Shield drain 3",      "Shield drain 4",
        "Barrier eats shield",   "Extra enemy lasers",    "Enemies shoot at random", "Tougher enemies",
        "Weaker enemies",        "Enemies in shadow",     "Bullets hit harder 1", "Bullets hit harder 2",
        "Bullets hit harder 3",  "Bullets hit harder 4",  "Hits pierce shield",  "Poison: HP drains",
        "Left/Right reversed",   "Up/Down reversed",      "Controls reversed",   "Small view 1",
        "Small view 2",          "Small view 3",          "Double drops",        "Points keep coming",
        "Ship pulled down",      "Ship pushed up",        "Heal when not shooting", "Extra life next",
        "No bombs",              "Slow-time box",         "Nothing happens",     "Random route",
        "Lives sealed",          "Black bullets",         "Ship faster",         "Ship slower",
        "No slow mode",          "Always slow",           "Enemies level up",    "Boss barrier up",
        "Ship slides",           "Kills drain power",
    };
    return kind >= 0 && kind < Board_main::Event_kinds ? words[kind] : "";
}

void Add_board(Table& t) {
    t.Picture("dat/img/etc/num_00.png", [] {
        return Digit_sheet({10, 10, 1, 15, 16}, "", Rgba{255, 255, 255, 255});
    });
    t.Picture("dat/img/etc/num_04.png", [] {
        return Digit_sheet({11, 11, 1, 16, 20}, ",", Rgba{255, 255, 255, 255});
    });
    t.Picture("dat/img/etc/num_03.png", [] { return Digit_sheet({11, 11, 1, 20, 25}, ",", Gold); });
    t.Picture("dat/img/etc/num_lv.png", [] { return Digit_sheet({13, 13, 1, 25, 25}, "LV.", Sky); });
    t.Picture("dat/img/board/board_diff.png", [] {
        static const char* words[6] = {"EASY", "NORMAL", "HARD", "UNREAL", "AB", "EX"};
        Canvas c(6 * 110, 20);
        for (int i = 0; i < 6; ++i) c.Text_centred(110 * i, 0, 110, 20, words[i], 2, Palette(i));
        return c;
    });
    // Board pieces sized to their draw boxes.
    struct Piece {
        const char* path;
        int w, h;
        int colour;
    };
    static constexpr Piece pieces[] = {
        {"dat/img/board/p_max.png", 60, 20, 2},
        {"dat/img/board/hp_gauge_00.png", 100, 12, 3},
        {"dat/img/board/hp_gauge_01.png", 100, 12, 0},
        {"dat/img/board/barrier_gauge_00.png", 100, 12, 4},
        {"dat/img/board/barrier_gauge_01.png", 100, 12, 5},
        {"dat/img/board/flash_gauge_00.png", 100, 12, 7},
        {"dat/img/board/bom_cage_00.png", 110, 24, 9},
        {"dat/img/board/bom_normal.png", 20, 20, 1},
        {"dat/img/board/bom_special.png", 20, 20, 6},
        {"dat/img/board/bom_power.png", 20, 20, 0},
        {"dat/img/board/bom_barrier.png", 20, 20, 4},
        {"dat/img/board/power_bar.png", 100, 8, 1},
        {"dat/img/board/shinro_gauge_00.png", 100, 12, 2},
    };
    for (const Piece& p : pieces) {
        const Piece q = p;
        t.Picture(q.path, [q] { return Bar(q.w, q.h, Palette(q.colour)); });
    }
    // The board draws these two lines under the high score's digits and the score's, from x 580 to
    // the screen's edge: they say which number is which, small.
    for (const auto& [path, words] : {std::pair{"dat/img/board/hi_score_line_00.png", "HI SCORE"},
                                      std::pair{"dat/img/board/score_line_00.png", "SCORE"}}) {
        const std::string w = words;
        t.Picture(path, [w] {
            Canvas c(60, 8);
            c.Text(60 - Text_width(w, 1) - 2, 0, w, 1, Rgba{20, 20, 40, 255});  // on the light score box
            return c;
        });
    }
    for (int i = 0; i < 4; ++i)
        t.Picture("dat/img/board/hp_bar" + std::to_string(i) + ".png",
                  [i] { return Bar(100, 8, Palette(3 - i)); });
    for (int i = 0; i < 5; ++i)
        t.Picture("dat/img/board/barrier_bar" + std::to_string(i) + ".png",
                  [i] { return Bar(100, 8, Palette(4 + i % 2)); });
    for (int i = 0; i < 5; ++i)
        t.Panel("dat/img/test/test_00" + std::to_string(i) + ".png", 64, 64, Palette(i));
    t.Banner("text_img/etc/moji_sou.png", 60, 20, Grey, "TOTAL");
    // Above the counter's rule, which the board draws 10 pixels under the label's top.
    t.Banner("text_img/etc/moji_ten.png", 60, 10, Grey, "PTS");
    t.Banner("text_img/etc/moji_thrill.png", 60, 10, Grey, "THRILL");
    t.Picture("dat/img/board/game_board.png", [] { return Board_frame(false); });
    t.Picture("dat/img/board/game_board_death.png", [] { return Board_frame(true); });
    for (int k = 0; k < Board_main::Event_kinds; ++k) {
        const wchar_t* stem = Board_main::Event_stem(k);
        if (stem == nullptr) continue;
        const std::string s = Narrow(stem);
        // Drawn over the play area in the event cards (in their 300 x 50 frames) and at half size in
        // the board's left column (centred on x 60): words on see-through ground, short enough to
        // stay in the column.
        const Rgba c = Palette(k);
        const std::string words = Event_words(k);
        t.Picture("text_img/cell_eff/event_" + s + ".png", [c, words] {
            Canvas p(300, 50);
            p.Fill_rect(40, 6, 220, 2, c);
            p.Fill_rect(40, 42, 220, 2, c);
            p.Text_centred(32, 8, 236, 34, words, 2, Rgba{255, 255, 255, 255});  // at half size: inside x 0-120
            return p;
        });
    }
    t.Picture("dat/img/board/talk_board.png", [] {
        Canvas c(390, 85, With_alpha(Rgba{20, 20, 40, 255}, 190));
        c.Frame_rect(0, 0, 390, 85, Grey, 2);
        return c;
    });
    // Items told apart by colour: no letters inside.
    for (int i = 0; i <= 8; ++i)
        t.Picture("dat/img/etc/item_" + Two(i) + ".png", [i] { return Gem(16, 16, Palette(i + 1), ""); });
    t.Picture("dat/img/etc/item_10.png", [] { return Glow(32, 32, Rgba{255, 255, 200, 255}); });
    t.Picture("dat/img/eff/del_en_01.png", [] {
        Canvas c(64, 64);
        c.Ring(32, 32, 31, 31, 4, With_alpha(Palette(8), 200));
        return c;
    });
    t.Banner("dat/img/etc/enemy_board.png", 48, 16, Palette(0), "ENEMY");
    // The spell card's name is drawn over this band: words of its own would stand under the name.
    t.Banner("dat/img/eff/spell_000.png", 256, 32, Palette(6), "");
    t.Picture("dat/img/eff/spell_eff_00.png", [] {
        Canvas c(128, 128);
        c.Ring(64, 64, 63, 63, 6, With_alpha(Palette(6), 180));
        c.Text_centred(0, 0, 128, 128, "SPELL", 2, Palette(8));
        return c;
    });
    t.Banner("dat/img/etc/bonus_1.png", 256, 32, Gold, "SPELL BONUS");
    t.Banner("dat/img/etc/bonus_2.png", 256, 32, Grey, "BONUS FAILED");
}

void Add_screens(Table& t) {
    t.Picture("dat/img/etc/load_back_00.png", [] {
        Canvas c(128, 128);
        c.Ring(64, 64, 60, 60, 8, Sky);
        c.Ring(64, 64, 40, 40, 4, Gold);
        return c;
    });
    // No words can be true wherever this picture blinks: the stage-clear panel shows it once the
    // next stage has loaded and waits for Z, but the loading loops show it while a load runs (before
    // stage 1, and over frozen frames when a load runs mid-stage), where no key does anything and
    // the panel is not up. So it is a wordless mark, three dots in a band; the panel draws it at 0.8
    // centred on (400, 400 +- 10), on the panel's foot line and past its right edge at x 470: the
    // band stands across the top 28 rows only, 160 wide (336 to 464 at that scale).
    t.Picture("text_img/etc/load_back_01.png", [] {
        Canvas c(160, 96);
        c.Fill_rect(0, 3, 160, 21, Rgba{20, 20, 30, 150});
        c.Fill_rect(0, 3, 160, 1, Sky);
        c.Fill_rect(0, 24, 160, 1, Sky);
        for (int i = 0; i < 3; ++i) c.Fill_ellipse(60.0f + 20.0f * i, 13.5f, 4, 4, Rgba{255, 255, 255, 255});
        return c;
    });
    t.Banner("text_img/etc/load_back_02.png", 256, 32, Sky, "PLEASE WAIT");
    t.Banner("dat/img/board/circle_logo.png", 256, 64, Gold, "STAND-IN DATA");
    t.Picture("dat/img/eff/yuki.png", [] { return Glow(12, 12, Rgba{255, 255, 255, 255}); });
    // The replay speeds, slowest first (the loop waits a retrace in mode 0, sleeps 4 ms in mode 1
    // and does not wait in mode 2). Each is drawn at 0.75 centred in its box of the indicator, 36
    // pixels wide and 30 high: 47 x 38 is 35.25 x 28.5 there, and "FAST" at twice the font's size
    // (46 pixels) is the widest word that fits.
    for (int i = 0; i < 3; ++i) {
        const std::string file = "dat/img/etc/replay_img_0" + std::to_string(i) + ".png";
        const std::string words = help::Line_of(file, 0)->lead;
        t.Picture(file, [words] {
            Canvas c(47, 38, With_alpha(Rgba{20, 20, 30, 255}, 150));
            c.Text_centred(0, 0, 47, 38, words, 2, Rgba{255, 255, 255, 255});
            return c;
        });
    }
    t.Picture("dat/img/op/b_line_00.png", [] {
        Canvas c(256, 16, Rgba{255, 255, 255, 160});
        c.Fill_rect(0, 0, 256, 2, Rgba{255, 255, 255, 255});
        c.Fill_rect(0, 14, 256, 2, Rgba{255, 255, 255, 255});
        return c;
    });
    static constexpr int cells = Achievement::count;
    t.Picture("dat/img/eff/Achi_img.png", [] {
        Canvas c(4 * 128, 8 * 128);
        for (int i = 0; i < 32; ++i) {
            const int x = (i % 4) * 128, y = (i / 4) * 128;
            c.Fill_ellipse(x + 64.0f, y + 64.0f, 60, 60, i < cells ? Palette(i) : Grey);
            c.Text_centred(x, y, 128, 128, "ACH " + Two(i), 3, Rgba{20, 20, 30, 255});
        }
        return c;
    });
    t.Picture("images/Scene_Exit.png", [] {
        Canvas c(640, 480, Rgba{16, 16, 32, 255});
        c.Text_centred(0, 0, 640, 480, "GOODBYE", 8, Rgba{230, 230, 240, 255});
        return c;
    });
}

void Add_portraits(Table& t, const Cast& cast) {
    // The player's sets: one per ship type 0-11, and the three of group 12.
    for (std::size_t s = 0; s < 12; ++s) {
        const std::string key = cast.ship_keys[s];
        const Rgba c = cast.ship_colours[s];
        for (int i = 0; i < Talk_main::Player_pictures; ++i)
            t.Picture("dat/img/talk/jiki_" + key + "_" + Two(i) + ".png",
                      [=, name = cast.Name_of(key)] { return Portrait(256, 384, c, name, i); });
    }
    for (int set = 0; set < 3; ++set) {
        const std::string key = "Group_12_" + std::to_string(set);
        const Rgba c = cast.ship_colours[static_cast<std::size_t>(12 + set)];
        for (int i = 0; i < Talk_main::Player_pictures; ++i)
            t.Picture("dat/img/talk/" + key + "_" + Two(i) + ".png",
                      [=, name = cast.Name_of(key)] { return Portrait(256, 384, c, name, i); });
    }
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k) {
        const std::string key = cast.boss_keys[k];
        const Rgba c = cast.boss_colours[k];
        for (int i = 0; i < Talk_main::Boss_pictures; ++i)
            t.Picture("dat/img/talk/" + key + "_" + Two(i) + ".png",
                      [=, name = cast.Name_of(key)] { return Portrait(256, 384, c, name, i); });
    }
}

void Add_sounds(Table& t) {
    for (int slot = 0; slot < Sound_control::se_count; ++slot) {
        const wchar_t* name = Sound_control::Se_name(slot);
        if (name == nullptr) continue;
        const std::string n = Narrow(name);
        const std::string path = "dat/se/" + n + ".wav";
        t.Add(path, [n, path] { return Effect_wav(n, Seed_of(path)); });
    }
    for (int track = 0; track < Sound_control::bgm_count; ++track) {
        const std::string path = Music_paths()[static_cast<std::size_t>(track)];
        t.Add(path, [track, path] { return Music_ogg(track, Seed_of(path)); });
    }
}

// The cast service's texts: the names of the bosses and ships, and the spell-card names.
void Add_cast_texts(Table& t, const Cast& cast) {
    // A boss form of a playable character shares the ship's key, and so its name file.
    for (const std::string& key : cast.boss_keys)
        if (cast.Ship_of(key) < 0) t.Text("text_dat/jiki_name/" + key + ".txt", {cast.Name_of(key)});
    for (const std::string& key : cast.ship_keys) t.Text("text_dat/jiki_name/" + key + ".txt", {cast.Name_of(key)});
    static const char* diffs[6] = {"Easy", "Normal", "Hard", "Unreal", "AB", "EX"};
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k) {
        const std::string& key = cast.boss_keys[k];
        for (int p = 0; p < cast.boss_phases[k]; ++p) {
            std::vector<std::string> lines;
            for (const char* d : diffs)
                lines.push_back(cast.Name_of(key) + " card " + std::to_string(p) + " (" + d + ")");
            t.Text("text_dat/spell_name/" + key + "_" + Two(p) + ".txt", lines);
        }
    }
}

void Add_texts(Table& t, const Cast& cast) {
    t.Text("text_dat/first_window.txt",
           {"Stand-in data", "Yes: full screen. No: a window. Cancel: quit.", "Shooter %s (stand-in data)"});
    for (const char* f : {"common", "music_text", "talk", "upgrade_name", "spell_name", "spell_name_prac"})
        t.Text(std::string("text_dat/Font_name/") + f + ".txt", {"VL Gothic"});
    // The in-run menus: 12 lines each, drawn as they stand; the choices sit on fixed lines (the
    // confirmations answer Yes first). Unused lines hold a space.
    auto menu = [&](const std::string& stem, std::map<int, std::string> lines) {
        std::vector<std::string> out;
        for (int i = 0; i < 12; ++i) out.push_back(lines.count(i) ? lines[i] : " ");
        t.Text("text_dat/game/" + stem + ".txt", out);
    };
    menu("stop_text_00", {{0, "Resume"}, {1, "Retry"}, {2, "Back to the title"}, {3, "Quit the game"},
                          {5, help::Text_of("text_dat/game/stop_text_00.txt", 5)},
                          {6, help::Text_of("text_dat/game/stop_text_00.txt", 6)}});
    menu("stop_text_01", {{0, "Retry from the start?"}, {2, "Yes"}, {3, "No"},
                          {5, help::Text_of("text_dat/game/stop_text_01.txt", 5)}});
    menu("stop_text_02", {{0, "Back to the title?"}, {4, "Yes"}, {5, "No"},
                          {7, help::Text_of("text_dat/game/stop_text_02.txt", 7)}});
    menu("stop_text_03", {{0, "Quit the game?"}, {2, "Yes"}, {3, "No"},
                          {5, help::Text_of("text_dat/game/stop_text_03.txt", 5)}});
    const auto help_of = [](const char* stem, int line) {
        return help::Text_of(std::string("text_dat/game/") + stem + ".txt", line);
    };
    menu("gameover_text_00", {{0, "Game over"}, {6, "Continue"}, {7, "Give up"}, {9, help_of("gameover_text_00", 9)}});
    menu("gameover_text_01", {{0, "Game over (extra stage)"}, {2, help_of("gameover_text_01", 2)}});
    menu("gameover_text_02", {{0, "Game over (tutorial)"}, {2, help_of("gameover_text_02", 2)}});
    menu("gameover_text_03", {{0, "Game over: no continues left"}, {2, help_of("gameover_text_03", 2)}});
    menu("gameover_text_04", {{0, "Give up?"}, {4, "Yes"}, {5, "No"}, {7, help_of("gameover_text_04", 7)}});
    menu("gameover_text_05", {{0, "Back to the title"}});
    // Ends a replay, by a game over or by its last clear: watch it again, or leave.
    menu("gameover_text_06", {{0, "End of the replay"}, {2, "Watch it again"}, {3, "Back to the replay room"},
                              {5, help_of("gameover_text_06", 5)}});
    menu("end_stage_00", {{0, "Stage clear"}});
    // Shown over the YES / NO choice, whose YES tries the practice again. The practice's clear draws
    // only lines 0 and 1 over its choice, its game over every line: the keys are line 1.
    menu("end_practice_00", {{0, "Practice over: try it again?"}, {1, help_of("end_practice_00", 1)}});
    // The notice that scrolls through its box left of the play area during playback.
    menu("replay_00", {{0, help_of("replay_00", 0)}});
    // The top strip's label, left of the run's earned points (about 80 pixels of room).
    t.Text("text_dat/game/osake_text.txt", {"Earned"});
    // Drawn as a format at (12, 22) over the route map, whose cells fill that line of the box with
    // outlines 5 pixels apart: no word or number stays clear of them, so the line is left blank (the
    // board's own default). The stage shows on its title, and the map shows where the run is.
    t.Text("text_dat/game/stage_text.txt", {" "});
    // Each achievement's name, the condition that unlocks it (as the achievement checks test it;
    // "total" is the run's upgrade level total), and the line shown once it is unlocked.
    static const char* goals[30] = {
        "Clear a run on EASY or higher",
        "Clear a run on NORMAL or higher",
        "Clear a run on HARD or higher",
        "Clear a run on UNREAL",
        "Clear an EXTRA or AB EX run",
        "Clear an AB EX run",
        "Clear stage 8 on EXTRA or AB EX",
        "Clear stage 8 on AB EX",
        "Watch the staff roll",
        "Meet every boss",
        "Capture every phase in practice on HARD or higher",
        "Clear every boss fight in practice on HARD or higher",
        "See endings 0 to 2",
        "See endings 3 to 5",
        "See endings 6 to 8",
        "See endings 9 to 11",
        "See endings 12 to 14",
        "Unlock achievements 12 to 16",
        "Clear a run on EASY or higher with no upgrades",
        "Clear a run on NORMAL or higher with no upgrades",
        "Clear a run on HARD or higher with a total of 50 or less",
        "Clear a run on UNREAL with a total of 300 or less",
        "Clear stage 8 on EXTRA or AB EX, total 200 or less",
        "Clear stage 8 on AB EX with a total of 700 or less",
        "Clear a run on UNREAL with 4 start lives set",
        "Clear stage 8 on AB EX with 4 start lives set",
        "Buy every flag upgrade",
        "Hold 30,000,000 money",
        "Destroy 100,000 enemies",
        "Unlock every other achievement",
    };
    for (int i = 0; i < Achievement::count; ++i)
        t.Text("text_dat/achi/achievement_" + Two(i) + ".txt",
               {"Achievement " + Two(i), i < 30 ? goals[i] : "(unused)",
                help::Text_of("text_dat/achi/achievement_%s.txt", 2, Two(i))});
    // Line 0 heads the pop-up that announces an achievement during play and the closing scenes.
    t.Text("text_dat/achi/achievement_etc.txt",
           {"Achievement unlocked", help::Text_of("text_dat/achi/achievement_etc.txt", 1)});
    Add_cast_texts(t, cast);
    // Talks: talks 0-2 of every boss key by every group, long enough for their cues.
    for (int g = 0; g < 5; ++g) {
        const std::wstring group = Talk_main::Group_key(g * 3);
        for (std::size_t k = 0; k < cast.boss_keys.size(); ++k) {
            const int kind = k >= 38 ? 39 : static_cast<int>(k);
            const std::wstring key(cast.boss_keys[k].begin(), cast.boss_keys[k].end());
            for (int n = 0; n < 3; ++n) {
                const std::string path =
                    Narrow(Talk_main::Talk_path(kind, n, false, group.c_str(), key.c_str()));
                const int lines = std::max(6, Talk_main::Last_cue_line(kind, g, n) + 2);
                const std::string title = cast.Name_of(cast.boss_keys[k]) + " talk " + std::to_string(n);
                t.Add(path, [title, lines] { return Talk_file(title, lines); });
            }
        }
        // Ending texts (read as talks), long enough that every ending turns to its third picture.
        for (int n = 0; n <= 4; ++n) {
            const std::string path = Narrow(Talk_main::Talk_path(0, n, true, group.c_str(), L""));
            const std::string title = "Team " + std::to_string(g + 1) + " ending " + std::to_string(n);
            t.Add(path, [title] { return Talk_file(title, 30); });
        }
    }
    for (int n = 0; n < 4; ++n) {
        const std::string path = Narrow(Talk_main::Talk_path(-1, n, false, L"", L""));
        t.Add(path, [n] { return Talk_file("Tutorial " + std::to_string(n), 6); });
    }
}

void Add_tables(Table& t) {
    static const char* factions[3] = {"kage", "ten", "solo"};
    for (int f = 0; f < 3; ++f)
        for (int n = 0; n <= 15; ++n)
            t.Add(std::string("dat/move_dat/e_move_") + factions[f] + "_" + Two(n) + ".csv",
                  [f, n] { return Enemy_table(f == 1 ? 1 : 0, n); });
    for (int n = 0; n < 4; ++n)
        t.Add("dat/move_dat/e_move_tutorial_" + Two(n) + ".csv", [n] { return Tutorial_table(n); });
}

// ---- Files that no code reads yet (effects, scenery, menus, closing scenes); where the set of
// files is still open, the range written here is the one chosen. ----

void Add_effects(Table& t, const Cast& cast) {
    static const char* singles[] = {
        "full_power",   "Extend_eff",     "item_line",      "warning_00",     "smoke_00",
        "sun_shine_00", "neppa_line",     "grav_01",        "ex_eff_00",      "yuki_00",
        "yuki_01",      "jiga_eff_00",    "hotaru_eff",     "e_enter_eff_00", "zanki_seal",
        "bom_seal",     "low_visibility", "barrier_diff",   "poison_eff",     "haniwa_fire_eff",
        "noise_00",     "scope_00",       "event_cancel",   "boss_barrier",   "boss_del_eff_00",
        "del_eff_01",   "spell_card_00",  "bom_special_00", "bom_power_00",   "bom_barrier_00",
        "flash_bom_00", "hit_hp",         "barrier_00",     "barrier_01",     "barrier_02",
        "barrier_03",
    };
    for (const char* s : singles) {
        if (std::string(s) == "hotaru_eff") continue;  // the firefly is a tile of its own, below
        const std::string path = std::string("dat/img/eff/") + s + ".png";
        const Rgba c = Palette(static_cast<int>(Seed_of(path) % 12));
        // Effects carry no words: a file's stem drawn over the play would read as an internal name.
        t.Picture(path, [c] { return Glow(128, 128, c); });
    }
    for (int i = 1; i <= 15; ++i)
        t.Panel("dat/img/eff/spell_" + std::string(i < 10 ? "00" : "0") + std::to_string(i) + ".png", 256, 64,
                Palette(i), " ");
    for (int i = 0; i < 20; ++i) {
        char name[48];
        std::snprintf(name, sizeof name, "dat/img/eff/shot_eff_%2d.png",
                      i % 100);  // space-padded, as the loader names them
        const std::string path = name;
        t.Picture(path, [i] { return Glow(32, 32, Palette(i)); });
    }
    // The firefly: the staff roll cuts it as one tile of 42 x 49.
    t.Picture("dat/img/eff/hotaru_eff.png", [] { return Glow(42, 49, Rgba{255, 230, 140, 255}); });
    // Tiled effect sheets. The closing scene cuts the leaf sheet at 42 x 49 and the effects at
    // 44 x 60: 44 x 60 holds both.
    t.Picture("dat/img/eff/boss_eff_momiji_001.png", [] {
        return Label_sheet({5, 5, 1, 44, 60}, Palette(1), "L");
    });
    t.Picture("dat/img/eff/del_eff_00.png", [] { return Label_sheet({6, 6, 1, 30, 30}, Palette(8), ""); });
    t.Picture("dat/img/eff/shot_del_eff.png", [] { return Label_sheet({4, 4, 1, 20, 20}, Palette(8), ""); });
    t.Picture("dat/img/eff/kage_eff.png", [] { return Label_sheet({12, 4, 3, 100, 100}, Palette(11), "K"); });
    // The frames behind the stage events' words: a label of their own would stand in the words.
    for (int i = 0; i <= 2; ++i)
        t.Picture("text_img/cell_eff/sub_event_waku_" + Two(i) + ".png", [i] {
            Canvas c(300, 4 * 50);  // four tiles of 300 x 50, one under the other
            for (int k = 0; k < 4; ++k) {
                c.Fill_rect(1, 50 * k + 1, 298, 48, With_alpha(Palette(i), 60));
                c.Frame_rect(0, 50 * k, 300, 50, Palette(i));
            }
            return c;
        });
    // Cast-key effect pictures: which keys have them is open, so every key has all five.
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k)
        for (const char* suffix : {"_bom_00", "_bom_eff_01", "_bom_eff_02", "_drain_eff", "_revive"})
            t.Panel("dat/img/eff/" + cast.boss_keys[k] + suffix + ".png", 128, 128, cast.boss_colours[k], " ");
    for (std::size_t s = 0; s < cast.ship_keys.size(); ++s)
        for (const char* suffix : {"_bom_00", "_bom_eff_01", "_bom_eff_02", "_drain_eff", "_revive"})
            t.Panel("dat/img/eff/" + cast.ship_keys[s] + suffix + ".png", 128, 128, cast.ship_colours[s], " ");

    // Titles and captions.
    // The plate lies under the stage's title and then its name, at the same place: no words of its own.
    t.Caption("dat/img/eff/stage_title_0_1.png", 400, 60, Sky, "");
    for (int i = 1; i <= 20; ++i)
        t.Caption("text_img/stage_name/stage_title_0_" + Two(i) + ".png", 400, 60, Sky,
                 "STAGE " + std::to_string(i));
    for (int i = 0; i <= 19; ++i)
        t.Caption("text_img/stage_name/stage_title_1_" + Two(i) + ".png", 400, 40, Gold,
                 "Route " + std::to_string(i));
    for (int track = 0; track < Sound_control::bgm_count; ++track) {
        const std::string stem = Stem(Music_paths()[static_cast<std::size_t>(track)]);
        t.Caption("text_img/music_name/music_name_" + stem + ".png", 300, 24, Grey, "MUSIC " + stem);
    }
    // The track caption of a boss theme goes by the key of the boss kind that plays it (kinds 0-37).
    for (std::size_t k = 0; k < 38 && k < cast.boss_keys.size(); ++k)
        t.Caption("text_img/music_name/music_name_" + cast.boss_keys[k] + ".png", 300, 24, Grey,
                 "Theme of " + cast.Name_of(cast.boss_keys[k]));
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k) {
        const std::string& key = cast.boss_keys[k];
        t.Banner("text_img/boss_name/" + key + "_name.png", 256, 32, cast.boss_colours[k], cast.Name_of(key));
        if (key == "Test") continue;
        t.Caption("text_img/cell_eff/boss_name_" + key + ".png", 300, 40, cast.boss_colours[k], cast.Name_of(key));
        t.Caption("text_img/cell_eff/boss_sub_" + key + ".png", 300, 24, cast.boss_colours[k], cast.Sub_name_of(key));
    }
    t.Banner("text_img/boss_name/boss_name_00.png", 256, 32, Grey, "BOSS");
    t.Banner("text_img/boss_name/boss_name_01.png", 256, 32, Grey, "MID BOSS");
    // Enemy name cards: numbers 0-15 and faction x 100 + table for factions 1 and 2 (our choice).
    for (int base : {0, 100, 200})
        for (int n = 0; n <= 15; ++n) {
            char num[8];
            std::snprintf(num, sizeof num, "%03d", base + n);
            t.Caption(std::string("text_img/cell_eff/enemy_name_") + num + ".png", 300, 40, Palette(n),
                     std::string("ENEMY ") + num);
            t.Caption(std::string("text_img/cell_eff/enemy_sub_") + num + ".png", 300, 24, Palette(n),
                     std::string("Squad ") + num);
        }
    for (int i = 0; i <= 2; ++i) {
        t.Caption("text_img/cell_eff/enemy_name_waku_" + Two(i) + ".png", 300, 40, Palette(i), "");
        t.Caption("text_img/cell_eff/enemy_sect_waku_" + Two(i) + ".png", 300, 40, Palette(i + 3), "");
    }
    for (std::size_t s = 0; s < cast.ship_keys.size(); ++s) {
        const std::string& key = cast.ship_keys[s];
        const Rgba c = cast.ship_colours[s];
        t.Caption("text_img/jiki_bom_name/bom_name_" + key + ".png", 300, 32, c, "BOMB " + cast.Name_of(key));
        t.Caption("text_img/jiki_bom_name/flash_bom_name_" + key + ".png", 300, 32, c, "FLASH " + cast.Name_of(key));
        t.Caption("dat/img/eff/bom_name/bom_waku_" + key + ".png", 320, 40, c, "");
        t.Caption("dat/img/eff/flash_bom_name/flash_waku_" + key + ".png", 320, 40, c, "");
    }
    t.Banner("text_img/jiki_bom_name/bom_name_" + cast.ship_keys[1] + "_2.png", 300, 32, cast.ship_colours[1],
             "BOMB 2");
    for (int s : {1, 4, 7, 8, 10})
        t.Banner(
            "text_img/jiki_bom_name/flash_bom_name_" + cast.ship_keys[static_cast<std::size_t>(s)] + "_2.png",
            300, 32, cast.ship_colours[static_cast<std::size_t>(s)], "FLASH 2");
}

// Backgrounds carry no caption: drawn under the play, a file's key in the corner read as a word of
// the game.
void Add_scenery(Table& t, const Cast& cast) {
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k)
        for (int i = 0; i < 20; ++i) {
            const std::string key = cast.boss_keys[k];
            const Rgba c = cast.boss_colours[k];
            t.Picture("dat/img/spell_back/" + key + "_" + Two(i) + ".png",
                      [=] { return Stripes(400, 448, c, "", 1); });
        }
    // 2D layers: layer numbers 0-11, five files each (00-04), and the two keyed sets.
    for (int layer = 0; layer <= 11; ++layer)
        for (int f = 0; f <= 4; ++f)
            t.Picture("dat/img/stage/" + Two(layer) + "_" + Two(f) + "_2d.png", [layer] {
                return Stripes(400, 448, Palette(layer), "", 1);
            });
    const std::string key29 = cast.boss_keys[29], key30 = cast.boss_keys[30];
    for (int f = 0; f <= 4; ++f) {
        t.Picture("dat/img/stage/" + key29 + "_" + Two(f) + "_2d.png",
                  [=] { return Stripes(400, 448, cast.boss_colours[29], "", 1); });
        t.Picture("dat/img/stage/" + key30 + "_" + Two(f) + "_2d.png",
                  [=] { return Stripes(400, 448, cast.boss_colours[30], "", 1); });
    }
    struct Models {
        const char* stem;
        int count;
    };
    static constexpr Models stage_models[] = {{"01", 4}, {"02", 3}, {"03", 2}, {"04", 3}, {"05", 4},
                                              {"06", 5}, {"07", 4}, {"08", 3}, {"09", 3}, {"10", 9},
                                              {"11", 6}, {"12", 1}, {"13", 1}, {"14", 1}};
    int seed = 0;
    for (const Models& m : stage_models)
        for (int i = 0; i < m.count; ++i) {
            const int s = seed++;
            t.Add(std::string("dat/img/stage/") + m.stem + "_" + Two(i) + ".mqo",
                  [s] { return Scenery_model(s); });
        }
    for (const char* stem : {"7_0", "7_1", "7_2", "2_2", "2_3"}) {
        const int s = seed++;
        t.Add(std::string("dat/img/stage/") + stem + ".mqo", [s] { return Scenery_model(s); });
    }
    t.Add("dat/img/stage/super_haniwa.mqo", [] { return Figure_model(); });
    for (int i = 0; i <= 7; ++i) {
        const int s = seed++;
        t.Add("dat/img/stage/" + key29 + "_" + Two(i) + ".mqo", [s] { return Scenery_model(s); });
    }
    for (int i = 0; i <= 4; ++i) {
        const int s = seed++;
        t.Add("dat/img/stage/" + key30 + "_" + Two(i) + ".mqo", [s] { return Scenery_model(s); });
    }
    for (const char* stem : {"00_00", "01_00", "02_00"}) {
        const int s = seed++;
        t.Add(std::string("dat/img/staff/") + stem + ".mqo", [s] { return Scenery_model(s); });
    }
    t.Add("dat/img/eff/achi_coin.mqo", [] { return Coin_model(); });
}

// The keys, where a newcomer looks first. The backdrop lies under every menu page, so they are
// written on the dial's backing picture instead: the title and the main menu draw it turned a
// quarter left centred on (640, 350), and a page slid in puts it off the screen's left edge. A
// screen point (X, Y) of it is the picture's pixel (669 - Y, X - 400); the words fill the band
// (400, 30)-(640, 130) above the dial's wheel (its top at y 134) and entries, each line turned back
// so that it reads across. X
// alone bombs only with the bomb setting on; with a full gauge it starts the special, and held with
// left Shift it always bombs.
void Title_keys(Canvas& c) {
    static const char* lines[6] = {"ARROWS  MOVE",    "Z  SHOOT / OK",   "X  SPECIAL / CANCEL",
                                   "LEFT SHIFT  SLOW", "L-SHIFT+X  BOMB", "ESC  PAUSE"};
    Canvas band(240, 100, Rgba{0, 0, 0, 170});
    for (int k = 0; k < 6; ++k) band.Text(6, 3 + 16 * k, lines[k], 2, Rgba{255, 255, 255, 255});
    for (int y = 0; y < band.h(); ++y)
        for (int x = 0; x < band.w(); ++x) c.Put(669 - (30 + y), x, band.At(x, y));
}

// Where a keyed banner's two lines stand: the word's band (top, height), then the keys' band.
struct Keyed_bands {
    int word_y, word_h, keys_y, keys_h;
};

// A banner whose word is its key-table row's lead, with the row's keys under it in the small font.
void Keyed_banner(Table& t, const std::string& file, int w, int h, Rgba colour, int word_scale, Keyed_bands b) {
    t.Picture(file, [=] {
        const help::Line& l = *help::Line_of(file, 0);
        Canvas c = standin::Banner(w, h, colour, "");
        c.Text_centred(word_scale == 1 ? 1 : 2, b.word_y, w - (word_scale == 1 ? 2 : 4), b.word_h, l.lead, word_scale,
                       Rgba{255, 255, 255, 255});
        c.Text_centred(word_scale == 1 ? 1 : 2, b.keys_y, w - (word_scale == 1 ? 2 : 4), b.keys_h, help::Keys(l), 1,
                       Rgba{255, 255, 255, 255});
        return c;
    });
}

void Add_menus(Table& t, const Cast& cast) {
    for (int i = 0; i <= 6; ++i)
        t.Picture("dat/img/op/op_" + Two(i) + ".png", [i] {
            // Backdrop layers: the first opaque, the rest translucent so the stack shows.
            if (i == 0) return Stripes(640, 480, Palette(5), "");
            Canvas c = Stripes(640, 480, With_alpha(Palette(i), 90), "");
            if (i == 3) Title_keys(c);
            return c;
        });
    for (int i = 0; i <= 9; ++i) {
        if (i == 1) continue;
        t.Banner("dat/img/op/menu_head_" + Two(i) + ".png", 150, 40, Palette(i), labels::Main_menu[i]);
    }
    // The extra start is drawn dimmed until a story clear with no continue opens it: it says so.
    t.Picture("dat/img/op/menu_head_01.png", [] {
        Canvas c = Banner(150, 40, Palette(1), "");
        c.Text_centred(2, 8, 146, 14, labels::Main_menu[1], 2, Rgba{255, 255, 255, 255});
        c.Text_centred(0, 24, 150, 7, labels::Extra_opens, 1, Rgba{255, 255, 255, 255});
        return c;
    });
    // The two figure strips of the title (names ours): A 4 tiles of 35 x 21, B 4 of 33 x 17, 1 across.
    t.Picture("dat/img/op/op_fig_a.png", [] { return Label_sheet({4, 1, 4, 35, 21}, Palette(0), ""); });
    t.Picture("dat/img/op/op_fig_b.png", [] { return Label_sheet({4, 1, 4, 33, 17}, Palette(3), ""); });
    t.Panel("dat/img/op/char_sel_00.png", 640, 480, Palette(11), "CHARACTER SELECT");
    t.Picture("dat/img/op/char_sel_01.png", [] { return Gem(32, 32, Palette(2), "*"); });
    for (int i = 0; i <= 15; ++i) {
        const std::size_t s = static_cast<std::size_t>(std::min(i, 14));
        const std::string key = cast.ship_keys[s];
        t.Picture("dat/img/op/jiki_" + Two(i) + ".png",
                  [=, name = cast.Name_of(key)] { return Portrait(256, 384, cast.ship_colours[s], name, 0); });
    }
    t.Picture("dat/img/op/sel_mode_cursol_00.png", [] { return Gem(24, 24, Palette(2), "<"); });
    t.Picture("dat/img/op/sel_mode_cursol_01.png", [] { return Gem(24, 24, Palette(2), ">"); });
    // Centred on (45, 450): 90 wide, it ends at the screen's edge; the key that switches the
    // upgrades under the word.
    Keyed_banner(t, "dat/img/op/upgrade_button.png", 90, 24, Gold, 1, {3, 8, 13, 8});
    t.Picture("dat/img/op/upgrade_gauge.png", [] { return Bar(200, 12, Gold); });
    t.Panel("dat/img/op/replay_room_00.png", 640, 480, Palette(5), "REPLAY ROOM");
    // By difficulty 0-5.
    static const char* diffs[6] = {"EASY", "NORMAL", "HARD", "UNREAL", "EXTRA", "AB EX"};
    for (int i = 0; i <= 5; ++i)
        t.Banner("dat/img/etc/img_diff_" + Two(i) + ".png", 200, 40, Palette(i), diffs[i]);
    // The result screen's letters: 96 tiles of 40 x 42, 32 across, tile n the character n + 32; and its
    // letter grid, centred in a 532 x 88 panel, cell (c, r) centred at (15 + 16.08 c, 22 + 23 r).
    // The score rows draw "(" and ")" at 0.75 10 pixels either side of the stage glyph, and each
    // "," at 0.8 over the digit after it, 6 lower: the brackets stand at their tiles' outer columns
    // and the comma in the bottom rows, clear of the glyphs beside them; none leaves the columns
    // 12-26 a centred glyph takes, where a name's letters, 25 apart, keep clear of each other. The
    // rank's "." is centred 26 right of the rank digit and 11 left of the name's first tile corner,
    // whose letter's ink begins 12 further on: centred in its tile it touched that letter ("4 .H").
    // It stands in columns 6-11: 5 right of the digit's ink and 9 left of the letter's ("4. H").
    t.Picture("dat/img/etc/name_moji_01.png", [] {
        Canvas c(32 * 40, 3 * 42);
        const Rgba white{255, 255, 255, 255};
        for (int n = 0; n < 96; ++n) {
            const int x0 = n % 32 * 40, y0 = n / 32 * 42;
            const std::string s(1, static_cast<char>(n + 32));
            if (s == "(")
                c.Text(x0 + 9, y0 + 10, s, 3, white);  // ink in columns 12-20
            else if (s == ")")
                c.Text(x0 + 15, y0 + 10, s, 3, white);  // ink in columns 18-26
            else if (s == ",")
                c.Text(x0 + 9, y0 + 15, s, 3, white);  // ink in columns 12-17, rows 27-35
            else if (s == ".")
                c.Text(x0 + 3, y0 + 10, s, 3, white);  // ink in columns 6-11: see below
            else
                c.Text_centred(x0, y0, 40, 42, s, 3, white);
        }
        return c;
    });
    t.Picture("dat/img/etc/name_moji_02.png", [] {
        Canvas c(532, 88);
        for (int n = 0; n < 96; ++n) {
            const int x = 15 + static_cast<int>(16.08f * static_cast<float>(n % 32)) - 8,
                      y = 22 + 23 * (n / 32) - 11;
            const std::string s = n == 94 ? "<" : (n == 95 ? ">" : std::string(1, static_cast<char>(n + 32)));
            c.Text_centred(x, y, 16, 22, s, 2, n >= 94 ? Gold : Rgba{230, 230, 230, 255});
        }
        return c;
    });
    t.Panel("dat/img/etc/result_chr_03.png", 256, 384, Grey, "RESULT");
    t.Picture("dat/img/etc/result_cursor.png", [] { return Gem(24, 24, Palette(2), ">"); });
    for (int i = 0; i <= 3; ++i)
        t.Panel("dat/img/etc/secret_" + Two(i) + ".png", 640, 480, Palette(6 + i),
                "SECRET " + std::to_string(i));
    for (std::size_t k = 0; k < cast.boss_keys.size(); ++k) {
        const std::string key = cast.boss_keys[k];
        if (key == "Test") continue;
        t.Picture("dat/img/char_stand/" + key + ".png",
                  [=, name = cast.Name_of(key)] { return Portrait(256, 384, cast.boss_colours[k], name, 0); });
    }
    t.Picture("dat/img/char_stand/Secret.png", [] { return Portrait(256, 384, Grey, "SECRET", 0); });
    // The character page: its heading, the locked notice, the extra mode's not-cleared notice.
    static const char* char_sel[4] = {"SELECT SHIP", "LOCKED", "NOT CLEARED YET", "(UNUSED)"};
    for (int i = 0; i <= 3; ++i)
        t.Banner("text_img/sel_char/char_sel_" + Two(i) + ".png", 256, 32, Sky, char_sel[i]);
    for (int i = 0; i <= 12; ++i) {
        // The sub-name follows the name 10 pixels on, in the panel's header band: both together
        // fit its 360 pixels, and the sub-name ends above the band's rule.
        t.Banner("text_img/sel_char/jiki_name_" + Two(i) + ".png", 150, 32,
                 cast.ship_colours[static_cast<std::size_t>(i)], labels::Ship_names[i]);
        t.Banner("text_img/sel_char/jiki_name_" + Two(i) + "_sub.png", 190, 18,
                 cast.ship_colours[static_cast<std::size_t>(i)], labels::Ship_sub_names[i]);
    }
    t.Banner("text_img/sel_char/jiki_name_13.png", 256, 32, Grey, "RANDOM");
    for (int i = 0; i <= 6; ++i)
        t.Banner("text_img/sel_mode/mode_" + Two(i) + ".png", 256, 40, Palette(i), labels::Modes[i]);
    // The level page's heading carries the page's keys under its word.
    Keyed_banner(t, "text_img/sel_diff/diff_text_00.png", 300, 44, Palette(0), 2, {6, 16, 26, 10});
    for (int i = 1; i <= 6; ++i)
        t.Banner("text_img/sel_diff/diff_text_" + Two(i) + ".png", 256, 40, Palette(i), labels::Levels[i]);
    // The heading fills its band; the two rows stay between the cursor marks either side of them.
    // It carries the page's keys under its word.
    Keyed_banner(t, "text_img/sel_prac/prac_BorE_00.png", 300, 56, Palette(0), 2, {9, 20, 33, 12});
    for (int i = 1; i <= 2; ++i)
        t.Banner("text_img/sel_prac/prac_BorE_" + Two(i) + ".png", 170, 32, Palette(i), labels::Practice_kinds[i]);
    t.Banner("text_img/sel_prac/prac_sel_boss_00.png", 256, 32, Palette(0), "SELECT BOSS");
    // The enemy page's title and its two column heads (the two factions' tables).
    static const char* enemy_heads[3] = {"SELECT ENEMIES", "WAVES A", "WAVES B"};
    for (int i = 0; i <= 2; ++i)
        t.Banner("text_img/sel_prac/prac_sel_enemy_" + Two(i) + ".png", 150, 32, Palette(i), enemy_heads[i]);
    t.Banner("text_img/result/rank_in_00.png", 256, 40, Gold, "RANK IN");
    t.Banner("text_img/result/rank_out_00.png", 256, 40, Grey, "RANK OUT");
    t.Banner("text_img/result/result_00.png", 600, 40, Sky, help::Text_of("text_img/result/result_00.png", 0));
    for (int i = 0; i <= 3; ++i)
        t.Banner("text_img/secret/secret_text_" + Two(i) + ".png", 400, 40, Palette(6),
                 "SECRET TEXT " + std::to_string(i));
    // The staff roll centres some credits 160 pixels from the screen's left edge: 300 wide, each stays
    // on the screen.
    for (int i = 0; i <= 12; ++i)
        t.Banner("text_img/staff/moji_" + Two(i) + ".png", 300, 40, Grey, "STAND-IN CREDIT " + std::to_string(i));

    // Closing pictures: types 0 and 4 one each, types 1-3 five per group.
    auto ending = [&t](const std::string& path, const std::string& label, Rgba c) {
        t.Add(path, [label, c] {
            Canvas opaque(640, 480, Mix(c, Rgba{10, 10, 20, 255}, 0.5f));
            opaque.Text_centred(0, 0, 640, 480, label, 5, Rgba{240, 240, 240, 255});
            return opaque.Jpeg();
        });
    };
    ending("dat/img/ed/ed_00_00.jpg", "ENDING 0", Palette(5));
    ending("dat/img/ed/ed_00_01.jpg", "ENDING 4", Palette(7));
    for (int g = 0; g < 5; ++g) {
        const std::string group = Narrow(Talk_main::Group_key(g * 3));
        for (int type = 1; type <= 3; ++type)
            for (int i = 0; i <= 4; ++i)
                ending("dat/img/ed/ed_" + group + "_" + Two(type) + "_" + Two(i) + ".jpg",
                       "Team " + std::to_string(g + 1) + " " + std::to_string(type) + "-" + std::to_string(i),
                       Palette(g * 3 + type));
    }

    // Menu texts, at the line counts their readers take.
    // The mode page's help under the rows: each mode's name, then what it does (the second line is
    // the one shown).
    // The mode page's help box: the page's keys, then the mode shown and what it does. With the
    // default settings X alone sets the warp mark or starts the special; held with left Shift it
    // bombs (as the title's keys say).
    const std::string mode_keys = help::Text_of("text_dat/top_start/sel_mode_%s.txt", 0);
    t.Text("text_dat/top_start/sel_mode_00.txt",
           {mode_keys, "Normal game. X: warp mark or special; L-Shift+X: bomb"});
    t.Text("text_dat/top_start/sel_mode_01.txt", {mode_keys, "Not available: this mode cannot be chosen."});
    t.Text("text_dat/top_start/sel_mode_02.txt", {mode_keys, "Not available: this mode cannot be chosen."});
    t.Text("text_dat/top_start/sel_mode_03.txt",
           {mode_keys, "Tutorial: learn to play. L-Shift+X bombs, Esc pauses."});
    // The pick pages' titles name their keys; the ship page's help line, drawn under them too, names
    // keys that hold on all three pages.
    t.Text("text_dat/jiki_select/text_etc.txt",
           {help::Text_of("text_dat/jiki_select/text_etc.txt", 0), help::Text_of("text_dat/jiki_select/text_etc.txt", 1),
            help::Text_of("text_dat/jiki_select/text_etc.txt", 2)});
    t.Text("text_dat/jiki_select/capa_text.txt",
           {"(unused)", "Speed", "Power", "Range", "Bomb", "Defence", "Skill"});
    for (const std::string& key : cast.ship_keys)
        t.Text("text_dat/jiki_select/jiki_" + key + ".txt",
               {cast.Name_of(key) + ", " + cast.Sub_name_of(key), "A stand-in ship: its shots, bomb and stats", "come from the game's own tables.", " ", " ",
                " ", " "});
    // The settings rows, as the screen draws them (lines 0 and 1 take the volume in percent, 10-13
    // the pad button's number).
    t.Text("text_dat/config/etc_text.txt",
           {"Music %d%%", "Effects %d%%", "Start lives: 4 (easier)", "Start lives: 2",
            "X before the gauge fills: bomb", "X before the gauge fills: set the warp mark",
            "Names in lists: full names", "Names in lists: short names", "Pad buttons",
            help::Text_of("text_dat/config/etc_text.txt", 9), "Shot   pad button %d",
            "Bomb   pad button %d", "Slow   pad button %d", "Pause  pad button %d",
            help::Text_of("text_dat/config/etc_text.txt", 14), "Back", "Off", "Save and go back", "(unused)",
            "(unused)"});
    for (int track = 0; track < Sound_control::bgm_count; ++track) {
        const std::string stem = Stem(Music_paths()[static_cast<std::size_t>(track)]);
        // The title, then the description.
        const std::string series = "text_dat/music/bgm_text_%s.txt";
        // The title a player reads: a tune's number, not its file's stem.
        std::vector<std::string> text = {"Tune " + std::to_string(track + 1), " ", "A stand-in tune, made by the generator.",
                                         help::Text_of(series, 3), help::Text_of(series, 4)};
        text.resize(20, " ");
        t.Text("text_dat/music/bgm_text_" + stem + ".txt", text);
    }
    t.Text("text_dat/music/bgm_text_etc.txt", {help::Text_of("text_dat/music/bgm_text_etc.txt", 0), "(unused)",
                                               help::Text_of("text_dat/music/bgm_text_etc.txt", 2)});
    {
        // Line 0 would stand on the title band's outline: the words begin on line 1.
        std::vector<std::string> lock = {" ", "Not heard yet", help::Text_of("text_dat/music/bgm_text_lock.txt", 2),
                                         help::Text_of("text_dat/music/bgm_text_lock.txt", 3)};
        lock.resize(20, " ");
        t.Text("text_dat/music/bgm_text_lock.txt", lock);
    }
    // The start select screen shows the later of a practice file's first two lines; enemy_02 is the
    // enemy list's row format (the column label, then the row number).
    static const char* enemy_texts[7] = {"Waves A", "Waves B", "%s %02d", "-", "-", "-", "Level"};
    for (int i = 0; i <= 6; ++i)
        t.Text("text_dat/practice/enemy_" + Two(i) + ".txt", {"Practice enemies " + std::to_string(i), enemy_texts[i]});
    static const char* etc_texts[8] = {"Stage", "Record", nullptr, nullptr, "Phase", "All phases", "Captures/Tries", nullptr};
    for (int i = 0; i <= 7; ++i) {
        const std::string file = "text_dat/practice/prac_etc_" + Two(i) + ".txt";
        t.Text(file, {"Practice " + std::to_string(i), etc_texts[i] != nullptr ? etc_texts[i] : help::Text_of(file, 1)});
    }
    // The titles of the three ship windows (the second line is the one shown).
    static const char* pick_titles[3] = {"Main ship", "Second pick", "Third pick"};
    for (int i = 0; i <= 2; ++i)
        t.Text("text_dat/practice/jiki_" + Two(i) + ".txt", {"Practice ship window", pick_titles[i]});
    for (const std::string& key : cast.boss_keys)
        if (key != "Test") {
            // Head lines 0, 2, 3 and 4 (line 1 is not shown), then the body.
            std::vector<std::string> text = {cast.Name_of(key), "(not shown)", "Stand-in stage", "Stand-in record", " ",
                                             "Practise one phase of this boss,", "or all of them from that phase on."};
            text.resize(20, " ");
            t.Text("text_dat/practice/boss/boss_" + key + ".txt", text);
        }
    {
        // A locked skill's panel: each line takes the level the skill needs.
        std::vector<std::string> lock = {"Locked: buy level %d of this kind first"};
        lock.resize(20, " ");
        t.Text("text_dat/upgrade/lock_skill.txt", lock);
    }
    t.Text("text_dat/upgrade/explan_char.txt",
           {"Level in use %d", "Skills on %d", "Level bought %d", "Skills bought %d"});
    t.Text("text_dat/upgrade/etc_text.txt", {"Upgrades", "Level", "Skill", "Total LV %d", "Money"});
    t.Text("text_dat/upgrade/explan_upgrade.txt",
           {"In use %d", "Bought %d", help::Text_of("text_dat/upgrade/explan_upgrade.txt", 2), "Buy up to %d",
            "All bought", help::Text_of("text_dat/upgrade/explan_upgrade.txt", 5)});
    t.Text("text_dat/upgrade/explan_skill.txt",
           {"Skill %d", "Bought, on", "Bought, off", "Price %d,%03d,%03d Gal", "Locked"});
    t.Text("text_dat/upgrade/explan_etc.txt",
           {help::Text_of("text_dat/upgrade/explan_etc.txt", 0), help::Text_of("text_dat/upgrade/explan_etc.txt", 1),
            help::Text_of("text_dat/upgrade/explan_etc.txt", 2)});
    for (const std::string& key : cast.boss_keys) {
        if (key == "Test") continue;
        // The information panel holds ten lines above its money band: the rest are blank.
        // Titled with the kind's name as the lists show it, not its key.
        std::vector<std::string> upgrade = {cast.Name_of(key) + " upgrade", "Effect %.0f%%   bonus %.2f",
                                            "Raises what this kind adds to the ship.",
                                            "Bought with the money earned in runs."};
        upgrade.resize(20, " ");
        t.Text("text_dat/upgrade/upgrade_" + key + ".txt", upgrade);
        // Skill texts: the range of indices is open; 00-09 for every key.
        for (int i = 0; i <= 9; ++i) {
            // Numbered from 0, as the skill card's list numbers them.
            std::vector<std::string> skill = {cast.Name_of(key) + " skill " + std::to_string(i),
                                              "A skill of this kind.", "Z switches it on or off once bought."};
            skill.resize(20, " ");
            t.Text("text_dat/upgrade/skill_" + key + "_" + Two(i) + ".txt", skill);
        }
    }
    // The save question and its answers, the slot and overwrite questions, the name entry with its
    // delete and finish cells (one glyph wide: the two cells stand 18 pixels apart), and the notice
    // for a run that cannot be kept.
    const auto replay_help = [](int line) { return help::Text_of("text_dat/replay/replay_etc.txt", line); };
    t.Text("text_dat/replay/replay_etc.txt",
           {replay_help(0), "Yes", replay_help(2), "Choose a slot", replay_help(4), replay_help(5), "\xE2\x86\x90",
            "OK", "This run cannot be kept as a replay", "(a continue was used)", replay_help(10)});
    t.Text("text_dat/result/result_etc.txt",
           {"Main ship", "Second pick", "Third pick", help::Text_of("text_dat/result/result_etc.txt", 3),
            help::Text_of("text_dat/result/result_etc.txt", 4), help::Text_of("text_dat/result/result_etc.txt", 5)});
}

}  // namespace

std::vector<Job> Cast_texts() {
    const Cast cast = Read_cast();
    Table t;
    Add_cast_texts(t, cast);
    return t.jobs;
}

std::vector<Job> Inventory() {
    const Cast cast = Read_cast();
    Table t;
    Add_bullets(t);
    Add_craft(t, cast);
    Add_board(t);
    Add_screens(t);
    Add_portraits(t, cast);
    Add_sounds(t);
    Add_texts(t, cast);
    Add_tables(t);
    Add_effects(t, cast);
    Add_scenery(t, cast);
    Add_menus(t, cast);
    std::sort(t.jobs.begin(), t.jobs.end(), [](const Job& a, const Job& b) { return a.path < b.path; });
    return t.jobs;
}

}  // namespace standin
