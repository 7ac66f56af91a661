// Direction angle of P1 -> P2: arctangent of the ratio plus quadrant rules,
// every comparison exact. A direction just below +x may give exactly 2*pi.
#include "intern.h"

namespace dk {

void winkelx(double x1, double y1, double x2, double y2, double& w)
{
    double v = 0;
    if (x1 - x2 != 0)
        v = std::atan((y1 - y2) / (x1 - x2));
    v = std::fabs(v);
    if (x1 > x2 && y1 < y2)
        v = pi - v;
    if (x1 > x2 && y1 > y2)
        v = pi + v;
    if (x1 < x2 && y1 > y2)
        v = zweipi - v;
    if (x1 == x2 && y1 < y2)
        v = pi / 2;
    if (x1 > x2 && y1 == y2)
        v = pi;
    if (x1 == x2 && y1 > y2)
        v = 1.5 * pi;
    w = v;
}

}  // namespace dk
