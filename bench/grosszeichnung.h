#pragma once
// The large drawing of the analysis benchmarks: copies of the ENGRAVING1
// example side by side, each with arcs, touching, crossing and duplicate
// elements mixed in, filled into the tables as the loader would deliver it
// (elements in drawing order, order list in the same order, numbers 0).
// The same every run.
//
// Per copy, besides the example's 78,611 lines of 25 closed rings:
// - small motifs in the free corners and the inner disc: waves of half
//   circles (entered alternately at start and end), circles as two half arcs
//   or as one arc 0 ... 360, slots whose arcs pass 0 degrees, rounded corners
//   of lines and quarter arcs;
// - spokes across the rings (each crosses dozens of ring lines), lines that
//   end on a ring vertex (branch points) or in the middle of a ring line;
// - exact and reversed copies of ring lines and of arcs;
// - ring vertices moved by 0.00005, 0.0001 or 0.001 (near-missing ends).
#include <cstdint>

struct Grossumfang {
    std::int32_t linien = 990000;  // leaves room below the cap of 999,999 for splits
    std::int32_t boegen = 100000;
};

// Empties the tables and fills them with exactly umfang.linien lines and
// umfang.boegen arcs (each at most its cap).
void grosszeichnung(Grossumfang umfang = {});

// A smaller drawing of the same kind: `elemente` in all, ten lines to one arc.
void grosszeichnung(std::int32_t elemente);

// Empties the tables and fills them with the ENGRAVING1 example alone: its
// 78,611 lines in drawing order, numbers 0.
void beispielzeichnung();
