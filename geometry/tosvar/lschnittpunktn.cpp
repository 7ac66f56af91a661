// Segment and segment.
#include "ebene.h"
#include "tosvar.h"

#include <algorithm>

namespace tosvarkern {
namespace {

// Pulls p into the part that the bounding boxes of both segments share, in
// each coordinate where they share one.
Punkt inbeidekaesten(Punkt p, Punkt a1, Punkt a2, Punkt b1, Punkt b2)
{
    auto ziehe = [](double w, double u1, double u2, double v1, double v2) {
        const double unten = std::max(std::min(u1, u2), std::min(v1, v2));
        const double oben = std::min(std::max(u1, u2), std::max(v1, v2));
        return unten <= oben ? std::clamp(w, unten, oben) : w;
    };
    return {ziehe(p.x, a1.x, a2.x, b1.x, b2.x), ziehe(p.y, a1.y, a2.y, b1.y, b2.y)};
}

// A common point of the segments a1-a2 and b1-b2, if they have one.
bool gemeinsamerpunkt(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2, Punkt& s)
{
    if (!alleendlich(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y))
        return false;
    const double tol = toleranz(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
    if (getrennt(a1.x, a2.x, b1.x, b2.x, tol) || getrennt(a1.y, a2.y, b1.y, b2.y, tol))
        return false;

    // An end point on the other segment: touches, ends that meet, collinear
    // overlaps and zero-length segments all end here, with an input point.
    const struct {
        Punkt p, von, bis;
    } enden[] = {{a1, b1, b2}, {a2, b1, b2}, {b1, a1, a2}, {b2, a1, a2}};
    for (const auto& e : enden)
        if (!getrennt(e.p.x, e.p.x, e.von.x, e.bis.x, tol) &&
            !getrennt(e.p.y, e.p.y, e.von.y, e.bis.y, tol) &&
            abstandzurstrecke(e.p, e.von, e.bis) <= tol) {
            s = inbeidekaesten(e.p, a1, a2, b1, b2);
            return true;
        }

    // Otherwise only a proper crossing is left: each segment's ends lie
    // strictly on both sides of the other's line.
    const double o1 = kreuz(a2 - a1, b1 - a1), o2 = kreuz(a2 - a1, b2 - a1);
    const double o3 = kreuz(b2 - b1, a1 - b1), o4 = kreuz(b2 - b1, a2 - b1);
    const bool atrennt = (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
    const bool btrennt = (o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0);
    if (!atrennt || !btrennt)
        return false;
    // o3 and o4 have opposite signs, so the denominator does not cancel.
    const double t = o3 / (o3 - o4);
    s = inbeidekaesten(a1 + t * (a2 - a1), a1, a2, b1, b2);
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
