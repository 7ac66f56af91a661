#pragma once
// Calls of the three routines for the tests: every output slot is preset to a
// stale value, and the inputs are checked to come back bit for bit.
#include "geometry/tosvar/tosvar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <numbers>
#include <string>

namespace tosvartest {

inline constexpr double pi = std::numbers::pi;
inline constexpr double stale = 77.5;

struct Punkt {
    double x, y;
};

struct Einer {
    bool ja;
    Punkt p;
};

struct Zweier {
    Einer a, b;
};

inline const double nichts = std::numeric_limits<double>::quiet_NaN();
inline const Einer kein{false, {0, 0}};

// A point found against the expected one: bit for bit or within nah.
inline void gleicherpunkt(Punkt ist, Punkt soll, bool exakt, double nah)
{
    if (exakt) {
        EXPECT_EQ(ist.x, soll.x);
        EXPECT_EQ(ist.y, soll.y);
    } else {
        EXPECT_NEAR(ist.x, soll.x, nah);
        EXPECT_NEAR(ist.y, soll.y, nah);
    }
}

// A test name from a case's description: letters and digits kept.
inline std::string fallname(const std::string& name)
{
    std::string n;
    for (char c : name)
        n += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return n;
}

template <std::size_t N>
void gleichebits(const std::array<double, N>& vorher, const std::array<double, N>& nachher)
{
    EXPECT_EQ(0, std::memcmp(vorher.data(), nachher.data(), sizeof(double) * N))
        << "an input slot was changed";
}

// Segments A (a[0..3]) and B (a[4..7]).
inline Einer strecken(std::array<double, 8> a)
{
    const auto vorher = a;
    double xs = stale, ys = stale;
    std::int16_t found = 1;
    lschnittpunktn(&a[0], &a[1], &a[2], &a[3], &a[4], &a[5], &a[6], &a[7], &xs, &ys, &found);
    gleichebits(vorher, a);
    EXPECT_TRUE(found == 0 || found == 1) << found;
    if (found != 1) {
        EXPECT_EQ(xs, 0);
        EXPECT_EQ(ys, 0);
    }
    return {found == 1, {xs, ys}};
}

inline void pruefezweier(double xa, double ya, std::int16_t fa, double xb, double yb,
                         std::int16_t fb)
{
    EXPECT_TRUE(fa == 0 || fa == 1) << fa;
    EXPECT_TRUE(fb == 0 || fb == 1) << fb;
    if (fa != 1) {
        EXPECT_EQ(xa, 0);
        EXPECT_EQ(ya, 0);
    }
    if (fb != 1) {
        EXPECT_EQ(xb, 0);
        EXPECT_EQ(yb, 0);
    }
}

// Segment (e[0..3]) and arc (e[4..8]: cx, cy, r, a1, a2).
inline Zweier streckebogen(std::array<double, 9> e)
{
    const auto vorher = e;
    double xa = stale, ya = stale, xb = stale, yb = stale;
    std::int16_t fa = 1, fb = 1;
    klschnittpunktneu(&e[0], &e[1], &e[2], &e[3], &e[4], &e[5], &e[6], &e[7], &e[8],
                      &xa, &ya, &fa, &xb, &yb, &fb);
    gleichebits(vorher, e);
    pruefezweier(xa, ya, fa, xb, yb, fb);
    return {{fa == 1, {xa, ya}}, {fb == 1, {xb, yb}}};
}

// Arc 1 (k[0..4]) and arc 2 (k[5..9]).
inline Zweier boegen(std::array<double, 10> k)
{
    const auto vorher = k;
    double xa = stale, ya = stale, xb = stale, yb = stale;
    std::int16_t fa = 1, fb = 1;
    kschnittpunkt(&k[0], &k[1], &k[2], &k[3], &k[4], &k[5], &k[6], &k[7], &k[8], &k[9],
                  &xa, &ya, &fa, &xb, &yb, &fb);
    gleichebits(vorher, k);
    pruefezweier(xa, ya, fa, xb, yb, fb);
    return {{fa == 1, {xa, ya}}, {fb == 1, {xb, yb}}};
}

inline double abstand(Punkt a, Punkt b) { return std::hypot(a.x - b.x, a.y - b.y); }

inline double abstandzurstrecke(Punkt p, Punkt a, Punkt b)
{
    const double dx = b.x - a.x, dy = b.y - a.y, l2 = dx * dx + dy * dy;
    if (l2 == 0)
        return abstand(p, a);
    const double t = std::clamp(((p.x - a.x) * dx + (p.y - a.y) * dy) / l2, 0.0, 1.0);
    return abstand(p, {a.x + t * dx, a.y + t * dy});
}

}  // namespace tosvartest
