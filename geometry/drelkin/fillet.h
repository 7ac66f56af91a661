#pragma once
// Shared pieces of the fillets between arcs and lines (roundkl, roundkk).
#include "intern.h"

#include <utility>

namespace dk {

struct Punkt {
    double x, y;
};

// Up to 8 candidate fillet centres, in the order they were found.
struct Kandidaten {
    Punkt p[8];
    int n = 0;

    void nimm(double xa, double ya, I fa, double xb, double yb, I fb)
    {
        if (fa == 1 && n < 8)
            p[n++] = {xa, ya};
        if (fb == 1 && n < 8)
            p[n++] = {xb, yb};
    }
};

// The fillet arc about f between its tangent points ta and tb: from fs to
// fe counter-clockwise, never sweeping more than pi.
inline void kurzerbogen(Punkt f, Punkt ta, Punkt tb, double& fs, double& fe)
{
    winkelx(f.x, f.y, ta.x, ta.y, fs);
    winkelx(f.x, f.y, tb.x, tb.y, fe);
    const double sweep = fe < fs ? zweipi - fs + fe : fe - fs;
    if (sweep > pi)
        std::swap(fs, fe);
}

}  // namespace dk
