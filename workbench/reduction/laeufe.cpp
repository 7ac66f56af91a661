/*
 * Cuts the order list into runs and compacts the line table. laeufe walks reihenfolge, where codes
 * below bogencode are lines. Lines with the same lintag that follow one another gather in folge;
 * an arc or a change of tag closes the run. verarbeite writes each run's vertices, records its
 * lines in markelem and weg, and calls `arbeit`. verdichte must then be called with the same
 * Laufliste to drop the lines that weg marks.
 */
#include "workbench/reduction/laeufe.h"

#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

namespace {

constexpr std::int32_t takt = 1000;  // positions or lines between two yields

bool weiter(const Lauf& lauf)
{
    lauf.ereignisse();
    return !lauf.gestoppt();
}

}  // namespace

bool laeufe(const Lauf& lauf, Laufliste& liste, const Laufarbeit& arbeit)
{
    liste.verbraucht = 0;
    liste.weg.assign(static_cast<std::size_t>(anzlinien), 0);
    std::vector<std::int32_t> folge;
    std::int32_t tag = 0;
    bool offen = false;

    auto verarbeite = [&]() -> bool {
        const auto m = static_cast<std::int32_t>(folge.size());
        if (m < 2)
            return true;
        for (std::int32_t k = 0; k < m; ++k) {
            const std::int32_t i = folge[k];
            markx[k] = linx1[i];
            marky[k] = liny1[i];
            markelem[liste.verbraucht++] = i;
            if (static_cast<std::size_t>(i) >= liste.weg.size())
                liste.weg.resize(static_cast<std::size_t>(i) + 1, 0);
            liste.weg[i] = 1;
        }
        markx[m] = linx2[folge[m - 1]];
        marky[m] = liny2[folge[m - 1]];
        return arbeit(m, tag);
    };

    const std::int32_t n = anzlinien + anzboegen;
    for (std::int32_t p = 0; p < n; ++p) {
        // Yields at p = 0, 1000, 2000 and so on; a stop returns false before that position is
        // read.
        if (p % takt == 0 && !weiter(lauf))
            return false;
        const std::int32_t code = reihenfolge[p];
        if (code >= bogencode) {
            if (offen && !verarbeite())
                return false;
            offen = false;
            continue;
        }
        if (!offen || lintag[code] != tag) {
            if (offen && !verarbeite())
                return false;
            folge.assign(1, code);
            tag = lintag[code];
            offen = true;
            continue;
        }
        folge.push_back(code);
        // Only a run that the last position extends is still open here. If the last position
        // starts a new run, that run has just one line, so nothing is lost.
        if (p == n - 1 && !verarbeite())
            return false;
    }
    return true;
}

bool verdichte(const Lauf& lauf, const Laufliste& liste)
{
    // The yields of the sweep come first, so that a stop leaves the table as it is.
    for (std::int32_t i = 0; i < anzlinien; i += takt)
        if (!weiter(lauf))
            return false;
    std::int32_t behalten = 0;
    const auto entry = static_cast<std::int32_t>(liste.weg.size());
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (i < entry && liste.weg[i])
            continue;
        if (behalten != i) {
            linx1[behalten] = linx1[i];
            liny1[behalten] = liny1[i];
            linx2[behalten] = linx2[i];
            liny2[behalten] = liny2[i];
        }
        ++behalten;
    }
    anzlinien = behalten;
    return true;
}
