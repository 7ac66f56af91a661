#pragma once
// The clean-up passes of the contour analysis as the cells of the Start
// operations run them.
#include "workbench/reduction/stapel.h"

Zellpaesse analysepaesse();
