// The corner check on small drawings whose answer is known: the sort's walk
// and the markers of the three scans.
#include "eckenhilfe.h"
#include "workbench/analysis/ecken.h"
#include "workbench/model/konstanten.h"

#include <cmath>
#include <set>

namespace {

void pruefung(const Lauf& lauf)
{
    sortiere(lauf);
    markcount = 0;
    eckscans(lauf);
}

// Every live element once in the order list.
void erwartevollstaendig()
{
    std::set<std::int32_t> codes;
    for (std::int32_t p = 0; p < anzlinien + anzboegen; ++p)
        codes.insert(reihenfolge[p]);
    EXPECT_EQ(std::int32_t(codes.size()), anzlinien + anzboegen);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        EXPECT_TRUE(codes.count(i));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        EXPECT_TRUE(codes.count(bogencode + j));
}

TEST_F(Ecken, QuadratGibtVierEckenZuNeunzigGrad)
{
    // Drawn with alternating directions: the sort turns two lines.
    linie(0, 0, 1, 0);
    linie(1, 1, 1, 0);
    linie(1, 1, 0, 1);
    linie(0, 0, 0, 1);
    pruefung(testlauf());
    ASSERT_EQ(markcount, 4);
    for (std::int32_t m = 0; m < 4; ++m)
        EXPECT_NEAR(markangle[m], 90, 1e-9);
    for (std::int32_t p = 0; p < 4; ++p) {
        const std::int32_t a = reihenfolge[p], b = reihenfolge[(p + 1) % 4];
        EXPECT_EQ(linx2[a], linx1[b]);
        EXPECT_EQ(liny2[a], liny1[b]);
        EXPECT_EQ(lintag[a], 0);
    }
}

struct Knickfall {
    double grad;
    std::int32_t marken;
};

TEST_F(Ecken, SchwelleLiegtBeiNullKommaZwoelfGrad)
{
    for (const Knickfall f : {Knickfall{0, 0}, {0.1, 0}, {0.13, 1}, {30, 1}, {179, 1}}) {
        analyseleeren();
        const double w = f.grad * gradinrad;
        linie(-1, 0, 0, 0);
        linie(0, 0, std::cos(w), std::sin(w));
        pruefung(testlauf());
        ASSERT_EQ(markcount, f.marken) << f.grad;
        if (f.marken) {
            EXPECT_NEAR(markangle[0], 180 - f.grad, 1e-6);
            EXPECT_EQ(markx[0], 0);
            EXPECT_EQ(markelem[0], 0);
            EXPECT_EQ(marktype[0], 2);
        }
    }
}

TEST_F(Ecken, BogenAnBogenUndAnLinie)
{
    // Tangent arcs, then a line leaving the second arc's end at a right angle.
    bogen(0, 0, 1, 0, 90);
    bogen(0, 2, 1, 270, 360);
    linie(1, 2, 2, 2);
    pruefung(testlauf());
    ASSERT_EQ(markcount, 1);
    EXPECT_NEAR(markx[0], 1, 1e-12);
    EXPECT_NEAR(marky[0], 2, 1e-12);
    EXPECT_NEAR(markangle[0], 90, 1e-3);

    // An arc that turns back into the next one is no corner.
    analyseleeren();
    bogen(0, 0, 1, 0, 90);
    bogen(0, 0.5, 0.5, 0, 90);
    pruefung(testlauf());
    EXPECT_EQ(markcount, 0);
}

TEST_F(Ecken, VerschiedeneKonturenBeruehrenSichOhneMarke)
{
    linie(0, 0, 1, 0);
    linie(1, 0, 1, 1);
    lintag[0] = 0;
    lintag[1] = 1;
    eck3(testlauf());
    EXPECT_EQ(markcount, 0);
    lintag[1] = 0;
    eck3(testlauf());
    EXPECT_EQ(markcount, 1);
}

TEST_F(Ecken, OffenesEndeAmBogenendeWirdRueckwaertsGelaufen)
{
    bogen(0, 0, 1, 0, 90);     // its end (0, 1) is the open end
    bogen(2, 0, 1, 180, 270);  // starts where the first starts
    sortiere(testlauf());
    EXPECT_EQ(reihenfolge[0], bogencode);
    EXPECT_EQ(reihenfolge[1], bogencode + 1);
    EXPECT_EQ(bogtag[0], 0);
    EXPECT_EQ(bogtag[1], 0);
    EXPECT_EQ(boga1[0], 0);
    EXPECT_EQ(boga2[0], 90);
    markcount = 0;
    eckscans(testlauf());
    EXPECT_EQ(markcount, 0);  // tangent at the shared start
}

TEST_F(Ecken, AmAbzweigGehtEsGeradeaus)
{
    linie(0, 0, 1, 0);
    linie(1, 0, 1, 1);  // branch, lower index
    linie(1, 0, 2, 0);  // straight on
    sortiere(testlauf());
    EXPECT_EQ(reihenfolge[0], 0);
    EXPECT_EQ(reihenfolge[1], 2);
    EXPECT_EQ(reihenfolge[2], 1);
    EXPECT_EQ(lintag[1], 1);
    EXPECT_EQ(linx1[1], 1);  // walked from its open end: turned
    EXPECT_EQ(liny1[1], 1);
}

TEST_F(Ecken, GeradeausAuchUeberNullGrad)
{
    // Heading just below 0 degrees; straight on lies just above it, the
    // sharp turn numerically nearer to the unfolded heading.
    linie(0, 0.001, 1, 0);
    linie(1, 0, 0.8, -1);   // sharp turn, lower index
    linie(1, 0, 2, 0.001);  // straight on across 0
    sortiere(testlauf());
    EXPECT_EQ(reihenfolge[1], 2);
    EXPECT_EQ(reihenfolge[2], 1);
}

TEST_F(Ecken, GegenlinieVerliertUndBehaeltIhreRichtung)
{
    linie(0, 0, 1, 0);
    linie(1, 1, 1, 0);  // met at its end, loses
    linie(1, 0, 2, 0);
    sortiere(testlauf());
    EXPECT_EQ(reihenfolge[1], 2);
    // Walked later from its open start, so never turned.
    EXPECT_EQ(liny1[1], 1);
}

TEST_F(Ecken, KonturnummernUeberZweiunddreissigtausend)
{
    for (int k = 0; k < 32005; ++k)
        linie(3.0 * k, 0, 3.0 * k + 1, 0);
    sortiere(testlauf());
    EXPECT_EQ(lintag[32004], 32004);
    EXPECT_EQ(reihenfolge[32004], 32004);
}

TEST_F(Ecken, StopImSortierenLaesstJedesElementEinmalInDerListe)
{
    for (int k = 0; k < 300; ++k)
        linie(k, 0, k + 1, 0);
    linie(0, 5, 1, 5);
    form = hauptfenster;
    fake.beiyield = [&] {
        if (fake.text(hauptfenster, 20) == ">Sortiere< Elemente:  101")
            stopflag = 1;  // after 100 steps of the first chain
    };
    sortiere(testlauf());
    EXPECT_EQ(reihenfolge[100], 100);
    EXPECT_EQ(reihenfolge[101], 101);  // not placed: by code
    erwartevollstaendig();
    EXPECT_EQ(lintag[100], 0);
    EXPECT_EQ(lintag[101], -1);
    EXPECT_EQ(lintag[300], -1);
}

TEST_F(Ecken, SchrittgrenzeEndetStillMitVollerListe)
{
    for (int k = 0; k < 50; ++k)
        linie(k, 0, k + 1, 0);
    sortiere(testlauf(), 10);
    erwartevollstaendig();
    EXPECT_EQ(lintag[10], 0);
    EXPECT_EQ(lintag[11], -1);
}

TEST_F(Ecken, StopInEinemScanLeertDieMarkenliste)
{
    for (int k = 0; k < 250; ++k) {
        linie(4.0 * k, 0, 4.0 * k + 1, 0);
        linie(4.0 * k + 1, 0, 4.0 * k + 1, 1);
    }
    sortiere(testlauf());
    markcount = 0;
    form = hauptfenster;
    int n = 0;
    fake.beiyield = [&] {
        if (++n == 3)
            stopflag = 1;
    };
    eckscans(testlauf());
    EXPECT_EQ(markcount, 0);
    EXPECT_EQ(fake.text(hauptfenster, 20), "Scanne Linie <> Linie........");
}
}  // namespace
