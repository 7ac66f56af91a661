#pragma once
// libsorvak.so: makes a line and an arc that meet end to end continue each
// other tangentially. Every slot by pointer (64-bit floats, 16-bit flag),
// nothing is returned or allocated; angles in radians, arcs counter-clockwise
// from a1 to a2; an angle a routine computes lies in [0, 2π), an arc end it
// keeps keeps its angle as given.
#include "geometry/export.h"

#include <cstdint>

// The arc (cx, cy, r, a1, a2) and the line (x1, y1)-(x2, y2), in and out.
//
// Junction: an end point of the line and one of the arc whose coordinates
// each differ by less than 0.0001; the first such pair of arc start–line
// start, arc start–line end, arc end–line start, arc end–line end. A
// junction whose kink is at most 1e-9 is tangent already and comes back
// unchanged. Otherwise the far ends of both elements stay where they are,
// the arc keeps running the same way round, the line keeps its orientation,
// and the junction becomes one common point, reached by one of three moves:
//   1. the line stays; the arc is refitted through its far end, tangent to
//      the line at the line's junction end;
//   2. the arc's circle stays; the line turns about its far end onto the
//      circle's tangent and the junction moves to the tangent point;
//   3. the arc keeps its sweep; the line turns about its far end until the
//      arc refitted through its far end, tangent to the line, has that sweep.
// A move is unusable when its arc would bend the other way or sweep more
// than a half turn, when (move 1) its radius would leave 1/1000 … 1000 times
// the old one, (move 2) the line's far end lies on or inside the circle, or
// (move 3) no such turn exists. Of the usable moves the one whose elements
// stray least from the old ones (largest distance of 33 samples per element)
// is taken; on a tie the lower-numbered.
//
// bad := 0 with the result in the nine slots; bad := 1 for no result (no
// junction, non-finite input, a radius that is not positive, a line of length
// 0, no usable move), the nine slots then unchanged. bad is written on every
// call.
KV_EXPORT void kliner(double* cx, double* cy, double* r, double* a1, double* a2,
                      double* x1, double* y1, double* x2, double* y2, std::int16_t* bad);
