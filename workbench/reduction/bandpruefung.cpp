// The tolerance band: the candidate set is sampled, and a short probe through
// every sample must meet the reference set close to it.
#include "common/laufzeitfehler.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tosvar.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/pruefung.h"

#include <cmath>

namespace {

constexpr int linienproben = 120;  // samples per candidate line at most
constexpr int bogenproben = 130;   // samples per arc piece; one more ends the whole check

void endlich(double v)
{
    if (!std::isfinite(v))
        throw Laufzeitfehler("Überlauf");
}

// Samples one arc piece from `von` + step while t <= `bis` - step. False when
// a probe misses; `ende` is set when the piece took a sample too many.
bool bogenstueck(double cx, double cy, double r, double von, double bis, double step, double d,
                 bool& ende)
{
    int proben = 0;
    for (double t = von + step; t <= bis - step; t += step) {
        if (++proben > bogenproben) {
            ende = true;
            return true;
        }
        double px = cx + r * std::cos(t), py = cy + r * std::sin(t);
        double qx1 = cx, qy1 = cy;
        double qx2 = cx + (r + d + 1.0) * std::cos(t), qy2 = cy + (r + d + 1.0) * std::sin(t);
        endlich(qx2);
        endlich(qy2);
        std::int16_t hit;
        sondetreffer(px, py, qx1, qy1, qx2, qy2, d, hit);
        if (hit == 0)
            return false;
    }
    return true;
}

}  // namespace

void bandpruefung(double& d, std::int16_t& ok)
{
    ok = 1;
    for (std::int32_t k = 0; k < kandlinien; ++k) {
        double x1 = kandx1[k], y1 = kandy1[k], x2 = kandx2[k], y2 = kandy2[k];
        double len, w;
        abstand(x1, y1, x2, y2, len);
        drelkin::winkelx(x1, y1, x2, y2, w);
        const double step = len * 0.01;
        endlich(step);
        int proben = 0;
        for (double t = step; t <= len - step; t += step) {
            if (++proben > linienproben)
                break;
            double px = x1 + t * std::cos(w), py = y1 + t * std::sin(w);
            double qx1 = px + d * std::cos(w + halbpi), qy1 = py + d * std::sin(w + halbpi);
            double qx2 = px + d * std::cos(w - halbpi), qy2 = py + d * std::sin(w - halbpi);
            std::int16_t hit;
            sondetreffer(px, py, qx1, qy1, qx2, qy2, d, hit);
            if (hit == 0) {
                ok = 0;
                return;
            }
        }
    }
    for (std::int32_t k = 0; k < kandboegen; ++k) {
        const double cx = kandcx[k], cy = kandcy[k], r = kandr[k];
        const double a1 = kanda1[k], a2 = kanda2[k];
        bool ende = false;
        bool getroffen;
        if (a1 <= a2) {
            getroffen = bogenstueck(cx, cy, r, a1, a2, (a2 - a1) * 0.01, d, ende);
        } else if (std::fabs(a1 - volldrehung) < 0.001) {
            // A start just below 2 pi: one piece from 0.
            getroffen = bogenstueck(cx, cy, r, 0, a2, a2 * 0.01, d, ende);
        } else {
            const double step = (volldrehung - a1 + a2) * 0.01;
            getroffen = bogenstueck(cx, cy, r, a1, volldrehung, step, d, ende);
            if (getroffen && !ende)
                getroffen = bogenstueck(cx, cy, r, 0, a2, step, d, ende);
        }
        if (!getroffen) {
            ok = 0;
            return;
        }
        if (ende)
            return;
    }
}

void sondetreffer(double& px, double& py, double& qx1, double& qy1, double& qx2, double& qy2,
                  double& d, std::int16_t& hit)
{
    hit = 1;
    for (std::int32_t k = 0; k < reflinien; ++k) {
        double x1 = refx1[k], y1 = refy1[k], x2 = refx2[k], y2 = refy2[k];
        double xs = 0, ys = 0, abst;
        std::int16_t found = 0;
        tosvar::lschnittpunktn(x1, y1, x2, y2, qx1, qy1, qx2, qy2, xs, ys, found);
        if (found == 1) {
            abstand(px, py, xs, ys, abst);
            if (abst < d)
                return;
        }
    }
    // The flags start at 0 once; every call writes both of them.
    std::int16_t fa = 0, fb = 0;
    for (std::int32_t k = 0; k < refboegen; ++k) {
        double cx = refcx[k], cy = refcy[k], r = refr[k], a1 = refa1[k], a2 = refa2[k];
        double xa = 0, ya = 0, xb = 0, yb = 0, abst;
        tosvar::klschnittpunktneu(qx1, qy1, qx2, qy2, cx, cy, r, a1, a2, xa, ya, fa, xb, yb, fb);
        if (fa == 1) {
            abstand(px, py, xa, ya, abst);
            if (abst < d)
                return;
        }
        if (fb == 1) {
            abstand(px, py, xb, yb, abst);
            if (abst < d)
                return;
        }
    }
    hit = 0;
}
