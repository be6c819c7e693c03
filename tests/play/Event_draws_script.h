#pragma once
// The random draws of a section's event set-up, taken from a script.
#include <gtest/gtest.h>

#include <deque>
#include <numeric>

#include "play/STG_main_events.h"

// Draws taken from a script; an exhausted script fails the test.
class Scripted_draws : public Event_draws {
public:
    std::deque<int> upto;
    std::deque<float> sym;
    int Upto(int n) override {
        EXPECT_FALSE(upto.empty()) << "unexpected Upto(" << n << ")";
        if (upto.empty()) return n;
        const int v = upto.front();
        upto.pop_front();
        return v;
    }
    float Sym_forced(float a) override {
        EXPECT_FALSE(sym.empty()) << "unexpected Sym_forced";
        if (sym.empty()) return a;
        const float v = sym.front();
        sym.pop_front();
        return v;
    }
    // The draws that give a slot the kind (or -1 for an empty slot).
    void Slot(int difficulty, int kind) {
        if (kind < 0) {
            sym.push_back(1.0f);  // not below the event value 1.0: no event
            return;
        }
        const auto w = Event_weights_for(difficulty);
        ASSERT_GT(w[static_cast<std::size_t>(kind)], 0) << kind;
        sym.push_back(0.0f);
        upto.push_back(0);
        upto.push_back(std::accumulate(w.begin(), w.begin() + kind, 0));
    }
};
