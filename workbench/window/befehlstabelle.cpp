// The main window's command tables and the one path every click takes:
// the row's guards in their order, then its handler.
#include "workbench/window/befehlstabelle.h"

#include "workbench/model/anzeige.h"
#include "workbench/model/auswahl.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/window/bildknopf.h"
#include "workbench/window/fensterzustand.h"
#include "workbench/window/form16.h"
#include "workbench/window/messen.h"

#include <QCheckBox>

namespace {

using W = Wache;
using F = Form16;
using Eintrag = QAction* F::*;
using Handler = void (F::*)();

// A submenu `m` with its caption in menu `in` (null: the menu bar).
constexpr Menuebefehl menue(QMenu* F::*in, const char* text, QMenu* F::*m,
                            Anfang anfang = Anfang::an)
{
    // A submenu row has no action entry, handler or demo file, so clicking its caption only opens
    // it.
    return {in, text, nullptr, m, nullptr, nullptr, {}, anfang};
}

// An item that runs `h` after `wachen`; one without a handler does nothing.
constexpr Menuebefehl punkt(QMenu* F::*in, const char* text, Eintrag e, Handler h,
                            Wachen wachen = {}, Anfang anfang = Anfang::an)
{
    // The action pointer `e` names the Form16 member that holds the created QAction; `h` may be
    // null, in which case the guards still run and then nothing happens.
    return {in, text, e, nullptr, h, nullptr, wachen, anfang};
}

// An example drawing in menu `in`: program folder/demo/datei.
constexpr Menuebefehl beispiel(QMenu* F::*in, const char* text, Eintrag e, const char* datei)
{
    // A demo row carries no guards and no handler; ausfuehren sees `datei` set and loads that file
    // instead.
    return {in, text, e, nullptr, nullptr, datei, {}, Anfang::an};
}

}  // namespace

// The table is a function-local static, built on the first call and kept for the whole run, so the
// span returned always points at live rows.
std::span<const Menuebefehl> menuebefehle()
{
    // Guard lists run left to right and stop at the first that refuses, so putting elemente before
    // zoom keeps an empty drawing from switching zoom mode.
    constexpr Wachen zoom{W::zoom};
    constexpr Wachen waehlen{W::elemente, W::zoom};
    // ohnehintergrund unchecks Check8 before zoom, so selecting everything never includes the
    // background.
    constexpr Wachen allewaehlen{W::elemente, W::ohnehintergrund, W::zoom};
    constexpr Wachen ganz{W::elemente, W::zoom, W::auswahlfrage};
    constexpr Wachen gewaehlt{W::elemente, W::zoom, W::auswahl};
    const auto demo = [](const char* text, Eintrag e, const char* datei) {
        return beispiel(&F::demos, text, e, datei);
    };
    // Rows appear in menu order; a submenu row must come before the items that name it as `in`.
    static const Menuebefehl tabelle[] = {
        menue(nullptr, "Datei", &F::dateien),
        punkt(&F::dateien, "DXF öffnen", &F::oefnen2, &F::oefnen2_Click),
        punkt(&F::dateien, "DXF speichern", &F::savedxfm, &F::savedxfm_Click, zoom),
        punkt(&F::dateien, "DXF neu laden", &F::reload, &F::reload_Click, zoom, Anfang::aus),
        menue(&F::dateien, "Einstellungen", &F::einstellungen, Anfang::verborgen),
        punkt(&F::einstellungen, "Laden", &F::ladeein, &F::ladeein_Click),
        punkt(&F::einstellungen, "Speichern", &F::savel, &F::savel_Click),
        punkt(&F::dateien, "Exit", &F::info, &F::info_Click),

        menue(nullptr, "Auswahl ", &F::nepglatt),
        punkt(&F::nepglatt, "Alles auswählen", &F::allewa, &F::allewa_Click, allewaehlen),
        punkt(&F::nepglatt, "Alles abwählen", &F::abwahl, &F::abwahl_Click, allewaehlen),
        punkt(&F::nepglatt, "Elemente auswählen", &F::auswahl, &F::auswahl_Click, waehlen),
        punkt(&F::nepglatt, "Elemente abwählen", &F::abwahlaus, &F::abwahlaus_Click, waehlen),

        menue(nullptr, "Bearbeiten", &F::bearbeiten),
        punkt(&F::bearbeiten, "Linien reduzieren", &F::llreduce, &F::llreduce_Click, ganz),
        punkt(&F::bearbeiten, "Polylinien zu Bögen", &F::plltoarc, &F::plltoarc_Click, ganz),
        menue(&F::bearbeiten, "Glätten", &F::machglatt),
        punkt(&F::machglatt, "Alles glätten", &F::allglatt, &F::allglatt_Click,
              {W::elemente, W::zoom, W::auswahlfragealles}),
        punkt(&F::machglatt, "Auswahl glätten", &F::auswahlglatt, &F::auswahlglatt_Click,
              gewaehlt),
        menue(&F::bearbeiten, "Löschen", &F::loesch),
        punkt(&F::loesch, "Auswahl löschen", &F::killauswahl, &F::killauswahl_Click, gewaehlt),
        punkt(&F::bearbeiten, "Kontur auswählen", &F::konaus, &F::konaus_Click, {},
              Anfang::verborgen),
        punkt(&F::bearbeiten, "Kontur abwählen", &F::konab, nullptr, {}, Anfang::verborgen),

        punkt(nullptr, "Undo", &F::undos, &F::undos_Click, zoom, Anfang::aus),
        punkt(nullptr, "Analyse", &F::pruefen, &F::pruefen_Click,
              {W::elemente, W::zoom, W::ueber10000}),
        punkt(nullptr, "Gesamt-Abweichung", &F::messeab, &F::messeab_Click,
              {W::elemente, W::veraendert, W::zoom}),
        punkt(nullptr, "Optionen", &F::optinoen, &F::optinoen_Click, zoom),
        punkt(nullptr, ">Hinweis !<", &F::hinweis, &F::hinweis_Click, zoom),
        punkt(nullptr, "Hilfe", &F::help, &F::help_Click, zoom),
        punkt(nullptr, "Video", &F::video, &F::video_Click),

        menue(nullptr, "Demos", &F::demos),
        punkt(&F::demos, "Demos:", &F::leer1, nullptr, {}, Anfang::aus),
        demo("ENGRAVING1.DXF  - 78611 Linien", &F::dekodxf, "engraving1.dxf"),
        demo("ENGRAVING2.DXF", &F::deko22, "engraving2.dxf"),
        demo("WORKPIECE.DXF", &F::werkstueck, "workpiece.dxf"),
        demo("TEXT.DXF", &F::textdxf, "text.dxf"),
        demo("CURVES.DXF", &F::curves, "curves.dxf"),
        demo("INTERSECTION.DXF", &F::intersec, "intersection.dxf"),
        demo("SPIRAL.DXF", &F::spiral, "spiral.dxf"),
        demo("RHINO.DXF", &F::animal, "rhino.dxf"),
        punkt(&F::demos, "Konvertiert:", &F::leer2, nullptr, {}, Anfang::aus),
        demo("C-ENGRAVING1.DXF", &F::cdekodxf, "c-engraving1.dxf"),
        demo("C-ENGRAVING2.DXF", &F::deko2, "c-engraving2.dxf"),
        demo("C-WORKPIECE.DXF", &F::cwerkstueck, "c-workpiece.dxf"),
        demo("C-TEXT.DXF", &F::ctextdxf, "c-text.dxf"),
        demo("C-CURVES.DXF", &F::ccurves, "c-curves.dxf"),
        demo("C-INTERSECTION.DXF", &F::cintersec, "c-intersection.dxf"),
        demo("C-SPIRAL.DXF", &F::cspiral, "c-spiral.dxf"),
        demo("C-RHINO.DXF", &F::canimal, "c-rhino.dxf"),

        punkt(nullptr, "Info", &F::liz, &F::liz_Click, zoom),
    };
    return tabelle;
}

// Unlike menu rows, every button row has a handler and a button, which wachenbestehen needs for
// the druck guard.
std::span<const Knopfbefehl> knopfbefehle()
{
    static const Knopfbefehl tabelle[] = {
        {&F::Picture9, &F::zeigealles, {W::druck}},  // "Zeige alles"
        {&F::Picture1, &F::Picture1_Click, {}},      // "Fenstergröße ändern"
        {&F::Picture17, &F::pic17, {W::druck}},      // "Zoom +"
        {&F::Picture11, &F::pic11, {W::druck}},      // "Zoom -"
        {&F::Picture2, &F::Picture2_Click, {W::druck}},
        {&F::Picture8, &F::Picture8_Click, {W::zoom, W::druck}},
        {&F::Picture18, &F::Picture18_Click, {W::zoom, W::druck}},
        {&F::Picture15, &F::Picture15_Click, {W::zoom, W::druck, W::ueber10000}},
        {&F::Picture13, &F::Picture13_Click, {W::zoom, W::druck, W::elemente, W::ueber5000}},
        {&F::Picture19, &F::Picture19_Click, {W::zoom, W::druck}},
    };
    return tabelle;
}

namespace {

// The question before a long scan; false on "N".
bool fortsetzen(const char* text)
{
    // The question goes through the shared jntitel/jntext/jnantwort fields, so it overwrites
    // whatever a previous question left there.
    jntitel = "Längere Berechnungszeit";
    jntext = text;
    frage(jntitel, jntext, jnantwort);
    // Only the exact answer "N" declines; any other answer continues.
    return jnantwort != "N";
}

}  // namespace

// All menu clicks pass through here, so a row's guards always run before its demo load or handler.
void Form16::ausfuehren(const Menuebefehl& b)
{
    if (!wachenbestehen(b.wachen, b.text, nullptr))
        return;
    // A demo file takes precedence over a handler; a row with neither does nothing once its guards
    // pass.
    if (b.datei)
        beispiel_Click(b.datei);
    else if (b.handler)
        (this->*b.handler)();
}

void Form16::ausfuehren(const Knopfbefehl& b)
{
    // The button itself is passed on so the druck guard can show it pressed.
    if (wachenbestehen(b.wachen, nullptr, this->*b.knopf))
        (this->*b.handler)();
}

// The click is routed through the button table, so "show all" gets the same guards (the button
// press) as a real click on Picture9.
void Form16::Picture9_Click()
{
    for (const Knopfbefehl& b : knopfbefehle())
        if (b.knopf == &Form16::Picture9)
            ausfuehren(b);
}

// Returns false as soon as one guard refuses; guards before it have already taken effect, for
// example zoom mode is left switched on.
bool Form16::wachenbestehen(const Wachen& wachen, const char* befehl, Bildknopf* knopf)
{
    for (Wache w : wachen) {
        switch (w) {
        // A keine entry ends the list and passes, so no guard after it is checked; an empty list
        // also passes.
        case Wache::keine:
            return true;
        case Wache::elemente:
            if (keineelemente())
                return false;
            break;
        case Wache::zoom:
            zoommodus();
            break;
        case Wache::druck:
            // `knopf` is null for menu rows, so druck is only used in Knopfbefehl rows.
            knopf->druecken();
            break;
        case Wache::ohnehintergrund:
            Check8->setChecked(false);
            break;
        case Wache::auswahl:
            if (!etwasgewaehlt()) {
                anzeige().meldung(keineauswahltext, "Exit", Symbol::information);
                return false;
            }
            break;
        case Wache::auswahlfrage:
        case Wache::auswahlfragealles:
            // auswahlfragealles also redraws with everything shown once the selection is dropped,
            // while auswahlfrage only repaints.
            if (!auswahlaufgeben(befehl, w == Wache::auswahlfragealles))
                return false;
            break;
        case Wache::veraendert:
            // Refuses with a message when the working contour still equals the original, since the
            // deviation would be zero.
            if (unveraendert()) {
                anzeige().meldung("Orginalkontur = Bearbeitungskontur. Keine Abweichung !",
                                  "Abbruch", Symbol::information);
                return false;
            }
            break;
        case Wache::ueber5000:
            // Counts lines and arcs together: 4000 lines plus 1500 arcs gives 5500 and asks, while
            // exactly 5000 does not.
            if (anzlinien + anzboegen > 5000 &&
                !fortsetzen("Kontrolle fortsetzen ? Anzahl Elemente > 5000"))
                return false;
            break;
        case Wache::ueber10000:
            if (anzlinien + anzboegen > 10000 &&
                !fortsetzen("Kontrolle fortsetzen ? Anzahl Elemente>10000"))
                return false;
            break;
        }
    }
    return true;
}

// The commands work on the whole drawing, so the selection that "Auswahl
// glätten" and "Auswahl löschen" would use goes first, if the user agrees.
bool Form16::auswahlaufgeben(const char* befehl, bool zeigen)
{
    // With nothing selected the command goes ahead without asking.
    if (!etwasgewaehlt())
        return true;
    jntitel = befehl;
    jntext = auswahlfragetext;
    frage(jntitel, jntext, jnantwort);
    // On "N" the view is refreshed and the command is cancelled, leaving the selection as it was.
    if (jnantwort == "N") {
        formrefresh();
        return false;
    }
    // Resetting the colour mode and clearing every element flag drops the selection, so the
    // command works on the whole drawing.
    colourmode = 0;
    alleflags(0);
    // Picture9_Click runs the "show all" row's guards before its handler; otherwise the drawing is
    // only repainted with `paint(0)`.
    if (zeigen)
        Picture9_Click();
    else
        paint(0);
    return true;
}
