#include "workbench/reduction/urzeichnung.h"

#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>

double stueckwinkel(const Stueck& s)
{
    if (s.a1 < s.a2)
        return s.a2 - s.a1;
    if (s.a1 > s.a2)
        return volldrehung - s.a1 + s.a2;
    return volldrehung;
}

namespace {

// Rounding of coordinates of this size, with room.
double rundung(double a, double b, double c, double d)
{
    return 1e-9 * (1 + std::fmax(std::fmax(std::fabs(a), std::fabs(b)),
                                 std::fmax(std::fabs(c), std::fabs(d))));
}

}  // namespace

Stueck linienstueck(double x1, double y1, double x2, double y2)
{
    Stueck s;
    s.x1 = x1, s.y1 = y1, s.x2 = x2, s.y2 = y2;
    return s;
}

Stueck bogenstueck(double cx, double cy, double r, double a1, double a2)
{
    Stueck s;
    s.bogen = true;
    s.cx = cx, s.cy = cy, s.r = r, s.a1 = a1, s.a2 = a2;
    return s;
}

Stueck tabellenlinie(std::int32_t i)
{
    return linienstueck(linx1[i], liny1[i], linx2[i], liny2[i]);
}

Stueck tabellenbogen(std::int32_t j)
{
    return bogenstueck(bogcx[j], bogcy[j], bogr[j], boga1[j] * gradinrad, boga2[j] * gradinrad);
}

void stueckpunkt(const Stueck& s, double t, double& x, double& y)
{
    if (!s.bogen) {
        x = s.x1 + t * (s.x2 - s.x1);
        y = s.y1 + t * (s.y2 - s.y1);
        return;
    }
    const double w = s.a1 + t * stueckwinkel(s);
    x = s.cx + s.r * std::cos(w);
    y = s.cy + s.r * std::sin(w);
}

double stuecklaenge(const Stueck& s)
{
    return s.bogen ? s.r * stueckwinkel(s) : std::hypot(s.x2 - s.x1, s.y2 - s.y1);
}

double stueckabstand(const Stueck& s, double x, double y)
{
    if (!s.bogen) {
        const double dx = s.x2 - s.x1, dy = s.y2 - s.y1, l2 = dx * dx + dy * dy;
        double t = l2 > 0 ? ((x - s.x1) * dx + (y - s.y1) * dy) / l2 : 0;
        t = std::fmax(0.0, std::fmin(1.0, t));
        return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
    }
    double ax, ay, bx, by;
    stueckpunkt(s, 0, ax, ay);
    stueckpunkt(s, 1, bx, by);
    double d = std::fmin(std::hypot(x - ax, y - ay), std::hypot(x - bx, y - by));
    double w = std::fmod(std::atan2(y - s.cy, x - s.cx) - s.a1, volldrehung);
    if (w < 0)
        w += volldrehung;
    if (w <= stueckwinkel(s))
        d = std::fmin(d, std::fabs(std::hypot(x - s.cx, y - s.cy) - s.r));
    return d;
}

void stueckkasten(const Stueck& s, double rand, double k[4])
{
    double ax, ay, bx, by;
    stueckpunkt(s, 0, ax, ay);
    stueckpunkt(s, 1, bx, by);
    k[0] = std::fmin(ax, bx), k[1] = std::fmin(ay, by);
    k[2] = std::fmax(ax, bx), k[3] = std::fmax(ay, by);
    if (s.bogen) {
        // The extreme points of the circle that lie within the span.
        const double sw = stueckwinkel(s);
        for (int q = 0; q < 4; ++q) {
            double w = std::fmod(q * (volldrehung / 4) - s.a1, volldrehung);
            if (w < 0)
                w += volldrehung;
            if (w <= sw) {
                const double x = s.cx + (q == 0 ? s.r : q == 2 ? -s.r : 0);
                const double y = s.cy + (q == 1 ? s.r : q == 3 ? -s.r : 0);
                k[0] = std::fmin(k[0], x), k[1] = std::fmin(k[1], y);
                k[2] = std::fmax(k[2], x), k[3] = std::fmax(k[3], y);
            }
        }
    }
    const double m = rand + rundung(k[0], k[1], k[2], k[3]) * (1 + (s.bogen ? s.r : 0));
    k[0] -= m, k[1] -= m, k[2] += m, k[3] += m;
}

// --- the check ---

double Urzeichnung::Alte::abstand(double x, double y) const
{
    double d = INFINITY;
    for (int k = 0; k < zahl; ++k)
        d = std::fmin(d, stueckabstand(stueck[k], x, y));
    return d;
}

Urzeichnung::Alte Urzeichnung::alte(const Ersatz& e)
{
    Alte l;
    for (int k = 0; k < e.altzahl; ++k)
        l.stueck[l.zahl++] = tabellenstueck(e.alt[k]);
    return l;
}

Urzeichnung::Urzeichnung(double t) : t_(t)
{
    linien_.reserve(std::size_t(anzlinien));
    for (std::int32_t i = 0; i < anzlinien; ++i)
        linien_.push_back({linx1[i], liny1[i], linx2[i], liny2[i]});
    boegen_.reserve(std::size_t(anzboegen));
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        const Stueck b = tabellenbogen(j);
        boegen_.push_back({b.cx, b.cy, b.r, b.a1, b.a2});
    }
    lberuehrt_.assign(linien_.size(), 0);
    bberuehrt_.assign(boegen_.size(), 0);
}

Stueck Urzeichnung::ur(std::int32_t id) const
{
    if (id % 2) {
        const auto& b = boegen_[std::size_t(id / 2)];
        return bogenstueck(b[0], b[1], b[2], b[3], b[4]);
    }
    const auto& l = linien_[std::size_t(id / 2)];
    return linienstueck(l[0], l[1], l[2], l[3]);
}

bool Urzeichnung::beruehrt(std::int32_t id) const
{
    const std::size_t k = std::size_t(id / 2);
    const std::vector<std::uint8_t>& v = id % 2 ? bberuehrt_ : lberuehrt_;
    return k >= v.size() || v[k] != 0;
}

void Urzeichnung::geaendert(std::int32_t id)
{
    const std::size_t k = std::size_t(id / 2);
    std::vector<std::uint8_t>& v = id % 2 ? bberuehrt_ : lberuehrt_;
    if (k < v.size())
        v[k] = 1;
    eingetragen(id);
}

namespace {

// Whether the halving of a part of length `len` settles every interval
// within the `uebrig` levels of halving left once its intervals are no
// longer than `frei`; takes the halvings that needs from `vorrat`.
bool abgezaehlt(double len, double frei, int uebrig, long& vorrat)
{
    if (!(frei > 0) || !std::isfinite(len))
        return false;
    for (int k = 1; k <= uebrig && k < 40; ++k)
        if (std::ldexp(len, -k) <= frei) {
            const long halbierungen = (1L << k) - 1;
            if (halbierungen > vorrat)
                return false;
            vorrat -= halbierungen;
            return true;
        }
    return false;
}

// Parts shorter than this many T are halved without asking for a bound:
// they settle in a few samples anyway.
constexpr double schrankenab = 4;

}  // namespace

// Every point of the piece within T: the samples' halving as described in
// the header. A part settled by its bound would have settled in no more
// halvings than counted for it; should the halvings left then run out, the
// piece is tried again without the bounds.
bool Urzeichnung::imband(const Stueck& s, Abstand d, const Schranke* oben) const
{
    const double laenge = stuecklaenge(s);
    long vorrat = stichproben;
    bool geschaetzt = false, erschoepft = false;
    auto wert = [&](double t) {
        double x, y;
        stueckpunkt(s, t, x, y);
        return d(x, y);
    };
    auto teil = [&](auto& selbst, double t0, double t1, double d0, double d1, int stufe) -> bool {
        if (!(d0 < t_ && d1 < t_))
            return false;
        const double len = laenge * (t1 - t0);
        if ((d0 + d1 + len) / 2 < t_)
            return true;
        if (oben && len > schrankenab * t_) {
            const double e = (*oben)(t0, t1);
            if (e < t_ && abgezaehlt(len, 2 * t_ * (1 - 1e-12) - 2 * e, tiefe - stufe, vorrat))
                return geschaetzt = true;
        }
        if (stufe == tiefe || --vorrat < 0)
            return !(erschoepft = true);
        const double tm = (t0 + t1) / 2, dm = wert(tm);
        return selbst(selbst, t0, tm, d0, dm, stufe + 1) && selbst(selbst, tm, t1, dm, d1, stufe + 1);
    };
    const bool gut = teil(teil, 0, 1, wert(0), wert(1), 0);
    if (!gut && geschaetzt && erschoepft)
        return imband(s, d);
    return gut;
}

// Every point of the original piece o that lay within T of the replaced
// elements lies within T after the rework. g is asked only near the replaced
// elements (elsewhere it is taken as T, which only makes the interval split
// further). With a bound e on g, a part settles once its intervals are no
// longer than 2 (T - e), or than 0.9 T - 2 e where an end lies 2 T or more
// from the replaced elements (the distance to them moves no faster than
// along the part), as imband has it.
bool Urzeichnung::gedeckt(const Alte& l, const Stueck& o, Abstand g, const Schranke* oben) const
{
    struct Wert {
        double r, g;  // to the replaced elements; to the drawing after
    };
    const double laenge = stuecklaenge(o);
    long vorrat = stichproben;
    bool geschaetzt = false, erschoepft = false;
    auto wert = [&](double t) {
        double x, y;
        stueckpunkt(o, t, x, y);
        const double r = l.abstand(x, y);
        return Wert{r, r < nahfaktor * t_ ? g(x, y) : t_};
    };
    auto teil = [&](auto& selbst, double t0, double t1, Wert a, Wert b, int stufe) -> bool {
        const double len = laenge * (t1 - t0);
        if ((a.r + b.r - len) / 2 >= t_)
            return true;  // no point of it within T of the replaced elements
        if (a.g < t_ && b.g < t_ && (a.g + b.g + len) / 2 < t_)
            return true;
        if ((a.r < t_ && a.g >= t_) || (b.r < t_ && b.g >= t_))
            return false;
        if (oben && len > schrankenab * t_) {
            const double e = (*oben)(t0, t1);
            if (e < t_ && abgezaehlt(len, 0.9 * t_ - 2 * e, tiefe - stufe, vorrat))
                return geschaetzt = true;
        }
        if (stufe == tiefe || --vorrat < 0)
            return !(erschoepft = true);
        const double tm = (t0 + t1) / 2;
        const Wert m = wert(tm);
        return selbst(selbst, t0, tm, a, m, stufe + 1) && selbst(selbst, tm, t1, m, b, stufe + 1);
    };
    const bool gut = teil(teil, 0, 1, wert(0), wert(1), 0);
    if (!gut && geschaetzt && erschoepft)
        return gedeckt(l, o, g);
    return gut;
}
