// A line and an arc made to meet tangentially: the candidate moves, and the
// one that strays least.
#include "sorvak.h"

#include "geometry/tangenz/anpassen.h"
#include "geometry/tangenz/anschluss.h"

#include <cmath>
#include <optional>

using namespace tangenz;

namespace {

struct Ergebnis {
    Bogen b;
    Punkt j;  // the line's new junction end
};

// 1. The line stays; the arc through its far end, tangent to the line.
std::optional<Ergebnis> bogenneu(const Bogen& b, const Anschluss& a)
{
    const Punkt u = (1 / laenge(a.j - a.o)) * (a.j - a.o);
    const auto neu = durch(a.j, a.f, u, a.amanfang);
    if (!neu || !radiusimrahmen(*neu, b))
        return std::nullopt;
    return Ergebnis{*neu, a.j};
}

// 2. The circle stays; the line turns about its far end onto a tangent.
std::optional<Ergebnis> linieaufkreis(const Bogen& b, const Anschluss& a)
{
    const Punkt v = a.o - b.mitte();
    const double d = laenge(v);
    if (!(d > b.r))
        return std::nullopt;
    const double beta = std::acos(b.r / d);
    const double wj = winkel(a.j - b.mitte());
    std::optional<Ergebnis> beste;
    double schritt = 0;
    for (double seite : {1.0, -1.0}) {
        const double wt = normiert(winkel(v) + seite * beta);
        Bogen neu = b;
        (a.amanfang ? neu.a1 : neu.a2) = wt;
        const Punkt t = neu.punkt(wt);
        // The line must run into the arc, not against it.
        if (!(skalar(wegrichtung(neu, a.amanfang), a.o - t) < 0))
            continue;
        const double weite = neu.bogenweite();
        if (!(weite > 0 && weite <= pi))
            continue;
        const double verschoben = std::fabs(drehwinkel(richtung(wj), richtung(wt)));
        if (!beste || verschoben < schritt) {
            beste = Ergebnis{neu, t};
            schritt = verschoben;
        }
    }
    return beste;
}

// 3. The arc keeps its sweep; the line turns about its far end until the arc
// through both far ends, tangent to it, has that sweep again.
std::optional<Ergebnis> liniegedreht(const Bogen& b, const Anschluss& a)
{
    const double l = laenge(a.j - a.o), halb = b.bogenweite() / 2;
    const double seite = a.amanfang ? 1.0 : -1.0;
    const Punkt fo = a.f - a.o;
    const double sinus = -l * std::sin(seite * halb) / laenge(fo);
    if (!(std::fabs(sinus) <= 1))
        return std::nullopt;
    const double sehnenwinkel = winkel(fo) - std::asin(sinus);
    const Punkt u = richtung(sehnenwinkel - seite * halb);
    const Punkt j = a.o + l * u;
    if (!(skalar(richtung(sehnenwinkel), a.f - j) > 0))
        return std::nullopt;
    const auto neu = durch(j, a.f, u, a.amanfang);
    if (!neu)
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

    std::optional<Ergebnis> beste;
    double besteabweichung = 0;
    const auto alt = {linie(p1, p2), bogen(b)};
    for (const auto& kandidat : {bogenneu(b, *a), linieaufkreis(b, *a), liniegedreht(b, *a)}) {
        if (!kandidat || !endlich(kandidat->j))
            continue;
        const double abw = abweichung({linie(a->o, kandidat->j), bogen(kandidat->b)}, alt);
        if (std::isfinite(abw) && (!beste || abw < besteabweichung)) {
            beste = kandidat;
            besteabweichung = abw;
        }
    }
    if (!beste)
        return;
    *cx = beste->b.cx;
    *cy = beste->b.cy;
    *r = beste->b.r;
    *a1 = beste->b.a1;
    *a2 = beste->b.a2;
    (a->linienende ? *x2 : *x1) = beste->j.x;
    (a->linienende ? *y2 : *y1) = beste->j.y;
    *bad = 0;
}
