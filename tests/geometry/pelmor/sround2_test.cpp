#include "boegen.h"
#include "pelmor.h"
#include "quenda.h"

#include <cstring>
#include <gtest/gtest.h>
#include <limits>
#include <utility>

using namespace boegentest;

namespace {

Aufruf aufruf(const Bogen& a, const Bogen& b, double rf, std::int16_t mode)
{
    Aufruf x{a, b};
    x.f13 = rf;
    x.i16 = mode;
    return x;
}

TEST(Sround2, GleichtSround22xAusserBeiModusZweiUndEins)
{
    const struct {
        Bogen a, b;
        std::int16_t mode;
    } faelle[] = {{a0, links, -1},    {links, a0, -2},   {a0start, links, -3},
                  {a0start, rechts, 3}, {a0, endelinks, 4}, {a0, endenull, -4},
                  {a0, rechts, -1},   {a0, links, 3}};  // the last two fail in both
    for (const auto& f : faelle)
        for (double rf : {0.25, 1.0, 3.0}) {
            SCOPED_TRACE(testing::Message() << "mode " << f.mode << " rf " << rf);
            Aufruf p = aufruf(f.a, f.b, rf, f.mode), q = p;
            rufe(sround2, p);
            rufe(sround22x, q);
            EXPECT_TRUE(bitgleich(p, q));
        }
}

// Mode 2: A starts where B ends and the contour turns clockwise; the fillet
// encloses both circles.
TEST(Sround2, UmschliessendeRundung)
{
    const double rf = 20;
    Aufruf x = aufruf(rechts, a0, rf, 2);
    rufe(sround2, x);
    ASSERT_EQ(x.i16, 0);
    EXPECT_EQ(x.f13, rf);
    const Punkt f{x.f11, x.f12};
    EXPECT_NEAR(abstand(f, {rechts.cx, rechts.cy}), rf - rechts.r, 1e-9);
    EXPECT_NEAR(abstand(f, {a0.cx, a0.cy}), rf - a0.r, 1e-9);
    // A starts and B ends at the fillet's ends; the far ends stay.
    const Bogen fillet{x.f11, x.f12, rf, x.f14, x.f15};
    EXPECT_LT(abstand(punkt(x.a, x.a.s), punkt(fillet, x.f15)), 1e-7);
    EXPECT_LT(abstand(punkt(x.b, x.b.e), punkt(fillet, x.f14)), 1e-7);
    EXPECT_EQ(x.a.e, rechts.e);
    EXPECT_EQ(x.b.s, a0.s);

    // Of the two crossings of the offset circles the one farther from the
    // joint (0, 10) is taken.
    const double dx = a0.cx - rechts.cx, dy = a0.cy - rechts.cy, d = std::hypot(dx, dy);
    const double r1 = rf - rechts.r, r2 = rf - a0.r;
    const double l = (r1 * r1 - r2 * r2 + d * d) / (2 * d), h = std::sqrt(r1 * r1 - l * l);
    const Punkt m{rechts.cx + l * dx / d, rechts.cy + l * dy / d};
    const Punkt k1{m.x + h * dy / d, m.y - h * dx / d}, k2{m.x - h * dy / d, m.y + h * dx / d};
    const Punkt weiter = abstand(k1, {0, 10}) > abstand(k2, {0, 10}) ? k1 : k2;
    EXPECT_LT(abstand(f, weiter), 1e-9);

    // Mode 1 is mode 2 with the arcs exchanged.
    Aufruf y = aufruf(a0, rechts, rf, 1);
    rufe(sround2, y);
    std::swap(y.a, y.b);
    EXPECT_TRUE(bitgleich(x, y));
}

TEST(Sround2, UmschliessendZaehltNurRichtungenBis6283)
{
    // The offset circles (origin, 10) and (10, 10) cross near (0, 10) and at
    // a point just below +x seen from the origin. That point is farther from
    // the joint at (0, 10) and wins, unless its direction lies above 6.283.
    for (const double unter : {0.0001, 0.001}) {
        SCOPED_TRACE(unter);
        const Punkt fern{10 * std::cos(unter), -10 * std::sin(unter)};
        const double rf = 20, r2 = rf - abstand(fern, {10, 10});
        Aufruf x = aufruf({0, 0, 10, pi / 2, pi}, {10, 10, r2, pi / 2, pi}, rf, 2);
        rufe(sround2, x);
        ASSERT_EQ(x.i16, 0);
        const Punkt f{x.f11, x.f12};
        if (2 * pi - unter > 6.283)
            EXPECT_LT(abstand(f, {0, 10}), 0.01);
        else
            EXPECT_LT(abstand(f, fern), 1e-9);
    }
}

TEST(Sround2, FehlschlagLaesstJedenWertBitgleich)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const struct {
        const char* name;
        Bogen a, b;
        double rf;
        std::int16_t mode;
    } faelle[] = {
        {"umschliessend kleiner als ein Bogen", rechts, a0, 8, 2},
        {"umschliessend gleich dem groesseren Radius", rechts, a0, 10, 2},
        {"Modus 1 kleiner als der groessere Radius", rechts, a0, 5, 1},
        {"umschliessend, Kreise ohne Schnitt", rechts, {100, 0, 10, 0, 1}, 12, 2},
        {"umschliessend mit NaN", rechts, a0, nan, 2},
        {"innen zu gross", a0, links, 6, -1},
        {"Bogen NaN", a0, {5, 10, 5, nan, 1.5 * pi}, 1, -1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        unveraendert(sround2, aufruf(f.a, f.b, f.rf, f.mode), 1);
    }
}

TEST(Sround2, UnbekannterModusRechnetNichts)
{
    for (std::int16_t mode : {0, 5, -5, 10}) {
        SCOPED_TRACE(mode);
        unveraendert(sround2, aufruf(a0, links, 1, mode), 0);
    }
}

}  // namespace
