#include "workbench/model/gitter/formen.h"

#include "workbench/model/konstanten.h"

#include <algorithm>
#include <cmath>

namespace {

bool imbereich(double a) { return a >= 0 && a <= 360; }

void dazu(Kasten& k, double x, double y)
{
    k.xa = std::min(k.xa, x);
    k.ya = std::min(k.ya, y);
    k.xb = std::max(k.xb, x);
    k.yb = std::max(k.yb, y);
}

}  // namespace

Kasten bogenkasten(const Kreisbogen& b)
{
    const double cx = b.cx, cy = b.cy, r = b.r, a1 = b.a1, a2 = b.a2;
    const double ra = std::fabs(r);
    if (!(r > 0) || !imbereich(a1) || !imbereich(a2) || a1 == a2)
        return {cx - ra, cy - ra, cx + ra, cy + ra};
    // The end points and every axis point that the sweep passes; an axis
    // point a hair outside the sweep counts too, as the angle conversions
    // of the passes differ in the last bits.
    Kasten k{cx + r * std::cos(a1 * gradinrad), cy + r * std::sin(a1 * gradinrad), 0, 0};
    k.xb = k.xa;
    k.yb = k.ya;
    dazu(k, cx + r * std::cos(a2 * gradinrad), cy + r * std::sin(a2 * gradinrad));
    constexpr double haar = 0.000001;  // degrees
    const struct {
        double winkel, x, y;
    } achsen[] = {{0, cx + r, cy},  {90, cx, cy + r}, {180, cx - r, cy},
                  {270, cx, cy - r}, {360, cx + r, cy}};
    for (const auto& a : achsen) {
        const bool ueber = a1 < a2 ? a.winkel >= a1 - haar && a.winkel <= a2 + haar
                                   : a.winkel >= a1 - haar || a.winkel <= a2 + haar;
        if (ueber)
            dazu(k, a.x, a.y);
    }
    return k;
}

double streckenabstand(double px, double py, const Strecke& s)
{
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
    const double qx = px - s.x1, qy = py - s.y1;
    const double t = l2 > 0 ? std::clamp((qx * dx + qy * dy) / l2, 0.0, 1.0) : 0.0;
    return std::hypot(qx - t * dx, qy - t * dy);
}
