// Many elements through one point against the full scans: every pair
// crosses there, so the grid's crowded cells, the bound of the pair queries
// and the runs of repeats all carry the result; centres of neighbouring
// stars lie exactly at the repeat tolerance of 0.0001 apart, and a hair
// inside and outside it.
#include "literal.h"
#include "schnitthilfe.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/model/konstanten.h"

#include <cmath>
#include <random>

namespace {

class Sterne : public Schnitt {
protected:
    // n lines through (x, y) at angles spread over a half turn, of lengths
    // that differ; every `ende`-th line (0: none) starts in the point.
    static void linien(Zeichnung& z, double x, double y, int n, int ende)
    {
        for (int k = 0; k < n; ++k) {
            const double w = halbdrehung * (k + 0.37) / n, l = 5 + k % 7;
            const double a = ende > 0 && k % ende == 0 ? 0 : l;
            z.linien.push_back({x - a * std::cos(w), y - a * std::sin(w), x + l * std::cos(w),
                                y + l * std::sin(w)});
        }
    }

    // n arcs through (x, y): circles whose centres lie around the point at
    // the distance of their radius, each spanning 60° about the point.
    static void boegen(Zeichnung& z, double x, double y, int n)
    {
        for (int k = 0; k < n; ++k) {
            const double g = 360.0 * (k + 0.21) / n, l = 4 + k % 5;
            const double mitte = g + 180 > 360 ? g - 180 : g + 180;
            const double a1 = mitte - 30 < 0 ? mitte + 330 : mitte - 30;
            const double a2 = mitte + 30 > 360 ? mitte - 330 : mitte + 30;
            z.boegen.push_back({x + l * std::cos(g * gradinrad), y + l * std::sin(g * gradinrad), l,
                                a1, a2});
        }
    }
};

TEST_F(Sterne, EinPunktWieDieVolleSuche)
{
    const struct {
        const char* name;
        int linien, ende, boegen;
    } faelle[] = {
        {"lines", 60, 0, 0},
        {"lines, every fifth ending in the point", 60, 5, 0},
        {"arcs", 0, 0, 40},
        {"lines and arcs", 30, 4, 30},
    };
    for (const auto& f : faelle)
        for (const auto& [x, y] : {std::pair{0.0, 0.0}, std::pair{3.7, -1.2}, std::pair{1e4, 1e4}}) {
            Zeichnung z;
            linien(z, x, y, f.linien, f.ende);
            boegen(z, x, y, f.boegen);
            EXPECT_TRUE(beidegleich(z, std::string(f.name) + " at " + std::to_string(x)));
        }
}

// Stars whose centres lie 0.0001 apart (the repeat tolerance) and a hair
// less or more, along x, along y and diagonally: whether a crossing at one
// centre repeats one kept at the other turns on the last bits.
TEST_F(Sterne, NachbarnAufDerWiederholtoleranz)
{
    const double abstaende[] = {0.0001, std::nextafter(0.0001, 0.0), std::nextafter(0.0001, 1.0),
                                0.0000999, 0.0001001, 0.00005};
    const struct {
        double x, y;
    } richtungen[] = {{1, 0}, {0, 1}, {1, 1}, {1, -1}};
    for (double d : abstaende)
        for (const auto& r : richtungen)
            for (bool mitboegen : {false, true}) {
                Zeichnung z;
                const double x = 2.5, y = -0.5;
                linien(z, x, y, 24, mitboegen ? 0 : 6);
                linien(z, x + d * r.x, y + d * r.y, 24, 0);
                if (mitboegen) {
                    boegen(z, x, y, 12);
                    boegen(z, x + 2 * d * r.x, y + 2 * d * r.y, 12);
                }
                EXPECT_TRUE(beidegleich(z, "distance " + std::to_string(d) + " direction " +
                                              std::to_string(r.x) + "," + std::to_string(r.y) +
                                              (mitboegen ? " with arcs" : "")));
            }
}

// Every line's crossing with the others moved by up to about the repeat
// tolerance: lines through points scattered around the centre, so the
// crossings form a cloud whose members repeat some kept points and not others.
TEST_F(Sterne, WolkeUmDenMittelpunkt)
{
    std::mt19937_64 zufall(99);
    std::uniform_real_distribution<double> versatz(-0.00012, 0.00012);
    for (int runde = 0; runde < 6; ++runde) {
        Zeichnung z;
        for (int k = 0; k < 50; ++k) {
            Zeichnung eine;
            linien(eine, versatz(zufall), versatz(zufall), 50, 0);
            z.linien.push_back(eine.linien[std::size_t(k)]);
        }
        if (runde % 2 == 1)
            boegen(z, versatz(zufall), versatz(zufall), 20);
        EXPECT_TRUE(beidegleich(z, "round " + std::to_string(runde)));
    }
}

// Over a thousand lines sharing ends: copies of one line (some drawn the
// other way), lines of length 0 at one point, a fan out of one point with
// copies in it; lines crossing them and ends touching them, so that copies
// are split. A row meets every copy, the pass every shared end many times.
TEST_F(Sterne, GeteilteEndenWieDieVolleSuche)
{
    for (int art = 0; art < 3; ++art) {
        Zeichnung z;
        for (int k = 0; k < 1100; ++k) {
            const double w = halbdrehung * 2 * (k - k % 4) / 1100;
            switch (art) {
            case 0:
                z.linien.push_back(k % 4 == 3 ? Linie{10, 5, 0, 0} : Linie{0, 0, 10, 5});
                break;
            case 1:
                z.linien.push_back({2, 1, 2, 1});
                break;
            default:
                z.linien.push_back({0, 0, 3 * std::cos(w), 3 * std::sin(w)});
                break;
            }
        }
        for (int k = 0; k < 12; ++k) {
            z.linien.push_back({0.7 * k + 0.3, -1, 0.7 * k + 0.2, 8});   // crossing
            z.linien.push_back({2.0 * k, 1.0 * k, 2.0 * k + 1, -3});     // ending on the copies
        }
        z.linien.push_back({-1, 1, 5, 1});  // through the point of length 0
        // Copies of two lines crossing the first copies a hair apart: which
        // crossing is kept, and which repeats it, turns on the order of the
        // first copies in a row.
        z.linien.push_back({5, -1, 5, 6});
        for (int k = 0; k < 70; ++k)
            z.linien.push_back({5.00005, -1, 5.00005, 6});
        for (int k = 0; k < 70; ++k)
            z.linien.push_back({5, -1, 5, 6});
        EXPECT_TRUE(beidegleich(z, "kind " + std::to_string(art)));
    }
}

// A fan of thousands of short lines out of one point, some starting a hair
// beside it, some drawn towards it, neighbours a hair apart in direction:
// the far ends split their neighbours between the calls at the shared point,
// and lines that nearly share their end cross again far from it. A few lines
// and an arc pass by the point; short chords cross the fan away from it, some
// along a fan line, some ending on one.
TEST_F(Sterne, FaecherMitEndenNebenDerNabe)
{
    const struct {
        double x, y, haar;
        int n;
    } faelle[] = {
        {5, 5, 0, 3000},
        {5, 5, 1e-7, 3000},
        {-2.5, 0.75, 3e-6, 2500},
        {5, 5, 4e-5, 2000},
        {1e4, -1e4, 2e-6, 2000},
    };
    std::mt19937_64 zufall(31);
    for (const auto& f : faelle) {
        std::uniform_real_distribution<double> neben(-f.haar, f.haar);
        Zeichnung z;
        for (int k = 0; k < f.n; ++k) {
            // Every fifth line runs a hair beside the direction of the one before.
            const double w = k % 5 == 1 ? 2 * halbdrehung * (k - 1) / f.n + 1e-9 * k
                                        : 2 * halbdrehung * k / f.n;
            const double l = 1 + 0.1 * (k % 7);
            const double x = k % 3 == 0 ? f.x : f.x + neben(zufall);
            const double y = k % 3 == 0 ? f.y : f.y + neben(zufall);
            const double xe = x + l * std::cos(w), ye = y + l * std::sin(w);
            z.linien.push_back(k % 4 == 2 ? Linie{xe, ye, x, y} : Linie{x, y, xe, ye});
        }
        std::uniform_real_distribution<double> eins(0, 1);
        for (int k = 0; k < 150; ++k) {
            const double w = 2 * halbdrehung * eins(zufall), r = 0.2 + 1.4 * eins(zufall);
            const double q = k % 3 == 0 ? 0 : halbdrehung / 2 * (1 - 0.2 * eins(zufall));
            const double l = 0.005 + 0.05 * eins(zufall), x = f.x + r * std::cos(w),
                         y = f.y + r * std::sin(w);
            z.linien.push_back({x, y, x + l * std::cos(w + q), y + l * std::sin(w + q)});
        }
        z.linien.push_back({f.x - 2, f.y + 0.3, f.x + 2, f.y - 0.2});
        z.linien.push_back({f.x + 0.5, f.y - 2, f.x + 0.5, f.y + 2});
        z.linien.push_back({f.x - 0.7, f.y, f.x + 1.3, f.y});
        z.boegen.push_back({f.x - 0.8, f.y, 0.8, 300, 60});
        EXPECT_TRUE(beidegleich(z, "fan at " + std::to_string(f.x) + " hair " +
                                       std::to_string(f.haar)));
    }
}

}  // namespace
