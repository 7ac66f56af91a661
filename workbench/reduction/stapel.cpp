// Start of "Polylinien zu Bögen" and "Linien reduzieren": the two twins share
// one sequence; `Art` carries their differences.
#include "workbench/reduction/stapel.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/reduction/bogenfit.h"
#include "workbench/reduction/kacheln.h"
#include "workbench/reduction/konstanten.h"
#include "workbench/reduction/linienreduktion.h"
#include "workbench/reduction/tabellevoll.h"

#include <cmath>
#include <exception>
#include <string>
#include <vector>

namespace {

// Selects which of the two runs `start` performs; `zellpaesse`, `raster` and `start` branch on it
// wherever the two differ.
enum class Art { bogen, reduzieren };

// Lines per cell that `zellenzahl` aims for: the plain count, and the smaller one used when check
// box 3 is set.
constexpr std::int32_t linienjezelle = 2000, linienjezelleschnell = 500;
constexpr const char* toleranztext = "Reduzierung nicht möglich -> Toleranz zu klein.";

// A pass's stop test found stopflag set, or a pass ended the run itself.
struct Abbruch {};

// Turns a stop request into `Abbruch`, so the remaining passes are skipped and `start` rolls back
// to its snapshot.
void stopptest()
{
    if (stopflag == 1)
        throw Abbruch{};
}

// Check boxes of the display: 1 switches on the intersection and crossing analysis, 2 the
// duplicate search, 3 the smaller cells.
bool gesetzt(int check)
{
    return anzeige().check(check) == 1;
}

// kachelpuffer: what the cells return.
struct Akku {
    // The output of every cell in turn, held outside the element tables, because each cell empties
    // those tables before its passes run.
    std::vector<double> x1, y1, x2, y2;
    std::vector<double> cx, cy, r, a1, a2;

    void linienaufnehmen()
    {
        // The limit covers everything gathered so far, since `linienzurueck` later writes all of
        // it back into the one table; on overflow the throw comes before anything is copied.
        if (x1.size() + std::size_t(anzlinien) > std::size_t(maxlinien))
            throw Tabellevoll(zuvielelinien);
        for (std::int32_t i = 0; i < anzlinien; ++i) {
            x1.push_back(linx1[i]);
            y1.push_back(liny1[i]);
            x2.push_back(linx2[i]);
            y2.push_back(liny2[i]);
        }
    }
    void boegenaufnehmen()
    {
        if (cx.size() + std::size_t(anzboegen) > std::size_t(maxboegen))
            throw Tabellevoll(zuvieleboegen);
        for (std::int32_t j = 0; j < anzboegen; ++j) {
            cx.push_back(bogcx[j]);
            cy.push_back(bogcy[j]);
            r.push_back(bogr[j]);
            a1.push_back(boga1[j]);
            a2.push_back(boga2[j]);
        }
    }
};

// The accumulated lines, then the snapshot lines no cell took.
void linienzurueck(const Akku& akku)
{
    // Snapshot lines marked 1 in `undovergeben` went to a cell and return through `akku`; the
    // others are counted so that the one check covers both sources.
    std::size_t frei = 0;
    for (std::int32_t i = 0; i < undolinien; ++i)
        frei += undovergeben[i] != 1;
    // Checked before the first `neuelinie`, so an overflow throws before the line table is
    // refilled.
    if (akku.x1.size() + frei > std::size_t(maxlinien))
        throw Tabellevoll(zuvielelinien);
    for (std::size_t k = 0; k < akku.x1.size(); ++k)
        neuelinie(akku.x1[k], akku.y1[k], akku.x2[k], akku.y2[k], 0);
    for (std::int32_t i = 0; i < undolinien; ++i)
        if (undovergeben[i] != 1)
            neuelinie(undox1[i], undoy1[i], undox2[i], undoy2[i], 0);
}

// The accumulated arcs (form35), then every snapshot arc unchanged.
void boegenzurueck(const Akku& akku)
{
    // Cells receive only lines, so every snapshot arc is put back as well, after the arcs the
    // cells produced.
    if (akku.cx.size() + std::size_t(undoboegen) > std::size_t(maxboegen))
        throw Tabellevoll(zuvieleboegen);
    for (std::size_t k = 0; k < akku.cx.size(); ++k)
        neuerbogen(akku.cx[k], akku.cy[k], akku.r[k], akku.a1[k], akku.a2[k], 0);
    for (std::int32_t j = 0; j < undoboegen; ++j)
        neuerbogen(undocx[j], undocy[j], undor[j], undoa1[j], undoa2[j], 0);
}

// The passes over whatever the tables hold now, in a fixed order: analysis if box 1 is set,
// duplicates if box 2 is set, the conversion, then joining if any knots were counted. `stopptest`
// between passes ends the run early.
void zellpaesse(Art art, double t, const Zellpaesse& p)
{
    knotcount = 0;
    if (gesetzt(1)) {
        std::int16_t voll = 0;
        p.schnittanalyse(voll);
        if (voll == 1)
            throw Abbruch{};  // the table-full message is shown; nothing to finish
        stopptest();
        p.kreuzanalyse();
        stopptest();
    }
    if (art == Art::reduzieren)
        anzeige().ereignisse();
    else
        tbogen = t;
    if (gesetzt(2)) {
        p.suchedoppelt();
        // Only reducing tests for a stop here; for arcs a stop is caught by the test after the
        // conversion.
        if (art == Art::reduzieren)
            stopptest();
    }
    if (art == Art::bogen)
        linienzubogen();
    else
        linienreduktion();
    stopptest();
    if (knotcount > 0) {
        p.verbindelinien();
        stopptest();
        p.verbindeboegen();
        stopptest();
    }
}

// The cells of the grid over the line extents, then the reassembly.
std::int32_t raster(Art art, double t, const Zellpaesse& p, const Stapelhaken& h, std::int32_t n)
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 73);
    const std::int32_t g = rasterseite(n);
    // The margin keeps the cell size `(xmax - xmin) / g` above zero even when every line shares
    // one x or one y.
    xmin -= 1.0;
    ymin -= 1.0;
    xmax += 1.0;
    ymax += 1.0;
    const Kachelraster kr{xmin, ymin, (xmax - xmin) / g, (ymax - ymin) / g, g};
    const auto zellen = kachelnverteilen(kr);

    Akku akku;
    anzlinien = anzboegen = 0;
    for (std::int32_t k = 1; k <= g * g; ++k) {
        if (h.titel)
            h.titel("Konvertiere: " + zahlschreiben(k) + "/" + zahlschreiben(g * g));
        anzeige().ereignisse();
        // Emptied per cell, so `linienaufnehmen` and `boegenaufnehmen` take exactly that cell's
        // output.
        anzlinien = anzboegen = 0;
        for (std::int32_t i : zellen[std::size_t(k - 1)]) {
            // Marks the snapshot line as handed out, so `linienzurueck` does not add it a second
            // time.
            undovergeben[i] = 1;
            neuelinie(undox1[i], undoy1[i], undox2[i], undoy2[i], 0);
        }
        anzeige().neuzeichnen();
        anzeige().ereignisse();
        zellpaesse(art, t, p);
        akku.linienaufnehmen();
        if (art == Art::bogen)
            akku.boegenaufnehmen();
    }

    anzlinien = anzboegen = 0;
    if (art == Art::bogen) {
        linienzurueck(akku);
        boegenzurueck(akku);
    } else {
        // Reducing puts the arcs back first, so the duplicate search sees arcs only; the lines
        // follow afterwards.
        boegenzurueck(akku);
        if (gesetzt(2))
            p.suchedoppelt();  // the line table is still empty: arcs only
        linienzurueck(akku);
        knotcount = 0;
        aktivform = 0;
        stopptest();
    }
    // The number of cells worked, which `start` stores in `erg.zellen`.
    return g * g;
}

// Back to the snapshot this run took. Before it was taken nothing has
// changed, and an older snapshot must not replace the drawing.
void rueckgaengig(bool gesichert)
{
    anzeige().label(hauptfenster, 20, zoomhinweis);
    if (gesichert)
        undoholen();
    // Cleared so that the next run does not stop at its first test.
    stopflag = 0;
    anzeige().zaehler();
    knotcount = 0;
    aktivform = 0;
}

// Runs one conversion with tolerance t. An out-of-range t returns a default result before any
// snapshot is taken. After the snapshot, `Abbruch` rolls back silently. `Tabellevoll` shows its
// text, and any other `std::exception` shows the tolerance message; both then roll back.
Stapelergebnis start(Art art, double t, const Zellpaesse& p, const Stapelhaken& h)
{
    Stapelergebnis erg;
    stopflag = 0;
    if (art == Art::reduzieren)
        treduz = t;
    if (t > tgroesst || t < tkleinst) {
        anzeige().meldung(bereichstext, "Abbruch", Symbol::kritisch);
        return erg;
    }
    aktivform = art == Art::bogen ? bogenform : reduzierform;
    bogenvoll = 0;
    bool gesichert = false;
    try {
        if (h.beginn)
            h.beginn();
        undosichern();
        gesichert = true;
        if (art == Art::bogen) {
            tbogen = t;
            tglaett = 1.1 * t;
        } else {
            knotcount = 0;
        }
        // Arcs with a single cell work directly on the tables. Reducing always goes through
        // `raster`, even for n = 1, which gives a 2 × 2 grid of four cells.
        const std::int32_t n = zellenzahl(anzlinien, gesetzt(3));
        if (art == Art::bogen && n == 1) {
            zellpaesse(art, t, p);
            erg.zellen = 1;
        } else {
            erg.zellen = raster(art, t, p, h, n);
        }
        // For arcs the duplicate search runs once more, over the reassembled tables.
        if (art == Art::bogen && gesetzt(2)) {
            p.suchedoppelt();
            stopptest();  // a stop inside it leaves marked repeats behind
        }
        // Reached only when every pass succeeded; the order list is rebuilt from the final tables.
        ordnungneu();
        knotcount = 0;
        aktivform = 0;
        markermode = 0;
        anzeige().zaehler();
        anzeige().label(hauptfenster, 3, "");
        anzeige().label(hauptfenster, 20, zoomhinweis);
        stopflag = 0;
        erg.ende = Stapelende::fertig;
        // `bogenvoll`, reset at the start, counts arcs that found no room; it is reported as
        // information, and the run still ends as finished.
        if (bogenvoll > 0)
            anzeige().meldung(bogentabellevolltext + std::to_string(bogenvoll) + linienbleibentext,
                              "Info", Symbol::information);
        return erg;
    } catch (const Abbruch&) {
    } catch (const Tabellevoll& e) {
        anzeige().meldung(e.what(), "Error", Symbol::kritisch);
    } catch (const std::exception&) {
        anzeige().meldung(toleranztext, "Exit", Symbol::information);
    }
    rueckgaengig(gesichert);
    erg.ende = Stapelende::zurueck;
    return erg;
}

}  // namespace

// Below the per-cell count the answer is one cell, otherwise the rounded ratio. For example, 7,400
// lines over 2,000 gives 3.7, so 4 cells; over 500 it gives 14.8, so 15.
std::int32_t zellenzahl(std::int32_t linien, bool schneller)
{
    const std::int32_t je = schneller ? linienjezelleschnell : linienjezelle;
    if (linien < je)
        return 1;
    return static_cast<std::int32_t>(std::nearbyint(double(linien) / je));
}

// The rounded square root plus one, so the grid is at least 2 × 2: n = 1 gives 2 per side (4
// cells), and n = 4 gives 3 per side (9 cells).
std::int32_t rasterseite(std::int32_t n)
{
    return static_cast<std::int32_t>(std::nearbyint(std::sqrt(double(n)) + 1));
}

Stapelergebnis bogenstart(double t, const Zellpaesse& paesse, const Stapelhaken& haken)
{
    return start(Art::bogen, t, paesse, haken);
}

Stapelergebnis reduzierstart(double t, const Zellpaesse& paesse, const Stapelhaken& haken)
{
    return start(Art::reduzieren, t, paesse, haken);
}
