// Start of "Polylinien zu Bögen" and "Linien reduzieren": the two twins share
// one sequence; `Art` carries their differences.
#include "workbench/operationen/stapel.h"

#include "common/zahltext.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/helfer.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/model/vorgaben.h"
#include "workbench/operationen/ablauf.h"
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

// Selects between the two operations wherever they differ: the form, the tolerance variable, the
// events and stop tests inside a cell, the single-pass shortcut (bogen only) and the order of
// reassembly.
enum class Art { bogen, reduzieren };

// Lines per cell for zellenzahl, without and with Schneller.
constexpr std::int32_t linienjezelle = 2000, linienjezelleschnell = 500;
constexpr const char* toleranztext = "Reduzierung nicht möglich -> Toleranz zu klein.";

// kachelpuffer: what the cells return.
struct Akku {
    // Gathers across cells what each cell leaves in the live tables, since those are emptied
    // before every cell.
    std::vector<double> x1, y1, x2, y2;
    std::vector<double> cx, cy, r, a1, a2;

    void linienaufnehmen()
    {
        // The combined count is checked before anything is appended, so a full table throws
        // Tabellevoll with nothing from this cell added.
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
    // frei counts the snapshot lines that no cell marked 1. They lay in no cell and go back
    // unchanged after the results.
    std::size_t frei = 0;
    for (std::int32_t i = 0; i < undolinien; ++i)
        frei += undovergeben[i] != 1;
    // The total is checked before the first neuelinie, so an overflow throws with no line added.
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
    // Cells receive only lines, so every snapshot arc goes back. The check covers the accumulated
    // arcs plus all snapshot arcs.
    if (akku.cx.size() + std::size_t(undoboegen) > std::size_t(maxboegen))
        throw Tabellevoll(zuvieleboegen);
    for (std::size_t k = 0; k < akku.cx.size(); ++k)
        neuerbogen(akku.cx[k], akku.cy[k], akku.r[k], akku.a1[k], akku.a2[k], 0);
    for (std::int32_t j = 0; j < undoboegen; ++j)
        neuerbogen(undocx[j], undocy[j], undor[j], undoa1[j], undoa2[j], 0);
}

// The passes of one cell, in their order.
void zellpaesse(Art art, const Lauf& lauf, const Zellpaesse& p)
{
    // knotcount is reset for each cell, so the joining at the end runs only when this cell's
    // passes raised it.
    knotcount = 0;
    if (lauf.optionen.teilen) {
        std::int16_t voll = 0;
        p.schnittanalyse(lauf, voll);
        if (voll == 1)
            throw Abbruch{};  // the table-full message is shown; nothing to finish
        stopptest(lauf);
        nach(lauf, [&] { p.kreuzanalyse(lauf); });
    }
    // Reducing services window events here. Arc fitting sets tbogen to T for each cell.
    if (art == Art::reduzieren)
        lauf.ereignisse();
    else
        tbogen = lauf.optionen.t;
    if (lauf.optionen.doppelt) {
        p.suchedoppelt(lauf);
        // Only reducing tests for a stop right after the duplicate search. For arc fitting the
        // stop is caught after the core pass.
        if (art == Art::reduzieren)
            stopptest(lauf);
    }
    if (art == Art::bogen)
        linienzubogen(lauf);
    else
        linienreduktion(lauf);
    stopptest(lauf);
    if (knotcount > 0) {
        nach(lauf, [&] { p.verbindelinien(lauf); });
        nach(lauf, [&] { p.verbindeboegen(lauf); });
    }
}

// The cells of the grid over the line extents, then the reassembly.
std::int32_t raster(Art art, const Lauf& lauf, const Zellpaesse& p, const Stapelhaken& h,
                    std::int32_t n)
{
    double xmin = 0, ymin = 0, xmax = 0, ymax = 0;
    fitfenster(xmin, ymin, xmax, ymax, 73);
    const std::int32_t g = rasterseite(n);
    // The window widens by 1 on each side before being cut into g by g equal cells. Extents 0 to
    // 98 with g 4 give cells 25 wide, the first starting at -1.
    xmin -= 1.0;
    ymin -= 1.0;
    xmax += 1.0;
    ymax += 1.0;
    const Kachelraster kr{xmin, ymin, (xmax - xmin) / g, (ymax - ymin) / g, g};
    // zellen[k-1] holds the snapshot line indices that fall to cell k.
    const auto zellen = kachelnverteilen(kr);

    Akku akku;
    // The live tables start empty; each cell is filled only with its own lines from the snapshot
    // columns.
    anzlinien = anzboegen = 0;
    for (std::int32_t k = 1; k <= g * g; ++k) {
        if (h.titel)
            h.titel("Konvertiere: " + zahlschreiben(k) + "/" + zahlschreiben(g * g));
        lauf.ereignisse();
        anzlinien = anzboegen = 0;
        for (std::int32_t i : zellen[std::size_t(k - 1)]) {
            // Marking a line taken keeps linienzurueck from putting it back a second time.
            undovergeben[i] = 1;
            neuelinie(undox1[i], undoy1[i], undox2[i], undoy2[i], 0);
        }
        anzeige().neuzeichnen();
        lauf.ereignisse();
        zellpaesse(art, lauf, p);
        // After the cell's passes, its lines (and for arc fitting its arcs) move into akku before
        // the next cell empties the tables.
        akku.linienaufnehmen();
        if (art == Art::bogen)
            akku.boegenaufnehmen();
    }

    anzlinien = anzboegen = 0;
    // Arc fitting puts lines back before arcs. Reducing puts arcs first, so the duplicate search
    // sees arcs only, and then adds the lines.
    if (art == Art::bogen) {
        linienzurueck(akku);
        boegenzurueck(akku);
    } else {
        boegenzurueck(akku);
        if (lauf.optionen.doppelt)
            p.suchedoppelt(lauf);  // the line table is still empty: arcs only
        linienzurueck(akku);
        knotcount = 0;
        stopptest(lauf);
    }
    return g * g;
}

Stapelergebnis start(Art art, const Laufoptionen& o, const Zellpaesse& p, const Stapelhaken& h)
{
    // erg defaults to ausserhalb with 0 cells and is returned as is when T is out of range.
    Stapelergebnis erg;
    const double t = o.t;
    stopflag = 0;
    // treduz is set before the range check; tbogen and tglaett are set only after the snapshot.
    if (art == Art::reduzieren)
        treduz = t;
    if (t > tgroesst || t < tkleinst) {
        anzeige().meldung(bereichstext, "Abbruch", Symbol::kritisch);
        return erg;
    }
    const std::int16_t form = art == Art::bogen ? bogenform : reduzierform;
    const Lauf lauf(o, &formlabels(form));
    // Reset here and reported with its count in the info message at the finish.
    bogenvoll = 0;
    Sicherung sicherung;
    const bool fertig = ablauf(
        [&] {
            if (h.beginn)
                h.beginn();
            // The snapshot follows the beginn hook. If beginn throws, this run holds no snapshot
            // and the rollback restores nothing.
            sicherung.sichern();
            if (art == Art::bogen) {
                tbogen = t;
                // tglaett follows T: T 0.05 gives 0.055.
                tglaett = 1.1 * t;
            } else {
                knotcount = 0;
            }
            const std::int32_t n = zellenzahl(anzlinien, o.schneller);
            // Only arc fitting with a single cell skips the tiling. Reducing always tiles, and n 1
            // then gives g 2, that is 4 cells.
            if (art == Art::bogen && n == 1) {
                zellpaesse(art, lauf, p);
                erg.zellen = 1;
            } else {
                erg.zellen = raster(art, lauf, p, h, n);
            }
            // For arc fitting the duplicate search runs once more over the whole reassembled
            // drawing.
            if (art == Art::bogen && o.doppelt) {
                p.suchedoppelt(lauf);
                stopptest(lauf);  // a stop inside it leaves marked repeats behind
            }
            ordnungneu();
            knotcount = 0;
            markermode = 0;
            anzeige().zaehler();
            anzeige().label(hauptfenster, 3, "");
            anzeige().label(hauptfenster, 20, zoomhinweis);
            stopflag = 0;
            if (bogenvoll > 0)
                anzeige().meldung(bogentabellevolltext + std::to_string(bogenvoll) +
                                      linienbleibentext,
                                  "Info", Symbol::information);
        },
        [](const std::exception& e) {
            // A full table shows its own text as an error. Any other exception shows the fixed
            // tolerance message.
            if (dynamic_cast<const Tabellevoll*>(&e))
                anzeige().meldung(e.what(), "Error", Symbol::kritisch);
            else
                anzeige().meldung(toleranztext, "Exit", Symbol::information);
        },
        [&] { sicherung.zurueck(); });
    erg.ende = fertig ? Stapelende::fertig : Stapelende::zurueck;
    return erg;
}

}  // namespace

std::int32_t zellenzahl(std::int32_t linien, bool schneller)
{
    // Below the per-cell count the result is 1. 4999 lines give 4999/2000 = 2.4995, rounded to 2.
    // A tie such as 1250 with Schneller (2.5) rounds by the current rounding mode, which is to
    // even (2) by default.
    const std::int32_t je = schneller ? linienjezelleschnell : linienjezelle;
    if (linien < je)
        return 1;
    return static_cast<std::int32_t>(std::nearbyint(double(linien) / je));
}

std::int32_t rasterseite(std::int32_t n)
{
    // g is rounded from sqrt(n) + 1. n 1 gives 2, n 4 gives 3 and n 10 gives 4.162, so 4; g*g
    // always exceeds n here.
    return static_cast<std::int32_t>(std::nearbyint(std::sqrt(double(n)) + 1));
}

Stapelergebnis bogenstart(const Laufoptionen& o, const Zellpaesse& paesse,
                          const Stapelhaken& haken)
{
    return start(Art::bogen, o, paesse, haken);
}

Stapelergebnis reduzierstart(const Laufoptionen& o, const Zellpaesse& paesse,
                             const Stapelhaken& haken)
{
    return start(Art::reduzieren, o, paesse, haken);
}
