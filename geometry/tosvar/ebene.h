#pragma once
// Plane helpers shared by the intersection routines (internal to the library).
#include <algorithm>
#include <cmath>
#include <cstdint>

namespace tosvarkern {

struct Punkt {
    double x, y;
};

inline Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
inline Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
inline Punkt operator*(double f, Punkt a) { return {f * a.x, f * a.y}; }
inline double skalar(Punkt a, Punkt b) { return a.x * b.x + a.y * b.y; }
// z of a × b: positive when b lies counter-clockwise of a.
inline double kreuz(Punkt a, Punkt b) { return a.x * b.y - a.y * b.x; }
inline double abstand(Punkt a, Punkt b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline bool endlich(Punkt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

template <class... W>
bool alleendlich(W... werte)
{
    return (std::isfinite(werte) && ...);
}

// Rounding in the formulas below grows with the size of the numbers, so the
// closeness tolerance of a call does too: a fixed share of its largest value.
inline constexpr double relativetoleranz = 1e-10;

template <class... W>
double toleranz(W... werte)
{
    double groesste = 0;
    ((groesste = std::max(groesste, std::fabs(werte))), ...);
    return relativetoleranz * groesste;
}

// Whether the boxes [min, max] of two spans, the first widened by tol, are
// apart: the quick rejection before any square root.
inline bool getrennt(double u1, double u2, double v1, double v2, double tol)
{
    return std::max(u1, u2) + tol < std::min(v1, v2) || std::min(u1, u2) - tol > std::max(v1, v2);
}

// Distance of p from the segment a-b; a zero-length segment is the point a.
inline double abstandzurstrecke(Punkt p, Punkt a, Punkt b)
{
    const Punkt d = b - a;
    const double l2 = skalar(d, d);
    if (l2 == 0)
        return abstand(p, a);
    const double t = skalar(p - a, d) / l2;
    if (t <= 0)
        return abstand(p, a);
    if (t >= 1)
        return abstand(p, b);
    // Through the cross product rather than the foot point: exact when the
    // segment is axis-parallel and p lies on its line.
    return std::fabs(kreuz(d, p - a)) / std::sqrt(l2);
}

// Moves p into the bounding box of the segment a-b, coordinate by coordinate:
// a point found on the segment lies in that box up to rounding.
inline Punkt inkasten(Punkt p, Punkt a, Punkt b)
{
    return {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

// One result slot: the point with flag 1, or (0, 0) with flag 0.
inline void ergebnis(bool ja, Punkt p, double* x, double* y, std::int16_t* flag)
{
    *x = ja ? p.x : 0;
    *y = ja ? p.y : 0;
    *flag = ja ? 1 : 0;
}

}  // namespace tosvarkern
