// The corner check against its plain scans on seeded drawings: tables, order
// list, contour numbers, line directions, markers with their angles and the
// progress texts must be identical, also when stopped at any yield.
#include "../kontur/naben.h"
#include "../kontur/zufallszeichnung.h"
#include "eckenhilfe.h"
#include "knickzeichnung.h"
#include "woertlich.h"
#include "workbench/analysis/ecken.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Ergebnis {
    Analysestand sortiert, geprueft;
    std::vector<std::string> texte;
    long yields = 0;
};

struct Aufbau {
    std::uint64_t saat;
    int elemente;
    bool knicke;  // Knickzeichnung, else Zufallszeichnung
    std::int16_t form = 0;
    long stopbeiyield = -1;
    bool ausreisser = false;  // non-finite and far-out elements among the others
    std::function<void()> zeichnung = {};  // instead of the seeded drawing
};

// The outliers and one far line from an ordinary end.
void ausreisser()
{
    ausreisseranhaengen();
    neuelinie(linx1[0], liny1[0], 1e14, 1e14, 0);
}

Ergebnis lauf(const Aufbau& a, bool woertlich)
{
    analyseleeren();
    if (a.zeichnung)
        a.zeichnung();
    else if (a.knicke)
        Knickzeichnung(a.saat, a.elemente);
    else
        Zufallszeichnung(a.saat, a.elemente);
    if (a.ausreisser)
        ausreisser();
    for (std::int32_t k = 0; k < 20000; ++k) {
        markelem[k] = 0;
        marktype[k] = 0;
    }
    FalscheAnzeige fake;
    const Lauf l = fensterlauf(a.form);
    long n = 0;
    fake.beiyield = [&] {
        if (++n == a.stopbeiyield)
            stopflag = 1;
    };
    Ergebnis e;
    woertlich ? sortierewoertlich(l, sortierschritte) : sortiere(l);
    e.sortiert = Analysestand::jetzt(sortiert);
    markcount = 0;
    if (woertlich) {
        if (stopflag == 0)
            eck2woertlich(l);
        if (stopflag == 0)
            eck3woertlich(l);
        if (stopflag == 0)
            eck1woertlich(l);
    } else {
        eckscans(l);
    }
    e.geprueft = Analysestand::jetzt(gescannt);
    for (const auto& l : fake.labels)
        e.texte.push_back(l.text);
    e.yields = fake.yields;
    return e;
}

// The markers found, so a test can tell that its drawings have corners.
Ergebnis vergleiche(const Aufbau& a)
{
    const Ergebnis w = lauf(a, true), g = lauf(a, false);
    SCOPED_TRACE("saat " + std::to_string(a.saat) + " stop " + std::to_string(a.stopbeiyield));
    erwartegleich(w.sortiert, g.sortiert);
    erwartegleich(w.geprueft, g.geprueft);
    EXPECT_EQ(w.texte, g.texte);
    EXPECT_EQ(w.yields, g.yields);
    return g;
}

class Vergleich : public Ecken {
protected:
    // The three corner scans, plain or as the program runs them.
    void scannen(bool woertlich)
    {
        if (woertlich) {
            eck2woertlich(testlauf());
            eck3woertlich(testlauf());
            eck1woertlich(testlauf());
        } else {
            eckscans(testlauf());
        }
    }
};

TEST_F(Vergleich, KnickeAufDerSchwelle)
{
    int ecken = 0, schwelle = 0, verbunden = 0;
    for (std::uint64_t saat = 1; saat <= 40; ++saat) {
        const Analysestand s = vergleiche({saat, 400, true}).geprueft;
        ecken += s.markcount;
        for (std::size_t k = 2; k < s.marker.size(); k += 3)
            schwelle += std::fabs(s.marker[k] - 179.88) < 1e-6;
        for (std::int32_t t : s.tags)
            verbunden += t > 0;
    }
    EXPECT_GT(ecken, 1000);
    EXPECT_GT(schwelle, 10);  // joints turning by the threshold itself, some marked
    EXPECT_GT(verbunden, 1000);
}

TEST_F(Vergleich, ZeichnungenMitAbzweigenUndToleranzen)
{
    for (std::uint64_t saat = 1; saat <= 40; ++saat)
        vergleiche({saat, 300, false});
}

TEST_F(Vergleich, MitNichtEndlichenUndFernenElementen)
{
    for (std::uint64_t saat = 1; saat <= 10; ++saat) {
        vergleiche({saat, 300, true, hauptfenster, -1, true});
        vergleiche({saat, 300, false, 0, -1, true});
    }
}

TEST_F(Vergleich, VolleMarkenliste)
{
    // 2200 lines from one point, one contour: every pair is a corner, more
    // than the list holds. The scan ends with the last slot written, the
    // later scans write one more each without counting it.
    Ergebnis e[2];
    for (const bool woertlich : {true, false}) {
        analyseleeren();
        for (int k = 0; k < 2200; ++k) {
            const double w = 0.002 * k;
            neuelinie(0, 0, std::cos(w), std::sin(w), 0);
        }
        bogen(-1, 0, 1, 0, 90);    // starts at the point
        bogen(0, 1, 1, 180, 270);  // ends there
        markcount = 0;
        scannen(woertlich);
        e[woertlich].geprueft = Analysestand::jetzt(gescannt);
        EXPECT_EQ(markcount, eckenkap);
        EXPECT_EQ(markx[eckenkap], 0);
    }
    erwartegleich(e[0].geprueft, e[1].geprueft);
}

// Thousands of ends in one point: the sort takes from the point the ends
// that turn least, the scans only the ends of their contour there.
TEST_F(Vergleich, AnGeteiltenPunkten)
{
    for (Nabe art : {Nabe::nulllinien, Nabe::faecher, Nabe::kopien})
        for (int n : {100, 2500}) {
            Aufbau a{std::uint64_t(n), n, false, hauptfenster};
            a.zeichnung = [art, n] { nabezeichnung(art, n); };
            vergleiche(a);
        }
}

// The scans alone where one contour holds many ends of the point, some
// leaving it the same way: runs of such ends are passed over only when they
// make no corner.
TEST_F(Vergleich, ScansAnGeteiltenPunktenEinerKontur)
{
    for (Nabe art : {Nabe::nulllinien, Nabe::faecher, Nabe::kopien}) {
        Analysestand e[2];
        for (const bool woertlich : {true, false}) {
            nabezeichnung(art, 1500);
            for (std::int32_t i = 0; i < anzlinien; ++i)
                lintag[i] = std::int16_t(i % 3 == 0 ? 1 : i % 7);
            for (std::int32_t j = 0; j < anzboegen; ++j)
                bogtag[j] = std::int16_t(j % 2);
            markcount = 0;
            scannen(woertlich);
            e[woertlich] = Analysestand::jetzt(gescannt);
        }
        EXPECT_GT(e[1].markcount, 100);
        erwartegleich(e[1], e[0]);
    }
}

TEST_F(Vergleich, GrosseZeichnungMitFortschritt)
{
    vergleiche({7, 3000, true, hauptfenster});
    vergleiche({8, 3000, false, hauptfenster});
}

TEST_F(Vergleich, GestopptBeiJedemYield)
{
    for (const bool knicke : {true, false}) {
        const Aufbau voll{3, 1200, knicke, hauptfenster};
        const long yields = lauf(voll, false).yields;
        ASSERT_GT(yields, 10);
        for (long n = 1; n <= yields; n += 1 + n / 8) {
            Aufbau a = voll;
            a.stopbeiyield = n;
            vergleiche(a);
        }
    }
}

TEST_F(Vergleich, Schrittgrenze)
{
    for (std::int64_t grenze : {1, 7, 50, 300}) {
        analyseleeren();
        Knickzeichnung(11, 500);
        sortierewoertlich(testlauf(), grenze);
        const Analysestand w = Analysestand::jetzt(sortiert);
        analyseleeren();
        Knickzeichnung(11, 500);
        sortiere(testlauf(), grenze);
        erwartegleich(w, Analysestand::jetzt(sortiert));
    }
}

}  // namespace
