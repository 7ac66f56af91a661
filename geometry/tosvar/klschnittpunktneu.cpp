// Segment and arc.
#include "bogen.h"
#include "ebene.h"
#include "tosvar.h"

#include <cmath>

namespace tosvarkern {
namespace {

struct Treffer {
    Punkt p{0, 0};
    bool ja = false;
};

// Up to two common points of the segment p1-p2 and the arc b, A nearer p1.
void streckeundbogen(Punkt p1, Punkt p2, const Bogen& b, double tol, Treffer& ta, Treffer& tb)
{
    const Punkt d = p2 - p1;
    const double l = std::hypot(d.x, d.y);
    if (!std::isfinite(l))
        return;
    if (l == 0) {
        // A zero-length segment is a point.
        ta.p = p1;
        ta.ja = std::fabs(abstand(p1, b.mitte) - b.r) <= tol && aufbogen(b, p1, tol);
        return;
    }
    // The line as p1 + t·u, t the length along it. The zero component of an
    // axis-parallel segment's u keeps its fixed coordinate exact.
    const Punkt u = (1 / l) * d;
    const Punkt w = b.mitte - p1;
    const double fuss = skalar(w, u);           // t of the foot of the centre
    const double h = std::fabs(kreuz(u, w));    // distance of the centre
    if (h > b.r + tol)
        return;
    double ta_t = fuss, tb_t = fuss;  // a touching line: its contact point twice
    if (h < b.r - tol) {
        const double halb = std::sqrt((b.r - h) * (b.r + h));
        ta_t = fuss - halb;
        tb_t = fuss + halb;
    }
    // A point up to tol beyond an end is pulled into the segment's box, which
    // puts it on that end point.
    for (auto [t, treffer] : {std::pair{ta_t, &ta}, std::pair{tb_t, &tb}}) {
        treffer->p = inkasten(p1 + t * u, p1, p2);
        treffer->ja = t >= -tol && t <= l + tol && endlich(treffer->p) &&
                      aufbogen(b, treffer->p, tol);
    }
}

}  // namespace
}  // namespace tosvarkern

extern "C" void klschnittpunktneu(double* x1, double* y1, double* x2, double* y2,
                                  double* cx, double* cy, double* r, double* a1, double* a2,
                                  double* xa, double* ya, std::int16_t* fa,
                                  double* xb, double* yb, std::int16_t* fb)
{
    using namespace tosvarkern;
    Treffer ta, tb;
    if (alleendlich({*x1, *y1, *x2, *y2, *cx, *cy, *r, *a1, *a2}) && *r > 0) {
        const double tol = toleranz({*x1, *y1, *x2, *y2, *cx, *cy, *r});
        streckeundbogen({*x1, *y1}, {*x2, *y2}, bogen(*cx, *cy, *r, *a1, *a2), tol, ta, tb);
    }
    *xa = ta.ja ? ta.p.x : 0;
    *ya = ta.ja ? ta.p.y : 0;
    *fa = ta.ja ? 1 : 0;
    *xb = tb.ja ? tb.p.x : 0;
    *yb = tb.ja ? tb.p.y : 0;
    *fb = tb.ja ? 1 : 0;
}
