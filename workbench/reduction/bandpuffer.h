#pragma once
// bandpuffer: the two small element sets of the tolerance-band check, the
// candidate set (the new geometry) and the reference set (the geometry it
// replaces). Four lines and four arcs each; arc angles in radians. Only the
// first `...linien` lines and `...boegen` arcs of a set take part.
#include "workbench/model/spalte.h"

#include <cstdint>

constexpr std::int64_t bandkap = 4;
using Bandspalte = Spalte<double, bandkap>;

extern Bandspalte kandx1, kandy1, kandx2, kandy2;
extern Bandspalte kandcx, kandcy, kandr, kanda1, kanda2;
extern std::int32_t kandlinien, kandboegen;

extern Bandspalte refx1, refy1, refx2, refy2;
extern Bandspalte refcx, refcy, refr, refa1, refa2;
extern std::int32_t reflinien, refboegen;

// Sets all eighteen columns to 0; each tangency pass does so before its first
// pair. The counts keep their values.
void bandneu();
