#include "workbench/analysis/kettenlauf.h"

#include "workbench/model/tabellen.h"

#include <algorithm>

void Kettenlauf::setze(std::int32_t code)
{
    if (code >= bogencode)
        bogtag[code - bogencode] = n;
    else
        lintag[code] = n;
    reihenfolge[p] = code;
    ++p;
}

void Kettenlauf::sammle(double x, double y, double w)
{
    kandidaten.clear();
    const std::int32_t linien = ep.linien;
    ep.gitter.suche(x - w, y - w, x + w, y + w, [&](std::int32_t id) {
        const std::int32_t e = id >> 1;
        if (e < linien ? lintag[e] == -1 : bogtag[e - linien] == -1)
            kandidaten.push_back(e);
        return false;
    });
    if (kandidaten.size() > 1) {
        std::sort(kandidaten.begin(), kandidaten.end());
        kandidaten.erase(std::unique(kandidaten.begin(), kandidaten.end()), kandidaten.end());
    }
}

bool Kettenlauf::reststart(double& sx, double& sy, double& ex, double& ey, std::int32_t& code)
{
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
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (lintag[i] == -1)
            reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogtag[j] == -1)
            reihenfolge[p++] = bogencode + j;
}
