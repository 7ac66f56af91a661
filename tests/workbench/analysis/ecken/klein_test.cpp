// Small-element markers and the figures of the analysis report.
#include "eckenhilfe.h"
#include "workbench/analysis/kleinelemente.h"
#include "workbench/model/konstanten.h"

#include <cmath>

namespace {

// One case: a label for failures, line or arc, its size, and whether a marker is expected and
// where.
struct Kleinfall {
    const char* name;
    bool bogen;
    double a, b;  // line: length along x; arc: start and end angle (radius 1)
    bool marke;
    double mx, my;
};

TEST_F(Ecken, KleineElementeAmMittelpunktMarkiert)
{
    // The 10–12 degree arc has its middle at 11 degrees, so on the unit circle its marker lies at
    // (cos m, sin m).
    const double m = 11 * gradinrad;
    // The 359–1 arc spans 2 degrees across 0, so its middle is at (1, 0); the zero-length line is
    // marked at the origin.
    for (const Kleinfall f : {Kleinfall{"0.0499", false, 0.0499, 0, true, 0.02495, 0},
                              {"0.05", false, 0.05, 0, false, 0, 0},
                              {"0.04999", false, 0.04999, 0, false, 0, 0},
                              {"null", false, 0, 0, true, 0, 0},
                              {"10-12", true, 10, 12, true, std::cos(m), std::sin(m)},
                              {"359-1", true, 359, 1, true, 1, 0},
                              {"10-15", true, 10, 15, false, 0, 0},
                              {"gleich", true, 10, 10, false, 0, 0}}) {
        analyseleeren();
        f.bogen ? bogen(0, 0, 1, f.a, f.b) : linie(0, 0, f.a, 0);
        markcount = 3;  // appended behind what the list holds
        kleinelemente();
        ASSERT_EQ(markcount, f.marke ? 4 : 3) << f.name;
        if (f.marke) {
            EXPECT_NEAR(markx[3], f.mx, 1e-12) << f.name;
            EXPECT_NEAR(marky[3], f.my, 1e-12) << f.name;
            // Lines are marked with their index, 0 here, and arcs with bogencode plus their index.
            EXPECT_EQ(markelem[3], f.bogen ? bogencode : 0) << f.name;
        }
    }
}

TEST_F(Ecken, KleineElementeInDerReihenfolge)
{
    linie(0, 0, 0.01, 0);
    bogen(5, 5, 0.001, 0, 90);
    linie(1, 1, 1.01, 1);
    ordnungneu();  // arcs first
    kleinelemente();
    ASSERT_EQ(markcount, 3);
    EXPECT_EQ(markelem[0], bogencode);
    EXPECT_EQ(markelem[1], 0);
    EXPECT_EQ(markelem[2], 1);
}

TEST_F(Ecken, AnalysezahlenJeArt)
{
    linie(0, 0, 0.123456, 0);
    linie(0, 0, 3, 4);
    Analysezahlen z = analysezahlen();
    EXPECT_TRUE(z.linien);
    EXPECT_FALSE(z.boegen);
    // The 3-4-5 line is 5 long, so the smallest is the first.
    EXPECT_EQ(z.kleinstelinie, 0.123456);

    bogen(0, 0, 2, 0, 90);
    bogen(0, 0, 0.5, 30, 30);  // equal angles: a full turn
    z = analysezahlen();
    EXPECT_TRUE(z.boegen);
    EXPECT_EQ(z.groessterradius, 2);
    EXPECT_EQ(z.kleinsterradius, 0.5);
    // Both arcs are π long: a quarter turn of radius 2 and a full turn of radius 0.5.
    EXPECT_NEAR(z.kleinsterbogen, 3.14159265358979, 1e-12);

    analyseleeren();
    bogen(0, 0, 1, 0, 90);
    z = analysezahlen();
    EXPECT_FALSE(z.linien);
}

}  // namespace
