// The smoothing passes' loops. Each visits its outer elements in index order
// with the progress, yields and stop tests of a full scan; of the partners it
// visits, in index order, only those the end-point index shortlists, and asks
// the index again whenever a pair has moved the outer element's ends.
#include "common/zahltext.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bandpuffer.h"
#include "workbench/reduction/endenindex.h"
#include "workbench/reduction/glaettpaare.h"
#include "workbench/reduction/glaettung.h"
#include "workbench/reduction/konstanten.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <vector>

namespace {

void kopf(const Lauf& lauf, const char* titel, const char* text)
{
    if (lauf.zeigt()) {
        lauf.label(3, titel);
        lauf.label(4, text);
        lauf.ereignisse();
    }
}

// Label5 and a yield every `takt` outer elements; true when stopped.
bool fortschritt(const Lauf& lauf, std::int32_t i, std::int32_t takt, bool immergeben)
{
    if (i % takt == 0) {
        lauf.label(5, zahlschreiben(double(i)));
        if (lauf.zeigt() || immergeben)
            lauf.ereignisse();
    }
    return lauf.gestoppt();
}

Rundwerte rundwerte(const Lauf& lauf, Urzeichnung* ur)
{
    const Laufoptionen& o = lauf.optionen;
    return {o.knickmin * gradinrad, o.knickmax * gradinrad, o.t, o.minbogen, o.nurauswahl, ur};
}

// Both ends of line i, or of arc i, as queries into `index`.
struct Abfrage {
    const Endenindex& index;
    std::vector<std::int32_t> a, b, v;

    // Partners in [von, bis) near either end of element i of table `eigen`.
    const std::vector<std::int32_t>& partner(Endenindex::Art eigen, std::int32_t i,
                                             std::int32_t von, std::int32_t bis)
    {
        double x1, y1, x2, y2;
        Endenindex::punkte(eigen, i, x1, y1, x2, y2);
        const double m = Endenindex::spiel(eigen, i);
        index.kandidaten(x1, y1, m, von, bis, a);
        index.kandidaten(x2, y2, m, von, bis, b);
        v.clear();
        std::merge(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(v));
        v.erase(std::unique(v.begin(), v.end()), v.end());
        return v;
    }
};

// Visits the shortlisted partners of i from `von` on in index order; `paar`
// returns true when it rewrote the pair, and the outer element's ends are
// looked up again from the next partner on.
template <class Paar>
void partnerlauf(Abfrage& q, Endenindex::Art eigen, Endenindex& fremd, bool gleich,
                 std::int32_t i, std::int32_t von, std::int32_t bis, Paar&& paar)
{
    for (;;) {
        bool neu = false;
        const std::vector<std::int32_t> liste = q.partner(eigen, i, von, bis);
        for (std::int32_t j : liste) {
            if (paar(j)) {
                fremd.aendern(j);
                if (gleich)
                    fremd.aendern(i);
                von = j + 1;
                neu = true;
                break;
            }
        }
        if (!neu)
            return;
    }
}

// The lines of each contour number in rising order, as the contour analysis
// left them: rundellpaar pairs only lines of one contour.
class Konturen {
public:
    // Contours of at most this many lines are walked instead of the index.
    static constexpr std::size_t wenige = 64;

    Konturen() : ids_(std::size_t(anzlinien))
    {
        for (std::int32_t i = 0; i < anzlinien; ++i)
            ids_[std::size_t(i)] = i;
        std::stable_sort(ids_.begin(), ids_.end(),
                         [](std::int32_t a, std::int32_t b) { return lintag[a] < lintag[b]; });
    }
    // The lines with the number of line i.
    std::span<const std::int32_t> von(std::int32_t i) const
    {
        const auto vor = [](std::int32_t a, std::int32_t b) { return lintag[a] < lintag[b]; };
        const auto [a, b] = std::equal_range(ids_.begin(), ids_.end(), i, vor);
        return {a, b};
    }

private:
    std::vector<std::int32_t> ids_;
};

}  // namespace

void glaettelb(const Lauf& lauf, Urzeichnung* ur)
{
    if (anzlinien == 0 || anzboegen == 0)
        return;
    bandneu();
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = rundwerte(lauf, ur);
    kopf(lauf, "Glätte.......", "Linie <> Bogen:");
    Endenindex boegen(Endenindex::Art::boegen);
    Abfrage q{boegen, {}, {}, {}};
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (fortschritt(lauf, i, 100, false))
            return;
        if (w.nurauswahl && linsel[i] == 0)
            continue;
        partnerlauf(q, Endenindex::Art::linien, boegen, false, i, 0, anzboegen,
                    [&](std::int32_t j) { return lbpaar(i, j, w); });
    }
}

void glaettebb(const Lauf& lauf, Urzeichnung* ur)
{
    bandneu();
    if (anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    Bbwerte w{lauf.optionen.t, maxradius, minradius, 0, lauf.optionen.nurauswahl, ur};
    const std::int32_t nb = anzboegen;
    kopf(lauf, "Glätte.......", "Bogen <> Bogen:");
    Endenindex boegen(Endenindex::Art::boegen);
    Abfrage q{boegen, {}, {}, {}};
    for (std::int32_t i = 0; i < nb; ++i) {
        if (w.nurauswahl && bogsel[i] != 1)
            continue;
        if (fortschritt(lauf, i, 100, false))
            return;
        partnerlauf(q, Endenindex::Art::boegen, boegen, true, i, i + 1, nb,
                    [&](std::int32_t j) { return bbpaar(i, j, w); });
    }
}

void rundelb(const Lauf& lauf, Urzeichnung* ur)
{
    if (anzlinien == 0 || anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = rundwerte(lauf, ur);
    kopf(lauf, "Glätte.......", "Linie<>Bogen:");
    Endenindex boegen(Endenindex::Art::boegen);
    Abfrage q{boegen, {}, {}, {}};
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (w.nurauswahl && linsel[i] == 0)
            continue;
        if (fortschritt(lauf, i, 100, false))
            return;
        double len;
        abstand(linx1[i], liny1[i], linx2[i], liny2[i], len);
        if (len < kurzelinie)
            continue;
        const std::int32_t nb = anzboegen;
        partnerlauf(q, Endenindex::Art::linien, boegen, false, i, 0, nb, [&](std::int32_t j) {
            if (!rundelbpaar(i, j, w))
                return false;
            boegen.aendern(anzboegen - 1);  // the fillet
            return true;
        });
    }
}

void rundebb(const Lauf& lauf, Urzeichnung* ur)
{
    if (anzboegen == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = rundwerte(lauf, ur);
    const std::int32_t nb = anzboegen;
    kopf(lauf, "Glätte.......", "Bogen <> Bogen:");
    Endenindex boegen(Endenindex::Art::boegen);
    Abfrage q{boegen, {}, {}, {}};
    for (int suche = 1; suche <= 2; ++suche)
        for (std::int32_t i = 0; i < nb; ++i) {
            if (w.nurauswahl && bogsel[i] != 1)
                continue;
            if (fortschritt(lauf, i, 50, false))
                return;
            partnerlauf(q, Endenindex::Art::boegen, boegen, true, i, i + 1, nb, [&](std::int32_t j) {
                if (!rundebbpaar(suche, i, j, w))
                    return false;
                boegen.aendern(anzboegen - 1);
                return true;
            });
        }
    markcount = 0;
}

void rundell(const Lauf& lauf, Urzeichnung* ur)
{
    if (anzlinien == 0)
        return;
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    const Rundwerte w = rundwerte(lauf, ur);
    kopf(lauf, "Glätte......", "Line<>Line:");
    Endenindex linien(Endenindex::Art::linien);
    const Konturen konturen;
    std::vector<std::int32_t> v;
    for (int sweep = 0; sweep < 4; ++sweep) {
        const std::int32_t n = anzlinien;
        const bool ai = rundellanfang(sweep, false);
        for (std::int32_t i = 0; i < n; ++i) {
            if (w.nurauswahl && linsel[i] == 0)
                continue;
            if (fortschritt(lauf, i, 100, true))
                return;
            // A partner shares the contour: where that holds few lines they
            // are tried in order, as the full scan does (a changed corner
            // moves only the ends of i and j, not their numbers).
            const auto kontur = konturen.von(i);
            if (kontur.size() <= Konturen::wenige) {
                for (auto j = std::upper_bound(kontur.begin(), kontur.end(), i);
                     j != kontur.end() && *j < n; ++j)
                    if (rundellpaar(sweep, i, *j, w)) {
                        linien.aendern(i);
                        linien.aendern(*j);
                    }
                continue;
            }
            std::int32_t von = i + 1;
            for (bool neu = true; neu;) {
                neu = false;
                const double cx = ai ? linx1[i] : linx2[i], cy = ai ? liny1[i] : liny2[i];
                linien.kandidaten(cx, cy, 0, von, n, v);
                for (std::int32_t j : v)
                    if (rundellpaar(sweep, i, j, w)) {
                        linien.aendern(i);
                        linien.aendern(j);
                        von = j + 1;
                        neu = true;
                        break;
                    }
            }
        }
    }
}
