// The cells that shortlist the elements a point or a pair can concern.
#include "workbench/analysis/teilen.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

namespace {

// Room per unit of magnitude: ten times the tolerance of the intersection
// routines, far above the rounding of any test at that magnitude.
constexpr double anteil = 1e-9;
// Slack in cells for the rounding of a line's path through the cells.
constexpr double zellschlupf = 1e-3;
// Share of the entries on each side that may lie outside the bulk the cells
// are sized for.
constexpr double randanteil = 0.005;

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

// One axis of the grid, in halves so that no difference overflows: the
// span of the bulk of the centres (without the outer share on either side),
// widened by its own width but not beyond the entries' full span.
struct Achse {
    double vonh, bish;
};

Achse achse(std::vector<double>& mitten, double voll_von, double voll_bis)
{
    const std::size_t n = mitten.size();
    const std::size_t k = std::size_t(double(n) * randanteil);
    std::nth_element(mitten.begin(), mitten.begin() + std::ptrdiff_t(k), mitten.end());
    const double lo = mitten[k];
    std::nth_element(mitten.begin(), mitten.begin() + std::ptrdiff_t(n - 1 - k), mitten.end());
    const double hi = mitten[n - 1 - k];
    const double breite = hi / 2 - lo / 2;
    return {std::max(voll_von / 2, lo / 2 - breite), std::min(voll_bis / 2, hi / 2 + breite)};
}

}  // namespace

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

Zellgitter::Zellgitter(const std::vector<Kasten>& kaesten)
{
    std::vector<double> mx, my;
    Kasten voll{INFINITY, INFINITY, -INFINITY, -INFINITY};
    for (const Kasten& k : kaesten)
        if (endlich(k)) {
            mx.push_back(k.xa / 2 + k.xb / 2);
            my.push_back(k.ya / 2 + k.yb / 2);
            voll = {std::min(voll.xa, k.xa), std::min(voll.ya, k.ya), std::max(voll.xb, k.xb),
                    std::max(voll.yb, k.yb)};
        }
    if (mx.empty())
        return;
    const double n = double(mx.size());
    const Achse ax = achse(mx, voll.xa, voll.xb), ay = achse(my, voll.ya, voll.yb);
    const double bh = ax.bish - ax.vonh, hh = ay.bish - ay.vonh;
    // About two entries per cell; along a thin drawing no more cells than entries.
    double zh = std::max(std::sqrt(bh) * std::sqrt(hh) * std::sqrt(2 / n), std::max(bh, hh) * 2 / n);
    if (!(zh > 0) || !std::isfinite(zh))
        zh = std::max(bh, hh) > 0 ? std::max(bh, hh) : 1;
    x0h_ = ax.vonh;
    y0h_ = ay.vonh;
    zelleh_ = zh;
    const double grenze = n + 1;
    nx_ = std::int64_t(std::min(std::floor(bh / zh) + 1, grenze));
    ny_ = std::int64_t(std::min(std::floor(hh / zh) + 1, grenze));
    zellen_.assign(std::size_t(nx_ * ny_), {});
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
            f(std::size_t(r * nx_ + c));
    }
    return true;
}

void Zellgitter::eintragen(std::int32_t id, std::size_t zelle, bool weg)
{
    std::vector<std::int32_t>& z = zellen_[zelle];
    if (!weg) {
        z.push_back(id);
        return;
    }
    const auto it = std::find(z.begin(), z.end(), id);
    if (it != z.end()) {
        *it = z.back();
        z.pop_back();
    }
}

void Zellgitter::linie(std::int32_t id, const Strecke& s, double rand, bool weg)
{
    if (!weg && std::size_t(id) >= stempel_.size())
        stempel_.resize(std::max<std::size_t>(std::size_t(id) + 1, 2 * stempel_.size()), 0);
    if (linienzellen(s, rand, [&](std::size_t z) { eintragen(id, z, weg); }))
        return;
    if (!weg)
        fern_.push_back(id);
    else if (const auto it = std::find(fern_.begin(), fern_.end(), id); it != fern_.end())
        fern_.erase(it);
}

void Zellgitter::kasten(std::int32_t id, Kasten k, double rand, bool weg)
{
    if (!weg && std::size_t(id) >= stempel_.size())
        stempel_.resize(std::max<std::size_t>(std::size_t(id) + 1, 2 * stempel_.size()), 0);
    Bereich b;
    if (bereich(weiter(k, rand), b)) {
        for (std::int64_t r = b.ya; r <= b.yb; ++r)
            for (std::int64_t c = b.xa; c <= b.xb; ++c)
                eintragen(id, std::size_t(r * nx_ + c), weg);
        return;
    }
    if (!weg)
        fern_.push_back(id);
    else if (const auto it = std::find(fern_.begin(), fern_.end(), id); it != fern_.end())
        fern_.erase(it);
}

void Zellgitter::neuerunde()
{
    if (++runde_ == 0) {
        std::fill(stempel_.begin(), stempel_.end(), 0);
        runde_ = 1;
    }
}

void Zellgitter::nimm(std::int32_t id, std::int32_t grenze, std::vector<std::int32_t>& aus)
{
    if (id < grenze && stempel_[std::size_t(id)] != runde_) {
        stempel_[std::size_t(id)] = runde_;
        aus.push_back(id);
    }
}

void Zellgitter::suche(Kasten k, std::int32_t grenze, std::vector<std::int32_t>& aus)
{
    aus.clear();
    neuerunde();
    for (std::int32_t id : fern_)
        nimm(id, grenze, aus);
    Bereich b;
    if (!bereich(k, b))
        b = {0, 0, nx_ - 1, ny_ - 1};
    for (std::int64_t r = b.ya; r <= b.yb; ++r)
        for (std::int64_t c = b.xa; c <= b.xb; ++c)
            for (std::int32_t id : zellen_[std::size_t(r * nx_ + c)])
                nimm(id, grenze, aus);
}

void Zellgitter::suche(const Strecke& s, double rand, std::int32_t grenze,
                       std::vector<std::int32_t>& aus)
{
    aus.clear();
    neuerunde();
    for (std::int32_t id : fern_)
        nimm(id, grenze, aus);
    auto zelle = [&](std::size_t z) {
        for (std::int32_t id : zellen_[z])
            nimm(id, grenze, aus);
    };
    if (!linienzellen(s, rand, zelle))
        for (std::size_t z = 0; z < zellen_.size(); ++z)
            zelle(z);
}

Teilraster::Teilraster()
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
    linien_ = Zellgitter(kaesten);
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        if ((i & 0xFFFF) == 0xFFFF) {
            anzeige().ereignisse();
            if (abbrechbar && stopflag == 1)
                return false;
        }
        linien_.linie(i, linie(i), linienspiel(i));
    }
    return true;
}

bool Teilraster::boegenraster(bool abbrechbar)
{
    gebautboegen_ = anzboegen;
    std::vector<Kasten> kaesten(static_cast<std::size_t>(anzboegen));
    for (std::int32_t j = 0; j < anzboegen; ++j)
        kaesten[std::size_t(j)] = bogenkasten(j);
    boegen_ = Zellgitter(kaesten);
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        if ((j & 0xFFFF) == 0xFFFF) {
            anzeige().ereignisse();
            if (abbrechbar && stopflag == 1)
                return false;
        }
        boegen_.kasten(j, kaesten[std::size_t(j)], bogenspiel(j));
    }
    return true;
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
    boegen_.kasten(j, bogenkasten(j), bogenspiel(j));
}

void Teilraster::linieaendern(std::int32_t i, const Strecke& alt)
{
    linien_.linie(i, alt, anteil * groesste({alt.x1, alt.y1, alt.x2, alt.y2}), true);
    linien_.linie(i, linie(i), linienspiel(i));
}

// Centre and radius stay, so the room does too.
void Teilraster::bogenaendern(std::int32_t j, const Kasten& alt)
{
    merke(j);
    boegen_.kasten(j, alt, bogenspiel(j), true);
    boegen_.kasten(j, bogenkasten(j), bogenspiel(j));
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

const std::vector<std::int32_t>& Teilraster::linienbeilinie(std::int32_t i, std::int32_t grenze)
{
    linien_.suche(linie(i), linienspiel(i), grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::boegenbeilinie(std::int32_t i, std::int32_t grenze)
{
    boegen_.suche(linie(i), linienspiel(i), grenze, liste_);
    return liste_;
}

const std::vector<std::int32_t>& Teilraster::boegenbeibogen(std::int32_t j, std::int32_t grenze)
{
    boegen_.suche(weiter(bogenkasten(j), bogenspiel(j)), grenze, liste_);
    return liste_;
}

bool Teilraster::takt()
{
    if (++takte_ % 1000 != 0)
        return false;
    anzeige().ereignisse();
    return stopflag == 1;
}
