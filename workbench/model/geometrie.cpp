// The small geometry helpers shared by the passes.
#include "workbench/model/drelkin.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

// Points match when both coordinates differ by less than 0.001: 1.0 and 1.0005 match, 1.0 and
// 1.002 do not.
bool trifft(double px, double py, double x, double y)
{
    return std::fabs(px - x) < 0.001 && std::fabs(py - y) < 0.001;
}

}  // namespace

// Takes the first untagged element (tag -1) with an end at (px, py), arcs before lines. kind is 2
// for an arc and 1 for a line. found is 1 when the start matched (o gets the end) and 2 when the
// end matched (o gets the start). With no match found and kind stay 0, and index, ox and oy are
// left unchanged.
void nachbarsuche(double& px, double& py, double& ox, double& oy, std::int16_t& kind,
                  std::int32_t& index, std::int16_t& found)
{
    found = 0;
    kind = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        if (bogtag[j] != -1)
            continue;
        const double cx = bogcx[j], cy = bogcy[j], r = bogr[j];
        // The table keeps arc angles in degrees; the end points need radians.
        const double a1 = boga1[j] * gradinrad, a2 = boga2[j] * gradinrad;
        const double sx = cx + r * std::cos(a1), sy = cy + r * std::sin(a1);
        const double ex = cx + r * std::cos(a2), ey = cy + r * std::sin(a2);
        if (trifft(px, py, sx, sy)) {
            found = 1;
            ox = ex;
            oy = ey;
        } else if (trifft(px, py, ex, ey)) {
            found = 2;
            ox = sx;
            oy = sy;
        } else {
            continue;
        }
        kind = 2;
        index = j;
        return;
    }
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if (lintag[i] != -1)
            continue;
        if (trifft(px, py, linx1[i], liny1[i])) {
            found = 1;
            ox = linx2[i];
            oy = liny2[i];
        } else if (trifft(px, py, linx2[i], liny2[i])) {
            found = 2;
            ox = linx1[i];
            oy = liny1[i];
        } else {
            continue;
        }
        kind = 1;
        index = i;
        return;
    }
}

void punktaufstrecke(double& x1, double& y1, double& x2, double& y2, double& px, double& py,
                     double& tol, std::int16_t& flag)
{
    flag = 0;
    double ax = x1, ay = y1, bx = x2, by = y2, qx = px, qy = py;
    if (ax > bx) {
        // Swapping so that ax is the left end makes the range test below measure from ax.
        tausche(ax, bx);
        tausche(ay, by);
    }
    double w, len, v, d;
    drelkin::winkelx(ax, ay, bx, by, w);
    abstand(ax, ay, bx, by, len);
    drelkin::winkelx(ax, ay, qx, qy, v);
    abstand(ax, ay, qx, qy, d);
    // d·sin(v−w) is the point's perpendicular offset from the segment's line.
    if (std::fabs(d * std::sin(v - w)) > tol)
        return;
    // The point's distance along the segment, offset by ax, must fall between ax and ax+len, with
    // 1e-6 of slack at each end.
    const double t = ax + d * std::cos(v - w);
    const double unten = ax - 0.000001;
    const double oben = ax + len + 0.000001;
    if (unten <= t && t <= oben)
        flag = 1;
}

void bogenlaenge(double& r, double& a1, double& a2, double& len)
{
    // An a2 not above a1 counts as wrapping past zero, so equal angles give a whole turn
    // (volldrehung).
    const double sweep = a1 < a2 ? a2 - a1 : volldrehung - a1 + a2;
    len = sweep * r;
}

void abstand2(double& x1, double& y1, double& x2, double& y2, double& d2)
{
    d2 = (y2 - y1) * (y2 - y1) + (x2 - x1) * (x2 - x1);
}

void abstand(double& x1, double& y1, double& x2, double& y2, double& d)
{
    double d2;
    abstand2(x1, y1, x2, y2, d2);
    d = std::sqrt(d2);
}

void winkeldiff(double& a, double& b, double& d)
{
    double u = a, v = b;
    if (u > v)
        tausche(u, v);
    const double t = v - u;
    const double rest = volldrehung - t;
    // The result is the shorter way round: the plain difference or volldrehung minus it.
    d = t < rest ? t : rest;
}

// Builds arccos from atan. x = 1 gives atan(0) = 0, x = −1 gives pikurz, and x = 0 gives the
// stored π/2. For |x| > 1, q is negative and w stays 0.
void arkuskosinus(double& x, double& w)
{
    w = 0;
    const double q = 1 - x * x;
    if (q < 0)
        return;  // outside -1 ... 1: the root fails, 0 stands
    if (x == 0)
        w = 1.5707963268;
    else if (x < 0)
        w = pikurz - std::atan(std::sqrt(q) / std::fabs(x));
    else if (x > 0)
        w = std::atan(std::sqrt(q) / x);
}

void tausche(double& a, double& b)
{
    const double t = a;
    a = b;
    b = t;
}
