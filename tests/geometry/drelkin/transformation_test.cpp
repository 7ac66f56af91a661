// Scaling and rotating lines and arcs.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

// Arc record the helpers take by value and hand back changed: centre cx, cy, radius r, and angles
// a1 to a2, which the cases below read as running counter-clockwise.
struct Bogen {
    double cx, cy, r, a1, a2;
};

// kskalieren takes the radius first.
Bogen skaliert(Bogen b, double px, double py, double fx, double fy)
{
    // px, py, fx and fy are this function's own copies, so whatever kskalieren writes through
    // their pointers never reaches the caller.
    kskalieren(&px, &py, &fx, &fy, &b.r, &b.cx, &b.cy, &b.a1, &b.a2);
    return b;
}

Bogen gedreht(Bogen b, double px, double py, double w)
{
    // Unlike kskalieren, drehkreis takes the centre before the radius.
    drehkreis(&px, &py, &w, &b.cx, &b.cy, &b.r, &b.a1, &b.a2);
    return b;
}

// Every field is compared with the same tolerance, 1e-12 unless a test gives its own.
void erwarte(const Bogen& ist, const Bogen& soll, double tol = 1e-12)
{
    EXPECT_NEAR(ist.cx, soll.cx, tol);
    EXPECT_NEAR(ist.cy, soll.cy, tol);
    EXPECT_NEAR(ist.r, soll.r, tol);
    EXPECT_NEAR(ist.a1, soll.a1, tol);
    EXPECT_NEAR(ist.a2, soll.a2, tol);
}

TEST(Lskalieren, BothEndPointsAboutThePivot)
{
    double px = 1, py = 2, fx = 2, fy = -1;
    double x1 = 2, y1 = 3, x2 = 4, y2 = 6;
    // Each coordinate becomes pivot + factor * (coordinate - pivot): x1 = 1 + 2 * (2 - 1) = 3, y1
    // = 2 - (3 - 2) = 1, x2 = 1 + 2 * 3 = 7, y2 = 2 - 4 = -2.
    lskalieren(&px, &py, &fx, &fy, &x1, &y1, &x2, &y2);
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 1);
    EXPECT_EQ(x2, 7);
    EXPECT_EQ(y2, -2);
}

// A mirror reverses the direction of travel, so the mirrored start and end angles are exchanged to
// keep the arc counter-clockwise.
TEST(Kskalieren, MirroringKeepsTheArcCounterClockwise)
{
    // Quarter arc 0 .. pi/2 mirrored in x about its centre: pi/2 .. pi.
    erwarte(skaliert({5, 5, 2, 0, pi / 2}, 5, 5, -1, 1), {5, 5, 2, pi / 2, pi});
    // An arc through 0 (1.5pi .. pi/2) mirrored in x passes pi instead.
    erwarte(skaliert({0, 0, 1, 1.5 * pi, pi / 2}, 0, 0, -1, 1), {0, 0, 1, pi / 2, 1.5 * pi});
    // Mirrored in y: the quarter arc becomes 1.5pi .. 0.
    erwarte(skaliert({0, 0, 1, 0, pi / 2}, 0, 0, 1, -1), {0, 0, 1, 1.5 * pi, 0});
}

TEST(Kskalieren, UniformScalingAndRadiusFromFx)
{
    // A uniform factor of 2 about the origin doubles the centre and the radius and leaves both
    // angles as they were.
    erwarte(skaliert({1, 2, 3, 0.5, 2.0}, 0, 0, 2, 2), {2, 4, 6, 0.5, 2.0});
    // The radius follows |fx| only.
    const Bogen b = skaliert({0, 0, 1, 0.25, 1.0}, 0, 0, -3, 3);
    // Only the radius is checked here; with fx -3 and fy 3 it must be 3.
    EXPECT_DOUBLE_EQ(b.r, 3);
}

TEST(Kskalieren, FullCircleStaysFull)
{
    // 0 to 2pi must stay 0 to 2pi, and the mirrored case must not swap it into 2pi to 0.
    erwarte(skaliert({1, 1, 2, 0, 2 * pi}, 0, 0, 2, 2), {2, 2, 4, 0, 2 * pi});
    erwarte(skaliert({1, 1, 2, 0, 2 * pi}, 0, 0, -1, 1), {-1, 1, 2, 0, 2 * pi});
}

TEST(Drehlinie, RotatesBothEnds)
{
    // cos(pi/2) is not exactly zero in floating point, so the rotated x values are only near 0,
    // within 1e-15.
    double px = 0, py = 0, w = pi / 2, x1 = 1, y1 = 0, x2 = 2, y2 = 0;
    drehlinie(&px, &py, &w, &x1, &y1, &x2, &y2);
    EXPECT_NEAR(x1, 0, 1e-15);
    EXPECT_NEAR(y1, 1, 1e-15);
    EXPECT_NEAR(x2, 0, 1e-15);
    EXPECT_NEAR(y2, 2, 1e-15);
}

TEST(Drehlinie, PointAtThePivotStaysThere)
{
    double px = 3, py = 4, w = pi / 2, x1 = 3, y1 = 4, x2 = 4, y2 = 4;
    drehlinie(&px, &py, &w, &x1, &y1, &x2, &y2);
    // The start point lies on the pivot, so its offset is zero and it must come back exactly.
    EXPECT_EQ(x1, 3);
    EXPECT_EQ(y1, 4);
    EXPECT_NEAR(x2, 3, 1e-15);
    EXPECT_NEAR(y2, 5, 1e-15);
}

TEST(Drehkreis, OrdinaryArc)
{
    // A rotation by pi moves the centre (2, 0) to (-2, 0) and adds pi to both angles: 0..pi/2
    // becomes pi..1.5pi.
    erwarte(gedreht({2, 0, 1, 0, pi / 2}, 0, 0, pi), {-2, 0, 1, pi, 1.5 * pi});
}

TEST(Drehkreis, FullCircleComesBackFull)
{
    const Bogen b = gedreht({2, 0, 1, 0, 2 * pi}, 0, 0, pi / 2);
    erwarte(b, {0, 2, 1, 0, 2 * pi});
    // Exact checks: the full circle is not shifted to pi/2..2.5pi.
    EXPECT_EQ(b.a1, 0);
    EXPECT_EQ(b.a2, 2 * pi);
}

TEST(Drehkreis, NearlyFullArcIsOrdinary)
{
    // 0.0011 is beyond the full-circle tolerance 0.001.
    const Bogen b = gedreht({0, 0, 1, 0.0011, 2 * pi}, 0, 0, pi / 2);
    // a1 moves to 0.0011 + pi/2, and a2 at 2pi + pi/2 comes back as pi/2.
    EXPECT_NEAR(b.a1, 0.0011 + pi / 2, 1e-12);
    EXPECT_NEAR(b.a2, pi / 2, 1e-12);
}

}  // namespace
