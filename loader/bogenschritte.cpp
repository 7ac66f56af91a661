#include "loader/bogenschritte.h"

#include <cmath>
#include <utility>

namespace bogenschritte {

double aufkreis(double w)
{
    if (w > 360) {
        const double r = std::fmod(w, 360.0);
        return r == 0 ? 360 : r;
    }
    if (w < 0) {
        const double r = std::fmod(w, 360.0);
        return r == 0 ? 0 : r + 360;
    }
    return w;
}

int zerlege(double s, double a, Stueck (&stuecke)[2])
{
    double e = a + s;
    if (a < 0)
        std::swap(s, e);
    // A zero sweep or one of whole turns is the whole circle, written as a
    // circle is whatever the start: halves 0-180 and 180-360.
    if (std::fmod(a, 360.0) == 0) {
        s = 0;
        e = 360;
    }
    s = aufkreis(s);
    e = aufkreis(e);
    if (s == e) {  // a sweep lost to rounding stays one record as it is
        stuecke[0] = {s, e};
        return 1;
    }
    const double d = s < e ? e - s : 360 - s + e;
    if (d <= 180) {
        stuecke[0] = {s, e};
        return 1;
    }
    double m = s + d / 2;
    if (m > 360)
        m -= 360;
    stuecke[0] = {s, m};
    stuecke[1] = {m, e};
    return 2;
}

}  // namespace bogenschritte
