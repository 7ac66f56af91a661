// The check against the drawing as it was, on reworks small enough to know
// the answer: new pieces farther than T from the original, original pieces
// left farther than T from everything, drift added up over reworks, and
// cover by neighbours; the grids and the full scans answer alike.
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"

#include "workbench/reduction/urzeichnung.h"

#include <functional>
#include <memory>
#include <string>

namespace {

using Urfabrik = std::function<std::unique_ptr<Urzeichnung>(double)>;

class Urpruefung : public Reduktion {};

// Line i of the tables rewritten to (x1, y1, x2, y2) when the check accepts.
bool linieersetzen(Urzeichnung& u, std::int32_t i, double x1, double y1, double x2, double y2)
{
    Ersatz e;
    e.ersetzt(linienid(i));
    e.dazu(linienstueck(x1, y1, x2, y2));
    if (!u.annehmen(e))
        return false;
    linx1[i] = x1, liny1[i] = y1, linx2[i] = x2, liny2[i] = y2;
    u.geaendert(linienid(i));
    return true;
}

TEST_F(Urpruefung, BeideRichtungen)
{
    const double t = 0.2;
    for (const Urfabrik& fabrik : {Urfabrik(urzeichnung), Urfabrik(woertlich::urzeichnung)}) {
        SetUp();
        neuelinie(0, 0, 10, 0, 0);
        neuelinie(10, 0, 20, 0, 0);
        neuerbogen(30, 0, 5, 0, 90, 0);
        const auto u = fabrik(t);
        // new piece within T everywhere, or not
        EXPECT_TRUE(linieersetzen(*u, 0, 0, 0.15, 10, 0.15));
        EXPECT_FALSE(linieersetzen(*u, 1, 10, 0, 20, 0.25));  // its far end 0.25 off
        // drift: 0.15 more from where the line stands now, 0.3 from where it was
        EXPECT_FALSE(linieersetzen(*u, 0, 0, 0.3, 10, 0.3));
        EXPECT_TRUE(linieersetzen(*u, 0, 0, 0.05, 10, 0.05));
        // within T of the original, but half of the original left uncovered
        EXPECT_FALSE(linieersetzen(*u, 1, 10, 0, 15, 0));
        // an arc moved inwards by 0.19 and by 0.21
        for (double d : {0.19, 0.21}) {
            Ersatz e;
            e.ersetzt(bogenid(0));
            e.dazu(bogenstueck(30, 0, 5 - d, 0, pi / 2));
            EXPECT_EQ(u->annehmen(e), d < t) << d;
        }
    }
}

TEST_F(Urpruefung, NachbarnDecken)
{
    const double t = 0.2;
    for (const Urfabrik& fabrik : {Urfabrik(urzeichnung), Urfabrik(woertlich::urzeichnung)}) {
        SetUp();
        neuelinie(0, 0, 10, 0, 0);
        neuelinie(0, 0.3, 10, 0.3, 0);
        const auto u = fabrik(t);
        // Line 0 moves up 0.15: the original line 0 stays within T of it.
        EXPECT_TRUE(linieersetzen(*u, 0, 0, 0.15, 10, 0.15));
        // Line 1 moves up by 0.19: its original (y 0.3) is still within T of
        // it, and line 0's original (y 0) within T of line 0 where it stands.
        EXPECT_TRUE(linieersetzen(*u, 1, 0, 0.49, 10, 0.49));
        // Line 0 back down to 0.05 is fine; up to 0.19 too.
        EXPECT_TRUE(linieersetzen(*u, 0, 0, 0.19, 10, 0.19));
        // Shortening line 0 to half leaves original y 0 from x 5 on to
        // nothing within T (line 1 stands 0.49 up).
        EXPECT_FALSE(linieersetzen(*u, 0, 0, 0.19, 5, 0.19));
    }
}

}  // namespace
