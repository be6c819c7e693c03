#pragma once
// Sound handles: decoded PCM mixed by our own mixer.

enum { SND_PLAY_NORMAL = 0, SND_PLAY_BACK = 1, SND_PLAY_LOOP = 3 };

int Snd_Load(const wchar_t* path, int buffers, int a3);
int Snd_Play(int h, int mode, int from_start);
int Snd_Set_loop_start(int ms, int h);
int Snd_Set_volume(int volume, int h);  // 0-255
int Snd_Stop(int h);
int Snd_Is_playing(int h);
