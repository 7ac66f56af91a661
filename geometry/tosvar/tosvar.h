#pragma once
// libtosvar.so: where segments and circular arcs meet.
//
// Every slot is passed by pointer (64-bit float, flags 16-bit signed), nothing
// is returned, the input slots are only read and every output slot is written
// on every call. Angles are radians. An arc is centre, radius, start a1 and
// end a2 and runs counter-clockwise from a1 to a2, past 0 when a1 > a2:
//   - a2 - a1 >= 2π is the full circle (0 … 2π in particular);
//   - a1 = a2 (also 2π … 0) spans nothing but the single point at a1;
//   - any other pair spans (a2 - a1) reduced into [0, 2π) from a1.
// A point within tol (below) of an arc's end point is on the arc; so a circle
// whose 360° was converted a little short of 2π has no gap.
// A radius that is not positive gives no point.
//
// Closeness is judged with one tolerance per call, tol = 1e-10 times the
// largest magnitude among the call's coordinates and radii: a point counts as
// on a segment or an arc when it lies within tol of it, and an end point
// within tol of the other element is a common point.
//
// A point slot whose flag is 0 holds (0, 0). Inputs that are not finite, and
// results that would not be, give no point.
#include "geometry/export.h"

#include <cstdint>

// Segments A (ax1, ay1)-(ax2, ay2) and B (bx1, by1)-(bx2, by2). found := 1
// exactly when they have a common point, and (xs, ys) is one: the crossing
// point; or, when an end point lies on the other segment (a touch, ends that
// meet, a collinear overlap, a zero-length segment), the first such end point
// in the order A start, A end, B start, B end.
KV_EXPORT void lschnittpunktn(double* ax1, double* ay1, double* ax2, double* ay2,
                              double* bx1, double* by1, double* bx2, double* by2,
                              double* xs, double* ys, std::int16_t* found);

// Segment (x1, y1)-(x2, y2) and arc (cx, cy, r, a1, a2). Point A is the one
// nearer the segment's start, B the other; each flag is 1 when its point lies
// on the segment and on the arc. A line touching the circle gives its contact
// point in both slots; a zero-length segment is a point and can only be A.
KV_EXPORT void klschnittpunktneu(double* x1, double* y1, double* x2, double* y2,
                                 double* cx, double* cy, double* r, double* a1,
                                 double* a2, double* xa, double* ya, std::int16_t* fa,
                                 double* xb, double* yb, std::int16_t* fb);

// Arcs 1 and 2. Point A lies right of the line from centre 1 to centre 2,
// B left of it; each flag is 1 when its point lies on both arcs. Touching
// circles give the contact point in both slots; concentric circles (also
// equal ones) give no point.
KV_EXPORT void kschnittpunkt(double* cx1, double* cy1, double* r1, double* s1,
                             double* e1, double* cx2, double* cy2, double* r2,
                             double* s2, double* e2, double* xa, double* ya,
                             std::int16_t* fa, double* xb, double* yb,
                             std::int16_t* fb);
