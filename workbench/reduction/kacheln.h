#pragma once
// The grid cells of a tiled run: which cell takes each line of the undo
// snapshot. Cells are visited row by row from the bottom, column by column
// from the left, numbered 1 ... g * g; a line belongs to the first cell in
// that order that holds its start or its end point (bounds included, the
// bounds computed as xmin + (c - 1) * w ...), so a point on a border goes to
// the first of its cells.
#include <cstdint>
#include <vector>

struct Kachelraster {
    double xmin, ymin, w, h;
    std::int32_t g;
};

// The snapshot lines of each cell k (index k - 1), each list in index order.
// A line that no cell holds is in none.
std::vector<std::vector<std::int32_t>> kachelnverteilen(const Kachelraster& r);
