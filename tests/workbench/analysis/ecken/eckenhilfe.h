#pragma once
// Fixture of the corner-check tests: the analysis fixture with the geometry
// library bound.
#include "tests/workbench/analysis/analysestand.h"
#include "workbench/model/bindung.h"

// The marker columns the sort and the scans write.
inline constexpr unsigned sortiert = Analysestand::punkte;
inline constexpr unsigned gescannt =
    Analysestand::punkte | Analysestand::winkel | Analysestand::elemente;

class Ecken : public Analysetest {
protected:
    void SetUp() override
    {
        bindung::setzeordner(KV_PROGRAMMORDNER);
        Analysetest::SetUp();
    }
};
