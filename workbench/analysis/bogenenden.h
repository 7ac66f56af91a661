#pragma once
// End points of the arcs as the chaining passes see them, computed once per
// pass. These passes convert degrees with the shorter factor (gradinradkurz),
// so their end points may differ from those of nachbarsuche in the last bits.
#include "workbench/model/konstanten.h"

#include <cstdint>
#include <vector>

struct Bogenenden {
    std::vector<double> sx, sy, ex, ey;  // start and end point of arc j
};

// Of the live arcs 0 ... anzboegen - 1.
Bogenenden bogenenden();
