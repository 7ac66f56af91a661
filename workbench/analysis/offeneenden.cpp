/*
 * Marks every element end that meets no end of another element. Four passes go over line starts,
 * line ends, arc starts and arc ends. Each end asks the grid in ep for the closed box of ±tol
 * around it, and gets a marker when nothing but its own element's ends lies there. Progress is
 * shown and a stop is checked every 100 elements.
 */
#include "workbench/analysis/offeneenden.h"

#include "common/zahltext.h"
#include "workbench/analysis/endpunkte.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

const char* const passtext[4] = {"Scan Line........", "Scan Lines........", "Scan arcs........",
                                 "Scan arcs........"};
const char* const kurztext[4] = {"Scan Line....", "Scan Lines....", "Scan arcs....",
                                 "Scan arcs...."};

}  // namespace

void offeneenden(const Lauf& lauf, std::int16_t mode)
{
    // The grid is first built from the tables as they stand.
    offeneenden(lauf, mode, Endpunkte::aufbauen());
}

void offeneenden(const Lauf& lauf, std::int16_t mode, const Endpunkte& ep)
{
    const double tol = mode == 0 ? 0.00001 : 0.0001;
    const Bogenenden& b = ep.b;
    // The batch dialogs count in their own labels; the main window and the
    // smoothing dialog show the pass in the status line.
    const std::int16_t f = lauf.fenster();
    const bool dialog = f == bogenform || f == reduzierform;
    const bool haupt = f == hauptfenster || f == glaettform;
    if (dialog) {
        lauf.label(3, "Scan element....");
        lauf.label(4, "Element:");
    }
    for (int pass = 0; pass < 4; ++pass) {
        if (pass == 3)
            lauf.ereignisse();
        const bool bogen = pass >= 2, ende = pass % 2 == 1;
        const std::int32_t n = bogen ? anzboegen : anzlinien;
        for (std::int32_t i = 0; i < n; ++i) {
            // Within this, the long text goes to the status line at multiples of 200. At other
            // multiples of 300, such as 300 and 900 (600 is a multiple of 200), the short text
            // goes there.
            if (i % 100 == 0) {
                if (dialog) {
                    lauf.label(5, zahlschreiben(i));
                    lauf.ereignisse();
                } else if (haupt) {
                    lauf.ereignisse();
                    if (i % 200 == 0)
                        lauf.statuszeile(passtext[pass]);
                    else if (i % 300 == 0)
                        lauf.statuszeile(kurztext[pass]);
                }
            }
            if (lauf.gestoppt()) {
                // Setting the count to zero also drops the markers that were in the list before
                // this call.
                markcount = 0;
                return;
            }
            double px, py;
            if (bogen) {
                // Start and end within 0.001 in x and in y: such an arc has no open end.
                if (std::fabs(b.sx[i] - b.ex[i]) < 0.001 && std::fabs(b.sy[i] - b.ey[i]) < 0.001)
                    continue;  // a full circle
                px = ende ? b.ex[i] : b.sx[i];
                py = ende ? b.ey[i] : b.sy[i];
            } else {
                px = ende ? linx2[i] : linx1[i];
                py = ende ? liny2[i] : liny1[i];
            }
            // An end of another element in the closed box around P. The grid
            // tests the same closed box on the same bounds, and adds the
            // non-finite ends, which the box test here sorts out.
            const double xa = px - tol, xb = px + tol, ya = py - tol, yb = py + tol;
            // Lines are grid elements 0 ... linien - 1 and arcs follow them, so for the arc i this
            // is linien + i.
            const std::int32_t selbst = bogen ? ep.linien + i : i;
            const bool partner = ep.gitter.suche(xa, ya, xb, yb, [&](std::int32_t id) {
                // The element's own two ends never count as a partner.
                if ((id >> 1) == selbst)
                    return false;
                // Ids that are not fern passed the grid's box test already.
                if (!ep.gitter.fern(id))
                    return true;
                double x, y;
                ep.punkt(id, x, y);
                return x >= xa && x <= xb && y >= ya && y <= yb;
            });
            if (partner)
                continue;
            markx[markcount] = px;
            marky[markcount] = py;
            // Arcs are told apart from lines by the offset bogencode.
            markelem[markcount] = bogen ? bogencode + i : i;
            marktype[markcount] = ende ? 2 : 1;
            if (markcount >= offeneendenkap)
                return;
            ++markcount;
        }
    }
    if (dialog)
        lauf.label(3, "Preparation....");
}
