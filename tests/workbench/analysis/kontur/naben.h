#pragma once
// Drawings whose ends crowd into one point, as hostile drawings bring them:
// lines of length 0 there, short lines fanning out from it (some at equal
// directions), or copies of one line drawn either way; with arcs that start
// exactly at the point (at 0 degrees the start is exact), arcs that end near
// it, and line ends a hair beside it, within and beyond the walk's reach.
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <cmath>

enum class Nabe { nulllinien, faecher, kopien };

inline void nabezeichnung(Nabe art, int n)
{
    anzlinien = anzboegen = 0;
    constexpr double hx = 5, hy = 5;
    for (int k = 0; k < n; ++k) {
        switch (art) {
        case Nabe::nulllinien:
            neuelinie(hx, hy, hx, hy, 0);
            break;
        case Nabe::faecher: {
            const int r = k % 5 == 4 ? k - 1 : k;  // a copy of the line before
            const double w = 6.283185307179586 * r / n, l = 1 + 0.1 * (r % 7);
            const double x = hx + l * std::cos(w), y = hy + l * std::sin(w);
            if (k % 3 == 2)
                neuelinie(x, y, hx, hy, 0);
            else
                neuelinie(hx, hy, x, y, 0);
            break;
        }
        case Nabe::kopien:
            if (k % 4 == 3)
                neuelinie(31, 17, hx, hy, 0);
            else
                neuelinie(hx, hy, 31, 17, 0);
            break;
        }
        if (k % 50 == 7)
            neuerbogen(hx - 0.5, hy, 0.5, 0, 90 + k % 180, 0);
        if (k % 61 == 11)
            neuerbogen(hx - 0.5, hy + 0.5, std::sqrt(0.5), 300, 45, 0);
        if (k % 97 == 3)
            neuelinie(hx + 0.00005, hy, hx + 2, hy + 1, 0);
        if (k % 89 == 5)
            neuelinie(hx, hy - 0.0005, hx - 1, hy - 2, 0);
    }
}
