#pragma once
// The routines of libdrelkin.so as the main program calls them: by name,
// through the library binding, every argument by reference, typed by the
// library header's own declaration (a changed argument list fails to build).
// Angles in radians.
#include "geometry/drelkin/drelkin_export.h"
#include "workbench/model/bindung.h"

#include <cstdint>

namespace drelkin {

using F = double;
using I = std::int16_t;

inline void winkelx(F& x1, F& y1, F& x2, F& y2, F& w)
{
    KV_ROUTINE("drelkin", winkelx);
    f(&x1, &y1, &x2, &y2, &w);
}
inline void winkelxb(F& x1, F& y1, F& x2, F& y2, F& w)
{
    KV_ROUTINE("drelkin", winkelxb);
    f(&x1, &y1, &x2, &y2, &w);
}
inline void differenz(F& x1, F& y1, F& x2, F& y2, F& d)
{
    KV_ROUTINE("drelkin", differenz);
    f(&x1, &y1, &x2, &y2, &d);
}
inline void kdaten(F& cx, F& cy, F& r, F& w, F& x, F& y)
{
    KV_ROUTINE("drelkin", kdaten);
    f(&cx, &cy, &r, &w, &x, &y);
}
inline void kdaten2(F& cx, F& cy, F& r, F& w, F& x, F& y)
{
    KV_ROUTINE("drelkin", kdaten2);
    f(&cx, &cy, &r, &w, &x, &y);
}
inline void ersatz1(F& px, F& py, F& x, F& y, F& xmin, F& xmax, F& ymin, F& ymax)
{
    KV_ROUTINE("drelkin", ersatz1);
    f(&px, &py, &x, &y, &xmin, &xmax, &ymin, &ymax);
}
inline void ersatz2(F& px, F& py, F& x, F& y, F& xmin, F& xmax, F& ymin, F& ymax)
{
    KV_ROUTINE("drelkin", ersatz2);
    f(&px, &py, &x, &y, &xmin, &xmax, &ymin, &ymax);
}
inline void rounder(F& x, I& n)
{
    KV_ROUTINE("drelkin", rounder);
    f(&x, &n);
}
inline void mpause(F& s)
{
    KV_ROUTINE("drelkin", mpause);
    f(&s);
}
inline void bilz(F& x1, F& y1, F& x2, F& y2, I& off)
{
    KV_ROUTINE("drelkin", bilz);
    f(&x1, &y1, &x2, &y2, &off);
}

inline void lskalieren(F& px, F& py, F& fx, F& fy, F& x1, F& y1, F& x2, F& y2)
{
    KV_ROUTINE("drelkin", lskalieren);
    f(&px, &py, &fx, &fy, &x1, &y1, &x2, &y2);
}
inline void kskalieren(F& px, F& py, F& fx, F& fy, F& r, F& cx, F& cy, F& a1, F& a2)
{
    KV_ROUTINE("drelkin", kskalieren);
    f(&px, &py, &fx, &fy, &r, &cx, &cy, &a1, &a2);
}
inline void drehlinie(F& px, F& py, F& w, F& x1, F& y1, F& x2, F& y2)
{
    KV_ROUTINE("drelkin", drehlinie);
    f(&px, &py, &w, &x1, &y1, &x2, &y2);
}
inline void drehkreis(F& px, F& py, F& w, F& cx, F& cy, F& r, F& a1, F& a2)
{
    KV_ROUTINE("drelkin", drehkreis);
    f(&px, &py, &w, &cx, &cy, &r, &a1, &a2);
}
inline void lschnittpunkt(F& x1, F& y1, F& x2, F& y2, F& x3, F& y3, F& x4, F& y4,
                          F& xs, F& ys, I& hit)
{
    KV_ROUTINE("drelkin", lschnittpunkt);
    f(&x1, &y1, &x2, &y2, &x3, &y3, &x4, &y4, &xs, &ys, &hit);
}
// The caller presets fa and fb: a quick rejection writes nothing.
inline void klschnittpunkt(F& x1, F& y1, F& x2, F& y2, F& cx, F& cy, F& r, F& a1, F& a2,
                           F& xa, F& ya, I& fa, F& xb, F& yb, I& fb)
{
    KV_ROUTINE("drelkin", klschnittpunkt);
    f(&x1, &y1, &x2, &y2, &cx, &cy, &r, &a1, &a2, &xa, &ya, &fa, &xb, &yb, &fb);
}
// The caller presets fa and fb: a quick rejection writes nothing.
inline void kschnittpunkt(F& cx1, F& cy1, F& r1, F& s1, F& e1, F& cx2, F& cy2, F& r2, F& s2, F& e2,
                          F& xa, F& ya, I& fa, F& xb, F& yb, I& fb)
{
    KV_ROUTINE("drelkin", kschnittpunkt);
    f(&cx1, &cy1, &r1, &s1, &e1, &cx2, &cy2, &r2, &s2, &e2, &xa, &ya, &fa, &xb, &yb, &fb);
}
// The point between comes last, after the outputs.
inline void rech(F& x1, F& y1, F& x2, F& y2, F& cx, F& cy, F& s, F& e, F& r, F& x3, F& y3)
{
    KV_ROUTINE("drelkin", rech);
    f(&x1, &y1, &x2, &y2, &cx, &cy, &s, &e, &r, &x3, &y3);
}
inline void comparer(F& ax, F& ay, F& mx, F& my, F& bx, F& by, F& dir,
                     F& cx, F& cy, F& r, F& s, F& e)
{
    KV_ROUTINE("drelkin", comparer);
    f(&ax, &ay, &mx, &my, &bx, &by, &dir, &cx, &cy, &r, &s, &e);
}
inline void roundl(F& ax1, F& ay1, F& ax2, F& ay2, F& bx1, F& by1, F& bx2, F& by2, F& r,
                   F& cx, F& cy, F& s, F& e, I& err, F& ang, I& onlyangle)
{
    KV_ROUTINE_ALS("drelkin", drelkin_roundl, "roundl");
    f(&ax1, &ay1, &ax2, &ay2, &bx1, &by1, &bx2, &by2, &r, &cx, &cy, &s, &e, &err, &ang, &onlyangle);
}
// rf comes before the fillet centre; err is written only on failure.
inline void roundkl(F& cx, F& cy, F& r, F& a1, F& a2, F& x1, F& y1, F& x2, F& y2, F& rf,
                    F& fcx, F& fcy, F& fs, F& fe, I& err)
{
    KV_ROUTINE("drelkin", roundkl);
    f(&cx, &cy, &r, &a1, &a2, &x1, &y1, &x2, &y2, &rf, &fcx, &fcy, &fs, &fe, &err);
}
// rf comes after the fillet centre.
inline void roundkk(F& cx1, F& cy1, F& r1, F& s1, F& e1, F& cx2, F& cy2, F& r2, F& s2, F& e2,
                    F& fcx, F& fcy, F& rf, F& fs, F& fe, I& err)
{
    KV_ROUTINE("drelkin", roundkk);
    f(&cx1, &cy1, &r1, &s1, &e1, &cx2, &cy2, &r2, &s2, &e2, &fcx, &fcy, &rf, &fs, &fe, &err);
}

}  // namespace drelkin
