#pragma once
// A Raster over points of the table rows 0 .. anzahl - 1, sized from the
// finite points: punkte(row, f) calls f(x, y) for each point of that row.
#include "workbench/model/raster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

template <class Punkte>
Raster punktraster(std::int32_t anzahl, std::int32_t jezeile, Punkte punkte)
{
    double xmin = 1e300, ymin = 1e300, xmax = -1e300, ymax = -1e300;
    for (std::int32_t i = 0; i < anzahl; ++i)
        punkte(i, [&](double x, double y) {
            if (std::isfinite(x) && std::isfinite(y)) {
                xmin = std::min(xmin, x);
                xmax = std::max(xmax, x);
                ymin = std::min(ymin, y);
                ymax = std::max(ymax, y);
            }
        });
    if (xmin > xmax)
        xmin = ymin = xmax = ymax = 0;
    Raster r = Raster::fuer(xmin, ymin, xmax, ymax, std::int64_t(anzahl) * jezeile);
    for (std::int32_t i = 0; i < anzahl; ++i)
        punkte(i, [&](double x, double y) { r.einfuegen(i, x, y); });
    return r;
}
