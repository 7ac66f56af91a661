#include "bogen.h"

#include <cmath>

namespace tosvarkern {
namespace {

// w reduced into [0, 2π).
double reduziert(double w)
{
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
    b.anfang = {cx + r * std::cos(a1), cy + r * std::sin(a1)};
    b.ende = {cx + r * std::cos(a2), cy + r * std::sin(a2)};
    return b;
}

bool aufbogen(const Bogen& b, Punkt p, double tol)
{
    if (b.voll)
        return true;
    // The ends by distance: an angle alone would miss a point that rounding
    // has put just before the start or just after the end.
    if (abstand(p, b.anfang) <= tol || abstand(p, b.ende) <= tol)
        return true;
    const double v = std::atan2(p.y - b.mitte.y, p.x - b.mitte.x);
    return reduziert(v - b.anfangswinkel) <= b.spanne;
}

}  // namespace tosvarkern
