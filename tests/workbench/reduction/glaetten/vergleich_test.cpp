// The smoothing passes against their plain versions: identical tables on
// seeded drawings, in both scopes, with the windows on exact turning angles,
// and when stopped at random yields; each with the check against the drawing
// as the pass found it (grids, or every element scanned).
#include "tests/workbench/reduction/glaetten/glaetthilfe.h"

#include "tests/workbench/analysis/kontur/naben.h"
#include "workbench/model/drelkin.h"

#include <algorithm>
#include <functional>
#include <string>

namespace {

struct Pass {
    const char* name;
    void (*produkt)(const Lauf&, Urzeichnung*);
    void (*woertlich)(const Lauf&, Urzeichnung*);
    double kmin, kmax;
};

const Pass paesse[] = {
    {"glaettelb", glaettelb, woertlich::glaettelb, 0.11, 179.9},
    {"rundelb", rundelb, woertlich::rundelb, 0.11, 179.9},
    {"glaettebb", glaettebb, woertlich::glaettebb, 0.05, 179.95},
    {"rundebb", rundebb, woertlich::rundebb, 0.05, 179.95},
    {"rundell", rundell, woertlich::rundell, 0.11, 179.9},
};

class Vergleich : public Reduktion {
protected:
    void SetUp() override
    {
        Reduktion::SetUp();
        optionen.t = 0.2;
        form = glaettform;  // the contour analysis inside shows its progress too
    }

    // Runs `pass` on the drawing `k` and returns the tables; `stopbei` > 0
    // sets stopflag at that yield.
    Glaettbild lauf(const Tabellenkopie& k, void (*pass)(const Lauf&, Urzeichnung*), long stopbei,
                    long& yields, bool plain)
    {
        k.zurueck();
        const double t = optionen.t;
        const auto ur = plain ? woertlich::urzeichnung(t) : urzeichnung(t);
        stopflag = 0;
        markcount = 7;
        fake.yields = 0;
        fake.beiyield = [&] {
            if (stopbei > 0 && fake.yields == stopbei)
                stopflag = 1;
        };
        pass(testlauf(), ur.get());
        yields = fake.yields;
        fake.beiyield = nullptr;
        stopflag = 0;
        return glaettbild();
    }

    // Both versions on seeds 1 ... n; returns how many runs changed the drawing.
    int vergleiche(const Pass& p, std::uint32_t von, std::uint32_t bis, std::int16_t scope)
    {
        int geaendert = 0;
        for (std::uint32_t s = von; s <= bis; ++s) {
            anzlinien = anzboegen = 0;
            glaettzeichnung(s);
            optionen.nurauswahl = scope == 2;
            optionen.knickmin = p.kmin, optionen.knickmax = p.kmax;
            const Tabellenkopie k = Tabellenkopie::nehmen();
            long n = 0, m = 0;
            const Glaettbild a = lauf(k, p.produkt, 0, n, false);
            const Glaettbild b = lauf(k, p.woertlich, 0, m, true);
            EXPECT_EQ(a, b) << p.name << " seed " << s << " scope " << scope;
            EXPECT_EQ(n, m) << p.name << " seed " << s;
            k.zurueck();
            konturanalyse(testlauf());
            geaendert += !(a.t.linien == tabellenbild().linien && a.t.boegen == tabellenbild().boegen &&
                           a.t.nb == anzboegen);
            if (s % 4 == 0 && n > 1) {  // stopped somewhere inside
                std::mt19937 g(s);
                const long stop = 1 + long(g() % std::uint32_t(n));
                EXPECT_EQ(lauf(k, p.produkt, stop, n, false), lauf(k, p.woertlich, stop, m, true))
                    << p.name << " seed " << s << " stopped at yield " << stop;
            }
        }
        return geaendert;
    }
};

TEST_F(Vergleich, WieDieVolleSuche)
{
    for (const Pass& p : paesse) {
        const int geaendert = vergleiche(p, 1, 40, 1);
        EXPECT_GT(geaendert, 10) << p.name << ": the drawings must give the pass work";
    }
}

TEST_F(Vergleich, NurAusgewaehlte)
{
    for (const Pass& p : paesse)
        vergleiche(p, 1, 16, 2);
}

TEST_F(Vergleich, FensterAufGenauenKnickwinkeln)
{
    // The windows of the corner passes set to turning angles that occur in the
    // drawing, so that corners sit exactly on knickmin or knickmax.
    for (std::uint32_t s = 1; s <= 12; ++s) {
        anzlinien = anzboegen = 0;
        glaettzeichnung(s);
        konturanalyse(testlauf());
        std::vector<double> winkel;
        for (std::int32_t i = 0; i + 1 < anzlinien; ++i) {
            double w1, w2;
            drelkin::winkelx(linx1[i], liny1[i], linx2[i], liny2[i], w1);
            drelkin::winkelx(linx1[i + 1], liny1[i + 1], linx2[i + 1], liny2[i + 1], w2);
            if (w1 > w2)
                std::swap(w1, w2);
            double t = w2 - w1;
            if (t > 3.14159265358979)
                t = 6.283185307179586 - t;
            if (t > 0)
                winkel.push_back(t);
        }
        if (winkel.size() < 2)
            continue;
        std::sort(winkel.begin(), winkel.end());
        const Pass p{"rundell", rundell, woertlich::rundell, genaugrad(winkel[winkel.size() / 3]),
                     genaugrad(winkel[2 * winkel.size() / 3])};
        vergleiche(p, s, s, 1);
    }
}

// Ends crowding into one point: zero-length lines, a fan with copies and
// lines ending a hair beside it, copies drawn either way; the line/line
// corners as the full scan rounds them, with T on the window's turning
// angles and on a wide window, whole and selected.
TEST_F(Vergleich, RundellAnGeteiltenPunkten)
{
    for (Nabe art : {Nabe::nulllinien, Nabe::faecher, Nabe::kopien})
        for (const double kmax : {179.9, 90.0}) {
            anzlinien = anzboegen = 0;
            nabezeichnung(art, 1200);
            for (std::int32_t i = 0; i < anzlinien; i += 3)
                linsel[i] = 1;
            optionen.knickmin = 0.11, optionen.knickmax = kmax;
            for (const std::int16_t scope : {1, 2}) {
                optionen.nurauswahl = scope == 2;
                const Tabellenkopie k = Tabellenkopie::nehmen();
                long n = 0, m = 0;
                EXPECT_EQ(lauf(k, rundell, 0, n, false), lauf(k, woertlich::rundell, 0, m, true))
                    << int(art) << " " << kmax << " scope " << scope;
                EXPECT_EQ(n, m);
            }
        }
}

}  // namespace
