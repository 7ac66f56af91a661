// The chaining pass on small drawings whose contours are known.
#include "konturhilfe.h"
#include "workbench/analysis/konturanalyse.h"

#include <vector>

namespace {

using Kette = Kontur;

std::vector<std::int32_t> reihe()
{
    std::vector<std::int32_t> r;
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
        r.push_back(reihenfolge[p]);
    return r;
}

TEST_F(Kette, LeereZeichnungBleibtUnberuehrt)
{
    konturanalyse(hauptlauf());
    EXPECT_TRUE(fake.labels.empty());
    EXPECT_EQ(fake.yields, 0);
}

TEST_F(Kette, VollkreisIstEineGeschlosseneKontur)
{
    bogen(5, 5, 2, 0, 360);
    markcount = 7;
    konturanalyse(hauptlauf());
    EXPECT_EQ(bogtag[0], 0);
    EXPECT_EQ(reihenfolge[0], bogencode);
    EXPECT_EQ(markcount, 0);
    EXPECT_EQ(fake.text(hauptfenster, 20), "");
    EXPECT_EQ(fake.labels.front().text, "Contour analysis....");
}

// Three arms from (0, 0); each arm of `teile` lines drawn outwards.
void stern(int teile)
{
    const double richtung[3][2] = {{1, 0}, {0, 1}, {-1, -1}};
    for (auto& r : richtung)
        for (int k = 0; k < teile; ++k)
            neuelinie(r[0] * k, r[1] * k, r[0] * (k + 1), r[1] * (k + 1), 0);
}

TEST_F(Kette, VerzweigungBeendetDieKetten)
{
    struct Fall {
        int teile;
        std::vector<std::int32_t> nummern;  // contour number of each arm
    };
    for (const Fall& f : {Fall{1, {0, 1, 2}}, Fall{2, {0, 2, 4}}}) {
        SCOPED_TRACE(f.teile);
        analyseleeren();
        fake.checks[1] = 1;
        stern(f.teile);
        konturanalyse(hauptlauf());
        ASSERT_EQ(knotcount, 3);
        for (int k = 0; k < 3; ++k) {
            EXPECT_EQ(knotx[k], 0);
            EXPECT_EQ(knoty[k], 0);
        }
        for (int a = 0; a < 3; ++a)
            for (int k = 0; k < f.teile; ++k)
                EXPECT_EQ(lintag[a * f.teile + k], f.nummern[a]) << a << " " << k;
    }
}

TEST_F(Kette, OffenerZugMitWechselndenRichtungen)
{
    for (int k = 0; k < 9; ++k)
        if (k % 2)
            linie(k + 1, 0.5 * (k % 3), k, 0.5 * ((k + 2) % 3));
        else
            linie(k, 0.5 * ((k + 2) % 3), k + 1, 0.5 * (k % 3));
    konturanalyse(hauptlauf());
    const auto r = reihe();
    ASSERT_EQ(r.size(), 9u);
    for (int k = 0; k < 9; ++k)
        EXPECT_EQ(lintag[k], 0);
    for (std::size_t p = 1; p < r.size(); ++p) {
        EXPECT_EQ(linx1[r[p]], linx2[r[p - 1]]);
        EXPECT_EQ(liny1[r[p]], liny2[r[p - 1]]);
    }
}

TEST_F(Kette, BogenAmEndeErreichtBleibtGespeichert)
{
    // Line to (2, 0), the arc's end point; the walk goes on from its start (0, 2).
    linie(5, 0, 2, 0);
    bogen(0, 0, 2, 90, 360);
    linie(0, 2, -3, 2);
    konturanalyse(hauptlauf());
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{0, bogencode, 1}));
    EXPECT_EQ(boga1[0], 90);
    EXPECT_EQ(boga2[0], 360);
    EXPECT_EQ(linx1[1], 0);
    EXPECT_EQ(liny1[1], 2);
}

TEST_F(Kette, GleicheEntfernungLinieVorBogenNiedrigerIndexZuerst)
{
    // From (0, 0) three elements start at (1, 0): line 1, line 2, arc 0.
    linie(0, 0, 1, 0);
    linie(1, 0, 1, 5);
    linie(1, 0, 4, 0);
    bogen(1, 1, 1, 270, 0);
    konturanalyse(hauptlauf());
    EXPECT_EQ(reihenfolge[0], 0);
    EXPECT_EQ(reihenfolge[1], 1);
    EXPECT_EQ(lintag[1], 0);
    EXPECT_EQ(lintag[2], 1);
}

TEST_F(Kette, LinieWirdBeimBestenEndpunktGewendetAuchWennSieVerliert)
{
    // From (1, 0) line 1 ends 5e-5 away and is turned; line 2 starts closer
    // and wins. Lines 1 and 3 then close a loop that starts at line 1's new
    // start point, so line 3 keeps its direction.
    linie(0, 0, 1, 0);
    linie(2, 1, 1.00005, 0);
    linie(1.00001, 0, 3, 3);
    linie(2, 1, 1.00005, 0);
    konturanalyse(hauptlauf());
    EXPECT_EQ(reihe(), (std::vector<std::int32_t>{0, 2, 1, 3}));
    EXPECT_EQ(linx1[1], 1.00005);
    EXPECT_EQ(linx2[1], 2);
    EXPECT_EQ(linx1[3], 2);
    EXPECT_EQ(linx2[3], 1.00005);
    EXPECT_EQ(lintag[1], 1);
    EXPECT_EQ(lintag[3], 1);
}

TEST_F(Kette, VolleTabellenWerdenZuEndeGegangen)
{
    // Every element a chain of its own: 1,149,998 chains, each numbered on
    // past 32,000, and every element placed.
    for (std::int32_t i = 0; i < maxlinien; ++i)
        linie(3.0 * (i % 1000), 3.0 * (i / 1000), 3.0 * (i % 1000) + 1, 3.0 * (i / 1000));
    for (std::int32_t j = 0; j < maxboegen; ++j)
        bogen(3.0 * (j % 1000) + 1.5, -3.0 * (j / 1000) - 3, 1, 0, 360);
    ASSERT_EQ(anzlinien + anzboegen, 1149998);
    konturanalyse(hauptlauf());
    EXPECT_EQ(fake.text(hauptfenster, 20), "");
    std::vector<char> gesehen(std::size_t(maxlinien + maxboegen), 0);
    for (std::int32_t p = 0; p < maxlinien + maxboegen; ++p) {
        const std::int32_t c = reihenfolge[p];
        const std::int32_t k = c >= bogencode ? maxlinien + c - bogencode : c;
        ASSERT_EQ(gesehen[std::size_t(k)]++, 0);
        ASSERT_EQ(c >= bogencode ? bogtag[c - bogencode] : lintag[c], p);
    }
}

}  // namespace
