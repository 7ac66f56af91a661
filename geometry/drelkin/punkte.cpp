// Distance of two points and the point of a circle at an angle.
#include "intern.h"

namespace dk {

void differenz(double x1, double y1, double x2, double y2, double& d)
{
    d = wurzel((x2 - x1) * (x2 - x1) + (y2 - y1) * (y2 - y1));
}

void kdaten(double cx, double cy, double r, double w, double& x, double& y)
{
    y = cy + r * std::sin(w);
    x = cx + r * std::cos(w);
}

// Picture space: y points down.
void kdaten2(double cx, double cy, double r, double w, double& x, double& y)
{
    y = cy - r * std::sin(w);
    x = cx + r * std::cos(w);
}

}  // namespace dk
