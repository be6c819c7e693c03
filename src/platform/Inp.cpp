#include "platform/Inp.h"

#include <cstring>

// Provisional: devices come with the input work.
int Inp_Get_pad(int) { return 0; }
int Inp_Get_keys(char keys[256]) {
    std::memset(keys, 0, 256);
    return 0;
}
