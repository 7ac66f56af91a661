// Whether one chord of a run lies within the tolerance of a candidate arc.
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/reduction/bogenfit.h"

#include <cmath>

namespace {

// Added to the angle test only at a chord's two ends; the midpoint and a zero-length chord are
// tested without slack.
constexpr double winkelspiel = 2e-05;  // slack of the end points' angle test

// The point lies within t of the circle when its distance from the centre differs from r by at
// most t.
bool radial(double x, double y, double& cx, double& cy, double r, double t)
{
    double d;
    abstand(cx, cy, x, y, d);
    return std::fabs(r - d) <= t;
}

// With a1 < a2 the span is the plain interval. With a1 > a2 it wraps through zero, so for a1 = 5
// and a2 = 1, phi = 0.5 passes and phi = 3 fails. Equal angles span everything.
bool imbogen(double x, double y, double& cx, double& cy, double a1, double a2, double spiel)
{
    double phi;
    drelkin::winkelx(cx, cy, x, y, phi);
    if (a1 < a2)
        return a1 - spiel <= phi && phi <= a2 + spiel;
    if (a1 > a2)
        return phi >= a1 - spiel || phi <= a2 + spiel;
    return true;
}

}  // namespace

// Both ends, then the midpoint, then the chord's point nearest the centre must lie within t of the
// arc. `ok` starts at 1 and is cleared at the first failure.
void toleranztest(double& x1, double& y1, double& x2, double& y2, double& cx, double& cy,
                  double& r, double& a1, double& a2, std::int16_t& ok, double& t)
{
    ok = 1;
    const double laenge = std::sqrt((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
    // A zero-length chord is a single point, tested once without angular slack.
    if (laenge == 0) {
        if (!radial(x1, y1, cx, cy, r, t) || !imbogen(x1, y1, cx, cy, a1, a2, 0))
            ok = 0;
        return;
    }
    if (!radial(x1, y1, cx, cy, r, t) || !imbogen(x1, y1, cx, cy, a1, a2, winkelspiel) ||
        !radial(x2, y2, cx, cy, r, t) || !imbogen(x2, y2, cx, cy, a1, a2, winkelspiel)) {
        ok = 0;
        return;
    }
    double w;
    drelkin::winkelx(x1, y1, x2, y2, w);
    const double mx = x1 + laenge * 0.5 * std::cos(w);
    const double my = y1 + laenge * 0.5 * std::sin(w);
    if (!radial(mx, my, cx, cy, r, t) || !imbogen(mx, my, cx, cy, a1, a2, 0)) {
        ok = 0;
        return;
    }
    double d;
    std::int16_t inside;
    // If the centre's foot falls on the chord, the chord's nearest approach to the centre must
    // also lie within t of r.
    lotpunkt(x1, y1, x2, y2, cx, cy, d, inside);
    if (inside == 1 && !(std::fabs(r - d) <= t))
        ok = 0;
}

void lotpunkt(double& x1, double& y1, double& x2, double& y2, double& px, double& py, double& d,
              std::int16_t& inside)
{
    double ax = x1, ay = y1, bx = x2, by = y2;
    // Orders the ends by x, so the angles are taken from the left end.
    if (ax > bx) {
        tausche(ax, bx);
        tausche(ay, by);
    }
    inside = 0;
    double w, laenge, v, dq;
    drelkin::winkelx(ax, ay, bx, by, w);
    abstand(ax, ay, bx, by, laenge);
    drelkin::winkelx(ax, ay, px, py, v);
    abstand(ax, ay, px, py, dq);
    // d is P's distance from the carrying line, and `fuss` is P's position along it measured from
    // the left end; `inside` allows 1e-06 beyond either end.
    d = std::fabs(dq * std::sin(v - w));
    const double fuss = dq * std::cos(v - w);
    if (-1e-06 <= fuss && fuss <= laenge + 1e-06)
        inside = 1;
}
