// Quality over seeded random junctions, judged by the callers' acceptance:
// where a tangent rework inside the band plainly exists (kink × the longer
// element's length at most 0.08) nearly every junction is accepted after the
// first or second try, and whatever is accepted stays inside the band: by
// dense samples strictly so where the rework plainly fits, and elsewhere
// within what the band check's probes can resolve: they lie 1 % of an
// element apart, and between two of them a new element, turned against the
// old ones by about the kink, can stray by that angle times half the gap.
#include "pruefstand.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using namespace pruefstand;

constexpr int faelle = 4000;
constexpr double machbar = 0.08;

struct Bilanz {
    int machbar = 0, machbarangenommen = 0, angenommen = 0, alle = 0;
    double rate() const { return double(machbarangenommen) / machbar; }
};

void buche(Bilanz& bilanz, const Ausgang& aus, double kink, double laengste)
{
    ++bilanz.alle;
    const bool fits = kink * laengste <= machbar;
    if (fits) {
        ++bilanz.machbar;
        bilanz.machbarangenommen += aus.angenommen;
    }
    if (aus.angenommen) {
        ++bilanz.angenommen;
        const double zwischenproben = kink * 0.005 * laengste;
        EXPECT_LE(abweichung(aus.neu, aus.alt), fits ? band : band + zwischenproben)
            << "accepted outside the band, kink " << kink << ", longest " << laengste;
        // The arc/arc checks never look at the directions: an accepted
        // result must be tangent all the same.
        EXPECT_LE(restknick(aus.neu), 1e-7) << "accepted but not tangent, kink " << kink;
    }
}

TEST(Guete, LineAndArc)
{
    Zufall z(20261217);
    std::map<int, Bilanz> proart;
    for (int i = 0; i < faelle; ++i) {
        const int art = 1 + i % 4;
        const auto f = linienbogenfall(z, art);
        const auto aus = linienbogen(f);
        EXPECT_TRUE(aus.bearbeitet) << i;
        buche(proart[art], aus, f.kink, f.laengste);
    }
    for (const auto& [art, b] : proart) {
        EXPECT_GE(b.rate(), 0.95) << "junction kind " << art << ": " << b.machbarangenommen
                                  << " of " << b.machbar;
        RecordProperty("kind" + std::to_string(art) + "_accepted_all",
                       std::to_string(b.angenommen) + "/" + std::to_string(b.alle));
    }
}

TEST(Guete, ArcAndArcEveryJunctionCode)
{
    Zufall z(1217);
    std::map<int, Bilanz> protyp;
    for (int i = 0; i < faelle; ++i) {
        const auto f = bogenbogenfall(z, 1 + i % 4);
        const auto aus = bogenbogen(f);
        EXPECT_EQ(std::abs(aus.typ), f.betrag) << i;
        EXPECT_TRUE(aus.bearbeitet) << i;
        buche(protyp[aus.typ], aus, f.kink, f.laengste);
    }
    for (int typ : {-4, -3, -2, -1, 1, 2, 3, 4}) {
        const Bilanz& b = protyp[typ];
        ASSERT_GT(b.machbar, 20) << "too few junctions of code " << typ;
        EXPECT_GE(b.rate(), 0.95) << "code " << typ << ": " << b.machbarangenommen << " of "
                                  << b.machbar;
    }
}

}  // namespace
