// Clipping of a picture-space segment to the clip lines 639 and 479.
#include "intern.h"

#include <algorithm>
#include <utility>

namespace dk {

namespace {

// The crossing of the segment with one clip edge, when lschnittpunkt finds one.
bool kreuzung(double x1, double y1, double x2, double y2,
              double ex1, double ey1, double ex2, double ey2, double& xs, double& ys)
{
    I hit = 0;
    double sx = 0, sy = 0;
    if (!lschnittpunkt(x1, y1, x2, y2, ex1, ey1, ex2, ey2, sx, sy, hit) || hit != 1)
        return false;
    xs = sx;
    ys = sy;
    return true;
}

// Does the segment meet the closed picture 0 ... 640 x 0 ... 480? (Cut the
// segment's parameter range down to the slab of each axis.)
bool trifftbild(double x1, double y1, double x2, double y2)
{
    double t0 = 0, t1 = 1;
    const auto schneide = [&](double a, double d, double lo, double hi) {
        if (d == 0)
            return lo <= a && a <= hi;
        double ta = (lo - a) / d, tb = (hi - a) / d;
        if (ta > tb)
            std::swap(ta, tb);
        t0 = std::max(t0, ta);
        t1 = std::min(t1, tb);
        return t0 <= t1;
    };
    return schneide(x1, x2 - x1, 0, 640) && schneide(y1, y2 - y1, 0, 480);
}

}  // namespace

void bilz(double& x1, double& y1, double& x2, double& y2, I& off)
{
    I aus = 1;
    if ((0 <= x1 && x1 <= 640) || (0 <= x2 && x2 <= 640))
        aus = 0;
    if ((0 <= y1 && y1 <= 480) || (0 <= y2 && y2 <= 480))
        aus = 0;
    // Both ends beyond the picture in both axes: the segment may still cross
    // it near a corner where the edge crossings below find nothing.
    if (aus == 1 && trifftbild(x1, y1, x2, y2))
        aus = 0;

    double ax = x1, ay = y1, bx = x2, by = y2;
    if (bx < ax) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (bx > 639 && kreuzung(ax, ay, bx, by, 639, 0, 639, 479, bx, by))
        aus = 0;
    if (ax < 0 && kreuzung(ax, ay, bx, by, 0, 0, 0, 479, ax, ay))
        aus = 0;
    if (by < ay) {
        std::swap(ax, bx);
        std::swap(ay, by);
    }
    if (by > 479 && kreuzung(ax, ay, bx, by, 0, 479, 639, 479, bx, by))
        aus = 0;
    if (ay < 0 && kreuzung(ax, ay, bx, by, 0, 0, 639, 0, ax, ay))
        aus = 0;

    x1 = ax;
    y1 = ay;
    x2 = bx;
    y2 = by;
    off = aus;
}

}  // namespace dk
