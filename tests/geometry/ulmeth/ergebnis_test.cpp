// Whatever a routine returns as a result, accepted by the callers or not:
// the far ends where they were and the directions there kept (the line's far
// end and an arc's far angle, where the arc runs the same way round, bit for
// bit), one common junction point, a tangent junction, finite values.
#include "pruefstand.h"

#include <gtest/gtest.h>

namespace {

using namespace pruefstand;

constexpr double genau = 1e-9;

bool endlich(const Bogen& b)
{
    return std::isfinite(b.cx) && std::isfinite(b.cy) && std::isfinite(b.r) &&
           std::isfinite(b.a1) && std::isfinite(b.a2);
}

bool imbereich(const Bogen& b)
{
    return b.a1 >= 0 && b.a1 < 2 * 3.141592653589793 && b.a2 >= 0 && b.a2 < 2 * 3.141592653589793;
}

void versprochen(const Verbindung& alt, const Verbindung& neu)
{
    const Fernenden f = fernenden(alt, neu);
    EXPECT_LE(f.versatz, genau) << "a far end moved";
    EXPECT_LE(f.drehung, genau) << "a far end's direction turned";
    EXPECT_LE(neu.luecke, genau) << "the junction ends apart";
    EXPECT_LE(neu.knick, genau) << "a kink left at the junction";
}

// An arc that still runs the same way round keeps its far angle as given.
void fernwinkel(const Bogen& alt, int altfern, const Bogen& neu, int neufern)
{
    if (altfern == neufern) {
        EXPECT_EQ(altfern == 0 ? alt.a1 : alt.a2, neufern == 0 ? neu.a1 : neu.a2);
    }
}

TEST(Ergebnis, KlinerKeepsFarEndsAndTheirDirections)
{
    Zufall z(99);
    int ergebnisse = 0, gewendet = 0;
    for (int i = 0; i < 4000; ++i) {
        const auto f = linienbogenfall(z, 1 + i % 4);
        Bogen b = f.b;
        Linie l = f.l;
        std::int16_t bad = 1;
        kliner(&b.cx, &b.cy, &b.r, &b.a1, &b.a2, &l.x1, &l.y1, &l.x2, &l.y2, &bad);
        if (bad != 0)
            continue;
        SCOPED_TRACE(i);
        ++ergebnisse;
        ASSERT_TRUE(endlich(b) && std::isfinite(l.x1) && std::isfinite(l.y1) &&
                    std::isfinite(l.x2) && std::isfinite(l.y2));
        EXPECT_TRUE(imbereich(b));
        const bool linienende = f.art == 2 || f.art == 4;
        // The line's far end is untouched, bit for bit.
        EXPECT_EQ(linienende ? l.x1 : l.x2, linienende ? f.l.x1 : f.l.x2);
        EXPECT_EQ(linienende ? l.y1 : l.y2, linienende ? f.l.y1 : f.l.y2);
        const Verbindung alt(enden(f.l), enden(f.b)), neu(enden(l), enden(b));
        EXPECT_EQ(neu.j0, alt.j0) << "the line's junction end changed";
        versprochen(alt, neu);
        fernwinkel(f.b, 1 - alt.j1, b, 1 - neu.j1);
        gewendet += neu.j1 != alt.j1;
    }
    // Most reworks keep the arc running the same way round.
    EXPECT_GT(ergebnisse, 3000);
    EXPECT_LT(gewendet, ergebnisse / 10);
}

TEST(Ergebnis, ArcRoutinesKeepFarEndsAndTheirDirections)
{
    Zufall z(98);
    for (int i = 0; i < 4000; ++i) {
        const auto f = bogenbogenfall(z, 1 + i % 4);
        const std::int16_t typ = static_cast<std::int16_t>(f.betrag);
        Runde* paar[2] = {runde2b, runde1b};
        if (f.betrag == 3)
            paar[0] = runde3bc, paar[1] = runde3b;
        if (f.betrag == 4)
            paar[0] = runde4bc, paar[1] = runde4b;
        for (Runde* routine : paar) {
            Bogen a = f.a, b = f.b;
            std::int16_t err = 1, t = typ;
            routine(&a.cx, &a.cy, &a.r, &a.a1, &a.a2, &b.cx, &b.cy, &b.r, &b.a1, &b.a2, &err, &t);
            EXPECT_EQ(t, typ);
            if (err != 0)
                continue;
            SCOPED_TRACE(i);
            ASSERT_TRUE(endlich(a) && endlich(b));
            EXPECT_TRUE(imbereich(a) && imbereich(b));
            const Verbindung alt(enden(f.a), enden(f.b)), neu(enden(a), enden(b));
            versprochen(alt, neu);
            fernwinkel(f.a, 1 - alt.j0, a, 1 - neu.j0);
            fernwinkel(f.b, 1 - alt.j1, b, 1 - neu.j1);
        }
    }
}

}  // namespace
