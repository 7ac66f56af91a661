// Rotating a line or an arc about a pivot.
#include "intern.h"

#include <utility>

namespace dk {

namespace {

// A point rotated by w about (px, py), by distance and direction.
void drehpunkt(double px, double py, double w, double& x, double& y)
{
    double d, v;
    differenz(px, py, x, y, d);
    winkelx(px, py, x, y, v);
    kdaten(px, py, d, v + w, x, y);
}

}  // namespace

void drehlinie(double px, double py, double w, double& x1, double& y1, double& x2, double& y2)
{
    double nx1 = x1, ny1 = y1, nx2 = x2, ny2 = y2;
    drehpunkt(px, py, w, nx1, ny1);
    drehpunkt(px, py, w, nx2, ny2);
    x1 = nx1;
    y1 = ny1;
    x2 = nx2;
    y2 = ny2;
}

void drehkreis(double px, double py, double w,
               double& cx, double& cy, double& r, double& a1, double& a2)
{
    const bool voll = vollkreis(a1, a2);
    double sx, sy, ex, ey;
    kdaten(cx, cy, r, a1, sx, sy);
    kdaten(cx, cy, r, a2, ex, ey);
    double ncx = cx, ncy = cy;
    drehpunkt(px, py, w, ncx, ncy);
    drehpunkt(px, py, w, sx, sy);
    drehpunkt(px, py, w, ex, ey);
    double s, e;
    winkelx(ncx, ncy, sx, sy, s);
    winkelx(ncx, ncy, ex, ey, e);
    if (voll) {
        s = 0;
        e = zweipi;
    }
    cx = ncx;
    cy = ncy;
    a1 = s;
    a2 = e;
}

}  // namespace dk
