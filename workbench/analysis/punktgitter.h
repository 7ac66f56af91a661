#pragma once
// A compact uniform grid over a fixed set of points, built once per pass in
// two sweeps (count, then place). It only shortlists: a query returns every
// point whose coordinates lie in the query box, and the caller applies its
// own exact tests. For the million end points of a full drawing it builds in
// a few dozen milliseconds, where the hashed Raster needs more than a second.
//
// The grid spans the bulk of the points (the central 98 % of a sample) with
// cells sized from that bulk; the finite points outside it sit in a grid of
// their own, built the same way, so a few far outliers neither make every
// cell huge nor crowd the border cells. Any finite coordinates work: sizes
// are taken from half spreads and square roots, cell counts are capped by the
// point count, and cell indices are computed in double and clamped.
#include "workbench/analysis/punktkern.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <vector>

class Punktgitter {
public:
    // Points 0 ... n - 1; punkt(k, x, y) writes point k.
    template <class P>
    void bauen(std::int32_t n, P&& punkt)
    {
        fern_.clear(), fernx_.clear(), ferny_.clear();
        bauen(std::max(n, 0), punkt, 0);
    }

    // Calls f(id, x, y) for every point in the box [xa, xb] x [ya, yb] and for
    // every non-finite point; stops early when f returns true. Returns
    // whether f stopped it.
    template <class F>
    bool suche(double xa, double ya, double xb, double yb, F&& f) const
    {
        for (std::size_t k = 0; k < fern_.size(); ++k)
            if (f(fern_[k], fernx_[k], ferny_[k]))
                return true;
        if (!(xa <= xb && ya <= yb))
            return false;  // a non-finite box meets no finite point
        return suchegitter(xa, ya, xb, yb, f);
    }

private:
    static constexpr int tiefstens = 8;  // levels of outlier grids at most

    // Cell of a coordinate: rounded steps that never decrease as it grows,
    // so a point inside a query box is always inside the box's cells. Far
    // values (even an overflowing difference) fall into the border cells.
    static std::int64_t stufe(double v, double v0, double je, std::int64_t n)
    {
        const double z = std::floor((v - v0) * je);
        return z >= 0 ? (z < double(n) ? std::int64_t(z) : n - 1) : 0;
    }
    std::int64_t spalte(double x) const { return stufe(x, x0_, jezelle_, nx_); }
    std::int64_t zeile(double y) const { return stufe(y, y0_, jezelle_, ny_); }

    template <class P>
    void bauen(std::int32_t n, P& punkt, int tiefe);
    // The outlier grid over these points, ids 0 ... size - 1.
    void bauenaus(const std::vector<double>& x, const std::vector<double>& y, int tiefe);
    // Renames the ids of this level and of its outlier grids: id k becomes ids[k].
    void umbenennen(const std::vector<std::int32_t>& ids);
    template <class F>
    bool suchegitter(double xa, double ya, double xb, double yb, F& f) const;

    double x0_ = 0, y0_ = 0, jezelle_ = 1;
    double kxa_ = 0, kya_ = 0, kxb_ = 0, kyb_ = 0;  // the box of the cells' points
    std::int64_t nx_ = 1, ny_ = 1;
    std::vector<std::int32_t> anfang_;  // first entry of each cell, one more at the end
    std::vector<std::int32_t> id_;
    std::vector<double> x_, y_;
    std::vector<Punktgitter> rest_;  // the finite points outside the box: none or one grid
    double rxa_ = 0, rya_ = 0, rxb_ = 0, ryb_ = 0;  // their bounding box
    std::vector<std::int32_t> fern_;  // non-finite points (top level only)
    std::vector<double> fernx_, ferny_;
};

inline void Punktgitter::umbenennen(const std::vector<std::int32_t>& ids)
{
    for (std::int32_t& id : id_)
        id = ids[std::size_t(id)];
    for (Punktgitter& r : rest_)
        r.umbenennen(ids);
}

template <class P>
void Punktgitter::bauen(std::int32_t n, P& punkt, int tiefe)
{
    const Punktkern kern = punktkern(n, 0.01, tiefe >= tiefstens, punkt);
    kxa_ = kern.xmin, kya_ = kern.ymin, kxb_ = kern.xmax, kyb_ = kern.ymax;
    const double hb = kern.halbbreite(), hh = kern.halbhoehe();
    const double anzahl = std::max(1.0, double(n) * kern.anteil);
    // About one point per cell, never cells narrower than the widest query
    // and never more cells than about twice the points.
    double zelle = std::max({2 * std::sqrt(hb) * std::sqrt(hh / anzahl),
                             std::max(hb, hh) * 4 / anzahl, 0.005});
    if (!(zelle <= DBL_MAX))
        zelle = DBL_MAX;
    jezelle_ = 1 / zelle;
    x0_ = kern.xmin, y0_ = kern.ymin;
    nx_ = std::int64_t(std::min(hb / zelle * 2, anzahl)) + 1;
    ny_ = std::int64_t(std::min(hh / zelle * 2, anzahl)) + 1;

    // Count per cell, then place each point at the end of its cell's range,
    // moving that end down: afterwards anfang_[c] is where cell c begins.
    const std::size_t zellen = std::size_t(nx_ * ny_);
    anfang_.assign(zellen + 1, 0);
    std::vector<std::int32_t> zelle_von(static_cast<std::size_t>(n));  // -1: elsewhere
    std::vector<std::int32_t> draussen;
    rxa_ = rya_ = DBL_MAX, rxb_ = ryb_ = -DBL_MAX;
    for (std::int32_t k = 0; k < n; ++k) {
        double x, y;
        punkt(k, x, y);
        std::int32_t& z = zelle_von[std::size_t(k)];
        z = -1;
        if (!std::isfinite(x) || !std::isfinite(y)) {
            fern_.push_back(k);  // only the top level sees non-finite points
            fernx_.push_back(x);
            ferny_.push_back(y);
        } else if (x < kxa_ || x > kxb_ || y < kya_ || y > kyb_) {
            draussen.push_back(k);
            rxa_ = std::min(rxa_, x), rxb_ = std::max(rxb_, x);
            rya_ = std::min(rya_, y), ryb_ = std::max(ryb_, y);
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
    zelle_von = {};

    rest_.clear();
    if (!draussen.empty()) {
        std::vector<double> rx(draussen.size()), ry(draussen.size());
        for (std::size_t k = 0; k < draussen.size(); ++k)
            punkt(draussen[k], rx[k], ry[k]);
        rest_.emplace_back();
        rest_[0].bauenaus(rx, ry, tiefe + 1);
        rest_[0].umbenennen(draussen);
    }
}

inline void Punktgitter::bauenaus(const std::vector<double>& x, const std::vector<double>& y,
                                  int tiefe)
{
    auto punkt = [&](std::int64_t k, double& px, double& py) {
        px = x[std::size_t(k)];
        py = y[std::size_t(k)];
    };
    bauen(std::int32_t(x.size()), punkt, tiefe);
}

template <class F>
bool Punktgitter::suchegitter(double xa, double ya, double xb, double yb, F& f) const
{
    if (xb >= kxa_ && xa <= kxb_ && yb >= kya_ && ya <= kyb_ && !id_.empty()) {
        const std::int64_t c0 = spalte(xa), c1 = spalte(xb), r0 = zeile(ya), r1 = zeile(yb);
        for (std::int64_t r = r0; r <= r1; ++r)
            for (std::int32_t e = anfang_[std::size_t(r * nx_ + c0)],
                              ende = anfang_[std::size_t(r * nx_ + c1 + 1)];
                 e < ende; ++e)
                if (x_[e] >= xa && x_[e] <= xb && y_[e] >= ya && y_[e] <= yb &&
                    f(id_[e], x_[e], y_[e]))
                    return true;
    }
    if (!rest_.empty() && xb >= rxa_ && xa <= rxb_ && yb >= rya_ && ya <= ryb_)
        return rest_[0].suchegitter(xa, ya, xb, yb, f);
    return false;
}
