#include "tools/konvertieren/marken.h"

#include "common/zahltext.h"
#include "workbench/analysis/ecken.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"

#include <string>

bool markerbericht(bool ecken, std::FILE* aus)
{
    stopflag = 0;
    aktivform = hauptfenster;
    markcount = 0;
    kinkhover = 0;
    if (ecken) {
        sortiere();
        markcount = 0;  // the sort's open ends
        eckscans();
    } else {
        offeneenden(1);
    }
    aktivform = 0;
    std::string zeile;
    for (std::int32_t m = 0; m < markcount; ++m) {
        zeile = zahlschreiben(markx[m] + offsetx) + " " + zahlschreiben(marky[m] + offsety);
        if (ecken)
            zeile += " " + zahlschreiben(markangle[m]);
        zeile += '\n';
        if (std::fputs(zeile.c_str(), aus) < 0)
            return false;
    }
    return std::fprintf(aus, "%s\n", zahlschreiben(markcount).c_str()) > 0 &&
           std::fflush(aus) == 0;
}
