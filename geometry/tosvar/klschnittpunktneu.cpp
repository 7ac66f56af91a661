// Segment and arc.
#include "bogen.h"
#include "ebene.h"
#include "tosvar.h"

#include <cmath>

namespace tosvarkern {
namespace {

// The points where the segment p1-p2 meets the circle (c, r), A the one
// nearer p1: 0, 1 (a zero-length segment) or 2 of them, a contact point twice.
int streckeundkreis(Punkt p1, Punkt p2, Punkt c, double r, double tol, Punkt& a, Punkt& b)
{
    if (getrennt(p1.x, p2.x, c.x - r, c.x + r, tol) || getrennt(p1.y, p2.y, c.y - r, c.y + r, tol))
        return 0;
    const Punkt d = p2 - p1;
    const double l = std::hypot(d.x, d.y);
    if (!std::isfinite(l))
        return 0;
    if (l == 0) {
        // A zero-length segment is a point.
        a = p1;
        return std::fabs(abstand(p1, c) - r) <= tol ? 1 : 0;
    }
    // The line as p1 + t·u, t the length along it. The zero component of an
    // axis-parallel segment's u keeps its fixed coordinate exact.
    const Punkt u = (1 / l) * d;
    const Punkt w = c - p1;
    const double fuss = skalar(w, u);         // t of the foot of the centre
    const double h = std::fabs(kreuz(u, w));  // distance of the centre
    if (h > r + tol)
        return 0;
    double ta = fuss, tb = fuss;  // a touching line: its contact point twice
    if (h < r - tol) {
        const double halb = std::sqrt((r - h) * (r + h));
        ta = fuss - halb;
        tb = fuss + halb;
    }
    // Only points on the segment count. One up to tol beyond an end is pulled
    // into the segment's box, which puts it on that end point.
    int n = 0;
    for (auto [t, p] : {std::pair{ta, &a}, std::pair{tb, &b}}) {
        if (t < -tol || t > l + tol)
            continue;
        *p = inkasten(p1 + t * u, p1, p2);
        n |= p == &a ? 1 : 2;
    }
    return n;
}

}  // namespace
}  // namespace tosvarkern

void klschnittpunktneu(double* x1, double* y1, double* x2, double* y2,
                                  double* cx, double* cy, double* r, double* a1, double* a2,
                                  double* xa, double* ya, std::int16_t* fa,
                                  double* xb, double* yb, std::int16_t* fb)
{
    using namespace tosvarkern;
    Punkt a{0, 0}, b{0, 0};
    bool jaa = false, jab = false;
    if (alleendlich(*x1, *y1, *x2, *y2, *cx, *cy, *r, *a1, *a2) && *r > 0) {
        const double tol = toleranz(*x1, *y1, *x2, *y2, *cx, *cy, *r);
        const int n = streckeundkreis({*x1, *y1}, {*x2, *y2}, {*cx, *cy}, *r, tol, a, b);
        if (n != 0) {
            const Bogen bg = bogen(*cx, *cy, *r, *a1, *a2);
            jaa = (n & 1) && endlich(a) && aufbogen(bg, a, tol);
            jab = (n & 2) && endlich(b) && aufbogen(bg, b, tol);
        }
    }
    ergebnis(jaa, a, xa, ya, fa);
    ergebnis(jab, b, xb, yb, fb);
}
