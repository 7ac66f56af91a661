#pragma once
// A large drawing of realistic geometry for the window benchmarks: 999,999
// lines and 144,888 arcs over a 10000 x 7500 drawing, the same every run.
// Lines come as contours of short segments (tessellated curves), beside
// straight edges of every length up to the drawing's width; arcs have radii
// from 2 units to most of the drawing's width and sweeps up to 180 degrees,
// as the loader writes them. Lengths and radii are spread evenly over their
// decades, so a fitted view holds lines of a pixel and lines across the box,
// arcs of five chords and arcs of a hundred: about 8.4 million chords in the
// fitted view, 22 million after two "Zoom +".
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <random>

namespace {

constexpr std::int32_t echtboegen = 144888;

// Log-uniform in [a, b].
inline double dekaden(std::mt19937_64& z, double a, double b)
{
    return a * std::pow(b / a, std::uniform_real_distribution<double>(0, 1)(z));
}

inline void echtzeichnung()
{
    std::mt19937_64 zufall(7);
    std::uniform_real_distribution<double> x(0, 10000), y(0, 7500), eins(0, 1), w(0, 360);
    std::int32_t n = 0;
    while (n < maxlinien) {
        if (eins(zufall) < 0.5) {
            // A contour: a run of short segments turning a little at each vertex.
            double px = x(zufall), py = y(zufall), richtung = w(zufall) * halbdrehung / 180;
            const double schritt = dekaden(zufall, 0.2, 20);
            const int glieder = std::min<int>(maxlinien - n, 5 + int(eins(zufall) * 200));
            for (int k = 0; k < glieder; ++k, ++n) {
                richtung += (eins(zufall) - 0.5) * 0.3;
                const double qx = px + schritt * std::cos(richtung);
                const double qy = py + schritt * std::sin(richtung);
                neuelinie(px, py, qx, qy, 0);
                px = qx;
                py = qy;
            }
        } else {
            // A straight edge, 0.1 to 10000 long.
            const double px = x(zufall), py = y(zufall), l = dekaden(zufall, 0.1, 10000);
            const double r = w(zufall) * halbdrehung / 180;
            neuelinie(px, py, px + l * std::cos(r), py + l * std::sin(r), 0);
            ++n;
        }
    }
    for (std::int32_t j = 0; j < echtboegen; ++j) {
        const double a1 = w(zufall), sweep = 180 * eins(zufall);
        double a2 = a1 + sweep;
        if (a2 > 360)
            a2 -= 360;
        neuerbogen(x(zufall), y(zufall), dekaden(zufall, 2, 8000), a1, a2, 0);
    }
}

}  // namespace
