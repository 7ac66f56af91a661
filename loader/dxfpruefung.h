#pragma once
// Checks that a file is a complete ASCII DXF that the reader can take:
// group code lines are whole numbers 0 … 1071, numeric groups hold numbers,
// no control bytes, no line longer than the reader's line buffer, the first
// group opens a SECTION, the group "0 EOF" is present, and the counts that
// make the reader reserve memory are not larger than the file could hold.
// Binary DXF, garbage, empty and truncated files fail. Reads in fixed-size
// pieces, so the memory used does not grow with the file.
#include <cstdint>
#include <string>

namespace cadschicht {

struct Pruefung {
    bool gut = false;
    std::int64_t gruppen = 0;  // groups up to and including "0 EOF"
};

Pruefung dxfpruefen(const std::string& pfad);

}  // namespace cadschicht
