#include "workbench/analysis/knotensuche.h"

#include "workbench/analysis/bogenenden.h"
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"

void knotensuche()
{
    const Bogenenden b = bogenenden();
    knotcount = 0;
    double tol = 0.0001, t;
    konturtoleranz(t);
    if (t < 0.0001)
        tol = t;
    const std::int16_t af = aktivform;
    const bool dialog = af == reduzierform || af == bogenform || af == glaettform;
    if (dialog)
        anzeige().label(af, 5, "");
    for (int pass = 0; pass < 4; ++pass) {
        const bool bogen = pass >= 2, ende = pass % 2 == 1, erster = pass == 0;
        const std::int32_t n = bogen ? anzboegen : anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            if (dialog) {
                if (i % 300 == 0) {
                    anzeige().label(af, 4, "Search intersections... ");
                    anzeige().ereignisse();
                } else if (i % 100 == 0) {
                    anzeige().label(af, 4, "Search intersections.......");
                    anzeige().ereignisse();
                }
            }
            if (stopflag == 1)
                return;
            const double px = bogen ? (ende ? b.ex[i] : b.sx[i]) : (ende ? linx2[i] : linx1[i]);
            const double py = bogen ? (ende ? b.ey[i] : b.sy[i]) : (ende ? liny2[i] : liny1[i]);
            const double xa = px - tol, xb = px + tol, ya = py - tol, yb = py + tol;
            auto drin = [&](double x, double y) { return x >= xa && x <= xb && y >= ya && y <= yb; };
            std::int32_t zahl = 0;
            for (std::int32_t k = 0; k < anzlinien; ++k) {
                if (erster && k % 1000 == 0) {
                    anzeige().ereignisse();
                    if (stopflag == 1)
                        return;
                }
                if (!bogen && k == i)
                    continue;
                zahl += drin(linx1[k], liny1[k]) + drin(linx2[k], liny2[k]);
            }
            for (std::int32_t k = 0; k < anzboegen; ++k) {
                if (erster && k % 1000 == 0) {
                    anzeige().ereignisse();
                    if (stopflag == 1)
                        return;
                }
                if (bogen && k == i)
                    continue;
                zahl += drin(b.sx[k], b.sy[k]) + drin(b.ex[k], b.ey[k]);
            }
            if (zahl > 1) {
                knotx[knotcount] = px;
                knoty[knotcount] = py;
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
