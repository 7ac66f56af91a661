#pragma once
// "DXF speichern": the drawing of the tables written as an ASCII DXF file
// (R2000) with lines and arcs on layer "0", in the order list's order and in
// the coordinates of the file as loaded (offsetx, offsety added back).
#include <string>

enum class Dxfergebnis { geschrieben, dateifehler, ungueltig };

// Writes the live lines and arcs to the file at pfad (replaced when it
// exists). Every element is written once: in the order list's order, then
// any element the list misses. dateifehler when the file could not be
// written completely, ungueltig when a value is not finite (nothing is
// written then); no partial file is left in either case.
Dxfergebnis dxfschreiben(const std::string& pfad);

// The name the save dialog proposes for the drawing loaded from the file
// `zeichnung`: "c-" before its name, as the converted examples are named,
// so that Enter never overwrites the file the drawing came from; "c-" once
// more while the name still reaches that file (a link). "" when no file.
std::string dxfvorschlag(const std::string& zeichnung);

// The menu command: "Keine Elemente vorhanden !" on an empty drawing, else
// the save dialog, opened in the folder of the drawing on screen (its full
// path `zeichnung`, "" when none) with dxfvorschlag as the name (overwriting
// is asked there), ".dxf" appended to a name without it (asking before
// replacing that file), then dxfschreiben, with a message when that fails;
// once written, the drawing counts as saved (zeichnunggesichert).
void savedxfm(const std::string& zeichnung);
