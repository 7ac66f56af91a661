// "Linien reduzieren" over the whole tables.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/helfer.h"
#include "workbench/reduction/laeufe.h"
#include "workbench/reduction/linienreduktion.h"

void linienreduktion(const Lauf& lauf)
{
    konturanalyse(lauf);
    if (lauf.gestoppt())
        return;
    Laufliste liste;
    // Each run's vertices 0 to m go to linienzusammen; the run's tag is not used.
    const bool fertig = laeufe(lauf, liste, [&](std::int32_t m, std::int32_t) {
        std::int32_t first = 0, last = m;
        linienzusammen(lauf, first, last, markx, marky);
        return true;
    });
    // A stop in either step returns before ordnungneu; after a stopped walk the lines are not
    // compacted.
    if (!fertig || !verdichte(lauf, liste))
        return;
    ordnungneu();
}
