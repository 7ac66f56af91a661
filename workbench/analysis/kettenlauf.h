#pragma once
// What the two chaining passes (the contour analysis and the corner sort)
// share: the walk's counters over the end-point grid, the numbering of an
// element into the order list, the shortlist of unnumbered elements near a
// point, the restart from the lowest unnumbered element, and the order list
// completed after an early end.
#include "workbench/analysis/endpunkte.h"

#include <cstdint>
#include <vector>

struct Kettenlauf {
    Endpunkte ep;
    std::int32_t p = 0, n = 0;  // next position in the order list, contour number
    std::int64_t s = 0, grenze = 0;
    std::int32_t naechsterbogen = 0, naechstelinie = 0;  // nothing unnumbered below
    std::vector<std::int32_t> kandidaten;

    // Element `code` gets contour number n and the next position.
    void setze(std::int32_t code);
    // The unnumbered elements with an end in the box of half-width w around
    // (x, y) into `kandidaten`, in element order, each once.
    void sammle(double x, double y, double w);
    // The unnumbered arc of lowest index, else the line of lowest index,
    // numbered, with its start and end point; false when none is left.
    bool reststart(double& sx, double& sy, double& ex, double& ey, std::int32_t& code);
};

// After an early end: the elements not placed follow by code from position
// p on, so the order list still holds every live element once.
void restanhaengen(std::int32_t p);
