// The internal triangle solver and arc functions.
#include "intern.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Pi to ten digits, the value the solver uses, so angle sums compare exactly against it.
constexpr double pikurz = 3.141592654;

struct Teile {
    double a, b, c, al, be, ga;
};

dk::I loese(Teile& t)
{
    // Preset to 7 so a call that never writes err fails every check for 0 or 1.
    dk::I err = 7;
    dk::dreieck(t.a, t.b, t.c, t.al, t.be, t.ga, err);
    return err;
}

double acos_(double x)
{
    double w = -1;
    dk::arccos(x, w);
    return w;
}

TEST(Arcus, ArcCosine)
{
    double x = -0.5, w = -1;
    dk::arccos(x, w);
    EXPECT_NEAR(w, 2.0943951, 1e-8);
    // arccos takes its argument by reference and leaves |x| in it; -0.5 gives 2π/3.
    EXPECT_EQ(x, 0.5);  // the argument comes back as |x|
    EXPECT_EQ(acos_(0), 1.570796327);
    EXPECT_EQ(acos_(1), 0);
    EXPECT_NEAR(acos_(0.5), pikurz / 3, 1e-9);
}

TEST(Arcus, ArcSine)
{
    double w = -1;
    dk::arcsin(1, w);
    EXPECT_EQ(w, 1.570796327);
    dk::arcsin(-1, w);
    EXPECT_EQ(w, -1.570796327);
    dk::arcsin(0.5, w);
    EXPECT_NEAR(w, 0.5235988, 1e-7);
    dk::arcsin(0, w);
    EXPECT_EQ(w, 0);
}

TEST(Dreieck, ThreeSides)
{
    Teile t{3, 4, 5, 0, 0, 0};
    EXPECT_EQ(loese(t), 0);
    // By the law of cosines, cos al = (16 + 25 - 9) / 40 = 0.8; ga is the rest of pikurz, nearly
    // π/2.
    EXPECT_EQ(t.al, acos_(0.8));
    EXPECT_EQ(t.be, acos_(0.6));
    EXPECT_EQ(t.ga, pikurz - t.al - t.be);
    EXPECT_NEAR(t.ga, pikurz / 2, 1e-9);

    Teile gleich{1, 1, 1, 0, 0, 0};
    EXPECT_EQ(loese(gleich), 0);
    for (double w : {gleich.al, gleich.be, gleich.ga})
        EXPECT_NEAR(w, pikurz / 3, 1e-9);
}

TEST(Dreieck, NoTriangle)
{
    // 1 + 1 < 3 breaks the triangle inequality; a zero side fails too.
    Teile t{1, 1, 3, 0, 0, 0};
    EXPECT_EQ(loese(t), 1);
    Teile null{0, 4, 5, 0, 0, 0};
    EXPECT_EQ(loese(null), 1);
}

TEST(Dreieck, OtherKnownParts)
{
    const double al = acos_(0.8), be = acos_(0.6), ga = pikurz - al - be;
    struct Fall {
        const char* name;
        Teile ein;
    } const faelle[] = {
        {"two sides, angle between (a, b, ga)", {3, 4, 0, 0, 0, ga}},
        {"two sides, angle between (a, c, be)", {3, 0, 5, 0, be, 0}},
        {"two sides, angle between (b, c, al)", {0, 4, 5, al, 0, 0}},
        {"side and two angles (c, al, ga)", {0, 0, 5, al, 0, ga}},
        {"side and two angles (b, al, be)", {0, 4, 0, al, be, 0}},
        {"side and two angles (a, al, be)", {3, 0, 0, al, be, 0}},
    };
    // Each case gives three parts, and the solver must rebuild the whole 3-4-5 triangle.
    for (const auto& f : faelle) {
        Teile t = f.ein;
        EXPECT_EQ(loese(t), 0) << f.name;
        EXPECT_NEAR(t.a, 3, 1e-8) << f.name;
        EXPECT_NEAR(t.b, 4, 1e-8) << f.name;
        EXPECT_NEAR(t.c, 5, 1e-8) << f.name;
        EXPECT_NEAR(t.al, al, 1e-8) << f.name;
        EXPECT_NEAR(t.be, be, 1e-8) << f.name;
        EXPECT_NEAR(t.ga, ga, 1e-8) << f.name;
    }
}

TEST(Dreieck, ObtuseAngleOpposite)
{
    // a, b and the obtuse beta opposite b: alpha by the sine rule.
    Teile t{3, 5, 0, 0, 2.0, 0};
    EXPECT_EQ(loese(t), 0);
    // The sine rule must hold for every side and the angles must sum to pikurz.
    EXPECT_NEAR(t.a / std::sin(t.al), t.b / std::sin(t.be), 1e-8);
    EXPECT_NEAR(t.c / std::sin(t.ga), t.b / std::sin(t.be), 1e-8);
    EXPECT_NEAR(t.al + t.be + t.ga, pikurz, 1e-12);
}

TEST(Dreieck, NonFiniteIsAFailureThatWritesNothing)
{
    // An infinite angle gives err 1 and leaves al and be at 0.
    Teile t{3, 4, 5, 0, 0, std::numeric_limits<double>::infinity()};
    EXPECT_EQ(loese(t), 1);
    EXPECT_EQ(t.al, 0);
    EXPECT_EQ(t.be, 0);
}

}  // namespace
