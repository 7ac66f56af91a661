// getkl2: which ends meet and the kink there; klrund: the fillet between a
// line and an arc.
#include "pruefstand.h"

#include <gtest/gtest.h>

#include <array>
#include <cstring>

namespace {

using namespace pruefstand;

constexpr double pi = 3.141592653589793;

// A quarter circle about (0, 5) from its bottom point S = (0, 0), leaving it
// along +x, to E = (5, 5).
constexpr std::array<double, 5> viertel = {0, 5, 5, 1.5 * pi, 0};

struct Getkl2Fall {
    const char* name;
    Linie l;
    std::int16_t flag;
    double kink;
};

TEST(Getkl2, JunctionAndKink)
{
    const Getkl2Fall faelle[] = {
        {"line arriving along the arc's start tangent", {-10, 0, 0, 0}, 1, 0},
        {"line leaving the start downwards", {0, 0, 0, -10}, 1, pi / 2},
        {"line arriving from below left", {-10, -10, 0, 0}, 1, pi / 4},
        {"line along the arc's own direction (cusp)", {10, 0, 0, 0}, 1, pi},
        {"chord S to E: arc start-line start first", {0, 0, 5, 5}, 1, 3 * pi / 4},
        {"chord E to S: arc start-line end first", {5, 5, 0, 0}, 1, 3 * pi / 4},
        {"line continuing the end tangent", {5, 5, 5, 15}, 1, 0},
        {"line leaving the end along +x", {15, 5, 5, 5}, 1, pi / 2},
        // The line's own direction, tilted by the offset, gives the kink.
        {"end point 0.00009 off in x and y", {-10, 0, 0.00009, -0.00009}, 1,
         std::atan2(0.00009, 10.00009)},
        {"end point 0.0001 off in x", {-10, 0, 0.0001, 0}, 0, 0},
        {"end point 0.0001 off in y", {-10, 0.0001, 0, 0.0001}, 0, 0},
        {"no common end", {1, 1, 2, 2}, 0, 0},
        {"line of length 0 at the start", {0, 0, 0, 0}, 1, pi},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        std::array<double, 9> g = {viertel[0], viertel[1], viertel[2], viertel[3], viertel[4],
                                   f.l.x1,     f.l.y1,     f.l.x2,     f.l.y2};
        const auto vorher = g;
        std::int16_t flag = 7;
        double kink = 7;
        getkl2(&g[0], &g[1], &g[2], &g[3], &g[4], &g[5], &g[6], &g[7], &g[8], &flag, &kink);
        EXPECT_EQ(flag, f.flag);
        EXPECT_NEAR(kink, f.kink, 1e-12);
        EXPECT_EQ(0, std::memcmp(vorher.data(), g.data(), sizeof g));
    }
}

// Line (-10, 0)-(0, 0) running along +x into the start of an arc about
// (-5, 0), radius 5, that leaves (0, 0) straight up: a left turn of π/2.
// The fillet of radius 1 lies inside the arc's circle: centre (√15 - 5, 1),
// touching the line at (√15 - 5, 0) and the arc at angle atan(1/√15).
TEST(Klrund, RightAngleIntoAnArc)
{
    double cx = -5, cy = 0, r = 5, a1 = 0, a2 = pi / 2;
    double x1 = -10, y1 = 0, x2 = 0, y2 = 0;
    double fcx = 0, fcy = 0, rf = 1, fa1 = 0, fa2 = 0;
    std::int16_t bad = 1;
    klrund(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &fcx, &fcy, &rf, &fa1, &fa2, &bad);
    ASSERT_EQ(bad, 0);
    const double w15 = std::sqrt(15.0), ta = std::atan2(1, w15);
    EXPECT_EQ(rf, 1);
    EXPECT_EQ(cx, -5);
    EXPECT_EQ(cy, 0);
    EXPECT_EQ(r, 5);
    EXPECT_NEAR(a1, ta, 1e-12);
    EXPECT_EQ(a2, pi / 2);
    EXPECT_EQ(x1, -10);
    EXPECT_EQ(y1, 0);
    EXPECT_NEAR(x2, w15 - 5, 1e-12);
    EXPECT_NEAR(y2, 0, 1e-12);
    EXPECT_NEAR(fcx, w15 - 5, 1e-12);
    EXPECT_NEAR(fcy, 1, 1e-12);
    EXPECT_NEAR(fa1, 1.5 * pi, 1e-12);
    EXPECT_NEAR(fa2, ta, 1e-12);
}

// The same corner entered the other way round: the line leaves the arc's end.
// The turn is to the right and the fillet runs clockwise along the contour,
// so counter-clockwise from the line's tangent point to the arc's.
TEST(Klrund, ArcEndIntoALineTurningRight)
{
    // Arc about (-5, 0) from angle 0 ... π/2 reversed in its use: the contour
    // runs down the arc from (-5, 5) to (0, 0), then back along -x.
    double cx = -5, cy = 0, r = 5, a1 = 0, a2 = pi / 2;
    double x1 = 0, y1 = 0, x2 = -10, y2 = 0;
    double fcx = 0, fcy = 0, rf = 1, fa1 = 0, fa2 = 0;
    std::int16_t bad = 1;
    klrund(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &fcx, &fcy, &rf, &fa1, &fa2, &bad);
    ASSERT_EQ(bad, 0);
    const double w15 = std::sqrt(15.0), ta = std::atan2(1, w15);
    EXPECT_NEAR(a1, ta, 1e-12);
    EXPECT_NEAR(x1, w15 - 5, 1e-12);
    EXPECT_EQ(x2, -10);
    EXPECT_NEAR(fcx, w15 - 5, 1e-12);
    EXPECT_NEAR(fcy, 1, 1e-12);
    EXPECT_NEAR(fa1, 1.5 * pi, 1e-12);
    EXPECT_NEAR(fa2, ta, 1e-12);
}

// Over random corners: every fillet made is tangent to both trimmed elements
// at their common points, the far ends stay, and a fillet a tenth the size of
// the smallest element fits nearly everywhere.
TEST(Klrund, FilletsJoinTangentially)
{
    Zufall z(4711);
    int gemacht = 0, faelle = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto f = linienbogenfall(z, 1 + i % 4, {0.05, 2.5});
        Bogen b = f.b;
        Linie l = f.l;
        const double kleinste =
            std::min({b.r, bogenlaenge(b), abstand(l.x1, l.y1, l.x2, l.y2)});
        double fcx = 0, fcy = 0, rf = 0.1 * kleinste, fa1 = 0, fa2 = 0;
        std::int16_t bad = 1;
        klrund(&b.cx, &b.cy, &b.r, &b.a1, &b.a2, &l.x1, &l.y1, &l.x2, &l.y2, &fcx, &fcy, &rf,
               &fa1, &fa2, &bad);
        ++faelle;
        if (bad != 0)
            continue;
        ++gemacht;
        SCOPED_TRACE(i);
        const Bogen kehle{fcx, fcy, rf, fa1, fa2};
        EXPECT_LE(restknick({{l}, {kehle}}), 1e-9);
        EXPECT_LE(restknick({{}, {b, kehle}}), 1e-9);
        // Joined: each trimmed element meets the fillet.
        double ks, ke, kx, ky;
        anfang(kehle, ks, ke);
        ende(kehle, kx, ky);
        double bx1, by1, bx2, by2;
        anfang(b, bx1, by1);
        ende(b, bx2, by2);
        const bool lfillet = treffen(l.x1, l.y1, ks, ke) || treffen(l.x2, l.y2, ks, ke) ||
                             treffen(l.x1, l.y1, kx, ky) || treffen(l.x2, l.y2, kx, ky);
        const bool bfillet = treffen(bx1, by1, ks, ke) || treffen(bx2, by2, ks, ke) ||
                             treffen(bx1, by1, kx, ky) || treffen(bx2, by2, kx, ky);
        EXPECT_TRUE(lfillet && bfillet);
        const bool linienende = f.art == 2 || f.art == 4;
        EXPECT_EQ(linienende ? l.x1 : l.x2, linienende ? f.l.x1 : f.l.x2);
        EXPECT_EQ(f.art <= 2 ? b.a2 : b.a1, f.art <= 2 ? f.b.a2 : f.b.a1);
    }
    EXPECT_GE(gemacht, 0.9 * faelle) << gemacht << " of " << faelle;
}

}  // namespace
