// verbindelinien and verbindeboegen: the cases at the limits of the joining,
// and the same tables, order list and progress as the plain passes on seeded
// drawings, stopped or not.
#include "doppelthilfe.h"
#include "woertlich.h"
#include "zufall.h"

#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/verbinden.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>

namespace {

constexpr double grad = 0.0174532925199433;

struct Linienfall {
    const char* name;
    std::vector<zufall::Linie> linien;
    std::vector<zufall::Linie> danach;
};

struct Bogenfall {
    const char* name;
    std::vector<zufall::Bogen> boegen;
    std::vector<zufall::Bogen> danach;
    long nullen;  // progress texts for index 0: at the start and after each join
};

std::vector<zufall::Linie> linien()
{
    std::vector<zufall::Linie> v;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        v.push_back({linx1[i], liny1[i], linx2[i], liny2[i]});
    return v;
}

std::vector<zufall::Bogen> boegen()
{
    std::vector<zufall::Bogen> v;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        v.push_back({bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});
    return v;
}

// a is b with some elements left out, in order.
bool teilfolge(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    std::size_t k = 0;
    for (const auto& t : b)
        if (k < a.size() && a[k] == t)
            ++k;
    return k == a.size();
}

void erwartegleich(const Stand& ist, const Stand& soll)
{
    EXPECT_EQ(ist.linien, soll.linien);
    EXPECT_EQ(ist.boegen, soll.boegen);
    EXPECT_EQ(ist.tags, soll.tags);
    EXPECT_EQ(ist.sel, soll.sel);
    EXPECT_EQ(ist.reihe, soll.reihe);
    EXPECT_EQ(ist.anzlinien, soll.anzlinien);
    EXPECT_EQ(ist.anzboegen, soll.anzboegen);
}

// Joining the lines of a drawing: the same tables and progress texts as the
// plain pass, and joins to make.
class Verbinden : public Doppelt {
protected:
    template <class Z>
    void wiewoertlich(Z&& zeichnen)
    {
        leeren();
        zeichnen();
        const std::int32_t n0 = anzlinien, m0 = anzboegen;
        fake.labels.clear();
        woertlichumordnen();
        woertlichlinienverbinden(hauptlauf());
        const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
        const auto solltexte = labeltexte();
        EXPECT_LT(anzlinien, n0);  // the drawing has joins to make
        leeren();
        zeichnen();
        fake.labels.clear();
        linienumordnen();
        linienverbinden(hauptlauf());
        erwartegleich(Stand::jetzt(n0, m0, n0 + m0), soll);
        EXPECT_EQ(labeltexte(), solltexte);
    }
};

}  // namespace

TEST_F(Doppelt, LinienAnDenGrenzenDesVerbindens)
{
    const double a1 = 0.0001 * grad, a3 = 0.0003 * grad;
    const std::vector<Linienfall> faelle{
        // The scan goes on after A with the line after it: C stays.
        {"A B C auf einer Geraden",
         {{0, 0, 1, 0}, {1, 0, 2, 0}, {2, 0, 3, 0}},
         {{0, 0, 2, 0}, {2, 0, 3, 0}}},
        {"Anfang an Anfang", {{1, 0, 0, 0}, {1, 0, 2, 0}}, {{0, 0, 2, 0}}},
        {"Ende an Ende", {{0, 0, 1, 0}, {2, 0, 1, 0}}, {{0, 0, 2, 0}}},
        {"kurze Linie vor rechtem Winkel",
         {{0, 0, 0.005, 0}, {0.005, 0, 0.005, 10}},
         {{0, 0, 0.005, 0}, {0.005, 0, 0.005, 10}}},
        {"rechter Winkel am Anfang der kurzen Linie",
         {{0, 0, 0.005, 0}, {0.005, 0, 0, 10}},
         {{0, 0, 0.005, 0}, {0.005, 0, 0, 10}}},
        {"0.0001 Grad verbunden",
         {{0, 0, 1, 0}, {1, 0, 1 + std::cos(a1), std::sin(a1)}},
         {{0, 0, 1 + std::cos(a1), std::sin(a1)}}},
        {"0.0003 Grad nicht",
         {{0, 0, 1, 0}, {1, 0, 1 + std::cos(a3), std::sin(a3)}},
         {{0, 0, 1, 0}, {1, 0, 1 + std::cos(a3), std::sin(a3)}}},
        {"Knick 0.0002 neben der Sehne",
         {{0, 0, 10, 0}, {10, 0, 10.005, 0.0002}},
         {{0, 0, 10, 0}, {10, 0, 10.005, 0.0002}}},
        {"Knick 0.00005 neben der Sehne", {{0, 0, 10, 0}, {10, 0, 10.005, 0.00005}}, {{0, 0, 10.005, 0.00005}}},
        {"Lücke 0.0009", {{0, 0, 1, 0}, {1.0009, 0, 2, 0}}, {{0, 0, 2, 0}}},
        {"Lücke 0.0011", {{0, 0, 1, 0}, {1.0011, 0, 2, 0}}, {{0, 0, 1, 0}, {1.0011, 0, 2, 0}}},
        {"die erste passende spätere Linie",
         {{0, 0, 1, 0}, {1, 0, 1, 1}, {1, 0, 2, 0}, {1, 0, 3, 0}},
         {{0, 0, 2, 0}, {1, 0, 1, 1}, {1, 0, 3, 0}}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        leeren();
        for (const auto& l : f.linien)
            neuelinie(l[0], l[1], l[2], l[3], 0);
        linienverbinden(hauptlauf());
        EXPECT_EQ(linien(), f.danach);
        // The order list lost the codes of the deleted lines.
        for (std::int32_t p = 0; p < anzlinien; ++p)
            EXPECT_EQ(reihenfolge[p], p);
    }
}

TEST_F(Doppelt, BoegenAnDenGrenzenDesVerbindens)
{
    const std::vector<Bogenfall> faelle{
        {"vier Viertel werden ein Kreis",
         {{0, 0, 1, 0, 90}, {0, 0, 1, 90, 180}, {0, 0, 1, 180, 270}, {0, 0, 1, 270, 360}},
         {{0, 0, 1, 0, 360}}, 3},
        {"360 und 0 treffen sich nicht", {{0, 0, 1, 270, 360}, {0, 0, 1, 0, 90}}, {{0, 0, 1, 270, 360}, {0, 0, 1, 0, 90}}, 1},
        {"der spätere Bogen kommt zuerst",
         {{0, 0, 1, 90, 180}, {0, 0, 1, 0, 90}},
         {{0, 0, 1, 90, 180}, {0, 0, 1, 0, 90}}, 1},
        {"durch 0 Grad", {{0, 0, 1, 300, 20}, {0, 0, 1, 20, 100}}, {{0, 0, 1, 300, 100}}, 1},
        // The union closes arc 1 to 0 ... 360; then arc 0, which ends at 0,
        // takes it in and closes too.
        {"geschlossener Kreis trifft einen früheren Bogen",
         {{0, 0, 1, 300, 0}, {0, 0, 1, 90, 270}, {0, 0, 1, 270, 100}},
         {{0, 0, 1, 0, 360}}, 2},
        {"Radius um 0.0011 verschieden", {{0, 0, 1, 0, 90}, {0, 0, 1.0011, 90, 180}}, {{0, 0, 1, 0, 90}, {0, 0, 1.0011, 90, 180}}, 1},
        {"Winkel um 0.009 verschieden", {{0, 0, 1, 0, 90}, {0, 0, 1, 90.009, 180}}, {{0, 0, 1, 0, 180}}, 1},
        // Ten arcs in a chain: the scan stops once the joins exceed the arcs left.
        {"höchstens n/2 + 1 Verbindungen",
         {{0, 0, 1, 0, 10}, {0, 0, 1, 10, 20}, {0, 0, 1, 20, 30}, {0, 0, 1, 30, 40}, {0, 0, 1, 40, 50},
          {0, 0, 1, 50, 60}, {0, 0, 1, 60, 70}, {0, 0, 1, 70, 80}, {0, 0, 1, 80, 90}, {0, 0, 1, 90, 100}},
         {{0, 0, 1, 0, 70}, {0, 0, 1, 70, 80}, {0, 0, 1, 80, 90}, {0, 0, 1, 90, 100}}, 6},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        leeren();
        for (const auto& b : f.boegen)
            neuerbogen(b[0], b[1], b[2], b[3], b[4], 3);
        fake.labels.clear();
        verbindeboegen(hauptlauf());
        EXPECT_EQ(boegen(), f.danach);
        for (std::int32_t p = 0; p < anzboegen; ++p)
            EXPECT_EQ(reihenfolge[p], bogencode + p);
        // After every join the scan reports index 0 again.
        const auto texte = labeltexte();
        EXPECT_EQ(std::count(texte.begin(), texte.end(), "Vergleiche Bögen.... 0"), f.nullen);
    }
}

// The rebuild and the scan against the plain ones: every slot, the progress
// texts and the yields; stopped at the n-th yield, the same joins so far.
TEST_F(Doppelt, LinienWieDerWoertlichePass)
{
    for (std::uint64_t saat = 1; saat <= 10; ++saat) {
        SCOPED_TRACE(saat);
        const int laeufe = saat <= 2 ? 900 : 200;
        std::mt19937_64 z(saat * 77);
        for (int lauf = 0; lauf < 3; ++lauf) {
            leeren();
            zufall::linienlaeufe(saat, laeufe);
            const std::int32_t n0 = anzlinien, m0 = anzboegen;
            const long anhalten = lauf == 0 ? 0 : long(1 + z() % (n0 / 100 + 1));
            fake.beiyield = [&] {
                if (fake.yields == anhalten)
                    stopflag = 1;
            };
            fake.labels.clear();
            fake.yields = 0;
            woertlichumordnen();
            woertlichlinienverbinden(hauptlauf());
            const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
            const auto solltexte = labeltexte();
            const auto sollstopp = stopflag;
            leeren();
            zufall::linienlaeufe(saat, laeufe);
            fake.labels.clear();
            fake.yields = 0;
            linienumordnen();
            linienverbinden(hauptlauf());
            EXPECT_EQ(stopflag, sollstopp);
            EXPECT_EQ(labeltexte(), solltexte);
            erwartegleich(Stand::jetzt(n0, m0, n0 + m0), soll);
            if (lauf == 0) {
                EXPECT_LT(anzlinien, n0);  // the drawing has joins to make
            }
        }
    }
}

// Many lines meet in one point, pairs of them straight on through it (drawn
// either way, some a hair off straight on either side of the bound): every
// join as the plain pass makes it, though each line compares with all the
// others there.
TEST_F(Verbinden, LinienAnEinerNabe)
{
    for (int n : {6, 60, 600}) {
        SCOPED_TRACE(n);
        const auto nabe = [n] {
            std::vector<std::array<double, 4>> l;
            for (int m = 0; m < n / 2; ++m) {
                const double w = 3.141592653589793 * m / (n / 2);
                const double v = w + 3.141592653589793 + (m % 5 == 3 ? 3.4e-6 : m % 5 == 4 ? 3.6e-6 : 0);
                const double a = 10 + m % 3, b = 7 + m % 4;
                std::array<double, 4> p{0, 0, a * std::cos(w), a * std::sin(w)};
                std::array<double, 4> q{0, 0, b * std::cos(v), b * std::sin(v)};
                if (m % 2)
                    p = {p[2], p[3], 0, 0};
                if (m % 3 == 0)
                    q = {q[2], q[3], 0, 0};
                l.push_back(p);
                l.push_back(q);
            }
            gemischtladen(l, std::uint64_t(n));
        };
        wiewoertlich(nabe);
    }
}

// verbindeboegen against the plain pass. Its progress is a part of the plain
// one's; stopped anywhere, the tables are those of the plain pass after as
// many joins.
TEST_F(Doppelt, BoegenWieDerWoertlichePass)
{
    for (std::uint64_t saat = 1; saat <= 12; ++saat) {
        SCOPED_TRACE(saat);
        const int kreise = saat <= 2 ? 400 : 80;
        std::mt19937_64 z(saat * 91);
        leeren();
        zufall::bogenstuecke(saat, kreise);
        const std::int32_t n0 = anzlinien, m0 = anzboegen;
        fake.labels.clear();
        woertlichverbindeboegen(hauptlauf());
        const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
        const auto solltexte = labeltexte();
        EXPECT_LT(anzboegen, m0);

        leeren();
        zufall::bogenstuecke(saat, kreise);
        fake.labels.clear();
        fake.yields = 0;
        verbindeboegen(hauptlauf());
        erwartegleich(Stand::jetzt(n0, m0, n0 + m0), soll);
        const auto texte = labeltexte();
        EXPECT_TRUE(teilfolge(texte, solltexte));
        const long yields = fake.yields;

        for (int lauf = 0; lauf < 3; ++lauf) {
            const long anhalten = long(1 + z() % std::uint64_t(yields));
            leeren();
            zufall::bogenstuecke(saat, kreise);
            fake.yields = 0;
            fake.beiyield = [&] {
                if (fake.yields == anhalten)
                    stopflag = 1;
            };
            verbindeboegen(hauptlauf());
            EXPECT_EQ(stopflag, 1);
            const Stand ist = Stand::jetzt(n0, m0, n0 + m0);
            const std::int32_t verbunden = m0 - anzboegen;
            leeren();
            zufall::bogenstuecke(saat, kreise);
            fake.beiyield = [&] {
                if (m0 - anzboegen >= verbunden)
                    stopflag = 1;
            };
            woertlichverbindeboegen(hauptlauf());
            erwartegleich(ist, Stand::jetzt(n0, m0, n0 + m0));
            fake.beiyield = nullptr;
        }
    }
}

// A stale order list (a code twice, one missing): deletions one by one, as
// loeschbogen makes them.
TEST_F(Doppelt, BoegenMitVeralteterReihe)
{
    for (std::uint64_t saat = 1; saat <= 4; ++saat) {
        SCOPED_TRACE(saat);
        Stand soll;
        for (int durchgang = 0; durchgang < 2; ++durchgang) {
            leeren();
            zufall::bogenstuecke(saat, 60);
            reihenfolge[3] = reihenfolge[5];
            const std::int32_t n0 = anzlinien, m0 = anzboegen;
            if (durchgang == 0) {
                woertlichverbindeboegen(hauptlauf());
                soll = Stand::jetzt(n0, m0, n0 + m0);
            } else {
                verbindeboegen(hauptlauf());
                erwartegleich(Stand::jetzt(n0, m0, n0 + m0), soll);
            }
        }
    }
}

// The whole pass with the chaining first.
TEST_F(Doppelt, VerbindelinienMitKonturanalyse)
{
    for (std::uint64_t saat = 21; saat <= 24; ++saat) {
        SCOPED_TRACE(saat);
        leeren();
        zufall::linienlaeufe(saat, 150);
        const std::int32_t n0 = anzlinien, m0 = anzboegen;
        fake.labels.clear();
        konturanalyse(hauptlauf());
        woertlichumordnen();
        woertlichlinienverbinden(hauptlauf());
        const Stand soll = Stand::jetzt(n0, m0, n0 + m0);
        const auto solltexte = labeltexte();
        leeren();
        zufall::linienlaeufe(saat, 150);
        fake.labels.clear();
        verbindelinien(hauptlauf());
        erwartegleich(Stand::jetzt(n0, m0, n0 + m0), soll);
        EXPECT_EQ(labeltexte(), solltexte);
    }
}

// An order list that does not hold every line: none is lost or doubled.
TEST_F(Doppelt, UmordnenVerliertKeineLinie)
{
    for (int i = 0; i < 5; ++i)
        neuelinie(i, 0, i, 1, 0);
    const std::vector<std::int32_t> reihe{3, 3, 1, 1000000, 17};
    for (std::size_t p = 0; p < reihe.size(); ++p)
        reihenfolge[std::int64_t(p)] = reihe[p];
    linienumordnen();
    ASSERT_EQ(anzlinien, 5);
    const std::vector<double> x{3, 1, 0, 2, 4};
    for (std::int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(linx1[i], x[std::size_t(i)]);
}

// A stop during the chaining is seen at the joining's first progress point:
// the table is rebuilt, nothing is joined.
TEST_F(Doppelt, HaltVorDemVerbinden)
{
    neuelinie(2, 0, 1, 0, 0);
    neuelinie(0, 0, 1, 0, 0);
    neuelinie(2, 0, 3, 0, 0);
    fake.beiyield = [] { stopflag = 1; };
    verbindelinien(hauptlauf());
    EXPECT_EQ(stopflag, 1);
    EXPECT_EQ(anzlinien, 3);
    EXPECT_EQ(fake.text(16, 20), "Vergleiche Linien.... 0");
}

// Hubs far more crowded than a cell of the scan holds: lines of length 0,
// copies either way with a line continuing them, fans with partners straight
// on through the hub or off it by about the direction bound, short lines and
// ends a hair beside the hub, the hub on a cell border or inside a cell.
// Every join as the plain pass makes it.
TEST_F(Verbinden, LinienAnDichtenNaben)
{
    const double pi = 3.141592653589793;
    const std::vector<double> abweichung{0, 0, 1.7e-6, -1.7e-6, 3.4e-6, -3.4e-6, 3.6e-6, -3.6e-6};
    const std::vector<double> kurze{0.005, 0.0099, 1e-5, 0};
    const std::vector<double> haare{1e-4, 9.99e-4, 1e-3, 0.0015};
    for (std::uint64_t saat = 1; saat <= 6; ++saat)
        for (int n : {300, 2000}) {
            SCOPED_TRACE(testing::Message() << "Saat " << saat << ", " << n << " Linien");
            const double hx = saat % 2 ? 5 : 0.3, hy = saat % 2 ? 5 : -2.7;
            const auto zeichnen = [&] {
                std::mt19937_64 z(saat);
                const auto richtung = [&] { return 2 * pi * double(z() % 90) / 90; };
                std::vector<std::array<double, 4>> l;
                for (int m = 0; m < n; ++m) {
                    const double w = richtung(), a = 1 + double(z() % 5);
                    std::array<double, 4> e;
                    switch (z() % 7) {
                    case 0:
                        e = {hx, hy, hx, hy};
                        break;
                    case 1:
                        e = {hx, hy, hx + 30, hy + 15};
                        break;
                    case 2:
                        e = {hx + 30, hy + 15, hx + 60, hy + 30};
                        break;
                    case 3: {
                        const double v = w + pi + zufall::eins(z, abweichung);
                        e = {hx, hy, hx + a * std::cos(v), hy + a * std::sin(v)};
                        break;
                    }
                    case 4: {
                        const double s = zufall::eins(z, kurze);
                        e = {hx, hy, hx + s * std::cos(w), hy + s * std::sin(w)};
                        break;
                    }
                    case 5: {
                        const double d = zufall::eins(z, haare), u = richtung();
                        const double x = hx + d * std::cos(u), y = hy + d * std::sin(u);
                        e = {x, y, x + a * std::cos(w), y + a * std::sin(w)};
                        break;
                    }
                    default:
                        e = {hx, hy, hx + a * std::cos(w), hy + a * std::sin(w)};
                    }
                    if (zufall::wurf(z, 0.5))
                        e = {e[2], e[3], e[0], e[1]};
                    l.push_back(e);
                }
                gemischtladen(l, saat);
            };
            wiewoertlich(zeichnen);
        }
}
