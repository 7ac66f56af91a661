// Fillet of a given radius between a line and an arc that meet end to end.
#include "ulmeth5.h"

#include "geometry/tangenz/anschluss.h"

#include <cmath>
#include <optional>

using namespace tangenz;

namespace {

struct Rundung {
    Bogen bogen;  // the trimmed arc
    Punkt tl;     // the line's new junction end
    Bogen kehle;  // the fillet
};

// The fillet on side seite (+1 left, -1 right of the line's run o -> j) whose
// centre lies radius rabstand from the arc's centre, at root wurzelzeichen.
std::optional<Rundung> versuch(const Bogen& b, const Anschluss& a, double rf, double seite,
                               double rabstand, double wurzelzeichen)
{
    const double l = laenge(a.j - a.o);
    const Punkt e = (1 / l) * (a.j - a.o), n = links(e);
    // Fillet centres: points of the line moved by rf to the side that lie
    // rabstand from the arc's centre.
    const Punkt w = a.o + (seite * rf) * n - b.mitte();
    const double we = skalar(w, e);
    const double disk = we * we - skalar(w, w) + rabstand * rabstand;
    if (!(disk >= 0))
        return std::nullopt;
    const double s = -we + wurzelzeichen * std::sqrt(disk);
    if (!(s > 0 && s <= l))
        return std::nullopt;
    const Punkt tl = a.o + s * e, p = tl + (seite * rf) * n;
    const Punkt radial = p - b.mitte();
    const double wa = winkel(radial);
    if (!imbogen(b, wa))
        return std::nullopt;
    Bogen neu = b;
    (a.amanfang ? neu.a1 : neu.a2) = wa;
    const double weite = neu.bogenweite();
    if (!(weite > 0 && weite <= b.bogenweite()))
        return std::nullopt;
    const Punkt ta = neu.punkt(wa);

    // The fillet leaves tl along the line's run (counter-clockwise on the
    // left side) and must reach ta running on along the trimmed arc.
    const bool linksherum = seite > 0;
    const Punkt va = ta - p;
    const Punkt lauf = linksherum ? links(va) : -1.0 * links(va);
    if (!(skalar(lauf, wegrichtung(neu, a.amanfang)) > 0))
        return std::nullopt;
    const double wl = winkel(tl - p), wt = winkel(va);
    Bogen kehle{p.x, p.y, rf, linksherum ? wl : wt, linksherum ? wt : wl};
    const double kweite = kehle.bogenweite();
    if (!(kweite > 0 && kweite <= pi) || !neu.endlich() || !kehle.endlich() || !endlich(tl))
        return std::nullopt;
    return Rundung{neu, tl, kehle};
}

}  // namespace

void klrund(double* cx, double* cy, double* r, double* a1, double* a2,
            double* x1, double* y1, double* x2, double* y2,
            double* fcx, double* fcy, double* rf, double* fa1, double* fa2, std::int16_t* bad)
{
    *bad = 1;
    const Bogen b{*cx, *cy, *r, *a1, *a2};
    const Punkt p1{*x1, *y1}, p2{*x2, *y2};
    const double radius = *rf;
    if (!b.brauchbar() || !endlich(p1) || !endlich(p2) || !std::isfinite(radius) ||
        !(radius > 0))
        return;
    const auto a = anschluss(b, p1, p2);
    if (!a || !(knick(b, *a) > schontangential) || laenge(a->j - a->o) == 0)
        return;

    // Of the fillets that touch both elements, the one turning least: the
    // fillet of this corner rather than one around the far side of a circle.
    std::optional<Rundung> beste;
    for (double seite : {1.0, -1.0})
        for (double rabstand : {b.r + radius, b.r - radius}) {
            if (!(rabstand > 0))
                continue;
            for (double wurzelzeichen : {1.0, -1.0}) {
                const auto k = versuch(b, *a, radius, seite, rabstand, wurzelzeichen);
                if (k && (!beste || k->kehle.bogenweite() < beste->kehle.bogenweite()))
                    beste = k;
            }
        }
    if (!beste)
        return;
    *cx = beste->bogen.cx;
    *cy = beste->bogen.cy;
    *r = beste->bogen.r;
    *a1 = beste->bogen.a1;
    *a2 = beste->bogen.a2;
    (a->linienende ? *x2 : *x1) = beste->tl.x;
    (a->linienende ? *y2 : *y1) = beste->tl.y;
    *fcx = beste->kehle.cx;
    *fcy = beste->kehle.cy;
    *fa1 = beste->kehle.a1;
    *fa2 = beste->kehle.a2;
    *bad = 0;
}
