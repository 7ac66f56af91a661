/*
 * Defines the tables in their starting state: no elements, markers or branch points, and no move.
 */
#include "workbench/model/tabellen.h"

// Each fixed column maps its whole capacity during static start-up, so a failed mapping ends the
// program before main.
Spalte<double, linienkap> linx1, liny1, linx2, liny2;
Spalte<std::int32_t, linienkap> lintag;
Spalte<std::int16_t, linienkap> linsel;
std::int32_t anzlinien = 0;

Spalte<double, boegenkap> bogcx, bogcy, bogr, boga1, boga2;
Spalte<std::int32_t, boegenkap> bogtag;
Spalte<std::int16_t, boegenkap - 1> bogsel;
std::int32_t anzboegen = 0;

Spalte<std::int32_t, reihenkap> reihenfolge;

Spalte<double, markerkap> markx, marky, markangle;
Spalte<std::int32_t, markerkap> markelem;
Spalte<std::int16_t, markerkap> marktype;
std::int32_t markcount = 0;
std::int16_t markermode = 0;
std::int16_t kinkhover = 0;

Spalte<double, knotenkap> knotx, knoty;
std::int32_t knotcount = 0;

// The copy as loaded starts with no slots and gets them only when a drawing is taken over.
DynSpalte<double> origx1, origy1, origx2, origy2;
DynSpalte<double> origcx, origcy, origr, origa1, origa2;
std::int32_t origlinien = 0, origboegen = 0;
double offsetx = 0, offsety = 0;

std::int16_t stopflag = 0;
std::int16_t aktivform = 0;
std::int16_t allekonturen = 0;
