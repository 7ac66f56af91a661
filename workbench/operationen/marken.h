#pragma once
// The marker checks of the tool bar as operations, for the main window and
// for konvertieren alike. Each changes no element; its markers stand in the
// marker list afterwards, and a stop leaves stopflag set for the caller.

#include <functional>

// The corner check of "Knickwinkel größer als 0.1 Grad": the contour sort
// (which rewrites the order list), then, after `zwischen` (the window's
// turn between the two), the three corner scans with the sort's open-end
// markers dropped. `fehler(reihe)`: a step failed with a run-time error,
// the sort when `reihe`; false then.
bool eckpruefung(const std::function<void()>& zwischen,
                 const std::function<void(bool reihe)>& fehler);
// The open-end scan of "Offene Konturen"; `fehler` as above (reihe false).
bool offenpruefung(const std::function<void(bool reihe)>& fehler);
