// Direction angle, distance, polar points, picture mapping, rounding, pause.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

#include <chrono>
#include <random>

using namespace pruef;

namespace {

// One direction case: the angle w expected from (x1, y1) towards (x2, y2), measured
// counter-clockwise from +x.
struct Richtung {
    double x1, y1, x2, y2, w;
};

TEST(Winkelx, QuadrantRulesAndAxes)
{
    // The last two rows are off the origin. From (3, 4) to (3 + sqrt3, 5), dx = sqrt3 and dy = 1
    // give atan(1/sqrt3) = pi/6. From (-2, 7) both steps are negative, which gives the third
    // quadrant at pi + pi/3.
    const Richtung faelle[] = {
        {0, 0, 0, 0, 0},                    // equal points
        {0, 0, 2, 0, 0},                    // +x
        {0, 0, 0, 1, pi / 2},               // +y
        {0, 0, -1, 0, pi},                  // -x
        {0, 0, 0, -1, 1.5 * pi},            // -y
        {0, 0, 1, 1, pi / 4},               // first quadrant
        {0, 0, -1, 1, 0.75 * pi},           // second
        {0, 0, -1, -1, 1.25 * pi},          // third
        {0, 0, 1, -1, 1.75 * pi},           // fourth
        {3, 4, 3 + std::sqrt(3.0), 5, pi / 6},
        {-2, 7, -3, 7 - std::sqrt(3.0), pi + pi / 3},
    };
    for (const auto& f : faelle)
        EXPECT_NEAR(winkel(f.x1, f.y1, f.x2, f.y2), f.w, 1e-14)
            << f.x1 << "," << f.y1 << " -> " << f.x2 << "," << f.y2;
}

// The range is closed at the top. A point a hair below +x lands on exactly 2pi rather than
// wrapping to 0, so callers must accept both 0 and 2pi for the +x direction.
TEST(Winkelx, JustBelowPlusXGivesExactlyTwoPi)
{
    EXPECT_EQ(winkel(0, 0, 1, -1e-17), 2 * pi);
    EXPECT_EQ(winkel(0, 0, -1, 0), pi);
    EXPECT_EQ(winkel(0, 0, 0, -1), 1.5 * pi);
}

TEST(Winkelx, TwinGivesTheSameValues)
{
    std::mt19937 zufall(7);
    std::uniform_real_distribution<double> wert(-100, 100);
    // The generator is seeded with 7, so every run sees the same 2000 cases. i % 3 forces a
    // vertical pair and i % 5 a horizontal one. Every fifteenth case gets both, so the equal-point
    // branch is reached too.
    for (int i = 0; i < 2000; ++i) {
        double x1 = wert(zufall), y1 = wert(zufall), x2 = wert(zufall), y2 = wert(zufall);
        if (i % 3 == 0)
            x2 = x1;
        if (i % 5 == 0)
            y2 = y1;
        // Both slots start at the negative frei, so the GE check below also fails if either
        // routine skips its write.
        double a = frei, b = frei;
        winkelx(&x1, &y1, &x2, &y2, &a);
        winkelxb(&x1, &y1, &x2, &y2, &b);
        EXPECT_EQ(a, b);
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 2 * pi);
    }
}

TEST(Punkte, DistanceAndPolarPoints)
{
    // dx = 3 and dy = 4 give exactly 5.
    double x1 = 1, y1 = 2, x2 = 4, y2 = 6, d = frei;
    differenz(&x1, &y1, &x2, &y2, &d);
    EXPECT_EQ(d, 5);

    // kdaten adds r at angle w to the centre, giving (1 + 2cos(pi/2), 2 + 2sin(pi/2)) = (1, 4). x
    // is only near 1 because cos(pi/2) is not exactly 0 in double. kdaten2 subtracts the sine
    // instead, giving y = 2 - 2 = 0.
    double cx = 1, cy = 2, r = 2, w = pi / 2, x = frei, y = frei;
    kdaten(&cx, &cy, &r, &w, &x, &y);
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_EQ(y, 4);
    kdaten2(&cx, &cy, &r, &w, &x, &y);  // picture space: y down
    EXPECT_NEAR(x, 1, 1e-15);
    EXPECT_EQ(y, 0);
}

// View slots: xmin, xmax, ymin, ymax.
struct Sicht {
    double xmin, xmax, ymin, ymax;
};

// Maps a drawing point to the 640 x 480 picture. xmin goes to column 0, and ymax goes to row 0.
// For view 10..20 by 100..300, (15, 200) gives (15 - 10) / 10 * 640 = 320 and (300 - 200) / 200 *
// 480 = 240.
void zumbild(double x, double y, Sicht v, double& px, double& py)
{
    ersatz2(&px, &py, &x, &y, &v.xmin, &v.xmax, &v.ymin, &v.ymax);
}

void zurzeichnung(double px, double py, Sicht v, double& x, double& y)
{
    ersatz1(&px, &py, &x, &y, &v.xmin, &v.xmax, &v.ymin, &v.ymax);
}

TEST(Abbildung, CornersAndCentreOfTheView)
{
    const Sicht v{10, 20, 100, 300};
    double px = frei, py = frei;
    zumbild(10, 300, v, px, py);  // upper-left
    EXPECT_EQ(px, 0);
    EXPECT_EQ(py, 0);
    zumbild(20, 100, v, px, py);  // lower-right
    EXPECT_EQ(px, 640);
    EXPECT_EQ(py, 480);
    zumbild(15, 200, v, px, py);
    EXPECT_EQ(px, 320);
    EXPECT_EQ(py, 240);
    // (25 - 10) / 10 * 640 = 960 and (300 - 0) / 200 * 480 = 720.
    zumbild(25, 0, v, px, py);  // outside: no clamping
    EXPECT_EQ(px, 960);
    EXPECT_EQ(py, 720);

    double x = frei, y = frei;
    zurzeichnung(320, 240, v, x, y);
    EXPECT_EQ(x, 15);
    EXPECT_EQ(y, 200);
    zurzeichnung(0, 0, v, x, y);
    EXPECT_EQ(x, 10);
    EXPECT_EQ(y, 300);
}

// The pixels include -20 and 700, outside the picture, so the round trip is also checked where no
// clamping happens.
TEST(Abbildung, RoundTripWithinRounding)
{
    const Sicht v{-5.25, 1234.5, 0.125, 977.3};
    for (double px : {0.0, 0.5, 123.25, 639.0, 640.0, -20.0})
        for (double py : {0.0, 17.75, 240.0, 479.0, 480.0, 700.0}) {
            double x, y, qx = frei, qy = frei;
            zurzeichnung(px, py, v, x, y);
            zumbild(x, y, v, qx, qy);
            EXPECT_NEAR(qx, px, 1e-10);
            EXPECT_NEAR(qy, py, 1e-10);
        }
}

// A view of zero width or zero height makes zumbild leave both outputs as they were.
TEST(Abbildung, EmptySpan)
{
    for (const Sicht v : {Sicht{5, 5, 0, 10}, Sicht{0, 10, 3, 3}}) {
        double px = frei, py = frei;
        zumbild(7, 8, v, px, py);
        EXPECT_EQ(px, frei);
        EXPECT_EQ(py, frei);
    }
    // With both spans empty, zurzeichnung returns (xmin, ymin) whatever the pixel.
    const Sicht leer{5, 5, 3, 3};
    for (double px : {0.0, 100.0, 640.0}) {
        double x = frei, y = frei;
        zurzeichnung(px, 200, leer, x, y);
        EXPECT_EQ(x, 5);
        EXPECT_EQ(y, 3);
    }
}

// A value x, a count n of decimal places (16-bit I), and the result expected from rounder.
struct Rundung {
    double x;
    I n;
    double ergebnis;
};

TEST(Rounder, DecimalPlacesTiesToEven)
{
    // 0.125 and 0.375 are exact binary ties, which go to the even last digit. n = 0 or a negative
    // n leaves 2.5 unchanged.
    const Rundung faelle[] = {
        {0.125, 2, 0.12}, {0.375, 2, 0.38}, {-0.125, 2, -0.12}, {2.5, 0, 2.5},
        {2.5, -3, 2.5},   {3.14159, 2, 3.14}, {1.23456, 3, 1.235}, {12345.678, 1, 12345.7},
        {1e300, 18, 1e300},  // overflow of x * 10^n: x keeps its value
    };
    for (const auto& f : faelle) {
        double x = f.x;
        I n = f.n;
        rounder(&x, &n);
        EXPECT_EQ(x, f.ergebnis) << f.x << " to " << f.n;
    }
}

// The two results must be bit-equal, so any count above 18 is treated as 18.
TEST(Rounder, MoreThanEighteenPlacesCountAsEighteen)
{
    double a = 1.0 / 3, b = 1.0 / 3;
    I n25 = 25, n18 = 18;
    rounder(&a, &n25);
    rounder(&b, &n18);
    EXPECT_EQ(a, b);
    EXPECT_NEAR(a, 1.0 / 3, 1e-17);
}

TEST(Mpause, WaitsAtLeastTheTime)
{
    const auto t0 = std::chrono::steady_clock::now();
    // The argument is in seconds: 0.02 must take at least 20 ms on the steady clock.
    double s = 0.02;
    mpause(&s);
    EXPECT_GE(std::chrono::steady_clock::now() - t0, std::chrono::milliseconds(20));
}

TEST(Mpause, NeverHangs)
{
    // The test only passes by returning, so zero, negative, NaN and infinite times must each come
    // back.
    for (double s : {0.0, -1.0, keinezahl, std::numeric_limits<double>::infinity()})
        mpause(&s);
}

}  // namespace
