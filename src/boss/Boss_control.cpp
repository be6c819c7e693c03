#include "boss/Boss_control.h"

#include "data/Player_Upgrade.h"
#include "data/Replay_main.h"
#include "data/SAVE_dat.h"
#include "data/STG_set.h"
#include "platform/Sys.h"
#include "play/Laser_control.h"
#include "play/P_Bullet.h"

Boss_body::Boss_body() { Reset(); }

void Boss_body::Reset() {
    pos = std::make_unique<Float_pair>(Float_pair{20.0f, -20.0f});
    state = 0;
    frame = 0;
    radius = 25.0f;
    phase = -1;
    angle = 0.0;
    anim_row = 0;
    entry_wait = 0;
    time_left = 0;
    t = 0;
    phase_state = 1;
}

Boss_control::Boss_control(Area_rect* rect, int stage_no, int part, int ship, int p2, int p3, int diff, int prac, int)
    : body1(std::make_unique<Boss_body>()),
      body2(std::make_unique<Boss_body>()),
      stage(stage_no),
      stage_part(part),
      ship_type(ship),
      pick_2(p2),
      pick_3(p3),
      difficulty(diff),
      level(diff == 4 ? 2 : diff == 5 ? 3 : diff),
      practice(static_cast<std::uint8_t>(prac)),
      play_rect(rect) {
    bullets = std::make_unique<B_Bullet>(play_rect);
    lasers = std::make_unique<Laser_control>(play_rect);
    Set_appear_frames();
}

Boss_control::~Boss_control() = default;

void Boss_control::Start_boss(int kind, int whole, int start_phase, int) {
    boss_knd = kind;
    body1->Reset();
    body2->Reset();
    Set_appear_frames();
    fight_whole = static_cast<std::uint8_t>(whole);
    body1->phase = start_phase < 0 ? 0 : start_phase;
    body1->phase_count = 1;
    body1->whole_fight = static_cast<std::uint8_t>(whole);
}

void Boss_control::Set_appear_frames() {
    appear_frames = {-999, -999, -999};
    if (practice == 0 && stage == 6) {
        if (stage_part == 5 && boss_knd == 24) {
            appear_frames[0] = 500;
            return;
        }
        if ((stage_part == -1 && boss_knd == 29) || (stage_part == 1 && boss_knd == 30 && ship_type > 2)) {
            appear_frames[0] = 400;
            return;
        }
    }
    appear_frames[0] = 200;
    if (practice == 0 && stage == 8) appear_frames[1] = 202;
}

void Boss_control::Update() {
    bullets->Update();
    lasers->Update();
}

// Until the phases exist no spell card refuses damage: every hit lowers body 1's HP.
int Boss_control::Damage_body(int damage, int, int) {
    body1->hp -= damage;
    return 1;
}

void Boss_control::Restart_phase(int) {
    bullets->Convert_all_to_items();
    lasers->Deactivate_all();
}

void Boss_control::Stop_spell_effects() {}

void Boss_control::End_fight() {
    body1->state = 0;
    body2->state = 0;
    body1->phase_state = 1;
    if (Singleton<Replay_main>::Get().playing != 0) return;
    if (Singleton<STG_set>::Get().all_phases == 0 || fight_whole == 0) return;
    const int array = Singleton<Player_Upgrade>::Get().Get_total_lv() == 0 ? 1 : 3;
    // Kinds past the saved cast (the test boss) keep no statistics.
    Singleton<SAVE_dat>::Get().Count_boss_stat(array, boss_knd, difficulty);
}

void Boss_control::Count_phase_result() {}

void Boss_control::Convert_bullets() { bullets->Convert_unprotected(); }

int Boss_control::Is_spell_phase() const { return 0; }

int Boss_control::Survival_flag(int) const { return 0; }

Bullet_rec& Boss_control::Bullet_at(int i) { return bullets->Rec(i); }

Point_obj* Boss_control::Bullet_hit_circle(int i) { return bullets->Make_hit_circle(i); }

int Boss_control::Laser_high_index() const { return lasers->Get_top_index(); }

Laser_rec& Boss_control::Laser_at(int i) { return lasers->Get_laser(i); }

int Boss_control::Laser_collides(int i) { return lasers->Get_laser(i).hits_on; }

const Quad_shape& Boss_control::Laser_hit_shape(int i) { return *lasers->Get_laser(i).hit_quad; }

Point_obj Boss_control::Zone_circle(int z) const {
    const Float_pair c = *body1->pos;
    return Point_obj(c.x, c.y, zone_radius.at(static_cast<std::size_t>(z)));
}

void Boss_control::Resize_zones(int) {}

void Boss_control::Draw_bodies() {}
void Boss_control::Draw_hp_ring() {}
void Boss_control::Draw_zones() {}
void Boss_control::Draw_spell_names() {}
void Boss_control::Draw_hud() {}
void Boss_control::Draw_bonus() {}
void Boss_control::Draw_marker() {}

Point_obj* Boss_control::Out_boss_Hit(int n) {
    if (n != 1 && n != 2) {
        Sys_Print_debug(L"Out_boss_Hitの引値が異常です\n");
        return nullptr;
    }
    const Boss_body& b = n == 1 ? *body1 : *body2;
    hit_slot = std::make_unique<Point_obj>(b.pos->x, b.pos->y, b.radius);
    return hit_slot.get();
}

int Boss_control::Out_boss_flag(int n) const {
    if (n == 1) return body1->state;
    if (n == 2) return body2->state;
    Sys_Print_debug(L"Out_boss_flagの引値が以上です\n");
    return -1;
}
