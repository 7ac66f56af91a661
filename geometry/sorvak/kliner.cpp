// A line and an arc made to meet tangentially, both keeping their far ends
// and the directions there.
#include "sorvak.h"

#include "geometry/tangenz/anpassen.h"
#include "geometry/tangenz/anschluss.h"

#include <cmath>
#include <optional>

using namespace tangenz;

namespace {

struct Ergebnis {
    Fernende bogen;  // the new arc and which of its ends is the junction
    Punkt j;         // the line's new junction end
};

// The line stays on its carrier; the arc keeps its far end F and the
// direction t there, so its centre lies on F's radius. With u the line's
// direction towards the junction, n its left normal, θ the turn from u to t
// and σ = +1 when the arc is run counter-clockwise from the junction: the
// centre rho inwards from F lies σ·rho left of the carrier, which gives
// rho = σ·(F − O)·n / (1 − cos θ). The junction is the foot of the centre
// on the carrier.
std::optional<Ergebnis> tangential(const Bogen& b, const Anschluss& a)
{
    const Punkt u = (1 / laenge(a.j - a.o)) * (a.j - a.o), n = links(u);
    const Fernende alt{b, a.amanfang};
    const double sigma = a.amanfang ? 1.0 : -1.0;
    const double halb = std::sin(zwischenwinkel(u, alt.lauf()) / 2);
    const double rho = sigma * skalar(a.f - a.o, n) / (2 * halb * halb);
    const auto neu = vomfernende(alt, rho, (-sigma * rho) * n);
    if (!neu)
        return std::nullopt;
    const double t = skalar(neu->b.mitte() - a.o, u);
    if (!(t > 0))
        return std::nullopt;
    const Punkt j = a.o + t * u;
    // What the construction promises, checked on the values as they will be
    // written: the contour's whole turn, the line's direction, the direction
    // at the arc's far end, one common junction point, and no kink there.
    const Punkt jb = neu->b.punkt(neu->amanfang ? neu->b.a1 : neu->b.a2);
    const double kink = drehwinkel(u, wegrichtung(b, a.amanfang));
    if (!endlich(j) || !treffen(j, jb) || !gleichgedreht(neu->drehung(), kink + alt.drehung()) ||
        zwischenwinkel(j - a.o, a.j - a.o) > schontangential ||
        zwischenwinkel(neu->lauf(), alt.lauf()) > schontangential ||
        pi - zwischenwinkel(a.o - j, wegrichtung(neu->b, neu->amanfang)) > schontangential)
        return std::nullopt;
    return Ergebnis{*neu, j};
}

}  // namespace

void kliner(double* cx, double* cy, double* r, double* a1, double* a2,
            double* x1, double* y1, double* x2, double* y2, std::int16_t* bad)
{
    *bad = 1;
    const Bogen b{*cx, *cy, *r, *a1, *a2};
    const Punkt p1{*x1, *y1}, p2{*x2, *y2};
    if (!b.brauchbar() || !endlich(p1) || !endlich(p2))
        return;
    const auto a = anschluss(b, p1, p2);
    if (!a || laenge(a->j - a->o) == 0)
        return;
    if (knick(b, *a) <= schontangential) {
        *bad = 0;
        return;
    }
    const auto neu = tangential(b, *a);
    if (!neu)
        return;
    *cx = neu->bogen.b.cx;
    *cy = neu->bogen.b.cy;
    *r = neu->bogen.b.r;
    *a1 = neu->bogen.b.a1;
    *a2 = neu->bogen.b.a2;
    (a->linienende ? *x2 : *x1) = neu->j.x;
    (a->linienende ? *y2 : *y1) = neu->j.y;
    *bad = 0;
}
