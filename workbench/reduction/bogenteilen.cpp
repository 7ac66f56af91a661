// Halving of wide arcs before the smoothing: the passes and the libraries
// work on arcs of at most a half turn.
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/reduction/glaettpaare.h"
#include "workbench/reduction/glaettung.h"

void bogenteilen(double& grenze)
{
    const std::int32_t n = anzboegen;
    for (std::int32_t j = 0; j < n; ++j) {
        const double a1 = boga1[j], a2 = boga2[j];
        if (a1 == a2)
            continue;
        const double sweep = a1 < a2 ? a2 - a1 : 360 - a1 + a2;
        // Without room for the second half the arc stays whole: shortened
        // alone it would lose its other half, and this runs before the
        // snapshot.
        if (!(sweep > grenze) || !bogenplatz())
            continue;
        double m = a1 + sweep * 0.5;
        if (a1 > a2 && m > 360)
            m -= 360;
        boga2[j] = m;
        const std::int32_t neu = anzboegen;
        neuerbogen(bogcx[j], bogcy[j], bogr[j], m, a2, bogtag[j]);
        bogsel[neu] = bogsel[j];  // both halves belong to the selection the arc was in
    }
    anzeige().zaehler();
}
