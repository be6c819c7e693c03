/*
 * Runs the title, the dial of ten menu items and the screens opened from it, with one number,
 * sub_screen, saying which of them gets input. Initialize picks that number from what the last run
 * left in STG_set, then builds the screens, which read the scroll position through pointers to
 * strip. In a frame, Update lets the present screen run, then acts on the slide and flags it
 * raised, and Draw layers backdrop, dial and screen. Starting a run or quitting goes through
 * start_chosen, a 30-frame wait and Start_run, which reads cursor; cursor therefore has to match
 * the screen that asks for the start.
 */
#include "menus/Menu.h"

#include <cmath>
#include <cstdio>

#include "core/Fps_main.h"
#include "data/Game_constants.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "menus/Achievement_room.h"
#include "menus/Char_sel.h"
#include "menus/Config.h"
#include "menus/Music_room.h"
#include "menus/Prac_sel.h"
#include "menus/Replay_room.h"
#include "menus/Result_room.h"
#include "menus/Upgrade_room.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Sys.h"
#include "services/Sound_control.h"

namespace {

constexpr double Pi = 3.141592653589;
constexpr int Menu_track = 51;
constexpr const wchar_t* Page_error = L"メニュー値が異常です";

// Only drops the fraction and does not limit the range, so callers have to keep the value within
// 0-255 through their frame conditions. Several fades in Draw_title rely on title_counter ending
// at 240: (c - 200) * 6.375 would pass 255 after that.
int Clamp_alpha(double a) { return static_cast<int>(a); }

void Blend(int alpha) { Gfx_Set_blend(GFX_BLEND_ALPHA, alpha); }
void No_blend() { Gfx_Set_blend(GFX_BLEND_NONE, 0); }

// Read from the save record at each call, so a change there shows in the menu without rebuilding
// it.
bool Extra_open() { return Singleton<SAVE_dat>::Get().save_rec.secret_seen != 0; }

}  // namespace

// The handles start as -1, which counts as not loaded, so a menu destroyed before Initialize has
// no pictures to release here.
Menu::Menu(ISceneChanger* changer) : BaseScene(changer) {
    op.fill(-1);
    head.fill(-1);
    figure_a.fill(-1);
    figure_b.fill(-1);
}

Menu::~Menu() {
    // Finalize has normally run; what it released is -1 already and is not released again.
    Release_pictures();
}

// Can run several times over the same members: Initialize, Finalize and the destructor all call
// it, and a handle released once is -1 afterwards.
void Menu::Release_pictures() {
    for (int& h : op) menu::Release(h);
    for (int& h : head) menu::Release(h);
    for (int& h : figure_a) menu::Release(h);
    for (int& h : figure_b) menu::Release(h);
    menu::Release(line_picture);
    menu::Release(font);
}

// Builds the screens that are held as plain Sub_screen. The music, achievement and settings
// screens give null here, because Initialize constructs them directly. Both character select
// numbers make the same class.
std::unique_ptr<Sub_screen> Menu::Make_page(int number, const float* strip_x, const float* strip_y) {
    switch (number) {
        case Char_sel_normal:
        case Char_sel_extra:
            return std::make_unique<Char_sel>(strip_x, strip_y);
        case Prac_sel_page:
            return std::make_unique<Prac_sel>(strip_x, strip_y);
        case Upgrade_page:
            return std::make_unique<Upgrade_room>(strip_x, strip_y);
        case Replay_page:
            return std::make_unique<Replay_room>(strip_x, strip_y);
        case Result_page:
            return std::make_unique<Result_room>(strip_x, strip_y);
        default:
            return nullptr;
    }
}

// Gives a borrowed pointer; the menu keeps ownership. Title and Main_menu give null, and Update
// and Draw use that to skip the screen handling. The two character select numbers share one
// object, told apart by the argument of Enter.
Sub_screen* Menu::Page_of(int number) const {
    switch (number) {
        case Char_sel_normal:
        case Char_sel_extra:
            return char_sel.get();
        case Prac_sel_page:
            return prac_sel.get();
        case Upgrade_page:
            return upgrade_room.get();
        case Replay_page:
            return replay_room.get();
        case Music_page:
            return music_room.get();
        case Result_page:
            return result_room.get();
        case Achievement_page:
            return achievement_room.get();
        case Config_page:
            return config.get();
        default:
            return nullptr;
    }
}

// Puts the strip at x at once, for a return to the menu that should not show a slide.
void Menu::Place_strip(float x) {
    strip.x = x;
    strip.y = 0.0f;
}

// Jumps to the main menu's position and slides from there to x in 30 frames, so a screen reached
// from another one also comes in from the same side. A dial turn in progress is dropped, leaving
// Dial_angle at rest on the cursor.
void Menu::Slide_from_zero(float x) {
    Place_strip(0.0f);
    strip.Start(x, 0.0f, 30);
    turn_direction = 0;
    turn_frame = 0;
}

// Chooses the first screen before anything is loaded. The tests run in order of priority: the
// result screen, then the replay room after a practice run with after_run 1 or 2, then practice
// select, then the replay room after a playback, and the title if none applies. Each branch sets
// cursor too, since the dial and Start_run depend on it.
void Menu::Initialize() {
    return_fade = false;
    return_count = 0;

    STG_set& set = Singleton<STG_set>::Get();
    Replay_main& replay = Singleton<Replay_main>::Get();
    const bool after_practice = set.practice != 0 && set.play_replay == 0;
    const bool saveable = set.after_run == 1 || set.after_run == 2;
    // A playback is never ranked, whatever result an earlier run left behind.
    if (set.show_result != 0 && set.play_replay == 0) {
        sub_screen = Result_page;
        beside = 1;
        cursor = 6;
        Place_strip(1280.0f);
        return_fade = true;
    } else if (after_practice && saveable) {
        sub_screen = Replay_page;
        beside = Replay_page;
        // Stays on the practice item although the replay room is open: going back from there leads
        // to practice select, whose start has to reach the practice case of Start_run.
        cursor = 2;
        Slide_from_zero(640.0f);
        return_fade = true;
        replay.playing = 0;
    } else if (after_practice) {
        sub_screen = Prac_sel_page;
        beside = 1;
        cursor = 2;
        Place_strip(1920.0f);
        return_fade = true;
    } else if (set.play_replay != 0) {
        sub_screen = Replay_page;
        beside = 1;
        cursor = 4;
        Place_strip(640.0f);
        return_fade = true;
        replay.playing = 0;
    } else {
        sub_screen = Title;
        beside = 2;
        cursor = 0;
        Place_strip(0.0f);
    }

    start_chosen = false;
    start_wait = 0;
    frame = 0;
    turn_direction = 0;
    turn_frame = 0;

    // A second Initialize must not leave the first set of pictures behind.
    Release_pictures();
    menu::Load_series(op, L"dat/img/op/op_%02d.png");
    menu::Load_series(head, L"dat/img/op/menu_head_%02d.png");
    Gfx_Load_tiles(L"dat/img/op/op_fig_a.png", 4, 1, 4, 35, 21, figure_a.data());
    Gfx_Load_tiles(L"dat/img/op/op_fig_b.png", 4, 1, 4, 33, 17, figure_b.data());
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    title_counter = 0;

    Sound_control& sound = Singleton<Sound_control>::Get();
    if (set.practice != 0 || set.play_replay != 0) {
        sound.Play_bgm(Menu_track);
    } else {
        sound.Stop_bgm();
        sound.Load_bgm(Menu_track);  // loads only when not loaded, so the title can start it at once
    }

    font = Fnt_Create(L"HGPｺﾞｼｯｸE", 16, 4, 2);

    // The screens get the addresses of the strip's coordinates, not their values, so they follow a
    // slide without being told. The strip has to stay at this address while they exist.
    const float* sx = &strip.x;
    const float* sy = &strip.y;
    char_sel = Make_page(Char_sel_normal, sx, sy);
    prac_sel = Make_page(Prac_sel_page, sx, sy);
    upgrade_room = Make_page(Upgrade_page, sx, sy);
    replay_room = Make_page(Replay_page, sx, sy);
    music_room = std::make_unique<Music_room>(sx, sy);
    result_room = Make_page(Result_page, sx, sy);
    achievement_room = std::make_unique<Achievement_room>(sx, sy);
    config = std::make_unique<Config>(sx, sy);

    // Has to wait until the screens exist, although sub_screen was chosen far above. The argument
    // is 1 when after_run is 1 or 2, the same value the way through the result screen passes.
    if (sub_screen == Replay_page) replay_room->Enter(saveable ? 1 : 0);
}

void Menu::Finalize() {
    // The settings screen stores its volumes when it is left; a program closed while it is open keeps
    // them too (the result screen's teardown below writes the save).
    if (sub_screen == Config_page && config) menu::Store_volumes();
    for (int& h : op) menu::Release(h);
    for (int& h : head) menu::Release(h);
    menu::Release(font);
    char_sel.reset();
    prac_sel.reset();
    upgrade_room.reset();
    replay_room.reset();
    music_room.reset();
    result_room.reset();  // the result screen's teardown writes the save file
    achievement_room.reset();
    config.reset();
    strip = Smooth_move{};
    // The figures and the line picture are the destructor's; releasing them here as well is safe.
    Release_pictures();
}

// The order matters: screen logic, the slide it asked for, its flags, then the strip's movement
// and the start and fade counters. A screen opened in this frame gets its first Update in the next
// one, because page was looked up before sub_screen changed.
void Menu::Update() {
    STG_set& set = Singleton<STG_set>::Get();
    Sub_screen* page = Page_of(sub_screen);
    switch (sub_screen) {
        case Title:
            Update_title();
            break;
        case Main_menu:
            Update_main_menu();
            break;
        case Char_sel_normal:
        case Char_sel_extra:
        case Prac_sel_page:
        case Upgrade_page:
        case Music_page:
        case Achievement_page:
        case Config_page:
        case Replay_page:
        case Result_page:
            if (page == nullptr) break;
            // Clearing page also skips the slide and flag handling below, so nothing the replay
            // room has set is acted on until return_fade ends.
            if (sub_screen == Replay_page && return_fade)
                page = nullptr;  // the replay room waits for the fade
            else
                page->Update();
            break;
        default:
            Sys_Print_debug(Page_error);
            break;
    }
    // The slide the page asked for starts before the menu reacts to its flags, so that a slide
    // the menu starts itself (back to the start select screen, on to the replay room) wins.
    if (page != nullptr && page->slide.pending) {
        strip.Start(page->slide.x, page->slide.y, page->slide.frames);
        page->slide.pending = false;
    }
    // Null here means title, main menu or a replay room still waiting. The result screen reports
    // through done and the others through back, so its back flag is not looked at.
    if (page != nullptr) {
        if (page->start && (sub_screen == Char_sel_normal || sub_screen == Char_sel_extra ||
                            sub_screen == Prac_sel_page || sub_screen == Replay_page))
            start_chosen = true;
        if (sub_screen == Replay_page && page->back) {
            if (set.practice != 0 && set.play_replay == 0) {
                sub_screen = Prac_sel_page;
                beside = Prac_sel_page;
                Slide_from_zero(1920.0f);
            } else {
                sub_screen = Main_menu;
                // Puts the dial on the replay item, because the result screen may have led here
                // with the cursor still on 6.
                cursor = 4;
            }
        } else if (sub_screen == Result_page && page->done) {
            if (set.after_run == 1 || set.after_run == 2) {
                sub_screen = Replay_page;
                beside = Replay_page;
                replay_room->Enter(1);
                Slide_from_zero(640.0f);
            } else {
                sub_screen = Main_menu;
            }
        } else if (sub_screen != Result_page && page->back) {
            // Leaves beside as it was, so that Draw can go on showing the screen just left while
            // the strip slides back to the main menu.
            sub_screen = Main_menu;
        }
    }

    strip.Update();
    ++frame;
    // Set anew in each frame, so leaving the music room by any way turns it off again.
    Sys_Set_always_run(sub_screen == Music_page ? 1 : 0);
    if (start_chosen) {
        ++start_wait;
        // The counter runs on past 30, and the comparison with exactly 30 makes Start_run happen
        // once.
        if (start_wait == 30) Start_run();
    }
    if (return_fade) {
        // The 60th Update ends the fade; the replay room, if it is the present screen, runs again
        // from the 61st.
        if (++return_count >= 60) {
            return_fade = false;
            return_count = 0;
        }
    }
}

// Goes by the menu item, not by sub_screen. Items 3 and 5-8 have nothing to start and end in the
// debug message. A start sets practice, extra, record and play_replay together, so a normal run
// after a playback does not inherit its values.
void Menu::Start_run() {
    STG_set& set = Singleton<STG_set>::Get();
    switch (cursor) {
        case 0:
        case 1:
        case 2:
            set.practice = cursor == 2 ? 1 : 0;
            set.extra = cursor == 1 ? 1 : 0;
            set.record = 1;
            set.play_replay = 0;
            scene_changer->Request_scene(SCENE_GAME);
            break;
        case 4:
            set.record = 0;
            set.play_replay = 1;
            set.after_run = 0;
            scene_changer->Request_scene(SCENE_GAME);
            break;
        case 9:
            scene_changer->Request_scene(SCENE_EXIT);
            break;
        default:
            Sys_Print_debug(L"エラー:予期されていない選択項目が選択されました。\n");
            break;
    }
}

// Buttons are ignored for the first 49 frames, then one of the eight ends the title; without input
// it ends at 240. The music starts at frame 10 from the track Initialize has loaded.
void Menu::Update_title() {
    ++title_counter;
    if (title_counter >= 50) {
        for (int b = 0; b < 8; ++b)
            if (menu::Pressed(menu::Press(b))) sub_screen = Main_menu;
    }
    if (title_counter >= 240) sub_screen = Main_menu;
    if (title_counter == 10) Singleton<Sound_control>::Get().Play_bgm(Menu_track);
}

void Menu::Update_main_menu() {
    // Input stops once a start is chosen, as Start_run reads cursor 30 frames later and a moved
    // cursor would start something else.
    if (start_chosen) return;
    Sound_control& sound = Singleton<Sound_control>::Get();
    if (menu::Repeats(menu::Press(0))) {
        cursor = (cursor + 1) % 10;
        sound.Play_se(0, 255);
        turn_direction = 1;
        turn_frame = 0;
    }
    if (menu::Repeats(menu::Press(3))) {
        // Adding 9 steps back by one without a negative remainder: from 0 it gives 9, from 4 it
        // gives 13 % 10 = 3.
        cursor = (cursor + 9) % 10;
        sound.Play_se(0, 255);
        turn_direction = -1;
        turn_frame = 0;
    }
    // With the extra item still closed the button does nothing on it, not even a sound.
    if (menu::Pressed(menu::Press(4)) && !(cursor == 1 && !Extra_open())) {
        sound.Play_se(1, 255);
        STG_set& set = Singleton<STG_set>::Get();
        switch (cursor) {
            case 0:
                set.extra = 0;
                char_sel->Enter(0);
                break;
            case 1:
                set.extra = 1;
                char_sel->Enter(1);
                break;
            case 2:
                set.extra = 0;
                prac_sel->Enter(0);
                break;
            case 3:
                upgrade_room->Enter(0);
                break;
            case 4:
                replay_room->Enter(0);
                break;
            case 5:
                music_room->Enter();
                break;
            case 6:
                result_room->Enter(0);
                break;
            case 7:
                achievement_room->Enter();
                break;
            case 8:
                config->Load_text();
                break;
            default:
                start_chosen = true;
                break;
        }
        if (cursor <= 8) {
            // Page numbers have to follow the menu items in order, beginning at 2: item 3 opens
            // page 5, which must be Upgrade_page because case 3 has just entered the upgrade room.
            // A new item in between shifts both lists.
            sub_screen = cursor + 2;
            beside = sub_screen;
            Slide_from_zero(640.0f);
            // The extra start lands on the start selection's level page.
            if (cursor == 1) Slide_from_zero(1280.0f);
        }
        turn_direction = 0;
        turn_frame = 0;
    }
    // The test of sub_screen and start_chosen keeps a cancel in the same frame from undoing a
    // confirm. The first cancel moves to the exit item, a second one there leaves the program.
    if (sub_screen == Main_menu && !start_chosen &&
        (menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6)))) {
        if (cursor == 9)
            start_chosen = true;
        else
            cursor = 9;
        sound.Play_se(2, 255);
    }
    if (turn_direction != 0) {
        if (++turn_frame >= 10) {
            turn_direction = 0;
            turn_frame = 0;
        }
    }
}

// An item is a tenth of a turn, Pi / 5. While turning, the angle starts from the previous item:
// cursor 3, direction 1, frame 5 gives 2 * Pi / 5 + Pi / 10, halfway between items 2 and 3. At
// frame 10 the formula would equal the resting angle, so the end shows no jump. Wrapping from 9 to
// 0 starts at -Pi / 5, the same angle as item 9.
double Menu::Dial_angle() const {
    if (turn_direction == 0) return cursor * Pi / 5.0;
    return (cursor - turn_direction) * Pi / 5.0 + turn_direction * turn_frame * Pi / 50.0;
}

void Menu::Draw() {
    Gfx_Set_sampling(0);
    Draw_background();
    Sub_screen* page = nullptr;
    switch (sub_screen) {
        case Title:
            Draw_title();
            break;
        case Main_menu:
            Draw_main_menu();
            // The main menu also draws its neighbour, needed while a slide shows parts of both. A
            // beside of 1, as set after some returns, means no neighbour.
            if (beside >= 2) page = Page_of(beside);
            break;
        case Char_sel_normal:
        case Char_sel_extra:
        case Prac_sel_page:
        case Upgrade_page:
        case Replay_page:
        case Music_page:
        case Result_page:
        case Achievement_page:
        case Config_page:
            Draw_main_menu();
            page = Page_of(sub_screen);
            break;
        default:
            Sys_Print_debug(Page_error);
            break;
    }
    if (page != nullptr) page->Draw();
    const Fps_main& fps = Singleton<Fps_main>::Get();
    Fnt_Draw_format_font(540, 460, Gfx_Make_color(255, 255, 255), fps.font, L"%4.2ffps",
                         static_cast<double>(fps.fps));
    // Comes after everything else so that the black also covers the frame rate. The alpha falls
    // from 250 at count 1 to 4 at count 59.
    if (return_fade) {
        Blend(Clamp_alpha(255 - return_count * 4.25));
        Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(0, 0, 0), 1);
        No_blend();
    }
    Gfx_Set_sampling(Singleton<SAVE_dat>::Get().window_cfg.color_mode == 0 ? 1 : 0);
}

namespace {

// The layers the backdrop and the title share, t the frame counter.
void Tint_box(int t) {
    // Swings between 30 and 70 over 600 frames.
    Blend(static_cast<int>(std::sin(t * Pi / 300.0) * 20.0 + 50.0));
    Gfx_Draw_box(0, 0, 640, 480, Gfx_Make_color(227, 179, 106), 1);
}

// Two copies lie 2560 apart and move one pixel in two frames. When the offset wraps from 2559 to
// 0, the right copy takes the place the left one was reaching, so no jump is seen. The spacing
// belongs to the scale: the same picture is used at 2560 for scale 2, 1280 for 1 and 640 for 0.5.
void Wide_band(int t, int picture) {
    Gfx_Set_bright(255, 255, 255);
    Blend(150);
    const float y = static_cast<float>(std::sin(t * Pi / 300.0) * 30.0 + 300.0);
    Gfx_Draw_rotated_f(static_cast<float>((t / 2) % 2560 - 2560), y, 2.0, 0.0, picture, 1, 0);
    Gfx_Draw_rotated_f(static_cast<float>((t / 2) % 2560), y, 2.0, 0.0, picture, 1, 0);
}

void Figures(int t, const std::array<int, 4>& a, const std::array<int, 4>& b) {
    Blend(230);
    // Counted in tenths of a pixel to move 1.1 per frame in integers: x runs from 740 to -358 in
    // 1000 frames and then starts over. The second figure does the same at 0.9, from 700 to -199.
    const float ax = static_cast<float>(740 - ((11 * t) % 11000) / 10);
    const float ay =
        static_cast<float>(std::sin(t * Pi / 300.0) * 10.0 + 300.0 + std::sin(t * Pi / 1300.0) * 50.0);
    Gfx_Draw_rotated_f(ax, ay, 1.0, 0.0, a[static_cast<std::size_t>((t / 100) % 4)], 1, 0);
    const float bx = static_cast<float>(700 - ((9 * t) % 9000) / 10);
    const float by =
        static_cast<float>(std::cos(t * Pi / 250.0) * 30.0 + 280.0 + std::cos(t * Pi / 900.0) * 100.0);
    Gfx_Draw_rotated_f(bx, by, 1.0, 0.0, b[static_cast<std::size_t>((t / 40) % 4)], 1, 0);
}

void Middle_band(int t, int picture, int alpha) {
    Blend(alpha);
    Gfx_Set_bright(240, 240, 240);
    const float y = static_cast<float>(std::sin(t * Pi / 500.0) * 30.0 + 300.0);
    Gfx_Draw_rotated_f(static_cast<float>(t % 1280 - 1280), y, 1.0, 0.0, picture, 1, 0);
    Gfx_Draw_rotated_f(static_cast<float>(t % 1280), y, 1.0, 0.0, picture, 1, 0);
}

// alpha below 0: drawn without blending.
void Low_band(int t, int picture, int alpha) {
    if (alpha < 0)
        No_blend();
    else
        Blend(alpha);
    Gfx_Set_bright(230, 230, 230);
    const float y = static_cast<float>(std::sin(t * Pi / 800.0) * 20.0 + 400.0);
    Gfx_Draw_rotated_f(static_cast<float>((2 * t) % 640 - 320), y, -0.5, Pi, picture, 1, 0);
    Gfx_Draw_rotated_f(static_cast<float>((2 * t) % 640 + 320), y, -0.5, Pi, picture, 1, 0);
}

// Brightness and blending stay set between calls. Low_band leaves the brightness at 230, which
// would dim whatever is drawn next.
void Reset_draw() {
    Gfx_Set_bright(255, 255, 255);
    No_blend();
}

}  // namespace

void Menu::Draw_background() {
    const int t = frame;
    No_blend();
    Gfx_Draw_rotated_f(320.0f, 240.0f, 1.0, 0.0, op[0], 1, 0);
    Blend(230);
    Gfx_Draw_rotated_f(100.0f, 260.0f, 1.0, 0.0, op[1], 1, 0);
    Blend(220);
    Gfx_Draw_rotated_f(340.0f, 120.0f, 1.0, 0.0, op[5], 1, 0);
    Blend(250);
    Gfx_Draw_rotated_f(340.0f, 107.0f, 1.0, 0.0, op[6], 1, 0);
    Tint_box(t);
    Wide_band(t, op[2]);
    Figures(t, figure_a, figure_b);
    Middle_band(t, op[2], 200);
    Low_band(t, op[2], -1);
    Reset_draw();
}

// Runs on title_counter: black until 60, the black lifting until 120, a white flash of 20 frames
// while the dial rolls in, and from 200 the dial at rest with its labels fading in.
void Menu::Draw_title() {
    const int t = frame;
    const int c = title_counter;
    const float sx = strip.x, sy = strip.y;
    const int black = Gfx_Make_color(0, 0, 0);
    const int white = Gfx_Make_color(255, 255, 255);
    const double d = Dial_angle();
    No_blend();
    Gfx_Draw_rotated_f(320.0f, 240.0f, 1.0, 0.0, op[0], 1, 0);
    if (c >= 120) {
        Blend(c < 180 ? static_cast<int>((c - 120) * 3.8333333) : 230);
        Gfx_Draw_rotated_f(100.0f, 260.0f, 1.0, 0.0, op[1], 1, 0);
        Blend(220);
        Gfx_Draw_rotated_f(340.0f, 120.0f, 1.0, 0.0, op[5], 1, 0);
        Blend(250);
        Gfx_Draw_rotated_f(340.0f, 107.0f, 1.0, 0.0, op[6], 1, 0);
    }
    Tint_box(t);
    Wide_band(t, op[2]);
    Figures(t, figure_a, figure_b);
    // Figures leaves an alpha of 230, and the black box below has to be opaque.
    Gfx_Set_bright(255, 255, 255);
    No_blend();
    if (c < 60) {
        Gfx_Draw_box(0, 0, 640, 480, black, 1);
    } else if (c < 120) {
        Blend(Clamp_alpha(255 - (c - 60) * 4.25));
        Gfx_Draw_box(0, 0, 640, 480, black, 1);
    }
    // Drawn after the black box, so the two lower bands appear out of the dark before the rest.
    // The pieces join: the middle band reaches 50 at 60 and 200 at 120, the low band 105 and 255.
    Middle_band(t, op[2], Clamp_alpha(c < 60 ? c * 0.8333333 : (c < 120 ? (c - 60) * 2.5 + 50 : 200)));
    Low_band(t, op[2], Clamp_alpha(c < 60 ? c * 1.75 : (c < 120 ? (c - 60) * 2.5 + 105 : 255)));
    Reset_draw();

    if (c >= 120 && c < 200) {
        const int s = c - 120;
        // Rolls in from 880 to 640, which it would reach at s = 80, just where the next block
        // takes over. The alpha factors end on that block's values too: 80 * 2.5 = 200 and 80 *
        // 1.25 = 100.
        const float x0 = static_cast<float>(880 - 3 * s);
        Blend(Clamp_alpha(s * 3.1875));
        Gfx_Draw_circle_aa(x0, 350.0f, 150.0f, 100, black, 0, 5.0f);
        Blend(Clamp_alpha(s * 2.5));
        Gfx_Draw_rotated_f(x0 - sx, 350.0f - sy, 1.0, -Pi / 2.0, op[3], 1, 0);
        Blend(Clamp_alpha(s * 3.1875));
        Gfx_Draw_rotated_f(x0 - sx, 350.0f - sy, 0.9, cursor * Pi / 5.0, op[4], 1, 0);
        Blend(Clamp_alpha(s * 1.25));
        for (int i = 0; i < 10; ++i) {
            const double a = Pi - c * Pi / 30.0 - i * Pi / 5.0 + d;
            Gfx_Draw_circle_aa(static_cast<float>(std::cos(a) * 150.0 + x0),
                               static_cast<float>(std::sin(a) * 150.0 + 350.0), 75.0f, 100, white, 0, 1.0f);
        }
        No_blend();
    }
    if (c >= 200) {
        No_blend();
        Gfx_Draw_circle_aa(640.0f, 350.0f, 150.0f, 100, black, 0, 5.0f);
        Blend(200);
        Gfx_Draw_rotated_f(640.0f - sx, 350.0f - sy, 1.0, -Pi / 2.0, op[3], 1, 0);
        Blend(255);
        Gfx_Draw_rotated_f(640.0f - sx, 350.0f - sy, 0.9, d, op[4], 1, 0);
        for (int i = 0; i < 10; ++i) {
            const double a = sx * 3.0 * Pi / 640.0 + Pi - i * Pi / 5.0 + d;
            const float x = static_cast<float>(std::cos(a) * 150.0 + 640.0 - sx);
            const float y = static_cast<float>(std::sin(a) * 150.0 + 350.0);
            Blend((c - 200) * 5);
            Gfx_Draw_box(static_cast<int>(x - 70), static_cast<int>(y - 20), static_cast<int>(x + 70),
                         static_cast<int>(y + 20), black, 1);
            Blend(Clamp_alpha((c - 200) * 6.375));
            Gfx_Set_bright(255, 100, 100);
            Gfx_Draw_stretched(x - 70, y + 20, x + 70, y - 20, line_picture, 1);
            Gfx_Set_bright(255, 255, 255);
            Blend(100);
            Gfx_Draw_circle_aa(x, y, 75.0f, 100, white, 0, 1.0f);
        }
        No_blend();
    }
    if (c >= 120 && c < 140) {
        Blend(Clamp_alpha(255 - (c - 120) * 12.75));
        Gfx_Draw_box(0, 0, 640, 480, white, 1);
        No_blend();
    }
}

void Menu::Draw_main_menu() {
    const float sx = strip.x, sy = strip.y;
    const int black = Gfx_Make_color(0, 0, 0);
    const int white = Gfx_Make_color(255, 255, 255);
    const double d = Dial_angle();
    Blend(200);
    Gfx_Draw_rotated_f(640.0f - sx, 350.0f - sy, 1.0, -Pi / 2.0, op[3], 1, 0);
    No_blend();
    Gfx_Draw_rotated_f(640.0f - sx, 350.0f - sy, 0.9, d, op[4], 1, 0);
    Gfx_Draw_circle_aa(640.0f - sx, 350.0f, 150.0f, 100, black, 0, 5.0f);
    const bool extra_open = Extra_open();
    for (int i = 0; i < 10; ++i) {
        // The dial turns one and a half times while the strip slides by 640.
        const double a = sx * 3.0 * Pi / 640.0 + Pi - i * Pi / 5.0 + d;
        // At strip 0 the chosen item has the angle Pi, as its own -i * Pi / 5 cancels the dial
        // angle, and sits at the left of the dial, x 490. At strip 640 the angle is 4 * Pi and the
        // dial's centre has moved to 0, so the item sits at its right, x 150.
        const float x = static_cast<float>(std::cos(a) * 150.0 + 640.0 - sx);
        const float y = static_cast<float>(std::sin(a) * 150.0 + 350.0);
        Blend(200);
        Gfx_Draw_box(static_cast<int>(x - 75), static_cast<int>(y - 20), static_cast<int>(x + 75),
                     static_cast<int>(y + 20), black, 1);
        No_blend();
        Gfx_Set_bright(255, 100, 100);
        Gfx_Draw_stretched(x - 75, y + 20, x + 75, y - 20, line_picture, 1);
        Gfx_Set_bright(255, 255, 255);
        Blend(100);
        Gfx_Draw_circle_aa(x, y, 70.0f, 100, white, 0, 1.0f);
        No_blend();
        // Brightness marks the choice: 255 against 105, or 100 against 50 for the closed extra
        // item, which can be reached but not confirmed.
        int level = i == cursor ? 255 : 105;
        if (i == 1 && !extra_open) level = i == cursor ? 100 : 50;
        Gfx_Set_bright(level, level, level);
        Gfx_Draw_rotated_f(x, y, 1.0, 0.0, head[static_cast<std::size_t>(i)], 1, 0);
        Gfx_Set_bright(255, 255, 255);
    }
    wchar_t version[40];
    // The buffer leaves 35 characters for Version_text after the four of the prefix and the
    // terminator.
    std::swprintf(version, 40, L"ver %ls", game_constants::Version_text);
    Fnt_Draw_text(static_cast<int>(-sx), static_cast<int>(440 - sy), black, font, version);
    if (start_wait > 0) {
        // Full black is reached at a wait of 22 (264, held at 255), before Start_run at 30. The
        // box moves with the strip and covers the screen at strip 0, as when leaving by the exit
        // item.
        Blend(start_wait * 12 > 255 ? 255 : start_wait * 12);
        Gfx_Draw_box(static_cast<int>(-sx), static_cast<int>(-sy), static_cast<int>(640 - sx),
                     static_cast<int>(480 - sy), black, 1);
        No_blend();
    }
}
