#pragma once
// The two halves of fitfenster over any columns, so that the reader can fit
// a drawing it holds aside before it goes into the tables.
#include <cstdint>

// Lines (n of them) and arcs (m, angles in degrees, normalised in place)
// widen xmin ... ymax, which the caller has set to its start values; lines
// first, each point as fitfenster takes it.
void ausdehnung(const double* x1, const double* y1, const double* x2, const double* y2,
                std::int32_t n, double* cx, double* cy, double* r, double* a1, double* a2,
                std::int32_t m, double& xmin, double& ymin, double& xmax, double& ymax);

// Extents before any coordinate took part.
inline constexpr double ausdehnungstart = 1e50;

// The fitted view from the extents of the whole drawing: squared, 10 %
// margin, the 4:3 aspect of the drawing box; never of width 0.
void einpassen(double& xmin, double& ymin, double& xmax, double& ymax);
