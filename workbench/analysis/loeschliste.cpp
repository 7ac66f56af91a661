// Many deletions in one sweep. One loeschlinie shifts every later row and
// walks the whole order list, so a pass that joins thousands of elements
// would be quadratic; the sweep gives the same tables and order list.
#include "workbench/analysis/loeschliste.h"

#include "workbench/analysis/rangliste.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"

#include <climits>
#include <cstdint>
#include <vector>

namespace {

// True when every code basis + 0 .. basis + anzahl - 1 stands exactly once in
// the live order list. Only then does each single deletion find its code, and
// the sweep below equals the deletions one by one.
bool reiheaktuell(std::int32_t basis, std::int32_t anzahl)
{
    const std::int32_t n = anzlinien + anzboegen;
    std::vector<std::uint8_t> gesehen(std::size_t(anzahl), 0);
    std::int32_t treffer = 0;
    for (std::int32_t p = 0; p < n; ++p) {
        const std::int64_t u = std::int64_t(reihenfolge[p]) - basis;
        if (u < 0 || u >= anzahl)
            continue;
        if (gesehen[std::size_t(u)]++)
            return false;
        ++treffer;
    }
    return treffer == anzahl;
}

// The rows `weg` leave the columns, later rows move up in order, and the rows
// freed at the end hold the first spare row, as the single shifts leave them.
template <class... S>
void verdichten(const std::vector<std::uint8_t>& tot, std::int32_t anzahl, S&... spalten)
{
    std::int32_t w = 0;
    for (std::int32_t r = 0; r < anzahl; ++r) {
        if (tot[std::size_t(r)])
            continue;
        if (w != r)
            ((spalten[w] = spalten[r]), ...);
        ++w;
    }
    for (std::int32_t r = w; r < anzahl; ++r)
        ((spalten[r] = spalten[anzahl]), ...);
}

// Order list after deleting the rows `tot` of the table whose codes are
// basis + row: their entries go, the codes above them move down, codes past
// the table (below obergrenze) move down once per deletion, and the freed
// positions at the end hold the first spare position.
void umnummerieren(const std::vector<std::uint8_t>& tot, std::int32_t basis, std::int32_t anzahl,
                   std::int32_t obergrenze, std::int32_t geloescht)
{
    const std::int32_t n = anzlinien + anzboegen;
    std::vector<std::int32_t> neu(static_cast<std::size_t>(anzahl));
    std::int32_t rang = 0;
    for (std::int32_t r = 0; r < anzahl; ++r)
        neu[std::size_t(r)] = tot[std::size_t(r)] ? -1 : basis + rang++;
    std::int32_t w = 0;
    for (std::int32_t p = 0; p < n; ++p) {
        const std::int32_t c = reihenfolge[p];
        const std::int64_t u = std::int64_t(c) - basis;
        if (u >= 0 && u < anzahl) {
            if (tot[std::size_t(u)])
                continue;
            reihenfolge[w++] = neu[std::size_t(u)];
        } else if (u >= anzahl && c < obergrenze) {
            reihenfolge[w++] = c - geloescht;
        } else {
            reihenfolge[w++] = c;
        }
    }
    const std::int32_t frei = reihenfolge[n];
    for (std::int32_t p = w; p < n; ++p)
        reihenfolge[p] = frei;
}

std::vector<std::uint8_t> markiert(const std::vector<std::int32_t>& weg, std::int32_t anzahl)
{
    std::vector<std::uint8_t> tot(std::size_t(anzahl), 0);
    for (std::int32_t r : weg)
        tot[std::size_t(r)] = 1;
    return tot;
}

// A stale order list (a code missing or doubled): the deletions one by one.
template <class Einzeln>
void einzeln(const std::vector<std::int32_t>& weg, std::int32_t anzahl, Einzeln loesche)
{
    Rangliste raenge(anzahl);
    for (std::int32_t r : weg) {
        const std::int32_t jetzt = raenge.rang(r);
        raenge.loeschen(r);
        loesche(jetzt);
    }
}

}  // namespace

void linienloeschen(const std::vector<std::int32_t>& weg)
{
    if (weg.empty())
        return;
    const std::int32_t anzahl = anzlinien;
    if (!reiheaktuell(0, anzahl)) {
        einzeln(weg, anzahl, [](std::int32_t i) { loeschlinie(i); });
        return;
    }
    const auto tot = markiert(weg, anzahl);
    const auto geloescht = std::int32_t(weg.size());
    umnummerieren(tot, 0, anzahl, bogencode, geloescht);
    verdichten(tot, anzahl, linx1, liny1, linx2, liny2, lintag);
    anzlinien -= geloescht;
}

void boegenloeschen(const std::vector<std::int32_t>& weg)
{
    if (weg.empty())
        return;
    const std::int32_t anzahl = anzboegen;
    if (!reiheaktuell(bogencode, anzahl)) {
        einzeln(weg, anzahl, [](std::int32_t j) { loeschbogen(j); });
        return;
    }
    const auto tot = markiert(weg, anzahl);
    const auto geloescht = std::int32_t(weg.size());
    umnummerieren(tot, bogencode, anzahl, INT32_MAX, geloescht);
    verdichten(tot, anzahl, bogcx, bogcy, bogr, boga1, boga2, bogtag);
    anzboegen -= geloescht;
}
