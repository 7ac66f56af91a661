// The cells that shortlist the elements a point or a pair can concern.
#include "workbench/analysis/teilraster.h"

#include "workbench/model/lauf.h"
#include "workbench/model/konstanten.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <iterator>

namespace {

// Room per unit of magnitude: ten times the tolerance of the intersection
// routines, far above the rounding of any test at that magnitude.
constexpr double anteil = 1e-9;
// Slack in cells for the rounding of a line's path through the cells.
constexpr double zellschlupf = 1e-3;
double groesste(std::initializer_list<double> werte)
{
    double g = 0;
    for (double w : werte)
        if (std::isfinite(w))
            g = std::max(g, std::fabs(w));
    return g;
}

bool endlich(const Kasten& k)
{
    return std::isfinite(k.xa) && std::isfinite(k.ya) && std::isfinite(k.xb) &&
           std::isfinite(k.yb);
}

Kasten weiter(Kasten k, double rand)
{
    return {k.xa - rand, k.ya - rand, k.xb + rand, k.yb + rand};
}

Kasten kastenvon(const Strecke& s)
{
    return {std::min(s.x1, s.x2), std::min(s.y1, s.y2), std::max(s.x1, s.x2),
            std::max(s.y1, s.y2)};
}

// Entries a large grid may hold per element before its cells are made
// coarser (a small one, four times as many).
constexpr double eintraegejeelement = 4;
// Smallest cell: the passes' point queries reach 0.01 around the point anyway.
constexpr double kleinstezelle = 0.01;


bool imbereich(double a) { return a >= 0 && a <= 360; }

void dazu(Kasten& k, double x, double y)
{
    k.xa = std::min(k.xa, x);
    k.ya = std::min(k.ya, y);
    k.xb = std::max(k.xb, x);
    k.yb = std::max(k.yb, y);
}

}  // namespace

Kasten linienkasten(std::int32_t i)
{
    Kasten k{linx1[i], liny1[i], linx1[i], liny1[i]};
    dazu(k, linx2[i], liny2[i]);
    return k;
}

Kreisbogen bogenlage(std::int32_t j) { return {bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]}; }

Kasten bogenkasten(std::int32_t j) { return bogenkasten(bogenlage(j)); }

Kasten bogenkasten(const Kreisbogen& b)
{
    const double cx = b.cx, cy = b.cy, r = b.r, a1 = b.a1, a2 = b.a2;
    const double ra = std::fabs(r);
    if (!(r > 0) || !imbereich(a1) || !imbereich(a2) || a1 == a2)
        return {cx - ra, cy - ra, cx + ra, cy + ra};
    // The end points and every axis point that the sweep passes; an axis
    // point a hair outside the sweep counts too, as the angle conversions
    // of the passes differ in the last bits.
    Kasten k{cx + r * std::cos(a1 * gradinrad), cy + r * std::sin(a1 * gradinrad), 0, 0};
    k.xb = k.xa;
    k.yb = k.ya;
    dazu(k, cx + r * std::cos(a2 * gradinrad), cy + r * std::sin(a2 * gradinrad));
    constexpr double haar = 0.000001;  // degrees
    const struct {
        double winkel, x, y;
    } achsen[] = {{0, cx + r, cy},  {90, cx, cy + r}, {180, cx - r, cy},
                  {270, cx, cy - r}, {360, cx + r, cy}};
    for (const auto& a : achsen) {
        const bool ueber = a1 < a2 ? a.winkel >= a1 - haar && a.winkel <= a2 + haar
                                   : a.winkel >= a1 - haar || a.winkel <= a2 + haar;
        if (ueber)
            dazu(k, a.x, a.y);
    }
    return k;
}

double linienspiel(std::int32_t i)
{
    return anteil * groesste({linx1[i], liny1[i], linx2[i], liny2[i]});
}

double bogenspiel(std::int32_t j)
{
    return anteil * groesste({bogcx[j], bogcy[j], bogr[j]});
}

double punktspiel(Kasten k) { return anteil * groesste({k.xa, k.ya, k.xb, k.yb}); }

Strecke linie(std::int32_t i) { return {linx1[i], liny1[i], linx2[i], liny2[i]}; }

// Cells about an eighth as wide as the typical element (entered only along
// its path), coarser only where that would give too many entries, and kept only where they hold entries: the grid's size then
// follows its entries, not the area they spread over, and a few far-out
// entries crowd no one. In halves so that no difference overflows.
Zellgitter::Zellgitter(const std::vector<Kasten>& kaesten)
{
    std::vector<double> weiten;
    Kasten voll{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Kasten& k : kaesten)
        if (endlich(k)) {
            weiten.push_back(std::max(k.xb / 2 - k.xa / 2, k.yb / 2 - k.ya / 2));
            voll = {std::min(voll.xa, k.xa), std::min(voll.ya, k.ya), std::max(voll.xb, k.xb),
                    std::max(voll.yb, k.yb)};
        }
    if (weiten.empty())
        return;
    const std::size_t mitte = weiten.size() / 2;
    std::nth_element(weiten.begin(), weiten.begin() + std::ptrdiff_t(mitte), weiten.end());
    const double bh = voll.xb / 2 - voll.xa / 2, hh = voll.yb / 2 - voll.ya / 2;
    // No more than 2^30 cells along an axis.
    double zh = std::max({weiten[mitte] / 8, kleinstezelle / 2,
                          std::max(bh, hh) / 1073741824.0});
    // Entered along its path, an element of half extents b x h takes about
    // 2 (b + h) / z + 1 cells of half width z.
    double summe = 0;
    for (const Kasten& k : kaesten)
        if (endlich(k))
            summe += (k.xb / 2 - k.xa / 2) + (k.yb / 2 - k.ya / 2);
    const double n = double(weiten.size());
    const double je = kaesten.size() <= 65536 ? 4 * eintraegejeelement : eintraegejeelement;
    zh = std::max(zh, 2 * summe / ((je - 1) * n));
    x0h_ = voll.xa / 2;
    y0h_ = voll.ya / 2;
    zelleh_ = zh;
    nx_ = std::int64_t(std::floor(bh / zh)) + 1;
    ny_ = std::int64_t(std::floor(hh / zh)) + 1;
}

double Zellgitter::u(double x) const { return (x / 2 - x0h_) / zelleh_; }
double Zellgitter::v(double y) const { return (y / 2 - y0h_) / zelleh_; }

// Beyond the grid counts as its border cells: the order of coordinates is
// kept, so boxes that meet still share a cell.
std::int64_t Zellgitter::spalte(double u) const
{
    if (!(u >= 0))
        return 0;
    return u >= double(nx_) ? nx_ - 1 : std::int64_t(u);
}

std::int64_t Zellgitter::zeile(double v) const
{
    if (!(v >= 0))
        return 0;
    return v >= double(ny_) ? ny_ - 1 : std::int64_t(v);
}

bool Zellgitter::bereich(Kasten k, Bereich& b) const
{
    if (std::isnan(k.xa) || std::isnan(k.ya) || std::isnan(k.xb) || std::isnan(k.yb))
        return false;
    b = {spalte(u(k.xa)), zeile(v(k.ya)), spalte(u(k.xb)), zeile(v(k.yb))};
    return true;
}

// The cells of the line widened by `rand`: row by row, the columns its
// piece within the row's band (widened alike) passes. False when the line is
// not finite.
template <class F>
bool Zellgitter::linienzellen(const Strecke& s, double rand, F&& f) const
{
    Bereich b;
    if (!bereich(weiter(kastenvon(s), rand), b))
        return false;
    const double u1 = u(s.x1), v1 = v(s.y1), u2 = u(s.x2), v2 = v(s.y2);
    const double m = rand / 2 / zelleh_ + zellschlupf;
    const bool schraeg = b.xb - b.xa > 1 && b.yb - b.ya > 1 && std::isfinite(m) &&
                         std::isfinite(u1) && std::isfinite(v1) && std::isfinite(u2) &&
                         std::isfinite(v2) && v1 != v2;
    for (std::int64_t r = b.ya; r <= b.yb; ++r) {
        std::int64_t von = b.xa, bis = b.xb;
        if (schraeg) {
            const double lo = r == 0 ? -INFINITY : double(r) - m;
            const double hi = r == ny_ - 1 ? INFINITY : double(r + 1) + m;
            double ta = std::clamp((lo - v1) / (v2 - v1), 0.0, 1.0);
            double tb = std::clamp((hi - v1) / (v2 - v1), 0.0, 1.0);
            double ua = u1 + ta * (u2 - u1), ub = u1 + tb * (u2 - u1);
            if (ua > ub)
                std::swap(ua, ub);
            von = std::max(von, spalte(ua - m));
            bis = std::min(bis, spalte(ub + m));
        }
        for (std::int64_t c = von; c <= bis; ++c)
            f(std::uint64_t(r) * std::uint64_t(nx_) + std::uint64_t(c));
    }
    return true;
}

std::size_t Zellgitter::fach(std::uint64_t schluessel) const
{
    const std::uint64_t h = schluessel * 0x9E3779B97F4A7C15ull;
    return std::size_t((h ^ (h >> 31)) & (faecher_.size() - 1));
}

// The cell of this number, if it holds entries.
const Zellgitter::Fach* Zellgitter::finde(std::uint64_t schluessel) const
{
    if (faecher_.empty())
        return nullptr;
    std::size_t f = fach(schluessel);
    while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
        f = (f + 1) & (faecher_.size() - 1);
    return faecher_[f].kopf >= 0 ? &faecher_[f] : nullptr;
}

// The part of a stretch from `von` to below `grenze`, bisected.
std::pair<const Zellgitter::Knoten*, const Zellgitter::Knoten*>
Zellgitter::ausschnitt(const Fach& z, std::int32_t von, std::int32_t grenze) const
{
    const Knoten* const anfang = knoten_.data() + z.kopf;
    const Knoten* const a = std::partition_point(anfang, anfang + z.anzahl,
                                                 [&](const Knoten& n) { return n.id < von; });
    return {a, std::partition_point(a, anfang + z.anzahl,
                                    [&](const Knoten& n) { return n.id < grenze; })};
}

// The entries of one cell from `von` to below `grenze`: of a stretch only
// its part in that range, otherwise the whole chain.
void Zellgitter::zelle(const Fach& z, std::int32_t von, std::int32_t grenze,
                       std::vector<std::int32_t>& aus)
{
    if (z.anzahl < 0) {
        for (std::int32_t k = z.kopf; k >= 0; k = knoten_[std::size_t(k)].weiter)
            nimm(knoten_[std::size_t(k)].id, von, grenze, aus);
        return;
    }
    auto [k, ende] = ausschnitt(z, von, grenze);
    // Room for the whole part first, so the crowded cells cost no growth checks.
    const std::size_t vorher = aus.size();
    aus.resize(vorher + std::size_t(ende - k));
    std::int32_t* neu = aus.data() + vorher;
    for (; k != ende; ++k)
        if (stempel_[std::size_t(k->id)] != runde_) {
            stempel_[std::size_t(k->id)] = runde_;
            *neu++ = k->id;
        }
    aus.resize(std::size_t(neu - aus.data()));
}

void Zellgitter::eintragen(std::int32_t id, std::uint64_t schluessel, bool weg)
{
    if (!weg && 10 * (belegt_ + 1) > 7 * faecher_.size()) {
        std::vector<Fach> alt(std::max<std::size_t>(64, 2 * faecher_.size()));
        alt.swap(faecher_);
        for (const Fach& f : alt)
            if (f.kopf != -1) {
                std::size_t g = fach(f.schluessel);
                while (faecher_[g].kopf != -1)
                    g = (g + 1) & (faecher_.size() - 1);
                faecher_[g] = f;
            }
    }
    if (faecher_.empty())
        return;
    std::size_t f = fach(schluessel);
    while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
        f = (f + 1) & (faecher_.size() - 1);
    Fach& z = faecher_[f];
    z.anzahl = -1;
    if (weg) {
        for (std::int32_t* k = &z.kopf; *k >= 0; k = &knoten_[std::size_t(*k)].weiter)
            if (knoten_[std::size_t(*k)].id == id) {
                const std::int32_t n = *k;
                *k = knoten_[std::size_t(n)].weiter;
                knoten_[std::size_t(n)] = {-1, frei_};
                frei_ = n;
                break;
            }
        if (z.kopf == -1)
            z.kopf = -2;
        return;
    }
    if (z.kopf == -1) {
        z.schluessel = schluessel;
        z.kopf = -2;
        ++belegt_;
    }
    std::int32_t n = frei_;
    if (n >= 0)
        frei_ = knoten_[std::size_t(n)].weiter;
    else {
        n = std::int32_t(knoten_.size());
        knoten_.emplace_back();
    }
    knoten_[std::size_t(n)] = {id, z.kopf < 0 ? -1 : z.kopf};
    z.kopf = n;
}


// The pieces of an arc, each about two cells long, by their boxes; an arc
// the box rule gives its whole circle, or within two cells, by its box.
template <class F>
bool Zellgitter::bogenzellen(const Kreisbogen& b, double rand, F&& f) const
{
    auto zellen = [&](const Bereich& g) {
        for (std::int64_t r = g.ya; r <= g.yb; ++r)
            for (std::int64_t c = g.xa; c <= g.xb; ++c)
                f(std::uint64_t(r) * std::uint64_t(nx_) + std::uint64_t(c));
    };
    Bereich g;
    if (!bereich(weiter(bogenkasten(b), rand), g))
        return false;
    const bool teilbar = b.r > 0 && imbereich(b.a1) && imbereich(b.a2) && b.a1 != b.a2 &&
                         (g.xb - g.xa > 1 || g.yb - g.ya > 1);
    const double d = b.a1 < b.a2 ? b.a2 - b.a1 : b.a2 + 360 - b.a1;
    const double laenge = teilbar ? b.r * (d * gradinrad) / 2 / zelleh_ : 0;  // in cells
    const std::int32_t stuecke = std::int32_t(std::clamp(std::ceil(laenge / 2), 1.0, 64.0));
    if (stuecke == 1) {
        zellen(g);
        return true;
    }
    double von = b.a1;
    for (std::int32_t k = 1; k <= stuecke; ++k) {
        double bis = k == stuecke ? b.a2 : b.a1 + d * k / stuecke;
        if (bis > 360)
            bis -= 360;
        Bereich s;
        if (bereich(weiter(bogenkasten({b.cx, b.cy, b.r, von, bis}), rand), s))
            zellen(s);
        von = bis;
    }
    return true;
}

template <class F>
void Zellgitter::eintrag(std::int32_t id, F&& zellen)
{
    if (std::size_t(id) >= stempel_.size())
        stempel_.resize(std::max<std::size_t>(std::size_t(id) + 1, 2 * stempel_.size()), 0);
    if (!zellen([&](std::uint64_t z) { eintragen(id, z, false); }))
        fern_.push_back(id);
}

// From the cells of `alt` to those of `neu`: only the cells that differ
// change, so a split piece is not taken out of the crowded cells it keeps.
template <class A, class N>
void Zellgitter::umtragen(std::int32_t id, A&& alt, N&& neu)
{
    std::vector<std::uint64_t> a, b, d;
    const bool fa = alt([&](std::uint64_t z) { a.push_back(z); });
    const bool fb = neu([&](std::uint64_t z) { b.push_back(z); });
    std::sort(a.begin(), a.end());
    std::sort(b.begin(), b.end());
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::back_inserter(d));
    for (std::uint64_t z : d)
        eintragen(id, z, true);
    d.clear();
    std::set_difference(b.begin(), b.end(), a.begin(), a.end(), std::back_inserter(d));
    for (std::uint64_t z : d)
        eintragen(id, z, false);
    if (!fa)
        if (const auto it = std::find(fern_.begin(), fern_.end(), id); it != fern_.end())
            fern_.erase(it);
    if (!fb)
        fern_.push_back(id);
}

void Zellgitter::linieaendern(std::int32_t id, const Strecke& alt, double altrand,
                              const Strecke& neu, double neurand)
{
    umtragen(id, [&](auto&& f) { return linienzellen(alt, altrand, f); },
             [&](auto&& f) { return linienzellen(neu, neurand, f); });
}

void Zellgitter::bogenaendern(std::int32_t id, const Kreisbogen& alt, const Kreisbogen& neu,
                              double rand)
{
    umtragen(id, [&](auto&& f) { return bogenzellen(alt, rand, f); },
             [&](auto&& f) { return bogenzellen(neu, rand, f); });
}

void Zellgitter::linie(std::int32_t id, const Strecke& s, double rand)
{
    eintrag(id, [&](auto&& f) { return linienzellen(s, rand, f); });
}

void Zellgitter::bogen(std::int32_t id, const Kreisbogen& b, double rand)
{
    eintrag(id, [&](auto&& f) { return bogenzellen(b, rand, f); });
}

// Three runs over the elements: the number of entries, then of entries per
// cell, then the entries, each cell's in one stretch of the pool. Every
// 65,536 elements a yield keeps the window alive; a stop ends a first build
// early (the pass then returns without using the grid), a rebuild is always
// finished.
bool Zellgitter::fuellen(std::int32_t n, bool linien, const Lauf& lauf, bool abbrechbar)
{
    auto zellen = [&](std::int32_t id, auto&& f) {
        return linien ? linienzellen(::linie(id), linienspiel(id), f)
                      : bogenzellen(bogenlage(id), bogenspiel(id), f);
    };
    auto pause = [&] {
        lauf.ereignisse();
        return abbrechbar && lauf.gestoppt();
    };
    auto halt = [&](std::int64_t k) { return (k & 0xFFFF) == 0xFFFF && pause(); };
    std::size_t gesamt = 0;
    for (std::int32_t id = 0; id < n; ++id) {
        if (halt(id))
            return false;
        zellen(id, [&](std::uint64_t) { ++gesamt; });
    }
    std::size_t groesse = 64;
    while (10 * (gesamt + 1) > 7 * groesse)
        groesse *= 2;
    if (pause())
        return false;
    faecher_.assign(groesse, {});
    auto platz = [&](std::uint64_t schluessel) {
        std::size_t f = fach(schluessel);
        while (faecher_[f].kopf != -1 && faecher_[f].schluessel != schluessel)
            f = (f + 1) & (faecher_.size() - 1);
        if (faecher_[f].kopf == -1) {
            faecher_[f] = {schluessel, -2, -1};
            ++belegt_;
        }
        return f;
    };
    std::vector<std::int64_t> stelle(groesse, 0);
    for (std::int32_t id = 0; id < n; ++id) {
        if (halt(id))
            return false;
        zellen(id, [&](std::uint64_t z) { ++stelle[platz(z)]; });
    }
    std::int64_t summe = 0;
    for (std::size_t f = 0; f < groesse; ++f) {
        if ((f & 0xFFFFF) == 0xFFFFF && pause())
            return false;
        const std::int64_t zahl = stelle[f];
        stelle[f] = summe;
        if (zahl > 0)
            faecher_[f] = {faecher_[f].schluessel, std::int32_t(summe), std::int32_t(zahl)};
        summe += zahl;
    }
    knoten_.assign(std::size_t(summe), {-1, -1});
    eindeutig_ = true;
    stempel_.assign(std::size_t(n), 0);
    for (std::int32_t id = 0; id < n; ++id) {
        if (halt(id))
            return false;
        const bool endlich = zellen(id, [&](std::uint64_t z) {
            const std::size_t f = platz(z);
            const std::int64_t k = stelle[f]++;
            knoten_[std::size_t(k)] = {id, std::int32_t(k + 1)};
            if (k > faecher_[f].kopf && knoten_[std::size_t(k - 1)].id == id)
                eindeutig_ = false;
        });
        if (!endlich)
            fern_.push_back(id);
    }
    for (std::size_t f = 0; f < groesse; ++f)
        if (faecher_[f].kopf >= 0)
            knoten_[std::size_t(stelle[f] - 1)].weiter = -1;
    return !pause();
}

void Zellgitter::neuerunde()
{
    if (++runde_ == 0) {
        std::fill(stempel_.begin(), stempel_.end(), 0);
        runde_ = 1;
    }
}

void Zellgitter::suche(Kasten k, std::int32_t grenze, std::vector<std::int32_t>& aus)
{
    Bereich b{};
    const bool endlich = bereich(k, b);
    abfrage(0, grenze, aus, [&](auto&& f) {
        for (std::int64_t r = b.ya; endlich && r <= b.yb; ++r)
            for (std::int64_t c = b.xa; c <= b.xb; ++c)
                f(std::uint64_t(r) * std::uint64_t(nx_) + std::uint64_t(c));
        return endlich;
    });
}

// The entries of the cells `zellen` calls back with; of every cell when it
// cannot (an element that is not finite).
template <class F>
void Zellgitter::abfrage(std::int32_t von, std::int32_t grenze, std::vector<std::int32_t>& aus,
                         F&& zellen)
{
    aus.clear();
    neuerunde();
    besucht_.clear();
    const bool endlich = zellen([&](std::uint64_t schluessel) {
        if (const Fach* z = finde(schluessel))
            besucht_.push_back(z);
    });
    // A stretch without repeats that holds as many ids of the range as the
    // range has holds them all: the whole range is the answer, without
    // visiting the other cells (many elements through one point share such
    // a cell).
    if (endlich && eindeutig_ && grenze > von)
        for (const Fach* z : besucht_)
            if (z->anzahl >= grenze - von) {
                const auto [a, e] = ausschnitt(*z, von, grenze);
                if (e - a == grenze - von) {
                    aus.resize(std::size_t(grenze - von));
                    for (std::int32_t id = von; id < grenze; ++id)
                        aus[std::size_t(id - von)] = id;
                    return;
                }
            }
    for (std::int32_t id : fern_)
        nimm(id, von, grenze, aus);
    if (!endlich) {
        for (const Knoten& n : knoten_)
            if (n.id >= 0)
                nimm(n.id, von, grenze, aus);
        return;
    }
    for (const Fach* z : besucht_)
        zelle(*z, von, grenze, aus);
}

void Zellgitter::suche(const Strecke& s, double rand, std::int32_t von, std::int32_t grenze,
                       std::vector<std::int32_t>& aus)
{
    abfrage(von, grenze, aus, [&](auto&& f) { return linienzellen(s, rand, f); });
}

void Zellgitter::suche(const Kreisbogen& b, double rand, std::int32_t von, std::int32_t grenze,
                       std::vector<std::int32_t>& aus)
{
    abfrage(von, grenze, aus, [&](auto&& f) { return bogenzellen(b, rand, f); });
}

Teilraster::Teilraster(const Lauf& lauf) : lauf_(&lauf)
{
    if (!linienraster(true) || !boegenraster(true))
        return;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        merke(j);
}

// Every 65,536 entries a yield keeps the window alive while a large grid is
// built; a stop ends the first build early (the pass then returns without
// using the grid), a rebuild is always finished.
bool Teilraster::linienraster(bool abbrechbar)
{
    gebautlinien_ = anzlinien;
    std::vector<Kasten> kaesten(static_cast<std::size_t>(anzlinien));
    for (std::int32_t i = 0; i < anzlinien; ++i)
        kaesten[std::size_t(i)] = linienkasten(i);
    lauf_->ereignisse();
    linien_ = Zellgitter(kaesten);
    return linien_.fuellen(anzlinien, true, *lauf_, abbrechbar);
}

bool Teilraster::boegenraster(bool abbrechbar)
{
    gebautboegen_ = anzboegen;
    std::vector<Kasten> kaesten(static_cast<std::size_t>(anzboegen));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        kaesten[std::size_t(j)] = bogenkasten(j);
    lauf_->ereignisse();
    boegen_ = Zellgitter(kaesten);
    return boegen_.fuellen(anzboegen, false, *lauf_, abbrechbar);
}

void Teilraster::merke(std::int32_t j)
{
    auto draussen = [](double a) { return a > 360 || a < 0; };
    if (draussen(boga1[j]) || draussen(boga2[j]))
        ausserhalb.insert(j);
}

void Teilraster::linieneu(std::int32_t i)
{
    if (anzlinien > 2 * std::int64_t(gebautlinien_) + 1000) {
        linienraster(false);
        return;
    }
    linien_.linie(i, linie(i), linienspiel(i));
}

void Teilraster::bogenneu(std::int32_t j)
{
    merke(j);
    if (anzboegen > 2 * std::int64_t(gebautboegen_) + 1000) {
        boegenraster(false);
        return;
    }
    boegen_.bogen(j, bogenlage(j), bogenspiel(j));
}

void Teilraster::linieaendern(std::int32_t i, const Strecke& alt)
{
    linien_.linieaendern(i, alt, anteil * groesste({alt.x1, alt.y1, alt.x2, alt.y2}), linie(i),
                         linienspiel(i));
}

// Centre and radius stay, so the room does too.
void Teilraster::bogenaendern(std::int32_t j, const Kreisbogen& alt)
{
    merke(j);
    boegen_.bogenaendern(j, alt, bogenlage(j), bogenspiel(j));
}

const std::vector<std::int32_t>& Teilraster::linien(Kasten k, std::int32_t grenze)
{
    linien_.suche(weiter(k, punktspiel(k)), grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::boegen(Kasten k, std::int32_t grenze)
{
    boegen_.suche(weiter(k, punktspiel(k)), grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::linienbeilinie(std::int32_t i, std::int32_t von,
                                                             std::int32_t grenze)
{
    linien_.suche(linie(i), linienspiel(i), von, grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::boegenbeilinie(std::int32_t i, std::int32_t von,
                                                             std::int32_t grenze)
{
    boegen_.suche(linie(i), linienspiel(i), von, grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::boegenbeibogen(std::int32_t j, std::int32_t von,
                                                             std::int32_t grenze)
{
    boegen_.suche(bogenlage(j), bogenspiel(j), von, grenze, liste_);
    return liste_;
}

bool Teilraster::ereignisse() const
{
    lauf_->ereignisse();
    return lauf_->gestoppt();
}
