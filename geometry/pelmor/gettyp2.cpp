#include "drehbogen.h"
#include "pelmor.h"

#include <utility>

using namespace kreisbogen;

namespace {

// Chord angle: a direction into an arc at one of its ends is the chord to the
// point this much further into the arc.
constexpr double delta = 0.000174;

struct Punkt {
    double x, y;
};

Punkt ort(const Bogen& b, double a)
{
    Punkt p;
    pelmor::bogenpunkt(b.cx, b.cy, b.r, a, p.x, p.y);
    return p;
}

double richtung(const Punkt& von, const Punkt& nach)
{
    return richtwinkel(von.x, von.y, nach.x, nach.y);
}

// Which ends of A and B meet: -1 A's end at B's start, -2 A's start at B's
// end, -3 both starts, -4 both ends, 0 none. Only pairs closer than 0.1 take
// part, the closest wins (the lower number on a tie), and it must be closer
// than 0.0001.
int bogenpaar(const Bogen& a, const Bogen& b)
{
    const Punkt sa = ort(a, a.s), ea = ort(a, a.e), sb = ort(b, b.s), eb = ort(b, b.e);
    const double d[4] = {abstand(sb.x, sb.y, ea.x, ea.y), abstand(eb.x, eb.y, sa.x, sa.y),
                         abstand(sb.x, sb.y, sa.x, sa.y), abstand(eb.x, eb.y, ea.x, ea.y)};
    double m = 1000;
    int k = 0;
    for (int i = 0; i < 4; ++i)
        if (d[i] < m && d[i] < double(0.1f)) {
            m = d[i];
            k = i + 1;
        }
    return m < 0.0001 && k != 0 ? -k : 0;
}

void gettyp(const Bogen& a, const Bogen& b, std::int16_t& typ, double& kink)
{
    kink = 0;
    const int code = bogenpaar(a, b);
    typ = static_cast<std::int16_t>(code);
    if (code == 0)
        return;

    // Into A and into B at the joint, each from its end point.
    const Punkt a0 = ort(a, a.s), a1 = ort(a, a.s + delta);
    const Punkt ae = ort(a, a.e), ae1 = ort(a, a.e - delta);
    const Punkt b0 = ort(b, b.s), b1 = ort(b, b.s + delta);
    const Punkt be = ort(b, b.e), be1 = ort(b, b.e - delta);
    const double inas = richtung(a0, a1), inae = richtung(ae, ae1);
    const double inbs = richtung(b0, b1), inbe = richtung(be, be1);

    // Turn: typ becomes positive when the counter-clockwise angle from w1 to
    // w2 exceeds pi (at exactly pi only when w1 > w2).
    double w1 = 0, w2 = 0;
    switch (code) {
    case -1: w1 = inbs; w2 = inae; break;
    case -2: w1 = inas; w2 = inbe; break;
    case -3: w1 = inas; w2 = inbs; break;
    case -4: w1 = inbe; w2 = inae; break;
    }
    int flag = 0;
    if (w1 > w2) {
        std::swap(w1, w2);
        flag = 1;
    }
    if (w2 - w1 > pi)
        flag = 1 - flag;
    if (flag == 1)
        typ = static_cast<std::int16_t>(-code);

    // Kink: pi minus the angle between the two directions into the arcs.
    double u = 0, v = 0;
    switch (code) {
    case -1: u = inae; v = inbs; break;
    case -2: u = inas; v = inbe; break;
    case -3: u = inas; v = inbs; break;
    case -4: u = inae; v = inbe; break;
    }
    if (v < u)
        std::swap(u, v);
    double d = v - u;
    if (d > pi)
        d = pi * 2.0 - d;
    kink = pi - d;
    if (!endlich(kink)) {  // reads as no joint
        typ = 0;
        kink = 0;
    }
}

}  // namespace

void gettyp2(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, std::int16_t* typ, double* kink)
{
    std::int16_t t;
    double k;
    gettyp({*acx, *acy, *ar, *as, *ae}, {*bcx, *bcy, *br, *bs, *be}, t, k);
    *typ = t;
    *kink = k;
}
