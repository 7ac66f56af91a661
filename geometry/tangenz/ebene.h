#pragma once
// Plane arithmetic of the smoothing libraries (ulmeth2 … ulmeth5, sorvak).
// Each library compiles this header into its own code with internal
// linkage, so none of it is exported and no library calls another.
//
// An arc is centre, radius, start a1 and end a2 in radians, counter-clockwise
// from a1 to a2, past 0 when a1 > a2; the routines write angles in [0, 2π).
#include <cmath>
#include <cstdint>
#include <numbers>

namespace tangenz {
namespace {

using I = std::int16_t;

constexpr double pi = std::numbers::pi;
constexpr double zweipi = 2 * std::numbers::pi;

// Two end points meet when each coordinate differs by less than this: the
// tolerance of the callers' junction checks.
constexpr double endtoleranz = 0.0001;

// A junction whose kink is at most this is tangent already and comes back
// bit for bit.
constexpr double schontangential = 1e-9;

struct Punkt {
    double x, y;
};

inline Punkt operator+(Punkt a, Punkt b) { return {a.x + b.x, a.y + b.y}; }
inline Punkt operator-(Punkt a, Punkt b) { return {a.x - b.x, a.y - b.y}; }
inline Punkt operator*(double k, Punkt a) { return {k * a.x, k * a.y}; }
inline double skalar(Punkt a, Punkt b) { return a.x * b.x + a.y * b.y; }
inline double kreuz(Punkt a, Punkt b) { return a.x * b.y - a.y * b.x; }
inline double laenge(Punkt a) { return std::hypot(a.x, a.y); }
inline Punkt links(Punkt a) { return {-a.y, a.x}; }
inline Punkt richtung(double w) { return {std::cos(w), std::sin(w)}; }

inline bool endlich(Punkt p) { return std::isfinite(p.x) && std::isfinite(p.y); }

inline bool treffen(Punkt a, Punkt b)
{
    return std::fabs(a.x - b.x) < endtoleranz && std::fabs(a.y - b.y) < endtoleranz;
}

// An angle brought into [0, 2π).
inline double normiert(double w)
{
    w = std::fmod(w, zweipi);
    if (w < 0)
        w += zweipi;
    return w < zweipi ? w : 0.0;
}

// Direction of a vector in [0, 2π).
inline double winkel(Punkt v) { return normiert(std::atan2(v.y, v.x)); }

// The unsigned angle between two directions, in [0, π].
inline double zwischenwinkel(Punkt u, Punkt v)
{
    return std::atan2(std::fabs(kreuz(u, v)), skalar(u, v));
}

// The signed angle turning u into v, in (-π, π].
inline double drehwinkel(Punkt u, Punkt v) { return std::atan2(kreuz(u, v), skalar(u, v)); }

inline Punkt gedreht(Punkt u, double w)
{
    const double c = std::cos(w), s = std::sin(w);
    return {c * u.x - s * u.y, s * u.x + c * u.y};
}

struct Bogen {
    double cx, cy, r, a1, a2;

    Punkt mitte() const { return {cx, cy}; }
    Punkt punkt(double w) const { return mitte() + r * richtung(w); }
    Punkt anfang() const { return punkt(a1); }
    Punkt ende() const { return punkt(a2); }
    // Counter-clockwise sweep; equal angles span nothing.
    double bogenweite() const { return a1 <= a2 ? a2 - a1 : zweipi - a1 + a2; }
    bool endlich() const
    {
        return std::isfinite(cx) && std::isfinite(cy) && std::isfinite(r) &&
               std::isfinite(a1) && std::isfinite(a2);
    }
    bool brauchbar() const { return endlich() && r > 0; }
};

// Leaving the arc's start (amanfang) or end point along the arc: the unit
// direction, counter-clockwise at the start, clockwise at the end.
inline Punkt wegrichtung(const Bogen& b, bool amanfang)
{
    return amanfang ? links(richtung(b.a1)) : -1.0 * links(richtung(b.a2));
}

// Does direction w from the centre lie in the arc's span?
inline bool imbogen(const Bogen& b, double w)
{
    if (b.a1 <= b.a2)
        return b.a1 <= w && w <= b.a2;
    return w >= b.a1 || w <= b.a2;
}

}  // namespace
}  // namespace tangenz
