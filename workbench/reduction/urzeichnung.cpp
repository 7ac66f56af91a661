#include "workbench/reduction/urzeichnung.h"

#include "workbench/model/gitter/kastengitter.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>

namespace {

// Samples one piece may take; a piece not settled by then is refused. Far
// beyond what a piece a million T long needs.
constexpr long stichproben = 1L << 21;
constexpr int tiefe = 64;  // halvings of one interval

// The original elements that a rework has to keep covered lie within this
// many T of the elements it replaces (only those within 1 T matter; the wider
// shortlist settles the others quickly).
constexpr double nahfaktor = 2;

double sweep(const Stueck& s)
{
    if (s.a1 < s.a2)
        return s.a2 - s.a1;
    if (s.a1 > s.a2)
        return volldrehung - s.a1 + s.a2;
    return volldrehung;
}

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
    const double w = s.a1 + t * sweep(s);
    x = s.cx + s.r * std::cos(w);
    y = s.cy + s.r * std::sin(w);
}

double stuecklaenge(const Stueck& s)
{
    return s.bogen ? s.r * sweep(s) : std::hypot(s.x2 - s.x1, s.y2 - s.y1);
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
    if (w <= sweep(s))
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
        const double sw = sweep(s);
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

struct Urzeichnung::Pruefung {
    Stueck alt[2];
    int altzahl = 0;

    double abstand(double x, double y) const
    {
        double d = INFINITY;
        for (int k = 0; k < altzahl; ++k)
            d = std::fmin(d, stueckabstand(alt[k], x, y));
        return d;
    }
};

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

// Distance to the original drawing, capped at T.
double Urzeichnung::urabstand(double x, double y) const
{
    const Stueck p = linienstueck(x, y, x, y);
    ids_.clear();
    urnah(p, t_, ids_);
    double d = t_;
    for (std::int32_t id : ids_)
        d = std::fmin(d, stueckabstand(ur(id), x, y));
    return d;
}

// Distance to the drawing as the rework would leave it, capped at T.
double Urzeichnung::nachher(const Ersatz& e, double x, double y) const
{
    auto ersetzt = [&](std::int32_t id) {
        return std::find(e.alt, e.alt + e.altzahl, id) != e.alt + e.altzahl;
    };
    double d = t_;
    for (int k = 0; k < e.neuzahl; ++k)
        d = std::fmin(d, stueckabstand(e.neu[k], x, y));
    const Stueck p = linienstueck(x, y, x, y);
    ids_.clear();
    urnah(p, t_, ids_);
    for (std::int32_t id : ids_)
        if (!beruehrt(id) && !ersetzt(id))
            d = std::fmin(d, stueckabstand(ur(id), x, y));
    ids_.clear();
    neunah(p, t_, ids_);
    for (std::int32_t id : ids_)
        if (beruehrt(id) && !ersetzt(id))
            d = std::fmin(d, stueckabstand(id % 2 ? tabellenbogen(id / 2) : tabellenlinie(id / 2),
                                           x, y));
    return d;
}

// Every point of the new piece within T of the original.
bool Urzeichnung::neuimband(const Stueck& s) const
{
    const double laenge = stuecklaenge(s);
    long vorrat = stichproben;
    auto wert = [&](double t) {
        double x, y;
        stueckpunkt(s, t, x, y);
        return urabstand(x, y);
    };
    auto teil = [&](auto& selbst, double t0, double t1, double d0, double d1, int stufe) -> bool {
        if (!(d0 < t_ && d1 < t_))
            return false;
        if ((d0 + d1 + laenge * (t1 - t0)) / 2 < t_)
            return true;
        if (stufe == tiefe || --vorrat < 0)
            return false;
        const double tm = (t0 + t1) / 2, dm = wert(tm);
        return selbst(selbst, t0, tm, d0, dm, stufe + 1) && selbst(selbst, tm, t1, dm, d1, stufe + 1);
    };
    return teil(teil, 0, 1, wert(0), wert(1), 0);
}

// Every point of the original piece o that lay within T of the replaced
// elements lies within T of the drawing after the rework. The distance to the
// drawing after is taken only near the replaced elements (elsewhere it is
// left at T, which only makes the interval split further).
bool Urzeichnung::urgedeckt(const Ersatz& e, const Pruefung& l, const Stueck& o) const
{
    struct Wert {
        double r, g;  // to the replaced elements; to the drawing after
    };
    const double laenge = stuecklaenge(o);
    long vorrat = stichproben;
    auto wert = [&](double t) {
        double x, y;
        stueckpunkt(o, t, x, y);
        const double r = l.abstand(x, y);
        return Wert{r, r < nahfaktor * t_ ? nachher(e, x, y) : t_};
    };
    auto teil = [&](auto& selbst, double t0, double t1, Wert a, Wert b, int stufe) -> bool {
        const double len = laenge * (t1 - t0);
        if ((a.r + b.r - len) / 2 >= t_)
            return true;  // no point of it within T of the replaced elements
        if (a.g < t_ && b.g < t_ && (a.g + b.g + len) / 2 < t_)
            return true;
        if ((a.r < t_ && a.g >= t_) || (b.r < t_ && b.g >= t_))
            return false;
        if (stufe == tiefe || --vorrat < 0)
            return false;
        const double tm = (t0 + t1) / 2;
        const Wert m = wert(tm);
        return selbst(selbst, t0, tm, a, m, stufe + 1) && selbst(selbst, tm, t1, m, b, stufe + 1);
    };
    return teil(teil, 0, 1, wert(0), wert(1), 0);
}

bool Urzeichnung::annehmen(const Ersatz& e)
{
    for (int k = 0; k < e.neuzahl; ++k)
        if (!neuimband(e.neu[k]))
            return false;
    Pruefung l;
    for (int k = 0; k < e.altzahl; ++k) {
        const std::int32_t id = e.alt[k];
        l.alt[l.altzahl++] = id % 2 ? tabellenbogen(id / 2) : tabellenlinie(id / 2);
    }
    // The original elements that may have relied on the replaced ones: those
    // rewritten before (or replaced now); one never rewritten covers itself.
    std::vector<std::int32_t> nahe;
    for (int k = 0; k < l.altzahl; ++k)
        urnah(l.alt[k], nahfaktor * t_, nahe);
    std::sort(nahe.begin(), nahe.end());
    nahe.erase(std::unique(nahe.begin(), nahe.end()), nahe.end());
    for (std::int32_t id : nahe) {
        const bool ersetzt = std::find(e.alt, e.alt + e.altzahl, id) != e.alt + e.altzahl;
        if ((beruehrt(id) || ersetzt) && !urgedeckt(e, l, ur(id)))
            return false;
    }
    return true;
}

// --- the grids ---

namespace {

// Calls f(box) for consecutive parts of the piece no longer than `zelle`
// (at most 65,536 of them), each box holding its part widened by `rand`.
template <class F>
void teilkaesten(const Stueck& s, double zelle, double rand, F&& f)
{
    const double laenge = stuecklaenge(s);
    double n = std::ceil(laenge / zelle);
    if (!(n >= 1))
        n = 1;
    const int teile = int(std::fmin(n, 65536.0));
    double px, py;
    stueckpunkt(s, 0, px, py);
    const double bogenteil = s.bogen ? sweep(s) / teile : 0;
    // An arc part lies within its sagitta of its chord.
    const double pfeil = s.bogen ? (bogenteil < halbdrehung ? s.r * (1 - std::cos(bogenteil / 2)) : s.r)
                                 : 0;
    for (int k = 1; k <= teile; ++k) {
        double qx, qy;
        stueckpunkt(s, double(k) / teile, qx, qy);
        double b[4] = {std::fmin(px, qx), std::fmin(py, qy), std::fmax(px, qx), std::fmax(py, qy)};
        const double m = rand + pfeil + rundung(b[0], b[1], b[2], b[3]) * (1 + (s.bogen ? s.r : 0));
        b[0] -= m, b[1] -= m, b[2] += m, b[3] += m;
        f(b);
        px = qx, py = qy;
    }
}

// The original elements in a box grid of about two cells per element, each
// entered by the boxes of its parts; the elements rewritten or appended since
// in a box grid of the same cells, which gets each new geometry added (an id
// may stay listed where it was; the check reads the tables).
class Urgitter : public Urzeichnung {
public:
    explicit Urgitter(double t) : Urzeichnung(t)
    {
        double k[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        const std::int32_t n = 2 * std::max(urlinien(), urboegen());
        for (std::int32_t id = 0; id < n; ++id)
            if (da(id)) {
                double b[4];
                stueckkasten(ur(id), 0, b);
                k[0] = std::fmin(k[0], b[0]), k[1] = std::fmin(k[1], b[1]);
                k[2] = std::fmax(k[2], b[2]), k[3] = std::fmax(k[3], b[3]);
            }
        const double anzahl = std::fmax(1.0, double(urlinien()) + double(urboegen()));
        double w = k[2] - k[0], h = k[3] - k[1];
        if (!(w >= 0 && h >= 0))
            w = h = 0;  // no elements
        x0_ = std::isfinite(k[0]) ? k[0] : 0;
        y0_ = std::isfinite(k[1]) ? k[1] : 0;
        zelle_ = std::fmax(2 * t, std::sqrt(std::fmax(w, 1e-9)) * std::sqrt(std::fmax(h, 1e-9)) *
                                      std::sqrt(0.5 / anzahl));
        zelle_ = std::fmax(zelle_, std::fmax(w, h) / 65536);
        if (!std::isfinite(zelle_) || !std::isfinite(w) || !std::isfinite(h))
            zelle_ = INFINITY;  // spreads beyond the doubles: one cell
        ur_ = Kastengitter(x0_, y0_, zelle_);
        neu_ = Kastengitter(x0_, y0_, zelle_);
        ur_.fuellen(n, [&](std::int32_t id, auto&& kasten) {
            if (da(id))
                teilkaesten(ur(id), zelle_, 0,
                            [&](const double b[4]) { kasten(b[0], b[1], b[2], b[3]); });
        });
    }

protected:
    void urnah(const Stueck& s, double rand, std::vector<std::int32_t>& v) const override
    {
        teilkaesten(s, zelle_, rand, [&](const double b[4]) {
            ur_.suche(b[0], b[1], b[2], b[3], [&](std::int32_t id) {
                v.push_back(id);
                return false;
            });
        });
    }
    void neunah(const Stueck& s, double rand, std::vector<std::int32_t>& v) const override
    {
        teilkaesten(s, zelle_, rand, [&](const double b[4]) {
            neu_.suche(b[0], b[1], b[2], b[3], [&](std::int32_t id) {
                v.push_back(id);
                return false;
            });
        });
    }
    void eingetragen(std::int32_t id) override
    {
        const Stueck s = id % 2 ? tabellenbogen(id / 2) : tabellenlinie(id / 2);
        teilkaesten(s, zelle_, 0, [&](const double b[4]) { neu_.einfuegen(id, b[0], b[1], b[2], b[3]); });
    }

private:
    bool da(std::int32_t id) const { return id % 2 ? id / 2 < urboegen() : id / 2 < urlinien(); }

    double x0_ = 0, y0_ = 0, zelle_ = 1;
    Kastengitter ur_, neu_;
};

}  // namespace

std::unique_ptr<Urzeichnung> urzeichnung(double t)
{
    return std::make_unique<Urgitter>(t);
}

