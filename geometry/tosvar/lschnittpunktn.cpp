// Segment and segment.
#include "ebene.h"
#include "tosvar.h"

#include <algorithm>
#include <cfloat>

namespace tosvarkern {
namespace {

// The common path works on two lanes at once (x and y, or the two ends of
// a segment). Every lane operation is the scalar one of the plain formulas
// (ebene.h), so each lane's bits are theirs: min and max with the same
// comparison and operand order as std::min and std::max, fabs by the sign bit.
using Paar = double __attribute__((vector_size(16)));
using Maske = long long __attribute__((vector_size(16)));

Paar paar(double a, double b) { return Paar{a, b}; }
Paar kleiner(Paar u1, Paar u2) { return u2 < u1 ? u2 : u1; }
Paar groesser(Paar u1, Paar u2) { return u1 < u2 ? u2 : u1; }
Paar betrag(Paar v) { return Paar(Maske(v) & Maske{0x7fffffffffffffffLL, 0x7fffffffffffffffLL}); }
bool eine(Maske m) { return (m[0] | m[1]) != 0; }
bool beide(Maske m) { return (m[0] & m[1]) != 0; }

// An end point on the other segment: touches, ends that meet, collinear
// overlaps and zero-length segments all end here, with an input point, the
// first in the order A start, A end, B start, B end; pulled into the part
// of the axis that both segments' boxes share, where they share one. Out of
// line: the crossings do without it.
[[gnu::noinline]] bool amende(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2,
                              double tol, Punkt& s)
{
    auto ziehe = [](double w, double u1, double u2, double v1, double v2) {
        const double unten = std::max(std::min(u1, u2), std::min(v1, v2));
        const double oben = std::min(std::max(u1, u2), std::max(v1, v2));
        return unten <= oben ? std::clamp(w, unten, oben) : w;
    };
    const struct {
        Punkt p, von, bis;
    } enden[] = {{a1, b1, b2}, {a2, b1, b2}, {b1, a1, a2}, {b2, a1, a2}};
    for (const auto& e : enden)
        if (!getrennt(e.p.x, e.p.x, e.von.x, e.bis.x, tol) &&
            !getrennt(e.p.y, e.p.y, e.von.y, e.bis.y, tol) &&
            abstandzurstrecke(e.p, e.von, e.bis) <= tol) {
            s = {ziehe(e.p.x, a1.x, a2.x, b1.x, b2.x), ziehe(e.p.y, a1.y, a2.y, b1.y, b2.y)};
            return true;
        }
    return false;
}

// A common point of the segments a1-a2 and b1-b2, if they have one.
bool gemeinsamerpunkt(const Punkt& a1, const Punkt& a2, const Punkt& b1, const Punkt& b2, Punkt& s)
{
    const Paar A1 = paar(a1.x, a1.y), A2 = paar(a2.x, a2.y);
    const Paar B1 = paar(b1.x, b1.y), B2 = paar(b2.x, b2.y);
    // w - w is 0 exactly when w is finite (alleendlich).
    if (!beide(((A1 - A1) + (A2 - A2)) + ((B1 - B1) + (B2 - B2)) == paar(0, 0)))
        return false;
    // toleranz: the largest magnitude, in whatever order, as all are finite.
    const Paar g = groesser(groesser(betrag(A1), betrag(A2)), groesser(betrag(B1), betrag(B2)));
    const double tol = relativetoleranz * std::max(g[0], g[1]);
    const Paar T = paar(tol, tol);
    // getrennt in x and in y.
    const Paar au = kleiner(A1, A2), ao = groesser(A1, A2);
    const Paar bu = kleiner(B1, B2), bo = groesser(B1, B2);
    if (eine((ao + T < bu) | (au - T > bo)))
        return false;

    // The ends' sides of the other segment's line, kreuz(a2 - a1, b1 - a1)
    // and so on; each is also the cross product the distance of that end
    // from the other segment divides.
    const Paar da = A2 - A1, db = B2 - B1;
    const Paar o12 = paar(da[0], da[0]) * (paar(b1.y, b2.y) - paar(a1.y, a1.y)) -
                     paar(da[1], da[1]) * (paar(b1.x, b2.x) - paar(a1.x, a1.x));
    const Paar o34 = paar(db[0], db[0]) * (paar(a1.y, a2.y) - paar(b1.y, b1.y)) -
                     paar(db[1], db[1]) * (paar(a1.x, a2.x) - paar(b1.x, b1.x));

    // The end point search is skipped when every end lies clearly off the
    // other segment's line, so that no distance it computes can come out at
    // or below tol. An end's distance is |o| / |d| for its cross product o
    // with that segment d, up to a rounding far below tol, and |d| is at most
    // 4 g for the largest magnitude g = 1e10 tol: |o| above 1e11 tol² puts
    // the end beyond twice tol. Only where nothing overflows or underflows
    // (tol from 1e-110 to 1e90); in smaller or larger drawings the search
    // itself decides.
    const Paar m = kleiner(betrag(o12), betrag(o34));
    const bool fern = tol >= 1e-110 && tol <= 1e90 && std::min(m[0], m[1]) > 1e11 * tol * tol;
    if (!fern && amende(a1, a2, b1, b2, tol, s))
        return true;

    // Otherwise only a proper crossing is left: each segment's ends lie
    // strictly on both sides of the other's line.
    const double o1 = o12[0], o2 = o12[1], o3 = o34[0], o4 = o34[1];
    const bool atrennt = (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
    const bool btrennt = (o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0);
    if (!atrennt || !btrennt)
        return false;
    // o3 and o4 have opposite signs, so the denominator does not cancel.
    const double t = o3 / (o3 - o4);
    const Paar p = A1 + paar(t, t) * da;
    // Pulled into the part that both boxes share, in each coordinate where
    // they share one (std::clamp per lane).
    const Paar unten = groesser(au, bu), oben = kleiner(ao, bo);
    const Paar gezogen = p < unten ? unten : (oben < p ? oben : p);
    const Paar q = unten <= oben ? gezogen : p;
    s = {q[0], q[1]};
    return beide(betrag(q) <= paar(DBL_MAX, DBL_MAX));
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
