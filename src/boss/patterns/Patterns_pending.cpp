// Pattern routines whose kinds have not been written yet: each does nothing.
#include "boss/Boss_control.h"

void Boss_control::Pattern_36_0() {}
void Boss_control::Pattern_36_1() {}
void Boss_control::Pattern_36_2() {}
void Boss_control::Pattern_36_3() {}
void Boss_control::Pattern_36_4() {}
void Boss_control::Pattern_36_5() {}
void Boss_control::Pattern_36_6() {}
void Boss_control::Pattern_36_7() {}
void Boss_control::Pattern_36_8() {}
void Boss_control::Pattern_36_9() {}
void Boss_control::Pattern_36_10() {}
void Boss_control::Pattern_37_0() {}
void Boss_control::Pattern_37_1() {}
void Boss_control::Pattern_37_2() {}
void Boss_control::Pattern_37_3() {}
void Boss_control::Pattern_37_4() {}
void Boss_control::Pattern_37_5() {}
void Boss_control::Pattern_37_6() {}
void Boss_control::Pattern_37_7() {}
void Boss_control::Pattern_37_8() {}
void Boss_control::Pattern_37_9() {}
void Boss_control::Pattern_37_10() {}
void Boss_control::Pattern_37_11() {}
