#pragma once
// Seeded drawings for comparing the chaining passes with their plain scans:
// few points, many elements meeting at them, and ends moved by exactly the
// tolerances of the passes (1e-6, 1e-5, 5e-5, 1e-4, 1e-3), so that the
// boundaries of every box and distance test are hit.
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

class Zufallszeichnung {
public:
    // `ursprung` moves the whole drawing (large values round the small steps).
    Zufallszeichnung(std::uint64_t saat, int elemente, double ursprung = 0)
        : zufall_(saat), ursprung_(ursprung)
    {
        anzlinien = anzboegen = 0;
        punkte_.push_back(punkt());
        while (anzlinien + anzboegen < elemente)
            schritt();
    }

private:
    struct P {
        double x, y;
    };

    double wahl(double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall_); }
    int ganz(int a, int b) { return std::uniform_int_distribution<int>(a, b)(zufall_); }

    P punkt() { return {ursprung_ + 0.5 * ganz(0, 24), ursprung_ + 0.5 * ganz(0, 16)}; }
    P alter() { return punkte_[std::size_t(ganz(0, int(punkte_.size()) - 1))]; }

    // A point moved by one of the tolerances (or not at all) in x, y or both.
    P versetzt(P p)
    {
        static const double schritte[] = {0,       0,       0,      0.000001, 0.0000099, 0.00001,
                                          0.00005, 0.00009, 0.0001, 0.00011,  0.000999,  0.001,
                                          0.0011};
        const double d = schritte[ganz(0, 12)] * (ganz(0, 1) ? 1 : -1);
        switch (ganz(0, 2)) {
        case 0: return {p.x + d, p.y};
        case 1: return {p.x, p.y + d};
        default: return {p.x + d, p.y - d};
        }
    }
    P ende(bool neu) { return versetzt(neu ? punkt() : alter()); }

    void linie(P a, P b)
    {
        neuelinie(a.x, a.y, b.x, b.y, 0);
        punkte_.push_back(a);
        punkte_.push_back(b);
    }

    // An arc with centre and radius chosen so that its start lies at a known point.
    void bogen(P start)
    {
        double a1 = 15.0 * ganz(0, 24), a2 = 15.0 * ganz(0, 24);
        switch (ganz(0, 5)) {
        case 0: a1 = 0, a2 = 360; break;           // full circle
        case 1: a1 = 300, a2 = 30; break;          // through 0 degrees
        case 2: a2 = a1; break;                    // equal angles: a full turn
        case 3: a1 = wahl(0, 360); break;
        default: break;
        }
        const double r = 0.5 * ganz(1, 6);
        const double w = a1 * (ganz(0, 1) ? gradinrad : gradinradkurz);
        const double cx = start.x - r * std::cos(w), cy = start.y - r * std::sin(w);
        neuerbogen(cx, cy, r, a1, a2, 0);
        for (double a : {a1, a2})
            for (double f : {gradinrad, gradinradkurz})
                punkte_.push_back({cx + r * std::cos(a * f), cy + r * std::sin(a * f)});
    }

    void schritt()
    {
        switch (ganz(0, 9)) {
        case 0: {  // an open run drawn with alternating directions
            P p = ende(false);
            for (int k = ganz(2, 12); k > 0; --k) {
                P q = ende(ganz(0, 2) == 0);
                if (k % 2)
                    linie(q, p);
                else
                    linie(p, q);
                p = versetzt(q);
            }
            break;
        }
        case 1: {  // a branch point
            P m = alter();
            for (int k = ganz(3, 5); k > 0; --k)
                ganz(0, 1) ? linie(versetzt(m), ende(true)) : bogen(versetzt(m));
            break;
        }
        case 2: {  // a copy of an element, perhaps turned
            if (anzlinien == 0)
                break;
            const std::int32_t i = ganz(0, anzlinien - 1);
            if (ganz(0, 1))
                neuelinie(linx1[i], liny1[i], linx2[i], liny2[i], 0);
            else
                neuelinie(linx2[i], liny2[i], linx1[i], liny1[i], 0);
            break;
        }
        case 3: {  // zero length
            P p = ende(false);
            linie(p, p);
            break;
        }
        case 4:
        case 5: bogen(ende(false)); break;
        default: linie(ende(ganz(0, 3) == 0), ende(ganz(0, 3) == 0)); break;
        }
    }

    std::mt19937_64 zufall_;
    double ursprung_;
    std::vector<P> punkte_;
};
