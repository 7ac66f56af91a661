/*
 * Copies geometry between the drawing tables (linx1 … boga2) and the nine referenced columns. neu
 * resizes the columns, sichern copies the first anzlinien lines and anzboegen arcs out, and holen
 * copies them back. Both loops use the current counts, so the columns must hold at least that many
 * slots.
 */
#include "workbench/model/geometriekopie.h"

#include "workbench/model/tabellen.h"

void Geometriekopie::neu(std::int64_t linien, std::int64_t boegen) const
{
    for (auto* s : {&x1, &y1, &x2, &y2})
        s->neu(linien);
    for (auto* s : {&cx, &cy, &r, &a1, &a2})
        s->neu(boegen);
}

void Geometriekopie::sichern() const
{
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        x1[i] = linx1[i];
        y1[i] = liny1[i];
        x2[i] = linx2[i];
        y2[i] = liny2[i];
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        cx[j] = bogcx[j];
        cy[j] = bogcy[j];
        r[j] = bogr[j];
        a1[j] = boga1[j];
        a2[j] = boga2[j];
    }
}

void Geometriekopie::holen() const
{
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        linx1[i] = x1[i];
        liny1[i] = y1[i];
        linx2[i] = x2[i];
        liny2[i] = y2[i];
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        bogcx[j] = cx[j];
        bogcy[j] = cy[j];
        bogr[j] = r[j];
        boga1[j] = a1[j];
        boga2[j] = a2[j];
    }
}
