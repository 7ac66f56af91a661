// The fast passes against the plain full scans on seeded drawings: the same
// tables to the bit, and after a stop a state the full scan passes through.
#include "literal.h"
#include "schnitthilfe.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"

namespace {

enum class Pass { schnitt, kreuz, beide };

struct Ergebnis {
    Stand stand;
    std::int16_t flag = 0;
    std::size_t meldungen = 0;
};

class Vergleich : public Schnitt {
protected:
    template <class F>
    Ergebnis lauf(const Zeichnung& z, F&& pass)
    {
        lade(z);
        stopflag = 0;
        anzeige_.meldungen.clear();
        Ergebnis e;
        pass(e.flag);
        e.stand = Stand::jetzt();
        e.meldungen = anzeige_.meldungen.size();
        return e;
    }

    void schnell(Pass p, std::int16_t& flag)
    {
        if (p != Pass::kreuz)
            schnittanalyse(testlauf(), flag);
        if (p != Pass::schnitt && stopflag == 0)
            kreuzanalyse(testlauf());
    }
    void woertlich(Pass p, std::int16_t& flag)
    {
        literal::neu();
        if (p != Pass::kreuz)
            literal::schnittanalyse(testlauf(), flag);
        if (p != Pass::schnitt && stopflag == 0 && !literal::angehalten())
            literal::kreuzanalyse(testlauf());
    }

    void vergleiche(const Zeichnung& z, Pass p, const std::string& name)
    {
        const Ergebnis s = lauf(z, [&](std::int16_t& f) { schnell(p, f); });
        const Ergebnis w = lauf(z, [&](std::int16_t& f) { woertlich(p, f); });
        EXPECT_EQ(unterschied(s.stand, w.stand), "") << name;
        EXPECT_EQ(s.flag, w.flag) << name;
        EXPECT_EQ(s.meldungen, w.meldungen) << name;
        EXPECT_TRUE(reihevollstaendig()) << name;
    }
};

TEST_F(Vergleich, ZufallszeichnungenGleichenDerVollenSuche)
{
    int geteilt = 0;
    for (std::uint64_t saat = 1; saat <= 60; ++saat) {
        const Zeichnung z = Zufallszeichnung(saat).erzeuge(40 + int(saat % 5) * 30);
        for (Pass p : {Pass::schnitt, Pass::kreuz, Pass::beide})
            vergleiche(z, p, "seed " + std::to_string(saat) + " pass " + std::to_string(int(p)));
        geteilt += anzlinien + anzboegen > int(z.linien.size() + z.boegen.size());
    }
    EXPECT_GT(geteilt, 50);  // the drawings do give the passes work
}

TEST_F(Vergleich, WinkelAusserhalbDesBereichsWieDieVolleSuche)
{
    for (std::uint64_t saat = 101; saat <= 130; ++saat) {
        const Zeichnung z = Zufallszeichnung(saat, true).erzeuge(60);
        vergleiche(z, Pass::kreuz, "seed " + std::to_string(saat));
        vergleiche(z, Pass::beide, "seed " + std::to_string(saat));
    }
}

TEST_F(Vergleich, OhneDialogGleicheTabellen)
{
    form = hauptfenster;
    for (std::uint64_t saat = 201; saat <= 210; ++saat)
        vergleiche(Zufallszeichnung(saat).erzeuge(100), Pass::beide, "seed " + std::to_string(saat));
}

// Stopped at a random yield, the fast pass leaves the tables of the full scan
// after as many splits, with the order list complete.
TEST_F(Vergleich, StopAnZufaelligerStelle)
{
    std::mt19937_64 zufall(7);
    int gestoppt = 0;
    for (std::uint64_t saat = 301; saat <= 340; ++saat) {
        const Zeichnung z = Zufallszeichnung(saat).erzeuge(120);
        const Pass p = saat % 3 == 0 ? Pass::schnitt : saat % 3 == 1 ? Pass::kreuz : Pass::beide;
        anzeige_.yields = 0;
        lauf(z, [&](std::int16_t& f) { schnell(p, f); });
        const long alle = anzeige_.yields;
        ASSERT_GT(alle, 0);
        const long bei = 1 + long(zufall() % std::uint64_t(alle));
        anzeige_.yields = 0;
        anzeige_.beiyield = [&] {
            if (anzeige_.yields == bei)
                stopflag = 1;
        };
        const Ergebnis s = lauf(z, [&](std::int16_t& f) { schnell(p, f); });
        anzeige_.beiyield = nullptr;
        EXPECT_EQ(stopflag, 1);
        EXPECT_TRUE(reihevollstaendig()) << saat;
        const std::int64_t teilungen = std::int64_t(s.stand.linsels.size() + s.stand.bogsels.size()) -
                                       std::int64_t(z.linien.size() + z.boegen.size());
        gestoppt += teilungen > 0;
        Stand w;
        if (teilungen == 0) {
            lade(z);
            w = Stand::jetzt();
        } else {
            literal::grenze = teilungen;
            w = lauf(z, [&](std::int16_t& f) { woertlich(p, f); }).stand;
            literal::grenze = -1;
        }
        EXPECT_EQ(unterschied(s.stand, w), "") << "seed " << saat << " stop at yield " << bei;
    }
    EXPECT_GT(gestoppt, 10);
}

}  // namespace
