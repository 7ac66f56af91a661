// Scaling a line or an arc about a point, separately in x and y.
#include "intern.h"

#include <utility>

namespace dk {

void lskalieren(double px, double py, double fx, double fy,
                double& x1, double& y1, double& x2, double& y2)
{
    const double nx1 = fx * (x1 - px) + px;
    const double ny1 = fy * (y1 - py) + py;
    const double nx2 = fx * (x2 - px) + px;
    const double ny2 = fy * (y2 - py) + py;
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
}

void kskalieren(double px, double py, double fx, double fy,
                double& r, double& cx, double& cy, double& a1, double& a2)
{
    // S and E of a full circle coincide: it keeps 0 ... 2*pi as in drehkreis.
    const bool voll = vollkreis(a1, a2);
    double sx, sy, ex, ey, mx = 0, my = 0;
    kdaten(cx, cy, r, a1, sx, sy);
    kdaten(cx, cy, r, a2, ex, ey);
    if (a2 > a1)
        kdaten(cx, cy, r, a1 + 0.5 * (a2 - a1), mx, my);
    else if (a2 < a1)
        kdaten(cx, cy, r, 0, mx, my);

    double ncx = cx, ncy = cy;
    lskalieren(px, py, fx, fy, sx, sy, ex, ey);
    lskalieren(px, py, fx, fy, mx, my, ncx, ncy);

    double s, e, m;
    winkelx(ncx, ncy, sx, sy, s);
    winkelx(ncx, ncy, ex, ey, e);
    winkelx(ncx, ncy, mx, my, m);
    // A mirroring reverses the direction: keep the arc counter-clockwise
    // over its own points.
    if ((e > s && (m < s || m > e)) || (e < s && e < m && m < s))
        std::swap(s, e);
    if (voll) {
        s = 0;
        e = zweipi;
    }
    r = std::fabs(fx) * r;
    cx = ncx;
    cy = ncy;
    a1 = s;
    a2 = e;
}

}  // namespace dk
