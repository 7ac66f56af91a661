#include "bogen.h"

#include <algorithm>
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

// Whether p, at the angle d (reduced) from the start beyond the sweep, lies
// clearly away from both end points, so that neither end test can pass. At
// an angle δ (up to π) from an end, a point m or more from the centre, with
// m at most the radius, lies at least 2 m sin(δ/2) ≥ 2 m δ / π from the end
// point. The angle is known up to the rounding of atan2, of the reductions
// and of 2π as a double, which grows with the size of the given angles; the
// end points are off by the rounding of their cosine, sine and coordinates.
bool abseits(const Bogen& b, Punkt p, double d, double tol)
{
    const double fehler = 2e-14 + 1e-15 * (std::fabs(b.a1) + std::fabs(b.a2));
    const double winkel = std::min(zweipi - d, d - b.spanne) - fehler;
    const double m =
        std::min(std::max(std::fabs(p.x - b.mitte.x), std::fabs(p.y - b.mitte.y)) * (1 - 1e-15), b.r);
    const double rand = 2 * tol + 1e-14 * (std::fabs(b.mitte.x) + std::fabs(b.mitte.y) + b.r);
    return winkel > 0 && 2 * m * winkel / halbdrehung > rand;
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
    const double d = reduziert(v - b.anfangswinkel);
    if (d <= b.spanne)
        return true;
    if (abseits(b, p, d, tol))
        return false;
    // The ends by distance: the angle alone misses a point that rounding has
    // put just before the start or just after the end.
    auto ende = [&](double w) {
        return Punkt{b.mitte.x + b.r * std::cos(w), b.mitte.y + b.r * std::sin(w)};
    };
    return abstand(p, ende(b.a1)) <= tol || abstand(p, ende(b.a2)) <= tol;
}

}  // namespace tosvarkern
