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
// unchanged.
//
// Otherwise both elements keep their far ends and the directions there, so
// that a rework never makes a kink with the neighbours beyond: the line's far
// end stays bit for bit and the line stays on its carrier; the arc keeps its
// far end point and the contour's direction there, so its centre lies on
// that end's radius. Of those circles exactly one touches the carrier on the
// side the contour turns to: with u the line's direction towards the
// junction, θ the turn from u to the direction at the arc's far end, and
// F − O the way from the line's far end to the arc's, its radius is
// |(F − O)·left(u)| / (1 − cos θ). The junction slides to the foot of the
// centre on the carrier, so the line grows or shrinks. Usually the arc keeps
// running the same way round, and its far end keeps its angle bit for bit;
// where the contour turns the other way between the line and the far end
// (a large kink against a flat arc), the centre lies on the far end's outer
// side and the arc runs the other way round: its far end moves to the other
// slot, turned by a half, and the other end is the junction.
//
// No result when θ is 0, the junction would reach or pass the line's far
// end, the arc would sweep nothing or more than a half turn, or its radius
// would leave 1/1000 … 1000 times the old one; and none unless the values
// as written turn the contour from the line to the arc's far end by the same
// angle as before, kink included, keep the line's direction and the far
// end's direction within 1e-9 rad, meet at the junction and join there with
// a kink of at most 1e-9.
//
// bad := 0 with the result in the nine slots; bad := 1 for no result (no
// junction, non-finite input, a radius that is not positive, a line of length
// 0, no tangent rework as above), the nine slots then unchanged. bad is
// written on every call.
KV_EXPORT void kliner(double* cx, double* cy, double* r, double* a1, double* a2,
                      double* x1, double* y1, double* x2, double* y2, std::int16_t* bad);
