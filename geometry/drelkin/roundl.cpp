// Fillet of radius r between two lines that start at one corner; both lines
// are trimmed to it. Works with the ten-digit pi.
#include "intern.h"

#include <utility>

namespace dk {

namespace {

struct Linie {
    double x1, y1, x2, y2;
};

}  // namespace

void roundl(double& ax1, double& ay1, double& ax2, double& ay2,
            double& bx1, double& by1, double& bx2, double& by2, double r,
            double& cx, double& cy, double& s, double& e, I& err, double& ang, I onlyangle)
{
    constexpr double zweipik = 2 * pikurz;
    err = 0;
    // Line 1 is the one from whose direction w1 the direction w2 of line 2
    // is reached counter-clockwise by ang <= pi; `getauscht` remembers when
    // line 1 came in the B slots. The caller's slots are written only on
    // success, so every failure leaves the lines as they were given.
    Linie l1{ax1, ay1, ax2, ay2}, l2{bx1, by1, bx2, by2};
    double w1, w2;
    winkelx(l1.x1, l1.y1, l1.x2, l1.y2, w1);
    winkelx(l2.x1, l2.y1, l2.x2, l2.y2, w2);
    bool getauscht = false;
    if (w2 < w1) {
        std::swap(l1, l2);
        std::swap(w1, w2);
        getauscht = true;
    }
    double winkel = w2 - w1;
    if (winkel > zweipik - winkel) {
        winkel = zweipik - winkel;
        std::swap(l1, l2);
        std::swap(w1, w2);
        getauscht = !getauscht;
    }
    // A non-finite result is the run-time failure.
    if (!std::isfinite(winkel)) {
        err = 1;
        return;
    }
    ang = winkel;
    if (onlyangle == 1)
        return;

    double b = w1 + winkel / 2;  // the bisector
    if (b > zweipik)
        b -= zweipik;
    if (std::sin(winkel / 2) == 0) {  // both lines run in one direction
        err = 1;
        return;
    }
    const double d = std::fabs(r / std::sin(winkel / 2));  // corner to centre
    const double t = std::fabs(d * std::cos(winkel / 2));  // corner to the tangent points
    const double mx = l1.x1 + d * std::cos(b);
    const double my = l1.y1 + d * std::sin(b);
    if (!endlich(mx, my) || !std::isfinite(t)) {
        err = 1;
        return;
    }
    cx = mx;
    cy = my;

    double lena, lenb;
    differenz(l1.x1, l1.y1, l1.x2, l1.y2, lena);
    differenz(l2.x1, l2.y1, l2.x2, l2.y2, lenb);
    if (lena - t < 0.001 || lenb - t < 0.001) {  // the fillet does not fit
        err = 1;
        return;
    }
    double q;
    winkelx(mx, my, l1.x1, l1.y1, q);
    kdaten(l1.x1, l1.y1, t, w1, l1.x1, l1.y1);
    kdaten(l2.x1, l2.y1, t, w2, l2.x1, l2.y1);

    // The tangent points seen from the centre; the arc must pass the corner's
    // direction q.
    double ws = pikurz / 2 + w2;
    double we = 1.5 * pikurz + w1;
    if (ws > zweipik)
        ws -= zweipik;
    if (we > zweipik)
        we -= zweipik;
    bool durchq = false;
    if (we > ws)
        durchq = ws < q && q < we;
    else if (we < ws)
        durchq = (ws < q && q < zweipik) || (0 <= q && q < we);
    if (!durchq)
        std::swap(ws, we);
    // Lines that continue each other give a fillet of practically no sweep;
    // never return it as almost a full turn.
    const double sweep = we < ws ? zweipik - ws + we : we - ws;
    if (sweep > pikurz)
        std::swap(ws, we);
    if (!endlich(ws, we) || !endlich(l1.x1, l1.y1) || !endlich(l2.x1, l2.y1)) {
        err = 1;
        return;
    }

    s = ws;
    e = we;
    if (getauscht)
        std::swap(l1, l2);
    ax1 = l1.x1;
    ay1 = l1.y1;
    ax2 = l1.x2;
    ay2 = l1.y2;
    bx1 = l2.x1;
    by1 = l2.y1;
    bx2 = l2.x2;
    by2 = l2.y2;
}

}  // namespace dk
