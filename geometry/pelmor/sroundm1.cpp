#include "rundungsfitter.h"
#include "pelmor.h"

#include <algorithm>
#include <initializer_list>

using namespace kreisbogen;

namespace {

// Arc length; an arc with s > e passes 0.
double bogenlaengep(double r, double s, double e)
{
    return e >= s ? (e - s) * r : ((zweipi - s) + e) * r;
}

struct Kasten {
    double minx, miny, maxx, maxy;
};

// Axis-aligned box of an arc; s = e counts as a full circle.
Kasten bogenboxp(const Bogen& b)
{
    constexpr double pib = 3.14159265359;
    double sx, sy, ex, ey;
    pelmor::bogenpunkt(b.cx, b.cy, b.r, b.s, sx, sy);
    pelmor::bogenpunkt(b.cx, b.cy, b.r, b.e, ex, ey);
    Kasten k{std::min(sx, ex), std::min(sy, ey), std::max(sx, ex), std::max(sy, ey)};
    auto extreme = [&](double a, double z) {
        if (a < pib / 2 && pib / 2 < z)
            k.maxy = std::max(k.maxy, b.cy + b.r);
        if (a < pib && pib < z)
            k.minx = std::min(k.minx, b.cx - b.r);
        if (a < 1.5 * pib && 1.5 * pib < z)
            k.miny = std::min(k.miny, b.cy - b.r);
        if (std::fabs(z - pib * 2) < double(0.01f))
            k.maxx = std::max(k.maxx, b.cx + b.r);
    };
    if (b.e > b.s) {
        extreme(b.s, b.e);
    } else {
        extreme(0, b.e);
        extreme(b.s, pib * 2);
    }
    return k;
}

// The far ends P and Q of the pair for a mode: the ends not at the joint;
// (0, 0) for any other mode.
void ferneenden(const Bogen& a, const Bogen& b, int modus, double& px, double& py, double& qx,
                double& qy)
{
    auto punkt = [](const Bogen& c, double w, double& x, double& y) {
        pelmor::bogenpunkt(c.cx, c.cy, c.r, w, x, y);
    };
    switch (modus) {
    case -1:
    case 1: punkt(b, b.e, px, py); punkt(a, a.s, qx, qy); return;
    case -2:
    case 2: punkt(a, a.e, px, py); punkt(b, b.s, qx, qy); return;
    case 3: punkt(b, b.e, px, py); punkt(a, a.e, qx, qy); return;
    case -3: punkt(a, a.e, px, py); punkt(b, b.e, qx, qy); return;
    case 4: punkt(a, a.s, px, py); punkt(b, b.s, qx, qy); return;
    case -4: punkt(b, b.s, px, py); punkt(a, a.s, qx, qy); return;
    default: return;
    }
}

// Height of the narrowest strip parallel to the chord between the far ends
// that holds both arcs, and the fillet when its radius is positive.
double bandhoehe(Bogen a, Bogen b, Bogen f, int modus)
{
    double px = 0, py = 0, qx = 0, qy = 0;
    ferneenden(a, b, modus, px, py, qx, qy);
    const double w = richtwinkel(px, py, qx, qy);
    pelmor::drehbogen(px, py, -w, f);
    pelmor::drehbogen(px, py, -w, b);
    pelmor::drehbogen(px, py, -w, a);
    const Kasten ka = bogenboxp(a), kb = bogenboxp(b);
    double unten = std::min(ka.miny, kb.miny), oben = std::max(ka.maxy, kb.maxy);
    if (f.r > 0) {
        const Kasten kf = bogenboxp(f);
        unten = std::min(unten, kf.miny);
        oben = std::max(oben, kf.maxy);
    }
    return std::fabs(oben - unten);
}

bool istmodus(int modus)
{
    return modus == -4 || modus == -3 || modus == -2 || modus == -1 || modus == 3 || modus == 4;
}

// The radius search: from 0.99 of the larger arc radius down in steps of 1 %,
// the first radius whose fillet keeps the band height within 30 % and leaves
// the fillet and both trimmed arcs long enough and balanced; else the smallest
// radius that leaves all three longer than 1.
void sroundm1(Rundung& g, std::int16_t& status)
{
    const int modus = status;
    status = 0;
    const double s = g.fcx;
    g.rf = 0;
    const double grosser = g.a.r >= g.b.r ? g.a.r : g.b.r;
    const double schritt = 0.01 * grosser;
    const kreisbogen::Fitter fitter = istmodus(modus) ? pelmor::rundungsfitter(modus) : nullptr;
    // Unknown modes (1 and 2 included: the enclosing fillet needs a radius
    // above both arc radii) have nothing to search, nor has a step that is
    // not positive (a larger radius <= 0, or one so small that 1 % of it
    // rounds to 0 and the search would never end).
    if (!fitter || !(schritt > 0)) {
        status = 1;
        return;
    }
    // The untouched pair: the fillet slots count with radius 0, so the scale
    // factor in fcx does not enter.
    const double h0 = bandhoehe(g.a, g.b, {g.fcx, g.fcy, g.rf, g.fs, g.fe}, modus);
    if (!endlich(h0)) {
        status = 1;
        return;
    }
    const double tol = 0.3 * h0;
    const Bogen a0 = g.a, b0 = g.b;

    double gewaehlt = 0, ersatz = 0;
    for (double rf = grosser - schritt; rf >= schritt; rf = rf - schritt) {
        g.rf = rf;
        const bool ok = fitter(g);
        g.rf = 0;
        if (ok) {
            const double h = bandhoehe(g.a, g.b, {g.fcx, g.fcy, rf, g.fs, g.fe}, modus);
            const double lf = bogenlaengep(rf, g.fs, g.fe);
            const double la = bogenlaengep(g.a.r, g.a.s, g.a.e);
            const double lb = bogenlaengep(g.b.r, g.b.s, g.b.e);
            const bool brauchbar = endlich(h) && endlich(lf) && endlich(la) && endlich(lb) &&
                                   !(std::fabs(h0 - h) > tol) && !(s * lf < double(0.1f)) &&
                                   !(s * la < double(0.1f)) && !(s * lb < double(0.1f));
            if (brauchbar) {
                const double summe = la + lf + lb;
                bool ausgewogen = false;
                for (const double anteil : {0.25, 0.2, 0.15, 0.1, 0.05})
                    ausgewogen = ausgewogen || (lf > anteil * summe && la > anteil * summe &&
                                                lb > anteil * summe);
                if (ausgewogen) {
                    gewaehlt = rf;
                    g.a = a0;
                    g.b = b0;
                    break;
                }
                if (lf > 1 && la > 1 && lb > 1)
                    ersatz = rf;
            }
        }
        g.a = a0;
        g.b = b0;
    }

    const double radius = gewaehlt > 0 ? gewaehlt : ersatz;
    if (!(radius > 0)) {
        status = 1;
        return;
    }
    g.rf = radius;
    status = fitter(g) ? 0 : 1;
}

}  // namespace

void sroundm1(
    double* acx, double* acy, double* ar, double* as, double* ae, double* bcx, double* bcy,
    double* br, double* bs, double* be, double* fcx, double* fcy, double* rf, double* fs,
    double* fe, std::int16_t* mode)
{
    Rundung g{{*acx, *acy, *ar, *as, *ae}, {*bcx, *bcy, *br, *bs, *be}, *fcx, *fcy, *rf, *fs, *fe};
    std::int16_t status = *mode;
    sroundm1(g, status);
    double* const slot[15] = {acx, acy, ar, as, ae, bcx, bcy, br, bs, be, fcx, fcy, rf, fs, fe};
    const double neu[15] = {g.a.cx, g.a.cy, g.a.r, g.a.s, g.a.e, g.b.cx, g.b.cy, g.b.r,
                            g.b.s,  g.b.e,  g.fcx, g.fcy, g.rf, g.fs, g.fe};
    for (int i = 0; i < 15; ++i)
        *slot[i] = neu[i];
    *mode = status;
}
