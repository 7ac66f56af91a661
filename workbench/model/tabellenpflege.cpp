// Appending, deleting and re-ordering elements of the tables.
#include "common/laufzeitfehler.h"
#include "workbench/model/helfer.h"
#include "workbench/model/nullen.h"
#include "workbench/model/tabellen.h"

#include <cstdint>
#include <string>

bool neuelinie(double x1, double y1, double x2, double y2, std::int32_t tag)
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

bool neuerbogen(double cx, double cy, double r, double a1, double a2, std::int32_t tag)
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

// In every column, rows von + 1 .. bis move one row back: row von is
// overwritten, row bis keeps its value.
template <class... S>
void aufruecken(std::int32_t von, std::int32_t bis, S&... spalten)
{
    for (std::int32_t k = von; k < bis; ++k)
        ((spalten[k] = spalten[k + 1]), ...);
}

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
    aufruecken(pos, n, reihenfolge);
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
    aufruecken(i, anzlinien, linx1, liny1, linx2, liny2, lintag);
    ausreihe(i, bogencode);
    --anzlinien;
}

void loeschbogen(std::int32_t j)
{
    if (j < 0 || j >= anzboegen)
        keinelement("Bogen", j);
    aufruecken(j, anzboegen, bogcx, bogcy, bogr, boga1, boga2, bogtag);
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
