#pragma once
// The arc that a rework builds from an old arc's far end, and the measure by
// which a routine picks among candidate reworks: how far the new elements
// stray from the old ones.
#include "geometry/tangenz/ebene.h"

#include <algorithm>
#include <initializer_list>
#include <optional>

namespace tangenz {
namespace {

// Sweeps are kept within a half turn (the callers refuse wider arcs), and a
// rebuilt radius within this factor of the old one either way.
constexpr double radiusfaktor = 1000;

// A rebuilt arc is usable when its radius stays in range of the old one.
inline bool radiusimrahmen(const Bogen& neu, const Bogen& alt)
{
    return neu.r <= alt.r * radiusfaktor && neu.r * radiusfaktor >= alt.r;
}

// An old arc seen from the end that a rework keeps: amanfang says the
// junction is its start, so the far end is its end, and the other way round.
struct Fernende {
    Bogen b;
    bool amanfang;

    double fernwinkel() const { return amanfang ? b.a2 : b.a1; }
    Punkt punkt() const { return b.punkt(fernwinkel()); }
    // The contour's direction at the far end, running from the junction.
    Punkt lauf() const { return -1.0 * wegrichtung(b, !amanfang); }
    // The contour's turn along the arc from the junction to the far end,
    // positive to the left.
    double drehung() const { return amanfang ? b.bogenweite() : -b.bogenweite(); }
};

// A rework keeps the contour's whole turn from far end to far end (the kink
// included); a turn that differs by full turns would be a loop, not a
// smoothing.
inline bool gleichgedreht(double neu, double alt) { return std::fabs(neu - alt) < pi; }

// The arc that keeps the far end point of f and the contour's direction
// there: its centre lies on that end's radius, rho inwards from it. rho > 0
// keeps the arc running the same way round, and the far end then keeps its
// slot and its angle bit for bit; rho < 0 puts the centre on the outer side
// and the arc runs the other way round, so the far end moves to the other
// slot with its angle turned by a half. zur is the direction from the new
// centre to the junction. None for a sweep outside (0, π], a radius out of
// range of the old one, or values that are not finite.
inline std::optional<Fernende> vomfernende(const Fernende& f, double rho, Punkt zur)
{
    const double wf = f.fernwinkel();
    const Punkt c = f.punkt() - rho * richtung(wf);
    Bogen neu{c.x, c.y, std::fabs(rho), 0, 0};
    const bool gleichsinnig = rho > 0;
    // The junction is the new arc's start when it is run the same way as
    // the old one was from its start, or the other way from its end.
    const bool anfang = gleichsinnig == f.amanfang;
    (anfang ? neu.a1 : neu.a2) = winkel(zur);
    (anfang ? neu.a2 : neu.a1) = gleichsinnig ? wf : normiert(wf + pi);
    const double weite = neu.bogenweite();
    if (!neu.brauchbar() || !(weite > 0) || weite > pi || !radiusimrahmen(neu, f.b))
        return std::nullopt;
    return Fernende{neu, anfang};
}

// The distance of p from an arc: from its circle where p lies within its
// span, else from the nearer end point.
inline double abstand(Punkt p, const Bogen& b)
{
    const Punkt v = p - b.mitte();
    if (imbogen(b, winkel(v)))
        return std::fabs(laenge(v) - b.r);
    return std::min(laenge(p - b.anfang()), laenge(p - b.ende()));
}

// How far new arcs stray from the old ones: the largest distance of
// proben + 1 points evenly spread along each new arc from the nearest old
// arc.
inline double abweichung(std::initializer_list<Bogen> neu, std::initializer_list<Bogen> alt,
                         int proben)
{
    double groesste = 0;
    for (const Bogen& b : neu)
        for (int k = 0; k <= proben; ++k) {
            const Punkt p = b.punkt(b.a1 + (double(k) / proben) * b.bogenweite());
            double naechste = HUGE_VAL;
            for (const Bogen& a : alt)
                naechste = std::min(naechste, abstand(p, a));
            groesste = std::max(groesste, naechste);
        }
    return groesste;
}

}  // namespace
}  // namespace tangenz
