#pragma once
// Fixture of the splitting tests: drawings written into the tables, the
// tables' state as one value, and seeded drawings whose elements touch,
// cross, overlap and repeat exactly at the passes' tolerances.
#include "literal.h"
#include "tests/workbench/falscheanzeige.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/model/bindung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

struct Linie {
    double x1, y1, x2, y2;
    std::int16_t sel = 0;
};
struct Bogen {
    double cx, cy, r, a1, a2;
    std::int16_t sel = 0;
};
struct Zeichnung {
    std::vector<Linie> linien;
    std::vector<Bogen> boegen;
};

// The live part of the tables.
struct Stand {
    std::vector<double> linien, boegen;  // 4 / 5 values per element
    std::vector<std::int32_t> lintags, bogtags, reihe;
    std::vector<std::int16_t> linsels, bogsels;

    static Stand jetzt()
    {
        Stand s;
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            s.linien.insert(s.linien.end(), {linx1[i], liny1[i], linx2[i], liny2[i]});
            s.lintags.push_back(lintag[i]);
            s.linsels.push_back(linsel[i]);
        }
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            s.boegen.insert(s.boegen.end(), {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
            s.bogtags.push_back(bogtag[j]);
            s.bogsels.push_back(bogsel[j]);
        }
        for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
            s.reihe.push_back(reihenfolge[p]);
        return s;
    }
};

// "" when both states are the same to the bit, else the first difference.
inline std::string unterschied(const Stand& a, const Stand& b)
{
    std::ostringstream o;
    o.precision(17);
    auto werte = [&](const char* was, const std::vector<double>& u, const std::vector<double>& v,
                     std::size_t breite) {
        if (u.size() != v.size()) {
            o << was << ": " << u.size() / breite << " against " << v.size() / breite;
            return false;
        }
        for (std::size_t k = 0; k < u.size(); ++k)
            if (std::memcmp(&u[k], &v[k], sizeof(double)) != 0) {
                o << was << " " << k / breite << " value " << k % breite << ": " << u[k]
                  << " against " << v[k];
                return false;
            }
        return true;
    };
    auto zahlen = [&](const char* was, const auto& u, const auto& v) {
        if (u == v)
            return true;
        std::size_t k = 0;
        while (k < u.size() && k < v.size() && u[k] == v[k])
            ++k;
        o << was << " differ from " << k << " (sizes " << u.size() << ", " << v.size() << ")";
        return false;
    };
    (void)(werte("line", a.linien, b.linien, 4) && werte("arc", a.boegen, b.boegen, 5) &&
           zahlen("lintag", a.lintags, b.lintags) && zahlen("bogtag", a.bogtags, b.bogtags) &&
           zahlen("linsel", a.linsels, b.linsels) && zahlen("bogsel", a.bogsels, b.bogsels) &&
           zahlen("reihenfolge", a.reihe, b.reihe));
    return o.str();
}

// Every live element stands in the order list exactly once.
inline bool reihevollstaendig()
{
    std::vector<int> gesehen(std::size_t(anzlinien + anzboegen), 0);
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p) {
        const std::int32_t c = reihenfolge[p];
        const std::int64_t k = c >= bogencode ? std::int64_t(anzlinien) + (c - bogencode) : c;
        if (c < 0 || (c < bogencode && c >= anzlinien) || (c >= bogencode && c - bogencode >= anzboegen) ||
            gesehen[std::size_t(k)]++)
            return false;
    }
    return true;
}

class Schnitt : public ::testing::Test {
protected:
    void SetUp() override
    {
        bindung::setzeordner(KV_PROGRAMMORDNER);
        anzlinien = anzboegen = 0;
        stopflag = 0;
        form = bogenform;
    }
    void TearDown() override
    {
        anzlinien = anzboegen = 0;
        stopflag = 0;
    }

    // The run the passes are handed: progress in window `form`'s labels (0: none).
    Lauf testlauf() const { return fensterlauf(form); }
    std::int16_t form = bogenform;

    // Both passes, fast and full, from the same drawing: the same tables,
    // the same flag and a complete order list. True when they split anything.
    bool beidegleich(const Zeichnung& z, const std::string& name)
    {
        lade(z);
        std::int16_t flag = 0;
        schnittanalyse(testlauf(), flag);
        if (stopflag == 0)
            kreuzanalyse(testlauf());
        const Stand schnell = Stand::jetzt();
        const std::int16_t schnellflag = flag;

        lade(z);
        stopflag = 0;
        literal::neu();
        literal::schnittanalyse(testlauf(), flag);
        if (stopflag == 0)
            literal::kreuzanalyse(testlauf());
        EXPECT_EQ(unterschied(schnell, Stand::jetzt()), "") << name;
        EXPECT_EQ(schnellflag, flag) << name;
        EXPECT_TRUE(reihevollstaendig()) << name;
        stopflag = 0;
        return schnell.linien.size() / 4 + schnell.boegen.size() / 5 >
               z.linien.size() + z.boegen.size();
    }

    // Lines and arcs interleaved in the order list; contour numbers that
    // differ from element to element, so a piece shows whose number it took.
    static void lade(const Zeichnung& z)
    {
        anzlinien = anzboegen = 0;
        std::size_t i = 0, j = 0;
        while (i < z.linien.size() || j < z.boegen.size()) {
            if (i < z.linien.size() && (j >= z.boegen.size() || i % 3 != 2)) {
                const Linie& l = z.linien[i];
                const std::int32_t k = anzlinien;
                neuelinie(l.x1, l.y1, l.x2, l.y2, 100 + k);
                linsel[k] = l.sel;
                ++i;
            } else {
                const Bogen& b = z.boegen[j];
                const std::int32_t k = anzboegen;
                neuerbogen(b.cx, b.cy, b.r, b.a1, b.a2, 5000 + k);
                bogsel[k] = b.sel;
                ++j;
            }
        }
        // Stale selection flags above the live range: a piece must not take them.
        for (std::int32_t k = anzlinien; k < anzlinien + 1000 && k < linienkap; ++k)
            linsel[k] = 7;
        for (std::int32_t k = anzboegen; k < anzboegen + 1000 && k < boegenkap - 1; ++k)
            bogsel[k] = 7;
    }

    FalscheAnzeige anzeige_;
};

// Seeded drawings in a small field, built so that the tolerances of the
// passes are met exactly and just missed: T junctions lifted off the line by
// a tolerance, crossings, collinear overlaps, repeated and reversed elements,
// chains, points, arcs through 0°, full circles, lines near tangent to arcs
// and circles that touch.
class Zufallszeichnung {
public:
    explicit Zufallszeichnung(std::uint64_t saat, bool winkelausserhalb = false)
        : zufall_(saat), ausserhalb_(winkelausserhalb)
    {
    }

    Zeichnung erzeuge(int anzahl)
    {
        Zeichnung z;
        while (int(z.linien.size() + z.boegen.size()) < anzahl)
            schritt(z);
        return z;
    }

private:
    static constexpr double abstaende[] = {0,       0.00001, -0.00001, 0.000005, 0.00002,
                                           0.00005, 0.0001,  -0.0001, 0.000099, 0.0005,
                                           0.001,   -0.001,  0.00099, 0.0011,   0.01};

    int wahl(int n) { return int(zufall_() % std::uint64_t(n)); }
    double gitter() { return wahl(17) * 0.5; }
    double abstand() { return abstaende[wahl(int(std::size(abstaende)))]; }
    std::int16_t sel() { return std::int16_t(wahl(3) == 0); }

    double winkel()
    {
        static constexpr double w[] = {0, 15, 30, 45, 60, 90, 120, 135, 180, 210, 270, 300, 330, 359.9999, 360};
        return w[wahl(int(std::size(w)))];
    }

    void schritt(Zeichnung& z)
    {
        const int art = wahl(12);
        if (art <= 2 || z.linien.empty()) {
            // A line between lattice points, often axis-parallel.
            const double x = gitter(), y = gitter();
            switch (wahl(3)) {
            case 0:
                z.linien.push_back({x, y, gitter(), y, sel()});
                break;
            case 1:
                z.linien.push_back({x, y, x, gitter(), sel()});
                break;
            default:
                z.linien.push_back({x, y, gitter(), gitter(), sel()});
            }
            return;
        }
        const Linie basis = z.linien[std::size_t(wahl(int(z.linien.size())))];
        switch (art) {
        case 3: {
            // T junction: an end on (or a tolerance off) another line.
            const double t = wahl(4) * 0.25 + 0.125;
            const double px = basis.x1 + t * (basis.x2 - basis.x1);
            const double py = basis.y1 + t * (basis.y2 - basis.y1);
            const bool waag = basis.y1 == basis.y2;
            const double d = abstand();
            const double qx = waag ? px : px + d, qy = waag ? py + d : py;
            z.linien.push_back({qx, qy, gitter(), gitter(), sel()});
            return;
        }
        case 4:
            // The same line again, or reversed.
            if (wahl(2))
                z.linien.push_back({basis.x1, basis.y1, basis.x2, basis.y2, sel()});
            else
                z.linien.push_back({basis.x2, basis.y2, basis.x1, basis.y1, sel()});
            return;
        case 5: {
            // Collinear overlap or continuation, shifted by a tolerance.
            const double d = abstand();
            const double dx = (basis.x2 - basis.x1) * 0.5, dy = (basis.y2 - basis.y1) * 0.5;
            z.linien.push_back({basis.x1 + dx + d, basis.y1 + dy, basis.x2 + dx, basis.y2 + dy + d, sel()});
            return;
        }
        case 6: {
            // A chain step from an end, a point, or a very short line.
            const double d = abstand();
            const int w = wahl(3);
            if (w == 0)
                z.linien.push_back({basis.x2 + d, basis.y2, gitter(), gitter(), sel()});
            else if (w == 1)
                z.linien.push_back({basis.x1, basis.y1, basis.x1, basis.y1, sel()});
            else
                z.linien.push_back({basis.x1, basis.y1, basis.x1 + 0.0005, basis.y1 + d, sel()});
            return;
        }
        default:
            bogen(z);
        }
    }

    void bogen(Zeichnung& z)
    {
        const double cx = gitter(), cy = gitter(), r = (1 + wahl(4)) * 0.5;
        double a1 = winkel(), a2 = winkel();
        switch (wahl(8)) {
        case 6: {
            // Two lines crossing a tolerance off the circle, on an axis.
            const double d = r + abstand();
            const int q = wahl(4);
            const double px = cx + (q == 0 ? d : q == 2 ? -d : 0);
            const double py = cy + (q == 1 ? d : q == 3 ? -d : 0);
            z.linien.push_back({px - 1, py, px + 1.5, py, sel()});
            z.linien.push_back({px, py - 1.5, px, py + 1, sel()});
            break;
        }
        case 7:
            // A concentric arc a tolerance larger.
            z.boegen.push_back({cx, cy, r + abstand(), winkel(), winkel(), sel()});
            break;
        case 0:
            a1 = 0, a2 = 360;  // full circle
            break;
        case 1:
            a1 = 300, a2 = 60;  // through 0°
            break;
        case 2: {
            // A line near tangent to the circle.
            const double d = abstand();
            z.linien.push_back({cx - 2, cy + r + d, cx + 2, cy + r + d, sel()});
            break;
        }
        case 3:
            // A circle touching this one, from outside or inside.
            z.boegen.push_back({cx + r + 0.5 + abstand(), cy, 0.5, winkel(), winkel(), sel()});
            if (wahl(2))
                z.boegen.push_back({cx + r - 0.5 + abstand(), cy, 0.5, 0, 360, sel()});
            break;
        case 4:
            // The same arc again.
            if (!z.boegen.empty()) {
                const Bogen b = z.boegen[std::size_t(wahl(int(z.boegen.size())))];
                z.boegen.push_back(b);
                return;
            }
            break;
        default:
            // A line ending on the circle, or a tolerance off it.
            const double d = abstand();
            z.linien.push_back({cx + r + d, cy, cx + r + 2, cy + wahl(3), sel()});
        }
        if (ausserhalb_ && wahl(3) == 0) {
            static constexpr double schub[] = {360, -360, 720, -720, 10, -10};
            a1 += schub[wahl(6)];
            a2 += schub[wahl(6)];
        }
        z.boegen.push_back({cx, cy, r, a1, a2, sel()});
    }

    std::mt19937_64 zufall_;
    bool ausserhalb_;
};
