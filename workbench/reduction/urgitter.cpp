// The check against the drawing as it was, as the smoothing runs it: the
// answers of Urzeichnung::annehmen, found with few samples of the whole
// drawing. Three steps before any grid is asked, each of which can only
// show a rework good, never refuse it:
// - a new piece that lies on the original of an element it replaces (a line
//   trimmed on its carrier, an arc on its circle within its sweep) stays
//   within a known hair of it, which settles every interval of the halving;
// - otherwise its distance to those originals alone, which is never below
//   its distance to the whole original;
// - for the second rule, the distance to the new pieces (and to the element
//   itself where it was rewritten before), never below the distance to the
//   whole drawing after.
// Only what these leave open is sampled against the grids, and the grid of
// the whole original is built at the first such sample.
#include "workbench/model/gitter/kastengitter.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"
#include "workbench/reduction/urzeichnung.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Calls f(box) for consecutive parts of the piece no longer than `zelle`
// (at most 65,536 of them), each box holding its part widened by `rand`.
template <class F>
void teilkaesten(const Stueck& s, double zelle, double rand, F&& f)
{
    double n = std::ceil(stuecklaenge(s) / zelle);
    if (!(n >= 1))
        n = 1;
    const int teile = int(std::fmin(n, 65536.0));
    double px, py;
    stueckpunkt(s, 0, px, py);
    const double w = s.bogen ? stueckwinkel(s) : 0;
    for (int k = 1; k <= teile; ++k) {
        double qx, qy;
        stueckpunkt(s, double(k) / teile, qx, qy);
        const Stueck teil = s.bogen ? bogenstueck(s.cx, s.cy, s.r, s.a1 + w * (k - 1) / teile,
                                                  s.a1 + w * k / teile)
                                    : linienstueck(px, py, qx, qy);
        double b[4];
        stueckkasten(teil, rand, b);
        f(b);
        px = qx, py = qy;
    }
}

// How far the samples of piece s can lie from piece o at most, as
// stueckabstand measures them, when s lies on o: a line within the hair of
// its ends' distances to the line o (the distance to a segment is convex
// along a segment), an arc within the hair of the moves of centre and
// radius on the circle of o and within its sweep; infinite otherwise.
double aufstueck(const Stueck& s, const Stueck& o)
{
    if (s.bogen != o.bogen)
        return INFINITY;
    double d, m;
    if (!s.bogen) {
        d = std::fmax(stueckabstand(o, s.x1, s.y1), stueckabstand(o, s.x2, s.y2));
        m = std::fmax(std::fmax(std::fabs(s.x1), std::fabs(s.y1)),
                      std::fmax(std::fabs(s.x2), std::fabs(s.y2)));
        m = std::fmax(m, std::fmax(std::fmax(std::fabs(o.x1), std::fabs(o.y1)),
                                   std::fmax(std::fabs(o.x2), std::fabs(o.y2))));
    } else {
        // Where s begins and ends, in radians from the start of o.
        double anfang = std::fmod(s.a1 - o.a1, volldrehung);
        if (anfang < 0)
            anfang += volldrehung;
        const double weite = stueckwinkel(o);
        if (anfang > weite)
            anfang -= volldrehung;  // begins before o does
        const double ende = anfang + stueckwinkel(s);
        const double aussen = std::fmax(0.0, -anfang) + std::fmax(0.0, ende - weite) + 1e-12;
        if (!(aussen < 1e-6))
            return INFINITY;
        d = std::hypot(s.cx - o.cx, s.cy - o.cy) + std::fabs(s.r - o.r) + (s.r + o.r) * aussen;
        m = std::fmax(std::fmax(std::fabs(s.cx), std::fabs(s.cy)),
                      std::fmax(std::fabs(o.cx), std::fabs(o.cy))) +
            std::fmax(s.r, o.r);
    }
    const double e = d + 1e-12 * (1 + m);
    return std::isfinite(e) ? e : INFINITY;
}

// The part of the piece from t0 to t1, its ends where the samples put them.
Stueck teilstueck(const Stueck& s, double t0, double t1)
{
    if (s.bogen) {
        const double w = stueckwinkel(s);
        return bogenstueck(s.cx, s.cy, s.r, s.a1 + t0 * w, s.a1 + t1 * w);
    }
    Stueck u;
    stueckpunkt(s, t0, u.x1, u.y1);
    stueckpunkt(s, t1, u.x2, u.y2);
    return u;
}

bool endlich(const Stueck& s)
{
    return s.bogen ? std::isfinite(s.cx) && std::isfinite(s.cy) && std::isfinite(s.r) &&
                         std::isfinite(s.a1) && std::isfinite(s.a2)
                   : std::isfinite(s.x1) && std::isfinite(s.y1) && std::isfinite(s.x2) &&
                         std::isfinite(s.y2);
}

// The least of the bounds of aufstueck for the part of s from t0 to t1 on
// each of the pieces.
double aufeinem(const Stueck& s, double t0, double t1, const std::vector<Stueck>& auf)
{
    const Stueck u = teilstueck(s, t0, t1);
    double e = INFINITY;
    for (const Stueck& q : auf)
        e = std::fmin(e, aufstueck(u, q));
    return e;
}

// Whether the piece may come within m of the box k (pieces that are not
// finite may); a few extra pieces are harmless.
bool nahbeikasten(const Stueck& s, const double k[4], double m)
{
    if (!endlich(s))
        return true;
    double b[4];
    stueckkasten(s, m, b);
    if (b[0] > k[2] || k[0] > b[2] || b[1] > k[3] || k[1] > b[3])
        return false;
    const double gross = std::fmax(std::fmax(std::fmax(std::fabs(k[0]), std::fabs(k[1])),
                                             std::fmax(std::fabs(k[2]), std::fabs(k[3]))),
                                   std::fmax(std::fmax(std::fabs(b[0]), std::fabs(b[1])),
                                             std::fmax(std::fabs(b[2]), std::fabs(b[3]))));
    const double rand = m + 1e-9 * (1 + gross);
    const double xa = k[0] - rand, ya = k[1] - rand, xb = k[2] + rand, yb = k[3] + rand;
    if (s.bogen) {
        // The circle passes between the nearest and the farthest point of the box.
        const double nx = std::clamp(s.cx, xa, xb) - s.cx, ny = std::clamp(s.cy, ya, yb) - s.cy;
        const double fx = std::fmax(std::fabs(xa - s.cx), std::fabs(xb - s.cx));
        const double fy = std::fmax(std::fabs(ya - s.cy), std::fabs(yb - s.cy));
        const double zu = 1e-9 * (1 + s.r);
        return std::hypot(nx, ny) <= s.r + zu && std::hypot(fx, fy) >= s.r - zu;
    }
    // The segment clipped to the box (Liang and Barsky).
    double t0 = 0, t1 = 1;
    const double dx = s.x2 - s.x1, dy = s.y2 - s.y1;
    const double p[4] = {-dx, dx, -dy, dy}, q[4] = {s.x1 - xa, xb - s.x1, s.y1 - ya, yb - s.y1};
    for (int i = 0; i < 4; ++i) {
        if (p[i] == 0) {
            if (q[i] < 0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0)
            t0 = std::fmax(t0, r);
        else
            t1 = std::fmin(t1, r);
    }
    return t0 <= t1 + 1e-9;
}

// Calls v.push_back(id) for the entries of g near the piece.
void nahin(const Kastengitter& g, const Stueck& s, double zelle, double rand,
           std::vector<std::int32_t>& v)
{
    teilkaesten(s, zelle, rand, [&](const double b[4]) {
        g.suche(b[0], b[1], b[2], b[3], [&](std::int32_t id) {
            v.push_back(id);
            return false;
        });
    });
}

// A box grid of the elements a run touches, which come one by one: fine
// cells while they are few, coarser (every element entered anew) once their
// parts outgrow about twice the elements plus a million, so the grid stays
// within a bound however long the touched elements are.
class Wachsgitter {
public:
    Wachsgitter() = default;
    Wachsgitter(double x0, double y0, double zelle, std::int32_t ids)
        : x0_(x0), y0_(y0), zelle_(zelle), g_(x0, y0, zelle), drin_(std::size_t(ids), 0)
    {
    }

    // Enters element id as stueck(id) gives it; an id entered before keeps
    // its old parts too.
    template <class S>
    void dazu(std::int32_t id, S&& stueck)
    {
        if (std::size_t(id) >= drin_.size())
            drin_.resize(std::size_t(id) + 1, 0);
        if (!drin_[std::size_t(id)]) {
            drin_[std::size_t(id)] = 1;
            ids_.push_back(id);
        }
        eintragen(id, stueck(id));
        if (teile_ > 2 * double(ids_.size()) + 1048576) {
            // Cells for about one part per element beside the parts of the
            // elements' length.
            zelle_ = std::fmax(2 * zelle_, laenge_ / (double(ids_.size()) + 1048576));
            g_ = Kastengitter(x0_, y0_, zelle_);
            teile_ = laenge_ = 0;
            for (std::int32_t k : ids_)
                eintragen(k, stueck(k));
        }
    }
    void nah(const Stueck& s, double rand, std::vector<std::int32_t>& v) const
    {
        nahin(g_, s, zelle_, rand, v);
    }
    template <class F>
    void suche(const double k[4], F&& f) const
    {
        g_.suche(k[0], k[1], k[2], k[3], f);
    }

private:
    void eintragen(std::int32_t id, const Stueck& s)
    {
        const double l = stuecklaenge(s);
        if (std::isfinite(l))
            laenge_ += l;
        teilkaesten(s, zelle_, 0, [&](const double b[4]) {
            ++teile_;
            g_.einfuegen(id, b[0], b[1], b[2], b[3]);
        });
    }

    double x0_ = 0, y0_ = 0, zelle_ = 1;
    Kastengitter g_;
    std::vector<std::uint8_t> drin_;  // by id
    std::vector<std::int32_t> ids_;
    double teile_ = 0, laenge_ = 0;
};


// The elements touched since the start (as they stand) and the originals of
// those, in growing grids that start from cells sized from the count and
// spread of the original elements. The originals near a box are found by a
// look at every original while such questions are few, then in a box grid
// built for them, its cells sized also from the elements' whole length, so
// that it takes about two entries per element at most however long they are.
class Urgitter : public Urzeichnung {
public:
    explicit Urgitter(double t) : Urzeichnung(t)
    {
        double k[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
        double summe = 0;  // of the widths and heights, the cells lines pass
        boegenkaesten_.resize(std::size_t(urboegen()));
        for (std::int32_t id = 0; id < ids(); ++id)
            if (da(id)) {
                const Stueck s = ur(id);
                double b[4];
                stueckkasten(s, 0, b);
                if (s.bogen)
                    std::copy(b, b + 4, boegenkaesten_[std::size_t(id / 2)].begin());
                k[0] = std::fmin(k[0], b[0]), k[1] = std::fmin(k[1], b[1]);
                k[2] = std::fmax(k[2], b[2]), k[3] = std::fmax(k[3], b[3]);
                const double l = s.bogen ? stuecklaenge(s) : (b[2] - b[0]) + (b[3] - b[1]);
                if (std::isfinite(l))
                    summe += l;
            }
        const double anzahl = std::fmax(1.0, double(urlinien()) + double(urboegen()));
        double w = k[2] - k[0], h = k[3] - k[1];
        if (!(w >= 0 && h >= 0))
            w = h = 0;  // no elements
        const double x0 = std::isfinite(k[0]) ? k[0] : 0;
        const double y0 = std::isfinite(k[1]) ? k[1] : 0;
        double fein = std::fmax(2 * t, std::sqrt(std::fmax(w, 1e-9)) * std::sqrt(std::fmax(h, 1e-9)) *
                                           std::sqrt(0.5 / anzahl));
        fein = std::fmax(fein, std::fmax(w, h) / 65536);
        zelle_ = std::fmax(fein, summe / (anzahl + 1048576));
        if (!std::isfinite(zelle_) || !std::isfinite(w) || !std::isfinite(h))
            fein = zelle_ = INFINITY;  // spreads beyond the doubles: one cell
        ur_ = Kastengitter(x0, y0, zelle_);
        neu_ = Wachsgitter(x0, y0, fein, ids());
        urneu_ = Wachsgitter(x0, y0, fein, ids());
    }

    bool annehmen(const Ersatz& e) override;

protected:
    void eingetragen(std::int32_t id) override
    {
        neu_.dazu(id, tabellenstueck);
        if (da(id))
            urneu_.dazu(id, [&](std::int32_t k) { return ur(k); });
    }

private:
    std::int32_t ids() const { return 2 * std::max(urlinien(), urboegen()); }
    // Appends the originals that `wahl(id)` takes among those that may come
    // within T of the box k: every sample in k measured against them alone
    // gives what it gives measured against the whole original.
    template <class W>
    void urbei(const double k[4], W&& wahl, std::vector<Stueck>& v)
    {
        auto nimm = [&](std::int32_t id) {
            if (wahl(id)) {
                const Stueck o = ur(id);
                if (nahbeikasten(o, k, t_))
                    v.push_back(o);
            }
            return false;
        };
        const double m = 1.01 * t_;
        const double q[4] = {k[0] - m, k[1] - m, k[2] + m, k[3] + m};
        if (++gefragt_ > ohnegitter) {
            gitter().suche(q[0], q[1], q[2], q[3], nimm);
            return;
        }
        // Boxes first: what misses the widened box cannot come within T.
        auto trifft = [&](double xa, double ya, double xb, double yb) {
            return !(xb < q[0] || xa > q[2] || yb < q[1] || ya > q[3]);
        };
        for (std::int32_t i = 0; i < urlinien(); ++i) {
            const auto& l = urlinie(i);
            if (!std::isfinite(l[0] + l[1] + l[2] + l[3]) ||
                trifft(std::fmin(l[0], l[2]), std::fmin(l[1], l[3]), std::fmax(l[0], l[2]),
                       std::fmax(l[1], l[3])))
                nimm(linienid(i));
        }
        for (std::int32_t j = 0; j < urboegen(); ++j) {
            const auto& b = boegenkaesten_[std::size_t(j)];
            if (!std::isfinite(b[0] + b[1] + b[2] + b[3]) || trifft(b[0], b[1], b[2], b[3]))
                nimm(bogenid(j));
        }
    }
    // Lines along their path (widened by a hair for the rounding), arcs by
    // their parts.
    const Kastengitter& gitter()
    {
        if (!gebaut_) {
            ur_.fuellen(ids(), [&](std::int32_t id, auto&& eintrag) {
                if (!da(id))
                    return;
                if (id % 2 == 0) {
                    const auto& l = urlinie(id / 2);
                    const double haar = 1e-9 * (1 + std::fmax(std::fmax(std::fabs(l[0]), std::fabs(l[1])),
                                                              std::fmax(std::fabs(l[2]), std::fabs(l[3]))));
                    eintrag(Strecke{l[0], l[1], l[2], l[3]}, haar);
                    return;
                }
                teilkaesten(ur(id), zelle_, 0, [&](const double b[4]) { eintrag(b[0], b[1], b[2], b[3]); });
            });
            gebaut_ = true;
        }
        return ur_;
    }
    static void einmal(std::vector<std::int32_t>& v)
    {
        std::sort(v.begin(), v.end());
        v.erase(std::unique(v.begin(), v.end()), v.end());
    }

    // Questions for originals near a box answered by a look at all of them
    // before the grid is built: about what building it costs.
    static constexpr long ohnegitter = 256;
    long gefragt_ = 0;
    double zelle_ = 1;
    Kastengitter ur_;
    bool gebaut_ = false;
    std::vector<std::array<double, 4>> boegenkaesten_;
    Wachsgitter neu_, urneu_;
};

bool Urgitter::annehmen(const Ersatz& e)
{
    const Alte l = alte(e);
    bool alleendlich = true;  // the bounds hold for finite pieces only
    for (int k = 0; k < e.neuzahl; ++k)
        alleendlich = alleendlich && endlich(e.neu[k]);
    for (int k = 0; k < l.zahl; ++k)
        alleendlich = alleendlich && endlich(l.stueck[k]);

    // First rule. The originals of the elements replaced now, and of those
    // rewritten before near the rework: the part of the original a rework
    // mostly stays near.
    std::vector<std::int32_t> nahe;
    for (int k = 0; k < e.altzahl; ++k)
        if (da(e.alt[k]))
            nahe.push_back(e.alt[k]);
    for (int k = 0; k < e.neuzahl; ++k)
        urneu_.nah(e.neu[k], t_, nahe);
    einmal(nahe);
    std::vector<Stueck> teil;
    for (std::int32_t id : nahe)
        teil.push_back(ur(id));
    auto zumteil = [&](double x, double y) {
        double d = t_;
        for (const Stueck& o : teil)
            d = std::fmin(d, stueckabstand(o, x, y));
        return d;
    };
    std::vector<Stueck> alle;  // of the whole drawing, near one piece
    auto zualle = [&](double x, double y) {
        double d = t_;
        for (const Stueck& o : alle)
            d = std::fmin(d, stueckabstand(o, x, y));
        return d;
    };
    for (int k = 0; k < e.neuzahl; ++k) {
        const Stueck& s = e.neu[k];
        auto auf = [&](double t0, double t1) { return aufeinem(s, t0, t1, teil); };
        const Schranke schranke(auf);
        const Schranke* oben = alleendlich ? &schranke : nullptr;
        if (imband(s, zumteil, oben))
            continue;
        double b[4];
        stueckkasten(s, 0, b);
        alle.clear();
        urbei(b, [](std::int32_t) { return true; }, alle);
        if (!imband(s, zualle, oben))
            return false;
    }

    // Second rule. The originals to keep covered: those rewritten before
    // that lie near the replaced elements, and the replaced ones not
    // rewritten before (which lie where they stand); an original never
    // rewritten and not replaced now covers itself.
    nahe.clear();
    for (int k = 0; k < l.zahl; ++k)
        urneu_.nah(l.stueck[k], nahfaktor * t_, nahe);
    for (int k = 0; k < e.altzahl; ++k)
        if (da(e.alt[k]) && !beruehrt(e.alt[k]))
            nahe.push_back(e.alt[k]);
    einmal(nahe);
    // The drawing after the rework but for the originals never rewritten:
    // the new pieces and the elements rewritten or appended before, as they
    // stand, near the replaced ones (g is asked within 2 T of them).
    std::vector<std::int32_t> jetzt;
    for (int k = 0; k < l.zahl; ++k)
        neu_.nah(l.stueck[k], (nahfaktor + 1) * t_, jetzt);
    einmal(jetzt);
    teil.assign(e.neu, e.neu + e.neuzahl);
    for (std::int32_t id : jetzt)
        if (!ersetzt(e, id))
            teil.push_back(tabellenstueck(id));
    // g is asked where o comes within 2 T of the replaced elements.
    double umher[4] = {INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (int k = 0; k < l.zahl; ++k) {
        double b[4];
        stueckkasten(l.stueck[k], nahfaktor * t_, b);
        umher[0] = std::fmin(umher[0], b[0]), umher[1] = std::fmin(umher[1], b[1]);
        umher[2] = std::fmax(umher[2], b[2]), umher[3] = std::fmax(umher[3], b[3]);
    }
    for (std::int32_t id : nahe) {
        const Stueck o = ur(id);
        auto auf = [&](double t0, double t1) { return aufeinem(o, t0, t1, teil); };
        const Schranke schranke(auf);
        const Schranke* oben = alleendlich && endlich(o) ? &schranke : nullptr;
        if (gedeckt(l, o, zumteil, oben))
            continue;
        // The whole drawing after the rework near where g is asked: the new
        // pieces, the originals never rewritten and not replaced, and the
        // elements rewritten or appended before as they stand.
        double b[4];
        stueckkasten(o, 0, b);
        b[0] = std::fmax(b[0], umher[0]), b[1] = std::fmax(b[1], umher[1]);
        b[2] = std::fmin(b[2], umher[2]), b[3] = std::fmin(b[3], umher[3]);
        alle.assign(e.neu, e.neu + e.neuzahl);
        if (!(b[0] <= b[2] && b[1] <= b[3])) {
            b[0] = b[2] = umher[0], b[1] = b[3] = umher[1];  // finite boxes only
        }
        urbei(b, [&](std::int32_t k) { return !beruehrt(k) && !ersetzt(e, k); }, alle);
        const double m = 1.01 * t_;
        const double w[4] = {b[0] - m, b[1] - m, b[2] + m, b[3] + m};
        neu_.suche(w, [&](std::int32_t k) {
            if (beruehrt(k) && !ersetzt(e, k)) {
                const Stueck q = tabellenstueck(k);
                if (nahbeikasten(q, b, t_))
                    alle.push_back(q);
            }
            return false;
        });
        if (!gedeckt(l, o, zualle, oben))
            return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<Urzeichnung> urzeichnung(double t)
{
    return std::make_unique<Urgitter>(t);
}
