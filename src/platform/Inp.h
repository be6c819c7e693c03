#pragma once
// Polled input: the first pad as bits, and 256 key states in the classic scan-code numbering.

enum {
    KEY_INPUT_ESCAPE = 0x01,
    KEY_INPUT_LSHIFT = 0x2A,
    KEY_INPUT_Z = 0x2C,
    KEY_INPUT_X = 0x2D,
    KEY_INPUT_UP = 0xC8,
    KEY_INPUT_LEFT = 0xCB,
    KEY_INPUT_RIGHT = 0xCD,
    KEY_INPUT_DOWN = 0xD0,
};

int Inp_Get_pad(int pad);       // bit 0 down, 1 left, 2 right, 3 up, 4-15 buttons
int Inp_Get_keys(char keys[256]);
