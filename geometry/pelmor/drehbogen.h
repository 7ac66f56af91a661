#pragma once
// Points on arcs and turning arcs about a pivot, for pelmor's routines
// (internal linkage, like the shared fitters they work with).
#include "geometry/bogenpaar/bogenrechnung.h"

namespace pelmor {
namespace {

using namespace kreisbogen;

// The point of an arc's circle at angle a.
inline void bogenpunkt(double cx, double cy, double r, double a, double& x, double& y)
{
    y = cy + r * std::sin(a);
    x = cx + r * std::cos(a);
}

// Turns an arc by a about the pivot (px, py); a full circle stays 0 .. 2 pi.
inline void drehbogen(double px, double py, double a, Bogen& b)
{
    const bool voll = b.s < double(0.001f) && std::fabs(b.e - zweipi) < double(0.001f);
    auto drehe = [&](double& x, double& y) {
        const double d = abstand(px, py, x, y);
        bogenpunkt(px, py, d, richtwinkel(px, py, x, y) + a, x, y);
    };
    double sx, sy, ex, ey;
    bogenpunkt(b.cx, b.cy, b.r, b.s, sx, sy);
    bogenpunkt(b.cx, b.cy, b.r, b.e, ex, ey);
    drehe(b.cx, b.cy);
    drehe(sx, sy);
    drehe(ex, ey);
    b.s = richtwinkel(b.cx, b.cy, sx, sy);
    b.e = richtwinkel(b.cx, b.cy, ex, ey);
    if (voll) {
        b.s = 0;
        b.e = zweipi;
    }
}

}  // namespace
}  // namespace pelmor
