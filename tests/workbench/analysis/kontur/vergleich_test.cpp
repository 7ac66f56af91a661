// The chaining passes against their plain scans on seeded drawings whose
// ends sit on the tolerances: tables, order list, contour numbers, line
// directions, markers, branch points and progress texts must be identical.
#include "konturhilfe.h"
#include "naben.h"
#include "woertlich.h"
#include "workbench/analysis/knotensuche.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/analysis/offeneenden.h"
#include "zufallszeichnung.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace {

struct Ergebnis {
    Analysestand stand;
    std::vector<std::string> texte;
};

struct Aufbau {
    std::uint64_t saat;
    int elemente;
    double ursprung;
    std::int16_t form = 0;
    std::int16_t check1 = 0;
    std::int32_t markcount = 0;
    long stopbeiyield = -1;  // sets stopflag at this yield
    bool ausreisser = false;  // non-finite and far-out elements among the others
    std::function<void()> zeichnung = {};  // instead of the seeded drawing
};

// The outliers and, on odd seeds, one far line from an ordinary end.
void ausreisser(std::uint64_t saat)
{
    const std::int32_t l = anzlinien;
    ausreisseranhaengen();
    if (l > 0 && saat % 2) {  // one near an ordinary end
        neuelinie(linx1[0], liny1[0], 1e14, 1e14, 0);
    }
}

using Pass = std::function<void(const Lauf&)>;

// Builds the drawing and runs `pass` on it with a fresh port, in a run of
// window a.form.
Ergebnis laufe(const Aufbau& a, const Pass& pass)
{
    analyseleeren();
    if (a.zeichnung)
        a.zeichnung();
    else
        Zufallszeichnung(a.saat, a.elemente, a.ursprung);
    if (a.ausreisser)
        ausreisser(a.saat);
    markcount = a.markcount;
    for (std::int32_t k = 0; k < a.markcount; ++k) {
        markx[k] = k, marky[k] = -k, markelem[k] = k, marktype[k] = 1;
    }
    FalscheAnzeige fake;
    fake.checks[1] = a.check1;
    if (a.stopbeiyield >= 0)
        fake.beiyield = [&] {
            if (fake.yields == a.stopbeiyield)
                stopflag = 1;
        };
    pass(fensterlauf(a.form));
    Ergebnis l{Analysestand::jetzt(kettenteile), {}};
    for (const auto& t : fake.labels)
        l.texte.push_back(std::to_string(t.form) + "/" + std::to_string(t.nummer) + ":" + t.text);
    analyseleeren();
    return l;
}

void vergleiche(const Aufbau& a, const Pass& wort, const Pass& schnell)
{
    SCOPED_TRACE("Saat " + std::to_string(a.saat) + ", " + std::to_string(a.elemente) +
                 " Elemente, Ursprung " + std::to_string(a.ursprung) + ", Form " +
                 std::to_string(a.form) + ", Check1 " + std::to_string(a.check1) + ", Stop " +
                 std::to_string(a.stopbeiyield));
    const Ergebnis w = laufe(a, wort), s = laufe(a, schnell);
    erwartegleich(w.stand, s.stand);
    EXPECT_EQ(w.texte, s.texte);
}

const double urspruenge[] = {0, 0.3, 100000.7};

TEST(Vergleich, Konturanalyse)
{
    const std::int16_t formen[] = {16, 35, 0, 37};
    for (std::uint64_t saat = 1; saat <= 300; ++saat)
        for (std::int16_t check1 : {0, 1}) {
            Aufbau a{saat, int(5 + saat % 150), urspruenge[saat % 3], formen[saat % 4], check1};
            a.ausreisser = saat % 5 == 0;
            vergleiche(a, [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
                       [](const Lauf& l) { konturanalyse(l); });
            if (::testing::Test::HasFailure())
                return;
        }
}

// Many chains start from one branch point: half-lines and arcs with an end
// in it (every third line drawn towards it), lines through it and ends a
// hair beside it. The searches from that point must find what the plain
// scan finds, in its order, as the elements get their numbers.
TEST(Vergleich, KonturanalyseAnEinerNabe)
{
    for (int n : {3, 40, 400})
        for (std::int16_t check1 : {0, 1}) {
            Aufbau a{std::uint64_t(n), n, 0, 16, check1};
            a.zeichnung = [n] {
                for (int k = 0; k < n; ++k) {
                    const double w = 6.283185307179586 * k / n, x = 10 * std::cos(w),
                                 y = 10 * std::sin(w);
                    const double d = k % 5 == 4 ? 0.0009 : 0;  // still within 0.001
                    if (k % 3 == 2)
                        neuelinie(x, y, d, 0, 0);
                    else
                        neuelinie(d, 0, x, y, 0);
                    if (k % 4 == 0) {  // ends in the point from the side
                        const double g = 360.0 * k / n + 180;
                        neuerbogen(x / 2, y / 2, 5, std::fmod(g - 20, 360), std::fmod(g, 360), 0);
                    }
                    if (k % 7 == 0)
                        neuelinie(-x, -y + 0.5, x, y + 0.5, 0);
                }
            };
            vergleiche(a, [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
                       [](const Lauf& l) { konturanalyse(l); });
        }
}

// Thousands of ends in one point: the walk asks for the points near it, and
// from a point only for its first unnumbered element.
TEST(Vergleich, KonturanalyseAnGeteiltenPunkten)
{
    for (Nabe art : {Nabe::nulllinien, Nabe::faecher, Nabe::kopien})
        for (int n : {100, 1500})
            for (std::int16_t check1 : {0, 1}) {
                Aufbau a{std::uint64_t(art) * 10000 + std::uint64_t(n), n, 0, 16, check1};
                a.zeichnung = [art, n] { nabezeichnung(art, n); };
                vergleiche(a, [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
                           [](const Lauf& l) { konturanalyse(l); });
            }
}

TEST(Vergleich, KonturanalyseGrosseZeichnungen)
{
    for (std::uint64_t saat = 1001; saat <= 1004; ++saat)
        for (std::int16_t check1 : {0, 1}) {
            Aufbau a{saat, 1000, urspruenge[saat % 3], 16, check1};
            vergleiche(a, [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
                       [](const Lauf& l) { konturanalyse(l); });
        }
}

TEST(Vergleich, KonturanalyseMitSchrittgrenze)
{
    for (std::uint64_t saat = 1; saat <= 100; ++saat) {
        const std::int64_t grenze = std::int64_t(saat % 40);
        Aufbau a{saat, int(20 + saat % 60), urspruenge[saat % 3], 0, std::int16_t(saat % 2)};
        vergleiche(a, [&](const Lauf& l) { woertlich::konturanalyse(l, grenze); },
                   [&](const Lauf& l) { konturanalyse(l, grenze); });
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(Vergleich, KonturanalyseMitStop)
{
    // Without Check1 both yield at the same points, so a stop at the n-th
    // yield leaves the same tables.
    for (std::uint64_t saat = 1; saat <= 100; ++saat) {
        Aufbau a{saat, int(40 + saat % 100), urspruenge[saat % 3], 16, 0};
        a.stopbeiyield = long(saat % 13);
        vergleiche(a, [](const Lauf& l) { woertlich::konturanalyse(l, konturschritte); },
                   [](const Lauf& l) { konturanalyse(l); });
        if (::testing::Test::HasFailure())
            return;
    }
}

TEST(Vergleich, Offeneenden)
{
    for (std::uint64_t saat = 1; saat <= 150; ++saat)
        for (std::int16_t mode : {0, 1, 2}) {
            const std::int16_t formen[] = {0, 16, 35, 36, 37};
            Aufbau a{saat, int(3 + saat % 200), urspruenge[saat % 3], formen[saat % 5]};
            a.markcount = std::int32_t(saat % 4);
            a.ausreisser = saat % 3 == 0;
            if (saat % 7 == 0)
                a.stopbeiyield = long(saat % 5);
            vergleiche(a, [&](const Lauf& l) { woertlich::offeneenden(l, mode); },
                       [&](const Lauf& l) { offeneenden(l, mode); });
            if (::testing::Test::HasFailure())
                return;
        }
}

TEST(Vergleich, Knotensuche)
{
    for (std::uint64_t saat = 1; saat <= 200; ++saat) {
        const std::int16_t formen[] = {0, 16, 35, 36, 37};
        Aufbau a{saat, int(3 + saat % 200), urspruenge[saat % 3], formen[saat % 5]};
        a.ausreisser = saat % 3 == 0;
        vergleiche(a, [](const Lauf& l) { woertlich::knotensuche(l); },
                   [](const Lauf& l) { knotensuche(l); });
        double t1, t2;
        Zufallszeichnung(saat, a.elemente, a.ursprung);
        woertlich::konturtoleranz(t1);
        konturtoleranz(t2);
        EXPECT_EQ(t1, t2);
        if (::testing::Test::HasFailure())
            return;
    }
}

}  // namespace
