// Segment with arc and arc with arc.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

struct Bogen {
    double cx, cy, r, a1, a2;
};

struct Punkte {
    double xa = frei, ya = frei;
    I fa = 7;
    double xb = frei, yb = frei;
    I fb = 7;
};

Punkte strecke(double x1, double y1, double x2, double y2, Bogen b)
{
    Punkte p;
    klschnittpunkt(&x1, &y1, &x2, &y2, &b.cx, &b.cy, &b.r, &b.a1, &b.a2,
                   &p.xa, &p.ya, &p.fa, &p.xb, &p.yb, &p.fb);
    return p;
}

Punkte boegen(Bogen b1, Bogen b2)
{
    Punkte p;
    kschnittpunkt(&b1.cx, &b1.cy, &b1.r, &b1.a1, &b1.a2, &b2.cx, &b2.cy, &b2.r, &b2.a1, &b2.a2,
                  &p.xa, &p.ya, &p.fa, &p.xb, &p.yb, &p.fb);
    return p;
}

void unberuehrt(const Punkte& p)
{
    EXPECT_EQ(p.fa, 7);
    EXPECT_EQ(p.fb, 7);
    EXPECT_EQ(p.xa, frei);
    EXPECT_EQ(p.yb, frei);
}

const Bogen kreis{0, 0, 1, 0, 2 * pi};

TEST(Klschnittpunkt, QuickRejectionWritesNothing)
{
    unberuehrt(strecke(-2, 0, 2, 0, {0, 0, 0, 0, 2 * pi}));  // r = 0
    unberuehrt(strecke(1.02, -5, 3, 5, kreis));              // right of the box
    unberuehrt(strecke(-3, -5, -1.02, 5, kreis));            // left
    unberuehrt(strecke(-5, 1.02, 5, 3, kreis));              // above
    unberuehrt(strecke(-5, -1.02, 5, -3, kreis));            // below
}

TEST(Klschnittpunkt, HorizontalSegmentThroughTheCircle)
{
    struct Fall {
        Bogen b;
        I fa, fb;
    } const faelle[] = {
        {kreis, 1, 1},
        {{0, 0, 1, 0, pi}, 1, 1},            // upper half: 0 and pi lie on it
        {{0, 0, 1, pi / 2, 1.5 * pi}, 0, 1},  // only (-1, 0)
        {{0, 0, 1, 1.5 * pi, pi / 2}, 1, 0},  // through 0: only (1, 0)
        {{0, 0, 1, 1, 1}, 0, 0},              // start = end: never hit
    };
    for (const auto& f : faelle) {
        const Punkte p = strecke(-2, 0, 2, 0, f.b);
        EXPECT_EQ(p.fa, f.fa) << f.b.a1 << " " << f.b.a2;
        EXPECT_EQ(p.fb, f.fb) << f.b.a1 << " " << f.b.a2;
        EXPECT_NEAR(p.xa, 1, 1e-12);
        EXPECT_NEAR(p.ya, 0, 1e-12);
        EXPECT_NEAR(p.xb, -1, 1e-12);
        EXPECT_NEAR(p.yb, 0, 1e-12);
    }
}

TEST(Klschnittpunkt, SegmentEndsBeforeTheCircle)
{
    const Punkte p = strecke(-2, 0, 0, 0, kreis);
    EXPECT_EQ(p.fa, 0);  // (1, 0) lies beyond the segment
    EXPECT_EQ(p.fb, 1);
}

TEST(Klschnittpunkt, OffsetCircleAndSlantedSegment)
{
    // Circle (3, 2, 5); the segment y = x - 1 meets it at (3 +- 5/sqrt2, 2 +- 5/sqrt2).
    const double h = 5 / std::sqrt(2.0);
    const Punkte p = strecke(-10, -11, 10, 9, {3, 2, 5, 0, 2 * pi});
    EXPECT_EQ(p.fa, 1);
    EXPECT_EQ(p.fb, 1);
    EXPECT_NEAR(p.xa, 3 + h, 1e-12);
    EXPECT_NEAR(p.ya, 2 + h, 1e-12);
    EXPECT_NEAR(p.xb, 3 - h, 1e-12);
    EXPECT_NEAR(p.yb, 2 - h, 1e-12);
}

TEST(Klschnittpunkt, NearlyVerticalSegment)
{
    const Punkte p = strecke(0.5, -2, 0.505, 2, kreis);
    EXPECT_EQ(p.fa, 1);
    EXPECT_EQ(p.fb, 1);
    EXPECT_EQ(p.xa, 0.5);  // taken at the x of the first end point
    EXPECT_NEAR(p.ya, std::sqrt(0.75), 1e-9);
    EXPECT_EQ(p.xb, 0.5);
    EXPECT_NEAR(p.yb, -std::sqrt(0.75), 1e-9);
}

TEST(Klschnittpunkt, MissAndTangent)
{
    const Punkte vorbei = strecke(-1, 3, 3, -1, kreis);  // x + y = 2
    EXPECT_EQ(vorbei.fa, 0);
    EXPECT_EQ(vorbei.fb, 0);
    EXPECT_EQ(vorbei.xa, 0);
    EXPECT_EQ(vorbei.yb, 0);

    const Punkte tangente = strecke(-2, 1, 2, 1, kreis);
    EXPECT_NEAR(tangente.xa, 0, 1e-12);
    EXPECT_NEAR(tangente.ya, 1, 1e-12);
    EXPECT_NEAR(tangente.xb, 0, 1e-12);
    EXPECT_NEAR(tangente.yb, 1, 1e-12);
}

TEST(Kschnittpunkt, TwoCrossingCircles)
{
    const Punkte p = boegen(kreis, {1, 1, 1, 0, 2 * pi});
    EXPECT_EQ(p.fa, 1);
    EXPECT_EQ(p.fb, 1);
    EXPECT_NEAR(p.xa, 1, 1e-12);
    EXPECT_NEAR(p.ya, 0, 1e-12);
    EXPECT_NEAR(p.xb, 0, 1e-12);
    EXPECT_NEAR(p.yb, 1, 1e-12);
}

TEST(Kschnittpunkt, SpanOfEitherArc)
{
    struct Fall {
        Bogen b1, b2;
        I fa, fb;
    } const faelle[] = {
        {{0, 0, 1, 0, pi / 4}, {1, 1, 1, 0, 2 * pi}, 1, 0},        // arc 1 holds (1, 0) only
        {kreis, {1, 1, 1, pi, 1.5 * pi}, 1, 1},                   // (1, 0) at 1.5pi, (0, 1) at pi
        {kreis, {1, 1, 1, 0, pi / 2}, 0, 0},
        {{0, 0, 1, 1.5 * pi, 0.1}, {1, 1, 1, 0, 2 * pi}, 1, 0},    // arc 1 through 0
        {{0, 0, 1, 2, 2}, {1, 1, 1, 0, 2 * pi}, 0, 0},             // start = end
    };
    for (const auto& f : faelle) {
        const Punkte p = boegen(f.b1, f.b2);
        EXPECT_EQ(p.fa, f.fa) << f.b1.a1 << " " << f.b2.a1;
        EXPECT_EQ(p.fb, f.fb) << f.b1.a1 << " " << f.b2.a1;
    }
}

TEST(Kschnittpunkt, EqualCentreHeight)
{
    // dy = 0 is computed as 1e-05: the points lie at x = 0.5 within rounding,
    // one below and one above.
    const Punkte p = boegen(kreis, {1, 0, 1, 0, 2 * pi});
    EXPECT_EQ(p.fa, 1);
    EXPECT_EQ(p.fb, 1);
    EXPECT_NEAR(p.xa, 0.5, 1e-4);
    EXPECT_NEAR(p.ya, -std::sqrt(0.75), 1e-4);
    EXPECT_NEAR(p.xb, 0.5, 1e-4);
    EXPECT_NEAR(p.yb, std::sqrt(0.75), 1e-4);

    // Lower halves meet only below.
    const Punkte unten = boegen({0, 0, 1, pi, 2 * pi}, {1, 0, 1, pi, 2 * pi});
    EXPECT_EQ(unten.fa, 1);
    EXPECT_EQ(unten.fb, 0);
}

TEST(Kschnittpunkt, NoPoint)
{
    unberuehrt(boegen(kreis, {5, 0, 1, 0, 2 * pi}));   // boxes apart in x
    unberuehrt(boegen(kreis, {0, -5, 1, 0, 2 * pi}));  // boxes apart in y
    for (const Bogen b2 : {Bogen{0, 2, 1, 0, 2 * pi},        // touching: D = 0
                           Bogen{1.9, 1.9, 1, 0, 2 * pi},    // boxes meet, circles apart
                           Bogen{0.5, 0.2, 0.2, 0, 2 * pi}}) {  // inside
        const Punkte p = boegen(kreis, b2);
        EXPECT_EQ(p.fa, 0);
        EXPECT_EQ(p.fb, 0);
    }
}

}  // namespace

namespace {

// A non-finite computation finds nothing and leaves no non-finite point.
TEST(Kreisschnitt, NonFiniteFindsNothing)
{
    const Punkte kl = strecke(-2, 0, 2, 0, {keinezahl, 0, 1, 0, 2 * pi});
    EXPECT_EQ(kl.fa, 0);
    EXPECT_EQ(kl.fb, 0);
    EXPECT_TRUE(std::isfinite(kl.xa) && std::isfinite(kl.yb));

    const Punkte k = boegen({0, 0, 1e200, 0, 2 * pi}, {1, 1, 1e200, 0, 2 * pi});
    EXPECT_EQ(k.fa, 0);
    EXPECT_EQ(k.fb, 0);
    EXPECT_EQ(k.xa, 0);
    EXPECT_EQ(k.yb, 0);
}

}  // namespace
