#pragma once
// A uniform grid that shortlists elements near a point or a box. It only
// narrows the search: whoever asks still applies its own exact tests, in its
// own order, to the candidates. An entry is found by every query whose box
// touches the entry's box, so a caller widens its query by its tolerance.
// Entries with a non-finite box, or one over very many cells, sit in one
// extra list that every query returns, so nothing can be missed. Far-out
// coordinates fall into the cells at the index bound, so cell indices never
// overflow and outliers share no cell with the bulk.
#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdint>
#include <unordered_map>
#include <vector>

class Raster {
public:
    // Cells of `zelle` drawing units (> 0) from (x0, y0).
    Raster(double x0, double y0, double zelle) : x0_(x0), y0_(y0), zelle_(zelle) {}

    // A grid for `anzahl` entries spread over the box, about two per cell.
    // Sizes come from half spreads and square roots, so any finite box works.
    static Raster fuer(double xmin, double ymin, double xmax, double ymax, std::int64_t anzahl)
    {
        double hb = xmax * 0.5 - xmin * 0.5, hh = ymax * 0.5 - ymin * 0.5;
        if (!std::isfinite(hb) || !std::isfinite(hh) || hb < 0 || hh < 0)
            hb = hh = 0.5;
        const double n = double(std::max<std::int64_t>(anzahl, 1));
        double zelle = std::sqrt(std::max(hb, 5e-10)) * std::sqrt(std::max(hh, 5e-10) * 8 / n);
        zelle = std::max({zelle, std::max(hb, hh) / 32768.0, 1e-6});
        if (!(zelle <= DBL_MAX))
            zelle = DBL_MAX;
        return Raster(std::isfinite(xmin) ? xmin : 0, std::isfinite(ymin) ? ymin : 0, zelle);
    }

    void einfuegen(std::int32_t id, double xa, double ya, double xb, double yb)
    {
        Bereich r;
        if (!bereich(xa, ya, xb, yb, r)) {
            fern_.push_back(id);
            return;
        }
        for (std::int64_t cy = r.ya; cy <= r.yb; ++cy)
            for (std::int64_t cx = r.xa; cx <= r.xb; ++cx)
                zellen_[schluessel(cx, cy)].push_back(id);
    }
    void einfuegen(std::int32_t id, double x, double y) { einfuegen(id, x, y, x, y); }

    // Removes `id` entered with this box (the same box as at einfuegen).
    void entfernen(std::int32_t id, double xa, double ya, double xb, double yb)
    {
        Bereich r;
        if (!bereich(xa, ya, xb, yb, r)) {
            weg(fern_, id);
            return;
        }
        for (std::int64_t cy = r.ya; cy <= r.yb; ++cy)
            for (std::int64_t cx = r.xa; cx <= r.xb; ++cx) {
                auto it = zellen_.find(schluessel(cx, cy));
                if (it != zellen_.end())
                    weg(it->second, id);
            }
    }
    void entfernen(std::int32_t id, double x, double y) { entfernen(id, x, y, x, y); }

    // Calls f(id) for every entry whose cells meet the box; an entry spanning
    // several cells may come more than once.
    template <class F>
    void suche(double xa, double ya, double xb, double yb, F&& f) const
    {
        for (std::int32_t id : fern_)
            f(id);
        Bereich r;
        if (!bereich(xa, ya, xb, yb, r)) {
            for (const auto& [k, liste] : zellen_)
                for (std::int32_t id : liste)
                    f(id);
            return;
        }
        for (std::int64_t cy = r.ya; cy <= r.yb; ++cy)
            for (std::int64_t cx = r.xa; cx <= r.xb; ++cx) {
                auto it = zellen_.find(schluessel(cx, cy));
                if (it != zellen_.end())
                    for (std::int32_t id : it->second)
                        f(id);
            }
    }

    // The candidates of a box, sorted and without repeats.
    std::vector<std::int32_t> kandidaten(double xa, double ya, double xb, double yb) const;

    void leeren()
    {
        zellen_.clear();
        fern_.clear();
    }

private:
    struct Bereich {
        std::int64_t xa, ya, xb, yb;
    };
    static constexpr double grenze = 1e9;  // cell indices are clamped to +-grenze

    // False for a non-finite coordinate.
    bool zellindex(double v, double ursprung, std::int64_t& c) const
    {
        if (!std::isfinite(v))
            return false;
        const double z = std::floor((v - ursprung) / zelle_);  // may be infinite
        c = std::int64_t(std::clamp(z, -grenze, grenze));
        return true;
    }
    bool bereich(double xa, double ya, double xb, double yb, Bereich& r) const
    {
        if (xa > xb)
            std::swap(xa, xb);
        if (ya > yb)
            std::swap(ya, yb);
        if (!zellindex(xa, x0_, r.xa) || !zellindex(xb, x0_, r.xb) || !zellindex(ya, y0_, r.ya) ||
            !zellindex(yb, y0_, r.yb))
            return false;
        // A box over very many cells is cheaper kept in the far list.
        return (r.xb - r.xa + 1) * (r.yb - r.ya + 1) <= 4096;
    }
    static std::uint64_t schluessel(std::int64_t cx, std::int64_t cy)
    {
        return (std::uint64_t(std::uint32_t(std::int32_t(cx))) << 32) |
               std::uint32_t(std::int32_t(cy));
    }
    static void weg(std::vector<std::int32_t>& v, std::int32_t id)
    {
        for (std::size_t k = 0; k < v.size(); ++k)
            if (v[k] == id) {
                v[k] = v.back();
                v.pop_back();
                return;
            }
    }

    double x0_, y0_, zelle_;
    std::unordered_map<std::uint64_t, std::vector<std::int32_t>> zellen_;
    std::vector<std::int32_t> fern_;
};

inline std::vector<std::int32_t> Raster::kandidaten(double xa, double ya, double xb,
                                                    double yb) const
{
    std::vector<std::int32_t> v;
    suche(xa, ya, xb, yb, [&](std::int32_t id) { v.push_back(id); });
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    return v;
}
