/*
 * Runs one marker scan on the loaded tables and prints what it left in markx, marky and markangle
 * up to markcount. Each marker is shifted back by offsetx and offsety, and the count is on the
 * last line.
 */
#include "tools/konvertieren/marken.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/tabellen.h"
#include "workbench/operationen/marken.h"

#include <string>

bool markerbericht(bool ecken, std::FILE* aus)
{
    markcount = 0;
    kinkhover = 0;
    // A failed scan ends the report; the caller says so.
    const auto fehler = [](bool) { throw Laufzeitfehler("Markerprüfung"); };
    if (ecken)
        eckpruefung({}, fehler);
    else
        offenpruefung(fehler);
    std::string zeile;
    for (std::int32_t m = 0; m < markcount; ++m) {
        zeile = zahlschreiben(markx[m] + offsetx) + " " + zahlschreiben(marky[m] + offsety);
        if (ecken)
            zeile += " " + zahlschreiben(markangle[m]);
        zeile += '\n';
        if (std::fputs(zeile.c_str(), aus) < 0)
            return false;
    }
    // The flush makes a write still held in the buffer fail here, not unnoticed later. A zero
    // count still prints "0" followed by a newline, so the result is true.
    return std::fprintf(aus, "%s\n", zahlschreiben(markcount).c_str()) > 0 &&
           std::fflush(aus) == 0;
}
