#pragma once
// Test fixture of the reduction passes: empty tables, the arc limits of a
// missing work/dxfver.dat, the recording port, drawing builders, a bit-exact
// picture of the tables and seeded drawings.
#include "tests/workbench/falscheanzeige.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <algorithm>
#include <cstdint>
#include <limits>
#include <random>
#include <utility>
#include <vector>

using Punkt = std::pair<double, double>;

class Reduktion : public ::testing::Test {
protected:
    void SetUp() override
    {
        bindung::setzeordner(KV_PROGRAMMORDNER);
        anzlinien = anzboegen = 0;
        markcount = knotcount = 0;
        markermode = 0;
        stopflag = 0;
        aktivform = 0;
        maxradius = 9999;
        minradius = 0.02;
        minbogen = 0.02;
        tbogen = 0.2;
        treduz = 0.2;
        optionen = {};
        optionen.t = 0.2;
        optionen.minbogen = minbogen;
        form = 0;
    }
    void TearDown() override { stopflag = 0; }

    // The run a pass under test is handed: `optionen`, with progress in
    // window `form`'s labels (0: none).
    Lauf testlauf() const { return Lauf(optionen, form ? &formlabels(form) : nullptr); }

    Laufoptionen optionen;  // T, the corner window, the scope
    std::int16_t form = 0;

    FalscheAnzeige fake;
};

// Lines through the points in order; `umgedreht` turns every third line so
// that the chaining has to reverse it.
inline void polylinie(const std::vector<Punkt>& p, bool umgedreht = false)
{
    for (std::size_t k = 0; k + 1 < p.size(); ++k) {
        if (umgedreht && k % 3 == 1)
            neuelinie(p[k + 1].first, p[k + 1].second, p[k].first, p[k].second, 0);
        else
            neuelinie(p[k].first, p[k].second, p[k + 1].first, p[k + 1].second, 0);
    }
}

// Regular n-gon of radius r about (cx, cy), closed (first point repeated).
inline std::vector<Punkt> vieleck(int n, double r, double cx = 0, double cy = 0)
{
    std::vector<Punkt> p;
    for (int k = 0; k <= n; ++k) {
        const double w = 2 * 3.141592653589793 * (k % n) / n;
        p.push_back({cx + r * std::cos(w), cy + r * std::sin(w)});
    }
    return p;
}

// The tables bit for bit: live lines and arcs with their numbers, the live
// order list.
struct Tabellenbild {
    std::vector<std::uint64_t> linien, boegen;
    std::vector<std::int32_t> tags, reihe;
    std::int32_t nl = 0, nb = 0;
    bool operator==(const Tabellenbild&) const = default;
};

inline Tabellenbild tabellenbild()
{
    Tabellenbild b;
    b.nl = anzlinien;
    b.nb = anzboegen;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        for (double v : {linx1[i], liny1[i], linx2[i], liny2[i]})
            b.linien.push_back(std::bit_cast<std::uint64_t>(v));
        b.tags.push_back(lintag[i]);
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        for (double v : {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]})
            b.boegen.push_back(std::bit_cast<std::uint64_t>(v));
        b.tags.push_back(bogtag[j]);
    }
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
        b.reihe.push_back(reihenfolge[p]);
    return b;
}

// Seeded drawings of several contours. Each kind mixes what the passes must
// survive: random walks, noisy circles and ellipses, polygons whose vertices
// lie exactly in line, repeated vertices (zero-length lines), arcs between.
inline void zufallszeichnung(std::uint32_t saat, int konturen = 12)
{
    std::mt19937 g(saat);
    std::uniform_real_distribution<double> u(0, 1);
    for (int c = 0; c < konturen; ++c) {
        const double ox = 60.0 * (c % 4), oy = 60.0 * (c / 4);
        std::vector<Punkt> p;
        const int art = int(g() % 5);
        const int n = 5 + int(g() % 60);
        if (art == 0) {  // random walk
            double x = ox, y = oy, w = u(g) * 6;
            for (int k = 0; k <= n; ++k) {
                p.push_back({x, y});
                w += (u(g) - 0.5) * 0.6;
                const double s = 0.2 + u(g);
                x += s * std::cos(w);
                y += s * std::sin(w);
            }
        } else if (art == 1 || art == 2) {  // noisy circle or ellipse, closed
            const double rx = 5 + 20 * u(g), ry = art == 1 ? rx : 3 + 15 * u(g);
            const double rausch = u(g) < 0.5 ? 0 : 0.05 * u(g);
            for (int k = 0; k < n; ++k) {
                const double w = 2 * 3.141592653589793 * k / n;
                p.push_back({ox + 25 + rx * std::cos(w) + rausch * (u(g) - 0.5),
                             oy + 25 + ry * std::sin(w) + rausch * (u(g) - 0.5)});
            }
            p.push_back(p.front());
        } else if (art == 3) {  // polygon with exactly collinear vertices
            const int seiten = 3 + int(g() % 4);
            const int teile = 1 + int(g() % 5);
            std::vector<Punkt> ecken;
            for (int s = 0; s < seiten; ++s)
                ecken.push_back({ox + double(int(g() % 40)), oy + double(int(g() % 40))});
            for (int s = 0; s < seiten; ++s) {
                const Punkt a = ecken[s], b = ecken[(s + 1) % seiten];
                for (int t = 0; t < teile; ++t)
                    p.push_back({a.first + (b.first - a.first) * t / teile,
                                 a.second + (b.second - a.second) * t / teile});
            }
            p.push_back(p.front());
        } else {  // an arc-like run with repeated vertices
            const double r = 8 + 10 * u(g);
            for (int k = 0; k <= n; ++k) {
                const double w = 1.2 * k / n;
                const Punkt q{ox + r * std::cos(w), oy + r * std::sin(w)};
                p.push_back(q);
                if (g() % 7 == 0)
                    p.push_back(q);
            }
        }
        polylinie(p, g() % 2 == 0);
        if (g() % 3 == 0)  // an arc at the contour's start splits the run there
            neuerbogen(p.front().first, p.front().second - 1, 1, 10, 90, 0);
    }
}

// Long runs of short lines, as digitised outlines and toolpaths give them:
// zigzags, runs in line (on a slope no three vertices are exactly in line),
// nearly straight and noisy lines, flat arcs, a spiral, a small circle, a parabola with a
// vertex that is no number, a vertex repeated throughout or for a third of the
// run, and a straight run with a bend.
// Each vertex k from 0 to linien, the noise a fixed function of k.
inline std::vector<std::pair<const char*, std::vector<Punkt>>> langelaeufe(int linien)
{
    auto lauf = [linien](auto punkt) {
        std::vector<Punkt> p;
        for (int k = 0; k <= linien; ++k)
            p.push_back(punkt(k));
        return p;
    };
    auto rauschen = [](int k) { return std::sin(12.9898 * k) * 0.5; };
    return {
        {"Zickzack", lauf([](int k) { return Punkt{0.1 * k, k % 2 ? 0.5 : 0.0}; })},
        {"flacher Zickzack", lauf([](int k) { return Punkt{0.1 * k, k % 2 ? 0.3 : 0.0}; })},
        {"schraeg in Linie", lauf([](int k) { return Punkt{0.08 * k, 0.06 * k}; })},
        {"waagrecht in Linie", lauf([](int k) { return Punkt{0.1 * k, 2.0}; })},
        {"fast in Linie",
         lauf([&](int k) { return Punkt{0.1 * k + 100, 0.05 * k + 1e-5 * rauschen(k)}; })},
        {"verrauschte Linie",
         lauf([&](int k) { return Punkt{0.1 * k, 0.02 * k + 0.1 * rauschen(k)}; })},
        {"Spirale", lauf([](int k) {
             const double r = 20 + 0.002 * k, w = 0.004 * k;
             return Punkt{r * std::cos(w), r * std::sin(w)};
         })},
        {"fein in Linie", lauf([](int k) { return Punkt{0.008 * k, 0.006 * k}; })},
        // Flat arcs in steps of 0.01: the smallest sweep takes 17 and 350 steps.
        {"Bogen 100 fein", lauf([](int k) {
             return Punkt{100 * std::cos(1e-4 * k), 100 * std::sin(1e-4 * k)};
         })},
        {"Bogen 2000 fein", lauf([](int k) {
             return Punkt{2000 * std::cos(5e-6 * k), 2000 * std::sin(5e-6 * k)};
         })},
        {"mit Loch", lauf([linien](int k) {
             const double nan = std::numeric_limits<double>::quiet_NaN();
             return k == linien / 3 ? Punkt{nan, 1} : Punkt{0.1 * k, 0.001 * k * k};
         })},
        {"kleiner Kreis", lauf([](int k) {  // round and round, radius below T
             return Punkt{0.15 * std::cos(0.05 * k), 0.15 * std::sin(0.05 * k)};
         })},
        {"auf der Stelle", lauf([](int) { return Punkt{3, 4}; })},
        {"mit Halt", lauf([linien](int k) {
             const int h = std::min(k, linien / 3) + std::max(0, k - 2 * linien / 3);
             return Punkt{0.1 * h, 0.001 * h * h};
         })},
        {"Knick", lauf([linien](int k) {
             const int h = linien / 2;
             return k <= h ? Punkt{0.1 * k, 0} : Punkt{0.1 * h, 0.1 * (k - h)};
         })},
    };
}
