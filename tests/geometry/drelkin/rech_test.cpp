// Circle through three points and the best arc for a direction.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

struct Kreisbogen {
    double cx = frei, cy = frei, s = frei, e = frei, r = frei;
};

// The point between comes last, after the outputs.
Kreisbogen durch(double x1, double y1, double x2, double y2, double x3, double y3)
{
    Kreisbogen k;
    rech(&x1, &y1, &x2, &y2, &k.cx, &k.cy, &k.s, &k.e, &k.r, &x3, &y3);
    return k;
}

void erwarte(const Kreisbogen& k, double cx, double cy, double r, double s, double e)
{
    EXPECT_NEAR(k.cx, cx, 1e-12);
    EXPECT_NEAR(k.cy, cy, 1e-12);
    EXPECT_NEAR(k.r, r, 1e-12);
    EXPECT_NEAR(k.s, s, 1e-12);
    EXPECT_NEAR(k.e, e, 1e-12);
}

TEST(Rech, HalfCircles)
{
    // Counter-clockwise through P3: no exchange.
    erwarte(durch(1, 0, -1, 0, 0, 1), 0, 0, 1, 0, pi);
    // Through (0, -1): the arc from pi counter-clockwise to 0.
    erwarte(durch(1, 0, -1, 0, 0, -1), 0, 0, 1, pi, 0);
}

TEST(Rech, EqualHeightIsSolvedOnItsSide)
{
    double x1 = 0, y1 = 0, x2 = 2, y2 = 0, x3 = 1, y3 = 1;
    Kreisbogen k;
    rech(&x1, &y1, &x2, &y2, &k.cx, &k.cy, &k.s, &k.e, &k.r, &x3, &y3);
    erwarte(k, 1, 0, 1, 0, pi);
    EXPECT_EQ(x1, 0);
    EXPECT_EQ(y1, 0);
    EXPECT_EQ(x2, 2);
    EXPECT_EQ(y2, 0);
    EXPECT_EQ(x3, 1);
    EXPECT_EQ(y3, 1);
}

TEST(Rech, SameArcWhicheverEndComesFirst)
{
    // Circle (2, 3, 5); P1 at 0.3, P3 at 1.0, P2 at 2.0 radians.
    const auto bei = [](double w, double& x, double& y) {
        x = 2 + 5 * std::cos(w);
        y = 3 + 5 * std::sin(w);
    };
    double ax, ay, mx, my, bx, by;
    bei(0.3, ax, ay);
    bei(1.0, mx, my);
    bei(2.0, bx, by);
    erwarte(durch(ax, ay, bx, by, mx, my), 2, 3, 5, 0.3, 2.0);
    erwarte(durch(bx, by, ax, ay, mx, my), 2, 3, 5, 0.3, 2.0);
}

TEST(Rech, NoCircleGivesAZeroCircleAtP3)
{
    struct Fall {
        const char* name;
        double x1, y1, x2, y2, x3, y3;
    } const faelle[] = {
        {"slanted line", 0, 0, 2, 2, 1, 1},
        {"horizontal line", 0, 0, 2, 0, 5, 0},
        {"vertical line", 3, 0, 3, 4, 3, 9},
        {"P1 = P2", 1, 1, 1, 1, 3, 0},
        {"P3 = P1", 1, 1, 4, 2, 1, 1},
    };
    for (const auto& f : faelle) {
        const Kreisbogen k = durch(f.x1, f.y1, f.x2, f.y2, f.x3, f.y3);
        EXPECT_EQ(k.cx, f.x3) << f.name;
        EXPECT_EQ(k.cy, f.y3) << f.name;
        EXPECT_EQ(k.r, 0) << f.name;
        EXPECT_EQ(k.s, 0) << f.name;
        EXPECT_EQ(k.e, 0) << f.name;
    }
}

TEST(Rech, NearlyStraightGivesAHugeButTrueCircle)
{
    const Kreisbogen k = durch(0, 0, 2, 0, 1, 0.001);
    EXPECT_NEAR(k.r, 500.0005, 1e-6);
    EXPECT_NEAR(k.cx, 1, 1e-9);
}

struct Vergleich {
    double cx = frei, cy = frei, r = frei, s = frei, e = frei;
};

Vergleich bester(double ax, double ay, double mx, double my, double bx, double by, double dir)
{
    Vergleich v;
    comparer(&ax, &ay, &mx, &my, &bx, &by, &dir, &v.cx, &v.cy, &v.r, &v.s, &v.e);
    return v;
}

TEST(Comparer, FindsTheCircleWhoseRadiusAtAMatches)
{
    // A, B and M on the circle (0, 0, 5): the radius at A lies along +x.
    const double m = 5 / std::sqrt(2.0);
    for (double dir : {0.0, pi, 2 * pi}) {  // compared as an undirected line
        const Vergleich v = bester(5, 0, m, m, 0, 5, dir);
        EXPECT_NEAR(v.cx, 0, 1e-9);
        EXPECT_NEAR(v.cy, 0, 1e-9);
        EXPECT_NEAR(v.r, 5, 1e-9);
        EXPECT_NEAR(std::remainder(v.s, 2 * pi), 0, 1e-9);  // 0 or 2pi
        EXPECT_NEAR(v.e, pi / 2, 1e-9);
    }
}

TEST(Comparer, NoTrialNearTheDirectionTakesTheLastTrial)
{
    const double m = 5 / std::sqrt(2.0);
    const Vergleich v = bester(5, 0, m, m, 0, 5, pi / 2);
    // Still an arc through A and B, but not the circle through M.
    EXPECT_NEAR(abstand(v.cx, v.cy, 5, 0), v.r, 1e-9);
    EXPECT_NEAR(abstand(v.cx, v.cy, 0, 5), v.r, 1e-9);
    EXPECT_GT(std::fabs(v.r - 5), 0.01);
}

TEST(Comparer, MAboveAAtARightAngle)
{
    // w0 = 0: every trial lies at M, so the result is the circle through A, M, B.
    const Vergleich v = bester(0, 0, 0, 5, 10, 0, 0.3);
    EXPECT_NEAR(v.cx, 5, 1e-6);
    EXPECT_NEAR(v.cy, 2.5, 1e-6);
    EXPECT_NEAR(v.r, std::sqrt(31.25), 1e-6);
}

}  // namespace
