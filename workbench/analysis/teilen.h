#pragma once
// Splitting one element at a point, shared by the two splitting passes.
#include "workbench/analysis/teilgitter.h"

#include <cmath>
#include <cstdint>

class Lauf;

// The start of the intersection passes, which show their progress only when
// a dialog runs them: title and line count in its labels, then one yield;
// false when the run is stopped.
bool schnittbeginn(const Lauf& lauf);

// Line i becomes (its start, P); the rest (P, its end) is appended with the
// contour number and the selection flag of line i. False, and nothing
// changed, when the line table is full.
bool teilelinie(Teilgitter& t, std::int32_t i, double px, double py);

// Arc j ends at w (radians); the rest from w to its old end is appended with
// the contour number and the selection flag of arc j. Both pieces' angles
// pass through radians. False, and nothing changed, when the arc table is full.
bool teilebogen(Teilgitter& t, std::int32_t j, double w);

// Whether P lies closer than tol to (x, y) in x and in y.
inline bool nahe(double px, double py, double x, double y, double tol)
{
    return std::fabs(px - x) < tol && std::fabs(py - y) < tol;
}

// Whether P lies within 0.001 of the circle (cx, cy, r): the first test of
// aufbogen, which most candidates fail.
inline bool aufkreis(double cx, double cy, double r, double px, double py)
{
    const double dx = px - cx, dy = py - cy;
    return std::fabs(std::sqrt(dy * dy + dx * dx) - r) <= 0.001;
}

// The arc test of both passes: P is not within 0.001 of an end point of arc
// j, lies within 0.001 of its circle, and its direction w from the centre
// lies strictly inside the span, in radians and, converted to degrees, inside
// the stored angles (so no split leaves a piece without extent).
bool aufbogen(std::int32_t j, double px, double py, double& w);

// A point at which an earlier call left nothing to split, with the lengths
// the grid's change lists had when that call ended and the element that
// call left out (kind, index): only the elements changed since, and that
// one, can pass the tests there now.
struct Erledigtseit {
    std::size_t linien, boegen;
    std::int16_t kind;
    std::int32_t index;
};

// The passes' work on one point, with the grid of the running pass; see
// schnittanalyse.h and kreuzanalyse.h. With `seit` only the elements changed
// since then are tested (the same result: every other one fails the tests).
void schnittteilen(Teilgitter& t, double px, double py, std::int16_t kind, std::int32_t index,
                   std::int16_t& flag, const Erledigtseit* seit = nullptr);
// How teileelemente ended: done, stopped with the run, or at a split its
// line / arc table had no room for (nothing more is split then).
enum class Teilung { fertig, stop, linienvoll, boegenvoll };
Teilung teileelemente(Teilgitter& t, double px, double py);
// A split result that cannot fit (linienvoll / boegenvoll): "Zu viele
// Linien !" / "Zu viele Bögen !", and the run ends as at a stop, so that the
// caller rolls back to the drawing as it was.
void zuviele(const Lauf& lauf, Teilung t);
