#pragma once
// Two arcs that meet end to end made to meet tangentially, their far ends
// fixed (ulmeth2, ulmeth3, ulmeth4).
#include "geometry/tangenz/anpassen.h"

#include <cstdlib>
#include <initializer_list>
#include <optional>

namespace tangenz {
namespace {

// The moves. geteilt: the junction stays (the middle of the two junction
// ends) and its new tangent lies between the old two, turned from A's by the
// share cb / (ca + cb) of the kink (ca, cb the chords from the junction to
// the far ends), so that each arc strays about as far as the other; both
// arcs are refitted through their far ends. einerbleibt: one arc stays and
// the other is refitted through its far end, tangent to it at the kept
// arc's junction end; both ways are tried and the one that strays less is
// taken (A kept on a tie).
enum class Zug { geteilt, einerbleibt };

struct Paar {
    Bogen a, b;
};

inline std::optional<Paar> paar(const std::optional<Bogen>& a, const std::optional<Bogen>& b,
                                const Bogen& alta, const Bogen& altb)
{
    if (!a || !b || !radiusimrahmen(*a, alta) || !radiusimrahmen(*b, altb))
        return std::nullopt;
    return Paar{*a, *b};
}

// betrag: the junction code's magnitude, 1 A's end at B's start, 2 A's start
// at B's end, 3 both starts, 4 both ends.
inline std::optional<Paar> rundeboegen(const Bogen& a, const Bogen& b, int betrag, Zug zug)
{
    const bool aanf = betrag == 2 || betrag == 3, banf = betrag == 1 || betrag == 3;
    const Punkt ja = aanf ? a.anfang() : a.ende(), jb = banf ? b.anfang() : b.ende();
    const Punkt fa = aanf ? a.ende() : a.anfang(), fb = banf ? b.ende() : b.anfang();
    if (!treffen(ja, jb))
        return std::nullopt;
    const Punkt ua = wegrichtung(a, aanf), ub = wegrichtung(b, banf);
    if (pi - zwischenwinkel(ua, ub) <= schontangential)
        return Paar{a, b};
    // The contour's direction through the junction, as A and as B have it.
    const Punkt ta = -1.0 * ua, tb = ub;

    if (zug == Zug::geteilt) {
        const Punkt j = 0.5 * (ja + jb);
        const double ca = laenge(fa - j), cb = laenge(fb - j);
        if (!(ca + cb > 0))
            return std::nullopt;
        const Punkt t = gedreht(ta, drehwinkel(ta, tb) * (cb / (ca + cb)));
        return paar(durch(j, fa, -1.0 * t, aanf), durch(j, fb, t, banf), a, b);
    }

    const auto aneu = paar(a, durch(ja, fb, ta, banf), a, b);
    const auto bneu = paar(durch(jb, fa, -1.0 * tb, aanf), b, a, b);
    if (!aneu || !bneu)
        return aneu ? aneu : bneu;
    const auto alt = {bogen(a), bogen(b)};
    const double abwa = abweichung({bogen(aneu->a), bogen(aneu->b)}, alt);
    const double abwb = abweichung({bogen(bneu->a), bogen(bneu->b)}, alt);
    return abwb < abwa ? bneu : aneu;
}

// One exported routine: arcs A (w[0 … 4]) and B (w[5 … 9]) in and out, err
// out (0 only for a result, the ten slots otherwise unchanged), typ only
// read; codes lists the junction codes' magnitudes the routine serves.
inline void runde(double* const (&w)[10], I* err, const I* typ, std::initializer_list<int> codes,
                  Zug zug)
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
    const auto neu = rundeboegen(a, b, betrag, zug);
    if (!neu || !neu->a.endlich() || !neu->b.endlich())
        return;
    const double werte[10] = {neu->a.cx, neu->a.cy, neu->a.r, neu->a.a1, neu->a.a2,
                              neu->b.cx, neu->b.cy, neu->b.r, neu->b.a1, neu->b.a2};
    for (int k = 0; k < 10; ++k)
        *w[k] = werte[k];
    *err = 0;
}

}  // namespace
}  // namespace tangenz
