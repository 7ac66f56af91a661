// Arc and arc.
#include "bogen.h"
#include "ebene.h"
#include "tosvar.h"

#include <cmath>

namespace tosvarkern {
namespace {

// The points where the circles (c1, r1) and (c2, r2) meet: A right of the
// line from c1 to c2, B left of it; a contact point in both. False when the
// circles do not meet or are concentric.
bool kreispunkte(Punkt c1, double r1, Punkt c2, double r2, double tol, Punkt& a, Punkt& b)
{
    if (getrennt(c1.x - r1, c1.x + r1, c2.x - r2, c2.x + r2, tol) ||
        getrennt(c1.y - r1, c1.y + r1, c2.y - r2, c2.y + r2, tol))
        return false;
    const Punkt dm = c2 - c1;
    const double d = std::hypot(dm.x, dm.y);
    if (!(d > tol) || !std::isfinite(d))
        return false;  // concentric: equal circles share no single point
    const double aussen = r1 + r2, innen = std::fabs(r1 - r2);
    if (d > aussen + tol || d < innen - tol)
        return false;
    const Punkt u = (1 / d) * dm;
    if (std::fabs(d - aussen) <= tol) {
        // Touching from outside: midway between the two circles' points.
        a = b = 0.5 * ((c1 + r1 * u) + (c2 - r2 * u));
        return true;
    }
    if (std::fabs(d - innen) <= tol) {
        // Touching from inside: the contact lies beyond the smaller circle.
        const double seite = r1 >= r2 ? 1 : -1;
        a = b = 0.5 * ((c1 + seite * r1 * u) + (c2 + seite * r2 * u));
        return true;
    }
    // Foot on the line of centres, as distance from c1, and half the chord.
    const double fuss = 0.5 * (d + (r1 - r2) * (r1 + r2) / d);
    const double halb = std::sqrt(std::fmax(0.0, (r1 - fuss) * (r1 + fuss)));
    const Punkt m = c1 + fuss * u;
    const Punkt links{-u.y, u.x};
    a = m - halb * links;
    b = m + halb * links;
    return true;
}

}  // namespace
}  // namespace tosvarkern

void kschnittpunkt(double* cx1, double* cy1, double* r1, double* s1, double* e1,
                              double* cx2, double* cy2, double* r2, double* s2, double* e2,
                              double* xa, double* ya, std::int16_t* fa,
                              double* xb, double* yb, std::int16_t* fb)
{
    using namespace tosvarkern;
    Punkt a{0, 0}, b{0, 0};
    bool jaa = false, jab = false;
    if (alleendlich(*cx1, *cy1, *r1, *s1, *e1, *cx2, *cy2, *r2, *s2, *e2) && *r1 > 0 &&
        *r2 > 0) {
        const double tol = toleranz(*cx1, *cy1, *r1, *cx2, *cy2, *r2);
        if (kreispunkte({*cx1, *cy1}, *r1, {*cx2, *cy2}, *r2, tol, a, b)) {
            const Bogen b1 = bogen(*cx1, *cy1, *r1, *s1, *e1);
            const Bogen b2 = bogen(*cx2, *cy2, *r2, *s2, *e2);
            auto auf = [&](Punkt p) {
                return endlich(p) && aufbogen(b1, p, tol) && aufbogen(b2, p, tol);
            };
            jaa = auf(a);
            jab = auf(b);
        }
    }
    ergebnis(jaa, a, xa, ya, fa);
    ergebnis(jab, b, xb, yb, fb);
}
