// Exploding one entity one level: polylines into lines and arcs from their
// bulges, inserts into their block's entities placed by the insert (array
// cells, scale, rotation, base point, mirroring), ellipses and splines into
// short lines.
#include "loader/cadinnen.h"
#include "loader/winkel.h"

#include <algorithm>
#include <cmath>

namespace cadschicht {

namespace {

struct Ausgabe {
    const Objekt& vorlage;  // layer and visibility of the children
    std::vector<Objekt>& kinder;

    // A line entity, kept whatever its length: one out of a block is
    // written like one of the model space.
    void strecke(Punkt p, Punkt q) const
    {
        Objekt o;
        o.typ = Typ::linie;
        o.ebene = vorlage.ebene;
        o.unsichtbar = vorlage.unsichtbar;
        o.w[0] = p.x;
        o.w[1] = p.y;
        o.w[2] = q.x;
        o.w[3] = q.y;
        kinder.push_back(o);
    }

    // A chord or segment that the explode makes: none where the points meet.
    void linie(Punkt p, Punkt q) const
    {
        if (p.x != q.x || p.y != q.y)
            strecke(p, q);
    }

    void bogen(double cx, double cy, double r, double start, double sweep) const
    {
        Objekt o;
        o.typ = Typ::bogen;
        o.ebene = vorlage.ebene;
        o.unsichtbar = vorlage.unsichtbar;
        o.w[0] = cx;
        o.w[1] = cy;
        o.w[2] = r;
        o.w[3] = start;
        o.w[4] = sweep;
        kinder.push_back(o);
    }

    void zug(const std::vector<Punkt>& punkte, const Abbildung& m) const
    {
        for (std::size_t i = 1; i < punkte.size(); ++i)
            linie(m.an(punkte[i - 1]), m.an(punkte[i]));
    }
};

// Signed sweep in degrees of a bulge (tangent of a quarter of the sweep).
double wulstwinkel(double wulst)
{
    if (std::fabs(wulst) == 1)
        return wulst * 180;
    return 4 * std::atan(wulst) * winkel::grad;
}

int segmente(double grade, int qualitaet)
{
    const double n = std::ceil(std::fabs(grade) / 360 * 2 * qualitaet);
    return !(n >= 1) ? 1 : n > 100000 ? 100000 : static_cast<int>(n);
}

// Points of an arc given by centre, radius, start and signed sweep (degrees;
// sweep 0: the whole circle).
std::vector<Punkt> bogenpunkte(const double* w, int qualitaet)
{
    const double sweep = w[4] == 0 ? 360 : w[4];
    const int n = segmente(sweep, qualitaet);
    std::vector<Punkt> p;
    p.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = (w[3] + sweep * i / n) * winkel::rad;
        p.push_back({w[0] + w[2] * std::cos(t), w[1] + w[2] * std::sin(t)});
    }
    if (w[4] == 0)
        p.back() = p.front();
    return p;
}

std::vector<Punkt> ellipsenpunkte(const Ellipse& e, int qualitaet)
{
    const double t0 = e.t0;
    double weite = std::fmod(e.t1 - e.t0, 2 * winkel::pi);
    if (weite <= 1e-12)
        weite += 2 * winkel::pi;  // equal parameters: the whole ellipse
    const double t1 = t0 + weite;
    const bool voll = weite >= 2 * winkel::pi - 1e-12;
    const int n = segmente((t1 - t0) * 180 / winkel::pi, qualitaet);
    // Minor axis: the major axis turned a quarter around the extrusion.
    const double nx = e.gespiegelt ? e.my : -e.my, ny = e.gespiegelt ? -e.mx : e.mx;
    std::vector<Punkt> p;
    p.reserve(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i <= n; ++i) {
        const double t = t0 + (t1 - t0) * i / n;
        const double c = std::cos(t), s = std::sin(t) * e.verhaeltnis;
        p.push_back({e.cx + c * e.mx + s * nx, e.cy + c * e.my + s * ny});
    }
    if (voll)
        p.back() = p.front();
    return p;
}

// de Boor's algorithm on homogeneous points.
Punkt nurbspunkt(const Spline& s, const std::vector<double>& t, double u)
{
    const int p = s.grad;
    const int n = static_cast<int>(s.kontrolle.size());
    // The knot span of u: the last k in p … n-1 with t[k] <= u.
    const auto ab = t.begin() + p + 1;
    const int k = static_cast<int>(std::upper_bound(ab, t.begin() + n, u) - t.begin()) - 1;
    struct H {
        double x, y, w;
    };
    std::vector<H> d(static_cast<std::size_t>(p + 1));
    for (int j = 0; j <= p; ++j) {
        const auto i = static_cast<std::size_t>(j + k - p);
        const double w = i < s.gewichte.size() && s.gewichte[i] > 0 ? s.gewichte[i] : 1;
        d[static_cast<std::size_t>(j)] = {s.kontrolle[i].x * w, s.kontrolle[i].y * w, w};
    }
    for (int r = 1; r <= p; ++r)
        for (int j = p; j >= r; --j) {
            const double links = t[static_cast<std::size_t>(j + k - p)];
            const double rechts = t[static_cast<std::size_t>(j + 1 + k - r)];
            const double a = rechts > links ? (u - links) / (rechts - links) : 0;
            auto& dj = d[static_cast<std::size_t>(j)];
            const auto& dv = d[static_cast<std::size_t>(j - 1)];
            dj = {(1 - a) * dv.x + a * dj.x, (1 - a) * dv.y + a * dj.y, (1 - a) * dv.w + a * dj.w};
        }
    const H& e = d[static_cast<std::size_t>(p)];
    return {e.x / e.w, e.y / e.w};
}

std::vector<Punkt> splinepunkte(const Spline& s, int qualitaet)
{
    const int n = static_cast<int>(s.kontrolle.size());
    const int p = s.grad;
    if (n == 0 && !s.fitpunkte.empty()) {
        Spline kurve;
        if (fitinterpolieren(s, kurve))
            return splinepunkte(kurve, qualitaet);
        return s.fitpunkte;
    }
    if (n < 2 || p < 1 || p >= n)
        return s.fitpunkte.empty() ? s.kontrolle : s.fitpunkte;
    std::vector<double> t = s.knoten;
    if (t.size() != static_cast<std::size_t>(n + p + 1)) {
        // No usable knots: clamped and uniform.
        t.assign(static_cast<std::size_t>(n + p + 1), 0);
        for (int i = 0; i < n + p + 1; ++i)
            t[static_cast<std::size_t>(i)] = std::clamp(i - p, 0, n - p);
    }
    int spannen = 0;
    for (int k = p; k < n; ++k)
        spannen += t[static_cast<std::size_t>(k + 1)] > t[static_cast<std::size_t>(k)];
    if (spannen == 0)
        return s.kontrolle;
    const int jespanne = std::max(8, 2 * qualitaet / spannen + 1);
    std::vector<Punkt> punkte;
    // A point costs the degree squared: a curve of a very high degree gets
    // fewer points, spread evenly over its whole parameter range.
    const double arbeit = static_cast<double>(p + 1) * (p + 1);
    const double moeglich = std::max(16.0, 2e7 / arbeit);
    if (static_cast<double>(spannen) * jespanne > moeglich) {
        const double a = t[static_cast<std::size_t>(p)], b = t[static_cast<std::size_t>(n)];
        const int m = static_cast<int>(moeglich);
        for (int i = 0; i <= m; ++i)
            punkte.push_back(nurbspunkt(s, t, i == m ? b : a + (b - a) * i / m));
        return punkte;
    }
    for (int k = p; k < n; ++k) {
        const double a = t[static_cast<std::size_t>(k)], b = t[static_cast<std::size_t>(k + 1)];
        if (b <= a)
            continue;
        for (int i = punkte.empty() ? 0 : 1; i <= jespanne; ++i)
            punkte.push_back(nurbspunkt(s, t, i == jespanne ? b : a + (b - a) * i / jespanne));
    }
    return punkte;
}

// Scale with rotation, possibly mirrored: arcs stay arcs.
bool winkeltreu(const Abbildung& m, bool& spiegel, double& mass, double& drehung)
{
    mass = std::hypot(m.a, m.c);
    const double tol = 1e-9 * mass;
    if (mass == 0)
        return false;
    if (std::fabs(m.a - m.d) <= tol && std::fabs(m.b + m.c) <= tol)
        spiegel = false;
    else if (std::fabs(m.a + m.d) <= tol && std::fabs(m.b - m.c) <= tol)
        spiegel = true;
    else
        return false;
    drehung = winkel::richtung(m.a, m.c);
    return true;
}

std::vector<Scheitel> flach(const Polylinie& p, int qualitaet);

}  // namespace

double Zeichnung::Daten::teile(const Objekt& k, bool treu, int tiefe)
{
    const double kurve = 2.0 * kurvenqualitaet + 1;
    switch (k.typ) {
    case Typ::linie:
        return 1;
    case Typ::bogen:
        return treu ? 1 : kurve;
    case Typ::ellipse:
        return kurve;
    case Typ::polylinie: {
        const auto& v = polylinien[static_cast<std::size_t>(k.zusatz)].scheitel;
        if (treu)
            return static_cast<double>(v.size()) + 1;
        double n = 1;
        for (const Scheitel& s : v)
            n += s.wulst != 0 ? kurve : 1;
        return n;
    }
    case Typ::spline: {
        const Spline& sp = splines[static_cast<std::size_t>(k.zusatz)];
        return 9.0 * static_cast<double>(sp.kontrolle.size() + sp.fitpunkte.size() + 3) + kurve;
    }
    case Typ::einfuegung: {
        const Einfuegung& g = einfuegungen[static_cast<std::size_t>(k.zusatz)];
        bool spiegel = false;
        double mass = 1, drehung = 0;
        const bool innen = treu && winkeltreu(g.abb, spiegel, mass, drehung);
        // Each cell costs a step even when its block gives nothing.
        return static_cast<double>(g.spalten) * g.zeilen *
               std::max(1.0, blockteile(g.block, innen, tiefe + 1));
    }
    }
    return 1;
}

double Zeichnung::Daten::blockteile(int block, bool treu, int tiefe)
{
    // Deeper than the explode passes reach, or a block inside itself: those
    // inserts stay whole.
    if (tiefe > 24)
        return 1;
    auto& merk = blockumfang[treu ? 1 : 0];
    merk.resize(bloecke.size(), -1);
    const auto b = static_cast<std::size_t>(block);
    if (merk[b] == -2)
        return 1;
    if (merk[b] >= 0)
        return merk[b];
    merk[b] = -2;
    double n = 0;
    for (const std::int32_t ki : bloecke[b].objekte)
        n += teile(objekte[static_cast<std::size_t>(ki)], treu, tiefe);
    merk[b] = n;
    return n;
}

// A block gives nothing when no block that its inserts reach holds an entity
// other than an insert. What is found to give something is kept; what gives
// nothing is kept only once the whole search from the first block is over,
// since a block met again inside that search was taken to give nothing.
bool Zeichnung::Daten::blockleer(int block)
{
    blockleerheit.resize(bloecke.size(), -1);
    std::vector<int> besucht;
    const bool leer = gibtnichts(block, 0, besucht);
    for (const int b : besucht) {
        auto& m = blockleerheit[static_cast<std::size_t>(b)];
        if (m == -2)
            m = leer ? 1 : -1;
    }
    return leer;
}

bool Zeichnung::Daten::gibtnichts(int block, int tiefe, std::vector<int>& besucht)
{
    // Deeper than the explode passes reach: counted as giving something.
    if (tiefe > 24)
        return false;
    auto& merk = blockleerheit[static_cast<std::size_t>(block)];
    if (merk != -1)
        return merk != 0;  // -2: met again in this search (a cycle adds nothing)
    merk = -2;
    besucht.push_back(block);
    for (const std::int32_t ki : bloecke[static_cast<std::size_t>(block)].objekte) {
        const Objekt& k = objekte[static_cast<std::size_t>(ki)];
        if (k.typ != Typ::einfuegung ||
            !gibtnichts(einfuegungen[static_cast<std::size_t>(k.zusatz)].block, tiefe + 1, besucht)) {
            blockleerheit[static_cast<std::size_t>(block)] = 0;
            return false;
        }
    }
    return true;
}

Zeichnung::Daten::Zerlegt Zeichnung::Daten::zerlegen(std::int32_t index, std::vector<Objekt>& kinder)
{
    const Objekt o = objekte[static_cast<std::size_t>(index)];
    const Ausgabe aus{o, kinder};
    switch (o.typ) {
    case Typ::linie:
    case Typ::bogen:
        return Zerlegt::nein;
    case Typ::ellipse:
        aus.zug(ellipsenpunkte(ellipsen[static_cast<std::size_t>(o.zusatz)], kurvenqualitaet), {});
        return Zerlegt::ja;
    case Typ::spline:
        aus.zug(splinepunkte(splines[static_cast<std::size_t>(o.zusatz)], kurvenqualitaet), {});
        return Zerlegt::ja;
    case Typ::polylinie: {
        const Polylinie& p = polylinien[static_cast<std::size_t>(o.zusatz)];
        if (p.fit != 0)
            return Zerlegt::nein;
        const auto& v = p.scheitel;
        const std::size_t n = v.size();
        const std::size_t segs = p.geschlossen ? n : (n == 0 ? 0 : n - 1);
        for (std::size_t i = 0; i < segs; ++i) {
            const Scheitel& a = v[i];
            const Scheitel& b = v[(i + 1) % n];
            if (a.x == b.x && a.y == b.y)
                continue;
            if (a.wulst == 0) {
                aus.linie({a.x, a.y}, {b.x, b.y});
                continue;
            }
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double h = (1 - a.wulst * a.wulst) / (4 * a.wulst);
            const double cx = (a.x + b.x) / 2 - h * dy, cy = (a.y + b.y) / 2 + h * dx;
            aus.bogen(cx, cy, std::hypot(a.x - cx, a.y - cy),
                      winkel::richtung(a.x - cx, a.y - cy),
                      wulstwinkel(a.wulst));
        }
        return Zerlegt::ja;
    }
    case Typ::einfuegung:
        break;
    }

    const Einfuegung f = einfuegungen[static_cast<std::size_t>(o.zusatz)];
    const Block& blk = bloecke[static_cast<std::size_t>(f.block)];
    // An insert of a block that gives nothing goes, however large its array.
    if (blockleer(f.block))
        return Zerlegt::ja;
    // What the insert becomes once exploded down to lines and arcs, nested
    // inserts included: a few cells of a block of long polylines, ellipses
    // or further arrays can be millions of lines. Inserts of the file add
    // theirs to the promise; the inserts that come out of them are checked
    // again (a block inside a cycle is counted once only), against what
    // exists by then and what is promised.
    const double neu = teile(o, true, 0);
    if (static_cast<double>(objekte.size()) + static_cast<double>(versprochen) + neu >
        static_cast<double>(hoechstobjekte))
        return Zerlegt::zuviel;
    if (!f.bezahlt)
        versprochen += static_cast<std::size_t>(neu);
    std::vector<int> kette = f.kette;
    kette.push_back(f.block);
    const auto nullebene = ebenennamen.find("0");
    const Block blockkopie = blk;  // the stores below may grow
    for (int zeile = 0; zeile < f.zeilen; ++zeile)
        for (int spalte = 0; spalte < f.spalten; ++spalte) {
            Abbildung m = f.abb.nach({1, 0, 0, 1, -blockkopie.bx, -blockkopie.by});
            m.tx += spalte * f.spaltenschritt.x + zeile * f.zeilenschritt.x;
            m.ty += spalte * f.spaltenschritt.y + zeile * f.zeilenschritt.y;
            bool spiegel = false;
            double mass = 1, drehung = 0;
            const bool treu = winkeltreu(m, spiegel, mass, drehung);
            for (const std::int32_t ki : blockkopie.objekte) {
                Objekt k = objekte[static_cast<std::size_t>(ki)];
                if (nullebene != ebenennamen.end() && k.ebene == nullebene->second)
                    k.ebene = o.ebene;  // layer "0" takes the insert's layer
                const Ausgabe kaus{k, kinder};
                switch (k.typ) {
                case Typ::linie:
                    kaus.strecke(m.an({k.w[0], k.w[1]}), m.an({k.w[2], k.w[3]}));
                    break;
                case Typ::bogen:
                    if (treu) {
                        const Punkt c = m.an({k.w[0], k.w[1]});
                        const double start = spiegel ? drehung - k.w[3] : drehung + k.w[3];
                        kaus.bogen(c.x, c.y, k.w[2] * mass, k.w[4] == 0 ? 0 : start,
                                   spiegel ? -k.w[4] : k.w[4]);
                    } else {
                        kaus.zug(bogenpunkte(k.w, kurvenqualitaet), m);
                    }
                    break;
                case Typ::ellipse:
                    kaus.zug(ellipsenpunkte(ellipsen[static_cast<std::size_t>(k.zusatz)],
                                            kurvenqualitaet), m);
                    break;
                case Typ::polylinie: {
                    Polylinie p = polylinien[static_cast<std::size_t>(k.zusatz)];
                    if (!treu && p.fit == 0)
                        p.scheitel = flach(p, kurvenqualitaet);
                    for (auto& v : p.scheitel) {
                        const Punkt q = m.an({v.x, v.y});
                        v.x = q.x;
                        v.y = q.y;
                        if (spiegel)
                            v.wulst = -v.wulst;
                    }
                    k.zusatz = static_cast<std::int32_t>(polylinien.size());
                    polylinien.push_back(std::move(p));
                    kinder.push_back(k);
                    break;
                }
                case Typ::spline: {
                    Spline s = splines[static_cast<std::size_t>(k.zusatz)];
                    for (auto& q : s.kontrolle)
                        q = m.an(q);
                    for (auto& q : s.fitpunkte)
                        q = m.an(q);
                    const Abbildung linear{m.a, m.b, m.c, m.d, 0, 0};
                    s.anfangstangente = linear.an(s.anfangstangente);
                    s.endtangente = linear.an(s.endtangente);
                    k.zusatz = static_cast<std::int32_t>(splines.size());
                    splines.push_back(std::move(s));
                    kinder.push_back(k);
                    break;
                }
                case Typ::einfuegung: {
                    Einfuegung g = einfuegungen[static_cast<std::size_t>(k.zusatz)];
                    if (std::find(kette.begin(), kette.end(), g.block) != kette.end())
                        break;  // the block would contain itself: the cycle ends here
                    g.abb = m.nach(g.abb);
                    const Abbildung linear{m.a, m.b, m.c, m.d, 0, 0};
                    g.spaltenschritt = linear.an(g.spaltenschritt);
                    g.zeilenschritt = linear.an(g.zeilenschritt);
                    g.kette = kette;
                    g.bezahlt = true;
                    k.zusatz = static_cast<std::int32_t>(einfuegungen.size());
                    einfuegungen.push_back(std::move(g));
                    kinder.push_back(k);
                    break;
                }
                }
            }
        }
    return Zerlegt::ja;
}

namespace {

// A polyline with its bulge arcs replaced by short straight segments, for
// a placement that would turn the arcs into ellipses.
std::vector<Scheitel> flach(const Polylinie& p, int qualitaet)
{
    std::vector<Scheitel> aus;
    const auto& v = p.scheitel;
    const std::size_t n = v.size();
    if (n == 0)
        return aus;
    const std::size_t segs = p.geschlossen ? n : n - 1;
    aus.push_back({v[0].x, v[0].y, 0});
    for (std::size_t i = 0; i < segs; ++i) {
        const Scheitel& a = v[i];
        const Scheitel& b = v[(i + 1) % n];
        if (a.wulst != 0 && !(a.x == b.x && a.y == b.y)) {
            const double dx = b.x - a.x, dy = b.y - a.y;
            const double h = (1 - a.wulst * a.wulst) / (4 * a.wulst);
            const double cx = (a.x + b.x) / 2 - h * dy, cy = (a.y + b.y) / 2 + h * dx;
            const double w[5] = {cx, cy, std::hypot(a.x - cx, a.y - cy),
                                 winkel::richtung(a.x - cx, a.y - cy),
                                 wulstwinkel(a.wulst)};
            const auto punkte = bogenpunkte(w, qualitaet);
            for (std::size_t j = 1; j + 1 < punkte.size(); ++j)
                aus.push_back({punkte[j].x, punkte[j].y, 0});
        }
        aus.push_back({b.x, b.y, 0});
    }
    if (p.geschlossen)
        aus.pop_back();  // the closing segment comes back from the flag
    return aus;
}

}  // namespace

}  // namespace cadschicht
