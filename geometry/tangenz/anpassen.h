#pragma once
// The moves that make a junction tangent, and the measure by which a routine
// picks among them: how far the new elements stray from the old ones.
#include "geometry/tangenz/ebene.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace tangenz {
namespace {

// Sweeps are kept within a half turn (the callers refuse wider arcs), and a
// refitted radius within this factor of the old one either way.
constexpr double radiusfaktor = 1000;

// The arc through the junction j and its far end f that leaves j in the unit
// direction u; j becomes its start (amanfang) or its end. None when f does
// not lie on the side the arc must bend to, or the arc would sweep more than
// a half turn.
inline std::optional<Bogen> durch(Punkt j, Punkt f, Punkt u, bool amanfang)
{
    const Punkt n = amanfang ? links(u) : -1.0 * links(u);
    const Punkt sehne = f - j;
    const double q = skalar(n, sehne);
    if (!(q > 0))
        return std::nullopt;
    const double rho = skalar(sehne, sehne) / (2 * q);
    const Punkt c = j + rho * n;
    const double wj = winkel(j - c), wf = winkel(f - c);
    Bogen b{c.x, c.y, rho, amanfang ? wj : wf, amanfang ? wf : wj};
    const double weite = b.bogenweite();
    if (!b.brauchbar() || !(weite > 0) || weite > pi)
        return std::nullopt;
    return b;
}

// A refitted arc is usable when its radius stays in range of the old one.
inline bool radiusimrahmen(const Bogen& neu, const Bogen& alt)
{
    return neu.r <= alt.r * radiusfaktor && neu.r * radiusfaktor >= alt.r;
}

// A line or an arc, for measuring how far new geometry strays.
struct Element {
    bool istbogen;
    Punkt p1{}, p2{};
    Bogen b{};
};

inline Element linie(Punkt p1, Punkt p2) { return {false, p1, p2, {}}; }
inline Element bogen(const Bogen& b) { return {true, {}, {}, b}; }

inline double abstand(Punkt p, const Element& e)
{
    if (e.istbogen) {
        const Punkt v = p - e.b.mitte();
        if (imbogen(e.b, winkel(v)))
            return std::fabs(laenge(v) - e.b.r);
        return std::min(laenge(p - e.b.anfang()), laenge(p - e.b.ende()));
    }
    const Punkt d = e.p2 - e.p1;
    const double l2 = skalar(d, d);
    const double t = l2 > 0 ? std::clamp(skalar(p - e.p1, d) / l2, 0.0, 1.0) : 0.0;
    return laenge(p - (e.p1 + t * d));
}

// The largest distance of a sample of the new elements from the old ones.
inline double abweichung(std::initializer_list<Element> neu, std::initializer_list<Element> alt)
{
    constexpr int proben = 32;
    double groesste = 0;
    for (const Element& e : neu)
        for (int k = 0; k <= proben; ++k) {
            const double t = double(k) / proben;
            const Punkt p = e.istbogen ? e.b.punkt(e.b.a1 + t * e.b.bogenweite())
                                       : e.p1 + t * (e.p2 - e.p1);
            double naechste = HUGE_VAL;
            for (const Element& a : alt)
                naechste = std::min(naechste, abstand(p, a));
            groesste = std::max(groesste, naechste);
        }
    return groesste;
}

}  // namespace
}  // namespace tangenz
