// Work of the stage controller that later pieces fill in: the hit judgement, the per-frame stage
// events and the kill reward wait for the stage to hold its Player_control. Each body here is the
// smallest that keeps a run going.
#include "enemy/Enemy_control.h"
#include "play/Board_main.h"
#include "play/STG_main.h"

void STG_main::Judge_hits() {}

void STG_main::Step_events() {}

void STG_main::Enemy_hit_result(int, int) {}
