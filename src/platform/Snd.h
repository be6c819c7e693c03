#pragma once
// Sound handles mixed by our own mixer: short sounds decoded at load time, long ones (music)
// decoded while they play.
// -1, 0 and released handles do nothing: the setters return -1, Snd_Is_playing 0. A handle
// still loading in the background takes plays, stops and settings and carries them out, in
// order, once it is ready (Snd_Is_playing says 0 until then).

// Every mode plays in the background; only SND_PLAY_LOOP repeats.
enum { SND_PLAY_NORMAL = 0, SND_PLAY_BACK = 1, SND_PLAY_LOOP = 3 };

// WAV or Ogg Vorbis; `buffers` overlapping plays of the handle (1-32). Never 0; -1 when the file
// is missing (at once, also while loading in the background) or cannot be decoded.
int Snd_Load(const wchar_t* path, int buffers, int a3);
// from_start 1: a new play from the start (the oldest play gives way when all buffers sound).
// from_start 0: continues from where Snd_Stop left it; nothing while the handle sounds.
int Snd_Play(int h, int mode, int from_start);
int Snd_Set_loop_start(int ms, int h);  // where a looped play goes back to; past the end = 0
int Snd_Set_volume(int volume, int h);  // 0-255, clamped; all plays of the handle
int Snd_Stop(int h);                    // every play of h; the position is kept for a resume
int Snd_Is_playing(int h);
