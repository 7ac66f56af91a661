/*
 * Runs the smoothing operation for a tolerance T. It checks T's range, halves wide arcs and takes
 * an undo snapshot, then runs the passes from `p` in a fixed order, setting the corner window
 * before each fillet pass, and ends by clearing the selection and rebuilding the order. The hooks
 * in `h` are called at the start, around the snapshot, on finishing and at the end. A stop after
 * any pass, a full table in the split or a standard exception ends the run early: the snapshot, if
 * one was taken, comes back and the end hook gets zurueck.
 */
#include "workbench/reduction/glaettstart.h"

#include "workbench/analysis/kreuzanalyse.h"
#include "workbench/analysis/schnittanalyse.h"
#include "workbench/analysis/verbinden.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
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

// A pass's stop test found stopflag set.
struct Abbruch {};

// Turns a stop seen after a pass into an Abbruch, so that every later pass is skipped and
// glaettstart takes its rollback path.
void nach(const std::function<void()>& pass)
{
    pass();
    if (stopflag == 1)
        throw Abbruch{};
}

// Sets the corner window, in degrees, that the next fillet pass runs with.
void fenster(double kmin, double kmax)
{
    knickmin = kmin;
    knickmax = kmax;
}

void auswahlloeschen()
{
    for (std::int32_t i = 0; i < anzlinien; ++i)
        linsel[i] = 0;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        bogsel[j] = 0;
}

// The split and the crossing analysis run only while check box 1 is on. tglattkopie is taken again
// before glaettelb, glaettebb and rundell, so each of those starts from the current T.
void laeufe(bool linien, const Glaettpaesse& p)
{
    if (anzeige().check(1) == 1) {
        std::int16_t voll = 0;
        nach([&] { p.schnittanalyse(voll); });
        if (voll == 1)
            throw Abbruch{};  // a full table: the message is shown, the split is partial
        nach(p.kreuzanalyse);
    }
    // The check against the original drawing is built for this T only when a factory is given, and
    // it stays alive until the passes end.
    std::unique_ptr<Urzeichnung> ur = p.urzeichnung ? p.urzeichnung(tglaett) : nullptr;
    Urbezug bezug(ur.get());
    tglattkopie = tglaett;
    nach(p.glaettelb);
    fenster(lbmin, lbmax);
    nach(p.rundelb);
    fenster(bbmin, bbmax);
    tglattkopie = tglaett;
    nach(p.glaettebb);
    fenster(bbmin, bbmax);
    nach(p.rundebb);
    if (linien) {
        tglattkopie = tglaett;
        fenster(lbmin, lbmax);
        nach(p.rundell);
    } else if (anzboegen == 0) {
        anzeige().meldung(nurlinientext, "Exit", Symbol::information);
    }
    // knotcount was set to 0 just before laeufe, so the joining passes run only when some pass has
    // raised it.
    if (knotcount > 0) {
        nach(p.verbindeboegen);
        nach(p.verbindelinien);
    }
}

// An empty hook is skipped.
void rufe(const std::function<void()>& f)
{
    if (f)
        f();
}

}  // namespace

Glaettpaesse glaettpaesse()
{
    return {schnittanalyse, kreuzanalyse,   glaettelb,      rundelb,    glaettebb, rundebb,
            rundell,        verbindeboegen, verbindelinien, urzeichnung};
}

Glaettende glaettstart(double t, bool linien, const Glaettpaesse& p, const Glaetthaken& h)
{
    tglaett = t;
    // For example, T = 0.0005 or T = 3 is refused here, before any state changes and before any
    // hook is called.
    if (tglaett > tgroesst || tglaett < tkleinst) {
        anzeige().meldung(bereichstext, "Abbruch", Symbol::kritisch);
        return Glaettende::ausserhalb;
    }
    bool gesichert = false;  // a rollback without this run's snapshot would bring back an older one
    try {
        stopflag = 0;
        ohneplatz = 0;
        rufe(h.beginn);
        double grenze = teilgrenze;
        bogenteilen(grenze);
        rufe(h.sperren);
        // The snapshot is taken after the halving, so a rollback returns to the halved arcs.
        undosichern();
        gesichert = true;
        rufe(h.laeuft);
        aktivform = glaettform;
        knotcount = 0;
        laeufe(linien, p);

        rufe(h.fertig);
        auswahlloeschen();
        knotcount = 0;
        aktivform = 0;
        ordnungneu();
        anzeige().label(hauptfenster, 20, zoomhinweis);
        stopflag = 0;
        // ohneplatz was cleared at the start, so it counts only the corners and halves this run
        // left out.
        if (ohneplatz > 0)
            anzeige().meldung(bogentabellevolltext + std::to_string(ohneplatz) + eckenbleibentext,
                              "Info", Symbol::information);
        if (h.ende)
            h.ende(Glaettende::fertig);
        return Glaettende::fertig;
    } catch (const Abbruch&) {
    } catch (const std::exception&) {
        anzeige().meldung(fehlertext, "Exit", Symbol::information);
    }
    // Reached only through a caught exception. It restores the snapshot only when one exists, then
    // clears the run's shared state.
    anzeige().label(hauptfenster, 20, zoomhinweis);
    aktivform = 0;
    if (gesichert)
        undoholen();
    anzeige().zaehler();
    knotcount = 0;
    stopflag = 0;
    if (h.ende)
        h.ende(Glaettende::zurueck);
    return Glaettende::zurueck;
}
