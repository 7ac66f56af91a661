/*
 * Runs "Elemente glätten". glaettstart checks T, then inside ablauf it halves wide arcs, takes the
 * snapshot and runs laeufe. Each pass in laeufe goes through nach, so a stop between passes throws
 * Abbruch. The corner passes get copies of the run that differ only in their turning-angle window
 * from imfenster. The dialog's hooks are called at fixed points through rufe, which skips empty
 * ones. On Abbruch or an exception the Sicherung rolls back, and the ende hook and the return
 * value report zurueck.
 */
#include "workbench/operationen/glaettstart.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/ablauf.h"
#include "workbench/reduction/glaettung.h"
#include "workbench/reduction/glaettpaare.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/urzeichnung.h"

#include <exception>
#include <string>

namespace {

constexpr double teilgrenze = 180;  // arcs wider than this are halved first
constexpr const char* nurlinientext =
    "Nur Linien vorhanden. >Optional: Rundung Linien - Linien< aus. Abbruch.";
constexpr const char* fehlertext = "Glättung nicht möglich.";

// The window each pass runs with (degrees).
constexpr double lbmin = 0.11, lbmax = 179.9;
constexpr double bbmin = 0.05, bbmax = 179.95;

// The run of a corner pass: its turning-angle window.
Lauf imfenster(const Lauf& lauf, double kmin, double kmax)
{
    Lauf l = lauf;
    l.optionen.knickmin = kmin;
    l.optionen.knickmax = kmax;
    return l;
}

void auswahlloeschen()
{
    for (std::int32_t i = 0; i < anzlinien; ++i)
        linsel[i] = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogsel[j] = 0;
}

// The passes in their order.
void laeufe(const Lauf& lauf, const Glaettpaesse& p)
{
    // Splitting runs only with o.teilen. voll 1 after the intersection analysis ends the run
    // before the cross analysis.
    if (lauf.optionen.teilen) {
        std::int16_t voll = 0;
        nach(lauf, [&] { p.schnittanalyse(lauf, voll); });
        if (voll == 1)
            throw Abbruch{};  // a full table: the message is shown, the split is partial
        nach(lauf, [&] { p.kreuzanalyse(lauf); });
    }
    // Built after the splitting, so the check compares against the split drawing. Without a
    // factory every pass gets nullptr.
    const std::unique_ptr<Urzeichnung> ur =
        p.urzeichnung ? p.urzeichnung(lauf.optionen.t) : nullptr;
    // glaettelb keeps the caller's window. rundelb and rundell use 0.11 to 179.9, glaettebb and
    // rundebb use 0.05 to 179.95.
    const Lauf lb = imfenster(lauf, lbmin, lbmax), bb = imfenster(lauf, bbmin, bbmax);
    nach(lauf, [&] { p.glaettelb(lauf, ur.get()); });
    nach(lauf, [&] { p.rundelb(lb, ur.get()); });
    nach(lauf, [&] { p.glaettebb(bb, ur.get()); });
    nach(lauf, [&] { p.rundebb(bb, ur.get()); });
    // Without line/line fillets and with no arcs, the message is shown but the joining step still
    // follows.
    if (lauf.optionen.linien)
        nach(lauf, [&] { p.rundell(lb, ur.get()); });
    else if (anzboegen == 0)
        anzeige().meldung(nurlinientext, "Exit", Symbol::information);
    // The joining runs only when a pass has raised knotcount from the 0 set just before laeufe.
    if (knotcount > 0) {
        nach(lauf, [&] { p.verbindeboegen(lauf); });
        nach(lauf, [&] { p.verbindelinien(lauf); });
    }
}

void rufe(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace

Glaettende glaettstart(const Laufoptionen& o, const Glaettpaesse& p, const Glaetthaken& h)
{
    tglaett = o.t;
    // tglaett is written before the check, so an out-of-range T is kept in it.
    if (o.t > tgroesst || o.t < tkleinst) {
        anzeige().meldung(bereichstext, "Abbruch", Symbol::kritisch);
        return Glaettende::ausserhalb;
    }
    const Lauf lauf(o, &formlabels(glaettform));
    Sicherung sicherung;
    const bool fertig = ablauf(
        [&] {
            // ohneplatz is reset here, and a nonzero count at the finish produces the info message
            // with that number.
            stopflag = 0;
            ohneplatz = 0;
            rufe(h.beginn);
            double grenze = teilgrenze;
            bogenteilen(grenze);
            rufe(h.sperren);
            // The snapshot follows the halving, so a rollback restores the drawing with wide arcs
            // already halved. A failure before this point finds no snapshot of this run, and
            // nothing is restored.
            sicherung.sichern();
            rufe(h.laeuft);
            knotcount = 0;
            laeufe(lauf, p);

            rufe(h.fertig);
            // The selection is cleared before the order list is rebuilt.
            auswahlloeschen();
            knotcount = 0;
            ordnungneu();
            anzeige().label(hauptfenster, 20, zoomhinweis);
            stopflag = 0;
            if (ohneplatz > 0)
                anzeige().meldung(bogentabellevolltext + std::to_string(ohneplatz) +
                                      eckenbleibentext,
                                  "Info", Symbol::information);
        },
        [](const std::exception&) { anzeige().meldung(fehlertext, "Exit", Symbol::information); },
        [&] { sicherung.zurueck(); });
    const Glaettende ende = fertig ? Glaettende::fertig : Glaettende::zurueck;
    if (h.ende)
        h.ende(ende);
    return ende;
}
