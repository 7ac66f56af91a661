// The arc through A and B whose radius direction at A comes nearest to a
// given direction, found among 401 trial third points on a line through M.
#include "intern.h"

#include <initializer_list>

namespace dk {

namespace {

// Difference of a direction to the radius angle q, as undirected lines.
double richtungsabstand(double dir, double q)
{
    double best = 1000000;
    for (const double d : {dir - q, dir - q + pi, dir - q + zweipi, dir - q - pi, dir - q - zweipi}) {
        double v = std::fabs(d);
        if (v > zweipi)
            v -= zweipi;
        if (v < best)
            best = v;
    }
    return best;
}

bool beia(double px, double py, double ax, double ay)
{
    return std::fabs(px - ax) < 0.001 && std::fabs(py - ay) < 0.001;
}

}  // namespace

void comparer(double ax, double ay, double mx, double my, double bx, double by, double dir,
              double& cx, double& cy, double& r, double& s, double& e)
{
    double a, b, c, al = 0, be = 0, ga = 0;
    I err = 0;
    differenz(ax, ay, bx, by, c);
    differenz(ax, ay, mx, my, b);
    differenz(bx, by, mx, my, a);
    dreieck(a, b, c, al, be, ga, err);  // only the angle at A is used

    // F: A moved towards B by M's height h above AB; the trials run along MF.
    const double h = b * std::cos(1.570796326794 - al);
    const double w0 = wurzel(b * b - h * h);
    double v, fx, fy, u;
    winkelx(ax, ay, bx, by, v);
    kdaten(ax, ay, h, v, fx, fy);
    winkelx(mx, my, fx, fy, u);

    double best = 1000000;
    double tx = mx, ty = my;
    for (int k = 0; k <= 400; ++k) {
        const double t = -0.2 * w0 + k * 0.001 * w0;
        kdaten(mx, my, t, u, tx, ty);
        double kx, ky, ks, ke, kr;
        rech(ax, ay, bx, by, kx, ky, ks, ke, kr, tx, ty);
        // The radius angle at A is the end angle whose circle point is A; a
        // trial without one (no circle through A) is passed over.
        double px, py, q;
        if (!(kr > 0))
            continue;
        kdaten(kx, ky, kr, ks, px, py);
        if (beia(px, py, ax, ay)) {
            q = ks;
        } else {
            kdaten(kx, ky, kr, ke, px, py);
            if (!beia(px, py, ax, ay))
                continue;
            q = ke;
        }
        const double abstand = richtungsabstand(dir, q);
        if (abstand < best) {
            best = abstand;
            cx = kx;
            cy = ky;
            r = kr;
            s = ks;
            e = ke;
        }
    }
    // Nothing within about one degree: the arc through the last trial point.
    if (best > 0.017)
        rech(ax, ay, bx, by, cx, cy, s, e, r, tx, ty);
}

}  // namespace dk
