// The tolerance band between the candidate and the reference set.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/pruefung.h"

namespace {

class Band : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        bandneu();
        kandlinien = kandboegen = reflinien = refboegen = 0;
    }
    static void kandlinie(double x1, double y1, double x2, double y2)
    {
        kandx1[kandlinien] = x1;
        kandy1[kandlinien] = y1;
        kandx2[kandlinien] = x2;
        kandy2[kandlinien] = y2;
        ++kandlinien;
    }
    static void reflinie(double x1, double y1, double x2, double y2)
    {
        refx1[reflinien] = x1;
        refy1[reflinien] = y1;
        refx2[reflinien] = x2;
        refy2[reflinien] = y2;
        ++reflinien;
    }
    static void kandbogen(double cx, double cy, double r, double a1, double a2)
    {
        kandcx[kandboegen] = cx;
        kandcy[kandboegen] = cy;
        kandr[kandboegen] = r;
        kanda1[kandboegen] = a1;
        kanda2[kandboegen] = a2;
        ++kandboegen;
    }
    static void refbogen(double cx, double cy, double r, double a1, double a2)
    {
        refcx[refboegen] = cx;
        refcy[refboegen] = cy;
        refr[refboegen] = r;
        refa1[refboegen] = a1;
        refa2[refboegen] = a2;
        ++refboegen;
    }
    static std::int16_t pruefe(double d)
    {
        std::int16_t ok = 7;
        bandpruefung(d, ok);
        return ok;
    }
};

TEST_F(Band, GleicheMengenBestehenMitJedemAbstandUeberNull)
{
    kandlinie(0, 0, 10, 3);
    reflinie(0, 0, 10, 3);
    kandbogen(5, 5, 4, 0.5, 2.5);
    refbogen(5, 5, 4, 0.5, 2.5);
    kandbogen(5, 5, 4, 5.5, 0.7);  // over 0
    refbogen(5, 5, 4, 5.5, 0.7);
    EXPECT_EQ(pruefe(0.001), 1);
    EXPECT_EQ(pruefe(1), 1);
    EXPECT_EQ(pruefe(0), 0);
}

TEST_F(Band, LeereReferenzLaesstJedenKandidatenDurchfallen)
{
    kandlinie(0, 0, 1, 0);
    EXPECT_EQ(pruefe(1), 0);
    kandlinien = 0;
    EXPECT_EQ(pruefe(1), 1);  // nothing to sample
}

TEST_F(Band, AbstandGenauDIstKeinTreffer)
{
    kandlinie(0, 0, 10, 0);
    reflinie(0, 0.5, 10, 0.5);
    EXPECT_EQ(pruefe(0.5), 0);
    EXPECT_EQ(pruefe(0.5000001), 1);
}

TEST_F(Band, NebenDemBandFaelltDurch)
{
    kandbogen(0, 0, 10, 0, 1);
    refbogen(0, 0, 10.3, 0, 1);
    EXPECT_EQ(pruefe(0.2), 0);
    EXPECT_EQ(pruefe(0.31), 1);
    // Only part of the span covered: the samples beyond it miss.
    refboegen = 0;
    refbogen(0, 0, 10, 0, 0.5);
    EXPECT_EQ(pruefe(0.2), 0);
}

TEST_F(Band, LinieDerLaengeNullWirdAmStartGeprueftUndDieNaechsteFolgt)
{
    kandlinie(3, 0, 3, 0);    // 120 probes at (3, 0), all on the reference
    reflinie(0, 0, 10, 0);
    EXPECT_EQ(pruefe(0.1), 1);
    kandlinie(0, 5, 10, 5);   // the next line is still sampled
    EXPECT_EQ(pruefe(0.1), 0);
}

TEST_F(Band, BogenOhneSweepBeendetDieGanzePruefung)
{
    refbogen(0, 0, 5, 0, 3);
    kandbogen(0, 0, 5, 1, 1);   // 130 probes at angle 1, then the check ends with ok 1
    kandbogen(50, 50, 5, 0, 3); // never sampled
    EXPECT_EQ(pruefe(0.1), 1);
    kandlinie(50, 50, 60, 50);  // lines come first and still fail
    EXPECT_EQ(pruefe(0.1), 0);
}

TEST_F(Band, StartKnappUnterZweiPiZaehltAbNull)
{
    // Sampled from 0 to 0.02; read as wrapping from 6.2825 it would probe
    // angles the reference does not cover.
    refbogen(0, 0, 5, 0, 0.02);
    kandbogen(0, 0, 5, 6.2825, 0.02);
    EXPECT_EQ(pruefe(0.01), 1);
    kandboegen = 0;
    kandbogen(0, 0, 5, 6.28, 0.02);  // 0.0032 below 2 pi: wraps
    EXPECT_EQ(pruefe(0.01), 0);
}

TEST_F(Band, TrefferAufReferenzBogenUeberNull)
{
    kandlinie(10, -1, 10, 1);      // a short line across +x
    refbogen(0, 0, 10, 6.0, 0.3);  // the reference arc passes 0 there
    EXPECT_EQ(pruefe(0.1), 1);
}

}  // namespace
