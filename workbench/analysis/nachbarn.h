#pragma once
// nachbarsuche through the end-point grid: the grid shortlists the elements
// near the point and they are tested as nachbarsuche tests them (arcs before
// lines, lower index first, start before end, the arc ends computed with the
// longer degree factor as nachbarsuche computes them).
#include "workbench/analysis/endpunkte.h"

#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

class Nachbarn {
public:
    // ep stays alive and is the grid of the tables as they stand.
    explicit Nachbarn(const Endpunkte& ep);
    Nachbarn(const Nachbarn&) = delete;  // it points into itself
    Nachbarn& operator=(const Nachbarn&) = delete;

    // As nachbarsuche(px, py, ox, oy, kind, index, found) on the tables.
    // Searches from a point searched before (a branch point that many
    // chains start from, or come back to) resume where that one found: the
    // elements passed over then either had a contour number, and numbers
    // are only ever given while this lives, or no end at the point (a line
    // reversed by the caller keeps its two ends). The previous point is
    // kept, and every point with many elements near it.
    void suche(double px, double py, double& ox, double& oy, std::int16_t& art,
               std::int32_t& index, std::int16_t& gefunden);

private:
    const Endpunkte& ep_;
    std::vector<double> sx_, sy_, ex_, ey_;
    double versatz_ = 0;  // largest gap between these arc ends and the grid's
    struct Stelle {
        std::vector<std::int32_t> kandidaten;  // tags not yet read
        std::size_t weiter = 0;                // where the search goes on
    };
    using Schluessel = std::pair<std::uint64_t, std::uint64_t>;
    struct Streuung {
        std::size_t operator()(const Schluessel& s) const
        {
            return std::hash<std::uint64_t>()(s.first ^ (s.second * 0x9E3779B97F4A7C15ull));
        }
    };
    Stelle& stelle(double px, double py);

    Stelle letzte_;  // of the last point, unless kept below
    Stelle* jetzt_ = &letzte_;
    double letztx_ = NAN, letzty_ = NAN;
    std::unordered_map<Schluessel, Stelle, Streuung> viele_;
    std::size_t behalten_ = 0;  // candidates kept in viele_
};
