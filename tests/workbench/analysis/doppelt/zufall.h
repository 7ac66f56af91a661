#pragma once
// Seeded drawings whose elements sit on the passes' tolerances: repeats at
// the tolerance, collinear runs with joints at the limits, arcs cut from one
// circle (through 0 degrees, up to 360, closing it). Each element gets a
// random contour number and selection flag, and the order list a random
// order of all codes, so a pass that moves them shows.
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <vector>

namespace zufall {

using Linie = std::array<double, 4>;
using Bogen = std::array<double, 5>;

template <class T>
const T& eins(std::mt19937_64& z, const std::vector<T>& v)
{
    return v[std::uniform_int_distribution<std::size_t>(0, v.size() - 1)(z)];
}

inline bool wurf(std::mt19937_64& z, double p)
{
    return std::uniform_real_distribution<double>(0, 1)(z) < p;
}

// Writes the elements in a random order, with random numbers and flags, and
// the order list as a random order of all codes.
inline void schreiben(std::mt19937_64& z, std::vector<Linie> l, std::vector<Bogen> b)
{
    std::shuffle(l.begin(), l.end(), z);
    std::shuffle(b.begin(), b.end(), z);
    for (const auto& e : l)
        neuelinie(e[0], e[1], e[2], e[3], std::int32_t(z() % 50) - 1);
    for (const auto& e : b)
        neuerbogen(e[0], e[1], e[2], e[3], e[4], std::int32_t(z() % 50) - 1);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        linsel[i] = std::int16_t(z() % 2);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogsel[j] = std::int16_t(z() % 2);
    std::vector<std::int32_t> codes;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        codes.push_back(i);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        codes.push_back(bogencode + j);
    std::shuffle(codes.begin(), codes.end(), z);
    for (std::size_t p = 0; p < codes.size(); ++p)
        reihenfolge[std::int64_t(p)] = codes[p];
    reihenfolge[std::int64_t(codes.size())] = 777;  // the first spare position
}

// Lines and arcs with repeats at and around the tolerances of suchedoppelt.
inline void doppelte(std::uint64_t saat, int basis)
{
    std::mt19937_64 z(saat);
    std::vector<Linie> l;
    std::vector<Bogen> b;
    const std::vector<double> laengen{2, 1, 0.1, 0.09999, 0.05, 0.02, 0.001, 1e-5, 1e-7, 0};
    const std::vector<double> versatz{0.01, -0.01, 0.0099999, 0.0100001, 0.0004, 0.0005, 0.0006,
                                      1e-6, -1e-6, 5e-7, 2e-6, 0.009, 0.011, 0};
    const std::vector<double> winkel{0, 10, 90, 180, 270, 350, 360};
    // Many coordinates 0, where an offset of exactly the tolerance stays exact.
    auto gitter = [&] { return wurf(z, 0.3) ? 0.0 : double(z() % 16) * 0.25; };
    for (int k = 0; k < basis; ++k) {
        const double x = gitter(), y = gitter();
        const double len = wurf(z, 0.5) ? eins(z, laengen) : gitter();
        const double w = double(z() % 8) * 0.7853981633974483;
        Linie e{x, y, x + len * std::cos(w), y + len * std::sin(w)};
        l.push_back(e);
        for (int c = int(z() % 4); c > 0; --c) {
            Linie d = wurf(z, 0.5) ? e : Linie{e[2], e[3], e[0], e[1]};
            for (auto& v : d)
                if (wurf(z, 0.4))
                    v += wurf(z, 0.5) ? eins(z, versatz) : eins(z, versatz) * len;
            l.push_back(d);
        }
        Bogen a{gitter(), gitter(), wurf(z, 0.1) ? 0.0 : 0.5 + gitter(), eins(z, winkel),
                eins(z, winkel)};
        b.push_back(a);
        for (int c = int(z() % 4); c > 0; --c) {
            Bogen d = wurf(z, 0.2) ? Bogen{a[0], a[1], a[2], a[4], a[3]} : a;
            for (auto& v : d)
                if (wurf(z, 0.4))
                    v += eins(z, versatz);
            b.push_back(d);
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double unendlich = std::numeric_limits<double>::infinity();
    l.push_back({nan, 0, 1, 1});
    l.push_back({unendlich, 0, unendlich, 1});
    l.push_back({1e6, 1e6, 1e6 + 1, 1e6});
    b.push_back({nan, 0, 1, 0, 90});
    schreiben(z, l, b);
}

// Runs of lines on straight lines and bends, with joints off the line, gaps
// and directions at the limits of the joining, in either direction, with
// branches and repeats.
inline void linienlaeufe(std::uint64_t saat, int laeufe)
{
    std::mt19937_64 z(saat);
    std::vector<Linie> l;
    const std::vector<double> schritte{1, 0.5, 2, 0.005, 0.01, 0.0099, 0.0101};
    const std::vector<double> seitlich{0, 0, 0, 0.00005, 0.0001, 0.00011, 0.0002};
    const std::vector<double> luecken{0, 0, 0, 0.0005, 0.0009, 0.001, 0.0011};
    const std::vector<double> knicke{0, 0, 0, 1.745329e-6, 5.2359e-6, 1.0, 1.5707963267948966};
    for (int r = 0; r < laeufe; ++r) {
        double x = double(z() % 40), y = double(z() % 40);
        double w = double(z() % 8) * 0.7853981633974483;
        const int glieder = 1 + int(z() % 6);
        for (int k = 0; k < glieder; ++k) {
            const double s = eins(z, schritte);
            if (wurf(z, 0.3))
                w += eins(z, knicke);
            double qx = x + s * std::cos(w), qy = y + s * std::sin(w);
            const double q = eins(z, seitlich);
            qx -= q * std::sin(w);
            qy += q * std::cos(w);
            l.push_back(wurf(z, 0.4) ? Linie{qx, qy, x, y} : Linie{x, y, qx, qy});
            if (wurf(z, 0.1))
                l.push_back(l.back());
            if (wurf(z, 0.15))
                l.push_back({qx, qy, qx + 0.5, qy + 0.7});  // a branch
            const double g = eins(z, luecken);
            x = qx + g;
            y = qy;
        }
    }
    schreiben(z, l, {{1, 1, 1, 0, 90}, {2, 2, 1, 90, 180}});
}

// Arcs cut from circles: pieces in any table order, some through 0 degrees,
// some ending at 360 or starting at 0, with angle and centre offsets at the
// limits, repeats and a few full circles.
inline void bogenstuecke(std::uint64_t saat, int kreise)
{
    std::mt19937_64 z(saat);
    std::vector<Bogen> b;
    const std::vector<double> winkelversatz{0, 0, 0, 0.005, 0.0099, 0.01, 0.011, -0.005};
    const std::vector<double> lageversatz{0, 0, 0, 0, 0.0005, 0.00099, 0.001, 0.0011};
    for (int k = 0; k < kreise; ++k) {
        const double cx = double(z() % 10) * 3, cy = double(z() % 10) * 3;
        const double r = 0.5 + double(z() % 4) * 0.5;
        std::vector<double> schnitte;
        const int teile = 1 + int(z() % 6);
        for (int t = 0; t < teile; ++t)
            schnitte.push_back(wurf(z, 0.3) ? double(z() % 4) * 90 : double(z() % 3600) * 0.1);
        std::sort(schnitte.begin(), schnitte.end());
        schnitte.erase(std::unique(schnitte.begin(), schnitte.end()), schnitte.end());
        const bool nullmitte = wurf(z, 0.5);  // one piece passes 0 degrees
        const auto n = schnitte.size();
        for (std::size_t t = 0; t < n; ++t) {
            double a1 = schnitte[t], a2;
            if (t + 1 < n)
                a2 = schnitte[t + 1];
            else if (nullmitte)
                a2 = schnitte[0];
            else
                a2 = 360;
            if (t == 0 && !nullmitte && a1 != 0)
                b.push_back({cx, cy, r, 0, a1});
            Bogen e{cx, cy, r, a1, a2};
            if (wurf(z, 0.3))
                e[3] += eins(z, winkelversatz);
            if (wurf(z, 0.2))
                e[0] += eins(z, lageversatz);
            if (wurf(z, 0.2))
                e[2] += eins(z, lageversatz);
            if (!(e[3] == e[4]))
                b.push_back(e);
            if (wurf(z, 0.05))
                b.push_back(e);
        }
        if (wurf(z, 0.1))
            b.push_back({cx, cy, r, 0, 360});
    }
    schreiben(z, {{0, 0, 1, 0}, {1, 0, 2, 0}}, b);
}

}  // namespace zufall
