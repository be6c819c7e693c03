// Firing routines and shot behaviours still to come: ship types 5-14 and the volleys of second picks 4-11.
// Each fires nothing until its own body replaces it here.
#include "player/Player_control.h"

void Player_control::Shot_type5() {}
void Player_control::Shot_type5_focus() {}
void Player_control::Shot_type6() {}
void Player_control::Shot_type6_focus() {}
void Player_control::Shot_type7() {}
void Player_control::Shot_type7_focus() {}
void Player_control::Shot_type8() {}
void Player_control::Shot_type8_focus() {}
void Player_control::Shot_type9() {}
void Player_control::Shot_type9_focus() {}
void Player_control::Shot_type10() {}
void Player_control::Shot_type10_focus() {}
void Player_control::Shot_type11() {}
void Player_control::Shot_type12_14() {}
void Player_control::Bomb_volley5() {}
void Player_control::Bomb_volley6() {}
void Player_control::Bomb_volley7() {}
void Player_control::Bomb_volley8() {}
void Player_control::Bomb_volley9() {}
void Player_control::Bomb_volley10() {}
void Player_control::Bomb_volley11() {}
void Player_control::Special_volley4() {}
void Player_control::Special_volley5() {}
void Player_control::Special_volley6() {}
void Player_control::Special_volley7() {}
void Player_control::Special_volley8() {}
void Player_control::Special_volley8_up() {}
void Player_control::Special_volley10() {}
void Player_control::Special_volley11() {}
void Player_control::Update_shots_5_14() {}
