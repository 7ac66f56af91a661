#pragma once
// A copy of the drawing's geometry in nine columns, as the drawing as loaded
// and the undo snapshot keep it: lines x1, y1, x2, y2 and arcs cx, cy, r, a1,
// a2 (degrees).
#include "workbench/model/spalte.h"

#include <cstdint>

struct Geometriekopie {
    DynSpalte<double>&x1, &y1, &x2, &y2;
    DynSpalte<double>&cx, &cy, &r, &a1, &a2;

    // Re-creates the line columns with `linien` slots, the arc columns with
    // `boegen`; out of memory throws std::bad_alloc.
    void neu(std::int64_t linien, std::int64_t boegen) const;
    // The first anzlinien lines and anzboegen arcs of the tables into the
    // copy (sized for them), and back.
    void sichern() const;
    void holen() const;
};
