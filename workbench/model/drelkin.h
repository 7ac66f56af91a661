#pragma once
// The routines of libdrelkin.so as the main program calls them: by name,
// through the library binding, every argument by reference. Angles in radians.
#include "workbench/model/bindung.h"

#include <cstdint>

namespace drelkin {

using F = double;
using I = std::int16_t;

#define KV_DRELKIN(name, ...) \
    static auto* f = bindung::routine<void(__VA_ARGS__)>("drelkin", #name)

inline void winkelx(F& x1, F& y1, F& x2, F& y2, F& w)
{
    KV_DRELKIN(winkelx, F*, F*, F*, F*, F*);
    f(&x1, &y1, &x2, &y2, &w);
}
inline void winkelxb(F& x1, F& y1, F& x2, F& y2, F& w)
{
    KV_DRELKIN(winkelxb, F*, F*, F*, F*, F*);
    f(&x1, &y1, &x2, &y2, &w);
}
inline void differenz(F& x1, F& y1, F& x2, F& y2, F& d)
{
    KV_DRELKIN(differenz, F*, F*, F*, F*, F*);
    f(&x1, &y1, &x2, &y2, &d);
}
inline void kdaten(F& cx, F& cy, F& r, F& w, F& x, F& y)
{
    KV_DRELKIN(kdaten, F*, F*, F*, F*, F*, F*);
    f(&cx, &cy, &r, &w, &x, &y);
}
inline void kdaten2(F& cx, F& cy, F& r, F& w, F& x, F& y)
{
    KV_DRELKIN(kdaten2, F*, F*, F*, F*, F*, F*);
    f(&cx, &cy, &r, &w, &x, &y);
}
inline void ersatz1(F& px, F& py, F& x, F& y, F& xmin, F& xmax, F& ymin, F& ymax)
{
    KV_DRELKIN(ersatz1, F*, F*, F*, F*, F*, F*, F*, F*);
    f(&px, &py, &x, &y, &xmin, &xmax, &ymin, &ymax);
}
inline void ersatz2(F& px, F& py, F& x, F& y, F& xmin, F& xmax, F& ymin, F& ymax)
{
    KV_DRELKIN(ersatz2, F*, F*, F*, F*, F*, F*, F*, F*);
    f(&px, &py, &x, &y, &xmin, &xmax, &ymin, &ymax);
}
inline void rounder(F& x, I& n)
{
    KV_DRELKIN(rounder, F*, I*);
    f(&x, &n);
}
inline void mpause(F& s)
{
    KV_DRELKIN(mpause, F*);
    f(&s);
}
inline void bilz(F& x1, F& y1, F& x2, F& y2, I& off)
{
    KV_DRELKIN(bilz, F*, F*, F*, F*, I*);
    f(&x1, &y1, &x2, &y2, &off);
}

#undef KV_DRELKIN

}  // namespace drelkin
