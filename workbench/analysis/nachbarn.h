#pragma once
// nachbarsuche through the end-point grid: the grid shortlists the elements
// near the point and they are tested as nachbarsuche tests them (arcs before
// lines, lower index first, start before end, the arc ends computed with the
// longer degree factor as nachbarsuche computes them).
#include "workbench/analysis/endpunkte.h"

#include <cmath>
#include <cstdint>
#include <vector>

class Nachbarn {
public:
    // ep stays alive and is the grid of the tables as they stand.
    explicit Nachbarn(const Endpunkte& ep);

    // As nachbarsuche(px, py, ox, oy, kind, index, found) on the tables.
    // Searches from the point of the previous one (a branch point that many
    // chains start from) resume where it found: the elements passed over
    // then either had a contour number, and numbers are only ever given
    // while this lives, or no end at the point (a line reversed by the
    // caller keeps its two ends).
    void suche(double px, double py, double& ox, double& oy, std::int16_t& art,
               std::int32_t& index, std::int16_t& gefunden);

private:
    const Endpunkte& ep_;
    std::vector<double> sx_, sy_, ex_, ey_;
    double versatz_ = 0;  // largest gap between these arc ends and the grid's
    std::vector<std::int32_t> kandidaten_;  // of the last point, tags not yet read
    double letztx_ = NAN, letzty_ = NAN;
    std::size_t weiter_ = 0;  // where the search from that point goes on
};
