#pragma once
// The distinct points among a set of finite points: points with the same
// coordinates, bit for bit, share one. Where many ends share a point, a
// pass asks for the points near it instead of the ends: all ends of one
// point are equally near, so it reads only those that could matter there.
#include "workbench/model/gitter/punktgitter.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

struct Orte {
    Punktgitter gitter;  // over the points' numbers
    std::vector<double> x, y;
    // The ids at point k are ids[anfang[k]] ... ids[anfang[k + 1] - 1], rising.
    std::vector<std::int32_t> anfang, ids;

    // Ids 0 ... n - 1, punkt(id, x, y) writes the point of id; a point that
    // is not finite belongs to none (it is near nothing).
    template <class P>
    static Orte aufbauen(std::int32_t n, P&& punkt);
    std::int32_t zahl() const { return std::int32_t(x.size()); }
    std::int32_t groesse(std::int32_t k) const
    {
        return anfang[std::size_t(k) + 1] - anfang[std::size_t(k)];
    }
};

template <class P>
Orte Orte::aufbauen(std::int32_t n, P&& punkt)
{
    struct Punkt {
        std::uint64_t bx, by;
        std::int32_t id;
    };
    std::vector<Punkt> alle;
    alle.reserve(std::size_t(std::max(n, 0)));
    for (std::int32_t id = 0; id < n; ++id) {
        double px, py;
        punkt(id, px, py);
        if (std::isfinite(px) && std::isfinite(py))
            alle.push_back(
                {std::bit_cast<std::uint64_t>(px), std::bit_cast<std::uint64_t>(py), id});
    }
    std::sort(alle.begin(), alle.end(), [](const Punkt& a, const Punkt& b) {
        return a.bx != b.bx ? a.bx < b.bx : a.by != b.by ? a.by < b.by : a.id < b.id;
    });
    Orte o;
    o.ids.reserve(alle.size());
    for (std::size_t k = 0; k < alle.size(); ++k) {
        if (k == 0 || alle[k].bx != alle[k - 1].bx || alle[k].by != alle[k - 1].by) {
            o.anfang.push_back(std::int32_t(k));
            o.x.push_back(std::bit_cast<double>(alle[k].bx));
            o.y.push_back(std::bit_cast<double>(alle[k].by));
        }
        o.ids.push_back(alle[k].id);
    }
    o.anfang.push_back(std::int32_t(alle.size()));
    o.gitter.bauen(o.zahl(), [&](std::int32_t k, double& px, double& py) {
        px = o.x[std::size_t(k)];
        py = o.y[std::size_t(k)];
    });
    return o;
}
