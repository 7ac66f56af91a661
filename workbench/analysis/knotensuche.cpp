/*
 * Collects branch points by asking the end-point grid, for each end of each line and arc, how many
 * ends of other elements lie in a small box around it. Each end that qualifies adds its own entry,
 * so a point where three ends meet is listed three times. istknoten then scans that list in order.
 */
#include "workbench/analysis/knotensuche.h"

#include "workbench/analysis/endpunkte.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

void knotensuche(const Lauf& lauf)
{
    knotensuche(lauf, Endpunkte::aufbauen());
}

void knotensuche(const Lauf& lauf, const Endpunkte& ep)
{
    const Bogenenden& b = ep.b;
    knotcount = 0;
    // tol is 1e-4, or the drawing's length scale from konturtoleranz when that is smaller.
    double tol = 0.0001, t;
    konturtoleranz(t);
    if (t < 0.0001)
        tol = t;
    const bool dialog = lauf.imdialog();
    if (dialog)
        lauf.label(5, "");
    for (int pass = 0; pass < 4; ++pass) {
        // Passes 0 to 3 cover line starts, line ends, arc starts and arc ends.
        const bool bogen = pass >= 2, ende = pass % 2 == 1, erster = pass == 0;
        const std::int32_t n = bogen ? anzboegen : anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (dialog) {
                if (i % 300 == 0) {
                    lauf.label(4, "Search intersections... ");
                    lauf.ereignisse();
                } else if (i % 100 == 0) {
                    lauf.label(4, "Search intersections.......");
                    lauf.ereignisse();
                }
            }
            // The first pass also handles events every 1000 elements outside a dialog.
            if (erster && i % 1000 == 0)
                lauf.ereignisse();
            if (lauf.gestoppt())
                return;
            const double px = bogen ? (ende ? b.ex[i] : b.sx[i]) : (ende ? linx2[i] : linx1[i]);
            const double py = bogen ? (ende ? b.ey[i] : b.sy[i]) : (ende ? liny2[i] : liny1[i]);
            // Ends of other elements in the closed box around P; two are enough.
            // The grid tests the same closed box on the same bounds, and adds
            // the non-finite ends, which the box test here sorts out.
            const double xa = px - tol, xb = px + tol, ya = py - tol, yb = py + tol;
            // This is the element's number in ep's numbering, with arcs after lines, so that the
            // point's own two ends are skipped.
            const std::int32_t selbst = bogen ? ep.linien + i : i;
            std::int32_t zahl = 0;
            ep.gitter.suche(xa, ya, xb, yb, [&](std::int32_t id) {
                if ((id >> 1) == selbst)
                    return false;
                if (ep.gitter.fern(id)) {
                    double x, y;
                    ep.punkt(id, x, y);
                    if (!(x >= xa && x <= xb && y >= ya && y <= yb))
                        return false;
                }
                return ++zahl > 1;
            });
            if (zahl > 1) {
                knotx[knotcount] = px;
                knoty[knotcount] = py;
                // At knotenmax the count stops rising, and later finds rewrite the entry at that
                // index.
                if (knotcount < knotenmax)
                    ++knotcount;
            }
        }
    }
}

void istknoten(double& x, double& y, std::int16_t& flag, double& d2)
{
    flag = 0;
    for (std::int32_t k = 0; k < knotcount; ++k)
        if ((x - knotx[k]) * (x - knotx[k]) + (y - knoty[k]) * (y - knoty[k]) < d2) {
            flag = 1;
            return;
        }
}
