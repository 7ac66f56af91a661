#pragma once
// A compact uniform grid over a fixed set of points, built once per pass in
// two sweeps (count, then place). It only shortlists: a query returns every
// point whose coordinates lie in the query box, and the caller applies its
// own exact tests. For the million end points of a full drawing it builds in
// a few dozen milliseconds, where the hashed Raster needs more than a second.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

class Punktgitter {
public:
    // Points 0 ... n - 1; punkt(k, x, y) writes point k.
    template <class P>
    void bauen(std::int32_t n, P&& punkt);

    // Calls f(id, x, y) for every point in the box [xa, xb] x [ya, yb] and for
    // every non-finite point; stops early when f returns true. Returns
    // whether f stopped it.
    template <class F>
    bool suche(double xa, double ya, double xb, double yb, F&& f) const;

private:
    std::int64_t spalte(double x) const
    {
        const double z = std::floor((x - x0_) * jezelle_);
        return z < 0 ? 0 : z >= double(nx_) ? nx_ - 1 : std::int64_t(z);
    }
    std::int64_t zeile(double y) const
    {
        const double z = std::floor((y - y0_) * jezelle_);
        return z < 0 ? 0 : z >= double(ny_) ? ny_ - 1 : std::int64_t(z);
    }

    // Cell of a coordinate: rounded steps that never decrease as it grows,
    // so a point inside a query box is always inside the box's cells.
    double x0_ = 0, y0_ = 0, jezelle_ = 1;
    std::int64_t nx_ = 1, ny_ = 1;
    std::vector<std::int32_t> anfang_;  // first entry of each cell, one more at the end
    std::vector<std::int32_t> id_;
    std::vector<double> x_, y_;
    std::vector<std::int32_t> fern_;  // non-finite points
    std::vector<double> fernx_, ferny_;
};

template <class P>
void Punktgitter::bauen(std::int32_t n, P&& punkt)
{
    n = std::max(n, 0);
    // The grid spans the central 98 % of a sample of the points, so a few far
    // outliers cannot make every cell huge; points outside fall into the
    // border cells.
    std::vector<double> qx, qy;
    const std::int32_t schritt = std::max(1, n / 65536);
    for (std::int32_t k = 0; k < n; k += schritt) {
        double x, y;
        punkt(k, x, y);
        if (std::isfinite(x) && std::isfinite(y)) {
            qx.push_back(x);
            qy.push_back(y);
        }
    }
    double xmin = 0, xmax = 0, ymin = 0, ymax = 0;
    if (!qx.empty()) {
        auto quantil = [](std::vector<double>& v, double q) {
            auto it = v.begin() + std::ptrdiff_t(double(v.size() - 1) * q);
            std::nth_element(v.begin(), it, v.end());
            return *it;
        };
        xmin = quantil(qx, 0.01), xmax = quantil(qx, 0.99);
        ymin = quantil(qy, 0.01), ymax = quantil(qy, 0.99);
    }
    const double b = xmax - xmin, h = ymax - ymin;
    const double anzahl = double(std::max(n, 1));
    // About one point per cell, never cells narrower than the widest query.
    double zelle = std::max({std::sqrt(b * h / anzahl), std::max(b, h) * 2 / anzahl, 0.005});
    if (!std::isfinite(zelle))
        zelle = 1;
    jezelle_ = 1 / zelle;
    x0_ = xmin, y0_ = ymin;
    nx_ = std::int64_t(b / zelle) + 1;
    ny_ = std::int64_t(h / zelle) + 1;

    // Count per cell, then place each point at the end of its cell's range,
    // moving that end down: afterwards anfang_[c] is where cell c begins.
    const std::size_t zellen = std::size_t(nx_ * ny_);
    anfang_.assign(zellen + 1, 0);
    fern_.clear(), fernx_.clear(), ferny_.clear();
    std::vector<std::int32_t> zelle_von(static_cast<std::size_t>(n));  // -1: non-finite
    for (std::int32_t k = 0; k < n; ++k) {
        double x, y;
        punkt(k, x, y);
        if (std::isfinite(x) && std::isfinite(y)) {
            zelle_von[std::size_t(k)] = std::int32_t(zeile(y) * nx_ + spalte(x));
            ++anfang_[std::size_t(zelle_von[std::size_t(k)])];
        } else {
            zelle_von[std::size_t(k)] = -1;
            fern_.push_back(k);
            fernx_.push_back(x);
            ferny_.push_back(y);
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
}

template <class F>
bool Punktgitter::suche(double xa, double ya, double xb, double yb, F&& f) const
{
    for (std::size_t k = 0; k < fern_.size(); ++k)
        if (f(fern_[k], fernx_[k], ferny_[k]))
            return true;
    if (!(xa <= xb && ya <= yb) || anfang_.empty())
        return false;  // a non-finite box meets no finite point
    const std::int64_t c0 = spalte(xa), c1 = spalte(xb), r0 = zeile(ya), r1 = zeile(yb);
    for (std::int64_t r = r0; r <= r1; ++r)
        for (std::int32_t e = anfang_[std::size_t(r * nx_ + c0)],
                          ende = anfang_[std::size_t(r * nx_ + c1 + 1)];
             e < ende; ++e)
            if (x_[e] >= xa && x_[e] <= xb && y_[e] >= ya && y_[e] <= yb && f(id_[e], x_[e], y_[e]))
                return true;
    return false;
}
