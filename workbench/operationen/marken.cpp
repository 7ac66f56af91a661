/*
 * Runs the marker checks through ablauf without a Sicherung, so nothing is ever restored. A
 * failing step only calls the caller's fehler with whether it was the sort. Each check starts from
 * a fresh run with stopflag reset and the main window's labels.
 */
#include "workbench/operationen/marken.h"

#include "workbench/analysis/ecken.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/lauf.h"
#include "workbench/model/tabellen.h"
#include "workbench/operationen/ablauf.h"

namespace {

template <class Pass>
bool schritt(Pass&& pass, const std::function<void(bool)>& fehler, bool reihe)
{
    // fehler sits in ablauf's rollback slot, so it runs after a stop (Abbruch) as well as after an
    // exception. The exception itself is dropped.
    return ablauf(pass, [](const std::exception&) {}, [&] { fehler(reihe); });
}

// The scans' run: progress in the main window's labels; they take no options.
Lauf markenlauf()
{
    stopflag = 0;
    return Lauf({}, &formlabels(hauptfenster));
}

}  // namespace

bool eckpruefung(const std::function<void()>& zwischen,
                 const std::function<void(bool reihe)>& fehler)
{
    const Lauf lauf = markenlauf();
    // A failed or stopped sort returns before zwischen and the corner scans.
    if (!schritt([&] { sortiere(lauf); }, fehler, true))
        return false;
    if (zwischen)
        zwischen();
    markcount = 0;  // the sort's open ends
    kinkhover = 0;
    return schritt([&] { eckscans(lauf); }, fehler, false);
}

bool offenpruefung(const std::function<void(bool reihe)>& fehler)
{
    const Lauf lauf = markenlauf();
    return schritt([&] { offeneenden(lauf, 1); }, fehler, false);
}
