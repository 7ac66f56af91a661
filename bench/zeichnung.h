#pragma once
// The largest drawing for the window benchmarks: short lines and small arcs
// spread over a 10000 x 7500 drawing, the same every run.
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <random>

namespace {

// Fills the line table, and the arc table as well when mitboegen.
inline void zufallszeichnung(bool mitboegen)
{
    std::mt19937_64 zufall(1);
    std::uniform_real_distribution<double> x(0, 10000), y(0, 7500), d(-20, 20), r(0.5, 40),
        w(0, 360);
    for (int i = 0; i < maxlinien; ++i) {
        const double x1 = x(zufall), y1 = y(zufall);
        neuelinie(x1, y1, x1 + d(zufall), y1 + d(zufall), 0);
    }
    if (mitboegen)
        for (int j = 0; j < maxboegen; ++j)
            neuerbogen(x(zufall), y(zufall), r(zufall), w(zufall), w(zufall), 0);
}

}  // namespace
