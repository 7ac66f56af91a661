#pragma once
// "Hilfe" and "Video": documents beside the program (hilfe.pdf,
// example.wmv), opened with the desktop's default program.
#include <functional>
#include <string>

namespace hilfe {
// Whether a program took the file; called once, when that is known.
using Antwort = std::function<void(bool genommen)>;
// Hands a file to the desktop's default program. The answer may come later,
// from the event loop: the window is not held up meanwhile. Tests replace it.
extern std::function<void(const std::string& datei, Antwort antwort)> desktop;
}  // namespace hilfe

// Opens the file with the desktop's program; `fehler` runs when the file is
// missing (at once) or when no program took it (when the desktop says so).
// The desktop's opener cannot tell a file it could not read, so a missing
// file is caught here first.
void oeffnedatei(const std::string& datei, std::function<void()> fehler);

// Menu item "Hilfe": back to the zoom tool, then program folder/hilfe.pdf.
void help();
// Menu item "Video": program folder/example.wmv.
void video();
