#pragma once
// vorgaben: the tolerances of the three operations (settings files
// work/ground.pro and user *.PRO) and the arc limits (work/dxfver.dat). Every
// file is one value per line in the number text form, CR LF.
#include <string>

extern double tglaett, tbogen, treduz;          // 0 until a settings file provides them
extern double maxradius, minradius, minbogen;   // from work/dxfver.dat

// Reads a settings file into tglaett, tbogen, treduz. A missing or short
// file keeps the values not read; false then.
bool lesepro(const std::string& pfad);
// Writes tglaett, tbogen, treduz; false when the file cannot be written.
bool schreibepro(const std::string& pfad);

// Reads work/dxfver.dat; missing or short: 9999, 0.02, 0.02 for all three.
void leseoptionen();
// Writes maxradius, minradius, minbogen to work/dxfver.dat; false on failure.
bool schreibeoptionen();
