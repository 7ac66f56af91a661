#pragma once
// Degrees and radians inside the CAD layer, which computes angles that the
// file does not state (bulge arcs, inserts): exact factors, and directions,
// cosine and sine exact at whole quarter turns, so that a rotation by 90° or
// a half-circle bulge leaves no 1E-14 residues.
#include <cmath>
#include <numbers>

namespace winkel {

constexpr double pi = std::numbers::pi;
constexpr double grad = 180 / pi;  // radians -> degrees
constexpr double rad = pi / 180;   // degrees -> radians

// Direction of (dx, dy) in degrees.
inline double richtung(double dx, double dy)
{
    if (dy == 0)
        return dx < 0 ? 180 : 0;
    if (dx == 0)
        return dy > 0 ? 90 : -90;
    return std::atan2(dy, dx) * grad;
}

inline void cossin(double grade, double& c, double& s)
{
    const double viertel = grade / 90;
    if (viertel == std::floor(viertel) && std::fabs(viertel) < 1e15) {
        const long long k = static_cast<long long>(viertel) % 4;
        static constexpr double cs[4][2] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
        const auto& w = cs[(k + 4) % 4];
        c = w[0];
        s = w[1];
        return;
    }
    c = std::cos(grade * rad);
    s = std::sin(grade * rad);
}

}  // namespace winkel
