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
        fuelle(z, linienvoll ? 0 : -1, boegenvoll ? 0 : -1);
    }
    // ... up to `linienfrei` / `boegenfrei` places below the cap (-1: none added).
    static void fuelle(const Zeichnung& z, std::int32_t linienfrei, std::int32_t boegenfrei)
    {
        lade(z);
        std::int32_t p = anzlinien + anzboegen;
        for (std::int32_t k = 0; linienfrei >= 0 && anzlinien < maxlinien - linienfrei; ++k) {
            const double x = 1000 + (k % 1000) * 2, y = 1000 + (k / 1000) * 2;
            const std::int32_t i = anzlinien++;
            linx1[i] = linx2[i] = x;
            liny1[i] = liny2[i] = y;
            lintag[i] = 0;
            linsel[i] = 0;
            reihenfolge[p++] = i;
        }
        for (std::int32_t k = 0; boegenfrei >= 0 && anzboegen < maxboegen - boegenfrei; ++k) {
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
    schnittanalyse(testlauf(), flag);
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
    literal::schnittanalyse(testlauf(), wflag);
    EXPECT_EQ(wflag, 1);
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

TEST_F(VolleTabelle, TStossBeiVollenBoegen)
{
    fuelle({{{0, 1, 0, 5}}, {{0, 0, 1, 0, 180}}}, false, true);
    const Stand vorher = Stand::jetzt();
    std::int16_t flag = 0;
    schnittanalyse(testlauf(), flag);
    EXPECT_EQ(flag, 1);
    ASSERT_EQ(anzeige_.meldungen.size(), 1u);
    EXPECT_EQ(anzeige_.meldungen[0].text, "Zu viele Bögen !");
    EXPECT_EQ(anzeige_.meldungen[0].titel, "Error");
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
}

// A split result that cannot fit ends the crossing pass with the message
// and a stop, so that the caller rolls back. Crossings beyond the free
// places end it before any split; fewer, whose splits still overflow, at the
// split that finds its table full. (The full scan is too slow for tables
// this full; it meets the same rule on small tables in the comparisons.)
TEST_F(VolleTabelle, KreuzungenDieNichtPassen)
{
    auto gitter = [](int n) {
        Zeichnung z;
        for (int k = 0; k < n; ++k) {
            z.linien.push_back({-1, double(k), double(n), double(k)});
            z.linien.push_back({double(k) + 0.5, -1, double(k) + 0.5, double(n)});
        }
        return z;
    };
    Zeichnung ringe;  // four circles, each crossing the next twice
    for (int k = 0; k < 4; ++k) {
        ringe.boegen.push_back({double(k), 0, 0.75, 0, 180});
        ringe.boegen.push_back({double(k), 0, 0.75, 180, 360});
    }
    const struct Fall {
        const char* name;
        Zeichnung z;
        std::int32_t linienfrei, boegenfrei;
        const char* text;
        bool unveraendert;  // ended before the first split
    } faelle[] = {
        {"line and arc, full line table", {{{0, 0, 10, 10}, {0, 10, 10, 0}}, {{5, 4, 1, 0, 180}}},
         0, -1, "Zu viele Linien !", true},
        {"36 crossings, 10 places", gitter(6), 10, -1, "Zu viele Linien !", true},
        {"9 crossings, 10 places", gitter(3), 10, -1, "Zu viele Linien !", false},
        {"arcs, 3 places", ringe, -1, 3, "Zu viele Bögen !", true},
        {"arcs, 7 places", ringe, -1, 7, "Zu viele Bögen !", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fuelle(f.z, f.linienfrei, f.boegenfrei);
        const Stand vorher = Stand::jetzt();
        anzeige_.meldungen.clear();
        kreuzanalyse(testlauf());
        EXPECT_EQ(stopflag, 1);
        ASSERT_EQ(anzeige_.meldungen.size(), 1u);
        EXPECT_EQ(anzeige_.meldungen[0].text, f.text);
        EXPECT_EQ(anzeige_.meldungen[0].titel, "Error");
        EXPECT_EQ(anzeige_.meldungen[0].symbol, Symbol::kritisch);
        EXPECT_EQ(unterschied(Stand::jetzt(), vorher).empty(), f.unveraendert);
        EXPECT_TRUE(reihevollstaendig());
        stopflag = 0;
    }
}

// teileelemente alone at a full line table: the lines stay whole, and the
// arc after them is not split either.
TEST_F(VolleTabelle, TeileelementeBeiVollenLinien)
{
    const Zeichnung z{{{0, 0, 10, 10}, {0, 10, 10, 0}}, {{5, 4, 1, 0, 180}}};
    fuelle(z, true, false);
    const Stand vorher = Stand::jetzt();
    teileelemente(testlauf(), 5, 5);
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
    EXPECT_EQ(stopflag, 1);
    ASSERT_EQ(anzeige_.meldungen.size(), 1u);
    EXPECT_EQ(anzeige_.meldungen[0].text, "Zu viele Linien !");

    fuelle(z, true, false);
    stopflag = 0;
    literal::neu();
    literal::teileelemente(testlauf(), 5, 5);
    EXPECT_EQ(unterschied(Stand::jetzt(), vorher), "");
    EXPECT_EQ(stopflag, 1);
}

}  // namespace
