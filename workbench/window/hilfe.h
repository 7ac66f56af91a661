#pragma once
// "Hilfe" and "Video": documents beside the program (hilfe.pdf,
// example.wmv), opened with the desktop's default program through the port.
#include <functional>
#include <string>

// The desktop's opener (xdg-open) started on `datei`; `antwort` learns from
// its exit status, whenever it ends, whether a program took the file. The
// main window's port hands files to it.
void desktopstarten(const std::string& datei, std::function<void(bool genommen)> antwort);

// Opens the file with the desktop's program; `fehler` runs when the file is
// missing (at once) or when no program took it (when the desktop says so).
// The desktop's opener cannot tell a file it could not read, so a missing
// file is caught here first.
void oeffnedatei(const std::string& datei, std::function<void()> fehler);

// Menu item "Hilfe": program folder/hilfe.pdf.
void help();
// Menu item "Video": program folder/example.wmv.
void video();
