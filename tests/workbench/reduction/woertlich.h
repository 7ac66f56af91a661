#pragma once
// The drivers of the arc fit and the line merging written as plainly as the
// text gives them: run buffers, the state machine over the order list, and
// the compaction with a linear search over the consumed-line list. The
// oracle for the product's drivers; it shares bogenfit and linienzusammen.
#include "workbench/analysis/konturanalyse.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/linienreduktion.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace woertlich {

// 1 = returned early because of stopflag.
inline bool laeufeundverdichten(bool bogen)
{
    std::vector<std::int32_t> laufliste(std::size_t(anzlinien + anzboegen + 3));
    std::vector<double> tmpx1(std::size_t(anzlinien + 2)), tmpy1(tmpx1.size()),
        tmpx2(tmpx1.size()), tmpy2(tmpx1.size());
    std::int32_t verbraucht = 0;
    konturanalyse();
    if (stopflag == 1)
        return true;

    std::int32_t laenge = 0;  // lines in the open run, 0: none open
    std::int32_t lauftag = 0;
    auto verarbeite = [&]() -> bool {  // true: stop
        if (laenge < 2)
            return false;
        if (bogen && aktivform == 35) {
            anzeige().label(35, 3, "Konvertiere...");
            anzeige().label(35, 4, "Linien in Bögen....");
            anzeige().ereignisse();
        }
        for (std::int32_t k = 0; k < laenge; ++k) {
            markx[k] = linx1[laufliste[k]];
            marky[k] = liny1[laufliste[k]];
            markelem[verbraucht] = laufliste[k];
            ++verbraucht;
        }
        markx[laenge] = linx2[laufliste[laenge - 1]];
        marky[laenge] = liny2[laufliste[laenge - 1]];
        std::int32_t first = 0, last = laenge;
        if (bogen) {
            bogenfit(first, last, markx, marky, lauftag);
            if (stopflag == 1)
                return true;
        } else {
            linienzusammen(first, last, markx, marky);
        }
        return false;
    };

    const std::int32_t n = anzlinien + anzboegen;
    for (std::int32_t p = 0; p < n; ++p) {
        if (p % 1000 == 0) {
            anzeige().ereignisse();
            if (stopflag == 1)
                return true;
        }
        const std::int32_t code = reihenfolge[p];
        if (code >= 1000000) {
            if (laenge > 0 && verarbeite())
                return true;
            laenge = 0;
        } else if (laenge == 0) {
            laufliste[0] = code;
            laenge = 1;
            lauftag = lintag[code];
        } else if (lintag[code] != lauftag) {
            if (verarbeite())
                return true;
            laufliste[0] = code;
            laenge = 1;
            lauftag = lintag[code];
        } else {
            laufliste[laenge] = code;
            ++laenge;
            if (p == n - 1 && verarbeite())
                return true;
        }
    }

    std::int32_t tmpanzahl = 0;
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (i % 1000 == 0) {
            anzeige().ereignisse();
            if (stopflag == 1)
                return true;
        }
        bool gefunden = false;
        for (std::int32_t k = 0; k < verbraucht; ++k)
            if (markelem[k] == i)
                gefunden = true;
        if (gefunden)
            continue;
        tmpx1[tmpanzahl] = linx1[i];
        tmpy1[tmpanzahl] = liny1[i];
        tmpx2[tmpanzahl] = linx2[i];
        tmpy2[tmpanzahl] = liny2[i];
        ++tmpanzahl;
    }
    for (std::int32_t i = 0; i < tmpanzahl; ++i) {
        linx1[i] = tmpx1[i];
        liny1[i] = tmpy1[i];
        linx2[i] = tmpx2[i];
        liny2[i] = tmpy2[i];
    }
    anzlinien = tmpanzahl;
    return false;
}

inline void linienzubogen()
{
    laeufeundverdichten(true);
}

inline void linienreduktion()
{
    if (!laeufeundverdichten(false))
        ordnungneu();
}

}  // namespace woertlich
