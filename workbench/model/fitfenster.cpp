// Drawing extents, the fitted view and the bounding box of an arc.
#include "workbench/model/ausdehnung.h"
#include "workbench/model/helfer.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/sichtfenster.h"
#include "workbench/model/tabellen.h"

#include <cmath>

namespace {

constexpr double pi = 3.141592653589793;
constexpr double start = ausdehnungstart;

}  // namespace

void winkelnorm(double& a)
{
    // The turn-by-turn loop is exact where it is short; far out it would run
    // for ages (or for ever, once 360 is below the spacing of doubles), so
    // whole turns are taken off at once there. fmod is exact, so both ways
    // agree; an exact multiple ends on 360 (from above) or 0 (from below).
    constexpr double lang = 360.0 * 64;
    if (a > 360) {
        if (a > lang) {
            a = std::fmod(a, 360.0);
            if (a == 0)
                a = 360;
        }
        while (a > 360)
            a -= 360;
    } else if (a < 0) {
        if (a < -lang) {
            a = std::fmod(a, 360.0);
            if (a == 0)
                a = 0;  // no -0
        }
        while (a < 0)
            a += 360;
    }
}

void bogenbox(double& cx, double& cy, double& r, double& a1, double& a2, double& xmin,
              double& ymin, double& xmax, double& ymax)
{
    const double s = a1, e = a2;
    const double xs = cx + r * std::cos(s), ys = cy + r * std::sin(s);
    const double xe = cx + r * std::cos(e), ye = cy + r * std::sin(e);
    if (xs < xe) {
        xmin = xs;
        xmax = xe;
    } else {
        xmin = xe;
        xmax = xs;
    }
    if (ys < ye) {
        ymin = ys;
        ymax = ye;
    } else {
        ymin = ye;
        ymax = ys;
    }

    // Axis points crossed by the sweep (s, e); comparisons strict.
    const auto ueber = [&](double s, double e) {
        if (s < pi * 0.5 && pi * 0.5 < e && cy + r > ymax)
            ymax = cy + r;
        if (s < pi && pi < e && cx - r < xmin)
            xmin = cx - r;
        if (s < 1.5 * pi && 1.5 * pi < e && cy - r < ymin)
            ymin = cy - r;
        if (std::fabs(e - 2 * pi) < 0.001 && cx + r > xmax)
            xmax = cx + r;
        if (s > e && cx + r > xmax)
            xmax = cx + r;
    };
    if (s < e) {
        ueber(s, e);
    } else {  // passes 0, or a full turn
        ueber(0, e);
        ueber(s, 2 * pi);
    }
}

void ausdehnung(const double* x1, const double* y1, const double* x2, const double* y2,
                std::int32_t n, double* cx, double* cy, double* r, double* a1, double* a2,
                std::int32_t m, double& xmin, double& ymin, double& xmax, double& ymax)
{
    const auto nimm = [&](double x, double y) {
        if (x > xmax)
            xmax = x;
        if (x < xmin)
            xmin = x;
        if (y > ymax)
            ymax = y;
        if (y < ymin)
            ymin = y;
    };
    for (std::int32_t i = 0; i < n; ++i) {
        nimm(x1[i], y1[i]);
        nimm(x2[i], y2[i]);
    }
    for (std::int32_t j = 0; j < m; ++j) {
        winkelnorm(a1[j]);
        winkelnorm(a2[j]);
        double b1 = a1[j] * gradinrad, b2 = a2[j] * gradinrad;
        double bx1, by1, bx2, by2;
        bogenbox(cx[j], cy[j], r[j], b1, b2, bx1, by1, bx2, by2);
        nimm(bx1, by1);
        nimm(bx2, by2);
    }
}

void einpassen(double& xmin, double& ymin, double& xmax, double& ymax)
{
    if (xmin == start && ymin == start && xmax == -start && ymax == -start) {
        xmin = 0;
        xmax = 639;
        ymin = 0;
        ymax = 479;
    }
    if (xmin == xmax && ymin == ymax) {  // a single point
        const double x = xmin, y = ymin;
        xmin = x - 320;
        xmax = x + 320;
        ymin = y - 240;
        ymax = y + 240;
    }
    if (xmin == start && xmax == -start)
        xmin = xmax = 0;
    if (ymin == start && ymax == -start)
        ymin = ymax = 0;

    // Square, 10 % margin, then the 4:3 aspect of the drawing box.
    double w = xmax - xmin;
    const double h = ymax - ymin;
    if (w > h) {
        ymin = ymin - (w - h) * 0.5;
        ymax = ymax + (w - h) * 0.5;
    } else {
        xmin = xmin - (h - w) * 0.5;
        xmax = xmax + (h - w) * 0.5;
    }
    const double m = (xmax - xmin) * 0.1;
    xmin -= m;
    ymin -= m;
    xmax += m;
    ymax += m;
    w = xmax - xmin;
    const double d = (w * 1.333333333 - w) * 0.5;
    xmin -= d;
    xmax += d;

    // A drawing finer than the doubles at its place can tell apart gives a
    // view of width 0, which the paint never draws and no zoom out can widen:
    // the narrowest view the paint draws, about the same centre, as narrow as
    // the doubles there allow. (A view merely narrower than the paint draws
    // is left to the zoom out.)
    const double mx = xmin + (xmax - xmin) * 0.5, my = ymin + (ymax - ymin) * 0.5;
    if (!(xmax - xmin > 0 && ymax - ymin > 0) && std::isfinite(mx) && std::isfinite(my)) {
        const double hb = kleinstesicht * 0.5, hh = hb / 1.333333333;
        xmin = mx - hb;
        xmax = mx + hb;
        ymin = my - hh;
        ymax = my + hh;
        while (xmax - xmin < kleinstesicht) {
            xmin = std::nextafter(xmin, -HUGE_VAL);
            xmax = std::nextafter(xmax, HUGE_VAL);
        }
        while (!(ymax > ymin)) {
            ymin = std::nextafter(ymin, -HUGE_VAL);
            ymax = std::nextafter(ymax, HUGE_VAL);
        }
    }
}

void fitfenster(double& xmin, double& ymin, double& xmax, double& ymax, std::int16_t option)
{
    if (anzlinien == 0 && anzboegen == 0)
        return;
    xmin = ymin = start;
    xmax = ymax = -start;
    if (option == 73) {
        ausdehnung(linx1.daten(), liny1.daten(), linx2.daten(), liny2.daten(), anzlinien, nullptr,
                   nullptr, nullptr, nullptr, nullptr, 0, xmin, ymin, xmax, ymax);
        return;
    }
    ausdehnung(linx1.daten(), liny1.daten(), linx2.daten(), liny2.daten(), anzlinien,
               bogcx.daten(), bogcy.daten(), bogr.daten(), boga1.daten(), boga2.daten(),
               anzboegen, xmin, ymin, xmax, ymax);
    if (option == 1)
        return;
    viewxmin = viewxmax = viewymin = viewymax = 0;
    einpassen(xmin, ymin, xmax, ymax);
}
