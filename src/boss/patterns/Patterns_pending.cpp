// Pattern routines whose kinds have not been written yet: each does nothing.
#include "boss/Boss_control.h"

