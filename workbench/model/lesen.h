#pragma once
// The exchange-file reader: reads the loader's work/tempd.dat into the line
// and arc tables, moves the drawing to (0, 0), keeps the copy as loaded,
// builds the order list in file order and fits the view.
#include <string>

// name relative to the program folder ("work\\tempd.dat").
void extract(const std::string& name);
