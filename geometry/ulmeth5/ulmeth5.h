#pragma once
// libulmeth5.so: the junction of a line and an arc, and the fillet between
// them. Every slot by pointer (64-bit floats, 16-bit flags), nothing is
// returned or allocated; angles in radians, arcs counter-clockwise from a1 to
// a2; an angle a routine computes lies in [0, 2π), an arc end it keeps keeps
// its angle as given.
//
// An end point of the line and one of the arc meet when each coordinate
// differs by less than 0.0001. Where several pairs meet, the first of arc
// start–line start, arc start–line end, arc end–line start, arc end–line end
// is the junction. Non-finite input, a radius that is not positive or a
// junction that cannot be worked report through the flag; no slot is ever
// given a NaN or an infinity.
#include "geometry/export.h"

#include <cstdint>

// flag := 1 when the line (x1, y1)-(x2, y2) and the arc (cx, cy, r, a1, a2)
// meet end to end, else 0; kink := the turning angle there in [0, π] (π minus
// the angle between the directions leaving the junction along the line and
// along the arc's true tangent), 0 for a tangent continuation and 0 when
// there is no junction. A line of length 0 has kink π. flag and kink are
// written on every call, the nine geometry slots only read.
KV_EXPORT void getkl2(double* cx, double* cy, double* r, double* a1, double* a2,
                      double* x1, double* y1, double* x2, double* y2,
                      std::int16_t* flag, double* kink);

// Fillet of radius rf at the junction of the arc and the line: a circle of
// radius rf tangent to the line and to the arc's circle (centre rf from the
// line, r + rf or r − rf from the arc's centre) whose tangent points lie on
// both elements and which the contour runs through without a kink; of
// several, the one with the smallest sweep. The arc keeps its far end and its
// junction angle moves to its tangent point; the line keeps its far end and
// its direction, its junction end moves to its tangent point (the line is not
// reversed). The fillet runs counter-clockwise from fa1 to fa2 around
// (fcx, fcy). bad := 0 for a fillet, 1 for none (no junction, tangent
// elements (kink at most 1e-9), rf not positive, no fillet that fits on both
// elements); on 1 only bad is written. rf is never written.
KV_EXPORT void klrund(double* cx, double* cy, double* r, double* a1, double* a2,
                      double* x1, double* y1, double* x2, double* y2,
                      double* fcx, double* fcy, double* rf, double* fa1, double* fa2,
                      std::int16_t* bad);
