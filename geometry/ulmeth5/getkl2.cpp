// Junction test of a line and an arc, with the kink there.
#include "ulmeth5.h"

#include "geometry/tangenz/anschluss.h"

#include <cmath>

using namespace tangenz;

// Both outputs are zeroed first, so every early return reports no junction with kink 0.
void getkl2(double* cx, double* cy, double* r, double* a1, double* a2,
            double* x1, double* y1, double* x2, double* y2, std::int16_t* flag, double* kink)
{
    *flag = 0;
    *kink = 0;
    const Bogen b{*cx, *cy, *r, *a1, *a2};
    const Punkt p1{*x1, *y1}, p2{*x2, *y2};
    if (!b.brauchbar() || !endlich(p1) || !endlich(p2))
        return;
    const auto a = anschluss(b, p1, p2);
    if (!a)
        return;
    const double k = knick(b, *a);
    // A non-finite kink counts as no junction, so the kink slot never gets a NaN or an infinity.
    if (!std::isfinite(k))
        return;
    *flag = 1;
    *kink = k;
}
