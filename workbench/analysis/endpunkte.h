#pragma once
// The end points of all live elements in one grid, for the passes that look
// for ends near a point. Element e is line e for e < anzlinien, else arc
// e - anzlinien; point id 2e is its start, 2e + 1 its end, as they stood when
// the grid was built (a line turned later keeps both points, swapped).
#include "workbench/analysis/bogenenden.h"
#include "workbench/model/gitter/punktgitter.h"
#include "workbench/model/tabellen.h"

#include <cstdint>

struct Endpunkte {
    Bogenenden b;
    Punktgitter gitter;
    std::int32_t linien = 0;  // anzlinien when built

    // From the tables as they stand.
    static Endpunkte aufbauen();
    // Point id, its line's from the tables as they stand.
    void punkt(std::int32_t id, double& x, double& y) const
    {
        const std::int32_t k = id >> 1;
        const bool ende = id & 1;
        if (k < linien) {
            x = ende ? linx2[k] : linx1[k];
            y = ende ? liny2[k] : liny1[k];
        } else {
            x = ende ? b.ex[std::size_t(k - linien)] : b.sx[std::size_t(k - linien)];
            y = ende ? b.ey[std::size_t(k - linien)] : b.sy[std::size_t(k - linien)];
        }
    }
};
