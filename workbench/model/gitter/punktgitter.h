#pragma once
// The static point grid (see besucher.h): a compact uniform grid over a
// fixed set of points, built once per pass in two sweeps (count, then
// place). A query returns every point whose coordinates lie in the query
// box. For the million end points of a full drawing it builds in a few dozen
// milliseconds, several times faster than entering them one by one into a
// hashed grid.
//
// The cells are sized from the bulk of the points (the central 80 % of a
// sample) and the grid spans at most the central 98 %. The finite points
// outside it keep cells of the same size in a list sorted by cell, so far
// outliers neither make the cells huge nor crowd the border cells. A
// crowded cell (small parts drawn in detail) keeps its points by x, so a
// query bisects to its band instead of reading the whole cell. Any
// finite coordinates work: sizes come from half spreads and square roots,
// cell counts are capped by the point count, and cell indices are computed
// in double and clamped.
#include "workbench/model/gitter/besucher.h"
#include "workbench/model/gitter/punktkern.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

class Punktgitter {
public:
    // Points 0 ... n - 1; punkt(k, x, y) writes point k.
    template <class P>
    void bauen(std::int32_t n, P&& punkt);

    // Visits every point in the box [xa, xb] x [ya, yb] and every non-finite
    // point.
    template <Besucher F>
    bool suche(double xa, double ya, double xb, double yb, F&& f) const;
    // Whether point id is not finite (one that every query visits); a finite
    // point comes only from inside the box.
    bool fern(std::int32_t id) const
    {
        return !fern_.empty() && std::binary_search(fern_.begin(), fern_.end(), id);
    }

    // How many points share the cell of (x, y): a caller that may ask around
    // either of two points asks around the sparser one. As many as the grid
    // holds for a point outside the grid's box or not finite.
    std::int32_t dichte(double x, double y) const
    {
        if (id_.empty() || !(x >= kxa_ && x <= kxb_ && y >= kya_ && y <= kyb_))
            return std::int32_t(id_.size() + aussen_.size() + fern_.size());
        const std::size_t c = std::size_t(zeile(y) * nx_ + spalte(x));
        return anfang_[c + 1] - anfang_[c];
    }

private:
    // Cell of a coordinate: rounded steps that never decrease as it grows,
    // so a point inside a query box is always inside the box's cells. Far
    // values (even an overflowing difference) fall into the cells at the
    // bounds.
    static double stufe(double v, double v0, double je)
    {
        return std::floor((v - v0) * je);  // never NaN for finite v
    }
    static std::int64_t begrenzt(double z, double unten, double oben)
    {
        return std::int64_t(std::clamp(z, unten, oben));
    }
    std::int64_t spalte(double x) const { return begrenzt(stufe(x, x0_, jezelle_), 0, double(nx_ - 1)); }
    std::int64_t zeile(double y) const { return begrenzt(stufe(y, y0_, jezelle_), 0, double(ny_ - 1)); }

    // Cells outside the grid: indices within +-grenze, a row's cells in
    // order of their keys.
    static constexpr double grenze = 1e9;
    static std::uint64_t schluessel(std::int64_t spalte, std::int64_t zeile)
    {
        return (std::uint64_t(zeile + (std::int64_t(1) << 31)) << 32) |
               std::uint64_t(spalte + (std::int64_t(1) << 31));
    }
    std::int64_t aussenspalte(double x) const { return begrenzt(stufe(x, x0_, jezelle_), -grenze, grenze); }
    std::int64_t aussenzeile(double y) const { return begrenzt(stufe(y, y0_, jezelle_), -grenze, grenze); }
    template <class F>
    bool sucheaussen(double xa, double ya, double xb, double yb, F& f) const;

    // Cells with more points than this are ordered by x (then by id) and
    // listed in gedraengt_; a query sweeps the cells between them at once.
    static constexpr std::int32_t gedraengt = 16;
    void ordnen();
    template <class F>
    bool zeilesuchen(std::int64_t erste, std::int64_t letzte, double xa, double ya, double xb,
                     double yb, F& f) const;
    std::vector<std::int64_t> gedraengt_;

    double x0_ = 0, y0_ = 0, jezelle_ = 1;
    double kxa_ = 0, kya_ = 0, kxb_ = 0, kyb_ = 0;  // the box of the grid's points
    std::int64_t nx_ = 1, ny_ = 1;
    std::vector<std::int32_t> anfang_;  // first entry of each cell, one more at the end
    std::vector<std::int32_t> id_;
    std::vector<double> x_, y_;
    struct Aussen {
        std::uint64_t schluessel;
        std::int32_t id;
        double x, y;
    };
    std::vector<Aussen> aussen_;  // finite points outside the box, by cell
    std::vector<std::int32_t> fern_;  // non-finite points
};

template <class P>
void Punktgitter::bauen(std::int32_t n, P&& punkt)
{
    n = std::max(n, 0);
    const Stichprobe probe(n, n <= 64, punkt);
    // About one point per cell of the central 80 %, never cells narrower
    // than the widest query.
    const Punktkern dicht = probe.kern(n <= 64 ? 0 : 0.1);
    const double hb = dicht.halbbreite(), hh = dicht.halbhoehe();
    const double anzahl = std::max(1.0, double(n) * dicht.anteil);
    double zelle = std::max({2 * std::sqrt(hb) * std::sqrt(hh / anzahl),
                             std::max(hb, hh) * 4 / anzahl, 0.005});
    if (!(zelle <= DBL_MAX))
        zelle = DBL_MAX;
    // The grid spans the central 98 % (or 90 %, or 80 %: the widest that
    // needs at most about two cells a point).
    const double hoechstens = 2 * std::max(double(n), 1.0);
    Punktkern kern = dicht;
    for (double q : {0.01, 0.05}) {
        const Punktkern k = probe.kern(n <= 64 ? 0 : q);
        if ((k.halbbreite() / zelle * 2 + 1) * (k.halbhoehe() / zelle * 2 + 1) <= hoechstens) {
            kern = k;
            break;
        }
    }
    kxa_ = kern.xmin, kya_ = kern.ymin, kxb_ = kern.xmax, kyb_ = kern.ymax;
    jezelle_ = 1 / zelle;
    x0_ = kern.xmin, y0_ = kern.ymin;
    nx_ = std::int64_t(std::min(kern.halbbreite() / zelle * 2, hoechstens)) + 1;
    ny_ = std::int64_t(std::min(kern.halbhoehe() / zelle * 2, hoechstens)) + 1;

    // Count per cell, then place each point at the end of its cell's range,
    // moving that end down: afterwards anfang_[c] is where cell c begins.
    const std::size_t zellen = std::size_t(nx_ * ny_);
    anfang_.assign(zellen + 1, 0);
    fern_.clear();
    aussen_.clear();
    std::vector<std::int32_t> zelle_von(static_cast<std::size_t>(n));  // -1: elsewhere
    for (std::int32_t k = 0; k < n; ++k) {
        double x, y;
        punkt(k, x, y);
        std::int32_t& z = zelle_von[std::size_t(k)];
        z = -1;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            fern_.push_back(k);
        } else if (x < kxa_ || x > kxb_ || y < kya_ || y > kyb_) {
            aussen_.push_back({schluessel(aussenspalte(x), aussenzeile(y)), k, x, y});
        } else {
            z = std::int32_t(zeile(y) * nx_ + spalte(x));
            ++anfang_[std::size_t(z)];
        }
    }
    for (std::size_t c = 1; c < zellen; ++c)
        anfang_[c] += anfang_[c - 1];
    const std::size_t belegt = zellen ? std::size_t(anfang_[zellen - 1]) : 0;
    anfang_[zellen] = std::int32_t(belegt);
    id_.resize(belegt);
    x_.resize(belegt);
    y_.resize(belegt);
    for (std::int32_t k = n - 1; k >= 0; --k)
        if (zelle_von[std::size_t(k)] >= 0) {
            const std::int32_t e = --anfang_[std::size_t(zelle_von[std::size_t(k)])];
            id_[std::size_t(e)] = k;
            punkt(k, x_[std::size_t(e)], y_[std::size_t(e)]);
        }
    ordnen();
    std::sort(aussen_.begin(), aussen_.end(), [](const Aussen& a, const Aussen& b) {
        return a.schluessel < b.schluessel || (a.schluessel == b.schluessel && a.id < b.id);
    });
}

inline void Punktgitter::ordnen()
{
    std::vector<std::int32_t> folge, id;
    std::vector<double> x, y;
    gedraengt_.clear();
    for (std::size_t c = 0; c + 1 < anfang_.size(); ++c) {
        const std::int32_t a = anfang_[c], zahl = anfang_[c + 1] - a;
        if (zahl <= gedraengt)
            continue;
        gedraengt_.push_back(std::int64_t(c));
        // Placed in id order, so a lower position is a lower id.
        folge.resize(std::size_t(zahl));
        for (std::int32_t k = 0; k < zahl; ++k)
            folge[std::size_t(k)] = a + k;
        std::sort(folge.begin(), folge.end(), [&](std::int32_t u, std::int32_t v) {
            return x_[std::size_t(u)] < x_[std::size_t(v)] ||
                   (x_[std::size_t(u)] == x_[std::size_t(v)] && u < v);
        });
        id.clear(), x.clear(), y.clear();
        for (std::int32_t e : folge) {
            id.push_back(id_[std::size_t(e)]);
            x.push_back(x_[std::size_t(e)]);
            y.push_back(y_[std::size_t(e)]);
        }
        std::copy(id.begin(), id.end(), id_.begin() + a);
        std::copy(x.begin(), x.end(), x_.begin() + a);
        std::copy(y.begin(), y.end(), y_.begin() + a);
    }
}

template <Besucher F>
bool Punktgitter::suche(double xa, double ya, double xb, double yb, F&& f) const
{
    for (std::size_t k = 0; k < fern_.size(); ++k)
        if (f(fern_[k]))
            return true;
    if (!(xa <= xb && ya <= yb))
        return false;  // a non-finite box meets no finite point
    if (xb >= kxa_ && xa <= kxb_ && yb >= kya_ && ya <= kyb_ && !id_.empty()) {
        const std::int64_t c0 = spalte(xa), c1 = spalte(xb), r0 = zeile(ya), r1 = zeile(yb);
        for (std::int64_t r = r0; r <= r1; ++r)
            if (zeilesuchen(r * nx_ + c0, r * nx_ + c1, xa, ya, xb, yb, f))
                return true;
    }
    // A box within the grid's box holds no point from outside it.
    if (aussen_.empty() || (xa >= kxa_ && xb <= kxb_ && ya >= kya_ && yb <= kyb_))
        return false;
    return sucheaussen(xa, ya, xb, yb, f);
}

template <class F>
bool Punktgitter::zeilesuchen(std::int64_t erste, std::int64_t letzte, double xa, double ya,
                              double xb, double yb, F& f) const
{
    auto it = gedraengt_.empty() ? gedraengt_.end()
                                 : std::lower_bound(gedraengt_.begin(), gedraengt_.end(), erste);
    for (std::int64_t c = erste;;) {
        const std::int64_t bis = it != gedraengt_.end() && *it <= letzte ? *it : letzte + 1;
        for (std::int32_t e = anfang_[std::size_t(c)], ende = anfang_[std::size_t(bis)]; e < ende;
             ++e)
            if (x_[e] >= xa && x_[e] <= xb && y_[e] >= ya && y_[e] <= yb && f(id_[e]))
                return true;
        if (bis > letzte)
            return false;
        // A crowded cell: from the first point at xa on, up to xb.
        const std::int32_t ende = anfang_[std::size_t(bis + 1)];
        for (auto e = std::int32_t(std::lower_bound(x_.begin() + anfang_[std::size_t(bis)],
                                                    x_.begin() + ende, xa) -
                                   x_.begin());
             e < ende && x_[e] <= xb; ++e)
            if (y_[e] >= ya && y_[e] <= yb && f(id_[e]))
                return true;
        c = bis + 1;
        ++it;
    }
}

template <class F>
bool Punktgitter::sucheaussen(double xa, double ya, double xb, double yb, F& f) const
{
    auto treffer = [&](const Aussen& a) {
        return a.x >= xa && a.x <= xb && a.y >= ya && a.y <= yb && f(a.id);
    };
    const std::int64_t c0 = aussenspalte(xa), c1 = aussenspalte(xb), r0 = aussenzeile(ya),
                       r1 = aussenzeile(yb);
    if (r1 - r0 >= std::int64_t(aussen_.size())) {  // more rows than points: look at each
        for (const Aussen& a : aussen_)
            if (treffer(a))
                return true;
        return false;
    }
    for (std::int64_t r = r0; r <= r1; ++r) {
        const std::uint64_t bis = schluessel(c1, r);
        auto it = std::lower_bound(aussen_.begin(), aussen_.end(), schluessel(c0, r),
                                   [](const Aussen& a, std::uint64_t s) { return a.schluessel < s; });
        for (; it != aussen_.end() && it->schluessel <= bis; ++it)
            if (treffer(*it))
                return true;
    }
    return false;
}
