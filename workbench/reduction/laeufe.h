#pragma once
// The walk shared by the arc fit and the line merging: the order list is cut
// into runs of consecutive lines of one contour, each run of two or more lines
// is handed over as a vertex list, and the lines of those runs are removed
// afterwards.
#include <cstdint>
#include <functional>
#include <vector>

class Lauf;

struct Laufliste {
    // Lines of every run handed over, in the order they were handed over
    // (also written to markelem from index 0).
    std::int32_t verbraucht = 0;
    // weg[i] set: line i belonged to a handed run.
    std::vector<std::uint8_t> weg;
};

// Called for each run of m >= 2 lines after its vertices 0 ... m stand in
// markx, marky (start point of each line, then the end of the last one);
// `tag` is the lintag of the run's first line. Returns false to stop the walk.
using Laufarbeit = std::function<bool(std::int32_t m, std::int32_t tag)>;

// Walks positions 0 ... N - 1 of the order list (N at entry), yielding every
// 1000 positions. False when a stop of the run ended the walk.
bool laeufe(const Lauf& lauf, Laufliste& liste, const Laufarbeit& arbeit);

// Removes the consumed lines, keeping the others in index order (coordinates
// only), yielding every 1000 lines; false, with nothing moved, on a stop.
bool verdichte(const Lauf& lauf, const Laufliste& liste);
