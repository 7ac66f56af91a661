#pragma once
// The drawing's tables: lines, arcs, the order list, markers, branch points,
// the drawing as loaded and the pass-control flags. They live for the whole
// run and are read and written directly by every pass.
#include "workbench/model/spalte.h"

#include <cstdint>

constexpr std::int32_t linienkap = 1000001;   // line slots
constexpr std::int32_t boegenkap = 150002;    // arc slots
constexpr std::int32_t reihenkap = 1150006;   // order-list positions
constexpr std::int32_t markerkap = 2300003;   // marker slots
constexpr std::int32_t knotenkap = 100001;    // branch-point slots
constexpr std::int32_t maxlinien = 999999;    // cap of anzlinien
constexpr std::int32_t maxboegen = 149999;    // cap of anzboegen
constexpr std::int32_t bogencode = 1000000;   // element code of arc j: bogencode + j

// linientabelle
extern Spalte<double, linienkap> linx1, liny1, linx2, liny2;
extern Spalte<std::int32_t, linienkap> lintag;  // contour numbers: 32-bit, they keep rising past 32000
extern Spalte<std::int16_t, linienkap> linsel;
extern std::int32_t anzlinien;

// bogentabelle (angles in degrees)
extern Spalte<double, boegenkap> bogcx, bogcy, bogr, boga1, boga2;
extern Spalte<std::int32_t, boegenkap> bogtag;
extern Spalte<std::int16_t, boegenkap - 1> bogsel;
extern std::int32_t anzboegen;

// reihenfolge
extern Spalte<std::int32_t, reihenkap> reihenfolge;

// markerliste
extern Spalte<double, markerkap> markx, marky, markangle;
extern Spalte<std::int32_t, markerkap> markelem;
extern Spalte<std::int16_t, markerkap> marktype;
extern std::int32_t markcount;
extern std::int16_t markermode;
extern std::int16_t kinkhover;

// knotenliste
extern Spalte<double, knotenkap> knotx, knoty;
extern std::int32_t knotcount;

// originalkopie (the drawing as loaded; arcs in degrees)
extern DynSpalte<double> origx1, origy1, origx2, origy2;
extern DynSpalte<double> origcx, origcy, origr, origa1, origa2;
extern std::int32_t origlinien, origboegen;
extern double offsetx, offsety;

// laufsteuerung: the Stop controls set stopflag, which passes read only
// through their run (Lauf::gestoppt); aktivform is the window's record of
// which window runs a long command (passes take their window from the run).
extern std::int16_t stopflag;
extern std::int16_t aktivform;
extern std::int16_t allekonturen;
