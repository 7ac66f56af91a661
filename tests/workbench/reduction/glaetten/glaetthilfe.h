#pragma once
// Smoothing passes under test, beside their plain versions: drawings whose
// contours mix lines and arcs with small kinks, corners and every arc/arc
// junction; a full copy of the tables to run two passes on one drawing.
#include "common/zahltext.h"
#include "tests/workbench/reduction/glaetten/woertlich_glaetten.h"
#include "tests/workbench/reduction/glaetten/woertlich_ur.h"
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/konstanten.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/glaettpaare.h"
#include "workbench/reduction/glaettung.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

// Full-precision pi, as the tests build drawings.
inline constexpr double pi = 3.141592653589793;

// Every column the passes read or write, to run two passes on one drawing.
struct Tabellenkopie {
    std::vector<double> l, b;
    std::vector<std::int32_t> lt, bt, reihe;
    std::vector<std::int16_t> ls, bs;
    std::int32_t nl = 0, nb = 0;

    static Tabellenkopie nehmen()
    {
        Tabellenkopie k;
        k.nl = anzlinien, k.nb = anzboegen;
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            k.l.insert(k.l.end(), {linx1[i], liny1[i], linx2[i], liny2[i]});
            k.lt.push_back(lintag[i]);
            k.ls.push_back(linsel[i]);
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            k.b.insert(k.b.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
            k.bt.push_back(bogtag[j]);
            k.bs.push_back(bogsel[j]);
        }
        for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
            k.reihe.push_back(reihenfolge[p]);
        return k;
    }
    void zurueck() const
    {
        anzlinien = nl, anzboegen = nb;
        for (std::int32_t i = 0; i < nl; ++i) {
            linx1[i] = l[4 * i], liny1[i] = l[4 * i + 1], linx2[i] = l[4 * i + 2],
            liny2[i] = l[4 * i + 3];
            lintag[i] = lt[i];
            linsel[i] = ls[i];
        }
        for (std::int32_t j = 0; j < nb; ++j) {
            bogcx[j] = b[5 * j], bogcy[j] = b[5 * j + 1], bogr[j] = b[5 * j + 2],
            boga1[j] = b[5 * j + 3], boga2[j] = b[5 * j + 4];
            bogtag[j] = bt[j];
            bogsel[j] = bs[j];
        }
        for (std::int32_t p = 0; p < nl + nb; ++p)
            reihenfolge[p] = reihe[p];
    }
};

// The tables with the selection flags, bit for bit.
struct Glaettbild {
    Tabellenbild t;
    std::vector<std::int16_t> sel;
    std::int32_t markcount = 0;
    bool operator==(const Glaettbild&) const = default;
};

inline Glaettbild glaettbild()
{
    Glaettbild g{tabellenbild(), {}, markcount};
    for (std::int32_t i = 0; i < anzlinien; ++i)
        g.sel.push_back(linsel[i]);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        g.sel.push_back(bogsel[j]);
    return g;
}

// Contours walked as a turtle: lines and arcs (either way round, so that
// arcs meet at every junction code), with turns that are nil, tiny, small
// kinks or corners; some elements entered reversed, some ends left just off
// the junction, some branches, a share of everything selected.
inline void glaettzeichnung(std::uint32_t saat, int konturen = 16)
{
    std::mt19937 g(saat);
    std::uniform_real_distribution<double> u(0, 1);
    auto wahl = [&](std::initializer_list<double> w) {
        return *(w.begin() + std::ptrdiff_t(g() % w.size()));
    };
    auto grd = [&](double w) {
        double d = w / gradinrad;
        while (d < 0)
            d += 360;
        while (d >= 360)
            d -= 360;
        return d;
    };
    for (int c = 0; c < konturen; ++c) {
        double x = 80.0 * (c % 4), y = 80.0 * (c / 4), th = u(g) * 2 * pi;
        const int n = 3 + int(g() % 14);
        for (int k = 0; k < n; ++k) {
            // the turn before this element
            const double knick =
                wahl({0.0, 1e-6, 1.7e-5, 0.001, 0.01, 0.05, 0.2, 0.39, 0.5, 1.0, 2.0}) *
                (g() % 2 ? 1 : -1);
            if (k > 0)
                th += knick;
            if (g() % 2 == 0) {  // a line
                const double len = wahl({0.01, 0.5, 2.0, 5.0, 12.0});
                const double x2 = x + len * std::cos(th), y2 = y + len * std::sin(th);
                if (g() % 4 == 0)
                    neuelinie(x2, y2, x, y, 0);
                else
                    neuelinie(x, y, x2, y2, 0);
                x = x2, y = y2;
            } else {  // an arc, turning left or right
                const double r = wahl({0.3, 2.0, 5.0, 20.0, 100.0});
                const double sw = wahl({0.05, 0.3, 1.0, 2.0, 3.0});
                const bool links = g() % 2 == 0;
                const double s = links ? 1 : -1;
                const double cx = x - s * r * std::sin(th), cy = y + s * r * std::cos(th);
                const double w0 = std::atan2(y - cy, x - cx), w1 = w0 + s * sw;
                const double a = grd(links ? w0 : w1), b = grd(links ? w1 : w0);
                neuerbogen(cx, cy, r, a, b, 0);
                // continue from the stored far end, so the ends meet to rounding
                const double wend = (links ? b : a) * gradinrad;
                x = cx + r * std::cos(wend), y = cy + r * std::sin(wend);
                th += s * sw;
            }
            const double versatz = wahl({0.0, 0.0, 0.0, 0.0, 0.00005, 0.0002, 0.0015});
            x += versatz;
            if (g() % 11 == 0)  // a branch from this vertex
                neuelinie(x, y, x + 3 * std::cos(th + 1), y + 3 * std::sin(th + 1), 0);
        }
    }
    for (std::int32_t i = 0; i < anzlinien; ++i)
        linsel[i] = std::int16_t(g() % 3 != 0);
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogsel[j] = std::int16_t(g() % 3 != 0);
}

// Degrees whose product with the passes' factor is exactly the radians t.
inline double genaugrad(double t)
{
    double d = t / 0.0174532925199433;
    for (int k = 0; k < 8 && d * 0.0174532925199433 != t; ++k)
        d = d * 0.0174532925199433 < t ? std::nextafter(d, 1e300) : std::nextafter(d, -1e300);
    return d;
}
