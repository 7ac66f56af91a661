// The 22 exported routines: each forwards its slots to the internal routine,
// so that calls inside the library never go through an interposable name.
#include "drelkin_export.h"
#include "intern.h"

using dk::I;

// Every slot must point to a valid value, because each one is dereferenced without a check. The
// internal routine gets references to the caller's own variables, so every result lands directly
// in them.
void winkelx(double* x1, double* y1, double* x2, double* y2, double* w)
{
    dk::winkelx(*x1, *y1, *x2, *y2, *w);
}

// Forwards to the same internal winkelx as winkelx, so both exported names give the same angle for
// the same input.
void winkelxb(double* x1, double* y1, double* x2, double* y2, double* w)
{
    dk::winkelx(*x1, *y1, *x2, *y2, *w);
}

void differenz(double* x1, double* y1, double* x2, double* y2, double* d)
{
    dk::differenz(*x1, *y1, *x2, *y2, *d);
}

void kdaten(double* cx, double* cy, double* r, double* w, double* x, double* y)
{
    dk::kdaten(*cx, *cy, *r, *w, *x, *y);
}

void kdaten2(double* cx, double* cy, double* r, double* w, double* x, double* y)
{
    dk::kdaten2(*cx, *cy, *r, *w, *x, *y);
}

// Only x and y are written back; px, py and the four bounds are only read.
void ersatz1(double* px, double* py, double* x, double* y,
             double* xmin, double* xmax, double* ymin, double* ymax)
{
    dk::ersatz1(*px, *py, *x, *y, *xmin, *xmax, *ymin, *ymax);
}

// Here the roles are reversed: the internal ersatz2 writes px and py and only reads x, y and the
// bounds.
void ersatz2(double* px, double* py, double* x, double* y,
             double* xmin, double* xmax, double* ymin, double* ymax)
{
    dk::ersatz2(*px, *py, *x, *y, *xmin, *xmax, *ymin, *ymax);
}

// Only x is written back. If n <= 0, x is left as it is, and any n above 18 is treated as 18.
void rounder(double* x, I* n)
{
    dk::rounder(*x, *n);
}

// Busy-waits on the calling thread for s seconds; NaN, infinite or non-positive s returns after a
// single clock reading.
void mpause(double* s)
{
    dk::mpause(*s);
}

void lskalieren(double* px, double* py, double* fx, double* fy,
                double* x1, double* y1, double* x2, double* y2)
{
    dk::lskalieren(*px, *py, *fx, *fy, *x1, *y1, *x2, *y2);
}

void kskalieren(double* px, double* py, double* fx, double* fy,
                double* r, double* cx, double* cy, double* a1, double* a2)
{
    dk::kskalieren(*px, *py, *fx, *fy, *r, *cx, *cy, *a1, *a2);
}

void drehlinie(double* px, double* py, double* w, double* x1, double* y1, double* x2, double* y2)
{
    dk::drehlinie(*px, *py, *w, *x1, *y1, *x2, *y2);
}

void drehkreis(double* px, double* py, double* w,
               double* cx, double* cy, double* r, double* a1, double* a2)
{
    dk::drehkreis(*px, *py, *w, *cx, *cy, *r, *a1, *a2);
}

void lschnittpunkt(double* x1, double* y1, double* x2, double* y2,
                   double* x3, double* y3, double* x4, double* y4,
                   double* xs, double* ys, I* hit)
{
    // The internal bool result is dropped, so callers see only hit. If no crossing point is
    // written, xs and ys keep their earlier values. For two horizontal segments on one line, x1/x2
    // and x3/x4 can come back swapped into ascending order.
    dk::lschnittpunkt(*x1, *y1, *x2, *y2, *x3, *y3, *x4, *y4, *xs, *ys, *hit);
}

// If r is 0, or the segment lies wholly outside the circle's box grown by 0.01, no output is
// touched, so the caller must preset fa and fb.
void klschnittpunkt(double* x1, double* y1, double* x2, double* y2,
                    double* cx, double* cy, double* r, double* a1, double* a2,
                    double* xa, double* ya, I* fa, double* xb, double* yb, I* fb)
{
    dk::klschnittpunkt(*x1, *y1, *x2, *y2, *cx, *cy, *r, *a1, *a2, *xa, *ya, *fa, *xb, *yb, *fb);
}

// If the two circles' boxes do not overlap, no output is written at all.
void kschnittpunkt(double* cx1, double* cy1, double* r1, double* s1, double* e1,
                   double* cx2, double* cy2, double* r2, double* s2, double* e2,
                   double* xa, double* ya, I* fa, double* xb, double* yb, I* fb)
{
    dk::kschnittpunkt(*cx1, *cy1, *r1, *s1, *e1, *cx2, *cy2, *r2, *s2, *e2,
                      *xa, *ya, *fa, *xb, *yb, *fb);
}

void bilz(double* x1, double* y1, double* x2, double* y2, I* off)
{
    dk::bilz(*x1, *y1, *x2, *y2, *off);
}

// Points in a line give r = 0, s = e = 0 and a centre at (x3, y3).
void rech(double* x1, double* y1, double* x2, double* y2,
          double* cx, double* cy, double* s, double* e, double* r, double* x3, double* y3)
{
    dk::rech(*x1, *y1, *x2, *y2, *cx, *cy, *s, *e, *r, *x3, *y3);
}

void comparer(double* ax, double* ay, double* mx, double* my, double* bx, double* by,
              double* dir, double* cx, double* cy, double* r, double* s, double* e)
{
    dk::comparer(*ax, *ay, *mx, *my, *bx, *by, *dir, *cx, *cy, *r, *s, *e);
}

void drelkin_roundl(double* ax1, double* ay1, double* ax2, double* ay2,
            double* bx1, double* by1, double* bx2, double* by2, double* r,
            double* cx, double* cy, double* s, double* e, I* err, double* ang, I* onlyangle)
{
    // r and onlyangle are passed by value; every other slot may be written.
    dk::roundl(*ax1, *ay1, *ax2, *ay2, *bx1, *by1, *bx2, *by2, *r,
               *cx, *cy, *s, *e, *err, *ang, *onlyangle);
}

// err is written only on failure, so the caller must clear it first. On success the line runs from
// the fillet's tangent point to its far end.
void roundkl(double* cx, double* cy, double* r, double* a1, double* a2,
             double* x1, double* y1, double* x2, double* y2, double* rf,
             double* fcx, double* fcy, double* fs, double* fe, I* err)
{
    dk::roundkl(*cx, *cy, *r, *a1, *a2, *x1, *y1, *x2, *y2, *rf, *fcx, *fcy, *fs, *fe, *err);
}

// Unlike roundkl, err is always written: it is cleared at entry and set to 1 on failure.
void roundkk(double* cx1, double* cy1, double* r1, double* s1, double* e1,
             double* cx2, double* cy2, double* r2, double* s2, double* e2,
             double* fcx, double* fcy, double* rf, double* fs, double* fe, I* err)
{
    dk::roundkk(*cx1, *cy1, *r1, *s1, *e1, *cx2, *cy2, *r2, *s2, *e2,
                *fcx, *fcy, *rf, *fs, *fe, *err);
}
