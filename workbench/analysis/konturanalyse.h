#pragma once
// Chaining of the elements into numbered contours in walking order.
#include "workbench/model/tabellen.h"

#include <cstdint>

class Lauf;

// Numbers every chain (lintag/bogtag 0, 1, 2 ...), writes the elements in
// walking order into reihenfolge and turns lines so that each starts where
// the walk enters it. Open ends (and, when the run splits at crossings
// (Check1), branch points) start the chains; the closed rest follows.
// Progress in Label20 of the main window. After a stop the placed elements
// lead the order list and the others follow by code (lines by index, then
// arcs), numbered -1.
void konturanalyse(const Lauf& lauf);

// The same with another limit of walk steps. The limit only guards against a
// runaway walk: every placed element takes one step and every chain at most
// one more, so the default is never reached, even on full tables.
void konturanalyse(const Lauf& lauf, std::int64_t schrittgrenze);
constexpr std::int64_t konturschritte = 2 * std::int64_t(reihenkap);

// A length scale of the drawing: a quarter of its shortest element of
// nonzero length, at least 1e-07; 250000 without such an element.
void konturtoleranz(double& result);
