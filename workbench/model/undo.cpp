/*
 * Keeps one undo snapshot of the line and arc tables in the undo columns, together with the
 * unsaved flag. undosichern copies the live tables into the columns through undokopie, marks every
 * snapshot line free and turns the menu item on. undoholen copies them back, rebuilds the order
 * list and then discards the snapshot. keinekopie is the reset that undosichern, undoholen's
 * discard path and undoverwerfen all go through. undoungespeichert keeps the unsaved flag from the
 * moment the snapshot was taken, so that a restore gives it back.
 */
#include "workbench/model/undo.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/geometriekopie.h"
#include "workbench/model/nullen.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"

#include <new>

DynSpalte<double> undox1, undoy1, undox2, undoy2;
DynSpalte<double> undocx, undocy, undor, undoa1, undoa2;
DynSpalte<std::int16_t> undovergeben;
std::int32_t undolinien = 0, undoboegen = 0;
std::int16_t undoda = 0;
bool undosan = false;
bool ungespeichert = false;

void undosmenue(bool an)
{
    undosan = an;
    anzeige().undomenue(an);
}

namespace {

bool undoungespeichert = false;  // ungespeichert when the snapshot was taken

// Binds the nine geometry columns once. neu resizes them, sichern copies the live tables into them
// and holen copies them back.
const Geometriekopie undokopie{undox1, undoy1, undox2, undoy2, undocx,
                               undocy, undor,  undoa1, undoa2};

// No snapshot: menu item off, every column down to `slots` slots.
void keinekopie(std::int64_t slots)
{
    undosmenue(false);
    undoda = 0;
    undolinien = undoboegen = 0;
    undokopie.neu(slots, slots);
    undovergeben.neu(slots);
}

}  // namespace

// The drawing now equals the file, but a restore would bring back a state that differs from it.
// For that reason the flag that a restore hands back is set true.
void zeichnunggesichert()
{
    ungespeichert = false;
    undoungespeichert = true;
}

void undoverwerfen()
{
    keinekopie(1);
}

void undosichern()
{
    // The old snapshot goes first, so that a failure leaves none behind:
    // a rollback after the error must not bring back an older drawing.
    keinekopie(0);
    try {
        // Each column gets one slot beyond the element count, so an empty drawing still gets
        // columns of size 1 and 1.
        undokopie.neu(anzlinien + 1, anzboegen + 1);
        undovergeben.neu(anzlinien + 1);
    } catch (const std::bad_alloc&) {
        // Gives back whatever part was already allocated, leaving the columns as keinekopie(0)
        // left them.
        undokopie.neu(0, 0);
        undovergeben.neu(0);
        throw Laufzeitfehler("Kein Speicher für die Undo-Kopie");
    }
    // -1 marks a snapshot line as free; the tiling sets 1 on each line a cell takes.
    for (std::int32_t i = 0; i < anzlinien; ++i)
        undovergeben[i] = -1;
    undokopie.sichern();
    undolinien = anzlinien;
    undoboegen = anzboegen;
    undosmenue(true);
    undoda = 1;
    undoungespeichert = ungespeichert;
    ungespeichert = true;
}

void undoholen()
{
    // Even with the menu item off, a restore goes ahead while a stop is pending (stopflag
    // nonzero).
    if (!undosan && stopflag == 0)
        return;
    undosmenue(false);
    undoda = 0;
    // With no saved lines and no saved arcs nothing is restored, but the menu item and undoda are
    // already off.
    if (undolinien == 0 && undoboegen == 0)
        return;

    anzlinien = undolinien;
    anzboegen = undoboegen;
    undokopie.holen();
    for (std::int32_t i = 0; i < anzlinien; ++i)
        undovergeben[i] = -1;
    nullen(linsel.daten(), linsel.kapazitaet);
    nullen(bogsel.daten(), bogsel.kapazitaet);

    // Lines come first, then arcs offset by bogencode: 2 lines and 3 arcs give 0, 1, bogencode,
    // bogencode+1, bogencode+2.
    std::int32_t p = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        reihenfolge[p++] = bogencode + j;

    // The geometry columns shrink back to one slot each; undovergeben keeps its size.
    undokopie.neu(1, 1);
    undolinien = undoboegen = 0;
    ungespeichert = undoungespeichert;
    knotcount = 0;
    markcount = 0;
    stopflag = 0;
}
