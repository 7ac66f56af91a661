// The CAD layer's walk and operations, as the job relies on them.
#include "ladehilfe.h"

#include "loader/cadschicht.h"

namespace {

using namespace ladetest;
using cadschicht::Zeichnung;

// Walks every layer and, inside each, every entity by following the next-links until one returns 0
// or less, and collects each entity's kind in walk order; the tests compare these lists.
std::vector<int> arten(const Zeichnung& z)
{
    std::vector<int> a;
    for (int e = z.ersteebene(); e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); o > 0; o = z.naechstesobjekt(e, o))
            a.push_back(z.art(o));
    return a;
}

// Five entities are loaded, three of them invisible; they are erased in the middle of the walk, so
// the walk must still go on from an erased entity.
TEST(LaderSchicht, KindsAndTheWalkGoingOnFromAnErasedEntity)
{
    Zeichnung z;
    ASSERT_EQ(z.oeffnen(vorlage("sichtbarkeit.dxf")), 1);
    EXPECT_EQ(arten(z), (std::vector<int>{2, 2, 18, 2, 2}));
    int geloescht = 0;
    for (int e = z.ersteebene(); e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); o > 0; o = z.naechstesobjekt(e, o))
            if (z.sichtbar(o) == 0) {
                z.loesche(o);
                ++geloescht;
                // Right after loesche the entity's kind reads as sonstige, yet the loop's next
                // naechstesobjekt(e, o) on that erased entity must still reach the following one.
                EXPECT_EQ(z.art(o), cadschicht::sonstige);
            }
    EXPECT_EQ(geloescht, 3);
    // A fresh walk after the erasures yields only the two visible entities, so erased ones no
    // longer appear.
    EXPECT_EQ(arten(z), (std::vector<int>{2, 18}));
}

TEST(LaderSchicht, ExplodeReplacesInPlaceOneLevelPerPass)
{
    Zeichnung z;
    ASSERT_EQ(z.oeffnen(vorlage("verschachtelt.dxf")), 1);
    EXPECT_EQ(arten(z), (std::vector<int>{18, 18}));
    // As this test uses it, markiere(0, 1) marks every entity, and each markiertezerlegen pass
    // explodes the marked ones by only one level, so three passes are needed to reach plain kinds.
    z.markiere(0, 1);
    z.markiertezerlegen();
    EXPECT_EQ(arten(z), (std::vector<int>{18, 2}));  // O -> M; Z -> its line (cycles dropped)
    z.markiere(0, 1);
    z.markiertezerlegen();
    EXPECT_EQ(arten(z), (std::vector<int>{18, 2}));  // M -> I
    z.markiere(0, 1);
    z.markiertezerlegen();
    EXPECT_EQ(arten(z), (std::vector<int>{2, 2}));
}

TEST(LaderSchicht, UnmarkedEntitiesStayWhole)
{
    Zeichnung z;
    ASSERT_EQ(z.oeffnen(vorlage("lwpolylinie.dxf")), 1);
    const int e = z.ersteebene();
    int p = z.erstesobjekt(e);
    while (p > 0 && z.art(p) != cadschicht::polylinie)
        p = z.naechstesobjekt(e, p);
    ASSERT_GT(p, 0);
    EXPECT_EQ(z.polylinienfit(p), 0);
    z.markiere(0, 1);
    // Everything except p is marked; after the pass only one entity, of kind 3, is left, and a
    // second pass with all marked splits it into four.
    z.markiere(p, 0);
    z.markiertezerlegen();
    EXPECT_EQ(arten(z), std::vector<int>{3});
    z.markiere(0, 1);
    z.markiertezerlegen();
    EXPECT_EQ(arten(z), (std::vector<int>{2, 4, 2, 2}));
}

TEST(LaderSchicht, AFailedOpenLeavesAnEmptyDrawing)
{
    Zeichnung z;
    ASSERT_EQ(z.oeffnen(vorlage("linie_r12.dxf")), 1);
    EXPECT_EQ(z.oeffnen(vorlage("abgeschnitten.dxf")), 0);
    EXPECT_EQ(z.ersteebene(), 0);
    EXPECT_TRUE(arten(z).empty());
}

}  // namespace
