// The splitting passes at full tables.
#include "literal.h"
#include "schnitthilfe.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"

namespace {

class VolleTabelle : public Schnitt {
protected:
    // The drawing, then points of no length far away up to the cap.
    static void fuelle(const Zeichnung& z, bool linienvoll, bool boegenvoll)
    {
        lade(z);
        std::int32_t p = anzlinien + anzboegen;
        for (std::int32_t k = 0; linienvoll && anzlinien < maxlinien; ++k) {
            const double x = 1000 + (k % 1000) * 2, y = 1000 + (k / 1000) * 2;
            const std::int32_t i = anzlinien++;
            linx1[i] = linx2[i] = x;
            liny1[i] = liny2[i] = y;
            lintag[i] = 0;
            linsel[i] = 0;
            reihenfolge[p++] = i;
        }
        for (std::int32_t k = 0; boegenvoll && anzboegen < maxboegen; ++k) {
            const std::int32_t j = anzboegen++;
            bogcx[j] = -1000 - (k % 400) * 2;
            bogcy[j] = -1000 - (k / 400) * 2;
            bogr[j] = 0.5;
            boga1[j] = 0;
            boga2[j] = 90;
            bogtag[j] = 0;
            bogsel[j] = 0;
            reihenfolge[p++] = bogencode + j;
        }
    }
};

TEST_F(VolleTabelle, TStossBeiVollenLinien)
{
    const Zeichnung z{{{0, 0, 10, 0}, {5, 0, 5, 5}}, {}};
    fuelle(z, true, false);
    const Stand vorher = Stand::jetzt();
    std::int16_t flag = 0;
    schnittanalyse(flag);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(anzeige_.meldungen.size(), 1u);
    EXPECT_EQ(anzeige_.meldungen[0].text, "Zu viele Linien !");
    EXPECT_EQ(anzeige_.meldungen[0].titel, "Error");
    EXPECT_EQ(anzeige_.meldungen[0].symbol, Symbol::kritisch);
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");

    // The same as the full scan.
    fuelle(z, true, false);
    literal::neu();
    std::int16_t wflag = 0;
    literal::schnittanalyse(wflag);
    EXPECT_EQ(wflag, 1);
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

TEST_F(VolleTabelle, TStossBeiVollenBoegen)
{
    fuelle({{{0, 1, 0, 5}}, {{0, 0, 1, 0, 180}}}, false, true);
    const Stand vorher = Stand::jetzt();
    std::int16_t flag = 0;
    schnittanalyse(flag);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(anzeige_.meldungen.size(), 1u);
    EXPECT_EQ(anzeige_.meldungen[0].text, "Zu viele Bögen !");
    EXPECT_EQ(anzeige_.meldungen[0].titel, "Error");
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

// A crossing on two lines and an arc with the line table full: the lines
// stay whole without a message, the arc is split all the same, as by the
// full scan that gives up on a split it cannot make.
TEST_F(VolleTabelle, KreuzungBeiVollenLinien)
{
    const Zeichnung z{{{0, 0, 10, 10}, {0, 10, 10, 0}}, {{5, 4, 1, 0, 180}}};
    fuelle(z, true, false);
    teileelemente(5, 5);
    const Stand schnell = Stand::jetzt();
    EXPECT_EQ(anzlinien, maxlinien);
    EXPECT_EQ(anzboegen, 2);
    EXPECT_TRUE(anzeige_.meldungen.empty());

    fuelle(z, true, false);
    literal::neu();
    literal::teileelemente(5, 5);
    EXPECT_EQ(unterschied(schnell, Stand::jetzt()), "");

    // The whole pass: the crossings of the two lines and the arc split the arc only.
    fuelle(z, true, false);
    aktivform = 0;
    kreuzanalyse();
    EXPECT_EQ(anzlinien, maxlinien);
    EXPECT_EQ(anzboegen, 2);
    EXPECT_EQ(linx2[0], 10);
    EXPECT_TRUE(anzeige_.meldungen.empty());
}

}  // namespace
