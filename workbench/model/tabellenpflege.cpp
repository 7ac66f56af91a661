// Appending, deleting and re-ordering elements of the tables.
#include "common/laufzeitfehler.h"
#include "workbench/model/helfer.h"
#include "workbench/model/nullen.h"
#include "workbench/model/tabellen.h"

#include <cstdint>
#include <string>

bool neuelinie(double x1, double y1, double x2, double y2, std::int16_t tag)
{
    const std::int32_t i = anzlinien;
    linx1[i] = x1;
    liny1[i] = y1;
    linx2[i] = x2;
    liny2[i] = y2;
    lintag[i] = tag;
    reihenfolge[anzlinien + anzboegen] = i;
    if (anzlinien >= maxlinien)
        return false;  // written past the live range: dropped
    ++anzlinien;
    return true;
}

bool neuerbogen(double cx, double cy, double r, double a1, double a2, std::int16_t tag)
{
    const std::int32_t j = anzboegen;
    bogcx[j] = cx;
    bogcy[j] = cy;
    bogr[j] = r;
    boga1[j] = a1;
    boga2[j] = a2;
    bogtag[j] = tag;
    reihenfolge[anzlinien + anzboegen] = bogencode + j;
    if (anzboegen >= maxboegen)
        return false;
    ++anzboegen;
    return true;
}

namespace {

// Removes `code` from the live order list (its last occurrence) and lowers
// the codes of the same table above it by one. A code missing from the list
// (a list left stale by a bulk compaction) leaves the list untouched.
void ausreihe(std::int32_t code, std::int32_t obergrenze)
{
    const std::int32_t n = anzlinien + anzboegen;
    std::int32_t pos = -1;
    for (std::int32_t p = n - 1; p >= 0; --p)
        if (reihenfolge[p] == code) {
            pos = p;
            break;
        }
    if (pos < 0)
        return;
    for (std::int32_t p = 0; p < n; ++p) {
        const std::int32_t c = reihenfolge[p];
        if (c > code && c < obergrenze)
            reihenfolge[p] = c - 1;
    }
    for (std::int32_t p = pos; p < n; ++p)
        reihenfolge[p] = reihenfolge[p + 1];
}

[[noreturn]] void keinelement(const char* was, std::int32_t index)
{
    std::string text = was;
    text += ' ';
    text += std::to_string(index);
    text += " existiert nicht";
    throw Laufzeitfehler(text);
}

}  // namespace

void loeschlinie(std::int32_t i)
{
    if (i < 0 || i >= anzlinien)
        keinelement("Linie", i);
    // Rows shift down; linsel stays where it is.
    for (std::int32_t k = i; k < anzlinien; ++k) {
        linx1[k] = linx1[k + 1];
        liny1[k] = liny1[k + 1];
        linx2[k] = linx2[k + 1];
        liny2[k] = liny2[k + 1];
        lintag[k] = lintag[k + 1];
    }
    ausreihe(i, bogencode);
    --anzlinien;
}

void loeschbogen(std::int32_t j)
{
    if (j < 0 || j >= anzboegen)
        keinelement("Bogen", j);
    for (std::int32_t k = j; k < anzboegen; ++k) {
        bogcx[k] = bogcx[k + 1];
        bogcy[k] = bogcy[k + 1];
        bogr[k] = bogr[k + 1];
        boga1[k] = boga1[k + 1];
        boga2[k] = boga2[k + 1];
        bogtag[k] = bogtag[k + 1];
    }
    ausreihe(bogencode + j, INT32_MAX);
    --anzboegen;
}

void ordnungneu()
{
    nullen(lintag.daten(), maxlinien + 1);
    nullen(bogtag.daten(), maxboegen + 1);
    std::int32_t p = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        reihenfolge[p++] = bogencode + j;
    for (std::int32_t i = 0; i < anzlinien; ++i)
        reihenfolge[p++] = i;
}
