#pragma once

// Random helpers on top of the run's generator. While background loads are pending they give 0 and
// draw nothing, so a loading frame cannot shift the sequence a replay depends on.
//
// The forced variants: force skips only the early return. Rand_upto_forced then draws even while loads
// are pending; the symmetric ones still draw nothing while loads are pending and take r as 0, so they
// give -a. The stage set-up relies on the forced calls never giving the unforced 0.
int Rand_upto(int n);
float Rand_sym_float(float a);
double Rand_sym_double(double a);
int Rand_sym_int(int a);
int Rand_sym_105();
int Rand_sym_10000();
int Rand_upto_forced(int n, bool force);
float Rand_sym_float_forced(bool force, float a);
int Rand_sym_int_forced(int a, bool force);

// While a hold lives, every helper above (the forced ones too) gives what it gives while loads are
// pending and draws nothing. The pause menu's frames draw the frozen run under one: those frames are
// not in a replay, and the board's flickering effects would otherwise take a number each frame.
class Random_hold {
public:
    Random_hold();
    ~Random_hold();
    Random_hold(const Random_hold&) = delete;
    Random_hold& operator=(const Random_hold&) = delete;
};
