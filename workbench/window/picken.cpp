/*
 * Picks from the live line and arc tables by linear scans. naechsteselement finds the element
 * passing nearest the pointer, and naechsterendpunkt finds the nearest end point. Each keeps the
 * best candidate so far and clears found at the end when that candidate lies beyond tol. Arcs, and
 * lines when picking elements, first get a box test widened by tol.
 */
#include "workbench/window/picken.h"

#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

// Whether the box xmin ... xmax, ymin ... ymax widened by tol holds (px, py).
bool imkasten(double xmin, double xmax, double ymin, double ymax, double tol, double px,
              double py)
{
    return px >= xmin - tol && px <= xmax + tol && py >= ymin - tol && py <= ymax + tol;
}

bool imkreiskasten(double cx, double cy, double r, double tol, double px, double py)
{
    return imkasten(cx - r, cx + r, cy - r, cy + r, tol, px, py);
}

}  // namespace

void naechsteselement(double& tol, double& px, double& py, double& fx, double& fy,
                      std::int16_t& found, std::int32_t& index)
{
    found = 0;
    index = 0;
    // Any candidate nearer than 1e6 can replace the best; the strict < keeps the earlier of equal
    // ones.
    double best = 1e6;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        double x1 = linx1[i], y1 = liny1[i], x2 = linx2[i], y2 = liny2[i];
        if (!imkasten(std::fmin(x1, x2), std::fmax(x1, x2), std::fmin(y1, y2),
                      std::fmax(y1, y2), tol, px, py))
            continue;
        double w = 0, l = 0, d0 = 0;
        drelkin::winkelx(x1, y1, x2, y2, w);
        abstand(x1, y1, x2, y2, l);
        abstand(x1, y1, px, py, d0);
        // The pointer must be no farther from the start than the line is long; a NaN fails this
        // test too.
        if (!(d0 <= l))
            continue;
        // The candidate lies on the line at the pointer's distance from the start. For
        // (0,0)-(10,0) and a pointer at (3, 0.5), d0 = 3.041, giving (3.041, 0), which is 0.502
        // from the pointer.
        double kx = x1 + d0 * std::cos(w), ky = y1 + d0 * std::sin(w);
        if (!(std::fabs(kx - px) < tol && std::fabs(ky - py) < tol))
            continue;
        double d = 0;
        abstand(kx, ky, px, py, d);
        if (d < best) {
            fx = kx;
            fy = ky;
            found = 1;
            index = i;
            best = d;
        }
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        if (!imkreiskasten(cx, cy, r, tol, px, py))
            continue;
        double d = 0;
        abstand(cx, cy, px, py, d);
        if (!(std::fabs(d - r) <= tol))
            continue;
        double w = 0;
        drelkin::winkelx(cx, cy, px, py, w);
        const double a1 = boga1[j] * gradinradgerundet, a2 = boga2[j] * gradinradgerundet;
        // With a1 < a2 the angle must lie between them; otherwise the arc wraps past zero and w
        // must lie above a1 or below a2.
        const bool imbogen = a1 < a2 ? a1 <= w && w <= a2 : w > a1 || w < a2;
        if (!imbogen)
            continue;
        double kx = cx + r * std::cos(w), ky = cy + r * std::sin(w);
        if (!(std::fabs(kx - px) <= tol && std::fabs(ky - py) <= tol))
            continue;
        double dk = 0;
        abstand(kx, ky, px, py, dk);
        if (dk < best) {
            fx = kx;
            fy = ky;
            found = 2;
            index = j;
            best = dk;
        }
    }
    // fx, fy and index may already hold a candidate beyond tol; only found reports the miss.
    if (best > tol)
        found = 0;
}

void naechsterendpunkt(double& tol, double& px, double& py, double& fx, double& fy,
                       std::int16_t& found, std::int32_t& index)
{
    // Squared distances are compared, and the root is taken once at the end.
    double best = 1e6;
    auto pruefe = [&](double x, double y, std::int16_t art, std::int32_t k) {
        double d2 = 0;
        abstand2(x, y, px, py, d2);
        if (d2 < best) {
            best = d2;
            fx = x;
            fy = y;
            found = art;
            index = k;
        }
    };
    // Line ends get no box test; an arc is skipped unless the pointer lies within tol of its full
    // circle's box.
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        pruefe(linx1[i], liny1[i], 1, i);
        pruefe(linx2[i], liny2[i], 1, i);
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        if (!imkreiskasten(cx, cy, r, tol, px, py))
            continue;
        const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
        pruefe(cx + r * std::cos(a1), cy + r * std::sin(a1), 2, j);
        pruefe(cx + r * std::cos(a2), cy + r * std::sin(a2), 2, j);
    }
    best = std::sqrt(best);
    // With no ends at all, best stays 1e6 and its root is 1000, so found is cleared only when tol
    // is below that.
    if (best > tol)
        found = 0;
}
