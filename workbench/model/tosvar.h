#pragma once
// The routines of libtosvar.so as the main program calls them: by name, through
// the library binding, every argument by reference, typed by the library
// header's own declaration (a changed argument list fails to build). Angles in
// radians; arcs run counter-clockwise from a1 to a2. Each routine writes all of
// its output slots (points and flags) and leaves its inputs as they were.
#include "geometry/tosvar/tosvar.h"
#include "workbench/model/bindung.h"

#include <cstdint>

namespace tosvar {

using F = double;
using I = std::int16_t;

// Segments A and B: found = 1 when they share a point, and (xs, ys) is one.
inline void lschnittpunktn(F& ax1, F& ay1, F& ax2, F& ay2, F& bx1, F& by1, F& bx2, F& by2,
                           F& xs, F& ys, I& found)
{
    KV_ROUTINE("tosvar", lschnittpunktn);
    f(&ax1, &ay1, &ax2, &ay2, &bx1, &by1, &bx2, &by2, &xs, &ys, &found);
}
// Segment and arc: up to two points, each flagged when on both.
inline void klschnittpunktneu(F& x1, F& y1, F& x2, F& y2, F& cx, F& cy, F& r, F& a1, F& a2,
                              F& xa, F& ya, I& fa, F& xb, F& yb, I& fb)
{
    KV_ROUTINE("tosvar", klschnittpunktneu);
    f(&x1, &y1, &x2, &y2, &cx, &cy, &r, &a1, &a2, &xa, &ya, &fa, &xb, &yb, &fb);
}
// Arc and arc (not drelkin's routine of that name): up to two points, each
// flagged when on both arcs.
inline void kschnittpunkt(F& cx1, F& cy1, F& r1, F& s1, F& e1, F& cx2, F& cy2, F& r2, F& s2,
                          F& e2, F& xa, F& ya, I& fa, F& xb, F& yb, I& fb)
{
    KV_ROUTINE("tosvar", kschnittpunkt);
    f(&cx1, &cy1, &r1, &s1, &e1, &cx2, &cy2, &r2, &s2, &e2, &xa, &ya, &fa, &xb, &yb, &fb);
}

}  // namespace tosvar
