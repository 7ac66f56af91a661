#pragma once
// Two arcs that meet end to end made to meet tangentially, their far ends
// and the directions there kept (ulmeth2, ulmeth3, ulmeth4).
#include "geometry/tangenz/anpassen.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <utility>

namespace tangenz {
namespace {

// How a routine picks the joint of the biarc: the one whose biarc strays
// least from the old pair (first tries), or the one nearest the old junction
// (second tries).
enum class Wahl { geringste, naechste };

struct Paar {
    Fernende a, b;
};

// The joints of all biarcs from P0, leaving it in direction t0, to P1,
// arriving there in direction t1, lie on one circle through P0 and P1 (a
// line when t0 = t1): the circle through P1 whose tangent at P0 is the
// chord P0P1 turned back by ξ, half the turn from t0 to t1. A joint is named
// by its share λ of that circle's way from P0 (λ = 0) to P1 (λ = 1).
struct Gelenkkreis {
    Punkt p0, e, n;  // P0, the circle's unit tangent there and its left normal
    double xi, weg;  // ξ, and the way from P0 to P1 along the circle

    Gelenkkreis(Punkt p0_, Punkt t0, Punkt p1, Punkt t1) : p0(p0_)
    {
        const Punkt v = p1 - p0;
        const double l = laenge(v);
        xi = drehwinkel(t0, t1) / 2;
        e = gedreht((1 / l) * v, -xi);
        n = links(e);
        weg = xi == 0 ? l : l * xi / std::sin(xi);
    }

    static double sinc(double w) { return w == 0 ? 1.0 : std::sin(w) / w; }

    // The joint at share lambda: the point reached after the way s, having
    // turned by w = 2ξλ.
    Punkt punkt(double lambda) const
    {
        const double s = lambda * weg, w = 2 * xi * lambda;
        return p0 + s * (sinc(w) * e + (std::sin(w / 2) * sinc(w / 2)) * n);
    }

    // The share of the joint nearest q.
    double naechst(Punkt q) const
    {
        const Punkt d = q - p0;
        const double x = skalar(d, e), y = skalar(d, n);
        if (xi == 0)
            return x / weg;
        const double kappa = 2 * xi / weg;  // the circle's signed curvature
        return std::atan2(kappa * x, 1 - kappa * y) / (2 * xi);
    }
};

// The arc that keeps f's far end and the direction there and passes through
// the joint j: its centre lies on the far end's radius, |F − j|² / (2 (F − j)·d)
// inwards from F (d the far end's outward radial).
inline std::optional<Fernende> durchgelenk(const Fernende& f, Punkt j)
{
    const double wf = f.fernwinkel();
    const Punkt fj = f.punkt() - j;
    const double rho = skalar(fj, fj) / (2 * skalar(richtung(wf), fj));
    return vomfernende(f, rho, j - (f.punkt() - rho * richtung(wf)));
}

// The biarc with the joint at share lambda, or none when an arc cannot be
// built or the values written would not keep what the rework promises: the
// contour's whole turn drehung from A's far end to B's, the directions at
// both far ends, one common junction point, no kink there.
inline std::optional<Paar> biarc(const Fernende& a, const Fernende& b, const Gelenkkreis& k,
                                 double lambda, double drehung)
{
    const Punkt j = k.punkt(lambda);
    if (!endlich(j))
        return std::nullopt;
    const auto na = durchgelenk(a, j), nb = durchgelenk(b, j);
    if (!na || !nb)
        return std::nullopt;
    const Punkt ja = na->b.punkt(na->amanfang ? na->b.a1 : na->b.a2);
    const Punkt jb = nb->b.punkt(nb->amanfang ? nb->b.a1 : nb->b.a2);
    if (!treffen(ja, jb) || !gleichgedreht(nb->drehung() - na->drehung(), drehung) ||
        zwischenwinkel(na->lauf(), a.lauf()) > schontangential ||
        zwischenwinkel(nb->lauf(), b.lauf()) > schontangential ||
        pi - zwischenwinkel(wegrichtung(na->b, na->amanfang), wegrichtung(nb->b, nb->amanfang)) >
            schontangential)
        return std::nullopt;
    return Paar{*na, *nb};
}

// betrag: the junction code's magnitude, 1 A's end at B's start, 2 A's start
// at B's end, 3 both starts, 4 both ends.
inline std::optional<Paar> rundeboegen(const Bogen& a, const Bogen& b, int betrag, Wahl wahl)
{
    const Fernende fa{a, betrag == 2 || betrag == 3}, fb{b, betrag == 1 || betrag == 3};
    const Punkt ja = fa.amanfang ? a.anfang() : a.ende(), jb = fb.amanfang ? b.anfang() : b.ende();
    if (!treffen(ja, jb))
        return std::nullopt;
    if (pi - zwischenwinkel(wegrichtung(a, fa.amanfang), wegrichtung(b, fb.amanfang)) <=
        schontangential)
        return Paar{fa, fb};
    // The contour runs from A's far end through the junction to B's far end.
    const double drehung =
        -fa.drehung() +
        drehwinkel(-1.0 * wegrichtung(a, fa.amanfang), wegrichtung(b, fb.amanfang)) +
        fb.drehung();
    const Punkt p0 = fa.punkt(), p1 = fb.punkt();
    if (!(laenge(p1 - p0) > 0))
        return std::nullopt;
    const Gelenkkreis k(p0, -1.0 * fa.lauf(), p1, fb.lauf());
    const double naechst = k.naechst(0.5 * (ja + jb));
    if (wahl == Wahl::naechste)
        return biarc(fa, fb, k, naechst, drehung);

    // The least straying joint: the best of a coarse scan of the way and the
    // nearest joint, refined by golden section between its neighbours. Nine
    // points per arc judge a joint; a finer measure moves the choice little
    // and costs in proportion.
    constexpr int stufen = 8, proben = 8, goldschritte = 10;
    const auto guete = [&](double lambda) {
        const auto p = biarc(fa, fb, k, lambda, drehung);
        return p ? abweichung({p->a.b, p->b.b}, {a, b}, proben) : HUGE_VAL;
    };
    double besterwert = naechst, besteguete = guete(naechst);
    double unten = 0, oben = 1;
    for (int i = 1; i < stufen; ++i) {
        const double lambda = double(i) / stufen, g = guete(lambda);
        if (g < besteguete) {
            besterwert = lambda;
            besteguete = g;
            unten = double(i - 1) / stufen;
            oben = double(i + 1) / stufen;
        }
    }
    if (besterwert == naechst) {
        unten = naechst - 1.0 / stufen;
        oben = naechst + 1.0 / stufen;
    }
    constexpr double goldanteil = 0.3819660112501051;
    double x1 = unten + goldanteil * (oben - unten), x2 = oben - goldanteil * (oben - unten);
    double g1 = guete(x1), g2 = guete(x2);
    for (int i = 0; i < goldschritte; ++i) {
        if (g1 <= g2) {
            oben = x2;
            x2 = x1;
            g2 = g1;
            x1 = unten + goldanteil * (oben - unten);
            g1 = guete(x1);
        } else {
            unten = x1;
            x1 = x2;
            g1 = g2;
            x2 = oben - goldanteil * (oben - unten);
            g2 = guete(x2);
        }
    }
    for (auto [x, g] : {std::pair{x1, g1}, std::pair{x2, g2}})
        if (g < besteguete) {
            besterwert = x;
            besteguete = g;
        }
    if (!(besteguete < HUGE_VAL))
        return std::nullopt;
    return biarc(fa, fb, k, besterwert, drehung);
}

// One exported routine: arcs A (w[0 … 4]) and B (w[5 … 9]) in and out, err
// out (0 only for a result, the ten slots otherwise unchanged), typ only
// read; codes lists the junction codes' magnitudes the routine serves.
inline void runde(double* const (&w)[10], I* err, const I* typ, std::initializer_list<int> codes,
                  Wahl wahl)
{
    *err = 1;
    const int betrag = std::abs(int(*typ));
    bool bedient = false;
    for (int c : codes)
        bedient = bedient || c == betrag;
    if (!bedient)
        return;
    const Bogen a{*w[0], *w[1], *w[2], *w[3], *w[4]}, b{*w[5], *w[6], *w[7], *w[8], *w[9]};
    if (!a.brauchbar() || !b.brauchbar())
        return;
    const auto neu = rundeboegen(a, b, betrag, wahl);
    if (!neu || !neu->a.b.endlich() || !neu->b.b.endlich())
        return;
    const Bogen &na = neu->a.b, &nb = neu->b.b;
    const double werte[10] = {na.cx, na.cy, na.r, na.a1, na.a2, nb.cx, nb.cy, nb.r, nb.a1, nb.a2};
    for (int k = 0; k < 10; ++k)
        *w[k] = werte[k];
    *err = 0;
}

}  // namespace
}  // namespace tangenz
