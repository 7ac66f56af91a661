#pragma once
// "Polylinien zu Bögen": runs of consecutive lines of one contour become
// circular arcs within the run's tolerance T of the lines they replace.
// Arguments by reference, angles in radians.
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"

#include <cstdint>

using Punktspalte = Spalte<double, markerkap>;

// Chains the contours, fits every run of two or more lines and removes the
// lines consumed. Leaves the order list, the lines' contour numbers and
// selection flags stale (the caller runs ordnungneu); on a stop everything
// stays in the tables for the caller's rollback. A line that cannot be stored
// for want of room is a Tabellevoll error.
void linienzubogen(const Lauf& lauf);

// The greedy fit over the vertices first ... last of xs, ys: appends arcs
// and, where no arc fits, lines, all with contour number tag; progress in
// the run's Label5.
void bogenfit(const Lauf& lauf, std::int32_t& first, std::int32_t& last, Punktspalte& xs,
              Punktspalte& ys, std::int32_t& tag);
// Stretches that bogenfit re-emitted as their lines because the arc table was
// full; only ever raised, the operation that reports them sets it to 0.
extern std::int32_t bogenvoll;

// ok 1 when the chord P1 -> P2 lies within t of the circle (centre, r) and
// inside its span a1 -> a2.
void toleranztest(double& x1, double& y1, double& x2, double& y2, double& cx, double& cy,
                  double& r, double& a1, double& a2, std::int16_t& ok, double& t);

// Distance d of Q from the line through P1 and P2; inside 1 when the foot of
// the perpendicular lies on the segment (within 1e-06 at either end).
void lotpunkt(double& x1, double& y1, double& x2, double& y2, double& px, double& py, double& d,
              std::int16_t& inside);
