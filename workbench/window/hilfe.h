#pragma once
// "Hilfe" and "Video": documents beside the program (hilfe.pdf,
// example.wmv), opened with the desktop's default program.
#include <functional>
#include <string>

namespace hilfe {
// Hands a file to the desktop's default program; true when the desktop took
// it. Tests replace it.
extern std::function<bool(const std::string& datei)> desktop;
}  // namespace hilfe

// True when the file exists and the desktop took it. The desktop's opener
// cannot tell a file it could not read, so a missing file is caught here
// first.
bool oeffnedatei(const std::string& datei);

// Menu item "Hilfe": back to the zoom tool, then program folder/hilfe.pdf.
void help();
// Menu item "Video": program folder/example.wmv.
void video();
