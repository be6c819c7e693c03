#pragma once
// The title, the main menu and the pages of its sub-screens, all on one wide strip that slides:
// the title and main menu at strip x 0, the sub-screens' pages at 640, 1280, 1920 and further.
#include <array>
#include <memory>

#include "core/Smooth_move.h"
#include "core/Task.h"
#include "menus/Menu_common.h"

class Music_room;
class Achievement_room;
class Config;

class Menu : public BaseScene {
public:
    // Sub-screen numbers.
    enum Page {
        Title = 0,
        Main_menu = 1,
        Char_sel_normal = 2,
        Char_sel_extra = 3,
        Prac_sel_page = 4,
        Upgrade_page = 5,
        Replay_page = 6,
        Music_page = 7,
        Result_page = 8,
        Achievement_page = 9,
        Config_page = 10,
    };

    // The sub-screens, created in Initialize and destroyed in Finalize in this order. The start
    // selection, the start select screen, the upgrade, replay and result screens are stand-in
    // pages until their screens exist (see Make_page).
    std::unique_ptr<Sub_screen> char_sel;
    std::unique_ptr<Sub_screen> prac_sel;
    std::unique_ptr<Sub_screen> upgrade_room;
    std::unique_ptr<Sub_screen> replay_room;
    std::unique_ptr<Music_room> music_room;
    std::unique_ptr<Sub_screen> result_room;
    std::unique_ptr<Achievement_room> achievement_room;
    std::unique_ptr<Config> config;

    int cursor = 0;      // main-menu entry 0-9; at a start it also tells what starts
    int sub_screen = 0;  // Page
    int beside = 0;      // the page drawn beside the main menu; 0 or 1 none
    Smooth_move strip;   // its position is the strip offset; y stays 0
    std::array<int, 7> op{};
    std::array<int, 10> head{};
    std::array<int, 4> figure_a{};
    std::array<int, 4> figure_b{};
    int line_picture = -1;
    int title_counter = 0;
    bool start_chosen = false;
    int start_wait = 0;
    int frame = 0;
    int font = -1;
    int turn_direction = 0;
    int turn_frame = 0;
    bool return_fade = false;
    int return_count = 0;

    explicit Menu(ISceneChanger* changer);
    ~Menu() override;

    void Initialize() override;
    void Finalize() override;
    void Update() override;
    void Draw() override;

    void Update_title();
    void Update_main_menu();
    void Draw_background();
    void Draw_title();
    void Draw_main_menu();

    // The object behind a sub-screen number; null for the title, the main menu and any other.
    Sub_screen* Page_of(int number) const;
    // The dial's angle: the cursor's entry, turning from the previous one over 10 frames.
    double Dial_angle() const;

    // Builds the page of a sub-screen whose screen is not part of the menu yet.
    static std::unique_ptr<Sub_screen> Make_page(int number, const float* strip_x, const float* strip_y);

private:
    void Place_strip(float x);
    void Slide_from_zero(float x);
    void Start_run();
    void Release_pictures();
};
