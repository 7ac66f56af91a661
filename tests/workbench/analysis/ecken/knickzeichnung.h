#pragma once
// Seeded drawings for comparing the corner check with its plain scans:
// chains of lines and arcs that turn by exactly the threshold, just below
// and above it, straight on, back on themselves; chains closed or open,
// lines drawn either way round, arcs entered at either end, and chains
// starting at shared points so that contours touch.
#include "workbench/analysis/eckwinkel.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <cstdint>
#include <random>

class Knickzeichnung {
public:
    Knickzeichnung(std::uint64_t saat, int elemente) : zufall_(saat)
    {
        anzlinien = anzboegen = 0;
        while (anzlinien + anzboegen < elemente)
            kette();
    }

private:
    double wahl(double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall_); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall_); }

    double drehung()
    {
        static const double grad[] = {0, 0.1, 0.12, 0.12, 0.1200001, 0.1199999, 0.13,
                                      45, 90, 90, 179.95, 180};
        const int k = ganz(0, 12);
        const double g = k == 12 ? wahl(0, 180) : grad[k];
        const double w = g == 0.12 ? knickschwelle : g * gradinrad;
        return ganz(0, 1) ? w : -w;
    }

    void kette()
    {
        // A few start points, so that chains meet and contours touch.
        double x = 2.0 * ganz(0, 6), y = 2.0 * ganz(0, 4);
        const double sx = x, sy = y;
        double w = ganz(0, 3) == 0 ? -0.0001 : wahl(0, 2 * halbdrehung);
        const int n = ganz(1, 10);
        for (int k = 0; k < n; ++k) {
            w += drehung();
            if (ganz(0, 2) == 0) {  // an arc leaving in direction w
                const double r = ganz(0, 3) == 0 ? 0.002 : 0.5 * ganz(1, 4);
                const bool links = ganz(0, 1);
                const double cw = links ? w + halbdrehung / 2 : w - halbdrehung / 2;
                const double cx = x + r * std::cos(cw), cy = y + r * std::sin(cw);
                double a = std::atan2(y - cy, x - cx) / gradinrad;
                const double b = 15.0 * ganz(1, 8);
                double a1 = links ? a : a - b, a2 = links ? a + b : a;
                for (double* g : {&a1, &a2}) {
                    while (*g < 0)
                        *g += 360;
                    while (*g > 360)
                        *g -= 360;
                }
                neuerbogen(cx, cy, r, a1, a2, 0);
                const double e = (links ? a2 : a1) * gradinrad;
                x = cx + r * std::cos(e);
                y = cy + r * std::sin(e);
                w = links ? e + halbdrehung / 2 : e - halbdrehung / 2;
            } else {
                const double l = ganz(0, 5) == 0 ? 0.00005 : 0.5 * ganz(1, 3);
                const double nx = x + l * std::cos(w), ny = y + l * std::sin(w);
                if (ganz(0, 1))
                    neuelinie(x, y, nx, ny, 0);
                else
                    neuelinie(nx, ny, x, y, 0);
                x = nx, y = ny;
            }
        }
        if (ganz(0, 2) == 0)
            ganz(0, 1) ? neuelinie(x, y, sx, sy, 0) : neuelinie(sx, sy, x, y, 0);
    }

    std::mt19937_64 zufall_;
};
