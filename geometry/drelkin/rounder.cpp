// Rounding to n decimal places, ties to even.
#include "intern.h"

namespace dk {

void rounder(double& x, I n)
{
    if (n <= 0)
        return;
    if (n > 18)
        n = 18;
    double faktor = 1;  // 10^n is exact in double up to 10^22
    for (I i = 0; i < n; ++i)
        faktor *= 10;
    const double neu = std::nearbyint(x * faktor) / faktor;
    // An overflow is the run-time failure: x keeps its value on entry.
    if (std::isfinite(neu))
        x = neu;
}

}  // namespace dk
