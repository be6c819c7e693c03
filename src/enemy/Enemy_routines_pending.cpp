// Movement routines and shot patterns of the behaviour table that have no body yet: each leaves its
// enemy to the manager's own polar move and velocity.
#include "enemy/Enemy_control.h"

void Enemy_control::Shot_202(unsigned) {}
void Enemy_control::Shot_203(unsigned) {}
void Enemy_control::Shot_204(unsigned) {}
void Enemy_control::Shot_205(unsigned) {}
void Enemy_control::Shot_206(unsigned) {}
void Enemy_control::Shot_207(unsigned) {}
void Enemy_control::Shot_208(unsigned) {}
void Enemy_control::Shot_209(unsigned) {}
void Enemy_control::Shot_210(unsigned) {}
void Enemy_control::Shot_211(unsigned) {}
void Enemy_control::Shot_212(unsigned) {}
void Enemy_control::Shot_213(unsigned) {}
void Enemy_control::Shot_214(unsigned) {}
void Enemy_control::Shot_215(unsigned) {}
void Enemy_control::Shot_216(unsigned) {}
void Enemy_control::Shot_217(unsigned) {}
void Enemy_control::Shot_218(unsigned) {}
void Enemy_control::Shot_219(unsigned) {}
void Enemy_control::Shot_220(unsigned) {}
void Enemy_control::Shot_221(unsigned) {}
void Enemy_control::Shot_222(unsigned) {}
void Enemy_control::Shot_223(unsigned) {}
void Enemy_control::Shot_224(unsigned) {}
void Enemy_control::Shot_225(unsigned) {}
void Enemy_control::Shot_226(unsigned) {}
void Enemy_control::Shot_227(unsigned) {}
void Enemy_control::Shot_228(unsigned) {}
void Enemy_control::Shot_229(unsigned) {}
void Enemy_control::Shot_230(unsigned) {}
void Enemy_control::Shot_231(unsigned) {}
void Enemy_control::Shot_232(unsigned) {}
void Enemy_control::Shot_233(unsigned) {}
void Enemy_control::Shot_234(unsigned) {}
void Enemy_control::Shot_235(unsigned) {}
void Enemy_control::Shot_236(unsigned) {}
void Enemy_control::Shot_237(unsigned) {}
void Enemy_control::Shot_238(unsigned) {}
void Enemy_control::Shot_239(unsigned) {}
void Enemy_control::Shot_240(unsigned) {}
void Enemy_control::Shot_241(unsigned) {}
void Enemy_control::Shot_242(unsigned) {}
void Enemy_control::Shot_243(unsigned) {}
void Enemy_control::Shot_244(unsigned) {}
