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

// Long lines with many ends on them, at them or a hair beside, so that one
// line is split again and again; arcs starting on lines and lines ending on
// arcs (the pieces' new ends lie a hair from every end point the drawing
// had); copies, points and a few elements a long way out.
Zeichnung langelinien(std::uint64_t saat, int anzahl)
{
    std::mt19937_64 zufall(saat);
    auto wahl = [&](std::size_t n) { return std::size_t(zufall() % n); };
    auto echt = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(zufall); };
    auto ort = [&] { return std::round(echt(0, 100) * 1e6) / 1e6; };
    static constexpr double neben[] = {0,     0,     1e-5,    -5e-5, 9.9e-5,
                                       -1e-4, 1.2e-4, -1.5e-4, 5e-4,  1e-3};
    static constexpr double radial[] = {0, 5e-4, -9.99e-4, 1e-3, -2e-3};
    Zeichnung z;
    for (int k = 0; k < anzahl / 5; ++k)
        z.linien.push_back({ort(), ort(), ort(), ort()});
    // A point on a line, `d` beside it.
    auto auflinie = [&](double d, double& px, double& py) {
        const Linie& b = z.linien[wahl(z.linien.size())];
        const double t = echt(0, 1), l = std::hypot(b.x2 - b.x1, b.y2 - b.y1);
        px = b.x1 + t * (b.x2 - b.x1), py = b.y1 + t * (b.y2 - b.y1);
        if (l > 0)
            px -= d * (b.y2 - b.y1) / l, py += d * (b.x2 - b.x1) / l;
    };
    while (int(z.linien.size() + z.boegen.size()) < anzahl) {
        double px, py;
        switch (wahl(7)) {
        case 0:
        case 1:
        case 2:
            auflinie(neben[wahl(std::size(neben))], px, py);
            if (wahl(2))
                z.linien.push_back({px, py, ort(), ort()});
            else
                z.linien.push_back({ort(), ort(), px, py});
            break;
        case 3: {
            auflinie(neben[wahl(std::size(neben))], px, py);
            const double r = echt(0.5, 30), w = echt(0, 2 * M_PI);
            const double a1 = std::fmod(w * 180 / M_PI + 180, 360);
            z.boegen.push_back({px + r * std::cos(w), py + r * std::sin(w), r, a1,
                                std::fmod(a1 + echt(5, 300), 360)});
            break;
        }
        case 4: {
            if (z.boegen.empty())
                break;
            const Bogen& b = z.boegen[wahl(z.boegen.size())];
            const double d = b.a1 < b.a2 ? b.a2 - b.a1 : b.a2 + 360 - b.a1;
            const double w = (b.a1 + echt(0, d)) * M_PI / 180, r = b.r + radial[wahl(std::size(radial))];
            z.linien.push_back({b.cx + r * std::cos(w), b.cy + r * std::sin(w), ort(), ort()});
            break;
        }
        case 5: {
            const Linie b = z.linien[wahl(z.linien.size())];
            if (wahl(2))
                z.linien.push_back(b);
            else
                z.linien.push_back({b.x2, b.y2, b.x2, b.y2});
            break;
        }
        default:
            if (wahl(4) == 0)
                z.linien.push_back({2e6 + ort(), ort(), ort(), ort()});
            else
                z.linien.push_back({ort(), ort(), ort(), ort()});
        }
    }
    return z;
}

TEST_F(Vergleich, LangeLinienMitVielenEndenWieDieVolleSuche)
{
    int geteilt = 0;
    for (std::uint64_t saat = 401; saat <= 440; ++saat) {
        const Zeichnung z = langelinien(saat, 150 + int(saat % 4) * 100);
        // Both passes on some: thousands of crossings to split at.
        vergleiche(z, saat % 4 == 0 ? Pass::beide : Pass::schnitt, "seed " + std::to_string(saat));
        geteilt += anzlinien + anzboegen > int(z.linien.size() + z.boegen.size()) + 20;
    }
    EXPECT_GT(geteilt, 30);
}

// A line split again and again, each time at a point a hair beside the
// piece left, so its pieces drift farther and farther from where it lay.
TEST_F(Vergleich, StueckeWandernVonIhrerLinieWieDieVolleSuche)
{
    for (const double schritt : {0.9e-4, -0.9e-4, 0.5e-4}) {
        Zeichnung z;
        z.linien.push_back({0, 0, 100, 0});
        double y = 0;
        for (int k = 1; k <= 30; ++k) {
            const double x = 0.3 * k;
            y = y * (100 - x) / (100.3 - x) + schritt;  // beside the piece from the last end on
            z.linien.push_back({x, y, x + 0.05, 5});
        }
        vergleiche(z, Pass::schnitt, "step " + std::to_string(schritt));
        EXPECT_EQ(anzlinien, 61);
    }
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
