// The chord tests of the arc fit: lotpunkt and toleranztest.
#include "tests/workbench/reduction/reduktionshilfe.h"
#include "workbench/reduction/bogenfit.h"

namespace {

// Empty fixture; each test runs with whatever setup and teardown Reduktion provides.
class Sehne : public Reduktion {};

TEST_F(Sehne, Lotpunkt)
{
    // The expected d is the distance of (px, py) from the line through both ends, and inside is 1
    // when the foot of the perpendicular lies between the ends. The ends have slack: a foot 5e-7
    // before the start still counts, but one 1e-5 before it does not.
    struct Fall {
        const char* name;
        double x1, y1, x2, y2, px, py, d;
        std::int16_t inside;
    } faelle[] = {
        {"ueber der Mitte", 0, 0, 10, 0, 5, 3, 3, 1},
        {"Richtung egal", 10, 0, 0, 0, 5, -3, 3, 1},
        {"ueber dem Start", 0, 0, 10, 0, 0, 2, 2, 1},
        {"knapp vor dem Start", 0, 0, 10, 0, -0.0000005, 2, 2, 1},
        {"vor dem Start", 0, 0, 10, 0, -0.00001, 2, 2, 0},
        {"hinter dem Ende", 0, 0, 10, 0, 10.00001, 1, 1, 0},
    };
    for (auto& f : faelle) {
        double x1 = f.x1, y1 = f.y1, x2 = f.x2, y2 = f.y2, px = f.px, py = f.py, d = -1;
        // d and inside start at -1 and 7, values no case expects, so a call that leaves either
        // unset fails its check.
        std::int16_t inside = 7;
        lotpunkt(x1, y1, x2, y2, px, py, d, inside);
        EXPECT_NEAR(d, f.d, 1e-12) << f.name;
        EXPECT_EQ(inside, f.inside) << f.name;
        EXPECT_EQ(x1, f.x1) << f.name;  // inputs unchanged
        EXPECT_EQ(x2, f.x2) << f.name;
    }
}

// A chord off the circle fails too: the ends of "Radius daneben" lie 0.3 outside radius 10, which
// is beyond a band of 0.2.
TEST_F(Sehne, Toleranztest)
{
    // Circle r 10 about the origin, span 0 ... 1 radian unless a case says otherwise.
    struct Fall {
        const char* name;
        // a1 and a2 are the arc's span in radians and may wrap past zero, as 6 ... 0.5 does; equal
        // angles skip the span check.
        double x1, y1, x2, y2, a1, a2, t;
        std::int16_t ok;
    } faelle[] = {
        {"Sehne im Band", 10, 0, 10 * std::cos(0.2), 10 * std::sin(0.2), 0, 1, 0.1, 1},
        // The sagitta of a 0.4 radian chord is 10 (1 - cos 0.2) = 0.1993.
        {"Stich zu tief", 10, 0, 10 * std::cos(0.4), 10 * std::sin(0.4), 0, 1, 0.1, 0},
        {"Stich knapp im Band", 10, 0, 10 * std::cos(0.4), 10 * std::sin(0.4), 0, 1, 0.2, 1},
        {"Ende ausserhalb des Bogens", 10 * std::cos(0.9), 10 * std::sin(0.9),
         10 * std::cos(1.1), 10 * std::sin(1.1), 0, 1, 0.1, 0},
        {"Ende im Spiel von 2e-05", 10 * std::cos(0.9), 10 * std::sin(0.9),
         10 * std::cos(1.00001), 10 * std::sin(1.00001), 0, 1, 0.1, 1},
        {"Bogen ueber 0", 10 * std::cos(-0.1), 10 * std::sin(-0.1), 10 * std::cos(0.1),
         10 * std::sin(0.1), 6, 0.5, 0.1, 1},
        {"Radius daneben", 10.3, 0, 10.3 * std::cos(0.1), 10.3 * std::sin(0.1), 0, 1, 0.2, 0},
        {"Laenge null im Bogen", 10 * std::cos(0.5), 10 * std::sin(0.5), 10 * std::cos(0.5),
         10 * std::sin(0.5), 0, 1, 0.1, 1},
        // A zero chord is judged by its start alone, without the slack.
        {"Laenge null knapp ausserhalb", 10 * std::cos(1.00001), 10 * std::sin(1.00001),
         10 * std::cos(1.00001), 10 * std::sin(1.00001), 0, 1, 0.1, 0},
        {"gleiche Winkel: kein Winkeltest", 0, 10, 0, 10, 2, 2, 0.1, 1},
    };
    for (auto& f : faelle) {
        double cx = 0, cy = 0, r = 10;
        // ok starts at 7 so that a call which never writes it fails every case.
        std::int16_t ok = 7;
        toleranztest(f.x1, f.y1, f.x2, f.y2, cx, cy, r, f.a1, f.a2, ok, f.t);
        EXPECT_EQ(ok, f.ok) << f.name;
    }
}

}  // namespace
