// The small geometry helpers.
#include "modellhilfe.h"

#include "workbench/model/helfer.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
// Radians per degree, so 350 * rad is 350 degrees in radians.
constexpr double rad = 0.0174532925199433;

using Geometrie = Modell;

}  // namespace

// arkuskosinus writes its result to w and must leave x as given; w starts at 99 so a case that
// never writes it fails. Inputs just outside -1 ... 1 and NaN give 0, and 0.5 gives atan(0.866 /
// 0.5), that is 60 degrees in radians.
TEST(Helfer, Arkuskosinus)
{
    struct Fall {
        double x, w;
    } faelle[] = {{0, 1.5707963268}, {-1, 3.141592654}, {1, 0}, {1.0000001, 0},
                  {-1.0000001, 0},  {NAN, 0},           {0.5, std::atan(std::sqrt(0.75) / 0.5)}};
    for (auto f : faelle) {
        double x = f.x, w = 99;
        arkuskosinus(x, w);
        EXPECT_EQ(w, f.w) << f.x;
        // NaN never equals itself, so the NaN case is checked with isnan.
        EXPECT_TRUE(x == f.x || std::isnan(f.x));
    }
}

TEST(Helfer, BogenlaengeWinkeldiffAbstandTausche)
{
    // Equal angles count as a full circle: 2 * pi * r with r = 2.
    double r = 2, a = 1, b = 1, len;
    bogenlaenge(r, a, b, len);
    EXPECT_EQ(len, 6.28318530717959 * 2);
    a = 6;
    b = 0.5;
    bogenlaenge(r, a, b, len);  // passes 0
    EXPECT_EQ(len, (6.28318530717959 - 6 + 0.5) * 2);

    // From 6.2 to 0.1 the difference wraps past 0: 2 * pi - 6.1, about 0.183.
    double u = 6.2, v = 0.1, d;
    winkeldiff(u, v, d);
    EXPECT_EQ(d, 6.28318530717959 - (6.2 - 0.1));
    EXPECT_EQ(u, 6.2);  // the caller's values stay
    EXPECT_EQ(v, 0.1);

    // dx 3 and dy 4 give distance 5 and squared distance 25.
    double x1 = 1, y1 = 2, x2 = 4, y2 = 6, e, e2;
    abstand(x1, y1, x2, y2, e);
    abstand2(x1, y1, x2, y2, e2);
    EXPECT_EQ(e, 5);
    EXPECT_EQ(e2, 25);

    tausche(x1, y1);
    EXPECT_EQ(x1, 2);
    EXPECT_EQ(y1, 1);
}

// Degrees map into 0 ... 360, where positive multiples of 360 stay 360 and zero or negative ones
// become 0; -1e7 leaves -280, plus 360 gives 80.
TEST(Helfer, Winkelnorm)
{
    struct Fall {
        double ein, aus;
    } faelle[] = {{370, 10},   {-90, 270}, {360, 360},   {0, 0},       {720, 360},
                  {-360, 0},   {-720, 0},  {725, 5},     {1e6 + 10, std::fmod(1e6 + 10, 360)},
                  {-1e7, 80},  {360 * 1e15, 360}};
    for (auto f : faelle) {
        double a = f.ein;
        winkelnorm(a);
        EXPECT_EQ(a, f.aus) << f.ein;
        // EXPECT_EQ takes -0.0 as equal to 0, so the sign bit is checked on its own.
        EXPECT_FALSE(std::signbit(a)) << f.ein;
    }
    // Far beyond the spacing of doubles the loop would never end.
    for (double a : {1e300, -1e300, 9.007199254740993e17, -1.7e308}) {
        winkelnorm(a);
        EXPECT_GE(a, 0);
        EXPECT_LE(a, 360);
    }
    // An infinite angle gives NaN rather than a value in range.
    double n = INFINITY;
    winkelnorm(n);
    EXPECT_TRUE(std::isnan(n));
}

// Angles run counter-clockwise in radians; 350 to 10 degrees crosses 0, so xmax is the circle's
// own cx + r = 15 while xmin comes from the lower end point.
TEST(Helfer, Bogenbox)
{
    double cx = 10, cy = 20, r = 5, xmin, ymin, xmax, ymax;
    double a1 = 350 * rad, a2 = 10 * rad;
    bogenbox(cx, cy, r, a1, a2, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmax, 15);
    EXPECT_EQ(xmin, std::min(cx + r * std::cos(a1), cx + r * std::cos(a2)));
    EXPECT_EQ(a1, 350 * rad);  // restored
    EXPECT_EQ(a2, 10 * rad);

    // A sweep of 0 ... 2 * pi reaches all four extremes: x 5 ... 15, y 15 ... 25.
    a1 = 0;
    a2 = 2 * pi;
    bogenbox(cx, cy, r, a1, a2, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, 5);
    EXPECT_EQ(xmax, 15);
    EXPECT_EQ(ymin, 15);
    EXPECT_EQ(ymax, 25);

    a1 = a2 = 1;  // equal angles: a full turn
    bogenbox(cx, cy, r, a1, a2, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, 5);
    EXPECT_EQ(xmax, 15);
    EXPECT_EQ(ymin, 15);
    EXPECT_EQ(ymax, 25);

    // 10 to 80 degrees crosses no axis, so only the end points set the box.
    a1 = 10 * rad;
    a2 = 80 * rad;
    bogenbox(cx, cy, r, a1, a2, xmin, ymin, xmax, ymax);
    EXPECT_EQ(xmin, cx + r * std::cos(a2));
    EXPECT_EQ(xmax, cx + r * std::cos(a1));
    EXPECT_EQ(ymin, cy + r * std::sin(a1));
    EXPECT_EQ(ymax, cy + r * std::sin(a2));
}

// kind is 2 for an arc and 1 for a line, found tells which end matched (1 start, 2 end), and ox,
// oy get the other end.
TEST_F(Geometrie, NachbarsucheBoegenVorLinienNurUnverkettet)
{
    neuelinie(3, 4, 1, 0, -1);     // line 0 ends at (1, 0)
    neuerbogen(0, 0, 1, 0, 90, -1);  // arc 0 starts at (1, 0)
    double px = 1, py = 0, ox = -7, oy = -7;
    std::int16_t kind = 9, found = 9;
    std::int32_t index = 9;
    nachbarsuche(px, py, ox, oy, kind, index, found);
    EXPECT_EQ(kind, 2);
    EXPECT_EQ(index, 0);
    EXPECT_EQ(found, 1);
    EXPECT_EQ(ox, std::cos(90 * rad));  // the other end
    EXPECT_EQ(oy, 1);

    bogtag[0] = 0;  // chained: only the line is left
    nachbarsuche(px, py, ox, oy, kind, index, found);
    EXPECT_EQ(kind, 1);
    EXPECT_EQ(found, 2);
    EXPECT_EQ(ox, 3);
    EXPECT_EQ(oy, 4);

    neuelinie(0, 0, 5, 5, -1);
    px = 0.001;  // exactly 0.001 away from (0, 0): no match; the outputs stay
    ox = oy = -7;
    index = 9;
    nachbarsuche(px, py, ox, oy, kind, index, found);
    EXPECT_EQ(found, 0);
    // On no match kind and found are reset to 0 while ox, oy and index keep their values.
    EXPECT_EQ(kind, 0);
    EXPECT_EQ(ox, -7);
    EXPECT_EQ(index, 9);
}

// punktaufstrecke takes its angles from libdrelkin.so.
TEST(Helfer, PunktAufStrecke)
{
    bindung::setzeordner(KV_PROGRAMMORDNER);
    // Overshoot past an end is judged far tighter than tol: 5e-7 beyond still counts, 1e-5 beyond
    // does not, though both lie within 0.01.
    struct Fall {
        double x1, y1, x2, y2, px, py, tol;
        std::int16_t flag;
    } faelle[] = {
        {0, 0, 10, 0, 10.0000005, 0, 0.01, 1},   // just beyond the end
        {0, 0, 10, 0, -0.0000005, 0, 0.01, 1},   // just before the start
        {10, 0, 0, 0, 10.0000005, 0, 0.01, 1},   // reversed segment
        {0, 0, 10, 0, 10.00001, 0, 0.01, 0},
        {0, 0, 10, 10, 5, 5.005, 0.01, 1},
        {0, 0, 10, 10, 5, 5.5, 0.01, 0},          // too far from the line
        {0, 0, 10, 0, 5, 0, 0, 1},
    };
    for (auto f : faelle) {
        // Preset to 7 so a call that never writes the flag fails.
        std::int16_t flag = 7;
        punktaufstrecke(f.x1, f.y1, f.x2, f.y2, f.px, f.py, f.tol, flag);
        EXPECT_EQ(flag, f.flag) << f.x1 << " " << f.y1 << " " << f.x2 << " " << f.y2 << " "
                                << f.px << " " << f.py;
    }
}
