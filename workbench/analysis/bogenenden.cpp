/*
 * Computes each arc's start and end points from its centre, radius and two angles in degrees. The
 * angles are converted with gradinradkurz, and the four vectors are indexed by arc number, with n
 * entries for n arcs.
 */
#include "workbench/analysis/bogenenden.h"

#include "workbench/model/tabellen.h"

#include <cmath>

Bogenenden bogenenden()
{
    Bogenenden b;
    const std::size_t n = std::size_t(anzboegen);
    b.sx.resize(n);
    b.sy.resize(n);
    b.ex.resize(n);
    b.ey.resize(n);
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        const double a1 = boga1[j] * gradinradkurz, a2 = boga2[j] * gradinradkurz;
        b.sx[j] = cx + r * std::cos(a1);
        b.sy[j] = cy + r * std::sin(a1);
        b.ex[j] = cx + r * std::cos(a2);
        b.ey[j] = cy + r * std::sin(a2);
    }
    return b;
}
