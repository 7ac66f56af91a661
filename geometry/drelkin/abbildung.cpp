// Mapping between drawing coordinates and the 640 x 480 picture of the
// drawing box (y down). Intermediates in extended precision, rounded to
// 64 bits only on the store.
#include "intern.h"

namespace dk {

using L = long double;

void ersatz1(double px, double py, double& x, double& y,
             double xmin, double xmax, double ymin, double ymax)
{
    const double nx = static_cast<double>(L(xmin) + (L(xmax) - L(xmin)) * L(px) / 640.0L);
    const double ny = static_cast<double>(L(ymax) - (L(ymax) - L(ymin)) * L(py) / 480.0L);
    x = nx;
    y = ny;
}

// An empty view span writes nothing.
void ersatz2(double& px, double& py, double x, double y,
             double xmin, double xmax, double ymin, double ymax)
{
    const L breite = L(xmax) - L(xmin);
    const L hoehe = L(ymax) - L(ymin);
    if (breite == 0 || hoehe == 0)
        return;
    const double npx = static_cast<double>(640.0L * (L(x) - L(xmin)) / breite);
    const double npy = static_cast<double>(480.0L * (L(ymax) - L(y)) / hoehe);
    px = npx;
    py = npy;
}

}  // namespace dk
