#pragma once
// Zeroes n slots of a column without touching those that are still zero: an
// empty workbench keeps its untouched capacity unpaid.
#include <cstdint>

template <class T>
void nullen(T* d, std::int64_t n)
{
    for (std::int64_t k = 0; k < n; ++k)
        if (d[k] != 0)
            d[k] = 0;
}
