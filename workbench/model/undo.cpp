#include "workbench/model/undo.h"

#include "common/laufzeitfehler.h"
#include "workbench/model/nullen.h"
#include "workbench/model/oberflaeche.h"
#include "workbench/model/tabellen.h"

#include <new>

DynSpalte<double> undox1, undoy1, undox2, undoy2;
DynSpalte<double> undocx, undocy, undor, undoa1, undoa2;
DynSpalte<std::int16_t> undovergeben;
std::int32_t undolinien = 0, undoboegen = 0;
std::int16_t undoda = 0;
bool undosan = false;

void undosmenue(bool an)
{
    undosan = an;
    oberflaeche::undomenue(an);
}

namespace {

void geometrieneu(std::int64_t linien, std::int64_t boegen)
{
    for (auto* s : {&undox1, &undoy1, &undox2, &undoy2})
        s->neu(linien);
    for (auto* s : {&undocx, &undocy, &undor, &undoa1, &undoa2})
        s->neu(boegen);
}

}  // namespace

void undoverwerfen()
{
    undosmenue(false);
    undoda = 0;
    undolinien = undoboegen = 0;
    geometrieneu(1, 1);
    undovergeben.neu(1);
}

void undosichern()
{
    // The old snapshot goes first, so that a failure leaves none behind:
    // a rollback after the error must not bring back an older drawing.
    undosmenue(false);
    undoda = 0;
    undolinien = undoboegen = 0;
    geometrieneu(0, 0);
    undovergeben.neu(0);
    try {
        geometrieneu(anzlinien + 1, anzboegen + 1);
        undovergeben.neu(anzlinien + 1);
    } catch (const std::bad_alloc&) {
        geometrieneu(0, 0);
        undovergeben.neu(0);
        throw Laufzeitfehler("Kein Speicher für die Undo-Kopie");
    }
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        undovergeben[i] = -1;
        undox1[i] = linx1[i];
        undoy1[i] = liny1[i];
        undox2[i] = linx2[i];
        undoy2[i] = liny2[i];
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        undocx[j] = bogcx[j];
        undocy[j] = bogcy[j];
        undor[j] = bogr[j];
        undoa1[j] = boga1[j];
        undoa2[j] = boga2[j];
    }
    undolinien = anzlinien;
    undoboegen = anzboegen;
    undosmenue(true);
    undoda = 1;
}

void undoholen()
{
    if (!undosan && stopflag == 0)
        return;
    undosmenue(false);
    undoda = 0;
    if (undolinien == 0 && undoboegen == 0)
        return;

    anzlinien = undolinien;
    anzboegen = undoboegen;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        linx1[i] = undox1[i];
        liny1[i] = undoy1[i];
        linx2[i] = undox2[i];
        liny2[i] = undoy2[i];
        undovergeben[i] = -1;
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        bogcx[j] = undocx[j];
        bogcy[j] = undocy[j];
        bogr[j] = undor[j];
        boga1[j] = undoa1[j];
        boga2[j] = undoa2[j];
    }
    nullen(linsel.daten(), linsel.kapazitaet);
    nullen(bogsel.daten(), bogsel.kapazitaet);

    std::int32_t p = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        reihenfolge[p++] = i;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        reihenfolge[p++] = bogencode + j;

    geometrieneu(1, 1);
    undolinien = undoboegen = 0;
    knotcount = 0;
    markcount = 0;
    stopflag = 0;
}
