/*
 * Holds the state changes the chaining walks share: numbering an element, shortlisting unnumbered
 * elements near a point, and restarting from the lowest unnumbered element. sammleenden reads
 * single ends from ep's grid and gives up when a box is crowded; after that, the per-point cursors
 * of orte serve erstes. The cursors here and in reststart only move forward, which holds because
 * contour numbers are never taken back.
 */
#include "workbench/analysis/kettenlauf.h"

#include "workbench/model/tabellen.h"

#include <algorithm>

namespace {

// More ends than this in one step's box: the step asks for distinct points.
constexpr std::int32_t gedraengteenden = 64;

}  // namespace

void Kettenlauf::setze(std::int32_t code)
{
    // Codes at or above bogencode are arcs. The element's tag gets the current contour number n,
    // and reihenfolge[p] gets the code.
    if (code >= bogencode)
        bogtag[code - bogencode] = n;
    else
        lintag[code] = n;
    reihenfolge[p] = code;
    ++p;
}

bool Kettenlauf::frei(std::int32_t e) const
{
    return e < ep.linien ? lintag[e] == -1 : bogtag[e - ep.linien] == -1;
}

bool Kettenlauf::sammleenden(double x, double y, double w)
{
    kandidaten.clear();
    std::int32_t enden = 0;
    const bool gedraengt = ep.gitter.suche(x - w, y - w, x + w, y + w, [&](std::int32_t id) {
        // The 65th end makes the callback return true, which ends the search, and the search's
        // result then marks the box as crowded. id >> 1 drops the end bit and leaves the element
        // in ep's numbering.
        if (++enden > gedraengteenden)
            return true;
        if (frei(id >> 1))
            kandidaten.push_back(id >> 1);
        return false;
    });
    // A crowded box leaves no partial list, so the caller builds the point index instead.
    if (gedraengt) {
        kandidaten.clear();
        return false;
    }
    ordnen();
    return true;
}

void Kettenlauf::ordnen()
{
    if (kandidaten.size() > 1) {
        // Sorting and then removing adjacent repeats leaves each element once, in element order,
        // even when both of its ends lay in the box.
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
    }
}

std::int32_t Kettenlauf::erstes(std::int32_t k)
{
    std::int32_t& i = weiter[std::size_t(k)];
    for (const std::int32_t bis = orte->anfang[std::size_t(k) + 1]; i < bis; ++i)
        if (frei(orte->ids[std::size_t(i)] >> 1))
            return orte->ids[std::size_t(i)] >> 1;
    return -1;
}

bool Kettenlauf::reststart(double& sx, double& sy, double& ex, double& ey, std::int32_t& code)
{
    // Arcs are tried before lines. Each cursor stays at the first unnumbered index, so elements
    // below it are never scanned again.
    for (; naechsterbogen < anzboegen; ++naechsterbogen) {
        const std::int32_t j = naechsterbogen;
        if (bogtag[j] == -1) {
            sx = ep.b.sx[j], sy = ep.b.sy[j], ex = ep.b.ex[j], ey = ep.b.ey[j];
            code = bogencode + j;
            setze(code);
            return true;
        }
    }
    for (; naechstelinie < anzlinien; ++naechstelinie) {
        const std::int32_t i = naechstelinie;
        if (lintag[i] == -1) {
            sx = linx1[i], sy = liny1[i], ex = linx2[i], ey = liny2[i];
            code = i;
            setze(code);
            return true;
        }
    }
    return false;
}

void restanhaengen(std::int32_t p)
{
    // Lines by index, then arcs as bogencode + index, fill the slots from p on.
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (lintag[i] == -1)
            reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogtag[j] == -1)
            reihenfolge[p++] = bogencode + j;
}
