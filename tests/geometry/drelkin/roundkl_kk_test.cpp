// Fillets between an arc and a line, and between two arcs.
#include "pruefhilfe.h"

#include <gtest/gtest.h>

using namespace pruef;

namespace {

struct Bogen {
    double cx, cy, r, a1, a2;
};

struct Linie {
    double x1, y1, x2, y2;
};

struct Ergebnis {
    Bogen b1, b2;
    Linie l;
    double fcx = frei, fcy = frei, fs = frei, fe = frei;
    I err;
};

// roundkl takes rf before the fillet centre.
Ergebnis bogenlinie(Bogen b, Linie l, double rf, I err = 0)
{
    Ergebnis e{b, {}, l, frei, frei, frei, frei, err};
    roundkl(&e.b1.cx, &e.b1.cy, &e.b1.r, &e.b1.a1, &e.b1.a2, &e.l.x1, &e.l.y1, &e.l.x2, &e.l.y2, &rf,
            &e.fcx, &e.fcy, &e.fs, &e.fe, &e.err);
    return e;
}

// roundkk takes rf after the fillet centre.
Ergebnis bogenbogen(Bogen b1, Bogen b2, double rf)
{
    Ergebnis e{b1, b2, {}, frei, frei, frei, frei, 7};
    roundkk(&e.b1.cx, &e.b1.cy, &e.b1.r, &e.b1.a1, &e.b1.a2, &e.b2.cx, &e.b2.cy, &e.b2.r, &e.b2.a1, &e.b2.a2,
            &e.fcx, &e.fcy, &rf, &e.fs, &e.fe, &e.err);
    return e;
}

void gleich(const Bogen& ist, const Bogen& soll)
{
    EXPECT_EQ(ist.cx, soll.cx);
    EXPECT_EQ(ist.cy, soll.cy);
    EXPECT_EQ(ist.r, soll.r);
    EXPECT_EQ(ist.a1, soll.a1);
    EXPECT_EQ(ist.a2, soll.a2);
}

void aufbogen(const Bogen& b, double w, double& x, double& y)
{
    x = b.cx + b.r * std::cos(w);
    y = b.cy + b.r * std::sin(w);
}

// The fillet arc of radius rf: both ends on the given points, sweep <= pi.
void fillet(const Ergebnis& e, double rf, double x1, double y1, double x2, double y2)
{
    const Bogen f{e.fcx, e.fcy, rf, e.fs, e.fe};
    double sx, sy, ex, ey;
    aufbogen(f, e.fs, sx, sy);
    aufbogen(f, e.fe, ex, ey);
    const bool vor = abstand(sx, sy, x1, y1) < 1e-3 && abstand(ex, ey, x2, y2) < 1e-3;
    const bool rueck = abstand(sx, sy, x2, y2) < 1e-3 && abstand(ex, ey, x1, y1) < 1e-3;
    EXPECT_TRUE(vor || rueck);
    EXPECT_LE(sweep(e.fs, e.fe), pi);
}

// Arc (0, 0, 10) from 0 to pi/2 ends at (0, 10); the line runs up from there.
const Bogen viertel{0, 0, 10, 0, pi / 2};

TEST(Roundkl, LineAtTheArcsEnd)
{
    for (const Linie l : {Linie{0, 10, 0, 20}, Linie{0, 20, 0, 10}}) {  // joint at P1, at P2
        const Ergebnis e = bogenlinie(viertel, l, 1);
        EXPECT_EQ(e.err, 0);
        // Tangent to the line x = 0 and outside the circle r = 10.
        EXPECT_NEAR(e.fcx, 1, 1e-3);
        EXPECT_NEAR(abstand(e.fcx, e.fcy, 0, 0), 11, 1e-3);
        // The arc keeps a1 and is trimmed at its end.
        EXPECT_EQ(e.b1.a1, 0);
        // The tangent points are where the fillet circle, enlarged by 0.0001,
        // crosses: within about 0.0014 rad on the arc and 0.014 on the line.
        EXPECT_NEAR(e.b1.a2, winkel(0, 0, e.fcx, e.fcy), 2e-3);
        gleich({e.b1.cx, e.b1.cy, e.b1.r, e.b1.a1, 0}, {0, 0, 10, 0, 0});
        // The line starts at the fillet and ends at its far end.
        EXPECT_NEAR(e.l.x1, 0, 1e-3);
        EXPECT_NEAR(e.l.y1, e.fcy, 0.02);
        EXPECT_EQ(e.l.x2, 0);
        EXPECT_EQ(e.l.y2, 20);
        double tx, ty;
        aufbogen(e.b1, e.b1.a2, tx, ty);
        fillet(e, 1, tx, ty, e.l.x1, e.l.y1);
    }
}

TEST(Roundkl, LineAtTheArcsStart)
{
    const Bogen b{0, 0, 10, pi / 2, pi};  // starts at (0, 10)
    for (const Linie l : {Linie{0, 10, 0, 20}, Linie{0, 20, 0, 10}}) {
        const Ergebnis e = bogenlinie(b, l, 1);
        EXPECT_EQ(e.err, 0);
        EXPECT_NEAR(e.fcx, -1, 1e-3);
        EXPECT_EQ(e.b1.a2, pi);
        EXPECT_NEAR(e.b1.a1, winkel(0, 0, e.fcx, e.fcy), 2e-3);
        EXPECT_EQ(e.l.y2, 20);
        double tx, ty;
        aufbogen(e.b1, e.b1.a1, tx, ty);
        fillet(e, 1, tx, ty, e.l.x1, e.l.y1);
    }
}

TEST(Roundkl, ErrIsWrittenOnlyOnFailure)
{
    EXPECT_EQ(bogenlinie(viertel, {0, 10, 0, 20}, 1, 5).err, 5);

    const Linie fern{3, 3, 4, 5};  // joins neither end
    const Ergebnis e = bogenlinie(viertel, fern, 1, 0);
    EXPECT_EQ(e.err, 1);
    gleich(e.b1, viertel);
    EXPECT_EQ(e.l.x1, fern.x1);
    EXPECT_EQ(e.l.y2, fern.y2);
    EXPECT_EQ(e.fs, frei);
}

TEST(Roundkl, NoFitLeavesEverythingAlone)
{
    // A line too short for the fillet's tangent point.
    const Linie kurz{0, 10, 0, 10.5};
    const Ergebnis e = bogenlinie(viertel, kurz, 1, 0);
    EXPECT_EQ(e.err, 1);
    gleich(e.b1, viertel);
    EXPECT_EQ(e.l.y1, 10);
    EXPECT_EQ(e.l.y2, 10.5);
}

// Arc 1 (0, 0, 10) ends at (0, 10); arc 2 (-10, 10, 10) starts there at angle 0.
const Bogen zweiter{-10, 10, 10, 0, pi / 2};

TEST(Roundkk, EndToStart)
{
    const Ergebnis e = bogenbogen(viertel, zweiter, 1);
    EXPECT_EQ(e.err, 0);
    // Arc 1 is trimmed at its end, arc 2 at its start.
    EXPECT_EQ(e.b1.a1, 0);
    EXPECT_LT(e.b1.a2, pi / 2);
    EXPECT_GT(e.b2.a1, 0);
    EXPECT_EQ(e.b2.a2, pi / 2);
    // Tangent to both circles.
    const double d1 = abstand(e.fcx, e.fcy, 0, 0), d2 = abstand(e.fcx, e.fcy, -10, 10);
    EXPECT_TRUE(std::fabs(d1 - 11) < 1e-3 || std::fabs(d1 - 9) < 1e-3) << d1;
    EXPECT_TRUE(std::fabs(d2 - 11) < 1e-3 || std::fabs(d2 - 9) < 1e-3) << d2;
    double t1x, t1y, t2x, t2y;
    aufbogen(e.b1, e.b1.a2, t1x, t1y);
    aufbogen(e.b2, e.b2.a1, t2x, t2y);
    fillet(e, 1, t1x, t1y, t2x, t2y);
}

TEST(Roundkk, StartToEndInTheOtherSlots)
{
    const Ergebnis e = bogenbogen(zweiter, viertel, 1);
    EXPECT_EQ(e.err, 0);
    EXPECT_GT(e.b1.a1, 0);  // arc 1 now joins at its start
    EXPECT_EQ(e.b1.a2, pi / 2);
    EXPECT_EQ(e.b2.a1, 0);
    EXPECT_LT(e.b2.a2, pi / 2);
}

TEST(Roundkk, NoSharedEndPoint)
{
    const Bogen fern{30, 30, 5, 0, pi};
    const Ergebnis e = bogenbogen(viertel, fern, 1);
    EXPECT_EQ(e.err, 1);
    gleich(e.b1, viertel);
    gleich(e.b2, fern);
    EXPECT_EQ(e.fcx, frei);
}

}  // namespace
