#pragma once
// Arithmetic shared by pelmor and quenda: both libraries compile this header
// into their own code (internal linkage), so each keeps its private copy and
// neither exports it.
//
// The fillet libraries compute with pi = 3.141592654; where a routine doubles
// pi it gets 6.283185308, where it writes 2 pi out it is 6.283185307. Both
// values are kept apart on purpose: span tests and angle reductions depend on
// which of the two a step uses.
#include <cmath>
#include <utility>

namespace kreisbogen {
namespace {

constexpr double pi = 3.141592654;
constexpr double zweipi = 6.283185307;  // the written-out 2 pi
constexpr double halbpi = 1.570796327;

// An arc: centre, radius, start and end angle in radians; counter-clockwise
// from s to e, passing 0 when s > e.
struct Bogen {
    double cx, cy, r, s, e;
};

// Up to two points, each with its flag (1 = the point counts).
struct Schnitt {
    double x1 = 0, y1 = 0;
    int f1 = 0;
    double x2 = 0, y2 = 0;
    int f2 = 0;
};

// Square root as these libraries take it: a negative number comes back
// unchanged instead of failing.
inline double wurzel(double x)
{
    return x < 0 ? x : std::sqrt(x);
}

inline double abstand(double x1, double y1, double x2, double y2)
{
    return wurzel((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

inline bool endlich(double x)
{
    return std::isfinite(x);
}

// Direction angle of P1 -> P2 in [0, 2 pi]; exact comparisons, 0 for equal
// points.
inline double richtwinkel(double x1, double y1, double x2, double y2)
{
    double w = 0;
    if (x1 - x2 != 0)
        w = std::atan((y1 - y2) / (x1 - x2));
    w = std::fabs(w);
    if (x1 > x2 && y1 < y2)
        w = pi - w;
    else if (x1 > x2 && y1 > y2)
        w = pi + w;
    else if (x1 < x2 && y1 > y2)
        w = pi * 2.0 - w;
    else if (x1 == x2 && y1 < y2)
        w = pi * 0.5;
    else if (x1 > x2 && y1 == y2)
        w = pi;
    else if (x1 == x2 && y1 > y2)
        w = 1.5 * pi;
    return w;
}

// Arc cosine through the arc tangent; the callers check |x| <= 1 first.
// NaN passes through so that the caller's finiteness check rejects it.
inline double arccos(double x)
{
    if (x == 0)
        return halbpi;
    if (x < 0)
        return pi - std::atan(wurzel(1 - x * x) / std::fabs(x));
    if (x > 0)
        return std::atan(wurzel(1 - x * x) / x);
    return x;
}

// Is direction w inside the span s ... e (counter-clockwise)? An arc with
// s = e spans nothing.
inline bool imbogen(double w, double s, double e)
{
    if (e > s)
        return s <= w && w <= e;
    if (e < s)
        return (s <= w && w <= zweipi) || (0 <= w && w <= e);
    return false;
}

// Intersection points of the full circles of a and b. A point is flagged when
// its x offset from a's centre does not exceed a's radius; circles that only
// touch give no point. Anything non-finite on the way gives no point at all.
//
// The points come from u^2 - p u - q = 0 for their x offset u from a's
// centre, with a centre line that is exactly horizontal tilted by 0.00001.
// Across a nearly horizontal centre line both points share nearly the same
// u and the quadratic loses them in rounding (circles of radius 1000 on one
// horizontal line would never meet), so there the same equation is solved
// for the y offset v instead; the points keep their order (the larger u
// first) and their flags.
inline Schnitt kreisschnitt(const Bogen& a, const Bogen& b)
{
    const Schnitt keiner;
    const double dx = b.cx - a.cx;
    double dy = b.cy - a.cy;
    if (dy == 0)
        dy = 0.00001;
    const double d = wurzel(dx * dx + dy * dy);
    if (a.r + b.r < d)
        return keiner;
    const bool quer = std::fabs(dy) < 0.001 * std::fabs(dx);
    const double g = quer ? dy : dx, k = quer ? dx : dy;  // g along the solved offset
    const double c = a.r * a.r - b.r * b.r + dx * dx + dy * dy;
    const double n = 4 * (k * k) + 4 * (g * g);
    const double q = (4 * (k * k) * (a.r * a.r) - c * c) / n;
    const double p = 4 * c * g / n;
    const double disc = (p / 2) * (p / 2) + q;
    if (!endlich(d) || !endlich(c) || !endlich(p) || !endlich(q) || !endlich(disc))
        return keiner;
    if (disc <= 0)
        return keiner;

    Schnitt z;
    const double w1 = 0.5 * p + wurzel(disc), w2 = 0.5 * p - wurzel(disc);
    if (!quer) {
        // Of (u, v) and (u, -v) the one whose distance from b's centre is
        // nearer to b's radius; (u, v) on a tie.
        auto punkt = [&](double u, double& x, double& y, int& f) {
            if (!(u <= a.r))
                return;
            f = 1;
            double v = wurzel(a.r * a.r - u * u);
            if (std::fabs(abstand(u, -v, dx, dy) - b.r) < std::fabs(abstand(u, v, dx, dy) - b.r))
                v = -v;
            x = a.cx + u;
            y = a.cy + v;
        };
        punkt(w1, z.x1, z.y1, z.f1);
        punkt(w2, z.x2, z.y2, z.f2);
    } else {
        // v solved; u from the common chord 2 u dx + 2 v dy = c.
        double u1 = (c - 2 * w1 * dy) / (2 * dx), u2 = (c - 2 * w2 * dy) / (2 * dx);
        double v1 = w1, v2 = w2;
        if (u2 > u1) {
            std::swap(u1, u2);
            std::swap(v1, v2);
        }
        auto punkt = [&](double u, double v, double& x, double& y, int& f) {
            if (!(u <= a.r))
                return;
            f = 1;
            x = a.cx + u;
            y = a.cy + v;
        };
        punkt(u1, v1, z.x1, z.y1, z.f1);
        punkt(u2, v2, z.x2, z.y2, z.f2);
    }
    if (!endlich(z.x1) || !endlich(z.y1) || !endlich(z.x2) || !endlich(z.y2))
        return keiner;
    return z;
}

// As kreisschnitt, but a point keeps its flag only when it lies within the
// span of both arcs, seen from each centre.
inline Schnitt bogenschnitt(const Bogen& a, const Bogen& b)
{
    Schnitt z = kreisschnitt(a, b);
    auto pruefe = [&](double x, double y, int& f) {
        if (f == 1)
            f = imbogen(richtwinkel(a.cx, a.cy, x, y), a.s, a.e) &&
                imbogen(richtwinkel(b.cx, b.cy, x, y), b.s, b.e);
    };
    pruefe(z.x1, z.y1, z.f1);
    pruefe(z.x2, z.y2, z.f2);
    return z;
}

}  // namespace
}  // namespace kreisbogen
