// Crossing point of two segments A = P1P2 and B = P3P4. A touch at an end
// point is no crossing.
#include "intern.h"

#include <utility>

namespace dk {

namespace {

struct Gerade {
    double m, b;  // y = m*x + b through the second end point
};

Gerade gerade(double x1, double y1, double x2, double y2)
{
    const double m = (y2 - y1) / (x2 - x1);
    return {m, y2 - x2 * m};
}

// Does the crossing S lie on both segments, away from their end points?
bool aufbeiden(double x1, double y1, double x2, double y2,
               double x3, double y3, double x4, double y4, double xs, double ys)
{
    double wa, wb, lena, lenb, da, db;
    winkelx(x1, y1, x2, y2, wa);
    winkelx(x3, y3, x4, y4, wb);
    differenz(x1, y1, x2, y2, lena);
    differenz(x3, y3, x4, y4, lenb);
    differenz(x1, y1, xs, ys, da);
    differenz(x3, y3, xs, ys, db);
    if (da > lena + 0.001 || db > lenb + 0.001)
        return false;
    double qax, qay, qbx, qby;
    kdaten(x1, y1, da, wa, qax, qay);
    kdaten(x3, y3, db, wb, qbx, qby);
    if (std::fabs(xs - qax) > 0.005 || std::fabs(xs - qbx) > 0.005)
        return false;
    if (std::fabs(ys - qay) > 0.005 || std::fabs(ys - qby) > 0.005)
        return false;
    const auto amende = [&](double x, double y) {
        return std::fabs(xs - x) < 0.005 && std::fabs(ys - y) < 0.005;
    };
    return !(amende(x1, y1) || amende(x2, y2) || amende(x3, y3) || amende(x4, y4));
}

}  // namespace

bool lschnittpunkt(double& x1, double& y1, double& x2, double& y2,
                   double& x3, double& y3, double& x4, double& y4,
                   double& xs, double& ys, I& hit)
{
    hit = 0;
    bool gefunden = false;
    double sx = 0, sy = 0;

    if (x2 != x1 && x4 != x3) {
        const Gerade a = gerade(x1, y1, x2, y2);
        const Gerade b = gerade(x3, y3, x4, y4);
        if (a.m != b.m) {
            sx = (b.b - a.b) / (a.m - b.m);
            sy = sx * a.m + a.b;
            gefunden = true;
        } else if (std::fabs(y1 - y2) < 0.0001 && std::fabs(y2 - y3) < 0.0001 &&
                   std::fabs(y3 - y4) < 0.0001) {
            // Both horizontal on one line: the x values come back ordered,
            // and an end of A strictly inside B counts; no point is written.
            if (x2 < x1)
                std::swap(x1, x2);
            if (x4 < x3)
                std::swap(x3, x4);
            hit = ((x3 < x1 && x1 < x4) || (x3 < x2 && x2 < x4)) ? 1 : 0;
            return false;
        } else {
            return false;  // parallel
        }
    }

    // Nearly vertical segments take the crossing at their own x, on the
    // other segment's line; two vertical segments never cross.
    if (std::fabs(x1 - x2) < 0.0001 && x4 != x3) {
        const Gerade b = gerade(x3, y3, x4, y4);
        sx = x1;
        sy = x1 * b.m + b.b;
        gefunden = true;
    }
    if (x2 != x1 && std::fabs(x3 - x4) < 0.0001) {
        const Gerade a = gerade(x1, y1, x2, y2);
        sx = x3;
        sy = x3 * a.m + a.b;
        gefunden = true;
    }
    if (!gefunden)
        return false;
    // A non-finite crossing is the run-time failure: no hit, nothing written.
    if (!endlich(sx, sy))
        return false;
    xs = sx;
    ys = sy;
    if (aufbeiden(x1, y1, x2, y2, x3, y3, x4, y4, sx, sy))
        hit = 1;
    return true;
}

}  // namespace dk
