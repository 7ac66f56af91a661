#include "workbench/operationen/marken.h"

#include "workbench/analysis/ecken.h"
#include "workbench/analysis/offeneenden.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/tabellen.h"
#include "workbench/operationen/ablauf.h"

namespace {

template <class Pass>
bool schritt(Pass&& pass, const std::function<void(bool)>& fehler, bool reihe)
{
    return ablauf(pass, [](const std::exception&) {}, [&] { fehler(reihe); });
}

// The scans show their progress in the main window's labels.
void beginn()
{
    stopflag = 0;
    aktivform = hauptfenster;
}

}  // namespace

bool eckpruefung(const std::function<void()>& zwischen,
                 const std::function<void(bool reihe)>& fehler)
{
    beginn();
    if (!schritt([] { sortiere(); }, fehler, true))
        return false;
    if (zwischen)
        zwischen();
    markcount = 0;  // the sort's open ends
    kinkhover = 0;
    if (!schritt([] { eckscans(); }, fehler, false))
        return false;
    aktivform = 0;
    return true;
}

bool offenpruefung(const std::function<void(bool reihe)>& fehler)
{
    beginn();
    if (!schritt([] { offeneenden(1); }, fehler, false))
        return false;
    aktivform = 0;
    return true;
}
