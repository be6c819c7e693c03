/*
 * Runs a grid page of thirty achievements: a cursor picks one, and its picture and texts are drawn
 * with either a turning coin or a progress count. Enter resets the cursor and reads the texts from
 * disk, Update moves the cursor and handles leaving, and Draw shows the result. The coin's texture
 * is prepared ahead of drawing, so Set_coin_texture has to follow every change of selection.
 * Unlock state is read from the save record each time it is needed.
 */
#include "menus/Achievement_room.h"

#include <cstdio>

#include "core/m_Font_name.h"
#include "data/SAVE_dat.h"
#include "platform/Fnt.h"
#include "platform/Gfx.h"
#include "platform/Mdl.h"
#include "services/Achievement.h"
#include "services/Sound_control.h"

namespace {

constexpr double Pi = 3.141592653589;

// An index outside 0-29 counts as locked, so callers need no range check of their own.
bool Unlocked(int n) {
    if (n < 0 || n >= Achievement_room::count) return false;
    return Singleton<SAVE_dat>::Get().save_rec.achi_flag[static_cast<std::size_t>(n)] != 0;
}

int Picture(int n) {
    if (n < 0 || n >= Achievement_room::count) return -1;
    return Singleton<Achievement>::Get().pictures[static_cast<std::size_t>(n)];
}

}  // namespace

Achievement_room::Achievement_room(const float* strip_x, const float* strip_y)
    : Sub_screen(strip_x, strip_y) {
    line_picture = Gfx_Load_image(L"dat/img/op/b_line_00.png", 0);
    coin = Mdl_Load(L"dat/img/eff/achi_coin.mqo");
    coin_texture = Gfx_Make_target(128, 128, 1);
    for (auto& l : text_etc) {
        l.fill(0);
        l[0] = L' ';
    }
    font = Fnt_Create(Singleton<m_Font_name>::Get().music_text.data(), 16, 5, 2);
}

Achievement_room::~Achievement_room() {
    slide = Slide_request{};
    menu::Release(line_picture);
    menu::Release(font);
    menu::Release(coin);
    menu::Release(coin_texture);
}

// Copies the picture into coin_texture, then hands that image to the texture slot used by the
// model's material 1. The back buffer must be the target again afterwards, or later drawing would
// land in the coin's image. A locked achievement sets -1 in place of a picture.
void Achievement_room::Set_coin_texture(int n) {
    const int index = Mdl_Get_material_tex(coin, 1);
    if (Unlocked(n) && coin_texture != -1) {
        Gfx_Set_target(coin_texture);
        Gfx_Draw_image(0, 0, Picture(n), 1);
        Gfx_Set_target(GFX_BACK_BUFFER);
        Mdl_Set_texture(coin, index, coin_texture, 0);
    } else {
        Mdl_Set_texture(coin, index, -1, 0);
    }
}

void Achievement_room::Enter() {
    column = 0;
    row = 0;
    Set_coin_texture(0);
    back = false;
    for (int n = 0; n < count; ++n) {
        Lines& l = texts[static_cast<std::size_t>(n)];
        for (auto& line : l) line.fill(0);
        wchar_t path[64];
        std::swprintf(path, 64, L"text_dat/achi/achievement_%02d.txt", n);
        const std::array<Text_line_file::Line, 3> targets{menu::Line_of(l[0]), menu::Line_of(l[1]),
                                                          menu::Line_of(l[2])};
        // The first failed read ends the loop, so the achievements after it keep the lines they
        // already had.
        if (!menu::Read_lines(path, targets, 128, L"read_error:achi_text\n")) break;
    }
    for (auto& l : text_etc) {
        l.fill(0);
        l[0] = L' ';
    }
    const std::array<Text_line_file::Line, 2> etc{menu::Line_of(text_etc[0]), menu::Line_of(text_etc[1])};
    menu::Read_lines(L"text_dat/achi/achievement_etc.txt", etc, 128, L"read_error:achi_text\n");
}

int Achievement_room::Get_progress(int n, bool current) {
    const Save_rec& r = Singleton<SAVE_dat>::Get().save_rec;
    const auto count_unlocked = [](int from, int to) {
        int c = 0;
        for (int i = from; i <= to; ++i) c += Unlocked(i) ? 1 : 0;
        return c;
    };
    // These are simply done or not, so they report 0 or 1 out of 1.
    if ((n >= 0 && n <= 8) || (n >= 18 && n <= 25)) return current ? (Unlocked(n) ? 1 : 0) : 1;
    switch (n) {
        case 9:
        case 10:
        case 11: {
            const Achievement::Progress p = Achievement::Boss_progress(n, r);
            return current ? p.done : p.goal;
        }
        case 12:
        case 13:
        case 14:
        case 15:
        case 16: {
            if (!current) return 3;
            int c = 0;
            // Each of these five achievements owns three consecutive flags: n = 14 looks at 6, 7
            // and 8.
            for (int e = 0; e < 3; ++e)
                c += r.ending_seen[static_cast<std::size_t>(3 * (n - 12) + e)] != 0 ? 1 : 0;
            return c;
        }
        case 17:
            return current ? count_unlocked(12, 16) : 5;
        case 26: {
            if (!current) return 63;
            int c = 0;
            for (std::uint8_t f : r.bought_flag) c += f != 0 ? 1 : 0;
            return c;
        }
        case 27:
            return current ? r.money : 30'000'000;
        case 28:
            return current ? r.kill_count : 100'000;
        case 29:
            // The range takes in 29 itself, which adds nothing while it is locked, and Draw asks
            // for progress only then. With the 29 others unlocked it reads 29/29.
            return current ? count_unlocked(0, 29) : 29;
        default:
            return 0;
    }
}

void Achievement_room::Update() {
    Sound_control& sound = Singleton<Sound_control>::Get();
    bool moved = false;
    if (menu::Repeats(menu::Press(3))) {
        // Adding 4 modulo 5 steps back one row without going negative: row 0 becomes 4. The column
        // does the same with 5 modulo 6.
        row = (row + 4) % 5;
        moved = true;
    }
    if (menu::Repeats(menu::Press(0))) {
        row = (row + 1) % 5;
        moved = true;
    }
    if (menu::Repeats(menu::Press(1))) {
        column = (column + 5) % 6;
        moved = true;
    }
    if (menu::Repeats(menu::Press(2))) {
        column = (column + 1) % 6;
        moved = true;
    }
    if (moved) {
        sound.Play_se(0, 255);
        Set_coin_texture(Selected());
    }
    // back stays set until the next Enter, so the volumes and the save are written once per visit
    // however often the keys are pressed.
    if (!back && (menu::Pressed(menu::Press(5)) || menu::Pressed(menu::Press(6)))) {
        slide.Ask(0.0f, 0.0f);
        back = true;
        menu::Store_volumes();
        menu::Save();
        sound.Play_se(2, 255);
    }
    ++frame;
}

void Achievement_room::Draw() {
    // At strip x 640 the page's left edge falls on screen x 0. Everything below is offset from it,
    // so the page moves with the strip.
    const float x0 = 640.0f - Strip_x();
    const float sy = Strip_y();
    const int ix = static_cast<int>(x0);
    const int iy = static_cast<int>(sy);
    const int white = Gfx_Make_color(255, 255, 255);
    const int n = Selected();
    const bool open = Unlocked(n);

    menu::Draw_panel(x0 + 5, sy + 5, x0 + 435, sy + 365, line_picture, 200, 100, 100, 255, true);
    menu::Draw_panel(x0 + 5, sy + 370, x0 + 635, sy + 475, line_picture, 200, 100, 100, 255, true);
    menu::Draw_panel(x0 + 440, sy + 5, x0 + 635, sy + 155, line_picture, 200, 100, 100, 255, true);
    menu::Draw_panel(x0 + 440, sy + 170, x0 + 635, sy + 365, line_picture, 200, 100, 100, 255, true);

    Gfx_Set_blend(GFX_BLEND_NONE, 0);
    for (int r = 0; r < 5; ++r) {
        for (int c = 0; c < 6; ++c) {
            const int a = c + 6 * r;
            // Brightness 0 blacks out a locked picture; unlocked ones are dimmed to 100 except the
            // selected one.
            const int level = !Unlocked(a) ? 0 : (a == n ? 255 : 100);
            Gfx_Set_bright(level, level, level);
            Gfx_Draw_rotated_f(x0 + 42 + 70 * c, sy + 42 + 70 * r, 0.5, 0.0, Picture(a), 0, 0);
        }
    }
    Gfx_Set_bright(255, 255, 255);
    // The frame is 64 wide around picture centres at 42 + 70 * column: column 2 gives 150 to 214
    // about 182.
    Gfx_Draw_box(ix + 10 + 70 * column, iy + 10 + 70 * row, ix + 74 + 70 * column, iy + 74 + 70 * row, white,
                 0);
    const int level = open ? 255 : 0;
    Gfx_Set_bright(level, level, level);
    Gfx_Draw_rotated_f(x0 + 537, sy + 80, 1.0, 0.0, Picture(n), 0, 0);
    Gfx_Set_bright(255, 255, 255);

    const Lines& l = texts[static_cast<std::size_t>(n)];
    // A locked achievement shows a shared line instead of its own first line but keeps its second;
    // the third gives way to the progress count.
    menu::Draw_line(ix + 15, iy + 380, white, font, open ? l[0].data() : text_etc[1].data());
    menu::Draw_line(ix + 15, iy + 410, white, font, l[1].data());
    if (open) {
        menu::Draw_line(ix + 15, iy + 440, Gfx_Make_color(200, 100, 200), font, l[2].data());
    } else {
        wchar_t progress[40];
        std::swprintf(progress, 40, L"%d/%d", Get_progress(n, true), Get_progress(n, false));
        Fnt_Draw_text(ix + 15, iy + 440, Gfx_Make_color(250, 50, 50), -1, progress);
    }

    if (open) {
        Gfx_Set_sampling(0);
        // The model is rendered into a temporary image, made and released within this one call,
        // and then placed on the page as a flat picture.
        int image = Gfx_Make_target(195, 195, 1);
        Gfx_Set_target(image);
        Mdl_Set_screen_center(97.0f, 97.0f);
        Mdl_Set_camera(Vec3{0.0f, 0.0f, 0.0f}, 0.0f, 0.0f, 0.0f);
        // The coin turns by pi/100 per Update, a full turn every 200.
        Mdl_Set_rotation(coin, Vec3{0.0f, static_cast<float>(frame * Pi / 100.0), 0.0f});
        Mdl_Set_pos(coin, Vec3{0.0f, 0.0f, 300.0f});
        Mdl_Draw(coin);
        Gfx_Set_target(GFX_BACK_BUFFER);
        Gfx_Draw_rotated_f(x0 + 537, sy + 267, 1.0, 0.0, image, 1, 0);
        menu::Release(image);
    }
}
