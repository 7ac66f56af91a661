#pragma once
// nachbarsuche through the end-point grid: the grid shortlists the elements
// near the point and they are tested as nachbarsuche tests them (arcs before
// lines, lower index first, start before end, the arc ends computed with the
// longer degree factor as nachbarsuche computes them).
#include "workbench/analysis/endpunkte.h"

#include <cstdint>
#include <vector>

class Nachbarn {
public:
    // ep stays alive and is the grid of the tables as they stand.
    explicit Nachbarn(const Endpunkte& ep);

    // As nachbarsuche(px, py, ox, oy, kind, index, found) on the tables.
    void suche(double px, double py, double& ox, double& oy, std::int16_t& art,
               std::int32_t& index, std::int16_t& gefunden);

private:
    const Endpunkte& ep_;
    std::vector<double> sx_, sy_, ex_, ey_;
    double versatz_ = 0;  // largest gap between these arc ends and the grid's
    std::vector<std::int32_t> kandidaten_;
};
