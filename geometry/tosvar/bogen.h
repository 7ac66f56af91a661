#pragma once
// A circular arc as the intersection routines test it (internal).
#include "ebene.h"

namespace tosvarkern {

inline constexpr double zweipi = 6.283185307179586;
inline constexpr double halbdrehung = zweipi / 2;

struct Bogen {
    Punkt mitte;
    double r;
    double anfangswinkel;  // start reduced into [0, 2π)
    double spanne;         // counter-clockwise sweep from the start, [0, 2π)
    bool voll;             // the whole circle
    double a1, a2;         // as given, for the end points
};

// The arc (cx, cy, r) from a1 counter-clockwise to a2 (radians).
Bogen bogen(double cx, double cy, double r, double a1, double a2);

// Whether p, a point of the circle up to tol, lies on the arc: within its
// sweep, or within tol of one of its end points.
bool aufbogen(const Bogen& b, Punkt p, double tol);

}  // namespace tosvarkern
