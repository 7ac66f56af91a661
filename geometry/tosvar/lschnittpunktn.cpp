// Segment and segment.
#include "ebene.h"
#include "tosvar.h"

#include <algorithm>

namespace tosvarkern {
namespace {

// A segment's extent along one axis, each bound formed once for the box
// test and for the pull into both boxes.
struct Spanne {
    double unten, oben;
    Spanne(double u1, double u2) : unten(std::min(u1, u2)), oben(std::max(u1, u2)) {}
};

// getrennt (ebene.h) of two such extents.
bool auseinander(Spanne u, Spanne v, double tol)
{
    return u.oben + tol < v.unten || u.unten - tol > v.oben;
}

// Pulls w into the part of the axis that both extents share, if they share one.
double ziehe(double w, Spanne u, Spanne v)
{
    const double unten = std::max(u.unten, v.unten);
    const double oben = std::min(u.oben, v.oben);
    return unten <= oben ? std::clamp(w, unten, oben) : w;
}

// Whether every end lies clearly off the other segment's line, so that no
// distance the end test computes for it can come out at or below tol. An
// end's distance is |o| / |d| for its cross product o with that segment d,
// up to a rounding far below tol, and |d| is at most 4 g for the largest
// magnitude g = 1e10 tol: |o| above 1e11 tol² puts the end beyond twice tol.
// Only where nothing overflows or underflows (tol from 1e-110 to 1e90); in
// smaller or larger drawings the end test itself decides.
bool fern(double o1, double o2, double o3, double o4, double tol)
{
    const double kleinstes =
        std::min(std::min(std::fabs(o1), std::fabs(o2)), std::min(std::fabs(o3), std::fabs(o4)));
    return tol >= 1e-110 && tol <= 1e90 && kleinstes > 1e11 * tol * tol;
}

// An end point on the other segment: touches, ends that meet, collinear
// overlaps and zero-length segments all end here, with an input point, the
// first in the order A start, A end, B start, B end. Out of line: the
// crossings do without it.
[[gnu::noinline]] bool amende(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2,
                              double tol, Punkt& s)
{
    const struct {
        Punkt p, von, bis;
    } enden[] = {{a1, b1, b2}, {a2, b1, b2}, {b1, a1, a2}, {b2, a1, a2}};
    for (const auto& e : enden)
        if (!getrennt(e.p.x, e.p.x, e.von.x, e.bis.x, tol) &&
            !getrennt(e.p.y, e.p.y, e.von.y, e.bis.y, tol) &&
            abstandzurstrecke(e.p, e.von, e.bis) <= tol) {
            const Spanne ax(a1.x, a2.x), ay(a1.y, a2.y), bx(b1.x, b2.x), by(b1.y, b2.y);
            s = {ziehe(e.p.x, ax, bx), ziehe(e.p.y, ay, by)};
            return true;
        }
    return false;
}

// A common point of the segments a1-a2 and b1-b2, if they have one.
bool gemeinsamerpunkt(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2, Punkt& s)
{
    if (!alleendlich(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y))
        return false;
    const double tol = toleranz(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
    const Spanne ax(a1.x, a2.x), ay(a1.y, a2.y), bx(b1.x, b2.x), by(b1.y, b2.y);
    if (auseinander(ax, bx, tol) || auseinander(ay, by, tol))
        return false;

    // The ends' sides of the other segment's line; each is also the cross
    // product the distance of that end from the other segment divides.
    const double o1 = kreuz(a2 - a1, b1 - a1), o2 = kreuz(a2 - a1, b2 - a1);
    const double o3 = kreuz(b2 - b1, a1 - b1), o4 = kreuz(b2 - b1, a2 - b1);

    // An end point on the other segment, unless every end lies clearly off
    // the other segment's line.
    if (!fern(o1, o2, o3, o4, tol) && amende(a1, a2, b1, b2, tol, s))
        return true;

    // Otherwise only a proper crossing is left: each segment's ends lie
    // strictly on both sides of the other's line.
    const bool atrennt = (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
    const bool btrennt = (o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0);
    if (!atrennt || !btrennt)
        return false;
    // o3 and o4 have opposite signs, so the denominator does not cancel.
    const double t = o3 / (o3 - o4);
    const Punkt p = a1 + t * (a2 - a1);
    s = {ziehe(p.x, ax, bx), ziehe(p.y, ay, by)};
    return endlich(s);
}

}  // namespace
}  // namespace tosvarkern

void lschnittpunktn(double* ax1, double* ay1, double* ax2, double* ay2,
                               double* bx1, double* by1, double* bx2, double* by2,
                               double* xs, double* ys, std::int16_t* found)
{
    using namespace tosvarkern;
    const Punkt a1{*ax1, *ay1}, a2{*ax2, *ay2}, b1{*bx1, *by1}, b2{*bx2, *by2};
    Punkt s{0, 0};
    const bool ja = gemeinsamerpunkt(a1, a2, b1, b2, s);
    ergebnis(ja, s, xs, ys, found);
}
