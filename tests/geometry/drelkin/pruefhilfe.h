#pragma once
// Shared pieces of the drelkin tests: the exported routines, the two values
// of pi, and small value-returning helpers.
#include "drelkin_export.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace pruef {

using I = std::int16_t;

inline constexpr double pi = 3.141592653589793;
inline constexpr double pikurz = 3.141592654;
inline constexpr double keinezahl = std::numeric_limits<double>::quiet_NaN();
// A value no routine computes: shows that a slot was left alone.
inline constexpr double frei = -12345.678;

inline double winkel(double x1, double y1, double x2, double y2)
{
    double w = frei;
    winkelx(&x1, &y1, &x2, &y2, &w);
    return w;
}

inline double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

// Counter-clockwise sweep from s to e.
inline double sweep(double s, double e)
{
    return e < s ? 2 * pi - s + e : e - s;
}

}  // namespace pruef
