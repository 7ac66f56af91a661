/*
 * Tests gettyp2, which reads two arcs and writes a junction code and a kink angle. It runs a table
 * of cases, a tangent S-bend and swapped argument order. Each call goes through typ, which also
 * checks byte for byte that both arcs come back untouched.
 */
#include "boegen.h"
#include "pelmor.h"

#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace boegentest;

namespace {

struct Ergebnis {
    std::int16_t typ;
    double kink;
};

Ergebnis typ(Bogen a, Bogen b)
{
    // Both outputs start at 99, so a result the routine fails to write shows up as a mismatch.
    Ergebnis z{99, 99};
    const Bogen a1 = a, b1 = b;
    gettyp2(&a.cx, &a.cy, &a.r, &a.s, &a.e, &b.cx, &b.cy, &b.r, &b.s, &b.e, &z.typ, &z.kink);
    // memcmp compares the raw bytes, so a change that compares equal with == still counts as a
    // change.
    EXPECT_EQ(std::memcmp(&a, &a1, sizeof a), 0);  // the arcs are only read
    EXPECT_EQ(std::memcmp(&b, &b1, sizeof b), 0);
    return z;
}

// The chord angle into an arc: a tangent joint shows a kink of about this.
constexpr double delta = 0.000174;

TEST(Gettyp2, VerbindungsartUndKnick)
{
    // Each case gives the expected code, the expected kink and the tolerance that kink is checked
    // with.
    const struct {
        const char* name;
        Bogen a, b;
        int typ;
        double kink, toleranz;
    } faelle[] = {
        {"Ende an Anfang, Linksknick", a0, links, -1, pi / 2, 2 * delta},
        {"dasselbe vertauscht", links, a0, -2, pi / 2, 2 * delta},
        {"Ende an Anfang, Rechtsknick", a0, rechts, 1, pi / 2, 2 * delta},
        {"dasselbe vertauscht", rechts, a0, 2, pi / 2, 2 * delta},
        {"zwei Anfaenge, rechts herum", a0start, links, -3, pi / 2, 2 * delta},
        {"zwei Anfaenge, links herum", a0start, rechts, 3, pi / 2, 2 * delta},
        {"zwei Enden, rechts herum", a0, endelinks, 4, pi / 2, 2 * delta},
        {"zwei Enden, links herum, ueber 0", a0, endenull, -4, pi / 2, 2 * delta},
        {"tangential auf einem Kreis", {0, 0, 1, 0, pi / 2}, {0, 0, 1, pi / 2, pi}, -1, delta, 1e-6},
        {"Spitze", a0, {0, 20, 10, 1.5 * pi, 1.9 * pi}, 1, pi, 2 * delta},
        {"Luecke 0.00011", a0, {5.00011, 10, 5, pi, 1.5 * pi}, 0, 0, 0},
        {"Luecke 0.00009", a0, {5.00009, 10, 5, pi, 1.5 * pi}, -1, pi / 2, 2 * delta},
        {"weit auseinander", a0, {50, 50, 1, 0, 1}, 0, 0, 0},
        // A circle cut in two: both pairs meet; the closer one decides, the
        // lower number on a tie.
        {"Kreis halbiert, Gleichstand", {0, 0, 1, 0, 2}, {0, 0, 1, 2, 0}, -1, 0, 1},
        {"dasselbe vertauscht", {0, 0, 1, 2, 0}, {0, 0, 1, 0, 2}, -1, 0, 1},
        {"Kreis halbiert, zweites Paar enger", {0, 0, 1, 0, 2}, {0, 0, 1, 2.00002, 0}, -2, 0, 1},
        {"gleiche Boegen: Anfaenge vor Enden", {0, 0, 1, 1, 3}, {0, 0, 1, 1, 3}, -3, 0, 4},
        {"entartete Boegen", {0, 0, 1, 0, 0}, {0, 0, 1, 0, 0}, -1, 0, 4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        const Ergebnis z = typ(f.a, f.b);
        EXPECT_EQ(z.typ, f.typ);
        EXPECT_NEAR(z.kink, f.kink, f.toleranz);
        // When there is no junction, the kink must be exactly zero, not just within the zero
        // tolerance.
        if (f.typ == 0) {
            EXPECT_EQ(z.kink, 0);
        }
        EXPECT_GE(z.kink, 0);
        EXPECT_LE(z.kink, 3.141592654);  // the library's pi
    }
}

TEST(Gettyp2, TangentialeAnfaengeHabenKeinenKnick)
{
    // An S-bend: both arcs start at (0, 10), one curving down, one up.
    const Ergebnis z = typ(a0start, {0, 15, 5, 1.5 * pi, 1.9 * pi});
    // Only the magnitude of the code is fixed; either sign passes.
    EXPECT_EQ(std::abs(z.typ), 3);
    EXPECT_LT(z.kink, 1e-6);
}

TEST(Gettyp2, VertauschenAendertDenKnickNicht)
{
    for (const Bogen& b : {links, rechts}) {
        const Ergebnis hin = typ(a0, b), her = typ(b, a0);
        // Swapping the arcs turns code -1 into -2 and 1 into 2, and the kink must be identical in
        // both directions.
        EXPECT_EQ(her.typ, hin.typ < 0 ? -2 : 2);
        EXPECT_EQ(hin.kink, her.kink);
    }
}

}  // namespace
