// Form16: the selection commands of the menus "Auswahl " and "Bearbeiten" and
// the deletion of the selected elements.
#include "workbench/window/form16.h"

#include "common/laufzeitfehler.h"
#include "common/zahltext.h"
#include "workbench/model/helfer.h"
#include "workbench/model/anzeige.h"
#include "workbench/model/jafrage.h"
#include "workbench/model/tabellen.h"
#include "workbench/model/texte.h"
#include "workbench/model/undo.h"
#include "workbench/window/bild1.h"
#include "workbench/window/fensterschicht.h"
#include "workbench/window/fensterzustand.h"

#include <QCheckBox>
#include <QLabel>

#include <algorithm>
#include <vector>

namespace {

bool etwasgewaehlt()
{
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (linsel[i] == 1)
            return true;
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogsel[j] == 1)
            return true;
    return false;
}

void alleflags(std::int16_t wert)
{
    std::fill_n(linsel.daten(), anzlinien, wert);
    std::fill_n(bogsel.daten(), anzboegen, wert);
}

// The yes/no box with the title "Tarvello"; true for "J".
bool bestaetigt(const char* text)
{
    jntitel = "Tarvello";
    jntext = text;
    frage(jntitel, jntext, jnantwort);
    return jnantwort == "J";
}

}  // namespace

bool Form16::keineelemente()
{
    if (anzlinien != 0 || anzboegen != 0)
        return false;
    anzeige().meldung(keineelementetext, "Exit", Symbol::information);
    return true;
}

void Form16::abwahl_Click()
{
    if (keineelemente())
        return;
    Check8->setChecked(false);
    zoommodus();
    if (etwasgewaehlt() && !bestaetigt("Alles abwählen ?")) {
        formrefresh();
        return;
    }
    colourmode = 0;
    alleflags(0);
    paint(0);
}

void Form16::allewa_Click()
{
    if (keineelemente())
        return;
    Check8->setChecked(false);
    zoommodus();
    breaks();
    if (etwasgewaehlt() && !bestaetigt("Alles auswählen ?")) {
        formrefresh();
        return;
    }
    colourmode = 2;
    alleflags(1);
    paint(0);
}

void Form16::auswahl_Click()
{
    if (keineelemente())
        return;
    zoommodus();
    colourmode = 2;
    bild1->setCursor(Qt::CrossCursor);
    mausmodus = 24;
    status("Linke Maustaste: Element(e) für Funktionen >Löschen oder Glätten< auswählen      "
           "--       Rechte Maustaste: Abbruch");
}

void Form16::abwahlaus_Click()
{
    if (keineelemente())
        return;
    zoommodus();
    colourmode = 2;
    bild1->setCursor(Qt::CrossCursor);
    mausmodus = 25;
    status("Linke Maustaste: Element(e) für Funktionen >Löschen oder Glätten< abwählen      "
           "--       Rechte Maustaste: Abbruch");
}

void Form16::killauswahl_Click()
{
    if (keineelemente())
        return;
    zoommodus();
    if (!etwasgewaehlt()) {
        anzeige().meldung("Keine Elemente ausgewählt !", "Exit", Symbol::information);
        return;
    }
    // Without a snapshot Undo could not give the elements back: delete nothing.
    try {
        undosichern();
    } catch (const Laufzeitfehler& e) {
        anzeige().meldung(e.what(), "Auswahl löschen", Symbol::kritisch);
        return;
    }
    markcount = 0;
    kinkhover = 0;
    markermode = 0;
    Check8->setChecked(false);
    loescheauswahl();
}

// "Kontur auswählen" is a menu item without work.
void Form16::konaus_Click() {}

void Form16::loescheauswahl()
{
    struct Linie {
        double x1, y1, x2, y2;
    };
    struct Bogen {
        double cx, cy, r, a1, a2;
    };
    std::vector<Linie> linien;
    std::vector<Bogen> boegen;
    linien.reserve(std::size_t(anzlinien) + 1);
    boegen.reserve(std::size_t(anzboegen) + 1);
    for (std::int32_t i = 0; i < anzlinien; ++i)
        if (linsel[i] != 1)
            linien.push_back({linx1[i], liny1[i], linx2[i], liny2[i]});
    for (std::int32_t j = 0; j < anzboegen; ++j)
        if (bogsel[j] != 1)
            boegen.push_back({bogcx[j], bogcy[j], bogr[j], boga1[j], boga2[j]});

    anzlinien = std::int32_t(linien.size());
    anzboegen = std::int32_t(boegen.size());
    for (std::int32_t i = 0; i < anzlinien; ++i) {
        linx1[i] = linien[i].x1;
        liny1[i] = linien[i].y1;
        linx2[i] = linien[i].x2;
        liny2[i] = linien[i].y2;
    }
    for (std::int32_t j = 0; j < anzboegen; ++j) {
        bogcx[j] = boegen[j].cx;
        bogcy[j] = boegen[j].cy;
        bogr[j] = boegen[j].r;
        boga1[j] = boegen[j].a1;
        boga2[j] = boegen[j].a2;
    }
    std::fill_n(linsel.daten(), linsel.kapazitaet, std::int16_t(0));
    std::fill_n(bogsel.daten(), bogsel.kapazitaet, std::int16_t(0));

    ordnungneu();
    double b = 0, h = 0;
    getmima(b, h);
    wert1->setText(fenster::qtext(zahlschreiben(anzlinien)));
    wert2->setText(fenster::qtext(zahlschreiben(anzboegen)));
    bild1->loeschen();
    paint(0);
}
