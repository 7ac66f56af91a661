#pragma once
// undokopie: the single-level snapshot of both tables (geometry only).
#include "workbench/model/spalte.h"

#include <cstdint>

extern DynSpalte<double> undox1, undoy1, undox2, undoy2;
extern DynSpalte<double> undocx, undocy, undor, undoa1, undoa2;
extern DynSpalte<std::int16_t> undovergeben;  // -1 free, 1 taken by a grid cell
extern std::int32_t undolinien, undoboegen;
extern std::int16_t undoda;                   // 1 = a snapshot exists

// State of the menu item "Undo" (undos). Every change goes through
// undosmenue, which also tells the window; the long-run lock uses it too.
extern bool undosan;
void undosmenue(bool an);

// The drawing differs from the file last loaded or saved by something Undo
// could take back: a snapshot sets it (an operation or a deletion follows);
// restoring one gives back the state the snapshot was taken in.
extern bool ungespeichert;

// The drawing as it stands is the file's: after a load and after a save.
// A snapshot still held then differs from that file.
void zeichnunggesichert();

// Takes the snapshot; replaces an earlier one. Out of memory is a run-time
// error of the caller, and no snapshot is left (a rollback then changes
// nothing).
void undosichern();

// Discards the snapshot (menu item off, undoda 0, memory given back); a
// load does so, so that no rollback can bring back an earlier drawing.
void undoverwerfen();

// Restores the snapshot (order list lines first, selection and markers
// cleared) and discards it.
void undoholen();
