/*
 * Runs the DXF load as free functions over a shared Lader. dateien and zeichnunganlegen prepare
 * the path and the drawing. works then opens the file, deletes invisible entities, explodes
 * compounds in up to hoechstpaesse passes and writes lines and arcs to the exchange file. All
 * output for the user goes through l.anzeige, so progress, event pumping and error boxes reach
 * whatever window or fake is attached. works turns each outcome into an exit code and releases the
 * drawing on every path.
 */
#include "loader/ladejob.h"

#include "common/austausch.h"
#include "common/ladestatus.h"
#include "common/ladetexte.h"
#include "common/programmordner.h"
#include "common/zahltext.h"
#include "common/zeilenleser.h"
#include "loader/bogenschritte.h"

#include <cmath>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

namespace {

constexpr int hoechstpaesse = 20;

}  // namespace

namespace {

struct Schliesser {
    // Lets unique_ptr close the file on each early return in fensterort.
    void operator()(std::FILE* f) const { std::fclose(f); }
};
using Datei = std::unique_ptr<std::FILE, Schliesser>;

}  // namespace

bool dateien(Lader& l)
{
    // A path beyond the bound is cut there and then fails to open.
    if (!parlesen(programmpfad(pardatei), l.dxfpfad))
        return false;
    // Set only once the path has been read.
    l.kurvenqualitaet = 50;
    return true;
}

bool fensterort(double& oben, double& links)
{
    const std::string pfad = programmpfad("workfiles\\top.dat");
    std::error_code fehler;
    // On error file_size returns the largest value, which passes the size test, so the error code
    // is checked as well.
    if (std::filesystem::file_size(pfad, fehler) < 4 || fehler)
        return false;
    Datei f(std::fopen(pfad.c_str(), "rb"));
    if (!f)
        return false;
    Zeilenleser leser(f.get());
    std::string_view zeile;
    if (!leser.naechste(zeile))
        return false;
    oben = zahllesen(zeile);
    if (!leser.naechste(zeile))
        return false;
    links = zahllesen(zeile);
    return true;
}

void zeichnunganlegen(Lader& l)
{
    l.zeichnung = std::make_unique<cadschicht::Zeichnung>();
    Ladeanzeige& anzeige = l.anzeige;
    l.zeichnung->fortschrittmelden(
        [&anzeige](int phase, int prozent) { ladefortschritt(anzeige, phase, prozent); });
    l.zeichnung->ereignisselassen([&anzeige] { anzeige.ereignisse(); });
    l.zeichnung->schriftersatzfragen([](const std::string&) { return fontersatz(); });
    l.zeichnung->kurvenqualitaet(l.kurvenqualitaet);
}

void ladefortschritt(Ladeanzeige& anzeige, int phase, int prozent)
{
    if (phase == 0)
        anzeige.status("---> 0% ");
    else if (phase == 1)
        anzeige.status("--->" + zahlschreiben(prozent) + "% ");
    else
        anzeige.status("  ");
}

std::string fontersatz() { return "   "; }

bool loader(Lader& l)
{
    // Only a result of 1 counts as opened; on any other, par.dat is removed after the message.
    if (l.zeichnung->oeffnen(l.dxfpfad) == 1)
        return true;
    l.anzeige.meldung(dateifehler, titelfehler);
    std::error_code f;
    std::filesystem::remove(programmpfad(pardatei), f);
    return false;
}

void auswaehler(Lader& l)
{
    auto& z = *l.zeichnung;
    for (int e = z.ersteebene(); e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); o > 0; o = z.naechstesobjekt(e, o))
            if (z.sichtbar(o) == 0)
                z.loesche(o);
}

bool explodieren(Lader& l)
{
    auto& z = *l.zeichnung;
    z.markiere(0, 1);
    for (int e = z.ersteebene(); e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); o > 0; o = z.naechstesobjekt(e, o)) {
            const int art = z.art(o);
            // Fitted polylines and non-ellipse arcs are unmarked, so markiertezerlegen leaves them
            // whole.
            if ((art == cadschicht::polylinie && z.polylinienfit(o) != 0) ||
                (art == cadschicht::bogen && z.bogentyp(o) != cadschicht::bogentypellipse))
                z.markiere(o, 0);
        }
    return z.markiertezerlegen();
}

bool exploder(Lader& l)
{
    auto& z = *l.zeichnung;
    z.markiere(0, 1);
    for (int e = z.ersteebene(); e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); o > 0; o = z.naechstesobjekt(e, o)) {
            const int art = z.art(o);
            // Another pass is needed while any compound or unfitted polyline remains.
            if (art == cadschicht::verbund || (art == cadschicht::polylinie && z.polylinienfit(o) == 0))
                return true;
        }
    return false;
}

int speichern(Lader& l)
{
    if (schreiben(l))
        return ladeok;
    l.anzeige.meldung(dateifehler, titelfehler);
    return ladegemeldet;
}

namespace {

// The exchange file's writer, with the progress the loader shows while
// it writes.
class Schreiber {
public:
    Schreiber(Lader& l, std::FILE* f) : lader(l), datei(f) {}

    bool linie(double x1, double y1, double x2, double y2)
    {
        zaehlen();
        return datei.linie(x1, y1, x2, y2);
    }
    bool bogen(double cx, double cy, double r, double s, double e)
    {
        zaehlen();
        return datei.bogen(cx, cy, r, s, e);
    }
    bool ende() { return datei.ende(); }

private:
    void zaehlen()
    {
        ++n;
        // Status every 200 elements and events every 1000: at n = 1000 both happen.
        if (n % 200 == 0) {
            lader.anzeige.status("Read element: " + zahlschreiben(n) + "    Please wait.......");
            if (n % 1000 == 0)
                lader.anzeige.ereignisse();
        }
    }

    Lader& lader;
    Austauschschreiber datei;
    int n = 0;
};

bool endlich(std::initializer_list<double> werte)
{
    for (double w : werte)
        if (!std::isfinite(w))
            return false;
    return true;
}

}  // namespace

bool schreiben(Lader& l)
{
    auto& z = *l.zeichnung;
    // Opened here and closed below; the Schreiber only borrows the handle.
    std::FILE* f = std::fopen(programmpfad(austauschdatei).c_str(), "wb");
    if (!f)
        return false;
    Schreiber w(l, f);
    // The first failed write stops both loops.
    bool gut = true;
    for (int e = z.ersteebene(); gut && e > 0; e = z.naechsteebene(e))
        for (int o = z.erstesobjekt(e); gut && o > 0; o = z.naechstesobjekt(e, o)) {
            const int art = z.art(o);
            // Coordinates beyond the number range (a huge scale of a huge
            // drawing) have no number text form and are left out.
            if (art == cadschicht::linie) {
                const double x1 = z.linx1(o), y1 = z.liny1(o), x2 = z.linx2(o), y2 = z.liny2(o);
                if (endlich({x1, y1, x2, y2}))
                    gut = w.linie(x1, y1, x2, y2);
            } else if (art == cadschicht::bogen && z.bogentyp(o) != cadschicht::bogentypellipse) {
                const double cx = z.bogencx(o), cy = z.bogency(o), r = z.bogenradius(o);
                const double s = z.bogenstart(o), a = z.bogenwinkel(o);
                if (!endlich({cx, cy, r, s, a}))
                    continue;
                bogenschritte::Stueck stuecke[2];
                // Room for two pieces; zerlege returns how many it filled, and each is written as
                // its own arc.
                const int k = bogenschritte::zerlege(s, a, stuecke);
                for (int i = 0; gut && i < k; ++i)
                    gut = w.bogen(cx, cy, r, stuecke[i].start, stuecke[i].ende);
            }
        }
    if (gut)
        gut = w.ende();
    // A failing fclose fails the write even when every element was written.
    gut = std::fclose(f) == 0 && gut;
    l.anzeige.ereignisse();
    return gut;
}

int works(Lader& l)
{
    try {
        if (!loader(l)) {
            l.zeichnung.reset();
            return ladegemeldet;
        }
        l.anzeige.ereignisse();
        auswaehler(l);
        // The last pass skips the test, so the loop ends after it whatever remains.
        for (int pass = 1; pass <= hoechstpaesse; ++pass) {
            if (!explodieren(l)) {
                // Nothing is written: the main program keeps its drawing.
                l.zeichnung.reset();
                l.anzeige.meldung(zugrosstext, titelfehler);
                return ladegemeldet;
            }
            auswaehler(l);  // what came out of an explode may be invisible too
            if (pass < hoechstpaesse && !exploder(l))
                break;
        }
        // ladeok when written, ladegemeldet when a box has already told the user, ladefehler only
        // on an exception.
        const int ergebnis = speichern(l);
        l.zeichnung.reset();
        return ergebnis;
    } catch (const std::exception& fehler) {
        // A run-time failure ends the job without a box; the main program
        // then reports the missing or unfinished exchange file.
        std::fprintf(stderr, "load: %s\n", fehler.what());
        l.zeichnung.reset();
        return ladefehler;
    }
}
