#pragma once
// Splitting one element at a point, shared by the two splitting passes, and
// the grid that shortlists the elements a point (or a pair) can concern.
//
// The grid only narrows the search: every element that could pass a pass's
// own test lies in the shortlist, and the pass then applies its test, in
// index order, to the shortlisted elements only. An element whose box the
// query misses would have failed that test, so the result is the one of a
// scan over every element.
#include "workbench/model/raster.h"

#include <cmath>
#include <cstdint>
#include <set>
#include <vector>

// The intersection passes show their progress in the running dialog only.
bool imdialog();
// Their start: title and line count in the dialog, then one yield; false
// when Stop was pressed.
bool schnittbeginn();

struct Kasten {
    double xa, ya, xb, yb;
};

// The box of line i.
Kasten linienkasten(std::int32_t i);
// A box holding every point of arc j, its end points and, for angles outside
// 0 … 360, a negative or zero radius or equal angles, its whole circle.
Kasten bogenkasten(std::int32_t j);

class Teilraster {
public:
    // Over the live elements of the tables. Yields while it builds; after a
    // stop (stopflag 1 on return) the grid is incomplete and must not be used.
    Teilraster();

    // A new element at the end of its table.
    void linieneu(std::int32_t i);
    void bogenneu(std::int32_t j);
    // Element i / j has changed; `alt` is the box it was entered with.
    void linieaendern(std::int32_t i, const Kasten& alt);
    void bogenaendern(std::int32_t j, const Kasten& alt);

    // Lines / arcs below `grenze` whose boxes meet the box widened by
    // spiel(), ascending and without repeats. The list lives until the next
    // query.
    const std::vector<std::int32_t>& linien(Kasten k, std::int32_t grenze);
    const std::vector<std::int32_t>& boegen(Kasten k, std::int32_t grenze);

    // Room for rounding: far below every tolerance of the passes, far above
    // the rounding of their arithmetic (and the tolerance of tosvar) at the
    // drawing's magnitudes.
    double spiel() const { return spiel_; }

    // Counts one unit of work; every 1000th yields to the event loop. True
    // when the pass must stop then.
    bool takt();

    // Arcs with an angle above 360 or below 0: the arc scan of
    // teileelemente brings them into range one step per scan.
    std::set<std::int32_t> ausserhalb;

private:
    // The grids again for the present counts: splitting can multiply the
    // elements, and cells sized for the first count would fill up.
    bool linienraster(bool abbrechbar);
    bool boegenraster(bool abbrechbar);
    void merke(std::int32_t j);
    const std::vector<std::int32_t>& kandidaten(const Raster& r, Kasten k, std::int32_t grenze);

    Kasten alle_{};
    double spiel_ = 0;
    Raster linien_, boegen_;
    std::int32_t gebautlinien_ = 0, gebautboegen_ = 0;
    std::vector<std::int32_t> liste_;
    std::int64_t takte_ = 0;
};

// Line i becomes (its start, P); the rest (P, its end) is appended with the
// contour number and the selection flag of line i. False, and nothing
// changed, when the line table is full.
bool teilelinie(Teilraster& t, std::int32_t i, double px, double py);

// Arc j ends at w (radians); the rest from w to its old end is appended with
// the contour number and the selection flag of arc j. Both pieces' angles
// pass through radians. False, and nothing changed, when the arc table is full.
bool teilebogen(Teilraster& t, std::int32_t j, double w);

// Whether P lies closer than tol to (x, y) in x and in y.
inline bool nahe(double px, double py, double x, double y, double tol)
{
    return std::fabs(px - x) < tol && std::fabs(py - y) < tol;
}

// The arc test of both passes: P is not within 0.001 of an end point of arc
// j, lies within 0.001 of its circle, and its direction w from the centre
// lies strictly inside the span, in radians and, converted to degrees, inside
// the stored angles (so no split leaves a piece without extent).
bool aufbogen(std::int32_t j, double px, double py, double& w);

// The passes' work on one point, with the grid of the running pass; see
// schnittanalyse.h and kreuzanalyse.h. teileelemente returns false when it
// stopped on stopflag.
void schnittteilen(Teilraster& t, double px, double py, std::int16_t kind, std::int32_t index,
                   std::int16_t& flag);
bool teileelemente(Teilraster& t, double px, double py);
