#pragma once
// The drawing of `elemente` elements (0: the large one), built once per size;
// each later call puts its copy back, so that every run starts from the same
// tables (turned lines, numbers, selections and the order list included).
#include "bench/grosszeichnung.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace vorlage {

// The first n rows and the one after them (some passes look one row past
// the end), as far as the column holds.
template <class T, std::int64_t N>
void sichern(std::vector<T>& v, const Spalte<T, N>& s, std::int32_t n)
{
    v.assign(s.daten(), s.daten() + std::min<std::int64_t>(std::int64_t(n) + 1, N));
}

template <class T, std::int64_t N>
void zurueck(const std::vector<T>& v, Spalte<T, N>& s)
{
    std::copy(v.begin(), v.end(), s.daten());
}

}  // namespace vorlage

inline void zeichnung(std::int32_t elemente)
{
    using vorlage::sichern, vorlage::zurueck;
    static struct {
        std::int32_t elemente = -1, linien = 0, boegen = 0;
        std::vector<double> x1, y1, x2, y2, cx, cy, r, a1, a2;
        std::vector<std::int32_t> lt, bt, reihe;
        std::vector<std::int16_t> ls, bs;
    } v;
    if (v.elemente != elemente) {
        if (elemente == 0)
            grosszeichnung();
        else
            grosszeichnung(elemente);
        v.elemente = elemente;
        v.linien = anzlinien;
        v.boegen = anzboegen;
        sichern(v.x1, linx1, anzlinien);
        sichern(v.y1, liny1, anzlinien);
        sichern(v.x2, linx2, anzlinien);
        sichern(v.y2, liny2, anzlinien);
        sichern(v.lt, lintag, anzlinien);
        sichern(v.ls, linsel, anzlinien);
        sichern(v.cx, bogcx, anzboegen);
        sichern(v.cy, bogcy, anzboegen);
        sichern(v.r, bogr, anzboegen);
        sichern(v.a1, boga1, anzboegen);
        sichern(v.a2, boga2, anzboegen);
        sichern(v.bt, bogtag, anzboegen);
        sichern(v.bs, bogsel, anzboegen);
        sichern(v.reihe, reihenfolge, anzlinien + anzboegen);
        return;
    }
    anzlinien = v.linien;
    anzboegen = v.boegen;
    zurueck(v.x1, linx1);
    zurueck(v.y1, liny1);
    zurueck(v.x2, linx2);
    zurueck(v.y2, liny2);
    zurueck(v.lt, lintag);
    zurueck(v.ls, linsel);
    zurueck(v.cx, bogcx);
    zurueck(v.cy, bogcy);
    zurueck(v.r, bogr);
    zurueck(v.a1, boga1);
    zurueck(v.a2, boga2);
    zurueck(v.bt, bogtag);
    zurueck(v.bs, bogsel);
    zurueck(v.reihe, reihenfolge);
}
