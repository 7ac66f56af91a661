// Fillet between two lines that start at one corner.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

#include <string>

using namespace pruef;

namespace {

struct Linie {
    double x1, y1, x2, y2;
};

// Holds both lines after the call, the fillet centre, the start and end angles, and the corner
// angle ang. err starts at 7 so the tests see whether it is written.
struct Rundung {
    Linie a, b;
    double cx = frei, cy = frei, s = frei, e = frei, ang = frei;
    I err = 7;
};

// Both lines start at the shared corner (x1, y1). r is the fillet radius. A non-zero onlyangle
// asks for ang alone.
Rundung runde(Linie a, Linie b, double r, I onlyangle = 0)
{
    Rundung e{a, b};
    drelkin_roundl(&e.a.x1, &e.a.y1, &e.a.x2, &e.a.y2, &e.b.x1, &e.b.y1, &e.b.x2, &e.b.y2, &r,
                   &e.cx, &e.cy, &e.s, &e.e, &e.err, &e.ang, &onlyangle);
    return e;
}

// The tolerance defaults to 0, which demands exact equality.
void gleich(const Linie& ist, const Linie& soll, double tol = 0)
{
    EXPECT_NEAR(ist.x1, soll.x1, tol);
    EXPECT_NEAR(ist.y1, soll.y1, tol);
    EXPECT_NEAR(ist.x2, soll.x2, tol);
    EXPECT_NEAR(ist.y2, soll.y2, tol);
}

const Linie ostwaerts{0, 0, 10, 0}, nordwaerts{0, 0, 0, 10};

// For a right angle and r = 1, the centre is (1, 1) and the tangent points are (1, 0) and (0, 1).
// Each line is trimmed to start there. The arc runs from pi to 1.5pi but is built with the short
// pikurz, so s and e only match that value.
TEST(Roundl, RightAngle)
{
    const Rundung r = runde(ostwaerts, nordwaerts, 1);
    EXPECT_EQ(r.err, 0);
    EXPECT_NEAR(r.cx, 1, 1e-15);
    EXPECT_NEAR(r.cy, 1, 1e-15);
    EXPECT_DOUBLE_EQ(r.ang, pi / 2);
    EXPECT_NEAR(r.s, pikurz, 1e-9);
    EXPECT_NEAR(r.e, 1.5 * pikurz, 1e-15);
    gleich(r.a, {1, 0, 10, 0}, 1e-15);
    gleich(r.b, {0, 1, 0, 10}, 1e-15);
}

TEST(Roundl, OtherSlotOrderGivesTheSameFillet)
{
    const Rundung r = runde(nordwaerts, ostwaerts, 1);
    EXPECT_EQ(r.err, 0);
    EXPECT_NEAR(r.cx, 1, 1e-15);
    EXPECT_NEAR(r.cy, 1, 1e-15);
    EXPECT_NEAR(r.s, pikurz, 1e-9);
    EXPECT_NEAR(r.e, 1.5 * pikurz, 1e-15);
    gleich(r.a, {0, 1, 0, 10}, 1e-15);  // each trimmed line in its own slots
    gleich(r.b, {1, 0, 10, 0}, 1e-15);
}

// East is 0 and south is 1.5pi, so the directions differ by more than pi and the lines are taken
// the other way round. The fillet sits at (1, -1) and runs from pi/2 to pi whichever slot holds
// which line.
TEST(Roundl, ReflexOrderOfDirections)
{
    // wB - wA = 1.5pi: the lines are taken the other way round.
    for (bool vertauscht : {false, true}) {
        const Linie a{0, 0, 10, 0}, b{0, 0, 0, -10};
        const Rundung r = vertauscht ? runde(b, a, 1) : runde(a, b, 1);
        EXPECT_EQ(r.err, 0);
        // ang = 2pi - 1.5pi mixes the two values of pi.
        EXPECT_NEAR(r.cx, 1, 1e-8);
        EXPECT_NEAR(r.cy, -1, 1e-8);
        EXPECT_NEAR(r.ang, pi / 2, 1e-9);
        EXPECT_NEAR(r.s, pi / 2, 1e-9);
        EXPECT_NEAR(r.e, pi, 1e-9);
        gleich(vertauscht ? r.b : r.a, {1, 0, 10, 0}, 1e-8);
        gleich(vertauscht ? r.a : r.b, {0, -1, 0, -10}, 1e-8);
    }
}

TEST(Roundl, FilletIsTangentForEveryCornerAngle)
{
    // Ten corner angles, including reflex ones up to 330 degrees, each at four rotations about the
    // corner (2, 3).
    for (double grad : {10.0, 45.0, 60.0, 90.0, 120.0, 150.0, 175.0, 200.0, 270.0, 330.0})
        for (double w0 : {0.0, 1.0, 4.0, 5.9}) {
            const double w = grad * pi / 180;
            const Linie a{2, 3, 2 + 10 * std::cos(w0), 3 + 10 * std::sin(w0)};
            const Linie b{2, 3, 2 + 10 * std::cos(w0 + w), 3 + 10 * std::sin(w0 + w)};
            const Rundung r = runde(a, b, 0.5);
            const std::string fall = std::to_string(grad) + " at " + std::to_string(w0);
            ASSERT_EQ(r.err, 0) << fall;
            // The corner angle reported is the inner one. For 270 degrees, innen = 2pi - 1.5pi =
            // pi/2.
            const double innen = grad < 180 ? w : 2 * pi - w;
            EXPECT_NEAR(r.ang, innen, 1e-8) << fall;
            // Both new start points lie on the fillet, on their own lines.
            EXPECT_NEAR(abstand(r.cx, r.cy, r.a.x1, r.a.y1), 0.5, 1e-8) << fall;
            EXPECT_NEAR(abstand(r.cx, r.cy, r.b.x1, r.b.y1), 0.5, 1e-8) << fall;
            // The trimmed line keeps its direction: the angle from the new start to the old end
            // equals the original angle modulo 2pi.
            EXPECT_NEAR(std::remainder(winkel(r.a.x1, r.a.y1, a.x2, a.y2) - winkel(a.x1, a.y1, a.x2, a.y2), 2 * pi), 0,
                        1e-8) << fall;
            EXPECT_EQ(r.a.x2, a.x2);
            EXPECT_EQ(r.b.y2, b.y2);
            // The arc runs between the two tangent points and sweeps pi - ang.
            double sx = r.cx + 0.5 * std::cos(r.s), sy = r.cy + 0.5 * std::sin(r.s);
            double ex = r.cx + 0.5 * std::cos(r.e), ey = r.cy + 0.5 * std::sin(r.e);
            const bool ab = abstand(sx, sy, r.a.x1, r.a.y1) < 1e-6 && abstand(ex, ey, r.b.x1, r.b.y1) < 1e-6;
            const bool ba = abstand(sx, sy, r.b.x1, r.b.y1) < 1e-6 && abstand(ex, ey, r.a.x1, r.a.y1) < 1e-6;
            EXPECT_TRUE(ab || ba) << fall;
            // A fillet between the tangent points turns through pi - innen. For 90 degrees, that
            // is a quarter turn.
            EXPECT_NEAR(sweep(r.s, r.e), pi - innen, 1e-6) << fall;
        }
}

// With onlyangle = 1, only err and ang are written. The centre, the arc angles and both lines stay
// as passed, in either slot order.
TEST(Roundl, OnlyTheAngle)
{
    const Rundung r = runde(ostwaerts, nordwaerts, 1, 1);
    EXPECT_EQ(r.err, 0);
    EXPECT_DOUBLE_EQ(r.ang, pi / 2);
    EXPECT_EQ(r.cx, frei);
    EXPECT_EQ(r.s, frei);
    gleich(r.a, ostwaerts);
    gleich(r.b, nordwaerts);
    const Rundung v = runde(nordwaerts, ostwaerts, 1, 1);
    gleich(v.a, nordwaerts);
    gleich(v.b, ostwaerts);
}

// Lines in the same direction form no corner. err becomes 1 and both lines come back unchanged.
TEST(Roundl, FailuresRestoreTheLines)
{
    // One direction: no corner at all.
    const Rundung gleichlaufend = runde(ostwaerts, {0, 0, 5, 0}, 1);
    EXPECT_EQ(gleichlaufend.err, 1);
    gleich(gleichlaufend.a, ostwaerts);
    gleich(gleichlaufend.b, {0, 0, 5, 0});

    // r = 20 needs 20 of each line of length 10; the centre is still written.
    for (bool vertauscht : {false, true}) {
        // The tangent length r / tan(ang / 2) = 20 / tan(pi/4) = 20 exceeds the length of 10. err
        // becomes 1 and the lines are restored, but the centre and ang are already written.
        const Rundung zugross = vertauscht ? runde(nordwaerts, ostwaerts, 20) : runde(ostwaerts, nordwaerts, 20);
        EXPECT_EQ(zugross.err, 1);
        EXPECT_NEAR(zugross.cx, 20, 1e-12);
        EXPECT_NEAR(zugross.cy, 20, 1e-12);
        EXPECT_DOUBLE_EQ(zugross.ang, pi / 2);
        gleich(zugross.a, vertauscht ? nordwaerts : ostwaerts);
        gleich(zugross.b, vertauscht ? ostwaerts : nordwaerts);
    }

    // A radius that is no number.
    const Rundung keinezahl = runde(ostwaerts, nordwaerts, pruef::keinezahl);
    // A NaN radius fails with err 1 and restores both lines.
    EXPECT_EQ(keinezahl.err, 1);
    gleich(keinezahl.a, ostwaerts);
    gleich(keinezahl.b, nordwaerts);
}

// Opposite directions give ang = pi. The tangent length r / tan(pi/2) is about 0, and the arc must
// have zero sweep rather than a full 2pi turn.
TEST(Roundl, ContinuingLinesGiveNoFullTurn)
{
    for (bool vertauscht : {false, true}) {
        const Linie west{0, 0, -10, 0};
        const Rundung r = vertauscht ? runde(west, ostwaerts, 1) : runde(ostwaerts, west, 1);
        EXPECT_EQ(r.err, 0);
        EXPECT_NEAR(r.ang, pi, 1e-9);
        EXPECT_NEAR(r.s, r.e, 1e-6);
        EXPECT_LT(sweep(r.s, r.e), 1e-6);
        EXPECT_NEAR(r.a.x1, 0, 1e-12);  // practically no tangent length
        EXPECT_NEAR(r.b.x1, 0, 1e-12);
    }
}

}  // namespace
