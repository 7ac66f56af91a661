/*
 * Builds the list of contour clean-up passes that the Start operations' cells receive.
 */
#include "workbench/reduction/analysepaesse.h"

#include "workbench/analysis/doppelt.h"
#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/analysis/verbinden.h"

Zellpaesse analysepaesse()
{
    return {schnittanalyse, kreuzanalyse, suchedoppelt, verbindelinien, verbindeboegen};
}
