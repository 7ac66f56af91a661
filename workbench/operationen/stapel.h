#pragma once
// The Start command of "Polylinien zu Bögen" and "Linien reduzieren" as one
// operation: range check, undo snapshot, tiling of large
// drawings into grid cells, the cell passes, reassembly and finish, or the
// rollback to the snapshot on Stop or a run-time error. T and the main
// window's check boxes come in as the run's options; progress goes to the
// dialog's labels through the run, messages through the port anzeige(); the
// dialog runs its own controls through the hooks.
#include "workbench/model/lauf.h"

#include <cstdint>
#include <functional>
#include <string>

// The clean-up passes a cell runs besides the core pass.
struct Zellpaesse {
    // voll 1: a table was full (its message is shown).
    std::function<void(const Lauf&, std::int16_t& voll)> schnittanalyse;
    std::function<void(const Lauf&)> kreuzanalyse;
    std::function<void(const Lauf&)> suchedoppelt;
    std::function<void(const Lauf&)> verbindelinien;
    std::function<void(const Lauf&)> verbindeboegen;
};

// What the dialog does at the operation's steps; each may be left empty.
struct Stapelhaken {
    // After the range check, before the snapshot: the running state of the
    // dialog and the main window (buttons, counts before, whole view).
    std::function<void()> beginn;
    // The dialog's caption while the cells are visited.
    std::function<void(const std::string& titel)> titel;
};

enum class Stapelende {
    ausserhalb,   // T outside 0.001 ... 2: message shown, nothing changed
    fertig,       // the drawing holds the result
    zurueck,      // stopped or failed: the snapshot is restored
};

struct Stapelergebnis {
    Stapelende ende = Stapelende::ausserhalb;
    std::int32_t zellen = 0;  // cells visited (1 for a single pass)
};

// Cell count n of a drawing of `linien` lines (500 per cell with Check3
// "Schneller", else 2000) and the side g of the grid for n.
std::int32_t zellenzahl(std::int32_t linien, bool schneller);
std::int32_t rasterseite(std::int32_t n);

// "Polylinien zu Bögen" with tolerance o.t (tbogen := t, tglaett := 1.1 t);
// o.teilen, o.doppelt, o.schneller: the main window's Check1 to Check3.
Stapelergebnis bogenstart(const Laufoptionen& o, const Zellpaesse& paesse,
                          const Stapelhaken& haken);
// "Linien reduzieren" with tolerance o.t: treduz := t, also when out of range.
Stapelergebnis reduzierstart(const Laufoptionen& o, const Zellpaesse& paesse,
                             const Stapelhaken& haken);
