// The circle through P1, P2 and P3, and the arc on it from P1 to P2 that
// passes P3. Every comparison is exact.
#include "intern.h"

#include <utility>

namespace dk {

void rech(double x1, double y1, double x2, double y2,
          double& cx, double& cy, double& s, double& e, double& r, double x3, double y3)
{
    // y1 = y2 would make A zero: solve the problem turned on its side.
    const bool gedreht = y2 == y1;
    if (gedreht) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(x3, y3);
    }
    const double a = 2 * y2 - 2 * y1;
    const double b = 2 * y3 - 2 * y1;
    const double k2 = x2 * x2 - x1 * x1 - y1 * y1 + y2 * y2;
    const double k3 = x3 * x3 - x1 * x1 - y1 * y1 + y3 * y3;
    double mx = k2 * b - k3 * a;
    const double d = (2 * a * x1 - 2 * a * x3) - (2 * b * x1 - 2 * b * x2);
    if (d != 0)
        mx = mx / d;
    double my = 0;
    if (a != 0)
        my = (k2 + (2 * x1 - 2 * x2) * mx) / a;
    const double rr = wurzel((y3 - my) * (y3 - my) + (x3 - mx) * (x3 - mx));
    if (gedreht) {
        std::swap(x1, y1);
        std::swap(x2, y2);
        std::swap(x3, y3);
        std::swap(mx, my);
    }

    // Points in a line (or P1 = P2) have no circle: a zero circle at P3 that
    // every caller rejects, never a huge one that might pass as an arc.
    if (d == 0 || a == 0 || !endlich(mx, my) || !std::isfinite(rr)) {
        cx = x3;
        cy = y3;
        s = 0;
        e = 0;
        r = 0;
        return;
    }

    double ws, we, wm;
    winkelx(mx, my, x1, y1, ws);
    winkelx(mx, my, x2, y2, we);
    winkelx(mx, my, x3, y3, wm);
    const bool durchp3 = we > ws ? (ws <= wm && wm <= we)
                                 : ((ws <= wm && wm <= zweipi) || (0 <= wm && wm <= we));
    if (!durchp3)
        std::swap(ws, we);
    cx = mx;
    cy = my;
    s = ws;
    e = we;
    r = rr;
}

}  // namespace dk
