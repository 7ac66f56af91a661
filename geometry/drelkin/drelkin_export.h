#pragma once
// The exported routines of libdrelkin.so. Every slot is passed by pointer
// (64-bit double or 16-bit signed flag); results come back in the slots,
// never as a return value. Angles in radians, counter-clockwise from +x.
#include "geometry/export.h"

#include <cstdint>

// Plane primitives and picture mapping.
KV_EXPORT void winkelx(double* x1, double* y1, double* x2, double* y2, double* w);
KV_EXPORT void winkelxb(double* x1, double* y1, double* x2, double* y2, double* w);
KV_EXPORT void differenz(double* x1, double* y1, double* x2, double* y2, double* d);
KV_EXPORT void kdaten(double* cx, double* cy, double* r, double* w, double* x, double* y);
KV_EXPORT void kdaten2(double* cx, double* cy, double* r, double* w, double* x, double* y);
KV_EXPORT void ersatz1(double* px, double* py, double* x, double* y,
                       double* xmin, double* xmax, double* ymin, double* ymax);
KV_EXPORT void ersatz2(double* px, double* py, double* x, double* y,
                       double* xmin, double* xmax, double* ymin, double* ymax);
KV_EXPORT void rounder(double* x, std::int16_t* n);
KV_EXPORT void mpause(double* s);
KV_EXPORT void lskalieren(double* px, double* py, double* fx, double* fy,
                          double* x1, double* y1, double* x2, double* y2);
KV_EXPORT void kskalieren(double* px, double* py, double* fx, double* fy,
                          double* r, double* cx, double* cy, double* a1, double* a2);
KV_EXPORT void drehlinie(double* px, double* py, double* w,
                         double* x1, double* y1, double* x2, double* y2);
KV_EXPORT void drehkreis(double* px, double* py, double* w,
                         double* cx, double* cy, double* r, double* a1, double* a2);

// Intersections and clipping.
KV_EXPORT void lschnittpunkt(double* x1, double* y1, double* x2, double* y2,
                             double* x3, double* y3, double* x4, double* y4,
                             double* xs, double* ys, std::int16_t* hit);
KV_EXPORT void klschnittpunkt(double* x1, double* y1, double* x2, double* y2,
                              double* cx, double* cy, double* r, double* a1, double* a2,
                              double* xa, double* ya, std::int16_t* fa,
                              double* xb, double* yb, std::int16_t* fb);
KV_EXPORT void kschnittpunkt(double* cx1, double* cy1, double* r1, double* s1, double* e1,
                             double* cx2, double* cy2, double* r2, double* s2, double* e2,
                             double* xa, double* ya, std::int16_t* fa,
                             double* xb, double* yb, std::int16_t* fb);
KV_EXPORT void bilz(double* x1, double* y1, double* x2, double* y2, std::int16_t* off);

// Circles through three points.
KV_EXPORT void rech(double* x1, double* y1, double* x2, double* y2,
                    double* cx, double* cy, double* s, double* e, double* r,
                    double* x3, double* y3);
KV_EXPORT void comparer(double* ax, double* ay, double* mx, double* my,
                        double* bx, double* by, double* dir,
                        double* cx, double* cy, double* r, double* s, double* e);

// Fillets. Note the slot orders: roundkl takes rf before the fillet centre,
// roundkk after it.
// roundl is also a C library function (long double round): the routine is
// declared under another C++ name and exported under its own. The main
// program loads the library RTLD_LOCAL, so the C library's roundl stays
// untouched there; a program linking the library directly must not call it.
KV_EXPORT void drelkin_roundl(double* ax1, double* ay1, double* ax2, double* ay2,
                              double* bx1, double* by1, double* bx2, double* by2,
                              double* r, double* cx, double* cy, double* s, double* e,
                              std::int16_t* err, double* ang, std::int16_t* onlyangle)
    __asm__("roundl");
KV_EXPORT void roundkl(double* cx, double* cy, double* r, double* a1, double* a2,
                       double* x1, double* y1, double* x2, double* y2,
                       double* rf, double* fcx, double* fcy, double* fs, double* fe,
                       std::int16_t* err);
KV_EXPORT void roundkk(double* cx1, double* cy1, double* r1, double* s1, double* e1,
                       double* cx2, double* cy2, double* r2, double* s2, double* e2,
                       double* fcx, double* fcy, double* rf, double* fs, double* fe,
                       std::int16_t* err);
