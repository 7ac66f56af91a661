#pragma once
// Rounding of the read-outs: to n decimals, ties to even.
#include <cmath>

inline double runde(double x, int n)
{
    const double f = std::pow(10.0, n);
    return std::nearbyint(x * f) / f;
}
