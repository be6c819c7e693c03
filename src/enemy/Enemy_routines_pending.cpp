// Movement routines and shot patterns of the behaviour table that have no body yet: each leaves its
// enemy to the manager's own polar move and velocity.
#include "enemy/Enemy_control.h"

