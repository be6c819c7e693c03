#pragma once
#include <memory>

// Makes a record as a new one at its own address. A pool hands out one record for every index outside
// it: a caller may still hold the reference an earlier bad index gave, so the record is never freed
// while the pool lives, and nothing that caller wrote into it may reach the next one.
template <class T>
T& Make_fresh(T& rec) {
    std::destroy_at(&rec);
    return *std::construct_at(&rec);
}
