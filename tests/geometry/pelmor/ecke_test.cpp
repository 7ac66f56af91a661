// gettyp2 and quenda's sround22x together, as the corner rounding uses them:
// the junction code of one is the combination code of the other.
#include "boegen.h"
#include "pelmor.h"
#include "quenda.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <gtest/gtest.h>

using namespace boegentest;

namespace {

TEST(Ecke, JunctionCodeWaehltDieRichtigeRundung)
{
    Zufallsecken ecken(4711);
    int gerundet = 0;
    for (int n = 0; n < 4000; ++n) {
        const int art = 1 + n % 4;
        const bool aende = art == 1 || art == 4, bende = art == 2 || art == 4;
        const auto [j, a, b] = ecken(art);
        SCOPED_TRACE(testing::Message() << "Fall " << n);

        Aufruf x{a, b};
        double kink = -1;
        gettyp2(&x.a.cx, &x.a.cy, &x.a.r, &x.a.s, &x.a.e, &x.b.cx, &x.b.cy, &x.b.r, &x.b.s, &x.b.e,
                &x.i16, &kink);
        ASSERT_EQ(std::abs(x.i16), art);
        ASSERT_GE(kink, 0);
        ASSERT_LE(kink, 3.141592654);

        // A fillet well below both radii at a clear corner must be found.
        const bool klar = kink > 0.2 && kink < pi - 0.2;
        x.f13 = 0.005 * std::min(a.r, b.r);
        const Aufruf vorher = x;
        rufe(sround22x, x);
        if (x.i16 != 0) {
            EXPECT_FALSE(klar) << "kink " << kink;
            Aufruf erwartet = vorher;
            erwartet.i16 = 1;
            EXPECT_TRUE(bitgleich(x, erwartet));
            continue;
        }
        ++gerundet;
        // Far ends untouched; the arcs and the fillet join end to end.
        EXPECT_EQ(aende ? x.a.s : x.a.e, aende ? a.s : a.e);
        EXPECT_EQ(bende ? x.b.s : x.b.e, bende ? b.s : b.e);
        const Bogen f{x.f11, x.f12, x.f13, x.f14, x.f15};
        const Punkt ta = punkt(x.a, aende ? x.a.e : x.a.s), tb = punkt(x.b, bende ? x.b.e : x.b.s);
        const Punkt fs = punkt(f, f.s), fe = punkt(f, f.e);
        EXPECT_LT(std::min(abstand(ta, fs) + abstand(tb, fe), abstand(ta, fe) + abstand(tb, fs)),
                  0.003);
        // The fillet stays at the corner.
        EXPECT_LT(abstand(ta, j), 0.5 * std::min(a.r, b.r));
        EXPECT_LT(abstand(tb, j), 0.5 * std::min(a.r, b.r));
    }
    EXPECT_GT(gerundet, 2000);
}

}  // namespace
