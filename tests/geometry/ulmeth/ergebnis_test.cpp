// Whatever a routine returns as a result, accepted by the callers or not:
// the far ends where they were, one common junction point, a tangent
// junction, arcs still running the same way round, finite values.
#include "pruefstand.h"

#include <gtest/gtest.h>

namespace {

using namespace pruefstand;

constexpr double genau = 1e-9;

void gleichauf(double x1, double y1, double x2, double y2, const char* was)
{
    EXPECT_NEAR(x1, x2, genau) << was;
    EXPECT_NEAR(y1, y2, genau) << was;
}

bool endlich(const Bogen& b)
{
    return std::isfinite(b.cx) && std::isfinite(b.cy) && std::isfinite(b.r) &&
           std::isfinite(b.a1) && std::isfinite(b.a2);
}

bool imbereich(const Bogen& b)
{
    return b.a1 >= 0 && b.a1 < 2 * 3.141592653589793 && b.a2 >= 0 && b.a2 < 2 * 3.141592653589793;
}

TEST(Ergebnis, KlinerKeepsFarEndsAndJoinsTangentially)
{
    Zufall z(99);
    for (int i = 0; i < 4000; ++i) {
        const auto f = linienbogenfall(z, 1 + i % 4);
        Bogen b = f.b;
        Linie l = f.l;
        std::int16_t bad = 1;
        kliner(&b.cx, &b.cy, &b.r, &b.a1, &b.a2, &l.x1, &l.y1, &l.x2, &l.y2, &bad);
        if (bad != 0)
            continue;
        SCOPED_TRACE(i);
        ASSERT_TRUE(endlich(b) && std::isfinite(l.x1) && std::isfinite(l.y1) &&
                    std::isfinite(l.x2) && std::isfinite(l.y2));
        EXPECT_TRUE(imbereich(b));
        const bool amanfang = f.art <= 2, linienende = f.art == 2 || f.art == 4;
        // The line's far end is untouched, bit for bit.
        EXPECT_EQ(linienende ? l.x1 : l.x2, linienende ? f.l.x1 : f.l.x2);
        EXPECT_EQ(linienende ? l.y1 : l.y2, linienende ? f.l.y1 : f.l.y2);
        double fx, fy, gx, gy, jx, jy;
        (amanfang ? ende : anfang)(f.b, fx, fy);
        (amanfang ? ende : anfang)(b, gx, gy);
        gleichauf(fx, fy, gx, gy, "arc's far end");
        (amanfang ? anfang : ende)(b, jx, jy);
        gleichauf(jx, jy, linienende ? l.x2 : l.x1, linienende ? l.y2 : l.y1, "junction");
        EXPECT_LE(restknick({{l}, {b}}), 1e-9);
    }
}

TEST(Ergebnis, ArcRoutinesKeepFarEndsAndJoinTangentially)
{
    Zufall z(98);
    for (int i = 0; i < 4000; ++i) {
        const auto f = bogenbogenfall(z, 1 + i % 4);
        const bool aanf = f.betrag == 2 || f.betrag == 3, banf = f.betrag == 1 || f.betrag == 3;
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
            double x1, y1, x2, y2;
            (aanf ? ende : anfang)(f.a, x1, y1);
            (aanf ? ende : anfang)(a, x2, y2);
            gleichauf(x1, y1, x2, y2, "A's far end");
            (banf ? ende : anfang)(f.b, x1, y1);
            (banf ? ende : anfang)(b, x2, y2);
            gleichauf(x1, y1, x2, y2, "B's far end");
            (aanf ? anfang : ende)(a, x1, y1);
            (banf ? anfang : ende)(b, x2, y2);
            gleichauf(x1, y1, x2, y2, "junction");
            EXPECT_LE(restknick({{}, {a, b}}), 1e-9);
        }
    }
}

}  // namespace
