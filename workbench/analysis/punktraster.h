#pragma once
// A Raster over points of the table rows 0 .. anzahl - 1: punkte(row, f)
// calls f(x, y) for each of the row's `jezeile` points. Its cells are sized
// from the bulk of the finite points (the central 80 % of a sample), so a few
// far-out points keep cells of their own instead of crowding the rest into
// one.
#include "workbench/analysis/punktkern.h"
#include "workbench/model/raster.h"

#include <cstdint>
#include <vector>

// The empty grid, sized for those points.
template <class Punkte>
Raster punktrasterleer(std::int32_t anzahl, std::int32_t jezeile, Punkte punkte)
{
    std::vector<double> zeile;
    const std::int64_t n = std::int64_t(anzahl) * jezeile;
    const Stichprobe probe(n, false, [&](std::int64_t k, double& x, double& y) {
        zeile.clear();
        punkte(std::int32_t(k / jezeile), [&](double px, double py) {
            zeile.push_back(px);
            zeile.push_back(py);
        });
        x = zeile[std::size_t(2 * (k % jezeile))];
        y = zeile[std::size_t(2 * (k % jezeile) + 1)];
    });
    const Punktkern kern = probe.kern(probe.groesse() > 64 ? 0.1 : 0);
    return Raster::fuer(kern.xmin, kern.ymin, kern.xmax, kern.ymax,
                        std::int64_t(double(n) * kern.anteil));
}

template <class Punkte>
Raster punktraster(std::int32_t anzahl, std::int32_t jezeile, Punkte punkte)
{
    Raster r = punktrasterleer(anzahl, jezeile, punkte);
    for (std::int32_t i = 0; i < anzahl; ++i)
        punkte(i, [&](double x, double y) { r.einfuegen(i, x, y); });
    return r;
}
