// Up to two points where a segment meets an arc.
#include "intern.h"

namespace dk {

void klschnittpunkt(double x1, double y1, double x2, double y2,
                    double cx, double cy, double r, double a1, double a2,
                    double& xa, double& ya, I& fa, double& xb, double& yb, I& fb)
{
    // Quick rejection by the circle's box; nothing is written, the caller's
    // flags stay as preset.
    constexpr double rand = 0.01;
    if (r == 0)
        return;
    if ((x1 > cx + r + rand && x2 > cx + r + rand) || (x1 < cx - r - rand && x2 < cx - r - rand))
        return;
    if ((y1 > cy + r + rand && y2 > cy + r + rand) || (y1 < cy - r - rand && y2 < cy - r - rand))
        return;

    xa = ya = xb = yb = 0;
    fa = fb = 0;
    double ax = 0, ay = 0, bx = 0, by = 0;
    if (std::fabs(x1 - x2) < 0.01) {
        // Nearly vertical: taken at the x of the first end point.
        double t = (x1 - cx) / r, v;
        arccos(t, v);
        ax = x1;
        ay = cy + r * std::sin(v);
        bx = x1;
        by = cy + r * std::sin(-v);
    } else {
        // With the centre moved to the origin: y = m*x + b into x^2 + y^2 = r^2.
        const double u1 = x1 - cx, v1 = y1 - cy, u2 = x2 - cx, v2 = y2 - cy;
        const double m = (v2 - v1) / (u2 - u1);
        const double b = v2 - u2 * m;
        const double p = 2 * m * b / -(m * m + 1);
        const double q = (b * b - r * r) / -(m * m + 1);
        const double d = (0.5 * p) * (0.5 * p) + q;
        if (d < 0)
            return;  // the line misses the circle
        ax = 0.5 * p + wurzel(d) + cx;
        bx = 0.5 * p - wurzel(d) + cx;
        ay = y2 - x2 * m + ax * m;
        by = y2 - x2 * m + bx * m;
    }

    // A non-finite working point is the run-time failure: no flags, and the
    // point keeps its start value.
    if (!endlich(ax, ay) || !endlich(bx, by)) {
        if (!endlich(ax, ay))
            ax = ay = 0;
        if (!endlich(bx, by))
            bx = by = 0;
        xa = ax;
        ya = ay;
        xb = bx;
        yb = by;
        return;
    }

    const auto gilt = [&](double x, double y) -> I {
        double v;
        winkelx(cx, cy, x, y, v);
        if (std::fabs(cx + r * std::cos(v) - x) > 0.001 || std::fabs(cy + r * std::sin(v) - y) > 0.001)
            return 0;
        if (!imbogen(v, a1, a2))
            return 0;
        double l, l1, l2;
        differenz(x1, y1, x2, y2, l);
        differenz(x2, y2, x, y, l2);
        differenz(x1, y1, x, y, l1);
        return std::fabs(l - (l2 + l1)) > 0.01 ? 0 : 1;
    };
    fa = gilt(ax, ay);
    fb = gilt(bx, by);
    xa = ax;
    ya = ay;
    xb = bx;
    yb = by;
}

}  // namespace dk
