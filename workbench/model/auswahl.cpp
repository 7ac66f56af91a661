#include "workbench/model/auswahl.h"

#include "workbench/model/helfer.h"
#include "workbench/model/nullen.h"
#include "workbench/model/tabellen.h"

#include <algorithm>

bool etwasgewaehlt()
{
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (linsel[i] == 1)
            return true;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogsel[j] == 1)
            return true;
    return false;
}

void alleflags(std::int16_t wert)
{
    std::fill_n(linsel.daten(), anzlinien, wert);
    std::fill_n(bogsel.daten(), anzboegen, wert);
}

void auswahlentfernen()
{
    // Kept rows move down in place: row k <= i is written only after row i
    // was read, which gives what a copy out and back gives.
    std::int32_t k = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (linsel[i] == 1)
            continue;
        linx1[k] = linx1[i];
        liny1[k] = liny1[i];
        linx2[k] = linx2[i];
        liny2[k] = liny2[i];
        ++k;
    }
    anzlinien = k;
    k = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        if (bogsel[j] == 1)
            continue;
        bogcx[k] = bogcx[j];
        bogcy[k] = bogcy[j];
        bogr[k] = bogr[j];
        boga1[k] = boga1[j];
        boga2[k] = boga2[j];
        ++k;
    }
    anzboegen = k;
    nullen(linsel.daten(), linsel.kapazitaet);
    nullen(bogsel.daten(), bogsel.kapazitaet);
    ordnungneu();
}
