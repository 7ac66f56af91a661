// "Linien reduzieren" over the whole tables.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/helfer.h"
#include "workbench/reduction/laeufe.h"
#include "workbench/reduction/linienreduktion.h"

void linienreduktion()
{
    konturanalyse();
    if (stopflag == 1)
        return;
    Laufliste liste;
    const bool fertig = laeufe(liste, [](std::int32_t m, std::int32_t) {
        std::int32_t first = 0, last = m;
        linienzusammen(first, last, markx, marky);
        return true;
    });
    if (!fertig || !verdichte(liste))
        return;
    ordnungneu();
}
