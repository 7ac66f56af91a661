#pragma once
// Drawings over any finite spread, for the grids: a closed ring of lines on
// an ellipse of the given width and height, lines meeting three at a vertex,
// open lines, repeats (also reversed), arcs on the ring with some repeated,
// and arcs whose centres lie far beyond the rest (flat arcs through the
// drawing). Every vertex is stored once and shared exactly, so the ring is
// closed at any scale.
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

struct Spannweite {
    std::string name;
    double halbbreite, halbhoehe;  // of the ring
    double mitte = 0;              // of the ring, in x and y
};

// The spreads of the grid tests: a product of spreads that overflows, both
// near the square root of the largest double, a spread that is subnormal,
// the whole double range, and a plain drawing.
inline const std::vector<Spannweite>& spannweiten()
{
    static const std::vector<Spannweite> s{
        {"1e300 x 1e10", 5e299, 5e9},
        {"1.4e154 x 1.4e154", 7e153, 7e153},
        {"1e-300", 5e-301, 5e-301},
        {"1e-300 bei 1", 5e-301, 5e-301, 1},
        {"1e200", 5e199, 5e199, 5e199},
        {"3.4e308", 1.7e308, 1.7e308},
        {"1000", 500, 500, 500},
    };
    return s;
}

inline void weitezeichnung(const Spannweite& s, std::uint64_t saat, int ecken)
{
    std::mt19937_64 z(saat);
    std::vector<double> px, py;
    for (int k = 0; k < ecken; ++k) {
        const double t = 6.283185307179586 * k / ecken;
        px.push_back(s.mitte + s.halbbreite * std::cos(t));
        py.push_back(s.mitte + s.halbhoehe * std::sin(t));
    }
    auto ecke = [&] { return std::size_t(z() % std::uint64_t(ecken)); };
    for (int k = 0; k < ecken; ++k) {
        const std::size_t a = std::size_t(k), b = std::size_t((k + 1) % ecken);
        if (z() % 2)
            neuelinie(px[a], py[a], px[b], py[b], 0);
        else
            neuelinie(px[b], py[b], px[a], py[a], 0);
    }
    for (int k = 0; k < ecken / 4; ++k) {
        const std::size_t a = ecke(), b = ecke();
        switch (z() % 4) {
        case 0: neuelinie(px[a], py[a], px[b], py[b], 0); break;  // a chord: branch points
        case 1: neuelinie(px[a], py[a], px[a] * 0.5, py[b] * 0.25, 0); break;  // one open end
        case 2: {  // a repeat of a ring line, maybe reversed
            const std::int32_t i = std::int32_t(z() % std::uint64_t(ecken));
            if (z() % 2)
                neuelinie(linx1[i], liny1[i], linx2[i], liny2[i], 0);
            else
                neuelinie(linx2[i], liny2[i], linx1[i], liny1[i], 0);
            break;
        }
        default: {  // an arc about a vertex, sometimes twice
            const double r = (s.halbbreite * 0.01 + s.halbhoehe * 0.01) * double(1 + z() % 4);
            const double a1 = 15.0 * double(z() % 24), a2 = 15.0 * double(z() % 24);
            neuerbogen(px[a], py[a], r, a1, a2, 0);
            if (z() % 2)
                neuerbogen(px[a], py[a], r, a1, a2, 0);
            break;
        }
        }
    }
    // Flat arcs: centres far below, their tops near the ring's lowest vertex.
    const std::size_t unten = std::size_t(3 * ecken / 4);
    for (int k = 0; k < 3; ++k) {
        const double r = s.halbhoehe * 2e6 * double(k + 1), cy = py[unten] - r;
        if (std::isfinite(cy))
            neuerbogen(px[unten], cy, r, 89.99, 90.01, 0);
    }
    ordnungneu();
}

// Far-out entries after a drawing of about 0 ... 1000: `n` flat arcs whose
// tops cross the drawing and whose centres lie up to 7e6 below it, as the
// arc fit makes of nearly straight runs, and a few stray lines far off.
inline void ausreisser(int n)
{
    for (int k = 0; k < n; ++k) {
        const double r = 1e5 + (7e6 - 1e5) * k / std::max(n - 1, 1);
        const double x = 1000.0 * (k + 0.5) / n, y = 1000.0 * ((k * 37) % n + 0.5) / n;
        const double halb = 2 / r * 57.2957795130823;  // a chord of about 4 units
        neuerbogen(x, y - r, r, 90 - halb, 90 + halb, 0);
        if (k % 50 == 0)  // a repeat
            neuerbogen(x, y - r, r, 90 - halb, 90 + halb, 0);
    }
    for (int k = 0; k < 5; ++k)
        neuelinie(1e7 + k * 1e5, -1e7, 1e7 + k * 1e5 + 3, -1e7 + 4, 0);
    ordnungneu();
}

// The closed square of side `seite` drawn with 4 * jeseite lines.
inline void quadrat(double seite, int jeseite)
{
    std::vector<double> px, py;
    for (int k = 0; k < jeseite; ++k) {
        px.push_back(seite * (double(k) / jeseite)), py.push_back(0);
    }
    for (int k = 0; k < jeseite; ++k) {
        px.push_back(seite), py.push_back(seite * (double(k) / jeseite));
    }
    for (int k = 0; k < jeseite; ++k) {
        px.push_back(seite - seite * (double(k) / jeseite)), py.push_back(seite);
    }
    for (int k = 0; k < jeseite; ++k) {
        px.push_back(0), py.push_back(seite - seite * (double(k) / jeseite));
    }
    const std::size_t n = px.size();
    for (std::size_t k = 0; k < n; ++k)
        neuelinie(px[k], py[k], px[(k + 1) % n], py[(k + 1) % n], 0);
    ordnungneu();
}
