// "Polylinien zu Bögen" over the whole tables: chain, fit every run, remove
// the lines that were replaced.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/laeufe.h"

void linienzubogen(const Lauf& lauf)
{
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    Laufliste liste;
    const bool fertig = laeufe(lauf, liste, [&](std::int32_t m, std::int32_t tag) {
        if (lauf.zeigt()) {
            lauf.label(3, "Konvertiere...");
            lauf.label(4, "Linien in Bögen....");
            lauf.ereignisse();
        }
        std::int32_t first = 0, last = m;
        bogenfit(lauf, first, last, markx, marky, tag);
        return !lauf.gestoppt();
    });
    if (fertig)
        verdichte(lauf, liste);
}
