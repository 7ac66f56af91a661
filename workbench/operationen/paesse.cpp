/*
 * Fills both pass tables with the program's functions. Aggregate initialisation assigns by
 * position, so the brace order must follow the member order of Zellpaesse and Glaettpaesse.
 */
#include "workbench/operationen/paesse.h"

#include "workbench/analysis/doppelt.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/analysis/verbinden.h"
#include "workbench/reduction/glaettung.h"
#include "workbench/reduction/urzeichnung.h"

Zellpaesse analysepaesse()
{
    return {schnittanalyse, kreuzanalyse, suchedoppelt, verbindelinien, verbindeboegen};
}

Glaettpaesse glaettpaesse()
{
    return {schnittanalyse, kreuzanalyse,   glaettelb,      rundelb,    glaettebb, rundebb,
            rundell,        verbindeboegen, verbindelinien, urzeichnung};
}
