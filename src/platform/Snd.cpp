#include "platform/Snd.h"

// Provisional: the mixer comes with the sound work.
int Snd_Load(const wchar_t*, int, int) { return -1; }
int Snd_Play(int, int, int) { return -1; }
int Snd_Set_loop_start(int, int) { return -1; }
int Snd_Set_volume(int, int) { return -1; }
int Snd_Stop(int) { return -1; }
int Snd_Is_playing(int) { return 0; }
