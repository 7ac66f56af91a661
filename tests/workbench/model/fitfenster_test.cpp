// Extents and the fitted view.
#include "modellhilfe.h"

#include "workbench/model/helfer.h"

#include <cmath>

namespace {
using Fitfenster = Modell;
}

TEST_F(Fitfenster, LeereZeichnungLaesstAllesStehen)
{
    double a = 1, b = 2, c = 3, d = 4;
    viewxmin = 7;
    fitfenster(a, b, c, d, 0);
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 2);
    EXPECT_EQ(c, 3);
    EXPECT_EQ(d, 4);
    EXPECT_EQ(viewxmin, 7);
}

TEST_F(Fitfenster, EinpassenEinerLinie)
{
    neuelinie(0, 0, 100, 0, 0);
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    EXPECT_NEAR(xmin, -29.99999998, 1e-9);
    EXPECT_EQ(ymin, -60);
    EXPECT_NEAR(xmax, 129.99999998, 1e-9);
    EXPECT_EQ(ymax, 60);
    EXPECT_EQ(viewxmin, 0);  // set to 0 for the caller to store
    EXPECT_EQ(viewxmax, 0);
    EXPECT_EQ(viewymax, 0);
}

TEST_F(Fitfenster, EinpassenEinesPunkts)
{
    neuelinie(5, 5, 5, 5, 0);
    neuelinie(5, 5, 5, 5, 0);
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    EXPECT_NEAR(xmin, -506.999999872, 1e-9);
    EXPECT_EQ(ymin, -379);
    EXPECT_NEAR(xmax, 516.999999872, 1e-9);
    EXPECT_EQ(ymax, 389);
}

TEST_F(Fitfenster, Option73NurLinienOption1NormiertBoegen)
{
    neuerbogen(0, 0, 1, 370, -10, 0);
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 73);
    EXPECT_EQ(xmin, 1e50);
    EXPECT_EQ(ymin, 1e50);
    EXPECT_EQ(xmax, -1e50);
    EXPECT_EQ(ymax, -1e50);
    EXPECT_EQ(boga1[0], 370);
    EXPECT_EQ(boga2[0], -10);

    viewxmin = 5;
    fitfenster(xmin, ymin, xmax, ymax, 1);
    EXPECT_EQ(boga1[0], 10);
    EXPECT_EQ(boga2[0], 350);
    EXPECT_NEAR(xmax, std::cos(10 * 0.0174532925199433), 1e-15);  // 10 ... 350 passes 180
    EXPECT_EQ(xmin, -1);
    EXPECT_EQ(ymin, -1);
    EXPECT_EQ(ymax, 1);
    EXPECT_EQ(viewxmin, 5);  // the view is not touched
}

TEST_F(Fitfenster, RiesigeWinkelEnden)
{
    neuerbogen(0, 0, 1, 1e300, -1e300, 0);
    neuerbogen(0, 0, 1, 360, 720, 0);
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 1);
    EXPECT_GE(boga1[0], 0);
    EXPECT_LE(boga1[0], 360);
    EXPECT_GE(boga2[0], 0);
    EXPECT_LE(boga2[0], 360);
    EXPECT_EQ(boga1[1], 360);
    EXPECT_EQ(boga2[1], 360);
}

// A drawing finer than the doubles at its place can tell apart gave a view
// of width 0, which is never drawn and which no zoom out widens: it gets the
// narrowest view the paint draws in, about the drawing.
TEST_F(Fitfenster, BreiteNullWirdKleinsteGezeichneteSicht)
{
    struct Fall {
        const char* name;
        double x1, y1, x2, y2;
    } faelle[] = {
        {"kleinste Zahl", 0, 0, 0, 4.9406564584124654e-324},
        {"weit draußen", 1e15, 0, 1e15, 1e-3},
        {"sehr weit draußen", 1e17, 5, 1e17, 5 + 1e-3},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        anzlinien = anzboegen = 0;
        neuelinie(f.x1, f.y1, f.x2, f.y2, 0);
        double xmin, ymin, xmax, ymax;
        fitfenster(xmin, ymin, xmax, ymax, 0);
        EXPECT_GE(xmax - xmin, 0.01);
        EXPECT_LE(xmax - xmin, 200000);
        EXPECT_GT(ymax - ymin, 0);
        EXPECT_LE(xmin, f.x1);
        EXPECT_GE(xmax, f.x2);
        EXPECT_LE(ymin, f.y1);
        EXPECT_GE(ymax, f.y2);
    }
    // Merely narrower than the paint draws: the plain fitted view, which
    // the zoom out widens.
    anzlinien = 0;
    neuelinie(0, 0, 1e-6, 0, 0);
    double xmin, ymin, xmax, ymax;
    fitfenster(xmin, ymin, xmax, ymax, 0);
    const double w = 1e-6 + 2 * (1e-6 * 0.1);
    EXPECT_DOUBLE_EQ(xmax - xmin, w * 1.333333333);
    EXPECT_LT(xmax - xmin, 0.01);
}
