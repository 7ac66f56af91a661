// Admissibility of an arc and the point-in-span test.
#include "common/laufzeitfehler.h"
#include "workbench/model/drelkin.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/pruefung.h"

#include <cmath>

// Flag 1 marks an arc whose radius, sweep (above halbkreis) or length s * r (below minbogen) is
// out of bounds; a non-finite sweep or length throws instead.
void bogenpruef2(double& r, double& a1, double& a2, std::int16_t& flag)
{
    flag = 0;
    // Equal or wrapping angles take the wrap-around sweep, e.g. a1 = 5, a2 = 1 gives volldrehung -
    // 4.
    const double s = a1 < a2 ? a2 - a1 : volldrehung - a1 + a2;
    const double laenge = s * r;
    if (!std::isfinite(s) || !std::isfinite(laenge))
        throw Laufzeitfehler("Überlauf");
    const bool zulaessig =
        r <= maxradius && s <= halbkreis && laenge >= minbogen && r >= minradius;
    if (!zulaessig)
        flag = 1;
}

void bogenpruef(double& r, double& a1, double& a2, std::int16_t& flag)
{
    if (a1 < 0 || a2 < 0) {
        flag = 1;
        return;
    }
    bogenpruef2(r, a1, a2, flag);
}

void winkelimbogen(double& cx, double& cy, double&, double& a1, double& a2, double& px,
                   double& py, std::int16_t& flag)
{
    flag = 0;
    double w;
    drelkin::winkelx(cx, cy, px, py, w);
    // Flag 1 when P's direction from the centre lies outside the span; a wrapping span accepts w
    // >= a1 or w <= a2.
    if (a1 < a2) {
        if (w < a1 || w > a2)
            flag = 1;
    } else if (!((w >= a1 && w <= volldrehung) || (w >= 0 && w <= a2))) {
        flag = 1;
    }
}
