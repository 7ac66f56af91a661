#pragma once
// The exchange-file reader: reads the loader's work/tempd.dat, moves the
// drawing to (0, 0), keeps the copy as loaded, builds the order list in file
// order and fits the view. The file is read aside first: a file that cannot
// be used leaves the drawing on screen as it was.
#include <cstdint>
#include <string>
#include <vector>

// A drawing read from an exchange file and not yet in the tables: moved to
// (0, 0), its arc angles normalised, each column one slot longer than its
// count (the columns then become the copy of the drawing as loaded), the
// order list in file order and the fitted view.
struct Lesepuffer {
    std::vector<double> x1, y1, x2, y2;
    std::vector<double> cx, cy, r, a1, a2;
    std::vector<std::int32_t> reihe;
    double xmin = 0, ymin = 0;                     // the move (offsetx, offsety)
    double sicht[4] = {0, 0, 0, 0};                // viewxmin, viewymin, viewxmax, viewymax
};

// Reads the exchange file `name` (relative to the program folder) into p,
// after the status line got the zoom text and one yield. A file that cannot
// be used (missing, malformed, too many elements, no element, beyond what
// can be moved or shown) gets its message and false; the tables are not
// touched either way.
bool einlesen(const std::string& name, Lesepuffer& p);

// Puts a drawing read by einlesen into the tables: markers off, no undo
// snapshot, the copy as loaded, the order list, the move and the view. p is
// left empty.
void uebernehmen(Lesepuffer& p);

// Both; false when the file cannot be used (the drawing stays). name
// relative to the program folder ("work\\tempd.dat").
bool extract(const std::string& name);
