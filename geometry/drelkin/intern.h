#pragma once
// Internal interface of drelkin: the routines as the library calls them among
// themselves (never through the exported, interposable names), the internal
// helpers and the shared arithmetic rules. Every symbol here is hidden.
#include <cmath>
#include <cstdint>

namespace dk {

using I = std::int16_t;

// Two values of pi are in use: the 64-bit value nearest pi, and the
// ten-digit value of the arc functions, the triangle solver and roundl.
inline constexpr double pi = 3.141592653589793;
inline constexpr double zweipi = 2 * pi;
inline constexpr double pikurz = 3.141592654;

// Square root of the library: a negative radicand comes back unchanged.
inline double wurzel(double x)
{
    return x < 0 ? x : std::sqrt(x);
}

// Does angle v lie on the arc from a1 counter-clockwise to a2?
inline bool imbogen(double v, double a1, double a2)
{
    if (a2 > a1)
        return a1 <= v && v <= a2;
    if (a2 < a1)
        return (a1 <= v && v <= zweipi) || (0 <= v && v <= a2);
    return false;
}

// Are both coordinates of two points within 0.001 (held as a 32-bit float)?
inline bool beieinander(double x1, double y1, double x2, double y2)
{
    constexpr double toleranz = double(0.001f);
    return std::fabs(x1 - x2) < toleranz && std::fabs(y1 - y2) < toleranz;
}

// A full circle: 0 ... 2*pi within 0.001 (held as a 32-bit float).
inline bool vollkreis(double a1, double a2)
{
    constexpr double toleranz = double(0.001f);
    return a1 < toleranz && std::fabs(a2 - zweipi) < toleranz;
}

inline bool endlich(double a, double b)
{
    return std::isfinite(a) && std::isfinite(b);
}

void winkelx(double x1, double y1, double x2, double y2, double& w);
void differenz(double x1, double y1, double x2, double y2, double& d);
void kdaten(double cx, double cy, double r, double w, double& x, double& y);
void kdaten2(double cx, double cy, double r, double w, double& x, double& y);
void ersatz1(double px, double py, double& x, double& y,
             double xmin, double xmax, double ymin, double ymax);
void ersatz2(double& px, double& py, double x, double y,
             double xmin, double xmax, double ymin, double ymax);
void rounder(double& x, I n);
void mpause(double s);
void lskalieren(double px, double py, double fx, double fy,
                double& x1, double& y1, double& x2, double& y2);
void kskalieren(double px, double py, double fx, double fy,
                double& r, double& cx, double& cy, double& a1, double& a2);
void drehlinie(double px, double py, double w, double& x1, double& y1, double& x2, double& y2);
void drehkreis(double px, double py, double w,
               double& cx, double& cy, double& r, double& a1, double& a2);

// Returns true when a crossing point was written to xs, ys (hit = 1 from the
// overlap of two horizontal segments writes no point).
bool lschnittpunkt(double& x1, double& y1, double& x2, double& y2,
                   double& x3, double& y3, double& x4, double& y4,
                   double& xs, double& ys, I& hit);
void klschnittpunkt(double x1, double y1, double x2, double y2,
                    double cx, double cy, double r, double a1, double a2,
                    double& xa, double& ya, I& fa, double& xb, double& yb, I& fb);
void kschnittpunkt(double cx1, double cy1, double r1, double s1, double e1,
                   double cx2, double cy2, double r2, double s2, double e2,
                   double& xa, double& ya, I& fa, double& xb, double& yb, I& fb);
void bilz(double& x1, double& y1, double& x2, double& y2, I& off);

void rech(double x1, double y1, double x2, double y2,
          double& cx, double& cy, double& s, double& e, double& r, double x3, double y3);
void comparer(double ax, double ay, double mx, double my, double bx, double by, double dir,
              double& cx, double& cy, double& r, double& s, double& e);

void roundl(double& ax1, double& ay1, double& ax2, double& ay2,
            double& bx1, double& by1, double& bx2, double& by2, double r,
            double& cx, double& cy, double& s, double& e, I& err, double& ang, I onlyangle);
void roundkl(double& cx, double& cy, double& r, double& a1, double& a2,
             double& x1, double& y1, double& x2, double& y2, double rf,
             double& fcx, double& fcy, double& fs, double& fe, I& err);
void roundkk(double& cx1, double& cy1, double& r1, double& s1, double& e1,
             double& cx2, double& cy2, double& r2, double& s2, double& e2,
             double& fcx, double& fcy, double rf, double& fs, double& fe, I& err);

// Internal helpers of the circle routines.
void arccos(double& x, double& w);
void arcsin(double x, double& w);
void dreieck(double& a, double& b, double& c, double& al, double& be, double& ga, I& err);

}  // namespace dk
