#pragma once
// The arc/arc fillet fitters shared by pelmor and quenda (internal linkage in
// each library). A fitter rounds the joint of arc 1 and arc 2 with a fillet of
// radius rf, trims both arcs to the tangent points and writes the fillet; on
// failure every value is as on entry.
#include "geometry/bogenpaar/bogenrechnung.h"

#include <cstdint>
#include <initializer_list>
#include <utility>

namespace kreisbogen {
namespace {

// The fifteen floating slots of a fillet call.
struct Rundung {
    Bogen a, b;
    double fcx, fcy, rf, fs, fe;
};

using Fitter = bool (*)(Rundung&);

// The fillet's angle t at its tangent point with an arc (centre X, radius r)
// and the arc's own angle there. Inner tangency: the fillet centre lies on the
// circle r - rf about X; outer: on r + rf.
inline bool tangentenwinkel(const Bogen& x, bool aussen, const Rundung& g, double& t,
                            double& bogenwinkel)
{
    const double teiler = aussen ? x.r + g.rf : g.rf - x.r;
    if (teiler == 0)
        return false;
    const double c = (x.cx - g.fcx) / teiler;
    if (std::fabs(c) > 1)
        return false;
    const double t0 = arccos(c);
    // arccos knows only [0, pi]: confirm t or its mirror by comparing points.
    for (const double k : {t0, zweipi - t0}) {
        const double w = aussen ? pi + k : k;
        if (std::fabs(x.cx + x.r * std::cos(w) - (g.fcx + g.rf * std::cos(k))) < 0.001 &&
            std::fabs(x.cy + x.r * std::sin(w) - (g.fcy + g.rf * std::sin(k))) < 0.001) {
            t = k;
            bogenwinkel = w > zweipi ? w - zweipi : w;
            return true;
        }
    }
    return false;
}

// The fillet centre (fcx, fcy) among the crossings k of the two offset
// circles: the one flagged, or of two the nearer to the joint (sx, sy), with
// weiter the farther; the second on a tie. false when none is flagged.
inline bool mittelpunkt(const Schnitt& k, double sx, double sy, bool weiter, Rundung& g)
{
    if (k.f1 == 1 && k.f2 == 1) {
        const double d1 = abstand(sx, sy, k.x1, k.y1), d2 = abstand(sx, sy, k.x2, k.y2);
        const bool erster = weiter ? d1 > d2 : d1 < d2;
        g.fcx = erster ? k.x1 : k.x2;
        g.fcy = erster ? k.y1 : k.y2;
    } else if (k.f1 == 1) {
        g.fcx = k.x1;
        g.fcy = k.y1;
    } else if (k.f2 == 1) {
        g.fcx = k.x2;
        g.fcy = k.y2;
    } else {
        return false;
    }
    return true;
}

// How one fitter meets the arcs: where the joint lies on arc 1, the tangency
// of each arc, which end of each arc is trimmed and which fillet end touches
// arc 1.
struct Art {
    bool gelenkamende;       // joint at arc 1's end (else its start)
    bool aussen1, aussen2;   // outer tangency of arc 1, arc 2
    bool ende1, ende2;       // trim the end (else the start) of arc 1, arc 2
    bool feanbogen1;         // fillet end at arc 1 (else its start)
};

inline bool fitte(Rundung& g, const Art& art)
{
    const Rundung alt = g;
    auto scheitern = [&] {
        g = alt;
        return false;
    };
    const Bogen b1 = g.a, b2 = g.b;
    const double sw = art.gelenkamende ? b1.e : b1.s;
    const double sx = b1.cx + b1.r * std::cos(sw), sy = b1.cy + b1.r * std::sin(sw);

    Bogen o1 = b1, o2 = b2;
    o1.r = art.aussen1 ? b1.r + g.rf : b1.r - g.rf;
    o2.r = art.aussen2 ? b2.r + g.rf : b2.r - g.rf;
    if (!mittelpunkt(bogenschnitt(o1, o2), sx, sy, false, g))
        return scheitern();

    double t1, w1, t2, w2;
    if (!tangentenwinkel(b1, art.aussen1, g, t1, w1) || !tangentenwinkel(b2, art.aussen2, g, t2, w2))
        return scheitern();
    (art.ende1 ? g.a.e : g.a.s) = w1;
    (art.ende2 ? g.b.e : g.b.s) = w2;
    g.fs = art.feanbogen1 ? t2 : t1;
    g.fe = art.feanbogen1 ? t1 : t2;
    if (!endlich(g.fcx) || !endlich(g.fcy) || !endlich(g.fs) || !endlich(g.fe) ||
        !endlich(w1) || !endlich(w2))
        return scheitern();
    return true;
}

// Joint where arc 1 starts and arc 2 ends, contour turning counter-clockwise:
// fillet inside both circles.
inline bool rundinnen(Rundung& g)
{
    return fitte(g, {false, false, false, false, true, true});
}

// The same joint turning clockwise: fillet outside both circles.
inline bool rundaussen(Rundung& g)
{
    return fitte(g, {false, true, true, false, true, false});
}

// Both arcs start at the joint: outside arc 1, inside arc 2.
inline bool rundaussinnen(Rundung& g)
{
    return fitte(g, {false, true, false, false, false, false});
}

// Both arcs end at the joint: outside arc 1, inside arc 2.
inline bool rundaussinnen2(Rundung& g)
{
    return fitte(g, {true, true, false, true, true, true});
}

// The codes of the other sign: the same fitter with the arcs exchanged.
template <Fitter F>
bool vertauscht(Rundung& g)
{
    std::swap(g.a, g.b);
    const bool ok = F(g);
    std::swap(g.a, g.b);
    return ok;
}

// Frame of the exported fillet routines: slot 16 in is the code, out the
// status; the radius slot is only read; a fitter's failure gives status 1
// with every slot as on entry; no fitter (unknown code) leaves all untouched
// and reports 0.
inline void rundungsrahmen(double* const slot[15], std::int16_t* status, Fitter fitter)
{
    *status = 0;
    if (!fitter)
        return;
    Rundung g{{*slot[0], *slot[1], *slot[2], *slot[3], *slot[4]},
              {*slot[5], *slot[6], *slot[7], *slot[8], *slot[9]},
              *slot[10], *slot[11], *slot[12], *slot[13], *slot[14]};
    if (!fitter(g)) {
        *status = 1;
        return;
    }
    const double neu[15] = {g.a.cx, g.a.cy, g.a.r, g.a.s, g.a.e, g.b.cx, g.b.cy, g.b.r,
                            g.b.s,  g.b.e,  g.fcx, g.fcy, g.rf, g.fs, g.fe};
    for (int i = 0; i < 15; ++i)
        if (i != 12)  // the radius slot is never written
            *slot[i] = neu[i];
}

}  // namespace
}  // namespace kreisbogen
