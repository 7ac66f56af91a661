#include "bogen.h"

#include <cmath>

namespace tosvarkern {
namespace {

// w reduced into [0, 2π).
double reduziert(double w)
{
    // fmod returns w itself, exactly, when |w| < 2π: the common case, without the call.
    if (!(std::fabs(w) < zweipi))
        w = std::fmod(w, zweipi);
    if (w < 0)
        w += zweipi;
    return w < zweipi ? w : 0;
}

}  // namespace

Bogen bogen(double cx, double cy, double r, double a1, double a2)
{
    Bogen b{};
    b.mitte = {cx, cy};
    b.r = r;
    b.anfangswinkel = reduziert(a1);
    // 0 … 2π is the full circle; 2π … 0 runs from 2π on past 0 and ends at
    // once, so it spans no more than a1 = a2 does.
    b.voll = a2 - a1 >= zweipi;
    b.spanne = b.voll ? zweipi : reduziert(a2 - a1);
    b.a1 = a1;
    b.a2 = a2;
    return b;
}

bool aufbogen(const Bogen& b, Punkt p, double tol)
{
    if (b.voll)
        return true;
    const double v = std::atan2(p.y - b.mitte.y, p.x - b.mitte.x);
    if (reduziert(v - b.anfangswinkel) <= b.spanne)
        return true;
    // The ends by distance: the angle alone misses a point that rounding has
    // put just before the start or just after the end.
    auto ende = [&](double w) {
        return Punkt{b.mitte.x + b.r * std::cos(w), b.mitte.y + b.r * std::sin(w)};
    };
    return abstand(p, ende(b.a1)) <= tol || abstand(p, ende(b.a2)) <= tol;
}

}  // namespace tosvarkern
