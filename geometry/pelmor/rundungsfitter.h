#pragma once
// The fillet fitters of pelmor by mode: those shared with quenda, and the
// enclosing fillet for modes 2 and 1 (internal linkage).
#include "drehbogen.h"
#include "geometry/bogenpaar/bogenrundung.h"

namespace pelmor {
namespace {

// Enclosing fillet at the joint where arc 1 starts and arc 2 ends, the
// contour turning clockwise: a fillet circle that holds both arc circles and
// touches each from inside. It runs from its tangent point with arc 2 to the
// one with arc 1.
inline bool rundung2p(Rundung& g)
{
    const Bogen b1 = g.a, b2 = g.b;
    if (b2.r > g.rf || b1.r > g.rf)
        return false;
    const Rundung alt = g;
    auto scheitern = [&] {
        g = alt;
        return false;
    };
    double sx, sy;
    bogenpunkt(b1.cx, b1.cy, b1.r, b1.s, sx, sy);

    // Centre candidates on the offset circles; every direction up to 6.283
    // (single precision, just short of 2 pi) counts.
    const double bis = double(6.283f);
    // The crossing farther from the joint.
    if (!mittelpunkt(bogenschnitt({b1.cx, b1.cy, g.rf - b1.r, 0, bis},
                                  {b2.cx, b2.cy, g.rf - b2.r, 0, bis}),
                     sx, sy, true, g))
        return scheitern();
    if (b2.r - g.rf == 0 || g.rf - b1.r == 0)
        return scheitern();

    const double t2x = (g.rf * b2.cx - b2.r * g.fcx) / (g.rf - b2.r);
    const double t2y = (g.rf * b2.cy - b2.r * g.fcy) / (g.rf - b2.r);
    g.fs = richtwinkel(g.fcx, g.fcy, t2x, t2y);
    g.b.e = g.fs;
    const double t1x = (g.rf * b1.cx - b1.r * g.fcx) / (g.rf - b1.r);
    const double t1y = (g.rf * b1.cy - b1.r * g.fcy) / (g.rf - b1.r);
    g.fe = richtwinkel(g.fcx, g.fcy, t1x, t1y);
    g.a.s = g.fe;

    // Both tangent points must lie on their arc circle and on the fillet.
    auto beruehrt = [&](const Bogen& b, double w) {
        return std::fabs(b.cx + b.r * std::cos(w) - (g.fcx + g.rf * std::cos(w))) <= 0.001 &&
               std::fabs(b.cy + b.r * std::sin(w) - (g.fcy + g.rf * std::sin(w))) <= 0.001;
    };
    if (!beruehrt(b1, g.fe) || !beruehrt(b2, g.fs))
        return scheitern();
    if (!endlich(g.fcx) || !endlich(g.fcy) || !endlich(g.fs) || !endlich(g.fe))
        return scheitern();
    return true;
}

// The fitter of a fillet mode (nullptr for none).
inline Fitter rundungsfitter(int modus)
{
    switch (modus) {
    case -2: return rundinnen;                     // rundung2n
    case -1: return vertauscht<rundinnen>;         // rundung1n
    case 2: return rundung2p;
    case 1: return vertauscht<rundung2p>;          // rundung1p
    case 3: return rundaussinnen;                  // rundung3p
    case -3: return vertauscht<rundaussinnen>;     // rundung3n
    case 4: return rundaussinnen2;                 // rundung4p
    case -4: return vertauscht<rundaussinnen2>;    // rundung4n
    default: return nullptr;
    }
}

}  // namespace
}  // namespace pelmor
