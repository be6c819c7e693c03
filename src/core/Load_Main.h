#pragma once
// The bullet pictures that bullets, lasers and effects draw from: 103 rows (bullet kinds) of 12
// image handles (colours).
#include <array>
#include <span>

#include "core/Singleton.h"

struct Bullet_sheet {
    const wchar_t* path;
    int row, column;
    int count, across, down, w, h;
};

class Load_Main : public Singleton<Load_Main> {
public:
    static constexpr int Rows = 103;
    static constexpr int Colours = 12;
    std::array<std::array<int, Colours>, Rows> bullet_graph;

    Load_Main();
    // Loads every sheet into its row (run once by the first load, with background loading on).
    void Load_bullet_graphs();
    // The handle of kind 0-99 in colour 0-11 (other colours are clamped); null for any other kind.
    const int* Get_bullet_graph(int kind, int colour) const;

    static std::span<const Bullet_sheet> Sheets();
};
