// Every help line of the stand-in data tells the truth: each screen is driven through its own code,
// each key a line names is pressed and must do what the line says, and every other key must do
// nothing there, so a screen that takes a key its lines do not name fails here. And each screen,
// built on the generated folder and drawn at rest, draws every line of its rows, each inside its
// box: a line written where the screen never draws it, or drawn past its box, fails.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <climits>
#include <cmath>
#include <cstring>
#include <map>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "../../tools/standin/help_keys.h"
#include "../Draw_table.h"
#include "../Reset_singletons.h"
#include "boss/Talk_fixture.h"
#include "menus/Achievement_room.h"
#include "menus/Char_sel.h"
#include "data/Player_Upgrade.h"
#include "menus/Config.h"
#include "menus/Menu_fixture.h"
#include "menus/Music_room.h"
#include "menus/Prac_sel.h"
#include "menus/Replay_room.h"
#include "menus/Result_room.h"
#include "menus/Upgrade_room.h"
#include "play/STG_main_test_support.h"
#include "player/Player_control.h"

namespace {

namespace fs = std::filesystem;
using namespace standin::help;

// The lines of a generated UTF-16 text file, as narrow text.
std::vector<std::string> Lines_of(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    const std::string b{std::istreambuf_iterator<char>(in), {}};
    std::vector<std::string> lines(1);
    for (std::size_t i = 2; i + 1 < b.size(); i += 2) {
        const unsigned c = static_cast<unsigned char>(b[i]) | (static_cast<unsigned char>(b[i + 1]) << 8);
        if (c == '\n')
            lines.emplace_back();
        else
            lines.back().push_back(c < 128 ? static_cast<char>(c) : '?');
    }
    return lines;
}

// The files a "%s" row stands for: every generated file of its folder that fits the pattern (the
// music texts by track stem, the achievements by number).
std::vector<std::pair<fs::path, std::string>> Files_of(const Line& l) {
    const std::string pattern = l.file;
    const std::size_t at = pattern.find("%s");
    const fs::path root(GAME_STANDIN_DIR);
    if (at == std::string::npos) return {{root / pattern, ""}};
    const std::string head = fs::path(pattern.substr(0, at)).filename().string(), tail = pattern.substr(at + 2);
    std::vector<std::pair<fs::path, std::string>> out;
    for (const auto& e : fs::directory_iterator(root / fs::path(pattern).parent_path())) {
        const std::string name = e.path().filename().string();
        if (name.size() <= head.size() + tail.size() || name.rfind(head, 0) != 0 ||
            name.compare(name.size() - tail.size(), tail.size(), tail) != 0)
            continue;
        const std::string fill = name.substr(head.size(), name.size() - head.size() - tail.size());
        if (fill == "etc" || fill == "lock") continue;  // the room's own files, rows of their own
        out.emplace_back(e.path(), fill);
    }
    return out;
}

TEST(Standin_help_lines, EachIsWrittenFromTheTableAndKeptWhole) {
    for (const Line& l : Lines) {
        SCOPED_TRACE(l.file + std::string(" line ") + std::to_string(l.line));
        const auto files = Files_of(l);
        ASSERT_FALSE(files.empty());
        for (const auto& [file, fill] : files) {
            if (l.width == 0) {
                EXPECT_TRUE(fs::exists(file));
                continue;
            }
            if (l.line < 0) {  // a field at the end of every line
                for (const std::string& line : Lines_of(file)) {
                    if (line.empty()) continue;
                    const std::string field = line.substr(line.rfind(',') + 1);
                    EXPECT_EQ(field, Talk_hint()) << file;
                    EXPECT_LE(field.size(), static_cast<std::size_t>(l.width - 1)) << file;
                }
                continue;
            }
            const std::vector<std::string> lines = Lines_of(file);
            ASSERT_GT(lines.size(), static_cast<std::size_t>(l.line)) << file;
            EXPECT_EQ(lines[static_cast<std::size_t>(l.line)], Text(l, fill)) << file;
            // The reader keeps width - 1 characters.
            EXPECT_LE(Text(l, fill).size(), static_cast<std::size_t>(l.width - 1)) << file;
        }
    }
    // Two lines as a player reads them.
    EXPECT_EQ(Text_of("text_dat/music/bgm_text_etc.txt", 2), "Z: play");
    EXPECT_EQ(Text_of("text_dat/result/result_etc.txt", 5), "Not ranked  Z/X: go on");
    EXPECT_EQ(Talk_hint(), "(Z/X: next)");
}

// A key's name says which buttons it stands for: "Left/Right" is no name for Up and Down. The name
// read word by word ("Z on Back" is Z, "UP/DOWN" is Up and Down) must give the row's buttons
// exactly; "Arrows" may stand for the arrows a screen takes, at least one.
TEST(Standin_help_lines, EachKeysNameSaysItsButtons) {
    const auto named = [](std::string name, bool& arrows) {
        std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
        if (name == "a pad button") return unsigned{Pad_button};
        name = name.substr(0, name.find(' '));  // "z on exit", "z again": the key is the first word
        unsigned b = 0;
        for (std::size_t at = 0; at <= name.size();) {
            const std::size_t end = std::min(name.find('/', at), name.size());
            const std::string part = name.substr(at, end - at);
            const std::pair<const char*, unsigned> words[] = {
                {"z", Z},       {"x", X},       {"esc", Esc},     {"up", Up},          {"down", Down},
                {"left", Left}, {"right", Right}, {"arrows", Arrows}, {"l-shift", Left_shift}};
            bool known = false;
            for (const auto& [w, bits] : words)
                if (part == w) {
                    b |= bits;
                    known = true;
                }
            EXPECT_TRUE(known) << "no key reads \"" << part << "\"";
            arrows = arrows || part == "arrows";
            at = end + 1;
        }
        return b;
    };
    for (const Line& l : Lines)
        for (const Key& k : l.keys) {
            if (k.name == nullptr) break;
            SCOPED_TRACE(std::string(l.where) + ": \"" + k.name + "\"");
            bool arrows = false;
            const unsigned says = named(k.name, arrows);
            if (arrows)
                EXPECT_TRUE((k.buttons & ~says) == 0 && (k.buttons & Arrows) != 0);
            else
                EXPECT_EQ(k.buttons, says);
        }
}

// The pop-up that announces an achievement shows, wherever the player is, the caption (line 0 of
// the room's own file) and the achievement's line 0: neither may carry a screen's keys, which
// would be wrong keys there, nor read as an unused line.
TEST(Standin_help_lines, TheAchievementPopUpNamesNoScreensKeys) {
    const fs::path root = fs::path(GAME_STANDIN_DIR) / "text_dat/achi";
    std::vector<fs::path> files = {root / "achievement_etc.txt"};
    for (int n = 0; n < 30; ++n)
        files.push_back(root / ((n < 10 ? "achievement_0" : "achievement_") + std::to_string(n) + ".txt"));
    for (const fs::path& f : files) {
        SCOPED_TRACE(f.string());
        const std::vector<std::string> lines = Lines_of(f);
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines[0].find("(unused)"), std::string::npos);
        for (const Line& l : Lines)
            for (const Key& k : l.keys) {
                if (k.name == nullptr) break;
                EXPECT_EQ(lines[0].find(std::string(k.name) + ": " + k.words), std::string::npos) << lines[0];
            }
    }
}

// The buttons one at a time; `Pad_button` is a pad button no function has yet.
constexpr unsigned All_buttons[] = {Down, Left, Right, Up, Z, X, Esc, Left_shift, Pad_button};
constexpr int Free_pad_bit = 10;

int Logical(unsigned b) {
    for (int l = 0; l < 8; ++l)
        if (b == 1u << l) return l;
    return -1;
}

// What a screen has to show for the test: a fresh screen in its usual state, one press of a
// button, a picture of its state, and the check of what a key should do; then how it draws itself
// at rest, and the further states (each made from a fresh one) in which it shows its other lines.
struct Driver {
    std::function<void()> open;
    std::function<void(unsigned)> press;
    std::function<std::vector<long>()> state;
    std::function<bool(Does, unsigned)> does;
    std::function<void()> draw;
    std::vector<std::function<void()>> shows = {};
};

// The painted part of a generated picture (every pixel not wholly transparent) and its size.
struct Paint {
    int x0 = INT_MAX, y0 = INT_MAX, x1 = INT_MIN, y1 = INT_MIN, w = 0, h = 0;
};
const Paint& Painted(const std::wstring& file) {
    static std::map<std::wstring, Paint> cache;
    if (const auto it = cache.find(file); it != cache.end()) return it->second;
    Paint p;
    const std::string narrow(file.begin(), file.end());
    if (SDL_Surface* loaded = IMG_Load((fs::path(GAME_STANDIN_DIR) / narrow).string().c_str())) {
        SDL_Surface* s = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        p.w = s->w;
        p.h = s->h;
        for (int y = 0; y < s->h; ++y)
            for (int x = 0; x < s->w; ++x) {
                const auto* row = static_cast<const std::uint8_t*>(s->pixels) + y * s->pitch;
                if ((reinterpret_cast<const std::uint32_t*>(row)[x] >> 24) == 0) continue;
                p = {std::min(p.x0, x), std::min(p.y0, y), std::max(p.x1, x + 1), std::max(p.y1, y + 1), p.w, p.h};
            }
        SDL_FreeSurface(s);
    }
    return cache.emplace(file, p).first->second;
}

// Where a recorded picture draw puts the picture's paint on the screen: from its corner, centred at
// its scale (unturned), or stretched between two corners.
Box Paint_of(const test_control::Draw_call& c) {
    const Paint& p = Painted(c.file);
    if (p.x0 >= p.x1) return {0, 0, 0, 0};
    double ox = c.xy[0], oy = c.xy[1], sx = 1.0, sy = 1.0;
    if (c.op == "rotated") {
        sx = sy = c.scale;
        ox -= p.w / 2.0 * c.scale;
        oy -= p.h / 2.0 * c.scale;
    } else if (c.op == "stretched") {
        sx = (c.xy[2] - c.xy[0]) / p.w;
        sy = (c.xy[3] - c.xy[1]) / p.h;
    }
    return {static_cast<int>(std::floor(ox + p.x0 * sx)), static_cast<int>(std::floor(oy + p.y0 * sy)),
            static_cast<int>(std::ceil(ox + p.x1 * sx)), static_cast<int>(std::ceil(oy + p.y1 * sy))};
}

std::string Show(const Box& b) {
    return "(" + std::to_string(b.x0) + ", " + std::to_string(b.y0) + ")-(" + std::to_string(b.x1) + ", " +
           std::to_string(b.y1) + ")";
}
bool Inside(const Box& in, const Box& box) {
    return in.x0 >= box.x0 && in.y0 >= box.y0 && in.x1 <= box.x1 && in.y1 <= box.y1;
}

// Whether a recorded draw shows the row: its text (a talk line's field: the hint in its brackets),
// or its picture. A text or picture the table names on more than one row (the questions' keys, the
// upgrade button) counts for each of them.
bool Shows(const test_control::Draw_call& c, const Line& l) {
    if (l.width != 0) {
        const std::string text = l.line < 0 ? Talk_hint() : Text(l);
        return c.op == "text" && c.text == std::wstring(text.begin(), text.end());
    }
    const std::wstring file(l.file, l.file + std::strlen(l.file));
    return c.op != "text" && c.file.size() >= file.size() &&
           c.file.compare(c.file.size() - file.size(), file.size(), file) == 0;
}

// Whether the draw lies where the row puts it: its ink or paint inside the row's box (a scrolling
// line: clipped to its box, its height inside it).
bool In_place(const test_control::Draw_call& c, const Line& l, std::string& where) {
    if (l.width == 0) {
        const Box paint = Paint_of(c);
        where = "paint " + Show(paint);
        return Inside(paint, l.box);
    }
    const Box ink{c.ink[0], c.ink[1], c.ink[2], c.ink[3]};
    where = "ink " + Show(ink) + " clip " + Show({c.clip_x1, c.clip_y1, c.clip_x2, c.clip_y2});
    if (!l.scrolls) return Inside(ink, l.box);
    return c.clip_x1 == l.box.x0 && c.clip_y1 == l.box.y0 && c.clip_x2 == l.box.x1 && c.clip_y2 == l.box.y1 &&
           ink.y0 >= l.box.y0 && ink.y1 <= l.box.y1;
}

// Every row of the screen is drawn in one of its states at least, inside its box, and a text or
// picture of its rows drawn anywhere lies inside the box of one of the rows that name it; no row of
// another screen alone is drawn on it.
void Check_drawn(Screen screen, Driver& d) {
    std::vector<test_control::Draw_call> draws;
    std::vector<std::function<void()>> states = {[] {}};
    states.insert(states.end(), d.shows.begin(), d.shows.end());
    for (const auto& show : states) {
        d.open();
        show();
        const auto got = draw_table::Recorded(d.draw);
        draws.insert(draws.end(), got.begin(), got.end());
    }
    for (const Line& l : Lines) {
        if (l.screen != screen) continue;
        SCOPED_TRACE(std::string(l.where) + ": " + l.file + " line " + std::to_string(l.line) + " \"" + Text(l) + "\"");
        int placed = 0;
        for (const auto& c : draws) {
            if (!Shows(c, l)) continue;
            std::string where;
            if (In_place(c, l, where)) {
                ++placed;
                continue;
            }
            bool elsewhere = false;  // in the place of another row that names the same
            for (const Line& other : Lines) {
                std::string unused;
                if (&other != &l && Shows(c, other) && In_place(c, other, unused)) elsewhere = true;
            }
            EXPECT_TRUE(elsewhere) << where << " leaves " << Show(l.box);
        }
        EXPECT_GT(placed, 0) << "not drawn in its place " << Show(l.box);
    }
    // No line of another screen's keys shows here, where they are not the keys (the pages beside
    // this one on the menu strip are drawn off the screen). The replay's notice scrolls under every
    // page of a playback, its end too: there Esc leaves as well, and Z, which confirms, also steps
    // the speed the end menu holds at normal.
    const Box screen_box{0, 0, 640, 480};
    for (const auto& c : draws) {
        bool ours = false;
        const Line* theirs = nullptr;
        for (const Line& l : Lines) {
            if (!Shows(c, l)) continue;
            const Box at = l.width == 0 ? Paint_of(c) : Box{c.ink[0], c.ink[1], c.ink[2], c.ink[3]};
            if (at.x1 <= screen_box.x0 || at.x0 >= screen_box.x1 || at.y1 <= screen_box.y0 || at.y0 >= screen_box.y1)
                continue;
            if (l.screen == screen || (screen == Screen::Replay_end && l.screen == Screen::Replay_playback))
                ours = true;
            else
                theirs = &l;
        }
        if (theirs != nullptr && !ours) ADD_FAILURE() << "drawn here: " << theirs->where << ", " << theirs->file;
    }
}

// Each key of each line of the screen does what it says; each button no line names does nothing;
// each line is drawn inside its box.
void Check_screen(Screen screen, Driver& d) {
    if (d.draw) Check_drawn(screen, d);
    unsigned named = 0;
    for (const Line& l : Lines) {
        if (l.screen != screen) continue;
        for (const Key& k : l.keys) {
            if (k.name == nullptr) break;
            named |= k.buttons;
            for (unsigned b : All_buttons) {
                if ((k.buttons & b) == 0) continue;
                SCOPED_TRACE(std::string(l.where) + ", " + k.name + ": " + k.words + " (button " +
                             std::to_string(b) + ")");
                d.open();
                EXPECT_TRUE(d.does(k.does, b));
            }
        }
    }
    ASSERT_NE(named, 0u);
    for (unsigned b : All_buttons) {
        if ((named & b) != 0) continue;
        SCOPED_TRACE("unnamed button " + std::to_string(b));
        d.open();
        const std::vector<long> before = d.state();
        d.press(b);
        EXPECT_EQ(d.state(), before);
    }
}

float strip_x = 640.0f, strip_y = 0.0f;

// Screens built on the generated folder, its texts and pictures, as the game reads them.
void On_standin() {
    test_control::Set_game_root(GAME_STANDIN_DIR);
    menu::Set_opener(nullptr);
}

// Draws a screen with the menu strip where its page is at rest.
void At_rest(float x, const std::function<void()>& draw) {
    const float was = strip_x;
    strip_x = x;
    draw();
    strip_x = was;
}

class Standin_help_keys : public Menu_test {
protected:
    void SetUp() override {
        Menu_test::SetUp();
        On_standin();
    }
    void TearDown() override {
        test_control::Set_game_root(".");
        Menu_test::TearDown();
    }
    template <class S>
    static void Press_on(S& s, unsigned b, const std::function<void(S&)>& update) {
        if (b == Pad_button)
            Hold_bits(1 << Free_pad_bit);
        else
            Hold({Logical(b)});
        update(s);
        Hold();
        update(s);
    }
    Save_rec& rec = Singleton<SAVE_dat>::Get().save_rec;
};

TEST_F(Standin_help_keys, MusicRoom) {
    Sound_control& sound = Singleton<Sound_control>::Get();
    std::unique_ptr<Music_room> m;
    const std::function<void(Music_room&)> update = [](Music_room& r) { r.Update(); };
    Driver d;
    d.open = [&] {
        sound.Stop_bgm();
        m = std::make_unique<Music_room>(&strip_x, &strip_y);
        m->Enter();  // on track 0, always heard; track 1 not heard yet
        rec.music_heard[1] = 0;
        m->Refresh_heard();
    };
    d.press = [&](unsigned b) { Press_on(*m, b, update); };
    d.state = [&] {
        return std::vector<long>{m->cursor, sound.Is_bgm_playing(), sound.current_track, m->back, m->armed};
    };
    const auto playing = [&](int track) { return sound.Is_bgm_playing() && sound.current_track == track; };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move:
                d.press(b);
                return m->cursor == (b == Down ? 1 : 54);  // up from track 0 wraps to EXIT
            case Does::Play: {
                d.press(b);
                const bool heard_plays = playing(0);
                sound.Stop_bgm();
                m->cursor = 1;
                d.press(b);
                const bool first_arms = !sound.Is_bgm_playing() && m->armed;
                d.press(b);
                return heard_plays && first_arms && playing(1);
            }
            case Does::Play_or_stop: {
                d.press(b);
                const bool plays = playing(0);
                d.press(b);
                const bool stops = !sound.Is_bgm_playing();
                d.press(b);
                return plays && stops && playing(0);
            }
            case Does::Stop:
                d.press(Z);
                if (!playing(0)) return false;
                d.press(b);
                return !sound.Is_bgm_playing() && !m->back;
            case Does::To_exit:
                d.press(b);
                if (m->cursor != Music_room::exit_entry || m->back) return false;
                d.press(b);
                return m->back;
            case Does::Leave:
                m->cursor = Music_room::exit_entry;
                d.press(b);
                return m->back;
            default: return false;
        }
    };
    // A track playing; an unheard track's panel, after its first Z; each panel slid in and faded.
    const auto settle = [&] {
        for (int i = 0; i < 40; ++i) {
            Hold();
            m->Update();
            m->Draw();  // the panel fades in as it is drawn
        }
    };
    d.draw = [&] { m->Draw(); };
    d.shows = {[&] {
                   d.press(Z);
                   settle();
               },
               [&] {
                   d.press(Down);
                   d.press(Z);
                   settle();
               }};
    Check_screen(Screen::Music, d);
    m.reset();
    sound.Stop_bgm();
}

TEST_F(Standin_help_keys, UpgradeCards) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    const int kind = Upgrade_room::display_order[0];
    ASSERT_GE(Upgrade_room::Skill_count(kind), 2);
    std::unique_ptr<Upgrade_room> u;
    const std::function<void(Upgrade_room&)> update = [](Upgrade_room& r) { r.Update(); };
    int card = 0;
    Driver d;
    d.open = [&] {
        rec.boss_defeated[static_cast<std::size_t>(kind)] = 1;
        rec.bought_level[static_cast<std::size_t>(kind)] = rec.upgrade_level[static_cast<std::size_t>(kind)] = 0;
        for (int s = 0; s < Upgrade_room::Skill_count(kind); ++s) {
            const auto f = static_cast<std::size_t>(Upgrade_room::Skill_flag(kind, s));
            rec.bought_flag[f] = rec.upgrade_flag[f] = 0;
        }
        rec.money = 900'000'000;
        u = std::make_unique<Upgrade_room>(&strip_x, &strip_y);
        u->Enter();
        if (card == 1) Press_on(*u, Right, update);
        if (card == 2) Press_on(*u, Left, update);
        Clear_se();
    };
    d.press = [&](unsigned b) { Press_on(*u, b, update); };
    d.state = [&] {
        return std::vector<long>{u->panel, u->cursor, u->selected_level, u->skill_cursor, u->back, rec.money,
                                 rec.upgrade_level[static_cast<std::size_t>(kind)]};
    };
    d.does = [&](Does what, unsigned b) {
        const auto k = static_cast<std::size_t>(kind);
        switch (what) {
            case Does::Move: {
                const std::vector<long> before = d.state();
                d.press(b);
                if (card == 0) return u->cursor == (b == Down ? 1 : Upgrade_room::kind_count - 1);
                if (card == 1) return u->selected_level == (b == Down ? before[2] + 1 : 100);
                return u->skill_cursor != before[3];
            }
            case Does::Change_card:
                d.press(b);
                return u->panel == (card + (b == Right ? 1 : 2)) % 3;
            case Does::Leave:
                d.press(b);
                return u->back;
            case Does::Switch_kind: {
                rec.bought_level[k] = 5;  // bought, in use at 0: the first press switches it on
                d.press(b);
                const bool on = rec.upgrade_level[k] == 5;
                d.press(b);
                return on && rec.upgrade_level[k] == 0;
            }
            case Does::Buy:
                d.press(Down);  // level 1 chosen
                d.press(b);
                return rec.bought_level[k] == 1 && rec.money < 900'000'000;
            case Does::Buy_or_switch: {
                rec.bought_level[k] = rec.upgrade_level[k] = 100;
                const auto f = static_cast<std::size_t>(Upgrade_room::Skill_flag(kind, u->skill_cursor));
                d.press(b);
                const bool bought = rec.bought_flag[f] != 0 && rec.upgrade_flag[f] != 0;
                d.press(b);
                return bought && rec.upgrade_flag[f] == 0;
            }
            default: return false;
        }
    };
    d.draw = [&] { u->Draw(); };
    for (const Screen s : {Screen::Upgrade_list, Screen::Upgrade_level, Screen::Upgrade_skill}) {
        SCOPED_TRACE(card);
        Check_screen(s, d);
        ++card;
    }
    u.reset();
    up.Load_levels(0);
}

class Standin_help_score : public Standin_help_keys {
protected:
    void SetUp() override {
        Standin_help_keys::SetUp();
        // The run's table (ships 0, 1, 2 on EASY) holds 1000, 900, ... 100.
        Score_table& t = rec.score_tables[static_cast<std::size_t>(SAVE_dat::Score_table_index(0, 1, 2, 0))];
        for (int i = 0; i < 10; ++i) t.entries[static_cast<std::size_t>(i)].score = 1000 - 100 * i;
    }
    // A result screen from a run of this score, with its fade-in over.
    std::unique_ptr<Result_room> After_run(int score) {
        Set_run_result(score);
        auto r = std::make_unique<Result_room>(&strip_x, &strip_y);
        for (int i = 0; i < 121; ++i) {
            Hold();
            r->Update();
            r->Draw();
        }
        return r;
    }
    std::unique_ptr<Result_room> r;
    const std::function<void(Result_room&)> update = [](Result_room& s) {
        s.Update();
        s.Draw();
    };
};

TEST_F(Standin_help_score, ScoreTableNameEntryAndRankOut) {
    Screen screen = Screen::Score_table;
    Driver d;
    d.open = [&] {
        r.reset();
        if (screen == Screen::Score_table) {
            Singleton<STG_set>::Get().show_result = 0;
            r = std::make_unique<Result_room>(&strip_x, &strip_y);
            r->step = Result_room::Table;
        } else {
            r = After_run(screen == Screen::Score_name ? 950 : 50);  // 950 ranks second, 50 not at all
            // One letter typed, so that a key that takes letters back would show.
            if (screen == Screen::Score_name) Press_on(*r, Z, update);
        }
    };
    d.press = [&](unsigned b) { Press_on(*r, b, update); };
    d.state = [&] {
        return std::vector<long>{r->step, r->page, r->grid_c, r->grid_r, r->name_length, r->done};
    };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move: {
                const std::vector<long> before = d.state();
                d.press(b);
                if (screen == Screen::Score_table) return r->page == (b == Down ? 1 : 5);
                return r->grid_c != before[2] || r->grid_r != before[3];
            }
            case Does::Back:
                d.press(b);
                return r->step == Result_room::Ship3 && !r->done;
            case Does::Leave_after_run: {
                d.press(b);  // from the main menu it does nothing
                const bool stays = r->step == Result_room::Table && !r->done;
                r = After_run(50);
                d.press(Z);  // past the rank-out page to the table
                if (r->step != Result_room::Table) return false;
                d.press(b);
                return stays && r->done;
            }
            case Does::Write:
                d.press(b);
                return r->name_length == 2;
            case Does::Erase:
                d.press(b);
                return r->name_length == 0;
            case Does::Finish:
                r->grid_c = Result_room::Finish_column;
                r->grid_r = 2;
                d.press(b);
                return r->step == Result_room::Table;
            case Does::Go_on:
                if (r->rank_in) return false;
                d.press(b);
                return r->step == Result_room::Table;
            default: return false;
        }
    };
    d.draw = [&] { At_rest(screen == Screen::Score_table ? 1280.0f : 1920.0f, [&] { r->Draw(); }); };
    for (const Screen s : {Screen::Score_table, Screen::Score_name, Screen::Score_rank_out}) {
        screen = s;
        Check_screen(s, d);
    }
    r.reset();
}

// The ship panels the room opens on from the main menu, before the table.
TEST_F(Standin_help_score, ScoreShipPanels) {
    Singleton<STG_set>::Get().show_result = 0;
    Driver d;
    d.open = [&] {
        r.reset();
        r = std::make_unique<Result_room>(&strip_x, &strip_y);
    };
    d.press = [&](unsigned b) { Press_on(*r, b, update); };
    d.state = [&] { return std::vector<long>{r->step, r->choice1, r->choice2, r->choice3, r->done}; };
    d.does = [&](Does what, unsigned b) {
        if (r->step != Result_room::Ship1) return false;
        switch (what) {
            case Does::Move:
                d.press(b);
                return r->choice1 == (b == Down ? 1 : 12);  // 13 rows: up from 0 wraps to 12
            case Does::Choose:
                d.press(b);
                return r->step == Result_room::Ship2 && !r->done;
            case Does::Back_or_leave: {
                d.press(b);
                const bool left = r->done;
                d.open();
                d.press(Z);
                d.press(b);  // on the second panel: back to the first
                return left && r->step == Result_room::Ship1 && !r->done;
            }
            default: return false;
        }
    };
    d.draw = [&] { r->Draw(); };
    Check_screen(Screen::Score_ships, d);
    r.reset();
}

TEST_F(Standin_help_keys, SettingsPadPage) {
    Controller& pad = Singleton<Controller>::Get();
    const std::array<std::int32_t, 16> defaults = pad.button_map;
    std::unique_ptr<Config> c;
    const std::function<void(Config&)> update = [](Config& s) { s.Update_key(); };
    Driver d;
    d.open = [&] {
        c = std::make_unique<Config>(&strip_x, &strip_y);
        c->Load_text();
        c->page = 1;
        c->button_cursor = 5;  // on "Back", where no pad button is taken
    };
    d.press = [&](unsigned b) { Press_on(*c, b, update); };
    d.state = [&] { return std::vector<long>{c->page, c->button_cursor, c->back, pad.button_map[4], pad.button_map[5]}; };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move:
                d.press(b);
                return c->button_cursor == (b == Down ? 0 : 4);
            case Does::Set_button:
                c->button_cursor = 0;  // the shot row
                d.press(b);
                return pad.button_map[4] == Free_pad_bit;
            case Does::Back:
                d.press(b);
                return c->page == 0 && !c->back;
            case Does::Reset_buttons:
                c->button_cursor = 0;
                d.press(Pad_button);
                if (pad.button_map[4] != Free_pad_bit) return false;
                c->button_cursor = 4;
                d.press(b);
                return pad.button_map == defaults && c->page == 1;
            default: return false;
        }
    };
    d.draw = [&] { At_rest(1280.0f, [&] { c->Draw(); }); };
    Check_screen(Screen::Pad_page, d);
    c.reset();
    Singleton<SAVE_dat>::Get().Reset_pad();
    pad.Reset();
}

TEST_F(Standin_help_keys, ShipPage) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    std::unique_ptr<Char_sel> c;
    const std::function<void(Char_sel&)> update = [](Char_sel& s) { s.Update(); };
    Driver d;
    d.open = [&] {
        up.upgrades_off = 0;
        c = std::make_unique<Char_sel>(&strip_x, &strip_y);
        c->step = 2;  // the ship page, on ship 0 (always open)
        c->pick1 = 0;
    };
    d.press = [&](unsigned b) { Press_on(*c, b, update); };
    d.state = [&] { return std::vector<long>{c->step, c->pick1, up.upgrades_off}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        switch (what) {
            case Does::Move: return c->pick1 == (b == Right ? 1 : 14) && c->step == 2;  // left wraps to the last
            case Does::Choose: return c->step == 3;
            case Does::Back: return c->step == 1;
            case Does::Switch_upgrades: {
                const bool off = up.upgrades_off == 1;
                d.press(b);
                return off && up.upgrades_off == 0 && c->step == 2;
            }
            default: return false;
        }
    };
    d.draw = [&] { At_rest(1920.0f, [&] { c->Draw(); }); };
    Check_screen(Screen::Ship_page, d);
    c.reset();
    up.upgrades_off = 0;
}

// The second and third picks, over the ship page on ship 0 (its group's lists of three).
TEST_F(Standin_help_keys, PickPages) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    std::unique_ptr<Char_sel> c;
    const std::function<void(Char_sel&)> update = [](Char_sel& s) { s.Update(); };
    int step = 3;
    Driver d;
    d.open = [&] {
        up.upgrades_off = 0;
        c = std::make_unique<Char_sel>(&strip_x, &strip_y);
        c->step = 2;
        c->pick1 = 0;
        Press_on(*c, Z, update);     // the second pick
        Press_on(*c, Down, update);  // on its second row: the first is the main ship's own
        if (step == 4) Press_on(*c, Z, update);
    };
    d.press = [&](unsigned b) { Press_on(*c, b, update); };
    d.state = [&] { return std::vector<long>{c->step, c->pick2, c->pick3, up.upgrades_off}; };
    d.does = [&](Does what, unsigned b) {
        const int before = step == 3 ? c->pick2 : c->pick3;
        d.press(b);
        const int now = step == 3 ? c->pick2 : c->pick3;
        switch (what) {
            case Does::Move: return now == (before + (b == Down ? 1 : 2)) % 3 && c->step == step;
            case Does::Choose: {
                if (step == 3) return c->step == 4;
                // The third's first free row is row 2 (0 is the main ship, 1 the second pick).
                d.open();
                d.press(Up);
                d.press(b);
                return c->fading;
            }
            case Does::Back: return c->step == step - 1;
            case Does::Switch_upgrades: {
                const bool off = up.upgrades_off == 1;
                d.press(b);
                return off && up.upgrades_off == 0 && c->step == step;
            }
            default: return false;
        }
    };
    d.draw = [&] { At_rest(1920.0f, [&] { c->Draw(); }); };
    for (const Screen s : {Screen::Pick_second, Screen::Pick_third}) {
        SCOPED_TRACE(step);
        Check_screen(s, d);
        step = 4;
    }
    c.reset();
    up.upgrades_off = 0;
}

// The start's first pages: the play mode page and the level page.
TEST_F(Standin_help_keys, ModeAndLevelPages) {
    std::unique_ptr<Char_sel> c;
    const std::function<void(Char_sel&)> update = [](Char_sel& s) { s.Update(); };
    int step = 0;
    Driver d;
    d.open = [&] {
        c = std::make_unique<Char_sel>(&strip_x, &strip_y);
        c->step = step;
        c->mode = 0;
        c->level = 1;
    };
    d.press = [&](unsigned b) { Press_on(*c, b, update); };
    d.state = [&] { return std::vector<long>{c->step, c->mode, c->level, c->back, c->fading}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        switch (what) {
            case Does::Move:
                if (step == 0) return c->mode == (b == Down ? 1 : 3);
                return c->level == (b == Down ? 2 : 0) && c->step == 1;
            case Does::Choose: return c->step == step + 1;
            case Does::Leave: return c->back;
            case Does::Back: return c->step == 0 && !c->back;
            default: return false;
        }
    };
    d.draw = [&] { At_rest(step == 0 ? 640.0f : 1280.0f, [&] { c->Draw(); }); };
    // Every mode's help: the keys stand in each.
    d.shows = {[&] { c->mode = 1; }, [&] { c->mode = 2; }, [&] { c->mode = 3; }};
    Check_screen(Screen::Mode_page, d);
    step = 1;
    d.shows = {};
    Check_screen(Screen::Level_page, d);
    c.reset();
}

// The practice's page of kinds: enemies or a boss.
TEST_F(Standin_help_keys, PracticeKindPage) {
    std::unique_ptr<Prac_sel> p;
    const std::function<void(Prac_sel&)> update = [](Prac_sel& s) { s.Update(); };
    Driver d;
    d.open = [&] {
        p = std::make_unique<Prac_sel>(&strip_x, &strip_y);
        p->Enter();
        p->step = 1;
        p->target_kind = 0;
        Clear_se();
    };
    d.press = [&](unsigned b) { Press_on(*p, b, update); };
    d.state = [&] { return std::vector<long>{p->step, p->target_kind, p->back}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        switch (what) {
            case Does::Move: return p->target_kind == 1 && p->step == 1;
            case Does::Choose: return p->step == 4;  // the enemy waves
            case Does::Back: return p->step == 0 && !p->back;
            default: return false;
        }
    };
    d.draw = [&] { At_rest(1280.0f, [&] { p->Draw(); }); };
    Check_screen(Screen::Practice_kind, d);
    p.reset();
}

// The practice pages, on boss kind 0 (stage 1, practised at the level cursor's NORMAL), met in
// every phase; the enemy practice before the ship windows.
TEST_F(Standin_help_keys, PracticeBossPhasesAndShips) {
    Player_Upgrade& up = Singleton<Player_Upgrade>::Get();
    std::unique_ptr<Prac_sel> p;
    const std::function<void(Prac_sel&)> update = [](Prac_sel& s) { s.Update(); };
    int step = 2;
    Driver d;
    d.open = [&] {
        up.upgrades_off = 0;
        auto& seen = rec.phase_seen[0][1];
        std::fill(seen.begin(), seen.end(), 1);
        p = std::make_unique<Prac_sel>(&strip_x, &strip_y);
        p->Enter();
        p->seen[0] = true;
        p->all_seen[0][1] = true;
        p->target_kind = step == 6 ? 0 : 1;
        p->step = step;
        p->phase_count = 4;  // kind 0's phases
        p->boss_lines = 10;  // a text 4 lines longer than its box: 80 pixels to scroll (10 - 6) x 20
        Clear_se();
    };
    d.press = [&](unsigned b) { Press_on(*p, b, update); };
    d.state = [&] {
        return std::vector<long>{p->step, p->boss_cursor, p->text_scroll, p->phase_cursor, p->pick1,
                                 up.upgrades_off, p->flash, p->back};
    };
    d.does = [&](Does what, unsigned b) {
        p->boss_lines = 10;
        switch (what) {
            case Does::Move:
                d.press(b);
                if (step == 2) return p->boss_cursor == (b == Right ? 1 : 37) && p->step == 2;  // 38 kinds
                if (step == 3) return p->phase_cursor == (b == Down ? 1 : 4);  // up wraps to "all phases"
                return p->pick1 == (b == Down ? 1 : 12);                       // 13 rows
            case Does::Scroll:
                p->text_scroll = 40;
                d.press(b);
                return p->text_scroll == (b == Down ? 45 : 35);  // 5 pixels a press
            case Does::Choose:
                d.press(b);
                return p->step == (step == 2 ? 3 : (step == 3 ? 6 : 7));
            case Does::Back:
                d.press(b);
                return p->step == (step == 2 ? 1 : (step == 3 ? 2 : 4)) && !p->back;
            case Does::Switch_upgrades: {
                d.press(b);
                const bool off = up.upgrades_off == 1;
                d.press(b);
                return off && up.upgrades_off == 0 && p->step == 6;
            }
            default: return false;
        }
    };
    d.draw = [&] { At_rest(1920.0f, [&] { p->Draw(); }); };
    for (const Screen s : {Screen::Practice_boss, Screen::Practice_phase, Screen::Practice_ships}) {
        step = s == Screen::Practice_boss ? 2 : (s == Screen::Practice_phase ? 3 : 6);
        SCOPED_TRACE(step);
        Check_screen(s, d);
    }
    p.reset();
    up.upgrades_off = 0;
}

// Back from a run that used a continue: the replay room shows only the notice that the replay
// cannot be kept.
TEST_F(Standin_help_keys, ReplayNotice) {
    STG_set& set = Singleton<STG_set>::Get();
    std::unique_ptr<Replay_room> r;
    const std::function<void(Replay_room&)> update = [](Replay_room& s) { s.Update(); };
    Driver d;
    d.open = [&] {
        set.after_run = 2;  // a run that cannot be kept
        r = std::make_unique<Replay_room>(&strip_x, &strip_y);
        r->Enter(1);
    };
    d.press = [&](unsigned b) { Press_on(*r, b, update); };
    d.state = [&] { return std::vector<long>{r->back, r->save_step, r->save_answer, set.after_run}; };
    d.does = [&](Does what, unsigned b) {
        if (!r->notice) return false;
        d.press(b);
        return what == Does::Go_on && r->back && set.after_run == 0;
    };
    d.draw = [&] { r->Draw(); };
    Check_screen(Screen::Replay_notice, d);
    r.reset();
    set.after_run = 0;
}

// After a run that may be kept: the save question (step 0) and the overwrite question (step 2),
// then the name page (step 3).
TEST_F(Standin_help_keys, ReplaySaveQuestionsAndName) {
    STG_set& set = Singleton<STG_set>::Get();
    std::unique_ptr<Replay_room> r;
    const std::function<void(Replay_room&)> update = [](Replay_room& s) { s.Update(); };
    int step = 0;
    Driver d;
    d.open = [&] {
        set.after_run = 1;
        r = std::make_unique<Replay_room>(&strip_x, &strip_y);
        r->Enter(1);
        r->save_step = step;
    };
    d.press = [&](unsigned b) { Press_on(*r, b, update); };
    d.state = [&] {
        return std::vector<long>{r->back,        r->save_step,   r->save_answer, r->overwrite_answer,
                                 r->cursor,      r->grid_column, r->grid_row,    r->length,
                                 set.after_run};
    };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move:
                d.press(b);
                if (step == 0) return r->save_answer == 1 && r->save_step == 0;
                if (step == 2) return r->overwrite_answer == 1 && r->save_step == 2;
                // From cell (0, 0): up wraps to row 2, left to column 31.
                return r->grid_column == (b == Right ? 1 : (b == Left ? 31 : 0)) &&
                       r->grid_row == (b == Down ? 1 : (b == Up ? 2 : 0));
            case Does::Answer:  // on Yes: step 0 goes to the slots, step 2 to the name
                d.press(b);
                return r->save_step == (step == 0 ? 1 : 3) && !r->back;
            case Does::Answer_no:  // as No: step 0 leaves unsaved, step 2 goes back to the slots
                d.press(b);
                if (step == 0) return r->back && set.after_run == 0;
                return r->save_step == 1 && !r->back;
            case Does::Write:  // cell (5, 1) writes code 5 + 32 = 37
                r->grid_column = 5;
                r->grid_row = 1;
                d.press(b);
                return r->length == 1 && r->name[0] == 37 && r->save_step == 3;
            case Does::Erase:
                r->name[0] = 37;
                r->length = 1;
                d.press(b);
                return r->length == 0 && r->name[0] == 0 && r->save_step == 3;
            case Does::Back:  // to the slots, the name cleared
                r->name[0] = 37;
                r->length = 1;
                d.press(b);
                return r->save_step == 1 && r->length == 0 && r->name[0] == 0 && !r->back;
            default:
                return false;
        }
    };
    // Both questions are drawn from the first's page: the overwrite question is its state too.
    d.draw = [&] { r->Draw(); };
    d.shows = {[&] { r->save_step = 2; }};
    for (const int s : {0, 2}) {
        step = s;
        SCOPED_TRACE(step);
        Check_screen(Screen::Replay_question, d);
        d.draw = nullptr;
    }
    d.draw = [&] { r->Draw(); };
    d.shows = {};
    step = 3;
    Check_screen(Screen::Replay_name, d);
    r.reset();
    set.after_run = 0;
}

TEST_F(Standin_help_keys, AchievementRoom) {
    std::unique_ptr<Achievement_room> a;
    const std::function<void(Achievement_room&)> update = [](Achievement_room& s) { s.Update(); };
    Driver d;
    d.open = [&] {
        a = std::make_unique<Achievement_room>(&strip_x, &strip_y);
        a->Enter();
    };
    d.press = [&](unsigned b) { Press_on(*a, b, update); };
    d.state = [&] { return std::vector<long>{a->column, a->row, a->back}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        if (what == Does::Leave) return a->back;
        // From the first cell: down and right step on, up and left wrap to the last row and column.
        const int column = b == Right ? 1 : (b == Left ? 5 : 0), row = b == Down ? 1 : (b == Up ? 4 : 0);
        return what == Does::Move && a->column == column && a->row == row && !a->back;
    };
    d.draw = [&] { a->Draw(); };
    d.shows = {[&] {  // achievement 0 unlocked, the cursor on it
        rec.achi_flag[0] = 1;
        a->Enter();
    }};
    Check_screen(Screen::Achievements, d);
    rec.achi_flag[0] = 0;
}

// The run's own screens: the pause menu and the stage-clear panel.
class Standin_help_run : public Run_test {
protected:
    void SetUp() override {
        Run_test::SetUp();
        On_standin();
    }
    void TearDown() override {
        Release();
        test_control::Set_game_root(".");
        Run_test::TearDown();
    }
    // The run's frame as the screen shows it: drawn by the state it is in.
    static void Drawn(STG_main& s) {
        s.last_state = s.game_state;
        s.Draw();
    }
    // This frame's press counts: the given button on its first frame, nothing else.
    static void Press_count(unsigned b) {
        Controller& pad = Singleton<Controller>::Get();
        pad.Game_input.press.fill(0);
        pad.Live_input.press.fill(0);
        const int l = Logical(b);
        const int phys = l < 0 ? Free_pad_bit : pad.Physical(l);
        pad.Game_input.press[static_cast<std::size_t>(phys)] = 1;
        pad.Live_input.press[static_cast<std::size_t>(phys)] = 1;
    }
    static void Release() {
        Controller& pad = Singleton<Controller>::Get();
        pad.Game_input.press.fill(0);
        pad.Live_input.press.fill(0);
    }
};

TEST_F(Standin_help_run, PauseMenu) {
    std::unique_ptr<STG_main> s;
    Driver d;
    d.open = [&] {
        s = std::make_unique<STG_main>();
        s->saved_state = GAME_state::Play;
        s->game_state = GAME_state::Pause_menu;
        s->pause_fade = 20;  // faded in: it takes keys
        s->pause_page = 0;
        s->pause_cursor = 0;
    };
    d.press = [&](unsigned b) {
        Press_count(b);
        s->Update_pause();
        Release();
    };
    d.state = [&] { return std::vector<long>{s->game_state, s->pause_cursor, s->pause_page}; };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move:
                d.press(b);
                return s->pause_cursor == (b == Down ? 1 : 3);
            case Does::Confirm:
                s->pause_cursor = 1;  // retry: asks first
                d.press(b);
                return s->pause_page == 1 && s->game_state == GAME_state::Pause_menu;
            case Does::Resume:
                d.press(b);
                return s->game_state == GAME_state::Play;
            default: return false;
        }
    };
    d.draw = [&] { Drawn(*s); };
    Check_screen(Screen::Pause, d);
    s.reset();
}

// Each question of the pause menu opens on No.
TEST_F(Standin_help_run, PauseQuestions) {
    std::unique_ptr<STG_main> s;
    Driver d;
    d.open = [&] {
        s = std::make_unique<STG_main>();
        s->saved_state = GAME_state::Play;
        s->game_state = GAME_state::Pause_menu;
        s->pause_fade = 20;
        s->pause_page = 0;
        s->pause_cursor = 1;  // retry
        d.press(Z);
        s->pause_fade = 20;
    };
    d.press = [&](unsigned b) {
        Press_count(b);
        s->Update_pause();
        Release();
    };
    d.state = [&] { return std::vector<long>{s->game_state, s->pause_cursor, s->pause_page, s->confirm_cursor}; };
    d.does = [&](Does what, unsigned b) {
        if (s->pause_page != 1 || s->confirm_cursor != 1) return false;
        d.press(b);
        switch (what) {
            case Does::Move: return s->confirm_cursor == 0;
            case Does::Answer: {
                const bool back = s->pause_page == 0 && s->game_state == GAME_state::Pause_menu;
                s->pause_fade = 20;  // faded in again
                d.press(Z);          // the question again, now answered Yes
                s->pause_fade = 20;
                d.press(Down);
                d.press(Z);
                return back && s->game_state == GAME_state::Retry;
            }
            default: return false;
        }
    };
    d.draw = [&] { Drawn(*s); };
    d.shows = {[&] { s->pause_cursor = 2; }, [&] { s->pause_cursor = 3; }};  // the title and quit questions
    Check_screen(Screen::Pause_confirm, d);
    s.reset();
}

// The game-over pages of a run, past the 70 frames they wait before taking keys.
class Standin_help_game_over : public Standin_help_run {
protected:
    // A run over with the given continues left, the menu ready for keys.
    void Open(int continues, std::uint8_t practice) {
        s = std::make_unique<STG_main>();
        s->saved_state = GAME_state::Play;
        s->game_state = GAME_state::Game_over_menu;
        s->practice = practice;
        s->player->ship->continues = continues;
        s->game_over_open = 1;
        s->menu_count = 70;
        s->menu_page = 0;
        s->menu_cursor = 0;
    }
    Driver Driven() {
        Driver d;
        d.press = [this](unsigned b) {
            Press_count(b);
            s->Update_game_over();
            Release();
        };
        d.state = [this] {
            return std::vector<long>{s->game_state, s->menu_cursor, s->menu_page, s->player->ship->continues};
        };
        return d;
    }
    void TearDown() override {
        s.reset();
        Standin_help_run::TearDown();
    }
    std::unique_ptr<STG_main> s;
};

TEST_F(Standin_help_game_over, WithContinuesLeft) {
    Driver d = Driven();
    d.open = [&] { Open(2, 0); };
    d.does = [&](Does what, unsigned b) {
        switch (what) {
            case Does::Move:
                d.press(b);
                return s->menu_cursor == 1;
            case Does::Confirm:
                s->menu_cursor = 1;  // give up: asks first
                d.press(b);
                return s->menu_page == 1 && s->menu_cursor == 1 && s->game_state == GAME_state::Game_over_menu;
            default: return false;
        }
    };
    d.draw = [&] { Drawn(*s); };
    Check_screen(Screen::Game_over, d);
}

TEST_F(Standin_help_game_over, NoContinueLeft) {
    Driver d = Driven();
    d.open = [&] { Open(0, 0); };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        return what == Does::Go_on && s->game_state == GAME_state::To_result;
    };
    d.draw = [&] { Drawn(*s); };
    d.shows = {[&] { s->extra = 1; }, [&] { s->tutorial = 1; }};
    Check_screen(Screen::Game_over_end, d);
}

// The question opens on No.
TEST_F(Standin_help_game_over, GiveUpQuestion) {
    Driver d = Driven();
    d.open = [&] {
        Open(2, 0);
        s->menu_cursor = 1;
        d.press(Z);
        s->menu_count = 70;  // each page waits its 70 frames again
    };
    d.does = [&](Does what, unsigned b) {
        if (s->menu_page != 1 || s->menu_cursor != 1) return false;
        d.press(b);
        switch (what) {
            case Does::Move: return s->menu_cursor == 0;
            case Does::Answer: {
                const bool back = s->menu_page == 0 && s->game_state == GAME_state::Game_over_menu;
                s->menu_cursor = 1;
                s->menu_count = 70;
                d.press(Z);  // the question again, now answered Yes
                s->menu_count = 70;
                d.press(Down);
                d.press(Z);
                return back && s->game_state == GAME_state::To_result;
            }
            default: return false;
        }
    };
    d.draw = [&] { Drawn(*s); };
    Check_screen(Screen::Give_up, d);
}

// A replay's end (its last clear's menu takes the same keys) and a practice run's end: the first
// choice runs again, the second goes back to the menus.
TEST_F(Standin_help_game_over, ReplayEndAndPracticeRunEnd) {
    const auto again_or_menus = [&](std::uint8_t practice, Screen screen, Does choose) {
        Driver d = Driven();
        d.open = [&] { Open(2, practice); };
        d.does = [&](Does what, unsigned b) {
            d.press(b);
            if (what == Does::Move) return s->menu_cursor == 1;
            if (what != choose) return false;
            const bool again = s->game_state == GAME_state::Retry;
            Open(2, practice);
            s->menu_cursor = 1;
            d.press(b);
            return again && s->game_state == GAME_state::To_menu;
        };
        // Its game over, and the panel of its clear over the play (the menu faded in).
        d.draw = [&] { Drawn(*s); };
        d.shows = {[&] {
            s->game_state = GAME_state::Play;
            s->all_clear = 1;
            s->end_step = 1;
            s->end_menu_count = 71;
        }};
        Check_screen(screen, d);
    };
    again_or_menus(1, Screen::Practice_over, Does::Answer);
    Singleton<STG_set>::Get().play_replay = 1;
    again_or_menus(0, Screen::Replay_end, Does::Confirm);
}

// The stage-clear panel names no key: the mark it blinks once the next stage is built also blinks
// in the loading loops, where no key does anything. Z closes it, and nothing else does.
TEST_F(Standin_help_run, StageClearPanelTakesZAlone) {
    std::unique_ptr<STG_main> s;
    for (unsigned b : All_buttons) {
        SCOPED_TRACE(b);
        s = std::make_unique<STG_main>();
        s->game_state = GAME_state::Stage_clear;
        Release();
        s->Next_stage();  // the next stage is built; the panel waits
        ASSERT_EQ(s->game_state, GAME_state::Stage_clear);
        ASSERT_EQ(s->stage, 2);
        Press_count(b);
        s->Next_stage();
        Release();
        EXPECT_EQ(s->game_state, b == Z ? GAME_state::Play : GAME_state::Stage_clear);
        EXPECT_EQ(s->stage, 2);
    }
    for (const Line& l : Lines) EXPECT_NE(l.screen, Screen::Stage_clear) << l.file;
    s.reset();
}

// During playback Z steps the speed, slowest, fast, fastest and round again, and Esc leaves for the
// menus; the other keys are the replay's, not the player's.
TEST_F(Standin_help_run, ReplayPlayback) {
    Singleton<STG_set>::Get().play_replay = 1;
    test_support::Renew<m_SCREEN_SPD>();  // its pictures from the generated folder
    m_SCREEN_SPD& spd = Singleton<m_SCREEN_SPD>::Get();
    std::unique_ptr<STG_main> s;
    Driver d;
    d.open = [&] {
        s = std::make_unique<STG_main>();
        Singleton<Replay_main>::Get().playing = 1;
        spd.playing = 1;
        spd.speed_mode = 0;
    };
    d.press = [&](unsigned b) {
        Press_count(b);
        s->Update();
        Release();
    };
    d.state = [&] { return std::vector<long>{s->game_state, spd.speed_mode}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        if (what == Does::Leave) return s->game_state == GAME_state::To_menu;
        const bool fast = spd.speed_mode == 1;
        d.press(b);
        const bool fastest = spd.speed_mode == 2;
        d.press(b);
        return what == Does::Speed && fast && fastest && spd.speed_mode == 0 && s->game_state == GAME_state::Play;
    };
    // The notice scrolls: drawn at frame 0 it starts at the box's left edge.
    d.draw = [&] { Drawn(*s); };
    d.shows = {[&] { s->all_frames = 200; }};
    Check_screen(Screen::Replay_playback, d);
    s.reset();
    Singleton<Replay_main>::Get().playing = 0;
    spd.playing = 0;
    spd.speed_mode = 0;
    Singleton<STG_set>::Get().play_replay = 0;
}

// The generated folder's first tutorial talk, each key tapped on its second frame (the first update
// takes no input).
class Standin_help_talk : public talk_test::Talk_test {
protected:
    void SetUp() override {
        Talk_test::SetUp();
        On_standin();
    }
};

TEST_F(Standin_help_talk, TalkLines) {
    Driver d;
    d.open = [&] {
        Make();
        talk->Read_Talk_dat(-1, 0, 0, false);
        Step(false);
        Step(false);
    };
    d.press = [&](unsigned b) {
        Controller& pad = Singleton<Controller>::Get();
        const int l = Logical(b);
        const std::size_t at = static_cast<std::size_t>(l < 0 ? Free_pad_bit : l);  // the map is one to one
        pad.Game_input.press[at] = 1;
        talk->Update();
        pad.Game_input.press[at] = 0;
        talk->Update();
    };
    d.state = [&] { return std::vector<long>{talk->line, talk->finished}; };
    d.does = [&](Does what, unsigned b) {
        d.press(b);
        return what == Does::Next_line && talk->line == 1;
    };
    // The first line's texts come out two letters a frame: its hint, 11 letters, is whole by the
    // sixth frame, its line of 22 letters by the eleventh, and nothing moves on untapped.
    d.draw = [&] { talk->Draw(); };
    d.shows = {[&] {
        for (int frame = 2; frame < 11; ++frame) Step(false);
    }};
    Check_screen(Screen::Talk, d);
}

}  // namespace
