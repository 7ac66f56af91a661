// Arc cosine and arc sine of the library, by arctangent, with the ten-digit
// pi. No range check: |x| > 1 gives a meaningless angle, never a failure.
#include "intern.h"

namespace dk {

// A negative x is replaced by |x| in the caller's slot.
void arccos(double& x, double& w)
{
    double v = 0;
    if (x == 0) {
        v = pikurz / 2;
    } else if (x < 0) {
        x = std::fabs(x);
        v = pikurz - std::atan(wurzel(1 - x * x) / x);
    } else if (x > 0) {
        v = std::atan(wurzel(1 - x * x) / x);
    }
    w = v;
}

void arcsin(double x, double& w)
{
    double v = 0;
    if (x == 1)
        v = pikurz / 2;
    else if (x == -1)
        v = -pikurz / 2;
    else
        v = std::atan(x / wurzel(1 - x * x));
    w = v;
}

}  // namespace dk
