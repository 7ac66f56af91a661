// Admissibility of arcs and the point-in-span test.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "workbench/model/drelkin.h"
#include "workbench/reduction/pruefung.h"

namespace {

// One arc case with the expected flag from bogenpruef and from bogenpruef2, where 1 rejects the
// arc and 0 admits it.
struct Bogenfall {
    const char* name;
    double r, a1, a2;
    std::int16_t flag, flag2;  // bogenpruef, bogenpruef2
};

class Bogenpruef : public Reduktion {};

TEST_F(Bogenpruef, Grenzen)
{
    maxradius = 50;
    minradius = 0.5;
    minbogen = 0.02;
    // All limits are inclusive: a sweep up to 3.141592654, a radius from minradius to maxradius,
    // and a length (r times sweep) from minbogen up, so radius 1 over 0.02 radians passes. Equal
    // angles mean a full circle, which is rejected. A span over 0, from 6 to 0.5, sweeps about
    // 0.78 and passes. The two checks differ only on a negative start.
    const Bogenfall faelle[] = {
        {"gleiche Winkel: voller Kreis", 1, 1, 1, 1, 1},
        {"Sweep genau 3.141592654", 1, 0, 3.141592654, 0, 0},
        {"Sweep knapp darueber", 1, 0, 3.1415926541, 1, 1},
        {"Radius genau maxradius", 50, 0, 0.1, 0, 0},
        {"Radius ueber maxradius", 50.000001, 0, 0.1, 1, 1},
        {"Radius genau minradius", 0.5, 0, 1, 0, 0},
        {"Radius unter minradius", 0.4999999, 0, 1, 1, 1},
        {"Laenge genau minbogen", 1, 0, 0.02, 0, 0},
        {"Laenge unter minbogen", 1, 0, 0.0199999, 1, 1},
        {"ueber 0 gehend", 1, 6, 0.5, 0, 0},
        {"negativer Start", 1, -0.1, 0.5, 1, 0},
        {"negatives Ende", 1, 0.5, -0.1, 1, 1},  // bogenpruef2: sweep 2 pi - 0.6 too wide
    };
    for (const auto& f : faelle) {
        double r = f.r, a1 = f.a1, a2 = f.a2;
        // Starting both flags at 7 shows that each call writes its flag.
        std::int16_t flag = 7, flag2 = 7;
        bogenpruef(r, a1, a2, flag);
        bogenpruef2(r, a1, a2, flag2);
        EXPECT_EQ(flag, f.flag) << f.name;
        EXPECT_EQ(flag2, f.flag2) << f.name;
        // The arguments are passed by reference, yet the checks leave the radius and start angle
        // as given.
        EXPECT_EQ(r, f.r);
        EXPECT_EQ(a1, f.a1);
    }
}

TEST_F(Bogenpruef, GrenzenNullLassenKeinenBogenZu)
{
    // A maxradius of 0 rules out radius 1.
    maxradius = minradius = minbogen = 0;
    double r = 1, a1 = 0, a2 = 1;
    std::int16_t flag = 0;
    bogenpruef(r, a1, a2, flag);
    EXPECT_EQ(flag, 1);
}

TEST_F(Bogenpruef, UeberlaufIstLaufzeitfehler)
{
    // r times a sweep of 3 exceeds the double range, which is reported as a runtime error instead
    // of a flag.
    double r = 1e308, a1 = 0, a2 = 3;
    std::int16_t flag;
    EXPECT_THROW(bogenpruef(r, a1, a2, flag), Laufzeitfehler);
}

// winkelimbogen sets 0 when the point's direction lies in the span from a1 to a2, ends included,
// and 1 otherwise. A span with a2 below a1 runs through 0, and equal angles admit every direction.
TEST_F(Bogenpruef, WinkelImBogen)
{
    double cx = 0, cy = 0, r = 1;
    // Directions exactly as winkelx gives them, so the bounds are met exactly.
    auto richtung = [&](double x, double y) {
        double w;
        drelkin::winkelx(cx, cy, x, y, w);
        return w;
    };
    const double w45 = richtung(1, 1), w135 = richtung(-1, 1);
    struct Fall {
        const char* name;
        double a1, a2, px, py;
        std::int16_t flag;
    } faelle[] = {
        {"auf dem Start", w45, w135, 1, 1, 0},
        {"auf dem Ende", w45, w135, -1, 1, 0},
        {"dazwischen", w45, w135, 0, 1, 0},
        {"davor", w45, w135, 1, 0.5, 1},
        {"ueber 0: Winkel 0 innen", w135, w45, 1, 0, 0},
        {"ueber 0: gegenueber aussen", w135, w45, 0, 1, 1},
        {"gleiche Winkel: alles innen", 1, 1, 0, -1, 0},
    };
    for (auto& f : faelle) {
        std::int16_t flag = 7;
        winkelimbogen(cx, cy, r, f.a1, f.a2, f.px, f.py, flag);
        EXPECT_EQ(flag, f.flag) << f.name;
    }
}

}  // namespace
