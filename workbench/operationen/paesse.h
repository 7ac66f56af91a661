#pragma once
// The passes of the program in the tables the Start operations run: the
// clean-up passes of the contour analysis that each cell of "Polylinien zu
// Bögen" and "Linien reduzieren" runs, and the passes of "Elemente glätten".
// The order they run in is the operation's (stapel.cpp, glaettstart.cpp).
#include "workbench/operationen/glaettstart.h"
#include "workbench/operationen/stapel.h"

Zellpaesse analysepaesse();
Glaettpaesse glaettpaesse();
