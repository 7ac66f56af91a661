/*
 * Gives reference versions of the segment-segment, segment-arc and arc-arc intersection routines.
 * They take std::array inputs and return their results instead of writing through pointers. Each
 * routine first rejects non-finite input, then sets a tolerance of 1e-10 times its largest input
 * magnitude and prunes candidates with bounding-box tests. Segment pairs try the four end points
 * against the other segment before looking for a proper crossing. Circles are intersected via the
 * common chord's foot point, and a segment via the foot of the perpendicular from the centre,
 * after which candidates are filtered by the arc spans and unflagged slots are written as zero.
 */
#pragma once
// The three routines as they were before their quick rejections, word for
// word (only renamed): the oracle of the identity tests.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace tosvartest::vorher {

struct P {
    double x, y;
};
inline P operator+(P a, P b) { return {a.x + b.x, a.y + b.y}; }
inline P operator-(P a, P b) { return {a.x - b.x, a.y - b.y}; }
inline P operator*(double f, P a) { return {f * a.x, f * a.y}; }
inline double skalar(P a, P b) { return a.x * b.x + a.y * b.y; }
inline double kreuz(P a, P b) { return a.x * b.y - a.y * b.x; }
inline double abstand(P a, P b) { return std::hypot(a.x - b.x, a.y - b.y); }
inline bool endlich(P p) { return std::isfinite(p.x) && std::isfinite(p.y); }

template <class... W>
inline bool alleendlich(W... werte)
{
    // Folds over all arguments, so a single NaN or infinity makes the result false.
    return (std::isfinite(werte) && ...);
}

template <class... W>
inline double toleranz(W... werte)
{
    double groesste = 0;
    ((groesste = std::max(groesste, std::fabs(werte))), ...);
    // The tolerance is relative to the largest magnitude. For example, inputs up to 1e6 give a
    // tolerance of 1e-4.
    return 1e-10 * groesste;
}

inline bool getrennt(double u1, double u2, double v1, double v2, double tol)
{
    // True when the ranges spanned by u1, u2 and by v1, v2, each in either order, are more than
    // tol apart.
    return std::max(u1, u2) + tol < std::min(v1, v2) || std::min(u1, u2) - tol > std::max(v1, v2);
}

inline double abstandzurstrecke(P p, P a, P b)
{
    const P d = b - a;
    const double l2 = skalar(d, d);
    if (l2 == 0)
        return abstand(p, a);
    // t is the projection parameter along a→b. Outside (0, 1) the nearest point is an end. Inside,
    // the distance is |cross| divided by the segment's length.
    const double t = skalar(p - a, d) / l2;
    if (t <= 0)
        return abstand(p, a);
    if (t >= 1)
        return abstand(p, b);
    return std::fabs(kreuz(d, p - a)) / std::sqrt(l2);
}

inline P inbeidekaesten(P p, P a1, P a2, P b1, P b2)
{
    // Clamps one coordinate into the overlap of both boxes on that axis, so that a rounded point
    // stays within both segments' extents. The coordinate is left unchanged when the ranges do not
    // overlap.
    auto ziehe = [](double w, double u1, double u2, double v1, double v2) {
        const double unten = std::max(std::min(u1, u2), std::min(v1, v2));
        const double oben = std::min(std::max(u1, u2), std::max(v1, v2));
        return unten <= oben ? std::clamp(w, unten, oben) : w;
    };
    return {ziehe(p.x, a1.x, a2.x, b1.x, b2.x), ziehe(p.y, a1.y, a2.y, b1.y, b2.y)};
}

inline bool gemeinsamerpunkt(const P& a1, const P& a2, const P& b1, const P& b2, P& s)
{
    if (!alleendlich(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y))
        return false;
    const double tol = toleranz(a1.x, a1.y, a2.x, a2.y, b1.x, b1.y, b2.x, b2.y);
    if (getrennt(a1.x, a2.x, b1.x, b2.x, tol) || getrennt(a1.y, a2.y, b1.y, b2.y, tol))
        return false;
    const struct {
        P p, von, bis;
    } enden[] = {{a1, b1, b2}, {a2, b1, b2}, {b1, a1, a2}, {b2, a1, a2}};
    for (const auto& e : enden)
        if (!getrennt(e.p.x, e.p.x, e.von.x, e.bis.x, tol) &&
            !getrennt(e.p.y, e.p.y, e.von.y, e.bis.y, tol) &&
            abstandzurstrecke(e.p, e.von, e.bis) <= tol) {
            s = inbeidekaesten(e.p, a1, a2, b1, b2);
            return true;
        }
    const double o1 = kreuz(a2 - a1, b1 - a1), o2 = kreuz(a2 - a1, b2 - a1);
    const double o3 = kreuz(b2 - b1, a1 - b1), o4 = kreuz(b2 - b1, a2 - b1);
    // The signs are tested strictly: a zero cross product means an end lies on the other line, a
    // case the end test above has already handled.
    const bool atrennt = (o1 > 0 && o2 < 0) || (o1 < 0 && o2 > 0);
    const bool btrennt = (o3 > 0 && o4 < 0) || (o3 < 0 && o4 > 0);
    if (!atrennt || !btrennt)
        return false;
    // o3 and o4 have opposite signs here, so t lies in (0, 1). For example, o3 = 2 and o4 = -6
    // give t = 0.25 along A.
    const double t = o3 / (o3 - o4);
    s = inbeidekaesten(a1 + t * (a2 - a1), a1, a2, b1, b2);
    // A point made non-finite by overflowing products is reported as not found.
    return endlich(s);
}

inline void lschnittpunktn(const std::array<double, 8>& q, double& xs, double& ys, std::int16_t& found)
{
    P s{0, 0};
    const bool ja = gemeinsamerpunkt({q[0], q[1]}, {q[2], q[3]}, {q[4], q[5]}, {q[6], q[7]}, s);
    // When nothing is found, both output coordinates are zero.
    xs = ja ? s.x : 0;
    ys = ja ? s.y : 0;
    found = ja ? 1 : 0;
}


inline P inkasten(P p, P a, P b)
{
    return {std::clamp(p.x, std::min(a.x, b.x), std::max(a.x, b.x)),
            std::clamp(p.y, std::min(a.y, b.y), std::max(a.y, b.y))};
}

inline constexpr double zweipi = 6.283185307179586;

struct Bogen {
    P mitte;
    double r, anfangswinkel, spanne;
    bool voll;
    double a1, a2;
};

inline double reduziert(double w)
{
    // fmod keeps the sign of w, so negative results are shifted up by one turn. A value that
    // rounds to exactly one turn, such as -1e-20 + zweipi, is mapped to 0.
    w = std::fmod(w, zweipi);
    if (w < 0)
        w += zweipi;
    return w < zweipi ? w : 0;
}

inline Bogen bogen(double cx, double cy, double r, double a1, double a2)
{
    Bogen b{};
    b.mitte = {cx, cy};
    b.r = r;
    b.anfangswinkel = reduziert(a1);
    // A difference of at least one turn marks a full circle. Otherwise the span is the
    // counter-clockwise difference, reduced; for example, a1 = 1.5π and a2 = 0.5π give a span of
    // π.
    b.voll = a2 - a1 >= zweipi;
    b.spanne = b.voll ? zweipi : reduziert(a2 - a1);
    b.a1 = a1;
    b.a2 = a2;
    return b;
}

inline bool aufbogen(const Bogen& b, P p, double tol)
{
    if (b.voll)
        return true;
    const double v = std::atan2(p.y - b.mitte.y, p.x - b.mitte.x);
    // A point is on the arc when its angle, measured counter-clockwise from the start, is within
    // the span. If not, it still counts when it lies within tol of either arc end, which absorbs
    // rounding at the ends.
    if (reduziert(v - b.anfangswinkel) <= b.spanne)
        return true;
    auto ende = [&](double w) {
        return P{b.mitte.x + b.r * std::cos(w), b.mitte.y + b.r * std::sin(w)};
    };
    return abstand(p, ende(b.a1)) <= tol || abstand(p, ende(b.a2)) <= tol;
}

inline bool kreispunkte(P c1, double r1, P c2, double r2, double tol, P& a, P& b)
{
    // If the circles' bounding squares are more than tol apart, there are no points, and this is
    // decided before any square root is taken.
    if (getrennt(c1.x - r1, c1.x + r1, c2.x - r2, c2.x + r2, tol) ||
        getrennt(c1.y - r1, c1.y + r1, c2.y - r2, c2.y + r2, tol))
        return false;
    const P dm = c2 - c1;
    const double d = std::hypot(dm.x, dm.y);
    // Written as !(d > tol), this also rejects a NaN distance. Concentric or nearly coincident
    // centres give no points.
    if (!(d > tol) || !std::isfinite(d))
        return false;
    const double aussen = r1 + r2, innen = std::fabs(r1 - r2);
    if (d > aussen + tol || d < innen - tol)
        return false;
    const P u = (1 / d) * dm;
    // On an external touch, the single point is the average of the two circles' points nearest
    // each other.
    if (std::fabs(d - aussen) <= tol) {
        a = b = 0.5 * ((c1 + r1 * u) + (c2 - r2 * u));
        return true;
    }
    // On an internal touch, both contact estimates lie on the side of the larger circle. seite
    // flips the direction when circle 2 is the larger one.
    if (std::fabs(d - innen) <= tol) {
        const double seite = r1 >= r2 ? 1 : -1;
        a = b = 0.5 * ((c1 + seite * r1 * u) + (c2 + seite * r2 * u));
        return true;
    }
    // fuss is the distance from c1 along u to the chord's midpoint. For example, r1 = r2 = 1 and d
    // = 1 give fuss = 0.5 and halb = √0.75.
    const double fuss = 0.5 * (d + (r1 - r2) * (r1 + r2) / d);
    const double halb = std::sqrt(std::fmax(0.0, (r1 - fuss) * (r1 + fuss)));
    const P m = c1 + fuss * u;
    // links is u turned a quarter turn counter-clockwise, so a lies right of the line c1→c2 and b
    // lies left of it.
    const P links{-u.y, u.x};
    a = m - halb * links;
    b = m + halb * links;
    return true;
}

inline int streckeundkreis(P p1, P p2, P c, double r, double tol, P& a, P& b)
{
    if (getrennt(p1.x, p2.x, c.x - r, c.x + r, tol) || getrennt(p1.y, p2.y, c.y - r, c.y + r, tol))
        return 0;
    const P d = p2 - p1;
    const double l = std::hypot(d.x, d.y);
    if (!std::isfinite(l))
        return 0;
    // For a zero-length segment, its one point goes to slot a, and is flagged only when it lies on
    // the circle within tol.
    if (l == 0) {
        a = p1;
        return std::fabs(abstand(p1, c) - r) <= tol ? 1 : 0;
    }
    const P u = (1 / l) * d;
    const P w = c - p1;
    const double fuss = skalar(w, u);
    // h is the perpendicular distance from the centre to the line. When h is within tol of r, the
    // line counts as tangent and both slots get the foot point.
    const double h = std::fabs(kreuz(u, w));
    if (h > r + tol)
        return 0;
    double ta = fuss, tb = fuss;
    if (h < r - tol) {
        const double halb = std::sqrt((r - h) * (r + h));
        ta = fuss - halb;
        tb = fuss + halb;
    }
    int n = 0;
    for (auto [t, q] : {std::pair{ta, &a}, std::pair{tb, &b}}) {
        // Candidates more than tol beyond the segment are dropped. The others are clamped into the
        // segment's box, and n records bit 1 for a and bit 2 for b.
        if (t < -tol || t > l + tol)
            continue;
        *q = inkasten(p1 + t * u, p1, p2);
        n |= q == &a ? 1 : 2;
    }
    return n;
}

// Both points and flags, as the routines write them.
struct Zwei {
    double xa, ya, xb, yb;
    std::int16_t fa, fb;
};

inline Zwei ergebnis(bool jaa, P a, bool jab, P b)
{
    return {jaa ? a.x : 0, jaa ? a.y : 0, jab ? b.x : 0, jab ? b.y : 0, std::int16_t(jaa),
            std::int16_t(jab)};
}

// Arc 1 (k[0..4]) and arc 2 (k[5..9]).
inline Zwei kschnittpunkt(const std::array<double, 10>& k)
{
    P a{0, 0}, b{0, 0};
    bool jaa = false, jab = false;
    // Non-finite input, or any radius that is not above zero, gives no points.
    if (alleendlich(k[0], k[1], k[2], k[3], k[4], k[5], k[6], k[7], k[8], k[9]) && k[2] > 0 &&
        k[7] > 0) {
        const double tol = toleranz(k[0], k[1], k[2], k[5], k[6], k[7]);
        if (kreispunkte({k[0], k[1]}, k[2], {k[5], k[6]}, k[7], tol, a, b)) {
            const Bogen b1 = bogen(k[0], k[1], k[2], k[3], k[4]);
            const Bogen b2 = bogen(k[5], k[6], k[7], k[8], k[9]);
            // A point counts only when it is finite and lies on both arcs.
            auto auf = [&](P p) { return endlich(p) && aufbogen(b1, p, tol) && aufbogen(b2, p, tol); };
            jaa = auf(a);
            jab = auf(b);
        }
    }
    return ergebnis(jaa, a, jab, b);
}

// Segment (e[0..3]) and arc (e[4..8]).
inline Zwei klschnittpunktneu(const std::array<double, 9>& e)
{
    P a{0, 0}, b{0, 0};
    bool jaa = false, jab = false;
    if (alleendlich(e[0], e[1], e[2], e[3], e[4], e[5], e[6], e[7], e[8]) && e[6] > 0) {
        const double tol = toleranz(e[0], e[1], e[2], e[3], e[4], e[5], e[6]);
        const int n = streckeundkreis({e[0], e[1]}, {e[2], e[3]}, {e[4], e[5]}, e[6], tol, a, b);
        if (n != 0) {
            const Bogen bg = bogen(e[4], e[5], e[6], e[7], e[8]);
            jaa = (n & 1) && endlich(a) && aufbogen(bg, a, tol);
            jab = (n & 2) && endlich(b) && aufbogen(bg, b, tol);
        }
    }
    return ergebnis(jaa, a, jab, b);
}

}  // namespace tosvartest::vorher
