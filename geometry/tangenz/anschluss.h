#pragma once
// Where a line meets an arc: which ends form the junction, and the kink there.
#include "geometry/tangenz/ebene.h"

#include <optional>

namespace tangenz {
namespace {

struct Anschluss {
    bool amanfang;    // the arc's start point is the junction (else its end)
    bool linienende;  // the line's end point (x2, y2) is the junction (else its start)
    Punkt j;          // the line's junction end
    Punkt o;          // the line's far end
    Punkt f;          // the arc's far end
};

// The first meeting pair of arc start–line start, arc start–line end, arc
// end–line start, arc end–line end.
inline std::optional<Anschluss> anschluss(const Bogen& b, Punkt p1, Punkt p2)
{
    const Punkt s = b.anfang(), e = b.ende();
    if (treffen(s, p1))
        return Anschluss{true, false, p1, p2, e};
    if (treffen(s, p2))
        return Anschluss{true, true, p2, p1, e};
    if (treffen(e, p1))
        return Anschluss{false, false, p1, p2, s};
    if (treffen(e, p2))
        return Anschluss{false, true, p2, p1, s};
    return std::nullopt;
}

// The turning angle at the junction in [0, π]: π minus the angle between
// the directions leaving it along the line and along the arc (the arc's true
// tangent). A line of length 0 has no direction and counts as a full turn.
inline double knick(const Bogen& b, const Anschluss& a)
{
    const Punkt linie = a.o - a.j;
    if (laenge(linie) == 0)
        return pi;
    return pi - zwischenwinkel(linie, wegrichtung(b, a.amanfang));
}

}  // namespace
}  // namespace tangenz
