// Up to two points where two arcs meet. Tangent circles give no point.
#include "intern.h"

namespace dk {

namespace {

// Do both bounds of the first interval lie below both of the second?
bool links(double lo2, double hi2, double lo1, double hi1)
{
    return lo2 < lo1 && lo2 < hi1 && hi2 < lo1 && hi2 < hi1;
}

}  // namespace

void kschnittpunkt(double cx1, double cy1, double r1, double s1, double e1,
                   double cx2, double cy2, double r2, double s2, double e2,
                   double& xa, double& ya, I& fa, double& xb, double& yb, I& fb)
{
    // Quick rejection by the boxes of the two circles; nothing is written.
    if (links(cx2 - r2, cx2 + r2, cx1 - r1, cx1 + r1) || links(cx1 - r1, cx1 + r1, cx2 - r2, cx2 + r2) ||
        links(cy2 - r2, cy2 + r2, cy1 - r1, cy1 + r1) || links(cy1 - r1, cy1 + r1, cy2 - r2, cy2 + r2))
        return;

    fa = fb = 0;
    xa = ya = xb = yb = 0;
    const double dx = cx2 - cx1;
    double dy = cy2 - cy1;
    // Equal heights are solved with dy = 1e-05. The sign of y' is then
    // chosen against that centre too: against the true one both signs tie,
    // and both points would land on the upper side.
    double cy2r = cy2;
    if (dy == 0) {
        dy = 1e-05;
        cy2r = cy1 + dy;
    }
    if (r1 + r2 < wurzel(dx * dx + dy * dy))
        return;

    // The x of the crossings relative to centre 1: x^2 - p*x - c = 0.
    const double k = r1 * r1 - r2 * r2 + dx * dx + dy * dy;
    double c = 4 * (dy * dy) * (r1 * r1) - k * k;
    const double a = -4 * (dy * dy) - 4 * (dx * dx);
    double p = 4 * k * dx;
    if (a == 0)
        return;
    p = p / -a;
    c = c / -a;
    const double d = (p / 2) * (p / 2) + c;
    if (d <= 0)
        return;

    // Of the two circle points at x', the one nearer to circle 2 is taken
    // (on a tie the upper one).
    const auto punkt = [&](double x, double& px, double& py) -> I {
        if (r1 < x)
            return 0;
        const double y = wurzel(r1 * r1 - x * x);
        double oben, unten;
        differenz(cx1 + x, cy1 + y, cx2, cy2r, oben);
        differenz(cx1 + x, cy1 - y, cx2, cy2r, unten);
        px = cx1 + x;
        py = std::fabs(unten - r2) < std::fabs(oben - r2) ? cy1 - y : cy1 + y;
        return 1;
    };
    double ax = 0, ay = 0, bx = 0, by = 0;
    I ga = punkt(0.5 * p + wurzel(d), ax, ay);
    I gb = punkt(0.5 * p - wurzel(d), bx, by);

    // A non-finite result is the run-time failure: no points at all.
    if (!endlich(ax, ay) || !endlich(bx, by))
        return;

    const auto aufbeiden = [&](double x, double y) -> I {
        double v;
        winkelx(cx1, cy1, x, y, v);
        if (!imbogen(v, s1, e1))
            return 0;
        winkelx(cx2, cy2, x, y, v);
        return imbogen(v, s2, e2) ? 1 : 0;
    };
    if (ga)
        ga = aufbeiden(ax, ay);
    if (gb)
        gb = aufbeiden(bx, by);
    xa = ax;
    ya = ay;
    fa = ga;
    xb = bx;
    yb = by;
    fb = gb;
}

}  // namespace dk
