// "Polylinien zu Bögen" over the whole tables: chain, fit every run, remove
// the lines that were replaced.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/laeufe.h"

void linienzubogen()
{
    konturanalyse();
    if (stopflag == 1)
        return;
    Laufliste liste;
    const bool fertig = laeufe(liste, [](std::int32_t m, std::int32_t tag) {
        if (aktivform == bogenform) {
            anzeige().label(bogenform, 3, "Konvertiere...");
            anzeige().label(bogenform, 4, "Linien in Bögen....");
            anzeige().ereignisse();
        }
        std::int32_t first = 0, last = m;
        bogenfit(first, last, markx, marky, tag);
        return stopflag != 1;
    });
    if (fertig)
        verdichte(liste);
}
