// Open ends and branch points on small drawings.
#include "konturhilfe.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/offeneenden.h"

namespace {

using Enden = Kontur;

// A zero-length line finds no partner for either end, since only other elements count, so its one
// point gets both a start mark (type 1) and an end mark (type 2).
TEST_F(Enden, NullLangeLinieHatZweiOffeneEnden)
{
    linie(3, 4, 3, 4);
    offeneenden(testlauf(), 1);
    ASSERT_EQ(markcount, 2);
    EXPECT_EQ(markelem[0], 0);
    EXPECT_EQ(marktype[0], 1);
    EXPECT_EQ(marktype[1], 2);
    EXPECT_EQ(markx[1], 3);
    EXPECT_EQ(marky[1], 4);
}

// Mode 0 joins ends within 0.00001 and modes 1 and 2 within 0.0001. A gap of 0.00005 gives four
// open ends in mode 0 but two in modes 1 and 2, and a gap of 0.00011 stays open in mode 1.
TEST_F(Enden, AbstandNachModus)
{
    struct Fall {
        std::int16_t mode;
        double spalt;
        std::int32_t offen;
    };
    const Fall faelle[] = {{0, 0.00005, 4}, {1, 0.00005, 2}, {2, 0.00005, 2},
                           {0, 0.00001, 2}, {1, 0.0001, 2},  {1, 0.00011, 4}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.spalt);
        analyseleeren();
        linie(0, 0, 1, 0);
        linie(1 + f.spalt, 0, 2, 1);
        offeneenden(testlauf(), f.mode);
        EXPECT_EQ(markcount, f.offen);
    }
}

TEST_F(Enden, VollkreisUndBogenDurchNull)
{
    // The full circle's start and end coincide, so it has no open end; only the second arc is
    // marked, as code bogencode + 1.
    bogen(0, 0, 1, 0, 360);
    bogen(5, 0, 1, 300, 30);
    markcount = 2;  // appended behind what is there
    offeneenden(testlauf(), 2);
    ASSERT_EQ(markcount, 4);
    EXPECT_EQ(markelem[2], bogencode + 1);
    EXPECT_EQ(marktype[2], 1);
    EXPECT_EQ(marktype[3], 2);
}

TEST_F(Enden, StopLeertDieMarkerliste)
{
    for (int k = 0; k < 250; ++k)
        linie(10 * k, 0, 10 * k + 1, 0);
    form = hauptfenster;
    // A stop at the second yield must empty the marker list, while slot 20 keeps the long text of
    // the first pass.
    fake.beiyield = [&] {
        if (fake.yields == 2)
            stopflag = 1;
    };
    offeneenden(testlauf(), 1);
    EXPECT_EQ(markcount, 0);
    EXPECT_EQ(fake.text(hauptfenster, 20), "Scan Line........");
}

TEST_F(Enden, FortschrittImDialog)
{
    for (int k = 0; k < 101; ++k)
        linie(10 * k, 0, 10 * k + 1, 0);
    form = bogenform;
    offeneenden(testlauf(), 1);
    EXPECT_EQ(fake.text(bogenform, 3), "Preparation....");
    EXPECT_EQ(fake.text(bogenform, 4), "Element:");
    // The counter was last written at element 100, the last multiple of 100 among 101 lines.
    EXPECT_EQ(fake.text(bogenform, 5), " 100");
    EXPECT_EQ(markcount, 202);
}

TEST_F(Enden, KnotenJeTreffendesEnde)
{
    linie(0, 0, 1, 0);
    linie(0, 0, 0, 1);
    linie(-1, -1, 0.00005, 0);
    bogen(0, 0, 2, 0, 90);
    // Three ends meet at the origin, one of them 0.00005 off and inside the 0.0001 box. The arc
    // ends at (2,0) and (0,2) meet nothing.
    knotensuche(testlauf());
    ASSERT_EQ(knotcount, 3);
    EXPECT_EQ(knotx[2], 0.00005);
    std::int16_t flag = 0;
    double x = 0.0001, y = 0, d2 = 0.00000001;
    // (0.0001, 0) lies 0.00005 from the third branch point, and 2.5e-9 < 1e-8 gives a match. At
    // 0.00016 the nearest one is 0.00011 away, and 1.21e-8 gives no match.
    istknoten(x, y, flag, d2);
    EXPECT_EQ(flag, 1);
    x = 0.00016;
    istknoten(x, y, flag, d2);
    EXPECT_EQ(flag, 0);
}

TEST_F(Enden, Konturtoleranz)
{
    double t;
    // An empty drawing gives 1000000 × 0.25. The zero-length line is skipped, and length 4 gives
    // 1. Length 1e-8 gives 2.5e-9, which is raised to 0.0000001.
    konturtoleranz(t);
    EXPECT_EQ(t, 250000);
    linie(0, 0, 0, 0);
    linie(0, 0, 4, 0);
    konturtoleranz(t);
    EXPECT_EQ(t, 1);
    linie(0, 0, 1e-8, 0);
    konturtoleranz(t);
    EXPECT_EQ(t, 0.0000001);
}

TEST_F(Enden, ObergrenzenDerListen)
{
    // 550,001 separate lines have 1,100,002 open ends: the last one is
    // written to the slot behind the counted ones, and the scan ends there.
    for (std::int32_t i = 0; i < 550001; ++i)
        linie(2.0 * (i % 1000), 2.0 * (i / 1000), 2.0 * (i % 1000) + 1, 2.0 * (i / 1000));
    offeneenden(testlauf(), 1);
    EXPECT_EQ(markcount, offeneendenkap);
    EXPECT_EQ(markelem[offeneendenkap], 550000);
    EXPECT_EQ(marktype[offeneendenkap], 2);
    EXPECT_EQ(markx[offeneendenkap], 1);

    // 33,334 points where three lines meet give 100,002 branch points; those
    // past 100,000 go to the spare slot, uncounted.
    analyseleeren();
    // Points 4 apart keep each group's ends clear of its neighbours, so every meeting point gives
    // exactly three branch points, one per end.
    for (std::int32_t k = 0; k < 33334; ++k) {
        const double x = 4.0 * (k % 500), y = 4.0 * (k / 500);
        linie(x, y, x + 1, y);
        linie(x, y, x, y + 1);
        linie(x, y, x - 1, y - 1);
    }
    knotensuche(testlauf());
    EXPECT_EQ(knotcount, knotenmax);
    EXPECT_EQ(knotx[knotenmax], 4.0 * (33333 % 500));
    EXPECT_EQ(knoty[knotenmax], 4.0 * (33333 / 500));
}

}  // namespace
