// Every pass that builds a grid, on drawings of any finite spread (a product
// of spreads that overflows, spreads near the square root of the largest
// double, subnormal spreads, the whole double range): no exception, and the
// tables, order list, contour numbers and markers of the plain scans.
#include "tests/workbench/analysis/analysestand.h"
#include "tests/workbench/analysis/doppelt/woertlich.h"
#include "tests/workbench/analysis/ecken/woertlich.h"
#include "tests/workbench/analysis/kontur/woertlich.h"
#include "weitezeichnung.h"
#include "workbench/analysis/doppelt.h"
#include "workbench/analysis/ecken.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/analysis/verbinden.h"
#include "workbench/model/bindung.h"

#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

constexpr unsigned alles = Analysestand::punkte | Analysestand::winkel |
                           Analysestand::elemente | Analysestand::knoten;

struct Pass {
    std::string name;
    std::function<void(const Lauf&)> woertlich, schnell;
    std::int16_t check1 = 0;
};

void eckenwoertlich(const Lauf& l)
{
    sortierewoertlich(l, sortierschritte);
    markcount = 0;
    for (auto scan : {eck2woertlich, eck3woertlich, eck1woertlich})
        if (stopflag == 0)
            scan(l);
}

void ecken(const Lauf& l)
{
    sortiere(l);
    markcount = 0;
    eckscans(l);
}

const std::vector<Pass>& paesse()
{
    static const std::vector<Pass> p{
        {"konturanalyse", [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
         [](const Lauf& l) { konturanalyse(l); }},
        {"konturanalyse Check1", [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
         [](const Lauf& l) { konturanalyse(l); }, 1},
        {"offeneenden 0", [](const Lauf& l) { woertlich::offeneenden(l, 0); },
         [](const Lauf& l) { offeneenden(l, 0); }},
        {"offeneenden 1", [](const Lauf& l) { woertlich::offeneenden(l, 1); },
         [](const Lauf& l) { offeneenden(l, 1); }},
        {"knotensuche", [](const Lauf& l) { woertlich::knotensuche(l); },
         [](const Lauf& l) { knotensuche(l); }},
        {"Eckenprüfung", eckenwoertlich, ecken},
        {"suchedoppelt", woertlichsuchedoppelt, suchedoppelt},
        {"verbindelinien",
         [](const Lauf& l) {
             konturanalyse(l);
             woertlichumordnen();
             woertlichlinienverbinden(l);
         },
         [](const Lauf& l) { verbindelinien(l); }},
        {"verbindeboegen", woertlichverbindeboegen, verbindeboegen},
    };
    return p;
}

Analysestand lauf(const std::function<void()>& zeichnen, const Pass& p, bool woertlich)
{
    analyseleeren();
    zeichnen();
    FalscheAnzeige fake;
    fake.checks[1] = p.check1;
    const Lauf l = fensterlauf(hauptfenster);
    woertlich ? p.woertlich(l) : p.schnell(l);
    return Analysestand::jetzt(alles);
}

class Koordinaten : public Analysetest {
protected:
    void SetUp() override
    {
        Analysetest::SetUp();
        bindung::setzeordner(KV_PROGRAMMORDNER);
    }
};

TEST_F(Koordinaten, JederPassWieDieSchlichtenScans)
{
    for (const Spannweite& s : spannweiten())
        for (std::uint64_t saat : {1, 2})
            for (const Pass& p : paesse()) {
                SCOPED_TRACE(s.name + ", Saat " + std::to_string(saat) + ", " + p.name);
                const auto zeichnen = [&] { weitezeichnung(s, saat, 96); };
                erwartegleich(lauf(zeichnen, p, true), lauf(zeichnen, p, false));
                if (HasFailure())
                    return;
            }
}

// A drawing of 0 ... 1000 with flat arcs whose centres lie up to 7e6 away
// and stray lines far off: the same results as the plain scans.
TEST_F(Koordinaten, AusreisserWieDieSchlichtenScans)
{
    const Spannweite s{"1000", 500, 500, 500};
    for (std::uint64_t saat : {3, 4})
        for (const Pass& p : paesse()) {
            SCOPED_TRACE("Saat " + std::to_string(saat) + ", " + p.name);
            const auto zeichnen = [&] {
                weitezeichnung(s, saat, 400);
                ausreisser(535);
            };
            erwartegleich(lauf(zeichnen, p, true), lauf(zeichnen, p, false));
            if (HasFailure())
                return;
        }
}

// Lines with infinite or undefined ends among a plain drawing: two share an
// infinite end, one starts where another's infinite end is, one has no
// number at all. Every query sees such ends; each pass decides about them as
// the plain scans do.
TEST_F(Koordinaten, NichtEndlicheEndenWieDieSchlichtenScans)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const Spannweite s{"1000", 500, 500, 500};
    for (const Pass& p : paesse()) {
        SCOPED_TRACE(p.name);
        const auto zeichnen = [&] {
            weitezeichnung(s, 5, 96);
            neuelinie(inf, 0, 10, 10, 0);
            neuelinie(inf, 0, 20, 20, 0);
            neuelinie(20, 20, -inf, inf, 0);
            neuelinie(nan, 5, 30, 30, 0);
            neuelinie(30, 30, 40, nan, 0);
        };
        erwartegleich(lauf(zeichnen, p, true), lauf(zeichnen, p, false));
        if (HasFailure())
            return;
    }
}

// A closed square of side 1e200 drawn with 224 lines: no open end, one
// contour, no branch point, four corners of 90 degrees.
TEST_F(Koordinaten, RiesigesQuadratIstGeschlossen)
{
    for (double seite : {1e200, 1e300, 1.7e308}) {
        SCOPED_TRACE(seite);
        analyseleeren();
        quadrat(seite, 56);
        const Lauf l = fensterlauf(hauptfenster);
        offeneenden(l, 1);
        EXPECT_EQ(markcount, 0);
        knotensuche(l);
        EXPECT_EQ(knotcount, 0);
        konturanalyse(l);
        for (std::int32_t i = 0; i < anzlinien; ++i)
            ASSERT_EQ(lintag[i], 0) << i;
        markcount = 0;
        ecken(l);
        ASSERT_EQ(markcount, 4);
        for (std::int32_t m = 0; m < 4; ++m)
            EXPECT_NEAR(markangle[m], 90, 1e-9);
    }
}

}  // namespace
