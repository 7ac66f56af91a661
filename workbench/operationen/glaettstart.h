#pragma once
// The Start command of "Elemente glätten" as one operation:
// range check, halving of wide arcs, undo snapshot, optional splitting, the
// tangency and corner passes with their turning-angle windows, joining and
// finish, or the rollback to the snapshot on Stop or a run-time error.
// T, the scope and the check boxes come in as the run's options; each pass
// gets its run with the corner window it works in; progress goes to the
// dialog's labels through the run, messages through the port anzeige(); the
// dialog runs its own controls and the main window's through the hooks.
#include "workbench/model/lauf.h"

#include <cstdint>
#include <functional>
#include <memory>

class Urzeichnung;

// The passes the operation runs (tests put failing ones in their place).
struct Glaettpaesse {
    std::function<void(const Lauf&, std::int16_t& voll)> schnittanalyse;
    std::function<void(const Lauf&)> kreuzanalyse;
    // Each rework is checked against the drawing as it was, when given.
    std::function<void(const Lauf&, Urzeichnung*)> glaettelb, rundelb, glaettebb, rundebb, rundell;
    std::function<void(const Lauf&)> verbindeboegen;
    std::function<void(const Lauf&)> verbindelinien;
    // The check that keeps every rework within T of the drawing as the
    // passes found it (taken after the splitting).
    std::function<std::unique_ptr<Urzeichnung>(double t)> urzeichnung;
};
// The passes of the program.
Glaettpaesse glaettpaesse();

enum class Glaettende {
    ausserhalb,  // T outside 0.001 ... 2: message shown, nothing changed but tglaett
    fertig,      // the drawing holds the result
    zurueck,     // stopped or failed: the snapshot is restored
};

// What the dialog does at the operation's steps; each may be left empty.
struct Glaetthaken {
    // After the range check, before the halving: the main window's Check8.
    std::function<void()> beginn;
    // After the halving: Start and Exit off, Stop on, the main window off.
    std::function<void()> sperren;
    // After the snapshot: the progress labels shown, the dialog's running
    // height, Frame1 off (each with its turns of the event loop).
    std::function<void()> laeuft;
    // At the finish, before the order list is rebuilt: colourmode 0.
    std::function<void()> fertig;
    // After the finish or the rollback (after the restore): the main window
    // on again, its extents, and on a rollback Picture9_Click.
    std::function<void(Glaettende)> ende;
};

// "Elemente glätten" with tolerance o.t (tglaett := t, also when out of
// range) over the scope o.nurauswahl; o.linien: the dialog's check box
// "Linien - Linien" (line/line fillets); o.teilen (the main window's Check1)
// chooses the splitting.
Glaettende glaettstart(const Laufoptionen& o, const Glaettpaesse& paesse,
                       const Glaetthaken& haken);
