/*
 * Builds one point grid over every line and arc end, reading lines from the tables and arcs from
 * the ends just gathered into e.b.
 */
#include "workbench/analysis/endpunkte.h"

#include "workbench/model/tabellen.h"

Endpunkte Endpunkte::aufbauen()
{
    Endpunkte e;
    e.b = bogenenden();
    e.linien = anzlinien;
    const double *x1 = linx1.daten(), *y1 = liny1.daten(), *x2 = linx2.daten(),
                 *y2 = liny2.daten();
    const std::int32_t l = anzlinien;
    const Bogenenden& b = e.b;
    e.gitter.bauen(2 * (anzlinien + anzboegen), [&](std::int32_t id, double& x, double& y) {
        // E.g. with 3 lines, id 7 gives k 3: the end of arc 0.
        const std::int32_t k = id >> 1;
        const bool ende = id & 1;
        if (k < l) {
            x = ende ? x2[k] : x1[k];
            y = ende ? y2[k] : y1[k];
        } else {
            x = ende ? b.ex[k - l] : b.sx[k - l];
            y = ende ? b.ey[k - l] : b.sy[k - l];
        }
    });
    return e;
}
