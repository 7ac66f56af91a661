// The main program's wrappers reach each library by name, argument for
// argument.
#include "workbench/model/bindung.h"
#include "workbench/model/sorvak.h"
#include "workbench/model/ulmeth.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <numbers>

namespace {

constexpr double pi = std::numbers::pi;

class Aufrufer : public testing::Test {
protected:
    void SetUp() override { bindung::setzeordner(KV_PROGRAMMORDNER); }
};

// A quarter circle about (0, 5) from its bottom point (0, 0) to (5, 5).
struct Viertel {
    double cx = 0, cy = 5, r = 5, a1 = 1.5 * pi, a2 = 0;
};

TEST_F(Aufrufer, Getkl2AndKlrund)
{
    Viertel b;
    double x1 = 0, y1 = 0, x2 = 0, y2 = -10, kink = 7;
    std::int16_t flag = 0;
    ulmeth5::getkl2(b.cx, b.cy, b.r, b.a1, b.a2, x1, y1, x2, y2, flag, kink);
    EXPECT_EQ(flag, 1);
    EXPECT_NEAR(kink, pi / 2, 1e-12);

    double fcx = 0, fcy = 0, rf = 1, fa1 = 0, fa2 = 0;
    std::int16_t bad = 1;
    ulmeth5::klrund(b.cx, b.cy, b.r, b.a1, b.a2, x1, y1, x2, y2, fcx, fcy, rf, fa1, fa2, bad);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(rf, 1);
}

TEST_F(Aufrufer, Kliner)
{
    Viertel b;
    double x1 = -10, y1 = -0.01, x2 = 0, y2 = 0;
    std::int16_t bad = 1;
    sorvak::kliner(b.cx, b.cy, b.r, b.a1, b.a2, x1, y1, x2, y2, bad);
    EXPECT_EQ(bad, 0);
    EXPECT_EQ(x1, -10);  // the far ends stay
    EXPECT_EQ(y1, -0.01);
}

TEST_F(Aufrufer, TheSixArcRoutines)
{
    // A: a quarter of the unit circle about (0, 0) ending at (-1, 0); B a
    // quarter circle of radius 2 starting there, turned about that point by
    // 0.05 from the tangent continuation.
    using Routine = void (*)(double&, double&, double&, double&, double&, double&, double&,
                             double&, double&, double&, std::int16_t&, std::int16_t&);
    struct Fall {
        Routine routine;
        std::int16_t typ;
    };
    const Fall faelle[] = {{ulmeth2::runde2b, -1}, {ulmeth2::runde1b, -1},
                           {ulmeth3::runde3bc, 3}, {ulmeth3::runde3b, 3},
                           {ulmeth4::runde4bc, 4}, {ulmeth4::runde4b, 4}};
    for (const auto& [routine, typ] : faelle) {
        double acx = 0, acy = 0, ar = 1, aa1 = pi / 2, aa2 = pi;
        double bcx = -1 + 2 * std::cos(0.05), bcy = 2 * std::sin(0.05), br = 2;
        double ba1 = pi + 0.05, ba2 = 1.5 * pi + 0.05;
        std::int16_t err = 5, t = typ;
        routine(acx, acy, ar, aa1, aa2, bcx, bcy, br, ba1, ba2, err, t);
        // The arcs share no pair of ends the codes 3 and 4 name: only the
        // first pair has a junction to work.
        EXPECT_EQ(err, std::abs(typ) == 1 ? 0 : 1) << typ;
        EXPECT_EQ(t, typ);
    }
}

}  // namespace
