// Joining of arcs. Written plainly the scan starts again from the first arc
// after every join. Before a join at (i, j) no pair with a first arc before i
// qualified; the join changes only arc i (its end angle, or both angles when
// the circle closes) and removes arc j. So the next join is either arc i with
// its next partner, or, when the circle closed and its start moved to 0
// degrees, the first earlier arc whose end meets that new start; the scan
// goes on exactly there. Partners come from grids of start and end points.
// Removed arcs are noted and leave the table at the end, with the order list
// renumbered as one deletion after the other would.
#include "workbench/analysis/verbinden.h"

#include "common/zahltext.h"
#include "workbench/analysis/loeschliste.h"
#include "workbench/analysis/rangliste.h"
#include "workbench/model/lauf.h"
#include "workbench/model/gitter/kastengitter.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

namespace {

constexpr double gleich = 0.001;        // centre, radius and end points
constexpr double winkelgleich = 0.01;   // end angle of i against start angle of j, degrees

struct Punkt {
    double x, y;
};

Punkt anfang(std::int32_t j)
{
    return {bogcx[j] + bogr[j] * std::cos(boga1[j] * gradinradkurz),
            bogcy[j] + bogr[j] * std::sin(boga1[j] * gradinradkurz)};
}

Punkt ende(std::int32_t j)
{
    return {bogcx[j] + bogr[j] * std::cos(boga2[j] * gradinradkurz),
            bogcy[j] + bogr[j] * std::sin(boga2[j] * gradinradkurz)};
}

// Arc j continues arc i on the same circle.
bool folgt(std::int32_t i, std::int32_t j)
{
    if (!(std::fabs(bogr[i] - bogr[j]) < gleich && std::fabs(boga2[i] - boga1[j]) < winkelgleich &&
          std::fabs(bogcx[i] - bogcx[j]) < gleich && std::fabs(bogcy[i] - bogcy[j]) < gleich))
        return false;
    const Punkt e = ende(i), a = anfang(j);
    return std::fabs(e.x - a.x) < gleich && std::fabs(e.y - a.y) < gleich;
}

// Progress at index i; false when the user stopped.
bool fortschritt(const Lauf& lauf, std::int32_t i)
{
    lauf.statuszeile("Vergleiche Bögen...." + zahlschreiben(i));
    lauf.ereignisse();
    return !lauf.gestoppt();
}

// Start or end points of the live arcs, kept current as arcs change.
class Bogenpunkte {
public:
    template <class Lage>
    Bogenpunkte(std::int32_t anzahl, Lage lage) : punkte_(std::size_t(anzahl))
    {
        for (std::int32_t j = 0; j < anzahl; ++j)
            punkte_[std::size_t(j)] = lage(j);
        gitter_ = Kastengitter::fuerpunkte(anzahl, [&](std::int64_t j, double& x, double& y) {
            x = punkte_[std::size_t(j)].x;
            y = punkte_[std::size_t(j)].y;
        });
        gitter_.fuellen(anzahl, [&](std::int32_t j, auto&& kasten) {
            const Punkt& p = punkte_[std::size_t(j)];
            kasten(p.x, p.y, p.x, p.y);
        });
    }
    void setze(std::int32_t j, Punkt p)
    {
        weg(j);
        punkte_[std::size_t(j)] = p;
        gitter_.einfuegen(j, p.x, p.y);
    }
    void weg(std::int32_t j)
    {
        const Punkt& p = punkte_[std::size_t(j)];
        gitter_.entfernen(j, p.x, p.y);
    }
    // Arcs with a point near p, in index order.
    std::vector<std::int32_t> nahe(Punkt p) const
    {
        const double rand = 2 * gleich;
        std::vector<std::int32_t> v;
        gitter_.suche(p.x - rand, p.y - rand, p.x + rand, p.y + rand, [&](std::int32_t j) {
            v.push_back(j);
            return false;
        });
        std::sort(v.begin(), v.end());
        return v;
    }

private:
    std::vector<Punkt> punkte_;
    Kastengitter gitter_;
};

}  // namespace

void verbindeboegen(const Lauf& lauf)
{
    const std::int32_t m0 = anzboegen;
    Bogenpunkte anfaenge(m0, anfang), enden(m0, ende);
    Rangliste raenge(m0);
    std::vector<std::uint8_t> tot(std::size_t(m0), 0);
    std::vector<std::int32_t> weg;
    const auto anzahl = [&] { return m0 - std::int32_t(weg.size()); };

    std::int32_t i = 0, index = 0;  // the arc being scanned and its index as the table shrinks
    bool nullgemeldet = false;      // index 0 was reported right after a join
    for (;;) {
        while (i < m0 && tot[std::size_t(i)])
            ++i;
        if (i >= m0 || index > anzahl() - 2)
            break;
        if (index % 100 == 0 && !(index == 0 && nullgemeldet) && !fortschritt(lauf, index))
            break;
        nullgemeldet = false;

        std::int32_t j = -1;
        for (std::int32_t k : anfaenge.nahe(ende(i)))
            if (k > i && !tot[std::size_t(k)] && folgt(i, k)) {
                j = k;
                break;
            }
        if (j < 0) {
            ++i;
            ++index;
            continue;
        }

        const double a1 = boga1[i], a2 = boga2[i], b2 = boga2[j];
        bool zu = false;  // the union closes the circle
        if (a1 < a2)
            zu = a1 <= b2 && b2 <= a2;
        else if (a1 > a2)
            zu = b2 >= a1 || b2 <= a2;
        if (zu) {
            boga1[i] = 0;
            boga2[i] = 360;
            anfaenge.setze(i, anfang(i));
        } else {
            boga2[i] = b2;
        }
        enden.setze(i, ende(i));
        anfaenge.weg(j);
        enden.weg(j);
        tot[std::size_t(j)] = 1;
        weg.push_back(j);
        raenge.loeschen(j);

        // The plain scan starts again from index 0 here.
        if (std::int32_t(weg.size()) > anzahl())
            break;
        if (anzahl() >= 2) {
            if (!fortschritt(lauf, 0))
                break;
            nullgemeldet = true;
        }
        if (zu) {
            for (std::int32_t k : enden.nahe(anfang(i)))
                if (k < i && !tot[std::size_t(k)] && folgt(k, i)) {
                    i = k;
                    index = raenge.rang(k);
                    break;
                }
        }
    }
    boegenloeschen(weg);
}
