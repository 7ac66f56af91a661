#pragma once
// Small elements and the figures of the analysis report.
#include "workbench/model/tabellen.h"

#include <cstdint>

// Appends a marker (markx, marky, markelem) at the middle of every element
// shorter than 0.05, in the order of reihenfolge. An arc whose start and end
// angle are equal counts as a full turn. Does not yield.
void kleinelemente();
constexpr std::int32_t kleinkap = markerkap - 1;  // markers counted at most

// Shortest line, shortest arc length, largest and smallest radius of the
// live elements; `linien` / `boegen` false when there are none.
struct Analysezahlen {
    bool linien = false, boegen = false;
    double kleinstelinie = 1000000, kleinsterbogen = 1000000;
    double groessterradius = -1000000, kleinsterradius = 1000000;
};
Analysezahlen analysezahlen();
