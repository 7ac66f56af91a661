#pragma once
// The selection: the flags linsel and bogsel of the live elements (1
// selected), and the deletion of the selected elements ("Auswahl löschen").
#include <cstdint>

// Whether some live line or arc is selected.
bool etwasgewaehlt();
// Every live element's flag := wert.
void alleflags(std::int16_t wert);
// Removes every selected element: the others move down in index order, every
// flag (the whole columns) is cleared, and the order list is rebuilt with
// contour numbers 0 (ordnungneu).
void auswahlentfernen();
