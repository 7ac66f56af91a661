#pragma once
// Fixture of the chaining tests: the analysis fixture; a run's copy takes
// the points, elements and types of the markers and the branch points.
#include "tests/workbench/analysis/analysestand.h"

inline constexpr unsigned kettenteile =
    Analysestand::punkte | Analysestand::elemente | Analysestand::knoten;

using Kontur = Analysetest;
