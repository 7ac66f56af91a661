#pragma once
// Test stand of the smoothing libraries: seeded random junctions of a line
// and an arc or of two arcs, and the callers' acceptance of a reworked
// junction (admissible arcs, still joined, directions, tolerance band),
// written here on their own so that the libraries are judged by the rules
// the smoothing passes apply, not by their own arithmetic. Used by the tests
// and by the benchmark; free of the test framework.
#include "geometry/pelmor/pelmor.h"
#include "geometry/sorvak/sorvak.h"
#include "geometry/tosvar/tosvar.h"
#include "geometry/ulmeth2/ulmeth2.h"
#include "geometry/ulmeth3/ulmeth3.h"
#include "geometry/ulmeth4/ulmeth4.h"
#include "geometry/ulmeth5/ulmeth5.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

namespace pruefstand {

using I = std::int16_t;

struct Bogen {
    double cx, cy, r, a1, a2;
};
struct Linie {
    double x1, y1, x2, y2;
};

// Settings as a missing work\dxfver.dat leaves them, and the band half-width.
inline constexpr double maxradius = 9999, minradius = 0.02, minbogen = 0.02;
inline constexpr double band = 0.2;

inline constexpr double zweipi = 6.28318530717959;

inline double winkelx(double x1, double y1, double x2, double y2)
{
    double w = std::atan2(y2 - y1, x2 - x1);
    if (w < 0)
        w += 2 * 3.141592653589793;
    return w < 2 * 3.141592653589793 ? w : 0.0;
}

inline double abstand(double x1, double y1, double x2, double y2)
{
    return std::hypot(x2 - x1, y2 - y1);
}

inline double weite(double a1, double a2) { return a1 < a2 ? a2 - a1 : zweipi - a1 + a2; }

// Arc admissibility; mitvorzeichen rejects negative angles as well.
inline bool zulaessig(const Bogen& b, bool mitvorzeichen = true)
{
    if (mitvorzeichen && (b.a1 < 0 || b.a2 < 0))
        return false;
    const double s = weite(b.a1, b.a2), l = s * b.r;
    return b.r <= maxradius && s <= 3.141592654 && l >= minbogen && b.r >= minradius;
}

// Does the direction from the arc's centre to P lie in its span?
inline bool imbogen(const Bogen& b, double px, double py)
{
    const double w = winkelx(b.cx, b.cy, px, py);
    if (b.a1 < b.a2)
        return !(w < b.a1 || w > b.a2);
    return (w >= b.a1 && w <= zweipi) || (w >= 0 && w <= b.a2);
}

// The tolerance band: every sample of the new elements probed across against
// the old ones.
struct Satz {
    std::vector<Linie> linien;
    std::vector<Bogen> boegen;
};

inline bool sondetreffer(const Satz& ref, double px, double py, double qx1, double qy1,
                         double qx2, double qy2, double d)
{
    for (Linie l : ref.linien) {
        double xs = 0, ys = 0;
        I found = 0;
        lschnittpunktn(&l.x1, &l.y1, &l.x2, &l.y2, &qx1, &qy1, &qx2, &qy2, &xs, &ys, &found);
        if (found == 1 && abstand(px, py, xs, ys) < d)
            return true;
    }
    I fa = 0, fb = 0;
    for (Bogen b : ref.boegen) {
        double xa = 0, ya = 0, xb = 0, yb = 0;
        klschnittpunktneu(&qx1, &qy1, &qx2, &qy2, &b.cx, &b.cy, &b.r, &b.a1, &b.a2, &xa, &ya,
                          &fa, &xb, &yb, &fb);
        if ((fa == 1 && abstand(px, py, xa, ya) < d) || (fb == 1 && abstand(px, py, xb, yb) < d))
            return true;
    }
    return false;
}

inline bool bandpruefung(const Satz& kand, const Satz& ref, double d)
{
    constexpr double viertel = 1.5707963267949;
    for (const Linie& l : kand.linien) {
        const double len = abstand(l.x1, l.y1, l.x2, l.y2), w = winkelx(l.x1, l.y1, l.x2, l.y2);
        const double step = len * 0.01;
        int n = 0;
        for (double t = step; t <= len - step; t += step) {
            if (++n > 120)
                break;
            const double px = l.x1 + t * std::cos(w), py = l.y1 + t * std::sin(w);
            if (!sondetreffer(ref, px, py, px + d * std::cos(w + viertel),
                              py + d * std::sin(w + viertel), px + d * std::cos(w - viertel),
                              py + d * std::sin(w - viertel), d))
                return false;
        }
    }
    for (const Bogen& b : kand.boegen) {
        struct Stueck {
            double von, bis;
        };
        Stueck stuecke[2];
        int anzahl = 1;
        double sweep;
        if (b.a1 <= b.a2) {
            sweep = b.a2 - b.a1;
            stuecke[0] = {b.a1, b.a2};
        } else if (std::fabs(b.a1 - zweipi) < 0.001) {
            sweep = b.a2;
            stuecke[0] = {0, b.a2};
        } else {
            sweep = zweipi - b.a1 + b.a2;
            stuecke[0] = {b.a1, zweipi};
            stuecke[1] = {0, b.a2};
            anzahl = 2;
        }
        const double step = sweep * 0.01;
        for (int k = 0; k < anzahl; ++k) {
            int n = 0;
            for (double t = stuecke[k].von + step; t <= stuecke[k].bis - step; t += step) {
                if (++n > 130)
                    return true;
                const double c = std::cos(t), s = std::sin(t);
                const double px = b.cx + b.r * c, py = b.cy + b.r * s;
                const double ende = b.r + d + 1.0;
                if (!sondetreffer(ref, px, py, b.cx, b.cy, b.cx + ende * c, b.cy + ende * s, d))
                    return false;
            }
        }
    }
    return true;
}

inline bool treffen(double x1, double y1, double x2, double y2)
{
    return std::fabs(x1 - x2) < 0.0001 && std::fabs(y1 - y2) < 0.0001;
}

inline void anfang(const Bogen& b, double& x, double& y)
{
    x = b.cx + b.r * std::cos(b.a1);
    y = b.cy + b.r * std::sin(b.a1);
}
inline void ende(const Bogen& b, double& x, double& y)
{
    x = b.cx + b.r * std::cos(b.a2);
    y = b.cy + b.r * std::sin(b.a2);
}

// A reworked line and arc as the line/arc smoothing accepts them. The two
// direction values are compared on the circle (a difference of nearly 2π is
// a small one).
inline bool linienbogenannahme(const Bogen& b, const Linie& l, const Bogen& altb,
                               const Linie& altl)
{
    if (!zulaessig(b) || abstand(l.x1, l.y1, l.x2, l.y2) < minbogen)
        return false;
    double sx, sy, ex, ey;
    anfang(b, sx, sy);
    ende(b, ex, ey);
    int fall = 0;
    if (treffen(sx, sy, l.x1, l.y1))
        fall = 1;
    if (treffen(sx, sy, l.x2, l.y2))
        fall = 2;
    if (treffen(ex, ey, l.x1, l.y1))
        fall = 3;
    if (treffen(ex, ey, l.x2, l.y2))
        fall = 4;
    if (fall == 0)
        return false;
    const double wl = fall == 1 || fall == 3 ? winkelx(l.x1, l.y1, l.x2, l.y2)
                                             : winkelx(l.x2, l.y2, l.x1, l.y1);
    double wb;
    if (fall <= 2) {
        const double h = b.a1 + 0.0001;
        wb = winkelx(b.cx + b.r * std::cos(h), b.cy + b.r * std::sin(h), sx, sy);
    } else {
        const double h = b.a2 - 0.0001;
        wb = winkelx(b.cx + b.r * std::cos(h), b.cy + b.r * std::sin(h), ex, ey);
    }
    const double dw = std::fabs(wl - wb);
    if (std::min(dw, 2 * 3.141592653589793 - dw) > 0.01)
        return false;
    return bandpruefung({{l}, {b}}, {{altl}, {altb}}, band);
}

// The shape of a reworked arc: sweep at most 1.5π and its middle within one
// of the old spans, else once its complementary arc.
inline bool formgut(Bogen& b, const Bogen& oa, const Bogen& ob)
{
    constexpr double pi = 3.14159265358979, zwei = pi + pi;
    for (int versuch = 0; versuch < 2; ++versuch) {
        const double s = b.a1 < b.a2 ? b.a2 - b.a1 : zwei - b.a1 + b.a2;
        if (s > 1.5 * pi)
            return false;
        double m = b.a1 + s / 2;
        if (m > zwei)
            m -= zwei;
        const double mx = b.cx + b.r * std::cos(m), my = b.cy + b.r * std::sin(m);
        if (imbogen(oa, mx, my) || imbogen(ob, mx, my))
            return true;
        std::swap(b.a1, b.a2);
    }
    return false;
}

inline double bogenlaenge(const Bogen& b) { return b.r * weite(b.a1, b.a2); }

// Two reworked arcs as the arc/arc smoothing accepts them (A and B may come
// back exchanged to their complementary arcs, as the pass writes them).
inline bool boegenannahme(Bogen& a, Bogen& b, const Bogen& oa, const Bogen& ob, int typ)
{
    if (!zulaessig(a) || !zulaessig(b))
        return false;
    for (const Bogen* x : {&a, &b})
        if (x->r < minradius || x->r > maxradius)
            return false;
    if (!formgut(a, oa, ob) || !formgut(b, oa, ob))
        return false;
    double neu[4][2], alt[4][2];
    anfang(a, neu[0][0], neu[0][1]);
    ende(a, neu[1][0], neu[1][1]);
    anfang(b, neu[2][0], neu[2][1]);
    ende(b, neu[3][0], neu[3][1]);
    anfang(oa, alt[0][0], alt[0][1]);
    ende(oa, alt[1][0], alt[1][1]);
    anfang(ob, alt[2][0], alt[2][1]);
    ende(ob, alt[3][0], alt[3][1]);
    bool verbunden = false;
    for (int i = 0; i < 4; ++i)
        for (int k = i + 1; k < 4; ++k)
            verbunden = verbunden || treffen(neu[i][0], neu[i][1], neu[k][0], neu[k][1]);
    int gleich = 0;
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 4; ++k)
            gleich += treffen(alt[i][0], alt[i][1], neu[k][0], neu[k][1]);
    if (!verbunden || gleich < 2)
        return false;
    const double vorher = bogenlaenge(oa) + bogenlaenge(ob);
    if (std::abs(typ) == 3 && bogenlaenge(a) + bogenlaenge(b) > 1.2 * vorher)
        return false;
    return bandpruefung({{}, {a, b}}, {{}, {oa, ob}}, band);
}

// Distance from a point to an arc or a segment.
inline double abstandzu(double px, double py, const Bogen& b)
{
    if (imbogen(b, px, py))
        return std::fabs(abstand(b.cx, b.cy, px, py) - b.r);
    double sx, sy, ex, ey;
    anfang(b, sx, sy);
    ende(b, ex, ey);
    return std::min(abstand(px, py, sx, sy), abstand(px, py, ex, ey));
}
inline double abstandzu(double px, double py, const Linie& l)
{
    const double dx = l.x2 - l.x1, dy = l.y2 - l.y1, l2 = dx * dx + dy * dy;
    const double t = l2 > 0 ? std::clamp(((px - l.x1) * dx + (py - l.y1) * dy) / l2, 0.0, 1.0) : 0;
    return abstand(px, py, l.x1 + t * dx, l.y1 + t * dy);
}

// Largest distance of 400 samples of the new elements from the old ones.
inline double abweichung(const Satz& neu, const Satz& alt)
{
    double groesste = 0;
    const auto naechste = [&](double x, double y) {
        double n = HUGE_VAL;
        for (const Linie& l : alt.linien)
            n = std::min(n, abstandzu(x, y, l));
        for (const Bogen& b : alt.boegen)
            n = std::min(n, abstandzu(x, y, b));
        groesste = std::max(groesste, n);
    };
    for (int k = 0; k <= 400; ++k) {
        const double t = k / 400.0;
        for (const Linie& l : neu.linien)
            naechste(l.x1 + t * (l.x2 - l.x1), l.y1 + t * (l.y2 - l.y1));
        for (const Bogen& b : neu.boegen) {
            const double w = b.a1 + t * weite(b.a1, b.a2);
            naechste(b.cx + b.r * std::cos(w), b.cy + b.r * std::sin(w));
        }
    }
    return groesste;
}

// An element's end: the point and the unit direction leaving it along the
// element (the true tangent for an arc).
struct Ende {
    double x, y, ux, uy;
};

inline std::array<Ende, 2> enden(const Linie& l)
{
    const double len = abstand(l.x1, l.y1, l.x2, l.y2);
    const double ux = (l.x2 - l.x1) / len, uy = (l.y2 - l.y1) / len;
    return {Ende{l.x1, l.y1, ux, uy}, Ende{l.x2, l.y2, -ux, -uy}};
}

inline std::array<Ende, 2> enden(const Bogen& b)
{
    Ende s{0, 0, -std::sin(b.a1), std::cos(b.a1)}, e{0, 0, std::sin(b.a2), -std::cos(b.a2)};
    anfang(b, s.x, s.y);
    ende(b, e.x, e.y);
    return {s, e};
}

// The angle between the directions leaving two ends, in [0, π].
inline double zwischen(const Ende& p, const Ende& q)
{
    return std::atan2(std::fabs(p.ux * q.uy - p.uy * q.ux), p.ux * q.ux + p.uy * q.uy);
}

// Two elements' ends: which end of each forms the junction (the nearest
// pair), the kink there (π minus the angle between the directions leaving
// it) and the gap between the two junction ends. The other ends are the far
// ends.
struct Verbindung {
    std::array<Ende, 2> e0, e1;
    int j0 = 0, j1 = 0;
    double knick = 0, luecke = HUGE_VAL;

    Verbindung(const std::array<Ende, 2>& erstes, const std::array<Ende, 2>& zweites)
        : e0(erstes), e1(zweites)
    {
        for (int p = 0; p < 2; ++p)
            for (int q = 0; q < 2; ++q) {
                const double d = abstand(e0[p].x, e0[p].y, e1[q].x, e1[q].y);
                if (d < luecke) {
                    luecke = d;
                    j0 = p;
                    j1 = q;
                    knick = 3.141592653589793 - zwischen(e0[p], e1[q]);
                }
            }
    }
    const Ende& fern0() const { return e0[1 - j0]; }
    const Ende& fern1() const { return e1[1 - j1]; }
};

// The kink left between two elements (a line and an arc, or two arcs) at
// their nearest pair of end points.
inline double restknick(const Satz& neu)
{
    std::vector<std::array<Ende, 2>> e;
    for (const Linie& l : neu.linien)
        e.push_back(enden(l));
    for (const Bogen& b : neu.boegen)
        e.push_back(enden(b));
    return Verbindung(e.at(0), e.at(1)).knick;
}

// What a rework promises at the far ends, measured from the old and the new
// junction: the largest distance between an old far end and the new one,
// and the largest angle between the directions leaving them.
struct Fernenden {
    double versatz = 0, drehung = 0;
};

inline Fernenden fernenden(const Verbindung& alt, const Verbindung& neu)
{
    Fernenden f;
    for (int k = 0; k < 2; ++k) {
        const Ende& a = k == 0 ? alt.fern0() : alt.fern1();
        const Ende& n = k == 0 ? neu.fern0() : neu.fern1();
        f.versatz = std::max(f.versatz, abstand(a.x, a.y, n.x, n.y));
        f.drehung = std::max(f.drehung, zwischen(a, n));
    }
    return f;
}

// ---- Seeded junctions ----------------------------------------------------

// The arc that meets point (jx, jy) with its start (amanfang) or end and
// leaves it in direction w along the arc.
inline Bogen bogenan(double jx, double jy, double w, bool amanfang, double r, double sweep)
{
    // Centre to the left of the run for a counter-clockwise start, to the
    // right when the arc is left through its end (running clockwise).
    const double seite = amanfang ? 1.5707963267948966 : -1.5707963267948966;
    const double cx = jx + r * std::cos(w + seite), cy = jy + r * std::sin(w + seite);
    const double wj = winkelx(cx, cy, jx, jy);
    double wf = amanfang ? wj + sweep : wj - sweep;
    wf = std::fmod(wf + 2 * zweipi, 2 * 3.141592653589793);
    return amanfang ? Bogen{cx, cy, r, wj, wf} : Bogen{cx, cy, r, wf, wj};
}

struct Zufall {
    std::mt19937_64 zahl;
    explicit Zufall(unsigned long long saat) : zahl(saat) {}
    double gleich(double a, double b) { return std::uniform_real_distribution<double>(a, b)(zahl); }
    double log(double a, double b) { return std::exp(gleich(std::log(a), std::log(b))); }
    bool muenze() { return gleich(0, 1) < 0.5; }
};

// Lengths 0.5 … 50 (an arc at most 0.999 of its half circle), radii 1 … 500
// and kinks 0.001 … 0.4 (both spread evenly on a log scale).
struct Streuung {
    double kinkmin = 0.001, kinkmax = 0.4;
};

struct LinienBogenFall {
    Bogen b;
    Linie l;
    double kink, laengste;
    // 1 … 4: arc start–line start, arc start–line end, arc end–line start,
    // arc end–line end.
    int art;
};

inline LinienBogenFall linienbogenfall(Zufall& z, int art, Streuung s = {})
{
    const double r = z.log(1, 500);
    const double lb = z.gleich(0.5, std::min(50.0, 0.999 * 3.141592653589793 * r));
    const double ll = z.gleich(0.5, 50), kink = z.log(s.kinkmin, s.kinkmax);
    const double jx = z.gleich(-100, 100), jy = z.gleich(-100, 100), w = z.gleich(0, zweipi);
    const bool amanfang = art <= 2, linienende = art == 2 || art == 4;
    const Bogen b = bogenan(jx, jy, w, amanfang, r, lb / r);
    double sx, sy;
    (amanfang ? anfang : ende)(b, sx, sy);
    // The line leaves the junction against the arc, turned by the kink.
    const double wl = w + 3.141592653589793 + (z.muenze() ? kink : -kink);
    const double ox = sx + ll * std::cos(wl), oy = sy + ll * std::sin(wl);
    const Linie l = linienende ? Linie{ox, oy, sx, sy} : Linie{sx, sy, ox, oy};
    return {b, l, kink, std::max(lb, ll), art};
}

struct BogenBogenFall {
    Bogen a, b;
    double kink, laengste;
    int betrag;  // 1 A's end at B's start, 2 A's start at B's end, 3 starts, 4 ends
};

inline BogenBogenFall bogenbogenfall(Zufall& z, int betrag, Streuung s = {})
{
    double r[2], len[2];
    for (int k = 0; k < 2; ++k) {
        r[k] = z.log(1, 500);
        len[k] = z.gleich(0.5, std::min(50.0, 0.999 * 3.141592653589793 * r[k]));
    }
    const double kink = z.log(s.kinkmin, s.kinkmax);
    const double jx = z.gleich(-100, 100), jy = z.gleich(-100, 100), w = z.gleich(0, zweipi);
    const bool aanf = betrag == 2 || betrag == 3, banf = betrag == 1 || betrag == 3;
    const Bogen a = bogenan(jx, jy, w + 3.141592653589793, aanf, r[0], len[0] / r[0]);
    const Bogen b = bogenan(jx, jy, w + (z.muenze() ? kink : -kink), banf, r[1], len[1] / r[1]);
    return {a, b, kink, std::max(len[0], len[1]), betrag};
}

// ---- The callers ---------------------------------------------------------

struct Ausgang {
    bool bearbeitet = false;  // the caller handed the junction to the routines
    bool angenommen = false;
    int versuch = 0;          // 1 or 2: the try that was accepted
    int typ = 0;
    Satz alt, neu;
};

// The line/arc smoothing of one junction.
inline Ausgang linienbogen(const LinienBogenFall& f)
{
    Ausgang a;
    a.alt = {{f.l}, {f.b}};
    Bogen b = f.b;
    Linie l = f.l;
    I flag = 0;
    double kink = 0;
    getkl2(&b.cx, &b.cy, &b.r, &b.a1, &b.a2, &l.x1, &l.y1, &l.x2, &l.y2, &flag, &kink);
    if (flag != 1 || !(1.74e-05 < kink && kink <= 0.4))
        return a;
    a.bearbeitet = true;
    I bad = 0;
    kliner(&b.cx, &b.cy, &b.r, &b.a1, &b.a2, &l.x1, &l.y1, &l.x2, &l.y2, &bad);
    if (bad == 0 && linienbogenannahme(b, l, f.b, f.l)) {
        a.angenommen = true;
        a.versuch = 1;
        a.neu = {{l}, {b}};
    }
    return a;
}

using Runde = void(double*, double*, double*, double*, double*, double*, double*, double*,
                   double*, double*, I*, I*);

// The arc/arc smoothing of one junction: first and second try.
inline Ausgang bogenbogen(const BogenBogenFall& f)
{
    Ausgang aus;
    aus.alt = {{}, {f.a, f.b}};
    Bogen a = f.a, b = f.b;
    I typ = 0;
    double kink = 0;
    gettyp2(&a.cx, &a.cy, &a.r, &a.a1, &a.a2, &b.cx, &b.cy, &b.r, &b.a1, &b.a2, &typ, &kink);
    aus.typ = typ;
    if (typ == 0 || kink < 0.01 * 3.14159265358979 / 180)
        return aus;
    Runde *erst, *zweit;
    switch (std::abs(typ)) {
    case 1:
    case 2:
        erst = runde2b;
        zweit = runde1b;
        break;
    case 3:
        erst = runde3bc;
        zweit = runde3b;
        break;
    case 4:
        erst = runde4bc;
        zweit = runde4b;
        break;
    default:
        return aus;
    }
    aus.bearbeitet = true;
    I err = 0;
    int versuch = 1;
    for (Runde* routine : {erst, zweit}) {
        a = f.a;
        b = f.b;
        const I typvorher = typ;
        routine(&a.cx, &a.cy, &a.r, &a.a1, &a.a2, &b.cx, &b.cy, &b.r, &b.a1, &b.a2, &err, &typ);
        if (typ != typvorher)
            return aus;
        if (err == 0 && boegenannahme(a, b, f.a, f.b, typ)) {
            aus.angenommen = true;
            aus.versuch = versuch;
            aus.neu = {{}, {a, b}};
            return aus;
        }
        ++versuch;
    }
    return aus;
}

}  // namespace pruefstand
