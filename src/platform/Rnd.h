#pragma once
// The run's random generator: MT19937 with the 1998 seeding. Replays depend on every draw.

void Rnd_Seed(int seed);
int Rnd_Get(int max);  // 0..max, one generator output per call
