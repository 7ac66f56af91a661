/*
 * Tests rundett1 and rundett2, which put a straight bridge tangent to the circles of two arcs and
 * move the joined arc ends to its touch points. Each call goes through an Aufruf record and rufe:
 * the touch points come back in f11, f12 and f14, f15, and the status in i16. The vector helpers
 * check three things: each touch point lies on its circle, the radius there is perpendicular to
 * the bridge, and which side of the centre line each touch point lies on. A failing call must
 * leave every value bit for bit as it was, apart from status 1.
 */
#include "boegen.h"
#include "pelmor.h"

#include <cstring>
#include <gtest/gtest.h>
#include <random>

using namespace boegentest;

namespace {

// z component of the 2D cross product; its sign tells which side of u the vector v points to.
double kreuz(Punkt u, Punkt v)
{
    return u.x * v.y - u.y * v.x;
}

// Dot product; it is zero when the two vectors are perpendicular.
double skalar(Punkt u, Punkt v)
{
    return u.x * v.x + u.y * v.y;
}

// Side of p against the line from the centre of a to the centre of b.
double seite(const Bogen& a, const Bogen& b, Punkt p)
{
    // Positive for p left of the directed line from a's centre to b's centre, negative for right,
    // zero on the line.
    return kreuz({b.cx - a.cx, b.cy - a.cy}, {p.x - a.cx, p.y - a.cy});
}

// aussen means both touch points lie on the same side of the centre line, as on an outer tangent.
// kreuzend means they lie on opposite sides, so the bridge crosses that line.
enum class Bruecke { aussen, kreuzend };

TEST(Rundett, BrueckeAufEinerGemeinsamenTangente)
{
    const struct {
        const char* name;
        Routine* routine;
        Bogen a, b;
        Bruecke art;
    } faelle[] = {
        {"sich schneidende Kreise", rundett1, a0, links, Bruecke::aussen},
        {"sich schneidende Kreise, Rechtsknick", rundett1, a0, rechts, Bruecke::aussen},
        {"Anfang an Ende", rundett2, links, a0, Bruecke::aussen},
        {"getrennte Kreise, Hinweise auf einer Seite", rundett1, {0, 0, 2, 0, pi / 2},
         {10, 0, 3, pi / 2, pi}, Bruecke::aussen},
        {"getrennte Kreise, Hinweise gegenueber", rundett1, {0, 0, 2, 0, 1.5 * pi},
         {10, 0, 3, pi / 2, pi}, Bruecke::kreuzend},
        {"getrennt, zweiter Kreis links", rundett2, {10, 0, 2, 1.5 * pi, 0.5},
         {0, 0, 3, 2, 0.5 * pi}, Bruecke::kreuzend},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Aufruf x{f.a, f.b};
        // f13 carries nothing for these routines, so whatever value the record starts with must
        // still be there afterwards.
        const double unbenutzt = x.f13;
        rufe(f.routine, x);
        ASSERT_EQ(x.i16, 0);
        EXPECT_EQ(x.f13, unbenutzt);
        const Punkt ta{x.f11, x.f12}, tb{x.f14, x.f15};
        // Each touch point on its circle, the bridge tangent to both.
        EXPECT_NEAR(abstand(ta, {f.a.cx, f.a.cy}), f.a.r, 1e-6);
        EXPECT_NEAR(abstand(tb, {f.b.cx, f.b.cy}), f.b.r, 1e-6);
        // (Cosines of the angles between radius and bridge; circles with
        // centres on one horizontal line are solved with their centre
        // shifted by 0.00001, which costs a few millionths.)
        const Punkt bruecke{tb.x - ta.x, tb.y - ta.y};
        const double laenge = abstand(ta, tb);
        // Dot product over r times length is the cosine of the angle between radius and bridge;
        // near 0 means perpendicular, so tangent.
        EXPECT_NEAR(skalar({ta.x - f.a.cx, ta.y - f.a.cy}, bruecke) / (f.a.r * laenge), 0, 1e-5);
        EXPECT_NEAR(skalar({tb.x - f.b.cx, tb.y - f.b.cy}, bruecke) / (f.b.r * laenge), 0, 1e-5);
        // A positive product of the two sides means both touch points lie on the same side.
        const bool gleicheseite = seite(f.a, f.b, ta) * seite(f.a, f.b, tb) > 0;
        EXPECT_EQ(gleicheseite, f.art == Bruecke::aussen);
        // The joint ends move to the touch points, the far ends stay.
        const bool eins = f.routine == rundett1;
        EXPECT_LT(abstand(punkt(x.a, eins ? x.a.e : x.a.s), ta), 1e-6);
        EXPECT_LT(abstand(punkt(x.b, eins ? x.b.s : x.b.e), tb), 1e-6);
        // The far ends are compared exactly: they must not be recomputed at all.
        EXPECT_EQ(eins ? x.a.s : x.a.e, eins ? f.a.s : f.a.e);
        EXPECT_EQ(eins ? x.b.e : x.b.s, eins ? f.b.e : f.b.s);
    }
}

TEST(Rundett, GleicheRadienGebenParalleleZurMittellinie)
{
    // Both hints above the centre line: the upper outer tangent.
    Aufruf x{{0, 0, 5, 0, pi / 2}, {8, 0, 5, pi / 2, pi}};
    rufe(rundett1, x);
    ASSERT_EQ(x.i16, 0);
    // Equal radii 5 with centres (0, 0) and (8, 0) give the tangent y = 5, touching at (0, 5) and
    // (8, 5).
    EXPECT_NEAR(x.f11, 0, 1e-8);  // pi/2 is 1.570796327 here
    EXPECT_NEAR(x.f12, 5, 1e-8);
    EXPECT_NEAR(x.f14, 8, 1e-8);
    EXPECT_NEAR(x.f15, 5, 1e-8);
}

TEST(Rundett, OhneBrueckeBleibtAllesBitgleich)
{
    const struct {
        const char* name;
        Routine* routine;
        Bogen a, b;
    } faelle[] = {
        {"ein Kreis im anderen", rundett1, {0, 0, 10, 0, 1}, {1, 0, 2, 0, 1}},
        {"ein Kreis im anderen, rundett2", rundett2, {1, 0, 2, 0, 1}, {0, 0, 10, 0, 1}},
        {"sich schneidend, Hinweise gegenueber", rundett1, a0, {5, 10, 5, 1.5 * pi, 2}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // The expected status is 1, and every other value must stay bit for bit as it was.
        unveraendert(f.routine, {f.a, f.b}, 1);
    }
}

TEST(Rundett, ZufaelligeKreispaare)
{
    // A fixed seed makes every run draw the same 2000 pairs.
    std::mt19937 zufall(815);
    std::uniform_real_distribution<double> ort(-50, 50), radius(0.5, 30), winkel(0, 2 * pi);
    int gefunden = 0;
    for (int n = 0; n < 2000; ++n) {
        SCOPED_TRACE(testing::Message() << "Fall " << n);
        const Bogen a{ort(zufall), ort(zufall), radius(zufall), winkel(zufall), winkel(zufall)};
        const Bogen b{ort(zufall), ort(zufall), radius(zufall), winkel(zufall), winkel(zufall)};
        Routine* routine = n % 2 ? rundett1 : rundett2;
        Aufruf x{a, b}, vorher = x;
        rufe(routine, x);
        if (x.i16 != 0) {
            // Status 1 is the only failure value allowed, and a failure must change nothing else.
            ASSERT_EQ(x.i16, 1);
            vorher.i16 = 1;
            EXPECT_TRUE(bitgleich(x, vorher));
            continue;
        }
        ++gefunden;
        const Punkt ta{x.f11, x.f12}, tb{x.f14, x.f15};
        EXPECT_NEAR(abstand(ta, {a.cx, a.cy}), a.r, 1e-4);
        EXPECT_NEAR(abstand(tb, {b.cx, b.cy}), b.r, 1e-4);
        const double laenge = abstand(ta, tb);
        // Bridges of 0.01 or shorter are skipped, because dividing by a tiny length would make the
        // cosine checks meaningless.
        if (laenge > 0.01) {
            const Punkt bruecke{tb.x - ta.x, tb.y - ta.y};
            EXPECT_NEAR(skalar({ta.x - a.cx, ta.y - a.cy}, bruecke) / (a.r * laenge), 0, 1e-3);
            EXPECT_NEAR(skalar({tb.x - b.cx, tb.y - b.cy}, bruecke) / (b.r * laenge), 0, 1e-3);
        }
    }
    // At least 500 of the 2000 pairs must get a bridge, so a routine that always fails cannot
    // pass.
    EXPECT_GT(gefunden, 500);
}

}  // namespace
