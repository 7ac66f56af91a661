// suchedoppelt: the cases of the tolerances, and the same tables, order list
// and progress as the plain pass on seeded drawings, stopped or not.
#include "doppelthilfe.h"
#include "woertlich.h"
#include "zufall.h"

#include "common/zahltext.h"
#include "workbench/analysis/doppelt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace {

struct Linienfall {
    const char* name;
    std::vector<zufall::Linie> linien;
    std::vector<zufall::Linie> bleiben;
};

struct Bogenfall {
    const char* name;
    std::vector<zufall::Bogen> boegen;
    std::vector<zufall::Bogen> bleiben;
};

}  // namespace

// The double farthest from v in direction `seite` still closer than 0.01.
double weitester(double v, double seite)
{
    double w = v + seite * 0.01;
    while (!(std::fabs(v - w) < 0.01))
        w = std::nextafter(w, v);
    return w;
}

TEST_F(Doppelt, LinienAnDerToleranz)
{
    const double x = 123456789.123, y = -98765432.1;
    const std::vector<Linienfall> faelle{
        {"umgekehrt gleich: die spätere geht",
         {{0, 0, 1, 1}, {5, 5, 6, 6}, {1, 1, 0, 0}},
         {{0, 0, 1, 1}, {5, 5, 6, 6}}},
        {"Länge 0.05, Abstand 0.0004 < 0.0005",
         {{0, 0, 0.05, 0}, {0.0004, 0.0004, 0.0504, 0.0004}},
         {{0, 0, 0.05, 0}}},
        {"Länge 0.05, Abstand 0.0006 bleibt",
         {{0, 0, 0.05, 0}, {0.0006, 0, 0.0506, 0}},
         {{0, 0, 0.05, 0}, {0.0006, 0, 0.0506, 0}}},
        {"Länge 0 geht auch allein", {{3, 3, 3, 3}, {0, 0, 1, 0}}, {{0, 0, 1, 0}}},
        {"lange Linien: 0.0099 gleich, 0.0101 nicht",
         {{0, 0, 5, 0}, {0.0099, 0, 5, 0.0099}, {0, 2, 5, 2}, {0.0101, 2, 5, 2}},
         {{0, 0, 5, 0}, {0, 2, 5, 2}, {0.0101, 2, 5, 2}}},
        // b repeats a and c repeats b but not a: a marks b, and the marked b
        // marks nothing, so c stays.
        {"nicht transitiv",
         {{0, 0, 5, 0}, {0.008, 0, 5, 0}, {0.016, 0, 5, 0}},
         {{0, 0, 5, 0}, {0.016, 0, 5, 0}}},
        // Far from the origin, where 0.01 is a few steps of the coordinates:
        // the farthest repeats that still pass, below and above the start.
        {"fern: die weitesten, die noch gleich sind",
         {{x, y, x + 5, y}, {weitester(x, -1), weitester(y, 1), x + 5, y},
          {x + 5, y, weitester(x, 1), weitester(y, -1)}},
         {{x, y, x + 5, y}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        leeren();
        for (const auto& l : f.linien)
            neuelinie(l[0], l[1], l[2], l[3], 7);
        suchedoppelt(hauptlauf());
        ASSERT_EQ(anzlinien, std::int32_t(f.bleiben.size()));
        for (std::int32_t i = 0; i < anzlinien; ++i)
            EXPECT_EQ((zufall::Linie{linx1[i], liny1[i], linx2[i], liny2[i]}), f.bleiben[std::size_t(i)]);
    }
}

TEST_F(Doppelt, BoegenAnDerToleranz)
{
    const std::vector<Bogenfall> faelle{
        {"alle fünf um 0.009", {{0, 0, 1, 10, 90}, {0.009, 0.009, 1.009, 10.009, 90.009}}, {{0, 0, 1, 10, 90}}},
        {"alle fünf um 0.011",
         {{0, 0, 1, 10, 90}, {0.011, 0.011, 1.011, 10.011, 90.011}},
         {{0, 0, 1, 10, 90}, {0.011, 0.011, 1.011, 10.011, 90.011}}},
        {"Winkel getauscht: der Rest des Kreises",
         {{0, 0, 1, 10, 90}, {0, 0, 1, 90, 10}},
         {{0, 0, 1, 10, 90}, {0, 0, 1, 90, 10}}},
        {"0 und 360 sind verschieden", {{0, 0, 1, 0, 90}, {0, 0, 1, 360, 90}}, {{0, 0, 1, 0, 90}, {0, 0, 1, 360, 90}}},
        {"Radius 0 geht", {{0, 0, 0, 0, 90}, {0, 0, 1, 0, 90}}, {{0, 0, 1, 0, 90}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        leeren();
        for (const auto& b : f.boegen)
            neuerbogen(b[0], b[1], b[2], b[3], b[4], 7);
        suchedoppelt(hauptlauf());
        ASSERT_EQ(anzboegen, std::int32_t(f.bleiben.size()));
        for (std::int32_t j = 0; j < anzboegen; ++j)
            EXPECT_EQ((zufall::Bogen{bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]}), f.bleiben[std::size_t(j)]);
    }
}

TEST_F(Doppelt, NummernAuswahlUndReiheBleibenAnIhremPlatz)
{
    neuelinie(0, 0, 1, 0, 11);
    neuelinie(1, 0, 0, 0, 12);
    neuelinie(2, 2, 3, 3, 13);
    linsel[2] = 1;
    suchedoppelt(hauptlauf());
    EXPECT_EQ(anzlinien, 2);
    EXPECT_EQ(linx1[1], 2);
    EXPECT_EQ(lintag[1], 12);
    EXPECT_EQ(lintag[2], 13);
    EXPECT_EQ(linsel[2], 1);
    EXPECT_EQ(reihenfolge[2], 2);
    EXPECT_EQ(fake.text(16, 20), "");
}

// The product's pass against the plain one: every slot, the progress texts
// and the yields; and stopped at the n-th yield, the same marked tables.
TEST_F(Doppelt, WieDerWoertlichePass)
{
    for (std::uint64_t saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE(saat);
        const int basis = saat <= 2 ? 600 : 150;
        std::mt19937_64 z(saat * 1000);
        for (int lauf = 0; lauf < 3; ++lauf) {
            leeren();
            zufall::doppelte(saat, basis);
            const std::int32_t n0 = anzlinien, m0 = anzboegen;
            const long anhalten = lauf == 0 ? 0 : long(1 + z() % (n0 / 30 + n0 / 50 + m0 / 30 + 2));
            auto stoppe = [&] {
                if (fake.yields == anhalten)
                    stopflag = 1;
            };
            fake.labels.clear();
            fake.yields = 0;
            fake.beiyield = stoppe;
            woertlichsuchedoppelt(hauptlauf());
            const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
            const auto sollstopp = stopflag;
            const auto solltexte = labeltexte();
            leeren();
            zufall::doppelte(saat, basis);
            fake.labels.clear();
            fake.yields = 0;
            suchedoppelt(hauptlauf());
            EXPECT_EQ(stopflag, sollstopp);
            EXPECT_EQ(labeltexte(), solltexte);
            const Stand ist = Stand::jetzt(n0, m0, n0 + m0);
            EXPECT_EQ(ist.linien, soll.linien);
            EXPECT_EQ(ist.boegen, soll.boegen);
            EXPECT_EQ(ist.tags, soll.tags);
            EXPECT_EQ(ist.sel, soll.sel);
            EXPECT_EQ(ist.reihe, soll.reihe);
            EXPECT_EQ(ist.anzlinien, soll.anzlinien);
            EXPECT_EQ(ist.anzboegen, soll.anzboegen);
        }
    }
}

// Run by a dialog, the pass shows its text and the running index in the
// dialog's labels at every progress point, lines and arcs alike; in the main
// window only the status line.
// Many lines meet in one point, with repeats there (drawn the same way and
// reversed), ends a hair inside and outside the pair tolerance, and lines
// of length 0 in the point: the same lines go as in the plain pass.
TEST_F(Doppelt, WiederholungenAnEinerNabe)
{
    for (int n : {5, 50, 500}) {
        SCOPED_TRACE(n);
        const auto nabe = [n] {
            std::vector<std::array<double, 4>> l;
            for (int k = 0; k < n; ++k) {
                const double w = 6.283185307179586 * k / n;
                const double x = 10 * std::cos(w), y = 10 * std::sin(w);
                l.push_back({0, 0, x, y});
                if (k % 3 == 0)
                    l.push_back({x, y, 0, 0});
                if (k % 4 == 1)
                    l.push_back({0, 0, x + (k % 8 == 1 ? 9e-5 : 1.1e-4), y});
                if (k % 5 == 2)
                    l.push_back({1e-5, 0, x, y - 1e-5});
            }
            for (int k = 0; k < 3; ++k)
                l.push_back({0, 0, 0, 0});
            gemischtladen(l, std::uint64_t(n));
        };
        leeren();
        nabe();
        const std::int32_t n0 = anzlinien, m0 = anzboegen;
        woertlichsuchedoppelt(hauptlauf());
        const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
        EXPECT_LT(soll.anzlinien, n0);  // there are repeats to remove
        leeren();
        nabe();
        suchedoppelt(hauptlauf());
        const Stand ist = Stand::jetzt(n0, m0, n0 + m0);
        EXPECT_EQ(ist.linien, soll.linien);
        EXPECT_EQ(ist.reihe, soll.reihe);
        EXPECT_EQ(ist.anzlinien, soll.anzlinien);
    }
}

TEST_F(Doppelt, FortschrittImDialog)
{
    for (const std::int16_t form : {bogenform, reduzierform, glaettform, hauptfenster}) {
        SCOPED_TRACE(form);
        leeren();
        for (int k = 0; k < 200; ++k) {
            neuelinie(k, 0, k + 0.5, 0, 0);
            neuerbogen(k, 5, 1, 0, 90, 0);
        }
        fake.labels.clear();
        std::vector<std::string> gesehen;  // title and index at each yield
        fake.beiyield = [&] {
            gesehen.push_back(fake.text(form, 3) + " " + fake.text(form, 5));
        };
        suchedoppelt(fensterlauf(form));
        fake.beiyield = nullptr;
        EXPECT_EQ(anzlinien, 200);
        if (form == hauptfenster) {
            for (const auto& l : fake.labels)
                EXPECT_EQ(l.nummer, 20);
            continue;
        }
        EXPECT_EQ(fake.text(form, 4), "Element:");
        // Lines 0, 30, ..., 180 and 50, ..., 150, then the arcs the same.
        std::vector<std::string> soll;
        for (int teil = 0; teil < 2; ++teil)
            for (int i = 0; i < 200; ++i) {
                if (i % 30 == 0)
                    soll.push_back("Search duplicate elements... " + zahlschreiben(i));
                if (i % 50 == 0)
                    soll.push_back("Search duplicate elements.......... " + zahlschreiben(i));
            }
        EXPECT_EQ(gesehen, soll);
    }
}
